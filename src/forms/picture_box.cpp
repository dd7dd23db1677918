#include "forms/picture_box.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

#include "forms/control_colours.h"
#include "forms/freehand_marking.h"

namespace molvane {

namespace {

double px(double twips) { return twips / TwipsPerPixel; }

Qt::BrushStyle brushStyle(FillStyle s) {
    switch (s) {
        case FillStyle::Solid:
            return Qt::SolidPattern;
        case FillStyle::Transparent:
            return Qt::NoBrush;
        case FillStyle::HorizontalLine:
            return Qt::HorPattern;
        case FillStyle::VerticalLine:
            return Qt::VerPattern;
        case FillStyle::UpwardDiagonal:
            return Qt::BDiagPattern;
        case FillStyle::DownwardDiagonal:
            return Qt::FDiagPattern;
        case FillStyle::Cross:
            return Qt::CrossPattern;
        case FillStyle::DiagonalCross:
            return Qt::DiagCrossPattern;
    }
    return Qt::NoBrush;
}

// Dashes and dots apply to one-pixel lines only; wider lines are solid.
QPen penOf(const Primitive& p, Rgb colour) {
    QPen pen(ToQColor(colour));
    pen.setWidth(p.width);
    if (p.width > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        if (p.style == DrawStyle::Transparent) pen.setStyle(Qt::NoPen);
        return pen;
    }
    switch (p.style) {
        case DrawStyle::Solid:
        case DrawStyle::InsideSolid:
            pen.setStyle(Qt::SolidLine);
            break;
        case DrawStyle::Dash:
            pen.setStyle(Qt::DashLine);
            break;
        case DrawStyle::Dot:
            pen.setStyle(Qt::DotLine);
            break;
        case DrawStyle::DashDot:
            pen.setStyle(Qt::DashDotLine);
            break;
        case DrawStyle::DashDotDot:
            pen.setStyle(Qt::DashDotDotLine);
            break;
        case DrawStyle::Transparent:
            pen.setStyle(Qt::NoPen);
            break;
    }
    return pen;
}

// The mode's colour and composition; false when nothing is to be drawn.
bool applyMode(QPainter& painter, const Primitive& p, Rgb& colour) {
    switch (p.mode) {
        case DrawMode::Nop:
            return false;
        case DrawMode::Blackness:
            colour = Rgb{0, 0, 0};
            break;
        case DrawMode::Whiteness:
            colour = Rgb{255, 255, 255};
            break;
        case DrawMode::Invert:
            painter.setCompositionMode(QPainter::RasterOp_NotDestination);
            break;
        case DrawMode::XorPen:
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            break;
        case DrawMode::NotXorPen:
            painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
            break;
        case DrawMode::CopyPen:
            break;
    }
    return true;
}

bool rasterMode(DrawMode m) { return m == DrawMode::Invert || m == DrawMode::XorPen || m == DrawMode::NotXorPen; }

// A box from corner to corner, both corner pixels included.
QRectF boxRect(const Primitive& p) {
    const double l = std::floor(px(std::min(p.x1, p.x2))), t = std::floor(px(std::min(p.y1, p.y2)));
    const double r = std::floor(px(std::max(p.x1, p.x2))), b = std::floor(px(std::max(p.y1, p.y2)));
    return QRectF(l, t, r - l, b - t);
}

QPointF onEllipse(const QPointF& c, double rx, double ry, double angle) {
    return {c.x() + rx * std::cos(angle), c.y() - ry * std::sin(angle)};
}

}  // namespace

QFont QFontOf(const SurfaceFont& font) {
    QFont f(font.name);
    f.setPixelSize(std::max(1, int(std::lround(font.size * 20 / TwipsPerPixel))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

void PaintPrimitive(QPainter& painter, const Primitive& p) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    Rgb colour = p.colour;
    if (!applyMode(painter, p, colour)) {
        painter.restore();
        return;
    }
    const QPen pen = penOf(p, colour);
    switch (p.shape) {
        case Primitive::Shape::Clear:
            break;  // the owner of the target clears it
        case Primitive::Shape::Line:
            painter.setPen(pen);
            painter.drawLine(QPointF(px(p.x1), px(p.y1)), QPointF(px(p.x2), px(p.y2)));
            break;
        case Primitive::Shape::Point:
            painter.setPen(pen);
            painter.drawPoint(QPointF(px(p.x1), px(p.y1)));
            break;
        case Primitive::Shape::Box: {
            const QRectF r = boxRect(p);
            if (p.filledBox) {
                painter.fillRect(r.adjusted(0, 0, 1, 1), ToQColor(colour));
                break;
            }
            if (p.fillStyle != FillStyle::Transparent)
                painter.fillRect(r.adjusted(0, 0, 1, 1), QBrush(ToQColor(p.fillColour), brushStyle(p.fillStyle)));
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r);
            break;
        }
        case Primitive::Shape::Circle: {
            const QPointF c(px(p.x1), px(p.y1));
            const double rx = px(p.rx), ry = px(p.ry);
            const QRectF r(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
            painter.setPen(pen);
            const QBrush brush(ToQColor(p.fillColour), brushStyle(p.fillStyle));
            if (!p.partial) {
                painter.setBrush(brush);
                painter.drawEllipse(r);
                break;
            }
            const double a0 = std::fmod(std::abs(p.start), 2 * M_PI), a1 = std::fmod(std::abs(p.end), 2 * M_PI);
            double span = a1 - a0;
            if (span <= 0) span += 2 * M_PI;
            const int start16 = int(std::lround(a0 * 180 / M_PI * 16));
            const int span16 = int(std::lround(span * 180 / M_PI * 16));
            if (p.start < 0 && p.end < 0) {
                painter.setBrush(brush);
                painter.drawPie(r, start16, span16);
                break;
            }
            painter.setBrush(Qt::NoBrush);
            painter.drawArc(r, start16, span16);
            if (p.start < 0) painter.drawLine(c, onEllipse(c, rx, ry, a0));
            if (p.end < 0) painter.drawLine(c, onEllipse(c, rx, ry, a1));
            break;
        }
        case Primitive::Shape::Text: {
            const QFont font = QFontOf(p.font);
            painter.setFont(font);
            painter.setPen(ToQColor(colour));
            painter.drawText(QPointF(px(p.x1), px(p.y1) + QFontMetricsF(font).ascent()), p.text);
            break;
        }
    }
    painter.restore();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureBox::ensureImages() {
    const qreal dpr = image_.isNull() ? devicePixelRatioF() : image_.devicePixelRatio();
    const QSize want = size() * dpr;
    const QSize have = image_.size();
    if (!image_.isNull() && have.width() >= want.width() && have.height() >= want.height()) return;
    const QSize grown(std::max({want.width(), have.width(), 1}), std::max({want.height(), have.height(), 1}));
    // Marks still waiting are drawn on the grown image, as they would have been drawn
    // on an image of the widget's size when they were made.
    painter_.reset();
    painting_ = nullptr;

    QImage image(grown, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(ToQColor(BackColor()));
    QImage overlay(grown, QImage::Format_ARGB32_Premultiplied);
    overlay.setDevicePixelRatio(dpr);
    overlay.fill(Qt::transparent);
    if (!image_.isNull()) {
        QPainter(&image).drawImage(QPointF(0, 0), image_);
        QPainter(&overlay).drawImage(QPointF(0, 0), overlay_);
    }
    image_ = std::move(image);
    overlay_ = std::move(overlay);
}

namespace {

// A solid or dotted one-pixel line in the plain copy mode: the bulk of every graph's
// curves and traces, and the same pixels whether drawn alone or with others of its
// colour and style in one call (each line of a call starts its own dots).
bool batchable(const Primitive& p) {
    return p.shape == Primitive::Shape::Line && p.mode == DrawMode::CopyPen && p.width == 1 &&
           (p.style == DrawStyle::Solid || p.style == DrawStyle::InsideSolid || p.style == DrawStyle::Dot);
}

}  // namespace

void PictureBox::draw(const Primitive& p) {
    if (p.shape == Primitive::Shape::Clear) {
        // A clear waits for the frame like the marks after it: a view redrawn on a
        // keystroke fills its picture-sized image once, when it is shown or read.
        pending_.clear();  // what they would have drawn is cleared anyway
        others_.clear();
        lines_.clear();
        painter_.reset();
        painting_ = nullptr;
        clear_ = PendingClear{p.colour, picture_, (clear_ && clear_->overlay) || overlayUsed_};
        overlayUsed_ = false;
        update();
        return;
    }
    // Marks wait in order until the picture is shown or read: a redraw on a keystroke
    // costs the keystroke only their list, and the painting of the frame that shows
    // them draws them. A long run of marks between two frames is drawn in parts.
    if (pending_.empty()) update();
    const bool onImage = autoRedraw_ || rasterMode(p.mode);
    if (!onImage) overlayUsed_ = true;
    if (batchable(p)) {
        pending_.push_back({px(p.x1), px(p.y1), px(p.x2), px(p.y2), p.colour, onImage, -1, p.style == DrawStyle::Dot});
    } else {
        pending_.push_back({0, 0, 0, 0, p.colour, onImage, int(others_.size()), false});
        others_.push_back(p);
    }
    // Marks other than lines are kept whole (text, fill, font): fewer of them wait.
    constexpr size_t MaxPendingOtherMarks = 4096;
    if (pending_.size() >= MaxPendingMarks || others_.size() >= MaxPendingOtherMarks) drawPending();
}

void PictureBox::applyClear() {
    if (!clear_) return;
    const PendingClear c = std::move(*clear_);
    clear_.reset();
    ensureImages();
    painter_.reset();
    painting_ = nullptr;
    image_.fill(ToQColor(c.colour));
    if (!c.picture.isNull()) QPainter(&image_).drawImage(QPointF(0, 0), c.picture);
    // The overlay holds nothing unless a mark went to it since it was last cleared.
    if (c.overlay) overlay_.fill(Qt::transparent);
}

void PictureBox::drawPending() {
    applyClear();
    if (pending_.empty()) return;
    ensureImages();
    // Consecutive one-pixel lines of one colour, style and image go in one call.
    QImage* linesTarget = nullptr;
    Rgb linesColour{};
    bool linesDotted = false;
    const auto drawLines = [&] {
        if (lines_.empty()) return;
        QPainter& painter = painterOn(*linesTarget);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(ToQColor(linesColour));
        pen.setWidth(1);
        if (linesDotted) pen.setStyle(Qt::DotLine);
        painter.setPen(pen);
        painter.drawLines(lines_.data(), int(lines_.size()));
        painter.restore();
        lines_.clear();
    };
    for (const PendingMark& m : pending_) {
        QImage* target = m.onImage ? &image_ : &overlay_;
        if (m.other < 0) {
            if (!lines_.empty() && (linesTarget != target || linesColour != m.colour || linesDotted != m.dotted))
                drawLines();
            linesTarget = target;
            linesColour = m.colour;
            linesDotted = m.dotted;
            lines_.emplace_back(m.x1, m.y1, m.x2, m.y2);
            continue;
        }
        drawLines();
        PaintPrimitive(painterOn(*target), others_[size_t(m.other)]);
    }
    drawLines();
    pending_.clear();
    others_.clear();
}

std::optional<Rgb> PictureBox::colourAtTwips(double x, double y) {
    ensureImages();
    endPainting();
    const qreal dpr = image_.devicePixelRatio();
    const double px = std::floor(x / TwipsPerPixel * dpr), py = std::floor(y / TwipsPerPixel * dpr);
    // Only the part the widget shows: the image may be larger after a shrink.
    const double w = std::min<double>(image_.width(), width() * dpr),
                 h = std::min<double>(image_.height(), height() * dpr);
    if (!(px >= 0 && py >= 0 && px < w && py < h)) return std::nullopt;
    const QRgb c = image_.pixel(int(px), int(py));
    return Rgb{std::uint8_t(qRed(c)), std::uint8_t(qGreen(c)), std::uint8_t(qBlue(c))};
}

QPainter& PictureBox::painterOn(QImage& target) {
    if (painting_ != &target) {
        painter_.reset();
        painter_ = std::make_unique<QPainter>(&target);
        painting_ = &target;
    }
    return *painter_;
}

void PictureBox::endPainting() {
    drawPending();
    painter_.reset();
    painting_ = nullptr;
}

void PictureBox::ClearOverlay() {
    ensureImages();
    endPainting();
    overlay_.fill(Qt::transparent);
    overlayUsed_ = false;
    update();
}

QImage PictureBox::Render() {
    ensureImages();
    endPainting();
    const qreal dpr = image_.devicePixelRatio();
    QImage out(size() * dpr, QImage::Format_RGB32);
    out.setDevicePixelRatio(dpr);
    QPainter painter(&out);
    painter.drawImage(QPointF(0, 0), image_);
    if (overlayUsed_) painter.drawImage(QPointF(0, 0), overlay_);
    return out;
}

double PictureBox::textWidthTwips(const QString& text, const SurfaceFont& font) const {
    const QFontMetricsF metrics(QFontOf(font));
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest * TwipsPerPixel;
}

double PictureBox::textHeightTwips(const QString& text, const SurfaceFont& font) const {
    const QFontMetricsF metrics(QFontOf(font));
    return double(text.count(QLatin1Char('\n')) + 1) * metrics.lineSpacing() * TwipsPerPixel;
}

void PictureBox::paintEvent(QPaintEvent* event) {
    ensureImages();
    endPainting();
    QPainter painter(this);
    // Only the part to repaint, and the overlay only while it holds a mark: blending a
    // transparent picture-sized layer on every frame costs more than the graph.
    const QRect r = event->rect();
    const qreal dpr = image_.devicePixelRatio();
    const QRectF from(r.x() * dpr, r.y() * dpr, r.width() * dpr, r.height() * dpr);
    painter.drawImage(QRectF(r), image_, from);
    if (overlayUsed_) painter.drawImage(QRectF(r), overlay_, from);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    ensureImages();
    QWidget::resizeEvent(event);
}

namespace {
int classicButtons(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int classicShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void PictureBox::reportMouse(QMouseEvent* event, int button, void (PictureBox::*signal)(int, int, double, double)) {
    const QPointF at = event->position();
    emit(this->*signal)(button, classicShift(event->modifiers()), UnitsX(at.x() * TwipsPerPixel),
                        UnitsY(at.y() * TwipsPerPixel));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    reportMouse(event, classicButtons(event->button()), &PictureBox::MouseDown);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    reportMouse(event, classicButtons(event->buttons()), &PictureBox::MouseMove);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    FreehandUp(*this);  // a mark lasts only while the button that started it is held
    reportMouse(event, classicButtons(event->button()), &PictureBox::MouseUp);
}

}  // namespace molvane

#include "moc_picture_box.cpp"
