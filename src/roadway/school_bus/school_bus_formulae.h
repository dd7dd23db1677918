#pragma once
// The formula lines of the school bus diagram: each formula in symbols, and the same
// with the numbers put in, written from values the caller has already cut to the
// shown decimals.

#include <QtCore/QString>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::sbs {

QString BrakingFormula();   // "bkDist = V * (V / decRate) - ..."
QString ReactionFormula();  // "prDist = V * 2.5"

// "194.4642 = 66.0000 * (5.8928) - (388.9285) / 2": the braking distance, V, the
// braking time and decRate times its square, each cut where it is written.
QString BrakingNumbers(double brakingDistance, double speed, double rate, const Settings& s);
// "165.0000 = 66.0000 * 2.5"
QString ReactionNumbers(double reactionDistance, double speed, const Settings& s);
// "SSD = 359.4642 = prDist (165) + bkDist (194.4642)"
QString SsdLine(double reactionDistance, double brakingDistance, const Settings& s);
// "SSD + 35 + 25 = 419.4642": the two lengths added in the order given.
QString SsdPlusLine(double first, double second, double ssd, const Settings& s);

}  // namespace molvane::sbs
