/*
 * Builds the critical-speed window, turns each edit into a fresh solve and shows the results.
 * Inputs are bound to fields of Case and outputs to fields of Result, so solve() works on those
 * two structs and the shared bindings carry values to and from the controls. The iteration and
 * finite-difference tables read the same Case through callbacks handed to the table workflow.
 * TableRow, GraphView and ActiveGraph hold the state of the menu and the sketch pages; inputs,
 * menu, formula panel and pictures share the window's room, so opening one view usually closes
 * another.
 */
#include "calculators/yaw/yaw_window.h"

#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "calculators/common/calculator_views.h"
#include "calculators/common/formula_panel.h"
#include "calculators/yaw/yaw_file.h"
#include "calculators/yaw/yaw_sketch.h"
#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/copy_option.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "platform/help.h"

namespace molvane::yaw {

namespace {

// The output formats the window's labels take beyond the shared ones.

}  // namespace

frmYaw::frmYaw(QWidget* parent) : Form(parent) {
    flowPanelsIntoRoom();
    setCaption(QStringLiteral("Yaw/Critical Speed"));
    ApplyModuleInfo(*this, moduleInfo());
    // Filled before build(), which passes these actions to both picture boxes. The first redraws
    // the current page, the second steps to the next one.
    actions_ = {[this] { DrawCurveGraphics(); }, [this] { AdvanceGraphView(); }};
    build();
    // Must follow build(): the description takes the table panel and the Check1 box that build()
    // creates.
    describeTables();
}

// Defined here because the header only forward-declares TableWorkflow, and the unique_ptr member
// needs the complete type to destroy it.
frmYaw::~frmYaw() = default;

void frmYaw::build() {
    const auto [root, left, right] = TwoColumns(this);

    // The binding table: every input, menu cell and output with its field and unit.
    GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Critical Speed"), this)));
    bindings().addInput(in, {Radius, InputUnit::Length, &Case.radius}, QStringLiteral("Radius"),
                        QStringLiteral("Curve Radius"));
    Label7 = in.text(QStringLiteral("or"));
    bindings().addInput(in, {Chord, InputUnit::Length, &Case.chord}, QStringLiteral("Chord"), QStringLiteral("Chord"));
    bindings().addInput(in, {MiddleOrdinate, InputUnit::Length, &Case.middleOrdinate},
                        QStringLiteral("Middle Ordinate"), QStringLiteral("Middle Ordinate"));
    in.text(QStringLiteral("Surface"));
    bindings().addInput(in, {Mu, InputUnit::None, &Case.mu}, QStringLiteral("Mu"), QStringLiteral("Surface Friction"));
    Option4 = new QRadioButton(QStringLiteral("fa"));
    Option4->setToolTip(QStringLiteral("Drag Factor from the Drag Factor window"));
    // Qt does not let the checked button of an auto-exclusive group be unchecked, so without this
    // the setChecked(false) in AdvanceGraphView would have no effect.
    Option4->setAutoExclusive(false);
    in.span(Option4);
    setDragFactorOption(Option4, Mu);
    in.text(QStringLiteral("+/-"));
    bindings().addInput(in, {Superelevation, InputUnit::None, &Case.superelevation}, QStringLiteral("Superelevation"),
                        QStringLiteral("Superelevation"));
    in.text(QStringLiteral("Optional"));
    bindings().addInput(in, {Track, InputUnit::Depth, &Case.track}, QStringLiteral("Vehicle Track"),
                        QStringLiteral("Vehicle Track"));
    auto* note = new QLabel(Frame(InputPanel));
    note->setWordWrap(true);
    in.span(note);
    setNoteLine(note);
    left->addWidget(Frame(InputPanel));

    GridBuilder out(Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Output"), this)));
    bindings().addOutput(out, Dataout, AdjustedRadiusOutput, &Result.adjustedRadius, shows::Length,
                         QStringLiteral("Radius (Adj.):"));
    // Finds the caption that stands in column 0 of the adjusted radius's row and keeps it in
    // LabelA, so that solve() can hide caption and value together. The entry is null if that cell
    // holds something other than a label, which is why solve() tests it before use.
    if (auto* grid = qobject_cast<QGridLayout*>(Frame(OutputPanel)->layout())) {
        int row = 0, col = 0, rows = 0, cols = 0;
        grid->getItemPosition(grid->indexOf(Dataout(AdjustedRadiusOutput)), &row, &col, &rows, &cols);
        if (QLayoutItem* item = grid->itemAtPosition(row, 0))
            LabelA.add(AdjustedRadiusOutput, qobject_cast<QLabel*>(item->widget()));
    }
    bindings().addOutput(out, Dataout, ChordOutput, &Result.chord, shows::Length, QStringLiteral("Chord:"));
    bindings().addOutput(out, Dataout, MiddleOrdinateOutput, &Result.middleOrdinate, shows::Length,
                         QStringLiteral("Middle Ordinate:"));
    bindings().addOutput(out, Dataout, TrackOutput, &Result.track, shows::FeetAsInches,
                         QStringLiteral("Vehicle Track:"));
    bindings().addOutput(out, Dataout, RadiusOutput, &Result.radius, shows::Length, QStringLiteral("Radius:"));
    bindings().addOutput(out, Dataout, ArcAngleOutput, &Result.arcAngle, shows::DegreesText,
                         QStringLiteral("Arc Angle:"));
    bindings().addOutput(out, Dataout, MuOutput, &Result.mu, shows::Plain, QStringLiteral("Mu:"));
    bindings().addOutput(out, Dataout, SuperelevationOutput, &Result.superelevation, shows::Plain,
                         QStringLiteral("Superelevation :"));
    bindings().addOutput(out, Dataout, FrictionOutput, &Result.friction, shows::Plain,
                         QStringLiteral("Friction Factor:"));
    // Both rates are bound to the friction factor itself. Result has no rate of its own here: the
    // two formats turn the one number into the primary and the secondary unit. The two speed
    // labels share Result.speed in the same way.
    bindings().addOutput(out, Dataout, RatePrimaryOutput, &Result.friction, shows::AccelPrimary,
                         QStringLiteral("Rate:"));
    bindings().addOutput(out, Dataout, RateSecondaryOutput, &Result.friction, shows::AccelSecondary,
                         QStringLiteral("Rate:"));
    bindings().addOutput(out, Dataout, TimeOutput, &Result.time, shows::Seconds,
                         QStringLiteral("Time           (Sc):"));
    bindings().addOutput(out, Dataout, DistanceOutput, &Result.arcLength, shows::Length,
                         QStringLiteral("Distance     (Sc):"));
    bindings()
        .addOutput(out, Dataout, SpeedPrimaryOutput, &Result.speed, shows::SpeedPrimary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Primary Speed"));
    bindings()
        .addOutput(out, Dataout, SpeedSecondaryOutput, &Result.speed, shows::SpeedSecondary, QStringLiteral("Speed:"))
        ->setToolTip(QStringLiteral("Secondary Speed"));
    // Lists every output except the superelevation, whose input is marked +/- because its sign
    // carries meaning. A new output that is a plain size belongs in this list.
    bindings().declareMagnitudes(
        Dataout, {AdjustedRadiusOutput, ChordOutput, MiddleOrdinateOutput, TrackOutput, RadiusOutput, ArcAngleOutput,
                  MuOutput, FrictionOutput, RatePrimaryOutput, RateSecondaryOutput, TimeOutput, DistanceOutput,
                  SpeedPrimaryOutput, SpeedSecondaryOutput});
    copy = new CopyOption(Dataout(SpeedPrimaryOutput), Frame(OutputPanel));
    out.span(copy->button());
    left->addWidget(Frame(OutputPanel));

    GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(this)));
    cmd.button(Command, GraphicsButton, QStringLiteral("Graphics"));
    cmd.button(Command, FormulaeButton, QStringLiteral("Formulae"));
    cmd.button(Command, FormulaPanelButton, QStringLiteral("Formulae*"));
    cmd.button(Command, OpenButton, QStringLiteral("Open .YAW File"));
    cmd.button(Command, SaveButton, QStringLiteral("Save .YAW File"));
    cmd.button(Command, MenuButton, QStringLiteral("Iteration / FDA"));
    cmd.span(checkNP());
    right->addWidget(Frame(CommandPanel));

    // Iteration / FDA menu.
    GridBuilder m(Frame.add(MenuPanel, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), this)));
    // describeTables() asks menuCells() for the same layout again, so the controls made here and
    // the workflow's description of them agree as long as both use that one function.
    const TableMenuCellsLayout cells = menuCells();
    menu = AddTableMenuCells(m, cells, menuWindow());
    Check1 = AddIterationMenuCommands(m, Option1, RadiusOption, cells.variables, menuWindow());
    Option1.onClick([this](int i) { Option1_Click(i); });
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(Frame(MenuPanel));
    Frame(MenuPanel)->hide();
    placeNumberPadBelow(right);

    // Formula panel, in the menu's place.
    FrameF = calc::AddFormulaPanel(this, right, LabelF, FirstFormulaLine, LastFormulaLine);

    // The first graphics page beside the command bar; the second, larger, in the
    // inputs' place.
    PictureBox* small = Picture1.add(FirstPagePicture, new PictureBox(this));
    small->setMinimumSize(330, 330);
    right->addWidget(small);
    PictureBox* large = Picture1.add(SecondPagePicture, new PictureBox(this));
    large->setMinimumSize(500, 500);
    root->addWidget(large);
    // Both pages start hidden, which matches the initial GraphView of 0.
    for (int i = FirstPagePicture; i <= SecondPagePicture; ++i) {
        ConnectPictureActions(*Picture1(i), *this, actions_);
        Picture1(i)->hide();
    }
    right->addStretch();

    // Tables page.
    table = AddTablesPage(*this, root, TablesPanel, QStringLiteral("Critical Speed Tables"), YawTableColumns);
    // Only the button is set here. Option1_Click would write through tables, which does not exist
    // until describeTables() has run; TableRow already starts at RadiusRow, so button and row
    // agree.
    CheckQuietly(Option1(RadiusOption));
}

void frmYaw::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    // The callbacks capture the window and read Case and the current settings when they are
    // called, so a table built after an edit or a change of units uses the new values without
    // being described again.
    d.nominal = [this](int r) { return AutoFillBase(r, Case, currentSettings()); };
    d.iterationOptions = MenuRows;
    // A row can be iterated when at least one of its cells is not zero; a wholly blank row is
    // passed over.
    d.iterationQualifies = [this](int r) { return AnyCellNonZero(tables->rowValues(r)); };
    // The inverse of the mapping in Option1_Click: the radius row gives option 3, the next row
    // option 4. The options and the rows must therefore stay in the same order.
    d.selectIteration = [this](int r) { Option1_Click(RadiusOption + r - RadiusRow); };
    // The page is built for TableRow, not for a row passed in, so the row has to be selected
    // through Option1_Click before a page is asked for.
    d.buildPage = [this](int page, bool allRows) {
        const YawTable t = BuildYawTable(Case, TableRow, page, allRows, currentSettings());
        return IterationTablePage{t.page, t.variableHeading, t.headings};
    };
    d.showFiniteDifference = [this](TablePanel& p) {
        ShowSpeedFdPage(p, BuildYawFdTable(Case, CellCaptions(Label), currentSettings()), YawTableColumns);
    };
    d.sendToDoc = Check1;
    // The first callback picks a cell by the form of the curve: the radius row's first cell when
    // it shows a value, otherwise the chord row's.
    DescribeTablesPage(
        d, menuWindow(), TablesPanel, table,
        [this] { return Label(FirstCell) && !Label(FirstCell)->caption().isEmpty() ? FirstCell : RowCell(ChordRow); },
        [this] { hidePictures(); });
    // The description is moved into the workflow, so everything has to be set in d before this
    // point.
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Inputs -------------------------------------------------------------------------

void frmYaw::ShowInputFrames() { ShowMainPanels(menuWindow()); }

// Also puts GraphView back to 0, so the next press of Graphics opens the first page. The panels
// that the second page replaced stay hidden until ShowInputFrames() runs.
void frmYaw::hidePictures() {
    for (int i = FirstPagePicture; i <= SecondPagePicture; ++i) Picture1(i)->hide();
    GraphView = 0;
}

// Returns the window to its plain input layout, then shows the inputs in the current units and
// solves again. While events are suppressed only the layout part runs, and values and results stay
// as they are.
void frmYaw::Form_Resize() {
    copy->reset();
    hidePictures();
    Frame(TablesPanel)->hide();
    ShowInputFrames();
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(Radius);
}

// Runs on an edit of an input cell and keeps the two forms of the curve apart. Indexes outside
// Radius to Track, such as menu cells, only reset the copy option. Clearing an input empties
// nothing else; it just ends the sentence about what was emptied.
void frmYaw::inputChanged(int index, const QString& text) {
    copy->reset();
    if (index < Radius || index > Track) return;
    // The curve is a radius or a chord with its middle ordinate: typing one gives up
    // the other, and the window says what it emptied, so the user knows where the
    // values went. Typing on in the same input keeps the word; another input ends it.
    if (index != emptiedBy_ || text.isEmpty()) {
        emptied_.clear();
        emptiedBy_ = 0;
    }
    // Text that is not a number leaves its Quantity blank, yet the user still sees it vanish, so
    // it counts as something that was emptied.
    const auto holds = [this](int i, const Quantity& q) { return q.given() || bindings().holdsTextThatIsNoNumber(i); };
    QStringList emptied;
    if (index == Radius && !text.isEmpty()) {
        for (const auto& [i, q] : {std::pair{Chord, &Case.chord}, std::pair{MiddleOrdinate, &Case.middleOrdinate}}) {
            if (holds(i, *q)) emptied << bindings().inputName(i);
            bindings().setBound(i, Quantity());
        }
    } else if ((index == Chord || index == MiddleOrdinate) && !text.isEmpty()) {
        if (holds(Radius, Case.radius)) emptied << bindings().inputName(Radius);
        bindings().setBound(Radius, Quantity());
    }
    // Suppose a chord and a middle ordinate are filled in and 500 is typed as radius. The 5
    // empties both and sets the sentence; at the first 0 nothing is left to empty, so this block
    // is skipped and the sentence from the first keystroke stays.
    if (!emptied.isEmpty()) {
        emptied_ = QStringLiteral("%1 typed: %2 emptied")
                       .arg(bindings().inputName(index), emptied.join(QStringLiteral(" and ")));
        emptiedBy_ = index;
    }
    // An edit makes the open menu out of date, so it is closed and its button made available
    // again.
    Command(MenuButton)->setEnabled(true);
    Frame(MenuPanel)->hide();
}

// Keys stop walking the inputs while the large page is showing, because that page hides the input
// panel. Beside the small page the inputs are still visible and the keys go on walking.
bool frmYaw::keysWalk() const { return !(GraphView > 1 && Picture1(ActiveGraph)->isVisible()); }

// Solves Case into Result and brings everything that depends on it up to date: notes, curve
// message, output panel, formula lines and an open sketch. The returned status is the one left
// after refuseImpossibleResults, which may differ from the solver's own.
SolveStatus frmYaw::solve() {
    Result = SolveCriticalSpeed(Case, currentSettings());
    bindings().noteFields(Result.notes);
    if (!emptied_.isEmpty()) bindings().noteWindow(emptied_);
    // The formula lines and graphics follow the results on show (none for a case the
    // form refuses).
    const SolveStatus status = refuseImpossibleResults(Result.status);
    // Wipes every figure of a case that did not solve, so the outputs, formula lines and sketch
    // cannot show part of it. Status and conflict are put back because the curve message and the
    // enabled state of the panel are still taken from Result below.
    if (status != SolveStatus::Solved) {
        const bool conflict = Result.conflict;
        Result = YawResult{};
        Result.status = status;
        Result.conflict = conflict;
    }
    Label7->setText(CurveMessage(Result));
    Frame(OutputPanel)->setEnabled(Result.solved());
    // The adjusted radius is blank when the solver made no adjustment; its caption and value then
    // disappear instead of standing empty.
    const bool adjusted = Result.adjustedRadius.given();
    if (LabelA(AdjustedRadiusOutput)) LabelA(AdjustedRadiusOutput)->setVisible(adjusted);
    Dataout(AdjustedRadiusOutput)->setVisible(adjusted);
    // A case that does not solve shows no formula of an earlier one.
    for (int i = FirstFormulaLine; i <= LastFormulaLine; ++i)
        LabelF(i)->setText(Result.formula[size_t(i - FirstFormulaLine)]);
    // Redraws only a page that is on show. This comes after Result is final, since the sketch
    // takes its radius and arc angle from there.
    if (GraphView > 0 && Picture1(ActiveGraph)->isVisible()) DrawCurveGraphics();
    return status;
}

bool frmYaw::Form_KeyPress(int ascii) {
    if (ascii == key::Enter) return true;  // Enter only walks the inputs
    return PictureKeyPress(Picture1(ActiveGraph), actions_, ascii);
}

// ---- Graphics -----------------------------------------------------------------------

void frmYaw::AdvanceGraphView() {
    // Sets the view that Command_Click(GraphicsButton) will then translate. From page 1 it sets 2,
    // which the command keeps, so the large page opens. From page 2 it sets 1, which the command
    // turns into 0, so the pictures close and the inputs return.
    GraphView = GraphView == 2 ? 1 : GraphView + 1;
    Option4->setChecked(false);
    Command_Click(GraphicsButton);
}

// Redraws the active page from nothing: clear, apply the colour scheme, then sketch. It leaves
// GraphView and ActiveGraph alone, so the caller has to set them first.
void frmYaw::DrawCurveGraphics() {
    Frame(MenuPanel)->hide();
    Command(MenuButton)->setEnabled(true);
    if (GraphView > 1 && TextS) TextS->hide();
    PictureBox* pic = Picture1(ActiveGraph);
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    pic->show();
    pic->raise();
    CurveSketch sketch;
    // Blank results become 0, so a case without a solution is still passed to the sketch, with
    // zero radius and angle. The middle ordinate is the typed one from Case, and is 0 when the
    // curve was given by its radius.
    sketch.radius = Result.radius.or0();
    sketch.arcAngle = Result.arcAngle.or0();
    sketch.middleOrdinate = Case.middleOrdinate.or0();
    DrawCurveSketch(*pic, sketch, graphicsPalette().GraphPalette);
    pic->update();
}

// ---- Menu ----------------------------------------------------------------------------

void frmYaw::openMenu() {
    // Pictures go first, and the input panels come back if the large page had hidden them. All
    // curve rows are enabled next, since an earlier opening may have disabled some, and only then
    // are the rows of the unused form switched off.
    hidePictures();
    for (int i = FirstCell; i <= RowCell(MidOrdinateRow) + 2; ++i) Label(i)->setEnabled(true);
    for (int o : {RadiusOption, ChordOption, MidOrdinateOption}) Option1(o)->setEnabled(true);
    if (!Frame(InputPanel)->isVisible()) ShowInputFrames();
    // Shown before the Option1_Click calls below, because that method moves to the row's cell only
    // while the menu is visible.
    ShowTableMenu(menuWindow());
    // The menu offers the variables of the curve as it is given.
    if (Case.radius.nonZero()) {
        // Each menu row has three cells, hence the + 2. The friction row lies outside both loops
        // and stays available for either form of the curve. A radius of 0 counts as not given and
        // leads to the chord branch.
        for (int i = RowCell(ChordRow); i <= RowCell(MidOrdinateRow) + 2; ++i) Label(i)->setEnabled(false);
        Option1(ChordOption)->setEnabled(false);
        Option1(MidOrdinateOption)->setEnabled(false);
        Option1_Click(RadiusOption);
    } else {
        for (int i = FirstCell; i <= FirstCell + 2; ++i) Label(i)->setEnabled(false);
        Option1(RadiusOption)->setEnabled(false);
        Option1_Click(ChordOption);
    }
    settleLayout();
}

void frmYaw::Option1_Click(int index) {
    if (index < RadiusOption || index > FrictionOption) return;
    // Option numbers start at 3, so option 4 (chord) gives the row after RadiusRow. The workflow's
    // cycleIteration is set to the same row to keep the two in step.
    TableRow = index - RadiusOption + RadiusRow;
    tables->cycleIteration = TableRow;
    CheckQuietly(Option1(index));
    if (Frame(MenuPanel)->isVisible()) Label_Click(RowCell(TableRow));
}

// The one source of the menu's rows, units and cell positions. Friction has no unit; the three
// other rows are lengths and follow the length unit on show.
TableMenuCellsLayout frmYaw::menuCells() {
    return MenuCellsOf(Case,
                       {QStringLiteral("Radius"), QStringLiteral("Chord"), QStringLiteral("Mid. Ord."),
                        QStringLiteral("Friction (Mu)")},
                       FirstCell, RangePercent, IntervalPercent,
                       [](int r) { return r == FrictionRow ? InputUnit::None : InputUnit::Length; });
}

TableMenuWindow frmYaw::menuWindow() { return MenuWindowOf(*this, Radius); }

void frmYaw::Command_Click(int index) {
    // The shared table commands get the index first; the switch below sees only what they do not
    // take.
    if (RunTableMenuCommand(menuWindow(), index)) return;
    switch (index) {
        case GraphicsButton:
            FrameF->hide();
            for (int i = FirstPagePicture; i <= SecondPagePicture; ++i) Picture1(i)->hide();
            // A toggle between no picture and the first page: 0 becomes 1, and 1 becomes 0. A 2
            // stays 2, and it is set by AdvanceGraphView just before it calls this command.
            GraphView = GraphView == 0 ? 1 : (GraphView == 1 ? 0 : 2);
            if (GraphView == 1) ActiveGraph = FirstPagePicture;
            if (GraphView == 2) {
                // The large page takes the inputs' place.
                ActiveGraph = SecondPagePicture;
                for (int f : {MenuPanel, InputPanel, OutputPanel, CommandPanel}) Frame(f)->hide();
                if (TextS) TextS->hide();
            } else {
                ShowInputFrames();
            }
            // Drawn after ActiveGraph is set and the panels are arranged, since DrawCurveGraphics
            // paints on and shows Picture1(ActiveGraph).
            if (GraphView != 0) DrawCurveGraphics();
            settleLayout();
            // Returns to the radius input, except under the large page, where that input is
            // hidden.
            if (GraphView <= 1) Label_Click(Radius);
            break;
        case FormulaeButton:
            OpenHelpPdf(QStringLiteral("yaw.pdf"));
            break;
        case MenuButton:
            openMenu();
            break;
        case FormulaPanelButton:
            // A toggle, so a caller that wants the formulas on show must start with the panel
            // hidden.
            FrameF->setVisible(!FrameF->isVisible());
            hidePictures();
            ShowInputFrames();
            settleLayout();
            Label_Click(Radius);
            break;
        default:
            break;
    }
}

// ---- Views ---------------------------------------------------------------------------

std::vector<FormView> frmYaw::layoutViews() {
    // Brings the window to a common starting state. The formula panel is hidden here because the
    // first view opens it through a toggle, which would otherwise close it.
    const auto start = [this] {
        refresh();
        Command_Click(CancelButton);
        FrameF->hide();
    };
    std::vector<calc::CaseView> views{{QStringLiteral("formulae"), [this] { Command_Click(FormulaPanelButton); }}};
    for (FormView& v : TableMenuViews(menuWindow())) views.push_back({v.name, v.show});
    views.push_back({QStringLiteral("graphics, first page"), [this] { Command_Click(GraphicsButton); }});
    // Two steps are needed: Graphics takes view 0 to 1, then AdvanceGraphView takes 1 to 2.
    // AdvanceGraphView alone from 0 would set 1, and the command would turn that back to 0.
    views.push_back(
        {QStringLiteral("graphics, second page"), [this] { Command_Click(GraphicsButton), AdvanceGraphView(); }});
    // The sample gives a chord and a middle ordinate but no radius, as the window keeps only one
    // form of the curve at a time.
    return calc::CaseViews(*this, start,
                           {{Chord, "200"}, {MiddleOrdinate, "20"}, {Mu, ".7"}, {Superelevation, ".02"}, {Track, "60"}},
                           std::move(views));
}

// ---- Case file -----------------------------------------------------------------------

void frmYaw::readCase(CaseReader& reader) {
    // The sentence about emptied inputs belongs to the case being replaced; left in place, the
    // next solve() would show it beside the new one.
    emptied_.clear();
    emptiedBy_ = 0;
    ReadYawFile(reader, Case);
}

void frmYaw::writeCase(CaseWriter& writer) { WriteYawFile(writer, Case); }

ModuleInfo frmYaw::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("YAW");
    // The extension is repeated in the two file filters below, so a change has to reach all three.
    m.extensions = {QStringLiteral("yaw")};
    m.title = QStringLiteral("Yaw/Critical Speed");
    m.formName = QStringLiteral("frmYaw");
    m.menu = {QStringLiteral("mnuMOYCSC"), QStringLiteral("Critical Speed of Curve - Yaw"), QStringLiteral("mnuMOYC"),
              QStringLiteral("YAW (%1) - Yaw/Critical Speed")};
    m.openFilters = {QStringLiteral("Yaw/Critical Speed (*.yaw) files")};
    m.dialogTitle = QStringLiteral("Yaw - Critical Speed File");
    m.dialogFilter = QStringLiteral("Yaw - Critical Speed (*.yaw) files|*.yaw");
    m.helpPdf = QStringLiteral("moyaw.pdf");
    m.helpAnchor = QStringLiteral("#Module17");
    return m;
}

}  // namespace molvane::yaw

#include "moc_yaw_window.cpp"
