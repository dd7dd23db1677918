// A number whose exponent is still to be typed ("12e") stands in the edit box with no
// value of its own: while it stands, every momentum window that computes as keys are
// typed shows what it shows for a word typed there ("abc"), the reasons aside, never
// the results of the number before it ("12"). Once left with Enter it is no number and
// says so; typed on to a whole number it gives that number's results
// (tests/support/number_still_typed.h).

#include "support/number_still_typed.h"

#include <QtWidgets/QRadioButton>

#include "momentum/crush/crush_window.h"
#include "momentum/inline/inline_momentum_window.h"
#include "momentum/linear/linear_momentum_window.h"
#include "momentum/lowspeed/low_speed_window.h"
#include "momentum/pdof/pdof_window.h"
#include "momentum/rotation/amo_window.h"
#include "momentum/rotation/rot_window.h"
#include "momentum/vector/vector_window.h"

namespace molvane {
namespace {

using test::NumberStillTypedTest;

TEST_F(NumberStillTypedTest, ShowsNoResultsOfTheNumberBeforeIt) {
    const std::vector<test::StillTypedWindow> windows = {
        {"inline momentum",
         test::OpensForStillTyped<vim::frmVIM>(),
         {{1, "20"}, {2, "3000"}, {3, "3000"}, {4, ".1"}, {5, "30"}},
         1},
        {"rotation factor",
         test::OpensForStillTyped<rot::frmROT>([](rot::frmROT& w) { w.Option1(2)->click(); }),
         {{1, "0"},
          {2, "90"},
          {3, "0"},
          {5, "0"},
          {6, "0"},
          {7, "0"},
          {8, "0"},
          {9, "0"},
          {10, "0"},
          {11, "0"},
          {12, "0"},
          {13, "25"},
          {14, "25"},
          {15, "25"},
          {16, "25"}},
         2},
        {"angular momentum",
         test::OpensForStillTyped<amo::frmANGmo>([](amo::frmANGmo& w) { w.Option1(1)->click(); }),
         {{amo::Length, "15"},
          {amo::CenterToCg, "1"},
          {amo::Width, "6"},
          {amo::Weight1, "3220"},
          {amo::Wheelbase, "9"},
          {amo::WeightA, "1400"},
          {amo::Friction, ".7"},
          {amo::RotationAngle, "90"},
          {amo::Dcom, "4.5"},
          {amo::MomentArm, "3"},
          {amo::Weight2, "3864"},
          {amo::ApproachAngle, "0"},
          {amo::DepartureAngle, "30"},
          {amo::SpeedV4, "20"}},
         amo::Width},
        {"low speed",
         test::OpensForStillTyped<lsc::frmLSC>(),
         {{1, ".25"}, {2, ".12"}, {3, ".2"}, {4, "3500"}, {5, "3000"}, {7, "6"}},
         7},
        {"vector",
         test::OpensForStillTyped<vec::frmVector>(),
         {{vec::Pdof1, "30"},
          {vec::DV1Lng, "20"},
          {vec::Angle2, "120"},
          {vec::Angle3, "20"},
          {vec::Angle4, "60"},
          {vec::Weight1, "3000"},
          {vec::Weight2, "3500"}},
         vec::DV1Lng},
        {"linear momentum",
         test::OpensForStillTyped<lm::frmLM>(),
         {{1, "180"}, {10, "270"}, {2, "30"}, {3, "3000"}, {4, "40"}, {11, "60"}, {12, "4000"}, {13, "30"}},
         4},
        {"crush",
         test::OpensForStillTyped<crush::frmCrush>(),
         {{3, "3000"}, {4, "60"}, {6, "10"}, {7, "300"}, {8, "50"}, {101, "10"}, {102, "12"}},
         101},
        {"PDOF triangle",
         test::OpensForStillTyped<pdof::frmPDOF>(),
         {{9, "3000"},
          {10, "4000"},
          {1, "0"},
          {2, "90"},
          {3, "20"},
          {4, "60"},
          {5, "44"},
          {6, "29.3"},
          {7, "30"},
          {8, "25"}},
         7},
    };
    expectOfEach(windows);
}

}  // namespace
}  // namespace molvane
