#include "avoidance/separation/separation_model.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include "animation/stride/stride_file.h"
#include "avoidance/separation/separation_file.h"
#include "avoidance/separation/separation_handover.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "support/settings_presets.h"

namespace molvane::msd {
namespace {

SeparationCase Example() { return {0.7, 60.0, 1.5, 10.0, 0.7, 60.0}; }

TEST(SeparationModel, EqualSpeedsAndFactorsLeaveReactionAndSafeDistance) {
    const SeparationResult r = SolveSeparation(Example(), test::FpsWithFpsSecondary());
    const Settings s = test::FpsWithFpsSecondary();
    ASSERT_TRUE(r.MSD.given());
    EXPECT_EQ(r.MSD.or0(), 100);  // 10 + 1.5 x 60: the stopping distances cancel
    EXPECT_EQ(shows::Length(r.MSD.or0(), s), QStringLiteral(" 100  ft"));
    EXPECT_EQ(FactorInG(r.F1.or0(), s), QStringLiteral(".7000  g"));
    EXPECT_EQ(CutFactorRatePrimary(r.F1.or0(), s), QStringLiteral(" 22.54  f/s/s"));
    EXPECT_EQ(r.V1.or0(), 60);
    EXPECT_EQ(r.Tr.or0(), 1.5);
    EXPECT_EQ(r.Do.or0(), 10);
    EXPECT_EQ(r.V2.or0(), 60);
    // 60^2 / (2 x .7 x 32.2) = 79.85803..., 60 / (.7 x 32.2) = 2.66193... s
    EXPECT_EQ(r.stopDistance2Formula, QStringLiteral("Dss2 = 79.858 = 60^2 / (2 * .7 * 32.2)"));
    EXPECT_EQ(r.stopTime2Formula, QStringLiteral("Tss2 = 2.6619 = Sqr(79.858 / (.7 * 32.2 / 2))"));
    EXPECT_EQ(r.stopDistance1Formula, QStringLiteral("Dss1 = 79.858 = 60^2 / (2 * .7 * 32.2)"));
    EXPECT_EQ(r.stopTime1Formula, QStringLiteral("Tss1 = 2.6619 = Sqr(79.858 / (.7 * 32.2 / 2))"));
    EXPECT_EQ(r.separationFormula, QStringLiteral("MSD = 10 + 60 * 1.5 + (79.858 - 79.858)"));
    EXPECT_NEAR(r.Dss2.or0(), 3600 / 45.08, 1e-12);
    // The stopping times are kept as shown.
    EXPECT_EQ(r.StopTime1.or0(), 2.6619);
    EXPECT_EQ(r.SeparationShown, 100);
}

// Whatever the speeds and factors, vehicle 1 stops the safe distance behind vehicle 2.
TEST(SeparationModel, RearVehicleStopsTheSafeDistanceBehind) {
    const Settings s = test::FpsWithFpsSecondary();
    const SeparationCase cases[] = {
        {0.7, 88.0, 1.5, 10.0, 0.5, 44.0}, {0.4, 30.0, 2.0, 0.0, 0.9, 100.0}, {1.0, 50.0, 0.0, 5.0, 1.0, 0.0}};
    for (const SeparationCase& in : cases) {
        const SeparationResult r = SolveSeparation(in, s);
        ASSERT_TRUE(r.MSD.given() && r.Dss1.given() && r.Dss2.given() && r.StopTime1.given() && r.StopTime2.given());
        const double rearStop = in.V1.or0() * in.Tr.or0() + r.Dss1.or0();
        const double frontStop = r.MSD.or0() + r.Dss2.or0();
        EXPECT_NEAR(frontStop - rearStop, in.Do.or0(), 1e-9);
        // Braking at F g from V takes V / (F g).
        EXPECT_NEAR(r.StopTime1.or0(), in.V1.or0() / (in.F1.or0() * 32.2), 1e-4);
        EXPECT_NEAR(r.StopTime2.or0(), in.V2.or0() / (in.F2.or0() * 32.2), 1e-4);
    }
}

// No separation can be formed: the outputs that can be shown are, the result reads
// "N/A" and every formula "Interactive Formula" (never a stale or blank-marker result).
TEST(SeparationModel, InputsThatFormNoSeparation) {
    const Settings s = test::FpsWithFpsSecondary();
    const Quantity blank;
    const struct {
        const char* what;
        SeparationCase in;
    } cases[] = {
        {"a new window", {blank, 0.0, 0.0, 0.0, blank, 0.0}},
        {"factor 0", {0.7, 60.0, 1.5, 10.0, 0.0, 60.0}},
        {"blank speed", {0.7, 60.0, 1.5, 10.0, 0.7, blank}},
        {"blank reaction time", {0.7, 60.0, blank, 10.0, 0.7, 60.0}},
        {"blank safe distance", {0.7, 60.0, 1.5, blank, 0.7, 60.0}},
        {"beyond the number range", {0.7, 1e200, 1.5, 10.0, 0.7, 60.0}},
        {"a blank factor", {blank, 60.0, 1.5, 10.0, 0.7, 60.0}},
    };
    for (const auto& c : cases) {
        const SeparationResult r = SolveSeparation(c.in, s);
        EXPECT_FALSE(r.MSD.given()) << c.what;
        for (const QString* f : {&r.separationFormula, &r.stopDistance1Formula, &r.stopTime1Formula,
                                 &r.stopDistance2Formula, &r.stopTime2Formula})
            EXPECT_EQ(*f, QStringLiteral("Interactive Formula")) << c.what;
        // A blank input is no blank marker on show.
        for (const Quantity* q : {&r.V1, &r.Tr, &r.Do, &r.V2}) EXPECT_NE(q->or0(), BlankMarker) << c.what;
    }
    // Each input that keeps the separation from being formed says why, once anything is
    // typed: a new window (its zeros and blank factors) says nothing.
    EXPECT_TRUE(SolveSeparation(cases[0].in, s).notes.empty());
    const struct {
        size_t at;
        const Quantity SeparationCase::*field;
        const char* reason;
    } notes[] = {{6, &SeparationCase::F1, "Missing"},
                 {1, &SeparationCase::F2, "Must be above 0"},
                 {2, &SeparationCase::V2, "Missing"},
                 {3, &SeparationCase::Tr, "Missing"},
                 {4, &SeparationCase::Do, "Missing"}};
    for (const auto& n : notes) {
        const SeparationResult r = SolveSeparation(cases[n.at].in, s);
        ASSERT_FALSE(r.notes.empty()) << cases[n.at].what;
        EXPECT_EQ(r.notes[0].field, &(cases[n.at].in.*n.field)) << cases[n.at].what;
        EXPECT_EQ(r.notes[0].reason.toStdString(), n.reason) << cases[n.at].what;
    }
    EXPECT_TRUE(SolveSeparation(Example(), s).notes.empty());
    const SeparationResult fresh = SolveSeparation(cases[0].in, s);
    EXPECT_EQ(FactorInG(fresh.F1.or0(), s), QStringLiteral(".0000  g"));
    EXPECT_EQ(fresh.V1, Quantity(0.0));
    EXPECT_EQ(fresh.Tr, Quantity(0.0));
    const SeparationResult noV2 = SolveSeparation(cases[2].in, s);
    EXPECT_TRUE(noV2.V2.blank());
    EXPECT_EQ(noV2.V1, Quantity(60.0));
}

TEST(SeparationModel, MetricTextsShowMetresAndMetricGravity) {
    Settings s = Settings::imperialDefaults();
    for (int o : {opt::SpeedFps, opt::Speed2Mph, opt::Imperial}) s.set(o, 0);
    for (int o : {opt::SpeedMps, opt::Speed2Kph, opt::Metric}) s.set(o);
    s.Gravity = GravityFor(s);
    const SeparationResult r = SolveSeparation(Example(), s);
    ASSERT_TRUE(r.MSD.given());
    EXPECT_EQ(r.GravityShown, 9.81);
    EXPECT_TRUE(r.stopDistance2Formula.endsWith(QStringLiteral(" = 18.288^2 / (2 * .7 * 9.81)")))
        << r.stopDistance2Formula.toStdString();
    // 100 ft shown in metres
    EXPECT_EQ(shows::Length(r.MSD.or0(), s), QStringLiteral(" 30.48  m"));
    // The stopping distance is shown in metres: 18.288^2 / (2 x .7 x 9.81) = 24.352... m
    EXPECT_NEAR(r.StopDistance2Shown, 18.288 * 18.288 / (2 * 0.7 * 9.81), 1e-3);
}

// ---- Case file ----------------------------------------------------------------------------

TEST(SeparationFile, SixValuesOnOneUnendedLine) {
    CaseWriter w;
    WriteMsdFile(w, {0.7, 60.0, 1.5, 10.0, 0.7, 60.0});
    EXPECT_EQ(w.bytes(), QByteArray(" 2000 \r\n .7  60  1.5  10  .7  60 "));
    // A blank factor is written as 0, any other blank input as the blank marker; a
    // value beyond the number range as blank.
    const Quantity blank;
    CaseWriter b;
    WriteMsdFile(b, {blank, blank, 1.5, 1e308 * 10, blank, blank});
    EXPECT_EQ(b.bytes(), QByteArray(" 2000 \r\n 0 -99.9999  1.5 -99.9999  0 -99.9999 "));
    CaseReader r(b.bytes());
    SeparationCase back{0.5, 1.0, 2.0, 3.0, 0.5, 4.0};
    ASSERT_TRUE(ReadMsdFile(r, back));
    EXPECT_TRUE(back.F1.blank());  // a factor of 0 on disk is blank
    EXPECT_TRUE(back.V1.blank());
    EXPECT_EQ(back.Tr, Quantity(1.5));
    // A short file leaves the fields it does not reach; another form of the numbers
    // reads alike.
    CaseReader shortFile(QByteArray("2000\r\n.5, 44\r\n"));
    SeparationCase part{0.1, 2.0, 3.0, 4.0, 0.2, 5.0};
    ASSERT_TRUE(ReadMsdFile(shortFile, part));
    EXPECT_EQ(part.F1, Quantity(0.5));
    EXPECT_EQ(part.V1, Quantity(44.0));
    EXPECT_EQ(part.Tr, Quantity(3.0));
}

// ---- Hand-over layouts -------------------------------------------------------------------

// g 32 makes the numbers whole: V 32 ft/s at 1 g stops in 16 ft and 1 s.
Settings WholeNumbers() {
    Settings s = test::FpsWithFpsSecondary();
    s.Gravity = 32;
    return s;
}
SeparationCase WholeCase() { return {1.0, 32.0, 1.5, 10.0, 1.0, 32.0}; }

TEST(SeparationHandOverLayout, AnimationFileAsTheAnimationReadsIt) {
    const SeparationCase in = WholeCase();
    const SeparationResult r = SolveSeparation(in, WholeNumbers());
    ASSERT_EQ(r.MSD, Quantity(58.0));
    CaseWriter w;
    zs::AnimationFile::write(w, SeparationAnimationCase(in, r));
    // Vehicle 1 starts Dss2 + MSD = 74 ft, vehicle 2 Dss2 = 16 ft from the reference
    // point; both 7 ft wide and 20 ft long; the total time is Tss1 + Tr = 2.5 s.
    const QByteArray expected =
        " 2 \r\n"
        " 1  0  74  0  0  7  20  0  0  0 \r\n"
        " 0  0  0  0  1.5  0  32  0  1 \r\n"
        " 1  0  16  0  0  7  20  0  0  0 \r\n"
        " 0  0  0  0  0  0  32  0  1 \r\n"
        " 0  0  50  100  0  1  2.5  0  0  0  0  0  0  1  0  0  0 \r\n"
        "\r\n\r\n\r\n\r\n"
        "\r\n 0 \r\n\r\n 0 \r\n"
        " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n"
        "False\r\n";
    EXPECT_EQ(w.bytes(), expected);
    // The later stop decides the total: the front vehicle when it is the slower to stop.
    const SeparationCase slowFront{1.0, 32.0, 0.0, 10.0, 0.25, 32.0};
    EXPECT_EQ(SeparationAnimationCase(slowFront, SolveSeparation(slowFront, WholeNumbers())).TotalTime, 4.0);
}

TEST(SeparationHandOverLayout, TwoUnitFileListsTheFrontVehicleFirst) {
    const SeparationCase in{0.5, 32.0, 1.5, 10.0, 1.0, 16.0};
    const SeparationResult r = SolveSeparation(in, WholeNumbers());
    ASSERT_TRUE(r.MSD.given());
    const QList<QByteArray> lines = tdmv::TdmBytes(SeparationTwoUnitFile(in, r)).split('\n');
    ASSERT_EQ(lines.size(), 71);
    EXPECT_EQ(lines[0], " 1996 \r");
    for (int l : {1, 5}) EXPECT_EQ(lines[l] + lines[l + 1] + lines[l + 2], "False\rTrue\rFalse\r") << l;
    // Unit 1 is the front vehicle (1 g, 16 ft/s), unit 2 the rear one, in print zones.
    EXPECT_EQ(lines[4],
              " 1            -99.9999      -99.9999       100          -99.9999      -99.9999"
              "       16            0 \r");
    EXPECT_EQ(lines[8],
              " .5           -99.9999      -99.9999       100          -99.9999      -99.9999"
              "       32            0 \r");
    EXPECT_EQ(lines[9] + lines[10], "False\rTrue\r");                     // "From Start"
    EXPECT_EQ(lines[15], "True\r");                                       // "Parallel"
    EXPECT_EQ(lines[50], " 1 \r");                                        // "Activate"
    EXPECT_EQ(lines[60], " " + QByteArray::number(r.MSD.or0()) + " \r");  // Label(26) = MSD
    EXPECT_EQ(lines[62], " 1.5 \r");                                      // the reaction time
    EXPECT_EQ(lines[63], "100\r");
    // The total is the later stopping time: the rear vehicle's 2 s.
    EXPECT_EQ(lines[64], " 2 \r");
}

}  // namespace
}  // namespace molvane::msd
