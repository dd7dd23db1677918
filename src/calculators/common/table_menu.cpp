/*
 * Builds the table menu of a calculator window and wires it to that window. The Add functions
 * create the cells, options, buttons and the tables page; the Describe functions fill a
 * TableDescription with callbacks that show and hide the panels around a table. Button presses go
 * through the window's `click` handler, and RunTableMenuCommand carries out the shared ones. The
 * callbacks copy the TableMenuWindow, so its pointers must be set before they are made and stay
 * valid as long as they may run.
 */
#include "calculators/common/table_menu.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "forms/form_builder.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"

namespace molvane::calc {

bool RunTableMenuCommand(const TableMenuWindow& m, int index) {
    // Buttons the window lacks are -1, so without this test an index of -1 would match the first
    // absent button below and run its command.
    if (index < 0) return false;
    Form& w = *m.window;
    if (index == m.openButton) {
        w.openCaseCommand();
    } else if (index == m.saveButton) {
        w.saveCaseCommand();
    } else if (index == m.iterationButton) {
        if (m.formulaPanel) m.formulaPanel->hide();
        m.tables->runIterationTables();
    } else if (index == m.finiteDifferenceButton) {
        if (m.formulaPanel) m.formulaPanel->hide();
        m.tables->runFiniteDifference();
    } else if (index == m.cancelButton) {
        w.Frame(m.menuPanel)->hide();
        w.Frame(m.commandPanel)->show();
        (*m.command)(m.menuButton)->setEnabled(true);
        // Done last, once the command panel is back and the menu button is enabled again, so
        // editing resumes in a restored window.
        w.Label_Click(m.firstInput);
    } else if (index == m.clearTableButton) {
        m.tables->clearTable();
    } else if (index == m.autoFillButton) {
        m.tables->autoFill();
    } else {
        // Tells the caller that the button is its own to handle; nothing has been changed by then.
        return false;
    }
    return true;
}

void ShowTableMenu(const TableMenuWindow& m) {
    m.window->Frame(m.menuPanel)->show();
    if (m.formulaPanel) m.formulaPanel->hide();
    (*m.command)(m.menuButton)->setEnabled(false);
}

void ShowMainPanels(const TableMenuWindow& m) {
    for (int f : m.mainPanels) m.window->Frame(f)->show();
}

// Rows count from 1, so `layout.cells` needs one element more than there are variables. With
// firstCell 40, row 2 starts at label 43 when there is an Interval column and at 42 when there is
// none.
TableMenuCells* AddTableMenuCells(GridBuilder& g, const TableMenuCellsLayout& layout, const TableMenuWindow& m) {
    Form& w = *m.window;
    auto* menu = new TableMenuCells(layout.variables, layout.hasInterval);
    const int columns = layout.hasInterval ? 3 : 2;
    menu->addTo(w.Label, layout.firstCell, columns, layout.rangeIndex, layout.intervalIndex);
    menu->rangeLabel()->setCaption(QStringLiteral("1-100"));
    if (layout.hasInterval) menu->intervalLabel()->setCaption(QStringLiteral("1-200"));
    g.span(menu);
    std::vector<InputField> fields{{layout.rangeIndex, InputUnit::None, layout.rangePercent, InputField::Kind::Kept}};
    if (layout.hasInterval)
        fields.push_back({layout.intervalIndex, InputUnit::None, layout.intervalPercent, InputField::Kind::Kept});
    for (int r = 1; r <= int(layout.variables.size()); ++r) {
        MenuCells& c = layout.cells[size_t(r)];
        const InputUnit unit = layout.unit(r);
        const int first = layout.firstCell + columns * (r - 1);
        // The field points at the case's own quantity, not at the local variables here, so the
        // storage behind `layout.cells` must not move while the fields are in use.
        fields.push_back({first, unit, &c.minimum, InputField::Kind::Cell});
        fields.push_back({first + 1, unit, &c.maximum, InputField::Kind::Cell});
        if (!layout.hasInterval) continue;
        fields.push_back({first + 2, unit, &c.interval, InputField::Kind::Cell});
        w.Label(first + 2)->setToolTip(QStringLiteral("Not Required for Finite Difference Analysis"));
    }
    w.addInputFields(fields);
    // The handler is copied because the lambdas outlive this call and `m` may not. Passing `w` as
    // the context ends the connections when the window is destroyed.
    const auto click = m.click;
    QObject::connect(menu->autoFillButton(), &QPushButton::clicked, &w, [click, b = m.autoFillButton] { click(b); });
    QObject::connect(menu->clearTableButton(), &QPushButton::clicked, &w,
                     [click, b = m.clearTableButton] { click(b); });
    return menu;
}

void DescribeMenuCells(TableDescription& d, const TableMenuCellsLayout& layout, Form& w) {
    d.rows = int(layout.variables.size());
    d.firstCell = layout.firstCell;
    d.rangeIndex = layout.rangeIndex;
    d.intervalIndex = layout.intervalIndex;
    if (!layout.hasInterval) {
        // Without an Interval column a row takes two labels: with firstCell 40, row 2 and column 1
        // give 43. Column 2 does not exist and gives -1. With the column, `cellAt` is left as the
        // description already has it.
        d.cellAt = [first = layout.firstCell](int row, int column) {
            return column < 2 ? first + 2 * (row - 1) + column : -1;
        };
        d.limits.hasInterval = false;
    }
    d.autoFillNumberTexts = true;
    d.store = [&w](int n, double v) { w.storeBound(n, v); };
}

// The three buttons are added without a test for -1, so `m` must name an index for each of them.
QCheckBox* AddIterationMenuCommands(GridBuilder& g, ControlArray<QRadioButton>& options, int firstOption,
                                    const QStringList& variables, const TableMenuWindow& m) {
    for (int r = 0; r < int(variables.size()); ++r) g.options(options, {{firstOption + r, variables[r]}});
    auto* send = new QCheckBox(QStringLiteral("Send to Doc"));
    send->setToolTip(QStringLiteral("Use Report Form to OPEN document"));
    g.span(send);
    g.button(*m.command, m.iterationButton, QStringLiteral("Iteration Tables"));
    g.button(*m.command, m.finiteDifferenceButton, QStringLiteral("Finite Difference"));
    g.button(*m.command, m.cancelButton, QStringLiteral("Cancel"));
    return send;
}

// The frame is a child of the window and the table a child of the frame, so Qt deletes both with
// the window and the returned pointer is not the caller's to delete.
TablePanel* AddTablesPage(Form& w, QBoxLayout* root, int panel, const QString& title, int columns) {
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
    d.hideInputs = [m, alsoHide = std::move(alsoHide)] {
        m.window->Frame(m.menuPanel)->hide();
        for (int f : m.mainPanels) m.window->Frame(f)->hide();
        if (m.formulaPanel) m.formulaPanel->hide();
        // `alsoHide` may be empty, and calling an empty std::function would throw. `returnTo` gets
        // no such test below, so it has to be given.
        if (alsoHide) alsoHide();
    };
    d.showInputs = [m] {
        ShowMainPanels(m);
        m.window->Frame(m.menuPanel)->show();
    };
    d.returnToMenu = [m, returnTo = std::move(returnTo)] {
        ShowMainPanels(m);
        m.window->Frame(m.menuPanel)->show();
        // `returnTo` is asked at each return rather than once here, so the input it names can
        // change between tables. The click follows the show calls so that the input is visible
        // when editing starts.
        m.window->Label_Click(returnTo());
    };
    // A missing button leaves its command empty instead of a callback that would click -1.
    if (m.iterationButton >= 0) d.iterationCommand = [m] { m.click(m.iterationButton); };
    if (m.finiteDifferenceButton >= 0) d.fdCommand = [m] { m.click(m.finiteDifferenceButton); };
}

std::function<QString(int)> CellCaptions(Form& w) {
    // An index without a label reads as empty text. The window is captured by reference and must
    // outlive the returned function.
    return [&w](int n) { return w.Label(n) ? w.Label(n)->caption() : QString(); };
}

std::vector<CaseView> TableMenuViews(const TableMenuWindow& m) {
    // Both table views run this first, so their tables start from cells that AutoFill has just
    // written, whatever view was shown before.
    const auto menu = [m] {
        m.click(m.menuButton);
        m.click(m.autoFillButton);
    };
    std::vector<CaseView> views{{QStringLiteral("menu"), menu}};
    if (m.iterationButton >= 0)
        views.push_back({QStringLiteral("iteration table"), [m, menu] {
                             menu();
                             m.click(m.iterationButton);
                         }});
    // Added without a test for -1, unlike the iteration view, so a window using these views needs
    // a finite-difference button.
    views.push_back({QStringLiteral("finite difference"), [m, menu] {
                         menu();
                         m.click(m.finiteDifferenceButton);
                     }});
    return views;
}

}  // namespace molvane::calc
