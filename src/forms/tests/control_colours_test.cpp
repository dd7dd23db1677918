#include "forms/control_colours.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>

#include "support/molvane_test.h"

namespace molvane {
namespace {

using ControlColoursTest = test::MolvaneTest;

TEST_F(ControlColoursTest, BackAndTextColoursOrATransparentBack) {
    QCheckBox box;
    SetControlColours(&box, Rgb{0, 0, 128}, Rgb{255, 255, 255});
    EXPECT_EQ(box.styleSheet(), "background-color: rgb(0, 0, 128); color: rgb(255, 255, 255);");
    SetControlColours(&box, std::nullopt, Rgb{0, 0, 0});
    EXPECT_EQ(box.styleSheet(), "background-color: transparent; color: rgb(0, 0, 0);");
    SetControlColours(&box, Rgb{255, 255, 255}, std::nullopt);
    EXPECT_EQ(box.styleSheet(), "background-color: rgb(255, 255, 255);");
    SetControlColours(nullptr, std::nullopt, std::nullopt);  // no control: nothing happens
}

}  // namespace
}  // namespace molvane
