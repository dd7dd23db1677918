#pragma once
// The engine's wheel-position files "SLAMV1.dat" and "SLAMV2.dat": four heading
// lines, then one line per record of the vehicle's motion dataset, in fixed columns:
// time 1-10, phase 11-16 (0 before the first contact, 1 in contact, 2 after it),
// velocity angle atan2(v, u) in degrees 17-26, then for wheel k = 1..4 (RF, LF, RR,
// LR) X (ft) in 22k+11..22k+20, "*" in column 22k+21 while the wheel slides and Y
// (ft) in 22k+22..22k+31. A field reads as the number its leading characters form (no
// number reads 0); the animation reads each file once per run.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <vector>

namespace molvane::smac {

inline constexpr int SlamHeadingLines = 4;
// Larger files are no dataset of the engine.
inline constexpr qint64 MaxSlamBytes = 256LL * 1024 * 1024;
// "SLAMV1.dat" or "SLAMV2.dat".
QString SlamFileName(int vehicle);

struct SlamWheel {
    double x = 0, y = 0;
    bool sliding = false;
    bool operator==(const SlamWheel&) const = default;
};

struct SlamRow {
    double t = 0;
    // -1 when the line has no phase column (files of an engine that did not write
    // it): contact then falls back on the lateral velocities.
    int phase = -1;
    double velocityAngle = 0;
    std::array<SlamWheel, 4> wheels{};
    bool operator==(const SlamRow&) const = default;
};

// The tyre-trace colour of a line's wheels: a wheel marked sliding turns its own trace
// and those of the wheels after it in the line (RF, LF, RR, LR) to the text colour;
// the wheels before it keep the rolling colour. Each wheel's line style still follows
// its own mark.
std::array<bool, 4> TextColouredWheels(const SlamRow& row);

// Every line after the headings is a record (a blank line included: the records
// follow the motion dataset's line by line); every value is finite.
std::vector<SlamRow> ReadSlamRows(const QByteArray& bytes);

// Vehicle `vehicle`'s file in `folder` (any letter case); no rows when it is missing.
std::vector<SlamRow> ReadSlamFile(const QString& folder, int vehicle);

}  // namespace molvane::smac
