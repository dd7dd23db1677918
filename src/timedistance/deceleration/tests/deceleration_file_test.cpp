#include "timedistance/deceleration/deceleration_file.h"

#include <gtest/gtest.h>

#include "core/case_file.h"

namespace molvane::tdd {
namespace {

DecelerationCase Sample() {
    DecelerationCase c;
    c.mu = .7;
    c.braking = 100;
    c.time = 2;
    c.speedInitial = 60;
    c.speedFinal = 0.0;
    c.testGrade = -.5;
    for (int r = MuRow; r <= SpeedFinalRow; ++r) {
        const double n = RowCell(r);
        c.cells[size_t(r)] = {n, n + 1, n + 2};
    }
    c.prtMinimum = 31;
    c.prtMaximum = 32;
    c.prtNominal = 33;
    c.rangePercent = 5;
    c.intervalPercent = 10;
    return c;
}

TEST(DecelerationFile, LayoutIsExact) {
    CaseWriter w;
    WriteTddFile(w, Sample());
    const QString text = w.content();
    ASSERT_TRUE(text.startsWith(" 2000 \r\n"));
    const QString line = text.mid(8);
    EXPECT_FALSE(line.contains('\n'));
    // Mu, test grade, scene grade (blank), braking, distance (blank), time, ...
    EXPECT_EQ(line.left(14), " .7           ");
    EXPECT_EQ(line.mid(14, 14), "-.5           ");
    EXPECT_EQ(line.mid(28, 14), "-99.9999      ");
    EXPECT_EQ(line.mid(42, 14), " 100          ");
    EXPECT_EQ(line.mid(7 * 14, 14), " 0            ");   // a final speed of 0 is a value
    EXPECT_EQ(line.mid(9 * 14, 14), " 16           ");   // the first cell
    EXPECT_EQ(line.mid(26 * 14, 14), " 33           ");  // the nominal reaction time
    EXPECT_EQ(line.size(), 29 * 14);
    EXPECT_EQ(line.mid(27 * 14, 14), " 5            ");
    EXPECT_EQ(line.mid(28 * 14, 14), " 10           ");
}

TEST(DecelerationFile, RoundTripKeepsBlanks) {
    DecelerationCase in = Sample();
    CaseWriter w;
    WriteTddFile(w, in);
    DecelerationCase out;
    ResetTddCase(out);
    CaseReader r(w.content());
    ReadTddFile(r, out);
    const auto a = TddFileFields(in), b = TddFileFields(out);
    for (size_t k = 0; k < a.size(); ++k) EXPECT_EQ(*a[k], *b[k]) << k;
    EXPECT_EQ(out.speedFinal, Quantity(0.0));
    EXPECT_TRUE(out.sceneGrade.blank());
    // And writing what was read gives the same bytes.
    CaseWriter again;
    WriteTddFile(again, out);
    EXPECT_EQ(again.content(), w.content());
}

TEST(DecelerationFile, TolerantReading) {
    // Commas, line breaks and exponents separate and form numbers as well; a short file
    // leaves the rest blank; percentages out of range fall back to 5 and 1.
    DecelerationCase c;
    c.lateral = 7;
    ResetTddCase(c);
    CaseReader r(QString("2000\n.7, 0\r\n0 100 -99.9999 2 6E1"));
    ReadTddFile(r, c);
    EXPECT_EQ(c.speedInitial, Quantity(60.0));
    EXPECT_TRUE(c.distance.blank());
    EXPECT_EQ(c.lateral, Quantity(7.0));  // missing: keeps its value
    EXPECT_TRUE(c.cells[DistanceRow].maximum.blank());
    EXPECT_EQ(c.rangePercent, Quantity(5.0));
    EXPECT_EQ(c.intervalPercent, Quantity(1.0));

    DecelerationCase big;
    big.rangePercent = 150;
    big.intervalPercent = 250;
    CaseWriter w;
    WriteTddFile(w, big);
    CaseReader r2(w.content());
    ReadTddFile(r2, big);
    EXPECT_EQ(big.rangePercent, Quantity(5.0));
    EXPECT_EQ(big.intervalPercent, Quantity(1.0));

    // Rubbish never throws and never loses the layout.
    DecelerationCase junk;
    CaseReader r3(QString("abc\n\n,,,x 1e999 -"));
    ReadTddFile(r3, junk);
    SUCCEED();
}

}  // namespace
}  // namespace molvane::tdd
