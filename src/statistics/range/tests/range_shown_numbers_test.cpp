// What the statistical range window shows for what a user types: each case is typed
// into a fresh window with real keys (input 0 the significance, 1-15 the values of the
// page on show), and every result text (Data(0) .. Data(26)) and the significance as
// it then reads must read as the case's row gives them.
#include <QtWidgets/QLabel>

#include "core/current_settings.h"
#include "core/settings.h"
#include "statistics/range/range_window.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/typing_steps.h"

namespace molvane::rmc {
namespace {

struct ShownCase {
    test::Steps typed;  // "\b" empties
    const char* shown;  // Data(0) .. Data(26) | significance
};

QString ShownTexts(frmRMC& w) {
    QStringList t;
    for (int i = 0; i < DataLabels; ++i) t << (w.Data(i) ? w.Data(i)->text() : QStringLiteral("-"));
    t << w.Label(0)->caption();
    return t.join(u'|');
}

class RangeShownNumbersTest : public test::MolvaneTest {};

TEST_F(RangeShownNumbersTest, TypedValuesShowTheseStatistics) {
    const ShownCase cases[] = {
        {{{1, "10"}, {2, "20"}, {3, "30"}},
         "95%| 3|20.0000|10.000000|5.773502|100.000000|100%|3.1824|1.6261|38.3738|20.0000|± "
         "18.373862|.102586|1949.572574|44.153964||||||||.4003|39.5996|20.0000|± 19.5996|97.99%|0.05"},
        {{{1, "31.5"}, {2, "29.25"}, {3, "33"}, {4, "30.125"}, {5, "28.75"}},
         "95%| 5|30.5250|1.732952|.775000|3.003125|13.92%|2.5705|28.5327|32.5172|30.5250|± "
         "1.9922|.710723|16.901802|4.111180||||||||27.1284|33.9215|30.5250|± 3.3965|11.12%|0.05"},
        {{{0, ".1"}, {1, "31.5"}, {2, "29.25"}, {3, "33"}, {4, "30.125"}},
         "90%| 4|30.9687|1.640550|.820275|2.691406|12.1%|2.1318|29.2200|32.7174|30.9687|± "
         "1.748701|.584374|13.816859|3.717103||||||||28.2702|33.6672|30.9687|± 2.6984|8.71%|.1"},
        {{{1, "12"}}, "95%| 1|12.0000||||0%|12.7062|||12.0000|||||||||||||||||0.05"},
        {{{1, "12"}, {2, "12"}, {3, "12"}},
         "95%| 3|12.0000|.000000|.000000|.000000|0%|3.1824|12.0000|12.0000|12.0000|± "
         "0|.102586|.000000|.000000|||||||||||||0.05"},
        {{{1, "-4"}, {2, "6"}, {3, "1.5"}},
         "95%| 3|1.1666|5.008326|2.891558|25.083333|857.14%|3.1824|-8.0355|10.3688|1.1666|± "
         "9.202229|.102586|489.017787|22.113746||||||||-8.6494|10.9828|1.1666|± 9.8161|841.38%|0.05"},
        // The data end at the first empty slot, so 30 after the emptied 20 is not counted
        // (the window's note line says so; the count stays as the range's rule has it).
        {{{1, "10"}, {2, "20"}, {3, "30"}, {2, "\b"}}, "95%| 1|10.0000||||0%|12.7062|||10.0000|||||||||||||||||0.05"},
        {{{1, "10"}, {2, "abc"}, {3, "30"}}, "95%| 1|10.0000||||0%|12.7062|||10.0000|||||||||||||||||0.05"},
        // A significance that is no number stands as typed; 0.05 is taken in its place.
        {{{0, "abc"}, {1, "10"}, {2, "20"}, {3, "30"}},
         "95%| 3|20.0000|10.000000|5.773502|100.000000|100%|3.1824|1.6261|38.3738|20.0000|± "
         "18.373862|.102586|1949.572574|44.153964||||||||.4003|39.5996|20.0000|± 19.5996|97.99%|abc"},
        // A significance of 1 or more leaves the value inputs and the summary of the
        // values on show: they need no significance.
        {{{0, "1.5"}, {1, "10"}, {2, "20"}, {3, "30"}},
         "| 3|20.0000|10.000000|5.773502|100.000000|100%||||||||||||||||26.7448|13.2551|20.0000|±-6.7448|-33.72%|1.5"},
        {{{0, "-.2"}, {1, "10"}, {2, "20"}},
         "95%| 2|15.0000|7.071067|5.000000|50.000000|66.66%|4.3026|-6.5132|36.5132|15.0000|± "
         "21.513263|.003932|12715.722227|112.764011||||||||1.1409|28.8590|15.0000|± 13.859|92.39%|0.05"},
        // Values whose spread overflows show no statistic of them (the window says why):
        // no spread of 1.2E+202% beside a mean and no deviation.
        {{{1, "1e200"}, {2, "-1e200"}, {3, "5"}}, "|||||||||||||||||||||||||||0.05"},
    };
    for (const ShownCase& k : cases) {
        currentSettings() = Settings::imperialDefaults();
        currentSettings().DecimalPlaces = 4;
        auto w = test::OpenWindow<frmRMC>();
        const QString typed = test::TypeSteps(*w, k.typed);
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::rmc
