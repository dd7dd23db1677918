// One keystroke in the vector (EDR) momentum window: a full angle-mode case typed in,
// then Angle3 edited. Each key overtypes the last digit of "20" with "1" or "0" in
// turn, so every keystroke stores the input and runs the solution, the vector diagram
// with its fitted scale, the speed legend, the angle lines and the restitution.
#include "momentum/vector/vector_window.h"
#include "window_keystroke.h"

using namespace molvane;
using namespace molvane::bench;

namespace {

const KeystrokeCase& VectorMomentumCase() {
    static const KeystrokeCase c{OpenWindowOf<vec::frmVector>(1300, 800),
                                 {{vec::DV1Lng, QStringLiteral("20")},
                                  {vec::Pdof1, QStringLiteral("30")},
                                  {vec::Angle2, QStringLiteral("140")},
                                  {vec::Angle3, QStringLiteral("20")},
                                  {vec::Angle4, QStringLiteral("60")},
                                  {vec::Weight1, QStringLiteral("3000")},
                                  {vec::Weight2, QStringLiteral("3500")}},
                                 vec::Angle3,
                                 QStringLiteral("20"),
                                 QStringLiteral("10")};
    return c;
}

void BM_VectorMomentumKeystroke(benchmark::State& state) { RunKeystroke(state, VectorMomentumCase(), Repaint::No); }
void BM_VectorMomentumKeystrokeRepaint(benchmark::State& state) {
    RunKeystroke(state, VectorMomentumCase(), Repaint::Yes);
}

}  // namespace

BENCHMARK(BM_VectorMomentumKeystroke)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VectorMomentumKeystrokeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);
