/*
 * Converts the case of a crossing run into the cases two other windows accept and sends each
 * through one shared helper. Each hand-over first builds its receiver's case, then gives Hand a
 * callback that writes it; Hand fills in the request and tells the user when the file was not
 * written.
 */
#include "avoidance/crossing/crossing_handover.h"

#include "animation/stride/stride_file.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/prompter.h"

namespace molvane::caa {

namespace {

bool Hand(const char* receiverTag, const QString& file, std::function<void(CaseWriter&)> write) {
    HandOverRequest req;
    req.senderTag = QStringLiteral("CAA");
    req.receiverTag = QString::fromLatin1(receiverTag);
    req.transferFileName = file;
    req.writeTransfer = std::move(write);
    const HandOverResult res = HandOver(req);
    if (!res.written) {
        // Without a prompter the failure shows only in the return value.
        if (currentPrompter())
            currentPrompter()->message({programTitle(), res.message, MsgIcon::Warning, MsgButtons::Ok, 0});
        return false;
    }
    return true;
}

// The two-unit window lists its motion options as acceleration, deceleration,
// constant velocity and codes them in that order.
std::int16_t TwoUnitMotion(std::int16_t m) {
    // Mapped by name because the two windows number their motions differently. A code outside the
    // three, which a case file can hold, goes over as no motion.
    switch (m) {
        case MotionDeceleration:
            return tdmv::MotionDeceleration;
        case MotionAcceleration:
            return tdmv::MotionAcceleration;
        case MotionConstantVelocity:
            return tdmv::MotionConstant;
        default:
            return tdmv::MotionNone;
    }
}

}  // namespace

zs::StrideCase CrossingAnimationCase(const CrossingCase& c, double RunTime) {
    zs::AnimationHandOver h;
    for (int v = 1; v <= UnitCount; ++v) {
        const CrossingUnit& u = c.unit[std::size_t(v - 1)];
        zs::HandOverVehicle& out = h.vehicles[std::size_t(v - 1)];
        // The animation codes the motion as this window does.
        out.motion = u.UnitMotion;
        out.startDistance = u.DistanceToOrigin;
        out.speed = u.FinalSpeed;
        out.width = u.UnitWidth;
        out.length = u.UnitLength;
        out.prt = u.ReactionTime;
        out.initialSpeed = u.InitialSpeed;
        out.finalSpeed = u.FinalSpeed;
        out.factor = u.DragFactor;
    }
    h.vehicles[0].storedAngle = 0;
    // An intercept angle of 90 is stored as 270. The result is not reduced to one turn: 0 gives
    // 360 and -15 gives 375.
    h.vehicles[1].storedAngle = 360 - c.InterceptAngle;
    h.horizontalOffset = 50;
    h.totalTime = RunTime;
    h.turnAngle1 = c.InterceptAngle;
    return zs::AnimationHandOverCase(h);
}

tdmv::CrossingHandOver CrossingTwoUnitCase(const CrossingCase& c, double RunTime) {
    // Only motion, factor, the two speeds and the run's time are filled in here; distances, sizes
    // and reaction times do not go over.
    tdmv::CrossingHandOver h;
    for (std::size_t i = 0; i < UnitCount; ++i) {
        const CrossingUnit& u = c.unit[i];
        h.UnitMotion[i] = TwoUnitMotion(u.UnitMotion);
        h.Mu[i] = u.DragFactor;
        h.SpeedInitial[i] = u.InitialSpeed;
        h.SpeedFinal[i] = u.FinalSpeed;
    }
    // Unit 1 engaged at point 3, unit 2 keeps its own.
    h.engagementPoint = {3, 0};
    h.total = RunTime;
    return h;
}

bool HandOverToStride(const CrossingCase& c, double RunTime) {
    const zs::StrideCase z = CrossingAnimationCase(c, RunTime);
    // The callback refers to the local case, so it must not be kept for use after this function
    // returns.
    return Hand(StrideTag, QString::fromLatin1(zs::CrossingPathTransferName),
                [&z](CaseWriter& w) { zs::AnimationFile::write(w, z); });
}

bool HandOverToTwoUnit(const CrossingCase& c, double RunTime) {
    const tdmv::TdmFile f = tdmv::CrossingHandOverFile(CrossingTwoUnitCase(c, RunTime));
    return Hand(TwoUnitTag, tdmv::CrossingHandOverName(), [&f](CaseWriter& w) { tdmv::WriteTdm(w, f); });
}

}  // namespace molvane::caa
