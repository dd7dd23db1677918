// "12e" while it is typed gave the results of 12 until the box was left: every vault
// window shows, while a number's exponent is still to be typed, what it shows for a word
// there (tests/support/number_still_typed.h).

#include "support/number_still_typed.h"

#include "vault/airborne/airborne_window.h"
#include "vault/ped_vault/ped_vault_window.h"
#include "vault/vault_slide/vault_slide_window.h"

namespace molvane {
namespace {

using test::NumberStillTypedTest;

TEST_F(NumberStillTypedTest, ShowsNoResultsOfTheNumberBeforeIt) {
    const std::vector<test::StillTypedWindow> windows = {
        {"pedestrian vault",
         test::OpensForStillTyped<p2d::frmPedVault2>(),
         {{1, ".65"}, {2, "72"}, {3, "3.2"}, {4, "10"}, {5, "0"}, {11, "150"}, {14, ".6"}, {16, "4200"}, {17, "1.2"}},
         2},
        {"airborne", test::OpensForStillTyped<flv::frmVault>(), {{1, "35"}, {2, "-12"}, {3, "30"}}, 1},
        {"vault and slide",
         test::OpensForStillTyped<vsi::frmVSI>(),
         {{1, "75"}, {2, "-1.5"}, {3, ".55"}, {4, "15"}},
         1},
    };
    expectOfEach(windows);
}

}  // namespace
}  // namespace molvane
