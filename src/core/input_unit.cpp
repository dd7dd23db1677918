/*
 * Converts input values between the kept internal unit and the configured one, with one switch for
 * each direction. ShownInUnit takes the display number from the formatting routines, and
 * KeptInUnit applies the matching input routines to what was typed. The two must agree case by
 * case, or a value would change each time it is shown and typed back. Both depend on the Settings
 * passed in, so a kept value has to be shown again after a change of units.
 */
#include "core/input_unit.h"

#include "core/input_text.h"
#include "core/settings.h"
#include "core/unit_factors.h"
#include "core/units.h"

namespace molvane {

double ShownInUnit(InputUnit unit, double kept, const Settings& s) {
    switch (unit) {
        case InputUnit::Factor:
            return FmtAccel(kept, s).display;
        case InputUnit::Length:
            return FmtLengthFt(kept, s).display;
        case InputUnit::Speed:
            return FmtSpeedPrimary(kept, s).display;
        case InputUnit::Weight:
            return FmtWeight(kept, s).display;
        case InputUnit::Inches:
            return FmtLengthIn(kept, s).display;
        // Depth differs from Inches in what is kept: 1.5 here is feet and shows as 18 in inches,
        // while a kept 1.5 under Inches shows as 1.5.
        case InputUnit::Depth:
            return FmtFeetAsInches(kept, s).display;
        case InputUnit::Energy:
            return FmtEnergy(kept, s).display;
        case InputUnit::StiffnessPerLength:
            return FmtStiffnessPerLength(kept, s).display;
        case InputUnit::StiffnessPerArea:
            return FmtStiffnessPerArea(kept, s).display;
        case InputUnit::MomentOfInertia:
            return FmtMomentOfInertia(kept, s).display;
        case InputUnit::Temperature:
            return FmtTemperature(kept, s).display;
        case InputUnit::Pressure:
            return FmtPressure(kept, s).display;
        case InputUnit::Illuminance:
            return s.on(opt::Metric) ? kept * unit::LuxPerFootCandle : kept;
        case InputUnit::None:
            break;
    }
    // None ends up here, and so would a new enumerator without a case of its own: its value passes
    // through unconverted.
    return kept;
}

// Any unit other than StiffnessPerArea gets the per-length label. The 0 passed in is a dummy,
// since only the unit text is used.
QString StiffnessUnitLabel(InputUnit unit, const Settings& s) {
    // The display routines give their unit as "Units = lbf/in"; a label beside an
    // input shows the unit alone.
    const QString text =
        unit == InputUnit::StiffnessPerArea ? FmtStiffnessPerArea(0, s).text : FmtStiffnessPerLength(0, s).text;
    // Takes what follows the last "= ", so "Units = lbf/in" gives "lbf/in", then adds one trailing
    // blank.
    return text.section(QStringLiteral("= "), -1).trimmed() + QLatin1Char(' ');
}

QString InputDisplayText(double shown) { return TypedNumberText(shown); }

double KeptInUnit(InputUnit unit, double typed, const Settings& s) {
    double v = typed;
    switch (unit) {
        case InputUnit::Factor:
            InAccel(v, s);
            break;
        case InputUnit::Length:
            InLengthFt(v, s);
            break;
        case InputUnit::Speed:
            InSpeed(v, s);
            break;
        case InputUnit::Weight:
            InWeight(v, s);
            break;
        case InputUnit::Inches:
            InLengthIn(v, s);
            break;
        case InputUnit::Depth:
            InLengthToFeet(v, s);
            break;
        case InputUnit::Energy:
            // This routine hands its result back, so it must be assigned; the others change v in
            // place.
            v = InEnergy(v, s);
            break;
        case InputUnit::StiffnessPerLength:
            InStiffnessPerLength(v, s);
            break;
        case InputUnit::StiffnessPerArea:
            InStiffnessPerArea(v, s);
            break;
        case InputUnit::MomentOfInertia:
            InMomentOfInertia(v, s);
            break;
        case InputUnit::Temperature:
            InTemperature(v, s);
            break;
        case InputUnit::Pressure:
            InPressure(v, s);
            break;
        case InputUnit::Illuminance:
            InPathMetric(v, s);
            break;
        case InputUnit::None:
            break;
    }
    return v;
}

}  // namespace molvane
