#pragma once
// frmTDEDM: the recorded-speed window. Speeds an event data recorder logged become a
// chain of phases (recorded_speed_model.h); the window edits them phase by phase,
// shows the output of the current phase and of a range of phases, tabulates the
// range with its IGNORE ticks, draws it as speed over time and distance with the
// Compute markers, keeps ".edm" case files and hands the chain to the
// multiple-events window as "EDM.td3".

#include <array>
#include <memory>

#include "core/quantity.h"
#include "forms/form.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/recorded_speed/recorded_speed_file.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class CursorOverlay;
class PictureBox;
class TablePanel;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::edm {

// The window's frames, buttons and outputs by their control indices, named once.
enum PhasesFrame : int {
    InputFrame = 1,       // V1, V2, time and the phase buttons
    RangeFrame = 2,       // Start and End Phase
    CommandsFrame = 3,    // graph, data table and files
    OutputFrame = 4,      // "Output for Phase 3"
    ComputeFrame = 5,     // the Compute markers and "Make .TD3 file"
    DataScreenFrame = 7,  // the data table with its IGNORE boxes
};
// Command2: drawing, the phase list, the data table and the hand-over.
enum PhasesButton : int {
    RedrawButton = 0,
    PreviousPhaseButton = 1,
    NextPhaseButton = 2,
    AddPhaseButton = 3,
    DataTableButton = 4,
    MakeTd3Button = 5,
};
// Command: the case files.
enum PhasesFileButton : int { OpenButton = 0, SaveButton = 1 };
// Option5: the data screen's buttons.
enum PhasesScreenButton : int { ReturnButton = 2, PreviousPageButton = 3, NextPageButton = 4, RemoveLastButton = 5 };
inline constexpr int PhaseTimeOutput = 0;  // Data: the time of the current phase

class frmTDEDM : public Form {
    Q_OBJECT
public:
    explicit frmTDEDM(QWidget* parent = nullptr);
    ~frmTDEDM() override;
    // Tag "EDM", case files ".edm".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    RecordedSpeedCase Case;
    // The range and Compute inputs, bound to their labels: the values they hold.
    Quantity StartPhase = 1.0, EndPhase = 1.0;
    std::array<Quantity, MarkerSpeed + 1> MarkerInput;  // by MarkerKind (element 0 unused)
    PhaseSolution Solution;                             // as the last ComputePhases left it
    int MarkerMode = 0, LastMarkerMode = 0;
    double MarkerValue = 0, MarkerSpeedGap = 1.0;
    int CursorMode = 0;
    int PhasePageIndex = 0, PhasePageCount = 1;
    bool SuppressIgnoreClick = false;
    double GraphWidth = 0;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Data, Label5;
    ControlArray<QPushButton> Command, Command2, Option5;
    ControlArray<QRadioButton> Option1;
    ControlArray<QCheckBox> Check2;  // IGNORE boxes of the data-table rows 1..15
    ControlArray<QFrame> Line1;      // the marker lines on the graph, 1..4
    QCheckBox *Check1 = nullptr, *Check3 = nullptr;
    QLabel *Label77 = nullptr, *Label88 = nullptr, *Label15 = nullptr, *Label16 = nullptr;
    TablePanel* dataScreen = nullptr;
    PictureBox* Picture1 = nullptr;
    std::unique_ptr<CursorOverlay> readout;

    // ---- Procedures -----------------------------------------------------------------
    void ComputePhases();
    // The phase on show and its range, from the case as ComputePhases hands it over.
    void showPhases();
    void CheckPhaseRange();
    void ShowPhaseFrames();
    void HidePhaseFrames();
    void ShowPhaseTablePage();
    void Command_Click(int index);
    void Command2_Click(int index);
    void Option1_Click(int index);
    void Option5_Click(int index);
    void Check2_Click(int row);
    void Check3_Click();
    void RefreshPhasesGraph();
    void DrawPhasesGraph();
    void MakeTd3File();
    // The four marker lines as short strokes at the graph's left edge, out of the way.
    void ParkMarkerLines();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void Picture1_MouseUp(int button, int shift, double x, double y);
    const PhaseChainLayout& graphLayout() const { return graphLayout_; }
    // The last Compute point found by a drawing (empty: none).
    const MarkerPoint& lastMarker() const { return lastMarker_; }

    void Label_Click(int i) override;
    bool Form_KeyDown(int keyCode, int shift) override;
    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;

private:
    void build();
    // Binds the phase inputs to the record of the phase on show.
    void bindPhaseInputs();
    // Shows the phase on show: its record in the inputs and its time in the output.
    void showPhaseInputs();
    // Puts `value` into input i through its row, shown as `text`.
    void showInput(int i, const QString& text, const Quantity& value);
    void drawMarker(const MarkerPoint& m);
    // Puts into the V1 of every later phase the speed it starts from, the one the
    // solution uses (the V1 on show once it is not being typed, or `v1Left`); whether
    // any changed.
    bool takeStartSpeedsIntoV1(bool v1Left);
    // The End Phase's value when editing the Start Phase began: a Start that is no
    // number ("12e" once left) names no phase, so the End takes back what a number
    // typed on the way moved it from.
    Quantity endBeforeStart_;
    bool endTyped_ = false;  // the End Phase on show is one the user typed
    // The Start and End Phase (by input index) hold a number the user typed, not the
    // start of one nor a text the window put in: the phase used in its place is said.
    std::array<bool, 2> rangeTypedNumber_{};

    PhaseChainLayout graphLayout_;
    MarkerPoint lastMarker_;
    PhasesFileRead lastRead_;
};

}  // namespace molvane::edm
