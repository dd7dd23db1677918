/*
 * Drives the yaw window as a user would, by typing into inputs, clicking numbered commands and
 * sending key codes, then reads the captions, panels and clipboard. Each keystroke solves the case
 * again, so the tests look at the outputs straight after typing. The fixture sets the shared
 * settings before a window is opened, and the expected numbers depend on them. The order of steps
 * inside a test matters, because inputs, table cells and open pages carry over from one step to
 * the next.
 */
#include "calculators/yaw/yaw_window.h"

#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>
#include <utility>
#include <vector>

#include "calculators/common/tests/calculator_test_support.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "forms/copy_option.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"

namespace molvane::yaw {
namespace {

// Sets up the units, opens windows of one fixed size and types the sample curve. The settings are
// shared by all windows, so they are assigned anew for each test, after the base class has done
// its own set-up.
class YawWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();  // f/s, M/H, ft, 4 decimals
    }
    static std::unique_ptr<frmYaw> open() { return molvane::test::OpenWindow<frmYaw>(1100, 700); }
    // The track is typed in inches: 60 in are the 5 ft of the model tests, so the results must
    // agree with theirs. The window should have no radius yet, since typing a chord would empty
    // it.
    static void chorded(frmYaw& w) {
        calc::test::TypeCase(
            w, {{Chord, "200"}, {MiddleOrdinate, "20"}, {Mu, ".7"}, {Superelevation, ".02"}, {Track, "60"}});
    }
};

TEST_F(YawWindowTest, TypingSolvesTheCurveAndKeepsRadiusAndChordApart) {
    auto w = open();
    EXPECT_TRUE(w->caption().startsWith(QStringLiteral("Yaw/Critical Speed")));
    chorded(*w);
    // Window outputs drop trailing zeros and carry their unit, so 260.0000 from the model reads "
    // 260  ft" here. The first space is part of the text.
    EXPECT_EQ(w->Dataout(frmYaw::RadiusOutput)->text(), " 260  ft");
    EXPECT_EQ(w->Dataout(frmYaw::AdjustedRadiusOutput)->text(), " 257.5  ft");
    EXPECT_EQ(w->Dataout(frmYaw::TrackOutput)->text(), " 60  in");
    EXPECT_EQ(w->Dataout(frmYaw::ArcAngleOutput)->text(), " 45.7036  degrees");
    EXPECT_EQ(w->Dataout(frmYaw::SpeedPrimaryOutput)->text(), " 77.2649  f/s");
    EXPECT_EQ(w->Dataout(frmYaw::DistanceOutput)->text(), " 205.4025  ft");
    EXPECT_EQ(w->Dataout(frmYaw::TimeOutput)->text(), " 2.6584  seconds");
    EXPECT_TRUE(w->Frame(2)->isEnabled());

    // A radius gives up the chord and middle ordinate.
    test::TypeIntoInput(*w, Radius, QStringLiteral("300"));
    EXPECT_TRUE(w->Label(Chord)->caption().isEmpty());
    EXPECT_TRUE(w->Case.middleOrdinate.blank());
    EXPECT_EQ(w->Dataout(frmYaw::SpeedPrimaryOutput)->text(), " 83.0496  f/s");
    EXPECT_EQ(w->Dataout(frmYaw::SpeedSecondaryOutput)->text(), " 56.6247  M/H");
    EXPECT_EQ(w->Dataout(frmYaw::DistanceOutput)->text(), " 934.6238  ft");
    EXPECT_EQ(w->Dataout(frmYaw::TimeOutput)->text(), " 11.2537  seconds");
    EXPECT_EQ(w->LabelF(2)->text(), "V = SQR((300-5/2)*(.7+(.02))*32.2)");
    EXPECT_EQ(w->Label7->text(), "or");
    // The window says what the radius emptied while it is typed, and no longer once
    // another input is.
    EXPECT_EQ(w->bindings().noteLineText(), "Radius typed: Chord and Middle Ordinate emptied");
    // Typing the same value again still counts as another input being typed, which is enough to
    // clear the note.
    test::TypeIntoInput(*w, Track, QStringLiteral("60"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    // A chord gives up the radius, and says so; a radius typed over an empty chord
    // empties nothing and says nothing.
    test::TypeIntoInput(*w, Chord, QStringLiteral("200"));
    EXPECT_TRUE(w->Case.radius.blank());
    EXPECT_EQ(w->bindings().noteLineText(), "Chord typed: Radius emptied; Middle Ordinate: Missing");
    test::TypeIntoInput(*w, Radius, QStringLiteral("300"));
    // Only the chord is named, because the middle ordinate was already blank and nothing was lost
    // there.
    EXPECT_EQ(w->bindings().noteLineText(), "Radius typed: Chord emptied");
    test::TypeIntoInput(*w, Track, QStringLiteral("60"));
    test::TypeIntoInput(*w, Radius, QStringLiteral("310"));
    EXPECT_EQ(w->bindings().noteLineText(), "");

    // Mu emptied: every output empty, the panel disabled.
    test::TypeOver(*w, Mu, QString());
    EXPECT_TRUE(w->Dataout(frmYaw::SpeedPrimaryOutput)->text().isEmpty());
    EXPECT_TRUE(w->Dataout(frmYaw::RadiusOutput)->text().isEmpty());
    EXPECT_FALSE(w->Frame(2)->isEnabled());
    EXPECT_TRUE(w->LabelF(2)->text().isEmpty());

    // A track of 0 hides the adjusted radius.
    test::TypeIntoInput(*w, Mu, QStringLiteral(".7"));
    test::TypeIntoInput(*w, Track, QStringLiteral("0"));
    // With no track to take off, the adjusted radius would only repeat the radius.
    EXPECT_FALSE(w->Dataout(frmYaw::AdjustedRadiusOutput)->isVisible());

    // Enter walks 1..6, round.
    w->Label_Click(Track);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Radius);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), Track);
}

// The results' column keeps the room of a typical result from the start: the first
// results of a case move none of the commands beside it (they moved 34 px).
TEST_F(YawWindowTest, TheFirstResultsMoveNoCommand) {
    auto w = open();
    // Positions are read only once the layouts have settled, here and after typing. Otherwise a
    // pending layout could pass for a moved button, or hide one.
    test::SettleLayouts();
    std::vector<std::pair<QPushButton*, QPoint>> before;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isVisibleTo(w.get())) before.emplace_back(b, b->mapTo(w.get(), QPoint()));
    ASSERT_FALSE(before.empty());
    chorded(*w);
    test::SettleLayouts();
    // Makes sure results are really on show. Without them nothing could have pushed the buttons
    // and the comparison would prove nothing.
    ASSERT_EQ(w->Dataout(frmYaw::ArcAngleOutput)->text(), " 45.7036  degrees");
    for (const auto& [b, at] : before) EXPECT_EQ(b->mapTo(w.get(), QPoint()), at) << b->text().toStdString();
}

TEST_F(YawWindowTest, ImpossibleInputsShowNoResultsAndSayWhy) {
    // Each row names the input, the keys typed into it and the note expected. The backspaces first
    // erase what chorded() typed, two for ".7", "60" or "20" and three for "200" or ".02", so a
    // change to the sample values must change their number too.
    calc::test::ExpectEachRefused<frmYaw>(
        {
            {Mu, "\b\b1e308", "Mu: Out of range"},
            {Mu, "\b\b-.7", "Mu: Must not be below 0"},
            {Track, "\b\b-60", "Vehicle Track: Must not be below 0"},
            {Chord, "\b\b\b-200", "Chord: Must be above 0"},
            {MiddleOrdinate, "\b\b0", "Middle Ordinate: Must be above 0"},
            {Superelevation, "\b\b\b-.8", "Superelevation: Mu + Superelevation must be above 0"},
            {MiddleOrdinate, "\b\b1e308",
             "Chord: Chord and Middle Ordinate give no curve; Middle Ordinate: Chord and Middle Ordinate give no "
             "curve"},
            {Mu, "\b\bx", "Mu: Not a number"},
        },
        [] {
            // The starting window is solved in full, so outputs found empty afterwards were
            // emptied by the refused input and not blank from the start.
            auto w = open();
            chorded(*w);
            return w;
        },
        [](frmYaw& w) { return !w.Dataout(frmYaw::SpeedPrimaryOutput)->text().isEmpty(); },
        [](frmYaw& w, const calc::test::Refusal& c) {
            // The loop depends on the output indices running without a gap from
            // AdjustedRadiusOutput to SpeedSecondaryOutput.
            for (int d = frmYaw::AdjustedRadiusOutput; d <= frmYaw::SpeedSecondaryOutput; ++d)
                EXPECT_TRUE(w.Dataout(d)->text().isEmpty()) << d;
            EXPECT_TRUE(w.LabelF(2)->text().isEmpty());
            EXPECT_EQ(w.bindings().noteLineText(), c.note);
        });
}

TEST_F(YawWindowTest, CopyPutsTheSpeedOnTheClipboardUntilTheNextEdit) {
    auto w = open();
    test::TypeIntoInput(*w, Radius, QStringLiteral("300"));
    test::TypeIntoInput(*w, Mu, QStringLiteral(".7"));
    w->copy->copy();
    EXPECT_TRUE(w->copy->marked());
    // Blank superelevation and track count as 0, so the speed is SQR(300 x .7 x 32.2) = 82.23138,
    // cut to four decimals. The clipboard gets the bare number, without the leading space or the
    // unit.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "82.2313");
    test::TypeIntoInput(*w, Mu, QStringLiteral(".8"));
    // The mark says that the clipboard matches the speed on show, so it has to go as soon as an
    // input changes the speed.
    EXPECT_FALSE(w->copy->marked());
}

TEST_F(YawWindowTest, AutoFillTablesAndTheUncertaintyPage) {
    auto w = open();
    test::TypeIntoInput(*w, Radius, QStringLiteral("300"));
    test::TypeIntoInput(*w, Mu, QStringLiteral(".7"));
    test::TypeIntoInput(*w, Superelevation, QStringLiteral(".02"));
    test::TypeIntoInput(*w, Track, QStringLiteral("60"));
    // Command 4 opens the table menu in Frame(0) and puts the editor on its first cell. The cells
    // and percentages typed below belong to that menu.
    w->Command_Click(4);
    EXPECT_TRUE(w->Frame(0)->isVisible());
    EXPECT_TRUE(w->Option1(3)->isChecked());
    EXPECT_FALSE(w->Option1(4)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), FirstCell);
    test::TypeIntoInput(*w, RangePercent, QStringLiteral("10"));
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("5"));
    w->Command_Click(10);
    // AutoFill spreads each row around its input: 300 less and plus 10 percent is 270 and 330, and
    // the step is 5 percent of 300, 15. The chord is blank, so its row is filled from 0.
    EXPECT_EQ(w->Label(RowCell(RadiusRow))->caption(), "270");
    EXPECT_EQ(w->Label(RowCell(RadiusRow) + 1)->caption(), "330");
    EXPECT_EQ(w->Label(RowCell(RadiusRow) + 2)->caption(), "15");
    EXPECT_EQ(w->Label(RowCell(ChordRow))->caption(), "0");

    // The walk goes from the inputs into the menu beside them, through its cells and
    // percentages, and round to the first input.
    w->Label_Click(Track);
    // Key 40 (Down) leaves the last input for the first menu cell while the menu is open. With the
    // menu closed, the walk stays among the inputs.
    w->Form_KeyDown(40, 0);
    EXPECT_EQ(w->editLabelIndex(), FirstCell);
    w->Label_Click(IntervalPercent);
    w->Form_KeyDown(40, 0);
    EXPECT_EQ(w->editLabelIndex(), Radius);

    test::TypeIntoInput(*w, RowCell(RadiusRow), QStringLiteral("100"));
    test::TypeIntoInput(*w, RowCell(RadiusRow) + 1, QStringLiteral("200"));
    test::TypeIntoInput(*w, RowCell(RadiusRow) + 2, QStringLiteral("10"));
    w->Command_Click(5);
    EXPECT_TRUE(w->Frame(5)->isVisible());
    // Row 0 of the panel holds the headings, so the eleventh row of values, 200 ft, is at row 11.
    // The panel is indexed by row first, then column.
    EXPECT_EQ(w->table->cell(11, 0), "200.0000");
    EXPECT_EQ(w->tables->pageCount, 1);
    w->tables->returnFromTables();

    // After AutoFill again the uncertainty page asks nothing.
    w->Command_Click(10);
    w->Command_Click(8);
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_EQ(w->table->cell(1, 0), "High         Radius");
    EXPECT_EQ(w->table->cell(1, 2), "330");
    EXPECT_EQ(w->table->cell(16, 4), "Square Root:");
    w->tables->returnFromTables();

    // With only the radius and friction rows filled the Auto~Cycler goes between them,
    // from this window's own position.
    w->Command_Click(5);
    // Opening a table sets TableRow to the row chosen in the menu, and the Auto~Cycler moves on
    // from there. After the last filled row it returns to the first.
    EXPECT_EQ(w->TableRow, RadiusRow);
    w->tables->autoCycler();
    EXPECT_EQ(w->TableRow, FrictionRow);
    EXPECT_EQ(w->table->summary(0)->text(), "Surface Friction");
    w->tables->autoCycler();
    EXPECT_EQ(w->TableRow, RadiusRow);
    auto other = open();
    // The cycle position belongs to its window. A second window starts at 0 although the first has
    // already cycled.
    EXPECT_EQ(other->tables->cycleIteration, 0);
}

TEST_F(YawWindowTest, GraphicsPagesOpenCycleAndClose) {
    auto w = open();
    test::TypeIntoInput(*w, Radius, QStringLiteral("300"));
    test::TypeIntoInput(*w, Mu, QStringLiteral(".7"));
    w->Command_Click(0);
    EXPECT_EQ(w->GraphView, 1);
    EXPECT_TRUE(w->Picture1(0)->isVisible());
    // Esc on page 1 shows page 2, Esc on page 2 closes the graphics.
    EXPECT_TRUE(w->Form_KeyPress(27));
    EXPECT_EQ(w->GraphView, 2);
    EXPECT_TRUE(w->Picture1(1)->isVisible());
    // The inputs in Frame(1) are hidden while a graphics page is open and must come back when it
    // closes.
    EXPECT_FALSE(w->Frame(1)->isVisible());
    EXPECT_TRUE(w->Form_KeyPress(27));
    EXPECT_EQ(w->GraphView, 0);
    EXPECT_FALSE(w->Picture1(0)->isVisible());
    EXPECT_FALSE(w->Picture1(1)->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    // Graphics pressed twice opens and closes page 1.
    w->Command_Click(0);
    w->Command_Click(0);
    EXPECT_EQ(w->GraphView, 0);
    // A radius of 0 leaves the sketch empty.
    test::TypeIntoInput(*w, Radius, QStringLiteral("0"));
    w->Command_Click(0);
    EXPECT_TRUE(w->Picture1(0)->isVisible());
}

TEST_F(YawWindowTest, CaseFilesKeepFullPrecisionAndRefuseOtherFiles) {
    auto w = open();
    chorded(*w);
    // Two decimals more than the display shows, so a value saved from the caption instead of from
    // Case would be noticed.
    test::TypeIntoInput(*w, Chord, QStringLiteral("200.123456"));
    w->Case.rangePercent = 10;
    w->Case.intervalPercent = 2;
    ASSERT_TRUE(w->saveCase(path("a.yaw")));
    const QByteArray saved = readFile("a.yaw");
    // The radius comes first after the opening line. It is blank here, and a blank is written as
    // -99.9999.
    EXPECT_TRUE(saved.startsWith(" 2000 \r\n-99.9999 "));
    auto v = open();
    ASSERT_TRUE(v->loadCase(path("a.yaw")));
    // Captions are brought up to date from the loaded case before they are read.
    v->refresh();
    EXPECT_DOUBLE_EQ(v->Case.chord.or0(), 200.123456);
    // The caption is cut to four decimals, 200.1234 and not 200.1235, while Case keeps the full
    // number.
    EXPECT_EQ(v->Label(Chord)->caption(), "200.1234");
    EXPECT_TRUE(v->Label(Radius)->caption().isEmpty());
    ASSERT_TRUE(v->saveCase(path("b.yaw")));
    // Saving the loaded case gives the same bytes, so neither blanks nor extra decimals are lost
    // on the way through a file.
    EXPECT_EQ(readFile("b.yaw").toStdString(), saved.toStdString());

    writeFile("bad.yaw", "not a case");
    prompter->answers.push_back(1);
    EXPECT_FALSE(v->loadCase(path("bad.yaw")));
    // A refused file must leave the open case untouched, so it has to be rejected before any value
    // in Case is replaced.
    EXPECT_DOUBLE_EQ(v->Case.chord.or0(), 200.123456);
}

TEST_F(YawWindowTest, ModuleInfoNamesTheWindow) {
    const ModuleInfo m = frmYaw::moduleInfo();
    EXPECT_EQ(m.formName, "frmYaw");
    EXPECT_EQ(m.extensions, QStringList{QStringLiteral("yaw")});
    EXPECT_EQ(m.helpAnchor, "#Module17");
    EXPECT_EQ(m.menu.windowCaption, "YAW (%1) - Yaw/Critical Speed");
}

}  // namespace
}  // namespace molvane::yaw
