// What the digital momentum window shows for what a user types: each case is typed into
// a fresh window with real keys (Enter takes a box), and every box and result the
// window then shows must read as the case's row gives it: a case no collision can have
// (a weight below 0, a result grown from 1e99) or one typed while a box holds text that
// is no number shows no results (no numbers that look good), and a box holding a number
// beyond any case keeps it as typed (not a hundred digits). An impact speed the
// equations solve below 0 is shown with its sign.
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>
#include <vector>

#include "core/current_settings.h"
#include "momentum/digital/dlm_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::dlm {
namespace {

// Steps: a box and the text typed into it, then Enter. Steps below 0 are clicks:
// Mode the entry-mode button, Swap "1<->2", Execute the DeltaV panel's button,
// Places2 the two-decimal button, Mps the m/s display unit.
constexpr int Mode = -1, Swap = -2, Execute = -3, Places2 = -4, Mps = -5;
// A box typed without Enter: the DeltaV panel's inputs and the "X" of box 19.
constexpr int NoEnter = 1000;

struct ShownCase {
    const char* settings;  // see test::UnitSettings
    std::vector<std::pair<int, const char*>> steps;
    const char* shown;
};

QString ShownTexts(frmDigitalMomentum& w) {
    QStringList t;
    for (int i = FirstValueBox; i <= LastValueBox; ++i) t << w.Label(i)->caption();
    for (int i = 1; i <= 6; ++i) t << w.Text2(i)->text();
    t << w.PdofBox(25)->text() << w.PdofBox(26)->text();
    t << (w.Frame(panel::DeltaV)->isVisible() ? QStringLiteral("deltaV") : QStringLiteral("-"));
    return t.join(u'|');
}

void RunSteps(frmDigitalMomentum& w, const std::vector<std::pair<int, const char*>>& steps) {
    for (const auto& [i, text] : steps) {
        switch (i) {
            case Mode:
                w.Command1->click();
                break;
            case Swap:
                w.Command3->click();
                break;
            case Execute:
                w.Command(cmd::DeltaVCompute)->click();
                break;
            case Places2:
                w.Option2(2)->click();
                break;
            case Mps:
                w.Option1(3)->click();
                break;
            default:
                if (i >= NoEnter)
                    test::TypeOver(w, i - NoEnter, QString::fromUtf8(text));
                else
                    test::TypeIntoInput(w, i, QString::fromUtf8(text) + QStringLiteral("\r"));
        }
        QApplication::processEvents();
    }
}

class DlmShownNumbersTest : public test::MolvaneTest {};

const std::vector<std::pair<int, const char*>> Analytical = {{Mode, ""},        {box::A1, "0"},  {box::A2, "90"},
                                                             {box::A3, "20"},   {box::A4, "60"}, {box::W1, "3000"},
                                                             {box::W2, "2000"}, {box::S3, "30"}, {box::S4, "40"}};

std::vector<std::pair<int, const char*>> Join(std::initializer_list<std::vector<std::pair<int, const char*>>> parts) {
    std::vector<std::pair<int, const char*>> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST_F(DlmShownNumbersTest, TypedInputsShowTheseOutputs) {
    const ShownCase cases[] = {
        {"f/s",
         {},
         "10.0000|-40.0000|.0000|-30.0000|10.0000|90.0000|10.0000|.0000|.0000|10.0000|30.0000|10.0000|63.4349|"
         "10.0000|50.0000|14.0362|2000.0000|3000.0000|11.1803|20.6155|.0000  f/s|.0000  f/s|35.0000  f/s|31.62"
         "27  f/s|11.6666  f/s|21.0818  f/s|18.4349|-71.5650|-"},
        {"f/s",
         {{box::V1X, "-4.5"},
          {box::V1Y, "2.25"},
          {box::C1X, "1.123456"},
          {box::V3X, "6"},
          {box::V3Y, "-3"},
          {box::W1, "3500.55"},
          {box::W2, "1800"}},
         "-4.5000|2.2500|111.8068|-30.0000|10.0000|90.0000|1.1234|.0000|.0000|10.0000|6.0000|-3.0000|121.5994|"
         "10.0000|50.0000|14.0362|3500.5500|1800.0000|2.8627|20.6155|.0000  f/s|.0000  f/s|-23.6463  f/s|26.47"
         "18  f/s|52.4372  f/s|51.4810  f/s|178.9460|-22.8607|-"},
        {"f/s", Analytical,
         "10.0000|-40.0000|0|-30.0000|10.0000|90|10.0000|.0000|.0000|10.0000|30.0000|10.0000|20|10.0000|50.000"
         "0|60|3000.0000|2000.0000|30.0000|40.0000|.0000  f/s|.0000  f/s|41.5241  f/s|16.8243  f/s|50.0319  f/"
         "s|25.2364  f/s|37.5799|-52.4200|-"},
        {"M/H", Analytical,
         "10.0000|-40.0000|0|-30.0000|10.0000|90|10.0000|.0000|.0000|10.0000|30.0000|10.0000|20|10.0000|50.000"
         "0|60|3000.0000|2000.0000|30.0000|40.0000|.0000  M/H|.0000  M/H|41.5241  M/H|16.8243  M/H|50.0319  M/"
         "H|25.2364  M/H|37.5799|-52.4200|-"},
        {"metric", Analytical,
         "10.0000|-40.0000|0|-30.0000|10.0000|90|10.0000|.0000|.0000|10.0000|30.0000|10.0000|20|10.0000|50.000"
         "0|60|3000.0000|2000.0000|30.0000|40.0000|.0000  K/H|.0000  K/H|41.5241  K/H|16.8243  K/H|50.0319  K/"
         "H|25.2364  K/H|37.5799|-52.4200|-"},
        {"f/s", Join({Analytical, {{Mps, ""}, {box::S3, "12.345678"}}}),
         "10.0000|-40.0000|0|-30.0000|10.0000|90|10.0000|.0000|.0000|10.0000|30.0000|10.0000|20|10.0000|50.000"
         "0|60|1360.8000|907.2000|12.3456|12.1920|.0000  m/s|.0000  m/s|15.6651  m/s|5.8604  m/s|16.8922  m/s|"
         "8.7907  m/s|46.0955|-43.9044|-"},
        {"f/s", Join({Analytical, {{Swap, ""}}}),
         "10.0000|-40.0000|0|-30.0000|10.0000|270|.0000|.0000|.0000|.0000|30.0000|10.0000|330|10.0000|50.0000|"
         "290|2000.0000|3000.0000|40.0000|30.0000|.0000  f/s|.0000  f/s|50.0319  f/s|25.2364  f/s|41.5241  f/s"
         "|16.8243  f/s|-52.4200|37.5799|-"},
        {"f/s", Join({Analytical, {{box::A3, "12.3456789"}, {Places2, ""}}}),
         "10|-40|0|-30|10|90|10.00|.00|.00|10.00|30|10|12.34|10|50|60|3000.00|2000.00|.00|.00|.00  f/s|.00  f/"
         "s|.00  f/s|.00  f/s|.00  f/s|.00  f/s|.00|-180.00|-"},
        {"f/s",
         Join({Analytical,
               {{NoEnter + box::S3, "x"},
                {NoEnter + box::DeltaVLongitudinal, "20"},
                {NoEnter + box::DeltaVPdof1, "30"},
                {NoEnter + box::DeltaVSlip, "-10"},
                {Execute, ""}}}),
         "10.0000|-40.0000|0|-30.0000|10.0000|90|10.0000|.0000|.0000|10.0000|30.0000|10.0000|20|10.0000|50.000"
         "0|60|3000.0000|2000.0000|38.1675|67.8309|.0000  f/s|.0000  f/s|58.4760  f/s|26.1081  f/s|78.3243  f/"
         "s|39.1621  f/s|29.9999|-60.0000|-"},
        {"metric",
         Join({Analytical,
               {{NoEnter + box::S3, "X"},
                {NoEnter + box::DeltaVLongitudinal, "30"},
                {NoEnter + box::DeltaVPdof1, "15"},
                {Execute, ""}}}),
         "10.0000|-40.0000|0|-30.0000|10.0000|90|10.0000|.0000|.0000|10.0000|30.0000|10.0000|20|10.0000|50.000"
         "0|60|3000.0000|2000.0000|23.5029|90.0000|.0000  K/H|.0000  K/H|52.0855  K/H|31.0582  K/H|89.9999  K/"
         "H|46.5874  K/H|14.9999|-75.0000|-"},
        // Bad input: no number and a number too large to hold (each standing as typed,
        // holding no value: no results, and in coordinate mode no headings either), a
        // lone sign, an empty box (0).
        {"f/s", Join({Analytical, {{box::W1, "abc"}, {box::S3, "1e999"}, {box::A3, "-"}, {box::S4, ""}}}),
         "10.0000|-40.0000|0|-30.0000|10.0000|90|10.0000|.0000|.0000|10.0000|30.0000|10.0000|0|10.0000|50.0000"
         "|60|abc|2000.0000|1e999|40.0000|.0000  f/s|.0000  f/s|||||||-"},
        {"f/s",
         {{box::V1X, "abc"}, {box::C2Y, "1e999"}, {box::W2, "-5"}},
         "abc|-40.0000||-30.0000|10.0000||10.0000|.0000|.0000|1e999|30.0000|10.0000||10.0000|50.0000||2000.0000|-5"
         ".0000|||.0000  f/s|.0000  f/s|||||||-"},
    };
    int n = 0;
    for (const ShownCase& c : cases) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(c.settings));
        auto w = test::OpenWindow<frmDigitalMomentum>(1280, 900);
        QApplication::processEvents();
        RunSteps(*w, c.steps);
        EXPECT_EQ(ShownTexts(*w).toStdString(), c.shown) << "case " << n;
        w->close();
        ++n;
    }
}

}  // namespace
}  // namespace molvane::dlm
