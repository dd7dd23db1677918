/*
 * Turns a solved following motion into events for two other windows and hands them over. The
 * public hand-over functions build the events first, then pass a writer for the matching file
 * layout to one shared helper. That helper sends the request, clears the receiver's flag, and then
 * either warns the user or holds the picture refresh. Callers pass the motion of a solved run,
 * because its numbers go out as they stand.
 */
#include "avoidance/following/following_handover.h"

#include "core/case_file.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "core/session_flags.h"

namespace molvane::caf {

namespace {

tdme::EventRecord Event(std::int16_t mode, std::initializer_list<std::optional<double>> inputs) {
    tdme::EventRecord e;
    e.mode = mode;
    size_t i = 0;
    // Inputs are filled by position, so the order of the list gives each value its meaning; a
    // nullopt leaves its place blank.
    for (const std::optional<double>& v : inputs) e.inputs[i++] = v;
    return e;
}

bool Hand(const char* receiverTag, const char* file, bool HandoverFlags::*flag,
          std::function<void(CaseWriter&)> write) {
    HandOverRequest req;
    req.senderTag = QStringLiteral("CAF");
    req.receiverTag = QString::fromLatin1(receiverTag);
    req.transferFileName = QString::fromLatin1(file);
    req.receiverFlag = flag;
    req.writeTransfer = std::move(write);
    const HandOverResult res = HandOver(req);
    // Taken or not, the flag must not outlive this hand-over.
    handoverFlags().*flag = false;
    if (!res.written) {
        if (currentPrompter())
            currentPrompter()->message({programTitle(), res.message, MsgIcon::Warning, MsgButtons::Ok, 0});
        return false;
    }
    sessionFlags().PictureRefreshHold = true;
    return true;
}

}  // namespace

std::vector<tdme::EventRecord> V1Events(const FollowingCase& c, const FollowingMotion& r) {
    std::vector<tdme::EventRecord> events;
    const std::nullopt_t none = std::nullopt;
    if (r.ReactionTime > 0) {
        // The mode carries the direction and the factor goes out as a size: -0.2 becomes mode 2
        // with 0.2, and 0 becomes mode 3.
        const std::int16_t mode = r.V1Accel > 0 ? 1 : r.V1Accel < 0 ? 2 : 3;
        events.push_back(Event(
            mode, {std::abs(r.V1Accel), none, none, 100.0, none, r.ReactionTime, c.speed1.or0(), r.V1BrakeSpeed}));
    }
    // Braking starts at the speed the reaction event ends on, so the two events join.
    events.push_back(
        Event(2, {r.V1MaxDecel, none, none, 100.0, r.V1MaxDecelDistance, none, r.V1BrakeStartSpeed, r.V1FinalSpeed}));
    if (r.SafeDistance > 0)
        events.push_back(Event(3, {none, none, none, 100.0, r.SafeDistance, none, r.V1FinalSpeed, none}));
    return events;
}

tcb::TcbHandOver V2Event(const FollowingCase& c, const FollowingMotion& r) {
    tcb::TcbHandOver h;
    h.factor = r.V2Accel;
    h.distance = r.V2SpeedMatchDistance;
    h.time = r.EventTime;
    h.initialSpeed = c.speed2.or0();
    h.finalSpeed = r.V2FinalSpeed;
    return h;
}

bool HandOverFollowingV1(const FollowingCase& c, const FollowingMotion& r) {
    const std::vector<tdme::EventRecord> events = V1Events(c, r);
    // The writer holds the events by reference, so it has to run before this function returns.
    return Hand("TD3", V1TransferFile, &HandoverFlags::TdcafToTdme,
                [&events](CaseWriter& w) { tdme::MultipleEventsFile::write(w, events); });
}

bool HandOverFollowingV2(const FollowingCase& c, const FollowingMotion& r) {
    const tcb::TcbHandOver h = V2Event(c, r);
    return Hand(tcb::ModuleTag, V2TransferFile, &HandoverFlags::TdcafToTcb,
                [&h](CaseWriter& w) { tcb::WriteTcbHandOver(w, h); });
}

}  // namespace molvane::caf
