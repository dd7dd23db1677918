/*
 * Checks how a read exchange file becomes the values the vehicle diagram is drawn from, and which
 * items count as words.
 */
#include "vehicles/exchange/exchange_model.h"

#include <gtest/gtest.h>

namespace molvane::as {
namespace {

TEST(ExchangeModelTest, DisplayValuesComeFromTheNamedItemsAsShown) {
    // The empty line before 110 still takes up the width's place, so 110 is read as the wheelbase.
    const ExchangeVehicle v = ShowExchangeVehicle(
        "4.2\r\nGeneric Van\r\n2005\r\nGENERIC\r\nVan\r\n4\r\nVAN\r\n4200\r\n57\r\n43\r\nFRONT\r\n186.456\r\n69\r\n"
        "\r\n110\r\n38\r\n42\r\n61\r\n60\r\n");
    EXPECT_EQ(v.labels[std::size_t(Length)], "186.45");
    const DisplayFileValues d = ExchangeDisplayValues(v, "Generic Van");
    EXPECT_EQ(d.description, "Generic Van");
    EXPECT_EQ(d.wheelbase.text, "110");
    EXPECT_EQ(d.length.text, "186.45");  // the shown text, cut to two decimals
    EXPECT_FALSE(d.width.present);       // an empty item
    // 43 is the rear share of the weight in percent: 110 x 43 / 100 = 47.3 behind the front axle,
    // and 38 of overhang makes 85.3.
    EXPECT_DOUBLE_EQ(d.frontAxleToCg, 110 * 43 / 100.0);
    EXPECT_DOUBLE_EQ(d.frontBumperToCg, 38 + 110 * 43 / 100.0);
    EXPECT_EQ(d.rearTrack.text, "60");
}

TEST(ExchangeModelTest, DescriptiveItemsAreTheVehiclesWords) {
    std::vector<int> descriptive;
    for (int j = FirstItem; j <= LastItem; ++j)
        if (IsDescriptiveItem(j)) descriptive.push_back(j);
    EXPECT_EQ(descriptive,
              (std::vector<int>{ModelYear, Manufacturer, Model, Doors, BodyStyle, DriveAxle, Transmission}));
}

}  // namespace
}  // namespace molvane::as
