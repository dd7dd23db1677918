/*
 * Tallies given values and turns a wrong tally into notes on the inputs concerned. It stores the
 * addresses of the quantities added, so they must outlive the count and its notes.
 */
#include "core/input_count.h"

#include <algorithm>

#include "core/input_rules.h"
#include "core/solver_support.h"

namespace molvane {

void GivenValueCount::add(const Quantity& q, bool counts) {
    if (counts) {
        ++given_;
        counted_.push_back(&q);
    } else if (q.given()) {
        passedOver_.push_back(&q);
    }
}

QString GivenValueCount::message(int wanted) const { return InputCountMessage(given_, wanted); }

std::vector<FieldNote> GivenValueCount::notes(int wanted, const Quantity* typed) const {
    // An exact count also goes this way and comes back empty. With 3 given and 2 wanted, the code
    // goes on to name a single input.
    if (given_ <= wanted || counted_.empty()) return passedOverNotes(wanted);
    const bool typedCounts = std::find(counted_.begin(), counted_.end(), typed) != counted_.end();
    return {{typedCounts ? typed : counted_.back(), QStringLiteral("Too many values given: ") + message(wanted)}};
}

std::vector<FieldNote> GivenValueCount::passedOverNotes(int wanted) const {
    std::vector<FieldNote> out;
    if (given_ >= wanted) return out;
    const QString count = message(wanted);
    for (const Quantity* q : passedOver_) out.push_back({q, rule::CountsAsNotGiven() + QStringLiteral(": ") + count});
    return out;
}

}  // namespace molvane
