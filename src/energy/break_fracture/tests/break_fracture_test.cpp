/*
 * Tests the break fracture calculation first as a plain function over a table of cases, then
 * through the window by typing, clearing, saving and loading. The window tests depend on the
 * shared currentSettings(), which the fixture sets before each test and one test changes midway to
 * show that a case outlives a change of units. The case of 3000 lbs and 30 in runs through both
 * halves, so a change to the formula or to the way digits are cut shows up in each.
 */
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <cmath>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/prompter.h"
#include "energy/break_fracture/break_fracture_file.h"
#include "energy/break_fracture/break_fracture_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::bfe {
namespace {

TEST(BreakFractureModelTest, EnergySpeedAndFormulaLines) {
    const struct {
        Quantity weight, circumference;
        // In ft/s²: 9.81 / 0.3048 is about 32.185, which lowers the speed from 29.7743 to 29.7674
        // and leaves the energy alone.
        double gravity;
        int decimals;
        SolveStatus status;
        OutputPanel panel;
        double energy, speed;
        const char *energyNumbers, *speedNumbers;
    } rows[] = {
        {3000, 30, 32.2, 4, SolveStatus::Solved, OutputPanel::Show, 41297.0596, 29.7743, "BFE = (.014)*30^4.38",
         "V(f/s) = Sqr(41297.0596/(0.5*(3000/32.2)))"},
        // The metric g changes the speed; the line still names 32.2.
        {3000, 30, 9.81 / 0.3048, 4, SolveStatus::Solved, OutputPanel::Show, 41297.0596, 29.7674,
         "BFE = (.014)*30^4.38", "V(f/s) = Sqr(41297.0596/(0.5*(3000/32.2)))"},
        {3000, 30, 32.2, 2, SolveStatus::Solved, OutputPanel::Show, 41297.05, 29.77, "BFE = (.01)*30^4.38",
         "V(f/s) = Sqr(41297.05/(0.5*(3000/32.2)))"},
        // No circumference: zero energy and speed in the lines, the panel as it was.
        {3000, Quantity(), 32.2, 4, SolveStatus::NotEnoughInputs, OutputPanel::Keep, 0, 0, "BFE = (.014)*0^4.38",
         "V(f/s) = Sqr(0/(0.5*(3000/32.2)))"},
        // No weight, a negative weight or circumference: nothing, the panel hidden.
        {Quantity(), 30, 32.2, 4, SolveStatus::NoSolution, OutputPanel::Hide, 0, 0, "", ""},
        {0, 30, 32.2, 4, SolveStatus::NoSolution, OutputPanel::Hide, 0, 0, "", ""},
        {-3000, 30, 32.2, 4, SolveStatus::NoSolution, OutputPanel::Hide, 0, 0, "", ""},
        {3000, -30, 32.2, 4, SolveStatus::NoSolution, OutputPanel::Hide, 0, 0, "", ""},
        {3000, 1e300, 32.2, 4, SolveStatus::NoSolution, OutputPanel::Hide, 0, 0, "", ""},
    };
    for (const auto& r : rows) {
        // Built anew for each row, so one row's gravity or decimals cannot carry over into the
        // next.
        Settings s = test::FpsWithMphSecondary();
        s.Gravity = r.gravity;
        s.DecimalPlaces = std::int16_t(r.decimals);
        const BreakFractureResult res = ComputeBreakFracture({r.weight, r.circumference}, s);
        SCOPED_TRACE(r.energyNumbers);
        EXPECT_EQ(res.status, r.status);
        EXPECT_EQ(res.panel, r.panel);
        EXPECT_EQ(res.formulae[EnergyNumbers].toStdString(), r.energyNumbers);
        EXPECT_EQ(res.formulae[SpeedNumbers].toStdString(), r.speedNumbers);
        // The zeros for energy and speed in the unsolved rows are not compared; those rows are
        // judged by status, panel and formula lines.
        if (r.status == SolveStatus::Solved) {
            const double cut = std::pow(10.0, r.decimals);
            // Cut, not rounded, as the window shows it: 41297.0596 at two decimals is 41297.05. A
            // whole number divided by a power of ten gives the same double as the literal, so
            // exact equality holds.
            EXPECT_EQ(std::trunc(res.energy.or0() * cut) / cut, r.energy);
            // Half a unit of the last decimal: a neighbouring cut value, 0.0001 away at four
            // decimals, still fails.
            EXPECT_NEAR(std::trunc(res.speed.or0() * cut) / cut, r.speed, 0.5 / cut);
        }
    }
}

class BreakFractureWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the preset is what each test starts from.
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithMphSecondary();
    }
};

TEST_F(BreakFractureWindowTest, TypedCaseShowsEnergySpeedsAndFormulae) {
    auto w = test::OpenWindow<frmBreakFrac>();
    // isVisibleTo asks whether the frame would show if the window did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    // With the circumference alone there is no weight, which hides the panel; the weight typed
    // next is what brings it up.
    test::TypeIntoInput(*w, Circumference, QStringLiteral("30"));
    test::TypeIntoInput(*w, Weight, QStringLiteral("3000"));
    EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Data(WeightOutput)->text(), "3000 lbs");
    EXPECT_EQ(w->Data(CircumferenceOutput)->text(), "30 in");
    EXPECT_EQ(w->Data(EnergyOutput)->text(), " 41297.0596");
    EXPECT_EQ(w->Data(SpeedOutput)->text(), " 29.7743  f/s");
    // 29.77432 * 3600 / 5280 is 20.30067, cut to 20.3006; rounding would give 20.3007.
    EXPECT_EQ(w->Data(SpeedSecondaryOutput)->text(), " 20.3006  M/H");
    EXPECT_EQ(w->LabelF3(2)->text(), "29.7743 (f/s) = Sqr(41297.0596/(46.5838))");
    EXPECT_EQ(w->LabelF4(1)->text(), " 29.7743  f/s");
    // "Clear" empties the inputs and leaves the last results on show.
    w->Command_Click(0);
    EXPECT_EQ(w->Label(Weight)->caption(), "");
    EXPECT_EQ(w->Data(SpeedOutput)->text(), " 29.7743  f/s");
    // A weight of 0 hides the output and leaves the formula lines empty.
    test::TypeIntoInput(*w, Circumference, QStringLiteral("30"));
    // The circumference was typed again after "Clear", so the weight of 0 alone causes the hiding.
    test::TypeIntoInput(*w, Weight, QStringLiteral("0"));
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->LabelF2(1)->text(), "");
    // Enter walks 1, 2, 1; Up from 1 goes to 2.
    w->Label_Click(Weight);
    // 13 is the key code of Enter, 38 below that of Up.
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Circumference);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Weight);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), Circumference);
}

// "12,5" leaves the weight empty for the solve, while the note line gives the text's own reason.
// Once the text goes, the solve's "Missing" comes through.
TEST_F(BreakFractureWindowTest, ClearTakesATextThatHoldsNoNumberAwayWithItsReason) {
    auto w = test::OpenWindow<frmBreakFrac>();
    test::TypeIntoInput(*w, Circumference, QStringLiteral("30"));
    test::TypeIntoInput(*w, Weight, QStringLiteral("12,5"));
    ASSERT_TRUE(w->bindings().noteLineText().startsWith(QStringLiteral("Weight (Veh): Not a number")));
    // Nothing is computed again: what the last solve said of the empty weight stands.
    w->Command_Click(0);
    EXPECT_EQ(w->Label(Weight)->caption(), "");
    EXPECT_FALSE(w->bindings().holdsTextThatIsNoNumber());
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "Weight (Veh): Missing");
}

TEST_F(BreakFractureWindowTest, KilogramsShowInPoundsAndTheCaseRoundTrips) {
    // Pounds and Kilograms are separate options, so one is switched off as the other is switched
    // on.
    currentSettings().set(opt::Pounds, 0);
    currentSettings().set(opt::Kilograms);
    auto w = test::OpenWindow<frmBreakFrac>();
    test::TypeIntoInput(*w, Weight, QStringLiteral("1000"));
    test::TypeIntoInput(*w, Circumference, QStringLiteral("30"));
    EXPECT_EQ(w->Data(WeightOutput)->text(), "2204.5855 lbs");
    ASSERT_TRUE(w->saveCase(QStringLiteral("pole.bfe")));

    // The second window works in pounds: the weight typed as 1000 kg must come back as 2204.5855,
    // so the case holds pounds whatever unit was typed.
    currentSettings() = test::FpsWithMphSecondary();
    auto back = test::OpenWindow<frmBreakFrac>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("pole.bfe")));
    back->refresh();
    // The file keeps 15 significant digits.
    EXPECT_NEAR(back->Case.weight.or0(), w->Case.weight.or0(), 1e-9);
    EXPECT_EQ(back->Label(Weight)->caption(), "2204.5855");
    EXPECT_EQ(back->Data(SpeedOutput)->text(), w->Data(SpeedOutput)->text());
}

TEST_F(BreakFractureWindowTest, BlankMarkerReadsBlankAndForeignFilesAreRefused) {
    writeFile(QStringLiteral("blank.bfe"), " 2000 \r\n 3000         -99.9999     ");
    auto w = test::OpenWindow<frmBreakFrac>();
    ASSERT_TRUE(w->loadCase(QStringLiteral("blank.bfe")));
    EXPECT_EQ(w->Case.weight, Quantity(3000));
    EXPECT_TRUE(w->Case.circumference.blank());
    EXPECT_EQ(w->Label(Circumference)->caption(), "");
    writeFile(QStringLiteral("notes.bfe"), "a letter, not a case");
    // Queued before the load, because the prompt comes up while loadCase runs.
    prompter->answers.push_back(1);
    EXPECT_FALSE(w->loadCase(QStringLiteral("notes.bfe")));
    // One prompt in the whole test also means that blank.bfe loaded without any. ASSERT stops here
    // before shown[0] is read from an empty list.
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains("notes.bfe"));
    // Still the weight from blank.bfe: a refused file must not overwrite the case already open.
    EXPECT_EQ(w->Case.weight, Quantity(3000));
}

}  // namespace
}  // namespace molvane::bfe
