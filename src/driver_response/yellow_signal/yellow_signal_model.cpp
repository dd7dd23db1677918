#include "driver_response/yellow_signal/yellow_signal_model.h"

#include <algorithm>
#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"
#include "driver_response/common/duver3_model.h"

namespace molvane::ysr {

using namespace duver3;

const char ProbabilityFormula[] =
    "Probability=1/(1+2.781281828^(5.038-3.013*(DISTANCE/100) + 0.044*SPEED - 0.198*GRADE - 0.014*WIDTH))";

QString NoDecelerationAboveZero() { return QStringLiteral("Leaves no average deceleration above 0"); }
QString GradeOutsideTheStudies() {
    return QStringLiteral("Outside the studies' range of -.12 to .12 (a tangent: .05 for 5 %)");
}

YsrResult SolveYellowSignal(const YsrCase& c, const Settings&) {
    YsrResult r;
    // The regressions come from grades of -.12 to .12 (typed as a tangent, kept in
    // percent): a grade beyond is used as typed, as its range is advice, and said so,
    // which also tells a user who typed 5 for 5 % that it was read as 500 %.
    const Quantity& grade = c.in(Grade);
    if (grade.given() && std::abs(grade.or0()) > StudiedGradePercent + 1e-9)
        r.notes.push_back({&grade, GradeOutsideTheStudies()});
    // The speed and the distances are sizes: one below 0 is no case, and a speed of 0
    // reaches no stop line. The grade and the adjustment are signed.
    bool possible = true;
    for (int n : {InitialSpeed, StopLineDistance, Width, SightLineInput})
        possible = rule::NotBelowZero(r.notes, c.in(n)) && possible;
    if (!possible) return r;
    const double V = c.in(InitialSpeed).or0();
    // A speed of 0 reaches no stop line; a form with nothing typed yet says nothing.
    if (c.in(InitialSpeed).given() && V == 0 && !rule::NothingTyped(c.inputs))
        r.notes.push_back({&c.in(InitialSpeed), rule::MustBeAboveZero()});
    if (!(V > 0) || !std::isfinite(V)) return r;
    const double G = c.in(Grade).or0(), Y = c.in(StopLineDistance).or0(), W = c.in(Width).or0(),
                 A = c.in(Adjustment).or0(), S = c.in(SightLineInput).or0();
    const double y100 = Y / 100;
    r.drt = 0.507 - 0.712 * y100 + 0.423 * Y / V + 0.091 * y100 * y100 + A;
    if (!std::isfinite(r.drt)) return r;
    r.deceleration = FiniteOrBlank(0.176 * (V / 10) * (V / 10) + 13.365 - 2.933 * y100 + 0.085 * G - 1.11 * Y / V +
                                   0.044 * V * r.drt);
    // The logistic of the probability of stopping is on the base its formula line shows,
    // 2.781281828, not e (40 f/s, 150 ft, 50 ft reads 16 %, where e would give 17). An
    // exponent too large for a double gives a probability of 0, too small one of 100.
    constexpr double LogisticBase = 2.781281828;
    r.exponent = 5.038 - 3.013 * y100 + 0.044 * V - 0.198 * G - 0.014 * W;
    if (std::isfinite(r.exponent)) r.probability = std::floor(1 / (std::pow(LogisticBase, r.exponent) + 1) * 100);
    r.sightLineTime = FiniteOrBlank(S / V);
    r.stopLineTime = FiniteOrBlank(Y / V);
    // The regression can give an average deceleration of 0 or below far outside its
    // ranges (a grade typed as 5, a tangent of 500 %): shown as it comes, but a driver
    // who does not slow has no time to stop, never one below 0. The grade or the
    // adjustment that lowered it says so, else the speed.
    if (r.deceleration.or0() > 0) {
        r.stoppingTime = FiniteOrBlank(V / r.deceleration.or0());
    } else if (r.deceleration.given()) {
        const Quantity& cause = G < 0 ? grade : A < 0 ? c.in(Adjustment) : c.in(InitialSpeed);
        // A grade out of range says both, the row it empties first.
        const auto said =
            std::find_if(r.notes.begin(), r.notes.end(), [&](const FieldNote& n) { return n.field == &cause; });
        if (said != r.notes.end())
            said->reason = NoDecelerationAboveZero() + QStringLiteral("; ") + said->reason;
        else
            r.notes.push_back({&cause, NoDecelerationAboveZero()});
    }
    r.status = SolveStatus::Solved;
    return r;
}

std::array<QString, OutputCount + 1> OutputTexts(const YsrResult& r, const YsrCase& c, const Settings& s) {
    std::array<QString, OutputCount + 1> t;
    if (!r.solved()) return t;
    const NumberFormat fmt = NumberFormat::From(s);
    const auto seconds = [fmt](const Quantity& q) { return q.given() ? ShortSecondsText(q.or0(), fmt) : QString(); };
    t[DrtMsOutput] = WholeMsText(r.drt * 1000);
    t[DrtOutput] = ShortSecondsText(r.drt, fmt);
    t[SightLineOutput] = FiniteShownText(FmtLengthFt(c.in(SightLineInput).or0(), s)).trimmed();
    t[SightLineTimeOutput] = seconds(r.sightLineTime);
    if (r.deceleration.given()) {
        const double factor = r.deceleration.or0() / s.Gravity;
        if (std::isfinite(factor)) {
            t[DecelerationOutput] = TrimmedNumberText(factor, fmt) + QStringLiteral(" g");
            t[DecelerationRateOutput] = FiniteShownText(FmtAccelPrimary(factor, s));
        }
    }
    if (r.probability.given())
        t[ProbabilityOutput] = TrimmedNumberText(r.probability.or0(), fmt) + QStringLiteral(" %");
    t[ConstantSpeedDistanceOutput] = t[DeceleratingDistanceOutput] =
        FiniteShownText(FmtLengthFt(c.in(StopLineDistance).or0(), s)).trimmed();
    t[ConstantSpeedTimeOutput] = seconds(r.stopLineTime);
    t[DeceleratingTimeOutput] = seconds(r.stoppingTime);
    return t;
}

}  // namespace molvane::ysr
