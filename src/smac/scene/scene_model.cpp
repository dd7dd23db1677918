/*
 * Carries positions between the deck, the drawn scene and the entry boxes. Deck lengths are in
 * feet: FitSceneScale picks a scale, LoadScenePositions multiplies by it, and the box functions
 * and TransferSceneToDeck divide by it again. A position array therefore makes sense only with the
 * scale it was loaded with, which the caller keeps and passes in each time. Headings go through
 * unscaled and without unit conversion. The functions hold no state of their own, and entries that
 * are missing or not finite are refused, leaving the old values.
 */
#include "smac/scene/scene_model.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/card_deck.h"
#include "core/number_format.h"
#include "smac/deck/deck_units.h"

namespace molvane::smac {

namespace {

double Deck(const FieldValues& deck, int index) { return deck[std::size_t(index)]; }

// The whole number nearest to v, halves to the even neighbour, held to the 16-bit range
// the window's drag offsets keep.
int NearestEven(double v) {
    // Ruled out first because clamp lets NaN through and converting that to int is undefined. An
    // infinity also gives 0, not the end of the range.
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(std::clamp(v, -32768.0, 32767.0));
    return int(r);
}

}  // namespace

std::optional<std::array<int, 2>> LabelMembers(int label) {
    switch (label) {
        case 1:
            return std::array<int, 2>{scene::V1StartX, scene::V1StartY};
        case 2:
            return std::array<int, 2>{scene::V2StartX, scene::V2StartY};
        case 3:
            return std::array<int, 2>{scene::V1RestX, scene::V1RestY};
        case 4:
            return std::array<int, 2>{scene::V2RestX, scene::V2RestY};
        case 5:
            return std::array<int, 2>{scene::B1X, scene::B1Y};
        case 6:
            return std::array<int, 2>{scene::B2X, scene::B2Y};
        default:
            return std::nullopt;
    }
}

double SceneZoomFor(int slider, double previous) {
    static constexpr std::array<double, 11> Zooms = {1, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10};
    // A slider beyond the table keeps the zoom as it stands, whatever its sign.
    if (slider < -10 || slider > 10) return previous;
    // A slider of 3 gives 2.5 and -3 gives 1 / 2.5 = 0.4; 0 gives 1.
    const double z = Zooms[std::size_t(std::abs(slider))];
    return slider < 0 ? 1 / z : z;
}

double FitSceneScale(const FieldValues& deck, double halfHeight, double halfWidth, std::array<double, 2> reach) {
    const double up = std::min(SceneFitHalfHeight, halfHeight), across = std::min(SceneFitHalfWidth, halfWidth);
    // The largest scale allowed, and the result when no coordinate takes part.
    double scale = 500;
    // The X field of each position with the vehicle it places (-1: a boundary point).
    static constexpr std::array<std::pair<int, int>, 6> xs = {
        {{17, 0}, {23, 1}, {105, 0}, {110, 1}, {67, -1}, {69, -1}}};
    for (const auto& [x, vehicle] : xs) {
        const double r =
            vehicle >= 0 && std::isfinite(reach[std::size_t(vehicle)]) ? std::fabs(reach[std::size_t(vehicle)]) : 0;
        for (int k = 0; k < 2; ++k) {
            // Each Y field directly follows its X field, so k picks X (0) or Y (1).
            const double v = std::fabs(Deck(deck, x + k));
            // A coordinate that is no number takes no part in the fit, nor one of 0 but
            // for the vehicle drawn around it.
            if (!std::isfinite(v) || !(v + r > 0)) continue;
            // X is fitted to the height and Y to the width, as X runs vertically in the scene. If
            // up is 190, an X of -30 with a reach of 8 gives 190 / 38 = 5; the smallest such scale
            // wins.
            const double candidate = (k == 0 ? up : across) / (v + r);
            if (candidate < scale) scale = candidate;
        }
    }
    return scale;
}

ScenePositionArray LoadScenePositions(const FieldValues& deck, double scale) {
    ScenePositionArray p{};
    for (int m = 0; m < scene::Count; ++m) {
        const double v = Deck(deck, scene::Field[std::size_t(m)]);
        p[std::size_t(m)] = scene::IsHeading(m) ? v : v * scale;
    }
    return p;
}

double SceneLengthFactor(DeckUnitSystem units) {
    switch (units) {
        case DeckUnitSystem::Default:
            return 1;
        case DeckUnitSystem::Original:
            return 12;
        case DeckUnitSystem::Metric:
            return 0.3048;
    }
    return 0;
}

double SceneLengthToFeet(double value, DeckUnitSystem units) { return DeckLengthToFeet(value, units); }

double SceneBoxValue(const ScenePositionArray& p, int member, double scale, DeckUnitSystem units) {
    if (member < 0 || member >= scene::Count) return 0;
    const double v = p[std::size_t(member)];
    if (scene::IsHeading(member)) return v;
    // A stored -150 at scale 5 is -30 feet, shown as -360 in inches. A scale of 0 gives 0 and
    // avoids the division.
    return scale != 0 ? v / scale * SceneLengthFactor(units) : 0;
}

QString SceneBoxText(const ScenePositionArray& p, int member, double scale, DeckUnitSystem units, int places) {
    // Checked here too, since SceneBoxValue gives 0 for a bad member and the box would show it as
    // a real value.
    if (member < 0 || member >= scene::Count) return {};
    return PlainNumberText(CutDecimals(SceneBoxValue(p, member, scale, units), places));
}

QString MarkerBoxText(double feet, DeckUnitSystem units, int places) {
    return PlainNumberText(CutDecimals(feet * SceneLengthFactor(units), places));
}

bool ApplySceneBox(ScenePositionArray& p, int box, std::optional<double> v, double scale, DeckUnitSystem units) {
    if (box < 1 || box > ScenePositionBoxes) return false;
    if (!v || !std::isfinite(*v)) return false;
    const int member = box - 1;
    // Reverses SceneBoxValue: -360 inches become -30 feet, stored as -150 at scale 5.
    const double stored = scene::IsHeading(member) ? *v : SceneLengthToFeet(*v, units) * scale;
    // A finite entry can still overflow when scaled; p is then left as it was.
    if (!std::isfinite(stored)) return false;
    p[std::size_t(member)] = stored;
    return true;
}

bool ApplyMarkerBoxes(std::array<double, 2>& marker, std::optional<double> y, std::optional<double> x,
                      DeckUnitSystem units) {
    if (!y || !x || !std::isfinite(*y) || !std::isfinite(*x)) return false;
    // The arguments come as y, x but the marker holds X first. Both are replaced together, so one
    // bad entry leaves the whole point unchanged.
    marker = {SceneLengthToFeet(*x, units), SceneLengthToFeet(*y, units)};
    return true;
}

std::array<int, 2> DragOffsetOf(double x, double y) { return {NearestEven(x), NearestEven(-y)}; }

std::optional<std::array<double, 2>> DropScenePoint(double px, double py, std::array<int, 2> grab, double centreH,
                                                    double centreV, double zoom) {
    if (zoom == 0 || !std::isfinite(zoom)) return std::nullopt;
    // Horizontal distance gives Y and vertical distance gives X. With px 260, grab 10, centre 200
    // and zoom 2, Y is 50 / 2 = 25. Only the zoom is undone here, not the deck scale.
    const double Y = (px - grab[0] - centreH) / zoom;
    const double X = (py - grab[1] - centreV) / zoom;
    if (!std::isfinite(X) || !std::isfinite(Y)) return std::nullopt;
    return std::array<double, 2>{X, Y};
}

double NudgeStepFor(DeckUnitSystem units, int option) {
    switch (units) {
        case DeckUnitSystem::Default:
            return option == 1 ? 1 : 0.1;
        case DeckUnitSystem::Original:
            // Steps are in the units shown, so here option 1 is the smaller step, one inch against
            // twelve; in the other two systems it is the larger.
            return option == 1 ? 1 : 12;
        case DeckUnitSystem::Metric:
            return option == 1 ? 1 : 0.01;
    }
    return 0;
}

QString NudgeStepTip(DeckUnitSystem units, int option) {
    const QString lead = QStringLiteral("Vehicle Adjustment in ");
    switch (units) {
        case DeckUnitSystem::Default:
            return lead +
                   (option == 1 ? QStringLiteral("one Foot Increments") : QStringLiteral("1/10 Foot Increments"));
        case DeckUnitSystem::Original:
            return lead + (option == 1 ? QStringLiteral("one Inch Increments") : QStringLiteral("one Foot Increments"));
        case DeckUnitSystem::Metric:
            return lead +
                   (option == 1 ? QStringLiteral("one Meter Increments") : QStringLiteral("one Centimeter Increments"));
    }
    return {};
}

std::optional<double> NudgedBoxValue(std::optional<double> value, double step, bool up) {
    if (!value) return std::nullopt;
    // NudgeStepFor returns 0 for units it does not know, and a step of 0 would leave the value
    // unmoved.
    if (step == 0) step = 1;
    const double r = up ? *value + step : *value - step;
    if (!std::isfinite(r)) return std::nullopt;
    return r;
}

void TransferSceneToDeck(SmacCase& c, const ScenePositionArray& p, double scale,
                         const SceneMembersWithoutValue& noValue) {
    // With an unusable scale the headings are still written, but the lengths keep their deck
    // values.
    const bool scaled = scale != 0 && std::isfinite(scale);
    for (int m = 0; m < scene::Count; ++m) {
        if (noValue[std::size_t(m)]) continue;
        double& deck = c.DeckValues[std::size_t(scene::Field[std::size_t(m)])];
        const double v = p[std::size_t(m)];
        if (scene::IsHeading(m))
            deck = v;
        else if (scaled && std::isfinite(v / scale))
            deck = v / scale;
    }
    // Must follow the loop, so that these calls work from the deck values just written.
    switch (c.DeckUnits) {
        case DeckUnitSystem::Default:
            CopyDeckToDisplay(c);
            break;
        case DeckUnitSystem::Original:
            ConvertCardFieldsDefault(c);
            break;
        case DeckUnitSystem::Metric:
            ConvertCardFieldsMetric(c);
            break;
    }
}

}  // namespace molvane::smac
