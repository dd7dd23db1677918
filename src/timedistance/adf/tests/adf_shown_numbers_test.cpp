// What the factor window shows for what a user types: each case is typed into a fresh
// window with real clicks and keys, and every text the window then shows (the twelve
// outputs with their captions and colours, the three formula lines and the transfer
// button) must read as the case's row gives it; a note over a row says why, where the
// window's answer is not plain. A second table does the same for AutoFill and the
// uncertainty table.
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <vector>

#include "core/current_settings.h"
#include "core/prompter.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/adf/adf_window.h"

namespace molvane::adf {
namespace {

// A negative index is a command button: -5 "Deceleration (Sled)", -7 back.
struct ShownCase {
    // The name selects units and decimal places, so the same typed numbers can give different
    // texts. A typed 30 with a distance of 50 gives a factor of .2795 under "f/s" but .6012 under
    // "M/H", where 30 stands for 44 f/s.
    const char* settings;  // see test::UnitSettings
    // Pairs are carried out from left to right, and a later pair may change or empty an input
    // typed before. The row that types 3 into the time and then empties it must end on the formula
    // without a time: 900 / (2*60*32.2) = .2329, with the time now computed as 30 / 7.5 = 4
    // seconds.
    std::vector<std::pair<int, const char*>> typed;
    // Twenty-nine fields joined by bars. An empty field still keeps its bar, so a label that
    // wrongly keeps an old text shows up at its own position. Spaces count as well: a
    // time-distance factor starts with one, as in " .2795", while the sled factor ".25" does not.
    const char* shown;  // outputs 1..12 | captions 1..12 | formula lines | button | red outputs
};

// Feeds a row into the window and appends each step to said, which the caller prints if the texts
// do not match. Formula lines and outputs are not read here, so only the state after the last pair
// is checked.
void TypeCase(frmTDADF& w, const std::vector<std::pair<int, const char*>>& typed, QString& said) {
    for (const auto& [index, text] : typed) {
        // The minus sign only marks a button and is taken off again: -5 clicks Command(5), which
        // enters the sled mode, and -7 clicks Command(7), which returns from it. The text of such
        // a pair is not typed anywhere.
        if (index < 0)
            w.Command_Click(-index);
        else
            test::TypeIntoInput(w, index, QString::fromLatin1(text));
        said += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
    }
}

// Reads the labels themselves and not the Result behind them, so formatting, captions and the
// clearing of old texts are tested together with the arithmetic. The order of the appended parts
// must stay the order of the expected strings; moving one would shift the fields of each row.
QString ShownTexts(frmTDADF& w) {
    QStringList t;
    for (int i = 1; i <= 12; ++i) t << w.Dataout(i)->text();
    for (int i = 1; i <= 12; ++i) t << w.LabelD(i)->text();
    for (int i = 1; i <= 3; ++i) t << w.LabelF(i)->text();
    t << w.Command(9)->text();
    QString red;
    // Only the six speed outputs are looked at. The remainder keeps one digit for each: 10 becomes
    // 0 and 11 becomes 1. So "67" means that both initial speeds are red, and "01" that both
    // speeds of the other sense of motion are.
    for (int i = 6; i <= 11; ++i)
        if (w.Dataout(i)->palette().color(QPalette::WindowText) == QColor(192, 0, 0)) red += QString::number(i % 10);
    // This field is appended even when no output is red, which is why most expected strings end
    // with a bar.
    t << red;
    return t.join(u'|');
}

class AdfShownNumbersTest : public test::MolvaneTest {};

// The rows also fix which figures enter the formula lines. Under "metric", 40 K/H is 11.1111 m/s,
// and the third line squares that cut figure to 123.4565, where the uncut speed would give
// 123.4567. Under "2 decimals", a time of 3.456 is used as 3.45, and its square 11.9025 is printed
// as 11.9. A typed distance of 50.12345 likewise appears in the formula as 50.1234. Changing where
// a value is cut therefore alters these texts even if the factor still looks the same.
TEST_F(AdfShownNumbersTest, TypedInputsShowTheseOutputs) {
    // Inputs: 1 initial speed, 2 final speed, 3 distance, 4 time, 13 pull, 14 sled
    // weight; "\b" empties.
    const ShownCase cases[] = {
        {"f/s",
         {{1, "30"}, {3, "50"}},
         " .2795| 9  f/s/s| 9  f/s/s| 3.3333  seconds| 50  ft| 30  f/s| 30  "
         "f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((30^2-0^2)/(2*50*32.2))|.2795 = "
         "Abs((900-0)/(2*50*32.2))|Transfer Factor (.2795) and Exit|"},
        {"f/s",
         {{1, "30"}, {2, "10"}, {4, "2"}},
         " .3105| 10  f/s/s| 10  f/s/s| 2  seconds| 40  ft| 30  f/s| 30  f/s| 10  f/s| 10  "
         "f/s||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi - Vf) / (T * g))|F = Abs((30-10)/(2*32.2))|.3105 = Abs((30-10)/(32.2*2))|Transfer "
         "Factor (.3105) and Exit|"},
        {"f/s",
         {{1, "30"}, {3, "60"}, {4, "3"}},
         " .207| 6.6666  f/s/s| 6.6666  f/s/s| 3  seconds| 60  ft| 30  f/s| 30  f/s| 50  f/s| 50  f/s| 10  f/s| 10  "
         "f/s| 120  ft|Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (vF-Acc):|Speed "
         "(vF-Acc):|Speed (vF-Dec):|Speed (vF-Dec):|Distance (Alt):|F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))|F = "
         "Abs(30 / (3 * 32.2 / 2) - 60 / (3^2 * 32.2 / 2))|.207 = Abs(30 / (3 * 16.1) - 60 / (9 * 16.1))|Transfer "
         "Factor (.207) and Exit|"},
        {"f/s",
         {{1, "30"}, {3, "30"}, {4, "3"}},
         " .414| 13.3333  f/s/s| 13.3333  f/s/s| 3  seconds| 30  ft| 30  f/s| 30  f/s| 70  f/s| 70  f/s|-10  f/s|-10  "
         "f/s| 150  ft|Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (vF-Acc):|Speed "
         "(vF-Acc):|Speed (vF-Dec):|Speed (vF-Dec):|Distance (Alt):|F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))|F = "
         "Abs(30 / (3 * 32.2 / 2) - 30 / (3^2 * 32.2 / 2))|.414 = Abs(30 / (3 * 16.1) - 30 / (9 * 16.1))|Transfer "
         "Factor (.414) and Exit|01"},
        {"f/s",
         {{2, "10"}, {3, "60"}, {4, "3"}},
         " .207| 6.6666  f/s/s| 6.6666  f/s/s| 3  seconds| 60  ft|-10  f/s|-10  f/s| 10  f/s| 10  f/s| 30  f/s| 30  "
         "f/s| 30  ft|Factor:|Rate:|Rate:|Time:|Distance:|Speed (vI-Acc):|Speed (vI-Acc):|Speed (Final):|Speed "
         "(Final):|Speed (vI-Dec):|Speed (vI-Dec):|Distance (Alt):|F = Abs(Vf / (T * g / 2) - D / ( T^2 * g / 2))|F = "
         "Abs(10 / (3 * 32.2 / 2) - 60 / (3^2 * 32.2 / 2))|.207 = Abs(10 / (3 * 16.1) - 60 / (9 * 16.1))|Transfer "
         "Factor (.207) and Exit|67"},
        {"f/s",
         {{3, "60"}, {4, "3"}},
         " .414| 13.3333  f/s/s| 13.3333  f/s/s| 3  seconds| 60  ft||||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed "
         "(Initial):|Speed (Initial):|Speed (Final):|Speed (Final):||||F = Abs(2 * D / ( T^2 * g))|F = Abs(2*60/(3^2* "
         "32.2))|.414 = Abs(2*60/(9*32.2))|Transfer Factor (.414) and Exit|"},
        {"f/s",
         {{1, "30"}, {2, "10"}},
         "||||| 30  f/s| 30  f/s| 10  f/s| 10  f/s||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed "
         "(Initial):|Speed (Final):|Speed (Final):||||Basic Formula|||Transfer Factor and Exit|"},
        // With all four given, nothing of the case before stays on show (output 12, formulae, button).
        {"f/s",
         {{1, "30"}, {3, "60"}, {4, "3"}, {2, "10"}},
         "||||||||||||||||||||||||Basic Formula|||Transfer Factor and Exit|"},
        {"f/s",
         {{1, "30"}, {2, "30"}, {3, "50"}},
         " 0| 0  f/s/s| 0  f/s/s|| 50  ft| 30  f/s| 30  f/s| 30  f/s| 30  "
         "f/s||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((30^2-30^2)/(2*50*32.2))|0 = "
         "Abs((900-900)/(2*50*32.2))|Transfer Factor (0) and Exit|"},
        // A distance below 0 counts as missing for the formula and is shown as typed.
        {"f/s",
         {{1, "30"}, {3, "-50"}, {4, "2"}},
         " .4658| 15  f/s/s| 15  f/s/s| 2  seconds|-50  ft| 30  f/s| 30  f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|"
         "Speed (Initial):|Speed (Initial):|Speed (Final):|Speed (Final):||||F = Abs((Vi - Vf) / (T * g))|F = "
         "Abs((30-0)/(2*32.2))|.4658 = Abs((30-0)/(32.2*2))|Transfer Factor (.4658) and Exit|"},
        {"f/s",
         {{1, "30"}, {3, "60"}, {4, "3"}, {4, "\b"}},
         " .2329| 7.5  f/s/s| 7.5  f/s/s| 4  seconds| 60  ft| 30  f/s| 30  "
         "f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((30^2-0^2)/(2*60*32.2))|.2329 = "
         "Abs((900-0)/(2*60*32.2))|Transfer Factor (.2329) and Exit|"},
        {"f/s",
         {{3, "50.12345"}, {1, "30"}},
         " .2788| 8.9778  f/s/s| 8.9778  f/s/s| 3.3415  seconds| 50.1234  ft| 30  f/s| 30  "
         "f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((30^2-0^2)/(2*50.1234*32.2))|.2788 = "
         "Abs((900-0)/(2*50.1234*32.2))|Transfer Factor (.2788) and Exit|"},
        // Letters typed into a speed are no number: the case is not the one typed, so
        // nothing is shown (no factor of 0, as if the speed were blank).
        {"f/s", {{1, "abc"}, {3, "50"}}, "||||||||||||||||||||||||Basic Formula|||Transfer Factor and Exit|"},
        // A factor that overflows is no factor: no "Inf" is shown or offered for transfer.
        {"f/s",
         {{1, "1e308"}, {3, "50"}},
         "||||||||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||Basic Formula|||Transfer Factor and Exit|"},
        {"f/s",
         {{1, "44"}, {3, "47.8"}, {4, "1.75"}},
         " .5922| 19.0693  f/s/s| 19.0693  f/s/s| 1.75  seconds| 47.8  ft| 44  f/s| 44  f/s| 77.3714  f/s| 77.3714  "
         "f/s| 10.6285  f/s| 10.6285  f/s| 106.2  ft|Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed "
         "(Initial):|Speed (vF-Acc):|Speed (vF-Acc):|Speed (vF-Dec):|Speed (vF-Dec):|Distance (Alt):|F = Abs(Vi / (T * "
         "g / 2) - D / ( T^2 * g / 2))|F = Abs(44 / (1.75 * 32.2 / 2) - 47.8 / (1.75^2 * 32.2 / 2))|.5922 = Abs(44 / "
         "(1.75 * 16.1) - 47.8 / (3.0625 * 16.1))|Transfer Factor (.5922) and Exit|"},
        {"2 decimals",
         {{1, "30"}, {3, "50"}},
         " .27| 9  f/s/s| 9  f/s/s| 3.33  seconds| 50  ft| 30  f/s| 30  "
         "f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((30^2-0^2)/(2*50*32.2))|.27 = "
         "Abs((900-0)/(2*50*32.2))|Transfer Factor (.27) and Exit|"},
        {"2 decimals",
         {{3, "60"}, {4, "3.456"}},
         " .31| 10.08  f/s/s| 10.08  f/s/s| 3.45  seconds| 60  ft||||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed "
         "(Initial):|Speed (Initial):|Speed (Final):|Speed (Final):||||F = Abs(2 * D / ( T^2 * g))|F = "
         "Abs(2*60/(3.45^2* 32.2))|.31 = Abs(2*60/(11.9*32.2))|Transfer Factor (.31) and Exit|"},
        {"M/H",
         {{1, "30"}, {3, "50"}},
         " .6012| 13.2  M/H/s| 19.36  f/s/s| 2.2727  seconds| 50  ft| 30  M/H| 44  "
         "f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((44^2-0^2)/(2*50*32.2))|.6012 = "
         "Abs((1936-0)/(2*50*32.2))|Transfer Factor (.6012) and Exit|"},
        {"M/H",
         {{1, "25"}, {2, "40"}, {4, "3"}},
         " .2277| 5  M/H/s| 7.3333  f/s/s| 3  seconds| 143  ft| 25  M/H| 36.6666  f/s| 40  M/H| 58.6666  "
         "f/s||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi - Vf) / (T * g))|F = Abs((36.6666-58.6666)/(3*32.2))|.2277 = "
         "Abs((36.6666-58.6666)/(32.2*3))|Transfer Factor (.2277) and Exit|"},
        {"metric",
         {{1, "40"}, {3, "20"}},
         " .3146| 11.1111  K/H/s| 3.0864  m/s/s| 3.6  seconds| 20  m| 40  K/H| 11.1111  "
         "m/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((11.1111^2-0^2)/(2*20*9.81))|.3146 = "
         "Abs((123.4565-0)/(2*20*9.81))|Transfer Factor (.3146) and Exit|"},
        // The 20 m typed is used as typed, not cut in feet to 19.9999 m.
        {"metric",
         {{2, "10"}, {3, "20"}, {4, "2.5"}},
         " .4258| 15.04  K/H/s| 4.1777  m/s/s| 2.5  seconds| 20  m|-27.6  K/H|-7.6666  m/s| 10  K/H| 2.7777  m/s| 47.6 "
         " K/H| 13.2222  m/s| 13.0555  m|Factor:|Rate:|Rate:|Time:|Distance:|Speed (vI-Acc):|Speed (vI-Acc):|Speed "
         "(Final):|Speed (Final):|Speed (vI-Dec):|Speed (vI-Dec):|Distance (Alt):|F = Abs(Vf / (T * g / 2) - D / ( T^2 "
         "* g / 2))|F = Abs(2.7777 / (2.5 * 9.81 / 2) - 20 / (2.5^2 * 9.81 / 2))|.4258 = Abs(2.7777 / (2.5 * 4.905) - "
         "20 / (6.25 * 4.905))|Transfer Factor (.4258) and Exit|67"},
        {"rate",
         {{1, "30"}, {4, "2"}},
         " .4658| 15  f/s/s| 15  f/s/s| 2  seconds| 30  ft| 30  f/s| 30  "
         "f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi - Vf) / (T * g))|F = Abs((30-0)/(2*32.2))|.4658 = Abs((30-0)/(32.2*2))|Transfer "
         "Factor (.4658) and Exit|"},
        {"f/s",
         {{-5, ""}, {13, "50"}, {14, "200"}},
         ".25| 8.05  f/s/s| 8.05  f/s/s||||||||||Factor:|Rate:|Rate:||||||||||Basic Formula|||Transfer Factor (.25) "
         "and Exit|"},
        // Without a sled factor the button names no factor, not the one before.
        {"2 decimals",
         {{-5, ""}, {13, "50"}, {14, "200"}, {14, "0"}},
         "||||||||||||Factor:|Rate:|Rate:||||||||||Basic Formula|||Transfer Factor and Exit|"},
        {"f/s",
         {{1, "30"}, {3, "50"}, {-5, ""}, {13, "30"}, {14, "90"}, {-7, ""}},
         " .2795| 9  f/s/s| 9  f/s/s| 3.3333  seconds| 50  ft| 30  f/s| 30  "
         "f/s||||||Factor:|Rate:|Rate:|Time:|Distance:|Speed (Initial):|Speed (Initial):|Speed (Final):|Speed "
         "(Final):||||F = Abs((Vi^2 - Vf^2) / (2 * D * g))|F = Abs((30^2-0^2)/(2*50*32.2))|.2795 = "
         "Abs((900-0)/(2*50*32.2))|Transfer Factor (.2795) and Exit|"},
    };
    // The rows do not depend on one another and may be reordered. Inside a row the steps do
    // matter: the row that visits the sled types 30 and 90 there and then goes back, and must show
    // its earlier .2795 again and not the sled's 30 / 90.
    for (const ShownCase& k : cases) {
        // The settings are shared by the program, so they are replaced before the window opens.
        // Units and decimals are then the row's own from the first text the window shows.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // A new window per row leaves no typed input, mode or old result behind. Rows that test
        // the clearing of an earlier result create that result themselves, with their own earlier
        // pairs.
        auto w = test::OpenWindow<frmTDADF>();
        QString said;
        TypeCase(*w, k.typed, said);
        // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every row that
        // differs. The settings name and the typed steps are added because the compared strings do
        // not say which row they belong to.
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << said.toStdString();
    }
}

// Unlike a ShownCase, this row goes on to run the analysis, and its typed inputs may include the
// percentage (15) and the table cells (5 to 12).
struct TableCase {
    const char* settings;
    std::vector<std::pair<int, const char*>> typed;  // then AutoFill unless a cell is typed
    // The first eight fields are there even when empty. After them come only the labels that hold
    // a text, each written as column.row=text, so "3.1=.3381" is row 1 of TDA[3]. A label that
    // should be empty but is not adds a field of its own and makes the row fail.
    const char* shown;                               // cells 5..12 | the table's rows
};

QString TableTexts(frmTDADF& w) {
    QStringList t;
    // The cells come in pairs, low before high, for initial speed, final speed, distance and time.
    // With 30 typed and 10 percent, cells 5 and 6 read 27.0000 and 33.0000. The table lists them
    // the other way round, high above low.
    for (int i = 5; i <= 12; ++i) t << w.inputText(i);
    // One row range serves all seven columns although TDA[0] ends at row 6. The pointer test below
    // skips the rows a column does not have, and also labels without text.
    for (size_t a = 0; a <= 6; ++a)
        for (int row = 0; row <= 15; ++row)
            if (QLabel* l = w.TDA[a](row); l && !l->text().isEmpty())
                t << QStringLiteral("%1.%2=%3").arg(a).arg(row).arg(l->text());
    return t.join(u'|');
}

// The first row by hand: at 33 f/s the factor is 1089 / 3220 = .3381, at 27 it is .2263, against
// .2795. The squared differences .0034 and .0028 average .0031. The distance gives .0008 in the
// same way. Their sum .0039 has the root .0627, which is the uncertainty. The root is taken from
// uncut values: the printed .0039 would give only .0624. With two decimals this is plainer still,
// as the sum prints .00 and the root .03.
TEST_F(AdfShownNumbersTest, AutoFillAndTheUncertaintyTableShowThese) {
    // Edge cases among the rows: a typed 150 percent acts as 100, so 50 runs from 0 to 100 and a
    // time of 3 from 0 to 6, with no cell below 0. An input left blank gets cells of 0 and the
    // nominal factor, hence a difference of 0. In the last row only the high speed of 33 is typed,
    // and its blank partner counts as no difference: .0034 / 2 = .0017, with the root .0415. Under
    // "rate" the same steps run on 9 f/s/s and not on the factor.
    const TableCase cases[] = {
        {"f/s",
         {{1, "30"}, {3, "50"}, {15, "10"}},
         "27.0000|33.0000|.0000|.0000|45.0000|55.0000|.0000|.0000|0.0=Finite Difference "
         "Analysis|0.3=f/fa|0.4=.2795|0.5=Uncertainty (+/-) =|0.6=.0627|1.0=Variable|1.1=High         Speed "
         "(I)|1.2=Low          Speed (I)|1.4=High         Speed (F)|1.5=Low          Speed (F)|1.6=High         "
         "Distance|1.7=Low          Distance|1.9=High         Time|1.10=Low          "
         "Time|2.0=Value|2.1=33.0000|2.2=27.0000|2.4=.0000|2.5=.0000|2.6=55.0000|2.7=45.0000|2.9=.0000|2.10=.0000|2.11="
         ".0031|2.12=.0000|2.13=.0008|2.14=.0000|3.0=f/"
         "fa|3.1=.3381|3.2=.2263|3.4=.2795|3.5=.2795|3.6=.2540|3.7=.3105|3.9=.2795|3.10=.2795|4.0=Difference|4.1=.0586|"
         "4.2=-.0531|4.4=.0000|4.5=.0000|4.6=-.0254|4.7=.0310|4.9=.0000|4.10=.0000|4.13=Sum of Squares:|4.15=Square "
         "Root:|5.0=Difference^2|5.1=.0034|5.2=.0028|5.4=.0000|5.5=.0000|5.6=.0006|5.7=.0009|5.9=.0000|5.10=.0000|5.13="
         ".0039|5.15=.0627|6.0=Nominal|6.1=30|6.2=30|6.6=50|6.7=50|6.11=Average Squares:"},
        {"2 decimals",
         {{1, "30"}, {3, "60"}, {4, "3"}, {15, "5"}},
         "28.50|31.50|.00|.00|57.00|63.00|2.85|3.15|0.0=Finite Difference Analysis|0.3=f/fa|0.4=.20|0.5=Uncertainty "
         "(+/-) =|0.6=.03|1.0=Variable|1.1=High         Speed (I)|1.2=Low          Speed (I)|1.4=High         Speed "
         "(F)|1.5=Low          Speed (F)|1.6=High         Distance|1.7=Low          Distance|1.9=High         "
         "Time|1.10=Low          "
         "Time|2.0=Value|2.1=31.50|2.2=28.50|2.4=.00|2.5=.00|2.6=63.00|2.7=57.00|2.9=3.15|2.10=2.85|2.11=.00|2.12=.00|"
         "2.13=.00|2.14=.00|3.0=f/"
         "fa|3.1=.23|3.2=.17|3.4=.20|3.5=.20|3.6=.18|3.7=.22|3.9=.21|3.10=.19|4.0=Difference|4.1=.03|4.2=-.03|4.4=.00|"
         "4.5=.00|4.6=-.02|4.7=.02|4.9=.00|4.10=-.01|4.13=Sum of Squares:|4.15=Square "
         "Root:|5.0=Difference^2|5.1=.00|5.2=.00|5.4=.00|5.5=.00|5.6=.00|5.7=.00|5.9=.00|5.10=.00|5.13=.00|5.15=.03|6."
         "0=Nominal|6.6=60|6.7=60|6.9=3|6.10=3|6.11=Average Squares:"},
        {"M/H",
         {{2, "25"}, {3, "100"}, {4, "4"}, {15, "10"}},
         ".0000|.0000|22.5000|27.5000|90.0000|110.0000|3.6000|4.4000|0.0=Finite Difference "
         "Analysis|0.3=f/fa|0.4=.1811|0.5=Uncertainty (+/-) =|0.6=.0725|1.0=Variable|1.1=High         Speed "
         "(I)|1.2=Low          Speed (I)|1.4=High         Speed (F)|1.5=Low          Speed (F)|1.6=High         "
         "Distance|1.7=Low          Distance|1.9=High         Time|1.10=Low          "
         "Time|2.0=Value|2.1=.0000|2.2=.0000|2.4=27.5000|2.5=22.5000|2.6=110.0000|2.7=90.0000|2.9=4.4000|2.10=3.6000|2."
         "11=.0000|2.12=.0032|2.13=.0015|2.14=.0005|3.0=f/"
         "fa|3.1=.1811|3.2=.1811|3.4=.2380|3.5=.1242|3.6=.1423|3.7=.2199|3.9=.1967|3.10=.1533|4.0=Difference|4.1=.0000|"
         "4.2=.0000|4.4=.0569|4.5=-.0569|4.6=-.0388|4.7=.0388|4.9=.0156|4.10=-.0277|4.13=Sum of Squares:|4.15=Square "
         "Root:|5.0=Difference^2|5.1=.0000|5.2=.0000|5.4=.0032|5.5=.0032|5.6=.0015|5.7=.0015|5.9=.0002|5.10=.0007|5.13="
         ".0052|5.15=.0725|6.0=Nominal|6.6=100|6.7=100|6.9=4|6.10=4|6.11=Average Squares:"},
        {"metric",
         {{1, "50"}, {4, "3"}, {15, "150"}},
         ".0000|100.0000|.0000|.0000|.0000|.0000|.0000|6.0000|0.0=Finite Difference "
         "Analysis|0.3=f/fa|0.4=.4719|0.5=Uncertainty (+/-) =|0.6=.6015|1.0=Variable|1.1=High         Speed "
         "(I)|1.2=Low          Speed (I)|1.4=High         Speed (F)|1.5=Low          Speed (F)|1.6=High         "
         "Distance|1.7=Low          Distance|1.9=High         Time|1.10=Low          "
         "Time|2.0=Value|2.1=100.0000|2.2=.0000|2.4=.0000|2.5=.0000|2.6=.0000|2.7=.0000|2.9=6.0000|2.10=.0000|2.11=."
         "2227|2.12=.0000|2.13=.0000|2.14=.1391|3.0=f/"
         "fa|3.1=.9438|3.2=.0000|3.4=.4719|3.5=.4719|3.6=.4719|3.7=.4719|3.9=.2359|3.10=.0000|4.0=Difference|4.1=.4719|"
         "4.2=-.4719|4.4=.0000|4.5=.0000|4.6=.0000|4.7=.0000|4.9=-.2359|4.10=-.4719|4.13=Sum of Squares:|4.15=Square "
         "Root:|5.0=Difference^2|5.1=.2227|5.2=.2227|5.4=.0000|5.5=.0000|5.6=.0000|5.7=.0000|5.9=.0556|5.10=.2227|5.13="
         ".3619|5.15=.6015|6.0=Nominal|6.1=50|6.2=50|6.9=3|6.10=3|6.11=Average Squares:"},
        {"rate",
         {{1, "30"}, {3, "50"}, {15, "10"}},
         "27.0000|33.0000|.0000|.0000|45.0000|55.0000|.0000|.0000|0.0=Finite Difference Analysis|0.3=Rate|0.4= 9  "
         "f/s/s|0.5=Uncertainty (+/-) =|0.6= 2.0205  f/s/s|1.0=Variable|1.1=High         Speed (I)|1.2=Low          "
         "Speed (I)|1.4=High         Speed (F)|1.5=Low          Speed (F)|1.6=High         Distance|1.7=Low          "
         "Distance|1.9=High         Time|1.10=Low          "
         "Time|2.0=Value|2.1=33.0000|2.2=27.0000|2.4=.0000|2.5=.0000|2.6=55.0000|2.7=45.0000|2.9=.0000|2.10=.0000|2.11="
         "3.2481|2.12=.0000|2.13=.8347|2.14=.0000|3.0=Rate|3.1=10.8900|3.2=7.2900|3.4=9.0000|3.5=9.0000|3.6=8.1818|3.7="
         "10.0000|3.9=9.0000|3.10=9.0000|4.0=Difference|4.1=1.8900|4.2=-1.7100|4.4=.0000|4.5=.0000|4.6=-.8181|4.7=1."
         "0000|4.9=.0000|4.10=.0000|4.13=Sum of Squares:|4.15=Square "
         "Root:|5.0=Difference^2|5.1=3.5721|5.2=2.9241|5.4=.0000|5.5=.0000|5.6=.6694|5.7=1.0000|5.9=.0000|5.10=.0000|5."
         "13=4.0828|5.15=2.0205|6.0=Nominal|6.1=30|6.2=30|6.6=50|6.7=50|6.11=Average Squares:"},
        {"f/s",
         {{1, "30"}, {3, "50"}, {6, "33"}, {11, "0"}},
         "|33|||||0||0.0=Finite Difference Analysis|0.3=f/fa|0.4=.2795|0.5=Uncertainty (+/-) "
         "=|0.6=.0415|1.0=Variable|1.1=High         Speed (I)|1.2=Low          Speed (I)|1.4=High         Speed "
         "(F)|1.5=Low          Speed (F)|1.6=High         Distance|1.7=Low          Distance|1.9=High         "
         "Time|1.10=Low          "
         "Time|2.0=Value|2.1=33|2.10=0|2.11=.0017|2.12=.0000|2.13=.0000|2.14=.0000|3.0=f/"
         "fa|3.1=.3381|3.2=.2795|3.4=.2795|3.5=.2795|3.6=.2795|3.7=.2795|3.9=.2795|3.10=.2795|4.0=Difference|4.1=.0586|"
         "4.2=.0000|4.4=.0000|4.5=.0000|4.6=.0000|4.7=.0000|4.9=.0000|4.10=.0000|4.13=Sum of Squares:|4.15=Square "
         "Root:|5.0=Difference^2|5.1=.0034|5.2=.0000|5.4=.0000|5.5=.0000|5.6=.0000|5.7=.0000|5.9=.0000|5.10=.0000|5.13="
         ".0017|5.15=.0415|6.0=Nominal|6.1=30|6.2=30|6.6=50|6.7=50|6.11=Average Squares:"},
    };
    // As in the test above, settings come first and then a new window. Here the order of the
    // clicks matters too: menu, inputs, cells, analysis.
    for (const TableCase& k : cases) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        auto w = test::OpenWindow<frmTDADF>();
        // The menu is opened before anything is typed, so the speeds, distance and time of these
        // rows are entered with it open, as are the percentage and the cells.
        w->Command_Click(4);  // the menu
        QString said;
        TypeCase(*w, k.typed, said);
        // Decides how the cells are filled. The percentage, input 15, does not count as a cell, so
        // a row that types it still goes through AutoFill.
        bool typedCell = false;
        // Once true it stays true, whatever pairs follow. Typing 33 into input 6 is enough to set
        // it.
        for (const auto& [index, text] : k.typed) typedCell = typedCell || (index >= 5 && index <= 12);
        // A row uses either its typed cells or AutoFill, not both, so that typed cells reach the
        // analysis as they stand. The answer has to be queued before the analysis is clicked,
        // because the question comes up during that click and the test cannot reply afterwards.
        if (typedCell)
            prompter->answers.push_back(answer::Yes);  // go on with cells AutoFill would not give
        else
            w->Command_Click(12);  // AutoFill
        // The table is built from the inputs and cells as they are at this click, so the filling
        // must be finished before it. Nothing is typed afterwards, and the texts read next are
        // those of this one run.
        w->Command_Click(8);       // the analysis
        // One comparison covers both halves of the work: the cells as AutoFill or the typing left
        // them, and the table built from them. If the cell fields already differ, look at the
        // filling first, since the table's figures follow from them.
        EXPECT_EQ(TableTexts(*w).toStdString(), std::string(k.shown)) << k.settings << said.toStdString();
    }
}

}  // namespace
}  // namespace molvane::adf
