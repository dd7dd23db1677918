#include "statistics/common/number_forms.h"

#include "core/number_text.h"

namespace molvane::stat {

QString PlainNumberText(double value) {
    QString t = NumberText(value);
    if (t.startsWith(QLatin1Char(' '))) t.remove(0, 1);
    return t;
}

QString OrdinaryNumberText(double value) {
    QString t = PlainNumberText(value);
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QStringLiteral("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}

}  // namespace molvane::stat
