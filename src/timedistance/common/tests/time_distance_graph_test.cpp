#include "timedistance/common/time_distance_graph.h"

#include <cmath>
#include <vector>

#include "core/drawing_recorder.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/surface.h"
#include "core/units.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

TEST(SpeedCurves, CurveRunsFromInitialToFinalSpeed) {
    DrawingRecorder rec(9600, 7200);
    Settings s = Settings::imperialDefaults();
    GraphColours palette{};
    palette[10] = Rgb{1, 2, 3};
    const SpeedCurveCase c{2, 74.92, 60, 14.92, .7, 32.2};
    const SpeedCurveLayout l = DrawSpeedCurves(rec, c, s, palette);
    std::vector<Primitive> curve;
    for (const Primitive& p : rec.Of(Primitive::Shape::Line))
        if (p.colour == palette[10] && p.x1 != p.x2) curve.push_back(p);
    ASSERT_GT(l.segments, 100);
    const double X = 9600 / 640.0;
    // Upper half: starts at the left edge at Vi, ends at W - 4X at Vf.
    const double vs = std::abs((7200 - 2 * 7200 / 480.0 - 64 * 7200 / 480.0) / 2 / 60);
    EXPECT_NEAR(l.SpeedTop[0], 3600 - 60 * vs, 1e-6);
    double maxX = 0;
    for (const Primitive& p : curve) maxX = std::max(maxX, p.x2);
    EXPECT_NEAR(maxX, 9600 - 4 * X, 1e-6);
}

// ---- A chain of phases -------------------------------------------------------------------

class PhaseChainTest : public ::testing::Test {
protected:
    PhaseChainTest() {
        palette[0] = Rgb{255, 255, 255};
        palette[1] = Rgb{0, 0, 0};
        palette[8] = Rgb{0, 128, 0};
        palette[10] = Rgb{255, 96, 96};
        settings.Gravity = 32.2;
    }
    std::vector<Primitive> linesIn(Rgb colour) const {
        std::vector<Primitive> out;
        for (const Primitive& p : rec.Of(Primitive::Shape::Line))
            if (p.colour == colour) out.push_back(p);
        return out;
    }
    // Curve segments of one band (upper: y above the lower band): about a twip
    // wide each, unlike the grid's ticks in the same colour.
    std::vector<Primitive> curve(bool upper) const {
        std::vector<Primitive> out;
        for (const Primitive& p : linesIn(palette[10]))
            if (p.x2 - p.x1 > 0 && p.x2 - p.x1 < 2 && (p.y2 <= H / 2 + 200) == upper) out.push_back(p);
        return out;
    }
    static ChainPhase Stop(double Vi, double f) {
        const double T = Vi / (f * 32.2), D = Vi * Vi / (2 * f * 32.2);
        return {T, D, Vi, 0, f};
    }
    static constexpr double W = 11715, H = 7515;
    DrawingRecorder rec{W, H};
    Settings settings = Settings::imperialDefaults();
    GraphColours palette{};
};

TEST_F(PhaseChainTest, OneStopIsAStraightLineInTimeAndARootInDistance) {
    PhaseChainCase c;
    c.phases = {Stop(60, .7)};
    c.presentation = 2;
    c.windowHeight = 9000;
    c.referenceSpeed = 60;
    const PhaseChainLayout l = DrawPhaseChain(rec, c, settings, palette);
    EXPECT_EQ(l.bottom[0], 3758);  // H / 2 = 3757.5, halves to the even twip
    EXPECT_NEAR(l.xScale[0], (W / 2 - 60) / c.phases[0].time, 1e-9);
    EXPECT_NEAR(l.yScale[0], H / 2 / 60 * .845, 1e-9);
    EXPECT_NEAR(l.yScale[1], H / 2 / 60 * .844, 1e-9);
    for (bool upper : {true, false}) {
        SCOPED_TRACE(upper ? "time" : "distance");
        const std::vector<Primitive> seg = curve(upper);
        ASSERT_GT(seg.size(), 1000u);  // about one segment a twip
        const double bottom = l.bottom[upper ? 0 : 1];
        // From 60 ft/s at the left edge down to the zero line near W - 120.
        EXPECT_NEAR(seg.front().x2, 0, 1.5);
        EXPECT_NEAR(bottom - seg.front().y2, 60 * l.yScale[upper ? 0 : 1], 0.2 * l.yScale[upper ? 0 : 1]);
        EXPECT_NEAR(seg.back().x2, W - 120, 4);
        EXPECT_NEAR(seg.back().y2, bottom, upper ? 2 : 40);
        // Halfway in time the speed is half; halfway in distance it is 60 / sqrt(2).
        const Primitive* mid = nullptr;
        for (const Primitive& p : seg)
            if (!mid && p.x2 >= (W - 120) / 2) mid = &p;
        ASSERT_TRUE(mid);
        const double speed = (bottom - mid->y2) / l.yScale[upper ? 0 : 1];
        EXPECT_NEAR(speed, upper ? 30 : 60 / std::sqrt(2.0), 0.2);
    }
    // Each band: one end tick on the curve, one speed mark at the right edge and one
    // axis tick, all at the end of the stop.
    const std::vector<Primitive> marks = linesIn(palette[8]);
    int atEnd = 0;
    for (const Primitive& p : marks)
        if (p.x1 == p.x2 && std::abs(p.x1 - (W - 120)) < 1e-6) ++atEnd;
    EXPECT_EQ(atEnd, 4);
    int speedMarks = 0;
    for (const Primitive& p : marks)
        if (p.x1 == W - 375 && p.x2 == W - 300) ++speedMarks;
    EXPECT_EQ(speedMarks, 2);
}

TEST_F(PhaseChainTest, ChainEndsEachPhaseWhereItsTimeRunsOutAndCaptionsSumIt) {
    PhaseChainCase c;
    // 40 ft at 60 ft/s, then a stop from 60 ft/s.
    c.phases = {{40.0 / 60, 40, 60, 60, .7}, Stop(60, .5)};
    c.presentation = 2;
    c.windowHeight = 9751;
    c.referenceSpeed = 60;
    const PhaseChainLayout l = DrawPhaseChain(rec, c, settings, palette);
    EXPECT_NEAR(l.yScale[0], H / 2 / 60 * .875, 1e-9);
    const double firstEnd = 2 * (40.0 / 60) * l.xScale[0];
    int ticks = 0;
    for (const Primitive& p : linesIn(palette[8]))
        if (p.x1 == p.x2 && std::abs(p.x1 - firstEnd) < 1e-6) ++ticks;
    EXPECT_EQ(ticks, 2);  // end tick and axis tick in the time band
    // A constant speed phase is level whatever its factor.
    for (const Primitive& p : curve(true)) {
        if (p.x2 > 1 && p.x2 < firstEnd - 1) {
            EXPECT_NEAR(p.y2, l.bottom[0] - 60 * l.yScale[0], 1e-6);
        }
    }
    settings.set(opt::Speed2Fps);
    const PhaseChainCaptions t = ChainCaptions(QStringLiteral("TD Multiple Events"), c, settings);
    EXPECT_EQ(t.upper[0], "TD Multiple Events");
    EXPECT_TRUE(t.upper[1].startsWith("S1:  ")) << t.upper[1].toStdString();
    EXPECT_TRUE(t.lower[4].startsWith("Dist:  ")) << t.lower[4].toStdString();
    EXPECT_TRUE(t.upper[4].startsWith("Time:  ")) << t.upper[4].toStdString();
}

TEST_F(PhaseChainTest, NoTimeDrawsNoCurveAndTheAverageRepeatsTheLastSpeed) {
    PhaseChainCase c;
    c.phases = {{0, 0, 30, 20, .5}};
    c.presentation = 1;
    c.referenceSpeed = 30;
    const PhaseChainLayout l = DrawPhaseChain(rec, c, settings, palette);
    EXPECT_EQ(l.xScale[0], 0);
    EXPECT_TRUE(curve(true).empty());
    EXPECT_TRUE(curve(false).empty());
    // The small graph's outlines are drawn before and after the bands.
    EXPECT_EQ(rec.Of(Primitive::Shape::Box).size(), 6u);
    const PhaseChainCaptions t = ChainCaptions(QStringLiteral("TD Multiple Events"), c, settings);
    EXPECT_EQ(t.upper[3].mid(9), t.upper[2].mid(5));
    c.firstSpeedFormattedLast = true;
    const PhaseChainCaptions s = ChainCaptions(QStringLiteral("TD Multiple Surfaces"), c, settings);
    EXPECT_EQ(s.upper[3].mid(9), s.upper[1].mid(5));
}

TEST_F(PhaseChainTest, ReadOutGivesTimeDistanceAndSpeedUnderThePointer) {
    PhaseChainCase c;
    c.phases = {Stop(60, .7)};
    c.presentation = 2;
    c.referenceSpeed = 60;
    settings.set(opt::Speed2Fps);
    const PhaseChainLayout l = DrawPhaseChain(rec, c, settings, palette);
    const double x = (W - 120) / 2, y = l.bottom[0] - 30 * l.yScale[0];
    const CursorReadout r = ReadPhaseChain(x, y, W, l, {}, settings);
    EXPECT_TRUE(r.inside);
    EXPECT_TRUE(r.timeSet);
    double half = c.phases[0].time / 2;
    EXPECT_EQ(r.time, FmtSeconds(half, settings).text);
    EXPECT_EQ(r.speed, FmtSpeedPrimary(30, settings).text);
    const CursorReadout lower = ReadPhaseChain(x, l.bottom[1] - 10, W, l, {}, settings);
    EXPECT_EQ(lower.distance, FmtLengthFt(c.phases[0].distance / 2, settings).text);
}

}  // namespace
}  // namespace molvane
