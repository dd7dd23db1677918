#pragma once
// frmTDPsm: the pass and lane-change window ("PSM (n) - Pass/Lane Change
// Maneuvers*"). Thirteen inputs, the side ("L"/"R") and the turn model
// ("Circle"/"Parabola"), the output column, the phase panels, the diagram mirrored by
// side and ".psm" case files.

#include "avoidance/maneuver_base/maneuver_window.h"
#include "avoidance/passing/passing_model.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
}

namespace molvane::psm {

class frmTDPsm : public ManeuverWindow {
    Q_OBJECT
public:
    explicit frmTDPsm(QWidget* parent = nullptr);
    ~frmTDPsm() override;
    // The module this window class is: tag "PSM", case files ".psm".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    PassCase Case;
    PassResult Result;  // the last computation

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> LabelX, LabelD, Dataout, Labela;
    ControlArray<QGroupBox> Frame1;
    QGroupBox *Frame2 = nullptr, *Frame3 = nullptr;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2, Option3;

    // ---- Procedures -----------------------------------------------------------------
    void ApplyInputChange() override;
    void ShowInputView() override;
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Command_Click(int index);
    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    int firstInput() const override { return PassAccelV2Input; }
    void drawDiagram(Surface& s, const GraphColours& palette) override;

private:
    void build();
    void showModelCaption();
    // The panels the last computation shows: the second lane change, passing and
    // totals, the error.
    void showResultPanels();
};

}  // namespace molvane::psm
