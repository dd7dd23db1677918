/*
 * Tests each train's Left against scaled circuit limits; either train alone can activate the
 * signals.
 */
#include "roadway/rail_circuits/rail_circuit_model.h"

namespace molvane::erc {

namespace {

bool Within(double p, double from, double to, double unitX) {
    const float at = float(p);
    return at >= float(from * unitX) && at <= float(to * unitX);
}

}  // namespace

bool SignalsActivated(double p1, double p2, double v1, double v2, double unitX) {
    // Train 1 leads with its right end, 40 units past its Left: at 184.5 its front is at 224.5,
    // and speed no longer counts.
    const bool train1 = (Within(p1, 40.5, 417, unitX) && v1 >= ApproachSpeedFps) || Within(p1, 184.5, 417, unitX);
    const bool train2 = (Within(p2, 185, 566, unitX) && v2 >= ApproachSpeedFps) || Within(p2, 185, 417, unitX);
    return train1 || train2;
}

QString SignalText(bool activated) {
    return activated ? QStringLiteral("Signals Activated") : QStringLiteral("Signals Not Activated");
}

}  // namespace molvane::erc
