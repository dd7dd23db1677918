#pragma once
// frmQuad: the quadratic equation solver window. Three inputs A, B, C; both roots are
// shown as formulas on every keystroke.

#include "forms/form.h"
#include "statistics/quadratic/quadratic_model.h"

class QLabel;

namespace molvane {
struct ModuleInfo;
}

namespace molvane::quad {

class frmQuad : public Form {
    Q_OBJECT
public:
    explicit frmQuad(QWidget* parent = nullptr);
    // Tag "QUAD"; one shared window, no case files.
    static ModuleInfo moduleInfo();

    QuadraticCase Case;      // the coefficients as typed, bound to the inputs
    QuadraticResult Result;  // the last solve

    // The kind of roots and the two root formulae.
    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;

    bool Form_KeyPress(int ascii) override;

protected:
    void Form_Load() override { Label_Click(CoefficientA); }
    void Form_Resize() override;
    SolveStatus solve() override;
    KeyWalk keyWalk() const override { return {CoefficientA, CoefficientC, {}}; }
};

}  // namespace molvane::quad
