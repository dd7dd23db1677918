// What the deceleration window shows for what a user types: each case is typed into
// a fresh window with real clicks and keys, and every text the window then shows
// (the sixteen outputs, the swerve panels while they show, the two messages and the
// formula lines) must read as the case's row gives it.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <vector>

#include "core/current_settings.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/deceleration/deceleration_window.h"

namespace molvane::tdd {
namespace {

struct ShownCase {
    const char* settings;  // see test::UnitSettings
    std::vector<std::pair<int, const char*>> typed;
    const char* shown;  // outputs 1..16 | messages | formula lines [| swerve panels]
};

QString ShownTexts(frmTDDec& w) {
    QStringList t;
    for (int i = 1; i <= 16; ++i) t << w.Dataout(i)->text();
    t << w.Label89->text() << w.Label90(0)->text();
    for (int i = 1; i <= 3; ++i) t << w.LabelF1(i)->text();
    for (int i = 1; i <= 3; ++i) t << w.LabelF2(i)->text();
    for (int i = 1; i <= 6; ++i) t << w.LabelF3(i)->text();
    if (w.Frame(3)->isVisibleTo(&w)) {
        t << w.Frame(3)->title();
        for (int i : w.Labela.indices()) t << w.Labela(i)->text();
    }
    return t.join(u'|');
}

class DecelerationShownNumbersTest : public test::MolvaneTest {};

TEST_F(DecelerationShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 1 Mu, 2 test and 3 scene grade, 4 braking, 5 distance, 6 time, 7 initial
    // and 8 final speed, 9 lateral distance; "\b" empties.
    const ShownCase cases[] = {
        {"f/s",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {6, "2"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 74.92  ft| 79.858  ft| 2  seconds| 2.6619  seconds| 60  f/s| "
         "60  f/s| 14.92  f/s| 14.92  f/s|||D = Vi * T - f * g * T^2 / 2|D = 60*2-.7*32.2*2^2/2|74.92 = "
         "60*2-.7*32.2*4/2|Vf = Vi - T * f * g|Vf = 60 - 2*.7*32.2|14.92 = 60 - 2*22.54||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {6, "2"}, {7, "47.72727272727"}, {9, "12"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 50.3745  ft| 50.53  ft| 2  seconds| 2.1174  seconds| 47.7272  "
         "f/s| 47.7272  f/s| 2.6472  f/s| 2.6472  f/s|||D = Vi * T - f * g * T^2 / 2|D = "
         "47.7272*2-.7*32.2*2^2/2|50.3745 = 47.7272*2-.7*32.2*4/2|Vf = Vi - T * f * g|Vf = 47.7272 - 2*.7*32.2|2.6472 "
         "= 47.7272 - 2*22.54|D(s) = Sqr(2 * L * Vi^2 / (g * Afy) - L^2)|D = "
         "Sqr(2*12*47.7272^2/(32.2*.7)-12^2)|47.7644 = Sqr(2*12*2277.8856/(32.2*.7)-144)|D(s+r) = 2 * Sqr(L * Vi^2 / "
         "(g * Afy) - (L / 2)^2)|D = 2*Sqr(12*47.7272^2/(32.2*.7)-(12/2)^2)|68.6067 = "
         "2*Sqr(12*2277.8856/(32.2*.7)-(36))|Given Lateral Distance:  12  ft| 6.4181  ft| 13.5394  ft| 47.7644  ft| "
         "49.2487  ft|28.2054  degrees| 101.06  ft| 49.7495  ft| 1.0423  seconds| 44.7846  ft| 1.9934  seconds| 44.932 "
         " f/s| 44.932  f/s| 68.6067  ft| 68.8685  ft|39.8428  degrees| 101.06  ft| 70.2759  ft| 1.4724  seconds| "
         "94.4757  ft| 2.8953  seconds| 65.2607  f/s| 65.2607  f/s"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "100"}, {8, "0"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 100  ft| 100  ft| 2.9787  seconds| 2.9787  seconds| 67.1416  "
         "f/s| 67.1416  f/s| 0  f/s| 0  f/s|||T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + Vi) / (f * g)|T = "
         "(Sqr(Abs(67.1416^2-.7*32.2*2*100))+67.1416)/(.7*32.2)|2.9787 = "
         "(Sqr(Abs(4507.9944-.7*32.2*2*100))+67.1416)/(.7*32.2)|Vi = Sqr(Vf^2 + D * f * g * 2)|Vi = "
         "Sqr(0^2+100*.7*32.2*2)|67.1416 = Sqr(0+100*.7*64.4)||||||"},
        {"f/s",
         {{1, ".75"}, {2, ".05"}, {3, "-.03"}, {4, "80"}, {5, "80"}, {8, "10"}},
         ".75|.05|.7009|-.03|80|.5305| 17.0824  f/s/s| 17.0824  f/s/s| 80  ft| 82.9269  ft| 2.5305  seconds| 3.1159  "
         "seconds| 53.2277  f/s| 53.2277  f/s| 10  f/s| 10  f/s|||T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)|T = "
         "(-Sqr(53.2277^2-.5305*32.2*2*80)+53.2277)/(.5305*32.2)|2.5305 = "
         "(-Sqr(Abs(2833.188-.5305*32.2*2*80))+53.2277)/(.5305*32.2)|Vi = Sqr(Vf^2 + D * f * g * 2)|Vi = "
         "Sqr(10^2+80*.5305*32.2*2)|53.2277 = Sqr(100+80*.5305*64.4)||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "60"}, {6, "2"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 60  ft| 61.2345  ft| 2  seconds| 2.3309  seconds| 52.54  f/s| "
         "52.54  f/s| 7.46  f/s| 7.46  f/s|||Vi = D/T + T * f * g/2|Vi = 60/2+2*.7*32.2/2|52.54 = 30+2*22.54/2|Vf = "
         "Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(52.54^2 - 60*.7*32.2*2)|7.46 = Sqr(2760.4516-60*45.08)||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {7, "30"}, {8, "30"}},
         "|||||||||||||||||ERROR: Speed 1 <= Speed 2||||||||||||"},
        {"f/s", {{1, ".7"}, {4, "100"}, {7, "60"}}, "||||||||||||||||Increase by 1|||||||||||||"},
        // A time typed as 0 is no value the count takes: the count line says so of it.
        {"f/s",
         {{1, ".7"}, {4, "100"}, {6, "0"}, {7, "60"}},
         "||||||||||||||||Time: Counts as not given: Increase by 1|||||||||||||"},
        // The count line names the input that keeps the case from solving.
        {"f/s", {{1, ".7"}, {5, "50"}, {7, "60"}}, "||||||||||||||||Braking: Missing|||||||||||||"},
        {"f/s", {{1, ".7"}, {4, "0"}, {5, "50"}, {7, "60"}}, "||||||||||||||||Braking: Must be above 0|||||||||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {5, "50"}, {6, "2"}, {7, "60"}, {8, "10"}},
         "||||||||||||||||Speed (Final): Too many values given: Decrease by 2|||||||||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {6, "2"}, {6, "\\b"}, {5, "50"}},
         // The letters typed into Time are no number: said, and no results are shown
         // for a case that is not the one typed (neither a time of 0 nor a blank one).
         "||||||||||||||||Time: Not a number|||||||||||||"},
        {"f/s", {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "abc"}}, "||||||||||||||||Distance: Not a number|||||||||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {8, "-"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| 2.6619  seconds| 60  "
         "f/s| 60  f/s| 0  f/s| 0  f/s|||D = Vi * T - f * g * T^2 / 2|D = 60*2.6619-.7*32.2*2.6619^2/2|79.858 = "
         "60*2.6619-.7*32.2*7.0857/2|T = (Vi - Vf) / (f * g)|T = (60-0)/(.7*32.2)|2.6619 = (60)/(22.54)||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "1e308"}},
         // A distance too large to compute with gives no results and says so (no time
         // of 0 and final speed of 0).
         "||||||||||||||||Distance: Out of range|||||||||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {6, "-2"}},
         "||||||||||||||||Time: Must not be below 0|||||||||||||"},
        {"f/s",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {6, "2"}, {9, "1000"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 74.92  ft| 79.858  ft| 2  seconds| 2.6619  seconds| 60  f/s| "
         "60  f/s| 14.92  f/s| 14.92  f/s|||D = Vi * T - f * g * T^2 / 2|D = 60*2-.7*32.2*2^2/2|74.92 = "
         "60*2-.7*32.2*4/2|Vf = Vi - T * f * g|Vf = 60 - 2*.7*32.2|14.92 = 60 - 2*22.54|D(s) = Sqr(2 * L * Vi^2 / (g * "
         "Afy) - L^2)|D = Sqr(2*1000*60^2/(32.2*.7)-1000^2)|-824.9653 = Sqr(2*1000*3600/(32.2*.7)-1000000)|D(s+r) = 2 "
         "* Sqr(L * Vi^2 / (g * Afy) - (L / 2)^2)|D = 2*Sqr(1000*60^2/(32.2*.7)-(1000/2)^2)|-600.9457 = "
         "2*Sqr(1000*3600/(32.2*.7)-(250000))|Given Lateral Distance:  1000  ft| 1.8984  ft| 3.8033  ft|-824.9653  ft| "
         "1296.3671  ft|100.9570  degrees| 840.2839  ft| 1480.6086  ft| 24.6768  seconds| 3732.0508  ft| 18.1975  "
         "seconds| 410.1717  f/s| 410.1717  f/s|-600.9457  ft| 781.7517  ft|55.4426  degrees| 840.2839  ft| 813.1057  "
         "ft| 13.5517  seconds||||"},
        {"M/H",
         {{1, ".7"}, {4, "100"}, {7, "40"}, {8, "25"}},
         ".7|0|.7|0|100|.7| 15.3681  M/H/s| 22.54  f/s/s| 46.5246  ft| 76.3482  ft| .976  seconds| 2.6027  seconds| 40 "
         " M/H| 58.6666  f/s| 25  M/H| 36.6666  f/s|||D = Vi * T - f * g * T^2 / 2|D = "
         "58.6666*.976-.7*32.2*.976^2/2|46.5246 = 58.6666*.976-.7*32.2*.9525/2|T = (Vi - Vf) / (f * g)|T = "
         "(58.6666-36.6666)/(.7*32.2)|.976 = (22)/(22.54)||||||"},
        {"M/H",
         {{1, ".7"}, {4, "100"}, {7, "40"}, {6, "2"}, {9, "12"}},
         ".7|0|.7|0|100|.7| 15.3681  M/H/s| 22.54  f/s/s| 72.2533  ft| 76.3482  ft| 2  seconds| 2.6027  seconds| 40  "
         "M/H| 58.6666  f/s| 9.2636  M/H| 13.5866  f/s|||D = Vi * T - f * g * T^2 / 2|D = "
         "58.6666*2-.7*32.2*2^2/2|72.2533 = 58.6666*2-.7*32.2*4/2|Vf = Vi - T * f * g|Vf = 58.6666 - 2*.7*32.2|13.5866 "
         "= 58.6666 - 2*22.54|D(s) = Sqr(2 * L * Vi^2 / (g * Afy) - L^2)|D = "
         "Sqr(2*12*58.6666^2/(32.2*.7)-12^2)|59.3356 = Sqr(2*12*3441.7699/(32.2*.7)-144)|D(s+r) = 2 * Sqr(L * Vi^2 / "
         "(g * Afy) - (L / 2)^2)|D = 2*Sqr(12*58.6666^2/(32.2*.7)-(12/2)^2)|84.7669 = "
         "2*Sqr(12*3441.7699/(32.2*.7)-(36))|Given Lateral Distance:  12  ft| 9.6974  ft| 20.4574  ft| 59.3356  ft| "
         "60.5368  ft|22.8665  degrees| 152.6964  ft| 60.9405  ft| 1.0387  seconds| 44.7846  ft| 1.9934  seconds| "
         "30.6354  M/H| 44.932  f/s| 84.7669  ft| 84.9789  ft|32.3129  degrees| 152.6964  ft| 86.1157  ft| 1.4678  "
         "seconds| 94.4757  ft| 2.8953  seconds| 44.4959  M/H| 65.2607  f/s"},
        {"metric",
         {{1, ".7"}, {4, "90"}, {7, "60"}, {5, "15"}},
         ".7|0|.7|0|90|.63| 22.249  K/H/s| 6.1803  m/s/s| 15  m| 22.4728  m| 1.1416  seconds| 2.6967  seconds| 60  "
         "K/H| 16.6666  m/s| 34.5991  K/H| 9.6108  m/s|||T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)|T = "
         "(-Sqr(16.6666^2-.63*9.81*2*15)+16.6666)/(.63*9.81)|1.1416 = "
         "(-Sqr(Abs(277.7755-.63*9.81*2*15))+16.6666)/(.63*9.81)|Vf = Sqr(Vi^2 - D * f * g * 2)|Vf = Sqr(16.6666^2 - "
         "15*.63*9.81*2)|9.6108 = Sqr(277.7755-15*12.3606)||||||"},
        {"rate",
         {{1, "22.54"}, {4, "100"}, {7, "60"}, {6, "2"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 74.92  ft| 79.858  ft| 2  seconds| 2.6619  seconds| 60  f/s| "
         "60  f/s| 14.92  f/s| 14.92  f/s|||D = Vi * T - f * g * T^2 / 2|D = 60*2-.7*32.2*2^2/2|74.92 = "
         "60*2-.7*32.2*4/2|Vf = Vi - T * f * g|Vf = 60 - 2*.7*32.2|14.92 = 60 - 2*22.54||||||"},
        {"2 decimals",
         {{1, ".7"}, {4, "100"}, {7, "60"}, {6, "2"}},
         ".7|0|.7|0|100|.7| 22.54  f/s/s| 22.54  f/s/s| 74.92  ft| 79.85  ft| 2  seconds| 2.66  seconds| 60  f/s| 60  "
         "f/s| 14.92  f/s| 14.92  f/s|||D = Vi * T - f * g * T^2 / 2|D = 60*2-.7*32.2*2^2/2|74.92 = "
         "60*2-.7*32.2*4/2|Vf = Vi - T * f * g|Vf = 60 - 2*.7*32.2|14.92 = 60 - 2*22.54||||||"},
    };
    for (const ShownCase& k : cases) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        auto w = test::OpenWindow<frmTDDec>();
        QString typed;
        for (const auto& [index, text] : k.typed) {
            test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::tdd
