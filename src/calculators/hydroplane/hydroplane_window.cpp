/*
 * Builds the hydroplaning window and connects it to the model. Inputs are bound to the members of
 * Case and outputs to those of Result; solve() computes Result from Case, then writes a derived
 * length back and gives up a typed aspect ratio that the footprint replaces. The analysis menu has
 * its own formula choice, FdaFormula, apart from the wear option that selects the NASA/Horne
 * formula of the main outputs. Menu and tables run through a TableWorkflow, which is set up after
 * the widgets it refers to.
 */
#include "calculators/hydroplane/hydroplane_window.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "calculators/common/calculator_views.h"
#include "calculators/common/formula_panel.h"
#include "calculators/hydroplane/hydroplane_file.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "platform/help.h"

namespace molvane::h2o {

namespace {

QString Psi(double v, const Settings& s) { return TrimmedNumberText(v, s) + QStringLiteral("  PSI"); }

}  // namespace

frmH2O::frmH2O(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Hydroplane"));
    ApplyModuleInfo(*this, moduleInfo());
    // build() has to come before describeTables(), which hands on the tables page that build()
    // creates.
    build();
    describeTables();
}

frmH2O::~frmH2O() = default;

void frmH2O::build() {
    const auto [root, left, right] = TwoColumns(this);

    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Speed - Hydroplane"), this)));
    const QString pressureTip = QStringLiteral("Tire Air Pressure (PSI) - Navin : (Range 16 to 36 PSI)");
    const QString aspectTip = QStringLiteral("Tire Footprint (Width / Length) - Navin: (Range .6 to 1.4 Aspect Ratio)");
    bindings()
        .addInput(in, {Pressure, InputUnit::None, &Case.pressure}, QStringLiteral("Air Pressure (PSI)"), pressureTip)
        .caption->setToolTip(pressureTip);
    bindings()
        .addInput(in, {AspectRatio, InputUnit::None, &Case.aspectRatio}, QStringLiteral("Aspect Ratio"), aspectTip)
        .caption->setToolTip(aspectTip);
    // The fields below are fallbacks that win once filled in: width and length above 0 replace a
    // typed ratio (6 by 8 in gives 0.75), and two diameters above 0 replace a typed length.
    in.text(QStringLiteral("If Aspect Ratio Unknown Use"))->setToolTip(QStringLiteral("Use to Compute Aspect Ratio"));
    bindings().addInput(in, {Width, InputUnit::Inches, &Case.width}, QStringLiteral("Width"),
                        QStringLiteral("Width of Tire Footprint"));
    bindings().addInput(in, {Length, InputUnit::Inches, &Case.length}, QStringLiteral("Length"),
                        QStringLiteral("Length of Tire Footprint"));
    in.text(QStringLiteral("If Length Unknown Use"))
        ->setToolTip(QStringLiteral("Use to Compute Length of Tire Footprint"));
    bindings()
        .addInput(in, {DiameterH, InputUnit::Inches, &Case.diameterH}, QStringLiteral("H. Diameter"),
                  QStringLiteral("Horizontal Diameter"))
        .caption->setToolTip(QStringLiteral("Measure from 9 to 3 (clock positions)"));
    bindings()
        .addInput(in, {DiameterV, InputUnit::Inches, &Case.diameterV}, QStringLiteral("V. Diameter"),
                  QStringLiteral("Vertical Diameter"))
        .caption->setToolTip(QStringLiteral("Measure from 6 to 12 (clock positions)"));
    in.options(Option1, {{NormalWear, QStringLiteral("Normal wear")}, {BaldTires, QStringLiteral("Bald tires")}});
    Option1(NormalWear)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Down or \"Normal Wear\") Formula"));
    Option1(BaldTires)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Up or \"Bald Tires\") Formula"));
    // Checked before the handler is attached, so this does not start a recompute while the output
    // labels are still to be made.
    Option1(NormalWear)->setChecked(true);
    Option1.onClick([this](int i) { Option1_Click(i); });
    message = in.text({});
    message->setWordWrap(true);
    setNoteLine(message);
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    out.output(Dataout, TireOutput, QStringLiteral("Tire (NASA)"))->setToolTip(QStringLiteral("Normal/Bald"));
    bindings().addOutput(out, Dataout, PressureOutput, &Result.pressure, Psi, QStringLiteral("Air Pressure:"));
    bindings().addOutput(out, Dataout, AspectRatioOutput, &Result.aspectRatio, shows::Number,
                         QStringLiteral("Aspect Ratio:"));
    const struct {
        int title;
        const char* caption;
        const Quantity* speed;
        int output;
    } speeds[] = {{NasaTitle, "NASA-Horne (Aircraft) Formula", &Result.nasa, NasaOutput},
                  {9, "Horne (Truck) Formula", &Result.truck, TruckOutput},
                  {10, "Horne (Linear-Car) Formula", &Result.car, CarOutput},
                  {11, "Navin (Linear) Formula", &Result.navin, NavinOutput}};
    for (const auto& sp : speeds) {
        LabelA.add(sp.title, out.text(QString::fromLatin1(sp.caption)));
        bindings()
            .addOutput(out, Dataout, sp.output, sp.speed, shows::SpeedPrimary, QStringLiteral("Speed:"))
            ->setToolTip(QStringLiteral("Primary Speed"));
        // Both lines show the same speed in different units. The secondary output must be numbered
        // one above its primary, since it is found as sp.output + 1.
        bindings()
            .addOutput(out, Dataout, sp.output + 1, sp.speed, shows::SpeedSecondary, QStringLiteral("Speed:"))
            ->setToolTip(QStringLiteral("Secondary Speed"));
    }
    bindings().declareMagnitudes(
        Dataout, {PressureOutput, AspectRatioOutput, NasaOutput, NasaSecondaryOutput, TruckOutput, TruckSecondaryOutput,
                  CarOutput, CarSecondaryOutput, NavinOutput, NavinSecondaryOutput});
    left->addWidget(Frame(OutputPanel));

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(this)));
    cmd.button(Command, OpenButton, QStringLiteral("Open .H2O File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .H2O File"));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae"));
    cmd.button(Command, CompareButton, QStringLiteral("Compare Formulae*"));
    cmd.button(Command, MenuButton, QStringLiteral("Finite Difference Analysis Menu"));
    cmd.span(checkNP());
    right->addWidget(Frame(CommandPanel));

    // The analysis menu: Minimum and Maximum of each variable, the range, the formula.
    GridBuilder m(Frame.add(MenuPanel, new QGroupBox(QStringLiteral("Finite Difference Analysis Menu"), this)));
    menu = AddTableMenuCells(m, menuCells(), menuWindow());
    menu->rangeLabel()->setToolTip(QStringLiteral("Range Above and Below Baseline"));
    m.options(Option2, {{NasaSpinDown, QStringLiteral("NASA/Horne SD")},
                        {NasaSpinUp, QStringLiteral("NASA/Horne SU")},
                        {HorneTruck, QStringLiteral("Horne (Truck)")},
                        {HorneCar, QStringLiteral("Horne (Linear-Car)")},
                        {Navin, QStringLiteral("Navin (Linear)")}});
    Option2(NasaSpinDown)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Down or \"Normal Wear\") Formula"));
    Option2(NasaSpinUp)->setToolTip(QStringLiteral("NASA-Horne (Aircraft Spin-Up or \"Bald Tires\") Formula"));
    Option2(HorneTruck)->setToolTip(QStringLiteral("Horne (Truck) Formula"));
    Option2(HorneCar)->setToolTip(QStringLiteral("Horne (Linear-Car) Formula"));
    Option2(Navin)->setToolTip(QStringLiteral("Navin (Linear) Formula"));
    // Also checked ahead of its handler: Option2_Click uses `tables`, which exists only after
    // describeTables().
    Option2(Navin)->setChecked(true);
    Option2.onClick([this](int i) { Option2_Click(i); });
    m.button(Command, AnalysisButton, QStringLiteral("Finite Difference Analysis"));
    m.button(Command, CancelButton, QStringLiteral("Cancel"));
    // One handler serves the command panel and the analysis menu, whose buttons share the Command
    // array.
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(MenuPanel));
    Frame(MenuPanel)->hide();
    placeNumberPadBelow(right);

    // Titles above their four lines: NASA/Horne, truck, car, Navin.
    FrameF = calc::AddFormulaPanel(this, right, LabelF,
                                   {0, 1, 2, 3, 4, 17, 5, 6, 7, 8, 18, 9, 10, 11, 12, 19, 13, 14, 15, 16});
    LabelF(FormulaHeading)->setText(QStringLiteral("NASA-Horne (Aircraft Spin Down) Formula"));

    table = AddTablesPage(*this, root, TablesPanel, QStringLiteral("Speed - Hydroplane"), H2oTableColumns);
}

void frmH2O::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    d.nominal = [this](int r) { return AutoFillBase(r, Case, currentSettings()); };
    d.fdOptions = 5;
    d.fdQualifies = [](int) { return true; };
    d.selectFd = [this](int k) { Option2_Click(k); };
    // Case, formula and settings are read when the table is shown, so it follows later edits. The
    // cast to Formula relies on Option2_Click keeping FdaFormula between 1 and 5.
    d.showFiniteDifference = [this](TablePanel& p) {
        ShowFdGridPage(p, BuildH2oFdTable(Case, Formula(FdaFormula), CellCaptions(Label), currentSettings()),
                       H2oTableColumns);
    };
    DescribeTablesPage(d, menuWindow(), TablesPanel, table, [] { return Pressure; });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
    tables->cycleFd = FdaFormula;
}

void frmH2O::ShowMainFrames() { ShowMainPanels(menuWindow()); }

// Returns the window to its main panels, with the menu and tables closed, then writes the inputs
// in the current units and recomputes. It does nothing while events are suppressed.
void frmH2O::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    Frame(MenuPanel)->hide();
    Frame(TablesPanel)->hide();
    Command(MenuButton)->setEnabled(true);
    ShowMainFrames();
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Pressure);
}

bool frmH2O::inputLeft(int left, int) {
    // While width and length give the aspect ratio, a ratio typed is none the window
    // computes with: once typed it is given up, as every solve gives it up, so the
    // input, the case and its file all hold none and the ratio in use shows beside it.
    if (left == AspectRatio && Result.aspectFromFootprint && Case.aspectRatio.given()) {
        // solve() leaves a typed ratio alone while its field is being edited, so that typing is
        // not wiped out; leaving the field is the moment to drop it. The flag tested above comes
        // from the last solve.
        bindings().setBound(AspectRatio, Quantity());
        recompute();
    }
    return true;
}

void frmH2O::inputChanged(int, const QString&) {}

SolveStatus frmH2O::solve() {
    const Settings& s = currentSettings();
    // Assigned over the existing object, because the outputs were bound to the addresses of its
    // members.
    Result = SolveH2o(Case, s);
    bindings().noteFields(Result.notes);
    // A case the form refuses (text that is no number, a speed grown from an overflow)
    // shows no formula with its numbers either.
    const SolveStatus status = refuseImpossibleResults(Result.status);
    // A refusal is copied into Result so that solved() below is false and the formula lines are
    // cleared.
    if (status != SolveStatus::Solved) Result.status = status;
    // A length from the diameters is the case's length; an aspect ratio from the
    // footprint stands in for a typed one, which is given up as the window shows it.
    if (Result.derivedLength.given() && !(Case.length == Result.derivedLength)) {
        // The case takes the derived length at once, while the field is rewritten only if it is
        // not being edited. Diameters of 28 and 27 in store 10.39 in; a vertical diameter not
        // below the horizontal one stores 0, in place of a typed length too. The comparison above
        // skips the write when nothing changed.
        Case.length = Result.derivedLength;
        if (editLabelIndex() != Length) bindings().setBound(Length, Result.derivedLength);
    }
    // Dropping the typed ratio does not change the answer: SolveH2o uses W / L whenever both are
    // above 0, and the ratio in use stays in Result.aspectRatio.
    if (Result.aspectFromFootprint && Case.aspectRatio.given() && editLabelIndex() != AspectRatio)
        bindings().setBound(AspectRatio, Quantity());
    Dataout(TireOutput)->setText(Case.normalWear ? QStringLiteral("Normal") : QStringLiteral("Bald"));
    LabelA(NasaTitle)->setText(Result.nasaTitle);
    // All twenty texts are written, empty ones included, so a formula that gives no speed this
    // time keeps no numbers from the last case.
    if (Result.solved()) {
        for (int i = 0; i < 20; ++i)
            if (QLabel* l = LabelF(i)) l->setText(Result.formula[size_t(i)]);
    } else {
        for (int i = 1; i <= 16; ++i) LabelF(i)->clear();
    }
    return status;
}

bool frmH2O::Form_KeyPress(int ascii) { return ascii == key::Enter; }

// The wear option changes only the NASA/Horne speed and its texts: at 35 psi, normal wear gives
// 15.18 * sqrt(35) = 89.8 f/s and bald tires 13.244 * sqrt(35) = 78.4 f/s.
void frmH2O::Option1_Click(int index) {
    Case.normalWear = index == NormalWear;
    recompute();
}

void frmH2O::Option2_Click(int index) {
    // Reached from a click and from the workflow's selectFd. Other numbers are turned away because
    // the choice later becomes a Formula and an index into the table titles.
    if (index < NasaSpinDown || index > Navin) return;
    FdaFormula = index;
    // The workflow holds its own copy of the choice, which has to stay in step with FdaFormula.
    // There is no recompute, as the main outputs do not depend on it.
    tables->cycleFd = index;
    CheckQuietly(Option2(index));
}

// Used both to build the menu and to describe it to the workflow, so the two agree. The names must
// follow the order of MenuRow.
TableMenuCellsLayout frmH2O::menuCells() {
    return MenuCellsOf(Case,
                       {QStringLiteral("Air Pressure"), QStringLiteral("Aspect Ratio"), QStringLiteral("Width"),
                        QStringLiteral("Length")},
                       FirstCell, RangePercent, -1,
                       [](int r) { return r >= WidthRow ? InputUnit::Inches : InputUnit::None; });
}

TableMenuWindow frmH2O::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, Pressure);
    m.buttons.finiteDifference = AnalysisButton;
    return m;
}

void frmH2O::Command_Click(int index) {
    // The shared menu handling goes first; a command it takes never reaches the switch.
    if (RunTableMenuCommand(menuWindow(), index)) return;
    switch (index) {
        case FormulaeButton:
            OpenHelpPdf(QStringLiteral("SpeedH20.pdf"));
            break;
        case CompareButton:
            Frame(MenuPanel)->hide();
            Command(MenuButton)->setEnabled(true);
            // The same button opens and closes the formula panel; the menu is closed either way.
            FrameF->setVisible(!FrameF->isVisible());
            Label_Click(Pressure);
            break;
        case MenuButton:
            // Row r has the number of its input, and its bounds are cells RowCell(r) and the next:
            // 7 and 8 for pressure, 13 and 14 for length. They are set at each opening, so filling
            // an input frees its bounds again. A ratio given up in favour of the footprint leaves
            // its input empty, and its bounds are disabled.
            ShowTableMenu(menuWindow());
            // A variable whose input is empty has nothing to vary: its bounds rest.
            for (int r = PressureRow; r <= LengthRow; ++r)
                for (int n : {RowCell(r), RowCell(r) + 1})
                    if (ValueLabel* l = Label(n)) l->setEnabled(!Label(r)->caption().isEmpty());
            Label_Click(FirstCell);
            break;
        default:
            break;
    }
}

std::vector<FormView> frmH2O::layoutViews() {
    // The formula panel must start hidden, because the "formulae" view opens it through the toggle
    // in Command_Click.
    const auto start = [this] {
        refresh();
        FrameF->hide();
    };
    std::vector<calc::CaseView> views{{QStringLiteral("formulae"), [this] { Command_Click(CompareButton); }}};
    for (FormView& v : TableMenuViews(menuWindow())) views.push_back({v.name, v.show});
    // With 35 psi, a ratio of .7 and normal wear, every formula has a speed to show: about 89.8
    // f/s for NASA/Horne, 82.4 for truck, 95.3 for linear car and 97.0 for Navin.
    return calc::CaseViews(*this, start, {{Pressure, "35"}, {AspectRatio, ".7"}}, std::move(views));
}

// ReadH2oFile resets and fills Case in place, so the addresses given to the input bindings stay
// valid.
void frmH2O::readCase(CaseReader& reader) { ReadH2oFile(reader, Case); }

void frmH2O::writeCase(CaseWriter& writer) { WriteH2oFile(writer, Case); }

void frmH2O::caseLoaded() {
    // The wear choice is not among the bound inputs, so its option button is set from the case
    // here.
    CheckQuietly(Option1(Case.normalWear ? NormalWear : BaldTires));
    Form::caseLoaded();
}

ModuleInfo frmH2O::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("H2O");
    // Matches the name under which hydroplane_file.cpp declares the case layout; the two must
    // change together.
    m.extensions = {QStringLiteral("h2o")};
    m.title = QStringLiteral("Hydroplane Speed");
    m.formName = QStringLiteral("frmH2O");
    m.menu = {QStringLiteral("mnuSPDH2O"), QStringLiteral("Speed - Hydroplane"), QStringLiteral("mnuMOMisc"),
              QStringLiteral("H2O (%1) - Hydroplane Speed")};
    m.openFilters = {QStringLiteral("Hydroplaning Speed (*.h2o) files")};
    m.dialogTitle = QStringLiteral("Speed - Hydroplane File");
    m.dialogFilter = QStringLiteral("Speed - Hydroplane (*.h2o) files|*.h2o");
    m.helpPdf = QStringLiteral("moh2o.pdf");
    m.helpAnchor = QStringLiteral("#Module34");
    return m;
}

}  // namespace molvane::h2o

#include "moc_hydroplane_window.cpp"
