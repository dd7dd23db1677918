/*
 * Checks how a recorded-speed case is turned into text and read back. Most tests pass text
 * straight to the reader through ReadText, and the last one saves and loads real files. The read
 * result tells two things apart: `counted` means a usable phase count was found, `complete` that
 * nothing was cut off after it.
 */
#include "timedistance/recorded_speed/recorded_speed_file.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

#include "core/case_file.h"
#include "core/save_result.h"
#include "support/molvane_test.h"

namespace molvane::edm {
namespace {

QString Lines(const QStringList& lines) { return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

PhasesFileRead ReadText(const QString& text, RecordedSpeedCase& c) {
    CaseReader r(text);
    return RecordedSpeedFile::read(r, c);
}

TEST(RecordedSpeedFile, ThreePhasesRoundTrip) {
    RecordedSpeedCase c;
    c.PhaseCount = 3;
    c.ResizePhaseArrays();
    const double v[4][3] = {{}, {88, 44, 2}, {44, 22, 0}, {22, 0, 4.5}};
    // Phases count from 1, so row 0 of the table is only a filler.
    for (size_t k = 1; k <= 3; ++k) c.Phases[k] = {v[k][0], v[k][1], v[k][2]};
    c.Phases[2].v1 = Quantity();  // blank V1
    c.PhaseIgnore[2] = 1;
    CaseWriter w;
    RecordedSpeedFile::write(w, c);
    // After the count come V1, V2 and time for each phase, then the ignore flags of all phases
    // together. A blank V1 and a time of 0 are both written as -99.9999, while a V2 of 0 stays " 0
    // ".
    EXPECT_EQ(w.content(), Lines({" 2003 ", " 3 ", " 88 ", " 44 ", " 2 ", "-99.9999 ", " 22 ", "-99.9999 ", " 22 ",
                                  " 0 ", " 4.5 ", " 0 ", " 1 ", " 0 "}));

    // The target starts with two phases and a V1 of 7 in phase 2, so a reader that left old values
    // standing would fail the blank check below.
    RecordedSpeedCase back;
    back.PhaseCount = 2;
    back.ResizePhaseArrays();
    back.Phases[2].v1 = 7.0;
    const PhasesFileRead r = ReadText(w.content(), back);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(back.PhaseCount, 3);
    EXPECT_EQ(back.Phases[1].v1, Quantity(88.0));
    EXPECT_TRUE(back.Phases[2].v1.blank());  // a blank V1 stays blank
    EXPECT_EQ(back.V1(2), 0);
    EXPECT_TRUE(back.Phases[2].timeAtV2.blank());  // saved blank: a time of 0 for the solution
    EXPECT_EQ(back.TimeAtV2(2), 0);
    EXPECT_EQ(back.PhaseIgnore[2], 1);
    EXPECT_EQ(back.TimeAtV2(3), 4.5);
}

TEST(RecordedSpeedFile, OlderFilesShortFlagsAndShortFiles) {
    RecordedSpeedCase c;
    // This layout holds only V1 and V2 per phase: the times become the phase numbers, 1 and 2, and
    // the flags 0.
    PhasesFileRead r = ReadText(Lines({"2000", "2", "20", "15", "15", "10"}), c);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(c.TimeAtV2(1), 1);
    EXPECT_EQ(c.TimeAtV2(2), 2);
    EXPECT_EQ(c.PhaseIgnore[1], 0);
    EXPECT_EQ(c.PhaseIgnore[2], 0);

    // Flags that stop after the first repeat it.
    c = RecordedSpeedCase();
    // Three phases use up nine values, which leaves a single flag for phases 1 to 3.
    r = ReadText(Lines({"2003", "3", "1", "1", "1", "1", "1", "2", "1", "1", "3", "1"}), c);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(c.PhaseIgnore[3], 1);

    // A file that ends after V2 of phase 2 keeps the rest as it was.
    c = RecordedSpeedCase();
    c.Phases[1].timeAtV2 = 9.0;
    // The five values fill phase 1 and the speeds of phase 2, so 1.5 replaces the earlier time of
    // 9.
    r = ReadText(Lines({"2003", "3", "10", "20", "1.5", "30", "40"}), c);
    EXPECT_TRUE(r.counted);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(c.PhaseCount, 3);
    EXPECT_EQ(c.V2(2), 40);
    EXPECT_EQ(c.TimeAtV2(1), 1.5);
    EXPECT_TRUE(c.Phases[2].timeAtV2.blank());
    EXPECT_TRUE(c.Phases[3].v1.blank());

    // A count below 1, or no count, changes nothing.
    for (const QString& bad :
         {Lines({"2003", "0", "5", "5", "5"}), Lines({"2003", "-4"}), Lines({"2003", "abc"}), QString()}) {
        c = RecordedSpeedCase();
        c.Phases[1].v1 = 5.0;
        r = ReadText(bad, c);
        EXPECT_FALSE(r.counted);
        EXPECT_EQ(c.PhaseCount, 1);
        EXPECT_EQ(c.V1(1), 5);
    }

    // A smaller case brings the current phase within it.
    c = RecordedSpeedCase();
    c.PhaseCount = 5;
    c.ResizePhaseArrays();
    c.CurrentPhase = 5;
    // The text also ends early, after V1, so the current phase must be brought back from 5 even
    // when the read is incomplete.
    ReadText(Lines({"2003", "1", "10"}), c);
    EXPECT_EQ(c.CurrentPhase, 1);
}

class RecordedSpeedFileOnDisk : public test::MolvaneTest {};

TEST_F(RecordedSpeedFileOnDisk, SaveGoesThroughTheCaseFileFrame) {
    EXPECT_EQ(PhasesFileSavePath(QStringLiteral("LastFile")), QStringLiteral("LastFile.edm"));
    EXPECT_EQ(PhasesFileSavePath(QStringLiteral("a.edm")), QStringLiteral("a.edm"));
    RecordedSpeedCase c;
    c.Phases[1].v1 = 30.0;
    ASSERT_TRUE(SavePhasesFile(QStringLiteral("LastFile.edm"), c).ok);
    RecordedSpeedCase back;
    EXPECT_TRUE(LoadPhasesFile(QStringLiteral("LastFile.edm"), back).complete);
    EXPECT_EQ(back.V1(1), 30);
    // A file that is not there reports the same as an unusable count.
    EXPECT_FALSE(LoadPhasesFile(QStringLiteral("missing.edm"), back).counted);
}

}  // namespace
}  // namespace molvane::edm
