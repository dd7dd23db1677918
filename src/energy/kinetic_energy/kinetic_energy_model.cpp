#include "energy/kinetic_energy/kinetic_energy_model.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::ker {

namespace {

// ft*lbf in N*m, and ft in m: the metric formula texts show the SI values.
constexpr double JoulePerFtLbf = 12 * 0.0254 * unit::NPerLbf;
constexpr double MetrePerFt = 12 * 2.54 / 100;

double Positive(const Quantity& q) { return q.or0() > 0 ? q.or0() : 0; }

// The formula texts and momentum of a vehicle of `weight` lb moving `speed` ft/s with
// `energy` ft*lbf. Imperial length: energy ft*lbf, weight lb with g, speed ft/s;
// metric length: energy N*m, mass kg, speed m/s. The numbers are cut to the shown
// decimals as the lines show them, and the momentum is formed from the cut values.
struct VehicleTexts {
    std::array<QString, 3> lines;  // symbols, values, result
    QString momentum;
    double momentumValue = 0;
    double cutSpeed = 0;  // ft/s, the speed as the result line shows it
};

VehicleTexts TextsFor(bool critical, double energy, double weight, double speed, const Settings& s) {
    const NumberFormat fmt = NumberFormat::From(s);
    const bool imperial = !s.on(opt::Metric);
    VehicleTexts t;
    double e = imperial ? energy : energy * JoulePerFtLbf;
    double w = imperial ? weight : weight / unit::LbPerKg;
    double v = imperial ? speed : speed * MetrePerFt;
    const auto E = FormulaNumberInPlace(e, fmt);
    const auto W = FormulaNumberInPlace(w, fmt);
    const auto g = FormulaNumber(s.Gravity, fmt);
    const auto V = FormulaNumberInPlace(v, fmt);
    const QString name = critical ? QStringLiteral("Vcritical") : QStringLiteral("V");
    if (imperial) {
        t.lines[0] = critical ? QStringLiteral("Vcritical = Sqr(2 * Ke(t) / (Wcritical / g))")
                              : QStringLiteral("V = Sqr(2 * Ke / (W / g))");
        t.lines[1] = FillFormula(u"{n} = Sqr(2*{E}/({W}/{g}))", {{u"n", name}, {u"E", E}, {u"W", W}, {u"g", g}})
                         .value_or(QString());
        t.lines[2] =
            FillFormula(u"{V} = Sqr(2*{E}/({M}))", {{u"V", V}, {u"E", E}, {u"M", FormulaNumber(w / s.Gravity, fmt)}})
                .value_or(QString());
    } else {
        t.lines[0] = critical ? QStringLiteral("Vcritical = Sqr(2 * Ke(t) / (Wcritical))")
                              : QStringLiteral("V = Sqr(2 * Ke / (Mass))");
        t.lines[1] = FillFormula(u"{n} = Sqr(2*{E}/({W}))", {{u"n", name}, {u"E", E}, {u"W", W}}).value_or(QString());
        t.lines[2] = FillFormula(u"{V} = Sqr(2*{E}/({W}))", {{u"V", V}, {u"E", E}, {u"W", W}}).value_or(QString());
    }
    t.momentumValue = w * v;
    t.momentum = std::isfinite(t.momentumValue)
                     ? TrimmedNumberText(t.momentumValue, s) +
                           (imperial ? QStringLiteral("  lbs*f/s") : QStringLiteral("  kg*m/s"))
                     : QString();
    t.cutSpeed = imperial ? v : v / MetrePerFt;
    return t;
}

// A weight typed in pounds is a force; one typed in kilograms is a mass, which weighs
// what the program's one g makes of it (not the g the pound-kilogram factor holds).
// Both as the internal pounds the case keeps.
bool TypedAsMass(const Settings& s) { return s.on(opt::Kilograms); }

// The mass of `weight` lb, in lbf*s^2/ft.
double MassOf(double weight, const Settings& s) {
    if (TypedAsMass(s)) return weight / unit::LbPerKg * MetrePerFt / unit::NPerLbf;
    return weight / s.Gravity;
}

// The force `weight` lb stands for, lbf.
double WeightForceOf(double weight, const Settings& s) {
    if (TypedAsMass(s)) return MassOf(weight, s) * s.Gravity;
    return weight;
}

// The energy (ft*lbf) of `weight` lb moving `speed` ft/s.
double EnergyOf(double speed, double weight, const Settings& s) { return speed * speed * (MassOf(weight, s) * 0.5); }

// The speed (ft/s) that `energy` ft*lbf gives `weight` lb.
double SpeedOf(double energy, double weight, const Settings& s) {
    if (TypedAsMass(s)) return std::sqrt(2 * energy / MassOf(weight, s));
    return std::sqrt(2 * energy * s.Gravity / weight);
}

}  // namespace

int BoundedPhase(double typed) {
    if (!(typed >= 1)) return 1;
    if (typed >= MaxPhases) return MaxPhases;
    return int(std::nearbyint(typed));  // the default rounding: halves to even
}

int BoundedPhaseEnd(double read) {
    if (!(read >= 0)) return 0;
    if (read >= MaxPhases + 1) return MaxPhases + 1;
    return int(std::nearbyint(read));
}

std::vector<int> ClearedBy(int index) {
    switch (index) {
        case Energy:
            return {Weight, DragFactor, Distance, Speed};
        case Weight:
            return {Energy};
        case DragFactor:
        case Distance:
            return {Energy, Speed};
        case Speed:
            return {Energy, DragFactor, Distance};
        default:
            return {};
    }
}

void ApplySingleEntryRule(Phase& p, int index) {
    Quantity* fields[] = {nullptr, &p.energy, &p.weight, &p.dragFactor, &p.distance, &p.speed};
    for (int i : ClearedBy(index)) *fields[i] = Quantity();
}

double PhaseEnergyOf(const Phase& p, const Settings& s) {
    const double e = Positive(p.energy), w = Positive(p.weight), f = Positive(p.dragFactor);
    const double d = Positive(p.distance), v = Positive(p.speed);
    if (e > 0) return e;
    if (f > 0 && d > 0 && w > 0) return f * d * WeightForceOf(w, s);
    if (v > 0 && w > 0) return EnergyOf(v, w, s);
    return 0;
}

void NoteValuesNotCounted(std::vector<FieldNote>& notes, const Phase& p) {
    for (const Quantity* q : {&p.energy, &p.weight, &p.dragFactor, &p.distance, &p.speed})
        if (q->given() && !(q->or0() > 0)) notes.push_back({q, rule::CountsAsNotGiven()});
}

void NotePhase(std::vector<FieldNote>& notes, const Phase& p, const Settings& s) {
    NoteValuesNotCounted(notes, p);
    if (PhaseEnergyOf(p, s) > 0) return;
    // A weight form begun but not complete: what it lacks. A weight alone begins
    // neither form (its phase has the energy 0 the method gives it).
    const bool moving = Positive(p.speed) > 0;
    if (!moving && !(Positive(p.dragFactor) > 0) && !(Positive(p.distance) > 0)) return;
    const auto missing = [&](const Quantity& q) {
        if (q.blank()) notes.push_back({&q, QStringLiteral("Missing")});
    };
    missing(p.weight);
    if (moving) return;
    missing(p.dragFactor);
    missing(p.distance);
}

KineticEnergyResult ComputePhase(const KineticEnergyCase& c, int phase, const Settings& s) {
    KineticEnergyResult r;
    r.phase = phase < 0 ? 0 : (phase > MaxPhases ? MaxPhases : phase);
    // What the phases the total takes lack, and a critical weight not above 0: each is
    // read as not given, as the method reads it, and says so.
    for (int i = 1; i <= r.phase; ++i) NotePhase(r.notes, c.phases[size_t(i)], s);
    if (c.criticalWeight.given() && !(c.criticalWeight.or0() > 0))
        r.notes.push_back({&c.criticalWeight, rule::CountsAsNotGiven()});
    for (int i = 1; i <= MaxPhases; ++i) r.phaseEnergies[size_t(i)] = PhaseEnergyOf(c.phases[size_t(i)], s);
    double total = 0;
    for (int i = 1; i <= r.phase; ++i) total += r.phaseEnergies[size_t(i)];
    r.total = FiniteOrBlank(total);

    const auto energyShown = [&](double v) { return FmtEnergy(v, s).display; };
    if (r.phase > 0) {
        const Phase& p = c.phases[size_t(r.phase)];
        const double e = r.phaseEnergies[size_t(r.phase)];
        const double w = Positive(p.weight);
        r.energy = FiniteOrBlank(e);
        if (w > 0 && r.energy.given()) {
            r.weight = w;
            const double v = SpeedOf(e, w, s);
            r.speed = FiniteOrBlank(v);
            const VehicleTexts t = TextsFor(false, e, w, v, s);
            for (int k = 0; k < 3; ++k) r.formulae[size_t(k + 1)] = t.lines[size_t(k)];
            if (r.speed.given()) r.formulae[0] = FmtSpeedPrimary(v, s).text;
            r.momentumText = t.momentum;
            r.phaseBars = std::isfinite(t.momentumValue);
            r.phaseMomentum = t.momentumValue;
            r.phaseEnergy = energyShown(e);
        }
        if (Positive(p.dragFactor) > 0 && Positive(p.distance) > 0) {
            r.dragFactor = p.dragFactor;
            r.distance = p.distance;
        }
    }

    const double wc = Positive(c.criticalWeight);
    if (wc > 0 && r.total.given()) {
        const double v = SpeedOf(total, wc, s);
        const VehicleTexts t = TextsFor(true, total, wc, v, s);
        r.criticalSpeed = FiniteOrBlank(t.cutSpeed);
        r.formulae = {r.criticalSpeed.given() ? FmtSpeedPrimary(v, s).text : QString(), t.lines[0], t.lines[1],
                      t.lines[2]};
        // The energy the critical vehicle has at the speed shown, with the same g.
        const double ec = EnergyOf(t.cutSpeed, wc, s);
        r.criticalEnergy = FiniteOrBlank(ec);
        r.criticalMomentumText = t.momentum;
        r.criticalBars = r.criticalEnergy.given() && std::isfinite(t.momentumValue);
        r.criticalBarEnergy = energyShown(ec);
        r.criticalMomentum = t.momentumValue;
    }
    return r;
}

}  // namespace molvane::ker
