#pragma once
// frmTDATD: the three-phase window (acceleration, transition, deceleration over a
// given total distance). It binds its inputs to the three-phase model, shows the
// results, draws the two-panel graph, runs the iteration and finite-difference tables
// through the shared table workflow and keeps ".ATD" case files.

#include <memory>

#include "forms/form.h"
#include "timedistance/three_phase/three_phase_graph.h"
#include "timedistance/three_phase/three_phase_tables.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
class TablePanel;
class TableMenuCells;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::atd {

// The window's frames and buttons by index, named once.
enum FrameIndex { MenuFrame = 0, InputFrame = 1, OutputFrame = 2, CommandFrame = 3, TablesFrame = 7 };
enum CommandIndex {
    OpenCommand = 0,
    SaveCommand = 1,
    CancelCommand = 2,  // the menu's "Cancel": back to the graph
    IterationCommand = 3,
    FdCommand = 4,
    ReturnCommand = 5,  // back from the tables
    ClearTableCommand = 8,
    AutoFillCommand = 9
};
enum Command2Index { GraphicsCommand = 0, MenuCommand = 1 };  // "Graphics", "Iteration/FDA"

class frmTDATD : public Form {
    Q_OBJECT
public:
    explicit frmTDATD(QWidget* parent = nullptr);
    ~frmTDATD() override;
    // The module this window class is: tag "ATD", case files ".ATD".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    ThreePhaseCase Case;
    ThreePhaseResult Result;  // the last solve
    int GraphHidden = 0;
    bool GraphReady = false;
    bool IterationPanelOn = false;
    int TableVariable = 3;  // Option1: "Time (Trn)" when the window opens
    int FdOutput = 1;       // Option2: "Speed (Ti)"

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Data;
    ControlArray<QPushButton> Command, Command2;
    ControlArray<QRadioButton> Option1, Option2, Option3;
    QPushButton* CommandTA = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Message = nullptr;    // below the inputs: why the data admit no solution
    TablePanel* table = nullptr;  // in the tables frame
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void ShowOrHideGraph();
    void DrawThreePhaseGraph();
    void ShowInputPanels();
    void HideInputPanels();
    void Command_Click(int index);
    void Command2_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

    const ThreePhaseGraphLayout& graphLayout() const { return graphLayout_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    SolveStatus solve() override;
    void inputChanged(int index, const QString& text) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;

private:
    void build();
    void describeTables();
    TableMenuWindow menuWindow();
    void showFiniteDifference(TablePanel& panel);

    ThreePhaseGraphLayout graphLayout_;
    bool drawAfterSolve_ = false;  // a main input was typed: the graph follows the solve
};

}  // namespace molvane::atd
