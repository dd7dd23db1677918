#pragma once
// frmRPM: the speed-from-engine-speed window. It binds its inputs to the RPM model:
// the speed from engine speed, gear ratios and tire radius, or the engine speed for a
// target speed (chosen by whether a target speed is given); the tire radius from a
// tire size; the formula panel; the iteration and finite-difference tables through
// the shared table workflow; ".rpm" case files.

#include <memory>

#include "calculators/rpm_speed/rpm_tables.h"
#include "forms/form.h"

class QCheckBox;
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

namespace molvane::rpm {

class frmRPM : public Form {
    Q_OBJECT
public:
    explicit frmRPM(QWidget* parent = nullptr);
    ~frmRPM() override;
    // The module this window class is: tag "RPM", case files ".rpm".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    RpmCase Case;           // what the user typed, bound to the inputs
    RpmResult Result;       // the last solve, bound to the outputs
    int TableRow = RpmRow;  // the menu row the iteration tables vary

    // ---- Controls -------------------------------------------------------------------
    enum Panel { MenuPanel = 0, InputPanel, OutputPanel, CommandPanel, TablesPanel = 5 };  // Frame
    enum Button {                                                                          // Command
        ClearButton = 1,
        OpenButton,
        SaveButton,
        MenuButton,
        IterationButton,
        CancelButton,
        FormulaeButton,
        FiniteDifferenceButton,
        ClearTableButton,
        AutoFillButton
    };
    enum Computed { HeightLabel = 3, RadiusLabel };  // Label2: from the tire's size
    // Data: the values computed with, then the speed in the primary and the secondary
    // unit, and the alternate tire radius with its speed.
    enum Output {
        RpmOutput = 1,
        TransmissionOutput,
        DifferentialOutput,
        RadiusOutput,
        SpeedOutput,
        SpeedSecondaryOutput,
        AlternateRadiusOutput,
        AlternateSpeedOutput,
        AlternateSpeedSecondaryOutput
    };
    // Option1: the menu row the iteration tables vary, one option per row.
    static constexpr int FirstRowOption = 3;
    static constexpr int RowOption(int row) { return FirstRowOption + row - RpmRow; }
    static constexpr int FormulaLines = 4;  // LabelF from 1, the first the heading
    ControlArray<QLabel> Data, Label2, LabelF;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1;
    QCheckBox* Check1 = nullptr;
    QGroupBox* FrameF = nullptr;
    TablePanel* table = nullptr;  // in Frame(TablesPanel)
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void Option1_Click(int index);
    void Label2_Click(int index);
    void ShowMainFrames();
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    void prepareEdit(int index) override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
    void describeTables();
    // The panels and buttons the shared menu commands run on.
    TableMenuWindow menuWindow();
    // The menu's variables and cells, bound to the case.
    TableMenuCellsLayout menuCells();

    // Gives up a target speed given for the speed from the engine speed; false when
    // none was given.
    bool giveUpTarget();
    // The engine speed's input shown from the case.
    void showEngineRpm();

    // The engine speed typed before the target speed: what an empty target speed leaves
    // in the case, and what giving up a target that gave none shows again.
    Quantity engineRpmAtTargetEdit_;
};

}  // namespace molvane::rpm
