#include "timedistance/common/replay_graph.h"

#include <cmath>

#include "core/current_settings.h"
#include "core/drawing_recorder.h"
#include "core/large_picture.h"
#include "core/settings.h"
#include "core/surface.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"
#include "timedistance/common/replay_panels.h"

namespace molvane {
namespace {

// 60 f/s braking at .7 g: stops in 79.858 ft and 2.6619 s; a lateral distance of 12 ft.
class ReplayGraphTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        c.Vi = 60;
        c.f = .7;
        c.eventTime = 60 / (32.2 * .7);
        c.stopDistance = 3600 / (2 * 32.2 * .7);
        c.lateral = 12;
        palette[9] = Rgb{9, 9, 9};
        palette[10] = Rgb{10, 10, 10};
        palette[1] = Rgb{1, 1, 1};
    }
    double X() const { return W / 640 * .85; }
    double Y() const { return H / 480 * .997; }
    double xL() const { return std::round(25.6 * X()); }
    double xR() const { return std::round(W - 30.7251 * X()); }
    const double W = 11715, H = 7515;
    DrawingRecorder rec{W, H};
    ReplayCase c;
    GraphColours palette{};
    StandardColours qb{};
    ReplayGraph g;
};

TEST_F(ReplayGraphTest, SpeedTicksEveryTenSpeedUnitsOnBothSides) {
    g.Setup(rec, c, currentSettings(), palette, qb);
    const double step = 1024.17 * Y() / 60, bottom = 128.02 * Y();
    std::vector<double> left, right;
    for (const Primitive& p : rec.Of(Primitive::Shape::Line)) {
        if (p.y1 != p.y2 || p.y1 >= bottom) continue;
        if (std::abs(p.x1 - (xL() + 1.28 * X())) < 1e-6 && std::abs(p.x2 - (xL() + 4.8 * X())) < 1e-6)
            left.push_back(p.y1);
        if (std::abs(p.x1 - (xR() - .64 * X())) < 1e-6 && std::abs(p.x2 - (xR() - 4.8 * X())) < 1e-6)
            right.push_back(p.y1);
    }
    // 10 to 60 f/s: six ticks up to the initial-speed level, none above 115.2191 Y.
    ASSERT_EQ(left.size(), 6u);
    ASSERT_EQ(right.size(), 6u);
    for (size_t n = 0; n < 6; ++n) {
        EXPECT_NEAR(left[n], bottom - double(n + 1) * step, 1e-6);
        EXPECT_NEAR(right[n], left[n], 1e-9);
    }
    EXPECT_NEAR(left.back(), 25.603 * Y(), 1e-3);  // 60 f/s lies on the curve's starting level

    // In km/h the step follows the primary unit: 60 f/s = 65.84 km/h, so 7 ticks, the
    // 70 km/h one still under the panel's top.
    rec.Forget();
    Settings kph = currentSettings();
    kph.set(opt::SpeedFps, 0);
    kph.set(opt::SpeedKph);
    g.Setup(rec, c, kph, palette, qb);
    std::vector<double> ys;
    for (const Primitive& p : rec.Of(Primitive::Shape::Line))
        if (p.y1 == p.y2 && p.y1 < bottom && std::abs(p.x1 - (xL() + 1.28 * X())) < 1e-6) ys.push_back(p.y1);
    ASSERT_EQ(ys.size(), 7u);
    EXPECT_NEAR(bottom - ys[0], 1024.17 * Y() / (60 * 1.09728), 1e-3);
}

TEST_F(ReplayGraphTest, TimeTicksFollowTheBrakingAndTheConstantSpeedVehicles) {
    g.Setup(rec, c, currentSettings(), palette, qb);
    std::vector<Primitive> top, swerve, ret;
    for (const Primitive& p : rec.Of(Primitive::Shape::Line)) {
        if (p.x1 != p.x2) continue;
        if (std::abs(p.y1 - 17.6 * Y()) < 1e-9 && std::abs(p.y2 - 12.8 * Y()) < 1e-9) top.push_back(p);
        if (std::abs(p.y1 - 145.6234 * Y()) < 1e-9) swerve.push_back(p);
        if (std::abs(p.y1 - 273.6447 * Y()) < 1e-9) ret.push_back(p);
    }
    // Every 0.1 s up to T = 2.6619 s; the constant-speed vehicle is in the band for the
    // first 79.858 / 60 = 1.33 s.
    ASSERT_EQ(top.size(), 26u);
    EXPECT_EQ(swerve.size(), 13u);
    EXPECT_EQ(ret.size(), 13u);
    const double perFoot = (xR() - xL()) / c.stopDistance;
    const double right = W - 30.7251 * X();
    EXPECT_NEAR(top[9].x1, right - 32.2 * .7 / 2 * perFoot, 1e-6);  // 1 s before rest: 11.27 ft
    EXPECT_EQ(top[9].colour, palette[10]);                          // each whole second stands out
    EXPECT_EQ(top[8].colour, palette[9]);
    EXPECT_NEAR(swerve[9].x1, right - 60 * perFoot, 1e-6);
}

TEST_F(ReplayGraphTest, DataPanelValuesAtAKnownTime) {
    c.slowMotionPoint = 30;
    const double T = g.Setup(rec, c, currentSettings(), palette, qb);
    EXPECT_NEAR(T, 2.66193, 1e-5);
    const auto& r = g.readouts;
    EXPECT_EQ(r[0], "2.6619");
    EXPECT_EQ(r[3], "79.858");
    EXPECT_EQ(r[6], "30");  // the replay point, when one is given
    EXPECT_EQ(r[10], "12");
    EXPECT_EQ(r[14], "60");
    EXPECT_EQ(r[18], "0");
    EXPECT_EQ(r[19], ".7");
    EXPECT_EQ(r[15], "0");  // the elapsed time starts at 0
    EXPECT_EQ(r[7], "60");  // ... and the speed at the initial speed
    Settings& s = currentSettings();
    g.Frame(rec, 1, s);  // 1 s before rest: 22.54 f/s, 11.27 ft to go
    EXPECT_EQ(r[7], "22.54");
    EXPECT_EQ(r[11], "68.588");
    EXPECT_EQ(r[15], "1.6619");
    g.Finish(rec, s);
    EXPECT_EQ(r[7], "0");
    EXPECT_EQ(r[11], "79.858");
    EXPECT_EQ(r[15], "2.6619");
    EXPECT_EQ(r[8], "12");  // both lateral read-outs end at the full lateral distance
    EXPECT_EQ(r[9], "12");

    // In metric every distance read-out is in metres, the replay point included.
    Settings metric = s;
    metric.set(opt::Imperial, 0);
    metric.set(opt::Metric);
    g.Setup(rec, c, metric, palette, qb);
    EXPECT_EQ(r[3], "24.3407");
    EXPECT_EQ(r[6], "9.144");
    EXPECT_EQ(r[10], "3.6576");
}

TEST(ReplayPanels, LetterColumnsAndDataPanelScaleWithThePicture) {
    GraphColours palette{};
    StandardColours qb{};
    palette[0] = Rgb{0, 0, 1};
    palette[1] = Rgb{1, 1, 1};
    palette[9] = Rgb{9, 9, 9};
    palette[10] = Rgb{10, 10, 10};
    qb[10] = Rgb{0, 255, 0};
    qb[11] = Rgb{0, 255, 255};
    const ReplayPanels p = ReplayPanelLayout(2 * LargePictureWidth, LargePictureHeight, palette, qb);
    QString left, right;
    for (int i = 1; i <= 18; ++i) left += p.letters[size_t(i)].text;
    for (int i = 19; i <= 37; ++i) right += p.letters[size_t(i)].text;
    EXPECT_EQ(left, "DECELSWERVESWV+RTN");
    EXPECT_EQ(right, "SPEEDLATERALLATERAL");
    struct Letter {
        int index, frame;
        double top;
        Rgb colour;
    };
    for (const Letter& l : {Letter{1, 1, 0, palette[10]}, Letter{5, 1, 960, palette[10]}, Letter{6, 2, 0, qb[11]},
                            Letter{18, 3, 1440, qb[10]}, Letter{23, 6, 960, palette[10]}, Letter{30, 4, 1440, qb[11]},
                            Letter{31, 5, 0, qb[10]}}) {
        SCOPED_TRACE(l.index);
        const ReplayPanelLabel& x = p.letters[size_t(l.index)];
        EXPECT_EQ(x.frame, l.frame);
        EXPECT_DOUBLE_EQ(x.at.top, l.top);
        EXPECT_DOUBLE_EQ(x.at.width, 390);  // twice as wide a picture
        EXPECT_EQ(x.colour, l.colour);
    }
    EXPECT_DOUBLE_EQ(p.frames[1].left, 360);
    EXPECT_DOUBLE_EQ(p.frames[1].top, 360);
    EXPECT_DOUBLE_EQ(p.frames[5].left, 22560);
    EXPECT_DOUBLE_EQ(p.frames[5].top, 4260);
    EXPECT_DOUBLE_EQ(p.frames[0].width, 22350);
    EXPECT_EQ(p.background, palette[0]);

    // Caption and value of a row share its top; captions take the row's colour.
    EXPECT_EQ(p.captions[0].text, "Deceleration      Time:");
    EXPECT_EQ(p.captions[19].text, "General Data      D(f):");
    EXPECT_EQ(p.captions[13].text, "Dist (Instant):");
    EXPECT_EQ(p.captions[11].text, "Speed (Initial):");
    EXPECT_EQ(p.captions[1].colour, qb[11]);
    EXPECT_EQ(p.captions[14].colour, qb[10]);
    EXPECT_EQ(p.captions[3].colour, palette[1]);
    EXPECT_EQ(p.captions[19].colour, palette[1]);
    EXPECT_DOUBLE_EQ(p.captions[19].at.top, 720);
    EXPECT_DOUBLE_EQ(p.values[19].at.left, 3480);  // column 1 of the general row
    EXPECT_DOUBLE_EQ(p.values[6].at.left, 7080);   // column 2 of the general row
    EXPECT_DOUBLE_EQ(p.values[6].at.top, 720);
    EXPECT_DOUBLE_EQ(p.values[17].at.left, 20520);  // column 5, swerve and return
    EXPECT_DOUBLE_EQ(p.values[17].at.top, 480);
    EXPECT_EQ(p.values[17].colour, palette[9]);
}

}  // namespace
}  // namespace molvane
