#pragma once
// The inline value editor: one edit box per window (TextS) laid exactly over the
// value label being edited.

#include <vector>

#include "forms/twips.h"

class QLineEdit;
class QString;
class QWidget;

namespace molvane {

class ValueLabel;

// Where the edit box goes over a label: 30 twips in from the label's top left corner
// (label position + frame position + the extra offsets of an inner frame), 65 twips
// smaller than the label. Both offsets are consumed: they come back as 0, so the
// next placement of a label outside an inner frame is not shifted.
TwipRect InlineEditorRect(const TwipRect& label, int frameTop, int frameLeft, int& offsetTop, int& offsetLeft);

// The input that Enter/Down (step +1) or Up (step -1) moves to from `current` within
// `group` (the inputs on show, in walking order), wrapping around at either end. An
// input outside the group moves to the group's first (Down) or last (Up) input;
// -1 when the group is empty.
int NextInputIndex(const std::vector<int>& group, int current, int step);

// Places `textS` over `label`: text and tip from the label (which runs the box's
// change handler when the text differs), geometry by InlineEditorRect, in front of
// every other control, all text selected and focused. The label's position is taken
// through every frame that holds it, so the frames' offsets are already part of it.
// A label that shows a `hint` (no value: "See ToolTip" in an empty input) gives the
// box an empty text with the hint as its placeholder. Returns false, changing
// nothing, when there is no label or no edit box.
bool ShowInlineEditor(QLineEdit* textS, ValueLabel* label, bool hint = false);

// Lays `textS` over `label` as ShowInlineEditor does, changing nothing else (the edit
// box follows its input when a resize or a layout moves the input). A box that would
// be too narrow for the text it holds (or, empty, its placeholder), which fills its
// label (the box has a frame and margins of its own), reaches on to the right as far as
// the text needs where the label itself shows it whole: a caption is never cut, and
// no input's size changes for it. A longer text (a value label asks no room for what
// the user typed) scrolls inside the box, which stays within the label.
void PlaceInlineEditor(QLineEdit* textS, const QWidget* label);

// The width `box` needs to show `text` whole with the text selected: the text, the
// cursor after it, the box's frame and its text margins.
int EditBoxWidthShowing(const QLineEdit& box, const QString& text);

// Makes the control visible, selects all its text, brings it to the front and gives
// it the focus; each step that cannot be done is skipped.
void SelectAllAndFocus(QLineEdit* control);

}  // namespace molvane
