#pragma once
// The count of the given values a solve takes a set number of (two of distance, time,
// initial and final speed), each counted by its own rule: a distance of 0 is no value,
// a final speed of 0 a stop. Besides the count message of its window ("Increase by 1")
// it gives the reasons that name inputs on the message line: while the count is short,
// each value given that its rule passed over; while it is over, one value that counted.

#include <QtCore/QString>
#include <vector>

#include "core/quantity.h"

namespace molvane {

class GivenValueCount {
public:
    // Counts `q` when `counts` holds; a value given that does not count is passed over.
    void add(const Quantity& q, bool counts);
    int given() const { return given_; }
    // "Increase by 1", "Decrease by 2", or "" when `wanted` values are given.
    QString message(int wanted) const;
    // The notes that name inputs while `wanted` values are not given: with too few,
    // each value passed over ("Counts as not given: Increase by 1"); with too many, one
    // value that counted ("Too many values given: Decrease by 1"): `typed` where it
    // counted, else (another input typed, one of another count, or none) the last value
    // counted, so the reason stays on show as long as its cause. None otherwise.
    std::vector<FieldNote> notes(int wanted, const Quantity* typed) const;
    // The notes of the values passed over while fewer than `wanted` are given, for a
    // solve that takes more than `wanted` as it finds them.
    std::vector<FieldNote> passedOverNotes(int wanted) const;

private:
    int given_ = 0;
    std::vector<const Quantity*> counted_, passedOver_;
};

}  // namespace molvane
