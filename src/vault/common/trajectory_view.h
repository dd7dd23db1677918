#pragma once
// The graph pictures of the two vault windows: Picture1(0), the graph beside the
// inputs, and Picture1(1), the large picture over the whole window; the view (0 no
// graph, 1 graph, 2 large graph) and the progressive drawing of a trajectory in frames
// of an AnimationRunner (timed on currentClock(), so tests drive it with a fake clock).
// The window gives what it draws after the path (the third point; the slide and the
// arrow) and what a right click, Space, a middle click, Esc and Ctrl+Q do
// (forms/calculator_picture.h); the left button makes freehand marks.

#include <QtCore/QObject>
#include <array>
#include <functional>

#include "core/colour.h"
#include "vault/common/trajectory_graph.h"

namespace molvane {
class AnimationRunner;
class Form;
class PictureBox;
struct PictureActions;
}  // namespace molvane

namespace molvane::vault {

class TrajectoryView : public QObject {
    Q_OBJECT
public:
    // The small picture goes into the window's layout where the window puts it; the
    // large one covers the window when shown.
    explicit TrajectoryView(Form& window);
    ~TrajectoryView() override;

    PictureBox* picture(int index) const { return pictures_[index ? 1 : 0]; }
    PictureBox* inUse() const { return picture(PictureIndex); }
    int GraphMode = 0;     // 0 no graph page, 1 graph, 2 large graph
    int PictureIndex = 0;  // the picture of the view
    bool visible() const;

    void setActions(const PictureActions& actions);
    // A key typed into the window: Space, Esc and Ctrl+Q act on a visible graph.
    bool keyPress(int ascii);

    // Hides both pictures.
    void hide();
    // Shows the picture of the view (the other hidden) and starts drawing `c` on it:
    // cleared with the graph scheme, the frame, then the path in frames; `finish` runs
    // once the path is drawn (the extras, the output files). With `keep` the earlier
    // drawing stays and the scale is the one of the plot before (the uncertainty
    // runs add their curves). Nothing is drawn while GraphMode is 0.
    void draw(const TrajectoryCase& c, Rgb colour, std::function<void(Surface&, const TrajectoryPlot&)> finish,
              bool keep = false);
    // Draws what is left of the running drawing at once.
    void finishNow();
    bool drawing() const;
    const TrajectoryPlot& plot() const { return plot_; }
    AnimationRunner* runner() const { return runner_; }

private:
    Form& window_;
    std::array<PictureBox*, 2> pictures_{};
    AnimationRunner* runner_ = nullptr;
    TrajectoryPlot plot_;
    int next_ = 0, perFrame_ = 1;
    Rgb colour_{};
    std::function<void(Surface&, const TrajectoryPlot&)> finish_;
    std::function<bool(int)> keys_;
};

}  // namespace molvane::vault
