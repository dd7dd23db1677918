/*
 * Builds the two report dialogs in code: a modal one that turns a click on a radio button into its
 * result code, and a modeless page of instructions. In the first, the button's index travels
 * through Option1_Click to done(), which is how exec() comes to return it. In the second, a table
 * of texts fills an array of labels, and fixed index ranges decide which frame a label lands in,
 * so the table's order and the layout loops have to change together. Widgets are owned by their Qt
 * parents, so nothing here deletes them.
 */
#include "platform/report_forms.h"

#include <QtGui/QScreen>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include "core/run_constants.h"

namespace molvane {

// ---- frmDocument -------------------------------------------------------------------------

frmDocument::frmDocument(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Report Options"));
    setModal(true);
    // A null tip means the button gets no tooltip; caption is used without such a test, so it has
    // to be set.
    struct Choice {
        const char* caption;
        const char* tip;
    };
    // The position in this table is the result code: the WordPad entry stands at index 2, so
    // choosing it makes exec() return 2. Reordering the entries changes what the caller receives.
    static constexpr Choice kChoices[5] = {
        {"No Open Document Link exists", nullptr},
        {"Initiate Document link with Word",
         "Opens link between Molvane and Word sending selected data to Word Document"},
        {"Initiate Document link with WordPad",
         "Opens link between Molvane and WordPad sending selected data to WordPad Document"},
        {"Activate PDF Document Spooler",
         "Data Sent to Print Spooler - Close Molvane or Select Close (PDF) Document under Report Form (Dropdown) to "
         "Transfer"},
        {"Cancel this operation", "Cancels the Linking Operation"},
    };
    auto* layout = new QVBoxLayout(this);
    Label1_0 = new QLabel(QStringLiteral("No Open Document Link exists"), this);
    layout->addWidget(Label1_0);
    for (int i = 0; i < 5; ++i) {
        Option1[i] = new QRadioButton(QString::fromUtf8(kChoices[i].caption), this);
        if (kChoices[i].tip) Option1[i]->setToolTip(QString::fromUtf8(kChoices[i].tip));
        layout->addWidget(Option1[i]);
        // clicked comes from a click and not from setChecked(), so preselecting a choice in code
        // would not close the dialog. The index is captured by value because i is gone once the
        // loop ends.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
}

// done() hides the dialog and ends exec() with the index. Qt gives 0 and 1 the meanings Rejected
// and Accepted, so callers have to compare the number itself and not rely on the accepted()
// signal, which index 2 or 3 would not send.
void frmDocument::Option1_Click(int index) { done(index); }

// ---- frmReports ----------------------------------------------------------------------------

namespace {

// What MOLVANE itself does: pictures of its windows collected in an OpenDocument text
// ("MolvaneReport.odt") or a PDF ("MolvaneReport.pdf") in the program folder, or
// printed; no other program is driven by keystrokes.
const char* const kReportTexts[frmReports::kLabels] = {
    nullptr,  // the heading, made with the program's title
    "Note:  Use the Graphics button on the toolbar to set the graphics background colour (blue or white) and the "
    "line width that best suit your report.",
    "  Print each picture on its own, or collect the pictures of a case in one report document: an OpenDocument "
    "text (\"MolvaneReport.odt\") or a PDF (\"MolvaneReport.pdf\") in the program folder.",
    "Print Image:",
    "Use the Print Image button to print the captured picture, or the active MOLVANE window when nothing is captured.",
    "Collect a Report Document - (Integrated)",
    "Open the arrow next to the Report Form button and choose the document link: \"Word\" or \"WordPad\" collect "
    "an OpenDocument text, \"PDF\" collects a PDF.",
    "Click \"Copy Image to Report\" (or \"Send to Doc\" in a window that offers it) to add the captured picture, "
    "or the active window when nothing is captured. Each picture is a page of its own.",
    "Add as many pictures as the case needs; MOLVANE keeps working meanwhile, nothing has to be brought to the "
    "front.",
    "Choose \"Create Document\" to end the report: the PDF is written, and the OpenDocument text opens in the Word "
    "Processor named in the Configuration window (or the desktop's program for such files).",
    "Add text, headings and your own pages in the word processor and save the report under the case's name: the "
    "next report starts a new \"MolvaneReport\" file.",
    " Assemble a document in any other editor - (Manual Process)",
    "1.  Open your editor; the Word Processor named in the Configuration window starts from Tools > Word "
    "Processor.",
    "2.  In MOLVANE, capture the picture you need with the Capture Image button or the choices in its arrow.",
    "3.  The capture is on the clipboard at once.",
    "4.  Switch to your editor and place the cursor where the picture belongs.",
    "5.  Paste it (Edit > Paste, or Ctrl+V).",
    "6.  Repeat steps 2 to 5 until the report holds every picture it needs.",
    "7.  Tables a window writes (\".csv\" and \".out\" files in the program folder) can be opened or inserted in the "
    "editor as well.",
    "8.  Pictures from other programs can be captured and pasted the same way.",
    "9.  A report template of your own, opened in the editor, gives every report the same heading and layout.",
};

}  // namespace

frmReports::frmReports(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Printing Reports & Graphics"));
    setModal(false);
    for (int i = 0; i < kLabels; ++i) {
        // Entry 0 of the table is null because its text ends with the program's title, which is
        // read when the window is built.
        const QString text =
            i == 0 ? QStringLiteral("Printing Reports (Text & Graphics) using ") + runConstants().ProgramTitle
                   : QString::fromUtf8(kReportTexts[i]);
        Label1[i] = new QLabel(text, this);
        Label1[i]->setWordWrap(true);
        // Plain text stops QLabel from guessing at markup, so the title and the texts appear
        // exactly as written.
        Label1[i]->setTextFormat(Qt::PlainText);
    }
    QFont heading = Label1[0]->font();
    heading.setBold(true);
    Label1[0]->setFont(heading);
    Label1[3]->setFont(heading);

    Frame1[0] = new QGroupBox(QStringLiteral("Quick and Easy"), this);
    Frame1[1] = new QGroupBox(QStringLiteral("Other Editors and Word Processors"), this);
    auto* quick = new QVBoxLayout(Frame1[0]);
    // Labels 2 to 10 go into the first frame and 11 to 20 into the second, while 0 and 1 stand
    // above the scroll area: 2 + 9 + 10 makes the 21 of kLabels. Adding a label to a frame's
    // layout also moves its ownership from the dialog to that frame.
    for (int i = 2; i <= 10; ++i) quick->addWidget(Label1[i]);
    auto* other = new QVBoxLayout(Frame1[1]);
    for (int i = 11; i <= 20; ++i) other->addWidget(Label1[i]);

    Command1 = new QPushButton(QStringLiteral("Exit"), this);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // The two columns of instructions scroll when the window is lower than they need
    // (a laptop screen); the window opens wide enough for short wrapped lines, and
    // never larger than the screen's work area.
    auto* columns = new QWidget;
    auto* frames = new QHBoxLayout(columns);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->addWidget(Frame1[0], 1);
    frames->addWidget(Frame1[1], 1);
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The contents follow the width of the visible area, which makes the labels wrap and grow
    // downwards. The horizontal bar is switched off, so without this a wide column would be cut
    // off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll area takes ownership of columns, which was created without a parent. Its layout
    // has to be in place before this call, or the contents would not show.
    scroll->setWidget(columns);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1[0]);
    layout->addWidget(Label1[1]);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    // The wanted size follows the font: 7 pixels per average character and 16 per line give 1050
    // by 640. On a work area of 1000 by 700 the limit is 900 by 630, so the window opens at that
    // size.
    const QFontMetrics fm = fontMetrics();
    QSize size(fm.averageCharWidth() * 150, fm.height() * 40);
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
}

void frmReports::Command1_Click() { close(); }

}  // namespace molvane
