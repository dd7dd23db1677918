#pragma once
// The range file (".rmc"): what the range window saves and opens, and the layout other
// modules write to hand a set of values over to the range window.
//
// Layout, read field by field:
//   1  format marker 2000
//   2  the description (read as the whole line, commas included)
//   3  the significance (the window writes it with a 0 before the point, "0.05";
//      senders ".05")
//   4  the count C of value slots (15, 30, 45, ... from the window; any count from a
//      sender, which may write fewer values than it counts)
//   5  C values; the window writes them on one line in 14-column print zones, senders
//      one a line. An empty slot is written as -99.9999; every other value, negative
//      ones included, as it is.
//   5  (continued, only with samples) the sample count M in the next print zone
//   6  .. M + 5: the samples, one a line, largest first
// Without samples the window's file ends after the blanks of the last value, with no
// line end.

#include <QtCore/QString>
#include <vector>

#include "statistics/range/range_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
struct HandOverResult;
}  // namespace molvane

namespace molvane::rmc {

inline constexpr double RangeFileMarker = 2000;
// The most value slots a range window holds (pages of 15).
inline constexpr int MaxValueCapacity = 32760;

// The layout is the list of the case's fields: the description, the significance
// (with a 0 before the point, "0.05"; blank: an empty line), the value slots (their
// count is the capacity, at least 15) and the samples.
struct RangeFileRead {
    RangeCase data;
    bool complete = false;          // every field of the head and every value was read
    int valuesRead = 0;             // values found (the rest of the slots stay empty)
    bool sampleBlockShort = false;  // a sample count whose samples ran out: none are kept
};

// The window's layout (values on one line, the sample block when samples are held).
void WriteRangeFile(CaseWriter& w, const RangeCase& c);
// Reads as far as the file goes; a short or malformed file keeps what was read before
// the fault, never more slots than MaxValueCapacity and never a sample that was not
// in the file.
RangeFileRead ReadRangeFile(CaseReader& r);

// ---- Hand-over from other modules -----------------------------------------------------

struct RangeHandOver {
    QString description;  // names the quantity
    double significance = 0.05;
    std::vector<double> values;
    int count = 0;  // the count written; 0 or less: the number of values
};

// The senders' layout: marker, description, significance, count, one value a line.
void WriteRangeHandOver(CaseWriter& w, const RangeHandOver& h);

// Writes `fileName` (a bare name lives in the program folder) in the senders' layout
// and opens the default range window on it, as every module's hand-over does.
HandOverResult HandOverRange(const QString& fileName, const RangeHandOver& h);

}  // namespace molvane::rmc
