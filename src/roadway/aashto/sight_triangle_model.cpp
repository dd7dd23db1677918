#include "roadway/aashto/sight_triangle_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::ast {

std::array<Quantity*, InputCount> Fields(SightCase& c) {
    return {&c.trainSpeed,   &c.vehicleSpeed,  &c.factor,        &c.railDistance,
            &c.reactionTime, &c.vehicleLength, &c.driverToFront, &c.stopLine};
}

std::array<const Quantity*, InputCount> Fields(const SightCase& c) {
    return {&c.trainSpeed,   &c.vehicleSpeed,  &c.factor,        &c.railDistance,
            &c.reactionTime, &c.vehicleLength, &c.driverToFront, &c.stopLine};
}

std::array<QString, 3> SymbolFormulae() {
    return {QStringLiteral("RVVX = RVv^2 / (2*Fad*g)"),
            QStringLiteral("RDT = RVt/RVv * (RVv*RPRT+(RVVX+2*RD+RLV+DOR))"),
            QStringLiteral("RDH = RVv * RPRT + RVVX + RD + RDF")};
}

double SecondTrackOffset(double railDistanceFt) {
    if (!(railDistanceFt > 24)) return 0;  // also a distance that is not a number
    const double f = 2 * (railDistanceFt - 5);
    return f > 99 ? 100 : f;
}

SightResult ComputeSightDistances(const SightCase& c, const Settings& s) {
    SightResult r;
    const double RVt = c.trainSpeed.or0(), RVv = c.vehicleSpeed.or0(), Fad = c.factor.or0();
    const double DOR = c.railDistance.or0(), RPRT = c.reactionTime.or0(), RLV = c.vehicleLength.or0();
    const double RDF = c.driverToFront.or0(), RD = c.stopLine.or0();
    const double g = s.Gravity;
    // Every input is a size: a speed, a factor, a distance or a time below 0 is no case.
    bool possible = true;
    for (const Quantity* q : Fields(c)) possible = rule::NotBelowZero(r.notes, *q) && possible;
    if (!possible) return r;
    // The braking distance divides by the factor and the sight distance along the
    // tracks by the vehicle speed: without them there is nothing to show. Nothing is
    // missing from a form with nothing typed yet.
    if (rule::NothingTyped(Fields(c))) return r;
    for (const Quantity* q : {&c.factor, &c.vehicleSpeed})
        if (q->or0() == 0) r.notes.push_back({q, q->blank() ? QStringLiteral("Missing") : rule::MustBeAboveZero()});
    if (!r.notes.empty()) return r;

    const double RVVX = RVv * RVv / (2 * g * Fad);
    const double RDT = (RVt / RVv) * (RVv * RPRT + RVVX + 2 * RD + RLV + DOR);
    const double RDH = RVv * RPRT + RVVX + RD + RDF;
    if (!std::isfinite(RVVX) || !std::isfinite(RDT) || !std::isfinite(RDH)) {
        r.status = SolveStatus::NoSolution;
        return r;
    }

    // The formula lines show every number as the panel writes it: cut to the
    // configured decimals, shortest form. The speeds are per second in the secondary
    // unit's system, the lengths in the length unit.
    const auto T = [&s](double v) { return TrimmedNumberText(v, s); };
    const bool imperial = s.CfgOpt[opt::Imperial] != 0;
    const QString gT = imperial ? QStringLiteral("32.2") : QStringLiteral("9.81");
    const double vShown = FmtSpeedSecondaryPerSecond(RVv, s).value;
    const QString tRVv = T(vShown), tRVt = T(FmtSpeedSecondaryPerSecond(RVt, s).value);
    const auto len = [&s, &T](double ft) { return T(FmtLengthFt(ft, s).value); };
    const QString tRD = len(RD), tRDF = len(RDF), tDOR = len(DOR), tRLV = len(RLV);
    const QString tRPRT = T(RPRT), tFad = T(Fad);
    // The braking distance once more, from the numbers as shown, so that the result
    // lines add up as they read.
    const double shownRVVX = Val(tRVv) * Val(tRVv) / ((imperial ? 32.2 : 9.81) * 2 * Fad);
    const QString tRVVX = std::isfinite(shownRVVX) ? T(shownRVVX) : QString();

    r.symbols = SymbolFormulae();
    r.numbers[0] = "RVVX = " + tRVv + "^2/(2*" + tFad + "*" + gT + ")";
    r.numbers[1] =
        "RDT = " + tRVt + "/" + tRVv + " * (" + tRVv + "*" + tRPRT + "+(RVVX+2*" + tRD + "+" + tRLV + "+" + tDOR + "))";
    r.numbers[2] = "RDH = " + tRVv + "*" + tRPRT + "+RVVX+" + tRD + "+" + tRDF;
    r.results[0] = FmtLengthFt(RDT, s).text + "  = " + tRVt + "/" + tRVv + " * (" + tRVv + "*" + tRPRT + "+(" + tRVVX +
                   "+2*" + tRD + "+" + tRLV + "+" + tDOR + "))";
    r.results[1] = FmtLengthFt(RDH, s).text + "  = " + tRVv + "*" + tRPRT + "+" + tRVVX + "+" + tRD + "+" + tRDF;

    r.trainSpeed = RVt;
    r.vehicleSpeed = RVv;
    r.factor = Fad;
    r.railDistance = DOR;
    r.reactionTime = RPRT;
    r.vehicleLength = RLV;
    r.driverToFront = RDF;
    r.stopLine = RD;
    r.brakingDistance = RVVX;
    r.trackDistance = RDT;
    r.highwayDistance = RDH;
    r.status = SolveStatus::Solved;
    return r;
}

}  // namespace molvane::ast
