#pragma once
// frmTDCam: the turning-manoeuvre window ("CAM (n) - Turning Maneuvers", ".cam").
// Braking against steering away: nine inputs (Distance (X) or the initial speed as
// alternatives), the output table and the result panels of the turning computation,
// the comparison of six methods by author with the range hand-over "CATurn.rmc", the
// finite-difference menu (AutoFill, Clear Table, the report and its Auto~Cycler) and
// the animated path graph with its cursor read-out.

#include <array>
#include <memory>
#include <optional>

#include "avoidance/maneuver_base/maneuver_window.h"
#include "avoidance/turning/turning_formulae.h"
#include "avoidance/turning/turning_model.h"
#include "core/finite_difference.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class AvoidanceGraphView;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::cam {

// The menu inputs: the Minimum and Maximum of the four varied quantities (the case's
// limits in order), then the range percent.
inline constexpr int FirstLimitInput = 9, LastLimitInput = 16, RangePercentInput = 17;

class frmTDCam : public ManeuverWindow {
    Q_OBJECT
public:
    explicit frmTDCam(QWidget* parent = nullptr);
    ~frmTDCam() override;
    // The module this window class is: tag "CAM", case files ".cam".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    TurningCase Case;
    TurningResult Result;  // the last computation, with the speed it used
    std::optional<FormulaComparison> comparison;
    int DistanceXEntered = 0, MuEntered = 0, LateralEntered = 0;
    int handedOver_ = -1;   // the input a typed 0 blanked, handing the approach to the other
    int ManeuverType = 0;   // 0 turn, 1 lane change (the report's choice)
    int AuthorFormula = 1;  // 1..6 (the report's method)
    int CycleOption2 = 0;   // the method the Auto~Cycler stepped to last
    int CursorMode = 0;     // 1: the graph's read-out stands still (Ctrl)
    bool FiniteDiffShown = false;
    FdResult report;
    std::unique_ptr<TableWorkflow> tables;  // the finite-difference menu's cells
    // How often the friction warning began (it stays on the message line while the
    // condition holds).
    int frictionWarnings = 0;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout, Labela, Label2, Label5, Label6, Label7, Label8, Label9;
    ControlArray<QLabel> TDA0, TDA1, TDA2, TDA3, TDA4, TDA5, TDA6;
    ControlArray<QGroupBox> Frame2;
    QGroupBox *Frame3 = nullptr, *Frame4 = nullptr;
    // The message line under the outputs: what the current inputs ask that the
    // surface cannot give. Never a message box, so typing goes on.
    QLabel* MessageLine = nullptr;
    ControlArray<QPushButton> Command, CommandTA;
    ControlArray<QRadioButton> Option1, Option2, Option3;
    ControlArray<QProgressBar> ProgressBar1;
    QCheckBox* Check1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void ApplyInputChange() override;
    void ComputeBrakingVersusSteering();
    void CompareFormulae();
    void RunFiniteDifferenceReport();
    void BuildFiniteDifferenceReport();
    bool RangeHandOver();
    void AnimateManeuverGraph();
    void CloseGraph();
    void Command_Click(int index);
    void CommandTA_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void ShowInputView() override;
    void HideAllFrames() override;
    void SetInputCaptions() override;
    void Picture1_MouseDown(int button, int shift, double x, double y) override;
    void Picture1_MouseMove(int button, int shift, double x, double y) override;
    bool Form_KeyDown(int keyCode, int shift) override;
    std::vector<FormView> layoutViews() override;

    bool graphShown() const { return diagramShown(); }
    AvoidanceGraphView* graph() const { return graph_.get(); }

protected:
    // Editing starts on the first input on show: Distance (X), or the speed while
    // Distance (X) has handed over to it.
    int firstInput() const override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    // Top to bottom as the inputs stand: the speed sits under Distance (X), its
    // alternative, above Mu and the grades.

private:
    void build();
    void buildInputs(QWidget* parent);
    void buildResults(QWidget* parent);
    void buildMenu(QWidget* parent);
    void buildReportPage(QWidget* parent);
    void buildComparisonPage(QWidget* parent);
    void showResultPanels();
    void warnOnFriction();
    // The menu's AutoFill, "Clear Table" and the AutoFill question before the report.
    void describeTables();
    // The menu's Open, Save, AutoFill, "Clear Table" and Cancel as every table menu runs them.
    TableMenuWindow menuWindow();

    std::unique_ptr<AvoidanceGraphView> graph_;
    bool frictionExceeded_ = false;
};

}  // namespace molvane::cam
