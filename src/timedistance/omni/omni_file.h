#pragma once
// The ".tcb" case file of the omni window, "LastFile.tcb", and the hand-over file
// "CAFMV2Transfer.csv" that the following-manoeuvre window writes in the same layout.
//
// Layout (items read in order; where the lines break does not matter to the reader):
//   1        the format marker 2000
//   2 .. 4   the mode flags "True"/"False": acceleration, deceleration, constant speed
//   5        inputs 1 to 8 (factor in g, three values without inputs, distance ft,
//            time s, initial and final speed ft/s), then the number N of table rows
//   6 .. 5+N one data-table row a line: factor, distance, time, initial, final speed
//   6+N      the menu cells 16 to 30 as typed, then the range and interval percentages;
//            the file ends after the blanks up to the next print zone, without a line end
// Numbers stand in 14-column print zones; a blank input is the blank marker -99.9999.
// The hand-over file holds one item a line and stops after input 8.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "timedistance/omni/omni_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
}  // namespace molvane

namespace molvane::tcb {

inline constexpr int TcbFormatMarker = 2000;
// The most rows the data table holds.
inline constexpr int MaxArrayCount = 32767;
// The hand-over file the following-manoeuvre window writes for this window.
inline constexpr const char* HandOverFileName = "CAFMV2Transfer.csv";
inline constexpr const char* ModuleTag = "TCB";

// One solved array: factor, distance, time, initial speed, final speed (internal units).
using ArrayRow = std::array<double, 5>;

// The case as the file holds it, field by field in the order of the layout.
struct OmniCase {
    std::array<bool, 4> selected{};  // the mode options 1..3
    int mode = Deceleration;         // the mode the last "True" flag applied
    EventCase event;                 // inputs 1 and 5..8 (a blank one: the blank marker)
    std::array<double, 3> spare{};   // the three values without inputs, passed through
    std::vector<ArrayRow> rows;
    OmniMenu menu = OmniMenu::Empty();  // the cells (a blank one: the marker) and percentages
};

void WriteTcbFile(CaseWriter& w, const OmniCase& c);

// Reads into `c` as the window's loader does: a flag "True" selects its mode (and
// empties inputs 1 to 8, as choosing the mode does), "False" clears it; a value that
// cannot be read keeps what `c` held; when the file ends before the row count the
// table is emptied and the cells keep their values; a row count that is not a whole
// number from 1 to MaxArrayCount leaves the table empty. A range percentage above 100
// or blank becomes 5, an interval above 200 or blank becomes 1. False when the file
// holds no marker (nothing read).
bool ReadTcbFile(CaseReader& r, OmniCase& c);

// The event a sender hands over: the mode follows the sign of the factor (positive
// acceleration, negative deceleration, zero constant speed); speeds in ft/s, distance
// in ft. An empty value is written blank.
struct TcbHandOver {
    double factor = 0;
    std::optional<double> distance, time, initialSpeed, finalSpeed;
};
void WriteTcbHandOver(CaseWriter& w, const TcbHandOver& h);

}  // namespace molvane::tcb
