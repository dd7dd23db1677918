#pragma once
// What the linear momentum window hands to other computations from its last solve:
// the energy-momentum analysis and the vector momentum window. Pure steps on the
// solve's results; the window's handlers (linear_momentum_transfers.cpp) show them.

#include "momentum/linear/linear_momentum_window.h"

namespace molvane::momentum {
struct EnergyMomentumInput;
struct VectorFileValues;
}  // namespace molvane::momentum

namespace molvane::lm {

// The file the vector momentum window reads a hand-over from.
inline const QString VectorTransferFile = QStringLiteral("LMVectorTransfer.vec");
inline constexpr const char* VectorForm = "frmVector";

inline const QString AngleOneQuestion = QStringLiteral(
    "Angle 1 must be set to Zero for Transfer.\r\rSet Angle 1 to Zero, resetting all angles for the Vector "
    "computations?");

// The energy-momentum inputs of the last solve: the unit totals, the first exit
// vehicle of each unit (also when a unit has fragments) and the solve's approach angle;
// eb1 and eb2 in ft/s.
momentum::EnergyMomentumInput EnergyMomentumInputOf(const SolverState& solved, double eb1, double eb2);

// The vector window's values of the last solve. Unit 2's approach angle goes over as
// its direction of travel: alpha + 180, or alpha - 180 when that passes 360.
momentum::VectorFileValues VectorTransferValues(const SolverState& solved);

}  // namespace molvane::lm
