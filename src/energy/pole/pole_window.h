#pragma once
// frmPOL: the impact of a vehicle with a pole or narrow object. Vehicle, pole and
// damage inputs; the impact speed by the Crush/Crash3, Vomhof, Nystrom & Kost and
// Wood methods in four output panels side by side; the four speeds handed to the
// statistical range window ("POL.rmc"); the drag factor pick-up on input 5; ".POL"
// case files.

#include <array>

#include "energy/pole/pole_model.h"
#include "forms/calculator_window.h"
#include "forms/form_builder.h"

class QCheckBox;
class QLabel;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
}

namespace molvane::pol {

class frmPOL : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmPOL(QWidget* parent = nullptr);
    // The module: tag "POL", case files ".POL".
    static ModuleInfo moduleInfo();

    // The buttons, by their index in Command.
    static constexpr int HelpDocument = 0, OpenFile = 1, SaveFile = 2, RangeMonteCarlo = 3;
    // The range file the four speeds are handed over in.
    static QString RangeFileName() { return QStringLiteral("POL.rmc"); }

    PoleCase Case;
    PoleResult Result;

    // Outputs: panel base k (0 Crush/Crash3, 10 Vomhof, 20 Nystrom & Kost, 30 Wood)
    // plus the row; Label2 holds the row captions under the same indices.
    ControlArray<QLabel> Data, DataV, Label2;
    ControlArray<QLabel> LabelA, Lab;  // input captions and unit labels
    QCheckBox* Check1 = nullptr;       // "Fractured"
    QCheckBox* Check2 = nullptr;       // "Equidistant 'C''"
    ControlArray<QRadioButton> Option1;
    QRadioButton* Option4 = nullptr;  // the drag factor pick-up beside input 5
    QLabel* WidthsCaption = nullptr;  // "L(2-n)" above the widths between measurements

    // The panel base of a method.
    static int PanelBase(Method m);

    void Check1_Click();
    void Check2_Click();
    void Option1_Click(int index);
    // "Range - Monte Carlo": the four speeds as shown, in the primary unit, into
    // "POL.rmc" and the range window. A file that cannot be written hands nothing over
    // and the user is told why.
    void HandOverSpeeds();
    // The speeds the range file carries: Crush/Crash3, Vomhof, Wood, Nystrom & Kost, in
    // the primary speed unit, not cut.
    std::vector<double> RangeSpeeds() const;

    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void command(int index) override;
    void inputChanged(int index, const QString& text) override;
    void beforeSolve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;

private:
    void build();
    void buildOutputPanel(QVBoxLayout* column, int frame, Method m, const QString& title);
    void showSwitches();
    void showPanels();
    // Whether the drag factor reads as the one character "0", which asks for the
    // post-impact energy in place of the translation.
    void readPostImpactMode();
    std::array<InputRow, InputCount + 1> rows_{};
    bool alternateShown_ = false;
    int styledAlternate_ = 0;
    int syncing_ = 0;
};

}  // namespace molvane::pol
