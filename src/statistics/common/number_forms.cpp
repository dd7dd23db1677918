/*
 * Drops the single leading blank that NumberText puts before a number without a minus sign.
 */
#include "statistics/common/number_forms.h"

#include "core/number_text.h"

namespace molvane::stat {

QString PlainNumberText(double value) {
    QString t = NumberText(value);
    if (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    return t;
}

}  // namespace molvane::stat
