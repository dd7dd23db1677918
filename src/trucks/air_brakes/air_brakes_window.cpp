#include "trucks/air_brakes/air_brakes_window.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <utility>

#include "core/anim_state.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_workflow.h"
#include "trucks/air_brakes/air_brakes_wheel_grid.h"
#include "trucks/pushrod/pushrod_charts.h"

namespace molvane::abk {

frmScam5::~frmScam5() = default;

frmScam5::frmScam5(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("ZUDU/Z-ERI V Air Brakes"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

const pushrod::ChartTable& frmScam5::chart() const {
    return PushrodCharts().chart(Case.pushrodChartNew ? pushrod::Chart::New : pushrod::Chart::Old);
}

void frmScam5::build() {
    const auto [root, left, right] = TwoColumns(this);
    // The commands stand in a narrow column of their own between the inputs and the
    // wheels (one column of all of them is taller than a window at 1920x1080 has room
    // for). How a run ends and steps stands above the wheels, beside and below the
    // chamber types, where the grid leaves room: in a column of its own it would make
    // the page wider than a laptop's screen shows.
    auto* middle = new QVBoxLayout;
    root->insertLayout(1, middle);

    // ---- Main inputs: the binding table -----------------------------------------------
    GridBuilder in(Frame.add(InputsFrame, new QGroupBox(QStringLiteral("ZUDU/Z-ERI V Air Brake"), this)));
    const auto absUnit = [this] { return Case.absAdjustAbsolute ? InputUnit::Pressure : InputUnit::None; };
    const struct {
        int i;
        Quantity* field;
        InputUnit unit;
        const char *caption, *tip;
    } rows[] = {
        {TargetDistanceInput, &Case.targetDistance, InputUnit::Length, "Distance",
         "Enter Distance when solving for Initial Speed"},
        {SurfaceLeftInput, &Case.surfaceFrictionLeft, InputUnit::Factor, "Sf(L)", "Surface Friction Left (f)"},
        {SurfaceRightInput, &Case.surfaceFrictionRight, InputUnit::Factor, "Sf(R)", "Surface Friction Right (f)"},
        {TireDifferentialInput, &Case.tireDifferentialTyped, InputUnit::None, "C/TTD (100)",
         "CarTruck Tire Differential"},
        {GradeTestInput, &Case.gradeTest, InputUnit::None, "Grade (Test)", "Grade of Test (Tangent of Angle)"},
        {GradeActualInput, &Case.gradeActual, InputUnit::None, "Grade (Actual)",
         "Grade of Actual Deceleration (Tangent of Angle)"},
        {InitialSpeedInput, &Case.initialSpeed, InputUnit::Speed, "Initial Spd",
         "Enter Initial Speed when solving for Distance"},
        {FinalSpeedInput, &Case.finalSpeed, InputUnit::Speed, "Final Speed", "Final Speed (Primary)"},
        {SteerAxlesInput, &Case.steerTyped, InputUnit::None, "Steer Axles", "Number of Steer Axles"},
        {DriveAxlesInput, &Case.driveTyped, InputUnit::None, "Drive Axles", "Number of Drive Axles"},
        {TrailerAxlesInput, &Case.trailerTyped, InputUnit::None, "Trailer Axles", "Number of Trailer Axles"},
        {TemperatureInput, &Case.startTemperature, InputUnit::Temperature, "Temp", "Brake Starting Temperature"},
        {AirPressureInput, &Case.airPressure, InputUnit::Pressure, "Air Press (M)",
         "Master Air Pressure/Percent - This value multiplied by Psi (E) value equals Chamber Pressure"},
        {AbsAdjustInput, &Case.absPressureAdjust, InputUnit::Pressure, "ABS Press (A)",
         "ABS Air Pressure Adjustment - Subtracts Input Value from Minimum Lock Value"},
    };
    for (const auto& r : rows) {
        InputField field{r.i, r.unit, r.field};
        if (r.i == AbsAdjustInput) field.unitOf = absUnit;
        // A friction below 0 is none a surface has, as none a lining has (the grid's
        // f(L)): the input shows it with its reason and holds no value.
        if (r.i == SurfaceLeftInput || r.i == SurfaceRightInput) field.limits.lowestTyped = 0;
        if (r.i == SteerAxlesInput || r.i == DriveAxlesInput || r.i == TrailerAxlesInput) {
            // A count below none is no count; one above what the others leave of the 24
            // axles computes with what they leave and says so, so no count typed ever
            // changes another.
            field.limits.lowestTyped = 0;
            // A count between whole numbers computes with the nearest one and says so,
            // as the file keeps it.
            field.limits.keptWhole = true;
            field.limits.heldAtMostOf = [this, i = r.i]() -> std::optional<double> { return AxlesLeftFor(Case, i); };
        }
        bindings().addInput(in, field, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
    }
    Label(AbsAdjustInput)->setToolTip(QStringLiteral("5 Psi Default value"));
    Option10 = new QRadioButton(QStringLiteral("f"));
    Option10->setToolTip(QStringLiteral("Click to Compute"));
    Option10->setAutoExclusive(false);
    in.span(Option10);
    setDragFactorOption(Option10, SurfaceLeftInput);
    // What is solved for, and how the ABS adjustment is given: two groups, each on a
    // row of its own. What is solved for stands below its caption, so its options make
    // the column no wider than the inputs above them.
    in.text(QStringLiteral("Solve for"));
    in.optionRow(Option8, QString(), {{1, QStringLiteral("Distance")}, {2, QStringLiteral("Initial Spd")}});
    Option8.onClick([this](int i) {
        StopSolve();
        Case.computeForInitialSpeed = i == 2;
        showComputeFor();
        refresh();
    });
    in.optionRow(Option12, QStringLiteral("ABS (A) as"), {{0, QStringLiteral("#")}, {1, QStringLiteral("%")}});
    Option12(AbsAbsoluteOption)->setToolTip(QStringLiteral("ABS Air Pressure Adjustment (Absolute Value)"));
    Option12(AbsPercentOption)->setToolTip(QStringLiteral("ABS Air Pressure Adjustment (Percent)"));
    Option12.onClick([this](int i) {
        Case.absAdjustAbsolute = i == 0;
        bindings().showInputsInUnits();
        recompute();
    });
    in.button(Option4, ComputeButton, QStringLiteral("Compute for Distance"))
        ->setToolTip(QStringLiteral("Compute for Final Values"));
    in.button(Option4, ComputeNoMatrixButton, QStringLiteral("&!"))
        ->setToolTip(QStringLiteral("Compute (without Matrix data)"));
    MessageLine = in.text({});
    MessageLine->setWordWrap(true);
    // Room for three lines, so a message appearing moves no input (none stands below it);
    // a long one (a chamber type waiting for its cell, a report's folder) wraps within the
    // column rather than widening it, and takes the lines it needs from the top, never cut.
    MessageLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    MessageLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeepRoomForLines(MessageLine, 3);
    // Why an input keeps the vehicle from being formed ("Steer Axles: Must be above 0").
    // A reason wraps within the column the inputs give it and has its lines kept, so
    // one coming or going neither widens the column nor moves an input beside or below.
    auto* note = in.text({});
    note->setWordWrap(true);
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    KeepRoomForLines(note, 3);
    setNoteLine(note);
    left->addWidget(Frame(InputsFrame));
    // The number pad opens in the room below the inputs, which the other columns make.
    placeNumberPadBelow(left);
    left->addStretch();

    // ---- Termination, increment, the "Set Defaults" prompt ------------------------------
    GridBuilder term(Frame.add(TerminationFrame, new QGroupBox(QStringLiteral("Termination"), this)));
    term.options(Option3,
                 {{1, QStringLiteral("Final Speed")}, {2, QStringLiteral("Time")}, {3, QStringLiteral("Dist")}});
    bindings().addInput(term, {TerminationTimeInput, InputUnit::None, &Case.terminationTimeTyped},
                        QStringLiteral("Time"), QStringLiteral("Seconds"));
    bindings().addInput(term, {TerminationDistanceInput, InputUnit::Length, &Case.terminationDistance},
                        QStringLiteral("Distance"));
    Option3.onClick([this](int i) {
        Case.terminationMode = i;
        if (i != 2) bindings().setBound(TerminationTimeInput, Quantity());
        if (i != 3) bindings().setBound(TerminationDistanceInput, Quantity());
        refresh();
    });
    GridBuilder prompt(Frame.add(SetDefaultsFrame, new QGroupBox(QStringLiteral("Set Defaults"), this)));
    Frame(SetDefaultsFrame)->setToolTip(QStringLiteral("Set Generic Defaults for Brake"));
    prompt.options(Option7, {{1, QStringLiteral("Yes")}, {2, QStringLiteral("No")}});
    Option7.onClick([this](int i) { Option7_Click(i); });
    GridBuilder inc(Frame.add(IncrementFrame, new QGroupBox(QStringLiteral("Computation Increment"), this)));
    // Two steps a row, one group: the panel stays low below the chamber types.
    QButtonGroup* steps =
        inc.optionRow(Option6, QString(), {{0, QStringLiteral("0.033 Sec ")}, {1, QStringLiteral("0.1 Sec ")}});
    inc.optionRow(Option6, QString(), {{2, QStringLiteral("0.01 Sec")}, {3, QStringLiteral("0.001 Sec")}}, steps);
    Option6.onClick([this](int i) {
        static const double steps[] = {0.033, 0.1, 0.01, 0.001};
        Case.timeStep = steps[std::clamp(i, 0, 3)];
    });

    // ---- Command bar -----------------------------------------------------------------
    GridBuilder cmd(Frame.add(CommandFrame, new QGroupBox(QString(), this)));
    cmd.button(Option4, OpenButton, QStringLiteral("Open .TRK File"));
    cmd.button(Option4, SaveButton, QStringLiteral("Save .TRK File"));
    cmd.button(Option4, ForceChartButton, QStringLiteral("Force Chart"))
        ->setToolTip(QStringLiteral("Pushrod Force Charts from Program"));
    cmd.button(Option4, FormulaeButton, QStringLiteral("Formulae"))
        ->setToolTip(QStringLiteral("Revised Brake Formulae from Program"));
    ArticleButton = new QPushButton(QStringLiteral("&!"));
    ArticleButton->setToolTip(
        QStringLiteral("Pushrod Force Documentation (BrakeForceUpdatedArticle.pdf) on the "
                       "Maker's Web Site"));
    cmd.span(ArticleButton);
    connect(ArticleButton, &QPushButton::clicked, this, [this] { ArticleCommand(); });
    cmd.button(Option4, AnalysisButton, QStringLiteral("FD Analysis"))
        ->setToolTip(QStringLiteral("Finite Difference Analysis"));
    cmd.button(Option4, SegRunButton, QStringLiteral("SegRun (Next)"))
        ->setToolTip(QStringLiteral("For Segmented Runs Only: Sets New Initial and Final Speeds"));
    cmd.button(Option4, RemoveBatButton, QStringLiteral("Remove BAT"))
        ->setToolTip(QStringLiteral("Permanently Remove Brake Activation Time (BAT) from Segmented Run"));
    Option4(RemoveBatButton)->setEnabled(false);
    cmd.button(Option4, InputDataButton, QStringLiteral("Input Data"))
        ->setToolTip(QStringLiteral("View Entered Data for all Wheels"));
    cmd.button(Option4, SimulationButton, QStringLiteral("Simulation"))->setToolTip(QStringLiteral("Simulation"));
    cmd.button(Option4, SimulationNoMatrixButton, QStringLiteral("&!"))
        ->setToolTip(QStringLiteral("Simulation (without Matrix data)"));
    cmd.button(Option4, OutputButton, QStringLiteral("Output"))
        ->setToolTip(QStringLiteral("View Output File \"MOTrkBrkDataFile.out\" "));
    Option4(OutputButton)->setEnabled(false);
    cmd.button(Option4, MatrixButton, QStringLiteral("Matrix Empty"));
    cmd.button(Option4, SetDefaultsButton, QStringLiteral("Set Defaults"))
        ->setToolTip(QStringLiteral("Set Generic Defaults for Brake"));
    Option4.onClick([this](int i) { Option4_Click(i); });
    cmd.span(checkNP());
    middle->addWidget(Frame(CommandFrame));
    // The prompt shows below the commands, its "Set Defaults" among them; standing last,
    // its coming and going moves nothing.
    middle->addWidget(Frame(SetDefaultsFrame));
    middle->addStretch();

    buildGrid(this);
    // The chamber types stand above the grid, so the wheels' rows appearing as the
    // axles are typed move none of them; they stand as wide as their types need, the
    // increment below them and the termination beside them.
    auto* aboveGrid = new QHBoxLayout;
    auto* chooserColumn = new QVBoxLayout;
    chooserColumn->addWidget(Frame3);
    chooserColumn->addWidget(Frame(IncrementFrame), 0, Qt::AlignLeft | Qt::AlignTop);
    aboveGrid->addLayout(chooserColumn);
    aboveGrid->addWidget(Frame(TerminationFrame), 0, Qt::AlignTop);
    aboveGrid->addStretch();
    right->addLayout(aboveGrid);
    right->addWidget(Frame(BrakeGridFrame));
    buildMatrix(this);
    buildResults(this);
    right->addWidget(Frame(ResultFrame));
    Frame(ResultFrame)->hide();
    buildAnalysis(this);
    right->addWidget(Frame(AnalysisMenuFrame));
    Frame(AnalysisMenuFrame)->hide();
    right->addWidget(Frame(AnalysisReportFrame));
    Frame(AnalysisReportFrame)->hide();
    // The graph page takes the height the column has.
    right->addWidget(GraphPage, 100);
    right->addWidget(Picture2);
    right->addWidget(Frame(MatrixFrame));
    right->addStretch();
    Frame(MatrixFrame)->hide();
    Frame(SetDefaultsFrame)->hide();
    Frame(SpringAirFrame)->hide();
}

namespace {

// A matrix grade shows every digit kept, as typed.
QString GradeText(double grade, const Settings&) { return NumberText(grade).trimmed(); }

}  // namespace

void frmScam5::bindMatrixCell(int index) {
    // The unit of the cell's field; the spring air's is known before a row and a wheel
    // are chosen. A matrix cell has no blank: an empty one holds 0 and is applied as 0,
    // and so is one whose text holds no number (a row at a distance that holds none is
    // no row of the run), which the file, having no blank for it, never gets.
    const InputUnit unit = index == SpringAirInput ? InputUnit::Pressure : MatrixCellOf(Case, index).unit;
    ValueStore store =
        untaken_.store(index, {.value = [this, index] { return cellValue(index); },
                               .write = {},
                               .given = [index](double v) { return MatrixCellGiven(index, v); },
                               .owner = [this, index] { return cellOwner(index); },
                               .stillTyped = [this, index] { return bindings().holdsNumberStillBeingTyped(index); },
                               .untakenWrites = 0.0});
    InputField field{index, unit, std::move(store), InputField::Kind::Cell,
                     index - index % 100 == MatrixGradeBase ? &GradeText : nullptr};
    // A friction below 0 is none a surface has, in a matrix row as in the main inputs:
    // the cell shows it with its reason and holds it as a text that holds no number.
    if (const int base = index - index % 100; base == MatrixLeftBase || base == MatrixRightBase)
        field.limits.lowestTyped = 0;
    bindings().addInputFields({field});
}

void frmScam5::buildMatrix(QWidget* parent) {
    auto* frame =
        Frame.add(MatrixFrame, new QGroupBox(QStringLiteral("Matrix - Red Columns are Mandatory Inputs"), parent));
    auto* outer = new QHBoxLayout(frame);
    auto* rowsGrid = new QGridLayout;
    rowsGrid->setHorizontalSpacing(3);
    rowsGrid->setVerticalSpacing(1);
    const struct {
        const char *head, *tip;
        QColor colour;
    } heads[] = {
        {"Dist", "Interrupt -  Distance From Start", Navy},
        {"Sf(L)", "Surface Friction", DarkRed},
        {"Grd(A)", "Grade (Actual)", Navy},
        {"Air(P)", "Master Air Pressure/Percent - This value multiplied by Psi (E) value equals Chamber Pressure",
         DarkRed},
        {"Sf(R)", "Surface Friction", DarkRed},
        {"Psi(E)",
         "Psi(E) Chamber Pressure/Percent - This value multiplied by Master Air Pressure/Percent value equals "
         "Chamber Pressure",
         Navy},
        {"Sen(A)", "ABS Sensor", Navy},
        {"Lock", "Lock Wheel", Navy},
        {"S-Brk", "Spring Brake", Navy}};
    for (int c = 0; c < 9; ++c) {
        auto* l = new QLabel(QString::fromLatin1(heads[c].head), frame);
        l->setToolTip(QString::fromLatin1(heads[c].tip));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, heads[c].colour);
        l->setPalette(p);
        rowsGrid->addWidget(l, 0, c);
    }
    static const char* const buttonTips[] = {"Disable Brake (PSI=0)", "Remove (Disable) Sensor", "Lock Brake",
                                             "Spring Brake Only"};
    static const char* const buttonCaptions[] = {"PSI", "Sen", "Lock", "SBrk"};
    for (int k = 1; k <= MatrixRows; ++k) {
        const int bases[] = {MatrixDistanceBase, MatrixLeftBase, MatrixGradeBase, MatrixAirBase, MatrixRightBase};
        for (int c = 0; c < 5; ++c) {
            rowsGrid->addWidget(Label.add(bases[c] + k, new ValueLabel(frame)), k, c);
            matrixRows_[std::size_t(k)].controls.push_back(Label(bases[c] + k));
            bindMatrixCell(bases[c] + k);
            // Each column holds every row: a reason names the row ("Sf(L) (row 2)").
            bindings().nameInput(bases[c] + k, QString::fromLatin1(heads[c].head) + QStringLiteral(" (row %1)").arg(k));
        }
        for (int col = 0; col < 4; ++col) {
            auto* b = Option15.add(k + 15 * col, new QRadioButton(QString::fromLatin1(buttonCaptions[col]), frame));
            b->setAutoExclusive(false);
            b->setToolTip(QString::fromLatin1(buttonTips[col]));
            rowsGrid->addWidget(b, k, 5 + col);
            matrixRows_[std::size_t(k)].controls.push_back(b);
        }
    }
    Option15.onClick([this](int i) { Option15_Click(i); });
    // The rows stand at the top of the panel, one below the other as they open.
    outer->addLayout(rowsGrid);
    outer->setAlignment(rowsGrid, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    auto* axles = new QGroupBox(QStringLiteral("Axle - Side"), frame);
    Frame.add(MatrixWheelsFrame, axles);
    auto* boxes = new QGridLayout(axles);
    boxes->setVerticalSpacing(0);
    for (int w = 1; w <= MaxWheels; ++w) {
        const int axle = (w + 1) / 2;
        const int half = axle > 12 ? 1 : 0;
        const int y = (axle - 1) % 12;
        const int x = half * 4 + (w % 2 == 1 ? 0 : 2);
        auto* b = Check9.add(w, new QCheckBox(axles));
        auto* name = Label28.add(
            w, new QLabel(QString::number(axle) + (w % 2 ? QStringLiteral(" L") : QStringLiteral(" R")), axles));
        boxes->addWidget(b, y, x);
        boxes->addWidget(name, y, x + 1);
    }
    Check9.onClick([this](int w) { Check9_Click(w); });
    side->addWidget(axles);
    Label26 = new QLabel(QStringLiteral("<--- Click 'PSI', 'Sen' or 'Lock' to Select"), frame);
    Label26->setWordWrap(true);
    side->addWidget(Label26);
    auto* spring = Frame.add(SpringAirFrame, new QGroupBox(QStringLiteral("Spring Brake Equivalent Air "), frame));
    GridBuilder sb(spring);
    Label27 = sb.text(QStringLiteral("Spring Brake Equivalent Air"));
    const InputRow air = sb.input(Label, SpringAirInput, QStringLiteral("Air"), {},
                                  QStringLiteral("Enter Air Pressure Required to Disengage the Spring Brake"));
    bindings().addUnitLabel(air.unit, InputUnit::Pressure);
    bindMatrixCell(SpringAirInput);
    side->addWidget(spring);
    auto* clear = new QGroupBox(frame);
    GridBuilder cb(clear);
    cb.button(Option4, ClearMatrixButton, QStringLiteral("Clear All Matrix Entries"));
    cb.button(Option4, ClearRowsButton, QStringLiteral("Clear Sur/Grd/Air"));
    cb.button(Option4, ClearMarksButton, QStringLiteral("Clear Psi/Sen/Lock/SB"));
    cb.button(Option4, MatrixReturnButton, QStringLiteral("Return"));
    side->addWidget(clear);
    outer->addLayout(side);
    // The panel is as tall as what it shows: the room the window has beyond it lies
    // below the panel, not inside it.
    outer->setAlignment(side, Qt::AlignTop);
}

// ---- Life cycle ----------------------------------------------------------------------

void frmScam5::Form_Load() {
    // A new window holds one axle; "LastFile.trk" (read before this) may hold more.
    if (Case.wheelCount < 2) {
        Case.wheelCount = 2;
        Case.axleCount = 1;
        if (Case.steerAxles + Case.driveAxles + Case.trailerAxles < 1) Case.steerAxles = 1;
        ResizeWheelArrays(Case);
        SyncTypedInputs(Case);
    }
    {
        const QSignalBlocker b1(Option1(NewChartOption)), b9(Option9(ColdStrokeOption)),
            b11(Option11(AbsTwoDecimalsOption)), b12(Option12(AbsAbsoluteOption)),
            b8(Option8(ComputeForDistanceOption));
        Option1(Case.pushrodChartNew ? NewChartOption : OldChartOption)->setChecked(true);
        Option9(Case.coldStrokeDisplay ? ColdStrokeOption : DynamicStrokeOption)->setChecked(true);
        Option11(std::clamp(Case.absPrecision, 2, 4))->setChecked(true);
        Option12(Case.absAdjustAbsolute ? AbsAbsoluteOption : AbsPercentOption)->setChecked(true);
        Option8(Case.computeForInitialSpeed ? ComputeForSpeedOption : ComputeForDistanceOption)->setChecked(true);
    }
    showComputeFor();
    refresh();
}

void frmScam5::showComputeFor() {
    // The command and the segmented run follow what is solved for, as its option says.
    Option4(ComputeButton)
        ->setText(Case.computeForInitialSpeed ? QStringLiteral("Compute for Initial Speed")
                                              : QStringLiteral("Compute for Distance"));
    Option4(SegRunButton)->setEnabled(!Case.computeForInitialSpeed);
}

void frmScam5::Form_Resize() {
    Frame(SetDefaultsFrame)->hide();
    // The result page and the analysis report stay until "Return".
    if (!Frame(ResultFrame)->isHidden() || !Frame(AnalysisReportFrame)->isHidden()) return;
    if (Frame(MatrixFrame)->isHidden() && Frame(AnalysisMenuFrame)->isHidden()) {
        Frame(BrakeGridFrame)->show();
        Frame3->show();
    }
    Frame(InputsFrame)->show();
    Frame(TerminationFrame)->show();
    Frame(IncrementFrame)->show();
    Frame(CommandFrame)->show();
    // Distance and initial speed by what is solved for.
    const bool forSpeed = Case.computeForInitialSpeed;
    Label(TargetDistanceInput)->setVisible(forSpeed);
    Label(InitialSpeedInput)->setVisible(!forSpeed);
    Label(TerminationTimeInput)->setVisible(Case.terminationMode == 2);
    Label(TerminationDistanceInput)->setVisible(Case.terminationMode == 3);
    {
        const QSignalBlocker b(Option3(FinalSpeedTermination));
        if (Option3(Case.terminationMode)) {
            const QSignalBlocker bt(Option3(Case.terminationMode));
            Option3(Case.terminationMode)->setChecked(true);
        }
    }
    if (sessionFlags().SuppressEvents) return;
    // The C/TTD in force shows again in place of one that was not taken.
    if (!(Case.tireDifferentialTyped.or0() > 0) && Case.tireDifferential.or0() > 0)
        Case.tireDifferentialTyped = Case.tireDifferential.or0() * 100;
    bindings().showInputsInUnits();
    showMatrixCells();
    recompute();
    endRedisplay(SurfaceLeftInput);
}

void frmScam5::resetCase() { ResetTrkCase(Case); }

void frmScam5::readCase(CaseReader& reader) {
    // The texts typed that held no number went with the case they were typed into.
    untaken_.clear();
    ReadTrkFile(reader, Case);
}

void frmScam5::bringInputOnShow(int index) {
    const ValueLabel* input = Label(index);
    if (!input || input->isVisibleTo(this)) return;
    // Each page standing over the inputs is left by its own command: the graph, the
    // result page or the report, the analysis menu; then the matrix or the grid,
    // whichever holds the input.
    if (GraphPage && !GraphPage->isHidden()) HandleGraphClick(GraphLeave);
    if (!Frame(ResultFrame)->isHidden() || !Frame(AnalysisReportFrame)->isHidden()) Option5_Click(ResultReturn);
    if (!Frame(AnalysisMenuFrame)->isHidden() && !Frame(AnalysisMenuFrame)->isAncestorOf(input))
        Command_Click(AnalysisCancel);
    const bool inMatrix = Frame(MatrixFrame)->isAncestorOf(input);
    if (inMatrix == Frame(MatrixFrame)->isHidden()) ShowMatrixPanel(inMatrix);
}

void frmScam5::writeCase(CaseWriter& writer) { WriteTrkFile(writer, Case, Filler); }

void frmScam5::caseLoaded() {
    ++casesLoaded_;
    StopSolve();
    pendingChamber_.clear();
    gradePutBack_ = false;
    if (ActiveReplay || (GraphPage && !GraphPage->isHidden())) HandleGraphClick(GraphLeave);
    Option4(OutputButton)->setEnabled(false);
    bool carried = false;
    for (int w = 1; w <= Case.wheelCount; ++w) carried = carried || Case.wheel(w).brakeActivationTime > 0;
    Option4(RemoveBatButton)->setEnabled(carried);
    Frame(ResultFrame)->hide();
    LastRun.reset();
    ShowFinalValues = false;
    ClearWheelOverrides(Case);
    {
        const QSignalBlocker b0(Option1(OldChartOption)), b1(Option1(NewChartOption)),
            b8a(Option8(ComputeForDistanceOption)), b8b(Option8(ComputeForSpeedOption)),
            b12a(Option12(AbsAbsoluteOption)), b12b(Option12(AbsPercentOption));
        Option1(Case.pushrodChartNew ? NewChartOption : OldChartOption)->setChecked(true);
        Option8(Case.computeForInitialSpeed ? ComputeForSpeedOption : ComputeForDistanceOption)->setChecked(true);
        Option12(Case.absAdjustAbsolute ? AbsAbsoluteOption : AbsPercentOption)->setChecked(true);
    }
    showComputeFor();
    ShowMatrixPanel(false);
    refresh();
}

// ---- Inputs ----------------------------------------------------------------------------

void frmScam5::prepareEdit(int index) {
    if (!pendingChamber_.isEmpty()) {
        // The chamber type chosen before goes through this Type cell to its wheel, as
        // if typed there, or goes.
        const QString type = std::exchange(pendingChamber_, QString());
        if (IsGridCell(index) && BlockOfCell(index - GridCellBase) == TypeBlock) bindings().setBoundText(index, type);
        ShowWheelGrid();
    }
    showChamberOfCell(index);
    // The number pad types into the input in edit by starting its editing again, with
    // no leaving before it: what the input held as its editing began stays.
    const bool typingOn = index == editLabelIndex() && index == cellAtStart_.index && leftFor_ != index;
    leftFor_ = -2;
    if (typingOn) return;
    cellAtStart_ = {};
    cellAtStart_.index = index;
    cellAtStart_.tireDifferential = Case.tireDifferential;
    if (const double* v = cellValue(index)) untaken_.editBegins(index, *v, cellOwner(index));
    if (!IsGridCell(index)) return;
    const int cell = index - GridCellBase;
    const int w = WheelOfRow(RowOfCell(cell));
    if (w < 1 || w > Case.wheelCount) return;
    cellAtStart_.wheel = w;
    cellAtStart_.wasEmpty = shown_[std::size_t(cell)].isEmpty();
}

bool frmScam5::inputLeft(int left, int next) {
    leftFor_ = next;
    // A rolling radius, a load or a row's distance not taken shows what the cell holds
    // once editing moves on from it, and its reason goes.
    if (left >= 0 && left == keptBefore_.index && next != left) {
        bindings().showBoundField(left);
        keptBefore_ = {};
        recompute();
    }
    return true;
}

void frmScam5::inputChanged(int index, const QString&) {
    if (IsGridCell(index)) {
        // Laying the box over a Type cell keeps nothing, and changes nothing to show.
        if (BlockOfCell(index - GridCellBase) == TypeBlock && placingEditor()) return;
        // The refresh, and what the cells say (a rolling radius kept) said afresh.
        recompute();
        return;
    }
    if (IsMatrixCell(index) || index == SpringAirInput) {
        if (index - index % 100 == MatrixDistanceBase) {
            showMatrixRows();
            // A distance not above 0 opens no row: the cell says so while it shows the
            // number typed.
            keptBefore_ = {};
            if (const double* d = cellValue(index); d && !(*d > 0) && !bindings().holdsTextWithoutAValue(index))
                keptBefore_ = {index, cellOwner(index), *d};
            recompute();
        }
        if (index == SpringAirInput) {
            // What it holds said afresh: no wheel chosen holds none.
            recompute();
            if (const double* air = cellValue(index); air && Check9(Case.matrixWheel))
                Check9(Case.matrixWheel)->setToolTip(FmtPressure(*air, currentSettings()).text);
        }
        if (Option4(MatrixButton))
            Option4(MatrixButton)
                ->setText(MatrixActive(Case) ? QStringLiteral("Matrix Active") : QStringLiteral("Matrix Empty"));
        return;
    }
    if (index == GradeActualInput) gradePutBack_ = false;
    // The right friction takes the typed left one while it is empty or 0: a value the
    // window puts in, never one of a number still being typed ("12e").
    if (index == SurfaceLeftInput && !bindings().holdsTextWithoutAValue(index) && FillRightFriction(Case))
        bindings().setBound(SurfaceRightInput, Case.surfaceFrictionRight);
}

SolveStatus frmScam5::solve() {
    // The axle counts, the C/TTD in force, the termination time and the run frictions
    // follow the inputs as the solve sees them: a number still being typed ("12e") lays
    // out no wheels, as a word there.
    DeriveFromTyped(Case);
    // A C/TTD that holds no value ("12e" left or still typed) leaves the one in force as
    // its editing began, not the "12" typed on the way.
    if (bindings().holdsTextWithoutAValue(TireDifferentialInput)) Case.tireDifferential = cellAtStart_.tireDifferential;
    // A vehicle steers and drives on one axle at least, and tows none below 0: a count
    // that forms no vehicle says so where the grid loses its wheels.
    std::vector<FieldNote> notes;
    rule::AboveZero(notes, Case.steerTyped);
    rule::AboveZero(notes, Case.driveTyped);
    rule::NotBelowZero(notes, Case.trailerTyped);
    const bool formed = notes.empty();
    // A C/TTD of 0, below or blank is not taken: the one before stays in force, and the
    // input says which until it shows it again.
    const double kept = Case.tireDifferential.or0();
    bindings().noteFields(notes);
    if (!(Case.tireDifferentialTyped.or0() > 0) && kept > 0) {
        // Beside text that is no number the input says only which one it keeps.
        const QString shown = TrimmedNumberText(kept * 100, currentSettings());
        if (bindings().holdsTextThatIsNoNumber(TireDifferentialInput))
            bindings().noteInputBesideTyped(TireDifferentialInput, shown + QStringLiteral(" kept"));
        else
            bindings().noteInput(TireDifferentialInput,
                                 QStringLiteral("Keeps ") + shown + QStringLiteral(" (a value above 0 is needed)"));
    }
    ShowWheelGrid();
    // A grade put back to 0 says so while its input shows the grade typed.
    if (gradePutBack_ && Label(GradeActualInput) && readInput(GradeActualInput).value != 0)
        bindings().noteInput(GradeActualInput, QString::fromLatin1(SteepGradeMessage) + QStringLiteral(", 0 used"));
    noteKeptBefore();
    noteSpringAirWithoutWheel();
    return formed ? SolveStatus::Solved : SolveStatus::NoSolution;
}

void frmScam5::noteSpringAirWithoutWheel() {
    const ValueLabel* air = Label(SpringAirInput);
    if (air && !cellValue(SpringAirInput) && !air->caption().trimmed().isEmpty())
        bindings().noteInput(SpringAirInput, QStringLiteral("No wheel chosen: tick a wheel of a row's SBrk column, "
                                                            "then type its air"));
}

void frmScam5::ShowSetDefaultsPrompt() {
    Frame(SetDefaultsFrame)->show();
    const QSignalBlocker b1(Option7(DefaultsYes)), b2(Option7(DefaultsNo));
    Option7(DefaultsYes)->setChecked(false);
    Option7(DefaultsNo)->setChecked(false);
}

void frmScam5::Option7_Click(int index) {
    Frame(SetDefaultsFrame)->hide();
    if (index == 1) {
        ApplyDefaults(Case);
        ShowWheelGrid();
    }
    const QSignalBlocker b(Option7(index));
    Option7(index)->setChecked(false);
}

void frmScam5::Option4_Click(int index) {
    const bool notice = std::exchange(PrematureStopNotice, false);
    switch (index) {
        case OpenButton: {
            const int loads = casesLoaded_;
            openCaseCommand();
            // An Open that reads nothing (Esc, a file refused) leaves the window as it
            // was, the notice of a run still to end included.
            if (casesLoaded_ == loads) PrematureStopNotice = notice;
            break;
        }
        case SaveButton: {
            // A Save changes nothing on show, the notice of a run still to end included.
            saveCaseCommand();
            PrematureStopNotice = notice;
            break;
        }
        case MatrixButton:
            ShowMatrixPanel(Frame(MatrixFrame)->isHidden());
            break;
        case ClearMatrixButton:
            ClearMatrixEntries(Case, 0);
            showMatrixCells(true, true);
            break;
        case ClearRowsButton:
            ClearMatrixEntries(Case, 15);
            showMatrixCells(true, false);
            break;
        case ClearMarksButton:
            ClearMatrixEntries(Case, 16);
            showMatrixCells();
            break;
        case MatrixReturnButton:
            ShowMatrixPanel(false);
            break;
        case SetDefaultsButton:
            ShowSetDefaultsPrompt();
            break;
        case InputDataButton:
            InputDataCommand();
            break;
        case SimulationButton:
            SimulationCommand(false);
            break;
        case SimulationNoMatrixButton:
            SimulationCommand(true);
            break;
        case OutputButton:
            OutputCommand();
            break;
        case ForceChartButton:
            ForceChartCommand();
            break;
        case SegRunButton:
            SegmentedRunCommand();
            break;
        case RemoveBatButton:
            RemoveActivationTimeCommand();
            break;
        case FormulaeButton:
            FormulaeCommand();
            break;
        case ComputeButton:
            ComputeCommand(false);
            break;
        case ComputeNoMatrixButton:
            ComputeCommand(true);
            break;
        case AnalysisButton:
            ShowAnalysisMenu();
            break;
        default:
            break;
    }
    if (index == ClearMatrixButton || index == ClearRowsButton || index == ClearMarksButton)
        Option15_Click(Case.matrixRow >= 1 ? Case.matrixRow : FirstMatrixRowButton);
}

// ---- Matrix ----------------------------------------------------------------------------

void frmScam5::ShowMatrixPanel(bool show) {
    if (show) Frame(AnalysisMenuFrame)->hide();
    Frame(MatrixFrame)->setVisible(show);
    Frame(BrakeGridFrame)->setVisible(!show);
    Frame3->setVisible(!show);
    if (show) {
        int rows = 0;
        for (int k = 1; k <= MatrixRows; ++k)
            if (Case.matrix[std::size_t(k)].distance > 0) rows = k;
        Case.matrixRowCount = rows;
        showMatrixCells();
        Option15_Click(FirstMatrixRowButton);
        Label_Click(MatrixDistanceBase + 1);
    } else {
        Label_Click(SurfaceLeftInput);
    }
}

void frmScam5::showMatrixCells(bool putIn, bool distancesPutIn) {
    for (int k = 1; k <= MatrixRows; ++k) {
        for (int base : {MatrixDistanceBase, MatrixLeftBase, MatrixRightBase, MatrixGradeBase, MatrixAirBase}) {
            const int index = base + k;
            const bool cleared = putIn && (distancesPutIn || base != MatrixDistanceBase);
            if (!bindings().holdsTextThatIsNoNumber(index)) {
                bindings().showBoundField(index);
            } else if (cleared || !cellTextStands(index)) {
                showCellValue(index);
            }
        }
    }
    showMatrixRows();
    if (Option4(MatrixButton))
        Option4(MatrixButton)
            ->setText(MatrixActive(Case) ? QStringLiteral("Matrix Active") : QStringLiteral("Matrix Empty"));
}

void frmScam5::showMatrixRows() {
    // The analysis runs without the matrix: it is offered only while row 1 is empty.
    Option4(AnalysisButton)->setEnabled(!(Case.matrix[1].distance > 0));
    // Rows open one by one as distances are entered; a row not open keeps no room.
    for (int k = 1; k <= MatrixRows; ++k) {
        const bool open = k == 1 || Case.matrix[std::size_t(k - 1)].distance > 0;
        const bool filled = Case.matrix[std::size_t(k)].distance > 0;
        KeepRowRoom(matrixRows_[std::size_t(k)], open);
        Label(MatrixDistanceBase + k)->setVisible(open);
        for (int base : {MatrixLeftBase, MatrixGradeBase, MatrixAirBase, MatrixRightBase})
            Label(base + k)->setVisible(filled);
        // A cell hidden with its row shows what it holds when the row opens again: a
        // text there that held no number goes.
        for (int base : {MatrixDistanceBase, MatrixLeftBase, MatrixGradeBase, MatrixAirBase, MatrixRightBase})
            if ((base == MatrixDistanceBase ? !open : !filled) && bindings().holdsTextThatIsNoNumber(base + k))
                showCellValue(base + k);
        for (int c = 0; c < 4; ++c) Option15(k + 15 * c)->setVisible(filled);
    }
}

void frmScam5::Option15_Click(int index) {
    if (index < 1 || index > 60) return;
    const Settings& s = currentSettings();
    Frame(SpringAirFrame)->hide();
    // A text there that held no number goes with the row and wheel it was typed for.
    if (bindings().holdsTextThatIsNoNumber(SpringAirInput)) showCellValue(SpringAirInput);
    Case.matrixColumn = (index - 1) / 15 + 1;
    Case.matrixRow = (index - 1) % 15 + 1;
    std::array<QString, MatrixRows + 1> captions{};
    for (int k = 1; k <= MatrixRows; ++k) captions[std::size_t(k)] = Label(MatrixDistanceBase + k)->caption();
    const auto boxes = MatrixBoxes(Case, Case.matrixColumn, Case.matrixRow, captions, s);
    for (int w = 1; w <= MaxWheels; ++w) {
        QCheckBox* b = Check9(w);
        QLabel* name = Label28(w);
        const bool exists = w <= Case.wheelCount;
        b->setVisible(exists);
        name->setVisible(exists);
        if (!exists) continue;
        const MatrixBox& m = boxes[std::size_t(w)];
        const QSignalBlocker block(b);
        b->setChecked(m.ticked);
        b->setEnabled(m.enabled);
        b->setToolTip({});
        QColor colour = w % 2 ? Green : DarkRed;
        if (m.colour == MatrixBoxColour::NotAllowed) colour = Black;
        if (m.colour == MatrixBoxColour::OtherRow) colour = Blue;
        QPalette p = name->palette();
        p.setColor(QPalette::WindowText, colour);
        name->setPalette(p);
        name->setToolTip(m.tooltip);
        if (m.ticked && Case.matrixColumn == SpringColumn) Check9_Click(w);
    }
    for (int i = 1; i <= 60; ++i) {
        const QSignalBlocker block(Option15(i));
        Option15(i)->setChecked(i == index);
    }
    static const char* const texts[] = {"", "Check to Disable Brake at ", "Check to Disable ABS Sensor at ",
                                        "Check to Lock Brake at ", "Check to Engage Spring Brake at "};
    Label26->setText(QString::fromLatin1(texts[Case.matrixColumn]) +
                     FmtLengthFt(Case.matrix[std::size_t(Case.matrixRow)].distance, s).text);
}

void frmScam5::Check9_Click(int w) {
    QCheckBox* b = Check9(w);
    if (!b) return;
    const Settings& s = currentSettings();
    if (!SetMatrixMark(Case, w, b->isChecked())) {
        MessageLine->setText(QString::fromLatin1(SelectColumnMessage));
        return;
    }
    b->setToolTip({});
    if (Case.matrixColumn != SpringColumn) return;
    const int axle = (w + 1) / 2;
    Label27->setText(QStringLiteral("Spring Brake Equivalent Air for") + NumberText(axle) +
                     (w % 2 ? QStringLiteral(" L") : QStringLiteral(" R")));
    if (b->isChecked()) {
        const double air = Case.springAir[std::size_t(Case.matrixRow)][std::size_t(w)];
        showCellValue(SpringAirInput);
        b->setToolTip(FmtPressure(air, s).text);
        Frame(SpringAirFrame)->show();
    } else {
        if (bindings().holdsTextThatIsNoNumber(SpringAirInput)) showCellValue(SpringAirInput);
        // No wheel's air is on show: the input holds none, and each wheel keeps its own.
        Case.matrixWheel = 0;
        bindings().showBoundField(SpringAirInput);
        Frame(SpringAirFrame)->hide();
    }
}

// ---- Views and registration -----------------------------------------------------------

std::vector<FormView> frmScam5::layoutViews() {
    const auto vehicle = [this](const char* steer, const char* trailer) {
        if (!GraphPage->isHidden()) HandleGraphClick(GraphLeave);
        Frame(ResultFrame)->hide();
        refresh();
        ShowMatrixPanel(false);
        enterInput(SteerAxlesInput, QString::fromLatin1(steer));
        enterInput(DriveAxlesInput, QStringLiteral("1"));
        enterInput(TrailerAxlesInput, QString::fromLatin1(trailer));
        enterInput(SurfaceLeftInput, QStringLiteral(".7"));
        enterInput(TireDifferentialInput, QStringLiteral("100"));
        enterInput(AirPressureInput, QStringLiteral("100"));
        Option7_Click(DefaultsYes);
    };
    return {
        {QStringLiteral("inputs and brake grid"), [vehicle] { vehicle("1", "1"); }},
        {QStringLiteral("grid, second page"),
         [this, vehicle] {
             vehicle("1", "8");
             Command1_Click(NextPageButton);
         }},
        {QStringLiteral("set defaults prompt"), [this] { ShowSetDefaultsPrompt(); }},
        {QStringLiteral("matrix panel"), [this] { ShowMatrixPanel(true); }},
        {QStringLiteral("result page"),
         [this, vehicle] {
             vehicle("1", "8");
             enterInput(InitialSpeedInput, QStringLiteral("88"));
             Option4_Click(ComputeButton);
         }},
        {QStringLiteral("finite-difference menu"),
         [this, vehicle] {
             vehicle("1", "8");
             enterInput(SurfaceRightInput, QStringLiteral(".6"));
             enterInput(InitialSpeedInput, QStringLiteral("88"));
             Option4_Click(AnalysisButton);
             enterInput(FdRangePercent, QStringLiteral("10"));
             Command_Click(AnalysisAutoFill);
         }},
        {QStringLiteral("finite-difference report"), [this] { Command_Click(AnalysisStart); }},
        {QStringLiteral("simulation graph"),
         [this, vehicle] {
             vehicle("1", "8");
             enterInput(InitialSpeedInput, QStringLiteral("88"));
             Option4_Click(SimulationButton);
             for (int k = 0; k < 100000 && Runner->state() != AnimState::Finished; ++k) Runner->tick();
         }},
        {QStringLiteral("initial-speed solve in progress"),
         [this] {
             HandleGraphClick(GraphLeave);
             Option8(ComputeForSpeedOption)->click();
             enterInput(TargetDistanceInput, QStringLiteral("200"));
             Option4_Click(ComputeButton);
             SolvePass();
         }},
        {QStringLiteral("initial-speed result"), [this] { FinishSolve(); }},
    };
}

ModuleInfo frmScam5::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("SCAM");
    m.extensions = {QStringLiteral("trk")};
    m.title = QStringLiteral("ZUDU/Z-ERI V Air Brakes");
    m.formName = QStringLiteral("frmScam5");
    m.menu = {QStringLiteral("mnuMOHTscam5"), QStringLiteral("ZUDU/Z-ERI V Air Brake*"), QStringLiteral("mnuMOHT"),
              QStringLiteral("SCAM (%1) - ZUDU/Z-ERI V Air Brake*")};
    m.openFilters = {QStringLiteral("S-CAMII Air Brake (*.trk) files")};
    m.dialogTitle = QStringLiteral("S-CAM Air Brake File");
    m.dialogFilter = QStringLiteral("S-CAM Air Brake File (*.trk) files|*.trk");
    m.helpPdf = QStringLiteral("motrk.pdf");
    m.helpAnchor = QStringLiteral("#Module47");
    return m;
}

}  // namespace molvane::abk

#include "moc_air_brakes_window.cpp"
