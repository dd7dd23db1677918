#pragma once
// The two-unit time-distance window frmTDMV: two units (two vehicles, or a vehicle and a
// pedestrian), each accelerating, decelerating or at constant velocity, solved from two
// of four knowns, tabulated, graphed and animated side by side or in plan view.
//
// The window binds controls to the pure code of this folder (model and solve, tables
// and output run, the ".tdm" layout, the animation's motion and drawing). Its code is
// split by concern:
//   two_unit_window.cpp     layout, life cycle, inputs, keys and keypad, the motions,
//                           the solver binding and the result panels
//   two_unit_commands.cpp   the command bar and its panels, tables, closure, case files
//   two_unit_graph.cpp      the graph, freehand marks, the read-out and the mouse
//   two_unit_animation_view.cpp  the animation set-up panel and the run on the picture

#include <array>
#include <memory>

#include "forms/form.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/two_unit/two_unit_animation.h"
#include "timedistance/two_unit/two_unit_file.h"
#include "timedistance/two_unit/two_unit_tables.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class AnimationRunner;
class CursorOverlay;
class PictureBox;
class SpeedCurveCaptions;
class TablePanel;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::tdmv {

// ---- The window's controls by name ---------------------------------------------------
// Each control index is written once, here; the inputs are named in two_unit_model.h.

// The panels Frame(i).
namespace panel {
inline constexpr int Tables = 0, Unit1Inputs = 1, Unit2Inputs = 2, Unit1Results = 3, Unit2Results = 4;
inline constexpr int Commands = 5, Unit1Motion = 7, Unit2Motion = 8, TableView = 9, Closure = 10, Graphics = 11;
inline constexpr int Animation = 12;
// Inside the animation panel: the unit choice of a distance total, the engagement
// grids, tracking, angles, 2D/3D, sizes, shapes, format, scenery, separations,
// the obstruction's style and the timer.
inline constexpr int TotalUnit = 13, Unit1Engagement = 14, Unit2Engagement = 15, Tracking = 16, Angles = 17;
inline constexpr int Dimension = 18, Sizes = 19, Display = 20, Format = 21, Scenery = 22, Separation = 23;
inline constexpr int ObstructionStyle = 29, Timer = 32;
// Inside the tables panel: the columns choice.
inline constexpr int TableColumns = 28;
constexpr int UnitInputs(int u) { return u == 2 ? Unit2Inputs : Unit1Inputs; }
constexpr int UnitResults(int u) { return u == 2 ? Unit2Results : Unit1Results; }
constexpr int UnitMotion(int u) { return u == 2 ? Unit2Motion : Unit1Motion; }
constexpr int UnitEngagement(int u) { return u == 2 ? Unit2Engagement : Unit1Engagement; }
}  // namespace panel

// The command buttons Command(i) and the table view's buttons CommandTA(i).
namespace cmd {
inline constexpr int TablesCancel = 0, ClosureCancel = 1, ClosureExecute = 2, TimeTable = 3, Distance1Table = 4;
inline constexpr int Closure = 5, Animation = 6, Graphics = 7, Formulae = 8, TablesExecute = 9, Distance2Table = 10;
inline constexpr int GraphExecute = 11, GraphCancel = 12, AnimationCancel = 13, AnimationExecute = 14;
inline constexpr int OpenFile = 15, SaveFile = 16;
inline constexpr int TableReturn = 1, PreviousPage = 2, NextPage = 3;
}  // namespace cmd

// The option buttons OptionN(i) and the check boxes CheckN(i).
namespace choice {
// Option4: the tables' timing (TimingMode) and columns (TableColumnsMode).
inline constexpr int EndTogether = 1, StartTogether = 2, ColumnsSpeed = TableColumnsSpeed, ColumnsXY = TableColumnsXY;
// Option5: the graph's axis, then the kind of the animation's total.
inline constexpr int GraphTime = 1, GraphDistance = 2, TotalTime = 3, TotalDistance = 4;
// Option6: tracking.
inline constexpr int ToImpact = 0, FromStart = 1;
// Option7: the view of the parallel format, then the format.
inline constexpr int View2D = 0, View3D = 1, Parallel = 2, Format360 = 3;
// Option8, Option14: the shape of unit 1 and 2 (AnimationSetup::shape).
inline constexpr int Arrowhead = 0, Rectangle = 1, Circle = 2, Point = 3;
// Option9: the obstruction's style (AnimationSetup::obstructionStyle).
inline constexpr int ObstructionPoint = 0, ObstructionBlock = 1, ObstructionRing = 2;
// Option12: the unit whose distance is the animation's total.
inline constexpr int TotalUnit1 = 1, TotalUnit2 = 2;
// Option13: the animation's timer.
inline constexpr int TimerLow = 0, TimerHi = 1;
// Option10, Option11: the engagement points 1 to 9 of unit 1 and 2, 5 the centre.
inline constexpr int EngagementCentre = 5;
// Check1: the tracks; Check2: "Activate" (pause at separation); Check3, Check4: "Send
// to Document" of the tables and the closure.
inline constexpr int PlotTrack = 0, PlotPointToPoint = 1, Activate = 0, SendToDocument = 0;
}  // namespace choice

// Labels that are no input or result row: the animation panel's SetupLabel(i), the
// graphics panel's default Data(i) and the places of the table view's heads
// TablePanel::summary(i).
namespace label {
inline constexpr int RingUnit = 5, ObstructionUnit = 7, ObstructionStyleCaption = 8, BearingCaption = 9;
inline constexpr int EngagementCaption = 12, InitialSeparationUnit = 14, PauseSeparationUnit = 17;
inline constexpr int GraphDefault = 100;
inline constexpr int IntervalCaption = 0, Unit1Head = 1, Unit2Head = 2, IntervalHead = 3, Angle1Head = 4;
inline constexpr int Angle2Head = 5, KeyedUnitHead = 6;
}  // namespace label

// Data(i) and ResultCaption(i): result row `row` of unit u.
constexpr int ResultLabelIndex(int u, int row) { return ResultRowCount * (u - 1) + row; }

class frmTDMV : public Form {
    Q_OBJECT
public:
    explicit frmTDMV(QWidget* parent = nullptr);
    ~frmTDMV() override;
    static ModuleInfo moduleInfo();

    // ---- Window data -----------------------------------------------------------------
    TwoUnitCase Case;         // both units as typed: motions and inputs
    TwoUnitResult Result;     // the last solve: both result panels, what the tables and graph read
    int LastCommand = 0;      // the last cmd:: the command bar or a panel ran
    int AnimationViewOn = 0;  // 1 while the animation panel (not the graphics panel) was opened last
    int ReadoutOff = 0;       // 1 while Ctrl has turned the graph's cursor read-out off
    int DistanceUnit = 0;     // the unit (1, 2) whose distance is the animation's total
    double LoadedTotal = 0;   // the time total a case file brought (s)
    // The default total as the graphics and animation panels show it (s, or the length
    // unit on show).
    double DefaultShown = 0;
    PanelInputs Inputs;  // the panel inputs 29..33 as typed; 17..28, 34, 35 are Case.setup
    // "Time" found the table interval blank: a time table runs at .5 s until the
    // interval is typed or the window is shown again, its box left blank.
    bool HalfSecondInterval = false;
    // The choices clicked on the animation set-up panel (shapes, obstruction style,
    // timer, plots); its inputs stay in Case.setup, and animationSetup() gives both.
    AnimationSetup Setup;
    std::array<int, 3> EngagementPoint{};  // of unit 1 and 2 (index 1, 2): 1 to 9, 0 none chosen
    int TrackingOption = 0;                // choice::ToImpact or FromStart
    // The format marker of the last case file this window read (0 none): a hand-over
    // file keeps "From Start" and "Parallel" in this window only.
    int CaseFormat = 0;
    bool handOverRules() const { return HandOverRulesApply(CaseFormat); }

    // ---- Controls ----------------------------------------------------------------------
    // The option groups and check boxes, their members named in `choice::`.
    ControlArray<QRadioButton> Option1, Option2, Option3;    // by unit: acceleration, deceleration, constant
    ControlArray<QRadioButton> Option15;                     // the factor pick-up, by the factor input of each unit
    ControlArray<QRadioButton> Option4;                      // the tables' timing and columns
    ControlArray<QRadioButton> Option5;                      // the graph's axis and the animation total's kind
    ControlArray<QRadioButton> Option6, Option7;             // tracking; format and view
    ControlArray<QRadioButton> Option8, Option14;            // the shape of unit 1 and 2
    ControlArray<QRadioButton> Option9;                      // the obstruction's style
    ControlArray<QRadioButton> Option10, Option11;           // the engagement point of unit 1 and 2
    ControlArray<QRadioButton> Option12, Option13;           // the total's unit; the timer
    ControlArray<QCheckBox> Check1, Check2, Check3, Check4;  // tracks; "Activate"; send tables, closure
    ControlArray<QPushButton> Command, CommandTA;            // by cmd::
    ControlArray<QLabel> Heading, UnitText;                  // heading and unit label by input index
    ControlArray<QLabel> InputsCaption, CountLabel, SpeedOrderLabel;  // by unit
    ControlArray<QLabel> ResultCaption, Data;                         // by ResultLabelIndex
    ControlArray<QLabel> SetupLabel;  // units and captions of the set-up panel, by `label::`
    QLabel *GraphDefaultLabel = nullptr, *AnimationDefaultLabel = nullptr;  // default totals
    TablePanel* tableView = nullptr;                                        // in panel::TableView
    PictureBox* Picture1 = nullptr;
    std::unique_ptr<CursorOverlay> readout;
    std::unique_ptr<SpeedCurveCaptions> graphCaptions;
    // The run's read-out panels over the picture: captions and values (AnimationReadouts),
    // and the compass letters of the plan view.
    QWidget* panel360 = nullptr;
    QWidget* panelParallel = nullptr;
    ControlArray<QLabel> Caption360, Readout360, CaptionParallel, ReadoutParallel, CompassLabel;
    QLabel* data(int u, int row) const { return Data(ResultLabelIndex(u, row)); }
    QLabel* labelout(int u, int row) const { return ResultCaption(ResultLabelIndex(u, row)); }

    // ---- Inputs and motions ----------------------------------------------------------------
    void Option1_Click(int u);
    void Option2_Click(int u);
    void Option3_Click(int u);
    void Option15_Click(int index);
    void ShowMotionLayout();
    void ShowFactorCaptions(int u);
    // Puts the editor on unit 1's first input on show.
    void FocusFirstUnitInput();
    void ShowInputFrames();
    void HideInputFrames();
    // The inputs and panels hidden, the picture over the whole window (graph and runs).
    void CoverWithPicture();

    // ---- Commands, panels and tables -------------------------------------------------------
    void Command_Click(int index);
    void CommandTA_Click(int index);
    void Option4_Click(int index);
    void Option5_Click(int index);
    void InitTableOptions();
    // What the panel inputs apply to the tables and the animation: what is typed, with
    // the choices in force and the interval "Time" gave.
    PanelValues panelValues() const;
    // The units the totals and the interval are typed in, by the choices in force.
    PanelUnitChoice unitChoice() const;
    // The default total put into input `index` (33, 34) in that input's unit.
    Quantity defaultTotalFor(int index) const;
    void BuildTables();
    // "Send to Document" is checked on the tables or the closure panel; and both cleared.
    bool sendingToDocument() const;
    void stopSendingToDocument();
    // Which table the tables panel builds and how.
    TableRequest tableRequest() const;
    QString TableAxisLetter = QStringLiteral("T");
    int TimingMode = 0, TableColumnsMode = 0, TablePage = 0, TablePageCount = 0, DistanceTableUnit = 1;
    bool ClosureMode = false;

    // ---- Graph ------------------------------------------------------------------------------
    void DrawTimeDistanceGraph();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void ReturnToInputs();
    void HideCursorReadout();
    const TwoUnitGraphLayout& graphLayout() const { return graphLayout_; }
    GraphMaxima graphMaxima;

    // ---- Animation ----------------------------------------------------------------------------
    // The set-up a run takes now: the choices in force and the inputs as typed.
    AnimationSetup animationSetup() const;
    // The obstruction's style and bearing, shown while its distance is not 0.
    void ShowObstructionControls();
    void Option6_Click(int index);
    void Option7_Click(int index);
    void AnimateUnits();
    AnimationRunner* runner() const { return runner_; }
    const TwoUnitAnimation* animation() const { return animation_.get(); }
    // The run's read-outs on the panels over the picture.
    void ShowAnimationReadouts();

    bool Form_KeyDown(int keyCode, int shift) override;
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

private:
    void build();
    void buildUnitFrame(int u);
    void buildOutputs(int u);
    void bindUnit(int u);
    void bindPanelInputs();
    void buildCommandBar();
    void buildTablePanels();
    void buildGraphicsPanel();
    void buildAnimationPanel();
    void buildPicture();
    bool pictureShown() const;
    // Shows panel `frame` beside the inputs and scrolls the page to it, so a panel opened
    // while the page is scrolled elsewhere opens in view.
    void showPanel(int frame);
    void showTablePage(const TablePageView& page);
    TdmFile collectFile() const;
    void applyFile(const TdmFile& f);

    TwoUnitGraphLayout graphLayout_;
    AnimationRunner* runner_ = nullptr;
    std::unique_ptr<TwoUnitAnimation> animation_;
    std::unique_ptr<AnimationCanvas> canvas_;
    bool resizing_ = false;
};

}  // namespace molvane::tdmv
