#include "momentum/crush/crush_model.h"

namespace molvane::crush {

bool ApplyCategoryDefaults(CrushVehicleData& v) {
    v.energyMultiplier = 0;
    return false;
}
void CompleteLength(CrushVehicleData&) {}
TestStiffness ComputeTestStiffness(const CrushTestData&, double) { return {}; }
std::optional<double> StiffnessG(double, double) { return std::nullopt; }
InterceptAngle DeriveInterceptAngle(int, double, double previousAngle, int previousSideSign) {
    return InterceptAngle{previousAngle, previousSideSign, false};
}
PdofLimit CheckPdofLimit(int, double, double, double) { return {}; }
double MultiplierForChoice(MultiplierChoice, double) { return 0; }
PdofCautionTexts PdofCautionMessage(double, const PdofLimit&, const Settings&) { return {}; }
Crash3Result ComputeCrash3(const Crash3Input&) { return {}; }
Settings WithSpeedUnit(const Settings& s, SpeedDisplayUnit) { return s; }
Crash3Texts FormatCrash3(const Crash3Result&, const Crash3Input&, const Settings&, SpeedDisplayUnit) { return {}; }
double CollisionForce(double, double, double, double, double) { return 0; }
QStringList BalanceMissingItems(int, double, bool, double) { return {}; }
BalanceResult BalanceCollisionForce(const BalanceInput&) { return {}; }
std::array<QString, 3> DefaultColmAngles(double, double, const Settings&) { return {}; }
std::optional<double> TrapezoidAverageCrush(const std::vector<double>&) { return std::nullopt; }

}  // namespace molvane::crush
