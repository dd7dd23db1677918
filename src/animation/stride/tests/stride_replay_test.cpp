/*
 * Steps a TrackReplay with made-up times, so pacing, the closing beep and figure placement are
 * checked without waiting. start takes the tracks and starting places, step moves on once a 0.2 s
 * period is over, and figures() tells what that period placed. The last test builds a Track from
 * file data instead.
 */
#include "animation/stride/stride_replay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vehicles/transfer/motion_analysis_file.h"

namespace molvane::zs {
namespace {

// Points count from 1, hence the size of points + 1 with entry 0 left out of the sum: five points
// of 2 ft make 10 ft.
Track StraightTrack(int points, double step) {
    Track t;
    t.count = points;
    t.advance.assign(size_t(points) + 1, step);
    t.lateral.assign(size_t(points) + 1, 0);
    t.rotation.assign(size_t(points) + 1, 0);
    t.endValue = 1;
    return t;
}

TEST(StrideReplayTest, TracksOfFiveAndEightPointsTakeNinePeriods) {
    TrackReplay r;
    r.start({Track{}, StraightTrack(5, 2), StraightTrack(8, 3)}, {0, 0, 90}, {0, 100, 300}, {0, 200, 200}, 2, 10);
    double now = 10;
    int beepAt = -1, moved1 = 0, moved2 = 0;
    EXPECT_FALSE(r.step(10.1));  // the period is not over
    while (!r.finished()) {
        now += 0.2;
        bool beep = false;
        ASSERT_TRUE(r.step(now, &beep));
        if (beep) beepAt = r.periods() - 1;
        moved1 += r.figures()[1].placed;
        moved2 += r.figures()[2].placed;
    }
    // Eight points of the longer track and one closing period, number 8 from 0, which carries the
    // beep.
    EXPECT_EQ(r.periods(), 9);
    EXPECT_EQ(beepAt, 8);
    EXPECT_EQ(moved1, 5);
    EXPECT_EQ(moved2, 8);
    // Vehicle 1 ran 10 ft forward at 2 grid units a foot; vehicle 2 was turned by 90.
    EXPECT_NEAR(r.figures()[1].x, 100 + 2 * 10, 1e-9);
    EXPECT_NEAR(r.figures()[2].y, 200 - 2 * 24, 1e-9);
}

TEST(StrideReplayTest, NoTrackStillWaitsAndBeepsOnce) {
    TrackReplay r;
    r.start({}, {}, {}, {}, 1, 0);
    bool beep = false;
    EXPECT_TRUE(r.step(0.2, &beep));
    EXPECT_TRUE(beep);
    EXPECT_TRUE(r.finished());
    EXPECT_FALSE(r.figures()[1].placed);
}

TEST(StrideReplayTest, TrackFromAShortFile) {
    MotionAnalysisFile f;
    f.phaseCount = 3;
    MotionPhase p;
    p.valuesRead = 14;
    p.values[2] = 5;
    p.values[3] = 1;
    p.values[5] = 30;
    f.phases = {p, p};  // the file stopped inside the third phase
    const Track t = TrackOf(f);
    // The count comes from phaseCount; the third phase stays zero.
    EXPECT_EQ(t.count, 3);
    EXPECT_EQ(t.advance[2], 5);
    EXPECT_EQ(t.rotation[1], 30);
    EXPECT_EQ(t.advance[3], 0);
    EXPECT_FALSE(t.moves());
}

}  // namespace
}  // namespace molvane::zs
