#pragma once
// Codes of the main window's command mailbox (posted through the program context's
// postMainCommand, served by the main window's timer).

namespace molvane::mailbox {

inline constexpr double None = 0;
inline constexpr double ApplySettings = -57;       // re-apply settings, graphics caption
inline constexpr double SizeMainWindow = -111111;  // resize the main window
inline constexpr double ShowConfiguration = -99999.9;
// The same code by what its tick does: show the tools of the outside programs present.
inline constexpr double SetupOutsidePrograms = ShowConfiguration;

}  // namespace molvane::mailbox
