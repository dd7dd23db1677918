#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/units.h"
#include "energy/reduced_mass/reduced_mass_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::erm {
namespace {

TEST(ReducedMassModelTest, EnergiesAndEquivalentSpeeds) {
    const Settings s = test::FpsWithFpsSecondary();
    const struct {
        ReducedMassCase c;
        const char *emax, *ertm, *edmg, *correction, *s1, *s2;
    } rows[] = {
        {{44, {}, 3220, 3220, {}},
         "48400  ft*lbf",
         "0  ft*lbf",
         "48400  ft*lbf",
         "1.0000",
         "31.1126  f/s",
         "31.1126  f/s"},
        {{44, {}, 3220, 3220, 30},
         "48400  ft*lbf",
         "0  ft*lbf",
         "48400  ft*lbf",
         "1.3333",
         "26.9447  f/s",
         "26.9447  f/s"},
        {{44, {}, 3220, 3220, 45}, "48400  ft*lbf", "0  ft*lbf", "48400  ft*lbf", "2.0000", "22  f/s", "22  f/s"},
        {{44, {}, 3220, 3220, -50}, "48400  ft*lbf", "0  ft*lbf", "48400  ft*lbf", "2.0000", "22  f/s", "22  f/s"},
        {{44, {}, 3220, 3220, 90}, "48400  ft*lbf", "0  ft*lbf", "48400  ft*lbf", "2.0000", "22  f/s", "22  f/s"},
        {{50, 10, 3000, 6000, 20},
         "77639.75  ft*lbf",
         "3105.59  ft*lbf",
         "74534.16  ft*lbf",
         "1.1324",
         "37.5889  f/s",
         "26.5793  f/s"},
        // One unit without weight: no energies to share, no speeds.
        {{44, {}, 3220, {}, {}}, "0  ft*lbf", "0  ft*lbf", "0  ft*lbf", "1.0000", "0  f/s", "0  f/s"},
        // Neither weight: the reduced mass has no value, nor have the energies.
        {{44, {}, {}, {}, {}}, "", "", "", "1.0000", "0  f/s", "0  f/s"},
    };
    for (const auto& r : rows) {
        const ReducedMassResult res = ComputeEnergies(r.c, s);
        SCOPED_TRACE(res.emaxNumbers.toStdString());
        EXPECT_EQ(res.emaxText.toStdString(), r.emax);
        EXPECT_EQ(res.ertmText.toStdString(), r.ertm);
        EXPECT_EQ(res.edmgText.toStdString(), r.edmg);
        EXPECT_EQ(res.correctionText.toStdString(), r.correction);
        EXPECT_EQ(FmtSpeedPrimary(res.s1, s).text.trimmed().toStdString(), r.s1);
        EXPECT_EQ(FmtSpeedPrimary(res.s2, s).text.trimmed().toStdString(), r.s2);
    }
}

// A separation faster than the closing (a restitution above 1) and a weight of 0 or
// below give no energies; each is said at its input. A velocity keeps its sign.
TEST(ReducedMassModelTest, ImpossibleCasesAreSaidAtTheirInput) {
    const Settings s = test::FpsWithFpsSecondary();
    const struct {
        ReducedMassCase c;
        int field;  // 1 closing, 2 separation, 3 weight 1, 4 weight 2; 0: solved
        const char* reason;
    } rows[] = {
        {{44, 60, 3220, 3220, {}}, 2, "Must not be above Velocity (C) in size"},
        {{44, -60, 3220, 3220, {}}, 2, "Must not be above Velocity (C) in size"},
        {{44, 44, 3220, 3220, {}}, 0, ""},  // all the energy kept: none for damage
        {{-44, 10, 3220, 3220, {}}, 0, ""},
        {{44, {}, -1, 3220, {}}, 3, "Must be above 0"},
        {{44, {}, 3220, 0, {}}, 4, "Must be above 0"},
    };
    for (const auto& r : rows) {
        const ReducedMassResult res = ComputeEnergies(r.c, s);
        const Quantity* fields[] = {nullptr, &r.c.closing, &r.c.separation, &r.c.weight1, &r.c.weight2};
        if (r.field == 0) {
            EXPECT_EQ(res.status, SolveStatus::Solved) << r.c.closing.or0();
            EXPECT_TRUE(res.notes.empty());
            continue;
        }
        EXPECT_EQ(res.status, SolveStatus::NoSolution) << r.field;
        ASSERT_EQ(res.notes.size(), 1u) << r.field;
        EXPECT_EQ(res.notes[0].field, fields[r.field]);
        EXPECT_EQ(res.notes[0].reason.toStdString(), r.reason);
    }
}

class ReducedMassWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
};

// Pounds with metre lengths and m/s: the masses are slugs and the velocities m/s, whose
// product is no lbf*m. The energy is shown in the lbf*m its label names, its formula
// says the factor, and the speeds it gives are those of the case in feet.
TEST_F(ReducedMassWindowTest, EnergiesShowInTheUnitTheirLabelNames) {
    Settings metres = test::WithMetricLengths(test::FpsWithFpsSecondary());
    metres.set(opt::Speed2Fps, 0);
    metres.set(opt::Speed2Mps);
    QStringList speeds;
    for (const Settings& s : {test::FpsWithFpsSecondary(), metres}) {
        currentSettings() = s;
        auto w = test::OpenWindow<frmERM>();
        test::TypeIntoInput(*w, {{Weight1, "3220"}, {Weight2, "3220"}, {ClosingSpeed, "44"}});
        if (s.on(opt::Metric)) {
            EXPECT_EQ(w->Dataout(1)->text(), " 13.4112  m/s");
            EXPECT_EQ(w->Label4(0)->text(), "0.5*100*100*13.4112^2 / (100+100) * 3.2808");
            EXPECT_EQ(w->Label4(1)->text(), "14752.32  lbf*m");  // 48400 ft*lbf
        } else {
            EXPECT_EQ(w->Label4(1)->text(), "48400  ft*lbf");
        }
        speeds << w->Label4(6)->text();
    }
    EXPECT_EQ(speeds[0], "31.1126  f/s");
    EXPECT_EQ(speeds[1], speeds[0]);
}

TEST_F(ReducedMassWindowTest, TypedCaseShowsConvertedInputFormulaeAndBars) {
    auto w = test::OpenWindow<frmERM>();
    const std::pair<int, const char*> typed[] = {{Weight1, "3220"}, {Weight2, "3220"}, {ClosingSpeed, "44"}};
    test::TypeIntoInput(*w, typed);
    EXPECT_EQ(w->Dataout(1)->text(), " 44  f/s");
    EXPECT_EQ(w->Dataout(3)->text(), " 100  lb/ft/sec^2");
    EXPECT_EQ(w->Label4(0)->text(), "0.5*100*100*44^2 / (100+100)");
    EXPECT_EQ(w->Label4(1)->text(), "48400  ft*lbf");
    EXPECT_EQ(w->Label4(4)->text(), "48400 - 0");
    EXPECT_EQ(w->Label4(9)->text(), "S1 (f/s) =  Sqr(2 * (48400 / 1) / 100)");
    EXPECT_EQ(w->Label4(6)->text(), "31.1126  f/s");
    EXPECT_EQ(w->Label4(8)->text(), "0");
    // The bars: Vc fills the speed scale, the CEES bars below it.
    EXPECT_EQ(w->ProgressBar1[1]->widget()->value(), w->ProgressBar1[1]->widget()->maximum());
    EXPECT_GT(w->ProgressBar1[0]->widget()->value(), 0);
    EXPECT_EQ(w->ProgressBar1[5]->reading().value, 48400.0f);
    test::TypeIntoInput(*w, SeparationSpeed, QStringLiteral("11"));
    EXPECT_EQ(w->Label4(8)->text(), ".25");
    // Without a closing velocity the ratio keeps its text (a separation without one
    // would be faster than it).
    test::TypeIntoInput(*w, SeparationSpeed, QStringLiteral("\b\b5"));
    EXPECT_EQ(w->Label4(8)->text(), ".1136");
    test::TypeIntoInput(*w, SeparationSpeed, QStringLiteral("\b"));
    test::TypeIntoInput(*w, ClosingSpeed, QStringLiteral("\b\b"));
    EXPECT_EQ(w->Label4(8)->text(), "0");
    EXPECT_EQ(w->Label4(1)->text(), "0  ft*lbf");
}

// An empty window showed "Sqr(2 * (0 / 1) / 0)" and "Speed1(P): 0 M/H": a window with
// nothing typed, opened so or emptied again, shows no result and says nothing.
TEST_F(ReducedMassWindowTest, NothingTypedShowsNoFormulaOfZeros) {
    auto w = test::OpenWindow<frmERM>();
    const auto expectNothing = [&w] {
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(w->Dataout(i)->text(), "") << i;
        for (int i = 0; i <= 12; ++i) EXPECT_EQ(w->Label4(i)->text(), "") << i;
        EXPECT_EQ(w->bindings().noteLineText(), "");
    };
    expectNothing();
    test::TypeIntoInput(*w, ClosingSpeed, QStringLiteral("44"));
    EXPECT_EQ(w->Label4(0)->text(), "0.5*0*0*44^2 / (0+0)");
    test::TypeIntoInput(*w, ClosingSpeed, QStringLiteral("\b\b"));
    expectNothing();
}

// Typed over a case that solves, a negative weight or a separation above the closing
// leaves no energy, mass or speed on show, and the input says why.
TEST_F(ReducedMassWindowTest, ImpossibleInputShowsNoEnergiesAndSaysWhy) {
    const struct {
        int input;
        const char *typed, *reason;
    } cases[] = {{Weight1, "-1", "Must be above 0"},
                 {Weight2, "-1", "Must be above 0"},
                 {SeparationSpeed, "60", "Must not be above Velocity (C) in size"}};
    for (const auto& c : cases) {
        auto w = test::OpenWindow<frmERM>();
        const std::pair<int, const char*> typed[] = {{Weight1, "3220"}, {Weight2, "3220"}, {ClosingSpeed, "44"}};
        test::TypeIntoInput(*w, typed);
        ASSERT_EQ(w->Label4(1)->text(), "48400  ft*lbf");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        for (int i : {1, 3, 5, 6, 10}) EXPECT_EQ(w->Label4(i)->text(), "") << c.typed << " " << i;
        EXPECT_EQ(w->Dataout(3)->text(), "") << c.typed;
        EXPECT_EQ(w->ProgressBar1[Speed1Bar]->reading().value, 0.0f) << c.typed;
        EXPECT_EQ(w->bindings().inputNote(c.input).toStdString(), c.reason) << c.typed;
        // The cause gone, the reason goes with it.
        test::TypeOver(*w, c.input, QStringLiteral("10"));
        EXPECT_EQ(w->bindings().inputNote(c.input), "") << c.typed;
        EXPECT_FALSE(w->Label4(1)->text().isEmpty()) << c.typed;
    }
}

// The window opens as wide as it is with results (the formulae on one line each, the
// numbers' room kept), so a case typed neither widens it nor leaves the height its
// wrapped lines took as an empty band.
TEST_F(ReducedMassWindowTest, ATypedCaseKeepsTheSizeTheWindowOpenedAt) {
    auto w = test::OpenWindow<frmERM>(300, 300);
    test::SettleLayouts();
    const QSize opened = w->size();
    const std::pair<int, const char*> typed[] = {
        {Weight1, "3000"}, {Weight2, "6000"}, {ClosingSpeed, "50"}, {SeparationSpeed, "10"}, {Angle, "20"}};
    test::TypeIntoInput(*w, typed);
    test::SettleLayouts();
    ASSERT_EQ(w->Label4(1)->text(), "77639.75  ft*lbf");
    EXPECT_EQ(w->size(), opened);
    EXPECT_GE(w->Frame(OutputPanel)->height(), w->Frame(OutputPanel)->sizeHint().height());
    EXPECT_LE(w->Frame(OutputPanel)->height(), w->Frame(OutputPanel)->sizeHint().height() + 40);
}

TEST_F(ReducedMassWindowTest, MetricCaseAndItsFileReopenInImperialUnits) {
    Settings& s = currentSettings();
    for (int o : {opt::Pounds, opt::Imperial, opt::SpeedFps, opt::Speed2Fps}) s.set(o, 0);
    for (int o : {opt::Kilograms, opt::Metric, opt::SpeedKph, opt::Speed2Kph}) s.set(o);
    s.Gravity = GravityFor(s);
    auto w = test::OpenWindow<frmERM>();
    const std::pair<int, const char*> typed[] = {{Weight1, "1000"}, {Weight2, "1000"}, {ClosingSpeed, "36"}};
    test::TypeIntoInput(*w, typed);
    EXPECT_EQ(w->Dataout(1)->text(), " 10  m/s");
    EXPECT_EQ(w->Dataout(3)->text(), " 1000  kgs");
    EXPECT_EQ(w->Label4(1)->text(), "25000  N*m");
    EXPECT_EQ(w->Label4(6)->text(), "25.4558  K/H");
    ASSERT_TRUE(w->saveCase(QStringLiteral("metric.erm")));
    EXPECT_TRUE(readFile(QStringLiteral("metric.erm")).contains("-99.9999"));

    currentSettings() = test::FpsWithFpsSecondary();
    auto back = test::OpenWindow<frmERM>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("metric.erm")));
    back->refresh();
    EXPECT_NEAR(back->Case.weight1.or0(), w->Case.weight1.or0(), 1e-9);
    EXPECT_TRUE(back->Case.separation.blank());
    EXPECT_EQ(back->Label(Weight1)->caption(), "2204.5855");
    EXPECT_EQ(back->Label(SeparationSpeed)->caption(), "");
}

}  // namespace
}  // namespace molvane::erm
