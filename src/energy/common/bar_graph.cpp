/*
 * Turns a scale and a value into the fill of a progress bar: NextBarReading keeps the last
 * acceptable pair, and Bar::show draws their ratio in 10000 steps.
 */
#include "energy/common/bar_graph.h"

#include <QtWidgets/QProgressBar>
#include <algorithm>
#include <cmath>

#include "forms/bar_value.h"

namespace molvane::energy {

namespace {
constexpr int BarSteps = 10000;
}

BarReading NextBarReading(BarReading was, double scale, double value) {
    BarReading r = was;
    const auto f = static_cast<float>(scale);
    if (std::isfinite(f) && f > 0) r.scale = f;
    const auto v = static_cast<float>(value);
    if (std::isfinite(v) && v >= 0 && v <= r.scale) r.value = v;
    return r;
}

Bar::Bar(QWidget* parent) : bar_(new QProgressBar(parent)) {
    bar_->setRange(0, BarSteps);
    bar_->setValue(0);
    bar_->setTextVisible(false);
}

void Bar::show(double scale, double value) {
    reading_ = NextBarReading(reading_, scale, value);
    const double part = reading_.scale > 0 ? double(reading_.value) / double(reading_.scale) : 0;
    // The clamp matters when a smaller scale is taken but the value refused: 100/40 asked for 20
    // and -1 becomes 20/40, a ratio of 2, drawn as a full bar.
    const int steps = int(std::lround(std::clamp(part, 0.0, 1.0) * BarSteps));
    SetBarValue(*bar_, steps);
}

}  // namespace molvane::energy
