#pragma once
// Builders that make a window read like its index map instead of coordinates:
//
//   GridBuilder g(Frame.add(1, new QGroupBox(tr("Vehicle"), this)));
//   g.input(Label, 3, "Speed", "M/H", "Speed at the start of braking");
//   g.input(Label, 4, "Distance", "ft");
//   g.options(Option1, {{0, "Braking"}, {1, "Swerving"}});
//   g.button(Command, 12, "Clear");
//
// Every control goes into its array under its index; rows are added top to bottom.

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <utility>
#include <vector>

#include "forms/control_array.h"
#include "forms/value_label.h"

namespace molvane {

// One input row: caption, value label, unit label.
struct InputRow {
    QLabel* caption = nullptr;
    ValueLabel* value = nullptr;
    QLabel* unit = nullptr;
};

// The usual window body: two columns of panels side by side in the window's row
// layout (more panels may follow the columns on the row). The layout never resizes
// the window: showing a panel must not re-display it.
struct WindowColumns {
    QHBoxLayout* root = nullptr;
    QVBoxLayout* left = nullptr;
    QVBoxLayout* right = nullptr;
};
WindowColumns TwoColumns(QWidget* window);

class GridBuilder {
public:
    // Lays out `container` with a grid of three columns (caption, value, unit). A
    // container that has a grid layout already is continued below its last row.
    explicit GridBuilder(QWidget* container);

    QGridLayout* grid() const { return grid_; }
    QWidget* container() const { return container_; }
    int row() const { return row_; }

    // Caption, value label Label(index) with its tool tip, unit label; the caption and
    // unit labels go into `captions`/`units` under the same index when given.
    InputRow input(ControlArray<ValueLabel>& labels, int index, const QString& caption, const QString& unit = {},
                   const QString& tip = {}, ControlArray<QLabel>* captions = nullptr,
                   ControlArray<QLabel>* units = nullptr);
    // A read-only result row: caption and an output label (e.g. Dataout(i)) across the
    // value and unit columns; the label is a ResultLabel (result_label.h), which keeps
    // the room it opened with.
    QLabel* output(ControlArray<QLabel>& outputs, int index, const QString& caption = {});
    // A text line across the row.
    QLabel* text(const QString& text);
    QPushButton* button(ControlArray<QPushButton>& buttons, int index, const QString& caption);
    QCheckBox* check(ControlArray<QCheckBox>& checks, int index, const QString& caption);
    // An option group: one option button per (index, caption), one row each. The
    // options of one call are one choice: checking one clears the others, never an
    // option another call put beside them. Options that make one choice with an
    // earlier call's (one option in each of several arrays, options with inputs
    // between them) join the group that call returned.
    using OptionItems = std::vector<std::pair<int, QString>>;
    QButtonGroup* options(ControlArray<QRadioButton>& group, const OptionItems& items, QButtonGroup* joining = nullptr);
    // An option group on one row after its caption ("Solve for  ( ) Distance  ( ) Initial Spd").
    QButtonGroup* optionRow(ControlArray<QRadioButton>& group, const QString& caption, const OptionItems& items,
                            QButtonGroup* joining = nullptr);
    // A frame across the row, with a builder for what it holds.
    GridBuilder frame(ControlArray<QGroupBox>& frames, int index, const QString& title);
    // Any widget across the row.
    QWidget* span(QWidget* w);
    void stretch();

private:
    QWidget* container_;
    QGridLayout* grid_;
    int row_ = 0;
};

}  // namespace molvane
