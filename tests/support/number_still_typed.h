#pragma once
// A number whose exponent is still to be typed ("12e") stands in the edit box with no
// value of its own: while it stands, a window that computes as keys are typed shows what
// it shows for a word typed there ("abc"), the reasons aside, never the results of the
// number before it ("12"). Once left with Enter it is no number and says so; typed on to
// a whole number it gives that number's results. ExpectNoResultsOfANumberStillTyped
// checks one window so, typed with real keys; NumberStillTypedTest::expectOfEach checks
// a table of an area's windows.

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/current_settings.h"
#include "forms/form.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::test {

// What the window shows beside its inputs and message lines: each label's and button's
// text, empty where it is not on show.
inline QStringList ShownBesideInputs(const Form& w) {
    const std::vector<QLabel*> lines = w.bindings().messageLabels();
    QStringList out;
    for (QLabel* l : w.findChildren<QLabel*>()) {
        if (qobject_cast<ValueLabel*>(l) || std::find(lines.begin(), lines.end(), l) != lines.end()) continue;
        out << (l->isVisibleTo(&w) ? l->text() : QString());
    }
    for (QAbstractButton* b : w.findChildren<QAbstractButton*>()) out << (b->isVisibleTo(&w) ? b->text() : QString());
    return out;
}

// The texts two readings of ShownBesideInputs differ in, "'this' where 'that'".
inline std::string ShownDifference(const QStringList& got, const QStringList& want) {
    QStringList d;
    for (qsizetype k = 0; k < std::max(got.size(), want.size()); ++k) {
        const QString a = k < got.size() ? got[k] : QString(), b = k < want.size() ? want[k] : QString();
        if (a != b) d << QStringLiteral("'%1' where '%2'").arg(a, b);
    }
    return d.join(QStringLiteral("; ")).toStdString();
}

// Over the case `typed`, "12", "abc", "12e" and "12e0" typed over input `input`, which
// takes 12.
inline void ExpectNoResultsOfANumberStillTyped(Form& w, const std::vector<std::pair<int, const char*>>& typed,
                                               int input) {
    TypeIntoInput(w, typed);
    TypeOver(w, input, QStringLiteral("12"));
    const QStringList ofTwelve = ShownBesideInputs(w);
    TypeOver(w, input, QStringLiteral("abc"));
    const QStringList ofWord = ShownBesideInputs(w);
    ASSERT_NE(ShownDifference(ofWord, ofTwelve), "");  // 12 has results a word has not
    TypeOver(w, input, QStringLiteral("12e"));
    EXPECT_EQ(ShownDifference(ShownBesideInputs(w), ofWord), "") << "typed";
    EXPECT_EQ(w.bindings().inputNote(input), "");  // nothing said while it is typed
    PressKey(w.TextS, Qt::Key_Return);
    EXPECT_EQ(w.Label(input)->caption(), "12e");
    EXPECT_EQ(ShownDifference(ShownBesideInputs(w), ofWord), "") << "left";
    EXPECT_TRUE(w.bindings().reasonOnShow(input).contains(QStringLiteral("Not a number")))
        << w.bindings().reasonOnShow(input).toStdString();
    TypeOver(w, input, QStringLiteral("12e0"));
    EXPECT_EQ(ShownDifference(ShownBesideInputs(w), ofTwelve), "") << "12e0";
}

// One window of a table: opened afresh, the case typed, then "12e" over `input`, which
// takes 12 in the typed case.
struct StillTypedWindow {
    const char* name;
    std::function<std::unique_ptr<Form>()> open;
    std::vector<std::pair<int, const char*>> typed;
    int input;
};

// Opens a window of type W at a size that shows it whole; `first` (a mode chosen, a box
// ticked) is done before anything is typed.
template <class W>
std::function<std::unique_ptr<Form>()> OpensForStillTyped(std::function<void(W&)> first = {}) {
    return [first] {
        std::unique_ptr<W> w = OpenWindow<W>(1300, 850);
        if (first) first(*w);
        return std::unique_ptr<Form>(std::move(w));
    };
}

class NumberStillTypedTest : public MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = FpsWithFpsSecondary();
    }

    static void expectOfEach(const std::vector<StillTypedWindow>& windows) {
        for (const StillTypedWindow& k : windows) {
            SCOPED_TRACE(k.name);
            std::unique_ptr<Form> w = k.open();
            ExpectNoResultsOfANumberStillTyped(*w, k.typed, k.input);
        }
    }
};

}  // namespace molvane::test
