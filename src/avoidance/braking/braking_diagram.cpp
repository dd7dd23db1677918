/*
 * Draws a fixed two-part braking picture, one half for stopping and one for clearing, and fills in
 * a calculation's figures as text. DiagramNumbers turns a result into 18 strings, and
 * DrawBrakingDiagram paints the shapes and then those strings. NumberPlaces ties the two together
 * by array index, and DiagramTipAt uses the same places for its hit test, so tips follow the
 * numbers if a place is moved. The shapes have constant coordinates and do not scale with the
 * result.
 */
#include "avoidance/braking/braking_diagram.h"

#include "avoidance/maneuver_base/schematic.h"
#include "core/colour.h"
#include "core/shown_formats.h"
#include "core/surface.h"

namespace molvane::bta {

namespace {
constexpr Rgb Red{255, 0, 0}, Magenta{255, 0, 255}, Cyan{0, 255, 255};

// The index selects a string in the array built by DiagramNumbers; left and top use the same
// coordinates as the drawing calls.
struct NumberPlace {
    int index;
    double left, top;
};
// Rows follow the layout, not the index order, but each index from 0 to 17 must appear exactly
// once or a number is lost or drawn twice.
const NumberPlace NumberPlaces[18] = {
    {12, 0, 3240},   {14, 0, 3600},   {10, 1620, 2520}, {0, 1620, 2880},  {2, 60, 4320},    {3, 60, 4680},
    {4, 2280, 4320}, {5, 2280, 4680}, {13, 6000, 3240}, {15, 6000, 3600}, {11, 7020, 2520}, {1, 7020, 2880},
    {6, 6060, 4320}, {7, 6060, 4680}, {8, 8040, 4320},  {9, 8040, 4680},  {16, 8700, 3240}, {17, 8700, 3600},
};
// Each number stands in a box of this size from its place.
constexpr double NumberWidth = 2055, NumberHeight = 255;
// The numbers that carry a tip: the speed at clear in either unit.
const struct {
    int index;
    const char* tip;
} NumberTips[] = {{16, "Clear Speed (Primary)"}, {17, "Clear Speed (Secondary)"}};
}  // namespace

// Expects x and y in diagram coordinates, not pixels. Right and bottom edges are exclusive: (9000,
// 3300) falls in the box of number 16, which spans 8700 to 10755 by 3240 to 3495, while (9000,
// 3500) lies between two boxes and gives a null string.
QString DiagramTipAt(double x, double y) {
    for (const auto& t : NumberTips)
        for (const NumberPlace& p : NumberPlaces)
            if (p.index == t.index && x >= p.left && x < p.left + NumberWidth && y >= p.top && y < p.top + NumberHeight)
                return QString::fromLatin1(t.tip);
    return {};
}

// The order of this list is a contract with NumberPlaces and NumberTips. Reaction time appears
// twice, at 2 and 6, because both halves show it.
std::array<QString, 18> DiagramNumbers(const BrakingResult& r, const Settings& s) {
    // A quantity that was not given becomes an empty string, so it cannot be mistaken for a real
    // zero.
    const auto text = [&s](const Quantity& q, auto f) { return q.given() ? f(q.or0(), s) : QString(); };
    const auto seconds = [&](const Quantity& q) { return text(q, shows::SecondsShort); };
    const auto length = [&](const Quantity& q) { return text(q, shows::Length); };
    return {
        length(r.stopSpeedTotalDistance),
        length(r.clearTotalDistance),
        seconds(r.reactionTime),
        length(r.stopReactionDistance),
        seconds(r.stopBrakingTime),
        length(r.stopBrakingDistance),
        seconds(r.reactionTime),
        length(r.clearReactionDistance),
        seconds(r.clearBrakingTime),
        length(r.clearBrakingDistance),
        seconds(r.stopSpeedTotalTime),
        seconds(r.clearTotalTime),
        text(r.stopSpeed, shows::SpeedPrimary),
        text(r.clearSpeed, shows::SpeedPrimary),
        text(r.stopSpeed, shows::SpeedSecondary),
        text(r.clearSpeed, shows::SpeedSecondary),
        text(r.clearEndSpeed, shows::SpeedPrimary),
        text(r.clearEndSpeed, shows::SpeedSecondary),
    };
}

void DrawBrakingDiagram(Surface& s, const std::array<QString, 18>& numbers, const GraphColours& palette) {
    Schematic d(s);
    // The palette must hold at least ten entries, as index 9 is read.
    const Rgb reaction = palette[8], vehicle2 = palette[9], ink = palette[1];

    // Left half: vehicle 1 reacts, brakes and stops before vehicle 2's path.
    d.text(1380, 2160, QStringLiteral("Brake to Avoid - STOP"), Red);
    d.path(60, 3510, 2040, 3510, reaction);
    d.path(2040, 3510, 4440, 3510, Red);
    d.stroke(4320, 3600, 4485, 3510, Red);
    d.stroke(4320, 3420, 4470, 3510, Red);
    d.box(4500, 3360, 675, 315, Red);
    d.box(5160, 3240, 315, 615, vehicle2);
    d.path(5310, 3870, 5310, 4560, vehicle2);
    d.stroke(5310, 3840, 5410, 4030, vehicle2);
    d.stroke(5220, 4030, 5310, 3870, vehicle2);
    d.text(180, 3960, QStringLiteral("Reaction"), reaction);
    d.text(2100, 3960, QStringLiteral("Deceleration"), Red);

    // Right half: vehicle 1 reaches the conflict point after vehicle 2 has cleared it.
    d.text(6780, 2160, QStringLiteral("Brake to Avoid - CLEAR"), Red);
    d.path(6060, 3510, 8070, 3510, reaction);
    d.path(8070, 3510, 9990, 3510, Red);
    d.stroke(9840, 3600, 10005, 3510, Red);
    d.stroke(9840, 3420, 10020, 3510, Red);
    d.box(10020, 3360, 675, 315, Red);
    d.path(10560, 3510, 11520, 3510, Red);
    d.stroke(11400, 3600, 11570, 3510, Red);
    d.stroke(11400, 3420, 11550, 3510, Red);
    d.box(10680, 3240, 315, 615, vehicle2, true);
    d.box(10680, 2760, 315, 615, vehicle2);
    d.path(10830, 4500, 10830, 3360, vehicle2);
    d.stroke(10930, 4030, 10830, 3840, vehicle2);
    d.stroke(10740, 4030, 10830, 3870, vehicle2);
    // These two lines sit at the top coordinates of the two vehicle 2 boxes, 2760 and 3240, so
    // they must move with them.
    d.path(9900, 2760, 10620, 2760, Magenta);
    d.path(9900, 3240, 10620, 3240, Magenta);
    d.text(9840, 2820, QStringLiteral("Clear\nDistance"), Cyan);
    d.text(6060, 3960, QStringLiteral("Reaction"), reaction);
    d.text(8100, 3960, QStringLiteral("Deceleration"), Red);

    // Numbers are drawn after the shapes; 16 and 17, the speeds at clear, take the reaction colour
    // instead of ink.
    for (const NumberPlace& p : NumberPlaces)
        d.text(p.left, p.top, numbers[size_t(p.index)], p.index >= 16 ? reaction : ink);
}

}  // namespace molvane::bta
