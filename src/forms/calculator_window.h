#pragma once
// CalculatorWindow: what the small calculator windows (the energy and impact
// calculators, the pedestrian vault) share on top of Form.
// Each calculator declares, once, in its constructor:
//  - its walk (`setWalk`): Enter, Down and Tab go first..last and round, Up goes back
//    and from the first input to `upFromFirst` (which may lie before the last); an
//    input on show that only a click reaches is named in `byClickOnly`;
//  - its commands (`setCommands`): which of its buttons open and save the case file,
//    toggle the formula panel ("Formulae*") and open the formula document; every
//    other button reaches the window's own `command(index)`;
//  - its panels, through `addCommandFrame` (the buttons with the number pad's "N" and
//    the pad) and `addFormulaPanel` (hidden until "Formulae*").
// The re-display is the same for all of them: unless events are suppressed, the unit
// labels and inputs are shown again from the typed case (`showInputsInUnits`), the
// window's `beforeSolve` runs (panels, texts that are not bound), then `recompute`
// (the window's solve; bound outputs written, emptied unless solved) and editing
// starts on the first input of the walk. Inputs, case file and outputs are Form's
// binding table; nothing here reads a caption.

#include <QtCore/QString>
#include <initializer_list>
#include <utility>
#include <vector>

#include "forms/form.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace molvane {

struct ModuleInfo;

struct CalculatorWalk {
    int first = 1, last = 1;
    int upFromFirst = 0;  // 0: the last input
    std::vector<int> byClickOnly{};
};

struct CalculatorCommands {
    int open = -1, save = -1;
    int formulae = -1;     // "Formulae*": shows or hides the formula panel
    int document = -1;     // opens `documentFile`
    QString documentFile;  // "breakfe.pdf"
};

class CalculatorWindow : public Form {
    Q_OBJECT
public:
    ControlArray<QPushButton> Command;
    QGroupBox* FrameF = nullptr;  // the formula panel, when the window has one

    // A button of the window: the shared commands, else the window's own.
    void Command_Click(int index);
    bool formulaeShown() const;

protected:
    CalculatorWindow(const ModuleInfo& module, QWidget* parent);

    void setWalk(CalculatorWalk walk) { walk_ = walk; }
    void setCommands(CalculatorCommands commands) { commands_ = std::move(commands); }
    const CalculatorWalk& walk() const { return walk_; }

    // A panel Frame(frameIndex) holding the buttons (index, caption) in order, then
    // the number pad's "N" and the pad; with `padInside` false the window places the
    // pad (frameNP()) itself, where its showing makes the window no taller.
    QGroupBox* addCommandFrame(int frameIndex, std::initializer_list<std::pair<int, QString>> buttons,
                               const QString& title = {}, bool padInside = true);
    // The formula panel "Formula", hidden; the window adds its lines with formulaLine.
    QGroupBox* addFormulaPanel(const QString& title = QStringLiteral("Formula"));
    QLabel* formulaLine(ControlArray<QLabel>& lines, int index, const QString& text = {});

    // What a button does beyond the shared commands.
    virtual void command(int index) { (void)index; }
    // The re-display's own steps before the solve (panels, unit texts not bound).
    virtual void beforeSolve() {}
    // After the solve and before editing starts on the first input.
    virtual void afterSolve() {}

    void Form_Resize() override;
    KeyWalk keyWalk() const override;
    // The window's own walk, then `more` in order: a panel of further inputs (a tables
    // menu) on show below the main ones.
    KeyWalk walkThen(const std::vector<int>& more) const;

private:
    CalculatorWalk walk_;
    CalculatorCommands commands_;
    QVBoxLayout* formulaLayout_ = nullptr;
};

}  // namespace molvane
