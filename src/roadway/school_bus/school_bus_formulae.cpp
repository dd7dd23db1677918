/*
 * Turns stopping distances into display text, keeping no state: the distances come from the
 * caller, and only the braking time, its square term and the sums are worked out here.
 */
#include "roadway/school_bus/school_bus_formulae.h"

#include "core/number_format.h"

namespace molvane::sbs {

namespace {

// The fixed-decimal text of a value cut to the shown decimals (".3478", "165.0000").
QString Fixed(double v, const Settings& s) { return FormatDecimals(v, s); }
// The plain number text with its sign blank (" 165", " 194.4642").
QString Plain(double v, const Settings& s) { return FmtPlain(v, s).text; }

}  // namespace

QString BrakingFormula() { return QStringLiteral("bkDist = V * (V / decRate) - decRate * (V / decRate) ^ 2 / 2"); }

QString ReactionFormula() { return QStringLiteral("prDist = V * 2.5"); }

QString BrakingNumbers(double brakingDistance, double speed, double rate, const Settings& s) {
    // The rate must not be 0; ComputeStopDistances returns before this call unless it is above 0.
    // The time stays uncut for the square term: 66 / 11.2 shows 5.8928, yet the term shows
    // 388.9285, where squaring 5.8928 would give about 388.921.
    const double time = speed / rate;
    return Fixed(brakingDistance, s) + QStringLiteral(" = ") + Fixed(speed, s) + QStringLiteral(" * (") +
           Fixed(time, s) + QStringLiteral(") - (") + Fixed(rate * time * time, s) + QStringLiteral(") / 2");
}

QString ReactionNumbers(double reactionDistance, double speed, const Settings& s) {
    return Fixed(reactionDistance, s) + QStringLiteral(" = ") + Fixed(speed, s) + QStringLiteral(" * 2.5");
}

QString SsdLine(double reactionDistance, double brakingDistance, const Settings& s) {
    // Plain's leading sign blank supplies the space after "SSD ="; inside the brackets it is
    // trimmed off.
    return QStringLiteral("SSD =") + Plain(brakingDistance + reactionDistance, s) + QStringLiteral(" = prDist (") +
           Plain(reactionDistance, s).trimmed() + QStringLiteral(") + bkDist (") + Plain(brakingDistance, s).trimmed() +
           QStringLiteral(")");
}

QString SsdPlusLine(double first, double second, double ssd, const Settings& s) {
    // The ssd itself is not written, it only enters the total.
    return QStringLiteral("SSD +") + Plain(first, s) + QStringLiteral(" +") + Plain(second, s) + QStringLiteral(" =") +
           Plain(first + second + ssd, s);
}

}  // namespace molvane::sbs
