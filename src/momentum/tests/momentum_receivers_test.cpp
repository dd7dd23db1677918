// Hand-overs between the momentum windows seen from the receiving side: the sender's
// own button, then what the receiving window shows, new the first time and already
// open the second. Only shown texts are read, so the checks hold however the windows
// keep their values. (Crush and digital momentum into linear momentum: their own
// test files.)
#include <QtCore/QCoreApplication>
#include <QtWidgets/QPushButton>
#include <memory>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/module_window.h"
#include "momentum/crush/crush_window.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/pdof/pdof_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/shown_texts.h"

namespace molvane {
namespace {

class MomentumReceiversTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();  // f/s, lb
        s.Gravity = 32.2;
        // The PDOF window's omni mode computes in the heading convention.
        s.set(opt::Radial, 0);
        s.set(opt::Heading);
        currentSettings() = s;
        RegisterModule<lm::frmLM>(*currentModules());
    }
    void TearDown() override {
        for (const char16_t* tag : {u"LMO", u"PFL"})
            if (auto* w = qobject_cast<QWidget*>(currentModules()->defaultWindow(tag))) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MolvaneTest::TearDown();
    }
    // What the receiving window shows; fails the test when it is not open.
    QStringList receiverShows(const char16_t* tag) {
        auto* w = qobject_cast<QWidget*>(currentModules()->defaultWindow(tag));
        EXPECT_TRUE(w);
        return w ? test::ShownTexts(*w) : QStringList();
    }
    void expectShown(std::initializer_list<double> values, const char* round, const char16_t* tag = u"LMO") {
        const QStringList shown = receiverShows(tag);
        for (double v : values)
            EXPECT_TRUE(test::ShowsNumber(shown, v)) << round << ": " << v << " in " << shown.join(u'|').toStdString();
        EXPECT_FALSE(handoverFlags().TransferToLM) << round;
    }
};

TEST_F(MomentumReceiversTest, PdofTransferShowsItsCase) {
    auto w = std::make_unique<pdof::frmPDOF>();
    w->resize(1200, 800);
    w->load();
    const std::pair<int, const char*> typed[] = {
        {pdof::W1, "3000"}, {pdof::W2, "4000"}, {pdof::A1, "0"},    {pdof::A2, "90"}, {pdof::A3, "20"},
        {pdof::A4, "60"},   {pdof::V1, "44"},   {pdof::V2, "29.3"}, {pdof::V3, "30"}, {pdof::V4, "25"}};
    for (const auto& [i, text] : typed) test::TypeIntoInput(*w, i, QString::fromLatin1(text));
    w->Command(4)->click();
    expectShown({3000, 4000, 30, 25}, "new");
    test::TypeIntoInput(*w, pdof::V3, QStringLiteral("\b\b35"));
    w->Command(4)->click();
    expectShown({35, 25}, "open");
}

// The crush window's COLM case handed to the PDOF window ("> Omni"): it opens in omni
// mode with the case's weights and speeds.
TEST_F(MomentumReceiversTest, CrushTransferShowsItsCaseInThePdofWindow) {
    RegisterModule<pdof::frmPDOF>(*currentModules());
    auto w = std::make_unique<crush::frmCrush>();
    w->resize(1100, 700);
    w->load();
    test::TypeOver(*w, 3, QStringLiteral("3000"));
    w->V[2].weight = 4000;
    w->SpeedV1 = 55;
    w->SpeedV2 = 22;
    w->SpeedV3 = 44;
    w->SpeedV4 = 11;
    w->ColmAngles = {210, 260, 310};
    w->Command_Click(11);
    expectShown({3000, 4000, 44, 11}, "new", u"PFL");
    w->SpeedV3 = 33;
    w->Command_Click(11);
    expectShown({33, 11}, "open", u"PFL");
}

}  // namespace
}  // namespace molvane
