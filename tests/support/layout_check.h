#pragma once
// The layout check every window passes: on the screens users really have, a window
// shows all of its captions and values whole, no control lies over another, and
// everything (above all every button) can be seen or scrolled to.
//
// Typical use, once per view of a window:
//
//     OnLayoutScreens([&] {
//         auto w = ...;                 // open the window as the program does
//         ShowInWorkArea(w.get());      // for a window of its own
//         ExpectLayoutFits(w.get(), "inputs");
//         ...switch to the next view...
//         ExpectLayoutFits(w.get(), "tables");
//     });
//
// OnLayoutScreens runs the body once per screen of LayoutScreens(), each in a child
// run of the same test executable whose offscreen platform has that screen, so the
// scaling is the platform's own and not a simulation.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace molvane::test {

struct LayoutScreen {
    QString name;       // as offences name it
    int width, height;  // in device pixels
    double scale;       // device pixels per logical pixel
};

// A common laptop (1366x768 at 100%), a common desktop screen (1920x1080 at 100%) and
// a high-density screen at 200% (2560x1600, 1280x800 logical).
const std::vector<LayoutScreen>& LayoutScreens();

// The screen of this run, or nullptr outside OnLayoutScreens.
const LayoutScreen* CurrentLayoutScreen();

// Runs `body` on every layout screen (see above). Every failure of a child run fails
// the calling test with the child's messages.
void OnLayoutScreens(const std::function<void()>& body);

// The work area windows may use: the primary screen's available geometry, in
// logical pixels.
QRect WorkArea();

// Shows a window of its own as a window manager places it: its preferred size, held
// to the work area (a window cannot be made smaller than its minimum size), at the
// work area's top-left corner; then lets its layouts settle.
void ShowInWorkArea(QWidget* window);

// Lets pending layout requests run, and a window's growing to its contents after them
// (layouts settle without running timers).
void SettleLayouts();

// Every offence of the window that holds `widget`, one readable line each:
// - a visible label, button caption, frame title or read-only value box narrower
//   (word-wrapped labels: lower) than its text in its own font (a label that ends a
//   long text in an ellipsis, property "elidesText", only lower);
// - two visible sibling controls lying over each other (the inline edit box may lie
//   over a value label);
// - an input (a value label named "Label<n>") taller or lower than its one line of
//   text;
// - a control partly or wholly outside what its window can show or scroll to, and a
//   button that therefore cannot be reached;
// - a window larger than the work area;
// - the edit box on show over no input, a focus frame around no control on show, a
//   line shorter than a line of text (a stray dash);
// - a command button out of view behind a scroll bar while the window has room to
//   grow and show it (a sub-window up to its document area, a window of its own up to
//   the work area);
// - a page's scroll bar on show while the window could grow enough to do without it;
// - an empty band taller than EmptyBandLines lines of text above a control or frame:
//   between a window's (or frame's) top and the first thing in it, or between a
//   frame and the lowest thing above it that shares some of its width (or the top,
//   where nothing does). A hidden
//   control that keeps its room counts as on show when it is a row of inputs a mode
//   does without (no taller than two lines), as blank when taller (a picture that
//   shows on request).
// Only what is on show counts; the check changes nothing.
QStringList LayoutOffences(const QWidget* widget, const QRect& workArea);

// The bands at the foot of a frame of `window` that the room a hidden control keeps
// there leaves blank while it is hidden (a number pad's room under a panel's commands),
// taller than EmptyBandLines lines of text, one readable line each ("empty band").
// Not part of LayoutOffences: the walks do not ask it of every window yet.
QStringList KeptRoomBands(const QWidget* window);

// Rows of hidden controls that keep their room (as LayoutOffences counts them, each a
// row on show), one above the other with nothing on show across them, taller than
// EmptyBandLines lines in all: the room of a table's rows that its case does without,
// one line each ("an empty band ... of hidden rows that keep their room ..."). A
// window whose table grows and shrinks with its case asks it in its own tests.
QStringList KeptRowBands(const QWidget* widget);

// The tallest empty band allowed, in lines of text of the frame's font.
inline constexpr int EmptyBandLines = 3;

// The kind of an offence, as a known-faults table names it: "edit box over no input",
// "stray focus frame", "stray line", "command out of view", "needless scroll bar",
// "empty band", "text cut", "overlap", "input height", "unreachable", "cut off",
// "beyond the work area", "no room", "input moved" (MovedInputs), "opening size"
// (OpeningSizeOffences), "moved by a reason" (MovedControls with the message line's
// reason as the cause), "grown by a reason", "reason cut" (a message line that shows
// only part of a reason), "flowed page too wide" (the layout walk's check of a page of
// flowed columns) (else "other").
QString OffenceKind(const QString& offence);

// Fails the running test with one line per offence, each prefixed with the view and
// the screen. True when there was none.
bool ExpectLayoutFits(const QWidget* widget, const QString& view);

// A window of a document area opens at the size its contents need (its size hint), up
// to the room the area gives it, and not larger by more than a line: one line for each
// way it falls short or goes beyond, none for a window of its own or a maximised one.
QStringList OpeningSizeOffences(const QWidget* window);
bool ExpectOpensAtContentSize(const QWidget* window, const QString& view);

// Where each input of the window (a value label named "Label<n>") on show lies, in
// global coordinates, by name.
std::map<QString, QRect> InputPlaces(const QWidget* window);
// Every input on show both times whose place or size changed, one line each.
QStringList MovedInputs(const std::map<QString, QRect>& before, const std::map<QString, QRect>& after);

// Where each control of the window on show lies (the inputs, captions, buttons, panels
// and the message line), on the page it is laid out on, so scrolling moves nothing.
struct ControlPlace {
    QString name;  // as offences name it
    QRect place;
};
std::map<const QWidget*, ControlPlace> ControlPlaces(const QWidget* window);
// Every control on show both times whose place or size changed, one line each, saying
// what changed between the two: "... moved from 10,20 100x16 to 10,34 100x16 <why>".
QStringList MovedControls(const std::map<const QWidget*, ControlPlace>& before,
                          const std::map<const QWidget*, ControlPlace>& after, const QString& why);

// True when the widget is on show and every pixel of it can be seen or scrolled to
// inside its window, and the window lies within the work area.
bool IsReachable(const QWidget* widget);

}  // namespace molvane::test
