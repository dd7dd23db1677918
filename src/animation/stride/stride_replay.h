#pragma once
// The post-impact track replay after a run: vehicles 1 and 2 follow the phases of
// their motion-analysis files from where the run left them, one track point every
// 0.2 s, turned by their departure angles. A timed state of the window's runner:
// `step` is called on every tick and moves on only when the period is over.

#include <array>
#include <vector>

namespace molvane {
struct MotionAnalysisFile;
}  // namespace molvane

namespace molvane::zs {

// The track values of one vehicle (1-based): forward advance, lateral position and
// rotation of each point, and the value after the phases.
struct Track {
    int count = 0;
    std::vector<double> advance, lateral, rotation;
    double endValue = 0;
    // The replay moves the vehicle only when the value after the phases rounds to
    // something other than 0.
    bool moves() const;
};

// What a motion-analysis file gives the replay; a file that stopped early gives the
// points read up to there.
Track TrackOf(const MotionAnalysisFile& file);

struct ReplayFigure {
    bool placed = false;  // drawn at this step
    double x = 0, y = 0;  // grid units
    double heading = 0;   // degrees
};

class TrackReplay {
public:
    // Starts at `now` with the vehicles' last figure centres as track origins.
    void start(const std::array<Track, 3>& tracks, const std::array<double, 3>& departureAngles,
               const std::array<double, 3>& originX, const std::array<double, 3>& originY, double viewScale,
               double now);
    // One tick: false while the period is not over (nothing changes); true when a
    // point was shown. `beep` is set at the last point.
    bool step(double now, bool* beep = nullptr);
    bool finished() const { return finished_; }
    int periods() const { return periods_; }
    const std::array<ReplayFigure, 3>& figures() const { return figures_; }

private:
    void place(int v);

    std::array<Track, 3> tracks_{};
    std::array<double, 3> departure_{}, originX_{}, originY_{}, advanceSum_{};
    std::array<int, 3> point_{};
    std::array<ReplayFigure, 3> figures_{};
    double scale_ = 1, clock_ = 0, direction_ = 0;
    int limit_ = 0, t_ = 0, periods_ = 0;
    bool finished_ = true;
};

}  // namespace molvane::zs
