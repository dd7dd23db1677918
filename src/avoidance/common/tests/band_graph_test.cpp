#include "avoidance/common/band_graph.h"

#include <gtest/gtest.h>

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QWidget>
#include <cmath>
#include <memory>

#include "avoidance/common/avoidance_graph_view.h"
#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "core/surface.h"
#include "forms/picture_box.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane {
namespace {

// Two vehicles at constant speeds closing on the event; the lateral paths a straight
// ramp over the last 20 ft.
class StubProvider : public BandGraphProvider {
public:
    double T = 2.35, maxD = 105, axis = 44, lat = 12;
    double duration() const override { return T; }
    double phaseSplit() const override { return T / 2; }
    double maxDistance() const override { return maxD; }
    double axisSpeed() const override { return axis; }
    double lateral() const override { return lat; }
    double readoutSpeed() const override { return axis; }
    BandState stateAt(double t, bool) const override { return {t * axis, axis, t * axis / 2, axis / 2, true}; }
    LateralOffsets lateralAt(double d) const override {
        const double a = d > 20 ? 0 : lat * (1 - d / 20);
        return {a, a};
    }
    BandTexts captions() const override { return {}; }
    BandTexts fixedValues(const Settings&) const override { return {}; }
    void liveValues(double t, const BandState&, const LateralOffsets&, const Settings&, BandTexts& v) const override {
        v[15] = QString::number(T - t);
    }
    std::array<QString, 6> letters() const override {
        return {"DECEL", "SPEED", "TURN", "LATERAL", "LANECNG", "LATERAL"};
    }
};

GraphColours Palette() {
    GraphColours p{};
    p[9] = {9, 9, 9};
    p[10] = {10, 10, 10};
    p[1] = {1, 1, 1};
    return p;
}

struct Drawn {
    DrawingRecorder pic{11715, 7515};
    BandGraph g;
    Settings s = test::FpsWithFpsSecondary();
    explicit Drawn(const BandGraphProvider& p) { g.Setup(pic, p, s, Palette(), StandardColours{}); }
    // Lines from y1 to y2 (y-units).
    std::vector<Primitive> lines(double y1, double y2) const {
        std::vector<Primitive> out;
        for (const Primitive& l : pic.Of(Primitive::Shape::Line))
            if (std::abs(l.y1 - y1 * g.scaleY()) < 1e-6 && std::abs(l.y2 - y2 * g.scaleY()) < 1e-6) out.push_back(l);
        return out;
    }
};

TEST(BandGraph, TimeMarksEveryTenthOfASecondWholeSecondsInColour) {
    const StubProvider p;
    const Drawn d(p);
    const std::vector<Primitive> marks = d.lines(12.8, 17.6);
    ASSERT_EQ(marks.size(), 23u);  // 0.1 to 2.3 s before the event
    for (size_t i = 0; i < marks.size(); ++i)
        EXPECT_EQ(marks[i].colour, (i + 1) % 10 == 0 ? Palette()[10] : Palette()[9]) << i;
    // The same times on the lateral bands, where they lie right of the plot's edge.
    EXPECT_EQ(d.lines(140.8234, 145.6234).size(), 23u);
}

TEST(BandGraph, DistanceTicksEveryTenFeetFromTheRightEdge) {
    const StubProvider p;
    const Drawn d(p);
    const std::vector<Primitive> ticks = d.lines(123.22, 128.02);
    ASSERT_EQ(ticks.size(), 10u);
    const double pitch = (d.g.plotRight() - d.g.plotLeft()) * 10 / 105;
    EXPECT_NEAR(ticks[0].x1, d.g.plotRight() - pitch, 1e-6);
    EXPECT_EQ(ticks[9].colour, Palette()[10]);
}

// Scales with nothing to divide by draw no ticks and end.
TEST(BandGraph, EmptyScalesEnd) {
    StubProvider p;
    p.maxD = 0;
    p.axis = 0;
    p.lat = 0;
    p.T = 0;
    Drawn d(p);
    d.g.Frame(d.pic, 0, d.s);
    d.g.Finish(d.pic, d.s, 1);
    EXPECT_TRUE(d.lines(12.8, 17.6).empty());
}

TEST(BandGraph, PathsEndAtTheFullOffsetOnTheRightEdge) {
    const StubProvider p;
    Drawn d(p);
    for (double t : {2.35, 2.0, 1.0, 0.3, 0.1}) d.g.Frame(d.pic, t, d.s);
    EXPECT_TRUE(d.g.turnMarker);
    EXPECT_EQ(d.g.values[15], QString::number(2.25));
    d.g.Finish(d.pic, d.s, 1);
    const std::vector<Primitive> lines = d.pic.Of(Primitive::Shape::Line);
    // The dotted line carries V1's final speed to the right edge.
    EXPECT_EQ(lines.back().style, DrawStyle::Dot);
    const Primitive& lane = lines[lines.size() - 2];
    EXPECT_NEAR(lane.x2, 11715 - band::PlotRightMargin * d.g.scaleX(), 1e-6);
    EXPECT_NEAR(lane.y2, 384.06 * d.g.scaleY(), 1e-6);
}

// A provider that draws no steering paths: after the fixed frame only the speed trace
// and its braking ring are drawn, no path, no closing line and no dotted line.
class SpeedOnlyStub : public StubProvider {
public:
    BandGraphStyle style() const override {
        BandGraphStyle st;
        st.steeringTraces = false;
        st.closingMarks = false;
        return st;
    }
};

TEST(BandGraph, ProviderStyleLeavesOutThePathsAndClosingMarks) {
    const SpeedOnlyStub p;
    Drawn d(p);
    const size_t fixed = d.pic.Of(Primitive::Shape::Line).size();
    for (double t : {2.35, 2.0, 1.0, 0.3, 0.1}) d.g.Frame(d.pic, t, d.s);
    d.g.Finish(d.pic, d.s, 1);
    const std::vector<Primitive> lines = d.pic.Of(Primitive::Shape::Line);
    ASSERT_GT(lines.size(), fixed);
    for (size_t i = fixed; i < lines.size(); ++i) {
        EXPECT_LE(std::max(lines[i].y1, lines[i].y2), band::SpeedBottom * d.g.scaleY()) << i;
        EXPECT_NE(lines[i].style, DrawStyle::Dot) << i;
    }
    EXPECT_FALSE(d.g.turnMarker);
    EXPECT_TRUE(d.g.brakeMarker);
}

TEST(BandGraph, CursorReadoutEdgesAndBands) {
    const Settings s = test::FpsWithFpsSecondary();
    BandReadCase c;
    c.maxDistance = 100;
    c.readoutSpeed = 44;
    c.lateral = 12;
    c.sx = 15.56;
    c.sy = 15.6;
    const double W = 11715, L = band::PlotLeft * c.sx, R = W - band::PlotRightMargin * c.sx;
    const auto at = [&](double X, double Y) { return ReadBands(X, Y, W, c, 255, 0, 600, s); };
    // On every edge of the plot the read-out shows; one twip outside it hides.
    EXPECT_TRUE(at(L, band::SpeedTop * c.sy).inside);
    EXPECT_TRUE(at(R, band::LaneBottom * c.sy).inside);
    EXPECT_FALSE(at(L - 1, 50 * c.sy).inside);
    EXPECT_FALSE(at(R + 1, 50 * c.sy).inside);
    EXPECT_FALSE(at(2000, band::SpeedTop * c.sy - 1).inside);
    EXPECT_FALSE(at(2000, band::LaneBottom * c.sy + 1).inside);
    // The distance to go runs from the maximum at the left edge to 0 at the right.
    EXPECT_EQ(at(L, 50 * c.sy).distance, QStringLiteral(" 100  ft"));
    EXPECT_EQ(at(R, 50 * c.sy).distance, QStringLiteral(" 0  ft"));
    // Between the speed and turn bands the cursor reads as in the turn band: a length.
    EXPECT_TRUE(at(2000, 132 * c.sy).value.endsWith(QStringLiteral("ft")));
    EXPECT_TRUE(at(2000, 60 * c.sy).value.endsWith(QStringLiteral("f/s")));
    // A height in the turn band is shown at the same height in the lane-change band.
    const BandReadout turn = at(2000, 200 * c.sy);
    EXPECT_NEAR(turn.line[6][1] - band::LaneTop * c.sy, 200 * c.sy - band::TurnTop * c.sy, 1e-9);
    // In the speed band both lateral lines lie on their bands' tops.
    const BandReadout speed = at(2000, 60 * c.sy);
    EXPECT_NEAR(speed.line[4][1], band::TurnTop * c.sy, 1e-9);
    EXPECT_NEAR(speed.line[6][1], band::LaneTop * c.sy, 1e-9);
    // The speed reading moves to the right edge near the left edge.
    EXPECT_EQ(speed.valueLeft, 1000);
    EXPECT_EQ(at(1200, 60 * c.sy).valueLeft, W - 1200 - 600);
}

// The read-out grid's last column ends where its frame ends: on a picture of any width
// its values and captions lie whole inside the frame (rounding a label's left and
// width apart once carried the last column a pixel past it at 510 px).
class BandGraphPanels : public test::MolvaneTest {};

TEST_F(BandGraphPanels, EveryLabelLiesInsideItsFrameAtEveryWidth) {
    QWidget window;
    auto* picture = new PictureBox(&window);
    AvoidanceGraphView view(&window, picture);
    auto provider = std::make_shared<StubProvider>();
    for (int width = 300; width <= 1400; width += 7) {
        picture->resize(width, 497);
        view.start(provider, nullptr);
        view.stop();
        for (const auto* labels : {&view.Label5, &view.Label6, &view.Label3})
            for (int i : labels->indices()) {
                const QLabel* l = (*labels)(i);
                if (l->isHidden()) continue;
                EXPECT_TRUE(l->parentWidget()->rect().contains(l->geometry()))
                    << width << " px: label " << i << " at " << l->x() << "+" << l->width() << " in a frame "
                    << l->parentWidget()->width() << " px wide";
            }
    }
}

}  // namespace
}  // namespace molvane
