#pragma once
// frmVault: the airborne vault window. From the landing point and a take-off angle or
// a third point it shows the take-off speed, the optimum angle and its speed, the
// highest points and flight times, the formula and the position at a time or a
// distance; iteration tables and the uncertainty of the speed through the shared table
// workflow; the trajectory drawn progressively with its output files "VaultO.out",
// "VaultC.csv" and "VaultS.asc"; ".flv" case files.

#include <memory>

#include "forms/form.h"
#include "vault/airborne/airborne_model.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class CopyOption;
struct ModuleInfo;
class TablePanel;
class TableMenuCells;
struct TableMenuCellsLayout;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::vault {
class TrajectoryView;
}

namespace molvane::flv {

class frmVault : public Form {
    Q_OBJECT
public:
    explicit frmVault(QWidget* parent = nullptr);
    ~frmVault() override;
    // Tag "FLV", case files ".flv".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    AirborneCase Case;
    AirborneResult Result;
    bool FdaAnimation = false;      // the uncertainty animation was the last drawing
    bool FdaAnimationPass = false;  // the uncertainty table is being built for the animation

    // ---- Controls --------------------------------------------------------------------
    ControlArray<QLabel> Dataout, LabelF, Label22;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2;
    QLabel *Label8 = nullptr, *Label2 = nullptr, *NoteLine = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox *FrameF = nullptr, *Frame5 = nullptr, *Frame6 = nullptr;
    CopyOption* copy = nullptr;
    TablePanel* table = nullptr;
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    vault::TrajectoryView* graph = nullptr;

    // ---- Procedures ------------------------------------------------------------------
    void Command_Click(int index);
    void Option1_Click(int index);
    void ShowMainFrames();
    void DrawAirborneGraph();
    void CycleGraphView();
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
    KeyWalk keyWalk() const override;
    bool keysWalk() const override;

private:
    void build();
    void describeTables();
    TableMenuWindow menuWindow();
    TableMenuCellsLayout menuCells();
    void runFdaAnimation();
    int tableVariable() const;
    bool optimumChosen() const;
};

}  // namespace molvane::flv
