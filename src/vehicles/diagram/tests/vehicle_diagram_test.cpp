#include "vehicles/diagram/vehicle_diagram.h"

#include <gtest/gtest.h>

namespace molvane {
namespace {

TEST(VehicleDiagramTest, PlacementCentresAndFitsTheDrawingOnAnyPicture) {
    struct Case {
        double w, h;
        DiagramPlacement want;
    };
    const Case cases[] = {
        {9600, 7200, {320, 240, 15}},      // 4:3, as a full screen: 640 units across
        {19200, 14400, {320, 240, 30}},
        {19200, 7200, {640, 240, 15}},     // wide: the height decides, still centred
        {9600, 9600, {320, 320, 15}},      // square: the width decides
        {0, 7200, {0, 0, 0}},              // no picture: nothing to place
        {9600, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DiagramPlacement p = VehicleDiagramPlacement(c.w, c.h);
        EXPECT_DOUBLE_EQ(p.x, c.want.x) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(p.y, c.want.y) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(p.zoom, c.want.zoom) << c.w << " x " << c.h;
    }
}

TEST(VehicleDiagramTest, KeysThatLeaveTheDiagram) {
    EXPECT_EQ(VehicleDiagramKey(27), 4);   // Esc
    EXPECT_EQ(VehicleDiagramKey(17), 4);   // Ctrl+Q
    EXPECT_EQ(VehicleDiagramKey(32), 2);   // space: swallowed, the diagram stays
    EXPECT_EQ(VehicleDiagramKey(13), std::nullopt);
    EXPECT_EQ(VehicleDiagramKey('q'), std::nullopt);
}

}  // namespace
}  // namespace molvane
