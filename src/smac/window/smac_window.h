#pragma once
// frmSMAC: the SMAC collision-simulation window. It keeps one SmacModel (the card
// deck the window edits and the window's own state), reads and writes it as ".si5"
// card decks ("LastFile.si5" at open and close, the linear momentum window's
// "LMTransfer.si5" once), and runs the collision engine smacMO on it from its command
// bar: the LAMBDA question first, the run's files, the engine started without
// waiting (the standby panel shows and Run is disabled until it ends), then the
// results panel or the engine's own word on what went wrong. The datasets panel lists
// the engine's outputs, exports the position histories and opens a dataset in the
// configured word processor.
//
// The card panels, the field editor and the scene, graph and animation views are
// added to this class by their own parts: Label(n) is card field n (n = 0: the
// subtitle), Frame(n) card panel n, and the hooks below (ShowOptionalCardPanel,
// showCardFields, the view commands) are where they come in.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/case_opening.h"
#include "core/helper_programs.h"
#include "forms/form.h"
#include "forms/untaken_texts.h"
#include "platform/process.h"
#include "smac/deck/smac_model.h"
#include "smac/editor/wheel_tables.h"
#include "smac/run/engine_run.h"
#include "smac/scene/scene_plan.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;

namespace molvane {
struct ModuleInfo;
class PictureBox;
class Surface;
}  // namespace molvane

namespace molvane::smac {

// Why vehicle 2's restitution typed changes no run (the run takes the V1(+V2) ones).
inline const QString V2RestitutionUnusedNote =
    QStringLiteral("Kept in the deck only: a run takes the V1(+V2) coefficients");

// Why an Overall Width not above its track width runs a vehicle twice as wide: the
// run's input carries it as the half width (%1 the width the run takes, %2 its unit).
inline const QString WidthTakenAsHalfNote =
    QStringLiteral("Not above the Track Width: the run takes it as half the width, a vehicle %1 %2 wide");
// Why one above twice its track width runs a narrower vehicle: the run halves it again.
inline const QString WidthHalvedAgainNote = QStringLiteral(
    "Above twice the Track Width: the run halves it until it is not above the Track Width, a vehicle %1 %2 wide");

// Why the second column of C(1) (TChange1 to Tint4) changes no run: the engine's input
// has no card for them.
inline const QString IntervalChangesUnusedNote =
    QStringLiteral("Second column (TChange, Tint): kept in the deck only, not used by the run");

// Why a damage code longer than its card field keeps only its first 8 characters in
// the deck (%1 what the deck keeps).
inline const QString CdcCutNote = QStringLiteral("Longer than its card field (8 columns): the deck keeps \"%1\"");

// The command bar's buttons by index (there is no 16).
namespace cmd {
inline constexpr int Options = 0, Open = 1, Save = 2, CodesManual = 3, Close = 4, Datasets = 5, Run = 6, Graphics = 7,
                     Animation = 8, DxfConverter = 9, PreviousPage = 10, CancelPages = 11, NextPage = 12, Scene = 13,
                     DataGraphics = 14, DataAnimation = 15, Bitmap = 17;
}

// The panel of the command bar (the card panels are 0 to 15).
inline constexpr int CommandBarFrame = 99;
// The subtitle's input (the card fields are 1 to 173).
inline constexpr int SubtitleInput = 0;
// The unit buttons (Command2).
namespace unitbutton {
inline constexpr int Input = 1, Output = 2;
}
// The card panels (Frame(n)) by what they hold.
namespace panel {
inline constexpr int RunStrip = 0, ProgramControl = 1, InitialConditions = 2, Dimensions = 3, Tires = 4,
                     WheelTables = 5, Friction = 6, Collision = 7, Restitution = 8, DamageCards = 10,
                     PositionCards = 14;
}
// "1 Vehicle" and "2 Vehicles" (Option2).
namespace vehiclecount {
inline constexpr int OneVehicle = 0, TwoVehicles = 1;
}
// The vehicle import and diagram buttons of the dimensions panel (Command3).
namespace vehicleimport {
inline constexpr int ToVehicle1 = 0, ToVehicle2 = 1, CallLite = 2, Cancel = 3, CallLiteInstalled = 4, CallFull = 5,
                     Diagram1 = 6, Diagram2 = 7;
}
// The tyre stiffness calculator's buttons (Command7) and values (Label2).
namespace calc {
inline constexpr int Vehicle1 = 0, Vehicle2 = 1, Close = 2, Transfer = 4, StaticMargin = 5, Stiffness = 6;
inline constexpr int AxleA = 71, AxleB = 72, Mass = 73;
}  // namespace calc
// The yaw-inertia calculator's buttons (Command5).
namespace ymoi {
inline constexpr int Open = 0, ToVehicle1 = 1, ToVehicle2 = 2, Close = 3, Refresh = 4;
}
// The exchange files' buttons (CommandAS): 1..6 the files.
namespace exchange {
inline constexpr int StartProgram = 0, Close = 7;
}
// The table window's buttons (Command1): table t opens with OpenTable + t - 1 and resets
// with ResetTable + t - 1; its time lines (Label5) 1..3.
namespace tablecmd {
inline constexpr int Close = 0, OpenTable = 1, ResetTable = 5, PreviousPage = 10, NextPage = 11;
inline constexpr int FirstTable = 1, ThirdTimeLine = 3;
}  // namespace tablecmd
// The animation's boxes (Check9): the vehicle-1 box of a pair, vehicle 2's the next.
namespace box {
inline constexpr int LineWidth = 0, AccelerationVector = 1, VelocityVector = 3, CgTrace = 5, TyreTrace = 7,
                     RestPositions = 9, Bitmap = 10;
}
// The result views' vehicle choices (Option4), the project-file buttons (Command11) and
// the pointer read-outs (Label31, Label32).
namespace resultview {
inline constexpr int Exemplar = 1, Smac = 2, HeldCrushFile = 3, Crush = 4;
inline constexpr int LoadProject = 1, SaveProject = 2;
inline constexpr int ReadoutX = 1, ReadoutY = 2;
}  // namespace resultview
// The scene and animation buttons (Command6), the scene's boxes that act as commands
// (Check1, besides the table switches 1..4) and its axis labels (Label27).
namespace view {
inline constexpr int Cls = 0, PanUp = 1, PanDown = 2, PanLeft = 3, PanRight = 4, ZoomIn = 5, ZoomOut = 6, Faster = 7,
                     Slower = 8, ZoomExtents = 9, Repeat = 10, Rotate = 11, Demo = 13, StepBack = 14, StepOn = 15;
inline constexpr int Transfer = 5, Center = 6, Reset = 7;
inline constexpr int PlusX = 0, PlusY = 1;
}  // namespace view
// The calculator's inputs: input CalculatorInput + i is its value i (0 the static
// margin, 1..4 the stiffness of RF, LF, RR, LR).
inline constexpr int CalculatorInput = 200;
// The table window's cells: column k (0 time, 1 RF, 2 LF, 3 RR, 4 LR), row r (1..100).
inline constexpr int TableCellBase = 1000;
// The scene's boxes: input SceneBoxInput(i) is box i (1..12 the positions, 13 and 14 the
// marker's y and x; see scene::SceneBoxCaptions).
inline constexpr int SceneBoxBase = 300;
inline constexpr int SceneBoxInput(int box) { return SceneBoxBase + box; }
inline int TableCellInput(int column, int row) { return TableCellBase + column * 100 + row; }

// The help document "Codes - Manual" opens, and the page on the input codes of the
// public SMAC model it opens in the browser beside it.
inline const QString CodesManualPdf = QStringLiteral("SMACCodesManual.pdf");
// The scratch file of the graphics the window removes when it closes.
inline const QString GraphicsScratchName = QStringLiteral("msmacMO.GS2");
inline const QString StandbyText = QStringLiteral("Simulation in progress....Please Standby");
inline const QString RunCaption = QStringLiteral("smacMO Simulation");
inline const QString RunTip = QStringLiteral("Runs the smacMO Simulation Engine");
inline const QString ThinningCaption = QStringLiteral("CSV:  Intvl @ .033 s");

// The inputs of the result views, typed like card fields: the graph's time limit (in
// output intervals, the slider's value) and the animation's fit, which the ".sas" file
// keeps (scale, pans, interface shifts, rotation).
namespace rin {
inline constexpr int SliderLimit = 400, FitScale = 401, FitPanH = 402, FitShiftH = 403, FitPanV = 404, FitShiftV = 405,
                     FitRotation = 406;
}
inline constexpr int FirstResultInput = rin::SliderLimit, LastResultInput = rin::FitRotation;

struct ResultViews;
struct FrameView;
class AnimationPlayer;

class frmSMAC : public Form {
    Q_OBJECT
public:
    explicit frmSMAC(QWidget* parent = nullptr);
    ~frmSMAC() override;
    // The module this window class is: tag "SI5", card decks ".si5".
    static ModuleInfo moduleInfo();

    // ---- Window data -------------------------------------------------------------------
    SmacModel Model;
    SmacCase& Case = Model.deck;
    SmacWindowState& State = Model.window;
    // The crush files of the two vehicles the damage view draws.
    const std::array<QString, 2>& vehicleFiles() const { return vehicleFiles_; }

    // ---- Controls -----------------------------------------------------------------------
    ControlArray<QPushButton> Command;   // the command bar (see cmd)
    ControlArray<QRadioButton> Option1;  // the fourteen datasets of "View Data"
    QPushButton* Command4 = nullptr;     // "View"
    QPushButton* DataClose = nullptr;    // "Close" of "View Data"
    QGroupBox* Frame2 = nullptr;         // the results panel
    QGroupBox* Frame3 = nullptr;         // "View Data"
    QGroupBox* Frame5 = nullptr;         // the standby panel
    QLabel* Label28 = nullptr;           // its text
    QCheckBox* Check10 = nullptr;        // "CSV:  Intvl @ .033 s"

    // The card side (Label(n) is card field n; the calculator's inputs and the table
    // window's cells are inputs too, see CalculatorInput and TableCellInput).
    ControlArray<QRadioButton> Option2;     // "1 Vehicle", "2 Vehicles"
    ControlArray<QPushButton> Command2;     // 1 input units, 2 output units
    QPushButton* Command8 = nullptr;        // "smacMO": the deck mode
    QLabel* IntervalChangesNote = nullptr;  // C(1): the interval changes are kept in the deck only
    ControlArray<QLabel> Label8;            // 1..4: A1 + B1, XF1 + XR1, A2 + B2, XF2 + XR2
    ControlArray<QLabel> UnitLabel;         // the unit caption beside card field n
    ControlArray<QLabel> FieldCaption;      // the row caption of card field n
    ControlArray<QCheckBox> Check1;         // 1..4: the tables' switches
    ControlArray<QCheckBox> Check2;         // 1..4: "T-Intvl" (ticked) or "#Entries"
    ControlArray<QCheckBox> Check13;        // 1..4: collision detect (entry mode 2)
    ControlArray<QPushButton> Command1;     // 1..4 open a table, 5..8 reset, 0 Close, 10 Previous, 11 Next
    QGroupBox* Frame1 = nullptr;            // the table window
    QGroupBox* Frame9 = nullptr;            // "Reset Data Arrays"
    ControlArray<QLabel> Label5;            // 1..3: the table window's time lines
    QLabel* Label7 = nullptr;               // the page caption
    QLabel* TableLimitNote = nullptr;       // a fixed interval's times past the entries a table holds
    ControlArray<QLabel> Label3;            // 1..25: row numbers
    QGroupBox* Frame24 = nullptr;           // "Optional Card 24" (page 2)
    QGroupBox* Frame241 = nullptr;          // "Optional Card 24-1" (page 3)
    ControlArray<QRadioButton> Option7;     // 1..8: the damaged surfaces of vehicles 1 and 2
    ControlArray<QRadioButton> Option8;     // 71, 72: the drag-factor pick-ups of XMU1 and XMU2
    QGroupBox* Frame4 = nullptr;            // the tyre stiffness and static margin calculator
    ControlArray<QLabel> Label2;            // 71..73: a, b and FMASS in the calculator
    ControlArray<QPushButton> Command7;     // 0 "V1", 1 "V2", 2 Close, 4 Transfer, 5 static margin, 6 stiffness
    QGroupBox* FrameYMOI = nullptr;         // "Yaw Moment of Inertia Calculations"
    ControlArray<QLabel> Label10;           // its values (4/5 mass, 8/9 L, 10/11 W, 16/17 C2CG, 13/14 I)
    ControlArray<QPushButton> Command5;     // 0 open, 1/2 transfer to V1/V2, 3 Close, 4 Refresh
    ControlArray<QPushButton> Command3;     // the import buttons of the card 4/5 panel
    QGroupBox* FrameAS = nullptr;           // the exchange files
    ControlArray<QPushButton> CommandAS;    // 0 start the program, 1..6 the files, 7 Close
    ControlArray<QLabel> LabelAS;           // 1..6: the vehicles in the exchange files

    // The page on the SMAC input codes "Codes - Manual" opens in the browser.
    QString CodesPageUrl = MakerPage(QStringLiteral("smac-codes/"));

    // ---- Engine ---------------------------------------------------------------------------
    // How the window starts the engine; tests hand a ScriptedProcessStarter's.
    void setProcessStarter(ProcessStarter starter) { starter_ = std::move(starter); }
    // How the window starts the outside vehicle-data program; tests hand a fake.
    void setProgramRunner(ProcessRunner runner) { programRunner_ = std::move(runner); }
    // The last run's end, as the window took it.
    const EngineOutcome& lastOutcome() const { return outcome_; }

    // ---- Card editor --------------------------------------------------------------------------
    // Window fields of the editor (see the editor model, smac/editor).
    int TireCalcVehicle = 0;
    int WheelTableOpen = 1, WheelTablePage = 0, WheelTableLastPage = 0, WheelTablePageRows = 0, WheelTableEntries = 0;
    int WheelColumn = 0;
    int ShownVehicle = 1, ExchangeSlot = 1;
    bool DatabaseImportPending = false;
    // The cells of the table window that held no number when the page was stored.
    std::vector<std::pair<int, int>> MarkedCells;

    void Option2_Click(int index);
    void SetCardFieldsByVehicleCount();
    void HideCardPanels();
    void ShowCardPanels();
    void Command2_Click(int index);
    void Command8_Click();
    void Command1_Click(int index);
    void Check2_Click(int table);
    void Option8_Click(int index);
    void Command7_Click(int index);
    void Command5_Click(int index);
    void Command3_Click(int index);
    void CommandAS_Click(int index);
    void ShowImportButtons();
    void ShowImportTargetButtons();
    // Card field n shown from the case in the configured decimals (the damage codes as
    // text, the ALAMB mark and the derived lengths with it): a value the window put into
    // the case (a transfer, a table's times). A field shown so holds what the case
    // holds, no longer a text typed into it.
    void ShowCardField(int index);
    // Whether a card field holds text that is no number ("abc", "12e" left, "1e40"), typed
    // and not shown from the deck since: the window then shows no result of the card
    // case (the wheelbase and overall lengths, the yaw inertia), as that case is not the
    // one typed, and neither a Save nor a run writes it; the field's note says why.
    bool cardHoldsNoNumber() const { return untaken_.anyIn(FirstField, LastField); }
    // Notes each Overall Width that runs a vehicle of another width (WidthTakenAsHalfNote,
    // WidthHalvedAgainNote).
    void noteWidthsTheRunTakes();
    // The inputs (card fields, the table's cells) whose text holds no number, in input
    // order: what a run says it cannot write.
    std::vector<int> noNumberInputs() const { return untaken_.inputs(); }
    // The text a value is entered with, as typing it would (cut to the decimals shown).
    void enterCardValue(int index, double value);

    // ---- Result views: graphs and damage views (smac_graphs.cpp), the animation ----------
    // (smac_animation.cpp), which of them shows (smac_results.cpp)
    QGroupBox* ResultFrame = nullptr;     // the result view with its choices
    PictureBox* ResultPicture = nullptr;  // the result view: a vehicle or a graph
    ControlArray<QRadioButton> Option3;   // 1 "V1", 2 "V2"
    ControlArray<QRadioButton> Option4;   // 1 "Exemplar", 2 "SMAC", 3 (no caption), 4 "CRUSH"
    ControlArray<QRadioButton> Option5;   // 1..6 the graphs
    QCheckBox* Check7 = nullptr;          // "Timed"
    QCheckBox* Check12 = nullptr;         // the card 80/85 damage over the vehicle views
    // The graph's time limit in output intervals (with the typed limit), or the zoom of
    // the exemplar view: 3.5 twips per foot a step.
    QSlider* Slider3 = nullptr;
    QLabel* ResultReadout = nullptr;      // the result view's read-out line
    QGroupBox* AnimationFrame = nullptr;  // the animation view with its choices
    PictureBox* Picture2 = nullptr;       // the animation
    ControlArray<QRadioButton> Option6;   // 0..8 the display intervals
    ControlArray<QCheckBox> Check9;       // 0 "LW", 1/2 "aV", 3/4 "vV", 5/6 "cG", 7/8 "TT", 9 "RP", 10 "BP"
    ControlArray<QWidget> Frame10;        // the data strips: 1 above the animation, 2 below
    QWidget* Frame7 = nullptr;            // the display intervals and "LW"
    ControlArray<QLabel> Label29;         // 0..10 the animation's read-outs
    ControlArray<QLabel> Label31;         // 1 "X =", 2 "Y =": the point while a protocol waits
    ControlArray<QLabel> Label32;         // 1 "Cursor (X) =", 2 "Cursor (Y) =" on a background picture
    ControlArray<QPushButton> Command11;  // 1 "Load Project File", 2 "Save Project File"
    QPushButton* Option12 = nullptr;      // the bitmap scaling protocol
    QPushButton* Option10 = nullptr;      // the collision-interface positioning protocol
    QPushButton* LeaveViews = nullptr;    // back to the cards

    // The results of the latest engine run as the views read them.
    void DrawResultGraphs();
    void DrawResultView();
    // Whether a run goes on while cards the last deck read did not reach hold only the
    // 0 the reading left (it asks then).
    bool runsWithCardsNotRead();
    // The unit captions and the damage codes keep the room their widest takes.
    void keepCardColumnsInPlace();
    // Ticks the damage view or graph that State says is drawn, and no other.
    void showChosenView();
    void Option3_Click(int index);
    void Option4_Click(int index);
    void Option5_Click(int index);
    void Check7_Click();
    void Check12_Click();
    // The slider moved: the graph to that interval, or the exemplar at that zoom.
    void Slider3_Change(int value);
    // The slider let go: the graph from a new read of the datasets, or the animation again.
    void Slider3_Click();
    // The animation view: set up, background fitted ("smacTemp.bmp"), player started.
    void ShowGraphicsView();
    // Starts the player with the view's settings, or restarts it at its next record when
    // it runs: what the display-interval options, the view buttons and a right click on
    // the stopped picture call.
    void PlayAnimation();
    // The "#" and "Ctrls" toggles (State.HideReadouts, State.HideAnimationControls) and
    // the graph colours on the data strips and read-outs.
    void ApplyOverlayVisibility();
    // At each replay: the overlay, then the graph colours on the animation's controls.
    void StyleAnimationView();
    // At each clear of the picture: the fitted background picture behind it while "BP" is
    // ticked, a picture is on and the display interval is 7 or less; else none.
    void LoadAnimationBackground();
    // Space pauses and resumes; Right steps on, Left (and keypad minus, comma, minus) back.
    bool AnimationKey(int keyCode);
    void Command11_Click(int index);
    void Option12_Click();
    // One step of the positioning: armed after a confirmation, it asks for a click on
    // the current collision interface (none on a linear-momentum transfer), then for
    // the target, and the next pass moves the drawing so the interface lands there.
    void Option10_Click();
    void Picture2_MouseDown(int button, double x, double y);
    // The cursor read-outs and freehand marks on the animation.
    void Picture2_MouseMove(int button, double x, double y);
    // Stops the player and the timed graph and hides the result and animation views.
    void closeResultViews();
    // The player of the running animation (null when none was started).
    AnimationPlayer* animationPlayer() const;
    void animationTick();

    // ---- Procedures -------------------------------------------------------------------------
    void Command_Click(int index);
    void Command4_Click();  // "View"
    // Shows optional-card page `page` (0: none); the card panels come with their own part.
    void ShowOptionalCardPanel(int& page);
    void UpdateRunButton();
    // Writes "Vdisplay.si5" for State.CurrentVehicle; false when it could not be written
    // (State.DrawDamage is cleared when the damage code names no side).
    bool WriteVehicleDisplayFile();
    // Makes "DamageV1.DAT" and "DamageV2.DAT" from the engine's "Damage.dat".
    void SplitDamageFile();
    // Draws the damage profile of State.GraphItem's vehicle on `s`, scaled by
    // State.DamageViewScale and placed at State.GraphOrigin.
    void Damage(Surface& s);
    // The animation ends a close it deferred through this.
    void finishDeferredClose();

    // ---- Scene, vehicle diagram, leaving the views (smac/scene/scene_window.cpp) ----------
    SceneState Scene;
    std::map<int, QString> sceneNoNumberSaid_;  // the box texts said to hold no number
    QWidget* SceneFrame = nullptr;              // the scene's controls and its picture
    QWidget* CardColumns = nullptr;             // the card panels and the result views, hidden while the scene is on
    PictureBox* Picture1 = nullptr;             // the scene plan and the vehicle diagram
    // The position labels "S1".."B2" are drawn on the plan (Plan.labelBoxes) and
    // dragged there: press on one, move, release.
    ScenePlanLayout Plan;
    std::array<double, 2> MarkerScreen{};  // where the diagram's marker point lies, twips
    ControlArray<QCheckBox> Check5;        // 1..12 apply box i
    ControlArray<QRadioButton> Option9;    // 1 "Inches", 2 "Feet": the nudge step
    ControlArray<QPushButton> Command9;    // 1..4 nudge vehicle 1 (X+, X-, Y+, Y-)
    ControlArray<QPushButton> Command10;   // 1..4 nudge vehicle 2
    ControlArray<QPushButton> Command6;    // the scene and animation buttons (see Command6_Click)
    QPushButton* SceneClose = nullptr;     // back to the cards from the plan or the diagram
    // The view's command bar (Command6 0..13, "#", "Ctrls", "Reset"): it sits above the
    // picture on show, the plan's or the animation's (placeViewBar); the step buttons
    // 14 and 15 stay on the animation.
    QWidget* ViewBar = nullptr;
    enum ViewBarSlot : int { PlanSlot, AnimationSlot };
    std::array<QWidget*, 2> ViewBarSlots{};  // where the view bar sits in the plan and in the animation
    ControlArray<QLabel> Label27;            // 0 "+X", 1 "+Y"
    QCheckBox* Check3 = nullptr;             // "Grid"
    QCheckBox* Check4 = nullptr;             // "#"
    QCheckBox* Check11 = nullptr;            // "Ctrls"
    QSlider* Slider1 = nullptr;              // the diagram's zoom (x 5 units per foot)
    QSlider* Slider2 = nullptr;              // the plan's zoom
    QLabel* Label13 = nullptr;               // the diagram's title
    // Replays the animation: what the scene controls and Option6_Click call
    // (PlayAnimation unless a test put its own here).
    std::function<void()> RunAnimation;
    // The window's result view draws the vehicle through DrawVehicleDiagram with this set.
    bool DamageViewOn = false;

    void FitSceneScale();
    void LoadScenePositions();
    void DrawScenePlan();
    void ApplyScenePositionEdits();
    // Whether `text` of scene box `box` (0 the marker's pair) was said to hold no number
    // when last applied; it is remembered as said from now.
    bool saidBefore(int box, const QString& text);
    // Whether card field `field` holds text with no value of its own (a text that is no
    // number, or a number whose exponent is still to be typed).
    bool cardFieldHoldsNoValue(int field) const;
    // Applies position box `box` (1..12) to its member; false, the member without a
    // value, when its text is no number.
    bool applySceneBox(int box);
    void Check5_Click(int box);
    void Text1_Change(int box);
    // The value scene box `box` holds (none: blank, or text without a value), and
    // whether it holds text without a value.
    std::optional<double> sceneBoxValue(int box) const;
    bool sceneBoxHoldsNoNumber(int box) const;
    // Puts `value` (none: blank) into scene box `box` through its row, shown as `text`;
    // a box whose text changes turns pink.
    void showSceneBox(int box, std::optional<double> value, const QString& text);
    // White: the box is applied; pink: its text changed since.
    void markSceneBox(int box, bool applied);
    // Completes the value typed into the scene box being edited, as its apply reads it.
    void completeSceneBoxEdit();
    // The member of position box `box` in the box's unit, every digit.
    double sceneBoxMember(int box) const;
    void Option9_Click(int option);
    void ShowNudgeStepTips();
    void Command9_Click(int index);
    void Command10_Click(int index);
    void Check3_Click();
    void Check4_Click();
    void Check11_Click();
    void Command6_Click(int index);
    void Check1_Click(int index);
    // A press on position label `index` (1..6), (x, y) inside it from its top-left
    // corner, x to the right and y downwards (scale units).
    void Label25_MouseDown(int index, int button, double x, double y);
    // A dragged label let go at (px, py) on the plan (the picture's scale units).
    void Picture1_DragDrop(double px, double py);
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void DrawVehicleDiagram();
    // The card panel's "V 1" / "V 2": the diagram of that vehicle (its marker point kept
    // only while it belongs to the same vehicle).
    void DiagramButton_Click(int vehicle);
    // Ends whichever view is on (the player stopped) and returns to the card panels.
    void LeaveGraphicsView();
    // Empties the scene's boxes that hold text without a value, their reasons with them.
    void dropSceneBoxTexts();
    // The animation mode options (the display intervals): records the mode and starts
    // the animation again.
    void Option6_Click(int index);

    // Reads and writes card decks: the deck is no case-file text.
    bool loadCase(const QString& name) override;
    bool saveCase(const QString& name) override;
    // The last deck is kept at every close: a close asks first while an input the deck
    // holds has text that is no number. The calculator's values and the scene's boxes
    // are kept beside the deck, which writes nothing of them.
    bool savesWithTextIn(int index) const override {
        return !bindings().inputField(index) || (index >= CalculatorInput && index < CalculatorInput + 5) ||
               (index > SceneBoxBase && index <= SceneBoxInput(MarkerXBox));
    }
    bool savesLastCaseOnClose() const override { return true; }

    std::vector<FormView> layoutViews() override;

    bool Form_KeyDown(int keyCode, int shift) override;
    void Label_Click(int index) override;

protected:
    KeyWalk keyWalk() const override;
    SolveStatus solve() override;
    void prepareEdit(int index) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void dragFactorDone(int index) override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void autoLoadCase() override;
    void autoSaveCase() override;

private:
    void build();
    void buildScene(QWidget* page);
    void openScene();
    void showTableSwitch(int table);
    void showSceneControls(bool plan);
    void placeViewBar(bool animation);
    void Picture1_MouseMove(int button, double x, double y);
    void Picture1_MouseUp(double x, double y);
    void nudge(int box, bool up);
    void transferScene();
    void centreScene();
    void rotateAnimation();
    void redrawView();
    QWidget* sceneHost_ = nullptr;
    bool dragging_ = false;
    std::array<std::int16_t, 2> dragGrab_{};  // where in the label the drag took it
    void buildCommandBar(QWidget* page);
    void buildResultPanels(QWidget* page);
    // The deck shown anew (at the load, after a deck is read): every field from the case,
    // no text typed before standing.
    void showCardFields();
    // A re-display: the fields in the configured decimals, a text that holds no number
    // standing with its reason.
    void redisplayCardFields();
    void buildCardPanels(QWidget* page);
    // The rows of the binding table over the card fields and the table's cells.
    void bindCardFields();
    ValueStore cardStore(int index);
    ValueStore cellStore(int column, int row);
    // The entry cell (column, row) of the page on show holds; null for a row not shown.
    double* cellEntry(int column, int row);
    // Input `index` shows the value it holds and holds no typed text any more.
    void showHeldValue(int index);
    void buildTablePanels(QWidget* page);
    void buildOptionPages(QWidget* page);
    void buildCalculators(QWidget* page);
    void buildExchangeFilesPanel(QWidget* page);
    void showDerivedLengths();
    void showAlambMark();
    void showTableBoxes();
    void showUnitCaptions();
    void layOutTablePage(bool opened);
    // What the message line says of table `table` that showed no row, and why.
    QString emptyTableText(int table, EmptyTableCause cause) const;
    void storeTablePage();
    void closeTableWindow();
    void clearTableCells(int which);
    void showStaticMargin(std::optional<double> fallback);
    void importVehicle();
    void listExchangeFiles();
    void runVehicleProgram();
    bool tableWindowShown() const;
    void showOptionPageButtons();
    void openDeck();
    void saveDeck();
    void closeResults();
    void showDatasets();
    void run();
    void engineEnded(const ProcessResult& end);
    void chooseBitmap();
    void tell(const QString& text, int icon);
    DeckHeader deckHeader(const QString& fileName) const;
    // The vehicle files handed with an opening (none: the ones held stay).
    void takeVehicleFiles(const CaseOpening& opening);
    // While a deck is read (at the load or by an Open command): the deck's own units
    // apply.
    bool readingDeck() const;

    void buildResultViews(QWidget* page);
    void buildGraphView(QWidget* page);      // smac_graphs.cpp
    void buildAnimationView(QWidget* page);  // smac_animation.cpp
    bool resultInputChanged(int index);
    void scanDatasets();
    void showResultView(bool animation);
    // Record `record` of the run (retrace: the traces of the records before it at once).
    void drawAnimationRecord(std::size_t record, bool frame, bool retrace = false);
    void showAnimationReadouts();
    FrameView animationView() const;
    void applyFit();
    void showSliderLimit();

    std::unique_ptr<ResultViews> results_;
    ProcessStarter starter_ = RealProcessStarter();
    ProcessRunner programRunner_ = RealProcessRunner();
    std::unique_ptr<StartedProcess> engine_;
    QString enginePath_;
    EngineOutcome outcome_;
    // The file last chosen in this window's Open/Save window (a deck header names it).
    QString dialogFileName_;
    // The crush files of the two vehicles the damage view draws: handed over with the
    // linear momentum window's deck, or chosen when the view asks for one.
    std::array<QString, 2> vehicleFiles_;
    bool readingDeck_ = false;  // an Open command is reading a deck
    // The cards the last deck read did not reach, ending early, and that deck's name.
    std::vector<int> cardsNotRead_;
    QString cardsNotReadDeck_;
    // The card fields and table cells whose typed text holds no number: their stores
    // give no value while it stands, so nothing writes the one they kept; with the
    // value the input held as its editing began and the guard while a value is shown.
    UntakenTexts untaken_;
    // The calculator's values (0 the static margin, 1..4 the stiffness of RF, LF, RR, LR).
    std::array<Quantity, 5> calculatorValues_{};
    // The scene boxes' values (1..14), as typed or as the scene put them in.
    std::array<Quantity, 15> sceneBoxValues_{};
    // Calculator value k: a blank is 0, text without a value none.
    std::optional<double> calculatorValue(int k) const;
    // The tyre calculator's copy of its vehicle's a, b and mass (Label2 shows it), taken
    // from the card as it opens.
    std::array<double, 3> tireCalcCopies_{};
    void showTireCalcCopies();
    // Puts a value (none: blank) into calculator input k through its row.
    void showCalculatorValue(int k, std::optional<double> value);
    // Vehicle 2's restitution fields typed since the deck was read: each says that no
    // run takes it.
    std::set<int> typedV2Restitution_;
    // The close was told that inputs hold no number and goes on without writing the
    // last deck.
    // The rows of the table page on show (1..100).
    std::array<bool, 101> tableRowShown_{};
    // The column heads of the table page's four groups of rows (Time, RF, LF, RR, LR).
    std::array<std::array<QLabel*, 5>, 4> tableHeads_{};
    QScrollArea* tableScroll_ = nullptr;  // the table's cells
    // A click on the page beside any control ends the editing where it stands.
    void endEditing();
};

}  // namespace molvane::smac
