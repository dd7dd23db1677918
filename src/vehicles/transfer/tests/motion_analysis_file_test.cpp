#include "vehicles/transfer/motion_analysis_file.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "core/case_file.h"

namespace molvane {
namespace {

// A file of `phases` phases as the motion-analysis module lays it out: common values on
// one line, each phase on two lines of seven, then the totals, flags and two values.
// Phase i has the distance, offset, height and slip angle given; its other values are
// 100 + the value's place so a shifted read shows.
struct PhaseValues {
    double distance, offset, height, slip;
};
QByteArray SpnFile(const std::vector<PhaseValues>& phases, int count = -1, bool tail = true) {
    QByteArray f = " 2000 \r\n";
    f += " " + QByteArray::number(count < 0 ? int(phases.size()) : count) + "  12.5  55  8  1 \r\n";
    for (const PhaseValues& p : phases) {
        f += " 101  102  " + QByteArray::number(p.distance) + "  " + QByteArray::number(p.offset) + "  " +
             QByteArray::number(p.height) + "  " + QByteArray::number(p.slip) + "  107 \r\n";
        f += " 108  109  110  111  112  113  114 \r\n";
    }
    if (!tail) return f;
    f += " 45.5  35  7 \r\n";
    for (std::size_t i = 0; i < phases.size(); ++i) f += i == 1 ? " 1 \r\n" : " 0 \r\n";
    f += " 3  4 \r\n";
    return f;
}

TEST(MotionAnalysisFileTest, ReadsEveryValueOfEveryPhase) {
    const MotionAnalysisFile f = ReadMotionAnalysisFile(SpnFile({{10, 2, 0.5, 15}, {20, -7, 0, 30}, {5, 3, 0, 45}}));
    ASSERT_TRUE(f.complete());
    EXPECT_EQ(f.reached, MotionFileStage::All);
    EXPECT_EQ(f.marker, 2000.0);
    EXPECT_EQ(f.phaseCount, 3);
    EXPECT_EQ(f.finalSpeed, 12.5);
    EXPECT_EQ(f.frontWeightPercent, 55.0);
    EXPECT_EQ(f.initialSlipAngle, 8.0);
    EXPECT_EQ(f.shownPhase, 1.0);
    ASSERT_EQ(f.phases.size(), 3u);
    EXPECT_EQ(f.phases[0].linearDistance(), 10);
    EXPECT_EQ(f.phases[0].offsetTotal(), 2);
    EXPECT_EQ(f.phases[0].zHeight(), 0.5);
    EXPECT_EQ(f.phases[0].finalSlipAngle(), 15);
    EXPECT_EQ(f.phases[1].offsetTotal(), -7);
    EXPECT_EQ(f.phases[2].values[0], 101);
    EXPECT_EQ(f.phases[2].values[13], 114);
    EXPECT_EQ(f.startSpeed, 45.5);
    EXPECT_EQ(f.totalDistance, 35.0);
    EXPECT_EQ(f.thirdTotal, 7.0);
    EXPECT_EQ(f.airborne, (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(f.mu, 3.0);
    EXPECT_EQ(f.rollingResistance, 4.0);

    // Distances 10, 20, 5 and offsets 2, -7, 3: 35 ft and 7 ft.
    const MotionPathExtents e = PathExtentsOf(f.phases);
    EXPECT_EQ(e.maxRunningDistance, 35);
    EXPECT_EQ(e.maxOffset, 7);
    // A path that turns back keeps its farthest point.
    const MotionPathExtents back =
        PathExtentsOf(ReadMotionAnalysisFile(SpnFile({{10, 1, 0, 0}, {-4, 1, 0, 0}})).phases);
    EXPECT_EQ(back.maxRunningDistance, 10);
}

TEST(MotionAnalysisFileTest, ShortAndMalformedFiles) {
    // Fewer phases than the count: the phases read, no totals.
    MotionAnalysisFile f = ReadMotionAnalysisFile(SpnFile({{10, 2, 0, 0}, {20, 1, 0, 0}}, 3, false));
    EXPECT_EQ(f.status, MotionFileStatus::Stopped);
    EXPECT_EQ(f.reached, MotionFileStage::Phases);
    EXPECT_EQ(f.phases.size(), 2u);
    EXPECT_FALSE(f.startSpeed);

    // Ends inside a phase: the values of that phase as far as read.
    f = ReadMotionAnalysisFile(" 2000  1  0  0  0  1 \r\n 1  2  30  4 ");
    ASSERT_EQ(f.phases.size(), 1u);
    EXPECT_EQ(f.phases[0].valuesRead, 4);
    EXPECT_FALSE(f.phases[0].hasPathValues());
    EXPECT_EQ(PathExtentsOf(f.phases).maxRunningDistance, 0);

    // A phase count below 1 stops after it.
    f = ReadMotionAnalysisFile(" 2000 \r\n 0  1  2  3  4 \r\n");
    EXPECT_EQ(f.status, MotionFileStatus::BadCount);
    EXPECT_EQ(f.phaseCount, 0);
    EXPECT_FALSE(f.finalSpeed);

    // A reader that takes a file of no phases reads the totals right after the common
    // values; a negative count is still no file.
    f = ReadMotionAnalysisFile(" 2000 \r\n 0  1  2  3  4 \r\n 44  0  0 \r\n", MotionPhases::NoneAllowed);
    EXPECT_EQ(f.reached, MotionFileStage::Flags);
    EXPECT_TRUE(f.phases.empty());
    EXPECT_EQ(f.startSpeed, 44.0);
    EXPECT_EQ(ReadMotionAnalysisFile(" 2000 \r\n -1  1  2  3  4 \r\n 44  0  0 ", MotionPhases::NoneAllowed).status,
              MotionFileStatus::BadCount);

    // A count beyond the 16-bit range or a letter stops the read at that point.
    EXPECT_FALSE(ReadMotionAnalysisFile(" 2000  40000  1  2 ").phaseCount);
    f = ReadMotionAnalysisFile(" 2000  2  1  2  x  4 ");
    EXPECT_EQ(f.status, MotionFileStatus::Stopped);
    EXPECT_EQ(f.frontWeightPercent, 2.0);
    EXPECT_FALSE(f.initialSlipAngle);

    // A huge count with a short file reads what is there.
    f = ReadMotionAnalysisFile(" 2000  32767  1  2  3  4  5 ");
    EXPECT_EQ(f.phaseCount, 32767);
    ASSERT_EQ(f.phases.size(), 1u);
    EXPECT_EQ(f.phases[0].valuesRead, 1);

    for (const QByteArray& junk : {QByteArray(), QByteArray("\xff\xfe\x00", 3), QByteArray("None")})
        EXPECT_EQ(ReadMotionAnalysisFile(junk).status, MotionFileStatus::Stopped);
}

// A case of two phases with every value distinct.
MotionAnalysisFile TwoPhaseCase() {
    MotionAnalysisFile f;
    f.marker = 2000;
    f.phaseCount = 2;
    f.finalSpeed = 20;
    f.frontWeightPercent = 60;
    f.initialSlipAngle = -12.5;
    f.shownPhase = 2;
    for (int k = 0; k < 2; ++k) {
        MotionPhase p;
        for (int i = 0; i < MotionPhaseValueCount; ++i) p.values[std::size_t(i)] = 10 * (k + 1) + i + 0.25;
        p.valuesRead = MotionPhaseValueCount;
        f.phases.push_back(p);
    }
    f.startSpeed = 51.9836512345678;
    f.totalDistance = 100;
    f.thirdTotal = 100.5;
    f.airborne = {0, 1};
    f.mu = 0.7;
    f.rollingResistance = 0.015;
    return f;
}

TEST(MotionAnalysisFileTest, WritesTheLayoutLineByLine) {
    CaseWriter w;
    WriteMotionAnalysisFile(w, TwoPhaseCase());
    // Values start at columns 1, 15, 29, ... (their sign place first).
    const QString expected =
        " 2000 \r\n"
        " 2             20            60           -12.5          2 \r\n"
        " 10.25         11.25         12.25         13.25         14.25         15.25         16.25 \r\n"
        " 17.25         18.25         19.25         20.25         21.25         22.25         23.25 \r\n"
        " 20.25         21.25         22.25         23.25         24.25         25.25         26.25 \r\n"
        " 27.25         28.25         29.25         30.25         31.25         32.25         33.25 \r\n"
        " 51.9836512345678            100           100.5         0 \r\n"
        " 1 \r\n"
        " .7 \r\n"
        " .015 \r\n";
    EXPECT_EQ(w.content(), expected);
    EXPECT_EQ(w.content().count("\r\n"), 4 + 3 * 2);
}

TEST(MotionAnalysisFileTest, WhatIsWrittenReadsBackValueForValue) {
    MotionAnalysisFile in = TwoPhaseCase();
    in.frontWeightPercent.reset();  // a blank input
    CaseWriter w;
    WriteMotionAnalysisFile(w, in);
    const MotionAnalysisFile out = ReadMotionAnalysisFile(w.bytes());
    ASSERT_TRUE(out.complete());
    EXPECT_EQ(out.initialSlipAngle, -12.5);
    EXPECT_EQ(out.frontWeightPercent, BlankMarker);
    EXPECT_EQ(out.finalSpeed, in.finalSpeed);
    EXPECT_EQ(out.shownPhase, in.shownPhase);
    ASSERT_EQ(out.phases.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) EXPECT_EQ(out.phases[k].values, in.phases[k].values);
    EXPECT_EQ(out.startSpeed, in.startSpeed);
    EXPECT_EQ(out.totalDistance, in.totalDistance);
    EXPECT_EQ(out.thirdTotal, in.thirdTotal);
    EXPECT_EQ(out.airborne, in.airborne);
    EXPECT_EQ(out.mu, in.mu);
    EXPECT_EQ(out.rollingResistance, in.rollingResistance);

    // Never more phases than held, never more than 99.
    in.phaseCount = 5;
    CaseWriter capped;
    WriteMotionAnalysisFile(capped, in);
    EXPECT_EQ(ReadMotionAnalysisFile(capped.bytes()).phaseCount, 2);
}

TEST(MotionAnalysisFileTest, FilesOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MotionAnalysisFile f = ReadMotionAnalysisFileAt(dir.filePath("None"));
    EXPECT_EQ(f.status, MotionFileStatus::Unreadable);
    EXPECT_TRUE(f.message.isEmpty());
    f = ReadMotionAnalysisFileAt(dir.path());
    EXPECT_EQ(f.status, MotionFileStatus::Unreadable);
    EXPECT_FALSE(f.message.isEmpty());
}

}  // namespace
}  // namespace molvane
