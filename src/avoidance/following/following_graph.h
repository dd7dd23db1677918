#pragma once
// The following manoeuvre as a provider of the three-band graph: V1 reacts, then
// brakes until its speed matches V2's; the lateral bands show V1 steering round V2 on
// one arc or two at the axis speed instead of braking.

#include "avoidance/common/band_graph.h"
#include "avoidance/following/following_model.h"

namespace molvane::caf {

class FollowingGraphProvider : public BandGraphProvider {
public:
    FollowingGraphProvider(const FollowingCase& c, const FollowingMotion& motion, const Settings& s);

    double duration() const override { return r_.EventTime; }
    double phaseSplit() const override { return r_.SpeedMatchTime; }
    double maxDistance() const override { return r_.EventMaxDistance; }
    double axisSpeed() const override { return axis_; }
    double lateral() const override { return lateral_; }
    double readoutSpeed() const override { return r_.V1BrakeStartSpeed; }
    BandState stateAt(double t, bool reaction) const override;
    LateralOffsets lateralAt(double d) const override;
    BandTexts captions() const override;
    BandTexts fixedValues(const Settings& s) const override;
    void liveValues(double t, const BandState& state, const LateralOffsets& offsets, const Settings& s,
                    BandTexts& values) const override;
    std::array<QString, 6> letters() const override;

private:
    FollowingMotion r_;
    double speed1_ = 0, lateral_ = 0, maxDecel_ = 0;
    double g_ = 32.2, axis_ = 0;
};

}  // namespace molvane::caf
