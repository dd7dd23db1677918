// The trajectory graph: one scale on both axes fitted to the path, the take-off or
// landing point on the bottom edge, the path drawn in steps across frames, the slide
// and the arrow of the vault/slide graph, and the table output files row by row.

#include "vault/common/trajectory_graph.h"

#include <gtest/gtest.h>

#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "core/table_output.h"

namespace molvane::vault {
namespace {

TrajectoryCase PathCase(double V, double A, double X, double Y) {
    TrajectoryCase c;
    c.speed = V;
    c.angle = A;
    c.landingX = c.extentX = X;
    c.landingY = Y;
    return c;
}

TEST(TrajectoryGraph, FitsThePathOnOneScaleWithTheLowerEndOnTheBottomEdge) {
    // Landing below take-off: the landing point lies on the bottom edge.
    TrajectoryPlot p = PlanTrajectory(PathCase(39.8071, 30, 50, -5), 10000, 6000);
    ASSERT_TRUE(p.drawable());
    EXPECT_NEAR(p.yAt(p.flightTime), p.H, 0.05);  // the speed typed to 4 decimals
    EXPECT_NEAR(p.yAt(0), p.H - 5 * p.scale, 1e-9);
    EXPECT_LE(p.xAt(p.flightTime), p.W + 1e-6);
    EXPECT_GE(p.yAt(p.flightTime * 0.4), -1e-6);  // the highest point stays in the picture
    EXPECT_EQ(p.steps, int(p.W) + 1);
    // A long flat path fills the width, a high one the height.
    EXPECT_NEAR(PlanTrajectory(PathCase(100, 5, 300, -1), 10000, 6000).scale, 0.997 * 10000 / 300, 1e-9);
    const TrajectoryPlot high = PlanTrajectory(PathCase(80, 80, 30, 0), 10000, 6000);
    EXPECT_NEAR(high.maxHeight * high.scale, high.H, 1e-6);
    // Landing above take-off: the take-off point lies on the bottom edge.
    EXPECT_EQ(PlanTrajectory(PathCase(60, 50, 50, 5), 10000, 6000).base, 0.997 * 6000);
    // Nothing to fit: nothing is drawn.
    EXPECT_FALSE(PlanTrajectory(PathCase(0, 0, 0, 0), 10000, 6000).drawable());
}

TEST(TrajectoryGraph, FramesDrawThePathInRunsOfSteps) {
    const TrajectoryPlot p = PlanTrajectory(PathCase(39.8071, 30, 50, -5), 3000, 2000);
    DrawingRecorder whole(3000, 2000), frames(3000, 2000);
    DrawTrajectorySteps(whole, p, 0, p.steps, {255, 0, 0});
    int next = 0;
    const int per = StepsPerFrame(p, 1.0, 16);
    int count = 0;
    while (next < p.steps) next = DrawTrajectorySteps(frames, p, next, next + per, {255, 0, 0}), ++count;
    EXPECT_EQ(count, (p.steps + per - 1) / per);
    EXPECT_LE(count, 63);
    ASSERT_EQ(whole.primitives().size(), frames.primitives().size());
    EXPECT_EQ(whole.Of(Primitive::Shape::Point).size(), 2u);  // take-off and landing
    const Primitive& last = whole.primitives().back();
    EXPECT_NEAR(last.x2, p.xAt(p.flightTime), 1e-9);
    EXPECT_NEAR(last.y2, p.H, 0.05);
}

TEST(TrajectoryGraph, SlideRunsOnToTheThrowWithAnArrowDownAtRest) {
    TrajectoryCase c = PathCase(50.2834, 20, 50.4733, 0);
    c.extentX = 100;
    const TrajectoryPlot p = PlanTrajectory(c, 10000, 6000);
    DrawingRecorder pic(10000, 6000);
    DrawTrajectorySteps(pic, p, 0, p.steps, {0, 0, 0});
    pic.Forget();
    DrawSlideAndRest(pic, p, 100, {0, 0, 0});
    const std::vector<Primitive> lines = pic.Of(Primitive::Shape::Line);
    ASSERT_EQ(lines.size(), 5u);  // the slide and the four edges of the arrow
    EXPECT_NEAR(lines[0].x2, 100 * p.scale, 1e-9);
    EXPECT_NEAR(lines[1].x2 - lines[1].x1, -76.955, 1e-3);
    EXPECT_NEAR(lines[1].y2 - lines[1].y1, -211.431, 1e-3);
    EXPECT_EQ(pic.Of(Primitive::Shape::Circle).size(), 1u);
}

TEST(TrajectoryGraph, OutputFilesHoldTheTrackRowByRow) {
    // T = 0.1 s: rows at 0, .033, .066, .099 and the landing at .1.
    TrajectoryCase c = PathCase(10, 0, 1, -0.161);
    const TrajectoryPlot p = PlanTrajectory(c, 3000, 2000);
    ASSERT_NEAR(p.flightTime, 0.1, 1e-12);
    const std::vector<MotionRecord> rows = AirborneTrack(p);
    ASSERT_EQ(rows.size(), 5u);
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = 2;
    const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
    const TableOutputFiles f =
        TrajectoryOutputFiles(QStringLiteral("Vault"), QStringLiteral("Molvane Airborne Vault"), rows, s, when);
    EXPECT_EQ(f.tableFileName(), "VaultO.out");
    const QString head = TableTitleLine(QStringLiteral("Molvane Airborne Vault"), when) + "\r\n \r\n" +
                         PrintZoneLine(MotionHistoryHeads(QStringLiteral("ft"))) + "\r\n";
    const QString out = QString::fromUtf8(f.tableFileBytes());
    ASSERT_TRUE(out.startsWith(head)) << out.toStdString();
    const QStringList lines = out.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[3], PrintZoneLine({".00", ".00", ".00", ".00", ".00", ".00", ".00"}));
    EXPECT_EQ(lines[4], PrintZoneLine({".03", ".33", ".00", "-.01", ".00", ".00", ".00"}));
    EXPECT_EQ(lines[7], PrintZoneLine({".10", "1.00", ".00", "-.16", ".00", ".00", ".00"}));
    EXPECT_EQ(QString::fromUtf8(f.ascBytes()), out);
    const QStringList csv = QString::fromUtf8(f.csvBytes()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(csv[2], "\"Time\",\"XPos(ft)\",\"YPos(ft)\",\"ZPos(ft)\",\"Pitch\",\"Roll\",\"Yaw\"");
    EXPECT_EQ(csv[4], ".03,.33,0,-.01,0,0,0");
}

TEST(TrajectoryGraph, VaultSlideTrackFromItsKeyFrame) {
    TrajectoryCase c = PathCase(50.2834, 20, 50.4733, 0);
    const TrajectoryPlot p = PlanTrajectory(c, 3000, 2000);
    const double slideSpeed = 50.2834 * std::cos(20 * M_PI / 180);
    const std::vector<MotionRecord> a = VaultSlideTrack(p, 0, slideSpeed, 0.7, 100);
    const std::vector<MotionRecord> b = VaultSlideTrack(p, 0.99, slideSpeed, 0.7, 100);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_NEAR(b[k].time - a[k].time, 0.99, 1e-12);
        EXPECT_EQ(b[k].x, a[k].x);
    }
    EXPECT_EQ(a.back().x, 100);  // the rest row at the throw
    EXPECT_NEAR(a.back().time, p.flightTime + slideSpeed / (32.2 * 0.7), 1e-12);
    // Without friction there is no slide time: no slide or rest rows.
    EXPECT_EQ(VaultSlideTrack(p, 0, slideSpeed, 0, 100).size(), AirborneTrack(p).size());
}

}  // namespace
}  // namespace molvane::vault
