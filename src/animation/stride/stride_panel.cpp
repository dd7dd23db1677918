/*
 * Fills and draws the text strip at the right edge of the scene, from x = left to 640. The
 * constructor and PanelVehicleLabels set captions and the initial and final speeds,
 * ShowRunSettings the scale, step and angle, and ShowReadouts the values that move; all of them
 * write into one ReadoutPanel, which DrawReadoutPanel prints. Text is tied together by index:
 * value i stands under caption i + 4, and the second vehicle column lies 8 places after the first.
 * PanelTipAt reads the same captions and shares the column layout with the drawing, so a change of
 * layout must reach both.
 */
#include "animation/stride/stride_panel.h"

#include <algorithm>
#include <cmath>

#include "animation/stride/stride_model.h"
#include "core/colour.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/units.h"

namespace molvane::zs {
namespace {

QString Text(const Shown& shown) { return shown.text.trimmed(); }

QString Seconds(double v, const Settings& s) { return Text(FmtSeconds(v, s)); }
QString Feet(double v, const Settings& s) { return Text(FmtLengthFt(v, s)); }
QString Secondary(double v, const Settings& s) { return Text(FmtSpeedSecondary(v, s)); }
QString Primary(double v, const Settings& s) { return Text(FmtSpeedPrimary(v, s)); }
QString Decimals(double v, const Settings& s) { return FormatDecimals(v, s).trimmed(); }

}  // namespace

ReadoutPanel::ReadoutPanel() {
    caption[1] = caption[3] = QStringLiteral("Vehicle");
    caption[5] = QStringLiteral("Scale |<->|");
    caption[6] = QStringLiteral("Time (sec)");
    caption[7] = QStringLiteral("Time (Incr)");
    caption[8] = QStringLiteral("Angle (deg)");
    // The offset b selects the column: 0 fills captions 9 to 16 for the first, 8 fills 17 to 24
    // for the second.
    for (int b : {0, 8}) {
        caption[size_t(b + 9)] = QStringLiteral("Dist ") + QString::number(b / 8 + 1);
        caption[size_t(b + 10)] = caption[size_t(b + 14)] = QStringLiteral("Speed 1");
        caption[size_t(b + 11)] = caption[size_t(b + 15)] = QStringLiteral("Speed");
        caption[size_t(b + 12)] = caption[size_t(b + 16)] = QStringLiteral("Speed 2");
        caption[size_t(b + 13)] = QStringLiteral("Dist (X)");
    }
    headingColour.fill(Rgb{255, 255, 255});
}

PanelColours DefaultPanelColours() {
    // Vehicles 3 and 4: the standard light cyan and light green (the table holds an
    // extra dark red after the fifth standard colour).
    return {graphicsPalette().GraphPalette[10], graphicsPalette().GraphPalette[9], graphicsPalette().QbColorTable[12],
            graphicsPalette().QbColorTable[11]};
}

// Writes the headings and the initial and final speeds for vehicles 1 and 2, or for 3 and 4 when
// page34 is set. With three vehicles the second page has no vehicle 4, so the second column stays
// as it was, with vehicle 2 in it.
void PanelVehicleLabels(ReadoutPanel& p, const StrideCase& c, bool page34, const Settings& s,
                        const PanelColours& colours) {
    const int page = page34 ? 1 : 0;
    for (int k = 1; k <= 2; ++k) {
        const int b = 8 * (k - 1);
        if (k == 1)
            p.headingColour[1] = page34 ? colours.vehicle3 : colours.column1;
        else if (!page34)
            p.headingColour[2] = colours.column2;
        else if (c.VehicleCount > 3)
            p.headingColour[2] = colours.vehicle4;

        // Column 2 on the second page needs a fourth vehicle: for k = 2 the count must reach 4.
        // Otherwise its number and motion text remain those of vehicle 2.
        if (c.VehicleCount >= k + 2 || !page34) {
            p.caption[size_t(24 + k)] = QStringLiteral("# ") + QString::number(k + 2 * page);
            const std::int16_t mode = c.PhaseMode[size_t(k)];
            p.caption[size_t(2 * k)] =
                mode < PhaseConstantVelocity && !page34
                    ? (mode < PhaseAcceleration ? QStringLiteral("Deceleration") : QStringLiteral("Acceleration"))
                    : QStringLiteral("Constant Speed");
        }
        // On the second page only column 1 passes through here. Its captions are put back to the
        // plain speed and distance ones, which a turn of vehicle 1 may have replaced; the speeds
        // written are then overwritten with vehicle 3's below.
        if (!page34 || k == 1) {
            const bool constant = c.PhaseMode[size_t(k)] == PhaseConstantVelocity;
            // A constant speed is taken from VehicleSpeed for both ends, so Speed 1 and Speed 2
            // show the same number; otherwise the phase values of the run are shown.
            const double first = constant ? c.VehicleSpeed[size_t(k)].or0() : c.PhaseInitialSpeed[size_t(k)];
            const double second = constant ? c.VehicleSpeed[size_t(k)].or0() : c.PhaseFinalSpeed[size_t(k)];
            p.caption[size_t(b + 10)] = QStringLiteral("Speed 1");
            p.value[size_t(b + 6)] = Secondary(first, s);
            p.caption[size_t(b + 12)] = QStringLiteral("Speed 2");
            p.value[size_t(b + 8)] = Secondary(second, s);
            p.caption[size_t(b + 14)] = QStringLiteral("Speed 1");
            p.value[size_t(b + 10)] = Primary(first, s);
            p.caption[size_t(b + 16)] = QStringLiteral("Speed 2");
            p.value[size_t(b + 12)] = Primary(second, s);
            p.caption[size_t(b + 11)] = QStringLiteral("Speed I");
            p.caption[size_t(b + 15)] = QStringLiteral("Speed I");
            p.caption[size_t(b + 9)] = QStringLiteral("Dist ") + QString::number(k);
            p.caption[size_t(b + 13)] = QStringLiteral("Dist (X)");
        }
    }
    // Vehicles 3 and 4 hold one speed, so it is written as both initial and final value, in each
    // of the two units.
    if (!page34) return;
    const double v3 = c.VehicleSpeed[3].or0();
    p.caption[10] = QStringLiteral("Speed 1");
    p.value[6] = Secondary(v3, s);
    p.caption[14] = QStringLiteral("Speed 1");
    p.value[10] = Primary(v3, s);
    p.value[8] = Secondary(v3, s);
    p.value[12] = Primary(v3, s);
    if (c.VehicleCount > 3) {
        const double v4 = c.VehicleSpeed[4].or0();
        p.value[14] = Secondary(v4, s);
        p.value[18] = Primary(v4, s);
        p.value[16] = Secondary(v4, s);
        p.value[20] = Primary(v4, s);
        p.caption[13] = QStringLiteral("Dist (X)");
    }
}

void ShowRunSettings(ReadoutPanel& p, const StrideCase& c, const RunState& r, const Settings& s) {
    // Read from the view, so ComputeViewScale must have run for the current zoom.
    p.value[1] = Feet(r.view.scaleBarFeet, s);
    // The step chosen in the case, not the clock's: it stays at 0.01 s even while the clock runs
    // on its finer step near the end.
    p.value[3] = Seconds(StepSeconds(StepOfCode(c.TimeStepCode)), s);
    double angle = c.ApproachDirection[1].or0();
    p.value[4] = Text(FmtDegreesText(angle, s));
}

void ShowReadouts(ReadoutPanel& p, const StrideCase& c, const RunState& r, bool page34, const Settings& s) {
    // The captions a starting turn writes, once per turn.
    if (r.turn1.started && !p.turn1Seen) {
        p.turn1Seen = true;
        if (!page34) {
            p.caption[13] = QStringLiteral("D (Lat)");
            // A swerve with return keeps its speed captions; the other manoeuvres give these two
            // places to the radius and the angle.
            if (c.TurnType1 != TurnSwerveReturn) {
                p.caption[10] = QStringLiteral("Radius");
                p.caption[14] = QStringLiteral("Angle");
            }
        }
    }
    if (r.turn2.started && !p.turn2Seen) {
        p.turn2Seen = true;
        if (!page34) {
            p.caption[21] = QStringLiteral("D (Lat)");
            p.caption[18] = QStringLiteral("Radius");
            p.caption[22] = QStringLiteral("Angle");
        }
    }

    p.value[2] = Seconds(r.clock.elapsed, s);
    const double speed1 = r.units[1].speed, speed2 = r.units[2].speed;
    // With fewer than four vehicles column 2 belongs to vehicle 2 on both pages, so its values
    // must go on moving on the second page too.
    if (!page34 || c.VehicleCount < 4) {
        p.value[13] = Feet(r.distance[2], s);
        // The distance still to go to the reference point: a start of 200 ft with 150 ft driven
        // shows 50, and the value turns negative once the point is passed. From the start of its
        // turn the signed lateral offset takes the place.
        p.value[17] =
            Feet(r.turn2.started ? r.turn2.lateral * r.turn2.sign : c.StartDistance[2].or0() - r.distance[2], s);
        p.value[15] = Secondary(speed2, s);
        p.value[19] = Primary(speed2, s);
    }
    if (!page34) {
        p.value[9] = Feet(r.turn1.started ? r.turn1.shownLateral : c.StartDistance[1].or0() - r.distance[1], s);
        p.value[5] = Feet(r.distance[1], s);
        p.value[7] = Secondary(speed1, s);
        p.value[11] = Primary(speed1, s);
        // These places held the initial speed, written once by PanelVehicleLabels; the turn's
        // radius and final heading now cover it.
        if (r.turn1.started && c.TurnType1 > TurnNone && c.TurnSets != 2) {
            p.value[6] = Feet(r.turn1.arcRadius, s);
            p.value[10] = Decimals(r.turn1.finalHeading, s);
        }
        if (r.turn2.started && c.Vehicle2Swerve) {
            p.value[14] = Feet(r.turn2.arcRadius, s);
            // A full turn is taken off for display: a heading of 405 shows as 45.
            p.value[18] = Decimals(r.turn2.finalHeading - 360, s);
        }
        return;
    }
    // The second page: column 1 now shows vehicle 3, whose instantaneous speed is the typed one
    // because it does not change.
    p.value[9] = Feet(c.StartDistance[3].or0() - r.distance[3], s);
    p.value[5] = Feet(r.distance[3], s);
    p.value[7] = Secondary(c.VehicleSpeed[3].or0(), s);
    p.value[11] = Primary(c.VehicleSpeed[3].or0(), s);
    if (c.VehicleCount > 3) {
        p.value[17] = Feet(c.StartDistance[4].or0() - r.distance[4], s);
        p.value[13] = Feet(r.distance[4], s);
        p.value[15] = Secondary(c.VehicleSpeed[4].or0(), s);
        p.value[19] = Primary(c.VehicleSpeed[4].or0(), s);
    }
}

namespace {
constexpr double Line = 10;  // grid height of a panel text line
// Top of line k (0..7) of vehicle column col (1, 2): a caption over its value.
double ColumnLineTop(int col, int k) { return 2 + 8 * Line + (col - 1) * 19 * Line + 2 * Line + k * 2 * Line; }
}  // namespace

// Returns the tip for a grid point, or an empty string where there is none.
QString PanelTipAt(const ReadoutPanel& p, double x, double y, double left) {
    // Written as a negated range so that a NaN x is turned away as well.
    if (!(x >= left && x <= 640)) return {};
    // The fixed column: the scale bar, the elapsed time and the time step.
    static const char* const FixedTips[4] = {"Distance Between Marks", "Time", "Selected Increment", nullptr};
    // Each tip covers a caption and the value under it: from 22 up to but not including 42 is the
    // time. The null entry leaves the angle without a tip.
    for (int i = 0; i < 4; ++i)
        if (FixedTips[i] && y >= 2 + i * 2 * Line && y < 2 + (i + 1) * 2 * Line)
            return QString::fromLatin1(FixedTips[i]);
    // The first three speeds of a column are shown in the secondary unit, the last
    // three in the primary one; the tips name the unit shown. The distances say
    // where they are measured from, unless a turn has put the lateral offset in the
    // place of the distance to the reference point.
    static const char* const Tips[8] = {"Traveled",
                                        "Initial (Secondary)",
                                        "Instantaneous (Secondary)",
                                        "Final (Secondary)",
                                        "From Central Reference Point",
                                        "Initial (Primary)",
                                        "Instantaneous (Primary)",
                                        "Final (Primary)"};
    static const char* const Captions[8] = {"Dist", "Speed", "Speed", "Speed", "Dist (X)", "Speed", "Speed", "Speed"};
    // The caption must still begin with the expected word, so a place that a turn has renamed to
    // Radius, Angle or D (Lat) gives no tip. At y = 190 the line is k = 4 of column 1, which
    // answers only while caption 13 reads Dist (X).
    for (int col = 1; col <= 2; ++col)
        for (int k = 0; k < 8; ++k)
            if (y >= ColumnLineTop(col, k) && y < ColumnLineTop(col, k) + 2 * Line &&
                p.caption[size_t(8 * (col - 1) + 9 + k)].startsWith(QLatin1String(Captions[k])))
                return QString::fromLatin1(Tips[k]);
    return {};
}

void DrawReadoutPanel(Surface& surface, const ReadoutPanel& p, double left) {
    const Rgb text = graphicsPalette().GraphPalette[GraphForeground];
    // The strip is narrow: the font shrinks until the widest text fits it and a line
    // fits its height (never grows); the surface's font is restored afterwards.
    const SurfaceFont saved = surface.Font();
    double widest = 0;
    for (const QString& t : p.caption) widest = std::max(widest, surface.TextWidth(t));
    for (const QString& t : p.value) widest = std::max(widest, surface.TextWidth(t));
    // The heading is printed as one text joined from two captions, so its width has to be measured
    // joined.
    for (int col = 1; col <= 2; ++col)
        widest = std::max(
            widest, surface.TextWidth(p.caption[size_t(2 * col - 1)] + QLatin1Char(' ') + p.caption[size_t(24 + col)]));
    const double room = 640 - left - 1, height = surface.TextHeight();
    // The stronger of the two needs wins: a width of 110 in a room of 99 asks for 0.9, a height of
    // 12 for about 0.83, and 0.83 is used.
    double shrink = 1;
    if (widest > room) shrink = room / widest;
    if (height > Line) shrink = std::min(shrink, Line / height);
    // A strip with no room left gives a factor of 0 or below, and the font then stays as it is.
    if (std::isfinite(shrink) && shrink > 0 && shrink < 1) {
        SurfaceFont small = saved;
        small.size = saved.size * shrink;
        surface.SetFont(small);
    }
    // Sets colour and position anew for each text, since neither is put back afterwards; empty
    // texts are skipped.
    auto at = [&surface](double x, double y, const QString& t, Rgb colour) {
        if (t.isEmpty()) return;
        surface.SetForeColor(colour);
        surface.SetCurrentX(x);
        surface.SetCurrentY(y);
        surface.Print(t, false);
    };
    // Fixed column: four lines of caption and value.
    for (int i = 1; i <= 4; ++i) {
        // Tops at 2, 22, 42 and 62, the same bands PanelTipAt tests.
        const double y = 2 + (i - 1) * 2 * Line;
        at(left, y, p.caption[size_t(i + 4)], text);
        at(left, y + Line, p.value[size_t(i)], text);
    }
    // Vehicle columns one under the other: heading, then eight lines of two texts.
    for (int col = 1; col <= 2; ++col) {
        const int b = 8 * (col - 1);
        // The heading takes the two text lines above the first caption, so column 1 begins at 82.
        const double y = ColumnLineTop(col, 0) - 2 * Line;
        const Rgb h = p.headingColour[size_t(col)];
        at(left, y, p.caption[size_t(2 * col - 1)] + QLatin1Char(' ') + p.caption[size_t(24 + col)], h);
        at(left, y + Line, p.caption[size_t(2 * col)], h);
        // For column 2 this runs over values 13 to 20 under captions 17 to 24.
        for (int i = b + 5; i <= b + 12; ++i) {
            const double top = ColumnLineTop(col, i - b - 5);
            at(left, top, p.caption[size_t(i + 4)], text);
            at(left, top + Line, p.value[size_t(i)], text);
        }
    }
    surface.SetFont(saved);
}

}  // namespace molvane::zs
