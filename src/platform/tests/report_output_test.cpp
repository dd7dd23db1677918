/*
 * Follows report pages from the captured picture to a printer job, a PDF document or an
 * OpenDocument text. BeginReportOutput settles the destination of one report from the document
 * link and asks the user when there is none. SendPictureToDocument then captures and delivers a
 * page at a time, and separate calls end the documents that have gathered. The state between these
 * calls lives in reportSession(), where the fixture replaces the capture, the printer and the
 * printer choice, so that print jobs become PDF files with countable pages. The last tests cover
 * the arithmetic that fits a picture to a page.
 */
#include "platform/report_output.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QPainter>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <cerrno>
#include <cstring>

#include "core/file_io.h"
#include "core/helper_programs.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "platform/printer_choice.h"
#include "support/molvane_test.h"
#include "support/pdf_pages.h"

namespace molvane::test {
namespace {

// Names in a zip archive's central directory.
QStringList ZipEntryNames(const QByteArray& zip) {
    QStringList names;
    // Zip stores its numbers low byte first. The casts to quint8 keep bytes above 0x7F from
    // turning negative where char is signed.
    const auto u16 = [&zip](qsizetype at) { return int(quint8(zip[at])) | (int(quint8(zip[at + 1])) << 8); };
    // A central directory header has 46 fixed bytes with the name straight after them, so a
    // signature nearer to the end than that cannot begin a whole header.
    for (qsizetype at = zip.indexOf("PK\x01\x02"); at >= 0 && at + 46 <= zip.size();
         at = zip.indexOf("PK\x01\x02", at + 4)) {
        const int length = u16(at + 28);
        // A name that would run past the end of the data stops the reading, and the names found so
        // far are returned.
        if (at + 46 + length > zip.size()) break;
        names << QString::fromUtf8(zip.mid(at + 46, length));
    }
    return names;
}

// The printer choice answered by driving the real window without its modal loop.
class DrivenPrinterChoice final : public PrinterChoice {
public:
    frmPrinter form{nullptr,
                    [] {
                        return QStringList{QStringLiteral("Office"), QStringLiteral("Lab")};
                    },
                    [] { return QStringLiteral("Office"); }};
    // Plays the user, and is set by a test before the choice is asked for. Left empty, it presses
    // nothing, and the answer is 0 copies because loading the window clears the last one.
    std::function<void(frmPrinter&)> act;
    int shown = 0;
    int choose() override {
        ++shown;
        form.ensureLoaded();
        if (act) act(form);
        return form.copies();
    }
};

class ReportOutputTest : public MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        ReportSession& s = reportSession();
        // The session and the test share one object, so a test can script the choice and count its
        // showings after the session has taken it.
        s.printerChoice = choice;
        s.captureActiveWindow = [this] {
            ++captures;
            QImage image(160, 90, QImage::Format_RGB32);
            image.fill(QColor(20, 90, 200));
            return image;
        };
        s.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            // The file is numbered from the jobs so far: the first is job-1.pdf. A test that
            // clears the list starts again at that name and writes over the earlier file.
            jobs.push_back(path(QStringLiteral("job-%1.pdf").arg(jobs.size() + 1)));
            printer->setOutputFileName(jobs.back());
            // Noted when the printer is made, which shows that the chosen printer was already
            // stored by then.
            jobPrinters.push_back(reportChoices().SessionPrinter);
            return printer;
        };
    }

    std::shared_ptr<DrivenPrinterChoice> choice = std::make_shared<DrivenPrinterChoice>();
    int captures = 0;
    std::vector<QString> jobs;
    std::vector<QString> jobPrinters;
    ImageHolder holder;
};

TEST_F(ReportOutputTest, NoLinkAskedWithExactTextAndCancelInPrinterChoiceStopsTheReport) {
    prompter->answers = {answer::Ok};
    choice->act = [](frmPrinter& f) { f.Command1_Click(0); };
    reportSession().printCopies = 3;  // an earlier choice must not carry over
    EXPECT_FALSE(BeginReportOutput());
    ASSERT_EQ(prompter->shown.size(), 1u);
    const MessageRequest& box = prompter->shown[0];
    EXPECT_EQ(box.title, programTitle());
    EXPECT_EQ(box.buttons, MsgButtons::OkCancel);
    EXPECT_EQ(box.text,
              QStringLiteral("No Open document link exists.  Click on OK to send this data to your printer.\r\r"
                             "Note:  Clicking on Cancel will terminate this process.  To send this data to a "
                             "documentClick on Report Form and Open a document link after clicking on Cancel."));
    // OK in the first box is what switches the report to the printer, so the flag is true even
    // though the printer choice was then cancelled. Callers must go by the returned value, not by
    // this flag.
    EXPECT_TRUE(reportSession().toPrinter);
    EXPECT_EQ(reportSession().printCopies, 0);
    EXPECT_EQ(choice->shown, 1);
}

TEST_F(ReportOutputTest, CancelInTheNoLinkBoxStopsWithoutPrinterChoice) {
    prompter->answers = {answer::Cancel};
    EXPECT_FALSE(BeginReportOutput());
    // A cancel one step earlier, in the box itself, leaves the flag false.
    EXPECT_FALSE(reportSession().toPrinter);
    EXPECT_EQ(choice->shown, 0);
}

TEST_F(ReportOutputTest, PrinterRoadPrintsEveryPageAsOneJobOfCopiesPages) {
    prompter->answers = {answer::Ok};
    choice->act = [](frmPrinter& f) {
        f.List1->item(1)->setSelected(true);  // "Lab"
        f.Text1->setText(QStringLiteral("3"));
        f.Command1_Click(1);
    };
    ASSERT_TRUE(BeginReportOutput());
    ASSERT_TRUE(reportSession().toPrinter);
    for (int page = 0; page < 2; ++page) EXPECT_TRUE(SendPictureToDocument(holder));
    EXPECT_EQ(captures, 2);
    // Two pages of three copies become two jobs of three pages, not one job of six.
    ASSERT_EQ(jobs.size(), 2u);
    for (const QString& job : jobs) EXPECT_EQ(PdfPageCount(job), 3) << job.toStdString();
    EXPECT_EQ(jobPrinters, (std::vector<QString>{QStringLiteral("Lab"), QStringLiteral("Lab")}));
    // The holder is empty again after a page is delivered, so no picture stays behind in it.
    EXPECT_TRUE(holder.picture().isNull());
}

// Every report to the printer takes the copies of its own choice: a report after one of
// three copies prints one page when one is asked, and nothing when the choice is cancelled.
TEST_F(ReportOutputTest, EveryPrinterReportTakesTheCopiesOfItsOwnChoice) {
    struct Run {
        const char* copies;  // typed in the choice; null: Cancel
        bool aborted;
        int pages;  // of the one page's print job; 0: no job
    };
    // The order matters: a count carried over from the row before would show, as 3 pages where 1
    // is asked or as a job after Cancel.
    const Run runs[] = {{"3", false, 3}, {"1", false, 1}, {nullptr, true, 0}, {"2", false, 2}};
    for (const Run& run : runs) {
        SCOPED_TRACE(run.copies ? run.copies : "Cancel");
        prompter->answers = {answer::Ok};
        choice->act = [&run](frmPrinter& f) {
            if (!run.copies) {
                f.Command1_Click(0);
                return;
            }
            f.Text1->setText(QString::fromLatin1(run.copies));
            f.Command1_Click(1);
        };
        // Cleared so that the count below covers this run's job alone.
        jobs.clear();
        const bool goOn = BeginReportOutput();
        EXPECT_EQ(!goOn, run.aborted);
        // A cancelled report sends no page; the returned value is the caller's signal to stop.
        if (goOn) {
            EXPECT_TRUE(SendPictureToDocument(holder));
        }
        ASSERT_EQ(jobs.size(), run.pages ? 1u : 0u);
        if (run.pages) {
            EXPECT_EQ(PdfPageCount(jobs[0]), run.pages);
        }
    }
}

// Where the pages go is decided by each report alone: a report to the printer leaves
// nothing for a report to a document link, and a page the printer refused stops only
// its own report.
TEST_F(ReportOutputTest, EveryReportStartsCleanAfterThePrinterRoad) {
    // Runs the whole start of a printer report: OK to the box without a link, then the given
    // copies on the printer the window has selected.
    const auto toPrinter = [this](const char* copies) {
        prompter->answers = {answer::Ok};
        choice->act = [copies](frmPrinter& f) {
            f.Text1->setText(QString::fromLatin1(copies));
            f.Command1_Click(1);
        };
        return BeginReportOutput();
    };
    ASSERT_TRUE(toPrinter("2"));
    EXPECT_TRUE(SendPictureToDocument(holder));
    ASSERT_EQ(jobs.size(), 1u);

    // With a link set, the box is not shown, which is why no answer is queued here.
    reportChoices().DocLink = QStringLiteral("PDF");
    ASSERT_TRUE(BeginReportOutput());
    EXPECT_FALSE(reportSession().toPrinter);
    EXPECT_TRUE(SendPictureToDocument(holder));
    EXPECT_EQ(jobs.size(), 1u);  // not printed
    EXPECT_EQ(reportSession().pdfPages, 1);
    ASSERT_TRUE(EndPdfDocument());

    // A printer that cannot print: the page is not delivered and the user is told.
    reportChoices().DocLink.clear();
    // Kept aside so that the working printer can be put back for the last report.
    const auto printer = reportSession().makePrinter;
    reportSession().makePrinter = [] { return std::unique_ptr<QPrinter>(); };
    // The start succeeds although no printer can be made, because the printer is asked for when a
    // page is sent. The failure therefore shows at the page.
    ASSERT_TRUE(toPrinter("1"));
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(SendPictureToDocument(holder));
    EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("could not print")));

    reportSession().makePrinter = printer;
    ASSERT_TRUE(toPrinter("1"));
    EXPECT_TRUE(SendPictureToDocument(holder));
    // The refused page added no job, so the second entry belongs to the report sent after the
    // printer was put back.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(PdfPageCount(jobs[1]), 1);
}

TEST_F(ReportOutputTest, PdfLinkCollectsOnePagePerPictureUntilEnded) {
    reportChoices().DocLink = QStringLiteral("PDF");
    EXPECT_TRUE(BeginReportOutput());  // no question: the scripted prompter fails the test on one
    EXPECT_FALSE(reportSession().toPrinter);
    for (int page = 0; page < 3; ++page) EXPECT_TRUE(SendPictureToDocument(holder));
    EXPECT_TRUE(reportSession().pdfOpen());
    EXPECT_EQ(reportSession().pdfPages, 3);
    ASSERT_TRUE(EndPdfDocument());
    EXPECT_EQ(reportSession().pdfPath, path(kReportPdfName));
    EXPECT_EQ(PdfPageCount(reportSession().pdfPath), 3);
    EXPECT_TRUE(jobs.empty());

    // A second document never overwrites the first.
    SendPictureToDocument(holder);
    ASSERT_TRUE(EndPdfDocument());
    EXPECT_EQ(reportSession().pdfPath, path(QStringLiteral("MolvaneReport-2.pdf")));
    EXPECT_EQ(PdfPageCount(path(kReportPdfName)), 3);
    EXPECT_EQ(PdfPageCount(reportSession().pdfPath), 1);
    EXPECT_FALSE(EndPdfDocument());  // nothing open
}

TEST_F(ReportOutputTest, WordLinkWritesAnOdtWithEveryPictureAndOpensItWhenEnded) {
    reportChoices().DocLink = QStringLiteral("Word");
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/lowriter");
    EXPECT_TRUE(BeginReportOutput());
    EXPECT_TRUE(SendPictureToDocument(holder));
    EXPECT_TRUE(QFile::exists(path(kReportDocumentName)));  // written after every page
    ASSERT_TRUE(SendTextToDocument(QStringLiteral("Speed from skid: 52.3 mph")));
    EXPECT_TRUE(SendPictureToDocument(holder));
    // The word processor must not start while pages are still being added; it is launched when the
    // document is ended.
    EXPECT_TRUE(launcher->started.empty());

    const QByteArray odt = readFile(kReportDocumentName);
    ASSERT_TRUE(odt.startsWith("PK"));
    // Finding the type in the raw bytes shows that it is stored uncompressed, as is usual for the
    // mimetype entry of an OpenDocument file.
    EXPECT_TRUE(odt.contains("application/vnd.oasis.opendocument.text"));
    QStringList pictures;
    for (const QString& name : ZipEntryNames(odt))
        if (name.startsWith(QStringLiteral("Pictures/"))) pictures << name;
    // The file was written again after the text and after the second picture, and the first
    // picture must still be in it.
    EXPECT_EQ(pictures.size(), 2) << pictures.join(',').toStdString();

    ASSERT_TRUE(EndReportDocument());
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, QStringLiteral("/usr/bin/lowriter"));
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(kReportDocumentName)});
    // A named word processor is started directly, and the desktop opener stays unused.
    EXPECT_TRUE(launcher->urls.empty());
    EXPECT_FALSE(EndReportDocument());
}

TEST_F(ReportOutputTest, WordPadLinkWithoutWordProcessorOpensWithTheDesktopOpener) {
    reportChoices().DocLink = QStringLiteral("WordPad");
    // Takes the usual name in advance, so the new report has to move on to MolvaneReport-2.odt and
    // leave these bytes alone.
    writeFile(kReportDocumentName, "an earlier report");
    ASSERT_TRUE(BeginReportOutput());
    SendPictureToDocument(holder);
    ASSERT_TRUE(EndReportDocument());
    const QString written = path(QStringLiteral("MolvaneReport-2.odt"));
    EXPECT_EQ(launcher->urls, std::vector<QString>{QUrl::fromLocalFile(written).toString()});
    EXPECT_EQ(readFile(kReportDocumentName), QByteArray("an earlier report"));
}

// "Create Document" says what it wrote and where. A word processor that cannot open the
// report document (none named, or one that is not there) leaves it written, and the
// message says so, not that anything failed; the PDF beside it is written all the same.
TEST_F(ReportOutputTest, CreatingTheDocumentsSaysWhatWasWrittenAndWhere) {
    helperPrograms().WordProcessorPath = QStringLiteral("write.exe");
    // Makes launches fail while the files can still be written, which separates the two outcomes
    // the message must tell apart.
    launcher->succeed = false;
    reportChoices().DocLink = QStringLiteral("WordPad");
    ASSERT_TRUE(SendPictureToDocument(holder));
    // Changing the link leaves the first document open, so a text document of one page and a PDF
    // of two are now open together.
    reportChoices().DocLink = QStringLiteral("PDF");
    for (int page = 0; page < 2; ++page) ASSERT_TRUE(SendPictureToDocument(holder));
    prompter->answers = {answer::Ok};
    CreateReportDocuments();
    // One message covers both documents, so a single queued answer is enough.
    ASSERT_EQ(prompter->shown.size(), 1u);
    const MessageRequest& told = prompter->shown[0];
    EXPECT_EQ(told.icon, MsgIcon::Information);
    const QString pdf = QDir::toNativeSeparators(path(kReportPdfName));
    const QString odt = QDir::toNativeSeparators(path(kReportDocumentName));
    EXPECT_TRUE(told.text.contains(QStringLiteral("PDF document ") + pdf + QStringLiteral(" (2 pages)")))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.contains(odt + QStringLiteral(" is written, but no word processor opened it")))
        << told.text.toStdString();
    EXPECT_FALSE(told.text.contains(QStringLiteral("could not"))) << told.text.toStdString();
    EXPECT_EQ(PdfPageCount(path(kReportPdfName)), 2);
    EXPECT_TRUE(readFile(kReportDocumentName).startsWith("PK"));
    EXPECT_FALSE(reportSession().pdfOpen() || reportSession().documentOpen());

    // With a word processor that takes it, the document opens there; with nothing
    // open, nothing is claimed.
    launcher->succeed = true;
    reportChoices().DocLink = QStringLiteral("Word");
    ASSERT_TRUE(SendPictureToDocument(holder));
    prompter->answers = {answer::Ok, answer::Ok};
    CreateReportDocuments();
    // The first call has ended the document, so this one finds nothing open and must say so
    // instead of repeating the last message.
    CreateReportDocuments();
    ASSERT_EQ(prompter->shown.size(), 3u);
    // The document from the first half still holds the plain name, hence the -2.
    const QString second = QDir::toNativeSeparators(path(QStringLiteral("MolvaneReport-2.odt")));
    EXPECT_EQ(prompter->shown[1].text, QStringLiteral("The report document ") + second +
                                           QStringLiteral(" is written and opens in the word processor."));
    ASSERT_EQ(launcher->started.size(), 2u);  // the word processor, asked both times
    EXPECT_TRUE(prompter->shown[2].text.startsWith(QStringLiteral("No report document was open")));
}

TEST_F(ReportOutputTest, FailuresStopTheReportAndTellTheUser) {
    reportChoices().DocLink = QStringLiteral("Word");
    // A null image stands for a capture that failed.
    reportSession().captureActiveWindow = [] { return QImage(); };
    prompter->answers = {answer::Ok};
    // The holder already has a picture, so the test would notice if a failed capture sent the old
    // one instead of stopping.
    holder.setPicture(QImage(4, 4, QImage::Format_RGB32));
    EXPECT_FALSE(SendPictureToDocument(holder));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("could not be taken")));

    // A document that cannot be written.
    reportSession().captureActiveWindow = [] {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    // The folder does not exist, so the capture succeeds and the failure comes from writing the
    // document.
    programPaths().ProgramFolder = path(QStringLiteral("no/such/folder"));
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(SendPictureToDocument(holder));
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_TRUE(prompter->shown[1].text.contains(QStringLiteral("could not be written")));
}

// On a full disk the report document written so far stays whole, the PDF document is
// not claimed as written, and the user reads the system's reason.
TEST_F(ReportOutputTest, FullDiskKeepsTheDocumentAndGivesTheReason) {
    // Taken from the system instead of written out, so that the comparison holds in whatever
    // language the reasons are given.
    const QString full = QString::fromLocal8Bit(std::strerror(ENOSPC));
    reportChoices().DocLink = QStringLiteral("Word");
    ASSERT_TRUE(BeginReportOutput());
    ASSERT_TRUE(SendPictureToDocument(holder));
    const QByteArray firstPage = readFile(kReportDocumentName);
    ASSERT_TRUE(firstPage.startsWith("PK"));
    {
        // The fault is tied to this object's lifetime, and the braces keep it to the one save that
        // must fail.
        const SaveFaultInjection fault(SaveStep::Write, ENOSPC);
        prompter->answers = {answer::Ok};
        EXPECT_FALSE(SendPictureToDocument(holder));
    }
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains(full)) << prompter->shown[0].text.toStdString();
    // Byte for byte the same as before the failed save, so a new version must not be written over
    // the old one in place.
    EXPECT_EQ(readFile(kReportDocumentName), firstPage);

    reportChoices().DocLink = QStringLiteral("PDF");
    ASSERT_TRUE(BeginReportOutput());
    ASSERT_TRUE(SendPictureToDocument(holder));
    {
        // The fault surrounds the ending and not the picture, because the PDF takes its final
        // place in the folder when it is ended.
        const SaveFaultInjection fault(SaveStep::Sync, ENOSPC);
        prompter->answers = {answer::Ok};
        EXPECT_FALSE(EndPdfDocument());
    }
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_TRUE(prompter->shown[1].text.contains(full)) << prompter->shown[1].text.toStdString();
    EXPECT_FALSE(QFile::exists(path(kReportPdfName)));
    // The whole folder is listed so that a leftover temporary file would fail the test too.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{kReportDocumentName});
}

TEST(PrintPictureFitTest, FitsByProportionTiesFillTheWidth) {
    struct Case {
        QSizeF picture, area, drawn;
    };
    // One scale serves both sides. 400 x 100 in 200 x 200 is halved to 200 x 50, since scaling by
    // the height would make it 800 wide. 0 x 50 in 200 x 100 is doubled by its height and stays 0
    // wide.
    const Case cases[] = {
        {{400, 100}, {200, 200}, {200, 50}},   // wider: fills the width
        {{100, 400}, {200, 200}, {50, 200}},   // taller: fills the height
        {{300, 150}, {200, 100}, {200, 100}},  // same proportion: both
        {{0, 50}, {200, 100}, {0, 100}},       // no width: a line down the height
    };
    for (const Case& c : cases) {
        const auto drawn = FitPictureSize(c.picture, c.area);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_DOUBLE_EQ(drawn->width(), c.drawn.width());
        EXPECT_DOUBLE_EQ(drawn->height(), c.drawn.height());
    }
    // With no height there is no proportion to keep, so the result is empty rather than a size.
    EXPECT_FALSE(FitPictureSize({100, 0}, {200, 100}).has_value());
}

TEST(PrintPictureFitTest, DrawsAtTheTopLeftAndNothingForAZeroHeightPicture) {
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        // The painter ends with this block, before the pixels of its page are read.
        QPainter painter(&page);
        EXPECT_TRUE(PrintPictureFit(painter, picture, 2));
        // A null image has no height, so nothing can be fitted and the call returns false.
        EXPECT_FALSE(PrintPictureFit(painter, QImage(), 1));
    }
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::red));
    // The 30 x 30 square grows to the page's height, 100 x 100, from the top left corner: x = 95
    // is still inside it and x = 105 is outside.
    EXPECT_EQ(page.pixelColor(95, 95), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(105, 50), QColor(Qt::white));
}

}  // namespace
}  // namespace molvane::test
