/*
 * Builds the vehicle look-up window and runs its steps: make, year, optional body style, model.
 * Each step's handler stores the choice in Case, closes its own list and fills the next one, so
 * the steps depend on running in that order. Picking a model solves Case against the database into
 * Result, and the value boxes, the diagram and the transfer file are all made from Result. Where
 * another window asked for a vehicle, request and asker decide which file is written and where the
 * way back leads. Starting over resets Case and Result but keeps the typed order fields, then
 * loads the lists and the database again.
 */
#include "vehicles/lookup/lookup_window.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/file_io.h"
#include "core/file_lookup.h"
#include "core/helper_programs.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "platform/capture.h"
#include "platform/help.h"
#include "platform/printer_choice.h"
#include "platform/report_output.h"
#include "vehicles/diagram/vehicle_diagram.h"
#include "vehicles/lookup/personal_data_file.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane {

using namespace daz;

namespace {

const QColor StepColour(255, 255, 192);  // the combo box waiting for the user's choice

// Indexed by order field number, which starts at 1, so entry 0 is blank. The last caption has
// index 18; OrderFieldCount must not go beyond it, because buildOrderForm reads this table without
// a check.
const char* const OrderCaptions[] = {"",
                                     "Name",
                                     "Address",
                                     "Organization",
                                     "E-Mail",
                                     "City",
                                     "State",
                                     "Country",
                                     "Zip Code",
                                     "Phone",
                                     "Fascimile",
                                     "Vehicle Vin #",
                                     "Card (Visa/AE/MC)",
                                     "Card Number",
                                     "Name on Card",
                                     "Expires (MM/YY)",
                                     "Signature",
                                     "Billing Address",
                                     "Zip Code"};

QByteArray ReadAll(const QString& path) {
    // The cast on the first factor makes the whole product 64-bit, so the size limit is not worked
    // out in int.
    return ReadRegularFile(path, qint64(MaxVehicleRecords + 1) * VehicleRecordBytes, OverLimit::Cut).bytes;
}

// A read-only value box; one given the widest text it shows (`widest`) is never made
// narrower than that text needs, so a narrow window scrolls rather than cuts a value.
QLineEdit* Box(QWidget* parent, const QString& widest = {}) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    if (!widest.isEmpty()) {
        // The text margins lie inside the box on both sides of the text, so they are added to the
        // measured width of the widest value.
        const QMargins m = e->textMargins();
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(widest) + m.left() + m.right() + 10);
    }
    return e;
}

}  // namespace

QString VehicleResourcePath(const QString& name) {
    // A copy counts only when it has content: an empty file in the program folder is passed over
    // for the installed one. When neither has content the program folder path is returned all the
    // same, so callers must still handle a failed or empty read.
    const QString own = programPaths().programFile(name);
    if (FileLength(own) > 0) return own;
    if (!programPaths().InstallFolder.isEmpty()) {
        const QString installed = FindFileNoCase(programPaths().InstallFolder, name);
        if (FileLengthOf(installed) > 0) return installed;
    }
    return own;
}

// Static, so the details can be had without creating a window; the constructor applies the same
// ones to each window it makes.
ModuleInfo frmDAZ::moduleInfo() {
    ModuleInfo daz;
    daz.tag = QStringLiteral("DAZ");
    daz.title = QStringLiteral("ZezoVadur® Lite");
    daz.formName = QStringLiteral("frmDAZ");
    daz.helpPdf = QStringLiteral("asdef-v4.2.pdf");
    return daz;
}

frmDAZ::frmDAZ(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("DAZ"));
    setObjectName(QStringLiteral("frmDAZ"));
    ApplyModuleInfo(*this, moduleInfo());
    // Everything lives on the window's page, which scrolls when the window is smaller
    // than the page needs (a laptop screen, large scaling).
    QWidget* page = this->page();
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    auto* frame1 = Frame.add(SelectionPanel, new QGroupBox(QStringLiteral("ZezoVadur® Lite"), page));
    buildSelection(frame1);
    top->addWidget(frame1);
    auto* frame2 = Frame.add(ValuesPanel, new QGroupBox(QString(), page));
    buildValues(frame2);
    top->addWidget(frame2, 1);

    auto* order = Frame.add(OrderPanel, new QGroupBox(page));
    buildOrderForm(order);
    layout->addWidget(order);
    // The panel starts closed. Command_Click tells open from closed by this visibility alone, with
    // no separate flag to keep in step.
    order->hide();

    // Both callbacks hold this window's pointer and lead to the same methods as the Graphics
    // button and a failed display file, so the panels are hidden and restored in one place.
    const VehicleDiagramPicture diagram = MakeVehicleDiagramPicture(
        page, [this] { ShowVehicleDiagram(); }, [this] { HideVehicleDiagram(DiagramLeave); });
    Picture1 = diagram.picture;
    Label13 = diagram.caption;
    layout->addWidget(Picture1, 1);
}

void frmDAZ::buildSelection(QWidget* frame) {
    auto* g = new QGridLayout(frame);
    int row = 0;
    // Lays out one caption and combo box and moves on one row. The combo is passed as a reference
    // to the member pointer, so the call itself sets cmbMake, cmbYear or cmbModel; row is shared
    // with the lines outside the lambda.
    auto step = [&](int i, const QString& caption, QComboBox*& combo, const QString& placeholder) {
        g->addWidget(Label1.add(i, new QLabel(caption, frame)), row, 0);
        combo = new QComboBox(frame);
        combo->setPlaceholderText(placeholder);
        combo->setMinimumContentsLength(28);
        g->addWidget(combo, row++, 1);
    };
    step(MakeStep, QStringLiteral("Make:"), cmbMake, QStringLiteral("Select Make"));
    step(YearStep, QStringLiteral("Year: "), cmbYear, QStringLiteral("Select Year"));
    g->addWidget(Label1.add(BodyStep, new QLabel(QStringLiteral("Body Style (Optional): "), frame)), row++, 0, 1, 2);
    auto* options = new QHBoxLayout;
    const std::pair<BodyOption, const char*> names[] = {
        {CarOption, "Car"}, {VanOption, "Van"}, {PickupOption, "Pickup"}, {UtilityOption, "Utility"}};
    for (const auto& [option, name] : names) {
        options->addWidget(Option1.add(option, new QRadioButton(QString::fromLatin1(name), frame)));
        // All four start disabled. cmbYear_Click enables those whose category occurs in the picked
        // year, and clearBodyOptions(true) disables them again on a start over.
        Option1(option)->setEnabled(false);
    }
    g->addLayout(options, row++, 0, 1, 2);
    step(ModelStep, QStringLiteral("Model:"), cmbModel, QStringLiteral("Select Model"));
    cmdRestart = new QPushButton(QStringLiteral("Start Over"), frame);
    Command2 = new QPushButton(QStringLiteral("Graphics"), frame);
    Command2->setEnabled(false);
    g->addWidget(cmdRestart, row, 0);
    g->addWidget(Command2, row++, 1);
    StatusText = new QLabel(frame);
    StatusText->setWordWrap(true);
    g->addWidget(StatusText, row++, 0, 1, 2);
    g->setRowStretch(row, 1);

    // The activated signal comes from a choice by the user, not from clear, addItem or
    // setCurrentIndex, so the lists can be refilled in code without setting off the next step.
    connect(cmbMake, &QComboBox::activated, this, [this] { cmbMake_Click(); });
    connect(cmbYear, &QComboBox::activated, this, [this] { cmbYear_Click(); });
    connect(cmbModel, &QComboBox::activated, this, [this] { cmbModel_Click(); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    connect(cmdRestart, &QPushButton::clicked, this, [this] { cmdRestart_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmDAZ::buildValues(QWidget* frame) {
    using D = VehicleDisplay;
    // The grid has two halves of three columns each: a caption and two value cells. Half 1 thus
    // has its caption in column 3 and its values in columns 4 and 5. A single value spans both
    // cells, a pair takes one cell for each unit.
    auto* g = new QGridLayout(frame);
    int row = 0;
    // Each box is laid out with its caption and bound to its text of the display.
    auto single = [&](const QString& caption, int column, QString D::*text) {
        QLineEdit* e = Box(frame);
        g->addWidget(new QLabel(caption, frame), row, column * 3);
        g->addWidget(e, row, column * 3 + 1, 1, 2);
        // A box given no text member stays out of the table, because showValues applies each bound
        // member pointer without testing it for null.
        if (text) boxBindings_.push_back({e, text});
        return e;
    };
    auto pair = [&](const QString& caption, int column, PairText D::*texts) {
        // The widest value with its unit: "3200  lbs", "1451.5  kg", "161.36  cm".
        Pair p{Box(frame, QStringLiteral("1451.55  kg")), Box(frame, QStringLiteral("1451.55  kg"))};
        g->addWidget(new QLabel(caption, frame), row, column * 3);
        g->addWidget(p[0], row, column * 3 + 1);
        g->addWidget(p[1], row, column * 3 + 2);
        pairBindings_.push_back({p, texts});
        return p;
    };
    single(QStringLiteral("Make:"), 0, &D::make);
    // The left entry of a row is placed first; the comma operator then advances row only after the
    // right one is in, since both lambdas read the shared row.
    single(QStringLiteral("Model:"), 1, &D::model), ++row;
    single(QStringLiteral("Body Style:"), 0, &D::body);
    // Made without the helper, as the two years share one half of the row with a "To:" label
    // between them. FindMakeRecords also writes to these boxes, showing the make's first and last
    // year until a solved vehicle replaces them.
    txtStartYr = Box(frame);
    txtEndYr = Box(frame);
    boxBindings_.push_back({txtStartYr, &D::startYear});
    boxBindings_.push_back({txtEndYr, &D::endYear});
    g->addWidget(new QLabel(QStringLiteral("Produced From:"), frame), row, 3);
    g->addWidget(txtStartYr, row, 4);
    auto* to = new QHBoxLayout;
    to->addWidget(new QLabel(QStringLiteral("To:"), frame));
    to->addWidget(txtEndYr);
    g->addLayout(to, row++, 5);
    single(QStringLiteral("Specific Yr:"), 0, &D::specificYear);
    // Left unbound and kept in its own pointer because its text is optional in the result:
    // showValues writes it only when there is one, and clearValues has to clear it separately.
    driveWheels_ = single(QStringLiteral("Drive Wheels:"), 1, nullptr), ++row;
    single(QStringLiteral("Doors:"), 0, &D::doors);
    txtOl = pair(QStringLiteral("Overall Length:"), 1, &D::overallLength), ++row;
    pair(QStringLiteral("Overall Height:"), 0, &D::overallHeight);
    pair(QStringLiteral("Overall Width:"), 1, &D::overallWidth), ++row;
    txtCw = pair(QStringLiteral("Curb Weight:"), 0, &D::curbWeight);
    pair(QStringLiteral("Front  Weight:"), 1, &D::frontWeight), ++row;
    pair(QStringLiteral("Rear  Weight:"), 0, &D::rearWeight);
    pair(QStringLiteral("WheelBase:"), 1, &D::wheelbase), ++row;
    pair(QStringLiteral("Front Track Width:"), 0, &D::frontTrack);
    pair(QStringLiteral("Rear Track Width:"), 1, &D::rearTrack), ++row;
    pair(QStringLiteral("Front Overhang:"), 0, &D::frontOverhang);
    pair(QStringLiteral("Rear Overhang:"), 1, &D::rearOverhang), ++row;
    pair(QStringLiteral("F. Bumper Height:"), 0, &D::frontBumper);
    pair(QStringLiteral("R. Bumper Height:"), 1, &D::rearBumper), ++row;
    pair(QStringLiteral("Wshield Base (H):"), 0, &D::windshieldBase), ++row;
    single(QStringLiteral("OEM Front Tire Size:"), 0, &D::frontTire);
    single(QStringLiteral("OEM Rear Tire Size:"), 1, &D::rearTire), ++row;
    txtCGl = pair(QStringLiteral("CG - Longitudinal:"), 0, &D::cgLongitudinal);
    pair(QStringLiteral("CG - Vertical:"), 1, &D::cgVertical), ++row;
    pair(QStringLiteral("CG - Lateral:"), 0, &D::cgLateral);
    txtJ1 = single(QStringLiteral("Front/Rear Weight Distribution:"), 1, &D::weightDistribution), ++row;
    single(QStringLiteral("Calculated Static Stability Factor:"), 0, &D::stabilityFactor);
    g->addWidget(new QLabel(QStringLiteral("Moments of Inertia:"), frame), row, 3);
    auto* moi = new QHBoxLayout;
    const std::pair<const char*, QString D::*> axes[] = {{"Y", &D::yaw}, {"P", &D::pitch}, {"R", &D::roll}};
    for (const auto& [axis, text] : axes) {
        moi->addWidget(new QLabel(QString::fromLatin1(axis), frame));
        QLineEdit* e = Box(frame, QStringLiteral("8888.00"));
        moi->addWidget(e);
        boxBindings_.push_back({e, text});
    }
    g->addLayout(moi, row++, 4, 1, 2);

    // Two rows of two: the way back to the asker shows in the room it keeps below the
    // others, so neither the window's width nor a button moves when it appears.
    auto* buttons = new QGridLayout;
    buttons->addWidget(
        Command.add(DefinitionsCommand,
                    new QPushButton(QStringLiteral("Expert ZezoVadur® Data Definitions and Sources"), frame)),
        0, 0);
    buttons->addWidget(
        Command.add(
            OrderCommand,
            new QPushButton(QStringLiteral("Order the complete ZezoVadur® data report for this vehicle"), frame)),
        0, 1);
    Command1 = new QPushButton(QStringLiteral("ZezoVadur® vehicle data search service"), frame);
    buttons->addWidget(Command1, 1, 0);
    buttons->addWidget(Command.add(BackToAskerCommand, new QPushButton(frame)), 1, 1);
    // Done before the button is first hidden, so the room is held from the start. writeTransfer
    // shows the button once a vehicle goes to an asker.
    KeepRoomWhenHidden(Command(BackToAskerCommand));
    Command(BackToAskerCommand)->hide();
    g->addLayout(buttons, row++, 0, 1, 6);
    Command.onClick([this](int i) { Command_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmDAZ::buildOrderForm(QWidget* frame) {
    static_cast<QGroupBox*>(frame)->setTitle(QStringLiteral(
        "Fill out, print and fax this form to the ZezoVadur® vendor to order the complete ZezoVadur® data "
        "report for this vehicle"));
    auto* g = new QGridLayout(frame);
    // Fields 1 to 9 fill the left half in rows 0 to 8. On the right, 10 and 11 take rows 0 and 1,
    // row 2 is left for the charge line, and 12 onwards start at row 3: field 12 gives 12 - 9 = 3
    // and field 18 gives 9, just above the buttons in row 10.
    for (int i = FirstOrderField; i <= OrderFieldCount; ++i) {
        const int row = (i - 1) % 9 + (i > 11 ? 1 : 0), column = i <= 9 ? 0 : 2;
        if (i == 12)
            g->addWidget(new QLabel(QStringLiteral("$40.00 is to be charged to the following account:"), frame), 2, 2,
                         1, 2);
        const int r = i <= 9 ? row : (i <= 11 ? i - 10 : i - 9);
        g->addWidget(new QLabel(QString::fromLatin1(OrderCaptions[i]), frame), r, column);
        ValueLabel* field = Label.add(i, new ValueLabel(frame));
        field->setMinimumWidth(200);
        field->setBackColor(Qt::white);
        if (IsPaymentSecretField(i)) {
            // Never typed into the program, kept or printed: the user writes it by hand.
            bindings().bindText(i, {[] { return QString(); }, [](const QString&) {}});
            field->setEnabled(false);
            field->setToolTip(QStringLiteral("Write this by hand on the printed form"));
        } else {
            // Names and addresses: kept as typed into the case, no number read from them.
            bindings().bindText(i, &Case.order[std::size_t(i)]);
        }
        g->addWidget(field, r, column + 1);
    }
    auto* buttons = new QHBoxLayout;
    const std::pair<daz::Command, const char*> commands[] = {{OrderReturnCommand, "Return"},
                                                             {PrintOrderCommand, "Print Form"},
                                                             {SavePersonalCommand, "Save Personal Data"},
                                                             {LoadPersonalCommand, "Load Personal Data"}};
    for (const auto& [command, caption] : commands)
        buttons->addWidget(Command.add(command, new QPushButton(QString::fromLatin1(caption), frame)));
    g->addLayout(buttons, 10, 0, 1, 4);
}

// ---- Opening ------------------------------------------------------------------------

void frmDAZ::Form_Load() {
    // Runs on a start over too, since cmdRestart_Click ends by calling this method, so a crush
    // transfer file from the vehicle chosen before does not outlive the restart.
    QFile::remove(programPaths().programFile(CrushTransferName));

    setStepCombo(cmbMake, true);
    setStepCombo(cmbYear, false);
    setStepCombo(cmbModel, false);
    // Only the caption of the step now due is enabled, matching the combo box made active above.
    for (int i = FirstStep; i <= LastStep; ++i) Label1(i)->setEnabled(i == MakeStep);
    readMakeList();

    const QString dbPath = VehicleResourcePath(VehicleDatabaseName);
    database = VehicleDatabase(ReadAll(dbPath));
    // With fewer than two records the database counts as unread. FindMakeRecords uses the same
    // bound, so that this message is not replaced by one about a make without vehicles.
    if (database.recordCount() < 2)
        StatusText->setText(QStringLiteral("The vehicle database \"%1\" could not be read.").arg(VehicleDatabaseName));
    else if (database.malformed())
        StatusText->setText(QStringLiteral("The vehicle database \"%1\" is damaged: only its first %2 whole records "
                                           "are used.")
                                .arg(VehicleDatabaseName)
                                .arg(database.recordCount()));
    else
        StatusText->clear();
}

void frmDAZ::takeLookupRequest(int code, QObject* askingWindow) {
    // An opening that asks nothing returns before any change, so an earlier request and its asker
    // stay in force.
    if (code == daz_request::None) return;
    request = code;
    asker = askingWindow;
    // These flags add up: once a module has asked, its flag stays set, while request and asker
    // hold only the latest one.
    CrushAsked = CrushAsked || request == daz_request::Crush;
    SmacAsked = SmacAsked || request == daz_request::Smac;
    DigitalMomentumAsked = DigitalMomentumAsked || request == daz_request::DigitalMomentum;
    // Must come after request is set, because the file to remove is looked up from it, and before
    // writeTransfer, which would otherwise have its new file deleted.
    removeStaleTransfer();
    // A vehicle already on show goes to the new asker, with the way back to it.
    if (Result.status == SolveStatus::Solved) writeTransfer();
    if (isLoaded()) bringToFront();
}

void frmDAZ::removeStaleTransfer() {
    // A request that ends without a choice must not leave an earlier vehicle for the
    // asking module to take in.
    if (const auto info = DazRequestOf(request)) QFile::remove(programPaths().programFile(info->transferFile));
}

void frmDAZ::readMakeList() {
    cmbMake->clear();
    const ReadResult list = ReadRegularFile(VehicleResourcePath(VehicleMakeListName), 1 << 20, OverLimit::Cut);
    // The combo was cleared first, so an unreadable list leaves it empty and no make can be
    // picked.
    if (!list.ok()) return;
    cmbMake->addItems(ParseMakeList(list.bytes));
    // Index -1 means nothing is chosen, so the placeholder shows and picking the first make is a
    // real choice.
    cmbMake->setCurrentIndex(-1);
}

void frmDAZ::Form_Resize() { raise(); }

void frmDAZ::setStepCombo(QComboBox* c, bool active) {
    c->setEnabled(active);
    // The combo's own palette is changed, but the inactive colour comes from the window's palette,
    // so a closed step blends into its surroundings.
    QPalette p = c->palette();
    p.setColor(QPalette::Base, active ? StepColour : palette().color(QPalette::Window));
    p.setColor(QPalette::Button, active ? StepColour : palette().color(QPalette::Window));
    c->setPalette(p);
}

// ---- Selection steps --------------------------------------------------------------------

void frmDAZ::cmbMake_Click() {
    Label1(MakeStep)->setEnabled(false);
    Label1(YearStep)->setEnabled(true);
    // Both forms are kept: the trimmed one is what the database is searched with, the other is the
    // text exactly as listed. They must be stored before FindMakeRecords, which reads Case.make.
    Case.make = cmbMake->currentText().trimmed();
    Case.makeText = cmbMake->currentText();
    FindMakeRecords();
}

void frmDAZ::FindMakeRecords() {
    setStepCombo(cmbMake, false);
    setStepCombo(cmbYear, true);
    // Kept in the member because the year and model steps search only within these records; a
    // start over empties it.
    makeRecords = database.FindMakeRecords(Case.make);
    cmbYear->clear();
    for (int y : makeRecords.yearList()) cmbYear->addItem(QString::number(y));
    cmbYear->setCurrentIndex(-1);
    txtStartYr->setText(NumberText(makeRecords.minYear));
    txtEndYr->setText(NumberText(makeRecords.maxYear));
    if (!makeRecords.found() && database.recordCount() >= 2)
        StatusText->setText(QStringLiteral("The vehicle database holds no vehicles of %1.").arg(Case.make));
}

void frmDAZ::cmbYear_Click() {
    Case.yearText = cmbYear->currentText();
    Case.year = int(Val(Case.yearText));
    setStepCombo(cmbYear, false);
    // Leaves only the body style caption enabled; FillModelList below then enables the model
    // caption as well, as the body style may be skipped.
    for (int i = FirstStep; i <= LastStep; ++i) Label1(i)->setEnabled(i == BodyStep);
    // One entry for each body option number, telling whether the make has such a vehicle in that
    // year. The loop only enables buttons, so it relies on them being disabled since the start or
    // the last start over.
    const auto present = database.CategoriesInYear(makeRecords, Case.year);
    for (int i = FirstBodyOption; i <= LastBodyOption; ++i)
        if (present[std::size_t(i)]) Option1(i)->setEnabled(true);
    FillModelList();
}

void frmDAZ::Option1_Click(int index) {
    // The filter stays in Case until another body style is clicked or a start over resets it.
    // Refilling drops the current model choice, but the values on show remain until a model is
    // picked.
    Case.bodyFilter = index;
    setStepCombo(cmbModel, true);
    FillModelList();
}

void frmDAZ::FillModelList() {
    Label1(ModelStep)->setEnabled(true);
    setStepCombo(cmbYear, false);
    setStepCombo(cmbModel, true);
    cmbModel->clear();
    for (const ModelItem& item : database.FillModelList(makeRecords, Case.year, Case.bodyFilter))
        cmbModel->addItem(item.text, item.record);
    cmbModel->setCurrentIndex(-1);
}

void frmDAZ::cmbModel_Click() {
    Label1(MakeStep)->setEnabled(false);
    Label1(YearStep)->setEnabled(false);
    const QVariant record = cmbModel->currentData();
    // With no entry current the data is an invalid QVariant; its toInt would give 0, which would
    // be taken for a record number.
    if (!record.isValid()) return;
    Case.modelItemText = cmbModel->currentText();
    filldata(record.toInt());
}

void frmDAZ::filldata(int chosenRecord) {
    // Keeps the combo enabled or disabled as it is and only sets its colours again to match.
    setStepCombo(cmbModel, cmbModel->isEnabled());
    Case.modelRecord = chosenRecord;
    // Read before the solve, which takes it through Case, and before clearBodyOptions below
    // unticks the button.
    Case.carCoefficients = Option1(CarOption)->isChecked();
    Result = SolveLookup(Case, database);
    if (Result.status != SolveStatus::Solved) {
        // No stand-in vehicle: the values and the transfer file go, and the user is told.
        clearValues();
        removeStaleTransfer();
        // Without a solved result there is no display data to draw, so the diagram button is
        // closed.
        Command2->setEnabled(false);
        StatusText->setText(QStringLiteral("This model was not found in the vehicle database."));
        return;
    }
    StatusText->clear();
    showValues();
    Command2->setEnabled(true);
    // The focus goes here first; writeTransfer, called last, moves it to the way back when a
    // module is waiting. It also comes after the status text is cleared, so its message about a
    // failed save stays readable.
    Command(OrderCommand)->setFocus();
    clearBodyOptions(false);
    writeTransfer();
}

void frmDAZ::clearBodyOptions(bool disable) {
    for (int i = FirstBodyOption; i <= LastBodyOption; ++i) {
        QRadioButton* o = Option1(i);
        // Qt does not let the checked button of an exclusive group be unticked on its own, so
        // exclusiveness is lifted for the change and then put back. Without this the last choice
        // would stay ticked.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        if (disable) o->setEnabled(false);
    }
}

void frmDAZ::showValues() {
    const VehicleDisplay& d = Result.display;
    for (const BoxBinding& b : boxBindings_) b.box->setText(d.*b.text);
    for (const PairBinding& b : pairBindings_) {
        b.boxes[0]->setText((d.*b.texts).first);
        b.boxes[1]->setText((d.*b.texts).second);
    }
    if (d.driveWheels) driveWheels_->setText(*d.driveWheels);
}

void frmDAZ::writeTransfer() {
    const auto info = DazRequestOf(request);
    // Where no transfer belongs to the request, nothing is written and the button for the way back
    // is left as it was.
    if (!info) return;
    Command(BackToAskerCommand)->setText(info->returnCaption);
    Command(BackToAskerCommand)->show();
    Command(BackToAskerCommand)->setFocus();
    // Written whole or not at all, so the asking module never reads a shifted file.
    const SaveResult saved = SaveCaseFile(programPaths().programFile(info->transferFile),
                                          [&](CaseWriter& w) { WriteTransferFor(request, w, Result.transfer); });
    if (!saved) StatusText->setText(saved.message);
}

void frmDAZ::clearValues() {
    for (const BoxBinding& b : boxBindings_) b.box->clear();
    for (const PairBinding& b : pairBindings_) {
        b.boxes[0]->clear();
        b.boxes[1]->clear();
    }
    // Not in the binding table, so the loop above does not reach it. Left out here, it would show
    // the previous vehicle's drive wheels, since showValues may not overwrite it.
    driveWheels_->clear();
}

std::vector<FormView> frmDAZ::layoutViews() {
    // The first vehicle of the database, chosen step by step as the user does (a step
    // with nothing to choose is left as it is).
    const auto choose = [this] {
        const auto first = [](QComboBox* c) {
            if (c->count() == 0) return false;
            c->setCurrentIndex(0);
            return true;
        };
        if (first(cmbMake)) cmbMake_Click();
        if (first(cmbYear)) cmbYear_Click();
        if (first(cmbModel)) cmbModel_Click();
    };
    // The views build on each other and are meant to be run in this order: the order form view
    // opens the panel, and the diagram view closes it again, which works only because the same
    // command toggles it.
    return {
        {QStringLiteral("nothing chosen"), [] {}},
        {QStringLiteral("vehicle chosen"), choose},
        {QStringLiteral("order form"), [this] { Command_Click(OrderCommand); }},
        {QStringLiteral("diagram"),
         [this] {
             Command_Click(OrderReturnCommand);
             Command2_Click();
         }},
    };
}

void frmDAZ::cmdRestart_Click() {
    Command2->setEnabled(false);
    Command(BackToAskerCommand)->hide();
    cmbMake->clear();
    cmbYear->clear();
    cmbModel->clear();
    // The order fields are the one part of Case that outlives a start over, so the user need not
    // type name and address again. The request and asker are not reset either, so the next solved
    // vehicle is again handed to the asking window.
    const OrderFields order = Case.order;
    Case = LookupCase{};
    Case.order = order;
    Result = LookupResult{};
    setStepCombo(cmbMake, false);
    setStepCombo(cmbYear, false);
    setStepCombo(cmbModel, false);
    for (int i = FirstStep; i <= LastStep; ++i) Label1(i)->setEnabled(false);
    clearBodyOptions(true);
    makeRecords = MakeRecords{};
    clearValues();
    // Reads the make list and the database from disk again and makes the first step active; it
    // comes last because the lines above closed all the steps.
    Form_Load();
}

// ---- Commands -------------------------------------------------------------------------------

void frmDAZ::Command_Click(int index) {
    switch (index) {
        case DefinitionsCommand:
            OpenHelpPdf(QStringLiteral("asdef-v4.2.pdf"));
            return;
        case PrintOrderCommand:
            printOrderForm();
            return;
        case SavePersonalCommand:
            SavePersonalData();
            return;
        case LoadPersonalCommand:
            LoadPersonalData();
            return;
        case BackToAskerCommand: {
            // The look-up goes with its frame, and the asking window comes to the front.
            const QPointer<QObject> back = asker;
            closeWindow();
            if (auto* form = qobject_cast<Form*>(back.data())) form->bringToFront();
            return;
        }
        default:
            break;
    }
    // The order form's own button and its "Return" (and any other): open or close it.
    if (orderFormShown()) {
        Frame(OrderPanel)->hide();
        TextS->hide();
        // Starting over is blocked while the order form is open; both ways through this toggle
        // must set the button, or it would stay disabled after the form closes.
        cmdRestart->setEnabled(true);
    } else {
        Frame(OrderPanel)->show();
        Label_Click(FirstOrderField);
        cmdRestart->setEnabled(false);
    }
}

void frmDAZ::Command1_Click() { OpenUrl(MakerPage(QStringLiteral("zezovadur/"))); }

// Asks whether the panel would be visible if this window were shown, so the answer is right even
// while the window itself is hidden; plain isVisible would then say no.
bool frmDAZ::orderFormShown() const { return Frame(OrderPanel) && Frame(OrderPanel)->isVisibleTo(this); }

void frmDAZ::Label_Click(int i) {
    // Keeps payment fields from being opened for typing, however the call comes in, and ignores a
    // number that has no field.
    if (IsPaymentSecretField(i) || !Label(i)) return;
    Form::Label_Click(i);
}

// Lists the fields open to typing, in number order. It is empty while the form is closed, and
// payment fields are left out, so a caller moving through the list skips them.
std::vector<int> frmDAZ::inputGroup(int) const {
    std::vector<int> group;
    if (!orderFormShown()) return group;
    for (int i = FirstOrderField; i <= OrderFieldCount; ++i)
        if (!IsPaymentSecretField(i)) group.push_back(i);
    return group;
}

bool frmDAZ::Form_KeyDown(int keyCode, int shift) {
    // These three keys reach the base class only while the order form is open; otherwise they end
    // here and count as handled.
    if (orderFormShown() && (keyCode == key::Enter || keyCode == key::Down || keyCode == key::Up))
        return Form::Form_KeyDown(keyCode, shift);
    if (keyCode == key::Enter || keyCode == key::Down || keyCode == key::Up) return true;  // consumed
    return Form::Form_KeyDown(keyCode, shift);
}

void frmDAZ::SavePersonalData() {
    const SaveResult saved = SaveCaseFile(programPaths().programFile(PersonalDataFileName),
                                          [&](CaseWriter& w) { WritePersonalData(w, Case.order); });
    // The order form reports a failed save in a message box rather than in StatusText, which the
    // other saves in this window use.
    if (!saved) {
        MessageRequest m;
        m.text = saved.message;
        m.buttons = MsgButtons::Ok;
        m.icon = MsgIcon::Warning;
        m.title = programTitle();
        currentPrompter()->message(m);
    }
}

void frmDAZ::LoadPersonalData() {
    const ReadResult file = ReadRegularFile(programPaths().programFile(PersonalDataFileName), 1 << 20, OverLimit::Cut);
    if (!file.ok()) return;  // no file: nothing changes
    const PersonalData d = ReadPersonalData(file.bytes);
    // Each field takes what the file holds through its row, as if typed.
    for (int i = 1; i <= d.fieldsRead; ++i)
        if (!IsPaymentSecretField(i)) bindings().showKeptText(i, d.fields[std::size_t(i)]);
    if (d.fieldsRead > 0) {
        Label_Click(FirstOrderField);
        TextS->hide();
    }
}

void frmDAZ::printOrderForm() {
    // The payment fields are never filled in here, so the printed form leaves them
    // blank for the user's own hand.
    const int copies = ChoosePrintCopies();
    if (copies <= 0) {
        // The same command toggles the form; it closes here because the print button sits on the
        // open panel.
        Command_Click(OrderReturnCommand);  // Cancel closes the order form and prints nothing
        return;
    }
    // Hidden before the picture is printed, so this comes ahead of PrintPicture.
    TextS->hide();
    ImageHolder holder;
    PrintPicture(holder, copies);
    ClearClipboard();
}

// ---- Vehicle diagram -------------------------------------------------------------------------

bool frmDAZ::WriteVehicleDisplayFile() {
    const SaveResult saved = SaveCaseFile(programPaths().programFile(VehicleDisplayName), [&](CaseWriter& w) {
        // The namespace must be spelled out: inside this method the bare name finds the member
        // itself, which takes no arguments.
        molvane::WriteVehicleDisplayFile(w, Result.displayFile);
    });
    if (!saved) {
        StatusText->setText(saved.message);
        return false;
    }
    return true;
}

void frmDAZ::ShowVehicleDiagram() {
    Frame(SelectionPanel)->hide();
    Frame(ValuesPanel)->hide();
    // The display file is written afresh from Result before each drawing. The panels are already
    // hidden at this point, so a failure has to go through HideVehicleDiagram to bring them back,
    // or the window would be left without its data.
    if (!WriteVehicleDisplayFile()) {
        // Nothing to draw from: back to the data, with the reason shown.
        HideVehicleDiagram(DiagramLeave);
        return;
    }
    DrawVehicleDiagram(*Picture1, *Label13, Result.diagramCaption, 25, Rgb::fromValue(5));
}

void frmDAZ::HideVehicleDiagram(int code) {
    // Any other code leaves the diagram on show, so key handling can pass its code on without
    // checking it first.
    if (code != DiagramLeave) return;
    Picture1->hide();
    Frame(SelectionPanel)->show();
    Frame(ValuesPanel)->show();
}

bool frmDAZ::Form_KeyPress(int ascii) {
    // The diagram is offered the key first; only a key it does not use goes on to the base class.
    if (VehicleDiagramKeyPress(*Picture1, *this, ascii, [this](int code) { HideVehicleDiagram(code); })) return true;
    return Form::Form_KeyPress(ascii);
}

}  // namespace molvane

#include "moc_lookup_window.cpp"
