#include "trucks/rollover/rollover_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "core/units.h"
#include "support/settings_presets.h"
#include "trucks/rollover/rollover_drawing.h"
#include "trucks/rollover/rollover_file.h"

namespace molvane::rol {
namespace {

// Four decimals, cut, as the window shows them.
double Cut4(double v) { return std::trunc(v * 10000 + (v >= 0 ? 1e-5 : -1e-5)) / 10000; }

Settings Metric() {
    Settings s = Settings::imperialDefaults();
    for (auto [off, on] : {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::SpeedFps, opt::SpeedKph},
                           std::pair{opt::Speed2Mph, opt::Speed2Mps}, std::pair{opt::Pounds, opt::Kilograms}}) {
        s.set(off, 0);
        s.set(on, 1);
    }
    return s;
}

// The truck, typed in inches and feet: track and bed 96 in, suspension 2 in,
// roll centre 30 in, C/M 80 in high and 40 in from the left, a 500 ft turn.
RolloverCase Truck(double superelevation = 0) {
    RolloverCase c;
    const double inches[] = {0, 96, 96, 2, 30, 80, 40};
    for (int i = TrackWidth; i <= CmLateral; ++i) c[i] = inches[i] / 12;
    c[Superelevation] = superelevation;
    c[TurnRadius] = 500.0;
    return c;
}

TEST(Rollover, ThresholdsAndSpeedsInImperialUnits) {
    const Settings s = test::MphWithFpsSecondary();
    const RolloverResult r = ComputeRollover(Truck(), s);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.accG, 32.2);
    EXPECT_EQ(FmtFeetAsInches(r.lcf.or0(), s).text, " 2.0833  in");
    EXPECT_EQ(r.thresholdLeft.or0(), .4739);
    EXPECT_EQ(r.thresholdRight.or0(), .6739);
    EXPECT_EQ(Cut4(r.speedLeft.or0()), 87.354);
    EXPECT_EQ(Cut4(r.speedRight.or0()), 104.1668);
    EXPECT_EQ(FmtSpeedPrimary(r.speedLeft.or0(), s).text, " 59.5595  M/H");
    EXPECT_EQ(FmtSpeedPrimary(r.speedRight.or0(), s).text, " 71.0228  M/H");
    EXPECT_EQ(r.thresholdLines[0], "RT(L) = .4739 = .4739 / 1");
    EXPECT_EQ(r.speedLines[0], "SR(L) = Sqr(500 * 32.2 * .4739)");
    EXPECT_EQ(r.speedLines[2], "SR(L) =  87.354  f/s = Sqr(7629.79)");
    EXPECT_EQ(r.bedEdgeDrop, 2.0 / 12);
}

TEST(Rollover, SuperelevationRaisesBothThresholds) {
    const Settings s = test::MphWithFpsSecondary();
    const RolloverResult r = ComputeRollover(Truck(0.05), s);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.thresholdLeft.or0(), .5366);
    EXPECT_EQ(r.thresholdRight.or0(), .7492);
    EXPECT_EQ(r.thresholdLines[0], "RT(L) = .5366 = .5239 / .9763");
    EXPECT_EQ(Cut4(r.speedLeft.or0()), 92.9542);
    EXPECT_EQ(Cut4(r.speedRight.or0()), 109.828);
    EXPECT_EQ(FmtSpeedPrimary(r.speedLeft.or0(), s).text, " 63.3778  M/H");
    EXPECT_EQ(FmtSpeedPrimary(r.speedRight.or0(), s).text, " 74.8827  M/H");
}

TEST(Rollover, MetricSettingsUseNineEightyOneAndTheSameThresholds) {
    Settings s = Metric();
    const RolloverResult r = ComputeRollover(Truck(), s);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.accG, 9.81);
    EXPECT_EQ(r.thresholdLeft.or0(), .4739);
    EXPECT_EQ(r.thresholdRight.or0(), .6739);
    EXPECT_EQ(FmtSpeedPrimary(r.speedLeft.or0(), s).text, " 95.8295  K/H");
    EXPECT_EQ(Cut4(r.speedLeft.or0() * 0.3048), 26.6193);
    EXPECT_EQ(r.speedLines[0], "SR(L) = Sqr(152.4 * 9.81 * .4739)");
    // One decimal: g shows as 9.8 and the product is formed with it.
    s.DecimalPlaces = 1;
    const RolloverResult one = ComputeRollover(Truck(), s);
    EXPECT_EQ(one.speedLines[0], "SR(L) = Sqr(152.4 * 9.8 * .4)");
    EXPECT_EQ(one.speedLines[2], "SR(L) =  26.6  m/s = Sqr(597.4)");
}

TEST(Rollover, TheTurnRadiusGoesIntoTheFormulaInTheUnitOfItsG) {
    // M/H with metric lengths: the 152.4 m radius is 500 ft under 32.2 ft/s^2.
    Settings mph = Metric();
    mph.set(opt::SpeedKph, 0);
    mph.set(opt::SpeedMph, 1);
    const RolloverResult a = ComputeRollover(Truck(), mph);
    EXPECT_EQ(Cut4(a.speedLeft.or0()), 87.354);
    EXPECT_EQ(a.speedLines[0], "SR(L) = Sqr(500 * 32.2 * .4739)");
    // K/H with Imperial lengths: the 500 ft radius is 152.4 m under 9.81 m/s^2.
    Settings kph = test::MphWithFpsSecondary();
    kph.set(opt::SpeedMph, 0);
    kph.set(opt::SpeedKph, 1);
    const RolloverResult b = ComputeRollover(Truck(), kph);
    EXPECT_EQ(FmtSpeedPrimary(b.speedLeft.or0(), kph).text, " 95.8295  K/H");
}

TEST(Rollover, EdgeCasesOfTheCrossSection) {
    const Settings s = test::MphWithFpsSecondary();
    // C/M lateral at half the bed: both thresholds alike.
    RolloverCase c = Truck();
    c[CmLateral] = 4.0;
    RolloverResult r = ComputeRollover(c, s);
    EXPECT_EQ(r.thresholdLeft.or0(), r.thresholdRight.or0());
    // Bed width 0 or blank: no lateral correction, the thresholds still form.
    for (Quantity bed : {Quantity(0.0), Quantity()}) {
        c = Truck();
        c[BedWidth] = bed;
        r = ComputeRollover(c, s);
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(r.lcf.or0(), 0);
        EXPECT_EQ(r.thresholdLeft.or0(), Cut4((4 - 0 + 40.0 / 12) / (80.0 / 12)));
    }
    // No turn (a turn radius blank, 0 or below): the thresholds stand, but no speed
    // (0 would read as rolling over at rest), and the turn radius says why.
    const std::pair<Quantity, const char*> turns[] = {
        {Quantity(), "Missing"}, {Quantity(0.0), "Must be above 0"}, {Quantity(-500.0), "Must be above 0"}};
    for (const auto& [radius, reason] : turns) {
        SCOPED_TRACE(reason);
        c = Truck();
        c[TurnRadius] = radius;
        r = ComputeRollover(c, s);
        ASSERT_TRUE(r.solved());
        EXPECT_NEAR(r.thresholdLeft.or0(), 0.4739, 1e-12);
        EXPECT_FALSE(r.speedLeft.given());
        EXPECT_FALSE(r.speedRight.given());
        for (const QString& line : r.speedLines) EXPECT_TRUE(line.isEmpty());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &c[TurnRadius]);
        EXPECT_EQ(r.notes[0].reason, reason);
    }
    // A "0" the calculator is to replace: nothing until it has.
    c = Truck();
    c[CmLateral] = 0.0;
    c.cmToCompute = CmLateral;
    r = ComputeRollover(c, s);
    EXPECT_EQ(r.status, SolveStatus::NoSolution);
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].field, &c[CmLateral]);
    EXPECT_EQ(r.notes[0].reason, ComputedByCalculator);
}

TEST(Rollover, CasesWithoutResultSayWhyAndFormNoSpeedLines) {
    const Settings s = test::MphWithFpsSecondary();
    struct Row {
        const char* what;
        int input;
        Quantity value;
        int noted;
        bool thresholdLines;
    };
    const Row rows[] = {
        {"C/M vertical blank", CmVertical, Quantity(), CmVertical, false},
        {"C/M vertical 0", CmVertical, 0.0, CmVertical, false},
        {"centre of mass outside the track", CmLateral, 20.0, CmLateral, true},
        {"C/M at the edge of a bed as wide as the track", CmLateral, 0.0, CmLateral, true},
        // 40 in from the left edge of a 200 in bed: on the bed, beyond the left wheels
        // only because the bed reaches so far past them.
        {"a bed wider than the track puts the C/M beyond a wheel", BedWidth, 200.0 / 12, BedWidth, true},
        {"track width blank", TrackWidth, Quantity(), TrackWidth, false},
        {"track width 0", TrackWidth, 0.0, TrackWidth, false},
        {"negative track width", TrackWidth, -8.0, TrackWidth, false},
        {"negative bed width", BedWidth, -8.0, BedWidth, false},
        {"C/M vertical below the road", CmVertical, -6.0, CmVertical, false},
        {"beyond every unit", TrackWidth, 1e306, TrackWidth, false},
        {"a cross slope that tips it at rest", Superelevation, -1.0, Superelevation, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        RolloverCase c = Truck();
        c[row.input] = row.value;
        const RolloverResult r = ComputeRollover(c, s);
        EXPECT_EQ(r.status, SolveStatus::NoSolution);
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &c[row.noted]);
        EXPECT_EQ(r.thresholdLines[0].isEmpty(), !row.thresholdLines);
        for (const QString& line : r.speedLines) EXPECT_TRUE(line.isEmpty());
    }
    // Outside the track with no turn at all: still no threshold, not one below 0.
    {
        RolloverCase c = Truck();
        c[CmLateral] = 20.0;
        c[TurnRadius] = 0.0;
        const RolloverResult r = ComputeRollover(c, s);
        EXPECT_EQ(r.status, SolveStatus::NoSolution);
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].field, &c[CmLateral]);
    }
    // 1 - rL * SPE = 0: rL is exactly .5 with no lateral correction and the C/M centred.
    RolloverCase c = Truck(2);
    c[Suspension] = 0.0;
    c[CmLateral] = 4.0;
    c[CmVertical] = 8.0;
    const RolloverResult r = ComputeRollover(c, s);
    EXPECT_EQ(r.status, SolveStatus::NoSolution);
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].field, &c[Superelevation]);
    // Nothing typed: nothing to say.
    const RolloverResult empty = ComputeRollover(RolloverCase{}, s);
    EXPECT_EQ(empty.status, SolveStatus::NotEnoughInputs);
    EXPECT_TRUE(empty.notes.empty());
}

TEST(CombinedCentreOfMass, WeightedMeansOfTrailerAndLoads) {
    CombinedCm cm;
    cm.start(1);
    EXPECT_EQ(cm.entryName(), "Trailer");
    cm.store(20000, 60.0 / 12, 48.0 / 12);
    EXPECT_EQ(cm.entryName(), "Load  1");
    EXPECT_FALSE(cm.complete());
    cm.store(10000, 90.0 / 12, 40.0 / 12);
    ASSERT_TRUE(cm.complete());
    const auto m = cm.means();
    ASSERT_TRUE(m);
    EXPECT_DOUBLE_EQ(m->first * 12, 70);
    EXPECT_EQ(Cut4(m->second * 12), 45.3333);
    // No loads: the trailer alone is the centre of mass.
    cm.start(0);
    cm.store(5000, 3, 4);
    ASSERT_TRUE(cm.complete());
    EXPECT_EQ(cm.means(), (std::pair{3.0, 4.0}));
    // Weights that add up to 0 form no centre.
    cm.start(1);
    cm.store(100, 3, 4);
    cm.store(-100, 5, 6);
    EXPECT_FALSE(cm.means());
}

TEST(CombinedCentreOfMass, LoadCountRoundsHalvesToEvenWithinItsRange) {
    const std::pair<Quantity, std::optional<int>> rows[] = {{Quantity(), 0},
                                                            {2.5, 2},
                                                            {3.5, 4},
                                                            {-0.4, 0},
                                                            {1000.0, 1000},
                                                            {-1.0, std::nullopt},
                                                            {1001.0, std::nullopt},
                                                            {1e300, std::nullopt}};
    for (const auto& [typed, count] : rows) EXPECT_EQ(LoadCountFrom(typed), count) << typed.or0();
}

TEST(RolloverFile, LayoutRoundTripAndShortFiles) {
    RolloverCase c = Truck(0.05);
    c[TurnRadius] = Quantity();
    CaseWriter w;
    WriteRolFile(w, c);
    EXPECT_EQ(w.content().toStdString(),
              " 2000 \r\n 8             8             .166666666666667            2.5           "
              "6.66666666666667            3.33333333333333            .05          -99.9999      ");
    RolloverCase back;
    CaseReader r(w.bytes());
    ASSERT_TRUE(ReadRolFile(r, back));
    EXPECT_TRUE(back[TurnRadius].blank());
    EXPECT_EQ(back[Superelevation].or0(), .05);
    CaseWriter again;
    WriteRolFile(again, back);
    EXPECT_EQ(again.bytes(), w.bytes());

    // A file with the marker (any number) and four values fills the first four inputs.
    RolloverCase kept = Truck();
    CaseReader shortFile(QByteArray("1999\r\n1 2 3 4"));
    EXPECT_FALSE(ReadRolFile(shortFile, kept));
    EXPECT_EQ(kept[TrackWidth].or0(), 1);
    EXPECT_EQ(kept[RollCentre].or0(), 4);
    EXPECT_EQ(kept[CmVertical].or0(), 80.0 / 12);
    EXPECT_EQ(kept[TurnRadius].or0(), 500);
    // A length no unit can show reads blank.
    RolloverCase huge;
    CaseReader big(QByteArray("2000\r\n1e307 1 1 1 1 1 1e307 1e307"));
    ASSERT_TRUE(ReadRolFile(big, huge));
    EXPECT_TRUE(huge[TrackWidth].blank());
    EXPECT_EQ(huge[Superelevation].or0(), 1e307);
    EXPECT_TRUE(huge[TurnRadius].blank());
}

TEST(RolloverDrawing, FixedSketchWithTheRolledStateWhenTheBedEdgeDrops) {
    GraphColours palette{};
    palette[1] = {1, 1, 1};
    palette[9] = {9, 9, 9};
    palette[10] = {10, 10, 10};
    DrawingRecorder upright(675 * 20, 430 * 20);
    DrawRolloverSection(upright, 0, palette);
    DrawingRecorder rolled(675 * 20, 430 * 20);
    DrawRolloverSection(rolled, 1, palette);
    EXPECT_EQ(upright.Of(Primitive::Shape::Circle).size(), 2u);
    EXPECT_EQ(rolled.Of(Primitive::Shape::Circle).size(), 4u);
    EXPECT_EQ(rolled.primitives().size(), upright.primitives().size() + 10);
    // The turn circle, 20 twips a unit: centre (200, 200), radius 180.
    const Primitive turn = upright.Of(Primitive::Shape::Circle)[0];
    EXPECT_EQ(turn.x1, 4000);
    EXPECT_EQ(turn.rx, 3600);
    EXPECT_EQ(turn.colour, palette[1]);
    // The four tyres are cross-hatched black boxes standing on the road (y 380).
    int tyres = 0;
    for (const Primitive& p : upright.Of(Primitive::Shape::Box))
        if (p.fillStyle == FillStyle::DiagonalCross) {
            ++tyres;
            EXPECT_EQ(p.y2, 380 * 20);
        }
    EXPECT_EQ(tyres, 4);
    // A picture twice as wide as it is high is scaled by its height.
    EXPECT_EQ(SectionScale(2 * 4300, 4300), 10);
    EXPECT_EQ(SectionScale(6750, 8600), 10);
}

}  // namespace
}  // namespace molvane::rol
