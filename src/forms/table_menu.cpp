/*
 * Builds the cells, buttons and tables page of a window's Iteration / FD menu, runs the menu's
 * commands and fills in the table description behind them. A TableMenuWindow carries the window,
 * its panels and its button indices from function to function, and no state is kept here. Button
 * clicks travel through its `click` handler, while a command index is matched in
 * RunTableMenuCommand and then in RunTableCommand. Many functions return or store closures that
 * copy the TableMenuWindow, so it must be filled in before they are made, and what it points to
 * must outlive them.
 */
#include "forms/table_menu.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/input_unit.h"
#include "core/number_text.h"
#include "forms/form_builder.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"

namespace molvane {

namespace {

// AutoFill and "Clear Table" run the window's buttons of theirs.
void ConnectCellButtons(TableMenuCells& menu, const TableMenuWindow& m) {
    // The handler and the button index are copied, so the connections do not need `m` afterwards.
    // With the window as context object, Qt drops them when the window is destroyed.
    const auto click = m.click;
    QObject::connect(menu.autoFillButton(), &QPushButton::clicked, m.window,
                     [click, b = m.buttons.autoFill] { click(b); });
    QObject::connect(menu.clearTableButton(), &QPushButton::clicked, m.window,
                     [click, b = m.buttons.clearTable] { click(b); });
}

}  // namespace

// Leaves `command`, `tables` and the panels at their defaults. The caller sets `command` before
// adding menu buttons or showing the menu, and `tables` before running commands.
TableMenuWindow MenuWindowOf(Form& w, const TableMenuCommands& buttons, std::function<void(int button)> click) {
    TableMenuWindow m;
    m.window = &w;
    m.buttons = buttons;
    m.click = std::move(click);
    return m;
}

bool RunTableCommand(Form& w, TableWorkflow& tables, QWidget* formulaPanel, const TableMenuCommands& c, int index) {
    // An absent command is stored as -1, so a negative index would otherwise match the first
    // absent one: with `open` at -1, index -1 would open a case file.
    if (index < 0) return false;
    if (index == c.open) {
        w.openCaseCommand();
    } else if (index == c.save) {
        w.saveCaseCommand();
    } else if (index == c.formulae) {
        if (formulaPanel) formulaPanel->show();
    } else if (index == c.iteration) {
        if (formulaPanel) formulaPanel->hide();
        tables.runIterationTables();
    } else if (index == c.finiteDifference) {
        if (formulaPanel) formulaPanel->hide();
        tables.runFiniteDifference();
    } else if (index == c.clearTable) {
        tables.clearTable();
    } else if (index == c.autoFill) {
        tables.autoFill();
    } else {
        return false;
    }
    return true;
}

bool RunTableMenuCommand(const TableMenuWindow& m, int index) {
    // The index must be 0 or more here too, or -1 would count as Cancel in a window that has no
    // Cancel button.
    if (index >= 0 && index == m.buttons.cancel) {
        Form& w = *m.window;
        w.Frame(m.menuPanel)->hide();
        w.Frame(m.commandPanel)->show();
        if (m.buttons.menu >= 0) (*m.command)(m.buttons.menu)->setEnabled(true);
        // firstInputNow is asked at the moment of Cancel, so the answer follows the mode the
        // window is in then; firstInput serves only where no such function was given.
        w.Label_Click(m.firstInputNow ? m.firstInputNow() : m.firstInput);
        return true;
    }
    // `tables` is dereferenced before the index is matched, so it must be set even when the index
    // turns out to be none of these commands.
    return RunTableCommand(*m.window, *m.tables, m.formulaPanel, m.buttons, index);
}

// Meant to run before the command itself. With the panel open, the `formulae` index gives true and
// the caller stops, since RunTableCommand would show the panel again; another index gives false
// and its command still runs.
bool CloseFormulaPanel(QWidget* formulaPanel, const TableMenuCommands& c, int index) {
    if (!formulaPanel || !formulaPanel->isVisible()) return false;
    formulaPanel->hide();
    return index == c.formulae;
}

// Needs `command` and a real `buttons.menu` index. Cancel in RunTableMenuCommand is the
// counterpart that hides the menu and enables the button again.
void ShowTableMenu(const TableMenuWindow& m) {
    m.window->Frame(m.menuPanel)->show();
    if (m.formulaPanel) m.formulaPanel->hide();
    (*m.command)(m.buttons.menu)->setEnabled(false);
}

void ShowMainPanels(const TableMenuWindow& m) {
    if (m.showMain) {
        m.showMain();
        return;
    }
    for (int f : m.mainPanels) m.window->Frame(f)->show();
}

TableMenuCells* AddTableMenuCells(GridBuilder& g, const TableMenuCellsLayout& layout, const TableMenuWindow& m) {
    TableMenuCells* menu = MakeTableMenuCells(layout, m);
    g.span(menu);
    return menu;
}

TableMenuCells* MakeTableMenuCells(const TableMenuCellsLayout& layout, const TableMenuWindow& m) {
    Form& w = *m.window;
    auto* menu = new TableMenuCells(layout.variables, layout.hasInterval);
    const int columns = layout.hasInterval ? 3 : 2;
    // Comes before the loop because the Interval tips are set on labels looked up in w.Label by
    // the indices given here.
    menu->addTo(w.Label, layout.firstCell, columns, layout.rangeIndex, layout.intervalIndex);
    menu->rangeLabel()->setCaption(QStringLiteral("1-100"));
    if (layout.hasInterval) menu->intervalLabel()->setCaption(QStringLiteral("1-200"));
    std::vector<InputField> fields{{layout.rangeIndex, InputUnit::None, layout.rangePercent, InputField::Kind::Kept}};
    if (layout.hasInterval)
        fields.push_back({layout.intervalIndex, InputUnit::None, layout.intervalPercent, InputField::Kind::Kept});
    for (int r = 1; r <= int(layout.variables.size()); ++r) {
        // Rows count from 1 and index the span directly, so three variables need a span of at
        // least four elements. The fields below take addresses inside this element, so the case
        // must stay in place while the bindings use them.
        MenuCells& c = layout.cells[size_t(r)];
        const InputUnit unit = layout.unit(r);
        // With firstCell 10, row 2 starts at 13 when there are three columns and at 12 when there
        // are two.
        const int first = layout.firstCell + columns * (r - 1);
        fields.push_back({first, unit, &c.minimum, InputField::Kind::Cell});
        fields.push_back({first + 1, unit, &c.maximum, InputField::Kind::Cell});
        if (!layout.hasInterval) continue;
        fields.push_back({first + 2, unit, &c.interval, InputField::Kind::Cell});
        if (!layout.intervalTip.isEmpty()) w.Label(first + 2)->setToolTip(layout.intervalTip);
    }
    w.bindings().addInputFields(fields);
    ConnectCellButtons(*menu, m);
    return menu;
}

// Always makes the Interval column, and binds no input fields. AppendMenuCellFields can list the
// fields for the same `cellAt`.
TableMenuCells* AddMenuCellsAt(GridBuilder& g, const QStringList& rows,
                               const std::function<int(int row, int column)>& cellAt, int rangeIndex, int intervalIndex,
                               const TableMenuWindow& m) {
    auto* menu = new TableMenuCells(rows, true);
    menu->addTo(m.window->Label, cellAt, rangeIndex, intervalIndex);
    g.span(menu);
    ConnectCellButtons(*menu, m);
    return menu;
}

std::vector<QLabel*> AddMinMaxCellsOnGrid(QGridLayout& grid, Form& w, const QStringList& rows, int firstCell,
                                          bool namesCells) {
    // The labels get the grid's widget as parent, which is null until the grid has been set on
    // one.
    QWidget* parent = grid.parentWidget();
    grid.addWidget(new QLabel(QStringLiteral("Minimum"), parent), 0, 1);
    grid.addWidget(new QLabel(QStringLiteral("Maximum"), parent), 0, 2);
    std::vector<QLabel*> captions;
    for (int r = 1; r <= int(rows.size()); ++r) {
        auto* caption = new QLabel(rows[r - 1], parent);
        grid.addWidget(caption, r, 0);
        captions.push_back(caption);
        for (int c = 0; c < 2; ++c) {
            const int cell = firstCell + 2 * (r - 1) + c;
            auto* l = w.Label.add(cell, new ValueLabel(parent));
            l->setObjectName(QStringLiteral("Label%1").arg(cell));
            if (namesCells)
                w.bindings().nameInput(
                    cell, rows[r - 1].trimmed() + (c == 0 ? QStringLiteral(" Minimum") : QStringLiteral(" Maximum")));
            grid.addWidget(l, r, 1 + c);
        }
    }
    return captions;
}

// The buttons go into `*m.command` under the window's own indices. The check box is not connected
// to anything here; the caller gets it to read or connect.
QCheckBox* AddAnalysisMenuCommands(GridBuilder& g, const TableMenuWindow& m, const QString& sendTip) {
    auto* send = new QCheckBox(QStringLiteral("Send to .Doc"));
    if (!sendTip.isEmpty()) send->setToolTip(sendTip);
    g.span(send);
    g.button(*m.command, m.buttons.iteration, QStringLiteral("Iteration"));
    g.button(*m.command, m.buttons.finiteDifference, QStringLiteral("FD Analysis"));
    g.button(*m.command, m.buttons.cancel, QStringLiteral("Cancel"));
    return send;
}

void AppendMenuCellFields(std::vector<InputField>& fields, std::span<MenuCells> cells, int first, int last,
                          const std::function<int(int row, int column)>& cellAt,
                          const std::function<InputUnit(int)>& unitOf) {
    // Both ends are included, so rows 2 to 3 append six fields and need a span of at least four
    // elements. When `first` is above `last` nothing is appended.
    for (int r = first; r <= last; ++r) {
        MenuCells& m = cells[size_t(r)];
        for (auto [column, q] : {std::pair{0, &m.minimum}, {1, &m.maximum}, {2, &m.interval}})
            fields.push_back({cellAt(r, column), unitOf(r), q, InputField::Kind::Cell});
    }
}

// Columns count from 0: if rowCell(3) is 30, row 3 has its cells at 30, 31 and 32.
std::function<int(int row, int column)> CellsFrom(std::function<int(int row)> rowCell) {
    return [rowCell = std::move(rowCell)](int row, int column) { return rowCell(row) + column; };
}

void DescribeMenuCells(TableDescription& d, const TableMenuCellsLayout& layout, Bindings& table) {
    d.rows = int(layout.variables.size());
    d.firstCell = layout.firstCell;
    d.rangeIndex = layout.rangeIndex;
    d.intervalIndex = layout.intervalIndex;
    // Two-column rows need a cell function of their own. With firstCell 10, row 2 column 1 is 10 +
    // 2 + 1 = 13, and column 2 gives -1 because there is no Interval cell.
    if (!layout.hasInterval) {
        d.cellAt = [first = layout.firstCell](int row, int column) {
            return column < 2 ? first + 2 * (row - 1) + column : -1;
        };
        d.limits.hasInterval = false;
    }
    d.autoFillNumberTexts = true;
    // Holds `table` by reference, so the bindings must outlive the description.
    d.store = [&table](int n, double v) { table.storeBound(n, v); };
}

// Sets only how AutoFill's values are stored; the rows and cell positions have to come from
// elsewhere.
void StoreMenuCellsAsShown(TableDescription& d, Bindings& table) {
    d.autoFillStoresShown = true;
    d.store = [&table](int n, double v) { table.storeBound(n, v); };
}

// Leaves `firstCell` and `limits` as they were, so a menu without an Interval column has to say so
// in `limits` itself.
void DescribeMenuCellsAt(TableDescription& d, int rows, std::function<int(int row, int column)> cellAt, int rangeIndex,
                         int intervalIndex, Bindings& table) {
    d.rows = rows;
    d.cellAt = std::move(cellAt);
    d.rangeIndex = rangeIndex;
    d.intervalIndex = intervalIndex;
    d.autoFillNumberTexts = true;
    d.store = [&table](int n, double v) { table.storeBound(n, v); };
}

QCheckBox* AddIterationMenuCommands(GridBuilder& g, ControlArray<QRadioButton>& options, int firstOption,
                                    const QStringList& variables, const TableMenuWindow& m) {
    GridBuilder::OptionItems items;
    // The loop counts from 0 while menu rows count from 1, so row 3 has option firstOption + 2.
    for (int r = 0; r < int(variables.size()); ++r) items.push_back({firstOption + r, variables[r]});
    g.options(options, items);
    auto* send = new QCheckBox(QStringLiteral("Send to Doc"));
    send->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    g.span(send);
    g.button(*m.command, m.buttons.iteration, QStringLiteral("Iteration Tables"));
    g.button(*m.command, m.buttons.finiteDifference, QStringLiteral("Finite Difference"));
    g.button(*m.command, m.buttons.cancel, QStringLiteral("Cancel"));
    return send;
}

std::function<void(int)> ChooseOption(ControlArray<QRadioButton>& options, std::function<void(int)> click, bool quiet) {
    return [&options, click = std::move(click), quiet](int k) {
        if (QRadioButton* o = options(k)) {
            // A blocker on null does nothing, which is how the non-quiet case passes. It covers
            // only this button, and it ends with the block, so signals flow again by the time
            // click(k) runs.
            const QSignalBlocker block(quiet ? o : nullptr);
            o->setChecked(true);
        }
        click(k);
    };
}

TablePanel* AddTablesPage(Form& w, QBoxLayout* root, int panel, const QString& title, int columns) {
    // The frame is registered under `panel`, where DescribeTablesPage looks it up, so the page
    // must be added before it is described.
    auto* frame = w.Frame.add(panel, new QGroupBox(title, &w));
    auto* layout = new QVBoxLayout(frame);
    auto* table = new TablePanel(columns, frame);
    layout->addWidget(table);
    root->addWidget(frame);
    frame->hide();
    return table;
}

void DescribeTablesPage(TableDescription& d, const TableMenuWindow& m, int tablesPanel, TablePanel* panel,
                        std::function<int()> returnTo, std::function<void()> alsoHide) {
    d.tablesFrame = m.window->Frame(tablesPanel);
    d.panel = panel;
    // `alsoHide` runs in both cases, after the window's own hideMain as well as after the default
    // hiding.
    d.hideInputs = [m, alsoHide = std::move(alsoHide)] {
        if (m.hideMain) {
            m.hideMain();
        } else {
            m.window->Frame(m.menuPanel)->hide();
            for (int f : m.mainPanels) m.window->Frame(f)->hide();
            if (m.formulaPanel) m.formulaPanel->hide();
        }
        if (alsoHide) alsoHide();
    };
    d.showInputs = [m] {
        ShowMainPanels(m);
        if (m.menuAfterRefusal) m.window->Frame(m.menuPanel)->show();
    };
    // Unlike showInputs, this brings the menu back whatever menuAfterRefusal says. `returnTo` must
    // not be empty; it is called once the panels are shown, and a negative answer leaves the
    // editor where it is.
    d.returnToMenu = [m, returnTo = std::move(returnTo)] {
        ShowMainPanels(m);
        m.window->Frame(m.menuPanel)->show();
        if (const int edit = returnTo(); edit >= 0) m.window->Label_Click(edit);
    };
    if (m.buttons.iteration >= 0) d.iterationCommand = [m] { m.click(m.buttons.iteration); };
    if (m.buttons.finiteDifference >= 0) d.fdCommand = [m] { m.click(m.buttons.finiteDifference); };
}

std::function<QString(int)> CellCaptions(const ControlArray<ValueLabel>& cells) {
    // The caption is read at each call, so the text is the current one; an index without a cell
    // gives an empty string. The array is held by reference and must outlive the function.
    return [&cells](int n) { return cells(n) ? cells(n)->caption() : QString(); };
}

std::vector<FormView> TableMenuViews(const TableMenuWindow& m) {
    // Each table view repeats these two steps first, so it does not depend on another view having
    // been shown before it.
    const auto menu = [m] {
        m.click(m.buttons.menu);
        m.click(m.buttons.autoFill);
    };
    std::vector<FormView> views{{QStringLiteral("menu"), menu}};
    if (m.buttons.iteration >= 0)
        views.push_back({QStringLiteral("iteration table"), [m, menu] {
                             menu();
                             m.click(m.buttons.iteration);
                         }});
    views.push_back({QStringLiteral("finite difference"), [m, menu] {
                         menu();
                         m.click(m.buttons.finiteDifference);
                     }});
    return views;
}

std::vector<FormView> EventMenuViews(const TableMenuWindow& m, const EventTableViews& v) {
    // `withCase` runs first in every view, so each starts from the example case whatever was shown
    // before. It and `chooseRow` must be set; only `openMenu` may be empty.
    const auto openMenu = [m, v] {
        v.withCase();
        if (v.openMenu)
            v.openMenu();
        else
            m.click(m.buttons.menu);
    };
    const auto menuRow = [openMenu, v](int row) {
        // Captures copies, because the view runs after this function has returned and its locals
        // are gone.
        return [openMenu, v, row] {
            openMenu();
            v.chooseRow(row);
        };
    };
    return {
        {QStringLiteral("Iteration/FD menu"), openMenu},
        {QStringLiteral("Iteration/FD menu, Distance row"), menuRow(2)},
        {QStringLiteral("Iteration/FD menu, Time row"), menuRow(3)},
        {QStringLiteral("Iteration/FD menu, final speed row"), menuRow(5)},
        // A time table over the solved case: its interval is the one cell it needs.
        {QStringLiteral("iteration tables"),
         [m, v, openMenu] {
             openMenu();
             m.click(m.buttons.autoFill);
             v.chooseRow(3);
             // Typed after AutoFill and the choice of row, so neither step can replace the
             // interval before the table runs.
             m.window->enterInput(v.timeIntervalCell, QStringLiteral(".5"));
             m.click(m.buttons.iteration);
         }},
        {QStringLiteral("finite difference table"),
         [m, openMenu] {
             openMenu();
             m.click(m.buttons.autoFill);
             m.click(m.buttons.finiteDifference);
         }},
    };
}

}  // namespace molvane
