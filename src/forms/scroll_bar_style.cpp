/*
 * Paints a scroll bar's track and handle itself, then hands the base style a copy of the option
 * that asks for the arrows alone. Other complex controls go to Fusion unchanged.
 */
#include "forms/scroll_bar_style.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QStyleOptionSlider>

namespace molvane {

ClearScrollBarStyle::ClearScrollBarStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void ClearScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) return QProxyStyle::drawComplexControl(control, option, painter, widget);
    painter->save();
    painter->fillRect(subControlRect(control, bar, SC_ScrollBarGroove, widget), bar->palette.base());
    // A bar with nothing to scroll (minimum equal to maximum) gets a bare track.
    if ((bar->subControls & SC_ScrollBarSlider) && bar->minimum < bar->maximum) {
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_Sunken);
        const bool hovered = (bar->activeSubControls & SC_ScrollBarSlider) && (bar->state & State_MouseOver);
        QColor colour = bar->palette.color(QPalette::Mid);
        // Pressed wins over hovered: 125 divides the colour's brightness by 1.25, 112 by 1.12.
        if (pressed || hovered) colour = colour.darker(pressed ? 125 : 112);
        const QRectF slider = subControlRect(control, bar, SC_ScrollBarSlider, widget);
        // Two pixels come off each side across the bar, one at each end along it.
        const QRectF inset =
            bar->orientation == Qt::Horizontal ? slider.adjusted(1, 2, -1, -2) : slider.adjusted(2, 1, -2, -1);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawRoundedRect(inset, 3, 3);
    }
    painter->restore();
    // The arrows as the base style draws them.
    QStyleOptionSlider arrows = *bar;
    // Masked to the arrows, or the base style would paint its own groove and handle over these.
    arrows.subControls = bar->subControls & (SC_ScrollBarAddLine | SC_ScrollBarSubLine);
    QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
}

}  // namespace molvane
