#pragma once
// Fitting a large window onto small screens: its contents on a page that scrolls, and
// the window held to the document area it lives in, so what does not fit is reached
// through the window's scroll bars instead of lying beyond the area's edge or being
// squeezed below the size its captions need.

class QScrollArea;
class QWidget;

namespace molvane {

// Puts `page` (holding the window's whole layout) into a frameless scroll area that
// fills `window` and returns the area. The page grows with the window and never
// shrinks below what its layout needs: below that the area scrolls. The area asks for
// the page's whole size, so the window's own size hint is its contents' size.
QScrollArea* PutPageInScrollArea(QWidget* window, QWidget* page);

// A page laid out in columns keeps its first (the inputs') column at the top at its
// own height: results, tables and graphs that make another column taller never spread
// its panels apart. A column that already has a stretch or spacer is left as it is.
void KeepInputColumnAtTop(QWidget* page);

// When `window` is the widget of a sub-window of a document area: grows the
// sub-window to the size its contents ask for, shrinks it to the area's size where it
// is larger and moves it back inside the area. A maximised or minimised sub-window and
// anything else are left as they are.
void FitIntoDocumentArea(QWidget* window);

}  // namespace molvane
