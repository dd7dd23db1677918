#include "timedistance/two_unit/two_unit_model.h"

namespace molvane::tdmv {

KinematicMotion KinematicMotionOf(int UnitMotion) {
    if (UnitMotion == MotionAcceleration) return KinematicMotion::Acceleration;
    if (UnitMotion == MotionConstant) return KinematicMotion::ConstantSpeed;
    return KinematicMotion::Deceleration;
}

const InputMapEntry& InputMapFor(int) {
    static const InputMapEntry none;
    return none;
}
int ForwardWalkTarget(int, const WalkVisibility&) { return 1; }
int BackwardWalkTarget(int, const WalkVisibility&) { return 1; }

double& UnitInputs::at(int k) {
    static thread_local double scratch = 0;
    switch (k) {
        case MuInput: return Mu;
        case GradeTestInput: return GradeTest;
        case GradeSceneInput: return GradeScene;
        case BrakingInput: return Braking;
        case DistanceInput: return Distance;
        case TimeInput: return Time;
        case SpeedInitialInput: return SpeedInitial;
        case SpeedFinalInput: return SpeedFinal;
        default: scratch = 0; return scratch;
    }
}
double UnitInputs::at(int k) const { return const_cast<UnitInputs*>(this)->at(k); }

SpeedOrder CheckSpeedOrder(int, const QString&, const QString&) { return {}; }
TwoUnitSolution StoreUnitInputs(TwoUnitCase&, const std::array<UnitCaptions, UnitCount>&, const Settings&) {
    return {};
}
UnitCaptions RedisplayCaptions(const UnitState&, const Settings&) { return {}; }
MotionLayout ShowMotionLayout(TwoUnitCase&, const Settings&) { return {}; }
UnitLayout LayoutForMotion(int, const Settings&) { return {}; }
FactorCaptions ShowFactorCaptions(int, const Settings&) { return {}; }
void InTableAxisValue(double&, const QString&, const Settings&) {}
QString FmtTableAxisValue(double, const QString&, const Settings&) { return {}; }
void ApplyPanelInput(PanelValues&, int, const QString&, const QString&, bool, const Settings&) {}
QString TableTotalCaption(const TwoUnitCase&, const QString&, int, const Settings&) { return {}; }
double DefaultPanelTotal(const TwoUnitCase&, bool, int, const Settings&) { return 0; }
UnitMotionProfile MotionProfileOf(const UnitState&) { return {}; }
UnitMotionSample UnitMotionAt(const UnitMotionProfile&, double, RowTiming, double) { return {}; }
UnitMotionSample RowMotionAccelerating(double, double, double, double, double, RowTiming) { return {}; }
UnitMotionSample RowMotionDecelerating(double, double, double, double, double, RowTiming) { return {}; }
UnitMotionSample RowMotionConstant(double, double) { return {}; }
std::optional<double> TimeAtDistance(const UnitMotionProfile&, double, RowTiming) { return std::nullopt; }
double ClosureAngleBetween(double, double) { return 0; }
ClosureValues ClosureAt(double, double, double, double, double) { return {}; }

}  // namespace molvane::tdmv
