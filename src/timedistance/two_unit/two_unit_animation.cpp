/*
 * Animates two units from their motion profiles, either along lines through a common centre seen
 * from above or along two parallel strips. begin() fits the grid to the surface, derives the
 * distance and speed scales and draws the backdrop, so it has to run before frame(). frame() turns
 * elapsed clock time into motion time, computes both states, places and draws the units and
 * updates the read-outs, until finish() draws the closing state. pos_ holds x and y of unit 1,
 * then of unit 2; comparing it with prev_, along with the marks in mark_, decides what is redrawn
 * and which places become track points. The free functions before the class code do the arithmetic
 * and touch no surface.
 */
#include "timedistance/two_unit/two_unit_animation.h"

#include <algorithm>
#include <cmath>

#include "core/angles.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/surface.h"
#include "core/units.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::tdmv {

namespace {

constexpr double Margin = 18;       // grid units between a computed point and its drawing
constexpr int MaxSamples = 100000;  // samples of the parallel format's scale and time ticks

// The speed of the unit that sets its strip's or panel's top: the final speed when
// accelerating, else the initial speed.
double TopSpeedOf(const UnitMotionProfile& u) {
    return u.motion == KinematicMotion::Acceleration ? u.SpeedFinal : u.SpeedInitial;
}

QString PhaseWord(const UnitMotionProfile& u) {
    if (u.motion == KinematicMotion::Acceleration) return QStringLiteral("ACCELERATION");
    if (u.motion == KinematicMotion::Deceleration) return QStringLiteral("DECELERATION");
    return QStringLiteral("CONSTANT SPEED");
}

// NaN compares false both ways and so gives 0.
int SignOf(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The sampling step of a run `T` motion seconds long: a tenth of a second, or coarser
// so that no run samples more than MaxSamples times.
double SampleStep(double T) { return T / 0.1 > MaxSamples ? T / MaxSamples : 0.1; }

}  // namespace

// ---- Motion -------------------------------------------------------------------------------

double SetupAngle(double typed, bool fromStart, const Settings& st) {
    return fromStart ? AngleSumConvention(typed, 0, st) : HeadingToInternal(typed, 0, st);
}

// s.fromStart must be set before the call, because it selects the convention in which the two unit
// angles are read. The obstruction bearing uses the sum convention in both cases.
void ApplySetupInputs(AnimationSetup& s, const SetupInputs& in, const std::array<int, 2>& engagement,
                      const Settings& st) {
    s.angle = {SetupAngle(in.angle1.or0(), s.fromStart, st), SetupAngle(in.angle2.or0(), s.fromStart, st)};
    s.scale = {VehicleScaleFactor(in.size1.or0()), VehicleScaleFactor(in.size2.or0())};
    for (size_t u = 0; u < 2; ++u) {
        // An engagement number outside 1 to 9 leaves that unit's offsets as they were. The offsets
        // are multiplied by the scale, so s.scale has to be filled in first.
        if (engagement[u] < 1 || engagement[u] > 9) continue;
        const auto grid = EngagementGridPoint(engagement[u]);
        s.offsetX[u] = grid[0] * s.scale[u];
        s.offsetY[u] = grid[1] * s.scale[u];
    }
    s.ringInterval = in.ringInterval.or0();
    s.obstructionDistance = in.obstructionDistance.or0();
    s.obstructionBearing = AngleSumConvention(in.obstructionBearing.or0(), 0, st);
    s.axisRotation = in.axisRotation.or0();
    s.tiltDegrees = in.tilt.or0();
    // tiltCos is derived from tiltDegrees; code that changes one must change the other, since the
    // drawing squashes heights by the cosine and the read-out prints the degrees.
    s.tiltCos = CosDeg(s.tiltDegrees);
    s.initialSeparation = in.initialSeparation.or0();
    s.pauseSeparation = in.pauseSeparation.or0();
    s.reactionTime = in.reactionTime.or0();
}

// States of both units at motion time t. The reaction time goes to unit 2 alone, with negative or
// NaN values taken as 0. The initial separation is also added in a run to impact when unit 1 holds
// a constant speed.
std::array<UnitMotionSample, 2> ComputeUnitStates(const UnitProfiles& units, const AnimationSetup& s, double t) {
    const RowTiming timing = s.fromStart ? RowTiming::StartsTogether : RowTiming::EndsTogether;
    std::array<UnitMotionSample, 2> out{UnitMotionAt(units[0], t, timing),
                                        UnitMotionAt(units[1], t, timing, s.reactionTime > 0 ? s.reactionTime : 0)};
    // From the start, unit 1 has the initial separation ahead of it.
    if (s.fromStart || units[0].motion == KinematicMotion::ConstantSpeed) out[0].distance += s.initialSeparation;
    return out;
}

// Either the total time or the total distance is taken from the setup, as distanceTotal says, and
// the other is derived. The reaction time is then added and the time scale stretches the result
// into clock time: a total of 4 s with 1.5 s of reaction and a scale of 2 gives 5.5 motion seconds
// and 11 clock seconds.
RunLength ComputeRunLength(const UnitProfiles& units, const AnimationSetup& s) {
    RunLength r;
    // A zero or non-finite time scale counts as 1; otherwise the clock length would be zero or not
    // finite.
    const double scale = s.timeScale == 0 || !std::isfinite(s.timeScale) ? 1 : s.timeScale;
    r.totalTime = s.distanceTotal ? 0 : s.totalTime;
    r.totalDistance = s.distanceTotal ? s.totalDistance : 0;
    const double d1 = units[0].PhaseDistance, d2 = units[1].PhaseDistance;
    if (r.totalDistance == 0) {
        // With no distance given, unit 1, unit 2 or the longer of the two phases supplies it:
        // phases of 120 and 90 with distanceUnit 0 give 120. The total time stays as set up.
        r.totalDistance = s.distanceUnit == 1 ? d1 : (s.distanceUnit >= 2 ? d2 : (d1 > d2 ? d1 : d2));
    } else {
        const UnitMotionProfile& ref = units[s.distanceUnit == 1 ? 0 : 1];
        // A distance the reference unit has no time for yields 0, which the next check replaces
        // with the longer phase time.
        r.totalTime = TimeAtDistance(ref, r.totalDistance, RowTiming::StartsTogether).value_or(0);
    }
    // Written as a negated comparison so that NaN takes the fallback as well as zero and negative
    // times.
    if (!(r.totalTime > 0) || !std::isfinite(r.totalTime))
        r.totalTime = std::max(units[0].PhaseTime, units[1].PhaseTime);
    if (!std::isfinite(r.totalTime) || r.totalTime < 0) r.totalTime = 0;
    r.motionSeconds = r.totalTime + (s.reactionTime > 0 ? s.reactionTime : 0);
    r.clockSeconds = r.motionSeconds * scale;
    return r;
}

// Moves a step by powers of ten into the range from 10 up to but not including 100, so ticks are
// neither crowded nor sparse: 2.9 becomes 29 and 290 becomes 29. Exactly 10 is first raised to 100
// and then brought back to 10.
double ScaleTickStep(double step) {
    // Zero and infinity would never leave the loops below. Callers take a result of 0 to mean that
    // no ticks are drawn.
    if (!(step > 0) || !std::isfinite(step)) return 0;
    while (step <= 10) step *= 10;
    while (step >= 100) step /= 10;
    return step;
}

// Radii in grid units, at multiples of the interval up to the scene radius of 210. If 100 ft fills
// the scene the scale is 2.1, and an interval of 30 ft gives 63, 126 and 189; the next, 252, is
// too large. MaxRings bounds the list when the interval is tiny.
std::vector<double> RingRadii(double sceneScale, double interval) {
    std::vector<double> out;
    const double step = sceneScale * interval;
    if (!(step > 0) || !std::isfinite(step)) return out;
    for (double R = step; R <= 210 && int(out.size()) < MaxRings; R += step) out.push_back(R);
    return out;
}

// Caption for a compass point after the axes are turned, as at least three digits. Base 90 turned
// by 30 reads "060"; with rightHand the rotation counts the other way, so base 0 turned by 30
// reads "030". At most one full turn is added or taken off, and 360 itself stays 360.
QString CompassCaption(double base, double axisRotation, bool rightHand) {
    const double r = rightHand ? -axisRotation : axisRotation;
    double bearing = std::nearbyint(base - r);
    // Keeps the conversion to a 64-bit integer in range; a bearing that fails the test gets an
    // empty caption.
    if (!std::isfinite(bearing) || std::fabs(bearing) > 1e9) return {};
    if (bearing > 360) bearing -= 360;
    if (bearing < 0) bearing += 360;
    QString text = QString::number(qint64(bearing));
    while (text.size() < 3) text.prepend(QLatin1Char('0'));
    return text;
}

// Without the high resolution the reading is rounded down to whole ticks, so 2.5 ticks read as 2
// and the animation advances in steps of LowTimerTick.
double TimerReading(double elapsed, bool hiRes) {
    if (hiRes) return elapsed;
    return std::floor(elapsed / LowTimerTick) * LowTimerTick;
}

// ---- The run ---------------------------------------------------------------------------------

TwoUnitAnimation::TwoUnitAnimation(const UnitProfiles& units, const AnimationSetup& setup, const Settings& settings,
                                   const GraphColours& palette, const std::array<Rgb, 17>& qb)
    : units_(units), s_(setup), settings_(settings), palette_(palette), qb_(qb) {
    // motionTimeAt() and frame() divide by the stored scale, so it is normalised here too, besides
    // the check inside ComputeRunLength().
    if (s_.timeScale == 0 || !std::isfinite(s_.timeScale)) s_.timeScale = 1;
    length_ = ComputeRunLength(units_, s_);
}

// Works from the clock time still left. With 5.5 motion seconds, a scale of 2 and 11 clock
// seconds, an elapsed 3 s leaves (11 - 3) / 2 = 4. A run to impact counts down and returns 4; a
// run from the start returns 5.5 - 4 = 1.5.
double TwoUnitAnimation::motionTimeAt(double elapsed) const {
    const double clock = TimerReading(elapsed, s_.hiResTimer);
    const double remaining = (length_.clockSeconds - clock) / s_.timeScale;
    return s_.fromStart ? length_.motionSeconds - remaining : remaining;
}

// Stores the time and states that the placing, drawing and read-out methods use. In the 360 view
// the positions follow at once; in the strip view the caller still has to call placeParallel().
void TwoUnitAnimation::compute(double t) {
    animTime_ = t;
    states_ = ComputeUnitStates(units_, s_, t);
    // A unit's frame mark: 1 when it comes back within its motion, 2 while past it.
    for (size_t u = 0; u < 2; ++u) {
        const bool ended = states_[u].pastPhase;
        // A mark of 0 means the unit has not yet been drawn in this run and is left alone. Setting
        // 1 on a return into the motion lets frame() count it up to 2, which is what stores a
        // track point there.
        if (ended != prevEnded_[u] && mark_[u] != 0) mark_[u] = 1;
        prevEnded_[u] = ended;
        if (ended && mark_[u] != 0) mark_[u] = 2;
    }
    if (s_.is360) place360();
}

void TwoUnitAnimation::place360() {
    for (size_t u = 0; u < 2; ++u) {
        const double A = s_.angle[u] + s_.axisRotation;
        const double d = states_[u].distance * pathScale_;
        // The centre is 222 because drawing adds Margin: 222 + 18 = 240. The y term is subtracted
        // as screen y grows downwards, so 100 grid units at angle 90 without tilt or offsets land
        // at (222, 122).
        pos_[2 * u] = 222 + d * CosDeg(A) + projX_[u];
        pos_[2 * u + 1] = 222 - d * SinDeg(A) * s_.tiltCos + projY_[u];
    }
}

// Distance runs leftwards from x 591, which is drawn at the strip's right edge, 609. The full
// distance spans 580 units and ends at 11, drawn at 29. In 3D the height shows speed: unit 1 sits
// at 173 when still, 112 at half the top speed and 51 at the top. In 2D it stays at 114. Unit 2 is
// 170 lower.
void TwoUnitAnimation::placeParallel(bool folded) {
    const double top = topSpeedFt_ == 0 ? 1 : topSpeedFt_;
    const double flat = s_.is2D ? 1 : 0;
    for (size_t u = 0; u < 2; ++u) {
        const double x = 591 - states_[u].distance / feetPerGrid_;
        pos_[2 * u] = folded ? std::fabs(x) : x;
        pos_[2 * u + 1] = 173 + 170.0 * u - 122 * states_[u].speed / top * std::fabs(flat - 1) - 59 * flat;
    }
}

// Takes a computed point and adds Margin itself, so callers pass pos_ or track points unshifted.
// The strips are not tilted, hence cosine 1 and sine 0 there.
void TwoUnitAnimation::drawUnit(Surface& pic, int u, double x, double y, Rgb colour) {
    UnitShapeSpec spec;
    spec.kind = UnitShapeKind(std::clamp(s_.shape[size_t(u)], 0, 3));
    spec.x = x + Margin;
    spec.y = y + Margin;
    spec.heading = s_.angle[size_t(u)] + s_.axisRotation;
    spec.headingOffset = 90;
    spec.scale = s_.scale[size_t(u)];
    spec.tiltCos = s_.is360 ? s_.tiltCos : 1;
    spec.tiltSin = s_.is360 ? tiltSin_ : 0;
    spec.alongStrip = !s_.is360;
    spec.fromStart = s_.fromStart;
    spec.gx = xUnit_;
    spec.gy = yUnit_;
    DrawUnitShape(pic, UnitShapeFor(spec), colour);
}

// Draws the stored places again. In frame() these go on the overlay, which drawUnits() has just
// cleared, so this call has to come after it.
void TwoUnitAnimation::drawTrackPoints(Surface& pic) {
    for (int k = 0; k < trackCount_; ++k) {
        const auto& p = track_[size_t(k)];
        if (s_.is360 && s_.plotPointToPoint) {
            pic.SetDrawStyle(DrawStyle::Dot);
            pic.SetDrawWidth(1);
            pic.Line((p[0] + Margin) * xUnit_, (p[1] + Margin) * yUnit_, (p[2] + Margin) * xUnit_,
                     (p[3] + Margin) * yUnit_, palette_[1]);
            pic.SetDrawStyle(DrawStyle::Solid);
            pic.SetDrawWidth(settings_.CfgOpt[opt::LineWidth]);
        }
        drawUnit(pic, 0, p[0], p[1], palette_[10]);
        // The tracking mode never changes within a run, so only the first two slots
        // show unit 2.
        if (k < 2) drawUnit(pic, 1, p[2], p[3], palette_[9]);
    }
}

// Once five points are stored, later ones are dropped and the earlier ones stay.
void TwoUnitAnimation::pushTrackPoint(const std::array<double, 4>& points) {
    if (trackCount_ >= 5) return;
    track_[size_t(trackCount_++)] = points;
}

// ---- Scenes ------------------------------------------------------------------------------------

void TwoUnitAnimation::scene360(Surface& pic) {
    const auto P = [&](double gx, double gy) { return std::array<double, 2>{gx * xUnit_, gy * yUnit_}; };
    const auto line = [&](double x1, double y1, double x2, double y2, Rgb c) {
        const auto a = P(x1, y1), b = P(x2, y2);
        pic.Line(a[0], a[1], b[0], b[1], c);
    };
    // The rings and the obstruction are scaled to the farther unit at the far end.
    const std::array<UnitMotionSample, 2> far = ComputeUnitStates(units_, s_, length_.motionSeconds);
    double sceneMax = std::max(far[0].distance, far[1].distance);
    if (sceneMax == 0 || !std::isfinite(sceneMax)) sceneMax = 1;
    const double sceneScale = 210 / sceneMax;
    const auto centre = P(240, 240);
    pic.SetDrawWidth(1);
    for (double R : RingRadii(sceneScale, s_.ringInterval))
        pic.Circle(centre[0], centre[1], R * yUnit_, palette_[10], {}, {}, s_.tiltCos);
    pic.SetDrawWidth(settings_.CfgOpt[opt::LineWidth]);
    if (s_.obstructionDistance > 0 && std::isfinite(s_.obstructionDistance)) {
        const double d = sceneScale * s_.obstructionDistance;
        // The added 90 turns the sine and cosine below into the units' own orientation: at
        // distance 100 with no rotation or tilt, bearing 0 gives (340, 240) and bearing 90 gives
        // (240, 140).
        const double b = s_.obstructionBearing + 90 + s_.axisRotation;
        const double ox = 240 + d * SinDeg(b), oy = 240 + d * CosDeg(b) * s_.tiltCos;
        line(240, 240, ox, oy, qb_[10]);
        // A short upright whose length follows the sine of the tilt, so it shrinks to nothing in a
        // view from straight above.
        line(ox, oy + 5 * tiltSin_, ox, oy - 5 * tiltSin_, qb_[12]);
        if (s_.obstructionStyle == 0) {
            const auto o = P(ox, oy);
            pic.Circle(o[0], o[1], 2, qb_[10]);
        } else if (s_.obstructionStyle == 1) {
            // Two edges leave the obstruction 45 degrees to either side of its bearing, pointing
            // away from the centre.
            for (double w :
                 {s_.obstructionBearing + 45 + s_.axisRotation, s_.obstructionBearing + 135 + s_.axisRotation}) {
                double px = ox, py = oy;
                // Each step is measured from the obstruction, not from the last point, so rounding
                // does not add up. Coordinates are held at 479, which makes an edge run on along
                // the border until both coordinates are at a limit; the step count ends edges that
                // never get there.
                for (int step = 1; step <= 1001; ++step) {
                    const double x = std::min(ox + step * SinDeg(w), 479.0);
                    const double y = std::min(oy + step * CosDeg(w) * s_.tiltCos, 479.0);
                    line(px, py, x, y, qb_[10]);
                    px = x, py = y;
                    const bool outX = std::fabs(x) < 1 || std::fabs(x) > 478,
                               outY = std::fabs(y) < 1 || std::fabs(y) > 478;
                    if (outX && outY) break;
                }
            }
            const auto a = P(479, 1), c = P(750, 479);
            // An edge held at x 479 has been drawn over the panel's left border, so the border is
            // drawn again.
            pic.Box(a[0], a[1], c[0], c[1], palette_[1]);
        } else {
            pic.Circle(centre[0], centre[1], d * yUnit_, qb_[10], {}, {}, s_.tiltCos);
        }
    }
    drawTrackPoints(pic);
    // One cross marks the centre and a second one near the top right corner shows the same axes.
    // Both turn with the axis rotation and flatten with the tilt.
    for (const auto& cross : {std::array<double, 2>{240, 240}, std::array<double, 2>{454, 25}}) {
        for (double a : {0.0, 90.0, 180.0, 270.0}) {
            const double sn = SinDeg(a + s_.axisRotation), cs = CosDeg(a + s_.axisRotation);
            line(cross[0] + 20 * sn, cross[1] + 20 * cs * s_.tiltCos, cross[0] + 10 * sn,
                 cross[1] + 10 * cs * s_.tiltCos, palette_[8]);
        }
        line(cross[0], cross[1] - 20 * tiltSin_, cross[0], cross[1] - 10 * tiltSin_, qb_[12]);
        line(cross[0], cross[1] + 20 * tiltSin_, cross[0], cross[1] + 10 * tiltSin_, qb_[12]);
    }
}

// The 122 units between standstill and top speed are divided by the top speed as displayed. A top
// speed of 60 gives 2.03 units per unit of speed, widened to 20.3, so ticks lie 10 apart. Counting
// starts on the baseline, which therefore gets a long tick.
void TwoUnitAnimation::speedTicks(Surface& pic) {
    const double step = ScaleTickStep(122 / (topSpeedShown_ == 0 ? 1 : topSpeedShown_));
    if (step == 0) return;
    for (int i = 0; i < 2; ++i) {
        int count = 0;
        for (double y = 191 + 170.0 * i; y >= 60 + 170.0 * i; y -= step) {
            const int L = count % 10 == 0 ? 5 : 0;
            const Rgb c = L ? palette_[10] : palette_[9];
            ++count;
            pic.Line(30 * xUnit_, y * yUnit_, (35 + L) * xUnit_, y * yUnit_, c);
            pic.Line(609 * xUnit_, y * yUnit_, (604 - L) * xUnit_, y * yUnit_, c);
        }
    }
}

// Needs feetPerGrid_ and the final length_.totalDistance, so begin() sets both before calling it.
void TwoUnitAnimation::sceneParallel(Surface& pic) {
    const auto box = [&](double x1, double y1, double x2, double y2, Rgb c, bool filled = false) {
        pic.Box(x1 * xUnit_, y1 * yUnit_, x2 * xUnit_, y2 * yUnit_, c, filled);
    };
    box(1, 45, 609, 385, palette_[1]);
    pic.Line(1 * xUnit_, 215 * yUnit_, 609 * xUnit_, 215 * yUnit_, palette_[1]);
    box(1, 399, 639, 479, palette_[0], true);
    for (int i = 0; i < 2; ++i) {
        box(2, 45 + 170.0 * i, 28, 215 + 170.0 * i, palette_[0], true);
        box(1, 45 + 170.0 * i, 29, 215 + 170.0 * i, palette_[1]);
        if (!s_.is2D) {
            box(610, 45 + 170.0 * i, 638, 215 + 170.0 * i, palette_[0], true);
            box(609, 45 + 170.0 * i, 639, 215 + 170.0 * i, palette_[1]);
        }
    }
    // The words written down the label and speed columns, a letter a line.
    const auto word = [&](const QString& letters, double x, double top, Rgb c) {
        pic.SetForeColor(c);
        for (int k = 0; k < letters.size(); ++k) {
            pic.SetCurrentX(x * xUnit_);
            // Letters are 18 units apart. A digit in fifth place, as in UNIT1, moves down 12 more
            // to stand clear of the word; the fifth letter of SPEED does not.
            pic.SetCurrentY((top + 18.0 * k + (k == 4 && letters[k].isDigit() ? 12 : 0)) * yUnit_);
            pic.Print(letters.mid(k, 1), false);
        }
    };
    word(QStringLiteral("UNIT1"), 10, 70, palette_[10]);
    word(QStringLiteral("UNIT2"), 10, 240, palette_[9]);
    if (!s_.is2D) {
        word(QStringLiteral("SPEED"), 620, 75, palette_[10]);
        word(QStringLiteral("SPEED"), 620, 245, palette_[9]);
    }
    box(1, 397, 639, 479, palette_[1]);
    box(1, 9, 230, 34, palette_[1]);
    pic.SetForeColor(palette_[1]);
    pic.SetCurrentX(8 * xUnit_);
    pic.SetCurrentY(16 * yUnit_);
    pic.Print(QStringLiteral("TIME DISTANCE MULTIPLE VEHICLE (TDMV)"), false);

    // Tick rows: speed (3D), distance and, for each unit, its place every tenth of a second.
    if (!s_.is2D) speedTicks(pic);
    // Grid units per foot, widened to a readable gap: 200 ft gives 580 / 200 = 2.9, then 29, or a
    // tick every 10 ft. The first tick is one step in from the right edge, so the tenth, at 100
    // ft, is the long one.
    const double dStep = ScaleTickStep(580 / length_.totalDistance);
    if (dStep > 0) {
        int count = 0;
        for (double x = 609 - dStep; x >= 29; x -= dStep) {
            ++count;
            const int L = count % 10 == 0 ? 5 : 0;
            const Rgb c = L ? palette_[10] : palette_[9];
            pic.Line(x * xUnit_, 214 * yUnit_, x * xUnit_, (210 - L) * yUnit_, c);
            pic.Line(x * xUnit_, 384 * yUnit_, x * xUnit_, (380 - L) * yUnit_, c);
        }
    }
    const double T = length_.motionSeconds, step = SampleStep(T);
    int count = 0;
    // The small tolerance keeps the last sample: 3 * 0.1 comes out slightly above 0.3 in floating
    // point and would otherwise be lost in a run of 0.3 s. Ticks crowd together where a unit is
    // slow.
    for (int k = 0; k <= MaxSamples && k * step <= T + 1e-9; ++k) {
        const int L = count % 10 == 0 ? 5 : 0;
        const Rgb c = L ? palette_[10] : palette_[9];
        ++count;
        const auto st = ComputeUnitStates(units_, s_, k * step);
        const double x1 = 609 - st[0].distance / feetPerGrid_, x2 = 609 - st[1].distance / feetPerGrid_;
        pic.Line(x1 * xUnit_, 46 * yUnit_, x1 * xUnit_, (50 + L) * yUnit_, c);
        pic.Line(x2 * xUnit_, 216 * yUnit_, x2 * xUnit_, (220 + L) * yUnit_, c);
    }
}

// ---- Read-outs -----------------------------------------------------------------------------------

void TwoUnitAnimation::writeStaticReadouts() {
    const Settings& st = settings_;
    auto secs = [&](double v) { return FmtSeconds(v, st).text; };
    auto len = [&](double v) { return FmtLengthFt(v, st).text; };
    auto sp1 = [&](double v) { return FmtSpeedPrimary(v, st).text; };
    auto sp2 = [&](double v) { return FmtSpeedSecondary(v, st).text; };
    const double T = length_.motionSeconds;
    if (s_.is360) {
        auto& r = readouts_.panel360;
        r[0] = NumberText(s_.tiltDegrees) + QStringLiteral("  degrees");
        r[1] = secs(T);
        r[2] = secs(T);
        for (size_t u = 0; u < 2; ++u) {
            // Each unit has a block of ten slots: the initial speed is in slot 5 for unit 1 and
            // slot 15 for unit 2.
            const size_t b = 10 * u;
            const UnitMotionProfile& un = units_[u];
            r[3 + b] = PhaseWord(un);
            double a = AngleDiffConvention(s_.angle[u], 0, st);
            r[4 + b] = FmtDegreesText(a, st).text;
            r[5 + b] = sp1(un.SpeedInitial);
            r[6 + b] = sp2(un.SpeedInitial);
            r[7 + b] = secs(un.PhaseTime);
            r[8 + b] = len(length_.totalDistance);
            r[9 + b] = len(states_[u].distance);
            r[10 + b] = r[9 + b];
            r[11 + b] = sp1(un.SpeedFinal);
            r[12 + b] = sp2(un.SpeedFinal);
        }
        // Captions fill the slots from 1 upwards. The base tables hold four bearings, so
        // CompassPoints must not exceed 4.
        for (int k = 1; k <= CompassPoints; ++k) {
            const bool rh = s_.rightHand;
            const double base = rh ? std::array<double, 4>{0, 90, 180, 270}[size_t(k - 1)]
                                   : std::array<double, 4>{90, 0, 270, 180}[size_t(k - 1)];
            readouts_.compass[size_t(k)] = CompassCaption(base, s_.axisRotation, rh);
        }
        return;
    }
    auto& r = readouts_.panelParallel;
    for (int i : {0, 1, 2, 3, 4}) r[size_t(i)] = secs(T);
    r[5] = r[9] = r[11] = len(units_[0].PhaseDistance);
    r[6] = r[10] = r[20] = len(units_[1].PhaseDistance);
    r[7] = r[14] = sp1(units_[0].SpeedInitial);
    r[12] = sp2(units_[0].SpeedInitial);
    r[8] = r[15] = sp1(units_[1].SpeedInitial);
    r[13] = sp2(units_[1].SpeedInitial);
    r[16] = r[18] = sp1(units_[0].SpeedFinal);
    r[21] = sp2(units_[0].SpeedFinal);
    r[17] = r[19] = sp1(units_[1].SpeedFinal);
    r[22] = sp2(units_[1].SpeedFinal);
    auto& c = readouts_.parallelCaptions;
    const bool fs = s_.fromStart, pause = s_.pauseAtSeparation;
    c[0] = fs ? QStringLiteral("UNIT 1 FRM START:  TIME") : QStringLiteral("UNIT 1 TO IMPACT:  TIME");
    c[1] = fs ? QStringLiteral("UNIT 2 FRM START:  TIME") : QStringLiteral("UNIT 2 TO IMPACT:  TIME");
    c[2] = !fs ? QStringLiteral("TOTAL  TO  IMPACT:  TIME")
               : (pause ? QStringLiteral("TIME/DISTANCE (S):  TIME") : QStringLiteral("TOTAL  FROM START:  TIME"));
    c[3] = QStringLiteral("UNIT  1:");
    c[4] = QStringLiteral("UNIT  2:");
    c[5] = QStringLiteral("DIST");
    c[6] = QStringLiteral("DIST");
    c[7] = pause ? QStringLiteral("DIST (I)") : QStringLiteral("DIST #1");
    c[8] = pause ? QStringLiteral("DIST (D)") : QStringLiteral("DIST #2");
}

// Rewrites the slots that change with time from the last compute(). In the strip view, slots 2, 11
// and 20 change just in runs that pause at a separation; otherwise they keep their static values.
void TwoUnitAnimation::writeReadouts() {
    const Settings& st = settings_;
    const double t = animTime_;
    const double d1 = states_[0].distance, d2 = states_[1].distance;
    const double v1 = states_[0].speed, v2 = states_[1].speed;
    double copy = t;
    if (s_.is360) {
        auto& r = readouts_.panel360;
        r[2] = FmtSeconds(copy, st).text;
        r[10] = FmtLengthFt(d1, st).text;
        r[11] = FmtSpeedPrimary(v1, st).text;
        r[12] = FmtSpeedSecondary(v1, st).text;
        r[20] = FmtLengthFt(d2, st).text;
        r[21] = FmtSpeedPrimary(v2, st).text;
        r[22] = FmtSpeedSecondary(v2, st).text;
        return;
    }
    auto& r = readouts_.panelParallel;
    r[0] = FmtSeconds(copy, st).text;
    copy = t;
    r[1] = FmtSeconds(copy, st).text;
    r[9] = FmtLengthFt(d1, st).text;
    r[10] = FmtLengthFt(d2, st).text;
    r[14] = FmtSpeedPrimary(v1, st).text;
    r[15] = FmtSpeedPrimary(v2, st).text;
    r[18] = FmtSpeedSecondary(v1, st).text;
    r[19] = FmtSpeedSecondary(v2, st).text;
    if (s_.pauseAtSeparation) {
        // With a positive reaction time this equals t minus the total time: 1.5 - 5.5 + 5.5 = 1.5
        // at the far end of a run with 4 s of total time, and negative below 4 s.
        double left = s_.reactionTime - length_.motionSeconds + t;
        r[2] = FmtSeconds(left, st).text;
        r[11] = FmtLengthFt(d1 - d2, st).text;
        r[20] = FmtLengthFt(d2 + s_.initialSeparation - d1, st).text;
    }
}

// ---- Run -------------------------------------------------------------------------------------------

void TwoUnitAnimation::begin(AnimationCanvas& canvas) {
    Surface& pic = canvas.picture;
    if (canvas.setPersistent) canvas.setPersistent(true);
    const double W = pic.ScaleWidth(), H = pic.ScaleHeight();
    // The 360 grid is 750 units wide with its panel, against 640 for the strips. At 0.85 it takes
    // 750 * 0.85 = 637.5 of 640 and so fits the same surface.
    xUnit_ = W / 640 * (s_.is360 ? 0.85 : 0.997);
    yUnit_ = H / 480 * 0.997;
    tiltSin_ = SinDeg(s_.tiltDegrees);
    runTiltCos_ = CosDeg(s_.tiltDegrees);
    if (!std::isfinite(tiltSin_)) tiltSin_ = 0;
    if (!std::isfinite(runTiltCos_)) runTiltCos_ = 1;
    topSpeedFt_ = std::max(TopSpeedOf(units_[0]), TopSpeedOf(units_[1]));
    if (topSpeedFt_ == 0 || !std::isfinite(topSpeedFt_)) topSpeedFt_ = 1;
    // The same top speed in display units, for the tick spacing; topSpeedFt_ serves to place the
    // units.
    topSpeedShown_ = std::max(FmtSpeedPrimary(TopSpeedOf(units_[0]), settings_).display,
                              FmtSpeedPrimary(TopSpeedOf(units_[1]), settings_).display);
    pic.SetDrawWidth(settings_.CfgOpt[opt::LineWidth]);
    mark_ = {0, 0};
    prevEnded_ = {false, false};
    trackCount_ = 0;
    separationSign_ = 1;
    separationPaused_ = false;

    if (s_.is360) {
        // The engagement offsets along and across each unit's direction, projected.
        for (size_t u = 0; u < 2; ++u) {
            // At angle 0 without tilt, offsetX moves the point right, away from the centre, and
            // offsetY moves it down. At angle 90 they move it up and right, so offsetX always lies
            // along the unit's direction.
            const double A = s_.angle[u] + s_.axisRotation;
            const double ds = SinDeg(A - 90), dc = CosDeg(A - 90);
            projX_[u] = -ds * s_.offsetX[u] + dc * s_.offsetY[u];
            projY_[u] = -dc * runTiltCos_ * s_.offsetX[u] - ds * runTiltCos_ * s_.offsetY[u];
        }
        scene360(pic);
        const auto line = [&](double x1, double y1, double x2, double y2, Rgb c) {
            pic.Line(x1 * xUnit_, y1 * yUnit_, x2 * xUnit_, y2 * yUnit_, c);
        };
        line(240, 1, 240, 15, palette_[8]);
        line(240, 478, 240, 465, palette_[8]);
        line(1, 240, 21, 240, palette_[8]);
        line(458, 240, 478, 240, palette_[8]);
        // The filled panel follows the scene because the line to a distant obstruction can run
        // past x 479; the fill covers that part.
        pic.Box(479 * xUnit_, 1 * yUnit_, 750 * xUnit_, 479 * yUnit_, palette_[0], true);
        pic.Box(479 * xUnit_, 1 * yUnit_, 750 * xUnit_, 479 * yUnit_, palette_[1]);
        pic.Box(1 * xUnit_, 1 * yUnit_, 479 * xUnit_, 479 * yUnit_, palette_[1]);
        // Run for its distances. The positions it also computes use the path scale from before the
        // assignment below and are replaced by the next compute().
        compute(length_.motionSeconds);
        length_.totalDistance = std::max(states_[0].distance, states_[1].distance);
        const double m = std::max(s_.offsetX[0], s_.offsetX[1]);
        const double td =
            length_.totalDistance == 0 || !std::isfinite(length_.totalDistance) ? 1 : length_.totalDistance;
        // Leaves room for the larger offset along the path: with 100 ft and an offset of 10 the
        // scale is 2, so that unit ends at 200 + 10 = 210, the scene radius.
        pathScale_ = (210 - m) / td;
        writeStaticReadouts();
    } else {
        // The horizontal scale: the farther unit at the last tenth of a second sampled.
        const double T = length_.motionSeconds, step = SampleStep(T);
        std::array<UnitMotionSample, 2> last = ComputeUnitStates(units_, s_, 0);
        // Keeps just the last sample, so a run of 5.55 s is scaled to the distances at 5.5 s. The
        // loop matches the time ticks in sceneParallel().
        for (int k = 0; k <= MaxSamples && k * step <= T + 1e-9; ++k) last = ComputeUnitStates(units_, s_, k * step);
        double td = std::max(last[0].distance, last[1].distance);
        if (td == 0 || !std::isfinite(td)) td = 1;
        length_.totalDistance = td;
        feetPerGrid_ = td / 580;
        compute(T);
        writeStaticReadouts();
        sceneParallel(pic);
    }
    mark_ = {0, 0};
    drewAny_ = false;
}

// Draws one step and returns whether the run goes on. pauseRequested_ is cleared on the way in, so
// the caller has to read it before the next call.
bool TwoUnitAnimation::frame(AnimationCanvas& canvas, double elapsed) {
    if (finished_) return false;
    pauseRequested_ = false;
    const double clock = TimerReading(elapsed, s_.hiResTimer);
    // A clock reading exactly at the end still gets a normal frame; the first reading beyond it
    // closes the run.
    if (clock > length_.clockSeconds) {
        finish(canvas);
        return false;
    }
    Surface& pic = canvas.picture;
    const double remaining = (length_.clockSeconds - clock) / s_.timeScale;
    // Clearing the flag in the last quarter of a motion second permits another pause if the sign
    // of the separation then differs from the stored one.
    if (!s_.is360 && remaining < 0.25) separationPaused_ = false;
    compute(motionTimeAt(elapsed));
    const std::array<double, 4> old = prev_;
    if (s_.is360) {
        ++mark_[0];
        ++mark_[1];
        // Once both units have been drawn more than twice, a frame with unchanged positions is
        // skipped entirely, read-outs included.
        const bool still = mark_[0] > 2 && mark_[1] > 2 && pos_ == prev_;
        if (!still) {
            // A mark of 2 here means the previous place was a unit's first in the run or its first
            // after coming back within its motion. That place is kept, so old is used and not
            // pos_.
            if ((mark_[0] == 2 || mark_[1] == 2) && trackCount_ < 5) pushTrackPoint(old);
            if (animTime_ == length_.motionSeconds) pushTrackPoint(pos_);
            drawUnits(canvas, false);
            if (canvas.setPersistent) canvas.setPersistent(false);
            if (mark_[0] > 2 && mark_[1] > 2 && s_.plotPointToPoint) {
                pic.SetDrawStyle(DrawStyle::Dot);
                pic.SetDrawWidth(1);
                pic.Line((pos_[0] + Margin) * xUnit_, (pos_[1] + Margin) * yUnit_, (pos_[2] + Margin) * xUnit_,
                         (pos_[3] + Margin) * yUnit_, palette_[1]);
            }
            if (trackCount_ > 0 && s_.plotTrack) {
                pic.SetDrawStyle(DrawStyle::Dot);
                pic.SetDrawWidth(1);
                const auto& first = track_[0];
                // Joins the first stored place of each unit to its present one.
                for (size_t u = 0; u < 2; ++u)
                    pic.Line((first[2 * u] + Margin) * xUnit_, (first[2 * u + 1] + Margin) * yUnit_,
                             (pos_[2 * u] + Margin) * xUnit_, (pos_[2 * u + 1] + Margin) * yUnit_,
                             palette_[u == 0 ? 10 : 9]);
            }
            pic.SetDrawStyle(DrawStyle::Solid);
            pic.SetDrawWidth(settings_.CfgOpt[opt::LineWidth]);
            prev_ = pos_;
            writeReadouts();
            drawTrackPoints(pic);
        }
        return true;
    }

    writeReadouts();
    placeParallel(true);
    // Folded positions are not negative, so this catches an x of exactly 0 and, through the
    // negated comparison, NaN.
    if (!(pos_[0] > 0) || !(pos_[2] > 0)) {
        finish(canvas);
        return false;
    }
    if (pos_ != prev_) {
        // Track segments stay on the picture; the units move on the overlay.
        if (canvas.setPersistent) canvas.setPersistent(true);
        for (size_t u = 0; u < 2; ++u) {
            const bool moved = pos_[2 * u] != prev_[2 * u] || pos_[2 * u + 1] != prev_[2 * u + 1];
            // On the first frame the mark is still 0 and prev_ holds no place from this run, so no
            // segment is drawn from it.
            if (mark_[u] != 0)
                pic.Line((prev_[2 * u] + Margin) * xUnit_, (prev_[2 * u + 1] + Margin) * yUnit_,
                         (pos_[2 * u] + Margin) * xUnit_, (pos_[2 * u + 1] + Margin) * yUnit_,
                         palette_[u == 0 ? 10 : 9]);
            if (moved) ++mark_[u];
        }
        // The separation pause, once, when the units pass the pause separation.
        const int sd = SignOf(states_[0].distance - states_[1].distance - s_.pauseSeparation);
        if (separationSign_ == 0) separationSign_ = 1;
        if (SignOf(separationSign_) != sd && !separationPaused_ && s_.pauseAtSeparation) {
            separationSign_ *= sd;
            // With marks of 1, the next move of a unit still within its motion raises its mark to
            // 2 and stores the paused place as a track point.
            mark_ = {1, 1};
            pauseRequested_ = true;
            separationPaused_ = true;
        }
        if ((mark_[0] == 2 || mark_[1] == 2) && trackCount_ < 5) pushTrackPoint(old);
        if (animTime_ == length_.motionSeconds) pushTrackPoint(pos_);
    }
    prev_ = pos_;
    drawUnits(canvas, false);
    if (canvas.setPersistent) canvas.setPersistent(false);
    drawTrackPoints(pic);
    return true;
}

// Clears the overlay and draws both units at pos_. The persistence is left as the second unit
// needed it, so callers set it again before drawing more.
void TwoUnitAnimation::drawUnits(AnimationCanvas& c, bool closing) {
    Surface& pic = c.picture;
    if (c.clearOverlay) c.clearOverlay();
    // A point leaves its trail on the picture; every other shape moves on the overlay.
    for (int u = 0; u < 2; ++u) {
        const bool trail = !s_.is360 && s_.shape[size_t(u)] == 3;
        if (c.setPersistent) c.setPersistent(closing || trail);
        drawUnit(pic, u, pos_[size_t(2 * u)], pos_[size_t(2 * u + 1)], palette_[u == 0 ? 10 : 9]);
    }
    drewAny_ = true;
}

// Computes the exact end of the motion, since the last frame may have stopped a little short of
// it: the full time from the start, or 0 in a run to impact. Later calls return at once.
void TwoUnitAnimation::finish(AnimationCanvas& canvas) {
    if (finished_) return;
    finished_ = true;
    Surface& pic = canvas.picture;
    compute(s_.fromStart ? length_.motionSeconds : 0);
    writeReadouts();
    if (s_.is360) {
        drawUnits(canvas, true);
        if (canvas.setPersistent) canvas.setPersistent(true);
        scene360(pic);
        return;
    }
    // The closing places are not folded, so a unit past the left limit is drawn beyond it and not
    // mirrored back into the strip.
    placeParallel(false);
    drawUnits(canvas, true);
    if (canvas.setPersistent) canvas.setPersistent(true);
    drawTrackPoints(pic);
    for (int i = 0; i < 2; ++i) {
        // Units and track segments may have been drawn across the column borders and speed ticks,
        // so these are drawn again on top.
        pic.Box(1 * xUnit_, (45 + 170.0 * i) * yUnit_, 29 * xUnit_, (215 + 170.0 * i) * yUnit_, palette_[1]);
        if (!s_.is2D)
            pic.Box(609 * xUnit_, (45 + 170.0 * i) * yUnit_, 639 * xUnit_, (215 + 170.0 * i) * yUnit_, palette_[1]);
    }
    speedTicks(pic);
}

}  // namespace molvane::tdmv
