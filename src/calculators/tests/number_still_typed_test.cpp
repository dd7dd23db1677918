// "12e" while it is typed gave the results of 12 until the box was left: every small
// calculator that computes as keys are typed shows, while a number's exponent is still
// to be typed, what it shows for a word there (tests/support/number_still_typed.h).

#include "support/number_still_typed.h"

#include <functional>
#include <memory>

#include "calculators/hydroplane/hydroplane_window.h"
#include "calculators/lean_angle/mla_window.h"
#include "calculators/photogrammetry/photogrammetry_window.h"
#include "calculators/rpm_speed/rpm_window.h"
#include "calculators/tangent_offset/tangent_offset_window.h"
#include "calculators/weight_shift/weight_shift_window.h"
#include "calculators/yaw/yaw_window.h"
#include "core/current_settings.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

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
        {"speed from RPM", Opens<rpm::frmRPM>(), {{1, "3500"}, {2, "1.5"}, {3, "3.73"}, {4, "12.5"}}, 1},
        {"speed from RPM, target", Opens<rpm::frmRPM>(), {{1, "3500"}, {2, "1.5"}, {3, "3.73"}, {4, "12.5"}}, 5},
        {"hydroplaning", Opens<h2o::frmH2O>(), {{1, "28"}, {2, ".65"}, {3, "8.5"}, {4, "6"}}, 1},
        {"critical speed", Opens<yaw::frmYaw>(), {{1, "180"}, {4, ".65"}, {5, "-.02"}, {6, "5.2"}}, 1},
        {"lean angle", Opens<mla::frmMCleanA>(), {{1, "66"}, {3, ".6"}}, 1},
        {"tangent offset", Opens<toff::frmTOFF>(), {{1, "120"}, {2, "8"}, {6, "60"}, {7, "-10"}}, 1},
        {"weight shift", Opens<wst::frmWShift>(), {{1, "112"}, {2, "62"}, {5, "250"}, {6, ".75"}, {7, "-.05"}}, 2},
        {"photogrammetry",
         Opens<pgm::frmPhoto>(),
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
    for (const Window& k : windows) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<Form> w = k.open();
        test::ExpectNoResultsOfANumberStillTyped(*w, k.typed, k.input);
    }
}

}  // namespace
}  // namespace molvane
