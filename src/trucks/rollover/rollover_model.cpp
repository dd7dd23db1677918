#include "trucks/rollover/rollover_model.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::rol {

namespace {

bool RolFinite(double v) { return std::isfinite(v); }

// Metres in a number of feet, as the length display forms them.
constexpr double MetresPerFoot = 12 * unit::CmPerIn / 100;

}  // namespace

bool FitsLengthUnits(double feet) { return RolFinite(feet * 12 * unit::CmPerIn * 100); }

double RolloverGravity(const Settings& s) {
    return s.on(opt::SpeedFps) || s.on(opt::SpeedMph) || s.on(opt::SpeedKnots) ? 32.2 : unit::MetricG;
}

RolloverResult ComputeRollover(const RolloverCase& c, const Settings& s) {
    RolloverResult r;
    for (int i = 1; i <= InputCount; ++i) r.shown[size_t(i)] = c[i].or0();
    r.bedEdgeDrop = c[Suspension].or0();
    r.accG = RolloverGravity(s);
    const bool anyTyped = [&c] {
        for (int i = 1; i <= InputCount; ++i)
            if (c[i].given()) return true;
        return false;
    }();
    const auto fail = [&r, anyTyped](const Quantity* field, const char* reason) {
        r.status = anyTyped ? SolveStatus::NoSolution : SolveStatus::NotEnoughInputs;
        if (field && anyTyped) r.notes.push_back({field, QString::fromLatin1(reason)});
        return r;
    };

    // The small lengths are all in feet here: the ratios are free of units.
    // An input that no length unit can show (typed in one unit, shown in another) has
    // no result.
    for (int i = 1; i <= InputCount; ++i)
        if (!(i == Superelevation ? RolFinite(c[i].or0()) : FitsLengthUnits(c[i].or0())))
            return fail(&c[i], "Out of range");

    // A "0" in a centre-of-mass input asks the calculator for it: no result until the
    // calculator has formed it.
    if (c.cmToCompute == CmVertical || c.cmToCompute == CmLateral) return fail(&c[c.cmToCompute], ComputedByCalculator);

    // The sizes of the cross-section: a track of 0 or below tips at no lean at all and
    // gives thresholds that look like a case (-2.5 for a track of 0), a centre of mass
    // at or below the road has no height to tip about. (A bed width of 0 has no lateral
    // correction; the turn radius only takes the speeds away, below.)
    if (anyTyped) {
        std::vector<FieldNote> sizes;
        rule::AboveZero(sizes, c[TrackWidth]);
        rule::NotBelowZero(sizes, c[BedWidth]);
        rule::AboveZero(sizes, c[CmVertical]);
        if (!sizes.empty()) {
            r.status = SolveStatus::NoSolution;
            r.notes = std::move(sizes);
            return r;
        }
    }
    if (!c[TrackWidth].given()) return fail(&c[TrackWidth], "Missing");

    const double TW = c[TrackWidth].or0(), VBW = c[BedWidth].or0(), SUS = c[Suspension].or0();
    const double RC = c[RollCentre].or0(), VCM = c[CmVertical].or0(), LCM = c[CmLateral].or0();
    const double SPE = c[Superelevation].or0();
    const double HT = TW / 2;
    const double LCF = VBW > 0 ? (VCM - RC) * SUS / (VBW / 2) : 0;
    const double D = VBW / 2 - LCM;
    if (VCM == 0) return fail(&c[CmVertical], c[CmVertical].given() ? "Must not be 0" : "Missing");
    if (!FitsLengthUnits(LCF)) return fail(&c[CmVertical], "Out of range");
    r.lcf = LCF;
    const double rL = (HT - LCF - D) / VCM, rR = (HT - LCF + D) / VCM;
    const double denomL = 1 - rL * SPE, denomR = 1 - rR * SPE;
    double RTL = (rL + SPE) / denomL, RTR = (rR + SPE) / denomR;
    if (!RolFinite(rL) || !RolFinite(rR)) return fail(&c[CmVertical], "Out of range");
    if (!RolFinite(RTL) || !RolFinite(RTR) || !RolFinite(rL + SPE) || !RolFinite(rR + SPE) || !RolFinite(denomL) ||
        !RolFinite(denomR) || denomL == 0 || denomR == 0)
        return fail(&c[Superelevation], "Out of range");

    // The turn radius in the unit of the formula's g: feet with 32.2, metres with 9.81,
    // whatever length unit the inputs are typed in.
    const bool metricG = r.accG != 32.2;
    double TR = c[TurnRadius].or0() * (metricG ? MetresPerFoot : 1);
    const double productL = r.accG * TR * RTL, productR = r.accG * TR * RTR;
    // (+ 0.0: the root of -0 is 0.)
    double SRL = std::sqrt(productL) + 0.0, SRR = std::sqrt(productR) + 0.0;
    // A speed of m/s is turned into ft/s.
    if (metricG) SRL /= unit::CmPerFt / 100, SRR /= unit::CmPerFt / 100;

    // The formula lines: every number is cut to the shown decimals in place, so each
    // later piece uses the cut value; the speeds were formed before any cut.
    const NumberFormat fmt = NumberFormat::From(s);
    const auto T = [fmt](double& x) { return FormulaNumberInPlace(x, fmt).value_or(QString()); };
    const auto N = [fmt](double x) { return FormulaNumber(x, fmt).value_or(QString()); };
    r.thresholdLines[0] = "RT(L) = " + T(RTL) + " = " + N(rL + SPE) + " / " + N(1 - rL * SPE);
    r.thresholdLines[1] = "RT(R) = " + T(RTR) + " = " + N(rR + SPE) + " / " + N(1 - rR * SPE);
    r.thresholdLeft = RTL;
    r.thresholdRight = RTR;

    // A threshold below 0 tips the vehicle at rest, on any turn radius: the centre of
    // mass outside the track, or a cross slope steeper than it stands on.
    const bool turns = c[TurnRadius].given() && c[TurnRadius].or0() > 0;
    if (r.thresholdLeft.or0() < 0 || r.thresholdRight.or0() < 0 || (turns && (productL < 0 || productR < 0))) {
        if (rL < 0 || rR < 0) {
            // The C/M Lateral is measured from the bed's left edge and the bed stands
            // centred on the track: a C/M on the bed that a bed as wide as the track
            // would hold inside it lies beyond a wheel by the bed's width; any other,
            // by its own place.
            const double flushLcf = (VCM - RC) * SUS / HT, flushD = HT - LCM;
            const bool flushInside = HT - flushLcf - flushD >= 0 && HT - flushLcf + flushD >= 0;
            if (VBW > TW && LCM >= 0 && LCM <= VBW && flushInside)
                return fail(&c[BedWidth], "Puts the C/M outside the track");
            return fail(&c[CmLateral], "Outside the track");
        }
        return fail(&c[Superelevation], "Tips the vehicle at rest");
    }
    // No turn, no rollover speed: a speed of 0 would read as a vehicle that rolls at
    // rest. The thresholds stand without one.
    if (!turns) {
        r.status = SolveStatus::Solved;
        r.notes.push_back(
            {&c[TurnRadius], c[TurnRadius].given() ? rule::MustBeAboveZero() : QStringLiteral("Missing")});
        return r;
    }
    if (!RolFinite(SRL) || !RolFinite(SRR)) return fail(&c[TurnRadius], "Out of range");
    r.status = SolveStatus::Solved;
    double g = r.accG;
    const QString tr = T(TR), accG = T(g);
    r.speedLines[0] = "SR(L) = Sqr(" + tr + " * " + accG + " * " + N(RTL) + ")";
    r.speedLines[1] = "SR(R) = Sqr(" + tr + " * " + accG + " * " + N(RTR) + ")";
    r.speedLines[2] = "SR(L) = " + FmtSpeedSecondaryPerSecond(SRL, s).text + " = Sqr(" + N(g * TR * RTL) + ")";
    r.speedLines[3] = "SR(R) = " + FmtSpeedSecondaryPerSecond(SRR, s).text + " = Sqr(" + N(g * TR * RTR) + ")";
    r.speedLeft = SRL;
    r.speedRight = SRR;
    return r;
}

// ---- Combined centre of mass ---------------------------------------------------------

std::optional<int> LoadCountFrom(const Quantity& typed) {
    const double n = std::nearbyint(typed.or0());  // halves to the even neighbour
    if (!RolFinite(n) || n < 0 || n > MaxLoads) return std::nullopt;
    return int(n);
}

void CombinedCm::start(int loads) {
    LoadCount = loads;
    CmEntry = 1;
}

QString CombinedCm::entryName() const {
    return CmEntry <= 1 ? QStringLiteral("Trailer") : "Load " + NumberText(double(CmEntry - 1));
}

void CombinedCm::store(double weightLb, double verticalFt, double lateralFt) {
    const size_t n = size_t(LoadCount) + 1;
    EntryWeight.resize(n);
    EntryVerticalCm.resize(n);
    EntryLateralCm.resize(n);
    if (CmEntry >= 1 && size_t(CmEntry) <= n) {
        EntryWeight[size_t(CmEntry) - 1] = weightLb;
        EntryVerticalCm[size_t(CmEntry) - 1] = verticalFt;
        EntryLateralCm[size_t(CmEntry) - 1] = lateralFt;
    }
    SumWeight = SumWeightVertical = SumWeightLateral = 0;
    for (size_t i = 0; i < n; ++i) {
        SumWeightVertical += EntryVerticalCm[i] * EntryWeight[i];
        SumWeightLateral += EntryLateralCm[i] * EntryWeight[i];
        SumWeight += EntryWeight[i];
    }
    ++CmEntry;
}

std::optional<std::pair<double, double>> CombinedCm::means() const {
    if (SumWeight == 0) return std::nullopt;
    const double vertical = SumWeightVertical / SumWeight, lateral = SumWeightLateral / SumWeight;
    if (!RolFinite(vertical) || !RolFinite(lateral)) return std::nullopt;
    return std::pair{vertical, lateral};
}

}  // namespace molvane::rol
