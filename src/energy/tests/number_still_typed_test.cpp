// "12e" while it is typed gave the results of 12 until the box was left: every energy
// window that computes as keys are typed shows, while a number's exponent is still to be
// typed, what it shows for a word there (tests/support/number_still_typed.h).

#include "support/number_still_typed.h"

#include <QtWidgets/QCheckBox>

#include "energy/break_fracture/break_fracture_window.h"
#include "energy/coe/coe_window.h"
#include "energy/crush_vomhof/crush_vomhof_window.h"
#include "energy/mc_crush/mc_crush_window.h"
#include "energy/pole/pole_window.h"
#include "energy/reduced_mass/reduced_mass_window.h"
#include "energy/stiffness/stiffness_window.h"

namespace molvane {
namespace {

using test::NumberStillTypedTest;

TEST_F(NumberStillTypedTest, ShowsNoResultsOfTheNumberBeforeIt) {
    const std::vector<test::StillTypedWindow> windows = {
        {"break fracture", test::OpensForStillTyped<bfe::frmBreakFrac>(), {{1, "3500"}, {2, "14"}}, 2},
        {"crush (Vomhof)", test::OpensForStillTyped<clt::frmCrushLT>(), {{1, "1.1"}, {2, "18"}}, 2},
        {"reduced mass", test::OpensForStillTyped<erm::frmERM>(), {{1, "-44"}, {3, "3220"}, {4, "2800"}, {5, "20"}}, 3},
        {"stiffness",
         test::OpensForStillTyped<abg::frmABG>(),
         {{1, "44"}, {2, "7.333333"}, {3, "12"}, {4, "3000"}, {5, "60"}},
         5},
        {"motorcycle crush", test::OpensForStillTyped<mcc::frmMCCrush>(), {{1, "6.5"}, {2, "8"}, {3, "550"}}, 2},
        {"pole",
         test::OpensForStillTyped<pol::frmPOL>(),
         {{1, "3000"}, {2, "3200"}, {3, "180"}, {4, "70"}, {5, ".4"}, {6, "20"}, {7, "30"}, {11, "20"}, {17, "27"}},
         1},
        {"conservation",
         test::OpensForStillTyped<coe::frmCOE>([](coe::frmCOE& w) { w.Check(2)->click(); }),
         {{5, "3000"}, {6, "3000"}, {7, "24.494897"}, {8, "X"}, {9, "20"}, {10, "20"}, {11, "0"}, {12, "0"}},
         5},
    };
    expectOfEach(windows);
}

}  // namespace
}  // namespace molvane
