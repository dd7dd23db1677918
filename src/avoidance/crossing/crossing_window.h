#pragma once
// frmTDCAA: the crossing-path window ("CAA (n) - Collision Avoidance (A)"). Two
// units (motion, factor, speeds, reaction time, distance to the crossing, length,
// width), the intercept angle, the run's increment and "Run to:"; "Animation" runs
// the crossing-path simulation on the inset picture, the middle button, Esc or
// Ctrl+Q move it to the large picture and back, the right button runs it again,
// Space pauses it. The entry into and exit from the collision zone fill "Red
// (Collision) Zones". A completed run enables "> TDMV" and "> Z-STRIDE"; every input
// change disables them. ".caa" case files.
//
// Typing an input stores it in the typed case and returns the window to its inputs;
// nothing reruns.
// A run steps in slices from the event loop, one run per window: a new run, an input
// change, a re-display or closing the window ends the run in progress; Esc and
// Ctrl+Q end it with its end work (the run time, the results panel, the hand-overs).

#include <map>
#include <memory>
#include <optional>

#include "avoidance/crossing/crossing_drawing.h"
#include "avoidance/crossing/crossing_model.h"
#include "avoidance/maneuver_base/maneuver_window.h"
#include "forms/slice_runner.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
}

namespace molvane::caa {

// The inputs: the angle, then for unit u at 7u-6 .. 7u its factor, initial and final
// speed, reaction time, distance, length and width (UnitFields in order), then "Run
// to:".
inline constexpr int AngleInput = 0;
inline constexpr int StopTimeInput = 15;
inline constexpr int FactorInput(int u) { return 7 * u - 6; }
inline constexpr int InitialSpeedInput(int u) { return 7 * u - 5; }
inline constexpr int FinalSpeedInput(int u) { return 7 * u - 4; }
inline constexpr int ReactionTimeInput(int u) { return 7 * u - 3; }
inline constexpr int DistanceInput(int u) { return 7 * u - 2; }
inline constexpr int LengthInput(int u) { return 7 * u - 1; }
inline constexpr int WidthInput(int u) { return 7 * u; }
// The first and last of the units' inputs, the range the keys walk.
inline constexpr int FirstUnitInput = AngleInput + 1;  // unit 1's factor
inline constexpr int LastUnitInput = WidthInput(UnitCount);

class frmTDCAA : public ManeuverWindow {
    Q_OBJECT
public:
    explicit frmTDCAA(QWidget* parent = nullptr);
    ~frmTDCAA() override;
    // The module this window class is: tag "CAA", case files ".caa".
    static ModuleInfo moduleInfo();

    // ---- Window data (internal units) ----------------------------------------------
    CrossingPathCase Case;
    CrossingResult Result;  // the zone of the run in progress or the last one
    double RunTime = 0;
    int DisplayMode = 0;    // 0 inputs, 1 run on the inset picture, 2 on the large one
    int StopRequested = 0;  // Esc or Ctrl+Q: the run ends after its current step
    int ActivePicture = 0;  // the picture the run draws on
    int Paused = 0;         // Space: the run waits while it is 1

    // ---- Controls -------------------------------------------------------------------
    // The inset (0) and the large (1) run picture. The base's single diagram picture
    // is not used by this window.
    ControlArray<PictureBox> Picture1;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4, Option6;
    ControlArray<QLabel> Label20, Label4;
    ControlArray<QFrame> Frame1;
    QCheckBox* Check1 = nullptr;
    QLabel* Label3 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void ApplyInputChange() override {}
    // After input `index` changed: the angle re-read, the inputs on show, the
    // hand-overs disabled. Nothing reruns.
    void ApplyInputChange(int index);
    void SetInputCaptions() override;
    void ResetDisplay();
    void HideAllFrames() override;
    void SwitchDisplayMode();
    void RunCrossingSimulation();
    void Label_Click(int i) override;
    void Option_Click(int unit, std::int16_t motion);
    void Check1_Click();
    void Command_Click(int index);
    void Picture_MouseDown(int index, int button, int shift, double x, double y);
    void Picture_MouseMove(int index, int button, int shift, double x, double y);
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;

    // Whether a run is in progress, and the picture of the run on show.
    bool runInProgress() const;
    bool pictureShown() const;
    // The run in progress or the last one (null before the first).
    const CrossingSimulation* simulation() const { return sim_.get(); }

    std::vector<FormView> layoutViews() override;

protected:
    // The run fills the result as it steps; the form writes the zone's rows from it.
    SolveStatus solve() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void inputChanged(int index, const QString& text) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    bool keysWalk() const override { return !pictureShown(); }

private:
    void build();
    // Shows the zone's rows of the result ("N/A" for a row the run has not reached).
    void showZones();
    // Ends the run in progress: it takes no further step and does no end work.
    void endRun();
    // The run's end work: the run time, the results panel, the hand-overs enabled.
    void finishRun();
    // Shows the run's picture cleared, with its arc and counters, and returns the
    // drawing the run's steps go to.
    std::unique_ptr<CrossingDrawing> preparePicture(CrossingView view);
    SliceRunner::Next runSlice();
    void writeCounters();
    void placeCounters(int picture);
    // A run refused for a distance that gives no drawing scale.
    void refuseRun(int input);

    SliceRunner* runner_ = nullptr;
    std::unique_ptr<CrossingSimulation> sim_;
    std::unique_ptr<CrossingDrawing> drawing_;
    // What the counters show: each unit at the last step that drew it.
    struct Counter {
        bool drawn = false;
        double t = 0, distance = 0, speed = 0;
    };
    std::array<Counter, UnitCount> counters_{};
    // The caption and unit label beside each input.
    std::map<int, std::pair<QLabel*, QLabel*>> rows_;
};

}  // namespace molvane::caa
