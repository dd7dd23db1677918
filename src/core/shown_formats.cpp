/*
 * Turns values in internal units into display text by passing each one to a formatting routine
 * with the caller's settings. Most functions keep only the text of the formatted result, unit
 * label included, which gives them the one signature a ShowFormat can hold. The plainness checks
 * at the end work on the raw number instead, so the label's format and the settings have no
 * influence on them.
 */
#include "core/shown_formats.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"

namespace molvane::shows {

QString Number(double v, const Settings& s) { return TrimmedNumberText(v, s); }
// Takes the converted number, not the finished text, so the factor or rate is trimmed as Number
// does it and carries no label.
QString Factor(double v, const Settings& s) { return TrimmedNumberText(FmtAccel(v, s).display, s); }
QString Length(double v, const Settings& s) { return FmtLengthFt(v, s).text; }
QString LengthIn(double v, const Settings& s) { return FmtLengthIn(v, s).text; }
QString SpeedPrimary(double v, const Settings& s) { return FmtSpeedPrimary(v, s).text; }
QString SpeedSecondary(double v, const Settings& s) { return FmtSpeedSecondary(v, s).text; }
QString AccelPrimary(double v, const Settings& s) { return FmtAccelPrimary(v, s).text; }
QString AccelSecondary(double v, const Settings& s) { return FmtAccelSecondary(v, s).text; }
QString Seconds(double v, const Settings& s) { return FmtSeconds(v, s).text; }
QString SecondsShort(double v, const Settings& s) { return FmtSecondsShort(v, s).text; }
QString Degrees(double v, const Settings& s) { return FmtDegrees(v, s).text; }
QString Plain(double v, const Settings& s) { return FmtPlain(v, s).text; }
QString DegreesText(double v, const Settings& s) { return FmtDegreesText(v, s).text; }
QString Weight(double v, const Settings& s) { return FmtWeight(v, s).text; }
QString FeetAsInches(double v, const Settings& s) { return FmtFeetAsInches(v, s).text; }
QString Energy(double v, const Settings& s) { return FmtEnergy(v, s).text; }
QString Momentum(double v, const Settings& s) { return FmtMomentum(v, s).text; }

}  // namespace molvane::shows

namespace molvane {

bool ShowsPlainly(double v, ShowFormat format, const Settings& s) {
    // A result is judged by its own number: a label may show a derived value in
    // exponent form (the tangent of a right angle) of a result that is well formed.
    (void)format, (void)s;
    // One argument selects the overload below, so this is not a recursion.
    return ShowsPlainly(v);
}

// The finite test comes first, so an infinity or NaN is refused before its text is formed.
bool ShowsPlainly(double v) { return std::isfinite(v) && IsPlainNumberText(NumberText(v)); }

}  // namespace molvane
