/*
 * Animates a stop and two swerves in three stacked panels and reads values back under a pointer.
 * Time and distance are what is left until the stop, so a replay runs from T_ down to 0 and from
 * the left edge to the right. Setup comes first: it fixes the scales, draws ticks and frames and
 * returns T_. Frame then adds a piece to the curves per call, and Finish closes the swerve curves.
 * These share the state and live texts that StateAt forms for a time, while ReadReplayPanels works
 * from its own case alone.
 */
#include "timedistance/common/replay_graph.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/surface.h"
#include "core/units.h"

namespace molvane {

namespace {
double Whole(double v) { return double(WholeTwips(v).value_or(0)); }
QString ShortText(double v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v).trimmed();
}
QString LengthText(double ft, const Settings& s) { return ShortText(FmtLengthFt(ft, s).display, s); }
QString SpeedText(double fps, const Settings& s) { return ShortText(FmtSpeedPrimary(fps, s).display, s); }
}  // namespace

void ReplayGraph::StateAt(double t, const Settings& s) {
    // More time left than the braking takes means the vehicle is still approaching at constant
    // speed. With g f = 20, eventTime = 4, Vi = 80 and t = 5, tb_ is 4, v_ is 80 and d_ is 160 +
    // 80 = 240.
    past_ = c_.eventTime > 0 && c_.eventTime < t;
    tb_ = past_ ? c_.eventTime : t;
    v_ = c_.g * c_.f * tb_;
    height_ = 25.6 * Y_ - v_ * speedScale_;
    d_ = c_.g * c_.f * tb_ * tb_ / 2;
    if (past_) {
        d_ += (t - c_.eventTime) * c_.Vi;
        height_ = 25.6 * Y_ - c_.Vi * speedScale_;
    }
    if (t == 0) latS_ = latR_ = c_.lateral;
    readouts[7] = SpeedText(v_, s);
    readouts[11] = LengthText(c_.stopDistance - d_, s);
    // While more distance is left than the swerve needs, the difference is negative and the place
    // keeps its former text, which is empty after Setup. The return distance and both swerve times
    // below follow the same rule.
    if (c_.swerveDistance - d_ >= 0) readouts[12] = LengthText(c_.swerveDistance - d_, s);
    if (c_.swerveReturnDistance - d_ >= 0) readouts[13] = LengthText(c_.swerveReturnDistance - d_, s);
    readouts[8] = LengthText(latS_, s);
    readouts[9] = LengthText(latR_, s);
    readouts[15] = ShortText(T_ - t, s);
    if (c_.swerveTime - t >= 0) readouts[16] = ShortText(c_.swerveTime - t, s);
    if (c_.swerveReturnTime - t >= 0) readouts[17] = ShortText(c_.swerveReturnTime - t, s);
}

double ReplayGraph::Setup(Surface& pic, const ReplayCase& c, const Settings& settings, const GraphColours& palette,
                          const StandardColours& qb) {
    Settings s = settings;
    c_ = c;
    palette_ = palette;
    cyan_ = qb[11];
    green_ = qb[10];
    W_ = pic.Width();
    H_ = pic.Height();
    // The layout numbers below are multiplied by X and Y, so the panels follow the size of the
    // picture.
    X_ = pic.ScaleWidth() / 640 * 0.85;
    Y_ = pic.ScaleHeight() / 480 * 0.997;
    const double X = X_, Y = Y_;
    xL_ = Whole(25.6 * X);
    xR_ = Whole(W_ - 30.7251 * X);
    pic.Box(W_ - 3 * X, H_ - 4 * Y, 0, 0, palette[1]);
    T_ = c.span == 0 ? c.eventTime : c.span;
    // This first StateAt is needed only for d_, the whole distance the tick scales divide by. The
    // height scale is not formed yet, so 0 stands in for it.
    speedScale_ = 0;
    latS_ = latR_ = 0;
    StateAt(T_, s);

    // Distance ticks every 10 display length units, every tenth one longer in colour.
    const double shownD = FmtLengthFt(d_, s).display;
    // A shown distance of 200 gives 20 steps across the band, counted from the stop at the right
    // edge. A distance of 0 makes the pitch infinite, and the test below then skips the ticks.
    const double pitch = (xR_ - xL_) / (shownD / 10);
    if (pitch > 0 && std::isfinite(pitch)) {
        int n = 1;
        for (double x = xR_ - pitch; x >= xL_ && n < 100000; x -= pitch, ++n) {
            const Rgb col = n % 10 == 0 ? palette[10] : palette[9];
            for (double b : {128.02 * Y, 256.04 * Y, 384.06 * Y}) pic.Line(x, b - 4.8 * Y, x, b, col);
        }
    }
    // Time ticks every 0.1 s (every whole second in colour): where the braking vehicle
    // is at the top of the deceleration panel, where a vehicle at constant speed is at
    // the tops of the swerve panels.
    const double band = xR_ - xL_;
    // Taken before the loop because StateAt overwrites d_ at each tick.
    const double perFoot = band / d_;
    if (perFoot > 0 && std::isfinite(perFoot)) {
        int n = 1;
        for (double t = 0.1; t <= T_ && n < 100000; t += 0.1, ++n) {
            // The counter n picks the whole seconds, since a sum of 0.1 steps drifts off exact
            // values of t.
            const Rgb col = n % 10 == 0 ? palette[10] : palette[9];
            StateAt(t, s);
            const double x = W_ - 30.7251 * X - d_ * perFoot;
            pic.Line(x, 17.6 * Y, x, 12.8 * Y, col);
            const double xc = W_ - 30.7251 * X - c.Vi * t * perFoot;
            // At constant speed more ground is covered in the same time than under braking, so the
            // early ticks can fall left of the plot and are left out.
            if (xc > 25.6 * X) {
                pic.Line(xc, 145.6234 * Y, xc, 140.8234 * Y, col);
                pic.Line(xc, 273.6447 * Y, xc, 268.8447 * Y, col);
            }
        }
    }
    // Speed ticks every 10 primary speed units on both sides of the deceleration panel.
    const double speedStep = 1024.17 * Y / FmtSpeedPrimary(c.Vi, s).display;
    if (speedStep > 0 && std::isfinite(speedStep)) {
        int n = 1;
        for (double y = speedStep; y <= 115.2191 * Y && n < 100000; y += speedStep, ++n) {
            const Rgb col = n % 10 == 0 ? palette[10] : palette[9];
            const double at = 128.02 * Y - y;
            pic.Line(xL_ + 1.28 * X, at, xL_ + 4.8 * X, at, col);
            pic.Line(xR_ - 0.64 * X, at, xR_ - 4.8 * X, at, col);
        }
    }
    // Lateral ticks every display length unit.
    const double latd = FmtLengthFt(c.lateral, s).display;
    const double step = 102.417 * Y / latd;
    if (step > 0 && std::isfinite(step)) {
        int n = 1;
        for (double y = step; y <= 115.2191 * Y && n < 100000; y += step, ++n) {
            const Rgb col = n % 10 == 0 ? palette[10] : palette[9];
            for (double b : {256.04 * Y, 384.06 * Y}) {
                pic.Line(xL_ + 1.28 * X, b - y, xL_ + 4.8 * X, b - y, col);
                pic.Line(xR_ - 0.64 * X, b - y, xR_ - 4.8 * X, b - y, col);
            }
        }
    }
    const Rgb frame = palette[1];
    pic.Box(9.6 * X, 12.8 * Y, W_ - 14.5 * X, 128.02 * Y, frame);
    pic.Box(9.6 * X, 140.8234 * Y, W_ - 14.5 * X, 256.04 * Y, frame);
    pic.Box(9.6 * X, 268.8447 * Y, W_ - 14.5 * X, 385 * Y, frame);
    pic.Box(25.6 * X, 12.8 * Y, W_ - 30.7251 * X, 128.02 * Y, frame);
    pic.Box(25.6 * X, 140.8234 * Y, W_ - 30.7251 * X, 256.04 * Y, frame);
    pic.Box(25.6 * X, 268.8447 * Y, W_ - 30.7251 * X, 385 * Y, frame);
    pic.Box(9.6 * X, 396.866 * Y, W_ - 14.7224 * X, 470 * Y, frame);

    // The panel's values start empty; the fixed ones are written once, the live ones
    // follow the replay.
    readouts = {};
    readouts[0] = ShortText(c.eventTime, s);
    readouts[1] = ShortText(c.swerveTime, s);
    readouts[2] = ShortText(c.swerveReturnTime, s);
    readouts[3] = LengthText(c.stopDistance, s);
    readouts[4] = LengthText(c.swerveDistance, s);
    readouts[5] = LengthText(c.swerveReturnDistance, s);
    readouts[19] = ShortText(c.f, s);
    readouts[6] = LengthText(c.slowMotionPoint > 0 ? c.slowMotionPoint : c.stopDistance, s);
    readouts[10] = LengthText(c.lateral, s);
    readouts[14] = SpeedText(c.Vi, s);
    readouts[18] = SpeedText(0, s);

    speedScale_ = 102.417 * Y / c.Vi;
    // A Vi of 0 makes the quotient infinite; a scale of 0 keeps the heights finite.
    if (!std::isfinite(speedScale_)) speedScale_ = 0;
    // The tick loop left d_ at its last tick, so the state is formed again for the start. The
    // scale is feet per drawing unit: 240 ft over a band of 8000 gives 0.03.
    StateAt(T_, s);
    distanceScale_ = d_ / (xR_ - xL_);
    // Both swerve curves start at the left edge at the height of no lateral movement; the full
    // lateral distance lies 102.417 Y lower, at the panel's bottom.
    swx_ = Whole(25.6 * X);
    swy_ = Whole(153.6256 * Y);
    rtx_ = swx_;
    rty_ = Whole(281.6469 * Y);
    latS_ = latR_ = 0;
    StateAt(T_, s);
    // Both remembered points start together, so the first Frame draws a segment of no length.
    p1x_ = p2x_ = 0;
    p1y_ = p2y_ = height_;
    brakeCircle = finalCircle = swerveCircle = returnCircle = false;
    segments = 0;
    return T_;
}

void ReplayGraph::Frame(Surface& pic, double t, const Settings& s) {
    const double X = X_, Y = Y_;
    if (t > T_) t = T_;
    if (t < 0) t = 0;
    StateAt(t, s);
    // The swerves run at constant speed, so their distance left is Vi times the time, not d_. At
    // 80 ft/s with 4 s left it is 320 ft where braking at 20 ft/s^2 needs 160, and xs can start
    // left of the plot.
    const double s0 = c_.Vi * tb_;
    const double band = xR_ - xL_;
    const double xs = distanceScale_ > 0 ? band - s0 / distanceScale_ : band;
    const double xd = distanceScale_ > 0 ? band - d_ / distanceScale_ : band;

    // Joins the points of the two preceding calls; the new point is only stored further down, so
    // this curve runs one call behind the state.
    pic.Line(25.6 * X + p2x_, 102.417 * Y + p2y_, 25.6 * X + p1x_, 102.417 * Y + p1y_, palette_[10]);
    ++segments;
    if (!brakeCircle && v_ < c_.Vi) {
        pic.Circle(25.6 * X + p2x_, 102.417 * Y + p2y_, 30, palette_[10]);
        brakeCircle = true;
    }
    if (!finalCircle && v_ <= c_.Vf) {
        pic.Circle(25.6 * X + p1x_, 102.417 * Y + p1y_, 30, palette_[9]);
        finalCircle = true;
    }
    p2x_ = p1x_;
    p2y_ = p1y_;
    p1x_ = xd;
    p1y_ = height_;

    // Nothing is drawn until the swerving vehicle enters the plot. The lateral distance is a
    // divisor below, so it must not be 0.
    if (xs >= 0 && c_.lateral != 0) {
        const double R = c_.swerveRadius, Xs = c_.swerveDistance, Xr = c_.swerveReturnDistance;
        // The offset is 0 until the swerve begins, then follows a circle of radius R. With R = 100
        // and Xs = 60 it ends at 100 - 80 = 20. The max keeps rounding from putting a negative
        // number under the root.
        latS_ = s0 > Xs ? 0 : R - std::sqrt(std::max(0.0, R * R - (Xs - s0) * (Xs - s0)));
        const double sy = 153.6256 * Y + latS_ * 102.417 * Y / c_.lateral;
        if (c_.swerveSolved) pic.Line(swx_, swy_, 25.6 * X + xs, sy, cyan_);
        // latR_ and the point rtx_, rty_ both still come from the preceding call here, so the
        // circle sits where the curve first left zero. The test has to stay ahead of the new
        // latR_.
        if (!returnCircle && latR_ > 0) {
            pic.Circle(rtx_, rty_, 30, palette_[10]);
            returnCircle = true;
        }
        swx_ = Whole(25.6 * X + xs);
        swy_ = Whole(sy);
        // Two arcs meet halfway: the first bends away from zero, the second flattens out into the
        // full lateral distance. With R = 100, Xr = 120 and a lateral distance of 40, both give 20
        // at s0 = 60, and s0 = 0 gives 40.
        if (s0 > Xr)
            latR_ = 0;
        else if (Xr / 2 >= s0)
            latR_ = c_.lateral - (R - std::sqrt(std::max(0.0, R * R - s0 * s0)));
        else
            latR_ = R - std::sqrt(std::max(0.0, R * R - (Xr - s0) * (Xr - s0)));
        const double ry = 281.6469 * Y + latR_ * 102.417 * Y / c_.lateral;
        if (c_.swerveSolved) pic.Line(rtx_, rty_, 25.6 * X + xs, ry, green_);
        if (!swerveCircle && latS_ > 0) {
            pic.Circle(swx_, swy_, 30, palette_[10]);
            swerveCircle = true;
        }
        rtx_ = Whole(25.6 * X + xs);
        rty_ = Whole(ry);
    }
}

void ReplayGraph::Finish(Surface& pic, const Settings& s) {
    // Time 0 sets both lateral values to the full distance and writes the closing live texts; the
    // lines below end at that same depth on the right edge.
    StateAt(0, s);
    if (c_.swerveSolved) {
        pic.Line(swx_, swy_, W_ - 30.7251 * X_, 256.04 * Y_, cyan_);
        pic.Line(rtx_, rty_, W_ - 30.7251 * X_, 384.06 * Y_, green_);
    }
}

}  // namespace molvane

namespace molvane {

ReplayReadout ReadReplayPanels(double X, double Y, double W, const ReplayReadCase& c, const LabelSizes& sizes,
                               const Settings& s) {
    ReplayReadout r;
    const double sx = c.sx, sy = c.sy, L = c.lateral, gf = c.g * c.f;
    const double x0 = 25.6 * sx, x1 = W - 30.7251 * sx, plot = x1 - x0;
    // Entry 0 is a filler, so the panel number indexes both arrays directly.
    const double tops[] = {0, 12.8 * sy, 140.8234 * sy, 268.8447 * sy};
    const double bottoms[] = {0, 128.02 * sy, 256.04 * sy, 385 * sy};
    const double along = plot != 0 ? (X - x0) / plot : 0;

    // The left edge reads the whole stopping distance and the right edge 0. Right of the plot d
    // turns negative, which the braking time below has to test for.
    const double d = c.stopDistance * (1 - along);
    r.distance = FmtLengthFt(d, s).text;
    r.panel = Y < bottoms[1] ? 1 : Y < bottoms[2] ? 2 : Y < bottoms[3] ? 3 : 0;
    // Both stay 0 below the panels and in a swerve panel without lateral distance. That makes the
    // scale 0 and keeps the horizontal lines hidden.
    double top = 0, bottom = 0;
    if (r.panel == 1 || (r.panel > 1 && L > 0)) {
        top = tops[r.panel];
        bottom = bottoms[r.panel];
    }
    // Full speed or full lateral distance takes 0.891 of the panel's height. In a panel 1000 high,
    // a pointer 445.5 above the bottom reads half of Vi.
    const double scale = 0.891 * (bottom - top);
    if (r.panel == 1) {
        if (d >= 0 && gf != 0) {
            // The speed at that distance over the rate: with g f = 20 and d = 160 it is 80 / 20 =
            // 4 s.
            double t = std::sqrt(2 * gf * d) / gf;
            r.time = FmtSeconds(t, s).text;
            r.timeSet = true;
        }
        if (scale != 0) {
            r.value = FmtSpeedPrimary(std::abs(Y - bottom) / scale * c.Vi, s).text;
            r.valueSet = true;
        }
    } else if (r.panel > 1) {
        if (L > 0) {
            if (c.Vi != 0) {
                double t = c.stopDistance / c.Vi * (1 - along);
                r.time = FmtSeconds(t, s).text;
                r.timeSet = true;
            }
            if (scale != 0) {
                // Lateral distance is read downwards: L at the bottom, 0 at one scale height above
                // it and negative higher up.
                r.value = FmtLengthFt(L + (Y - bottom) / scale * L, s).text;
                r.valueSet = true;
            }
        } else {
            // Without a lateral distance the swerve panels read nothing.
            r.time.clear();
            r.distance.clear();
            r.value.clear();
            // The flags go true with empty texts, which sets this apart from a value that could
            // not be formed, where the flag is left alone.
            r.timeSet = r.valueSet = true;
        }
    }

    const bool vertical = x0 < X && X < x1, horizontal = top < Y && Y < bottom;
    r.line[1] = vertical;
    r.line[3] = r.line[5] = vertical && L > 0;
    r.line[2] = horizontal;
    r.line[4] = r.line[6] = horizontal && L > 0;
    r.at[1] = {X, tops[1], X, bottoms[1]};
    r.at[3] = {X, tops[2], X, bottoms[2]};
    r.at[5] = {X, tops[3], X, bottoms[3]};
    r.at[2] = {x0, Y, x1, Y};
    r.at[4] = {x0, tops[2], x1, tops[2]};
    r.at[6] = {x0, tops[3], x1, tops[3]};
    r.inside = x0 <= X && X <= x1 && tops[1] <= Y && Y <= bottoms[3];

    const double h = sizes.height, w = sizes.width, w3 = sizes.speedWidth;
    // The labels go above the pointer when they would come too near the panel's bottom. With h =
    // 200 and a bottom of 2000, Y = 900 gives 2050 and puts them at 200 and 600; Y = 800 puts them
    // at 1100 and 1500. The value lines up with whichever of the two is nearer the pointer.
    if (Y + 950 + h > bottom) {
        r.timeTop = Y - (h + 500);
        r.distanceTop = Y - (h + 100);
        r.valueTop = r.distanceTop;
    } else {
        r.timeTop = h + Y + 100;
        r.distanceTop = h + Y + 500;
        r.valueTop = r.timeTop;
    }
    r.timeLeft = X + 1500 + w > W ? X - (w + 400) : X + 250;
    // The value stands at the left only when the pointer is clear of it: a label 800 wide covers
    // 1000 to 1800, and the pointer must be beyond 1900. Otherwise it goes to the right side.
    r.valueLeft = float(X) > w3 + 1100 ? 1000 : W - 1200 - w3;
    return r;
}

}  // namespace molvane
