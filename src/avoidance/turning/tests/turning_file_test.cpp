#include "avoidance/turning/turning_file.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "core/case_file.h"
#include "core/save_result.h"

namespace molvane::cam {
namespace file_test {

// Mu .7, grades 0 and .05, no braking, L 12, Tr 1.5, speed blank, Afy .5, X 100,
// limits for Afy and X only, range 10.
CamCase Example() {
    CamCase c{};
    c[0] = 100;
    c[1] = 0.7;
    c[2] = 0;
    c[3] = 0.05;
    c[5] = 1.5;
    c[6] = 0.5;
    c[7] = 12;
    c[8] = 0;
    c[9] = 0.45;
    c[10] = 0.55;
    c[13] = 90;
    c[14] = 110;
    c[17] = 10;
    return c;
}

CamRead ReadText(const QString& text) {
    CaseReader r(text);
    return ReadCamFile(r);
}

TEST(TurningFile, LayoutAndRoundTripWithBlanks) {
    CaseWriter w;
    WriteCamFile(w, Example());
    const QStringList lines = w.content().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" 2000 "));
    // In file order, each in its own 14-column zone; the blank speed as the marker.
    EXPECT_EQ(lines[1], QStringLiteral(" .7            0             .05           0             12            1.5  "
                                       "        -99.9999       .5            100           .45           .55      "
                                       "    -99.9999      -99.9999       90            110          -99.9999      "
                                       "-99.9999       10 "));
    EXPECT_EQ(lines[2], QString());

    const CamRead back = ReadText(w.content());
    ASSERT_TRUE(back.accepted);
    EXPECT_TRUE(back.limitsRead);
    EXPECT_EQ(back.values, Example());
}

TEST(TurningFile, ShortAndMalformedFiles) {
    {  // marker and the nine inputs only: the limits are left as they were
        const CamRead r = ReadText(QStringLiteral("2000\r\n.7 0 0 0 12 1.5 88 .5 -99.9999\r\n"));
        ASSERT_TRUE(r.accepted);
        EXPECT_FALSE(r.limitsRead);
        EXPECT_EQ(r.values[4], 88);
        EXPECT_FALSE(r.values[0]);
    }
    {  // a file ending early: the missing inputs stay blank
        const CamRead r = ReadText(QStringLiteral("2000\r\n.7 0 0\r\n"));
        ASSERT_TRUE(r.accepted);
        EXPECT_EQ(r.values[1], 0.7);
        EXPECT_FALSE(r.values[8]);
        EXPECT_FALSE(r.values[0]);
        EXPECT_FALSE(r.limitsRead);
    }
    {  // letters and an overflowing number are blank; the values after them stay in step
        const CamRead r = ReadText(QStringLiteral("2000\r\n.7 abc 0 0 1e999 1.5 88 .5 0\r\n"));
        ASSERT_TRUE(r.accepted);
        EXPECT_FALSE(r.values[2]);
        EXPECT_FALSE(r.values[7]);
        EXPECT_EQ(r.values[5], 1.5);
        EXPECT_EQ(r.values[6], 0.5);
    }
    for (const char* notACase : {"", "abc", "2001\r\n.7 0 0 0 12 1.5 88 .5 0\r\n"})
        EXPECT_FALSE(ReadText(QString::fromLatin1(notACase)).accepted) << notACase;
}

TEST(TurningFile, RangeOnLoad) {
    const struct {
        const char* range;
        double expected;
    } cases[] = {{"150", 5}, {"-99.9999", 5}, {"100", 100}, {"25", 25}, {"x", 5}};
    for (const auto& c : cases) {
        const CamRead r = ReadText(QStringLiteral("2000\r\n.7 0 0 0 12 1.5 88 .5 0 0 0 0 0 0 0 0 0 ") +
                                   QString::fromLatin1(c.range) + QStringLiteral("\r\n"));
        ASSERT_TRUE(r.limitsRead) << c.range;
        EXPECT_EQ(r.values[RangeInput], c.expected) << c.range;
    }
}

TEST(TurningFile, SaveAndLoadOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("case.cam"));
    ASSERT_TRUE(SaveCamFile(path, Example()));
    const std::optional<CamRead> back = LoadCamFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->values, Example());

    // Neither a missing file nor a file of another layout is taken, and neither is touched.
    EXPECT_FALSE(LoadCamFile(dir.filePath(QStringLiteral("missing.cam"))));
    const QString other = dir.filePath(QStringLiteral("other.cam"));
    {
        QFile f(other);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("2005\r\n1 2 3\r\n");
    }
    EXPECT_FALSE(LoadCamFile(other));
    QFile f(other);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("2005\r\n1 2 3\r\n"));
}

TEST(TurningFile, RangeHandOverBytes) {
    CaseWriter w;
    WriteTurnawayRange(w, {88.7274, 90.8053, 90.7242, 85.6251, 81.9777, 90.8053});
    EXPECT_EQ(w.bytes(), QByteArray(" 2000 \r\nTurnaway Distance\r\n .05 \r\n 6 \r\n 88.7274 \r\n 90.8053 \r\n"
                                    " 90.7242 \r\n 85.6251 \r\n 81.9777 \r\n 90.8053 \r\n"));
    EXPECT_EQ(RangeHandOverFileName(), QStringLiteral("CATurn.rmc"));
}

}  // namespace file_test
}  // namespace molvane::cam
