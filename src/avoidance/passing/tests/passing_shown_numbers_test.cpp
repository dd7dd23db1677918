// What the pass and lane-change window shows for what a user types: each case is
// typed into a fresh window with real clicks and keys, and every text the window then
// shows (the output column, both lane-change panels, the passing and total panels,
// the lateral distance, the model's title and which panels are on show) must read as
// the case's row gives it.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "avoidance/common/tests/shown_numbers.h"
#include "avoidance/passing/passing_window.h"
#include "forms/value_label.h"
#include "support/molvane_test.h"

namespace molvane::psm {
namespace {

// Dataout 1..22 | Labela 0..3, 9, 21..40 | the model's title | panels on show.
QString ShownTexts(frmTDPsm& w) {
    // The list has 51 entries in a fixed order: 22 from Dataout, 25 from Labela, the title and
    // three panel flags. The expected rows are matched by position alone, so adding, dropping or
    // moving a label here means editing each row in the same place.
    QStringList t;
    // These run in pairs, the primary unit and then the secondary: with "M/H" the first two read
    // 60 M/H and 88 f/s, while with "f/s" both read 88 f/s. The pairs at 5 and 6 are V1 less V2,
    // so 88 behind 100 gives -12. A number that is not negative starts with a space where the
    // minus sign would stand, and that space is part of the expected text.
    for (int i = 1; i <= 22; ++i) t << w.Dataout(i)->text();
    // Labels 0 and 1 are the passing distance and time, 2 and 3 the totals, 9 the lateral
    // distance. The total distance adds the lane changes' arcs, not their straight runs: in the
    // first row 212.3532 + 217.2032 + 228.1532 = 657.7096 ft, and the times 2.2312 + 2.2 + 2.2309
    // = 6.6621 s. Without a second lane change the total stops at 212.3532 + 217.2032 = 429.5564
    // ft.
    for (int i : {0, 1, 2, 3, 9}) t << w.Labela(i)->text();
    // Labels 21 to 30 belong to the first lane change and 31 to 40 to the second, in the same
    // order: lengths and angle, then the time at 26 and 36, then the entry and exit speeds in both
    // units. Each phase starts at the speed the one before it ended with: the first row leaves the
    // first lane change at 95.1844 f/s, gains 3.22 x 2.2 while passing and enters the second at
    // 102.2686 f/s.
    for (int i = 21; i <= 40; ++i) t << w.Labela(i)->text();
    // The title follows the chosen turn model and not the results, so it is expected even in the
    // rows where no number is shown.
    t << w.Frame2->title();
    // isHidden() gives the panel's own state and does not depend on whether its parents are on
    // screen, as isVisible() would. The flag is needed beside the texts because a label's text can
    // be read whether or not it can be seen. Frame is inherited, unlike Frame1, Frame2 and Frame3,
    // which frmTDPsm declares itself.
    t << (w.Frame(5)->isHidden() ? QStringLiteral("one") : QStringLiteral("two"));
    // "no pass" means only that this panel is hidden, not that the search for a pass failed. The
    // row that leaves out input 10 ends in "one|no pass" although Labela(0) still holds 217.2032
    // ft.
    t << (w.Frame1(0)->isHidden() ? QStringLiteral("no pass") : QStringLiteral("pass"));
    // No row here expects "No Solution". Even with V2 at 100 f/s, V1 enters the passing phase at
    // 95.1844 f/s and, gaining 3.22 f/s each second, makes up the 72 ft (two lengths of 16 and two
    // separations of 20) in 8.348 s.
    t << (w.Frame3->isHidden() ? QStringLiteral("") : QStringLiteral("No Solution"));
    // An empty label still takes its place between two bars, so a blank result cannot shift the
    // texts after it. A window with no input therefore gives 47 bars before the title.
    return t.join(u'|');
}

// Both are negative to stay clear of the input indexes 0 to 12, so a click can stand in the same
// list of steps as typed values. The rows write -1 and -2 as plain numbers: if a value changes
// here without the rows, the step is taken for typing into an input of that index.
constexpr int Parabola = -1, Right = -2;

// Adds nothing to the shared fixture except a suite name of its own, by which these cases can be
// run alone.
class PassingShownNumbersTest : public test::MolvaneTest {};

// Each row holds the name of the settings, the steps and the expected text. Some rows check one
// another: side "R" must give the same text as the first row, and so must "rate", where 3.22 and
// 9.66 are typed in place of the factors .1 and .3 (.1 x 32.2 = 3.22). The option clicks come
// after the typing in two rows and before it in another, so the output must be right in either
// order.
TEST_F(PassingShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 0 V2's passing factor, 1 V1 and 2 V2 speeds, 3 and 4 lengths, 5 lane
    // centres, 6 separation (I), 7 V1's initial factor, 8 first lateral factor, 9 V1's
    // passing factor, 10 second lateral factor, 11 V1's final factor, 12 separation
    // (F); "\b" empties. Index Parabola clicks "Parabola", RightSide "R".
    const std::vector<test::ShownCase> cases = {
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s| 102.2686  f/s| 102.2686  f/s| 0  "
         "f/s/s| 0  f/s/s| 66  f/s| 66  f/s| 217.2032  ft| 2.2  seconds| 657.7096  ft| 6.6621  seconds| 12  ft| "
         "211.8147  ft| 211.8997  ft|12.9753  degrees| 937.698  ft| 212.3532  ft| 2.2312  seconds| 88  f/s| 88  f/s| "
         "95.1844  f/s| 95.1844  f/s| 227.6522  ft| 227.7313  ft|12.0737  degrees| 1082.6989  ft| 228.1532  ft| 2.2309 "
         " seconds| 102.2686  f/s| 102.2686  f/s| 102.2686  f/s| 102.2686  f/s|Output - Circular Turn Model|two|pass|"},
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"},
          {-1, ""}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s| 102.2632  f/s| 102.2632  f/s| 0  "
         "f/s/s| 0  f/s/s| 66  f/s| 66  f/s| 217.2301  ft| 2.2004  seconds| 650.2335  ft| 6.6586  seconds| 12  ft| "
         "203.8089  ft| 204.25  ft|13.4088  degrees| 874.3769  ft| 204.6285  ft| 2.2291  seconds| 88  f/s| 88  f/s| "
         "95.1777  f/s| 95.1777  f/s| 227.6401  ft| 228.0351  ft|12.0201  degrees| 1088.5843  ft| 228.3748  ft| 2.2291 "
         " seconds| 102.2632  f/s| 102.2632  f/s| 102.2632  f/s| 102.2632  f/s|Output - Parabolic Turn "
         "Model|two|pass|"},
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"},
          {-2, ""}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s| 102.2686  f/s| 102.2686  f/s| 0  "
         "f/s/s| 0  f/s/s| 66  f/s| 66  f/s| 217.2032  ft| 2.2  seconds| 657.7096  ft| 6.6621  seconds| 12  ft| "
         "211.8147  ft| 211.8997  ft|12.9753  degrees| 937.698  ft| 212.3532  ft| 2.2312  seconds| 88  f/s| 88  f/s| "
         "95.1844  f/s| 95.1844  f/s| 227.6522  ft| 227.7313  ft|12.0737  degrees| 1082.6989  ft| 228.1532  ft| 2.2309 "
         " seconds| 102.2686  f/s| 102.2686  f/s| 102.2686  f/s| 102.2686  f/s|Output - Circular Turn Model|two|pass|"},
        {"f/s",
         {{-1, ""},
          {-2, ""},
          {0, ".05"},
          {1, "88"},
          {2, "66"},
          {3, "18"},
          {4, "40"},
          {5, "12"},
          {6, "30"},
          {7, ".15"},
          {8, ".4"},
          {9, ".2"},
          {10, ".35"},
          {11, "-.1"},
          {12, "25"}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 4.83  f/s/s| 4.83  f/s/s| 12.88  f/s/s| 12.88  f/s/s| "
         "6.44  f/s/s| 6.44  f/s/s| 11.27  f/s/s| 11.27  f/s/s|-3.22  f/s/s|-3.22  f/s/s| 109.617  f/s| 109.617  f/s| "
         "1.61  f/s/s| 1.61  f/s/s| 70.7345  f/s| 70.7345  f/s| 314.0488  ft| 2.9407  seconds| 726.9511  ft| 6.9349  "
         "seconds| 12  ft| 178.4782  ft| 178.9818  ft|15.2825  degrees| 672.6351  ft| 179.4125  ft| 1.9304  seconds| "
         "88  f/s| 88  f/s| 97.3241  f/s| 97.3241  f/s| 232.7711  ft| 233.1574  ft|11.7577  degrees| 1137.7997  ft| "
         "233.4896  ft| 2.0637  seconds| 116.2623  f/s| 116.2623  f/s| 109.617  f/s| 109.617  f/s|Output - Parabolic "
         "Turn Model|two|pass|"},
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "100"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"}},
         " 88  f/s| 88  f/s| 100  f/s| 100  f/s|-12  f/s|-12  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s| 122.0651  f/s| 122.0651  f/s| 0  "
         "f/s/s| 0  f/s/s| 100  f/s| 100  f/s| 906.8026  ft| 8.348  seconds| 1391.4075  ft| 12.8096  seconds| 12  ft| "
         "211.8147  ft| 211.8997  ft|12.9753  degrees| 937.698  ft| 212.3532  ft| 2.2312  seconds| 88  f/s| 88  f/s| "
         "95.1844  f/s| 95.1844  f/s| 271.8321  ft| 271.8983  ft|10.1131  degrees| 1542.4319  ft| 272.2516  ft| 2.2303 "
         " seconds| 122.0651  f/s| 122.0651  f/s| 122.0651  f/s| 122.0651  f/s|Output - Circular Turn Model|two|pass|"},
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {11, "0"},
          {12, "20"}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s||| 0  f/s/s| 0  f/s/s| 0  f/s| 0  f/s| 0  f/s/s| 0  f/s/s| 66  f/s| 66  f/s| "
         "217.2032  ft| 2.2  seconds| 429.5564  ft| 4.4312  seconds| 12  ft| 211.8147  ft| 211.8997  ft|12.9753  "
         "degrees| 937.698  ft| 212.3532  ft| 2.2312  seconds| 88  f/s| 88  f/s| 95.1844  f/s| 95.1844  "
         "f/s|||||||||||Output - Circular Turn Model|one|no pass|"},
        {"M/H",
         {{0, "0"},
          {1, "60"},
          {2, "45"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"}},
         " 60  M/H| 88  f/s| 45  M/H| 66  f/s| 15  M/H| 22  f/s| 2.1954  M/H/s| 3.22  f/s/s| 6.5863  M/H/s| 9.66  "
         "f/s/s| 2.1954  M/H/s| 3.22  f/s/s| 6.5863  M/H/s| 9.66  f/s/s| 0  M/H/s| 0  f/s/s| 69.7286  M/H| 102.2686  "
         "f/s| 0  M/H/s| 0  f/s/s| 45  M/H| 66  f/s| 217.2032  ft| 2.2  seconds| 657.7096  ft| 6.6621  seconds| 12  "
         "ft| 211.8147  ft| 211.8997  ft|12.9753  degrees| 937.698  ft| 212.3532  ft| 2.2312  seconds| 60  M/H| 88  "
         "f/s| 64.8985  M/H| 95.1844  f/s| 227.6522  ft| 227.7313  ft|12.0737  degrees| 1082.6989  ft| 228.1532  ft| "
         "2.2309  seconds| 69.7286  M/H| 102.2686  f/s| 69.7286  M/H| 102.2686  f/s|Output - Circular Turn "
         "Model|two|pass|"},
        {"metric",
         {{0, "0"},
          {1, "100"},
          {2, "70"},
          {3, "5"},
          {4, "5"},
          {5, "3.6"},
          {6, "6"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "6"}},
         " 100  K/H| 27.7777  m/s| 70  K/H| 19.4444  m/s| 30  K/H| 8.3333  m/s| 3.5316  K/H/s| .981  m/s/s| 10.5948  "
         "K/H/s| 2.943  m/s/s| 3.5316  K/H/s| .981  m/s/s| 10.5948  K/H/s| 2.943  m/s/s| 0  K/H/s| 0  m/s/s| 114.6055  "
         "K/H| 31.8348  m/s| 0  K/H/s| 0  m/s/s| 70  K/H| 19.4444  m/s| 59.3676  m| 1.9217  seconds| 196.1402  m| "
         "6.3493  seconds| 3.6  m| 66.1446  m| 66.1691  m|12.4658  degrees| 304.7273  m| 66.2998  m| 2.2139  seconds| "
         "100  K/H| 27.7777  m/s| 107.8186  K/H| 29.9496  m/s| 70.3268  m| 70.3498  m|11.7254  degrees| 344.3628  m| "
         "70.4727  m| 2.2136  seconds| 114.6055  K/H| 31.8348  m/s| 114.6055  K/H| 31.8348  m/s|Output - Circular Turn "
         "Model|two|pass|"},
        {"rate",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, "3.22"},
          {8, "9.66"},
          {9, "3.22"},
          {10, "9.66"},
          {11, "0"},
          {12, "20"}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s| 102.2686  f/s| 102.2686  f/s| 0  "
         "f/s/s| 0  f/s/s| 66  f/s| 66  f/s| 217.2032  ft| 2.2  seconds| 657.7096  ft| 6.6621  seconds| 12  ft| "
         "211.8147  ft| 211.8997  ft|12.9753  degrees| 937.698  ft| 212.3532  ft| 2.2312  seconds| 88  f/s| 88  f/s| "
         "95.1844  f/s| 95.1844  f/s| 227.6522  ft| 227.7313  ft|12.0737  degrees| 1082.6989  ft| 228.1532  ft| 2.2309 "
         " seconds| 102.2686  f/s| 102.2686  f/s| 102.2686  f/s| 102.2686  f/s|Output - Circular Turn Model|two|pass|"},
        {"2 decimals",
         {{0, "0"},
          {1, "88.123"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"}},
         " 88.12  f/s| 88.12  f/s| 66  f/s| 66  f/s| 22.12  f/s| 22.12  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| "
         "9.66  f/s/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s| 102.36  f/s| 102.36  "
         "f/s| 0  f/s/s| 0  f/s/s| 66  f/s| 66  f/s| 216.71  ft| 2.19  seconds| 657.71  ft| 6.65  seconds| 12  ft| "
         "212.08  ft| 212.17  ft|12.95  degrees| 940.12  ft| 212.62  ft| 2.23  seconds| 88.12  f/s| 88.12  f/s| 95.3  "
         "f/s| 95.3  f/s| 227.87  ft| 227.95  ft|12.06  degrees| 1084.79  ft| 228.37  ft| 2.23  seconds| 102.36  f/s| "
         "102.36  f/s| 102.36  f/s| 102.36  f/s|Output - Circular Turn Model|two|pass|"},
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "12"},
          {6, "20"},
          {7, ".1"},
          {8, "abc"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"}},
         "|||||||||||||||||||||||||||||||||||||||||||||||Output - Circular Turn Model|one|no pass|"},
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "1e308"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s||| 0  f/s/s| 0  "
         "f/s/s||||||||||||||||||||||||||||Output - Circular Turn Model|one|no pass|"},
        {"f/s",
         {{0, "0"},
          {1, "88"},
          {2, "66"},
          {3, "16"},
          {4, "16"},
          {5, "40"},
          {6, "20"},
          {7, ".1"},
          {8, ".3"},
          {9, ".1"},
          {10, ".3"},
          {11, "0"},
          {12, "20"}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s| 3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| "
         "3.22  f/s/s| 3.22  f/s/s| 9.66  f/s/s| 9.66  f/s/s| 0  f/s/s| 0  f/s/s| 107.2139  f/s| 107.2139  f/s| 0  "
         "f/s/s| 0  f/s/s| 66  f/s| 66  f/s| 196.4707  ft| 1.8859  seconds| 1046.4205  ft| 10.0469  seconds| 40  ft| "
         "409.4327  ft| 409.9208  ft|22.3464  degrees| 1057.7196  ft| 412.5305  ft| 4.0811  seconds| 88  f/s| 88  f/s| "
         "101.1412  f/s| 101.1412  f/s| 434.5004  ft| 434.9604  ft|21.0617  degrees| 1189.9413  ft| 437.4191  ft| "
         "4.0798  seconds| 107.2139  f/s| 107.2139  f/s| 107.2139  f/s| 107.2139  f/s|Output - Circular Turn "
         "Model|two|pass|"},
        {"f/s",
         {{1, "88"}, {2, "66"}, {3, "16"}, {4, "16"}, {5, "12"}, {8, ".3"}},
         " 88  f/s| 88  f/s| 66  f/s| 66  f/s| 22  f/s| 22  f/s||| 9.66  f/s/s| 9.66  f/s/s||||||| 0  f/s| 0  f/s||| "
         "66  f/s| 66  f/s| 128  ft| 1.4545  seconds| 324.377  ft| 3.6861  seconds| 12  ft| 195.7945  ft| 195.8864  "
         "ft|14.0354  degrees| 801.6563  ft| 196.377  ft| 2.2315  seconds| 88  f/s| 88  f/s| 88  f/s| 88  "
         "f/s|||||||||||Output - Circular Turn Model|one|no pass|"},
        {"f/s", {}, "|||||||||||||||||||||||||||||||||||||||||||||||Output - Circular Turn Model|one|no pass|"},
    };
    // The rows that cannot be solved differ in what must remain. "abc" as a lateral factor blanks
    // every number, the speeds included, while lane centres of 1e308 keep the speeds and
    // accelerations taken from the inputs and blank the phases, totals and final speeds. Inputs
    // never typed also stay blank in the output column, yet a pass can still be found: with both
    // separations left out the gap is 16 + 16 = 32 ft, closed at 22 f/s in 1.4545 s over 128 ft.
    test::ExpectShownTexts<frmTDPsm>(cases, ShownTexts, [](frmTDPsm& w, int index, const char* text) {
        // Handles a single step. The two option branches ignore the text and click the real
        // button, so the window's own signal handling is tested along with the numbers. Button 1
        // is the second choice of each group. Rows without a model click expect the circular
        // title, so they rely on a new window starting with that model.
        if (index == Parabola)
            w.Option2(1)->click();
        else if (index == Right)
            w.Option1(1)->click();
        else
            test::TypeIntoInput(w, index, QString::fromLatin1(text));
    });
}

}  // namespace
}  // namespace molvane::psm
