/*
 * Builds range cases and hand-overs, writes them into memory with CaseWriter and checks the text
 * that comes out. The same text then goes through CaseReader into ReadRangeFile, so writer and
 * reader are held to one layout. The last test skips the writer and gives the reader broken texts
 * directly. In a read that falls short, the returned case still has its slots, and the flag and
 * count beside it tell how far the values went.
 */
#include "statistics/range/range_file.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "core/case_file.h"

using namespace molvane;
using namespace molvane::rmc;

namespace {
QStringList Lines(const QString& text) { return text.split(QStringLiteral("\r\n")); }
}  // namespace

TEST(RangeFile, WindowLayoutWithSamples) {
    RangeCase d;
    d.description = QStringLiteral("Speed, front");
    d.significance = 0.05;
    d.values = {10.0, 20.0, 30.0, -4.0, 5.5, 6.0, 7.0};
    // The resize adds eight blank slots after the seven values; all 15 are counted and written,
    // the blanks as -99.9999.
    d.values.resize(15);
    for (int k = 0; k < 10000; ++k) d.samples.push_back(10000 - k);
    CaseWriter w;
    WriteRangeFile(w, d);
    const QStringList lines = Lines(w.content());
    // Five lines stand before the samples; the extra 1 is the empty piece that the split leaves
    // after the last line break.
    ASSERT_EQ(lines.size(), 5 + 10000 + 1);
    EXPECT_EQ(lines[0], " 2000 ");
    EXPECT_EQ(lines[1], "Speed, front");
    EXPECT_EQ(lines[2], "0.05");
    EXPECT_EQ(lines[3], " 15 ");
    // 15 zones, the negative value as it is, then the sample count in the next zone.
    const QString line5 = lines[4];
    // 15 zones of 14 characters make 210, and the unpadded " 10000 " adds 7, so 217.
    EXPECT_EQ(line5.size(), 15 * 14 + 7);
    EXPECT_EQ(line5.mid(0, 14), " 10           ");
    EXPECT_EQ(line5.mid(3 * 14, 14), "-4            ");
    EXPECT_EQ(line5.mid(7 * 14, 14), "-99.9999      ");
    EXPECT_EQ(line5.mid(15 * 14), " 10000 ");
    EXPECT_EQ(lines[5], " 10000 ");
    EXPECT_EQ(lines[10004], " 1 ");

    CaseReader r(w.content());
    const RangeFileRead back = ReadRangeFile(r);
    EXPECT_TRUE(back.complete);
    EXPECT_EQ(back.data.description, "Speed, front");  // the comma shifts no field
    EXPECT_EQ(back.data.significance, Quantity(0.05));
    EXPECT_EQ(back.data.values, d.values);
    EXPECT_EQ(back.data.samples, d.samples);
}

TEST(RangeFile, WithoutSamplesEndsAfterTheLastZone) {
    RangeCase d;
    d.values[0] = 1.0;
    CaseWriter w;
    WriteRangeFile(w, d);
    // With no samples, no sample count follows the zones: the text stops at the last zone's
    // padding, without a line break.
    EXPECT_TRUE(w.content().endsWith(QStringLiteral("-99.9999      ")));
    EXPECT_FALSE(w.content().endsWith(QStringLiteral("\r\n")));
}

TEST(RangeFile, HandOverWithCountAboveTheValues) {
    RangeHandOver h{QStringLiteral("Pedestrian throw speed"), 0.05, {31.5, 33.25, 29}, 20};
    CaseWriter w;
    WriteRangeHandOver(w, h);
    EXPECT_EQ(w.content(), " 2000 \r\nPedestrian throw speed\r\n .05 \r\n 20 \r\n 31.5 \r\n 33.25 \r\n 29 \r\n");
    CaseReader r(w.content());
    const RangeFileRead back = ReadRangeFile(r);
    EXPECT_FALSE(back.complete);
    EXPECT_EQ(back.valuesRead, 3);
    EXPECT_EQ(back.data.significance, Quantity(0.05));
    // The slots follow the announced count of 20, not the three values found, and those past the
    // third stay blank.
    ASSERT_EQ(back.data.values.size(), 20u);
    EXPECT_EQ(back.data.values[2], Quantity(29.0));
    EXPECT_TRUE(back.data.values[3].blank());
    EXPECT_TRUE(back.data.samples.empty());
}

TEST(RangeFile, MalformedFilesReadSafely) {
    const struct {
        const char* text;
        // Slots expected after the read: 15 even where the count is 1 or -5, and MaxValueCapacity
        // where the count exceeds it.
        int capacity;
        // Samples expected: a block shorter than its count is dropped whole, so 10000 announced
        // with two present gives 0.
        size_t samples;
    } cases[] = {
        {"", 15, 0},
        {"x\r\n", 15, 0},
        {" 2000 \r\nd\r\n.05\r\n 999999999999 \r\n 1 \r\n", MaxValueCapacity, 0},
        {" 2000 \r\nd\r\n.05\r\n -5 \r\n 1 \r\n", 15, 0},
        {" 2000 \r\nd\r\n.05\r\n 1 \r\n 1 10000 \r\n 5 \r\n 4 \r\n", 15, 0},  // short sample block
        {" 2000 \r\nd\r\n.05\r\n 1 \r\n 1 7 \r\n", 15, 0},
    };
    for (const auto& c : cases) {
        CaseReader r(QString::fromLatin1(c.text));
        const RangeFileRead back = ReadRangeFile(r);
        EXPECT_EQ(int(back.data.values.size()), c.capacity) << c.text;
        EXPECT_EQ(back.data.samples.size(), c.samples) << c.text;
    }
}
