#pragma once
// The message line: the label on a window that says why nothing is shown, made one by
// KeepMessageLineRoom. The line that names the inputs holds a long
// reason whole at the width its layout gives it: it takes as many lines of text as such
// a reason needs at the width it is first shown at (at least the lines the window kept
// for it), so its height follows its window's width for it and never its text.
// Whatever a message line says, a reason that comes, goes or grows never moves a
// control or grows the window. Reasons more than the room holds show whole as far as
// they fit (the reason of the input typed into last first), followed by how many more
// there are ("; and 3 more reasons") where that fits too; the hint shows them all. Only
// a single reason longer than the whole room ends in an ellipsis.

#include <QtCore/QString>

class QLabel;

namespace molvane {

// What the room of a message line is made to hold.
enum class MessageRoom {
    // The lines of text the window kept for it (its minimum height, at least one line of
    // its font): a label of the window's own whose sayings the window knows.
    Kept,
    // Those and, where it wraps its text (its word wrap on), as many more as a long
    // reason (an input's caption and the longest reason an input is given) takes at its
    // width, up to MessageLineMostLines: the line that says why inputs give no result.
    LongReason,
};

// Makes `line` a message line with the room `room`. Its width is what its layout gives
// it, at least a few words' worth: the text never asks for more. Call it once the line
// stands where it shows; the room is taken when it is first shown and again when its
// font changes.
void KeepMessageLineRoom(QLabel* line, MessageRoom room = MessageRoom::Kept);

// The most lines of text a message line takes for its room of its own accord.
inline constexpr int MessageLineMostLines = 6;

// Whether `line` is a message line (KeepMessageLineRoom).
bool IsMessageLine(const QLabel* line);

// The text the message line shows in the room it has now: its text, or where that does
// not fit, the reasons that fit whole and how many more there are (the first reason
// alone where the count does not fit with it), or (a first reason too long for the
// room) as much of it as fits, ending in an ellipsis. Its lines are
// joined by "\n".
QString ShownMessageText(const QLabel* line);

// Whether the message line shows its whole text: every word of it, none left out or
// cut (the lines it wraps into apart).
bool ShowsWholeMessage(const QLabel* line);

// Which reasons the message line shows first where it has no room for all: those of
// the input named `name` (each part of its text that begins with "name:"), the one the
// user typed into last; the rest follow in their order.
void PreferReasonOf(QLabel* line, const QString& name);

// What the message line's hint shows now: its whole text where the line had to leave
// part of it out, else the hint the window gave the line (empty: none).
QString MessageLineHint(const QLabel* line);

}  // namespace molvane
