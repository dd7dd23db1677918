// The table workflow a window describes: its menu cells, a page build that can be
// refused, the walk of the keys and the input table of the Form base.

#include "forms/table_workflow.h"

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>
#include <array>
#include <functional>
#include <memory>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/key_codes.h"
#include "forms/table_panel.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

using test::TypeOver;

// Speed (ft/s, typed in the primary speed unit) and time; menu rows 1 and 2 with
// their cells at 16..21, percentages at 14 and 15, a speed bound beside them at 22; the
// table runs the time. The window keeps its values in an array of its own, a blank as
// the blank marker, and its rows store into it.
class SmallWindow : public Form {
public:
    std::array<double, 23> values{};
    ValueStore slot(size_t i) {
        return {[this, i] { return IsBlankMarker(values[i]) ? Quantity() : Quantity(values[i]); },
                [this, i](const TakenValue& t) { values[i] = t.holdsValue() ? t.value : BlankMarker; }};
    }
    std::unique_ptr<TableWorkflow> tables;
    TablePanel* panel = nullptr;
    int builds = 0, fdBuilds = 0;

    explicit SmallWindow(bool fdComparesInterval = true, std::function<int(int, int)> cellAt = {},
                         const std::function<void(SmallWindow&, TableDescription&)>& adjust = {}) {
        const auto [root, left, right] = TwoColumns(this);
        GridBuilder in(Frame.add(1, new QGroupBox(QStringLiteral("Inputs"), this)));
        bindings().addInput(in, {1, InputUnit::Speed, slot(1)}, QStringLiteral("Speed"));
        bindings().addInput(in, {2, InputUnit::None, slot(2)}, QStringLiteral("Time"));
        left->addWidget(Frame(1));
        GridBuilder menu(Frame.add(0, new QGroupBox(QStringLiteral("Menu"), this)));
        for (int i : {14, 15}) {
            menu.input(Label, i, QStringLiteral("%"));
            bindings().addInputFields({{i, InputUnit::None, slot(size_t(i)), InputField::Kind::Kept}});
        }
        for (int i = 16; i <= 22; ++i) {
            menu.input(Label, i, QString::number(i));
            bindings().addInputFields({{i, i <= 18 || i == 22 ? InputUnit::Speed : InputUnit::None, slot(size_t(i)),
                                        InputField::Kind::Cell}});
        }
        right->addWidget(Frame(0));
        Frame(0)->hide();
        auto* tablesFrame = Frame.add(5, new QGroupBox(QStringLiteral("Tables"), this));
        panel = new TablePanel(2, tablesFrame);
        (new QVBoxLayout(tablesFrame))->addWidget(panel);
        root->addWidget(tablesFrame);
        tablesFrame->hide();

        TableDescription d;
        d.rows = 2;
        d.firstCell = 16;
        d.cellAt = std::move(cellAt);
        d.rangeIndex = 14;
        d.intervalIndex = 15;
        d.nominal = [this](int r) {
            const double v = values[size_t(r)];
            return std::pair<double, double>{v, v};
        };
        d.store = [this](int i, double v) { values[size_t(i)] = v; };
        d.buildPage = [this](int page, bool allRows) {
            ++builds;
            IterationBuild b;
            b.range = {bindings().valueOf(19).or0(), bindings().valueOf(20).or0(), bindings().valueOf(21).or0()};
            b.page = page;
            b.allRows = allRows;
            const double v = values[1];
            IterationTablePage t;
            t.page = BuildIterationPage(
                b,
                MakeTableRowSolver(v,
                                   [](double& speed, const TableRowRequest& q) {
                                       TableRowResult r;
                                       r.cells = {QString::number(q.value), QString::number(speed * q.value)};
                                       return r;
                                   }),
                {}, currentSettings());
            t.heading = QStringLiteral("Time (sec)");
            t.headings = {QStringLiteral("Time"), QStringLiteral("Distance")};
            return t;
        };
        d.showFiniteDifference = [this](TablePanel&) { ++fdBuilds; };
        d.fdComparesInterval = fdComparesInterval;
        d.tablesFrame = tablesFrame;
        d.panel = panel;
        d.firstInput = 1;
        d.hideInputs = [this] { Frame(0)->hide(), Frame(1)->hide(); };
        d.showInputs = [this] { Frame(1)->show(); };
        if (adjust) adjust(*this, d);
        tables = std::make_unique<TableWorkflow>(*this, std::move(d));
    }

protected:
    KeyWalk keyWalk() const override {
        if (Frame(0)->isVisible()) return {16, 21, {}};
        return {1, 2, {}};
    }
};

class TableWorkflowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    std::unique_ptr<SmallWindow> open(bool fdComparesInterval = true, std::function<int(int, int)> cellAt = {},
                                      const std::function<void(SmallWindow&, TableDescription&)>& adjust = {}) {
        auto w = std::make_unique<SmallWindow>(fdComparesInterval, std::move(cellAt), adjust);
        w->resize(700, 500);
        w->load();
        return w;
    }
};

TEST_F(TableWorkflowTest, PagesThenARefusedRangeReturnsToTheFirstInput) {
    auto w = open();
    w->Label_Click(1);
    w->enterInput(w->editLabelIndex(), QStringLiteral("10"));
    for (auto [i, text] : {std::pair{19, "0"}, {20, "2"}, {21, ".1"}}) {
        w->Label_Click(i);
        w->enterInput(w->editLabelIndex(), QString::fromLatin1(text));
    }
    w->tables->runIterationTables();
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_FALSE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->panel->pageLabel()->text(), "Page  1 of  2");
    w->panel->nextPageButton()->click();
    EXPECT_EQ(w->tables->page, 1);
    EXPECT_EQ(w->panel->cell(6, 1), "20");  // row 21: t = 2
    TypeOver(*w, 21, QStringLiteral("0"));
    prompter->answers.push_back(answer::Ok);
    w->panel->previousPageButton()->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
    EXPECT_FALSE(w->Frame(5)->isVisible());
    EXPECT_TRUE(w->Frame(1)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 1);
    EXPECT_EQ(w->panel->cell(1, 0), "");
}

TEST_F(TableWorkflowTest, AutoFillAndClearTableKeepTheCellsInTheWindowsData) {
    auto w = open();
    w->values[1] = 20;
    w->values[2] = 2;
    TypeOver(*w, 14, QStringLiteral("10"));
    TypeOver(*w, 15, QStringLiteral("10"));
    w->tables->autoFill();
    EXPECT_EQ(w->tables->rowTexts(1), (QStringList{"18.0000", "22.0000", "2.0000"}));
    EXPECT_NEAR(w->values[17], 22, 1e-9);
    EXPECT_NEAR(w->values[21], .2, 1e-9);
    EXPECT_EQ(w->values[14], 10);  // as typed: AutoFill keeps the percentages only when the window asks
    w->tables->clearTable();
    EXPECT_EQ(w->tables->rowTexts(2), (QStringList{"", "", ""}));
    EXPECT_EQ(w->values[16], BlankMarker);
    // A re-display shows cleared cells empty and the speed in the configured unit.
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    w->Label(1)->setCaption(QStringLiteral("x"));
    w->values[1] = 22;  // ft/s: 15 mph
    w->bindings().showInputsInUnits();
    EXPECT_EQ(w->Label(1)->caption(), "15");
    EXPECT_EQ(w->Label(16)->caption(), "");
}

TEST_F(TableWorkflowTest, CellsPlacedByTheWindowAreTheOnesAutoFillAndClearTableUse) {
    // Minimum and Maximum of rows 1 and 2 at 16..19, their Intervals at 20 and 21.
    auto w = open(true, [](int row, int column) { return column == 2 ? 19 + row : 16 + 2 * (row - 1) + column; });
    EXPECT_EQ(w->tables->cellIndex(2, 1), 19);
    EXPECT_EQ(w->tables->cellIndex(2, 2), 21);
    w->values[1] = 20;
    w->values[2] = 2;
    TypeOver(*w, 14, QStringLiteral("10"));
    TypeOver(*w, 15, QStringLiteral("10"));
    w->tables->autoFill();
    EXPECT_EQ(w->Label(20)->caption(), "2.0000");
    EXPECT_EQ(w->tables->rowTexts(2), (QStringList{"1.8000", "2.2000", ".2000"}));
    EXPECT_NEAR(w->values[21], .2, 1e-9);
    w->tables->clearTable();
    EXPECT_EQ(w->Label(21)->caption(), "");
    EXPECT_EQ(w->values[20], BlankMarker);
}

// The AutoFill question before the uncertainty table: a typed-over Minimum always
// asks; a typed-over Interval asks only where the window's uncertainty compares it.
TEST_F(TableWorkflowTest, UncertaintyQuestionComparesTheIntervalWhereTheWindowSaysSo) {
    for (bool comparesInterval : {true, false}) {
        SCOPED_TRACE(comparesInterval);
        auto w = open(comparesInterval);
        w->values[1] = 20;
        w->values[2] = 2;
        TypeOver(*w, 14, QStringLiteral("10"));
        TypeOver(*w, 15, QStringLiteral("10"));
        w->tables->autoFill();
        TypeOver(*w, 18, QStringLiteral("5"));  // the speed row's interval
        if (comparesInterval) prompter->answers.push_back(answer::No);
        const size_t asked = prompter->shown.size();
        w->tables->runFiniteDifference();
        EXPECT_EQ(prompter->shown.size(), asked + (comparesInterval ? 1 : 0));
        EXPECT_EQ(w->fdBuilds, comparesInterval ? 0 : 1);
        TypeOver(*w, 16, QStringLiteral("17"));  // the speed row's minimum
        prompter->answers.push_back(answer::Yes);
        w->tables->runFiniteDifference();
        EXPECT_EQ(prompter->shown.size(), asked + (comparesInterval ? 2 : 1));
        EXPECT_EQ(w->fdBuilds, comparesInterval ? 1 : 2);
    }
}

// A window whose cells read as typed: plain numbers kept in the cell's unit, a
// percentage that is no number read as the last one, a skipped row marked "NA" by
// AutoFill, a step of its own before the uncertainty question (its table then offers
// no Auto~Cycler), and a bound beside a row that "Clear Table" empties with it.
TEST_F(TableWorkflowTest, CellsWrittenAsTypedWithAMarkedRowAndABoundBesideARow) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    auto w = open(true, {}, [](SmallWindow& window, TableDescription& d) {
        d.autoFillAsTyped = true;
        d.autoFillKeepsUnreadPercent = true;
        d.autoFillSkips = [](int row) { return row == 2; };
        d.skippedRowText = QStringLiteral("NA");
        d.clearsAlso = [](int row) { return row == 1 ? 22 : -1; };
        d.fdAutoCycler = false;
        d.beforeFdCheck = [&window] { TypeOver(window, 16, QStringLiteral("4.5")); };
    });
    w->values[1] = 5;  // the nominal, as shown: 5 mph
    w->values[19] = 7;
    TypeOver(*w, 14, QStringLiteral("10"));
    TypeOver(*w, 15, QStringLiteral("10"));
    for (const char* range : {"10", "abc"}) {
        SCOPED_TRACE(range);
        TypeOver(*w, 14, QString::fromLatin1(range));
        w->tables->autoFill();
        EXPECT_EQ(w->tables->rowTexts(1), (QStringList{"4.5", "5.5", "0.5"}));
        EXPECT_EQ(w->Label(14)->caption(), QString::fromLatin1(range));
        EXPECT_NEAR(w->values[18], .5 * 22 / 15, 1e-9);  // 0.5 mph in ft/s
        EXPECT_EQ(w->tables->rowTexts(2), (QStringList{"NA", "NA", "NA"}));
        EXPECT_EQ(w->values[19], BlankMarker);
    }
    // The window's step puts back the minimum typed over: no question.
    TypeOver(*w, 16, QStringLiteral("3"));
    TypeOver(*w, 19, QStringLiteral("3"));  // a skipped row is not compared
    w->tables->runFiniteDifference();
    EXPECT_EQ(w->fdBuilds, 1);
    EXPECT_TRUE(w->panel->autoCyclerButton()->isHidden());
    TypeOver(*w, 22, QStringLiteral("9"));
    w->values[22] = 9;
    w->tables->clearTable();
    EXPECT_EQ(w->Label(22)->caption(), "");
    EXPECT_EQ(w->values[22], BlankMarker);
    EXPECT_EQ(w->tables->rowTexts(2), (QStringList{"", "", ""}));
}

// A menu of Minimum and Maximum cells and a range alone (rows 1 and 2 at 16..19): cells
// written as plain numbers with the range kept as read and a value out of range left
// blank, or as AutoFill cuts them keeping the number shown with the range read by its
// leading number; the AutoFill question then compares Minimum and Maximum alone.
TEST_F(TableWorkflowTest, MenuWithoutIntervalWritesPlainOrCutTexts) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    const auto twoCells = [](int row, int column) { return column == 2 ? -1 : 16 + 2 * (row - 1) + column; };
    const auto rangeAlone = [](TableDescription& d) {
        d.intervalIndex = -1;
        d.limits = {100, 200, false, false};
    };
    {
        auto w = open(true, twoCells, [&](SmallWindow&, TableDescription& d) {
            rangeAlone(d);
            d.autoFillPlainTexts = true;
            d.autoFillKeepsRangeRead = true;
        });
        w->values[1] = 5;
        w->values[2] = 1e308;
        w->values[19] = 3;
        TypeOver(*w, 14, QStringLiteral("abc"));
        w->tables->autoFill();
        EXPECT_EQ(w->Label(14)->caption(), "100");
        EXPECT_EQ(w->values[14], 100);
        EXPECT_EQ(w->Label(19)->caption(), "");  // 2e308: no number
        EXPECT_EQ(w->values[19], BlankMarker);
        TypeOver(*w, 14, QStringLiteral("10"));
        w->tables->autoFill();
        EXPECT_EQ(w->tables->rowTexts(1), (QStringList{"4.5", "5.5"}));
        EXPECT_NEAR(w->values[17], 5.5 * 22 / 15, 1e-12);  // the number its text shows, in M/H
        EXPECT_EQ(w->values[14], .1 * 100);
        EXPECT_EQ(w->Label(15)->caption(), "");
    }
    {
        auto w = open(true, twoCells, [&](SmallWindow&, TableDescription& d) {
            rangeAlone(d);
            d.autoFillKeepsShown = true;
            d.autoFillReadsLeadingNumber = true;
        });
        w->values[1] = 5;
        w->values[2] = 2;
        // A range that holds no number ("10-100", "10e") reads 0, never its digits.
        for (const char* range : {"10-100", "10e"}) {
            TypeOver(*w, 14, QString::fromLatin1(range));
            w->tables->autoFill();
            EXPECT_EQ(w->Label(14)->caption(), QString::fromLatin1(range));
            EXPECT_EQ(w->tables->rowTexts(1), (QStringList{"5.0000", "5.0000"})) << range;
        }
        TypeOver(*w, 14, QStringLiteral("10"));
        w->tables->autoFill();
        EXPECT_EQ(w->tables->rowTexts(1), (QStringList{"4.5000", "5.5000"}));
        EXPECT_NEAR(w->values[16], 4.5 * 22 / 15, 1e-9);  // 4.5 mph in ft/s
        EXPECT_EQ(w->values[14], 10);
        EXPECT_TRUE(w->tables->confirmTableValues());
        EXPECT_TRUE(prompter->shown.empty());
        TypeOver(*w, 17, QStringLiteral("9"));
        prompter->answers.push_back(answer::No);
        EXPECT_FALSE(w->tables->confirmTableValues());
        EXPECT_EQ(prompter->shown.size(), 1u);
        w->tables->clearTable();
        EXPECT_EQ(w->tables->rowTexts(2), (QStringList{"", ""}));
        EXPECT_EQ(w->values[17], BlankMarker);
    }
}

// A menu of Minimum and Maximum cells whose second row only the user fills: AutoFill
// leaves that row as it stands and the question passes over it; the range is kept only
// where AutoFill or the question put its limit in its place; the question compares the
// values the cells keep, so a cell shown again a digit lower still matches while a
// value of its own or a blank cell asks.
TEST_F(TableWorkflowTest, RowsOnlyTheUserFillsAndAQuestionOnTheKeptValues) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    auto w = open(
        true, [](int row, int column) { return column == 2 ? -1 : 16 + 2 * (row - 1) + column; },
        [](SmallWindow&, TableDescription& d) {
            d.intervalIndex = -1;
            d.limits = {100, 200, false, false};
            d.autoFillKeepsShown = true;
            d.keepsReplacedPercentages = true;
            d.autoFillSkips = [](int row) { return row == 2; };
            d.autoFillLeavesSkippedRows = true;
            d.fdComparesKeptValues = true;
        });
    w->values[1] = 5;
    TypeOver(*w, 18, QStringLiteral("3"));
    TypeOver(*w, 14, QStringLiteral("10"));
    w->tables->autoFill();
    EXPECT_EQ(w->values[14], 10);
    EXPECT_EQ(w->tables->rowTexts(1), (QStringList{"4.5000", "5.5000"}));
    EXPECT_EQ(w->tables->rowTexts(2), (QStringList{"3", ""}));
    EXPECT_NEAR(w->values[18], 3 * 22.0 / 15, 1e-12);  // 3 mph, as typed

    w->Label(16)->setCaption(QStringLiteral("4.4999"));  // shown again a digit lower
    TypeOver(*w, 19, QStringLiteral("8"));
    EXPECT_TRUE(w->tables->confirmTableValues());
    EXPECT_TRUE(prompter->shown.empty());
    for (double kept : {4.4 * 22 / 15, BlankMarker}) {
        w->values[16] = kept;
        prompter->answers.push_back(answer::No);
        EXPECT_FALSE(w->tables->confirmTableValues());
    }
    EXPECT_EQ(prompter->shown.size(), 2u);

    // A range above its limit reads, shows and is kept as the limit, by the question
    // (which then asks: the cells are at 10 %) and by AutoFill.
    TypeOver(*w, 14, QStringLiteral("150"));
    prompter->answers.push_back(answer::Yes);
    EXPECT_TRUE(w->tables->confirmTableValues());
    EXPECT_EQ(prompter->shown.size(), 3u);
    EXPECT_EQ(w->Label(14)->caption(), "100");
    EXPECT_EQ(w->values[14], 100);
    w->values[14] = 7;
    TypeOver(*w, 14, QStringLiteral("abc"));
    w->tables->autoFill();
    EXPECT_EQ(w->Label(14)->caption(), "100");
    EXPECT_EQ(w->values[14], 100);
    EXPECT_EQ(w->tables->rowTexts(1), (QStringList{".0000", "10.0000"}));
}

TEST_F(TableWorkflowTest, KeysWalkTheRangeOfTheStateAndEveryOtherKeyReachesTheEditBox) {
    auto w = open();
    w->Label_Click(2);
    EXPECT_TRUE(w->Form_KeyDown(key::Enter, 0));
    EXPECT_EQ(w->editLabelIndex(), 1);
    EXPECT_TRUE(w->Form_KeyDown(key::Up, 0));
    EXPECT_EQ(w->editLabelIndex(), 2);
    for (int code : {key::Back, key::Delete, key::Home, key::End, key::Left, key::Right, int('5'), int('A')})
        EXPECT_FALSE(w->Form_KeyDown(code, 0)) << code;
    // A typed cell is stored in internal units: 15 mph is 22 ft/s.
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    w->Label_Click(16);
    w->enterInput(w->editLabelIndex(), QStringLiteral("15"));
    EXPECT_NEAR(w->values[16], 22, 1e-9);
}

// A weight input is typed in the weight unit and kept in pounds; a re-display shows it
// in the unit in force, with the unit's label beside it.
TEST_F(TableWorkflowTest, WeightInputsKeepPoundsAndShowTheWeightUnit) {
    Settings kg = Settings::imperialDefaults();
    kg.set(opt::Pounds, 0);
    kg.set(opt::Kilograms);
    EXPECT_DOUBLE_EQ(KeptInUnit(InputUnit::Weight, 1000, kg), 2204.5855);
    EXPECT_DOUBLE_EQ(ShownInUnit(InputUnit::Weight, 2204.5855, kg), 1000);
    EXPECT_DOUBLE_EQ(KeptInUnit(InputUnit::Weight, 1000, Settings::imperialDefaults()), 1000);
    auto w = open();
    Quantity weight;
    GridBuilder g(w->Frame(1));
    const InputRow row = w->bindings().addInput(g, {3, InputUnit::Weight, &weight}, QStringLiteral("Weight"));
    w->enterInput(3, QStringLiteral("3000"));
    EXPECT_EQ(weight.or0(), 3000);
    currentSettings() = kg;
    w->bindings().showInputsInUnits();
    EXPECT_EQ(w->Label(3)->caption(), "1360.8");
    EXPECT_EQ(row.unit->text(), "kgs ");
    EXPECT_EQ(weight.or0(), 3000);
}

}  // namespace
}  // namespace molvane
