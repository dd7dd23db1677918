/*
 * Draws in design coordinates: the constructor lays the design extent over the surface as its
 * scale, so the drawing calls pass their places on unconverted. Lines and boxes set their own draw
 * width first, so none depends on the width an earlier call left.
 */
#include "avoidance/maneuver_base/schematic.h"

#include <QtCore/QStringList>

#include "core/colour.h"
#include "core/large_picture.h"
#include "core/surface.h"

namespace molvane {

Schematic::Schematic(Surface& surface) : s(surface) { s.Scale(0, 0, LargePictureWidth, LargePictureHeight); }

void Schematic::path(double x1, double y1, double x2, double y2, Rgb colour) {
    s.SetDrawWidth(3);
    s.Line(x1, y1, x2, y2, colour);
}

void Schematic::stroke(double x1, double y1, double x2, double y2, Rgb colour) {
    s.SetDrawWidth(2);
    s.Line(x1, y1, x2, y2, colour);
}

void Schematic::box(double left, double top, double w, double h, Rgb colour, bool hatched) {
    s.SetDrawWidth(1);
    if (hatched) {
        s.SetFillColor(colour);
        s.SetFillStyle(FillStyle::DiagonalCross);
        s.Box(left, top, left + w, top + h, colour);
        // The fill style stays with the surface, so it goes back to transparent; otherwise later
        // shapes could come out hatched.
        s.SetFillStyle(FillStyle::Transparent);
    } else {
        s.Box(left, top, left + w, top + h, colour, true);
    }
}

void Schematic::text(double left, double top, const QString& t, Rgb colour) {
    if (t.isEmpty()) return;
    s.SetForeColor(colour);
    double y = top;
    for (const QString& line : t.split(QLatin1Char('\n'))) {
        s.SetCurrentX(left);
        s.SetCurrentY(y);
        s.Print(line, false);
        y += s.TextHeight(line);
    }
}

}  // namespace molvane
