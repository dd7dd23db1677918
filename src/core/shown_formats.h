#pragma once
// The display formats a window binds its controls with: a value in internal units
// shown in the configured unit and precision. Each is a plain function, so a window
// with a format of its own passes its own function in the same place.

#include <QtCore/QString>

#include "core/show_format.h"

namespace molvane {

struct Settings;

namespace shows {
// The number cut to the decimals, without unit or sign blank: ".7", "30".
QString Number(double v, const Settings& s);
// A drag or acceleration factor as a factor or a rate, as configured, as Number.
QString Factor(double v, const Settings& s);
// With the configured unit's label, as the display routines write it (" 39.32  ft").
QString Length(double v, const Settings& s);
// A length kept in inches, in inches or centimetres (" 205.7142  in").
QString LengthIn(double v, const Settings& s);
QString SpeedPrimary(double v, const Settings& s);
QString SpeedSecondary(double v, const Settings& s);
QString AccelPrimary(double v, const Settings& s);
QString AccelSecondary(double v, const Settings& s);
QString Seconds(double v, const Settings& s);       // " 2.6619  seconds"
QString SecondsShort(double v, const Settings& s);  // " 2.6619  s"
QString Degrees(double v, const Settings& s);       // "28.2054  degrees"
// The number alone in the configured decimals, with the sign blank of a positive
// number (" 12.3456").
QString Plain(double v, const Settings& s);
// As Plain with the unit word: " 12.3456  degrees".
QString DegreesText(double v, const Settings& s);
QString Weight(double v, const Settings& s);  // " 3000  lbs" (lb) or in kg
// A length kept in feet, in inches or centimetres (" 62.4  in").
QString FeetAsInches(double v, const Settings& s);
// An energy in the configured force and length units (" 1200  ft*lbf").
QString Energy(double v, const Settings& s);
// A speed in ft/s times a weight in lb, in the primary speed unit times the weight
// unit: " 120000  f/s*lbs".
QString Momentum(double v, const Settings& s);
}  // namespace shows

// Whether a result `v` (internal units) can be shown plainly: it is finite and its
// number text needs no exponent (IsPlainNumberText: at most 15 integer digits). A
// result beyond that is no result a case gives, but one grown from an overflow; no
// smaller size is refused. `format` is the label's, for a rule that reads it.
bool ShowsPlainly(double v, ShowFormat format, const Settings& s);
// The same rule for a value on its own: a typed value or a working value a window
// checks before any label shows it.
bool ShowsPlainly(double v);

}  // namespace molvane
