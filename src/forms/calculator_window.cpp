/*
 * Runs the shared buttons and the re-display of a calculator window from the walk and commands its
 * subclass sets. A click goes through Command_Click to a shared action or on to the subclass's
 * command(). Form_Resize calls the subclass's hooks around the solve, and keyWalk and walkThen
 * build a KeyWalk from `walk_`.
 */
#include "forms/calculator_window.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "core/session_flags.h"
#include "forms/form_builder.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "platform/help.h"

namespace molvane {

CalculatorWindow::CalculatorWindow(const ModuleInfo& module, QWidget* parent) : Form(parent) {
    ApplyModuleInfo(*this, module);
    // `commands_` is read at each click, so the subclass may set it after this constructor has
    // run.
    Command.onClick([this](int i) { Command_Click(i); });
}

void CalculatorWindow::Command_Click(int index) {
    // Unset commands are -1, so without this an index of -1 would match one of them.
    if (index < 0) return;
    if (index == commands_.open) {
        openCaseCommand();
    } else if (index == commands_.save) {
        saveCaseCommand();
    } else if (index == commands_.formulae) {
        // isHidden() reads the panel's own flag, so the toggle holds even while the window is not
        // on show.
        if (FrameF) FrameF->setHidden(!FrameF->isHidden());
    } else if (index == commands_.document) {
        OpenHelpPdf(commands_.documentFile);
    } else {
        command(index);
    }
}

bool CalculatorWindow::formulaeShown() const { return FrameF && !FrameF->isHidden(); }

QGroupBox* CalculatorWindow::addCommandFrame(int frameIndex, std::initializer_list<std::pair<int, QString>> buttons,
                                             const QString& title, bool padInside) {
    GridBuilder g(Frame.add(frameIndex, new QGroupBox(title, this)));
    for (const auto& [i, caption] : buttons) g.button(Command, i, caption);
    g.span(checkNP());
    if (padInside) g.span(frameNP());
    return Frame(frameIndex);
}

QGroupBox* CalculatorWindow::addFormulaPanel(const QString& title) {
    FrameF = new QGroupBox(title, this);
    FrameF->setObjectName(QStringLiteral("FrameF"));
    formulaLayout_ = new QVBoxLayout(FrameF);
    FrameF->hide();
    return FrameF;
}

// Needs addFormulaPanel first: until then the label gets no parent and joins no layout.
QLabel* CalculatorWindow::formulaLine(ControlArray<QLabel>& lines, int index, const QString& text) {
    auto* l = lines.add(index, new QLabel(text, FrameF));
    if (formulaLayout_) formulaLayout_->addWidget(l);
    return l;
}

void CalculatorWindow::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    bindings().showInputsInUnits();
    beforeSolve();
    recompute();
    afterSolve();
    endRedisplay(walk_.first);
}

KeyWalk CalculatorWindow::keyWalk() const {
    KeyWalk w{walk_.first, walk_.last, {}};
    w.backFromFirst = walk_.upFromFirst > 0 ? walk_.upFromFirst : -1;
    w.byClickOnly = walk_.byClickOnly;
    return w;
}

// Lists the stops one by one, not as a range, leaving out numbers without a Label: first 1, last
// 4, no Label(3) and `more` {7, 8} give 1, 2, 4, 7, 8.
KeyWalk CalculatorWindow::walkThen(const std::vector<int>& more) const {
    KeyWalk w;
    for (int i = walk_.first; i <= walk_.last; ++i)
        if (Label(i)) w.order.push_back(i);
    w.order.insert(w.order.end(), more.begin(), more.end());
    w.backFromFirst = walk_.upFromFirst > 0 ? walk_.upFromFirst : -1;
    w.byClickOnly = walk_.byClickOnly;
    return w;
}

}  // namespace molvane

#include "moc_calculator_window.cpp"
