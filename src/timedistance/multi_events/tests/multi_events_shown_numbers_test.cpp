// What the multiple-events and multiple-surfaces windows show for what a user types:
// each case is typed into a fresh window with real clicks and keys (modes chosen,
// events added and walked), and every text the window then shows (the eight inputs,
// the sixteen outputs, the totals and the frame's caption) must read as the case's
// row gives it.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "core/current_settings.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/multi_events/multi_events_window.h"

namespace molvane::tdme {
namespace {

// A step: an input (1..8) typed with its text; a mode chosen (-1 acceleration, -2
// deceleration, -3 constant speed); or a button: Add, "<" and ">".
inline constexpr int Add = 100, Back = 101, Forward = 102;
// One row of the table: which window, in which units, what is done in it and what it must show
// afterwards. The texts are read once, after the last step, so what shows between steps is not
// checked.
struct ShownCase {
    // True opens frmTDMS, false frmTDME. Both are driven through their common base,
    // MultipleEventsWindow.
    bool surfaces;
    const char* settings;  // see test::UnitSettings
    // Played in the order given, and that order matters: Add belongs after the inputs of an event,
    // since the next event takes its chained speed from them. For modes and buttons the text is
    // not used and stays empty.
    std::vector<std::pair<int, const char*>> steps;
    // An empty field still has its bar, so ".7|||100|" reads as Mu .7, both grades blank and
    // braking 100. Numbers in the outputs with a unit and in the totals start with a space, or
    // with a minus sign in its place, as in "-64.0936  f/s". Spaces are part of the comparison.
    const char* shown;  // inputs 1..8 | outputs 1..16 | totals | frame caption
};

// Joins 32 texts with 31 bars, in the order the rows are written in. Changing the order or adding
// a text here means changing each row of the table.
QString ShownTexts(MultipleEventsWindow& w) {
    QStringList t;
    // Inputs are read by their caption and outputs by their text. Both are what the window shows,
    // not the full values behind it.
    for (int i = 1; i <= InputCount; ++i) t << w.Label(i)->caption();
    for (int i = 1; i <= 16; ++i) t << w.Data(i)->text();
    // The seven totals in the order of the rows: distance, time, average speed in two units,
    // average factor, and the rate in two units.
    for (QLabel* l : {w.Label18, w.Label19, w.Label20, w.Label21, w.Label28, w.Label29, w.Label30}) t << l->text();
    // The caption shows which event is current and how many there are, so a row that ends with "<"
    // also proves that the window went back.
    t << w.Frame(2)->title();
    return t.join(u'|');
}

// Turns the step codes into clicks and typing. Negative numbers are modes, 100 to 102 are buttons,
// and whatever is left is taken as an input number, so a new button needs a code outside 1 to 8
// and a branch of its own.
void Play(MultipleEventsWindow& w, const std::vector<std::pair<int, const char*>>& steps) {
    for (const auto& [index, text] : steps) {
        // The sign is turned round to get the number of the option button: -2 clicks Option1(2),
        // the deceleration.
        if (index < 0)
            w.Option1(-index)->click();
        else if (index == Add)
            w.Command2(1)->click();
        else if (index == Back)
            w.Command3(0)->click();
        else if (index == Forward)
            w.Command3(1)->click();
        else
            test::TypeIntoInput(w, index, QString::fromLatin1(text));
    }
}

// Adds nothing to MolvaneTest but a suite name of its own.
class MultiEventsShownNumbersTest : public test::MolvaneTest {};

// The first row by hand: 3600 / (2 * 22.54) = 79.858 ft, 60 / 22.54 = 2.6619 s and an average of
// 30 f/s. Results are cut, not rounded: with 2 decimals, 61 / 23.506 = 2.5951 s shows as 2.59.
// Braking reads 100 in a new window though no step typed it, but stays blank in an added event.
// That is why the second surface of the M/H row has no outputs of its own, while the totals still
// show those of surface 1.
TEST_F(MultiEventsShownNumbersTest, TypedEventsShowTheseOutputs) {
    // Inputs: 1 Mu, 2 test grade, 3 scene grade, 4 braking, 5 distance, 6 time,
    // 7 initial and 8 final speed; "\b" deletes a character.
    const ShownCase cases[] = {
        // A deceleration to a stop, then a second event chained from its final speed.
        {false,
         "f/s",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}},
         ".7|||100|||60|0|.7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s| 79.858  ft| 2.6619  seconds| 30  f/s| 30  f/s| .7| 22.54  "
         "f/s/s| 22.54  f/s/s|Time Distance - Event 1 of 1"},
        {false,
         "f/s",
         {{-2, ""}, {1, ".7"}, {4, "50"}, {3, ".05"}, {7, "60"}, {8, "20"}, {Add, ""}, {-3, ""}, {6, "2"}},
         "|||||2|20|||||||||| 40  ft| 0  ft| 2  seconds| 0  seconds| 20  f/s| 20  f/s| 20  f/s| 20  f/s| 164.3787  ft| "
         "5.1094  seconds| 32.1713  f/s| 32.1713  f/s| .3022| 9.7308  f/s/s| 9.7308  f/s/s|Time Distance - Event 2 of "
         "2"},
        {false,
         "f/s",
         {{-2, ""},
          {1, ".7"},
          {4, "100"},
          {7, "60"},
          {8, "30"},
          {Add, ""},
          {-1, ""},
          {1, ".3"},
          {5, "100"},
          {Add, ""},
          {-2, ""},
          {1, ".7"},
          {4, "100"},
          {8, "0"},
          {Back, ""}},
         ".3||||100||30||.3|||||| 9.66  f/s/s| 9.66  f/s/s| 100  ft| 146.5838  ft| 2.4033  seconds| 5.5089  seconds| "
         "30  f/s| 30  f/s| 53.2165  f/s| 53.2165  f/s| 159.8935  ft| 3.7343  seconds| 42.8171  f/s| 42.8171  f/s| "
         ".0745| 2.3989  f/s/s| 2.3989  f/s/s|Time Distance - Event 2 of 3"},
        {false,
         "f/s",
         {{-1, ""}, {1, ".3"}, {5, "100"}, {7, "0"}},
         ".3|||100|100||0||.3|||||| 9.66  f/s/s| 9.66  f/s/s| 100  ft| 100  ft| 4.5501  seconds| 4.5501  seconds| 0  "
         "f/s| 0  f/s| 43.9545  f/s| 43.9545  f/s| 100  ft| 4.5501  seconds| 21.9772  f/s| 21.9772  f/s| .3| 9.66  "
         "f/s/s| 9.66  f/s/s|Time Distance - Event 1 of 1"},
        {false,
         "f/s",
         {{-1, ""}, {1, ".3"}, {6, "2.5"}, {7, "10"}},
         ".3|||100||2.5|10||.3|||||| 9.66  f/s/s| 9.66  f/s/s| 55.1875  ft| 60.3634  ft| 2.5  seconds| 3.5351  "
         "seconds| 10  f/s| 10  f/s| 34.15  f/s| 34.15  f/s| 55.1875  ft| 2.5  seconds| 22.075  f/s| 22.075  f/s| .3| "
         "9.66  f/s/s| 9.66  f/s/s|Time Distance - Event 1 of 1"},
        {false,
         "f/s",
         {{-3, ""}, {7, "44"}, {5, "88"}},
         "|||100|88||44|||||||||| 88  ft| 0  ft| 2  seconds| 0  seconds| 44  f/s| 44  f/s| 44  f/s| 44  f/s| 88  ft| 2 "
         " seconds| 44  f/s| 44  f/s| 0| 0  f/s/s| 0  f/s/s|Time Distance - Event 1 of 1"},
        // Not enough, no solution, text that is no number.
        {false,
         "f/s",
         {{-2, ""}, {1, ".7"}, {7, "60"}},
         ".7|||100|||60|||||||||||||||||||||||||Time Distance - Event 1 of 1"},
        // A deceleration past its stop: the time of the deceleration carried on, and a
        // final speed below 0 that says the vehicle stopped first. Letters in a speed
        // solve no event: the values typed stay and no output shows.
        {false,
         "f/s",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {7, "20"}, {5, "100"}},
         ".7|||100|100||20||.7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 100  ft| 8.8731  ft| 3.7308  seconds| "
         ".8873  seconds| 20  f/s| 20  f/s|-64.0936  f/s|-64.0936  f/s| 100  ft| 3.7308  seconds| 26.8034  f/s| "
         "26.8034  f/s| .5757| 18.5375  f/s/s| 18.5375  f/s/s|Time Distance - Event 1 of 1"},
        {false,
         "f/s",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {7, "abc"}, {8, "0"}, {5, "50"}},
         ".7|||100|50||abc|0||||||||||||||||||||||||Time Distance - Event 1 of 1"},
        {false,
         "f/s",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}, {8, "\b"}, {5, "40"}},
         ".7|||100|40||60||.7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 40  ft| 79.858  ft| .7813  seconds| 2.6619  "
         "seconds| 60  f/s| 60  f/s| 42.3886  f/s| 42.3886  f/s| 40  ft| .7813  seconds| 51.1943  f/s| 51.1943  f/s| "
         ".7| 22.54  f/s/s| 22.54  f/s/s|Time Distance - Event 1 of 1"},
        {false,
         "f/s",
         {{-2, ""}, {1, "-"}, {4, "100"}, {7, "60"}, {8, "0"}},
         "-|||100|||60|0||||||||||||||||||||||||Time Distance - Event 1 of 1"},
        {false,
         "f/s",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {7, "1e308"}, {8, "0"}},
         ".7|||100|||1e308|0||||||||||||||||||||||||Time Distance - Event 1 of 1"},
        // Other units.
        {false,
         "M/H",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {7, "45"}, {8, "15"}, {Add, ""}, {-2, ""}, {1, ".5"}, {4, "100"}, {8, "0"}},
         ".5|||100|||15|0|.5|0|.5|0|100|.5| 10.9772  M/H/s| 16.1  f/s/s| 15.031  ft| 15.031  ft| 1.3664  seconds| "
         "1.3664  seconds| 15  M/H| 22  f/s| 0  M/H| 0  f/s| 100.9228  ft| 3.3185  seconds| 20.7352  M/H| 30.4117  "
         "f/s| .6702| 14.7139  M/H/s| 21.5804  f/s/s|Time Distance - Event 2 of 2"},
        {false,
         "metric",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {5, "30"}, {8, "0"}, {Add, ""}, {-3, ""}, {6, "1"}},
         "|||||1|0|||||||||| 0  m| 0  m| 1  seconds| 0  seconds| 0  K/H| 0  m/s| 0  K/H| 0  m/s| 30  m| 3.9559  "
         "seconds| 27.3008  K/H| 7.5835  m/s| .7| 24.7212  K/H/s| 6.867  m/s/s|Time Distance - Event 2 of 2"},
        {false,
         "rate",
         {{-2, ""}, {1, "22.54"}, {4, "100"}, {7, "60"}, {8, "0"}},
         "22.54|||100|||60|0|.7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s| 79.858  ft| 2.6619  seconds| 30  f/s| 30  f/s| .7| 22.54  "
         "f/s/s| 22.54  f/s/s|Time Distance - Event 1 of 1"},
        {false,
         "2 decimals",
         {{-2, ""}, {1, ".73"}, {4, "100"}, {7, "61"}, {8, "0"}},
         ".73|||100|||61|0|.73|0|.73|0|100|.73| 23.5  f/s/s| 23.5  f/s/s| 79.15  ft| 79.15  ft| 2.59  seconds| 2.59  "
         "seconds| 61  f/s| 61  f/s| 0  f/s| 0  f/s| 79.15  ft| 2.59  seconds| 30.49  f/s| 30.49  f/s| .73| 23.5  "
         "f/s/s| 23.5  f/s/s|Time Distance - Event 1 of 1"},
        // Surfaces: entered backward in time, each ending at the speed of the one before.
        {true,
         "f/s",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {5, "40"}, {8, "0"}},
         ".7|||100|40|||0|.7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 40  ft| 40  ft| 1.8839  seconds| 1.8839  "
         "seconds| 42.4641  f/s| 42.4641  f/s| 0  f/s| 0  f/s| 40  ft| 1.8839  seconds| 21.232  f/s| 21.232  f/s| .7| "
         "22.54  f/s/s| 22.54  f/s/s|Time Distance - Surface 1 of 1"},
        {true,
         "f/s",
         {{-2, ""},
          {1, ".7"},
          {4, "100"},
          {5, "40"},
          {8, "0"},
          {Add, ""},
          {-2, ""},
          {1, ".4"},
          {4, "100"},
          {5, "60"},
          {Add, ""},
          {-3, ""},
          {6, "1.5"}},
         "|||||1.5|57.8688|57.8688||||||||| 86.8032  ft| 0  ft| 1.5  seconds| 0  seconds| 57.8688  f/s| 57.8688  f/s| "
         "57.8688  f/s| 57.8688  f/s| 186.8032  ft| 4.5799  seconds| 40.787  f/s| 40.787  f/s| .2783| 8.9612  f/s/s| "
         "8.9612  f/s/s|Time Distance - Surface 3 of 3"},
        {true,
         "M/H",
         {{-2, ""}, {1, ".7"}, {4, "100"}, {7, "50"}, {8, "20"}, {Add, ""}, {-2, ""}, {1, ".2"}, {5, "70"}},
         ".2||||70|||50||||||||||||||||| 100.207  ft| 1.952  seconds| 35  M/H| 51.3333  f/s| .7| 15.3681  M/H/s| 22.54 "
         " f/s/s|Time Distance - Surface 2 of 2"},
        {true,
         "metric",
         {{-2, ""}, {1, ".8"}, {4, "100"}, {5, "25"}, {8, "0"}},
         ".8|||100|25|||0|.8|0|.8|0|100|.8| 28.2528  K/H/s| 7.848  m/s/s| 25  m| 25  m| 2.524  seconds| 2.524  "
         "seconds| 71.3127  K/H| 19.809  m/s| 0  K/H| 0  m/s| 25  m| 2.524  seconds| 35.6563  K/H| 9.9045  m/s| .8| "
         "28.2528  K/H/s| 7.848  m/s/s|Time Distance - Surface 1 of 1"},
    };
    // Rows do not depend on each other, so one can be added, moved or removed without touching the
    // rest.
    for (const ShownCase& k : cases) {
        // Set before the window opens, so the window has the units and decimals of the row from
        // the start. Each row sets them again, whatever the row before used.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // Lives for one pass of the loop. The next row gets a new window, with no events or
        // chained speeds left from this one.
        std::unique_ptr<MultipleEventsWindow> w;
        if (k.surfaces)
            w = test::OpenWindow<frmTDMS>(1300, 800);
        else
            w = test::OpenWindow<frmTDME>(1300, 800);
        // The steps have to be finished before ShownTexts reads the window below.
        Play(*w, k.steps);
        // The steps as text, such as " -2: 1:.7 4:100", for the failure message alone. Without
        // them a failed row could be told only by its long list of outputs.
        QString typed;
        for (const auto& [index, text] : k.steps)
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        // Both sides are made std::string, so that contents are compared and a failure prints
        // readable text. EXPECT lets the remaining rows run after one has failed.
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown))
            << (k.surfaces ? "TDMS " : "TDME ") << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::tdme
