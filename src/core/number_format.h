#pragma once
// Shown numbers are cut (never rounded) to the precision in force and then written
// as text. FormatDecimals gives the fixed-decimal form (".5000"); the display
// routines put the number text (" .5") of the cut value in front of a unit label.
//
// Every display routine returns a Shown: `display` is the value before it was cut,
// `value` the cut value (what windows keep as DisplayValue) and `text` the number
// text followed by the label.

#include "core/settings.h"

#include <QtCore/QString>

namespace molvane {

struct Shown {
    double display = 0;  // converted value, before truncation
    double value = 0;    // after truncation: the register of the last display value
    QString text;        // NumberText(value) + label
};

// Cuts value toward zero to the precision in force (CfgOpt index 0) and writes it
// back; returns it with exactly that many decimals, no zero before the point
// (".5000", "-12.3456") and never a minus sign on zero. Repairs the settings for
// good: DecimalPlaces below 1 becomes 4, a precision below 1 becomes DecimalPlaces.
// A value that is not a number is left as it is; so is one whose scaled product
// leaves the double range (its text then shows it with the decimals in force).
QString FormatDecimals(double& value, Settings& s);

// The same cut and text at a given number of decimals (1 or more), settings aside.
QString FormatDecimalsAt(double& value, int places);

// The second half of every display routine: cuts the converted value and puts its
// number text in front of label.
Shown ShowValue(double converted, Settings& s, const QString& label);

// Display routines without a unit conversion. The first four cut the caller's value.
Shown FmtSeconds(double& value, Settings& s);       // " 12.3456  seconds"
Shown FmtSecondsShort(double& value, Settings& s);  // " 12.3456  s"
Shown FmtDegreesText(double& value, Settings& s);   // " 12.3456  degrees"
Shown FmtPlain(double& value, Settings& s);         // " 12.3456"
// Leaves the caller's value alone and shows the fixed-decimal text itself:
// "12.3456  degrees", "2.0000  degrees".
Shown FmtDegrees(double value, Settings& s);

}  // namespace molvane
