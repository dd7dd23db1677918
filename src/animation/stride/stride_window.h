#pragma once
// frmTDZSTRIDE: the Z-STRIDE animation window. Its inputs describe two to four
// vehicles, the time-distance phases of vehicles 1 and 2, their turns and the view;
// "Start" runs the animation on the window's animation runner, one frame per tick,
// with the live commands taken at frame boundaries. Cases are kept in ".zsd" files.

#include <array>
#include <memory>
#include <optional>

#include "animation/stride/stride_model.h"
#include "animation/stride/stride_panel.h"
#include "animation/stride/stride_run.h"
#include "animation/stride/stride_scene.h"
#include "forms/form.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class AnimationRunner;
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::zs {

class frmTDZSTRIDE : public Form {
    Q_OBJECT
public:
    explicit frmTDZSTRIDE(QWidget* parent = nullptr);
    ~frmTDZSTRIDE() override;
    // Tag "ZSTRIDE", case files ".zsd".
    static ModuleInfo moduleInfo();

    // ---- Window data ----------------------------------------------------------------
    StrideCase Case;
    bool RepeatOn = false;
    bool PanelPage34 = false;
    // The input edited when the last run started: the editor goes back to it.
    int EditBeforeRun = 0;

    // ---- Controls --------------------------------------------------------------------
    ControlArray<QLabel> Label0;
    QLabel* Label4 = nullptr;  // "C.R. Point", with "Auto" / "Centered" while the zoom is off
    // Their indices are named in stride_model.h (ConfigOption, TurnOption, StrideCommand,
    // LiveButton, StrideCheck, TurnFrameCheck, StrideFrame); Option4's vehicle counts
    // are their own indices (2..4).
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4, Option6;
    ControlArray<QCheckBox> Check1;
    ControlArray<QCheckBox> Check2;  // "Check for Vehicle 2", "Check for Vehicle 1"
    ControlArray<QPushButton> Command, Command1;
    ControlArray<QPushButton> Option7;  // "Click to Compute": the drag-factor pick-ups
    PictureBox* Picture1 = nullptr;
    QWidget* LiveBar = nullptr;  // the live commands (Command1) under the running scene
    AnimationRunner* runner = nullptr;

    // ---- Procedures ------------------------------------------------------------------
    // Shows every field of the case in its input in the configured units (no input is
    // read back), and the options and checks as the case has them.
    void ShowAllInputs();
    // Marks a unit whose count of phase inputs given is not two.
    void MarkInputCount();
    // Says what a unit whose count of inputs is not two must change.
    void noteInputCounts();
    // Which turn frame is shown: vehicle 2's while "Check for Vehicle 2" is ticked.
    void Check2_Click(int index);
    // The turn frame the checks choose, then the editor on its first input on show.
    void ShowTurnFrame();
    // Offers vehicle 2's turn frame only while vehicle 2 comes along vehicle 1's line.
    void ShowTurnFrameChoice();
    // A turn option of vehicle 1 (0 none, 1 swerve, 2 and 3 swerve and return in one or
    // two manoeuvres, 4 swerve, return and swerve): sets the turn type and shows the
    // inputs that type uses. Options 8 "Swerve" and 9 "None" are vehicle 2's: they set
    // whether it swerves and show its turn inputs only for a swerve.
    void Option6_Click(int index);
    void ShowTurnInputs();
    void SetPhaseMode(int unit, std::int16_t mode);
    // A configuration option: the vehicle count (2..4) shows the rows of vehicles 3
    // and 4 exactly when they take part; then the centring and the time frame are
    // taken from the options as they stand.
    void Option4_Click(int index);
    // "Animation": refuses (beep) without a vehicle count; otherwise runs the animation.
    bool StartAnimation();
    void PauseOrResume();
    // Stops a running animation (also while paused) and returns to the inputs.
    void StopAndReturn();
    // The inputs on show again: the turn frame and the editor follow the input edited
    // before the run.
    void ShowInputPanels();
    void Command1_Click(int index);
    // Mouse on the scene: left sketches, right pauses, resumes or starts again after
    // the end, any other button stops and returns; every button but the right one ends
    // the repetition.
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    // A crush vehicle file for vehicle v: its name, then its length and width when it
    // can be read (an empty name clears the vehicle's file).
    void PickCrushFile(int v, const QString& path);
    // A motion-analysis file for the track of vehicle v (1, 2); empty clears it.
    void PickTrackFile(int v, const QString& path);
    // "Animation" (0); the crush-file (1..4) and track (9, 10) buttons: the file
    // dialog, then the pick; the initial-condition row heads (5..8) do nothing;
    // "Open .ZSD File" (11), "Save .ZSD File" (12).
    void Command_Click(int index);
    const TrackReplay& replay() const { return replay_; }
    bool animationShown() const;
    const StrideRun& run() const { return run_; }
    const ReadoutPanel& panel() const { return panel_; }

    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    void dragFactorDone(int index) override;
    bool keysWalk() const override { return !animationShown(); }

private:
    void build();
    void buildUnitPanels(QBoxLayout* column);
    void buildConfiguration(QBoxLayout* column);
    void buildVehicleTables(QBoxLayout* column);
    void buildTurnsAndTrack(QBoxLayout* column);
    void buildLiveCommands();
    void bindInputs();
    void showTurnInput(int set, int field, bool shown);
    // The panels of the input page (the animation stands in their place while it runs).
    std::vector<QGroupBox*> inputFrames() const;
    // The turn frame the checks choose; the editor stays where it is.
    void applyTurnFrameChecks();
    // The editor on the first input on show after `index` (round to the first).
    void editAfter(int index);
    void showRepeat();
    // Ends a run, a replay and a pending repeat wait, the run's last frame drawn.
    void stopAnimation();
    QList<QWidget*> vehicleRows_[5];    // the table rows of vehicles 3 and 4
    QList<QWidget*> unitRows_[3];       // factor, distance and time rows of a unit
    QList<QWidget*> departureRows_[3];  // the departure angle row of vehicles 1 and 2
    void showTrackInputs();
    void showUnitRows(int unit);
    // The rows of vehicles 3 and 4 as the count chosen keeps them.
    void showVehicleRows();
    void showVehicle2TurnInputs();
    // Caption, value and unit (and pick-up) of each input of turn sets 1..3.
    std::array<std::array<QList<QWidget*>, 5>, 4> turnRows_;
    bool frame();
    // Sets a run up (solve, vehicles, panel); false (with a beep) when it cannot start.
    bool beginRun();
    // The end of a run or replay: true while the runner goes on into the repeat wait.
    bool endRun();
    double now() const;
    void showCenterChoice();
    // Zoom and pan inputs as the live commands left them.
    void showViewInputs();

    StrideRun run_;
    TrackReplay replay_;
    bool replaying_ = false;
    SceneVehicles vehicles_;
    ReadoutPanel panel_;
    SceneMarks marks_;
    bool panelPage_ = false;
    // While repeating: when the wait after a run ends and the next run starts (on the
    // runner's clock).
    std::optional<double> repeatAt_;
    static constexpr double RepeatWaitSeconds = 1.5;
    bool lastReadOk_ = false;
};

}  // namespace molvane::zs
