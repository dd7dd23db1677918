// The eccentricity of every DUVER3 window with one is held to 0 to 50. Typed beyond
// either limit, with real keys, the results are those of the limit, and the message
// line says, naming the input, which limit is used for as long as the edit box shows
// the value typed; once editing moves on the input shows the limit and the note goes.
// A value typed within the range says nothing.

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <memory>

#include "core/current_settings.h"
#include "core/settings.h"
#include "driver_response/following/following_window.h"
#include "driver_response/lane_change/lane_change_window.h"
#include "driver_response/path_intrusion/path_intrusion_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane {
namespace {

// A window, its eccentricity input and the speed that leaves nothing else to say.
template <class W, int Eccentricity, int Speed>
struct Window {
    using Type = W;
    static constexpr int eccentricity = Eccentricity;
    static constexpr int speed = Speed;
};

template <class T>
class HeldEccentricityTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
};

using Windows = ::testing::Types<Window<vcl::frmVCL, vcl::EccentricityInput, vcl::InitialSpeed>,
                                 Window<vfl::frmVehF, vfl::EccentricityInput, vfl::InitialSpeed>,
                                 Window<pia::frmPathIF, pia::EccentricityInput, pia::PrimarySpeed>,
                                 Window<pia::frmPathIS, pia::EccentricityInput, pia::PrimarySpeed>>;
TYPED_TEST_SUITE(HeldEccentricityTest, Windows);

template <class W>
QStringList Outputs(const W& w) {
    QStringList texts;
    for (int i : w.Label4.indices()) texts << w.Label4(i)->text();
    return texts;
}

TYPED_TEST(HeldEccentricityTest, BeyondItsRangeTheLimitIsUsedAndSaidSo) {
    auto w = test::OpenWindow<typename TypeParam::Type>(1200, 760);
    const int e = TypeParam::eccentricity;
    const QString name = w->bindings().inputName(e);
    test::TypeIntoInput(*w, TypeParam::speed, QStringLiteral("44"));
    // The results of each limit typed as such, which says nothing.
    test::TypeOver(*w, e, QStringLiteral("0"));
    const QStringList atZero = Outputs(*w);
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "");
    test::TypeOver(*w, e, QStringLiteral("50"));
    const QStringList atFifty = Outputs(*w);
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "");
    ASSERT_NE(atZero, atFifty);  // the eccentricity enters the results

    const struct {
        const char* typed;
        int pasteAbove;  // 0: pasted whole, else typed key by key
        const char* used;
    } cases[] = {{"-1", 40, "0"}, {"-1", 0, "0"}, {"75", 40, "50"}, {"1e308", 40, "50"}, {"1e308", 0, "50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.pasteAbove ? " typed" : " pasted"));
        test::TypeOver(*w, e, QString::fromLatin1(c.typed), c.pasteAbove);
        const QString used = QString::fromLatin1(c.used);
        EXPECT_EQ(Outputs(*w), used == "0" ? atZero : atFifty);
        EXPECT_EQ(w->TextS->text(), c.typed);  // what is typed stays under the caret
        EXPECT_EQ(w->bindings().noteLineText().toStdString(),
                  (name + ": Held to its limit, " + used + " used").toStdString());
        // Leaving the input shows the limit there, and the note goes with the cause.
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_NE(w->editLabelIndex(), e);
        EXPECT_EQ(w->Label(e)->caption(), used);
        EXPECT_EQ(w->bindings().noteLineText().toStdString(), "");
        EXPECT_EQ(Outputs(*w), used == "0" ? atZero : atFifty);
    }
    // A value typed back within the range ends the note while the input is still typed.
    test::TypeOver(*w, e, QStringLiteral("75"));
    test::TypeOverSelection(w->TextS, QStringLiteral("25"), 40);
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "");
    EXPECT_EQ(w->Label(e)->caption(), "25");
}

}  // namespace
}  // namespace molvane
