#pragma once
// Room given back: a panel a command or a switch shows (the number pad, a panel of an
// analysis of its own) grows its window where the window has no room to spare, as
// anything that appears on its page does; hidden again, the window takes back the size
// it had (or what appeared meanwhile needs), so no blank band or empty strip stays
// where the panel stood. A window the user resized while the panel showed keeps the
// size the user gave it; one that keeps the panel's room while it is hidden never grew
// for it.

class QWidget;

namespace molvane {

// `panel` gives back, each time it is hidden, the room its showing took.
void GiveRoomBackWhenHidden(QWidget* panel);

}  // namespace molvane
