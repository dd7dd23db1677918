// The PDOF window's hand-over into the 360 linear momentum window seen from the
// receiving side: the sender's own button, then what the linear momentum window
// shows, new the first time and already open the second. Only shown texts are read,
// so the checks hold however the window keeps its values.
#include <QtCore/QCoreApplication>
#include <memory>

#include "core/module_registry.h"
#include "forms/module_window.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/pdof/pdof_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/shown_texts.h"

namespace molvane {
namespace {

class LinearMomentumReceiverTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();  // f/s, lb
        s.Gravity = 32.2;
        // The PDOF window's omni mode computes in the heading convention.
        s.set(opt::Radial, 0);
        s.set(opt::Heading);
        context().settings = s;
        RegisterModule<lm::frmLM>(*context().modules);
    }
    void TearDown() override {
        if (auto* w = qobject_cast<QWidget*>(context().modules->defaultWindow(u"LMO"))) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MolvaneTest::TearDown();
    }
    // What the receiving window shows; fails the test when it is not open.
    QStringList receiverShows() {
        auto* w = qobject_cast<QWidget*>(context().modules->defaultWindow(u"LMO"));
        EXPECT_TRUE(w);
        return w ? test::ShownTexts(*w) : QStringList();
    }
    void expectShown(std::initializer_list<double> values, const char* round) {
        const QStringList shown = receiverShows();
        for (double v : values)
            EXPECT_TRUE(test::ShowsNumber(shown, v)) << round << ": " << v << " in " << shown.join(u'|').toStdString();
        EXPECT_FALSE(context().TransferToLM) << round;
    }
};

TEST_F(LinearMomentumReceiverTest, PdofTransferShowsItsCase) {
    auto w = std::make_unique<pdof::frmPDOF>();
    w->resize(1200, 800);
    w->load();
    const std::pair<int, const char*> typed[] = {{pdof::W1, "3000"}, {pdof::W2, "4000"}, {pdof::A1, "0"},
                                                 {pdof::A2, "90"},   {pdof::A3, "20"},   {pdof::A4, "60"},
                                                 {pdof::V1, "44"},   {pdof::V2, "29.3"}, {pdof::V3, "30"},
                                                 {pdof::V4, "25"}};
    for (const auto& [i, text] : typed) test::TypeIntoInput(*w, i, QString::fromLatin1(text));
    w->Command(4)->click();
    expectShown({3000, 4000, 30, 25}, "new");
    test::TypeIntoInput(*w, pdof::V3, QStringLiteral("\b\b35"));
    w->Command(4)->click();
    expectShown({35, 25}, "open");
}

}  // namespace
}  // namespace molvane
