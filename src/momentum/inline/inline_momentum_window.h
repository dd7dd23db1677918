#pragma once
// frmVIM, "Vectors - Inline Momentum": the inline momentum window. It binds its five
// inputs to the inline momentum model, shows both vehicles' results in the primary and
// the secondary speed unit, the formulae and the bar diagram, runs the iteration and
// finite-difference tables through the shared table workflow, keeps ".vim" case files
// and hands its solution to the linear momentum window.

#include <QtCore/QString>
#include <memory>

#include "forms/form.h"
#include "momentum/inline/inline_momentum_diagram.h"
#include "momentum/inline/inline_momentum_model.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class PictureBox;
class TableMenuCells;
class TablePanel;
struct TableMenuCellsLayout;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::vim {

// The window's controls by name.
namespace panel {  // Frame(n)
inline constexpr int Files = 0, Inputs = 1, Outputs1 = 2, Outputs2 = 3, Formulae = 4, Tables = 5, Menu = 6;
}  // namespace panel
namespace cmd {  // Command(n)
inline constexpr int IterationMenu = 0, Transfer = 1, IterationTable = 11, FiniteDifference = 12, Formulae = 13,
                     ClearTable = 14, AutoFill = 15;
}  // namespace cmd

class frmVIM : public Form {
    Q_OBJECT
public:
    explicit frmVIM(QWidget* parent = nullptr);
    ~frmVIM() override;
    // The module this window class is: tag "VIM", case files ".vim".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    InlineCase Case;                    // what the user typed, bound to the inputs
    InlineResult Result;                // the last solve, bound to the outputs
    int SelectedVariable = DeltaV1Row;  // the table variable (Option22)
    BarDiagram LastDiagram;             // what the bar diagram drew last

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> LabelA;  // results: 1 to 10 and 21 vehicle 1, 11 to 20 and 22 vehicle 2
    ControlArray<QLabel> LabelF1, LabelF2, LabelF3, LabelF4;  // formula lines 1 to 3
    ControlArray<QLabel> Label20;                             // the bar names on the diagram
    ControlArray<QPushButton> Command, Command1;
    ControlArray<QRadioButton> Option22, Option3;  // table variable; blank-input marks
    QCheckBox* Check1 = nullptr;                   // "  Send to Doc"
    TablePanel* table = nullptr;                   // in Frame(panel::Tables)
    TableMenuCells* menu = nullptr;                // in Frame(panel::Menu)
    std::unique_ptr<TableWorkflow> tables;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Command1_Click(int index);
    void Option22_Click(int index);
    // Draws the bar diagram when the picture is on show (the formulae and the menu
    // hide it) and no hand-over holds the drawing.
    void DrawBarDiagram();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void buildInputs(QWidget* page);
    void buildOutputs(QWidget* page);
    void buildMenu(QWidget* page);
    void describeTables();
    TableMenuCellsLayout menuCells();
    TableMenuWindow menuWindow();
    void ShowMainPanels();
    void showPictureUnlessCovered();
    void transferToLinearMomentum();
    void autoFillCommand();
    void showFiniteDifference(TablePanel& panel);
};

}  // namespace molvane::vim
