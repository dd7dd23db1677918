#pragma once
// What a DUVER3 window's own result texts must never show: an exponent or a run of
// more integer digits than any result can have ("1E+308 f/s", 80 digits of feet).

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace molvane::duver3::test {

inline bool HoldsNumberNoLabelCanHold(const QString& text) {
    static const QRegularExpression exponent(QStringLiteral(R"(\d[eE][-+]?\d)"));
    static const QRegularExpression longRun(QStringLiteral(R"(\d{14,})"));
    return text.contains(exponent) || text.contains(longRun);
}

}  // namespace molvane::duver3::test
