#include "avoidance/separation/separation_model.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::msd {

namespace {

// a / b when it is a number; empty for a zero divisor or a result beyond the range.
std::optional<double> Quotient(double a, double b) {
    if (b == 0) return std::nullopt;
    const double q = a / b;
    if (!std::isfinite(q)) return std::nullopt;
    return q;
}

// The distance to stop from speed v at factor f: v^2 / (f * 2 * g).
std::optional<double> StopDistance(double v, double f, double g) { return Quotient(v * v, f * 2 * g); }

// The time to stop over distance d at factor f: Sqr(d / (g * f / 2)).
std::optional<double> StopTime(double d, double f, double g) {
    const std::optional<double> q = Quotient(d, g * f / 2);
    if (!q || *q < 0) return std::nullopt;
    return std::sqrt(*q);
}

}  // namespace

SeparationResult SolveSeparation(const SeparationCase& in, const Settings& s) {
    SeparationResult r;
    const NumberFormat fmt = NumberFormat::From(s);
    // Factors, speeds, the reaction time and the safe distance are sizes: one below 0
    // is no case, so nothing is formed from it.
    const Quantity* const typed[] = {&in.F1, &in.V1, &in.Tr, &in.Do, &in.F2, &in.V2};
    bool possible = true;
    for (const Quantity* q : typed) possible = rule::NotBelowZero(r.notes, *q) && possible;
    if (!possible) {
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }

    const double F1 = in.F1.or0(), F2 = in.F2.or0();
    r.F1 = F1, r.F2 = F2, r.V1 = in.V1, r.V2 = in.V2, r.Tr = in.Tr, r.Do = in.Do;
    r.Factor1Shown = F1;
    r.Factor2Shown = F2;
    if (in.Tr.given()) r.ReactionTimeShown = in.Tr.or0();
    if (in.Do.given()) r.SafeDistanceShown = FmtLengthFt(in.Do.or0(), s).display;

    r.GravityShown = s.on(opt::SpeedFps) || s.on(opt::SpeedMph) || s.on(opt::SpeedKnots) ? 32.2 : 9.81;
    if (in.V1.given()) r.Speed1Shown = FmtSpeedPrimaryPerSecond(in.V1.or0(), s).display;
    if (in.V2.given()) r.Speed2Shown = FmtSpeedPrimaryPerSecond(in.V2.or0(), s).display;

    // A blank input or a factor of 0 forms no separation and no formula, and says so: a
    // factor divides every stop. Nothing is missing from a form with nothing typed yet
    // (the zeros and blank factors of a new window).
    if (rule::NothingTyped(typed)) return r;
    for (const Quantity* f : {&in.F1, &in.F2})
        if (!(f->or0() > 0)) r.notes.push_back({f, f->given() ? rule::MustBeAboveZero() : QStringLiteral("Missing")});
    for (const Quantity* q : {&in.V1, &in.Tr, &in.Do, &in.V2})
        if (!q->given()) r.notes.push_back({q, QStringLiteral("Missing")});
    if (!r.notes.empty()) return r;
    const double V1 = in.V1.or0(), V2 = in.V2.or0(), Tr = in.Tr.or0(), Do = in.Do.or0(), g = s.Gravity;

    // The separation.
    const std::optional<double> dss1 = StopDistance(V1, F1, g), dss2 = StopDistance(V2, F2, g);
    if (!dss1 || !dss2) return r;
    const double msd = *dss1 - *dss2 + (V1 * Tr + Do);
    if (!std::isfinite(msd)) return r;
    r.MSD = msd;

    // Each formula text shows its numbers cut in place, so a later text shows the same
    // number as an earlier one. The texts are formed in this order; the first that
    // cannot be formed ends the computation.
    const auto num = [fmt](double& v) { return FormulaNumberInPlace(v, fmt); };
    const auto put = [](QString& formula, const std::optional<QString>& text) {
        if (text) formula = *text;
        return text.has_value();
    };

    // A vehicle's distance and time to stop, "Dss2"/"Tss2" or "Dss1"/"Tss1"; false when
    // a text cannot be formed.
    const auto stopFormulae = [&](QStringView n, double dss, double F, double& distanceShown, double& speedShown,
                                  double& factorShown, QString& distanceFormula, QString& timeFormula,
                                  Quantity& stopTime) {
        distanceShown = FmtLengthFt(dss, s).display;
        const QString dText = QStringLiteral("Dss%1 = {D} = {V}^2 / (2 * {F} * {g})").arg(n);
        if (!put(distanceFormula, FillFormula(dText, {{u"D", num(distanceShown)},
                                                      {u"V", num(speedShown)},
                                                      {u"F", num(factorShown)},
                                                      {u"g", num(r.GravityShown)}})))
            return false;
        const std::optional<double> tss = StopTime(dss, F, g);
        if (!tss) return false;
        double t = *tss;
        const QString tText = QStringLiteral("Tss%1 = {T} = Sqr({D} / ({F} * {g} / 2))").arg(n);
        if (!put(timeFormula, FillFormula(tText, {{u"T", num(t)},
                                                  {u"D", num(distanceShown)},
                                                  {u"F", num(factorShown)},
                                                  {u"g", num(r.GravityShown)}})))
            return false;
        stopTime = t;
        return true;
    };
    // Vehicle 2 (front), then vehicle 1 (rear).
    r.Dss2 = dss2;
    if (!stopFormulae(u"2", *dss2, F2, r.StopDistance2Shown, r.Speed2Shown, r.Factor2Shown, r.stopDistance2Formula,
                      r.stopTime2Formula, r.StopTime2))
        return r;
    r.Dss1 = dss1;
    if (!stopFormulae(u"1", *dss1, F1, r.StopDistance1Shown, r.Speed1Shown, r.Factor1Shown, r.stopDistance1Formula,
                      r.stopTime1Formula, r.StopTime1))
        return r;

    // The separation formed from the shown values, and its text.
    r.SeparationShown =
        r.Speed1Shown * r.ReactionTimeShown + r.SafeDistanceShown + (r.StopDistance1Shown - r.StopDistance2Shown);
    put(r.separationFormula,
        FillFormula(u"MSD = {Do} + {V1} * {Tr} + ({D1} - {D2})", {{u"Do", num(r.SafeDistanceShown)},
                                                                  {u"V1", num(r.Speed1Shown)},
                                                                  {u"Tr", num(r.ReactionTimeShown)},
                                                                  {u"D1", num(r.StopDistance1Shown)},
                                                                  {u"D2", num(r.StopDistance2Shown)}}));
    return r;
}

QString FactorInG(double factor, const Settings& s) {
    double cut = factor;
    return FormatDecimals(cut, NumberFormat::From(s)) + QStringLiteral("  g");
}

QString CutFactorRatePrimary(double factor, const Settings& s) {
    double cut = factor;
    FormatDecimals(cut, NumberFormat::From(s));
    return FmtAccelPrimary(cut, s).text;
}

QString CutFactorRateSecondary(double factor, const Settings& s) {
    double cut = factor;
    FormatDecimals(cut, NumberFormat::From(s));
    return FmtAccelSecondary(cut, s).text;
}

}  // namespace molvane::msd
