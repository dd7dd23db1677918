// The driver-response windows say nothing while nothing is typed.

#include "support/empty_form.h"

#include "driver_response/register.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using EmptyFormTest = test::MolvaneTest;

TEST_F(EmptyFormTest, SaysNothingWhileNothingIsTyped) {
    test::ExpectEmptyFormsSayNothing(RegisterDriverResponseModules);
}

}  // namespace
}  // namespace molvane
