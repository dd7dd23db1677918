#pragma once
// What the outline drawing needs of a crush vehicle file (".crs"; "Vdisplay.si5" and
// "AMO.crs" share the layout). The layout belongs to the crush analysis; this reader
// takes only its first 45 values, in file order:
//   1 format marker, 2-3 stiffness A and B (not used), 4-23 crush depths C1 to C20
//   (inches, -99.9999 blank), 24-27 surface flags Front, Rear, Right, Left ("True" or
//   "False"), 28 description, 29-32 category, weight, PDOF, yaw radius (not used),
//   33-45 wheelbase, CG to front axle, CG to front, length, width, damage width,
//   damage offset, front and rear track, front and rear tyre radius, front and rear
//   tyre width (inches).
// Nothing after the 45th value is read.

#include <QtCore/QString>

#include "core/case_file.h"
#include "vehicles/outline/vehicle_geometry.h"

namespace molvane {

// The values a crush vehicle file holds for the outline, from a reader at the file's
// start. Reading is tolerant: a value that is not a number, or one missing at the end
// of the file, keeps its zero and the rest is still read in step; `complete` (when
// given) tells whether all 45 values were there.
//
// Crush depths: a depth of -99 or more is kept at its own position j and counted; a
// smaller one (the blank) leaves position j at 0. n is the count, raised to 2; only
// positions 1 to n are kept, so a depth filled beyond the n-th position is dropped
// (files from the crush analysis fill C1 to Cn without gaps).
// Damaged side: the position (1 to 5) of the last of the four flags and the
// description that reads exactly "True", else none.
VehicleGeometry ParseCrushVehicle(CaseReader& reader, bool* complete = nullptr);

struct CrushVehicleRead {
    bool opened = false;      // false: no such file, or it could not be read
    bool complete = false;    // all 45 values were present and readable
    VehicleGeometry vehicle;  // zeros when not opened
};

// Reads the file (a bare name is found in the program folder, whatever its letter
// case). A missing file is reported by `opened`; nothing is ever thrown.
CrushVehicleRead ReadCrushVehicleFile(const QString& path);

}  // namespace molvane
