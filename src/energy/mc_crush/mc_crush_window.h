#pragma once
// frmMCCrush: the motorcycle crush speed window. L, C and W in; the ten formulae's
// speeds in both units, the compare page (each formula in symbols and with its
// numbers, with bars), the bar graph, the iteration and uncertainty tables of one
// formula, ".mcc" case files and the hand-over of the ten speeds to the range window.

#include <memory>

#include "energy/mc_crush/mc_crush_model.h"
#include "forms/calculator_window.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace molvane {
class CompareBars;
struct ModuleInfo;
class TableMenuCells;
class TablePanel;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::mcc {

class frmMCCrush : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmMCCrush(QWidget* parent = nullptr);
    ~frmMCCrush() override;
    // The module: tag "MCC", case files ".mcc".
    static ModuleInfo moduleInfo();

    // The buttons, by index.
    enum Commands {
        ReturnFromCompare = 0,
        Clear = 1,
        Help = 2,
        Open = 3,
        Save = 4,
        Compare = 5,
        Graphics = 6,
        Cancel = 7,
        FdAnalysis = 8,
        TablesMenu = 9,
        Iteration = 11,
        RangeMonteCarlo = 12,
        ClearTable = 13,
        AutoFill = 14,
    };

    // ---- Window data ---------------------------------------------------------------
    McCrushCase Case;           // what the user typed, bound to the inputs and menu cells
    McCrushResult Result;       // the last solve, bound to the outputs
    int FormulaIndex = Severy;  // the tables' formula
    int IterationVariable = 0;  // the tables' variable (1 L, 2 C, 3 W); 0 until chosen

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout, LabelF, Label8, Label7;
    ControlArray<QRadioButton> Option1, Option2;
    QCheckBox* Check1 = nullptr;            // "Send to .Doc"
    CompareBars* compare = nullptr;         // the compare page's rows, Frame(ComparePanel)
    CompareBars* graphics = nullptr;        // the bar graph, Frame(GraphicsPanel)
    TablePanel* table = nullptr;            // Frame(TablesPanel)
    TableMenuCells* menu = nullptr;         // in Frame(MenuPanel)
    std::unique_ptr<TableWorkflow> tables;  // runs the tables

    void Option1_Click(int index);
    void Option2_Click(int index);
    void ClearAll();
    void HandOverToRange();

    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void caseLoaded() override;
    void writeCase(CaseWriter& writer) override;
    void command(int index) override;
    void beforeSolve() override;
    KeyWalk keyWalk() const override;

private:
    void build();
    void describeTables();
    TableMenuWindow menuWindow();
    void showFiniteDifference(TablePanel& panel);
    static void alignFirstColumn(TablePanel& panel, Qt::Alignment alignment);
    void showMainFrames();
    void chooseFormula(int k);
    void chooseVariable(int k);
};

}  // namespace molvane::mcc
