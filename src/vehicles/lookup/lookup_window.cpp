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
#include "core/file_lookup.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/program_context.h"
#include "core/prompter.h"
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

namespace {

const QColor StepColour(255, 255, 192);  // the combo box waiting for the user's choice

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
    return ReadRegularFile(path, qint64(MaxVehicleRecords + 1) * VehicleRecordBytes, OverLimit::Cut).bytes;
}

QLineEdit* Box(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}

}  // namespace

QString VehicleResourcePath(const QString& name) {
    const QString own = ctx().programFile(name);
    if (FileLength(own) > 0) return own;
    if (!ctx().InstallFolder.isEmpty()) {
        const QString installed = FindFileNoCase(ctx().InstallFolder, name);
        if (FileLengthOf(installed) > 0) return installed;
    }
    return own;
}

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

    auto* frame1 = Frame.add(10, new QGroupBox(QStringLiteral("ZezoVadur® Lite"), page));
    buildSelection(frame1);
    top->addWidget(frame1);
    auto* frame2 = Frame.add(11, new QGroupBox(QString(), page));
    buildValues(frame2);
    top->addWidget(frame2, 1);

    auto* order = Frame.add(2, new QGroupBox(page));
    buildOrderForm(order);
    layout->addWidget(order);
    order->hide();

    const VehicleDiagramPicture diagram = MakeVehicleDiagramPicture(
        page, [this] { ShowVehicleDiagram(); }, [this] { HideVehicleDiagram(4); });
    Picture1 = diagram.picture;
    Label13 = diagram.caption;
    layout->addWidget(Picture1, 1);

    TextS = new QLineEdit(order);
    TextS->setObjectName(QStringLiteral("TextS"));
    TextS->hide();
    connect(TextS, &QLineEdit::textChanged, this, [this] { TextS_Change(); });
}

void frmDAZ::buildSelection(QWidget* frame) {
    auto* g = new QGridLayout(frame);
    int row = 0;
    auto step = [&](int i, const QString& caption, QComboBox*& combo, const QString& placeholder) {
        g->addWidget(Label1.add(i, new QLabel(caption, frame)), row, 0);
        combo = new QComboBox(frame);
        combo->setPlaceholderText(placeholder);
        combo->setMinimumContentsLength(28);
        g->addWidget(combo, row++, 1);
    };
    step(1, QStringLiteral("Make:"), cmbMake, QStringLiteral("Select Make"));
    step(2, QStringLiteral("Year: "), cmbYear, QStringLiteral("Select Year"));
    g->addWidget(Label1.add(3, new QLabel(QStringLiteral("Body Style (Optional): "), frame)), row++, 0, 1, 2);
    auto* options = new QHBoxLayout;
    const char* names[] = {"", "Car", "Van", "Pickup", "Utility"};
    for (int i = 1; i <= 4; ++i) {
        options->addWidget(Option1.add(i, new QRadioButton(QString::fromLatin1(names[i]), frame)));
        Option1(i)->setEnabled(false);
    }
    g->addLayout(options, row++, 0, 1, 2);
    step(4, QStringLiteral("Model:"), cmbModel, QStringLiteral("Select Model"));
    cmdRestart = new QPushButton(QStringLiteral("Start Over"), frame);
    Command2 = new QPushButton(QStringLiteral("Graphics"), frame);
    Command2->setEnabled(false);
    g->addWidget(cmdRestart, row, 0);
    g->addWidget(Command2, row++, 1);
    StatusText = new QLabel(frame);
    StatusText->setWordWrap(true);
    g->addWidget(StatusText, row++, 0, 1, 2);
    g->setRowStretch(row, 1);

    connect(cmbMake, &QComboBox::activated, this, [this] { cmbMake_Click(); });
    connect(cmbYear, &QComboBox::activated, this, [this] { cmbYear_Click(); });
    connect(cmbModel, &QComboBox::activated, this, [this] { cmbModel_Click(); });
    Option1.onClick([this](int i) { Option1_Click(i); });
    connect(cmdRestart, &QPushButton::clicked, this, [this] { cmdRestart_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmDAZ::buildValues(QWidget* frame) {
    auto* g = new QGridLayout(frame);
    int row = 0;
    auto single = [&](const QString& caption, int column) {
        QLineEdit* e = Box(frame);
        g->addWidget(new QLabel(caption, frame), row, column * 3);
        g->addWidget(e, row, column * 3 + 1, 1, 2);
        return e;
    };
    auto pair = [&](const QString& caption, int column) {
        Pair p{Box(frame), Box(frame)};
        g->addWidget(new QLabel(caption, frame), row, column * 3);
        g->addWidget(p[0], row, column * 3 + 1);
        g->addWidget(p[1], row, column * 3 + 2);
        return p;
    };
    txtMake = single(QStringLiteral("Make:"), 0);
    txtModel = single(QStringLiteral("Model:"), 1), ++row;
    TxtBS = single(QStringLiteral("Body Style:"), 0);
    txtStartYr = Box(frame);
    txtEndYr = Box(frame);
    g->addWidget(new QLabel(QStringLiteral("Produced From:"), frame), row, 3);
    g->addWidget(txtStartYr, row, 4);
    auto* to = new QHBoxLayout;
    to->addWidget(new QLabel(QStringLiteral("To:"), frame));
    to->addWidget(txtEndYr);
    g->addLayout(to, row++, 5);
    TxtYR = single(QStringLiteral("Specific Yr:"), 0);
    TxtDW = single(QStringLiteral("Drive Wheels:"), 1), ++row;
    TxtDr = single(QStringLiteral("Doors:"), 0);
    txtOl = pair(QStringLiteral("Overall Length:"), 1), ++row;
    txtOh = pair(QStringLiteral("Overall Height:"), 0);
    txtOw = pair(QStringLiteral("Overall Width:"), 1), ++row;
    txtCw = pair(QStringLiteral("Curb Weight:"), 0);
    txtFw = pair(QStringLiteral("Front  Weight:"), 1), ++row;
    txtRw = pair(QStringLiteral("Rear  Weight:"), 0);
    txtWb = pair(QStringLiteral("WheelBase:"), 1), ++row;
    txtH1 = pair(QStringLiteral("Front Track Width:"), 0);
    txtI1 = pair(QStringLiteral("Rear Track Width:"), 1), ++row;
    txtF1 = pair(QStringLiteral("Front Overhang:"), 0);
    txtG1 = pair(QStringLiteral("Rear Overhang:"), 1), ++row;
    txtFb = pair(QStringLiteral("F. Bumper Height:"), 0);
    txtRb = pair(QStringLiteral("R. Bumper Height:"), 1), ++row;
    txtWS = pair(QStringLiteral("Wshield Base (H):"), 0), ++row;
    txtFt = single(QStringLiteral("OEM Front Tire Size:"), 0);
    txtRt = single(QStringLiteral("OEM Rear Tire Size:"), 1), ++row;
    txtCGl = pair(QStringLiteral("CG - Longitudinal:"), 0);
    txtCGh = pair(QStringLiteral("CG - Vertical:"), 1), ++row;
    txtCGw = pair(QStringLiteral("CG - Lateral:"), 0);
    txtJ1 = single(QStringLiteral("Front/Rear Weight Distribution:"), 1), ++row;
    TxtSR = single(QStringLiteral("Calculated Static Stability Factor:"), 0);
    g->addWidget(new QLabel(QStringLiteral("Moments of Inertia:"), frame), row, 3);
    auto* moi = new QHBoxLayout;
    const char* axes[] = {"Y", "P", "R"};
    for (int i = 0; i < 3; ++i) {
        moi->addWidget(new QLabel(QString::fromLatin1(axes[i]), frame));
        moi->addWidget(txtMOI[std::size_t(i)] = Box(frame));
    }
    g->addLayout(moi, row++, 4, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        Command.add(0, new QPushButton(QStringLiteral("Expert ZezoVadur® Data Definitions and Sources"), frame)));
    buttons->addWidget(Command.add(
        1, new QPushButton(QStringLiteral("Order the complete ZezoVadur® data report for this vehicle"), frame)));
    buttons->addWidget(Command.add(6, new QPushButton(frame)));
    Command(6)->hide();
    Command1 = new QPushButton(QStringLiteral("ZezoVadur® vehicle data search service"), frame);
    buttons->addWidget(Command1);
    g->addLayout(buttons, row++, 0, 1, 6);
    Command.onClick([this](int i) { Command_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmDAZ::buildOrderForm(QWidget* frame) {
    static_cast<QGroupBox*>(frame)->setTitle(QStringLiteral(
        "Fill out, print and fax this form to the ZezoVadur® vendor to order the complete ZezoVadur® data "
        "report for this vehicle"));
    auto* g = new QGridLayout(frame);
    for (int i = 1; i <= OrderFieldCount; ++i) {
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
            field->setEnabled(false);
            field->setToolTip(QStringLiteral("Write this by hand on the printed form"));
        }
        g->addWidget(field, r, column + 1);
    }
    Label.onClick([this](int i) { Label_Click(i); });
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"Return", "Print Form", "Save Personal Data", "Load Personal Data"};
    for (int i = 2; i <= 5; ++i)
        buttons->addWidget(Command.add(i, new QPushButton(QString::fromLatin1(captions[i - 2]), frame)));
    g->addLayout(buttons, 10, 0, 1, 4);
}

// ---- Opening ------------------------------------------------------------------------

void frmDAZ::Form_Load() {
    // The request travels in the context and is taken once, so a later opening from the
    // toolbar cannot be mistaken for a request.
    ProgramContext& c = ctx();
    if (c.DazRequest != 0) {
        request = c.DazRequest;
        CrushAsked = CrushAsked || request == daz_request::Crush;
        SmacAsked = SmacAsked || request == daz_request::Smac;
        DigitalMomentumAsked = DigitalMomentumAsked || request == daz_request::DigitalMomentum;
        c.DazRequest = 0;
    }
    QFile::remove(c.programFile(CrushTransferName));
    removeStaleTransfer();

    setStepCombo(cmbMake, true);
    setStepCombo(cmbYear, false);
    setStepCombo(cmbModel, false);
    Label1(1)->setEnabled(true);
    for (int i = 2; i <= 4; ++i) Label1(i)->setEnabled(false);
    readMakeList();

    const QString dbPath = VehicleResourcePath(VehicleDatabaseName);
    database = VehicleDatabase(ReadAll(dbPath));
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

void frmDAZ::removeStaleTransfer() {
    // A request that ends without a choice must not leave an earlier vehicle for the
    // asking module to take in.
    if (const auto info = DazRequestOf(request)) QFile::remove(ctx().programFile(info->transferFile));
}

void frmDAZ::readMakeList() {
    cmbMake->clear();
    const ReadResult list = ReadRegularFile(VehicleResourcePath(VehicleMakeListName), 1 << 20, OverLimit::Cut);
    if (!list.ok()) return;
    cmbMake->addItems(ParseMakeList(list.bytes));
    cmbMake->setCurrentIndex(-1);
}

void frmDAZ::Form_Resize() { raise(); }

void frmDAZ::setStepCombo(QComboBox* c, bool active) {
    c->setEnabled(active);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, active ? StepColour : palette().color(QPalette::Window));
    p.setColor(QPalette::Button, active ? StepColour : palette().color(QPalette::Window));
    c->setPalette(p);
}

// ---- Selection steps --------------------------------------------------------------------

void frmDAZ::cmbMake_Click() {
    Label1(1)->setEnabled(false);
    Label1(2)->setEnabled(true);
    SelectedMake = cmbMake->currentText().trimmed();
    FindMakeRecords();
}

void frmDAZ::FindMakeRecords() {
    setStepCombo(cmbMake, false);
    setStepCombo(cmbYear, true);
    makeRecords = database.FindMakeRecords(SelectedMake);
    cmbYear->clear();
    for (int y : makeRecords.yearList()) cmbYear->addItem(QString::number(y));
    cmbYear->setCurrentIndex(-1);
    txtStartYr->setText(NumberText(makeRecords.minYear));
    txtEndYr->setText(NumberText(makeRecords.maxYear));
    if (!makeRecords.found() && database.recordCount() >= 2)
        StatusText->setText(QStringLiteral("The vehicle database holds no vehicles of %1.").arg(SelectedMake));
}

void frmDAZ::cmbYear_Click() {
    SelectedYear = int(Val(cmbYear->currentText()));
    setStepCombo(cmbYear, false);
    Label1(1)->setEnabled(false);
    Label1(2)->setEnabled(false);
    Label1(4)->setEnabled(false);
    Label1(3)->setEnabled(true);
    const auto present = database.CategoriesInYear(makeRecords, SelectedYear);
    for (int i = 1; i <= 4; ++i)
        if (present[std::size_t(i)]) Option1(i)->setEnabled(true);
    FillModelList();
}

void frmDAZ::Option1_Click(int index) {
    BodyFilter = index;
    setStepCombo(cmbModel, true);
    FillModelList();
}

void frmDAZ::FillModelList() {
    Label1(4)->setEnabled(true);
    setStepCombo(cmbYear, false);
    setStepCombo(cmbModel, true);
    cmbModel->clear();
    for (const ModelItem& item : database.FillModelList(makeRecords, SelectedYear, BodyFilter))
        cmbModel->addItem(item.text, item.record);
    cmbModel->setCurrentIndex(-1);
}

void frmDAZ::cmbModel_Click() {
    Label1(1)->setEnabled(false);
    Label1(2)->setEnabled(false);
    const QVariant record = cmbModel->currentData();
    if (!record.isValid()) return;
    filldata(record.toInt());
}

void frmDAZ::filldata(int chosenRecord) {
    setStepCombo(cmbModel, cmbModel->isEnabled());
    const auto chosen = database.record(chosenRecord);
    const auto found = chosen ? database.FindVehicle(makeRecords, SelectedYear, *chosen) : std::nullopt;
    if (!found) {
        // No stand-in vehicle: the values and the transfer file go, and the user is told.
        shownRecord.reset();
        clearValues();
        removeStaleTransfer();
        Command2->setEnabled(false);
        StatusText->setText(QStringLiteral("This model was not found in the vehicle database."));
        return;
    }
    StatusText->clear();
    const VehicleRecord r = *database.record(*found);
    shownRecord = *found;
    const bool car = Option1(1)->isChecked();
    show(ShowVehicle(r, SelectedMake, SelectedYear, car));

    Command2->setEnabled(true);
    Command(1)->setFocus();
    for (int i = 1; i <= 4; ++i) {
        QRadioButton* o = Option1(i);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    writeTransfer(r, DeriveVehicleValues(r, car));
}

void frmDAZ::show(const VehicleDisplay& d) {
    txtJ1->setText(d.weightDistribution);
    txtStartYr->setText(d.startYear);
    txtEndYr->setText(d.endYear);
    TxtYR->setText(d.specificYear);
    txtMake->setText(d.make);
    txtModel->setText(d.model);
    TxtDr->setText(d.doors);
    TxtBS->setText(d.body);
    if (d.driveWheels) TxtDW->setText(*d.driveWheels);
    auto put = [](Pair& p, const PairText& t) {
        p[0]->setText(t.first);
        p[1]->setText(t.second);
    };
    put(txtCw, d.curbWeight);
    put(txtFw, d.frontWeight);
    put(txtRw, d.rearWeight);
    put(txtOl, d.overallLength);
    put(txtOw, d.overallWidth);
    put(txtOh, d.overallHeight);
    put(txtWb, d.wheelbase);
    put(txtWS, d.windshieldBase);
    put(txtF1, d.frontOverhang);
    put(txtG1, d.rearOverhang);
    put(txtH1, d.frontTrack);
    put(txtI1, d.rearTrack);
    put(txtFb, d.frontBumper);
    put(txtRb, d.rearBumper);
    txtFt->setText(d.frontTire);
    txtRt->setText(d.rearTire);
    TxtSR->setText(d.stabilityFactor);
    put(txtCGw, d.cgLateral);
    put(txtCGh, d.cgVertical);
    put(txtCGl, d.cgLongitudinal);
    txtMOI[0]->setText(d.yaw);
    txtMOI[1]->setText(d.pitch);
    txtMOI[2]->setText(d.roll);
}

void frmDAZ::writeTransfer(const VehicleRecord& r, const DerivedVehicleValues& v) {
    const auto info = DazRequestOf(request);
    if (!info) return;
    Command(6)->setText(info->returnCaption);
    Command(6)->show();
    Command(6)->setFocus();
    const VehicleTransferValues t = TransferValuesOf(r, v, SelectedYear, SelectedMake, cmbYear->currentText(),
                                                     cmbMake->currentText(), cmbModel->currentText());
    // Written whole or not at all, so the asking module never reads a shifted file.
    const SaveResult saved =
        SaveCaseFile(ctx().programFile(info->transferFile), [&](CaseWriter& w) { WriteTransferFor(request, w, t); });
    if (!saved) StatusText->setText(saved.message);
}

void frmDAZ::clearValues() {
    for (QLineEdit* e : {txtStartYr, txtEndYr, txtFt, txtRt, txtMake, txtModel, TxtBS, TxtYR, TxtDW, TxtDr, txtJ1,
                         TxtSR, txtMOI[0], txtMOI[1], txtMOI[2]})
        e->clear();
    for (Pair* p : {&txtOl, &txtOh, &txtOw, &txtCw, &txtFw, &txtRw, &txtWb, &txtH1, &txtI1, &txtF1, &txtG1, &txtFb,
                    &txtRb, &txtWS, &txtCGl, &txtCGh, &txtCGw}) {
        (*p)[0]->clear();
        (*p)[1]->clear();
    }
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
    return {
        {QStringLiteral("nothing chosen"), [] {}},
        {QStringLiteral("vehicle chosen"), choose},
        {QStringLiteral("order form"), [this] { Command_Click(1); }},
        {QStringLiteral("diagram"),
         [this] {
             Command_Click(2);
             Command2_Click();
         }},
    };
}

void frmDAZ::cmdRestart_Click() {
    Command2->setEnabled(false);
    Command(6)->hide();
    cmbMake->clear();
    cmbYear->clear();
    cmbModel->clear();
    SelectedMake.clear();
    SelectedYear = 0;
    shownRecord.reset();
    setStepCombo(cmbMake, false);
    setStepCombo(cmbYear, false);
    setStepCombo(cmbModel, false);
    for (int i = 1; i <= 4; ++i) {
        Label1(i)->setEnabled(false);
        QRadioButton* o = Option1(i);
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
        o->setEnabled(false);
    }
    makeRecords = MakeRecords{};
    clearValues();
    Form_Load();
}

// ---- Commands -------------------------------------------------------------------------------

void frmDAZ::Command_Click(int index) {
    switch (index) {
        case 0:
            OpenHelpPdf(QStringLiteral("asdef-v4.2.pdf"));
            return;
        case 3:
            printOrderForm();
            return;
        case 4:
            SavePersonalData();
            return;
        case 5:
            LoadPersonalData();
            return;
        case 6:
            close();
            return;
        default:
            break;
    }
    // 1, 2 and any other: open or close the order form.
    if (orderFormShown()) {
        Frame(2)->hide();
        TextS->hide();
        cmdRestart->setEnabled(true);
    } else {
        Frame(2)->show();
        Label_Click(1);
        cmdRestart->setEnabled(false);
    }
}

void frmDAZ::Command1_Click() {
    ctx().BrowserUrl = ctx().MakerSiteUrl + QStringLiteral("zezovadur/");
    OpenUrl();
}

bool frmDAZ::orderFormShown() const { return Frame(2) && Frame(2)->isVisibleTo(this); }

void frmDAZ::Label_Click(int i) {
    if (IsPaymentSecretField(i) || !Label(i)) return;
    Form::Label_Click(i);
}

std::vector<int> frmDAZ::inputGroup(int) const {
    std::vector<int> group;
    if (!orderFormShown()) return group;
    for (int i = 1; i <= OrderFieldCount; ++i)
        if (!IsPaymentSecretField(i)) group.push_back(i);
    return group;
}

bool frmDAZ::Form_KeyDown(int keyCode, int shift) {
    if (orderFormShown() && (keyCode == key::Enter || keyCode == key::Down || keyCode == key::Up))
        return Form::Form_KeyDown(keyCode, shift);
    if (keyCode == key::Enter || keyCode == key::Down || keyCode == key::Up) return true;  // consumed
    return Form::Form_KeyDown(keyCode, shift);
}

void frmDAZ::SavePersonalData() {
    OrderFields fields;
    for (int i = 1; i <= OrderFieldCount; ++i) fields[std::size_t(i)] = Label(i)->caption();
    const SaveResult saved =
        SaveCaseFile(ctx().programFile(PersonalDataFileName), [&](CaseWriter& w) { WritePersonalData(w, fields); });
    if (!saved) {
        MessageRequest m;
        m.text = saved.message;
        m.buttons = MsgButtons::Ok;
        m.icon = MsgIcon::Warning;
        m.title = ctx().ProgramTitle;
        ctx().prompter->message(m);
    }
}

void frmDAZ::LoadPersonalData() {
    const ReadResult file = ReadRegularFile(ctx().programFile(PersonalDataFileName), 1 << 20, OverLimit::Cut);
    if (!file.ok()) return;  // no file: nothing changes
    const PersonalData d = ReadPersonalData(file.bytes);
    for (int i = 1; i <= d.fieldsRead; ++i)
        if (!IsPaymentSecretField(i)) Label(i)->setCaption(d.fields[std::size_t(i)]);
    if (d.fieldsRead > 0) {
        Label_Click(1);
        TextS->hide();
    }
}

void frmDAZ::printOrderForm() {
    // The payment fields are never filled in here, so the printed form leaves them
    // blank for the user's own hand.
    ProgramContext& c = ctx();
    c.PrintCopies = 0;
    if (auto choice = reportSession().printerChoice) choice->choose();
    if (c.PrintCopies <= 0) {
        Command_Click(2);  // Cancel closes the order form and prints nothing
        return;
    }
    TextS->hide();
    ImageHolder holder;
    PrintPicture(holder);
    ClearClipboard();
}

// ---- Vehicle diagram -------------------------------------------------------------------------

bool frmDAZ::WriteVehicleDisplayFile() {
    DiagramCaption = cmbYear->currentText() + QStringLiteral("  ") + cmbMake->currentText() + QStringLiteral("  ") +
                     cmbModel->currentText();
    const LookupBoxes boxes{txtWb[0]->text(), txtOl[0]->text(), txtOw[0]->text(), txtH1[0]->text(),
                            txtI1[0]->text(), txtCw[0]->text(), txtFw[0]->text(), txtF1[0]->text()};
    const DisplayFileValues values = DisplayValuesFromLookup(boxes, DiagramCaption);
    const SaveResult saved = SaveCaseFile(ctx().programFile(VehicleDisplayName),
                                          [&](CaseWriter& w) { molvane::WriteVehicleDisplayFile(w, values); });
    if (!saved) {
        StatusText->setText(saved.message);
        return false;
    }
    return true;
}

void frmDAZ::ShowVehicleDiagram() {
    Frame(10)->hide();
    Frame(11)->hide();
    if (!WriteVehicleDisplayFile()) {
        // Nothing to draw from: back to the data, with the reason shown.
        HideVehicleDiagram(4);
        return;
    }
    DrawVehicleDiagram(*Picture1, *Label13, DiagramCaption, 25, Rgb::fromValue(5));
}

void frmDAZ::HideVehicleDiagram(int code) {
    if (code != 4) return;
    Picture1->hide();
    Frame(10)->show();
    Frame(11)->show();
}

bool frmDAZ::Form_KeyPress(int ascii) {
    if (VehicleDiagramKeyPress(*Picture1, *this, ascii, [this](int code) { HideVehicleDiagram(code); })) return true;
    return Form::Form_KeyPress(ascii);
}

}  // namespace molvane
