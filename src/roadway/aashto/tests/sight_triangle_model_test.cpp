#include "roadway/aashto/sight_triangle_model.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "roadway/aashto/sight_triangle_file.h"
#include "support/settings_presets.h"

namespace molvane::ast {
namespace {

// Metric with km/h as the secondary speed too.
Settings MetricSettings() {
    Settings s = test::MetricKphWithMps();
    s.set(opt::Speed2Mps, 0);
    s.set(opt::Speed2Kph);
    return s;
}

// The worked crossing: 60 M/H train, 30 M/H vehicle, .7, 5 ft, 2.5 s, 65 ft, 10 ft, 15 ft.
SightCase Example() {
    SightCase c;
    c.trainSpeed = 88;
    c.vehicleSpeed = 44;
    c.factor = 0.7;
    c.railDistance = 5;
    c.reactionTime = 2.5;
    c.vehicleLength = 65;
    c.driverToFront = 10;
    c.stopLine = 15;
    return c;
}

TEST(SightTriangleModel, WorkedCrossingGivesDistancesAndFormulaLines) {
    const Settings s = test::MphWithFpsSecondary();
    const SightResult r = ComputeSightDistances(Example(), s);
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.brakingDistance.or0(), 1936 / 45.08, 1e-12);
    EXPECT_NEAR(r.highwayDistance.or0(), 110 + 1936 / 45.08 + 25, 1e-12);
    EXPECT_NEAR(r.trackDistance.or0(), 2 * (110 + 1936 / 45.08 + 100), 1e-12);
    EXPECT_EQ(shows::Length(r.trackDistance.or0(), s), " 505.8917  ft");
    EXPECT_EQ(shows::Length(r.highwayDistance.or0(), s), " 177.9458  ft");
    EXPECT_EQ(r.symbols[0], "RVVX = RVv^2 / (2*Fad*g)");
    EXPECT_EQ(r.numbers[0], "RVVX = 44^2/(2*.7*32.2)");
    EXPECT_EQ(r.numbers[1], "RDT = 88/44 * (44*2.5+(RVVX+2*15+65+5))");
    EXPECT_EQ(r.numbers[2], "RDH = 44*2.5+RVVX+15+10");
    EXPECT_EQ(r.results[0], " 505.8917  ft  = 88/44 * (44*2.5+(42.9458+2*15+65+5))");
    EXPECT_EQ(r.results[1], " 177.9458  ft  = 44*2.5+42.9458+15+10");
    double factor = r.factor.or0();
    EXPECT_EQ(FmtPlain(factor, s).text, " .7");
}

TEST(SightTriangleModel, MetricLinesUseMetresAndMetresPerSecond) {
    const Settings s = MetricSettings();
    const SightResult r = ComputeSightDistances(Example(), s);
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.numbers[0].endsWith("*9.81)")) << r.numbers[0].toStdString();
    // 44 ft/s is 13.4112 m/s; 15 ft is 4.572 m.
    EXPECT_TRUE(r.numbers[0].startsWith("RVVX = 13.4112^2/")) << r.numbers[0].toStdString();
    EXPECT_TRUE(r.numbers[2].endsWith("+RVVX+4.572+3.048")) << r.numbers[2].toStdString();
}

TEST(SightTriangleModel, ZeroFactorOrSpeedLeavesNothingToShow) {
    const Settings s = test::MphWithFpsSecondary();
    // A blank one is missing, one typed as 0 is none either.
    const struct {
        void (*change)(SightCase&);
        const char* reason;
    } cases[] = {{+[](SightCase& c) { c.factor = 0.0; }, "Must be above 0"},
                 {+[](SightCase& c) { c.factor = Quantity(); }, "Missing"},
                 {+[](SightCase& c) { c.vehicleSpeed = 0.0; }, "Must be above 0"},
                 {+[](SightCase& c) { c.vehicleSpeed = Quantity(); }, "Missing"}};
    for (const auto& k : cases) {
        SightCase c = Example();
        k.change(c);
        const SightResult r = ComputeSightDistances(c, s);
        EXPECT_FALSE(r.solved());
        EXPECT_TRUE(r.trackDistance.blank());
        EXPECT_TRUE(r.numbers[0].isEmpty());
        ASSERT_EQ(r.notes.size(), 1u);
        EXPECT_EQ(r.notes[0].reason, k.reason);
    }
    // A blank reaction time counts as 0; a negative factor, like any input below 0, is
    // no case: nothing is formed and the input says why.
    SightCase c = Example();
    c.reactionTime = Quantity();
    EXPECT_TRUE(ComputeSightDistances(c, s).solved());
    c.factor = -0.7;
    const SightResult negative = ComputeSightDistances(c, s);
    EXPECT_FALSE(negative.solved());
    EXPECT_TRUE(negative.brakingDistance.blank());
    ASSERT_EQ(negative.notes.size(), 1u);
    EXPECT_EQ(negative.notes[0].field, &c.factor);
    // Values too large to combine give no result rather than a non-finite one.
    c = Example();
    c.vehicleSpeed = 1e300;
    EXPECT_FALSE(ComputeSightDistances(c, s).solved());
}

TEST(SightTriangleModel, SecondTrackOffset) {
    const struct { double w, f; } cases[] = {{5, 0}, {24, 0}, {25, 40}, {54.5, 99}, {54.6, 100}, {1e9, 100}, {-3, 0}};
    for (const auto& k : cases) EXPECT_DOUBLE_EQ(SecondTrackOffset(k.w), k.f) << k.w;
}

TEST(SightTriangleFile, LayoutAndRoundTrip) {
    SightCase c = Example();
    c.vehicleSpeed = Quantity();
    c.reactionTime = Quantity();
    CaseWriter w;
    WriteAstFile(w, c);
    const QByteArray bytes = w.bytes();
    EXPECT_TRUE(bytes.startsWith(" 2000 \r\n 88           -99.9999       .7 "));
    EXPECT_FALSE(bytes.endsWith("\n"));
    EXPECT_EQ((bytes.size() - 8) % 14, 0);  // the last value padded to its zone's end
    SightCase back;
    CaseReader r(bytes);
    ReadAstFile(r, back);
    EXPECT_TRUE(back.vehicleSpeed.blank());
    EXPECT_TRUE(back.reactionTime.blank());
    EXPECT_EQ(back.factor.or0(), 0.7);
    CaseWriter again;
    WriteAstFile(again, back);
    EXPECT_EQ(again.bytes(), bytes);
    // A short file reads as far as it goes; what it does not reach stays.
    SightCase partial = Example();
    CaseReader shortFile(QByteArray(" 1999 \r\n 10  20"));
    ReadAstFile(shortFile, partial);
    EXPECT_EQ(partial.trainSpeed.or0(), 10);
    EXPECT_EQ(partial.vehicleSpeed.or0(), 20);
    EXPECT_EQ(partial.factor.or0(), 0.7);
}

}  // namespace
}  // namespace molvane::ast
