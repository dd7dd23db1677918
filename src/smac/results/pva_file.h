#pragma once
// The engine's per-vehicle motion datasets "V1PVA.dat" and "V2PVA.dat": five heading
// lines, then one row per output time of at least ten numbers (blanks or commas
// between them): time (s), X, Y (ft), heading psi (deg), u, v (ft/s, vehicle axes),
// yaw rate r (deg/s), aX, aY (ft/s^2, vehicle axes), delta-V (mph). The exports, the
// result graphs and the animation all read them through this one reader.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <vector>

#include "core/iteration_table.h"

namespace molvane::smac {

inline const QString Vehicle1PvaName = QStringLiteral("V1PVA.dat");
inline const QString Vehicle2PvaName = QStringLiteral("V2PVA.dat");
inline constexpr int PvaHeadingLines = 5;
// Larger files are no dataset of the engine (a million records of ten numbers).
inline constexpr qint64 MaxPvaBytes = 256LL * 1024 * 1024;

struct PvaRow {
    double t = 0, x = 0, y = 0, psi = 0, u = 0, v = 0, r = 0, ax = 0, ay = 0, deltaV = 0;
    bool operator==(const PvaRow&) const = default;
};

// The engine writes its numbers to six decimals, so 20 mph stands as 29.333333 ft/s: a
// hair below 20 mph once converted, and cut to a read-out's decimals "19.99". A speed
// read out is taken at the far end of the file's rounding (half its last digit further
// from zero), the speed the engine had as far as the file tells.
inline double AsWrittenToSixDecimals(double v) { return v > 0 ? v + 5e-7 : v < 0 ? v - 5e-7 : v; }

// The rows of the dataset's text: every line after the headings that starts with ten
// finite numbers (more are ignored); blank lines and lines that do not are passed
// over.
std::vector<PvaRow> ReadPvaRows(const QByteArray& bytes);

// The file `name` in `folder` (any letter case); no rows when it is missing or no
// regular file.
std::vector<PvaRow> ReadPvaFile(const QString& folder, const QString& name);

// One row of the position exports ("smacMO1C.csv", "smacMO1S.asc"): the time as read,
// XPos = minus X and Yaw = 180 minus psi, both cut toward zero to three decimals, YPos
// = Y; Z, pitch and roll 0.
MotionRecord PvaExportRecord(const PvaRow& row);

}  // namespace molvane::smac
