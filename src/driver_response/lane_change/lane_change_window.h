#pragma once
// The lane-change window frmVCL "VCL (n) - Vehicle Changing Lanes": the inputs and option
// groups bound to the typed case; every change runs SolveLaneChange and shows the
// response times, the background data (the "A" button) and the Data To Impact. The
// eccentricity can be computed from an offset and a linear distance; the deceleration
// can be picked up from the drag-factor window.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "driver_response/common/duver3_form.h"
#include "driver_response/lane_change/lane_change_model.h"

namespace molvane {
struct ModuleInfo;
}

namespace molvane::vcl {

class frmVCL : public duver3::Duver3Form {
    Q_OBJECT
public:
    explicit frmVCL(QWidget* parent = nullptr);
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    VclCase Case;
    VclResult Result;
    int ResultsShown = 1;
    int BackgroundDataShown = 0;

    // ---- Controls --------------------------------------------------------------------
    ControlArray<QLabel> Label4;  // the outputs 1 to 24
    ControlArray<QLabel> Label3;  // their row captions
    ControlArray<QPushButton> Command1;
    ControlArray<QPushButton> Link;  // "Compute" beside the eccentricity (9)
    ControlArray<QRadioButton> Option0, Option1, Option2, Option3, Option4, Option5, Option6, Option7, Option8, Option9,
        Option10;
    QRadioButton* Option11 = nullptr;  // the drag-factor pick-up beside input 2
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr, *Frame6 = nullptr,
              *Frame7 = nullptr;

    void Command1_Click(int index);
    void Label_Click(int i) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    QString fileKind() const override;
    void studiesCommand() override;
    void backgroundCommand() override;

private:
    void build();
    void buildInputs(QWidget* frame);
    void buildResults();
    void showOptions();
    void showPanels();
};

}  // namespace molvane::vcl
