// What the PDOF triangle window shows for what a user types: each case is typed into a
// fresh window with real clicks and keys (unknown boxes and mode options clicked as a
// user does), and every text the window then shows (the ten inputs, the twenty
// outputs and the four formula lines) must read as the case's row gives it, where:
//  - results are computed from the solved speeds with every digit, not from their
//    four-decimal captions, so the last shown digit of a result is the full value's
//    (PDOF A1 30.39, not 30.3899; Delta V1 19.5337, not 19.5338; Angle(S) 40, not
//    39.9999);
//  - a solved speed below 0 stands in its input with its sign and leaves its vehicle's
//    speed, PDOF and delta-V rows out, as a typed one does.
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "core/current_settings.h"
#include "momentum/pdof/pdof_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::pdof {
namespace {

// A step: input k typed with `text`; `Unknown(k)` ticks (or unticks) the box of input
// k; `Lite` switches to ZADA Didi.
constexpr int Lite = 100;
constexpr int Unknown(int k) { return -k; }

struct ShownCase {
    const char* settings;  // see test::UnitSettings
    std::vector<std::pair<int, const char*>> steps;
    const char* shown;  // inputs 1..10 | outputs 1..20 | formula lines 1..4
};

QString ShownTexts(frmPDOF& w) {
    QStringList t;
    for (int k = 1; k <= InputCount; ++k) t << w.Label(k)->caption();
    for (int n = 1; n <= ctl::OutputCount; ++n) t << w.Labelout(n)->text();
    for (int i = 1; i <= 4; ++i) t << w.Label25(i)->text();
    return t.join(u'|');
}

class PdofShownNumbersTest : public test::MolvaneTest {};

TEST_F(PdofShownNumbersTest, TypedInputsShowTheseOutputs) {
    using P = std::pair<int, const char*>;
    const std::vector<P> crossing = {{W1, "3000"}, {W2, "4000"}, {A1, "0"},  {A2, "90"},
                                     {A3, "20"},   {A4, "60"},   {V1, "44"}, {V2, "29.3"}};
    auto with = [&crossing](std::vector<P> more) {
        std::vector<P> steps = crossing;
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    const ShownCase cases[] = {
        {"f/s", with({{Unknown(V3), ""}, {Unknown(V4), ""}}),
         "0|90|20|60|44|29.3|28.8925|25.2748|3000|4000|0|90|20|60|44|29.3|28.8925|25.2748|3000|4000| 30.39|-59"
         ".6099|90|40|52.8629|18.8356|19.5337|14.6503| .3522  (e)| .3563  (Vs/Vc)|V3 = (W1 * Sin(A1 - A4) * V1"
         " + W2 * Sin(A2 - A4) * V2) / (W1 * Sin(A3 - A4))|V3 = (3000 * Sin(0 - 60) * 44 + 4000 * Sin(90 - 60)"
         " * 29.3) / (3000 * Sin(20 - 60))|V4 = (W1 * Sin(A1 - A3) * V1 + W2 * Sin(A2 - A3) * V2) / (W2 * Sin("
         "A4 - A3))|V4 = (3000 * Sin(0 - 20) * 44 + 4000 * Sin(90 - 20) * 29.3) / (4000 * Sin(60 - 20))"},
        {"f/s", with({{V3, "28.8925"}, {V4, "25.2748"}, {Unknown(V1), ""}, {Unknown(V2), ""}}),
         "0|90|20|60|43.9999|29.2999|28.8925|25.2748|3000|4000|0|90|20|60|43.9999|29.2999|28.8925|25.2748|3000"
         "|4000| 30.39|-59.6099|90|40|52.8628|18.8356|19.5337|14.6503| .3522  (e)| .3563  (Vs/Vc)|V1 = (W1 * S"
         "in(A3 - A2) * V3 + W2 * Sin(A4 - A2) * V4) / (W1 * Sin(A1 - A2))|V1 = (3000 * Sin(20 - 90) * 28.8925"
         " + 4000 * Sin(60 - 90) * 25.2748) / (3000 * Sin(0 - 90))|V2 = (W1 * Sin(A3 - A4) * V3 - W1 * Sin(A1 "
         "- A4) * V1) / (W2 * Sin(A2 - A4))|V2 = (3000 * Sin(20 - 60) * 28.8925 - 3000 * Sin(0 - 60) * 43.9999"
         ") / (4000 * Sin(90 - 60))"},
        {"f/s", with({{V3, "28.8925"}, {Unknown(V2), ""}, {Unknown(V4), ""}}),
         "0|90|20|60|44|29.3000|28.8925|25.2748|3000|4000|0|90|20|60|44|29.3|28.8925|25.2748|3000|4000| 30.389"
         "9|-59.61|90|40|52.8629|18.8356|19.5338|14.6503| .3522  (e)| .3563  (Vs/Vc)|V2 = (W1 * Sin(A3 - A4) *"
         " V3 - W1 * Sin(A1 - A4) * V1) / (W2 * Sin(A2 - A4))|V2 = (3000 * Sin(20 - 60) * 28.8925 - 3000 * Sin"
         "(0 - 60) * 44) / (4000 * Sin(90 - 60))|V4 = (W1 * Sin(A1 - A3) * V1 + W2 * Sin(A2 - A3) * V2) / (W2 "
         "* Sin(A4 - A3))|V4 = (3000 * Sin(0 - 20) * 44 + 4000 * Sin(90 - 20) * 29.3) / (4000 * Sin(60 - 20))"},
        {"M/H", with({{Unknown(V3), ""}, {Unknown(V4), ""}}),
         "0|90|20|60|44|29.3|28.8925|25.2748|3000|4000|0|90|20|60|44|29.3|28.8925|25.2748|3000|4000| 30.39|-59"
         ".6099|90|40|52.8629|18.8356|19.5337|14.6503| .3522  (e)| .3563  (Vs/Vc)|V3 = (W1 * Sin(A1 - A4) * V1"
         " + W2 * Sin(A2 - A4) * V2) / (W1 * Sin(A3 - A4))|V3 = (3000 * Sin(0 - 60) * 44 + 4000 * Sin(90 - 60)"
         " * 29.3) / (3000 * Sin(20 - 60))|V4 = (W1 * Sin(A1 - A3) * V1 + W2 * Sin(A2 - A3) * V2) / (W2 * Sin("
         "A4 - A3))|V4 = (3000 * Sin(0 - 20) * 44 + 4000 * Sin(90 - 20) * 29.3) / (4000 * Sin(60 - 20))"},
        {"2 decimals", with({{Unknown(V3), ""}, {Unknown(V4), ""}}),
         "0|90|20|60|44|29.3|28.89|25.27|3000|4000|0|90|20|60|44|29.3|28.89|25.27|3000|4000| 30.39|-59.6|90|40"
         "|52.86|18.83|19.53|14.65| .35  (e)| .35  (Vs/Vc)|V3 = (W1 * Sin(A1 - A4) * V1 + W2 * Sin(A2 - A4) * "
         "V2) / (W1 * Sin(A3 - A4))|V3 = (3000 * Sin(0 - 60) * 44 + 4000 * Sin(90 - 60) * 29.3) / (3000 * Sin("
         "20 - 60))|V4 = (W1 * Sin(A1 - A3) * V1 + W2 * Sin(A2 - A3) * V2) / (W2 * Sin(A4 - A3))|V4 = (3000 * "
         "Sin(0 - 20) * 44 + 4000 * Sin(90 - 20) * 29.3) / (4000 * Sin(60 - 20))"},
        {"f/s", with({{V3, "28.8925"}, {V4, "25.2748"}}),
         "0|90|20|60|44|29.3|28.8925|25.2748|3000|4000|0|90|20|60|44|29.3|28.8925|25.2748|3000|4000| 30.3899|-"
         "59.6099|90|40|52.8629|18.8356|19.5338|14.6503| .3522  (e)| .3563  (Vs/Vc)|Formula|Formula with Data|"
         "Formula|Formula with Data"},
        {"f/s", with({{V3, "28.8925"}, {V4, "25.2748"}, {Unknown(A3), ""}, {Unknown(V1), ""}}),
         "0|90|20|60|43.9999|29.3|28.8925|25.2748|3000|4000|0|90|20|60|43.9999|29.3|28.8925|25.2748|3000|4000|"
         " 30.39|-59.6099|90|39.9999|52.8628|18.8356|19.5337|14.6503| .3522  (e)| .3563  (Vs/Vc)|Proprietary A"
         "lgorithm|Proprietary Algorithm|V1 = (W1 * Sin(A3 - A4) * V3 - W2 * Sin(A2 - A4) * V2) / (W1 * Sin(A1"
         " - A4))|V1 = (3000 * Sin(20 - 60) * 28.8925 - 4000 * Sin(90 - 60) * 29.3) / (3000 * Sin(0 - 60))"},
        {"f/s",
         {{Lite, ""}, {A1, "0"}, {A3, "20"}, {V1, "44"}, {V3, "28.8925"}},
         "0||20||44||28.8925||||0||20||44||28.8925|||| 30.3899||||||19.5338||||Formula|Formula with Data|Formu"
         "la|Formula with Data"},
        {"M/H",
         {{Lite, ""},
          {A1, "0"},
          {A2, "90"},
          {A3, "20"},
          {A4, "60"},
          {V1, "30"},
          {V2, "20"},
          {V3, "19.7"},
          {V4, "17.23"}},
         "0|90|20|60|30|20|19.7|17.23|||0|90|20|60|30|20|19.7|17.23||| 30.3918|-59.4814|90|40|36.0555|12.8422|"
         "13.3181|10.0004| .3521  (e)| .3561  (Vs/Vc)|Formula|Formula with Data|Formula|Formula with Data"},
        {"f/s", with({{V2, "80"}, {Unknown(V3), ""}, {Unknown(V4), ""}}),
         "0|90|20|60|44|80|-23.6908|99.3932|3000|4000|0|90|20|60|44|80||99.3932|3000|4000||-96.9717|90|40|91.3"
         "016|118.5238||50.0668|N/A  (e)| 1.2981  (Vs/Vc)|V3 = (W1 * Sin(A1 - A4) * V1 + W2 * Sin(A2 - A4) * V"
         "2) / (W1 * Sin(A3 - A4))|V3 = (3000 * Sin(0 - 60) * 44 + 4000 * Sin(90 - 60) * 80) / (3000 * Sin(20 "
         "- 60))|V4 = (W1 * Sin(A1 - A3) * V1 + W2 * Sin(A2 - A3) * V2) / (W2 * Sin(A4 - A3))|V4 = (3000 * Sin("
         "0 - 20) * 44 + 4000 * Sin(90 - 20) * 80) / (4000 * Sin(60 - 20))"},
        // W2 emptied and left shows the hint of an empty W2, as the case opened again does.
        {"f/s", with({{W2, "\b"}, {Unknown(V3), ""}, {Unknown(V4), ""}}),
         "0|90|20|60|44|29.3|||3000|See ToolTip|||||||||||||||||||||Formula|Formula with Data|Formula|Formula with "
         "Data"},
        {"f/s", with({{V1, "abc"}, {Unknown(V3), ""}, {Unknown(V4), ""}}),
         "0|90|20|60|abc|29.3|||3000|4000|||||||||||||||||||||Formula|Formula with Data|Formula|Formula with D"
         "ata"},
    };
    for (const ShownCase& k : cases) {
        Settings s = test::UnitSettings(QString::fromLatin1(k.settings));
        s.set(opt::Radial, 0);
        s.set(opt::Heading);
        currentSettings() = s;
        auto w = test::OpenWindow<frmPDOF>(1200, 800);
        QString typed;
        for (const auto& [index, text] : k.steps) {
            if (index == Lite)
                w->Option1(ctl::ZadaDidi)->click();
            else if (index < 0)
                w->Check1(-index)->click();
            else
                test::TypeIntoInput(*w, index, QString::fromLatin1(text));
            typed += QStringLiteral(" %1:%2").arg(index).arg(QString::fromLatin1(text));
        }
        EXPECT_EQ(ShownTexts(*w).toStdString(), std::string(k.shown)) << k.settings << typed.toStdString();
    }
}

}  // namespace
}  // namespace molvane::pdof
