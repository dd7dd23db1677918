// What the two-unit window shows for what a user types: each case chooses both units'
// motions and types into a fresh window with real clicks and keys; every text the
// window then shows in its result panels (both units' sixteen rows, the count and
// speed-order messages, whether the panels are enabled) must read as it did before
// the window kept its values in named fields.
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "timedistance/common/tests/window_typing.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane::tdmv {
namespace {

struct ShownCase {
    const char* settings;  // see test::UnitSettings
    int motion1, motion2;  // 1 acceleration, 2 deceleration, 3 constant velocity
    std::vector<std::pair<int, const char*>> typed;
    const char* shown;  // unit 1 rows 1..16 | unit 2 rows 1..16 | messages | panels enabled
};

QString ShownTexts(frmTDMV& w) {
    QStringList t;
    for (int u = 1; u <= 2; ++u)
        for (int k = 1; k <= 16; ++k) t << w.data(u, k)->text();
    for (int u = 1; u <= 2; ++u) t << w.Label00(u)->text() << w.Label000(u)->text();
    t << (w.Frame(3)->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    return t.join(u'|');
}

void ChooseMotion(frmTDMV& w, int u, int motion) {
    QRadioButton* b = motion == 1 ? w.Option1(u) : motion == 3 ? w.Option3(u) : w.Option2(u);
    if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, b->height() / 2));
}

class TwoUnitShownNumbersTest : public test::MolvaneTest {};

TEST_F(TwoUnitShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs of unit 1: 1 Mu, 2 test and 3 scene grade, 4 braking, 5 distance, 6 time,
    // 7 initial and 8 final speed; unit 2 the same from 9. "" empties.
    const ShownCase cases[] = {
        {"f/s",
         2,
         2,
         {{1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}, {9, ".5"}, {12, "100"}, {15, "40"}, {16, "0"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s|.5000|.0000|.5000|.0000|100.0000|.5000| 16.1  f/s/s| 16.1  "
         "f/s/s| 49.6894  ft| 49.6894  ft| 2.4844  seconds| 2.4844  seconds| 40  f/s| 40  f/s| 0  f/s| 0  f/s|||||on"},
        {"f/s",
         1,
         3,
         {{1, ".3"}, {7, "20"}, {8, "40"}, {15, "30"}, {16, "30"}},
         ".3000|||||| 9.66  f/s/s| 9.66  f/s/s| 62.1118  ft| 82.8157  ft| 2.0703  seconds| 4.1407  seconds| 20  f/s| "
         "20  f/s| 40  f/s| 40  f/s||||||||||||| 30  f/s| 30  f/s| 30  f/s| 30  f/s|||||on"},
        {"f/s",
         2,
         3,
         {{1, ".75"}, {2, ".05"}, {3, "-.03"}, {4, "80"}, {5, "80"}, {8, "10"}, {15, "30"}, {16, "30"}},
         ".7500|.0500|.7009|-.0300|80.0000|.5305| 17.0824  f/s/s| 17.0824  f/s/s| 80  ft| 82.9269  ft| 2.5305  "
         "seconds| 3.1159  seconds| 53.2277  f/s| 53.2277  f/s| 10  f/s| 10  f/s||||||||||||| 30  f/s| 30  f/s| 30  "
         "f/s| 30  f/s|||||on"},
        {"f/s",
         2,
         3,
         {{1, ".5"}, {4, "100"}, {6, "1.23456"}, {7, "40"}, {15, "30"}, {16, "30"}},
         ".5000|.0000|.5000|.0000|100.0000|.5000| 16.1  f/s/s| 16.1  f/s/s| 37.113  ft| 49.6894  ft| 1.2345  seconds| "
         "2.4844  seconds| 40  f/s| 40  f/s| 20.1235  f/s| 20.1235  f/s||||||||||||| 30  f/s| 30  f/s| 30  f/s| 30  "
         "f/s|||||on"},
        {"f/s",
         2,
         3,
         {{1, ".7"}, {4, "100"}, {7, "60"}, {15, "30"}, {16, "30"}},
         "||||||||||||||||||||||||||||||||Increase by 1||||off"},
        {"f/s",
         1,
         3,
         {{1, ".3"}, {7, "30"}, {8, "30"}, {15, "30"}, {16, "31"}},
         "|||||||||||||||||||||||||||||||||ERROR: Speed 1 >= Speed 2||ERROR: Speed 1 < Speed 2|off"},
        {"f/s",
         1,
         2,
         {{1, ".3"}, {5, "100"}, {7, "0"}, {9, ".7"}, {12, "100"}, {13, "50"}, {16, "0"}},
         ".3000|||||| 9.66  f/s/s| 9.66  f/s/s| 100  ft| 100  ft| 4.5501  seconds| 4.5501  seconds| 0  f/s| 0  f/s| "
         "43.9545  f/s| 43.9545  f/s|.7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 50  "
         "ft| 2.1063  seconds| 2.1063  seconds| 47.4763  f/s| 47.4763  f/s| 0  f/s| 0  f/s|||||on"},
        {"f/s",
         2,
         2,
         {{1, ".7"}, {4, "100"}, {7, "60"}, {6, "2"}, {6, ""}, {5, "50"}, {9, ".6"}, {12, "50"}, {14, "2"}, {15, "45"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 50  ft| 79.858  ft| 1.0342  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 36.6878  f/s| 36.6878  f/s|.6000|.0000|.6000|.0000|50.0000|.3000| 9.66  "
         "f/s/s| 9.66  f/s/s| 70.68  ft| 104.8136  ft| 2  seconds| 4.6583  seconds| 45  f/s| 45  f/s| 25.68  f/s| "
         "25.68  f/s|||||on"},
        {"f/s",
         2,
         3,
         {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "abc"}, {15, "30"}, {16, "30"}},
         "||||||||||||||||||||||||||||||||Increase by 1||||off"},
        {"f/s",
         2,
         3,
         {{1, ".7"}, {4, "100"}, {7, "60"}, {5, "1e308"}, {15, "30"}, {16, "30"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 1E+308  ft| 79.858  ft| 0  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s||||||||||||| 30  f/s| 30  f/s| 30  f/s| 30  f/s|||||on"},
        {"f/s",
         2,
         3,
         {{1, ".7"}, {4, "100"}, {7, "60"}, {6, "-2"}, {15, "30"}, {16, "30"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| 79.858  ft| 2.6619  seconds| "
         "2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s||||||||||||| 30  f/s| 30  f/s| 30  f/s| 30  f/s|||||on"},
        {"f/s",
         2,
         3,
         {{1, "-.7"}, {4, "100"}, {7, "60"}, {8, "0"}, {15, "30"}, {16, "30"}},
         "||||||||||||||||||||||||||||||||||||off"},
        {"M/H",
         2,
         1,
         {{1, ".7"}, {4, "100"}, {7, "40"}, {8, "25"}, {9, ".2"}, {15, "10"}, {14, "3"}},
         ".7000|.0000|.7000|.0000|100.0000|.7000| 15.3681  M/H/s| 22.54  f/s/s| 46.5246  ft| 76.3482  ft| .976  "
         "seconds| 2.6027  seconds| 40  M/H| 58.6666  f/s| 25  M/H| 36.6666  f/s|.2000|||||| 4.3909  M/H/s| 6.44  "
         "f/s/s| 72.98  ft| 89.6811  ft| 3  seconds| 5.2774  seconds| 10  M/H| 14.6666  f/s| 23.1727  M/H| 33.9866  "
         "f/s|||||on"},
        {"metric",
         2,
         3,
         {{1, ".7"}, {4, "90"}, {7, "60"}, {5, "15"}, {15, "50"}, {16, "50"}},
         ".7000|.0000|.7000|.0000|90.0000|.6300| 22.249  K/H/s| 6.1803  m/s/s| 15  m| 22.4728  m| 1.1416  seconds| "
         "2.6967  seconds| 60  K/H| 16.6666  m/s| 34.5991  K/H| 9.6108  m/s||||||||||||| 50  K/H| 13.8888  m/s| 50  "
         "K/H| 13.8888  m/s|||||on"},
        {"rate",
         1,
         2,
         {{1, "9.66"}, {6, "2"}, {7, "20"}, {9, "22.54"}, {12, "100"}, {15, "60"}, {16, "0"}},
         ".3000|||||| 9.66  f/s/s| 9.66  f/s/s| 59.32  ft| 80.0239  ft| 2  seconds| 4.0703  seconds| 20  f/s| 20  f/s| "
         "39.32  f/s| 39.32  f/s|.7000|.0000|.7000|.0000|100.0000|.7000| 22.54  f/s/s| 22.54  f/s/s| 79.858  ft| "
         "79.858  ft| 2.6619  seconds| 2.6619  seconds| 60  f/s| 60  f/s| 0  f/s| 0  f/s|||||on"},
        {"2 decimals",
         2,
         2,
         {{1, ".7"}, {4, "100"}, {7, "60"}, {8, "0"}, {9, ".5"}, {12, "100"}, {15, "40"}, {16, "0"}},
         ".70|.00|.70|.00|100.00|.70| 22.54  f/s/s| 22.54  f/s/s| 79.85  ft| 79.85  ft| 2.66  seconds| 2.66  seconds| "
         "60  f/s| 60  f/s| 0  f/s| 0  f/s|.50|.00|.50|.00|100.00|.50| 16.1  f/s/s| 16.1  f/s/s| 49.68  ft| 49.68  ft| "
         "2.48  seconds| 2.48  seconds| 40  f/s| 40  f/s| 0  f/s| 0  f/s|||||on"},
    };
    for (const ShownCase& k : cases) {
        context().settings = test::UnitSettings(QString::fromLatin1(k.settings));
        auto w = test::OpenWindow<frmTDMV>(1300, 820);
        ChooseMotion(*w, 1, k.motion1);
        ChooseMotion(*w, 2, k.motion2);
        QString typed;
        for (const auto& [index, text] : k.typed) {
            test::TypeOver(*w, index, QString::fromLatin1(text));
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::tdmv
