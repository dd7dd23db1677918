// The edit box over an input: moving it from input to input, what is typed into it,
// and the walk of the keys through the inputs.
#include <QtCore/QScopeGuard>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollArea>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/compute_flags.h"
#include "core/handler_failure.h"
#include "forms/form.h"
#include "forms/inline_editor.h"
#include "forms/message_line.h"
#include "forms/reading_order.h"

namespace molvane {

const Quantity* Form::editedField() const {
    const InputField* f = bindings_.inputField(editLabelIndex_);
    return f ? f->field : nullptr;
}

void Form::Label_Click(int i) {
    // Editing moves on, or starts again on its input: the value typed is complete, and
    // the window may move the editing itself (a panel it opens for that value). A value
    // entered into the input being edited (the number pad) is still being typed.
    const bool typingOn = std::exchange(enteringInput_, false) && editLabelIndex_ == i;
    const int left = editLabelIndex_;
    if (left >= 0 && !typingOn) completeTyped(left);
    const bool wasPlacing = placingEditor_;
    placingEditor_ = true;
    const auto placed = qScopeGuard([this, wasPlacing] { placingEditor_ = wasPlacing; });
    if (left >= 0 && !typingOn) {
        bool goOn = true;
        RunReported([&] { goOn = inputLeft(left, i); });
        if (!goOn) return;
    }
    ValueLabel* label = Label(i);
    RunReported([&] { prepareEdit(i); });
    editLabelIndex_ = i;
    editorWaits_ = false;
    if (ShowInlineEditor(TextS, label, bindings_.showsHint(i))) {
        editedLabel_ = label;
        // Editing walked off what the page shows (Enter down a long column of cards):
        // the page follows it, so the keys typed next go into an input in sight.
        if (label->isVisibleTo(this))
            for (QWidget* p = label->parentWidget(); p && p != this; p = p->parentWidget())
                if (auto* scroll = qobject_cast<QScrollArea*>(p)) {
                    scroll->ensureWidgetVisible(label, 0, 0);
                    break;
                }
    } else if (!label) {
        // An editing index where no input stands (a panel's own): left over the input
        // edited last, the box would show its caret there, take the click meant for that
        // input and the keys typed next, and hand them to no input. It goes away.
        editedLabel_ = nullptr;
        if (TextS) TextS->hide();
    }
    // Over an input not on show the box would stand where nothing is (at the corner
    // of the page, before the input was ever laid out): it waits for the input.
    if (editedLabel_ == label && label && !label->isVisibleTo(this)) putEditorAway();
}

void Form::valueComplete() {
    completeTyped(editLabelIndex_);
    const bool wasPlacing = placingEditor_;
    placingEditor_ = true;
    const auto placed = qScopeGuard([this, wasPlacing] { placingEditor_ = wasPlacing; });
    RunReported([this] { inputLeft(editLabelIndex_, -1); });
}

void Form::putEditorAway() {
    if (!TextS || TextS->isHidden()) return;
    hidingEditor_ = true;
    TextS->hide();
    hidingEditor_ = false;
    editorWaits_ = true;
}

void Form::enterInput(int i, const QString& text) {
    enteringInput_ = true;
    Label_Click(i);
    enteringInput_ = false;
    if (!TextS || editLabelIndex_ != i) return;
    {
        const QSignalBlocker block(TextS);
        TextS->setText(text);
    }
    TextS_Change();
}

bool Form::editingTypedField() const {
    const InputField* f = bindings_.inputField(editLabelIndex_);
    return f && f->bound();
}

void Form::TextS_Change() {
    RunGuarded(textDepth_, [this] {
        // A hint shown in the box is gone once anything is typed there.
        if (!TextS->placeholderText().isEmpty()) TextS->setPlaceholderText(QString());
        QString text = TextS->text();
        if (text == QStringLiteral(" ")) {
            const QSignalBlocker block(TextS);
            TextS->setText(QString());
            text.clear();
        }
        const int i = editLabelIndex_;
        bindings_.storeTyped(i, text, placingEditor_);
        if (i >= 0) storedTyped(i, text);
    });
    // The box laid over an input takes its caption: no keystroke.
    if (!placingEditor_) ++typingSteps_;
}

void Form::storedTyped(int i, const QString& text) {
    // The reason of the input typed into comes first where the line cannot say all.
    PreferReasonOf(bindings_.noteLine(), bindings_.inputName(i));
    inputChanged(i, text);
    const InputField* f = bindings_.inputField(i);
    if (f && f->bound() && f->solves && computeFlags().ComputeReady) {
        recompute();
    } else {
        // A window that computes on its own (in inputChanged) shows no bound result
        // while an input holds text that is no number: that case is not the typed one.
        if (computeFlags().ComputeReady && bindings_.holdsTextThatIsNoNumber()) bindings_.writeOutputs(false);
        bindings_.showInputNotes();
    }
}

void Form::completeTyped(int i) {
    ValueLabel* const label = Label(i);
    if (!label) return;
    // What was typed is what the edit box holds while it lies over the input.
    const QString typed = TextS && !TextS->isHidden() && editedLabel_ == label ? TextS->text() : label->caption();
    RunGuarded(textDepth_, [&] {
        switch (bindings_.completeTyped(i, typed)) {
            case Bindings::Completed::AsTyped:
                break;
            case Bindings::Completed::NoNumber:
                // The caption stands as typed; the window computes with it as with any
                // text that is no number.
                storedTyped(i, typed);
                ++typingSteps_;
                break;
        }
    });
}

void Form::followEditedInput(QObject* moved) {
    // Also while the window itself is hidden for a moment (a sub-window being restored
    // relays its inputs then): the box must not keep the size of the layout before.
    if (!TextS || TextS->isHidden()) return;
    ValueLabel* l = editedLabel_;
    auto* w = qobject_cast<QWidget*>(moved);
    if (!l || !w || (w != l && !w->isAncestorOf(l))) return;
    PlaceInlineEditor(TextS, l);
}

std::vector<int> Form::inputGroup(int) const {
    std::vector<int> group;
    for (int i : Label.indices())
        if (ValueLabel* l = Label(i); l && l->isVisibleTo(this) && l->isEnabled()) group.push_back(i);
    return InReadingOrder(*this, std::move(group));
}

void Form::walkInputs(int step) {
    const KeyWalk walk = keyWalk();
    std::vector<int> group;
    if (!walk.order.empty()) {
        group = walk.order;
    } else if (walk.last >= walk.first) {
        // A walk from below the range climbs into it one index at a time (from above
        // it, going back, likewise): the indices on the way set the input edited even
        // where no label stands (the edit box then goes away until it reaches one).
        const int climbed = editLabelIndex_ + step;
        const bool outside = editLabelIndex_ < walk.first || editLabelIndex_ > walk.last;
        if (outside && ((step > 0 && climbed < walk.first) || (step < 0 && climbed > walk.last))) {
            Label_Click(climbed);
            return;
        }
        for (int i = walk.first; i <= walk.last; ++i)
            if (std::find(walk.skipped.begin(), walk.skipped.end(), i) == walk.skipped.end()) group.push_back(i);
    } else {
        group = inputGroup(editLabelIndex_);
    }
    // Whatever the walk names, the edit box only ever lands on an input the user sees
    // and can type into: a hidden input (a panel not on show) is passed over.
    std::erase_if(group, [this, &walk](int i) {
        const ValueLabel* l = Label(i);
        return !l || !l->isVisibleTo(this) || !l->isEnabled() ||
               std::find(walk.byClickOnly.begin(), walk.byClickOnly.end(), i) != walk.byClickOnly.end();
    });
    // With nowhere to walk to, the key still says the value typed is complete.
    if (group.empty()) {
        if (editLabelIndex_ >= 0) valueComplete();
        return;
    }
    int next = NextInputIndex(group, editLabelIndex_, step);
    if (step < 0 && editLabelIndex_ == group.front() &&
        std::find(group.begin(), group.end(), walk.backFromFirst) != group.end())
        next = walk.backFromFirst;
    if (!walk.round) {
        // At the end of the walk the keys stay on the input: going on would start
        // editing whatever input the walk would come round to.
        const int end = step > 0 ? group.back() : group.front();
        if (editLabelIndex_ == end) next = end;
    }
    Label_Click(next);
}

}  // namespace molvane
