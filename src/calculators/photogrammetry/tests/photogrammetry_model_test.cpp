/*
 * Solves small calibrations whose answers can be worked by hand, then checks the table of points
 * and the text of both file formats. Calibrated and Square fill the sixteen calibration inputs,
 * and SolveRectification takes that case together with the number of the input being edited, which
 * decides whether and which way the current point is carried. The file tests write a case, read it
 * into a fresh one and write again, so a loss in either direction shows as a difference. Each test
 * builds its own case, so their order does not matter.
 */
#include "calculators/photogrammetry/photogrammetry_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/photogrammetry/photogrammetry_file.h"
#include "core/case_file.h"
#include "core/number_format.h"

namespace molvane::pgm {
namespace {

// The decimals at which reproduced points are cut and the calibration check compares.
constexpr NumberFormat Four{4};

// A case with the four calibration points typed: photograph (x, y) and diagram (X, Y).
PgmCase Calibrated(const std::array<PlanePoint, 4>& photo, const std::array<PlanePoint, 4>& diagram) {
    PgmCase c;
    // Points count from 1 as the input helpers expect, the arrays from 0, hence k - 1.
    for (int k = 1; k <= 4; ++k) {
        c.input(PhotoXInput(k)) = photo[size_t(k - 1)].x;
        c.input(PhotoYInput(k)) = photo[size_t(k - 1)].y;
        c.input(DiagramXInput(k)) = diagram[size_t(k - 1)].x;
        c.input(DiagramYInput(k)) = diagram[size_t(k - 1)].y;
    }
    return c;
}

// The diagram is the photograph at twice the size, X = 2x and Y = 2y, so a carried point can be
// checked by doubling or halving.
PgmCase Square() { return Calibrated({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {{{0, 0}, {20, 0}, {20, 20}, {0, 20}}}); }

TEST(Rectification, SquareDoubledGivesItsCoefficientsAndPassesTheCheck) {
    const RectificationResult r = SolveRectification(Square(), 1, Four);
    ASSERT_TRUE(r.solved());
    const char* texts[] = {" 1:  0", " 2:  2", " 3:  0", " 4:  0", " 5:  0", " 6:  0", " 7:  0", " 8:  2"};
    // Pure doubling leaves two terms that are not zero, the second and the eighth: one scale
    // factor for each axis.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r.coefficientTexts[size_t(i)], texts[i]) << i;
    EXPECT_TRUE(r.checkPassed);
    EXPECT_FALSE(r.noSolution());
    // The list is flat, X then Y for points 1 to 4, so index 4 is the X of point 3.
    const double reproduced[] = {0, 0, 20, 0, 20, 20, 0, 20};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(r.reproduced[size_t(i)].or0(), reproduced[i]) << i;
}

TEST(Rectification, SingularSystemsAreNoSolutionWithoutCoefficients) {
    // Three photograph points on one line; four points in one spot; all zero; and a
    // line that leaves only a rounding residue where exact arithmetic gives 0.
    const PgmCase cases[] = {
        Calibrated({{{0, 0}, {10, 0}, {20, 0}, {0, 10}}}, {{{0, 0}, {20, 0}, {40, 0}, {0, 20}}}),
        Calibrated({{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, {{{1, 1}, {2, 2}, {3, 3}, {4, 4}}}),
        Calibrated({{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}, {{{0, 0}, {0, 0}, {0, 0}, {0, 0}}}),
        Calibrated({{{0.1, 0.3}, {0.2, 0.6}, {0.7, 2.1}, {3, 1}}}, {{{1, 2}, {3, 4}, {5, 7}, {9, 1}}}),
    };
    // The last case lies on y = 3x, but 3 * 0.1 is not exactly 0.3 in doubles, so a solver
    // comparing its pivot with exact zero would accept it.
    for (const PgmCase& c : cases) {
        const RectificationResult r = SolveRectification(c, 1, Four);
        EXPECT_EQ(r.status, SolveStatus::NoSolution);
        EXPECT_TRUE(r.noSolution());
        // A failed solve must leave nothing behind, or values from a half-finished elimination
        // could be read as a result.
        for (const QString& t : r.coefficientTexts) EXPECT_TRUE(t.isEmpty());
        for (const Quantity& q : r.reproduced) EXPECT_FALSE(q.given());
    }
}

TEST(Rectification, IncompleteOrNegativeCalibrationIsNotSolved) {
    PgmCase c = Square();
    // Inputs run x, y, X, Y point by point: 7 is the diagram X of point 2, and 12 below is the
    // diagram Y of point 3.
    c.input(7).clear();
    EXPECT_EQ(SolveRectification(c, 1, Four).status, SolveStatus::NotEnoughInputs);
    // Starts again from the full square so that the negative value alone accounts for the status.
    c = Square();
    c.input(12) = -1;
    EXPECT_EQ(SolveRectification(c, 1, Four).status, SolveStatus::NotEnoughInputs);
}

TEST(Rectification, CheckComparesNumbersAtTheShownDecimals) {
    // A perspective quadrilateral reproduces its diagram points to the shown decimals.
    const std::array<PlanePoint, 4> photo{{{10, 10}, {300, 20}, {280, 200}, {30, 190}}};
    // Opposite sides of this photograph differ, (290, 10) against (250, 10), so scaling and
    // shearing alone cannot fit it and the perspective terms must take part.
    RectificationResult r = SolveRectification(Calibrated(photo, {{{0, 0}, {50, 0}, {50, 30}, {0, 30}}}), 1, Four);
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.checkPassed);
    // Values typed "12.3400" and "5.0" (read as 12.34 and 5) pass, as do values typed
    // with more digits than are shown.
    const std::array<PlanePoint, 4> square{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}};
    r = SolveRectification(Calibrated(square, {{{0, 0}, {12.34, 0}, {12.34, 5.0}, {0, 5.0}}}), 1, Four);
    EXPECT_TRUE(r.checkPassed);
    EXPECT_EQ(r.reproduced[4].or0(), 12.34);
    EXPECT_EQ(r.reproduced[5].or0(), 5);
    r = SolveRectification(Calibrated(square, {{{0, 0}, {12.34567, 0}, {12.34567, 5}, {0, 5}}}), 1, Four);
    EXPECT_TRUE(r.checkPassed);
    // The value is cut, not rounded: 12.34567 becomes 12.3456, where rounding would give 12.3457.
    EXPECT_EQ(r.reproduced[4].or0(), 12.3456);
}

TEST(Rectification, CurrentPointIsCarriedByTheInputBeingEdited) {
    PgmCase c = Square();
    c.photoX = 2.5, c.photoY = 4;
    // Editing either input of the photograph pair carries forward, here (2.5, 4) to (5, 8);
    // editing either of the diagram pair carries back, as (7, 3) to (3.5, 1.5) below.
    RectificationResult r = SolveRectification(c, PhotoX, Four);
    EXPECT_EQ(r.carried, Carry::Forward);
    EXPECT_DOUBLE_EQ(r.diagramX.or0(), 5);
    EXPECT_DOUBLE_EQ(r.diagramY.or0(), 8);

    c = Square();
    c.diagramX = 7, c.diagramY = 3;
    r = SolveRectification(c, DiagramY, Four);
    EXPECT_EQ(r.carried, Carry::Inverse);
    EXPECT_DOUBLE_EQ(r.photoX.or0(), 3.5);
    EXPECT_DOUBLE_EQ(r.photoY.or0(), 1.5);
    EXPECT_FALSE(r.outsideFirstQuadrant);

    // Editing a calibration input leaves the current point as typed.
    r = SolveRectification(c, 3, Four);
    // The diagram pair 7, 3 is still in the case, yet no photograph value may come from it.
    EXPECT_EQ(r.carried, Carry::None);
    EXPECT_FALSE(r.photoX.given());
}

TEST(Rectification, InverseOutsideTheFirstQuadrantIsNotedAndLaterRunsGoOn) {
    // Diagram shifted by 10: a diagram point below 10 lies left of the photograph's origin.
    PgmCase c = Calibrated({{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {{{10, 10}, {20, 10}, {20, 20}, {10, 20}}});
    // With X = x + 10 the diagram X of 5 goes back to x = -5. The value is still delivered beside
    // the flag.
    c.diagramX = 5, c.diagramY = 15;
    RectificationResult r = SolveRectification(c, DiagramX, Four);
    EXPECT_TRUE(r.outsideFirstQuadrant);
    EXPECT_DOUBLE_EQ(r.photoX.or0(), -5);
    c.photoX = 1, c.photoY = 1;
    // The old diagram pair stays in the case, but the edited input selects the photograph pair, so
    // x = 1 gives 11 and the flag from the earlier run is gone.
    r = SolveRectification(c, PhotoY, Four);
    EXPECT_FALSE(r.outsideFirstQuadrant);
    EXPECT_TRUE(r.checkPassed);
    EXPECT_DOUBLE_EQ(r.diagramX.or0(), 11);
}

TEST(Rectification, PivotTiesGoToTheLowerRow) {
    // Equal candidates in the first column: the solve must still reproduce the points
    // exactly (rows exchanged consistently with their right-hand sides).
    const RectificationResult r =
        SolveRectification(Calibrated({{{1, 1}, {4, 1}, {4, 3}, {1, 3}}}, {{{2, 2}, {8, 2}, {8, 6}, {2, 6}}}), 1, Four);
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.checkPassed);
    EXPECT_EQ(r.coefficientTexts[1], " 2:  2");
}

TEST(PointTable, StoredPointsAndPages) {
    RectificationResult r;
    r.photoX = 12.3456, r.photoY = 1, r.diagramX = 2, r.diagramY = 3;
    // Without full resolution the stored value is cut to the given decimals, 12.3456 to 12.34;
    // with it the number is kept whole.
    EXPECT_EQ(StoredPoint(r, "a", false, NumberFormat{2}).photoX, 12.34);
    EXPECT_EQ(StoredPoint(r, "a", true, NumberFormat{2}).photoX, 12.3456);
    // A carriage return with its line feed counts as one break and leaves one space, not two.
    EXPECT_EQ(StoredPoint(r, "one\r\ntwo\nthree", true, Four).comment, "one two three");
    // The counts follow points / 15 + 1 in whole numbers: 14 gives 1, 15 already gives 2, and an
    // empty table still has one page.
    const struct { int points, pages; } pages[] = {{0, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}};
    for (const auto& k : pages) EXPECT_EQ(TablePageCount(k.points), k.pages) << k.points;
    // The page index counts from 0 while the text counts from 1.
    EXPECT_EQ(PageText(0, 15), "Page  1 of  2");
    EXPECT_EQ(PageText(2, 0), "Page  1 of  1");  // a page beyond the table after clearing
}

TEST(PgmFile, LayoutOfOneCalibrationPointAndRoundTrip) {
    PgmCase c;
    c.input(1) = 1, c.input(2) = 2, c.input(3) = 10.5, c.input(4) = 0.25;
    CaseWriter w;
    WritePgmFile(w, c);
    QString expected = " 2000 \r\n 1  2 \r\n 10.5  .25 \r\n";
    // The three points left untyped give six pairs, each written with -99.9999 in place of a
    // missing number.
    for (int i = 0; i < 6; ++i) expected += "-99.9999 -99.9999 \r\n";
    expected += " 0 \r\nTrue\r\nTrue\r\n";
    EXPECT_EQ(w.content(), expected);
    // In the output file each calibration point takes two lines under its own number, and a
    // missing value is written as 0.
    EXPECT_TRUE(PgxText(c).startsWith("1, 1, 2\r\n1, 10.5, .25\r\n2, 0, 0\r\n2, 0, 0\r\n3, 0, 0\r\n"));

    PgmCase back;
    CaseReader r(w.content());
    ReadPgmFile(r, back);
    CaseWriter again;
    WritePgmFile(again, back);
    EXPECT_EQ(again.content(), expected);
    // Comparing the texts would not catch a reader that stored -99.9999 as a typed number, since
    // it would be written back the same.
    EXPECT_FALSE(back.input(5).given());
}

TEST(PgmFile, PointsVerticesAndCommentsReadBackWhole) {
    PgmCase c = Square();
    // The blanks at both ends and the comma would be lost if the reader trimmed comments or split
    // them at commas.
    c.points = {{1.5, 2, 3, 4.25, QStringLiteral(" left, right ")}, {5, 6, 7, 8, QStringLiteral("plain")}};
    // Only one vertex setting leaves its default, so a reader that swapped the two or ignored them
    // would be noticed.
    c.yVertexBottom = false;
    CaseWriter w;
    WritePgmFile(w, c);
    PgmCase back;
    CaseReader r(w.content());
    ReadPgmFile(r, back);
    EXPECT_EQ(back.points, c.points);
    EXPECT_FALSE(back.yVertexBottom);
    EXPECT_TRUE(back.xVertexLeft);
    CaseWriter again;
    WritePgmFile(again, back);
    EXPECT_EQ(again.content(), w.content());
    // Table points are numbered on from the four calibration points, so the first is 5 and the
    // second 6.
    EXPECT_TRUE(PgxText(c).endsWith("5, 3, 4.25\r\n6, 7, 8\r\n"));
}

TEST(PgmFile, ShortAndOversizedFilesReadAsFarAsTheyGo) {
    PgmCase c;
    CaseReader r(
        QStringLiteral(" 2000 \r\n 1  2 \r\n 3  4 \r\n 5  6 \r\n 7  8 \r\n 9  10 \r\n 11  12 \r\n 13  14 \r\n"
                       " 15  16 \r\n 1E+300 \r\n 1  2 \r\n 3  4 \r\n"));
    // The count line claims 1E+300 points but only one follows. The reader must stop where the
    // text ends and not size anything by the count.
    ReadPgmFile(r, c);
    EXPECT_EQ(c.value(16), 16);
    ASSERT_EQ(c.points.size(), 1u);
    EXPECT_EQ(c.points[0].diagramY, 4);
    // The text ends before the vertex lines, so the setting keeps its default.
    EXPECT_TRUE(c.yVertexBottom);
}

}  // namespace
}  // namespace molvane::pgm
