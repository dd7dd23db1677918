#include "shell/toolbar.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QStatusBar>
#include <algorithm>
#include <cerrno>
#include <functional>

#include "core/file_io.h"
#include "core/mailbox.h"
#include "core/module_registry.h"
#include "core/program_context.h"
#include "core/prompter.h"
#include "platform/printer_choice.h"
#include "platform/report_output.h"
#include "shell/main_window.h"
#include "support/molvane_test.h"
#include "support/pdf_pages.h"

namespace molvane {
namespace {

TEST(GraphicsCaption, FromTheGraphicsSettings) {
    struct Case {
        int blue, width;
        double enhanced;
        const char* caption;
        int widthAfter;
        double enhancedAfter;
    };
    const Case cases[] = {
        {1, 3, 0, "eGraphics [B/3] ", 3, 0},    {0, 3, 0, "eGraphics [W/3] ", 3, 0},
        {0, 3, 1, "Graphics [W/3] ", 3, 1},     {0, 0, 1, "Graphics [W/1] ", 1, 1},  // a width of 0 becomes 1
        {1, 2, 2, "eGraphics [B/2] ", 2, 0},                                         // 2 from an edited file becomes 0
        {0, 1, 0.5, "Graphics [W/1] ", 1, 0.5},
    };
    for (const Case& c : cases) {
        Settings s;
        s.CfgOpt[27] = std::int16_t(c.blue);
        s.CfgOpt[50] = std::int16_t(c.width);
        double e = c.enhanced;
        EXPECT_EQ(ApplyGraphicsCaptionValues(s, e), QString::fromLatin1(c.caption));
        EXPECT_EQ(s.CfgOpt[50], c.widthAfter);
        EXPECT_EQ(e, c.enhancedAfter);
    }
}

class ToolbarTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        w = std::make_unique<frmMain>();
        w->endApplication = [] {};
        w->hooks.silentConfigSave = [this] {
            ++saves;
            return saveResult;
        };
        w->captureMainWindow = [] {
            QImage i(40, 30, QImage::Format_RGB32);
            i.fill(Qt::red);
            return i;
        };
    }
    std::unique_ptr<frmMain> w;
    int saves = 0;
    SaveResult saveResult = [] {
        SaveResult ok;
        ok.ok = true;
        return ok;
    }();
};

TEST_F(ToolbarTest, GraphicsTogglesFaceAndMenuDiffer) {
    context().settings.CfgOpt[27] = 1;
    context().settings.CfgOpt[28] = 1;
    context().settings.CfgOpt[50] = 3;
    context().EnhancedGraphics = 0;
    context().UserDrawColor = QStringLiteral("red");
    w->Toolbar_ButtonClick(tb::Graphics);
    EXPECT_EQ(context().settings.CfgOpt[27], 0);
    EXPECT_EQ(context().settings.CfgOpt[28], 0);
    EXPECT_TRUE(context().UserDrawColor.isEmpty());
    EXPECT_EQ(w->Toolbar->caption(tb::Graphics), QStringLiteral("eGraphics [W/3] "));
    EXPECT_EQ(w->backgroundColour(), QColor(Qt::white));

    context().settings.CfgOpt[27] = 1;
    context().settings.CfgOpt[28] = 1;
    w->Toolbar_ButtonMenuClick(QStringLiteral("bgBlue"));
    EXPECT_EQ(context().settings.CfgOpt[27], 0);
    EXPECT_EQ(context().settings.CfgOpt[28], 1);

    w->Toolbar_ButtonMenuClick(QStringLiteral("gLine5"));
    w->Toolbar_ButtonMenuClick(QStringLiteral("eGraphics"));
    EXPECT_EQ(w->Toolbar->caption(tb::Graphics), QStringLiteral("Graphics [W/5] "));
    EXPECT_EQ(w->pendingCommand(), mailbox::ApplySettings);
    EXPECT_EQ(saves, 1);  // only the enhanced-graphics toggle is saved
}

TEST_F(ToolbarTest, AutoLoadAndAutoSave) {
    context().AutoLoadOn = true;
    w->Toolbar_ButtonClick(tb::AutoLoad);
    EXPECT_FALSE(context().AutoLoadOn);
    EXPECT_EQ(w->Toolbar->caption(tb::AutoLoad), QStringLiteral("AutoLoad [Off] "));
    EXPECT_EQ(saves, 0);
    w->Toolbar_ButtonMenuClick(QStringLiteral("ALon"));
    EXPECT_TRUE(context().AutoLoadOn);
    EXPECT_EQ(w->Toolbar->caption(tb::AutoLoad), QStringLiteral("AutoLoad [On] "));
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(w->pendingCommand(), mailbox::ApplySettings);

    w->Toolbar_ButtonClick(tb::AutoSave);
    EXPECT_FALSE(context().AutoSaveOn);
    EXPECT_EQ(w->Toolbar->caption(tb::AutoSave), QStringLiteral("AutoSave [Off] "));
    w->Toolbar_ButtonMenuClick(QStringLiteral("ASon"));
    EXPECT_TRUE(context().AutoSaveOn);
    EXPECT_EQ(saves, 1);
}

// A change that is saved at once (AutoLoad, enhanced graphics, the View toggles) stays
// in force when the settings file cannot be written, and the user learns that it holds
// for this session only, and why; a change that was kept says nothing.
TEST_F(ToolbarTest, ChangesThatCannotBeKeptSaySoAndWhy) {
    const QString full = SystemErrorText(ENOSPC);
    saveResult.ok = false;
    saveResult.reason = full;
    saveResult.message = QStringLiteral("Unable to save MOLVANE.CFG: ") + full + u'.';
    context().AutoLoadOn = true;
    context().EnhancedGraphics = 0;
    w->show();
    const std::pair<std::function<void()>, QString> changes[] = {
        {[&] { w->Toolbar_ButtonMenuClick(QStringLiteral("ALoff")); }, QStringLiteral("AutoLoad Off")},
        {[&] { w->Toolbar_ButtonMenuClick(QStringLiteral("ALon")); }, QStringLiteral("AutoLoad On")},
        {[&] { w->Toolbar_ButtonMenuClick(QStringLiteral("eGraphics")); }, QStringLiteral("Enhanced graphics Off")},
        {[&] { w->mnuViewToolbar_Click(); }, QStringLiteral("Toolbar hidden")},
        {[&] { w->mnuViewStatusBar_Click(); }, QStringLiteral("Status Bar hidden")},
        {[&] { w->mnuViewStatusBar_Click(); }, QStringLiteral("Status Bar shown")},
    };
    for (const auto& [change, name] : changes) {
        prompter->answers = {answer::Ok};
        const std::size_t before = prompter->shown.size();
        change();
        ASSERT_EQ(prompter->shown.size(), before + 1) << name.toStdString();
        const MessageRequest& m = prompter->shown.back();
        EXPECT_TRUE(m.text.startsWith(name + QStringLiteral(" holds for this session only"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(full)) << m.text.toStdString();
        EXPECT_EQ(m.icon, MsgIcon::Warning);
    }
    // What the toggles changed holds in memory all the same.
    EXPECT_TRUE(context().AutoLoadOn);
    EXPECT_EQ(context().EnhancedGraphics, 1);
    EXPECT_TRUE(context().ToolbarHidden);
    EXPECT_FALSE(context().StatusBarHidden);

    saveResult.ok = true;
    const std::size_t shown = prompter->shown.size();
    w->Toolbar_ButtonMenuClick(QStringLiteral("ALoff"));
    w->mnuViewToolbar_Click();
    EXPECT_EQ(prompter->shown.size(), shown);
    // AutoSave is for the session only by design: nothing to keep, nothing to say.
    w->Toolbar_ButtonMenuClick(QStringLiteral("ASoff"));
    EXPECT_EQ(prompter->shown.size(), shown);
    EXPECT_EQ(saves, 8);
}

TEST_F(ToolbarTest, CaptureAndPrintQuestions) {
    // An empty capture area: the preview warns and changes nothing.
    prompter->answers = {answer::Ok};
    w->Toolbar_ButtonMenuClick(QStringLiteral("PVW"));
    EXPECT_EQ(prompter->shown.back().text, QStringLiteral("No Captured Image"));
    EXPECT_EQ(prompter->shown.back().icon, MsgIcon::Warning);

    w->Toolbar_ButtonClick(tb::Copy);
    EXPECT_TRUE(w->CapturePanel()->holdsPicture());

    // Print with a captured picture, answer No: cleared, no printer choice.
    prompter->answers = {answer::No};
    w->Toolbar_ButtonClick(tb::Print);
    EXPECT_EQ(prompter->shown.back().defaultAnswer, answer::No);
    EXPECT_TRUE(prompter->shown.back().text.startsWith(QStringLiteral("A Captured Image exists.")));
    EXPECT_FALSE(w->CapturePanel()->holdsPicture());
    EXPECT_TRUE(w->CapturePanel()->isHidden());

    // The active form with no module window: nothing captured, no box; the status
    // line says why.
    const auto asked = prompter->shown.size();
    w->Toolbar_ButtonMenuClick(QStringLiteral("MOF"));
    EXPECT_FALSE(w->CapturePanel()->holdsPicture());
    EXPECT_EQ(prompter->shown.size(), asked);
    EXPECT_TRUE(w->StatusBar->currentMessage().startsWith(QStringLiteral("No window to capture")));
}

// "Capture Molvane (Active Form)" takes the window in front, not the main window
// around it, and the status line says what was copied.
TEST_F(ToolbarTest, ActiveFormCaptureTakesThatWindowAndSaysSo) {
    w->resize(1000, 700);
    w->show();
    auto* form = new QWidget;
    form->setWindowTitle(QStringLiteral("TDD (1) - Time Distance Deceleration*"));
    QMdiSubWindow* sub = w->mdiArea()->addSubWindow(form);
    sub->resize(320, 240);
    sub->show();
    w->mdiArea()->setActiveSubWindow(sub);
    w->Toolbar_ButtonMenuClick(QStringLiteral("MOF"));
    ASSERT_TRUE(w->CapturePanel()->holdsPicture());
    const QSize taken = w->CapturePanel()->picture().size() / w->CapturePanel()->picture().devicePixelRatio();
    EXPECT_EQ(taken, sub->size());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), w->CapturePanel()->picture().size());
    EXPECT_TRUE(w->StatusBar->currentMessage().startsWith(
        QStringLiteral("The picture of \"TDD (1) - Time Distance Deceleration*\"")))
        << w->StatusBar->currentMessage().toStdString();
    // The message has the room of the status bar: its panels step aside while it
    // shows and come back after it.
    QApplication::processEvents();
    const QList<StatusPanel*> panels = w->StatusBar->findChildren<StatusPanel*>();
    const auto shown = [&] {
        return std::count_if(panels.begin(), panels.end(), [](const StatusPanel* p) { return p->isVisible(); });
    };
    ASSERT_EQ(panels.size(), 4);
    EXPECT_EQ(shown(), 0);
    w->StatusBar->clearMessage();
    EXPECT_EQ(shown(), 4);
}

// The picture the user captured is the one "Copy Image to Report" puts into the report,
// not the program window around it, on every route: with no link open, the PDF spooler
// chosen in "Report Options" takes it as its first page. The PDF the report becomes
// holds that window's picture, at its size. Without a picture captured, the program
// window goes in.
TEST_F(ToolbarTest, TheReportTakesThePictureCaptured) {
    w->resize(1000, 700);
    w->show();
    auto* form = new QWidget;
    form->setWindowTitle(QStringLiteral("TDD (1) - Time Distance Deceleration*"));
    QMdiSubWindow* sub = w->mdiArea()->addSubWindow(form);
    sub->resize(320, 240);
    sub->show();
    w->mdiArea()->setActiveSubWindow(sub);
    w->Toolbar_ButtonMenuClick(QStringLiteral("MOF"));
    ASSERT_TRUE(w->CapturePanel()->holdsPicture());
    const QSize captured = w->CapturePanel()->picture().size();
    int asked = 0;
    w->askDocumentChoice = [&] {
        ++asked;
        return 3;  // "Activate PDF Document Spooler"
    };
    w->Toolbar_ButtonClick(tb::Image);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(context().DocLink, QStringLiteral("PDF"));
    EXPECT_EQ(reportSession().pdfPages, 1);
    EXPECT_FALSE(w->CapturePanel()->holdsPicture());  // the capture went into the report

    // Captured again, through the link now open.
    w->Toolbar_ButtonMenuClick(QStringLiteral("MOF"));
    w->Toolbar_ButtonMenuClick(QStringLiteral("AddImage"));
    EXPECT_FALSE(w->CapturePanel()->holdsPicture());
    // With nothing captured, the program window (the test's 40 x 30 stand-in).
    w->Toolbar_ButtonMenuClick(QStringLiteral("AddImage"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(reportSession().pdfPages, 3);
    const QString pdf = reportSession().pdfPath;
    prompter->answers = {answer::Ok};  // where the PDF document went
    w->Toolbar_ButtonMenuClick(QStringLiteral("EndDoc"));
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("(3 pages)")))
        << prompter->shown.back().text.toStdString();
    EXPECT_EQ(test::PdfPageCount(pdf), 3);
    const std::vector<QSize> pictures = test::PdfPictureSizes(pdf);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0], captured);
    EXPECT_EQ(pictures[0], sub->size());
    EXPECT_EQ(pictures[1], captured);
    EXPECT_EQ(pictures[2], QSize(40, 30));
}

TEST_F(ToolbarTest, ReportFormChoosesALinkAndAddsThePicture) {
    int asked = 0;
    w->askDocumentChoice = [&] {
        ++asked;
        return 0;  // "Cancel this operation"
    };
    w->Toolbar_ButtonClick(tb::Image);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(context().DocLink.isEmpty());
    EXPECT_FALSE(reportSession().documentOpen());
    EXPECT_FALSE(reportSession().pdfOpen());

    w->askDocumentChoice = [] { return 3; };
    w->Toolbar_ButtonClick(tb::Image);
    EXPECT_EQ(context().DocLink, QStringLiteral("PDF"));
    EXPECT_TRUE(w->StatusBar->currentMessage().contains(QDir::toNativeSeparators(folder())))
        << w->StatusBar->currentMessage().toStdString();
    EXPECT_TRUE(reportSession().pdfOpen());
    EXPECT_EQ(reportSession().pdfPages, 1);
    w->Toolbar_ButtonClick(tb::Image);
    EXPECT_EQ(reportSession().pdfPages, 2);
    prompter->answers = {answer::Ok};  // where the PDF document went
    w->Toolbar_ButtonMenuClick(QStringLiteral("EndDoc"));
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains(QDir::toNativeSeparators(reportSession().pdfPath)));
    EXPECT_TRUE(context().DocLink.isEmpty());
    EXPECT_FALSE(reportSession().pdfOpen());
}

// The spooler turned on from the menu and ended before any picture went to it writes
// nothing, and says so of the spooler, not that no document was open; it is off after.
TEST_F(ToolbarTest, CreateDocumentWithTheSpoolerOnAndNoPictureSaysSo) {
    w->Toolbar_ButtonMenuClick(QStringLiteral("ARTF"));
    ASSERT_EQ(context().DocLink, QStringLiteral("PDF"));
    prompter->answers = {answer::Ok, answer::Ok};
    w->Toolbar_ButtonMenuClick(QStringLiteral("EndDoc"));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("The PDF spooler was on, but no picture")))
        << prompter->shown[0].text.toStdString();
    EXPECT_TRUE(context().DocLink.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath(kReportPdfName)));
    w->Toolbar_ButtonMenuClick(QStringLiteral("EndDoc"));
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_TRUE(prompter->shown[1].text.startsWith(QStringLiteral("No report document was open")));
}

// "Initiate Document Link": the user's click opens the link with its header lines and
// the picture of the program; nothing more goes in until the user copies an image.
TEST_F(ToolbarTest, InitiatingALinkInsertsTheHeaderAndOnePicture) {
    for (const char* item : {"WRTF", "NRTF"}) {
        SCOPED_TRACE(item);
        w->Toolbar_ButtonMenuClick(QString::fromLatin1(item));
        EXPECT_EQ(context().DocLink, QString::fromLatin1(item[0] == 'W' ? "Word" : "WordPad"));
        ASSERT_TRUE(reportSession().documentOpen());
        EXPECT_EQ(reportSession().documentPictures, 1);
        EXPECT_TRUE(QFileInfo::exists(reportSession().documentPath));
        // The status line says where the document is and when it opens.
        const QString said = w->StatusBar->currentMessage();
        EXPECT_TRUE(said.contains(QDir::toNativeSeparators(reportSession().documentPath))) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("\"Create Document\""))) << said.toStdString();
        w->Toolbar_ButtonMenuClick(QStringLiteral("AddImage"));
        EXPECT_EQ(reportSession().documentPictures, 2);
        prompter->answers = {answer::Ok};  // where the document went
        w->Toolbar_ButtonMenuClick(QStringLiteral("EndDoc"));
        EXPECT_FALSE(reportSession().documentOpen());
    }
}

TEST_F(ToolbarTest, VehicleItemsOpenRegisteredWindowsOnly) {
    w->Toolbar_ButtonClick(tb::Vehicles);  // no "DAZ" registered: nothing happens
    int made = 0;
    ModuleInfo daz;
    daz.tag = QStringLiteral("DAZ");
    daz.create = [&](const CaseOpening&) -> QObject* {
        ++made;
        return new QObject(w.get());
    };
    context().modules->add(daz);
    w->Toolbar_ButtonClick(tb::Vehicles);
    w->Toolbar_ButtonMenuClick(QStringLiteral("ASLite"));
    EXPECT_EQ(made, 1);                                      // the one default window
    w->Toolbar_ButtonMenuClick(QStringLiteral("ASEFiles"));  // "AS" not registered

    w->Toolbar_ButtonMenuClick(QStringLiteral("MCSpecs"));
    ASSERT_FALSE(launcher->urls.empty());
    EXPECT_EQ(launcher->urls.back(), MotorcycleSpecsUrl);
}

// Cancels the real printer choice as soon as it shows, before any other timer of its
// modal loop runs.
class ChoiceCanceller final : public QObject {
public:
    bool shown = false;
    bool eventFilter(QObject* watched, QEvent* e) override {
        auto* form = e->type() == QEvent::Show ? dynamic_cast<frmPrinter*>(watched) : nullptr;
        if (form && !shown) {
            shown = true;
            QMetaObject::invokeMethod(
                form, [form] { form->Command1_Click(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

// The printer choice answering a count set by the test.
class CountedPrinterChoice final : public PrinterChoice {
public:
    int answer = 0;
    int shown = 0;
    int choose() override {
        ++shown;
        return answer;
    }
};

// Printing the captured picture asks for its own copies every time: a print before any
// report still shows the printer choice, and a count of none prints nothing even right
// after a print of several.
TEST_F(ToolbarTest, EveryPrintOfTheCapturedPictureAsksItsOwnCopies) {
    auto capturePicture = [this] {
        w->Toolbar_ButtonClick(tb::Copy);
        ASSERT_TRUE(w->CapturePanel()->holdsPicture());
        prompter->answers = {answer::Yes};  // "Print the previously Captured Image?"
    };
    // No report has made the printer choice yet: the real one shows; its Cancel ends it.
    capturePicture();
    ChoiceCanceller canceller;
    qApp->installEventFilter(&canceller);
    w->Toolbar_ButtonClick(tb::Print);
    qApp->removeEventFilter(&canceller);
    const bool choiceShown = canceller.shown;
    EXPECT_TRUE(choiceShown);
    EXPECT_FALSE(w->CapturePanel()->holdsPicture());

    auto choice = std::make_shared<CountedPrinterChoice>();
    int jobs = 0;
    ReportSession& session = reportSession();
    session.printerChoice = choice;
    session.makePrinter = [this, &jobs] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path(QStringLiteral("job-%1.pdf").arg(++jobs)));
        return printer;
    };
    struct Step {
        int copies;
        int jobsAfter;
    };
    const Step steps[] = {{2, 1}, {0, 1}, {1, 2}};
    for (const Step& step : steps) {
        capturePicture();
        choice->answer = step.copies;
        w->Toolbar_ButtonClick(tb::Print);
        EXPECT_EQ(jobs, step.jobsAfter) << step.copies;
        EXPECT_FALSE(w->CapturePanel()->holdsPicture()) << step.copies;
    }
    EXPECT_EQ(choice->shown, 3);
}

}  // namespace
}  // namespace molvane
