#pragma once
// The drawing surface as a widget. Two layers:
//  - the persistent image, which every drawing goes to while AutoRedraw is on (the
//    default); it survives repaints, and resizing only ever grows it, so what was
//    drawn is still there after the window shrinks and grows again;
//  - a transparent overlay for transient marks (AutoRedraw off), cleared by
//    ClearOverlay or Cls.
// Raster-operation modes (XOR, NotXor, Invert) always act on the persistent image,
// since they must combine with what lies there: a cursor line drawn twice in XOR
// leaves the image exactly as it was.
// Marks are kept in order and drawn when the picture is painted or read (its colour at
// a point, Render), so a graph redrawn on a keystroke is rasterised once, in the frame
// that shows it, with runs of solid one-pixel lines of one colour drawn in one call.
// Mouse events are reported in scale units, with the classic button and shift codes
// (buttons: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt).

#include <QtCore/QLineF>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "core/surface.h"
#include "forms/freehand_marking.h"

class QPainter;

namespace molvane {

// Draws one primitive with a painter whose coordinates are logical pixels (15 twips
// each). Raster-operation modes need a painter on a QImage.
void PaintPrimitive(QPainter& painter, const Primitive& p);
// The font a surface font is drawn with: pixel-sized, so text is the same size on
// every screen (a point is 20 twips).
QFont QFontOf(const SurfaceFont& font);

class PictureBox : public QWidget, public Surface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // Draws the marks waiting for the next frame now: a loop that paces itself by the
    // clock (an animation's slice) counts their drawing in its time.
    void DrawWaitingMarks() { endPainting(); }

    // A fixed background picture under the drawings, painted from the top-left
    // corner at its own pixel size: a clear (Cls) shows it in place of the bare back
    // colour, as a picture loaded into the classic picture area stayed under what was
    // drawn. A null image removes it (from the next clear on).
    void SetPicture(const QImage& picture) { picture_ = picture; }
    const QImage& Picture() const { return picture_; }

    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool on) { autoRedraw_ = on; }
    void ClearOverlay();

    // What the widget shows (the image with the overlay on top), at the widget's
    // size.
    QImage Render();
    QSize sizeHint() const override { return {320, 240}; }

    // This picture's freehand pen (forms/freehand_marking.h).
    FreehandPen& freehandPen() { return freehandPen_; }
    const FreehandPen& freehandPen() const { return freehandPen_; }

signals:
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    // Surface back end.
    double widthTwips() const override { return width() * TwipsPerPixel; }
    double heightTwips() const override { return height() * TwipsPerPixel; }
    double textWidthTwips(const QString& text, const SurfaceFont& font) const override;
    double textHeightTwips(const QString& text, const SurfaceFont& font) const override;
    void draw(const Primitive& p) override;
    std::optional<Rgb> colourAtTwips(double x, double y) override;

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ensureImages();
    // A graph is thousands of short segments: one painter stays open on the image they
    // go to until something else reads or replaces that image.
    // The marks waiting to be drawn go first; every reader of the images ends painting.
    QPainter& painterOn(QImage& target);
    void endPainting();
    void drawPending();
    void applyClear();
    void reportMouse(QMouseEvent* event, int button, void (PictureBox::*signal)(int, int, double, double));

    QImage image_, overlay_;
    QImage picture_;                     // the fixed background picture
    std::unique_ptr<QPainter> painter_;  // declared after the images: ends before them
    QImage* painting_ = nullptr;
    bool autoRedraw_ = true;
    // Marks not drawn yet, in order, each with the image it goes to: a solid one-pixel
    // line by its ends in pixels, any other mark by its place in others_.
    struct PendingMark {
        double x1, y1, x2, y2;
        Rgb colour;
        bool onImage;  // else the overlay
        int other;     // -1 for a line
        bool dotted;   // a line of the dotted style
    };
    static constexpr size_t MaxPendingMarks = 65536;
    std::vector<PendingMark> pending_;
    std::vector<Primitive> others_;
    std::vector<QLineF> lines_;  // a run of lines being drawn
    bool overlayUsed_ = false;   // a mark went to the overlay since it was last cleared
    // A clear not applied yet (it waits for the frame like the marks): its colour, the
    // background picture it shows and whether the overlay holds marks to clear.
    struct PendingClear {
        Rgb colour;
        QImage picture;
        bool overlay;
    };
    std::optional<PendingClear> clear_;
    FreehandPen freehandPen_;
};

}  // namespace molvane
