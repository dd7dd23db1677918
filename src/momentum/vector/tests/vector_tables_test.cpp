#include "momentum/vector/vector_tables.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "momentum/vector/tests/vector_test_support.h"
#include "support/settings_presets.h"

namespace molvane::vec {
namespace {

using examples::CaseOf;

VectorCase Example() {
    return CaseOf(
        {{DV1Lng, 20}, {Pdof1, 30}, {Angle2, 140}, {Angle3, 20}, {Angle4, 60}, {Weight1, 3000}, {Weight2, 3500}});
}

TEST(VectorTables, OneVariableRowsSolveTheTrialAtEachValue) {
    const Settings s = test::FpsWithMphSecondary();
    VectorCase c = Example();
    c.cells[A3Row] = {10.0, 40.0, 5.0};  // 10, 15, ..., 40: seven rows
    const VectorResult r = SolveVectorMomentum(c, s);
    const VectorTable t = BuildVectorTable(c, r, A3Row, 0, 0, s);
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.title, "Angle 3");
    EXPECT_EQ(t.headings.size(), VectorTableColumns);
    ASSERT_EQ(t.page.rows.size(), 7u);
    EXPECT_EQ(t.page.pageCount, 1);
    EXPECT_EQ(t.page.caption, "Page  1 of  1");
    // The row at the nominal 20 is what the window shows.
    const TableRowResult& at20 = t.page.rows[2];
    EXPECT_EQ(at20.cells[0], "20.0000");
    double v1 = r.v1.or0();
    EXPECT_EQ(at20.cells[7], FormatDecimals(v1, s));
    EXPECT_TRUE(at20.cells[5].contains(" | "));
    EXPECT_TRUE(at20.cells[6].endsWith("  -  (e)"));
    // Minimum and Maximum swapped give the same rows upwards.
    std::swap(c.cells[A3Row].minimum, c.cells[A3Row].maximum);
    EXPECT_EQ(BuildVectorTable(c, r, A3Row, 0, 0, s).page.rows[2].cells, at20.cells);
}

TEST(VectorTables, TwoVariablesNestAndNameTheGroupValue) {
    const Settings s = test::FpsWithMphSecondary();
    VectorCase c = Example();
    c.cells[A2Row] = {100.0, 138.0, 2.0};      // 20 values: two pages a group
    c.cells[W2Row] = {3000.0, 4000.0, 400.0};  // 3000, 3400, 3800, then 4000
    const VectorResult r = SolveVectorMomentum(c, s);
    const VectorTable first = BuildVectorTable(c, r, A2Row, W2Row, 0, s);
    ASSERT_TRUE(first.page.usable);
    EXPECT_EQ(first.page.pageCount, 8);
    EXPECT_EQ(first.title, "Angle 2 + Weight 2 @ 3000");
    EXPECT_EQ(first.page.rows.size(), 15u);
    const VectorTable second = BuildVectorTable(c, r, A2Row, W2Row, 1, s);
    EXPECT_EQ(second.page.rows.size(), 5u);
    EXPECT_EQ(second.page.rows[0].cells[0], "130.0000");
    const VectorTable last = BuildVectorTable(c, r, A2Row, W2Row, 7, s);
    EXPECT_EQ(last.title, "Angle 2 + Weight 2 @ 4000");  // the last group stands at the maximum
    // The group's weight reaches the rows: DeltaV2 = W1 / W2 x DeltaV1.
    double dv2 = 3000.0 / 4000 * r.dv1.or0();
    EXPECT_EQ(last.page.rows[0].cells[4], FormatDecimals(dv2, s));
}

TEST(VectorTables, UnusableRangesAndHeldWeights) {
    const Settings s = test::FpsWithMphSecondary();
    VectorCase c = Example();
    c.cells[A2Row] = {100.0, 140.0, 0.0};
    VectorResult r = SolveVectorMomentum(c, s);
    EXPECT_FALSE(BuildVectorTable(c, r, A2Row, 0, 0, s).page.usable);  // "Insufficient Variable Data"
    c.cells[A2Row].interval = 10.0;
    c.cells[W1Row] = {2000.0, 3000.0, 0.0};
    EXPECT_FALSE(BuildVectorTable(c, r, A2Row, W1Row, 0, s).page.usable);
    // A weight held as -1: the rows read "NA" rather than a negative delta-V.
    c.input(Weight2) = 0.0;
    r = SolveVectorMomentum(c, s);
    const VectorTable t = BuildVectorTable(c, r, A2Row, 0, 0, s);
    ASSERT_TRUE(t.page.usable);
    for (const TableRowResult& row : t.page.rows) {
        EXPECT_FALSE(row.solved);
        EXPECT_EQ(row.cells[4], "NA");
        EXPECT_EQ(row.cells[8], "NA");
    }
}

TEST(VectorTables, UncertaintyOfBothImpactSpeeds) {
    const Settings s = test::FpsWithMphSecondary();
    VectorCase c = Example();
    c.cells[A3Row] = {18.0, 22.0, 2.0};
    c.cells[W2Row] = {3400.0, 3600.0, 100.0};
    const VectorResult r = SolveVectorMomentum(c, s);
    const VectorFdTable fd = RunVectorFiniteDifference(
        c, r, [](int) { return QString(); }, s);
    ASSERT_TRUE(fd.v1.complete());
    EXPECT_NEAR(fd.v1.nominal, r.v1.or0(), 1e-9);
    EXPECT_NEAR(fd.v2.nominal, r.v2.or0(), 1e-9);
    EXPECT_GT(fd.v1.uncertainty, 0);
    // The weight of vehicle 2 does not move V1; A3 does not move V2.
    EXPECT_EQ(fd.v1.inputs[W2Row - 1].average, 0);
    EXPECT_EQ(fd.v2.inputs[A3Row - 1].average, 0);
    EXPECT_FALSE(fd.v1.inputs[A2Row - 1].varied);  // no cells: not varied
}

}  // namespace
}  // namespace molvane::vec
