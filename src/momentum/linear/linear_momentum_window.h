#pragma once
// frmLM: the 360 linear momentum window. It binds its inputs to the typed case of
// linear_momentum_model.h (two units, one to four fragments a unit), switches the input
// modes (departure speed, friction and distance, delta-V inputs, the two inline
// collision options), solves through the shared momentum core on every keystroke and
// shows the impact speeds, the result panels and the formula texts. It keeps ".lmo"
// case files, imports the linear momentum transfer file (a hand-over from another
// module, or a file the user opens) and takes the post-impact speed of a unit from a
// motion-analysis file.

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <array>
#include <memory>
#include <vector>

#include "forms/form.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/linear/collision_deck.h"
#include "momentum/linear/linear_momentum_graphics_layout.h"
#include "momentum/linear/linear_momentum_model.h"

class QBoxLayout;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace molvane {
class AnimationRunner;
class LabelGrid;
struct ModuleInfo;
struct TableMenuWindow;
class PictureBox;
class TablePanel;
class TableWorkflow;
}  // namespace molvane

namespace molvane::lm {

struct LmTableCase;

class MomentumAnimationRun;

// The prompts between a unit's two forms of departure data.
namespace prompt {
inline const QString SpeedInput = QStringLiteral("Enter 0 to use mu/Dist Input");
inline const QString DragInput = QStringLiteral("Enter 0 to Return to Speed Input");
inline const QString DeltaVEnter = QStringLiteral("Enter X to use DeltaV Inputs");
inline const QString DeltaVLeave = QStringLiteral("Enter X to Return to Speed Input");
}  // namespace prompt

// What the last solve left: the values later commands (the inline Accept, AutoFill,
// the delta-V Execute) and other windows read.
struct SolverState {
    PerExit<double> SolverExitAngles{}, SolverExitWeights{}, PostImpactSpeeds{}, DepartureSpeeds{};
    PerExit<double> LevelDragFactors{}, SceneDragFactors{};
    double UnitWeight1 = 0, UnitWeight2 = 0;
    double ImpactSpeed1 = 0, ImpactSpeed2 = 0;
    double SolverApproachAngle2 = 0;
    int DiagramExitVehicle = 2;
    double RestitutionBySpeeds = 0;
    double ProposedSpeed3 = 0, ProposedSpeed4 = 0;
    // The inline collision of the "Accept" of "Inline Collision Options".
    double InlineCommonSpeed = 0, InlineClosingSpeed = 0, InlineEnergy = 0, InlineDeltaV1 = 0, InlineDeltaV2 = 0;
    double InlineWeight1 = 0, InlineWeight2 = 0;
    // The result panels.
    double DeltaV1 = 0, DeltaV2 = 0, PdofAngle1 = 0;
    // Whether the last solve found both units' delta-V and PDOF (one fragment a unit):
    // what the vector hand-over sends.
    bool ImpulseComplete = false;
    double ClosingSpeed = 0, SeparationSpeed = 0, ApproachAngleDifference = 0, ExitAngleDifference = 0;
    bool ExitOutsideApproachSector = false;
    QString RestitutionText;
    SolveStatus status = SolveStatus::NotEnoughInputs;
};

// What the result panels show, by name (internal units: ft/s, lb*s, ft*lbf, f/s*lbs,
// degrees); blank where the last solve formed nothing ("  N/A" on show).
struct LmResult {
    PerUnit<Quantity> impactSpeed, departureSpeed;
    PerUnit<Quantity> impulse, deltaV, lateralDeltaV, longitudinalDeltaV;
    Quantity approachAngleDifference, exitAngleDifference;
    Quantity momentumBefore, momentumAfter;
    Quantity energyBefore, energyAfter, energyLost, largestLoss;
    Quantity closingSpeed, separationSpeed;
};

class frmLM : public Form {
    Q_OBJECT
public:
    explicit frmLM(QWidget* parent = nullptr);
    ~frmLM() override;
    // The module this window class is: tag "LMO", case files ".lmo".
    static ModuleInfo moduleInfo();

    // ---- Window data -------------------------------------------------------------------
    // What the user typed (see LmCase), its one home; `data` keeps what is not typed
    // (the fragments, the file names, what the motion-analysis files gave).
    LmCase Case;
    LinearMomentumData data;
    // The case as the solve reads it, in the internal frame: derived each time.
    LmFrame frame() const;
    SolverState solved;
    LmResult Result;
    bool FragmentPicked = false;
    int GraphicsPage = 0;
    // The approach angle of unit 2 the energy-momentum analysis found last (internal
    // frame); "Transfer A2 to LM" takes it as A2.
    double EnergyMomentumA2 = 0;
    // The collision-simulation hand-over, kept from the stiffness panel to the deck.
    struct CollisionTransferState {
        PerUnit<double> SmacHeadings{}, CrsStiffnessB{}, StiffnessKv{}, TransferStiffness{};
        PerUnit<UnitDamage> Damage{};
        PerUnit<std::array<double, 2>> SceneCentroidOffsets{};
    } smac;

    // ---- Controls ------------------------------------------------------------------------
    // Captions and unit labels beside the inputs, under the input's index.
    ControlArray<QLabel> Labelx, Labelxx;
    // Angle captions per unit: Label7 "Angle (1)/(2)", Label8 the departure angle
    // ("Angle (3)", "Angle (5)", ...), Label16 "Approach Data:".
    ControlArray<QLabel> Label7, Label8, Label16;
    ControlArray<QLabel> Label000, Label00, Label25, Label43, Label47;
    std::array<ControlArray<QLabel>, 16> Data;  // Data[n](i) is the window's DataN(i)
    ControlArray<QLabel> LabelF1, LabelF2;
    ControlArray<QLabel> Label6;  // outputs of the energy-momentum panel (9..13)
    // The "Impulse:" captions of the output panels, whose tooltip gives the impulse's
    // formula in the weight unit in force.
    ControlArray<QLabel> ImpulseCaption;
    // The stiffness panel: Kv (1, 2) and B (3, 4) of each unit, Kv or B for the deck.
    QGroupBox* Frame2 = nullptr;
    ControlArray<QLabel> Label1;
    ControlArray<QRadioButton> Option9;
    QLabel *Label45 = nullptr, *Label46 = nullptr;
    ControlArray<QPushButton> Command, Command1, Command4, Command5;
    ControlArray<QRadioButton> Option1, Option2, Option3, Option4, Option8, OptionCopy;
    ControlArray<QCheckBox> Check1;
    QGroupBox* FrameF = nullptr;

    // ---- Procedures ----------------------------------------------------------------------
    void StoreInputs();
    void ReadFragmentSelection();
    void ApplyInputModes();
    void ShowDecelerationLabels(int unit);
    void ClearCopySelection();
    void OptionCopy_Click(int index);
    void Check1_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Option4_Click(int index);
    void Command_Click(int index);
    void Command4_Click();
    void Command5_Click(int index);
    void WriteSmacTransferDeck();
    void EnergyMomentumAnalysis();
    void TransferEnergyMomentumA2();
    std::vector<FormView> layoutViews() override;
    // Solves the case on show and writes every result panel (the form's recompute).
    void SolveLinearMomentum();
    // The transfer file `fileName`; `handedOver` says a sending module wrote it (read
    // in mph), otherwise the user chose it (km/h while CsvMetric is set).
    void ReadTransferFile(const QString& fileName, bool handedOver);
    // The motion-analysis file `fileName` into unit `unit`.
    void LoadMotionAnalysisFile(int unit, const QString& fileName);
    void UpdateCaption(const QString& fileName);

    // Whether input `index` is on show (its own visibility and its panel's).
    bool inputShown(int index) const;

    // ---- Iteration tables and uncertainty analysis (linear_momentum_tables.cpp) -------
    // "IV1" (1..8) and "IV2" (0 none, 1..8) over the grid columns A1 .. W2.
    ControlArray<QRadioButton> Option6, Option7;
    ControlArray<QCheckBox> Check3;      // 1: A3 with A4, 2: V3 with V4
    QCheckBox* Check2 = nullptr;         // "  Send to Doc"
    ControlArray<QPushButton> Command3;  // 0 "Cancel", 1 "Iteration Tables", 2 "Finite Difference"
    TablePanel* Tables = nullptr;
    LabelGrid* FdGrid = nullptr;  // the uncertainty table's rows
    ControlArray<QLabel> TDA0;    // its title, nominal speeds and uncertainties
    int IterationVariable1 = 1, IterationVariable2 = 0;
    QString IterationKind1, IterationKind2;
    std::unique_ptr<TableWorkflow> tables;
    void Command3_Click(int index);
    void BuildFiniteDifferenceTable();

    // ---- Graphics pages (linear_momentum_graphics_view.cpp) ----------------------------------------
    // Picture1 covers the input panels while a page shows; the result page (Picture3)
    // stands on its right. The pages read a copy of the last solve and never change it.
    PictureBox* Picture1 = nullptr;
    QLabel* Picture3 = nullptr;
    ControlArray<QLabel> Label17;  // heading captions 1..4, 5 "Plane of Impact"
    QLabel* Label4 = nullptr;      // the file name on an outline or path page
    ControlArray<QRadioButton> Option5, Option10, Option11;
    ControlArray<QPushButton> Command2, Command6;
    // The page navigation: what the picture shows and what its right button does next.
    struct GraphicsNavigation {
        // The "Graphics" page, the plane of impact, or the Command6 page (outline or path).
        static constexpr int GraphicsMarker = -1111, PlaneOfImpactMarker = -1112;
        int marker = 0;
        int PlaneOfImpactToggle = 0;
        bool VelocityVectorsMode = false;
        bool overlay = false;  // the switch of the vector pages (plane line, incoming paths)
        int pathUnit = 0;      // the unit whose path page runs, 0 none
        int pathRun = 0;       // counts path runs: a new run cancels the one drawing
    } nav;
    GraphicsSettings graphics;
    PerUnit<int> EngagementChoice{};
    VectorSumLayout LastVectorSum;
    AnimationRunner* Animation = nullptr;
    std::unique_ptr<MomentumAnimationRun> momentumRun;
    // The case as the pages read it: a copy of the last solve.
    GraphicsCase graphicsCase() const;
    void ShowGraphicsPage();
    void SetupGraphics();
    // Keeps `value` in animation setting `index` and shows it there with every digit.
    void setGraphicsSetting(int index, const Quantity& value);
    void SetVehicleScale();
    void DrawPlaneOfImpact();
    void DrawMomentumDiagram();
    void DrawMotionAnalysisPaths(int unit);
    void HandleGraphicsClick(int action);
    void Command2_Click(int index);
    void Command6_Click(int index);
    void Option10_Click(int unit, int choice);
    bool Form_KeyPress(int keyAscii) override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    void dragFactorDone(int index) override;
    void prepareEdit(int index) override;

private:
    // The transfer file a sender handed this window, read by the next "Open .CSV File"
    // that takes a hand-over (the load's or the open window's).
    QString handedTransfer_;
    void build();
    void buildPopUpPanels(QBoxLayout* column);
    void buildFragmentPanels(QBoxLayout* column);
    void buildWarningAndCommands(QBoxLayout* column);
    void buildFormulae(QBoxLayout* windowRow);
    void buildIterationMenu(QBoxLayout* windowRow);
    void buildGraphics(QWidget* page, QBoxLayout* root);
    void openAnimationSettings();
    void closeAnimationSettings();
    // The input screen, enabled; the result panels only with a result of the case.
    void showInputScreen();
    void stopMomentumDiagram();
    void drawHeadingRoses(double g, double rotation, double tiltCos, double tiltSin);
    void drawScaleVehicle(int unit);
    void coverWithPicture();
    // Hides what stands on the page beside the picture, to come back when the
    // graphics are left.
    void hideUnderPicture();
    void showResultPage(const QString& title);
    DiagramColours graphicsColours() const;
    std::vector<std::array<double, 4>> unitPath(int unit) const;
    std::vector<QPointer<QWidget>> coveredByGraphics_;
    void buildUnitPanel(int unit);
    void buildOutputPanel(int unit);
    void buildEnergyMomentumPanel(QVBoxLayout* column);
    bool vectorModuleRegistered() const;
    void transferToVectors();
    void buildStiffnessPanel(QVBoxLayout* column);
    void showFragment(int unit, int fragment);
    void setInputShown(int index, bool shown);
    // Input `index` := `value` (internal units; blank: empty) in its field and its
    // caption; `caption`, when given, is the text shown instead of the field's own.
    void setInput(int index, Quantity value, const QString& caption = {});
    // The typed case of the values a file, a transfer or a motion-analysis file brings
    // in the solve's terms.
    void caseFromFrame(const LmFrame& f);
    // The input editing starts on: "V2 Speed (Known)" inline, A1 otherwise.
    int firstInput() const;
    void returnToFirstInput();
    void showOutputs(bool shown);
    // The room of the result panels while the case has no result: kept, so the window
    // opens with the room its results take and nothing moves as they come; none while
    // a table, the animation settings or a graphics page stand in their place.
    void keepResultRoom(bool keep);
    void clearOutputs();
    // The solve itself: the case to the momentum core, the results into Result
    // and the panels that are no bound number.
    void solveCase();
    void inlineAccept();
    momentum::MomentumCase momentumCase() const;
    void showFormulae(const momentum::MomentumSolution& r);
    void showResultPanels();
    // The nominal of grid column 2..8 in display units, as AutoFill fills it.
    double autoFillBase(int column) const;
    // The unit a grid column's cells are typed in: angles as typed, speeds, weights.
    static InputUnit gridUnit(int column);
    void buildTables(QWidget* page, QBoxLayout* root);
    // The menu as the table kit runs its commands: Command3's buttons, Command3_Click.
    TableMenuWindow tableMenu();
    void openTableMenu();
    void hideForTables();
    void showAfterTables();
    LmTableCase tableCase() const;
    std::vector<QWidget*> hiddenByTables_;
    // The marks of the page on show: its failed rows and components outside the bounds.
    struct RowMark {
        int row = 0;
        bool solved = true;
        std::array<bool, 4> outside{};
    };
    std::vector<RowMark> lastMarks_;
    // The two Opens: a file chosen and read solves; Esc or a file refused changes nothing.
    void openCommand(int index);
    bool openTransferCommand();
    bool importTransfer(const QString& fileName, bool handedOver);
    void loadMotionAnalysisFiles();
    bool inline1Ticked() const;  // "Inline Collision (EBS)"
    bool inline2Ticked() const;  // "Inline Collision (V' && Ed or Dv1)"
};

}  // namespace molvane::lm
