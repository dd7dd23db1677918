#pragma once
// Small helpers every solver shares: its status, the sign function, a store that
// keeps a target when a step cannot be formed, and the message that asks for more
// or fewer given values.

#include <QtCore/QString>
#include <cmath>

namespace molvane {

// -1, 0 or 1 by the sign of x (0 for a value that is not a number).
inline double Sgn(double x) { return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0); }

// Stores `value` only when it could be formed (a division by zero, the root of a
// negative number or an overflow leaves the target as it was). False when skipped.
inline bool StoreIfFinite(double& target, double value) {
    if (!std::isfinite(value)) return false;
    target = value;
    return true;
}

// "Increase by 1", "Decrease by 2" or "" when `given` equals `wanted`.
inline QString InputCountMessage(int given, int wanted) {
    if (given > wanted) return QStringLiteral("Decrease by %1").arg(given - wanted);
    if (given < wanted) return QStringLiteral("Increase by %1").arg(wanted - given);
    return QString();
}

}  // namespace molvane
