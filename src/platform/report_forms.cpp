#include "platform/report_forms.h"

#include <QtGui/QScreen>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

#include "core/program_context.h"

namespace molvane {

// ---- frmDocument -------------------------------------------------------------------------

frmDocument::frmDocument(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Report Options"));
    setModal(true);
    struct Choice {
        const char* caption;
        const char* tip;
    };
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
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
}

void frmDocument::Option1_Click(int index) {
    ctx().ResultValue = index;
    done(index);
}

// ---- frmReports ----------------------------------------------------------------------------

namespace {

const char* const kReportTexts[frmReports::kLabels] = {
    nullptr,  // the heading, made with the program's title
    "Note:  Use the Graphics Icon on the Toolbar to set the Graphics Background Color (Blue or Windows Default) and "
    "Line Width that best suits your needs.",
    "  Print each individual Image using the Printer Icon or assemble a professional looking document in Microsoft "
    "Word or WordPad.",
    "Print Image:",
    "Use the Print Icon to print the \"Captured\" Image or the active Molvane form.",
    "Assemble a Report using Microsoft Word, WordPad, or PDF Print Spooler - (Integrated Automatic Process)",
    "Use the features in Word/WordPad to open/insert files, add text or data, manipulate the images, finalize, name "
    "and save the document file.",
    "Use the arrow next to the Report Form Icon and Click on \"Initiate/Activate the Document Link or PDF Print "
    "Spooler\"",
    "Once the Document opens, minimize Word/WordPad or use [Alt][Tab] to send it to the back, bringing Molvane to the "
    "front.",
    "Click the Report Form Icon to transfer a \"Captured\" Image or the active Molvane screen (Default if no captured "
    "Image).",
    "Minimize Word/WordPad and repeat above step as necessary to complete Document.",
    " Assemble a document in a word processor or text editor - (Manual Process)",
    "1.  Select the word processor (configured using the Molvane Setup form) by clicking on Tools on the Main Menu "
    "Bar.    ",
    "2.  Toggle [Alt][Tab] the word processor and Molvane program bringing Molvane to the front. ",
    "3.  Select an individual text or graphics screen using the steps outlined above under Main Menu Bar, the Capture "
    "Image Icon or the selections provided in the small arrow to the right of the Icon to \"Capture\" the specific "
    "image required.",
    "4.  Toggle [Alt][Tab] the word processor and Molvane program bringing the word processor to the front. ",
    "5.  Position the cursor at the location where the Image will be pasted.",
    "6.  Select \"Edit\" and then \"Paste\" on the word processor Main Menu Bar.",
    "7.  Repeat steps 2 through 6 until all of the required Molvane information (including screens or documents from "
    "the Internet) is incorporated into the document.",
    "8.  Information from other Windows compatible programs may also be \"Captured\" and \"Pasted\" into the document "
    "being prepared.",
    "9.  Individual users may also want to create a template document that can be used as a Master Report Form that "
    "can be called up in the word processor and used to create future reports.",
};

}  // namespace

frmReports::frmReports(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Printing Reports & Graphics"));
    setModal(false);
    for (int i = 0; i < kLabels; ++i) {
        const QString text = i == 0 ? QStringLiteral("Printing Reports (Text & Graphics) using ") + ctx().ProgramTitle
                                    : QString::fromUtf8(kReportTexts[i]);
        Label1[i] = new QLabel(text, this);
        Label1[i]->setWordWrap(true);
        Label1[i]->setTextFormat(Qt::PlainText);
    }
    QFont heading = Label1[0]->font();
    heading.setBold(true);
    Label1[0]->setFont(heading);
    Label1[3]->setFont(heading);

    Frame1[0] = new QGroupBox(QStringLiteral("Quick and Easy"), this);
    Frame1[1] = new QGroupBox(QStringLiteral("Other Text Editors and Word Processors"), this);
    auto* quick = new QVBoxLayout(Frame1[0]);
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
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(columns);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1[0]);
    layout->addWidget(Label1[1]);
    layout->addWidget(scroll, 1);
    layout->addLayout(buttons);
    const QFontMetrics fm = fontMetrics();
    QSize size(fm.averageCharWidth() * 150, fm.height() * 40);
    if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size() * 9 / 10);
    resize(size);
}

void frmReports::Command1_Click() { close(); }

}  // namespace molvane
