// What the two-unit window shows for what a user types: each case chooses both units'
// motions and types into a fresh window with real clicks and keys; every text the
// window then shows in its result panels (both units' sixteen rows, the count and
// speed-order messages, whether the panels are enabled) must read as the case's row
// gives it.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "core/clock.h"
#include "core/current_settings.h"
#include "forms/animation_runner.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane::tdmv {
namespace {

// Input k of unit u is Uu + k.
constexpr int U1 = UnitLabelIndex(1, 0), U2 = UnitLabelIndex(2, 0);

// A row of typed inputs with the text they must lead to. The numbers follow from motion at a
// steady rate with g at 32.2 ft/s/s: in the first row a factor of .7 gives 22.54 f/s/s, and 60 f/s
// to a stop takes 60 * 60 / (2 * 22.54) = 79.858 ft and 60 / 22.54 = 2.6619 seconds. In the metric
// row g is 9.81, so .7 at 90 percent braking gives .63 * 9.81 = 6.1803 m/s/s.
struct ShownCase {
    // The name also decides how the first input is read and how results are cut. Under "rate" a
    // typed 9.66 is a rate and comes back as a factor of .3000; under "2 decimals" the 79.858 ft
    // of the first row reads 79.85.
    const char* settings;  // see test::UnitSettings
    // The motion settles which inputs a row fills. Decelerating units are given a braking
    // percentage, accelerating ones have none, and units at constant speed get just their two
    // speeds.
    int motion1, motion2;  // MotionAcceleration, MotionDeceleration, MotionConstant
    // Typed in the order listed, and the order is part of the case: one row types a time of 2,
    // empties it again and then types a distance of 50, so the result must rest on the distance
    // alone: the square root of 60 * 60 - 2 * 22.54 * 50 = 1346 is 36.6878 f/s.
    std::vector<std::pair<int, const char*>> typed;
    // Holds 37 texts joined by 36 bars, and a blank text still takes its place. A row that shows
    // no results therefore begins with 32 bars. Results are cut to the configured decimals, not
    // rounded: 40 / 16.1 = 2.48447 reads 2.4844, so an expected value worked out by hand has to be
    // cut in the same way.
    const char* shown;  // unit 1 rows 1..16 | unit 2 rows 1..16 | messages | panels enabled
};

// Joins the labels in a fixed order without skipping blank ones, so a value in the wrong row, or
// one left standing from an earlier keystroke, changes the string and fails the comparison.
QString ShownTexts(frmTDMV& w) {
    QStringList t;
    // Rows 7 and 8, 13 and 14, and 15 and 16 give one value in two units, such as 40 M/H and
    // 58.6666 f/s. Rows 9 and 11 cover the motion between the two speeds, rows 10 and 12 the whole
    // way from or to a standstill: 20 to 40 f/s at 9.66 f/s/s takes 62.1118 ft and 2.0703 seconds,
    // but 0 to 40 takes 82.8157 ft and 4.1407 seconds.
    for (int u = 1; u <= 2; ++u)
        for (int row = MuRow; row <= ResultRowCount; ++row) t << w.data(u, row)->text();
    // The count message tells that an input is lacking: a word or a time of -2 gets the same
    // "Increase by 1" as an input that was not typed. The speed-order message depends on the
    // motion. Accelerating from 30 to 30 is refused because the first speed must be the lower one,
    // and a constant 30 to 31 because the two must not rise.
    for (int u = 1; u <= 2; ++u) t << w.CountLabel(u)->text() << w.SpeedOrderLabel(u)->text();
    // The results stand or fall together. In the rows that expect "off" both units' results are
    // blank, even where unit 2's 30 and 30 would give a result by themselves.
    t << (w.Frame(panel::Unit1Results)->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    return t.join(u'|');
}

void ChooseMotion(frmTDMV& w, int u, int motion) {
    // A value that is neither acceleration nor constant speed falls through to Option2, the
    // deceleration button.
    QRadioButton* b = motion == MotionAcceleration ? w.Option1(u)
                      : motion == MotionConstant   ? w.Option3(u)
                                                   : w.Option2(u);
    // A radio button reacts to clicks on its indicator and text, not across its full width, so a
    // click in the middle of a wide one could miss. Four pixels in from the left at half height
    // lands on the indicator. A button that is already checked is left alone.
    if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

class TwoUnitShownNumbersTest : public test::MolvaneTest {};

// Two rows are worth tracing. With a factor of .75 tested on a grade of .05, the level factor is
// .75 * sqrt(1 + .05 * .05) - .05 = .7009; at 80 percent braking on a scene grade of -.03 it
// becomes (.7009 * .8 - .03) / sqrt(1 + .03 * .03) = .5305. A time typed as 1.23456 shows as
// 1.2345 but is used in full: 40 - 16.1 * 1.23456 gives 20.1235 f/s, where the shown time would
// give 20.1245.
TEST_F(TwoUnitShownNumbersTest, TypedInputsShowTheseOutputs) {
    // "" empties an input.
    const ShownCase cases[] = {
        {"f/s",
         MotionDeceleration,
         MotionDeceleration,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + SpeedFinalInput, "0"},
          {U2 + MuInput, ".5"},
          {U2 + BrakingInput, "100"},
          {U2 + SpeedInitialInput, "40"},
          {U2 + SpeedFinalInput, "0"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s|.5000|.0000|.5000|.0000|100.0000|.5000| 16.1  f/s/s| 16.1  "
         "f/s/s| 49.6894  ft| 49.6894  ft| 2.4844  seconds| 2.4844  seconds| 40  f/s| 40  f/s| 0  f/s| 0  f/s|||||on"},
        {"f/s",
         MotionAcceleration,
         MotionConstant,
         {{U1 + MuInput, ".3"},
          {U1 + SpeedInitialInput, "20"},
          {U1 + SpeedFinalInput, "40"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         ".3000|||||| 9.66  f/s/s| 9.66  f/s/s| 62.1118  ft| 82.8157  ft| 2.0703  seconds| 4.1407  seconds| 20  f/s| "
         "20  f/s| 40  f/s| 40  f/s||||||||||||| 30  f/s| 30  f/s| 30  f/s| 30  f/s|||||on"},
        {"f/s",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, ".75"},
          {U1 + GradeTestInput, ".05"},
          {U1 + GradeSceneInput, "-.03"},
          {U1 + BrakingInput, "80"},
          {U1 + DistanceInput, "80"},
          {U1 + SpeedFinalInput, "10"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         ".7500|.0500|.7009|-.0300|80.0000|.5305| 17.0824  f/s/s| 17.0824  f/s/s| 80  ft| 82.9269  ft| 2.5305  "
         "seconds| 3.1159  seconds| 53.2277  f/s| 53.2277  f/s| 10  f/s| 10  f/s||||||||||||| 30  f/s| 30  f/s| 30  "
         "f/s| 30  f/s|||||on"},
        {"f/s",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, ".5"},
          {U1 + BrakingInput, "100"},
          {U1 + TimeInput, "1.23456"},
          {U1 + SpeedInitialInput, "40"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         ".5000|.0000|.5000|.0000|100.0000|.5000| 16.1  f/s/s| 16.1  f/s/s| 37.113  ft| 49.6894  ft| 1.2345  seconds| "
         "2.4844  seconds| 40  f/s| 40  f/s| 20.1235  f/s| 20.1235  f/s||||||||||||| 30  f/s| 30  f/s| 30  f/s| 30  "
         "f/s|||||on"},
        {"f/s",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         "||||||||||||||||||||||||||||||||Increase by 1||||off"},
        {"f/s",
         MotionAcceleration,
         MotionConstant,
         {{U1 + MuInput, ".3"},
          {U1 + SpeedInitialInput, "30"},
          {U1 + SpeedFinalInput, "30"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "31"}},
         "|||||||||||||||||||||||||||||||||ERROR: Speed 1 >= Speed 2||ERROR: Speed 1 < Speed 2|off"},
        {"f/s",
         MotionAcceleration,
         MotionDeceleration,
         {{U1 + MuInput, ".3"},
          {U1 + DistanceInput, "100"},
          {U1 + SpeedInitialInput, "0"},
          {U2 + MuInput, ".7"},
          {U2 + BrakingInput, "100"},
          {U2 + DistanceInput, "50"},
          {U2 + SpeedFinalInput, "0"}},
         ".3000|||||| 9.66  f/s/s| 9.66  f/s/s| 100  ft| 100  ft| 4.5501  seconds| 4.5501  seconds| 0  f/s| 0  f/s| "
         "43.9545  f/s| 43.9545  f/s|.7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 50  "
         "ft| 2.1063  seconds| 2.1063  seconds| 47.4763  f/s| 47.4763  f/s| 0  f/s| 0  f/s|||||on"},
        {"f/s",
         MotionDeceleration,
         MotionDeceleration,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + TimeInput, "2"},
          {U1 + TimeInput, ""},
          {U1 + DistanceInput, "50"},
          {U2 + MuInput, ".6"},
          {U2 + BrakingInput, "50"},
          {U2 + TimeInput, "2"},
          {U2 + SpeedInitialInput, "45"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 79.858  ft| 1.0342  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 36.6878  f/s| 36.6878  f/s|.6000|.0000|.6000|.0000|50.0000|.3000| 9.66  "
         "f/s/s| 9.66  f/s/s| 70.68  ft| 104.8136  ft| 2  seconds| 4.6583  seconds| 45  f/s| 45  f/s| 25.68  f/s| "
         "25.68  f/s|||||on"},
        {"f/s",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + DistanceInput, "abc"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         "||||||||||||||||||||||||||||||||Increase by 1||||off"},
        // A distance of 1e308 ft and a time below 0 are no case: nothing shows (no result
        // with a time of 0, no solve as if the time were blank).
        {"f/s",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + DistanceInput, "1e308"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         "||||||||||||||||||||||||||||||||||||off"},
        {"f/s",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + TimeInput, "-2"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         "||||||||||||||||||||||||||||||||Increase by 1||||off"},
        {"f/s",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, "-.7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + SpeedFinalInput, "0"},
          {U2 + SpeedInitialInput, "30"},
          {U2 + SpeedFinalInput, "30"}},
         "||||||||||||||||||||||||||||||||||||off"},
        {"M/H",
         MotionDeceleration,
         MotionAcceleration,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "40"},
          {U1 + SpeedFinalInput, "25"},
          {U2 + MuInput, ".2"},
          {U2 + SpeedInitialInput, "10"},
          {U2 + TimeInput, "3"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 15.3681  M/H/s| 22.54  f/s/s| 46.5246  ft| 76.3482  ft| .976  "
         "seconds| 2.6027  seconds| 40  M/H| 58.6666  f/s| 25  M/H| 36.6666  f/s|.2000|||||| 4.3909  M/H/s| 6.44  "
         "f/s/s| 72.98  ft| 89.6811  ft| 3  seconds| 5.2774  seconds| 10  M/H| 14.6666  f/s| 23.1727  M/H| 33.9866  "
         "f/s|||||on"},
        {"metric",
         MotionDeceleration,
         MotionConstant,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "90"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + DistanceInput, "15"},
          {U2 + SpeedInitialInput, "50"},
          {U2 + SpeedFinalInput, "50"}},
         ".7000|.0000|.7000|.0000|90.0000|.6300| 22.249  K/H/s| 6.1803  m/s/s| 15  m| 22.4728  m| 1.1416  seconds| "
         "2.6967  seconds| 60  K/H| 16.6666  m/s| 34.5991  K/H| 9.6108  m/s||||||||||||| 50  K/H| 13.8888  m/s| 50  "
         "K/H| 13.8888  m/s|||||on"},
        {"rate",
         MotionAcceleration,
         MotionDeceleration,
         {{U1 + MuInput, "9.66"},
          {U1 + TimeInput, "2"},
          {U1 + SpeedInitialInput, "20"},
          {U2 + MuInput, "22.54"},
          {U2 + BrakingInput, "100"},
          {U2 + SpeedInitialInput, "60"},
          {U2 + SpeedFinalInput, "0"}},
         ".3000|||||| 9.66  f/s/s| 9.66  f/s/s| 59.32  ft| 80.0239  ft| 2  seconds| 4.0703  seconds| 20  f/s| 20  f/s| "
         "39.32  f/s| 39.32  f/s|.7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| "
         "79.858  ft| 2.6619  seconds| 2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s|||||on"},
        {"2 decimals",
         MotionDeceleration,
         MotionDeceleration,
         {{U1 + MuInput, ".7"},
          {U1 + BrakingInput, "100"},
          {U1 + SpeedInitialInput, "60"},
          {U1 + SpeedFinalInput, "0"},
          {U2 + MuInput, ".5"},
          {U2 + BrakingInput, "100"},
          {U2 + SpeedInitialInput, "40"},
          {U2 + SpeedFinalInput, "0"}},
         ".70|.00|.70|.00|100.00|.70| 22.54  f/s/s| 22.54  f/s/s| 79.85  ft| 79.85  ft| 2.66  seconds| 2.66  seconds| "
         "60  f/s| 60  f/s| 0  f/s| 0  f/s|.50|.00|.50|.00|100.00|.50| 16.1  f/s/s| 16.1  f/s/s| 49.68  ft| 49.68  ft| "
         "2.48  seconds| 2.48  seconds| 40  f/s| 40  f/s| 0  f/s| 0  f/s|||||on"},
    };
    for (const ShownCase& k : cases) {
        // Set before the window is opened, so that the window is built and typed into under the
        // row's own units. Each row sets it afresh, and nothing carries over from the row before.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // A fresh window per row keeps the inputs and messages of one case out of the next.
        auto w = test::OpenWindow<frmTDMV>(1300, 820);
        // Both motions are chosen before the typing starts, so the inputs are entered for the
        // motion they are meant for.
        ChooseMotion(*w, 1, k.motion1);
        ChooseMotion(*w, 2, k.motion2);
        // Collects the keystrokes for the failure message, since these rows have no name of their
        // own.
        QString typed;
        for (const auto& [index, text] : k.typed) {
            test::TypeOver(*w, index, QString::fromLatin1(text));
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        // An EXPECT lets the remaining rows run after a mismatch. The whole string is compared at
        // once, so a failure prints every label of the window next to the expected text.
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::tdmv

// ---- The panel and animation set-up inputs (17 to 35) ------------------------------------------

namespace molvane::tdmv {
namespace {

// One step of a user's session: type into an input, click a command, select an
// option of a group, tick a check box, change the unit settings (the window then
// re-displays), save and open the case again in a fresh window with other settings,
// or let the animation clock reach a time.
struct SessionStep {
    // The kind decides which of the other fields count. Type reads index and text; Command reads
    // index; Option and Check read index and member; Units, Reopen and Clock read text. Rows are
    // filled by position, so a step that needs a later field has to write a filler for those
    // before it, as in {S::Reopen, 0, "f/s"}.
    enum Kind { Type, Command, Option, Check, Units, Reopen, Clock } kind;
    // For an option group the value must lie in 4 to 14, because the test subtracts 4 to find the
    // group in an array of eleven.
    int index = 0;          // input, command, option group (4..14) or check box (1: Check1, 2: Check2)
    // Clock seconds are an absolute reading, not an addition to the time before.
    const char* text = "";  // typed text, settings, clock seconds
    // Read for Option and Check steps alone; the default of 0 is ignored elsewhere.
    int member = 0;         // the option of the group, the box of Check1 or Check2
};

struct SessionCase {
    const char* name;
    const char* settings;  // see test::UnitSettings
    // Played in order within one session. A later step sees what the earlier ones left behind,
    // including a panel that was cancelled: the closure row takes its angles of 0 and 90 from an
    // animation panel opened and closed before it.
    std::vector<SessionStep> steps;
    // A set of letters, not a sequence: "SI" and "IS" give the same text, because SessionTexts
    // tests for the letters in its own order I, T, G, A, S. The expected string has to follow that
    // order.
    const char* views;  // I inputs 17..35, T table view, G graph, A animation read-outs, S applied set-up
    const char* shown;
};

// Ten significant digits without trailing zeros: a scale of two thirds reads 0.6666666667 and a
// whole 3 reads "3". This is finer than the window's own decimals and still hides the last bits of
// a double.
QString Fixed(double v) { return QString::number(v, 'g', 10); }

// Reports the index of the checked button, not its position in the group, so the numbers in the
// rows are those that the group was built with. A group with nothing checked gives -1 and shows up
// in the text instead of stopping the test.
int SelectedOf(const ControlArray<QRadioButton>& group) {
    for (int i : group.indices())
        if (group(i)->isChecked()) return i;
    return -1;
}

// Turns the chosen parts of the window into one string. It reads and changes nothing, so it shows
// the state just as the last step left it. Parts that are not asked for add no text at all, not
// even a blank.
QString SessionTexts(frmTDMV& w, const QString& views) {
    QStringList t;
    if (views.contains(u'I')) {
        // Adds nineteen texts, blank inputs included. They are the shown captions, which may be
        // cut: a ring interval of 10 m reads 32.8083 after a change to feet, while the S part
        // gives the applied 32.80839895.
        for (int i = Angle1Input; i <= TimeScaleInput; ++i) t << w.Label(i)->caption();
        // isHidden() tells whether the frame itself was hidden, even when the panel around it is
        // closed. isVisible() would be false for a frame inside a closed panel, and the rows that
        // cancel the animation before the reading would then show "no obstruction" by mistake.
        t << (w.Frame(panel::ObstructionStyle)->isHidden() ? QStringLiteral("no obstruction")
                                                           : QStringLiteral("obstruction"));
        // These groups hold the panel's choices and not its typed values. The first figure, for
        // example, is 3 when the run is limited by time and 4 when it is limited by distance; the
        // last turns from 1 to 2 when the circle is chosen.
        for (const ControlArray<QRadioButton>* g : {&w.Option5, &w.Option6, &w.Option7, &w.Option8, &w.Option14})
            t << QString::number(SelectedOf(*g));
    }
    if (views.contains(u'T')) {
        t << (w.Frame(panel::TableView)->isVisible() ? QStringLiteral("table") : QStringLiteral("no table"));
        // The seven summary texts are added blank or not. The interval comes fourth, and the two
        // angle headings follow it, filled in by the closure and coordinates rows.
        for (int p = 0; p <= 6; ++p) t << w.tableView->summary(p)->text();
        t << w.tableView->pageLabel()->text();
        // Reads the page on display, not the whole table. The row with an interval of .6096 m
        // reports "Page 1 of 3", and its fifteen lines end at 14 * .6096 = 8.5344 m.
        for (int row = 1; row <= TableRowsPerPage; ++row) {
            QStringList cells;
            for (int c = 0; c < 7; ++c) cells << w.tableView->cell(row, c);
            // Wholly blank lines are dropped, so a short table does not end in empty entries. A
            // line with at least one value keeps its seven cells, and blank columns stay visible
            // as double commas.
            if (!cells.join(QString()).isEmpty()) t << cells.join(u',');
        }
    }
    if (views.contains(u'G')) {
        // The picture and the set-up panel are read separately because they trade places: a graph
        // that was drawn gives "graph|no panel", while a total of 0 leaves "no graph|panel".
        t << (w.Picture1->isVisible() ? QStringLiteral("graph") : QStringLiteral("no graph"));
        t << (w.Frame(panel::Graphics)->isVisible() ? QStringLiteral("panel") : QStringLiteral("no panel"));
        // Captions count only once something has been drawn. Without this check the row with a
        // total of 0 would go on into the caption texts.
        if (w.graphLayout().drawn)
            for (const auto& band : w.graphLayout().captions)
                for (const QString& c : band) t << c;
    }
    // Without an animation this part adds nothing, so a run that failed to start gives a shorter
    // string instead of a null access.
    if (views.contains(u'A') && w.animation()) {
        const AnimationReadouts& r = w.animation()->readouts();
        // The visible panel tells which set of read-outs is current; the two sets differ in length
        // and order, so mixing them up would shift the rest of the string.
        const bool is360 = w.animation() && w.panel360->isVisible();
        for (const QString& s : is360 ? r.panel360 : r.panelParallel) t << s;
        // The captions are taken from entries 1 to 4 and come out as top, right, bottom and left:
        // with an axis rotation of 30 they read 060, 330, 240, 150.
        if (is360)
            for (int k = 1; k <= 4; ++k) t << r.compass[size_t(k)];
        // The four lengths separate motion from clock. A total of 3 seconds at a time scale of 2
        // gives 3 seconds of motion and 6 on the clock, so a clock of 1 shows a motion time of .5.
        // A reaction time of 1.5 adds to both: 4 + 1.5 = 5.5.
        const RunLength& n = w.animation()->length();
        t << Fixed(n.totalTime) << Fixed(n.totalDistance) << Fixed(n.motionSeconds) << Fixed(n.clockSeconds);
    }
    if (views.contains(u'S')) {
        const AnimationSetup s = w.animationSetup();
        // The order of this list is the order of the expected text. Sizes appear here as scales
        // that grow faster than the size itself: 3 gives 0.5, 4 gives 0.6666666667 and 5 gives 1.
        // The cosine stands beside the tilt, so 20 degrees is followed by 0.9396926208.
        for (double v : {s.angle[0], s.angle[1], s.scale[0], s.scale[1], s.offsetX[0], s.offsetY[0], s.offsetX[1],
                         s.offsetY[1], s.ringInterval, s.obstructionDistance, s.obstructionBearing, s.axisRotation,
                         s.tiltDegrees, s.tiltCos, s.initialSeparation, s.pauseSeparation, s.reactionTime})
            t << Fixed(v);
    }
    return t.join(u'|');
}

class TwoUnitSetupShownNumbersTest : public test::MolvaneTest {};

TEST_F(TwoUnitSetupShownNumbersTest, TypedSetupAndPanelInputsShowThese) {
    using S = SessionStep;
    // Every case starts from unit 1 accelerating from 20 to 40 f/s at 10 f/s/s and unit 2
    // braking from 40 f/s to a stop at .7, both typed in f/s.
    //
    // What the rows hold: a total the window puts in shows without a sign blank ("2",
    // not " 2"); lengths shown again show in the configured decimals ("32.8083", not
    // fifteen digits) and a change of units converts them (not "10" kept and applied as
    // 10 ft); the closure table computes with both angles it heads, the second visited or
    // not; an input saved empty reopens empty (not "0"); a word typed in a set-up input
    // is 0 and the case file's read goes on past it (the time scale and unit 2's shape
    // are read); a length too large to hold is refused as typed (never saved as an
    // infinite value).
    const SessionCase cases[] = {
        {"time table",
         "f/s",
         {{S::Command, cmd::TimeTable},
          {S::Type, TableTotalInput, "2"},
          {S::Type, TableIntervalInput, ".5"},
          {S::Command, cmd::TablesExecute}},
         "T",
         "table||Unit #1|Unit #2| .5  seconds||||Page  1 of  "
         "1|.0000,,.0000,40.0000,,.0000,.0000|.5000,,18.7500,35.0000,,2.8175,11.2700|1.0000,,35.0000,30.0000,,11.2700,"
         "22.5400|1.5000,,48.7500,25.0000,,25.3575,33.8100|2.0000,,60.0000,20.0000,,44.5075,39.9999"},
        {"distance (1) table in metres",
         "metric",
         {{S::Command, cmd::Distance1Table}, {S::Type, TableIntervalInput, "5"}, {S::Command, cmd::TablesExecute}},
         "T",
         "table||Unit #1|Unit #2| 5  m||||Page  1 of  "
         "1|.0000,,.0000,43.8912,,.0000,.0000|.4335,,5.0000,39.1356,,.6455,10.7189|.9277,,10.0000,33.7159,,2.9552,22."
         "9350|1.5183,,15.0000,27.2383,,7.9156,37.5356|2.0009,,18.2965,21.9456,,13.5722,43.8911"},
        {"distance (2) table with a typed total",
         "M/H",
         {{S::Command, cmd::Distance2Table},
          {S::Type, TableTotalInput, "30"},
          {S::Type, TableIntervalInput, "7.5"},
          {S::Command, cmd::TablesExecute}},
         "T",
         "table||Unit #1|Unit #2| 7.5  ft||||Page  1 of  "
         "1|.0000,,.0000,27.2727,,.0000,.0000|.8157,,29.3034,21.7106,,7.5000,12.5369|1.1536,,39.4921,19.4067,,15.0000,"
         "17.7298|1.4129,,46.5360,17.6389,,22.5000,21.7145|1.6315,,51.9520,16.1485,,30.0000,25.0738"},
        {"closure",
         "f/s",
         {{S::Command, cmd::TimeTable},
          {S::Type, TableIntervalInput, ".5"},
          {S::Command, cmd::Closure},
          {S::Type, ClosureAngle1Input, "30"},
          {S::Type, ClosureAngle2Input, "120"},
          {S::Command, cmd::ClosureExecute}},
         "T",
         "table||Unit #1|Unit #2| .5  seconds|Angle 30|Angle 120||Page  1 of  "
         "1|.0000,,.0000,40.0000,,.0000,.0000|.5000,,18.9605,36.7697,,8.5457,81.4542|1.0000,,36.7697,37.5240,,17.8485,"
         "72.1514|1.5000,,54.9505,42.0489,,27.4813,62.5186|2.0000,,74.7055,44.7213,,36.5677,53.4322"},
        {"closure on the animation's angles, the second never visited",
         "f/s",
         {{S::Command, cmd::Animation},
          {S::Command, cmd::AnimationCancel},
          {S::Command, cmd::TimeTable},
          {S::Type, TableIntervalInput, "1"},
          {S::Command, cmd::Closure},
          {S::Command, cmd::ClosureExecute}},
         "T",
         "table||Unit #1|Unit #2| 1  seconds|Angle 0|Angle 90||Page  1 of  "
         "1|.0000,,.0000,40.0000,,.0000,.0000|1.0000,,36.7697,37.5240,,17.8485,72.1514|2.0000,,74.7055,44.7213,,36."
         "5677,53.4322"},
        {"coordinates table",
         "f/s",
         {{S::Command, cmd::TimeTable},
          {S::Type, TableIntervalInput, ".5"},
          {S::Command, cmd::Closure},
          {S::Type, ClosureAngle1Input, "0"},
          {S::Type, ClosureAngle2Input, "90"},
          {S::Command, cmd::TimeTable},
          {S::Option, 4, "", choice::ColumnsXY},
          {S::Type, TableTotalInput, "2"},
          {S::Command, cmd::TablesExecute}},
         "T",
         "table||Unit #1|Unit #2| .5  seconds|Angle 0|Angle 90||Page  1 of  "
         "1|.0000,.0000,.0000,.0000,.0000,.0000,.0000|.5000,18.7500,18.7500,.0000,2.8175,.0000,2.8175|1.0000,35.0000,"
         "35.0000,.0000,11.2700,.0000,11.2700|1.5000,48.7500,48.7500,.0000,25.3575,.0000,25.3575|2.0000,60.0000,60."
         "0000,.0000,44.5075,.0000,44.5075"},
        {"interval typed for time, then a distance table in metres",
         "metric",
         {{S::Command, cmd::TimeTable},
          {S::Type, TableIntervalInput, "2"},
          {S::Command, cmd::Distance1Table},
          {S::Command, cmd::TablesExecute}},
         "T",
         "table||Unit #1|Unit #2| .6096  m||||Page  1 of  "
         "3|.0000,,.0000,43.8912,,.0000,.0000|.0503,,.6096,43.3393,,.0086,1.2438|.1012,,1.2192,42.7803,,.0352,2.5038|."
         "1529,,1.8288,42.2139,,.0802,3.7804|.2052,,2.4384,41.6399,,.1446,5.0743|.2583,,3.0480,41.0578,,.2291,6.3864|."
         "3121,,3.6576,40.4673,,.3346,7.7173|.3668,,4.2672,39.8681,,.4619,9.0680|.4222,,4.8768,39.2597,,.6122,10.4392|."
         "4786,,5.4864,38.6418,,.7865,11.8320|.5358,,6.0960,38.0138,,.9859,13.2475|.5940,,6.7056,37.3753,,1.2118,14."
         "6868|.6533,,7.3152,36.7256,,1.4655,16.1511|.7136,,7.9248,36.0643,,1.7485,17.6417|.7750,,8.5344,35.3906,,2."
         "0625,19.1602"},
        {"graph total 0 draws nothing",
         "f/s",
         {{S::Command, cmd::Graphics}, {S::Type, GraphTotalInput, "0"}, {S::Command, cmd::GraphExecute}},
         "G",
         "no graph|panel"},
        {"graph on its default total",
         "f/s",
         {{S::Command, cmd::Graphics}, {S::Command, cmd::GraphExecute}},
         "G",
         "graph|no panel|TD - Acceleration|S1:   20  f/s|S2:   40  f/s|S(avg):   30  f/s|Time:   2  seconds|TD - "
         "Deceleration|S1:   40  f/s|S2:   0  f/s|S(avg):   20  f/s|Time:   1.7746  seconds"},
        {"animation 360",
         "f/s",
         {{S::Command, cmd::Animation},
          {S::Type, Angle1Input, "45"},
          {S::Type, Angle2Input, "135"},
          {S::Type, Size1Input, "3"},
          {S::Type, Size2Input, "5"},
          {S::Type, RingIntervalInput, "10"},
          {S::Type, ObstructionDistanceInput, "30"},
          {S::Type, ObstructionBearingInput, "60"},
          {S::Type, AxisRotationInput, "30"},
          {S::Type, TiltInput, "20"},
          {S::Type, AnimationTotalInput, "3"},
          {S::Type, TimeScaleInput, "2"},
          {S::Command, cmd::AnimationExecute},
          {S::Clock, 0, "1"}},
         "IAS",
         "45|135|3|5|10|30|60|30|20|0|0|0|||||2|3|2|obstruction|3|1|1|1|1| 20  degrees| 3  seconds| .5  "
         "seconds|ACCELERATION| 45  degrees| 20  f/s| 20  f/s| 2  seconds| 100  ft| 100  ft| 11.25  ft| 25  f/s| 25  "
         "f/s|DECELERATION| 135  degrees| 40  f/s| 40  f/s| 1.7746  seconds| 100  ft| 35.4924  ft| 17.1825  ft| 28.73  "
         "f/s| 28.73  f/s|060|330|240|150|3|100|3|6|45|135|0.5|1|0|0|0|0|10|30|60|30|20|0.9396926208|0|0|0"},
        {"animation 360 in metres",
         "metric",
         {{S::Command, cmd::Animation},
          {S::Type, RingIntervalInput, "5"},
          {S::Type, ObstructionDistanceInput, "10"},
          {S::Type, Angle1Input, "30"},
          {S::Type, Size1Input, "2.5"},
          {S::Command, cmd::AnimationExecute},
          {S::Clock, 0, ".5"}},
         "IAS",
         "30|90|2.5|4|5|10||||0|0|0|||||2.0009|2.0009||obstruction|3|1|1|1|1| 0  degrees| 2.0009  seconds| .5  "
         "seconds|ACCELERATION| 30  degrees| 21.9456  K/H| 6.096  m/s| 2.0009  seconds| 18.2961  m| 18.2961  m| 3.4288 "
         " m| 27.4294  K/H| 7.6192  m/s|DECELERATION| 90  degrees| 43.8912  K/H| 12.192  m/s| 1.7754  seconds| 18.2961 "
         " m| 10.8231  m| 5.2376  m| 31.5306  K/H| 8.7585  "
         "m/"
         "s|090|000|270|180|2.0009|60.02670337|2.0009|2.0009|30|90|0.4444444444|0.6666666667|0|0|0|0|16.40419948|32."
         "80839895|0|0|0|1|0|0|0"},
        {"animation parallel with a separation pause",
         "f/s",
         {{S::Command, cmd::Animation},
          {S::Option, 7, "", choice::Parallel},
          {S::Type, InitialSeparationInput, "50"},
          {S::Type, PauseSeparationInput, "20"},
          {S::Type, ReactionTimeInput, "1.5"},
          {S::Check, 2, "", choice::Activate},
          {S::Type, AnimationTotalInput, "4"},
          {S::Command, cmd::AnimationExecute},
          {S::Clock, 0, "1"}},
         "IAS",
         "||4|4||||||50|20|1.5|||||2|4||no obstruction|3|1|1|1|1| 1  seconds| 1  seconds|-3  seconds| 5.5  seconds| "
         "5.5  seconds| 60  ft| 35.4924  ft| 20  f/s| 40  f/s| 75  ft| 40  ft| 35  ft| 20  f/s| 40  f/s| 30  f/s| 40  "
         "f/s| 40  f/s| 0  f/s| 30  f/s| 40  f/s| 15  ft| 40  f/s| 0  "
         "f/s|4|250|5.5|5.5|0|0|0.6666666667|0.6666666667|0|0|0|0|0|0|0|0|0|1|50|20|1.5"},
        {"animation on a distance total in metres",
         "metric",
         {{S::Command, cmd::Animation},
          {S::Option, 5, "", choice::TotalDistance},
          {S::Option, 12, "", choice::TotalUnit2},
          {S::Type, AnimationTotalInput, "30"},
          {S::Command, cmd::AnimationExecute},
          {S::Clock, 0, "1"}},
         "IAS",
         "0|90|4|4||||||0|0|0|||||10.8231|30||no obstruction|4|1|1|1|1| 0  degrees| 2.0009  seconds| 1  "
         "seconds|ACCELERATION| 0  degrees| 21.9456  K/H| 6.096  m/s| 2.0009  seconds| 18.2965  m| 18.2965  m| 7.6192  "
         "m| 32.9133  K/H| 9.1425  m/s|DECELERATION| 90  degrees| 43.8912  K/H| 12.192  m/s| 1.7754  seconds| 18.2965  "
         "m| 10.8231  m| 8.7585  m| 19.17  K/H| 5.325  "
         "m/"
         "s|090|000|270|180|2.000929664|60.02788991|2.000929664|2.000929664|0|90|0.6666666667|0.6666666667|0|0|0|0|0|0|"
         "0|0|0|1|0|0|0"},
        {"time scale 0 runs at 1",
         "f/s",
         {{S::Command, cmd::Animation},
          {S::Type, TimeScaleInput, "0"},
          {S::Command, cmd::AnimationExecute},
          {S::Clock, 0, "1"}},
         "A",
         " 0  degrees| 2  seconds| 1  seconds|ACCELERATION| 0  degrees| 20  f/s| 20  f/s| 2  seconds| 60  ft| 60  ft| "
         "25  ft| 30  f/s| 30  f/s|DECELERATION| 90  degrees| 40  f/s| 40  f/s| 1.7746  seconds| 60  ft| 35.4924  ft| "
         "28.73  ft| 17.46  f/s| 17.46  f/s|090|000|270|180|2|60|2|2"},
        {"a change of units",
         "metric",
         {{S::Command, cmd::Animation},
          {S::Type, RingIntervalInput, "10"},
          {S::Type, ObstructionDistanceInput, "20"},
          {S::Type, Angle1Input, "45"},
          {S::Type, TiltInput, "30"},
          {S::Type, TimeScaleInput, "2.5"},
          {S::Command, cmd::AnimationCancel},
          {S::Units, 0, "f/s"}},
         "IS",
         "45|90|4|4|32.8083|65.6167|||30|0|0|0|||||2|2|2.5|obstruction|3|1|1|1|1|45|90|0.6666666667|0.6666666667|0|0|0|"
         "0|32.80839895|65.6167979|0|0|30|0.8660254038|0|0|0"},
        {"saved in metres, opened in f/s",
         "metric",
         {{S::Command, cmd::Animation},
          {S::Type, RingIntervalInput, "10"},
          {S::Type, ObstructionDistanceInput, "20"},
          {S::Type, InitialSeparationInput, "5"},
          {S::Type, Angle1Input, "45"},
          {S::Type, Angle2Input, ""},
          {S::Type, Size1Input, "2"},
          {S::Type, AnimationTotalInput, "7"},
          {S::Type, TimeScaleInput, "1.23456"},
          {S::Command, cmd::AnimationCancel},
          {S::Reopen, 0, "f/s"}},
         "IS",
         "45||2|4|32.8083|65.6167||||16.4041|0|0|||||2|7|1.2345|obstruction|3|1|1|1|1|45|0|0.4|0.6666666667|0|0|0|0|32."
         "80839895|65.6167979|0|0|0|1|16.40419948|0|0"},
        {"blank angles of a parallel case, reopened",
         "f/s",
         {{S::Command, cmd::Animation},
          {S::Option, 7, "", choice::Parallel},
          {S::Command, cmd::AnimationCancel},
          {S::Reopen, 0, "f/s"}},
         "I",
         "||4|4||||||0|0|0|||||2|2||no obstruction|3|1|1|1|1"},
        {"letters in a set-up input, emptied, saved and reopened",
         "f/s",
         {{S::Command, cmd::Animation},
          {S::Type, AxisRotationInput, "abc"},
          {S::Type, TimeScaleInput, "3"},
          {S::Option, 14, "", choice::Circle},
          {S::Type, AxisRotationInput, ""},
          {S::Command, cmd::AnimationCancel},
          {S::Reopen, 0, "f/s"}},
         "I",
         // Letters are no number, and no file holds them: emptied, the input is blank,
         // saved blank and reopened blank.
         "0|90|4|4||||||0|0|0|||||2|2|3|no obstruction|3|1|1|1|2"},
        {"a length too large for metres",
         "metric",
         {{S::Command, cmd::Animation}, {S::Type, RingIntervalInput, "1e308"}},
         "IS",
         "0|90|4|4|1e308|||||0|0|0|||||2.0009|2.0009||no obstruction|3|1|1|1|1|0|90|0.6666666667|0.6666666667|"
         "0|0|0|0|0|0|0|0|0|1|0|0|0"},
        {"a length too large for metres, emptied, saved and reopened",
         "metric",
         {{S::Command, cmd::Animation},
          {S::Type, RingIntervalInput, "1e308"},
          {S::Type, RingIntervalInput, ""},
          {S::Command, cmd::AnimationCancel},
          {S::Reopen, 0, "metric"}},
         "I",
         "0|90|4|4||||||0|0|0|||||2.0009|2.0009||no obstruction|3|1|1|1|1"},
    };
    // The clock is installed before a window is opened, so the animation takes its time from the
    // test and a Clock step can place it at an exact second.
    currentClock() = clock;
    // The rows share the clock and the settings, so both are put back at the top of the loop. A
    // fatal ASSERT in a step leaves the whole test, and the rows after it do not run.
    for (const SessionCase& k : cases) {
        // Puts the row's name into the failure messages, which would otherwise show just the two
        // long strings.
        SCOPED_TRACE(k.name);
        // An earlier row may have left the clock at 1 or .5; a run started from there would show a
        // different elapsed time.
        clock->seconds = 0;
        // The common motion is typed in f/s in every row. Typed under metric settings, the 20
        // would mean 20 K/H; entered first and converted afterwards it shows as 21.9456 K/H.
        currentSettings() = test::UnitSettings(QStringLiteral("f/s"));
        auto w = test::OpenWindow<frmTDMV>(1300, 820);
        ChooseMotion(*w, 1, MotionAcceleration);
        ChooseMotion(*w, 2, MotionDeceleration);
        // The factor is chosen so that .3105590062 * 32.2 comes to 10 f/s/s. Unit 1 then takes (40
        // - 20) / 10 = 2 seconds and 60 ft, and these round figures make the tables and read-outs
        // easy to check by hand.
        for (const auto& [index, text] : std::vector<std::pair<int, const char*>>{{U1 + MuInput, ".3105590062"},
                                                                                  {U1 + SpeedInitialInput, "20"},
                                                                                  {U1 + SpeedFinalInput, "40"},
                                                                                  {U2 + MuInput, ".7"},
                                                                                  {U2 + BrakingInput, "100"},
                                                                                  {U2 + SpeedInitialInput, "40"},
                                                                                  {U2 + SpeedFinalInput, "0"}})
            test::TypeOver(*w, index, QString::fromLatin1(text));
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // New settings reach the window through refresh(). It has to run before the steps, since
        // what they type is meant in the row's own units.
        w->refresh();
        for (const SessionStep& s : k.steps) {
            const QString text = QString::fromLatin1(s.text);
            switch (s.kind) {
                case SessionStep::Type:
                    // The text goes in as keystrokes, so a word or a number that is too large
                    // arrives the way a user would enter it.
                    test::TypeOver(*w, s.index, text);
                    break;
                case SessionStep::Command:
                    w->Command(s.index)->click();
                    break;
                case SessionStep::Option: {
                    // The array starts at group 4, which is why 4 is taken off the index; the
                    // entries must stay in step with the numbers used in the rows. click() does
                    // nothing on a disabled button, so an option that cannot be chosen shows up as
                    // a wrong text in the final comparison and not here.
                    ControlArray<QRadioButton>* groups[] = {&w->Option4,  &w->Option5,  &w->Option6,  &w->Option7,
                                                            &w->Option8,  &w->Option9,  &w->Option10, &w->Option11,
                                                            &w->Option12, &w->Option13, &w->Option14};
                    (*groups[s.index - 4])(s.member)->click();
                    break;
                }
                case SessionStep::Check:
                    (s.index == 1 ? w->Check1 : w->Check2)(s.member)->click();
                    break;
                case SessionStep::Units:
                    // Switches the units under an open window, with the case still in it. Lengths
                    // already typed have to follow: 20 m becomes 65.6167 ft on display.
                    currentSettings() = test::UnitSettings(text);
                    w->refresh();
                    break;
                case SessionStep::Reopen: {
                    // The case is written under the old settings and read under the new ones, so
                    // the order of these lines matters. A ring interval of 10 saved in metres has
                    // to come back as 32.8083 in feet, not as 10.
                    ASSERT_TRUE(w->saveCase(path(QStringLiteral("session.tdm"))));
                    currentSettings() = test::UnitSettings(text);
                    // Loading into a new window makes sure that what shows afterwards came from
                    // the file and not from inputs still on screen.
                    w = test::OpenWindow<frmTDMV>(1300, 820);
                    ASSERT_TRUE(w->loadCase(path(QStringLiteral("session.tdm"))));
                    w->refresh();
                    break;
                }
                case SessionStep::Clock:
                    // The time is set first and the tick follows by hand, so the read-outs belong
                    // to exactly this second and no real time has to pass.
                    clock->seconds = text.toDouble();
                    // There is a runner only after the animation was started. A Clock step placed
                    // before cmd::AnimationExecute stops here instead of calling tick() through a
                    // null pointer.
                    ASSERT_TRUE(w->runner());
                    w->runner()->tick();
                    break;
            }
        }
        // Compared once, after the last step. What a step in between showed is not checked, so a
        // state that matters needs a row that ends there.
        EXPECT_EQ(SessionTexts(*w, QString::fromLatin1(k.views)).toStdString(), std::string(k.shown));
    }
}

}  // namespace
}  // namespace molvane::tdmv
