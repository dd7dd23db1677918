// What the three-phase window shows for what a user types: each case is typed into a
// fresh window with real clicks and keys, and every text the window then shows (the
// twenty-five outputs and the message line) must read as the case's row gives it. A
// second table does the same for the iteration page and the uncertainty grid built
// after AutoFill.
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "core/current_settings.h"
#include "core/prompter.h"
#include "forms/table_panel.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/three_phase/three_phase_window.h"

namespace molvane::atd {
namespace {

struct AtdShownCase {
    const char* settings;  // see test::UnitSettings
    std::vector<std::pair<int, const char*>> typed;
    const char* shown;  // outputs 1..25 | what the window says
};

QString AtdShownTexts(frmTDATD& w) {
    QStringList t;
    for (int i = 1; i <= 25; ++i) t << w.Data(i)->text();
    // Its message and its message line, which names the input a reason is about.
    QStringList said;
    for (const QString& line : {w.Message->text(), w.bindings().noteLineText()})
        if (!line.isEmpty()) said << line;
    t << said.join(u' ');
    return t.join(u'|');
}

// Every cell of the table on show, row by row, and the summary lines.
QString AtdTableTexts(frmTDATD& w) {
    QStringList t;
    for (int i = 0; i < TableSummaryPlaces; ++i) t << w.table->summary(i)->text();
    for (int row = 0; row <= 16; ++row)
        for (int col = 0; col < ThreePhaseTableColumns; ++col) t << w.table->cell(row, col);
    return t.join(u'|');
}

class ThreePhaseShownNumbersTest : public test::MolvaneTest {};

// Inputs: 1 initial speed, 2 fa, 3 transition time, 4 f (Trn), 5 f (Dec), 6 final
// speed, 7 total distance; "\b" empties.
const std::vector<std::pair<int, const char*>> AtdExample = {{7, "150"}, {2, ".2"}, {3, "1"}, {4, ".1"},
                                                             {5, ".7"},  {6, "0"},  {1, "30"}};

std::vector<std::pair<int, const char*>> AtdExampleAnd(std::vector<std::pair<int, const char*>> more) {
    std::vector<std::pair<int, const char*>> all = AtdExample;
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

TEST_F(ThreePhaseShownNumbersTest, TypedInputsShowTheseOutputs) {
    const AtdShownCase cases[] = {
        {"f/s", AtdExample,
         " 30  f/s| 30  f/s| 42.9816  f/s| 42.9816  f/s| 39.7616  f/s| 39.7616  f/s| 0  f/s| 0  f/s| .2| 6.44  f/s/s| "
         "6.44  f/s/s| .1| 3.22  f/s/s| 3.22  f/s/s| .7| 22.54  f/s/s| 22.54  f/s/s| 150  ft| 73.5576  ft| 41.3716  "
         "ft| 35.0707  ft| 4.7798  s| 2.0157  s| 1  s| 1.764  s|"},
        {"f/s", AtdExampleAnd({{2, "0"}}),
         " 30  f/s| 30  f/s| 30  f/s| 30  f/s| 26.78  f/s| 26.78  f/s| 0  f/s| 0  f/s| 0| 0  f/s/s| 0  f/s/s| .1| 3.22 "
         " f/s/s| 3.22  f/s/s| .7| 22.54  f/s/s| 22.54  f/s/s| 150  ft| 105.7012  ft| 28.39  ft| 15.9087  ft| 2.1881  "
         "s| 0  s| 1  s| 1.1881  s|"},
        // No deceleration never brings the 44.1378 f/s the transition leaves down to a
        // final speed of 0: no results, and the deceleration factor says why.
        {"f/s", AtdExampleAnd({{5, "0"}}),
         "|||||||||||||||||||||||||f  (Dec): Must be above 0 to slow to the final speed"},
        {"f/s", AtdExampleAnd({{3, "\b"}}), "|||||||||||||||||||||||||"},
        {"f/s", AtdExampleAnd({{4, ".5"}, {3, "5"}}),
         "|||||||||||||||||||||||||Time (Trn): No Solution Possible for Data Entered!"},
        {"f/s", AtdExampleAnd({{6, "60"}}),
         " 30  f/s| 30  f/s| 50.7968  f/s| 50.7968  f/s| 47.5768  f/s| 47.5768  f/s| 60  f/s| 60  f/s| .2| 6.44  "
         "f/s/s| 6.44  f/s/s| .1| 3.22  f/s/s| 3.22  f/s/s| .7| 22.54  f/s/s| 22.54  f/s/s| 150  ft| 130.4593  ft| "
         "49.1868  ft|-29.6461  ft| 3.6781  s| 3.2293  s| 1  s|-.5511  s|Speed (Final): No Solution Possible for Data "
         "Entered!"},
        // A deceleration factor below 0 is no factor: the input says so, and no pass of
        // distances and times below 0 is shown.
        {"f/s", AtdExampleAnd({{5, "-.7"}}), "|||||||||||||||||||||||||f  (Dec): Must not be below 0"},
        // Text that is no number leaves its input blank (it says "Not a number"),
        // as in every window that keeps a typed case: no pass is solved with a total of
        // 0 and shown beside "No Solution Possible for Data Entered!".
        {"f/s", AtdExampleAnd({{7, "abc"}}), "|||||||||||||||||||||||||Distance (T): Not a number"},
        {"f/s", AtdExampleAnd({{7, "1e308"}}),
         "|||||||||||||||||||||||||Distance (T): No Solution Possible for Data Entered!"},
        {"f/s", AtdExampleAnd({{3, "0"}, {4, "0"}}),
         " 30  f/s| 30  f/s| 46.9325  f/s| 46.9325  f/s| 46.9325  f/s| 46.9325  f/s| 0  f/s| 0  f/s| .2| 6.44  f/s/s| "
         "6.44  f/s/s| 0| 0  f/s/s| 0  f/s/s| .7| 22.54  f/s/s| 22.54  f/s/s| 150  ft| 101.1387  ft| 0  ft| 48.8612  "
         "ft| 4.7114  s| 2.6292  s| 0  s| 2.0821  s|"},
        {"f/s", {{7, "150"}, {2, ".2"}, {3, "1"}}, "|||||||||||||||||||||||||"},
        {"M/H",
         {{7, "300"}, {2, ".15"}, {3, "2"}, {4, ".05"}, {5, ".6"}, {6, "10"}, {1, "25"}},
         " 25  M/H| 36.6666  f/s| 35.5643  M/H| 52.161  f/s| 33.3688  M/H| 48.941  f/s| 10  M/H| 14.6666  f/s| .15| "
         "3.2931  M/H/s| 4.83  f/s/s| .05| 1.0977  M/H/s| 1.61  f/s/s| .6| 13.1727  M/H/s| 19.32  f/s/s| 300  ft| "
         "142.4768  ft| 101.102  ft| 56.4211  ft| 6.9819  s| 3.2079  s| 2  s| 1.774  s|"},
        {"metric",
         {{7, "80"}, {2, ".2"}, {3, "1.5"}, {4, ".1"}, {5, ".7"}, {6, "0"}, {1, "40"}},
         " 40  K/H| 11.1111  m/s| 59.9894  K/H| 16.6637  m/s| 54.692  K/H| 15.1922  m/s| 0  K/H| 0  m/s| .2| 7.0632  "
         "K/H/s| 1.962  m/s/s| .1| 3.5316  K/H/s| .981  m/s/s| .7| 24.7212  K/H/s| 6.867  m/s/s| 80  m| 39.3026  m| "
         "23.8919  m| 16.8053  m| 6.5424  s| 2.83  s| 1.5  s| 2.2123  s|"},
        {"rate",
         {{7, "150"}, {2, "6.44"}, {3, "1"}, {4, "3.22"}, {5, "22.54"}, {6, "0"}, {1, "30"}},
         "|||||||||||||||||||||||||Speed (Initial): No Solution Possible for Data Entered!"},
        {"2 decimals", AtdExample,
         " 30  f/s| 30  f/s| 42.98  f/s| 42.98  f/s| 39.76  f/s| 39.76  f/s| 0  f/s| 0  f/s| .2| 6.44  f/s/s| 6.44  "
         "f/s/s| .1| 3.22  f/s/s| 3.22  f/s/s| .7| 22.54  f/s/s| 22.54  f/s/s| 150  ft| 73.55  ft| 41.37  ft| 35.07  "
         "ft| 4.77  s| 2.01  s| 1  s| 1.76  s|"},
    };
    for (const AtdShownCase& k : cases) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        auto w = test::OpenWindow<frmTDATD>();
        QString typed;
        for (const auto& [index, text] : k.typed) {
            test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        EXPECT_EQ(AtdShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

struct AtdShownTable {
    const char* settings;
    int variable;  // Option1 for the iteration page, 0 for the uncertainty grid
    int output;    // Option2 for the uncertainty grid
    const char* shown;
};

TEST_F(ThreePhaseShownNumbersTest, AutoFilledTablesShowTheseCells) {
    const AtdShownTable cases[] = {
        {"f/s", 1, 0,
         "Speed (I)|Minimum:| 28.5  f/s|Maximum:| 31.5  f/s|Interval:| .3  "
         "f/"
         "s|||||||||||28.5000|42.2542|39.0342|75.5565|40.6442|33.7992|2.1357|1.0000|1.7317|4.8675|28.8000|42.3976|39."
         "1776|75.1643|40.7876|34.0480|2.1114|1.0000|1.7381|4.8495|29.1000|42.5420|39.3220|74.7683|40.9320|34.2995|2."
         "0872|1.0000|1.7445|4.8318|29.4000|42.6875|39.4675|74.3685|41.0775|34.5538|2.0632|1.0000|1.7510|4.8142|29."
         "7000|42.8340|39.6140|73.9649|41.2240|34.8109|2.0394|1.0000|1.7575|4.7969|30.0000|42.9816|39.7616|73.5576|41."
         "3716|35.0707|2.0157|1.0000|1.7640|4.7798|30.3000|43.1302|39.9102|73.1464|41.5202|35.3333|1.9922|1.0000|1."
         "7706|4.7629|30.6000|43.2798|40.0598|72.7315|41.6698|35.5986|1.9689|1.0000|1.7772|4.7461|30.9000|43.4303|40."
         "2103|72.3128|41.8203|35.8668|1.9457|1.0000|1.7839|4.7296|31.2000|43.5819|40.3619|71.8903|41.9719|36.1377|1."
         "9226|1.0000|1.7906|4.7133|31.5000|43.7345|40.5145|71.4640|42.1245|36.4113|1.8997|1.0000|1.7974|4.6972||||||||"
         "||||||||||||||||||||||||||||||||||||||||||"},
        {"f/s", 3, 0,
         "Time (Trn)|Minimum:| .95|Maximum:| 1.05|Interval:| "
         ".01|||||||||||.9500|43.1630|40.1040|74.7708|39.5518|35.6773|2.0439|.9500|1.7792|4.7731|.9600|43.1266|40.0354|"
         "74.5268|39.9177|35.5553|2.0382|.9600|1.7761|4.7744|.9700|43.0902|39.9668|74.2835|40.2827|35.4337|2.0326|."
         "9700|1.7731|4.7758|.9800|43.0540|39.8984|74.0409|40.6466|35.3123|2.0270|.9800|1.7701|4.7771|.9900|43.0177|39."
         "8299|73.7989|41.0096|35.1913|2.0213|.9900|1.7670|4.7784|1.0000|42.9816|39.7616|73.5576|41.3716|35.0707|2."
         "0157|1.0000|1.7640|4.7798|1.0100|42.9455|39.6933|73.3169|41.7326|34.9503|2.0101|1.0100|1.7610|4.7812|1.0200|"
         "42.9095|39.6251|73.0769|42.0927|34.8303|2.0045|1.0200|1.7579|4.7825|1.0300|42.8736|39.5570|72.8375|42.4517|"
         "34.7106|1.9990|1.0300|1.7549|4.7839|1.0400|42.8377|39.4889|72.5987|42.8098|34.5913|1.9934|1.0400|1.7519|4."
         "7853|1.0500|42.8019|39.4209|72.3607|43.1670|34.4722|1.9878|1.0500|1.7489|4.7868||||||||||||||||||||||||||||||"
         "||||||||||||||||||||"},
        {"M/H", 7, 0,
         "Distance (T)|Minimum:| 142.5  ft|Maximum:| 157.5  ft|Interval:| 1.5  "
         "ft|||||||||||142.5000|34.2025|32.0070|45.0618|48.5536|48.8844|.9570|1.0000|2.0826|4.0397|144.0000|34.2964|32."
         "1010|46.1366|48.6914|49.1718|.9784|1.0000|2.0887|4.0672|145.5000|34.3901|32.1947|47.2116|48.8289|49.4593|."
         "9998|1.0000|2.0948|4.0947|147.0000|34.4836|32.2882|48.2869|48.9660|49.7469|1.0211|1.0000|2.1009|4.1221|148."
         "5000|34.5769|32.3814|49.3624|49.1028|50.0347|1.0423|1.0000|2.1070|4.1494|150.0000|34.6699|32.4744|50.4381|49."
         "2392|50.3226|1.0635|1.0000|2.1130|4.1766|151.5000|34.7627|32.5672|51.5141|49.3753|50.6105|1.0846|1.0000|2."
         "1191|4.2038|153.0000|34.8552|32.6598|52.5902|49.5110|50.8986|1.1057|1.0000|2.1251|4.2309|154.5000|34.9475|32."
         "7521|53.6666|49.6464|51.1868|1.1267|1.0000|2.1311|4.2579|156.0000|35.0397|32.8442|54.7432|49.7815|51.4751|1."
         "1477|1.0000|2.1371|4.2849|157.5000|35.1315|32.9361|55.8200|49.9163|51.7635|1.1686|1.0000|2.1431|4.3118|||||||"
         "|||||||||||||||||||||||||||||||||||||||||||"},
        {"f/s", 0, 8,
         "Finite Difference Analysis|||Time (Tot)|4.7798 s|Uncertainty (+/-) =|.1881 s|||||||||||High:|Speed "
         "(I)|30|31.5|4.6972|-.0826|.0068||||High:|fa (Acc)|.2|.21|4.7573|-.0225|.0005||||High:|Time "
         "(Trn)|1|1.05|4.7868|.0070|.0000||||High:|f  (Trn)|.1|.105|4.7803|.0005|.0000||||High:|f "
         "(Dec)|.7|.735|4.7310|-.0488|.0023||||High:|Speed (F)|0|0|4.7798|.0000|.0000||||High:|Distance "
         "(T)|150|157.5|4.9371|.1573|.0247||||||||||||||Low:|Speed (I)|30|28.5|4.8675|.0877|.0076||.0072||Low:|fa "
         "(Acc)|.2|.19|4.8033|.0235|.0005||.0005||Low:|Time (Trn)|1|.95|4.7731|-.0067|.0000||.0000||Low:|f  "
         "(Trn)|.1|.095|4.7792|-.0006|.0000||.0000||Low:|f (Dec)|.7|.665|4.8334|.0536|.0028||.0025||Low:|Speed "
         "(F)|0|0|4.7798|.0000|.0000||.0000||Low:|Distance "
         "(T)|150|142.5|4.6198|-.1600|.0256||.0251|||||||||Sum|.0354|.1881"},
        {"f/s", 0, 3,
         "Finite Difference Analysis|||Dist (Acc)| 73.5576  ft|Uncertainty (+/-) =| 6.0448  ft|||||||||||High:|Speed "
         "(I)|30|31.5|71.4640|-2.0935|4.3827||||High:|fa (Acc)|.2|.21|72.4970|-1.0605|1.1246||||High:|Time "
         "(Trn)|1|1.05|72.3607|-1.1969|1.4325||||High:|f  (Trn)|.1|.105|73.8151|.2575|.0663||||High:|f "
         "(Dec)|.7|.735|74.7494|1.1917|1.4201||||High:|Speed (F)|0|0|73.5576|.0000|.0000||||High:|Distance "
         "(T)|150|157.5|78.8655|5.3079|28.1738||||||||||||||Low:|Speed "
         "(I)|30|28.5|75.5565|1.9989|3.9956||4.1891||Low:|fa (Acc)|.2|.19|74.6518|1.0942|1.1972||1.1609||Low:|Time "
         "(Trn)|1|.95|74.7708|1.2131|1.4716||1.4520||Low:|f  (Trn)|.1|.095|73.2996|-.2579|.0665||.0664||Low:|f "
         "(Dec)|.7|.665|72.2653|-1.2922|1.6697||1.5449||Low:|Speed (F)|0|0|73.5576|.0000|.0000||.0000||Low:|Distance "
         "(T)|150|142.5|68.2585|-5.2990|28.0794||28.1266|||||||||Sum|36.5400|6.0448"},
        {"M/H", 0, 1,
         "Finite Difference Analysis|||Speed (Ti)| 34.6699  M/H|Uncertainty (+/-) =| 1.0709  M/H|||||||||||High:|Speed "
         "(I)|30|31.5|35.6123|.9423|.8879||||High:|fa (Acc)|.2|.21|34.8236|.1536|.0235||||High:|Time "
         "(Trn)|1|1.05|34.5439|-.1259|.0158||||High:|f  (Trn)|.1|.105|34.6959|.0260|.0006||||High:|f "
         "(Dec)|.7|.735|34.8194|.1494|.0223||||High:|Speed (F)|0|0|34.6699|.0000|.0000||||High:|Distance "
         "(T)|150|157.5|35.1315|.4616|.2130||||||||||||||Low:|Speed (I)|30|28.5|33.7510|-.9188|.8441||.8660||Low:|fa "
         "(Acc)|.2|.19|34.5111|-.1587|.0251||.0243||Low:|Time (Trn)|1|.95|34.7968|.1269|.0161||.0159||Low:|f  "
         "(Trn)|.1|.095|34.6438|-.0260|.0006||.0006||Low:|f (Dec)|.7|.665|34.5071|-.1627|.0264||.0243||Low:|Speed "
         "(F)|0|0|34.6699|.0000|.0000||.0000||Low:|Distance "
         "(T)|150|142.5|34.2025|-.4674|.2184||.2157|||||||||Sum|1.1469|1.0709"},
        {"metric", 0, 5,
         "Finite Difference Analysis|||Dist (Dec)| 30.3024  m|Uncertainty (+/-) =| 2.2219  m|||||||||||High:|Speed "
         "(I)|30|31.5|30.6650|.3625|.1314||||High:|fa (Acc)|.2|.21|31.2773|.9748|.9502||||High:|Time "
         "(Trn)|1|1.05|29.9833|-.3190|.1017||||High:|f  (Trn)|.1|.105|30.1908|-.1116|.0124||||High:|f "
         "(Dec)|.7|.735|29.1367|-1.1656|1.3586||||High:|Speed (F)|0|0|30.3024|.0000|.0000||||High:|Distance "
         "(T)|150|157.5|31.8028|1.5003|2.2509||||||||||||||Low:|Speed (I)|30|28.5|29.9578|-.3446|.1187||.1250||Low:|fa "
         "(Acc)|.2|.19|29.3028|-.9996|.9992||.9747||Low:|Time (Trn)|1|.95|30.6242|.3217|.1034||.1025||Low:|f  "
         "(Trn)|.1|.095|30.4142|.1117|.0124||.0124||Low:|f (Dec)|.7|.665|31.5654|1.2630|1.5951||1.4768||Low:|Speed "
         "(F)|0|0|30.3024|.0000|.0000||.0000||Low:|Distance "
         "(T)|150|142.5|28.8058|-1.4966|2.2398||2.2453|||||||||Sum|4.9369|2.2219"},
    };
    for (const AtdShownTable& k : cases) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        auto w = test::OpenWindow<frmTDATD>();
        test::TypeIntoInput(*w, AtdExample);
        w->Command2_Click(1);
        test::TypeIntoInput(*w, RangePercent, QStringLiteral("5"));
        test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("1"));
        w->menu->autoFillButton()->click();
        if (k.variable) {
            w->Option1(k.variable)->click();
            w->Command(3)->click();
        } else {
            w->Option2(k.output)->click();
            w->Command(4)->click();
        }
        EXPECT_EQ(AtdTableTexts(*w).toStdString(), std::string(k.shown))
            << k.settings << " variable " << k.variable << " output " << k.output;
    }
}

}  // namespace
}  // namespace molvane::atd
