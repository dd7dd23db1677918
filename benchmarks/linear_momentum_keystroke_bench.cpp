// One keystroke in the 360 linear momentum window: a two-unit case typed in, then the
// weight of unit 1 edited, so every keystroke stores the inputs and solves. With one
// fragment a unit the keystroke also fills the result panels (delta-V, impulse, PDOF,
// energies, restitution) and the formula texts; with four fragments a unit it sums
// eight exit vehicles, and shows the departure and impact speeds only (the result
// panels belong to one fragment a unit), so it costs less. Both must still solve after
// the last keystroke.
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "momentum/linear/linear_momentum_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;
using namespace molvane::lm;

namespace {

void Enter(frmLM& w, int index, const QString& text) { w.enterInput(index, text); }

// A window with `fragments` fragments a unit, each fragment given its departure data.
std::function<std::unique_ptr<Form>()> OpenWithFragments(int fragments) {
    return [fragments]() -> std::unique_ptr<Form> {
        auto w = std::make_unique<frmLM>();
        w->resize(1200, 760);
        w->load();
        // Unit 1 from 180: an A1 of 0 turns it against its own departure, a case that
        // gives no possible result and so would measure no solve.
        Enter(*w, in::A1, QStringLiteral("180"));
        Enter(*w, in::A2, QStringLiteral("270"));
        w->Option1(fragments)->setChecked(true);
        w->Option2(fragments)->setChecked(true);
        w->refresh();
        for (int k = 1; k <= fragments; ++k) {
            w->Option3(k)->setChecked(true);
            w->Option4(k)->setChecked(true);
            Enter(*w, in::A3, QString::number(20 + 5 * k));
            Enter(*w, in::Weight1, QString::number(3000 / fragments));
            Enter(*w, in::Speed1, QString::number(40 - k));
            Enter(*w, in::A4, QString::number(50 + 5 * k));
            Enter(*w, in::Weight2, QString::number(4000 / fragments));
            Enter(*w, in::Speed2, QString::number(30 - k));
        }
        return w;
    };
}

bool Solved(Form& f) { return static_cast<frmLM&>(f).solved.status == SolveStatus::Solved; }

KeystrokeCase FragmentCase(int fragments, const QString& weight) {
    KeystrokeCase c{OpenWithFragments(fragments), {}, in::Weight1, weight, QStringLiteral("5050")};
    c.reachesSolve = Solved;
    return c;
}

const KeystrokeCase& OneFragmentCase() {
    static const KeystrokeCase c = FragmentCase(1, QStringLiteral("3000"));
    return c;
}

const KeystrokeCase& FourFragmentCase() {
    static const KeystrokeCase c = FragmentCase(4, QStringLiteral("750"));
    return c;
}

void BM_LinearMomentumKeystroke(benchmark::State& state) { RunKeystroke(state, OneFragmentCase(), Repaint::No); }
void BM_LinearMomentumKeystrokeFourFragments(benchmark::State& state) {
    RunKeystroke(state, FourFragmentCase(), Repaint::No);
}
void BM_LinearMomentumKeystrokeRepaint(benchmark::State& state) {
    RunKeystroke(state, OneFragmentCase(), Repaint::Yes);
}

}  // namespace

BENCHMARK(BM_LinearMomentumKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearMomentumKeystrokeFourFragments)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearMomentumKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
