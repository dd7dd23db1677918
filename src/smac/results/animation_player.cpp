/*
 * Loads a run's result files, measures and fits the view, and decides when each record is drawn.
 * AnimationPlayer holds no clock and draws nothing: the caller passes the time in seconds to
 * start(), advance() and resume(), and the sink's callbacks do the drawing. start() shows record 0
 * and holds it, after which repeated advance() calls process the records that are due, pause, or
 * end the run and wait for a repeat. Stepping works only while paused. The run is kept outside the
 * player and read on every call.
 */
#include "smac/results/animation_player.h"

#include <algorithm>
#include <cmath>

#include "smac/results/animation_drawing.h"

namespace molvane::smac {

namespace {

// Lives as long as the program, so row() can return a reference to it for a vehicle without rows.
const PvaRow NoRow{};

// Seconds of the timed states.
constexpr double HoldSeconds = 1.0, RepeatWaitSeconds = 1.75;

// Rounds to the nearest whole number, not to an even one; only ties go to the even side in the
// default rounding mode, so 2.5 gives 2 and 3.5 gives 4.
double NearestEven(double v) { return std::nearbyint(v); }

}  // namespace

// The longer file sets the count; row() and wheels() repeat the last row of the shorter one, so
// with 10 rows index 12 gives row 9.
std::size_t AnimationRun::records() const {
    return std::max(pva[0].size(), twoVehicles ? pva[1].size() : std::size_t(0));
}

const PvaRow& AnimationRun::row(int vehicle, std::size_t i) const {
    const auto& rows = pva[std::size_t(vehicle)];
    if (rows.empty()) return NoRow;
    return rows[std::min(i, rows.size() - 1)];
}

const SlamRow* AnimationRun::wheels(int vehicle, std::size_t i) const {
    const auto& rows = slam[std::size_t(vehicle)];
    if (rows.empty()) return nullptr;
    return &rows[std::min(i, rows.size() - 1)];
}

// Once the shorter file has ended its time stands still and the mean moves at half speed: 2.0 and
// 3.0 seconds give 2.5.
double AnimationRun::meanTime(std::size_t i) const {
    if (!twoVehicles) return row(0, i).t;
    return (row(0, i).t + row(1, i).t) / 2;
}

int AnimationRun::phase(std::size_t i) const {
    // The engine's phase of either wheel file; the lateral-velocity rule only for files
    // without it (a central collinear impact has no lateral velocity at all).
    int p = -1;
    // A negative phase marks a row without one. The higher of the two counts, so 0 and 2 give 2.
    for (int n = 0; n < 2; ++n)
        if (const SlamRow* w = wheels(n, i); w && w->phase >= 0) p = std::max(p, w->phase);
    if (p >= 0) return p;
    return row(0, i).v != 0 && row(1, i).v != 0 ? 1 : 0;
}

// Returns the record count when there is no contact, an index no record has, so comparisons with
// it simply fail.
std::size_t AnimationRun::firstContact() const {
    for (std::size_t i = 0; i < records(); ++i)
        if (phase(i) == 1) return i;
    return records();
}

// The old run is cleared first, so after a failure `run` holds only what was read up to then.
RunLoad LoadAnimationRun(const QString& folder, bool twoVehicles, AnimationRun& run) {
    run = AnimationRun{};
    run.twoVehicles = twoVehicles;
    run.pva[0] = ReadPvaFile(folder, Vehicle1PvaName);
    if (run.pva[0].empty()) return RunLoad::NoVehicle1;
    if (twoVehicles) {
        run.pva[1] = ReadPvaFile(folder, Vehicle2PvaName);
        if (run.pva[1].empty()) return RunLoad::NoVehicle2;
    }
    for (int n = 0; n < (twoVehicles ? 2 : 1); ++n) {
        // These results are not checked: a run without wheel or damage rows still loads and is
        // drawn without what they supply.
        run.slam[std::size_t(n)] = ReadSlamFile(folder, n + 1);
        run.damage[std::size_t(n)] = ReadVehicleDamageFile(folder, n + 1);
    }
    return RunLoad::Ok;
}

double FrameIntervalMs(int i) {
    static constexpr double ms[] = {100, 250, 500, 1000, 2000};
    return i >= 0 && i < 5 ? ms[i] : 1;
}

void Extents::widen(double x, double y, double margin) {
    // One NaN or infinite point would otherwise spoil the extents of the whole run.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    minX = std::min(minX, x - margin), maxX = std::max(maxX, x + margin);
    minY = std::min(minY, y - margin), maxY = std::max(maxY, y + margin);
}

// Takes the smaller of the two scales so that both directions fit, with 2.5 percent to spare. For
// 100 by 50 feet on 10000 by 5000 with a strip of 500, sx is 1.95 and sy 1.56, so 1.56 is used.
// `fit` is left untouched on failure.
bool FitAnimationScale(const Extents& e, double width, double height, double strip, ViewFit& fit) {
    if (e.empty()) return false;
    const double dx = (e.maxX - e.minX) * UnitsPerFoot, dy = (e.maxY - e.minY) * UnitsPerFoot;
    const double room = height - 2 * strip;
    // Written as negated comparisons so that NaN is refused too.
    if (!(dx > 0) || !(dy > 0) || !(width > 0) || !(room > 0)) return false;
    const double sx = width / dx * 0.975, sy = room / dy * 0.975;
    const double s = std::fabs(sy) < std::fabs(sx) ? sy : sx;
    if (!std::isfinite(s) || !(s > 0)) return false;
    fit.scale = s;
    // The centre is in picture units at scale 1; the scale found above is not in it.
    fit.centreX = (e.minX + e.maxX) * UnitsPerFoot / 2;
    fit.centreY = (e.minY + e.maxY) * UnitsPerFoot / 2;
    return true;
}

AnimationPlayer::AnimationPlayer(const AnimationRun& run, PlayerSettings settings, Sink sink,
                                 std::function<double()> random)
    : run_(run), settings_(settings), sink_(std::move(sink)), random_(std::move(random)) {
    // Without a generator the choices at the end of a run are fixed instead of random.
    if (!random_) random_ = [] { return 0.0; };
}

void AnimationPlayer::preview() {
    // The silent pass: measures the run in the view, drawing nothing.
    extents_ = Extents{};
    const ViewRotation v = ViewRotation::Of(settings_.rotation);
    for (std::size_t i = 0; i < run_.records(); ++i)
        for (int n = 0; n < (run_.twoVehicles ? 2 : 1); ++n) {
            double heading = 0;
            if (const SlamRow* w = run_.wheels(n, i)) {
                for (const SlamWheel& wheel : w->wheels) {
                    double x = wheel.x, y = wheel.y;
                    RotateToView(v, x, y, heading);
                    extents_.widen(x, y);
                }
            } else {
                // With no wheel positions the reference point stands for the whole vehicle, hence
                // the margin of 10 feet.
                double x = run_.row(n, i).x, y = run_.row(n, i).y;
                RotateToView(v, x, y, heading);
                extents_.widen(x, y, 10);
            }
        }
    for (const auto& rest : settings_.restPoints)
        if (rest) {
            double x = (*rest)[0], y = (*rest)[1], heading = 0;
            RotateToView(v, x, y, heading);
            extents_.widen(x, y, 7);
        }
}

bool BackgroundShown(bool bitmapBoxTicked, bool pictureOn, int displayInterval) {
    return bitmapBoxTicked && pictureOn && displayInterval <= 7;
}

void AnimationPlayer::start(double now) {
    if (settings_.backgroundPicture && settings_.displayInterval > 7) settings_.displayInterval = 7;
    contact_ = run_.firstContact();
    next_ = current_ = shown_ = 0;
    pauseRequested_ = pausedAtContact_ = false;
    ++replays_;
    // Runs before the sink's replay callback, so the extents are those of the new rotation by
    // then. With a background picture they are not measured again.
    if (!settings_.backgroundPicture) preview();
    if (run_.records() == 0) {
        state_ = State::Stopped;
        return;
    }
    if (sink_.replay) sink_.replay();
    if (sink_.clear) sink_.clear();
    // The start positions, held for a second before the clock starts.
    process(0, false);
    next_ = 1;
    state_ = State::Hold;
    since_ = now;
}

// Intervals 0 to 4 are timed, 5 and 6 show only the first, the contact and the last record, and
// higher ones show every record.
bool AnimationPlayer::isFrame(std::size_t i) const {
    const int d = settings_.displayInterval;
    if (i == 0 || i + 1 >= run_.records()) return true;
    if (d > 6) return true;
    if (d == 5 || d == 6) return i == contact_;
    const double dt = settings_.dtprno, step = FrameIntervalMs(d) / 1000;
    if (!(dt > 0) || !std::isfinite(dt)) return true;
    const double every = NearestEven(step / dt);
    // An output interval above twice the display interval: every record is a frame.
    if (!(every >= 1) || !std::isfinite(every)) return true;
    // Rounding turns times that are not exact into record numbers. With an output step of 0.01 s
    // and a display interval of 100 ms, `every` is 10: mean time 0.30 gives 30 and is a frame,
    // 0.35 gives 35 and is not.
    return std::fmod(NearestEven(run_.meanTime(i) / dt), every) == 0;
}

void AnimationPlayer::process(std::size_t i, bool silent, bool forceFrame) {
    current_ = i;
    const bool frame = !silent && (forceFrame || isFrame(i));
    // Above interval 6 each frame replaces the one before; record 0 is left out because start()
    // has just cleared.
    if (frame && settings_.displayInterval > 6 && i > 0 && sink_.clear) sink_.clear();
    if (sink_.record) sink_.record(i, frame);
    if (frame) shown_ = i;
}

void AnimationPlayer::resume(double now) {
    // With mean time 2 and slow motion 3 the start is set 6 seconds back, so a record at 2.1 falls
    // due 0.3 seconds later.
    if (state_ != State::Paused) return;
    // The pause does not count: the pacing goes on from the record shown.
    start_ = now - run_.meanTime(current_) * settings_.slowMotion;
    state_ = State::Running;
}

void AnimationPlayer::stepForward() {
    if (state_ != State::Paused || next_ >= run_.records()) return;
    const std::size_t i = next_++;
    current_ = i;
    if (sink_.record) sink_.record(i, true);
    shown_ = i;
}

// From record 10 the target is 9: records 0 to 8 are retraced, 9 is drawn as a frame and 10 comes
// next.
void AnimationPlayer::stepBack() {
    if (state_ != State::Paused || shown_ == 0) return;
    const std::size_t target = shown_ - 1;
    // A silent replay from the first record up to the one before, which is shown.
    if (sink_.clear) sink_.clear();
    if (sink_.retrace)
        sink_.retrace(target);
    else
        for (std::size_t i = 0; i < target; ++i) process(i, true);
    // Set after the replay, because process() moves `current_` along.
    current_ = target;
    if (sink_.record) sink_.record(target, true);
    shown_ = target;
    next_ = target + 1;
}

void AnimationPlayer::stop() { state_ = State::Stopped; }

void AnimationPlayer::endOfRun(double now) {
    if (sink_.ended) sink_.ended();
    if (settings_.repeat) {
        // The next replay may take the other background and a line width of 1 to 5,
        // kept for this window.
        flipped_ = std::floor(2 * random_()) != 0;
        lineWidth_ = int(std::floor(5 * random_() + 1));
        if (settings_.demo) {
            // Draws again while the result is 6, the interval that pauses at contact and would
            // leave a demo waiting for resume(). The generator has to return values from 0 up to
            // but not including 1.
            int d = 6;
            while (d == 6) d = int(std::floor((settings_.backgroundPicture ? 8 : 9) * random_()));
            settings_.displayInterval = std::clamp(d, 0, IntervalCount - 1);
            if (!settings_.backgroundPicture) {
                // Gives 0 to 180.99 degrees cut to hundredths, so 0.5 gives 90.5; the next line
                // turns about one in three negative.
                double theta = std::trunc(181 * random_() * 100) / 100;
                if (std::floor(3 * random_()) > 1) theta = -theta;
                settings_.rotation = theta;
            }
        }
        state_ = State::RepeatWait;
        since_ = now;
        return;
    }
    state_ = State::Stopped;
}

// Returns whether the player still has to be called. The end of the hold goes straight on to the
// loop, so records due at time 0 come in the same call.
bool AnimationPlayer::advance(double now) {
    switch (state_) {
        case State::Idle:
        case State::Stopped:
            return false;
        case State::Paused:
            return true;
        case State::Hold:
            if (now - since_ < HoldSeconds) return true;
            state_ = State::Running;
            start_ = now;
            break;
        case State::RepeatWait:
            if (now - since_ < RepeatWaitSeconds) return true;
            start(now);
            return true;
        case State::Running:
            break;
    }
    // A late call catches up: all records due by now are processed in order and none is skipped.
    while (state_ == State::Running && next_ < run_.records()) {
        const std::size_t i = next_;
        // A pause request does not wait for the next record's time.
        if (now - start_ < run_.meanTime(i) * settings_.slowMotion && !pauseRequested_) return true;
        ++next_;
        // A pause request makes the record a frame and pauses on it.
        process(i, false, pauseRequested_);
        // The flag limits this to once per replay; otherwise stepping back before the contact and
        // resuming would pause there again.
        const bool atContact = settings_.displayInterval == 6 && i == contact_ && !pausedAtContact_;
        if (atContact) pausedAtContact_ = true;
        if (pauseRequested_ || atContact) {
            pauseRequested_ = false;
            pausedAt_ = now;
            state_ = State::Paused;
            return true;
        }
    }
    // Also reached when the pause was on the last record and the player is resumed.
    if (state_ == State::Running && next_ >= run_.records()) endOfRun(now);
    return state_ != State::Stopped;
}

}  // namespace molvane::smac
