/*
 * Builds the main window's toolbar and carries out what its buttons and menus ask for. Each button
 * face and menu item is known by a string key, which the toolbar hands to the onButton or
 * onMenuItem callback; the main window's handlers compare that key and act on it. Captures,
 * printing, preview and the report links share one picture held by capture_: a capture clears the
 * old one, stores the new one and may copy it to the clipboard, while printing and adding to a
 * report clear it when done. reportChoices().DocLink decides which kind of document receives a
 * picture.
 */
#include "shell/toolbar.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>
#include <cmath>

#include "core/clock.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/mailbox.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "core/run_constants.h"
#include "core/settings.h"
#include "platform/capture.h"
#include "platform/help.h"
#include "platform/printer_choice.h"
#include "platform/report_forms.h"
#include "platform/report_output.h"
#include "shell/child_windows.h"
#include "shell/main_window.h"
#include "shell/outside_programs.h"

namespace molvane {

// Corrects the settings as it builds the caption, so a call changes both arguments: a line width
// of 0 or less becomes 1, and an enhanced value above 1 becomes 0. Enhanced graphics are on at 0,
// which is why the "e" prefix goes with values of 0 or less. Blue background, width 2 and enhanced
// 0 give "eGraphics [B/2] "; white, width 0 and enhanced 1 give "Graphics [W/1] ".
QString ApplyGraphicsCaptionValues(Settings& s, double& enhanced) {
    if (s.CfgOpt[opt::LineWidth] <= 0) s.CfgOpt[opt::LineWidth] = 1;
    const QString suffix = QStringLiteral("/") + QString::number(s.CfgOpt[opt::LineWidth]);
    if (enhanced > 1) enhanced = 0;
    const QString text =
        s.CfgOpt[opt::BlueBackground] != 0 ? QStringLiteral("Graphics [B") : QStringLiteral("Graphics [W");
    return (enhanced <= 0 ? QStringLiteral("e") : QString()) + text + suffix + QStringLiteral("] ");
}

QString AutoSaveCaption(bool autoSaveOn) {
    return autoSaveOn ? QStringLiteral("AutoSave [On] ") : QStringLiteral("AutoSave [Off] ");
}

// ---- The toolbar widget ------------------------------------------------------------------

MainToolbar::MainToolbar(QWidget* parent) : QToolBar(QStringLiteral("Toolbar"), parent) {
    setObjectName(QStringLiteral("Toolbar"));
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);

    // The key given to each item below must match a comparison in Toolbar_ButtonMenuClick; a key
    // without a branch there does nothing beyond the final Yield.
    QToolButton* b =
        addDropDown(tb::Copy, QStringLiteral("Capture Image  "), QStringLiteral("Capture Image on Clipboard"));
    addItem(b, QStringLiteral("FS"), QStringLiteral("Capture Entire Screen"));
    addItem(b, QStringLiteral("MO"), QStringLiteral("Capture Molvane"));
    addItem(b, QStringLiteral("MOF"), QStringLiteral("Capture Molvane (Active Form)"));
    addItem(b, QStringLiteral("AW"), QStringLiteral("Capture Active Window"));
    addItem(b, QStringLiteral("PVW"), QStringLiteral("Display Screen Preview"));
    addItem(b, QStringLiteral("CL"), QStringLiteral("Clear Current Image"));
    addSeparator();

    b = addDropDown(tb::Print, QStringLiteral("Print Image     "), QStringLiteral("Send Image to Printer"));
    addItem(b, QStringLiteral("PTR"), QStringLiteral("Send Image to Printer"));
    addSeparator();

    b = addDropDown(tb::Image, QStringLiteral("Report Form   "), QStringLiteral("Copy Image to Report"));
    addItem(b, QStringLiteral("Help"), QStringLiteral("---------------- Display Help - Printing ----------------"));
    addItem(b, QStringLiteral("WRTF"), QStringLiteral("Initiate Document Link with Word (Integrated)"));
    addItem(b, QStringLiteral("NRTF"), QStringLiteral("Initiate Document Link with WordPad (Integrated)"));
    addItem(b, QStringLiteral("ARTF"), QStringLiteral("Activate PDF Document Spooler (Integrated)"));
    b->menu()->addSeparator();
    addItem(b, QStringLiteral("EndDoc"), QStringLiteral("Create Document (Transfer Spooler to PDF Document)"));
    addItem(b, QStringLiteral("AddImage"), QStringLiteral("Copy Image to Report"));
    addSeparator();

    // The caption here is only a starting text; ApplyGraphicsCaption replaces it with the one
    // worked out from the settings.
    b = addDropDown(tb::Graphics, QStringLiteral("Graphics [B/1] "),
                    QStringLiteral("Change Graphics Properties (Redraw Graphics)"));
    addItem(b, QStringLiteral("bgBlue"), QStringLiteral("Toggle Background Color (Blue/White)"));
    // Makes the keys gLine1 to gLine5. The menu handler reads the width back from the sixth
    // character and accepts 1 to 5 only, so a wider range has to be changed in both places.
    for (int w = 1; w <= 5; ++w)
        addItem(b, QStringLiteral("gLine%1").arg(w),
                QStringLiteral("Graphics Line Width  =  %1  (Session Only)").arg(w));
    addItem(b, QStringLiteral("eGraphics"), QStringLiteral("Toggle Enhanced Graphics"));
    addSeparator();

    b = addDropDown(tb::Vehicles, QStringLiteral("Vehicle Specs  "), QStringLiteral("Vehicle Specifications and Data"));
    addItem(b, QStringLiteral("ASLite"), QStringLiteral("ZezoVadur\u00ae Lite (Windows)"));
    const QString vendor = QStringLiteral(" (") + QString::fromLatin1(VehicleDataVendorName) + QLatin1Char(')');
    // Hidden, yet still created and entered in items_, so menuItem can find the action by its key
    // and make it visible.
    addItem(b, QStringLiteral("4N6AS"), QStringLiteral("ZezoVadur\u00ae") + vendor)->setVisible(false);
    addItem(b, QStringLiteral("ASEFiles"), QStringLiteral("ZezoVadur\u00ae Vehicle Exchange Files"))->setVisible(false);
    addItem(b, QStringLiteral("4N6SC"), QStringLiteral("StifCalcs\u00ae") + vendor)->setVisible(false);
    b->menu()->addSeparator();
    addItem(b, QStringLiteral("CVSWin"), QStringLiteral("Canadian Vehicle Specs (Windows)"));
    b->menu()->addSeparator();
    addItem(b, QStringLiteral("mnuSAC"), QStringLiteral("Sisters and Clones"));
    b->menu()->addSeparator();
    addItem(b, QStringLiteral("MCSpecs"), QStringLiteral("Motorcycle Specs (Internet)"));
    b->menu()->addSeparator();
    addItem(b, QStringLiteral("AutoCat"), QStringLiteral("Automobile-Catalog (Internet)"));
    addSeparator();

    b = addDropDown(tb::Cycle, QStringLiteral("Cycle Windows "), QStringLiteral("Rotates Forms to Front (Active)"));
    addItem(b, QStringLiteral("Cascade"), QStringLiteral("&Cascade"));
    addItem(b, QStringLiteral("TileH"), QStringLiteral("Tile &Horizontally"));
    addItem(b, QStringLiteral("TileV"), QStringLiteral("Tile &Vertically"));
    addItem(b, QStringLiteral("Arrange"), QStringLiteral("&Arrange (Icons)"));
    addItem(b, QStringLiteral("MinAll"), QStringLiteral("&Minimize All"));
    addItem(b, QStringLiteral("ResAll"), QStringLiteral("&Restore All"));
    addItem(b, QStringLiteral("CloseAll"), QStringLiteral("Close All"));
    addSeparator();

    b = addDropDown(tb::AutoLoad, QStringLiteral("AutoLoad [On]"), QStringLiteral("Automatically Loads LastFile.*"));
    // "AL" here and "AS" in the next menu work as headings: neither key has a branch in the menu
    // handler, so choosing one changes no setting.
    addItem(b, QStringLiteral("AL"), QStringLiteral("Saves Change:"));
    addItem(b, QStringLiteral("ALon"), QStringLiteral("AutoLoad - On"));
    addItem(b, QStringLiteral("ALoff"), QStringLiteral("AutoLoad - Off"));
    addSeparator();

    b = addDropDown(tb::AutoSave, QStringLiteral("AutoSave [On]"), QStringLiteral("Automatically Saves LastFile.*"));
    addItem(b, QStringLiteral("AS"), QStringLiteral("Current Session Only"));
    addItem(b, QStringLiteral("ASon"), QStringLiteral("AutoSave - On"));
    addItem(b, QStringLiteral("ASoff"), QStringLiteral("AutoSave - Off"));
}

// With MenuButtonPopup the button has two parts: a click on the face emits clicked and reports the
// key, while the arrow opens the menu. The menu belongs to the button and the button to the
// toolbar, so Qt deletes them together.
QToolButton* MainToolbar::addDropDown(const QString& key, const QString& caption, const QString& tip) {
    auto* button = new QToolButton(this);
    button->setObjectName(key);
    button->setText(caption);
    button->setToolTip(tip);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    button->setMenu(new QMenu(button));
    connect(button, &QToolButton::clicked, this, [this, key] {
        // The callback is looked up at the time of the click, so it may be set after the toolbar
        // is built; until then a click does nothing.
        if (onButton) onButton(key);
    });
    addWidget(button);
    buttons_[key] = button;
    return button;
}

// The button must come from addDropDown, which gives it the menu used here. The action is returned
// so that the caller can adjust it, for example hide it.
QAction* MainToolbar::addItem(QToolButton* button, const QString& key, const QString& caption) {
    QAction* a = button->menu()->addAction(caption);
    a->setObjectName(key);
    connect(a, &QAction::triggered, this, [this, key] {
        if (onMenuItem) onMenuItem(key);
    });
    items_.emplace(key, a);  // "ASLite" is a face key and an item key: the first item wins
    return a;
}

// Gives null for an unknown key. caption and setCaption rely on this: the first then returns an
// empty string and the second does nothing.
QToolButton* MainToolbar::button(const QString& key) const {
    const auto it = buttons_.find(key);
    return it == buttons_.end() ? nullptr : it->second;
}

QString MainToolbar::caption(const QString& key) const {
    const QToolButton* b = button(key);
    return b ? b->text() : QString();
}

void MainToolbar::setCaption(const QString& key, const QString& caption) {
    if (QToolButton* b = button(key)) b->setText(caption);
}

QAction* MainToolbar::menuItem(const QString& key) const {
    const auto it = items_.find(key);
    return it == items_.end() ? nullptr : it->second;
}

// ---- The main window's toolbar actions ------------------------------------------------------

namespace {

void Yield() { programServices().yieldEvents(); }

// Without a prompter the message is dropped silently and the caller carries on.
void Warn(const QString& text, MsgIcon icon) {
    if (auto& p = currentPrompter()) p->message({programTitle(), text, icon, MsgButtons::Ok, 0});
}

// Prefers the program's own clock when one is set, so the time in a report header can be
// controlled from outside; otherwise the system time is used.
QDateTime Now() { return currentClock() ? currentClock()->now() : QDateTime::currentDateTime(); }

}  // namespace

// Brings the button caption and the colour behind the module windows into line with the settings.
// It has to be called after a change to the background, line width or enhanced value, or the
// toolbar goes on showing the old state. The live settings are passed by reference, so
// out-of-range values are corrected in place.
void frmMain::ApplyGraphicsCaption() {
    Toolbar->setCaption(tb::Graphics,
                        ApplyGraphicsCaptionValues(currentSettings(), graphicsPalette().EnhancedGraphics));
    background_ = currentSettings().CfgOpt[opt::BlueBackground] != 0 ? QColor(0, 0, 128) : QColor(255, 255, 255);
    mdi_->setBackground(background_);
}

// Handles clicks on the button faces; choices from the drop-down menus go to
// Toolbar_ButtonMenuClick. An unknown key is ignored.
void frmMain::Toolbar_ButtonClick(const QString& key) {
    if (key == tb::Copy) {
        CaptureProgramWindow();
    } else if (key == tb::Print) {
        PrintCapturedImage();
    } else if (key == tb::Image) {
        AddImageToDocument();
        activateWindow();
    } else if (key == tb::Graphics) {
        // Only the face of the button drops the user's drawing colour; the background item in its
        // menu leaves that colour as it is.
        graphicsPalette().UserDrawColor.clear();
        // The absolute value of the option minus 1 swaps 0 and 1. Here the two options are flipped
        // independently, so a pair of 1 and 0 becomes 0 and 1.
        currentSettings().CfgOpt[27] = std::int16_t(std::abs(currentSettings().CfgOpt[27] - 1));
        currentSettings().CfgOpt[28] = std::int16_t(std::abs(currentSettings().CfgOpt[28] - 1));
        ApplyGraphicsCaption();
    } else if (key == tb::Vehicles) {
        if (currentModules()) currentModules()->openDefault(u"DAZ");
    } else if (key == tb::Cycle) {
        mdi_->activateNextSubWindow();
    } else if (key == tb::AutoLoad) {
        // Flips the flag and the caption without calling KeepSettings; the AutoLoad items in the
        // menu are the ones that also keep the choice.
        handoverFlags().AutoLoadOn = !handoverFlags().AutoLoadOn;
        Toolbar->setCaption(tb::AutoLoad, AutoLoadCaption(handoverFlags().AutoLoadOn));
    } else if (key == tb::AutoSave) {
        handoverFlags().AutoSaveOn = !handoverFlags().AutoSaveOn;
        Toolbar->setCaption(tb::AutoSave, AutoSaveCaption(handoverFlags().AutoSaveOn));
    }
}

// Puts the child windows back to their normal state and lets pending events run before laying them
// out, so that the layout works on restored windows. Layouts other than Cascade go through this
// step twice. Any key that is not Cascade, TileH or TileV ends in the icon arrangement.
void frmMain::arrange(const QString& key) {
    SetChildWindowState(child_state::Normal);
    Yield();
    if (key != QLatin1String("Cascade")) {
        SetChildWindowState(child_state::Normal);
        Yield();
    }
    if (key == QLatin1String("Cascade"))
        CascadeWindows();
    else if (key == QLatin1String("TileH"))
        TileWindowsHorizontal();
    else if (key == QLatin1String("TileV"))
        TileWindowsVertical();
    else
        ArrangeWindowIcons();
}

void frmMain::Toolbar_ButtonMenuClick(const QString& key) {
    // Shared by ALon and ALoff: sets the flag, updates the caption, keeps the settings and leaves
    // an ApplySettings command in mainCommand_.
    auto setAutoLoad = [&](bool on) {
        handoverFlags().AutoLoadOn = on;
        Toolbar->setCaption(tb::AutoLoad, AutoLoadCaption(on));
        KeepSettings(on ? QStringLiteral("AutoLoad On") : QStringLiteral("AutoLoad Off"));
        mainCommand_ = mailbox::ApplySettings;
    };
    if (key == QLatin1String("FS"))
        CaptureEntireScreen();
    else if (key == QLatin1String("MO"))
        CaptureProgramWindow();
    else if (key == QLatin1String("MOF"))
        CaptureActiveModule();
    else if (key == QLatin1String("AW"))
        CaptureActiveWindowDelayed();
    else if (key == QLatin1String("PVW"))
        ShowCapturePreview();
    else if (key == QLatin1String("CL"))
        ClearCapturedImage();
    else if (key == QLatin1String("PTR"))
        PrintCapturedImage();
    else if (key == QLatin1String("Help")) {
        // The form lives on the stack and exec runs it modally, so it is destroyed as soon as the
        // user closes it.
        frmReports reports(this);
        reports.exec();
    } else if (key == QLatin1String("WRTF"))
        OpenWordLink();
    else if (key == QLatin1String("NRTF"))
        OpenWordPadLink();
    else if (key == QLatin1String("ARTF"))
        OpenPdfLink();
    else if (key == QLatin1String("EndDoc"))
        CreateReportDocuments();
    else if (key == QLatin1String("AddImage"))
        AddImageToDocument();
    else if (key == QLatin1String("bgBlue")) {
        currentSettings().CfgOpt[27] = std::int16_t(std::abs(currentSettings().CfgOpt[27] - 1));
        // Computed from the option just changed above, not from its own old value, so the two
        // always end up opposite: if option 27 goes from 0 to 1, option 28 becomes 0 whatever it
        // was before.
        currentSettings().CfgOpt[28] = std::int16_t(std::abs(currentSettings().CfgOpt[27] - 1));
        ApplyGraphicsCaption();
    } else if (key.startsWith(QLatin1String("gLine")) && key.size() == 6 && key.at(5) >= QLatin1Char('1') &&
               key.at(5) <= QLatin1Char('5')) {
        // The length test in the condition comes before the sixth character is read, so a shorter
        // key never indexes past its end. "gLine3" stores 3.
        currentSettings().CfgOpt[opt::LineWidth] = std::int16_t(key.at(5).digitValue());
        ApplyGraphicsCaption();
    } else if (key == QLatin1String("eGraphics")) {
        // Swaps 0 and 1, where 0 means on. The new value must be set before KeepSettings is
        // called, because the text passed to it is chosen from that value.
        graphicsPalette().EnhancedGraphics = std::abs(graphicsPalette().EnhancedGraphics - 1);
        Yield();
        // 0 is enhanced graphics on.
        KeepSettings(graphicsPalette().EnhancedGraphics <= 0 ? QStringLiteral("Enhanced graphics On")
                                                             : QStringLiteral("Enhanced graphics Off"));
        Yield();
        if (graphicsPalette().EnhancedGraphics > 1) graphicsPalette().EnhancedGraphics = 0;
        mainCommand_ = mailbox::ApplySettings;
        ApplyGraphicsCaption();
    } else if (key == QLatin1String("ASLite")) {
        if (currentModules()) currentModules()->openDefault(u"DAZ");
    } else if (key == QLatin1String("ASEFiles")) {
        if (currentModules())
            if (QObject* w = currentModules()->openDefault(u"AS"))
                if (auto* widget = qobject_cast<QWidget*>(w)) widget->raise();
    } else if (key == QLatin1String("4N6AS") || key == QLatin1String("4N6SC") || key == QLatin1String("CVSWin")) {
        // The key itself tells the hook which program is wanted; with no hook set, the choice does
        // nothing.
        if (hooks.startOutsideProgram) hooks.startOutsideProgram(key);
    } else if (key == QLatin1String("mnuSAC"))
        AskSistersAndClones();
    else if (key == QLatin1String("MCSpecs")) {
        OpenUrl(MotorcycleSpecsUrl);
    } else if (key == QLatin1String("AutoCat")) {
        OpenUrl(AutomobileCatalogUrl);
    } else if (key == QLatin1String("Cascade") || key == QLatin1String("TileH") || key == QLatin1String("TileV") ||
               key == QLatin1String("Arrange")) {
        arrange(key);
    } else if (key == QLatin1String("MinAll"))
        SetChildWindowState(child_state::Minimized);
    else if (key == QLatin1String("ResAll"))
        SetChildWindowState(child_state::Normal);
    else if (key == QLatin1String("CloseAll"))
        SetChildWindowState(child_state::Close);
    else if (key == QLatin1String("ALon"))
        setAutoLoad(true);
    else if (key == QLatin1String("ALoff"))
        setAutoLoad(false);
    else if (key == QLatin1String("ASon")) {
        handoverFlags().AutoSaveOn = true;
        Toolbar->setCaption(tb::AutoSave, AutoSaveCaption(true));
    } else if (key == QLatin1String("ASoff")) {
        handoverFlags().AutoSaveOn = false;
        Toolbar->setCaption(tb::AutoSave, AutoSaveCaption(false));
    }
    Yield();
}

// ---- Capture ----------------------------------------------------------------------------------

void frmMain::ClearCaptureArea() {
    activateWindow();
    capture_->clearDrawing();
    capture_->setPicture({});
    ClearClipboard();
    Yield();
}

// Hides the preview as well, which ClearCaptureArea alone does not do.
void frmMain::ClearCapturedImage() {
    capture_->clearDrawing();
    capture_->hide();
    ClearCaptureArea();
}

void frmMain::CaptureByKeys() {
    // The picture of the main window, taken by the window itself: no keystrokes are
    // simulated and no other program is involved.
    ClearCaptureArea();
    // Without a captureMainWindow hook the picture is a null image, so callers check for a picture
    // before they copy, print or append it.
    const QImage picture = captureMainWindow ? captureMainWindow() : QImage();
    capture_->setPicture(picture);
}

void frmMain::noCapturedImage() { Warn(QStringLiteral("No Captured Image"), MsgIcon::Warning); }

// Copies the picture and reports its size on the status line, for example "The picture of the
// screen (1920 x 1080) copied to the clipboard". captureSubject_ must be set before the call,
// since the message is built from it; an empty one falls back to "The captured image".
void frmMain::CopyCaptureToClipboard() {
    if (capture_->holdsPicture()) {
        if (QClipboard* cb = QGuiApplication::clipboard()) cb->setImage(capture_->picture());
        const QImage& p = capture_->picture();
        tellOnStatusLine(QStringLiteral("%1 (%2 x %3) copied to the clipboard")
                             .arg(captureSubject_.isEmpty() ? QStringLiteral("The captured image") : captureSubject_)
                             .arg(p.width())
                             .arg(p.height()));
    } else {
        noCapturedImage();
    }
}

void frmMain::tellOnStatusLine(const QString& text) {
    // Shown for a while over the panels, which come back by themselves (buildStatusBar):
    // a status bar shows its message only in the room its permanent panels leave, and
    // the stretching clock panel leaves none, so they step aside while it shows.
    if (!StatusBar) return;
    // The panels are numbered from 1. Only those visible now are hidden, and panelsAside_ records
    // that at least one was moved aside and has to come back.
    for (int i = 1; i <= 4; ++i)
        if (panels_[i] && panels_[i]->isVisible()) {
            panels_[i]->hide();
            panelsAside_ = true;
        }
    // The time is in milliseconds, so the message stays for eight seconds unless another replaces
    // it.
    StatusBar->showMessage(text, 8000);
}

void frmMain::CaptureProgramWindow() {
    CaptureByKeys();
    captureSubject_ = QStringLiteral("The picture of MOLVANE");
    CopyCaptureToClipboard();
}

void frmMain::CaptureEntireScreen() {
    ClearCaptureArea();
    capture_->setPicture(CaptureScreen());
    captureSubject_ = QStringLiteral("The picture of the screen");
    CopyCaptureToClipboard();
}

void frmMain::CaptureActiveModule() {
    // Runs before the check for an active window, so the previous picture and the clipboard are
    // emptied even when there turns out to be nothing to capture.
    ClearCaptureArea();
    QMdiSubWindow* active = mdi_->activeSubWindow();
    if (!active) {
        // No module window: nothing captured, no box to click away; the line says so.
        tellOnStatusLine(QStringLiteral("No window to capture: open or click a window first"));
        return;
    }
    // The window in front as it stands in the document area, its frame included and
    // the whole of a page it scrolls; never the main window around it.
    capture_->setPicture(CaptureWholeWindow(active));
    captureSubject_ = QStringLiteral("The picture of \"%1\"").arg(active->windowTitle().trimmed());
    CopyCaptureToClipboard();
}

void frmMain::CaptureActiveWindowDelayed() {
    Warn(QStringLiteral("Five seconds after you close this dialog the Active Window will be captured."),
         MsgIcon::Information);
    QPointer<frmMain> self(this);
    // The five seconds start once the message above has returned. Because the main window is the
    // timer's context object, Qt drops the call if the window is destroyed first; the guarded
    // pointer checks the same thing again.
    QTimer::singleShot(5000, this, [self] {
        if (!self) return;
        self->ClearCaptureArea();
        self->capture_->setPicture(CaptureActiveWindow());
        self->captureSubject_ = QStringLiteral("The picture of the active window");
        self->CopyCaptureToClipboard();
    });
}

void frmMain::ShowCapturePreview() {
    if (!capture_->holdsPicture()) {
        noCapturedImage();
        return;
    }
    Picture1_Click(1);
    // Minimizes the module windows so that they do not cover the preview, which then takes the
    // whole visible part of the document area and is raised to the top.
    SetChildWindowState(child_state::Minimized);
    capture_->setGeometry(mdi_->viewport()->rect());
    capture_->show();
    capture_->raise();
}

// Prints an existing picture only after the user says Yes; any other answer, or no prompter at
// all, clears the picture and stops. With no picture held, the program window is captured first,
// which also puts it on the clipboard. After the printing step the capture is cleared whether or
// not anything was printed.
void frmMain::PrintCapturedImage() {
    Yield();
    ApplyGraphicsCaption();
    if (capture_->holdsPicture()) {
        const int a =
            currentPrompter()
                ? currentPrompter()->message({programTitle(),
                                              QStringLiteral("A Captured Image exists.  Print the previously Captured "
                                                             "Image?\r\rNote:  No = Clear Captured Image and Exit"),
                                              MsgIcon::Question, MsgButtons::YesNo, answer::No})
                : answer::No;
        if (a != answer::Yes) {
            ClearCapturedImage();
            return;
        }
    } else {
        CaptureProgramWindow();
    }
    // A result below 1 skips the printing but still reaches the clean-up at the end.
    const int copies = ChoosePrintCopies();
    ReportSession& session = reportSession();
    if (copies >= 1 && capture_->holdsPicture()) {
        // The session may supply its own printer; otherwise a standard one is made. A null
        // printer, or a painter that cannot begin, leaves the picture unprinted without a message.
        std::unique_ptr<QPrinter> printer = session.makePrinter ? session.makePrinter() : MakeSessionPrinter();
        if (printer) {
            printer->setPageOrientation(reportChoices().PrintOrientation == 2 ? QPageLayout::Landscape
                                                                              : QPageLayout::Portrait);
            QPainter painter;
            if (painter.begin(printer.get())) {
                for (int copy = 0; copy < copies; ++copy) {
                    // The printer already starts on a fresh page, so a new one is needed only
                    // between copies: three copies call newPage twice and leave no blank sheet.
                    if (copy > 0) printer->newPage();
                    PrintPictureFit(painter, capture_->picture(), reportChoices().PrintOrientation);
                }
                // Ending the painter finishes the print job and must happen while the printer
                // still exists.
                painter.end();
            }
        }
    }
    capture_->clearDrawing();
    ClearCaptureArea();
}

// ---- Document links ------------------------------------------------------------------------

void frmMain::openLinkHeader(const QString& link) {
    reportChoices().DocLink = link;
    const QDateTime now = Now();
    const QString header = programTitle() + QStringLiteral(" - User: ") + runConstants().UserName +
                           QStringLiteral("\n") + now.time().toString(QStringLiteral("HH:mm:ss")) +
                           QStringLiteral("  ") + now.date().toString(QStringLiteral("MM-dd-yyyy"));
    AppendToReportDocument(QImage(), header);
}

void frmMain::OpenPdfLink() {
    // Pages go into one PDF document of the program folder until "Create Document"
    // ends it (or the program ends): no printer needs choosing for it.
    reportChoices().DocLink = QStringLiteral("PDF");
    // Choosing the spooler adds no page by itself; pictures follow through AddImageToDocument.
    tellOnStatusLine(QStringLiteral("PDF spooler on: each picture sent goes into a PDF document in %1; "
                                    "\"Create Document\" writes it and says where")
                         .arg(QDir::toNativeSeparators(programPaths().ProgramFolder)));
}

void frmMain::OpenWordPadLink() {
    // The order matters: once the link is set, AddImageToDocument appends to the document instead
    // of asking which kind to use, and the closing message needs the document's path, so it comes
    // last.
    openLinkHeader(QStringLiteral("WordPad"));
    AddImageToDocument();
    tellReportDocumentStarted();
}

void frmMain::OpenWordLink() {
    ApplyGraphicsCaption();
    openLinkHeader(QStringLiteral("Word"));
    AddImageToDocument();
    tellReportDocumentStarted();
}

void frmMain::tellReportDocumentStarted() {
    // The document is written at once, and opens in the word processor only when
    // "Create Document" ends it: where it is, and when it opens, are said now.
    const QString path = reportSession().documentPath;
    if (path.isEmpty() || !QFileInfo::exists(path)) return;  // a failed write has said why
    tellOnStatusLine(QStringLiteral("Report document %1 started: each picture sent goes into it; "
                                    "\"Create Document\" ends it and opens it in the word processor")
                         .arg(QDir::toNativeSeparators(path)));
}

// Sends the picture to the document chosen by DocLink, or asks for a choice when no known link is
// set. Choosing Word or WordPad leads back into this method, but the link is set by then, so the
// inner call appends and does not ask again. The capture is cleared at the end, even if the user
// made no choice.
void frmMain::AddImageToDocument() {
    // The picture captured last is the one the report takes; only without one does the
    // program window go in, as the report form's instructions say.
    if (!capture_->holdsPicture()) CaptureByKeys();
    // Held by value, so this picture stays valid whatever later happens to the one in capture_.
    const QImage picture = capture_->picture();
    if (reportChoices().DocLink == QLatin1String("Word") || reportChoices().DocLink == QLatin1String("WordPad")) {
        if (!picture.isNull()) AppendToReportDocument(picture);
    } else if (reportChoices().DocLink == QLatin1String("PDF")) {
        if (!picture.isNull()) AddPictureToPdfDocument(picture);
    } else {
        int choice = 0;
        // The hook, when set, takes the place of the dialog. Both give 1 for Word, 2 for WordPad
        // and 3 for PDF; any other number adds nothing.
        if (askDocumentChoice) {
            choice = askDocumentChoice();
        } else {
            frmDocument form(this);
            choice = form.exec();
        }
        // Each link chosen takes the picture captured: the word-processor links through
        // their own new AddImageToDocument, the PDF spooler here, as its first page.
        if (choice == 1) {
            OpenWordLink();
        } else if (choice == 2) {
            OpenWordPadLink();
        } else if (choice == 3) {
            OpenPdfLink();
            if (!picture.isNull()) AddPictureToPdfDocument(picture);
        }
    }
    ClearCaptureArea();
}

// Yes opens the web page; any other answer, as well as a missing prompter, opens the help PDF
// instead.
void frmMain::AskSistersAndClones() {
    const int a = currentPrompter()
                      ? currentPrompter()->message({programTitle(),
                                                    QStringLiteral("Would you like to check for the latest Sisters & "
                                                                   "Clones Upgrade?"),
                                                    MsgIcon::Information, MsgButtons::YesNo, answer::No})
                      : answer::No;
    if (a == answer::Yes) {
        OpenUrl(SistersAndClonesUrl);
    } else {
        OpenHelpPdf(QStringLiteral("sc.pdf"));
    }
}

}  // namespace molvane
