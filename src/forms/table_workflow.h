#pragma once
// The table workflow every calculation window with an Iteration/FD menu shares. The
// window describes its tables (TableDescription); the workflow runs them:
//  - the menu cells: AutoFill (percentages read, each row filled from its input's
//    nominal, cells kept in the window's data) and "Clear Table";
//  - iteration tables: the page build, "Insufficient Variable Data" for an unusable
//    range, paging, the output files of a first pass, and "Send to Doc" page by page;
//  - the finite-difference table: the AutoFill question when the cells were typed
//    over, then the window's grid;
//  - the Auto~Cycler: the next menu row (or uncertainty result) that qualifies;
//  - its own state: the page, the Auto~Cycler positions and which table is on show,
//    so two open windows never share them.
// The window keeps only what differs: its variables and row solver (the page build),
// its uncertainty grid, its menu rules and which panels a table covers.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>
#include <utility>

#include "core/iteration_table.h"

class QAbstractButton;
class QDateTime;
class QWidget;

namespace molvane {

class Form;
class TablePanel;
class TableOutputFiles;

// One page of an iteration table as the window's variables and row solver built it.
struct IterationTablePage {
    IterationPage page;    // usable == false: "Insufficient Variable Data"
    QString heading;       // the range column's heading, "Time (sec)"
    QStringList headings;  // the grid's column headings
};

struct TableDescription {
    // ---- Menu cells: row r (1..rows) has its Minimum, Maximum and Interval cells at
    // Label(firstCell + 3 (r - 1) + 0, 1, 2); the percentages at rangeIndex and
    // intervalIndex.
    int rows = 0;
    int firstCell = 0;
    // Where the cells lie otherwise (a menu whose Interval column has indices of its
    // own): the Label index of row r's column c (0 Minimum, 1 Maximum, 2 Interval).
    std::function<int(int row, int column)> cellAt;
    int rangeIndex = 0, intervalIndex = 0;
    ToleranceLimits limits;
    // AutoFill also keeps the percentages it read (through `store`).
    bool autoFillKeepsPercentages = false;
    // AutoFill writes its cells as short number texts ("28.5", ".3") instead of with
    // every shown decimal ("28.5000").
    bool autoFillNumberTexts = false;
    // AutoFill writes each cell as the user would type it: the plain number of its text
    // ("0.3", "28.5"), kept in the input's unit as that text reads (a window whose
    // nominals are display values).
    bool autoFillAsTyped = false;
    // AutoFill reads a percentage that holds no number as the one read last (0 before
    // any), not as its limit.
    bool autoFillKeepsUnreadPercent = false;
    // AutoFill keeps the range percent as it read it (the fraction read, in percent)
    // through `store`, and no interval.
    bool autoFillKeepsRangeRead = false;
    // AutoFill writes each cell as the plain number of its text ("79.2", ".45") and
    // keeps the number that text shows, in the input's unit; a cell whose text or value
    // leaves the range of numbers stays blank.
    bool autoFillPlainTexts = false;
    // AutoFill writes each cell's text as it cuts it ("28.50") and keeps the number that
    // text shows, in the input's unit, so the table and a saved case work with what the
    // user sees.
    bool autoFillKeepsShown = false;
    // AutoFill reads the percentages as the uncertainty table does, one that holds no
    // value as 0, not as its limit.
    bool autoFillReadsLeadingNumber = false;
    // AutoFill keeps in each cell the number its text shows, in the input's unit (a
    // menu whose AutoFill writes its cells cut).
    bool autoFillStoresShown = false;
    // AutoFill and the AutoFill question keep a percentage through `store` only when
    // they put its limit in its place (a text that is no number, or one above the
    // limit); a percentage read as it stands keeps what the user typed.
    bool keepsReplacedPercentages = false;
    // The nominal of menu row r in display and internal units (both 0 when its input
    // is blank).
    std::function<std::pair<double, double>(int row)> nominal;
    // Keeps the value of Label(index) (internal units) in the window's data.
    std::function<void(int index, double value)> store;
    // How AutoFill fills menu row r (empty: every row by percent): an angle row adds
    // and subtracts the range in degrees.
    std::function<AutoFillKind(int row)> autoFillKind;
    // A menu row AutoFill leaves empty (and the uncertainty check does not compare),
    // e.g. one whose nominal of 0 varies nothing.
    std::function<bool(int row)> autoFillSkips;
    // What AutoFill writes in the cells of a row it skips ("NA": a variable never
    // varied; empty: it empties them).
    QString skippedRowText;
    // AutoFill leaves the cells of a row it skips as they stand (a row only the user
    // fills), instead of writing `skippedRowText`.
    bool autoFillLeavesSkippedRows = false;
    // The Label index of a cell of row r that "Clear Table" also empties (-1: none), e.g.
    // a bound typed beside the row.
    std::function<int(int row)> clearsAlso;

    // ---- Iteration tables
    int iterationOptions = 0;  // menu rows the Auto~Cycler steps through
    std::function<bool(int option)> iterationQualifies;
    std::function<void(int option)> selectIteration;  // as a click on the row's option
    // The page `page` (from 0) of the table of the chosen variable; `allRows` also
    // solves every row for the output files.
    std::function<IterationTablePage(int page, bool allRows)> buildPage;
    // Whether a table of the chosen variable writes the output files on its first pass.
    std::function<bool()> writesOutputFiles;
    // Runs after a page is on the panel (e.g. colours the window's row marks).
    std::function<void(TablePanel& panel)> afterPage;
    // The paging button goes back to the first page ("Initial Page") instead of one
    // page back ("Previous Page").
    bool firstPageButton = false;
    std::function<TableOutputFiles(const IterationPage& page, const QDateTime& when)> outputFiles;

    // ---- Finite-difference table
    int fdOptions = 0;  // results the Auto~Cycler steps through
    std::function<bool(int option)> fdQualifies;
    std::function<void(int option)> selectFd;
    // Lays out the uncertainty table of the chosen result on the panel.
    std::function<void(TablePanel& panel)> showFiniteDifference;
    // Whether the AutoFill question before the uncertainty table also compares the
    // Interval cells (a window whose uncertainty reads only Minimum and Maximum asks
    // nothing about an interval typed over).
    bool fdComparesInterval = true;
    // That question compares the value each cell keeps (its binding) with the one
    // AutoFill would keep, not their texts, and a blank cell never matches: a cell left
    // blank where AutoFill writes "0" (a start at 0 degrees) still asks.
    bool fdComparesKeptValues = false;
    // The window's own step once the percentages are read, before the AutoFill question
    // (e.g. it marks the cells of a variable it never varies).
    std::function<void()> beforeFdCheck;
    // The uncertainty table offers the Auto~Cycler (off: a window with no results for it
    // to step through hides it).
    bool fdAutoCycler = true;

    // ---- Layout and commands
    QWidget* tablesFrame = nullptr;  // shown while a table is on
    TablePanel* panel = nullptr;
    QAbstractButton* sendToDoc = nullptr;  // "Send to Doc"
    int firstInput = 1;                    // editing returns here after a refusal
    std::function<void()> beforeTables;    // e.g. solve the window's case once more
    std::function<void()> hideInputs;      // the panels a table covers
    std::function<void()> showInputs;      // the input panels, after a refusal
    std::function<void()> returnToMenu;    // "Return"
    // The window's commands as its buttons run them (the Auto~Cycler goes through them).
    std::function<void()> iterationCommand, fdCommand;
};

class TableWorkflow {
public:
    // Connects the panel's buttons; the window outlives nothing of it.
    TableWorkflow(Form& window, TableDescription description);

    const TableDescription& description() const { return d_; }

    // ---- The window's own table state
    int page = 0, pageCount = 1;
    bool firstPass = false;  // the next build writes the output files
    bool fdShown = false;    // the finite-difference table is the one on show
    int cycleIteration = 0;  // the Auto~Cycler's menu row
    int cycleFd = 0;         // the Auto~Cycler's uncertainty result
    // The range and interval fractions the percentages read last.
    double keptRange = 0, keptInterval = 0;

    // ---- Menu cells
    // What the cells of row r (1..) hold, Minimum, Maximum and Interval, as their rows
    // keep them (Bindings::valueOf): never read from their texts.
    std::vector<Quantity> rowValues(int row) const;
    // The texts the same cells show, as the user reads them.
    QStringList rowTexts(int row) const;
    int cellIndex(int row, int column) const {
        return d_.cellAt ? d_.cellAt(row, column) : d_.firstCell + 3 * (row - 1) + column;
    }
    void autoFill();
    void clearTable();

    // ---- Tables
    // The iteration tables from page 1 (and every page into the report with "Send to Doc").
    void runIterationTables();
    // Builds the current page; false (and the refusal shown) for an unusable range.
    bool buildIterationPage();
    void previousPage();
    void nextPage();
    // The uncertainty table, after the AutoFill question when the cells differ.
    void runFiniteDifference();
    // The percentages read, the window's own step and the AutoFill question when the
    // cells differ from what AutoFill makes of them: false when the user keeps the
    // cells out of the table. A window whose uncertainty table is a page of its own
    // asks this before it shows the page.
    bool confirmTableValues();
    void autoCycler();
    void returnFromTables();

private:
    Tolerances readTolerances(ToleranceReading reading);
    // The number cell `index` shows, as its row reads it (blank: none).
    Quantity shownValueOf(int index) const;
    AutoFillKind rowKind(int row) const;
    bool skips(int row) const { return d_.autoFillSkips && d_.autoFillSkips(row); }
    // Label(index) := `text`, keeping `value` (internal units; the blank marker: blank).
    void putCell(int index, const QString& text, double value);
    // The text and the kept value AutoFill writes into cell `index` from the text and
    // value of its row's AutoFill.
    std::pair<QString, double> filledCell(int index, const QString& text, double value) const;
    // Whether the cells of row r keep what AutoFill `a` keeps for them.
    bool keepsAutoFill(int row, const AutoFillCells& a) const;
    void writeSkippedRow(int row);

    Form& w_;
    TableDescription d_;
};

}  // namespace molvane
