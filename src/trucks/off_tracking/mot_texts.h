#pragma once
// The texts of lengths and numbers that the off-tracking window's output panel and its
// graphics both write, each in the units and decimals on show.

#include <QtCore/QString>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::mot {

// A length in the shown unit with its unit label (" 40.5  ft"); empty for a value that
// is not finite.
inline QString LengthText(double feet, const Settings& s) {
    return std::isfinite(feet) ? FmtLengthFt(feet, s).text : QString();
}
// The same of a length given in the shown unit.
inline QString ShownLengthText(double shown, const Settings& s) {
    double feet = shown;
    InLengthFt(feet, s);
    return LengthText(feet, s);
}
// A length given in the shown unit, in feet.
inline double FeetOf(double shown, const Settings& s) {
    InLengthFt(shown, s);
    return shown;
}
// The fixed-decimal text of a copy (".5000"); the value keeps its digits.
inline QString FormatDecimalsCopy(double v, const Settings& s) {
    if (!std::isfinite(v)) return {};
    return FormatDecimals(v, s);
}
// The signed text of a cut shown value, without unit (" 40.5").
inline QString SignedNumber(double shown, const Settings& s) {
    if (!std::isfinite(shown)) return {};
    double v = shown;
    FormatDecimals(v, s);
    return NumberText(v);
}

}  // namespace molvane::mot
