#pragma once
// frmMCleanA: the motorcycle lean angle. It binds its inputs to the lean-angle model:
// any two of speed, turn radius and lean angle (or friction factor, fetched from the
// drag-factor window if wanted); the formula panel; the lean diagram with freehand
// marks; ".mla" case files.

#include "calculators/lean_angle/mla_model.h"
#include "forms/calculator_picture.h"
#include "forms/form.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class PictureBox;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::mla {

class frmMCleanA : public Form {
    Q_OBJECT
public:
    explicit frmMCleanA(QWidget* parent = nullptr);
    ~frmMCleanA() override;
    // The module this window class is: tag "MLA", case files ".mla".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    MlaCase Case;      // what the user typed, bound to the inputs
    MlaResult Result;  // the last solve, bound to the outputs

    // ---- Controls -------------------------------------------------------------------
    enum Panel { InputPanel = 1, OutputPanel, CommandPanel };  // Frame
    enum Button {                                              // Command
        ClearButton = 0,
        FormulaeButton,
        OpenButton,
        SaveButton,
        FormulaPanelButton,
        GraphicsButton
    };
    enum Output {  // Dataout
        SpeedPrimaryOutput = 1,
        SpeedSecondaryOutput,
        RadiusOutput,
        FrictionOutput,
        LeanAngleOutput
    };
    // LabelF1..LabelF4: one block of the formula panel each, of these lines.
    static constexpr int FirstFormulaLine = 1, LastFormulaLine = 3;
    ControlArray<QLabel> Dataout, LabelF1, LabelF2, LabelF3, LabelF4;
    ControlArray<QPushButton> Command;
    QRadioButton* Option4 = nullptr;
    QGroupBox* FrameF = nullptr;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    void Command_Click(int index);
    void DrawLeanDiagram();
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
    PictureActions actions_;
};

}  // namespace molvane::mla
