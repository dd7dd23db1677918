#include <cmath>

#include "core/current_settings.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"
#include "timedistance/common/replay_graph.h"

namespace molvane {
namespace {

class ReplayReadoutTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        // 60 f/s at .7: stops in 79.858 ft and 2.6619 s.
        c.Vi = 60;
        c.f = .7;
        c.stopDistance = 3600 / (2 * 32.2 * .7);
        c.sx = c.sy = 15;
    }
    ReplayReadout at(double X, double Y) { return ReadReplayPanels(X, Y, W, c, {}, currentSettings()); }
    ReplayReadCase c;
    const double W = 11715;
    double x0() const { return 25.6 * c.sx; }
    double x1() const { return W - 30.7251 * c.sx; }
};

TEST_F(ReplayReadoutTest, DecelerationPanelReadsDistanceTimeAndSpeed) {
    const double bottom = 128.02 * 15, top = 12.8 * 15;
    ReplayReadout r = at(x0(), bottom - 1e-3);  // the bottom edge itself belongs to panel 2
    EXPECT_EQ(r.panel, 1);
    EXPECT_TRUE(r.inside);
    EXPECT_EQ(r.distance, " 79.858  ft");
    EXPECT_EQ(r.time, " 2.6619  seconds");
    EXPECT_EQ(r.value, " 0  f/s");  // the panel's bottom edge reads 0
    r = at(x1(), bottom - 0.891 * (bottom - top));
    EXPECT_EQ(r.distance, " 0  ft");
    EXPECT_EQ(r.time, " 0  seconds");
    EXPECT_EQ(r.value, " 60  f/s");  // .891 of the panel above the bottom reads Vi
    EXPECT_FALSE(r.line[1]);         // on the plot's edge the vertical line is off
    EXPECT_TRUE(r.line[2]);
    EXPECT_FALSE(r.line[4]);  // no lateral distance
}

TEST_F(ReplayReadoutTest, SwervePanelsNeedALateralDistance) {
    const double y = 200 * 15;  // panel 2
    ReplayReadout r = at(x0() + 1, y);
    EXPECT_EQ(r.panel, 2);
    EXPECT_TRUE(r.timeSet);
    EXPECT_EQ(r.time, "");
    EXPECT_EQ(r.distance, "");
    EXPECT_TRUE(r.line[1]);
    EXPECT_FALSE(r.line[2]);
    EXPECT_FALSE(r.line[3]);

    c.lateral = 12;
    r = at(x0(), 256.04 * 15);  // panel 3's top area reads as panel 3
    EXPECT_EQ(r.panel, 3);
    EXPECT_EQ(r.time, " 1.3309  seconds");  // 79.858 / 60
    r = at(x0() + 1, 256.04 * 15 - 1);      // panel 2's bottom edge reads L
    EXPECT_EQ(r.panel, 2);
    EXPECT_EQ(r.value.left(6), " 11.99");
    EXPECT_TRUE(r.line[3] && r.line[4] && r.line[5] && r.line[6]);

    r = at(x1() + 10, 100 * 15);  // right of the plot
    EXPECT_FALSE(r.inside);
    r = at(x0() + 10, 400 * 15);  // below the panels: no panel
    EXPECT_EQ(r.panel, 0);
    EXPECT_FALSE(r.inside);
}

}  // namespace
}  // namespace molvane
