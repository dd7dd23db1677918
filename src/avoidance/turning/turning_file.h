#pragma once
// The turning-manoeuvre case file (".cam", "LastFile.cam"):
//   line 1  the format marker 2000
//   line 2  eighteen numbers in 14-column print zones, in internal units, the blank
//           marker -99.9999 for a blank input: inputs 1, 2, 3, 8, 7, 5, 4, 6, 0
//           (Mu, test grade, scene grade, braking in turn, lateral distance,
//           reaction time, initial speed, lateral acceleration, distance X), then
//           inputs 9 to 17 (the finite-difference limits and the range percent).
// Reading takes the nine inputs (a value missing at the end of the file, or one that
// is not a number, stays blank), then, unless the file ends there, the nine limits.
// A file that ends after the inputs leaves the limits as they were.
//
// The range hand-over "CATurn.rmc" carries the six turn-away distances of the
// formula comparison to the statistical range window.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "avoidance/turning/turning_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
struct SaveResult;
}  // namespace molvane

namespace molvane::rmc {
struct RangeHandOver;
}  // namespace molvane::rmc

namespace molvane::cam {

inline constexpr double CamFileMarker = 2000;
// Inputs 0 to 8 and the finite-difference limits and range, 9 to 17.
inline constexpr int CaseValueCount = 18;
inline constexpr int RangeInput = 17;
// Empty = blank, by the window's input index.
using CamCase = std::array<std::optional<double>, CaseValueCount>;

// The window's input index of each value of line 2, in file order.
inline constexpr std::array<int, CaseValueCount> CamFileOrder = {1, 2,  3,  8,  7,  5,  4,  6,  0,
                                                                 9, 10, 11, 12, 13, 14, 15, 16, 17};

void WriteCamFile(CaseWriter& w, const CamCase& c);

// The window's case as the file lists it: its fields by the window's index (the nine
// inputs, the eight menu cells, the range percent), in the file order above.
std::array<Quantity*, CaseValueCount> CamFieldsOf(TurningCase& c);
CamCase CamCaseOf(const TurningCase& c);
void WriteCamFile(CaseWriter& w, const TurningCase& c);

struct CamRead {
    bool accepted = false;    // the marker was read and is one this reader knows
    bool limitsRead = false;  // the file went on after the inputs
    CamCase values{};         // 0..8 always (blank where missing); 9..17 when limitsRead
};
// A marker of 2001 or more belongs to no layout this window writes: such a file is
// not accepted and changes nothing.
CamRead ReadCamFile(CaseReader& r);
// Reads into the case: the inputs always (blank where missing), the cells and range
// when the file goes on (the range as RangeOnLoad leaves it). False when the file is
// not accepted; the case is then as it was.
bool ReadCamFile(CaseReader& r, TurningCase& c);

// The range percent as a load leaves it: blank or above 100 becomes 5.
double RangeOnLoad(std::optional<double> range);

// Saving never destroys the previous file when the write fails.
SaveResult SaveCamFile(const QString& path, const CamCase& c);
// Empty when the file cannot be opened or is not a turning case (the window then
// keeps its inputs); `refusal` as LoadCaseFile gives it.
std::optional<CamRead> LoadCamFile(const QString& path, QString* refusal = nullptr);

// ---- Range hand-over -----------------------------------------------------------------

QString RangeHandOverFileName();     // "CATurn.rmc", in the program folder
QString RangeHandOverDescription();  // "Turnaway Distance"
// Marker, description, significance 0.05, the count 6, then the six distances one a
// line, as shown (displayed length unit, cut to the decimals).
void WriteTurnawayRange(CaseWriter& w, const std::array<double, 6>& turnDistancesShown);
// The same hand-over as the range module's senders pass it.
rmc::RangeHandOver TurnawayRangeHandOver(const std::array<double, 6>& turnDistancesShown);

}  // namespace molvane::cam
