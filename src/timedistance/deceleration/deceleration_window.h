#pragma once
// frmTDDec: the single-surface deceleration window. It binds the input labels to the
// deceleration model (deceleration_model.h), shows the results in the configured
// units, keeps its cases in ".tdd" files and draws the time-distance and replay
// graphs with their cursor read-out.

#include "forms/form.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/deceleration/deceleration_model.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

namespace molvane {
struct ModuleInfo;
class PictureBox;
class AnimationRunner;
class ReplayGraph;
struct ReplayReadout;
class TablePanel;
class PictureHolder;
}  // namespace molvane

namespace molvane::tdd {

struct TddTableCase;

class frmTDDec : public Form {
    Q_OBJECT
public:
    explicit frmTDDec(QWidget* parent = nullptr);
    // The module this window class is: tag "TDD", case files ".tdd".
    static ModuleInfo moduleInfo();
    ~frmTDDec() override;

    DecelerationData data;
    const DecelerationDisplay& lastDisplay() const { return display_; }

    // ---- Controls ----------------------------------------------------------------------
    ControlArray<QLabel> LabelZ, Dataout, Labela, LabelF1, LabelF2, LabelF3, Label90, Label1, Labelo;
    ControlArray<QPushButton> Command, Command1, CommandTA;
    ControlArray<QRadioButton> Option1, Option2, Option3, OptnT, OptionCopy;
    QRadioButton* Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel *Label4 = nullptr, *Label89 = nullptr, *Label52 = nullptr, *Label54 = nullptr, *Label55 = nullptr,
           *Label56 = nullptr, *Label57 = nullptr;
    QGroupBox* FrameF = nullptr;
    // The tables page of Frame(8): TDD0 is its summary column, TDD1..TDD9 its grid
    // columns 0..8, Label2 its page caption; CommandTA are its four buttons.
    TablePanel* Tables = nullptr;
    ControlArray<PictureBox> Picture1;
    // Cursor read-out labels and hair lines, element = graph.
    ControlArray<QLabel> Label11, Label22, Label33;
    ControlArray<QFrame> Line1, Line2;
    // The replay graph's controls: Frame1(1..6) hold its letter columns Label3(1..37),
    // Frame1(0) its data panel of captions Label5(0..19) and values Label6(0..19).
    ControlArray<QFrame> Frame1;
    ControlArray<QLabel> Label3, Label5, Label6;

    // ---- Operations ----------------------------------------------------------------------
    void Label_Click(int index) override;
    void CheckInputCount(int index);
    void StoreInputValue(int index);
    void SolveDeceleration();
    void Command_Click(int index);
    void Command1_Click(int index);
    void CommandTA_Click(int index);
    void AutoFill();
    void BuildIterationTables();
    void BuildFiniteDifferenceTable();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void Option4_Click();
    void OptionCopy_Click(int index);
    void ClearCopySelection();
    void ClearCopyHighlight();
    void ShowInputFrames();
    void HideAllFrames();
    void DragFactorCaptions();
    void DrawDecelerationGraphs();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    void Picture1_MouseMove(int index, int button, int shift, double x, double y);
    void HideCursorLabels();
    void ShowCursorLabels();
    void CloseGraph();
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;

    TddCaptions captions() const;
    AnimationRunner* replayRunner() const { return runner_; }

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void prepareEdit(int index) override;
    void inputChanged(int index, const QString& text, double value) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void dragFactorDone(int index) override;

private:
    void build();
    void showDisplay();
    double captionValue(int index) const;
    bool graphVisible() const;
    void placeReadout(int k, const CursorReadout& r);
    void placeReplayReadout(const ReplayReadout& r);
    void showReplayPanels(PictureBox& pic);
    void showReplayValues();
    void iterationTablesCommand();
    void finiteDifferenceCommand();
    TddTableCase tableCase() const;
    // Each menu row's base value in display units (0 where its input is empty) and
    // the same value in internal units.
    void rowBase(int row, double& display, double& internal) const;

    DecelerationDisplay display_;
    SpeedCurveLayout tdLayout_;
    SpeedCurveCase tdCase_;
    AnimationRunner* runner_ = nullptr;
    std::unique_ptr<ReplayGraph> replay_;
    std::unique_ptr<PictureHolder> reportPicture_;  // the capture picture of "Send to Doc"
};


}  // namespace molvane::tdd
