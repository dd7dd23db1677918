#include "calculators/rpm_speed/rpm_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <utility>

#include "calculators/common/calculator_views.h"
#include "calculators/common/formula_panel.h"
#include "calculators/rpm_speed/rpm_file.h"
#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"

namespace molvane::rpm {

namespace {}  // namespace

frmRPM::frmRPM(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Speed from RPM"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
    describeTables();
}

frmRPM::~frmRPM() = default;

void frmRPM::build() {
    const auto [root, left, right] = TwoColumns(this);

    // The binding table: every input, menu cell and output with its field and unit.
    GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Speed from RPM"), this)));
    bindings().addInput(in, {EngineRpm, InputUnit::None, &Case.engineRpm}, QStringLiteral("Engine RPM"),
                        QStringLiteral("Engine RPM"));
    // The window writes the engine speed a target speed needs here: room for it from
    // the start, so it never widens the inputs' column.
    Label(EngineRpm)->setMinimumWidth(Label(EngineRpm)->fontMetrics().horizontalAdvance(QStringLiteral("000000.0000")));
    bindings().addInput(in, {TransmissionRatio, InputUnit::None, &Case.transmission},
                        QStringLiteral("Tran Gr Ratio (?:1)"), QStringLiteral("Transmission Gear Ratio"));
    bindings().addInput(in, {DifferentialRatio, InputUnit::None, &Case.differential},
                        QStringLiteral("Diff Gr Ratio (?:1)"), QStringLiteral("Differential Gear Ratio"));
    // A reason names the two ratios by their captions. The message line wraps, and it
    // would break "(?:1)" after its colon: an invisible word joiner keeps it whole.
    for (const auto& [index, name] :
         {std::pair{TransmissionRatio, "Tran Gr Ratio (?:"}, std::pair{DifferentialRatio, "Diff Gr Ratio (?:"}})
        bindings().nameInput(index, QString::fromLatin1(name) + QChar(0x2060) + QStringLiteral("1)"));
    bindings().addInput(in, {TireRadius, InputUnit::Inches, &Case.tireRadius}, QStringLiteral("Tire Radius"),
                        QStringLiteral("Drive Tire Radius"));
    in.text(QStringLiteral("Center of Hub to Road Surface"));
    in.text(QStringLiteral("Compute Tire Radius"))->setStyleSheet(QStringLiteral("color: blue"));
    bindings().addInput(in, {TireWidth, InputUnit::None, &Case.tireWidth}, QStringLiteral("Width (mm)"),
                        QStringLiteral("Width"));
    bindings().addInput(in, {AspectRatio, InputUnit::None, &Case.aspectRatio}, QStringLiteral("/ Profile (%)"),
                        QStringLiteral("Profile (Aspect Ratio)"));
    bindings().addInput(in, {RimDiameter, InputUnit::None, &Case.rimDiameter}, QStringLiteral("R Rim (in)"),
                        QStringLiteral("Wheel (Rim) Diameter"));
    in.text(QStringLiteral("Example:  255 / 60 R 15"));
    // The computed height and radius stand on rows of their own, so their texts never
    // widen the inputs' column.
    const auto computedRow = [this, &in](int index, const QString& caption, const QString& tip) {
        auto* row = new QWidget(Frame(InputPanel));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(new QLabel(caption, row));
        auto* value = new ValueLabel(row);
        Label2.add(index, value);
        value->setToolTip(tip);
        // Room for any radius from the start: a longer text never moves the inputs.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral(" 0000.0000  cm ")));
        value->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        h->addWidget(value, 1);
        in.span(row);
        return value;
    };
    computedRow(HeightLabel, QStringLiteral("Computed Height:"), QStringLiteral("Tire Height"));
    ValueLabel* computed = computedRow(RadiusLabel, QStringLiteral("Computed Radius:"),
                                       QStringLiteral("Left Click to Transfer to Tire Radius"));
    computed->setCursor(Qt::PointingHandCursor);
    connect(computed, &ValueLabel::clicked, this, [this] { Label2_Click(RadiusLabel); });
    in.text(QStringLiteral("Compute RPM for Target Speed"))->setStyleSheet(QStringLiteral("color: blue"));
    bindings().addInput(in, {TargetSpeed, InputUnit::Speed, &Case.targetSpeed}, QStringLiteral("Target Speed"),
                        QStringLiteral("Target Speed"));
    in.button(Command, ClearButton, QStringLiteral("Clear"));
    auto* note = new QLabel(Frame(InputPanel));
    note->setWordWrap(true);
    in.span(note);
    setNoteLine(note);
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    bindings().addOutput(out, Data, RpmOutput, &Result.engineRpm, shows::Number, QStringLiteral("Engine RPM:"));
    bindings().addOutput(out, Data, TransmissionOutput, &Result.transmission, shows::Number,
                         QStringLiteral("Transmission:"));
    bindings().addOutput(out, Data, DifferentialOutput, &Result.differential, shows::Number,
                         QStringLiteral("Differential:"));
    bindings().addOutput(out, Data, RadiusOutput, &Result.tireRadius, shows::LengthIn, QStringLiteral("Tire Radius:"));
    bindings()
        .addOutput(out, Data, SpeedOutput, &Result.speed, shows::SpeedPrimary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Primary Speed"));
    bindings()
        .addOutput(out, Data, SpeedSecondaryOutput, &Result.speed, shows::SpeedSecondary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Secondary Speed"));
    out.text(QStringLiteral("Alternate Tire Radius Data"));
    bindings().addOutput(out, Data, AlternateRadiusOutput, &Result.alternateRadius, shows::LengthIn,
                         QStringLiteral("Alt. Tire Radius:"));
    bindings().addOutput(out, Data, AlternateSpeedOutput, &Result.alternateSpeed, shows::SpeedPrimary,
                         QStringLiteral("Speed:"));
    bindings().addOutput(out, Data, AlternateSpeedSecondaryOutput, &Result.alternateSpeed, shows::SpeedSecondary,
                         QStringLiteral("Speed:"));
    bindings().declareMagnitudes(
        Data, {RpmOutput, TransmissionOutput, DifferentialOutput, RadiusOutput, SpeedOutput, SpeedSecondaryOutput,
               AlternateRadiusOutput, AlternateSpeedOutput, AlternateSpeedSecondaryOutput});
    left->addWidget(Frame(OutputPanel));

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(this)));
    cmd.button(Command, MenuButton, QStringLiteral("Iteration / Finite Difference"));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae*"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .RPM File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .RPM File"));
    cmd.span(checkNP());
    right->addWidget(Frame(CommandPanel));

    // Iteration / FDA menu.
    GridBuilder m(Frame.add(MenuPanel, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), this)));
    const TableMenuCellsLayout cells = menuCells();
    menu = AddTableMenuCells(m, cells, menuWindow());
    Check1 = AddIterationMenuCommands(m, Option1, RowOption(RpmRow), cells.variables, menuWindow());
    Option1.onClick([this](int i) { Option1_Click(i); });
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(MenuPanel));
    Frame(MenuPanel)->hide();
    placeNumberPadBelow(right);

    // Formula panel, in the menu's place.
    FrameF = calc::AddFormulaPanel(this, right, LabelF, 1, FormulaLines);
    LabelF(1)->setText(QStringLiteral("Basic Formula"));

    // Tables page.
    table = AddTablesPage(*this, root, TablesPanel, QStringLiteral("Speed from RPM Tables"), RpmTableColumns);
    CheckQuietly(Option1(RowOption(RpmRow)));
}

void frmRPM::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    d.nominal = [this](int r) { return AutoFillBase(r, Case, currentSettings()); };
    d.iterationOptions = MenuRows;
    d.iterationQualifies = [this](int r) { return AllCellsNumbersAnyNonZero(tables->rowValues(r)); };
    d.selectIteration = [this](int r) { Option1_Click(RowOption(r)); };
    d.buildPage = [this](int page, bool allRows) {
        const RpmTable t = BuildRpmTable(Case, TableRow, page, allRows, currentSettings());
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.afterPage = [this](TablePanel& p) {
        // The speeds and the varied input stand out in every filled row.
        for (int row = 1; row <= TableRowsPerPage; ++row) {
            if (p.cell(row, 0).isEmpty()) continue;
            for (int col : {4, 5, TableRow - 1}) p.setCellBold(row, col, true);
        }
    };
    d.showFiniteDifference = [this](TablePanel& p) {
        ShowSpeedFdPage(p, BuildRpmFdTable(Case, CellCaptions(Label), currentSettings()), RpmTableColumns);
    };
    d.sendToDoc = Check1;
    DescribeTablesPage(d, menuWindow(), TablesPanel, table, [] { return FirstCell; });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Inputs -------------------------------------------------------------------------

void frmRPM::ShowMainFrames() { ShowMainPanels(menuWindow()); }

void frmRPM::Form_Resize() {
    Frame(TablesPanel)->hide();
    ShowMainFrames();
    if (sessionFlags().SuppressEvents) return;
    // Every re-display computes the speed from the engine speed: a target speed is
    // given up, as starting to edit the engine speed gives it up.
    giveUpTarget();
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(EngineRpm);
}

void frmRPM::prepareEdit(int index) {
    if (index == EngineRpm && giveUpTarget()) {
        recompute();
    } else if (index == TargetSpeed && !Case.targetSpeed.given() && !bindings().holdsTextThatIsNoNumber(TargetSpeed)) {
        // Moving onto the target speed changes nothing on show: the engine speed stands
        // until a target gives its own, and is kept to come back where the target is
        // emptied again.
        engineRpmAtTargetEdit_ = Case.engineRpm;
    }
}

void frmRPM::showEngineRpm() { bindings().setBound(EngineRpm, Case.engineRpm); }

bool frmRPM::giveUpTarget() {
    if (!Case.targetSpeed.given()) return false;
    // Back to the speed from the engine speed: the engine speed the target gave stays,
    // and where it gave none (a target that does not solve) the engine speed typed
    // before it shows again. Text that is no number stands with its reason.
    if (Case.engineRpm.blank()) Case.engineRpm = engineRpmAtTargetEdit_;
    bindings().setBound(TargetSpeed, Quantity());
    showEngineRpm();
    return true;
}

void frmRPM::inputChanged(int index, const QString&) {
    // Without a target speed the engine speed is the one typed before it, shown in its
    // input with the speed from it; a target that cannot be taken (a word, "1e400", or "12e" once left)
    // gives no engine speed at all, so the case holds none while the input shows none.
    // A target whose exponent is still to be typed ("12e") holds no value either, and
    // gives none as a word does: the engine speed is the window's to derive here, where
    // the form's rule does not reach.
    if (index == TargetSpeed && (!Case.targetSpeed.given() || bindings().holdsNumberStillBeingTyped(index)))
        bindings().setBound(EngineRpm, bindings().holdsTextWithoutAValue(index) ? Quantity() : engineRpmAtTargetEdit_);
    if ((index >= EngineRpm && index <= TargetSpeed) || (index >= TireWidth && index <= RimDiameter)) {
        Command(MenuButton)->setEnabled(true);
        Frame(MenuPanel)->hide();
    }
}

SolveStatus frmRPM::solve() {
    const Settings& s = currentSettings();
    Result = SolveRpm(Case, s);
    // A target speed that cannot be taken gives no engine speed: the target says why,
    // and the engine speed it leaves blank is not missing of its own.
    if (bindings().holdsTextThatIsNoNumber(TargetSpeed))
        std::erase_if(Result.notes, [this](const FieldNote& n) { return n.field == &Case.engineRpm; });
    bindings().noteFields(Result.notes);
    // A case the form refuses (an input holding text that is no number, an impossible
    // result) shows nothing of it: no formula, no engine speed kept. The tire size's
    // height and radius need its three inputs alone: a word elsewhere leaves them (a
    // word in one of the three leaves that input blank, and so no tire size).
    const SolveStatus status = refuseImpossibleResults(Result.status);
    if (status != Result.status) {
        RpmResult refused;
        refused.status = status;
        // So does a number whose exponent is still to be typed ("12e"): the form's refusal
        // does not say its cause, and the tire size texts are the window's own.
        if (bindings().holdsTextWithoutAValue()) {
            refused.tireHeight = Result.tireHeight;
            refused.alternateRadius = Result.alternateRadius;
        }
        Result = refused;
    }
    if (Case.targetSpeed.given()) {
        // The engine speed the target speed needs is kept as the window shows it, and
        // a target that gives none leaves none in the case, as in its input.
        Case.engineRpm = Result.solved() && Result.fromTarget ? Result.engineRpm : Quantity();
        if (editLabelIndex() != EngineRpm) showEngineRpm();
    }
    for (int i = 1; i <= FormulaLines; ++i)
        LabelF(i)->setText(Result.solved() ? Result.formula[size_t(i - 1)]
                                           : (i == 1 ? QStringLiteral("Basic Formula") : QString()));
    Label2(HeightLabel)->setText(Result.tireHeight.given() ? FmtLengthIn(Result.tireHeight.or0(), s).text : QString());
    Label2(RadiusLabel)
        ->setText(Result.alternateRadius.given() ? FmtLengthIn(Result.alternateRadius.or0(), s).text : QString());
    return status;
}

void frmRPM::Label2_Click(int index) {
    if (index != RadiusLabel || !Result.alternateRadius.given()) return;
    bindings().setBound(TireRadius, Result.alternateRadius);
    recompute();
    Label_Click(TireRadius);
}

bool frmRPM::Form_KeyPress(int ascii) {
    // Enter only walks the inputs; it never reaches the edit box.
    return ascii == key::Enter;
}

// ---- Menu ----------------------------------------------------------------------------

void frmRPM::Option1_Click(int index) {
    if (index < RowOption(RpmRow) || index > RowOption(RadiusRow)) return;
    TableRow = index - RowOption(RpmRow) + RpmRow;
    tables->cycleIteration = TableRow;
    CheckQuietly(Option1(index));
}

TableMenuCellsLayout frmRPM::menuCells() {
    return MenuCellsOf(Case,
                       {QStringLiteral("Engine RPM"), QStringLiteral("Tran Gr (?:1)"), QStringLiteral("Diff Gr (?:1)"),
                        QStringLiteral("Tire Radius")},
                       FirstCell, RangePercent, IntervalPercent,
                       [](int r) { return r == RadiusRow ? InputUnit::Inches : InputUnit::None; });
}

TableMenuWindow frmRPM::menuWindow() { return MenuWindowOf(*this, EngineRpm); }

void frmRPM::Command_Click(int index) {
    if (RunTableMenuCommand(menuWindow(), index)) return;
    switch (index) {
        case ClearButton:
            ClearInputs(*this, EngineRpm, RimDiameter);
            break;
        case MenuButton:
            ShowTableMenu(menuWindow());
            Label_Click(FirstCell);
            break;
        case FormulaeButton:
            FrameF->setVisible(!FrameF->isVisible());
            if (Case.targetSpeed.blank()) Label_Click(EngineRpm);
            break;
        default:
            break;
    }
}

// ---- Views ---------------------------------------------------------------------------

std::vector<FormView> frmRPM::layoutViews() {
    const auto start = [this] {
        refresh();
        Command_Click(CancelButton);
        FrameF->hide();
    };
    std::vector<calc::CaseView> views{{QStringLiteral("formulae"), [this] { Command_Click(FormulaeButton); }}};
    for (FormView& v : TableMenuViews(menuWindow())) views.push_back({v.name, v.show});
    return calc::CaseViews(*this, start,
                           {{EngineRpm, "2000"},
                            {TransmissionRatio, "1"},
                            {DifferentialRatio, "3.08"},
                            {TireRadius, "13"},
                            {TireWidth, "255"},
                            {AspectRatio, "60"},
                            {RimDiameter, "15"}},
                           std::move(views));
}

// ---- Case file -----------------------------------------------------------------------

void frmRPM::readCase(CaseReader& reader) { ReadRpmFile(reader, Case); }

void frmRPM::writeCase(CaseWriter& writer) { WriteRpmFile(writer, Case); }

ModuleInfo frmRPM::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("RPM");
    m.extensions = {QStringLiteral("rpm")};
    m.title = QStringLiteral("Speed from RPM");
    m.formName = QStringLiteral("frmRPM");
    m.menu = {QStringLiteral("mnuMOMiscRPM"), QStringLiteral("Speed - RPM"), QStringLiteral("mnuMOMisc"),
              QStringLiteral("RPM (%1) - Speed from RPM")};
    m.openFilters = {QStringLiteral("Speed from RPM (*.rpm) files")};
    m.dialogTitle = QStringLiteral("Speed from RPM File");
    m.dialogFilter = QStringLiteral("Speed from RPM (*.rpm) files|*.rpm");
    m.helpPdf = QStringLiteral("morpm.pdf");
    m.helpAnchor = QStringLiteral("#Module35");
    return m;
}

}  // namespace molvane::rpm

#include "moc_rpm_window.cpp"
