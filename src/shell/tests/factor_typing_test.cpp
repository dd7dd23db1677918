// Typing into the factor window with the keyboard only: a click on an input, then key
// events, the way a user enters a case.

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>

#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "forms/module_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "timedistance/adf/adf_window.h"

namespace molvane {
namespace {

using test::KeyPad;
using test::TypeIntoInput;

class FactorTypingTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings().DecimalPlaces = 2;
        RegisterModule<adf::frmTDADF>(*currentModules());
    }
    void TearDown() override {
        delete currentModules()->defaultWindow(QStringLiteral("ADF"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MolvaneTest::TearDown();
    }
    adf::frmTDADF* open() { return qobject_cast<adf::frmTDADF*>(currentModules()->openDefault(QStringLiteral("ADF"))); }
};

TEST_F(FactorTypingTest, DigitsPointAndBackspaceFromBothKeyboardsReachTheInputs) {
    adf::frmTDADF* w = open();
    ASSERT_NE(w, nullptr);

    // Main keyboard, with a slip corrected by Backspace.
    EXPECT_EQ(TypeIntoInput(*w, 1, QStringLiteral("300\b")), w->TextS);
    EXPECT_EQ(w->Label(1)->caption(), QStringLiteral("30"));
    // Numeric keypad, decimal point included.
    EXPECT_EQ(TypeIntoInput(*w, 3, QStringLiteral("50.0"), KeyPad::Numeric), w->TextS);
    EXPECT_EQ(w->Label(3)->caption(), QStringLiteral("50.0"));
    EXPECT_EQ(w->Result.factor, Quantity(900 / (2 * 50.0 * 32.2)));  // the factor of 30 and 50

    // Typing over a value replaces it: the click selects the whole caption.
    TypeIntoInput(*w, 1, QStringLiteral(".5\b75"));
    EXPECT_EQ(w->Label(1)->caption(), QStringLiteral(".75"));
    EXPECT_EQ(w->inputText(1), QStringLiteral(".75"));
}

}  // namespace
}  // namespace molvane
