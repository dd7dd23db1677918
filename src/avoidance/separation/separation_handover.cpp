/*
 * Turns a solved separation case into the two transfer files and sends each to its receiver. Each
 * public hand-over first builds the receiver's case from the inputs and the result, then passes
 * Hand a writer for it. Hand makes the request and reports a failed write, so the builders touch
 * neither files nor windows.
 */
#include "avoidance/separation/separation_handover.h"

#include "animation/stride/stride_file.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/prompter.h"

namespace molvane::msd {

namespace {

// The inputs as the receivers get them.
double Factor(const Quantity& f) { return f.or0(); }
double AsItIs(const Quantity& v) { return v.valueOr(BlankMarker); }

// Success depends on res.written alone. Without a current prompter a failure shows only in the
// return value.
bool Hand(const QString& receiverTag, const QString& file, std::function<void(CaseWriter&)> write) {
    HandOverRequest req;
    req.senderTag = QStringLiteral("MSD");
    req.receiverTag = receiverTag;
    req.transferFileName = file;
    req.writeTransfer = std::move(write);
    const HandOverResult res = HandOver(req);
    if (res.written) return true;
    if (currentPrompter())
        currentPrompter()->message({programTitle(), res.message, MsgIcon::Warning, MsgButtons::Ok, 0});
    return false;
}

}  // namespace

zs::StrideCase SeparationAnimationCase(const SeparationCase& in, const SeparationResult& r) {
    const double dss2 = r.Dss2.or0(), msd = r.MSD.or0();
    const double tss1 = r.StopTime1.or0(), tss2 = r.StopTime2.or0();
    const double tr = AsItIs(in.Tr);
    zs::AnimationHandOver h;
    zs::HandOverVehicle& rear = h.vehicles[0];
    zs::HandOverVehicle& front = h.vehicles[1];
    for (zs::HandOverVehicle* v : {&rear, &front}) {
        v->motion = zs::PhaseDeceleration;
        v->width = 7;
        v->length = 20;
        v->finalSpeed = 0;
    }
    rear.startDistance = dss2 + msd;
    rear.prt = tr;
    rear.initialSpeed = AsItIs(in.V1);
    rear.factor = Factor(in.F1);
    front.startDistance = dss2;
    front.prt = 0;
    front.initialSpeed = AsItIs(in.V2);
    front.factor = Factor(in.F2);
    h.horizontalOffset = 100;
    // With stops of 1 s each and a reaction time of 1.5 s this gives 2.5 s. A blank reaction time
    // leaves both stopping times at 0, and the blank marker -99.9999 fails the comparison, so the
    // total is 0 and not the marker.
    h.totalTime = tss1 + tr >= tss2 ? tss1 + tr : tss2;
    h.turnAngle1 = 0;
    return zs::AnimationHandOverCase(h);
}

tdmv::TdmFile SeparationTwoUnitFile(const SeparationCase& in, const SeparationResult& r) {
    tdmv::SeparationHandOver h;
    // Index 0 is the front vehicle here, whereas vehicles[0] of the animation is the rear one.
    h.Mu = {Factor(in.F2), Factor(in.F1)};
    h.SpeedInitial = {AsItIs(in.V2), AsItIs(in.V1)};
    h.initialSeparation = r.MSD.or0();
    h.reactionTime = AsItIs(in.Tr);
    // The reaction time is not added to this total; it goes over in its own field.
    h.total = std::max(r.StopTime1.or0(), r.StopTime2.or0());
    return tdmv::SeparationHandOverFile(h);
}

bool HandOverSeparationToAnimation(const SeparationCase& in, const SeparationResult& r) {
    const zs::StrideCase c = SeparationAnimationCase(in, r);
    return Hand(QStringLiteral("ZSTRIDE"), QString::fromLatin1(zs::MinimumSeparationTransferName),
                [&c](CaseWriter& w) { zs::AnimationFile::write(w, c); });
}

bool HandOverSeparationToTwoUnit(const SeparationCase& in, const SeparationResult& r) {
    const tdmv::TdmFile f = SeparationTwoUnitFile(in, r);
    return Hand(QStringLiteral("TDM"), tdmv::SeparationHandOverName(), [&f](CaseWriter& w) { tdmv::WriteTdm(w, f); });
}

}  // namespace molvane::msd
