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
class TableWorkflow;
}  // namespace molvane

namespace molvane::atd {

class frmTDATD : public Form {
    Q_OBJECT
public:
    explicit frmTDATD(QWidget* parent = nullptr);
    ~frmTDATD() override;
    // The module this window class is: tag "ATD", case files ".ATD".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    // The thirty inputs in internal units; a main input whose label is empty holds 0
    // here (the case file and the tables take it as blank).
    ThreePhaseValues InputValues{};
    ThreePhaseSolution solution;  // the last solve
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
    TablePanel* table = nullptr;  // in Frame(7)
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    // The values as the case file and the tables see them: blank main inputs marked.
    ThreePhaseValues caseValues() const;
    ThreePhaseCaptions captionArray() const;
    void SolveThreePhase();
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
    void inputChanged(int index, const QString& text, double value) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    KeyWalk keyWalk() const override;

private:
    void build();
    void describeTables();
    bool mainInputBlank(int k) const;
    void showFiniteDifference(TablePanel& panel);

    ThreePhaseGraphLayout graphLayout_;
};

}  // namespace molvane::atd
