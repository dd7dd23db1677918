/*
 * Lets the user pick a printer, a number of copies and an orientation, and keeps the choice for
 * this program alone. DialogPrinterChoice::choose prepares its one window with ensureLoaded, runs
 * it modally and then reads copies(), where 0 means print nothing. Accepting goes through
 * accept_choice, which has cSetDfltPrinter check the name and store it in
 * reportChoices().SessionPrinter. PrinterInUse reads that same field, so a later load of the
 * window shows the chosen printer as the current one.
 */
#include "platform/printer_choice.h"

#include <QtCore/QDir>
#include <QtGui/QCloseEvent>
#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "core/typed_number.h"
#include "core/whole_number.h"

namespace molvane {

namespace {

const QString kCopiesTip = QStringLiteral("Number of Copies to Print - Zero (0) will Cancel printing");

void Tell(const QString& text, MsgIcon icon) {
    // Without a prompter the message is dropped and the caller carries on.
    if (!currentPrompter()) return;
    currentPrompter()->message({programTitle(), text, icon, MsgButtons::Ok, 0});
}

}  // namespace

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QString PrinterInUse() {
    // The system default is asked for only while no session printer has been chosen.
    if (!reportChoices().SessionPrinter.isEmpty()) return reportChoices().SessionPrinter;
    return QPrinterInfo::defaultPrinterName();
}

std::optional<std::int16_t> CopiesFromText(const QString& text) {
    const TypedNumber typed = ReadTypedNumber(text);
    if (typed.kind == TypedNumber::Kind::NotNumber) return std::nullopt;
    // Two different failures end as nullopt: text that is no number, and a number too large for 16
    // bits such as 40000. accept_choice reads the text again to tell them apart.
    return WholeSixteenBit(typed.value);
}

// ---- cSetDfltPrinter ---------------------------------------------------------------

cSetDfltPrinter::cSetDfltPrinter(std::function<QStringList()> printers) : printers_(std::move(printers)) {
    // StartName keeps the session printer found here, while CurrentName follows each successful
    // switch.
    StartName = reportChoices().SessionPrinter;
    CurrentName = StartName;
}

bool cSetDfltPrinter::SetPrinterAsDefault(const QString& DeviceName) {
    // Repeating the current name succeeds without asking the print system again. The empty test
    // keeps an empty DeviceName from matching an empty CurrentName; it is refused on the next line
    // instead.
    if (!CurrentName.isEmpty() && CurrentName == DeviceName) return true;
    if (DeviceName.isEmpty()) return false;
    // Without a provider the list is empty, so every new name is refused. The match is exact,
    // letter case included.
    const QStringList installed = printers_ ? printers_() : QStringList();
    if (!installed.contains(DeviceName)) return false;
    reportChoices().SessionPrinter = DeviceName;
    CurrentName = DeviceName;
    return true;
}

// ---- frmPrinter ------------------------------------------------------------------------

frmPrinter::frmPrinter(QWidget* parent, std::function<QStringList()> printers, std::function<QString()> inUse)
    : QDialog(parent), printers_(std::move(printers)), inUse_(std::move(inUse)) {
    setWindowTitle(QStringLiteral("Select Molvane Session Default Printer"));
    setModal(true);

    Label1 = new QLabel(QStringLiteral("Select Printer:"), this);
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    Label2 = new QLabel(QStringLiteral("Number of Copies:"), this);
    Label2->setToolTip(kCopiesTip);
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    Text1->setToolTip(kCopiesTip);
    Option1[0] = new QRadioButton(QStringLiteral("Portrait"), this);
    Option1[0]->setToolTip(QStringLiteral("Documents are printed with the top at the narrow side of the paper"));
    Option1[1] = new QRadioButton(QStringLiteral("Landscape"), this);
    Option1[1]->setToolTip(QStringLiteral("Documents are printed with the top at the wide side of the paper"));
    // Radio buttons under one parent exclude each other, so checking Portrait here and in
    // Form_Load also clears Landscape.
    Option1[0]->setChecked(true);
    Command1[0] = new QPushButton(QStringLiteral("Cancel"), this);
    Command1[0]->setToolTip(QStringLiteral("Cancel without Printing"));
    Command1[1] = new QPushButton(QStringLiteral("Session Default Printer"), this);
    Command1[1]->setToolTip(QStringLiteral("Exiting program resets to Pre-Session Printer"));
    // The default button answers the Enter key, so Enter accepts the choice.
    Command1[1]->setDefault(true);

    auto* copies = new QHBoxLayout;
    copies->addWidget(Label2);
    copies->addWidget(Text1);
    auto* orientation = new QHBoxLayout;
    orientation->addWidget(Option1[0]);
    orientation->addWidget(Option1[1]);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1[0]);
    buttons->addStretch();
    buttons->addWidget(Command1[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(List1, 1);
    layout->addLayout(copies);
    layout->addLayout(orientation);
    layout->addLayout(buttons);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(List1, &QListWidget::itemClicked, this, &frmPrinter::List1_Click);
}

QString NoPrinterInstalledText() {
    return QStringLiteral(
               "No printer is installed on this system, so nothing can be printed.\r\rThe same picture can go "
               "into a PDF document instead: choose \"Activate PDF Document Spooler\" under Report Form, send "
               "the picture, then \"Create Document\". The PDF is written in %1.")
        .arg(QDir::toNativeSeparators(programPaths().ProgramFolder));
}

void frmPrinter::ensureLoaded() {
    // Cleared at every showing, even when the window is already loaded, so an earlier answer
    // cannot be returned again.
    copies_ = 0;
    // After Cancel or an accepted choice the window stays loaded and keeps its typed copies,
    // orientation and list. Only the close box makes the next showing fill everything anew.
    if (!loaded_) Form_Load();
}

void frmPrinter::Form_Load() {
    loaded_ = true;
    ChosenPrinter = inUse_ ? inUse_() : QString();
    Label1->setText(ChosenPrinter + QStringLiteral("  (Pre-Session Default)"));
    Text1->setText(QStringLiteral("1"));
    Option1[0]->setChecked(true);
    List1->clear();
    const QStringList names = printers_ ? printers_() : QStringList();
    for (const QString& name : names) {
        // Giving List1 as parent adds the item to the list at once; no separate add call is
        // needed.
        auto* item = new QListWidgetItem(name, List1);
        // The printer in use starts out selected, so pressing the default button right away
        // accepts it. If it is not in the list, nothing is selected and accept_choice asks for a
        // choice.
        if (name == ChosenPrinter) item->setSelected(true);
    }
    if (names.isEmpty()) Label1->setText(QStringLiteral("No printer is installed on this system"));
}

void frmPrinter::Command1_Click(int index) {
    if (index == 0) {
        hide();
        copies_ = 0;
        // done() is called directly because reject() is overridden to call this method, and going
        // through it would recurse without end.
        QDialog::done(QDialog::Rejected);
        return;
    }
    accept_choice();
}

void frmPrinter::List1_Click(QListWidgetItem* item) {
    // A click on an entry accepts at once, with the copies and orientation shown now.
    if (item) item->setSelected(true);
    accept_choice();
}

void frmPrinter::accept_choice() {
    // A count that a 16-bit number cannot hold is refused before anything changes,
    // and the window stays open so it can be corrected.
    const std::optional<std::int16_t> copies = CopiesFromText(Text1->text());
    if (!copies) {
        // Read a second time only to choose the wording: 40000 is a number but out of range, while
        // plain words are not a number.
        const bool number = ReadTypedNumber(Text1->text()).kind != TypedNumber::Kind::NotNumber;
        Tell(number ? QStringLiteral("The Number of Copies is out of range. Enter a number from 0 to 32767.")
                    : QStringLiteral("The Number of Copies is not a number. Enter a number from 0 to 32767."),
             MsgIcon::Warning);
        return;
    }
    hide();
    // The list allows a single selection, so the size is 0 or 1.
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.size() == 1) {
        ChosenPrinter = selected.front()->text();
        // Made at the first accepted choice and kept, so its CurrentName carries over to later
        // showings of this window.
        if (!setter_) setter_ = std::make_unique<cSetDfltPrinter>(printers_);
        if (setter_->SetPrinterAsDefault(ChosenPrinter)) {
            // Copies and orientation are stored only after the printer was accepted; a refused
            // printer leaves PrintOrientation as it was.
            copies_ = *copies;
            // Portrait is stored as 1 and Landscape as 2.
            reportChoices().PrintOrientation = Option1[0]->isChecked() ? 1 : 2;
            QDialog::done(QDialog::Accepted);
            return;
        }
        // No copies after a failed choice: the report must not go on to another printer.
        copies_ = 0;
        Tell(ChosenPrinter + QStringLiteral(" has failed to be set as the default printer."), MsgIcon::Warning);
    } else if (List1->count() == 0) {
        // Without a printer no choice can succeed: say so, and where the same picture
        // can go instead.
        copies_ = 0;
        Tell(NoPrinterInstalledText(), MsgIcon::Information);
    } else {
        copies_ = 0;
        Tell(QStringLiteral("No printer selected from list. Re-try and select printer."), MsgIcon::Information);
    }
    // Each failure above ends here with copies_ at 0, after its message has been answered.
    QDialog::done(QDialog::Rejected);
}

void frmPrinter::reject() {
    // Escape: the same as Cancel.
    Command1_Click(0);
}

void frmPrinter::closeEvent(QCloseEvent* event) {
    // The close box cancels: nothing is printed, and the next showing starts afresh.
    event->accept();
    // copies_ is cleared before done() ends the modal loop, as choose() reads it as soon as exec()
    // returns.
    copies_ = 0;
    loaded_ = false;
    hide();
    QDialog::done(QDialog::Rejected);
}

// ---- DialogPrinterChoice ---------------------------------------------------------------

DialogPrinterChoice::~DialogPrinterChoice() = default;

frmPrinter& DialogPrinterChoice::form() {
    // Built at first use and then reused, which is why ensureLoaded must run before each exec().
    if (!form_) form_ = std::make_unique<frmPrinter>(parent_);
    return *form_;
}

int DialogPrinterChoice::choose() {
    frmPrinter& f = form();
    f.ensureLoaded();
    f.exec();
    // The dialog's own result code is not needed: each way of cancelling or failing leaves 0
    // copies.
    return f.copies();
}

}  // namespace molvane
