#include "window_keystroke.h"

#include <QtCore/QDeadlineTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <chrono>

#include "core/program_context.h"
#include "core/prompter.h"

namespace molvane::bench {

namespace {

// Every question a benchmark might raise takes its default answer and is counted: a
// keystroke that asks something measures a dialog, not the window.
class CountingPrompter final : public Prompter {
public:
    int message(const MessageRequest& r) override {
        ++asked;
        return r.defaultAnswer ? r.defaultAnswer : answer::Ok;
    }
    std::optional<QString> input(const InputRequest&) override {
        ++asked;
        return std::nullopt;
    }
    int asked = 0;
};

const std::shared_ptr<CountingPrompter>& ThePrompter() {
    static const auto prompter = std::make_shared<CountingPrompter>();
    return prompter;
}

// A key press and release as the keyboard sends them to the focused editor. Qt's key
// code of a printable character is its upper-case code point.
void TypeKey(QWidget* editor, QChar ch) {
    const int qtKey = ch.toUpper().unicode();
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(editor, &press);
    QApplication::sendEvent(editor, &release);
}

int MessagesAsked() { return ThePrompter()->asked; }

// Lets the platform put the window on screen: until then a repaint draws nothing.
bool WaitUntilExposed(QWidget& w) {
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired()) {
        QApplication::processEvents();
        if (w.windowHandle() && w.windowHandle()->isExposed()) return true;
    }
    return false;
}

}  // namespace

void RunKeystroke(benchmark::State& state, const KeystrokeCase& c, Repaint repaint) {
    ctx().prompter = ThePrompter();
    std::unique_ptr<Form> w = c.open();
    for (const auto& [index, text] : c.given) w->enterInput(index, text);
    w->enterInput(c.input, c.startText);
    QLineEdit* editor = w->TextS;
    // A skipped run does not enter the loop below.
    if (!WaitUntilExposed(*w)) state.SkipWithError("the window never came on screen");
    const int askedBefore = MessagesAsked();

    std::vector<double> ms;
    qsizetype next = 0;
    for (auto _ : state) {
        const QChar key = c.keys[next++ % c.keys.size()];
        editor->setSelection(int(editor->text().size()) - 1, 1);
        const QString before = editor->text();
        const auto start = std::chrono::steady_clock::now();
        TypeKey(editor, key);
        if (repaint == Repaint::Yes) w->repaint();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
        if (editor->text() == before) {
            state.SkipWithError("the key did not reach the input's editor");
            break;
        }
    }
    if (MessagesAsked() != askedBefore) state.SkipWithError("a keystroke opened a message box");
    if (!ms.empty()) {
        std::nth_element(ms.begin(), ms.begin() + std::ptrdiff_t(ms.size() / 2), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
    }
}

}  // namespace molvane::bench
