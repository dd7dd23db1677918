/*
 * Replays the coordinate-system drawing into a recorder and compares the recorded shapes with
 * hand-worked positions, then checks the start-up and exit rules by value. The recorder is sized
 * in twips and scaled to 640 by 480 units, so one drawing unit comes back as 15 twips. The
 * start-up checks need no window, since sizes, arguments and the date are passed in.
 */
#include "shell/coordinate_drawing.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>

#include "core/drawing_recorder.h"
#include "shell/startup.h"

namespace molvane {
namespace {

TEST(CoordinateDrawing, GeometryOnARecorder) {
    DrawingRecorder r(640 * TwipsPerPixel, 480 * TwipsPerPixel);
    r.Scale(0, 0, 640, 480);
    DrawCoordinateSystems(r);
    // The checks below index into these lists, so the sizes are asserted first: a short list ends
    // the test before an element that isn't there is read.
    const auto lines = r.Of(Primitive::Shape::Line);
    const auto circles = r.Of(Primitive::Shape::Circle);
    ASSERT_EQ(lines.size(), 5u);
    ASSERT_EQ(circles.size(), 2u);
    // With these numbers cy is about 174.55 and h is 2.4225, so the red axis runs from x = 4800 to
    // 7267.5 twips.
    const double u = 0.85, cy = 480 / 2.75, h = 2.85 * u;  // u = min(.99, .85)
    // The horizontal red axis, in twips (15 per unit here).
    EXPECT_NEAR(lines[0].x1, 320 * 15, 1e-6);
    EXPECT_NEAR(lines[0].y1, cy * 15, 1e-6);
    EXPECT_NEAR(lines[0].x2, 570 * u * 15, 1e-6);
    EXPECT_EQ(lines[0].colour, (Rgb{255, 0, 0}));
    EXPECT_NEAR(circles[0].y1, (cy + h) * 15, 1e-6);
    EXPECT_NEAR(circles[0].rx, (480 / 2.75 - 14.3 * u) * 15, 1e-6);
    EXPECT_NEAR(circles[1].rx, (480 / 3.5 - 8.57 * u) * 15, 1e-6);
    EXPECT_EQ(circles[1].colour, (Rgb{0, 0, 255}));
    EXPECT_EQ(lines[2].colour, (Rgb{0, 255, 0}));  // the arrow
    EXPECT_NEAR(lines[2].x1, (640 / 4.0 - h) * 15, 1e-6);

    // Drawing again redraws the same picture on a cleared panel.
    r.Forget();
    DrawCoordinateSystems(r);
    EXPECT_EQ(r.Of(Primitive::Shape::Clear).size(), 1u);
    EXPECT_EQ(r.Of(Primitive::Shape::Line).size(), 5u);
    EXPECT_EQ(CoordinateLabelCaptions()[10], QStringLiteral("LHCS/Radial = 180"));
}

TEST(Startup, PureRules) {
    // Both limits are inclusive, and one pixel short in either direction is enough to refuse.
    EXPECT_TRUE(ScreenSizeAcceptable({800, 600}));
    EXPECT_FALSE(ScreenSizeAcceptable({799, 600}));
    EXPECT_FALSE(ScreenSizeAcceptable({800, 599}));
    EXPECT_EQ(ScreenSizeMessage(QStringLiteral("Molvane"), {640, 480}),
              QStringLiteral("Molvane requires a minimum screen resolution of 800 x 600.\r\r"
                             "Screen resolution is currently set to  640 x 480."));
    EXPECT_TRUE(OsWarningMessage(QStringLiteral("Molvane"), QStringLiteral("Debian GNU/Linux 12")).isEmpty());

    const auto wide = MainWindowSize(1920 * 15, 1080 * 15, false, false);
    EXPECT_DOUBLE_EQ(wide.width, 1920 * 15 * 0.9);
    // Height: 15360 * 0.775 = 11904, less the fixed 695 twips, gives 11209.
    const auto square = MainWindowSize(1280 * 15, 1024 * 15, true, true);
    EXPECT_DOUBLE_EQ(square.width, 1280 * 15 * 0.975);
    EXPECT_DOUBLE_EQ(square.height, 1024 * 15 * 0.775 - 695);

    // The first argument is the program itself. QString() equals any empty string, so null and
    // empty both pass.
    EXPECT_EQ(CommandLineFileFromArguments({QStringLiteral("MOLVANE")}), QString());
    EXPECT_EQ(CommandLineFileFromArguments({QStringLiteral("MOLVANE"), QStringLiteral("\"/home/a/Case.tdd\"")}),
              QStringLiteral("/home/a/Case.tdd"));
    EXPECT_EQ(CommandLineFileFromArguments({QStringLiteral("MOLVANE"), QStringLiteral("/home/a/Mixed.Tdd")}),
              QStringLiteral("/home/a/Mixed.Tdd"));

    // The clock is 24-hour, the month precedes the day, and single digits are padded: 5 minutes
    // past becomes 05.
    EXPECT_EQ(ExitConfirmationText(QStringLiteral("Molvane"), QDateTime(QDate(2026, 12, 15), QTime(14, 5, 9))),
              QStringLiteral("Molvane will now close: 14:05:09  12-15-2026"));
}

}  // namespace
}  // namespace molvane
