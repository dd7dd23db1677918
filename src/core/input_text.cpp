/*
 * Rounds through a 12-digit text, so .700000000000002 becomes .7; zero and non-finite values skip
 * that step.
 */
#include "core/input_text.h"

#include <cmath>

#include "core/number_text.h"

namespace molvane {

QString TypedNumberText(double shown) {
    if (std::isfinite(shown) && shown != 0) shown = QString::number(shown, 'g', 12).toDouble();
    return NumberText(shown).trimmed();
}

}  // namespace molvane
