#include "window_keystroke.h"

#include <QtCore/QDeadlineTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/program_context.h"
#include "core/prompter.h"
#include "forms/value_label.h"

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

// Lays out and paints at once what the keystroke changed, as the screen's next frame
// would: the pending layout requests (a changed text may resize its label; each pass
// may post one for the level above), then the widgets' pending update requests, each
// painting only its changed region.
void PaintWhatChanged() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The keys that turn the text's last character to a neighbouring digit and back.
QString TurnOverKeys(const QString& text) {
    const QChar last = text.isEmpty() ? QChar() : text.back();
    if (!last.isDigit()) return QStringLiteral("21");
    const int d = last.digitValue();
    return QString::number(d == 9 ? 8 : d + 1) + last;
}

}  // namespace

namespace {

// Counts the paint events widgets receive while it listens: a keystroke measured
// without a repaint must leave its painting to the next frame, as a user's keystroke
// does (a handler that paints at once costs every keystroke its frame twice).
class PaintCounter final : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool listening = false;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (listening && event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

}  // namespace

int FirstShownInput(Form& w) {
    for (int i : w.Label.indices()) {
        const ValueLabel* input = w.Label(i);
        if (input && input->isVisibleTo(&w) && input->isEnabled()) return i;
    }
    return NoShownInput;
}

void RunKeystroke(benchmark::State& state, const KeystrokeCase& c, Repaint repaint) {
    ctx().prompter = ThePrompter();
    std::unique_ptr<Form> w = c.open();
    if (!w) {
        state.SkipWithError("the window did not open");
        return;
    }
    if (c.prepare) c.prepare(*w);
    // Entered as the user enters them, so windows that keep typed values in their
    // case store them (text set by code into the edit box is never stored).
    for (const auto& [index, text] : c.given) w->enterInput(index, text);
    int input = c.input;
    QString startText = c.startText, keys = c.keys;
    if (c.firstShownInput) {
        input = FirstShownInput(*w);
        if (input == NoShownInput) {
            state.SkipWithError("the window shows no input");
            return;
        }
        startText = w->Label(input)->caption();
        if (startText.isEmpty() || !startText.back().isDigit()) startText += QLatin1Char('1');
        keys = TurnOverKeys(startText);
    }
    // Clicked first, as the user opens it, so that an editor that never opens and one
    // that the entered value closes fail apart.
    if (ValueLabel* label = w->Label(input)) emit label->clicked();
    QLineEdit* editor = w->TextS;
    if (!editor || !editor->isVisible()) {
        state.SkipWithError("the input's editor did not open");
        return;
    }
    w->enterInput(input, startText);
    if (!editor->isVisible()) {
        state.SkipWithError("entering a value closed the input's editor");
        return;
    }
    // A skipped run does not enter the loop below.
    if (!WaitUntilExposed(*w)) state.SkipWithError("the window never came on screen");
    PaintWhatChanged();  // what setting the case up left is not the keystroke's
    const int askedBefore = MessagesAsked();

    PaintCounter painted;
    std::vector<double> ms, cpuMs;
    qsizetype next = 0;
    for (auto _ : state) {
        const QChar key = keys[next++ % keys.size()];
        editor->setSelection(int(editor->text().size()) - 1, 1);
        const QString before = editor->text();
        const double cpuStart = ThreadCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        painted.listening = repaint == Repaint::No;
        TypeKey(editor, key);
        painted.listening = false;
        if (repaint == Repaint::Yes) PaintWhatChanged();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        cpuMs.push_back((ThreadCpuSeconds() - cpuStart) * 1000);
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000);
        if (editor->text() == before) {
            state.SkipWithError("the key did not reach the input's editor");
            break;
        }
    }
    if (painted.paints > 0) state.SkipWithError("a keystroke without a repaint painted");
    if (MessagesAsked() != askedBefore) state.SkipWithError("a keystroke opened a message box");
    if (c.reachesSolve && !c.reachesSolve(*w)) state.SkipWithError("the keystroke did not reach the solve");
    if (!ms.empty()) {
        state.counters["median_ms"] = Median(ms);
        state.counters["median_cpu_ms"] = Median(cpuMs);
    }
}

}  // namespace molvane::bench
