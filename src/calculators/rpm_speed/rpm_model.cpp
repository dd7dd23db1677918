#include "calculators/rpm_speed/rpm_model.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"

namespace molvane::rpm {

namespace {

constexpr double Pi = std::numbers::pi;

// The number text of a value cut to the display decimals ("3.08", ".5").
QString Num(double v, const Settings& s) { return TrimmedNumberText(v, s); }

// The same with its sign place (" 1990.9548").
QString BlankLed(double v, const Settings& s) {
    FormatDecimals(v, s);
    return NumberText(v);
}

bool Finite(double v) { return std::isfinite(v); }

}  // namespace

TireSize TireSizeRadius(double widthMm, double aspectPercent, double rimInches) {
    TireSize t;
    // The width from mm to cm to in, times the aspect ratio, gives the sidewall; the
    // radius adds half the rim diameter.
    t.height = widthMm / 10 / 2.54 * aspectPercent / 100;
    t.radius = t.height + rimInches / 2;
    return t;
}

std::optional<double> SpeedFromRpm(double rpm, double transmission, double differential, double radiusIn) {
    const double ratio = differential * transmission;
    if (ratio == 0 || !Finite(ratio)) return std::nullopt;
    const double v = rpm / ratio * (radiusIn * 2 * Pi) / 12 / 60;
    if (!Finite(v)) return std::nullopt;
    return v;
}

namespace {

// Of the inputs a result out of range grew from, the one of largest size.
const Quantity* LargestOf(std::initializer_list<const Quantity*> inputs) {
    const Quantity* largest = *inputs.begin();
    for (const Quantity* q : inputs)
        if (std::fabs(q->or0()) > std::fabs(largest->or0())) largest = q;
    return largest;
}

// A gear ratio the speed divides by must be typed and not 0: a blank one is missing,
// one typed as 0 leaves no speed. Notes which; true for a ratio typed as 0.
bool NoteRatio(std::vector<FieldNote>& notes, const Quantity& ratio) {
    if (ratio.blank()) {
        notes.push_back({&ratio, QStringLiteral("Missing")});
        return false;
    }
    if (ratio.or0() != 0) return false;
    notes.push_back({&ratio, rule::MustNotBeZero()});
    return true;
}

// What both directions need besides their own input: the two ratios and the radius.
// The radius is above 0 where it is typed (the rules before the solve refuse it
// otherwise). True when one of them keeps the solve from running, as the notes say; a
// ratio of 0 leaves no solution.
bool NoteRatiosAndRadius(const RpmCase& c, RpmResult& r) {
    const size_t before = r.notes.size();
    const bool transmissionZero = NoteRatio(r.notes, c.transmission);
    const bool differentialZero = NoteRatio(r.notes, c.differential);
    if (c.tireRadius.blank()) r.notes.push_back({&c.tireRadius, QStringLiteral("Missing")});
    if (transmissionZero || differentialZero) r.status = SolveStatus::NoSolution;
    return r.notes.size() > before;
}

// The height and radius of the tire size, which need nothing but its three inputs.
void SolveTireSize(const RpmCase& c, RpmResult& r) {
    if (c.tireWidth.blank() || c.aspectRatio.blank() || c.rimDiameter.blank()) return;
    const TireSize t = TireSizeRadius(c.tireWidth.or0(), c.aspectRatio.or0(), c.rimDiameter.or0());
    if (!ShowsPlainly(t.height) || !ShowsPlainly(t.radius)) {
        // A tire no number can write grew from a size typed beyond any tire.
        r.notes.push_back({LargestOf({&c.tireWidth, &c.aspectRatio, &c.rimDiameter}), QStringLiteral("Out of range")});
        return;
    }
    r.tireHeight = t.height;
    r.alternateRadius = t.radius;
}

// The speed the tire size's radius gives at the engine speed and ratios used.
void SolveAlternateSpeed(double rpm, double tgr, double dgr, RpmResult& r) {
    if (!r.alternateRadius.given()) return;
    if (const auto v = SpeedFromRpm(rpm, tgr, dgr, r.alternateRadius.or0())) r.alternateSpeed = *v;
}

// The factor text of the formulae and the speed in the unit they are written in:
// ft/s with inches ("12"), m/s with centimetres ("100").
struct FormulaUnits {
    QString factor;
    double speedScale = 1;
};
FormulaUnits UnitsOf(const Settings& s) {
    if (s.on(opt::Imperial)) return {QStringLiteral("12"), 1.0};
    return {QStringLiteral("100"), 12 * 2.54 / 100};
}

void SpeedDirection(const RpmCase& c, const Settings& s, RpmResult& r) {
    const double rpm = c.engineRpm.or0(), tgr = c.transmission.or0(), dgr = c.differential.or0();
    const double radius = c.tireRadius.or0();
    SolveAlternateSpeed(rpm, tgr, dgr, r);
    // Before any of the four is typed nothing is missing yet: the empty form says
    // nothing (the tire size computes on its own).
    if (c.engineRpm.blank() && c.transmission.blank() && c.differential.blank() && c.tireRadius.blank()) return;
    const size_t tireNotes = r.notes.size();
    if (c.engineRpm.blank()) r.notes.push_back({&c.engineRpm, QStringLiteral("Missing")});
    if (NoteRatiosAndRadius(c, r) || r.notes.size() > tireNotes) return;
    const auto v = SpeedFromRpm(rpm, tgr, dgr, radius);
    if (!v) {
        r.status = SolveStatus::NoSolution;
        r.notes.push_back({LargestOf({&c.engineRpm, &c.transmission, &c.differential, &c.tireRadius}),
                           QStringLiteral("Out of range")});
        return;
    }
    if (!(*v > 0)) {
        if (rpm == 0) r.notes.push_back({&c.engineRpm, rule::MustBeAboveZero()});
        return;
    }
    const FormulaUnits u = UnitsOf(s);
    const QString R = Num(FmtLengthIn(radius, s).display, s);
    r.formula[0] = "V = (RPM / (TGR * DGR) * T(radius) * 2 * Pi /" + u.factor + ") / 60";
    r.formula[1] =
        "V = (" + Num(rpm, s) + "/(" + Num(tgr, s) + "*" + Num(dgr, s) + ")*" + R + "*2*Pi/" + u.factor + ")/60";
    r.formula[2] = Num(*v * u.speedScale, s) + " = (" + Num(rpm, s) + "/(" + Num(dgr * tgr, s) + ")*" +
                   Num(2 * Val(R), s) + "*Pi/" + u.factor + ")/60";
    r.formula[3] = FmtSpeedPrimary(*v, s).text;
    r.engineRpm = rpm;
    r.transmission = tgr;
    r.differential = dgr;
    r.tireRadius = radius;
    r.speed = *v;
    r.status = SolveStatus::Solved;
}

void TargetDirection(const RpmCase& c, const Settings& s, RpmResult& r) {
    r.fromTarget = true;
    const double target = c.targetSpeed.or0(), tgr = c.transmission.or0(), dgr = c.differential.or0();
    const double radius = c.tireRadius.or0();
    if (!(target > 0)) {
        r.notes.push_back({&c.targetSpeed, QStringLiteral("Must be above 0")});
        return;
    }
    if (NoteRatiosAndRadius(c, r)) return;
    double rpm = target * tgr * dgr * 720 / (radius * 2 * Pi);
    if (!Finite(rpm)) {
        r.status = SolveStatus::NoSolution;
        r.notes.push_back(
            {LargestOf({&c.targetSpeed, &c.transmission, &c.differential}), QStringLiteral("Out of range")});
        return;
    }
    const FormulaUnits u = UnitsOf(s);
    const QString W = Num(target * u.speedScale, s);
    const QString R = Num(FmtLengthIn(radius, s).display, s);
    const double factor = u.factor.toDouble();
    r.formula[0] = "RPM = (Velocity * TGR * DGR * 60 * " + u.factor + " / (Radius * 2 * Pi)";
    r.formula[1] =
        "RPM = (" + W + " * " + Num(tgr, s) + " * " + Num(dgr, s) + " * 60 * " + u.factor + ") / (" + R + " * 2 * Pi)";
    // The engine speed is kept as shown: cut to the display decimals.
    r.formula[2] = BlankLed(rpm, s) + " = (" + W + " * " + Num(dgr * tgr, s) + " * " + Num(factor * 60, s) + ") / (" +
                   Num(2 * Val(R), s) + " * Pi)";
    FormatDecimals(rpm, s);
    r.formula[3] = "RPM =" + BlankLed(rpm, s);
    r.engineRpm = rpm;
    r.transmission = tgr;
    r.differential = dgr;
    r.tireRadius = radius;
    SolveAlternateSpeed(rpm, tgr, dgr, r);
    const auto v = SpeedFromRpm(rpm, tgr, dgr, radius);
    if (!v) {
        r.notes.push_back(
            {LargestOf({&c.targetSpeed, &c.transmission, &c.differential}), QStringLiteral("Out of range")});
        r.status = SolveStatus::NoSolution;
        return;
    }
    r.speed = *v;
    r.status = SolveStatus::Solved;
}

}  // namespace

RpmResult SolveRpm(const RpmCase& c, const Settings& s) {
    RpmResult r;
    // An engine turning backwards, a gear ratio below 0 or a tire of no size is no
    // case: it would give a speed below 0 or none that looks like one.
    rule::NotBelowZero(r.notes, c.engineRpm);
    for (const Quantity* ratio : {&c.transmission, &c.differential})
        if (ratio->given() && ratio->or0() < 0) r.notes.push_back({ratio, rule::MustBeAboveZero()});
    rule::AboveZero(r.notes, c.tireRadius);
    rule::AboveZero(r.notes, c.tireWidth);
    rule::NotBelowZero(r.notes, c.aspectRatio);
    rule::AboveZero(r.notes, c.rimDiameter);
    rule::AboveZero(r.notes, c.targetSpeed);
    if (!r.notes.empty()) {
        r.status = SolveStatus::NoSolution;
        return r;
    }
    SolveTireSize(c, r);
    if (c.targetSpeed.given())
        TargetDirection(c, s, r);
    else
        SpeedDirection(c, s, r);
    if (!r.solved()) {
        // A case that does not solve shows no formula and no value of an earlier one.
        r.formula = {};
        r.engineRpm = r.transmission = r.differential = r.tireRadius = r.speed = Quantity();
    }
    return r;
}

}  // namespace molvane::rpm
