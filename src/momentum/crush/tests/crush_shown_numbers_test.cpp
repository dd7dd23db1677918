// What the crush window shows for what a user types: each case is typed into a fresh
// window with real clicks and keys, and every result text the window then shows must
// read as the case's row gives it: a weight not above 0 or an input holding text that
// is no number leaves no result text behind, shown or hidden.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "core/current_settings.h"
#include "momentum/crush/crush_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::crush {
namespace {

// Steps below 0 are clicks: -1/-2 the vehicle, -10 - k the damaged surface k, -20 - k
// the panel button Command3(k) (4 opens the COLM angles, 5 enters them).
constexpr int Veh1 = -1, Veh2 = -2, Front = -11, Rear = -12, Right = -13, ColmOpen = -24, ColmEnter = -25;
// Grid cells are positive input numbers, so the step loop types into them instead of clicking. C1
// to C3 take crush depths, and D1 to D3, 20 further on, take the positions of those same points.
// The rows that leave the D cells untouched still give results.
constexpr int C1 = GridBase + 1, C2 = GridBase + 2, C3 = GridBase + 3, D1 = GridBase + 21, D2 = GridBase + 22,
              D3 = GridBase + 23;

// One row of the table: the units, what the user does, and the whole window read back as a single
// line. It is a plain aggregate, so the order of its fields is the order in which each row's
// braces must be written.
struct ShownCase {
    // The same typed digits are read in the unit chosen here: depths 10 and 12 over a length of 60
    // give an area of 660 in^2 in the "f/s" rows and 660 cm^2 in the "metric" row.
    const char* settings;  // see test::UnitSettings
    // Played strictly in order, because an input belongs to the vehicle clicked last. The text is
    // used only for typed steps; clicks carry "". A text of "\b" is a Backspace, which leaves the
    // input empty, as the last row's length shows.
    std::vector<std::pair<int, const char*>> steps;
    // Must match ShownTexts character for character. A number that is not negative has a space
    // where the minus sign would stand, a fraction has no leading zero (" .909"), and digits past
    // the fourth decimal are cut, not rounded (" 666.6666"). The degree sign is spelled as its two
    // UTF-8 bytes because the comparison is made on UTF-8 strings.
    const char* shown;
};

// Flattens the window into one line of texts in a fixed order. Visibility is asked only of
// Frame(0), for the first word; every label after it is read whether it is visible or not, so a
// stale number in a hidden panel still fails the row. Adding, removing or moving a label here
// shifts the fields of all rows, so every expected line must then change with it.
QString ShownTexts(frmCrush& w) {
    QStringList t;
    t << (w.Frame(0)->isVisibleTo(&w) ? QStringLiteral("note") : QStringLiteral("results"));
    t << w.Out(99)->text();
    for (int i : {93, 94, 96, 97, 43, 44, 45, 46, 47, 49, 50, 52, 53, 55, 56, 58, 60, 61,  62, 64,
                  65, 67, 68, 70, 71, 73, 74, 76, 77, 84, 87, 85, 86, 88, 89, 90, 91, 119, 121})
        t << w.Out(i)->text();
    for (int i = 1; i <= 6; ++i) t << w.Label100(i)->text();
    // These four stay empty unless the row opens and enters the COLM angles; they then pair a
    // speed with an angle, as in " 24.963  f/s @ 0\xC2\xB0".
    for (int i = 1; i <= 4; ++i) t << w.LabelV(i)->text();
    // Label79(0) holds bars of its own (" 0\xC2\xB0 | 180\xC2\xB0 | N/A"), so counting bars in an
    // expected line does not count labels. Its second angle is vehicle 2's PDOF turned by 180
    // degrees: -5 reads 175, 170 reads 350 and -100 reads 80.
    t << w.Label79(0)->text() << w.Label79(1)->text();
    // The inputs of the vehicle on show, then the three COLM angles. They prove that refused text
    // stays where it was typed: "-3500" and "abc" remain while the results go. The crush grid is
    // not in this list, so a wrong depth is noticed only through the results.
    for (int i : {3, 4, 6, 7, 8, 12, 13, 14, 23, 24, 25}) t << w.Label(i)->caption();
    // An empty text still takes its place between two bars, so a result that vanished and one that
    // landed in a neighbouring label both change the line.
    return t.join(u'|');
}

// Adds nothing to its base: the units differ from row to row, so the test sets them itself instead
// of in a SetUp.
class CrushShownNumbersTest : public test::MolvaneTest {};

// The steps that fill in one vehicle, with stiffness a and b. Depths 10 and 12 average 11 over a
// length of 60, so 300 and 50 give a peak force of (300 + 50 * 11) * 60 = 51000 lbf, and 200 and
// 30 give 31800. Out(99) is a * a / (2 * b) for the vehicle on show: 900 or 666.6666. The texts
// are kept as pointers, so pass literals or strings that outlive the table.
std::vector<std::pair<int, const char*>> Vehicle(int v, const char* a, const char* b, const char* pdof,
                                                 int surface = Front) {
    // The vehicle click comes first, or the values would go into the other vehicle. The surface
    // decides how the PDOF counts: with 200, 30 and a PDOF of 170 the peak force is -32290.5662 at
    // the front and 32290.5662 at the rear.
    return {{v == 1 ? Veh1 : Veh2, ""},
            {3, "3000"},
            {4, "60"},
            {7, a},
            {8, b},
            {12, "90"},
            {13, "180"},
            {14, "70"},
            {surface, ""},
            {6, pdof},
            {C1, "10"},
            {C2, "12"}};
}

// Chains step lists in the order given, each going on from the state the one before left. Steps
// put after Vehicle(2, ...) therefore act on vehicle 2: a closing {3, "-3500"} replaces its
// weight, and vehicle 1 keeps 3000 until Veh1 is clicked again.
std::vector<std::pair<int, const char*>> Join(std::initializer_list<std::vector<std::pair<int, const char*>>> parts) {
    std::vector<std::pair<int, const char*>> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The last three rows end in the note view. Out(99) then falls back to its formula and Out(60) to
// its caption; both are fixed wording, not results, which is why they remain in lines that are
// otherwise empty up to the inputs.
TEST_F(CrushShownNumbersTest, TypedInputsShowTheseOutputs) {
    const ShownCase cases[] = {
        {"f/s", Vehicle(1, "300", "50", "0"),
         "results| 900  lbf| 36166.6666  ft*lbf|| 27.8635  f/s|| 3108.3333  in^2| 0  in^2|Mass  (lb/in/sec^2)| "
         "7.7639|| 24132.7889|| .909  in| 0  in| .9997|| 268.9485  lbf*sec|Collision Force (Peak)| 51000  lbf|| "
         "36166.6666  ft*lbf|| .0105  seconds|||| .0101  rad/sec|| .5804  deg/sec|| 27.8598  f/s|||||||||| 5.5151  in "
         "(C)| 30.909  in (C)||| 660  in^2| 0  in^2||||| 0\xC2\xB0 | 180\xC2\xB0 | "
         "N/A||3000.0000|60.0000|0|300.0000|50.0000|90.0000|180.0000|70.0000|||"},
        {"f/s", Join({Vehicle(1, "300", "50", "0"), Vehicle(2, "200", "30", "0")}),
         "results| 666.6666  lbf| 36166.6666  ft*lbf| 23433.3333  ft*lbf| 27.8635  f/s| 22.4284  f/s| 3108.3333  in^2| "
         "3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889| .909  in| .909  in| .9997| "
         ".9997| 2356.1237  lbf*sec|Balance Collision Force --->| 51000  lbf| 31800  lbf| 36166.6666  ft*lbf| "
         "23433.3333  ft*lbf| .0923  seconds| .1481  seconds| 8.5| 5.3| .0887  rad/sec| .0887  rad/sec| 5.0852  "
         "deg/sec| 5.0852  deg/sec| 27.8598  f/s| 22.4254  f/s|-25.289  f/s|-25.289  f/s| 0  f/s| 0  f/s| 25.289  f/s| "
         "25.289  f/s| 59600  ft*lbf| 59615.8464  ft*lbf| 5.5151  in (C)| 30.909  in (C)| 5.5151  in (C)| 30.909  in "
         "(C)| 660  in^2| 660  in^2||||| 0\xC2\xB0 | 180\xC2\xB0 | N/A| 50.5915  "
         "f/s|3000.0000|60.0000|0|200.0000|30.0000|90.0000|180.0000|70.0000|||"},
        {"M/H", Join({Vehicle(1, "300", "50", "10"), Vehicle(2, "200", "30", "-5")}),
         "results| 666.6666  lbf| 37291.1318  ft*lbf| 23612.6983  ft*lbf| 19.2909  M/H| 15.3505  M/H| 3108.3333  in^2| "
         "3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889|-13.7753  in| 8.2689  in| .9424| "
         ".9784| 2334.1056  lbf*sec|Balance Collision Force --->| 51786.7572  lbf| 31921.4708  lbf| 37291.1318  "
         "ft*lbf| 23612.6983  ft*lbf| .0901  seconds| .1462  seconds| 8.6311| 5.3202|-1.3323  rad/sec| .7997  "
         "rad/sec|-76.3368  deg/sec| 45.8229  deg/sec| 18.7277  M/H| 15.1844  M/H|-16.8219  M/H|-17.0164  M/H|-2.9661  "
         "M/H| 1.4887  M/H| 17.0814  M/H| 17.0814  M/H| 60903.8301  ft*lbf| 63432.7574  ft*lbf| 5.5151  in (C)| 30.909 "
         " in (C)| 5.5151  in (C)| 30.909  in (C)| 660  in^2| 660  in^2||||| 10\xC2\xB0 | 175\xC2\xB0 | N/A| 35.5813  "
         "M/H|3000.0000|60.0000|-5|200.0000|30.0000|90.0000|180.0000|70.0000|||"},
        {"metric", Join({Vehicle(1, "300", "50", "0"), Vehicle(2, "200", "30", "170", Rear)}),
         "results| 666.6666  lbf| 4340  lbf*m| 2899.4284  lbf*m| 19.1794  K/H| 15.6764  K/H| 3108.3333  cm^2| "
         "3108.3333  cm^2|Mass  (lb/cm/sec^2)| 3.0581| 3.0581| 9505.594| 9505.594| .909  cm| 13.7753  cm| .9997| "
         ".9424| 1465.619  lbf*sec|Balance Collision Force --->| 51000  lbf| 32290.5662  lbf| 4340  lbf*m| 2899.4284  "
         "lbf*m| .0574  seconds| .0907  seconds| 8.5| 5.3817| .1401  rad/sec| 2.1239  rad/sec| 8.031  deg/sec| "
         "121.6933  deg/sec| 19.1769  K/H| 15.2187  K/H|-17.2532  K/H| 16.9911  K/H| 0  K/H|-2.9959  K/H| 17.2532  "
         "K/H| 17.2532  K/H| 7239.4284  lbf*m| 7461.3707  lbf*m| 5.5151  cm (C)| 30.909  cm (C)| 5.5151  cm (C)| "
         "30.909  cm (C)| 660  cm^2| 660  cm^2||||| 0\xC2\xB0 | 350\xC2\xB0 | N/A| 35.5644  "
         "K/H|3000.0000|60.0000|170|200.0000|30.0000|90.0000|180.0000|70.0000|||"},
        {"f/s", Join({Vehicle(1, "300", "50", "20"), Vehicle(2, "200", "30", "80", Right)}),
         "results| 666.6666  lbf| 40957.8216  ft*lbf| 24161.9038  ft*lbf| 29.6517  f/s| 22.7744  f/s| 3108.3333  in^2| "
         "3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889|-28.0412  in| 4.2247  in| .7981| "
         ".9942| 2317.7875  lbf*sec|Balance Collision Force --->| 54273.0663  lbf| 32290.5662  lbf| 40957.8216  "
         "ft*lbf| 24161.9038  ft*lbf| .0854  seconds| .1435  seconds| 9.0455| 5.3817|-2.6931  rad/sec| .4057  "
         "rad/sec|-154.3057  deg/sec| 23.2477  deg/sec| 26.4899  f/s| 22.7093  f/s|-23.3772  f/s|-4.3199  f/s|-8.5086  "
         "f/s|-24.4996  f/s| 24.8775  f/s| 24.8775  f/s| 65119.7255  ft*lbf| 73543.321  ft*lbf| 5.5151  in (C)| 30.909 "
         " in (C)| 5.5151  in (C)| 30.909  in (C)| 660  in^2| 660  in^2||||| 20\xC2\xB0 | 260\xC2\xB0 | N/A| 56.1912  "
         "f/s|3000.0000|60.0000|80|200.0000|30.0000|90.0000|180.0000|70.0000|||"},
        {"f/s",
         Join({Vehicle(1, "300", "50", "0"),
               Vehicle(2, "200", "30", "0"),
               {{Veh1, ""}, {C3, "8"}, {D1, "0"}, {D2, "30"}, {D3, "60"}}}),
         "results| 900  lbf| 211166.6666  ft*lbf| 23433.3333  ft*lbf| 67.3278  f/s| 22.4284  f/s| 3108.3333  in^2| "
         "3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889| 12.2807  in| .909  in| .9537| "
         ".9997| 4619.1645  lbf*sec|Balance Collision Force --->| 103500  lbf| 31800  lbf| 211166.6666  ft*lbf| "
         "23433.3333  ft*lbf| .0892  seconds| .2905  seconds| 17.25| 5.3| 2.3505  rad/sec| .174  rad/sec| 134.6782  "
         "deg/sec| 9.9696  deg/sec| 65.7516  f/s| 22.4254  f/s|-49.579  f/s|-49.579  f/s| 0  f/s| 0  f/s| 49.579  f/s| "
         "49.579  f/s| 234600  ft*lbf| 240322.5574  ft*lbf| 23.0058  in (C)| 42.2807  in (C)| 5.5151  in (C)| 30.909  "
         "in (C)| 1710  in^2| 660  in^2||||| 0\xC2\xB0 | 180\xC2\xB0 | N/A| 101.5768  "
         "f/s|3000.0000|60.0000|0|300.0000|50.0000|90.0000|180.0000|70.0000|||"},
        {"f/s",
         Join({Vehicle(1, "300", "50", "0"),
               Vehicle(2, "200", "30", "170"),
               {{ColmOpen, ""}, {23, "170"}, {24, "20"}, {25, "150"}, {ColmEnter, ""}}}),
         "results| 666.6666  lbf| 36166.6666  ft*lbf| 24161.9038  ft*lbf| 27.8635  f/s| 22.7744  f/s| 3108.3333  in^2| "
         "3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889| .909  in|-15.5659  in| .9997| "
         ".9276| 2325.7539  lbf*sec|Balance Collision Force --->| 51000  lbf|-32290.5662  lbf| 36166.6666  ft*lbf| "
         "24161.9038  ft*lbf| .0912  seconds|-.144  seconds| 8.5|-5.3817| .0876  rad/sec|-1.5001  rad/sec| 5.0197  "
         "deg/sec|-85.9507  deg/sec| 27.8598  f/s| 21.9355  f/s|-24.963  f/s| 24.5838  f/s| 0  f/s|-4.3347  f/s| "
         "24.963  f/s| 24.963  f/s| 60328.5705  ft*lbf| 62687.9284  ft*lbf| 5.5151  in (C)| 30.909  in (C)| 5.5151  in "
         "(C)| 30.909  in (C)| 660  in^2| 660  in^2| 24.963  f/s @ 0\xC2\xB0| 36.4935  f/s @ 350\xC2\xB0| 0  f/s @ "
         "20\xC2\xB0| 12.674  f/s @ 150\xC2\xB0| 0\xC2\xB0 | 350\xC2\xB0 | .1802| 61.231  "
         "f/s|3000.0000|60.0000|170|200.0000|30.0000|90.0000|180.0000|70.0000|170|20|150"},
        {"M/H",
         Join({Vehicle(1, "300", "50", "10"),
               Vehicle(2, "200", "30", "-100"),
               {{ColmOpen, ""}, {24, "50.5"}, {ColmEnter, ""}}}),
         "results| 666.6666  lbf| 37291.1318  ft*lbf| 777129.8848  ft*lbf| 19.2909  M/H| 88.0638  M/H| 3108.3333  "
         "in^2| 3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889|-13.7753  in| 83.0434  in| "
         ".9424| .3106| 5954.7969  lbf*sec|Balance Collision Force --->| 51786.7572  lbf|-183128.9013  lbf| 37291.1318 "
         " ft*lbf| 777129.8848  ft*lbf| .2299  seconds|-.065  seconds| 8.6311|-30.5214|-3.399  rad/sec| 20.4908  "
         "rad/sec|-194.7515  deg/sec| 1174.0412  deg/sec| 18.7277  M/H| 49.0865  M/H|-42.9162  M/H| 7.5672  "
         "M/H|-7.5672  M/H| 42.9162  M/H| 43.5782  M/H| 43.5782  M/H| 814421.0167  ft*lbf| 1742727.1873  ft*lbf| "
         "5.5151  in (C)| 30.909  in (C)| 5.5151  in (C)| 30.909  in (C)| 660  in^2| 660  in^2| 49.1542  M/H @ "
         "0\xC2\xB0| 32.922  M/H @ 70\xC2\xB0| 9.8069  M/H @ 50.5\xC2\xB0| 59.0016  M/H @ 23.3333\xC2\xB0| 10\xC2\xB0 "
         "| 80\xC2\xB0 | N/A| 48.9187  "
         "M/H|3000.0000|60.0000|-100|200.0000|30.0000|90.0000|180.0000|70.0000|70.0000|50.5|23.3333333333333"},
        {"f/s",
         Join({Vehicle(1, "300", "50", "0"),
               Vehicle(2, "200", "30", "170"),
               {{ColmOpen, ""}, {23, "abc"}, {24, "20"}, {25, "150"}, {ColmEnter, ""}}}),
         "results| 666.6666  lbf| 36166.6666  ft*lbf| 24161.9038  ft*lbf| 27.8635  f/s| 22.7744  f/s| 3108.3333  in^2| "
         "3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889| .909  in|-15.5659  in| .9997| "
         ".9276| 2325.7539  lbf*sec|Balance Collision Force --->| 51000  lbf|-32290.5662  lbf| 36166.6666  ft*lbf| "
         "24161.9038  ft*lbf| .0912  seconds|-.144  seconds| 8.5|-5.3817| .0876  rad/sec|-1.5001  rad/sec| 5.0197  "
         "deg/sec|-85.9507  deg/sec| 27.8598  f/s| 21.9355  f/s|-24.963  f/s| 24.5838  f/s| 0  f/s|-4.3347  f/s| "
         "24.963  f/s| 24.963  f/s| 60328.5705  ft*lbf| 62687.9284  ft*lbf| 5.5151  in (C)| 30.909  in (C)| 5.5151  in "
         "(C)| 30.909  in (C)| 660  in^2| 660  in^2| 24.963  f/s @ 0\xC2\xB0|-24.963  f/s @ 350\xC2\xB0| 0  f/s @ "
         "20\xC2\xB0| 0  f/s @ 150\xC2\xB0| 0\xC2\xB0 | 350\xC2\xB0 | 0| 49.9261  "
         "f/s|3000.0000|60.0000|170|200.0000|30.0000|90.0000|180.0000|70.0000|abc|20|150"},
        {"f/s", Join({Vehicle(1, "300", "50", "0"), Vehicle(2, "200", "30", "170"), {{ColmOpen, ""}, {ColmEnter, ""}}}),
         "results| 666.6666  lbf| 36166.6666  ft*lbf| 24161.9038  ft*lbf| 27.8635  f/s| 22.7744  f/s| 3108.3333  in^2| "
         "3108.3333  in^2|Mass  (lb/in/sec^2)| 7.7639| 7.7639| 24132.7889| 24132.7889| .909  in|-15.5659  in| .9997| "
         ".9276| 2325.7539  lbf*sec|Balance Collision Force --->| 51000  lbf|-32290.5662  lbf| 36166.6666  ft*lbf| "
         "24161.9038  ft*lbf| .0912  seconds|-.144  seconds| 8.5|-5.3817| .0876  rad/sec|-1.5001  rad/sec| 5.0197  "
         "deg/sec|-85.9507  deg/sec| 27.8598  f/s| 21.9355  f/s|-24.963  f/s| 24.5838  f/s| 0  f/s|-4.3347  f/s| "
         "24.963  f/s| 24.963  f/s| 60328.5705  ft*lbf| 62687.9284  ft*lbf| 5.5151  in (C)| 30.909  in (C)| 5.5151  in "
         "(C)| 30.909  in (C)| 660  in^2| 660  in^2| 24.963  f/s @ 0\xC2\xB0| 12.5026  f/s @ 350\xC2\xB0| 0  f/s @ "
         "353.3333\xC2\xB0| 37.339  f/s @ 356.6666\xC2\xB0| 0\xC2\xB0 | 350\xC2\xB0 | N/A| 12.8352  "
         "f/"
         "s|3000.0000|60.0000|170|200.0000|30.0000|90.0000|180.0000|70.0000|350.0000|353.333333333333|356."
         "666666666667"},
        {"f/s", Join({Vehicle(1, "300", "50", "0"), Vehicle(2, "200", "30", "0"), {{3, "-3500"}}}),
         "note| A^2 / (2 * B)|||||||||||||||||Collision Force (Peak)|||||||||||||||||||||||||||||||||||-3500|6"
         "0.0000|0|200.0000|30.0000|90.0000|180.0000|70.0000|||"},
        {"f/s", Join({Vehicle(1, "300", "50", "0"), Vehicle(2, "200", "30", "0"), {{7, "abc"}}}),
         "note| A^2 / (2 * B)|||||||||||||||||Collision Force (Peak)|||||||||||||||||||||||||||||||||||3000.00"
         "00|60.0000|0|abc|30.0000|90.0000|180.0000|70.0000|||"},
        {"f/s", Join({Vehicle(1, "300", "50", "0"), Vehicle(2, "200", "30", "0"), {{3, "0"}, {4, "\b"}}}),
         "note| A^2 / (2 * B)|||||||||||||||||Collision Force (Peak)|||||||||||||||||||||||||||||||||||0||0|20"
         "0.0000|30.0000|90.0000|180.0000|70.0000|||"},
    };
    // The check is an EXPECT, so a failing row does not keep the later ones from running.
    for (const ShownCase& k : cases) {
        // Set before the window is opened, so that it is built and filled under this row's units.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // A new window for each row: a vehicle, COLM angle or result left from the row before
        // would otherwise show up in this one's line.
        auto w = test::OpenWindow<frmCrush>(1100, 700);
        // Gathers the steps as they are played, only for the failure message.
        QString typed;
        for (const auto& [index, text] : k.steps) {
            // The order of these tests matters. The vehicle codes are matched exactly, and -20
            // must be tried before -10, since -24 passes both: it has to become Command3(4), not
            // Surf(14). In the same way -12 becomes Surf(2), and whatever is left is an input
            // number to type into.
            if (index == Veh1 || index == Veh2)
                w->Vehicle(-index)->click();
            else if (index <= -20)
                w->Command3(-index - 20)->click();
            else if (index <= -10)
                w->Surf(-index - 10)->click();
            else
                test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            // A click leaves nothing after its colon, so a trail starts like " -1: 3:3000 4:60".
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        // Both sides are compared as std::string, by content, and a failure prints the two lines
        // in full, followed by the units and the steps that led there.
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::crush
