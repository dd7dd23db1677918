// The table-menu kit as a window puts it together: cells bound to the case, the
// commands of the menu's buttons, what a table covers and what "Return" and a refused
// range bring back.

#include "forms/table_menu.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <array>
#include <memory>

#include "core/current_settings.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "forms/form.h"
#include "forms/form_builder.h"
#include "forms/table_workflow.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

struct KitCase {
    Quantity speed, rangePercent, intervalPercent;
    std::array<MenuCells, 3> cells{};  // rows 1 and 2
};

// One input (1), a command panel (2) with the menu button, the menu (0) with rows
// "Speed" and "Time" from cell 16 and the percentages at 14 and 15, the tables page (5).
class KitWindow : public Form {
public:
    enum Button {
        MenuButton = 0,
        OpenButton,
        SaveButton,
        IterationButton,
        FiniteDifferenceButton,
        CancelButton,
        ClearTableButton,
        AutoFillButton
    };
    enum Panel { MenuPanel = 0, InputPanel = 1, CommandPanel = 2, OutputPanel = 3, TablesPanel = 5 };
    KitCase Case;
    ControlArray<QPushButton> Command;
    QWidget* FrameF = nullptr;
    std::unique_ptr<TableWorkflow> tables;
    TablePanel* table = nullptr;
    bool menuAfterRefusal = true;
    int returnTo = 16;
    int ownReturnSteps = 0;

    explicit KitWindow(bool menuAfterRefusal, int returnTo) : menuAfterRefusal(menuAfterRefusal), returnTo(returnTo) {
        const auto [root, left, right] = TwoColumns(this);
        GridBuilder in(Frame.add(InputPanel, new QGroupBox(QStringLiteral("Inputs"), this)));
        bindings().addInput(in, {1, InputUnit::None, &Case.speed}, QStringLiteral("Speed"));
        left->addWidget(Frame(InputPanel));
        Frame.add(OutputPanel, new QGroupBox(QStringLiteral("Outputs"), this));
        left->addWidget(Frame(OutputPanel));
        GridBuilder cmd(Frame.add(CommandPanel, new QGroupBox(QString(), this)));
        cmd.button(Command, MenuButton, QStringLiteral("Iteration / FDA"));
        left->addWidget(Frame(CommandPanel));
        GridBuilder m(Frame.add(MenuPanel, new QGroupBox(QStringLiteral("Menu"), this)));
        AddTableMenuCells(m, cells(), menuWindow());
        cmd.button(Command, CancelButton, QStringLiteral("Cancel"));
        right->addWidget(Frame(MenuPanel));
        Frame(MenuPanel)->hide();
        table = AddTablesPage(*this, root, TablesPanel, QStringLiteral("Tables"), 2);
        Command.onClick([this](int i) { Command_Click(i); });

        TableDescription d;
        DescribeMenuCells(d, cells(), bindings());
        d.nominal = [this](int r) {
            const double v = r == 1 ? Case.speed.or0() : 2;
            return std::pair<double, double>{v, v};
        };
        // A table stands while the first row has an interval.
        d.buildPage = [this](int, bool) {
            IterationTablePage t;
            t.page.usable = Case.cells[1].interval.or0() > 0;
            t.heading = QStringLiteral("Speed");
            t.headings = {QStringLiteral("Speed"), QStringLiteral("Time")};
            return t;
        };
        d.showFiniteDifference = [](TablePanel&) {};
        DescribeTablesPage(d, menuWindow(), TablesPanel, table, [this] {
            ++ownReturnSteps;
            return this->returnTo;
        });
        tables = std::make_unique<TableWorkflow>(*this, std::move(d));
    }

    TableMenuCellsLayout cells() {
        return MenuCellsOf(Case, {QStringLiteral("Speed"), QStringLiteral("Time")}, 16, 14, 15,
                           [](int) { return InputUnit::None; });
    }
    TableMenuWindow menuWindow() {
        TableMenuWindow m = MenuWindowOf(*this, 1);
        m.menuAfterRefusal = menuAfterRefusal;
        return m;
    }
    void Command_Click(int index) {
        if (RunTableMenuCommand(menuWindow(), index)) return;
        if (index == MenuButton) ShowTableMenu(menuWindow());
    }
};

class TableMenuTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    std::unique_ptr<KitWindow> open(bool menuAfterRefusal = true, int returnTo = 16) {
        auto w = std::make_unique<KitWindow>(menuAfterRefusal, returnTo);
        w->resize(700, 500);
        w->load();
        return w;
    }
    static void type(KitWindow& w, int index, const char* text) {
        w.Label_Click(index);
        w.enterInput(w.editLabelIndex(), QString::fromLatin1(text));
    }
};

TEST_F(TableMenuTest, CellsKeepTheCaseAndTheMenuButtonsRunTheirCommands) {
    auto w = open();
    w->Command_Click(KitWindow::MenuButton);
    EXPECT_TRUE(w->Frame(KitWindow::MenuPanel)->isVisible());
    EXPECT_FALSE(w->Command(KitWindow::MenuButton)->isEnabled());
    EXPECT_EQ(w->Label(14)->caption(), "1-100");
    EXPECT_EQ(w->Label(18)->toolTip(), "Not Required for Finite Difference Analysis");
    type(*w, 1, "40");
    type(*w, 20, "3");  // row 2's Maximum
    EXPECT_DOUBLE_EQ(w->Case.cells[2].maximum.or0(), 3);
    type(*w, 14, "10");
    type(*w, 15, "10");
    w->Command_Click(KitWindow::AutoFillButton);
    EXPECT_EQ(w->Label(16)->caption(), "36");
    EXPECT_DOUBLE_EQ(w->Case.cells[1].maximum.or0(), 44);
    w->Command_Click(KitWindow::ClearTableButton);
    EXPECT_EQ(w->Label(16)->caption(), "");
    EXPECT_TRUE(w->Case.cells[1].minimum.blank());
    w->Command_Click(KitWindow::CancelButton);
    EXPECT_FALSE(w->Frame(KitWindow::MenuPanel)->isVisible());
    EXPECT_TRUE(w->Command(KitWindow::MenuButton)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), 1);
}

// After "Insufficient Variable Data" the main panels come back, and the menu only
// where the window says so.
TEST_F(TableMenuTest, ARefusedTableBringsBackTheMenuWhereTheWindowSaysSo) {
    for (bool menuBack : {true, false}) {
        auto w = open(menuBack);
        w->Command_Click(KitWindow::MenuButton);
        prompter->answers.push_back(answer::Ok);
        w->Command_Click(KitWindow::IterationButton);
        ASSERT_FALSE(prompter->shown.empty());
        EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
        EXPECT_FALSE(w->Frame(KitWindow::TablesPanel)->isVisible());
        EXPECT_TRUE(w->Frame(KitWindow::InputPanel)->isVisible());
        EXPECT_EQ(w->Frame(KitWindow::MenuPanel)->isVisible(), menuBack);
    }
}

// "Return" edits the cell the window names; -1 leaves the editor where the window's
// own step put it.
TEST_F(TableMenuTest, ReturnEditsTheNamedCellOrLeavesTheEditorToTheWindow) {
    for (int returnTo : {17, -1}) {
        auto w = open(true, returnTo);
        w->Command_Click(KitWindow::MenuButton);
        type(*w, 18, "1");
        w->Command_Click(KitWindow::IterationButton);
        ASSERT_TRUE(w->Frame(KitWindow::TablesPanel)->isVisible());
        EXPECT_FALSE(w->Frame(KitWindow::MenuPanel)->isVisible());
        w->Label_Click(1);
        w->table->returnButton()->click();
        EXPECT_EQ(w->ownReturnSteps, 1);
        EXPECT_TRUE(w->Frame(KitWindow::MenuPanel)->isVisible());
        EXPECT_EQ(w->editLabelIndex(), returnTo < 0 ? 1 : returnTo);
    }
}

// Cells a window lays out itself enter its Label array and its case where its cell
// function says.
TEST_F(TableMenuTest, CellsLaidOutByTheWindowStandWhereItsCellFunctionSays) {
    Form w;
    KitCase c;
    TableMenuCells menu({QStringLiteral("A"), QStringLiteral("B")}, true);
    const auto cellAt = [](int row, int column) { return column == 2 ? 30 + row : 20 + 2 * row + column; };
    menu.addTo(w.Label, cellAt, 14, 15);
    std::vector<InputField> fields;
    AppendMenuCellFields(fields, c.cells, 1, 2, cellAt, [](int) { return InputUnit::Length; });
    EXPECT_EQ(w.Label(25), menu.cell(1, 1));
    EXPECT_EQ(w.Label(32), menu.cell(1, 2));
    EXPECT_EQ(w.Label(15), menu.intervalLabel());
    ASSERT_EQ(fields.size(), 6u);
    EXPECT_EQ(fields[4].index, 25);
    EXPECT_EQ(fields[4].field, &c.cells[2].maximum);
    EXPECT_EQ(fields[5].index, 32);
    EXPECT_EQ(fields[5].unit, InputUnit::Length);
}

// Cells a window places itself come bound and connected as the kit's own do, the
// Interval cells without the kit's tip where the window keeps the menu's.
TEST_F(TableMenuTest, CellsTheWindowPlacesComeBoundAndConnected) {
    KitWindow w(true, 16);
    std::vector<int> clicks;
    TableMenuCellsLayout layout = MenuCellsOf(w.Case, {QStringLiteral("A"), QStringLiteral("B")}, 40, 38, 39,
                                              [](int r) { return r == 1 ? InputUnit::Speed : InputUnit::None; });
    layout.intervalTip.clear();
    TableMenuCells* cells = MakeTableMenuCells(
        layout, MenuWindowOf(w, {.clearTable = 7, .autoFill = 8}, [&clicks](int i) { clicks.push_back(i); }));
    EXPECT_EQ(cells->parentWidget(), nullptr);
    cells->setParent(&w);
    EXPECT_EQ(w.Label(44), cells->cell(1, 1));
    EXPECT_EQ(w.Label(38)->caption(), "1-100");
    EXPECT_EQ(w.Label(42)->toolTip(), "Required For Iteration");
    ASSERT_NE(w.bindings().inputField(43), nullptr);
    EXPECT_EQ(w.bindings().inputField(43)->field, &w.Case.cells[2].minimum);
    EXPECT_EQ(w.bindings().inputField(40)->unit, InputUnit::Speed);
    cells->clearTableButton()->click();
    cells->autoFillButton()->click();
    EXPECT_EQ(clicks, (std::vector<int>{7, 8}));
}

// A menu without an Interval column on the window's own grid: the heads, the row
// captions and two cells a row under consecutive indices, named only when asked.
TEST_F(TableMenuTest, MinimumAndMaximumCellsStandOnTheWindowsGrid) {
    for (bool named : {true, false}) {
        Form w;
        QWidget panel;
        auto* grid = new QGridLayout(&panel);
        const std::vector<QLabel*> captions =
            AddMinMaxCellsOnGrid(*grid, w, {QStringLiteral("Speed (I) "), QStringLiteral("Time")}, 5, named);
        ASSERT_EQ(captions.size(), 2u);
        EXPECT_EQ(captions[1]->text(), "Time");
        EXPECT_EQ(grid->itemAtPosition(2, 0)->widget(), captions[1]);
        auto* head = qobject_cast<QLabel*>(grid->itemAtPosition(0, 2)->widget());
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->text(), "Maximum");
        EXPECT_EQ(grid->itemAtPosition(2, 1)->widget(), w.Label(7));
        EXPECT_EQ(grid->itemAtPosition(1, 2)->widget(), w.Label(6));
        EXPECT_EQ(w.Label(8)->objectName(), "Label8");
        EXPECT_EQ(w.Label(9), nullptr);
        EXPECT_EQ(w.bindings().inputName(6) == "Speed (I) Maximum", named);
    }
}

// The Auto~Cycler checks the option, then runs the window's click; a quiet choice
// keeps the option's own signal back, so the array's handler does not run as well.
TEST_F(TableMenuTest, ChoosingAnOptionChecksItThenRunsTheClick) {
    for (bool quiet : {false, true}) {
        ControlArray<QRadioButton> options;
        QWidget box;
        for (int k : {1, 2}) options.add(k, new QRadioButton(&box));
        int signalled = 0;
        options.onClick([&signalled](int) { ++signalled; });
        std::vector<std::pair<int, bool>> clicks;  // the option and whether it stood checked
        const auto choose = ChooseOption(
            options,
            [&](int k) {
                clicks.push_back({k, options(k) && options(k)->isChecked()});
            },
            quiet);
        choose(2);
        choose(3);  // none there: only the click
        EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{2, true}, {3, false}}));
        EXPECT_EQ(signalled, quiet ? 0 : 1);
    }
}

}  // namespace
}  // namespace molvane
