// A case file holds what the window holds, in every window the program registers: over
// the case the registry walks type (case_walk.h), each input on show that a click edits
// takes a text that holds no number ("abc", "12,5", "12e" left with Enter, "1e400"),
// and the case saved then is the case saved with that input emptied; and so over each
// window's second case. A text that cannot be taken is written as not given, never as
// the number a caption read again gives, a half-typed number's value or a 0.
//
// What fails today is listed in saved_texts_known_faults.h; a listed line that passes
// fails the walk as well, so the list only shrinks.

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "case_walk.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "saved_texts_known_faults.h"
#include "second_cases.h"
#include "support/form_access.h"

namespace molvane {
namespace {

using test::Quoted;

class SavedTextsWalk : public test::CaseWalk, public ::testing::WithParamInterface<std::string> {
protected:
    // The case the window saves now, as its file holds it; empty where it saves none.
    QByteArray saved() {
        const QString path = dir.filePath(QStringLiteral("case"));
        QFile::remove(path);
        if (!test::WriteCaseFile(*form, path)) return {};
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The first line where two files differ, as "line n 'this' where <against> 'that'";
    // the lines in `volatile` differ from one save to the next of the same case (a
    // filler the format draws at random) and are passed over.
    static QString firstDifference(const QByteArray& got, const QByteArray& other, const QString& against,
                                   const std::set<qsizetype>& volatileLines) {
        const QList<QByteArray> a = got.split('\n'), b = other.split('\n');
        for (qsizetype k = 0; k < std::max(a.size(), b.size()); ++k) {
            const QString x = k < a.size() ? QString::fromLatin1(a[k]) : QString();
            const QString y = k < b.size() ? QString::fromLatin1(b[k]) : QString();
            if (x != y && !volatileLines.count(k))
                return QStringLiteral("line %1 %2 where %3 %4").arg(k + 1).arg(Quoted(x), against, Quoted(y));
        }
        return {};
    }

    // The lines of two saves of one case that differ.
    static std::set<qsizetype> differingLines(const QByteArray& one, const QByteArray& two) {
        const QList<QByteArray> a = one.split('\n'), b = two.split('\n');
        std::set<qsizetype> out;
        for (qsizetype k = 0; k < std::min(a.size(), b.size()); ++k)
            if (a[k] != b[k]) out.insert(k);
        return out;
    }

    // Every input's caption but input `but`'s.
    std::map<int, QString> otherCaptions(int but) const {
        std::map<int, QString> out;
        for (int i : form->Label.indices())
            if (const ValueLabel* l = form->Label(i); l && i != but) out[i] = l->caption();
        return out;
    }

    // Types each text into each input on show and compares the case saved with the one
    // saved with that input emptied (see the top of this file), then with what
    // saved_texts_known_faults.h lists for the window and the case.
    void walk(bool secondCase) {
        ASSERT_TRUE(dir.isValid());
        QStringList faults;
        for (const auto& [input, caption] : inputsOnShow()) {
            form->Label_Click(input);
            if (form->editLabelIndex() != input) continue;
            const QString back = typedCase.count(input) ? typedCase[input] : caption;
            typeOverAndEnter(input, QString());
            ASSERT_TRUE(window) << GetParam() << " closed on input " << input;
            const QByteArray emptied = saved();
            const std::set<qsizetype> volatileLines = differingLines(emptied, saved());
            const std::map<int, QString> othersEmptied = otherCaptions(input);
            // Where typing into the input changes another one by the window's rule (a
            // radius typed gives up the chord; any text does, as its first key already
            // did), the case with that text is the case with a word there; else it is
            // the case with the input emptied.
            QByteArray ofWord;
            for (const char* text : {"abc", "12,5", "12e", "1e400"}) {
                typeOverAndEnter(input, back);
                typeOverAndEnter(input, QString::fromLatin1(text));
                ASSERT_TRUE(window) << GetParam() << " closed on input " << input;
                const QByteArray got = saved();
                const bool word = ofWord.isNull();
                if (word) ofWord = got;
                const bool othersChanged = otherCaptions(input) != othersEmptied;
                if (othersChanged && word) continue;
                const QString d = othersChanged
                                      ? firstDifference(got, ofWord, QStringLiteral("'abc' gives"), volatileLines)
                                      : firstDifference(got, emptied, QStringLiteral("emptied"), volatileLines);
                if (qEnvironmentVariableIsSet("MOLVANE_WALK_DEBUG") && !d.isEmpty())
                    printf("== %d %s\n-- emptied:\n%s\n-- got:\n%s\n", input, text, emptied.constData(),
                           got.constData());
                if (!d.isEmpty())
                    faults << QStringLiteral("%1 %2: %3").arg(input).arg(Quoted(QString::fromLatin1(text)), d);
            }
            typeOverAndEnter(input, back);
        }
        const QString tag = QString::fromStdString(GetParam());
        // The list holds the texts with their double quotes as single ones.
        QString found = faults.join(QStringLiteral("; ")).replace(u'"', u'\'');
        // Behaviour by design, as intended_behaviour.h quotes it, is no fault.
        if (test::IntendedFinding("saved texts", GetParam(), secondCase ? "second case" : "first case", found))
            found.clear();
        const auto known =
            std::find_if(KnownSavedTextsFaults().begin(), KnownSavedTextsFaults().end(),
                         [&](const auto& k) { return tag == QLatin1String(k.window) && k.secondCase == secondCase; });
        const QString listed = known == KnownSavedTextsFaults().end() ? QString() : QString::fromLatin1(known->faults);
        EXPECT_EQ(found.toStdString(), listed.toStdString())
            << GetParam() << ": what saved_texts_known_faults.h lists for it no longer holds (as a line there: {\""
            << GetParam() << "\", \"" << found.toStdString() << "\"" << (secondCase ? ", true" : "") << "})";
    }

    QTemporaryDir dir;
};

TEST_P(SavedTextsWalk, ATextThatHoldsNoNumberIsSavedAsNotGiven) {
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(GetParam()));
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(open(*m)) << GetParam() << " is no form: list it with the windows left out";
    walk(false);
}

// The same over the window's second case (second_cases.h): other inputs given, and the
// 0 or the negative value the window gives a meaning.
TEST_P(SavedTextsWalk, TheSecondCaseSavesATextThatHoldsNoNumberAsNotGiven) {
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(GetParam()));
    ASSERT_NE(m, nullptr);
    const auto second = test::SecondInputs().find(m->tag);
    ASSERT_NE(second, test::SecondInputs().end()) << GetParam() << ": no second case in second_cases.h";
    ASSERT_TRUE(openUntyped(*m));
    typedCase.clear();
    for (const auto& [i, text] : second->second) {
        test::TypeOver(*form, i, text);
        ASSERT_TRUE(window) << GetParam() << " closed typing its second case";
        typedCase[i] = text;
    }
    walk(true);
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, SavedTextsWalk, ::testing::ValuesIn(test::WalkedWindowTags()),
                         test::WindowTestName);

// Every known fault names a window the walk walks.
TEST(SavedTextsKnownFaults, NameWalkedWindows) {
    const std::vector<std::string> walked = test::WalkedWindowTags();
    for (const KnownSavedTextsFault& k : KnownSavedTextsFaults())
        EXPECT_NE(std::find(walked.begin(), walked.end(), k.window), walked.end())
            << k.window << ": no such window is walked";
}

}  // namespace
}  // namespace molvane
