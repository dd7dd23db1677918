//  - Over the typical case of each window that has one (registered_windows.h), "12e"
//    typed key by key into each input on show and not left shows what "abc" typed there
//    shows, its reasons aside: every label, button and input, each picture's pixels and
//    each bar's fill, never the results of 12; and nothing is said of the input while
//    the number is typed (what it says once left is the "12e" way above).
// How a case is typed in every window the program registers: a result never depends on
// it, and a text that is more than a number is none.
//  - The case the registry walks type (case_walk.h) is typed key by key, then into a
//    fresh window each other way a user types it: each value pasted whole (select all,
//    one Ctrl+V); key by key in the reverse order of its inputs; on the number pad's
//    buttons ("C", the digits, then its Enter "<") where the window has a pad; over a
//    first value left with Enter (each input typed another value, Enter, then the
//    case's value over it); and with a stray digit in its middle taken out again (the
//    caret moved back with Left, then Backspace). Each time the window must show the same texts: every
//    label and button, the message line among them, and every input. And after every
//    way each input on show holds a text whose number is the value the window computes
//    with (its bound field, in the unit on show, to the text's own digits), or shows
//    the reason it does not.
//  - The same again with a second case of each window (second_cases.h), its values
//    other than the first's, so that no way holds for one case only.
//  - Over the typed case, each input on show takes "12,5" and "1,000" in turn: the
//    window must show what it shows for a word there ("abc": a reason on show that
//    names the input, here with the comma, and no result), never the results of 12 or 1.
//    So must "12e" once it is left with Enter (a number still being typed is no number
//    once complete); and "1e400" typed key by key, whose last key no input takes, has
//    the reason on show. The same again over the second case.
//
// What fails today is listed in typing_ways_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks.

#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "case_walk.h"
#include "core/module_registry.h"
#include "core/quantity.h"
#include "core/typed_number.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "second_cases.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "typing_ways_known_faults.h"

namespace molvane {
namespace {

using test::Quoted;
using test::ShownList;

using test::BackspacedInTheMiddle;
using test::DecimalsOf;
using test::FirstValueFor;
using test::KeyByKey;
using test::OnThePad;
using test::OtherWays;
using test::OverAFirstValue;
using test::PastedWhole;
using test::Reversed;
using test::SecondCase;
using test::TypedCase;

const QString FirstChangedAfter = QStringLiteral("its first input changed after the case");
// Every input's caption clicked once the case is typed a way: after the way's name.
const QString CaptionsClickedAfter = QStringLiteral("captions clicked after ");

using test::ShownByName;

class TypingWaysWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        test::CaseWalk::SetUp();
        paints = false;  // what each way of typing shows is compared, never its pixels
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
            if (k != key.end() && k->second == text) continue;
            // Two texts that differ in their blanks alone are shown as they stand.
            const bool blanks = k != key.end() && Quoted(k->second) == Quoted(text);
            const auto shown = [&](const QString& t) { return blanks ? u'"' + t + u'"' : Quoted(t); };
            out << QStringLiteral("%1 %2 was %3")
                       .arg(name, shown(text), k == key.end() ? QStringLiteral("nothing") : shown(k->second));
        }
        for (const auto& [name, text] : key)
            if (!other.count(name)) out << QStringLiteral("%1 gone, was %2").arg(name, Quoted(text));
        return out;
    }

    // Each input on show whose text is not the value the window computes with (the
    // field bound to it as the window shows it: through the field's format, else its
    // number in the unit on show), to the digits either text gives (a value shown cut
    // to its decimals is the value), where the input shows no reason of its own.
    QStringList textsNotComputedWith() const {
        QStringList out;
        for (const auto& [i, caption] : inputsOnShow()) {
            const InputField* f = form->bindings().inputField(i);
            // The input's own reason, on show: another input's says nothing of this one.
            if (!f || !f->bound() ||
                (!form->bindings().inputNote(i).isEmpty() && !form->bindings().reasonOnShow(i).isEmpty()))
                continue;
            const Quantity value = f->kept();
            const bool blank = value.blank();
            const double kept = value.or0();
            const QString asShown = test::ComputedWithText(*form, i);
            const QString text = caption.trimmed();
            const TypedNumber read = ReadTypedNumber(text), computed = ReadTypedNumber(asShown);
            bool holds = text.compare(asShown, Qt::CaseInsensitive) == 0;
            if (!holds && !blank && !f->meaning.word.isEmpty() &&
                text.compare(f->meaning.word, Qt::CaseInsensitive) == 0)
                holds = kept == f->meaning.wordValue;
            if (!holds && read.isNumber() && computed.isNumber()) {
                const double within =
                    std::pow(10.0, -std::min(DecimalsOf(text), DecimalsOf(asShown))) + 1e-9 * std::fabs(computed.value);
                holds = std::fabs(read.value - computed.value) <= within;
            }
            // A blank field under a hint the window shows in an empty input.
            if (!holds && blank) holds = read.kind != TypedNumber::Kind::Number && form->bindings().showsHint(i);
            if (!holds)
                out << QStringLiteral("input %1 %2: the window computes with %3, no reason on show")
                           .arg(i)
                           .arg(Quoted(caption), blank ? QStringLiteral("no value") : Quoted(asShown));
        }
        return out;
    }

    // Types `typed` into a fresh window each way of OtherWays (the pad where the
    // window has one): what each shows other than `keyByKey`, with the inputs whose
    // text is not what the window computes with, under the way's name after `prefix`.
    void walkWays(const ModuleInfo& m, const TypedCase& typed, const ShownByName& keyByKey, const QString& prefix,
                  std::map<QString, QStringList>& faults) {
        for (const QString& way : OtherWays()) {
            if (!openUntyped(m)) return;
            if (way == OnThePad && !form->hasNumberPad()) continue;
            QStringList& list = faults[prefix + way];
            list = typeCaseWay(way, typed);
            if (!list.isEmpty()) continue;
            list << differences(keyByKey, endOnFirstInput(typed)) << textsNotComputedWith();
            if (qEnvironmentVariableIsSet("MOLVANE_WALK_DEBUG") && !list.isEmpty()) {
                QString steps;
                for (const auto& [i, text] : typed) steps += QStringLiteral(" %1:%2").arg(i).arg(text);
                list << QStringLiteral("[the case:%1]").arg(steps);
            }
            faults[prefix + CaptionsClickedAfter + way] = clickEveryCaption();
        }
    }

    // A result on show is of the values on show: the case typed key by key, then its
    // first input typed over with another value, shows what that case typed afresh
    // shows (what the first input gives carried to every result, none left of the
    // value before). What differs, else nothing.
    QStringList firstChangedAfter(const ModuleInfo& m, const TypedCase& typed) {
        if (typed.empty() || !openUntyped(m)) return {};
        if (QStringList wrong = typeCaseWay(KeyByKey, typed); !wrong.isEmpty()) return wrong;
        TypedCase afresh = typed;
        afresh.front().second = FirstValueFor(typed.front().second);
        test::TypeOver(*form, afresh.front().first, afresh.front().second);
        if (!window) return {QStringLiteral("the window closed")};
        const ShownByName changed = endOnFirstInput(afresh);
        if (!openUntyped(m)) return {};
        if (QStringList wrong = typeCaseWay(KeyByKey, afresh); !wrong.isEmpty()) return wrong;
        return differences(endOnFirstInput(afresh), changed);
    }

    // What `shown` shows other than `ofWord`, what the window shows for a word typed
    // into input `input`, each as "control 'this' where 'abc' gives 'that'", marked
    // where it is what `ofLeading` shows for the number `leading`. Where the window says
    // the input is no number its words differ ("Not a number" and why), and the input
    // shows its own text; everything else it shows is what it shows for a word.
    static QStringList otherThanForAWord(const ShownByName& shown, const ShownByName& ofWord, int input,
                                         const ShownByName& ofLeading, const QString& leading) {
        QStringList list;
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
        return list;
    }

    // "12e" typed key by key over input `input` of the typed case and not left: what the
    // window shows other than for "abc" typed there the same way, pictures and bars
    // among it, and anything it says of the input while the number is typed.
    QStringList stillTyped(int input) {
        const QString back = typedCase.count(input) ? typedCase[input] : form->Label(input)->caption();
        const QString twelve = QStringLiteral("12");
        typeOver(input, twelve);
        const ShownByName ofTwelve = shownNow(true);
        typeOver(input, QStringLiteral("abc"));
        const ShownByName ofWord = shownNow(true);
        typeOver(input, QStringLiteral("12e"));
        if (!window) return {QStringLiteral("the window closed")};
        QStringList list = otherThanForAWord(shownNow(true), ofWord, input, ofTwelve, twelve);
        if (form->editLabelIndex() != input || !form->TextS || form->TextS->text() != QLatin1String("12e"))
            list << QStringLiteral("the edit box does not hold '12e' over the input");
        const QString note = form->bindings().inputNote(input), reason = form->bindings().reasonOnShow(input);
        if (!note.isEmpty() || !reason.isEmpty())
            list << QStringLiteral("says %1 while it is typed").arg(Quoted(reason.isEmpty() ? note : reason));
        typeOver(input, back);
        return list;
    }

    // "12,5", "1,000" and "12e" (left) typed over input `input` of the typed case: what
    // the window shows other than what it shows for a word there, and a reason missing.
    std::map<QString, QStringList> moreThanANumber(int input) {
        const QString back = typedCase.count(input) ? typedCase[input] : form->Label(input)->caption();
        const QString name = form->bindings().inputName(input);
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
            const QString reason = form->bindings().reasonOnShow(input);
            if (reason.isEmpty())
                list << QStringLiteral("no reason on show naming %1 (its note: %2, the line: %3)")
                            .arg(Quoted(name), Quoted(form->bindings().inputNote(input)),
                                 Quoted(form->bindings().noteLineText()));
            else if (!leave && !reason.contains(QStringLiteral("comma")))
                list << QStringLiteral("the reason does not name the comma: %1").arg(Quoted(reason));
            list << otherThanForAWord(shown, ofWord, input, ofLeading, leading);
            // The input's caption clicked while the text stands.
            faults[CaptionsClickedAfter + text] << clickEveryCaption({}, input);
            if (!window) return faults;
            typeOver(input, back);
        }
        // Texts beyond what many inputs take, typed key by key and pasted whole: each
        // stands as typed, or shows the value the window uses in its place with the
        // reason (a count held to its limit), never a shorter text's value ("1e40" of
        // "1e400", "-10" of "-100") without a word; one too large to hold says so and
        // shows what a word shows.
        for (const QString& text : {QStringLiteral("1e400"), QStringLiteral("-100"), QStringLiteral("1e40")}) {
            QStringList& list = faults[text];
            const bool tooLarge = text == QLatin1String("1e400");
            for (const bool pasted : {true, false}) {
                const QString way = pasted ? QStringLiteral("pasted: ") : QString();
                // What a word shows, typed the same way: pasted from the same start, or
                // key by key after the number typed on the way ("1e40"), whose own
                // effects the window keeps.
                ShownByName ofWord;
                typeOver(input, back);
                if (tooLarge) {
                    if (pasted) {
                        test::TypeOver(*form, input, QStringLiteral("abc"), 0);
                        ofWord = shownNow();
                        typeOver(input, back);
                    } else {
                        typeOver(input, QStringLiteral("1e40"));
                        typeOver(input, QStringLiteral("abc"));
                        ofWord = shownNow();
                    }
                }
                if (pasted)
                    test::TypeOver(*form, input, text, 0);
                else
                    typeOver(input, text);
                if (!window) {
                    list << QStringLiteral("the window closed");
                    return faults;
                }
                const QString caption = form->Label(input)->caption();
                const TypedNumber shownAs = ReadCompleteNumber(caption), typedAs = ReadCompleteNumber(text);
                const bool sameNumber = shownAs.isNumber() && typedAs.isNumber() && shownAs.value == typedAs.value;
                if (caption != text && !sameNumber && form->bindings().reasonOnShow(input).isEmpty())
                    list << QStringLiteral("%1%2 shows %3 without a word").arg(way, Quoted(name), Quoted(caption));
                if (!tooLarge || caption != text) continue;
                if (!form->bindings().reasonOnShow(input).contains(QStringLiteral("not taken")))
                    list << QStringLiteral("%1no reason on show naming %2 (its note: %3, the line: %4)")
                                .arg(way, Quoted(name), Quoted(form->bindings().inputNote(input)),
                                     Quoted(form->bindings().noteLineText()));
                for (const auto& [control, now] : shownNow()) {
                    const QString word = ofWord.count(control) ? ofWord.at(control) : QString();
                    if (now == word || now.contains(QStringLiteral("not taken")) ||
                        word.contains(QStringLiteral("Not a number")) ||
                        control == QStringLiteral("input %1").arg(input))
                        continue;
                    list << QStringLiteral("%1%2 %3 where 'abc' gives %4").arg(way, control, Quoted(now), Quoted(word));
                }
            }
            // The input's caption clicked while the text stands.
            faults[CaptionsClickedAfter + text] << clickEveryCaption({}, input);
            if (!window) return faults;
        }
        typeOver(input, back);
        return faults;
    }

    // Runs `each` over every input on show that a click edits, its faults under the way's
    // name each names after `prefix`, the input first; `tried` counts the inputs.
    template <class Each>
    void overEachInputEdited(const QString& prefix, std::map<QString, QStringList>& faults, int& tried, Each each) {
        tried = 0;
        for (const auto& [input, caption] : inputsOnShow()) {
            form->Label_Click(input);
            if (form->editLabelIndex() != input) continue;
            ++tried;
            for (const auto& [text, list] : each(input))
                for (const QString& f : list) faults[prefix + text] << QStringLiteral("%1: %2").arg(input).arg(f);
            ASSERT_TRUE(window) << GetParam() << " closed on input " << input;
        }
    }

    // The texts of moreThanANumber typed into each input on show that a click edits,
    // each fault under its text's name after `prefix` (every text has its list, empty
    // when it passed); `tried` counts the inputs typed into.
    void textsMoreThanANumber(const QString& prefix, std::map<QString, QStringList>& faults, int& tried) {
        overEachInputEdited(prefix, faults, tried, [this](int input) { return moreThanANumber(input); });
        for (const char* text : {"12,5", "1,000", "12e", "1e400", "-100", "1e40"}) {
            faults[prefix + QString::fromLatin1(text)];
            faults[prefix + CaptionsClickedAfter + QString::fromLatin1(text)];
        }
    }
};

// A number whose exponent is still to be typed is walked over the typical case alone.
const QString StillTyped = QStringLiteral("12e still typed");

// The walked windows with a typical case (registered_windows.h).
std::vector<std::string> WindowsWithATypicalCase() {
    std::vector<std::string> tags;
    for (const std::string& tag : test::WalkedWindowTags())
        if (test::TypicalInputs().count(QString::fromStdString(tag))) tags.push_back(tag);
    return tags;
}

// Faults found against the known ones, for each way tried (every way a test tries has
// its list, empty when it passed): each list names only what changed.
void CompareWithKnown(const QString& tag, const std::map<QString, QStringList>& faults) {
    QStringList found, fixed;
    for (const auto& [way, list] : faults) {
        // Behaviour by design, as intended_behaviour.h quotes it, is no fault.
        if (test::IntendedFinding("typing ways", tag.toStdString(), way.toStdString(),
                                  list.join(QStringLiteral("; ")).replace(u'"', u'\'')))
            continue;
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
    const TypedCase typed = walkedCase();
    ASSERT_FALSE(typed.empty()) << GetParam() << ": no case typed";
    const ShownByName keyByKey = endOnFirstInput(typed);

    std::map<QString, QStringList> faults;
    faults[KeyByKey] = textsNotComputedWith();
    faults[CaptionsClickedAfter + KeyByKey] = clickEveryCaption();
    walkWays(*m, typed, keyByKey, QString(), faults);
    faults[FirstChangedAfter] = firstChangedAfter(*m, typed);
    CompareWithKnown(tag, faults);
}

TEST_P(TypingWaysWalk, TheSecondCaseShowsTheSameHoweverItIsTyped) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    const auto second = test::SecondInputs().find(tag);
    ASSERT_NE(second, test::SecondInputs().end()) << GetParam() << ": no second case in second_cases.h";
    ASSERT_TRUE(openUntyped(*m));
    const TypedCase& typed = second->second;
    // Typed as the user types it: into inputs on show.
    for (const auto& [i, text] : typed) {
        answers->sinceReset = 0;
        ASSERT_TRUE(form->Label(i) && form->Label(i)->isVisibleTo(form))
            << GetParam() << ": input " << i << " of the second case is not on show";
        test::TypeOver(*form, i, text);
        ASSERT_TRUE(window) << GetParam() << " closed typing its second case";
    }
    const ShownByName keyByKey = endOnFirstInput(typed);

    std::map<QString, QStringList> faults;
    faults[SecondCase + KeyByKey] = textsNotComputedWith();
    faults[SecondCase + CaptionsClickedAfter + KeyByKey] = clickEveryCaption();
    walkWays(*m, typed, keyByKey, SecondCase, faults);
    CompareWithKnown(tag, faults);
}

TEST_P(TypingWaysWalk, ATextMoreThanANumberIsNoneAndSaysWhy) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";
    std::map<QString, QStringList> faults;
    int tried = 0;
    textsMoreThanANumber(QString(), faults, tried);
    if (HasFatalFailure()) return;
    ASSERT_GT(tried, 0) << GetParam() << ": no input a click edits";
    CompareWithKnown(tag, faults);
}

TEST_P(TypingWaysWalk, TheSecondCaseTakesATextMoreThanANumberAsNone) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    const auto second = test::SecondInputs().find(tag);
    ASSERT_NE(second, test::SecondInputs().end()) << GetParam() << ": no second case in second_cases.h";
    ASSERT_TRUE(openUntyped(*m));
    for (const auto& [i, text] : second->second) {
        test::TypeOver(*form, i, text);
        ASSERT_TRUE(window) << GetParam() << " closed typing its second case";
    }
    std::map<QString, QStringList> faults;
    int tried = 0;
    textsMoreThanANumber(SecondCase, faults, tried);
    if (HasFatalFailure()) return;
    CompareWithKnown(tag, faults);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, TypingWaysWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

// Every second case is of a window the walk walks.
// The same walk over the windows with a typical case.
class TypicalCaseWalk : public TypingWaysWalk {};

TEST_P(TypicalCaseWalk, ANumberStillTypedShowsWhatAWordShowsAndSaysNothing) {
    const QString tag = QString::fromStdString(GetParam());
    const ModuleInfo* m = currentModules()->byTag(tag);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";
    std::map<QString, QStringList> faults;
    int tried = 0;
    overEachInputEdited(QString(), faults, tried, [this](int input) {
        return std::map<QString, QStringList>{{StillTyped, stillTyped(input)}};
    });
    if (HasFatalFailure()) return;
    ASSERT_GT(tried, 0) << GetParam() << ": no input a click edits";
    faults[StillTyped];
    CompareWithKnown(tag, faults);
}

INSTANTIATE_TEST_SUITE_P(EveryWindowWithATypicalCase, TypicalCaseWalk, ::testing::ValuesIn(WindowsWithATypicalCase()),
                         test::WindowTestName);

TEST(TypingWaysSecondCases, AreOfWalkedWindows) {
    const std::vector<std::string> walked = test::WalkedWindowTags();
    for (const auto& [tag, inputs] : test::SecondInputs())
        EXPECT_NE(std::find(walked.begin(), walked.end(), tag.toStdString()), walked.end())
            << tag.toStdString() << ": no such window is walked";
}

// Every known fault names a window the walk walks and a way it tries.
TEST(TypingWaysKnownFaults, NameWalkedWindowsAndWays) {
    const std::vector<std::string> walked = test::WalkedWindowTags();
    for (const KnownTypingWaysFault& k : KnownTypingWaysFaults()) {
        EXPECT_NE(std::find(walked.begin(), walked.end(), k.window), walked.end())
            << k.window << ": no such window is walked";
        QString way = QString::fromLatin1(k.way);
        if (way.startsWith(SecondCase)) way = way.mid(SecondCase.size());
        if (way.startsWith(CaptionsClickedAfter)) way = way.mid(CaptionsClickedAfter.size());
        if (way == StillTyped) {
            EXPECT_TRUE(test::TypicalInputs().count(QString::fromLatin1(k.window)))
                << k.window << " \"" << k.way << "\": walked over a typical case alone, and it has none";
        }
        const bool typingWay = way == KeyByKey || way == FirstChangedAfter ||
                               std::find(OtherWays().begin(), OtherWays().end(), way) != OtherWays().end();
        EXPECT_TRUE(typingWay || way == QLatin1String("12,5") || way == QLatin1String("1,000") ||
                    way == QLatin1String("12e") || way == QLatin1String("1e400") || way == QLatin1String("-100") ||
                    way == QLatin1String("1e40") || way == StillTyped)
            << k.window << " \"" << k.way << "\": no such way is tried";
    }
}

}  // namespace
}  // namespace molvane
