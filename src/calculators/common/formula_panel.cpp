/*
 * Builds an initially hidden group box of word-wrapped labels, registering each in the caller's
 * control array under its given index; the range overload only expands its bounds and delegates.
 */
#include "calculators/common/formula_panel.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QVBoxLayout>

namespace molvane::calc {

QGroupBox* AddFormulaPanel(QWidget* window, QBoxLayout* column, ControlArray<QLabel>& lines,
                           const std::vector<int>& indices) {
    auto* panel = new QGroupBox(QStringLiteral("Formula"), window);
    auto* layout = new QVBoxLayout(panel);
    for (int i : indices) {
        QLabel* l = lines.add(i, new QLabel(panel));
        l->setWordWrap(true);
        layout->addWidget(l);
    }
    column->addWidget(panel);
    panel->hide();
    return panel;
}

QGroupBox* AddFormulaPanel(QWidget* window, QBoxLayout* column, ControlArray<QLabel>& lines, int first, int last) {
    std::vector<int> indices;
    // Both ends count: 3 to 5 gives 3, 4, 5, while `first` above `last` gives a panel without
    // lines.
    for (int i = first; i <= last; ++i) indices.push_back(i);
    return AddFormulaPanel(window, column, lines, indices);
}

}  // namespace molvane::calc
