#include "avoidance/separation/separation_model.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/number_format.h"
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

SeparationResult ComputeSeparation(const SeparationInputs& in, const Settings& s) {
    SeparationResult r;
    const NumberFormat fmt = NumberFormat::From(s);
    for (int i : FormulaLabels) r.Label3[std::size_t(i)] = InteractiveFormulaText();
    r.Label20 = NotAvailableText();
    QString* const L = r.Label3.data();

    // The factor rows of a vehicle: the factor in g, then as rates in both speed units
    // (both from the factor as cut).
    const auto factorRows = [&](double factor, int inG, int rate1, int rate2) {
        double cut = factor;
        L[inG] = FormatDecimals(cut, fmt) + QStringLiteral("  g");
        L[rate1] = FmtAccelPrimary(cut, s).text;
        L[rate2] = FmtAccelSecondary(cut, s).text;
    };
    const auto speedRows = [&](const std::optional<double>& v, int primary, int secondary) {
        if (!v) return;
        L[primary] = FmtSpeedPrimary(*v, s).text;
        L[secondary] = FmtSpeedSecondary(*v, s).text;
    };

    const double F1 = in.F1.value_or(0), F2 = in.F2.value_or(0);
    r.Factor1Shown = F1;
    factorRows(F1, 8, 9, 10);
    speedRows(in.V1, 11, 12);
    if (in.Tr) {
        double t = *in.Tr;
        r.ReactionTimeShown = t;
        L[15] = FmtSeconds(t, s).text;
    }
    if (in.Do) {
        const Shown d = FmtLengthFt(*in.Do, s);
        L[16] = d.text;
        r.SafeDistanceShown = d.display;
    }
    r.Factor2Shown = F2;
    factorRows(F2, 1, 2, 3);
    speedRows(in.V2, 4, 5);

    r.GravityShown = s.on(opt::SpeedFps) || s.on(opt::SpeedMph) || s.on(opt::SpeedKnots) ? 32.2 : 9.81;
    if (in.V1) r.Speed1Shown = FmtSpeedPrimaryPerSecond(*in.V1, s).display;
    if (in.V2) r.Speed2Shown = FmtSpeedPrimaryPerSecond(*in.V2, s).display;

    // A blank speed, time or distance forms no separation and no formula.
    if (!in.V1 || !in.Tr || !in.Do || !in.V2) return r;
    const double V1 = *in.V1, V2 = *in.V2, Tr = *in.Tr, Do = *in.Do, g = s.Gravity;

    // The separation.
    const std::optional<double> dss1 = StopDistance(V1, F1, g), dss2 = StopDistance(V2, F2, g);
    if (!dss1 || !dss2) return r;
    const double msd = *dss1 - *dss2 + (V1 * Tr + Do);
    if (!std::isfinite(msd)) return r;
    r.MSD = msd;
    r.Label20 = FmtLengthFt(msd, s).text;

    // Each formula text shows its numbers cut in place, so a later text shows the same
    // number as an earlier one. The texts are formed in this order; the first that
    // cannot be formed ends the computation.
    const auto num = [fmt](double& v) { return FormulaNumberInPlace(v, fmt); };
    const auto put = [&](int index, const std::optional<QString>& text) {
        if (text) L[index] = *text;
        return text.has_value();
    };

    // A vehicle's distance and time to stop, "Dss2"/"Tss2" or "Dss1"/"Tss1"; false when
    // a text cannot be formed.
    const auto stopFormulae = [&](QStringView n, double dss, double F, double& distanceShown, double& speedShown,
                                  double& factorShown, int distanceLabel, int timeLabel,
                                  std::optional<double>& stopTime) {
        distanceShown = FmtLengthFt(dss, s).display;
        const QString dText = QStringLiteral("Dss%1 = {D} = {V}^2 / (2 * {F} * {g})").arg(n);
        if (!put(distanceLabel, FillFormula(dText, {{u"D", num(distanceShown)},
                                                    {u"V", num(speedShown)},
                                                    {u"F", num(factorShown)},
                                                    {u"g", num(r.GravityShown)}})))
            return false;
        const std::optional<double> tss = StopTime(dss, F, g);
        if (!tss) return false;
        double t = *tss;
        const QString tText = QStringLiteral("Tss%1 = {T} = Sqr({D} / ({F} * {g} / 2))").arg(n);
        if (!put(timeLabel, FillFormula(tText, {{u"T", num(t)},
                                                {u"D", num(distanceShown)},
                                                {u"F", num(factorShown)},
                                                {u"g", num(r.GravityShown)}})))
            return false;
        stopTime = t;
        return true;
    };
    // Vehicle 2 (front), then vehicle 1 (rear).
    r.Dss2 = dss2;
    if (!stopFormulae(u"2", *dss2, F2, r.StopDistance2Shown, r.Speed2Shown, r.Factor2Shown, 22, 23, r.StopTime2))
        return r;
    r.Dss1 = dss1;
    if (!stopFormulae(u"1", *dss1, F1, r.StopDistance1Shown, r.Speed1Shown, r.Factor1Shown, 29, 30, r.StopTime1))
        return r;

    // The separation formed from the shown values, and its text.
    r.SeparationShown =
        r.Speed1Shown * r.ReactionTimeShown + r.SafeDistanceShown + (r.StopDistance1Shown - r.StopDistance2Shown);
    put(14, FillFormula(u"MSD = {Do} + {V1} * {Tr} + ({D1} - {D2})", {{u"Do", num(r.SafeDistanceShown)},
                                                                      {u"V1", num(r.Speed1Shown)},
                                                                      {u"Tr", num(r.ReactionTimeShown)},
                                                                      {u"D1", num(r.StopDistance1Shown)},
                                                                      {u"D2", num(r.StopDistance2Shown)}}));
    return r;
}

}  // namespace molvane::msd
