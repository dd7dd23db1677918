// The path-intrusion model and its case files, read from named results and the texts
// the window shows.
#include "driver_response/path_intrusion/path_intrusion_model.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <cmath>

#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/path_intrusion/path_intrusion_file.h"
#include "statistics/range/range_file.h"

using namespace molvane;
using namespace molvane::pia;

namespace {

// The worked case: V 60, f 0.7, d 50, U 5, a 0, e 20, S 150.
PathIntrusionCase WorkedCase() {
    // Inputs not set here stay blank, and the options keep the defaults of a new case.
    PathIntrusionCase c;
    c.in(PrimarySpeed) = 60;
    c.in(PrimaryDeceleration) = 0.7;
    c.in(PrimaryDistance) = 50;
    c.in(IntruderSpeed) = 5;
    c.in(IntruderAcceleration) = 0;
    c.in(IntruderDistance) = 20;
    c.in(SightLineInput) = 150;
    return c;
}

const Settings Imperial = Settings::imperialDefaults();

}  // namespace

TEST(PathIntrusionModel, DataToImpactOfTheWorkedCase) {
    const PathIntrusionCase c = WorkedCase();
    const PathIntrusionResult r = ComputeDriverResponse(c, Variant::Front, Imperial);
    ASSERT_TRUE(r.solved());
    // The speed is the root of 60 * 60 - 2 * 50 * 0.7 * 32.2 = 1346, and the time is the speed
    // lost over the deceleration: (60 - 36.68787) / 22.54 = 1.03426 s. The intruder needs 20 / 5 =
    // 4 s.
    EXPECT_NEAR(r.primary.speedAtEnd, 36.68787, 1e-5);
    EXPECT_NEAR(r.primary.time, 1.03426, 1e-5);
    EXPECT_DOUBLE_EQ(r.intruder.time, 4);
    const auto t = OutputTexts(r, c, Imperial);
    const QStringList decision{t[57], t[58], t[59], t[60]}, start{t[61], t[62], t[63], t[64]},
        maneuver{t[65], t[66], t[67], t[68]};
    // Each row holds the vehicle's distance, the intruder's distance, the time and a Yes or No.
    // The decision lies 1.3 s before the start of intrusion: 5.3 * 5 = 26.5 ft for the intruder,
    // and 227.9446 + 1.3 * 60 = 305.9446 ft for the vehicle.
    EXPECT_EQ(decision, (QStringList{"305.9446  ft", "26.5  ft", "5.3 s", "No"}));
    // Before braking the vehicle runs 4 - 1.03426 s at 60, which is 177.9446 ft, and the 50 ft of
    // braking are added.
    EXPECT_EQ(start, (QStringList{"227.9446  ft", "20  ft", "4 s", "No"}));
    // The intruder's figure here is what it has covered by then, 2.96574 * 5 = 14.8287 ft, not
    // what is left to go. The time is cut and not rounded, 1.03426 to 1.0342.
    EXPECT_EQ(maneuver, (QStringList{"50  ft", "14.8287  ft", "1.0342 s", "Yes"}));
    // Both texts show one value; the milliseconds drop the fraction, 1465.7 giving 1465.
    EXPECT_EQ(t[5], "1465 ms");
    EXPECT_EQ(t[6], "1.4657 s");
    EXPECT_EQ(t[71], "0.0 s");
    EXPECT_EQ(t[72], "Impact");
    EXPECT_TRUE(t[53].isEmpty());  // the front window has no Last Look values
}

TEST(PathIntrusionModel, TheSideWindowsLastLookRow) {
    PathIntrusionCase c = WorkedCase();
    c.lastLookSide = 2;  // "Opp"
    auto t = OutputTexts(ComputeDriverResponse(c, Variant::Side, Imperial), c, Imperial);
    // One second before the decision point: 6.3 * 5 = 31.5 ft for the intruder, and 305.9446 + 60
    // = 365.9446 ft for the vehicle.
    EXPECT_EQ((QStringList{t[53], t[54], t[55], t[56]}), (QStringList{"365.9446  ft", "31.5  ft", "6.3 s", "No"}));
    c.lastLookSide = 1;  // "Same": as the decision point
    t = OutputTexts(ComputeDriverResponse(c, Variant::Side, Imperial), c, Imperial);
    EXPECT_EQ((QStringList{t[53], t[54], t[55], t[56]}), (QStringList{t[57], t[58], t[59], t[60]}));
}

TEST(PathIntrusionModel, ResponseRangeAndPercentile) {
    PathIntrusionCase c = WorkedCase();
    PathIntrusionResult r = ComputeDriverResponse(c, Variant::Front, Imperial);
    r.estimate.mean = 1500;  // the range rows from a given mean
    c.rangeByPercent = true;
    PathIntrusionResult p = ComputeDriverResponse(c, Variant::Front, Imperial);
    const double N = p.estimate.mean;
    // Taken from the model's own mean, so the test holds whatever that mean is.
    EXPECT_DOUBLE_EQ(p.rangeMs, 0.35 * N);
    c.rangeByPercent = false;
    c.turning = 1;
    p = ComputeDriverResponse(c, Variant::Front, Imperial);
    EXPECT_EQ(p.rangeMs, 437);
    // Only the mean is replaced, after the model has run. OutputTexts adds the stored range to it:
    // 1500 + 437 = 1937.
    p.estimate.mean = 1500;
    auto t = OutputTexts(p, c, Imperial);
    EXPECT_EQ((QStringList{t[1], t[2], t[3], t[4], t[7], t[8]}),
              (QStringList{"1500 ms", "1.5 s", "437 ms", ".4370 s", "1937 ms", "1.937 s"}));
    c.turning = 0;
    c.rangeByPercent = true;
    p = ComputeDriverResponse(c, Variant::Front, Imperial);
    // A percentage range was already formed from the model's mean, so it has to be replaced along
    // with the mean: 0.35 * 1500 = 525, and 1500 + 525 = 2025.
    p.rangeMs = 0.35 * 1500, p.rangeSeconds = 0.00035 * 1500, p.estimate.mean = 1500;
    t = OutputTexts(p, c, Imperial);
    EXPECT_EQ((QStringList{t[3], t[4], t[7], t[8]}), (QStringList{"525 ms", ".5250 s", "2025 ms", "2.025 s"}));
}

TEST(PathIntrusionModel, InconsistentPrimaryDataLeaveTheDataToImpactEmpty) {
    PathIntrusionCase c = WorkedCase();
    c.in(PrimaryDistance) = 100;  // 2 d f g = 4508 > 3600
    const PathIntrusionResult r = ComputeDriverResponse(c, Variant::Side, Imperial);
    EXPECT_TRUE(r.inconsistentPrimary);
    EXPECT_FALSE(r.solved());
    const auto t = OutputTexts(r, c, Imperial);
    // The estimate does not depend on the motion, so it stays when the Data To Impact is emptied.
    EXPECT_FALSE(t[1].isEmpty());
    for (int i = 53; i <= 72; ++i) EXPECT_TRUE(t[size_t(i)].isEmpty()) << i;
    EXPECT_TRUE(t[5].isEmpty() && t[6].isEmpty());
    c.in(PrimaryDeceleration) = -0.7;  // speeding up never stops it
    // With the sign of f turned the sum is 3600 + 4508 = 8108, so a speed at the impact exists
    // even at 100 ft.
    EXPECT_TRUE(ComputeDriverResponse(c, Variant::Front, Imperial).solved());
}

TEST(PathIntrusionModel, MotionWithoutAnAnswerShowsNA) {
    struct Row {
        const char* what;
        double V, f, U, a;
    } rows[] = {{"primary at rest, no factor", 0, 0, 5, 0},
                {"intruder at rest, no factor", 60, 0.7, 0, 0},
                {"intruder stops before the AOI", 60, 0.7, 5, -0.5}};
    // The first two rows would divide a distance by a speed of 0. In the third, with a as a factor
    // of g, the intruder stops after 25 / (2 * 0.5 * 32.2), about 0.78 ft, far short of its 20 ft.
    for (const Row& x : rows) {
        PathIntrusionCase c = WorkedCase();
        c.in(PrimarySpeed) = x.V, c.in(PrimaryDeceleration) = x.f, c.in(IntruderSpeed) = x.U,
        c.in(IntruderAcceleration) = x.a;
        const PathIntrusionResult r = ComputeDriverResponse(c, Variant::Side, Imperial);
        ASSERT_TRUE(r.solved()) << x.what;
        const auto t = OutputTexts(r, c, Imperial);
        EXPECT_EQ(t[61], "NA") << x.what;  // start of intrusion, vehicle
        EXPECT_EQ(t[53], "NA") << x.what;  // last look, vehicle
        EXPECT_EQ(t[5], "NA") << x.what;
        // Floating-point division by 0 raises no error but gives inf or nan, so every cell of the
        // block is searched for either word.
        for (int i = 53; i <= 72; ++i) {
            EXPECT_FALSE(t[size_t(i)].contains("nan", Qt::CaseInsensitive)) << x.what << i;
            EXPECT_FALSE(t[size_t(i)].contains("inf", Qt::CaseInsensitive)) << x.what << i;
        }
    }
}

// Nothing typed forms no distance of the data to impact: the intruder's rows wait for
// its distance to the AOI and the first manoeuvre for the vehicle's, "NA" meanwhile,
// never "0 ft" from nothing; given, they show.
TEST(PathIntrusionModel, DistancesNotTypedFormNoRows) {
    PathIntrusionCase zeros;
    for (int n = PrimarySpeed; n <= SightLineInput; ++n) zeros.in(n) = 0.0;
    for (const Variant v : {Variant::Front, Variant::Side}) {
        // Blank, or the zeros a new window shows.
        for (const PathIntrusionCase& none : {PathIntrusionCase{}, zeros}) {
            const auto t = OutputTexts(ComputeDriverResponse(none, v, Imperial), none, Imperial);
            // Cells 58 and 62 are the intruder's distances at the decision and at the start of
            // intrusion, and 65 is the vehicle's at the manoeuvre. Cell 54 is the intruder's at
            // the last look, which the side window alone fills.
            for (const int cell : {58, 62, 65}) EXPECT_EQ(t[size_t(cell)], "NA") << cell;
            if (v == Variant::Side) {
                EXPECT_EQ(t[54], "NA");
            }
        }
        const PathIntrusionCase c = WorkedCase();
        const auto worked = OutputTexts(ComputeDriverResponse(c, v, Imperial), c, Imperial);
        EXPECT_EQ(worked[62], "20  ft");
        EXPECT_EQ(worked[65], "50  ft");
    }
}

TEST(PathIntrusionModel, RangeFileValuesFollowTheGroups) {
    PathIntrusionCase c = WorkedCase();
    // Only the second group is on, and it alone supplies the six values counted below.
    c.groups = {false, true, false};
    rmc::RangeHandOver h = RangeOf(ComputeDriverResponse(c, Variant::Front, Imperial), Variant::Front);
    EXPECT_EQ(h.count, 6);
    CaseWriter w;
    c.groups = {false, false, false};
    const PathIntrusionResult none = ComputeDriverResponse(c, Variant::Front, Imperial);
    // With every group off the file still ends in one value, the estimate's chosen one, so the
    // hand-over is not empty.
    rmc::WriteRangeHandOver(w, RangeOf(none, Variant::Front));
    EXPECT_EQ(w.content(),
              QStringLiteral(" 2000 \r\nPath Intrusion Front\r\n .05 \r\n 1 \r\n %1 \r\n").arg(none.estimate.chosen));
    EXPECT_EQ(RangeOf(none, Variant::Side).description, "Path Intrusion Side");
}

TEST(PathIntrusionModel, ApproachAngleAndDistance) {
    Approach a = ApproachFrom(3, 4);
    // The arc through both offsets has the radius (3 * 3 + 4 * 4) / (2 * 3) = 4.1667. Its angle is
    // 2 * atan(3 / 4) = 73.7398 degrees, and radius times angle in radians, 4.1667 * 1.2870, gives
    // the 5.3625 along the path.
    EXPECT_NEAR(a.radius, 4.1667, 1e-4);
    EXPECT_NEAR(a.shownAngle, 73.7398, 1e-4);
    EXPECT_NEAR(a.distance, 5.3625, 1e-4);
    a = ApproachFrom(4, 3);
    EXPECT_NEAR(a.shownAngle, 16.2602, 1e-4);
    EXPECT_NEAR(a.distance, 5.3625, 1e-4);
    a = ApproachFrom(5, 5);
    EXPECT_DOUBLE_EQ(a.angle, 45);
    EXPECT_NEAR(a.distance, 3.9270, 1e-4);
    // An offset of 0 would put a 0 under that radius, so no arc is formed and the distance is the
    // linear one.
    a = ApproachFrom(0, 80);
    EXPECT_FALSE(a.arc);
    EXPECT_EQ(a.distance, 80);
}

TEST(PathIntrusionFile, RoundTripsByteForByteWithACommaInTheDescription) {
    for (Variant v : {Variant::Front, Variant::Side}) {
        PathIntrusionCase c = WorkedCase();
        c.description = QStringLiteral("Elm St, northbound, night");
        c.anticipation = 3;
        c.lastLookSide = 2;
        // A blank must come back as blank and not as 0, or the second writing would differ from
        // the first.
        c.in(Adjustment) = Quantity();  // blank
        c.threshold = 0.25;
        c.headlightHeight = 24;
        CaseWriter first;
        WritePathIntrusionFile(first, c, v);
        const QStringList lines = first.content().split("\r\n");
        // The text ends in a line break, so the split gives one empty piece too many, hence the -
        // 1. The front file has one line more than the side file.
        EXPECT_EQ(lines.size() - 1, v == Variant::Front ? 28 : 27);
        EXPECT_EQ(lines[0], v == Variant::Front ? "DUVER3 PIA File" : "DUVER3 PIN File");
        PathIntrusionCase back;
        CaseReader r(first.bytes());
        ReadPathIntrusionFile(r, back, v);
        EXPECT_EQ(back.description, c.description);
        EXPECT_TRUE(back.in(Adjustment).blank());
        EXPECT_EQ(back.anticipation, 3);
        // The front file does not carry the last-look side, so a case read from it keeps the
        // default of 1.
        EXPECT_EQ(back.lastLookSide, v == Variant::Side ? 2 : 1);
        CaseWriter second;
        WritePathIntrusionFile(second, back, v);
        // Writing the case read back must give the same bytes, which also catches a stored field
        // that the reader passes over, without naming each one.
        EXPECT_EQ(first.bytes(), second.bytes());
    }
}

TEST(PathIntrusionFile, TheDefaultCaseLayoutAndHeaders) {
    CaseWriter w;
    PathIntrusionCase c;
    for (int n = 1; n <= 13; ++n) c.in(n) = 0.0;
    WritePathIntrusionFile(w, c, Variant::Front);
    const QStringList lines = w.content().split("\r\n");
    const QStringList options{" 3 ", " 5 ", " 4 ", " 1 ", " 1 ", " 2 ", " 2 ", " 1 ", " 1 ", " 2 "};
    // The ten option lines follow the header and the description, which is empty here.
    EXPECT_EQ(lines.mid(2, 10), options);
    EXPECT_EQ(lines[1], "");
    EXPECT_TRUE(IsPathIntrusionFile("DUVER3 PIA File", Variant::Front));
    EXPECT_FALSE(IsPathIntrusionFile("DUVER3 PIN File", Variant::Front));
    EXPECT_TRUE(IsPathIntrusionFile("DUVER3 PIN File", Variant::Side));
    // This is the line that opens a range file, so such a file is not taken for a case.
    EXPECT_FALSE(IsPathIntrusionFile(" 2000 ", Variant::Side));
    // A group index out of range keeps the choice; an early end keeps the rest.
    CaseReader r(QStringLiteral("DUVER3 PIA File\r\nx\r\n 9 \r\n 2 \r\n"));
    PathIntrusionCase d;
    ReadPathIntrusionFile(r, d, Variant::Front);
    // The 9 is refused and the default 3 stays, the 2 is accepted in place of 5, and the text ends
    // before the experiment type, which keeps its 4.
    EXPECT_EQ(d.transition, 3);
    EXPECT_EQ(d.anticipation, 2);
    EXPECT_EQ(d.experimentType, 4);
}
