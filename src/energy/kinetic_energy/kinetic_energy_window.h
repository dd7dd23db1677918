#pragma once
// frmKE: the kinetic energy of up to 15 phases. The input block edits one phase
// (its energy, or a weight with a drag factor and a distance or with a speed) and the
// critical vehicle's weight; "Compute" works out that phase, the total of the phases
// up to it and the critical vehicle's speed, and moves the block on to the next
// phase. The phase field and "<" ">" choose the phase shown; a data screen lists
// every phase computed; the critical speed can be copied; ".ker" case files.

#include <array>
#include <map>
#include <memory>

#include "energy/common/bar_graph.h"
#include "energy/kinetic_energy/kinetic_energy_model.h"
#include "forms/calculator_window.h"

class QLabel;
class QRadioButton;

namespace molvane {
class CopyOption;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::ker {

class frmKE : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmKE(QWidget* parent = nullptr);
    ~frmKE() override;
    // The module: tag "KER", case files ".ker".
    static ModuleInfo moduleInfo();

    // The buttons, by their index in Command.
    static constexpr int FormulaeToggle = 0, Compute = 1, ClearReset = 2, FormulaDocument = 3, ComputeCritical = 4,
                         OpenFile = 5, SaveFile = 6, Data = 7, Return = 8;

    KineticEnergyCase Case;
    KineticEnergyResult Result;
    // The phase the input block edits and the phase field shows (1 to 15), and the
    // phase whose computation the outputs show (0: none).
    int CurrentPhase = 1;
    int LastComputedPhase = 0;

    ControlArray<QPushButton> Command1;                                          // "<" and ">"
    ControlArray<QLabel> Labelo, Labela, Label4, LabelF;                         // outputs and their captions
    ControlArray<QLabel> lblPhase, lblE, lblW, lblS1, lblS2, lblF, lblD, lblET;  // data screen
    std::array<std::unique_ptr<energy::Bar>, 4> ProgressBar1;
    // "Copy": the critical vehicle's speed to the clipboard, at the foot of the outputs.
    CopyOption* OptionCopy = nullptr;
    QRadioButton* Option4 = nullptr;  // the drag factor pick-up beside input 3

    // "Compute": phase CurrentPhase, then the block moves on to the next phase.
    void ComputeCurrentPhase();
    // The phase field: the block shows phase `phase` (kept to 1..15) and the outputs
    // the phase before it with the total up to there; the field shows the phase unless
    // it is being typed.
    void ShowPhase(int phase, bool showField = true);
    // "<" (-1) and ">" (+1).
    void Command1_Click(int index);
    void ClearAndReset();
    void ShowDataScreen();
    void ReturnFromDataScreen();
    void ClearCopyMark();
    // Why the outputs show less than the inputs seem to give (a value that counts as
    // not given, a weight form not complete), and those reasons on show: at the input
    // of the phase in the block, on the message line by phase for another.
    std::vector<FieldNote> reasons(const KineticEnergyResult& computed) const;
    // The values of phases 1 to `lastPhase` and of the critical vehicle too large to
    // show plainly, each with its reason.
    std::vector<FieldNote> valuesBeyondAnyCase(int lastPhase) const;
    // Whether one of phases 1 to `lastPhase` keeps a text typed that is no number.
    bool holdsUnreadText(int lastPhase) const;
    void noteReasons(const std::vector<FieldNote>& notes);
    bool dataScreenShown() const;

    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void command(int index) override;
    void inputChanged(int index, const QString& text) override;
    void prepareEdit(int index) override;
    void beforeSolve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    bool keysWalk() const override;

private:
    void build();
    QWidget* buildDataScreen();
    // Binds the phase inputs to phase CurrentPhase and shows them and the phase field.
    // Text that is no number in an input of the phase the block leaves goes with that
    // phase (its reason named by the phase) and comes back with it.
    void bindPhase(int phase, bool showField = true);
    Quantity* phaseField(int phase, int input);
    void setAsideUnreadText();
    void bringBackUnreadText();
    // Enters `text` into input `index` without the entry rules, the edit box going back
    // to the input it edited with what it held: a text set aside or brought back.
    void enterAside(int index, const QString& text);
    void showBars();
    void fillDataScreen();
    // Text typed that is no number, kept by the field of a phase the block has left.
    std::map<const Quantity*, QString> unreadText_;
    bool enteringAside_ = false;
    // What the phase field's row took of the text typed last (blank: no phase), and the
    // phase in force as its editing began, how far the case had come and the phase the
    // outputs showed then.
    Quantity phaseTaken_;
    struct {
        int phase = 1, phaseEnd = 0, computed = 0;
    } editStart_;
};

}  // namespace molvane::ker
