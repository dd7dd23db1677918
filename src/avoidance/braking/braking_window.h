#pragma once
// frmTDBta: the braking-manoeuvre window ("BTA (n) - Braking Maneuvers"). Nine inputs,
// the output column, the four result panels (impact by time and by distance, brake to
// stop, brake to clear), the diagram and ".bta" case files.

#include "avoidance/braking/braking_model.h"
#include "avoidance/maneuver_base/maneuver_window.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
}

namespace molvane::bta {

class frmTDBta : public ManeuverWindow {
    Q_OBJECT
public:
    explicit frmTDBta(QWidget* parent = nullptr);
    ~frmTDBta() override;
    // The module this window class is: tag "BTA", case files ".bta".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    BrakingCase Case;
    BrakingResult Result;  // the last computation

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Labeld, Dataout, Labela, Labelb;
    ControlArray<QGroupBox> Frame2;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option4;

    // ---- Procedures -----------------------------------------------------------------
    void ApplyInputChange() override;
    void SetInputCaptions() override;
    void ShowInputView() override;
    void Command_Click(int index);
    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void drawDiagram(Surface& s, const GraphColours& palette) override;
    // The diagram's tips: a number that carries one shows it under the pointer.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
};

}  // namespace molvane::bta
