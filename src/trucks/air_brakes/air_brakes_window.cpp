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

#include "core/anim_state.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/label_style.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/table_workflow.h"
#include "trucks/pushrod/pushrod_charts.h"

namespace molvane::abk {

namespace {

const QColor Grey(224, 224, 224), Pink(255, 192, 255), PaleCyan(192, 255, 255), Navy(0, 0, 128), Maroon(128, 0, 0),
    DarkRed(192, 0, 0), Blue(0, 0, 255), Cyan(0, 255, 255), Red(255, 0, 0), Black(0, 0, 0), Green(0, 128, 0);

// The chamber types of the chooser, by option index 1..18.
const char* const ChamberTypeList[] = {"",      "9",  "12",   "12LS",  "14", "16", "16LS", "18",    "20", "20LS",
                                       "20XLS", "24", "24LS", "24XLS", "28", "30", "30LS", "30DD3", "36"};

// The grid's value columns, left to right on screen, with their headers and tips.
struct Column {
    int block;
    const char *head, *tip;
};
const Column GridColumns[] = {
    {TypeBlock, "Type", "Chamber Type"},
    {LiftBlock, "Lift", "Check for Air Disc / Lift (measured)"},
    {PsiBlock, "Psi(E)",
     "Psi(E) Chamber Pressure/Percent - This value multiplied by Master Air Pressure/Percent value equals Chamber "
     "Pressure"},
    {MaxPBlock, "MaxP", "Maximum Pressure for Automatic ABS Computations"},
    {SlackBlock, "Sl/Lm", "Slack (Adjuster) Length/Lever Multiplier (Default Value = 15.8)"},
    {LiningBlock, "f(L)", "Friction Rating of Brake Pad/Shoe"},
    {StrokeBlock, "PRc", "Pushrod Stroke (Cold)"},
    {RadiusBlock, "r-P/D", "Pad / Drum Radius - See Tooltip for Individual Brake"},
    {RollingBlock, "R-rad", "Rolling Radius"},
    {LoadBlock, "Vload", "Vertical Load on Axle End"},
};

// The populate-all button under each column (Option13 index by block).
int PopulateButtonOf(int block) {
    switch (block) {
        case TypeBlock:
            return 1;
        case PsiBlock:
            return 2;
        case MaxPBlock:
            return 3;
        case SlackBlock:
            return 4;
        case LiningBlock:
            return 5;
        case StrokeBlock:
            return 6;
        case RadiusBlock:
            return 7;
        case RollingBlock:
            return 8;
        case LoadBlock:
            return 9;
        default:
            return 0;
    }
}

int BlockOfPopulateButton(int button) {
    for (const Column& c : GridColumns)
        if (PopulateButtonOf(c.block) == button) return c.block;
    return -1;
}

bool IsGridCell(int index) { return index > GridCellBase && index <= GridCellBase + RowsPerPage * GridBlocks; }
bool IsMatrixCell(int index) {
    const int row = index % 100;
    return index >= 101 && index <= 515 && row >= 1 && row <= MatrixRows;
}

}  // namespace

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
        addInput(in, field, QString::fromLatin1(r.caption), QString::fromLatin1(r.tip));
    }
    Label(AbsAdjustInput)->setToolTip(QStringLiteral("5 Psi Default value"));
    Option10 = new QRadioButton(QStringLiteral("f"));
    Option10->setToolTip(QStringLiteral("Click to Compute"));
    Option10->setAutoExclusive(false);
    in.span(Option10);
    setDragFactorOption(Option10, SurfaceLeftInput);
    // What is solved for, and how the ABS adjustment is given: two groups, each on a
    // row of its own under its caption.
    in.optionRow(Option8, QStringLiteral("Solve for"),
                 {{1, QStringLiteral("Distance")}, {2, QStringLiteral("Initial Spd")}});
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
        showInputsInUnits();
        recompute();
    });
    in.button(Option4, ComputeButton, QStringLiteral("Compute for Distance"))
        ->setToolTip(QStringLiteral("Compute for Final Values"));
    in.button(Option4, ComputeNoMatrixButton, QStringLiteral("&!"))
        ->setToolTip(QStringLiteral("Compute (without Matrix data)"));
    MessageLine = in.text({});
    MessageLine->setWordWrap(true);
    // Room for the longest message, so one appearing moves no input below it.
    MessageLine->setFixedHeight(3 * MessageLine->fontMetrics().lineSpacing());
    // Why an input keeps the vehicle from being formed ("Steer Axles: Must be above 0").
    // A reason wraps within the column the inputs give it and has its lines kept, so
    // one coming or going neither widens the column nor moves an input beside or below.
    auto* note = in.text({});
    note->setWordWrap(true);
    note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    HoldLinesFor(note, 3);
    setNoteLine(note);
    left->addWidget(Frame(InputsFrame));

    // ---- Termination, increment, the "Set Defaults" prompt ------------------------------
    GridBuilder term(Frame.add(TerminationFrame, new QGroupBox(QStringLiteral("Termination"), this)));
    term.options(Option3,
                 {{1, QStringLiteral("Final Speed")}, {2, QStringLiteral("Time")}, {3, QStringLiteral("Dist")}});
    addInput(term, {TerminationTimeInput, InputUnit::None, &Case.terminationTimeTyped}, QStringLiteral("Time"),
             QStringLiteral("Seconds"));
    addInput(term, {TerminationDistanceInput, InputUnit::Length, &Case.terminationDistance},
             QStringLiteral("Distance"));
    Option3.onClick([this](int i) {
        Case.terminationMode = i;
        if (i != 2) setBound(TerminationTimeInput, Quantity());
        if (i != 2) Case.terminationTime = Quantity();
        if (i != 3) setBound(TerminationDistanceInput, Quantity());
        refresh();
    });
    left->addWidget(Frame(TerminationFrame));
    GridBuilder prompt(Frame.add(SetDefaultsFrame, new QGroupBox(QStringLiteral("Set Defaults"), this)));
    Frame(SetDefaultsFrame)->setToolTip(QStringLiteral("Set Generic Defaults for Brake"));
    prompt.options(Option7, {{1, QStringLiteral("Yes")}, {2, QStringLiteral("No")}});
    Option7.onClick([this](int i) { Option7_Click(i); });
    left->addWidget(Frame(SetDefaultsFrame));
    GridBuilder inc(Frame.add(IncrementFrame, new QGroupBox(QStringLiteral("Computation Increment"), this)));
    inc.options(Option6, {{0, QStringLiteral("0.033 Sec ")},
                          {1, QStringLiteral("0.1 Sec ")},
                          {2, QStringLiteral("0.01 Sec")},
                          {3, QStringLiteral("0.001 Sec")}});
    Option6.onClick([this](int i) {
        static const double steps[] = {0.033, 0.1, 0.01, 0.001};
        Case.timeStep = steps[std::clamp(i, 0, 3)];
    });
    left->addWidget(Frame(IncrementFrame));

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
    cmd.span(frameNP());
    left->addWidget(Frame(CommandFrame));
    left->addStretch();

    buildGrid(this);
    right->addWidget(Frame(BrakeGridFrame));
    right->addWidget(Frame3);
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

void frmScam5::buildGrid(QWidget* parent) {
    auto* frame = Frame.add(BrakeGridFrame, new QGroupBox(QStringLiteral("Brake Status"), parent));
    auto* box = new QVBoxLayout(frame);
    auto* top = new QHBoxLayout;
    Check0 = new QCheckBox(QStringLiteral("Enhanced ABS Computations"), frame);
    Check0->setToolTip(QStringLiteral("Check to allow Enhanced ABS Computations"));
    connect(Check0, &QCheckBox::clicked, this, [this](bool on) {
        Case.enhancedAbs = on;
        ShowWheelGrid();
    });
    top->addWidget(Check0);
    const auto radio = [&](ControlArray<QRadioButton>& group, int index, const char* caption, const char* tip) {
        auto* b = group.add(index, new QRadioButton(QString::fromLatin1(caption), frame));
        b->setToolTip(QString::fromLatin1(tip));
        top->addWidget(b);
        return b;
    };
    // Each group of options keeps its own choice.
    const auto group = [&](std::initializer_list<QRadioButton*> buttons) {
        auto* g = new QButtonGroup(frame);
        for (QRadioButton* b : buttons) g->addButton(b);
    };
    group({radio(Option9, 1, "CS", "Display Cold Stroke Force"),
           radio(Option9, 2, "DS", "Display Computed Dynamic Stroke Force")});
    Option9.onClick([this](int i) {
        Case.coldStrokeDisplay = i == 1;
        ShowWheelGrid();
    });
    top->addWidget(new QLabel(QStringLiteral("Brake Force Chart  -->"), frame));
    group({radio(Option1, 0, "Old", "1991 (SAE - Heusser) "),
           radio(Option1, 1, "New", "2008 to Date (Revised - Heusser)")});
    Option1.onClick([this](int i) { Option1_Click(i); });
    top->addWidget(new QLabel(QStringLiteral("Auto-ABS"), frame));
    group({radio(Option11, 2, "2", "2 Decimal Precision"), radio(Option11, 3, "3", "3 Decimal Precision"),
           radio(Option11, 4, "4", "4 Decimal Precision")});
    Option11.onClick([this](int i) { Case.absPrecision = i; });
    top->addStretch();
    box->addLayout(top);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    // Columns: 0 row name, 1 link, 2 type, 3 ABS, 4 sensor, 5 M, 6 X, 7 lever, 8 shaft, then the value
    // columns, P Force and Lock after PRc, and the lock box last.
    int col = 0;
    std::array<int, GridBlocks> columnOf{};
    const auto head = [&](int c, const QString& text, const QString& tip) {
        auto* l = new QLabel(text, frame);
        l->setToolTip(tip);
        grid->addWidget(l, 0, c);
        return l;
    };
    LabelISH.add(0, head(col++, QStringLiteral("A/S"), QStringLiteral("Axle/Side")));
    col++;  // the link boxes
    columnOf[TypeBlock] = col;
    head(col++, QStringLiteral("Type"), QStringLiteral("Chamber Type"));
    LabelISH.add(2, head(col, QStringLiteral("ABS/S"), QStringLiteral("Check for ABS / Sensor Location")));
    col += 2;
    LabelISH.add(ModulatorHead,
                 head(col, QStringLiteral("M/X"),
                      QStringLiteral("Single ABS Control Modulator for Axle controls Pressure at both Chambers - "
                                     "(Lower Pressure is Default / X = Cross-wired uses Higher Pressure)")));
    col += 2;
    LabelISH.add(3, head(col, QStringLiteral("Air Disc"), QStringLiteral("Check for Air Disc / Lift (measured)")));
    col += 2;
    int pForceColumn = 0, lockColumn = 0;
    for (const Column& c : GridColumns) {
        if (c.block == TypeBlock) continue;
        columnOf[std::size_t(c.block)] = col;
        if (c.block != LiftBlock)
            LabelISH.add(100 + c.block, head(col, QString::fromLatin1(c.head), QString::fromLatin1(c.tip)));
        ++col;
        if (c.block == StrokeBlock) {
            pForceColumn = col;
            Label5.add(0, head(col++, QStringLiteral("P Force"),
                               QStringLiteral("Pushrod Force (see ToolTips for individual brakes)")));
            lockColumn = col;
            Label4.add(0, head(col++, QStringLiteral("Lock"), QStringLiteral("Minimum to Lock")));
        }
    }
    const int lockBoxColumn = col;
    Command2 = new QPushButton(QStringLiteral("Lck"), frame);
    Command2->setToolTip(QStringLiteral("Click to Toggle All ON/OFF"));
    grid->addWidget(Command2, 0, lockBoxColumn);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The populate-all buttons under the headers.
    static const char* const populateTips[] = {
        "",
        "Populate All Wheels with 1L Value for Chamber Type",
        "Populate All Wheels with 1L Value for Pressure/Percent",
        "Populate All Wheels with 1L Value for Maximum Pressure",
        "Populate All Wheels with 1L Value for Slack (Adjuster) Length/Lever Multiplier (Default Value = 15.8)",
        "Populate All Wheels with 1L Value for Lining Friction",
        "Populate All Wheels with 1L Value for Cold Pushrod Stroke",
        "Populate All Wheels with 1L Value for Pad / Drum Radius",
        "Populate All Wheels with 1L Value for Rolling Radius",
        "Populate All Wheels with 1L Value for Vertical Load"};
    for (int b = 1; b <= 9; ++b) {
        auto* o = Option13.add(b, new QRadioButton(frame));
        o->setAutoExclusive(false);
        o->setToolTip(QString::fromLatin1(populateTips[b]));
        grid->addWidget(o, 1, columnOf[std::size_t(BlockOfPopulateButton(b))], Qt::AlignHCenter);
    }
    Option13.onClick([this](int i) { Option13_Click(i); });

    for (int r = 1; r <= RowsPerPage; ++r) {
        const int y = r + 1;
        LabelSA.add(r, new QLabel(frame));
        grid->addWidget(LabelSA(r), y, 0);
        if (r % 2 == 0) {
            // The link box of the axle this row pair starts (axle k of the page).
            const int k = r / 2;
            auto* link = Check7.add(k, new QCheckBox(frame));
            link->setToolTip(QStringLiteral("Check if ABS Sensor Link Between Axles"));
            grid->addWidget(link, y, 1);
        }
        const auto check = [&](ControlArray<QCheckBox>& boxes, int index, int c, const char* tip) {
            auto* b = boxes.add(index, new QCheckBox(frame));
            b->setToolTip(QString::fromLatin1(tip));
            grid->addWidget(b, y, c);
        };
        check(Check5, r, columnOf[TypeBlock] + 1, "Check if ABS");
        check(Check6, r, columnOf[TypeBlock] + 2, "Check if Sensor on this Wheel");
        if (r % 2 == 1) {
            const int k = (r + 1) / 2;
            check(Check10, k, columnOf[TypeBlock] + 3,
                  "Single ABS Control Modulator for Axle (Lock at either wheel controls Pressure at both Chambers)");
            check(Check11, k, columnOf[TypeBlock] + 4, "Single ABS Control Modulator for Axle is Cross-Wired");
        }
        check(Check8, r, columnOf[TypeBlock] + 5, "Check if Air Disc (Lever)");
        check(Check2, r, columnOf[TypeBlock] + 6, "Check if Air Disc (Power Shaft)");
        check(Check3, r, lockBoxColumn, "Check to Lock Wheel");
        for (const Column& c : GridColumns) {
            auto* cell = Label.add(GridCellBase + GridCell(c.block, r), new ValueLabel(frame));
            cell->setAutoFillBackground(true);
            if (c.block == TypeBlock) cell->setProperty("freeText", true);
            grid->addWidget(cell, y, columnOf[std::size_t(c.block)]);
        }
        // The computed cells keep the width of the largest force they show, so a
        // value appearing moves no cell the user types into.
        const int forceWidth = frame->fontMetrics().horizontalAdvance(QStringLiteral(" 8888888"));
        Label5.add(r, new QLabel(frame))->setMinimumWidth(forceWidth);
        grid->addWidget(Label5(r), y, pForceColumn);
        Label4.add(r, new QLabel(frame))->setMinimumWidth(forceWidth);
        Label4(r)->setToolTip(QStringLiteral("Minimum to Lock"));
        grid->addWidget(Label4(r), y, lockColumn);
    }
    for (auto* boxes : {&Check2, &Check3, &Check5, &Check6, &Check7, &Check8, &Check10, &Check11})
        boxes->onClick([this, boxes](int i) { boxClicked(*boxes, i); });
    box->addLayout(grid);

    auto* pages = new QHBoxLayout;
    Command1.add(0, new QPushButton(QStringLiteral("< Previous"), frame));
    Label6 = new QLabel(QStringLiteral("Page ? of ?"), frame);
    Command1.add(1, new QPushButton(QStringLiteral("Next >"), frame));
    pages->addWidget(Command1(PreviousPageButton));
    pages->addWidget(Label6);
    pages->addWidget(Command1(NextPageButton));
    pages->addStretch();
    Command1.onClick([this](int i) { Command1_Click(i); });
    box->addLayout(pages);

    // The chamber-type chooser.
    auto* chooser = Frame3 = new QGroupBox(parent);
    auto* types = new QGridLayout(chooser);
    types->setHorizontalSpacing(2);
    Check4 = new QCheckBox(QStringLiteral("Chamber Type"), chooser);
    Check4->setToolTip(
        QStringLiteral("Check - Select Chamber Type and Click Force Chart to Show Single Chamber Force Chart"));
    types->addWidget(Check4, 0, 0, 1, 9);
    auto* typeGroup = new QButtonGroup(chooser);
    for (int i = 1; i <= 18; ++i) {
        auto* b = Option2.add(i, new QRadioButton(QString::fromLatin1(ChamberTypeList[i]), chooser));
        typeGroup->addButton(b);
        types->addWidget(b, 1 + (i - 1) / 9, (i - 1) % 9);
    }
    Option2.onClick([this](int i) { Option2_Click(i); });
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
        for (int c = 0; c < 5; ++c) rowsGrid->addWidget(Label.add(bases[c] + k, new ValueLabel(frame)), k, c);
        for (int col = 0; col < 4; ++col) {
            auto* b = Option15.add(k + 15 * col, new QRadioButton(QString::fromLatin1(buttonCaptions[col]), frame));
            b->setAutoExclusive(false);
            b->setToolTip(QString::fromLatin1(buttonTips[col]));
            rowsGrid->addWidget(b, k, 5 + col);
        }
    }
    Option15.onClick([this](int i) { Option15_Click(i); });
    outer->addLayout(rowsGrid);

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
    addUnitLabel(air.unit, InputUnit::Pressure);
    side->addWidget(spring);
    auto* clear = new QGroupBox(frame);
    GridBuilder cb(clear);
    cb.button(Option4, ClearMatrixButton, QStringLiteral("Clear All Matrix Entries"));
    cb.button(Option4, ClearRowsButton, QStringLiteral("Clear Sur/Grd/Air"));
    cb.button(Option4, ClearMarksButton, QStringLiteral("Clear Psi/Sen/Lock/SB"));
    cb.button(Option4, MatrixReturnButton, QStringLiteral("Return"));
    side->addWidget(clear);
    side->addStretch();
    outer->addLayout(side);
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
    showInputsInUnits();
    showMatrixCaptions();
    recompute();
    endRedisplay(SurfaceLeftInput);
}

void frmScam5::resetCase() { ResetTrkCase(Case); }

void frmScam5::readCase(CaseReader& reader) { ReadTrkFile(reader, Case); }

void frmScam5::writeCase(CaseWriter& writer) { WriteTrkFile(writer, Case, Filler); }

void frmScam5::caseLoaded() {
    StopSolve();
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
    // A type cell taken into edit shows its wheel's type in the chamber chooser.
    if (!IsGridCell(index) || BlockOfCell(index - GridCellBase) != TypeBlock) return;
    const int w = WheelOfRow(RowOfCell(index - GridCellBase));
    if (w < 1 || w > Case.wheelCount) return;
    for (int i = 1; i <= 18; ++i) {
        if (Case.wheel(w).type != QLatin1String(ChamberTypeList[i])) continue;
        const QSignalBlocker block(Option2(i));
        Option2(i)->setChecked(true);
    }
}

void frmScam5::inputChanged(int index, const QString& text, double) {
    const Settings& s = currentSettings();
    if (IsGridCell(index)) {
        // Only typing stores a cell: laying the box over it stores nothing.
        if (placingEditor()) return;
        const int cell = index - GridCellBase;
        const int w = WheelOfRow(RowOfCell(cell));
        StoreGridEntry(Case, w, BlockOfCell(cell), text, readInput(index, text), shown_[std::size_t(cell)].isEmpty(),
                       s);
        ShowWheelGrid();
        return;
    }
    if (IsMatrixCell(index) || index == SpringAirInput) {
        if (placingEditor()) return;
        double v = readInput(index, text).value;
        if (!std::isfinite(v)) return;
        const int row = index % 100;
        MatrixRowValues& m = Case.matrix[std::size_t(row)];
        switch (index - row) {
            case MatrixDistanceBase:
                InLengthFt(v, s);
                m.distance = v;
                showMatrixRows();
                break;
            case MatrixLeftBase:
                InAccel(v, s);
                m.frictionLeft = v;
                break;
            case MatrixRightBase:
                InAccel(v, s);
                m.frictionRight = v;
                break;
            case MatrixGradeBase:
                m.grade = v;
                break;
            case MatrixAirBase:
                InPressure(v, s);
                m.airPressure = v;
                break;
            default:
                break;
        }
        if (index == SpringAirInput && Case.matrixRow >= 1 && Case.matrixWheel >= 1) {
            InPressure(v, s);
            Case.springAir[std::size_t(Case.matrixRow)][std::size_t(Case.matrixWheel)] = v;
            if (QCheckBox* b = Check9(Case.matrixWheel)) b->setToolTip(FmtPressure(v, s).text);
        }
        if (Option4(MatrixButton))
            Option4(MatrixButton)
                ->setText(MatrixActive(Case) ? QStringLiteral("Matrix Active") : QStringLiteral("Matrix Empty"));
        return;
    }
    StoreMainInput(Case, index);
    // The right friction takes the typed left one while it is empty or 0.
    if (index == SurfaceLeftInput && FillRightFriction(Case)) setBound(SurfaceRightInput, Case.surfaceFrictionRight);
}

SolveStatus frmScam5::solve() {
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
    if (!(Case.tireDifferentialTyped.or0() > 0) && kept > 0)
        notes.push_back({&Case.tireDifferentialTyped, QStringLiteral("Keeps ") +
                                                          TrimmedNumberText(kept * 100, currentSettings()) +
                                                          QStringLiteral(" (a value above 0 is needed)")});
    noteFields(notes);
    ShowWheelGrid();
    return formed ? SolveStatus::Solved : SolveStatus::NoSolution;
}

// ---- The brake grid --------------------------------------------------------------------

QString frmScam5::gridShown(int cell) const { return shown_[std::size_t(cell)]; }

void frmScam5::ShowWheelGrid() {
    if (refreshing_) return;
    refreshing_ = true;
    const Settings& s = currentSettings();
    const int cleared = ValidateSensorLinks(Case);
    Status = RefreshBrakeStatus(Case, chart(), s);
    QStringList messages;
    if (!Status.message.isEmpty()) messages << Status.message;
    for (int i = 0; i < cleared; ++i) messages << QString::fromLatin1(SensorLinkMessage);
    MessageLine->setText(messages.join(QLatin1Char('\n')));
    if (Status.gradeReset) {
        setBound(GradeActualInput, Case.gradeActual);
        Label_Click(GradeActualInput);
    }

    bool absPresent = false;
    for (int w = 1; w <= Case.wheelCount; ++w) absPresent = absPresent || Case.wheel(w).absOn == 1;
    Check0->setVisible(absPresent);
    if (!absPresent) Case.enhancedAbs = false;
    {
        const QSignalBlocker b(Check0);
        Check0->setChecked(Case.enhancedAbs);
    }
    if (LabelISH(100 + MaxPBlock)) LabelISH(100 + MaxPBlock)->setVisible(Case.enhancedAbs);
    Option13(MaxPPopulateButton)->setVisible(Case.enhancedAbs);

    Label6->setText(Status.pageCaption);
    const bool onePage = Status.lastGridPage == 0;
    Command1(PreviousPageButton)->setVisible(!onePage && Case.gridPage > 0);
    Command1(NextPageButton)->setVisible(!onePage && Case.gridPage < Status.lastGridPage);

    const bool last = Case.gridPage == Status.lastGridPage;
    for (int k = 1; k <= 6; ++k) {
        const int n = Case.gridPage * 6 + k;
        QCheckBox* link = Check7(k);
        const bool show = !(k == 1 && Case.gridPage == 0) && n <= (last ? Case.axleCount - 1 : Case.axleCount) &&
                          2 * n <= Case.wheelCount;
        link->setVisible(show);
        const QSignalBlocker b(link);
        link->setChecked(show && Case.sensorLink[std::size_t(std::clamp(n, 0, MaxWheels + 1))] >= 1);
    }
    bool anyModulator = false;
    for (int r = 1; r <= RowsPerPage; ++r) {
        const GridRow& row = Status.rows[std::size_t(r)];
        const int w = row.wheel;
        const bool inUse = row.inUse;
        LabelSA(r)->setVisible(inUse);
        Label4(r)->setVisible(inUse);
        Label5(r)->setVisible(inUse);
        for (auto* boxes : {&Check2, &Check3, &Check5, &Check8}) (*boxes)(r)->setVisible(inUse);
        for (const Column& c : GridColumns) {
            const int cell = GridCell(c.block, r);
            ValueLabel* l = Label(GridCellBase + cell);
            if (!inUse) {
                l->hide();
                shown_[std::size_t(cell)].clear();
                continue;
            }
            // Each column holds every wheel on the page: a reason names the wheel ("R-rad (2L)").
            nameInput(GridCellBase + cell, QString::fromLatin1(c.head) + QStringLiteral(" (") + WheelName(w) + u')');
            const Wheel& wh = Case.wheel(w);
            bool visible = true;
            if (c.block == MaxPBlock) visible = Case.enhancedAbs && wh.absOn >= 1;
            if (c.block == LiftBlock) visible = wh.airDiscShaft >= 1;
            l->setVisible(visible);
            QString text = GridCellText(Case, w, c.block, s, shown_[std::size_t(cell)]);
            const bool dataCell = c.block == SlackBlock || c.block == LiningBlock || c.block == StrokeBlock ||
                                  c.block == RadiusBlock || c.block == RollingBlock || c.block == LoadBlock;
            if (dataCell && !row.dataText.isEmpty()) text = row.dataText;
            // The cell being typed into keeps what is typed.
            if (editLabelIndex() != GridCellBase + cell || !TextS->isVisible()) l->setCaption(text);
            shown_[std::size_t(cell)] = text;
            QColor fore = Black, back = Grey;
            if (c.block != TypeBlock && c.block != LiftBlock && c.block != MaxPBlock) {
                if (row.data == DataState::Incomplete) fore = DarkRed;
                if (row.data == DataState::NoAir) fore = Navy;
            }
            if (c.block == TypeBlock) {
                switch (row.typeColour) {
                    case TypeColour::Red:
                        fore = Red;
                        break;
                    case TypeColour::Blue:
                        fore = Blue;
                        break;
                    case TypeColour::Cyan:
                        fore = Cyan;
                        break;
                    case TypeColour::Black:
                        break;
                }
                if (row.typeWithoutChart) back = Pink;
                l->setToolTip(row.typeTip);
            }
            if (c.block == SlackBlock || c.block == RadiusBlock) {
                if (wh.airDiscShaft >= 1)
                    back = Pink;
                else if (wh.airDiscLever >= 1)
                    back = PaleCyan;
            }
            if (c.block == SlackBlock)
                l->setToolTip(wh.airDiscLever >= 1 ? QStringLiteral("Lever Multiplier (Default Value = 15.8)")
                                                   : QStringLiteral("Slack (Adjuster) Length"));
            if (c.block == RadiusBlock)
                l->setToolTip(wh.airDiscShaft >= 1 || wh.airDiscLever >= 1
                                  ? QStringLiteral("Distance from Center of Brake Pad to Wheel Axis")
                                  : QStringLiteral("Brake Drum Radius"));
            l->setForeColor(fore);
            l->setBackColor(back);
        }
        if (!inUse) {
            Check6(r)->hide();
            continue;
        }
        const Wheel& wh = Case.wheel(w);
        LabelSA(r)->setText(WheelName(w));
        const auto set = [](QCheckBox* b, bool on) {
            const QSignalBlocker block(b);
            b->setChecked(on);
        };
        set(Check2(r), wh.airDiscShaft >= 1);
        set(Check8(r), wh.airDiscLever >= 1 && wh.airDiscShaft < 1);
        set(Check3(r), wh.lockWheel);
        set(Check5(r), wh.absOn >= 1);
        set(Check6(r), wh.sensorOn >= 1);
        Check6(r)->setVisible(wh.absOn >= 1);
        Label5(r)->setText(row.pForceText);
        Label5(r)->setToolTip(row.pForceTip);
        QPalette p5 = Label5(r)->palette();
        p5.setColor(QPalette::WindowText, row.pForce == ForceCell::Value  ? Navy
                                          : row.pForce == ForceCell::Inop ? DarkRed
                                                                          : Maroon);
        Label5(r)->setPalette(p5);
        Label4(r)->setText(row.lockText);
        QPalette p4 = Label4(r)->palette();
        p4.setColor(QPalette::WindowText, row.lock == ForceCell::Value  ? Blue
                                          : row.lock == ForceCell::Inop ? DarkRed
                                                                        : Maroon);
        Label4(r)->setPalette(p4);
    }
    for (int k = 1; k <= 6; ++k) {
        const int a = Case.gridPage * 6 + k;
        const int left = 2 * k - 1, right = 2 * k;
        const auto sensored = [&](int r) {
            const GridRow& row = Status.rows[std::size_t(r)];
            return row.inUse && Case.wheel(row.wheel).absOn == 1 && Case.wheel(row.wheel).sensorOn == 1;
        };
        const bool show = sensored(left) && sensored(right);
        anyModulator = anyModulator || show;
        Check10(k)->setVisible(show);
        Check11(k)->setVisible(show);
        const QSignalBlocker b10(Check10(k)), b11(Check11(k));
        Check10(k)->setChecked(Case.singleModulator[std::size_t(a)] >= 1);
        Check11(k)->setChecked(Case.modulatorCrossWired[std::size_t(a)] >= 1);
    }
    LabelISH(ModulatorHead)->setVisible(anyModulator);
    refreshing_ = false;
}

void frmScam5::boxClicked(ControlArray<QCheckBox>& boxes, int index) {
    QCheckBox* box = boxes(index);
    if (!box || refreshing_) return;
    const bool on = box->isChecked();
    const int w = WheelOfRow(index);
    const bool wheelOk = w >= 1 && w <= Case.wheelCount;
    if (&boxes == &Check7) {
        const int n = Case.gridPage * 6 + index;
        Case.sensorLink[std::size_t(std::clamp(n, 0, MaxWheels + 1))] = on ? 1 : 0;
    } else if (&boxes == &Check10 || &boxes == &Check11) {
        const int a = Case.gridPage * 6 + index;
        (&boxes == &Check10 ? Case.singleModulator : Case.modulatorCrossWired)[std::size_t(a)] = on ? 1 : 0;
        return;
    } else if (wheelOk) {
        Wheel& wh = Case.wheel(w);
        if (&boxes == &Check2) SetAirDiscShaft(Case, w, on);
        if (&boxes == &Check8) SetAirDiscLever(Case, w, on);
        if (&boxes == &Check3) wh.lockWheel = on;
        if (&boxes == &Check5) {
            wh.absOn = on ? 1 : 0;
            if (!on) wh.sensorOn = 0;
            if (on && wh.maxPressure <= 0) wh.maxPressure = 100;
        }
        if (&boxes == &Check6) wh.sensorOn = on ? 1 : 0;
    }
    ShowWheelGrid();
}

void frmScam5::Command1_Click(int index) {
    Case.gridPage = std::clamp(Case.gridPage + (index == 0 ? -1 : 1), 0, LastGridPage(Case.axleCount));
    ShowWheelGrid();
    Label_Click(Case.computeForInitialSpeed ? TargetDistanceInput : InitialSpeedInput);
}

void frmScam5::Command2_Click() {
    lockAllState_ = std::abs(lockAllState_ - 1);
    for (int w = 1; w <= Case.wheelCount; ++w) Case.wheel(w).lockWheel = lockAllState_ == 1;
    ShowWheelGrid();
    if (TextS) TextS->setFocus();
}

void frmScam5::Option1_Click(int index) {
    Case.pushrodChartNew = index == 1;
    // The chooser marks the types the chosen chart has no table of, by the chart itself.
    for (int i = 1; i <= 18; ++i) {
        QRadioButton* b = Option2(i);
        const bool held = PushrodChartHoldsType(Case.pushrodChartNew ? pushrod::Chart::New : pushrod::Chart::Old,
                                                QString::fromLatin1(ChamberTypeList[i]));
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, held ? QColor(0, 0, 192) : DarkRed);
        p.setColor(QPalette::WindowText, held ? QColor(0, 0, 192) : DarkRed);
        b->setPalette(p);
        b->setToolTip(held                   ? QString()
                      : Case.pushrodChartNew ? QString::fromLatin1(NoChartTip)
                                             : QStringLiteral("Chamber size  not available in Old"));
    }
    ShowWheelGrid();
}

void frmScam5::Option2_Click(int index) {
    if (index < 1 || index > 18) return;
    const int i = editLabelIndex() - GridCellBase;
    if (!editingTypeCell() || Check4->isChecked()) return;
    const int w = WheelOfRow(RowOfCell(i));
    if (w < 1 || w > Case.wheelCount) return;
    const bool byKeys = chooserHasFocus();
    Case.wheel(w).type = QString::fromLatin1(ChamberTypeList[index]);
    ShowWheelGrid();
    // A type chosen shows at once, in the cell and in the edit box over it (the grid
    // leaves the cell in edit as typed); chosen with the keys, they stay in the chooser.
    const int edited = editLabelIndex();
    Label(edited)->setCaption(gridShown(i));
    Label_Click(edited);
    if (byKeys) Option2(index)->setFocus(Qt::OtherFocusReason);
}

bool frmScam5::editingTypeCell() const {
    return IsGridCell(editLabelIndex()) && BlockOfCell(editLabelIndex() - GridCellBase) == TypeBlock;
}

bool frmScam5::chooserHasFocus() const {
    const QWidget* f = focusWidget();
    return f && Frame3 && Frame3->isAncestorOf(f);
}

bool frmScam5::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Down && (shift & shiftmask::Alt) && editingTypeCell() && Frame3->isVisible() &&
        !Check4->isChecked()) {
        // At the type the cell holds (the first one while it holds none of them).
        const int w = WheelOfRow(RowOfCell(editLabelIndex() - GridCellBase));
        const QString type = w >= 1 && w <= Case.wheelCount ? Case.wheel(w).type : QString();
        int at = FirstChamberOption;
        for (int k = 1; k <= 18; ++k)
            if (type == QLatin1String(ChamberTypeList[k])) at = k;
        {
            const QSignalBlocker block(Option2(at));
            Option2(at)->setChecked(true);
        }
        Option2(at)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if ((keyCode == key::Left || keyCode == key::Right) && chooserHasFocus() && editingTypeCell()) {
        // The types in the chooser's order, round at either end.
        int at = FirstChamberOption;
        for (int k = 1; k <= 18; ++k)
            if (Option2(k)->hasFocus() || Option2(k) == focusWidget()) at = k;
        at = (at - 1 + (keyCode == key::Right ? 1 : 17)) % 18 + 1;
        {
            const QSignalBlocker block(Option2(at));
            Option2(at)->setChecked(true);
        }
        Option2(at)->setFocus(Qt::OtherFocusReason);
        Option2_Click(at);
        return true;
    }
    return Form::Form_KeyDown(keyCode, shift);
}

void frmScam5::Option13_Click(int index) {
    const int block = BlockOfPopulateButton(index);
    if (block >= 0) {
        const QString source = shown_[std::size_t(GridCell(block, 1))];
        PopulateAllWheels(Case, index, source, currentSettings());
    }
    if (QRadioButton* b = Option13(index)) {
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
    Label_Click(SurfaceLeftInput);
    ShowWheelGrid();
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
    PrematureStopNotice = false;
    switch (index) {
        case OpenButton:
            openCaseCommand();
            break;
        case SaveButton:
            saveCaseCommand();
            break;
        case MatrixButton:
            ShowMatrixPanel(Frame(MatrixFrame)->isHidden());
            break;
        case ClearMatrixButton:
            ClearMatrixEntries(Case, 0);
            showMatrixCaptions();
            break;
        case ClearRowsButton:
            ClearMatrixEntries(Case, 15);
            showMatrixCaptions();
            break;
        case ClearMarksButton:
            ClearMatrixEntries(Case, 16);
            showMatrixCaptions();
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
        showMatrixCaptions();
        Option15_Click(FirstMatrixRowButton);
        Label_Click(MatrixDistanceBase + 1);
    } else {
        Label_Click(SurfaceLeftInput);
    }
}

void frmScam5::showMatrixCaptions() {
    const Settings& s = currentSettings();
    const auto text = [&](const Shown& v) { return TrimmedNumberText(v.display, s); };
    for (int k = 1; k <= MatrixRows; ++k) {
        const MatrixRowValues& m = Case.matrix[std::size_t(k)];
        const auto set = [&](int base, const QString& t) {
            if (ValueLabel* l = Label(base + k)) l->setCaption(t);
        };
        set(MatrixDistanceBase, m.distance > 0 ? text(FmtLengthFt(m.distance, s)) : QString());
        set(MatrixLeftBase, m.frictionLeft != 0 ? text(FmtAccel(m.frictionLeft, s)) : QString());
        set(MatrixRightBase, m.frictionRight != 0 ? text(FmtAccel(m.frictionRight, s)) : QString());
        set(MatrixGradeBase, m.grade != 0 ? NumberText(m.grade).trimmed() : QString());
        set(MatrixAirBase, m.airPressure != 0 ? text(FmtPressure(m.airPressure, s)) : QString());
    }
    showMatrixRows();
    if (Option4(MatrixButton))
        Option4(MatrixButton)
            ->setText(MatrixActive(Case) ? QStringLiteral("Matrix Active") : QStringLiteral("Matrix Empty"));
}

void frmScam5::showMatrixRows() {
    // The analysis runs without the matrix: it is offered only while row 1 is empty.
    Option4(AnalysisButton)->setEnabled(!(Case.matrix[1].distance > 0));
    // Rows open one by one as distances are entered.
    for (int k = 1; k <= MatrixRows; ++k) {
        const bool open = k == 1 || Case.matrix[std::size_t(k - 1)].distance > 0;
        const bool filled = Case.matrix[std::size_t(k)].distance > 0;
        Label(MatrixDistanceBase + k)->setVisible(open);
        for (int base : {MatrixLeftBase, MatrixGradeBase, MatrixAirBase, MatrixRightBase})
            Label(base + k)->setVisible(filled);
        for (int c = 0; c < 4; ++c) Option15(k + 15 * c)->setVisible(filled);
    }
}

void frmScam5::Option15_Click(int index) {
    if (index < 1 || index > 60) return;
    const Settings& s = currentSettings();
    Frame(SpringAirFrame)->hide();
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
        Label(SpringAirInput)->setCaption(TrimmedNumberText(FmtPressure(air, s).display, s));
        b->setToolTip(FmtPressure(air, s).text);
        Frame(SpringAirFrame)->show();
    } else {
        Label(SpringAirInput)->setCaption({});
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
