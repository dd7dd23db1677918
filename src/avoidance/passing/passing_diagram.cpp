/*
 * Draws the diagram in two steps that must use the same side: PassDiagramNumbers formats a result
 * into fourteen slots chosen by side, and DrawPassDiagram puts slot i at NumberPlaces[i]. The
 * lanes, paths, markers and vehicle boxes are the same for both sides; the arrow heads and the
 * order of the texts differ. An empty slot draws nothing, since Schematic::text returns at once on
 * an empty string.
 */
#include "avoidance/passing/passing_diagram.h"

#include "avoidance/maneuver_base/schematic.h"
#include "core/colour.h"
#include "core/shown_formats.h"
#include "core/surface.h"

namespace molvane::psm {

namespace {
constexpr Rgb Red{255, 0, 0}, Magenta{255, 0, 255};

struct Place {
    double left, top;
};
// Place i belongs to text i of PassDiagramTexts, so the two orders must change together. The side
// swaps the texts at 1 and 2, 3 and 4, 6 and 7; the places stay.
const Place TextPlaces[10] = {{4680, 2040}, {1020, 2880}, {8160, 2880}, {1020, 2040}, {8160, 2040},
                              {4680, 4920}, {4260, 2880}, {6240, 2880}, {1140, 5580}, {8220, 5580}};
const Place NumberPlaces[14] = {{480, 2400},  {2340, 2400}, {4320, 2400}, {5940, 2400}, {7620, 2400},
                                {9480, 2400}, {2580, 5580}, {9360, 5580}, {2280, 4920}, {7680, 4920},
                                {600, 3420},  {3300, 3270}, {6660, 3270}, {9300, 3420}};
}  // namespace

std::array<QString, 10> PassDiagramTexts(int side) {
    const bool left = side == 0;
    const QString initial = QStringLiteral("Initial Acceleration Phase"),
                  final = QStringLiteral("Final Acceleration Phase");
    const QString lateral1 = QStringLiteral("Lateral Acceleration Phase 1");
    const QString lateral2 = QStringLiteral("Lateral Acceleration Phase 2");
    const QString sep1 = QStringLiteral("Separation 1"), sep2 = QStringLiteral("Separation 2");
    return {QStringLiteral("Passing Phase"),
            left ? initial : final,
            left ? final : initial,
            left ? lateral1 : lateral2,
            left ? lateral2 : lateral1,
            QStringLiteral("Vehicle 2"),
            left ? sep1 : sep2,
            left ? sep2 : sep1,
            QStringLiteral("Total Distance:"),
            QStringLiteral("Total Time:")};
}

// The index formulas mirror the slots for the right side. The first lane change's arc goes to 5 *
// sd: slot 0 at x = 480, or slot 5 at x = 9480; its time goes to slot 1 or 4. For either side the
// fourteen indices are distinct, so no value overwrites another.
std::array<QString, 14> PassDiagramNumbers(const PassResult& r, PassSide side, const Settings& s) {
    std::array<QString, 14> n;
    if (!r.complete) return n;
    const int sd = side == RightSide ? 1 : 0;
    const auto put = [&](int index, const Quantity& q, auto format) {
        n[size_t(index)] = q.given() ? format(q.or0(), s) : QString();
    };
    put(5 * sd, r.firstRows.arc, shows::Length);
    put(3 * sd + 1, r.firstRows.time, shows::Seconds);
    put(3 * sd + 10, r.firstRows.speedInitial, shows::SpeedPrimary);
    put(sd + 11, r.firstRows.speedFinal, shows::SpeedPrimary);
    // Without a second lane change its four slots stay empty: 4, 5, 12 and 13 on the left side, 1,
    // 0, 11 and 10 on the right.
    if (r.secondShown) {
        put(4 - 3 * sd, r.secondRows.arc, shows::Length);
        put(5 - 5 * sd, r.secondRows.time, shows::Seconds);
        put(12 - sd, r.secondRows.speedInitial, shows::SpeedPrimary);
        put(13 - 3 * sd, r.secondRows.speedFinal, shows::SpeedPrimary);
    }
    put(sd + 2, r.passingDistance, shows::Length);
    put(3 - sd, r.passingTime, shows::Seconds);
    put(6, r.totalDistance, shows::Length);
    put(7, r.totalTime, shows::Seconds);
    put(sd + 8, r.speed2, shows::SpeedPrimary);
    put(9 - sd, r.speed2Final, shows::SpeedPrimary);
    return n;
}

void DrawPassDiagram(Surface& s, const std::array<QString, 14>& numbers, int side, const GraphColours& palette) {
    // Must come before the direct line calls: its constructor sets the scale that they and
    // ScaleWidth work in.
    Schematic d(s);
    const Rgb ink = palette[1], green = palette[8], vehicle2 = palette[9], passing = palette[10];

    // The lanes: edges and the dashed centre line.
    s.SetDrawWidth(1);
    s.Line(1, 3240, s.ScaleWidth(), 3240, ink);
    s.Line(1, 4320, s.ScaleWidth(), 4320, ink);
    // Dashes 300 long, one in every 900: 250 to 550, then 1150 to 1450.
    for (int m = 0; m <= 40; m += 3) d.path(250 + 300 * m, 3775, 550 + 300 * m, 3775, vehicle2);

    // V1 before, during and after the pass (lower lane near 3990, passing lane 3480).
    d.path(540, 3990, 1140, 3990, Red);
    // Left ends of level dashes, 120 long, that step from V1's lane at 3990 toward the passing
    // lane at 3480. The table for the way back runs through the same heights in reverse.
    const double up[6][2] = {{1980, 3990}, {2370, 3930}, {2760, 3870}, {3120, 3750}, {3480, 3630}, {3840, 3540}};
    for (const auto& p : up) d.path(p[0], p[1], p[0] + 120, p[1], Red);
    d.path(4200, 3480, 5520, 3480, passing);
    d.path(6180, 3480, 7500, 3480, passing);
    const double down[6][2] = {{7800, 3540}, {8130, 3630}, {8490, 3750}, {8850, 3870}, {9210, 3930}, {9540, 3990}};
    for (const auto& p : down) d.path(p[0], p[1], p[0] + 120, p[1], Red);
    d.path(10500, 3990, 11115, 3990, Red);
    // V2's path.
    d.path(4500, 3990, 5520, 3990, vehicle2);
    d.path(6180, 3990, 7170, 3990, vehicle2);
    // The arrow heads point the way of travel.
    if (side == 0) {
        d.stroke(7020, 3900, 7170, 3990, vehicle2);
        d.stroke(7020, 4080, 7170, 3990, vehicle2);
        d.stroke(10980, 4080, 11145, 3990, passing);
        d.stroke(10980, 3900, 11130, 3990, passing);
    } else {
        d.stroke(4500, 3990, 4650, 4080, vehicle2);
        d.stroke(4500, 3990, 4650, 3900, vehicle2);
        d.stroke(540, 3990, 690, 4080, passing);
        d.stroke(540, 3990, 705, 3900, passing);
    }
    // Markers of the passing phase and the separations.
    d.path(4200, 2100, 4200, 3060, green);
    d.path(7500, 2160, 7500, 3060, green);
    d.path(5520, 2760, 5520, 3060, Magenta);
    d.path(6180, 2760, 6180, 3060, Magenta);
    d.path(4200, 4560, 4200, 5520, green);
    d.path(7500, 4560, 7500, 5520, green);
    // The vehicles.
    d.box(1140, 3840, 675, 315, Red);
    d.box(5520, 3330, 675, 315, Red);
    d.box(9840, 3840, 675, 315, Red);
    d.box(5520, 3840, 675, 315, vehicle2);

    const std::array<QString, 10> texts = PassDiagramTexts(side);
    for (size_t i = 0; i < texts.size(); ++i)
        d.text(TextPlaces[i].left, TextPlaces[i].top, texts[i], i == 5 ? vehicle2 : ink);
    for (size_t i = 0; i < numbers.size(); ++i) d.text(NumberPlaces[i].left, NumberPlaces[i].top, numbers[i], ink);
}

}  // namespace molvane::psm
