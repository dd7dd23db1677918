#pragma once
// The chain-of-motions window in its two directions: frmTDME follows one vehicle
// through up to 250 events forward in time, frmTDMS through up to 10 surfaces entered
// backward in time. One window class binds the controls to the pure model
// (multi_events_model.h); the two module classes only choose the direction policy.
//
// The window's code is split by concern:
//   multi_events_window.cpp    layout, life cycle, event list and navigation, inputs,
//                              keys and keypad, the solver binding
//   multi_events_commands.cpp  command buttons, case files, CSV import, the data
//                              screen, the iteration tables and the output run
//   multi_events_graph.cpp     the graph, freehand marks and the read-out

#include <array>
#include <memory>

#include "forms/form.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/multi_events/multi_events_model.h"
#include "timedistance/multi_events/multi_events_tables.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class CursorOverlay;
class PictureBox;
class SpeedCurveCaptions;
class TablePanel;
struct ModuleInfo;
}  // namespace molvane

namespace molvane::tdme {

// The window's frames, buttons and outputs by their control indices, named once.
enum EventsFrame : int {
    CommandsFrame = 0,    // files, output and tables
    InputsFrame = 1,      // mode and inputs
    ModeFrame = 2,        // "Time Distance - Event 2 of 5"
    ControlFrame = 3,     // navigation and "Re Do"
    OutputFrame = 4,      // "Output - Event 2 of 5"
    TotalsFrame = 5,      // totals from event 2 on
    NoteFrame = 6,        // the direction note, "Click to Remove"
    DataScreenFrame = 7,  // data table and iteration tables
    TableFrame = 8,       // the iteration table's interval
};
// Command2: the event list and the tables.
enum EventsButton : int {
    OutputFileButton = 0,
    AddEventButton = 1,
    EventsListButton = 2,
    GraphicsButton = 3,
    TimeTableButton = 4,
    DistanceTableButton = 5,
};
// Command: files and the table's frame.
enum EventsFileButton : int { OpenButton = 0, SaveButton = 1, CancelTableButton = 2, ExecuteButton = 3, CsvButton = 4 };
// Command3: "<" and ">"; Command1: "Confirm" and "Cancel" of "Re Do".
enum EventsWalkButton : int { PreviousEventButton = 0, NextEventButton = 1 };
enum RedoButton : int { ConfirmRedoButton = 1, CancelRedoButton = 2 };
// Option5: the data screen's buttons.
enum DataScreenButton : int { CyclerButton = 1, ReturnButton = 2, PreviousPageButton = 3, NextPageButton = 4 };
inline constexpr int SpeedInitialOutput = 13;  // the output "Copy" takes: the initial speed
inline constexpr int SpeedOrderNote = 1;       // the note on the order of the two speeds

class MultipleEventsWindow : public Form {
    Q_OBJECT
public:
    explicit MultipleEventsWindow(const DirectionPolicy& policy, QWidget* parent = nullptr);
    ~MultipleEventsWindow() override;

    const DirectionPolicy& policy() const { return policy_; }
    bool surfaces() const { return policy_.direction == ChainDirection::Backward; }
    // The module description of a window of this direction (tag, extension, words).
    static ModuleInfo moduleInfoFor(const DirectionPolicy& policy, const QString& tag, const QString& formName);

    // ---- Window data ---------------------------------------------------------------
    MultipleEventsCase Case;
    EventPanel Panel;           // the input panel, bound to the eight inputs (EventInput)
    Quantity TableInterval;     // Label(IntervalInput), in the length unit or seconds
    Quantity RedoNumber;        // Label(RedoInput)
    int ScreenState = 0;        // 0 inputs, 1 inputs and small graph, 2 graph over the window
    int GraphPictureIndex = 0;  // the picture the graph was drawn on last
    // Data screen, iteration tables and the output run.
    int PageIndex = 0, PageCount = 1;
    bool TableMode = false;         // the grid shows an iteration table
    int DistanceTable = 0;          // 1 distance table, 0 time table
    IterationTable iterationTable;  // the iteration table on the data screen

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QRadioButton> Option1;  // 1 acceleration, 2 deceleration, 3 constant speed
    ControlArray<QPushButton> Command, Command1, Command2, Command3, Option5;
    ControlArray<QLabel> Labelout, Data, Label000;  // output captions and values, speed order
    ControlArray<QLabel> Captions, Units;           // Label1..Label8 and their unit labels by input
    ControlArray<QLabel> Label9;                    // totals captions
    ControlArray<PictureBox> Picture1;
    QRadioButton* Option4 = nullptr;     // drag-factor pick-up beside input 1
    QRadioButton* OptionCopy = nullptr;  // surfaces: copy Speed (I)
    QCheckBox* Check1 = nullptr;         // " Send data to Document"
    QLabel *Label0 = nullptr, *Label15 = nullptr, *Label17 = nullptr, *LabelPC = nullptr, *Label24 = nullptr;
    QLabel *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr, *Label21 = nullptr;
    QLabel *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr, *Label111 = nullptr;
    TablePanel* dataScreen = nullptr;  // the grid, page label and buttons of the data screen
    std::array<std::unique_ptr<SpeedCurveCaptions>, 2> graphCaptions;
    std::unique_ptr<CursorOverlay> readout;

    // ---- Event list -----------------------------------------------------------------
    void SetEventCount();
    void ShowEventCaptions();
    void PrepareNextEventInputs();
    void ClearAllEvents();
    void ToggleGraph();
    void ShowRedoButtons();
    void Command1_Click(int index);
    void Command3_Click(int index);
    void Label24_Click();
    // Brings every event onto the panel in order from the first (each is solved); the
    // last stays shown.
    void WalkAllEvents();

    // ---- Inputs ---------------------------------------------------------------------
    void SetInputCaptions();
    void Option1_Click(int index);
    void SolveIfReady();
    void CheckSpeedOrder();
    void SolveEvents();
    void OptionCopy_Click();
    void ClearCopyMark();
    int selectedMode() const;

    // ---- Commands, data screen, tables ---------------------------------------------
    void Command_Click(int index);
    void Command2_Click(int index);
    void ShowEventTablePage();
    void ShowMainFrames();
    void HideMainFrames();
    void ClearTableRows();
    void Option5_Click(int index);
    void ShowTablesScreen();
    void ComputeNewTables();
    void ExecuteOutputRun();

    // ---- Graph ----------------------------------------------------------------------
    void DrawEventsGraph();
    void Picture1_MouseDown(int index, int button, int shift, double x, double y);
    void Picture1_MouseMove(int index, int button, int shift, double x, double y);
    PhaseChainCase graphCase(int presentation, double windowHeight) const;
    const PhaseChainLayout& graphLayout() const { return graphLayout_; }

    void Label_Click(int i) override;
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

protected:
    void autoLoadCase() override;
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    bool keysWalk() const override;

private:
    void build();
    void buildInputs();
    void buildOutputs();
    // The output panels keep the room a typical event's results take in the units in
    // force, so the first results move nothing.
    void keepResultRoom();
    void buildCommands();
    void buildDataScreen();
    // A change of input `index`, typed or by laying the edit box over it.
    void changed(int index, bool typed);
    void showInputs(const ShownInputs& shown);
    // Shows `text` in input k (1..8) and keeps `value` as what the input holds.
    void showInput(int k, const QString& text, const Quantity& value);
    bool graphVisible() const;
    void setRowColor(int row, bool red);
    // One page of either table on the data screen.
    struct DataScreenPage {
        int PageIndex = 0, PageCount = 1;
        QString caption;
        bool pageButtonsVisible = false;
        std::array<TableRowCells, TableRowsPerPage> rows;
        std::array<bool, TableRowsPerPage> red{};
        bool iteration = false;  // an iteration table: its own last head and first-page caption
    };
    void showTablePage(const DataScreenPage& page);
    void showIterationPage();
    void setLastHeadings(bool iteration);
    void importCsv(const QString& name);
    void openOutputFile();

    const DirectionPolicy& policy_;
    PhaseChainLayout graphLayout_;
    bool solving_ = false;
};

// The multiple-events window: events forward in time, ".td3" case files.
class frmTDME : public MultipleEventsWindow {
    Q_OBJECT
public:
    explicit frmTDME(QWidget* parent = nullptr) : MultipleEventsWindow(DirectionPolicy::Events(), parent) {}
    static ModuleInfo moduleInfo();
};

// The multiple-surfaces window: surfaces backward in time, ".tds" case files.
class frmTDMS : public MultipleEventsWindow {
    Q_OBJECT
public:
    explicit frmTDMS(QWidget* parent = nullptr) : MultipleEventsWindow(DirectionPolicy::Surfaces(), parent) {}
    static ModuleInfo moduleInfo();
};

}  // namespace molvane::tdme
