/*
 * Runs the program's main window: its document area, toolbar and status panels, and the course of
 * start-up, timer ticks and exit. Start-up takes two passes through MDIForm_Load, the first before
 * the window is shown and the second from the first timer tick, when the event loop is running.
 * After that a tick takes the posted command code, if there is one, and refreshes the clock and
 * stopwatch panels. Work that belongs elsewhere is reached through `hooks`, which must be set
 * before the first pass because the menus are installed there. Closing goes through
 * MDIForm_Unload, where the user can still refuse; once ending_ is set, the end is certain.
 */
#include "shell/main_window.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QStatusBar>
#include <algorithm>

#include "core/clock.h"
#include "core/colour.h"
#include "core/handover.h"
#include "core/launcher.h"
#include "core/mailbox.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "forms/form.h"
#include "forms/picture_box.h"
#include "platform/process.h"
#include "platform/report_output.h"
#include "shell/child_windows.h"
#include "shell/coordinate_drawing.h"
#include "shell/module_menu.h"
#include "shell/open_router.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "shell/toolbar.h"

namespace molvane {
namespace {

// A QPointer becomes null when the window is destroyed, so MainWindow() then returns null and not
// a stale address.
QPointer<frmMain> g_mainWindow;

// Converts twips to whole pixels and rounds to the nearest for sizes of zero or more: 20.4 pixels
// become 20, 20.6 become 21.
constexpr int Twips(double twips) { return int(twips / TwipsPerPixel + 0.5); }

// Without a prompter the text is dropped and the caller simply goes on.
void Message(const QString& title, const QString& text, MsgIcon icon) {
    if (auto& p = ctx().prompter) p->message({title, text, icon, MsgButtons::Ok, 0});
}

// The context's clock comes first when one is set, so the panels and the exit question follow the
// same time source.
QDateTime Now() { return ctx().clock ? ctx().clock->now() : QDateTime::currentDateTime(); }

}  // namespace

frmMain* MainWindow() { return g_mainWindow; }

// ---- Panels ---------------------------------------------------------------------------------

StatusPanel::StatusPanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setContentsMargins(4, 0, 4, 0);
}

void StatusPanel::setPanelEnabled(bool enabled) {
    enabled_ = enabled;
    // Dimmed, but still taking clicks (a disabled widget would not).
    setForegroundRole(enabled ? QPalette::WindowText : QPalette::PlaceholderText);
}

void StatusPanel::mousePressEvent(QMouseEvent* e) {
    // Accepted so that the press ends here and does not travel on to the parent widget.
    e->accept();
    if (onClick) onClick();
}

CaptureArea::CaptureArea(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    setToolTip(QStringLiteral("Click to Return"));
}

// Keeps the picture at full size; an empty picture clears the area.
void CaptureArea::setPicture(const QImage& picture) {
    image_ = picture;
    showScaled();
}

// Removes only what is shown. image_ stays, and a later resize scales it again.
void CaptureArea::clearDrawing() { clear(); }

void CaptureArea::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (onClick) onClick();
}

void CaptureArea::resizeEvent(QResizeEvent* e) {
    QLabel::resizeEvent(e);
    showScaled();
}

// Scales from the stored original each time, so repeated resizing does not add up losses. The
// proportions are kept: an 800 by 600 picture in a 400 by 400 area is shown at 400 by 300.
void CaptureArea::showScaled() {
    if (image_.isNull()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(image_).scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// ---- The window --------------------------------------------------------------------------

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    // Set first, so that code called while the rest is being built already finds the window.
    g_mainWindow = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ctx().ProgramTitle);
    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(mdi_);
    SetChildWindowArea(mdi_);
    // Windows that do not know this window post their codes to its mailbox; a post
    // that comes after this window is gone is dropped.
    ctx().postMainCommand = [self = QPointer<frmMain>(this)](double code) {
        // The mailbox holds a single code. A newer post replaces one that has not been taken yet,
        // and nothing happens until Timer1_Timer next runs.
        if (self) self->mainCommand_ = code;
    };
    // The bar's help follows the window last activated, read once its activation (which
    // may set its help) has run; it stays when that window closes and no other takes over.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // `sub` is null when no window is active, and the cast fails for a widget that is not a
        // Form; in both cases the last help stays in force.
        if (const auto* form = sub ? qobject_cast<const Form*>(sub->widget()) : nullptr)
            helpInForce_ = {form->HelpPdf, form->HelpAnchor};
    });

    // Kept as replaceable functions, so the calls that depend on the desktop can be exchanged.
    // Without a primary screen the size counts as 1024 by 768, the same fallback that the callers
    // use when the function itself is empty.
    screenSize = [] {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->size() : QSize(1024, 768);
    };
    // Leaves the event loop directly: quit() would ask every window to close again.
    endApplication = [] { QCoreApplication::exit(0); };
    captureMainWindow = [this] { return grab().toImage(); };

    Toolbar = new MainToolbar(this);
    Toolbar->onButton = [this](const QString& key) { Toolbar_ButtonClick(key); };
    Toolbar->onMenuItem = [this](const QString& key) { Toolbar_ButtonMenuClick(key); };
    addToolBar(Qt::TopToolBarArea, Toolbar);

    mnuSetup = menuBar()->addMenu(QStringLiteral("Setup"));
    mnuView = mnuSetup->addMenu(QStringLiteral("View"));
    mnuViewToolbar = mnuView->addAction(QStringLiteral("Toolbar"));
    mnuViewToolbar->setCheckable(true);
    mnuViewToolbar->setChecked(true);
    // Connected to triggered, which setChecked does not emit. settingsStep and toggleBar can
    // therefore correct the check mark without setting off another toggle and save.
    connect(mnuViewToolbar, &QAction::triggered, this, [this] { mnuViewToolbar_Click(); });
    mnuViewStatusBar = mnuView->addAction(QStringLiteral("Status Bar"));
    mnuViewStatusBar->setCheckable(true);
    mnuViewStatusBar->setChecked(true);
    connect(mnuViewStatusBar, &QAction::triggered, this, [this] { mnuViewStatusBar_Click(); });

    buildStatusBar();
    buildPanels();

    // Only prepared here. sharedTail starts it at the end of the first pass, so no tick can arrive
    // before that pass has done its work.
    Timer1 = new QTimer(this);
    Timer1->setInterval(TickIntervalMs);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

frmMain::~frmMain() {
    // Clears the shared area only while it is still this window's own, so an area set by another
    // window is left alone.
    if (ChildWindowArea() == mdi_) SetChildWindowArea(nullptr);
}

void frmMain::buildStatusBar() {
    StatusBar = statusBar();
    // Panels are numbered from 1 to 4, here and in StatusBar_PanelClick; slot 0 is unused.
    const QString texts[5] = {{},
                              QString::fromLatin1(StatusLoadingText),
                              QString::fromLatin1(StatusLoadingText),
                              QString::fromLatin1(Stopwatch1IdleText),
                              QString::fromLatin1(Stopwatch2IdleText)};
    const QString tips[5] = {{},
                             QString::fromLatin1(ClockPanelTip),
                             {},
                             QString::fromLatin1(Stopwatch1PanelTip),
                             QString::fromLatin1(Stopwatch2PanelTip)};
    for (int i = 1; i <= 4; ++i) {
        auto* p = new StatusPanel(texts[i], StatusBar);
        p->setToolTip(tips[i]);
        p->onClick = [this, i] { StatusBar_PanelClick(i); };
        // Only panel 2 has a stretch factor, so it takes the spare width and the other three keep
        // the size of their text.
        StatusBar->addPermanentWidget(p, i == 2 ? 1 : 0);
        panels_[i] = p;
    }
    // The panels that stepped aside for a message come back once it is gone.
    connect(StatusBar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        // Acts only when a message has gone and the panels had really been put aside; other
        // changes of the message are ignored.
        if (!message.isEmpty() || !panelsAside_) return;
        panelsAside_ = false;
        for (int i = 1; i <= 4; ++i)
            if (panels_[i]) panels_[i]->show();
    });
}

void frmMain::buildPanels() {
    // Both panels are children of the document area's viewport, so they can cover the child
    // windows. They start hidden and a click hides them again.
    QWidget* host = mdi_->viewport();
    info_ = new PictureBox(host);
    info_->setToolTip(QStringLiteral("Click to Return"));
    info_->hide();
    connect(info_, &PictureBox::MouseDown, this, [this](int, int, double, double) { Picture1_Click(1); });
    QFont tahoma(QStringLiteral("Tahoma"));
    for (int n = 1; n <= 15; ++n) {
        auto* l = new QLabel(info_);
        l->setFont(tahoma);
        // Lets a click on a label fall through to the picture below, so that clicking anywhere on
        // the panel closes it.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        infoLabels_[n] = l;
    }
    capture_ = new CaptureArea(host);
    capture_->hide();
    capture_->onClick = [this] { Picture1_Click(2); };
}

// A number outside 1 to 4 gives null; InfoLabel does the same outside 1 to 15.
StatusPanel* frmMain::panel(int index) const { return index >= 1 && index <= 4 ? panels_[index] : nullptr; }
QLabel* frmMain::InfoLabel(int n) const { return n >= 1 && n <= 15 ? infoLabels_[n] : nullptr; }

// ---- Start-up ------------------------------------------------------------------------------

void frmMain::MDIForm_Load() {
    // Called once by the entry procedure and once by the timer. Each pass has its own head, and
    // both finish in sharedTail.
    ProgramContext& c = ctx();
    ++passes_;
    c.AutoSaveOn = true;
    // Read once and passed on. The event processing inside a pass can let a tick run that changes
    // the flag, and the pass must still finish as the one it began as.
    const bool second = c.SecondPass;
    if (!second) {
        firstPassHead();
        if (ending_) return;  // a fatal end: nothing of the settings is read or written
    } else {
        secondPassHead();
    }
    sharedTail(second);
}

// Checks what the program needs and prepares the window while it is still invisible. An unwritable
// folder or an operating system warning is only reported; a screen that is too small ends the
// program.
void frmMain::firstPassHead() {
    ProgramContext& c = ctx();
    // No tick may come in between, since it would start the second pass before this one is
    // finished. sharedTail starts the timer again.
    Timer1->stop();
    // Relative file names resolve against the current folder, so it is set to the program folder
    // here and again in sharedTail.
    if (!c.ProgramFolder.isEmpty()) QDir::setCurrent(c.ProgramFolder);
    if (const SaveResult written = ProgramFolderWriteTest(c.ProgramFolder); !written)
        Message(FolderWriteTitle(), FolderWriteMessage(c.ProgramFolder, written), MsgIcon::Information);
    // Stays until sharedTail takes it back. The early return below skips sharedTail and must
    // restore the cursor itself.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    c.yieldEvents();
    if (c.launcher) StartCompanionProgram(*c.launcher, c.InstallFolder, c.ProgramFolder);
    c.yieldEvents();

    const QSize screen = screenSize ? screenSize() : QSize(1024, 768);
    if (!ScreenSizeAcceptable(screen)) {
        Message(c.ProgramTitle, ScreenSizeMessage(c.ProgramTitle, screen), MsgIcon::Information);
        QApplication::restoreOverrideCursor();
        // This sets ending_, which makes MDIForm_Load skip the shared tail and main return 1
        // without entering the event loop.
        EndProgram();
        return;
    }

    const COpSysInfo os;
    c.OsVersionText = os.OsVersionText();
    c.OsMajorVersion = os.OsMajorVersion();
    // Report headings and card decks name their user.
    if (c.UserName.isEmpty()) c.UserName = LoginUserName();
    const QString warning = OsWarningMessage(c.ProgramTitle, os.Platform());
    if (!warning.isEmpty()) Message(QStringLiteral("Operating System Warning"), warning, MsgIcon::Information);

    for (int i = 1; i <= 4; ++i) panels_[i]->show();
    info_->Cls();
    capture_->setPicture({});
    // Must come before the calls that are handed menuBar() to work on its items: SetSmacCaption
    // below, then ShowSmacItem and EnableStartMenus in sharedTail.
    if (hooks.installMenus) hooks.installMenus(*this);
    SetSmacCaption(menuBar(), c.SmacEngineName);
    SizeMainWindow();
}

// Left to the second pass because these hooks can open windows, and the main window is visible
// only by now.
void frmMain::secondPassHead() {
    ProgramContext& c = ctx();
    if (hooks.setupOutsideProgramTools) hooks.setupOutsideProgramTools();
    if (hooks.showFKeysWindow) hooks.showFKeysWindow();
    if (c.FullScreen) showMaximized();
}

// The order counts: settings are read before the start menus are enabled, a file from the command
// line opens after that, and the configuration question comes last.
void frmMain::sharedTail(bool second) {
    ProgramContext& c = ctx();
    if (!c.ProgramFolder.isEmpty()) QDir::setCurrent(c.ProgramFolder);
    if (!second) {
        setWindowTitle(c.ProgramTitle);
        ShowSmacItem(menuBar());
    }
    // The check starts once. versionCheckStarted_ covers the time until the answer arrives;
    // OnlineCheckDone is set only with the answer. Until then MDIForm_Unload asks whether to
    // terminate now instead of putting its usual exit question.
    if (second && !c.OnlineCheckDone && !versionCheckStarted_) {
        versionCheckStarted_ = true;
        if (hooks.startVersionCheck) {
            // The answer may come after the window is gone; it is then ignored.
            QPointer<frmMain> self(this);
            hooks.startVersionCheck([self] {
                if (self) ctx().OnlineCheckDone = true;
            });
        } else {
            // With nothing to wait for, the check counts as done, so an exit gets the usual
            // question.
            c.OnlineCheckDone = true;
        }
    }
    if (!c.ProgramFolder.isEmpty()) QDir::setCurrent(c.ProgramFolder);
    settingsStep(second);
    // After the first pass this start leads to the second one, an interval later.
    Timer1->start();
    c.OutputFilesOn = true;
    EnableStartMenus(menuBar());
    if (second) openCommandLineFile();
    c.settings.CfgOpt[0] = c.settings.DecimalPlaces;
    // Undoes the wait cursor of the first pass; the test skips this when no override is in place.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    c.yieldEvents();
    if (second) {
        // No usable settings, or settings of another build: the user confirms them.
        bool sameBuild = false;
        const double build = c.BuildDate.toDouble(&sameBuild);
        sameBuild = sameBuild && c.StoredBuildDate == build;
        if (!settingsReadOnce_ || !sameBuild) {
            // The file is set aside only if neither pass could read it. Readable settings from
            // another build stay where they are and are just shown for confirmation.
            if (!settingsReadOnce_) {
                QString notKept;
                const QString keptAs = SetAsideSettingsFile(c.ProgramFolder, &notKept);
                tellSettingsSetAside(keptAs, notKept);
            }
            c.yieldEvents();
            if (hooks.showConfiguration) hooks.showConfiguration();
        }
    }
    EnableInsideMolvanePdf(menuBar());
    // Leaves a code for the next tick, replacing any code posted during this pass.
    mainCommand_ = mailbox::ApplySettings;
    c.yieldEvents();
}

// Reads the settings, brings the window into line with them and then reports trouble. The messages
// come before the repair hook, so the user knows why a window asks for settings.
void frmMain::settingsStep(bool second) {
    ProgramContext& c = ctx();
    const StartupSettingsOutcome out = ReadSettingsAtStartup(c, second);
    // Set by a successful read and not cleared by a later failure, so one good read in either pass
    // is enough for sharedTail.
    if (out.readRan && out.read.ok()) settingsReadOnce_ = true;
    ApplyGraphicsCaption();
    // Only hiding needs work here, because the constructor leaves both bars shown and both items
    // checked.
    if (out.applyBarFlags) {
        if (c.ToolbarHidden) {
            Toolbar->hide();
            mnuViewToolbar->setChecked(false);
        }
        if (c.StatusBarHidden) {
            StatusBar->hide();
            mnuViewStatusBar->setChecked(false);
        }
    }
    if (out.repairNeeded) Message(c.ProgramTitle, ConsistencyMessage(), MsgIcon::Information);
    tellSettingsSetAside(out.keptAs, out.notKept);
    if (out.repairNeeded) {
        // Resetting to defaults is preferred; the configuration window is the substitute when that
        // hook is not set.
        if (hooks.resetDefaults)
            hooks.resetDefaults();
        else if (hooks.showConfiguration)
            hooks.showConfiguration();
    }
}

// keptAs names where the old file went, and notKept says why it could not be kept; if both are
// filled, keptAs decides the text. Both settingsStep and sharedTail can call this, and the flag
// limits it to one notice.
void frmMain::tellSettingsSetAside(const QString& keptAs, const QString& notKept) {
    // Said once a start, before the Configuration window asks for new settings.
    if ((keptAs.isEmpty() && notKept.isEmpty()) || settingsAsideTold_) return;
    settingsAsideTold_ = true;
    Message(ctx().ProgramTitle, keptAs.isEmpty() ? notKept : SettingsSetAsideMessage(keptAs), MsgIcon::Information);
}

void frmMain::openCommandLineFile() {
    ProgramContext& c = ctx();
    if (c.CommandLineFile.isEmpty()) return;
    {
        // In force while the file is routed; the inner block exists so that it ends before the
        // rest of the start-up continues.
        const AutoLoadHold autoLoadOff;
        // A relative name is taken from the program folder, an absolute one stays as it is. With
        // the folder "/home/u/mo", "case.dat" becomes "/home/u/mo/case.dat". A directory fails the
        // isFile test and is reported as not found.
        const QFileInfo file(QDir(c.ProgramFolder).absoluteFilePath(c.CommandLineFile));
        // A file that is there goes to its window, which says what it holds (an empty
        // one is "empty and was not opened", as from Files > Open); only a file that is
        // not there is unfound.
        if (file.isFile()) {
            if (hooks.routeCaseFile) hooks.routeCaseFile(file.absoluteFilePath());
        } else {
            ShowUnableToFindFile();
        }
    }
    if (!c.ProgramFolder.isEmpty()) QDir::setCurrent(c.ProgramFolder);
}

// ---- Timer ---------------------------------------------------------------------------------

void frmMain::Timer1_Timer() {
    // Besides the timer, StatusBar_PanelClick calls this directly, so a posted code or the second
    // pass can also be set off by a click on a panel.
    ProgramContext& c = ctx();
    const MailboxDecision d = DecideMailbox(mainCommand_);
    mainCommand_ = d.mailboxAfter;  // emptied before the action, so it cannot run twice
    switch (d.action) {
        case MailboxAction::SetupOutsideProgramTools:
            if (hooks.setupOutsideProgramTools) hooks.setupOutsideProgramTools();
            break;
        case MailboxAction::SizeMainWindow:
            if (c.FullScreen)
                showMaximized();
            else
                showNormal();
            break;
        case MailboxAction::ApplyAutoLoad:
            Toolbar->setCaption(tb::AutoLoad, AutoLoadCaption(c.AutoLoadOn));
            ApplyGraphicsCaption();
            break;
        case MailboxAction::None:
            break;
    }
    // The flag goes up before the call. MDIForm_Load reads it to choose its branch, and a tick
    // that runs while the pass processes events then cannot start the pass again.
    if (!c.SecondPass) {
        c.SecondPass = true;
        MDIForm_Load();
    }
    // Computed after any second pass, so the panels show the time now and not the time before a
    // long start-up. The optional texts are filled only when their panel is to change.
    const StatusTickTexts t = StatusTick(clockState, Now());
    if (t.stopwatch1) panels_[3]->setText(*t.stopwatch1);
    if (t.stopwatch2) panels_[4]->setText(*t.stopwatch2);
    // Each tick sets the wait until the next one, as chosen by StatusTick.
    Timer1->setInterval(t.intervalMs);
    panels_[1]->setText(t.clock);
    if (t.date) panels_[2]->setText(*t.date);
    // Panels 1 and 2 are shown as active from the first tick on; panels 3 and 4 follow the running
    // state of their stopwatch instead.
    panels_[1]->setPanelEnabled(true);
    panels_[2]->setPanelEnabled(true);
}

void frmMain::StatusBar_PanelClick(int panel) {
    const QDateTime now = Now();
    switch (panel) {
        case 1:
            ClockPanelClick(clockState);
            break;
        case 3:
            Stopwatch1Click(clockState, now);
            panels_[3]->setPanelEnabled(clockState.Stopwatch1Running != 0);
            break;
        case 4:
            Stopwatch2Click(clockState, now);
            panels_[4]->setPanelEnabled(clockState.Stopwatch2Running != 0);
            break;
        default:
            break;
    }
    // Shows the result of the click at once instead of at the next tick.
    Timer1_Timer();
}

// ---- View toggles -----------------------------------------------------------------------

SaveResult frmMain::SaveSettingsSilently() {
    // Both flags are up only while the hook runs and are taken down before the result is returned.
    // Without a hook nothing is written and the result is a success, so callers show no warning.
    ProgramContext& c = ctx();
    c.SilentConfigSave = true;
    c.SuppressEvents = true;
    SaveResult written;
    written.ok = true;
    if (hooks.silentConfigSave) written = hooks.silentConfigSave();
    c.SilentConfigSave = false;
    c.SuppressEvents = false;
    return written;
}

// The change stays in effect for this session even if it could not be written; the message tells
// the user that it was not kept.
void frmMain::KeepSettings(const QString& change) {
    const SaveResult written = SaveSettingsSilently();
    if (!written) Message(ctx().ProgramTitle, SettingNotKeptMessage(change, written), MsgIcon::Warning);
}

// Hides a visible bar or shows a hidden one, and changes the window's height by the bar's height
// so that the document area keeps about the same size. If a bar of 28 pixels is hidden in a window
// 700 high, the window becomes 672 high.
void frmMain::toggleBar(QAction* item, QWidget* bar, bool& hiddenFlag, int twips) {
    // The check mark has already flipped when the menu triggers the item; the bar
    // itself tells whether it is shown, so code and menu clicks agree.
    const bool visible = !bar->isHidden();
    // A maximized, minimized or full-screen window keeps its size and only the bar changes.
    const bool normal = !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    // The flag refers to the program context and is set before KeepSettings, so the new state is
    // the one saved. A bar that was visible is now hidden, hence the direct copy.
    hiddenFlag = visible;
    bar->setHidden(visible);
    item->setChecked(!visible);
    if (normal) resize(width(), std::max(1, height() + (visible ? -Twips(twips) : Twips(twips))));
    const QString name = bar == Toolbar ? QStringLiteral("Toolbar") : QStringLiteral("Status Bar");
    KeepSettings(name + (visible ? QStringLiteral(" hidden") : QStringLiteral(" shown")));
}

void frmMain::mnuViewToolbar_Click() { toggleBar(mnuViewToolbar, Toolbar, ctx().ToolbarHidden, ToolbarToggleTwips); }

void frmMain::mnuViewStatusBar_Click() {
    toggleBar(mnuViewStatusBar, StatusBar, ctx().StatusBarHidden, StatusBarToggleTwips);
}

// ---- Exit ------------------------------------------------------------------------------------

void frmMain::endReportDocuments() {
    // Pages sent to a document link are finished only once the exit is certain, so a
    // Cancel leaves an open report as it was.
    EndPdfDocument();
    EndReportDocument();
}

// The point of no return. ending_ goes up before the application is told to leave, so a close
// event arriving after it is accepted without a question, and the stopped timer starts no more
// work.
void frmMain::endNow() {
    ending_ = true;
    Timer1->stop();
    if (endApplication) endApplication();
}

// Decides whether the program may end: cancel stays 0 for yes and becomes 1 for no. A requested
// end closes the child windows without asking; a normal close asks first; while the online check
// is unanswered, the user is asked whether to terminate now.
void frmMain::MDIForm_Unload(int& cancel) {
    ProgramContext& c = ctx();
    if (unloading_) return;  // a close asked for while the exit question is up
    unloading_ = true;
    c.yieldEvents();
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    c.yieldEvents();
    const bool endRequest = endRequested_;
    if (endRequest || c.OnlineCheckDone) {
        c.yieldEvents();
        if (!endRequest) {
            // The question comes first: Cancel leaves every window open as the user left
            // it, and only OK closes them (each saving its last case) before the end.
            const int a = c.prompter ? c.prompter->message({c.ProgramTitle, ExitConfirmationText(c.ProgramTitle, Now()),
                                                            MsgIcon::None, MsgButtons::OkCancel, answer::Ok})
                                     : answer::Ok;
            // Without a prompter the answer counts as OK, so a close is not blocked by a question
            // nobody can see.
            cancel = a == answer::Ok ? 0 : 1;
            // A window whose user goes back to an input at its question stops the
            // quit: it stays at that input, every other window as it was.
            if (cancel == 0 && !SetChildWindowState(child_state::Close)) cancel = 1;
            // Ending the program itself is left to closeEvent on this path, unlike the requested
            // end below, which calls endNow.
            if (cancel == 0) endReportDocuments();
        } else if (!SetChildWindowState(child_state::Close)) {
            // The same for an end asked without the question: the user's answer at the
            // window stands, and a later close asks again.
            endRequested_ = false;
            cancel = 1;
        } else {
            c.yieldEvents();
            endReportDocuments();
            cancel = 0;
            endNow();
        }
    } else {
        // Lowered before the question, because a Yes runs EndProgram, which enters this method
        // again and would otherwise turn back at the first test. The outcome is then read from
        // ending_.
        unloading_ = false;
        AskTerminateNow();
        if (ending_) {
            cancel = 0;
        } else {
            cancel = 1;
        }
    }
    unloading_ = false;
}

// Without a prompter the answer is No, so the program keeps running. A Yes goes through
// EndProgram, where a child window can still refuse.
void frmMain::AskTerminateNow() {
    ProgramContext& c = ctx();
    const int a = c.prompter ? c.prompter->message({c.ProgramTitle, TerminateNowText(c.ProgramTitle), MsgIcon::None,
                                                    MsgButtons::YesNo, answer::No})
                             : answer::No;
    if (a == answer::Yes) EndProgram();
}

// Ends without the exit question, but not unconditionally: if a child window refuses to close, the
// request is withdrawn and the program goes on.
void frmMain::EndProgram() {
    endRequested_ = true;
    int cancel = 0;
    MDIForm_Unload(cancel);
    if (cancel == 0 && !ending_) endNow();
}

void frmMain::closeEvent(QCloseEvent* e) {
    // The end is already settled, so the window closes without asking again.
    if (ending_) {
        e->accept();
        return;
    }
    int cancel = 0;
    MDIForm_Unload(cancel);
    if (cancel != 0 && !ending_) {
        // An ignored close event keeps the window open.
        e->ignore();
        return;
    }
    e->accept();
    // Completes the exit after the user has answered OK to the question.
    if (!ending_) endNow();
}

// ---- Size and panels -------------------------------------------------------------------

void frmMain::SizeMainWindow() {
    const ProgramContext& c = ctx();
    const QSize px = screenSize ? screenSize() : QSize(1024, 768);
    // MainWindowSize calculates in twips, so the screen's pixels are converted on the way in and
    // the result is converted back below.
    const MainWindowTwips t =
        MainWindowSize(px.width() * TwipsPerPixel, px.height() * TwipsPerPixel, c.ToolbarHidden, c.StatusBarHidden);
    // Returned to the normal state first, since the new size is meant for a normal window.
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    resize(std::max(1, Twips(t.width)), std::max(1, Twips(t.height)));
}

// Index 1 is the coordinate panel and 2 the captured picture. The content is wiped before hiding,
// so the next use starts empty.
void frmMain::Picture1_Click(int index) {
    if (index == 1) {
        info_->Cls();
        info_->SetBackColor(ctx().QbColorTable[8]);
        info_->hide();
    } else if (index == 2) {
        capture_->clearDrawing();
        capture_->hide();
    }
}

void frmMain::mnuHelpAboutCC_Click() {
    // Covers the document area at its present size, measured at each call, and is raised above the
    // child windows.
    const QRect area = mdi_->viewport()->rect();
    info_->setGeometry(0, 0, std::max(1, area.width()), std::max(1, area.height()));
    info_->show();
    info_->raise();
    const QColor window = palette().color(QPalette::Base);
    info_->SetBackColor(Rgb{std::uint8_t(window.red()), std::uint8_t(window.green()), std::uint8_t(window.blue())});
    const auto& t = ctx().QbColorTable;
    DrawCoordinateSystems(*info_, {t[0], t[10], t[11], t[13]});
    // Read after the panel has its new geometry, because the label places are computed from these
    // measures.
    const double W = info_->ScaleWidth(), H = info_->ScaleHeight();
    const auto& captions = CoordinateLabelCaptions();
    for (int n = 1; n <= 15; ++n) {
        QLabel* l = infoLabels_[n];
        // Labels count from 1, captions from 0.
        l->setText(captions[n - 1]);
        // Fits the label to its text first; the centring below uses its width and height.
        l->adjustSize();
        const QPointF at = CoordinateLabelPlace(n, W, H);
        // Places come in the panel's scale units and go through twips to pixels. In a panel 600
        // wide, a label 80 wide placed at x = 590 would start at 550 and is held at 520. A label
        // wider than the panel starts at 0, because the upper limit is kept from falling below the
        // lower one.
        const int x = int(info_->TwipsX(at.x()) / TwipsPerPixel), y = int(info_->TwipsY(at.y()) / TwipsPerPixel);
        // Centred on its place, but never past the panel's edge on a low screen.
        l->move(std::clamp(x - l->width() / 2, 0, std::max(0, info_->width() - l->width())),
                std::clamp(y - l->height() / 2, 0, std::max(0, info_->height() - l->height())));
        l->show();
    }
}

}  // namespace molvane
