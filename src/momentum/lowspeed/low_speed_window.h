#pragma once
// frmLSC: the low speed collisions window. It binds its seven inputs to the low speed
// case, shows the echo of the inputs, both delta-Vs and the closing speed, the four
// formula blocks and the error panel, builds the four sensitivity tables on a label
// grid and keeps ".lsc" case files.

#include <array>

#include "forms/form.h"
#include "momentum/lowspeed/low_speed_formulae.h"
#include "momentum/lowspeed/low_speed_model.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace molvane {
class LabelGrid;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::lsc {

// The window's controls by name: the panels Frame(n), the command Command(n) that
// toggles the formulae (1 to 4 the tables), the table panel's title labels TDD0(n).
namespace frame {
inline constexpr int Formulae = 0, Inputs = 1, Data = 2, Commands = 3, Tables = 4;
}  // namespace frame
namespace cmd {
inline constexpr int Formulae = 0, FirstTable = 1;
inline constexpr int FrictionTitle = 1, Weight1Title = 2, Weight2Title = 3, ConstantTitle = 6;
}  // namespace cmd

class frmLSC : public Form {
    Q_OBJECT
public:
    explicit frmLSC(QWidget* parent = nullptr);
    ~frmLSC() override;
    // The module this window class is: tag "LSC", case files ".lsc".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    LowSpeedCase Case;      // what the user typed, bound to the inputs
    LowSpeedResult Result;  // the last solve, bound to the outputs
    int SelectedTable = 0;  // the last command button pressed; 1 to 4 name a table

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout;  // 1-5 the echo of the inputs; 7-9 and 11-13 the speeds
    ControlArray<QLabel> Label1;   // the captions of the Data panel
    ControlArray<QLabel> LabelZ;   // the input captions
    ControlArray<QLabel> Label2;   // formula block headings 1-4
    ControlArray<QLabel> Label5;   // formula left sides and bars
    ControlArray<QLabel> LabelF;   // formula numerators and denominators
    ControlArray<QLabel> LabelF1;  // the formulae on one line and with their numbers
    ControlArray<QLabel> Label16;  // the error panel's two lines
    ControlArray<QLabel> TDD0;     // the table's title row
    ControlArray<QPushButton> Command, CommandTA;
    QRadioButton* Option4 = nullptr;  // the drag-factor pick-up of the friction input
    QLabel* Label3 = nullptr;         // "Select 1 of 2"
    QGroupBox* Frame1 = nullptr;      // "Error Message"
    LabelGrid* TableGrid = nullptr;   // the cells of the table panel Frame(frame::Tables)

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void CommandTA_Click(int index);
    // The input, data and button panels on show and the table panel hidden; the
    // formulae panel keeps its state.
    void ShowMainPanels();
    // Only the table panel on show.
    void ShowTablePanel();
    // Fills the table panel for SelectedTable from the case and the last solve.
    void BuildCollisionTables();
    bool tablesShown() const;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    KeyWalk keyWalk() const override;
    bool keysWalk() const override { return !tablesShown(); }

private:
    void build();
    void buildInputs();
    void buildData();
    void buildFormulae();
    void buildTables();
    void showFormulae(const FormulaPanel& p);
    // Names on the message line the delta-V that leaves the case without exactly one
    // given.
    void noteDeltaVCount();

    QWidget* mainPanels_ = nullptr;
    std::array<QStackedWidget*, FormulaBlocks> formulaStacks_{};
};

}  // namespace molvane::lsc
