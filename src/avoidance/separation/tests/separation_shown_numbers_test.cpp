// What the separation-distance window shows for what a user types: each case is typed
// into a fresh window with real clicks and keys, and every text the window then shows
// (the outputs, the formulae with the numbers put in and the separation) must read as
// the case's row gives it.
#include <QtWidgets/QLabel>
#include <vector>

#include "avoidance/common/tests/shown_numbers.h"
#include "avoidance/separation/separation_window.h"
#include "forms/value_label.h"
#include "support/molvane_test.h"

namespace molvane::msd {
namespace {

// The outputs | the formulae | the separation | the inputs as shown.
QString ShownTexts(frmTDMSD& w) {
    QStringList t;
    // The order of these numbers is the order of every expected row. 8 to 12 are vehicle 1
    // (factor, its two decelerations, its two speeds), 15 and 16 the reaction time and the safe
    // distance, 1 to 5 vehicle 2 in the same order as vehicle 1. Then come the formulae: 14 the
    // separation, 29 and 30 vehicle 1's stopping distance and time, 22 and 23 vehicle 2's.
    // Changing the order here breaks all rows at once.
    for (int i : {8, 9, 10, 11, 12, 15, 16, 1, 2, 3, 4, 5, 14, 29, 30, 22, 23}) t << w.Label3(i)->text();
    // The separation stands alone at place 18. It reads "N/A" when an input is blank or a factor
    // is 0, and is empty when a row expects no outputs at all.
    t << w.Label20(1)->text();
    // Input 3 does not exist, hence the gap. The captions come last to show that the typed text
    // stays as typed: "88.123" is kept whole in the "2 decimals" row although the outputs read
    // 88.12.
    for (int i : {1, 2, 4, 5, 6, 7}) t << w.Label(i)->caption();
    // An empty text still takes its place, so a row has 23 bars whatever it shows. A row without
    // outputs therefore begins with twelve bars before the first "Interactive Formula".
    return t.join(u'|');
}

// Sets no units of its own, since each row begins with the name of the settings it runs under.
class SeparationShownNumbersTest : public test::MolvaneTest {};

// Shown values are cut, not rounded, and only after computing with the full ones. In the "2
// decimals" row 88.123^2 / 45.08 = 172.264 shows as 172.26, where the shown 88.12 would have given
// 172.25; 37.5776 shows as 37.57. Inputs are typed in the order listed and one may come twice, as
// factor 6 does when it is typed and then emptied. A blank factor still shows ".0000  g", while a
// blank reaction time or safe distance leaves its own output empty. The speed 1e300 fits a double,
// but its square does not.
TEST_F(SeparationShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 1 factor and 2 speed of vehicle 1, 4 reaction time, 5 safe distance,
    // 6 factor and 7 speed of vehicle 2; "\b" empties.
    const std::vector<test::ShownCase> cases = {
        {"f/s",
         {{1, ".7"}, {2, "60"}, {4, "1.5"}, {5, "10"}, {6, ".7"}, {7, "60"}},
         ".7000  g| 22.54  f/s/s| 22.54  f/s/s| 60  f/s| 60  f/s| 1.5  seconds| 10  ft|.7000  g| 22.54  f/s/s| 22.54  "
         "f/s/s| 60  f/s| 60  f/s|MSD = 10 + 60 * 1.5 + (79.858 - 79.858)|Dss1 = 79.858 = 60^2 / (2 * .7 * 32.2)|Tss1 "
         "= 2.6619 = Sqr(79.858 / (.7 * 32.2 / 2))|Dss2 = 79.858 = 60^2 / (2 * .7 * 32.2)|Tss2 = 2.6619 = Sqr(79.858 / "
         "(.7 * 32.2 / 2))| 100  ft|.7|60|1.5|10|.7|60"},
        {"f/s",
         {{1, ".7"}, {2, "88"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "44"}},
         ".7000  g| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s| 1.5  seconds| 10  ft|.8000  g| 25.76  f/s/s| 25.76  "
         "f/s/s| 44  f/s| 44  f/s|MSD = 10 + 88 * 1.5 + (171.7834 - 37.5776)|Dss1 = 171.7834 = 88^2 / (2 * .7 * "
         "32.2)|Tss1 = 3.9041 = Sqr(171.7834 / (.7 * 32.2 / 2))|Dss2 = 37.5776 = 44^2 / (2 * .8 * 32.2)|Tss2 = 1.708 = "
         "Sqr(37.5776 / (.8 * 32.2 / 2))| 276.2058  ft|.7|88|1.5|10|.8|44"},
        {"M/H",
         {{1, ".7"}, {2, "60"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "30"}},
         ".7000  g| 15.3681  M/H/s| 22.54  f/s/s| 60  M/H| 88  f/s| 1.5  seconds| 10  ft|.8000  g| 17.5636  M/H/s| "
         "25.76  f/s/s| 30  M/H| 44  f/s|MSD = 10 + 88 * 1.5 + (171.7834 - 37.5776)|Dss1 = 171.7834 = 88^2 / (2 * .7 * "
         "32.2)|Tss1 = 3.9041 = Sqr(171.7834 / (.7 * 32.2 / 2))|Dss2 = 37.5776 = 44^2 / (2 * .8 * 32.2)|Tss2 = 1.708 = "
         "Sqr(37.5776 / (.8 * 32.2 / 2))| 276.2058  ft|.7|60|1.5|10|.8|30"},
        {"metric",
         {{1, ".7"}, {2, "100"}, {4, "1.5"}, {5, "3"}, {6, ".8"}, {7, "50"}},
         ".7000  g| 24.7212  K/H/s| 6.867  m/s/s| 100  K/H| 27.7777  m/s| 1.5  seconds| 3  m|.8000  g| 28.2528  K/H/s| "
         "7.848  m/s/s| 50  K/H| 13.8888  m/s|MSD = 3 + 27.7777 * 1.5 + (56.182 - 12.2898)|Dss1 = 56.182 = 27.7777^2 / "
         "(2 * .7 * 9.81)|Tss1 = 4.0451 = Sqr(56.182 / (.7 * 9.81 / 2))|Dss2 = 12.2898 = 13.8888^2 / (2 * .8 * "
         "9.81)|Tss2 = 1.7697 = Sqr(12.2898 / (.8 * 9.81 / 2))| 88.5589  m|.7|100|1.5|3|.8|50"},
        {"rate",
         {{1, "22.54"}, {2, "88"}, {4, "1.5"}, {5, "10"}, {6, "25.76"}, {7, "44"}},
         "22.5400  g| 725.788  f/s/s| 725.788  f/s/s| 88  f/s| 88  f/s| 1.5  seconds| 10  ft|25.7600  g| 829.472  "
         "f/s/s| 829.472  f/s/s| 44  f/s| 44  f/s|MSD = 10 + 88 * 1.5 + (5.3348 - 1.167)|Dss1 = 5.3348 = 88^2 / (2 * "
         "22.54 * 32.2)|Tss1 = .1212 = Sqr(5.3348 / (22.54 * 32.2 / 2))|Dss2 = 1.167 = 44^2 / (2 * 25.76 * 32.2)|Tss2 "
         "= .053 = Sqr(1.167 / (25.76 * 32.2 / 2))| 146.1678  ft|22.54|88|1.5|10|25.76|44"},
        {"2 decimals",
         {{1, ".7"}, {2, "88.123"}, {4, "1.25"}, {5, "10"}, {6, ".8"}, {7, "44"}},
         ".70  g| 22.54  f/s/s| 22.54  f/s/s| 88.12  f/s| 88.12  f/s| 1.25  seconds| 10  ft|.80  g| 25.76  f/s/s| "
         "25.76  f/s/s| 44  f/s| 44  f/s|MSD = 10 + 88.12 * 1.25 + (172.26 - 37.57)|Dss1 = 172.26 = 88.12^2 / (2 * .7 "
         "* 32.2)|Tss1 = 3.9 = Sqr(172.26 / (.7 * 32.2 / 2))|Dss2 = 37.57 = 44^2 / (2 * .8 * 32.2)|Tss2 = 1.7 = "
         "Sqr(37.57 / (.8 * 32.2 / 2))| 254.84  ft|.7|88.123|1.25|10|.8|44"},
        {"f/s",
         {{2, "88"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "44"}},
         ".0000  g| 0  f/s/s| 0  f/s/s| 88  f/s| 88  f/s| 1.5  seconds| 10  ft|.8000  g| 25.76  f/s/s| 25.76  f/s/s| "
         "44  f/s| 44  f/s|Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula|N/A||88|1.5|10|.8|44"},
        {"f/s",
         {{1, "0"}, {2, "88"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "44"}},
         ".0000  g| 0  f/s/s| 0  f/s/s| 88  f/s| 88  f/s| 1.5  seconds| 10  ft|.8000  g| 25.76  f/s/s| 25.76  f/s/s| "
         "44  f/s| 44  f/s|Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula|N/A|0|88|1.5|10|.8|44"},
        {"f/s",
         {{1, ".7"}, {2, "abc"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "44"}},
         // Text that is no number is no value: the speed is blank, so no separation is
         // formed (before the move it computed with 0).
         "||||||||||||Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula||.7|abc|1.5|10|.8|44"},
        {"f/s",
         {{1, ".7"}, {2, "88"}, {4, "1.5"}, {5, "1e308"}, {6, ".8"}, {7, "44"}},
         "||||||||||||Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula||.7|88|1.5|1e308|.8|44"},
        {"f/s",
         {{1, ".7"}, {2, "1e300"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "44"}},
         "||||||||||||Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula||.7|1e300|1.5|10|.8|44"},
        {"f/s",
         {{1, ".7"}, {2, "88"}, {4, "\b"}, {5, "\b"}, {6, ".8"}, {7, "44"}},
         ".7000  g| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s|||.8000  g| 25.76  f/s/s| 25.76  f/s/s| 44  f/s| 44  "
         "f/s|Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula|N/A|.7|88|||.8|44"},
        {"f/s",
         {{1, "-.7"}, {2, "88"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "-44"}},
         "||||||||||||Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula||-.7|88|1.5|10|.8|-44"},
        {"f/s",
         {{1, ".7"}, {2, "88"}, {4, "1.5"}, {5, "10"}, {6, ".8"}, {7, "44"}, {6, "\b"}},
         ".7000  g| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s| 1.5  seconds| 10  ft|.0000  g| 0  f/s/s| 0  f/s/s| "
         "44  f/s| 44  f/s|Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula|N/A|.7|88|1.5|10||44"},
        {"f/s",
         {},
         ".0000  g| 0  f/s/s| 0  f/s/s| 0  f/s| 0  f/s| 0  seconds| 0  ft|.0000  g| 0  f/s/s| 0  f/s/s| 0  f/s| 0  "
         "f/s|Interactive Formula|Interactive Formula|Interactive Formula|Interactive Formula|Interactive "
         "Formula|N/A||0|0|0||0"},
    };
    // ShownTexts is handed over as a function because the texts can be read only after a row's
    // inputs are typed. A new row needs the settings name, the inputs and one string with all 24
    // texts, including the two spaces before a unit and the space before most numbers.
    test::ExpectShownTexts<frmTDMSD>(cases, ShownTexts);
}

}  // namespace
}  // namespace molvane::msd
