#pragma once
// frmH2O: the hydroplaning window. It binds the tire inputs to the hydroplaning
// model, shows the five speeds in both speed units and the formula panel, runs the
// finite-difference analysis of one formula through the shared table workflow and
// keeps ".h2o" case files.

#include <memory>

#include "calculators/hydroplane/hydroplane_tables.h"
#include "forms/form.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
struct TableMenuCellsLayout;
struct TableMenuWindow;
class TablePanel;
class TableMenuCells;
class TableWorkflow;
}  // namespace molvane

namespace molvane::h2o {

class frmH2O : public Form {
    Q_OBJECT
public:
    explicit frmH2O(QWidget* parent = nullptr);
    ~frmH2O() override;
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    H2oCase Case;
    H2oResult Result;
    int FdaFormula = Navin;  // the formula the analysis varies

    // ---- Controls -------------------------------------------------------------------
    enum Panel { MenuPanel = 0, InputPanel, OutputPanel, CommandPanel, TablesPanel = 5 };  // Frame
    enum Button {                                                                          // Command
        OpenButton = 0,
        SaveButton,
        FormulaeButton,
        CompareButton,
        MenuButton,
        CancelButton = 6,
        AnalysisButton = 8,
        ClearTableButton,
        AutoFillButton
    };
    enum Wear { NormalWear = 0, BaldTires };  // Option1; Option2 is numbered by Formula
    static constexpr int TireOutput = 0;      // Dataout: the tire's wear, before the bound results
    // Dataout: the pressure and aspect ratio, then each formula's speed in the primary
    // unit with the secondary after it.
    enum Output {
        PressureOutput = 1,
        AspectRatioOutput,
        NasaOutput,
        NasaSecondaryOutput,
        TruckOutput,
        TruckSecondaryOutput,
        CarOutput,
        CarSecondaryOutput,
        NavinOutput,
        NavinSecondaryOutput
    };
    static constexpr int NasaTitle = 8;       // LabelA: the NASA-Horne formula's title
    static constexpr int FormulaHeading = 0;  // LabelF: the heading, then the formula lines
    ControlArray<QLabel> Dataout, LabelA, LabelF;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2;
    QLabel* message = nullptr;  // the message line
    QGroupBox* FrameF = nullptr;
    TablePanel* table = nullptr;  // in Frame(TablesPanel)
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void ShowMainFrames();
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    bool inputLeft(int left, int next) override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;

private:
    void build();
    void describeTables();
    // The panels and buttons the shared menu commands run on.
    TableMenuWindow menuWindow();
    // The menu's variables and cells, bound to the case.
    TableMenuCellsLayout menuCells();
};

}  // namespace molvane::h2o
