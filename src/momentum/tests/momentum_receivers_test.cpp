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
#include "momentum/vector/vector_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/shown_texts.h"

namespace molvane {
namespace {

class MomentumReceiversTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();  // f/s, lb
        // The PDOF window's omni mode computes in the heading convention.
        s.set(opt::Radial, 0);
        s.set(opt::Heading);
        currentSettings() = s;
        RegisterModule<lm::frmLM>(*currentModules());
    }
    void TearDown() override {
        for (const char16_t* tag : {u"LMO", u"PFL", u"VEC"})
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
    auto w = test::OpenWindow<pdof::frmPDOF>(1200, 800);
    const std::pair<int, const char*> typed[] = {
        {pdof::W1, "3000"}, {pdof::W2, "4000"}, {pdof::A1, "0"},    {pdof::A2, "90"}, {pdof::A3, "20"},
        {pdof::A4, "60"},   {pdof::V1, "44"},   {pdof::V2, "29.3"}, {pdof::V3, "30"}, {pdof::V4, "25"}};
    test::TypeIntoInput(*w, typed);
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
    auto w = test::OpenWindow<crush::frmCrush>();
    test::TypeOver(*w, 3, QStringLiteral("3000"));
    w->Rows[2].weight = 4000.0;  // typed into vehicle 2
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

// "360ZU > Vectors" sends the solve's delta-V and PDOF of unit 1 with both weights; the
// vector window shows them. A case of two fragments finds no unit's PDOF: the button
// goes, and nothing of the earlier case is sent beside the new weights.
TEST_F(MomentumReceiversTest, LinearMomentumSendsItsSolveToTheVectorWindowOnlyWhenItFoundEveryPdof) {
    RegisterModule<vec::frmVector>(*currentModules());
    // Radial approach angles: unit 1's 180 is the frame's own, so no question is asked.
    currentSettings().set(opt::Heading, 0);
    currentSettings().set(opt::Radial);
    auto w = test::OpenWindow<lm::frmLM>(1200, 760);
    const auto type = [&](std::initializer_list<std::pair<int, const char*>> inputs) {
        test::TypeIntoInput(*w, inputs);
    };
    QPushButton* send = w->Command5(lm::cmd::ToVectors);
    EXPECT_FALSE(send->isVisibleTo(w.get()));  // nothing solved yet
    type({{lm::in::A1, "180"},
          {lm::in::A2, "270"},
          {lm::in::A3, "30"},
          {lm::in::Weight1, "3000"},
          {lm::in::Speed1, "40"},
          {lm::in::A4, "60"},
          {lm::in::Weight2, "4000"},
          {lm::in::Speed2, "30"}});
    ASSERT_TRUE(send->isVisibleTo(w.get()));
    ASSERT_TRUE(send->isEnabled());
    const double pdof = w->solved.PdofAngle1, deltaV = w->solved.DeltaV1;
    send->click();
    auto* v = qobject_cast<vec::frmVector*>(currentModules()->defaultWindow(u"VEC"));
    ASSERT_NE(v, nullptr);
    const auto shows = [&](int input, double value) {
        EXPECT_NEAR(v->Label(input)->caption().toDouble(), value, 1e-4) << "vector input " << input;
    };
    shows(vec::DV1Lng, std::cos(pdof * M_PI / 180) * deltaV);
    shows(vec::Pdof1, pdof);
    shows(vec::Weight1, 3000);
    shows(vec::Weight2, 4000);

    // Two fragments of unit 1, the second of 1500 lb: no unit's PDOF, no hand-over.
    v->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->Option1(2)->click();
    w->Option3(2)->click();
    type({{lm::in::A3, "20"}, {lm::in::Weight1, "1500"}, {lm::in::Speed1, "35"}});
    ASSERT_EQ(w->solved.status, SolveStatus::Solved);
    EXPECT_FALSE(send->isVisibleTo(w.get()));
    w->Command5_Click(lm::cmd::ToVectors);
    EXPECT_EQ(currentModules()->defaultWindow(u"VEC"), nullptr);                        // not opened
    EXPECT_TRUE(readFile(QStringLiteral("LMVectorTransfer.vec")).startsWith(" 2011"));  // the first case's file
}

}  // namespace
}  // namespace molvane
