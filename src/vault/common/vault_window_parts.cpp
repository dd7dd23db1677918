#include "vault/common/vault_window_parts.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <vector>

#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/table_panel.h"

namespace molvane::vault {

VaultMenu BuildVaultMenu(Form& w, GridBuilder& m, const VaultMenuLayout& l, ControlArray<QRadioButton>& Option1,
                         ControlArray<QRadioButton>& Option2, ControlArray<QPushButton>& Command,
                         const std::function<void(int)>& command) {
    VaultMenu v;
    const int rows = int(l.rows.size());
    v.cells = new TableMenuCells(l.rows, true);
    v.cells->addTo(w.Label, l.firstCell, 3, l.rangeIndex, l.intervalIndex);
    v.cells->rangeLabel()->setCaption(QStringLiteral("1-100"));
    v.cells->intervalLabel()->setCaption(QStringLiteral("1-200"));
    m.span(v.cells);
    const InputField::Kind cell = InputField::Kind::Cell, kept = InputField::Kind::Kept;
    std::vector<InputField> fields{{l.rangeIndex, InputUnit::None, l.rangePercent, kept},
                                   {l.intervalIndex, InputUnit::None, l.intervalPercent, kept}};
    for (int r = 1; r <= rows; ++r) {
        MenuCells& mc = l.cells[size_t(r)];
        const InputUnit u = l.units[size_t(r - 1)];
        const int first = l.firstCell + 3 * (r - 1);
        fields.push_back({first, u, &mc.minimum, cell});
        fields.push_back({first + 1, u, &mc.maximum, cell});
        fields.push_back({first + 2, u, &mc.interval, cell});
    }
    w.addInputFields(fields);
    for (int r = 1; r <= rows; ++r) {
        auto* o = new QRadioButton(l.rows[r - 1]);
        Option1.add(r, o);
        m.span(o);
    }
    GridBuilder f6(v.angleChoice = new QGroupBox(QString(), m.container()));
    f6.text(l.angleHeading);
    f6.options(Option2, {{GivenAngleOption, QStringLiteral("Given Angle")},
                         {OptimumAngleOption, QStringLiteral("Optimum Angle")}});
    m.span(v.angleChoice);
    const char* captions[] = {"Iteration Tables", "Finite Difference", "FDA - Animation", "Cancel"};
    for (int k = 0; k < 4; ++k) m.button(Command, l.commands[size_t(k)], QString::fromLatin1(captions[k]));
    v.sendToDoc = new QCheckBox(QStringLiteral("Send to Doc"));
    m.span(v.sendToDoc);
    const int clear = l.commands[4], fill = l.commands[5];
    QObject::connect(v.cells->clearTableButton(), &QPushButton::clicked, &w, [command, clear] { command(clear); });
    QObject::connect(v.cells->autoFillButton(), &QPushButton::clicked, &w, [command, fill] { command(fill); });
    return v;
}

TablePanel* BuildVaultTablesPage(Form& w, QBoxLayout* into, int columns) {
    auto* frame = w.Frame.add(TablesFrame, new QGroupBox(QStringLiteral("Vault Tables"), &w));
    auto* layout = new QVBoxLayout(frame);
    auto* panel = new TablePanel(columns, frame);
    layout->addWidget(panel);
    into->addWidget(frame);
    frame->hide();
    return panel;
}

}  // namespace molvane::vault
