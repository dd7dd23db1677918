/*
 * Runs the table commands of a window from the description it supplies: menu cells are filled or
 * cleared, iteration pages are built and turned, and the uncertainty table is shown once its cells
 * are checked. The window's callbacks do the solving and layout, while this class keeps the page,
 * the cycle positions and the percentages last read. AutoFill and the check before an uncertainty
 * table both go through readTolerances and AutoFillRow, so the check compares the cells with what
 * a fill would produce. Every iteration page, first or turned to, comes from buildIterationPage,
 * which also handles the refusal.
 */
#include "forms/table_workflow.h"

#include <QtCore/QDateTime>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <algorithm>
#include <cmath>

#include "core/auto_cycler.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/input_unit.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/table_output.h"
#include "core/typed_number.h"
#include "forms/form.h"
#include "forms/table_panel.h"
#include "platform/capture.h"
#include "platform/report_output.h"

namespace molvane {

// The connections capture this workflow but are tied to the window, so the workflow must stay at
// the same address for as long as the panel can send clicks.
TableWorkflow::TableWorkflow(Form& window, TableDescription description) : w_(window), d_(std::move(description)) {
    if (TablePanel* p = d_.panel) {
        QObject::connect(p, &TablePanel::autoCyclerClicked, &w_, [this] { autoCycler(); });
        QObject::connect(p, &TablePanel::returnClicked, &w_, [this] { returnFromTables(); });
        QObject::connect(p, &TablePanel::previousPageClicked, &w_, [this] { previousPage(); });
        QObject::connect(p, &TablePanel::nextPageClicked, &w_, [this] { nextPage(); });
        if (d_.firstPageButton) p->previousPageButton()->setText(QStringLiteral("Initial Page"));
    }
}

std::vector<Quantity> TableWorkflow::rowValues(int row) const {
    std::vector<Quantity> out;
    for (int c = 0; c < (d_.limits.hasInterval ? 3 : 2); ++c) out.push_back(w_.bindings().valueOf(cellIndex(row, c)));
    return out;
}

QStringList TableWorkflow::rowTexts(int row) const {
    QStringList out;
    for (int c = 0; c < (d_.limits.hasInterval ? 3 : 2); ++c) {
        const ValueLabel* l = w_.Label(cellIndex(row, c));
        out << (l ? l->caption() : QString());
    }
    return out;
}

Quantity TableWorkflow::shownValueOf(int index) const {
    // The number the cell's text shows, as its row reads it: none for a text that holds
    // none ("12e", "12,5", "1e400") or a number still being typed.
    if (w_.bindings().holdsTextWithoutAValue(index)) return Quantity();
    const TypedNumber shown = w_.readInput(index);
    return shown.isNumber() ? Quantity(shown.value) : Quantity();
}

Tolerances TableWorkflow::readTolerances(ToleranceReading reading) {
    // The percentages as their rows read the texts on show: a design text ("1-100") or
    // one that holds no number ("12e") gives none.
    Quantity range = shownValueOf(d_.rangeIndex), interval = shownValueOf(d_.intervalIndex);
    // Before any reading the kept fractions are 0, so an unread percentage then counts as 0. After
    // a range of 5 percent the kept 0.05 gives 5 again. ReadTolerances sees a number either way
    // and not a blank.
    if (reading == ToleranceReading::AutoFill && d_.autoFillKeepsUnreadPercent) {
        // A percentage that holds no value reads as the one read last.
        if (range.blank()) range = keptRange * 100;
        if (interval.blank()) interval = keptInterval * 100;
    }
    const Tolerances t = ReadTolerances(range, interval, reading, d_.limits);
    // A caption is present only when the reading replaced what stood in the cell; otherwise the
    // user's own text stays.
    if (ValueLabel* l = w_.Label(d_.rangeIndex); l && t.rangeCaption) l->setCaption(*t.rangeCaption);
    if (ValueLabel* l = w_.Label(d_.intervalIndex); l && t.intervalCaption) l->setCaption(*t.intervalCaption);
    if (d_.keepsReplacedPercentages && d_.store) {
        if (t.rangeCaption) d_.store(d_.rangeIndex, t.rangePercent);
        if (t.intervalCaption) d_.store(d_.intervalIndex, t.intervalPercent);
    }
    // The names run crosswise: TolStep is kept as the range fraction and TolRange as the interval
    // fraction. Exchanging them would swap the two percentages that the fallback above puts back.
    keptRange = t.TolStep;
    keptInterval = t.TolRange;
    return t;
}

// Text and kept value change together. An index without a label changes neither, which lets
// callers loop over three columns on a menu that has only two.
void TableWorkflow::putCell(int index, const QString& text, double value) {
    ValueLabel* l = w_.Label(index);
    if (!l) return;
    l->setCaption(text);
    if (d_.store) d_.store(index, value);
}

void TableWorkflow::writeSkippedRow(int row) {
    if (d_.autoFillLeavesSkippedRows) return;
    for (int c = 0; c < 3; ++c) putCell(cellIndex(row, c), d_.skippedRowText, BlankMarker);
}

// The flags are tried in order and the first one set decides, so autoFillPlainTexts overrules
// autoFillKeepsShown, and that overrules autoFillAsTyped. With none of them set, the cell keeps
// AutoFill's own internal value unless autoFillStoresShown asks for the number on show. An index
// with no input field is treated as having no unit.
std::pair<QString, double> TableWorkflow::filledCell(int index, const QString& text, double value) const {
    const Settings& s = currentSettings();
    const InputField* f = w_.bindings().inputField(index);
    const InputUnit unit = f ? f->unit : InputUnit::None;
    if (d_.autoFillPlainTexts) {
        // The cell keeps the number its text shows, in the input's unit: what the table
        // computes with is what the user reads there.
        const double shown = Val(text);
        if (!std::isfinite(shown) || !std::isfinite(value)) return {QString(), BlankMarker};
        const QString plain = NumberText(shown).trimmed();
        // The kept number is read back from the final text and not taken from `shown`, so any
        // rounding in NumberText reaches the stored value too.
        return {plain, KeptInUnit(unit, Val(plain), s)};
    }
    if (d_.autoFillKeepsShown) return {text, KeptInUnit(unit, Val(text), s)};
    if (d_.autoFillAsTyped) {
        const double typed = Val(text);
        // Fifteen significant digits without trailing zeros: "28.5000" becomes "28.5".
        return {QString::number(typed, 'g', 15), KeptInUnit(unit, typed, s)};
    }
    const QString shown = d_.autoFillNumberTexts ? TrimmedNumberText(Val(text), s) : text;
    if (d_.autoFillStoresShown) return {shown, KeptInUnit(unit, Val(shown), s)};
    return {shown, value};
}

// Takes the expected value from filledCell, so it follows the same flags as autoFill. Comparing
// with AutoFill's raw numbers would report a mismatch on freshly filled cells wherever a flag
// makes them keep the rounded number on show.
bool TableWorkflow::keepsAutoFill(int row, const AutoFillCells& a) const {
    const QString texts[3] = {a.minimumText, a.maximumText, a.intervalText};
    const double values[3] = {a.minimum, a.maximum, a.interval};
    const int columns = d_.limits.hasInterval && d_.fdComparesInterval ? 3 : 2;
    for (int c = 0; c < columns; ++c) {
        const int n = cellIndex(row, c);
        const InputField* f = w_.bindings().inputField(n);
        const Quantity cell = f ? f->kept() : Quantity();
        if (cell.blank()) return false;  // a blank cell, or one the window keeps nowhere
        const double kept = cell.or0();
        // The same number typed again keeps the same value; the slack covers only a
        // conversion's last bit.
        const double want = filledCell(n, texts[c], values[c]).second;
        // The slack is relative above 1 and absolute below: 2e-6 for an expected 2000, 1e-9 for
        // 0.5. Written as a negated <=, the test also counts a comparison with NaN as a mismatch.
        if (!(std::abs(kept - want) <= 1e-9 * std::max(1.0, std::abs(want)))) return false;
    }
    return true;
}

void TableWorkflow::autoFill() {
    Settings& s = currentSettings();
    w_.TextS->hide();
    const Tolerances t =
        readTolerances(d_.autoFillReadsLeadingNumber ? ToleranceReading::LeadingNumber : ToleranceReading::AutoFill);
    if (d_.autoFillKeepsPercentages && d_.store) {
        d_.store(d_.rangeIndex, t.rangePercent);
        if (d_.limits.hasInterval) d_.store(d_.intervalIndex, t.intervalPercent);
    }
    // Comes after the block above on purpose of order: with both flags set, the range percent
    // stored last is the fraction read times 100, so 0.05 is stored as 5.
    if (d_.autoFillKeepsRangeRead && d_.store) d_.store(d_.rangeIndex, t.TolStep * 100);
    for (int r = 1; r <= d_.rows; ++r) {
        // Tested before the nominal is asked for, so a skipped row never reaches AutoFillRow.
        if (skips(r)) {
            writeSkippedRow(r);
            continue;
        }
        const auto [display, internal] = d_.nominal(r);
        const AutoFillCells a = AutoFillRow(display, internal, t, s, rowKind(r));
        const QString texts[3] = {a.minimumText, a.maximumText, a.intervalText};
        const double values[3] = {a.minimum, a.maximum, a.interval};
        for (int c = 0; c < 3; ++c) {
            const int n = cellIndex(r, c);
            const auto [text, value] = filledCell(n, texts[c], values[c]);
            putCell(n, text, value);
        }
    }
}

AutoFillKind TableWorkflow::rowKind(int row) const {
    return d_.autoFillKind ? d_.autoFillKind(row) : AutoFillKind::Percent;
}

// Empties the cells and what is stored for them, but leaves the range and interval percentages as
// they stand.
void TableWorkflow::clearTable() {
    w_.TextS->hide();
    for (int r = 1; r <= d_.rows; ++r) {
        for (int c = 0; c < 3; ++c) putCell(cellIndex(r, c), {}, BlankMarker);
        if (d_.clearsAlso)
            if (const int n = d_.clearsAlso(r); n >= 0) putCell(n, {}, BlankMarker);
    }
}

void TableWorkflow::runIterationTables() {
    if (d_.panel) d_.panel->autoCyclerButton()->show();
    fdShown = false;
    const bool send = d_.sendToDoc && d_.sendToDoc->isChecked();
    // Output has to be started before anything is hidden: if it does not start, the box is
    // unchecked and the inputs remain on screen.
    if (send) {
        const bool goOn = BeginReportOutput();
        w_.activateWindow();  // the pages are pictures of the active window
        if (!goOn) {
            d_.sendToDoc->setChecked(false);
            return;
        }
    }
    if (d_.beforeTables) d_.beforeTables();
    if (d_.hideInputs) d_.hideInputs();
    page = 0;
    w_.TextS->hide();
    d_.tablesFrame->show();
    // Decided once per run, after beforeTables has had its turn; buildIterationPage clears it when
    // a usable page has come.
    firstPass = computeFlags().OutputFilesOn && d_.writesOutputFiles && d_.writesOutputFiles();
    // One document page per table page; the page count bounds the loop.
    ImageHolder picture;
    // Without "Send to Doc" the loop ends after one build. With it, a table of three pages builds
    // and sends pages 0, 1 and 2 and leaves the last on show; a page that is not delivered ends
    // the run there.
    for (int guard = 0; guard <= MaxTableRows / TableRowsPerPage + 1; ++guard) {
        if (!buildIterationPage() || !send) break;
        const bool delivered = SendPictureToDocument(picture);
        w_.activateWindow();
        if (!delivered || page + 1 >= pageCount) break;
        ++page;
    }
    // The choice holds for one run only, so the next table is not sent unless the box is checked
    // again.
    if (d_.sendToDoc) d_.sendToDoc->setChecked(false);
}

bool TableWorkflow::buildIterationPage() {
    const bool pass = firstPass;
    // `pass` asks the window to solve all rows, since the output files need the whole table and
    // not just the page on show.
    const IterationTablePage t = d_.buildPage(page, pass);
    if (!t.page.usable) {
        // No table stands: paging and "Send to Doc" never go by an earlier table's count.
        page = 0;
        pageCount = 1;
        d_.panel->clearTable();
        d_.tablesFrame->hide();
        ShowInsufficientVariableData();
        // The inputs must be back on show before the click below returns the user to the first
        // one.
        if (d_.showInputs) d_.showInputs();
        w_.Label_Click(d_.firstInput);
        return false;
    }
    if (pass) {
        if (d_.outputFiles)
            w_.sayOnMessageLine(
                OutputFilesSaid(WriteTableOutputFiles(d_.outputFiles(t.page, currentClock()->now()),
                                                      computeFlags().OutputFilesOn, programPaths().ProgramFolder),
                                programPaths().ProgramFolder));
        firstPass = false;
    }
    // The page is taken back from the result, so the counter follows the page the window really
    // built if that differs from the one asked for.
    page = t.page.page;
    pageCount = t.page.pageCount;
    d_.panel->showIterationPage(t.heading, t.headings, t.page);
    if (d_.afterPage) d_.afterPage(*d_.panel);
    return true;
}

void TableWorkflow::previousPage() {
    if (d_.firstPageButton)
        page = 0;
    else if (page > 0)
        --page;
    buildIterationPage();
}

// On the last page the number stays: with three pages, page 2 gives 2 + 1 < 3, which is false, and
// the same page is built again.
void TableWorkflow::nextPage() {
    if (page + 1 < pageCount) ++page;
    buildIterationPage();
}

void TableWorkflow::runFiniteDifference() {
    if (d_.panel) d_.panel->autoCyclerButton()->setVisible(d_.fdAutoCycler);
    fdShown = true;
    // A refusal returns before the inputs are hidden, so the user is still at the cells in
    // question.
    if (!confirmTableValues()) return;
    if (d_.hideInputs) d_.hideInputs();
    d_.showFiniteDifference(*d_.panel);
    d_.tablesFrame->show();
    w_.TextS->hide();
}

// Reading the percentages may already rewrite their captions. The window's own step comes next, so
// the rows are compared as that step leaves them.
bool TableWorkflow::confirmTableValues() {
    Settings& s = currentSettings();
    const Tolerances t = readTolerances(ToleranceReading::LeadingNumber);
    if (d_.beforeFdCheck) d_.beforeFdCheck();
    bool mismatch = false;
    // One differing row is enough for the question, so the loop stops at the first. Skipped rows
    // are passed over, as AutoFill makes no values for them.
    for (int r = 1; r <= d_.rows && !mismatch; ++r) {
        if (skips(r)) continue;
        const auto [display, internal] = d_.nominal(r);
        const AutoFillCells a = AutoFillRow(display, internal, t, s, rowKind(r));
        if (d_.fdComparesKeptValues) {
            mismatch = !keepsAutoFill(r, a);
            continue;
        }
        const bool interval = d_.limits.hasInterval && d_.fdComparesInterval;
        // Compares the numbers the texts show, not the kept values, so a cell that shows no number
        // goes in as blank.
        mismatch = !CellsMatchAutoFill(shownValueOf(cellIndex(r, 0)), shownValueOf(cellIndex(r, 1)),
                                       interval ? shownValueOf(cellIndex(r, 2)) : Quantity(), a, interval);
    }
    return ConfirmTableValues(mismatch, t, d_.limits.hasInterval);
}

// Options count from 1, as 0 means that none qualifies. The option is selected before the command
// runs because the command works on the current choice. The two kinds of table have separate
// positions, so cycling through one does not move the other.
void TableWorkflow::autoCycler() {
    if (!fdShown) {
        const int next = NextCycleOption(cycleIteration, d_.iterationOptions, d_.iterationQualifies);
        if (next == 0) return;  // no row has values: nothing to cycle to
        d_.selectIteration(next);
        d_.iterationCommand();
    } else {
        const int next = NextCycleOption(cycleFd, d_.fdOptions, d_.fdQualifies);
        if (next == 0) return;  // every result has values: nothing to cycle to
        d_.selectFd(next);
        d_.fdCommand();
    }
}

// Only hides the table; the page and cycle positions stay as they are.
void TableWorkflow::returnFromTables() {
    d_.tablesFrame->hide();
    if (d_.returnToMenu) d_.returnToMenu();
}

}  // namespace molvane
