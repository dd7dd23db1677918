// An empty form says nothing and shows nothing, in every window the program registers:
// opened fresh as the menu opens it (no last case read), with nothing typed, no input has
// a reason, no message line or error panel on show holds a text, and no output shows a
// number; nor once a value typed into its first input is taken back and the input left.
// A blank is not missing before anything is typed, and no result is formed from nothing.
// A window that opens with values in its inputs has something typed: its results are
// its case's.
//
// What a window says on an empty form that is guidance, not a complaint, and the
// outputs a window shows on an empty form by its rule, are listed below with why.

#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <string>
#include <vector>

#include "case_walk.h"
#include "core/module_registry.h"
#include "core/typed_number.h"
#include "forms/form.h"
#include "registered_windows.h"
#include "support/key_typing.h"

namespace molvane {
namespace {

// A text a window shows on its empty form as guidance.
struct Guidance {
    const char* window;
    const char* text;  // the text on show, as it stands
    const char* why;
};

const std::vector<Guidance>& EmptyFormGuidance() {
    static const std::vector<Guidance> g = {
        {"TDD", "Increase by 2", "the count message: how many of distance, time and the speeds to give, two of none"},
        {"TDA", "Increase by 2", "the count message: how many of distance, time and the speeds to give, two of none"},
        {"TDM", "Increase by 2", "each unit's count message: how many of its motion inputs to give, two of none"},
        {"TCB", "Minimum of 2", "the knowns hint: an event without a factor above 0 takes two other values at least"},
    };
    return g;
}

// A window whose empty form shows numbers in its outputs by its rule.
struct ShownByRule {
    const char* window;
    const char* why;
};

const std::vector<ShownByRule>& EmptyFormResultsByRule() {
    static const std::vector<ShownByRule> r = {
        {"MSD",
         "a new window holds 0 for both speeds, the reaction time and the safe distance, and its output "
         "column echoes them, the blank factors as 0 g, while the separation itself stays N/A"},
        {"AVA", "a blank elevation change is a level approach, 0 in, and the output column says so"},
    };
    return r;
}

bool ResultsByRule(const QString& tag) {
    return std::any_of(EmptyFormResultsByRule().begin(), EmptyFormResultsByRule().end(),
                       [&](const ShownByRule& r) { return tag == QLatin1String(r.window); });
}

bool IsGuidance(const QString& tag, const QString& text) {
    return std::any_of(EmptyFormGuidance().begin(), EmptyFormGuidance().end(), [&](const Guidance& g) {
        return tag == QLatin1String(g.window) && text == QString::fromUtf8(g.text);
    });
}

class EmptyFormWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // What the form says now that is not guidance: each input's reason, by its name,
    // and each message line or error panel on show that holds a text.
    QStringList saidNow(const QString& tag) const {
        QStringList said;
        for (const auto& [i, caption] : inputsOnShow())
            if (const QString note = form->bindings().inputNote(i); !note.isEmpty())
                said << QStringLiteral("%1: %2").arg(form->bindings().inputName(i), note);
        for (const QLabel* l : form->bindings().messageLabels()) {
            const QString text = l->text().trimmed();
            if (l->isVisibleTo(form) && !text.isEmpty() && !IsGuidance(tag, text)) said << text;
        }
        said.removeDuplicates();
        return said;
    }
    // Whether no input on show holds a value other than 0: nothing is typed yet.
    bool nothingTyped() const {
        for (const auto& [i, caption] : inputsOnShow()) {
            const TypedNumber n = ReadTypedNumber(caption);
            if (!caption.trimmed().isEmpty() && (!n.isNumber() || n.value != 0)) return false;
        }
        return true;
    }
    // Each result on show while nothing is typed, by its name and text: a bound output,
    // or one of the output array, that holds a number. Empty where something is typed
    // or, unless `evenByRule`, where the window's rule shows them.
    QStringList resultsFromNothing(const QString& tag, bool evenByRule = false) {
        if (!nothingTyped() || (ResultsByRule(tag) && !evenByRule)) return {};
        noteSolved();
        QStringList out;
        for (size_t k = 0; k < controls.size(); ++k) {
            const bool output = bound[k] || controls[k]->objectName().startsWith(QStringLiteral("Dataout"));
            if (output && test::HoldsNumber(solved[k])) out << nameOf(k, solved[k]);
        }
        return out;
    }
    // Whether a message line or error panel on show holds `text`.
    bool showsOnALine(const QString& text) const {
        for (const QLabel* l : form->bindings().messageLabels())
            if (l->isVisibleTo(form) && l->text().trimmed() == text) return true;
        return false;
    }
};

TEST_P(EmptyFormWalk, SaysNothingWhileNothingIsTyped) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    // A window that is no form (the printing window) has no inputs nor message line.
    if (!openUntyped(*m)) return;
    EXPECT_EQ(saidNow(tag).join(QStringLiteral(" | ")).toStdString(), "") << GetParam() << " as opened";
    EXPECT_EQ(resultsFromNothing(tag).join(QStringLiteral(" | ")).toStdString(), "")
        << GetParam() << " shows results as opened";
    // What is listed as shown by rule is on show.
    if (ResultsByRule(tag)) {
        EXPECT_FALSE(resultsFromNothing(tag, true).isEmpty())
            << GetParam() << " is listed as showing results by its rule but shows none";
    }
    // What is listed as guidance is what the window shows.
    for (const Guidance& g : EmptyFormGuidance())
        if (tag == QLatin1String(g.window)) {
            EXPECT_TRUE(showsOnALine(QString::fromUtf8(g.text)))
                << GetParam() << ": '" << g.text << "' is listed as guidance but not on show";
        }
    const std::vector<std::pair<int, QString>> inputs = inputsOnShow();
    if (inputs.empty()) return;
    // Taken back to what it showed, or to blank where it showed a hint ("See ToolTip").
    const int first = inputs.front().first;
    const QString caption = ReadTypedNumber(inputs.front().second).isNumber() ? inputs.front().second : QString();
    test::TypeIntoInput(*form, first, QStringLiteral("5"));
    ASSERT_TRUE(window) << GetParam() << " closed on input " << first;
    test::TypeOver(*form, first, caption);
    if (form->TextS && form->TextS->isVisibleTo(form)) test::PressKey(form->TextS, Qt::Key_Return);
    ASSERT_TRUE(window) << GetParam() << " closed leaving input " << first;
    EXPECT_EQ(saidNow(tag).join(QStringLiteral(" | ")).toStdString(), "")
        << GetParam() << ": " << form->bindings().inputName(first).toStdString() << " typed 5 and taken back to '"
        << caption.toStdString() << "'";
    EXPECT_EQ(resultsFromNothing(tag).join(QStringLiteral(" | ")).toStdString(), "")
        << GetParam() << ": shows results with " << form->bindings().inputName(first).toStdString()
        << " typed 5 and taken back";
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, EmptyFormWalk, ::testing::ValuesIn(test::RegisteredWindowTags()),
                         test::WindowTestName);

// Each guidance and each window whose rule shows results names a window the program
// registers.
TEST(EmptyFormGuidance, NamesRegisteredWindows) {
    const std::vector<std::string> tags = test::RegisteredWindowTags();
    for (const Guidance& g : EmptyFormGuidance())
        EXPECT_NE(std::find(tags.begin(), tags.end(), g.window), tags.end()) << g.window << ": no such window";
    for (const ShownByRule& r : EmptyFormResultsByRule())
        EXPECT_NE(std::find(tags.begin(), tags.end(), r.window), tags.end()) << r.window << ": no such window";
}

}  // namespace
}  // namespace molvane
