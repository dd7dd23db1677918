#include "momentum/vector/vector_window.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/no_result_note.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/vector/vector_case_file.h"
#include "momentum/vector/vector_tables.h"
#include "momentum/vector/vector_transfer.h"

namespace molvane::vec {

namespace {

// The window's commands that run only the table workflow or the case file, and the
// menu's own buttons (Command3) that the Auto~Cycler runs.
constexpr TableMenuCommands TableCommands{.clearTable = cmd::ClearTable, .open = 4, .save = 5};
constexpr TableMenuCommands MenuCommands{.iteration = cmd::IterationTable, .finiteDifference = cmd::FiniteDifference};

}  // namespace

void frmVector::SetChosen(QWidget* w, bool chosen) {
    QPalette p = w->palette();
    const QColor colour = chosen ? QColor(192, 0, 0) : QApplication::palette().color(QPalette::WindowText);
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    w->setPalette(p);
}

frmVector::frmVector(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Vectors (EDR - Momentum)"));
    ApplyModuleInfo(*this, moduleInfo());
    ResetVecCase(Case);
    build();
    describeTables();
}

frmVector::~frmVector() = default;

ModuleInfo frmVector::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("VEC");
    m.extensions = {QStringLiteral("vec")};
    m.title = QStringLiteral("Vectors (EDR - Momentum)");
    m.formName = QStringLiteral("frmVector");
    m.menu = {QStringLiteral("mnuVector"), QStringLiteral("Vectors (EDR - Momentum)"), QStringLiteral("mnuVectors"),
              QStringLiteral("Vectors (EDR-Momentum) (%1)")};
    m.openFilters = {QStringLiteral("Vectors (EDM-DeltaV) (*.vec) files")};
    m.dialogTitle = QStringLiteral("Vector File");
    m.dialogFilter = QStringLiteral("Vector (*.vec) files|*.vec");
    m.helpPdf = QStringLiteral("movec.pdf");
    m.helpAnchor = QStringLiteral("#Module58");
    // A case handed over while the default window is open is read there and then, once.
    m.receive = &ReceiveHandedOverCase<frmVector>;
    return m;
}

// ---- Layout: the binding table ---------------------------------------------------------

TableMenuCellsLayout frmVector::menuCells() {
    TableMenuCellsLayout l = MenuCellsOf(
        Case,
        {QStringLiteral("DV1x"), QStringLiteral("A2"), QStringLiteral("A3"), QStringLiteral("A4"),
         QStringLiteral("PDOF1"), QStringLiteral("SlipA"), QStringLiteral("W1"), QStringLiteral("W2")},
        FirstCell, RangePercent, IntervalPercent, [](int r) {
            return r == DV1LngRow ? InputUnit::Speed : (r == W1Row || r == W2Row) ? InputUnit::Weight : InputUnit::None;
        });
    l.intervalTip.clear();  // the Interval cells keep the menu's own tip
    return l;
}

void frmVector::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    d.autoFillKeepsPercentages = true;
    d.nominal = [this](int r) { return AutoFillBase(r, Result, currentSettings()); };
    d.autoFillKind = [](int r) {
        return r >= A2Row && r <= SlipRow ? AutoFillKind::AdditiveDegrees : AutoFillKind::Percent;
    };
    // A slip angle of 0 varies nothing: its line stays empty.
    d.autoFillSkips = [this](int r) { return r == SlipRow && Result.slipAngle == 0; };
    d.iterationOptions = MenuRows;
    d.iterationQualifies = [this](int r) { return AllCellsNumbersAnyNonZero(tables->rowValues(r)); };
    d.selectIteration = ChooseOption(
        Option6, [this](int r) { Option6_Click(r); }, true);
    d.buildPage = [this](int page, bool) {
        const VectorTable t = BuildVectorTable(Case, Result, TableVar1, TableVar2, page, currentSettings());
        IterationTablePage p{t.page, t.title, t.headings};
        return p;
    };
    d.afterPage = [](TablePanel& p) { MarkRestitutionColumn(p, true); };
    d.firstPageButton = true;
    d.fdComparesInterval = true;
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check2;
    d.firstInput = RowCell(TableVar1);
    d.beforeTables = [this] { Result = SolveVectorMomentum(Case, currentSettings()); };
    TableMenuWindow m = MenuWindowOf(*this, MenuCommands, [this](int i) { Command3_Click(i); });
    m.menuPanel = panel::Menu;
    m.mainPanels = {panel::DeltaV, panel::Angles, panel::SlipAndWeights, panel::Commands};
    m.hideMain = [this] {
        for (int f : {panel::DeltaV, panel::Angles, panel::SlipAndWeights, panel::Commands, panel::Menu,
                      panel::Formulae, panel::Legend, panel::Components})
            Frame(f)->hide();
        Picture1->hide();
    };
    // "Return" brings the picture back with the menu before editing the variable's cell.
    DescribeTablesPage(d, m, panel::Tables, table, [this] {
        ShowPicture();
        return RowCell(TableVar1);
    });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Life cycle and inputs -------------------------------------------------------------------

void frmVector::Form_Load() {
    sessionFlags().PictureRefreshHold = false;
    refresh();
}

void frmVector::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    sessionFlags().PictureRefreshHold = false;
    showModes();
    // The inputs are shown again in the units in force; their values stay as typed.
    bindings().showInputsInUnits();
    recompute();
    if (!Frame(panel::Tables)->isVisible()) endRedisplay(menuOpen() ? RowCell(TableVar1) : DV1Lng);
}

void frmVector::prepareEdit(int index) {
    if (index == DV1Lat) pdofAtLateralEdit_ = Case.input(Pdof1);
}

void frmVector::inputChanged(int index, const QString&) {
    // A change of the case is drawn again, also after a hand-over held the drawing.
    sessionFlags().PictureRefreshHold = false;
    if (placingEditor()) return;
    const double lng = Case.input(DV1Lng).or0(), slip = Case.input(SlipAngle).or0();
    if (index == DV1Lat) {
        // A lateral delta-V typed ends the components view of the boxes.
        for (int k : {1, 2}) Check1(k)->setChecked(false);
        // A lateral delta-V gives PDOF1 with the longitudinal one. One that holds no
        // value, a word or a number whose exponent is still to be typed ("12e"), gives
        // none: PDOF1 is the window's to derive here, where the form's rule does not
        // reach, and stays as it was when the edit began.
        const double lat = Case.input(DV1Lat).or0();
        if (bindings().holdsTextWithoutAValue(DV1Lat))
            bindings().setBound(Pdof1, pdofAtLateralEdit_);
        else if (lng != 0 && lat != 0)
            bindings().setBound(Pdof1, PdofFromComponents(lng, lat, slip));
    } else if (index == DV1Lng || index == Pdof1 || index == SlipAngle) {
        // The lateral delta-V follows the longitudinal one, PDOF1 and the slip angle.
        bindings().setBound(DV1Lat, lng != 0 ? LateralDeltaV(lng, Case.input(Pdof1).or0(), slip) : Quantity());
    }
}

bool frmVector::menuOpen() const { return Frame(panel::Menu) && Frame(panel::Menu)->isVisible(); }

SolveStatus frmVector::solve() {
    Result = SolveVectorMomentum(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // Its results are texts and drawings of its own: a case while an input holds text
    // that is no number, or a number whose exponent is still to be typed, is none the
    // user typed, and a solve that found no possible result says so at the input that
    // made it.
    if (bindings().holdsTextWithoutAValue()) {
        Result = VectorResult{};
        Result.mode = Case.mode;
    } else if (!Result.solved() && !Result.nothingTyped && Result.notes.empty() && Result.message.isEmpty()) {
        momentum::NoteNoPossibleResult(*this);
    }
    // What the solve says of the case as a whole (no root, two roots, speeds signed
    // below 0) stands on the message line beside the inputs' reasons, and goes with them.
    if (!Result.message.isEmpty()) bindings().noteWindow(Result.message);
    ShowPicture();
    return Result.status;
}

// ---- Modes ---------------------------------------------------------------------------------------

void frmVector::showModes() {
    const Settings& s = currentSettings();
    const QString unit = LblSpeedPrimary(s).trimmed();
    const InputMode mode = Case.mode;
    QCheckBox* b0 = Check3(cmd::SpeedV1Mode);
    QCheckBox* b1 = Check3(cmd::SpeedV3Mode);
    {
        const QSignalBlocker k0(b0), k1(b1), k4(Check4);
        b0->setChecked(mode == InputMode::SpeedV1);
        b1->setChecked(mode == InputMode::SpeedV3);
        Check4->setChecked(Case.adjustMode);
    }
    if (mode == InputMode::SpeedV1) {
        b0->setText(QStringLiteral("Speed V1 (") + unit + QStringLiteral("):"));
        b0->setToolTip(QStringLiteral("Uncheck to Enter Angle2"));
        SetChosen(b0, true);
    } else {
        b0->setText(mode == InputMode::SpeedV3 ? QString() : QStringLiteral("Angle2 (Degrees):"));
        b0->setToolTip(QStringLiteral("Check to Enter Speed of V1"));
        SetChosen(b0, false);
    }
    if (mode == InputMode::SpeedV3) {
        b1->setText(QStringLiteral("Speed V3 (") + unit + QStringLiteral("):"));
        b1->setToolTip(QStringLiteral("Uncheck to Enter Angle3"));
        SetChosen(b1, true);
    } else {
        b1->setText(mode == InputMode::SpeedV1 ? QString() : QStringLiteral("Angle3 (Degrees):"));
        b1->setToolTip(QStringLiteral("Check to Enter Speed of V3"));
        SetChosen(b1, false);
    }
    const bool angles = mode == InputMode::Angles;
    Label(Angle2)->setVisible(mode != InputMode::SpeedV1);
    Label(SpeedV1)->setVisible(mode == InputMode::SpeedV1);
    Label(Angle3)->setVisible(mode != InputMode::SpeedV3);
    Label(SpeedV3)->setVisible(mode == InputMode::SpeedV3);
    Label(Angle4)->setVisible(angles);
    Label(AngleDifference)->setVisible(!angles);
    Label2(out::Angle4Caption)
        ->setText(angles ? QStringLiteral(" Angle4 (Degrees):") : QStringLiteral("Angle Change (A2 to A4):"));
    const QString diffTip = QStringLiteral("Angular Difference Between Angle2 and Angle4");
    Label2(out::Angle4Caption)->setToolTip(angles ? QStringLiteral("Angle4 (LHCS Only)") : diffTip);
    Label(AngleDifference)->setToolTip(diffTip);
    Label(SpeedV1)->setToolTip(b0->text());
    Label(SpeedV3)->setToolTip(b1->text());
    // Each speed's unit label stands with it.
    for (int i : {SpeedV1, SpeedV3})
        if (auto* unit = findChild<QLabel*>(QStringLiteral("Unit%1").arg(i)))
            unit->setVisible(Label(i)->isVisibleTo(Frame(panel::Angles)));
    if (auto* unit = findChild<QLabel*>(QStringLiteral("Unit%1").arg(AngleDifference))) unit->hide();
    if (auto* unit = findChild<QLabel*>(QStringLiteral("Unit%1").arg(AdjustmentAngle))) unit->hide();

    Check4->setText(Case.adjustMode ? QStringLiteral("Adjustment Angle:") : QStringLiteral("Slip Angle (Deg):"));
    SetChosen(Check4, Case.adjustMode);
    Check4->setToolTip(Case.adjustMode ? QStringLiteral("Uncheck to Enter Slip Angle of Vehicle1 at collision")
                                       : QStringLiteral("Check to Enter Adjustment Angle"));
    Label(SlipAngle)->setVisible(!Case.adjustMode);
    Label(AdjustmentAngle)->setVisible(Case.adjustMode);
    Label(AdjustmentAngle)
        ->setToolTip(QStringLiteral("Adjustment Angle: Adjusts (+/-) the Approach and Departure Angles of Vehicle 2"));
}

void frmVector::Check3_Click(int index) {
    QCheckBox* box = Check3(index);
    if (!box) return;
    const InputMode before = Case.mode;
    if (box->isChecked())
        Case.mode = index == 0 ? InputMode::SpeedV1 : InputMode::SpeedV3;
    else if (!Check3(1 - index)->isChecked())
        Case.mode = InputMode::Angles;
    if (Case.mode != InputMode::Angles && before == InputMode::Angles) {
        // The difference of the two angles the speed mode replaces, as it stands.
        bindings().setBound(AngleDifference, Quantity(std::fabs(Case.input(Angle2).or0() - Case.input(Angle4).or0())));
    }
    if (before == InputMode::SpeedV3 && Case.mode != InputMode::SpeedV3 && Result.a3.given()) {
        // Back from V3 given: Angle3 takes the angle that V3 gave, as shown.
        double a3 = Result.a3.or0();
        FormatDecimals(a3, currentSettings());
        bindings().setBound(Angle3, Quantity(a3));
    }
    sessionFlags().PictureRefreshHold = false;
    showModes();
    recompute();
    Label_Click(Case.mode == InputMode::SpeedV1 ? SpeedV1 : Case.mode == InputMode::SpeedV3 ? SpeedV3 : Angle2);
}

void frmVector::Check4_Click() {
    Case.adjustMode = Check4->isChecked();
    sessionFlags().PictureRefreshHold = false;
    showModes();
    recompute();
    Label_Click(Case.adjustMode ? AdjustmentAngle : SlipAngle);
}

// ---- Commands --------------------------------------------------------------------------------

void frmVector::Command_Click(int index) {
    if (RunTableCommand(*this, *tables, nullptr, TableCommands, index)) return;
    switch (index) {
        case 1:  // "Iteration/FDA": opens or closes the menu
            if (menuOpen()) {
                Frame(panel::Menu)->hide();
                recompute();
                Label_Click(DV1Lng);
            } else {
                Frame(panel::Tables)->hide();
                Frame(panel::Menu)->show();
                ShowPicture();
                Label_Click(RowCell(TableVar1));
            }
            break;
        case 2:  // "Formulae*"
            FormulaeShown = !FormulaeShown;
            ShowPicture();
            break;
        case 3: {  // "C": every input and cell empty; the modes and their inputs stay
            for (int i = 0; i < MainInputs; ++i) bindings().setBound(i, Quantity());
            bindings().setBound(RangePercent, Quantity());
            bindings().setBound(IntervalPercent, Quantity());
            for (int r = DV1LngRow; r <= W2Row; ++r)
                for (int col = 0; col < 3; ++col) bindings().setBound(RowCell(r) + col, Quantity());
            recompute();
            Label_Click(DV1Lng);
            break;
        }
        case 6:
        case 7:
        case 8:
            handOver(index);
            break;
        case 10:
            tables->autoFill();
            Label_Click(RowCell(TableVar1));
            break;
        default:
            break;
    }
}

void frmVector::Command3_Click(int index) {
    tables->page = 0;
    switch (index) {
        case 0:  // "Cancel"
            Frame(panel::Menu)->hide();
            for (int f : {panel::DeltaV, panel::Angles, panel::SlipAndWeights, panel::Commands}) Frame(f)->show();
            recompute();
            Label_Click(Pdof1);
            break;
        case 1:
            tables->cycleIteration = TableVar1;
            tables->runIterationTables();
            break;
        case 2:
            tables->runFiniteDifference();
            break;
        default:
            break;
    }
}

void frmVector::Option6_Click(int index) {
    if (index < DV1LngRow || index > W2Row) return;
    TableVar1 = index;
    tables->cycleIteration = index;
    // Neither column offers the variable the other one holds.
    if (TableVar2 == index) {
        TableVar2 = 0;
        if (QRadioButton* na = Option7(cmd::NoSecondVariable)) na->setChecked(true);
    }
    for (int k = DV1LngRow; k <= W2Row; ++k) {
        Option6(k)->setEnabled(k != TableVar2);
        Option7(k)->setEnabled(k != TableVar1);
    }
    Label_Click(RowCell(index));
}

void frmVector::Option7_Click(int index) {
    if (index < 0 || index > W2Row) return;
    TableVar2 = index;
    for (int k = DV1LngRow; k <= W2Row; ++k) {
        Option6(k)->setEnabled(k != TableVar2);
        Option7(k)->setEnabled(k != TableVar1);
    }
    Label_Click(RowCell(index ? index : TableVar1));
}

// ---- Hand-overs ---------------------------------------------------------------------------------

void frmVector::handOver(int index) {
    const Settings& s = currentSettings();
    Result = SolveVectorMomentum(Case, s);
    HandOverRequest h;
    h.senderTag = QStringLiteral("VEC");
    h.transferFileName = momentum::transfer_sender::VectorFile;
    const char* form = "";
    if (index == 6) {
        form = "frmLM";
        h.receiverFlag = &HandoverFlags::TransferToLM;
        h.writeTransfer = [f = LmTransferOf(Result, s), s](CaseWriter& w) { momentum::WriteTransferFile(w, f, s); };
    } else if (index == 7) {
        form = "frmDigitalMomentum";
        h.receiverFlag = &HandoverFlags::VectorToDlm;
        h.writeTransfer = [f = DlmTransferOf(Result, s)](CaseWriter& w) { dlm::WriteDlmFile(w, f); };
    } else {
        form = "frmPDOF";
        h.receiverFlag = &HandoverFlags::VectorToPdof;
        h.writeTransfer = [r = Result, s](CaseWriter& w) { WritePdofTransfer(w, r, s); };
    }
    const ModuleInfo* receiver = currentModules() ? currentModules()->byFormName(QString::fromLatin1(form)) : nullptr;
    if (!receiver) {
        if (currentPrompter())
            currentPrompter()->message(
                {programTitle(), QStringLiteral("That window is not available."), MsgIcon::Error, MsgButtons::Ok, 0});
        return;
    }
    h.receiverTag = receiver->tag;
    const HandOverResult r = HandOver(h);
    if (!r.written && !r.message.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    // A flag no window took would make the receiver's next window read this file
    // instead of its own case.
    if (!r.received) handoverFlags().*(h.receiverFlag) = false;
    sessionFlags().PictureRefreshHold = true;
}

// ---- Case file ------------------------------------------------------------------------------------

void frmVector::resetCase() { ResetVecCase(Case); }

void frmVector::readCase(CaseReader& reader) { readWholeCase_ = ReadVecFile(reader, Case); }

void frmVector::writeCase(CaseWriter& writer) { WriteVecFile(writer, Case); }

void frmVector::caseLoaded() {
    EscapeToggle = false;
    for (int k : {1, 2}) Check1(k)->setChecked(false);
    // A hand-over brings no lateral delta-V: it follows the longitudinal one, PDOF1 and
    // the slip angle. A case saved here shows the one it was saved with, none where
    // none was taken, so a lateral delta-V typed (1e40, whose PDOF1 is all but 90) is
    // never worked out again into another number.
    if (const double lng = Case.input(DV1Lng).or0(); lng != 0 && !readWholeCase_)
        bindings().setBound(DV1Lat, LateralDeltaV(lng, Case.input(Pdof1).or0(), Case.input(SlipAngle).or0()));
    // The modes of the file, the menu closed, editing on the lateral delta-V.
    showModes();
    if (menuOpen()) Frame(panel::Menu)->hide();
    Form::caseLoaded();
}

// ---- Views ----------------------------------------------------------------------------------------

std::vector<FormView> frmVector::layoutViews() {
    const auto normal = [this] {
        tables->returnFromTables();
        Frame(panel::Menu)->hide();
        for (int f : {panel::DeltaV, panel::Angles, panel::SlipAndWeights, panel::Commands}) Frame(f)->show();
        FormulaeShown = false;
        TrianglesShown = false;
        EscapeToggle = false;
        for (int k : {1, 2}) Check1(k)->setChecked(false);
        Case.mode = InputMode::Angles;
        Case.adjustMode = false;
        showModes();
        refresh();
    };
    const auto withCase = [this, normal] {
        normal();
        const std::pair<int, const char*> typed[] = {{DV1Lng, "20"},   {Pdof1, "30"},  {Angle2, "150"},
                                                     {Angle3, "20"},   {Angle4, "60"}, {Weight1, "3000"},
                                                     {Weight2, "3500"}};
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(DV1Lng);
    };
    const auto withMenu = [this, withCase] {
        withCase();
        Command_Click(cmd::IterationMenu);
        enterInput(RangePercent, QStringLiteral("10"));
        enterInput(IntervalPercent, QStringLiteral("5"));
        Command_Click(cmd::AutoFill);
    };
    return {
        {QStringLiteral("inputs, empty"), [normal] { normal(); }},
        {QStringLiteral("inputs and diagram"), withCase},
        {QStringLiteral("formulae"), [this, withCase] { withCase(), Command_Click(cmd::Formulae); }},
        {QStringLiteral("components of DV1"),
         [this, withCase] {
             withCase();
             Check1(cmd::ComponentsV1)->setChecked(true);
             Check1_Click(cmd::ComponentsV1);
         }},
        {QStringLiteral("velocity triangles"),
         [this, withCase] {
             withCase();
             Picture1_MouseDown(2, 0, 0, 0);
         }},
        {QStringLiteral("speed V1 mode"),
         [this, withCase] {
             withCase();
             Check3(cmd::SpeedV1Mode)->setChecked(true);
             Check3_Click(cmd::SpeedV1Mode);
             enterInput(SpeedV1, QStringLiteral("60"));
         }},
        {QStringLiteral("menu"), withMenu},
        {QStringLiteral("iteration table"), [this, withMenu] { withMenu(), Command3_Click(cmd::IterationTable); }},
        {QStringLiteral("finite difference"), [this, withMenu] { withMenu(), Command3_Click(cmd::FiniteDifference); }},
    };
}

}  // namespace molvane::vec

#include "moc_vector_window.cpp"
