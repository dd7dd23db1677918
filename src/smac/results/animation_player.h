#pragma once
// The SMAC animation player: the replay of a run's records, both vehicles in step, as
// a step-driven state machine. Nothing here waits or sleeps: the owner calls
// advance(now) with a monotonic clock (the window's AnimationRunner tick, a test's
// fake clock) and the player hands the records that are due to its drawing sink.
//
// A replay: a silent preview that measures the run (the fit of the scale), a timed
// hold of one second on the start positions, then the records paced against the
// clock (t times the slow-motion factor after the start, pauses not counted). The
// display interval chooses which records become frames; the others only extend the
// traces. Pauses come from the owner, from a step, and at the first contact record in
// the interval that pauses there. A backward step replays silently from the start up
// to the record before the one shown, then stays paused there. At the end: stopped,
// or in repeat mode a timed wait of 1.75 s and a new replay (the demonstration mode
// picks a new interval and rotation from the injected random source each time).

#include <QtCore/QString>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "smac/results/damage_file.h"
#include "smac/results/pva_file.h"
#include "smac/results/slam_file.h"

namespace molvane::smac {

inline const QString MissingPvaMessage = QStringLiteral("Unable to locate VnPVA.dat files");

// Everything a replay reads, each file read once.
struct AnimationRun {
    std::array<std::vector<PvaRow>, 2> pva;
    std::array<std::vector<SlamRow>, 2> slam;
    std::array<std::vector<DamageRow>, 2> damage;
    bool twoVehicles = true;

    // Records of the replay: the longer dataset (a shorter one keeps its last row).
    std::size_t records() const;
    const PvaRow& row(int vehicle, std::size_t i) const;  // vehicle 0 or 1
    // The wheel line of a record; a missing line keeps the last one (or none).
    const SlamRow* wheels(int vehicle, std::size_t i) const;
    // The mean of the two vehicles' times of record i.
    double meanTime(std::size_t i) const;
    // The contact phase of record i: the engine's phase column when the wheel files
    // have it (0 before contact, 1 in contact, 2 after); otherwise 1 while both
    // lateral velocities are non-zero, else 0.
    int phase(std::size_t i) const;
    // The first record in contact; records() when there is none.
    std::size_t firstContact() const;
};

enum class RunLoad { Ok, NoVehicle1, NoVehicle2 };
// Reads "V1PVA.dat", "V2PVA.dat", "SLAMV1.dat", "SLAMV2.dat" and the damage files
// "DamageV1.DAT", "DamageV2.DAT" from `folder`. A missing or empty vehicle-1 dataset is
// no run; with two vehicles a missing vehicle-2 dataset says MissingPvaMessage.
RunLoad LoadAnimationRun(const QString& folder, bool twoVehicles, AnimationRun& run);

// Display intervals (Option6): 0..4 every 0.1, 0.25, 0.5, 1, 2 s; 5 start, contact and
// end; 6 the same pausing at contact; 7 every record on a cleared picture; 8 the same
// with the scale fitted to both vehicles at every record.
inline constexpr int IntervalCount = 9;
double FrameIntervalMs(int displayInterval);

// The extents of a run (feet, in the view), widened by the wheels and rest positions.
struct Extents {
    double minX = 3e5, maxX = -3e5, minY = 3e5, maxY = -3e5;
    bool empty() const { return !(maxX >= minX && maxY >= minY); }
    void widen(double x, double y, double margin = 0);
};
struct ViewFit {
    double scale = 1, centreX = 0, centreY = 0;  // centre in unscaled picture units
};
// The scale that fits the extents into the picture (less the data strip twice at the
// bottom), 0.975 of the way, and the centre of the box. An empty box or a picture
// without room leaves `fit` as it was and returns false.
bool FitAnimationScale(const Extents& e, double pictureWidth, double pictureHeight, double stripHeight, ViewFit& fit);

// Whether a pass shows the background picture: only with "BP" ticked, a picture chosen
// and a display interval of 7 or less (interval 8 zooms with the vehicles, which a
// picture fixed to the view cannot follow).
bool BackgroundShown(bool bitmapBoxTicked, bool pictureOn, int displayInterval);

struct PlayerSettings {
    int displayInterval = 0;
    double slowMotion = 1;  // wall seconds per simulated second (0: no waiting)
    double dtprno = 0;      // the engine's output interval (s)
    bool repeat = false, demo = false;
    bool backgroundPicture = false;
    double rotation = 0;  // the view rotation (degrees); the demonstration changes it
    // The rest positions drawn (feet, the engine's axes): the fit keeps 7 ft around them.
    std::array<std::optional<std::array<double, 2>>, 2> restPoints;
};

class AnimationPlayer {
public:
    enum class State { Idle, Hold, Running, Paused, RepeatWait, Stopped };
    // What the owner draws: a record's traces (frame false) or a frame of both vehicles.
    struct Sink {
        std::function<void()> clear;  // a new replay, or a frame of intervals 7 and 8
        std::function<void(std::size_t record, bool frame)> record;
        std::function<void()> ended;  // the end overlay
        // A replay begins: the preview has measured the run (extents()), nothing is drawn yet.
        std::function<void()> replay;
        // A silent replay of records 0 to upTo - 1 at once (a backward step); without it
        // the records are handed over one by one as traces.
        std::function<void(std::size_t upTo)> retrace;
    };

    AnimationPlayer(const AnimationRun& run, PlayerSettings settings, Sink sink, std::function<double()> random);

    // A new replay from the first record (also a start request while it runs).
    void start(double now);
    // Runs what is due at `now`; false once stopped.
    bool advance(double now);
    // A pause request takes effect after the next record; resume re-bases the pacing.
    void requestPause() { pauseRequested_ = true; }
    void resume(double now);
    void stepForward();
    void stepBack();
    // Ends the replay at once (a close, the view left).
    void stop();

    State state() const { return state_; }
    // The last record handed over (as a frame or not).
    std::size_t current() const { return current_; }
    // The record shown as the last frame.
    std::size_t shown() const { return shown_; }
    const PlayerSettings& settings() const { return settings_; }
    PlayerSettings& settings() { return settings_; }
    // The run's extents measured by the preview pass (feet, in the view).
    const Extents& extents() const { return extents_; }
    // In repeat mode each replay may take the other background and a new line width,
    // for this window only (the owner applies and restores them).
    bool flippedBackground() const { return flipped_; }
    int repeatLineWidth() const { return lineWidth_; }
    int replays() const { return replays_; }

private:
    bool isFrame(std::size_t i) const;
    void process(std::size_t i, bool silent, bool forceFrame = false);
    void endOfRun(double now);
    void preview();

    const AnimationRun& run_;
    PlayerSettings settings_;
    Sink sink_;
    std::function<double()> random_;
    State state_ = State::Idle;
    double start_ = 0, since_ = 0, pausedAt_ = 0;
    std::size_t next_ = 0, current_ = 0, shown_ = 0, contact_ = 0;
    bool pauseRequested_ = false, pausedAtContact_ = false, flipped_ = false;
    int lineWidth_ = 0, replays_ = 0;
    Extents extents_;
};

}  // namespace molvane::smac
