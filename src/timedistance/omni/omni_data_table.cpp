// The omni window's data table of solved arrays: "Add to Data Table" keeps the event as
// solved, the averages panel shows their means, the arrays page shows them fifteen to
// a page with the column handed to the statistical range window, and "ArrayO.out"
// and the range file follow the table.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "statistics/range/range_file.h"
#include "timedistance/omni/omni_window.h"

namespace molvane::tcb {

namespace {

// ShowArraysPage uses this for both the page count and the table row limit, so the two stay in
// step when it changes.
constexpr int ArraysPerPage = 15;

QString ArrayFileName() { return QStringLiteral("ArrayO.out"); }

QString RangeFileName() { return QStringLiteral("TDVazerudu.rmc"); }

}  // namespace

void frmTCB::buildAverages(QBoxLayout* right) {
    GridBuilder avg(Frame.add(AveragesFrame, new QGroupBox(QStringLiteral("Output - Average of Entries"), this)));
    // The captions are picked by i - ArrayCountOut, so their order must match the run of output
    // indices from ArrayCountOut to AverageFinalSecondaryOut. The doubled rate and speed captions
    // serve the primary and secondary unit of the same quantity.
    const char* const averageCaptions[] = {
        "Number of Arrays", "Factor:",          "Rate:",          "Rate:",         "Dist (Event):", "Time (Event):",
        "Speed (Initial):", "Speed (Initial):", "Speed (Final):", "Speed (Final):"};
    for (int i = ArrayCountOut; i <= AverageFinalSecondaryOut; ++i)
        avg.output(Dataout, i, QString::fromLatin1(averageCaptions[i - ArrayCountOut]));
    right->addWidget(Frame(AveragesFrame));
    Frame(AveragesFrame)->hide();
}

void frmTCB::buildArraysPage(QBoxLayout* root) {
    // The data table with its column choice and buttons.
    ArraysFrame = new QGroupBox(QStringLiteral("Time Distance Omni"), this);
    auto* al = new QVBoxLayout(ArraysFrame);
    arrays = new TablePanel(OmniTableColumns, ArraysFrame);
    arrays->autoCyclerButton()->hide();
    al->addWidget(arrays);
    auto* choices = new QHBoxLayout;
    // The option numbers are the values RangeColumn takes and the cases in rangeDescription and
    // rangeValues: 1 factor, 2 distance, 3 time, 4 and 5 initial speed, 6 and 7 final speed. They
    // are not table column numbers: the speeds of options 4 to 7 sit in columns 5 to 8.
    for (int k = 1; k <= 7; ++k) {
        auto* o = Option2.add(k, new QRadioButton(ArraysFrame));
        o->setToolTip(QStringLiteral("Column for Range-Monte Carlo"));
        choices->addWidget(o);
    }
    RangeButton = new QPushButton(QStringLiteral("Range-Monte Carlo"), ArraysFrame);
    DeleteButton = new QPushButton(QStringLiteral("Delete Last Array"), ArraysFrame);
    choices->addWidget(RangeButton);
    choices->addWidget(DeleteButton);
    al->addLayout(choices);
    Option2.onClick([this](int i) { Option2_Click(i); });
    // The page's buttons all go through CommandTA_Click, so its common first step of hiding TextS
    // applies to each of them.
    connect(RangeButton, &QPushButton::clicked, this, [this] { CommandTA_Click(RangePage); });
    connect(DeleteButton, &QPushButton::clicked, this, [this] { CommandTA_Click(DeleteArrayPage); });
    connect(arrays, &TablePanel::returnClicked, this, [this] { CommandTA_Click(ReturnPage); });
    connect(arrays, &TablePanel::previousPageClicked, this, [this] { CommandTA_Click(PreviousPage); });
    connect(arrays, &TablePanel::nextPageClicked, this, [this] { CommandTA_Click(NextPage); });
    root->addWidget(ArraysFrame);
    ArraysFrame->hide();
}

void frmTCB::AddToDataTable() {
    // The table holds at most MaxArrayCount arrays; one more is refused.
    if (int(DataTable.size()) >= MaxArrayCount) {
        currentPrompter()->message({programTitle(),
                                    QStringLiteral("The Data Table is full (%1 arrays).").arg(MaxArrayCount),
                                    MsgIcon::Warning, MsgButtons::Ok, 0});
        return;
    }
    // This order fixes the meaning of the row indices 0 to 4 used in the averages, the range
    // values, the page and the array file; a reordering here must be carried through all of them.
    DataTable.push_back({Event.factor, Event.distance, Event.time, Event.initial, Event.final});
    ShowDataAverages();
    WriteArrayFile();
}

// On an empty table nothing is popped, but the displays and the file are still refreshed. Deleting
// the sole remaining array makes ShowArraysPage leave through the return path instead of drawing
// an empty page.
void frmTCB::DeleteLastArray() {
    if (!DataTable.empty()) DataTable.pop_back();
    ShowDataAverages();
    ShowArraysPage();
    WriteArrayFile();
}

void frmTCB::ShowDataAverages() {
    const Settings& s = currentSettings();
    // Clearing comes before the early return for an empty table, so means from deleted arrays do
    // not stay on the panel.
    for (int i = ArrayCountOut; i <= AverageFinalSecondaryOut; ++i) Dataout(i)->clear();
    const size_t n = DataTable.size();
    Command(ViewTableCommand)->setEnabled(n > 0);
    Command(AveragesCommand)->setEnabled(n > 0);
    // Leaving here also keeps the division below from running with n equal to zero.
    if (n == 0) return;
    std::array<double, 5> sum{};
    for (const ArrayRow& r : DataTable)
        for (size_t k = 0; k < 5; ++k) sum[k] += r[k];
    // From here on sum holds means, not totals: factors 0.70 and 0.80 add to 1.50 and become 0.75.
    for (double& v : sum) v /= double(n);
    Dataout(ArrayCountOut)->setText(NumberText(double(n)));
    // FormatDecimals cuts its argument in place, so it gets a copy; the two rate lines below are
    // worked out from the uncut mean factor in sum[0].
    double f = sum[0];
    Dataout(AverageFactorOut)->setText(FormatDecimals(f, s));
    Dataout(AverageRatePrimaryOut)->setText(FmtAccelPrimary(sum[0], s).text.trimmed());
    Dataout(AverageRateSecondaryOut)->setText(FmtAccelSecondary(sum[0], s).text.trimmed());
    Dataout(AverageDistanceOut)->setText(FmtLengthFt(sum[1], s).text.trimmed());
    double t = sum[2];
    Dataout(AverageTimeOut)->setText(FmtSeconds(t, s).text.trimmed());
    Dataout(AverageInitialPrimaryOut)->setText(FmtSpeedPrimary(sum[3], s).text.trimmed());
    Dataout(AverageInitialSecondaryOut)->setText(FmtSpeedSecondary(sum[3], s).text.trimmed());
    Dataout(AverageFinalPrimaryOut)->setText(FmtSpeedPrimary(sum[4], s).text.trimmed());
    Dataout(AverageFinalSecondaryOut)->setText(FmtSpeedSecondary(sum[4], s).text.trimmed());
}

// Names the column that rangeValues extracts, so the two switches must agree case by case. Column
// 7 is handled by the default branch in both.
QString frmTCB::rangeDescription() const {
    const Settings& s = currentSettings();
    switch (RangeColumn) {
        case 1:
            return EventMode == Acceleration ? QStringLiteral("Factor (fa)") : QStringLiteral("Factor (f)");
        case 2:
            return QStringLiteral("Distance");
        case 3:
            return QStringLiteral("Time");
        case 4:
            return "Speed1(" + LblSpeedPrimary(s).trimmed() + ")";
        case 5:
            return "Speed1(" + LblSpeedSecondary(s).trimmed() + ")";
        case 6:
            return "Speed2(" + LblSpeedPrimary(s).trimmed() + ")";
        default:
            return "Speed2(" + LblSpeedSecondary(s).trimmed() + ")";
    }
}

// Returns one number per array in table order, across the whole table and not just the page on
// view. Distance and speeds are taken in the units of the current settings, so the same table
// gives different numbers after a change of units.
std::vector<double> frmTCB::rangeValues() const {
    const Settings& s = currentSettings();
    std::vector<double> out;
    for (const ArrayRow& r : DataTable) {
        double v = 0;
        switch (RangeColumn) {
            case 1:
                v = r[0];
                break;
            case 2:
                v = FmtLengthFt(r[1], s).display;
                break;
            case 3:
                v = r[2];
                break;
            case 4:
                v = FmtSpeedPrimary(r[3], s).display;
                break;
            case 5:
                v = FmtSpeedSecondary(r[3], s).display;
                break;
            case 6:
                v = FmtSpeedPrimary(r[4], s).display;
                break;
            default:
                v = FmtSpeedSecondary(r[4], s).display;
                break;
        }
        // Called for its effect on v, not for the text it returns: the range values carry the
        // shown decimals. The stored row is untouched because v is a copy.
        FormatDecimals(v, s);
        out.push_back(v);
    }
    return out;
}

void frmTCB::ShowArraysPage() {
    const Settings& s = currentSettings();
    hideAllFrames();
    arraysShown = true;
    const int count = int(DataTable.size());
    if (count == 0) {
        // With no arrays there is no page to draw. The return path brings back the main frames and
        // resets arraysShown, which was set just above.
        CommandTA_Click(ReturnPage);
        return;
    }
    // Rounds up to whole pages: 15 arrays give 29 / 15 = 1 page, and 16 give 30 / 15 = 2.
    const int pages = (count + ArraysPerPage - 1) / ArraysPerPage;
    // Callers may leave ArrayPage past the end, and it is brought back here. Deleting array 16
    // while page index 1 is shown leaves one page, so the index drops to 0. The count is above
    // zero at this point, which keeps the upper bound from going negative.
    ArrayPage = std::clamp(ArrayPage, 0, pages - 1);
    arrays->clearTable();
    const QString p1 = LblSpeedPrimary(s).trimmed(), p2 = LblSpeedSecondary(s).trimmed();
    arrays->setHeadings({QStringLiteral("Array"), QStringLiteral("Factor"), QStringLiteral("Distance"),
                         QStringLiteral("Time"), QString(), "Speed1(" + p1 + ")", "Speed1(" + p2 + ")",
                         "Speed2(" + p1 + ")", "Speed2(" + p2 + ")"});
    arrays->summary(0)->setText(QStringLiteral("Arrays in Study"));
    for (int r = 1; r <= ArraysPerPage; ++r) {
        // The array number counts from 1 while ArrayPage counts from 0: row 3 on page index 1 is
        // array 15 * 1 + 3 = 18, stored at index 17.
        const int n = ArraysPerPage * ArrayPage + r;
        if (n > count) break;
        const ArrayRow& a = DataTable[size_t(n - 1)];
        // Factor and time are copied because FormatDecimals modifies what it is given, and the row
        // is const.
        double f = a[0], t = a[2];
        arrays->setCell(r, 0, NumberText(n));
        arrays->setCell(r, 1, FormatDecimals(f, s));
        // Keeps just the part of the formatted length before the first double space.
        arrays->setCell(r, 2, FmtLengthFt(a[1], s).text.section(QStringLiteral("  "), 0, 0));
        arrays->setCell(r, 3, FormatDecimals(t, s));
        // Column 4 is skipped to match its blank heading, so the speeds start at column 5.
        arrays->setCell(r, 5, NumberText(FmtSpeedPrimary(a[3], s).value));
        arrays->setCell(r, 6, NumberText(FmtSpeedSecondary(a[3], s).value));
        arrays->setCell(r, 7, NumberText(FmtSpeedPrimary(a[4], s).value));
        arrays->setCell(r, 8, NumberText(FmtSpeedSecondary(a[4], s).value));
    }
    arrays->pageLabel()->setText(QStringLiteral("Page %1 of %2").arg(ArrayPage + 1).arg(pages));
    arrays->previousPageButton()->setEnabled(ArrayPage > 0);
    arrays->nextPageButton()->setEnabled(ArrayPage + 1 < pages);
    for (int k = 1; k <= 7; ++k) Option2(k)->show();
    RangeButton->show();
    DeleteButton->show();
    // The range file follows the page, ready for the range window.
    rmc::RangeHandOver h{rangeDescription(), 0.05, rangeValues(), 0};
    // Since this runs on each redraw, a new column choice or a deleted array reaches the range
    // file without a separate save.
    SaveCaseFile(CaseFilePath(RangeFileName()), [&h](CaseWriter& w) { rmc::WriteRangeHandOver(w, h); });
    ArraysFrame->show();
}

// Rewrites the whole file from the table: a heading line, then the array number and its five
// values per line, separated by commas and ended with CR LF. An empty table leaves the heading
// alone. Returns whether the save succeeded.
bool frmTCB::WriteArrayFile() {
    const Settings& s = currentSettings();
    // The file shows the values cut to the shown decimals; the table keeps its own.
    QByteArray bytes = "\"Array\",\"Factor\",\"Dist\",\"Time\",\"Speed1\",\"Speed2\"\r\n";
    for (size_t n = 0; n < DataTable.size(); ++n) {
        QString line = QString::number(n + 1);
        for (double v : DataTable[n]) {
            double cut = v;
            FormatDecimals(cut, s);
            line += u',' + NumberText(cut).trimmed();
        }
        bytes += line.toUtf8() + "\r\n";
    }
    return SaveFileBytes(CaseFilePath(ArrayFileName()), bytes).ok;
}

// Builds the hand-over afresh from the current column and table instead of relying on the file
// ShowArraysPage wrote. A message box appears when the hand-over comes back with a message.
void frmTCB::RangeMonteCarlo() {
    rmc::RangeHandOver h{rangeDescription(), 0.05, rangeValues(), 0};
    const HandOverResult r = rmc::HandOverRange(RangeFileName(), h);
    if (!r.message.isEmpty()) {
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    }
}

void frmTCB::CommandTA_Click(int index) {
    // TextS can be null, hence the test.
    if (TextS) TextS->hide();
    switch (index) {
        case AutoCyclerPage:
            tables->autoCycler();
            break;
        case ReturnPage:
            WriteArrayFile();
            // The hides follow showMainFrames so that these frames end up hidden whatever that
            // call shows.
            showMainFrames();
            FrameF->hide();
            Frame(AveragesFrame)->hide();
            Frame(TablesFrame)->hide();
            Frame(MenuFrame)->hide();
            ArraysFrame->hide();
            arraysShown = false;
            break;
        case PreviousPage:
            if (ArrayPage > 0) --ArrayPage;
            ShowArraysPage();
            break;
        case NextPage:
            // No upper check is needed here because ShowArraysPage clamps: from the last of two
            // pages the index goes 1 to 2 and back to 1.
            ++ArrayPage;
            ShowArraysPage();
            break;
        case RangePage:
            RangeMonteCarlo();
            break;
        case DeleteArrayPage:
            DeleteLastArray();
            break;
        default:
            break;
    }
}

void frmTCB::Option2_Click(int index) {
    // Without this check an index outside 1 to 7 would fall into the default branches and be
    // treated as column 7.
    if (index < 1 || index > 7) return;
    RangeColumn = index;
    // The redraw is what writes the range file for the newly chosen column; the page position is
    // kept.
    ShowArraysPage();
}

}  // namespace molvane::tcb
