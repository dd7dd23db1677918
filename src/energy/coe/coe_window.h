#pragma once
// frmCOE: conservation of energy and momentum for a two-vehicle collision along the
// approach line of unit 1. Angles in the configured convention, the head-on and
// rear-end presets, "X" for each unknown speed, "00" in a barrier speed for the
// equivalent-barrier panel; the result panel with its messages, the delta-V, energy
// and restitution outputs of both units and the velocity diagram; ".coe" case files.

#include "energy/coe/coe_model.h"
#include "forms/calculator_window.h"

class QCheckBox;
class QLabel;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::coe {

class frmCOE : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmCOE(QWidget* parent = nullptr);
    // The module: tag "COE", case files ".coe".
    static ModuleInfo moduleInfo();

    // The buttons, by their index in Command.
    static constexpr int SolutionToggle = 0, FormulaDocument = 1, Accept = 2, Cancel = 3, OpenFile = 4, SaveFile = 5,
                         Graphics = 6;

    CollinearCase Case;
    CollinearResult Result;
    // 0 after every edit, 1 while the energy solution of a lone unknown is shown, 2
    // while its momentum solution is.
    int SolutionShown = 0;
    // The barrier speed the equivalent-barrier panel fills: 11 or 12 (0: none).
    int EbTargetIndex = 0;

    ControlArray<QCheckBox> Check;      // 1 head-on, 2 rear-end
    ControlArray<QLabel> LabelB;        // the result pairs, 1..12
    ControlArray<QLabel> Data1, Data2;  // the outputs of unit 1 and unit 2, 1..15
    QLabel* Label1 = nullptr;           // the solution line
    PictureBox* Picture1 = nullptr;     // the velocity diagram

    void Check_Click(int index);
    // Opens the equivalent-barrier panel for barrier speed `target` (11 or 12).
    void OpenBarrierPanel(int target);
    // "Accept": the barrier speed from the panel into the target input (empty unless
    // all four panel values are above 0). "Cancel": the target keeps its value.
    void CloseBarrierPanel(bool accept);
    bool barrierPanelShown() const;
    // "Graphics": the diagram in place of the output panels, or the panels again.
    void ToggleGraphics();
    void CloseGraphics();
    void DrawVelocityDiagram();

    std::vector<FormView> layoutViews() override;
    bool Form_KeyPress(int ascii) override;

protected:
    SolveStatus solve() override;
    void command(int index) override;
    void prepareEdit(int index) override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void beforeSolve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    KeyWalk keyWalk() const override;

private:
    void build();
    void showPairs();
    // The internal angle of angle `i` typed as `typed`; the first approach angle sets
    // the frame (the offset that turns it to 180) as it is typed.
    double angleInFrame(int i, double typed);
    // Shows angle input i as the window computes with it: in the internal frame.
    void showAngleInFrame(int i);
    Quantity beforeEdit_;
    int checkBusy_ = 0;
    bool typing_ = false;  // the solve that follows is a keystroke's
};

}  // namespace molvane::coe
