#pragma once
// The drawing surface every graph, diagram and animation draws on, in the classic
// picture model:
//  - Coordinates are scale units. By default the scale is twips (1440 per inch), origin
//    at the top-left corner, y growing downwards, and the scale follows the surface's
//    size. Scale(x1, y1, x2, y2) sets a user scale: (x1, y1) is the top-left corner and
//    (x2, y2) the bottom-right one, so either axis may be flipped; it then stretches
//    with the surface.
//  - A logical pixel is always 15 twips (96 pixels per inch at 100 % scaling), whatever
//    the screen says, so drawings and tick spacings are the same headless and on every
//    desktop. High-DPI back ends render more device pixels per logical pixel.
//  - State as the classic picture kept it: current point, draw width (pixels), draw
//    style, draw mode (XOR for cursor lines that erase themselves when drawn twice),
//    fore, back and fill colours, fill style, font.
//
// The base class keeps the state and the rules of each call (which colour, where the
// current point goes, what an arc's negative angle means) and hands every mark to a
// back end as a Primitive in twips. Back ends: PictureBox (pixels) and DrawingRecorder
// (a list of primitives for tests and for sinks such as drawing files).

#include <QtCore/QString>
#include <cstdint>
#include <optional>

#include "core/colour.h"

namespace molvane {

// Classic values, so settings and case files that store them read the same.
enum class DrawStyle : std::int16_t {
    Solid = 0,
    Dash = 1,
    Dot = 2,
    DashDot = 3,
    DashDotDot = 4,
    Transparent = 5,
    InsideSolid = 6,
};

enum class FillStyle : std::int16_t {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

// The raster operations the program uses. XorPen inverts what lies under the pen by
// the pen colour, so a mark drawn twice in the same place vanishes.
enum class DrawMode : std::int16_t {
    Blackness = 1,
    Invert = 6,
    XorPen = 7,
    NotXorPen = 10,
    Nop = 11,
    CopyPen = 13,
    Whiteness = 16,
};

struct SurfaceFont {
    QString name = QStringLiteral("Sans Serif");
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const SurfaceFont&) const = default;
};

inline constexpr double TwipsPerInch = 1440;
inline constexpr double TwipsPerPixel = 15;

// One mark handed to a back end. Positions and radii are twips from the top-left
// corner, y down, whatever scale the caller drew in.
struct Primitive {
    enum class Shape { Line, Box, Circle, Point, Text, Clear };
    Shape shape = Shape::Line;
    double x1 = 0, y1 = 0;  // Line and Box: first end/corner; Circle: centre; Point; Text: top-left
    double x2 = 0, y2 = 0;  // Line and Box: second end/corner
    double rx = 0, ry = 0;  // Circle: radii along x and y
    // Circle: an arc when partial, from start to end counter-clockwise (radians, 0 to the
    // right). A negative angle also draws the radius line to that end; both negative
    // close the arc into a pie.
    bool partial = false;
    double start = 0, end = 0;
    Rgb colour{};            // pen colour; Clear: the back colour
    bool filledBox = false;  // Box filled with the pen colour (the classic "BF")
    int width = 1;           // pixels
    DrawStyle style = DrawStyle::Solid;
    DrawMode mode = DrawMode::CopyPen;
    Rgb fillColour{};
    FillStyle fillStyle = FillStyle::Transparent;
    QString text;
    SurfaceFont font;
};

class Surface {
public:
    Surface() = default;
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // ---- Size -----------------------------------------------------------------
    // The picture's size in twips.
    double Width() const { return widthTwips(); }
    double Height() const { return heightTwips(); }

    // ---- Scale ----------------------------------------------------------------
    void Scale(double x1, double y1, double x2, double y2);
    void Scale();  // back to twips
    bool HasUserScale() const { return userScale_; }
    double ScaleLeft() const { return userScale_ ? left_ : 0; }
    double ScaleTop() const { return userScale_ ? top_ : 0; }
    double ScaleWidth() const { return userScale_ ? width_ : Width(); }
    double ScaleHeight() const { return userScale_ ? height_ : Height(); }
    // Each setter switches to a user scale keeping the other three values. A width or
    // height of 0 or one that is not finite is refused (the scale stays).
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);

    // Conversions between scale units and twips of this surface.
    double TwipsX(double x) const;
    double TwipsY(double y) const;
    double UnitsX(double twipsX) const;
    double UnitsY(double twipsY) const;
    // Lengths (no origin), as magnitudes along each axis.
    double TwipsPerUnitX() const;
    double TwipsPerUnitY() const;

    // ---- State ----------------------------------------------------------------
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }

    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int pixels);  // kept within 1 to 32767
    DrawStyle GetDrawStyle() const { return drawStyle_; }
    void SetDrawStyle(DrawStyle s) { drawStyle_ = s; }
    DrawMode GetDrawMode() const { return drawMode_; }
    void SetDrawMode(DrawMode m) { drawMode_ = m; }
    Rgb ForeColor() const { return foreColor_; }
    void SetForeColor(Rgb c) { foreColor_ = c; }
    Rgb BackColor() const { return backColor_; }
    // Changing the back colour clears the picture, as the classic picture did.
    void SetBackColor(Rgb c);
    Rgb FillColor() const { return fillColor_; }
    void SetFillColor(Rgb c) { fillColor_ = c; }
    FillStyle GetFillStyle() const { return fillStyle_; }
    void SetFillStyle(FillStyle s) { fillStyle_ = s; }
    const SurfaceFont& Font() const { return font_; }
    void SetFont(const SurfaceFont& f) { font_ = f; }

    // ---- Drawing --------------------------------------------------------------
    // Line (x1, y1)-(x2, y2); the current point moves to (x2, y2). Without a colour
    // the fore colour draws.
    void Line(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {});
    // Line -(x2, y2): from the current point.
    void LineTo(double x2, double y2, std::optional<Rgb> colour = {});
    // Line (x1, y1)-(x2, y2), B or BF. An outline box is filled with the fill colour
    // and fill style; a filled box is filled with its line colour.
    void Box(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {}, bool filled = false);
    // Circle (x, y), radius: the radius is in x scale units; aspect is the ratio of the
    // vertical to the horizontal radius (below 1 the radius is the horizontal one,
    // otherwise the vertical one). With start or end given an arc is drawn; a
    // negative angle draws the radius line to that end. The current point moves to
    // the centre. Closed figures are filled with the fill colour and fill style.
    void Circle(double x, double y, double radius, std::optional<Rgb> colour = {}, std::optional<double> start = {},
                std::optional<double> end = {}, double aspect = 1);
    // PSet (x, y): one point of draw-width size; the current point moves there.
    void PSet(double x, double y, std::optional<Rgb> colour = {});
    // Print text at the current point (its top-left corner) in the fore colour. With
    // newline the current point moves to the start of the next line (x back to the
    // scale's left edge, y down by the text height); otherwise it moves to the end of
    // the text on the same line. Line breaks in text start new lines.
    void Print(const QString& text, bool newline = true);
    // Size of text in the current font, in scale units.
    double TextWidth(const QString& text) const;
    double TextHeight(const QString& text = QStringLiteral("A")) const;
    // Clears to the back colour; the current point goes to (0, 0).
    void Cls();

    // ---- Reading --------------------------------------------------------------
    // The colour of the persistent picture at (x, y), as drawn (the classic Point):
    // none outside the picture, for a point that is not finite, or on a surface that
    // keeps no pixels.
    std::optional<Rgb> PointColour(double x, double y);

protected:
    virtual double widthTwips() const = 0;
    virtual double heightTwips() const = 0;
    // Width of the widest line and height of all lines of text in twips.
    virtual double textWidthTwips(const QString& text, const SurfaceFont& font) const = 0;
    virtual double textHeightTwips(const QString& text, const SurfaceFont& font) const = 0;
    virtual void draw(const Primitive& p) = 0;
    // The pixel colour at a point in twips; surfaces without pixels have none.
    virtual std::optional<Rgb> colourAtTwips(double /*x*/, double /*y*/) { return std::nullopt; }

private:
    Primitive pen(Primitive::Shape shape, std::optional<Rgb> colour) const;
    void emitChecked(const Primitive& p);
    void userScaleFromCurrent();

    bool userScale_ = false;
    double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
    double currentX_ = 0, currentY_ = 0;
    int drawWidth_ = 1;
    DrawStyle drawStyle_ = DrawStyle::Solid;
    DrawMode drawMode_ = DrawMode::CopyPen;
    Rgb foreColor_{0, 0, 0};
    Rgb backColor_{255, 255, 255};
    Rgb fillColor_{0, 0, 0};
    FillStyle fillStyle_ = FillStyle::Transparent;
    SurfaceFont font_;
};

}  // namespace molvane
