#include "smac/scene/scene_plan.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "core/angles.h"
#include "smac/deck/deck_writer.h"

namespace molvane::smac {

namespace {

constexpr double MarkRadius = 45;
// Room around a label's caption, twips.
constexpr double LabelPadding = 45;
// Grid lines closer than one pixel would fill the picture: none are drawn then (and
// never for a step of 0, which would never end).
constexpr double MinGridStep = TwipsPerPixel;

// Standard colour n of the colour table (the dark red sits at entry 5).
Rgb Standard(const StandardColours& t, int n) { return t[std::size_t(n < 5 ? n : n + 1)]; }

struct Pt {
    double x = 0, y = 0;
};

class PlanPainter {
public:
    PlanPainter(Surface& s, const ScenePlanInput& in) : s_(s), in_(in) {}

    Pt scenePoint(double X, double Y) const { return {in_.centreH + Y * in_.zoom, in_.centreV + X * in_.zoom}; }
    Pt cardPoint(double X, double Y) const {
        const double k = in_.scale * in_.zoom;
        return {in_.centreH + Y * k, in_.centreV + X * k};
    }
    void line(Pt a, Pt b, Rgb c) { s_.Line(a.x, a.y, b.x, b.y, c); }
    void mark(Pt p, Rgb c) { s_.Circle(p.x, p.y, MarkRadius, c); }
    template <std::size_t N>
    void segments(const std::array<ShapeSegment, N>& l, Rgb c) {
        DrawShape(s_, l, c);
    }
    double caption(int field) const { return in_.deck->CardValues[std::size_t(field)]; }
    double deck(int field) const { return in_.deck->DeckValues[std::size_t(field)]; }
    // Whether card fields, or scene members, all hold a value.
    bool given(std::initializer_list<int> fields) const {
        return !in_.fieldHoldsNoValue ||
               std::none_of(fields.begin(), fields.end(), [&](int f) { return in_.fieldHoldsNoValue(f); });
    }
    bool known(std::initializer_list<int> members) const {
        return std::none_of(members.begin(), members.end(), [&](int m) { return in_.noValue[std::size_t(m)]; });
    }
    // A scene member's value; one without a value counts as 0.
    double member(int m) const { return in_.noValue[std::size_t(m)] ? 0 : in_.positions[std::size_t(m)]; }

    Surface& s_;
    const ScenePlanInput& in_;
};

struct VehicleFields {
    int member;  // the first scene member of the start position
    int restMember;
    int cardX, cardRestX;  // the card fields of the start and rest X (Y and heading follow)
    int u, v, xf, xr, ys, tr;
    int startLabel, restLabel;
    int colour;   // the graph palette entry
    int vehicle;  // 1 or 2
};
constexpr VehicleFields Vehicles[2] = {
    {scene::V1StartX, scene::V1RestX, 17, 105, 21, 22, 35, 36, 37, 31, 1, 3, 10, 1},
    {scene::V2StartX, scene::V2RestX, 23, 110, 27, 28, 44, 45, 46, 40, 2, 4, 9, 2},
};

// Half the width of the vehicle the run simulates, in the deck's shown units.
double RunHalfWidth(const SmacCase& deck, const VehicleFields& f) { return RunVehicleWidth(deck, f.vehicle) / 2; }

int DrawGrid(PlanPainter& p, double step) {
    const ScenePlanInput& in = p.in_;
    Surface& s = p.s_;
    const double W = s.Width(), H = s.Height(), cx = in.centreH, cy = in.centreV;
    const Rgb axis = in.palette[13], ordinary = in.palette[15], tenth = Standard(in.standard, 11);
    s.Line(cx - 5 * W, cy, cx + 5 * W, cy, axis);
    s.Line(cx, cy - 5 * H, cx, cy + 5 * H, axis);
    if (!(step >= MinGridStep) || !std::isfinite(step)) return 0;
    int drawn = 0;
    const auto colourOf = [&](int k) { return k == 0 ? axis : k % 10 == 0 ? tenth : ordinary; };
    // Lines across the vertical axis, then across the horizontal one.
    int k = 0;
    for (double t = 0; t <= 5 * H; t = ++k * step) {
        const Rgb c = colourOf(k);
        if (in.gridTicks) {
            s.Line(cx - 30, cy + t, cx + 60, cy + t, c);
            s.Line(cx - 30, cy - t, cx + 60, cy - t, c);
        } else {
            s.Line(cx - 5 * W, cy + t, cx + 5 * W, cy + t, c);
            s.Line(cx - 5 * W, cy - t, cx + 5 * W, cy - t, c);
        }
        ++drawn;
    }
    k = 0;
    for (double t = 0; t <= 5 * W; t = ++k * step) {
        const Rgb c = colourOf(k);
        if (in.gridTicks) {
            s.Line(cx + t, cy - 30, cx + t, cy + 60, c);
            s.Line(cx - t, cy - 30, cx - t, cy + 60, c);
        } else {
            s.Line(cx + t, cy - 5 * H, cx + t, cy + 5 * H, c);
            s.Line(cx - t, cy - 5 * H, cx - t, cy + 5 * H, c);
        }
        ++drawn;
    }
    return drawn;
}

void DrawVehicle(PlanPainter& p, const VehicleFields& f, bool rest, double divisor, ScenePlanLayout& layout) {
    const ScenePlanInput& in = p.in_;
    const double z = in.zoom, k = z * in.scale;
    const Rgb cv = in.palette[std::size_t(f.colour)], grey = Standard(in.standard, 7), centre = in.palette[13];
    const auto& sp = in.positions;
    const auto at = [&](int m) { return sp[std::size_t(m)]; };

    // A place stands where its X and Y are known; its symbol needs the heading too.
    const bool start = p.known({f.member, f.member + 1}), startHeading = start && p.known({f.member + 2});
    const bool restShown = rest && p.known({f.restMember, f.restMember + 1});
    const bool restHeading = restShown && p.known({f.restMember + 2});
    layout.labelShown[std::size_t(f.startLabel)] = start;
    layout.labelShown[std::size_t(f.restLabel)] = restShown;
    if (start)
        layout.labels[std::size_t(f.startLabel)] = {in.centreH + at(f.member + 1) * z, in.centreV + at(f.member) * z};
    if (restShown)
        layout.labels[std::size_t(f.restLabel)] = {in.centreH + at(f.restMember + 1) * z,
                                                   in.centreV + at(f.restMember) * z};

    // Dimensions from the captions, in picture units: without one of them no outline.
    const bool outline = p.given({f.xf, f.xr, f.ys, f.tr});
    const double lf = std::fabs(p.caption(f.xf)) * k / divisor;
    const double lr = std::fabs(p.caption(f.xr)) * k / divisor;
    const double w = std::fabs(RunHalfWidth(*in.deck, f)) * k / divisor;
    const auto symbol = [&](Pt at, double psi, Rgb c) {
        if (outline) p.segments(SceneVehicleSymbol(at.x, at.y, psi, lf, lr, w), c);
    };

    // The card image: only where the cards hold the position.
    if (p.given({f.cardX, f.cardX + 1})) {
        const Pt cardStart = p.cardPoint(p.deck(f.cardX), p.deck(f.cardX + 1));
        p.mark(cardStart, cv);
        if (p.given({f.cardX + 2})) symbol(cardStart, p.deck(f.cardX + 2), grey);
    }
    if (rest && p.given({f.cardRestX, f.cardRestX + 1})) {
        const Pt cardRest = p.cardPoint(p.deck(f.cardRestX), p.deck(f.cardRestX + 1));
        p.mark(cardRest, cv);
        if (p.given({f.cardRestX + 2})) symbol(cardRest, p.deck(f.cardRestX + 2), grey);
    }

    // The scene image with its velocity arrow.
    if (start) {
        const double psi = at(f.member + 2);
        const Pt P = p.scenePoint(at(f.member), at(f.member + 1));
        if (startHeading && p.given({f.u, f.v})) {
            const double delta = VelocityBearing(p.caption(f.u), p.caption(f.v), psi);
            const double length = (p.deck(f.u) + p.deck(f.v)) * 50 * z;
            const Pt E{P.x + length * SinDeg(delta), P.y + length * CosDeg(delta)};
            p.line(P, E, cv);
            p.segments(SceneArrowhead(E.x, E.y, delta, z), cv);
        }
        p.mark(P, centre);
        if (startHeading) symbol(P, psi, cv);
    }
    if (restShown) {
        const Pt R = p.scenePoint(at(f.restMember), at(f.restMember + 1));
        p.mark(R, centre);
        if (restHeading) symbol(R, at(f.restMember + 2), cv);
    }
}

// A label's box around `caption` on `s`, in twips (across, down).
std::pair<double, double> LabelTwips(const Surface& s, const QString& caption) {
    return {std::fabs(s.TextWidth(caption) * s.TwipsPerUnitX()) + 2 * LabelPadding,
            std::fabs(s.TextHeight(caption) * s.TwipsPerUnitY()) + LabelPadding};
}

}  // namespace

double SceneGridStep(DeckUnitSystem units, double zoom, double scale) {
    return units == DeckUnitSystem::Metric ? 3.2808 * zoom * scale : 10 * zoom * scale;
}

double SceneDimensionDivisor(DeckUnitSystem units) { return units == DeckUnitSystem::Metric ? 304.8 : 12; }

double VelocityBearing(double u, double v, double psi) { return std::atan2(v, u) * DegPerRad() + psi; }

std::array<ShapeSegment, 6> SceneVehicleSymbol(double px, double py, double psi, double lf, double lr, double w) {
    // The footprint's heading runs counter-clockwise from rightward; a bearing psi is
    // the direction 90 - psi.
    return FootprintLines(px, py, 90 - psi, {lf, lr, w, w});
}

std::array<ShapeSegment, 4> SceneArrowhead(double ex, double ey, double delta, double zoom) {
    const auto off = [&](double bearing, double r) {
        return std::array<double, 2>{ex + r * zoom * SinDeg(bearing), ey + r * zoom * CosDeg(bearing)};
    };
    const auto a1 = off(delta + 200, 150), a2 = off(delta - 200, 150), tip = off(delta, 100);
    return {{{ex, ey, a1[0], a1[1]},
             {ex, ey, a2[0], a2[1]},
             {a1[0], a1[1], tip[0], tip[1]},
             {tip[0], tip[1], a2[0], a2[1]}}};
}

ScenePlanLayout DrawScenePlan(Surface& s, const ScenePlanInput& in) {
    ScenePlanLayout layout;
    if (!in.deck) return layout;
    const double W = s.Width(), H = s.Height();
    s.Cls();
    s.Scale(0, H, W, 0);
    PlanPainter p(s, in);
    const DeckUnitSystem units = in.deck->DeckUnits;
    layout.gridLines = DrawGrid(p, SceneGridStep(units, in.zoom, in.scale));

    const auto& sp = in.positions;
    layout.rest = p.member(scene::V1RestX) != 0 || p.member(scene::V1RestY) != 0 || p.member(scene::V2RestX) != 0 ||
                  p.member(scene::V2RestY) != 0;
    const double divisor = SceneDimensionDivisor(units);
    for (const VehicleFields& f : Vehicles) DrawVehicle(p, f, layout.rest, divisor, layout);

    // The friction boundary of card 12, when a second friction is given.
    layout.boundary = p.given({72}) && p.caption(72) != 0;
    if (layout.boundary) {
        const Rgb grey = Standard(in.standard, 7), green = Standard(in.standard, 10);
        if (p.given({67, 68, 69, 70})) {
            const Pt c1 = p.cardPoint(p.deck(67), p.deck(68)), c2 = p.cardPoint(p.deck(69), p.deck(70));
            p.line(c1, c2, grey);
            p.mark(c1, green);
            p.mark(c2, green);
        }
        const Pt b1 = p.scenePoint(sp[scene::B1X], sp[scene::B1Y]), b2 = p.scenePoint(sp[scene::B2X], sp[scene::B2Y]);
        layout.labels[5] = {b1.x, b1.y};
        layout.labels[6] = {b2.x, b2.y};
        layout.labelShown[5] = p.known({scene::B1X, scene::B1Y});
        layout.labelShown[6] = p.known({scene::B2X, scene::B2Y});
        if (layout.labelShown[5] && layout.labelShown[6]) p.line(b1, b2, green);
        if (layout.labelShown[5]) p.mark(b1, in.palette[13]);
        if (layout.labelShown[6]) p.mark(b2, in.palette[13]);
    }

    // The marker point, fixed on its vehicle's scene start position.
    const double mx = in.marker[0], my = in.marker[1];
    const VehicleFields& markerOn = Vehicles[in.markerVehicle < 2 ? 0 : 1];
    layout.markerShown = mx != 0 && my != 0 && p.known({markerOn.member, markerOn.member + 1, markerOn.member + 2});
    if (layout.markerShown) {
        const VehicleFields& f = markerOn;
        const double psi = sp[std::size_t(f.member + 2)];
        const Pt P = p.scenePoint(sp[std::size_t(f.member)], sp[std::size_t(f.member + 1)]);
        const double k = in.scale * in.zoom;
        const Pt M{P.x + (mx * SinDeg(psi) - my * CosDeg(psi)) * k, P.y + (mx * CosDeg(psi) + my * SinDeg(psi)) * k};
        layout.marker = {M.x, M.y};
        s.SetFillStyle(FillStyle::Solid);
        s.SetFillColor(Standard(in.standard, 13));
        p.mark(M, in.palette[std::size_t(f.colour)]);
        s.SetFillStyle(FillStyle::Transparent);
        p.mark(M, in.palette[13]);
    }

    for (int i = 1; i <= 6; ++i)
        if (layout.labelShown[std::size_t(i)])
            layout.labelBoxes[std::size_t(i)] =
                DrawSceneLabel(s, layout.labels[std::size_t(i)], SceneLabelCaptions[std::size_t(i)]);
    return layout;
}

SceneLabelBox DrawSceneLabel(Surface& s, PlanPoint corner, const QString& caption) {
    // Twips across, whatever the scale: the label is the same size at every zoom.
    const double ux = s.TwipsPerUnitX() != 0 ? 1 / std::fabs(s.TwipsPerUnitX()) : 1;
    const double uy = s.TwipsPerUnitY() != 0 ? 1 / std::fabs(s.TwipsPerUnitY()) : 1;
    const auto [across, down] = LabelTwips(s, caption);
    const double w = across * ux, h = down * uy;
    const double l = corner.h, t = corner.v;
    // The box hangs below its corner: down the picture is -y on a scale whose y runs up.
    const double sign = s.ScaleHeight() < 0 ? 1 : -1;
    const double b = t - sign * h;
    const SceneLabelBox box{l, std::max(t, b), l + w, std::min(t, b)};
    if (!std::isfinite(l) || !std::isfinite(t) || std::fabs(l) > 1e9 || std::fabs(t) > 1e9) return box;
    s.Box(l, t, l + w, b, Rgb{255, 255, 255}, true);
    s.Box(l, t, l + w, b, Rgb{0, 0, 0});
    s.SetForeColor(Rgb{0, 0, 0});
    s.SetCurrentX(l + LabelPadding * ux);
    s.SetCurrentY(t - sign * LabelPadding / 2 * uy);
    s.Print(caption);
    return box;
}

double SceneVehicleReach(const SmacCase& deck, int vehicle) {
    const VehicleFields& f = Vehicles[vehicle < 2 ? 0 : 1];
    const auto caption = [&](int field) { return deck.CardValues[std::size_t(field)]; };
    const double divisor = SceneDimensionDivisor(deck.DeckUnits);
    const double along = std::max(std::fabs(caption(f.xf)), std::fabs(caption(f.xr))) / divisor;
    const double across = std::fabs(RunHalfWidth(deck, f)) / divisor;
    const double reach = std::hypot(along, across);
    return std::isfinite(reach) ? reach : 0;
}

std::pair<double, double> SceneLabelRoom(const Surface& s) {
    double across = 0, down = 0;
    for (const QString& caption : SceneLabelCaptions) {
        if (caption.isEmpty()) continue;
        const auto [w, h] = LabelTwips(s, caption);
        across = std::max(across, w);
        down = std::max(down, h);
    }
    // A pixel more, for the box's border and the font's rounding at the plan's scale.
    return {across + TwipsPerPixel, down + TwipsPerPixel};
}

int SceneLabelAt(const ScenePlanLayout& layout, double x, double y) {
    for (int i = 6; i >= 1; --i)
        if (layout.labelShown[std::size_t(i)] && layout.labelBoxes[std::size_t(i)].contains(x, y)) return i;
    return 0;
}

}  // namespace molvane::smac
