#pragma once
// Driving a time-distance window in tests as a user does: the settings the windows'
// worked examples are stated in, opening a window, and typing into an input.

#include <QtCore/QString>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <initializer_list>
#include <memory>
#include <utility>

#include "core/case_opening.h"
#include "core/settings.h"
#include "forms/form.h"

namespace molvane::test {

// Imperial lengths, f/s primary and secondary speeds, g = 32.2.
inline Settings ImperialFpsSettings() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Speed2Mph, 0);
    s.set(opt::Speed2Fps);
    s.Gravity = 32.2;
    return s;
}

// The unit settings the shown-number tables are stated in: "f/s" (ImperialFpsSettings),
// "M/H" (miles per hour primary, f/s secondary), "metric" (km/h and m/s, metres),
// "rate" (f/s with the deceleration or acceleration typed as a rate) and
// "2 decimals" (f/s shown with two decimals).
inline Settings UnitSettings(const QString& name) {
    Settings s = ImperialFpsSettings();
    if (name == u"M/H") {
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedMph);
    } else if (name == u"metric") {
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedKph);
        s.set(opt::Speed2Fps, 0);
        s.set(opt::Speed2Mps);
        s.set(opt::Imperial, 0);
        s.set(opt::Metric);
    } else if (name == u"rate") {
        s.set(opt::AccelFactor, 0);
        s.set(opt::AccelRate);
    } else if (name == u"2 decimals") {
        s.DecimalPlaces = 2;
        s.CfgOpt[opt::DecimalPlacesInForce] = 2;
    }
    s.Gravity = GravityFor(s);
    return s;
}

// A window of class W, sized and loaded as the program opens one.
template <class W>
std::unique_ptr<W> OpenWindow(int width = 1100, int height = 700) {
    auto w = std::make_unique<W>();
    w->resize(width, height);
    w->load();
    return w;
}

// The same, with the case file `fileName` handed to its load (as the open-file router
// or a hand-over opens a window).
template <class W>
std::unique_ptr<W> OpenWindowWith(const QString& fileName, int width = 1100, int height = 700) {
    auto w = std::make_unique<W>();
    w->resize(width, height);
    w->setOpening(OpeningWith(fileName));
    w->load();
    return w;
}

// Clicks input `index` and types `text` over its caption with key events, as a user
// does: the window previews every key, the edit box receives what it lets through.
// An empty text deletes the caption.
inline void Type(Form& w, int index, const QString& text) {
    w.Label_Click(index);
    QLineEdit* box = w.TextS;
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}

// Types a case, input by input in the order given.
inline void Type(Form& w, std::initializer_list<std::pair<int, const char*>> inputs) {
    for (const auto& [index, text] : inputs) Type(w, index, QString::fromUtf8(text));
}

}  // namespace molvane::test
