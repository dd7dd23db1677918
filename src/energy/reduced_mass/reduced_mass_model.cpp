#include "energy/reduced_mass/reduced_mass_model.h"

#include <cmath>
#include <numbers>

#include "core/input_rules.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/unit_factors.h"
#include "core/units.h"

namespace molvane::erm {

namespace {

// A value as the panel writes it: its number text without the sign blank.
QString Plain(double v) { return NumberText(v).trimmed(); }

double Cut(double v, const Settings& s) {
    FormatDecimals(v, s);
    return v;
}

// The root of a value that may have none: 0 then, as a skipped step leaves it.
double RootOr0(double v) {
    const double r = std::sqrt(v);
    return std::isfinite(r) ? r : 0;
}

// The energies come from the masses and velocities as shown, so they are in the mass
// unit times the velocity unit squared: ft*lbf for pounds with f/s, N*m for kilograms
// with m/s. Where the settings mix them otherwise (pounds with metres, kilograms with
// feet, a velocity in another length than the energy's label), the product is taken
// into the unit the label names: pounds with m/s give slug*m^2/s^2, 3.2808 lbf*m each.
double LabelledEnergyPerProduct(const Settings& s) {
    constexpr double MPerFt = 0.3048;
    // The velocity unit and the label's length unit, each in feet (per second).
    double velocityFt = 1;
    if (s.on(opt::Speed2Mps) || s.on(opt::Speed2Kph)) velocityFt = 1 / MPerFt;
    if (s.on(opt::Speed2Knots)) velocityFt = unit::FtPerNauticalMile / 3600;
    const bool metreLabel = s.on(opt::Metric);
    const bool newtons = s.on(opt::Kilograms);
    // The usual pairs keep the product exactly as computed.
    if (!s.on(opt::Speed2Knots) && velocityFt != 1 && metreLabel && newtons) return 1;
    if (velocityFt == 1 && !metreLabel && !newtons) return 1;
    // slug*V^2 = V^2 lbf*ft; kg*V^2 = .3048 V^2 N*ft (a kg*ft/s^2 is .3048 N).
    const double perFt = (newtons ? MPerFt : 1) * velocityFt * velocityFt;
    return metreLabel ? perFt * MPerFt : perFt;
}

}  // namespace

ReducedMassResult ComputeEnergies(const ReducedMassCase& c, const Settings& s) {
    ReducedMassResult r;
    // A form with nothing typed, as a window opens, has nothing to show: no energies of
    // zeros, no speed formula dividing by a mass of 0.
    if (!c.closing.given() && !c.separation.given() && !c.weight1.given() && !c.weight2.given() && !c.angle.given()) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    const Shown vc = FmtSpeedSecondaryPerSecond(c.closing.or0(), s);
    const Shown vs = FmtSpeedSecondaryPerSecond(c.separation.or0(), s);
    const Shown m1 = FmtMass(c.weight1.or0(), s);
    const Shown m2 = FmtMass(c.weight2.or0(), s);
    r.vc = vc.value, r.vs = vs.value, r.m1 = m1.value, r.m2 = m2.value;
    r.vcText = vc.text, r.vsText = vs.text, r.m1Text = m1.text, r.m2Text = m2.text;

    const double theta = c.angle.or0() * std::numbers::pi / 180;
    double cf = 1 + std::pow(std::tan(theta), 2);
    if (!(cf <= 2)) cf = 2;  // 45 degrees and beyond either side (and no number)
    r.correctionText = FormatDecimals(cf, s);
    r.correction = cf;

    const QString energyLabel = QStringLiteral("  ") + LblEnergy(s);
    const auto energyText = [&](double e) { return Plain(Cut(e, s)) + energyLabel; };
    const auto numbers = [&](double v) {
        return QStringLiteral("0.5*") + Plain(r.m1) + QStringLiteral("*") + Plain(r.m2) + QStringLiteral("*") +
               Plain(v) + QStringLiteral("^2 / (") + Plain(r.m1) + QStringLiteral("+") + Plain(r.m2) +
               QStringLiteral(")");
    };
    // Where the energy's unit is not the product's, the factor stands in its formula.
    const double toLabel = LabelledEnergyPerProduct(s);
    const QString factor = toLabel == 1 ? QString() : QStringLiteral(" * ") + Plain(Cut(toLabel, s));
    r.emaxNumbers = numbers(r.vc) + factor;
    r.ertmNumbers = numbers(r.vs) + factor;
    const double sum = r.m1 + r.m2;
    const double emax = 0.5 * r.m1 * r.m2 * r.vc * r.vc / sum * toLabel;
    const double ertm = 0.5 * r.m1 * r.m2 * r.vs * r.vs / sum * toLabel;
    r.emax = FiniteOrBlank(emax);
    r.ertm = FiniteOrBlank(ertm);
    r.edmg = FiniteOrBlank(emax - ertm);
    if (r.emax.given()) r.emaxText = energyText(emax);
    if (r.ertm.given()) r.ertmText = energyText(ertm);
    if (r.edmg.given()) {
        r.edmgNumbers = Plain(Cut(emax, s)) + QStringLiteral(" - ") + Plain(Cut(ertm, s));
        r.edmgText = energyText(emax - ertm);
    }

    const bool imperial = s.on(opt::Imperial);
    const QString u = imperial ? QStringLiteral("(f/s)") : QStringLiteral("(m/s)");
    const auto symbols = [&](const char* name, const char* mass) {
        return QString::fromLatin1(name) + QStringLiteral(" ") + u +
               QStringLiteral(" =  Sqr(2 * ((Emax - Ertm) / (1 + (tan(Theta))^2)) / ") + QString::fromLatin1(mass) +
               QStringLiteral(")");
    };
    r.s1Symbols = symbols("S1", "M1");
    r.s2Symbols = symbols("S2", "M2");
    const double edmg = r.edmg.or0();
    const auto withNumbers = [&](const char* name, double mass) {
        return QString::fromLatin1(name) + QStringLiteral(" ") + u + QStringLiteral(" =  Sqr(2 * (") +
               Plain(Cut(edmg, s)) + (toLabel == 1 ? QString() : QStringLiteral(" / ") + Plain(Cut(toLabel, s))) +
               QStringLiteral(" / ") + Plain(r.correction) + QStringLiteral(") / ") + Plain(mass) + QStringLiteral(")");
    };
    r.s1Numbers = withNumbers("S1", r.m1);
    r.s2Numbers = withNumbers("S2", r.m2);
    // Metres per second back into feet per second where the masses are metric; the
    // speeds come from the energy in the masses' and velocities' own product.
    const double toFps = imperial ? 1.0 : 1.0 / (12 * 2.54 / 100);
    r.s1 = RootOr0(edmg / toLabel / r.correction * 2 / r.m1) * toFps;
    r.s2 = RootOr0(edmg / toLabel / r.correction * 2 / r.m2) * toFps;

    // A weight typed is a unit's weight, which 0 or below is not. A separation faster
    // than the closing leaves more energy after the impact than before it: no energy
    // for damage, a restitution above 1.
    // Both weights are checked, so each one is noted.
    const bool weight1 = rule::AboveZero(r.notes, c.weight1);
    const bool weight2 = rule::AboveZero(r.notes, c.weight2);
    const bool weights = weight1 && weight2;
    if (weights && r.edmg.given() && r.edmg.or0() < 0)
        r.notes.push_back({&c.separation, QStringLiteral("Must not be above Velocity (C) in size")});
    if (!r.notes.empty()) r.status = SolveStatus::NoSolution;

    const double closing = c.closing.or0();
    if (closing != 0) {
        double ratio = c.separation.or0() / closing;
        FormatDecimals(ratio, s);
        r.ratio = FiniteOrBlank(ratio);
    }
    return r;
}

}  // namespace molvane::erm
