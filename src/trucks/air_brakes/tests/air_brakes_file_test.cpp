// The ".trk" layout: a written case reads back and writes the same bytes; the older
// layout 2000 loads; a file with text where numbers belong loads what it can.
#include "trucks/air_brakes/air_brakes_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"

namespace molvane::abk {
namespace {

double FixedFiller() { return 0.25; }

AirBrakeCase Sample() {
    AirBrakeCase c;
    c.steerAxles = 1;
    c.driveAxles = 2;
    c.trailerAxles = 2;
    c.wheelCount = 10;
    c.axleCount = 5;
    ResizeWheelArrays(c);
    ApplyDefaults(c);
    for (int w = 1; w <= c.wheelCount; ++w) {
        c.wheel(w).strokeCold = 1.5 + 0.01 * w;
        c.wheel(w).verticalLoad = 5000 + w;
        c.wheel(w).maxPressure = 90;
        c.wheel(w).absOn = w % 2;
        c.wheel(w).sensorOn = w == 3 ? 1 : 0;
    }
    c.wheel(2).type = "30DD3";
    c.wheel(4).type = "";
    c.wheel(5).applicationPressure = 0;
    c.wheel(6).rollingRadius = 0;
    c.wheel(7).lockWheel = true;
    c.wheel(8).airDiscShaft = 1;
    c.wheel(8).discLift = 2.125;
    c.sensorLink[2] = 1;
    c.singleModulator[3] = 1;
    c.modulatorCrossWired[3] = 1;
    c.surfaceFrictionLeft = 0.7;
    c.surfaceFrictionRight = 1.2;  // kept: a friction of 1 or more is a friction
    c.tireDifferential = 0.95;
    c.gradeActual = -0.02;
    c.initialSpeed = 88.0;
    c.startTemperature = 250.0;
    c.airPressure = 100.0;
    c.absPressureAdjust = 5.0;
    c.pushrodChartNew = false;
    c.computeForInitialSpeed = true;
    c.targetDistance = 200.0;
    c.matrix[1] = {120, 0.5, 0.45, -0.01, 90};
    c.matrixRowCount = 1;
    c.springBrake[1][3] = 1;
    c.springAir[1][3] = 60;
    c.fdLeftMin = 0.65;
    c.fdSpeedRange = {Quantity(80.0), Quantity(96.0)};
    c.fdRangePercent = 10.0;
    return c;
}

QByteArray Written(const AirBrakeCase& c) {
    CaseWriter w;
    WriteTrkFile(w, c, FixedFiller);
    return w.bytes();
}

AirBrakeCase Read(const QByteArray& bytes) {
    AirBrakeCase c;
    ResetTrkCase(c);
    CaseReader r(bytes);
    ReadTrkFile(r, c);
    return c;
}

TEST(TrkFile, RoundTripIsByteIdentical) {
    const QByteArray first = Written(Sample());
    EXPECT_TRUE(first.startsWith(" 2012 \r\n"));
    const AirBrakeCase back = Read(first);
    EXPECT_EQ(Written(back), first);

    EXPECT_EQ(back.wheelCount, 10);
    EXPECT_EQ(back.steerAxles, 1);
    EXPECT_EQ(back.wheel(2).type, "30DD3");
    EXPECT_TRUE(back.wheel(4).type.isEmpty());
    EXPECT_DOUBLE_EQ(back.wheel(3).strokeCold, 1.53);
    EXPECT_DOUBLE_EQ(back.wheel(5).applicationPressure, 0);
    EXPECT_DOUBLE_EQ(back.wheel(6).rollingRadius, BlankMarker);
    EXPECT_TRUE(back.wheel(7).lockWheel);
    EXPECT_EQ(back.wheel(8).airDiscShaft, 1);
    EXPECT_EQ(back.sensorLink[2], 1);
    EXPECT_EQ(back.modulatorCrossWired[3], 1);
    EXPECT_DOUBLE_EQ(back.surfaceFrictionRight.or0(), 1.2);
    EXPECT_FALSE(back.pushrodChartNew);
    EXPECT_TRUE(back.computeForInitialSpeed);
    EXPECT_DOUBLE_EQ(back.matrix[1].frictionRight, 0.45);
    EXPECT_DOUBLE_EQ(back.springAir[1][3], 60);
    EXPECT_DOUBLE_EQ(back.fdSpeedRange[1].or0(), 96);
    EXPECT_DOUBLE_EQ(back.tireDifferential.or0(), 0.95);
    EXPECT_DOUBLE_EQ(back.tireDifferentialTyped.or0(), 95);
}

// The comma that may follow the last number of a wheel row is no part of the type
// (found by fuzzing: a type written with leading commas lost one at every save).
TEST(TrkFile, ATypeNeverStartsWithAComma) {
    AirBrakeCase c = Sample();
    c.wheel(1).type = ",,24";
    const AirBrakeCase back = Read(Written(c));
    EXPECT_EQ(back.wheel(1).type, "24");
    EXPECT_EQ(Written(Read(Written(back))), Written(back));
}

// MaxP is written twice (in hundreds on the wheel row, whole on its own line). A value
// with more digits than the file keeps saves, reopens and saves the same bytes (found by
// fuzzing: the row's last digit differed after a reopen).
TEST(TrkFile, AMaxPressureWithMoreDigitsThanTheFileKeepsSavesTheSameAfterReopening) {
    for (double maxP : {5.555555555555555e52, 123.45678901234549, 87.456}) {
        AirBrakeCase c = Sample();
        c.wheel(1).maxPressure = maxP;
        const QByteArray first = Written(c);
        EXPECT_EQ(Written(Read(first)), first) << maxP;
    }
}

TEST(TrkFile, TwoAxlesWriteAnEmptyLinkLine) {
    AirBrakeCase c;
    c.steerAxles = c.driveAxles = 1;
    c.wheelCount = 4;
    ResizeWheelArrays(c);
    ApplyDefaults(c);
    const QByteArray bytes = Written(c);
    EXPECT_EQ(Written(Read(bytes)), bytes);
}

TEST(TrkFile, OlderLayoutLoads) {
    // A 2000 file lacks the right-friction limits, the per-axle modulator lists and
    // the right friction of the matrix rows: form one by leaving them out.
    AirBrakeCase c = Sample();
    c.fdRightMin = 0.4;
    QStringList lines = QString::fromUtf8(Written(c)).split(QStringLiteral("\r\n"));
    lines[0] = QStringLiteral(" 2000 ");
    const int W = c.wheelCount;
    const int fdRight = 15 + 3 * W + 1 + 1 + 2;  // index of the first right-friction line
    EXPECT_EQ(lines[fdRight].trimmed(), ".4");
    lines.removeAt(fdRight);
    lines.removeAt(fdRight);
    int matrixRow = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QStringList items = lines[i].simplified().split(' ');
        if (items.size() == 3 * W) lines[i] = items.mid(0, W).join(' ');  // the air-disc line
        if (items.size() == 5 && items[0] == QStringLiteral("120")) matrixRow = i;
    }
    ASSERT_GT(matrixRow, 0);
    for (int i = matrixRow; i < matrixRow + 15; ++i) {
        QStringList items = lines[i].simplified().split(' ');
        items.removeAt(2);  // the right friction
        lines[i] = items.join(' ');
    }
    const AirBrakeCase back = Read(lines.join(QStringLiteral("\r\n")).toUtf8());
    EXPECT_EQ(back.wheelCount, 10);
    EXPECT_FALSE(back.fdRightMin.given());
    EXPECT_EQ(back.singleModulator[3], 0);
    EXPECT_DOUBLE_EQ(back.matrix[1].frictionRight, 0.5);
    EXPECT_DOUBLE_EQ(back.matrix[1].grade, -0.01);
    EXPECT_DOUBLE_EQ(back.airPressure.or0(), 100);
    EXPECT_EQ(back.matrixRowCount, 1);
    EXPECT_DOUBLE_EQ(back.springAir[1][3], 60);
    EXPECT_DOUBLE_EQ(back.surfaceFrictionRight.or0(), 1.2);
}

TEST(TrkFile, TextWhereNumbersBelongLoadsWhatItCan) {
    QString text = QString::fromUtf8(Written(Sample()));
    text.replace(QStringLiteral(" 250 \r\n"), QStringLiteral("hot\r\n"));  // the start temperature
    AirBrakeCase c;
    c.startTemperature = 77.0;
    ResetTrkCase(c);
    CaseReader r(text);
    ReadTrkFile(r, c);
    EXPECT_FALSE(c.startTemperature.given()) << "the reset value stays";
    EXPECT_DOUBLE_EQ(c.airPressure.or0(), 100);
    EXPECT_EQ(c.wheel(2).type, "30DD3");

    // A Psi(E) too large to hold once scaled keeps its last value.
    QString huge = QString::fromUtf8(Written(Sample()));
    huge.replace(QStringLiteral("\r\n 1             1.53"), QStringLiteral("\r\n 1e308         1.53"));
    AirBrakeCase h;
    ResetTrkCase(h);
    CaseReader hr(huge);
    ReadTrkFile(hr, h);
    EXPECT_DOUBLE_EQ(h.wheel(3).strokeCold, 1.53);
    EXPECT_DOUBLE_EQ(h.wheel(3).applicationPressure, 0);

    // A short or foreign file reads what it can and keeps counts in range.
    for (const char* foreign : {" 2012 \r\n 99999 \r\n 99999 \r\n 7 \r\n", " 2012 \r\n-5\r\n", "2012 abc def"}) {
        AirBrakeCase f;
        CaseReader fr(QString::fromLatin1(foreign));
        ReadTrkFile(fr, f);
        EXPECT_GE(f.wheelCount, 0);
        EXPECT_LE(f.wheelCount, MaxWheels);
        EXPECT_EQ(int(f.wheels.size()), f.wheelCount + 1);
    }
}

}  // namespace
}  // namespace molvane::abk
