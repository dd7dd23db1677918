#pragma once
// frmQuad: the quadratic equation solver window. Three inputs A, B, C; both roots are
// shown as formulas on every keystroke.

#include "forms/form.h"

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

    QLabel *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr;

    void ReadCoefficients();
    void ClearRoots();
    bool Form_KeyPress(int ascii) override;

protected:
    void Form_Load() override { Label_Click(1); }
    void Form_Resize() override;
    void inputChanged(int index, const QString& text, double value) override;
    KeyWalk keyWalk() const override { return {1, 3, {}}; }
};

}  // namespace molvane::quad
