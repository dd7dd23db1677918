/*
 * Changes a progress bar with its updates switched off, then queues one repaint; an equal value
 * does nothing.
 */
#include "forms/bar_value.h"

#include <QtWidgets/QProgressBar>

namespace molvane {

void SetBarValue(QProgressBar& bar, int value) {
    if (bar.value() == value) return;
    const bool updates = bar.updatesEnabled();
    bar.setUpdatesEnabled(false);
    bar.setValue(value);
    bar.setUpdatesEnabled(updates);
    bar.update();
}

}  // namespace molvane
