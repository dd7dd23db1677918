#include "calculators/tangent_offset/tangent_offset_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::toff {
namespace {

OffsetCase Typed(double radius, double interval, double tangent) {
    OffsetCase c;
    c.radius = radius;
    c.interval = interval;
    c.tangentLength = tangent;
    return c;
}

std::vector<double> XsOf(const OffsetPage& p) {
    std::vector<double> xs;
    for (const OffsetRow& r : p.rows) xs.push_back(r.x);
    return xs;
}

TEST(TangentOffsetModel, ChordAndMiddleOrdinateGiveTheRadiusAndTheOffsets) {
    OffsetCase c;
    c.chord = 100;
    c.middleOrdinate = 5;
    c.radius = 30;  // the chord wins
    c.interval = 10;
    c.tangentLength = 40;
    EXPECT_DOUBLE_EQ(ChordRadiusOf(c).or0(), 252.5);
    const OffsetPage p = ComputeOffsetPage(c, 0, molvane::test::FpsWithMphSecondary());
    ASSERT_EQ(p.rows.size(), 5u);
    EXPECT_DOUBLE_EQ(p.radius.or0(), 252.5);
    EXPECT_DOUBLE_EQ(p.rows[3].x, 30);
    EXPECT_DOUBLE_EQ(p.rows[3].offset, 252.5 - std::sqrt(252.5 * 252.5 - 900));
    EXPECT_EQ(p.nextPage, 0);

    c.middleOrdinate = Quantity();  // only the chord: the typed radius is used
    EXPECT_TRUE(ChordRadiusOf(c).blank());
    EXPECT_DOUBLE_EQ(ComputeOffsetPage(c, 0, molvane::test::FpsWithMphSecondary()).radius.or0(), 30);
}

TEST(TangentOffsetModel, ScaleIsTheNextWholeNumberAboveAFraction) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    OffsetCase c = Typed(100, 10, 50);
    c.paperLength = 10;
    for (const auto& [scene, text] :
         {std::pair{245.0, "1 : 25"}, {250.0, "1 : 25"}, {-30.0, "1 :-3"}, {0.0, "1 : 0"}}) {
        c.scene = scene;
        EXPECT_EQ(ScaleText(c, s), QString::fromLatin1(text)) << scene;
    }
    c.paperLength = 0;
    EXPECT_EQ(ScaleText(c, s), QString());
    const OffsetPage p = ComputeOffsetPage(c, 0, s);
    EXPECT_FALSE(p.scaleShown);
    c.paperLength = 1e-300;
    c.scene = 1e300;
    EXPECT_EQ(ScaleText(c, s), QString());  // a scale that cannot be held shows nothing
}

TEST(TangentOffsetModel, PagesAdvanceUntilTheTangentLengthAndStartOver) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    // Radius 100, interval 10, tangent 50: six rows, and the same six again.
    OffsetPage p = ComputeOffsetPage(Typed(100, 10, 50), 0, s);
    EXPECT_EQ(XsOf(p), (std::vector<double>{0, 10, 20, 30, 40, 50}));
    EXPECT_EQ(p.nextPage, 0);

    // Interval 1, tangent 45: 0-19, 20-39, 40-45, then page 0 again.
    const OffsetCase c = Typed(252.5, 1, 45);
    int page = 0;
    std::vector<std::pair<double, double>> spans;
    for (int n = 0; n < 4; ++n) {
        p = ComputeOffsetPage(c, page, s);
        spans.push_back({p.rows.front().x, p.rows.back().x});
        page = p.nextPage;
    }
    EXPECT_EQ(spans, (std::vector<std::pair<double, double>>{{0, 19}, {20, 39}, {40, 45}, {0, 19}}));

    // Radius 30, interval 10, tangent 50: 0-30, an empty page, then 0-30 again.
    p = ComputeOffsetPage(Typed(30, 10, 50), 0, s);
    EXPECT_EQ(XsOf(p), (std::vector<double>{0, 10, 20, 30}));
    ASSERT_EQ(p.nextPage, 1);
    p = ComputeOffsetPage(Typed(30, 10, 50), 1, s);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(p.nextPage, 0);

    // No tangent length: one row at x = 0.
    EXPECT_EQ(XsOf(ComputeOffsetPage(Typed(30, 10, 0), 0, s)), (std::vector<double>{0}));
}

TEST(TangentOffsetModel, TablesThatNeverReachTheTangentEndSafely) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    // Interval 0 along a tangent: no table (it would list x = 0 without end).
    OffsetPage p = ComputeOffsetPage(Typed(100, 0, 50), 0, s);
    EXPECT_EQ(p.status, SolveStatus::NoSolution);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(p.nextPage, 0);
    // A step too small to reach the tangent: the page wraps before 20 x page leaves 16 bits.
    p = ComputeOffsetPage(Typed(100, 1e-9, 50), 0, s);
    ASSERT_EQ(p.rows.size(), 20u);
    EXPECT_EQ(p.nextPage, 1);
    EXPECT_EQ(ComputeOffsetPage(Typed(100, 1e-9, 50), LastPage, s).nextPage, 0);
    EXPECT_LE((LastPage + 1) * RowsPerPage, 32767);

    // A negative interval ends the table at the first point beyond -R.
    p = ComputeOffsetPage(Typed(25, -10, 50), 0, s);
    EXPECT_EQ(XsOf(p), (std::vector<double>{0, -10, -20}));
    EXPECT_EQ(p.nextPage, 0);

    // No radius: nothing, and the page stays.
    p = ComputeOffsetPage(Typed(0, 10, 50), 3, s);
    EXPECT_NE(p.status, SolveStatus::Solved);
    EXPECT_TRUE(p.rows.empty());
    EXPECT_EQ(p.nextPage, 3);

    // Huge lengths give finite offsets or no row, never a value that is not a number; a
    // radius whose square cannot be held gives no table at all.
    p = ComputeOffsetPage(Typed(1e150, 1e149, 1e308), 0, s);
    ASSERT_EQ(p.status, SolveStatus::Solved);
    for (const OffsetRow& row : p.rows) EXPECT_TRUE(std::isfinite(row.offset));
    for (double r : {1e300, 1.7e308}) {
        p = ComputeOffsetPage(Typed(r, 1e299, 1e308), 0, s);
        EXPECT_EQ(p.status, SolveStatus::NoSolution) << r;
        EXPECT_TRUE(p.rows.empty()) << r;
    }
}

}  // namespace
}  // namespace molvane::toff
