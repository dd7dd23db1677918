#include "momentum/linear/linear_momentum_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/keypad.h"
#include "core/module_registry.h"
#include "forms/bindings.h"
#include "forms/module_window.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/linear/tests/linear_momentum_window_fixture.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane::lm {
namespace {

using test::FocusedControl;
using test::PressKey;
using test::TypeIntoInput;

// Left-hand radial angles, f/s primary and secondary speeds, four decimals.
using LinearMomentumWindowTest = LmWindowTest;

TEST_F(LinearMomentumWindowTest, FirstApproachAngleTurnsTheFrameAndTheCaseKeepsIt) {
    auto w = open();
    type(*w, {{in::A1, "30"}, {in::A2, "90"}});
    EXPECT_DOUBLE_EQ(w->frame().OffsetAngle, 150);
    EXPECT_DOUBLE_EQ(w->frame().ApproachAngles[1], 180);
    EXPECT_DOUBLE_EQ(w->frame().ApproachAngles[2], 240);

    type(*w, {{in::A3, "40"}, {in::Weight1, "3000"}, {in::Speed1, "20"}, {in::A4, "80"}, {in::Weight2, "4000"}});
    // The uncertainty's percentages are rows of the case too (left blank they reopen as
    // 5 and 1).
    test::TypeOver(*w, {{in::RangePercent, "10"}, {in::IntervalPercent, "2.5"}});
    ASSERT_TRUE(w->saveCase(QStringLiteral("case.lmo")));
    const QStringList first = lines(QStringLiteral("case.lmo"));
    ASSERT_GE(first.size(), 58);
    EXPECT_EQ(first[0], QStringLiteral(" 2150 "));
    EXPECT_EQ(first[1], QStringLiteral(" 180 "));
    EXPECT_EQ(first[2], QStringLiteral(" 240 "));

    // Loaded into a new window and saved again, the file is the same byte for byte.
    auto again = open();
    ASSERT_TRUE(again->loadCase(QStringLiteral("case.lmo")));
    again->refresh();
    // As typed: the fields keep every digit and show the configured decimals.
    EXPECT_EQ(again->Label(in::A1)->caption(), QStringLiteral("30"));
    EXPECT_EQ(again->Label(in::A2)->caption(), QStringLiteral("90"));
    EXPECT_EQ(again->Label(in::RangePercent)->caption(), QStringLiteral("10"));
    EXPECT_EQ(again->Label(in::IntervalPercent)->caption(), QStringLiteral("2.5"));
    ASSERT_TRUE(again->saveCase(QStringLiteral("again.lmo")));
    EXPECT_EQ(readFile(QStringLiteral("again.lmo")), readFile(QStringLiteral("case.lmo")));
}

// An angle turns the frame the case file keeps (the first approach angle in its format
// marker, a 16-bit whole number): one larger in size than the frame holds is not taken
// and says so, and the case reopens with it not given and every other angle as shown.
// "1e40" was taken, and every angle of the case reopened as 112. Not taken, it is no
// value the file holds: Save writes nothing while it stands.
TEST_F(LinearMomentumWindowTest, AnAngleTooLargeForTheFrameIsNotTakenNorSaved) {
    const int angles[] = {in::A1, in::A2, in::A3, in::A4};
    const struct {
        const char* typed;
        bool taken;
        const char* reopened;  // what the angle typed shows again
    } cases[] = {{"1e40", false, ""}, {"30001", false, ""}, {"-30000", true, "240"}};
    for (const int typedInto : angles)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(typedInto) + " " + c.typed);
            auto w = open();
            typePlaneCase(*w);
            type(*w, {{typedInto, c.typed}, {in::Speed2, "30\r"}});
            EXPECT_EQ(w->Label(typedInto)->caption(), QString::fromLatin1(c.typed));
            EXPECT_EQ(w->bindings().inputNote(typedInto), c.taken ? QString() : Bindings::TooLargeNotTaken());
            if (!c.taken) {
                EXPECT_TRUE(w->bindings().reasonOnShow(typedInto).startsWith(w->bindings().inputName(typedInto)));
                EXPECT_TRUE(std::isnan(ImpactSpeed(*w, 1)));
            }
            QFile::remove(path(QStringLiteral("angle.lmo")));
            prompter->shown.clear();
            prompter->answers = {answer::Ok};
            chooser->answers = {path(QStringLiteral("angle.lmo"))};
            w->Command(cmd::SaveLmo)->click();
            chooser->answers.clear();
            if (!c.taken) {
                ASSERT_EQ(prompter->shown.size(), 1u);
                EXPECT_TRUE(prompter->shown.back().text.startsWith(
                    "Nothing was saved: \"" + w->bindings().inputName(typedInto) + "\" holds no number"));
                EXPECT_FALSE(QFile::exists(path(QStringLiteral("angle.lmo"))));
                continue;
            }
            auto again = open();
            chooser->answers.push_back(path(QStringLiteral("angle.lmo")));
            again->Command(cmd::OpenLmo)->click();
            for (const int a : angles)
                EXPECT_EQ(again->Label(a)->caption(),
                          a == typedInto ? QString::fromLatin1(c.reopened) : w->Label(a)->caption())
                    << "angle " << a;
        }
}

// The grid's angle ends are angles of the same frame: the tables turn the frame by the
// first one and take sines and cosines of them all, and the file keeps them in the frame.
// One larger in size than the frame holds is not taken and says so, and Save writes
// nothing while it stands; emptied, the case reopens with it not given. A "1e40" Minimum
// was taken, filed and tabled, every row's direction lost.
TEST_F(LinearMomentumWindowTest, AGridAngleTooLargeForTheFrameIsNotTakenNorSaved) {
    for (int col = column::A1; col <= column::A4; ++col)
        for (const int end : {0, 1}) {
            const int refused = end == 0 ? in::Minimum(col) : in::Maximum(col);
            const int other = end == 0 ? in::Maximum(col) : in::Minimum(col);
            const char* typed = end == 0 ? "1e40" : "-30001";
            SCOPED_TRACE(std::to_string(col) + " " + typed);
            auto w = open();
            typePlaneCase(*w);
            w->Command_Click(cmd::IterationMenu);
            type(*w, {{refused, typed}, {other, "-30000"}, {in::Interval(col), "10"}});
            EXPECT_EQ(w->Label(refused)->caption(), QString::fromLatin1(typed));
            EXPECT_EQ(w->bindings().inputNote(refused), Bindings::TooLargeNotTaken());
            EXPECT_TRUE(w->bindings().reasonOnShow(refused).startsWith(w->bindings().inputName(refused)));
            EXPECT_FALSE(w->Case.grid[size_t(col)][size_t(end)].given());
            EXPECT_TRUE(w->bindings().inputNote(other).isEmpty());
            EXPECT_TRUE(w->Case.grid[size_t(col)][size_t(1 - end)].given());
            QFile::remove(path(QStringLiteral("grid.lmo")));
            prompter->shown.clear();
            prompter->answers = {answer::Ok};
            w->Command(cmd::SaveLmo)->click();
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown.back().text.startsWith(
                "Nothing was saved: \"" + w->bindings().inputName(refused) + "\" holds no number"));
            EXPECT_FALSE(QFile::exists(path(QStringLiteral("grid.lmo"))));
            test::TypeOver(*w, refused, QString());
            chooser->answers.push_back(path(QStringLiteral("grid.lmo")));
            w->Command(cmd::SaveLmo)->click();
            auto again = open();
            chooser->answers.push_back(path(QStringLiteral("grid.lmo")));
            again->Command(cmd::OpenLmo)->click();
            EXPECT_TRUE(again->Label(refused)->isBlank());
            EXPECT_FALSE(again->Label(other)->isBlank());
            EXPECT_EQ(again->Label(in::Interval(col))->caption(), QStringLiteral("10"));
        }
}

TEST_F(LinearMomentumWindowTest, FragmentSelectorsChooseTheExitVehicleTheInputsEdit) {
    auto w = open();
    w->Option1(3)->setChecked(true);
    w->Option2(2)->setChecked(true);
    w->refresh();
    EXPECT_TRUE(w->Option3(3)->isChecked());  // each unit shows its last fragment
    EXPECT_TRUE(w->Option4(2)->isChecked());
    EXPECT_TRUE(w->Option3(4)->isHidden());
    w->Option3(2)->setChecked(true);
    EXPECT_EQ(w->data.ExitVehicleIndex[1], 3);
    EXPECT_EQ(w->Label8(1)->text(), QStringLiteral("Angle (5)"));
    type(*w, {{in::Weight1, "1500"}});
    EXPECT_EQ(w->frame().ExitWeights()[3], 1500);
    EXPECT_EQ(w->Case.exit[Weight][3], Quantity(1500.0));
    EXPECT_TRUE(w->Case.exit[Weight][1].blank());
    type(*w, {{in::Weight2, "900"}});
    EXPECT_EQ(w->frame().ExitWeights()[4], 900);
}

TEST_F(LinearMomentumWindowTest, SwitchTextsChangeTheInputModes) {
    auto w = open();
    // "0" in unit 1's speed: friction and distance only, editing on "Mu".
    type(*w, {{in::Speed1, "0"}});
    EXPECT_FALSE(w->inputShown(in::Speed1));
    EXPECT_TRUE(w->Label(in::Speed1)->isBlank());
    EXPECT_EQ(w->editLabelIndex(), in::Mu1);
    EXPECT_EQ(w->Label000(panel::PromptUnit1)->text(), QStringLiteral("Enter 0 to Return to Speed Input"));
    type(*w, {{in::Distance1, "50"}});
    // "0" in "Mu" returns to the speed input and empties the drag inputs.
    type(*w, {{in::Mu1, "0"}});
    EXPECT_TRUE(w->inputShown(in::Speed1));
    EXPECT_FALSE(w->inputShown(in::Distance1));
    EXPECT_TRUE(w->Label(in::Distance1)->isBlank());
    EXPECT_EQ(w->editLabelIndex(), in::Speed1);
    // "x" in unit 1's speed opens the delta-V inputs; "X" in "DeltaV (X)" leaves them.
    type(*w, {{in::Speed1, "x"}});
    EXPECT_FALSE(w->Frame(panel::DeltaV)->isHidden());
    EXPECT_FALSE(w->inputShown(in::Speed2));
    EXPECT_EQ(w->editLabelIndex(), in::DeltaV);
    type(*w, {{in::DeltaV, "X"}});
    EXPECT_TRUE(w->Frame(panel::DeltaV)->isHidden());
    EXPECT_TRUE(w->inputShown(in::Speed1));
    EXPECT_TRUE(w->inputShown(in::Speed2));
    // "X" in unit 2's speed switches nothing.
    type(*w, {{in::Speed2, "X"}});
    EXPECT_TRUE(w->Frame(panel::DeltaV)->isHidden());
}

// Switching a unit between its speed and its friction-and-distance inputs, or to the
// delta-V inputs, hides rows: every input still on show stays where it was, and the
// factor pick-up of "Mu" stands on the row of "Mu", beside it.
TEST_F(LinearMomentumWindowTest, ModeSwitchesMoveNoInputAndThePickUpStandsBesideMu) {
    auto w = open();
    test::SettleLayouts();
    for (int u = 1; u <= 2; ++u) {
        const int mu = in::Departure(u, Mu);
        const QRect input(w->Label(mu)->mapTo(w.get(), QPoint(0, 0)), w->Label(mu)->size());
        const QRect pick(w->Option8(mu)->mapTo(w.get(), QPoint(0, 0)), w->Option8(mu)->size());
        EXPECT_TRUE(pick.top() < input.bottom() && input.top() < pick.bottom()) << "unit " << u;
        EXPECT_GT(pick.left(), input.right()) << "unit " << u;
    }
    const std::map<QString, QRect> before = test::InputPlaces(w.get());
    const struct {
        int input;
        const char* text;
    } switches[] = {{in::Speed2, "0"}, {in::Speed1, "0"}, {in::Mu1, "0"}, {in::Speed1, "x"}, {in::DeltaV, "X"}};
    for (const auto& s : switches) {
        type(*w, {{s.input, s.text}});
        test::SettleLayouts();
        const QStringList moved = test::MovedInputs(before, test::InputPlaces(w.get()));
        EXPECT_TRUE(moved.isEmpty()) << s.text << " in input " << s.input << ": " << moved.join('\n').toStdString();
    }
}

TEST_F(LinearMomentumWindowTest, PlaneCaseShowsSpeedsPanelsAndFormulae) {
    auto w = open();
    typePlaneCase(*w);
    EXPECT_FALSE(w->Frame(panel::Output(1))->isHidden());
    EXPECT_NEAR(ImpactSpeed(*w, 1), 54.641, 1e-4);
    EXPECT_NEAR(ImpactSpeed(*w, 2), 40.9807, 1e-4);
    EXPECT_NEAR(w->Result.departureSpeed[1].or0(), 40, 1e-4);
    EXPECT_TRUE(w->Result.deltaV[1].given());  // the result panels ran
    EXPECT_TRUE(w->Result.energyBefore.given());
    // The named results, every digit (the panels show them in the configured decimals).
    const LmResult& r = w->Result;
    EXPECT_DOUBLE_EQ(r.departureSpeed[1].or0(), 40);
    EXPECT_NEAR(r.deltaV[1].or0(), 20 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.deltaV[2].or0(), 15 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(r.lateralDeltaV[1].or0(), -20, 1e-9);
    EXPECT_NEAR(r.longitudinalDeltaV[2].or0(), -15, 1e-9);
    EXPECT_NEAR(r.approachAngleDifference.or0(), 90, 1e-9);
    EXPECT_NEAR(r.closingSpeed.or0(), 68.3012, 1e-4);
    EXPECT_NEAR(r.momentumBefore.or0(), r.momentumAfter.or0(), 1e-6);
    EXPECT_EQ(w->LabelF1(3)->text(), QStringLiteral("W2*sin(A2)"));
    EXPECT_TRUE(w->LabelF1(8)->text().startsWith(QStringLiteral("40.9807 = ---")));

    // A blank weight hides the outputs; a letter is read as its leading number (none).
    TypeIntoInput(*w, in::Weight2, QStringLiteral("\b\b\b\b"));
    EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden());
    EXPECT_TRUE(w->Result.impactSpeed[1].blank());
    EXPECT_TRUE(w->Result.deltaV[1].blank());
    EXPECT_TRUE(w->Frame(panel::Output(2))->isHidden());
    TypeIntoInput(*w, in::Weight2, QStringLiteral("abc"));
    EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden());
    TypeIntoInput(*w, in::Weight2, QStringLiteral("4000"));
    EXPECT_FALSE(w->Frame(panel::Output(1))->isHidden());
    // Unit 1 without weight is not solved: no impact speeds, never the momentum sums.
    TypeIntoInput(*w, in::Weight1, QStringLiteral("0"));
    EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden());
}

TEST_F(LinearMomentumWindowTest, InlineCollisionWithBarrierSpeeds) {
    auto w = open();
    w->Check1(panel::InlineEbs)->setChecked(true);
    EXPECT_FALSE(w->Frame(panel::Barrier)->isHidden());
    EXPECT_EQ(w->editLabelIndex(), in::Ebs1);
    const struct {
        const char *w1, *w2, *v3, *v4, *eb1, *eb2;
        double v1, v2;
    } cases[] = {{"3000", "3000", "30", "40", "10", "10", 46.1803, 23.8196},
                 {"3000", "2000", "20", "35", "15", "12", 38.8218, 6.7671}};
    for (const auto& c : cases) {
        type(*w, {{in::Ebs1, c.eb1},
                  {in::Ebs2, c.eb2},
                  {in::Weight1, c.w1},
                  {in::Speed1, c.v3},
                  {in::Weight2, c.w2},
                  {in::Speed2, c.v4}});
        EXPECT_NEAR(ImpactSpeed(*w, 1), c.v1, 1e-4);
        EXPECT_NEAR(ImpactSpeed(*w, 2), c.v2, 1e-4);
        EXPECT_EQ(w->LabelF2(4)->text(),
                  QStringLiteral("Iteration Algorithm - Unavailable for Inline Collisions using EBS"));
    }
    // Barrier speeds of practically 0: no crossing, the outputs are hidden.
    type(*w,
         {{in::Ebs1, "0.0001"}, {in::Ebs2, "0.0001"}, {in::Weight2, "3000"}, {in::Speed1, "30"}, {in::Speed2, "40"}});
    EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden());
    // A barrier speed of 0 or below is one not given: without both the units share the
    // common velocity, from (Minimum) to (Maximum).
    for (const char* eb1 : {"0", "-10"}) {
        type(*w, {{in::Ebs1, eb1}, {in::Ebs2, "10"}});
        EXPECT_NEAR(ImpactSpeed(*w, 1), 35, 1e-4) << eb1;
        EXPECT_NEAR(ImpactSpeed(*w, 2), 35, 1e-4) << eb1;
        EXPECT_TRUE(w->Label45->isVisibleTo(w.get())) << eb1;
        EXPECT_EQ(w->bindings().inputNote(in::Ebs1), QString()) << eb1;
    }
}

// A case whose first pass of the barrier-speed search already agrees (V1 50, V2 30 f/s)
// gives that pass's answer typed in f/s or in M/H: speeds converted from M/H agree within
// the search's tolerance without matching, and the answer was the V1 one move on (75).
TEST_F(LinearMomentumWindowTest, TheBarrierSpeedSearchEndsOnItsAnswerInEitherSpeedUnit) {
    const struct {
        const char* units;
        Settings settings;
        const char *ten, *thirty, *forty;  // 10, 30 and 40 f/s as typed
    } unitSets[] = {{"f/s", test::FpsWithFpsSecondary(), "10", "30", "40"},
                    {"M/H", test::MphWithFpsSecondary(), "6.81818181818182", "20.4545454545455", "27.2727272727273"}};
    for (const auto& u : unitSets) {
        SCOPED_TRACE(u.units);
        currentSettings() = u.settings;
        auto w = open();
        w->Check1(panel::InlineEbs)->setChecked(true);
        type(*w, {{in::Ebs1, u.ten},
                  {in::Ebs2, u.ten},
                  {in::Weight1, "3000"},
                  {in::Speed1, u.forty},
                  {in::Weight2, "3000"},
                  {in::Speed2, u.forty}});
        EXPECT_NEAR(ImpactSpeed(*w, 1), 50, 1e-9);
        EXPECT_NEAR(ImpactSpeed(*w, 2), 30, 1e-9);
        // Departing at 30 and 40: the exact 46.1803 and 23.8197, within the tolerance.
        type(*w, {{in::Speed1, u.thirty}});
        EXPECT_NEAR(ImpactSpeed(*w, 1), 46.18034, 1e-4);
        EXPECT_NEAR(ImpactSpeed(*w, 2), 23.81966, 1e-4);
    }
}

TEST_F(LinearMomentumWindowTest, InlineAcceptFromCommonSpeed) {
    const struct {
        const char* deltaV1;
        const char* energy;
        double v1, v2, closing;
    } cases[] = {{"20", "", 30, 10, 40}, {"", "20000", 24.6515, 4.6515, 29.3030}};
    for (const auto& c : cases) {
        auto w = open();
        type(*w, {{in::A1, "0"},
                  {in::A2, "180"},
                  {in::A3, "0"},
                  {in::Weight1, "3000"},
                  {in::Speed1, "10"},
                  {in::A4, "0"},
                  {in::Weight2, "3000"},
                  {in::Speed2, "10"}});
        w->Check1(panel::InlineVPrime)->setChecked(true);
        EXPECT_FALSE(w->Frame(panel::Inline)->isHidden());
        EXPECT_FALSE(w->inputShown(in::A1));
        type(*w, {{in::CommonSpeed, "10"}});
        if (*c.deltaV1) type(*w, {{in::InlineDeltaV1, c.deltaV1}});
        if (*c.energy) type(*w, {{in::InlineEnergy, c.energy}});
        w->Command_Click(cmd::InlineAccept);
        EXPECT_TRUE(w->Frame(panel::Inline)->isHidden());
        EXPECT_NEAR(ImpactSpeed(*w, 1), c.v1, 1e-4);
        EXPECT_NEAR(ImpactSpeed(*w, 2), c.v2, 1e-4);
        EXPECT_NEAR(w->solved.InlineClosingSpeed, c.closing, 5e-5);
        EXPECT_EQ(w->Label(in::A2)->caption(), QStringLiteral("180"));
        EXPECT_FALSE(w->LabelF1(7)->text().isEmpty());
    }
}

TEST_F(LinearMomentumWindowTest, InlineAcceptTakesTheTypedWeightsAndSaysWhatItLacks) {
    // Only the weights typed: "Accept" kept the panel open and said nothing, without V'
    // and with it (the weights came from a plane solve this case never had).
    auto w = open();
    type(*w, {{in::Weight1, "3000"}, {in::Weight2, "3000"}});
    w->Check1(panel::InlineVPrime)->click();
    ASSERT_FALSE(w->Frame(panel::Inline)->isHidden());
    w->Command(cmd::InlineAccept)->click();
    EXPECT_FALSE(w->Frame(panel::Inline)->isHidden());
    EXPECT_EQ(w->bindings().inputNote(in::CommonSpeed), QStringLiteral("Missing"));
    EXPECT_EQ(w->editLabelIndex(), in::CommonSpeed);
    type(*w, {{in::CommonSpeed, "0"}});
    EXPECT_EQ(w->bindings().inputNote(in::CommonSpeed), QString());  // typing takes the reason away
    w->Command(cmd::InlineAccept)->click();
    EXPECT_EQ(w->bindings().inputNote(in::CommonSpeed), QStringLiteral("Must be above 0"));
    type(*w, {{in::CommonSpeed, "10"}, {in::InlineDeltaV1, "20"}});
    w->Command(cmd::InlineAccept)->click();
    EXPECT_TRUE(w->Frame(panel::Inline)->isHidden());
    EXPECT_EQ(w->bindings().inputNote(in::CommonSpeed), QString());
    EXPECT_NEAR(ImpactSpeed(*w, 1), 30, 1e-4);
    EXPECT_NEAR(ImpactSpeed(*w, 2), 10, 1e-4);
    EXPECT_NEAR(w->solved.InlineClosingSpeed, 40, 5e-5);
    // Without unit 2's weight there is no collision to share the delta-V with.
    auto lone = open();
    type(*lone, {{in::Weight1, "3000"}});
    lone->Check1(panel::InlineVPrime)->click();
    type(*lone, {{in::CommonSpeed, "10"}, {in::InlineDeltaV1, "20"}});
    lone->Command(cmd::InlineAccept)->click();
    EXPECT_FALSE(lone->Frame(panel::Inline)->isHidden());
    EXPECT_EQ(lone->bindings().inputNote(in::Weight2), QStringLiteral("Missing"));
}

TEST_F(LinearMomentumWindowTest, TransferFileHandOverIsImportedOnce) {
    ModuleRegistry& registry = *currentModules();
    RegisterModule<frmLM>(registry);
    auto* w = qobject_cast<frmLM*>(registry.openDefault(QStringLiteral("LMO")));
    ASSERT_NE(w, nullptr);
    // The crush sender's file: 44 ft/s goes out as 30 mph and comes back as 44 ft/s.
    momentum::LinearMomentumTransferFile f;
    f.sender = momentum::transfer_sender::CrushName;
    f.a1 = 0;
    f.a2 = 90;
    f.a3 = 30;
    f.a4 = 60;
    f.v3 = 44;
    f.v4 = 22;
    f.w1 = 3000;
    f.w2 = 4000;
    HandOverRequest h;
    h.receiverTag = QStringLiteral("LMO");
    h.transferFileName = momentum::transfer_sender::CrushFile;
    h.writeTransfer = [&](CaseWriter& out) { momentum::WriteTransferFile(out, f, currentSettings()); };
    h.receiverFlag = &HandoverFlags::TransferToLM;
    handoverFlags().CsvMetric = true;  // a sender's file is in mph whatever the table setting
    const HandOverResult r = HandOver(h, registry);
    EXPECT_TRUE(r.alreadyOpen);
    EXPECT_TRUE(r.received);
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 44);  // 30 mph
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[2], 22);
    EXPECT_DOUBLE_EQ(w->frame().ApproachAngles[1], 180);
    EXPECT_FALSE(handoverFlags().TransferToLM);
    EXPECT_FALSE(handoverFlags().VimToLM);
    // Once taken, "Open .CSV File" asks for a file again: cancelled, nothing is read.
    TypeIntoInput(*w, in::Speed1, QStringLiteral("50"));
    chooser->answers.push_back(QString());
    w->Command_Click(cmd::OpenCsv);
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 50);
    ASSERT_EQ(chooser->requests.size(), 1u);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // With no window open, the hand-over opens the default window, whose load imports.
    const HandOverResult opened = HandOver(h, registry);
    EXPECT_FALSE(opened.alreadyOpen);
    auto* fresh = qobject_cast<frmLM*>(opened.receiver);
    ASSERT_NE(fresh, nullptr);
    EXPECT_DOUBLE_EQ(fresh->frame().ExitSpeeds()[1], 44);
    EXPECT_FALSE(handoverFlags().TransferToLM);
    EXPECT_FALSE(fresh->Frame(panel::Output(1))->isHidden());  // imported, shown and solved
    fresh->close();
}

TEST_F(LinearMomentumWindowTest, HandedDepartureSpeedBelowZeroIsShownAndSaidToBeNoneToSolveWith) {
    ModuleRegistry& registry = *currentModules();
    RegisterModule<frmLM>(registry);
    // A vector sender's file whose V4 is -35 ft/s: the input shows it and says why the
    // window solves nothing with it (it solved with 0 before: 13.74 and 5.83 f/s).
    momentum::LinearMomentumTransferFile f;
    f.sender = momentum::transfer_sender::VectorName;
    f.a1 = 0;
    f.a2 = 90;
    f.a3 = 33.69;
    f.a4 = 33.69;
    f.v3 = 18.03;
    f.v4 = -35;
    f.w1 = 3000;
    f.w2 = 3000;
    HandOverRequest h;
    h.receiverTag = QStringLiteral("LMO");
    h.transferFileName = momentum::transfer_sender::VectorFile;
    h.writeTransfer = [&](CaseWriter& out) { momentum::WriteTransferFile(out, f, currentSettings()); };
    h.receiverFlag = &HandoverFlags::TransferToLM;
    const HandOverResult r = HandOver(h, registry);
    auto* w = qobject_cast<frmLM*>(r.receiver);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Label(in::Speed2)->caption(), QStringLiteral("-35"));
    EXPECT_EQ(w->bindings().inputNote(in::Speed2), QStringLiteral("Must not be below 0"));
    EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden());
    EXPECT_TRUE(w->Result.impactSpeed[1].blank());
    // Typed over with a speed that can be, it solves.
    TypeIntoInput(*w, in::Speed2, QStringLiteral("18.03"));
    EXPECT_EQ(w->bindings().inputNote(in::Speed2), QString());
    EXPECT_FALSE(w->Frame(panel::Output(1))->isHidden());
    w->close();
}

TEST_F(LinearMomentumWindowTest, UserOpenedTransferFileFollowsTheMetricTableSetting) {
    auto w = open();
    writeFile(QStringLiteral("metric.csv"),
              "Table\r\n0\r\n90\r\n30\r\n60\r\n48.28032\r\n-99.9999\r\n"
              "3000\r\n4000\r\n0\r\nNone\r\nNone\r\nNone\r\nNone\r\n");
    handoverFlags().CsvMetric = true;
    for (int run = 0; run < 2; ++run) {  // the same file twice gives the same data
        chooser->answers.push_back(path(QStringLiteral("metric.csv")));
        w->Command_Click(cmd::OpenCsv);
        EXPECT_NEAR(w->frame().ExitSpeeds()[1], 44, 1e-9);
        EXPECT_TRUE(w->Case.exit[Speed][2].blank());
        EXPECT_DOUBLE_EQ(w->frame().ExitWeights()[2], 4000);
    }
}

TEST_F(LinearMomentumWindowTest, CsvOpenRefusesAFileWithoutItsNumbersAndChangesNothing) {
    // An empty file, a picture, a transfer cut short before its second weight and one
    // with a word where a number stands: each is named and refused with its own reason,
    // and the case, its solve and the title stay as they were.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* said;
    };
    const Case cases[] = {
        {"empty.csv", "", "\"empty.csv\" was not read: it is empty. Nothing on show changed."},
        {"picture.txt", "GIF89a\x01\x00\x01\x00",
         "\"picture.txt\" was not read: it ends before the approach angle of unit 1, where a linear momentum "
         "transfer file holds eight numbers after the sender's name. Nothing on show changed."},
        {"short.csv", "Table\r\n0\r\n90\r\n30\r\n60\r\n40\r\n30\r\n3000\r\n",
         "\"short.csv\" was not read: it ends before the weight of unit 2, where a linear momentum transfer file "
         "holds eight numbers after the sender's name. Nothing on show changed."},
        {"word.csv", "Table\r\n0\r\n90\r\n30\r\n60\r\n40 mph\r\n30\r\n3000\r\n4000\r\n",
         "\"word.csv\" was not read: line 6 holds \"mph\" where the departure speed of unit 2 stands. "
         "Nothing on show changed."},
    };
    auto w = open();
    typePlaneCase(*w);
    const QString title = w->caption();
    const double v1 = ImpactSpeed(*w, 1);
    ASSERT_FALSE(std::isnan(v1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QString::fromLatin1(c.name), c.bytes);
        prompter->shown.clear();
        prompter->answers.push_back(answer::Ok);
        chooser->answers.push_back(path(QString::fromLatin1(c.name)));
        w->Command(cmd::OpenCsv)->click();
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_EQ(prompter->shown.back().text.toStdString(), c.said);
        EXPECT_EQ(w->caption(), title);
        EXPECT_EQ(w->Label(in::Weight1)->caption(), QStringLiteral("3000"));
        EXPECT_EQ(w->Label(in::A2)->caption(), QStringLiteral("270"));
        EXPECT_NEAR(ImpactSpeed(*w, 1), v1, 1e-9);
    }
}

TEST_F(LinearMomentumWindowTest, CsvOpenTakesNumbersSeparatedByBlanksCommasOrLineEnds) {
    // The same transfer written one number a line, with blanks between them, all on one
    // line, with a spreadsheet's trailing commas and in quotes: each opens as the same case.
    const QByteArray files[] = {
        "Table\r\n0\r\n90\r\n30\r\n60\r\n40\r\n30\r\n3000\r\n3500\r\n",
        "Table\r\n0 90\r\n30 60\r\n40 30\r\n3000 3500\r\n",
        "Table\r\n0,90,30,60,40,30,3000,3500\r\n",
        "Table,,,\r\n0,,,\r\n90,,,\r\n30,,,\r\n60,,,\r\n40,,,\r\n30,,,\r\n3000,,,\r\n3500,,,\r\n",
        "\"Table\"\r\n\"0\"\r\n\"90\"\r\n\"30\"\r\n\"60\"\r\n\"40\"\r\n\"30\"\r\n\"3000\"\r\n\"3500\"\r\n",
    };
    for (const QByteArray& bytes : files) {
        SCOPED_TRACE(bytes.toStdString());
        auto w = open();
        writeFile(QStringLiteral("sheet.csv"), bytes);
        prompter->shown.clear();
        chooser->answers.push_back(path(QStringLiteral("sheet.csv")));
        w->Command(cmd::OpenCsv)->click();
        EXPECT_TRUE(prompter->shown.empty());
        EXPECT_EQ(w->Label(in::A2)->caption(), QStringLiteral("270"));
        EXPECT_EQ(w->Label(in::A4)->caption(), QStringLiteral("60"));
        EXPECT_EQ(w->Label(in::Weight2)->caption(), QStringLiteral("3500"));
        EXPECT_FALSE(std::isnan(ImpactSpeed(*w, 1)));
        w->close();
    }
}

// File names typed into "Scale (Crush .CRS) Vehicle" become the scale-vehicle files: words
// with no reason beside them, kept through Save and a fresh window; one left empty
// reopens empty, not as the file's "None".
TEST_F(LinearMomentumWindowTest, ScaleVehicleFileNamesAreWordsTheCaseKeeps) {
    auto w = open();
    typePlaneCase(*w);
    w->Command(cmd::Animation)->click();
    type(*w, {{in::Crs1, "car.crs"}, {in::Crs2, "A B"}});
    for (int i : {in::Crs1, in::Crs2}) EXPECT_EQ(w->bindings().inputNote(i), QString());
    EXPECT_EQ(w->data.CrsFileNames[1], QStringLiteral("car.crs"));
    w->Command(cmd::CloseAnimation)->click();
    chooser->answers.push_back(path(QStringLiteral("named.lmo")));
    w->Command(cmd::SaveLmo)->click();
    w->Command(cmd::Animation)->click();
    test::TypeOver(*w, in::Crs2, QString());
    w->Command(cmd::CloseAnimation)->click();
    chooser->answers.push_back(path(QStringLiteral("empty.lmo")));
    w->Command(cmd::SaveLmo)->click();
    for (const auto& [file, second] : {std::pair{"named.lmo", "A B"}, std::pair{"empty.lmo", ""}}) {
        auto fresh = open();
        chooser->answers.push_back(path(QString::fromLatin1(file)));
        fresh->Command(cmd::OpenLmo)->click();
        fresh->Command(cmd::Animation)->click();
        EXPECT_EQ(fresh->Label(in::Crs1)->caption(), QStringLiteral("car.crs")) << file;
        EXPECT_EQ(fresh->Label(in::Crs2)->caption(), QString::fromLatin1(second)) << file;
        EXPECT_EQ(fresh->data.CrsFileNames[2], QString::fromLatin1(second)) << file;
    }
}

TEST_F(LinearMomentumWindowTest, KnownSpeedOverridesAndSettingsChangeOnlyTheDisplay) {
    auto w = open();
    typePlaneCase(*w);
    TypeIntoInput(*w, in::KnownV2, QStringLiteral("45"));
    EXPECT_NEAR(ImpactSpeed(*w, 2), 45, 1e-4);
    EXPECT_EQ(w->LabelF1(2)->text(), QStringLiteral("OVERRIDE"));
    TypeIntoInput(*w, in::KnownV2, QStringLiteral("\b\b"));
    EXPECT_NEAR(ImpactSpeed(*w, 2), 40.9807, 1e-4);

    // Right-hand heading settings: the captions change, the kept angles do not.
    const auto kept = w->frame().ApproachAngles;
    currentSettings().set(opt::LeftHand, 0);
    currentSettings().set(opt::Radial, 0);
    currentSettings().set(opt::RightHand);
    currentSettings().set(opt::Heading);
    w->refresh();
    EXPECT_EQ(w->Label47(1)->text(), QStringLiteral("RHCS/H"));
    EXPECT_EQ(w->Label(in::A1)->caption(), QStringLiteral("90"));
    EXPECT_EQ(w->Label(in::A2)->caption(), QStringLiteral("0"));
    EXPECT_EQ(w->frame().ApproachAngles, kept);
    EXPECT_NEAR(ImpactSpeed(*w, 1), 54.641, 1e-4);
}

TEST_F(LinearMomentumWindowTest, ResultsComeFromTheCurrentInputsOnly) {
    // Unit 1 in two fragments; the second fragment's speed typed, then taken away.
    auto typed = open();
    typed->Option1(2)->setChecked(true);
    typed->refresh();
    typePlaneCase(*typed);  // fragment 2 of unit 1 and fragment 1 of unit 2
    typed->Option3(1)->setChecked(true);
    TypeIntoInput(*typed, {{in::A3, "10"}, {in::Weight1, "1000"}, {in::Speed1, "20"}});
    typed->Option3(2)->setChecked(true);
    TypeIntoInput(*typed, in::Speed1, QStringLiteral("\b\b"));
    ASSERT_TRUE(typed->Case.exit[Speed][3].blank());

    auto fresh = open();
    fresh->Option1(2)->setChecked(true);
    fresh->refresh();
    TypeIntoInput(*fresh, {{in::A1, "180"},
                           {in::A2, "270"},
                           {in::A3, "30"},
                           {in::Weight1, "3000"},
                           {in::A4, "60"},
                           {in::Weight2, "4000"},
                           {in::Speed2, "30"}});
    fresh->Option3(1)->setChecked(true);
    TypeIntoInput(*fresh, {{in::A3, "10"}, {in::Weight1, "1000"}, {in::Speed1, "20"}});
    fresh->Option3(2)->setChecked(true);
    EXPECT_DOUBLE_EQ(ImpactSpeed(*typed, 1), ImpactSpeed(*fresh, 1));
    EXPECT_DOUBLE_EQ(ImpactSpeed(*typed, 2), ImpactSpeed(*fresh, 2));
    EXPECT_FALSE(typed->Frame(panel::Output(1))->isHidden());
}

TEST_F(LinearMomentumWindowTest, AutoFillAndClearTable) {
    auto w = open();
    typePlaneCase(*w);
    TypeIntoInput(*w, in::A1, QStringLiteral("150"));  // the frame turns by 30 degrees
    test::TypeOver(*w, in::RangePercent, QStringLiteral("10"));
    test::TypeOver(*w, in::IntervalPercent, QStringLiteral("5"));
    w->Command_Click(cmd::AutoFill);
    const struct {
        int column;
        const char *minimum, *maximum, *interval;
    } cells[] = {{1, "NA", "NA", "NA"}, {2, "260", "280", "5"}, {3, "20", "40", "5"},
                 {5, "36", "44", "2"},  {6, "27", "33", "1.5"}, {8, "3600", "4400", "200"}};
    for (const auto& c : cells) {
        EXPECT_EQ(w->Label(in::Minimum(c.column))->caption(), QString::fromLatin1(c.minimum)) << c.column;
        EXPECT_EQ(w->Label(in::Maximum(c.column))->caption(), QString::fromLatin1(c.maximum)) << c.column;
        EXPECT_EQ(w->Label(in::Interval(c.column))->caption(), QString::fromLatin1(c.interval)) << c.column;
    }
    // The cells are kept in the case as if typed; the file keeps angles in the frame.
    EXPECT_EQ(w->Case.grid[5][0].or0(), 36);
    EXPECT_EQ(w->Case.grid[2][0].or0(), 260);
    std::array<double, GraphicsInputCount> kept{};
    GridToFile(kept, w->Case, w->frame().OffsetAngle, currentSettings());
    EXPECT_EQ(kept[size_t(GridElement(2, 0))], 290);
    // A re-display shows the cells as they were filled.
    w->refresh();
    EXPECT_EQ(w->Label(in::Minimum(column::A2))->caption(), QStringLiteral("260"));
    EXPECT_EQ(w->Label(in::Maximum(column::A3))->caption(), QStringLiteral("40"));
    EXPECT_EQ(w->Label(in::Interval(column::W2))->caption(), QStringLiteral("200"));
    // The grid is kept with the case, in internal units.
    ASSERT_TRUE(w->saveCase(QStringLiteral("grid.lmo")));
    auto again = open();
    ASSERT_TRUE(again->loadCase(QStringLiteral("grid.lmo")));
    again->refresh();
    EXPECT_EQ(again->Label(in::Maximum(column::W2))->caption(), QStringLiteral("4400"));
    EXPECT_EQ(again->Label(in::Minimum(column::A2))->caption(), QStringLiteral("260"));

    // Settings beyond their limits are held to them.
    test::TypeOver(*w, in::RangePercent, QStringLiteral("150"));
    test::TypeOver(*w, in::IntervalPercent, QStringLiteral("250"));
    w->Command_Click(cmd::AutoFill);
    EXPECT_EQ(w->Label(in::RangePercent)->caption(), QStringLiteral("100"));
    EXPECT_EQ(w->Label(in::IntervalPercent)->caption(), QStringLiteral("200"));
    EXPECT_EQ(w->Case.rangePercent, Quantity(100.0)) << "the case holds what the input shows";

    // The interval never exceeds the full width of the range.
    test::TypeOver(*w, in::RangePercent, QStringLiteral("5"));
    test::TypeOver(*w, in::IntervalPercent, QStringLiteral("20"));
    w->Command_Click(cmd::AutoFill);
    EXPECT_EQ(w->Label(in::IntervalPercent)->caption(), QStringLiteral("10"));
    EXPECT_EQ(w->Label(in::Interval(column::V3))->caption(), QStringLiteral("4"));

    w->Command_Click(cmd::ClearTable);
    for (int c = 1; c <= 8; ++c)
        for (int n : {in::Minimum(c), in::Maximum(c), in::Interval(c), in::Bound(c)})
            EXPECT_TRUE(w->Label(n)->isBlank()) << n;
    EXPECT_EQ(w->Label(in::RangePercent)->caption(), QStringLiteral("5"));
    EXPECT_EQ(w->Label(in::IntervalPercent)->caption(), QStringLiteral("10"));

    // A setting that holds no number keeps the fraction of the last AutoFill.
    test::TypeOver(*w, in::RangePercent, QStringLiteral("x"));
    test::TypeOver(*w, in::IntervalPercent, QString());
    w->Command_Click(cmd::AutoFill);
    EXPECT_EQ(w->Label(in::RangePercent)->caption(), QStringLiteral("x"));
    EXPECT_EQ(w->Label(in::Minimum(column::V3))->caption(), QStringLiteral("38"));
    EXPECT_EQ(w->Label(in::Interval(column::V3))->caption(), QStringLiteral("4"));
}

TEST_F(LinearMomentumWindowTest, MotionAnalysisFileGivesTheFirstFragmentsSpeed) {
    // Marker, five common values, three phases of 14 values, three totals, flags.
    QByteArray spn = " 2000 \r\n 3 \r\n 0 \r\n 50 \r\n 12 \r\n 1 \r\n";
    const double phases[3][2] = {{10, 2}, {20, -7}, {5, 3}};
    for (const auto& p : phases)
        spn += QStringLiteral(" 0  0  %1  %2  0  15  0\r\n 0  0  0  0  0  0  0\r\n").arg(p[0]).arg(p[1]).toLatin1();
    spn += " 33.5 \r\n 35 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    writeFile(QStringLiteral("unit2.spn"), spn);

    auto w = open();
    typePlaneCase(*w);
    TypeIntoInput(*w, in::Distance2, QStringLiteral("12"));
    chooser->answers.push_back(path(QStringLiteral("unit2.spn")));
    w->Command1(2)->click();
    EXPECT_EQ(w->data.MaPointCounts[2], 3);
    EXPECT_EQ(w->data.MotionPaths[2].size(), 3u);
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[2], 33.5);
    EXPECT_TRUE(w->Case.exit[Distance][2].blank());
    EXPECT_DOUBLE_EQ(w->data.MaExtents[0], 35);
    EXPECT_DOUBLE_EQ(w->data.MaExtents[1], 7);
    EXPECT_EQ(w->Label(in::Speed2)->caption(), QStringLiteral("33.5"));
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 40);  // unit 1 unchanged
    // A name that names no file changes nothing.
    w->LoadMotionAnalysisFile(1, QStringLiteral("None"));
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 40);
}

TEST_F(LinearMomentumWindowTest, LastCaseIsSavedOnCloseAndLoadedByTheNextWindow) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = true;
    {
        auto w = open();
        typePlaneCase(*w);
        w->close();
    }
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("LastFile.lmo"))));
    auto next = open();
    EXPECT_EQ(next->Label(in::A2)->caption(), QStringLiteral("270"));
    EXPECT_NEAR(ImpactSpeed(*next, 1), 54.641, 1e-4);
}

// A case reopens as it was typed: "0" as unit 1's speed leaves it to friction and
// distance, and the unit comes back so; a distance of 0 comes back as 0. The speed
// came back as an empty input of the other form while the results still used 0, and
// the distance came back empty. In both unit systems.
TEST_F(LinearMomentumWindowTest, ACaseReopensWithItsZerosAndFormsAsTyped) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = true;
    for (const Settings& units : {test::FpsWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = units;
        double v1 = 0, v2 = 0;
        {
            auto w = open();
            typePlaneCase(*w);
            type(*w, {{in::Speed1, "0"}});
            ASSERT_TRUE(w->Label(in::Speed1)->isHidden());
            type(*w, {{in::Distance1, "0"}});
            EXPECT_EQ(w->Label(in::Distance1)->caption(), "0");
            v1 = ImpactSpeed(*w, 1), v2 = ImpactSpeed(*w, 2);
            ASSERT_FALSE(std::isnan(v1));
            w->close();
        }
        auto next = open();
        EXPECT_TRUE(next->Label(in::Speed1)->isHidden());
        EXPECT_FALSE(next->Label(in::Mu1)->isHidden());
        EXPECT_EQ(next->Label(in::Distance1)->caption(), "0");
        EXPECT_EQ(next->Label(in::Speed2)->caption(), "30");
        EXPECT_NEAR(ImpactSpeed(*next, 1), v1, 1e-9);
        EXPECT_NEAR(ImpactSpeed(*next, 2), v2, 1e-9);
        // Back to its speed, the unit takes one as before.
        type(*next, {{in::Mu1, "0"}});
        EXPECT_FALSE(next->Label(in::Speed1)->isHidden());
        next->close();
        QFile::remove(path(QStringLiteral("LastFile.lmo")));
    }
}

// A window wide enough (maximised on a 1366 x 768 screen) spreads the panels over
// five columns that take its width and need no scrolling; narrower, they stand in two
// again. Maximised, it kept two columns about 650 pixels wide, the rest empty, and
// still scrolled.
TEST_F(LinearMomentumWindowTest, AWideWindowSpreadsItsPanelsOverItsWidth) {
    auto w = open();
    typePlaneCase(*w);
    const auto place = [&](int frame) {
        return QRect(w->Frame(frame)->mapTo(w.get(), QPoint()), w->Frame(frame)->size());
    };
    auto* area = qobject_cast<QScrollArea*>(w->page()->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    w->resize(1366, 640);
    test::SettleLayouts();
    // The commands stand between the inputs and the results.
    EXPECT_GT(place(panel::Unit(2)).left(), place(panel::Unit(1)).right());
    EXPECT_GT(place(panel::Commands).left(), place(panel::Unit(2)).right());
    EXPECT_GT(place(panel::Output(1)).left(), place(panel::Commands).right());
    EXPECT_GT(place(panel::Output(2)).left(), place(panel::Output(1)).right());
    EXPECT_LE(place(panel::Output(2)).right(), area->viewport()->width());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    // Typing goes on in the spread panels, the edit box over its input.
    QWidget* box = test::TypeIntoInput(*w, in::Speed2, QStringLiteral("25"));
    ASSERT_EQ(box, w->TextS);
    EXPECT_EQ(QRect(w->TextS->mapTo(w.get(), QPoint()), w->TextS->size()).center(),
              QRect(w->Label(in::Speed2)->mapTo(w.get(), QPoint()), w->Label(in::Speed2)->size()).center());
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[2], 25);
    w->resize(700, 640);
    test::SettleLayouts();
    EXPECT_EQ(place(panel::Unit(2)).left(), place(panel::Unit(1)).left());
    EXPECT_GT(place(panel::Unit(2)).top(), place(panel::Unit(1)).bottom());
    EXPECT_GT(place(panel::Output(2)).top(), place(panel::Output(1)).bottom());
}

// Spread before a case is typed, the window keeps each unit's output room under its
// fragments: the results that typing brings show there, moving no input, and the page
// still needs no scrolling.
TEST_F(LinearMomentumWindowTest, ResultsTypedIntoTheSpreadWindowShowInTheirRoom) {
    auto w = open();
    auto* area = qobject_cast<QScrollArea*>(w->page()->parentWidget()->parentWidget());
    ASSERT_NE(area, nullptr);
    w->resize(1366, 640);
    test::SettleLayouts();
    ASSERT_TRUE(w->Frame(panel::Output(1))->isHidden());
    const std::map<QString, QRect> before = test::InputPlaces(w.get());
    typePlaneCase(*w);
    test::SettleLayouts();
    ASSERT_FALSE(w->Frame(panel::Output(1))->isHidden());
    const QStringList moved = test::MovedInputs(before, test::InputPlaces(w.get()));
    EXPECT_TRUE(moved.isEmpty()) << moved.join('\n').toStdString();
    for (int u = 1; u <= 2; ++u) EXPECT_EQ(w->Frame(panel::Output(u))->x(), w->Frame(panel::Fragments(u))->x()) << u;
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

TEST_F(LinearMomentumWindowTest, OpenAndSaveCommands) {
    auto w = open();
    typePlaneCase(*w);
    chooser->answers.push_back(path(QStringLiteral("plane.lmo")));
    w->Command_Click(cmd::SaveLmo);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("plane.lmo"))));
    EXPECT_TRUE(w->caption().endsWith(QStringLiteral("   ") + path(QStringLiteral("plane.lmo"))));
    // Typing after a save stores and solves at once.
    TypeIntoInput(*w, in::Speed2, QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[2], 20);

    auto other = open();
    chooser->answers.push_back(path(QStringLiteral("plane.lmo")));
    other->Command_Click(cmd::OpenLmo);
    EXPECT_EQ(other->Label(in::Speed2)->caption(), QStringLiteral("30"));
    EXPECT_NEAR(ImpactSpeed(*other, 1), 54.641, 1e-4);
    EXPECT_EQ(other->editLabelIndex(), in::A1);
    // A cancelled choice reads nothing and solves again.
    chooser->answers.push_back(QString());
    other->Command_Click(cmd::OpenLmo);
    EXPECT_NEAR(ImpactSpeed(*other, 1), 54.641, 1e-4);
}

// An Open that opens nothing changes nothing: the case keeps its spin and crush files
// through its own Open cancelled with Esc, an Open refused as another window's case
// and a transfer Open cancelled, and a close with AutoSave saves them. The Open cleared
// them before it asked, so the last case named "None" for both. In both unit systems.
TEST_F(LinearMomentumWindowTest, AnOpenThatOpensNothingKeepsTheCasesFiles) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = true;
    ModuleInfo inline_;
    inline_.tag = QStringLiteral("VIM");
    inline_.extensions = {QStringLiteral("vim")};
    inline_.title = QStringLiteral("Vectors - Inline Momentum");
    ASSERT_TRUE(currentModules()->add(inline_));
    writeFile(QStringLiteral("other.vim"), " 2015 \r\n 20 \r\n");
    const QString spin = QStringLiteral("a, b.spn"), crush = QStringLiteral("Sedan, 1998.crs");
    for (const Settings& units : {test::FpsWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = units;
        SCOPED_TRACE(units.on(opt::Metric) ? "metric" : "US");
        {
            auto first = open();
            typePlaneCase(*first);
            chooser->answers.push_back(path(spin));
            first->Command1(1)->click();
            first->data.CrsFileNames[2] = crush;
            chooser->answers.push_back(path(QStringLiteral("case.lmo")));
            first->Command(cmd::SaveLmo)->click();
            first->close();
        }
        QFile::remove(path(QStringLiteral("LastFile.lmo")));
        {
            auto w = open();
            chooser->answers.push_back(path(QStringLiteral("case.lmo")));
            w->Command(cmd::OpenLmo)->click();
            ASSERT_EQ(w->data.MaFileNames[1], path(spin));
            ASSERT_EQ(w->data.CrsFileNames[2], crush);
            const double v1 = ImpactSpeed(*w, 1);
            ASSERT_FALSE(std::isnan(v1));
            const QString caption = w->caption();
            chooser->answers.push_back(QString());  // Esc
            w->Command(cmd::OpenLmo)->click();
            prompter->answers.push_back(answer::Ok);
            chooser->answers.push_back(path(QStringLiteral("other.vim")));
            w->Command(cmd::OpenLmo)->click();
            ASSERT_EQ(prompter->shown.size(), 1u);
            EXPECT_TRUE(prompter->shown.back().text.contains(QStringLiteral("was not opened")));
            chooser->answers.push_back(QString());
            w->Command(cmd::OpenCsv)->click();
            EXPECT_EQ(w->data.MaFileNames[1], path(spin));
            EXPECT_EQ(w->data.CrsFileNames[2], crush);
            EXPECT_EQ(w->caption(), caption);
            EXPECT_NEAR(ImpactSpeed(*w, 1), v1, 1e-9);
            w->close();
        }
        const QStringList last = lines(QStringLiteral("LastFile.lmo"));
        EXPECT_TRUE(last.contains(path(spin)));
        EXPECT_TRUE(last.contains(crush));
        auto reopened = open();
        EXPECT_EQ(reopened->data.MaFileNames[1], path(spin));
        EXPECT_EQ(reopened->data.CrsFileNames[2], crush);
        reopened->close();
        QFile::remove(path(QStringLiteral("LastFile.lmo")));
        prompter->shown.clear();
    }
}

TEST_F(LinearMomentumWindowTest, KeysWalkTheInputsOnShow) {
    auto w = open();
    // Down unit 1's column, then unit 2's, whose known V2 stands at its top.
    w->Label_Click(in::Distance1);
    PressKey(FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), in::KnownV2);
    PressKey(FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), in::A2);
    PressKey(FocusedControl(*w), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), in::KnownV2);
    w->Label_Click(in::Distance2);
    PressKey(FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), in::A1);
    PressKey(FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), in::Distance2);
    // With the barrier data on show the keys walk its two speeds with the rest of the
    // window: from the second speed on, and back.
    w->Check1(panel::InlineEbs)->setChecked(true);
    EXPECT_EQ(w->editLabelIndex(), in::Ebs1);
    PressKey(FocusedControl(*w), Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), in::Ebs2);
    PressKey(FocusedControl(*w), Qt::Key_Tab);
    EXPECT_NE(w->editLabelIndex(), in::Ebs2);
    PressKey(FocusedControl(*w), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), in::Ebs2);
}

TEST_F(LinearMomentumWindowTest, IncompleteAndDegenerateCases) {
    auto w = open();
    // A weight without its angles: the unit's message, no outputs.
    TypeIntoInput(*w, in::Weight1, QStringLiteral("3000"));
    EXPECT_EQ(w->Label00(1)->text(), QStringLiteral("Check Angles"));
    EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden());
    // Parallel approaches (both units from 180): the speeds stay finite.
    TypeIntoInput(*w, {{in::A1, "180"},
                       {in::A2, "180"},
                       {in::A3, "0"},
                       {in::Speed1, "30"},
                       {in::A4, "0"},
                       {in::Weight2, "2000"},
                       {in::Speed2, "30"}});
    EXPECT_FALSE(w->Frame(panel::Output(1))->isHidden());
    EXPECT_NEAR(ImpactSpeed(*w, 2), 0, 1e-4);
    EXPECT_NEAR(ImpactSpeed(*w, 1), 50, 1e-4);
    // Copying an impact speed puts its number on the clipboard.
    w->OptionCopy(1)->setChecked(true);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("50"));
    // A speed together with a slide distance is an error in that fragment.
    TypeIntoInput(*w, in::Distance1, QStringLiteral("40"));
    EXPECT_EQ(w->Label00(1)->text(), QStringLiteral("Error in Frag 1"));
    // A weight in kilograms too large to hold in pounds stands as typed with its
    // reason and holds no weight, never that of "1e30" typed on the way.
    currentSettings().set(opt::Pounds, 0);
    currentSettings().set(opt::Kilograms);
    TypeIntoInput(*w, in::Weight1, QStringLiteral("1e308"));
    EXPECT_EQ(w->Label(in::Weight1)->caption(), QStringLiteral("1e308"));
    EXPECT_TRUE(w->Case.exit[Weight][1].blank());
    EXPECT_EQ(w->bindings().inputNote(in::Weight1), Bindings::TooLargeNotTaken());
    w->refresh();
    for (int n = 1; n <= 15; ++n)
        for (int i : w->Data[size_t(n)].indices())
            EXPECT_FALSE(w->Data[size_t(n)](i)->text().contains(QStringLiteral("inf"), Qt::CaseInsensitive));
}

TEST_F(LinearMomentumWindowTest, ImpossibleInputsGiveNoResultsAndSayWhyAtTheInput) {
    // Each typed over the plane case (V1 54.641 f/s): no panel, no impact speed, and the
    // input says why.
    const struct {
        int index;
        const char* typed;
        const char* note;
    } cases[] = {
        {in::Weight1, "0", "Must be above 0"},
        {in::Weight2, "-1", "Must be above 0"},
        {in::Speed2, "-35", "Must not be below 0"},
        {in::KnownV2, "-5", "Must not be below 0"},
        {in::Speed1, "1e308", "Gives no possible result"},
    };
    for (const auto& k : cases) {
        auto w = open();
        typePlaneCase(*w);
        ASSERT_NEAR(ImpactSpeed(*w, 1), 54.641, 1e-4);
        TypeIntoInput(*w, k.index, QString::fromLatin1(k.typed));
        PressKey(FocusedControl(*w), Qt::Key_Return);
        EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden()) << k.index << " " << k.typed;
        EXPECT_TRUE(w->Result.impactSpeed[1].blank()) << k.index << " " << k.typed;
        EXPECT_EQ(w->Data[out::Pdof](1)->text(), QStringLiteral("  N/A")) << k.index << " " << k.typed;
        EXPECT_EQ(w->LabelF2(FormulaTitleLine)->text(), QString()) << k.index << " " << k.typed;
        EXPECT_EQ(w->bindings().inputNote(k.index), QString::fromLatin1(k.note)) << k.index << " " << k.typed;
    }
}

// Unit 1 in friction and distance: Mu .7 over 50 ft. The braking share scales the drag
// factor up to full braking at 100 %; above it the case gives no result (150 gave a
// departure speed of 58.1463 f/s) and the input says why, until it is typed back.
TEST_F(LinearMomentumWindowTest, ExitBrakingAbove100IsRefusedAtItsInput) {
    auto w = open();
    typePlaneCase(*w);
    const int braking = in::Departure(1, Braking);
    type(*w, {{in::Speed1, "0"}, {in::Mu1, ".7"}, {in::Distance1, "50"}});
    const struct {
        const char* typed;
        const char* departure;  // unit 1's departure speed; empty: no results
        const char* note;
    } cases[] = {{"100", " 47.4763  f/s", ""}, {"150", "", "Must not be above 100"}, {"50", " 33.5708  f/s", ""}};
    for (const auto& k : cases) {
        test::TypeOver(*w, braking, QString::fromLatin1(k.typed));
        PressKey(FocusedControl(*w), Qt::Key_Return);
        EXPECT_EQ(w->bindings().inputNote(braking).toStdString(), k.note) << k.typed;
        if (*k.departure) {
            EXPECT_FALSE(w->Frame(panel::Output(1))->isHidden()) << k.typed;
            EXPECT_EQ(w->Data[out::DepartureSpeed](1)->text().toStdString(), k.departure) << k.typed;
        } else {
            EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden()) << k.typed;
            EXPECT_TRUE(w->Result.impactSpeed[1].blank()) << k.typed;
            EXPECT_TRUE(
                w->bindings().noteLineText().contains(QStringLiteral("Unit 1 Braking (100): Must not be above 100")))
                << w->bindings().noteLineText().toStdString();
        }
    }
}

// Both units' friction inputs read "Mu" (or "Deceleration" "Rate" with rates set): a
// reason names the unit and the caption in force.
TEST_F(LinearMomentumWindowTest, AReasonNamesTheUnitsFrictionInputByItsCaption) {
    auto w = open();
    typePlaneCase(*w);
    type(*w, {{in::Speed2, "\b\b0"}, {in::Mu2, "abc"}, {in::Distance2, "50"}});
    EXPECT_EQ(w->bindings().noteLineText(), "Unit 2 Mu: Not a number");
    currentSettings().set(opt::AccelFactor, 0);
    currentSettings().set(opt::AccelRate);
    w->refresh();
    EXPECT_EQ(w->Labelx(in::Mu2)->text(), "Deceleration");
    EXPECT_EQ(w->bindings().noteLineText(), "Unit 2 Deceleration Rate: Not a number");
}

TEST_F(LinearMomentumWindowTest, OutputPanelsCaptionAndExplainTheirRows) {
    auto w = open();
    typePlaneCase(*w);
    // Each panel's texts from the top, every caption with its tooltip.
    const auto rows = [&](int u) {
        QStringList out;
        auto* grid = qobject_cast<QGridLayout*>(w->Frame(panel::Output(u))->layout());
        for (int r = 0; r < grid->rowCount(); ++r)
            if (QLayoutItem* item = grid->itemAtPosition(r, 0))
                if (auto* l = qobject_cast<QLabel*>(item->widget()); l && !l->text().isEmpty())
                    out << (l->toolTip().isEmpty() ? l->text() : l->text() + QStringLiteral(" (") + l->toolTip() + ')');
        return out.join(u'|').toStdString();
    };
    EXPECT_EQ(rows(1),
              "PDOF (A1): (Direction of Impulse Vector relative to heading of Vehicle 1)|Impulse: (Impulse Vector "
              "(DeltaM) = DeltaV(f/s)*Weight/g)|DeltaV-Lat: (Lateral Vector Change of Velocity (Primary))|DeltaV-Lat: "
              "(Lateral Vector Change of Velocity (Secondary))|DeltaV-Lng: (Longitudinal Vector Change of Velocity "
              "(Primary))|DeltaV-Lng: (Longitudinal Vector Change of Velocity (Secondary))|Delta V: (Vector Change of "
              "Velocity (Primary))|Delta V: (Vector Change of Velocity (Secondary))|Post Impact|Departure Speed:|"
              "Departure Speed:|Intercept (Pre-Impact)|Angle: (Intercept (Closure))|Momentum: (Pre-Impact)|Energy: "
              "(Kinetic at Impact)|Energy: (Actual for Damage including Rotation)|Speed: (Closure (Primary))|Speed: "
              "(Closure (Secondary))|Impact|Impact Speed:|Impact Speed:|eVelocity: (Coefficient of Restored System "
              "Velocity (Restitution))|(Minimum)");
    EXPECT_EQ(rows(2),
              "PDOF (A2): (Direction of Impulse Vector relative to heading of Vehicle 2)|Impulse: (Impulse Vector "
              "(DeltaM) = DeltaV(f/s)*Weight/g)|DeltaV-Lat: (Lateral Vector Change of Velocity (Primary))|DeltaV-Lat: "
              "(Lateral Vector Change of Velocity (Secondary))|DeltaV-Lng: (Longitudinal Vector Change of Velocity "
              "(Primary))|DeltaV-Lng: (Longitudinal Vector Change of Velocity (Secondary))|DeltaV: (Vector Change of "
              "Velocity (Primary))|DeltaV: (Vector Change of Velocity (Secondary))|Post Impact|Departure Speed:|"
              "Departure Speed:|Separation (Post-Impact)|Angle: (Separation)|Momentum: (Post-Impact)|Energy: (Kinetic "
              "after Impact)|Energy: (Maximum for Damage including Rotation)|Speed: (Separation (Primary))|Speed: "
              "(Separation (Secondary))|Impact|Impact Speed:|Impact Speed:|rVelocity: (Coefficient of Retained System "
              "Velocity)|(Maximum)");
    EXPECT_EQ(w->Data[out::Pdof](1)->toolTip(), "Direction of Impulse Vector relative to heading of Vehicle 1");
}

TEST_F(LinearMomentumWindowTest, ImpactSpeedBelowZeroIsShownWithItsSign) {
    // An A1 of 0 turns the frame against unit 1's approach: both exit vehicles leave
    // back the way unit 1 came, and the momentum along its line gives V1 = -54.641 f/s.
    auto w = open();
    typePlaneCase(*w, "0");
    EXPECT_FALSE(w->Frame(panel::Output(1))->isHidden());
    EXPECT_NEAR(ImpactSpeed(*w, 1), -54.641, 1e-4);
    EXPECT_EQ(w->Data[out::ImpactSpeed](1)->text(), QStringLiteral("-54.641  f/s"));
    EXPECT_EQ(w->bindings().inputNote(in::A1), QString());
}

TEST_F(LinearMomentumWindowTest, DeltaVInputsProposeTheDepartureSpeeds) {
    auto w = open();
    typePlaneCase(*w);
    type(*w, {{in::Speed1, "x"}, {in::DeltaV, "20"}, {in::Pdof, "30"}, {in::SlipAngle, "0"}});
    // DV1 = 20 / cos 30; unit 2's from the weight ratio and the triangle of A2, A4 and
    // the PDOF.
    w->Command_Click(cmd::DeltaVExecute);
    EXPECT_TRUE(w->Frame(panel::DeltaV)->isHidden());
    EXPECT_EQ(w->Label(in::Speed1)->caption(), QStringLiteral("23.0940"));
    EXPECT_EQ(w->Label(in::Speed2)->caption(), QStringLiteral("30.0000"));
    EXPECT_TRUE(w->inputShown(in::Speed1));
    EXPECT_TRUE(w->inputShown(in::Speed2));
    EXPECT_EQ(w->Label000(panel::PromptDeltaV)->text(), QStringLiteral("Enter X to use DeltaV Inputs"));
    EXPECT_NEAR(w->frame().ExitSpeeds()[1], 23.094, 1e-3);
    EXPECT_FALSE(w->Frame(panel::Output(1))->isHidden());
}

TEST_F(LinearMomentumWindowTest, DeltaVInputsLeftEmptyProposeNothing) {
    // A blank delta-V or PDOF1 proposes no speed (the digital momentum window's rule):
    // "Execute" keeps the panel open and names what is missing; a blank slip angle is 0.
    auto w = open();
    typePlaneCase(*w);
    type(*w, {{in::Speed1, "x"}, {in::Pdof, "30"}});
    w->Command(cmd::DeltaVExecute)->click();
    EXPECT_FALSE(w->Frame(panel::DeltaV)->isHidden());
    EXPECT_EQ(w->bindings().inputNote(in::DeltaV), QStringLiteral("Missing"));
    EXPECT_EQ(w->editLabelIndex(), in::DeltaV);
    EXPECT_TRUE(w->Label(in::Speed1)->caption().isEmpty());
    EXPECT_EQ(w->Label(in::Speed2)->caption(), QStringLiteral("30"));
    type(*w, {{in::DeltaV, "20"}});
    EXPECT_EQ(w->bindings().inputNote(in::DeltaV), QString());
    w->Command(cmd::DeltaVExecute)->click();
    EXPECT_TRUE(w->Frame(panel::DeltaV)->isHidden());
    EXPECT_EQ(w->Label(in::Speed1)->caption(), QStringLiteral("23.0940"));
}

TEST_F(LinearMomentumWindowTest, DeltaVBelowZeroKeepsItsSign) {
    // The measured delta-V is divided by the cosine as typed (only the slip angle is
    // taken by its size): -20 at a PDOF of 30 turns the triangle, and the speeds it
    // proposes come out below 0, which the speed inputs then say they cannot take.
    auto w = open();
    typePlaneCase(*w);
    type(*w, {{in::Speed1, "x"}, {in::DeltaV, "-20"}, {in::Pdof, "30"}, {in::SlipAngle, "-5"}});
    EXPECT_EQ(w->bindings().inputNote(in::DeltaV), QString());
    EXPECT_NEAR(w->solved.ProposedSpeed3, -20 / std::cos(35 * M_PI / 180), 1e-9);
    w->Command_Click(cmd::DeltaVExecute);
    EXPECT_TRUE(w->Label(in::Speed1)->caption().startsWith(QStringLiteral("-24.41")))
        << w->Label(in::Speed1)->caption().toStdString();
    EXPECT_EQ(w->bindings().inputNote(in::Speed1), QStringLiteral("Must not be below 0"));
    EXPECT_TRUE(w->Frame(panel::Output(1))->isHidden());
}

TEST_F(LinearMomentumWindowTest, NumberPadEntersAndMovesOn) {
    auto w = open();
    TypeIntoInput(*w, in::Speed1, QStringLiteral("12"));
    w->CommandNP_Click(keypad::Clear);
    w->CommandNP_Click(7);
    w->CommandNP_Click(keypad::Enter);
    EXPECT_EQ(w->Label(in::Speed1)->caption(), QStringLiteral("7"));
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 7);
    EXPECT_EQ(w->editLabelIndex(), in::Mu1);
}

TEST_F(LinearMomentumWindowTest, InlineOptionsExcludeEachOther) {
    auto w = open();
    w->Check1(panel::InlineEbs)->setChecked(true);
    w->Check1(panel::InlineVPrime)->setChecked(true);
    EXPECT_FALSE(w->Check1(panel::InlineEbs)->isChecked());
    EXPECT_TRUE(w->Frame(panel::Barrier)->isHidden());
    EXPECT_FALSE(w->Frame(panel::Inline)->isHidden());
    EXPECT_FALSE(w->inputShown(in::A1));
    w->Check1(panel::InlineEbs)->setChecked(true);
    EXPECT_FALSE(w->Check1(panel::InlineVPrime)->isChecked());
    EXPECT_TRUE(w->Frame(panel::Inline)->isHidden());
    EXPECT_FALSE(w->Frame(panel::Barrier)->isHidden());
    EXPECT_TRUE(w->inputShown(in::A1));
    // With a known V2 the barrier panel keeps its state.
    w->Check1(panel::InlineEbs)->setChecked(false);
    TypeIntoInput(*w, in::KnownV2, QStringLiteral("20"));
    w->Check1(panel::InlineEbs)->setChecked(true);
    EXPECT_TRUE(w->Frame(panel::Barrier)->isHidden());
}

TEST_F(LinearMomentumWindowTest, DragFactorPickUpEntersTheFactorIntoItsInput) {
    auto w = open();
    typePlaneCase(*w);
    w->Option8(in::Mu2)->setChecked(true);
    EXPECT_EQ(adfRequest().AdfTargetIndex, in::Mu2);
    ASSERT_TRUE(TransferAdf(0.7).ok);
    w->refresh();
    EXPECT_EQ(w->Label(in::Mu2)->caption(), QStringLiteral(".7"));
    EXPECT_DOUBLE_EQ(w->frame().Exit[Mu][2], 0.7);
    EXPECT_FALSE(w->Option8(in::Mu2)->isChecked());
    EXPECT_EQ(CurrentAdfState(), AdfState::Idle);
}

TEST_F(LinearMomentumWindowTest, ViewsFitTheScreens) {
    test::OnLayoutScreens([&] {
        auto w = open();
        test::ShowInWorkArea(w.get());
        test::ExpectLayoutFits(w.get(), QStringLiteral("linear momentum, new window"));
        typePlaneCase(*w);
        w->Command_Click(cmd::FormulaeWithData);
        test::ExpectLayoutFits(w.get(), QStringLiteral("linear momentum, solved with formulae"));
        w->Check1(panel::InlineEbs)->setChecked(true);
        test::ExpectLayoutFits(w.get(), QStringLiteral("linear momentum, barrier data"));
        w->Check1(panel::InlineVPrime)->setChecked(true);
        test::ExpectLayoutFits(w.get(), QStringLiteral("linear momentum, inline options"));
        w->Check1(panel::InlineVPrime)->setChecked(false);
        TypeIntoInput(*w, in::Speed1, QStringLiteral("x"));
        w->Option1(4)->setChecked(true);
        w->refresh();
        w->Option3(2)->setChecked(true);  // not the last fragment: the warning shows
        test::ExpectLayoutFits(w.get(), QStringLiteral("linear momentum, delta-V inputs and fragments"));
    });
}

// Typed in M/H, saved while f/s is in force, reopened in M/H: as typed. A change of
// units shows the fields in the configured decimals and never changes them.
TEST_F(LinearMomentumWindowTest, FieldsKeepEveryDigitThroughUnitsAndFiles) {
    Settings mph = currentSettings();
    mph.set(opt::SpeedFps, 0);
    mph.set(opt::SpeedMph);
    currentSettings() = mph;
    auto w = open();
    typePlaneCase(*w);
    type(*w, {{in::Speed1, "25"}, {in::Speed2, "40"}});
    const Quantity typed = w->Case.exit[Speed][1];
    EXPECT_EQ(typed.or0(), KeptInUnit(InputUnit::Speed, 25, mph));
    currentSettings() = test::FpsWithFpsSecondary();
    w->refresh();
    EXPECT_EQ(w->Label(in::Speed1)->caption(), QStringLiteral("36.6666"));
    EXPECT_EQ(w->Case.exit[Speed][1], typed);
    ASSERT_TRUE(w->saveCase(QStringLiteral("mixed.lmo")));
    currentSettings() = mph;
    w->refresh();
    EXPECT_EQ(w->Label(in::Speed1)->caption(), QStringLiteral("25"));
    auto again = open();
    ASSERT_TRUE(again->loadCase(QStringLiteral("mixed.lmo")));
    again->refresh();
    EXPECT_EQ(again->Label(in::Speed1)->caption(), QStringLiteral("25"));
    EXPECT_EQ(again->Label(in::Speed2)->caption(), QStringLiteral("40"));
    EXPECT_DOUBLE_EQ(again->Result.departureSpeed[1].or0(), w->Result.departureSpeed[1].or0());
}

// The solve reads the case: a caption changed behind the window's back reaches no
// result, and the fields the inputs show are what was typed.
TEST_F(LinearMomentumWindowTest, TheSolveReadsTheCaseNotTheCaptions) {
    auto w = open();
    typePlaneCase(*w);
    const double v1 = ImpactSpeed(*w, 1);
    ASSERT_TRUE(std::isfinite(v1));
    w->Label(in::Speed1)->setCaption(QStringLiteral("99"));
    w->Label(in::Weight2)->setCaption(QStringLiteral("1"));
    w->Label(in::A2)->setCaption(QStringLiteral("200"));
    w->Option1(1)->click();  // stores the inputs again
    w->Check1(panel::InlineEbs)->click();
    w->Check1(panel::InlineEbs)->click();
    EXPECT_DOUBLE_EQ(ImpactSpeed(*w, 1), v1);
    EXPECT_DOUBLE_EQ(w->Result.impactSpeed[1].or0(), 54.64101615137755);
    EXPECT_EQ(w->Case.exit[Speed][1].or0(), 40);
}

// Cells typed into the iteration grid are kept in the case: a re-display shows them
// again (it once put back what the last file or AutoFill had left), a units change
// shows them in the new unit, and the case file keeps them.
TEST_F(LinearMomentumWindowTest, TypedGridCellsSurviveRedisplaysAndFiles) {
    auto w = open();
    typePlaneCase(*w);
    w->Command_Click(cmd::IterationMenu);
    type(*w, {{in::Minimum(column::V3), "30"},
              {in::Maximum(column::V3), "50"},
              {in::Interval(column::V3), "5"},
              {in::Bound(1), "-2.5"}});
    w->refresh();
    EXPECT_EQ(w->Label(in::Minimum(column::V3))->caption(), QStringLiteral("30"));
    EXPECT_EQ(w->Label(in::Interval(column::V3))->caption(), QStringLiteral("5"));
    EXPECT_EQ(w->Label(in::Bound(1))->caption(), QStringLiteral("-2.5"));
    Settings mph = currentSettings();
    mph.set(opt::SpeedFps, 0);
    mph.set(opt::SpeedMph);
    currentSettings() = mph;
    w->refresh();
    EXPECT_EQ(w->Label(in::Maximum(column::V3))->caption(), QStringLiteral("34.0909"));
    EXPECT_EQ(w->Case.grid[5][1].or0(), 50);
    currentSettings() = test::FpsWithFpsSecondary();
    ASSERT_TRUE(w->saveCase(QStringLiteral("typed-grid.lmo")));
    auto again = open();
    ASSERT_TRUE(again->loadCase(QStringLiteral("typed-grid.lmo")));
    again->refresh();
    EXPECT_EQ(again->Case.grid[5], w->Case.grid[5]);
    EXPECT_EQ(again->Label(in::Maximum(column::V3))->caption(), QStringLiteral("50"));
    EXPECT_EQ(again->Label(in::Bound(1))->caption(), QStringLiteral("-2.5"));
}

}  // namespace
}  // namespace molvane::lm
