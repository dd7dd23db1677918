#pragma once
// frmWShift: the three-axis weight shift window. 29 inputs (wheelbase and track, the
// curve, drag factor and skid distance per wheel, the level and raised axle weighings
// or a centre of gravity placed by hand); every keystroke computes the centre of
// gravity, the weight shifted under braking, the deceleration and speed and, with
// "Roll Over", the critical speed of the curve and the rollover speeds. Drag factors
// and the surface friction can be picked up from the factor window. Case files ".wst".

#include <vector>

#include "calculators/weight_shift/weight_shift_model.h"
#include "forms/form.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace molvane {
struct ModuleInfo;
}  // namespace molvane

namespace molvane::wst {

class frmWShift : public Form {
    Q_OBJECT
public:
    explicit frmWShift(QWidget* parent = nullptr);
    ~frmWShift() override;
    // The module this window class is: tag "WST", case files ".wst".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    WeightShiftCase Case;      // what the user typed, bound to the inputs
    WeightShiftResult Result;  // the last computation, bound to the outputs

    // ---- Controls -------------------------------------------------------------------
    // The panels (Frame array): the curve and rollover block inside the main panel,
    // the axle data and the manual placement (one shown at a time), the outputs and
    // the buttons.
    enum Panel { CurvePanel = 0, MainPanel, AxlePanel, ManualPanel, OutputPanel, CommandPanel };
    enum Button { FormulaeButton = 1, OpenButton = 3, SaveButton = 4 };  // Command
    enum Placement { AxlePlacement = 0, ManualPlacement };               // AxleOrManual's pages
    ControlArray<QLabel> Data1, lblData;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option3;      // the pick-ups: 6 friction, 8 to 11 drag factors
    QCheckBox* Check1 = nullptr;             // "Roll Over"
    QStackedWidget* AxleOrManual = nullptr;  // AxlePanel "Wheel / Axle Data" or ManualPanel
    std::vector<QLabel*> CurveCaptions;      // the captions of the curve and rollover block
    QLabel* ClosedSkidHint = nullptr;        // why a skid distance is closed, while one is

    // ---- Procedures -----------------------------------------------------------------
    void Check1_Click();
    void Command_Click(int index);
    // Shows the axle data (false) or the manual centre of gravity (true).
    void ShowManualPlacement(bool manual);
    bool manualPlacementShown() const;
    std::vector<FormView> layoutViews() override;
    // Leaving the level axle height typed as 0 shows the manual placement, leaving the
    // vertical typed as 0 the axle data; the editor then goes on in the panel on show.
    void Label_Click(int i) override;

protected:
    void Form_Resize() override;
    SolveStatus solve() override;
    void inputChanged(int index, const QString& text) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    // Every input on show, except the skid distance of a wheel without a drag factor.
    std::vector<int> inputGroup(int current) const override;

private:
    void build();
    void showCurveInputs();
    // The placement a 0 typed into the input being edited asks for (Placement), -1 none.
    int placementAsked_ = -1;
    bool landing_ = false;  // the editor is coming onto another input
};

}  // namespace molvane::wst
