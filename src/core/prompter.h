#pragma once
// Every modal question of the program goes through a Prompter, so tests can answer
// them from a script and never block on a dialog.

#include <QtCore/QString>
#include <memory>
#include <optional>

namespace molvane {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };

// Answers as the classic message box gave them.
namespace answer {
inline constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}

struct MessageRequest {
    QString title;  // usually ProgramTitle
    QString text;   // line breaks as the caller wrote them (CR or LF)
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int defaultAnswer = 0;  // 0: the first button
};

struct InputRequest {
    QString title;
    QString prompt;
    QString defaultText;
};

// The answer of the request's default button: its own default, else its first button.
inline int DefaultAnswerOf(const MessageRequest& r) {
    if (r.defaultAnswer != 0) return r.defaultAnswer;
    switch (r.buttons) {
        case MsgButtons::Ok:
        case MsgButtons::OkCancel:
            return answer::Ok;
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return answer::Yes;
        case MsgButtons::RetryCancel:
            return answer::Retry;
    }
    return answer::Ok;
}

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a message box and returns the answer (answer::Ok, answer::Yes, ...).
    virtual int message(const MessageRequest& request) = 0;
    // Asks for a line of text; nullopt when the user cancels.
    virtual std::optional<QString> input(const InputRequest& request) = 0;
};

// The program's title, which its questions carry (the context's ProgramTitle, see
// core/run_constants.h), for a file that asks without reading the other constants.
const QString& programTitle();

// The prompter in force: that of the program context installed now (a test's own while its
// ScopedProgramContext lives). A file that uses only this service of the context
// includes this header, not the whole context.
std::shared_ptr<Prompter>& currentPrompter();

}  // namespace molvane
