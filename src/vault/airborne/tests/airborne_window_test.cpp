// The airborne window typed with real keys: the reference case shown, the angle and
// the third point excluding each other, AutoFill and the optimum-angle table, the
// trajectory drawn frame by frame on a fake clock with its output files, the copy of
// the speed and the case file.

#include "vault/airborne/airborne_window.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/anim_state.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "forms/animation_runner.h"
#include "forms/copy_option.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "vault/common/trajectory_view.h"

namespace molvane::flv {
namespace {

class AirborneWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::UnitSettings(QStringLiteral("f/s"));
        currentClock() = clock;
    }
    std::unique_ptr<frmVault> open() { return test::OpenWindow<frmVault>(1300, 760); }
    // The reference case: a landing 50 ft on and 5 ft down, a take-off angle of 30.
    std::unique_ptr<frmVault> openWithCase() {
        auto w = open();
        for (const auto& [i, text] : {std::pair{LandingX, "50"}, std::pair{LandingY, "-5"}, std::pair{Angle, "30"}})
            type(*w, i, text);
        return w;
    }
    static void type(frmVault& w, int i, const char* text) { test::TypeIntoInput(w, i, QString::fromLatin1(text)); }
};

TEST_F(AirborneWindowTest, TypedLandingAndAngleShowTheSpeedAndTheOptimum) {
    auto w = openWithCase();
    EXPECT_EQ(w->Dataout(CopiedOutput)->text(), " 39.8071  f/s");
    EXPECT_EQ(w->Dataout(FlightTimeOut)->text(), " 1.4503  seconds");
    EXPECT_EQ(w->Dataout(ApexTimeOut)->text(), " .6181  seconds");
    EXPECT_EQ(w->Dataout(HeightOut)->text(), " 6.1514  ft");
    EXPECT_EQ(w->Dataout(ApexDistanceOut)->text(), " 21.3091  ft");
    EXPECT_TRUE(w->Dataout(OptimumAngleOut)->text().startsWith("42.1447"));
    EXPECT_EQ(w->LabelF(3)->text(), "39.8071 = Sqr(16.1*2500/(.75 * (50*.5773-(-5)))");
    EXPECT_EQ(w->Label8->text(), "or");

    // The copy puts the speed's number on the clipboard; the next edit takes the mark off.
    w->copy->button()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "39.8071");
    type(*w, Angle, "35");
    EXPECT_FALSE(w->copy->marked());

    // A third point removes the angle and the speed is the one through it.
    type(*w, ThirdX, "25");
    type(*w, ThirdY, "6.25");
    EXPECT_TRUE(w->Label(Angle)->caption().isEmpty());
    EXPECT_TRUE(w->Dataout(AngleUsedOut)->text().startsWith("30.9637"));
    // Typing an angle again removes the third point.
    type(*w, Angle, "30");
    EXPECT_TRUE(w->Label(ThirdX)->caption().isEmpty());
    EXPECT_TRUE(w->Case.thirdY.blank());
    // An angle out of range stays as typed, is noted and counts as none.
    type(*w, Angle, "95");
    EXPECT_EQ(w->Label(Angle)->caption(), "95");
    EXPECT_EQ(w->bindings().inputNote(Angle), "Out of range");
    EXPECT_TRUE(w->Dataout(CopiedOutput)->text().isEmpty());
    EXPECT_FALSE(w->Dataout(OptimumSpeedPrimaryOut)->text().isEmpty());
}

// A landing behind the take-off, or a position asked before it, is no case: no
// result, the reason at the input (never a negative time or distance).
TEST_F(AirborneWindowTest, LandingBehindOrAQueryBeforeTakeOffGivesNoResult) {
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {{LandingX, "-1", "Must be above 0"}, {LandingX, "0", "Must be above 0"}, {LandingX, "", "Missing"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = openWithCase();
        ASSERT_FALSE(w->Dataout(CopiedOutput)->text().isEmpty());
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        for (int i : {LandingXOut, OptimumFlightTimeOut, OptimumSpeedPrimaryOut, FlightTimeOut, SpeedPrimaryOut})
            EXPECT_EQ(w->Dataout(i)->text(), "") << i;
        EXPECT_EQ(w->bindings().inputNote(c.input), c.note);
        // Emptied, the horizontal distance is what is missing, not a flight from 0 ft
        // that no height can reach.
        EXPECT_EQ(w->bindings().noteLineText(), w->bindings().inputName(c.input) + ": " + c.note);
    }
}

// The error message comes and goes with a landing point the angle cannot reach, and
// the window, standing in its document area as the program shows it, neither grows nor
// moves for it.
TEST_F(AirborneWindowTest, ImpossibleAngleShowsTheErrorAndKeepsTheOptimum) {
    test::DocumentArea area;
    auto* w = area.open<frmVault>();
    QMdiSubWindow* sub = area.subWindow();
    type(*w, LandingX, "50");
    type(*w, LandingY, "-5");
    type(*w, Angle, "20");
    test::SettleLayouts();
    sub->move(area.area().width() - sub->width(), 0);  // where a window that grew would be moved back
    const QRect possible = sub->geometry();
    test::TypeOver(*w, LandingY, QStringLiteral("40"));
    test::SettleLayouts();
    EXPECT_TRUE(w->Frame5->isVisibleTo(w));
    EXPECT_TRUE(w->Dataout(CopiedOutput)->text().isEmpty());
    EXPECT_FALSE(w->Dataout(OptimumSpeedPrimaryOut)->text().isEmpty());
    EXPECT_TRUE(w->Dataout(AngleUsedOut)->text().startsWith("20"));
    EXPECT_EQ(w->bindings().noteLineText(), "Vertical (Y): Above the reach of the T/O Angle");
    EXPECT_EQ(sub->geometry(), possible);
    test::TypeOver(*w, LandingY, QStringLiteral("-5"));
    test::SettleLayouts();
    EXPECT_FALSE(w->Frame5->isVisibleTo(w));
    EXPECT_EQ(sub->geometry(), possible);
}

// A take-off angle of 90 or -90 stands, but a vertical path lands nowhere away from
// the take-off: the given column is empty and the angle says why, until it leans.
TEST_F(AirborneWindowTest, AVerticalTakeOffSaysWhyItsColumnIsEmpty) {
    auto w = open();
    type(*w, LandingX, "60");
    type(*w, LandingY, "-10");
    for (const char* vertical : {"90", "-90"}) {
        type(*w, Angle, vertical);
        EXPECT_TRUE(w->Dataout(CopiedOutput)->text().isEmpty()) << vertical;
        EXPECT_FALSE(w->Dataout(OptimumSpeedPrimaryOut)->text().isEmpty()) << vertical;
        EXPECT_EQ(w->bindings().noteLineText(), "T/O Angle: A vertical take-off reaches no landing point away from it")
            << vertical;
    }
    type(*w, Angle, "45");
    EXPECT_FALSE(w->Dataout(CopiedOutput)->text().isEmpty());
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// A landing point beyond any flight gives no result, and the reason stands at the
// input that is its cause, also once the editor has moved on to the next input.
TEST_F(AirborneWindowTest, AValueBeyondAnyFlightIsSaidAtItsInput) {
    const struct {
        int input;
        const char* typed;
        const char* said;
    } cases[] = {
        {LandingX, "1e308", "Horizontal (X): Out of range"},
        {LandingY, "-1e308", "Vertical (Y): Out of range"},
        {LandingX, "1e100", "Horizontal (X): Gives no possible result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = openWithCase();
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
        EXPECT_NE(w->editLabelIndex(), c.input);
        for (int i : {OptimumSpeedPrimaryOut, SpeedPrimaryOut, LandingXOut}) EXPECT_EQ(w->Dataout(i)->text(), "") << i;
        EXPECT_EQ(w->bindings().noteLineText(), c.said);
        EXPECT_TRUE(w->Frame5->isHidden());
    }
}

// A landing X that holds no value is no bound for the third point's X: only the
// landing X says why nothing is shown, and the third X is judged again as soon as the
// landing X holds a value.
TEST_F(AirborneWindowTest, AThirdPointIsNotJudgedAgainstALandingXThatHoldsNoValue) {
    for (const char* text : {"12,5", "1e400", ""}) {
        SCOPED_TRACE(text);
        auto w = openWithCase();
        type(*w, ThirdX, "20");
        type(*w, ThirdY, "2");
        ASSERT_EQ(w->bindings().noteLineText(), "");
        test::TypeOver(*w, LandingX, QString::fromLatin1(text));
        EXPECT_EQ(w->bindings().inputNote(ThirdX), "");
        EXPECT_FALSE(w->bindings().noteLineText().contains("Third point"))
            << w->bindings().noteLineText().toStdString();
        test::TypeOver(*w, LandingX, QStringLiteral("15"));
        EXPECT_EQ(w->bindings().inputNote(ThirdX), "Out of range");
    }
}

// One coordinate of the third point typed gives up the angle and solves the optimum
// alone; the other coordinate is missing, and said to be.
TEST_F(AirborneWindowTest, AHalfThirdPointSaysWhatIsMissing) {
    auto w = openWithCase();
    type(*w, ThirdY, "-1");
    EXPECT_EQ(w->Label(Angle)->caption(), "");
    EXPECT_FALSE(w->Dataout(OptimumSpeedPrimaryOut)->text().isEmpty());
    EXPECT_EQ(w->Dataout(SpeedPrimaryOut)->text(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "Third point X: Missing");
    type(*w, ThirdX, "20");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_FALSE(w->Dataout(SpeedPrimaryOut)->text().isEmpty());
}

TEST_F(AirborneWindowTest, AutoFillAndTheOptimumAngleTable) {
    auto w = open();
    type(*w, LandingX, "20");
    type(*w, LandingY, "-10");
    type(*w, Angle, "30");
    w->Command_Click(0);
    type(*w, RangePercent, "5");
    type(*w, IntervalPercent, "1");
    w->Command_Click(11);
    const auto cells = [&](int r) {
        return QStringList{w->Label(RowCell(r))->caption(), w->Label(RowCell(r) + 1)->caption(),
                           w->Label(RowCell(r) + 2)->caption()};
    };
    EXPECT_EQ(cells(DistanceRow), (QStringList{"19", "21", ".2"}));
    EXPECT_EQ(cells(HeightRow), (QStringList{"-10.5", "-9.5", ".1"}));
    EXPECT_EQ(cells(AngleRow), (QStringList{"25", "35", "1"}));

    // The distance table for the optimum angle: X 10 at Y -10 takes off at 22.5 degrees.
    type(*w, RowCell(DistanceRow), "10");
    type(*w, RowCell(DistanceRow) + 1, "12");
    type(*w, RowCell(DistanceRow) + 2, "1");
    w->Option1(1)->setChecked(true);
    w->Option1_Click(1);
    w->Option2(1)->setChecked(true);
    w->Command_Click(5);
    EXPECT_TRUE(w->Frame(5)->isVisibleTo(w.get()));
    EXPECT_EQ(w->table->cell(1, 0), "10.0000");
    EXPECT_EQ(w->table->cell(1, 5), "22.5000");
    // The range reads as the results do, without a blank before it.
    EXPECT_EQ(w->table->summary(2)->text(), "10  ft");
    EXPECT_EQ(w->table->summary(4)->text(), "12  ft");
    w->Option1(AngleRow)->setChecked(true);
    w->Option1_Click(AngleRow);
    w->Command_Click(5);
    EXPECT_EQ(w->table->summary(4)->text(), "35  degrees");  // it read " 35  degrees"

    // The uncertainty of the speed, after the question on cells that AutoFill did not write.
    prompter->answers.push_back(6);
    w->Command_Click(8);
    EXPECT_TRUE(w->Frame(5)->isVisibleTo(w.get()));
}

TEST_F(AirborneWindowTest, GraphDrawsFrameByFrameAndWritesTheTrajectoryFiles) {
    computeFlags().OutputFilesOn = true;
    auto w = openWithCase();
    w->Command_Click(1);
    ASSERT_EQ(w->graph->GraphMode, 1);
    PictureBox* pic = w->graph->picture(0);
    EXPECT_TRUE(pic->isVisible());
    AnimationRunner* r = w->graph->runner();
    ASSERT_EQ(r->state(), AnimState::Running);
    int frames = 0;
    for (; frames < 1000 && r->state() != AnimState::Finished; ++frames) {
        clock->advance(0.016);
        r->tick();
    }
    EXPECT_EQ(r->state(), AnimState::Finished);
    EXPECT_GT(frames, 10);  // progressive, not in one go
    const QByteArray out = readFile(QStringLiteral("VaultO.out"));
    ASSERT_FALSE(out.isEmpty());
    EXPECT_TRUE(out.startsWith("Molvane Airborne Vault"));
    EXPECT_FALSE(readFile(QStringLiteral("VaultC.csv")).isEmpty());
    EXPECT_FALSE(readFile(QStringLiteral("VaultS.asc")).isEmpty());

    // Esc over the graph changes the view to the large graph; Esc again closes it.
    w->Form_KeyPress(27);
    EXPECT_EQ(w->graph->GraphMode, 2);
    EXPECT_TRUE(w->graph->picture(1)->isVisible());
    w->graph->finishNow();
    w->Form_KeyPress(27);
    EXPECT_EQ(w->graph->GraphMode, 0);
    EXPECT_FALSE(w->graph->visible());
}

TEST_F(AirborneWindowTest, CaseFileRoundTripAndAForeignFileIsRefused) {
    auto w = openWithCase();
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("case.flv"))));
    auto w2 = open();
    ASSERT_TRUE(w2->loadCase(path(QStringLiteral("case.flv"))));
    w2->refresh();
    EXPECT_EQ(w2->Dataout(CopiedOutput)->text(), " 39.8071  f/s");
    writeFile(QStringLiteral("other.flv"), "not a case file");
    prompter->answers.push_back(1);
    EXPECT_FALSE(w2->loadCase(path(QStringLiteral("other.flv"))));
    EXPECT_EQ(w2->Case.landingX.or0(), 50);
}

}  // namespace
}  // namespace molvane::flv
