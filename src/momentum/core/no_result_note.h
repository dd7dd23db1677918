#pragma once
// The reason a momentum window gives when its solve finds no result although every
// typed value has a meaning (a divisor of 0 or an overflow on the way, 1e308 typed):
// said at the input being edited, as the form says it of a result that cannot be.

#include "forms/form.h"

namespace molvane::momentum {

// While an input holds text that is no number the case is not the one typed: that
// input's own reason is the one said.
inline void NoteNoPossibleResult(Form& window) {
    if (window.bindings().holdsTextThatIsNoNumber()) return;
    const int index = window.editLabelIndex();
    if (window.bindings().inputField(index)) window.bindings().noteInput(index, Bindings::NoPossibleResult());
}

}  // namespace molvane::momentum
