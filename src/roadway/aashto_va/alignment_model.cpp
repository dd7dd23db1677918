/*
 * Turns the three typed elevation changes into checked values and judges only the two approaches;
 * the right rail is clamped but has no say in compliance.
 */
#include "roadway/aashto_va/alignment_model.h"

#include <cmath>

namespace molvane::ava {

QString AlignmentResult::verdict() const {
    return complies() ? QStringLiteral("In Compliance") : QStringLiteral("Not In Compliance");
}

double LimitedRightRail(double inches) {
    // The sign survives the clamp: -6.5 becomes -6 and 6.5 becomes 6.
    if (std::abs(inches) >= RailLimitIn) return std::copysign(RailLimitIn, inches);
    return inches;
}

bool ApproachComplies(double inches) { return std::abs(inches) <= ApproachLimitIn + 1e-9; }

AlignmentResult CheckAlignment(const AlignmentCase& c) {
    AlignmentResult r;
    r.rightRail = LimitedRightRail(c.rightRail.or0());
    r.rightApproach = c.rightApproach.or0();
    r.leftApproach = c.leftApproach.or0();
    r.leftComplies = ApproachComplies(r.leftApproach.or0());
    r.rightComplies = ApproachComplies(r.rightApproach.or0());
    return r;
}

}  // namespace molvane::ava
