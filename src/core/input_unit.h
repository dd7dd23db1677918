#pragma once
// The units a window's inputs are typed in and their conversions, apart from the window
// base (forms/form.h), so a model or a table that names an input's unit does not
// include the whole window toolkit.

#include <QtCore/QString>

namespace molvane {

struct Settings;

// The unit an input is typed in: its number is converted to the kept (internal) value
// when typed and back to the configured unit when the window re-displays.
enum class InputUnit {
    None,                // kept as typed (seconds, percent, counts)
    Factor,              // drag factor or rate, as configured; kept as a factor of g
    Length,              // feet or metres; kept in feet
    Speed,               // the primary speed unit; kept in feet per second
    Weight,              // pounds or kilograms, as configured; kept in pounds
    Inches,              // inches or centimetres; kept in inches
    Depth,               // inches or centimetres; kept in feet (a crush depth)
    Energy,              // ft*lbf, lbf*m, N*ft or N*m by the weight and length units; kept in ft*lbf
    StiffnessPerLength,  // lbf/in, lbf/cm, N/in or N/cm; kept in lbf/in (a stiffness A)
    StiffnessPerArea,    // lbf/in^2, lbf/cm^2, N/in^2 or N/cm^2; kept in lbf/in^2 (a stiffness B)
    MomentOfInertia,     // lb*ft*s^2 or kg*m^2 by the primary speed unit; kept in lb*ft*s^2
    Temperature,         // degrees F or C; kept in degrees F
    Pressure,            // PSI or BAR; kept in psi
    Illuminance,         // foot-candles, or lux with metric lengths; kept in foot-candles
};

// A kept value as it is shown in its input's unit (full precision).
double ShownInUnit(InputUnit unit, double kept, const Settings& s);
// A value typed in an input's unit as it is kept (internal units).
double KeptInUnit(InputUnit unit, double typed, const Settings& s);
// The unit label of a stiffness input ("lbf/in ", "N/cm^2 ").
QString StiffnessUnitLabel(InputUnit unit, const Settings& s);
// The text of an input that keeps its value in its caption, shown again (a re-display,
// a change of units, a case read): the value in the unit on show to 12 significant
// digits, so what the user typed reads back as typed (".7", not the conversion's
// ".700000000000002") and no input shows 15 digits of noise.
QString InputDisplayText(double shown);

}  // namespace molvane
