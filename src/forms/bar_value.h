#pragma once
// A progress bar used as a gauge of a result. QProgressBar paints itself at once when
// its value changes; a window that sets its bars on every keystroke would paint each of
// them there and then, before the frame that shows the keystroke. SetBarValue sets
// the value with the bar's painting held off and leaves it to that frame.

class QProgressBar;

namespace molvane {

void SetBarValue(QProgressBar& bar, int value);

}  // namespace molvane
