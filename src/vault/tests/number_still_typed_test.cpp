// "12e" while it is typed gave the results of 12 until the box was left: every vault
// window shows, while a number's exponent is still to be typed, what it shows for a word
// there (tests/support/number_still_typed.h).

#include "support/number_still_typed.h"

#include <functional>
#include <memory>

#include "core/current_settings.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "vault/airborne/airborne_window.h"
#include "vault/ped_vault/ped_vault_window.h"
#include "vault/vault_slide/vault_slide_window.h"

namespace molvane {
namespace {

using Typed = std::vector<std::pair<int, const char*>>;

struct Window {
    const char* name;
    std::function<std::unique_ptr<Form>()> open;
    Typed typed;
    int input;
};

template <class W>
std::function<std::unique_ptr<Form>()> Opens() {
    return [] { return std::unique_ptr<Form>(test::OpenWindow<W>(1300, 850)); };
}

class NumberStillTypedTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
};

TEST_F(NumberStillTypedTest, ShowsNoResultsOfTheNumberBeforeIt) {
    const std::vector<Window> windows = {
        {"pedestrian vault",
         Opens<p2d::frmPedVault2>(),
         {{1, ".65"}, {2, "72"}, {3, "3.2"}, {4, "10"}, {5, "0"}, {11, "150"}, {14, ".6"}, {16, "4200"}, {17, "1.2"}},
         2},
        {"airborne", Opens<flv::frmVault>(), {{1, "35"}, {2, "-12"}, {3, "30"}}, 1},
        {"vault and slide", Opens<vsi::frmVSI>(), {{1, "75"}, {2, "-1.5"}, {3, ".55"}, {4, "15"}}, 1},
    };
    for (const Window& k : windows) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<Form> w = k.open();
        test::ExpectNoResultsOfANumberStillTyped(*w, k.typed, k.input);
    }
}

}  // namespace
}  // namespace molvane
