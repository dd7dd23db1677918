/*
 * Checks the iteration tables and the finite difference analysis twice, first as plain functions
 * and then through the window. The plain tests fill a case by hand with nominal inputs and a grid
 * of Minimum, Maximum and Interval for each variable, and read the page or table that
 * BuildLmTablePage or RunLmFiniteDifference returns. The window tests open the menu, type the
 * cells, press a command and read the panel back, in that order because the cells and options
 * belong to the menu. Both halves number the columns alike, 1 to 8 for A1 to W2.
 */
#include "momentum/linear/linear_momentum_tables.h"

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/current_settings.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "core/units.h"
#include "forms/label_grid.h"
#include "forms/table_panel.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/linear/tests/linear_momentum_window_fixture.h"
#include "platform/report_output.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane::lm {
namespace {

Settings RightHanded() {
    Settings s = test::MphWithMphSecondary();
    s.set(opt::LeftHand, 0);
    s.set(opt::RightHand);
    return s;
}

// A plane case: unit 2 from 270, exits at 30 and 60 degrees, 40 and 30 f/s.
LmTableCase PlaneCase() {
    // The speeds are written straight into the nominal inputs in f/s, while grid cells go through
    // KeptInUnit. IterationVariable1 is left alone here, and each test that builds a page chooses
    // it first.
    LmTableCase c;
    c.nominal.a2 = 270;
    c.nominal.a3 = 30;
    c.nominal.a4 = 60;
    c.nominal.v3 = 40;
    c.nominal.v4 = 30;
    c.nominal.w1 = 3000;
    c.nominal.w2 = 4000;
    return c;
}

// The cells of a grid column as the window keeps what was typed into them in the units
// of `s` (an empty text: a blank cell).
std::array<Quantity, 3> Cells(int column, const char* mn, const char* mx, const char* step, const Settings& s) {
    // Columns 1 to 4 are angles and carry no unit, 5 and 6 are speeds, 7 and 8 are weights.
    const InputUnit unit = column <= 4 ? InputUnit::None : column <= 6 ? InputUnit::Speed : InputUnit::Weight;
    // A blank cell must be a Quantity without a value and not a 0, since a 0 in the grid is a
    // value the user typed. Other text, "NA" among it, goes through Val.
    auto cell = [&](const char* text) {
        return *text ? Quantity(KeptInUnit(unit, Val(QString::fromLatin1(text)), s)) : Quantity();
    };
    return {cell(mn), cell(mx), cell(step)};
}

// Sets all three cells of a column together. The default settings must agree in units with those
// the page is built with, or the numbers would come back converted; the right-handed test can
// leave them out because its column is an angle.
void SetColumn(LmTableCase& c, int column, const char* mn, const char* mx, const char* step,
               const Settings& s = test::MphWithMphSecondary()) {
    c.grid[size_t(column)] = Cells(column, mn, mx, step, s);
}

// The numbers of the first column (the cells hold FormatDecimals texts).
std::vector<double> FirstColumn(const LmTablePage& p) {
    std::vector<double> out;
    for (const TableRowResult& r : p.page.rows) out.push_back(Val(r.cells.value(0)));
    return out;
}

// The rows are Minimum, Minimum + Interval and so on while they do not pass the Maximum: 0 to 10
// by 4 gives 0, 4, 8 and no row for 10. A page holds 15 rows, so 1 to 20 by 1 leaves 16 to 20 for
// page index 1, captioned as page 2. An Interval larger than the range still gives the first row.
TEST(LinearMomentumTables, FirstVariableStepsWithoutClampingAndPagesCountAsTheMenuShowsThem) {
    const Settings s = test::MphWithMphSecondary();
    struct Case {
        const char *mn, *mx, *step;
        int page;
        std::vector<double> rows;
        QString caption;
        bool previous, next;
    };
    const Case cases[] = {
        {"0", "10", "4", 0, {0, 4, 8}, "Page  1 of  1", false, false},
        {"10", "0", "4", 0, {0, 4, 8}, "Page  1 of  1", false, false},  // ends exchanged
        {"5", "5", "1", 0, {5}, "Page  1 of  1", false, false},
        {"0", "28", "2", 1, {}, "Page  2 of  2", true, false},  // 15 values: a page of headings follows
        {"1", "20", "1", 1, {16, 17, 18, 19, 20}, "Page  2 of  2", true, false},
        {"3", "9", "20", 0, {3}, "Page  1 of  1", false, false},
    };
    for (const Case& k : cases) {
        LmTableCase c = PlaneCase();
        c.IterationVariable1 = 5;
        SetColumn(c, 5, k.mn, k.mx, k.step);
        const LmTablePage p = BuildLmTablePage(c, k.page, s);
        ASSERT_TRUE(p.usable) << k.mn << " " << k.mx;
        EXPECT_EQ(FirstColumn(p), k.rows) << k.mn << " " << k.mx << " " << k.step;
        EXPECT_EQ(p.page.caption, k.caption) << k.mn << " " << k.mx;
        EXPECT_EQ(p.page.previousEnabled, k.previous);
        EXPECT_EQ(p.page.nextEnabled, k.next);
        EXPECT_EQ(p.headings.value(0), QStringLiteral("Speed 3"));
    }
    LmTableCase c = PlaneCase();
    c.IterationVariable1 = 5;
    SetColumn(c, 5, "0", "28", "2");
    const LmTablePage first = BuildLmTablePage(c, 0, s);
    EXPECT_EQ(first.page.rows.size(), 15u);
    EXPECT_EQ(first.page.rowNumbers.front(), 1);
    EXPECT_EQ(first.page.minimumText, QStringLiteral("0"));
    EXPECT_EQ(first.page.maximumText, QStringLiteral("28"));
}

// Unlike the first variable, the second one gets its Maximum even when the steps miss it: 0 to 10
// by 4 steps to 8 and then adds 10, which makes four pages. The rows of the first variable start
// afresh on each.
TEST(LinearMomentumTables, SecondVariableStartsAPageForEachValueEndingWithItsMaximum) {
    const Settings s = test::MphWithMphSecondary();
    LmTableCase c = PlaneCase();
    c.IterationVariable1 = 5;
    c.IterationVariable2 = 8;
    SetColumn(c, 5, "30", "50", "5");
    SetColumn(c, 8, "0", "10", "4");  // 0, 4, 8 and the maximum 10
    const QString titles[] = {"Speed 3 + Weight 2 @ 0", "Speed 3 + Weight 2 @ 4", "Speed 3 + Weight 2 @ 8",
                              "Speed 3 + Weight 2 @ 10"};
    for (int page = 0; page < 4; ++page) {
        const LmTablePage p = BuildLmTablePage(c, page, s);
        ASSERT_TRUE(p.usable);
        EXPECT_EQ(p.title, titles[page]);
        EXPECT_EQ(p.page.caption,
                  QStringLiteral("Page ") + QString::number(page + 1).prepend(' ') + QStringLiteral(" of  4"));
        EXPECT_EQ(FirstColumn(p), (std::vector<double>{30, 35, 40, 45, 50}));
    }
    // The second variable reaches the rows: a weight of 0 fails them, 4 lb does not.
    EXPECT_FALSE(BuildLmTablePage(c, 0, s).page.rows[0].solved);
    EXPECT_TRUE(BuildLmTablePage(c, 1, s).page.rows[0].solved);
}

// Right-handed, the same positive Interval is taken off from the largest angle instead of added to
// the smallest, so 10 to 30 by 10 gives 30, 20, 10.
TEST(LinearMomentumTables, RightHandedAnglesRunFromTheLargestTypedAngle) {
    const Settings s = RightHanded();
    LmTableCase c = PlaneCase();
    c.IterationVariable1 = 3;
    SetColumn(c, 3, "10", "30", "10");
    const LmTablePage p = BuildLmTablePage(c, 0, s);
    ASSERT_TRUE(p.usable);
    EXPECT_EQ(FirstColumn(p), (std::vector<double>{30, 20, 10}));
    EXPECT_EQ(p.headings.value(0), QStringLiteral("Angle 3"));
}

// A1 is held as OffsetAngle, so varying it means turning the frame in which the other angles are
// measured. The first column must still show the angle as typed.
TEST(LinearMomentumTables, FirstApproachAngleShowsItsTypedValueAndTurnsTheOtherAngles) {
    const Settings s = test::MphWithMphSecondary();
    LmTableCase c = PlaneCase();
    c.OffsetAngle = 0;  // A1 typed as 180
    c.IterationVariable1 = 1;
    SetColumn(c, 1, "170", "190", "10");
    const LmTablePage p = BuildLmTablePage(c, 0, s);
    ASSERT_TRUE(p.usable);
    EXPECT_EQ(FirstColumn(p), (std::vector<double>{170, 180, 190}));
    // The row at the typed A1 is the nominal case; turning A1 turns unit 1 against
    // the other angles, so the speeds change.
    LmTableCase nominal = PlaneCase();
    // A range from 4000 to 4000 gives a table of one row, which is the nominal case itself.
    nominal.IterationVariable1 = 8;
    SetColumn(nominal, 8, "4000", "4000", "1");  // W2 at its nominal weight
    const QStringList atNominal = BuildLmTablePage(nominal, 0, s).page.rows[0].cells;
    // The first cell holds the varied value, 180 here and 4000 there, so the comparison starts at
    // the second.
    EXPECT_EQ(p.page.rows[1].cells.mid(1), atNominal.mid(1));
    // Cell 9 is the impact speed of unit 1 and cell 10 that of unit 2.
    EXPECT_NE(p.page.rows[0].cells.value(9), atNominal.value(9));
    EXPECT_NE(p.page.rows[2].cells.value(9), atNominal.value(9));
}

// Each bad range must come back with usable false. 0 to 1E9 by 1 would otherwise ask for a
// thousand million rows.
TEST(LinearMomentumTables, UnusableRangesAreRefusedWithoutLooping) {
    const Settings s = test::MphWithMphSecondary();
    const char* bad[][3] = {
        {"0", "10", "0"},    // no interval
        {"0", "10", "-2"},   // negative interval
        {"0", "1E9", "1"},   // more rows than a table holds
        {"NA", "NA", "NA"},  // the cells the uncertainty analysis wrote
    };
    for (auto& b : bad) {
        LmTableCase c = PlaneCase();
        c.IterationVariable1 = 6;
        SetColumn(c, 6, b[0], b[1], b[2]);
        EXPECT_FALSE(BuildLmTablePage(c, 0, s).usable) << b[0] << " " << b[1] << " " << b[2];
        // The same range as the second variable.
        c.IterationVariable1 = 5;
        SetColumn(c, 5, "30", "40", "5");
        // The first variable now has a good range of three rows, so the refusal can come from the
        // second one alone.
        c.IterationVariable2 = 6;
        EXPECT_FALSE(BuildLmTablePage(c, 0, s).usable) << b[0] << " " << b[1] << " " << b[2];
    }
}

// A weight of 0 or less fails its own row and not the page: -1000 to 3000 by 1000 gives five rows,
// of which the first two are unsolved.
TEST(LinearMomentumTables, ARowWithoutWeightIsMarkedAndTheOthersAreBuilt) {
    const Settings s = test::MphWithMphSecondary();
    LmTableCase c = PlaneCase();
    c.IterationVariable1 = 7;
    SetColumn(c, 7, "-1000", "3000", "1000");
    const LmTablePage p = BuildLmTablePage(c, 0, s);
    ASSERT_TRUE(p.usable);
    ASSERT_EQ(p.page.rows.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        const bool expected = i >= 2;  // -1000 and 0 have no weight
        EXPECT_EQ(p.page.rows[i].solved, expected) << i;
        if (!expected) {
            // An unsolved row keeps its place and carries the failure text in column 1, where a
            // solved row has its PDOF.
            EXPECT_EQ(p.page.rows[i].cells.value(1), FdFailedText());
        }
    }
    EXPECT_EQ(p.page.rows[4].cells.size(), TableColumnCount);
}

TEST(LinearMomentumTables, ComponentsAreTestedAgainstTheTypedBounds) {
    const Settings s = test::MphWithMphSecondary();
    // Element 0 is not used here. The bounds come in pairs of low and high, in the order of the
    // components: 1 and 2 for dV1 Lat, 3 and 4 for dV2 Lat, 5 and 6 for dV1 Lng, 7 and 8 for dV2
    // Lng.
    std::array<Quantity, 9> bounds;
    bounds[1] = KeptInUnit(InputUnit::Speed, -5, s);  // dV1 Lat low
    bounds[2] = KeptInUnit(InputUnit::Speed, 5, s);   // dV1 Lat high
    bounds[8] = KeptInUnit(InputUnit::Speed, 10, s);  // dV2 Lng high only
    struct Case {
        std::array<double, 4> components;
        std::array<bool, 4> outside;
    };
    // A value on the bound is still inside: 5 against a high of 5 is unmarked, while 10.5 against
    // 10 is marked. The components are given in the units the bounds were typed in.
    const Case cases[] = {
        {{0, 0, 0, 0}, {false, false, false, false}},
        {{-6, 100, -100, 0}, {true, false, false, false}},  // blank bounds test nothing
        {{5, 0, 0, 10.5}, {false, false, false, true}},
    };
    for (const Case& k : cases) EXPECT_EQ(MarkDeltaVComponentRanges(k.components, bounds, s), k.outside);
}

TEST(LinearMomentumTables, RowMarksTestTheComponentTheTableShows) {
    const Settings s = test::MphWithMphSecondary();
    LmTableCase c = PlaneCase();
    c.IterationVariable1 = 5;
    SetColumn(c, 5, "40", "40", "1");
    const LmTablePage plain = BuildLmTablePage(c, 0, s);
    ASSERT_EQ(plain.page.rows.size(), 1u);
    // Cell 3 is dV1 Lat as shown. Building the bounds from the shown value spares the test a
    // hard-coded speed, and the margins of 0.5 and 0.25 are far wider than what the cut to the
    // decimals takes away.
    const double lat1 = Val(plain.page.rows[0].cells[3]);
    // A bound just above the shown dV1 Lat marks nothing, one just below it marks it.
    c.bounds[1] = KeptInUnit(InputUnit::Speed, lat1 - 0.5, s);
    c.bounds[2] = KeptInUnit(InputUnit::Speed, lat1 + 0.5, s);
    EXPECT_EQ(BuildLmTablePage(c, 0, s).marks[0], (std::array<bool, 4>{false, false, false, false}));
    c.bounds[2] = KeptInUnit(InputUnit::Speed, lat1 - 0.25, s);
    EXPECT_EQ(BuildLmTablePage(c, 0, s).marks[0], (std::array<bool, 4>{true, false, false, false}));
}

TEST(LinearMomentumTables, LinkedExitAnglesMoveTogether) {
    const Settings s = test::MphWithMphSecondary();
    LmTableCase c = PlaneCase();
    // With both exits at 30, the first row has A3 at 20. Linked, A4 moves with it, so the impact
    // speed of unit 2 in cell 10 changes.
    c.nominal.a4 = 30;  // equal exit angles
    c.IterationVariable1 = 3;
    SetColumn(c, 3, "20", "40", "10");
    const QStringList unlinked = BuildLmTablePage(c, 0, s).page.rows[0].cells;
    c.linkAngles = true;
    const QStringList linked = BuildLmTablePage(c, 0, s).page.rows[0].cells;
    EXPECT_NE(unlinked.value(10), linked.value(10));
    // At the nominal angle the link changes nothing.
    EXPECT_EQ(BuildLmTablePage(c, 0, s).page.rows[1].cells.value(10),
              (c.linkAngles = false, BuildLmTablePage(c, 0, s).page.rows[1].cells.value(10)));
}

// Inline, both units travel on one line and the single momentum equation cannot give two impact
// speeds, so with neither known each row gives one speed for both.
TEST(LinearMomentumTables, InlineWithoutKnownSpeedShowsOneCommonSpeed) {
    const Settings s = test::MphWithMphSecondary();
    LmTableCase c = PlaneCase();
    c.nominal.inlineEbs = true;
    c.IterationVariable1 = 6;
    SetColumn(c, 6, "10", "30", "10");
    for (const TableRowResult& r : BuildLmTablePage(c, 0, s).page.rows) EXPECT_EQ(r.cells.value(9), r.cells.value(10));
}

// ---- Uncertainty ---------------------------------------------------------------------

// Inline, equal weights, no known V2: V1 = V2 = (V3 + V4) / 2, so V3 raised by 2 M/H
// raises V1 by 1.0 and V3 lowered by 1.6 lowers it by 0.8.
LmFdCase InlineFdCase(const Settings& s) {
    LmFdCase c;
    c.nominal.inlineEbs = true;
    c.nominal.v3 = 30;
    c.nominal.v4 = 30;
    // The 30 is meant in the units of `s`, so it is converted in place before the analysis; the
    // grid cells get theirs converted in Cells.
    InSpeed(c.nominal.v3, s);
    InSpeed(c.nominal.v4, s);
    c.nominal.w1 = c.nominal.w2 = 3000;
    return c;
}

// Only V3 is varied, around 30. The high value 32 moves V1 by +1.0 and the low value 28.4 by -0.8,
// so the average of the squares is (1.00 + 0.64) / 2 = .8200 and the uncertainty, with no other
// input adding to it, is its root, .9055.
TEST(LinearMomentumFiniteDifference, OneVariedInputGivesTheAverageOfItsSquares) {
    const Settings s = test::MphWithMphSecondary();
    LmFdCase c = InlineFdCase(s);
    c.grid[5] = Cells(5, "28.4", "32", "", s);
    const LmFdTable t = RunLmFiniteDifference(c, s);
    ASSERT_TRUE(t.v1.complete());
    // Result inputs count from 0 with A1 first, one less than the grid columns: column 5 is
    // inputs[4].
    double avg = t.v1.inputs[4].average, u = t.v1.uncertainty;
    EXPECT_EQ(FormatDecimals(avg, s).trimmed(), QStringLiteral(".8200"));
    EXPECT_EQ(FormatDecimals(u, s).trimmed(), QStringLiteral(".9055"));
    // The flag of row() picks the high side when true and the low side when false.
    EXPECT_NEAR(t.v1.row(4, true)->difference, 1.0, 1e-9);
    EXPECT_NEAR(t.v1.row(4, false)->difference, -0.8, 1e-9);
    EXPECT_NEAR(t.v2.uncertainty, t.v1.uncertainty, 1e-12);  // inline: V1 = V2
    // The other inputs are not varied.
    for (int i : {0, 1, 2, 3, 5, 6, 7}) EXPECT_FALSE(t.v1.inputs[size_t(i)].varied) << i;
}

// A Minimum without a Maximum leaves the input out, and A1 is left out even with both, so the
// result is a complete analysis with an uncertainty of 0.
TEST(LinearMomentumFiniteDifference, NothingVariedOrAOneSidedRange) {
    const Settings s = test::MphWithMphSecondary();
    LmFdCase c = InlineFdCase(s);
    c.grid[5] = Cells(5, "0", "", "", s);
    c.grid[1] = Cells(1, "10", "20", "", s);  // A1 is never varied
    LmFdTable t = RunLmFiniteDifference(c, s);
    EXPECT_TRUE(t.v1.complete());
    EXPECT_EQ(t.v1.uncertainty, 0);
    EXPECT_EQ(t.v2.uncertainty, 0);
    // A blank Minimum beside a Maximum is analysed with 0 as the low value.
    c.grid[6] = Cells(6, "", "40", "", s);
    t = RunLmFiniteDifference(c, s);
    ASSERT_NE(t.v1.row(5, false), nullptr);
    EXPECT_EQ(t.v1.row(5, false)->status, FdRowStatus::Solved);
    // V4 goes from 30 down to 0, and V1 = (30 + 0) / 2 = 15 lies 15 below the nominal 30.
    EXPECT_NEAR(t.v1.row(5, false)->difference, -15, 1e-9);
}

// A failed side does not stop the analysis: W1 at 0 has no solution, W1 at 3300 is still solved.
// The uncertainty then lacks a part, which complete() reports.
TEST(LinearMomentumFiniteDifference, AZeroWeightIsAFailedRowAndTheUncertaintyIsIncomplete) {
    const Settings s = test::MphWithMphSecondary();
    LmFdCase c;
    c.nominal = PlaneCase().nominal;
    c.grid[7] = Cells(7, "0", "3300", "", s);
    const LmFdTable t = RunLmFiniteDifference(c, s);
    EXPECT_EQ(t.v1.row(6, false)->status, FdRowStatus::Failed);
    EXPECT_EQ(t.v1.row(6, true)->status, FdRowStatus::Solved);
    EXPECT_FALSE(t.v1.complete());
}

// ---- In the window ---------------------------------------------------------------------

using test::TypeIntoInput;

// Adds to the window fixture a reader for one table row and a click that first checks that a user
// could press the button.
class LinearMomentumTablesWindowTest : public LmWindowTest {
protected:
    // Rows of Tables->cell count from 1 and columns from 0, so row(w, 1) is the first line of the
    // page.
    static QStringList row(frmLM& w, int r) {
        QStringList out;
        for (int c = 0; c < TableColumnCount; ++c) out << w.Tables->cell(r, c);
        return out;
    }
    // A button the user can press: on show, enabled, whole inside the window.
    static void expectInReach(frmLM& w, QWidget* b, const char* what) {
        ASSERT_TRUE(b->isVisible()) << what;
        EXPECT_TRUE(b->isEnabled()) << what;
        const QRect r(b->mapTo(&w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w.rect().contains(r)) << what;
    }
    static void clickAsUser(frmLM& w, QWidget* b, const char* what) {
        expectInReach(w, b, what);
        // click() would also press a hidden button, so the test about the way back to the inputs
        // sends a mouse event instead.
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

// Every option of the menu names the variable it chooses: the two rows of iteration
// variables stood as bare buttons under a row of column heads.
TEST_F(LinearMomentumTablesWindowTest, EveryMenuOptionNamesItsVariable) {
    auto w = open();
    w->Command(cmd::IterationMenu)->click();
    ASSERT_TRUE(w->Frame(panel::Menu)->isVisible());
    const char* names[] = {"", "A1", "A2", "A3", "A4", "V3", "V4", "W1", "W2"};
    for (int c = column::A1; c <= column::W2; ++c) {
        EXPECT_EQ(w->Option6(c)->text(), names[c]) << c;
        EXPECT_EQ(w->Option7(c)->text(), names[c]) << c;
    }
    for (const QRadioButton* o : w->Frame(panel::Menu)->findChildren<QRadioButton*>())
        if (o->isVisible()) {
            EXPECT_FALSE(o->text().isEmpty());
        }
}

TEST_F(LinearMomentumTablesWindowTest, IterationTablesPageThroughTheRowsAndLeaveTheCaseAlone) {
    auto w = open();
    typePlaneCase(*w);
    // A copy taken before any table is built. The end of the test compares the window with it to
    // show that the rows were computed without touching the case the user typed.
    const LmFrame before = w->frame();
    const double weight1 = w->solved.UnitWeight1;
    w->Command(cmd::IterationMenu)->click();  // "Iteration/FDA"
    ASSERT_TRUE(w->Frame(panel::Menu)->isVisible());
    // Option6 chooses the first variable, which runs down the rows, and Option7 the second, which
    // runs over the pages.
    w->Option6(column::V3)->click();
    type(*w, {{in::Minimum(column::V3), "30"}, {in::Maximum(column::V3), "50"}, {in::Interval(column::V3), "5"}});
    w->Command3(cmd::IterationTable)->click();
    ASSERT_TRUE(w->Frame(panel::Tables)->isVisible());
    EXPECT_FALSE(w->Frame(panel::Menu)->isVisible());
    EXPECT_EQ(w->IterationKind1, QStringLiteral("S"));
    EXPECT_TRUE(w->IterationKind2.isEmpty());
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  1 of  1"));
    EXPECT_FALSE(w->Tables->nextPageButton()->isEnabled());
    // The row at the typed departure speed shows what the window shows.
    const QStringList r = row(*w, 3);
    EXPECT_EQ(Val(r[0]), 40);
    EXPECT_NEAR(Val(r[9]), ImpactSpeed(*w, 1), 1e-4);
    EXPECT_NEAR(Val(r[10]), ImpactSpeed(*w, 2), 1e-4);
    EXPECT_TRUE(w->Tables->cell(6, 0).isEmpty());

    // Twenty values: the second page holds 16 to 20.
    w->Tables->returnButton()->click();
    ASSERT_TRUE(w->Frame(panel::Menu)->isVisible());
    type(*w, {{in::Minimum(column::V3), "1"}, {in::Maximum(column::V3), "20"}, {in::Interval(column::V3), "1"}});
    w->Command3(cmd::IterationTable)->click();
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  1 of  2"));
    w->Tables->nextPageButton()->click();
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  2 of  2"));
    EXPECT_EQ(Val(w->Tables->cell(1, 0)), 16);
    EXPECT_EQ(Val(w->Tables->cell(5, 0)), 20);
    EXPECT_TRUE(w->Tables->cell(6, 0).isEmpty());
    EXPECT_FALSE(w->Tables->nextPageButton()->isEnabled());
    EXPECT_TRUE(w->Tables->previousPageButton()->isEnabled());

    // A second variable titles each page with its value.
    w->Tables->returnButton()->click();
    w->Option7(column::W2)->click();
    // Three weights times the two pages that 1 to 20 still needs make six pages, with 3000 on the
    // first two.
    type(*w,
         {{in::Minimum(column::W2), "3000"}, {in::Maximum(column::W2), "5000"}, {in::Interval(column::W2), "1000"}});
    w->Command3(cmd::IterationTable)->click();
    EXPECT_EQ(w->Tables->summary(0)->text(), QStringLiteral("Speed 3 + Weight 2 @ 3000"));
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  1 of  6"));
    // "Initial Page" goes back to the first page from any page.
    w->Tables->nextPageButton()->click();
    w->Tables->nextPageButton()->click();
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  3 of  6"));
    EXPECT_EQ(w->Tables->previousPageButton()->text(), QStringLiteral("Initial Page"));
    w->Tables->previousPageButton()->click();
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  1 of  6"));

    EXPECT_EQ(w->frame().ExitWeights(), before.ExitWeights());
    EXPECT_EQ(w->frame().ExitSpeeds(), before.ExitSpeeds());
    EXPECT_EQ(w->frame().OffsetAngle, before.OffsetAngle);
    EXPECT_EQ(w->solved.UnitWeight1, weight1);
}

// A row's delta-V components come from the PDOF as found, not from the PDOF cut to
// the decimals it shows in: unit 1 leaving at 30 degrees at V3 carries the lateral
// momentum of -V3 / 2 exactly, which the cut PDOF gave as -14.9999 at V3 = 30.
TEST_F(LinearMomentumTablesWindowTest, RowComponentsUseThePdofAsFound) {
    auto w = open();
    typePlaneCase(*w);
    w->Command(cmd::IterationMenu)->click();
    w->Option6(column::V3)->click();
    w->Option7(column::W2)->click();
    type(*w, {{in::Minimum(column::V3), "10"},
              {in::Maximum(column::V3), "50"},
              {in::Interval(column::V3), "10"},
              {in::Minimum(column::W2), "2600"},
              {in::Maximum(column::W2), "2600"},
              {in::Interval(column::W2), "100"}});
    w->Command3(cmd::IterationTable)->click();
    ASSERT_TRUE(w->Frame(panel::Tables)->isVisible());
    EXPECT_EQ(w->Tables->summary(0)->text(), QStringLiteral("Speed 3 + Weight 2 @ 2600"));
    // The lateral speed of unit 1 is -V3 * sin(30), from -5 at 10 to -25 at 50. It is compared as
    // text, so an error in the last decimal shows.
    const char* lateral1[] = {"-5.0000", "-10.0000", "-15.0000", "-20.0000", "-25.0000"};
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(w->Tables->cell(r, 3).toStdString(), lateral1[r - 1]) << r;
    // The row W2 2600, V3 30: dV2 Lat.
    EXPECT_EQ(w->Tables->cell(3, 0).toStdString(), "30.0000");
    EXPECT_EQ(w->Tables->cell(3, 4).toStdString(), "15.0000");
    // The PDOF column itself is cut to the decimals.
    EXPECT_EQ(w->Tables->cell(3, 1).toStdString(), "49.0856");
}

TEST_F(LinearMomentumTablesWindowTest, UnusableRangesShowInsufficientVariableDataAndTheMenu) {
    for (const char* interval : {"-2", "0", "x"}) {
        auto w = open();
        typePlaneCase(*w);
        w->Command(cmd::IterationMenu)->click();
        w->Option6(column::V4)->click();
        type(*w,
             {{in::Minimum(column::V4), "10"}, {in::Maximum(column::V4), "40"}, {in::Interval(column::V4), interval}});
        // The answer has to be queued before the click, because the message is asked and answered
        // while the click is handled.
        prompter->answers.push_back(answer::Ok);
        const size_t before = prompter->shown.size();
        w->Command3(cmd::IterationTable)->click();
        ASSERT_EQ(prompter->shown.size(), before + 1) << interval;
        EXPECT_EQ(prompter->shown.back().text, QStringLiteral("Insufficient Variable Data"));
        EXPECT_FALSE(w->Frame(panel::Tables)->isVisible());
        EXPECT_TRUE(w->Frame(panel::Menu)->isVisible());
    }
}

TEST_F(LinearMomentumTablesWindowTest, RowsWithoutWeightAndOutOfBoundComponentsAreMarked) {
    auto w = open();
    typePlaneCase(*w);
    w->Command(cmd::IterationMenu)->click();
    w->Option6(column::W1)->click();
    // Row 1 has the weight 0 and fails; rows 2 to 4 have 1000, 2000 and 3000. Bounds 1 and 2
    // belong to dV1 Lat, 5 and 6 to dV1 Lng.
    type(*w, {{in::Minimum(column::W1), "0"},
              {in::Maximum(column::W1), "3000"},
              {in::Interval(column::W1), "1000"},
              {in::Bound(1), "-1"},
              {in::Bound(2), "1"},
              {in::Bound(5), "-1"},
              {in::Bound(6), "1"}});
    w->Command3(cmd::IterationTable)->click();
    EXPECT_EQ(w->Tables->cell(1, 1), FdFailedText());
    for (int r = 2; r <= 4; ++r) EXPECT_NE(w->Tables->cell(r, 1), FdFailedText()) << r;
    // The grid behind the panel counts its rows from 0, whereas Tables->cell counts from 1, hence
    // row - 1.
    const auto colourOf = [&](int row, int column) {
        return w->Tables->grid()->label(row - 1, column)->palette().color(QPalette::WindowText);
    };
    // Qt::red and lightRed are both 255, 0, 0, so a failed row and a longitudinal mark have one
    // colour and are told apart by their column.
    const QColor red(Qt::red), lightBlue(0, 0, 255), lightRed(255, 0, 0);
    EXPECT_EQ(colourOf(1, 1), red);
    // dV1 Lat and dV1 Lng lie outside -1 .. 1 in every solved row: the lateral light
    // blue, the longitudinal light red; dV2 Lat has no bounds.
    ASSERT_GT(std::abs(Val(w->Tables->cell(4, 3))), 1);
    ASSERT_GT(std::abs(Val(w->Tables->cell(4, 5))), 1);
    EXPECT_EQ(colourOf(4, 3), lightBlue);
    EXPECT_EQ(colourOf(4, 5), lightRed);
    EXPECT_NE(colourOf(4, 4), lightBlue);
    EXPECT_NE(colourOf(4, 4), lightRed);
}

TEST_F(LinearMomentumTablesWindowTest, FiniteDifferenceShowsTheUncertaintyOfEachSpeed) {
    currentSettings() = test::MphWithMphSecondary();
    auto w = open();
    w->Check1(panel::InlineEbs)->click();  // inline: V1 = V2 = (V3 + V4) / 2 with equal weights
    type(*w, {{in::Weight1, "3000"}, {in::Speed1, "30"}, {in::Weight2, "3000"}, {in::Speed2, "30"}});
    w->Command(cmd::IterationMenu)->click();
    // The V3 range is the one of the plain test, so the same .8200 and .9055 must come out. A1
    // gets a value only to show that the analysis replaces it with NA.
    type(*w, {{in::Minimum(column::A1), "170"}, {in::Minimum(column::V3), "28.4"}, {in::Maximum(column::V3), "32"}});
    test::TypeOver(*w, in::RangePercent, QStringLiteral("150"));
    test::TypeOver(*w, in::IntervalPercent, QStringLiteral("0"));  // no AutoFill question
    w->Command3(cmd::FiniteDifference)->click();
    ASSERT_TRUE(w->Frame(panel::Tables)->isVisible());
    EXPECT_EQ(w->Label(in::RangePercent)->caption(), QStringLiteral("100"));
    for (int n : {in::Minimum(column::A1), in::Maximum(column::A1), in::Interval(column::A1)})
        EXPECT_EQ(w->Label(n)->caption(), QStringLiteral("NA"));
    EXPECT_EQ(w->TDA0(3)->text(), QStringLiteral("V1 Uncertainty (+/-) ="));
    EXPECT_EQ(w->TDA0(4)->text(), QStringLiteral(" .9055  M/H"));
    // Row 4 is V3, the fifth input of the V1 block, and column 10 holds its average of squares.
    EXPECT_EQ(w->FdGrid->cell(4, 10), QStringLiteral(".8200"));  // V3 in the V1 block
    EXPECT_EQ(w->FdGrid->cell(0, 0), QStringLiteral("V1            A1"));
    EXPECT_TRUE(w->FdGrid->cell(0, 1).isEmpty());  // A1 is never varied
    EXPECT_FALSE(w->Tables->nextPageButton()->isEnabled());

    // Nothing varied: both uncertainties are 0.
    w->Tables->returnButton()->click();
    ASSERT_TRUE(w->Frame(panel::Menu)->isVisible());
    w->Command(cmd::ClearTable)->click();  // "Clear Table"
    w->Command3(cmd::FiniteDifference)->click();
    EXPECT_EQ(Val(w->TDA0(4)->text()), 0);
    EXPECT_EQ(Val(w->TDA0(6)->text()), 0);
}

// The uncertainty table keeps its commands in view: "Return" brings the menu back over
// the inputs, the menu's "Cancel" the command bar; an iteration table built next shows
// its own grid again.
TEST_F(LinearMomentumTablesWindowTest, FiniteDifferencePageLeadsBackToTheMenuAndTheInputs) {
    auto w = open();
    typePlaneCase(*w);
    clickAsUser(*w, w->Command(cmd::IterationMenu), "Iteration/FDA");
    // At a percent of 0 no AutoFill question stands in the way of the analysis, so no answer is
    // queued.
    type(*w, {{in::RangePercent, "0"}, {in::Minimum(column::V3), "36"}, {in::Maximum(column::V3), "44"}});
    clickAsUser(*w, w->Command3(cmd::FiniteDifference), "Finite Difference");
    // The uncertainty table uses the same panel as the iteration tables and puts FdGrid in place
    // of the panel's own grid. Paging and the Auto~Cycler have no use on its single page, but the
    // page label stays.
    ASSERT_TRUE(w->FdGrid->isVisible());
    EXPECT_FALSE(w->Tables->grid()->isVisible());
    EXPECT_FALSE(w->Tables->autoCyclerButton()->isVisible());
    EXPECT_FALSE(w->Tables->nextPageButton()->isEnabled());
    EXPECT_TRUE(w->Tables->pageLabel()->isVisible());
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  1 of  1"));
    EXPECT_FALSE(w->Frame(panel::Unit(1))->isVisible());

    clickAsUser(*w, w->Tables->returnButton(), "Return");
    EXPECT_FALSE(w->Frame(panel::Tables)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Menu)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Unit(1))->isVisible());
    EXPECT_TRUE(w->Frame(panel::Output(1))->isVisible());

    // Straight from the uncertainty table to an iteration table.
    clickAsUser(*w, w->Command3(cmd::FiniteDifference), "Finite Difference");
    w->Option6(column::V3)->click();
    clickAsUser(*w, w->Tables->returnButton(), "Return");
    // With an Interval the same V3 cells now serve as an iteration range: 36, 38 and on to 44.
    type(*w, {{in::Interval(column::V3), "2"}});
    clickAsUser(*w, w->Command3(cmd::IterationTable), "Iteration Tables");
    EXPECT_TRUE(w->Tables->grid()->isVisible());
    EXPECT_FALSE(w->FdGrid->isVisible());
    EXPECT_EQ(Val(w->Tables->cell(1, 0)), 36);
    expectInReach(*w, w->Tables->autoCyclerButton(), "Auto~Cycler");
    clickAsUser(*w, w->Tables->returnButton(), "Return");

    clickAsUser(*w, w->Command3(cmd::MenuBack), "Cancel");
    EXPECT_FALSE(w->Frame(panel::Menu)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Commands)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), in::A1);
}

TEST_F(LinearMomentumTablesWindowTest, ZeroWeightInTheUncertaintyIsAFailedRowAndSaysIncomplete) {
    auto w = open();
    typePlaneCase(*w);
    const PerExit<double> weights = w->frame().ExitWeights();
    w->Command(cmd::IterationMenu)->click();
    test::TypeOver(*w, in::RangePercent, QStringLiteral("0"));
    type(*w, {{in::Minimum(column::W1), "0"}, {in::Maximum(column::W1), "3300"}});
    w->Command3(cmd::FiniteDifference)->click();
    EXPECT_EQ(w->FdGrid->cell(6, 7), FdFailedText());  // W1 low in the V1 block
    EXPECT_TRUE(w->TDA0(4)->text().contains(QStringLiteral("Incomplete")));
    EXPECT_EQ(w->frame().ExitWeights(), weights);
}

TEST_F(LinearMomentumTablesWindowTest, TypedCellsThatDifferFromAutoFillAskBeforeTheAnalysis) {
    auto w = open();
    typePlaneCase(*w);
    w->Command(cmd::IterationMenu)->click();
    test::TypeOver(*w, in::RangePercent, QStringLiteral("10"));
    test::TypeOver(*w, in::IntervalPercent, QStringLiteral("5"));
    w->Command(cmd::AutoFill)->click();  // AutoFill: the grid matches
    const size_t before = prompter->shown.size();
    w->Command3(cmd::FiniteDifference)->click();
    EXPECT_EQ(prompter->shown.size(), before);
    EXPECT_TRUE(w->Frame(panel::Tables)->isVisible());
    w->Tables->returnButton()->click();
    // One cell changed by hand is enough for the question, and No leaves the menu up with no table
    // shown.
    type(*w, {{in::Maximum(column::V3), "45"}});
    prompter->answers.push_back(answer::No);
    w->Command3(cmd::FiniteDifference)->click();
    EXPECT_EQ(prompter->shown.size(), before + 1);
    EXPECT_FALSE(w->Frame(panel::Tables)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Menu)->isVisible());
}

TEST_F(LinearMomentumTablesWindowTest, MenuCancelAutoCyclerAndSendToDoc) {
    ReportSession& r = reportSession();
    int captures = 0;
    // Takes the place of a real window capture, counting the calls and returning a small picture
    // so that the report has something to store.
    r.captureActiveWindow = [&captures] {
        ++captures;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    auto w = open();
    typePlaneCase(*w);
    w->Command(cmd::IterationMenu)->click();
    ASSERT_TRUE(w->Frame(panel::Menu)->isVisible());
    EXPECT_FALSE(w->Frame(panel::Commands)->isVisible());
    w->Command3(cmd::MenuBack)->click();  // "Cancel"
    EXPECT_FALSE(w->Frame(panel::Menu)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Commands)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), in::A1);
    // A main input clicked while the menu is open closes it the same way.
    w->Command(cmd::IterationMenu)->click();
    TypeIntoInput(*w, in::Speed2, QStringLiteral("30"));
    EXPECT_FALSE(w->Frame(panel::Menu)->isVisible());
    EXPECT_TRUE(w->Frame(panel::Commands)->isVisible());
    // Editing stays on the clicked input here, whereas Cancel sends it to A1.
    EXPECT_EQ(w->editLabelIndex(), in::Speed2);

    // The Auto~Cycler steps to the next column that holds values.
    w->Command(cmd::IterationMenu)->click();
    // V4 between the two filled columns is blank, so the Auto~Cycler has a column to step over.
    type(*w, {{in::Minimum(column::V3), "30"},
              {in::Maximum(column::V3), "50"},
              {in::Interval(column::V3), "10"},
              {in::Minimum(column::W1), "2000"},
              {in::Maximum(column::W1), "3000"},
              {in::Interval(column::W1), "500"}});
    w->Option6(column::V3)->click();
    w->Command3(cmd::IterationTable)->click();
    ASSERT_TRUE(w->Tables->autoCyclerButton()->isVisible());
    w->Tables->autoCyclerButton()->click();
    EXPECT_TRUE(w->Option6(column::W1)->isChecked());
    EXPECT_EQ(w->Tables->summary(0)->text(), QStringLiteral("Weight 1"));

    // "Send to Doc": one picture a page, in order, ending on the last page unticked.
    w->Tables->returnButton()->click();
    // 40 values at 15 a page make pages of 15, 15 and 10 rows.
    type(*w, {{in::Minimum(column::V3), "1"},
              {in::Maximum(column::V3), "40"},
              {in::Interval(column::V3), "1"}});  // three pages
    // Chosen again, because the Auto~Cycler left W1 as the first variable.
    w->Option6(column::V3)->click();
    // Check2 and DocLink have to be set before the command, since building the table is what sends
    // the pages.
    w->Check2->setChecked(true);
    reportChoices().DocLink = QStringLiteral("PDF");
    w->Command3(cmd::IterationTable)->click();
    EXPECT_EQ(captures, 3);
    EXPECT_EQ(r.pdfPages, 3);
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_EQ(w->Tables->pageLabel()->text(), QStringLiteral("Page  3 of  3"));
    // Ends the document that the three pages went into, so it does not stay open for the next
    // test.
    EndPdfDocument();
}

}  // namespace
}  // namespace molvane::lm
