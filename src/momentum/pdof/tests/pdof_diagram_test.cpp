#include "momentum/pdof/pdof_diagram.h"

#include <gtest/gtest.h>

#include <cmath>

namespace molvane::pdof {
namespace {

DiagramCase Crossing(DiagramView view) {
    DiagramCase d;
    d.view = view;
    d.angle = {0, 180, 270, 20, 60};
    d.speed = {0, 44, 29.3, 28.892494, 25.274804};
    d.w1 = 3000, d.w2 = 4000;
    return d;
}

TEST(PdofDiagramTest, VectorSumClosesOnOneResultantInsideTheGrid) {
    const std::vector<DiagramArrow> a = DiagramArrows(Crossing(DiagramView::VectorSum));
    ASSERT_EQ(a.size(), 5u);
    // The approach chain (P1 then P2) and the departure chain (P3 then P4) end where
    // the resultant ends: momentum is conserved.
    EXPECT_NEAR(a[1].x2, a[4].x2, 1e-3);
    EXPECT_NEAR(a[1].y2, a[4].y2, 1e-3);
    EXPECT_NEAR(a[3].x2, a[4].x2, 1e-3);
    EXPECT_NEAR(a[3].y2, a[4].y2, 1e-3);
    for (const DiagramArrow& r : a)
        for (double x : {r.x1, r.x2}) EXPECT_TRUE(x >= 0 && x <= 640);
}

TEST(PdofDiagramTest, DeltaVTrianglesAndNothingToDraw) {
    const std::vector<DiagramArrow> g2 = DiagramArrows(Crossing(DiagramView::DeltaV));
    ASSERT_EQ(g2.size(), 6u);
    // Delta-V runs from the tip of the velocity before to the tip of the one after.
    EXPECT_DOUBLE_EQ(g2[2].x1, g2[0].x2);
    EXPECT_DOUBLE_EQ(g2[2].x2, g2[1].x2);
    EXPECT_TRUE(DiagramArrows(DiagramCase{}).empty());
    DiagramCase huge = Crossing(DiagramView::Velocities);
    huge.speed[1] = 1e308;
    huge.w1 = 1e308;
    EXPECT_NO_FATAL_FAILURE(DiagramArrows(huge));
    huge.view = DiagramView::VectorSum;
    EXPECT_TRUE(DiagramArrows(huge).empty());  // an infinite momentum is not drawn
}

}  // namespace
}  // namespace molvane::pdof
