#pragma once
// frmTDAcc: the single-surface acceleration window. It binds its inputs to the
// acceleration model, shows the results and formulae, runs the iteration and
// finite-difference tables through the shared table workflow, keeps ".tda" case files
// and draws the time-distance graph with its cursor read-out.

#include <array>
#include <memory>

#include "forms/form.h"
#include "timedistance/acceleration/acceleration_tables.h"
#include "timedistance/common/time_distance_graph.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {

class CopyOption;
class CursorOverlay;
struct ModuleInfo;
class SpeedCurveCaptions;
class PictureBox;
class TablePanel;
class TableMenuCells;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::tda {

// The window's frames, command buttons, outputs and menu labels, named once.
enum AccelerationFrame : int { MenuFrame = 0, InputsFrame = 1, OutputFrame = 2, CommandFrame = 3, TablesFrame = 5 };
// Command(i) and Command_Click(i).
enum AccelerationCommand : int {
    CancelMenuCommand = 0,
    IterationCommand = 1,
    MenuCommand = 2,  // "Iteration / FDA Menu"
    ClearTableCommand = 3,
    AutoFillCommand = 4,
    GraphicsCommand = 6,
    HelpCommand = 7,  // "Formulae": the help document
    OpenCommand = 8,
    SaveCommand = 9,
    FormulaeCommand = 10,  // "Formulae*": the formula panel
    FdCommand = 12,
};
// Dataout(i): the event's outputs.
enum AccelerationOutput : int {
    FactorOut = 1,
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
    Outputs = FinalSecondaryOut,
};
// Label0(i): the inputs' head, the count line and the speed check; Label1(i): the menu's heads.
enum AccelerationNote : int { InputsHead = 1, CountNote = 2, SpeedNote = 3 };
// Option1(i): the solve choices of the menu, the first the default and the second the
// distance "as interval"; Option3(i): the finite-difference target.
inline constexpr int FirstSolveChoice = 1, IntervalSolveChoice = 2, SolveChoices = 3;
enum FdChoice : int { DistanceFd = 1, TimeFd, SpeedInitialFd, SpeedFinalFd };
enum AccelerationMenuHead : int { SolveForHead = 0, IntervalHead = 3, FdHead = 4, IVarHead = 5 };

class frmTDAcc : public Form {
    Q_OBJECT
public:
    explicit frmTDAcc(QWidget* parent = nullptr);
    ~frmTDAcc() override;
    // The module this window class is: tag "TDA", case files ".tda".
    static ModuleInfo moduleInfo();

    // ---- Window data ---------------------------------------------------------------
    AccelerationCase Case;      // what the user typed, bound to the inputs
    AccelerationResult Result;  // the last solve, bound to the outputs
    QString IterationVariable = QStringLiteral("F");
    int SolveFor = 1, IterationColumn = 0;
    int CursorMode = 0;
    int FdResultChoice = 0;

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout, Label0, LabelF1, LabelF2, Label1;
    ControlArray<QPushButton> Command;
    ControlArray<QRadioButton> Option1, Option2, Option3;
    QRadioButton* Option4 = nullptr;
    CopyOption* OptionCopy = nullptr;  // "Copy" beside the final speed
    QCheckBox* Check1 = nullptr;
    QGroupBox* FrameF = nullptr;
    TablePanel* table = nullptr;  // on the tables frame
    TableMenuCells* menu = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    PictureBox* Picture1 = nullptr;
    std::unique_ptr<CursorOverlay> readout;
    std::array<QLabel*, 5> Label26{}, Label27{};

    // ---- Procedures -----------------------------------------------------------------
    void ShowInputFrames();
    void ClearCopySelection();
    void Command_Click(int index);
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click(int index);
    void DrawAccelerationGraph();
    void Picture1_MouseDown(int button, int shift, double x, double y);
    void Picture1_MouseMove(int button, int shift, double x, double y);
    void CloseGraph();
    bool Form_KeyDown(int keyCode, int shift) override;
    bool Form_KeyPress(int ascii) override;
    std::vector<FormView> layoutViews() override;

    const SpeedCurveLayout& graphLayout() const { return layout_; }

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    bool keysWalk() const override { return !graphVisible(); }

private:
    void build();
    void describeTables();
    TableMenuWindow menuWindow();
    bool graphVisible() const;
    void showFiniteDifference(TablePanel& panel);
    SpeedCurveCase graphCase() const;

    SpeedCurveLayout layout_;
    std::unique_ptr<SpeedCurveCaptions> captionRows_;
};

}  // namespace molvane::tda
