// What the linear momentum window shows for what a user types: each case is typed into
// a fresh window with real clicks and keys, and every text the window then shows (the
// result panels, the unit inputs and the formula lines) must read as it did before the
// window kept its values in named fields, except that a drag factor the user never
// typed shows empty instead of ".0000", and the hidden result panels of a case without a
// solution hold no number (they held "  N/A" and the impact speeds of an earlier solve),
// nor those of a case whose impact speeds lie against their approach angles or whose
// inputs hold text that is no number (they showed results of a case not typed).
#include <QtWidgets/QLabel>
#include <vector>

#include "core/current_settings.h"
#include "momentum/linear/tests/lm_window_fixture.h"
#include "support/key_typing.h"
#include "timedistance/common/tests/window_typing.h"

namespace molvane::lm {
namespace {

// One case of the table: the unit settings to run under, the keys for each input in the order they
// are typed, and the one long text the window must then read back as. The expected text is kept
// whole, so a change in a single panel, input or formula line fails the case.
struct ShownCase {
    const char* settings;  // see test::UnitSettings
    // An input index may occur twice. The later text is then typed into an input that already
    // holds the earlier one, so the order of the pairs is part of the case.
    std::vector<std::pair<int, const char*>> typed;
    const char* shown;  // result panels Data1..Data15 | inputs 0..25 | formula lines
};

// Reads the texts label by label in index order and joins them with '|', with "#" as an entry of
// its own between the three sections. A label without text still adds an empty entry, so the place
// of a text in the result tells which label it came from. Visibility is not looked at, so panels
// the window has hidden are compared too.
QString ShownTexts(frmLM& w) {
    QStringList t;
    // Data is read from element 1 on. The label numbers come from indices(), so the loop does not
    // assume that they are consecutive.
    for (int n = 1; n <= 15; ++n)
        for (int i : w.Data[size_t(n)].indices()) t << w.Data[size_t(n)](i)->text();
    t << QStringLiteral("#");
    // SlipAngle is the last input read and is included. An input number without a label is skipped
    // and leaves no empty entry, unlike a label whose caption is empty.
    for (int k = 0; k <= in::SlipAngle; ++k)
        if (ValueLabel* l = w.Label(k)) t << l->caption();
    t << QStringLiteral("#");
    for (int i : w.LabelF1.indices()) t << w.LabelF1(i)->text();
    for (int i : w.LabelF2.indices()) t << w.LabelF2(i)->text();
    return t.join(u'|');
}

using LinearMomentumShownNumbersTest = LmWindowTest;

// Drives every case through its own window and compares one joined text. The first four cases type
// the same keys and differ only in settings, so they isolate units and decimals; the later ones
// change the inputs under f/s.
TEST_F(LinearMomentumShownNumbersTest, TypedInputsShowTheseOutputs) {
    using P = std::pair<int, const char*>;
    // The formula lines trace this case. With A1 at 180 the typed A2 of 270 counts as 90, so V2 =
    // (40*3000*sin(30) + 30*4000*sin(60)) / (4000*sin(90)) = (60000 + 103923.0484) / 4000 =
    // 40.9807. Along the approach of unit 1, V1 = (103923.0484 + 60000 - 0) / 3000 = 54.641.
    const std::vector<P> plane = {{in::A1, "180"},    {in::A2, "270"}, {in::A3, "30"},        {in::Weight1, "3000"},
                                  {in::Speed1, "40"}, {in::A4, "60"},  {in::Weight2, "4000"}, {in::Speed2, "30"}};
    // Appends to a copy, so `plane` stays as it is for the other cases. An input named in `more`
    // is typed a second time rather than replaced in the list: Speed1 gets 40 first and 0
    // afterwards, so the window must also let go of the result of the first entry.
    auto with = [&plane](std::vector<P> more) {
        std::vector<P> steps = plane;
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    // Shown numbers are cut to the decimals, not rounded: 231822.1983 reads 231822.19 with two
    // decimals and .2679 reads .26. In a case without a solution the first two and last two result
    // texts read "  N/A", the other results and the formula lines are empty, and the inputs still
    // show what was typed.
    const ShownCase cases[] = {
        {"f/s", plane,
         " 45  degrees*|-45  degrees*| 2635.1805  lbf*s| 2635.1805  lbf*s| 28.2842  f/s| 21.2132  f/s|-20  f/s"
         "| 15  f/s|-20  f/s|-15  f/s| 28.2842  f/s| 21.2132  f/s|-20  f/s| 15  f/s|-20  f/s|-15  f/s| 40  f/s"
         "| 30  f/s| 40  f/s| 30  f/s| 90  degrees| 30  degrees| 231822.1983  f/s*lbs| 231822.1983  f/s*lbs| 2"
         "43394.6178  ft*lbf| 130434.7826  ft*lbf| 112959.8352  ft*lbf| 124180.9274  ft*lbf| 68.3012  f/s| 20."
         "5314  f/s| 68.3012  f/s| 20.5314  f/s| 54.641  f/s| 40.9807  f/s| 54.641  f/s| 40.9807  f/s| .2679  "
         "-  (e)| .3006  -  (Vs/Vc)|#||180|30|3000|40||||||270|60|4000|30|||||||||||||#|V3*W1*sin(A3) + V4*W2*"
         "sin(A4)|V2 = -----------------------------------------------------------------------------|W2*sin(A2"
         ")|[40*3000*sin(30)] + [30*4000*sin(60)]|V2 = -------------------------------------------------------"
         "----------------------|[4000*sin(90)]|[60000] + [103923.0484]|40.9807 = ----------------------------"
         "-----------------------------------------|[4000]|- [40.9807*4000*cos(90)]|V3*W1*cos(A3) + V4*W2*cos("
         "A4) - V2*W2*cos(A2)|V1 = ---------------------------------------------------------------------------"
         "--|W1|[40*3000*cos(30)] + [30*4000*cos(60)]|V1 = ---------------------------------------------------"
         "--------------------------|3000|[103923.0484] + [60000] - [0]|54.641 = -----------------------------"
         "-----------------------------------------|3000"},
        {"M/H", plane,
         " 45  degrees*|-45  degrees*| 3864.9314  lbf*s| 3864.9314  lbf*s| 28.2842  M/H| 21.2132  M/H|-20  M/H"
         "| 15  M/H|-20  M/H|-15  M/H| 41.4835  f/s| 31.1126  f/s|-29.3333  f/s| 22  f/s|-29.3333  f/s|-22  f/"
         "s| 40  M/H| 30  M/H| 58.6666  f/s| 44  f/s| 90  degrees| 30  degrees| 340005.8908  f/s*lbs| 340005.8"
         "908  f/s*lbs| 523568.8669  ft*lbf| 280579.7101  ft*lbf| 242989.1567  ft*lbf| 267126.9729  ft*lbf| 68"
         ".3012  M/H| 20.5314  M/H| 100.1751  f/s| 30.1127  f/s| 54.641  M/H| 40.9807  M/H| 80.1401  f/s| 60.1"
         "051  f/s| .2679  -  (e)| .3006  -  (Vs/Vc)|#||180|30|3000|40||||||270|60|4000|30|||||||||||||#|V3*W1"
         "*sin(A3) + V4*W2*sin(A4)|V2 = ----------------------------------------------------------------------"
         "-------|W2*sin(A2)|[40*3000*sin(30)] + [30*4000*sin(60)]|V2 = --------------------------------------"
         "---------------------------------------|[4000*sin(90)]|[60000] + [103923.0484]|40.9807 = -----------"
         "----------------------------------------------------------|[4000]|- [40.9807*4000*cos(90)]|V3*W1*cos"
         "(A3) + V4*W2*cos(A4) - V2*W2*cos(A2)|V1 = ----------------------------------------------------------"
         "-------------------|W1|[40*3000*cos(30)] + [30*4000*cos(60)]|V1 = ----------------------------------"
         "-------------------------------------------|3000|[103923.0484] + [60000] - [0]|54.641 = ------------"
         "----------------------------------------------------------|3000"},
        {"metric", plane,
         " 45  degrees*|-45  degrees*| 2402.6733  lbf*s| 2402.6733  lbf*s| 28.2842  K/H| 21.2132  K/H|-20  K/H"
         "| 15  K/H|-20  K/H|-15  K/H| 7.8567  m/s| 5.8925  m/s|-5.5555  m/s| 4.1666  m/s|-5.5555  m/s|-4.1666"
         "  m/s| 40  K/H| 30  K/H| 11.1111  m/s| 8.3333  m/s| 90  degrees| 30  degrees| 211269.8657  f/s*lbs| "
         "211269.8657  f/s*lbs| 61644.2869  lbf*m| 33035.0738  lbf*m| 28609.2131  lbf*m| 31451.1668  lbf*m| 68"
         ".3012  K/H| 20.5314  K/H| 18.9725  m/s| 5.7031  m/s| 54.641  K/H| 40.9807  K/H| 15.178  m/s| 11.3835"
         "  m/s| .2679  -  (e)| .3006  -  (Vs/Vc)|#||180|30|3000|40||||||270|60|4000|30|||||||||||||#|V3*W1*si"
         "n(A3) + V4*W2*sin(A4)|V2 = -------------------------------------------------------------------------"
         "----|W2*sin(A2)|[40*3000*sin(30)] + [30*4000*sin(60)]|V2 = -----------------------------------------"
         "------------------------------------|[4000*sin(90)]|[60000] + [103923.0484]|40.9807 = --------------"
         "-------------------------------------------------------|[4000]|- [40.9807*4000*cos(90)]|V3*W1*cos(A3"
         ") + V4*W2*cos(A4) - V2*W2*cos(A2)|V1 = -------------------------------------------------------------"
         "----------------|W1|[40*3000*cos(30)] + [30*4000*cos(60)]|V1 = -------------------------------------"
         "----------------------------------------|3000|[103923.0484] + [60000] - [0]|54.641 = ---------------"
         "-------------------------------------------------------|3000"},
        {"2 decimals", plane,
         " 45  degrees*|-45  degrees*| 2635.18  lbf*s| 2635.18  lbf*s| 28.28  f/s| 21.21  f/s|-20  f/s| 15  f/"
         "s|-20  f/s|-15  f/s| 28.28  f/s| 21.21  f/s|-20  f/s| 15  f/s|-20  f/s|-15  f/s| 40  f/s| 30  f/s| 4"
         "0  f/s| 30  f/s| 90  degrees| 30  degrees| 231822.19  f/s*lbs| 231822.19  f/s*lbs| 243394.61  ft*lbf"
         "| 130434.78  ft*lbf| 112959.83  ft*lbf| 124180.92  ft*lbf| 68.3  f/s| 20.53  f/s| 68.3  f/s| 20.53  "
         "f/s| 54.64  f/s| 40.98  f/s| 54.64  f/s| 40.98  f/s| .26  -  (e)| .3  -  (Vs/Vc)|#||180|30|3000|40||"
         "||||270|60|4000|30|||||||||||||#|V3*W1*sin(A3) + V4*W2*sin(A4)|V2 = --------------------------------"
         "---------------------------------------------|W2*sin(A2)|[40*3000*sin(30)] + [30*4000*sin(60)]|V2 = "
         "-----------------------------------------------------------------------------|[4000*sin(90)]|[60000]"
         " + [103923.04]|40.98 = -----------------------------------------------------------------------|[4000"
         "]|- [40.98*4000*cos(90)]|V3*W1*cos(A3) + V4*W2*cos(A4) - V2*W2*cos(A2)|V1 = ------------------------"
         "-----------------------------------------------------|W1|[40*3000*cos(30)] + [30*4000*cos(60)]|V1 = "
         "-----------------------------------------------------------------------------|3000|[103923.04] + [60"
         "000] - [0]|54.64 = -----------------------------------------------------------------------|3000"},
        // Impact speeds against the approach angles (-74.641, -15) are no result.
        {"f/s", with({{in::A1, "30"}, {in::A2, "120"}}),
         "  N/A|  N/A|||||||||||||||||||||||||||||||||||  N/A|  N/A|#||30|30|3000|40||||||120|60|4000|30|||||||||"
         "||||#|||||||||||||||||||"},
        {"f/s", with({{in::Speed1, "0"}, {in::Mu1, ".7"}, {in::Distance1, "50"}}),
         " 0  degrees*|-90  degrees*| 1863.354  lbf*s| 1863.354  lbf*s| 20  f/s| 15  f/s| 0  f/s| 15  f/s|-20 "
         " f/s| 0  f/s| 20  f/s| 15  f/s| 0  f/s| 15  f/s|-20  f/s| 0  f/s| 0  f/s| 30  f/s| 0  f/s| 30  f/s| "
         "90  degrees| 30  degrees| 120000  f/s*lbs| 120000  f/s*lbs| 60559.0062  ft*lbf| 55900.6211  ft*lbf| "
         "4658.385  ft*lbf| 28615.7941  ft*lbf| 32.7871  f/s| 30  f/s| 32.7871  f/s| 30  f/s| 20  f/s| 25.9807"
         "  f/s| 20  f/s| 25.9807  f/s| .75  -  (e)| .9149  -  (Vs/Vc)|#||180|30|3000||.7||||50|270|60|4000|30"
         "|||||||||||||#|V3*W1*sin(A3) + V4*W2*sin(A4)|V2 = --------------------------------------------------"
         "---------------------------|W2*sin(A2)|[0*3000*sin(30)] + [30*4000*sin(60)]|V2 = -------------------"
         "----------------------------------------------------------|[4000*sin(90)]|[0] + [103923.0484]|25.980"
         "7 = ---------------------------------------------------------------------|[4000]|- [25.9807*4000*cos"
         "(90)]|V3*W1*cos(A3) + V4*W2*cos(A4) - V2*W2*cos(A2)|V1 = -------------------------------------------"
         "----------------------------------|W1|[0*3000*cos(30)] + [30*4000*cos(60)]|V1 = --------------------"
         "---------------------------------------------------------|3000|[0] + [60000] - [0]|20 = ------------"
         "--------------------------------------------------------------|3000"},
        {"f/s", with({{in::Weight2, "\b"}}),
         "  N/A|  N/A|||||||||||||||||||||||||||||||||||  N/A|  N/A|#||180|30|3000|40||||||270|60||30|||||||||"
         "||||#|||||||||||||||||||"},
        // While an input holds text that is no number, the case is not the one typed.
        {"f/s", with({{in::Speed2, "abc"}}),
         "  N/A|  N/A|||||||||||||||||||||||||||||||||||  N/A|  N/A|#||180|30|3000|40||||||270|60|4000|abc||||"
         "|||||||||#|||||||||||||||||||"},
        {"f/s", with({{in::Speed1, "1e308"}}),
         "  N/A|  N/A|||||||||||||||||||||||||||||||||||  N/A|  N/A|#||180|30|3000|1e308||||||270|60|4000|30||"
         "|||||||||||#|||||||||||||||||||"},
    };
    // The cases without a solution get there in different ways. With A1 at 30 and A2 at 120 the
    // exits 30 and 60 count as -180 and -150 degrees from the approach of unit 1, so V2 =
    // 120000*sin(-150) / 4000 = -15. "\b" empties the weight typed earlier. 1e308 still fits a
    // double, but 1e308*3000 does not.
    for (const ShownCase& k : cases) {
        // Replaces the whole settings object before the window is opened, so the window never runs
        // under the units or decimals of the previous case.
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.settings));
        // A window per case keeps the result of one case out of the next, which matters most where
        // the panels must hold no number.
        auto w = open();
        // Several cases share the settings text "f/s", so the typed keys are collected to tell
        // them apart in a failure message.
        QString typed;
        for (const auto& [index, text] : k.typed) {
            test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        // EXPECT lets the remaining cases run after a mismatch. The expected literal becomes a
        // std::string so that characters are compared and not pointers.
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::lm
