// Every key lands where the user looks: in every registered window and each of its
// views, Tab, Enter and Down move the edit box from each input on show to the next in
// reading order (down a column, then the next column, as the inputs lie on the
// screen), or in the order the window declares for its walk (which may leave an input
// to a click alone, or send the step back from its first input elsewhere than to its
// last); Shift+Tab and Up go back. The walk reaches every input on show once before it comes round, never a
// hidden one, and never gets stuck.
//
// The same walk runs twice: once with editing started from code and each key sent to
// the control that has the focus, and once as a user does it, through the platform:
// editing started by a click of the mouse on the input and the keys delivered as a
// keyboard's are, so what lies under the pointer takes the click, the program's own
// focus (and on a real display the window manager's) decides where each key goes, the
// shortcuts see it first and the event loop runs between keys. On a real X display
// under a window manager (QT_QPA_PLATFORM=xcb with DISPLAY set, xdotool installed;
// scripts/setup --display) clicks and keys go through the X server; elsewhere
// (offscreen, as in CI) through Qt's window-system interface to the program's window.
//
// Windows that go wrong today are listed in key_walk_known_faults.h; the test fails
// on a fault not listed there and on a listed window that now walks right. Run with
// MOLVANE_KEY_WALK_REPORT=1 to print each fault as a line of that table, and each
// declared walk that differs from the screen's reading order.

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/module_registry.h"
#include "core/prompter.h"
#include "edit_box_landing.h"
#include "forms/form.h"
#include "forms/reading_order.h"
#include "intended_behaviour.h"
#include "key_walk_known_faults.h"
#include "registered_windows.h"
#include "shell/program_wiring.h"
#include "shipped_data.h"
#include "started_program.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::Landing;
using test::Named;
using test::Shown;

// The walk a window declares and whether its keys walk now. Both are the window's
// own business (protected); a member pointer named through a class derived from Form
// reads them through the window's virtual functions without changing the window.
struct WalkDeclaration : Form {
    static KeyWalk of(const Form& f) { return (f.*(&WalkDeclaration::keyWalk))(); }
    static bool keysWalkIn(const Form& f) { return (f.*(&WalkDeclaration::keysWalk))(); }
    // A window whose group is empty and that declares no walk says its values are
    // shown, not typed (a read-only data sheet): there is nothing to walk.
    static bool walksNothing(const Form& f) {
        const KeyWalk w = of(f);
        return w.order.empty() && w.last < w.first && (f.*(&WalkDeclaration::inputGroup))(-1).empty();
    }
};

std::string Indices(const std::vector<int>& v, std::size_t atMost = 1000) {
    std::string s;
    for (std::size_t k = 0; k < v.size() && k < atMost; ++k) s += (s.empty() ? "" : " ") + std::to_string(v[k]);
    if (v.size() > atMost) s += " ... (" + std::to_string(v.size()) + " in all)";
    return s;
}

// What the walk of one view should be: the declared walk over the inputs on show,
// else every input on show in reading order. `left` gets the inputs on show that a
// declared walk leaves out, other than those it leaves to a click by design.
std::vector<int> ExpectedWalk(const Form& form, const KeyWalk& walk, std::vector<int>& left) {
    std::vector<int> shown;
    for (int i : form.Label.indices())
        if (Shown(form, i)) shown.push_back(i);
    std::vector<int> declared;
    if (!walk.order.empty()) {
        declared = walk.order;
    } else if (walk.last >= walk.first) {
        for (int i = walk.first; i <= walk.last; ++i)
            if (std::find(walk.skipped.begin(), walk.skipped.end(), i) == walk.skipped.end()) declared.push_back(i);
    } else {
        return InReadingOrder(form, shown);
    }
    const auto byClick = [&](int i) {
        return std::find(walk.byClickOnly.begin(), walk.byClickOnly.end(), i) != walk.byClickOnly.end();
    };
    std::erase_if(declared, [&](int i) { return !Shown(form, i) || byClick(i); });
    for (int i : shown)
        if (std::find(declared.begin(), declared.end(), i) == declared.end() && !byClick(i)) left.push_back(i);
    return declared;
}

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool back;
    const char* x;  // as the X keyboard names it (xdotool)
};

const Key Keys[] = {
    {"Tab", Qt::Key_Tab, Qt::NoModifier, false, "Tab"},
    {"Enter", Qt::Key_Return, Qt::NoModifier, false, "Return"},
    {"Down", Qt::Key_Down, Qt::NoModifier, false, "Down"},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, true, "shift+Tab"},
    {"Up", Qt::Key_Up, Qt::NoModifier, true, "Up"},
};

// How a walk reaches the window: `start` begins editing an input, `press` sends a key
// (false where it did not arrive).
struct Delivery {
    std::function<void(Form&, int)> start;
    std::function<bool(Form&, const Key&)> press;
};

// Straight to the control of the window that has the focus, as the window's key preview
// sees it, editing started from code.
bool ToFocusedControl(Form& form, const Key& k) {
    QWidget* target = test::FocusedControl(form);
    test::PressKey(target ? target : form.TextS, k.key, k.modifiers);
    return true;
}

const Delivery ToTheControl{[](Form& form, int i) { form.Label_Click(i); }, ToFocusedControl};

// Whether the keys go through a real X display: the xcb platform, with xdotool to press
// them there.
bool KeysThroughX() {
    static const bool x = QGuiApplication::platformName() == QLatin1String("xcb") &&
                          !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    return x;
}

QString PlatformName() { return KeysThroughX() ? QStringLiteral("xcb") : QStringLiteral("offscreen"); }

// Watches for what was done on the X display to come back to the program: the release
// of a key (or of the mouse button) at one of the program's windows.
class Arrival final : public QObject {
public:
    explicit Arrival(Qt::Key key) : key_(key) { QCoreApplication::instance()->installEventFilter(this); }
    ~Arrival() override { QCoreApplication::instance()->removeEventFilter(this); }
    // Runs the events until it has come back, for a few seconds at most.
    bool wait() {
        QDeadlineTimer deadline(5000);
        while (!arrived_ && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return arrived_;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!e->spontaneous() || !qobject_cast<QWindow*>(o)) return false;
        if (e->type() == QEvent::KeyRelease) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            if (k == key_ || (key_ == Qt::Key_Backtab && k == Qt::Key_Tab)) arrived_ = true;
        } else if (e->type() == QEvent::MouseButtonRelease && key_ == Qt::Key_unknown) {
            arrived_ = true;
        }
        return false;
    }

private:
    Qt::Key key_;  // Key_unknown: the mouse button
    bool arrived_ = false;
};

bool RunX(const QStringList& arguments, Qt::Key awaited) {
    Arrival arrival(awaited);
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0 && arrival.wait();
}

// Through the platform, as the keyboard sends it: on a real X display pressed there
// (the X server's test extension, by xdotool) for the window the window manager gave
// the focus, else through Qt's window-system interface to the application's focus
// window. Which control then gets the key is the program's own focus, never the test's
// choice; the key's effects (focus changes the server reports among them) are let run.
bool ThroughPlatform(Form&, const Key& k) {
    if (KeysThroughX())
        return RunX({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QString::fromLatin1(k.x)}, k.key);
    QWindow* focus = QGuiApplication::focusWindow();
    if (!focus) return false;
    QTest::keyClick(focus, k.key, k.modifiers);
    return true;
}

// Editing starts as the user starts it: a click of the mouse on the input, brought into
// view first where its page scrolls, through the platform as the keys go (on a real X
// display pressed there); from code where the input cannot be clicked.
void ClickThroughPlatform(Form& form, int i) {
    ValueLabel* input = form.Label(i);
    if (!input || !input->isVisible()) return form.Label_Click(i);
    for (QWidget* p = input->parentWidget(); p && p != &form; p = p->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(p)) scroll->ensureWidgetVisible(input, 0, 0);
    test::SettleLayouts();
    QWidget* top = input->window();
    QWindow* window = top->windowHandle();
    const QPoint centre = input->rect().center();
    if (!window || !top->rect().contains(input->mapTo(top, centre))) return form.Label_Click(i);
    if (KeysThroughX()) {
        const QPoint at = input->mapToGlobal(centre);
        if (!RunX({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                   QStringLiteral("click"), QStringLiteral("1")},
                  Qt::Key_unknown))
            form.Label_Click(i);
        return;
    }
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, input->mapTo(top, centre));
}

const Delivery ThroughThePlatform{ClickThroughPlatform, ThroughPlatform};

// Lets what the platform has to tell (window activation, focus) arrive, then the
// layouts settle.
void Settle() {
    if (KeysThroughX()) QCoreApplication::processEvents();
    test::SettleLayouts();
}

// What went wrong in one view: `summary` says it in a line (the same keys going
// wrong the same way said once), `details` gives every key's whole walk. `differs`
// notes (not a fault) where a declared walk is not the screen's reading order.
struct ViewWalk {
    std::string summary, details, differs;
};

std::string Joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const std::string& p : parts) s += (s.empty() ? "" : "; ") + p;
    return s;
}

// Walks one view with each key from the start of its walk once round (from its end,
// going back), editing started and each key sent by `send`.
ViewWalk WalkView(Form& form, test::ScriptedPrompter& prompter, const Delivery& send) {
    ViewWalk result;
    std::vector<int> shown;
    for (int i : form.Label.indices())
        if (Shown(form, i)) shown.push_back(i);
    if (shown.empty() || !WalkDeclaration::keysWalkIn(form) || WalkDeclaration::walksNothing(form)) return result;
    prompter.answers.assign(1000, answer::Ok);
    prompter.inputs.assign(1000, std::nullopt);
    std::vector<std::string> summary, details;
    std::vector<std::pair<std::string, std::string>> keyFaults;  // fault, key
    for (const Key& k : Keys) {
        // The walk as the window declares it once editing starts where the screen starts.
        const std::vector<int> screen = InReadingOrder(form, shown);
        send.start(form, screen.front());
        Settle();
        std::vector<int> left;
        const KeyWalk walk = WalkDeclaration::of(form);
        const std::vector<int> order = ExpectedWalk(form, walk, left);
        if (order.empty()) {
            summary.push_back("the declared walk names no input on show");
            break;
        }
        const bool declared = !walk.order.empty() || walk.last >= walk.first;
        if (k.key == Qt::Key_Tab && declared) {
            if (!left.empty()) summary.push_back("the declared walk leaves out " + Indices(left, 8));
            std::vector<int> declaredScreen;
            for (int i : screen)
                if (std::find(order.begin(), order.end(), i) != order.end()) declaredScreen.push_back(i);
            if (declaredScreen != order)
                result.differs = "declared " + Indices(order) + ", screen " + Indices(declaredScreen);
            else if (left.empty() && walk.byClickOnly.empty() && walk.backFromFirst < 0)
                result.differs = "the screen's own order (the declaration is needless)";
        }
        const int n = int(order.size());
        std::vector<int> expected;
        for (int step = 1; step <= n; ++step)
            expected.push_back(k.back ? order[((n - 1 - step) % n + n) % n] : order[step % n]);
        if (!walk.round) expected.back() = k.back ? order.front() : order.back();
        // Going back, the step from the first input goes where the window declares.
        else if (k.back && std::find(order.begin(), order.end(), walk.backFromFirst) != order.end())
            expected.back() = walk.backFromFirst;
        const int start = k.back ? order.back() : order.front();
        send.start(form, start);
        Settle();
        if (Landing(form) != start)
            summary.push_back("a click on " + std::to_string(start) + " edits " + Named(Landing(form)));
        std::vector<int> seen;
        bool lost = false;  // a key that never reached the program
        for (int step = 0; step < n && !form.isUnloaded(); ++step) {
            lost = !send.press(form, k) || lost;
            Settle();
            seen.push_back(Landing(form));
        }
        if (lost) summary.push_back(std::string(k.name) + " does not reach the program");
        if (seen == expected) continue;
        std::string got;
        for (int s : seen) got += (got.empty() ? "" : " ") + Named(s);
        details.push_back(std::string(k.name) + " from " + std::to_string(start) + ": " + got + " (expected " +
                          Indices(expected) + ")");
        // The first step that goes wrong, what is never reached and what is hidden.
        std::size_t p = 0;
        while (p < seen.size() && p < expected.size() && seen[p] == expected[p]) ++p;
        std::string fault;
        if (p < seen.size() && p < expected.size())
            fault = "from " + std::to_string(p == 0 ? start : expected[p - 1]) + " to " + Named(seen[p]) + ", not " +
                    std::to_string(expected[p]);
        else
            fault = "stops after " + std::to_string(seen.size()) + " steps";
        std::vector<int> missed, hidden;
        for (int e : order)
            if (e != start && std::find(seen.begin(), seen.end(), e) == seen.end()) missed.push_back(e);
        for (int s : seen)
            if (s < -1 && std::find(hidden.begin(), hidden.end(), -2 - s) == hidden.end()) hidden.push_back(-2 - s);
        if (std::find(seen.begin(), seen.end(), -1) != seen.end()) fault += ", the edit box is not over the input";
        if (!hidden.empty()) fault += ", lands on hidden " + Indices(hidden, 8);
        if (!missed.empty()) fault += ", never reaches " + Indices(missed, 8);
        keyFaults.emplace_back(fault, k.name);
    }
    // Keys that go wrong the same way are named together.
    for (std::size_t a = 0; a < keyFaults.size(); ++a) {
        if (keyFaults[a].second.empty()) continue;
        std::string keys = keyFaults[a].second;
        for (std::size_t b = a + 1; b < keyFaults.size(); ++b)
            if (keyFaults[b].first == keyFaults[a].first) {
                keys += "/" + keyFaults[b].second;
                keyFaults[b].second.clear();
            }
        summary.push_back(keys + " " + keyFaults[a].first);
    }
    prompter.answers.clear();
    prompter.inputs.clear();
    result.summary = Joined(summary);
    result.details = Joined(details);
    return result;
}

const test::KnownKeyWalkFault* KnownFault(const std::string& tag, const std::string& view) {
    for (const auto& f : test::KnownKeyWalkFaults)
        if (tag == f.window && view == f.view) return &f;
    return nullptr;
}

// Whether the walk of a view that goes as `summary` says is the window's rule.
bool IntendedKeyWalk(const std::string& tag, const std::string& view, const std::string& summary) {
    return test::IntendedFinding("key walk", tag, view, QString::fromStdString(summary)) != nullptr;
}

using test::RegisteredWindowTags;

class KeyWalkTest : public test::MolvaneTest, public ::testing::WithParamInterface<std::string> {};

// The program as main() starts it, its tick stopped (it would read the settings
// again mid-walk).
struct Program : test::StartedProgram {
    Program() : test::StartedProgram({}, [](frmMain& w) { w.move(test::WorkArea().topLeft()); }) {
        window.Timer1->stop();
        test::SettleLayouts();
    }
};

// Walks each view of `form` with the keys `send` delivers and hands each view's walk to
// `judge`; returns the views walked.
std::vector<std::string> WalkEachView(Form* form, test::ScriptedPrompter& prompter, const Delivery& send,
                                      const std::function<void(const std::string&, const ViewWalk&)>& judge) {
    std::vector<std::string> views;
    if (!form) return views;
    const QPointer<Form> guard(form);
    for (const FormView& v : form->layoutViews()) {
        if (!guard) break;
        v.show();
        Settle();
        views.push_back(v.name.toStdString());
        judge(views.back(), WalkView(*form, prompter, send));
    }
    if (guard) form->close();
    return views;
}

TEST_P(KeyWalkTest, KeysWalkTheInputsInReadingOrder) {
    const std::string tag = GetParam();
    test::UseShippedData();
    Program p;
    auto* form = qobject_cast<Form*>(currentModules()->openDefault(QString::fromStdString(tag)));
    test::SettleLayouts();
    // MOLVANE_KEY_WALK_REPORT=1: every fault as a line of the known-faults table, and
    // every declared walk that is not the screen's reading order (or is needlessly it).
    const bool report = qEnvironmentVariableIsSet("MOLVANE_KEY_WALK_REPORT");
    const std::vector<std::string> views =
        WalkEachView(form, *prompter, ToTheControl, [&](const std::string& view, const ViewWalk& walk) {
            const test::KnownKeyWalkFault* known = KnownFault(tag, view);
            if (report && !walk.differs.empty())
                std::cout << "declared key walk " << tag << ", " << view << ": " << walk.differs << "\n";
            // Behaviour by design, as intended_behaviour.h quotes it, is no fault.
            if (!walk.summary.empty() && IntendedKeyWalk(tag, view, walk.summary)) return;
            if (!walk.summary.empty() && !known)
                ADD_FAILURE() << tag << ", " << view << ": " << walk.summary << "\n" << walk.details;
            else if (walk.summary.empty() && known)
                ADD_FAILURE() << tag << ", " << view
                              << ": walks right now; delete its line from key_walk_known_faults.h (\"" << known->fault
                              << "\")";
            else if (known)
                std::cout << "known key-walk fault " << tag << ", " << view << ": " << walk.summary << "\n";
            if (report && !walk.summary.empty())
                std::cout << "    {\"" << tag << "\", \"" << view << "\", \"" << walk.summary << "\"},\n";
        });
    // A listed view the window no longer has is a stale line too.
    for (const auto& f : test::KnownKeyWalkFaults)
        if (tag == f.window && std::find(views.begin(), views.end(), std::string(f.view)) == views.end())
            ADD_FAILURE() << tag << " has no view \"" << f.view << "\" any more; delete its line";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, KeyWalkTest, ::testing::ValuesIn(RegisteredWindowTags()),
                         test::WindowTestName);

const test::KnownPlatformKeyWalkFault* KnownPlatformFault(const std::string& tag, const std::string& view) {
    const std::string platform = PlatformName().toStdString();
    for (const auto& f : test::KnownPlatformKeyWalkFaults)
        if (tag == f.window && view == f.view && platform == f.platform) return &f;
    return nullptr;
}

class PlatformKeyWalkTest : public KeyWalkTest {};

// A click on an input and the keys as the keyboard sends them, through the platform,
// walk each view of every window as the walk from code does: what the window shows
// while it computes (a calculator's panel, a question with its answers as buttons, a
// panel appearing, the edit box) never takes the click or the keys from the walk. A
// window's fault listed for the walk above is its own, not the platform's: it counts as
// known here too.
TEST_P(PlatformKeyWalkTest, KeysThroughThePlatformWalkTheInputsInReadingOrder) {
    const std::string tag = GetParam();
    test::UseShippedData();
    Program p;
    // The program's window is the active one, as the window manager makes it on a
    // desktop: the keys go where its focus is.
    p.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&p.window, 5000)) << "the program's window never became active";
    auto* form = qobject_cast<Form*>(currentModules()->openDefault(QString::fromStdString(tag)));
    Settle();
    const bool report = qEnvironmentVariableIsSet("MOLVANE_KEY_WALK_REPORT");
    const std::string platform = PlatformName().toStdString();
    const std::vector<std::string> views =
        WalkEachView(form, *prompter, ThroughThePlatform, [&](const std::string& view, const ViewWalk& walk) {
            const test::KnownPlatformKeyWalkFault* known = KnownPlatformFault(tag, view);
            // Behaviour by design, as intended_behaviour.h quotes it, is no fault.
            if (!walk.summary.empty() && (IntendedKeyWalk(tag, view, walk.summary) ||
                                          test::IntendedFinding("platform key walk", tag, view + " (" + platform + ")",
                                                                QString::fromStdString(walk.summary))))
                return;
            const bool ownFault = KnownFault(tag, view) != nullptr;
            if (!walk.summary.empty() && !known && !ownFault)
                ADD_FAILURE() << tag << ", " << view << " (keys through " << platform << "): " << walk.summary << "\n"
                              << walk.details;
            else if (walk.summary.empty() && known)
                ADD_FAILURE() << tag << ", " << view << ": walks right through " << platform
                              << " now; delete its line from KnownPlatformKeyWalkFaults (\"" << known->fault << "\")";
            else if (!walk.summary.empty())
                std::cout << "known key-walk fault " << tag << ", " << view << " (keys through " << platform
                          << "): " << walk.summary << "\n";
            if (report && !walk.summary.empty() && !ownFault)
                std::cout << "    {\"" << tag << "\", \"" << view << "\", \"" << platform << "\", \"" << walk.summary
                          << "\"},\n";
        });
    for (const auto& f : test::KnownPlatformKeyWalkFaults)
        if (tag == f.window && platform == f.platform &&
            std::find(views.begin(), views.end(), std::string(f.view)) == views.end())
            ADD_FAILURE() << tag << " has no view \"" << f.view << "\" any more; delete its line";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, PlatformKeyWalkTest, ::testing::ValuesIn(RegisteredWindowTags()),
                         test::WindowTestName);

// A line of the known faults for a window the registry no longer has, or for a platform
// the walk does not know, is stale too.
TEST(KeyWalkKnownFaults, NameRegisteredWindows) {
    const std::vector<std::string> tags = RegisteredWindowTags();
    for (const auto& f : test::KnownKeyWalkFaults)
        EXPECT_NE(std::find(tags.begin(), tags.end(), std::string(f.window)), tags.end()) << f.window;
    for (const auto& f : test::KnownPlatformKeyWalkFaults) {
        EXPECT_NE(std::find(tags.begin(), tags.end(), std::string(f.window)), tags.end()) << f.window;
        EXPECT_TRUE(std::string(f.platform) == "xcb" || std::string(f.platform) == "offscreen") << f.platform;
    }
}

}  // namespace
}  // namespace molvane
