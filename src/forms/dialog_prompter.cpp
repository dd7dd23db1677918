/*
 * Answers the program's requests for a message or a line of text with modal Qt dialogs. A message
 * request is first written into a QMessageBox by ComposeMessageBox, then run, and the button that
 * closed it is translated back into an answer code. Both directions of that translation read one
 * table, so a button and its code cannot drift apart.
 */
#include "forms/dialog_prompter.h"

#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMessageBox>

#include "core/prompter.h"

namespace molvane {

namespace {

struct ButtonMap {
    QMessageBox::StandardButton button;
    int answer;
};

// A button offered by ComposeMessageBox needs an entry here, or pressing it would be reported as
// Cancel.
constexpr ButtonMap kButtons[] = {
    {QMessageBox::Ok, answer::Ok},       {QMessageBox::Cancel, answer::Cancel}, {QMessageBox::Abort, answer::Abort},
    {QMessageBox::Retry, answer::Retry}, {QMessageBox::Ignore, answer::Ignore}, {QMessageBox::Yes, answer::Yes},
    {QMessageBox::No, answer::No},
};

QMessageBox::StandardButton toButton(int a) {
    for (const auto& m : kButtons)
        if (m.answer == a) return m.button;
    // An unknown answer code names no button, so the box gets no default from it.
    return QMessageBox::NoButton;
}

int toAnswer(int button) {
    for (const auto& m : kButtons)
        if (m.button == button) return m.answer;
    // Any result outside the table counts as Cancel, so callers receive only codes listed there.
    return answer::Cancel;
}

// A box always says whose it is: one asked for without a title carries the program's.
QString TitleOf(const QString& title) { return title.trimmed().isEmpty() ? programTitle() : title; }

}  // namespace

void ComposeMessageBox(QMessageBox& box, const MessageRequest& r) {
    box.setWindowTitle(TitleOf(r.title));
    QString text = r.text;
    // The pairs go first: were single carriage returns replaced before them, "a\r\nb" would end up
    // with two line breaks instead of one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Messages are plain text: a text from outside (a web page) never renders as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (r.icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MsgIcon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    QMessageBox::StandardButtons buttons;
    switch (r.buttons) {
        case MsgButtons::Ok:
            buttons = QMessageBox::Ok;
            break;
        case MsgButtons::OkCancel:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MsgButtons::YesNo:
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
        case MsgButtons::YesNoCancel:
            buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            break;
        case MsgButtons::RetryCancel:
            buttons = QMessageBox::Retry | QMessageBox::Cancel;
            break;
    }
    box.setStandardButtons(buttons);
    // This has to follow setStandardButtons(), since the default is looked up among the buttons
    // the box already has. A defaultAnswer of 0 means none was asked for, and Qt then picks the
    // default itself.
    if (r.defaultAnswer) box.setDefaultButton(toButton(r.defaultAnswer));
}

int DialogPrompter::message(const MessageRequest& r) {
    QMessageBox box(parent_);
    ComposeMessageBox(box, r);
    return toAnswer(box.exec());
}

std::optional<QString> DialogPrompter::input(const InputRequest& r) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parent_, TitleOf(r.title), r.prompt, QLineEdit::Normal, r.defaultText, &ok);
    // Cancelling gives no value, whereas OK on an empty field gives an empty string, so callers
    // can tell the two apart.
    if (!ok) return std::nullopt;
    return text;
}

}  // namespace molvane
