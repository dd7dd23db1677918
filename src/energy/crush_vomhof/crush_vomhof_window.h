#pragma once
// frmCrushLT: the crush speed after Vomhof. Crush factor and maximum crush depth in;
// the speed for the factor and for the defaults 21 and 27 out, with the formula panel,
// the "Notes" and ".clt" case files.

#include "energy/crush_vomhof/crush_vomhof_model.h"
#include "forms/calculator_window.h"

namespace molvane {
struct ModuleInfo;
}

namespace molvane::clt {

class frmCrushLT : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmCrushLT(QWidget* parent = nullptr);
    // The module: tag "CLT", case files ".clt".
    static ModuleInfo moduleInfo();

    CrushCase Case;
    CrushResult Result;

    ControlArray<QLabel> Data, LabelF1, LabelF2, LabelF3, LabelF4;

    // "Notes": the method and the two default factors, in three messages.
    void ShowNotes();
    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void command(int index) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
};

}  // namespace molvane::clt
