/*
 * Carries pictures of the program's windows, and text, to a printer, a PDF or an OpenDocument
 * text, chosen by the link name in reportChoices().DocLink. BeginReportOutput settles the target
 * first; SendPictureToDocument and SendTextToDocument then deliver content, and
 * CreateReportDocuments closes what is open and tells the user the outcome. One shared
 * ReportSession holds the print flag, the copies, the open PDF and the growing document between
 * these calls. The PDF stays in memory until it is ended, whereas the OpenDocument file is
 * rewritten after every addition.
 */
#include "platform/report_output.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QUrl>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextDocumentWriter>
#include <QtGui/QTextImageFormat>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <cerrno>

#include "core/file_io.h"
#include "core/launcher.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "platform/help.h"
#include "platform/printer_choice.h"

namespace molvane {

namespace {

// Widest picture in the report document, in the document's pixels: about the text
// width of an A4 or Letter page.
constexpr double kDocumentPictureWidth = 640;

// Without a prompter the message is dropped, so callers must still report the failure through
// their return value.
void Tell(const QString& text) {
    if (!currentPrompter()) return;
    currentPrompter()->message({programTitle(), text, MsgIcon::Warning, MsgButtons::Ok, 0});
}

// "The PDF document <path> could not be written (<the system's reason>)".
QString NotWritten(const QString& what, const QString& path, const QString& reason) {
    // Both places are filled by one arg() call, so a "%1" that happens to occur in the path is not
    // taken for a placeholder. An empty reason leaves out the brackets.
    return QStringLiteral("The %1 %2 could not be written").arg(what, QDir::toNativeSeparators(path)) +
           (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')');
}

void Inform(const QString& text) {
    if (!currentPrompter()) return;
    currentPrompter()->message({programTitle(), text, MsgIcon::Information, MsgButtons::Ok, 0});
}

QString PagesText(int pages) { return pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages); }

// The report document is written after every page, whether or not a word processor
// then opens it.
QString DocumentNotOpenedText(const QString& path) {
    return QStringLiteral(
               "The report document %1 is written, but no word processor opened it. Name one as the "
               "Word Processor in the Configuration window (Setup > Molvane), or open the file from "
               "its folder.")
        .arg(QDir::toNativeSeparators(path));
}

// Opens the written report document in the word processor; false when there is none
// to open or no word processor took it.
bool StartWordProcessor(const QString& path) {
    // The tests run from left to right, so OpenInWordProcessor is reached only with an existing
    // file and a launcher in place.
    return !path.isEmpty() && QFileInfo::exists(path) && currentLauncher() && OpenInWordProcessor(path);
}

// Both names lead to the same OpenDocument text; they are compared exactly, including upper and
// lower case.
bool IsDocumentLink(const QString& link) { return link == QLatin1String("Word") || link == QLatin1String("WordPad"); }

const QString kNoLinkText =
    QStringLiteral("No Open document link exists.  Click on OK to send this data to your printer.") +
    QStringLiteral("\r\r") +
    QStringLiteral("Note:  Clicking on Cancel will terminate this process.  To send this data to a document") +
    QStringLiteral("Click on Report Form and Open a document link after clicking on Cancel.");

// The report document in its file format, in memory (the ODF writer closes its
// device when done), or empty when it cannot be formed.
QByteArray DocumentBytes(QTextDocument& document) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document)) return {};
    // The buffer's bytes stay readable through data() after the writer has closed it.
    return buffer.data();
}

// The file is replaced in one step, never left half written; the reason for a failure
// is in the message.
SaveResult WriteDocument(QTextDocument& document, const QString& path) {
    const QByteArray bytes = DocumentBytes(document);
    // Stopping here keeps an earlier, good version of the file from being replaced by an empty
    // one.
    if (bytes.isEmpty()) {
        SaveResult r;
        r.reason = QStringLiteral("the document could not be formed");
        return r;
    }
    return SaveFileSafely(path, bytes);
}

}  // namespace

// ---- ReportSession ---------------------------------------------------------------------

ReportSession::ReportSession() : captureActiveWindow(&CaptureActiveWindow), makePrinter(&MakeSessionPrinter) {}

ReportSession::~ReportSession() {
    if (!QCoreApplication::instance()) {
        // At the very end of the process the window system is gone; windows and
        // painters can no longer be taken down, and the process ends anyway.
        new std::shared_ptr<PrinterChoice>(std::move(printerChoice));
        (void)pdfPainter_.release();
        (void)pdf_.release();
        (void)document_.release();
        return;
    }
    // A PDF still open at this point is dropped, not saved: only EndPdfDocument writes the file.
    // The painter is ended while the writer it draws on still exists.
    if (pdfPainter_ && pdfPainter_->isActive()) pdfPainter_->end();
}

bool ReportSession::pdfOpen() const { return pdfPainter_ && pdfPainter_->isActive(); }

// Creates the session on first use and keeps it in reportChoices(), so all functions here work on
// the same one.
ReportSession& reportSession() {
    auto& session = reportChoices().reportSession;
    if (!session) session = std::make_shared<ReportSession>();
    return *session;
}

// ---- The report road ---------------------------------------------------------------------

bool BeginReportOutput() {
    ReportSession& session = reportSession();
    // The last run's print choice has to go first: SendPictureToDocument looks at toPrinter before
    // the link, so a leftover true would send pictures to the printer although a document link is
    // open.
    session.toPrinter = false;
    session.printCopies = 0;
    programServices().yieldEvents();

    // The document links are the program's own files and cannot have been closed
    // behind its back; the PDF document opens at its first page.
    if (IsDocumentLink(reportChoices().DocLink) || reportChoices().DocLink == QLatin1String("PDF")) return true;

    programServices().yieldEvents();
    // With no prompter to ask, the answer counts as Cancel and nothing is printed.
    const int answer =
        currentPrompter()
            ? currentPrompter()->message({programTitle(), kNoLinkText, MsgIcon::None, MsgButtons::OkCancel, 0})
            : answer::Cancel;
    if (answer != answer::Ok) return false;
    session.toPrinter = true;
    const int copies = ChoosePrintCopies();
    reportSession().printCopies = copies;
    // A count below 1 stops the run. With 2, the run goes on and PrintPicture later prints two
    // pages for every picture.
    return copies >= 1;
}

int ChoosePrintCopies() {
    ReportSession& session = reportSession();
    // The chooser is made once and kept for later runs, with the window active at that moment as
    // its parent. One that was set beforehand is used as it is.
    if (!session.printerChoice)
        session.printerChoice = std::make_shared<DialogPrinterChoice>(QApplication::activeWindow());
    return session.printerChoice->choose();
}

bool SendPictureToDocument(PictureHolder& holder) {
    programServices().yieldEvents();
    // Printing leaves before the capture below because PrintPicture takes its own picture.
    if (reportSession().toPrinter) return PrintPicture(holder, reportSession().printCopies);
    if (!CaptureFormPicture(holder)) {
        Tell(QStringLiteral("The picture of the window could not be taken. The report has been stopped."));
        return false;
    }
    const QString link = reportChoices().DocLink;
    if (IsDocumentLink(link)) {
        if (!AppendToReportDocument(holder.picture())) return false;  // told there
    } else if (link == QLatin1String("PDF")) {
        if (!AddPictureToPdfDocument(holder.picture())) return false;  // told there
        holder.setPicture({});
        ClearClipboard();
        programServices().yieldEvents();
    }
    programServices().yieldEvents();
    // The holder and the clipboard are emptied only after the picture has been delivered; a failed
    // delivery returns earlier and leaves them as they are.
    holder.setPicture({});
    ClearClipboard();
    programServices().yieldEvents();
    return true;
}

bool SendTextToDocument(const QString& text) {
    // Text goes only into the OpenDocument text. For the PDF, the printer or no link it is left
    // out and the result is still true, so the caller carries on with its pictures.
    if (!IsDocumentLink(reportChoices().DocLink)) return true;
    return AppendToReportDocument({}, text);
}

bool PrintPicture(PictureHolder& holder, int copies) {
    // An unset capture function gives a null image, which the next test treats like a failed
    // capture.
    holder.setPicture(reportSession().captureActiveWindow ? reportSession().captureActiveWindow() : QImage());
    if (holder.picture().isNull()) {
        Tell(QStringLiteral("The picture of the window could not be taken. Nothing has been printed."));
        return false;
    }
    // With 0 copies nothing is printed, yet the holder and clipboard are still cleared and the
    // result is true.
    if (copies >= 1) {
        std::unique_ptr<QPrinter> printer = reportSession().makePrinter ? reportSession().makePrinter() : nullptr;
        QPainter painter;
        if (!printer || !painter.begin(printer.get())) {
            Tell(QStringLiteral("The printer ") + (printer ? printer->printerName() : QString()) +
                 QStringLiteral(" could not print this page."));
            return false;
        }
        for (int copy = 1; copy <= copies; ++copy) {
            // All copies are pages of a single print job. A new page is started before every copy
            // but the first, so 3 copies need 2 page breaks and leave no blank sheet.
            if (copy > 1) printer->newPage();
            PrintPictureFit(painter, holder.picture());
            programServices().yieldEvents();
        }
        // Ending the painter completes the job, so the printer's state is read only after that.
        if (!painter.end() || printer->printerState() == QPrinter::Error) {
            Tell(QStringLiteral("The printer ") + printer->printerName() +
                 QStringLiteral(" could not print this page."));
            return false;
        }
    }
    holder.setPicture({});
    ClearClipboard();
    programServices().yieldEvents();
    return true;
}

// ---- Fitted drawing -------------------------------------------------------------------------

std::optional<QSizeF> FitPictureSize(QSizeF picture, QSizeF area) {
    // Scales the picture to the largest size that fits the area with its proportions kept,
    // enlarging small ones too. A zero height on either side would mean a division by zero, so
    // there is no size then.
    if (picture.height() == 0 || area.height() == 0) return std::nullopt;
    const double r = picture.width() / picture.height();
    // In an area of 1000 by 1000, a picture of 800 by 400 has r = 2, which is at least 1, so the
    // width is filled: 1000 by 500. One of 400 by 800 has r = 0.5 and fills the height: 500 by
    // 1000.
    if (r >= area.width() / area.height()) return QSizeF(area.width(), area.width() / r);
    return QSizeF(area.height() * r, area.height());
}

// Draws in the device's own pixels from the top left corner, without centring. The orientation
// argument has no effect; the device's width and height alone decide the fit.
bool PrintPictureFit(QPainter& painter, const QImage& picture, int /*orientation*/) {
    QPaintDevice* device = painter.device();
    if (!device || picture.isNull()) return false;
    const std::optional<QSizeF> size =
        FitPictureSize(QSizeF(picture.size()), QSizeF(device->width(), device->height()));
    if (!size) return false;
    painter.drawImage(QRectF(QPointF(0, 0), *size), picture);
    return true;
}

std::unique_ptr<QPrinter> MakeSessionPrinter() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The name is set only when there is one, because QPrinter takes an empty name as a request
    // for PDF output. Without a name it stays with the default printer.
    if (!reportChoices().SessionPrinter.isEmpty()) printer->setPrinterName(reportChoices().SessionPrinter);
    printer->setDocName(programTitle() + QStringLiteral(" Report"));
    return printer;
}

// ---- The PDF link ----------------------------------------------------------------------------

bool AddPictureToPdfDocument(const QImage& picture) {
    ReportSession& session = reportSession();
    // The session is captured by reference, so the message names the path as it stands when the
    // failure happens, including one chosen a few lines further down.
    const auto fail = [&session](const QString& reason) {
        Tell(NotWritten(QStringLiteral("PDF document"), session.pdfPath, reason) +
             QStringLiteral(". The report has been stopped."));
        return false;
    };
    if (!session.pdfOpen()) {
        session.pdfPath = FreeReportFileName(kReportPdfName);
        if (session.pdfPath.isEmpty()) return fail({});
        // The pages collect in memory and reach the file in one save when the document
        // ends; a folder that cannot take the file is found out now, not pages later.
        const QString folder = QFileInfo(session.pdfPath).absolutePath();
        if (!QFileInfo(folder).isDir()) return fail(SystemErrorText(ENOENT));
        auto buffer = std::make_unique<QBuffer>();
        buffer->open(QIODevice::WriteOnly);
        auto writer = std::make_unique<QPdfWriter>(buffer.get());
        writer->setCreator(programTitle());
        auto painter = std::make_unique<QPainter>();
        if (!painter->begin(writer.get())) return fail({});
        // The three objects enter the session only after painting has begun, so a failed start
        // leaves no half-open PDF behind. Moving the pointers leaves the objects where they are,
        // so the writer still finds its buffer and the painter its writer.
        session.pdfBuffer_ = std::move(buffer);
        session.pdf_ = std::move(writer);
        session.pdfPainter_ = std::move(painter);
        session.pdfPages = 0;
    }
    // A page is started before every picture but the first, so the document never
    // ends with an empty page.
    if (session.pdfPages > 0 && !session.pdf_->newPage()) return fail({});
    PrintPictureFit(*session.pdfPainter_, picture);
    ++session.pdfPages;
    return true;
}

bool EndPdfDocument() {
    ReportSession& session = reportSession();
    if (!session.pdfOpen()) return false;
    // Ending the painter completes the PDF in the buffer, so the bytes can be read only after
    // this. The painter, the writer and the buffer are then destroyed in that order, because each
    // uses the next one.
    const bool ended = session.pdfPainter_->end();
    session.pdfPainter_.reset();
    session.pdf_.reset();
    const QByteArray bytes = session.pdfBuffer_ ? session.pdfBuffer_->data() : QByteArray();
    session.pdfBuffer_.reset();
    SaveResult saved;
    // If painting did not end properly or gave no bytes, no file is written. The PDF is closed in
    // either case, so the next picture starts a new one under a free name.
    if (ended && !bytes.isEmpty()) saved = SaveFileSafely(session.pdfPath, bytes);
    if (!saved.ok) Tell(NotWritten(QStringLiteral("PDF document"), session.pdfPath, saved.reason) + u'.');
    return saved.ok;
}

// ---- The word-processor link -------------------------------------------------------------------

bool AppendToReportDocument(const QImage& picture, const QString& text) {
    ReportSession& session = reportSession();
    // The first addition picks a free file name and restarts the picture count; later ones add to
    // the same document and rewrite the same file in full.
    if (!session.document_) {
        session.documentPath = FreeReportFileName(kReportDocumentName);
        session.document_ = std::make_unique<QTextDocument>();
        session.documentPictures = 0;
    }
    QTextDocument& document = *session.document_;
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    // Read before the text goes in, since inserting text changes the answer. The picture step
    // therefore tests the text as well.
    const bool empty = document.isEmpty();
    if (!text.isEmpty()) {
        if (!empty) cursor.insertBlock();
        cursor.insertText(text);
    }
    if (!picture.isNull()) {
        // The picture stands in its own paragraph with an empty one after it.
        if (!empty || !text.isEmpty()) cursor.insertBlock();
        // The name ties the inserted image to its stored picture. It must be unique within the
        // document, or a later picture would take the place of an earlier one; the count gives
        // picture-1.png, picture-2.png and so on.
        const QString name = QStringLiteral("picture-%1.png").arg(session.documentPictures + 1);
        document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
        QTextImageFormat format;
        format.setName(name);
        // Wide pictures are shrunk and small ones keep their size: 1280 by 960 gets the scale 0.5
        // and shows as 640 by 480, while a width of 500 stays 500. Only the displayed size
        // changes; the stored picture keeps all its pixels.
        const double scale = picture.width() > kDocumentPictureWidth ? kDocumentPictureWidth / picture.width() : 1.0;
        format.setWidth(picture.width() * scale);
        format.setHeight(picture.height() * scale);
        cursor.insertImage(format);
        cursor.insertBlock();
        ++session.documentPictures;
    }
    // An empty path means no free file name was found, so no write is attempted.
    const SaveResult saved =
        session.documentPath.isEmpty() ? SaveResult{} : WriteDocument(document, session.documentPath);
    if (!saved.ok) {
        Tell(NotWritten(QStringLiteral("report document"), session.documentPath, saved.reason) +
             QStringLiteral(". The report has been stopped."));
        return false;
    }
    return true;
}

bool OpenReportDocument() {
    const QString path = reportSession().documentPath;
    // With no document file or no launcher the result is false without a message; the user is told
    // only when a word processor was tried and did not open the file.
    if (path.isEmpty() || !QFileInfo::exists(path) || !currentLauncher()) return false;
    const bool started = StartWordProcessor(path);
    if (!started) Inform(DocumentNotOpenedText(path));
    return started;
}

bool EndReportDocument() {
    ReportSession& session = reportSession();
    if (!session.document_) return false;
    // Dropping the document makes the next addition start a new file. documentPath stays set,
    // because OpenReportDocument reads it to find the file just finished.
    session.document_.reset();
    return OpenReportDocument();
}

void CreateReportDocuments() {
    ReportSession& session = reportSession();
    // Every link ends here, the PDF spooler with it.
    const bool spooling = reportChoices().DocLink == QLatin1String("PDF");
    // The link is cleared only after its value has been noted, since the closing message differs
    // when the PDF spooler was on but received no picture.
    reportChoices().DocLink.clear();
    QStringList written;
    bool told = false;  // a document that could not be written, said by its own message
    if (session.pdfOpen()) {
        const QString path = session.pdfPath;
        const int pages = session.pdfPages;
        if (EndPdfDocument())
            written << QStringLiteral("The report was written as the PDF document %1 (%2).")
                           .arg(QDir::toNativeSeparators(path), PagesText(pages));
        else
            told = true;
    }
    if (session.document_) {
        // The file already holds everything, because each addition was saved at once, so the
        // document can be let go without another write.
        session.document_.reset();
        const QString path = session.documentPath;
        if (!QFileInfo::exists(path))
            told = true;
        else if (StartWordProcessor(path))
            written << QStringLiteral("The report document %1 is written and opens in the word processor.")
                           .arg(QDir::toNativeSeparators(path));
        else
            written << DocumentNotOpenedText(path);
    }
    if (written.isEmpty() && !told && spooling)
        written << QStringLiteral(
            "The PDF spooler was on, but no picture had been sent to it, so nothing was written. "
            "Turn it on again and send a picture with \"Copy Image to Report\" first.");
    else if (written.isEmpty() && !told)
        written << QStringLiteral(
            "No report document was open, so nothing was written. Open a document link or "
            "the PDF spooler on the Report Form button first.");
    // All results share one box: a PDF and a report document finished together appear as two
    // paragraphs. After a failure alone the list is empty and no second message follows.
    if (!written.isEmpty()) Inform(written.join(QStringLiteral("\r\r")));
}

// Finds a name not yet in use, in the program folder or, when none is set, the current folder. If
// MolvaneReport.odt exists, MolvaneReport-2.odt is tried next, and so on up to 9999. After that
// the result is empty, which the callers treat as a failure to write.
QString FreeReportFileName(const QString& name) {
    const QDir folder(programPaths().ProgramFolder.isEmpty() ? QDir::currentPath() : programPaths().ProgramFolder);
    QString path = folder.filePath(name);
    if (!QFileInfo::exists(path)) return path;
    const QFileInfo info(name);
    for (int n = 2; n <= 9999; ++n) {
        path = folder.filePath(QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        if (!QFileInfo::exists(path)) return path;
    }
    return {};
}

}  // namespace molvane
