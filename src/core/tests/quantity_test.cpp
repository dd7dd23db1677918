#include "core/quantity.h"

#include <gtest/gtest.h>

#include "core/case_file.h"
#include "core/finite_difference.h"
#include "core/settings.h"

using namespace molvane;

namespace {

// Blank is kept apart from 0 in every question a solver asks, and on disk.
TEST(Quantity, BlankIsNotZero) {
    const Quantity blank, zero = 0.0, five = 5.0;
    const struct {
        Quantity q;
        bool given, nonZero;
        double or0;
    } cases[] = {{blank, false, false, 0}, {zero, true, false, 0}, {five, true, true, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.q.given(), c.given);
        EXPECT_EQ(c.q.blank(), !c.given);
        EXPECT_EQ(c.q.nonZero(), c.nonZero);
        EXPECT_EQ(c.q.or0(), c.or0);
        EXPECT_EQ(Quantity(c.q.optional()), c.q);
    }
    EXPECT_NE(blank, zero);
    EXPECT_EQ(blank.valueOr(7), 7);
    EXPECT_TRUE(FiniteOrBlank(1.0 / 0.0 - 1.0 / 0.0).blank());

    CaseWriter w;
    w.number(blank).number(zero).number(five);
    CaseReader r(w.content());
    Quantity back[3] = {9.0, Quantity(), Quantity()};
    for (Quantity& q : back) EXPECT_TRUE(r.readBlankable(q));
    EXPECT_EQ(back[0], blank);
    EXPECT_EQ(back[1], zero);
    EXPECT_EQ(back[2], five);
    Quantity kept = 3.0;
    EXPECT_FALSE(r.readBlankable(kept));  // nothing left: the field keeps its value
    EXPECT_EQ(kept, Quantity(3.0));
}

// Cells kept as values are what the uncertainty analysis varies; their captions only
// name them.
TEST(Quantity, UncertaintyCellsFromValues) {
    const Settings s = Settings::imperialDefaults();
    const FdInput in{QStringLiteral("x"), QStringLiteral("shown"), QString(), {Quantity(3.0), Quantity()}};
    const FdResult r = RunFiniteDifference(
        {in}, [](int, double v) { return std::optional<double>(2 * v); }, s);
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].status, FdRowStatus::Solved);
    EXPECT_EQ(r.rows[0].result, 6);
    EXPECT_EQ(r.rows[0].valueText, "shown");
    EXPECT_EQ(r.rows[1].status, FdRowStatus::Blank);
}

}  // namespace
