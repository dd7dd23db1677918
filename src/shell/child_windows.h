#pragma once
// The window operations that act on every window of the program except the main
// window: normal, minimised or closed all at once, and the arrangements of the
// main window's multiple-document area. The module opening minimises through
// SetChildWindowState before each new window; the toolbar and the exit use it too.
//
// "Every window" is every sub-window of the main window's document area (hidden ones
// included, such as a Configuration window after a silent save) in the order they
// were created, followed by the top-level windows that carry the property
// ChildWindowProperty (windows shown outside the document area).

#include <QtCore/QRect>
#include <QtCore/QString>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace molvane {

// Window states of SetChildWindowState.
namespace child_state {
inline constexpr int Normal = 0, Minimized = 1, Close = -1;
}

// Property a top-level window sets (to true) to be treated as one of the program's
// child windows although it lives outside the document area.
inline constexpr auto ChildWindowProperty = "molvaneChildWindow";

// The document area the operations act on (the main window registers its own).
void SetChildWindowArea(QMdiArea* area);
QMdiArea* ChildWindowArea();

// The windows concerned, in order (the main window is never among them).
std::vector<QWidget*> ChildWindows();

// The sub-windows of `area` the user can see or bring back from the list of open
// windows: every one that is not hidden (a Configuration window after Accept is), in
// the area's creation order.
std::vector<QMdiSubWindow*> VisibleSubWindows(const QMdiArea* area);

// 0: normal, 1: minimised (a hidden window stays as it is, hidden), -1: closed,
// so a module window's own unload runs and saves its last case when AutoSaveOn is set.
// SuppressEvents is raised meanwhile; waiting events run after each window. A close
// asks every module window's question first (Form::readyToClose): when the user goes
// back to an input at one, no window closes and the result is false; false too when a
// window's own unload refused (the windows after it stay open).
bool SetChildWindowState(int state);

void RestoreAllWindows();
void MinimizeAllWindows();
bool CloseAllWindows();

// Arrangements of the visible, non-minimised sub-windows (icons: the minimised ones),
// each with SuppressEvents raised around it.
void CascadeWindows();
void TileWindowsHorizontal();  // one above the other, each the full width
void TileWindowsVertical();    // side by side, each the full height
void ArrangeWindowIcons();     // minimised windows in a row along the bottom edge

// The rectangles of the two tilings for n windows in area: horizontal stacks the
// windows from top to bottom, vertical puts them side by side. The last one takes the
// remainder so the whole area is covered.
std::vector<QRect> TileRects(const QRect& area, int n, bool horizontal);

}  // namespace molvane
