// "Transfer to 360 LM" seen from the receiving side: the linear momentum window,
// opened through the registry, read only by the texts it shows, so the checks hold
// however that window keeps its values.
#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/session_flags.h"
#include "forms/module_window.h"
#include "forms/table_panel.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/inline/inline_momentum_window.h"
#include "momentum/inline/tests/inline_test_support.h"
#include "momentum/linear/linear_momentum_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"

namespace molvane::vim {
namespace {

class InlineTransferTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        RegisterModule<lm::frmLM>(*currentModules());
        w = test::OpenWindow<frmVIM>(1200, 800);
    }
    void TearDown() override {
        if (auto* lm = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"LMO"))) lm->close();
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MolvaneTest::TearDown();
    }
    void type(std::initializer_list<std::pair<int, const char*>> inputs) { molvane::test::TypeIntoInput(*w, inputs); }
    // Clicks "Transfer to 360 LM" and checks that the receiver shows every value.
    void transferShows(std::initializer_list<double> values, const char* round) {
        w->Command(1)->click();
        auto* lm = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"LMO"));
        ASSERT_TRUE(lm) << round;
        const QStringList shown = molvane::test::ShownTexts(*lm);
        for (double v : values)
            EXPECT_TRUE(molvane::test::ShowsNumber(shown, v))
                << round << ": " << v << " in " << shown.join(u'|').toStdString();
        EXPECT_FALSE(handoverFlags().VimToLM) << round;
    }
    QStringList transferLines() {
        return QString::fromUtf8(readFile(momentum::transfer_sender::InlineFile)).split(QStringLiteral("\r\n"));
    }
    std::unique_ptr<frmVIM> w;
};

TEST_F(InlineTransferTest, RearEndCaseReachesTheLinearMomentumWindow) {
    type({{DeltaV1, "10"}, {Weight1, "3000"}, {Weight2, "4000"}, {Restitution, "0"}, {ImpactSpeed1, "30"}});
    // Vc = 10 x 7000 / 4000 = 17.5, V2 = -12.5; both move off at 20 (V1 - DV1).
    EXPECT_EQ(w->LabelA(19)->text(), "-12.5  f/s");
    transferShows({3000, 4000, 20, 12.5}, "new");
    const QStringList lines = transferLines();
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines[0], "Vectors (Inline Momentum)");
    EXPECT_EQ(lines[14].trimmed(), "12.5");            // the known V2: |Impact V2 (P)|
    EXPECT_NEAR(Val(lines[5]), 20.0 * 15 / 22, 1e-9);  // V3 in the receiver's mph

    // The receiver already open takes the next transfer; a table run in between leaves
    // the entered case to be sent, not its last row.
    w->Command(0)->click();
    type({{FirstCell, "10"}, {FirstCell + 1, "40"}, {FirstCell + 2, "10"}});
    w->Command(11)->click();
    ASSERT_TRUE(w->Frame(5)->isVisible());
    w->table->returnButton()->click();
    w->Command(10)->click();
    type({{DeltaV1, "20"}});  // Vc 35, V2 5: head-on, vehicle 1 the larger momentum
    transferShows({3000, 4000, 10, 5}, "open");
    EXPECT_EQ(transferLines()[14].trimmed(), "5");
    EXPECT_EQ(transferLines()[2].trimmed(), "180");
}

// The rear-end example: Impact V2 shows -10, the file's known V2 is its magnitude and
// vehicle 2 travels vehicle 1's way (A2 0).
TEST_F(InlineTransferTest, RearEndExampleSendsTheMagnitudeOfImpactV2) {
    type({{DeltaV1, "10"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, "0"}, {ImpactSpeed1, "30"}});
    ASSERT_EQ(w->LabelA(19)->text(), "-10  f/s");
    transferShows({3000, 20, 10}, "rear-end");
    const QStringList lines = transferLines();
    ASSERT_GE(lines.size(), 15);
    EXPECT_EQ(lines[2].trimmed(), "0");
    EXPECT_EQ(lines[14].trimmed(), "10");
}

// Whatever the units on show, the file holds what the receiver reads (mph and lb),
// so the receiver shows the numbers this window shows.
TEST_F(InlineTransferTest, SpeedsAndWeightsArriveInTheReceiversUnits) {
    Settings& s = currentSettings();
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    s.set(opt::Pounds, 0);
    s.set(opt::Kilograms);
    w->refresh();
    type({{DeltaV1, "10"}, {Weight1, "1000"}, {Weight2, "1500"}, {Restitution, ".2"}, {ImpactSpeed1, "40"}});
    const double v3 = Val(w->LabelA(7)->text()), v4 = Val(w->LabelA(17)->text());
    ASSERT_GT(v3, 0);
    transferShows({1000, 1500, v3, v4}, "M/H and kg");
    const QStringList lines = transferLines();
    EXPECT_NEAR(Val(lines[7]), 1000 * 2.2045855, 1e-9);  // lb
    EXPECT_NEAR(Val(lines[5]), v3, 1e-4);                // mph, as shown in M/H
}

// Without a linear momentum window to open, no flag is left behind for the next one.
TEST_F(InlineTransferTest, NoReceiverLeavesNoFlag) {
    currentModules() = std::make_shared<ModuleRegistry>();
    type({{DeltaV1, "10"}, {Weight1, "3000"}, {Weight2, "3000"}, {ImpactSpeed1, "30"}});
    w->Command(1)->click();
    EXPECT_FALSE(handoverFlags().VimToLM);
    EXPECT_FALSE(transferLines().isEmpty());
    // The drawing is held after a hand-over until the case changes.
    EXPECT_TRUE(sessionFlags().PictureRefreshHold);
    type({{ImpactSpeed1, "40"}});
    EXPECT_FALSE(sessionFlags().PictureRefreshHold);
    EXPECT_DOUBLE_EQ(w->LastDiagram.scale, 60);
}

}  // namespace
}  // namespace molvane::vim
