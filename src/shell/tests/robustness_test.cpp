// Bad input never crashes, hangs or shows a broken number in any window the program
// registers: nasty texts typed with key events into every input, every button clicked with blank and
// with typical inputs, and malformed case files loaded and saved again.
//
// Every question is answered with its default answer (and recorded), every file
// question is cancelled and every outside launch is recorded, so the windows walk
// their ordinary paths without a user.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <cerrno>
#include <string>
#include <vector>

#include "core/case_opening.h"
#include "core/file_io.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "intended_behaviour.h"
#include "registered_windows.h"
#include "shell/config_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::BrokenNumber;
using test::RegisteredWindowTags;
using test::TypicalInputs;

QStringList NastyTexts() {
    return {"",      " ",  "abc",          "-",   ".",   "1e999", "-1e999", "1e-999",
            "0",     "-0", "999999999999", "nan", "inf", "1,5",   "  12  ", QString(10000, QLatin1Char('9')),
            "&HFFFF"};
}

// Texts on show in `w` (of the window `tag`, where it is one) that carry "nan" or
// "inf" as a number, leaving out what the user typed (the input being edited and the
// edit box) and a word the window shows by design (intended_behaviour.h).
QStringList BrokenTexts(QWidget* w, const QWidget* typedInto, const QString& tag = {}) {
    QStringList out;
    const auto* form = qobject_cast<const Form*>(w);
    // Whether a broken-looking text is the user's own word rather than a number.
    auto typed = [&](const QWidget* c, const QString& text) {
        if (c == typedInto || (form && typedInto && c == form->TextS)) return true;
        // Free text (a name on the order form) echoed as typed is the user's own word.
        if (form && typedInto && form->TextS && text == form->TextS->text()) return true;
        // So is the text of an input that takes words (a vehicle description read from
        // its file), and the edit box while it edits one; and the text of a combo box
        // typed into (a variable's description).
        if (const auto* box = qobject_cast<const QComboBox*>(c->parentWidget()); box && box->isEditable()) return true;
        if (test::IntendedFinding("robustness", tag.toStdString(), {}, c->objectName() + QStringLiteral(": ") + text))
            return true;
        // An input that keeps showing a word typed into it as no number, with its
        // reason (the input the window edits in place of the one clicked), and a label
        // that echoes that input's caption, show the user's word.
        if (form)
            for (int i : form->Label.indices())
                if (!form->bindings().inputNote(i).isEmpty() && form->Label(i)->caption() == text) return true;
        if (form)
            for (int i : form->Label.indices())
                if (form->bindings().takesWords(i) && (c == form->Label(i) || c == form->TextS) &&
                    form->Label(i)->caption() == text)
                    return true;
        return false;
    };
    // The sweeps check every text on show after every input they type: the cheap test
    // for an "n" comes first (each broken word has one), the exemptions only for a
    // text that is broken.
    auto check = [&](const QWidget* c, const QString& text) {
        if (!text.contains(u'n', Qt::CaseInsensitive) || !text.contains(BrokenNumber())) return;
        if (!typed(c, text)) out << (c->objectName() + ": " + text.left(80));
    };
    for (QLabel* l : w->findChildren<QLabel*>()) check(l, l->text());
    for (QLineEdit* e : w->findChildren<QLineEdit*>()) check(e, e->text());
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) check(b, b->text());
    check(w, w->windowTitle());
    return out;
}

class RobustnessTest : public test::RegisteredWindowTest {
protected:
    // Types every nasty text into every input of `form`, each input brought back to
    // `restore` afterwards; the window must go on answering and show no broken number.
    void typeEverywhere(const QString& tag, Form* form, const std::map<int, QString>& restore) {
        const QPointer<Form> guard(form);
        for (int i : form->Label.indices()) {
            for (const QString& text : NastyTexts()) {
                answers->sinceReset = 0;
                // While the edit box still lies over the input, the next text is typed
                // over its selection as a user types again: a click on the input would
                // store its caption and repaint the window once more for nothing.
                if (form->editLabelIndex() == i && form->TextS && form->TextS->isVisibleTo(form))
                    test::TypeOverSelection(form->TextS, text);
                else
                    test::TypeOver(*form, i, text);
                ASSERT_TRUE(guard) << tag.toStdString() << " closed on typing into " << i;
                form->refresh();
                ASSERT_TRUE(guard);
                const QStringList broken = BrokenTexts(form, form->Label(i), tag);
                EXPECT_TRUE(broken.isEmpty())
                    << tag.toStdString() << " input " << i << " typed \"" << text.left(20).toStdString()
                    << "\": " << broken.join(" | ").toStdString();
            }
            test::TypeOver(*form, i, restore.count(i) ? restore.at(i) : QString());
        }
    }

    // Clicks each button on show, in order, reopening the window whenever one closed it.
    void clickEveryButton(const ModuleInfo& m, bool typical) {
        QPointer<QWidget> w = make(m);
        ASSERT_TRUE(w) << m.tag.toStdString();
        if (typical) typeCase(m, w);
        const int count = int(w->findChildren<QAbstractButton*>().size());
        for (int k = 0; k < count; ++k) {
            if (!w) {
                closeStrayWindows();
                w = make(m);
                ASSERT_TRUE(w);
                if (typical) typeCase(m, w);
            }
            const auto buttons = w->findChildren<QAbstractButton*>();
            if (k >= buttons.size()) break;
            QAbstractButton* b = buttons[k];
            if (!b->isVisibleTo(w) || !b->isEnabled()) continue;
            const std::string what = m.tag.toStdString() + " button " + std::to_string(k) + " \"" +
                                     b->text().toStdString() + "\"" + (typical ? " (typical case)" : " (blank)");
            answers->sinceReset = 0;
            b->click();
            QApplication::processEvents();
            if (w) {
                const QStringList broken = BrokenTexts(w, nullptr, m.tag);
                EXPECT_TRUE(broken.isEmpty()) << what << ": " << broken.join(" | ").toStdString();
            }
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != w && t->isVisible()) {
                    const QStringList broken = BrokenTexts(t, nullptr, m.tag);
                    EXPECT_TRUE(broken.isEmpty()) << what << " opened " << t->metaObject()->className() << ": "
                                                  << broken.join(" | ").toStdString();
                    t->close();
                }
            QApplication::processEvents();
        }
        if (w) w->close();
        closeStrayWindows();
    }
};

class NastyTypingTest : public RobustnessTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(NastyTypingTest, WindowSurvivesNastyTyping) {
    const ModuleInfo* m = currentModules()->byTag(QString::fromStdString(GetParam()));
    ASSERT_NE(m, nullptr);
    for (bool typical : {false, true}) {
        QPointer<QWidget> w = make(*m);
        ASSERT_TRUE(w);
        std::map<int, QString> restore;
        if (typical) {
            typeCase(*m, w);
            auto it = TypicalInputs().find(m->tag);
            if (it != TypicalInputs().end())
                for (const auto& [i, text] : it->second) restore[i] = text;
        }
        if (auto* form = qobject_cast<Form*>(w.data())) typeEverywhere(m->tag, form, restore);
        if (w) w->close();
        closeStrayWindows();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredWindow, NastyTypingTest, ::testing::ValuesIn(RegisteredWindowTags()),
                         test::WindowTestName);

TEST(RobustnessRegistry, SweepCoversTheWindows) { EXPECT_GE(RegisteredWindowTags().size(), 5u); }

// A number too large to hold once showed "Inf" and "NaN" in results and formulae; it
// stands as typed with its reason, and holds no value.
TEST_F(RobustnessTest, NumberTooLargeToHoldStandsAsTypedWithItsReason) {
    for (const QString tag : {"TDD", "ADF", "TDA"}) {
        QPointer<QWidget> w = make(*currentModules()->byTag(tag));
        auto* form = qobject_cast<Form*>(w.data());
        ASSERT_TRUE(form);
        for (const QString& big : {QStringLiteral("1e999"), QStringLiteral("-1e999"), QString(400, QLatin1Char('9'))}) {
            test::TypeOver(*form, 1, QStringLiteral("30"));
            test::TypeOver(*form, 1, big, 0);  // pasted whole
            EXPECT_EQ(form->Label(1)->caption(), big) << tag.toStdString() << " " << big.left(8).toStdString();
            EXPECT_EQ(form->TextS->text(), big);
            EXPECT_EQ(form->bindings().inputNote(1), Bindings::TooLargeNotTaken()) << tag.toStdString();
            EXPECT_TRUE(BrokenTexts(form, nullptr, tag).isEmpty()) << tag.toStdString();
        }
        w->close();
        closeStrayWindows();
    }
}

TEST_F(RobustnessTest, EveryButtonWithBlankAndTypicalInputs) {
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        SCOPED_TRACE(m.tag.toStdString());
        clickEveryButton(m, false);
        clickEveryButton(m, true);
    }
}

TEST_F(RobustnessTest, ConfigurationWindowTakesNastyPathsAndEveryButton) {
    // The desktop entry the window can write goes into this test's folder.
    const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", folder().toUtf8());
    qputenv("XDG_DATA_HOME", path("share").toUtf8());
    qputenv("XDG_CONFIG_HOME", path("config").toUtf8());
    {
        QPointer<frmCfgMO> w = ShowConfiguration(nullptr);
        ASSERT_TRUE(w);
        for (int row = 0; row < 40; ++row) {
            if (!w->Label(row)) continue;
            for (const QString& text : NastyTexts()) w->TextS_Change(row, text);
        }
        const int count = int(w->findChildren<QAbstractButton*>().size());
        for (int k = 0; k < count && w; ++k) {
            const auto buttons = w->findChildren<QAbstractButton*>();
            if (k >= buttons.size()) break;
            if (!buttons[k]->isVisibleTo(w) || !buttons[k]->isEnabled()) continue;
            answers->sinceReset = 0;
            buttons[k]->click();
            QApplication::processEvents();
        }
        if (w) {
            EXPECT_TRUE(BrokenTexts(w, nullptr).isEmpty());
            w->close();
        }
    }
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", data);
    qputenv("XDG_CONFIG_HOME", config);
    // The settings file it wrote reads back.
    EXPECT_FALSE(readFile("MOLVANE.CFG").isEmpty());
}

// Malformed case files, seeded so every run writes the same bytes. `readable`: the
// window takes some value from it (what it can); the others hold no case at all.
struct MalformedCase {
    std::string name;
    QByteArray bytes;
    bool readable = false;
    qint64 size = 0;  // a file of this many bytes, made sparse, in place of `bytes`
};

std::vector<MalformedCase> MalformedCases() {
    QRandomGenerator random(20260101);
    QByteArray garbage(4096, '\0');
    for (char& c : garbage) c = char(random.bounded(256));
    garbage[0] = '\x9c';  // random bytes, not a number where the format number stands
    QByteArray words;
    for (int i = 0; i < 200; ++i) words += "\"word\"\r\nabc\r\n";
    QByteArray huge;
    for (int i = 0; i < 200; ++i) huge += (i % 2 ? "-1e999\r\n" : "1e308,999999999999999999999,nan,inf\r\n");
    QByteArray nuls("2\r\n");
    nuls += QByteArray(64, '\0') +
            "\r\n1\0"
            "5\r\n" +
            QByteArray(300, '\0');
    return {
        {"empty", QByteArray()},
        {"garbage", garbage},
        {"truncated", QByteArray("2\r\n.7\r\n10"), true},
        {"words", words},
        {"huge numbers", huge, true},
        {"NUL bytes", nuls, true},
        {"1 MB of commas", QByteArray(1 << 20, ',')},
        {"zeros", QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n"), true},
        // A format number and nothing after it; one followed by no number (a layout
        // that reads a line as a text takes ",,,").
        {"format number only", QByteArray("2000\r\n")},
        {"format number and no number", QByteArray("7\r\n,,,\r\n,\r\n"), true},
        {"100 MB", QByteArray(), false, 100LL << 20},
    };
}

TEST_F(RobustnessTest, MalformedCaseFilesLoadWhatTheyCanAndSaveAgain) {
    int modules = 0;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create || m.extensions.isEmpty()) continue;
        ++modules;
        const QString ext = m.extensions.front();
        for (const MalformedCase& k : MalformedCases()) {
            if (k.size > 0) continue;  // the last-case walk below takes the large file
            SCOPED_TRACE(m.tag.toStdString() + " " + k.name);
            // Opened by name.
            QPointer<QWidget> w = make(m);
            ASSERT_TRUE(w);
            auto* form = qobject_cast<Form*>(w.data());
            ASSERT_TRUE(form);
            writeFile("bad." + ext, k.bytes);
            form->loadCase(path("bad." + ext));
            ASSERT_TRUE(w);
            EXPECT_TRUE(BrokenTexts(form, nullptr, m.tag).isEmpty())
                << BrokenTexts(form, nullptr, m.tag).join(" | ").toStdString();
            EXPECT_EQ(readFile("bad." + ext), k.bytes) << "a file opened by name is only read";
            // Saving afterwards works, and what it wrote loads again.
            EXPECT_TRUE(form->saveCase(path("again." + ext)));
            EXPECT_FALSE(readFile("again." + ext).isEmpty());
            EXPECT_TRUE(form->loadCase(path("again." + ext)));
            // A save into a folder that does not exist says so and changes nothing.
            const QByteArray before = readFile("again." + ext);
            const size_t asked = answers->shown.size();
            EXPECT_FALSE(form->saveCase(path("missing/folder/again." + ext)));
            EXPECT_GT(answers->shown.size(), asked);
            EXPECT_FALSE(QFileInfo::exists(path("missing")));
            EXPECT_EQ(readFile("again." + ext), before);
            w->close();
            closeStrayWindows();
            EXPECT_FALSE(w);
        }
    }
    EXPECT_EQ(modules, 59);
}

// Each last case a window reloads at opening and saves over at closing: one it takes
// values from is saved over with the case on show; one it cannot read is kept whole
// beside it ("LastFile.ker.bad", then numbered), the user is told so when it is read,
// the window's title names no file then, and the close writes the new case in its
// place.
TEST_F(RobustnessTest, AnUnreadableLastCaseIsKeptAndNeverSavedOver) {
    int windows = 0;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        handoverFlags().AutoLoadOn = false;
        QPointer<QWidget> first = make(m);
        ASSERT_TRUE(first);
        auto* form = qobject_cast<Form*>(first.data());
        const QStringList lasts = form ? form->lastCaseNames() : QStringList();  // a tool keeps no case
        first->close();
        closeStrayWindows();
        windows += lasts.isEmpty() ? 0 : 1;
        for (const QString& last : lasts) {
            int kept = 0;
            for (const MalformedCase& k : MalformedCases()) {
                SCOPED_TRACE(m.tag.toStdString() + " " + last.toStdString() + " " + k.name);
                handoverFlags().AutoLoadOn = true;
                handoverFlags().AutoSaveOn = true;
                writeFile(last, k.bytes);
                if (k.size > 0) {
                    ASSERT_TRUE(QFile(path(last)).resize(k.size));
                }
                const size_t asked = answers->shown.size();
                QPointer<QWidget> w = make(m);
                ASSERT_TRUE(w);
                EXPECT_TRUE(BrokenTexts(w, nullptr, m.tag).isEmpty())
                    << BrokenTexts(w, nullptr, m.tag).join(" | ").toStdString();
                // A file the window takes values from stays for the close to save over; one
                // it cannot read moves aside as it is read. Which the doubtful ones are
                // depends on the window's layout; the others hold no case of any window
                // (an empty one holds nothing to lose, and a window may pass it over).
                const QString keptName = last + (kept == 0 ? QString(".bad") : QStringLiteral(".%1.bad").arg(kept + 1));
                const bool keptAside = !QFileInfo::exists(path(last));
                const bool empty = k.bytes.isEmpty() && k.size == 0;
                EXPECT_TRUE(keptAside || k.readable || empty) << "an unreadable last case is kept aside";
                if (keptAside) {
                    ++kept;
                    ASSERT_TRUE(QFileInfo::exists(path(keptName)));
                    if (k.size > 0) {
                        EXPECT_EQ(QFileInfo(path(keptName)).size(), k.size);
                    } else {
                        EXPECT_EQ(readFile(keptName), k.bytes);
                    }
                    QStringList told;
                    for (size_t i = asked; i < answers->shown.size(); ++i) told << answers->shown[i].text;
                    EXPECT_TRUE(told.join(' ').contains(QDir::toNativeSeparators(path(keptName))))
                        << told.join(" | ").toStdString();
                    // The window shows no case of that file: its title does not name it (a
                    // window with two last cases names the other one it read).
                    EXPECT_FALSE(w->windowTitle().contains(last, Qt::CaseInsensitive))
                        << w->windowTitle().toStdString();
                }
                // Closing saves the case on show as the last case, one the window reads again
                // without a word.
                w->close();
                closeStrayWindows();
                EXPECT_FALSE(w);
                EXPECT_GT(QFileInfo(path(last)).size(), 0);
                if (keptAside && k.size > 0) QFile::remove(path(keptName));  // 100 MB kept once is enough
                const size_t before = answers->shown.size();
                QPointer<QWidget> again = make(m);
                ASSERT_TRUE(again);
                EXPECT_EQ(answers->shown.size(), before) << "the new last case reads without a word";
                EXPECT_FALSE(QFileInfo::exists(path(last + ".bad" + QString::number(kept + 1))));
                again->close();
                closeStrayWindows();
            }
            QFile::remove(path(last));
        }
    }
    EXPECT_GE(windows, 57);
}

// A case file handed to a window as it opens (Files > Open, a file manager's "Open
// with", the command line) that it cannot read: random bytes, an empty file. The window
// says so, and closing it saves nothing over the user's last case: the case on show is
// none the user made.
TEST_F(RobustnessTest, AFileTheWindowCouldNotOpenLeavesTheLastCaseAsItWas) {
    // What a window opened with AutoLoad shows of its last case: its inputs on show (a
    // file may hold filler values that differ from save to save).
    const auto lastCaseShown = [&](const ModuleInfo& m) {
        QStringList shown;
        QPointer<QWidget> w = make(m);
        if (auto* form = qobject_cast<Form*>(w.data()))
            for (int i : form->Label.indices())
                if (form->Label(i)->isVisibleTo(form)) shown << QString::number(i) + u'=' + form->Label(i)->caption();
        if (w) w->close();
        closeStrayWindows();
        return shown.join(u' ');
    };
    int windows = 0;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create || m.extensions.isEmpty() || !TypicalInputs().count(m.tag)) continue;
        SCOPED_TRACE(m.tag.toStdString());
        handoverFlags().AutoLoadOn = true;
        handoverFlags().AutoSaveOn = true;
        // The typical case, kept as the last case by the close.
        QPointer<QWidget> w = make(m);
        ASSERT_TRUE(w);
        auto* form = qobject_cast<Form*>(w.data());
        if (!form || form->lastCaseNames().isEmpty()) {
            w->close();
            closeStrayWindows();
            continue;
        }
        typeCase(m, w);
        w->close();
        closeStrayWindows();
        const QString kept = lastCaseShown(m);
        for (const auto& [name, bytes] :
             {std::pair<const char*, QByteArray>{"noise", QByteArrayLiteral("\x01\xfe\x7f PK\x03\x04 garbage\r\n")},
              std::pair<const char*, QByteArray>{"empty", QByteArray()}}) {
            SCOPED_TRACE(name);
            const QString file = path(QStringLiteral("bad_%1.%2").arg(QLatin1String(name), m.extensions.front()));
            writeFile(QFileInfo(file).fileName(), bytes);
            const size_t asked = answers->shown.size();
            QPointer<QWidget> opened;
            {
                // As the open-file router opens a window: AutoLoad held off meanwhile.
                const AutoLoadHold router;
                CaseOpening opening = OpeningWith(file);
                opening.byUser = true;
                answers->sinceReset = 0;
                opened = qobject_cast<QWidget*>(m.create(opening));
            }
            ASSERT_TRUE(opened);
            QApplication::processEvents();
            EXPECT_GT(answers->shown.size(), asked) << "the file that could not be read is said";
            opened->close();
            closeStrayWindows();
            EXPECT_EQ(lastCaseShown(m).toStdString(), kept.toStdString());
        }
        ++windows;
    }
    EXPECT_GE(windows, 35);
}

// A last case that cannot be written as the window closes (a full disk) is said, in
// every window, with the system's reason; the old file stays as it was.
TEST_F(RobustnessTest, ALastCaseTheCloseCannotWriteIsSaid) {
    int windows = 0;
    for (const ModuleInfo& m : currentModules()->modules()) {
        if (!m.create) continue;
        SCOPED_TRACE(m.tag.toStdString());
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = true;
        QPointer<QWidget> w = make(m);
        ASSERT_TRUE(w);
        auto* form = qobject_cast<Form*>(w.data());
        const QStringList lasts = form ? form->lastCaseNames() : QStringList();
        if (lasts.isEmpty()) {
            w->close();
            closeStrayWindows();
            continue;
        }
        for (const QString& last : lasts) writeFile(last, "kept\r\n");
        const size_t asked = answers->shown.size();
        {
            const SaveFaultInjection fullDisk(SaveStep::Write, ENOSPC);
            w->close();
            closeStrayWindows();
        }
        QStringList told;
        for (size_t i = asked; i < answers->shown.size(); ++i) told << answers->shown[i].text;
        EXPECT_TRUE(told.join(u' ').contains(QStringLiteral("No space left on device")))
            << told.join(" | ").toStdString();
        for (const QString& last : lasts) EXPECT_EQ(readFile(last), QByteArray("kept\r\n")) << last.toStdString();
        for (const QString& last : lasts) QFile::remove(path(last));
        ++windows;
    }
    EXPECT_GE(windows, 50);
}

// A last case that can be neither read nor kept aside (every kept name taken) stays
// as it is: the user is told, and the close does not save over it.
TEST_F(RobustnessTest, AnUnreadableLastCaseThatCannotBeKeptIsNotSavedOver) {
    handoverFlags().AutoLoadOn = true;
    handoverFlags().AutoSaveOn = true;
    writeFile("LastFile.rpm", "2000\r\n");
    writeFile("LastFile.rpm.bad", "kept before");
    for (int n = 2; n <= 999; ++n) writeFile(QStringLiteral("LastFile.rpm.%1.bad").arg(n), QByteArray());
    const size_t asked = answers->shown.size();
    QPointer<QWidget> w = make(*currentModules()->byTag(QStringLiteral("RPM")));
    ASSERT_TRUE(w);
    ASSERT_EQ(answers->shown.size(), asked + 1);
    EXPECT_EQ(answers->shown.back().text,
              "Nothing but its format number could be read from \"LastFile.rpm\".\r\rIt could not be kept aside "
              "(File exists), so closing the window leaves it as it is.");
    w->close();
    closeStrayWindows();
    EXPECT_EQ(readFile("LastFile.rpm"), "2000\r\n");
    EXPECT_EQ(readFile("LastFile.rpm.bad"), "kept before");
}

}  // namespace
}  // namespace molvane
