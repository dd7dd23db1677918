// The picture widget drawn offscreen: pixels land where the twips and the user scale
// say, XOR marks erase themselves, and mouse events arrive in scale units.

#include "forms/picture_box.h"

#include <gtest/gtest.h>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <cmath>

#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "forms/control_colours.h"

namespace molvane {
namespace {

constexpr Rgb White{255, 255, 255}, Black{0, 0, 0}, Red{255, 0, 0}, Blue{0, 0, 128}, Green{0, 128, 0};

Rgb at(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    return Rgb{std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))};
}

// What the recorder holds, drawn mark by mark on a white picture of w x h pixels.
QImage Replay(const DrawingRecorder& recorder, int w, int h) {
    QImage replay(w, h, QImage::Format_RGB32);
    replay.fill(Qt::white);
    QPainter painter(&replay);
    for (const Primitive& p : recorder.primitives()) {
        if (p.shape == Primitive::Shape::Clear)
            replay.fill(ToQColor(p.colour));
        else
            PaintPrimitive(painter, p);
    }
    return replay;
}

class PictureBoxTest : public ::testing::Test {
protected:
    void SetUp() override { box.resize(100, 50); }
    Rgb pixel(int x, int y) { return at(box.Render(), x, y); }
    PictureBox box;
};

TEST_F(PictureBoxTest, SizeAndDefaultScaleAreTwipsAtFifteenPerPixel) {
    EXPECT_DOUBLE_EQ(box.Width(), 1500);
    EXPECT_DOUBLE_EQ(box.Height(), 750);
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 1500);
    EXPECT_DOUBLE_EQ(box.ScaleHeight(), 750);
    EXPECT_EQ(pixel(0, 0), White);
}

TEST_F(PictureBoxTest, BackgroundPictureStaysUnderEveryClear) {
    QImage picture(10, 5, QImage::Format_RGB32);
    picture.fill(QColor(255, 0, 0));
    box.SetPicture(picture);
    box.Cls();
    box.Line(0, 30, 1500, 30, Black);
    EXPECT_EQ(pixel(5, 3), Red);
    EXPECT_EQ(pixel(5, 2), Black);
    EXPECT_EQ(pixel(20, 3), White);  // beside the picture: the back colour
    box.Cls();
    EXPECT_EQ(pixel(5, 2), Red);  // the drawing went, the picture stayed
    box.SetPicture(QImage());
    box.Cls();
    EXPECT_EQ(pixel(5, 3), White);
    // A clear shows the picture it was made over, even when it is drawn later.
    box.SetPicture(picture);
    box.Cls();
    box.SetPicture(QImage());
    EXPECT_EQ(pixel(5, 3), Red);
}

TEST_F(PictureBoxTest, LineInTwipsLandsOnItsPixels) {
    box.Line(150, 300, 900, 300, Red);
    for (int x : {10, 35, 60}) EXPECT_EQ(pixel(x, 20), Red) << x;
    EXPECT_EQ(pixel(9, 20), White);
    EXPECT_EQ(pixel(61, 20), White);
    EXPECT_EQ(pixel(35, 19), White);
    EXPECT_EQ(pixel(35, 21), White);
    EXPECT_DOUBLE_EQ(box.CurrentX(), 900);
    EXPECT_DOUBLE_EQ(box.CurrentY(), 300);

    box.SetForeColor(Green);
    box.LineTo(900, 600);  // from the current point, in the fore colour
    EXPECT_EQ(pixel(60, 30), Green);
    EXPECT_EQ(pixel(60, 40), Green);
}

TEST_F(PictureBoxTest, LineInUserScaleIncludingAFlippedAxis) {
    box.Scale(0, 0, 10, 5);  // 10 pixels per unit
    box.Line(1, 2, 6, 2, Red);
    EXPECT_EQ(pixel(10, 20), Red);
    EXPECT_EQ(pixel(60, 20), Red);
    EXPECT_EQ(pixel(35, 21), White);

    box.Scale(0, 5, 10, 0);  // y up from the bottom edge
    EXPECT_DOUBLE_EQ(box.ScaleTop(), 5);
    EXPECT_DOUBLE_EQ(box.ScaleHeight(), -5);
    box.Line(2, 1, 2, 1.5, Blue);  // rows 40 down to 35
    EXPECT_EQ(pixel(20, 40), Blue);
    EXPECT_EQ(pixel(20, 36), Blue);
    EXPECT_EQ(pixel(20, 30), White);

    box.Scale();
    EXPECT_FALSE(box.HasUserScale());
    EXPECT_DOUBLE_EQ(box.ScaleWidth(), 1500);
}

TEST_F(PictureBoxTest, PointColourReadsThePictureInScaleUnits) {
    box.Scale(0, 5, 10, 0);     // y up, 10 pixels per unit
    box.Line(1, 1, 6, 1, Red);  // row 40
    EXPECT_EQ(box.PointColour(3, 1), Red);
    EXPECT_EQ(box.PointColour(3, 2), White);
    box.Line(3, 4, 4, 4, Green);  // drawing after a read lands too
    EXPECT_EQ(box.PointColour(3, 4), Green);
    // Outside the picture, or at a point that is not finite: no colour at all.
    for (double x : {-0.01, 10.0, std::nan("")}) EXPECT_FALSE(box.PointColour(x, 1).has_value()) << x;
    EXPECT_FALSE(box.PointColour(3, 5.01).has_value());
    DrawingRecorder recorder;
    EXPECT_FALSE(recorder.PointColour(0, 0).has_value());
}

// Lines drawn in one call by colour and style give the pixels each gives alone: solid
// and dotted ones, interleaved, in several directions and lengths.
TEST_F(PictureBoxTest, BatchedSolidAndDottedLinesMatchTheLinesDrawnOneByOne) {
    DrawingRecorder recorder(100 * TwipsPerPixel, 50 * TwipsPerPixel);
    box.Cls();
    for (Surface* s : {static_cast<Surface*>(&box), static_cast<Surface*>(&recorder)}) {
        for (int k = 0; k < 12; ++k) {
            s->SetDrawStyle(k % 3 == 0 ? DrawStyle::Solid : DrawStyle::Dot);
            const double x = 15.0 * (k * 7 % 90), y = 15.0 * (k * 11 % 45);
            s->Line(x, y, x + 15.0 * (3 + k * 5 % 40), y + 15.0 * (k % 2 ? 7 : -4), k % 4 ? Red : Blue);
        }
    }
    EXPECT_EQ(box.Render(), Replay(recorder, 100, 50));
}

TEST_F(PictureBoxTest, XorLineDrawnTwiceRestoresThePicture) {
    box.Box(0, 0, 750, 750, Blue, true);
    const QImage before = box.Render();
    box.SetDrawMode(DrawMode::XorPen);
    box.SetDrawWidth(2);
    box.Line(0, 300, 1485, 300, Rgb{255, 255, 0});
    EXPECT_EQ(pixel(70, 20), (Rgb{0, 0, 255}));      // white ^ yellow
    EXPECT_EQ(pixel(20, 20), (Rgb{255, 255, 128}));  // blue ^ yellow
    box.Line(0, 300, 1485, 300, Rgb{255, 255, 0});
    EXPECT_EQ(box.Render(), before);

    // XOR also works while drawing transiently: it must combine with the picture.
    box.SetAutoRedraw(false);
    box.Line(600, 0, 600, 735, Red);
    EXPECT_EQ(pixel(40, 10), (Rgb{255, 0, 128}));  // blue ^ red
    box.Line(600, 0, 600, 735, Red);
    EXPECT_EQ(box.Render(), before);
}

TEST_F(PictureBoxTest, FilledBoxAndOutlineBoxWithFill) {
    box.Box(150, 150, 450, 300, Blue, true);  // pixels 10..30 x 10..20
    for (auto [x, y] : {std::pair{10, 10}, {30, 20}, {20, 15}}) EXPECT_EQ(pixel(x, y), Blue) << x << "," << y;
    for (auto [x, y] : {std::pair{9, 15}, {31, 15}, {20, 9}, {20, 21}}) EXPECT_EQ(pixel(x, y), White) << x << "," << y;

    box.SetFillStyle(FillStyle::Solid);
    box.SetFillColor(Green);
    box.Box(750, 150, 1200, 600, Red);  // outline red, inside green
    EXPECT_EQ(pixel(50, 10), Red);
    EXPECT_EQ(pixel(80, 25), Red);
    EXPECT_EQ(pixel(65, 25), Green);
    EXPECT_DOUBLE_EQ(box.CurrentX(), 1200);
}

TEST_F(PictureBoxTest, CircleArcAndPie) {
    box.resize(100, 100);
    box.Circle(750, 750, 300);  // centre pixel (50, 50), radius 20
    for (auto [x, y] : {std::pair{70, 50}, {30, 50}, {50, 30}, {50, 70}})
        EXPECT_EQ(pixel(x, y), Black) << x << "," << y;
    EXPECT_EQ(pixel(50, 50), White);
    EXPECT_DOUBLE_EQ(box.CurrentX(), 750);

    box.Cls();
    box.Circle(750, 750, 300, Red, 0.0, M_PI / 2);  // upper right quarter only
    EXPECT_EQ(pixel(70, 50), Red);
    EXPECT_EQ(pixel(50, 30), Red);
    EXPECT_EQ(pixel(30, 50), White);
    EXPECT_EQ(pixel(50, 70), White);

    // Negative angles draw the radius lines; both negative close a pie that is filled.
    box.Cls();
    box.SetFillStyle(FillStyle::Solid);
    box.SetFillColor(Green);
    box.Circle(750, 750, 300, Red, -M_PI / 2, -M_PI);
    EXPECT_EQ(pixel(50, 40), Red);  // radius line up
    EXPECT_EQ(pixel(40, 50), Red);  // radius line left
    EXPECT_EQ(pixel(42, 42), Green);
    EXPECT_EQ(pixel(58, 58), White);

    // Aspect 0.5: the radius is the horizontal one, the vertical is half of it.
    box.Cls();
    box.SetFillStyle(FillStyle::Transparent);
    box.Circle(750, 750, 300, Blue, {}, {}, 0.5);
    EXPECT_EQ(pixel(70, 50), Blue);
    EXPECT_EQ(pixel(50, 40), Blue);
    EXPECT_EQ(pixel(50, 30), White);
}

TEST_F(PictureBoxTest, PSetAndDrawWidth) {
    box.PSet(300, 300, Red);
    EXPECT_EQ(pixel(20, 20), Red);
    EXPECT_EQ(pixel(21, 20), White);
    box.SetDrawWidth(5);
    box.PSet(900, 300, Red);
    int dot = 0;
    const QImage image = box.Render();
    for (int y = 14; y < 27; ++y)
        for (int x = 54; x < 67; ++x) dot += at(image, x, y) == Red;
    EXPECT_GE(dot, 13);  // a round dot about five pixels across
    EXPECT_LE(dot, 25);
    EXPECT_EQ(pixel(60, 20), Red);
    box.SetDrawWidth(0);
    EXPECT_EQ(box.DrawWidth(), 1);
}

TEST_F(PictureBoxTest, ClsAndBackColourClearEverything) {
    box.Line(0, 0, 1485, 735, Red);
    box.SetAutoRedraw(false);
    box.Line(0, 735, 1485, 0, Green);
    box.SetBackColor(Blue);  // a new back colour clears, as the classic picture did
    const QImage image = box.Render();
    for (int y = 0; y < 50; y += 7)
        for (int x = 0; x < 100; x += 9) ASSERT_EQ(at(image, x, y), Blue) << x << "," << y;
    EXPECT_DOUBLE_EQ(box.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(box.CurrentY(), 0);
}

TEST_F(PictureBoxTest, OverlayHoldsTransientMarksOverThePicture) {
    box.Line(0, 300, 1485, 300, Red);
    box.SetAutoRedraw(false);
    box.Line(600, 0, 600, 735, Green);
    EXPECT_EQ(pixel(40, 20), Green);
    box.ClearOverlay();
    EXPECT_EQ(pixel(40, 20), Red);
    EXPECT_EQ(pixel(40, 10), White);
    // A clear takes the overlay's marks too, those already shown included.
    box.Line(600, 0, 600, 735, Green);
    EXPECT_EQ(pixel(40, 10), Green);
    box.Cls();
    box.Line(0, 600, 1485, 600, Green);  // the overlay in use again
    EXPECT_EQ(pixel(40, 40), Green);
    EXPECT_EQ(pixel(40, 10), White);
}

TEST_F(PictureBoxTest, PrintAdvancesTheCurrentPointAndDraws) {
    box.resize(200, 60);
    box.SetCurrentX(150);
    box.SetCurrentY(150);
    const double w = box.TextWidth(QStringLiteral("Hello")), h = box.TextHeight(QStringLiteral("Hello"));
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_DOUBLE_EQ(box.TextWidth(QStringLiteral("HelloHello")), 2 * w);
    box.Print(QStringLiteral("Hello"), false);
    EXPECT_DOUBLE_EQ(box.CurrentX(), 150 + w);
    EXPECT_DOUBLE_EQ(box.CurrentY(), 150);
    box.Print(QStringLiteral("Hello"));
    EXPECT_DOUBLE_EQ(box.CurrentX(), 0);
    EXPECT_DOUBLE_EQ(box.CurrentY(), 150 + h);

    const QImage image = box.Render();
    int ink = 0;
    for (int y = 10; y < 10 + int(h / 15); ++y)
        for (int x = 10; x < 10 + int(2 * w / 15); ++x) ink += at(image, x, y) != White;
    EXPECT_GT(ink, 10);
    for (int x = 0; x < 200; ++x) EXPECT_EQ(at(image, x, 5), White);  // nothing above the text

    // In a user scale the sizes come in scale units.
    box.Scale(0, 0, 20, 6);  // 10 pixels (150 twips) per unit
    EXPECT_NEAR(box.TextWidth(QStringLiteral("Hello")), w / 150, 1e-9);
}

TEST_F(PictureBoxTest, FarAwayAndDashedMarksDrawSafely) {
    box.Line(-1e12, 300, 1e12, 300, Red);  // clipped to the picture
    EXPECT_EQ(pixel(0, 20), Red);
    EXPECT_EQ(pixel(99, 20), Red);
    box.Circle(1e13, 1e13, 1e14);
    box.SetDrawStyle(DrawStyle::Dash);
    box.Line(0, 600, 1485, 600, Blue);
    int ink = 0;
    const QImage image = box.Render();
    for (int x = 0; x < 100; ++x) ink += at(image, x, 40) == Blue;
    EXPECT_GT(ink, 30);
    EXPECT_LT(ink, 95);  // gaps between the dashes
    box.SetDrawStyle(DrawStyle::Transparent);
    box.Line(0, 150, 1485, 150, Blue);
    EXPECT_EQ(pixel(50, 10), White);
}

// What a recorder keeps, replayed with PaintPrimitive, is what the widget shows.
TEST_F(PictureBoxTest, ReplayedRecordingMatchesTheWidget) {
    box.resize(400, 300);
    DrawingRecorder recorder(400 * TwipsPerPixel, 300 * TwipsPerPixel);
    const auto draw = [](Surface& s) {
        Settings settings = Settings::imperialDefaults();
        settings.CfgOpt[opt::BlueBackground] = 1;
        GraphColours palette{};
        ApplyGraphicsScheme(s, settings, graphicsPalette().QbColorTable, palette);
        Rgb lineColor{};
        DrawTimeDistanceGrid(s, 1, 6000, 44, 10, 10, 1, settings, palette, lineColor);
        s.SetDrawMode(DrawMode::XorPen);
        s.Circle(3000, 2000, 900, palette[9], -0.5, -2.0);
    };
    draw(box);
    draw(recorder);

    const QImage replay = Replay(recorder, 400, 300);
    EXPECT_EQ(replay, box.Render());
    EXPECT_EQ(at(replay, 0, 0), (Rgb{255, 255, 255}));  // the frame, white on blue
    EXPECT_EQ(at(replay, 200, 100), Blue);
}

// A graph's curves are thousands of one-pixel segments: however the widget groups them
// for speed, it shows what drawing each in turn shows, also where curves of other
// colours, XOR marks, dashes, wide lines, boxes, a clear and the overlay come between.
TEST_F(PictureBoxTest, DenseCurvesMatchDrawingEachSegmentInTurn) {
    box.resize(400, 300);
    DrawingRecorder recorder(400 * TwipsPerPixel, 300 * TwipsPerPixel);
    const auto draw = [](Surface& s) {
        const auto curve = [&s](double phase, Rgb colour) {
            s.Line(0, 2000, 0, 2000);
            for (double x = 0; x < 6000; x += 1) s.LineTo(x, 2000 + 1500 * std::sin(x / 700 + phase), colour);
        };
        curve(0, Red);
        curve(1, Green);
        s.Box(300, 300, 2000, 1500, Blue, true);
        curve(2, Red);
        s.SetDrawMode(DrawMode::XorPen);
        s.Line(0, 0, 6000, 4500, Green);
        s.SetDrawMode(DrawMode::CopyPen);
        s.SetDrawStyle(DrawStyle::Dash);
        s.Line(0, 4000, 6000, 100, Black);
        s.SetDrawStyle(DrawStyle::Solid);
        s.SetDrawWidth(3);
        curve(3, Blue);
        s.SetDrawWidth(1);
        curve(4, Black);
        s.Cls();
        curve(5, Green);
        s.Line(100, 100, 5000, 100, Red);
    };
    draw(box);
    draw(recorder);
    // The overlay takes the marks drawn while AutoRedraw is off: they show over the
    // picture as if drawn on it.
    box.SetAutoRedraw(false);
    box.Line(0, 3000, 6000, 3000, Red);
    box.SetAutoRedraw(true);
    box.Line(0, 3300, 6000, 3300, Red);
    for (const double y : {3000.0, 3300.0}) recorder.Line(0, y, 6000, y, Red);

    const QImage replay = Replay(recorder, 400, 300);
    EXPECT_EQ(replay, box.Render());
    EXPECT_EQ(at(replay, 10, 6), Red);
}

TEST_F(PictureBoxTest, DrawingSurvivesResize) {
    box.Line(150, 300, 900, 300, Red);
    box.resize(300, 200);
    EXPECT_EQ(pixel(35, 20), Red);
    EXPECT_EQ(pixel(250, 150), White);  // the new part has the back colour
    box.resize(20, 20);
    box.resize(100, 50);
    EXPECT_EQ(pixel(35, 20), Red);
    EXPECT_DOUBLE_EQ(box.Width(), 1500);
}

TEST_F(PictureBoxTest, MouseEventsInScaleUnits) {
    struct Event {
        int button, shift;
        double x, y;
    };
    std::vector<Event> down, moves, up;
    QObject::connect(&box, &PictureBox::MouseDown, [&](int b, int s, double x, double y) {
        down.push_back({b, s, x, y});
    });
    QObject::connect(&box, &PictureBox::MouseMove, [&](int b, int s, double x, double y) {
        moves.push_back({b, s, x, y});
    });
    QObject::connect(&box, &PictureBox::MouseUp, [&](int b, int s, double x, double y) { up.push_back({b, s, x, y}); });

    auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
                    Qt::KeyboardModifiers mods) {
        QMouseEvent e(type, at, box.mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(&box, &e);
    };
    send(QEvent::MouseButtonPress, {20, 30}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    box.Scale(0, 0, 10, 5);
    send(QEvent::MouseMove, {50, 10}, Qt::NoButton, Qt::LeftButton | Qt::RightButton, Qt::ControlModifier);
    send(QEvent::MouseButtonRelease, {70, 40}, Qt::RightButton, Qt::NoButton, Qt::AltModifier);

    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].button, 1);
    EXPECT_EQ(down[0].shift, 1);
    EXPECT_DOUBLE_EQ(down[0].x, 300);  // twips
    EXPECT_DOUBLE_EQ(down[0].y, 450);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].button, 3);
    EXPECT_EQ(moves[0].shift, 2);
    EXPECT_DOUBLE_EQ(moves[0].x, 5);  // scale units
    EXPECT_DOUBLE_EQ(moves[0].y, 1);
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].button, 2);
    EXPECT_EQ(up[0].shift, 4);
    EXPECT_DOUBLE_EQ(up[0].x, 7);
    EXPECT_DOUBLE_EQ(up[0].y, 4);
}

}  // namespace
}  // namespace molvane
