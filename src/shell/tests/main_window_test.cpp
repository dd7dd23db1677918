#include "shell/main_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>
#include <cerrno>
#include <memory>

#include "core/mailbox.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "platform/report_output.h"
#include "shell/child_windows.h"
#include "shell/config_options.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "shell/toolbar.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// A module window that records its unload, as a Form's AutoSave would run there.
class RecordingWindow final : public QWidget {
public:
    explicit RecordingWindow(int* closed) : closed_(closed) {}

protected:
    void closeEvent(QCloseEvent* e) override {
        if (ctx().AutoSaveOn) ++*closed_;
        QWidget::closeEvent(e);
    }

private:
    int* closed_;
};

// A module window with its help; a non-empty `activationPdf` is the document it sets as
// its help each time it is activated, as a window that changes its help does.
class HelpWindow final : public Form {
public:
    HelpWindow(const QString& pdf, const QString& anchor, const QString& activationPdf = {})
        : activationPdf_(activationPdf) {
        HelpPdf = pdf;
        HelpAnchor = anchor;
    }

protected:
    void Form_Activate() override {
        if (!activationPdf_.isEmpty()) HelpPdf = activationPdf_;
    }

private:
    QString activationPdf_;
};

// A module window whose own unload refuses while `refuse` is set, as a window whose
// user goes back to an input does.
class RefusingWindow final : public Form {
public:
    bool refuse = true;

protected:
    void Form_Unload(bool& cancel) override { cancel = refuse; }
};

class MainWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        w = std::make_unique<frmMain>();
        w->screenSize = [this] { return screen; };
        w->endApplication = [this] { ++ended; };
        // What the Configuration window does at a first start: defaults, then the file.
        w->hooks.showConfiguration = [this] {
            ++configShown;
            SettingsFileData d = TakeSettingsData(context());
            ApplySettingsDefaults(d);
            ApplySettingsData(d, context());
            context().settings.DecimalPlaces = context().settings.CfgOpt[0];
            WriteSettingsFile(context());
        };
        w->hooks.silentConfigSave = [this] {
            EXPECT_TRUE(context().SilentConfigSave);
            EXPECT_TRUE(context().SuppressEvents);
            ++silentSaves;
            SaveResult written;
            written.ok = true;
            return written;
        };
        w->hooks.routeCaseFile = [this](const QString& p) { routed.push_back(p); };
        w->hooks.startVersionCheck = [this](std::function<void()> done) { versionDone = std::move(done); };
    }
    void TearDown() override {
        if (w) w->endApplication = [] {};
        w.reset();
        MolvaneTest::TearDown();
    }
    // Both passes: the load, then the first tick.
    void startUp() {
        w->MDIForm_Load();
        w->Timer1_Timer();
    }
    QMdiSubWindow* addChild(int* closed) {
        QMdiSubWindow* sub = w->mdiArea()->addSubWindow(new RecordingWindow(closed));
        sub->show();
        return sub;
    }

    std::unique_ptr<frmMain> w;
    QSize screen{1920, 1080};
    int ended = 0, configShown = 0, silentSaves = 0;
    std::vector<QString> routed;
    std::function<void()> versionDone;
};

TEST_F(MainWindowTest, NewUserGetsConfigurationOnceAndTheFileReadsBackIdentically) {
    w->MDIForm_Load();
    EXPECT_EQ(configShown, 0);
    EXPECT_EQ(w->pendingCommand(), mailbox::ApplySettings);
    EXPECT_EQ(context().settings.CfgOpt[27], 0);
    EXPECT_EQ(context().settings.CfgOpt[28], 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Molvane"));
    EXPECT_TRUE(w->Timer1->isActive());

    w->Timer1_Timer();  // the second pass
    EXPECT_TRUE(context().SecondPass);
    EXPECT_EQ(configShown, 1);
    EXPECT_NE(context().settings.Gravity, 0.0);
    EXPECT_EQ(w->pendingCommand(), mailbox::ApplySettings);
    const QByteArray written = readFile(QStringLiteral("MOLVANE.CFG"));
    ASSERT_FALSE(written.isEmpty());

    // Later ticks never run a pass again.
    w->Timer1_Timer();
    EXPECT_EQ(w->passesRun(), 2);

    // The next start reads the file back: no Configuration window, same settings.
    const Settings before = context().settings;
    w.reset();
    {
        ScopedProgramContext next;
        next->ProgramFolder = folder();
        next->prompter = prompter;
        next->clock = clock;
        next->settings.CfgOpt.fill(0);
        frmMain again;
        again.screenSize = [] { return QSize(1280, 1024); };
        again.endApplication = [] {};
        int shown = 0;
        again.hooks.showConfiguration = [&] { ++shown; };
        again.MDIForm_Load();
        again.Timer1_Timer();
        EXPECT_EQ(shown, 0);
        for (int i = 0; i < opt::Count; ++i) EXPECT_EQ(next->settings.CfgOpt[i], before.CfgOpt[i]) << i;
        EXPECT_EQ(next->settings.Gravity, before.Gravity);
        EXPECT_TRUE(WriteSettingsFile(*next).ok);
        EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")).toStdString(), written.toStdString());
    }
}

TEST_F(MainWindowTest, SettingsOfAnotherBuildOrADamagedFileShowConfiguration) {
    context().StoredBuildDate = 0;
    SettingsFileData d = TakeSettingsData(context());
    ApplySettingsDefaults(d);
    d.BuildDate = QStringLiteral("20200101");
    d.ToolbarHidden = true;
    writeFile(QStringLiteral("MOLVANE.CFG"), SettingsFileText(d));
    startUp();
    EXPECT_EQ(configShown, 1);  // read, but written by another build
    EXPECT_TRUE(w->Toolbar->isHidden());
    EXPECT_FALSE(w->mnuViewToolbar->isChecked());
    EXPECT_TRUE(w->mnuViewStatusBar->isChecked());
}

TEST_F(MainWindowTest, DamagedFileTakesTheDefaultsAndIsKeptAside) {
    writeFile(QStringLiteral("MOLVANE.CFG"), "molvane\r\nwhatever\r\n");
    prompter->answers = {answer::Ok};  // where the old file went, said once
    w->MDIForm_Load();
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("MOLVANE.CFG"))));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("MOLVANE.CFG.bad"))));
    EXPECT_FALSE(w->Toolbar->isHidden());
    w->Timer1_Timer();
    EXPECT_EQ(configShown, 1);
    EXPECT_NE(context().settings.Gravity, 0.0);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, SettingsSetAsideMessage(path(QStringLiteral("MOLVANE.CFG.bad"))));
}

TEST_F(MainWindowTest, CommandLineFileReachesTheRouterAsGiven) {
    writeFile(QStringLiteral("Case One.tdd"), "x");
    context().CommandLineFile = QStringLiteral("Case One.tdd");
    context().AutoLoadOn = true;
    w->hooks.routeCaseFile = [this](const QString& p) {
        EXPECT_FALSE(context().AutoLoadOn);  // off while the file opens
        routed.push_back(p);
    };
    startUp();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0], QFileInfo(path(QStringLiteral("Case One.tdd"))).absoluteFilePath());
    EXPECT_TRUE(context().AutoLoadOn);
}

// An empty file on the command line is there: its window says it is empty, as it does
// for Files > Open, never that it cannot be found.
TEST_F(MainWindowTest, AnEmptyCommandLineFileGoesToItsWindow) {
    writeFile(QStringLiteral("empty.mcc"), QByteArray());
    context().CommandLineFile = QStringLiteral("empty.mcc");
    startUp();
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0], QFileInfo(path(QStringLiteral("empty.mcc"))).absoluteFilePath());
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(MainWindowTest, MissingCommandLineFileIsReportedOnce) {
    context().CommandLineFile = QStringLiteral("/nowhere/Gone.TDD");
    context().AutoLoadOn = false;
    prompter->answers = {answer::Ok};
    startUp();
    EXPECT_TRUE(routed.empty());
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, QStringLiteral("Unable to find file"));
    EXPECT_EQ(prompter->shown[0].icon, MsgIcon::Error);
    EXPECT_FALSE(context().AutoLoadOn);
}

TEST_F(MainWindowTest, CompanionToolStartsOnlyWhenInstalled) {
    w->MDIForm_Load();
    EXPECT_TRUE(launcher->started.empty());

    auto other = std::make_unique<frmMain>();
    other->endApplication = [] {};
    other->screenSize = [] { return QSize(1024, 768); };
    writeFile(QStringLiteral("roclear"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(path(QStringLiteral("roclear")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    context().SecondPass = false;
    other->MDIForm_Load();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, QFileInfo(path(QStringLiteral("roclear"))).absoluteFilePath());
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
    EXPECT_EQ(launcher->started[0].workingFolder, folder());
    other->endApplication = [] {};
}

// The first pass tries a write in the program folder: a full disk (or a used-up quota)
// is named as such, anything else asks for write permission; every message gives the
// system's reason, and the pass goes on. A folder that takes the file keeps nothing of it.
TEST_F(MainWindowTest, FolderWriteTestNamesAFullDisk) {
    struct Case {
        SaveStep step;
        int error;
        const char* says;
    };
    const Case cases[] = {
        {SaveStep::Write, ENOSPC, "the disk is full"},
        {SaveStep::Sync, ENOSPC, "the disk is full"},
        {SaveStep::Create, EDQUOT, "the disk is full"},
        {SaveStep::Create, EACCES, "Give your user write permission"},
        {SaveStep::Create, EROFS, "Give your user write permission"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.error);
        const SaveResult test = [&] {
            const SaveFaultInjection fault(k.step, k.error);
            return ProgramFolderWriteTest(folder());
        }();
        EXPECT_FALSE(test.ok);
        EXPECT_EQ(test.reason, SystemErrorText(k.error));
        const QString text = FolderWriteMessage(folder(), test);
        EXPECT_TRUE(text.contains(QLatin1String(k.says))) << text.toStdString();
        EXPECT_TRUE(text.contains(SystemErrorText(k.error))) << text.toStdString();
        EXPECT_TRUE(text.contains(folder())) << text.toStdString();
    }
    EXPECT_EQ(ProgramFolderWriteTest(path(QStringLiteral("missing"))).reason, SystemErrorText(ENOENT));

    // The start on a full disk: the message, then the pass goes on to its end.
    {
        const SaveFaultInjection fault(SaveStep::Write, ENOSPC);
        prompter->answers = {answer::Ok};
        w->MDIForm_Load();
    }
    ASSERT_GE(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].title, FolderWriteTitle());
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("the disk is full")))
        << prompter->shown[0].text.toStdString();
    EXPECT_EQ(w->pendingCommand(), mailbox::ApplySettings);

    // A folder that can be written in: no message and no file left behind.
    prompter->shown.clear();
    context().SecondPass = false;
    auto other = std::make_unique<frmMain>();
    other->endApplication = [] {};
    other->screenSize = [] { return QSize(1024, 768); };
    other->MDIForm_Load();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral("molvane-write-test*")}, QDir::Files).isEmpty());
}

TEST_F(MainWindowTest, SmallScreenEndsTheStartWithoutTouchingSettings) {
    screen = QSize(799, 600);
    prompter->answers = {answer::Ok};
    w->MDIForm_Load();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.endsWith(QStringLiteral("currently set to  799 x 600.")));
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w->isEnding());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("MOLVANE.CFG"))));
    EXPECT_FALSE(w->Timer1->isActive());
}

TEST_F(MainWindowTest, TickServesTheMailboxOnceAndWritesThePanels) {
    startUp();
    // -111111 then -57 before a tick: only -57 runs.
    context().AutoLoadOn = false;
    context().postMainCommand(mailbox::SizeMainWindow);
    context().postMainCommand(mailbox::ApplySettings);
    w->Toolbar->setCaption(tb::AutoLoad, QStringLiteral("x"));
    w->Timer1_Timer();
    EXPECT_EQ(w->Toolbar->caption(tb::AutoLoad), QStringLiteral("AutoLoad [Off] "));
    EXPECT_EQ(w->pendingCommand(), mailbox::None);

    int outside = 0;
    w->hooks.setupOutsideProgramTools = [&] {
        EXPECT_EQ(w->pendingCommand(), mailbox::None);  // emptied before the action
        ++outside;
    };
    context().postMainCommand(mailbox::SetupOutsidePrograms);
    w->Timer1_Timer();
    w->Timer1_Timer();
    EXPECT_EQ(outside, 1);

    // Clock and date at 14:05:09 on 15 December 2026; a panel click swaps the clock.
    EXPECT_EQ(w->panel(1)->text(), QStringLiteral("02:05 PM"));
    EXPECT_TRUE(w->panel(2)->text().contains(QStringLiteral("15")));
    w->StatusBar_PanelClick(1);
    EXPECT_EQ(w->panel(1)->text(), QStringLiteral("14:05 Hours"));
    EXPECT_EQ(w->Timer1->interval(), 1000);

    // Stopwatch 1: 10 s, a 60 s pause, resumed from 00:00:10.
    w->StatusBar_PanelClick(3);
    EXPECT_EQ(w->Timer1->interval(), 500);
    EXPECT_EQ(w->panel(1)->text(), QStringLiteral("14:05:09 Hours"));
    EXPECT_TRUE(w->panel(3)->panelEnabled());
    clock->advance(10);
    w->Timer1_Timer();  // the last tick before the stop writes the panel
    w->StatusBar_PanelClick(3);
    EXPECT_FALSE(w->panel(3)->panelEnabled());
    EXPECT_EQ(w->panel(3)->text(), QStringLiteral("Timer1:  00:00:10"));
    clock->advance(60);
    w->Timer1_Timer();
    EXPECT_EQ(w->panel(3)->text(), QStringLiteral("Timer1:  00:00:10"));
    w->StatusBar_PanelClick(3);
    EXPECT_EQ(w->panel(3)->text(), QStringLiteral("Timer1:  00:00:10"));

    // Stopwatch 2 always starts again from zero.
    w->StatusBar_PanelClick(4);
    clock->advance(10);
    w->Timer1_Timer();
    w->StatusBar_PanelClick(4);
    EXPECT_EQ(w->panel(4)->text(), QStringLiteral("Timer2:  00:00:10"));
    w->StatusBar_PanelClick(4);
    EXPECT_EQ(w->panel(4)->text(), QStringLiteral("Timer2:  00:00:00"));
}

// A window that does not know the main window posts through the context and the code
// waits in this window's mailbox; a withdrawal empties it, and a post after the window
// is gone goes nowhere.
TEST_F(MainWindowTest, PostsThroughTheContextReachThisWindowsMailbox) {
    ConfigOptions options;
    options.Click(37, context());  // full screen: the window's size must follow
    EXPECT_EQ(w->pendingCommand(), mailbox::SizeMainWindow);
    context().postMainCommand(mailbox::None);
    EXPECT_EQ(w->pendingCommand(), mailbox::None);
    options.Click(34, context());
    EXPECT_EQ(w->pendingCommand(), mailbox::ApplySettings);
    w.reset();
    context().postMainCommand(mailbox::SizeMainWindow);
}

TEST_F(MainWindowTest, ViewTogglesResizeAndSaveSilently) {
    startUp();
    w->showNormal();
    w->resize(800, 600);
    const int h = w->height();
    w->mnuViewStatusBar_Click();
    EXPECT_TRUE(context().StatusBarHidden);
    EXPECT_TRUE(w->StatusBar->isHidden());
    EXPECT_FALSE(w->mnuViewStatusBar->isChecked());
    EXPECT_EQ(w->height(), h - 18);
    w->mnuViewStatusBar_Click();
    EXPECT_FALSE(context().StatusBarHidden);
    EXPECT_EQ(w->height(), h);
    EXPECT_EQ(silentSaves, 2);
    EXPECT_FALSE(context().SilentConfigSave);
    EXPECT_FALSE(context().SuppressEvents);

    w->showMaximized();
    const QSize size = w->size();
    w->mnuViewToolbar_Click();
    EXPECT_TRUE(context().ToolbarHidden);
    EXPECT_TRUE(w->Toolbar->isHidden());
    EXPECT_EQ(w->size(), size);
    EXPECT_EQ(silentSaves, 3);
}

TEST_F(MainWindowTest, CloseBeforeTheOnlineCheckOnlyAsks) {
    startUp();
    int closed = 0;
    addChild(&closed);
    prompter->answers = {answer::No};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(prompter->shown.back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter->shown.back().defaultAnswer, answer::No);
    EXPECT_TRUE(prompter->shown.back().text.endsWith(QStringLiteral("terminate the program immediately?")));

    prompter->answers = {answer::Yes};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(closed, 1);  // closed (and saved) before the end
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w->isEnding());
}

// Quitting asks first: Cancel leaves every window open as it was, OK closes them, each
// saving its last case, and ends.
TEST_F(MainWindowTest, ExitAsksFirstAndClosesTheWindowsAndEndsReportsOnlyOnOk) {
    startUp();
    ASSERT_TRUE(versionDone);
    versionDone();
    EXPECT_TRUE(context().OnlineCheckDone);
    int closed = 0;
    std::vector<QMdiSubWindow*> children = {addChild(&closed), addChild(&closed), addChild(&closed)};
    children[1]->move(40, 30);
    children[2]->showMaximized();
    std::vector<QRect> placed;
    for (QMdiSubWindow* c : children) placed.push_back(c->geometry());
    context().DocLink = QStringLiteral("PDF");
    ASSERT_TRUE(AddPictureToPdfDocument(QImage(20, 20, QImage::Format_RGB32)));

    prompter->answers = {answer::Cancel};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(closed, 0);
    ASSERT_EQ(w->mdiArea()->subWindowList().size(), 3);
    for (std::size_t k = 0; k < children.size(); ++k) EXPECT_EQ(children[k]->geometry(), placed[k]) << k;
    EXPECT_TRUE(children[2]->isMaximized());
    EXPECT_EQ(prompter->shown.back().text, QStringLiteral("Molvane will now close: 14:05:09  12-15-2026"));
    EXPECT_EQ(prompter->shown.back().buttons, MsgButtons::OkCancel);
    EXPECT_FALSE(w->isEnding());
    EXPECT_TRUE(reportSession().pdfOpen());  // Cancel keeps the report open
    EXPECT_EQ(ended, 0);

    prompter->answers = {answer::Ok};
    EXPECT_TRUE(w->close());
    EXPECT_EQ(closed, 3);
    EXPECT_FALSE(reportSession().pdfOpen());
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(w->isEnding());
}

// A window that stays open at the quit stops it: the program runs on, the windows
// after it stay open, and the next quit asks again and closes them all.
TEST_F(MainWindowTest, AWindowThatStaysOpenStopsTheQuit) {
    startUp();
    versionDone();
    auto* refusing = new RefusingWindow;
    refusing->load();
    w->mdiArea()->addSubWindow(refusing)->show();
    int closed = 0;
    addChild(&closed);
    context().AutoSaveOn = true;

    prompter->answers = {answer::Ok};
    EXPECT_FALSE(w->close());
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(w->isEnding());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(w->mdiArea()->subWindowList().size(), 2);

    w->EndProgram();  // an end asked without the question stops the same way
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(closed, 0);

    refusing->refuse = false;
    prompter->shown.clear();
    prompter->answers = {answer::Ok};
    EXPECT_TRUE(w->close());
    ASSERT_EQ(prompter->shown.size(), 1u);  // the quit's question, asked again
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ended, 1);
}

TEST_F(MainWindowTest, EndRequestClosesEverythingWithoutAQuestion) {
    w->MDIForm_Load();  // the online check has not even started
    int closed = 0;
    addChild(&closed);
    w->EndProgram();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(MainWindowTest, SizeFollowsTheScreen) {
    w->SizeMainWindow();
    EXPECT_EQ(w->width(), 1728);  // 0.9 of a wide screen
    EXPECT_EQ(w->height(), 837);
    screen = QSize(1280, 1024);
    context().ToolbarHidden = context().StatusBarHidden = true;
    w->SizeMainWindow();
    EXPECT_EQ(w->width(), 1248);  // 0.975
    EXPECT_EQ(w->height(), 747);  // 0.775 x 1024 px less 695 twips
}

TEST_F(MainWindowTest, AboutCoordinateSystemsFillsThePanelAndAClickHidesIt) {
    w->resize(1000, 800);
    w->mnuHelpAboutCC_Click();
    EXPECT_FALSE(w->InfoPanel()->isHidden());
    EXPECT_EQ(w->InfoLabel(1)->text(), QStringLiteral("Left Hand Coordinate System"));
    EXPECT_EQ(w->InfoLabel(15)->text(), QStringLiteral("Note: Heading and Radial Departure Angles are Identical"));
    w->Picture1_Click(1);
    EXPECT_TRUE(w->InfoPanel()->isHidden());
}

// The bar's Help (F1) and Manual open the help of the window last activated, read after
// its activation ran; a window that is not a module window, or closing the window in
// force with none to take over, leaves the help as it was.
TEST_F(MainWindowTest, HelpInForceFollowsTheWindowLastActivated) {
    w->show();
    QMdiArea* area = w->mdiArea();
    EXPECT_TRUE(w->helpInForce().pdf.isEmpty());
    auto open = [area](Form* form) {
        QMdiSubWindow* sub = area->addSubWindow(form);
        form->load();
        area->setActiveSubWindow(sub);
        return sub;
    };
    auto expectHelp = [this](const char* pdf, const char* anchor, const char* step) {
        EXPECT_EQ(w->helpInForce().pdf, pdf) << step;
        EXPECT_EQ(w->helpInForce().anchor, anchor) << step;
    };
    QMdiSubWindow* adf = open(new HelpWindow(QStringLiteral("adfactor.pdf"), QStringLiteral("#Module5")));
    expectHelp("adfactor.pdf", "#Module5", "first window opened");
    QMdiSubWindow* dec =
        open(new HelpWindow(QStringLiteral("old.pdf"), QStringLiteral("#Module3"), QStringLiteral("motdd.pdf")));
    expectHelp("motdd.pdf", "#Module3", "a window opened after it sets its help on activation");
    area->setActiveSubWindow(adf);
    expectHelp("adfactor.pdf", "#Module5", "the first window in front again");
    QMdiSubWindow* plain = area->addSubWindow(new QWidget);
    plain->show();
    area->setActiveSubWindow(plain);
    expectHelp("adfactor.pdf", "#Module5", "a window that is not a module window");
    plain->close();
    area->setActiveSubWindow(dec);
    expectHelp("motdd.pdf", "#Module3", "the second window in front again");
    adf->close();
    dec->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(area->subWindowList().isEmpty());
    expectHelp("motdd.pdf", "#Module3", "every window closed");
}

}  // namespace
}  // namespace molvane
