#pragma once
// The following window's hand-overs: V1's motion to the multiple-events window
// ("CAFMV1Transfer.csv" in the ".td3" layout, flag TdcafToTdme) and V2's to the omni
// window ("CAFMV2Transfer.csv" in the ".tcb" layout, flag TdcafToTcb). Both files
// hold internal units (ft, ft/s, s, factors of g) with every digit, which is what both
// receivers read.
// The receiver's flag is cleared once the hand-over is done, whether the receiver
// took the file or not, so it never makes a later, unrelated window read the file.

#include <vector>

#include "avoidance/following/following_model.h"
#include "timedistance/multi_events/multi_events_file.h"
#include "timedistance/omni/omni_file.h"

namespace molvane::caf {

inline constexpr const char* V1TransferFile = "CAFMV1Transfer.csv";
inline constexpr const char* V2TransferFile = "CAFMV2Transfer.csv";

// V1's events: the reaction (when there is a reaction time), the braking, and the
// run at the safe distance (when there is one).
std::vector<tdme::EventRecord> V1Events(const FollowingCase& c, const FollowingMotion& r);
// V2's event: its acceleration over the whole event.
tcb::TcbHandOver V2Event(const FollowingCase& c, const FollowingMotion& r);

// Write the file and open (or reach) the receiver's default window; false when the
// file could not be written (the user is told).
bool HandOverFollowingV1(const FollowingCase& c, const FollowingMotion& r);
bool HandOverFollowingV2(const FollowingCase& c, const FollowingMotion& r);

}  // namespace molvane::caf
