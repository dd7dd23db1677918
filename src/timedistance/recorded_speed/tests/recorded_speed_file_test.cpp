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
    for (size_t k = 1; k <= 3; ++k) {
        c.PhaseV1[k] = v[k][0];
        c.PhaseV2[k] = v[k][1];
        c.PhaseTimeAtV2[k] = v[k][2];
        c.PhaseV1Given[k] = true;
        c.PhaseV2Given[k] = true;
    }
    c.PhaseV1Given[2] = false;  // blank V1
    c.PhaseIgnore[2] = 1;
    CaseWriter w;
    RecordedSpeedFile::write(w, c);
    EXPECT_EQ(w.content(), Lines({" 2003 ", " 3 ", " 88 ", " 44 ", " 2 ", "-99.9999 ", " 22 ", "-99.9999 ", " 22 ",
                                  " 0 ", " 4.5 ", " 0 ", " 1 ", " 0 "}));

    RecordedSpeedCase back;
    back.PhaseCount = 2;
    back.ResizePhaseArrays();
    back.PhaseV1[2] = 7;
    back.PhaseV1Given[2] = true;
    const PhasesFileRead r = ReadText(w.content(), back);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(back.PhaseCount, 3);
    EXPECT_EQ(back.PhaseV1[1], 88);
    EXPECT_TRUE(back.PhaseV1Given[1]);
    EXPECT_FALSE(back.PhaseV1Given[2]);  // a blank V1 stays blank
    EXPECT_EQ(back.PhaseV1[2], 0);
    EXPECT_EQ(back.PhaseTimeAtV2[2], 0);  // saved blank, reads 0
    EXPECT_EQ(back.PhaseIgnore[2], 1);
    EXPECT_EQ(back.PhaseTimeAtV2[3], 4.5);
}

TEST(RecordedSpeedFile, OlderFilesShortFlagsAndShortFiles) {
    RecordedSpeedCase c;
    PhasesFileRead r = ReadText(Lines({"2000", "2", "20", "15", "15", "10"}), c);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(c.PhaseTimeAtV2[1], 1);
    EXPECT_EQ(c.PhaseTimeAtV2[2], 2);
    EXPECT_EQ(c.PhaseIgnore[1], 0);
    EXPECT_EQ(c.PhaseIgnore[2], 0);

    // Flags that stop after the first repeat it.
    c = RecordedSpeedCase();
    r = ReadText(Lines({"2003", "3", "1", "1", "1", "1", "1", "2", "1", "1", "3", "1"}), c);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(c.PhaseIgnore[3], 1);

    // A file that ends after V2 of phase 2 keeps the rest as it was.
    c = RecordedSpeedCase();
    c.PhaseTimeAtV2[1] = 9;
    r = ReadText(Lines({"2003", "3", "10", "20", "1.5", "30", "40"}), c);
    EXPECT_TRUE(r.counted);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(c.PhaseCount, 3);
    EXPECT_EQ(c.PhaseV2[2], 40);
    EXPECT_EQ(c.PhaseTimeAtV2[1], 1.5);
    EXPECT_EQ(c.PhaseTimeAtV2[2], 0);
    EXPECT_FALSE(c.PhaseV1Given[3]);

    // A count below 1, or no count, changes nothing.
    for (const QString& bad :
         {Lines({"2003", "0", "5", "5", "5"}), Lines({"2003", "-4"}), Lines({"2003", "abc"}), QString()}) {
        c = RecordedSpeedCase();
        c.PhaseV1[1] = 5;
        r = ReadText(bad, c);
        EXPECT_FALSE(r.counted);
        EXPECT_EQ(c.PhaseCount, 1);
        EXPECT_EQ(c.PhaseV1[1], 5);
    }

    // A smaller case brings the current phase within it.
    c = RecordedSpeedCase();
    c.PhaseCount = 5;
    c.ResizePhaseArrays();
    c.CurrentPhase = 5;
    ReadText(Lines({"2003", "1", "10"}), c);
    EXPECT_EQ(c.CurrentPhase, 1);
}

class RecordedSpeedFileOnDisk : public test::MolvaneTest {};

TEST_F(RecordedSpeedFileOnDisk, SaveGoesThroughTheCaseFileFrame) {
    EXPECT_EQ(PhasesFileSavePath(QStringLiteral("LastFile")), QStringLiteral("LastFile.edm"));
    EXPECT_EQ(PhasesFileSavePath(QStringLiteral("a.edm")), QStringLiteral("a.edm"));
    RecordedSpeedCase c;
    c.PhaseV1[1] = 30;
    c.PhaseV1Given[1] = true;
    ASSERT_TRUE(SavePhasesFile(QStringLiteral("LastFile.edm"), c).ok);
    RecordedSpeedCase back;
    EXPECT_TRUE(LoadPhasesFile(QStringLiteral("LastFile.edm"), back).complete);
    EXPECT_EQ(back.PhaseV1[1], 30);
    EXPECT_FALSE(LoadPhasesFile(QStringLiteral("missing.edm"), back).counted);
}

}  // namespace
}  // namespace molvane::edm
