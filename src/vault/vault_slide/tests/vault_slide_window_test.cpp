// The vault/slide window typed with real keys: the given-angle split, the modes run from
// their commands with their messages on the window's line, the optimum entered as the
// launch angle, the key frame, the graph drawn frame by frame with the output files, and
// the case file.

#include "vault/vault_slide/vault_slide_window.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>

#include "core/anim_state.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "forms/animation_runner.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "vault/common/trajectory_view.h"

namespace molvane::vsi {
namespace {

class VaultSlideWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::UnitSettings(QStringLiteral("f/s"));
        currentClock() = clock;
    }
    std::unique_ptr<frmVSI> openWithCase(const char* angle = "20") {
        auto w = test::OpenWindow<frmVSI>(1300, 760);
        type(*w, Throw, "100");
        type(*w, Vertical, "0");
        type(*w, Friction, ".7");
        type(*w, LaunchAngle, angle);
        return w;
    }
    static void type(frmVSI& w, int i, const char* text) { test::TypeIntoInput(w, i, QString::fromLatin1(text)); }
};

TEST_F(VaultSlideWindowTest, GivenAngleShowsTheSplitAndTheVaultSpeed) {
    auto w = openWithCase();
    EXPECT_EQ(w->Dataout(VaultDistanceOut)->text(), " 50.4733  ft");
    EXPECT_EQ(w->Dataout(SlideDistanceOut)->text(), " 49.5266  ft");
    EXPECT_EQ(w->Dataout(CopiedOutput)->text(), " 50.2834  f/s");
    EXPECT_EQ(w->Dataout(SlideSpeedPrimaryOut)->text(), " 47.251  f/s");
    EXPECT_EQ(w->Dataout(SlideSpeedTimeOut)->text(), " 2.0963  seconds");
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Given Angle");
    // An angle of 90 or more is noted and counts as blank: the level optimum is used.
    type(*w, LaunchAngle, "95");
    EXPECT_EQ(w->Label(LaunchAngle)->caption(), "95");
    EXPECT_EQ(w->bindings().inputNote(LaunchAngle), "Out of range");
    EXPECT_TRUE(w->Dataout(AngleOut)->text().startsWith("35.173"));
}

TEST_F(VaultSlideWindowTest, ModesFromTheirCommands) {
    auto w = openWithCase();
    type(*w, VaultSpeed, "60");
    w->Command_Click(13);
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Computed Angle (High)");
    EXPECT_TRUE(w->Dataout(AngleOut)->text().startsWith("64.9742"));
    w->Command_Click(14);
    EXPECT_TRUE(w->Dataout(AngleOut)->text().startsWith("5.3719"));
    // A speed below the least that throws 100 ft: the message and the optimum.
    type(*w, VaultSpeed, "40");
    w->Command_Click(14);
    EXPECT_EQ(w->MessageLine->text(), "Unable to Compute with current inputs (Vault Speed)!");
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Optimum Angle");
    // The friction factor for the speed found at 20 degrees.
    type(*w, VaultSpeed, "50.2834");
    w->Command_Click(2);
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Computed Friction");
    EXPECT_TRUE(w->Dataout(FrictionOut)->text().trimmed().startsWith(".69999"));
    // At 80 ft/s the vault alone is longer than the throw: the friction factor and the
    // slide show below 0, with nothing said against them.
    type(*w, VaultSpeed, "80");
    w->Command_Click(2);
    EXPECT_TRUE(w->MessageLine->text().isEmpty());
    EXPECT_TRUE(w->Dataout(FrictionOut)->text().trimmed().startsWith("-3.1612"))
        << w->Dataout(FrictionOut)->text().toStdString();
    EXPECT_EQ(w->Dataout(VaultDistanceOut)->text(), " 127.759  ft");
    EXPECT_EQ(w->Dataout(SlideDistanceOut)->text(), "-27.759  ft");
    EXPECT_EQ(w->bindings().inputNote(VaultSpeed), "");
    // A run that ends normally returns the window to the given angle.
    type(*w, VaultSpeed, "50");
    EXPECT_TRUE(w->MessageLine->text().isEmpty());
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Given Angle");
    // A run that could not compute keeps its mode for the next keystroke: no optimum
    // within its search reaches a landing 500 ft up.
    type(*w, Vertical, "500");
    w->Command_Click(0);
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Optimum Angle");
    EXPECT_TRUE(w->MessageLine->text().startsWith("Unable to")) << w->MessageLine->text().toStdString();
    type(*w, Vertical, "0");
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Optimum Angle");
}

TEST_F(VaultSlideWindowTest, OptimumIsEnteredAsTheLaunchAngle) {
    auto w = openWithCase();
    w->Command_Click(0);
    EXPECT_EQ(w->Label(LaunchAngle)->caption(), "35.173");
    EXPECT_EQ(w->Frame(2)->title(), "Output:  Given Angle");
    EXPECT_TRUE(w->Dataout(CopiedOutput)->text().startsWith(" 47.636"));
}

// Over the level case, a throw or friction with no meaning, a throw or landing height
// beyond any number, and an angle that cannot reach the landing height give no split,
// and the window says why, naming the input.
TEST_F(VaultSlideWindowTest, ValuesWithNoSplitComputeNothingAndSayWhy) {
    const struct {
        int input;
        const char* typed;
        const char* said;
        const char* back;  // the value of the level case
    } cases[] = {
        {Throw, "-100", "Throw (X): Must be above 0", "100"},
        {Throw, "0", "Throw (X): Must be above 0", "100"},
        {Throw, "", "Throw (X): Missing", "100"},
        {Throw, "1e308", "Throw (X): Out of range", "100"},
        {Vertical, "1e308", "Vertical (Y): Out of range", "0"},
        {Friction, "0", "Friction Factor: No slide with a friction factor of 0", ".7"},
        {Friction, "-.7", "Friction Factor: Must be above 0", ".7"},
        {Friction, "", "Friction Factor: Missing", ".7"},
        {LaunchAngle, "0", "Unable to compute using the current Launch Angle", "20"},
        {LaunchAngle, "-5", "Unable to compute using the current Launch Angle", "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " typed into input " + std::to_string(c.input));
        auto w = openWithCase();
        ASSERT_FALSE(w->Dataout(CopiedOutput)->text().isEmpty());
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        for (int i : {VaultDistanceOut, SlideDistanceOut, VaultSpeedPrimaryOut, ThrowOut})
            EXPECT_EQ(w->Dataout(i)->text(), "") << i;
        const QString said = w->bindings().noteLineText() + w->MessageLine->text();
        EXPECT_TRUE(said.startsWith(QString::fromLatin1(c.said))) << said.toStdString();
        test::TypeOver(*w, c.input, QString::fromLatin1(c.back));
        EXPECT_EQ(w->Dataout(CopiedOutput)->text(), " 50.2834  f/s") << "typed back";
        EXPECT_EQ(w->bindings().noteLineText() + w->MessageLine->text(), "");
    }
}

TEST_F(VaultSlideWindowTest, GraphAndOutputFilesFromTheKeyFrame) {
    computeFlags().OutputFilesOn = true;
    auto w = openWithCase();
    w->Command_Click(1);
    type(*w, KeyFrame, "30");
    EXPECT_EQ(w->KeyFrameTime->text(), ".99");
    w->Command_Click(11);
    w->Command_Click(12);
    AnimationRunner* r = w->graph->runner();
    for (int i = 0; i < 1000 && r->state() != AnimState::Finished; ++i) {
        clock->advance(0.016);
        r->tick();
    }
    EXPECT_EQ(r->state(), AnimState::Finished);
    const QList<QByteArray> lines = readFile(QStringLiteral("VaultSlideO.out")).split('\n');
    ASSERT_GT(lines.size(), 5);
    EXPECT_TRUE(lines[0].startsWith("Molvane Vault-Slide Integration"));
    EXPECT_TRUE(lines[3].startsWith(".9900"));
    EXPECT_TRUE(lines[lines.size() - 2].contains("100.0000"));  // the rest row at the throw
}

TEST_F(VaultSlideWindowTest, CaseFileKeepsEveryDigit) {
    auto w = openWithCase();
    type(*w, VaultSpeed, "50.28341234");
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("case.vsi"))));
    auto w2 = test::OpenWindow<frmVSI>(1300, 760);
    ASSERT_TRUE(w2->loadCase(path(QStringLiteral("case.vsi"))));
    EXPECT_EQ(w2->Case.vaultSpeed.or0(), 50.28341234);
    w2->refresh();
    EXPECT_EQ(w2->Dataout(CopiedOutput)->text(), " 50.2834  f/s");
}

TEST_F(VaultSlideWindowTest, ThrowTableAndUncertainty) {
    auto w = openWithCase();
    w->Command_Click(7);
    type(*w, RowCell(ThrowRow), "90");
    type(*w, RowCell(ThrowRow) + 1, "110");
    type(*w, RowCell(ThrowRow) + 2, "10");
    w->Command_Click(5);
    EXPECT_EQ(w->table->cell(2, 0), "100.0000");
    EXPECT_EQ(w->table->cell(2, 1), "50.4733");
    prompter->answers.push_back(6);
    w->Command_Click(8);
    EXPECT_TRUE(w->Frame(5)->isVisibleTo(w.get()));

    // The animation adds every run's path to the large graph, widened to the high throw.
    prompter->answers.push_back(6);
    w->Command_Click(9);
    EXPECT_TRUE(w->FdaAnimation);
    EXPECT_TRUE(w->graph->picture(1)->isVisible());
    EXPECT_EQ(w->graph->plot().c.extentX, 110);
    EXPECT_FALSE(w->graph->drawing());
}

}  // namespace
}  // namespace molvane::vsi
