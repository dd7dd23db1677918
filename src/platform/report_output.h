#pragma once
// "Send to Doc": a report is a run of pictures of the program's window. A module calls
// BeginReportOutput once, stops when it answers false, and otherwise calls
// SendPictureToDocument for every page it lays out, stopping where a page is not delivered. Where the pages go depends
// on reportChoices().DocLink:
//   "Word", "WordPad"  appended to the report document (OpenDocument text) in the
//                      program folder, opened in the word processor when the link ends;
//   "PDF"              one page each of one open PDF document, ended by EndPdfDocument;
//   empty              after the user's OK, to the session printer, as many pages each as
//                      the printer choice of this report asked for.

#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <functional>
#include <memory>
#include <optional>

#include "platform/capture.h"

class QBuffer;
class QPainter;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace molvane {

class PrinterChoice;

inline const QString kReportDocumentName = QStringLiteral("MolvaneReport.odt");
inline const QString kReportPdfName = QStringLiteral("MolvaneReport.pdf");

// The open report documents and the services the report road uses. One per program
// run, held in the program context; tests replace the services.
class ReportSession {
public:
    ReportSession();
    ~ReportSession();
    ReportSession(const ReportSession&) = delete;
    ReportSession& operator=(const ReportSession&) = delete;

    // The printer choice (default: frmPrinter shown modally).
    std::shared_ptr<PrinterChoice> printerChoice;
    // Copies of each page of the report going to the printer, as its printer choice
    // answered; BeginReportOutput sets it for every report, so no choice carries over.
    int printCopies = 0;
    // Whether the pages of the report go to the printer (the user's OK when no document
    // link was open); BeginReportOutput sets it for every report.
    bool toPrinter = false;
    // Picture of the active window (default: CaptureActiveWindow).
    std::function<QImage()> captureActiveWindow;
    // A printer for one print job (default: the session printer).
    std::function<std::unique_ptr<QPrinter>()> makePrinter;

    // The PDF link's open document.
    QString pdfPath;
    int pdfPages = 0;
    bool pdfOpen() const;

    // The word-processor link's document; written after every page.
    QString documentPath;
    int documentPictures = 0;
    bool documentOpen() const { return document_ != nullptr; }

private:
    friend bool AddPictureToPdfDocument(const QImage&);
    friend bool EndPdfDocument();
    friend bool AppendToReportDocument(const QImage&, const QString&);
    friend bool EndReportDocument();
    friend void CreateReportDocuments();
    std::unique_ptr<QBuffer> pdfBuffer_;  // the PDF's bytes until the document ends
    std::unique_ptr<QPagedPaintDevice> pdf_;
    std::unique_ptr<QPainter> pdfPainter_;
    std::unique_ptr<QTextDocument> document_;
};

// The report session of the program context in force, made at first use.
ReportSession& reportSession();

// Prepares a report: sets the session's toPrinter and printCopies for this report. True
// when the report may go on; false when the user gave it up.
[[nodiscard]] bool BeginReportOutput();

// Shows the session's printer choice (the real one made at first use) and returns its
// answer: the copies to print, 0 for none.
int ChoosePrintCopies();

// Sends one page: the picture of the active window goes to the link or the printer.
// True when the page was delivered; false (the user told) when the report must stop.
bool SendPictureToDocument(PictureHolder& holder);

// Adds a paragraph of text to the word-processor link's document (other links: nothing).
// False, the user told, when the document cannot be written.
bool SendTextToDocument(const QString& text);

// Prints the active window `copies` times, one page each, as one print job (nothing for
// fewer than 1). False (the user told) when the printer could not print.
bool PrintPicture(PictureHolder& holder, int copies);

// Drawn size of a picture fitted into an area with its proportions kept: a picture
// relatively wider than the area (ties included) fills the width, else the height.
// nullopt for a picture of height 0.
std::optional<QSizeF> FitPictureSize(QSizeF picture, QSizeF area);

// Draws the picture at the top-left of the painter's device, as large as fits.
// The orientation is not applied here (the caller sets up the printer). False when
// nothing was drawn.
bool PrintPictureFit(QPainter& painter, const QImage& picture, int orientation = 0);

// A printer for the program's session printer (reportChoices().SessionPrinter).
std::unique_ptr<QPrinter> MakeSessionPrinter();

// Adds a page with the picture to the PDF link's document, opening the document
// (under a new, unused file name in the program folder) at its first page. False, the
// user told, when it cannot be written.
bool AddPictureToPdfDocument(const QImage& picture);
// Ends the PDF link's document; its pages are then in the file. False when none was
// open or it could not be finished.
bool EndPdfDocument();

// Appends a picture (and/or text) to the word-processor link's document and writes it.
bool AppendToReportDocument(const QImage& picture, const QString& text = {});
// Opens the report document in the configured word processor (or the desktop's
// default opener for .odt when none is configured). When none opens it the user is
// told where the document is, which is written all the same: no fault of the report.
bool OpenReportDocument();
// Ends the word-processor link: the document is opened in the word processor, and
// the next page starts a new document. False when no document was open.
bool EndReportDocument();

// "Create Document (Transfer Spooler to PDF Document)": ends every open report
// document and tells the user, in one message, what was written and where: the PDF
// document with its pages, the report document, which then opens in the word processor
// (the message says so when none could open it, and how to name one). With nothing
// open the message says nothing was written (and, where the PDF spooler was on, that no
// picture had been sent to it). A document that could not be written has been said so
// by then and is not claimed. Every link is off afterwards (reportChoices().DocLink
// empty).
void CreateReportDocuments();

// The file in the program folder with that name, or, when it already exists, the first
// free name "stem-2.ext", "stem-3.ext", ... so an earlier report is never overwritten.
QString FreeReportFileName(const QString& name);

}  // namespace molvane
