#pragma once
// Small commands many windows run alike: "Clear" over a run of inputs, and an option
// checked or a choice cleared without its click.

#include "forms/control_array.h"

class QRadioButton;

namespace molvane {

class Form;

// "Clear": every input first..last blank and the edit box empty, then the case solved
// again, so nothing is computed from old values.
void ClearInputs(Form& w, int first, int last);

// An option checked without running its click.
void CheckQuietly(QRadioButton* option);

// No option of `options` checked, as before a first choice, without their clicks: the
// options of a group exclude each other, and while they do the one checked cannot be
// unchecked, so that is lifted for the moment.
void UncheckQuietly(const ControlArray<QRadioButton>& options);

}  // namespace molvane
