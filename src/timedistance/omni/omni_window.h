#pragma once
// frmTCB, "Time Distance - Omni": one acceleration, deceleration or constant-speed
// event solved from whatever the user gives, with its formulae, a stopwatch, a data
// table of solved arrays with averages and a hand-over of one column to the
// statistical range, iteration tables and an uncertainty report on the shared table
// workflow, a two-panel graph and ".tcb" case files. The following-manoeuvre window
// hands its second vehicle over through "CAFMV2Transfer.csv".

#include <array>
#include <memory>
#include <vector>

#include "forms/form.h"
#include "timedistance/common/time_distance_graph.h"
#include "timedistance/omni/omni_file.h"
#include "timedistance/omni/omni_model.h"
#include "timedistance/omni/omni_tables.h"

class QBoxLayout;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class CaseWriter;
class CaseReader;
struct ModuleInfo;
class CursorOverlay;
class PictureBox;
class SpeedCurveCaptions;
class TablePanel;
class TableMenuCells;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::tcb {

// The window's frames, buttons and labels beside the inputs and menu, named once.
enum OmniFrame : int {
    ModeFrame = 0,
    InputsFrame = 1,
    OutputFrame = 2,
    CommandFrame = 3,
    AveragesFrame = 4,
    TablesFrame = 5,
    MenuFrame = 6,
};
// Command(i) and Command_Click(i).
enum OmniCommand : int {
    MenuCommand = 0,  // "Iteration / FDA"
    TimerCommand = 1,
    StartTimerCommand = 2,
    StopTimerCommand = 3,
    OpenCommand = 4,
    SaveCommand = 5,
    ViewTableCommand = 6,
    AddToTableCommand = 7,
    AveragesCommand = 8,
    GraphicsCommand = 9,
    CancelMenuCommand = 10,
    IterationCommand = 11,
    FdCommand = 12,
    FormulaeCommand = 13,
    ClearTableCommand = 14,
    AutoFillCommand = 15,
};
// CommandTA_Click(i): the table pages' and the arrays page's commands.
enum OmniPageCommand : int {
    AutoCyclerPage = 0,
    ReturnPage = 1,
    PreviousPage = 2,
    NextPage = 3,
    RangePage = 4,
    DeleteArrayPage = 5,
};
// Option5(i): the menu's solve choices, the first the default.
inline constexpr int FirstSolveChoice = 1, SolveChoices = 3;
// LabelA(i): the notes of the inputs frame (the inputs' own captions share it at
// their input indices).
enum OmniNote : int { FactorNote = 0, KnownsNote = 2, BlankSpeedNote = 3, TimeHintNote = 4 };
// Dataout(i): the event's outputs, then the averages of the data table.
enum OmniOutput : int {
    FactorOut = 6,
    RatePrimaryOut,
    RateSecondaryOut,
    DistanceOut,
    RestDistanceOut,
    TimeOut,
    RestTimeOut,
    InitialPrimaryOut,
    InitialSecondaryOut,
    FinalPrimaryOut,
    FinalSecondaryOut,
    ArrayCountOut = 20,
    AverageFactorOut,
    AverageRatePrimaryOut,
    AverageRateSecondaryOut,
    AverageDistanceOut,
    AverageTimeOut,
    AverageInitialPrimaryOut,
    AverageInitialSecondaryOut,
    AverageFinalPrimaryOut,
    AverageFinalSecondaryOut,
};
// Label1(i): the menu's heads.
enum OmniMenuHead : int {
    SolveForHead = 0,
    MinimumHead = 1,
    MaximumHead = 2,
    IntervalHead = 3,
    FdHead = 4,
    IVarHead = 9
};

class frmTCB : public Form {
    Q_OBJECT
public:
    explicit frmTCB(QWidget* parent = nullptr);
    ~frmTCB() override;
    // The module this window class is: tag "TCB", case files ".tcb".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    EventCase Typed;                    // the event inputs as typed
    EventValues Event;                  // the event as last solved (internal units)
    OmniMenu Menu = OmniMenu::Empty();  // the Iteration/FD menu's cells and percentages
    std::array<double, 3> Spare{};      // the file's three values without inputs, passed through
    double MeasuredTime = 0;            // the held time; 0 none
    double TimerStart = 0;
    bool TimerMode = false, TimerRunning = false;
    int EventMode = Deceleration;
    EventSolution solution;  // the last solve
    std::vector<ArrayRow> DataTable;
    int ArrayPage = 0;          // the arrays page shown, from 0
    int RangeColumn = 1;        // the column handed to the range window (1..7)
    int IterationQuantity = 1;  // the menu's variable 1..5
    int SolveFor = 1;
    int FdResultVariable = 0;
    int CursorHold = 0;
    bool arraysShown = false;  // the table page shows the data table

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> LabelA, Label1, Dataout, LabelF1, LabelF2;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2, Option3, Option5, Option22, OptionCopy;
    QRadioButton* Option4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* FrameF = nullptr;
    QGroupBox* ArraysFrame = nullptr;  // the arrays page of the table page
    TablePanel* arrays = nullptr;
    QPushButton* RangeButton = nullptr;   // "Range-Monte Carlo"
    QPushButton* DeleteButton = nullptr;  // "Delete Last Array"
    TablePanel* table = nullptr;
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    PictureBox* Picture1 = nullptr;

    // ---- Procedures -----------------------------------------------------------------
    // The texts the inputs and cells show, for the uncertainty report's shown columns.
    ShownTexts shownTexts() const;
    void Option1_Click(int index);
    void Command_Click(int index);
    void CommandTA_Click(int index);
    void Option2_Click(int index);
    void Option22_Click(int index);
    void Option5_Click(int index);
    void LabelA_Click(int index);
    void AddToDataTable();
    void DeleteLastArray();
    void ShowArraysPage();
    void ShowDataAverages();
    // "ArrayO.out": the table with every value cut to the shown decimals; the table
    // itself keeps its full values.
    bool WriteArrayFile();
    // The range hand-over of the chosen column ("TDVazerudu.rmc").
    void RangeMonteCarlo();
    void DrawEventGraph();
    void CloseGraph();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void OptionCopy_Click(int index);
    void ClearCopySelection();
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;
    void Label_Click(int i) override;
    std::vector<FormView> layoutViews() override;

    // The range hand-over's description and values of column `RangeColumn`.
    QString rangeDescription() const;
    std::vector<double> rangeValues() const;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // The event solved from the typed inputs; the outputs show its named results.
    SolveStatus solve() override;
    void inputChanged(int index, const QString& text) override;
    void autoLoadCase() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    bool keysWalk() const override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void build();
    void buildAverages(QBoxLayout* right);  // omni_data_table.cpp
    void buildArraysPage(QBoxLayout* root);
    void buildGraph(QBoxLayout* root);  // omni_graph.cpp
    void describeTables();
    TableMenuWindow menuWindow();
    void applyModeView();
    void showMainFrames();
    void hideAllFrames();
    void showSideFrame(QWidget* frame);  // one of averages, menu, formulae
    void showFiniteDifference(TablePanel& panel);
    void stopTimer();
    void startTimer();
    OmniCase currentCase() const;
    SpeedCurveCase graphCase() const;

    bool timerStarted_ = false;                // "Start Timer" was pressed in this window
    bool timeSolved_ = false;                  // the time input holds the time a solve wrote
    std::array<QLabel*, 17> outputCaption_{};  // the caption beside Dataout(i)
    SpeedCurveLayout layout_;
    std::unique_ptr<SpeedCurveCaptions> captionRows_;
    std::unique_ptr<CursorOverlay> readout_;
};

}  // namespace molvane::tcb
