/*
 * Drives the configuration options without a window. A ConfigOptions object holds which options
 * are selected and enabled, and the functions around it fill it from settings file bytes, from
 * memory or from the defaults. Some clicks change the program context at once and may post a
 * mailbox command, while the unit groups wait in the object until TakeInto or ConfigAccept copies
 * them into CfgOpt. The tests build their files with the program's own writer, alter them, and
 * compare the options, the context and the pending command.
 */
#include "shell/config_options.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/mailbox.h"
#include "core/program_context.h"
#include "shell/settings_file.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::MolvaneTest;

class ConfigOptionsTest : public MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        // The recorder keeps every command sent in posted, while pending() gives the one still
        // waiting. The two differ when a command is replaced or withdrawn.
        mailbox.install(context());
    }
    test::MailboxRecorder mailbox;
};

// A settings file as the writer stores it, with the options given and the rest default.
QByteArray FileWith(ProgramContext& c, const std::function<void(SettingsFileData&)>& edit) {
    // The edit runs last, so the values a test sets win over the defaults and over what the
    // context held.
    SettingsFileData d = TakeSettingsData(c);
    ApplySettingsDefaults(d);
    d.BuildDate = c.BuildDate;
    edit(d);
    return SettingsFileText(d);
}

TEST(ConfigTables, CaptionsKeepTheirAlignmentBlanks) {
    EXPECT_EQ(ConfigOptionCaption(1), QStringLiteral("FEET/SECOND               (f/s)"));
    EXPECT_EQ(ConfigOptionCaption(6), QStringLiteral("MILES/HOUR                 (M/H)"));
    EXPECT_EQ(ConfigOptionCaption(3), QStringLiteral("METERS/SECOND          (m/s)"));
    EXPECT_EQ(ConfigOptionCaption(8), QStringLiteral("KILOMETERS/HOUR      (K/H)"));
    EXPECT_EQ(ConfigOptionCaption(52), QStringLiteral("NAUTICAL MILES/HR     (NM/H)"));
    EXPECT_EQ(ConfigOptionCaption(15), QStringLiteral("Pounds  (PSI)"));
    EXPECT_EQ(ConfigOptionCaption(34), QStringLiteral("AutoLoad  -  ON"));
    EXPECT_EQ(ConfigOptionCaption(25), QStringLiteral("3"));
    EXPECT_EQ(ConfigOptionCaption(33), QStringLiteral("5"));
    // CfgOpt slots 38 to 40 hold values that TakeInto writes itself, not choices the user clicks,
    // so 38 has no caption and 40 lies in no frame.
    EXPECT_EQ(ConfigOptionCaption(38), QString());
    // Every option sits in exactly one frame.
    for (int i : ConfigOptionIndices()) EXPECT_GE(ConfigFrameOf(i), 0) << i;
    // An index without a frame gives -1, so check the result before using it as a subscript of
    // ConfigFrames(). Slot 0 of CfgOpt is no option either: it holds the number of decimal places.
    EXPECT_EQ(ConfigFrameOf(0), -1);
    EXPECT_EQ(ConfigFrameOf(40), -1);
    EXPECT_EQ(ConfigFrames()[std::size_t(ConfigFrameOf(22))].caption,
              QStringLiteral("Acceleration (Selected Modules)"));
    // The array counts from 0 while ConfigPathEdited and ConfigBrowse count rows from 1, so this
    // is the row they call 5.
    EXPECT_EQ(ConfigPathRows()[4].title, QStringLiteral("ZezoVadur Vehicle Data Program Files (Folder)"));
    // The rows name kinds of program, never one desktop's programs.
    QStringList titles;
    for (const ConfigPathRow& r : ConfigPathRows()) titles << r.title;
    EXPECT_EQ(titles.mid(0, 4), (QStringList{"Word Processor", "PDF Reader", "CAD / Paint Program", "Web Browser"}));
    for (const char* windowsName : {"Wordpad", "Internet Explorer", "Paint is", "Windows Media"})
        EXPECT_FALSE(titles.join('|').contains(QLatin1String(windowsName))) << windowsName;
}

// Clicking a primary speed unit: the secondary unit it brings, the secondary that is
// disabled, and the length and weight systems it ties.
TEST_F(ConfigOptionsTest, PrimarySpeedCouplingTable) {
    // The numbers are option indices. The disabled secondary is the primary's own unit: primary
    // f/s (1) brings M/H (6) and disables secondary f/s (5), and primary NM/H (51) disables
    // secondary NM/H (52).
    struct Row {
        int primary, secondary, disabledSecondary, length, weight;
    };
    const Row rows[] = {
        {1, 6, 5, 13, 19}, {2, 5, 6, 13, 19}, {3, 8, 7, 14, 20}, {4, 7, 8, 14, 20}, {51, 6, 52, 13, 19},
    };
    for (const Row& r : rows) {
        ConfigOptions o;
        // Start from the other system so every coupling has something to change.
        o.Click(r.length == 13 ? 4 : 2, context());
        o.Click(r.primary, context());
        SCOPED_TRACE(r.primary);
        EXPECT_TRUE(o.selected(r.primary));
        EXPECT_TRUE(o.selected(r.secondary));
        // One secondary is selected and one disabled. The other three stay enabled, so the user
        // may still pick a secondary other than the one the primary brought.
        for (int s : {5, 6, 7, 8, 52}) {
            EXPECT_EQ(o.enabled(s), s != r.disabledSecondary) << s;
            if (s != r.secondary) {
                EXPECT_FALSE(o.selected(s)) << s;
            }
        }
        // Length and weight are tied more tightly than the secondary speed: the other system is
        // disabled as well as cleared, so it can't be chosen while this primary stands.
        const int otherLength = r.length == 13 ? 14 : 13, otherWeight = r.weight == 19 ? 20 : 19;
        EXPECT_TRUE(o.selected(r.length) && o.enabled(r.length));
        EXPECT_TRUE(o.selected(r.weight) && o.enabled(r.weight));
        EXPECT_FALSE(o.selected(otherLength) || o.enabled(otherLength));
        EXPECT_FALSE(o.selected(otherWeight) || o.enabled(otherWeight));
        // The primaries behave as one group although 51 is numbered far from the rest.
        for (int p : {1, 2, 3, 4, 51})
            if (p != r.primary) {
                EXPECT_FALSE(o.selected(p));
            }
    }
}

TEST_F(ConfigOptionsTest, ClickActionsChangeMemoryAtOnce) {
    ProgramContext& c = context();
    ConfigOptions o;
    // Option 24 stands for two decimals (25 has the caption 3). The number goes to DecimalPlaces
    // and to CfgOpt slot 0, and the two must agree.
    o.Click(24, c);
    EXPECT_EQ(c.settings.DecimalPlaces, 2);
    EXPECT_EQ(c.settings.CfgOpt[0], 2);
    // 27 and 28 exclude each other, and each click rewrites both flags in memory without waiting
    // for an accept.
    o.Click(27, c);
    EXPECT_EQ(c.settings.CfgOpt[27], 1);
    EXPECT_EQ(c.settings.CfgOpt[28], 0);
    o.Click(28, c);
    EXPECT_EQ(c.settings.CfgOpt[27], 0);
    EXPECT_EQ(c.settings.CfgOpt[28], 1);
    EXPECT_FALSE(o.selected(27));
    // The line width is stored as a number in one slot, not as a flag per option: option 33,
    // captioned 5, puts 5 there.
    o.Click(33, c);
    EXPECT_EQ(c.settings.CfgOpt[opt::LineWidth], 5);
    o.Click(35, c);
    EXPECT_FALSE(c.AutoLoadOn);
    EXPECT_EQ(mailbox.pending(), mailbox::ApplySettings);
    // The size command takes the place of the ApplySettings left by the click before it, so
    // pending() shows the later one.
    o.Click(37, c);
    EXPECT_TRUE(c.FullScreen);
    EXPECT_EQ(mailbox.pending(), mailbox::SizeMainWindow);
    // Clicked in this order so that 21 has a selected neighbour to clear.
    o.Click(22, c);
    o.Click(21, c);
    EXPECT_TRUE(o.selected(21));
    EXPECT_FALSE(o.selected(22));
    // Unit groups reach CfgOpt only at Accept.
    o.Click(3, c);
    EXPECT_EQ(c.settings.CfgOpt[3], 0);
    // This copy moves the unit choice into memory: slot 3 goes from 0 to 1 here and not at the
    // click. Slots 38 to 40 are filled in the same call.
    o.TakeInto(c.settings);
    EXPECT_EQ(c.settings.CfgOpt[3], 1);
    EXPECT_EQ(c.settings.CfgOpt[38], 1);
    EXPECT_EQ(c.settings.CfgOpt[39], 1);
    EXPECT_EQ(c.settings.CfgOpt[40], 6);
}

TEST_F(ConfigOptionsTest, DefaultsReproduceTheFreshFileAndLeaveTheToolbarRefreshInTheMailbox) {
    ProgramContext& c = context();
    // A value other than the default, so that finding 4 further down proves the defaults were
    // applied.
    c.settings.DecimalPlaces = 0;
    c.WordProcessorPath = QStringLiteral("/usr/bin/abiword");
    c.PdfReaderPath = QStringLiteral("/usr/bin/evince");
    ConfigOptions o;
    EXPECT_EQ(ConfigLoad(o, QByteArray(), c), ConfigLoadOutcome::Defaults);
    // The window's size the default clicks posted is withdrawn; the toolbar's captions
    // are refreshed from the defaults.
    EXPECT_GE(mailbox.posted.size(), 2u);
    EXPECT_EQ(mailbox.pending(), mailbox::ApplySettings);
    EXPECT_EQ(c.settings.DecimalPlaces, 4);
    EXPECT_TRUE(c.AutoLoadOn);
    EXPECT_FALSE(c.FullScreen);
    EXPECT_EQ(c.WordProcessorPath, DefaultWordProcessorPath);
    EXPECT_EQ(c.PdfReaderPath, QStringLiteral("/usr/bin/evince"));  // the defaults keep it
    o.TakeInto(c.settings);
    // Comparing the whole array also catches a default click that leaves a stray flag in a slot no
    // other check looks at.
    EXPECT_EQ(c.settings.CfgOpt, DefaultCfgOpt());
}

TEST_F(ConfigOptionsTest, LoadReplaysTheFileInOrder) {
    ProgramContext& c = context();
    // Primary m/s with secondary f/s: the stored secondary comes after the coupling.
    {
        // A fresh object for each file, so that no selection from one load can pass for the result
        // of the next.
        ConfigOptions o;
        const QByteArray bytes = FileWith(c, [](SettingsFileData& d) {
            d.CfgOpt[2] = 0, d.CfgOpt[3] = 1, d.CfgOpt[5] = 1, d.CfgOpt[13] = 0, d.CfgOpt[14] = 1;
            d.CfgOpt[19] = 0, d.CfgOpt[20] = 1;
        });
        ASSERT_EQ(ConfigLoad(o, bytes, c), ConfigLoadOutcome::FromFile);
        // Clicking primary 3 brings secondary 8. That 5 is selected and 8 is not shows that the
        // stored secondary was replayed after the primary.
        EXPECT_TRUE(o.selected(3));
        EXPECT_TRUE(o.selected(5));
        EXPECT_FALSE(o.selected(8));
        EXPECT_TRUE(o.selected(14));
        // The window size comes last among the clicks: its command is in the mailbox.
        EXPECT_EQ(mailbox.pending(), mailbox::SizeMainWindow);
    }
    // Primary NM/H: applied after every other option, it brings M/H, Imperial, pounds.
    {
        ConfigOptions o;
        const QByteArray bytes = FileWith(c, [](SettingsFileData& d) {
            // The metric choices 7, 14 and 20 contradict primary 51 on purpose. Had 51 been
            // replayed before them, they would still be selected at the end; as it comes last, its
            // coupling replaces them with 6, 13 and 19.
            d.CfgOpt[2] = 0, d.CfgOpt[5] = 0, d.CfgOpt[7] = 1, d.CfgOpt[13] = 0, d.CfgOpt[14] = 1;
            d.CfgOpt[19] = 0, d.CfgOpt[20] = 1, d.CfgOpt[51] = 1;
        });
        ASSERT_EQ(ConfigLoad(o, bytes, c), ConfigLoadOutcome::FromFile);
        EXPECT_TRUE(o.selected(51));
        EXPECT_TRUE(o.selected(6));
        EXPECT_TRUE(o.selected(13));
        EXPECT_TRUE(o.selected(19));
        EXPECT_FALSE(o.selected(7));
        EXPECT_FALSE(o.enabled(52));
    }
}

TEST_F(ConfigOptionsTest, LoadRepairsAndSkipsAsTheLinesSay) {
    ProgramContext& c = context();
    c.EnhancedGraphics = 0.5;
    QByteArray bytes = FileWith(c, [](SettingsFileData& d) {
        // This folder and the browser value on the next line are stored texts that loading does
        // not accept as paths; both come back as the defaults.
        d.VehicleProgramsFolder = QStringLiteral("999 none");
        d.BrowserPath = QStringLiteral("Internet Explorer");
        // Differs from the 5 that option 33 would give, and is stored after the line spoilt below,
        // so reading it back shows that the load went on past that line.
        d.CfgOpt[opt::LineWidth] = 4;
        d.SuppressedNewsId = QStringLiteral("00042");
    });
    // An older, shorter layout: lines 19 missing; line 14 unreadable and skipped.
    QList<QByteArray> lines = bytes.split('\n');
    lines[13] = "x\r";
    bytes = lines.mid(0, 18).join('\n') + '\n';
    ConfigOptions o;
    ASSERT_EQ(ConfigLoad(o, bytes, c), ConfigLoadOutcome::FromFile);
    EXPECT_EQ(c.VehicleProgramsFolder, DefaultVehicleProgramsFolder);
    EXPECT_EQ(c.BrowserPath, DefaultBrowserPath);
    EXPECT_EQ(c.settings.CfgOpt[opt::LineWidth], 4);  // line 17 still read
    EXPECT_DOUBLE_EQ(c.EnhancedGraphics, 0.5);        // line 19 missing: kept
    EXPECT_EQ(c.SuppressedNewsId, QStringLiteral("00042"));
    EXPECT_TRUE(c.SuppressedNewsIdOut.isEmpty());  // the id to write is not the id read
}

TEST_F(ConfigOptionsTest, FailureUpToLine12TakesTheDefaultsKeepingWhatWasRead) {
    ProgramContext& c = context();
    QByteArray bytes = FileWith(c, [](SettingsFileData& d) { d.WordProcessorPath = QStringLiteral("/opt/wp"); });
    // "None" with its line end is six bytes, so the cut falls right behind that line. The next
    // line, where numbers are expected, then fails to read.
    bytes = bytes.left(bytes.indexOf("None\r\n") + 6) + "not numbers\r\n";
    ConfigOptions o;
    EXPECT_EQ(ConfigLoad(o, bytes, c), ConfigLoadOutcome::Defaults);
    EXPECT_EQ(c.WordProcessorPath, DefaultWordProcessorPath);  // the defaults set every path row
    ConfigOptions wrong;
    // A file that ends after a single line takes the same way out as one with an unreadable line.
    EXPECT_EQ(ConfigLoad(wrong, QByteArray("molvane\r\n"), c), ConfigLoadOutcome::Defaults);
}

TEST_F(ConfigOptionsTest, SilentLoadTakesMemoryWithoutActions) {
    ProgramContext& c = context();
    c.settings.CfgOpt = DefaultCfgOpt();
    c.settings.CfgOpt[2] = 0;
    // A click on 4 would bring secondary 7. Leaving the default 5 beside it makes a pair that can
    // only survive if the load sets the options without running click actions.
    c.settings.CfgOpt[4] = 1;  // K/H as memory holds it, secondary left as f/s
    c.AutoLoadOn = false;
    // With this flag raised, empty bytes make the load take the options from memory; in the
    // defaults test above, with no flag raised, they led to the defaults.
    c.SuppressEvents = true;
    ConfigOptions o;
    EXPECT_EQ(ConfigLoad(o, QByteArray(), c), ConfigLoadOutcome::FromMemory);
    EXPECT_TRUE(o.selected(4));
    EXPECT_TRUE(o.selected(5));  // no coupling ran
    // 34 and 35 follow c.AutoLoadOn, turned off above, although the default array copied into
    // CfgOpt has it on.
    EXPECT_TRUE(o.selected(35));
    EXPECT_FALSE(o.selected(34));
    EXPECT_EQ(mailbox.pending(), mailbox::None);
}

TEST_F(ConfigOptionsTest, AcceptWritesTheFileAndSetsGravity) {
    ProgramContext& c = context();
    ConfigOptions o;
    // Starts from a known set of options, so the one click below accounts for every difference in
    // the file.
    ConfigDefaults(o, c);
    o.Click(3, c);
    ASSERT_TRUE(ConfigAccept(o, c));
    // Metric gravity turned into feet: 9.81 m is 981 cm, 981 / 2.54 = 386.22 inches, and divided
    // by 12 that is about 32.185. The imperial choice further down gives 32.2 instead, so the two
    // systems can be told apart.
    EXPECT_DOUBLE_EQ(c.settings.Gravity, 9.81 * 100 / 2.54 / 12);
    EXPECT_TRUE(c.PictureRefreshHold);
    // The expected text is built from the context after the accept, so this proves that file and
    // memory agree but not that the values are right. The literal line checked next does that.
    EXPECT_EQ(readFile(QStringLiteral("MOLVANE.CFG")), SettingsFileText([&] {
                  SettingsFileData d = TakeSettingsData(c);
                  d.BuildDate = c.BuildDate;
                  return d;
              }()));
    // The first number is slot 0, the decimals, and each later one is the next slot: the 1 in slot
    // 3 is primary m/s, slot 8 its secondary K/H, and slots 14 and 20 the metric length and
    // weight.
    EXPECT_TRUE(readFile(QStringLiteral("MOLVANE.CFG"))
                    .contains(" 4  0  0  1  0  0  0  0  1  0  1  1  0  0  1  1  0  1  0  0  1  1 "));
    o.Click(2, c);
    ASSERT_TRUE(ConfigAccept(o, c));
    EXPECT_DOUBLE_EQ(c.settings.Gravity, 32.2);
}

TEST_F(ConfigOptionsTest, PathRowsTypingAndBrowsing) {
    ProgramContext& c = context();
    c.WordProcessorPath = QStringLiteral("/usr/bin/abiword");
    c.BrowserPath = QStringLiteral("/usr/bin/firefox");
    c.VehicleProgramsFolder = QStringLiteral("/opt/veh");
    // A single blank counts as emptying the row. The returned text is what the row should then
    // show.
    EXPECT_EQ(ConfigPathEdited(6, QStringLiteral(" "), c), QString());
    EXPECT_TRUE(c.MediaPlayerPath.isEmpty());
    ConfigPathEdited(5, QStringLiteral("/srv/vehicle"), c);
    EXPECT_EQ(c.VehicleProgramsFolder, QStringLiteral("/srv/vehicle"));
    EXPECT_EQ(mailbox.pending(), mailbox::None);  // typing a folder posts nothing
    // The PDF reader row edits the reader the help documents open with; the settings
    // file keeps it on its own line as before.
    ConfigPathEdited(2, QStringLiteral("/usr/bin/okular"), c);
    EXPECT_EQ(c.PdfReaderPath, QStringLiteral("/usr/bin/okular"));
    ASSERT_TRUE(WriteSettingsFile(c));
    // value(4) is the fifth line of the file, counted from 0.
    EXPECT_EQ(QString::fromLatin1(readFile(QStringLiteral("MOLVANE.CFG"))).split(QStringLiteral("\r\n")).value(4),
              QStringLiteral("/usr/bin/okular"));

    // Cancel keeps every row, the browser's included.
    chooser->answers = {QString(), QString(), QString()};
    // Each Browse uses up one of the three empty answers. An empty answer is a Cancel: the call
    // returns false and the path stays.
    EXPECT_FALSE(ConfigBrowse(1, c));
    EXPECT_FALSE(ConfigBrowse(4, c));
    EXPECT_FALSE(ConfigBrowse(5, c));
    EXPECT_EQ(c.WordProcessorPath, QStringLiteral("/usr/bin/abiword"));
    EXPECT_EQ(c.BrowserPath, QStringLiteral("/usr/bin/firefox"));
    EXPECT_EQ(c.VehicleProgramsFolder, QStringLiteral("/srv/vehicle"));
    EXPECT_EQ(mailbox.pending(), mailbox::None);
    // The requests are in call order, rows 1, 4 and 5, so the last is the one that asks for a
    // folder and not a file.
    ASSERT_EQ(chooser->requests.size(), 3u);
    EXPECT_EQ(chooser->requests[0].title, QStringLiteral("Open as Word Processor"));
    EXPECT_EQ(chooser->requests[1].title, QStringLiteral("Open as Internet Browser"));
    EXPECT_TRUE(chooser->requests[0].open);
    EXPECT_FALSE(chooser->requests[0].chooseFolder);
    EXPECT_TRUE(chooser->requests[2].chooseFolder);
    EXPECT_EQ(chooser->requests[2].title, QStringLiteral("Select folder and Click OK"));

    chooser->answers = {QStringLiteral("/usr/bin/chromium"), QStringLiteral("/data/veh")};
    EXPECT_TRUE(ConfigBrowse(4, c));
    EXPECT_EQ(c.BrowserPath, QStringLiteral("/usr/bin/chromium"));
    EXPECT_TRUE(ConfigBrowse(5, c));
    EXPECT_EQ(c.VehicleProgramsFolder, QStringLiteral("/data/veh"));
    // Browsing to a path posts this command, unlike the typing above, which left the mailbox
    // empty.
    EXPECT_EQ(mailbox.pending(), mailbox::SetupOutsidePrograms);
}

TEST_F(ConfigOptionsTest, ColourButtonsSkipTheExtraDarkRed) {
    ProgramContext& c = context();
    EXPECT_EQ(ConfigDrawColor(6, c), QStringLiteral("#800080"));  // magenta, palette colour 5
    EXPECT_EQ(ConfigDrawColor(5, c), QStringLiteral("#800000"));
    EXPECT_EQ(ConfigDrawColor(1, c), QStringLiteral("#000000"));
    EXPECT_EQ(ConfigDrawColor(16, c), QStringLiteral("#ffffff"));
    // Buttons count from 1 (black) to 16 (white). A number past the end gives an empty string, not
    // a colour.
    EXPECT_TRUE(ConfigDrawColor(17, c).isEmpty());
}

}  // namespace
}  // namespace molvane
