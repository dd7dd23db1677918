#pragma once
// The turning window's manoeuvre as a provider of the three-band graph: the vehicle
// reacts at its initial speed and brakes to a stop; the lateral bands show the same
// vehicle turning away on one arc or changing lane on two at that speed instead, both
// reaching the full lateral distance at the stop point. The run lasts the reaction and
// stopping time, taken from the computed values (never from a caption).

#include "avoidance/common/band_graph.h"
#include "avoidance/turning/turning_model.h"

namespace molvane::cam {

class TurningGraphProvider : public BandGraphProvider {
public:
    // `in`: the inputs as the computation read them, with the speed it used.
    TurningGraphProvider(const TurningInputs& in, const TurningResults& r, double g);

    // A graph needs a speed, a stop and a reaction time of 0 or more, and a run whose
    // length and distance are finite.
    static bool Drawable(const TurningInputs& in, const TurningResults& r);

    double duration() const override { return Tr_ + Tb_; }
    double phaseSplit() const override { return Tb_; }
    double maxDistance() const override { return Tr_ * V_ + stop_; }
    double axisSpeed() const override { return V_; }
    double lateral() const override { return L_; }
    double readoutSpeed() const override { return V_; }
    BandState stateAt(double t, bool reaction) const override;
    LateralOffsets lateralAt(double d) const override;
    double steeringToGo(double t) const override;
    BandGraphStyle style() const override;
    std::optional<double> readoutTime(double toGo, int band) const override;
    BandTexts captions() const override;
    BandTexts fixedValues(const Settings& s) const override;
    void liveValues(double t, const BandState& state, const LateralOffsets& offsets, const Settings& s,
                    BandTexts& values) const override;
    std::array<QString, 6> letters() const override;

private:
    TurningResults r_;
    double g_ = 32.2, V_ = 0, Tr_ = 0, Tb_ = 0, L_ = 0, Afy_ = 0, f_ = 0, stop_ = 0;
    double turnTime_ = 0, laneTime_ = 0;
};

}  // namespace molvane::cam
