#include "momentum/core/linear_momentum_transfer_file.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <cerrno>

#include "core/case_file.h"
#include "core/file_io.h"
#include "core/settings.h"

namespace molvane::momentum {
namespace {

const Settings TransferSettings = Settings::imperialDefaults();

LinearMomentumTransferFile CrushExample() {
    LinearMomentumTransferFile f;
    f.sender = transfer_sender::CrushName;
    f.a1 = 0;
    f.a2 = 90;
    f.a3 = 30;
    f.a4 = 60;
    f.v3 = 44;  // ft/s: 30 mph
    f.v4 = 22;
    f.w1 = 3000;
    f.w2 = 4000;
    f.crsFile1 = QStringLiteral("car, front.crs");
    f.knownV2 = 44;
    return f;
}

QString Written(const LinearMomentumTransferFile& f, const Settings& s = TransferSettings) {
    CaseWriter w;
    WriteTransferFile(w, f, s);
    return w.content();
}

TEST(TransferFileTest, WriterLayoutByteForByte) {
    EXPECT_EQ(Written(CrushExample()),
              "PlenkaV\r\n 0 \r\n 90 \r\n 30 \r\n 60 \r\n 30 \r\n 15 \r\n 3000 \r\n 4000 \r\n 0 \r\n"
              "None\r\nNone\r\ncar, front.crs\r\nNone\r\n 44 \r\n");
    // Blanks go out as the blank marker; no known speed, no line 15. The known speed
    // is written in the primary display unit.
    LinearMomentumTransferFile f = CrushExample();
    f.a4.reset();
    f.v3.reset();
    f.w2.reset();
    f.knownV2.reset();
    const QString text = Written(f);
    EXPECT_TRUE(text.contains(" 30 \r\n-99.9999 \r\n-99.9999 \r\n 15 \r\n 3000 \r\n-99.9999 \r\n")) << qPrintable(text);
    EXPECT_TRUE(text.endsWith("None\r\n"));
    Settings mph = TransferSettings;
    mph.set(opt::SpeedFps, 0);
    mph.set(opt::SpeedMph);
    EXPECT_TRUE(Written(CrushExample(), mph).endsWith("\r\n 30 \r\n"));
}

TEST(TransferFileTest, EveryValueArrivesWithEveryDigit) {
    // What a sender solved is what the receiver reads: no angle cut to the shown
    // decimals, no speed moved by its way through miles per hour.
    LinearMomentumTransferFile f = CrushExample();
    f.a2 = 12.345678901234567;
    f.a3 = 1.0 / 3;
    const double speeds[] = {60, 44, 36.666666666666664, 28.892512345678, 1.0 / 3, 123456.789};
    for (double v : speeds) {
        SCOPED_TRACE(v);
        f.v3 = v;
        f.v4 = v / 7;
        f.w1 = v * 97.3;
        const TransferReadResult r = ReadTransferFile(Written(f).toUtf8(), {TransferSource::HandOver, false});
        ASSERT_TRUE(r.complete());
        EXPECT_EQ(*r.v3.value, v);
        // A speed of 17 digits goes through miles per hour and is back within a unit
        // of its last digit.
        EXPECT_DOUBLE_EQ(*r.v4.value, v / 7);
        EXPECT_EQ(*r.w1.value, v * 97.3);
        EXPECT_EQ(*r.a2.value, 12.345678901234567);
        EXPECT_EQ(*r.a3.value, 1.0 / 3);
    }
}

TEST(TransferFileTest, WholeSpeedsComeBackExactly) {
    // 60 f/s is 40.909090909090907 mph on the way and 60 again on arrival; what was
    // typed comes back as typed.
    LinearMomentumTransferFile f = CrushExample();
    for (double v : {60.0, 44.0, 25 * 22.0 / 15, 88.0, 1.0, 2.0, 16.0, 0.1, 12.345, 28.8925}) {
        f.v3 = v;
        const TransferReadResult r = ReadTransferFile(Written(f).toUtf8(), {TransferSource::HandOver, false});
        EXPECT_EQ(*r.v3.value, v);
    }
}

TEST(TransferFileTest, ReadsBackWhatTheWriterWrote) {
    const QByteArray bytes = Written(CrushExample()).toUtf8();
    const TransferReadResult r = ReadTransferFile(bytes, {TransferSource::HandOver, false});
    ASSERT_TRUE(r.complete());
    EXPECT_EQ(r.sender, "PlenkaV");
    EXPECT_EQ(r.a1.value, 0.0);
    EXPECT_EQ(r.a2.value, 90.0);
    EXPECT_EQ(r.a3.value, 30.0);
    EXPECT_EQ(r.a4.value, 60.0);
    EXPECT_DOUBLE_EQ(*r.v3.value, 44);  // 30 mph
    EXPECT_DOUBLE_EQ(*r.v4.value, 22);
    EXPECT_EQ(r.w1.value, 3000.0);
    EXPECT_EQ(r.w2.value, 4000.0);
    EXPECT_EQ(r.offset, 0.0);
    EXPECT_EQ(r.maFile1, "None");
    EXPECT_EQ(r.maFile2, "None");
    EXPECT_EQ(r.crsFile1, "car, front.crs") << "a file name is read whole, comma and all";
    EXPECT_EQ(r.crsFile2, "");
    EXPECT_FALSE(r.knownV2) << "both units move off: line 15 is not read";

    // The same file twice gives the same data.
    const TransferReadResult again = ReadTransferFile(bytes, {TransferSource::HandOver, false});
    EXPECT_EQ(again.v3.value, r.v3.value);
    EXPECT_EQ(again.crsFile1, r.crsFile1);

    // Blank markers come back as blanks that were read.
    LinearMomentumTransferFile f = CrushExample();
    f.a3.reset();
    f.v4.reset();
    f.w1.reset();
    const TransferReadResult b = ReadTransferFile(Written(f).toUtf8(), {});
    EXPECT_TRUE(b.a3.read && !b.a3.value);
    EXPECT_TRUE(b.v4.read && !b.v4.value);
    EXPECT_TRUE(b.w1.read && !b.w1.value);
}

TEST(TransferFileTest, SpeedUnitsFollowWhereTheFileCameFrom) {
    const QByteArray file = "Table\r\n0\r\n90\r\n0\r\n0\r\n48.28032\r\n-99.9999\r\n3000\r\n3000\r\n";
    struct Case {
        TransferSource source;
        bool metric;
        double v3;
    };
    const Case cases[] = {
        {TransferSource::UserOpened, true, 44},  // km/h
        {TransferSource::UserOpened, false, 48.28032 * 44 / 30},
        // Hand-overs are always in mph, whatever the metric table setting holds.
        {TransferSource::HandOver, true, 48.28032 * 44 / 30},
        {TransferSource::InlineHandOver, true, 48.28032 * 44 / 30},
    };
    for (const Case& c : cases) {
        const TransferReadResult r = ReadTransferFile(file, {c.source, c.metric});
        ASSERT_TRUE(r.v3.value);
        EXPECT_NEAR(*r.v3.value, c.v3, 1e-9) << int(c.source) << c.metric;
        EXPECT_FALSE(r.v4.value);
    }
}

TEST(TransferFileTest, KnownSpeedLine) {
    struct Case {
        TransferSource source;
        const char* speeds;
        bool read;
    };
    const Case cases[] = {
        {TransferSource::HandOver, "0\r\n0.0001\r\n", true},   // neither unit moves off
        {TransferSource::HandOver, "0\r\n0.0002\r\n", false},  // 0.00029 ft/s
        {TransferSource::HandOver, "-99.9999\r\n-99.9999\r\n", true},
        {TransferSource::InlineHandOver, "20\r\n10\r\n", true},
        {TransferSource::UserOpened, "0\r\n0\r\n", false},
    };
    for (const Case& c : cases) {
        const QByteArray file = QByteArray("X\r\n0\r\n180\r\n0\r\n0\r\n") + c.speeds +
                                "3000\r\n3000\r\n0\r\nNone\r\nNone\r\nNone\r\nNone\r\n 37.5 \r\n";
        const TransferReadResult r = ReadTransferFile(file, {c.source, false});
        ASSERT_TRUE(r.complete());
        EXPECT_EQ(r.knownV2.has_value(), c.read) << c.speeds;
        if (c.read) {
            EXPECT_EQ(*r.knownV2, 37.5);
        }
    }
    // A file without line 15 leaves the known speed out.
    const QByteArray short15 =
        "X\r\n0\r\n180\r\n0\r\n0\r\n0\r\n0\r\n3000\r\n3000\r\n0\r\nNone\r\nNone\r\nNone\r\nNone\r\n";
    EXPECT_FALSE(ReadTransferFile(short15, {TransferSource::HandOver, false}).knownV2);
}

TEST(TransferFileTest, ShortAndMalformedFiles) {
    // Ends before W2: what was read stays, the rest is marked unread.
    TransferReadResult r = ReadTransferFile(QByteArray("X\r\n10\r\n200\r\n5\r\n"), {});
    EXPECT_EQ(r.status, TransferReadStatus::Stopped);
    EXPECT_EQ(r.a1.value, 10.0);
    EXPECT_EQ(r.a2.value, 200.0);
    EXPECT_EQ(r.a3.value, 5.0);
    EXPECT_FALSE(r.a4.read);
    EXPECT_FALSE(r.w2.read);
    EXPECT_FALSE(r.offset);

    // A letter where a number belongs ends the import there.
    r = ReadTransferFile(QByteArray("X\r\n10\r\nabc\r\n5\r\n6\r\n"), {});
    EXPECT_EQ(r.status, TransferReadStatus::Stopped);
    EXPECT_TRUE(r.a1.read);
    EXPECT_FALSE(r.a2.read);

    // Ends after line 10: complete, without file names.
    r = ReadTransferFile(QByteArray("X\r\n0\r\n90\r\n0\r\n0\r\n10\r\n10\r\n1\r\n2\r\n15\r\n"), {});
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.offset, 15.0);
    EXPECT_FALSE(r.maFile1);
    EXPECT_FALSE(r.crsFile2);

    // A bad offset line is passed over; the names after it still come.
    r = ReadTransferFile(QByteArray("X\r\n0\r\n90\r\n0\r\n0\r\n10\r\n10\r\n1\r\n2\r\nzz\r\na.spn\r\n"), {});
    EXPECT_FALSE(r.offset);
    EXPECT_EQ(r.maFile1, "a.spn");

    // Numbers may share a line, separated by commas or blanks; a spreadsheet's empty
    // cells separate as one comma does, and quotes go.
    for (const char* file : {"X\n0,90,0,0\n30 30\n3000,3000\n", "X\n0 90 0 0 30\t30 3000 3000\n",
                             "X,,,\n0,,,\n90,,,\n0,,,\n0,,,\n30,,,\n30,,,\n3000,,,\n3000,,,\n",
                             "\"X\"\n\"0\"\n\"90\"\n\"0\"\n\"0\"\n\"30\"\n\"30\"\n\"3000\"\n\"3000\"\n"}) {
        r = ReadTransferFile(QByteArray(file), {TransferSource::HandOver, false});
        EXPECT_TRUE(r.complete()) << file;
        EXPECT_EQ(r.a2.value, 90.0) << file;
        EXPECT_DOUBLE_EQ(*r.v4.value, 44) << file;
        EXPECT_EQ(r.w2.value, 3000.0) << file;
    }
    // All on one line, offset included: the file names are the lines after it.
    r = ReadTransferFile(QByteArray("X\n0 90 0 0 30 30 3000 3000 15\na.spn\nNone\nc.crs\nNone\n0\n"),
                         {TransferSource::HandOver, false});
    EXPECT_EQ(r.offset, 15.0);
    EXPECT_EQ(r.maFile1, "a.spn");
    EXPECT_EQ(r.crsFile1, "c.crs");
    EXPECT_EQ(r.crsFile2, "");
    EXPECT_FALSE(r.knownV2);

    // A speed whose ft/s would overflow is no number: the import ends at it.
    r = ReadTransferFile(QByteArray("X\n0,90,0,0\n30 9E+306\n3000,3000\n"), {TransferSource::HandOver, false});
    EXPECT_EQ(r.status, TransferReadStatus::Stopped);
    EXPECT_DOUBLE_EQ(*r.v3.value, 44);
    EXPECT_FALSE(r.v4.read);
    EXPECT_FALSE(r.v4.value);
}

// Each stop says what stopped it and where, naming the value the layout holds there.
TEST(TransferFileTest, AStopSaysWhereAndWhy) {
    const struct {
        const char* file;
        const char* said;
    } cases[] = {
        {"Table\r\n0\r\n90\r\n30\r\n60\r\n40\r\n30\r\n3000\r\n",
         "it ends before the weight of unit 2, where a linear momentum transfer file holds eight numbers after the "
         "sender's name"},
        {"GIF89a\x01\x00\x01",
         "it ends before the approach angle of unit 1, where a linear momentum transfer file "
         "holds eight numbers after the sender's name"},
        {"Table\r\n0\r\n90\r\n30\r\n60\r\n40mph\r\n",
         "line 6 holds \"40mph\" where the departure speed of unit 1 stands"},
        {"Table\r\n0 abc\r\n", "line 2 holds \"abc\" where the approach angle of unit 2 stands"},
        {"Table\r\n0,90,0,0\r\n30,\"1,5\"\r\n", "line 3 holds \"1,5\" where the departure speed of unit 2 stands"},
        {"Table\n0,90,0,0\n30 9E+306\n3000,3000\n",
         "the departure speed of unit 2 on line 3 (9E+306) is too large to be one"},
    };
    for (const auto& c : cases) {
        const TransferReadResult r = ReadTransferFile(QByteArray(c.file), {});
        EXPECT_EQ(r.status, TransferReadStatus::Stopped) << c.file;
        EXPECT_EQ(TransferStopInWords(r.stop).toStdString(), c.said);
    }

    for (const QByteArray& junk : {QByteArray(), QByteArray("\0\0\xff", 3), QByteArray("\r\n\r\n")})
        EXPECT_EQ(ReadTransferFile(junk, {}).status, TransferReadStatus::Stopped);
}

TEST(TransferFileTest, FilesOnDisk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(transfer_sender::OmniFile);
    ASSERT_TRUE(SaveTransferFile(path, CrushExample(), TransferSettings));
    TransferReadResult r = ReadTransferFileAt(path, {TransferSource::HandOver, false});
    EXPECT_TRUE(r.complete());
    EXPECT_DOUBLE_EQ(*r.v3.value, 44);

    // A save that fails leaves the previous file as it was.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray old = before.readAll();
    before.close();
    {
        SaveFaultInjection full(SaveStep::Write, ENOSPC);
        LinearMomentumTransferFile other = CrushExample();
        other.v3 = 10;
        EXPECT_FALSE(SaveTransferFile(path, other, TransferSettings));
    }
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), old);

    // Missing: unreadable without a word; a folder: unreadable with the reason.
    r = ReadTransferFileAt(dir.filePath("missing.csv"), {});
    EXPECT_EQ(r.status, TransferReadStatus::Unreadable);
    EXPECT_TRUE(r.message.isEmpty());
    r = ReadTransferFileAt(dir.path(), {});
    EXPECT_EQ(r.status, TransferReadStatus::Unreadable);
    EXPECT_FALSE(r.message.isEmpty());
}

}  // namespace
}  // namespace molvane::momentum
