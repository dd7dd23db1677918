#pragma once
// The three-band graph on a window's picture: the letter columns and the read-out
// grid as labels on the picture, the animation on an AnimationRunner timed by
// currentClock(), the cursor read-out (a spacer, the distance, the speed or lateral
// offset, and six hair lines) and freehand sketching. A window owns one and feeds it
// a provider for each run.

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <memory>

#include "avoidance/common/band_graph.h"
#include "forms/control_array.h"

namespace molvane {

class AnimationRunner;
class CursorOverlay;
class PictureBox;

class AvoidanceGraphView {
public:
    // Children of `picture`; the runner belongs to `window` and ends with it.
    AvoidanceGraphView(QWidget* window, PictureBox* picture);
    ~AvoidanceGraphView();

    // A new run from scratch (any run still going ends first). `cursorMode` is the
    // window's read-out switch (1: no read-out), read on every mouse move.
    void start(std::shared_ptr<const BandGraphProvider> provider, const int* cursorMode);
    // The right button: pauses or resumes a run, replays one that has ended.
    void pauseOrReplay();
    // Ends a run where it stands.
    void stop();
    // A mouse move: the sketch with the left button after a press, else the read-out.
    void mouseMove(int button, double x, double y);

    bool running() const;
    AnimationRunner& runner() { return *runner_; }
    const BandGraph& graph() const { return graph_; }
    ControlArray<QFrame> Frame1;  // 0 the read-out grid, 1..6 the letter columns
    ControlArray<QLabel> Label3, Label5, Label6;
    CursorOverlay& readout() { return *readout_; }

private:
    void layoutPanels();
    void showValues();
    bool frame(double seconds);

    PictureBox* pic_;
    std::unique_ptr<AnimationRunner> runner_;
    std::unique_ptr<CursorOverlay> readout_;
    std::shared_ptr<const BandGraphProvider> provider_;
    const int* cursorMode_ = nullptr;
    BandGraph graph_;
    bool hasRun_ = false;
};

}  // namespace molvane
