/*
 * Asks whether to go on despite a mismatch, reducing what the prompter returns to Yes or No.
 */
#include "forms/autofill_question.h"

#include "core/prompter.h"

namespace molvane {

QString AutoFillMismatchText() {
    const QChar cr(u'\r');
    // One cr ends a line, two leave a blank line between paragraphs.
    return QStringLiteral("Menu Table Values Do Not Match AutoFill Values.") + cr + cr +
           QStringLiteral("This message will not appear if Range (or Interval) is set to Zero (0) or left Blank.") +
           cr +
           QStringLiteral("A Zero (0) will load when a file is opened, while a Blank uses the \"Default\" values.") +
           cr + cr + QStringLiteral("Do you wish to Continue?");
}

int ConfirmAutoFillMismatch() {
    int a = answer::No;
    if (currentPrompter()) {
        MessageRequest r;
        r.title = programTitle();
        r.text = AutoFillMismatchText();
        r.icon = MsgIcon::Information;
        r.buttons = MsgButtons::YesNo;
        r.defaultAnswer = answer::No;
        // Only an exact Yes passes; any other value becomes No, so callers need no third case.
        a = currentPrompter()->message(r) == answer::Yes ? answer::Yes : answer::No;
    }
    return a;
}

}  // namespace molvane
