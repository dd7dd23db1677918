#pragma once
// frmTDMSD: the minimum separation distance window ("MSD (n) - Collision Avoidance
// (MSD)"). Six inputs (factor and speed of both vehicles, vehicle 1's reaction time
// and the safe distance), the output panel, the formula panel with the numbers put
// in, ".msd" case files and the hand-overs to the animation and two-unit windows.

#include "avoidance/maneuver_base/maneuver_window.h"
#include "avoidance/separation/separation_model.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
}

namespace molvane::msd {

class frmTDMSD : public ManeuverWindow {
    Q_OBJECT
public:
    explicit frmTDMSD(QWidget* parent = nullptr);
    ~frmTDMSD() override;
    // The module this window class is: tag "MSD", case files ".msd".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    SeparationCase Case;
    SeparationResult Result;  // the last computation

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Label1, Label11, Label7, Label77, Label9, Label88, Label21;
    ControlArray<QLabel> Label2, Label3, Label20;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option4;

    // ---- Procedures -----------------------------------------------------------------
    void ApplyInputChange() override;
    void Command_Click(int index);
    // "> Z-STRIDE" and "> TDMV": false when the file could not be written.
    bool HandOverToAnimation();
    bool WriteTwoUnitTransfer();
    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
};

}  // namespace molvane::msd
