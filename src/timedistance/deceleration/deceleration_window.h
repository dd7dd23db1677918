#pragma once
// frmTDDec: the single-surface deceleration window. It binds the input labels to the
// deceleration model (deceleration_model.h), shows the results in the configured
// units, keeps its cases in ".tdd" files and draws the time-distance and replay
// graphs with their cursor read-out.

#include <array>
#include <memory>

#include "forms/form.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/deceleration/deceleration_model.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {

class AnimationRunner;
class CursorOverlay;
struct ModuleInfo;
class PictureBox;
class ReplayGraph;
class SpeedCurveCaptions;
struct ReplayReadout;
struct TableMenuWindow;
class TablePanel;
class TableWorkflow;
}  // namespace molvane

namespace molvane::tdd {

// The window's frames and command buttons, named once.
enum DecelerationFrame : int {
    MenuFrame = 0,
    InputsFrame = 1,
    OutputFrame = 2,
    LateralFrame = 3,
    SwerveNoReturnFrame = 4,
    SwerveReturnFrame = 5,
    CommandFrame = 6,
    TablesFrame = 8,
    SlowMotionChoicesFrame = 9,
};
// The lateral and swerve panels, on show beside a solved swerve.
inline constexpr int SwerveFrames[] = {LateralFrame, SwerveNoReturnFrame, SwerveReturnFrame};
// Command(i) and Command_Click(i).
enum DecelerationCommand : int {
    CancelMenuCommand = 0,
    AnimationCommand = 1,
    MenuCommand = 2,  // "Iteration / Finite Difference Analysis Menu"
    ClearTableCommand = 3,
    AutoFillCommand = 4,
    GraphicsCommand = 6,
    HelpCommand = 7,  // "Formulae": the help document
    IterationCommand = 8,
    OpenCommand = 9,
    SaveCommand = 10,
    FormulaeCommand = 11,  // "Formulae*": the formula panel
    FdCommand = 12,
};
// Dataout(i): the event's outputs, each with its caption Labelo(i).
enum DecelerationOutput : int {
    MuOut = 1,
    TestGradeOut,
    LevelFactorOut,
    SceneGradeOut,
    BrakingOut,
    DragFactorOut,
    RatePrimaryOut,
    RateSecondaryOut,
    DistanceOut,
    StopDistanceOut,
    TimeOut,
    StopTimeOut,
    InitialPrimaryOut,
    InitialSecondaryOut,
    FinalPrimaryOut,
    FinalSecondaryOut,
    Outputs = FinalSecondaryOut,
};
// The outputs with a "Copy" choice, OptionCopy(i) beside Dataout(i).
inline constexpr int CopiedOutputs[] = {InitialPrimaryOut, FinalPrimaryOut};
// Labela(i): the lateral panel's two maxima, and the swerve panels' rows 1 to 10 at
// SwerveOutputs + row (no return) and SwerveReturnOutputs + row (and return).
inline constexpr int MaxLateralLaneChangeOut = 0, MaxLateralSwerveOut = 9;
inline constexpr int SwerveOutputs = 20, SwerveReturnOutputs = 30, SwerveRows = 10;
// LabelZ(InputCaptions + i): the caption of input i; Label90(SpeedOrderNote): the speed check.
inline constexpr int InputCaptions = 36, SpeedOrderNote = 0;
// Label1(i): the menu's heads; the reaction-time row has a head and three of its own.
enum DecelerationMenuHead : int {
    SolveForHead = 0,
    MinimumHead = 1,
    MaximumHead = 2,
    IntervalHead = 3,
    FdHead = 4,
    IVarHead = 5,
    PrtHead = 6,
    PrtMinimumHead = 7,
    PrtNominalHead = 9,
};
// Option1(i): the solve choices; Option3(i): the finite-difference target. A target
// of distance brings the reaction-time row.
inline constexpr int FirstSolveChoice = 1, SolveChoices = 3;
enum FdChoice : int { DistanceFd = 1, TimeFd, SpeedInitialFd, SpeedFinalFd, FirstFdChoice = DistanceFd };
// Command1(i): the slow-motion choices' buttons; OptnT(i): their basis.
enum SlowMotionCommand : int { SlowMotionCancel = 0, SlowMotionExecute = 1, SlowMotionReset = 2 };
enum SlowMotionBasisChoice : int { SlowMotionByTime = 1, SlowMotionByDistance = 2 };
// Picture1(i): the replay and the time-distance graph.
enum DecelerationGraph : int { ReplayPicture = 1, TimeDistancePicture = 2 };
// Frame1(i) on the replay: its data panel and the letter columns after it.
inline constexpr int ReplayDataFrame = 0, LastReplayFrame = 6;

struct TddTableCase;

class frmTDDec : public Form {
    Q_OBJECT
public:
    explicit frmTDDec(QWidget* parent = nullptr);
    // The module this window class is: tag "TDD", case files ".tdd".
    static ModuleInfo moduleInfo();
    ~frmTDDec() override;

    DecelerationCase Case;      // what the user typed, bound to the inputs
    DecelerationResult Result;  // the last solve, bound to the outputs
    DecelerationData data;      // the window's other state

    // ---- Controls ----------------------------------------------------------------------
    ControlArray<QLabel> LabelZ, Dataout, Labela, LabelF1, LabelF2, LabelF3, Label90, Label1, Labelo;
    ControlArray<QPushButton> Command, Command1;
    ControlArray<QRadioButton> Option1, Option2, Option3, OptnT, OptionCopy;
    QRadioButton* Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel *Label4 = nullptr, *Label89 = nullptr, *Label52 = nullptr, *Label54 = nullptr, *Label55 = nullptr,
           *Label56 = nullptr, *Label57 = nullptr, *Label58 = nullptr, *Label59 = nullptr;
    QGroupBox* FrameF = nullptr;
    // The tables page of the tables frame: TDD0 is its summary column, TDD1..TDD9 its grid
    // columns 0..8, Label2 its page caption, and its four buttons.
    TablePanel* Tables = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    ControlArray<PictureBox> Picture1;
    // The cursor read-out of graph 1 (the replay) and graph 2 (time-distance).
    CursorOverlay* readout(int graph) const;
    // The replay graph's controls: Frame1(1..6) hold its letter columns Label3(1..37),
    // Frame1(ReplayDataFrame) its data panel of captions Label5(0..19) and values Label6(0..19).
    ControlArray<QFrame> Frame1;
    ControlArray<QLabel> Label3, Label5, Label6;
    // The time-distance graph's caption rows, over its upper and lower half.
    std::array<QLabel*, 5> Label26{}, Label27{};

    // ---- Operations ----------------------------------------------------------------------
    void Command_Click(int index);
    void Command1_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void OptionCopy_Click(int index);
    void ClearCopySelection();
    void ShowInputFrames();
    void HideAllFrames();
    void DragFactorCaptions();
    void DrawDecelerationGraphs();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    void Picture1_MouseMove(int index, int button, int shift, double x, double y);
    void HideCursorLabels();
    void CloseGraph();
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;

    std::vector<FormView> layoutViews() override;
    AnimationRunner* replayRunner() const { return runner_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void prepareEdit(int index) override;
    // The slow-motion inputs' defaults where they are empty; and their emptying where
    // they were the case's defaults and the case changed.
    void fillReplayDefaults();
    void forgetReplayDefaults();
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    bool keysWalk() const override { return !graphVisible(); }

private:
    void build();
    void buildGraphs();  // deceleration_graph.cpp: the pictures, their panels and read-outs
    // The menu as the table menu kit runs it: its panels, commands and first input.
    TableMenuWindow menuWindow();
    void describeTables();
    void showDisplay();
    bool graphVisible() const;
    void placeReplayReadout(const ReplayReadout& r);
    void showReplayPanels(PictureBox& pic);
    void showReplayValues();
    void showFiniteDifference(TablePanel& panel);
    TddTableCase tableCase() const;
    // Each menu row's base value in display units (0 where its input is empty) and
    // the same value in internal units.
    std::pair<double, double> rowBase(int row) const;
    // The replay's start point from the slow-motion choices (Time or Distance).
    void takeSlowMotionPoint(bool keepSpanWithoutBasis);

    SpeedCurveLayout tdLayout_;
    SpeedCurveCase tdCase_;
    AnimationRunner* runner_ = nullptr;
    std::unique_ptr<ReplayGraph> replay_;
    std::unique_ptr<CursorOverlay> replayReadout_, graphReadout_;
    std::unique_ptr<SpeedCurveCaptions> tdCaptions_;
    // The replay's span (seconds from its start point) and its slow-motion factor (X:1).
    double replaySpan_ = 0;
    double slowMotion_ = 0;  // 0: 1
    // The slow-motion time and distance on show are the case's stop, filled in, not typed.
    bool replayTimeOfCase_ = false, replayDistanceOfCase_ = false;
    bool replayDefaultsDue_ = false;  // emptied for a changed case, filled at its solve
};

}  // namespace molvane::tdd
