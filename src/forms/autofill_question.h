#pragma once
// The question iteration tables ask before they go on with values that differ from
// their AutoFill values.

#include <QtCore/QString>

namespace molvane {

// The question's text; line breaks are CR alone.
QString AutoFillMismatchText();

// Asks through currentPrompter() (title ProgramTitle, information icon, Yes and No with No
// the default) and returns the answer: 6 for Yes, 7 for No (a box closed otherwise).
// Callers go on only when it is 6. Without a prompter the answer is No.
int ConfirmAutoFillMismatch();

}  // namespace molvane
