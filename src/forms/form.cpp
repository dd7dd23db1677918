// The window's life cycle: built, loaded and shown, re-displayed, resized and closed.
// What else the form does stands in files of its own beside this one: the case files
// (form_case_files.cpp), the message line (form_message_line.cpp), the page and its
// panels' flow (form_page.cpp), the number pad (form_number_pad.cpp), the edit box
// over an input (form_editing.cpp), the keys (form_keys.cpp), the drag factor asked
// for (form_drag_factor.cpp), and bringing the window to the front or closing it
// (form_front_and_close.cpp).
#include "forms/form.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <utility>
#include <vector>

#include "core/case_opening.h"
#include "core/compute_flags.h"
#include "core/handler_failure.h"
#include "core/typed_number.h"
#include "forms/column_flow.h"
#include "forms/key_codes.h"
#include "forms/window_fit.h"
#include "platform/help.h"

namespace molvane {

Form::Form(QWidget* parent) : QWidget(parent), opening_(std::make_unique<CaseOpening>()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    TextS = new QLineEdit(this);
    TextS->setObjectName(QStringLiteral("TextS"));
    TextS->hide();
    // A value the window puts into the input being edited shows in the edit box too, so
    // the next key goes on from what the input shows; never while a text typed there is
    // being stored (the box keeps what the user typed).
    bindings_.showInEditBox([this](int index, const QString& text) {
        if (textDepth_ > 0 || index != editLabelIndex_ || !TextS || TextS->isHidden()) return;
        // A box whose whole text stands selected (just laid over its input) stays so:
        // the next key types over the value.
        const bool whole = TextS->hasSelectedText() && TextS->selectedText() == TextS->text();
        const QSignalBlocker block(TextS);
        TextS->setText(text);
        if (whole) TextS->selectAll();
    });
    // An input bound to a typed field stores only what the user edits (keys, paste,
    // Delete): text that code puts into the box (laying it over the input, a default
    // shown in it) never reaches it, since its caption shows the value cut to the
    // decimals. An input that still keeps its value in its caption takes every change
    // of the box, the caption it is laid over included, except while computing is off.
    // Code that enters a value as the user does goes through enterInput.
    connect(TextS, &QLineEdit::textEdited, this, [this] {
        if (editingTypedField()) TextS_Change();
    });
    connect(TextS, &QLineEdit::textChanged, this, [this] {
        if (!editingTypedField() && computeFlags().ComputeReady) TextS_Change();
    });
    // The focus leaving the edit box for a control (a command, a choice) or another
    // window ends the editing where it stands. A click on an input, a caption or a
    // panel gives the focus to the window itself (or its page) on its way: that ends
    // nothing (the input clicked is the move itself, and any other click gives the box
    // its focus back), nor does laying the box over another input.
    connect(TextS, &QLineEdit::editingFinished, this, [this] {
        if (!placingEditor_ && editLabelIndex_ >= 0 && loaded_ && !unloaded_ &&
            !takesNoKeys(QApplication::focusWidget()))
            valueComplete();
    });
    Label.onClick([this](int i) { Label_Click(i); });
}

Form::~Form() {
    // QWidget tears the children down after this: the edit box, losing the focus then,
    // says its editing finished, and no handler of a window already gone may hear it.
    if (TextS) TextS->disconnect(this);
}

// ---- Life cycle -----------------------------------------------------------------------

namespace {
std::function<void(Form&)>& Placer() {
    static std::function<void(Form&)> placer;
    return placer;
}
}  // namespace

void Form::setPlacer(std::function<void(Form&)> placer) { Placer() = std::move(placer); }

void Form::load() {
    if (loaded_ || unloaded_) return;
    loaded_ = true;
    std::vector<QLabel*> inputs;
    for (int i : Label.indices()) {
        ValueLabel* l = Label(i);
        // Every input answers to its name ("Label14"), as the windows' own code calls it.
        if (l->objectName().isEmpty()) l->setObjectName(QStringLiteral("Label%1").arg(i));
        inputs.push_back(l);
    }
    KeepInputsInPlace(inputs);
    // A window on a page opens at the page's size (where no size was given); the
    // document area then holds it to its own size.
    if (page_) KeepColumnsInPlace(page_);
    // The size is a first guess, from the page as built: the load may hide panels or
    // show others, and the window then takes the size its contents need after it.
    const bool sizedHere = page_ && !testAttribute(Qt::WA_Resized);
    if (sizedHere) resize(sizeHint());
    if (!parentWidget() && Placer()) Placer()(*this);
    show();
    hookSubWindow();
    RunReported([&] {
        autoLoadCase();
        Form_Load();
        // A window with inputs that gave no message line of its own gets the form's.
        if (!bindings_.noteLine() && !Label.indices().empty()) addOwnNoteLine();
        loadOnOpenCase();
    });
    // The handed case is read once: nothing later takes it for a new opening.
    opening_->fileName.clear();
    watchKeys(this);
    if (page_) {
        // What the load put on the page is laid out first, so the window is fitted to
        // the size its contents need now.
        settleLayout();
        if (sizedHere && !parentWidget()) resize(sizeHint());
        FitIntoDocumentArea(this, sizedHere ? FitWay::ToContents : FitWay::Grow);
        if (sizedHere && columnFlow_) OpenWideWhereColumnsFlow(this, *columnFlow_);
    }
    // The first resize (at show) can open the edit box over an input the layout has
    // not placed yet; a window that needs no growth gets no later resize to take the
    // box along, so it follows its input once here.
    followEditedInput(this);
    emit loaded();
}

TypedNumber Form::readInput(int index) const { return bindings_.readInput(index); }

void Form::refresh() {
    if (!loaded_ || unloaded_) return;
    RunGuarded(resizeDepth_, [this] {
        Form_Resize();
        takeDragFactor();
    });
}

void Form::helpKey(int keyCode) { HelpKey(keyCode, HelpPdf, HelpAnchor); }

// ---- Binding table ----------------------------------------------------------------------

SolveStatus Form::recompute() {
    bindings_.clearInputNotes();
    SolveStatus solved = SolveStatus::NotEnoughInputs;
    asTheSolveSeesIt([&] { solved = solve(); });
    const SolveStatus status = refuseImpossibleResults(solved);
    bindings_.writeOutputs(status == SolveStatus::Solved);
    bindings_.showInputNotes();
    return status;
}

void Form::asTheSolveSeesIt(const std::function<void()>& derive, const std::function<bool(const InputField&)>& rows) {
    // A number still being typed ("12e") has no value of its own yet: the solve sees it
    // as it sees a word there, so nothing the window shows is of the 12 before it.
    const std::vector<std::pair<Quantity*, Quantity>> aside = bindings_.setAsideNumbersStillTyped(rows);
    const auto giveBack = qScopeGuard([&aside] {
        for (const auto& [field, value] : aside) *field = value;
    });
    derive();
}

// ---- Events and the window's size --------------------------------------------------------

bool Form::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::WindowActivate:
            if (isWindow()) activate();
            break;
        case QEvent::ParentChange:
            hookSubWindow();
            break;
        case QEvent::DynamicPropertyChange:
            // The growth to fit the page has ended: the window is laid out for the size
            // it grew to.
            if (static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == GrowingToContents &&
                !property(GrowingToContents).toBool() && resizedWhileGrowing_) {
                resizedWhileGrowing_ = false;
                runLayOutForSize();
            }
            break;
        case QEvent::ChildAdded:
            if (loaded_) watchKeys(static_cast<QChildEvent*>(e)->child());
            break;
        case QEvent::KeyPress:
            // Tab aimed at the window itself would move the focus before keyPressEvent
            // sees it: it goes through the preview here instead.
            if (IsTabKey(static_cast<QKeyEvent*>(e)->key()) && !unloaded_) {
                if (previewKey(static_cast<QKeyEvent*>(e))) {
                    e->accept();
                    return true;
                }
                return QWidget::event(e);
            }
            break;
        default:
            break;
    }
    return QWidget::event(e);
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (ownNoteLine_ && !layout())
        ownNoteLine_->setGeometry(0, height() - ownNoteLine_->height(), width(), ownNoteLine_->height());
    if (property(GrowingToContents).toBool()) {
        // Grown to show what appeared on its page, the window keeps its view as it is:
        // its resize handling puts views back to the inputs as after the user's
        // resizing. It is laid out for its new size once it has grown (a growth may
        // take several steps).
        resizedWhileGrowing_ = true;
    } else {
        refresh();
        runLayOutForSize();
    }
    followEditedInput(this);
}

void Form::closeEvent(QCloseEvent* e) {
    if (!loaded_ || unloaded_) {
        e->accept();
        return;
    }
    // The value being typed is complete once the window closes.
    if (editLabelIndex_ >= 0) valueComplete();
    if (!closeKeepsWhatItCannotSave()) {
        e->ignore();
        return;
    }
    bool cancel = false;
    RunReported([&] { Form_Unload(cancel); });
    if (cancel) {
        e->ignore();
        return;
    }
    unloaded_ = true;
    RunReported([&] { autoSaveCase(); });
    TextS->hide();
    e->accept();
    emit unloaded();
}

}  // namespace molvane

#include "moc_form.cpp"
