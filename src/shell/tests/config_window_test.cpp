/*
 * Works the configuration window through its own controls, with settings files written in the
 * test's folder and with prompts, launches and mailbox commands recorded. ShowConfiguration
 * creates the window that frmCfgMO::instance() returns, loads its options and rewrites the file.
 * Accept writes and hides it, so that later calls find the same window, while closing it deletes
 * it along with the choices not accepted. SilentConfigSave goes through the same window without
 * showing it. The tests with a QMdiArea follow the window's frame as it leaves the area, returns
 * to it and is destroyed.
 */
#include "shell/config_window.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <cerrno>
#include <cstring>
#include <optional>

#include "core/mailbox.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "platform/help.h"
#include "shell/child_windows.h"
#include "shell/desktop_entry.h"
#include "shell/settings_file.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "timedistance/acceleration/acceleration_window.h"

namespace molvane {
namespace {

using test::MolvaneTest;

// What typing into a path row does: the text changes and the edit signal follows.
void type(QLineEdit* edit, const QString& text) {
    // QLineEdit sends textEdited for the user's keys but not for setText, so a slot connected to
    // it would hear nothing without the emit below.
    edit->setText(text);
    emit edit->textEdited(text);
}

// HOME (and with it the desktop folder) in `folder` while it exists.
class HomeIn {
public:
    // Both variables are moved: the desktop folder is usually found under HOME, but a user-dirs
    // file in the configuration folder can name another one.
    explicit HomeIn(const QString& folder) {
        qputenv("HOME", folder.toUtf8());
        qputenv("XDG_CONFIG_HOME", QDir(folder).filePath(QStringLiteral("config")).toUtf8());
    }
    // Puts back what the members saved, so a test that stops early at an ASSERT leaves no changed
    // environment to the tests after it.
    ~HomeIn() {
        restore("HOME", home_);
        restore("XDG_CONFIG_HOME", config_);
    }

private:
    // An unset variable and one set to nothing are different states; nullopt marks the first, so
    // that restore can unset it again.
    static std::optional<QByteArray> saved(const char* name) {
        return qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<QByteArray>& value) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    // Taken before the constructor's body sets them.
    std::optional<QByteArray> home_ = saved("HOME"), config_ = saved("XDG_CONFIG_HOME");
};

QPushButton* DesktopIconButton(frmCfgMO& w) {
    for (QPushButton* b : w.findChildren<QPushButton*>())
        if (b->text() == QLatin1String(ConfigDesktopIconCaption)) return b;
    // The ASSERT macros need a function that returns void, so the failure is recorded this way and
    // null goes back to the caller.
    ADD_FAILURE() << "no Create Desktop Icon button";
    return nullptr;
}

class ConfigWindowTest : public MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        mailbox.install(context());
    }
    void TearDown() override {
        // An accepted window is hidden, not destroyed, and would meet the next test with this
        // one's choices. Where no window exists the pointer is null, which delete accepts.
        delete frmCfgMO::instance();
        MolvaneTest::TearDown();
    }
    // Built from the context as it stands at the call, so call it after the step under test and
    // not before.
    QByteArray expectedFile() {
        SettingsFileData d = TakeSettingsData(context());
        d.BuildDate = context().BuildDate;
        return SettingsFileText(d);
    }
    test::MailboxRecorder mailbox;
};

TEST_F(ConfigWindowTest, FirstShowRewritesTheFileAndShowsTheWindowMaximised) {
    ProgramContext& c = context();
    SettingsFileData d = TakeSettingsData(c);
    ApplySettingsDefaults(d);
    // Primary K/H with secondary 7 and metric length and weight. The default flags are cleared as
    // well, so that each group has a single choice to replay.
    d.CfgOpt[2] = 0, d.CfgOpt[4] = 1, d.CfgOpt[5] = 0, d.CfgOpt[7] = 1, d.CfgOpt[13] = 0, d.CfgOpt[14] = 1;
    // Slots 38 and 40 get values the program would not store for these units. Finding 1 and 6 at
    // the end shows that they are written anew and not carried over from the file.
    d.CfgOpt[19] = 0, d.CfgOpt[20] = 1, d.CfgOpt[38] = 0, d.CfgOpt[40] = 1;
    // Differs from the context's build date, so the check of the file below can tell a rewritten
    // file from the one put here.
    d.BuildDate = QStringLiteral("20190101");
    writeFile(QStringLiteral("MOLVANE.CFG"), SettingsFileText(d));

    frmCfgMO* w = ShowConfiguration(nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Configuration "));
    EXPECT_TRUE(w->Opt(4)->isChecked());
    EXPECT_TRUE(w->Opt(7)->isChecked());
    // 8 is the secondary K/H, the same unit as the primary in the file, so loading has to disable
    // it as a click would.
    EXPECT_FALSE(w->Opt(8)->isEnabled());
    const QByteArray file = readFile(QStringLiteral("MOLVANE.CFG"));
    EXPECT_EQ(file, expectedFile());
    EXPECT_TRUE(file.contains("\r\n20230609\r\n"));
    EXPECT_EQ(c.settings.CfgOpt[38], 1);
    EXPECT_EQ(c.settings.CfgOpt[40], 6);
    // No one pressed Accept: the first show by itself brings gravity and the file into line with
    // the loaded units.
    EXPECT_DOUBLE_EQ(c.settings.Gravity, 9.81 * 100 / 2.54 / 12);
    EXPECT_EQ(mailbox.pending(), mailbox::SizeMainWindow);
    EXPECT_EQ(frmCfgMO::instance(), w);
}

TEST_F(ConfigWindowTest, UserClicksThenAcceptWritesAndHides) {
    ProgramContext& c = context();
    frmCfgMO* w = ShowConfiguration(nullptr);
    w->Opt(4)->click();  // primary K/H
    EXPECT_TRUE(w->Opt(7)->isChecked());
    EXPECT_TRUE(w->Opt(14)->isChecked());
    EXPECT_TRUE(w->Opt(20)->isChecked());
    EXPECT_FALSE(w->Opt(8)->isEnabled());
    EXPECT_FALSE(w->Opt(13)->isEnabled());
    EXPECT_FALSE(w->Opt(19)->isEnabled());
    // The option's own click handling must not clear it, or the group would be left with no
    // primary at all.
    w->Opt(4)->click();  // a second click keeps it selected
    EXPECT_TRUE(w->Opt(4)->isChecked());
    // Still 0 after two clicks, as units reach memory at Accept.
    EXPECT_EQ(c.settings.CfgOpt[4], 0);
    w->AcceptButton()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(c.settings.CfgOpt[4], 1);
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), expectedFile());
    // The metric choice gives about 32.185 in place of 32.2.
    EXPECT_NE(c.settings.Gravity, 32.2);
    // Shown again: the same window, choices kept.
    EXPECT_EQ(ShowConfiguration(nullptr), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Opt(4)->isChecked());
}

// Units chosen and accepted show at once in every open window: its results and the
// unit labels of its inputs, without a keystroke.
TEST_F(ConfigWindowTest, AcceptedUnitsShowInEveryOpenWindowAtOnce) {
    std::vector<std::unique_ptr<tda::frmTDAcc>> windows;
    // Two windows, so that refreshing just the front one or the last one opened would fail.
    for (int i = 0; i < 2; ++i) {
        windows.push_back(std::make_unique<tda::frmTDAcc>());
        tda::frmTDAcc& w = *windows.back();
        w.resize(1100, 700);
        w.load();
        // Three inputs are enough for a distance to be on show before the units change. Without a
        // result there would be nothing to convert.
        test::TypeIntoInput(w, {{tda::Factor, ".3"}, {tda::SpeedInitial, "10"}, {tda::Time, "2"}});
        ASSERT_TRUE(w.Dataout(tda::DistanceOut)->text().endsWith(QStringLiteral("  ft")))
            << w.Dataout(tda::DistanceOut)->text().toStdString();
    }
    frmCfgMO* config = ShowConfiguration(nullptr);
    config->Opt(4)->click();  // primary K/H: metric lengths
    config->AcceptButton()->click();
    for (const auto& w : windows) {
        EXPECT_TRUE(w->Dataout(tda::DistanceOut)->text().endsWith(QStringLiteral("  m")))
            << w->Dataout(tda::DistanceOut)->text().toStdString();
        // Looks for labels whose whole text is the unit, which are the ones beside the inputs; the
        // results carry theirs at the end of a longer text.
        for (const QLabel* l : w->findChildren<QLabel*>())
            EXPECT_NE(l->text(), QStringLiteral("ft")) << l->objectName().toStdString();
    }
}

// On a full disk a good MOLVANE.CFG and desktop entry stay as they were, and the
// caller learns the system's reason; an Accept the user sees says so.
TEST_F(ConfigWindowTest, FullDiskKeepsTheSettingsAndTheDesktopEntryAndSaysWhy) {
    ProgramContext& c = context();
    const QString desktop = path(QStringLiteral("Desktop"));
    // Good copies have to exist before any fault is injected, as the test is about keeping them.
    ASSERT_TRUE(WriteSettingsFile(c).ok);
    ASSERT_TRUE(WriteDesktopEntry(desktop).ok);
    const QByteArray settings = readFile(QStringLiteral("MOLVANE.CFG"));
    const QByteArray entry = readFile(QStringLiteral("Desktop/Molvane.desktop"));
    // Guards the comparisons below: two empty reads would also be equal.
    ASSERT_GT(settings.size(), 100);
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    // A full disk can show up at the write or not until the data is synced. Both have to fail the
    // save and leave the old file in place.
    for (SaveStep step : {SaveStep::Write, SaveStep::Sync}) {
        // The fault lasts as long as this object, here one pass of the loop, so each pass meets
        // just its own step.
        const SaveFaultInjection fault(step, ENOSPC);
        const SaveResult s = WriteSettingsFile(c);
        EXPECT_FALSE(s.ok);
        EXPECT_EQ(s.reason, full);
        const SaveResult e = WriteDesktopEntry(desktop);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.reason, full);
        EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), settings);
    }
    {
        frmCfgMO* w = ShowConfiguration(nullptr);  // its first load writes the file
        // Read after the window's first show, which rewrites the file, and before the fault
        // begins.
        const QByteArray shown = readFile(QStringLiteral("MOLVANE.CFG"));
        // Gives Accept something new to store, so an unchanged file afterwards means the failed
        // write did not reach it.
        w->Opt(4)->click();
        const SaveFaultInjection fault(SaveStep::Write, ENOSPC);
        prompter->answers = {answer::Ok};
        w->AcceptButton()->click();
        EXPECT_FALSE(w->lastWriteOk());
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.contains(full)) << prompter->shown[0].text.toStdString();
        EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("MOLVANE.CFG")));
        const SaveResult silent = SilentConfigSave();
        EXPECT_FALSE(silent.ok) << "a silent save fails without a word, and tells its caller why";
        EXPECT_EQ(silent.reason, full);
        // Still the one prompt from Accept: the silent save reports through its result alone.
        EXPECT_EQ(prompter->shown.size(), 1u);
        EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), shown);

        // Create Desktop Icon says why the entry could not be written; the desktop
        // is this test's folder.
        const HomeIn home(folder());
        // Asserted before the click, so that a wrong folder ends the test and no entry is written
        // to the user's own desktop.
        ASSERT_EQ(DesktopEntryFolder(), desktop);
        prompter->answers = {answer::Ok};
        DesktopIconButton(*w)->click();
        // The second prompt is the icon's; the first belongs to Accept.
        ASSERT_EQ(prompter->shown.size(), 2u);
        EXPECT_TRUE(prompter->shown[1].text.startsWith(QStringLiteral("The desktop icon was not created.")));
        EXPECT_TRUE(prompter->shown[1].text.contains(full)) << prompter->shown[1].text.toStdString();
        EXPECT_TRUE(prompter->shown[1].text.contains(QStringLiteral("Molvane.desktop")));
    }
    EXPECT_EQ(readFile(QStringLiteral("Desktop/Molvane.desktop")), entry);
    // The entry is the one file in the folder, so the failed saves left no temporary file beside
    // it.
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files), QStringList{QStringLiteral("Molvane.desktop")});
    // Written, it says nothing.
    QFile::remove(path(QStringLiteral("Desktop/Molvane.desktop")));
    // The earlier HomeIn and the fault both ended with the block above, so the folder has to be
    // set again, and this write can succeed.
    const HomeIn home(folder());
    DesktopIconButton(*frmCfgMO::instance())->click();
    EXPECT_EQ(prompter->shown.size(), 2u);
    EXPECT_EQ(readFile(QStringLiteral("Desktop/Molvane.desktop")), entry);
}

TEST_F(ConfigWindowTest, ClosingDropsUnacceptedChoicesAndTheWindow) {
    ProgramContext& c = context();
    // A QPointer turns null when the window is deleted, which is what the test asks about later.
    QPointer<frmCfgMO> w = ShowConfiguration(nullptr);
    const QByteArray before = readFile(QStringLiteral("MOLVANE.CFG"));
    w->Opt(3)->click();
    w->Opt(24)->click();  // precision changes at the click
    w->close();
    // Closing deletes the window through a posted event, delivered here by hand because no event
    // loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(frmCfgMO::instance(), nullptr);
    EXPECT_EQ(c.settings.CfgOpt[3], 0);
    // Closing does not take this back: the precision stays changed in memory while the file keeps
    // the old value.
    EXPECT_EQ(c.settings.DecimalPlaces, 2);
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), before);
}

TEST_F(ConfigWindowTest, SilentSaveWithoutAWindowWritesMemoryAndShowsNothing) {
    ProgramContext& c = context();
    c.settings.CfgOpt = DefaultCfgOpt();
    // The pressure units are flags of one group, so choosing one means clearing the other by hand.
    c.settings.CfgOpt[16] = 1, c.settings.CfgOpt[15] = 0;  // BAR
    c.AutoLoadOn = false;
    c.ToolbarHidden = true;
    // This is the id that gets written. The id read from a file is kept in another field.
    c.SuppressedNewsIdOut = QStringLiteral("00042");
    ASSERT_TRUE(SilentConfigSave());
    frmCfgMO* w = frmCfgMO::instance();
    // The save needs a window to work through. It creates one, leaves it hidden and keeps it as
    // the instance.
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isVisible());
    // Both flags are raised for the length of the save. Left standing, they would make the next
    // load take its options from memory without any click actions.
    EXPECT_FALSE(c.SilentConfigSave);
    EXPECT_FALSE(c.SuppressEvents);
    EXPECT_EQ(c.settings.CfgOpt[16], 1);
    // Taken from c.AutoLoadOn, off here, over the default array copied into CfgOpt above, which
    // has 34 set.
    EXPECT_EQ(c.settings.CfgOpt[35], 1);
    EXPECT_EQ(c.settings.CfgOpt[34], 0);
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), expectedFile());
    EXPECT_TRUE(readFile(QStringLiteral("MOLVANE.CFG")).contains("\r\nTrue\r\nFalse\r\n00042\r\n"));

    // A second silent save runs on the hidden window; the next display is a normal one.
    c.AutoLoadOn = true;
    ASSERT_TRUE(SilentConfigSave());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(c.settings.CfgOpt[34], 1);
    EXPECT_EQ(mailbox.pending(), mailbox::ApplySettings);
    ShowConfiguration(nullptr);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(ConfigWindowTest, SilentSaveOfDefaultsWritesNothing) {
    // Zero decimals sends the load to the defaults. A silent save that ends there returns false
    // and writes no file, though memory does receive the defaults, as the 4 below shows.
    context().settings.DecimalPlaces = 0;
    EXPECT_FALSE(SilentConfigSave());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("MOLVANE.CFG"))));
    EXPECT_EQ(context().settings.DecimalPlaces, 4);
}

TEST_F(ConfigWindowTest, ResetDefaultsWritesTheFreshFile) {
    ProgramContext& c = context();
    frmCfgMO* w = ShowConfiguration(nullptr);
    // Metric units and full screen are accepted first, so that the reset has stored choices to
    // undo and not merely clicked ones.
    w->Opt(3)->click();
    w->Opt(37)->click();
    w->AcceptButton()->click();
    c.WordProcessorPath = QStringLiteral("/usr/bin/abiword");
    // The reset reuses the open window and returns it.
    EXPECT_EQ(ResetDefaults(nullptr), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(c.settings.CfgOpt, DefaultCfgOpt());
    EXPECT_EQ(c.settings.DecimalPlaces, 4);
    EXPECT_TRUE(c.AutoLoadOn);
    EXPECT_FALSE(c.FullScreen);
    EXPECT_EQ(mailbox.pending(), mailbox::ApplySettings);  // the toolbar follows; the window's size stays
    EXPECT_TRUE(c.WordProcessorPath.isEmpty());
    // The row on screen has to follow the emptied path, or the user would still read the old
    // program there.
    EXPECT_TRUE(w->Label(1)->text().isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), expectedFile());
}

TEST_F(ConfigWindowTest, PathRowsAndColoursThroughTheControls) {
    ProgramContext& c = context();
    frmCfgMO* w = ShowConfiguration(nullptr);
    type(w->Label(4), QStringLiteral("/usr/bin/firefox"));
    EXPECT_EQ(c.BrowserPath, QStringLiteral("/usr/bin/firefox"));
    chooser->answers = {QString()};
    // The empty answer is a Cancel, so the path and the text in the row must both stay.
    w->Command2_Click(4);  // Cancel in the browser's Browse
    EXPECT_EQ(c.BrowserPath, QStringLiteral("/usr/bin/firefox"));
    EXPECT_EQ(w->Label(4)->text(), QStringLiteral("/usr/bin/firefox"));
    type(w->Label(1), QStringLiteral(" "));  // one blank empties the row
    EXPECT_TRUE(c.WordProcessorPath.isEmpty());
    EXPECT_TRUE(w->Label(1)->text().isEmpty());
    // Button 6 is magenta, as in the test of ConfigDrawColor; here the click has to carry the
    // colour into the context.
    w->Command5(6)->click();
    EXPECT_EQ(c.UserDrawColor, QStringLiteral("#800080"));
}

TEST_F(ConfigWindowTest, WebButtonOpensThePageInTheBrowser) {
    frmCfgMO* w = ShowConfiguration(nullptr);
    w->Command3_Click(1);
    // The launcher records the address, so the test can read what would have been opened.
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_EQ(launcher->urls[0], QStringLiteral("https://librecad.org/"));
}

TEST_F(ConfigWindowTest, HelpKeysF1ToF9Only) {
    frmCfgMO* w = ShowConfiguration(nullptr);
    // The result tells whether the key was taken. F5 is, and opens the help at this window's
    // section; F10 lies outside the range, returns false and launches nothing.
    EXPECT_TRUE(w->Form_KeyDown(keycode::F5));
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_TRUE(launcher->urls[0].endsWith(QStringLiteral("#Configuration"))) << launcher->urls[0].toStdString();
    EXPECT_FALSE(w->Form_KeyDown(keycode::F10));
    EXPECT_EQ(launcher->urls.size(), 1u);
}

TEST_F(ConfigWindowTest, LivesInTheMdiArea) {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    frmCfgMO* w = ShowConfiguration(&area);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(w->frame()->isVisible());
    EXPECT_TRUE(w->frame()->windowState() & Qt::WindowMaximized);
    w->Accept();
    EXPECT_FALSE(w->frame()->isVisible());
    // The window is a child of its frame and goes with it, which leaves instance() null for
    // TearDown.
    delete w->frame();
}

// Accept puts the window away and the window the user left for it comes back to the
// front, not whichever the document area would pick next.
TEST_F(ConfigWindowTest, AcceptBringsBackTheWindowThatWasActiveBefore) {
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    QMdiSubWindow* before = area.addSubWindow(new QWidget);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    before->show();
    other->show();
    // The other window was shown last. Activating the first makes the wanted answer differ from
    // the one that the order of showing would give.
    area.setActiveSubWindow(before);
    // Lets the activation settle, since the asserts below depend on which window the area holds as
    // active.
    QCoreApplication::processEvents();
    ASSERT_EQ(area.activeSubWindow(), before);
    frmCfgMO* w = ShowConfiguration(&area);
    QCoreApplication::processEvents();
    ASSERT_EQ(area.activeSubWindow(), w->frame());
    w->AcceptButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(area.activeSubWindow(), before);
    delete w->frame();
}

// Shown again after the document area grew (the user maximised the main window while it
// was put away), the window fills the area as it is then, not the size it had.
TEST_F(ConfigWindowTest, ShownAgainItFillsTheAreaAsItIsThen) {
    QMdiArea area;
    area.resize(800, 500);
    area.show();
    frmCfgMO* w = ShowConfiguration(&area);
    QCoreApplication::processEvents();
    w->Accept();
    // The area grows while the window is put away and so gets no resize of its own. Showing it
    // again has to work out the size afresh.
    area.resize(1300, 700);
    QCoreApplication::processEvents();
    ShowConfiguration(&area);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->frame()->windowState() & Qt::WindowMaximized);
    // The maximised state alone would not do: a window can carry that flag and still have the
    // geometry of the smaller area.
    EXPECT_EQ(w->frame()->geometry(), area.viewport()->rect());
    w->Accept();
    delete w->frame();
}

// On a 1366 x 768 laptop the document area is about 1366 x 600: the word processor and
// web browser rows show below the options without scrolling (they lay below the fold).
TEST_F(ConfigWindowTest, PathRowsInViewOnALaptopScreen) {
    QMdiArea area;
    area.resize(1366, 600);
    area.show();
    frmCfgMO* w = ShowConfiguration(&area);
    QCoreApplication::processEvents();
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("ConfigScroll"));
    ASSERT_NE(scroll, nullptr);
    const QRect view = scroll->viewport()->rect();
    for (int row : {1, 4}) {
        QLineEdit* path = w->Label(row);
        ASSERT_NE(path, nullptr);
        // Mapped into the viewport's coordinates, where a row that needs scrolling lies outside
        // the visible rectangle. contains() wants the whole row inside, not just its top edge.
        const QRect at(path->mapTo(scroll->viewport(), QPoint(0, 0)), path->size());
        EXPECT_TRUE(view.contains(at)) << "path row " << row;
    }
    w->Accept();
    delete w->frame();
}

TEST_F(ConfigWindowTest, HiddenWindowGoesWithItsArea) {
    // Declared outside the block so that it outlives the area and can be asked afterwards whether
    // the window went with it.
    QPointer<frmCfgMO> w;
    {
        QMdiArea area;
        area.show();
        w = ShowConfiguration(&area);
        w->Accept();
        ASSERT_FALSE(w->frame()->isVisible());
        // An accepted window is taken off the area's list and not merely hidden there, yet the
        // area's end must still destroy it, as the last check shows.
        EXPECT_TRUE(area.subWindowList().isEmpty());
        ShowConfiguration(&area);  // shown again from where it was kept
        EXPECT_EQ(area.subWindowList().size(), 1);
        EXPECT_TRUE(w->frame()->isVisible());
        w->Accept();
    }
    EXPECT_TRUE(w.isNull());
}

// After Accept the window shows only when asked: closing maximised windows (which
// makes the area activate, and maximise, the next one) never brings it back, and the
// list of open windows does not name it.
TEST_F(ConfigWindowTest, AcceptedWindowStaysHiddenWhileMaximisedWindowsClose) {
    QMdiArea area;
    area.resize(900, 650);
    area.show();
    frmCfgMO* w = ShowConfiguration(&area);
    w->Accept();
    ASSERT_FALSE(w->frame()->isVisible());
    // Repeated because each round empties the area again, and the moment the last maximised window
    // closes is when a hidden one might be picked.
    for (int round = 0; round < 3; ++round) {
        std::vector<QPointer<QMdiSubWindow>> subs;
        for (int i = 0; i < 3; ++i) {
            QMdiSubWindow* sub = area.addSubWindow(new QWidget);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            sub->showMaximized();
            area.setActiveSubWindow(sub);
            // Closing deletes these windows, so plain pointers would be left dangling in the loop
            // below.
            subs.emplace_back(sub);
        }
        QApplication::processEvents();
        // Closes the active window first each time, so that every close makes the area choose a
        // successor.
        for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
            if (*it) (*it)->close();
            QApplication::processEvents();
            EXPECT_FALSE(w->frame()->isVisible()) << "round " << round;
            // Being hidden is not enough: as the active window it would still receive whatever the
            // program does to the active one.
            EXPECT_NE(area.activeSubWindow(), w->frame()) << "round " << round;
        }
    }
    for (QMdiSubWindow* sub : VisibleSubWindows(&area)) EXPECT_NE(sub, w->frame());
    ShowConfiguration(&area);
    EXPECT_TRUE(w->frame()->isVisible());
    // Comes back maximised even though other windows were maximised and closed in the meantime.
    EXPECT_TRUE(w->frame()->windowState() & Qt::WindowMaximized);
    delete w->frame();
}

}  // namespace
}  // namespace molvane
