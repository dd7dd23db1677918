/*
 * Lays out and draws a graph of three stacked bands, speed, turn and lane change, over the
 * distance still to go, and reads values back from it. BandPanelLayout scales the design positions
 * of the captions and values to the picture. A BandGraph needs Setup first, which resets its state
 * and draws the fixed parts; Frame then adds one piece of each trace per call, joining the last
 * point to the new one, and Finish closes the traces at the right edge. The provider supplies the
 * motion, and ReadBands is the reverse way, from a position to distance and value, without using
 * the graph's state.
 */
#include "avoidance/common/band_graph.h"

#include <algorithm>
#include <cmath>

#include "core/large_picture.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/surface.h"
#include "core/units.h"

namespace molvane {

namespace {

constexpr double DegreesPerRadian = 180.0 / 3.14159265358979323846;
// Loops over ticks and marks end here whatever the scale.
constexpr int MaxMarks = 100000;

// To the nearest whole twip, ties to even.
double Whole(double v) { return std::nearbyint(v); }

// Turns design twips into twips of the actual picture, with one factor for each direction.
BandPanelRect Scaled(double left, double top, double width, double height, double kx, double ky) {
    return {left * kx, top * ky, width * kx, height * ky};
}

// One upright caption, a letter per label. The first labels of the columns also set how long a
// caption may be before it reaches the next column's labels: 6, 5, 5, 7, 7 and 7 letters in the
// order of Columns.
struct LetterColumn {
    int frame;
    double left, top, width, height;
    int firstLabel;
    double firstTop;
};
// Left and right captions of the speed, turn and lane-change bands, in the order of
// the provider's letters.
constexpr LetterColumn Columns[6] = {
    {1, 180, 360, 195, 1455, 1, 150},   {6, 11280, 360, 195, 1455, 19, 150}, {2, 180, 2310, 195, 1515, 7, 300},
    {4, 11280, 2280, 195, 1635, 24, 0}, {3, 180, 4230, 195, 1635, 12, 0},    {5, 11280, 4260, 195, 1635, 31, 0},
};

constexpr double RowTops[] = {0, 240, 480, 720};
constexpr double CaptionLefts[] = {0, 2760, 4560, 6900, 9060};
constexpr double CaptionWidths[] = {1695, 735, 1335, 1155, 1155};
constexpr double ValueLefts[] = {1740, 3540, 5940, 8100, 10260};
// A cell of the grid has different indexes for its caption and its value: row 1, column 2 holds
// caption 9 and value 8. Each table uses 0 to 19 once; 20 is left for the split general row.
constexpr int CaptionAt[4][5] = {{0, 4, 8, 12, 16}, {1, 5, 9, 13, 17}, {2, 6, 10, 14, 18}, {19, 3, 7, 11, 15}};
constexpr int ValueAt[4][5] = {{0, 3, 7, 11, 15}, {1, 4, 8, 12, 16}, {2, 5, 9, 13, 17}, {19, 6, 10, 14, 18}};

}  // namespace

QString BandPanelNumber(double v, const Settings& s) {
    // A value that cannot be formed gives an empty label rather than a text for infinity.
    if (!std::isfinite(v)) return QString();
    FormatDecimals(v, s);
    return NumberText(v).trimmed();
}
QString BandPanelLength(double ft, const Settings& s) { return BandPanelNumber(FmtLengthFt(ft, s).display, s); }
QString BandPanelSpeed(double fps, const Settings& s) { return BandPanelNumber(FmtSpeedPrimary(fps, s).display, s); }

// The sideways offset on a circle of radius R after going u forward: R = 100 and u = 60 give 100 -
// 80 = 20. With u beyond R the root has no real value, and the result is empty.
std::optional<double> ArcOffset(double R, double u) {
    const double a = R - std::sqrt(R * R - u * u);
    if (!std::isfinite(a)) return std::nullopt;
    return a;
}

BandPanels BandPanelLayout(double W, double H, const std::array<QString, 6>& letters, const GraphColours& palette,
                           const StandardColours& qb, bool splitGeneral, const BandGraphStyle& style) {
    const Rgb turn = qb[size_t(style.turnColour)], lane = qb[size_t(style.laneColour)];
    BandPanels p;
    const double kx = W / LargePictureWidth, ky = H / LargePictureHeight;
    p.frames[0] = Scaled(240, 6240, 11175, 975, kx, ky);
    for (int c = 0; c < 6; ++c) {
        const LetterColumn& col = Columns[c];
        p.frames[size_t(col.frame)] = Scaled(col.left, col.top, col.width, col.height, kx, ky);
        const QString& text = letters[size_t(c)];
        // Follows the order of Columns, which lists the two speed captions first, then turn, then
        // lane change.
        const Rgb colour = c < 2 ? palette[10] : c < 4 ? turn : lane;
        for (int j = 0; j < text.size() && col.firstLabel + j < int(p.letters.size()); ++j) {
            BandPanels::Letter& l = p.letters[size_t(col.firstLabel + j)];
            l.frame = col.frame;
            // Letters step down by 240 design twips: the third letter of a column that starts at
            // 150 stands at 630.
            l.at = Scaled(0, col.firstTop + j * 240, 195, 255, kx, ky);
            l.text = text.mid(j, 1);
            l.colour = colour;
        }
    }
    const Rgb rowColour[4] = {palette[10], turn, lane, palette[1]};
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            const int ci = CaptionAt[row][col], vi = ValueAt[row][col];
            p.captions[size_t(ci)] = Scaled(CaptionLefts[col], RowTops[row], CaptionWidths[col], 255, kx, ky);
            p.captionColours[size_t(ci)] = rowColour[row];
            p.values[size_t(vi)] = Scaled(ValueLefts[col], RowTops[row], 915, 255, kx, ky);
        }
    if (splitGeneral) {
        // Two short pairs where the general row's first caption and value stand.
        const double top = RowTops[3];
        // (Each caption ends a little short of its value.)
        p.captions[19] = Scaled(0, top, 1155, 255, kx, ky);
        // Replaces the place the grid loop gave pair 19, so this has to follow the loop. The
        // second pair ends at 2130 + 525 = 2655, where the usual first value ends too, and so
        // stays clear of the next caption at 2760.
        p.values[19] = Scaled(1170, top, 525, 255, kx, ky);
        p.captions[20] = Scaled(1740, top, 375, 255, kx, ky);
        p.values[20] = Scaled(2130, top, 525, 255, kx, ky);
        p.captionColours[20] = rowColour[3];
    }
    return p;
}

// ---- The graph ---------------------------------------------------------------------------------

double BandGraph::xOf(double toGo) const { return R_ - toGo * (R_ - L_) / p_->maxDistance(); }

// Speed 0 lies on the zero line and the axis speed one Span above it, since y grows downward.
double BandGraph::ySpeed(double v) const { return (band::SpeedZero - band::Span * v / axis_) * Y_; }

void BandGraph::Setup(Surface& pic, const BandGraphProvider& p, const Settings& s, const GraphColours& palette,
                      const StandardColours& qb) {
    // Kept as a plain pointer: the provider must outlive the later calls of Frame and Finish.
    p_ = &p;
    palette_ = palette;
    style_ = p.style();
    cyan_ = qb[size_t(style_.turnColour)];
    green_ = qb[size_t(style_.laneColour)];
    W_ = pic.Width();
    const double H = pic.Height();
    // Band positions are given on a grid of 640 by 480, and X_ and Y_ turn them into picture
    // units: a scale width of 12800 gives 20 * 0.85 = 17 per step.
    X_ = pic.ScaleWidth() / 640 * 0.85;
    Y_ = pic.ScaleHeight() / 480 * 0.997;
    const double X = X_, Y = Y_;
    L_ = Whole(band::PlotLeft * X);
    R_ = Whole(W_ - band::PlotRightMargin * X);
    axis_ = p.axisSpeed();
    lateral_ = p.lateral();
    values = p.fixedValues(s);
    frames = drawnFrames = 0;
    brakeMarker = turnMarker = laneMarker = false;
    offsets_ = {};
    const auto tickColour = [&](int n) { return n % 10 == 0 ? palette[10] : palette[9]; };

    // The outline of the whole picture.
    pic.Box(1, 1, W_ - 5.12 * X, H - 4.8 * Y, palette[1]);

    // Distance ticks every 10 display length units from the right edge.
    const double shownMax = FmtLengthFt(p.maxDistance(), s).display;
    // With 200 units shown across the plot, the ticks stand a twentieth of its width apart. Each
    // tenth tick, here at 100 units, takes the other colour.
    const double dPitch = (R_ - L_) * 10 / shownMax;
    // A pitch of 0 would never move the loop on, and an infinite or undefined one has no place to
    // draw.
    if (dPitch > 0 && std::isfinite(dPitch)) {
        int n = 1;
        for (double x = R_ - dPitch; x >= L_ && n < MaxMarks; x -= dPitch, ++n)
            for (double b : {128.02, 256.04, 384.06}) pic.Line(x, (b - 4.8) * Y, x, b * Y, tickColour(n));
    }
    // Time marks every tenth of a second before the event.
    if (p.maxDistance() > 0 && std::isfinite(p.maxDistance())) {
        int n = 1;
        for (double t = 0.1; t <= p.duration() && n < MaxMarks; t += 0.1, ++n) {
            // In the speed band a mark stands where vehicle 1 really is at that time, so the marks
            // crowd together as it slows. The steering bands take the distance at the steady axis
            // speed, which spaces them evenly.
            const BandState st = p.stateAt(t, t >= p.phaseSplit());
            const double x = xOf(st.v1ToGo);
            pic.Line(x, band::SpeedTop * Y, x, 17.6 * Y, tickColour(n));
            const double xr = xOf(t * axis_);
            // The steady axis speed can reach further back than the plot shows, so marks left of
            // it are dropped.
            if (xr > L_) {
                pic.Line(xr, band::TurnTop * Y, xr, 145.6234 * Y, tickColour(n));
                pic.Line(xr, band::LaneTop * Y, xr, 273.6447 * Y, tickColour(n));
            }
        }
    }
    // Speed ticks every 10 units of the primary speed unit.
    const double sPitch = 1024.17 * Y / FmtSpeedPrimary(axis_, s).display;
    if (sPitch > 0 && std::isfinite(sPitch)) {
        int n = 1;
        for (double y = sPitch; y <= 115.2191 * Y && n < MaxMarks; y += sPitch, ++n) {
            // Ticks are counted upward from the bottom edge of the band.
            const double h = band::SpeedBottom * Y - y;
            pic.Line(L_ + 1.28 * X, h, L_ + 4.8 * X, h, tickColour(n));
            pic.Line(R_ - 0.64 * X, h, R_ - 4.8 * X, h, tickColour(n));
        }
    }
    // Lateral ticks every unit of the configured length unit.
    const double lPitch = band::Span * Y / FmtLengthFt(lateral_, s).display;
    // The pitch is one Span divided by the full offset in display units, so an offset of 12 ft
    // shown in feet gives 12 ticks to the Span. An offset of 0 makes the pitch infinite, and no
    // ticks are drawn.
    if (lPitch > 0 && std::isfinite(lPitch)) {
        int n = 1;
        for (double y = lPitch; y <= 115.2191 * Y && n < MaxMarks; y += lPitch, ++n)
            for (double b : {256.04, 384.06}) {
                const double h = b * Y - y;
                pic.Line(L_ + 1.28 * X, h, L_ + 4.8 * X, h, tickColour(n));
                pic.Line(R_ - 0.64 * X, h, R_ - 4.8 * X, h, tickColour(n));
            }
    }
    // The boxes: outer, plot, read-out.
    const std::pair<double, double> bands[3] = {
        {band::SpeedTop, band::SpeedBottom}, {band::TurnTop, band::TurnBottom}, {band::LaneTop, band::LaneBottom}};
    for (const auto& [top, bottom] : bands) pic.Box(9.6 * X, top * Y, W_ - 14.5 * X, bottom * Y, palette[1]);
    for (const auto& [top, bottom] : bands) pic.Box(L_, top * Y, R_, bottom * Y, palette[1]);
    pic.Box(9.6 * X, 396.866 * Y, W_ - 14.7224 * X, 470 * Y, palette[1]);

    // The starting points.
    tx_ = L_;
    ty_ = Whole(band::TurnZero * Y);
    lx_ = L_;
    ly_ = Whole(band::LaneZero * Y);
    p1x_ = c1x_ = p2x_ = c2x_ = L_;
    p1y_ = c1y_ = p2y_ = c2y_ = band::Span * Y;
    // The first piece of each speed trace is drawn in palette[0], which the view also uses as its
    // panel background; Frame changes to the trace colours after it.
    col1_ = col2_ = palette[0];
    reaction_ = true;
}

void BandGraph::Frame(Surface& pic, double t, const Settings& s) {
    const double X = X_, Y = Y_;
    // Decided from the time as given, before the clamp below can alter it.
    reaction_ = t >= p_->phaseSplit();
    t = std::clamp(t, 0.0, p_->duration());
    state = p_->stateAt(t, reaction_);
    const double d = p_->steeringToGo(t);
    const double xr = xOf(d), x1 = xOf(state.v1ToGo), x2 = xOf(state.v2ToGo);
    // While vehicle 1 is still left of the plot no trace grows and the points stay as they are;
    // the live values are updated all the same.
    if (x1 >= L_) {
        p1x_ = c1x_;
        p1y_ = c1y_;
        p2x_ = c2x_;
        p2y_ = c2y_;
        c1x_ = x1;
        c1y_ = ySpeed(state.v1Speed);
        c2x_ = x2;
        c2y_ = ySpeed(state.v2Speed);
        // Marks the change of phase once, at the point before the current one, where the reaction
        // part of the trace ended.
        if (!reaction_ && !brakeMarker) {
            pic.Circle(p1x_, p1y_, 30, palette_[size_t(style_.brakeMarkerPalette)]);
            brakeMarker = true;
        }
        // The first call has just one point, and a piece of line needs two.
        if (frames >= 1) {
            if (drawnFrames == 1 && state.hasV2) {
                // An arrowhead pointing right, with a notched back, where V2 starts.
                const auto sn = [](double deg) { return std::sin(deg / DegreesPerRadian); };
                const auto cs = [](double deg) { return std::cos(deg / DegreesPerRadian); };
                const double xp = p2x_, yp = p2y_;
                // Angles run from the vertical, so sine gives x and cosine gives y. The sine is
                // about -0.94 for both 290 and 250 degrees, while the cosine is 0.34 and -0.34:
                // both edges run back to the left, one below the tip and one above it.
                pic.Line(xp, yp, xp + 16 * sn(290) * X, yp + 15 * cs(290) * Y, palette_[9]);
                pic.Line(xp, yp, xp + 16 * sn(250) * X, yp + 15 * cs(250) * Y, palette_[9]);
                // The back edges meet at 270 degrees, 10 straight behind the tip, which makes the
                // notch.
                pic.Line(xp + 15 * sn(290) * X, yp + 15 * cs(290) * Y, xp + 10 * sn(270) * X, yp + 10 * cs(270) * Y,
                         palette_[9]);
                pic.Line(xp + 10 * sn(270) * X, yp + 10 * cs(270) * Y, xp + 15 * sn(250) * X, yp + 15 * cs(250) * Y,
                         palette_[9]);
                pic.Circle(xp, yp, 30, palette_[10]);
            }
            pic.Line(p1x_, p1y_, c1x_, c1y_, col1_);
            if (state.hasV2) pic.Line(p2x_, p2y_, c2x_, c2y_, col2_);
            col1_ = palette_[10];
            col2_ = palette_[9];
            ++drawnFrames;
            if (xr >= L_) {
                const LateralOffsets o = p_->lateralAt(d);
                // The last offset that could be formed is kept, so the live values do not go blank
                // when a later one is missing.
                if (o.turn) offsets_.turn = o.turn;
                if (o.lane) offsets_.lane = o.lane;
                if (o.turn && style_.steeringTraces) {
                    // The full offset lies one Span below the zero line. A lateral_ of 0 gives no
                    // finite y, and the piece is left out.
                    const double y = (band::TurnZero + band::Span * *o.turn / lateral_) * Y;
                    if (std::isfinite(y)) {
                        pic.Line(tx_, ty_, xr, y, cyan_);
                        tx_ = Whole(xr);
                        ty_ = Whole(y);
                        // The circle goes where the offset first rises above 0, once in a run.
                        if (*o.turn > 0 && !turnMarker) {
                            pic.Circle(tx_, ty_, 30, palette_[10]);
                            turnMarker = true;
                        }
                    }
                }
                if (o.lane && style_.steeringTraces) {
                    const double y = (band::LaneZero + band::Span * *o.lane / lateral_) * Y;
                    if (std::isfinite(y)) {
                        pic.Line(lx_, ly_, xr, y, green_);
                        lx_ = Whole(xr);
                        ly_ = Whole(y);
                        if (*o.lane > 0 && !laneMarker) {
                            pic.Circle(lx_, ly_, 30, palette_[10]);
                            laneMarker = true;
                        }
                    }
                }
            }
        }
    }
    // At the event itself the full offset is reached by definition, whatever the last lateralAt
    // call gave.
    if (t == 0) offsets_.turn = offsets_.lane = lateral_;
    p_->liveValues(t, state, offsets_, s, values);
    v1x = c1x_;
    v1y = c1y_;
    // Counts every call, while drawnFrames counts those that drew a piece of the speed trace.
    ++frames;
}

void BandGraph::Finish(Surface& pic, const Settings& s, int lineWidth) {
    const double X = X_, Y = Y_;
    // reaction_ still holds the phase of the last Frame call, so Finish belongs after it.
    state = p_->stateAt(0, reaction_);
    offsets_.turn = offsets_.lane = lateral_;
    p_->liveValues(0, state, offsets_, s, values);
    if (style_.steeringTraces) {
        // The last frame seldom lands exactly on the edge, so both steering traces are drawn on
        // from their last points to the right side of the plot.
        pic.Line(tx_, ty_, W_ - band::PlotRightMargin * X, 256.04 * Y, cyan_);
        pic.Line(lx_, ly_, W_ - band::PlotRightMargin * X, 384.06 * Y, green_);
    }
    if (!style_.closingMarks) return;
    if (state.hasV2) pic.Circle(p2x_, p2y_, 30, palette_[10]);
    pic.Circle(p1x_, p1y_, 30, palette_[18]);
    pic.SetDrawWidth(1);
    pic.SetDrawStyle(DrawStyle::Dot);
    pic.Line(p1x_, p1y_, R_, c1y_, palette_[1]);
    // Pen style and width are put back so that later drawing on the picture is not dotted or thin.
    pic.SetDrawStyle(DrawStyle::Solid);
    pic.SetDrawWidth(lineWidth);
}

// ---- Cursor read-out --------------------------------------------------------------------------

BandReadout ReadBands(double X, double Y, double W, const BandReadCase& c, double spacerHeight, double spacerWidth,
                      double valueWidth, const Settings& s) {
    BandReadout r;
    const double sx = c.sx, sy = c.sy;
    const double L = band::PlotLeft * sx, R = W - band::PlotRightMargin * sx;
    // The reverse of xOf: the left edge reads maxDistance and the right edge 0. With 200 ft shown,
    // a quarter of the way across reads 150 ft.
    r.toGo = c.maxDistance * (1 - (X - L) / (R - L));
    r.distance = FmtLengthFt(r.toGo, s).text;
    double top = 0, bottom = 0;
    bool lateralBand = false;
    // Bands are told apart by their bottom edges alone, so a gap between two bands counts to the
    // lower one. Below the last band no value is set and bottom stays 0.
    if (Y < band::SpeedBottom * sy) {
        top = band::SpeedTop * sy;
        bottom = band::SpeedBottom * sy;
        // 0.891 of the band height stands for readoutSpeed: in a band 1000 high, 445.5 above the
        // bottom reads half of it.
        const double v = std::abs(Y - bottom) / (0.891 * (bottom - top)) * c.readoutSpeed;
        r.value = FmtSpeedPrimary(v, s).text;
        r.valueSet = true;
        r.band = 1;
    } else if (Y < band::LaneBottom * sy) {
        const bool turn = Y < band::TurnBottom * sy;
        top = (turn ? band::TurnTop : band::LaneTop) * sy;
        bottom = (turn ? band::TurnBottom : band::LaneBottom) * sy;
        // Runs the other way from speed: the bottom edge reads the full offset and 0.891 of the
        // height above it reads 0. Higher still the offset turns negative.
        const double a = c.lateral * (1 + (Y - bottom) / (0.891 * (bottom - top)));
        r.value = FmtLengthFt(a, s).text;
        r.valueSet = true;
        r.band = turn ? 2 : 3;
        lateralBand = true;
    }
    const double h = lateralBand && c.lateralLinesFollow ? Y - top : 0;
    r.line[1] = {X, band::SpeedTop * sy, X, band::SpeedBottom * sy};
    r.line[3] = {X, band::TurnTop * sy, X, band::TurnBottom * sy};
    r.line[5] = {X, band::LaneTop * sy, X, band::LaneBottom * sy};
    r.line[2] = {L, Y, R, Y};
    r.line[4] = {L, band::TurnTop * sy + h, R, band::TurnTop * sy + h};
    r.line[6] = {L, band::LaneTop * sy + h, R, band::LaneTop * sy + h};
    r.inside = X >= L && X <= R && Y >= band::SpeedTop * sy && Y <= band::LaneBottom * sy;
    // The labels go below the pointer if they fit above the bottom of its band, else above it.
    // With a label height of 200 and Y at 1000, a bottom of 2150 just suffices and puts them at
    // 1300 and 1700; otherwise they stand at 300 and 700. The value lines up with whichever label
    // is nearer the pointer.
    if (Y + 950 + spacerHeight <= bottom) {
        r.spacerTop = Y + spacerHeight + 100;
        r.distanceTop = Y + spacerHeight + 500;
        r.valueTop = r.spacerTop;
    } else {
        r.spacerTop = Y - (spacerHeight + 500);
        r.distanceTop = Y - (spacerHeight + 100);
        r.valueTop = r.distanceTop;
    }
    // Labels stand right of the pointer until they would near the picture's edge: at W = 12000 and
    // a width of 800, X = 10000 gives 12300, so they move left to 8800.
    r.left = X + 1500 + spacerWidth > W ? X - (spacerWidth + 400) : X + 250;
    // The value stands at the left side while it ends more than 100 twips before the pointer, and
    // otherwise at the right side.
    r.valueLeft = valueWidth + 1100 < X ? 1000 : W - 1200 - valueWidth;
    return r;
}

}  // namespace molvane
