#pragma once
// frmERM: energy by reduced mass. Closing and separation velocities, two weights and
// the angle in; the converted inputs, the energies with their formulae, the crush
// energy equivalent speeds and nine bar graphs out; ".erm" case files.

#include <array>
#include <memory>

#include "energy/common/bar_graph.h"
#include "energy/reduced_mass/reduced_mass_model.h"
#include "forms/calculator_window.h"

namespace molvane {
struct ModuleInfo;
}

namespace molvane::erm {

class frmERM : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmERM(QWidget* parent = nullptr);
    ~frmERM() override;
    // The module: tag "ERM", case files ".erm".
    static ModuleInfo moduleInfo();

    ReducedMassCase Case;
    ReducedMassResult Result;

    ControlArray<QLabel> Dataout, Label3, Label4;
    std::array<std::unique_ptr<energy::Bar>, 9> ProgressBar1;

    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
    void showBars();
    // Empties every result text (the converted inputs, the output panel).
    void clearResults();
    // The input to name when the case gives no possible result, 0 when it gives one.
    int impossibleInput() const;
};

}  // namespace molvane::erm
