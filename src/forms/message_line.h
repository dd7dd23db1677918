#pragma once
// The message line: the label on a window that says why nothing is shown. Whatever it
// says, it keeps the room it has: its height (one line of text, or the lines the
// window kept for it) and the width its layout gives it, so a reason that comes, goes
// or grows never moves a control or grows the window. A reason too long for that room
// ends in an ellipsis, and its hint shows it whole.

#include <QtCore/QString>

class QLabel;

namespace molvane {

// Makes `line` a message line. Its room is the height it keeps now (its minimum height,
// at least one line of its font), as many lines as fit in it; a line that wraps its
// text wraps within those lines. Its width is what its layout gives it: the text never
// asks for more. Call it once the line stands where it shows; the room follows a change
// of font.
void KeepMessageLineRoom(QLabel* line);

// Whether `line` is a message line (KeepMessageLineRoom).
bool IsMessageLine(const QLabel* line);

// The text the message line shows in the room it has now: its text, or where that does
// not fit, as much of it as fits, ending in an ellipsis. Its lines are joined by "\n".
QString ShownMessageText(const QLabel* line);

// What the message line's hint shows now: its whole text where the line had to cut it,
// else the hint the window gave the line (empty: none).
QString MessageLineHint(const QLabel* line);

}  // namespace molvane
