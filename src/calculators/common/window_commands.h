#pragma once
// Small commands the calculator windows run alike.

class QRadioButton;

namespace molvane {
class Form;
}

namespace molvane::calc {

// "Clear": every input first..last blank and the edit box empty, then the case solved
// again, so nothing is computed from old values.
void ClearInputs(Form& w, int first, int last);

// An option checked without running its click.
void CheckQuietly(QRadioButton* option);

}  // namespace molvane::calc
