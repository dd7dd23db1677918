#pragma once
// Fitting a large window onto small screens: its contents on a page that scrolls, and
// the window held to the document area it lives in, so what does not fit is reached
// through the window's scroll bars instead of lying beyond the area's edge or being
// squeezed below the size its captions need; and its inputs held in place while what
// is around them changes.

#include <QtCore/QEvent>
#include <functional>
#include <vector>

class QLabel;
class QLayout;
class QScrollArea;
class QWidget;

namespace molvane {

// Puts `page` (holding the window's whole layout) into a frameless scroll area that
// fills `window` and returns the area. The page grows with the window and never
// shrinks below what its layout needs: below that the area scrolls. The area asks for
// the page's whole size, so the window's own size hint is its contents' size.
QScrollArea* PutPageInScrollArea(QWidget* window, QWidget* page);
// A scroll area, child of `parent`, that asks for all of its page (word-wrapped text
// at the height its width gives): a window laid out around it opens at the size its
// contents need and scrolls only where it is lower than that.
QScrollArea* NewPageScrollArea(QWidget* parent);
// A scroll area, child of `parent`, that asks for all of its content as the page's does,
// within a window: where the window has the room the content shows whole, without a
// scroll bar. It never resizes the window.
QScrollArea* NewContentScrollArea(QWidget* parent);

// A page laid out in columns keeps every column's panels at the top at their own
// height and every column at its own width: results, tables and graphs that make one
// column taller, wider or narrower never spread another column's panels apart or move
// them sideways. The room the columns do not need is left empty, below and to the
// right, unless something on show (a picture) wants it. A column (or the row of
// columns) that already has a stretch or spacer is left as it is.
void KeepColumnsInPlace(QWidget* page);

// Inputs keep their place and size: each is one line tall however tall its row is (a
// button or an option beside it), so the edit box laid over it covers it exactly; and
// an input the window hides keeps its room, with the rest of its row (caption, unit, a
// pick-up beside it), so when a mode or an option does without some inputs the inputs
// on show never move under the user's pointer.
void KeepInputsInPlace(const std::vector<QLabel*>& inputs);

// The layout below `l` that holds `w` as an item of its own, with the item's index;
// null when none does.
QLayout* LayoutHolding(QLayout* l, const QWidget* w, int& index);

// The property a window has (true) while its page grows it to what its contents need
// (results, a table or a panel appearing): its resize is none of the user's then. The
// property is cleared when the growth has ended; a window that grew lays itself out
// for its new size then (Form::layOutForSize).
extern const char* const GrowingToContents;
// Runs `resize` (a resize of `window` or of its frame that is none of the user's) with
// GrowingToContents set on `window`, and clears it after; with no window, runs it alone.
void ResizeToContents(QWidget* window, const std::function<void()>& resize);

// The event a window whose page scrolls gets once what changed on its page is laid
// out and the window has grown to show it as far as its room lets it (or needed no
// growth): what waits for the page as it stands now (the column flow) acts then.
extern const QEvent::Type PageSettled;

// When `window` is the widget of a sub-window of a document area: grows the
// sub-window to the size its contents ask for (ToContents: sizes it to them, smaller
// too: a window whose load hid what it was first sized for), shrinks it to the area's
// size where it is larger and moves it back inside the area. A maximised or minimised
// sub-window and anything else are left as they are.
enum class FitWay { Grow, ToContents };
void FitIntoDocumentArea(QWidget* window, FitWay way = FitWay::Grow);

}  // namespace molvane
