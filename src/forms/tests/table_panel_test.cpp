/*
 * Builds a small window around the menu cells, the table panel and the calculation helpers, then
 * drives it as a user would through captions and button clicks. The ranges live only in the menu's
 * captions, which are read again for each table, while the nominal point lives in the window's
 * data. A page button or the Auto~Cycler changes the page or the chosen variable and then rebuilds
 * the iteration table. The uncertainty table takes a separate path: it compares the menu with what
 * AutoFill would write, may ask, and lays out its own rows on the same panel.
 */
#include "forms/table_panel.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "core/auto_cycler.h"
#include "core/current_settings.h"
#include "core/prompter.h"
#include "core/table_output.h"
#include "core/typed_number.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

// A small window plugged into the shared table machinery: distance
// d = v*t - a*t^2/2 over speed (row 0), time (row 1) and deceleration (row 2).
struct FakeData {
    // The nominal point: 20*2 - 4*2*2/2 = 40 - 8 = 32, which is the result below. The expected
    // cells in the tests follow from these numbers.
    double v = 20, t = 2, a = 4;
    double shownDistance = 32;  // the window's own result
};

class FakeTableWindow {
public:
    FakeData data;
    TableMenuCells menu{{"Speed", "Time", "Decel"}, true};
    TablePanel panel{3};
    ControlArray<ValueLabel> Label;
    int variable = 2;  // the Auto~Cycler's current option (1..3)
    // Counted from 0, so page 0 is captioned "Page  1 of  2" when there are two.
    int page = 0;
    // Counts attempts, refused ones too, so 0 proves that buildTables was never entered.
    int builds = 0;

    FakeTableWindow() {
        // The nine cells take indices row by row from 16, three to a row: row 1's Minimum is 16 +
        // 3 = 19 and row 2's Interval is 16 + 6 + 2 = 24.
        menu.addTo(Label, 16, 3, 14, 15);
        // The slots capture this without a context object. The panel that sends the signals is a
        // member, so the connections end with the window.
        QObject::connect(&panel, &TablePanel::nextPageClicked, [this] {
            ++page;
            buildTables();
        });
        QObject::connect(&panel, &TablePanel::previousPageClicked, [this] {
            if (page > 0) --page;
            buildTables();
        });
        QObject::connect(&panel, &TablePanel::autoCyclerClicked, [this] { autoCycler(); });
    }

    Settings& settings() { return currentSettings(); }

    // This window binds no rows: what a cell holds is its text read whole, as a row
    // would take it.
    static Quantity held(const ValueLabel* l) {
        // A missing label reads as an empty text. A caption that is not wholly a number gives a
        // blank Quantity instead of a 0, so callers can tell "nothing entered" from an entered
        // zero.
        const TypedNumber n = ReadCompleteNumber(l ? l->caption() : QString());
        return n.isNumber() ? Quantity(n.value) : Quantity();
    }
    // Always three entries, in the order Minimum, Maximum, Interval; callers index them as 0, 1,
    // 2.
    std::vector<Quantity> rowValues(int row) const {
        std::vector<Quantity> out;
        for (int c = 0; c < 3; ++c) out.push_back(held(menu.cell(row, c)));
        return out;
    }
    QStringList rowTexts(int row) const {
        QStringList out;
        for (int c = 0; c < 3; ++c) out << menu.cell(row, c)->caption();
        return out;
    }
    // One differing row is enough to fail. The tolerances come from the caller, so the comparison
    // uses the same percentages as the question that may follow.
    bool matchAutoFill(const Tolerances& t) {
        const std::vector<double> n = nominals();
        for (int r = 0; r < 3; ++r) {
            const std::vector<Quantity> c = rowValues(r);
            if (!CellsMatchAutoFill(c[0], c[1], c[2], AutoFillRow(n[size_t(r)], 0, t, settings()))) return false;
        }
        return true;
    }
    // In row order, speed, time, deceleration, since callers index it by menu row.
    std::vector<double> nominals() const { return {data.v, data.t, data.a}; }

    void autoFill() {
        const Tolerances t =
            ReadTolerances(held(menu.rangeLabel()), held(menu.intervalLabel()), ToleranceReading::AutoFill);
        // A corrected percentage goes back into its label. The check before an uncertainty table
        // reads the labels again, so they must agree with the values filled in below.
        if (t.rangeCaption) menu.rangeLabel()->setCaption(*t.rangeCaption);
        if (t.intervalCaption) menu.intervalLabel()->setCaption(*t.intervalCaption);
        const std::vector<double> n = nominals();
        for (int r = 0; r < 3; ++r) menu.fill(r, AutoFillRow(n[size_t(r)], n[size_t(r)], t, settings()));
    }

    // Iteration table over the time row: 0 .. Maximum by Interval.
    bool buildTables() {
        ++builds;
        // Options count from 1 and menu rows from 0.
        const std::vector<Quantity> c = rowValues(variable - 1);
        IterationBuild b;
        // A blank cell counts as 0 here: a blank Minimum starts the table at 0, and a blank or
        // unreadable Interval becomes a zero step, which is refused below.
        b.range = {c[0].or0(), c[1].or0(), c[2].or0()};
        b.page = page;
        Settings& s = settings();
        // The solver writes into the FakeData it is handed, a working copy, so solving rows leaves
        // the window's own inputs and result alone.
        const TableRowSolver rows = MakeTableRowSolver(data, [&s, this](FakeData& w, const TableRowRequest& q) {
            if (variable == 1) w.v = q.value;
            if (variable == 2) w.t = q.value;
            if (variable == 3) w.a = q.value;
            w.shownDistance = w.v * w.t - w.a * w.t * w.t / 2;
            double t = w.t, d = w.shownDistance;
            TableRowResult r;
            r.cells = {FormatDecimals(t, s), FormatDecimals(d, s)};
            return r;
        });
        const IterationPage p = BuildIterationPage(b, rows, {}, s);
        if (!p.usable) {
            ShowInsufficientVariableData();
            return false;
        }
        // The page is taken back from the build, so the next click steps from the page that is
        // shown.
        page = p.page;
        panel.showIterationPage("Time (sec)", {"Time", "Distance"}, p);
        return true;
    }

    void autoCycler() {
        // The search begins after the current option and wraps round: from 2 it tries 3, then 1. A
        // result of 0 means no row has data, and then variable, page and table stay as they are.
        const int next = NextCycleOption(variable, 3, [this](int o) { return AnyCellNonZero(rowValues(o - 1)); });
        if (next == 0) return;
        variable = next;
        // Another variable has its own number of rows, so the table starts again at its first
        // page.
        page = 0;
        buildTables();
    }

    // The uncertainty of the distance, laid out as this window chooses.
    bool finiteDifference() {
        const Tolerances t =
            ReadTolerances(held(menu.rangeLabel()), held(menu.intervalLabel()), ToleranceReading::LeadingNumber);
        // The question comes before the panel is touched, so answering No leaves the earlier table
        // standing.
        if (!ConfirmTableValues(!matchAutoFill(t), t)) return false;
        std::vector<FdInput> inputs;
        const QStringList names{"Speed", "Time", "Decel"};
        for (int r = 0; r < 3; ++r)
            inputs.push_back({names[r],
                              menu.cell(r, 1)->caption(),
                              menu.cell(r, 0)->caption(),
                              {held(menu.cell(r, 1)), held(menu.cell(r, 0))}});
        const FdResult fd =
            RunFiniteDifference(inputs,
                                MakeFdEvaluator(data,
                                                [](FakeData& w, int i, double v) -> std::optional<double> {
                                                    if (i == 0) w.v = v;
                                                    if (i == 1) w.t = v;
                                                    if (i == 2) w.a = v;
                                                    // An empty result marks this row as failed; the
                                                    // other rows are still solved.
                                                    if (w.t <= 0) return std::nullopt;
                                                    return w.v * w.t - w.a * w.t * w.t / 2;
                                                }),
                                settings());
        // A failed row writes no Difference, so without clearing, the number from an earlier table
        // would remain in that column.
        panel.clearTable();
        panel.setHeadings({"", "Variable", "Result", "Difference"});
        int row = 1;
        for (const FdRow& r : fd.rows) {
            panel.setCell(row, 0, r.high ? "High:" : "Low:");
            panel.setCell(row, 1, names[r.input]);
            if (r.status == FdRowStatus::Failed) {
                panel.setCell(row, 2, FdFailedText());
            } else {
                double res = r.result, d = r.difference;
                panel.setCell(row, 2, FormatDecimals(res, settings()));
                panel.setCell(row, 3, FormatDecimals(d, settings()));
            }
            ++row;
        }
        double u = fd.uncertainty;
        panel.summary(5)->setText("Uncertainty (+/-) =");
        panel.summary(6)->setText(FormatDecimals(u, settings()));
        panel.showSinglePage();
        return true;
    }
};

using TablePanelTest = test::MolvaneTest;

TEST_F(TablePanelTest, AutoFillFillsTheMenuAndTheWindowKeepsItsValues) {
    FakeTableWindow w;
    w.menu.rangeLabel()->setCaption("10");
    w.menu.intervalLabel()->setCaption("30");  // more than twice the range: 20
    w.autoFill();
    EXPECT_EQ(w.menu.intervalLabel()->caption(), "20");
    // 10% of 20 is 2, giving 18 to 22; the interval is 20% of 20, which is 4.
    EXPECT_EQ(w.rowTexts(0), (QStringList{"18.0000", "22.0000", "4.0000"}));
    EXPECT_EQ(w.rowTexts(1), (QStringList{"1.8000", "2.2000", ".4000"}));
    // The cells are the window's Label(16..24), percentages Label(14) and (15).
    EXPECT_EQ(w.Label(19)->caption(), "1.8000");
    EXPECT_EQ(w.Label(24)->caption(), ".8000");
    EXPECT_EQ(w.Label(15)->caption(), "20");
    // The design captions read as no number: AutoFill makes them 100 and 200.
    FakeTableWindow fresh;
    fresh.autoFill();
    EXPECT_EQ(fresh.menu.rangeLabel()->caption(), "100");
    // A range of 100% around 20 runs from 0 to 40, and an interval of 200% is 40.
    EXPECT_EQ(fresh.rowTexts(0), (QStringList{".0000", "40.0000", "40.0000"}));
}

TEST_F(TablePanelTest, IterationPagesAndPageButtons) {
    FakeTableWindow w;
    w.menu.cell(1, 0)->setCaption("0");
    w.menu.cell(1, 1)->setCaption("2");
    w.menu.cell(1, 2)->setCaption(".1");  // 21 rows, 2 pages
    ASSERT_TRUE(w.buildTables());
    EXPECT_EQ(w.panel.pageLabel()->text(), "Page  1 of  2");
    EXPECT_FALSE(w.panel.previousPageButton()->isEnabled());
    EXPECT_TRUE(w.panel.nextPageButton()->isEnabled());
    EXPECT_EQ(w.panel.summary(0)->text(), "Time (sec)");
    EXPECT_EQ(w.panel.summary(4)->text(), " 2");
    EXPECT_EQ(w.panel.cell(1, 1), ".0000");
    EXPECT_EQ(w.panel.cell(11, 0), "1.0000");
    // Row 11 is t = 1: 20*1 - 4*1/2 = 18.
    EXPECT_EQ(w.panel.cell(11, 1), "18.0000");
    w.panel.nextPageButton()->click();
    EXPECT_EQ(w.panel.pageLabel()->text(), "Page  2 of  2");
    // The 16th value, 15 * .1, so a page holds 15 rows.
    EXPECT_EQ(w.panel.cell(1, 0), "1.5000");
    EXPECT_EQ(w.panel.cell(6, 1), "32.0000");  // row 21: t = 2
    // Page 1 had a value in this row; the shorter last page must not leave it there.
    EXPECT_EQ(w.panel.cell(7, 0), "");
    EXPECT_FALSE(w.panel.nextPageButton()->isEnabled());
    w.panel.previousPageButton()->click();
    EXPECT_EQ(w.panel.pageLabel()->text(), "Page  1 of  2");
    // The table worked on copies: the window's own result is what its solver showed.
    EXPECT_EQ(w.data.shownDistance, 32);
    EXPECT_EQ(w.data.t, 2);
}

TEST_F(TablePanelTest, UnusableRangeShowsInsufficientVariableData) {
    // A zero and a negative step, then two texts that hold no number and so also count as a zero
    // step.
    for (const char* interval : {"0", "-1", "", "abc"}) {
        FakeTableWindow w;
        w.menu.cell(1, 1)->setCaption("2");
        w.menu.cell(1, 2)->setCaption(interval);
        prompter->answers.push_back(answer::Ok);
        EXPECT_FALSE(w.buildTables()) << interval;
        ASSERT_FALSE(prompter->shown.empty());
        EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
        EXPECT_EQ(prompter->shown.back().icon, MsgIcon::Warning);
        EXPECT_EQ(prompter->shown.back().title, programTitle());
    }
}

TEST_F(TablePanelTest, AutoCyclerStepsToRowsWithDataAndStopsWhenThereAreNone) {
    FakeTableWindow w;
    w.panel.autoCyclerButton()->click();  // nothing has data: one cycle, no build
    EXPECT_EQ(w.builds, 0);
    EXPECT_EQ(w.variable, 2);
    w.menu.cell(0, 0)->setCaption("10");
    w.menu.cell(0, 1)->setCaption("20");
    w.menu.cell(0, 2)->setCaption("5");
    w.panel.autoCyclerButton()->click();  // 3, then 1: the speed row
    EXPECT_EQ(w.variable, 1);
    EXPECT_EQ(w.builds, 1);
    EXPECT_EQ(w.panel.cell(1, 1), "12.0000");  // v = 10: 20 - 8
    EXPECT_EQ(w.panel.cell(3, 1), "32.0000");  // v = 20: 40 - 8
}

TEST_F(TablePanelTest, UncertaintyTableAsksOnAMismatchAndMarksAFailedRow) {
    FakeTableWindow w;
    w.menu.rangeLabel()->setCaption("10");
    w.menu.intervalLabel()->setCaption("10");
    w.autoFill();
    // Straight after AutoFill: no question.
    ASSERT_TRUE(w.finiteDifference());
    EXPECT_EQ(w.panel.pageLabel()->text(), "Page  1 of  1");
    EXPECT_FALSE(w.panel.nextPageButton()->isEnabled());
    // One cell typed over: the question comes; No leaves the table as it was.
    w.menu.cell(1, 0)->setCaption("0");  // time low 0: that solve fails
    const QString before = w.panel.summary(6)->text();
    prompter->answers.push_back(answer::No);
    EXPECT_FALSE(w.finiteDifference());
    EXPECT_EQ(w.panel.summary(6)->text(), before);
    prompter->answers.push_back(answer::Yes);
    ASSERT_TRUE(w.finiteDifference());
    // One question for No and one for Yes, which also shows that the run straight after AutoFill
    // asked nothing.
    EXPECT_EQ(prompter->shown.size(), 2u);
    // Rows: highs 1..3, lows 4..6; the time low (row 5) failed and says so, it does
    // not repeat the speed low of row 4.
    EXPECT_EQ(w.panel.cell(4, 2), "28.0000");
    EXPECT_EQ(w.panel.cell(5, 1), "Time");
    EXPECT_EQ(w.panel.cell(5, 2), "No Solution");
    EXPECT_EQ(w.panel.cell(5, 3), "");
    EXPECT_EQ(w.panel.summary(5)->text(), "Uncertainty (+/-) =");
}

}  // namespace
}  // namespace molvane
