/*
 * Drives the separation window by typing, keys, clicks, case files and hand-overs, and checks its
 * labels, the files it writes and the windows it hands a case to. The tests run in foot-per-second
 * units set by the fixture, and most start from one worked example that gives 100 ft. Steps within
 * a test build on each other, so their order matters. Settings, module registry, hand-over flags
 * and the factor request are reached through shared accessors rather than through the window, so a
 * test sets them up before the step that uses them.
 */
#include "avoidance/separation/separation_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "animation/stride/stride_window.h"
#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "forms/module_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane::msd {
namespace {

class SeparationWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        // Comes after the base set-up, so that these are the settings in force when a test opens
        // its window. The expected " 60  f/s" and "ft" texts rest on them.
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDMSD> open() { return test::OpenWindow<frmTDMSD>(); }
    // Both vehicles have the same factor and speed, so their stopping distances of 60^2 / (2 * .7
    // * 32.2) = 79.858 cancel and the result is 10 + 60 * 1.5 = 100 ft. Typing replaces what an
    // input holds, so this also restores the example after a bad value.
    static void typeExample(frmTDMSD& w) {
        test::TypeOver(w, {{Factor1Input, ".7"},
                           {Speed1Input, "60"},
                           {ReactionTimeInput, "1.5"},
                           {SafeDistanceInput, "10"},
                           {Factor2Input, ".7"},
                           {Speed2Input, "60"}});
    }
    // The state for a blank input or a factor of 0. Input below 0 is another state, in which the
    // separation does not read "N/A" and the outputs are emptied too.
    static void expectNoResult(frmTDMSD& w) {
        EXPECT_EQ(w.Label20(1)->text(), QStringLiteral("N/A"));
        for (int i : {14, 22, 23, 29, 30}) EXPECT_EQ(w.Label3(i)->text(), QStringLiteral("Interactive Formula")) << i;
    }

    // A receiver registered as the program registers it, counting the windows made and
    // the hand-overs an open window takes.
    template <class W>
    void registerCounted(int& made, int& received) {
        // Starts from the window's own module entry and replaces just the two functions, which
        // still do the real work after counting.
        ModuleInfo m = W::moduleInfo();
        m.create = [&made](const CaseOpening& opening) {
            ++made;
            return NewModuleWindow<W>(opening);
        };
        m.receive = [&received](QObject* o, const CaseOpening& opening) {
            ++received;
            ReceiveHandedOverCase<W>(o, opening);
        };
        // A failed ASSERT leaves only this helper: the test is marked as failed, but its body runs
        // on.
        ASSERT_TRUE(currentModules()->add(m));
    }
};

// The factors start blank and the other inputs at 0. The blank factors are what keeps the
// separation from being formed, though their outputs read as 0.
TEST_F(SeparationWindowTest, NewWindowShowsZerosAndNoSeparation) {
    auto w = open();
    EXPECT_TRUE(w->Label(Factor1Input)->caption().isEmpty());
    EXPECT_TRUE(w->Label(Factor2Input)->caption().isEmpty());
    for (int i : {Speed1Input, ReactionTimeInput, SafeDistanceInput, Speed2Input})
        EXPECT_EQ(w->Label(i)->caption(), QStringLiteral("0")) << i;
    EXPECT_EQ(w->Label3(8)->text(), QStringLiteral(".0000  g"));
    EXPECT_EQ(w->Label3(4)->text(), QStringLiteral(" 0  f/s"));
    expectNoResult(*w);
    EXPECT_TRUE(w->Frame(4)->isHidden());
    EXPECT_EQ(w->editLabelIndex(), Factor1Input);
}

// A size below 0 ("-1") or a separation that overflows shows no result and no
// formula with numbers: the input says why, and the example comes back.
TEST_F(SeparationWindowTest, ImpossibleInputShowsNoResultsAndSaysWhy) {
    auto w = open();
    const struct {
        int input;
        const char* text;
        QString reason;
    } cases[] = {{Factor1Input, "-1", rule::MustNotBeBelowZero()},
                 {Speed1Input, "-1", rule::MustNotBeBelowZero()},
                 {ReactionTimeInput, "-1", rule::MustNotBeBelowZero()},
                 {SafeDistanceInput, "-1", rule::MustNotBeBelowZero()},
                 {Factor2Input, "-1", rule::MustNotBeBelowZero()},
                 {Speed2Input, "-1", rule::MustNotBeBelowZero()},
                 {SafeDistanceInput, "1e308", Bindings::NoPossibleResult()}};
    for (const auto& c : cases) {
        // Retyped in each round, so that one input alone is bad; otherwise the "-1" of the round
        // before would still stand and could be the cause.
        typeExample(*w);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.text));
        for (int i : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 15, 16})
            EXPECT_TRUE(w->Label3(i)->text().isEmpty()) << c.text << " " << i;
        // The example's " 100  ft" contains a 0, so a result left standing from before the bad
        // input is caught here.
        EXPECT_FALSE(w->Label20(1)->text().contains(QLatin1Char('0'))) << w->Label20(1)->text().toStdString();
        for (int i : {14, 22, 23, 29, 30}) EXPECT_EQ(w->Label3(i)->text(), QStringLiteral("Interactive Formula")) << i;
        EXPECT_EQ(w->Label(c.input)->toolTip(), c.reason) << c.input << " " << c.text;
    }
    typeExample(*w);
    EXPECT_EQ(w->Label20(1)->text(), QStringLiteral(" 100  ft"));
    // The reason is given in the tool tip alone; no message box interrupts the typing.
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(SeparationWindowTest, TypingRecomputesAtOnceAndFormulaeToggle) {
    auto w = open();
    typeExample(*w);
    EXPECT_EQ(w->Label20(1)->text(), QStringLiteral(" 100  ft"));
    EXPECT_EQ(w->Label3(14)->text(), QStringLiteral("MSD = 10 + 60 * 1.5 + (79.858 - 79.858)"));
    EXPECT_EQ(w->Label3(13)->text(),
              QStringLiteral("MSD =  Do + V1 *  Tr + (V1 ^ 2 / (2 * F1 * g) - V2 ^ 2 / (2 * F2 * g))"));
    // Every character recomputes: "6" of "60" gives V2 6 ft/s.
    test::TypeOver(*w, Speed2Input, QStringLiteral("6"));
    EXPECT_EQ(w->Label3(4)->text(), QStringLiteral(" 6  f/s"));
    // With V2 at 6 the second stopping distance is 36 / 45.08 = .7985, so the separation grows to
    // about 179.06 ft.
    EXPECT_NE(w->Label20(1)->text(), QStringLiteral(" 100  ft"));
    // An emptied input forms no separation (as the same case saved and read back).
    test::TypeOver(*w, Speed2Input, QString());
    expectNoResult(*w);
    test::TypeOver(*w, Speed2Input, QStringLiteral("60"));
    EXPECT_EQ(w->Label20(1)->text(), QStringLiteral(" 100  ft"));
    // A factor of 0 takes the result away again.
    test::TypeOver(*w, Factor1Input, QStringLiteral("0"));
    // F1 is a divisor in V1 ^ 2 / (2 * F1 * g), so 0 has no stopping distance to offer.
    expectNoResult(*w);
    w->Command(1)->click();
    EXPECT_FALSE(w->Frame(4)->isHidden());
    w->Command(1)->click();
    EXPECT_TRUE(w->Frame(4)->isHidden());
    EXPECT_TRUE(prompter->shown.empty());
}

// Return on the last input goes to the first and Up on the first goes back to the last. Down from
// the speed, input 2, must land on 4, as there is no input 3. The focused control is asked for
// anew before each key because the key before moved it.
TEST_F(SeparationWindowTest, KeysWalkTheSixInputsRound) {
    auto w = open();
    w->Label_Click(Speed2Input);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), Factor1Input);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), Speed2Input);
    w->Label_Click(Speed1Input);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), ReactionTimeInput);
}

TEST_F(SeparationWindowTest, CaseFileRoundTripAndBlanksFromAFile) {
    auto w = open();
    typeExample(*w);
    ASSERT_TRUE(w->saveCase(path("case.msd")));
    // The marker line, then factor 1, speed 1, reaction time, safe distance, factor 2 and speed 2,
    // with no line end after the last.
    EXPECT_EQ(readFile("case.msd"), QByteArray(" 2000 \r\n .7  60  1.5  10  .7  60 "));
    auto other = open();
    ASSERT_TRUE(other->loadCase(path("case.msd")));
    EXPECT_EQ(other->Label(Factor2Input)->caption(), QStringLiteral(".7"));
    EXPECT_EQ(other->Label20(1)->text(), QStringLiteral(" 100  ft"));
    EXPECT_TRUE(other->caption().endsWith(path("case.msd")));

    // An empty F2 is saved as 0, an empty V2 as the blank marker.
    test::TypeOver(*other, Factor2Input, QString());
    test::TypeOver(*other, Speed2Input, QString());
    ASSERT_TRUE(other->saveCase(path("blanks.msd")));
    EXPECT_EQ(readFile("blanks.msd"), QByteArray(" 2000 \r\n .7  60  1.5  10  0 -99.9999 "));

    // Blanks read from a file stay blank: no separation, empty labels.
    writeFile("blank.msd", " 2000 \r\n .7  60 -99.9999  10  .7  60 ");
    auto third = open();
    // Filled first, so that the empty reaction time below shows that loading cleared a value and
    // did not merely leave a blank one.
    typeExample(*third);
    ASSERT_TRUE(third->loadCase(path("blank.msd")));
    EXPECT_TRUE(third->Label(ReactionTimeInput)->caption().isEmpty());
    EXPECT_TRUE(third->Label3(15)->text().isEmpty());
    expectNoResult(*third);
    // A short file leaves what it does not reach; a file that is no case changes nothing.
    writeFile("short.msd", " 2000 \r\n .5  44 ");
    ASSERT_TRUE(third->loadCase(path("short.msd")));
    EXPECT_EQ(third->Label(Factor1Input)->caption(), QStringLiteral(".5"));
    // The short file holds two values, so this 60 is still the one read from blank.msd.
    EXPECT_EQ(third->Label(Speed2Input)->caption(), QStringLiteral("60"));
    writeFile("bad.msd", "not a case");
    // Queued before the load, since the refusal asks for its answer while loadCase runs.
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(third->loadCase(path("bad.msd")));
    EXPECT_EQ(third->Label(Factor1Input)->caption(), QStringLiteral(".5"));
    EXPECT_EQ(readFile("bad.msd"), QByteArray("not a case"));
}

TEST_F(SeparationWindowTest, LastCaseIsKeptOnClosingAndReadByTheNextWindow) {
    {
        auto w = open();
        typeExample(*w);
        // Closing is what writes LastFile.msd; nothing here saves by hand.
        w->close();
    }
    EXPECT_EQ(readFile("LastFile.msd"), QByteArray(" 2000 \r\n .7  60  1.5  10  .7  60 "));
    auto next = open();
    EXPECT_EQ(next->Label(Speed1Input)->caption(), QStringLiteral("60"));
    EXPECT_EQ(next->Label20(1)->text(), QStringLiteral(" 100  ft"));
}

TEST_F(SeparationWindowTest, PickedUpFactorGoesIntoTheFrontVehicle) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    typeExample(*w);
    w->activate();
    w->Option4(Factor2Input)->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    // The request records which input asked, and this is how the .6 reaches vehicle 2 while
    // vehicle 1 keeps its .7.
    EXPECT_EQ(adfRequest().AdfTargetIndex, Factor2Input);
    ASSERT_TRUE(TransferAdf(0.6).ok);
    AdfFormClosed();
    // The window takes the transferred factor over by the time it is refreshed, and the option is
    // then released.
    w->refresh();
    EXPECT_EQ(w->Label(Factor2Input)->caption(), QStringLiteral(".6"));
    EXPECT_EQ(w->Label(Factor1Input)->caption(), QStringLiteral(".7"));
    EXPECT_EQ(w->Label3(1)->text(), QStringLiteral(".6000  g"));
    EXPECT_FALSE(w->Option4(Factor2Input)->isChecked());
}

// Both senders reach the receivers' default windows: the first hand-over makes and
// loads the window, a later one is taken by the open window, each exactly once.
TEST_F(SeparationWindowTest, HandOversReachTheReceiversOnce) {
    // The registered functions count through references to these locals, so they must stand as
    // long as a hand-over can run.
    int strideMade = 0, strideReceived = 0, twoUnitMade = 0, twoUnitReceived = 0;
    registerCounted<zs::frmTDZSTRIDE>(strideMade, strideReceived);
    registerCounted<tdmv::frmTDMV>(twoUnitMade, twoUnitReceived);
    handoverFlags().AutoLoadOn = true;
    auto w = open();
    typeExample(*w);

    w->Command(5)->click();
    EXPECT_EQ(strideMade, 1);
    // A window made for a hand-over gets the case while it is being made, so receive must not run
    // as well, or the case would be loaded twice.
    EXPECT_EQ(strideReceived, 0);
    auto* stride = qobject_cast<zs::frmTDZSTRIDE*>(currentModules()->defaultWindow(u"ZSTRIDE"));
    ASSERT_TRUE(stride);
    // Vehicle 2's stopping distance, with 45.08 = 2 * .7 * 32.2, about 79.858 ft. Vehicle 1 starts
    // the 100 ft separation further away, at 179.858, the figure also found in the transfer file.
    const double dss2 = 3600 / 45.08;
    EXPECT_NEAR(stride->Case.StartDistance[2].or0(), dss2, 1e-9);
    EXPECT_NEAR(stride->Case.StartDistance[1].or0(), dss2 + 100, 1e-9);
    EXPECT_EQ(stride->Case.VehicleWidth[1], 7);
    EXPECT_EQ(stride->Case.VehicleLength[2], 20);
    // The stopping time enters as shown, cut to 2.6619. The full root is about 2.66193, which this
    // tolerance would refuse.
    EXPECT_NEAR(stride->Case.TotalTime.or0(), 2.6619 + 1.5, 1e-12);
    const QByteArray zsd = readFile("MSD2ZSTRIDExfer.zsd");
    EXPECT_TRUE(zsd.startsWith(" 2 \r\n 1  0  179.858030168589  0  0  7  20  0  0  0 \r\n"))
        << zsd.left(80).constData();

    w->Command(4)->click();
    EXPECT_EQ(twoUnitMade, 1);
    auto* twoUnit = qobject_cast<tdmv::frmTDMV*>(currentModules()->defaultWindow(u"TDM"));
    ASSERT_TRUE(twoUnit);
    EXPECT_TRUE(twoUnit->Option7(2)->isChecked());  // "Parallel"
    EXPECT_TRUE(twoUnit->Option6(1)->isChecked());  // "From Start"
    EXPECT_TRUE(twoUnit->Check2(0)->isChecked());   // "Activate"
    EXPECT_EQ(twoUnit->Label(tdmv::InitialSeparationInput)->caption(), QStringLiteral("100"));
    EXPECT_TRUE(readFile("MDSxfer.tdm").startsWith(" 1996 \r\nFalse\r\nTrue\r\nFalse\r\n .7 "));

    // Open now: the next hand-overs are taken by the open windows, once each.
    test::TypeOver(*w, Speed1Input, QStringLiteral("88"));
    w->Command(5)->click();
    w->Command(4)->click();
    EXPECT_EQ(strideMade, 1);
    EXPECT_EQ(twoUnitMade, 1);
    EXPECT_EQ(strideReceived, 1);
    EXPECT_EQ(twoUnitReceived, 1);
    EXPECT_NEAR(stride->Case.Unit[1].initialSpeed.or0(), 88, 1e-12);
    EXPECT_TRUE(handoverFlags().AutoLoadOn);
    // Both windows were made through the registry and are held here by plain pointers, so the test
    // closes them itself.
    stride->close();
    twoUnit->close();
}

}  // namespace
}  // namespace molvane::msd
