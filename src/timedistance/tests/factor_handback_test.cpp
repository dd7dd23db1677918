// The drag factor picked up in the factor window, as the user gets it in the program:
// the deceleration window asks, the factor window computes and hands the factor back
// on "Transfer Factor and Exit" at full precision, and the asking window shows it as
// soon as it is in front again, without waiting for a resize.

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"
#include "timedistance/adf/adf_window.h"
#include "timedistance/deceleration/deceleration_window.h"
#include "timedistance/register.h"

namespace molvane {
namespace {

class FactorHandBackTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        RegisterTimeDistanceModules(*currentModules());
        area.resize(1400, 1000);
        area.show();
        Form::setPlacer([this](Form& f) { area.addSubWindow(&f)->show(); });
    }
    void TearDown() override {
        Form::setPlacer({});
        area.closeAllSubWindows();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MolvaneTest::TearDown();
    }
    QMdiArea area;
};

TEST_F(FactorHandBackTest, TheAskingWindowShowsTheFactorAsSoonAsItIsInFrontAgain) {
    QPointer<tdd::frmTDDec> w =
        qobject_cast<tdd::frmTDDec*>(currentModules()->byTag(QStringLiteral("TDD"))->create({}));
    ASSERT_TRUE(w);
    test::TypeOver(*w, {{tdd::BrakingInput, "100"}, {tdd::TimeInput, "2"}, {tdd::SpeedInitialInput, "60"}});
    QTest::mouseClick(w->Option4, Qt::LeftButton);
    QPointer<adf::frmTDADF> factor =
        qobject_cast<adf::frmTDADF*>(currentModules()->defaultWindow(QStringLiteral("ADF")));
    ASSERT_TRUE(factor);
    ASSERT_EQ(area.activeSubWindow(), factor->parentWidget());
    test::TypeOver(*factor, {{adf::SpeedInitial, "30"}, {adf::Distance, "50"}});
    factor->Command(adf::TransferCommand)->click();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(factor && factor->isVisible());

    ASSERT_EQ(area.activeSubWindow(), w->parentWidget());
    // Every digit the factor file carries arrives in the case, not the four decimals
    // the factor window showed (.2795).
    const std::optional<double> handed = ReadAdfFile();
    ASSERT_TRUE(handed);
    EXPECT_NEAR(*handed, 900 / (2 * 50 * 32.2), 1e-15);
    EXPECT_EQ(w->Case.mu, Quantity(*handed));
    // Its input shows it in the configured decimals, as every value in an input.
    EXPECT_EQ(w->Label(tdd::MuInput)->caption(), ".2795");
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_EQ(w->Label89->text(), "");
    EXPECT_TRUE(w->Result.solved()) << "entered as typed: counted and solved";
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    EXPECT_FALSE(adfRequest().AdfReady);
}

}  // namespace
}  // namespace molvane
