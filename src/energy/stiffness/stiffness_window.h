#pragma once
// frmABG: the A, B and G stiffness coefficients and Kv from one crash test, with the
// averaging of 2 to 20 crush measurements (typing "0" as the average crush starts it),
// the fixed diagram of the linear model and ".abg" case files.

#include "energy/stiffness/stiffness_model.h"
#include "forms/calculator_window.h"

class QLabel;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::abg {

class frmABG : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmABG(QWidget* parent = nullptr);
    // The module: tag "ABG", case files ".abg".
    static ModuleInfo moduleInfo();

    StiffnessCase Case;
    StiffnessResult Result;

    // The averaging: the measurement asked for next (0: none runs), the weighted sum
    // of those accepted (in the unit typed) and the average crush before it started.
    int MeasurementNumber = 0;
    double CrushSum = 0;
    Quantity SavedAverageCrush;
    bool DiagramOn = true;

    ControlArray<QLabel> Label2, Label106, LabelC;  // results, prompts, C1 to C20
    PictureBox* Picture1 = nullptr;
    QLabel* Label6 = nullptr;

    void StartAveraging();
    void AcceptEntry();
    void CancelAveraging();
    // Draws the diagram while it is on, else hides it.
    void DrawCrushResistanceDiagram();
    void Label_Click(int i) override;
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void command(int index) override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void afterSolve() override;
    void Form_Load() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
    // What the count input says of the count the averaging uses where it is not the
    // one typed (below 2, or no whole number); empty: nothing.
    QString countUsed() const;
    void restartEntry();
    // Shows the count the averaging used in place of the one typed, which says no more.
    void forgetCountTyped();
    void showMeasurements();
    void showMeasurement(int k, const QString& text);
    // Whether the measurement typed is one no case can be (its number too large to
    // show plainly): the averaging refuses it and the input says why.
    bool measurementBeyondAnyCase() const;
    Quantity settledAverage_;      // the average crush before the keystroke being handled
    Quantity averageBeforeZero_;   // the average crush before the "0" that asks for the averaging
    bool averagingAsked_ = false;  // "0" typed as the average crush, waiting for the input to be left
    bool walking_ = false;         // a walk key (Enter, Tab, Down, Up) moves the editing on
};

}  // namespace molvane::abg
