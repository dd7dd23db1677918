/*
 * Checks the text layout of case files from both ends. CaseWriter builds the bytes through chained
 * calls, CaseReader hands the values back one at a time, and SaveCaseFile and LoadCaseFile run a
 * caller's function over a writer or reader tied to a file on disk. The layout carries no names,
 * so values must be read in the order they were written. A failed read leaves its target alone,
 * which lets a short file keep the values the caller set beforehand. The disk tests work in the
 * fixture's folder, where plain file names are looked up.
 */
#include "core/case_file.h"

#include <sys/resource.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cmath>
#include <csignal>
#include <optional>

#include "core/save_result.h"
#include "support/molvane_test.h"

using namespace molvane;

namespace {

// Gives std::string, so that a failed comparison prints the bytes as readable text.
std::string str(const QByteArray& b) { return b.toStdString(); }

}  // namespace

// A zone is 14 columns wide. A number is written with a blank or a minus sign before it and a
// blank after it, so .75 takes 5 columns and zone() adds 9 more before the next value.
TEST(CaseWriter, WritesTheLayoutByteForByte) {
    CaseWriter w;
    w.numberLine(2000);  // format marker on its own line
    w.number(0.75).zone().number(-12.5).zone().number(100).endLine();
    w.number(std::nullopt).zone().blank().endLine();      // inputs left blank
    w.number(1).number(2).endLine();                      // follows at once
    // With its blanks the number takes 16 columns, past the stop at 14, so zone() pads to 28 and
    // the 3 follows there.
    w.number(123456789012.5).zone().number(3).endLine();  // runs past its zone: pushed on
    w.text(QStringLiteral("Case one")).endLine();
    w.number(1e-5).zone();  // line left open, then continued
    w.text(QStringLiteral("Smith")).endLine();
    w.boolean(true).endLine();
    EXPECT_EQ(str(w.bytes()),
              " 2000 \r\n"
              " .75          -12.5          100 \r\n"
              "-99.9999      -99.9999 \r\n"
              " 1  2 \r\n"
              " 123456789012.5              3 \r\n"
              "Case one\r\n"
              " 1E-05        Smith\r\n"
              "True\r\n");
}

TEST(CaseWriter, ZoneAtAZoneStartAndLineBreaksInTexts) {
    CaseWriter w;
    w.text(QStringLiteral("12345678901234")).zone().number(5).endLine();  // exactly one zone
    w.zone().number(6).endLine();                                         // at column 1: stays
    // Each line-break character becomes a blank, CR LF giving two. Left in, the break would split
    // the text in two and put every later read out of step.
    w.text(QStringLiteral("two\r\nlines")).endLine();
    EXPECT_EQ(str(w.bytes()), "12345678901234 5 \r\n 6 \r\ntwo  lines\r\n");
}

TEST(CaseReader, ReadsValuesInOrderWhateverTheSeparators) {
    CaseReader r(QByteArray(" 2000 \r\n\r\n  .75 ,-12.5,,100\n 1E-05\r 7  Smith, Jones\r\nlast line\r\n"));
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    EXPECT_TRUE(r.read(a));
    EXPECT_TRUE(r.read(b));
    EXPECT_TRUE(r.read(c));
    // The failed read still uses up the empty field between the two commas, so the next read gets
    // 100 instead of meeting the same gap again.
    EXPECT_FALSE(r.read(d)) << "an empty field is no number";
    EXPECT_EQ(d, 0);
    EXPECT_TRUE(r.read(d));
    EXPECT_TRUE(r.read(e));
    EXPECT_TRUE(r.read(f));
    EXPECT_EQ(a, 2000);
    EXPECT_EQ(b, 0.75);
    EXPECT_EQ(c, -12.5);
    EXPECT_EQ(d, 100);
    EXPECT_EQ(e, 1e-5);
    EXPECT_EQ(f, 7);
    QString t;
    EXPECT_TRUE(r.readText(t));
    EXPECT_EQ(t, QStringLiteral("Smith")) << "a comma ends a text";
    EXPECT_TRUE(r.readText(t));
    EXPECT_EQ(t, QStringLiteral("Jones"));
    EXPECT_TRUE(r.readLine(t));
    EXPECT_EQ(t, QStringLiteral("last line"));
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.read(a));
    EXPECT_FALSE(r.readText(t));
    EXPECT_EQ(a, 2000) << "a failed read leaves the target unchanged";
    EXPECT_EQ(t, QStringLiteral("last line"));
}

TEST(CaseReader, FailedReadsKeepTargetsAndTheLayoutInStep) {
    CaseReader r(QByteArray(" 1 \r\nabc\r\n 3 \r\nTrue\r\nfalse\r\nmaybe\r\n-99.9999 \r\n 40000 \r\n 2.5 \r\n"));
    double a = -1, b = -1, c = -1;
    EXPECT_TRUE(r.read(a));
    EXPECT_FALSE(r.read(b));
    EXPECT_EQ(b, -1);
    EXPECT_TRUE(r.read(c)) << "the value after a non-number is still the next one";
    EXPECT_EQ(c, 3);
    bool t = false, f = true, m = true;
    EXPECT_TRUE(r.readBool(t));
    EXPECT_TRUE(r.readBool(f));
    EXPECT_FALSE(r.readBool(m));
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    EXPECT_TRUE(m);
    std::optional<double> blank = 5.0;
    // A blank marker counts as a successful read that empties the target; a failed read would have
    // left the 5.0.
    EXPECT_TRUE(r.readBlankable(blank));
    EXPECT_FALSE(blank.has_value());
    std::int16_t small = 9;
    // 40000 is above 32767, the largest 16-bit value. It is passed over all the same, so the next
    // read finds 2.5.
    EXPECT_FALSE(r.read(small)) << "out of the 16-bit range";
    EXPECT_EQ(small, 9);
    int whole = 0;
    EXPECT_TRUE(r.read(whole));
    EXPECT_EQ(whole, 2) << "rounded half to even";
    // The six are 1, 3, True, false, the blank marker and 2.5; abc, maybe and 40000 add nothing.
    EXPECT_EQ(r.valuesTaken(), 6) << "only the reads that gave a value count";
}

TEST(CaseReader, EmptyLineIsAnEmptyTextAndTextsAfterNumbers) {
    CaseReader r(QByteArray(" 5 \r\n\r\nName here  \r\n 6 Tail\r\n"));
    double n = 0;
    QString a = QStringLiteral("x"), b, c;
    EXPECT_TRUE(r.read(n));
    // The line end after 5 goes with the number, so this read starts on the empty line and
    // replaces the x with an empty text instead of skipping ahead to the name.
    EXPECT_TRUE(r.readText(a));
    EXPECT_TRUE(a.isEmpty());
    EXPECT_TRUE(r.readText(b));
    EXPECT_EQ(b, QStringLiteral("Name here"));
    EXPECT_TRUE(r.read(n));
    EXPECT_TRUE(r.readText(c));
    EXPECT_EQ(c, QStringLiteral("Tail"));
    EXPECT_EQ(r.valuesTaken(), 4) << "an empty text gives no value";
}

TEST(CaseReader, SurvivesGarbage) {
    // The first entry passes its length because its leading zero byte would otherwise end the
    // literal at once.
    const QByteArray inputs[] = {
        QByteArray("\x00\x01\xff\xfe,,,\r\r\n\n", 10),
        QByteArray(100000, '9'),  // an overlong number reads as no finite value
        QByteArray("1e999999 -1e999999 nan inf"),
        QByteArray("\xef\xbb\xbf 12 \r\n"),  // byte-order mark
        QByteArray(50000, ','),
        QByteArray("&H7FFF &Hzz .E5 -. 1.2.3"),
    };
    for (const QByteArray& in : inputs) {
        CaseReader r(in);
        double v = 0;
        QString t;
        bool b = false;
        // Every read makes progress or fails, so this ends well before the bound.
        for (int i = 0; i < 200000 && !r.atEnd(); ++i) {
            // The three kinds of read take turns, so each meets the input at places where another
            // one stopped.
            switch (i % 3) {
                case 0:
                    r.read(v);
                    break;
                case 1:
                    r.readText(t);
                    break;
                default:
                    r.readBool(b);
                    break;
            }
        }
        EXPECT_TRUE(std::isfinite(v));
    }
    // Picks the byte-order mark entry by its index, so the order of the inputs matters here.
    CaseReader bom(inputs[3]);
    double v = 0;
    EXPECT_TRUE(bom.read(v));
    EXPECT_EQ(v, 12);
}

TEST(CaseReader, DecodesUtf8ElseLatin1) {
    EXPECT_EQ(CaseReader::decode(QByteArray("Molvane\xc2\xae")), QStringLiteral("Molvane\u00ae"));
    // A lone AE byte is not valid UTF-8, so the whole text is taken as Latin-1, where that byte is
    // the same sign.
    EXPECT_EQ(CaseReader::decode(QByteArray("Molvane\xae")), QStringLiteral("Molvane\u00ae"));
}

TEST(CaseFile, RoundTripKeepsEveryValue) {
    const double values[] = {0, 0.75, -0.5, 2000, 1.0 / 3.0, -99.9999, 1e-7, 6.02e23, 123456789012345.0, -1e300};
    CaseWriter w;
    w.numberLine(2000);
    for (double v : values) w.number(v).zone();
    w.endLine().textLine(QStringLiteral("Vehicle \u00ae 1"));
    CaseReader r(w.bytes());
    double marker = 0;
    ASSERT_TRUE(r.read(marker));
    EXPECT_EQ(marker, 2000);
    for (double v : values) {
        double got = 12345;
        ASSERT_TRUE(r.read(got));
        // The tolerance is relative, since 1/3 is not exact in decimal digits; for 0 it is 0, so
        // zero must come back exactly.
        EXPECT_NEAR(got, v, std::abs(v) * 1e-14) << v;
    }
    QString t;
    ASSERT_TRUE(r.readText(t));
    EXPECT_EQ(t, QStringLiteral("Vehicle \u00ae 1"));
    EXPECT_TRUE(r.atEnd());
}

TEST(CaseFile, OnlyTheBlankMarkerReadsBackBlank) {
    // Values one step either side of the marker print as the marker at 15 digits.
    const std::optional<double> values[] = {std::nullopt, std::nextafter(BlankMarker, -100.0),
                                            std::nextafter(BlankMarker, 0.0), -99.99990000000001};
    // The comparison below is exact, so a near value must be written with enough digits to read
    // back as itself. Cut to 15 digits it would turn into a blank input.
    CaseWriter w;
    for (const auto& v : values) w.number(v).zone();
    CaseReader r(w.bytes());
    for (const auto& v : values) {
        std::optional<double> got = 1.0;
        ASSERT_TRUE(r.readBlankable(got));
        EXPECT_EQ(got, v) << w.bytes().toStdString();
    }
}

using CaseFileFrames = molvane::test::MolvaneTest;

TEST_F(CaseFileFrames, SaveAndLoadThroughTheProgramFolder) {
    // The extension may be given with its point and in capitals; the file is still named
    // LastFile.tdd.
    const SaveResult s = SaveCaseFile(LastFileName(QStringLiteral(".TDD")),
                                      [](CaseWriter& w) { w.numberLine(2000).numberLine(45.5).blank().endLine(); });
    ASSERT_TRUE(s.ok) << s.message.toStdString();
    EXPECT_EQ(str(readFile(QStringLiteral("LastFile.tdd"))), " 2000 \r\n 45.5 \r\n-99.9999 \r\n");
    // The three lines take 8, 8 and 11 bytes with their CR LF.
    EXPECT_EQ(FileLength(QStringLiteral("LastFile.tdd")), 27);

    // Fewer values than the layout: the rest keep their reset values.
    writeFile(QStringLiteral("LASTFILE.TDD"), " 2000 \r\n 12 \r\n");
    // While this file exists it could be loaded in place of LASTFILE.TDD, and the lookup that
    // ignores letter case would go untested.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("LastFile.tdd"))));
    double marker = 0, speed = 0;
    std::optional<double> optional = 7.0;
    const bool loaded = LoadCaseFile(LastFileName(QStringLiteral("tdd")), [&](CaseReader& r) {
        r.read(marker);
        // This read takes the file's last value; the next one fails and leaves the 7.0.
        r.read(speed);
        r.readBlankable(optional);
    });
    EXPECT_TRUE(loaded) << "found whatever the letter case on disk";
    EXPECT_EQ(marker, 2000);
    EXPECT_EQ(speed, 12);
    EXPECT_EQ(optional, 7.0);
}

TEST_F(CaseFileFrames, MissingEmptyAndUnopenableFilesLoadNothing) {
    // Records whether the load ran its function, which must not happen when there is no file to
    // read.
    bool called = false;
    const auto reader = [&](CaseReader&) { called = true; };
    EXPECT_FALSE(LoadCaseFile(QStringLiteral("nothere.tdd"), reader));
    EXPECT_FALSE(LoadCaseFile(QString(), reader));
    EXPECT_FALSE(called);
    writeFile(QStringLiteral("empty.tdd"), {});
    EXPECT_EQ(FileLength(QStringLiteral("empty.tdd")), 0) << "an empty file counts as missing";
    EXPECT_EQ(FileLength(QStringLiteral("nothere.tdd")), 0);
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("adir")));
    EXPECT_EQ(FileLength(QStringLiteral("adir")), 0);
}

TEST_F(CaseFileFrames, FailedSaveKeepsTheOldFileAndSaysWhy) {
    // A directory in the way of the target: even root cannot rename a file over it.
    ASSERT_TRUE(QDir(folder()).mkpath(QStringLiteral("case.tdd/inner")));
    SaveResult s = SaveCaseFile(QStringLiteral("case.tdd"), [](CaseWriter& w) { w.numberLine(2000); });
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.message.isEmpty());
    EXPECT_TRUE(QDir(path(QStringLiteral("case.tdd/inner"))).exists());

    // A folder that does not exist.
    s = SaveCaseFile(path(QStringLiteral("no/such/folder/x.tdd")), [](CaseWriter& w) { w.numberLine(1); });
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.message.isEmpty());

    // The disk refuses the data part-way (a file-size limit binds root as well).
    writeFile(QStringLiteral("old.tdd"), " 2000 \r\n 1 \r\n");
    struct rlimit previous {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process, so it must be ignored before the limit is lowered; the
    // write then fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = previous;
    // Only the soft limit is lowered, because a process without privileges could not raise the
    // hard one again.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    // The thousand lines come to 6890 bytes, well past the limit of 1000.
    s = SaveCaseFile(QStringLiteral("old.tdd"), [](CaseWriter& w) {
        for (int i = 0; i < 1000; ++i) w.numberLine(i);
    });
    // The limit and the handler belong to the whole process, so both are restored before any check
    // can fail or another test runs.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(s.ok);
    EXPECT_FALSE(s.message.isEmpty());
    EXPECT_EQ(str(readFile(QStringLiteral("old.tdd"))), " 2000 \r\n 1 \r\n");
    // The filter matches part of a name, so a leftover that contains old.tdd would be counted too.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).filter(QStringLiteral("old.tdd")).size(), 1)
        << "no temporary file is left behind";
}

TEST_F(CaseFileFrames, SaveReplacesTheFileWhateverItsLetterCase) {
    writeFile(QStringLiteral("LASTFILE.ADF"), "old\r\n");
    ASSERT_TRUE(SaveCaseFile(LastFileName(QStringLiteral("ADF")), [](CaseWriter& w) { w.numberLine(.5); }).ok);
    EXPECT_EQ(str(readFile(QStringLiteral("LASTFILE.ADF"))), " .5 \r\n");
    // A second spelling beside the first would leave two files that both answer to the same name.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("LastFile.adf"))));
}
