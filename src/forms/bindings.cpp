#include "forms/bindings.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/quantity.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "core/units.h"
#include "forms/form_builder.h"
#include "forms/kept_room.h"
#include "forms/result_label.h"
#include "forms/window_fit.h"

namespace molvane {

Bindings::Bindings(const QWidget& window, ControlArray<ValueLabel>& inputs) : window_(window), inputs_(inputs) {}

// ---- Inputs -----------------------------------------------------------------------------

// ---- A row ----------------------------------------------------------------------------

QString InputField::shownText(const Quantity& q, const Settings& s) const {
    if (q.blank()) return QString();
    return format ? format(q.or0(), s)
                  : TrimmedNumberText(
                        ShownInUnit(unitNow(), (q.or0() - conversion.keptOffset) / conversion.keptPerTyped, s), s);
}

Quantity InputField::kept() const {
    if (field) return *field;
    return store.value ? store.value() : Quantity();
}

void InputField::keep(const TakenValue& taken) const {
    if (field)
        *field = taken.quantity();
    else if (store.keep)
        store.keep(taken);
}

TakenValue InputField::take(const TypedNumber& read, const QString& text, const Settings& s) const {
    using K = TakenValue::Kind;
    if (!meaning.word.isEmpty() && text.trimmed().compare(meaning.word, Qt::CaseInsensitive) == 0)
        return {K::Word, meaning.wordValue, {}, {}};
    // Text that is not wholly a number ("abc", "12,5") is said so and keeps no value.
    if (read.kind == TypedNumber::Kind::NotNumber) return TakenValue::Refusal(read.reason);
    // Parsed once, at full precision; an empty box (or one of blanks) is blank, not 0.
    if (read.kind == TypedNumber::Kind::Empty) {
        if (!meaning.blankTakenAs) return {};
        const QString used = shownText(Quantity(*meaning.blankTakenAs), s);
        return {K::Held, *meaning.blankTakenAs, used, rule::NotGivenTakenAs(used)};
    }
    const double typed = read.value;
    const double kept = conversion.keptOffset + KeptInUnit(unitNow(), typed, s) * conversion.keptPerTyped;
    // A number the row cannot take (too large to hold, in its unit or once converted,
    // or beyond its limits) stands as typed with its reason, as text that is no number
    // does: the input holds no value while it stands, so no window computes with, or
    // shows, an infinite value or the value of a shorter text typed before it.
    if (!std::isfinite(typed) || !std::isfinite(kept) || (limits.largestKept && std::fabs(kept) > *limits.largestKept))
        return TakenValue::Refusal(Bindings::TooLargeNotTaken());
    // The start of a number ("-", ".") is only unfinished.
    if (!read.isNumber()) return {K::Taken, kept, {}, {}};
    if (limits.lowestTyped && typed < *limits.lowestTyped)
        return TakenValue::Refusal(Bindings::BelowNotTaken(*limits.lowestTyped));
    if (limits.highestTyped && typed > *limits.highestTyped)
        return TakenValue::Refusal(Bindings::AboveNotTaken(*limits.highestTyped));
    // A number whose exponent is still to be typed ("12e") is none the check is asked
    // of: it holds no value of its own until it is complete, when it is no number.
    if (limits.check && !read.exponentUnfinished)
        if (const QString why = limits.check(kept); !why.isEmpty()) return TakenValue::Refusal(why);
    TakenValue t{K::Taken, kept, {}, {}};
    const auto held = [&](double value) {
        const QString used = shownText(Quantity(value), s);
        return TakenValue{K::Held, value, used, rule::HeldToItsLimit(used)};
    };
    if (const std::optional<double> limit = heldAtMostNow(); limit && kept > *limit)
        t = held(*limit);
    else if (limits.heldAtLeast && kept < *limits.heldAtLeast)
        t = held(*limits.heldAtLeast);
    else if (const double whole = std::nearbyint(kept); limits.keptWhole && whole != kept)
        // Said as a plain number, whatever format the input shows it in ("2.0000").
        t = {K::Held, whole, shownText(Quantity(whole), s),
             rule::AWholeNumberUsed(TrimmedNumberText(
                 ShownInUnit(unitNow(), (whole - conversion.keptOffset) / conversion.keptPerTyped, s), s))};
    if (conversion.keptAs) t.value = conversion.keptAs(t.value);
    if (meaning.zeroCountsAsNotGiven && t.kind == K::Taken && t.value == 0)
        t = {K::Held, 0, QString(), rule::CountsAsNotGiven()};
    return t;
}

InputRow Bindings::addInput(GridBuilder& g, const InputField& field, const QString& caption, const QString& tip) {
    InputRow row = g.input(inputs_, field.index, caption, {}, tip);
    fields_.push_back(field);
    QString name = caption.trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    inputNames_[field.index] = name.trimmed();
    addUnitLabel(row.unit, field.unit);
    return row;
}

const InputField* Bindings::inputField(int index) const {
    for (const InputField& f : fields_)
        if (f.index == index) return &f;
    return nullptr;
}

void Bindings::rebindInput(int index, Quantity* field) {
    for (InputField& f : fields_) {
        if (f.index != index || f.field == field) continue;
        // Text typed that is no number belonged to the record left: it goes with its
        // reason, and the input shows the new record's field.
        typingNotes_.erase(index);
        heldTexts_.erase(index);
        f.field = field;
    }
}

void Bindings::showInputsInUnits() {
    Settings& s = currentSettings();
    ComputeHold hold;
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
}

void Bindings::bindText(int index, QString* text) {
    bindText(index, {[text] { return *text; }, [text](const QString& typed) { *text = typed; }});
}

void Bindings::bindText(int index, TextStore store) { textFields_[index] = std::move(store); }

void Bindings::setBoundText(int index, const QString& text) {
    const auto bound = textFields_.find(index);
    if (bound == textFields_.end()) return;
    bound->second.keep(text);
    if (ValueLabel* l = inputs_(index)) l->setCaption(bound->second.text());
}

void Bindings::showTypedFields(bool includingKept) {
    const Settings& s = currentSettings();
    for (const auto& [index, store] : textFields_)
        if (ValueLabel* l = inputs_(index)) l->setCaption(store.text());
    for (const InputField& f : fields_) {
        ValueLabel* l = inputs_(f.index);
        if (!f.bound() || !l) continue;
        if (!f.shownAgain && !includingKept) continue;
        Quantity q = f.kept();
        // Text typed that is no number stays on show with its reason over the blank
        // value it left; a value the window has since put in takes the place of both.
        if (typingNotes_.count(f.index)) {
            if (q.blank()) continue;
            typingNotes_.erase(f.index);
        }
        // A typed case shows its values in the configured decimals; the value keeps
        // every digit (a re-display or a change of units never changes it).
        if (f.meaning.zeroShowsAs && q.given() && q.or0() == 0) {
            q = *f.meaning.zeroShowsAs;
            f.keep(TakenValue::Of(q));
        }
        l->setCaption(f.shownText(q, s));
    }
}

void Bindings::forgetTypedText(int index) {
    // The text typed there that could not be taken is gone, and its reason with it, on
    // the input and on the message line alike. A limit the value was held to is the
    // window's to say while its value stands.
    if (typingNotes_.erase(index) > 0) showInputNotes();
}

void Bindings::setBound(int index, const Quantity& value) {
    const Settings& s = currentSettings();
    for (const InputField& f : fields_) {
        if (f.index != index || !f.bound()) continue;
        f.keep(TakenValue::Of(value));
        showBound(index, f.shownText(value, s));
    }
}

void Bindings::showBound(int index, const QString& text) {
    if (ValueLabel* l = inputs_(index)) l->setCaption(text);
    forgetTypedText(index);
    if (editBoxShows_) editBoxShows_(index, text);
}

void Bindings::setBound(int index, const Quantity& value, const QString& shownAs) {
    for (const InputField& f : fields_) {
        if (f.index != index || !f.bound()) continue;
        f.keep(TakenValue::Of(value));
        showBound(index, shownAs);
    }
}

void Bindings::showBoundField(int index) {
    const Settings& s = currentSettings();
    for (const InputField& f : fields_)
        if (f.index == index && f.bound())
            if (ValueLabel* l = inputs_(index)) l->setCaption(f.shownText(f.kept(), s));
}

void Bindings::storeBound(int index, double value) {
    for (const InputField& f : fields_)
        if (f.index == index && f.bound()) f.keep(TakenValue::Of(IsBlankMarker(value) ? Quantity() : Quantity(value)));
}

QLabel* Bindings::addOutput(GridBuilder& g, ControlArray<QLabel>& outputs, int index, const Quantity* result,
                            ShowFormat format, const QString& caption) {
    QLabel* label = g.output(outputs, index, caption);
    bindOutput(outputs, index, result, format);
    return label;
}

void Bindings::bindOutput(ControlArray<QLabel>& outputs, int index, const Quantity* result, ShowFormat format,
                          const QString& blankText) {
    outputs_.push_back({index, outputs(index), result, format, blankText});
    // A result's column in its grid keeps the room of a typical result of its format
    // from the start, so the first results of a case widen no panel and move no button
    // beside it; a result label keeps that room too, and a larger result ends in an
    // ellipsis there (a plain label still widens its column for it).
    if (!format) return;
    const QString typical = format(-888.8888, currentSettings());
    KeepColumnRoomFor(outputs(index), typical);
    if (auto* result = qobject_cast<ResultLabel*>(outputs(index))) result->keepRoomFor(typical);
}

QString Bindings::NoPossibleResult() { return rule::GivesNoPossibleResult(); }

void Bindings::declareMagnitudes(const ControlArray<QLabel>& outputs, std::initializer_list<int> indices) {
    magnitudesDeclared_ = true;
    for (int i : indices) {
        const QLabel* label = outputs(i);
        bool bound = false;
        for (OutputField& f : outputs_)
            if (f.label == label && label) {
                f.magnitude = true;
                bound = true;
            }
        Q_ASSERT_X(bound, "declareMagnitudes", "a magnitude is declared for a bound output");
    }
}

bool Bindings::holdsTextThatIsNoNumber() const {
    for (const auto& [index, note] : typingNotes_) {
        if (index < 0) continue;
        const InputField* f = inputField(index);
        if (!f || f->solves) return true;
    }
    return false;
}

bool Bindings::holdsNumberStillBeingTyped() const {
    for (const auto& [index, text] : stillTyped_) {
        const InputField* f = inputField(index);
        if (f && f->solves && holdsNumberStillBeingTyped(index)) return true;
    }
    return false;
}

Quantity Bindings::valueOf(int index) const {
    const InputField* f = inputField(index);
    if (!f || !f->bound() || holdsTextWithoutAValue(index)) return Quantity();
    return f->kept();
}

bool Bindings::holdsNumberStillBeingTyped(int index) const {
    // Complete, such a number is no number and noted so (completeTyped); a text the
    // window has put there since is the input's text now.
    const auto typed = stillTyped_.find(index);
    if (typed == stillTyped_.end() || typingNotes_.count(index)) return false;
    const ValueLabel* l = inputs_(index);
    return l && l->caption() == typed->second;
}

std::vector<std::pair<Quantity*, Quantity>> Bindings::setAsideNumbersStillTyped(
    const std::function<bool(const InputField&)>& rows) {
    std::vector<std::pair<Quantity*, Quantity>> aside;
    if (stillTyped_.empty()) return aside;
    for (const InputField& f : fields_) {
        if (!(rows ? rows(f) : f.solves) || !f.field || !holdsNumberStillBeingTyped(f.index)) continue;
        aside.emplace_back(f.field, *f.field);
        *f.field = Quantity();
    }
    return aside;
}

bool Bindings::showsImpossibleResult() const {
    // Rounding may leave a size a hair below 0 ("-0"): that is 0, not an impossible case.
    constexpr double roundingBelowZero = -1e-9;
    const Settings& s = currentSettings();
    for (const OutputField& f : outputs_) {
        if (!f.result || !f.result->given()) continue;
        const double v = f.result->or0();
        if (!ShowsPlainly(v, f.format, s) || (f.magnitude && v < roundingBelowZero)) return true;
    }
    return false;
}

SolveStatus Bindings::refuseImpossibleResults(SolveStatus status, int typed) {
    // The input says why; a number still being typed says nothing until it is complete.
    if (holdsTextWithoutAValue()) return SolveStatus::NotEnoughInputs;
    if (status != SolveStatus::Solved || !showsImpossibleResult()) return status;
    const InputField* edited = inputField(typed);
    noteInput(edited && edited->solves ? typed : WindowNote, NoPossibleResult());
    return SolveStatus::NoSolution;
}

bool Bindings::noteValuesBeyondAnyCase(int first, int last, const std::function<bool(const Quantity&)>& passOver) {
    bool beyond = false;
    for (int i = first; i <= last; ++i) {
        const InputField* f = inputField(i);
        const Quantity q = f ? f->kept() : Quantity();
        if (!q.given() || (passOver && passOver(q))) continue;
        if (ShowsPlainly(q.or0())) continue;
        noteInput(i, NoPossibleResult());
        beyond = true;
    }
    return beyond;
}

SolveStatus Bindings::refuseImpossibleResults(SolveStatus status, const Quantity* field) {
    if (holdsTextWithoutAValue()) return SolveStatus::NotEnoughInputs;
    if (status != SolveStatus::Solved || !showsImpossibleResult()) return status;
    const auto bound =
        std::find_if(fields_.begin(), fields_.end(), [&](const InputField& f) { return field && f.field == field; });
    noteInput(bound != fields_.end() ? bound->index : WindowNote, NoPossibleResult());
    return SolveStatus::NoSolution;
}

void Bindings::setNoteLine(QLabel* line, bool fresh) {
    noteLine_ = line;
    if (fresh) noteLineWritten_ = false;
}

void Bindings::declareMessageLine(QLabel* line) {
    if (line) messageLines_.emplace_back(line);
}

std::vector<QLabel*> Bindings::messageLabels() const {
    std::vector<QLabel*> lines;
    if (noteLine_) lines.push_back(noteLine_);
    for (const QPointer<QLabel>& l : messageLines_)
        if (l && l != noteLine_) lines.push_back(l);
    return lines;
}

QString Bindings::reasonOnShow(int index) const {
    // The names a reason may give: the input's own and those of the inputs with a
    // note (a solve that finds another input missing names that one).
    QStringList names;
    if (inputNamed(index)) names << inputName(index);
    for (const std::map<int, QString>* notes : {&typingNotes_, &solveNotes_})
        for (const auto& [i, note] : *notes)
            if (i != WindowNote && inputNamed(i)) names << inputName(i);
    for (const QLabel* l : messageLabels()) {
        if (!l->isVisibleTo(&window_) || l->width() <= 0 || l->height() <= 0) continue;
        const QString text = l->text().trimmed();
        if (text.isEmpty()) continue;
        for (const QString& name : names)
            if (text.contains(name)) return text;
    }
    return {};
}

std::vector<Bindings::BoundOutput> Bindings::boundOutputs() const {
    std::vector<BoundOutput> out;
    for (const OutputField& f : outputs_) {
        if (!f.label) continue;
        auto same = std::find_if(out.begin(), out.end(), [&](const BoundOutput& o) { return o.label == f.label; });
        if (same == out.end())
            out.push_back({f.label, f.magnitude});
        else
            same->magnitude = same->magnitude || f.magnitude;
    }
    return out;
}

void Bindings::noteInput(int index, const QString& reason) {
    if (!reason.isEmpty()) solveNotes_.emplace(index, reason);  // the first reason said holds
}

void Bindings::noteFields(const std::vector<FieldNote>& notes) {
    for (const FieldNote& n : notes)
        for (const InputField& f : fields_)
            if (f.field && f.field == n.field) {
                noteInput(f.index, n.reason);
                break;
            }
}

QString Bindings::inputNote(int index) const {
    // One reason an input: text that cannot be taken says why alone, since what the
    // solve says of the input then is of a value the user never typed, unless it says
    // what is taken in its place.
    const auto t = typingNotes_.find(index);
    const auto n = solveNotes_.find(index);
    if (t == typingNotes_.end()) return n != solveNotes_.end() ? n->second : QString();
    if (n == solveNotes_.end() || !besideTyped_.count(index)) return t->second;
    return t->second + QStringLiteral(", ") + n->second;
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

QLabel* CaptionLabelOf(const QWidget* input) {
    QWidget* parent = input ? input->parentWidget() : nullptr;
    int index = -1;
    QLayout* holder = parent && parent->layout() ? LayoutHolding(parent->layout(), input, index) : nullptr;
    const auto caption = [](QWidget* w) -> QLabel* {
        auto* l = qobject_cast<QLabel*>(w);
        return l && !qobject_cast<ValueLabel*>(l) && !l->text().trimmed().isEmpty() ? l : nullptr;
    };
    if (auto* grid = qobject_cast<QGridLayout*>(holder)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        for (int c = column - 1; c >= 0; --c) {
            const QLayoutItem* item = grid->itemAtPosition(row, c);
            QWidget* w = item ? item->widget() : nullptr;
            if (!w) continue;
            if (qobject_cast<ValueLabel*>(w)) return nullptr;  // the caption is another input's
            if (QLabel* l = caption(w)) return l;
        }
    } else if (auto* box = qobject_cast<QBoxLayout*>(holder);
               box && box->direction() == QBoxLayout::LeftToRight && index > 0) {
        if (const QLayoutItem* item = box->itemAt(index - 1); item && item->widget()) return caption(item->widget());
    }
    return nullptr;
}

QString Bindings::inputName(int index) const {
    if (const auto n = inputNames_.find(index); n != inputNames_.end() && !n->second.isEmpty()) return n->second;
    if (ValueLabel* l = inputs_(index); l && !l->accessibleName().isEmpty()) return l->accessibleName();
    // An input laid out without a name given is called by the caption before it.
    if (const QString caption = CaptionBefore(inputs_(index)); !caption.isEmpty()) return caption;
    return QStringLiteral("Input %1").arg(index);
}

bool Bindings::inputNamed(int index) const { return inputName(index) != QStringLiteral("Input %1").arg(index); }

QString Bindings::noteLineText() const { return noteLine_ ? noteLine_->text() : QString(); }

void Bindings::showInputNotes() {
    // While a number is still being typed the case on show is none the user has finished
    // typing: what a solve says of it waits until the number is complete.
    if (holdsNumberStillBeingTyped()) solveNotes_.clear();
    // A value held to its limit says so while its input shows more than is kept.
    // A value the window has since put in (a default, another record's) is no longer
    // the one held.
    for (const auto& [i, held] : heldTexts_) {
        const InputField* f = inputField(i);
        if (const ValueLabel* l = inputs_(i); l && l->caption() != held.text && (!f || f->kept() == held.value) &&
                                              !solveNotes_.count(i) && !holdsNumberStillBeingTyped(i))
            solveNotes_[i] = held.reason;
    }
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
        ValueLabel* l = inputs_(i);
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
        writtenLine_ = said.join(QStringLiteral("; "));
        noteLine_->setText(writtenLine_);
        noteLineWritten_ = true;
    } else if (noteLineWritten_) {
        // The reasons are gone: the line shows what the window writes there, if anything.
        // What the window wrote there since (its count message, written again by the
        // solve that found the reasons gone) stays.
        if (noteLine_->text() == writtenLine_) noteLine_->clear();
        noteLineWritten_ = false;
    }
}

void Bindings::writeOutputs(bool solved) {
    const Settings& s = currentSettings();
    // A label bound to more than one result (one for each mode of its window) shows the
    // first of them that the solve gave, else the blank text of its first binding.
    std::vector<const QLabel*> written, blanked;
    const auto in = [](const std::vector<const QLabel*>& v, const QLabel* l) {
        return std::find(v.begin(), v.end(), l) != v.end();
    };
    for (const OutputField& f : outputs_) {
        if (!f.label || in(written, f.label)) continue;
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

QString Bindings::TooLargeNotTaken() { return rule::TooLargeNotTaken(); }

QString Bindings::BelowNotTaken(double lowest) {
    return QStringLiteral("Below %1: not taken").arg(NumberText(lowest).trimmed());
}

QString Bindings::AboveNotTaken(double highest) {
    return QStringLiteral("Above %1: not taken").arg(NumberText(highest).trimmed());
}

void Bindings::storeTyped(int i, const QString& text, bool reapplied) {
    // An input that takes words (a subtitle, a description) keeps what is typed as it
    // stands: no number is read from it and no note says it is none.
    if (const auto words = textFields_.find(i); words != textFields_.end() && !inputField(i)) {
        typingNotes_.erase(i);
        stillTyped_.erase(i);
        if (ValueLabel* label = inputs_(i)) label->setTypedCaption(text);
        if (!reapplied) words->second.keep(text);
        return;
    }
    TypedNumber read = ReadTypedNumber(text);
    // A value complete as no number ("12e" left) taken again as it stands stays none.
    if (reapplied && read.exponentUnfinished && typingNotes_.count(i)) read = ReadCompleteNumber(text);
    // The row decides what the text holds; an input bound to none reads it as a row
    // with no unit and no limits would.
    const InputField* f = i >= 0 ? inputField(i) : nullptr;
    const TakenValue taken =
        (f ? *f : InputField(i, InputUnit::None, static_cast<Quantity*>(nullptr))).take(read, text, currentSettings());
    // A text that cannot be taken notes why for as long as it stands.
    if (taken.kind == TakenValue::Kind::Refused)
        typingNotes_[i] = taken.reason;
    else
        typingNotes_.erase(i);
    if (const auto held = heldTexts_.find(i); held != heldTexts_.end()) {
        // What the value held said goes with it, also on a row whose keystroke runs no
        // solve that would say the reasons anew.
        if (const auto said = solveNotes_.find(i); said != solveNotes_.end() && said->second == held->second.reason)
            solveNotes_.erase(said);
        heldTexts_.erase(held);
    }
    if (taken.kind == TakenValue::Kind::Held) heldTexts_[i] = {taken.quantity(), taken.text, taken.reason};
    ValueLabel* const label = inputs_(i);
    // A number whose exponent is still to be typed has no value of its own until it is
    // complete; an input that takes words holds no number at all.
    if (read.exponentUnfinished && taken.kind != TakenValue::Kind::Refused && label && !takesWords(i))
        stillTyped_[i] = text;
    else
        stillTyped_.erase(i);
    if (label) label->setTypedCaption(text);
    if (f) f->keep(taken);
}

void Bindings::showKeptText(int i, const QString& kept) {
    storeTyped(i, kept);
    if (editBoxShows_) editBoxShows_(i, kept);
}

Bindings::Completed Bindings::completeTyped(int i, const QString& typed) {
    ValueLabel* const label = i >= 0 ? inputs_(i) : nullptr;
    const InputField* f = inputField(i);
    if (!label || (!f && takesWords(i)) || typingNotes_.count(i)) return Completed::AsTyped;
    // A number whose exponent was still to be typed ("12e", "1e-") is no number once the
    // value is complete; the input shows it as typed, whatever the window showed of it
    // meanwhile ("12").
    if (!ReadTypedNumber(typed).exponentUnfinished) return Completed::AsTyped;
    const QString reason = ReadCompleteNumber(typed).reason;
    typingNotes_[i] = reason;
    heldTexts_.erase(i);
    stillTyped_.erase(i);
    label->setTypedCaption(typed);
    if (f) f->keep(TakenValue::Refusal(reason));
    return Completed::NoNumber;
}

TypedNumber Bindings::readInput(int i) const {
    const ValueLabel* label = inputs_(i);
    if (!label) return {};
    const QString text = label->caption();
    // The form's note that the value completed as no number is what marks it complete;
    // the next keystroke into the input takes the note away, and the text is typed again.
    const TypedNumber typed = ReadTypedNumber(text);
    return typed.exponentUnfinished && typingNotes_.count(i) ? ReadCompleteNumber(text) : typed;
}

bool Bindings::showsHint(int i) const {
    // A caption that is no number over a blank field, with no note that it was typed
    // so, is none of the window's values: a hint the window shows in an empty input.
    const InputField* f = inputField(i);
    const ValueLabel* label = inputs_(i);
    return f && f->bound() && f->kept().blank() && label && !label->isBlank() && !typingNotes_.count(i) &&
           ReadTypedNumber(label->caption()).kind == TypedNumber::Kind::NotNumber;
}

Bindings::OnShow Bindings::textOnShow(int index) const {
    const InputField* f = inputField(index);
    const ValueLabel* label = inputs_(index);
    if (!f || !f->bound() || !label) return OnShow::OtherText;
    const QString shown = label->caption();
    if (!f->meaning.word.isEmpty() && shown.compare(f->meaning.word, Qt::CaseInsensitive) == 0) return OnShow::Word;
    return shown.compare(f->shownText(f->kept(), currentSettings()), Qt::CaseInsensitive) == 0 ? OnShow::OwnText
                                                                                               : OnShow::OtherText;
}

}  // namespace molvane
