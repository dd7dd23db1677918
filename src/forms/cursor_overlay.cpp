/*
 * Holds the labels and hair lines laid over a picture and moves, colours and shows them as told.
 * Positions of labels come in twips and are turned into pixels here, while lines are placed in
 * pixels directly. The picture is the Qt parent of all these widgets and so deletes them; the
 * overlay only keeps pointers, which must not be used once the picture is gone.
 */
#include "forms/cursor_overlay.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <algorithm>

#include "forms/control_colours.h"
#include "forms/twips.h"

namespace molvane {

CursorOverlay::CursorOverlay(QWidget* picture, int lines) {
    time_ = new QLabel(picture);
    distance_ = new QLabel(picture);
    value_ = new QLabel(picture);
    for (int i = 0; i < lines; ++i) {
        auto* line = new QFrame(picture);
        line->setFrameShape(QFrame::NoFrame);
        line->setAutoFillBackground(true);
        lines_.push_back(line);
    }
    hide();
}

QFrame* CursorOverlay::line(int i) const { return i >= 1 && i <= lines() ? lines_[size_t(i - 1)] : nullptr; }

// The sizes are those of the last adjustSize(), so call setTexts() first when labels are to be
// kept inside the picture by their new width.
LabelSizes CursorOverlay::sizes() const {
    LabelSizes z;
    z.height = time_->height() * kTwipsPerPixel;
    z.width = time_->width() * kTwipsPerPixel;
    z.speedWidth = value_->width() * kTwipsPerPixel;
    return z;
}

void CursorOverlay::setColour(Rgb colour) {
    const QString name = ToQColor(colour).name();
    for (QLabel* l : {time_, distance_, value_})
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(name));
    for (QFrame* l : lines_) l->setStyleSheet(QStringLiteral("background: %1").arg(name));
}

void CursorOverlay::setTexts(const QString* time, const QString& distance, const QString* value) {
    if (time) time_->setText(*time);
    distance_->setText(distance);
    if (value) value_->setText(*value);
    // No layout manages these labels, so without this a longer text would be cut off at the old
    // width.
    for (QLabel* l : {time_, distance_, value_}) l->adjustSize();
}

void CursorOverlay::moveLabels(double timeLeft, double timeTop, double distanceTop, double valueLeft, double valueTop) {
    time_->move(TwipsToPixels(timeLeft), TwipsToPixels(timeTop));
    distance_->move(TwipsToPixels(timeLeft), TwipsToPixels(distanceTop));
    value_->move(TwipsToPixels(valueLeft), TwipsToPixels(valueTop));
}

void CursorOverlay::setLine(int i, const QRect& pixels, bool visible) {
    QFrame* l = line(i);
    if (!l) return;
    // A line given as a rectangle of width 0 is still drawn one pixel wide.
    l->setGeometry(pixels.x(), pixels.y(), std::max(1, pixels.width()), std::max(1, pixels.height()));
    l->setVisible(visible);
}

void CursorOverlay::hide() {
    for (QLabel* l : {time_, distance_, value_}) l->hide();
    for (QFrame* l : lines_) l->hide();
}

// Lines stay as they are; after hide() each one comes back through setLine().
void CursorOverlay::showLabels() {
    for (QLabel* l : {time_, distance_, value_}) l->show();
}

}  // namespace molvane
