#pragma once
// frmPedVault2: the pedestrian-cyclist vault window. Eighteen inputs in; the speeds of
// twenty authors in both units with the fastest and slowest marked, each author's
// formula variant and exclusion, the criteria wizard's marks, the details panel of
// one author, the two compare pages (each formula in symbols and with its numbers,
// with bars), the bar graph, the iteration and uncertainty tables of one author,
// ".p2d" case files and the hand-over of the speeds to the range window.

#include <memory>

#include "forms/calculator_window.h"
#include "vault/ped_vault/ped_vault_details.h"
#include "vault/ped_vault/ped_vault_model.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace molvane {
class CompareBars;
struct ModuleInfo;
class TableMenuCells;
class TablePanel;
struct TableMenuWindow;
class TableWorkflow;
}  // namespace molvane

namespace molvane::p2d {

class frmPedVault2 : public CalculatorWindow {
    Q_OBJECT
public:
    explicit frmPedVault2(QWidget* parent = nullptr);
    ~frmPedVault2() override;
    // The module: tag "P2D", case files ".p2d".
    static ModuleInfo moduleInfo();

    // The frames, by index: the two compare pages, inputs, output, commands, the
    // bar graph, the menu and the tables.
    enum Frames {
        ComparePage1 = 0,
        InputFrame = 1,
        OutputFrame = 2,
        CommandFrame = 3,
        GraphicsFrame = 4,
        MenuFrame = 5,
        TablesFrame = 6,
        ComparePage2 = 7,
    };
    // The wizard's options (Option6), the first author's option (Option2) and the
    // first line of an author's details (Label4).
    enum WizardOption { WizardOn = 1, WizardOff = 2 };
    static constexpr int FirstAuthor = 1, FirstDetailLine = 1;

    // The buttons, by index.
    enum Commands {
        ReturnFromCompare = 0,
        Clear = 1,
        Open = 3,
        Save = 4,
        Compare = 5,
        Graphics = 6,
        Cancel = 7,
        FdAnalysis = 8,
        TablesMenu = 9,
        ReturnFromTables = 10,
        Iteration = 11,
        RangeMonteCarlo = 12,
        ClearTable = 13,
        AutoFill = 14,
        ReturnFromCompare2 = 15,
        PreviousCompare = 16,
        NextCompare = 17,
    };

    // ---- Window data ---------------------------------------------------------------
    PedVaultCase Case;          // what the user typed and chose, bound to the inputs and menu cells
    PedVaultResult Result;      // the last solve, bound to the outputs
    AuthorDetails Details;      // the details panel's lines as last built
    int TableAuthor = 1;        // the tables' author (Option2); a recompute leaves it alone
    int IterationVariable = 1;  // the tables' variable (1 f, 2 Dt, 3 Pcg, 4 A)
    int DetailsAuthor = 0;      // the author whose details were asked for last (0 none)
    int DetailsShown = 0;       // the author whose details panel is open (0 closed)

    // ---- Controls -------------------------------------------------------------------
    ControlArray<QLabel> Dataout, Label4;
    // The compare pages' texts by author a: name, formula in symbols and with its
    // numbers; Label7(2a - 1) and Label7(2a) the speeds.
    ControlArray<QLabel> Label5, Label8, LabelF, Label7;
    ControlArray<QPushButton> Labeln;  // the authors' names ("Click for Details")
    ControlArray<QCheckBox> Check2;
    ControlArray<QRadioButton> Option1, Option2, Option5, Option6;
    QCheckBox* Check1 = nullptr;            // "Send to .Doc"
    QCheckBox* Check3 = nullptr;            // pre-impact braking
    QGroupBox* Frame4 = nullptr;            // the details panel
    CompareBars* compare[2] = {};           // compare pages I (authors 1..10) and II (11..20)
    CompareBars* graphics = nullptr;        // the bar graph, in GraphicsFrame
    TablePanel* table = nullptr;            // in TablesFrame
    TableMenuCells* menu = nullptr;         // in MenuFrame
    std::unique_ptr<TableWorkflow> tables;  // runs the tables

    void Labeln_Click(int author);
    void Check2_Click(int author);
    void Check3_Click();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Option3_Click();
    void Option5_Click(int index);
    void Option6_Click(int index);
    void ClearAll();
    void HandOverToRange();

    std::vector<FormView> layoutViews() override;

protected:
    SolveStatus solve() override;
    void inputChanged(int index, const QString& text) override;
    bool inputLeft(int left, int next) override;
    void resetCase() override;
    void readCase(CaseReader& reader) override;
    void writeCase(CaseWriter& writer) override;
    void command(int index) override;
    void beforeSolve() override;
    KeyWalk keyWalk() const override;

private:
    // The correction was cleared and is kept as 1: its input shows 1 once the editor
    // leaves it.
    bool correctionCleared_ = false;

    void build();
    void buildOutput(QWidget* parent);
    void buildPages();
    void describeTables();
    TableMenuWindow menuWindow();
    void recomputeStep();
    void showMarks();
    void showDetails();
    void showFiniteDifference(TablePanel& panel);
    void markTablePage(TablePanel& panel);
    void showMainFrames();
    void chooseAuthor(int author);
    void chooseVariable(int variable);
    void selectVariant(int variant);

    bool clearingChecks_ = false;  // "Clear Check Boxes" recomputes once, at its end
};

}  // namespace molvane::p2d
