#pragma once
// Shown numbers are cut (never rounded) to the display precision and then written
// as text. FormatDecimals gives the fixed-decimal form (".5000"); the display
// routines put the number text (" .5") of the cut value in front of a unit label.
//
// Every display routine returns a Shown: `display` is the value before it was cut,
// `value` the cut value (what windows keep as DisplayValue) and `text` the number
// text followed by the label.

#include <QtCore/QString>

namespace molvane {

struct Settings;

struct Shown {
    double display = 0;  // converted value, before truncation
    double value = 0;    // after truncation: the register of the last display value
    QString text;        // NumberText(value) + label
};

// The shown text without the blank that stands for a plus sign, for a value read as
// the results beside it are ("61.436  degrees", not " 61.436  degrees").
inline Shown WithoutSignBlank(Shown shown) {
    shown.text = shown.text.trimmed();
    return shown;
}

// The number of decimals shown: the configured display precision (DecimalPlaces),
// a setting below 1 counting as 4. Routines that show a value at another precision
// pass their own.
struct NumberFormat {
    int places = 4;
    static NumberFormat From(const Settings& s);
};

// Cuts value toward zero to the precision and writes it back; returns it with
// exactly that many decimals, no zero before the point (".5000", "-12.3456") and
// never a minus sign on zero. A value that is not a number is left as it is; so is
// one whose scaled product leaves the double range (its text then shows it with the
// decimals in force).
QString FormatDecimals(double& value, NumberFormat fmt);
// The same at the settings' display precision. The settings are only read: a
// precision below 1 shows four decimals and stays as the user has it.
inline QString FormatDecimals(double& value, const Settings& s) { return FormatDecimals(value, NumberFormat::From(s)); }

// The number text of a value cut to the precision, without the sign blank (".75",
// "30", "-1.5"): how inputs and plain results are written into labels and formulae.
QString TrimmedNumberText(double value, NumberFormat fmt);
inline QString TrimmedNumberText(double value, const Settings& s) {
    return TrimmedNumberText(value, NumberFormat::From(s));
}

// The same cut and text at a given number of decimals (1 or more), settings aside.
QString FormatDecimalsAt(double& value, int places);
// The cut alone, without the text: for a computation that cuts many values as it goes.
double CutDecimals(double value, int places);
inline double CutDecimals(double value, NumberFormat fmt) { return CutDecimals(value, fmt.places); }
// A value taken down (toward minus infinity, no lift) to five decimals: the sines,
// cosines and scale products the vehicle drawings place an outline with, so a drawing
// lands on the same picture units each time.
double FloorToFiveDecimals(double value);

// The second half of every display routine: cuts the converted value and puts its
// number text in front of label.
Shown ShowValue(double converted, NumberFormat fmt, const QString& label);
inline Shown ShowValue(double converted, const Settings& s, const QString& label) {
    return ShowValue(converted, NumberFormat::From(s), label);
}

// Display routines without a unit conversion. The first four cut the caller's value.
Shown FmtSeconds(double& value, const Settings& s);       // " 12.3456  seconds"
Shown FmtSecondsShort(double& value, const Settings& s);  // " 12.3456  s"
Shown FmtDegreesText(double& value, const Settings& s);   // " 12.3456  degrees"
Shown FmtPlain(double& value, const Settings& s);         // " 12.3456"
// Leaves the caller's value alone and shows the fixed-decimal text itself:
// "12.3456  degrees", "2.0000  degrees".
Shown FmtDegrees(double value, const Settings& s);

}  // namespace molvane
