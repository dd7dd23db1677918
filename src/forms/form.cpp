#include "forms/form.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>
#include <QtGui/QCloseEvent>
#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <utility>
#include <vector>

#include "core/caption.h"
#include "core/case_file.h"
#include "core/case_opening.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/handler_failure.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/keypad.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/save_result.h"
#include "core/typed_number.h"
#include "forms/column_flow.h"
#include "forms/form_builder.h"
#include "forms/inline_editor.h"
#include "forms/kept_room.h"
#include "forms/key_codes.h"
#include "forms/message_line.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/reading_order.h"
#include "forms/window_fit.h"
#include "platform/help.h"

namespace molvane {

Form::Form(QWidget* parent) : QWidget(parent), opening_(std::make_unique<CaseOpening>()) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    TextS = new QLineEdit(this);
    TextS->setObjectName(QStringLiteral("TextS"));
    TextS->hide();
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

void Form::setOpening(const CaseOpening& opening) { *opening_ = opening; }
const QString& Form::openingCase() const { return opening_->fileName; }

// ---- Life cycle -----------------------------------------------------------------------

namespace {
std::function<void(Form&)>& Placer() {
    static std::function<void(Form&)> placer;
    return placer;
}
}  // namespace

static bool IsTabKey(const QKeyEvent* e) { return e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab; }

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

TypedNumber Form::readInput(int index, QStringView text) const { return bindings_.readInput(index, text); }

void Form::refresh() {
    if (!loaded_ || unloaded_) return;
    RunGuarded(resizeDepth_, [this] {
        Form_Resize();
        takeDragFactor();
    });
}

void Form::setCaptionFileName(const QString& path) {
    caseFileName_ = path;
    setCaption(SetCaptionFileName(caption(), path));
}

void Form::helpKey(int keyCode) { HelpKey(keyCode, HelpPdf, HelpAnchor); }

void Form::caseLoaded() {
    const std::vector<int> group = inputGroup(-1);
    if (!group.empty()) Label_Click(group.front());
}

namespace {

// The window a case file is of, in plain words: "the SMAC window" (its title as the
// registry knows it), not the words of its file dialog ("smacMO  File").
QString CaseWindowWords(const QString& ext, const QString& dialogTitle) {
    const ModuleInfo* m = currentModules() && !ext.isEmpty() ? currentModules()->byExtension(ext) : nullptr;
    QString title = (m ? m->title : dialogTitle).simplified();
    if (!m && title.endsWith(QLatin1String(" File"))) title.chop(5);
    return title.isEmpty() ? QStringLiteral("this window") : QStringLiteral("the %1 window").arg(title);
}

}  // namespace

bool Form::loadCase(const QString& name) {
    // What the caption named before the load: a last case kept aside is no file the
    // window shows any more.
    const QString captionBefore = caption(), fileBefore = caseFileName_;
    bool notCase = false;
    std::optional<ComputeHold> hold;
    auto start = [&] {
        setCaptionFileName(name);
        resetCase();
        // The input handlers must not recompute while the labels are being filled.
        if (!hold) hold.emplace();
        if (TextS) TextS->hide();
    };
    QString refusal;
    bool heldNothing = false;
    const auto read = [&](CaseReader& r) {
        // A case file begins with its format number. A file without one (a text, a
        // picture, another program's file) is no case of this window: the case on
        // show stays as it is.
        if (!isCaseFile(r)) {
            notCase = true;
            return;
        }
        start();
        bindings_.clearTypingNotes();
        readCase(r);
        // A format number and not one value after it: the file held no case.
        heldNothing = r.valuesTaken() <= 1;
        // A window that keeps a typed case shows what was read, in the units in force.
        bindings_.showTypedFields(true);
    };
    const bool opened = LoadCaseFile(CaseFilePath(name), read, &refusal);
    if (notCase && FileLength(name) == 0) {
        refusal = EmptyFileRefusal(name);
    } else if (notCase) {
        refusal = QStringLiteral("\"%1\" is no case of %2 and was not opened.")
                      .arg(QFileInfo(name).fileName(), CaseWindowWords(CaseExt, CaseDialogTitle));
    } else if (!opened && !refusal.isEmpty()) {
        refusal = NamedByFile(refusal, CaseFilePath(name));
    }
    if (opened && !notCase && heldNothing) {
        refusal =
            QStringLiteral("Nothing but its format number could be read from \"%1\".").arg(QFileInfo(name).fileName());
    } else if (!opened && !notCase && clearsCaseOnUnreadableFile()) {
        start();
    }
    hold.reset();
    const bool loaded = opened && !notCase && !heldNothing;
    if (loaded) caseLoaded();
    if (!refusal.isEmpty()) {
        bool keptAside = false;
        refusal += keepUnreadableLastCase(name, keptAside);
        // A file that held nothing is no file the window holds: its caption goes on
        // naming what it named before.
        if (keptAside || (opened && heldNothing)) {
            caseFileName_ = fileBefore;
            setCaption(captionBefore);
        }
    }
    if (!refusal.isEmpty() && currentPrompter())
        currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
    return loaded;
}

bool Form::isCaseFile(CaseReader probe) const {
    double marker = 0;
    return probe.read(marker);
}

std::vector<int> Form::inputsTheFileCannotHold() const {
    std::vector<int> out;
    for (int i : Label.indices())
        if (bindings_.holdsTextThatIsNoNumber(i) && !fileHasBlankFor(i)) out.push_back(i);
    return out;
}

QString Form::namesOf(const std::vector<int>& inputs) const {
    QStringList names;
    for (int i : inputs) names << QStringLiteral("\"%1\"").arg(bindings_.inputName(i));
    if (names.size() < 2) return names.join(QString());
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

bool Form::refusesSaveOfWhatTheFileCannotHold() const {
    // A text that holds no number has no place in a field the file writes as a number:
    // no number the user never typed is written in its place, and the file stays.
    const std::vector<int> unsaved = inputsTheFileCannotHold();
    if (unsaved.empty()) return false;
    if (currentPrompter())
        currentPrompter()->message(
            {programTitle(),
             QStringLiteral("Nothing was saved: %1 %2 no number, and the case file has no place for an "
                            "input without one.\r\rType a number there, or empty it, and save again.")
                 .arg(namesOf(unsaved), unsaved.size() > 1 ? QStringLiteral("hold") : QStringLiteral("holds")),
             MsgIcon::Error, MsgButtons::Ok, 0});
    return true;
}

bool Form::saveCase(const QString& name) {
    const bool last = name == QLatin1String("LastFile");
    const QString target = last ? LastFileName(CaseExt) : name;
    if (refusesSaveOfWhatTheFileCannotHold()) return false;
    // On a failure the caption stays on the file it showed: the case was not written here.
    if (!writeCaseFile(CaseFilePath(target))) return false;
    if (!last) setCaptionFileName(target);
    return true;
}

bool Form::writeCaseFile(const QString& path) {
    const SaveResult r = SaveCaseFile(path, [this](CaseWriter& w) { writeCase(w); });
    if (!r.ok && currentPrompter())
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
    return r.ok;
}

QStringList Form::lastCaseNames() const {
    return CaseExt.isEmpty() ? QStringList() : QStringList{LastFileName(CaseExt)};
}

namespace {

// The one file a name stands for, however it was spelt ("LastFile.Si5", a full path).
QString SameFileKey(const QString& name) {
    const QFileInfo file(CaseFilePath(name));
    return file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
}

}  // namespace

QString Form::keepUnreadableLastCase(const QString& name, bool& keptAside) {
    keptAside = false;
    // Only a file the close would save over, and only a file: a pipe or a folder of
    // that name holds no case to lose.
    const QFileInfo file(CaseFilePath(name));
    if (!file.isFile()) return {};
    const QStringList lasts = lastCaseNames();
    const QString key = SameFileKey(name);
    if (std::none_of(lasts.begin(), lasts.end(), [&](const QString& l) { return SameFileKey(l) == key; })) return {};
    QString kept;
    const SaveResult r = KeepFileAside(file.absoluteFilePath(), &kept);
    keptAside = r.ok;
    if (r.ok)
        return QStringLiteral(
                   "\r\rIt was kept as \"%1\", and closing the window saves the case on show as a new \"%2\".")
            .arg(QDir::toNativeSeparators(kept), file.fileName());
    heldLastCases_ << key;
    return QStringLiteral("\r\rIt could not be kept aside (%1), so closing the window leaves it as it is.")
        .arg(r.reason);
}

bool Form::lastCaseHeld(const QString& name) const { return heldLastCases_.contains(SameFileKey(name)); }

void Form::autoLoadCase() {
    // A handed case comes before the last one.
    if (CaseExt.isEmpty() || !handoverFlags().AutoLoadOn || !opening_->fileName.isEmpty()) return;
    // A last case that is there but empty or unreadable (a folder, a pipe) is opened as
    // well, so the load says why it read nothing instead of opening blank in silence.
    const QString last = LastFileName(CaseExt);
    if (QFileInfo::exists(CaseFilePath(last))) opening_->fileName = last;
}

void Form::loadOnOpenCase() {
    if (CaseExt.isEmpty() || opening_->fileName.isEmpty()) return;
    const QString name = opening_->fileName;
    if (!loadCase(name)) holdLastCases(name);
    refresh();
}

void Form::holdLastCases(const QString& unread) {
    // The window shows no case of the file named (it has said why), and none of its
    // last case either, which the user may still want: closing it saves nothing over
    // that. A last case that could not be read itself has been dealt with already.
    const QString key = SameFileKey(unread);
    const QStringList lasts = lastCaseNames();
    if (std::any_of(lasts.begin(), lasts.end(), [&](const QString& l) { return SameFileKey(l) == key; })) return;
    for (const QString& last : lasts) heldLastCases_ << SameFileKey(last);
}

QString Form::takeOpeningCase() { return std::exchange(opening_->fileName, QString()); }

bool Form::savesLastCaseOnClose() const { return handoverFlags().AutoSaveOn; }

bool Form::closeKeepsWhatItCannotSave() {
    keepLastCase_ = false;
    if (CaseExt.isEmpty() || !savesLastCaseOnClose() || lastCaseHeld(LastFileName(CaseExt))) return true;
    const std::vector<int> unsaved = inputsTheFileCannotHold();
    if (unsaved.empty()) return true;
    const int answer =
        currentPrompter()
            ? currentPrompter()->message(
                  {programTitle(),
                   QStringLiteral("%1 %2 no number, and the case file has no place for an input without one, so "
                                  "closing keeps the case last saved (\"%3\").\r\rGo back to the input?")
                       .arg(namesOf(unsaved), unsaved.size() > 1 ? QStringLiteral("hold") : QStringLiteral("holds"),
                            LastFileName(CaseExt)),
                   MsgIcon::Question, MsgButtons::YesNo, answer::Yes})
            : answer::No;
    if (answer == answer::Yes) {
        Label_Click(unsaved.front());
        return false;
    }
    keepLastCase_ = true;
    return true;
}

void Form::autoSaveCase() {
    AdfRequesterGone(this);
    if (CaseExt.isEmpty() || keepLastCase_) return;
    if (handoverFlags().AutoSaveOn && !lastCaseHeld(LastFileName(CaseExt))) saveCase(QStringLiteral("LastFile"));
}

QString Form::askCaseFileName(bool open) {
    const QString name = Dialog({open, CaseDialogTitle, CaseDialogFilter, CaseExt.toUpper()});
    if (!open || name.isEmpty()) return name;
    // The windows' case files share one format marker, so nothing in a file tells one
    // window's case from another's: its extension does, as for the open-file router.
    // A case of another window would be read as this one's values in this one's order.
    const ModuleInfo* owner = currentModules() ? currentModules()->byExtension(QFileInfo(name).suffix()) : nullptr;
    if (!owner || CaseExt.isEmpty() || owner->extensions.contains(CaseExt, Qt::CaseInsensitive)) return name;
    if (currentPrompter()) {
        const QString refusal = QStringLiteral(
                                    "\"%1\" is a case of the %2 window (%3), not of %4, and was not opened.\r\r"
                                    "Files > Open opens it in its own window.")
                                    .arg(QFileInfo(name).fileName(), owner->title.simplified(), owner->tag,
                                         CaseWindowWords(CaseExt, CaseDialogTitle));
        currentPrompter()->message({programTitle(), refusal, MsgIcon::Error, MsgButtons::Ok, 0});
    }
    return {};
}

QString Form::openCaseCommand() {
    const QString name = askCaseFileName(true);
    if (name.isEmpty()) return name;
    loadCase(name);
    refresh();
    return name;
}

QString Form::saveCaseCommand() {
    const QString name = askCaseFileName(false);
    if (!name.isEmpty()) saveCase(name);
    return name;
}

void Form::sayHandedOver(const QString& sender, const QString& file) {
    sayOnMessageLine(QStringLiteral("Handed over from %1 (\"%2\"): it replaced the values typed here.")
                         .arg(sender, QFileInfo(file).fileName()));
}

void Form::sayOnMessageLine(const QString& text) {
    if (text.isEmpty()) return;
    bindings_.noteWindow(text);
    bindings_.showInputNotes();
}

void Form::bringToFront() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) {
        raise();
        activateWindow();
        return;
    }
    if (sub->isMinimized() || !sub->isVisible()) sub->showNormal();
    sub->raise();
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
}

void Form::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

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

void Form::endRedisplay(int firstInput) {
    Label_Click(firstInput);
    if (!AdfReadyFor(this)) clearDragFactorOptions();
}

// ---- Binding table ----------------------------------------------------------------------

const Quantity* Form::editedField() const {
    const InputField* f = bindings_.inputField(editLabelIndex_);
    return f ? f->field : nullptr;
}

SolveStatus Form::recompute() {
    bindings_.clearInputNotes();
    SolveStatus solved = SolveStatus::NotEnoughInputs;
    {
        // A number still being typed ("12e") has no value of its own yet: the solve sees
        // it as it sees a word there, so nothing the window shows is of the 12 before it.
        const std::vector<std::pair<Quantity*, Quantity>> aside = bindings_.setAsideNumbersStillTyped();
        const auto giveBack = qScopeGuard([&aside] {
            for (const auto& [field, value] : aside) *field = value;
        });
        solved = solve();
    }
    const SolveStatus status = refuseImpossibleResults(solved);
    bindings_.writeOutputs(status == SolveStatus::Solved);
    bindings_.showInputNotes();
    return status;
}

// ---- Activation, events and the window's size -------------------------------------------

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

void Form::activate() {
    RunReported([&] { Form_Activate(); });
    // A factor handed back while another window was in front is entered as soon as
    // the asking window is in front again, not at its next re-display.
    if (loaded_ && !unloaded_) RunReported([&] { takeDragFactor(); });
}

void Form::hookSubWindow() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub || sub == hookedSubWindow_) return;
    hookedSubWindow_ = sub;
    connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { activate(); });
}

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
            if (IsTabKey(static_cast<QKeyEvent*>(e)) && !unloaded_) {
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

void Form::flowPanelsIntoRoom(std::vector<std::vector<QWidget*>> groups) {
    flowsPanels_ = true;
    flowGroups_ = std::move(groups);
}

void Form::layOutForSize() {
    if (!flowsPanels_ || !page_) return;
    if (!columnFlow_) {
        columnFlow_ = ColumnFlow::Make(page_, flowGroups_, [this] { return typingSteps_; });
        if (columnFlow_) columnFlow_->keepWidthOf(frameNP_);
    }
    if (columnFlow_) columnFlow_->arrange();
}

void Form::runLayOutForSize() {
    if (!loaded_ || unloaded_) return;
    RunReported([&] { layOutForSize(); });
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

// ---- Page -------------------------------------------------------------------------------

QWidget* Form::page() {
    if (!page_) {
        page_ = new QWidget;
        page_->setObjectName(QStringLiteral("Page"));
        PutPageInScrollArea(this, page_);
        TextS->setParent(page_);
        TextS->hide();
        // The message line stands below the page, out of its scrolling: in view
        // wherever the page is scrolled to. A window that gives a line of its own
        // (setNoteLine) drops it.
        if (!bindings_.noteLine()) addOwnNoteLine();
    }
    return page_;
}

void Form::addOwnNoteLine() {
    if (ownNoteLine_) return;
    // As wide as the window gives it and no wider, as high as a long reason needs at
    // that width whether it says something or not (KeepMessageLineRoom).
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("NoteLine"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    // Its text starts where the panels' do.
    const int indent = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    line->setContentsMargins(indent, 0, indent, 0);
    KeepMessageLineRoom(line, MessageRoom::LongReason);
    if (auto* box = qobject_cast<QBoxLayout*>(layout()); box && box->direction() == QBoxLayout::TopToBottom) {
        box->setSpacing(0);
        box->addWidget(line);
    } else if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addWidget(line, grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
    } else {
        // A window that places its controls itself: the line lies along its foot.
        line->setGeometry(0, height() - line->height(), width(), line->height());
        line->raise();
    }
    line->show();
    ownNoteLine_ = line;
    bindings_.setNoteLine(line, true);
    bindings_.showInputNotes();
}

void Form::setNoteLine(QLabel* line) {
    bool fresh = false;
    if (ownNoteLine_ && line != ownNoteLine_) {
        delete ownNoteLine_.data();
        fresh = true;
    }
    // A window's own line keeps its room as the form's does: room for a long reason at
    // its width whether it says something or not, so a reason is in view whole as soon
    // as it is said, and no more than that while it says a longer one, so a reason that
    // comes, goes or grows moves nothing.
    if (line && line != ownNoteLine_) KeepMessageLineRoom(line, MessageRoom::LongReason);
    bindings_.setNoteLine(line, fresh);
}

QRect Form::coverRect() {
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly);
    if (!page_ || !scroll) return rect();
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->minimum());
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->minimum());
    return QRect(QPoint(0, 0), scroll->viewport()->size());
}

void Form::settleLayout() {
    // Each pass may post a request of the next level up (a panel, the page, its area).
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

std::vector<FormView> Form::layoutViews() {
    return {{QStringLiteral("as opened"), [] {}}};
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

// ---- Controls ---------------------------------------------------------------------------

NumberPad* Form::frameNP() {
    if (!frameNP_) {
        frameNP_ = new NumberPad(this);
        frameNP_->setVisible(checkNP_ && checkNP_->isChecked());
        frameNP_->CommandNP.onClick([this](int k) { CommandNP_Click(k); });
    }
    return frameNP_;
}

void Form::placeNumberPadBelow(QBoxLayout* column) { column->addWidget(frameNP()); }

void Form::keepWidthForNumberPad(QWidget* holder) {
    NumberPad* pad = frameNP();
    const bool open = !pad->isHidden();
    pad->setVisible(true);
    holder->setMinimumWidth(holder->sizeHint().width());
    pad->setVisible(open);
}

QCheckBox* Form::checkNP() {
    if (!checkNP_) {
        checkNP_ = new QCheckBox(QStringLiteral("N"), this);
        checkNP_->setObjectName(QStringLiteral("CheckNP"));
        checkNP_->setFocusPolicy(Qt::NoFocus);
        checkNP_->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
        connect(checkNP_, &QCheckBox::toggled, this, [this](bool on) {
            frameNP()->setVisible(on);
            ++typingSteps_;  // the pad is the typing's
        });
    }
    return checkNP_;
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
    // The input left gives back the room a longer text typed there asked for.
    if (editedLabel_ && editedLabel_ != label) editedLabel_->setEdited(false);
    editLabelIndex_ = i;
    editorWaits_ = false;
    if (ShowInlineEditor(TextS, label, bindings_.showsHint(i))) {
        editedLabel_ = label;
        label->setEdited(true);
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
        double typed = 0;
        bindings_.storeTyped(i, text, typed, placingEditor_);
        if (i >= 0) storedTyped(i, text, typed);
    });
    // The box laid over an input takes its caption: no keystroke.
    if (!placingEditor_) ++typingSteps_;
}

void Form::storedTyped(int i, const QString& text, double typed) {
    // The reason of the input typed into comes first where the line cannot say all.
    PreferReasonOf(bindings_.noteLine(), bindings_.inputName(i));
    inputChanged(i, text, typed);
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
                storedTyped(i, typed, 0);
                ++typingSteps_;
                break;
        }
    });
}

void Form::CommandNP_Click(int k) {
    QString typed;
    KeypadChar(k, typed);
    const int i = editLabelIndex_;
    ValueLabel* label = Label(i);
    padCharacter_ = typed;
    const auto typedOnce = qScopeGuard([this] { padCharacter_.clear(); });
    if (PadSignStartsNumber && (k == keypad::Plus || k == keypad::Minus)) {
        enterInput(i, typed);
    } else if (k >= 0 && k <= keypad::Point) {
        // The button types its character after what the input's edit box holds, as a
        // key typed at its end does: the text typed so far (which a window may show
        // otherwise in the caption, "67" for "67."), nothing over a hint, else the
        // caption.
        QString before;
        if (TextS && !TextS->isHidden() && label && editedLabel_ == label)
            before = TextS->text();
        else if (label && !bindings_.showsHint(i))
            before = label->caption();
        enterInput(i, before + typed);
    } else if (k == keypad::Clear) {
        enterInput(i, QString());
    } else if (k == keypad::Up) {
        Form_KeyDown(key::Up, 0);
    } else if (k == keypad::Enter) {
        Form_KeyDown(key::Enter, 0);
    }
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
    std::erase_if(group, [this](int i) {
        const ValueLabel* l = Label(i);
        return !l || !l->isVisibleTo(this) || !l->isEnabled();
    });
    // With nowhere to walk to, the key still says the value typed is complete.
    if (group.empty()) {
        if (editLabelIndex_ >= 0) valueComplete();
        return;
    }
    int next = NextInputIndex(group, editLabelIndex_, step);
    if (!walk.round) {
        // At the end of the walk the keys stay on the input: going on would start
        // editing whatever input the walk would come round to.
        const int end = step > 0 ? group.back() : group.front();
        if (editLabelIndex_ == end) next = end;
    }
    Label_Click(next);
}

// ---- Keys -------------------------------------------------------------------------------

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
    const bool previewed = (focus && focus != this && isAncestorOf(focus)) || IsTabKey(e);
    if (!previewed && previewKey(e)) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

}  // namespace molvane

#include "moc_form.cpp"
