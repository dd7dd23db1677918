// The keys: what the window does with them before its controls do, and the focus
// that keeps them in the edit box.
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>

#include "core/handler_failure.h"
#include "forms/form.h"
#include "forms/inline_editor.h"
#include "forms/key_codes.h"

namespace molvane {

bool Form::Form_KeyDown(int keyCode, int) {
    if (keyCode >= key::F1 && keyCode <= key::F9) {
        RunReported([&] { helpKey(keyCode); });
        return true;
    }
    if (keyCode != key::Enter && keyCode != key::Down && keyCode != key::Up) return false;
    if (!keysWalk()) {
        // The keys walk nowhere while the window shows what covers its inputs, but the
        // value in the edit box still on show is complete: "12e" left there is no number
        // from now on, as it would be once walked off.
        if (editLabelIndex_ >= 0 && TextS && TextS->isVisibleTo(this)) completeTyped(editLabelIndex_);
        return false;
    }
    walkInputs(keyCode == key::Up ? -1 : +1);
    return true;
}

bool Form::Form_KeyPress(int) { return false; }

bool Form::previewKey(QKeyEvent* e) {
    // Ctrl+F4 closes the window, as in every document area on the desktop; F4 alone
    // stays the window's help key.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::ControlModifier)) {
        QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
        QMetaObject::invokeMethod(frame, &QWidget::close, Qt::QueuedConnection);
        return true;
    }
    bool handled = false;
    RunGuarded(keyDepth_, [&] {
        int code = ClassicKeyCode(e->key());
        int shift = ClassicShift(e->modifiers());
        // Tab walks the inputs like Down (Shift+Tab like Up); Ctrl+Tab is left to the
        // document area, which steps through its windows with it.
        if (code == key::Tab && !(shift & (shiftmask::Ctrl | shiftmask::Alt))) {
            const bool back = e->key() == Qt::Key_Backtab || (shift & shiftmask::Shift);
            code = back ? key::Up : key::Down;
            shift = 0;
        }
        if (code && Form_KeyDown(code, shift)) {
            handled = true;
            return;
        }
        const QString t = e->text();
        if (t.size() == 1 && t.at(0).unicode() < 256 && Form_KeyPress(t.at(0).unicode())) handled = true;
    });
    ++typingSteps_;
    return handled;
}

void Form::watchKeys(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return;
    if (w != this) {
        w->removeEventFilter(this);  // at most once
        w->installEventFilter(this);
    }
    for (QWidget* child : w->findChildren<QWidget*>()) {
        child->removeEventFilter(this);
        child->installEventFilter(this);
    }
}

bool Form::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && !unloaded_) {
        // An open popup (the edit box's own menu) takes its keys: Escape closes it and
        // the arrows move in it, rather than redrawing a picture or walking the inputs.
        const auto* target = qobject_cast<QWidget*>(watched);
        if (target && target->window()->windowType() == Qt::Popup) return QWidget::eventFilter(watched, e);
        if (previewKey(static_cast<QKeyEvent*>(e))) {
            e->accept();
            return true;
        }
    } else if (e->type() == QEvent::FocusIn) {
        keepKeysInEditor(qobject_cast<QWidget*>(watched), static_cast<QFocusEvent*>(e));
    } else if (e->type() == QEvent::MouseButtonPress && !unloaded_ &&
               static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        // A click on an input's caption: the user pointed at that input, so editing goes
        // there, and the keys typed next never land in the input edited before.
        if (const int i = inputCaptioned(qobject_cast<QLabel*>(watched)); i >= 0) {
            Label_Click(i);
            return true;
        }
    } else if (e->type() == QEvent::ChildAdded && loaded_) {
        watchKeys(static_cast<QChildEvent*>(e)->child());
    } else if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
        followEditedInput(watched);
    } else if (e->type() == QEvent::Hide && TextS) {
        if (watched == TextS && !hidingEditor_) editorWaits_ = false;  // put away for good
        if (watched == editedLabel_ && !placingEditor_) putEditorAway();
    } else if (e->type() == QEvent::Show && watched == editedLabel_ && editorWaits_ && TextS &&
               editedLabel_->isVisibleTo(this)) {
        editorWaits_ = false;
        PlaceInlineEditor(TextS, editedLabel_);
        TextS->show();
        TextS->raise();
    }
    return QWidget::eventFilter(watched, e);
}

int Form::inputCaptioned(const QLabel* caption) const {
    if (!caption || qobject_cast<const ValueLabel*>(caption)) return -1;
    for (int i : Label.indices()) {
        ValueLabel* l = Label(i);
        if (l && l->isVisibleTo(this) && l->isEnabled() && CaptionLabelOf(l) == caption) return i;
    }
    return -1;
}

bool Form::takesNoKeys(const QWidget* w) const {
    return w == this || (w && w->parentWidget() == this && w->objectName() == QLatin1String("PageScroll"));
}

void Form::keepKeysInEditor(const QWidget* focused, const QFocusEvent* e) {
    // A click that edits nothing (a caption, an empty spot of a panel or the page)
    // gives the focus to the window or its page on its way, while the edit box still
    // lies over its input with its caret: the box takes the focus back, so every key
    // typed next lands in the input it shows.
    if (e->reason() != Qt::MouseFocusReason || !takesNoKeys(focused) || !TextS || !TextS->isVisible() ||
        editLabelIndex_ < 0 || !editedLabel_ || unloaded_)
        return;
    TextS->setFocus(Qt::MouseFocusReason);
}

void Form::focusInEvent(QFocusEvent* e) {
    QWidget::focusInEvent(e);
    keepKeysInEditor(this, e);
}

void Form::keyPressEvent(QKeyEvent* e) {
    // A key whose receiver was a control of this window went through the preview
    // already (eventFilter); only a key aimed at the window itself is previewed here.
    const QWidget* focus = QApplication::focusWidget();
    const bool previewed = (focus && focus != this && isAncestorOf(focus)) || IsTabKey(e->key());
    if (!previewed && previewKey(e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace molvane
