#pragma once
// The program's look of a scroll bar: its handle a solid grey on a light track, so the
// handle reads as the part that moves. Fusion, the style the program otherwise keeps,
// draws the handle lighter than its track, and a view at its top then looks as if its
// bar stood at the bottom.

#include <QtWidgets/QProxyStyle>

namespace molvane {

class ClearScrollBarStyle : public QProxyStyle {
public:
    ClearScrollBarStyle();
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};

}  // namespace molvane
