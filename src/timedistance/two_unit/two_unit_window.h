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

class frmTDMV : public Form {
    Q_OBJECT
public:
    explicit frmTDMV(QWidget* parent = nullptr);
    ~frmTDMV() override;
    static ModuleInfo moduleInfo();

    // ---- Window data -----------------------------------------------------------------
    TwoUnitCase Case;      // both units as typed: motions and inputs
    TwoUnitResult Result;  // the last solve: both result panels, what the tables and graph read
    int LastCommand = 0;
    int AnimationViewOn = 0;
    int ReadoutOff = 0;
    int DistanceUnit = 0;
    double LoadedTotal = 0;  // the time total a case file brought (s)
    // The default total as Label9 and Label12 show it (s, or the length unit on show).
    double DefaultShown = 0;
    PanelInputs Inputs;  // the panel inputs 29..33 as typed; 17..28, 34, 35 are Case.setup
    PanelValues Panel;   // what the panel inputs apply to the tables and the animation
    // The animation set-up as the panel applied it.
    AnimationSetup Setup;
    std::array<int, 3> EngagementPoint{};
    int TrackingOption = 0;
    // The format marker of the last case file this window read (0 none): a hand-over
    // file keeps "From Start" and "Parallel" in this window only.
    int CaseFormat = 0;
    bool handOverRules() const { return HandOverRulesApply(CaseFormat); }

    // ---- Controls ----------------------------------------------------------------------
    ControlArray<QRadioButton> Option1, Option2, Option3;  // motion of unit u
    ControlArray<QRadioButton> Option15;                   // pick-up beside input 1 and 9
    ControlArray<QRadioButton> Option4, Option5, Option6, Option7, Option8, Option9;
    ControlArray<QRadioButton> Option10, Option11, Option12, Option13, Option14;
    ControlArray<QCheckBox> Check1, Check2, Check3, Check4;
    ControlArray<QPushButton> Command, CommandTA;
    ControlArray<QLabel> Heading, UnitText;          // heading and unit label by input index
    ControlArray<QLabel> Label0, Label00, Label000;  // by unit
    ControlArray<QLabel> Labelout, Data;             // result row k of unit u at 16 (u - 1) + k
    ControlArray<QLabel> Label14;                    // length labels of the set-up panel
    QLabel *Label9 = nullptr, *Label12 = nullptr;    // default totals
    TablePanel* tableView = nullptr;                 // Frame(9)
    PictureBox* Picture1 = nullptr;
    std::unique_ptr<CursorOverlay> readout;
    std::unique_ptr<SpeedCurveCaptions> graphCaptions;
    QWidget* panel360 = nullptr;       // Frame(30): the 360 read-out panel
    QWidget* panelParallel = nullptr;  // Frame(31): the parallel read-out panel
    ControlArray<QLabel> Label17, Label18, Label19, Label21, Label23, Label24;
    QLabel* data(int u, int k) const { return Data(16 * (u - 1) + k); }
    QLabel* labelout(int u, int k) const { return Labelout(16 * (u - 1) + k); }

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
    void ApplyPanelInput(int index);
    // The units the totals and the interval are typed in, by the choices in force.
    PanelUnitChoice unitChoice() const;
    // The default total put into input `index` (33, 34) in that input's unit.
    Quantity defaultTotalFor(int index) const;
    void BuildTables();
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
    void ApplyAnimationSetupInput(int index);
    void Option6_Click(int index);
    void Option7_Click(int index);
    void SetEngagementOffsets(int u, int point);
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
    void inputChanged(int index, const QString& text, double value) override;
    SolveStatus solve() override;
    void prepareEdit(int index) override;
    void resetCase() override;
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
