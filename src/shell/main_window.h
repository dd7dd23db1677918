#pragma once
// frmMain: the program's one main window. A multiple-document area for the module
// windows, the toolbar, a status bar with clock, date and two stopwatches, the main
// timer that serves the window's command mailbox (posted to through
// programServices().postMainCommand), the two start-up passes, the View toggles, the orderly exit,
// and the information and capture panels.
//
// The menus, the Configuration window, the online version check, the open-file
// router and the F-keys window are made elsewhere and reach this window through
// MainWindowHooks, which the program connects before the first pass.

#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <array>
#include <functional>

#include "core/file_io.h"
#include "core/mailbox.h"
#include "platform/capture.h"
#include "shell/help_menus.h"
#include "shell/status_texts.h"

class QMdiArea;
class QTimer;
class QAction;
class QMenu;

namespace molvane {

class MainToolbar;
class PictureBox;
class frmMain;

// What the main window asks of the rest of the program. Every hook may be left empty:
// the step it stands for is then skipped.
struct MainWindowHooks {
    // Builds the menu bar (module menu, Files, Help, ...) on the main window; the
    // window's own Setup > View items already exist and may be moved.
    std::function<void(frmMain&)> installMenus;
    // Shows the Configuration window, not modal.
    std::function<void()> showConfiguration;
    // The Setup menu's Reset Defaults: settings file removed, defaults, Configuration
    // window shown. Without it the Configuration window is shown.
    std::function<void()> resetDefaults;
    // Writes the settings file from the settings in memory without showing anything,
    // and says whether it was written and, when not, why. The main window raises
    // SilentConfigSave and SuppressEvents around the call.
    std::function<SaveResult()> silentConfigSave;
    // Starts the online version check and start-up news; calls done when finished.
    // Must not block: start-up never waits for the network.
    std::function<void(std::function<void()> done)> startVersionCheck;
    // Opens one case file in the module its extension selects, without a dialog.
    std::function<void(const QString& path)> routeCaseFile;
    // Shows or hides the outside-program tools for the programs present.
    std::function<void()> setupOutsideProgramTools;
    // Creates (when needed) and shows the F-keys window.
    std::function<void()> showFKeysWindow;
    // The outside programs of the vehicle button's menu, by item key ("4N6AS",
    // "4N6SC", "CVSWin").
    std::function<void(const QString& key)> startOutsideProgram;
};

// A status-bar panel that takes clicks, also while it is shown dimmed.
class StatusPanel final : public QLabel {
public:
    explicit StatusPanel(const QString& text, QWidget* parent = nullptr);
    std::function<void()> onClick;
    // Panels keep taking clicks when "disabled": dimming is only how they look.
    void setPanelEnabled(bool enabled);
    bool panelEnabled() const { return enabled_; }

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool enabled_ = true;
};

// The capture area: holds the last captured picture; a click clears and hides it.
class CaptureArea final : public QLabel, public PictureHolder {
public:
    explicit CaptureArea(QWidget* parent = nullptr);
    QImage picture() const override { return image_; }
    void setPicture(const QImage& picture) override;
    void clearDrawing() override;
    bool holdsPicture() const { return !image_.isNull(); }
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void showScaled();
    QImage image_;
};

class frmMain final : public QMainWindow {
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    MainWindowHooks hooks;
    // Services standing in for the desktop, replaced by tests.
    std::function<QSize()> screenSize;          // primary screen in pixels
    std::function<void()> endApplication;       // ends the program's event loop
    std::function<int()> askDocumentChoice;     // "Report Options": 0 to 4
    std::function<QImage()> captureMainWindow;  // picture of the main window

    QMdiArea* mdiArea() const { return mdi_; }
    // The help the bar's "Help (F1)" and "Manual/Tutorial (F5)" open: that of the module
    // window last activated in the area, kept after it closes. Empty before any.
    HelpTopic helpInForce() const { return helpInForce_; }

    // ---- Start-up ---------------------------------------------------------------------
    // The load handler: the first pass while ctx().SecondPass is False, else the second.
    void MDIForm_Load();
    int passesRun() const { return passes_; }

    // ---- Timer and status bar --------------------------------------------------------
    QTimer* Timer1 = nullptr;
    QStatusBar* StatusBar = nullptr;
    void Timer1_Timer();
    void StatusBar_PanelClick(int panel);
    StatusPanel* panel(int index) const;  // 1 to 4
    StatusClockState clockState;
    // The code waiting in the command mailbox (mailbox::None: empty). Windows post it
    // through programServices().postMainCommand, which this window installs; the next tick serves it.
    double pendingCommand() const { return mainCommand_; }

    // ---- View toggles ---------------------------------------------------------------------
    QMenu* mnuSetup = nullptr;
    QMenu* mnuView = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuViewStatusBar = nullptr;
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    // Silent settings save with SilentConfigSave and SuppressEvents raised around it
    // (ok when there is no hook to save through).
    SaveResult SaveSettingsSilently();
    // A silent save of a change the user just made (`change` names it): when the file
    // could not be written, the user learns that the change holds for this session
    // only, and why.
    void KeepSettings(const QString& change);

    // ---- Exit ------------------------------------------------------------------------------
    // The exit asks first ("Molvane will now close"): OK closes every other window, each
    // saving its last case, and ends; Cancel (cancel set non-zero) keeps the main window
    // and every window open as they were. Once an end was requested (EndProgram) it
    // closes everything without the question.
    void MDIForm_Unload(int& cancel);
    void AskTerminateNow();
    // Ends the program without the exit question: the child windows close (and save),
    // the report documents end.
    void EndProgram();
    bool isEnding() const { return ending_; }

    // ---- Size, panels, coordinate drawing ---------------------------------------------
    void SizeMainWindow();
    void Picture1_Click(int index);
    void mnuHelpAboutCC_Click();
    PictureBox* InfoPanel() const { return info_; }         // Picture1(1)
    CaptureArea* CapturePanel() const { return capture_; }  // Picture1(2)
    QLabel* InfoLabel(int n) const;                         // Label(1) to Label(15)

    // ---- Toolbar ------------------------------------------------------------------------
    MainToolbar* Toolbar = nullptr;
    void Toolbar_ButtonClick(const QString& key);
    void Toolbar_ButtonMenuClick(const QString& key);
    void ApplyGraphicsCaption();
    QColor backgroundColour() const { return background_; }
    void ClearCaptureArea();
    void ClearCapturedImage();
    void CaptureByKeys();
    void CopyCaptureToClipboard();
    void CaptureProgramWindow();
    void CaptureEntireScreen();
    void CaptureActiveModule();
    void CaptureActiveWindowDelayed();
    void ShowCapturePreview();
    void PrintCapturedImage();
    void OpenPdfLink();
    void OpenWordPadLink();
    void OpenWordLink();
    void AddImageToDocument();
    void AskSistersAndClones();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildStatusBar();
    void buildPanels();
    void firstPassHead();
    void secondPassHead();
    void sharedTail(bool second);
    void settingsStep(bool second);
    void openCommandLineFile();
    void endReportDocuments();
    void endNow();
    void toggleBar(QAction* item, QWidget* bar, bool& hiddenFlag, int twips);
    void arrange(const QString& key);
    void noCapturedImage();
    // A short word on the status line of what a command did.
    void tellOnStatusLine(const QString& text);
    // After a document link's first page: where the report document is and when it opens.
    void tellReportDocumentStarted();
    void openLinkHeader(const QString& link);

    QMdiArea* mdi_ = nullptr;
    std::array<StatusPanel*, 5> panels_{};
    bool panelsAside_ = false;  // the panels hid for a message on the status line
    PictureBox* info_ = nullptr;
    std::array<QLabel*, 16> infoLabels_{};
    CaptureArea* capture_ = nullptr;
    // What the picture being copied shows ("The picture of the screen"), for the
    // status line.
    QString captureSubject_;
    QColor background_;
    int passes_ = 0;
    bool settingsReadOnce_ = false;
    bool settingsAsideTold_ = false;  // the user learnt where an unreadable settings file went
    // Where an unreadable settings file was kept (`keptAs`), or why it could not be
    // (`notKept`, the whole message); said once a start.
    void tellSettingsSetAside(const QString& keptAs, const QString& notKept = {});
    bool versionCheckStarted_ = false;
    bool ending_ = false;
    bool unloading_ = false;
    bool endRequested_ = false;  // EndProgram: no exit question
    HelpTopic helpInForce_;
    double mainCommand_ = mailbox::None;
};

// The one main window while it exists (the owner of modal windows), else null.
frmMain* MainWindow();

}  // namespace molvane
