// Impossible input in every window the program registers: over the window's typical
// (solved) case, each input on show in turn is typed -1, 0, 1e308 and a word, with key
// events, and the window must then show either no result and a named reason, or only
// results that are finite and possible:
//  - no number on show is "inf" or "nan", has an exponent or more integer digits than
//    a shown number has (core/number_text.h, MostPlainIntegerDigits);
//  - no output the window declares a magnitude shows a number below 0;
//  - results that showed for the typical case and are gone, and an input refused with
//    a note, have their reason on show as text on the window that names the input (the
//    message line, a message label the window declares; a hint alone is none);
//  - while a main input holds text that is no number, no result shows at all.
// Each input is then typed back to its value and the case must solve again.
//
// The tries that fail today are listed in impossible_input_known_faults.h; a listed
// try that passes fails the walk as well, so the list only shrinks.

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "case_walk.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "impossible_input_known_faults.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "support/key_typing.h"
#include "support/layout_check.h"

namespace molvane {
namespace {

// What the walk types into each input.
const QStringList& ImpossibleTexts() {
    static const QStringList texts = {QStringLiteral("-1"), QStringLiteral("0"), QStringLiteral("1e308"),
                                      QStringLiteral("abc")};
    return texts;
}
const QString TypicalCase = QStringLiteral("typical case");
const QString DeclaredMagnitudes = QStringLiteral("declared magnitudes");

// The most integer digits a number on show has: the form shows no result its format
// would write with more.
const int MostIntegerDigits = MostPlainIntegerDigits;

// An exponent as a window writes it (not a part of a word: "V1", "F10").
const QRegularExpression& Exponent() {
    static const QRegularExpression re(QStringLiteral(R"((?<![A-Za-z_])\d*\.?\d+[eE][-+]?\d+(?![A-Za-z]))"));
    return re;
}

// What is wrong with a number on show in `text`, empty when nothing is.
QString BrokenNumberIn(const QString& text) {
    if (text.contains(u'n', Qt::CaseInsensitive) && text.contains(test::BrokenNumber()))
        return QStringLiteral("not finite");
    if (text.contains(Exponent())) return QStringLiteral("an exponent");
    for (auto it = test::ShownDigits().globalMatch(text); it.hasNext();) {
        QString whole = it.next().captured(2).section(u'.', 0, 0);
        whole.remove(u',');
        while (whole.size() > 1 && whole.startsWith(u'0')) whole.remove(0, 1);
        if (whole.size() > MostIntegerDigits) return QStringLiteral("too many digits");
    }
    return {};
}

// The smallest number in `text` (0 when it holds none).
double LowestNumberIn(const QString& text) {
    double lowest = 0;
    for (auto it = test::ShownDigits().globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        QString n = m.captured(1) + m.captured(2);
        n.remove(u',');
        lowest = std::min(lowest, n.toDouble());
    }
    return lowest;
}

using test::At;
using test::HoldsNumber;
using test::Quoted;
using test::ShownList;

// One try: what was typed where, what the window showed then, and what was wrong.
struct Try {
    int input = -1;  // -1: the typical case itself
    QString name, typed;
    QStringList faults;
    ShownList shown;
    bool reasonOnShow = false, noNumber = false;
    bool refused = false;  // the input has a note (in its hint)
    bool named = true;     // the input has a name a reason can give
    QString note, line;    // the input's note, the message line's text
};

Try NewTry(int input, const QString& name, const QString& typed) {
    Try t;
    t.input = input;
    t.name = name;
    t.typed = typed;
    return t;
}

// Whether the click on input `input`'s caption after `typed` and Enter ends the program
// today (impossible_input_known_faults.h), so that the walk leaves out the Enter and the
// click.
bool CaptionClickEndsTheProgram(const std::string& tag, int input, const QString& typed) {
    return std::any_of(KnownCaptionClickCrashes().begin(), KnownCaptionClickCrashes().end(), [&](const auto& c) {
        return tag == c.window && input == c.input && typed == QLatin1String(c.typed);
    });
}

class ImpossibleInputWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // Notes what the window shows now into `t`, with the faults any state must be
    // free of: no broken number (the window's own captions left aside), no magnitude
    // below 0.
    void noteShown(Try& t) const {
        // What a user reads once the window has laid out what the keystroke showed.
        test::SettleLayouts();
        t.shown = test::ShownTexts(*form, controls);
        for (size_t k = 0; k < t.shown.size(); ++k) {
            if (t.shown[k] == At(opened, k)) continue;
            if (const QString broken = BrokenNumberIn(t.shown[k]); !broken.isEmpty())
                t.faults << QStringLiteral("%1 shows %2").arg(broken, nameOf(k, t.shown[k]));
        }
        for (const Bindings::BoundOutput& o : form->bindings().boundOutputs())
            if (o.magnitude && o.label->isVisibleTo(form) && LowestNumberIn(o.label->text()) < 0)
                t.faults << QStringLiteral("magnitude below 0: %1").arg(Quoted(o.label->text()));
        if (t.input >= 0) {
            t.reasonOnShow = !form->bindings().reasonOnShow(t.input).isEmpty();
            t.refused = !form->bindings().inputNote(t.input).isEmpty();
            t.named = form->bindings().inputNamed(t.input);
            t.note = form->bindings().inputNote(t.input);
            t.line = form->bindings().noteLineText() +
                     (form->bindings().noteLine() && !form->bindings().noteLine()->isVisibleTo(form)
                          ? QStringLiteral(" (hidden)")
                          : QString());
        }
        t.noNumber = form->bindings().holdsTextThatIsNoNumber();
    }

    // Typed back, the case solves again: the results on show are the solved case's.
    QStringList notSolvedAgain() const {
        QStringList changed;
        const ShownList now = test::ShownTexts(*form, controls);
        for (size_t k = 0; k < controls.size(); ++k)
            if (mayBeResult(k) && At(now, k) != solved[k])
                changed << nameOf(k, At(now, k)) + QStringLiteral(" was ") + Quoted(solved[k]);
        changed.sort();
        return changed;
    }

    // The results: the controls that may show one and whose text some try changed.
    std::vector<size_t> resultsOf(const std::vector<Try>& tries) const {
        std::vector<size_t> results;
        for (size_t k = 0; k < controls.size(); ++k) {
            if (!mayBeResult(k)) continue;
            if (bound[k] ||
                std::any_of(tries.begin(), tries.end(), [&](const Try& t) { return At(t.shown, k) != solved[k]; }))
                results.push_back(k);
        }
        return results;
    }

    // Results gone need a reason on show, and a word in a main input shows none.
    void checkResults(Try& t, const std::vector<size_t>& results) const {
        QStringList still;
        bool gone = false;
        for (size_t k : results) {
            const QString shown = At(t.shown, k);
            if (shown.trimmed().isEmpty())
                gone = true;
            else if (HoldsNumber(shown))
                still << nameOf(k, shown);
        }
        // The reason is text on the window that names the input, not only its hint.
        const QString unnamed = t.named ? QString() : QStringLiteral(" (the input has no name)");
        if (gone && !t.reasonOnShow)
            t.faults << QStringLiteral("results gone without a reason on show") + unnamed +
                            (t.refused ? QStringLiteral(" (its hint says %1)").arg(Quoted(t.note))
                                       : QStringLiteral(" (nothing noted)"));
        else if (t.refused && !t.reasonOnShow)
            t.faults << QStringLiteral("reason only in the input's hint") + unnamed;
        if (qEnvironmentVariableIsSet("MOLVANE_WALK_DEBUG") && !t.faults.isEmpty())
            t.faults << QStringLiteral("[line %1]").arg(Quoted(t.line));
        still.sort();
        if (t.typed == QLatin1String("abc") && t.noNumber && !still.isEmpty())
            t.faults << QStringLiteral("results shown while the input is no number: %1").arg(still.join(", "));
    }
};

TEST_P(ImpossibleInputWalk, NoImpossibleResultAndNoResultGoneWithoutAReason) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";

    std::vector<Try> tries;
    Try typical = NewTry(-1, TypicalCase, TypicalCase);
    noteShown(typical);
    tries.push_back(typical);

    // Each input on show, with what the typical case typed into it (or else the
    // caption it shows, as the user reads it), to type it back with.
    std::vector<std::pair<int, QString>> inputs = inputsOnShow();
    for (auto& [i, back] : inputs)
        if (const auto typed = typedCase.find(i); typed != typedCase.end()) back = typed->second;
    ASSERT_FALSE(inputs.empty()) << GetParam() << " has no inputs: list it with the windows left out";

    for (const auto& [i, back] : inputs) {
        // An input a click does not edit takes no typing.
        form->Label_Click(i);
        if (form->editLabelIndex() != i) continue;
        for (const QString& typed : ImpossibleTexts()) {
            Try t = NewTry(i, form->bindings().inputName(i), typed);
            typeOver(i, typed);
            if (!window) {
                t.faults << QStringLiteral("the window closed");
                tries.push_back(t);
                ASSERT_TRUE(open(*m));
                continue;
            }
            noteShown(t);
            typeOver(i, back);
            ASSERT_TRUE(window) << GetParam() << " closed on typing back input " << i;
            if (const QStringList changed = notSolvedAgain(); !changed.isEmpty()) {
                t.faults << QStringLiteral("typed back to %1, the case does not solve again: %2")
                                .arg(Quoted(back), changed.join(", "));
                ASSERT_TRUE(open(*m));  // the next try starts from the typical case again
            }
            tries.push_back(t);
        }
    }
    const std::vector<size_t> results = resultsOf(tries);
    for (Try& t : tries) checkResults(t, results);
    // A window that binds outputs says which of them are sizes (or that none is), so the
    // walk knows where a number below 0 is no result.
    Try declared = NewTry(-1, QStringLiteral("magnitudes"), DeclaredMagnitudes);
    if (const size_t outputs = form->bindings().boundOutputs().size();
        outputs > 0 && !form->bindings().magnitudesDeclared())
        declared.faults << QStringLiteral("binds %1 outputs and declares none a magnitude").arg(outputs);
    tries.push_back(declared);

    // The faults found against the known ones: each list only names what changed.
    std::map<std::pair<int, QString>, const KnownImpossibleInputFault*> known;
    for (const KnownImpossibleInputFault& k : KnownImpossibleInputFaults())
        if (tag == QLatin1String(k.window)) known[{k.input, QString::fromLatin1(k.typed)}] = &k;
    QStringList found, fixed;
    for (Try& t : tries) {
        t.faults.sort();
        // Behaviour by design, as intended_behaviour.h quotes it, is no fault.
        if (!t.faults.isEmpty() &&
            test::IntendedFinding(
                "impossible input", GetParam(), QStringLiteral("%1 %2").arg(t.input).arg(t.typed).toStdString(),
                QStringLiteral("%1: %2").arg(t.name, t.faults.join(QStringLiteral("; ")).replace(u'"', u'\''))))
            t.faults.clear();
        const auto k = known.find({t.input, t.typed});
        if (!t.faults.isEmpty() && k == known.end())
            found << QStringLiteral("{\"%1\", %2, \"%3\", \"%4: %5\"},")
                         .arg(tag, QString::number(t.input), t.typed, t.name,
                              t.faults.join(QStringLiteral("; ")).replace(u'"', u'\''));
        if (t.faults.isEmpty() && k != known.end())
            fixed << QStringLiteral("{\"%1\", %2, \"%3\", ...}").arg(tag, QString::number(t.input), t.typed);
        if (k != known.end()) known.erase(k);
    }
    for (const auto& [key, k] : known)
        fixed << QStringLiteral("{\"%1\", %2, \"%3\", ...} (not tried: no such input on show)")
                     .arg(tag, QString::number(key.first), key.second);
    EXPECT_TRUE(found.isEmpty()) << GetParam() << ": " << found.size()
                                 << " tries fail that impossible_input_known_faults.h does not list:\n"
                                 << found.join(u'\n').toStdString();
    EXPECT_TRUE(fixed.isEmpty()) << GetParam() << ": " << fixed.size()
                                 << " tries listed in impossible_input_known_faults.h pass now; delete their lines:\n"
                                 << fixed.join(u'\n').toStdString();
}

// Each try left with Enter, then the input's caption clicked, as a user goes back to the
// input: the window stays and the click edits that input.
TEST_P(ImpossibleInputWalk, ACaptionClickedAfterATryEditsItsInput) {
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(GetParam()));
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";
    std::vector<std::pair<int, QString>> inputs = inputsOnShow();
    for (auto& [i, back] : inputs)
        if (const auto typed = typedCase.find(i); typed != typedCase.end()) back = typed->second;
    QStringList faults;
    for (const auto& [i, back] : inputs) {
        form->Label_Click(i);
        if (form->editLabelIndex() != i) continue;
        for (const QString& typed : ImpossibleTexts()) {
            if (CaptionClickEndsTheProgram(GetParam(), i, typed)) continue;
            typeOverAndEnter(i, typed);
            if (window)
                for (const QString& f : clickEveryCaption({}, i))
                    faults << QStringLiteral("%1 %2: %3").arg(i).arg(Quoted(typed), f);
            if (!window) {
                faults << QStringLiteral("%1 %2: the window closed").arg(i).arg(Quoted(typed));
                ASSERT_TRUE(open(*m));
                continue;
            }
            typeOverAndEnter(i, back);
            ASSERT_TRUE(window) << GetParam() << " closed on typing back input " << i;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << GetParam() << ":\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, ImpossibleInputWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

// A window is left out only while it really takes nothing to walk.
TEST_F(ImpossibleInputWalk, WindowsLeftOutAreNoFormsOrHaveNoInputs) {
    for (const test::LeftOutWindow& left : test::LeftOutWindows()) {
        const ModuleInfo* m = currentModules()->byTag(QString::fromLatin1(left.tag));
        ASSERT_NE(m, nullptr) << left.tag << " is registered no more: delete it from the windows left out";
        if (!open(*m)) continue;
        EXPECT_TRUE(inputsOnShow().empty()) << left.tag << " has inputs now: walk it (" << left.reason << ")";
        closeStrayWindows();
    }
}

// Every known fault names a window the walk walks, so none is forgotten in the list.
TEST(ImpossibleInputKnownFaults, NameWalkedWindows) {
    const std::vector<std::string> walked = test::WalkedWindowTags();
    for (const KnownImpossibleInputFault& k : KnownImpossibleInputFaults())
        EXPECT_NE(std::find(walked.begin(), walked.end(), k.window), walked.end())
            << k.window << " " << k.input << " \"" << k.typed << "\": no such window is walked";
}

}  // namespace
}  // namespace molvane
