// "12e" while it is typed gave the results of 12 until the box was left: every small
// calculator that computes as keys are typed shows, while a number's exponent is still
// to be typed, what it shows for a word there (tests/support/number_still_typed.h).

#include "support/number_still_typed.h"

#include "calculators/hydroplane/hydroplane_window.h"
#include "calculators/lean_angle/mla_window.h"
#include "calculators/photogrammetry/photogrammetry_window.h"
#include "calculators/rpm_speed/rpm_window.h"
#include "calculators/tangent_offset/tangent_offset_window.h"
#include "calculators/weight_shift/weight_shift_window.h"
#include "calculators/yaw/yaw_window.h"

namespace molvane {
namespace {

using test::NumberStillTypedTest;

TEST_F(NumberStillTypedTest, ShowsNoResultsOfTheNumberBeforeIt) {
    const std::vector<test::StillTypedWindow> windows = {
        {"speed from RPM",
         test::OpensForStillTyped<rpm::frmRPM>(),
         {{1, "3500"}, {2, "1.5"}, {3, "3.73"}, {4, "12.5"}},
         1},
        {"speed from RPM, target",
         test::OpensForStillTyped<rpm::frmRPM>(),
         {{1, "3500"}, {2, "1.5"}, {3, "3.73"}, {4, "12.5"}},
         5},
        {"hydroplaning", test::OpensForStillTyped<h2o::frmH2O>(), {{1, "28"}, {2, ".65"}, {3, "8.5"}, {4, "6"}}, 1},
        {"critical speed",
         test::OpensForStillTyped<yaw::frmYaw>(),
         {{1, "180"}, {4, ".65"}, {5, "-.02"}, {6, "5.2"}},
         1},
        {"lean angle", test::OpensForStillTyped<mla::frmMCleanA>(), {{1, "66"}, {3, ".6"}}, 1},
        {"tangent offset", test::OpensForStillTyped<toff::frmTOFF>(), {{1, "120"}, {2, "8"}, {6, "60"}, {7, "-10"}}, 1},
        {"weight shift",
         test::OpensForStillTyped<wst::frmWShift>(),
         {{1, "112"}, {2, "62"}, {5, "250"}, {6, ".75"}, {7, "-.05"}},
         2},
        {"photogrammetry",
         test::OpensForStillTyped<pgm::frmPhoto>(),
         {{1, "100"},
          {2, "100"},
          {3, "0"},
          {4, "0"},
          {5, "400"},
          {6, "120"},
          {7, "30"},
          {8, "0"},
          {9, "380"},
          {10, "300"},
          {11, "30"},
          {12, "20"},
          {13, "90"},
          {14, "280"},
          {15, "0"},
          {16, "20"},
          {17, "250"},
          {18, "200"}},
         17},
    };
    expectOfEach(windows);
}

}  // namespace
}  // namespace molvane
