#include "vehicles/diagram/vehicle_diagram.h"

#include <gtest/gtest.h>

#include <QtWidgets/QWidget>
#include <vector>

namespace molvane {
namespace {

TEST(VehicleDiagramTest, PlacementCentresAndFitsTheDrawingOnAnyPicture) {
    struct Case {
        double w, h;
        DiagramPlacement want;
    };
    const Case cases[] = {
        {9600, 7200, {320, 240, 15}},                                   // 4:3, as a full screen: 640 units across
        {19200, 14400, {320, 240, 30}}, {19200, 7200, {640, 240, 15}},  // wide: the height decides, still centred
        {9600, 9600, {320, 320, 15}},                                   // square: the width decides
        {0, 7200, {0, 0, 0}},                                           // no picture: nothing to place
        {9600, -1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const DiagramPlacement p = VehicleDiagramPlacement(c.w, c.h);
        EXPECT_DOUBLE_EQ(p.x, c.want.x) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(p.y, c.want.y) << c.w << " x " << c.h;
        EXPECT_DOUBLE_EQ(p.zoom, c.want.zoom) << c.w << " x " << c.h;
    }
}

TEST(VehicleDiagramTest, MarkerPointOnTheDiagram) {
    // 6400 x 4800 twips: zoom 10 around (320, 240); the centre of gravity at the
    // picture's middle, the front to the right, the vehicle's left up.
    const DiagramPlacement at = VehicleDiagramPlacement(6400, 4800);
    const DiagramMarkerPlace cg = VehicleDiagramMarker(at, 25, {0, 0});
    EXPECT_DOUBLE_EQ(cg.left, 3200);
    EXPECT_DOUBLE_EQ(cg.top, 2400);
    const DiagramMarkerPlace m = VehicleDiagramMarker(at, 25, {1.5, 2});
    EXPECT_DOUBLE_EQ(m.left, (320 + 25 * 1.5) * 10);
    EXPECT_DOUBLE_EQ(m.top, (240 - 25 * 2) * 10);
}

TEST(VehicleDiagramTest, KeysThatLeaveTheDiagram) {
    QWidget window;
    QWidget picture(&window);
    std::vector<int> codes;
    const auto hide = [&](int code) { codes.push_back(code); };
    // Not shown: every key is the window's.
    picture.hide();
    EXPECT_FALSE(VehicleDiagramKeyPress(picture, window, 27, hide));
    picture.show();
    EXPECT_TRUE(VehicleDiagramKeyPress(picture, window, 27, hide));  // Esc
    EXPECT_TRUE(VehicleDiagramKeyPress(picture, window, 17, hide));  // Ctrl+Q
    EXPECT_TRUE(VehicleDiagramKeyPress(picture, window, 32, hide));  // space: swallowed
    EXPECT_FALSE(VehicleDiagramKeyPress(picture, window, 13, hide));
    EXPECT_FALSE(VehicleDiagramKeyPress(picture, window, 'q', hide));
    EXPECT_EQ(codes, (std::vector<int>{4, 4, 2}));
}

}  // namespace
}  // namespace molvane
