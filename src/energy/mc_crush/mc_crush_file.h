#pragma once
// The ".mcc" case file: line 1 the format marker 2000, line 2 the sixteen values of the
// window by input index in print zones (L, C, W, value 4, the menu's Minimum and
// Maximum of L, C and W, the range and interval percentages, the Intervals of L, C and
// W, value 16), in inches, pounds and percent; a blank input is the blank marker. No
// line end follows the last value.
//
// And the hand-over of the ten speeds to the range window ("MCC.rmc").

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::rmc {
struct RangeHandOver;
}  // namespace molvane::rmc

namespace molvane::mcc {

struct McCrushCase;
struct McCrushResult;

void WriteMccFile(CaseWriter& w, const McCrushCase& c);
// Reads as far as the file goes. A range percentage that is blank or above 100 reads
// as 5, an interval percentage that is blank or above 200 as 1.
void ReadMccFile(CaseReader& r, McCrushCase& c);
// Every input blank, the unshown values 4 and 16 at 0.
void ResetMccCase(McCrushCase& c);

inline constexpr const char* RangeFileName = "MCC.rmc";
// The ten speeds of a solved case in the primary unit as shown, formula 1 first; a
// formula without a value is an empty slot.
rmc::RangeHandOver MccRangeHandOver(const McCrushResult& r);

}  // namespace molvane::mcc
