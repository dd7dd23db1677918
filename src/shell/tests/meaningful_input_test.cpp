// Inputs whose window gives them a meaning (meaningful_inputs.h): each case is typed
// with key events into its window as the menus open it, and the window must show the
// result the case names, with no reason kept on any input it typed but those the case
// expects.

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "meaningful_inputs.h"
#include "registered_windows.h"
#include "support/key_typing.h"

namespace molvane {
namespace {

using test::MeaningfulInputCase;

// The list is built on the first call and kept for the whole run, so an index taken when the tests
// are registered still names the same case when a test body runs.
const std::vector<MeaningfulInputCase>& Cases() {
    static const std::vector<MeaningfulInputCase> cases = test::AllMeaningfulInputs();
    return cases;
}

// The test parameter is a case's index, 0 to size - 1, which both the name and the body look up in
// Cases().
std::vector<int> CaseNumbers() {
    std::vector<int> numbers(Cases().size());
    for (size_t k = 0; k < numbers.size(); ++k) numbers[k] = int(k);
    return numbers;
}

// A case's test name: its window and its place among that window's cases.
std::string CaseName(const ::testing::TestParamInfo<int>& info) {
    const MeaningfulInputCase& c = Cases()[size_t(info.param)];
    // Counts the earlier cases of the same window: for a window's third case nth ends at 2 and the
    // name ends in "_3". GoogleTest needs each name unique and takes only letters, digits and
    // underscores.
    int nth = 0;
    for (int k = 0; k < info.param; ++k)
        if (std::string(Cases()[size_t(k)].window) == c.window) ++nth;
    std::string name;
    for (const char ch : std::string(c.window)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name + "_" + std::to_string(nth + 1);
}

// The text a control shows: a label's, a button's or an input's caption.
QString TextOf(const QWidget* w) {
    if (const auto* v = qobject_cast<const ValueLabel*>(w)) return v->caption();
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    // Any other kind of control reads as empty text.
    return {};
}

// The controls of `window` named `path` ("Dataout3", or "Frame2/Dataout3": inside the
// control named "Frame2").
std::vector<QWidget*> ControlsNamed(QWidget& window, const QString& path) {
    // "Frame2/Dataout3" splits into name "Dataout3" and inside "Frame2"; a path without a slash
    // leaves inside empty and matches at any depth.
    const QString name = path.section(u'/', -1);
    const QString inside = path.contains(u'/') ? path.section(u'/', 0, 0) : QString();
    std::vector<QWidget*> out;
    for (QWidget* w : window.findChildren<QWidget*>(name)) {
        if (!inside.isEmpty()) {
            bool within = false;
            // Any ancestor below the window will do, not just the direct parent.
            for (QWidget* p = w->parentWidget(); p && p != &window; p = p->parentWidget())
                within = within || p->objectName() == inside;
            if (!within) continue;
        }
        out.push_back(w);
    }
    return out;
}

class MeaningfulInputWalk : public test::RegisteredWindowTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        RegisteredWindowTest::SetUp();
        // Set before the body calls make, so the window opens with both flags off.
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = false;
    }
};

TEST_P(MeaningfulInputWalk, ShowsWhatTheValueMeans) {
    const MeaningfulInputCase& c = Cases()[size_t(GetParam())];
    SCOPED_TRACE(std::string(c.window) + ": " + c.means);
    const ModuleInfo* m = currentModules()->byTag(QString::fromLatin1(c.window));
    ASSERT_NE(m, nullptr) << c.window << " is no registered window";
    // QPointer turns null when the widget is deleted, which is how a step that closes the window
    // is noticed before the raw form pointer is used again.
    QPointer<QWidget> window = make(*m);
    auto* form = qobject_cast<Form*>(window.data());
    ASSERT_NE(form, nullptr);

    // An input typed twice, as when a case retypes one of BrakingCase's values, is checked once,
    // for its final state.
    std::set<int> typed;
    for (const test::MeaningfulStep& step : c.steps) {
        ASSERT_TRUE(window) << "the window closed";
        // 0 is a real input number, so only a negative one, the -1 set by Click, marks a click.
        if (step.input >= 0) {
            ASSERT_NE(form->Label(step.input), nullptr) << "no input " << step.input;
            test::TypeOver(*form, step.input, step.text);
            typed.insert(step.input);
        } else {
            const std::vector<QWidget*> named = ControlsNamed(*form, step.click);
            ASSERT_EQ(named.size(), 1u) << "controls named " << step.click.toStdString();
            auto* button = qobject_cast<QAbstractButton*>(named.front());
            ASSERT_NE(button, nullptr) << step.click.toStdString() << " is no button";
            button->click();
        }
        QApplication::processEvents();
    }
    // The loop checks before each step only; this covers the last one.
    ASSERT_TRUE(window) << "the window closed";

    for (const test::ShownText& s : c.shown) {
        const QString path = QString::fromLatin1(s.control);
        const QString expected = QString::fromUtf8(s.text).simplified();
        QStringList seen;
        bool found = false;
        // Controls may share a name, and one visible match is enough: the CAF case of equal speeds
        // expects both "0 ft" and "88 f/s" under "Dataout5".
        for (QWidget* w : ControlsNamed(*form, path)) {
            const QString text = TextOf(w).simplified();
            // isVisibleTo asks whether the control would show if the form did. A hidden control is
            // listed in the failure message but never matches, even when the expected text is
            // empty.
            seen << (w->isVisibleTo(form) ? text : text + QStringLiteral(" (hidden)"));
            found = found || (text == expected && w->isVisibleTo(form));
        }
        EXPECT_TRUE(found) << s.control << " shows "
                           << (seen.isEmpty() ? QStringLiteral("nothing: no such control")
                                              : seen.join(QStringLiteral(" | ")))
                                  .toStdString()
                           << ", not \"" << expected.toStdString() << "\"";
    }
    // Notes are read after all steps, so a reason that a later step clears is not seen.
    for (int i : typed) {
        const auto expected = std::find_if(c.notes.begin(), c.notes.end(), [&](const auto& n) { return n.first == i; });
        const QString note = form->bindings().inputNote(i);
        if (expected == c.notes.end())
            EXPECT_TRUE(note.isEmpty()) << form->bindings().inputName(i).toStdString() << " says \""
                                        << note.toStdString() << "\"";
        else
            EXPECT_EQ(note.toStdString(), expected->second) << form->bindings().inputName(i).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowWithMeaningfulInputs, MeaningfulInputWalk, ::testing::ValuesIn(CaseNumbers()),
                         CaseName);
// Without this, GoogleTest reports a failure if the case list is empty and no test is generated.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(MeaningfulInputWalk);

}  // namespace
}  // namespace molvane
