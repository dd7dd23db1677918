#pragma once
// frmTDADF: the acceleration-deceleration factor window. Computes a factor from a
// motion (time-distance mode) or a sled test, tables its uncertainty, keeps ".adf"
// cases and hands the factor back to the window that asked for it.

#include <array>
#include <memory>

#include "forms/form.h"
#include "timedistance/adf/adf_model.h"

class QLabel;
class QPushButton;
namespace molvane {
struct ModuleInfo;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::adf {

// The window's panels (its Frame array), named once.
enum Panel { FdMenuFrame = 0, TimeDistanceFrame, OutputFrame, CommandFrame, SledFrame, TableFrame };
// Command(i) and Command_Click(i).
enum CommandIndex {
    OpenCommand = 0,
    SaveCommand = 1,
    HelpCommand = 2,     // "Formulae": the help document
    FormulaCommand = 3,  // "Formulae*": the formula panel
    FdMenuCommand = 4,
    SledModeCommand = 5,          // "Deceleration (Sled)"
    CancelMenuCommand = 6,        // the menu's "Cancel"
    TimeDistanceModeCommand = 7,  // "Acceleration - Deceleration", back from the sled
    AnalysisCommand = 8,
    TransferCommand = 9,
    ExitCommand = 10,
    ClearTableCommand = 11,
    AutoFillCommand = 12,
};
// CommandTA(i): the table's "Return".
inline constexpr int TableReturnCommand = 7;
// Dataout(i), with its caption LabelD(i). The run's outputs end at the final speeds;
// the other sense of motion follows them.
enum Output {
    FactorOutput = 1,
    RatePrimaryOutput,
    RateSecondaryOutput,
    TimeOutput,
    DistanceOutput,
    SpeedInitialOutput,
    SpeedInitialSecondaryOutput,
    SpeedFinalOutput,
    SpeedFinalSecondaryOutput,
    OtherSpeedOutput,
    OtherSpeedSecondaryOutput,
    AltDistanceOutput,
    LastRunOutput = SpeedFinalSecondaryOutput,
    LastSledOutput = RateSecondaryOutput,
    Outputs = AltDistanceOutput,
};
// LabelF(i): the formula panel's lines, its heading on the first.
inline constexpr int FirstFormulaLine = 1, FormulaLines = 3;

class frmTDADF : public Form {
    Q_OBJECT
public:
    explicit frmTDADF(QWidget* parent = nullptr);
    ~frmTDADF() override;
    // The module this window class is: tag "ADF", case files ".adf". Its default
    // window is the one shared copy that drag-factor requests open.
    static ModuleInfo moduleInfo();

    // The window's caption as the shared copy shows it.
    static QString BaseCaption() { return QStringLiteral("Acceleration-Deceleration (Factor/Rate)"); }

    // ---- Window data ----------------------------------------------------------------
    FactorCase Case;      // what the user typed, bound to the inputs
    FactorResult Result;  // the last solve, bound to the outputs

    // ---- Controls -----------------------------------------------------------------
    ControlArray<QLabel> LabelD, Dataout, LabelF;
    ControlArray<QPushButton> Command, CommandTA;
    QGroupBox* FrameF = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label55 = nullptr;  // distance unit
    QLabel* Label77 = nullptr;  // initial-speed unit
    QLabel* Label88 = nullptr;  // final-speed unit
    QLabel* Label23 = nullptr;  // table page
    // The uncertainty table: TDA[0] has rows 0 to 6, TDA[1] to TDA[6] rows 0 to 15.
    std::array<ControlArray<QLabel>, 7> TDA;

    // ---- Handlers ---------------------------------------------------------------------
    void Command_Click(int index);
    void CommandTA_Click(int index);
    bool Form_KeyPress(int ascii) override;

    // ---- Procedures ---------------------------------------------------------------------
    void FiniteDifferenceAnalysis();
    void BuildFiniteDifferenceTable();
    void ClearFiniteDifferenceTable();
    void SaveAdfFile(const QString& name) { saveCase(name); }
    void LoadAdfFile(const QString& name) { loadCase(name); }

    // The text input i shows, as it stands (empty: blank).
    QString inputText(int i) const;
    // Whether the window closed through "Transfer Factor and Exit".
    bool transferred() const { return transferred_; }

    std::vector<FormView> layoutViews() override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(bool& cancel) override;
    SolveStatus solve() override;
    void resetCase() override;
    // Loading blanks every input first, so a file that cannot be read leaves them blank.
    bool clearsCaseOnUnreadableFile() const override { return true; }
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void caseLoaded() override;

private:
    void buildControls();
    void bindFields();
    // The captions, colours and formula lines of the last time-distance solve.
    void showFactorRun();
    // The menu's AutoFill, "Clear Table" and the AutoFill question before the table.
    void describeTables();
    // The menu's Open, Save, AutoFill, "Clear Table" and Cancel as every table menu runs them.
    TableMenuWindow menuWindow();
    void openMenu();
    void enterSledMode();
    void leaveSledMode();
    bool sledMode() const;
    void transferFactor();
    void exitWithoutTransfer();

    std::unique_ptr<TableWorkflow> tables_;
    bool transferred_ = false;
    bool savedAutoLoad_ = true;
};

}  // namespace molvane::adf
