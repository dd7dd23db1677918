#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <cmath>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/prompter.h"
#include "energy/coe/coe_file.h"
#include "energy/coe/coe_window.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::coe {
namespace {

const Quantity X(UnknownValue);

CollinearCase Collision(bool rearEnd, Quantity v1, Quantity v2, Quantity v3, Quantity v4, Quantity eb1, Quantity eb2) {
    CollinearCase c;
    c.rearEnd = rearEnd;
    c.headOn = !rearEnd;
    c.weight1 = 3000;
    c.weight2 = 3000;
    c.v1 = v1;
    c.v2 = v2;
    c.v3 = v3;
    c.v4 = v4;
    c.eb1 = eb1;
    c.eb2 = eb2;
    return c;
}

TEST(CollinearSolverTest, LoneUnknownByEnergyAndByMomentum) {
    const CollinearCase c = Collision(true, X, 0, 20, 20, 0, 0);
    const CollinearResult e = SolveCollinear(c, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(e.status, SolveStatus::Solved);
    EXPECT_EQ(e.kind, SolutionKind::Independent);
    EXPECT_EQ(e.message, "Independent E/M Solutions");
    EXPECT_EQ(e.solutionLine, "Energy Solution");
    EXPECT_NEAR(e.v1, std::sqrt(800.0), 1e-12);
    EXPECT_NEAR(e.momentumSolution.or0(), 40, 1e-12);
    const CollinearResult m = SolveCollinear(c, ShownSolution::Momentum, test::FpsWithMphSecondary());
    EXPECT_EQ(m.solutionLine, "Momentum Solution");
    EXPECT_NEAR(m.v1, 40, 1e-12);
    EXPECT_NEAR(m.pair[SpeedV1].or0(), 40, 1e-12);
    // Rear-struck unit 2 is pushed from straight behind.
    EXPECT_EQ(m.pdof2.or0(), 180);
    EXPECT_NEAR(m.closingSpeed.or0(), 40, 1e-9);

    // The V1 row takes W2 V2^2 without the sign of c2, as the method states it: with the
    // rear-end preset (c2 = -1) and V2 = 10, (1200000 + 1200000 - 300000) / 3000 = 700.
    const CollinearCase moving = Collision(true, X, 10, 20, 20, 0, 0);
    const CollinearResult r = SolveCollinear(moving, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_NEAR(r.energySolution.or0(), std::sqrt(700.0), 1e-12);
    EXPECT_NEAR(r.momentumSolution.or0(), 30, 1e-12);  // (60000 + 60000 - 30000) / 3000

    // A barrier speed from energy alone.
    const CollinearResult eb =
        SolveCollinear(Collision(false, 50, 30, 10, 10, 40, X), ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(eb.kind, SolutionKind::Barrier);
    EXPECT_EQ(eb.message, "EQUIVALENT BARRIER");
    EXPECT_NEAR(eb.pair[BarrierSpeed2].or0(), 40, 1e-9);
    EXPECT_TRUE(eb.x[BarrierSpeed2]);
    EXPECT_TRUE(eb.pair[SpeedV3].given());
}

TEST(CollinearSolverTest, Searches) {
    // V1 and V2: the first pass already agrees.
    const CollinearResult two =
        SolveCollinear(Collision(false, X, X, 10, 10, 40, 40), ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(two.kind, SolutionKind::Simultaneous);
    EXPECT_EQ(two.solutionLine, "Simultaneous Equations");
    EXPECT_EQ(two.message, "V1 = Energy / V2 = Momentum");
    EXPECT_EQ(two.passes, 1);
    EXPECT_NEAR(two.v1, 50, 1e-9);
    EXPECT_NEAR(two.v2, 30, 1e-9);

    // V1 with a common departure speed; the same answer on every run, whatever ran
    // before (the search keeps nothing between runs).
    const CollinearCase common = Collision(false, X, 10, X, X, 30, 30);
    const CollinearResult first = SolveCollinear(common, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(first.kind, SolutionKind::Simultaneous);
    EXPECT_TRUE(first.message.isEmpty());
    EXPECT_NEAR(first.v3, 20, 1e-3);
    EXPECT_EQ(first.v3, first.v4);
    EXPECT_NEAR(first.v1, 50, 1e-3);
    SolveCollinear(Collision(true, X, 0, X, X, 10, 10), ShownSolution::Energy, test::FpsWithMphSecondary());
    const CollinearResult again = SolveCollinear(common, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(again.v1, first.v1);
    EXPECT_EQ(again.passes, first.passes);

    // Departures whose cosines are negative never cross: the pass limit ends the search.
    CollinearCase back = common;
    back.headOn = false;
    back.angles = {Quantity(), 180, 0, 180, 180};
    const CollinearResult suspect = SolveCollinear(back, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(suspect.message, "INPUT DATA IS SUSPECT");
    EXPECT_NE(suspect.status, SolveStatus::Solved);
    EXPECT_FALSE(suspect.pair[SpeedV2].given());

    // Rear-end V1 and V2: V1 is the larger.
    const CollinearResult rear =
        SolveCollinear(Collision(true, X, X, 20, 25, 10, 10), ShownSolution::Energy, test::FpsWithMphSecondary());
    if (rear.status == SolveStatus::Solved) {
        EXPECT_GE(rear.v1, rear.v2);
    }
}

TEST(CollinearSolverTest, MessagesAndEmptyInputs) {
    // Each message is said at an input the case decides: V1 when no unknown is left,
    // the first unknown that cannot be solved with the others when there are too many.
    const CollinearCase known = Collision(false, 50, 30, 10, 10, 40, 40);
    const CollinearResult none = SolveCollinear(known, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(none.message, "NO UNKNOWNS");
    ASSERT_EQ(none.notes.size(), 1u);
    EXPECT_EQ(none.notes[0].field, InputOf(known, SpeedV1));
    const CollinearCase many = Collision(false, 50, X, X, 10, 40, 40);
    const CollinearResult tooMany = SolveCollinear(many, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_EQ(tooMany.message, "TOO MANY UNKNOWNS");
    ASSERT_EQ(tooMany.notes.size(), 1u);
    EXPECT_EQ(tooMany.notes[0].field, InputOf(many, SpeedV3));
    EXPECT_EQ(SolveCollinear(Collision(false, 50, 30, X, X, 40, 40), ShownSolution::Energy, test::FpsWithMphSecondary())
                  .message,
              "TOO MANY UNKNOWNS");
    const CollinearResult empty = SolveCollinear(Collision(false, X, 30, 10, Quantity(), 40, 40), ShownSolution::Energy,
                                                 test::FpsWithMphSecondary());
    EXPECT_EQ(empty.status, SolveStatus::NotEnoughInputs);
    EXPECT_TRUE(empty.message.isEmpty());
    ASSERT_EQ(empty.notes.size(), 1u);
    EXPECT_EQ(empty.notes[0].reason, "Missing");
    EXPECT_FALSE(empty.pair[SpeedV2].given());
    // A zero weight gives no solution, never a value that is not a number.
    CollinearCase light = Collision(true, X, 0, 20, 20, 0, 0);
    light.weight1 = 0;
    const CollinearResult unsolved = SolveCollinear(light, ShownSolution::Energy, test::FpsWithMphSecondary());
    EXPECT_NE(unsolved.status, SolveStatus::Solved);
    EXPECT_FALSE(unsolved.energySolution.given());
}

TEST(CollinearSolverTest, EquivalentBarrierFromATest) {
    CollinearCase c;
    c.testSpeed = 44;
    c.noDamageSpeed = 7;
    c.testCrush = 10;
    c.caseCrush = 10;
    EXPECT_EQ(EquivalentBarrierSpeed(c), Quantity(44));
    c.caseCrush = 5;
    EXPECT_NEAR(EquivalentBarrierSpeed(c).or0(), 7 + 37 * 0.5, 1e-12);
    c.testCrush = 0;
    EXPECT_TRUE(EquivalentBarrierSpeed(c).blank());
}

TEST(CollinearSolverTest, DiagramScale) {
    CollinearResult r;
    r.angles = {0, 180, 0, 0, 0};
    VelocityDiagramShape d = VelocityDiagram(r, 640, 480);
    EXPECT_NEAR(d.scale, 0.997, 1e-12);
    EXPECT_EQ(d.centreX, 319);
    // Four points with their arrowheads at the centre.
    EXPECT_EQ(d.segments.size(), 20u);
    EXPECT_EQ(d.segments[0].x2, d.centreX);
    r.v1 = 460;
    d = VelocityDiagram(r, 640, 480);
    EXPECT_NEAR(d.scale, 0.5, 1e-12);
    // Unit 1 approaches from 180: its vector runs to the left of the centre.
    EXPECT_LT(d.segments[0].x2, d.centreX);
}

TEST(CoeFileTest, LayoutAndUnknowns) {
    CollinearCase c = Collision(true, X, 0, 20, 20, 0, Quantity());
    c.angles = {Quantity(), 180, 180, 0, Quantity()};
    CaseWriter w;
    WriteCoeFile(w, c);
    const QStringList lines = w.content().split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 19);
    EXPECT_EQ(lines[2].trimmed(), "1");
    EXPECT_EQ(lines[6].trimmed(), "-99.9999");
    EXPECT_EQ(lines[9].trimmed(), "-99.9999");   // V1 "X"
    EXPECT_EQ(lines[14].trimmed(), "-99.9999");  // EB2 empty
    CollinearCase back;
    CaseReader r(w.bytes());
    ASSERT_TRUE(ReadCoeFile(r, back));
    EXPECT_TRUE(back.rearEnd);
    EXPECT_TRUE(back.angles[4].blank());
    EXPECT_TRUE(IsUnknown(back.v1));
    EXPECT_TRUE(IsUnknown(back.eb2));  // an empty input comes back as an unknown
    EXPECT_EQ(back.v3, Quantity(20));
    // Two values on one line read the same; a short file keeps what it read.
    CaseReader shortFile(QStringLiteral("1999 1 0\r\n180 0"));
    CollinearCase part;
    EXPECT_FALSE(ReadCoeFile(shortFile, part));
    EXPECT_TRUE(part.headOn);
    EXPECT_EQ(part.angles[2], Quantity(0));
    EXPECT_TRUE(part.angles[3].blank());
}

class CoeWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithMphSecondary();
    }
    static void Type(frmCOE& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        test::TypeIntoInput(w, inputs);
    }
    // The head-on case with V1 and V2 unknown: weights 3000 and 3000, V3 = V4 `ten`
    // and both barrier speeds `forty` (10 and 40 f/s in the unit set on show).
    static void TypeHeadOnSearch(frmCOE& w, const char* ten, const char* forty) {
        w.Check(1)->click();
        Type(w, {{Weight1, "3000"},
                 {Weight2, "3000"},
                 {SpeedV1, "X"},
                 {SpeedV2, "X"},
                 {SpeedV3, ten},
                 {SpeedV4, ten},
                 {BarrierSpeed1, forty},
                 {BarrierSpeed2, forty}});
    }
    // Four angles, both weights and three speeds, V2 the unknown; the barrier speeds
    // left to be typed.
    static void TypeLoneUnknown(frmCOE& w) {
        Type(w, {{AngleA1, "0"},
                 {AngleA2, "90"},
                 {AngleA3, "20"},
                 {AngleA4, "60"},
                 {Weight1, "3000"},
                 {Weight2, "3500"},
                 {SpeedV1, "44"},
                 {SpeedV2, "X"},
                 {SpeedV3, "20"},
                 {SpeedV4, "25"}});
    }
    // The rear-end preset with both weights 3000 lb, the units leaving at 20 ft/s and no
    // crush, and the two impact speeds as given ("X" for the unknown).
    static std::unique_ptr<frmCOE> OpenRearEnd(const char* v1, const char* v2) {
        auto w = test::OpenWindow<frmCOE>();
        w->Check(2)->click();
        Type(*w, {{Weight1, "3000"},
                  {Weight2, "3000"},
                  {SpeedV1, v1},
                  {SpeedV2, v2},
                  {SpeedV3, "20"},
                  {SpeedV4, "20"},
                  {BarrierSpeed1, "0"},
                  {BarrierSpeed2, "0"}});
        return w;
    }
};

TEST_F(CoeWindowTest, RearEndPresetWithTheSolutionToggle) {
    auto w = test::OpenWindow<frmCOE>();
    EXPECT_EQ(w->Frame(1)->title(), "Energy  -  (LHCS/R)");
    w->Check(2)->click();
    Type(*w, {{Weight1, "3000"},
              {Weight2, "3000"},
              {SpeedV1, "x"},
              {SpeedV2, "0"},
              {SpeedV3, "20"},
              {SpeedV4, "20"},
              {BarrierSpeed1, "0"},
              {BarrierSpeed2, "0"}});
    EXPECT_EQ(w->Label(SpeedV1)->caption(), "x");
    EXPECT_EQ(w->bindings().inputNote(SpeedV1), "");
    EXPECT_EQ(w->Frame(3)->title(), "Independent E/M Solutions");
    EXPECT_EQ(w->Label1->text(), "Energy Solution");
    EXPECT_EQ(w->LabelB(1)->text(), " 28.2842  f/s");
    EXPECT_EQ(w->Data1(13)->text(), " 28.2842  f/s");
    EXPECT_TRUE(w->LabelB(1)->styleSheet().contains("0, 0, 255"));
    EXPECT_EQ(w->Data2(1)->text(), " 180  degrees");
    // The preset's angles are stored.
    EXPECT_EQ(w->Label(AngleA2)->caption(), "180");
    ASSERT_TRUE(w->Command(frmCOE::SolutionToggle)->isVisibleTo(w.get()));
    w->Command(frmCOE::SolutionToggle)->click();
    EXPECT_EQ(w->Label1->text(), "Momentum Solution");
    EXPECT_EQ(w->LabelB(1)->text(), " 40  f/s");
    EXPECT_EQ(w->Data1(13)->text(), " 40  f/s");
    EXPECT_EQ(w->Command(frmCOE::SolutionToggle)->text(), "Click for Energy Solution");
    // Any edit shows the energy solution again.
    Type(*w, {{SpeedV3, "20"}});
    EXPECT_EQ(w->Label1->text(), "Energy Solution");
    // The diagram takes the output panels' place.
    w->Command_Click(frmCOE::Graphics);
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(5)->isVisibleTo(w.get()));
    w->refresh();
    EXPECT_FALSE(w->Picture1->isVisibleTo(w.get()));
}

// The energy row of a lone V2 is a signed root: with the rear-end preset and V1 =
// sqrt(600), V2 = -sqrt(200), unit 2 moving back along the line. The result pair and
// the unit panel show it with its sign, and the barrier speeds of 0 say nothing.
TEST_F(CoeWindowTest, ASignedSpeedShowsWithItsSign) {
    auto w = OpenRearEnd("24.494897", "X");
    EXPECT_EQ(w->LabelB(3)->text(), "-14.1421  f/s");
    EXPECT_EQ(w->Data2(13)->text(), "-14.1421  f/s");
    EXPECT_EQ(w->Data2(14)->text(), "-9.6423  M/H");
    EXPECT_EQ(w->Data2(3)->text(), " 34.1421  f/s");  // delta-V from -14.1421 to 20
    for (int i = Weight1; i <= BarrierSpeed2; ++i) EXPECT_EQ(w->bindings().inputNote(i), "") << i;
}

// Over the rear-end case, an input that makes the case impossible shows no solution,
// the pairs and the solution caption included, and the input says why.
TEST_F(CoeWindowTest, ImpossibleInputsShowNothingAndSayWhy) {
    const struct {
        int input;
        const char *typed, *reason;
    } cases[] = {
        {Weight1, "0", "Must be above 0"},
        {Weight2, "-1", "Must be above 0"},
        {Weight1, "1e308", "Gives no possible result"},
        {SpeedV3, "1e308", "Gives no possible result"},
        {BarrierSpeed1, "1e308", "Gives no possible result"},
        {SpeedV3, "-1", "Below 0: counted as an unknown"},
        {AngleA1, "abc", "Not a number"},
        {AngleA3, "abc", "Not a number"},
        // The unknown typed over: a value beyond any case, and a case left with none.
        {SpeedV1, "1e308", "Gives no possible result"},
        {SpeedV1, "0", "NO UNKNOWNS"},
    };
    for (const auto& c : cases) {
        auto w = OpenRearEnd("X", "0");
        ASSERT_EQ(w->LabelB(1)->text(), " 28.2842  f/s");
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_EQ(w->LabelB(1)->text(), "") << c.typed;
        EXPECT_EQ(w->Data1(13)->text(), "") << c.typed;
        EXPECT_NE(w->Frame(3)->title(), "Independent E/M Solutions") << c.typed;
        EXPECT_EQ(w->Label1->text(), "") << c.typed;
        EXPECT_EQ(w->bindings().inputNote(c.input).toStdString(), c.reason) << c.input << " " << c.typed;
        EXPECT_FALSE(w->bindings().reasonOnShow(c.input).isEmpty()) << c.input << " " << c.typed;
    }
    // The reason goes with its cause.
    auto w = OpenRearEnd("X", "0");
    test::TypeOver(*w, SpeedV1, QStringLiteral("0"));
    test::TypeOver(*w, SpeedV1, QStringLiteral("X"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->LabelB(1)->text(), " 28.2842  f/s");
}

// An input left empty once anything is typed is said by its name, the first of them
// and then the next: the window shows no solution and says why, and a new window says
// nothing.
TEST_F(CoeWindowTest, AnEmptyInputIsSaidOnceAnythingIsTyped) {
    auto w = test::OpenWindow<frmCOE>();
    EXPECT_EQ(w->bindings().noteLineText(), "");
    TypeLoneUnknown(*w);
    EXPECT_EQ(w->bindings().noteLineText(), "EBSpeed 1: Missing");
    EXPECT_EQ(w->LabelB(3)->text(), "");
    EXPECT_EQ(w->Frame(3)->title(), "");
    Type(*w, {{BarrierSpeed1, "0"}});
    EXPECT_EQ(w->bindings().noteLineText(), "EBSpeed 2: Missing");
    Type(*w, {{BarrierSpeed2, "0"}});
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->LabelB(3)->text(), "-26.2977  f/s");
}

// Opened in a laptop's document area (the program maximised), the window takes the room its solutions need
// from the start: a lone unknown's solution with its toggle, and then too many
// unknowns, change neither its size nor where its panels and commands stand.
TEST_F(CoeWindowTest, SolutionsComingAndGoingMoveNothing) {
    test::DocumentArea area;
    auto* w = area.open<frmCOE>();
    QMdiSubWindow* sub = area.subWindow();
    test::SettleLayouts();
    const auto places = [&] {
        QStringList out{QStringLiteral("%1x%2").arg(sub->width()).arg(sub->height())};
        for (QWidget* c : std::initializer_list<QWidget*>{w->Frame(Unit1OutputPanel), w->Frame(Unit2OutputPanel),
                                                          w->Command(frmCOE::SaveFile), w->Command(frmCOE::OpenFile)})
            out << QStringLiteral("%1,%2").arg(c->mapTo(w, QPoint()).x()).arg(c->mapTo(w, QPoint()).y());
        return out.join(u' ').toStdString();
    };
    const std::string opened = places();
    TypeLoneUnknown(*w);
    Type(*w, {{BarrierSpeed1, "0"}, {BarrierSpeed2, "0"}});
    test::SettleLayouts();
    ASSERT_EQ(w->Frame(3)->title(), "Independent E/M Solutions");
    ASSERT_TRUE(w->Command(frmCOE::SolutionToggle)->isVisibleTo(w));
    EXPECT_EQ(places(), opened);
    test::TypeOver(*w, SpeedV3, QStringLiteral("X"));
    test::SettleLayouts();
    ASSERT_EQ(w->Frame(3)->title(), "TOO MANY UNKNOWNS");
    EXPECT_EQ(places(), opened);
}

// A value beyond any case says so where it stands, however the case was typed: a Speed
// (V1) of 1e308 typed first blanked every result with the reason at the barrier speed
// typed last.
TEST_F(CoeWindowTest, AValueBeyondAnyCaseIsNamedWhateverWasTypedLast) {
    const std::initializer_list<std::pair<int, const char*>> rest = {
        {Weight1, "3000"}, {Weight2, "3000"},    {SpeedV2, "X"},      {SpeedV3, "20"},
        {SpeedV4, "20"},   {BarrierSpeed1, "0"}, {BarrierSpeed2, "0"}};
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "V1 typed first" : "V1 typed last");
        auto w = test::OpenWindow<frmCOE>();
        w->Check(2)->click();
        if (first) Type(*w, {{SpeedV1, "1e308"}});
        Type(*w, rest);
        if (!first) Type(*w, {{SpeedV1, "1e308"}});
        EXPECT_EQ(w->LabelB(3)->text(), "");
        EXPECT_EQ(w->bindings().noteLineText(), "Speed (V1): Gives no possible result");
        EXPECT_FALSE(w->bindings().reasonOnShow(SpeedV1).isEmpty());
    }
}

TEST_F(CoeWindowTest, HeadOnSearchMessagesAndBarrierPanel) {
    auto w = test::OpenWindow<frmCOE>();
    TypeHeadOnSearch(*w, "10", "40");
    EXPECT_EQ(w->Label1->text(), "Simultaneous Equations");
    EXPECT_EQ(w->Frame(3)->title(), "V1 = Energy / V2 = Momentum");
    EXPECT_EQ(w->LabelB(1)->text(), " 50  f/s");
    EXPECT_EQ(w->LabelB(3)->text(), " 30  f/s");
    EXPECT_FALSE(w->Command(frmCOE::SolutionToggle)->isVisibleTo(w.get()));
    Type(*w, {{SpeedV1, "50"}, {SpeedV2, "30"}, {SpeedV3, "X"}, {SpeedV4, "X"}});
    EXPECT_EQ(w->Frame(3)->title(), "TOO MANY UNKNOWNS");
    EXPECT_EQ(w->Data1(13)->text(), "");
    EXPECT_EQ(w->LabelB(1)->text(), "");

    // "00" opens the panel; equal crushes give the test speed; Cancel keeps the input.
    Type(*w, {{SpeedV3, "10"}, {SpeedV4, "10"}, {BarrierSpeed1, "00"}});
    EXPECT_TRUE(w->barrierPanelShown());
    EXPECT_EQ(w->EbTargetIndex, BarrierSpeed1);
    EXPECT_EQ(w->editLabelIndex(), TestSpeed);
    EXPECT_EQ(w->Case.eb1, Quantity(40));
    Type(*w, {{TestSpeed, "44"}, {NoDamageSpeed, "7"}, {TestCrush, "10"}, {CaseCrush, "10"}});
    w->Command(frmCOE::Cancel)->click();
    EXPECT_FALSE(w->barrierPanelShown());
    EXPECT_EQ(w->Label(BarrierSpeed1)->caption(), "40");
    Type(*w, {{BarrierSpeed1, "00"}});
    w->Command(frmCOE::Accept)->click();
    EXPECT_EQ(w->Label(BarrierSpeed1)->caption(), "44");
    EXPECT_EQ(w->Case.eb1, Quantity(44));
    EXPECT_EQ(w->Frame(3)->title(), "NO UNKNOWNS");
}

// The searches' cases typed in f/s and in M/H give the same answer, read in f/s: a
// speed converted from M/H is a hair off the f/s it stands for, so the two laws agree
// within the search's tolerance without matching, and the answer is that pass's, not
// the next move's (the two-speed search showed V1 75 f/s typed in M/H).
TEST_F(CoeWindowTest, EachSearchGivesOneAnswerInEitherSpeedUnit) {
    const struct {
        const char* units;
        Settings settings;
        const char *ten, *thirty, *forty;  // 10, 30 and 40 f/s as typed
    } unitSets[] = {
        {"f/s", test::FpsWithFpsSecondary(), "10", "30", "40"},
        {"M/H", test::MphWithFpsSecondary(), "6.81818181818182", "20.4545454545455", "27.2727272727273"},
    };
    for (const auto& u : unitSets) {
        SCOPED_TRACE(u.units);
        currentSettings() = u.settings;
        auto w = test::OpenWindow<frmCOE>();
        // V1 and V2: the first pass meets the test with V1 50, V2 30.
        TypeHeadOnSearch(*w, u.ten, u.forty);
        EXPECT_EQ(w->Frame(3)->title(), "V1 = Energy / V2 = Momentum");
        EXPECT_EQ(w->LabelB(2)->text(), " 50  f/s");
        EXPECT_EQ(w->LabelB(4)->text(), " 30  f/s");
        EXPECT_EQ(w->Data1(14)->text(), " 50  f/s");
        // V1 with the common departure speed: V1 close to 50, V3 = V4 close to 20.
        Type(*w,
             {{SpeedV2, u.ten}, {SpeedV3, "X"}, {SpeedV4, "X"}, {BarrierSpeed1, u.thirty}, {BarrierSpeed2, u.thirty}});
        EXPECT_EQ(w->Label1->text(), "Simultaneous Equations");
        EXPECT_NEAR(w->Result.v1, 50, 1e-3);
        EXPECT_NEAR(w->Result.v3, 20, 1e-3);
        EXPECT_EQ(w->Result.v3, w->Result.v4);
    }
}

// V1, V2 and V3 unknown with V4 typed: neither search solves three speeds with a fourth
// given (the common-speed search would read V2's unknown as a speed and write V3 = V4
// over the typed 25). No result, the reason said, and the typed input kept.
TEST_F(CoeWindowTest, ThreeUnknownSpeedsWithV4TypedAreTooMany) {
    for (const Settings& settings : {test::FpsWithFpsSecondary(), test::MphWithFpsSecondary()}) {
        currentSettings() = settings;
        auto w = test::OpenWindow<frmCOE>();
        Type(*w, {{AngleA1, "0"},
                  {AngleA2, "90"},
                  {AngleA3, "30"},
                  {AngleA4, "60"},
                  {Weight1, "3000"},
                  {Weight2, "4000"},
                  {SpeedV1, "X"},
                  {SpeedV2, "X"},
                  {SpeedV3, "X"},
                  {SpeedV4, "25"},
                  {BarrierSpeed1, "20"},
                  {BarrierSpeed2, "25"}});
        EXPECT_EQ(w->Frame(3)->title(), "TOO MANY UNKNOWNS");
        EXPECT_EQ(w->Label1->text(), "");
        EXPECT_EQ(w->bindings().inputNote(SpeedV3), "TOO MANY UNKNOWNS");
        for (int b = 1; b <= 12; ++b) EXPECT_EQ(w->LabelB(b)->text(), "") << b;
        EXPECT_EQ(w->Data2(13)->text(), "");
        EXPECT_EQ(w->Data2(5)->text(), "");
        EXPECT_EQ(w->Label(SpeedV4)->caption(), "25");
        // All four unknown: too many for either search.
        test::TypeOver(*w, SpeedV4, QStringLiteral("X"));
        EXPECT_EQ(w->Frame(3)->title(), "TOO MANY UNKNOWNS");
        EXPECT_EQ(w->LabelB(3)->text(), "");
    }
}

TEST_F(CoeWindowTest, AnglesAreKeptInTheWindowsFrame) {
    auto w = test::OpenWindow<frmCOE>();
    // As typed while typing: the first approach angle is the reference direction, and
    // shows as such once it is complete, before the next angle is typed in its frame.
    Type(*w, {{AngleA1, "90"}});
    EXPECT_EQ(w->Label(AngleA1)->caption(), "90");
    EXPECT_EQ(w->Case.angles[1], Quantity(180));
    Type(*w, {{AngleA2, "30"}});
    EXPECT_EQ(w->Label(AngleA1)->caption(), "180");
    EXPECT_EQ(w->Label(AngleA2)->caption(), "30");
    Type(*w, {{AngleA3, "200"}});
    EXPECT_EQ(w->Case.angles[2], Quantity(30));
    EXPECT_EQ(w->Case.angles[3], Quantity(200));
    w->refresh();
    EXPECT_EQ(w->Label(AngleA1)->caption(), "180");
    EXPECT_EQ(w->Label(AngleA3)->caption(), "200");
    // Text that is no number stays as typed when it is left, with its reason, and the
    // angle holds no value: not the 180 or 0 a 0 would be.
    for (const int angle : {int(AngleA1), int(AngleA2), int(AngleA3), int(AngleA4)}) {
        Type(*w, {{angle, "12e\r"}});
        EXPECT_EQ(w->Label(angle)->caption(), "12e") << angle;
        EXPECT_EQ(w->bindings().inputNote(angle), "Not a number") << angle;
        EXPECT_TRUE(w->Case.angles[std::size_t(angle)].blank()) << angle;
    }
}

TEST_F(CoeWindowTest, CaseRoundTrip) {
    auto w = test::OpenWindow<frmCOE>();
    w->Check(2)->click();
    Type(*w, {{Weight1, "3000"},
              {Weight2, "4000"},
              {SpeedV1, "X"},
              {SpeedV2, "5"},
              {SpeedV3, "20"},
              {SpeedV4, "22"},
              {BarrierSpeed1, "10"},
              {BarrierSpeed2, "12"}});
    ASSERT_TRUE(w->saveCase(QStringLiteral("case.coe")));
    auto back = test::OpenWindow<frmCOE>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("case.coe")));
    back->refresh();
    EXPECT_TRUE(back->Check(2)->isChecked());
    EXPECT_EQ(back->Label(SpeedV1)->caption(), "X");
    EXPECT_EQ(back->Label(Weight2)->caption(), "4000");
    EXPECT_EQ(back->LabelB(1)->text(), w->LabelB(1)->text());
    writeFile(QStringLiteral("bad.coe"), "nothing here\r\n");
    prompter->answers.push_back(1);
    EXPECT_FALSE(back->loadCase(QStringLiteral("bad.coe")));
    EXPECT_EQ(back->Label(Weight2)->caption(), "4000");
}

}  // namespace
}  // namespace molvane::coe
