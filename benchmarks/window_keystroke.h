#pragma once
// One keystroke into a window's input, measured as a user makes it: the window is
// open and laid out offscreen with a case typed in, its input is being edited, and a
// key press and release reach the inline editor through the window's key preview.
// The editor's change handler then stores the value, recomputes and refreshes the
// labels. With a repaint the window is also painted at once, as the screen shows the
// keystroke.
//
// A window's benchmark is a KeystrokeCase and two registrations:
//
//   static void BM_MyWindowKeystroke(benchmark::State& s) { RunKeystroke(s, MyCase(), Repaint::No); }
//   BENCHMARK(BM_MyWindowKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
//
// Each run reports the median keystroke ("median_ms") beside the mean, and fails
// when a key does not reach the editor or the keystroke opens a message box.

#include <benchmark/benchmark.h>

#include <QtCore/QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "forms/form.h"

namespace molvane::bench {

struct KeystrokeCase {
    // Opens a loaded window, sized as the program opens one.
    std::function<std::unique_ptr<Form>()> open;
    // The case typed before measuring (input index, text), so every keystroke solves.
    std::vector<std::pair<int, QString>> given;
    // The input typed into, its text before the first keystroke, and the keys typed
    // in turn, each over the text's last character: the text keeps its length and
    // the case stays the same, so every keystroke does the same work.
    int input = 1;
    QString startText;
    QString keys;
};

// Opens a window of class W for a KeystrokeCase.
template <class W>
std::function<std::unique_ptr<Form>()> OpenWindowOf(int width = 1100, int height = 700) {
    return [width, height]() -> std::unique_ptr<Form> {
        auto w = std::make_unique<W>();
        w->resize(width, height);
        w->load();
        return w;
    };
}

enum class Repaint { No, Yes };

void RunKeystroke(benchmark::State& state, const KeystrokeCase& c, Repaint repaint);

}  // namespace molvane::bench
