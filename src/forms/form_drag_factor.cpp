// Asking the drag factor calculator for an input's factor, and taking the factor it
// hands back.
#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLineEdit>

#include "core/handover.h"
#include "core/number_text.h"
#include "forms/form.h"

namespace molvane {

void Form::requestDragFactor(int index) {
    if (CurrentAdfState() == AdfState::Ready) return;
    // The factor handed back is entered at once, with its results, whichever window is
    // in front when the factor window closes: as the window's activation enters it.
    const QPointer<Form> self(this);
    const auto deliver = [self] {
        if (self) self->activate();
    };
    if (!BeginAdfRequest(index, this, deliver)) return;
    Label_Click(index);
    LoadAdfForm();
}

void Form::setDragFactorOption(QAbstractButton* option, int index) {
    if (!option) return;
    dragFactorOptions_.push_back(option);
    connect(option, &QAbstractButton::toggled, this, [this, index](bool on) {
        if (on && !AdfReadyFor(this)) requestDragFactor(index);
    });
}

void Form::dragFactorDone(int) { clearDragFactorOptions(); }

void Form::clearDragFactorOptions() {
    for (QAbstractButton* option : dragFactorOptions_) {
        if (!option) continue;
        const QSignalBlocker block(option);
        option->setChecked(false);
    }
}

void Form::takeDragFactor() {
    if (!AdfReadyFor(this)) return;
    const std::optional<AdfTaken> taken = TakeAdf(this);
    if (!taken) return;
    if (taken->factor && Label.contains(taken->targetIndex)) {
        enterInput(taken->targetIndex, NumberText(*taken->factor).trimmed());
        // The factor keeps every digit it was handed; its input shows it in the
        // configured decimals, as a value the window puts into an input is shown.
        bindings_.showBoundField(taken->targetIndex);
        if (TextS) TextS->hide();
    }
    dragFactorDone(taken->targetIndex);
}

void Form::endRedisplay(int firstInput) {
    Label_Click(firstInput);
    if (!AdfReadyFor(this)) clearDragFactorOptions();
}

}  // namespace molvane
