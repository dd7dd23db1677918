#pragma once
// The case-file layout most windows share: line 1 the format marker, line 2 the case's
// fields in order, each followed by the move to the next print zone, a blank field
// written as the blank marker. A window's file lists its fields once and both
// directions follow that list.
//
// A null field is a spare slot the layout keeps: written as 0, its value read and
// dropped.

#include <initializer_list>
#include <span>
#include <vector>

#include "core/case_file.h"

namespace molvane {

class Quantity;

// What a reading does with a value it cannot read.
enum class ZonedReading {
    // The reading ends there; the fields from there on keep what they held.
    EndsAtUnreadable,
    // The field keeps what it held and the reading goes on: a token that is not a
    // number is still consumed, so the fields after it stay in step with the layout.
    PassesUnreadable,
};

void WriteZonedFields(CaseWriter& w, std::initializer_list<const Quantity*> fields,
                      double marker = DefaultFormatMarker);
// With `everyDigit` each value is written with as many digits as it takes to read back
// as the very same number.
void WriteZonedFields(CaseWriter& w, std::span<const Quantity* const> fields, double marker = DefaultFormatMarker,
                      bool everyDigit = false);
// The fields alone, for a layout that writes something else after the marker, or none.
void WriteZonedFieldsOnly(CaseWriter& w, std::span<const Quantity* const> fields, bool everyDigit = false);

// Reads the marker (not compared) and then the fields in order. False when the reading
// met a value it could not read.
bool ReadZonedFields(CaseReader& r, std::initializer_list<Quantity*> fields,
                     ZonedReading how = ZonedReading::EndsAtUnreadable);
bool ReadZonedFields(CaseReader& r, std::span<Quantity* const> fields,
                     ZonedReading how = ZonedReading::EndsAtUnreadable);
// How many fields the file reached, the reading ending at the first value it cannot
// read; -1 when it holds not even the marker.
int ReadZonedFieldsReached(CaseReader& r, std::initializer_list<Quantity*> fields);
// The fields alone, without the marker.
bool ReadZonedFieldsOnly(CaseReader& r, std::span<Quantity* const> fields,
                         ZonedReading how = ZonedReading::EndsAtUnreadable);

// Adds the menu rows `first` to `last` to a field list the way the layouts keep them:
// each row's Minimum, Maximum and (unless the menu has none) Interval.
template <class Q, class Rows>
void AddMenuCells(std::vector<Q*>& fields, Rows& rows, int first, int last, bool withInterval = true) {
    for (int r = first; r <= last; ++r) {
        auto& m = rows[size_t(r)];
        fields.push_back(&m.minimum);
        fields.push_back(&m.maximum);
        if (withInterval) fields.push_back(&m.interval);
    }
}

// The AutoFill percentages as a case file leaves them: a range that is blank or above
// 100 becomes 5, an interval that is blank or above 200 becomes 1 (`interval` may be
// null for a menu without one).
void SettleAutoFillPercents(Quantity& range, Quantity* interval);

}  // namespace molvane
