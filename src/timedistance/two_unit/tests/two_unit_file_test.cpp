#include "timedistance/two_unit/two_unit_file.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "core/file_io.h"
#include "core/save_result.h"
#include "support/molvane_test.h"
#include "timedistance/two_unit/tests/two_unit_fixtures.h"

namespace molvane::tdmv {
namespace {

using testing::Captions;
using testing::Cruising;
using testing::Solve;

QStringList FileLines(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray FirstLines(const QByteArray& bytes, int n) {
    const QStringList lines = FileLines(bytes);
    QString out;
    for (int i = 0; i < n && i < lines.size(); ++i) out += lines[i] + QStringLiteral("\r\n");
    return out.toUtf8();
}

// A case with something in every line.
TdmFile FullCase() {
    TdmFile f;
    f.units[0].motion = {false, true, false};
    f.units[0].values = {.5, std::nullopt, std::nullopt, 100, std::nullopt, 2, 40, std::nullopt};
    f.units[1].motion = {true, false, false};
    f.units[1].values = {.3, 0, 0, 100, 59.32, std::nullopt, 20, std::nullopt};
    f.toImpact = false;
    f.fromStart = true;
    f.unit1Angle = TdmItem::Num(30);
    f.unit2Angle = TdmItem::BlankItem();
    f.view = {false, true, false, true};
    f.unit1Shape = {true, false, false, false};
    f.obstruction = {false, false, true};
    f.totalIsDistance = true;
    f.distanceUnit2 = true;
    f.timerLow = true;
    f.engagement1[3] = true;
    f.engagement2[7] = true;
    f.plotTrack = 1;
    f.pauseAtSeparation = 1;
    for (int i = 17; i <= 28; ++i) f.setupItem(i) = TdmItem::Txt(QString::number(i));
    f.setupItem(21) = TdmItem::Num(25.5);
    f.setupItem(23) = TdmItem::Txt(QString());  // an empty caption
    f.brakingHeading = QStringLiteral("Braking");
    f.total = TdmItem::Num(150);
    f.timeScale = TdmItem::Txt(QStringLiteral("2.5"));
    f.unit2Shape = {false, false, true, false};
    return f;
}

TEST(TwoUnitFile, SeventyLinesAndBack) {
    const QByteArray bytes = TdmBytes(FullCase());
    const QStringList lines = FileLines(bytes);
    ASSERT_EQ(lines.size(), TdmLineCount);
    EXPECT_EQ(lines[0], " 2000 ");
    EXPECT_EQ(lines[2], "True");
    // The eight inputs of unit 1 in print zones, blanks as the blank marker.
    const QStringList tokens = {".5", "-99.9999", "-99.9999", "100", "-99.9999", "2", "40", "-99.9999"};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(lines[4].mid(14 * k, 14).trimmed(), tokens[k]) << k;
    EXPECT_EQ(lines[11], " 30 ");
    EXPECT_EQ(lines[12], "-99.9999 ");
    EXPECT_EQ(lines[48], " 1 ");
    EXPECT_EQ(lines[55], " 25.5 ");
    EXPECT_EQ(lines[56], "22");
    EXPECT_EQ(lines[57], "");

    const TdmFile r = ReadTdm(bytes);
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.marker, 2000);
    EXPECT_EQ(r.units[0].UnitMotion(), MotionDeceleration);
    EXPECT_EQ(r.units[1].UnitMotion(), MotionAcceleration);
    EXPECT_EQ(r.units[0].values, FullCase().units[0].values);
    EXPECT_EQ(r.units[1].values, FullCase().units[1].values);
    EXPECT_TRUE(r.fromStart && r.fromStartRead && !r.toImpact);
    EXPECT_EQ(r.unit1Angle.number, 30);
    EXPECT_EQ(r.unit2Angle.kind, TdmItem::Kind::Blank);
    EXPECT_EQ(r.view, FullCase().view);
    EXPECT_EQ(r.obstruction, FullCase().obstruction);
    EXPECT_TRUE(r.totalIsDistance && r.distanceUnit2 && r.timerLow && !r.timerHi);
    EXPECT_TRUE(r.engagement1[3] && r.engagement2[7] && !r.engagement1[7]);
    EXPECT_EQ(r.plotTrack, 1);
    EXPECT_EQ(r.pauseAtSeparation, 1);
    // Every set-up line comes back as a number; an empty line as a blank.
    EXPECT_EQ(r.setupItem(21).number, 25.5);
    EXPECT_EQ(r.setupItem(22).number, 22);
    EXPECT_EQ(r.setupItem(23).kind, TdmItem::Kind::Blank);
    EXPECT_EQ(r.setupItem(23).number, 0);
    EXPECT_EQ(r.brakingHeading, "Braking");
    EXPECT_EQ(r.total.number, 150);
    EXPECT_EQ(r.timeScale.number, 2.5);
    EXPECT_EQ(r.unit2Shape, FullCase().unit2Shape);  // unit 2's shape is its own
    EXPECT_EQ(r.unit1Shape, FullCase().unit1Shape);
}

// The set-up fields, the total and the time scale go out and come back with every
// digit; a blank one comes back blank, never as 0; a field the read does not reach
// keeps its value.
TEST(TwoUnitFile, SetupFieldsComeBackAsKept) {
    SetupInputs in;
    in.angle1 = 33.3333333333333;
    in.size1 = 3;
    in.ringInterval = 32.8083989501312;  // 10 m, to the fifteen digits a file line carries
    in.obstructionBearing = -45;
    in.reactionTime = 1.23456789;
    in.total = 2.000123456789;
    in.timeScale = 1.23456;
    TdmFile f = FullCase();
    CollectTdmSetup(f, in);
    const QStringList lines = FileLines(TdmBytes(f));
    EXPECT_EQ(lines[52], "");  // a blank angle is an empty line, as before
    SetupInputs back;
    back.angle2 = 5;  // blank in the file: blank again
    ApplyTdmSetup(back, ReadTdm(TdmBytes(f)));
    for (int i = Angle1Input; i <= TimeScaleInput; ++i)
        if (i <= ReactionTimeInput || i == AnimationTotalInput || i == TimeScaleInput) {
            EXPECT_EQ(back.at(i), in.at(i)) << i;
        }

    QByteArray cut = TdmBytes(f);
    cut.truncate(cut.indexOf(" 2.000123456789"));  // ends before the total
    SetupInputs kept;
    kept.total = 7;
    ApplyTdmSetup(kept, ReadTdm(cut));
    EXPECT_EQ(kept.total, Quantity(7));
    EXPECT_EQ(kept.reactionTime, in.reactionTime);
}

// Every blank input, and one typed as the blank marker itself, comes back blank; a
// typed 0 comes back as 0, and every value with all its digits.
TEST(TwoUnitFile, BlankInputsComeBackEmpty) {
    const auto typed = Captions(".5", "", "", "100", "", "-99.9999", "40.123456789012", "0");
    auto solved = Solve(MotionDeceleration, typed, MotionConstant, {});
    TdmFile f;
    CollectTdmUnits(f, solved.c);
    const TdmFile r = ReadTdm(TdmBytes(f));
    TwoUnitCase loaded;
    ApplyTdmUnits(loaded, r);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(loaded.unit(1).at(k).blank(), k == 2 || k == 3 || k == 5 || k == 6) << k;
        EXPECT_TRUE(loaded.unit(2).at(k).blank()) << k;
    }
    EXPECT_EQ(loaded.unit(1).speedFinal, Quantity(0.0));
    EXPECT_EQ(loaded.unit(1).mu, Quantity(0.5));
    EXPECT_EQ(loaded.unit(1).speedInitial, Quantity(40.123456789012));
    EXPECT_EQ(loaded.unit(1).motion, MotionDeceleration);
    EXPECT_EQ(loaded.unit(2).motion, MotionConstant);
}

// A file that ends early or holds an unreadable value is taken up to the value
// before it; lines 10 to 13 skip what they cannot read.
TEST(TwoUnitFile, DamagedFilesAreReadUpToTheDamage) {
    const QByteArray whole = TdmBytes(FullCase());
    struct CutCase {
        int lines, linesRead;
    };
    for (const CutCase& k : {CutCase{0, 0}, CutCase{1, 1}, CutCase{4, 4}, CutCase{9, 13}, CutCase{11, 13},
                             CutCase{14, 14}, CutCase{51, 51}, CutCase{63, 63}, CutCase{69, 69}}) {
        SCOPED_TRACE(k.lines);
        const TdmFile r = ReadTdm(FirstLines(whole, k.lines));
        EXPECT_EQ(r.linesRead, k.linesRead);
    }
    // Cut after three values of unit 1.
    QByteArray cut = FirstLines(whole, 4) + FileLines(whole)[4].left(14 * 3).toUtf8();
    TdmFile r = ReadTdm(cut);
    EXPECT_EQ(r.units[0].valuesRead, 3);
    TwoUnitCase c;
    c.unit(1).time = 7;
    ApplyTdmUnits(c, r);
    EXPECT_EQ(c.unit(1).time, Quantity(7));  // not read, kept
    EXPECT_EQ(c.unit(1).mu, Quantity(0.5));

    // A word where an option stands ends the read; one where an angle stands is skipped.
    QStringList lines = FileLines(whole);
    lines[11] = "False";
    lines[20] = "Maybe";
    r = ReadTdm((lines.join("\r\n") + "\r\n").toUtf8());
    EXPECT_EQ(r.unit1Angle.kind, TdmItem::Kind::Text);
    EXPECT_EQ(r.linesRead, 20);
    EXPECT_EQ(r.view, FullCase().view);

    for (const QByteArray& junk : {QByteArray("\xff\xfe\x00garbage", 10), QByteArray(",,,,\r\n\r\n"),
                                   QByteArray("1e999\r\nTrue"), QByteArray(100000, 'T')})
        EXPECT_LE(ReadTdm(junk).linesRead, 1);
}

TEST(TwoUnitFile, HandOverFiles) {
    SeparationHandOver s;
    s.Mu = {.7, .6};
    s.SpeedInitial = {60, 45};
    s.initialSeparation = 120;
    s.reactionTime = 1.5;
    s.total = 4;
    const TdmFile mds = ReadTdm(TdmBytes(SeparationHandOverFile(s)));
    ASSERT_TRUE(mds.complete());
    EXPECT_EQ(mds.marker, TdmSeparationMarker);
    EXPECT_EQ(mds.units[1].UnitMotion(), MotionDeceleration);
    EXPECT_EQ(mds.units[1].values[MuInput - 1], .6);
    EXPECT_EQ(mds.units[1].values[SpeedFinalInput - 1], 0.0);
    EXPECT_FALSE(mds.units[1].values[DistanceInput - 1]);
    EXPECT_TRUE(mds.fromStart && mds.view[1] && mds.view[2]);
    EXPECT_EQ(mds.setupItem(17).kind, TdmItem::Kind::Blank);  // a single blank is no angle
    EXPECT_EQ(mds.setupItem(26).number, 120);
    EXPECT_EQ(mds.setupItem(28).number, 1.5);
    EXPECT_TRUE(mds.engagement1[5] && mds.engagement2[5]);
    EXPECT_EQ(mds.pauseAtSeparation, 1);

    CrossingHandOver x;
    x.UnitMotion = {MotionAcceleration, MotionConstant};
    x.Mu = {.2, 0};
    x.SpeedInitial = {10, 30};
    x.SpeedFinal = {30, 30};
    x.engagementPoint = {0, 8};
    x.total = 3;
    const QByteArray bytes = TdmBytes(CrossingHandOverFile(x));
    EXPECT_EQ(FileLines(bytes)[11], "False");
    EXPECT_FALSE(FileLines(bytes)[4].contains("   "));  // blanks instead of print zones
    const TdmFile caa = ReadTdm(bytes);
    ASSERT_TRUE(caa.complete());
    EXPECT_EQ(caa.marker, TdmCrossingMarker);
    EXPECT_EQ(caa.unit1Angle.kind, TdmItem::Kind::Text);  // skipped: the set-up lines decide
    EXPECT_EQ(caa.units[0].UnitMotion(), MotionAcceleration);
    EXPECT_EQ(caa.units[1].values[SpeedFinalInput - 1], 30.0);
    EXPECT_TRUE(caa.engagement2[8]);
    for (std::size_t i = 1; i <= 9; ++i) EXPECT_FALSE(caa.engagement1[i]);  // unit 1 keeps its own point
    EXPECT_TRUE(caa.obstruction[1]);

    EXPECT_TRUE(HandOverRulesApply(1996));
    EXPECT_TRUE(HandOverRulesApply(2018));
    EXPECT_TRUE(HandOverRulesApply(1999));
    EXPECT_FALSE(HandOverRulesApply(2000));
    EXPECT_FALSE(HandOverRulesApply(0));
}

// What a complete read holds writes back as a complete file that reads the same.
TEST(TwoUnitFile, ReadFilesWriteBackWhole) {
    for (const TdmFile& written : {FullCase(), CrossingHandOverFile({}), SeparationHandOverFile({})}) {
        const TdmFile first = ReadTdm(TdmBytes(written));
        ASSERT_TRUE(first.complete());
        const QByteArray again = TdmBytes(first);
        const TdmFile second = ReadTdm(again);
        EXPECT_EQ(second.linesRead, TdmLineCount) << again.toStdString();
        EXPECT_EQ(TdmBytes(second), again);
    }
}

class TwoUnitFileSaving : public test::MolvaneTest {};

TEST_F(TwoUnitFileSaving, SavesLoadsAndKeepsTheOldFileOnAFailedSave) {
    EXPECT_EQ(TdmSavePath("LastFile"), "LastFile.tdm");
    EXPECT_EQ(TdmSavePath("/x/case.tdm"), "/x/case.tdm");
    ASSERT_TRUE(SaveTdmFile(TdmSavePath("LastFile"), FullCase()));
    const QByteArray saved = readFile("LastFile.tdm");
    EXPECT_EQ(saved, TdmBytes(FullCase()));
    std::optional<TdmFile> loaded = LoadTdmFile("LastFile.tdm");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->complete());

    {
        SaveFaultInjection full(SaveStep::Write, ENOSPC);
        TdmFile other = FullCase();
        other.marker = 1234;
        const SaveResult r = SaveTdmFile("LastFile.tdm", other);
        EXPECT_FALSE(r);
        EXPECT_FALSE(r.message.isEmpty());
    }
    EXPECT_EQ(readFile("LastFile.tdm"), saved);

    QString refusal = "x";
    EXPECT_FALSE(LoadTdmFile("missing.tdm", &refusal));
    EXPECT_TRUE(refusal.isEmpty());

    ASSERT_TRUE(WriteHandOverFile(SeparationHandOverName(), SeparationHandOverFile({})));
    EXPECT_EQ(LoadTdmFile("MDSxfer.tdm")->marker, TdmSeparationMarker);
}

}  // namespace
}  // namespace molvane::tdmv
