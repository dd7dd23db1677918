/*
 * Turns one vehicle into lines, a circle and labelled CAD points, first as plain values and then
 * as output. DrawVehicleOutline settles which vehicle is meant, PlanVehicleOutline computes the
 * plan, and the plan then goes to the surface and, for "DLM", to the export. The same OutlineArgs
 * object passes through these steps and is changed on the way, so the order of statements in the
 * planner matters. Colours and export state are gathered once at the start and handed to the
 * planner as values.
 */
#include "vehicles/outline/outline.h"

#include "core/colour.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/run_constants.h"
#include "core/surface.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane {

namespace {

struct OutlineColours {
    Rgb body, runningGear, detail, marker;
};

// Needs args.colour to be set, since it is dereferenced without a check; the planner returns
// before this call when it is empty.
OutlineColours ChooseColours(OutlineArgs& args, const OutlineEnvironment& env) {
    const Rgb bg = env.palette[0];
    const Rgb fg = env.palette[1];
    const Rgb colour = *args.colour;
    // Drawing in the background colour erases, so all four parts take it. The test comes before
    // the tag choices, or "SMAC" would replace the colour and paint the vehicle again.
    if (colour == bg) return {bg, bg, bg, bg};
    const bool blue = StandardColour(env.standard, 1) == bg;
    if (args.tag == outline_tag::ROT || args.tag == outline_tag::AM) return {colour, fg, colour, env.palette[9]};
    // Vehicle numbers 0 and 1 take colour 12; from 2 on it is 6, or 14 when the background is
    // standard colour 1.
    if (args.tag == outline_tag::SMAC) {
        const Rgb body =
            args.vehicleNumber < 2 ? StandardColour(env.standard, 12) : StandardColour(env.standard, blue ? 14 : 6);
        args.colour = body;
        return {body, fg, StandardColour(env.standard, blue ? 11 : 13), fg};
    }
    return {colour, fg, StandardColour(env.standard, 13), colour};
}

bool HasMarker(const QString& tag) {
    return tag == outline_tag::ROT || tag == outline_tag::SMAC || tag == outline_tag::AM;
}

}  // namespace

// With a null cad the export fields keep their defaults, so the planner makes no records.
OutlineEnvironment OutlineEnvironment::FromContext(const CadExport* cad) {
    OutlineEnvironment env;
    env.palette = graphicsPalette().GraphPalette;
    env.standard = graphicsPalette().QbColorTable;
    env.degPerRad = runConstants().DegPerRad;
    if (cad) {
        env.cadExport = true;
        env.secondFile = cad->OutlineSecondFile;
        env.pointIndex = cad->OutlinePointIndex;
    }
    return env;
}

OutlinePlan PlanVehicleOutline(OutlineArgs& args, const VehicleGeometry& vehicleIn, const OutlineEnvironment& env) {
    OutlinePlan plan;
    const bool dlm = args.tag == outline_tag::DLM;
    const bool lm = args.tag == outline_tag::LM;
    const bool stride = args.tag == outline_tag::ZSTRIDE;
    const bool records = dlm && env.cadExport;
    const bool secondFile = records && env.secondFile;

    // The second CAD file holds the vehicle in feet.
    if (secondFile) args.scale = 1;
    // Like the scale above, this is written ahead of the colour check, so a call that draws
    // nothing still makes the change.
    if (args.tag == outline_tag::ROT) {
        args.x = 320;
        args.y = 240;
    }
    if (!args.colour) return plan;

    // The CAD diagram counts the sides the other way round.
    VehicleGeometry vehicle = vehicleIn;
    // The else matters: two separate ifs would turn Right into Left and straight back again.
    if (dlm && vehicle.side == DamagedSide::Right)
        vehicle.side = DamagedSide::Left;
    else if (dlm && vehicle.side == DamagedSide::Left)
        vehicle.side = DamagedSide::Right;
    const DrawingDimensions d = ToDrawingUnits(vehicle, args.scale);

    const OutlineColours colours = ChooseColours(args, env);

    if (args.zoom < 1) args.zoom = 1;
    args.verticalZoom = args.zoom;
    const bool cadAngle = lm || dlm;
    // For example, heading 30 with offset 10 gives 180 − 30 + 10 = 160 for the CAD tags.
    const double angle = cadAngle ? 180 - args.heading + args.angleOffset : args.heading;
    const bool marker = HasMarker(args.tag);
    const double zf = (marker || stride) ? args.zoom : 1;
    // Built at the origin first because "ZSTRIDE" needs the frame's C and S to find its reference
    // point; X and Y are filled in once that point is final.
    VehicleFrame frame = VehicleFrame::At(0, 0, angle, zf, env.degPerRad, stride && args.vehicleNumber == 2);

    if (stride) {
        // The caller gives the front end; the outline is drawn about the CG.
        args.y = args.y + d.F * frame.C;
        args.x = args.x - d.F * frame.S;
    } else if (lm) {
        // Only the point is zoomed, as zf is 1 for "LM": at zoom 2, (100, 50) becomes (200, 100)
        // while the vehicle keeps its size. The result stays in args, so a repeat call needs the
        // original point set again.
        args.x = args.x * args.zoom;
        args.y = args.y * args.zoom;
    }
    frame.X = args.x;
    frame.Y = args.y;

    const auto line = [&](PlanPoint a, PlanPoint b, Rgb colour) {
        plan.strokes.push_back({OutlineStroke::Kind::Line, a, b, 0, colour});
    };
    const auto record = [&](PlanPoint p, const QString& label) { plan.records.push_back({p.x, p.y, label}); };
    const auto label = [&](const OutlineSegment& s) { return CadLabel(s, args.vehicleNumber, env.pointIndex); };

    if (marker) {
        // Fixed sizes in drawing units, following the zoom but not the scale.
        plan.strokes.push_back({OutlineStroke::Kind::Circle, frame.Q(0, 0), {}, 15 * args.zoom, colours.marker});
        line(frame.Q(60, 0), frame.Q(-24, 0), colours.detail);
        line(frame.Q(0, -24), frame.Q(0, 24), colours.detail);
        // Three lines close an arrowhead with its base at 60 and its tip at 75 ahead of the
        // reference point.
        line(frame.Q(60, -15), frame.Q(60, 15), colours.marker);
        line(frame.Q(60, 15), frame.Q(75, 0), colours.marker);
        line(frame.Q(75, 0), frame.Q(60, -15), colours.marker);
    }

    for (const OutlineSegment& s : OutlineBodySegments(d)) {
        const PlanPoint a = frame.Q(s.from), b = frame.Q(s.to);
        line(a, b, s.role == OutlineRole::Body ? colours.body : colours.runningGear);
        // The first CAD file gets body segments only, the second the running gear too. Both ends
        // of a segment carry the same label.
        if (records && (s.role == OutlineRole::Body || secondFile)) {
            record(a, label(s));
            record(b, label(s));
        }
    }

    if (!args.drawDamage) return plan;

    // In the second CAD file the profile is written without being drawn.
    const bool drawProfile = !secondFile;
    const CrushProfileShape crush = CrushProfile(d, dlm);
    const auto crushLine = [&](const OutlineSegment& s) {
        const PlanPoint a = frame.Q(s.from), b = frame.Q(s.to);
        if (records) {
            record(a, label(s));
            record(b, label(s));
        }
        if (drawProfile) line(a, b, colours.detail);
    };
    for (const OutlineSegment& s : crush.depthLines) crushLine(s);
    if (crush.edge) crushLine(*crush.edge);
    // Bypasses crushLine, so it gives no record and does not depend on drawProfile.
    if (crush.sideLine) line(frame.Q(crush.sideLine->from), frame.Q(crush.sideLine->to), colours.detail);

    // Each point is recorded once and joined to the one before it: three points give three records
    // and two lines.
    for (std::size_t j = 0; j < crush.crushed.size(); ++j) {
        const PlanPoint p = frame.Q(crush.crushed[j]);
        if (records) record(p, CadDamageLabel(args.vehicleNumber, env.pointIndex));
        if (drawProfile && j > 0) line(frame.Q(crush.crushed[j - 1]), p, colours.body);
    }
    return plan;
}

void DrawOutlinePlan(const OutlinePlan& plan, Surface& picture) {
    for (const OutlineStroke& s : plan.strokes) {
        if (s.kind == OutlineStroke::Kind::Circle)
            picture.Circle(s.from.x, s.from.y, s.radius, s.colour);
        else
            picture.Line(s.from.x, s.from.y, s.to.x, s.to.y, s.colour);
    }
}

OutlineStatus DrawVehicleOutline(OutlineArgs& args, Surface* picture, CadExport* cad) {
    const OutlineEnvironment env = OutlineEnvironment::FromContext(cad);
    OutlineStatus status = OutlineStatus::Drawn;

    VehicleGeometry vehicle;
    // The order of these branches is the precedence: "ROT" ignores any vehicle given, a value wins
    // over a file, and "AM" falls back to the built-in vehicle only without either.
    if (args.tag == outline_tag::ROT) {
        vehicle = VehicleGeometry::BuiltIn();
    } else if (args.vehicle) {
        vehicle = *args.vehicle;
    } else if (!args.vehicleFile.isEmpty()) {
        const CrushVehicleRead read = ReadCrushVehicleFile(args.vehicleFile);
        if (!read.opened) {
            // Nothing is drawn; the second CAD file's scale still applies.
            if (args.tag == outline_tag::DLM && cad && cad->OutlineSecondFile) args.scale = 1;
            return OutlineStatus::VehicleFileMissing;
        }
        vehicle = read.vehicle;
        if (!read.complete) status = OutlineStatus::VehicleFileShort;
    } else if (args.tag == outline_tag::AM) {
        vehicle = VehicleGeometry::BuiltIn();
    }

    const OutlinePlan plan = PlanVehicleOutline(args, vehicle, env);
    // Tested after planning so that the early writes to args are made; it also takes precedence
    // over a short-file status.
    if (!args.colour) return OutlineStatus::NotDrawn;
    if (picture) DrawOutlinePlan(plan, *picture);
    if (cad && args.tag == outline_tag::DLM) cad->write(plan.records);
    return status;
}

}  // namespace molvane
