/*
 * Chooses how a vehicle is shown at a point of its path and draws it to the picture, to the CAD
 * records or to both. DrawVehicleSymbol picks the kind first. A crush outline is handed to the
 * shared outline drawing, while the other kinds are built by SymbolShape as plain lines and
 * circles and then put on the picture. SymbolShape itself draws nothing, so its geometry can be
 * had without a canvas.
 */
#include "momentum/digital/motion/dlm_symbols.h"

#include "core/angles.h"
#include "vehicles/outline/outline.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::dlm {

// An attached crush file wins over the style and the import. An imported vehicle needs a style
// above 0 for its footprint: with style -1 it becomes a box, with 0 a dart.
SymbolKind SymbolKindOf(const SymbolVehicle& v, int vehicleStyle) {
    if (v.hasCrushFile) return SymbolKind::CrushOutline;
    if (v.imported && vehicleStyle > 0) return SymbolKind::Footprint;
    return vehicleStyle != 0 ? SymbolKind::Box : SymbolKind::Dart;
}

// Turns the heading half round, so 270 becomes 450 and then 90. Only one turn is added or taken
// off, so the result lies in 0 to 360 only for headings from -540 to 540; 180 gives 360, not 0.
double TurnedSymbolHeading(double heading) {
    heading += 180;
    if (heading > 360) heading -= 360;
    if (heading < 0) heading += 360;
    return heading;
}

namespace {

// Picture units per inch of the vehicle's own dimensions.
double FootprintUnit(const SymbolScale& s) {
    // A zero divisor gives a footprint of no size instead of a division by zero. With zoom 2,
    // scale 10 and divisor 40 the unit is 0.5, so a width of 72 reaches 18 to each side.
    return s.VehicleScaleDivisor != 0 ? s.ZoomFactor * s.DiagramScale / s.VehicleScaleDivisor : 0;
}

FootprintExtents FootprintOf(const SymbolVehicle& v, const SymbolScale& s) {
    const double unit = FootprintUnit(s);
    const double half = v.VehicleWidth / 2 * unit;
    return {v.FrontToCg * unit, v.CgToRear * unit, half, half};
}

// The footprint's forward bearing h is the direction 90 - h counter-clockwise from
// rightward.
double FootprintDirection(double heading) { return 90 - heading; }

}  // namespace

UnitShapeGeometry SymbolShape(SymbolKind kind, const SymbolVehicle& v, const SymbolScale& scale, double angleOffset,
                              double heading, const PicturePoint& at) {
    UnitShapeGeometry g;
    const double S = scale.CoordinateScale, k = scale.ZoomFactor;
    switch (kind) {
        case SymbolKind::CrushOutline:
            // Left empty because DrawVehicleSymbol draws this kind through DrawVehicleOutline and
            // returns before it gets here.
            break;
        case SymbolKind::Footprint: {
            // The footprint takes the heading as given: neither the half turn nor angleOffset,
            // both used by the box and the dart, is applied.
            for (const ShapeSegment& l : FootprintLines(at.x, at.y, FootprintDirection(heading), FootprintOf(v, scale)))
                g.lines.push_back(l);
            g.drawnHeading = heading;
            break;
        }
        case SymbolKind::Box: {
            const double theta = TurnedSymbolHeading(heading) + angleOffset;
            g.drawnHeading = theta;
            // The radius leaves out the zoom factor, so the circle keeps its size while the lines
            // around it grow.
            g.circles.push_back({at.x, at.y, 2 * S});
            // Subtracting puts the point opposite to the direction `deg`: at 0 degrees with S = 1,
            // k = 2 and r = 13 it lies at (x, y - 26).
            const auto back = [&](double deg, double r) {
                return PicturePoint{at.x - r * S * k * SinDeg(deg), at.y - r * S * k * CosDeg(deg)};
            };
            const PicturePoint c1 = back(theta + 50, 10), c2 = back(theta, 13), c3 = back(theta - 50, 10);
            g.lines.push_back({c1.x, c1.y, c2.x, c2.y});
            g.lines.push_back({c2.x, c2.y, c3.x, c3.y});
            // The box's corners at 23 x S x 0.65 x k either side of +-30 degrees, on two
            // levels 6.5 x 0.65 x k below and above.
            const TiltedBoxShape box =
                TiltedBoxWithLevels(at.x, at.y, theta, 23 * S * 0.65 * k, 6.5 * 0.65 * k, 1, 1, 1);
            g.lines.insert(g.lines.end(), box.lines.begin() + 2, box.lines.end());  // no rear mark
            break;
        }
        case SymbolKind::Dart: {
            const double theta = TurnedSymbolHeading(heading) + angleOffset;
            g.drawnHeading = theta;
            const auto head = NotchedArrowhead(at.x, at.y, theta, 15 * S * k, 10 * S * k, 1, 1, DegPerRad());
            g.lines.assign(head.begin(), head.end());
            break;
        }
    }
    return g;
}

void DrawVehicleSymbol(const SymbolTarget& target, const SymbolVehicle& v, const SymbolScale& scale, int vehicleStyle,
                       double angleOffset, double heading, const PicturePoint& at, Rgb colour) {
    const SymbolKind kind = SymbolKindOf(v, vehicleStyle);
    if (kind == SymbolKind::CrushOutline) {
        // An attached crush file without a loaded vehicle draws nothing; it does not fall back to
        // another symbol.
        if (!v.crush) return;
        // A second-file copy goes to the records only, so without records there is nothing left to
        // do.
        DlmCanvas* picture = target.secondFile ? nullptr : target.picture;
        if (!picture && !target.records) return;
        OutlineArgs a;
        a.tag = outline_tag::DLM;
        a.vehicle = v.crush;
        a.heading = 90 - heading;
        a.angleOffset = angleOffset;
        a.drawDamage = true;
        a.scale = scale.ZoomFactor * 62.5;
        a.x = at.x;
        a.y = at.y;
        a.colour = colour;
        a.vehicleNumber = v.number;
        CadExport* cad = nullptr;
        if (target.records) {
            cad = &target.records->cad();
            // Set before the outline is drawn, and the flag is cleared afterwards so that it does
            // not carry over to later use of the same export.
            cad->OutlineSecondFile = target.secondFile;
            cad->OutlinePointIndex = std::int16_t(target.pointIndex);
        }
        DrawVehicleOutline(a, picture ? picture->picture() : nullptr,
                           target.records && target.records->cadOpen() ? cad : nullptr);
        if (cad) cad->OutlineSecondFile = false;
        return;
    }
    // The other symbols write no records, and a second-file copy of them is not drawn.
    if (!target.picture || target.secondFile) return;
    const UnitShapeGeometry g = SymbolShape(kind, v, scale, angleOffset, heading, at);
    for (const ShapeSegment& l : g.lines) target.picture->Line(l.x1, l.y1, l.x2, l.y2, colour);
    for (const ShapeCircle& c : g.circles) target.picture->Circle({c.x, c.y}, c.radius, colour);
}

// The size is fixed: no zoom or scale enters, unlike the dart's arrowhead.
ArrowheadPoints SecondFileArrowhead(const PicturePoint& tip, double bearing) {
    return NotchedArrowheadPoints(tip, bearing, 5, 3.4, 1);
}

}  // namespace molvane::dlm
