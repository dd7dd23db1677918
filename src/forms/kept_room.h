#pragma once
// Room kept for what comes and goes, so nothing beside or below it moves: a control
// hidden for a while, a result not yet formed, a value the window puts in later. (A
// message line's room, for the reasons it has yet to say, is message_line.h's.)

#include <QtCore/QString>

class QGroupBox;
class QLabel;
class QWidget;

namespace molvane {

class ValueLabel;

// `w` keeps its room in its layout while it is hidden: a picture that shows on request
// above or beside the inputs then moves none of them, and the window opens at the size
// it needs with the picture on show. With `keep` false, it gives its room back when
// hidden (a row that stands last, below which nothing moves).
void KeepRoomWhenHidden(QWidget* w, bool keep = true);

// The grid column `l` stands in (in its parent's layout, or a grid within it) keeps the
// room `widest` takes in the label's font, so a result that comes and goes (a speed
// shown, then emptied) moves nothing beside or below it. The column holds the room,
// not the label: a longer text still asks for all it needs. Call it once the label is
// in its grid; a label in no grid is left as it is. (The binding table keeps a typical
// result's room for every output it binds.)
void KeepColumnRoomFor(QLabel* l, const QString& widest);

// `input` is as wide from the start as the widest text the window may put there (a
// value it carries in, a type it chooses), so nothing beside it moves when that text
// comes.
void KeepRoomFor(ValueLabel* input, const QString& widest);

// `l` keeps the height of `lines` lines of its font: a message line that fills and
// empties moves nothing below it.
void KeepRoomForLines(QLabel* l, int lines);

// Shows `title` on `panel`, whose width it never grows once the panel is on show: a
// title a value makes longer than the panel (a factor of many digits in it) ends in an
// ellipsis, and the panel's hint gives it whole, so a long value widens no panel and
// moves nothing beside it. Before the panel shows, the title asks for its room.
void ShowTitleInRoom(QGroupBox* panel, const QString& title);

}  // namespace molvane
