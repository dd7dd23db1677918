#include "energy/break_fracture/break_fracture_model.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/input_rules.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::bfe {

namespace {
constexpr double Coefficient = 1.4e-2;
constexpr double Exponent = 4.38;
}  // namespace

BreakFractureResult ComputeBreakFracture(const BreakFractureCase& c, const Settings& s) {
    BreakFractureResult r;
    const NumberFormat fmt = NumberFormat::From(s);
    const double W = c.weight.or0(), C = c.circumference.or0();
    const double g = s.Gravity;
    const double powered = std::pow(C, Exponent);
    const double bfe = Coefficient * powered;
    const double mass = W / g * 0.5;
    const double v = std::sqrt(bfe / mass);
    // No weight (a division by 0), a negative weight or circumference, a value beyond
    // range: the computation has no result and the panel hides.
    if (!(W > 0) || !std::isfinite(bfe) || !std::isfinite(v)) {
        r.status = SolveStatus::NoSolution;
        r.panel = OutputPanel::Hide;
        // An empty form says nothing; else the weight and the circumference are sizes,
        // and a circumference whose energy outgrows any number gives no possible result.
        if (rule::NothingTyped({&c.weight, &c.circumference})) return r;
        if (!c.weight.given()) r.notes.push_back({&c.weight, QStringLiteral("Missing")});
        rule::AboveZero(r.notes, c.weight);
        rule::NotBelowZero(r.notes, c.circumference);
        if (r.notes.empty()) r.notes.push_back({&c.circumference, rule::GivesNoPossibleResult()});
        return r;
    }
    r.weight = W;
    r.circumference = C;
    r.energy = bfe;
    const auto T = [&](double x) { return FormulaNumber(x, fmt).value_or(QString()); };
    double truncatedW = W;
    FormulaNumberInPlace(truncatedW, fmt);
    auto& f = r.formulae;
    f[EnergySymbols] = QStringLiteral("BFE = (1.4 * 10^-2) * Circumference(inches)^4.38");
    f[EnergyNumbers] =
        QStringLiteral("BFE = (") + T(Coefficient) + QStringLiteral(")*") + T(C) + QStringLiteral("^4.38");
    f[EnergyEvaluated] = T(bfe) + QStringLiteral(" = (") + T(Coefficient) + QStringLiteral(")*") + T(powered);
    f[SpeedSymbols] = QStringLiteral("V(f/s) = Sqr(BFE / (0.5 * (Weight / g)))");
    // The line names g by its usual value whatever the settings hold.
    f[SpeedNumbers] =
        QStringLiteral("V(f/s) = Sqr(") + T(bfe) + QStringLiteral("/(0.5*(") + T(W) + QStringLiteral("/32.2)))");
    f[SpeedEvaluated] = T(v) + QStringLiteral(" (f/s) = Sqr(") + T(bfe) + QStringLiteral("/(") +
                        T(truncatedW / g * 0.5) + QStringLiteral("))");
    if (!(v > 0)) {
        // No circumference: the lines stand, no speed.
        r.notes.push_back(
            {&c.circumference, c.circumference.given() ? rule::MustBeAboveZero() : QStringLiteral("Missing")});
        return r;
    }
    r.speed = v;
    r.status = SolveStatus::Solved;
    r.panel = OutputPanel::Show;
    f[SpeedResult] = FmtSpeedPrimary(v, s).text;
    return r;
}

}  // namespace molvane::bfe
