#pragma once
// frmScam5: the air-brake window. Its main inputs are bound to the air-brake case;
// the brake grid shows twelve wheels a page, each value cell a value label of the
// window's Label array (index GridCellBase + cell) bound as a row of the binding table
// to the wheel its row shows on the page on show, kept by its column's rule; every
// change reruns the brake-status refresh of the model. The distance-domain matrix
// panel's cells are rows over the matrix rows and the spring-brake air; the panel takes
// the per-wheel marks. ".trk" case files.
//
// Everything the window computes with is window data (the chamber types and the
// chart choice included), so two open air-brake windows never share a value.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "forms/form.h"
#include "forms/untaken_texts.h"
#include "trucks/air_brakes/air_brakes_analysis.h"
#include "trucks/air_brakes/air_brakes_file.h"
#include "trucks/air_brakes/air_brakes_model.h"
#include "trucks/air_brakes/air_brakes_replay.h"
#include "trucks/air_brakes/air_brakes_results.h"
#include "trucks/air_brakes/air_brakes_simulation.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
struct ModuleInfo;
class AnimationRunner;
class SliceRunner;
class LabelGrid;
class PictureBox;
class TableWorkflow;
}  // namespace molvane

namespace molvane::abk {

// The command buttons (Option4), by index.
enum CommandBarButton {
    ForceChartButton = 0,
    SegRunButton = 1,
    InputDataButton = 2,
    SimulationButton = 3,
    ComputeButton = 4,
    OpenButton = 5,
    SaveButton = 6,
    OutputButton = 7,
    AnalysisButton = 8,
    FormulaeButton = 9,
    RemoveBatButton = 10,
    MatrixButton = 11,
    SimulationNoMatrixButton = 12,
    ComputeNoMatrixButton = 13,
    ClearMatrixButton = 14,
    ClearRowsButton = 15,
    ClearMarksButton = 16,
    MatrixReturnButton = 17,
    SetDefaultsButton = 18,
};
// The result page's buttons (Option5).
enum ResultPageButton {
    ResultReturn = 1,
    ResultSimulation = 2,
    ResultNextPage = 3,
    ResultPreviousPage = 4,
    ResultSimulationNoMatrix = 5
};
// The panels (Frame), by index.
enum WindowFrame {
    AnalysisMenuFrame = 0,
    InputsFrame = 1,
    SpringAirFrame = 2,
    MatrixWheelsFrame = 3,
    BrakeGridFrame = 4,
    TerminationFrame = 5,
    CommandFrame = 6,
    ResultFrame = 7,
    IncrementFrame = 8,
    SetDefaultsFrame = 9,
    AnalysisReportFrame = 14,
    MatrixFrame = 15
};
// The analysis menu's and report's buttons (Command).
enum AnalysisCommand {
    AnalysisCancel = 0,
    AnalysisStart = 1,
    AnalysisReturn = 2,
    AnalysisClearTable = 3,
    AnalysisAutoFill = 4
};
// The option buttons the code picks by name.
enum WindowOption {
    OldChartOption = 0,  // Option1: the chart
    NewChartOption = 1,
    ComputeForDistanceOption = 1,  // Option8: what is solved for
    ComputeForSpeedOption = 2,
    AbsAbsoluteOption = 0,  // Option12: the ABS adjustment "#" or "%"
    AbsPercentOption = 1,
    ColdStrokeOption = 1,  // Option9: the force shown
    DynamicStrokeOption = 2,
    FinalSpeedTermination = 1,  // Option3: the termination
    TimeTermination = 2,
    DistanceTermination = 3,
    DefaultsYes = 1,  // Option7: the "Set Defaults" prompt
    DefaultsNo = 2,
    PreviousPageButton = 0,  // Command1: the brake grid's pages
    NextPageButton = 1,
    FirstChamberOption = 1,  // Option2: the chamber chooser, 1..18
    LastChamberOption = 18,
    FirstMatrixRowButton = 1,  // Option15: row 1's "PSI" (row k + 15 x column)
    MaxPPopulateButton = 3,    // Option13 under the MaxP column
    AbsTwoDecimalsOption = 2,  // Option11: the ABS precision, by its decimals (2..4)
    ModulatorHead = 10,        // LabelISH over the M/X boxes
};
// HandleGraphClick's codes.
inline constexpr int GraphPauseOrReplay = 2, GraphLeave = 4;

// The value labels of the two solver panels: pass count, speed and distance.
enum SolvePanelSlot {
    SolvePasses = 1,
    SolveSpeed,
    SolveDistance,
    AnalysisSolvePasses,
    AnalysisSolveSpeed,
    AnalysisSolveDistance
};

class frmScam5 : public Form {
    Q_OBJECT
public:
    explicit frmScam5(QWidget* parent = nullptr);
    ~frmScam5() override;
    // The module this window class is: case files ".trk".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    AirBrakeCase Case;
    BrakeStatus Status;  // the last brake-status refresh
    // Where the writer's filler numbers come from (tests fix it).
    FillerSource Filler = RandomFiller();
    // The latest stopping run (its state, wheels and working copy of the data) and
    // the result page last shown.
    std::optional<BrakeSimulation> LastRun;
    ResultPage Results;
    bool ShowFinalValues = false, PrematureStopNotice = false, HoldResultTables = false;
    // What the initial-speed solver found the last time it ran.
    std::optional<SpeedSolve> LastSolve;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> LabelSA, Label4, Label5, LabelISH, Label28;
    QLabel *Label6 = nullptr, *Label26 = nullptr, *Label27 = nullptr, *MessageLine = nullptr;
    ControlArray<QCheckBox> Check2, Check3, Check5, Check6, Check7, Check8, Check9, Check10, Check11;
    QCheckBox *Check0 = nullptr, *Check4 = nullptr;
    QGroupBox* Frame3 = nullptr;  // the chamber-type chooser
    // The result page (Frame(ResultFrame)): the run line under its headings, the wheel table
    // (rows 1..12 and the totals row 13), the page label and the page commands.
    ControlArray<QLabel> LabelD;
    LabelGrid* ResultGrid = nullptr;
    QLabel *Label19 = nullptr, *ResultMessage = nullptr;
    ControlArray<QPushButton> Option5;
    // The graph page (GraphPage): the plot of the replay (Picture1) above, and on the
    // panel below it (GraphPanel) the strip of summary values and the wheel table.
    QWidget* GraphPage = nullptr;
    PictureBox* Picture1 = nullptr;
    QFrame* GraphPanel = nullptr;
    QLabel* GraphStrip = nullptr;
    // The wheel table on the graph's lower panel: per slot 1..48 the wheel (LabelPB1),
    // speed (LabelSP1), distance (LabelDP1) and time (LabelTP1); the heads of groups
    // 1..4 (LabelBK4, LabelS4, LabelD4, LabelT4).
    QWidget* GraphTable = nullptr;
    ControlArray<QLabel> LabelPB1, LabelSP1, LabelDP1, LabelTP1, LabelBK4, LabelS4, LabelD4, LabelT4;
    AnimationRunner* Runner = nullptr;
    ControlArray<QRadioButton> Option1, Option2, Option3, Option6, Option7, Option8, Option9, Option11, Option12,
        Option13, Option15;
    ControlArray<QPushButton> Option4, Command1;
    QPushButton* Command2 = nullptr;
    QRadioButton* Option10 = nullptr;
    // The maker's online pushrod-force article ("&!" of the command bar). It is a
    // control of its own: index 17 of the command buttons is the matrix panel's "Return".
    QPushButton* ArticleButton = nullptr;
    // The uncertainty analysis: the menu (Frame(AnalysisMenuFrame): heads Label1, row captions Label2,
    // the cells Label(FdLeftMin..FdPressureMax, FdRightMin, FdRightMax, FdRangePercent),
    // Frame5 with "Clear Table", the range and "AutoFill", Check1 "Send  data  to
    // document", Command(AnalysisStart) and Command(AnalysisCancel)) and the report
    // (Frame(AnalysisReportFrame): the summary TDA0, the table AnalysisGrid of the label arrays TDA1 to
    // TDA6, the page note, Command(AnalysisReturn), the solve panel Picture3).
    ControlArray<QLabel> Label1, Label2, TDA0;
    ControlArray<QPushButton> Command;
    QGroupBox* Frame5 = nullptr;
    QCheckBox* Check1 = nullptr;
    LabelGrid* AnalysisGrid = nullptr;
    QLabel* AnalysisPageNote = nullptr;
    BrakeAnalysis Analysis;  // the last analysis shown
    // The solver panels: Picture2 (the initial-speed solve of "Compute") and Picture3
    // (the analysis' solves), each with the pass count, the speed and the distance of
    // the solve's last run.
    QGroupBox *Picture2 = nullptr, *Picture3 = nullptr;
    ControlArray<QLabel> SolvePanelValue;  // by SolvePanelSlot

    // ---- Procedures -----------------------------------------------------------------
    // Redraws the brake grid's page from the data after a brake-status refresh.
    void ShowWheelGrid();
    void Command1_Click(int index);  // "< Previous", "Next >"
    void Command2_Click();           // "Lck": all wheels locked, then all freed
    void Option1_Click(int index);   // 0 "Old", 1 "New"
    // Alt+Down on a Type cell takes the keys into the chamber chooser: Left and Right
    // choose a type for the cell at once, Esc goes back to the cell, Tab and Enter go on
    // through the inputs as from the cell.
    bool Form_KeyDown(int keyCode, int shift) override;
    void Option2_Click(int index);  // a chamber type of the chooser
    void Option4_Click(int index);  // the command bar
    void Option5_Click(int index);  // the result page: "Return", "Simulation", pages, "&!"
    // "Compute" (and its "&!" without the matrix): a run, or the initial-speed solve,
    // then the result page with final values.
    // In initial-speed mode the solve runs a pass at a time on SolveRunner, Picture2
    // showing each pass, and `then` runs when it has ended; otherwise at once.
    void ComputeCommand(bool withoutMatrix, std::function<void()> then = {});
    // One pass of the solve in progress (false once it has ended and what follows it
    // has run); the remaining passes at once; the solve given up.
    bool SolvePass();
    void FinishSolve();
    void StopSolve();
    std::unique_ptr<InitialSpeedSolver> ActiveSolve;
    SliceRunner* SolveRunner = nullptr;
    int casesLoaded_ = 0;  // cases read into the window (caseLoaded), to tell an Open that read none
    void InputDataCommand();
    // "Simulation" (and its "&!"): a run, then its replay on the graph.
    void SimulationCommand(bool withoutMatrix);
    // Replays the run of the window data on the graph, writing the output files.
    void ShowSimulationGraph();
    // 2: pause, resume, or replay once ended; anything else: back to the inputs.
    void HandleGraphClick(int code);
    // "Output": the data file in the word processor.
    void OutputCommand();
    // The reports "PushrodForceChart.doc" and "BrakeFormula.doc", opened in the word
    // processor.
    void ForceChartCommand();
    void FormulaeCommand();
    // "SegRun (Next)": computes this segment, saves it, and sets this window up as the
    // next one (its initial speed the segment's final speed, the brakes' activation
    // time carried). "Remove BAT": the carried time dropped.
    void SegmentedRunCommand();
    void RemoveActivationTimeCommand();
    // The uncertainty analysis: the menu ("FD Analysis"), its buttons, and the report.
    void ShowAnalysisMenu();
    void Command_Click(int index);  // Cancel, start, Return, Clear Table, AutoFill
    void RunFiniteDifferenceAnalysis();
    void ClearAnalysisReport();
    // A report cell by its label array (0 the summary, 1 to 6 the table) and item.
    QString TDA(int array, int item) const;
    // "&!": the maker's online article on pushrod force, in the browser.
    void ArticleCommand();
    // A replay: its own stepping object, graph and files.
    struct Replay {
        BrakeSimulation sim;
        BrakeGraph graph;
        std::unique_ptr<BrakeOutputWriter> writer;
        ReplayObserver observer;
        OutputFilesResult files;
        explicit Replay(BrakeSimulation s) : sim(std::move(s)) {}
    };
    // The replay in progress or last ended (null when none).
    std::unique_ptr<Replay> ActiveReplay;
    void ShowResultTables();
    // A run of the window data as it stands (the window data is not changed).
    BrakeSimulation RunSimulation(bool withoutMatrix) const;
    void Option7_Click(int index);   // "Set Defaults": 1 "Yes", 2 "No"
    void Option13_Click(int index);  // populate all wheels from the first row
    void Option15_Click(int index);  // a matrix column button
    void Check9_Click(int wheel);    // an axle-side box of the matrix
    void ShowSetDefaultsPrompt();
    void ShowMatrixPanel(bool show);
    // The wheel a grid row of the page shows.
    int WheelOfRow(int row) const { return Case.gridPage * RowsPerPage + row; }

    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;
    void prepareEdit(int index) override;
    // Editing leaves an input for `next`: a click that starts it again (not the number
    // pad typing on) takes what the input holds then as its start.
    bool inputLeft(int left, int next) override;
    void bringInputOnShow(int index) override;
    // On the graph: Esc or Ctrl+Q back to the inputs, the space bar pauses, resumes or
    // replays (as the middle and the right button do).
    bool Form_KeyPress(int ascii) override;

private:
    // The "Compute" caption and "SegRun (Next)" by what is solved for.
    void showComputeFor();
    // The window at the size of the result page or the analysis report on show alone.
    void fitToPageAlone();
    bool editingTypeCell() const;
    bool chooserHasFocus() const;
    void build();
    void buildResults(QWidget* parent);
    void buildAnalysis(QWidget* parent);
    // The menu's AutoFill, "Clear Table" and the AutoFill question before the analysis.
    void describeTables();
    void showAnalysis(const BrakeAnalysis& a);
    void showSolvePanel(QGroupBox* panel, int passes, double speed, double distance);
    // False when a page of the run could not be delivered.
    bool sendAnalysisRunPages(const BrakeSimulation& run);
    void showInputPage();
    void replayFrame();
    void finishReplay();
    void showGraphStrip();
    void showGraphPage(bool on);
    void showGraphTable();
    void saveAndOpenReport(const QString& name, const QString& text);
    void hideAllPanels();
    RunOptions runOptions(bool withoutMatrix) const;
    void buildGrid(QWidget* parent);
    // The rows of the grid's value cells, the matrix cells and the spring-brake air: a
    // store over the value the cell shows now (the wheel of its row on the page on show,
    // the matrix row, the spring-brake air of the row and wheel chosen).
    void bindGridCell(int row, int block);
    void bindMatrixCell(int index);
    // A row's Type cell: the chamber type of the wheel of its row on the page on show,
    // kept as typed (none in a row without a wheel).
    void bindTypeCell(int row);
    // The value cell `index` shows now (null: none, a row without a wheel, the spring
    // air before a row and a wheel are chosen), and who owns it (the wheel, the row, the
    // row and wheel of the spring air): a text that holds no number belongs to its owner.
    double* cellValue(int index);
    int cellOwner(int index) const;
    // What the row of grid cell `index` keeps (blank: none, or a text that holds no
    // number stands there), and keeping what it took of a text typed there.
    Quantity cellKept(int index);
    void keepCell(int index, const TakenValue& taken);
    // What a matrix cell's number is as a value: a row's distance once above 0, its
    // other values and the spring air once not 0.
    static Quantity MatrixCellGiven(int index, double v);
    // Whether a text that holds no number still stands in cell `index` for the value it
    // left: not once the cell shows another owner's value, or the window has put another
    // value in (a default, the ABS pressure, a value copied to every wheel, a clear).
    bool cellTextStands(int index);
    // Shows cell `index` from the value it keeps, a text typed there that held no number
    // going with its reason (the edit box, over the cell, shows the value too).
    void showCellValue(int index);
    // Shows grid cell `index` from its row: a Type cell the wheel type `words`, a number
    // cell the value it keeps.
    void showGridCell(int index, const QString& words);
    // A type cell taken into edit shows its wheel's type in the chamber chooser.
    void showChamberOfCell(int index);
    void buildMatrix(QWidget* parent);
    void boxClicked(ControlArray<QCheckBox>& boxes, int index);
    void showMatrixRows();
    // Shows every matrix cell from its value, save those whose text that holds no number
    // still stands; with `putIn`, every one of those of the columns put in (a clear:
    // the distances too, or not) shows its value.
    void showMatrixCells(bool putIn = false, bool distancesPutIn = false);
    const pushrod::ChartTable& chart() const;
    QString gridShown(int cell) const;

    std::array<QString, RowsPerPage * GridBlocks + 1> shown_{};  // what each grid cell shows
    std::array<int, RowsPerPage + 1> namedWheel_{};              // the wheel each row's cells are named after
    // The controls of a row of the brake grid or the matrix, and whether the row keeps
    // its room while they are hidden: it does while it is in use (a wheel on the page,
    // a matrix row open), whatever of it is hidden then, and else gives it up.
    struct TableRow {
        std::vector<QWidget*> controls;
        std::optional<bool> keepsRoom;
    };
    static void KeepRowRoom(TableRow& row, bool keep);
    std::array<TableRow, RowsPerPage + 1> gridRows_;
    std::vector<QWidget*> givesRoomBack_;  // the grid's controls whose column gives its room back when hidden
    std::array<TableRow, MatrixRows + 1> matrixRows_;
    // The cell being edited as its editing began, by which its column's rule keeps the
    // same of a text however it is typed (key by key, pasted), and the C/TTD in force
    // then, which a C/TTD that is not taken leaves. What the cell's value held then is
    // kept with the texts that hold no number (untaken_).
    struct CellAtStart {
        int index = -1;             // the input being edited
        int wheel = 0;              // the grid cell's wheel (0: none)
        bool wasEmpty = false;      // the cell showed nothing
        Quantity tireDifferential;  // the C/TTD in force
    } cellAtStart_;
    // The cells whose text holds no number, with the owner of the value it left
    // (cellOwner) and the value kept for it, which another value put in takes the place
    // of; and what each cell held as its editing began.
    UntakenTexts untaken_;
    // A rolling radius or a load typed not above 0 (or emptied) keeps the one before,
    // and a row's distance not above 0 opens no row: the cell in edit says what it keeps
    // (or that it keeps nothing) while it shows the text typed, and shows what it holds
    // once editing moves on (index -1: none). The owner (cellOwner) and the value stored
    // tell that the cell still holds what the text left.
    struct KeptBefore {
        int index = -1, owner = 0;
        double value = 0;
    } keptBefore_;
    void noteKeptBefore();
    // The spring air typed while no wheel of a row's "SBrk" column is chosen holds no
    // value: the input says why while it shows a text.
    void noteSpringAirWithoutWheel();
    int leftFor_ = -2;  // the input the last editing left for (inputLeft)
    // A chamber type chosen with no Type cell in edit (empty: none), which the Type
    // cell taken into edit next takes.
    QString pendingChamber_;
    // The actual grade typed left no braking friction and was put back to 0 (its input
    // says so while it shows another grade).
    bool gradePutBack_ = false;
    std::unique_ptr<TableWorkflow> tables_;  // the analysis menu's cells
    int lockAllState_ = 0;
    std::function<void()> afterSolve_;
    bool refreshing_ = false;
};

}  // namespace molvane::abk
