#pragma once
// frmVSI: the vault/slide integration window. From the throw, the vertical distance,
// the friction factor and the launch angle it splits the throw into the vault and the
// slide and gives the vault speed; from a vault speed it finds the friction factor or
// the high or low launch angle; it finds the optimum angle. Iteration tables and the
// uncertainty of the vault speed through the shared table workflow; the vault and the
// slide drawn progressively with the output files "VaultSlideO.out", "VaultSlideC.csv"
// and "VaultSlideS.asc" from a starting key frame; ".vsi" case files.

#include <memory>

#include "forms/form.h"
#include "vault/vault_slide/vault_slide_file.h"
#include "vault/vault_slide/vault_slide_model.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class CopyOption;
struct FdResult;
struct ModuleInfo;
class TableMenuCells;
class TablePanel;
struct TableMenuCellsLayout;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::vault {
class TrajectoryView;
}

namespace molvane::vsi {

class frmVSI : public Form {
    Q_OBJECT
public:
    explicit frmVSI(QWidget* parent = nullptr);
    ~frmVSI() override;
    // Tag "VSI", case files ".vsi".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    VaultSlideCase Case;
    VsiSpare Spare;
    VaultSlideResult Result;
    Mode Requested = Mode::GivenAngle;  // the mode the next run computes in
    bool FdaAnimation = false;          // the uncertainty animation was the last drawing
    bool FdaAnimationPass = false;      // the uncertainty table is being built for the animation

    // ---- Controls --------------------------------------------------------------------
    ControlArray<QLabel> Dataout;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2;
    QRadioButton* Option4 = nullptr;
    QLabel *MessageLine = nullptr, *NoteLine = nullptr, *KeyFrameTime = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame6 = nullptr;
    CopyOption* copy = nullptr;
    TablePanel* table = nullptr;
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    vault::TrajectoryView* graph = nullptr;

    // ---- Procedures ------------------------------------------------------------------
    void Command_Click(int index);
    void Option1_Click(int index);
    void ShowMainFrames();
    void HideMainFrames();
    void DrawVaultSlideGraph();
    void CycleGraphView();
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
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
    void runMode(Mode m);
    // Adds the path of every run of the uncertainty analysis to the large graph.
    void drawFdRuns(const FdResult& fd);
    int tableVariable() const;
    bool optimumChosen() const;
};

}  // namespace molvane::vsi
