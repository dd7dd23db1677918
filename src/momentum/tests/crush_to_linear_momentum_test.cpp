// The crush window hands its case to the 360 linear momentum window through the
// transfer file: the receiving window imports it once, whether it was open or not, and
// a value the user types afterwards is not overwritten by the same file again.
#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <memory>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/module_window.h"
#include "momentum/crush/crush_window.h"
#include "momentum/linear/linear_momentum_model.h"
#include "momentum/linear/linear_momentum_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/shown_texts.h"

namespace molvane {
namespace {

class CrushToLinearMomentumTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
        RegisterModule<lm::frmLM>(*currentModules());
        RegisterModule<crush::frmCrush>(*currentModules());
    }
    // A crush case whose COLM result the hand-over sends: unit 1 weighs 3000 lb and
    // leaves at 44 ft/s.
    static std::unique_ptr<crush::frmCrush> crushCase() {
        auto w = test::OpenWindow<crush::frmCrush>();
        test::TypeOver(*w, 3, QStringLiteral("3000"));
        w->SpeedV2 = 22;
        w->SpeedV3 = 44;
        w->SpeedV4 = 0;
        w->ColmAngles = {210, 260, 310};
        return w;
    }
    lm::frmLM* linearMomentumWindow() {
        return qobject_cast<lm::frmLM*>(currentModules()->defaultWindow(QStringLiteral("LMO")));
    }
};

TEST_F(CrushToLinearMomentumTest, HandOverIsImportedOnceWhetherTheWindowWasOpenOrNot) {
    auto crush = crushCase();
    ASSERT_EQ(linearMomentumWindow(), nullptr);

    // Not open: the hand-over opens the default window, whose load imports the file.
    crush->Command_Click(8);
    QPointer<lm::frmLM> w = linearMomentumWindow();
    ASSERT_TRUE(w);
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 44);
    EXPECT_DOUBLE_EQ(w->frame().ExitWeights()[1], 3000);
    EXPECT_FALSE(handoverFlags().TransferToLM);

    // The user changes the departure speed; showing the window again does not read the
    // transfer file a second time.
    test::TypeIntoInput(*w, lm::in::Speed1, QStringLiteral("\b\b50"));
    w->refresh();
    w->activate();
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 50);

    // Open: a second hand-over is taken by the open window, once.
    crush->SpeedV3 = 22;
    crush->Command_Click(8);
    EXPECT_EQ(linearMomentumWindow(), w.data());
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 22);
    EXPECT_FALSE(handoverFlags().TransferToLM);
    test::TypeIntoInput(*w, lm::in::Speed1, QStringLiteral("\b\b40"));
    w->activate();
    EXPECT_DOUBLE_EQ(w->frame().ExitSpeeds()[1], 40);

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same hand-over as the user reads it in the receiving window: the weight and the
// departure speeds are on show, new the first time and already open the second.
TEST_F(CrushToLinearMomentumTest, ReceivingWindowShowsTheHandedValues) {
    auto crush = crushCase();
    crush->SpeedV4 = 10;
    for (const char* v3 : {"44", "33"}) {
        crush->SpeedV3 = QString::fromLatin1(v3).toDouble();
        crush->Command_Click(8);
        QPointer<lm::frmLM> w = linearMomentumWindow();
        ASSERT_TRUE(w) << v3;
        const QStringList shown = test::ShownTexts(*w);
        for (double value : {crush->SpeedV3, 10.0, 3000.0})
            EXPECT_TRUE(test::ShowsNumber(shown, value))
                << v3 << ": " << value << " in " << shown.join(u'|').toStdString();
        EXPECT_FALSE(handoverFlags().TransferToLM);
    }
    linearMomentumWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The values arrive as the crush window solved them, every digit: no angle cut to the
// shown decimals, no speed moved by its way through miles per hour.
TEST_F(CrushToLinearMomentumTest, EveryDigitArrives) {
    auto crush = crushCase();
    crush->SpeedV3 = 100.0 / 3;
    crush->SpeedV4 = 7.0 / 9;
    crush->ColmAngles = {210.123456789, 260.987654321, 310.5};
    crush->Command_Click(8);
    QPointer<lm::frmLM> w = linearMomentumWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->frame().ExitSpeeds()[1], 100.0 / 3);
    EXPECT_EQ(w->frame().ExitSpeeds()[2], 7.0 / 9);
    EXPECT_EQ(w->frame().ExitAngles()[1], 260.987654321);
    EXPECT_EQ(w->frame().ExitAngles()[2], 310.5);
    EXPECT_NEAR(w->frame().ApproachAngles[2], 210.123456789 + 180 - 360, 1e-12);
    EXPECT_EQ(w->Case.exit[lm::Speed][1].or0(), 100.0 / 3);
    // Neither unit moves off: the known speed of unit 2 comes too, in the unit shown.
    crush->SpeedV3 = crush->SpeedV4 = 0;
    crush->SpeedV2 = 100.0 / 3;
    crush->Command_Click(8);
    ASSERT_TRUE(w->Case.knownV2.given());
    EXPECT_NEAR(w->Case.knownV2.or0(), 100.0 / 3, 1e-12);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A weight the crush input shows cut (after a switch of vehicles re-displays it) is
// still sent with every digit, also after another input was typed.
TEST_F(CrushToLinearMomentumTest, WeightShownCutArrivesWithEveryDigit) {
    auto crush = crushCase();
    test::TypeOver(*crush, crush::in::Weight, QStringLiteral("3000.123456"));
    crush->Vehicle_Click(2);
    crush->Vehicle_Click(1);
    EXPECT_EQ(crush->Label(crush::in::Weight)->caption(), "3000.1234");
    test::TypeOver(*crush, crush::in::Width, QStringLiteral("70"));
    crush->Command_Click(8);
    QPointer<lm::frmLM> w = linearMomentumWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->frame().ExitWeights()[1], 3000.123456);
    EXPECT_EQ(w->Case.exit[lm::Weight][1].or0(), 3000.123456);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace molvane
