#pragma once
// The engine's damage dataset "Damage.dat" split by vehicle into "DamageV1.DAT" and
// "DamageV2.DAT", which the damage view and the animation draw. "Damage.dat": six
// heading lines; a line of four numbers, the first the count of profile rows of
// vehicle 1 and the third that of vehicle 2; two more lines; then the rows, vehicle 1
// in columns 5-52 and vehicle 2 in columns 70-117, four fields of 12 columns each:
// permanent crush (in), ray angle (deg), and the X and Y of the deformed outline (in).

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/colour.h"
#include "core/file_io.h"

namespace molvane {
class Surface;
}

namespace molvane::smac {

inline const QString DamageDatasetName = QStringLiteral("Damage.dat");
// "DamageV1.DAT" or "DamageV2.DAT".
QString VehicleDamageFileName(int vehicle);

struct DamageRow {
    double crush = 0, angle = 0, x = 0, y = 0;
    bool operator==(const DamageRow&) const = default;
};
using DamageProfiles = std::array<std::vector<DamageRow>, 2>;

// Each vehicle's rows: as many as its count says and the file holds (a count beyond
// the rows present takes the rows there are); a field without a number reads 0.
DamageProfiles ReadDamageRows(const QByteArray& bytes);

// One vehicle's file: one line per row, its four numbers in 14-column print zones.
QByteArray VehicleDamageFileBytes(const std::vector<DamageRow>& rows);

// Draws one vehicle's damage profile: each row's outline point (X, Y in inches) at
// `scale` picture units per foot from the origin. A row whose angle differs from the
// previous row's by more than DELPSO starts a new run of the profile with a point of
// its own; any other row is joined to the previous one by a line. No rows draw nothing.
void DrawDamageProfile(Surface& s, const std::vector<DamageRow>& rows, double scale, double originX, double originY,
                       double delpso, Rgb colour);

// One vehicle's file as `VehicleDamageFileBytes` writes it: records of four numbers
// (blanks, commas or line ends between them) up to the end or the first that is no
// number; a last record short of numbers is dropped. Every value is finite.
std::vector<DamageRow> ReadVehicleDamageRows(const QByteArray& bytes);
// Vehicle `vehicle`'s file in `folder` (any letter case); no rows when it is missing.
std::vector<DamageRow> ReadVehicleDamageFile(const QString& folder, int vehicle);

// Makes "DamageV1.DAT" and "DamageV2.DAT" in `folder` from its "Damage.dat" (any
// letter case). A missing dataset leaves both files empty. Returns the first failed
// save (ok when both were written).
SaveResult SplitDamageFile(const QString& folder);

}  // namespace molvane::smac
