#pragma once
// What the vector window hands to the linear momentum (">LMO"), digital momentum
// (">DLM") and omni momentum (">DI Ruzi") windows: "VectorTransfer.csv" in each
// receiver's own layout, from the solution's working angles (A1 is 0) cut to the
// shown decimals and its speeds and weights, in the units that layout is read in.

#include <functional>

namespace molvane::dlm {
struct DlmFile;
}  // namespace molvane::dlm

namespace molvane::momentum {
struct LinearMomentumTransferFile;
}  // namespace molvane::momentum

namespace molvane {
class CaseWriter;
struct Settings;
}  // namespace molvane

namespace molvane::vec {

struct VectorResult;

// The working angles as the window shows them: A2, A3 and A4 cut to the decimals.
struct ShownAngles {
    double a1 = 0, a2 = 0, a3 = 0, a4 = 0;
};
ShownAngles ShownAnglesOf(const VectorResult& r, const Settings& s);

// ">LMO": the travel directions A1, A2, the departure angles, V3 and V4 and the
// weights (blank where the solve has none), internal units.
momentum::LinearMomentumTransferFile LmTransferOf(const VectorResult& r, const Settings& s);

// ">DLM": analytical mode, the display unit of the settings; the angle boxes of the
// four velocities (V1 along A1), the weights and V3, V4 in that display unit.
dlm::DlmFile DlmTransferOf(const VectorResult& r, const Settings& s);

// ">DI Ruzi", 13 lines: 2000, "False", "True", then for vehicle 1 and vehicle 2 the
// approach angle - 180 and the departure angle (fixed-decimal texts), the weight, the
// impact and the departure speed (ft/s); the blank marker where the solve has none.
void WritePdofTransfer(CaseWriter& w, const VectorResult& r, const Settings& s);

}  // namespace molvane::vec
