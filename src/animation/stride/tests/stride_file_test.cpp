/*
 * Builds a fully populated case, writes it to text and reads it back, to pin the layout of a
 * ".zsd" file and how the reader treats short, odd or broken text. Cases are compared through
 * their written bytes, so one comparison covers every field the writer puts out. The layout test
 * ties those bytes to literal lines, and the other tests edit the same text by line position or by
 * substring. A change to the sample values or to the line order therefore reaches most of the
 * tests.
 */
#include "animation/stride/stride_file.h"

#include <gtest/gtest.h>

#include "core/save_result.h"
#include "support/molvane_test.h"

namespace molvane::zs {
namespace {

// Vehicles are numbered from 1, so element 0 of each array is a filler. All four vehicles are
// filled whatever the count, which leaves the writer to choose by VehicleCount which of them to
// put out.
StrideCase SampleCase(int vehicles) {
    StrideCase c;
    c.VehicleCount = std::int16_t(vehicles);
    for (int v = 1; v <= MaxVehicles; ++v) {
        c.PhaseMode[v] = std::int16_t(v <= 2 ? v : 3);
        c.StartDistance[v] = 100.5 * v;
        c.VehicleSpeed[v] = v <= 2 ? 0 : 22.5 * v;
        c.NoseMarkDepth[v] = 15.0 / 3;
        c.VehicleWidth[v] = 6.25;
        c.VehicleLength[v] = 15.5;
        // Gives 0, 300, 270 and 240 for vehicles 1 to 4; the layout test looks for the 300 in
        // vehicle 2's line.
        c.ApproachDirection[v] = v == 1 ? 0 : 360 - 30.0 * v;
        c.LaneWidth[v] = 12;
        c.LaneOffset[v] = v == 1 ? 0 : -3.5;
    }
    c.PhaseFactor = {0, .7, .35};
    // Each unit has two quantities given and two blank, in opposite halves, so both the given and
    // the blank form of each one get written.
    c.Unit[1] = {100.0, 2.0, Quantity(), Quantity()};
    c.Unit[2] = {Quantity(), Quantity(), 44.0, 0.0};
    c.Prt = {0, 1.5, .75};
    // Sets 1 and 2 must start in ascending order here: the reader exchanges them otherwise, and
    // the round trip would no longer give the same bytes.
    c.TurnStartTime = {0, 1, 2.5, 3};
    c.TurnLateralFactor = {0, .5, .4, .3};
    c.TurnMaxOffset = {0, -6, 12, 8};
    c.TurnProfile = {0, 0, 1};
    c.TurnRadius = {0, 150, 0, 90};
    c.TurnAngle1 = 45;
    c.TurnAngle2 = 180;
    c.TurnType1 = TurnSwerveReturn;
    c.TurnSets = 2;
    c.Vehicle2Swerve = true;
    c.CenterMode = 1;
    c.ZoomDistance = 100;
    c.HorizontalOffset = 50;
    c.VerticalOffset = -10;
    c.AutoTime = true;
    c.TotalTime = 6.5;
    c.DamageOn = true;
    c.CrushFile = {"", "car one.crs", "", "truck.crs", ""};
    c.TrackFile = {"", "v1.spn", ""};
    c.DepartureAngle = {0, 12.5, -40};
    return c;
}

QByteArray Bytes(const StrideCase& c) {
    CaseWriter w;
    AnimationFile::write(w, c);
    return w.bytes();
}

TEST(StrideFileTest, LayoutOfTwoVehicles) {
    // The text ends with a line break, so the split yields an empty last element, the final 1 in
    // the sum of 24.
    const QStringList lines = QString::fromUtf8(Bytes(SampleCase(2))).split("\r\n");
    // count, vehicle 1, unit 1, vehicle 2, unit 2, settings, 4 crush, 4 track, 8 tail, bool, end
    ASSERT_EQ(lines.size(), 1 + 4 + 1 + 4 + 4 + 8 + 1 + 1);
    EXPECT_EQ(lines[0], " 2 ");
    EXPECT_EQ(lines[1], " 1  0  100.5  0  5  6.25  15.5  0  12  0 ");
    // A number has a space or its minus sign in front and a space behind, and a fraction drops its
    // leading zero. Blank speeds are written as -99.9999, which keeps them apart from a real speed
    // of 0.
    EXPECT_EQ(lines[2], " 1  .5 -6  0  1.5  100 -99.9999 -99.9999  .7 ");
    // The 0 before 44 is a blank quantity, while the 0 after it is the given final speed.
    EXPECT_EQ(lines[4], " 2.5  .4  12  1  .75  0  44  0  .35 ");
    EXPECT_EQ(lines[5], " 1  0  100  50 -10  1  6.5  2  2  0  0  0  0  1  0  2  0 ");
    EXPECT_EQ(lines[6], "car one.crs");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[11], " 12.5 ");
    EXPECT_EQ(lines[22], "True");
    const QStringList four = QString::fromUtf8(Bytes(SampleCase(4))).split("\r\n");
    EXPECT_EQ(four.size(), lines.size() + 2);  // vehicles 3 and 4 have no unit line
    // An emptied angle is an angle of 0: the direction 360, as it was written before.
    StrideCase emptied = SampleCase(2);
    emptied.ApproachDirection[2].clear();
    ASSERT_TRUE(lines[3].contains(QStringLiteral(" 300 ")));
    EXPECT_EQ(QString::fromUtf8(Bytes(emptied)).split("\r\n")[3], QString(lines[3]).replace(" 300 ", " 360 "));
}

TEST(StrideFileTest, RoundTripIsByteForByte) {
    for (int vehicles : {2, 3, 4}) {
        SCOPED_TRACE(vehicles);
        const QByteArray first = Bytes(SampleCase(vehicles));
        StrideCase loaded;
        CaseReader r(first);
        ASSERT_TRUE(AnimationFile::read(r, loaded));
        EXPECT_EQ(loaded.VehicleCount, vehicles);
        // The blanks are checked directly because equal bytes alone would not show whether a
        // written 0 came back as blank or as 0.
        EXPECT_TRUE(loaded.Unit[1].initialSpeed.blank());
        EXPECT_EQ(loaded.Unit[2].finalSpeed, 0.0);
        EXPECT_TRUE(loaded.Unit[2].time.blank());
        EXPECT_TRUE(loaded.Vehicle2Swerve);
        EXPECT_EQ(loaded.CrushFile[3], "truck.crs");
        EXPECT_EQ(Bytes(loaded), first);
    }
}

TEST(StrideFileTest, TailIsOptionalAndTotalTimeDefaults) {
    // A total time of 0 runs without a limit and reads back so; one below 0, which no
    // input takes, reads as the default of 5 s.
    for (const auto& [saved, read] : {std::pair{0., 0.}, {-1., 5.}}) {
        StrideCase c = SampleCase(2);
        c.TotalTime = saved;
        QString text = QString::fromUtf8(Bytes(c));
        const QStringList lines = text.split("\r\n");
        text = lines.mid(0, 14).join("\r\n") + "\r\n";  // ends after the second track angle
        StrideCase loaded;
        // A value preset to 77 that reads back as 0 shows that a missing tail resets the field
        // instead of leaving what the target held.
        loaded.TurnAngle1 = 77;
        CaseReader r(text);
        ASSERT_TRUE(AnimationFile::read(r, loaded));
        EXPECT_EQ(loaded.TotalTime, read);
        EXPECT_EQ(loaded.TurnAngle1, 0);
        EXPECT_TRUE(loaded.TurnRadius[3].blank());
        EXPECT_FALSE(loaded.Vehicle2Swerve);
        EXPECT_EQ(loaded.DepartureAngle[2], -40);
    }
}

TEST(StrideFileTest, LowerCaseTrueDoesNotSelectTheSwerve) {
    QString text = QString::fromUtf8(Bytes(SampleCase(2)));
    text.replace("True", "true");
    StrideCase loaded;
    CaseReader r(text);
    ASSERT_TRUE(AnimationFile::read(r, loaded));
    // The text is kept as read, but only the exact spelling "True" turns the swerve on.
    EXPECT_EQ(loaded.Vehicle2SwerveText, "true");
    EXPECT_FALSE(loaded.Vehicle2Swerve);
}

TEST(StrideFileTest, TurnSetsStartingOutOfOrderAreExchanged) {
    StrideCase c = SampleCase(2);
    // Set 1 starts at 3 and set 2 at 1, so they change places along with their lateral factors and
    // offsets. Set 3 stays out of the ordering although its start is 0.
    c.TurnStartTime = {0, 3, 1, 0};
    const QByteArray bytes = Bytes(c);
    StrideCase loaded;
    CaseReader r(bytes);
    ASSERT_TRUE(AnimationFile::read(r, loaded));
    EXPECT_EQ(loaded.TurnStartTime[1], 1);
    EXPECT_EQ(loaded.TurnStartTime[2], 3);
    EXPECT_EQ(loaded.TurnLateralFactor[1], .4);
    EXPECT_EQ(loaded.TurnMaxOffset[2], -6);
    EXPECT_EQ(loaded.TurnRadius[1], 150);  // radii stay
}

TEST(StrideFileTest, FailedReadsKeepTheCase) {
    // Three vehicles here against two in the broken texts, so a partly applied read would change
    // the bytes.
    const StrideCase before = SampleCase(3);
    const QString good = QString::fromUtf8(Bytes(SampleCase(2)));
    QString tooMany = good;
    tooMany.replace(0, 3, " 5 ");
    // Eight lines end among the crush file names, before the point from which the rest may be
    // absent. The last text puts a number beyond the range of a double in vehicle 1's line.
    const QStringList lines = good.split("\r\n");
    for (const QString& text :
         {QString(), QString(" 2 \r\n 1 0 5"), tooMany, lines.mid(0, 8).join("\r\n"), QString("abc def"),
          QString(" 2 \r\n x y z"), QString(good).replace(" 100.5 ", " 1E+400 ")}) {
        SCOPED_TRACE(text.left(40).toStdString());
        StrideCase c = before;
        CaseReader r(text);
        EXPECT_FALSE(AnimationFile::read(r, c));
        EXPECT_EQ(Bytes(c), Bytes(before));
    }
}

TEST(StrideFileTest, CountOfZeroReadsNoVehicleLines) {
    StrideCase c = SampleCase(2);
    c.VehicleCount = 0;
    const QByteArray bytes = Bytes(c);
    StrideCase loaded;
    CaseReader r(bytes);
    ASSERT_TRUE(AnimationFile::read(r, loaded));
    EXPECT_EQ(loaded.VehicleCount, 0);
    // The settings line follows the count directly here; a zoom of 100 shows that the reader did
    // not skip or consume a line for a vehicle.
    EXPECT_EQ(loaded.ZoomDistance, 100);
}

class StrideFileDiskTest : public test::MolvaneTest {};

TEST_F(StrideFileDiskTest, SaveAndLoadThroughTheProgramFolder) {
    StrideCase c = SampleCase(4);
    ASSERT_TRUE(SaveAnimationFile(path("case.zsd"), c).ok);
    StrideCase loaded;
    ASSERT_TRUE(LoadAnimationFile(path("case.zsd"), loaded));
    EXPECT_EQ(Bytes(loaded), Bytes(c));
    // A target with other contents than the saved case shows that a failed load leaves it as it
    // was.
    StrideCase untouched = SampleCase(2);
    EXPECT_FALSE(LoadAnimationFile(path("missing.zsd"), untouched));
    EXPECT_EQ(Bytes(untouched), Bytes(SampleCase(2)));
}

}  // namespace
}  // namespace molvane::zs
