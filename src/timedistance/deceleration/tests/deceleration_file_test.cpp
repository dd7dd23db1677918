#include "timedistance/deceleration/deceleration_file.h"

#include <gtest/gtest.h>

namespace molvane::tdd {
namespace {

TddCase Sample() {
    TddCase c;
    auto put = [&](int i, double v) {
        c.values[i] = v;
        c.captions[i] = QString::number(v);
    };
    put(1, .7);
    put(4, 100);
    put(6, 2);
    put(7, 60);
    put(8, 0);
    put(2, -.5);
    for (int i = 16; i <= 33; ++i) put(i, i);
    put(14, 5);
    put(15, 10);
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
    EXPECT_EQ(line.mid(7 * 14, 14), " 0            ");  // a final speed of 0 is a value
    EXPECT_EQ(line.size(), 29 * 14);
    EXPECT_EQ(line.mid(27 * 14, 14), " 5            ");
    EXPECT_EQ(line.mid(28 * 14, 14), " 10           ");
}

TEST(DecelerationFile, RoundTripKeepsBlanks) {
    const TddCase in = Sample();
    CaseWriter w;
    WriteTddFile(w, in);
    TddCase out;
    ResetTddCase(out);
    CaseReader r(w.content());
    ReadTddFile(r, out);
    for (int slot : TddFileSlots) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(out.captions[slot].isEmpty(), in.captions[slot].isEmpty());
        if (!in.captions[slot].isEmpty()) {
            EXPECT_DOUBLE_EQ(out.values[slot], in.values[slot]);
        }
    }
    EXPECT_EQ(out.captions[8], "0");
    EXPECT_EQ(out.captions[1], "0.7");
    EXPECT_TRUE(out.captions[3].isEmpty());
    // And writing what was read gives the same bytes.
    CaseWriter again;
    WriteTddFile(again, out);
    EXPECT_EQ(again.content(), w.content());
}

TEST(DecelerationFile, TolerantReading) {
    // Commas, line breaks and exponents separate and form numbers as well; a short file
    // leaves the rest blank; percentages out of range fall back to 5 and 1.
    TddCase c;
    c.values[9] = 7;
    ResetTddCase(c);
    CaseReader r(QString("2000\n.7, 0\r\n0 100 -99.9999 2 6E1"));
    ReadTddFile(r, c);
    EXPECT_DOUBLE_EQ(c.values[7], 60);
    EXPECT_TRUE(c.captions[5].isEmpty());
    EXPECT_EQ(c.values[9], 7);  // missing: keeps its value
    EXPECT_EQ(c.captions[9], "7");
    EXPECT_TRUE(IsBlankMarker(c.values[20]));
    EXPECT_TRUE(c.captions[20].isEmpty());
    EXPECT_EQ(c.captions[14], "5");
    EXPECT_EQ(c.captions[15], "1");

    TddCase big;
    CaseWriter w;
    big.values[14] = 150;
    big.captions[14] = "150";
    big.values[15] = 250;
    big.captions[15] = "250";
    WriteTddFile(w, big);
    CaseReader r2(w.content());
    ReadTddFile(r2, big);
    EXPECT_EQ(big.values[14], 5);
    EXPECT_EQ(big.values[15], 1);

    // Rubbish never throws and never loses the layout.
    TddCase junk;
    CaseReader r3(QString("abc\n\n,,,x 1e999 -"));
    ReadTddFile(r3, junk);
    SUCCEED();
}

}  // namespace
}  // namespace molvane::tdd
