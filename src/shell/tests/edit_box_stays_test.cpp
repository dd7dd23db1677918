// A key typed into an input stays in that input: in every registered window and each
// of its views, each input on show is typed key by key, once over the value the view's
// case gives it and once emptied first (Ctrl+A, Backspace), and after every key the
// edit box must still be on that input and every other input on show must read as it
// did. Only Enter, Tab and the arrows move the box; a key that lands in another input
// changes a result the user never touched.
//
// What goes wrong today is listed in edit_box_known_faults.h; a listed line that
// passes fails the test as well, so the list only shrinks.

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/module_registry.h"
#include "core/prompter.h"
#include "edit_box_known_faults.h"
#include "edit_box_landing.h"
#include "forms/form.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "shell/program_wiring.h"
#include "shipped_data.h"
#include "started_program.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane::edit_box_walk {
namespace {

using test::Landing;
using test::Named;
using test::Shown;

// Every input on show with its caption.
std::map<int, QString> InputsOnShow(const Form& form) {
    std::map<int, QString> out;
    for (int i : form.Label.indices())
        if (Shown(form, i)) out[i] = form.Label(i)->caption();
    return out;
}

std::string Text(const QString& s) { return '"' + s.toStdString() + '"'; }

// Types `keys` one by one into input `i`, which the box is on, and says what the first
// key that goes wrong did: the box moved off the input, or another input changed. An
// input the window computes or clears from input `i` by its rule (intended_behaviour.h,
// walk "edit box", the try the input typed) is its rule, and is compared no more.
std::string TypeKeyByKey(const std::string& tag, Form& form, int i,
                         const std::vector<std::pair<std::string, std::function<void()>>>& keys) {
    std::map<int, QString> before = InputsOnShow(form);
    before.erase(i);
    for (const auto& [name, press] : keys) {
        press();
        test::SettleLayouts();
        if (form.isUnloaded()) return "key " + name + " closes the window";
        const int at = Landing(form);
        if (at != i) return "key " + name + " moves the box to " + Named(at);
        for (auto input = before.begin(); input != before.end();) {
            const auto& [j, caption] = *input;
            const QString now = form.Label(j)->caption();
            // A panel the typing hides is the window's layout.
            if (!Shown(form, j) || now == caption) {
                ++input;
                continue;
            }
            const std::string fault = "key " + name + " changes " + std::to_string(j) + " (" +
                                      form.bindings().inputName(j).toStdString() + ") " + Text(caption) + " to " +
                                      Text(now);
            if (!test::IntendedFinding("edit box", tag, std::to_string(i), QString::fromStdString(fault))) return fault;
            input = before.erase(input);
        }
    }
    return {};
}

// The faults of one view: for each input on show the first key that goes wrong, in
// either way it is typed; empty when every key stays.
std::string WalkView(const std::string& tag, Form& form, const FormView& view) {
    std::string summary;
    const auto add = [&](const std::string& s) { summary += (summary.empty() ? "" : "; ") + s; };
    view.show();
    test::SettleLayouts();
    const std::map<int, QString> inputs = InputsOnShow(form);
    const QPointer<Form> guard(&form);
    for (const auto& [i, caption] : inputs) {
        for (const bool emptied : {false, true}) {
            if (!guard || form.isUnloaded()) return summary;
            view.show();
            test::SettleLayouts();
            if (!Shown(form, i)) continue;
            form.Label_Click(i);
            test::SettleLayouts();
            if (Landing(form) != i) continue;  // where a click puts the box is the key walk's to say
            const auto key = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
                return [&form, k, m] {
                    QWidget* target = test::FocusedControl(form);
                    test::PressKey(target ? target : form.TextS, k, m);
                };
            };
            const auto typed = [&](const QString& c) {
                return [&form, c] {
                    QWidget* target = test::FocusedControl(form);
                    test::TypeKeys(target ? target : form.TextS, c);
                };
            };
            std::vector<std::pair<std::string, std::function<void()>>> keys;
            if (emptied) {
                keys.emplace_back("Ctrl+A", key(Qt::Key_A, Qt::ControlModifier));
                keys.emplace_back("Backspace", key(Qt::Key_Backspace));
            }
            keys.emplace_back("\"1\"", typed(QStringLiteral("1")));
            keys.emplace_back("\"0\"", typed(QStringLiteral("0")));
            const std::string fault = TypeKeyByKey(tag, form, i, keys);
            if (!fault.empty())
                add(std::to_string(i) + " (" + form.bindings().inputName(i).toStdString() + ")" +
                    (emptied ? " emptied" : "") + " " + Text(caption) + ": " + fault);
            if (!fault.empty()) break;  // the same input emptied says the same again
        }
    }
    return summary;
}

const test::KnownEditBoxFault* KnownFault(const std::string& tag, const std::string& view) {
    for (const auto& f : test::KnownEditBoxFaults)
        if (tag == f.window && view == f.view) return &f;
    return nullptr;
}

class EditBoxStaysTest : public test::MolvaneTest, public ::testing::WithParamInterface<std::string> {};

// The program as main() starts it, its tick stopped (it would read the settings
// again mid-walk).
struct Program : test::StartedProgram {
    Program() : test::StartedProgram({}, [](frmMain& w) { w.move(test::WorkArea().topLeft()); }) {
        window.Timer1->stop();
        test::SettleLayouts();
    }
};

TEST_P(EditBoxStaysTest, EveryKeyStaysInTheInputTyped) {
    const std::string tag = GetParam();
    test::UseShippedData();
    Program p;
    auto* form = qobject_cast<Form*>(currentModules()->openDefault(QString::fromStdString(tag)));
    if (!form) return;  // the printing window is no form: it has no inputs
    test::SettleLayouts();
    prompter->answers.assign(100000, answer::Ok);
    prompter->inputs.assign(100000, std::nullopt);
    const QPointer<Form> guard(form);
    std::vector<std::string> views;
    for (const FormView& v : form->layoutViews()) {
        if (!guard) break;
        views.push_back(v.name.toStdString());
        const std::string summary = WalkView(tag, *form, v);
        const test::KnownEditBoxFault* known = KnownFault(tag, views.back());
        if (!summary.empty() && !known)
            ADD_FAILURE() << "    {\"" << tag << "\", \"" << views.back() << "\", \"" << summary << "\"},";
        else if (known && summary != known->fault)
            ADD_FAILURE() << tag << ", " << views.back() << ": "
                          << (summary.empty() ? std::string("every key stays now; delete its line")
                                              : "goes wrong otherwise now: \"" + summary + "\"")
                          << " (listed: \"" << known->fault << "\")";
    }
    for (const auto& f : test::KnownEditBoxFaults)
        if (tag == f.window && std::find(views.begin(), views.end(), std::string(f.view)) == views.end())
            ADD_FAILURE() << tag << " has no view \"" << f.view << "\" any more; delete its line";
    prompter->answers.clear();
    prompter->inputs.clear();
    if (guard) form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, EditBoxStaysTest, ::testing::ValuesIn(test::RegisteredWindowTags()),
                         test::WindowTestName);

}  // namespace
}  // namespace molvane::edit_box_walk
