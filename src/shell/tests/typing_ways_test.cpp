// How a case is typed in every window the program registers: a result never depends on
// it, and a text that is more than a number is none.
//  - The case the registry walks type (case_walk.h) is typed key by key, then into a
//    fresh window with each value pasted whole (select all, one Ctrl+V), then again key
//    by key in the reverse order of its inputs; each time the window must show the same
//    texts: every label and button, the message line among them, and every input.
//  - Over the typed case, each input on show takes "12,5" and "1,000" in turn: the
//    window must show what it shows for a word there ("abc": a reason on show that
//    names the input, here with the comma, and no result), never the results of 12 or 1.
//    So must "12e" once it is left with Enter (a number still being typed is no number
//    once complete); and "1e400" typed key by key, whose last key no input takes, has
//    the reason on show.
//
// What fails today is listed in typing_ways_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks.

#include <QtCore/QStringList>
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "case_walk.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "registered_windows.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "typing_ways_known_faults.h"

namespace molvane {
namespace {

using test::Quoted;
using test::ShownList;

const QString PastedWhole = QStringLiteral("pasted whole");
const QString Reversed = QStringLiteral("in reverse order");

// What a window shows once a case is typed: each control read by its name among the
// window's controls (a control made while typing has no place to compare by).
using ShownByName = std::map<QString, QString>;

class TypingWaysWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // Everything the window shows now, as the user reads it: every label and button
    // (an empty text when not on show) and every input's caption.
    ShownByName shownNow() const {
        test::SettleLayouts();
        ShownByName out;
        std::map<QString, int> seen;
        const auto put = [&](const QWidget* w, const QString& text) {
            QString name =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            const int nth = seen[name]++;
            if (nth > 0) name += QStringLiteral("#%1").arg(nth);
            out[name] = text;
        };
        const std::vector<QWidget*> read = test::ReadControls(*form);
        const ShownList texts = test::ShownTexts(*form, read);
        for (size_t k = 0; k < read.size(); ++k) put(read[k], texts[k]);
        for (int i : form->Label.indices())
            if (const ValueLabel* l = form->Label(i))
                out[QStringLiteral("input %1").arg(i)] = l->isVisibleTo(form) ? l->caption() : QString();
        return out;
    }

    // The case ends where every way of typing it ends: on its first input, as a click
    // there leaves the window.
    ShownByName endOnFirstInput(const std::vector<std::pair<int, QString>>& typed) {
        if (!typed.empty()) form->Label_Click(typed.front().first);
        return shownNow();
    }

    // What differs between two windows' texts, each as "name: 'this' where key by key
    // shows 'that'".
    static QStringList differences(const ShownByName& key, const ShownByName& other) {
        QStringList out;
        for (const auto& [name, text] : other) {
            const auto k = key.find(name);
            const QString was = k == key.end() ? QStringLiteral("nothing") : Quoted(k->second);
            if (k == key.end() || k->second != text) out << QStringLiteral("%1 %2 was %3").arg(name, Quoted(text), was);
        }
        for (const auto& [name, text] : key)
            if (!other.count(name)) out << QStringLiteral("%1 gone, was %2").arg(name, Quoted(text));
        return out;
    }

    // Types `text` over input `input`, left with Enter where `leave` says so.
    void typeWay(int input, const QString& text, bool leave) {
        typeOver(input, text);
        if (leave && window && form->editLabelIndex() == input && form->TextS)
            test::PressKey(form->TextS, Qt::Key_Return);
    }

    // "12,5", "1,000" and "12e" (left) typed over input `input` of the typed case: what
    // the window shows other than what it shows for a word there, and a reason missing.
    std::map<QString, QStringList> moreThanANumber(int input) {
        const QString back = typedCase.count(input) ? typedCase[input] : form->Label(input)->caption();
        const QString name = form->inputName(input);
        std::map<QString, QStringList> faults;
        for (const auto& [text, leading] : {std::pair<QString, QString>{QStringLiteral("12,5"), QStringLiteral("12")},
                                            {QStringLiteral("1,000"), QStringLiteral("1")},
                                            {QStringLiteral("12e"), QStringLiteral("12")}}) {
            QStringList& list = faults[text];
            const bool leave = text == QLatin1String("12e");
            typeWay(input, leading, leave);
            const ShownByName ofLeading = shownNow();
            typeWay(input, QStringLiteral("abc"), leave);
            const ShownByName ofWord = shownNow();
            typeWay(input, text, leave);
            if (!window) {
                list << QStringLiteral("the window closed");
                return faults;
            }
            const ShownByName shown = shownNow();
            if (qEnvironmentVariableIsSet("MOLVANE_WALK_DEBUG") && ofLeading == ofWord)
                list << QStringLiteral("[%1 and 'abc' show the same in %2]").arg(leading, Quoted(name));
            const QString reason = form->reasonOnShow(input);
            if (reason.isEmpty())
                list << QStringLiteral("no reason on show naming %1 (its note: %2, the line: %3)")
                            .arg(Quoted(name), Quoted(form->inputNote(input)), Quoted(form->noteLineText()));
            else if (!leave && !reason.contains(QStringLiteral("comma")))
                list << QStringLiteral("the reason does not name the comma: %1").arg(Quoted(reason));
            // Where the window says the input is no number its words differ ("Not a
            // number" and why); everything else it shows is what it shows for a word.
            for (const auto& [control, now] : shown) {
                const QString word = ofWord.count(control) ? ofWord.at(control) : QString();
                if (now == word || now.contains(QStringLiteral("Not a number")) ||
                    word.contains(QStringLiteral("Not a number")) || control == QStringLiteral("input %1").arg(input))
                    continue;
                const bool asLeading = ofLeading.count(control) && ofLeading.at(control) == now;
                list << QStringLiteral("%1 %2 where 'abc' gives %3%4")
                            .arg(control, Quoted(now), Quoted(word),
                                 asLeading ? QStringLiteral(" (as for %1)").arg(leading) : QString());
            }
            typeOver(input, back);
        }
        // A last key no input takes: the reason is on show.
        QStringList& large = faults[QStringLiteral("1e400")];
        typeOver(input, QStringLiteral("1e400"));
        if (!window) {
            large << QStringLiteral("the window closed");
            return faults;
        }
        if (!form->reasonOnShow(input).contains(QStringLiteral("not taken")))
            large << QStringLiteral("no reason on show naming %1 (its note: %2, the line: %3)")
                         .arg(Quoted(name), Quoted(form->inputNote(input)), Quoted(form->noteLineText()));
        typeOver(input, back);
        return faults;
    }
};

// Faults found against the known ones, for each way tried (every way a test tries has
// its list, empty when it passed): each list names only what changed.
void CompareWithKnown(const QString& tag, const std::map<QString, QStringList>& faults) {
    QStringList found, fixed;
    for (const auto& [way, list] : faults) {
        const bool isKnown =
            std::any_of(KnownTypingWaysFaults().begin(), KnownTypingWaysFaults().end(),
                        [&](const auto& k) { return tag == QLatin1String(k.window) && way == QLatin1String(k.way); });
        if (!list.isEmpty() && !isKnown)
            found << QStringLiteral("{\"%1\", \"%2\", \"%3\"},")
                         .arg(tag, way, list.join(QStringLiteral("; ")).replace(u'"', u'\''));
        if (list.isEmpty() && isKnown) fixed << QStringLiteral("{\"%1\", \"%2\", ...}").arg(tag, way);
    }
    EXPECT_TRUE(found.isEmpty()) << tag.toStdString() << ": " << found.size()
                                 << " ways fail that typing_ways_known_faults.h does not list:\n"
                                 << found.join(u'\n').toStdString();
    EXPECT_TRUE(fixed.isEmpty()) << tag.toStdString() << ": " << fixed.size()
                                 << " ways listed in typing_ways_known_faults.h pass now; delete their lines:\n"
                                 << fixed.join(u'\n').toStdString();
}

TEST_P(TypingWaysWalk, TheSameCaseShowsTheSameHoweverItIsTyped) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";
    // A window that shows results as it opens, with nothing typed, has its case in
    // its inputs: each one on show is typed again as it reads.
    std::vector<std::pair<int, QString>> typed = typedInOrder;
    if (typed.empty()) {
        for (const auto& [i, caption] : inputsOnShow())
            if (!caption.trimmed().isEmpty()) typed.emplace_back(i, caption);
        for (const auto& [i, text] : typed) test::TypeOver(*form, i, text);
    }
    // One that shows nothing typed at all takes ones, as the impossible-input walk
    // types them, until a number it shows changes.
    if (typed.empty()) {
        const ShownByName before = shownNow();
        for (const auto& [i, caption] : inputsOnShow()) {
            test::TypeOver(*form, i, QStringLiteral("1"));
            typed.emplace_back(i, QStringLiteral("1"));
            const ShownByName now = shownNow();
            if (std::any_of(now.begin(), now.end(), [&](const auto& c) {
                    return !c.first.startsWith(QStringLiteral("input ")) && test::HoldsNumber(c.second) &&
                           (!before.count(c.first) || before.at(c.first) != c.second);
                }))
                break;
        }
    }
    ASSERT_FALSE(typed.empty()) << GetParam() << ": no case typed";
    const ShownByName keyByKey = endOnFirstInput(typed);

    std::map<QString, QStringList> faults;
    for (const QString& way : {PastedWhole, Reversed}) {
        ASSERT_TRUE(openUntyped(*m));
        std::vector<std::pair<int, QString>> order = typed;
        if (way == Reversed) std::reverse(order.begin(), order.end());
        for (const auto& [i, text] : order) {
            answers->sinceReset = 0;
            test::TypeOver(*form, i, text, way == PastedWhole ? 0 : 40);
            ASSERT_TRUE(window) << GetParam() << " closed typing " << way.toStdString();
        }
        faults[way] = differences(keyByKey, endOnFirstInput(typed));
        if (qEnvironmentVariableIsSet("MOLVANE_WALK_DEBUG") && !faults[way].isEmpty()) {
            QString steps;
            for (const auto& [i, text] : typed) steps += QStringLiteral(" %1:%2").arg(i).arg(text);
            faults[way] << QStringLiteral("[the case:%1]").arg(steps);
        }
    }
    CompareWithKnown(tag, faults);
}

TEST_P(TypingWaysWalk, ATextMoreThanANumberIsNoneAndSaysWhy) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";
    // Every input on show that a click edits.
    std::map<QString, QStringList> faults;
    int tried = 0;
    for (const auto& [input, caption] : inputsOnShow()) {
        form->Label_Click(input);
        if (form->editLabelIndex() != input) continue;
        ++tried;
        for (const auto& [text, list] : moreThanANumber(input))
            for (const QString& f : list) faults[text] << QStringLiteral("%1: %2").arg(input).arg(f);
        ASSERT_TRUE(window) << GetParam() << " closed on input " << input;
    }
    ASSERT_GT(tried, 0) << GetParam() << ": no input a click edits";
    for (const char* text : {"12,5", "1,000", "12e", "1e400"}) faults[QString::fromLatin1(text)];
    CompareWithKnown(tag, faults);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, TypingWaysWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

// Every known fault names a window the walk walks and a way it tries.
TEST(TypingWaysKnownFaults, NameWalkedWindowsAndWays) {
    const std::vector<std::string> walked = test::WalkedWindowTags();
    for (const KnownTypingWaysFault& k : KnownTypingWaysFaults()) {
        EXPECT_NE(std::find(walked.begin(), walked.end(), k.window), walked.end())
            << k.window << ": no such window is walked";
        const QString way = QString::fromLatin1(k.way);
        EXPECT_TRUE(way == PastedWhole || way == Reversed || way == QLatin1String("12,5") ||
                    way == QLatin1String("1,000") || way == QLatin1String("12e") || way == QLatin1String("1e400"))
            << k.window << " \"" << k.way << "\": no such way is tried";
    }
}

}  // namespace
}  // namespace molvane
