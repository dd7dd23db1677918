#include "core/input_count.h"

#include <algorithm>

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
    std::vector<FieldNote> out;
    const QString count = message(wanted);
    if (given_ < wanted) {
        for (const Quantity* q : passedOver_) out.push_back({q, QStringLiteral("Counts as not given: ") + count});
    } else if (given_ > wanted && typed && std::find(counted_.begin(), counted_.end(), typed) != counted_.end()) {
        out.push_back({typed, QStringLiteral("Too many values given: ") + count});
    }
    return out;
}

}  // namespace molvane
