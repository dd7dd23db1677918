#include "momentum/linear/linear_momentum_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <cmath>

#include "core/case_file.h"

namespace molvane::lm {
namespace {

// A case with one fragment a unit, written and read back.
LinearMomentumData SmallCase(double offset) {
    LinearMomentumData d;
    d.OffsetAngle = offset;
    d.ApproachAngles = {0, 180, 240};
    d.ApproachAngleTexts = {QString(), TwinText(180), TwinText(240)};
    for (int ev : {1, 2}) {
        d.Exit[Angle][size_t(ev)] = 30.0 * ev;
        d.ExitTexts[Angle][size_t(ev)] = TwinText(30.0 * ev);
        d.Exit[Weight][size_t(ev)] = 1000.0 * (ev + 2);
        d.ExitTexts[Weight][size_t(ev)] = TwinText(1000.0 * (ev + 2));
        d.ExitTexts[Mu][size_t(ev)] = QStringLiteral("0");
    }
    d.FragmentCount = {0, 2, 3};
    d.MaFileNames = {QString(), QStringLiteral("path, with comma.spn"), QString()};
    d.CrsFileNames = {QString(), QString(), QStringLiteral("Sedan, 1998.crs")};
    return d;
}

QByteArray Written(const LinearMomentumData& d, const LmoExtras& x) {
    CaseWriter w;
    WriteLmoFile(w, d, x);
    return w.bytes();
}

LmoExtras NoExtras() {
    LmoExtras x;
    x.grid.fill(BlankMarker);
    x.grid[19] = 10;
    x.grid[29] = 2;
    return x;
}

TEST(LinearMomentumFile, LayoutAndRoundTrip) {
    const LinearMomentumData d = SmallCase(150);
    const QByteArray bytes = Written(d, NoExtras());
    const QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 59);  // 58 lines and the end after the last line end
    EXPECT_EQ(lines[0], QStringLiteral(" 2150 "));
    EXPECT_EQ(lines[1], QStringLiteral(" 180 "));
    // Two fragments on unit 1, three on unit 2.
    EXPECT_EQ(lines.mid(3, 8).join(QLatin1Char(',')), QStringLiteral("False,False,True,False,False,True,False,False"));
    // Print zones; a blank weight or speed is the blank marker, a blank drag factor 0.
    EXPECT_EQ(lines[11], QStringLiteral(" 30            3000         -99.9999       0            -99.9999      "
                                        "-99.9999      -99.9999      -99.9999 "));
    EXPECT_EQ(lines[19], QStringLiteral("path, with comma.spn"));
    EXPECT_EQ(lines[20], QStringLiteral("None"));

    LinearMomentumData back;
    LmoExtras x;
    CaseReader r(bytes);
    ReadLmoFile(r, back, x);
    EXPECT_EQ(back.OffsetAngle, 150);
    EXPECT_EQ(back.FragmentCount[1], 2);
    EXPECT_EQ(back.FragmentCount[2], 3);
    EXPECT_EQ(back.MaFileNames[1], QStringLiteral("path, with comma.spn"));  // read whole
    EXPECT_EQ(back.CrsFileNames[2], QStringLiteral("Sedan, 1998.crs"));
    EXPECT_TRUE(back.ExitTexts[Speed][1].isEmpty());
    EXPECT_EQ(back.ExitTexts[Mu][1], QStringLiteral(" 0"));
    EXPECT_EQ(Written(back, x), bytes);
}

TEST(LinearMomentumFile, FractionalOffsetComesBackExactly) {
    const QByteArray bytes = Written(SmallCase(167.5), NoExtras());
    EXPECT_TRUE(bytes.startsWith(" 2167.5 \r\n"));
    LinearMomentumData back;
    LmoExtras x;
    CaseReader r(bytes);
    ReadLmoFile(r, back, x);
    EXPECT_EQ(back.OffsetAngle, 167.5);
}

TEST(LinearMomentumFile, DamagedAndShortFiles) {
    struct Case {
        const char* bytes;
        double offset;
        double range, step;
    } cases[] = {
        {"", 0, 5, 1},                  // empty: offset 0, defaults
        {"abc\r\n 180 \r\n", 0, 5, 1},  // an unreadable marker resets the frame
        // A marker no 16-bit whole number holds reads as an unreadable one; the range's
        // ends still hold their frame.
        {" 99999 \r\n 180 \r\n", 0, 5, 1},
        {" 1E+40 \r\n 180 \r\n", 0, 5, 1},
        {"-40000 \r\n 180 \r\n", 0, 5, 1},
        {" 32767.5 \r\n 180 \r\n", 0, 5, 1},
        {" 32767 \r\n 180 \r\n", 30767, 5, 1},
        {"-32768 \r\n 180 \r\n", -34768, 5, 1},
        {" 2030 \r\n", 30, 5, 1},                  // ends after its marker
        {" 2000\r\n\r\n\r\nTrue\r\n", 0, 5, 1},    // ends inside the fragment options
        {" 2010\r\n 1  2e50  300\r\n", 10, 5, 1},  // an angle too large to hold is blank
    };
    for (const Case& c : cases) {
        LinearMomentumData d = SmallCase(99);
        d.OffsetAngle = 99;  // a previous file's frame must not survive
        LmoExtras x;
        CaseReader r{QByteArray(c.bytes)};
        ReadLmoFile(r, d, x);
        EXPECT_EQ(d.OffsetAngle, c.offset) << c.bytes;
        EXPECT_EQ(x.grid[19], c.range) << c.bytes;
        EXPECT_EQ(x.grid[29], c.step) << c.bytes;
        EXPECT_FALSE(x.knownV2) << c.bytes;
        EXPECT_TRUE(std::isfinite(d.ApproachAngles[1])) << c.bytes;
        // Departure data the file lacks keep what the window held.
        EXPECT_EQ(d.ExitTexts[Weight][1], TwinText(3000)) << c.bytes;
    }
}

}  // namespace
}  // namespace molvane::lm
