// The railroad-crossing and traffic-engineering windows say nothing while nothing is typed.

#include "support/empty_form.h"

#include "roadway/register.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using EmptyFormTest = test::MolvaneTest;

TEST_F(EmptyFormTest, SaysNothingWhileNothingIsTyped) { test::ExpectEmptyFormsSayNothing(RegisterRoadwayModules); }

}  // namespace
}  // namespace molvane
