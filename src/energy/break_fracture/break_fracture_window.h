#pragma once
// frmBreakFrac: the break fracture energy window. Weight and circumference in, the
// energy and the speed out, with the formula panel and ".bfe" case files.

#include "energy/break_fracture/break_fracture_model.h"
#include "forms/calculator_window.h"

namespace molvane {
struct ModuleInfo;
}

namespace molvane::bfe {

class frmBreakFrac : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmBreakFrac(QWidget* parent = nullptr);
    // The module: tag "BKE", case files ".bfe".
    static ModuleInfo moduleInfo();

    BreakFractureCase Case;
    BreakFractureResult Result;

    ControlArray<QLabel> Data, LabelF1, LabelF2, LabelF3, LabelF4;

    // "Clear": both inputs blank; what was computed stays on show.
    void clsData();
    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void command(int index) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
};

}  // namespace molvane::bfe
