#pragma once
// A window walk over the case the registry walks type: the window opened as the menu
// opens it, in the first of its views that shows inputs, its typical case typed
// (registered_windows.h) or, for a window without one whose case as it opens shows
// nothing, a case of ones: its empty inputs on show typed 1, in order, until it shows
// results. What the window shows is read from every label that is no input nor free
// text, and every button.

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "registered_windows.h"
#include "support/key_typing.h"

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
// no input nor free text, and every button.
inline std::vector<QWidget*> ReadControls(const Form& form) {
    std::vector<QWidget*> out;
    for (QLabel* l : form.findChildren<QLabel*>())
        if (!qobject_cast<ValueLabel*>(l) && !l->property("freeText").toBool()) out.push_back(l);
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

inline QString Quoted(const QString& text) {
    QString t = text.simplified();
    if (t.size() > 40) t = t.left(37) + QStringLiteral("...");
    return QLatin1Char('"') + t + QLatin1Char('"');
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
            if (l && l->isVisibleTo(form) && l->isEnabled() && !l->property("freeText").toBool())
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

    QPointer<QWidget> window;
    Form* form = nullptr;
    std::vector<QWidget*> controls;  // of the window now open
    ShownList opened, solved;
    std::vector<bool> bound;
    std::map<int, QString> typedCase;                   // what the case typed into each input
    std::vector<std::pair<int, QString>> typedInOrder;  // the same, in the order typed
};

}  // namespace molvane::test
