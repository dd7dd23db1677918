#pragma once
// Small commands many windows run alike: "Clear" over a run of inputs, and an option
// checked without its click.

class QRadioButton;

namespace molvane {

class Form;

// "Clear": every input first..last blank and the edit box empty, then the case solved
// again, so nothing is computed from old values.
void ClearInputs(Form& w, int first, int last);

// An option checked without running its click.
void CheckQuietly(QRadioButton* option);

}  // namespace molvane
