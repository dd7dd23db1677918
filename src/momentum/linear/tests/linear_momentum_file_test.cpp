#include "momentum/linear/linear_momentum_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <cmath>

#include "core/case_file.h"
#include "core/settings.h"

namespace molvane::lm {
namespace {

// The case's values in the solve's terms and the window data, as the file keeps them.
struct Kept {
    LmFrame f;
    LinearMomentumData d;
};

// A case with one fragment a unit, written and read back; its drag factors blank (a
// blank drag factor is entered as 0).
Kept SmallCase(double offset) {
    Kept k;
    k.f.OffsetAngle = offset;
    k.f.ApproachAngles = {0, 180, 240};
    k.f.approachEntered = {false, true, true};
    for (int ev : {1, 2}) {
        k.f.set(Angle, ev, 30.0 * ev);
        k.f.set(Weight, ev, 1000.0 * (ev + 2));
        k.f.set(Mu, ev, 0.0);
    }
    k.d.FragmentCount = {0, 2, 3};
    k.d.MaFileNames = {QString(), QStringLiteral("path, with comma.spn"), QString()};
    k.d.CrsFileNames = {QString(), QString(), QStringLiteral("Sedan, 1998.crs")};
    return k;
}

QByteArray Written(const Kept& k, const LmoExtras& x) {
    CaseWriter w;
    WriteLmoFile(w, k.f, k.d, x);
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
    const QByteArray bytes = Written(SmallCase(150), NoExtras());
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

    Kept back;
    LmoExtras x;
    CaseReader r(bytes);
    ReadLmoFile(r, back.f, back.d, x);
    EXPECT_EQ(back.f.OffsetAngle, 150);
    EXPECT_EQ(back.d.FragmentCount[1], 2);
    EXPECT_EQ(back.d.FragmentCount[2], 3);
    EXPECT_EQ(back.d.MaFileNames[1], QStringLiteral("path, with comma.spn"));  // read whole
    EXPECT_EQ(back.d.CrsFileNames[2], QStringLiteral("Sedan, 1998.crs"));
    EXPECT_FALSE(back.f.entered[Speed][1]);
    EXPECT_TRUE(back.f.entered[Mu][1]);
    EXPECT_EQ(back.f.Exit[Mu][1], 0);
    EXPECT_EQ(Written(back, x), bytes);
    // The typed case of what was read: the blank drag factor is none.
    LmCase c;
    CaseFromFrame(c, back.f, Settings::imperialDefaults());
    EXPECT_TRUE(c.exit[Mu][1].blank());
    EXPECT_TRUE(c.exit[Speed][1].blank());
    EXPECT_EQ(c.exit[Weight][1], Quantity(3000.0));
}

TEST(LinearMomentumFile, FractionalOffsetComesBackExactly) {
    const QByteArray bytes = Written(SmallCase(167.5), NoExtras());
    EXPECT_TRUE(bytes.startsWith(" 2167.5 \r\n"));
    Kept back;
    LmoExtras x;
    CaseReader r(bytes);
    ReadLmoFile(r, back.f, back.d, x);
    EXPECT_EQ(back.f.OffsetAngle, 167.5);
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
        Kept k = SmallCase(99);  // a previous file's frame must not survive
        LmoExtras x;
        CaseReader r{QByteArray(c.bytes)};
        ReadLmoFile(r, k.f, k.d, x);
        EXPECT_EQ(k.f.OffsetAngle, c.offset) << c.bytes;
        EXPECT_EQ(x.grid[19], c.range) << c.bytes;
        EXPECT_EQ(x.grid[29], c.step) << c.bytes;
        EXPECT_FALSE(x.knownV2) << c.bytes;
        EXPECT_TRUE(std::isfinite(k.f.ApproachAngles[1])) << c.bytes;
        // Departure data the file lacks keep what the window held.
        EXPECT_TRUE(k.f.entered[Weight][1]) << c.bytes;
        EXPECT_EQ(k.f.Exit[Weight][1], 3000) << c.bytes;
    }
}

}  // namespace
}  // namespace molvane::lm
