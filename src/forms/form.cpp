#include "forms/form.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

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
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/save_result.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/inline_editor.h"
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
    // panel gives the focus to the window itself on its way: that ends nothing (the
    // input clicked is the move itself), nor does laying the box over another input.
    connect(TextS, &QLineEdit::editingFinished, this, [this] {
        if (!placingEditor_ && editLabelIndex_ >= 0 && loaded_ && !unloaded_ && QApplication::focusWidget() != this)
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
        if (!noteLine_ && !Label.indices().empty()) addOwnNoteLine();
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
    }
    // The first resize (at show) can open the edit box over an input the layout has
    // not placed yet; a window that needs no growth gets no later resize to take the
    // box along, so it follows its input once here.
    followEditedInput(this);
    emit loaded();
}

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

bool Form::loadCase(const QString& name) {
    ComputeFlags& c = computeFlags();
    // What the caption named before the load: a last case kept aside is no file the
    // window shows any more.
    const QString captionBefore = caption(), fileBefore = caseFileName_;
    bool notCase = false;
    auto start = [&] {
        setCaptionFileName(name);
        resetCase();
        // The input handlers must not recompute while the labels are being filled.
        c.ComputeReady = false;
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
        typingNotes_.clear();
        readCase(r);
        // A format number and not one value after it: the file held no case.
        heldNothing = r.valuesTaken() <= 1;
        // A window that keeps a typed case shows what was read, in the units in force.
        showTypedFields(true);
    };
    const bool opened = LoadCaseFile(CaseFilePath(name), read, &refusal);
    if (notCase && FileLength(name) == 0) {
        refusal = QStringLiteral("\"%1\" is empty and was not opened.").arg(QFileInfo(name).fileName());
    } else if (notCase) {
        refusal = QStringLiteral("\"%1\" is not a %2 and was not opened.")
                      .arg(QFileInfo(name).fileName(), CaseDialogTitle.isEmpty() ? tr("case file") : CaseDialogTitle);
    } else if (opened && heldNothing) {
        refusal =
            QStringLiteral("Nothing but its format number could be read from \"%1\".").arg(QFileInfo(name).fileName());
    } else if (!opened && clearsCaseOnUnreadableFile()) {
        start();
    }
    c.ComputeReady = true;
    const bool loaded = opened && !notCase && !heldNothing;
    if (loaded) caseLoaded();
    if (!refusal.isEmpty()) {
        bool keptAside = false;
        refusal += keepUnreadableLastCase(name, keptAside);
        if (keptAside) {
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

bool Form::saveCase(const QString& name) {
    const bool last = name == QLatin1String("LastFile");
    const QString target = last ? LastFileName(CaseExt) : name;
    const SaveResult r = SaveCaseFile(CaseFilePath(target), [this](CaseWriter& w) { writeCase(w); });
    if (!r.ok) {
        // The caption stays on the file it showed: the case was not written here.
        currentPrompter()->message({programTitle(), r.message, MsgIcon::Error, MsgButtons::Ok, 0});
        return false;
    }
    if (!last) setCaptionFileName(target);
    return true;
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
    loadCase(name);
    refresh();
}

QString Form::takeOpeningCase() { return std::exchange(opening_->fileName, QString()); }

void Form::autoSaveCase() {
    AdfRequesterGone(this);
    if (CaseExt.isEmpty()) return;
    if (handoverFlags().AutoSaveOn && !lastCaseHeld(LastFileName(CaseExt))) saveCase(QStringLiteral("LastFile"));
}

QString Form::askCaseFileName(bool open) {
    return Dialog({open, CaseDialogTitle, CaseDialogFilter, CaseExt.toUpper()});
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

void Form::requestDragFactor(int index) {
    if (CurrentAdfState() == AdfState::Ready) return;
    if (!BeginAdfRequest(index, this)) return;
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

// ---- Input table ------------------------------------------------------------------------

namespace {

// A typed-case field as its input shows it: empty when blank, else through the
// field's format, or its number in the unit on show cut to the configured decimals.
QString FieldText(const InputField& f, const Quantity& q, const Settings& s) {
    if (q.blank()) return QString();
    return f.format ? f.format(q.or0(), s)
                    : TrimmedNumberText(ShownInUnit(f.unitNow(), (q.or0() - f.keptOffset) / f.keptPerTyped, s), s);
}

}  // namespace

InputRow Form::addInput(GridBuilder& g, const InputField& field, const QString& caption, const QString& tip) {
    InputRow row = g.input(Label, field.index, caption, {}, tip);
    inputFields_.push_back(field);
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    inputNames_[field.index] = name.trimmed();
    addUnitLabel(row.unit, field.unit);
    return row;
}

const InputField* Form::inputField(int index) const {
    // An output's index is that of its own output array, not of the inputs.
    for (const InputField& f : inputFields_)
        if (f.index == index && f.kind != InputField::Kind::Output) return &f;
    return nullptr;
}

const Quantity* Form::editedField() const {
    const InputField* f = inputField(editLabelIndex_);
    return f ? f->field : nullptr;
}

void Form::rebindInput(int index, Quantity* field) {
    for (InputField& f : inputFields_)
        if (f.index == index && f.kind != InputField::Kind::Output) f.field = field;
}

void Form::showInputsInUnits() {
    ComputeFlags& c = computeFlags();
    Settings& s = currentSettings();
    const bool ready = c.ComputeReady;
    c.ComputeReady = false;
    for (const auto& [label, unit] : unitLabels_) {
        if (!label) continue;
        if (unit == InputUnit::Length) label->setText(LblLengthFt(s));
        if (unit == InputUnit::Speed) label->setText(LblSpeedPrimary(s));
        if (unit == InputUnit::Weight) label->setText(LblWeight(s));
        if (unit == InputUnit::Inches || unit == InputUnit::Depth) label->setText(LblLengthIn(s));
        if (unit == InputUnit::Energy) label->setText(LblEnergy(s));
        if (unit == InputUnit::Temperature) label->setText(LblTemperature(s));
        if (unit == InputUnit::Pressure) label->setText(LblPressure(s));
        if (unit == InputUnit::StiffnessPerLength || unit == InputUnit::StiffnessPerArea)
            label->setText(StiffnessUnitLabel(unit, s));
    }
    showTypedFields(false);
    for (const InputField& f : inputFields_) {
        ValueLabel* l = Label(f.index);
        if (!l || !f.value || f.kind == InputField::Kind::Kept) continue;
        double& v = *f.value;
        if (f.kind == InputField::Kind::Cell) {
            l->setCaption(IsBlankMarker(v) ? QString() : InputDisplayText(ShownInUnit(f.unit, v, s)));
            continue;
        }
        if (l->isBlank()) {
            if (f.kind == InputField::Kind::Input) v = 0;
            continue;
        }
        double shown = ShownInUnit(f.unit, v, s);
        if (f.zeroShowsAs && v == 0) shown = v = *f.zeroShowsAs;
        l->setCaption(InputDisplayText(shown));
    }
    c.ComputeReady = ready;
}

void Form::showTypedFields(bool includingKept) {
    const Settings& s = currentSettings();
    for (const InputField& f : inputFields_) {
        ValueLabel* l = Label(f.index);
        if (!f.field || !l || f.kind == InputField::Kind::Output) continue;
        if (f.kind == InputField::Kind::Kept && !includingKept) continue;
        // A typed case shows its fields in the configured decimals; the field keeps
        // every digit (a re-display or a change of units never changes it).
        Quantity& q = *f.field;
        if (f.zeroShowsAs && q.given() && q.or0() == 0) q = *f.zeroShowsAs;
        l->setCaption(FieldText(f, q, s));
    }
}

void Form::setBound(int index, const Quantity& value) {
    const Settings& s = currentSettings();
    for (const InputField& f : inputFields_) {
        if (f.index != index || !f.field || f.kind == InputField::Kind::Output) continue;
        *f.field = value;
        if (ValueLabel* l = Label(index)) l->setCaption(FieldText(f, value, s));
    }
}

void Form::setBound(int index, const Quantity& value, const QString& shownAs) {
    for (const InputField& f : inputFields_) {
        if (f.index != index || !f.field || f.kind == InputField::Kind::Output) continue;
        *f.field = value;
        if (ValueLabel* l = Label(index)) l->setCaption(shownAs);
    }
}

void Form::showBoundField(int index) {
    const Settings& s = currentSettings();
    for (const InputField& f : inputFields_)
        if (f.index == index && f.field && f.kind != InputField::Kind::Output)
            if (ValueLabel* l = Label(index)) l->setCaption(FieldText(f, *f.field, s));
}

void Form::storeBound(int index, double value) {
    for (const InputField& f : inputFields_)
        if (f.index == index && f.field) *f.field = IsBlankMarker(value) ? Quantity() : Quantity(value);
}

QLabel* Form::addOutput(GridBuilder& g, ControlArray<QLabel>& outputs, int index, const Quantity* result,
                        ShowFormat format, const QString& caption) {
    QLabel* label = g.output(outputs, index, caption);
    bindOutput(outputs, index, result, format);
    return label;
}

void Form::bindOutput(ControlArray<QLabel>& outputs, int index, const Quantity* result, ShowFormat format,
                      const QString& blankText) {
    InputField f = InputField::Output(index, outputs(index), result, format);
    f.blankText = blankText;
    inputFields_.push_back(f);
}

SolveStatus Form::recompute() {
    solveNotes_.clear();
    const SolveStatus status = refuseImpossibleResults(solve());
    writeOutputs(status == SolveStatus::Solved);
    showInputNotes();
    return status;
}

QString Form::NoPossibleResult() { return tr("Gives no possible result"); }

void Form::declareMagnitudes(const ControlArray<QLabel>& outputs, std::initializer_list<int> indices) {
    magnitudesDeclared_ = true;
    for (int i : indices) {
        const QLabel* label = outputs(i);
        bool bound = false;
        for (InputField& f : inputFields_)
            if (f.kind == InputField::Kind::Output && f.label == label && label) {
                f.magnitude = true;
                bound = true;
            }
        Q_ASSERT_X(bound, "declareMagnitudes", "a magnitude is declared for a bound output");
    }
}

bool Form::holdsTextThatIsNoNumber() const {
    for (const auto& [index, note] : typingNotes_) {
        if (index < 0) continue;
        const InputField* f = inputField(index);
        if (!f || f->kind == InputField::Kind::Input) return true;
    }
    return false;
}

bool Form::showsImpossibleResult() const {
    // Rounding may leave a size a hair below 0 ("-0"): that is 0, not an impossible case.
    constexpr double roundingBelowZero = -1e-9;
    const Settings& s = currentSettings();
    for (const InputField& f : inputFields_) {
        if (f.kind != InputField::Kind::Output || !f.result || !f.result->given()) continue;
        const double v = f.result->or0();
        if (!ShowsPlainly(v, f.format, s) || (f.magnitude && v < roundingBelowZero)) return true;
    }
    return false;
}

SolveStatus Form::refuseImpossibleResults(SolveStatus status) {
    if (holdsTextThatIsNoNumber()) return SolveStatus::NotEnoughInputs;  // the input says why
    if (status != SolveStatus::Solved || !showsImpossibleResult()) return status;
    const InputField* edited = inputField(editLabelIndex_);
    noteInput(edited && edited->kind == InputField::Kind::Input ? editLabelIndex_ : WindowNote, NoPossibleResult());
    return SolveStatus::NoSolution;
}

SolveStatus Form::refuseImpossibleResults(SolveStatus status, const Quantity* field) {
    if (holdsTextThatIsNoNumber()) return SolveStatus::NotEnoughInputs;
    if (status != SolveStatus::Solved || !showsImpossibleResult()) return status;
    const auto bound = std::find_if(inputFields_.begin(), inputFields_.end(), [&](const InputField& f) {
        return field && f.field == field && f.kind != InputField::Kind::Output;
    });
    noteInput(bound != inputFields_.end() ? bound->index : WindowNote, NoPossibleResult());
    return SolveStatus::NoSolution;
}

void Form::declareMessageLine(QLabel* line) {
    if (line) messageLines_.emplace_back(line);
}

std::vector<QLabel*> Form::messageLabels() const {
    std::vector<QLabel*> lines;
    if (noteLine_) lines.push_back(noteLine_);
    for (const QPointer<QLabel>& l : messageLines_)
        if (l && l != noteLine_) lines.push_back(l);
    return lines;
}

QString Form::reasonOnShow(int index) const {
    // The names a reason may give: the input's own and those of the inputs with a
    // note (a solve that finds another input missing names that one).
    QStringList names;
    if (inputNamed(index)) names << inputName(index);
    for (const std::map<int, QString>* notes : {&typingNotes_, &solveNotes_})
        for (const auto& [i, note] : *notes)
            if (i != WindowNote && inputNamed(i)) names << inputName(i);
    for (const QLabel* l : messageLabels()) {
        if (!l->isVisibleTo(this) || l->width() <= 0 || l->height() <= 0) continue;
        const QString text = l->text().trimmed();
        if (text.isEmpty()) continue;
        for (const QString& name : names)
            if (text.contains(name)) return text;
    }
    return {};
}

std::vector<Form::BoundOutput> Form::boundOutputs() const {
    std::vector<BoundOutput> out;
    for (const InputField& f : inputFields_) {
        if (f.kind != InputField::Kind::Output || !f.label) continue;
        auto same = std::find_if(out.begin(), out.end(), [&](const BoundOutput& o) { return o.label == f.label; });
        if (same == out.end())
            out.push_back({f.label, f.magnitude});
        else
            same->magnitude = same->magnitude || f.magnitude;
    }
    return out;
}

void Form::noteInput(int index, const QString& reason) {
    if (!reason.isEmpty()) solveNotes_.emplace(index, reason);  // the first reason said holds
}

void Form::noteFields(const std::vector<FieldNote>& notes) {
    for (const FieldNote& n : notes)
        for (const InputField& f : inputFields_)
            if (f.field && f.field == n.field && f.kind != InputField::Kind::Output) {
                noteInput(f.index, n.reason);
                break;
            }
}

QString Form::inputNote(int index) const {
    QStringList said;
    if (const auto t = typingNotes_.find(index); t != typingNotes_.end()) said << t->second;
    if (const auto n = solveNotes_.find(index); n != solveNotes_.end()) said << n->second;
    return said.join(QStringLiteral(", "));
}

namespace {

// A caption as a message names its input: "Speed (Initial):" is "Speed (Initial)". A
// caption may be a label or a flat button that opens the input's help.
QString NameOfCaption(const QWidget* caption) {
    QString name;
    if (auto* l = qobject_cast<const QLabel*>(caption); l && !qobject_cast<const ValueLabel*>(l))
        name = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(caption))
        name = b->text().remove(QLatin1Char('&'));
    name = name.simplified();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    return name.trimmed();
}

// The caption that stands before an input in its row (its grid row, or its row of
// controls); empty when none does.
QString CaptionBefore(const QWidget* input) {
    QWidget* parent = input ? input->parentWidget() : nullptr;
    int index = -1;
    QLayout* holder = parent && parent->layout() ? LayoutHolding(parent->layout(), input, index) : nullptr;
    if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // The row's caption: the first caption before it (in a table, past the
        // other values of its row).
        QString caption;
        for (int c = column - 1; c >= 0 && caption.isEmpty(); --c) {
            // A cell may hold more than one control (an option laid over an empty caption).
            for (int i = 0; i < grid->count() && caption.isEmpty(); ++i) {
                int ir = 0, ic = 0, irs = 0, ics = 0;
                grid->getItemPosition(i, &ir, &ic, &irs, &ics);
                if (ir <= row && row < ir + irs && ic <= c && c < ic + ics && grid->itemAt(i)->widget())
                    caption = NameOfCaption(grid->itemAt(i)->widget());
            }
        }
        // A table's column heading: a caption of its own cell above every value of the
        // column ("Distance" over a value of the row "Vehicle 1").
        QString heading;
        for (int r = 0; r < row && heading.isEmpty(); ++r) {
            const QLayoutItem* item = grid->itemAtPosition(r, column);
            if (!item || !item->widget()) continue;
            if (qobject_cast<const ValueLabel*>(item->widget())) break;
            int ir = 0, ic = 0, irs = 0, ics = 0;
            grid->getItemPosition(grid->indexOf(item->widget()), &ir, &ic, &irs, &ics);
            if (irs == 1 && ics == 1) heading = NameOfCaption(item->widget());
        }
        if (!heading.isEmpty() && !caption.isEmpty()) return heading + QStringLiteral(" (") + caption + u')';
        return caption.isEmpty() ? heading : caption;
    } else if (auto* box = qobject_cast<QBoxLayout*>(holder);
               box && box->direction() == QBoxLayout::LeftToRight && index > 0) {
        if (const QLayoutItem* item = box->itemAt(index - 1); item && item->widget())
            return NameOfCaption(item->widget());
    }
    return {};
}

}  // namespace

QString Form::inputName(int index) const {
    if (const auto n = inputNames_.find(index); n != inputNames_.end() && !n->second.isEmpty()) return n->second;
    if (ValueLabel* l = Label(index); l && !l->accessibleName().isEmpty()) return l->accessibleName();
    // An input laid out without a name given is called by the caption before it.
    if (const QString caption = CaptionBefore(Label(index)); !caption.isEmpty()) return caption;
    return tr("Input %1").arg(index);
}

bool Form::inputNamed(int index) const { return inputName(index) != tr("Input %1").arg(index); }

QString Form::noteLineText() const { return noteLine_ ? noteLine_->text() : QString(); }

void Form::showInputNotes() {
    // Only an input with a note, or one whose own hint a note replaced, has anything to
    // show or give back: walking those alone keeps a keystroke's cost apart from how
    // many inputs the window has. In input order, as the message line names them.
    std::vector<int> touched;
    for (const std::map<int, QString>* m : {&typingNotes_, &solveNotes_, &plainTips_})
        for (const auto& entry : *m) touched.push_back(entry.first);
    std::sort(touched.begin(), touched.end());
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    QStringList said;
    for (int i : touched) {
        if (i == WindowNote) {
            // A reason that belongs to no one input (the case read from a file).
            if (const auto n = solveNotes_.find(i); n != solveNotes_.end()) said << n->second;
            continue;
        }
        ValueLabel* l = Label(i);
        if (!l) continue;
        const QString note = inputNote(i);
        const auto plain = plainTips_.find(i);
        if (note.isEmpty()) {
            if (plain != plainTips_.end()) {
                l->setToolTip(plain->second);
                plainTips_.erase(plain);
            }
            continue;
        }
        if (plain == plainTips_.end()) plainTips_[i] = l->toolTip();
        l->setToolTip(note);
        said << inputName(i) + QStringLiteral(": ") + note;
    }
    if (!noteLine_) return;
    if (!said.isEmpty()) {
        noteLine_->setText(said.join(QStringLiteral("; ")));
        noteLineWritten_ = true;
    } else if (noteLineWritten_) {
        // The reasons are gone: the line shows what the window writes there, if anything.
        noteLine_->clear();
        noteLineWritten_ = false;
    }
}

void Form::writeOutputs(bool solved) {
    const Settings& s = currentSettings();
    // A label bound to more than one result (one for each mode of its window) shows the
    // first of them that the solve gave, else the blank text of its first binding.
    std::vector<const QLabel*> written, blanked;
    const auto in = [](const std::vector<const QLabel*>& v, const QLabel* l) {
        return std::find(v.begin(), v.end(), l) != v.end();
    };
    for (const InputField& f : inputFields_) {
        if (f.kind != InputField::Kind::Output || !f.label || in(written, f.label)) continue;
        // A case without a solution shows no results, never those of an earlier case.
        const bool shown = solved && f.result && f.result->given();
        if (shown) {
            f.label->setText(f.format ? f.format(f.result->or0(), s) : TrimmedNumberText(f.result->or0(), s));
            written.push_back(f.label);
        } else if (!in(blanked, f.label)) {
            f.label->setText(solved ? f.blankText : QString());
            blanked.push_back(f.label);
        }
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
        showBoundField(taken->targetIndex);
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
        if (!noteLine_) addOwnNoteLine();
    }
    return page_;
}

void Form::addOwnNoteLine() {
    if (ownNoteLine_) return;
    // One line of text high whether it says something or not, as wide as the window
    // gives it and no wider (KeepMessageLineRoom).
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("NoteLine"));
    line->setTextFormat(Qt::PlainText);
    // Its text starts where the panels' do.
    const int indent = style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, this);
    line->setContentsMargins(indent, 0, indent, 0);
    KeepMessageLineRoom(line);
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
    noteLine_ = line;
    noteLineWritten_ = false;
    showInputNotes();
}

void Form::setNoteLine(QLabel* line) {
    if (ownNoteLine_ && line != ownNoteLine_) {
        delete ownNoteLine_.data();
        noteLineWritten_ = false;
    }
    // A window's own line keeps its room as the form's does: at least one line's while it
    // says nothing, so a reason is in view as soon as it is said, and no more than it
    // kept while it says a long one, so a reason that comes, goes or grows moves nothing.
    if (line && line != ownNoteLine_) KeepMessageLineRoom(line);
    noteLine_ = line;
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

QCheckBox* Form::checkNP() {
    if (!checkNP_) {
        checkNP_ = new QCheckBox(QStringLiteral("N"), this);
        checkNP_->setObjectName(QStringLiteral("CheckNP"));
        checkNP_->setFocusPolicy(Qt::NoFocus);
        checkNP_->setToolTip(QStringLiteral("Toggles Number Pad On/Off"));
        connect(checkNP_, &QCheckBox::toggled, this, [this](bool on) { frameNP()->setVisible(on); });
    }
    return checkNP_;
}

void Form::Label_Click(int i) {
    const bool wasPlacing = placingEditor_;
    placingEditor_ = true;
    const auto placed = qScopeGuard([this, wasPlacing] { placingEditor_ = wasPlacing; });
    // Editing moves on, or starts again on its input: the value typed is complete, and
    // the window may move the editing itself (a panel it opens for that value). A value
    // entered into the input being edited (the number pad) is still being typed.
    const bool typingOn = std::exchange(enteringInput_, false) && editLabelIndex_ == i;
    if (const int left = editLabelIndex_; left >= 0 && !typingOn) {
        bool goOn = true;
        RunReported([&] { goOn = inputLeft(left, i); });
        if (!goOn) return;
    }
    ValueLabel* label = Label(i);
    RunReported([&] { prepareEdit(i); });
    editLabelIndex_ = i;
    editorWaits_ = false;
    if (ShowInlineEditor(TextS, label)) editedLabel_ = label;
    // Over an input not on show the box would stand where nothing is (at the corner
    // of the page, before the input was ever laid out): it waits for the input.
    if (editedLabel_ == label && label && !label->isVisibleTo(this)) putEditorAway();
}

void Form::valueComplete() {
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
    const InputField* f = inputField(editLabelIndex_);
    return f && f->field;
}

void Form::TextS_Change() {
    RunGuarded(textDepth_, [this] {
        QString text = TextS->text();
        if (text == QStringLiteral(" ")) {
            const QSignalBlocker block(TextS);
            TextS->setText(QString());
            text.clear();
        }
        const int i = editLabelIndex_;
        double typed = 0;
        if (!storeTyped(i, text, typed)) {
            // A number too large to hold ("1e999", a long row of digits), or one that
            // leaves the range on its way into the kept unit (metres into feet), is
            // refused as the keystroke that made it: the input keeps its last caption
            // and value, so no window computes with, or shows, an infinite value.
            const QSignalBlocker block(TextS);
            TextS->setText(Label(i) ? Label(i)->caption() : QString());
            return;
        }
        if (i < 0) return;
        inputChanged(i, text, typed);
        const InputField* f = inputField(i);
        if (f && f->field && f->kind == InputField::Kind::Input && computeFlags().ComputeReady) {
            recompute();
        } else {
            // A window that computes on its own (in inputChanged) shows no bound result
            // while an input holds text that is no number: that case is not the typed one.
            if (computeFlags().ComputeReady && holdsTextThatIsNoNumber()) writeOutputs(false);
            showInputNotes();
        }
    });
}

bool Form::storeTyped(int i, const QString& text, double& typed) {
    const Settings& s = currentSettings();
    // An input that takes words (a subtitle, a description) keeps what is typed as it
    // stands: no number is read from it and no note says it is none.
    ValueLabel* const freeText = i >= 0 && !inputField(i) ? Label(i) : nullptr;
    if (freeText && freeText->property("freeText").toBool()) {
        typed = 0;
        typingNotes_.erase(i);
        freeText->setCaption(text);
        return true;
    }
    // Text that is not wholly a number ("abc", "12,5") is said so and keeps no value;
    // the start of a number ("-", ".") is only unfinished.
    const TypedNumber read = ReadTypedNumber(text);
    typed = read.value;
    const InputField* f = i >= 0 ? inputField(i) : nullptr;
    const bool word = f && !f->word.isEmpty() && text.trimmed().compare(f->word, Qt::CaseInsensitive) == 0;
    const bool notNumber = read.kind == TypedNumber::Kind::NotNumber && !word;
    const double kept = f ? f->keptOffset + KeptInUnit(f->unitNow(), typed, s) * f->keptPerTyped : typed;
    if (!std::isfinite(typed) || !std::isfinite(kept)) return false;
    if (f && f->largestKept && std::fabs(kept) > *f->largestKept) return false;
    // A refused keystroke keeps the input as it was, its note with it.
    if (notNumber)
        typingNotes_[i] = read.reason;
    else
        typingNotes_.erase(i);
    ValueLabel* label = Label(i);
    if (label) label->setCaption(text);
    if (!f) return true;
    if (f->field) {
        if (word) {
            *f->field = Quantity(f->wordValue);
            return true;
        }
        if (!text.isEmpty() && f->lowestTyped && typed < *f->lowestTyped) return true;
        // Parsed once, at full precision; an empty box (or one of blanks), or one that
        // holds no number, is blank, not 0.
        *f->field = read.kind == TypedNumber::Kind::Empty || notNumber ? Quantity() : Quantity(kept);
    } else if (f->value && f->kind != InputField::Kind::Input && f->kind != InputField::Kind::Output) {
        *f->value = kept;
    }
    return true;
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
        // The button types its character after the input's caption.
        enterInput(i, (label ? label->caption() : QString()) + typed);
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
        // where no label stands, and the edit box stays where it was.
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
    if (group.empty()) return;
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
    if (!keysWalk()) return false;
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
