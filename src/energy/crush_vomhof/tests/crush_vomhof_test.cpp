#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiSubWindow>
#include <cmath>
#include <string>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/prompter.h"
#include "energy/crush_vomhof/crush_vomhof_window.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::clt {
namespace {

TEST(CrushVomhofModelTest, SpeedsPanelAndFormulaLines) {
    enum Noted { None, Factor, Depth };  // the input that says why there is no speed
    const struct {
        Quantity cf, depth;  // depth in ft
        SolveStatus status;
        OutputPanel panel;
        bool defaults;  // the CF 21 and 27 speeds are shown
        const char *numbers, *evaluated;
        Noted noted;
        const char* reason;
    } rows[] = {
        {21, 1, SolveStatus::Solved, OutputPanel::Show, true, "V = Sqr(12/12*21*2*32.2)", "36.7749 = Sqr(1*21*64.4)",
         None, ""},
        // No factor: the lines show it as 0, no speed for it, the panel as it was.
        {Quantity(), 1, SolveStatus::NotEnoughInputs, OutputPanel::Keep, true, "V = Sqr(12/12*0*2*32.2)",
         "0 = Sqr(1*0*64.4)", None, ""},
        // A factor of 0: no speed for it, and the factor says why.
        {0, 1, SolveStatus::NotEnoughInputs, OutputPanel::Keep, true, "V = Sqr(12/12*0*2*32.2)", "0 = Sqr(1*0*64.4)",
         Factor, "Must be above 0"},
        // A negative factor: no line and the panel hidden; the defaults still shown.
        {-21, 1, SolveStatus::NoSolution, OutputPanel::Hide, true, "", "", Factor, "Must not be below 0"},
        // A factor whose speed outgrows any number.
        {1e308, 1, SolveStatus::NoSolution, OutputPanel::Hide, true, "", "", Factor, "Gives no possible result"},
        // No depth: the symbols alone, the panel hidden, no default speeds.
        {21, Quantity(), SolveStatus::NotEnoughInputs, OutputPanel::Hide, false, "", "", None, ""},
        // A depth of 0: no speed and no default speeds.
        {21, 0, SolveStatus::NotEnoughInputs, OutputPanel::Keep, false, "V = Sqr(0/12*21*2*32.2)", "0 = Sqr(0*21*64.4)",
         Depth, "Must be above 0"},
        // A negative depth, a depth beyond any speed: nothing at all.
        {21, -1, SolveStatus::NoSolution, OutputPanel::Hide, false, "", "", Depth, "Must not be below 0"},
        {21, 1e308, SolveStatus::NoSolution, OutputPanel::Hide, false, "", "", Depth, "Gives no possible result"},
    };
    for (const auto& r : rows) {
        const CrushCase c{r.cf, r.depth};
        const CrushResult res = ComputeCrushSpeed(c, test::FpsWithMphSecondary());
        SCOPED_TRACE(r.numbers + std::string(" ") + r.reason);
        EXPECT_EQ(res.status, r.status);
        EXPECT_EQ(res.panel, r.panel);
        EXPECT_EQ(res.speed21.given(), r.defaults);
        EXPECT_EQ(res.speed27.given(), r.defaults);
        EXPECT_EQ(res.formulae[Numbers].toStdString(), r.numbers);
        EXPECT_EQ(res.formulae[Evaluated].toStdString(), r.evaluated);
        if (r.noted == None) {
            EXPECT_TRUE(res.notes.empty());
        } else {
            ASSERT_EQ(res.notes.size(), 1u);
            EXPECT_EQ(res.notes[0].field, r.noted == Factor ? &c.crushFactor : &c.depth);
            EXPECT_EQ(res.notes[0].reason.toStdString(), r.reason);
        }
        // No depth beyond any number is shown as one.
        if (res.depth.given()) {
            EXPECT_TRUE(std::isfinite(res.depth.or0()) && res.depth.or0() < 1e12);
        }
    }
    // A depth whose factor-21 speed can still be formed but whose factor-27 one cannot:
    // neither default speed shows, and none is infinite.
    const CrushResult huge = ComputeCrushSpeed({21, 1.27e305}, test::FpsWithMphSecondary());
    EXPECT_TRUE(huge.speed21.blank());
    EXPECT_TRUE(huge.speed27.blank());
    EXPECT_TRUE(!huge.speed.given() || std::isfinite(huge.speed.or0()));
}

TEST(CrushVomhofModelTest, FormulaTextsFollowTheirOwnSettings) {
    Settings s = test::FpsWithMphSecondary();
    for (int o : {opt::Imperial, opt::Speed2Mph}) s.set(o, 0);
    for (int o : {opt::Metric, opt::Speed2Mps}) s.set(o);
    const CrushResult r = ComputeCrushSpeed({21, 30.48 / 30.48}, s);  // 30.48 cm
    EXPECT_EQ(r.formulae[Symbols], "V = Sqr(MID/100 * CF * 2 * g)");
    EXPECT_EQ(r.formulae[Numbers], "V = Sqr(30.48/100*21*2*9.81)");
    EXPECT_EQ(r.formulae[Evaluated], "11.209 = Sqr(.3048*21*19.62)");
}

class CrushVomhofWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithMphSecondary();
    }
};

TEST_F(CrushVomhofWindowTest, TypedCrushShowsTheThreeSpeeds) {
    auto w = test::OpenWindow<frmCrushLT>();
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->LabelF1(2)->text(), "V = Sqr(MID/12 * CF * 2 * g)");
    test::TypeIntoInput(*w, CrushFactor, QStringLiteral("21"));
    test::TypeIntoInput(*w, Depth, QStringLiteral("12"));
    EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Data(CrushFactorOutput)->text(), " 21");
    EXPECT_EQ(w->Data(DepthOutput)->text(), " 12  in");
    EXPECT_EQ(w->Data(SpeedOutput)->text(), " 36.7749  f/s");
    EXPECT_EQ(w->Data(SpeedSecondaryOutput)->text(), " 25.0738  M/H");
    EXPECT_EQ(w->Data(Speed21Output)->text(), " 36.7749  f/s");
    EXPECT_EQ(w->Data(Speed21SecondaryOutput)->text(), " 25.0738  M/H");
    EXPECT_EQ(w->Data(Speed27Output)->text(), " 41.6989  f/s");
    EXPECT_EQ(w->Data(Speed27SecondaryOutput)->text(), " 28.431  M/H");
    EXPECT_EQ(w->LabelF4(1)->text(), " 36.7749  f/s");
    // Clearing the depth clears the default speeds too.
    test::TypeIntoInput(*w, Depth, QStringLiteral("\b"));
    for (int i : {SpeedOutput, Speed21Output, Speed21SecondaryOutput, Speed27Output, Speed27SecondaryOutput})
        EXPECT_EQ(w->Data(i)->text(), "") << i;
    EXPECT_FALSE(w->Frame(2)->isVisibleTo(w.get()));
    test::TypeIntoInput(*w, Depth, QStringLiteral("0"));
    EXPECT_EQ(w->Data(Speed27Output)->text(), "");
}

// Opened in a laptop's document area, the window keeps the output's room from the start:
// the speeds coming and going leave the window where and as large as it opened.
TEST_F(CrushVomhofWindowTest, OpensWithTheRoomOfItsResults) {
    test::DocumentArea area;
    auto* w = area.open<frmCrushLT>();
    test::SettleLayouts();
    const QRect opened = area.subWindow()->geometry();
    test::TypeIntoInput(*w, CrushFactor, QStringLiteral("21"));
    test::TypeIntoInput(*w, Depth, QStringLiteral("12"));
    test::SettleLayouts();
    ASSERT_TRUE(w->Frame(2)->isVisible());
    EXPECT_EQ(area.subWindow()->geometry(), opened);
    test::TypeIntoInput(*w, Depth, QStringLiteral("\b\b"));
    test::SettleLayouts();
    ASSERT_FALSE(w->Frame(2)->isVisible());
    EXPECT_EQ(area.subWindow()->geometry(), opened);
}

TEST_F(CrushVomhofWindowTest, FactorIsKeptCutAndTheCaseRoundTrips) {
    auto w = test::OpenWindow<frmCrushLT>();
    test::TypeIntoInput(*w, CrushFactor, QStringLiteral("21.123456"));
    test::TypeIntoInput(*w, Depth, QStringLiteral("10"));
    EXPECT_EQ(w->Case.crushFactor, Quantity(21.1234));
    ASSERT_TRUE(w->saveCase(QStringLiteral("crush.clt")));
    EXPECT_TRUE(readFile(QStringLiteral("crush.clt")).startsWith(" 2000 \r\n 21.1234 "));
    auto back = test::OpenWindow<frmCrushLT>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("crush.clt")));
    back->refresh();
    EXPECT_EQ(back->Label(Depth)->caption(), "10");
    EXPECT_EQ(back->Label(CrushFactor)->caption(), "21.1234");
    EXPECT_EQ(back->Data(SpeedOutput)->text(), w->Data(SpeedOutput)->text());
}

TEST_F(CrushVomhofWindowTest, NotesAreThreeMessages) {
    auto w = test::OpenWindow<frmCrushLT>();
    for (int k = 0; k < 3; ++k) prompter->answers.push_back(1);
    w->Command_Click(1);
    ASSERT_EQ(prompter->shown.size(), 3u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith("Note 1:"));
    EXPECT_TRUE(prompter->shown[2].text.contains("Note 5:    Crush Factor (CF) = 27\r"));
    EXPECT_EQ(prompter->shown[1].icon, MsgIcon::None);
}

}  // namespace
}  // namespace molvane::clt
