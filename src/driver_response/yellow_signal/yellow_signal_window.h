#pragma once
// The yellow-signal window frmYSR "YSR (n) - Yellow Signal Response": the six inputs
// bound to the typed case (grade typed as a tangent and kept in percent, adjustment
// typed in ms and kept in s); every change runs SolveYellowSignal and shows the
// results, or empties them without a speed above 0. "Studies" shows the reference
// studies under the results.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "driver_response/common/duver3_form.h"
#include "driver_response/yellow_signal/yellow_signal_model.h"

namespace molvane {
struct ModuleInfo;
}

namespace molvane::ysr {

class frmYSR : public duver3::Duver3Form {
    Q_OBJECT
public:
    explicit frmYSR(QWidget* parent = nullptr);
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    YsrCase Case;
    YsrResult Result;
    int ResultsShown = 1;

    // ---- Controls --------------------------------------------------------------------
    // The buttons (Command1) are the first four the DUVER3 case windows share.
    static constexpr int InputPanel = 1;  // Frame
    enum RowCaption {                     // Label3
        DrtCaption = 1,
        SightLineCaption,
        DecelerationCaption,
        ProbabilityCaption,
        ConstantSpeedCaption,
        DeceleratingCaption
    };
    ControlArray<QLabel> Label4;  // the outputs, by Output
    ControlArray<QLabel> Label3;  // their row captions
    ControlArray<QLabel> Label5;  // the studies
    ControlArray<QPushButton> Command1;
    ControlArray<QRadioButton> Option0;
    QGroupBox *Frame1 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr;

    void Command1_Click(int index);
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    SolveStatus solve() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override { refresh(); }
    QString fileKind() const override;
    void studiesCommand() override;

private:
    void build();
};

}  // namespace molvane::ysr
