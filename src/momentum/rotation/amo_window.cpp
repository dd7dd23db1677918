/*
 * Builds the Angular Momentum window and runs it on one Case and one Result. The controls are
 * bound to fields inside these two objects: an edit changes Case, solve() turns it into Result and
 * the formula lines, and the outputs read Result through stored pointers. The window has three
 * faces, the input and output panels, the iteration and finite-difference pages, and a rotation
 * sketch laid over the page, and the show and hide steps in the handlers keep them apart. Button
 * presses go to RunTableCommand first, and a local switch takes what that does not handle. The
 * table workflow is set up last, since its description refers to controls that must exist by then.
 */
#include "momentum/rotation/amo_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "momentum/core/no_result_note.h"
#include "momentum/rotation/amo_file.h"
#include "momentum/rotation/amo_tables.h"
#include "platform/help.h"
#include "vehicles/outline/outline.h"

namespace molvane::amo {

namespace {

// The window's commands that run only the table workflow or the case file, and the
// menu's own buttons (Command3).
constexpr TableMenuCommands TableCommands{.clearTable = cmd::ClearTable, .open = cmd::Open, .save = cmd::Save};
constexpr TableMenuCommands MenuCommands{.iteration = cmd::IterationTable, .finiteDifference = cmd::FiniteDifference};

// Output formats that the shared set does not hold.
QString ShowPlain(double v, const Settings&) { return NumberText(v); }
QString ShowInertia(double v, const Settings& s) { return FmtMomentOfInertia(v, s).text; }
// The input cell takes the display number and trims it with a format of its own, where the output
// above uses the ready-made text.
QString ShowInertiaInput(double v, const Settings& s) {
    return TrimmedNumberText(FmtMomentOfInertia(v, s).display, NumberFormat{1});
}
// The torque is held in lb*ft and leaves the imperial family only for show: feet become metres by
// 0.3048 and pounds become kilograms by the division, so 100 lb*ft shows as about 13.83 kg*m.
// FormatDecimals changes its argument in place, which is why a local copy is converted first and
// turned into text afterwards.
QString ShowTorque(double v, const Settings& s) {
    const bool imperial = ImperialFamily(s);
    double shown = imperial ? v : v * 0.3048 / unit::LbPerKg;
    FormatDecimals(shown, s);
    return NumberText(shown) + (imperial ? QStringLiteral("  lb*ft") : QStringLiteral("  kg*m"));
}
// The parameter is a copy, so the rounding that FormatDecimals does in place never reaches the
// stored result. The degree output reads the same stored value.
QString ShowRadiansPerSecond(double v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v) + QStringLiteral("  rads/s");
}
// The conversion comes before the decimals are applied, so the rounding falls on the degrees shown
// and not on the radians: 2 rads/s becomes about 114.59 degs/s. Rounding first would multiply the
// rounding error by about 57.
QString ShowDegreesPerSecond(double v, const Settings& s) {
    double d = v * DegPerRad;
    FormatDecimals(d, s);
    return NumberText(d) + QStringLiteral("  degs/s");
}
QString ShowRadians(double v, const Settings& s) {
    FormatDecimals(v, s);
    return TrimmedNumberText(v, s) + QStringLiteral("  radians");
}
// The typed V4 speed is echoed per second, while the two computed V2 speeds are shown in the
// primary and secondary units.
QString ShowSpeedPerSecond(double v, const Settings& s) { return FmtSpeedPrimaryPerSecond(v, s).text; }

// The two tips for the moment arm. showModeRows picks one by Case.axle, because the arm is
// measured to a different point when the vehicle pivots on an axle.
const char* const ArmTipAxle =
    "A line from (and perpendicular to) the PDOF to the center of farthest Axle from Centroid of Damage (Center of "
    "Rotation)";
const char* const ArmTipCg = "A line from (and perpendicular to) the PDOF to the Center of Mass (Center of Rotation)";

}  // namespace

// The order matters. Case gets its starting values before build() binds controls to its fields,
// and describeTables() comes last because it hands over Check2 and the table panel, which build()
// creates.
frmANGmo::frmANGmo(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Angular Momentum"));
    ApplyModuleInfo(*this, moduleInfo());
    ResetAmoCase(Case);
    build();
    describeTables();
}

// Defined here, where table_workflow.h is included, so that TableWorkflow is a complete type when
// the tables member is destroyed.
frmANGmo::~frmANGmo() = default;

// The constructor passes this record to ApplyModuleInfo. The file ending appears in the extension
// list, in both filters and again in the captions of the Open and Save buttons, so a change of
// ending has to be made in each of them.
ModuleInfo frmANGmo::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("AMO");
    m.extensions = {QStringLiteral("amo")};
    m.title = QStringLiteral("Angular Momentum");
    m.formName = QStringLiteral("frmANGmo");
    m.menu = {QStringLiteral("mnuMOANGmo"), QStringLiteral("Rotational (Angular) Momentum"), QStringLiteral("mnuMOMom"),
              QStringLiteral("AMO (%1) - Angular Momentum")};
    m.openFilters = {QStringLiteral("Angular Momentum - AMO (*.amo) files")};
    m.dialogTitle = QStringLiteral("Angular Momentum File");
    m.dialogFilter = QStringLiteral("Angular Momentum (*.AMO) files|*.AMO");
    m.helpPdf = QStringLiteral("moamo.pdf");
    m.helpAnchor = QStringLiteral("#Module26");
    return m;
}

// ---- Layout: the binding table ---------------------------------------------------------

void frmANGmo::build() {
    // The local variable takes the name of the member function, hence the explicit this->. The
    // page is laid out in three columns: inputs, outputs, and a right-hand one that holds the
    // formulae, the menu and the command buttons.
    QWidget* page = this->page();
    auto* root = new QHBoxLayout(page);
    auto* left = new QVBoxLayout;
    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left);
    root->addLayout(middle);
    root->addLayout(right);

    buildInputs(page);
    left->addWidget(Frame(panel::Inputs));
    left->addStretch(1);
    buildOutputs(page);
    middle->addWidget(Frame(panel::Output));
    middle->addStretch(1);

    // Formulae.
    auto* formulae = Frame.add(panel::Formulae, new QGroupBox(QStringLiteral("Formulae"), page));
    auto* fl = new QVBoxLayout(formulae);
    // Five formulae of three lines each. solve() walks the same five arrays with the same indexes
    // 0 to 2, so both loops must change together.
    ControlArray<QLabel>* lines[5] = {&LabelF1, &LabelF2, &LabelF3, &LabelF4, &LabelF5};
    for (auto* array : lines)
        for (int k = 0; k <= 2; ++k) {
            auto* l = array->add(k, new QLabel(formulae));
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // The room of a long line with its numbers, held from the start: the window
            // is sized before any formula is written.
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance(
                QStringLiteral("Vang = Sqr(2 * 12345.6789 * 12.3456 / (12345.6 + 1234.5678 * 12.3456^2))")));
            fl->addWidget(l);
            if (k == 2) fl->addSpacing(6);
        }
    right->addWidget(formulae);

    buildMenu(page);
    right->addWidget(Frame(panel::Menu));
    // The menu shares the right-hand column with the formulae and starts hidden; the "Iteration /
    // FD Analysis" button hides the formulae and shows the menu in their place.
    Frame(panel::Menu)->hide();

    // Commands.
    auto* bar = Frame.add(panel::Bar, new QGroupBox(page));
    auto* bg = new QGridLayout(bar);
    // The number in each pair is the index that Command_Click receives, so it has to agree with
    // the cases there. The place in the grid comes from the counter k alone.
    const std::pair<int, const char*> buttons[] = {{0, "Iteration / FD Analysis"},
                                                   {1, "Open .AMO File"},
                                                   {2, "Save .AMO File"},
                                                   {3, "Graphics"},
                                                   {4, "Help File"}};
    int k = 0;
    for (const auto& [index, caption] : buttons) {
        auto* b = Command.add(index, new QPushButton(QString::fromLatin1(caption), bar));
        b->setAutoDefault(false);
        // Three buttons to a grid row: the fifth has k = 4 and lands in row 1, column 1. The
        // number pad's check box takes the next cell, row 1, column 2, so a sixth button would
        // need that box moved.
        bg->addWidget(b, k / 3, k % 3);
        ++k;
    }
    checkNP()->setText(QStringLiteral("N"));
    checkNP()->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
    bg->addWidget(checkNP(), 1, 2);
    bg->addWidget(frameNP(), 2, 0, 1, 3);
    Command.onClick([this](int i) { Command_Click(i); });
    right->addWidget(bar);
    right->addStretch(1);

    // The table pages, over the whole window.
    table = AddTablesPage(*this, root, panel::Tables, QStringLiteral("Angular Momentum Tables"), AmoTableColumns);

    // The picture box is a child of the page but joins none of its layouts, since it is laid over
    // the other panels when the sketch is drawn.
    buildPicture(page);
}

void frmANGmo::buildInputs(QWidget* page) {
    auto* frame = Frame.add(panel::Inputs, new QGroupBox(QStringLiteral("Angular Momentum"), page));
    GridBuilder in(frame);
    in.text(QStringLiteral("Mass Moment of Inertia "));
    // The hint is kept as a member because showModeRows rewrites its text and tip whenever the
    // inertia switches between computed and entered.
    Hint = in.text(QStringLiteral("Enter a zero for manual entry of Inertia"));
    Hint->setToolTip(QStringLiteral("Enter a zero for Vehicle Length to enter Inertia value"));
    // The order of this list is the order on screen. The option pairs and the section headings are
    // added between rows by the tests inside the loop, so moving a row can move them too.
    const struct {
        int index;
        InputUnit unit;
        const char *caption, *tip;
    } rows[] = {
        {Inertia, InputUnit::MomentOfInertia, "Inertia:", "Inertia of Vehicle 1 (V3)"},
        {Length, InputUnit::Length, "V1 Length", "Length of Target Vehicle (V1)"},
        {CenterToCg, InputUnit::Length, "V1 Center to CG",
         "Distance from the Geometric Center to the Center of Mass of the Target Vehicle (V1)"},
        {Width, InputUnit::Length, "V1 Width", "Width of Target Vehicle (V1)"},
        {Weight1, InputUnit::Weight, "V1 Weight", "Weight of Target Vehicle (V1)"},
        {Wheelbase, InputUnit::Length, "V1 Wheelbase", "Wheelbase of Target Vehicle (V1)"},
        {WeightA, InputUnit::Weight, "V1 Weight (A)", "Weight on Axle closest to Centroid of Damage"},
        {Friction, InputUnit::None, "V1 Friction (mu)",
         "Surface Friction for Tires on Axle closest to Centroid of Damage / All Tires"},
        {RotationAngle, InputUnit::None, "V1 RAngle (Degrees)", "Rotation Angle in Degrees of Vehicle 1"},
        {Dcom, InputUnit::Length, "V1 Dcom",
         "Distance of farthest Axle on Vehicle from Centroid of Damage to Center of Mass (CG)"},
        {MomentArm, InputUnit::Length, "V1 Moment Arm", ArmTipCg},
        {Weight2, InputUnit::Weight, "V2 Weight", "Weight of Vehicle 2"},
        {ApproachAngle, InputUnit::None, "V2 AAngle (degrees)", "Approach Angle of V2 (A2)"},
        {DepartureAngle, InputUnit::None, "V2 DAngle (degrees)", "Departure Angle of V2 (A4)"},
        {SpeedV4, InputUnit::Speed, "V2 Speed (V4)", "Post Impact Speed of Vehicle 2 (V4)"},
    };
    const auto optionPair = [&](int first, const char* a, const char* tipA, int second, const char* b, const char* tipB,
                                const char* heading) {
        // Qt makes radio buttons under one parent exclude each other, so each pair gets a box of
        // its own. Placed straight on the frame, the six buttons would form one group and picking
        // a rotation point would clear the damage point.
        auto* box = new QWidget(frame);
        auto* bl = new QHBoxLayout(box);
        bl->setContentsMargins(0, 0, 0, 0);
        auto* oa = Option1.add(first, new QRadioButton(QString::fromLatin1(a), box));
        oa->setToolTip(QString::fromLatin1(tipA));
        bl->addWidget(oa);
        if (heading) bl->addWidget(new QLabel(QString::fromLatin1(heading), box));
        auto* ob = Option1.add(second, new QRadioButton(QString::fromLatin1(b), box));
        ob->setToolTip(QString::fromLatin1(tipB));
        bl->addWidget(ob);
        in.span(box);
    };
    for (const auto& r : rows) {
        // The field keeps the address of the value inside Case. That is why a reset or a file read
        // fills the existing Case in place; a Case living at another address would leave the
        // bindings pointing at the old one.
        InputField field{r.index, r.unit, &Input(Case, r.index)};
        if (r.index == Inertia) field.format = ShowInertiaInput;
        const InputRow row = bindings().addInput(in, field, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
        // Caption, value and, where there is one, the unit label are gathered so that showModeRows
        // can hide a whole row. A row may have no unit label, hence the check before it is added.
        std::vector<QWidget*> widgets{row.caption, row.value};
        if (row.unit) widgets.push_back(row.unit);
        if (r.index == Inertia) inertiaRow_ = widgets;
        // This goes by index order, from the length through to the width. An input given an index
        // between the two would be hidden along with them when the inertia is entered by hand.
        if (r.index >= Length && r.index <= Width)
            dimensionRows_.insert(dimensionRows_.end(), widgets.begin(), widgets.end());
        if (r.index == Dcom) dcomRows_.insert(dcomRows_.end(), widgets.begin(), widgets.end());
        if (r.index == MomentArm) {
            for (QWidget* w : widgets) w->setToolTip(QString::fromLatin1(ArmTipCg));
        }
        if (r.index == Friction) {
            Option4 = new QRadioButton(frame);
            Option4->setToolTip(QStringLiteral("Click to Compute"));
            // Qt ignores setChecked(false) on the checked button of an exclusive group, and
            // LeaveGraphicsView clears this button in just that way, so it must stay outside any
            // exclusion.
            Option4->setAutoExclusive(false);
            // addInput has already moved the builder on to the next row, so the friction row is
            // the one before in.row().
            in.grid()->addWidget(Option4, in.row() - 1, 3);
            setDragFactorOption(Option4, Friction);
        }
        // The three pairs follow the V1 weight. Within each pair the odd index stands for the true
        // setting in Case: 1 for the axle, 3 for counter-clockwise, 5 for front damage.
        // Option1_Click and showOptions both rely on this.
        if (r.index == Weight1) {
            optionPair(3, "CCW", "Counter-Clockwise Rotation", 2, "CW", "Clockwise Rotation", "Rotation Point");
            optionPair(0, "CG (Hi Spd)",
                       "Vehicle 1 Rotating around the CG - Usually associated with High Speed Rotation", 1,
                       "Axle (Low Spd)", "Vehicle 1 Pivoting on an Axle - Usually associated with Low Speed Rotation",
                       nullptr);
            optionPair(5, "Front", "Damage Point at Front of Vehicle 1", 4, "Rear", "Damage Point at Rear of Vehicle 1",
                       "Damage Point");
        }
        // The heading belongs above the wheelbase row, so it is added after the row whose index is
        // one lower. This works while list order and index order agree at this point.
        if (r.index == Wheelbase - 1) in.text(QStringLiteral("Torque  & Rotational Velocity"));
        if (r.index == MomentArm) in.text(QStringLiteral("Delta V  &  Impact Speed"));
    }
    Option1.onClick([this](int i) { Option1_Click(i); });
}

void frmANGmo::buildOutputs(QWidget* page) {
    GridBuilder out(Frame.add(panel::Output, new QGroupBox(QStringLiteral("Output"), page)));
    // Indexes 1 to 14 repeat the inputs, with 8 giving the rotation in radians, and 20 to 27 are
    // the computed values. The angular velocity, V2's delta-V and its impact speed appear twice
    // each, as one stored quantity with two formats. The pointers lead into Result, so solve()
    // must assign to that member and never swap it for another object.
    const struct {
        int index;
        const Quantity* result;
        ShowFormat format;
        const char* caption;
    } rows[] = {{1, &Result.echo[Length], shows::Length, "V1 Length:"},
                {2, &Result.echo[CenterToCg], shows::Length, "V1 Center to CG:"},
                {3, &Result.echo[Width], shows::Length, "V1 Width:"},
                {4, &Result.echo[Weight1], shows::Weight, "V1 Weight"},
                {20, &Result.inertia, ShowInertia, "Inertia:"},
                {5, &Result.echo[Wheelbase], shows::Length, "V1 Wheelbase"},
                {6, &Result.echo[WeightA], shows::Weight, "V1 Weight (A):"},
                {7, &Result.echo[Friction], ShowPlain, "V1 Friction (mu):"},
                {8, &Result.rotationRadians, ShowRadians, "V1 Rotate (Rad):"},
                {9, &Result.echo[Dcom], shows::Length, "V1 Dcom:"},
                {10, &Result.echo[MomentArm], shows::Length, "V1 Moment Arm:"},
                {21, &Result.torque, ShowTorque, "Torque:"},
                {22, &Result.angularVelocity, ShowRadiansPerSecond, "Velocity (A):"},
                {23, &Result.angularVelocity, ShowDegreesPerSecond, "Velocity (A):"},
                {11, &Result.echo[Weight2], shows::Weight, "V2 Weight:"},
                {12, &Result.echo[ApproachAngle], ShowPlain, "V2 AAngle (deg):"},
                {13, &Result.echo[DepartureAngle], ShowPlain, "V4 DAngle (deg):"},
                {14, &Result.echo[SpeedV4], ShowSpeedPerSecond, "V2 Speed (V4):"},
                {24, &Result.deltaV2, shows::SpeedPrimary, "V2 DeltaV:"},
                {25, &Result.deltaV2, shows::SpeedSecondary, "V2 DeltaV:"},
                {26, &Result.impactSpeed2, shows::SpeedPrimary, "V2 Speed (I):"},
                {27, &Result.impactSpeed2, shows::SpeedSecondary, "V2 Speed (I):"}};
    // Every row but the directions, the rotation, the torque and V2's impact speed is a
    // size: V2 is the larger root of the delta-V triangle, which lies below 0 when
    // vehicle 2 leaves against its approach faster than its delta-V.
    const auto magnitude = [](int index) {
        return index != 8 && index != 12 && index != 13 && index != 21 && index != 26 && index != 27;
    };
    for (const auto& o : rows) {
        QLabel* l = bindings().addOutput(out, Dataout, o.index, o.result, o.format, QString::fromLatin1(o.caption));
        if (magnitude(o.index)) bindings().declareMagnitudes(Dataout, {o.index});
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral(" 123456.7890  lb/ft/sec^2")));
        // The caption stands left of the output in the same grid row.
        auto* grid = out.grid();
        QWidget* caption = nullptr;
        // indexOf gives -1 for a label that is not directly in this grid; the output then goes
        // into the lists below without a caption.
        if (const int at = grid->indexOf(l); at >= 0) {
            int row = 0, col = 0, rs = 0, cs = 0;
            grid->getItemPosition(at, &row, &col, &rs, &cs);
            if (QLayoutItem* item = grid->itemAtPosition(row, 0)) caption = item->widget();
        }
        std::vector<QWidget*> widgets{l};
        // If the output itself stands in column 0, the lookup returns the output label again, and
        // the test keeps it from being listed twice.
        if (caption && caption != l) widgets.push_back(caption);
        // Outputs 1 to 3 and 9 join the lists that buildInputs started, so an echo disappears
        // together with its input.
        if (o.index >= 1 && o.index <= 3) dimensionRows_.insert(dimensionRows_.end(), widgets.begin(), widgets.end());
        if (o.index == 9) dcomRows_.insert(dcomRows_.end(), widgets.begin(), widgets.end());
    }
    // Starts empty and wraps, so that a long note grows downwards and does not widen the column.
    // setNoteLine makes it the line where the form shows its notes.
    QLabel* line = out.text(QString());
    line->setWordWrap(true);
    setNoteLine(line);
}

void frmANGmo::buildMenu(QWidget* page) {
    GridBuilder m(Frame.add(panel::Menu, new QGroupBox(QStringLiteral("Iteration / FDA Menu"), page)));
    // The names below refer into this local object, so it has to outlive the loop that makes the
    // option buttons.
    const TableMenuCellsLayout cells = menuCells();
    const QStringList& names = cells.variables;
    menu = AddTableMenuCells(m, cells, menuWindow());
    for (int col = 0; col < 3; ++col) dcomRows_.push_back(menu->cell(DcomRow - 1, col));  // cells count rows from 0
    // Both weight rows read "Weight": a reason names the vehicle, as its input does.
    const char* heads[] = {" Minimum", " Maximum", " Interval"};
    // The minimum, maximum and interval cells of a menu row have consecutive indexes, so RowCell
    // gives the first and col reaches the other two.
    for (int col = 0; col < 3; ++col) {
        bindings().nameInput(RowCell(WeightRow) + col, QStringLiteral("V1 Weight") + QString::fromLatin1(heads[col]));
        bindings().nameInput(RowCell(Weight2Row) + col, QStringLiteral("V2 Weight") + QString::fromLatin1(heads[col]));
    }

    auto* variables = new QWidget;
    auto* vg = new QGridLayout(variables);
    vg->setContentsMargins(0, 0, 0, 0);
    // What each variable is, as its option's hint says (the moment arm's follows the
    // rotation point, see the solve).
    static const char* const variableTips[] = {
        "Inertia of Vehicle 1 (V3)",
        "Weight of Target Vehicle (V1)",
        "Wheelbase of Target Vehicle (V1)",
        "Weight on Axle closest to Centroid of Damage",
        "Surface Friction for Tires on Axle closest to Centroid of Damage / All Tires",
        "Rotation Angle in Degrees of Vehicle 1",
        "Distance of farthest Axle on Vehicle from Centroid of Damage to Center of Mass (CG)",
        "",
        "Weight of Vehicle 2",
        "Approach Angle of V2 (A2)",
        "Departure Angle of V2 (A4)",
        "Post Impact Speed of Vehicle 2 (V4)"};
    // Menu rows count from 1 while the names and tips count from 0, hence r - 1. Four options go
    // to a line: row 7 gives 6 / 4 = 1 and 6 % 4 = 2, the third place of the second line. The
    // empty tip in the eighth place is the moment arm's, which showModeRows fills in.
    for (int r = InertiaRow; r <= MenuRows; ++r) {
        auto* o = Option6.add(r, new QRadioButton(names[r - 1], variables));
        o->setToolTip(QString::fromLatin1(variableTips[r - 1]));
        vg->addWidget(o, (r - 1) / 4, (r - 1) % 4);
        if (r == DcomRow) dcomRows_.push_back(o);
    }
    // Ticked before the handler is attached. Option6_Click uses tables, which does not exist until
    // describeTables() runs at the end of the constructor.
    Option6(InertiaRow)->setChecked(true);
    Option6.onClick([this](int i) { Option6_Click(i); });
    m.span(variables);

    auto* buttons = new QWidget;
    auto* bl = new QHBoxLayout(buttons);
    bl->setContentsMargins(0, 0, 0, 0);
    const std::pair<int, const char*> commands[] = {{0, "Cancel"}, {1, "Iteration Tables"}, {2, "Finite Difference"}};
    const char* tips[] = {"Return to Main Screens", "Single Variable Tables", "Finite Difference Analysis"};
    for (const auto& [index, caption] : commands) {
        auto* b = Command3.add(index, new QPushButton(QString::fromLatin1(caption), buttons));
        // The command number doubles as the subscript of the tips, so a command with a number
        // above 2 would need a tip at that place too.
        b->setToolTip(QString::fromLatin1(tips[index]));
        b->setAutoDefault(false);
        bl->addWidget(b);
    }
    Command3.onClick([this](int i) { Command3_Click(i); });
    m.span(buttons);
    Check2 = new QCheckBox(QStringLiteral("  Send to Doc"));
    Check2->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    m.span(Check2);
}

// Both buildMenu, for the cells on screen, and describeTables, for the workflow, call this, so the
// two share one description of the rows.
TableMenuCellsLayout frmANGmo::menuCells() {
    QStringList names;
    for (int r = InertiaRow; r <= MenuRows; ++r) names << VariableCaption(r);
    // Indexed by menu row, with entry 0 as filler because rows start at 1: units[7] is a length,
    // for the Dcom row. The array is static, so the lambda below can use it without a capture and
    // still be called after this method returns.
    static constexpr InputUnit units[MenuRows + 1] = {InputUnit::None,   InputUnit::MomentOfInertia,
                                                      InputUnit::Weight, InputUnit::Length,
                                                      InputUnit::Weight, InputUnit::None,
                                                      InputUnit::None,   InputUnit::Length,
                                                      InputUnit::Length, InputUnit::Weight,
                                                      InputUnit::None,   InputUnit::None,
                                                      InputUnit::Speed};
    TableMenuCellsLayout l =
        MenuCellsOf(Case, std::move(names), FirstCell, RangePercent, IntervalPercent, [](int r) { return units[r]; });
    l.intervalTip.clear();
    return l;
}

TableMenuWindow frmANGmo::menuWindow() {
    TableMenuWindow m = MenuWindowOf(*this, MenuCommands, [this](int i) { Command3_Click(i); });
    // The cells' AutoFill and "Clear Table" are buttons of the window's own commands.
    m.click = [this](int i) { i == cmd::AutoFill || i == cmd::ClearTable ? Command_Click(i) : Command3_Click(i); };
    // These two numbers belong to the window's own command set. The click handler above tests for
    // them and sends them to Command_Click; other numbers go to Command3_Click.
    m.buttons.autoFill = cmd::AutoFill;
    m.buttons.clearTable = cmd::ClearTable;
    m.menuPanel = panel::Menu;
    // The formulae are hidden after ShowMainPanels and not before, as that call shows the main
    // frames again. They make way for the menu, which stands in the same column.
    m.showMain = [this] {
        ShowMainPanels();
        Frame(panel::Formulae)->hide();
    };
    m.hideMain = [this] {
        for (int f : {1, 2, 3, 6, 26}) Frame(f)->hide();
        Picture1->hide();
    };
    return m;
}

void frmANGmo::buildPicture(QWidget* page) {
    Picture1 = new PictureBox(page);
    Picture1->hide();
    auto* overlay = new QWidget(Picture1);
    auto* ol = new QGridLayout(overlay);
    for (int i : {1, 2}) {
        auto* l = Label1.add(i, new QLabel(overlay));
        // Mouse events pass through the two text labels as though they were not there, so the
        // labels do not swallow a press or a freehand stroke made over them.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        ol->addWidget(l, i - 1, 0, 1, 3);
    }
    auto* without = Option2.add(cmd::WithoutRotatedVehicle, new QRadioButton(overlay));
    without->setToolTip(QStringLiteral("Display without Rotated Vehicle"));
    auto* with = Option2.add(cmd::WithRotatedVehicle, new QRadioButton(overlay));
    with->setToolTip(QStringLiteral("Display with Rotated Vehicle"));
    with->setChecked(true);
    ol->addWidget(without, 2, 0);
    ol->addWidget(with, 2, 1);
    // Both buttons redraw, and the index is not needed: the drawing asks whether the "with" button
    // is checked. The default was ticked before this line, so setting it does not start a drawing.
    Option2.onClick([this](int) { DrawRotationGraphics(); });
    Check1 = new QCheckBox(overlay);
    ol->addWidget(Check1, 2, 2);
    const char* names[] = {"Scale", "X", "Y"};
    for (int i = 3; i <= 5; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(names[i - 3]), overlay);
        auto* s = Slider1.add(i, new QSlider(i == 5 ? Qt::Vertical : Qt::Horizontal, overlay));
        s->setRange(-10, 10);
        s->setPageStep(1);
        ol->addWidget(caption, i, 0);
        ol->addWidget(s, i, 1, 1, 2);
        // The sliders and their captions start hidden and follow Check1 through the connections
        // below.
        caption->setVisible(false);
        s->setVisible(false);
        connect(Check1, &QCheckBox::toggled, caption, &QWidget::setVisible);
        connect(Check1, &QCheckBox::toggled, s, &QWidget::setVisible);
        // The index is captured by value, since the handler outlives the loop. Slider 3 writes the
        // scale, 4 the X value and 5 the Y value, each straight into Case, and the sketch is
        // redrawn from there.
        connect(s, &QSlider::valueChanged, this, [this, i](int v) {
            (i == 3 ? Case.sliderScale : i == 4 ? Case.sliderX : Case.sliderY) = v;
            DrawRotationGraphics();
        });
    }
    // Qt runs slots in the order they were connected. The sliders are therefore shown or hidden
    // before this redraw, which ends by fitting the overlay to its contents.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        Case.showSliders = on ? 1 : 0;
        DrawRotationGraphics();
    });
    overlay->adjustSize();
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

void frmANGmo::describeTables() {
    TableDescription d;
    DescribeMenuCells(d, menuCells(), bindings());
    d.autoFillKeepsPercentages = true;
    // Like the other handlers here, this one reads Case and Result when it is called, not when it
    // is stored, so AutoFill works from the latest solve.
    d.nominal = [this](int r) { return AutoFillBase(r, Case, Result, currentSettings()); };
    StoreMenuCellsAsShown(d, bindings());
    // The three angles are filled by adding degrees. A percentage fails where the nominal is 0: 10
    // percent of an approach angle of 0 is still 0, and the minimum and maximum would be equal.
    d.autoFillKind = [](int r) {
        return r == RotationRow || r == ApproachRow || r == DepartureRow ? AutoFillKind::AdditiveDegrees
                                                                         : AutoFillKind::Percent;
    };
    d.iterationOptions = MenuRows;
    // A variable qualifies once one of its menu cells holds something other than zero. The handler
    // uses tables, which is assigned on the last line of this method, so it must not run before
    // then.
    d.iterationQualifies = [this](int r) { return AnyCellNonZero(tables->rowValues(r)); };
    d.selectIteration = [this](int r) { Option6_Click(r); };
    // The page is built from the current Case and SelectedVariable, so the variable has to be
    // selected before a page is asked for. The second argument is not used.
    d.buildPage = [this](int page, bool) {
        const AmoTable t = BuildAmoTable(Case, SelectedVariable, page, currentSettings());
        return IterationTablePage{t.page, t.heading, t.headings};
    };
    d.fdComparesInterval = false;
    d.showFiniteDifference = [this](TablePanel& p) { showFiniteDifference(p); };
    d.sendToDoc = Check2;
    d.firstInput = Length;
    // Solves again before any table is made, so that the tables start from results that match the
    // inputs on screen.
    d.beforeTables = [this] { recompute(); };
    DescribeTablesPage(d, menuWindow(), panel::Tables, table, [this] { return RowCell(SelectedVariable); });
    tables = std::make_unique<TableWorkflow>(*this, std::move(d));
}

// ---- Life cycle and inputs -------------------------------------------------------------------

void frmANGmo::Form_Load() { refresh(); }

// Brings the window back in line with Case. The rows of the current mode and the options are set
// first, then the inputs are written in the current units, and then the case is solved. An open
// table page stays open. The final step goes to the selected variable's cell if the menu is
// showing, and otherwise to the first input.
void frmANGmo::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    if (!Frame(panel::Tables)->isVisible()) ShowMainPanels();
    Picture1->hide();
    showModeRows();
    showOptions();
    bindings().showInputsInUnits();
    recompute();
    if (!Frame(panel::Tables)->isVisible())
        endRedisplay(Frame(panel::Menu)->isVisible() ? RowCell(SelectedVariable) : firstInput());
}

// Copies Case into the controls. Signals are blocked throughout, because a slider or check box
// that reported the change would write to Case again and start DrawRotationGraphics.
void frmANGmo::showOptions() {
    // Both halves of each pair are listed for a reason: Qt ignores setChecked(false) on the
    // checked button of an exclusive pair, so it is the true entry that makes the change. When
    // axle goes from false to true, entry 0 has no effect, and entry 1 then ticks its own button
    // and clears the other.
    const std::pair<int, bool> states[] = {
        {0, !Case.axle},        {1, Case.axle},       {2, !Case.counterClockwise}, {3, Case.counterClockwise},
        {4, !Case.frontDamage}, {5, Case.frontDamage}};
    for (const auto& [i, on] : states) {
        QRadioButton* o = Option1(i);
        const QSignalBlocker block(o);
        o->setChecked(on);
    }
    for (auto [i, v] : {std::pair{3, Case.sliderScale}, {4, Case.sliderX}, {5, Case.sliderY}}) {
        const QSignalBlocker block(Slider1(i));
        Slider1(i)->setValue(v);
    }
    const QSignalBlocker block(Check1);
    Check1->setChecked(Case.showSliders != 0);
}

void frmANGmo::showModeRows() {
    // The inertia row and the dimension rows are never shown together, since the inertia is either
    // typed or computed from the dimensions. The Dcom widgets, gathered from the inputs, the
    // outputs and the menu, depend on the axle setting alone.
    for (QWidget* w : inertiaRow_) w->setVisible(Case.inertiaEntered);
    for (QWidget* w : dimensionRows_) w->setVisible(!Case.inertiaEntered);
    for (QWidget* w : dcomRows_) w->setVisible(Case.axle);
    Hint->setText(Case.inertiaEntered ? QStringLiteral("Enter a zero to compute Inertia")
                                      : QStringLiteral("Enter a zero for manual entry of Inertia"));
    Hint->setToolTip(Case.inertiaEntered ? QStringLiteral("Enter a zero for Inertia to compute value")
                                         : QStringLiteral("Enter a zero for Vehicle Length to enter Inertia value"));
    const QString tip = QString::fromLatin1(Case.axle ? ArmTipAxle : ArmTipCg);
    if (ValueLabel* l = Label(MomentArm)) l->setToolTip(tip);
    if (QRadioButton* o = Option6(MomentArmRow)) o->setToolTip(tip);
    if (QLabel* l = Dataout(MomentArmOutput)) l->setToolTip(tip);
}

// The mode decides which rows are visible as well as how the case is solved, so the window is
// refreshed as a whole.
void frmANGmo::setInertiaEntered(bool entered) {
    Case.inertiaEntered = entered;
    refresh();
}

void frmANGmo::inputChanged(int index, const QString& text) {
    // A "0" typed into the length enters the inertia by hand, and one typed into the
    // inertia computes it again; the "0" switches the mode and is not kept.
    if (text == QStringLiteral("0") && index == Length && !Case.inertiaEntered) {
        // The value comes from the last solve(), which saved it. This depends on inputChanged
        // running before the solve that follows the edit; a solve in between would save the typed
        // zero over the value meant to be kept. The inertia branch depends on the same order.
        Input(Case, Length) = lengthBefore_;
        setInertiaEntered(true);
    } else if (text == QStringLiteral("0") && index == Inertia && Case.inertiaEntered) {
        Input(Case, Inertia) = inertiaBefore_;
        setInertiaEntered(false);
    }
}

// With the sketch over the page the inputs are covered, so keys must not move between them.
// Form_KeyPress deals with the sketch's keys.
bool frmANGmo::keysWalk() const { return !Picture1->isVisible(); }

SolveStatus frmANGmo::solve() {
    // Both values are saved on each solve, so that inputChanged can put them back when a typed "0"
    // turns out to be a mode switch.
    lengthBefore_ = Input(Case, Length);
    inertiaBefore_ = Input(Case, Inertia);
    Result = SolveAngularMomentum(Case, currentSettings());
    bindings().noteFields(Result.notes);
    // The general note is given only if the solver found no solution and left no note of its own,
    // so a specific reason is not covered by a vague one.
    if (Result.status == SolveStatus::NoSolution && Result.notes.empty()) momentum::NoteNoPossibleResult(*this);
    // The formula numbers go with results the form refuses (a case while an input holds
    // text that is no number or a number whose exponent is still to be typed, a result
    // beyond any case).
    if (refuseImpossibleResults(Result.status) != SolveStatus::Solved) Result = AmoResult{};
    // This comes after the check above, so that refused results reach the formulae as an empty
    // AmoResult and no numbers from them are written out.
    Formulae = AngularMomentumFormulae(Case, Result, currentSettings());
    ControlArray<QLabel>* lines[5] = {&LabelF1, &LabelF2, &LabelF3, &LabelF4, &LabelF5};
    for (int f = 0; f < 5; ++f)
        for (int k = 0; k <= 2; ++k) (*lines[f])(k)->setText(Formulae.lines[size_t(f)][size_t(k)]);
    // After a refusal this is the status of the fresh AmoResult, not the one the solver gave.
    return Result.status;
}

// ---- Panels and commands --------------------------------------------------------------------------

void frmANGmo::ShowMainPanels() {
    // The menu is not hidden here by name. Callers that want it gone, such as "Cancel" and the
    // empty view in layoutViews, hide it themselves.
    for (int f : {1, 2, 3, 6}) Frame(f)->show();
    Frame(panel::Tables)->hide();
    Picture1->hide();
}

void frmANGmo::Option1_Click(int index) {
    const QRadioButton* o = Option1(index);
    if (!o) return;
    const bool on = o->isChecked();
    // Comparing with the button's state gives the right answer for either half of the pair. Index
    // 0 checked gives false == true, so axle is false; index 1 checked gives true; index 0
    // unchecked gives false == false, so axle is true. The next two lines work the same way.
    if (index <= 1) Case.axle = (index == 1) == on;
    if (index == 2 || index == 3) Case.counterClockwise = (index == 3) == on;
    if (index >= 4) Case.frontDamage = (index == 5) == on;
    showModeRows();
    recompute();
}

// Reached from a click on an option and from the table workflow through selectIteration. In the
// second case the button is not ticked yet, so it is ticked here with its signals blocked. The
// cycle position follows the choice, and the row's first cell is selected only while the menu is
// visible.
void frmANGmo::Option6_Click(int index) {
    if (index < InertiaRow || index > MenuRows) return;
    SelectedVariable = index;
    tables->cycleIteration = index;
    if (QRadioButton* o = Option6(index); o && !o->isChecked()) {
        const QSignalBlocker block(o);
        o->setChecked(true);
    }
    if (Frame(panel::Menu)->isVisible()) Label_Click(RowCell(index));
}

void frmANGmo::Command_Click(int index) {
    // The Open goes back to the main view only with a case read (caseLoaded): Esc, or a
    // file it refuses, leaves the menu or the tables on show as they were.
    if (index <= 4 && index != cmd::Open) ShowMainPanels();
    // A true result means the command was a table or file command and has been dealt with, so the
    // switch below must not see it.
    if (RunTableCommand(*this, *tables, nullptr, TableCommands, index)) return;
    switch (index) {
        case 0:  // "Iteration / FD Analysis"
            // ShowMainPanels has already run for this index, so the formulae are hidden here after
            // it. The menu is made visible before one of its cells is selected.
            Frame(panel::Formulae)->hide();
            Frame(panel::Menu)->show();
            Label_Click(RowCell(InertiaRow));
            break;
        case 3:
            DrawRotationGraphics();
            break;
        case 4:  // "Help File": the paper, after the note on its permission
            // Without a prompter the message is skipped, and the paper still opens.
            if (currentPrompter())
                currentPrompter()->message(
                    {programTitle(),
                     QStringLiteral("The paper 'Motorcycle Speed Estimates Using Conservation of Linear and "
                                    "Rotational Momentum' is an exceptional discussion of Angular Momentum as applied "
                                    "to accident reconstruction.  The paper is used with the express written "
                                    "permission of the authors.\r\rMolvane wishes to express our thanks to them for "
                                    "a job well done and for their gracious permission to use their paper."),
                     MsgIcon::None, MsgButtons::Ok, 0});
            OpenHelpPdf(QStringLiteral("AMOMotorcycleSpeedEstimates.pdf"));
            break;
        case 6:
            // Filling the cells can leave the selection elsewhere, so the selected variable's
            // first cell is chosen again afterwards.
            tables->autoFill();
            Label_Click(RowCell(SelectedVariable));
            break;
        default:
            break;
    }
}

void frmANGmo::Command3_Click(int index) {
    if (RunTableCommand(*this, *tables, nullptr, MenuCommands, index)) return;
    switch (index) {
        case 0:  // "Cancel"
            // Back to the first page, so that a table opened later does not start where the last
            // one was left. The main panels are shown before the first input is selected.
            tables->page = 0;
            Frame(panel::Menu)->hide();
            ShowMainPanels();
            Label_Click(firstInput());
            break;
        default:
            break;
    }
}

// ---- Uncertainty grid ---------------------------------------------------------------------------

void frmANGmo::showFiniteDifference(TablePanel& P) {
    // A number with no label gives an empty caption, so the grid can ask for any index.
    const auto captionOf = [this](int n) { return Label(n) ? Label(n)->caption() : QString(); };
    const AmoFdGrid g = BuildAmoFdTable(Case, captionOf, currentSettings());
    P.clearTable();
    QStringList headings;
    // Row 0 of each column holds its heading, and rows 1 onwards are the table's body. The grid
    // has 16 rows, so TableRowsPerPage may not go above 15, and TableSummaryPlaces may not go
    // above the 7 summary texts.
    for (int col = 0; col < AmoTableColumns; ++col) headings << g.cell[size_t(col)][0];
    P.setHeadings(headings);
    for (int col = 0; col < AmoTableColumns; ++col)
        for (int row = 1; row <= TableRowsPerPage; ++row) P.setCell(row, col, g.cell[size_t(col)][size_t(row)]);
    for (int row : {1, 10}) P.setCellBold(row, 0, true);
    for (int i = 0; i < TableSummaryPlaces; ++i) P.summary(i)->setText(g.summary[size_t(i)]);
    P.showSinglePage();
    P.pageLabel()->setText(QStringLiteral("Page 1 of 1"));
    // There is a single page, so there is nothing to cycle through.
    P.autoCyclerButton()->hide();
}

// ---- Rotation sketch ------------------------------------------------------------------------

void frmANGmo::DrawRotationGraphics() {
    // A blank angle counts as 0. The test is written as a negation so that NaN, which fails every
    // comparison, is turned away with zero and negative angles. The window then falls back to the
    // main panels, and this holds for redraws started by the sliders too.
    const double theta = Input(Case, RotationAngle).or0();
    if (!(theta > 0)) {
        ShowMainPanels();
        return;
    }
    if (TextS) TextS->hide();
    for (int f : {1, 2, 3, 6, 8, 26}) Frame(f)->hide();
    // The layout is settled once before coverRect() is read and again after the box is shown, so
    // that the width and height passed to the sketch further down are those of the box in its
    // final place.
    settleLayout();
    Picture1->setGeometry(coverRect());
    Picture1->raise();
    Picture1->show();
    settleLayout();
    // Turned off for the drawing and on again near the end of this method. A return added in
    // between would have to turn it back on.
    Picture1->SetAutoRedraw(false);
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    // The setting counts from 0, so a stored 0 gives a line of width 1.
    Picture1->SetDrawWidth(currentSettings().CfgOpt[opt::LineWidth] + 1);
    SketchInput in;
    in.theta = theta;
    in.axle = Case.axle;
    in.counterClockwise = Case.counterClockwise;
    in.frontDamage = Case.frontDamage;
    // The choice is read from the button at the moment of drawing and is not kept in Case, unlike
    // the slider positions.
    in.rotatedVehicle = Option2(cmd::WithRotatedVehicle)->isChecked();
    in.constructions = ShowConstruction == 1;
    in.sliderScale = Case.sliderScale;
    in.sliderX = Case.sliderX;
    in.sliderY = Case.sliderY;
    in.width = Picture1->ScaleWidth();
    in.height = Picture1->ScaleHeight();
    in.lineWidth = Picture1->DrawWidth();
    LastSketch = DrawRotationSketch(*Picture1, in, graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);
    Label1(sketch::AngleText)
        ->setStyleSheet(QStringLiteral("color: %1;").arg(ToQColor(graphicsPalette().QbColorTable[13]).name()));
    Label1(sketch::AngleText)->setText(LastSketch.angleText);
    Label1(sketch::RotationsText)
        ->setStyleSheet(QStringLiteral("color: %1;").arg(ToQColor(graphicsPalette().GraphPalette[9]).name()));
    Label1(sketch::RotationsText)->setText(LastSketch.rotationsText);
    // The parent is the overlay. It is resized after both texts are set, because their lengths
    // change with the angle.
    Label1(sketch::AngleText)->parentWidget()->adjustSize();
    Picture1->SetAutoRedraw(true);
    Picture1->setFocus();
}

void frmANGmo::LeaveGraphicsView() {
    Picture1->hide();
    ShowMainPanels();
    // The friction row's button is cleared with its signals blocked, so that clearing it does not
    // count as another click on it. The first input is selected last, when the panels are back on
    // show.
    if (Option4) {
        const QSignalBlocker block(Option4);
        Option4->setChecked(false);
    }
    Label_Click(firstInput());
}

void frmANGmo::Picture1_MouseDown(int button, int, double x, double y) {
    // The marking code sees each press first. Button 1 stops there, button 2 switches the
    // construction lines on or off and redraws, and any other button leaves the sketch.
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) return;
    if (button == 2) {
        ShowConstruction = ShowConstruction == 1 ? 0 : 1;
        DrawRotationGraphics();
    } else {
        LeaveGraphicsView();
    }
}

void frmANGmo::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

bool frmANGmo::Form_KeyPress(int ascii) {
    // While no sketch is showing, the key is left unhandled for the rest of the form.
    if (!Picture1->isVisible()) return false;
    if (ascii == key::Escape || ascii == 17) {
        // The keys reuse the mouse handler. Button 4 is neither 1 nor 2 and so takes the branch
        // that leaves the sketch, while Space passes 2 and switches the construction lines.
        Picture1_MouseDown(4, 1, 1, 1);
        return true;
    }
    if (ascii == key::Space) {
        Picture1_MouseDown(2, 0, 1, 1);
        return true;
    }
    return false;
}

// ---- Case file ------------------------------------------------------------------------------------

void frmANGmo::resetCase() { ResetAmoCase(Case); }

void frmANGmo::readCase(CaseReader& reader) { ReadAmoFile(reader, Case); }

void frmANGmo::writeCase(CaseWriter& writer) { WriteAmoFile(writer, Case); }

// Runs after a case has been read, and here, not in Command_Click, the window returns to the main
// panels. The options are set from the new Case before the refresh.
void frmANGmo::caseLoaded() {
    ShowMainPanels();
    showOptions();
    refresh();
}

// ---- Views ----------------------------------------------------------------------------------------

std::vector<FormView> frmANGmo::layoutViews() {
    // The common start of each view. It closes the tables and the menu first and then resets the
    // case, so a view does not depend on the one shown before it.
    const auto normal = [this] {
        tables->returnFromTables();
        Frame(panel::Menu)->hide();
        ResetAmoCase(Case);
        showOptions();
        ShowMainPanels();
        refresh();
    };
    const auto withCase = [this, normal] {
        normal();
        // The axle setting is made before the values are typed, so that showModeRows has the Dcom
        // row on show when its turn comes. The rotation angle of 90 is above zero, which the
        // graphics view needs in order to draw. The "0" typed for the approach angle is a plain
        // value, since only the length and the inertia treat it as a switch.
        Case.axle = true;
        showOptions();
        const std::pair<int, const char*> typed[] = {
            {Length, "15"},    {CenterToCg, "1"},    {Width, "6"},           {Weight1, "3220"}, {Wheelbase, "9"},
            {WeightA, "1400"}, {Friction, ".7"},     {RotationAngle, "90"},  {Dcom, "4.5"},     {MomentArm, "3"},
            {Weight2, "3864"}, {ApproachAngle, "0"}, {DepartureAngle, "30"}, {SpeedV4, "20"}};
        showModeRows();
        for (const auto& [i, text] : typed) enterInput(i, QString::fromLatin1(text));
        Label_Click(Length);
    };
    const auto withMenu = [this, withCase] {
        withCase();
        Command_Click(cmd::IterationMenu);
        enterInput(RangePercent, QStringLiteral("10"));
        enterInput(IntervalPercent, QStringLiteral("5"));
        Command_Click(cmd::AutoFill);
    };
    // Each entry runs the earlier steps through the lambdas it has copied, the menu views by way
    // of withCase and normal. The copies are by value because the views are run after this method
    // has returned and its local lambdas are gone.
    return {
        {QStringLiteral("inputs, empty"), [normal] { normal(); }},
        {QStringLiteral("inputs and outputs"), withCase},
        {QStringLiteral("entered inertia"), [this, withCase] { withCase(), setInertiaEntered(true); }},
        {QStringLiteral("menu"), withMenu},
        {QStringLiteral("iteration table"), [this, withMenu] { withMenu(), Command3_Click(cmd::IterationTable); }},
        {QStringLiteral("finite difference"), [this, withMenu] { withMenu(), Command3_Click(cmd::FiniteDifference); }},
        {QStringLiteral("graphics"), [this, withCase] { withCase(), Command_Click(cmd::Graphics); }},
    };
}

}  // namespace molvane::amo

#include "moc_amo_window.cpp"
