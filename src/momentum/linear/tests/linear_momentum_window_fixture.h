#pragma once
// The linear momentum window as its tests open and type into it: speeds in f/s, a
// window of a usual size, typing through real key events.

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/current_settings.h"
#include "core/settings.h"
#include "momentum/linear/linear_momentum_model.h"
#include "momentum/linear/linear_momentum_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::lm {

// Unit u's impact speed as the last solve formed it (ft/s); NaN where it formed none.
// The panels show speeds cut to four decimals, so a test that names a shown number
// compares within 1e-4.
inline double ImpactSpeed(const frmLM& w, int u) {
    const Quantity& v = w.Result.impactSpeed[size_t(u)];
    return v.given() ? v.or0() : std::nan("");
}

class LmWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmLM> open() { return test::OpenWindow<frmLM>(1200, 760); }
    // Each text typed into its input; the keys must reach the window's edit box.
    static void type(frmLM& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        for (const auto& [index, text] : inputs) {
            QWidget* target = test::TypeIntoInput(w, index, QString::fromUtf8(text));
            EXPECT_EQ(target, w.TextS) << "input " << index;
        }
    }
    // Unit 2 crosses from the side: V1 54.641 and V2 40.9807 f/s, A2 270.
    static void typePlaneCase(frmLM& w, const char* a1 = "180") {
        type(w, {{in::A1, a1},
                 {in::A2, "270"},
                 {in::A3, "30"},
                 {in::Weight1, "3000"},
                 {in::Speed1, "40"},
                 {in::A4, "60"},
                 {in::Weight2, "4000"},
                 {in::Speed2, "30"}});
    }
    QStringList lines(const QString& name) const {
        return QString::fromUtf8(readFile(name)).split(QStringLiteral("\r\n"));
    }
};

}  // namespace molvane::lm
