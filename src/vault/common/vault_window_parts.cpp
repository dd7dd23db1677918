/*
 * Fills a window's vault menu from top to bottom: the cells, one radio button for each row, the
 * angle choice, the command buttons and the checkbox. The returned VaultMenu keeps the widgets the
 * window needs later, while the radio buttons go into the caller's control arrays.
 */
#include "vault/common/vault_window_parts.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "forms/form_builder.h"
#include "forms/table_panel.h"

namespace molvane::vault {

VaultMenu BuildVaultMenu(GridBuilder& m, const VaultMenuLayout& l, ControlArray<QRadioButton>& Option1,
                         ControlArray<QRadioButton>& Option2, const TableMenuWindow& menu) {
    VaultMenu v;
    v.cells = AddTableMenuCells(m, l.cells, menu);
    // Options count from 1 but the names from 0: option 3 takes variables[2], and an empty list
    // adds no option.
    for (int r = 1; r <= int(l.cells.variables.size()); ++r) {
        auto* o = new QRadioButton(l.cells.variables[r - 1]);
        Option1.add(r, o);
        m.span(o);
    }
    GridBuilder f6(v.angleChoice = new QGroupBox(QString(), m.container()));
    f6.text(l.angleHeading);
    f6.options(Option2, {{GivenAngleOption, QStringLiteral("Given Angle")},
                         {OptimumAngleOption, QStringLiteral("Optimum Angle")}});
    m.span(v.angleChoice);
    // The pointer is followed unchecked, so menu.command must be set before the call.
    ControlArray<QPushButton>& Command = *menu.command;
    m.button(Command, menu.buttons.iteration, QStringLiteral("Iteration Tables"));
    m.button(Command, menu.buttons.finiteDifference, QStringLiteral("Finite Difference"));
    m.button(Command, l.fdaAnimationCommand, QStringLiteral("FDA - Animation"));
    m.button(Command, menu.buttons.cancel, QStringLiteral("Cancel"));
    v.sendToDoc = new QCheckBox(QStringLiteral("Send to Doc"));
    m.span(v.sendToDoc);
    return v;
}

}  // namespace molvane::vault
