#include "timedistance/common/time_distance_graph.h"

#include <cmath>
#include <vector>

#include "core/drawing_recorder.h"
#include "core/settings.h"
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

}  // namespace
}  // namespace molvane
