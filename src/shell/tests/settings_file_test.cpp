/*
 * Checks the settings file MOLVANE.CFG as text, as it is read at start-up and as it is written
 * back. One good file of 19 lines, each ended by CR LF, is the base, and most tests replace a line
 * of it, insert one or cut it short. The first tests run SettingsFileText and ReadSettingsText in
 * memory on a SettingsFileData. The later ones put a real file in the fixture's folder and let
 * ReadSettingsAtStartup fill a ProgramContext, with false for the first pass of a start and true
 * for the second. A file that cannot be used is moved to a .bad name, so they check both that copy
 * and what the context holds afterwards.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QPushButton>
#include <functional>

#include "core/program_context.h"
#include "core/prompter.h"
#include "shell/config_window.h"
#include "started_program.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

// The 41 values of line 8 in a freshly defaulted file, indices 0 to 40.
const QByteArray DefaultLine8 =
    " 4  0  1  0  0  1  0  0  0  0  1  1  0  1  0  1  0  1  0  1  0  1  0  0  0  0  1  0  1  0  0  1  0  0  1  0  1 "
    " 0  1  1  6 ";

// Written out by hand rather than produced by the writer, so that a change of format shows up as a
// difference. The position of a line is its meaning: an entry added or dropped here moves every
// line number the tests below pass to WithLine.
QByteArray DefaultFileBytes() {
    return "Molvane\r\n"
           "\r\n"        // word processor: the desktop's opener
           "\r\n"        // paint program
           "\r\n"        // browser
           "\r\n"        // PDF reader, untouched
           "\r\n"        // vehicle programs folder
           "None\r\n" +  // media player
           DefaultLine8 +
           "\r\n"
           "False\r\n"
           "False\r\n"
           "\r\n"  // news id
           "\r\n"
           "\r\n"
           " 0 \r\n"  // option 51
           " 0 \r\n"  // option 52
           "\r\n"
           " 3 \r\n"  // option 50, line width
           "20230609\r\n"
           " 0 \r\n";  // enhanced graphics
}

SettingsFileData Defaulted() {
    SettingsFileData d;
    ApplySettingsDefaults(d);
    d.BuildDate = QStringLiteral("20230609");
    return d;
}

// Expects text whose last line is ended as well: split then gives an empty last piece, which is
// dropped. An unfinished last line would be lost, and with LF alone chop would take a real
// character from each line.
QList<QByteArray> Lines(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (auto& l : lines) l.chop(1);  // the CR
    return lines;
}

// The inverse of Lines for a whole file. Every line gets its CR LF, the last one too, so a list
// cut short gives a file that ends cleanly after a line.
QByteArray Join(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

// The default file with one line (counted from 1) replaced.
QByteArray WithLine(int line, const QByteArray& text) {
    auto lines = Lines(DefaultFileBytes());
    lines[line - 1] = text;
    return Join(lines);
}

TEST(SettingsFileText, DefaultFileByteForByte) {
    EXPECT_EQ(SettingsFileText(Defaulted()), DefaultFileBytes());
    // Guards the test data itself, since the line numbers used below hold only while the base file
    // has 19 lines.
    EXPECT_EQ(Lines(DefaultFileBytes()).size(), 19);
}

// Gives the fields values that differ from their defaults, so a field the writer or the reader
// skips comes back as its default and is noticed.
TEST(SettingsFileText, RoundTripKeepsEveryField) {
    SettingsFileData d = Defaulted();
    d.WordProcessorPath = QStringLiteral("/usr/bin/libreoffice");
    d.PaintProgramPath = QStringLiteral("/opt/Cad Tools/bin/draw");
    d.BrowserPath = QStringLiteral("firefox");
    d.PdfReaderPath = QStringLiteral("/usr/bin/evince");
    // A path takes its whole line, so a comma in it must not split it, although commas do separate
    // the numbers on the options line.
    d.VehicleProgramsFolder = QStringLiteral("/home/jö/Fahrzeuge, alt/Data");  // comma and non-ASCII
    d.MediaPlayerPath = QStringLiteral("/usr/bin/vlc");
    d.ToolbarHidden = true;
    d.StatusBarHidden = true;
    d.SuppressedNewsId = QStringLiteral("News 42, final");
    d.CfgOpt[0] = 2;
    d.CfgOpt[2] = 0;
    d.CfgOpt[opt::SpeedKnots] = 1;
    d.CfgOpt[opt::Speed2Knots] = -3;
    d.CfgOpt[opt::LineWidth] = 5;
    // The options are 16-bit integers; this and the next line take the two ends of that range,
    // which must come back without wrapping.
    d.CfgOpt[40] = 32767;
    d.CfgOpt[39] = -32768;
    d.EnhancedGraphics = 0.5;

    const QByteArray bytes = SettingsFileText(d);
    // A fraction is written without the 0 before its point and with a blank on either side; the
    // reader has to take that form back as 0.5.
    EXPECT_TRUE(bytes.contains("\r\n .5 \r\n"));
    SettingsFileData back;
    const auto r = ReadSettingsText(bytes, back);
    ASSERT_TRUE(r.ok()) << int(r.failure) << " at line " << r.failedLine;
    EXPECT_EQ(r.fieldsRead, SettingsFieldCount);
    EXPECT_EQ(back.WordProcessorPath, d.WordProcessorPath);
    EXPECT_EQ(back.PaintProgramPath, d.PaintProgramPath);
    EXPECT_EQ(back.BrowserPath, d.BrowserPath);
    EXPECT_EQ(back.PdfReaderPath, d.PdfReaderPath);
    EXPECT_EQ(back.VehicleProgramsFolder, d.VehicleProgramsFolder);
    EXPECT_EQ(back.MediaPlayerPath, d.MediaPlayerPath);
    EXPECT_TRUE(back.ToolbarHidden);
    EXPECT_TRUE(back.StatusBarHidden);
    EXPECT_EQ(back.SuppressedNewsId, d.SuppressedNewsId);
    EXPECT_EQ(back.CfgOpt, d.CfgOpt);
    EXPECT_EQ(back.StoredBuildDate, 20230609.0);
    EXPECT_EQ(back.EnhancedGraphics, 0.5);
    // And written again, the same bytes.
    back.BuildDate = d.BuildDate;
    EXPECT_EQ(SettingsFileText(back), bytes);
}

// Each case changes one line of the good file and looks at the field it should reach, in some
// cases also at a neighbour that must stay as it was, which catches a reader that is one line off.
TEST(ReadSettingsText, EachLineFeedsItsField) {
    struct Case {
        int line;
        QByteArray text;
        std::function<bool(const SettingsFileData&)> holds;
    };
    const std::vector<Case> cases = {
        {2, "  /usr/bin/abiword", [](auto& d) { return d.WordProcessorPath == "/usr/bin/abiword"; }},
        {3, "/usr/bin/gimp", [](auto& d) { return d.PaintProgramPath == "/usr/bin/gimp"; }},
        {4, "chromium", [](auto& d) { return d.BrowserPath == "chromium"; }},
        {5, "okular ", [](auto& d) { return d.PdfReaderPath == "okular "; }},
        {6, "/srv/Vehicle Data, 2023", [](auto& d) { return d.VehicleProgramsFolder == "/srv/Vehicle Data, 2023"; }},
        {7, "mpv", [](auto& d) { return d.MediaPlayerPath == "mpv"; }},
        {8, DefaultLine8.left(DefaultLine8.size() - 3) + " 9 ", [](auto& d) { return d.CfgOpt[40] == 9; }},
        {9, "True", [](auto& d) { return d.ToolbarHidden && !d.StatusBarHidden; }},
        {9, "true", [](auto& d) { return !d.ToolbarHidden; }},
        {9, "True ", [](auto& d) { return !d.ToolbarHidden; }},
        {10, "True", [](auto& d) { return d.StatusBarHidden && !d.ToolbarHidden; }},
        {11, "n-2023-07", [](auto& d) { return d.SuppressedNewsId == "n-2023-07"; }},
        {12, "anything", [](auto& d) { return d.SuppressedNewsId.isEmpty(); }},
        {14, " 1 ", [](auto& d) { return d.CfgOpt[51] == 1 && d.CfgOpt[52] == 0; }},
        {15, " 1 ", [](auto& d) { return d.CfgOpt[52] == 1 && d.CfgOpt[51] == 0; }},
        {16, "old stuff", [](auto& d) { return d.CfgOpt[50] == 3; }},
        {17, " 5 ", [](auto& d) { return d.CfgOpt[50] == 5; }},
        {18, "20240101", [](auto& d) { return d.StoredBuildDate == 20240101.0; }},
        {19, " 1 ", [](auto& d) { return d.EnhancedGraphics == 1; }},
        {19, " 2 ", [](auto& d) { return d.EnhancedGraphics == 0; }},
        {19, " .5 ", [](auto& d) { return d.EnhancedGraphics == 0.5; }},
    };
    for (const auto& c : cases) {
        // A new object for each case, so no value read from the case before can make a check pass.
        SettingsFileData d;
        const auto r = ReadSettingsText(WithLine(c.line, c.text), d);
        EXPECT_TRUE(r.ok()) << "line " << c.line << " '" << c.text.constData() << "'";
        EXPECT_TRUE(c.holds(d)) << "line " << c.line << " '" << c.text.constData() << "'";
    }
}

// The first line holds 20 values and the next 21, together the 41 the reader needs. It goes on to
// the next line until it has them all instead of stopping at the line end.
TEST(ReadSettingsText, OptionsMaySpanLinesAndUseCommas) {
    auto lines = Lines(DefaultFileBytes());
    QByteArray first = "4,0,1,0,0,1,0,0,0,0,1,1,0,1,0,1,0,1,0,1";
    QByteArray rest = " 0  1  0  0  0  0  1  0  1  0  0  1  0  0  1  0  1  0  1  1  6";
    lines[7] = first;
    // Every later line moves down by one and the read still succeeds, so fields are taken in
    // sequence after the options and not by a fixed line number.
    lines.insert(8, rest);
    SettingsFileData d;
    const auto r = ReadSettingsText(Join(lines), d);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(d.CfgOpt, DefaultCfgOpt());
    EXPECT_FALSE(d.ToolbarHidden);
}

TEST(ReadSettingsText, AcceptsLineFeedsAlone) {
    QByteArray bytes = DefaultFileBytes();
    bytes.replace("\r\n", "\n");
    SettingsFileData d;
    EXPECT_TRUE(ReadSettingsText(bytes, d).ok());
    EXPECT_EQ(d.CfgOpt, DefaultCfgOpt());
}

TEST(ReadSettingsText, DamagedFilesStopWhereTheyFail) {
    struct Case {
        const char* name;
        QByteArray bytes;
        SettingsReadFailure failure;
        int line;
    };
    const QByteArray good = DefaultFileBytes();
    // The garbage is built with an explicit length of 11 because it begins with a zero byte; taken
    // as a C string it would be empty and test the wrong case. In "option too large", mid(3) drops
    // the leading " 4 ", so 40000 takes the place of option 0 and exceeds the 16-bit limit of
    // 32767.
    const std::vector<Case> cases = {
        {"empty", "", SettingsReadFailure::Missing, 0},
        {"lower-case signature", WithLine(1, "molvane"), SettingsReadFailure::BadSignature, 1},
        {"binary garbage", QByteArray("\x00\xff\xfe\x01MZ\x90\r\n\x00\x00", 11), SettingsReadFailure::BadSignature, 1},
        {"signature only", "Molvane\r\n", SettingsReadFailure::Truncated, 2},
        {"ends after line 18", Join(Lines(good).mid(0, 18)), SettingsReadFailure::Truncated, 19},
        {"ends inside line 8", Join(Lines(good).mid(0, 7)) + " 4  0  1 ", SettingsReadFailure::Truncated, 8},
        {"word in line 8", WithLine(8, QByteArray(DefaultLine8).replace(" 6 ", " six ")), SettingsReadFailure::BadField,
         8},
        {"option too large", WithLine(8, " 40000 " + DefaultLine8.mid(3)), SettingsReadFailure::BadField, 8},
        {"word in line 17", WithLine(17, "three"), SettingsReadFailure::BadField, 17},
        {"empty line 14", WithLine(14, ""), SettingsReadFailure::BadField, 14},
        {"word in line 19", WithLine(19, "on"), SettingsReadFailure::BadField, 19},
    };
    for (const auto& c : cases) {
        SettingsFileData d;
        const auto r = ReadSettingsText(c.bytes, d);
        EXPECT_EQ(r.failure, c.failure) << c.name;
        EXPECT_EQ(r.failedLine, c.line) << c.name;
    }
}

TEST(ReadSettingsText, NeverFailsHardOnMangledFiles) {
    // Each byte of a good file flipped in turn, and the file cut at every length:
    // the reader must report, never crash or read past the end.
    const QByteArray good = DefaultFileBytes();
    // Some changed bytes leave a readable file, such as an x in a path, so failures are counted
    // over the whole run and not expected of each change.
    int failures = 0;
    for (qsizetype i = 0; i < good.size(); ++i) {
        for (char b : {'\0', '\xff', ',', '\n', 'x', '9'}) {
            QByteArray bytes = good;
            bytes[i] = b;
            SettingsFileData d;
            const auto r = ReadSettingsText(bytes, d);
            EXPECT_LE(r.fieldsRead, SettingsFieldCount);
            failures += r.ok() ? 0 : 1;
        }
        SettingsFileData d;
        const auto r = ReadSettingsText(good.left(i), d);
        // Cut before the last number, the file is short; after it, whole.
        EXPECT_EQ(r.ok(), i > good.size() - 4) << "cut at " << i;
    }
    // Shows that the changed bytes did reach the error paths; a reader that accepted everything
    // would otherwise pass the loop above.
    EXPECT_GT(failures, 0);
}

// ---- Start-up read, defaults path and writer ------------------------------------------------

class SettingsStartupTest : public MolvaneTest {
protected:
    // The file lands in the fixture's folder. A test that makes its own context has to set
    // ProgramFolder to folder() before reading, or the read will not find it.
    void writeCfg(const QByteArray& bytes) { writeFile(QStringLiteral("MOLVANE.CFG"), bytes); }
    bool cfgExists() const { return QFile::exists(path(QStringLiteral("MOLVANE.CFG"))); }
    // The first name a set-aside file gets. While it is taken the next copy is numbered, so tests
    // that run several cases and expect this name remove the old copy before each one.
    QString keptPath() const { return path(QStringLiteral("MOLVANE.CFG.bad")); }
};

// Several corrections are made after a good read, and one file triggers them together:
// contradicting options, an option 40 of 0, a browser name to be replaced and a graphics value out
// of range.
TEST_F(SettingsStartupTest, GoodFileIsAppliedWithItsFollowUps) {
    auto line8 = DefaultLine8;
    // 34 and 35 both set: off wins; 36 and 37 both set: full screen wins; 40 stored 0.
    QList<QByteArray> v = line8.simplified().split(' ');
    // Options 34 and 36 are already 1 in the defaults, so setting 35 and 37 is enough to make both
    // pairs contradict themselves.
    v[35] = "1";
    v[37] = "1";
    v[40] = "0";
    v[0] = "2";
    line8 = " " + v.join("  ") + " ";
    auto lines = Lines(DefaultFileBytes());
    lines[3] = "Internet Explorer";
    lines[1] = "/usr/bin/abiword";
    lines[7] = line8;
    lines[8] = "True";
    lines[10] = "n7";
    lines[18] = " 2 ";
    writeCfg(Join(lines));

    auto& c = context();
    const auto out = ReadSettingsAtStartup(c, false);
    EXPECT_TRUE(out.readRan);
    EXPECT_TRUE(out.read.ok());
    EXPECT_FALSE(out.defaultsPath);
    EXPECT_TRUE(out.applyBarFlags);
    EXPECT_EQ(c.settings.DecimalPlaces, 2);
    // The 0 stored in the file is raised to 1 in the settings.
    EXPECT_EQ(c.settings.CfgOpt[40], 1);
    EXPECT_FALSE(c.AutoLoadOn);
    EXPECT_TRUE(c.FullScreen);
    EXPECT_EQ(c.BrowserPath, DefaultBrowserPath);
    EXPECT_EQ(c.WordProcessorPath, "/usr/bin/abiword");
    EXPECT_TRUE(c.ToolbarHidden);
    EXPECT_FALSE(c.StatusBarHidden);
    EXPECT_EQ(c.SuppressedNewsId, "n7");
    EXPECT_EQ(c.SuppressedNewsIdOut, "n7");
    EXPECT_EQ(c.EnhancedGraphics, 0);
    EXPECT_EQ(c.StoredBuildDate, 20230609.0);
    // The file has no line for gravity; it is derived from the unit options after the read, and
    // option 2, set by default, gives 32.2.
    EXPECT_EQ(c.settings.Gravity, 32.2);
    EXPECT_TRUE(cfgExists());

    // Once read, later passes do not read again, and a complete choice needs no repair.
    const auto second = ReadSettingsAtStartup(c, true);
    // Option 0 is 2 by now. A second pass reads again only while that option is still 0, as the
    // test without a file shows.
    EXPECT_FALSE(second.readRan);
    EXPECT_FALSE(second.repairNeeded);
    EXPECT_TRUE(cfgExists());
}

// The browser is replaced only where the whole line is that name; a path that merely ends in it is
// the user's own choice.
TEST_F(SettingsStartupTest, BrowserPathThatOnlyEndsInInternetExplorerStays) {
    writeCfg(WithLine(4, "/opt/Internet Explorer"));
    ReadSettingsAtStartup(context(), false);
    EXPECT_EQ(context().BrowserPath, "/opt/Internet Explorer");
}

// Taking the defaults path is not the same as ApplySettingsDefaults: option 0 stays 0 instead of
// becoming 4, and of the options checked here it sets 28. Gravity still has to come out usable.
TEST_F(SettingsStartupTest, NoFileTakesDefaultsWithGravity) {
    auto& c = context();
    // As at a bare start: no options, no g. Several conversions divide by g.
    c.settings.CfgOpt.fill(0);
    c.settings.Gravity = 0;
    const auto out = ReadSettingsAtStartup(c, false);
    EXPECT_TRUE(out.defaultsPath);
    EXPECT_EQ(out.read.failure, SettingsReadFailure::Missing);
    EXPECT_TRUE(out.keptAs.isEmpty());
    EXPECT_EQ(c.settings.CfgOpt[27], 0);
    EXPECT_EQ(c.settings.CfgOpt[28], 1);
    EXPECT_EQ(c.settings.Gravity, GravityFor(c.settings));
    // Stated apart from GravityFor, so the test would still fail if that function itself gave 0
    // for settings without any unit chosen.
    EXPECT_GT(c.settings.Gravity, 32.0);
    EXPECT_FALSE(c.ToolbarHidden);
    // The second pass tries once more (option 0 is still 0) and ends the same way.
    const auto second = ReadSettingsAtStartup(c, true);
    EXPECT_TRUE(second.readRan);
    EXPECT_TRUE(second.defaultsPath);
    EXPECT_FALSE(second.repairNeeded);
    EXPECT_FALSE(out.applyBarFlags);
    EXPECT_FALSE(QFile::exists(keptPath()));
}

TEST_F(SettingsStartupTest, DamagedFileIsKeptAsideNotDestroyed) {
    const QByteArray good = DefaultFileBytes();
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // The first garbage literal is split after its first byte because the E that follows is a hex
    // digit and would be taken into the escape. Its length of 12 is given since it contains zero
    // bytes.
    const std::vector<Case> cases = {
        {"too few lines", Join(Lines(good).mid(0, 5))},
        {"non-number", WithLine(8, "four and more")},
        {"wrong signature", WithLine(1, "Molvane 2")},
        {"binary garbage", QByteArray("\x7f"
                                      "ELF\x02\x01\x01\x00\x00\x00\xff\xff",
                                      12)},
        // Too large to be read at all: still the user's file, moved rather than left
        // for the next save to overwrite.
        {"too large", good + QByteArray(1 << 20, ' ')},
    };
    for (const auto& k : cases) {
        ScopedProgramContext fresh;
        fresh->ProgramFolder = folder();
        QFile::remove(keptPath());
        writeCfg(k.bytes);
        const auto out = ReadSettingsAtStartup(*fresh, false);
        EXPECT_TRUE(out.defaultsPath) << k.name;
        EXPECT_FALSE(cfgExists()) << k.name;
        EXPECT_EQ(out.keptAs, keptPath()) << k.name;
        // The copy must match byte for byte: the file is moved as it was, not written again from
        // what could be parsed.
        EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG.bad")), k.bytes) << k.name;
        EXPECT_EQ(fresh->settings.CfgOpt[28], 1) << k.name;
        EXPECT_NE(fresh->settings.Gravity, 0) << k.name;
    }
}

class SettingsSetAsideAtStartTest : public SettingsStartupTest {
protected:
    // Runs even when an ASSERT ends the test early, so the settings window does not outlive a
    // failed case. When the test has already deleted it, instance() has to be null here, and
    // deleting null does nothing.
    void TearDown() override {
        delete frmCfgMO::instance();
        SettingsStartupTest::TearDown();
    }
};

TEST_F(SettingsSetAsideAtStartTest, UserIsToldOnceWhereTheOldFileWent) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"wrong signature", WithLine(1, "Molvane 2")},
        {"too large", DefaultFileBytes() + QByteArray((1 << 20) + 1, 'x')},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ScopedProgramContext fresh;  // each a start of its own
        fresh->ProgramFolder = fresh->InstallFolder = folder();
        fresh->prompter = prompter;
        fresh->fileChooser = chooser;
        fresh->launcher = launcher;
        fresh->clock = clock;
        QFile::remove(keptPath());
        QFile::remove(path(QStringLiteral("MOLVANE.CFG")));
        writeCfg(k.bytes);
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        {
            test::StartedProgram p([](frmMain& w) { w.screenSize = [] { return QSize(1280, 1024); }; });
            // An ASSERT, because the next lines index the first message and would read past an
            // empty list.
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown[0].text.contains(QDir::toNativeSeparators(keptPath())));
            EXPECT_EQ(prompter->shown[0].text, SettingsSetAsideMessage(keptPath()));
            EXPECT_FALSE(cfgExists());
            // The second pass asks for new settings, and says nothing more about the file.
            p.secondPass();
            frmCfgMO* cfg = frmCfgMO::instance();
            ASSERT_NE(cfg, nullptr);
            EXPECT_TRUE(cfg->isVisible());
            cfg->AcceptButton()->click();
            EXPECT_TRUE(cfg->lastWriteOk());
            // Still the single message from the start: neither the second pass nor saving the new
            // settings adds one.
            EXPECT_EQ(prompter->shown.size(), 1u);
        }
        // Done after the inner block has ended the started program and before the next case, which
        // has to open a settings window of its own.
        delete frmCfgMO::instance();
        // The new settings went to a new file; the old one is whole under its new name.
        EXPECT_TRUE(cfgExists());
        EXPECT_TRUE(readFile(QStringLiteral("MOLVANE.CFG")).startsWith("Molvane\r\n"));
        EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG.bad")), k.bytes);
    }
}

TEST_F(SettingsStartupTest, EmptyFileIsRemovedWithNothingToKeep) {
    writeCfg("");
    const auto out = ReadSettingsAtStartup(context(), false);
    EXPECT_TRUE(out.defaultsPath);
    EXPECT_FALSE(cfgExists());
    EXPECT_FALSE(QFile::exists(keptPath()));
}

// A file that breaks partway gives nothing: what stood before the break may be the
// break itself. A stray line pushed every later line down one place, so the PDF
// reader's path read "garbage line 3, x" before line 8 failed; a file cut after line
// 18 failed only at its end. Neither reaches the settings or the next settings file.
TEST_F(SettingsStartupTest, FileBreakingPartwayTakesNothing) {
    auto shifted = Lines(DefaultFileBytes());
    shifted[1] = "/usr/bin/abiword";
    shifted.insert(4, "garbage line 3, x");
    auto cut = Lines(DefaultFileBytes());
    // This path and the True below stand well before the cut, so they would show up in the context
    // if fields were applied as they were read.
    cut[1] = "/usr/bin/abiword";
    cut[8] = "True";
    const struct {
        const char* name;
        QByteArray bytes;
        int failedLine;
    } cases[] = {{"a stray line", Join(shifted), 8}, {"cut after line 18", Join(cut.mid(0, 18)), 19}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ScopedProgramContext fresh;
        ProgramContext& c = *fresh;
        c.ProgramFolder = folder();
        c.BuildDate = QStringLiteral("20230609");
        c.PdfReaderPath = QStringLiteral("/usr/bin/okular");  // what the program holds before the read
        const std::array<std::int16_t, opt::Count> before = c.settings.CfgOpt;
        QFile::remove(keptPath());
        writeCfg(k.bytes);
        const auto out = ReadSettingsAtStartup(c, false);
        EXPECT_TRUE(out.defaultsPath);
        EXPECT_EQ(out.read.failedLine, k.failedLine);
        EXPECT_FALSE(out.applyBarFlags);
        EXPECT_EQ(c.PdfReaderPath, "/usr/bin/okular");
        EXPECT_TRUE(c.WordProcessorPath.isEmpty());
        EXPECT_FALSE(c.ToolbarHidden);
        EXPECT_EQ(c.StoredBuildDate, 0);
        for (int i = 0; i < opt::Count; ++i) {
            // The defaults path may change these two options; all others must equal what the
            // context held before the read.
            if (i == opt::BlueBackground || i == opt::BlueBackground + 1) continue;
            EXPECT_EQ(c.settings.CfgOpt[i], before[i]) << i;
        }
        EXPECT_EQ(c.settings.CfgOpt[28], 1);
        EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG.bad")), k.bytes);
        // The settings written next hold nothing of the file.
        ASSERT_TRUE(WriteSettingsFile(c));
        const QByteArray written = readFile(QStringLiteral("MOLVANE.CFG"));
        EXPECT_FALSE(written.contains("garbage"));
        EXPECT_FALSE(written.contains("abiword"));
        // The path the program held before the failed read survives it and is what the next save
        // writes.
        EXPECT_TRUE(written.contains("\r\n/usr/bin/okular\r\n"));
    }
}

// Each start that finds an unreadable file keeps it beside the copies kept before:
// the second never replaces the first, which may hold the only record of the paths.
TEST_F(SettingsStartupTest, EveryUnreadableFileIsKeptBesideTheEarlierOnes) {
    const QByteArray first = WithLine(1, "Molvane 2"), second = WithLine(8, "four and more");
    QList<QByteArray> v = DefaultLine8.simplified().split(' ');
    // Options 10 and 11 are both 1 in the defaults; with both at 0 the file parses without error
    // but lacks a choice the program needs.
    v[10] = v[11] = "0";
    const QByteArray noChoice = WithLine(8, " " + v.join("  ") + " ");
    QStringList told;
    for (const QByteArray& bytes : {first, second}) {
        ScopedProgramContext fresh;
        fresh->ProgramFolder = folder();
        writeCfg(bytes);
        told << ReadSettingsAtStartup(*fresh, false).keptAs;
    }
    // A file that reads but holds no coordinate or angle choice is kept the same way.
    {
        ScopedProgramContext fresh;
        fresh->ProgramFolder = folder();
        writeCfg(noChoice);
        // The first pass accepts this file and leaves it in place; only the second pass, on the
        // same context, moves it away. Both calls are needed to get the third name.
        ASSERT_TRUE(ReadSettingsAtStartup(*fresh, false).read.ok());
        told << ReadSettingsAtStartup(*fresh, true).keptAs;
    }
    // The first copy has no number and later ones count from 2. No copy is removed between the
    // starts here, so each must find a free name.
    EXPECT_EQ(told, QStringList({keptPath(), path("MOLVANE.CFG.2.bad"), path("MOLVANE.CFG.3.bad")}));
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG.bad")), first);
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG.2.bad")), second);
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG.3.bad")), noChoice);
    EXPECT_FALSE(cfgExists());
}

TEST_F(SettingsStartupTest, NoCoordinateOrAngleChoiceAsksForRepairOnSecondPass) {
    QList<QByteArray> v = DefaultLine8.simplified().split(' ');
    v[10] = "0";
    v[11] = "0";
    writeCfg(WithLine(8, " " + v.join("  ") + " "));
    auto& c = context();
    const auto first = ReadSettingsAtStartup(c, false);
    EXPECT_TRUE(first.read.ok());
    // The lack of a choice is not reported on the first pass, although the options have been read
    // by then.
    EXPECT_FALSE(first.repairNeeded);
    const auto second = ReadSettingsAtStartup(c, true);
    EXPECT_TRUE(second.repairNeeded);
    EXPECT_FALSE(cfgExists());
    EXPECT_TRUE(QFile::exists(keptPath()));
    EXPECT_EQ(ConsistencyMessage(),
              "Oops - this is embarrassing!\r\rSomething must have gone wrong, but we can fix it.");
}

TEST_F(SettingsStartupTest, GravityFollowsThePrimarySpeedUnit) {
    // Converts 9.81 metres to feet: times 100 for centimetres, divided by 2.54 for inches and by
    // 12 for feet, about 32.185. Options 3 and 4 use this value, while 1, 2 and 51 use the rounded
    // 32.2.
    const double metric = 9.81 * 100 / 2.54 / 12;
    EXPECT_NEAR(metric, 32.18503937007874, 1e-13);
    struct Case {
        int index;
        double gravity;
    };
    for (const Case k : {Case{1, 32.2}, Case{2, 32.2}, Case{51, 32.2}, Case{3, metric}, Case{4, metric}}) {
        SettingsFileData d = Defaulted();
        // Option 2 is on by default and is cleared first, so that the option under test is the
        // only one of these units set; the case for 2 itself sets it again on the next line.
        d.CfgOpt[2] = 0;
        d.CfgOpt[k.index] = 1;
        writeCfg(SettingsFileText(d));
        ScopedProgramContext fresh;
        fresh->ProgramFolder = folder();
        ASSERT_TRUE(ReadSettingsAtStartup(*fresh, false).read.ok());
        EXPECT_EQ(fresh->settings.Gravity, k.gravity) << "option " << k.index;
    }
}

TEST_F(SettingsStartupTest, WriterNamesNoneMediaPlayerAndItsOwnBuildDate) {
    auto& c = context();
    SettingsFileData d = Defaulted();
    d.PaintProgramPath = QStringLiteral("/Home/User/Bin/Draw");  // letter case kept
    ApplySettingsData(d, c);
    c.MediaPlayerPath.clear();
    c.StoredBuildDate = 20190101;
    ASSERT_TRUE(WriteSettingsFile(c));
    // Writing changes the context too: the cleared media player path becomes None there as well as
    // in the file.
    EXPECT_EQ(c.MediaPlayerPath, "None");
    const QByteArray bytes = readFile(QStringLiteral("MOLVANE.CFG"));
    EXPECT_EQ(bytes, WithLine(3, "/Home/User/Bin/Draw"));

    // Reserved lines of an older file, whatever they hold, are written back empty.
    auto lines = Lines(bytes);
    lines[11] = "legacy";
    lines[12] = "True";
    lines[15] = "x, y";
    writeCfg(Join(lines));
    ScopedProgramContext fresh;
    fresh->ProgramFolder = folder();
    fresh->BuildDate = c.BuildDate;
    ASSERT_TRUE(ReadSettingsAtStartup(*fresh, false).read.ok());
    ASSERT_TRUE(WriteSettingsFile(*fresh));
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), bytes);
}

}  // namespace
}  // namespace molvane
