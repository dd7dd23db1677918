#pragma once
// A window walk over the case the registry walks type: the window opened as the menu
// opens it, in the first of its views that shows inputs, its typical case typed
// (registered_windows.h) or, for a window without one whose case as it opens shows
// nothing, a case of ones: its empty inputs on show typed 1, in order, until it shows
// results. What the window shows is read from every label that is no input, and every
// button.

#include <QtCore/QHashFunctions>
#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/input_unit.h"
#include "core/keypad.h"
#include "core/module_registry.h"
#include "core/quantity.h"
#include "core/typed_number.h"
#include "forms/bindings.h"
#include "forms/form.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/value_label.h"
#include "registered_windows.h"
#include "support/key_typing.h"
#include "support/layout_check.h"

namespace molvane::test {

// Windows the case walks leave out, and why (the impossible-input walk checks each).
struct LeftOutWindow {
    const char* tag;
    const char* reason;
};
inline const std::vector<LeftOutWindow>& LeftOutWindows() {
    static const std::vector<LeftOutWindow> v = {
        {"FKeys", "the function-key help: buttons, no inputs"},
        {"ILink", "the internet links: buttons, no inputs"},
        {"Reports", "the printing window is no form"},
        {"DAZ", "the vehicle look-up picks from lists: no typed inputs"},
        {"AS", "the exchange files window shows each item as its file gives it, a text: no number inputs"},
        {"D3I", "an information page: no inputs"},
        {"GSR", "an information page: no inputs"},
    };
    return v;
}

inline bool LeftOut(const std::string& tag) {
    return std::any_of(LeftOutWindows().begin(), LeftOutWindows().end(),
                       [&](const LeftOutWindow& w) { return tag == w.tag; });
}

inline std::vector<std::string> WalkedWindowTags() {
    std::vector<std::string> tags;
    for (const std::string& tag : RegisteredWindowTags())
        if (!LeftOut(tag)) tags.push_back(tag);
    return tags;
}

// A run of digits with its sign and decimals, as a window writes them (not a part of a
// word: "V1", "F10").
inline const QRegularExpression& ShownDigits() {
    static const QRegularExpression re(
        QStringLiteral(R"((?<![A-Za-z_.\d])(-?)(\d[\d,]*(?:\.\d*)?|\.\d+)(?![A-Za-z]))"));
    return re;
}

inline bool HoldsNumber(const QString& text) { return ShownDigits().match(text).hasMatch(); }

// Whether a text reads as a result: it starts with its number (" 88  ft", "45 degrees")
// or gives it after an equals sign or a colon ("DV1 = 12 f/s", "Time: 2 seconds"), not
// a caption that names a number ("Entry 3", "Critical Turnaway (.7)").
inline bool ReadsAsResult(const QString& text) {
    static const QRegularExpression re(QStringLiteral(R"((^\s*|[=:]\s*)-?(\d|\.\d))"));
    return text.contains(re);
}

// The controls whose texts a walk reads, in the window's order: every label that is
// no input, and every button.
inline std::vector<QWidget*> ReadControls(const Form& form) {
    std::vector<QWidget*> out;
    for (QLabel* l : form.findChildren<QLabel*>())
        if (!qobject_cast<ValueLabel*>(l)) out.push_back(l);
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) out.push_back(b);
    return out;
}

// What each of the controls shows, by its place among them; empty: not on show.
using ShownList = std::vector<QString>;
inline ShownList ShownTexts(const Form& form, const std::vector<QWidget*>& controls) {
    ShownList out;
    out.reserve(controls.size());
    for (const QWidget* c : controls) {
        if (!c->isVisibleTo(&form))
            out.emplace_back();
        else if (const auto* l = qobject_cast<const QLabel*>(c))
            out.push_back(l->text());
        else
            out.push_back(static_cast<const QAbstractButton*>(c)->text());
    }
    return out;
}

inline QString At(const ShownList& shown, size_t k) { return k < shown.size() ? shown[k] : QString(); }

// What picture `p` of `form` draws, by a digest of its pixels (empty: not on show):
// two readings differ where it was drawn otherwise.
inline QString DrawnOn(const Form& form, PictureBox* p) {
    if (!p->isVisibleTo(&form)) return {};
    const QImage image = p->Render();
    return QStringLiteral("drawn %1").arg(qHashBits(image.constBits(), size_t(image.sizeInBytes())), 0, 16);
}

// How far bar `b` of `form` is filled (empty: not on show).
inline QString FilledOf(const Form& form, const QProgressBar* b) {
    return b->isVisibleTo(&form) ? QStringLiteral("filled %1 of %2").arg(b->value()).arg(b->maximum()) : QString();
}

inline QString Quoted(const QString& text) {
    QString t = text.simplified();
    if (t.size() > 40) t = t.left(37) + QStringLiteral("...");
    return QLatin1Char('"') + t + QLatin1Char('"');
}

// What a window shows once a case is typed: each control read by its name among the
// window's controls (a control made while typing has no place to compare by).
using ShownByName = std::map<QString, QString>;

// A case as typed: each input's index and text, in the order typed.
using TypedCase = std::vector<std::pair<int, QString>>;

// The ways a user types a case, by the names the walks' lists give them.
inline const QString KeyByKey = QStringLiteral("key by key");
inline const QString PastedWhole = QStringLiteral("pasted whole");
inline const QString Reversed = QStringLiteral("in reverse order");
inline const QString OnThePad = QStringLiteral("on the number pad");
inline const QString OverAFirstValue = QStringLiteral("over a first value");
inline const QString BackspacedInTheMiddle = QStringLiteral("with a Backspace in the middle");
// The ways a case is typed into a fresh window, against the case typed key by key.
inline const std::vector<QString>& OtherWays() {
    static const std::vector<QString> ways = {PastedWhole, Reversed, OnThePad, OverAFirstValue, BackspacedInTheMiddle};
    return ways;
}
// A way tried with the second case is named after it.
inline const QString SecondCase = QStringLiteral("second case, ");

// The number-pad button that types `c`; -1 where the pad has none.
inline int PadButtonOf(QChar c) {
    if (c.isDigit()) return c.digitValue();
    if (c == u'.') return keypad::Point;
    if (c == u'-') return keypad::Minus;
    if (c == u'+') return keypad::Plus;
    return -1;
}

// A first value for an input, other than the case's: its number twice and one more.
inline QString FirstValueFor(const QString& text) {
    return QString::number(2 * ReadTypedNumber(text).value + 1, 'g', 8);
}

// The number of digits a text gives after its point ("73.33": 2, "100": 0).
inline int DecimalsOf(const QString& text) {
    const int point = text.indexOf(u'.');
    if (point < 0) return 0;
    int n = 0;
    for (int k = point + 1; k < text.size() && text[k].isDigit(); ++k) ++n;
    return n;
}

// Whether two texts of an input show one value: the same words, or numbers that agree
// to the digits either gives (a value shown cut to its decimals is the value).
inline bool ShowTheSameValue(const QString& one, const QString& other) {
    const QString a = one.trimmed(), b = other.trimmed();
    if (a.compare(b, Qt::CaseInsensitive) == 0) return true;
    const TypedNumber x = ReadCompleteNumber(a), y = ReadCompleteNumber(b);
    if (!x.isNumber() || !y.isNumber()) return false;
    const double within = std::pow(10.0, -std::min(DecimalsOf(a), DecimalsOf(b))) + 1e-9 * std::fabs(y.value);
    return std::fabs(x.value - y.value) <= within;
}

// The value input `i` of `form` computes with, as the window shows it: its bound field
// through the field's format, else its number in the unit on show. Null: the input is
// bound to no field, or its field is blank.
inline QString ComputedWithText(const Form& form, int i) {
    const InputField* f = form.bindings().inputField(i);
    if (!f || !f->bound() || f->kept().blank()) return {};
    const Settings& s = currentSettings();
    const double kept = f->kept().or0();
    if (f->format) return f->format(kept, s).trimmed();
    return QString::number(ShownInUnit(f->unitNow(), (kept - f->conversion.keptOffset) / f->conversion.keptPerTyped, s),
                           'g', 12);
}

class CaseWalk : public RegisteredWindowTest {
protected:
    void SetUp() override {
        RegisteredWindowTest::SetUp();
        // A window opened again starts from the same case as the first time: no last
        // case is kept or read.
        handoverFlags().AutoLoadOn = false;
        handoverFlags().AutoSaveOn = false;
    }

    // Opens the window as the menu does and types its case; notes what it shows as it
    // opens and for the case. False when the window is no form.
    bool open(const ModuleInfo& m) {
        if (!openUntyped(m)) return false;
        controls = ReadControls(*form);
        opened = ShownTexts(*form, controls);
        typeCase(m, form);
        typedCase.clear();
        typedInOrder.clear();
        if (const auto it = TypicalInputs().find(m.tag); it != TypicalInputs().end())
            for (const auto& [i, text] : it->second) {
                typedCase[i] = text;
                typedInOrder.emplace_back(i, text);
            }
        noteSolved();
        if (!TypicalInputs().count(m.tag) && !showsResults())
            for (const auto& [i, caption] : inputsOnShow()) {
                if (!caption.trimmed().isEmpty()) continue;
                TypeOver(*form, i, QStringLiteral("1"));
                typedCase[i] = QStringLiteral("1");
                typedInOrder.emplace_back(i, QStringLiteral("1"));
                noteSolved();
                if (showsResults()) break;
            }
        return true;
    }

    // A fresh window as the menu opens it, in the view that shows its inputs, with
    // nothing typed. False when the window is no form.
    bool openUntyped(const ModuleInfo& m) {
        closeStrayWindows();
        window = make(m);
        form = qobject_cast<Form*>(window.data());
        if (!form) return false;
        showInputs();
        return true;
    }

    // A window whose inputs are not on show as it opens is walked in the first of its
    // views that shows them.
    void showInputs() {
        if (inputsOnShow().empty())
            for (const FormView& v : form->layoutViews()) {
                v.show();
                if (!inputsOnShow().empty()) break;
            }
    }

    // What the window shows now is its solved case.
    void noteSolved() {
        controls = ReadControls(*form);
        solved = ShownTexts(*form, controls);
        bound.assign(controls.size(), false);
        std::set<const QWidget*> outputs;
        for (const Bindings::BoundOutput& o : form->bindings().boundOutputs()) outputs.insert(o.label);
        for (size_t k = 0; k < controls.size(); ++k) bound[k] = outputs.count(controls[k]) > 0;
    }

    // Whether the control at `k` may show a result of the solved case: a bound output
    // with a number, or a text that reads as a result.
    bool mayBeResult(size_t k) const { return bound[k] ? HoldsNumber(solved[k]) : ReadsAsResult(solved[k]); }

    // Whether the solved case shows a result the window did not show as it opened.
    bool showsResults() const {
        for (size_t k = 0; k < controls.size(); ++k)
            if (mayBeResult(k) && (bound[k] || solved[k] != At(opened, k))) return true;
        return false;
    }

    // Each input on show, with its caption.
    std::vector<std::pair<int, QString>> inputsOnShow() const {
        std::vector<std::pair<int, QString>> inputs;
        for (int i : form->Label.indices()) {
            ValueLabel* l = form->Label(i);
            if (l && l->isVisibleTo(form) && l->isEnabled() && !form->bindings().takesWords(i))
                inputs.emplace_back(i, l->caption());
        }
        return inputs;
    }

    QString nameOf(size_t k, const QString& text) const {
        const QString name = k < controls.size() ? controls[k]->objectName() : QString();
        return name.isEmpty() ? Quoted(text) : name + QLatin1Char(' ') + Quoted(text);
    }

    // Types `text` over input `i`, as the user types again into the input the edit
    // box already lies over.
    void typeOver(int i, const QString& text) {
        answers->sinceReset = 0;
        if (form->editLabelIndex() == i && form->TextS && form->TextS->isVisibleTo(form))
            TypeOverSelection(form->TextS, text);
        else
            TypeOver(*form, i, text);
    }
    // The same, the value then left with Enter, as a user ends it.
    void typeOverAndEnter(int i, const QString& text) {
        typeOver(i, text);
        if (window && form->editLabelIndex() == i && form->TextS) PressKey(form->TextS, Qt::Key_Return);
    }

    // Everything the window shows now, as the user reads it: every label and button
    // (an empty text when not on show) and every input's caption; with `pictures`, what
    // each picture on show draws and each bar's fill too.
    ShownByName shownNow(bool pictures = false) const {
        SettleLayouts();
        ShownByName out;
        std::map<QString, int> seen;
        const auto put = [&](const QWidget* w, const QString& text) {
            QString name =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            const int nth = seen[name]++;
            if (nth > 0) name += QStringLiteral("#%1").arg(nth);
            out[name] = text;
        };
        const std::vector<QWidget*> read = ReadControls(*form);
        const ShownList texts = ShownTexts(*form, read);
        for (size_t k = 0; k < read.size(); ++k) put(read[k], texts[k]);
        for (int i : form->Label.indices())
            if (const ValueLabel* l = form->Label(i))
                out[QStringLiteral("input %1").arg(i)] = l->isVisibleTo(form) ? l->caption() : QString();
        if (!pictures) return out;
        for (PictureBox* p : form->findChildren<PictureBox*>()) put(p, DrawnOn(*form, p));
        for (const QProgressBar* b : form->findChildren<QProgressBar*>()) put(b, FilledOf(*form, b));
        return out;
    }

    // The case the walks type into the window open() opened, as it stands now: the
    // typical case typed; where none was typed, a window that shows results as it opens
    // has its case in its inputs, each one on show typed again as it reads; one that
    // shows nothing typed at all takes ones, as the impossible-input walk types them,
    // until a number it shows changes.
    TypedCase walkedCase() {
        TypedCase typed = typedInOrder;
        if (typed.empty()) {
            for (const auto& [i, caption] : inputsOnShow())
                if (!caption.trimmed().isEmpty()) typed.emplace_back(i, caption);
            for (const auto& [i, text] : typed) TypeOver(*form, i, text);
        }
        if (typed.empty()) {
            const ShownByName before = shownNow();
            for (const auto& [i, caption] : inputsOnShow()) {
                TypeOver(*form, i, QStringLiteral("1"));
                typed.emplace_back(i, QStringLiteral("1"));
                const ShownByName now = shownNow();
                if (std::any_of(now.begin(), now.end(), [&](const auto& c) {
                        return !c.first.startsWith(QStringLiteral("input ")) && HoldsNumber(c.second) &&
                               (!before.count(c.first) || before.at(c.first) != c.second);
                    }))
                    break;
            }
        }
        return typed;
    }

    // Clicks the caption of each input on show that has one of its own (or, with
    // `only`, of that input alone), as a user points at the input: the window stays and
    // the click edits that input. What went wrong, else nothing; the clicks `skip`
    // names (inputs whose caption click ends the program today) are not made.
    QStringList clickEveryCaption(const std::set<int>& skip = {}, int only = -1) {
        QStringList out;
        std::set<const QLabel*> clicked;
        for (const auto& [i, text] : inputsOnShow()) {
            if ((only >= 0 && i != only) || skip.count(i) || !window) continue;
            ValueLabel* input = form->Label(i);
            QLabel* caption = input ? CaptionLabelOf(input) : nullptr;
            // A caption two inputs share is no one input's.
            if (!caption || !caption->isVisibleTo(form) || !clicked.insert(caption).second) continue;
            if (!input->isVisibleTo(form) || !input->isEnabled()) continue;
            const QString name = caption->text().simplified();
            answers->sinceReset = 0;
            QTest::mouseClick(caption, Qt::LeftButton, {}, QPoint(2, caption->height() / 2));
            if (!window) {
                out << QStringLiteral("the window closed at a click on %1").arg(Quoted(name));
                return out;
            }
            if (form->editLabelIndex() != i)
                out << QStringLiteral("a click on %1 edits input %2, not %3")
                           .arg(Quoted(name))
                           .arg(form->editLabelIndex())
                           .arg(i);
        }
        return out;
    }

    // Types `text` over input `i`, left with Enter where `leave` says so.
    void typeWay(int i, const QString& text, bool leave) {
        if (leave)
            typeOverAndEnter(i, text);
        else
            typeOver(i, text);
    }

    // Clicks number-pad button `k`, as the user does.
    void clickPad(int k) {
        if (QPushButton* b = form->frameNP()->CommandNP(k)) QTest::mouseClick(b, Qt::LeftButton);
    }

    // Ticks the "N" box on or off with a click; false when the pad is not on show
    // (or still is) after it.
    bool showPad(bool on) {
        QCheckBox* n = form->checkNP();
        if (n->isChecked() != on && n->isVisibleTo(form)) {
            // On the box and its letter, which is all of the check box a click ticks.
            QStyleOptionButton box;
            box.initFrom(n);
            box.text = n->text();
            const QRect ticks = n->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &box, n);
            QTest::mouseClick(n, Qt::LeftButton, {}, ticks.center());
        }
        return form->frameNP()->isVisibleTo(form) == on;
    }

    // Types the case into the fresh window on show the way `way` says (KeyByKey or one
    // of OtherWays; on the pad, a word the pad cannot type, the "X" of an unknown, is
    // typed on the keys); what went wrong on the way (the window closed, the pad not
    // there), else nothing.
    QStringList typeCaseWay(const QString& way, const TypedCase& typed) {
        TypedCase order = typed;
        if (way == Reversed) std::reverse(order.begin(), order.end());
        if (way == OnThePad && !showPad(true)) return {QStringLiteral("the number pad does not show")};
        for (const auto& [i, text] : order) {
            answers->sinceReset = 0;
            if (way == PastedWhole) {
                TypeOver(*form, i, text, 0);
            } else if (way == OnThePad &&
                       std::all_of(text.begin(), text.end(), [](QChar c) { return PadButtonOf(c) >= 0; })) {
                form->Label_Click(i);
                clickPad(keypad::Clear);
                for (const QChar c : text) clickPad(PadButtonOf(c));
                clickPad(keypad::Enter);
            } else if (way == OverAFirstValue) {
                typeWay(i, FirstValueFor(text), true);
                if (window) TypeOver(*form, i, text);
            } else if (way == BackspacedInTheMiddle) {
                form->Label_Click(i);
                if (QLineEdit* box = form->TextS) {
                    // A stray digit in the middle (before a single character), the caret
                    // moved back to just after it, and Backspace.
                    const int middle = text.size() > 1 ? int(text.size()) / 2 : 0;
                    box->selectAll();
                    TypeKeys(box, text.left(middle) + QLatin1Char('9') + text.mid(middle));
                    for (int k = middle; k < text.size(); ++k) PressKey(box, Qt::Key_Left);
                    PressKey(box, Qt::Key_Backspace);
                }
            } else {
                TypeOver(*form, i, text);
            }
            if (!window) return {QStringLiteral("the window closed typing input %1").arg(i)};
        }
        if (way == OnThePad && !showPad(false)) return {QStringLiteral("the number pad does not go")};
        return {};
    }

    QPointer<QWidget> window;
    Form* form = nullptr;
    std::vector<QWidget*> controls;  // of the window now open
    ShownList opened, solved;
    std::vector<bool> bound;
    std::map<int, QString> typedCase;                   // what the case typed into each input
    std::vector<std::pair<int, QString>> typedInOrder;  // the same, in the order typed
};

}  // namespace molvane::test
