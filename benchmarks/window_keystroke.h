#pragma once
// One keystroke into a window's input, measured as a user makes it: the window is
// open and laid out offscreen with a case typed in, its input is being edited, and a
// key press and release reach the inline editor through the window's key preview.
// The editor's change handler then stores the value, recomputes and refreshes the
// labels. With a repaint, what the keystroke changed is also painted at once (the
// update requests it left, each widget its changed region), as the screen's next frame
// shows the keystroke.
//
// A window's benchmark is a KeystrokeCase and two registrations:
//
//   static void BM_MyWindowKeystroke(benchmark::State& s) { RunKeystroke(s, MyCase(), Repaint::No); }
//   BENCHMARK(BM_MyWindowKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
//
// Each run reports the median keystroke ("median_ms") beside the mean, and the median
// processor time of the thread ("median_cpu_ms": what the keystroke costs whatever else
// the machine runs), and fails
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
    // Brings the opened window into the state measured (a view with a case and its
    // graph) before the case above is typed.
    std::function<void(Form&)> prepare{};
    // When set, the input typed into is the first one the window shows after
    // `prepare`, its text as it stands (or "1" when blank), and the keys turn its last
    // digit over to a neighbour and back: any window can be measured without a case
    // written for it.
    bool firstShownInput = false;
    // When set, the state after the last keystroke must pass it (the case still
    // solves): a keystroke that stops short of the work it is named for fails.
    std::function<bool(Form&)> reachesSolve{};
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

// The first input the window shows and takes keys in, or NoShownInput when it shows
// none (0 is an input of its own in some windows, "Distance 0" of the off-tracking one).
inline constexpr int NoShownInput = -1;
int FirstShownInput(Form& w);

}  // namespace molvane::bench
