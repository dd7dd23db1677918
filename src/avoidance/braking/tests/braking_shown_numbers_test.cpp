// What the braking-manoeuvre window shows for what a user types: each case is typed
// into a fresh window with real clicks and keys, and every text the window then shows
// (the output column, the four result panels, the panel titles, which panels are on
// show and the hints of the inputs that form no result) must read as the case's row
// gives it.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <vector>

#include "avoidance/braking/braking_window.h"
#include "avoidance/common/tests/shown_numbers.h"
#include "forms/value_label.h"
#include "support/molvane_test.h"

namespace molvane::bta {
namespace {

// Dataout 0..15 | Labela 0..18 | Labelb 0..20 | panel titles | panels on show | hints.
QString ShownTexts(frmTDBta& w) {
    // The order of the texts is the contract with the expected rows: 16 + 19 + 21 labels, two
    // titles, two panel states and two hints make 62 fields. A blank label still adds an empty
    // field, so what follows keeps its place. Adding or moving a read here shifts every row below.
    QStringList t;
    // Dataout 0 is the clear time, Dc / V2: 12 / 44 = .2727. Fields 3 and 6 are the factors. With
    // Mu .7 on a test grade of .05, the level factor is (.7 - sin(atan .05)) / cos(atan .05) =
    // .6508; at 80 % braking on a scene grade of -.03, drag is .8 x .6508 x cos(atan .03) -
    // sin(atan .03) = .4904. Deceleration and both speeds take two fields each, which differ only
    // when the two units do: 60 M/H beside 88 f/s.
    for (int i = 0; i <= 15; ++i) t << w.Dataout(i)->text();
    // Labela 0 to 6 are the impact by time, 7 to 18 the brake to stop. In the first row reaction
    // 1.5 plus braking 1.3803 gives 2.8803 s to impact, and 1.5 plus 3.9041 gives 5.4041 s to a
    // full stop. The highest speed that stops in the same 132 + 100 = 232 ft is 73.901 f/s:
    // 110.8516 ft of reaction and 121.1483 ft of braking.
    for (int i = 0; i <= 18; ++i) t << w.Labela(i)->text();
    // Labelb 0 to 6 are the impact by distance: stopping takes 88² / (2 x 22.54) = 171.7834 ft,
    // and the speed left after 100 ft is the root of 88² - 2 x 22.54 x 100, or 56.8858 f/s, which
    // must agree with the impact by time. Labelb 7 to 20 are the brake to clear. Vehicle 1 may
    // take .2727 s longer over the same 232 ft, 3.1531 s in all, so it must start at 83.3455 f/s
    // and passes the point at 46.0841 f/s.
    for (int i = 0; i <= 20; ++i) t << w.Labelb(i)->text();
    // The titles carry V1 and do not depend on a result being formed: with a clear distance of -5
    // all 56 labels are blank and the title still reads 88 f/s, while an unreadable V1 reads as 0.
    t << w.Frame2(0)->title() << w.Frame2(1)->title();
    // isHidden() tells whether the panel itself was hidden. isVisible() would also be false
    // whenever a parent is not on screen, which says nothing about the inputs.
    t << (w.Frame(3)->isHidden() ? QStringLiteral("hidden") : QStringLiteral("results"));
    // The state is a field of its own because the label texts cannot tell it. With V2 0 this panel
    // is hidden yet its labels still hold 88 f/s and 3.9041 s; with V1 30 vehicle 1 stops after
    // 19.9645 ft, short of the impact point, and the panel stays on show with most of its labels
    // blank.
    t << (w.Frame(5)->isHidden() ? QStringLiteral("hidden") : QStringLiteral("clear"));
    // These are the hints of V2 and the clear distance. "Required" and "Feet / Meters" stand there
    // for good input too, and a V2 emptied again also reads "Required", so only a changed text
    // marks a refused value.
    t << w.Label(8)->toolTip() << w.Label(9)->toolTip();
    // The bar works as a separator because none of the expected texts contains one.
    return t.join(u'|');
}

class BrakingShownNumbersTest : public test::MolvaneTest {};

// Expected numbers are cut, not rounded: 3.2786 shows as 3.27 with two decimals, and 100 K/H as
// 27.7777 m/s. A rounded value in a new row would fail. An input left out stays blank and echoes
// as blank, unlike a typed 0. Entries of a row are typed in order, so an input may come twice:
// "44" and then two "\b" leave V2 empty after it had formed results, which proves that old numbers
// go away. In the "rate" row Mu is typed as a deceleration, 22.54 / 32.2 = .7.
TEST_F(BrakingShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 1 Mu, 2 grade (test), 3 grade (scene), 4 % braking, 5 V1, 6 impact
    // distance, 7 reaction time, 8 V2, 9 clear distance; "\b" empties.
    const std::vector<test::ShownCase> cases = {
        {"f/s",
         {{1, ".7"}, {2, "0"}, {3, "0"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         " .2727  seconds|.7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s| 100  ft| 1.5  seconds| 44  "
         "f/s| 44  f/s| 12  ft| 3.9041  s| 1.5  s| 1.3803  s| 2.8803  s| 5.4041  s| 56.8858  f/s| 56.8858  f/s| 73.901 "
         " f/s| 73.901  f/s| 3.2786  s| 1.5  s| 3.2786  s| 4.7786  s| 4.7786  s| 121.1483  ft| 110.8516  ft| 121.1483  "
         "ft| 232  ft| 232  ft| 171.7834  ft| 132  ft| 100  ft| 232  ft| 303.7834  ft| 56.8858  f/s| 56.8858  f/s| "
         "83.3455  f/s| 83.3455  f/s| 3.6976  s| 1.5  s| 1.6531  s| 3.1531  s| 5.1976  s| 154.0922  ft| 125.0183  ft| "
         "106.9816  ft| 232  ft| 279.1106  ft| 46.0841  f/s| 46.0841  f/s|Time @ 88  f/s|Distance @ 88  "
         "f/s|results|clear|Required|Feet / Meters"},
        {"M/H",
         {{1, ".7"}, {2, "0"}, {3, "0"}, {4, "100"}, {5, "60"}, {6, "100"}, {7, "1.5"}, {8, "30"}, {9, "12"}},
         " .2727  seconds|.7|0|.7|0|100|.7| 15.3681  M/H/s| 22.54  f/s/s| 60  M/H| 88  f/s| 100  ft| 1.5  seconds| 30  "
         "M/H| 44  f/s| 12  ft| 3.9041  s| 1.5  s| 1.3803  s| 2.8803  s| 5.4041  s| 38.7858  M/H| 56.8858  f/s| 50.387 "
         " M/H| 73.901  f/s| 3.2786  s| 1.5  s| 3.2786  s| 4.7786  s| 4.7786  s| 121.1483  ft| 110.8516  ft| 121.1483  "
         "ft| 232  ft| 232  ft| 171.7834  ft| 132  ft| 100  ft| 232  ft| 303.7834  ft| 38.7858  M/H| 56.8858  f/s| "
         "56.8265  M/H| 83.3455  f/s| 3.6976  s| 1.5  s| 1.6531  s| 3.1531  s| 5.1976  s| 154.0922  ft| 125.0183  ft| "
         "106.9816  ft| 232  ft| 279.1106  ft| 31.4209  M/H| 46.0841  f/s|Time @ 60  M/H|Distance @ 60  "
         "M/H|results|clear|Required|Feet / Meters"},
        {"metric",
         {{1, ".7"}, {2, "0"}, {3, "0"}, {4, "100"}, {5, "100"}, {6, "30"}, {7, "1.5"}, {8, "50"}, {9, "4"}},
         " .288  seconds|.7|0|.7|0|100|.7| 24.7212  K/H/s| 6.867  m/s/s| 100  K/H| 27.7777  m/s| 30  m| 1.5  seconds| "
         "50  K/H| 13.8888  m/s| 4  m| 4.0451  s| 1.5  s| 1.2836  s| 2.7836  s| 5.5451  s| 68.2658  K/H| 18.9627  m/s| "
         "81.7929  K/H| 22.7202  m/s| 3.3086  s| 1.5  s| 3.3086  s| 4.8086  s| 4.8086  s| 37.5862  m| 34.0803  m| "
         "37.5862  m| 71.6666  m| 71.6666  m| 56.182  m| 41.6666  m| 30  m| 71.6666  m| 97.8487  m| 68.2658  K/H| "
         "18.9627  m/s| 93.9331  K/H| 26.0925  m/s| 3.7997  s| 1.5  s| 1.5716  s| 3.0716  s| 5.2997  s| 49.5719  m| "
         "39.1388  m| 32.5278  m| 71.6666  m| 88.7107  m| 55.0792  K/H| 15.2998  m/s|Time @ 100  K/H|Distance @ 100  "
         "K/H|results|clear|Required|Feet / Meters"},
        {"rate",
         {{1, "22.54"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         " .2727  seconds|.7||.7||100|.7| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s| 100  ft| 1.5  seconds| 44  "
         "f/s| 44  f/s| 12  ft| 3.9041  s| 1.5  s| 1.3803  s| 2.8803  s| 5.4041  s| 56.8858  f/s| 56.8858  f/s| 73.901 "
         " f/s| 73.901  f/s| 3.2786  s| 1.5  s| 3.2786  s| 4.7786  s| 4.7786  s| 121.1483  ft| 110.8516  ft| 121.1483  "
         "ft| 232  ft| 232  ft| 171.7834  ft| 132  ft| 100  ft| 232  ft| 303.7834  ft| 56.8858  f/s| 56.8858  f/s| "
         "83.3455  f/s| 83.3455  f/s| 3.6976  s| 1.5  s| 1.6531  s| 3.1531  s| 5.1976  s| 154.0922  ft| 125.0183  ft| "
         "106.9816  ft| 232  ft| 279.1106  ft| 46.0841  f/s| 46.0841  f/s|Time @ 88  f/s|Distance @ 88  "
         "f/s|results|clear|Required|Feet / Meters"},
        {"2 decimals",
         {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         " .27  seconds|.7||.7||100|.7| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s| 100  ft| 1.5  seconds| 44  f/s| "
         "44  f/s| 12  ft| 3.9  s| 1.5  s| 1.38  s| 2.88  s| 5.4  s| 56.88  f/s| 56.88  f/s| 73.9  f/s| 73.9  f/s| "
         "3.27  s| 1.5  s| 3.27  s| 4.77  s| 4.77  s| 121.14  ft| 110.85  ft| 121.14  ft| 232  ft| 232  ft| 171.78  "
         "ft| 132  ft| 100  ft| 232  ft| 303.78  ft| 56.88  f/s| 56.88  f/s| 83.34  f/s| 83.34  f/s| 3.69  s| 1.5  s| "
         "1.65  s| 3.15  s| 5.19  s| 154.09  ft| 125.01  ft| 106.98  ft| 232  ft| 279.11  ft| 46.08  f/s| 46.08  "
         "f/s|Time @ 88  f/s|Distance @ 88  f/s|results|clear|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {2, ".05"}, {3, "-.03"}, {4, "80"}, {5, "88"}, {6, "100"}, {7, "1"}, {8, "44"}, {9, "12"}},
         " .2727  seconds|.7|.05|.6508|-.03|80|.4904| 15.7934  f/s/s| 15.7934  f/s/s| 88  f/s| 88  f/s| 100  ft| 1  "
         "seconds| 44  f/s| 44  f/s| 12  ft| 5.5719  s| 1  s| 1.2843  s| 2.2843  s| 6.5719  s| 67.7149  f/s| 67.7149  "
         "f/s| 62.8688  f/s| 62.8688  f/s| 3.9807  s| 1  s| 3.9807  s| 4.9807  s| 4.9807  s| 125.1311  ft| 62.8688  "
         "ft| 125.1311  ft| 188  ft| 188  ft| 245.1653  ft| 88  ft| 100  ft| 188  ft| 333.1653  ft| 67.7149  f/s| "
         "67.7149  f/s| 81.0076  f/s| 81.0076  f/s| 5.1292  s| 1  s| 1.5571  s| 2.5571  s| 6.1292  s| 207.7522  ft| "
         "81.0076  ft| 106.9923  ft| 188  ft| 288.7598  ft| 56.4152  f/s| 56.4152  f/s|Time @ 88  f/s|Distance @ 88  "
         "f/s|results|clear|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "30"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         " .2727  seconds|.7||.7||100|.7| 22.54  f/s/s| 22.54  f/s/s| 30  f/s| 30  f/s| 100  ft| 1.5  seconds| 44  "
         "f/s| 44  f/s| 12  ft| 1.3309  s| 1.5  s||| 2.8309  s||| 53.8239  f/s| 53.8239  f/s| 2.3879  s| 1.5  s| "
         "2.3879  s| 3.8879  s| 3.8879  s| 64.264  ft| 80.7359  ft| 64.264  ft| 145  ft| 145  ft| 19.9645  ft| 45  "
         "ft||| 64.9645  ft|||||| 1.5  s||||||| 145  ft||||Time @ 30  f/s|Distance @ 30  "
         "f/s|results|clear|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "0"}, {9, "12"}},
         "|.7||.7||100|.7| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s| 100  ft| 1.5  seconds| 0  f/s| 0  f/s| 12  "
         "ft| 3.9041  s| 1.5  s| 1.3803  s| 2.8803  s| 5.4041  s| 56.8858  f/s| 56.8858  f/s| 73.901  f/s| 73.901  "
         "f/s| 3.2786  s| 1.5  s| 3.2786  s| 4.7786  s| 4.7786  s| 121.1483  ft| 110.8516  ft| 121.1483  ft| 232  ft| "
         "232  ft| 171.7834  ft| 132  ft| 100  ft| 232  ft| 303.7834  ft| 56.8858  f/s| 56.8858  f/s| 88  f/s| 88  "
         "f/s| 3.9041  s| 1.5  s| 1.3803  s| 2.8803  s| 5.4041  s| 171.7834  ft| 132  ft| 100  ft| 232  ft| 303.7834  "
         "ft| 56.8858  f/s| 56.8858  f/s|Time @ 88  f/s|Distance @ 88  f/s|results|hidden|Must be greater than 0 for "
         "vehicle 2 to clear|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "-5"}},
         "||||||||||||||||||||||||||||||||||||||||||||||||||||||||Time @ 88  f/s|Distance @ 88  "
         "f/s|hidden|hidden|Required|Must not be below 0"},
        {"f/s",
         {{4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         " .2727  seconds|||0||100|0| 0  f/s/s| 0  f/s/s| 88  f/s| 88  f/s| 100  ft| 1.5  seconds| 44  f/s| 44  f/s| "
         "12  ft|| 1.5  s||||||||| 1.5  s|||||||||| 132  ft||||||||| 1.5  s||||||| 232  ft||||Time @ 88  f/s|Distance "
         "@ 88  f/s|hidden|hidden|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "abc"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         "||||||||||||||||||||||||||||||||||||||||||||||||||||||||Time @ 0  f/s|Distance @ 0  "
         "f/s|hidden|hidden|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "1e308"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         "||||||||||||||||||||||||||||||||||||||||||||||||||||||||Time @ 88  f/s|Distance @ 88  "
         "f/s|hidden|hidden|Required|Gives no possible result"},
        {"f/s",
         {{1, ".7"}, {3, "-2"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}},
         " .2727  seconds|.7||.7|-2|100|-.5813|-18.7203  f/s/s|-18.7203  f/s/s| 88  f/s| 88  f/s| 100  ft| 1.5  "
         "seconds| 44  f/s| 44  f/s| 12  ft|| 1.5  s||||||||| 1.5  s|||||||||| 132  ft||||||||| 1.5  s||||||| 232  "
         "ft||||Time @ 88  f/s|Distance @ 88  f/s|results|clear|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {5, "88"}},
         "|.7||.7|||0| 0  f/s/s| 0  f/s/s| 88  f/s| 88  f/s||||||| 0  s||||||||| 0  s|||||||||| 0  ft||||||||| 0  "
         "s||||||| 0  ft||||Time @ 88  f/s|Distance @ 88  f/s|hidden|hidden|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "100"}, {7, "1.5"}, {8, "44"}, {9, "12"}, {8, "\b\b"}, {1, "\b\b"}},
         "|||0||100|0| 0  f/s/s| 0  f/s/s| 88  f/s| 88  f/s| 100  ft| 1.5  seconds||| 12  ft|| 1.5  s||||||||| 1.5  "
         "s|||||||||| 132  ft||||||||| 1.5  s||||||| 232  ft||||Time @ 88  f/s|Distance @ 88  "
         "f/s|hidden|hidden|Required|Feet / Meters"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "88"}, {6, "0"}, {7, "0"}, {8, "44"}, {9, "0"}},
         " 0  seconds|.7||.7||100|.7| 22.54  f/s/s| 22.54  f/s/s| 88  f/s| 88  f/s| 0  ft| 0  seconds| 44  f/s| 44  "
         "f/s| 0  ft| 3.9041  s| 0  s| 0  s| 0  s| 3.9041  s| 88  f/s| 88  f/s| 0  f/s| 0  f/s| 0  s| 0  s| 0  s| 0  "
         "s| 0  s| 0  ft| 0  ft| 0  ft| 0  ft| 0  ft| 171.7834  ft| 0  ft| 0  ft| 0  ft| 171.7834  ft| 88  f/s| 88  "
         "f/s|||| 0  s||||||| 0  ft||||Time @ 88  f/s|Distance @ 88  f/s|results|clear|Required|Feet / Meters"},
    };
    // ShownTexts is passed as a function, since it can only read a window once the helper has
    // typed a case into it.
    test::ExpectShownTexts<frmTDBta>(cases, ShownTexts);
}

}  // namespace
}  // namespace molvane::bta
