// The air-brake window's pure computations on a small chart of known entries: the
// input store rules, the defaults, the stroke formula, the force interpolation (the
// 110 psi row), the ABS search, the brake-status refresh, the grid cells, populate-all
// and the matrix marks.
#include "trucks/air_brakes/air_brakes_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/angles.h"
#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::abk {
namespace {

// Entry of band b (0 = [0.5, 1)) and pressure row k (0 = 10 psi): distinct and
// growing with both, so every interpolation can be checked by hand.
double Entry(int band, int row) { return 100.0 * (row + 1) + 3.0 * band; }

pushrod::ChartTable SmallChart(std::initializer_list<const char*> types = {"20", "24", "30"}) {
    pushrod::ChartTable chart;
    for (const char* t : types) {
        pushrod::TypeTable table;
        table.type = t;
        for (int b = 0; b < 17; ++b) {
            pushrod::BandEntries e{};
            for (int k = 0; k < pushrod::PressureRows; ++k) e[std::size_t(k)] = Entry(b, k);
            table.bands.push_back(e);
        }
        chart.types.push_back(table);
    }
    return chart;
}

AirBrakeCase Vehicle(double steer, double drive, double trailer) {
    AirBrakeCase c;
    c.steerTyped = steer;
    c.driveTyped = drive;
    c.trailerTyped = trailer;
    DeriveFromTyped(c);
    return c;
}

TEST(AirBrakeInputs, DefaultsOnThreeAxles) {
    AirBrakeCase c = Vehicle(1, 1, 1);
    ASSERT_EQ(c.wheelCount, 6);
    c.wheel(4).maxPressure = 90;
    ApplyDefaults(c);
    for (int w = 1; w <= 6; ++w) {
        const Wheel& wh = c.wheel(w);
        SCOPED_TRACE(w);
        EXPECT_EQ(wh.type, w <= 2 ? "24" : "30");
        EXPECT_DOUBLE_EQ(wh.slackLength, w <= 2 ? 5.5 : 6.0);
        EXPECT_DOUBLE_EQ(wh.drumRadius, w <= 2 ? 7.5 : 8.25);
        EXPECT_DOUBLE_EQ(wh.liningFriction, 0.35);
        EXPECT_DOUBLE_EQ(wh.rollingRadius, 20);
        EXPECT_DOUBLE_EQ(wh.applicationPressure, wh.maxPressure);
    }
    EXPECT_DOUBLE_EQ(c.wheel(4).applicationPressure, 90);
}

TEST(AirBrakeInputs, StoreRules) {
    AirBrakeCase c = Vehicle(1, 1, 0);
    EXPECT_EQ(c.axleCount, 2);
    EXPECT_EQ(c.wheelCount, 4);
    c = Vehicle(0, 0, 0);
    EXPECT_EQ(c.axleCount, 1);
    EXPECT_EQ(c.wheelCount, 0);
    c = Vehicle(2.5, 0, 0);
    EXPECT_EQ(c.steerAxles, 2);
    c = Vehicle(3.5, 0, 0);
    EXPECT_EQ(c.steerAxles, 4);
    c = Vehicle(10, 10, 10);
    EXPECT_EQ(c.axleCount, 24);
    EXPECT_EQ(c.wheelCount, 48);

    // Raising the trailer count keeps the first wheels' values.
    c = Vehicle(1, 1, 1);
    c.wheel(3).strokeCold = 1.75;
    c.trailerTyped = 3;
    DeriveFromTyped(c);
    EXPECT_EQ(c.wheelCount, 10);
    EXPECT_DOUBLE_EQ(c.wheel(3).strokeCold, 1.75);
    EXPECT_DOUBLE_EQ(c.wheel(10).strokeCold, 0);

    struct {
        double typed;
        double stored;
    } const td[] = {{95, 0.95}, {25, 0.25}, {0.8, 0.8}, {0, 0.8}, {-3, 0.8}};
    c.tireDifferential = 0.8;
    for (auto [typed, stored] : td) {
        c.tireDifferentialTyped = typed;
        DeriveFromTyped(c);
        EXPECT_DOUBLE_EQ(c.tireDifferential.or0(), stored) << typed;
    }
    c.terminationTimeTyped = -5;
    DeriveFromTyped(c);
    EXPECT_DOUBLE_EQ(c.terminationTime.or0(), 5);
}

TEST(AirBrakeStroke, FormulaAndIncrease) {
    AirBrakeCase c = Vehicle(1, 1, 0);
    c.startTemperature = 350.0;
    Wheel& wh = c.wheel(3);
    wh.type = "20";
    wh.drumRadius = 7.5;
    wh.strokeCold = 1.75;
    StrokeIncrease r = StrokeAtTemperature(c, 3);
    EXPECT_NEAR(r.increase, 0.2721, 0.00005);
    EXPECT_EQ(r.formula,
              "Wheel Set# 3  - Type20 Chamber:  Formula = (0.43 + .0007 * (350 - 300)) - (1.75 / 3.15) ^ 2.8");

    // Half the 300-degree value at 185; none at 70; k 0.0006 from 8 in up.
    c.startTemperature = 300.0;
    const double at300 = StrokeAtTemperature(c, 3).increase;
    c.startTemperature = 185.0;
    EXPECT_NEAR(StrokeAtTemperature(c, 3).increase, at300 / 2, 1e-12);
    c.startTemperature = 70.0;
    r = StrokeAtTemperature(c, 3);
    EXPECT_EQ(r.increase, 0);
    EXPECT_TRUE(r.formula.contains("(300 - 300)"));
    c.startTemperature = 400.0;
    wh.drumRadius = 8.0;
    EXPECT_TRUE(StrokeAtTemperature(c, 3).formula.contains(" .0006 * (400"));

    // A power-shaft disc gets no increase; a type without a formula none either, and
    // its line ends after the wheel number.
    wh.airDiscShaft = 1;
    EXPECT_EQ(StrokeAtTemperature(c, 3).increase, 0);
    wh.airDiscShaft = 0;
    c.wheel(1).type = "24";
    c.wheel(1).strokeCold = 1.0;
    EXPECT_GT(StrokeAtTemperature(c, 1).increase, 0);
    wh.type = "14";
    r = StrokeAtTemperature(c, 3);
    EXPECT_EQ(r.increase, 0);
    EXPECT_EQ(r.formula, "Wheel Set# 3 ");
}

TEST(AirBrakeForce, InterpolationBetweenRows) {
    const pushrod::ChartTable chart = SmallChart();
    const double stroke = 1.5;  // band 5, on its lower edge
    const auto F = [&](int psi) { return Entry(5, psi / 10 - 1); };
    const auto force = [&](double p) { return InterpolatePushrodForce(chart, "20", stroke, p).force; };
    EXPECT_NEAR(force(47), F(40) + 0.7 * (F(50) - F(40)), 1e-9);
    EXPECT_NEAR(force(52), F(50) + 0.2 * (F(60) - F(50)), 1e-9);
    EXPECT_NEAR(force(8), 0.8 * F(10), 1e-9);
    EXPECT_NEAR(force(3), 0.3 * F(10), 1e-9);
    EXPECT_NEAR(force(105), F(100) + 0.5 * (F(110) - F(100)), 1e-9);
    EXPECT_NEAR(force(110), F(110), 1e-9);
    EXPECT_NEAR(force(112), F(110), 1e-9);
    EXPECT_EQ(force(115), 0);
    EXPECT_EQ(force(117), 0);

    // Along the stroke: 1.5625 is half-way to the next band; 0.75 half-way from the
    // 0.5-in band to the 1.0-in band.
    EXPECT_NEAR(InterpolatePushrodForce(chart, "20", 1.5625, 50).force, (Entry(5, 4) + Entry(6, 4)) / 2, 1e-9);
    EXPECT_NEAR(InterpolatePushrodForce(chart, "20", 0.75, 50).force, (Entry(0, 4) + Entry(1, 4)) / 2, 1e-9);
    // A type the chart lacks gives 0.
    EXPECT_EQ(InterpolatePushrodForce(chart, "14", 1.5, 50).force, 0);
}

TEST(AirBrakeForce, LockForceNeedsItsDivisors) {
    Wheel wh;
    wh.verticalLoad = 6000;
    wh.rollingRadius = 20;
    wh.slackLength = 5.5;
    wh.liningFriction = 0.35;
    wh.drumRadius = 7.5;
    EXPECT_NEAR(*LockForce(wh, 0.7), 0.7 * 6000 * 20 * 0.5 / (5.5 * 2 * 0.35 * 7.5 * 0.6), 1e-9);
    wh.airDiscLever = 1;
    EXPECT_NEAR(*LockForce(wh, 0.7), 0.7 * 6000 * 20 / (5.5 * 1.9 * 0.35 * 7.5), 1e-9);
    wh.airDiscShaft = 1;
    wh.discLift = 2.125;
    EXPECT_NEAR(*LockForce(wh, 0.7), 0.7 * 6000 * 20 * 2.125 / (Pi() * 4 * 0.98 * 0.35 * 7.5 * 5.5), 1e-9);
    wh.discLift = 0;
    EXPECT_FALSE(LockForce(wh, 0.7));
    wh.airDiscShaft = 0;
    wh.slackLength = 0;
    EXPECT_FALSE(LockForce(wh, 0.7));
}

// A complete two-axle vehicle on the small chart.
AirBrakeCase Complete() {
    AirBrakeCase c = Vehicle(1, 1, 0);
    ApplyDefaults(c);
    for (int w = 1; w <= c.wheelCount; ++w) {
        c.wheel(w).strokeCold = 1.5;
        c.wheel(w).verticalLoad = 6000;
        c.wheel(w).type = "20";
    }
    c.surfaceFrictionLeft = c.surfaceFrictionRight = 0.7;
    c.tireDifferential = 1.0;
    c.airPressure = 100.0;
    SyncTypedInputs(c);
    return c;
}

// A friction times a tire differential read from a file can overflow: it counts as no
// friction, never an infinite one (found by fuzzing the case file).
TEST(AirBrakeStatus, AnOverflowingFrictionCountsAsNone) {
    const pushrod::ChartTable chart = SmallChart();
    for (double td : {1e308, 1e307}) {
        AirBrakeCase c = Complete();
        c.tireDifferential = td;
        const BrakeStatus st = RefreshBrakeStatus(c, chart, molvane::test::FpsWithMphSecondary());
        EXPECT_EQ(st.effectiveFrictionLeft, 0) << td;
        EXPECT_EQ(st.effectiveFrictionRight, 0) << td;
        EXPECT_TRUE(st.message.isEmpty()) << td;
        for (int w = 1; w <= c.wheelCount; ++w) EXPECT_TRUE(std::isfinite(c.wheel(w).applicationPressure));
    }
}

TEST(AirBrakeStatus, SteepGradeIsRefusedOnBothSides) {
    const pushrod::ChartTable chart = SmallChart();
    AirBrakeCase c = Complete();
    c.gradeTest = 0.0;
    c.gradeActual = -0.8;
    BrakeStatus st = RefreshBrakeStatus(c, chart, molvane::test::FpsWithMphSecondary());
    EXPECT_EQ(st.message, SteepGradeMessage);
    EXPECT_TRUE(st.gradeReset);
    EXPECT_EQ(c.gradeActual.or0(), 0);
    EXPECT_DOUBLE_EQ(st.effectiveFrictionLeft, 0.7);
    EXPECT_DOUBLE_EQ(st.effectiveFrictionRight, 0.7);
    // Once the grade is 0 nothing more is said.
    st = RefreshBrakeStatus(c, chart, molvane::test::FpsWithMphSecondary());
    EXPECT_TRUE(st.message.isEmpty());
    // A downgrade that leaves only the right side without friction says nothing.
    c.surfaceFrictionRight = 0.05;
    c.gradeActual = -0.1;
    SyncTypedInputs(c);
    st = RefreshBrakeStatus(c, chart, molvane::test::FpsWithMphSecondary());
    EXPECT_TRUE(st.message.isEmpty());
    EXPECT_LT(st.effectiveFrictionRight, 0);
}

TEST(AirBrakeStatus, CellsOfThePage) {
    const pushrod::ChartTable chart = SmallChart({"20", "24", "30"});
    AirBrakeCase c = Complete();
    c.wheel(2).type = "14";      // no table in the chart
    c.wheel(3).slackLength = 0;  // no lock force can be formed
    c.wheel(4).applicationPressure = 0;
    BrakeStatus st = RefreshBrakeStatus(c, chart, molvane::test::FpsWithMphSecondary());
    EXPECT_EQ(c.timeStep, 0.01);
    const GridRow& r1 = st.rows[1];
    EXPECT_EQ(r1.pForce, ForceCell::Value);
    EXPECT_NEAR(r1.pushrodForce, Entry(5, 9), 1e-9);  // 100 psi, 1.5 in
    EXPECT_EQ(r1.pForceText, " " + QString::number(int(Entry(5, 9))));
    EXPECT_EQ(r1.lock, ForceCell::Value);
    EXPECT_EQ(r1.data, DataState::Complete);
    EXPECT_TRUE(st.rows[2].typeWithoutChart);
    EXPECT_EQ(st.rows[2].typeTip, NoChartTip);
    EXPECT_EQ(st.rows[2].pushrodForce, 0);
    EXPECT_EQ(st.rows[2].pForceText, " 0");
    EXPECT_EQ(c.wheel(2).thermalStrokeIncrease, 0);
    EXPECT_EQ(st.rows[3].lockText, "Data");
    EXPECT_EQ(st.rows[4].pForceText, "INOP");
    EXPECT_EQ(st.rows[4].data, DataState::NoAir);
    EXPECT_FALSE(st.rows[5].inUse);
    EXPECT_EQ(st.pageCaption, "Page  1 of  1");

    // No left friction: every P Force reads N/A, the Lock cells are still formed.
    c.surfaceFrictionLeft = 0.0;
    SyncTypedInputs(c);
    st = RefreshBrakeStatus(c, chart, molvane::test::FpsWithMphSecondary());
    EXPECT_EQ(st.rows[1].pForceText, "N/A");
    EXPECT_EQ(st.rows[1].lock, ForceCell::Value);

    // A locked wheel with air shows "Lock" in its data cells.
    c.wheel(1).lockWheel = true;
    st = RefreshBrakeStatus(c, chart, molvane::test::FpsWithMphSecondary());
    EXPECT_EQ(st.rows[1].dataText, "Lock");
}

TEST(AirBrakeStatus, PagesAndSensorLinks) {
    struct {
        int axles, lastPage;
    } const pages[] = {{2, 0}, {6, 0}, {7, 1}, {12, 1}, {13, 2}, {18, 2}, {19, 3}, {24, 3}};
    for (auto [axles, last] : pages) EXPECT_EQ(LastGridPage(axles), last) << axles;
    EXPECT_EQ(PageCaption(0, 1), "Page  1 of  2");
    for (int axles = 7; axles <= 12; ++axles) EXPECT_EQ(PageCaption(0, LastGridPage(axles)), "Page  1 of  2");

    AirBrakeCase c = Vehicle(1, 2, 2);
    c.wheel(5).absOn = c.wheel(6).absOn = 1;
    c.wheel(5).sensorOn = c.wheel(7).sensorOn = 1;  // left sensors on axles 3 and 4
    c.sensorLink[3] = 1;
    EXPECT_EQ(ValidateSensorLinks(c), 1);
    EXPECT_EQ(c.sensorLink[3], 0);
    c.wheel(7).sensorOn = 0;
    c.wheel(8).sensorOn = 1;  // opposite sides: the link stays
    c.sensorLink[3] = 1;
    EXPECT_EQ(ValidateSensorLinks(c), 0);
    EXPECT_EQ(c.sensorLink[3], 1);

    // Fourteen axles: the third page holds four rows.
    AirBrakeCase big = Vehicle(1, 6, 7);
    big.gridPage = 2;
    const BrakeStatus st = RefreshBrakeStatus(big, SmallChart(), molvane::test::FpsWithMphSecondary());
    EXPECT_EQ(st.gridRows, 4);
    EXPECT_EQ(st.pageCaption, "Page  3 of  3");
    EXPECT_EQ(st.rows[1].wheel, 25);
}

TEST(AirBrakeAbs, SearchAdjustAndLinkGroups) {
    const pushrod::ChartTable chart = SmallChart();
    AirBrakeCase c = Complete();
    c.absPressureAdjust = 5.0;
    Wheel& wh = c.wheel(1);
    wh.absOn = 1;
    wh.maxPressure = 100;
    wh.verticalLoad = 1200;  // locks near 50 psi
    const double target = *LockForce(wh, 0.7);
    AdjustAbsPressures(c, chart, 0.7, 0.7);
    // The lock value p has the force of the target; the wheel gets p - 5.
    const double p = c.wheel(1).applicationPressure + 5;
    EXPECT_NEAR(WheelPushrodForce(c, chart, 1, p, 1.5), target, 1e-4);
    // A wheel without ABS keeps its value.
    EXPECT_DOUBLE_EQ(c.wheel(2).applicationPressure, 100);

    // "%": 100 percent gives 0.
    c.absAdjustAbsolute = false;
    c.absPressureAdjust = 100.0;
    AdjustAbsPressures(c, chart, 0.7, 0.7);
    EXPECT_DOUBLE_EQ(c.wheel(1).applicationPressure, 0);

    // A wheel that cannot lock even at its maximum gets its maximum, also after a
    // wheel whose search found a bracket.
    c.absAdjustAbsolute = true;
    c.absPressureAdjust = 0.0;
    c.wheel(2).absOn = 1;
    c.wheel(2).maxPressure = 80;
    c.wheel(2).verticalLoad = 1e9;
    AdjustAbsPressures(c, chart, 0.7, 0.7);
    EXPECT_DOUBLE_EQ(c.wheel(2).applicationPressure, 80);
    // A maximum far beyond the charts ends the scan where the charts end (found by
    // fuzzing: the scan by steps of 10 ran on without end).
    c.wheel(2).maxPressure = 1e300;
    AdjustAbsPressures(c, chart, 0.7, 0.7);
    EXPECT_DOUBLE_EQ(c.wheel(2).applicationPressure, 1e300);

    // No friction on one side: nothing changes.
    c.wheel(1).applicationPressure = 42;
    c.runFrictionRight = 0;
    AdjustAbsPressures(c, chart, 0.7, 0.7);
    EXPECT_DOUBLE_EQ(c.wheel(1).applicationPressure, 42);
}

TEST(AirBrakeAbs, LinkGroupsDoNotCarryValues) {
    const pushrod::ChartTable chart = SmallChart();
    AirBrakeCase c = Vehicle(1, 3, 3);  // 7 axles
    for (int w = 1; w <= c.wheelCount; ++w) c.wheel(w).applicationPressure = 10 * w;
    c.runFrictionLeft = c.runFrictionRight = 0.7;
    // Group 2..3 with a left sensor on axle 2; group 5..6 without any sensor.
    c.sensorLink[2] = 1;
    c.wheel(3).sensorOn = 1;
    c.sensorLink[5] = 1;
    AdjustAbsPressures(c, chart, 0.7, 0.7);
    EXPECT_DOUBLE_EQ(c.wheel(5).applicationPressure, 30);  // axle 3 left takes axle 2's
    EXPECT_DOUBLE_EQ(c.wheel(6).applicationPressure, 60);  // no right sensor: unchanged
    EXPECT_DOUBLE_EQ(c.wheel(9).applicationPressure, 90);  // the later group keeps its own
    EXPECT_DOUBLE_EQ(c.wheel(11).applicationPressure, 110);
}

TEST(AirBrakeGrid, CellsStoreOnlyWhatIsTyped) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    AirBrakeCase c = Complete();
    c.wheel(1).applicationPressure = 87.456;
    EXPECT_EQ(GridCellText(c, 1, PsiBlock, s, "x"), "87.45");
    // Populate-all copies the shown text to every wheel, the source included.
    PopulateAllWheels(c, 2, GridCellText(c, 1, PsiBlock, s, "x"), s);
    for (int w = 1; w <= c.wheelCount; ++w) EXPECT_DOUBLE_EQ(c.wheel(w).applicationPressure, 87.45);
    PopulateAllWheels(c, 7, "", s);
    EXPECT_DOUBLE_EQ(c.wheel(3).drumRadius, 8.25);
    PopulateAllWheels(c, 1, "", s);
    EXPECT_TRUE(c.wheel(4).type.isEmpty());

    // What a value cell keeps of what its row took, by its column's rule, from the wheel
    // as the cell's editing began: a value of 0 or below (or none) in a cell that showed
    // nothing keeps what it held; a rolling radius keeps only a value above 0 and is not
    // entered while its text holds no number; any other text that holds none keeps what
    // an empty box keeps, never a part of it ("87" of "87,5").
    const Wheel start = c.wheel(2);
    ASSERT_DOUBLE_EQ(start.rollingRadius, 20);
    const std::optional<double> none;
    const struct {
        int block;
        std::optional<double> typed;
        bool noNumber, wasEmpty;
        double kept;
    } cases[] = {
        {PsiBlock, 0.0, false, true, 87.45},    {PsiBlock, 0.0, false, false, 0},
        {PsiBlock, none, false, false, 0},      {PsiBlock, none, true, false, 0},
        {PsiBlock, none, true, true, 87.45},    {PsiBlock, -5.0, false, false, -5},
        {RollingBlock, -5.0, false, false, 20}, {RollingBlock, none, false, false, 20},
        {RollingBlock, none, true, false, 0},   {RollingBlock, 22.5, false, false, 22.5},
        {LiftBlock, none, true, false, 0},      {LiftBlock, -1.0, false, true, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "block " << k.block << " typed " << k.typed.value_or(-1234) << " noNumber "
                                        << k.noNumber << " wasEmpty " << k.wasEmpty);
        c.wheel(2) = start;
        KeepGridEntry(c, 2, k.block, k.typed, k.noNumber, start.*GridColumnOf(k.block).field, k.wasEmpty);
        EXPECT_DOUBLE_EQ(c.wheel(2).*GridColumnOf(k.block).field, k.kept);
    }
    c.wheel(2) = start;
    PopulateAllWheels(c, 2, "87,5", s);
    for (int w = 1; w <= c.wheelCount; ++w) EXPECT_NE(c.wheel(w).applicationPressure, 87) << w;

    c.wheel(2).rollingRadius = -99.9999;
    EXPECT_EQ(GridCellText(c, 2, RollingBlock, s, "20"), "");
    c.wheel(2).applicationPressure = -99.9999;
    EXPECT_EQ(GridCellText(c, 2, PsiBlock, s, ""), "");
    EXPECT_EQ(GridCellText(c, 2, PsiBlock, s, "1"), "-99.99");
}

TEST(AirBrakeGrid, AirDiscDefaultsAreInches) {
    AirBrakeCase c = Vehicle(1, 0, 0);
    SetAirDiscShaft(c, 1, true);
    EXPECT_DOUBLE_EQ(c.wheel(1).discLift, 2.125);
    SetAirDiscLever(c, 1, true);
    EXPECT_EQ(c.wheel(1).airDiscShaft, 0);
    EXPECT_DOUBLE_EQ(c.wheel(1).drumRadius, 7.0);
    c.wheel(2).drumRadius = 8.25;
    SetAirDiscLever(c, 2, true);
    EXPECT_DOUBLE_EQ(c.wheel(2).drumRadius, 8.25);
}

TEST(AirBrakeMatrix, MarksBoxesAndClearing) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    AirBrakeCase c = Complete();
    c.wheel(4).applicationPressure = 0;
    c.matrixRowCount = 2;
    c.matrix[1].distance = 100;
    c.matrix[2].distance = 150;
    std::array<QString, MatrixRows + 1> captions{};
    captions[1] = "100";
    captions[2] = "150";

    c.matrixColumn = SpringColumn;
    c.matrixRow = 1;
    ASSERT_TRUE(SetMatrixMark(c, 3, true));
    c.springAir[1][3] = 60;
    EXPECT_EQ(c.matrixWheel, 3);
    auto boxes = MatrixBoxes(c, SpringColumn, 2, captions, s);
    EXPECT_FALSE(boxes[3].enabled);
    EXPECT_EQ(boxes[3].colour, MatrixBoxColour::OtherRow);
    EXPECT_EQ(boxes[3].tooltip, "Interrupt 1:  60  PSI @ 100  ft ");
    boxes = MatrixBoxes(c, SpringColumn, 1, captions, s);
    EXPECT_TRUE(boxes[3].ticked);

    boxes = MatrixBoxes(c, PsiColumn, 1, captions, s);
    EXPECT_FALSE(boxes[4].enabled);
    EXPECT_EQ(boxes[4].tooltip, "Entered from Main Interface - Not in Matrix");
    EXPECT_TRUE(boxes[1].enabled);

    AirBrakeCase none;
    EXPECT_FALSE(SetMatrixMark(none, 1, true));

    EXPECT_TRUE(MatrixActive(c));
    ClearMatrixEntries(c, 15);
    EXPECT_EQ(c.springBrake[1][3], 1);
    EXPECT_EQ(c.matrix[2].distance, 150);
    ClearMatrixEntries(c, 16);
    EXPECT_EQ(c.springBrake[1][3], 0);
    EXPECT_EQ(c.springAir[1][3], 60);
    ClearMatrixEntries(c, 0);
    EXPECT_EQ(c.springAir[1][3], 0);
    EXPECT_FALSE(MatrixActive(c));
}

}  // namespace
}  // namespace molvane::abk
