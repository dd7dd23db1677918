// The linear momentum transfer-file import on arbitrary bytes, under every way a file
// comes (opened by the user, metric or not; a hand-over; an inline hand-over): the
// reader, then the solve the window runs on what was read, with the results panels
// and the formula texts. Putting the values into labels is all the window adds.
#include <vector>

#include "core/case_file.h"
#include "core/typed_number.h"
#include "fuzz_support.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/momentum_formulae.h"
#include "momentum/core/momentum_results.h"
#include "momentum/core/momentum_solver.h"
#include "split_text.h"

using namespace molvane;
using namespace molvane::momentum;
using fuzz::Require;
using fuzz::RequireFinite;

namespace {

void CheckValue(const TransferValue& v, const char* what) {
    Require(v.read || !v.value, "a value not read has no value");
    if (v.value) RequireFinite(*v.value, what);
}

// The eight numbers after the sender's line are the file's values as they stand, split
// here from its text: each read as the number of its place (the speeds converted, the
// blank marker none but for the directions), and the read stops at the first place
// that holds no number or none at all, saying which.
void RequireValuesOfTheFile(const QByteArray& bytes, const TransferReadResult& r) {
    const std::vector<fuzz::SplitValue> values = fuzz::ValuesOf(fuzz::LinesOf(CaseReader::decode(bytes)), 1);
    const TransferValue* const read[] = {&r.a1, &r.a2, &r.a3, &r.a4, &r.v3, &r.v4, &r.w1, &r.w2};
    for (std::size_t k = 0; k < 8; ++k) {
        const int place = int(k) + 1;
        if (k >= values.size()) {
            Require(r.stop.why == TransferStop::Why::Ended && r.stop.value == place, "it stops where the file ends");
            return;
        }
        const TypedNumber n = ReadCompleteNumber(values[k].text);
        if (!n.isNumber() || !std::isfinite(n.value)) {
            Require(r.stop.why == TransferStop::Why::NotANumber && r.stop.value == place &&
                        r.stop.line == values[k].line && r.stop.text == values[k].text,
                    "it stops at the first value that is no number, naming it");
            return;
        }
        if (r.stop.why == TransferStop::Why::SpeedTooLarge && r.stop.value == place) return;
        Require(read[k]->read, "a number of the file is read");
        if (k == 4 || k == 5) continue;  // in the window's unit
        const bool none = k >= 2 && IsBlankMarker(n.value);
        Require(none ? !read[k]->value : read[k]->value == n.value, "each value is the number of its place");
    }
    Require(r.complete(), "eight numbers make a complete file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const std::uint8_t choice = fuzz::LastByte(data, size);
    const TransferReadOptions options{TransferSource(choice % 3), (choice & 4u) != 0};
    const TransferReadResult r = ReadTransferFile(bytes, options);
    Require(r.status != TransferReadStatus::Unreadable, "bytes in memory are never unreadable");
    RequireValuesOfTheFile(bytes, r);
    for (const TransferValue* v : {&r.a1, &r.a2, &r.a3, &r.a4, &r.v3, &r.v4, &r.w1, &r.w2})
        CheckValue(*v, "a value read is finite");
    Require(r.complete() == r.w2.read, "the file is complete exactly when W2 was read");
    Require(r.complete() == (r.stop.why == TransferStop::Why::None), "a file that stopped says why");
    Require(r.complete() || !TransferStopInWords(r.stop).isEmpty(), "every stop has its words");
    Require(!r.knownV2 || r.complete(), "the known speed comes only after a complete file");
    Require(!r.knownV2 || options.source != TransferSource::UserOpened, "a user-opened file has no known speed");
    if (r.offset) RequireFinite(*r.offset, "the offset is finite");

    // The window's data after the import, and its solve.
    MomentumCase c;
    c.hasApproachAngle = {false, r.a1.read, r.a2.read};
    c.approachAngle2 = r.a2.value.value_or(0) + 180;
    auto exit = [](const TransferValue& angle, const TransferValue& speed, const TransferValue& weight) {
        ExitVehicleInput e;
        e.hasAngle = angle.value.has_value();
        e.angle = angle.value.value_or(0);
        e.speed = speed.value.value_or(0);
        e.hasWeight = weight.value.has_value();
        e.weight = weight.value.value_or(0);
        return e;
    };
    c.exits[1] = exit(r.a3, r.v3, r.w1);
    c.exits[2] = exit(r.a4, r.v4, r.w2);
    c.inlineEbs = (choice & 8u) != 0;
    c.barrierSpeed1 = c.barrierSpeed2 = (choice & 16u) ? 10 : 0;
    if (r.knownV2) c.knownV2 = *r.knownV2;
    const Settings s = fuzz::SettingsFor(choice >> 5);
    c.gravity = s.Gravity;
    const MomentumSolution m = SolveMomentumCase(c);
    if (!m.solved()) return 0;
    RequireFinite(m.impactSpeed1, "a solved V1 is finite");
    RequireFinite(m.impactSpeed2, "a solved V2 is finite");
    if (m.kind == MomentumCaseKind::Plane || m.kind == MomentumCaseKind::PlaneKnownV2)
        PlaneFormulae(
            {m.postImpactSpeeds[1], m.postImpactSpeeds[2], m.unitWeight1, m.unitWeight2, m.solverExitAngles[1],
             m.solverExitAngles[2], m.solverApproachAngle2, m.impactSpeed1, m.impactSpeed2, c.knownV2.has_value()},
            s);

    ImpulseInput in;
    in.v1 = m.impactSpeed1;
    in.v2 = m.impactSpeed2;
    in.w1 = m.unitWeight1;
    in.w2 = m.unitWeight2;
    in.s3 = m.departureSpeeds[1];
    in.s4 = m.departureSpeeds[2];
    in.w3 = m.solverExitWeights[1];
    in.w4 = m.solverExitWeights[2];
    in.x3 = m.solverExitAngles[1];
    in.x4 = m.solverExitAngles[2];
    in.approachAngle2 = c.approachAngle2;
    in.solverApproachAngle2 = m.solverApproachAngle2;
    in.offset = r.offset.value_or(0);
    in.gravity = s.Gravity;
    const ImpulseResult imp = ImpulseAndPdof(in, s);
    for (const UnitImpulse* u : {&imp.unit1, &imp.unit2}) {
        RequireFinite(u->deltaV, "a delta-V is finite");
        RequireFinite(u->pdof, "a PDOF is finite");
        PdofText(u->pdof, u->crossCheckAgrees, s);
    }

    EnergyInput e;
    e.approachAngle2 = c.approachAngle2;
    e.exitAngle1 = e.exitAngleOf1 = c.exits[1].angle;
    e.exitAngle2 = e.exitAngleOf2 = c.exits[2].angle;
    e.v1 = m.impactSpeed1;
    e.v2 = m.impactSpeed2;
    e.d1 = e.postImpact1 = m.departureSpeeds[1];
    e.d2 = e.postImpact2 = m.departureSpeeds[2];
    e.w1 = e.we1 = m.solverExitWeights[1];
    e.w2 = e.we2 = m.solverExitWeights[2];
    e.inlineEbs = c.inlineEbs;
    e.hasKnownV2 = c.knownV2.has_value();
    e.pdofAngle1 = imp.pdofAngle1.value_or(0);
    e.offset = in.offset;
    e.gravity = s.Gravity;
    const EnergyResult er = EnergyAndRestitution(e);
    Require(!er.panelShown || std::isfinite(er.largestLoss), "a shown panel holds numbers");
    if (er.restitutionAlongPdof) RestitutionText(*er.restitutionAlongPdof, s);
    return 0;
}
