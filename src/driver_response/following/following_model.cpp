/*
 * Estimates how long a following driver takes to respond to a slower vehicle ahead, and how much
 * time and distance the approach leaves. The headway is settled first, because the case codes, the
 * study adjustments and the regression equation depend on it. The adjusted study means and the
 * equation are then combined into one response time, which feeds the braking and closing
 * calculations. Text building, the hand-over to the range calculation and the study grid work from
 * the values passed in, so solve before asking for texts. Lengths are in feet, speeds in feet per
 * second and response times in milliseconds until they are formatted.
 */
#include "driver_response/following/following_model.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"
#include "statistics/range/range_file.h"

namespace molvane::vfl {

using namespace duver3;

namespace {

// Limits, in seconds, on the headway that may be proposed; a typed headway is not held to them.
constexpr double MinHeadway = 0.3, MaxHeadway = 8;
// 12 x 2.54 is 30.48 cm to the foot, which makes 1 ft/s equal to 1.09728 km/h.
constexpr double KmhPerFtPerS = 12 * 2.54 / 100000 * 3600;

// A blank eccentricity counts as 0, and the clamp applies here too, so a case that was not read
// from a file is held to the same range.
double Eccentricity(const VflCase& c) { return ClampEccentricity(c.in(EccentricityInput).or0()); }

double Finite0(double v) { return std::isfinite(v) ? v : 0; }

// The headway the run computes with: the typed one above 0; with none entered, the
// follower's time to the threshold gap (cut to the shown decimals within 0.3 to 8 s,
// as the window enters it); otherwise as typed.
double HeadwayOf(const VflCase& c, const Settings& s) {
    const Quantity& typed = c.in(Headway);
    if (typed.or0() > 0) return typed.or0();
    if (typed.blank() || typed.or0() == 0) {
        if (const std::optional<double> proposed = ProposedHeadway(c, s)) return *proposed;
        // A time outside the proposal limits still ends up here and is used uncut: a gap of 1000
        // ft at 100 ft/s gives 10 s.
        const double speed = c.in(InitialSpeed).or0();
        const double candidate = speed > 0 ? Finite0(ThresholdDistance(c) / speed) : 0;
        if (candidate > 0) return candidate;
    }
    // Reached with a negative headway, or with 0 when no gap can be computed.
    return typed.or0();
}

// The ordinary text of a code or a weight: "97.5", "-740", "1.8".
QString CodeText(double v) { return QString::number(v, 'g', 15); }

// A study's speed (km/h) in the primary speed unit, cut to the shown decimals.
QString StudySpeedText(double kmh, const Settings& s) {
    // The formatter takes feet per second, so 109.728 km/h goes in as 100.
    return TrimmedNumberText(FmtSpeedPrimary(kmh / KmhPerFtPerS, s).display, s);
}

}  // namespace

// The order must match the codes of the study conditions and the weights, which are paired by
// index. The headway is passed in because the one in use may be computed rather than typed.
// Entries 7 and 10 are a constant 3, whatever the case.
StudyCodes CaseCodes(const VflCase& c, double headway) {
    return {double(c.brakeLights),
            double(c.driving),
            LightingLevel(c.lighting),
            Eccentricity(c),
            double(c.experimentType),
            headway,
            double(c.roadType),
            3,
            double(c.stimuli),
            double(c.topography),
            3};
}

// Each code difference, case minus study, is multiplied by its weight and summed per condition, in
// milliseconds. A condition whose codes equal the case's gets 0; a code one step higher in the
// case adds that weight once.
std::array<double, ConditionCount> StudyAdjustments(const StudyCodes& caseCodes) {
    std::array<double, ConditionCount> a{};
    const auto& conditions = StudyConditions();
    for (size_t k = 0; k < CodeCount; ++k)
        for (size_t j = 0; j < ConditionCount; ++j) a[j] += (caseCodes[k] - conditions[j].codes[k]) * CodeWeights[k];
    return a;
}

// Topography 2 makes the first factor 0, so there is no correction. For topography 1 the
// correction is zero at a threshold of 0.0045; at 0.003 it is 351225 x -0.0015 = -526.8 ms, and
// since callers subtract it, the times grow.
double RsavtCorrection(const VflCase& c) { return std::abs(c.topography - 2.0) * 351225 * (c.rsavt - 0.0045); }

// The distance at which size x closing speed / distance squared falls to the threshold rate. A
// size of 6 ft closing at 30 ft/s with 0.0045 gives the root of 40000, or 200 ft. Zero stands for
// no such distance, and callers test for it.
double ThresholdDistance(const VflCase& c) {
    const double closing = c.in(InitialSpeed).or0() - c.in(LeadSpeed).or0();
    // Written as a negated comparison so that NaN also returns 0.
    if (!(closing > 0) || !(c.rsavt > 0)) return 0;
    const double square = c.in(DiscernibleSize).or0() * closing / c.rsavt;
    return square > 0 ? Finite0(std::sqrt(square)) : 0;
}

// Gives a value just when the headway is blank or 0 and the computed time lies within the limits.
// 200 ft at 88 ft/s is 2.2727 s, which two shown decimals cut to 2.27.
std::optional<double> ProposedHeadway(const VflCase& c, const Settings& s) {
    const Quantity& typed = c.in(Headway);
    if (!typed.blank() && typed.or0() != 0) return std::nullopt;
    const double speed = c.in(InitialSpeed).or0();
    if (!(speed > 0)) return std::nullopt;
    const double candidate = Finite0(ThresholdDistance(c) / speed);
    // The limits are tested before the cut, on the full value.
    if (!(candidate > 0) || candidate < MinHeadway || candidate > MaxHeadway) return std::nullopt;
    return CutDecimals(candidate, NumberFormat::From(s));
}

QString ProposedHeadwayMessage(double headway, const Settings& s) {
    return QStringLiteral("No Headway entered!  Computed Headway of") +
           NumberText(CutDecimals(headway, NumberFormat::From(s))) +
           QStringLiteral(" seconds will be used in computations!");
}

// Runs in dependent stages and may return early, when braking stops the follower or when the
// vehicles do not close. Fields of the later stages then keep their initial values, so read
// `stops` and `applicable` before using them.
VflResult SolveFollowing(const VflCase& c, const Settings& s) {
    VflResult r;
    const double adjustmentMs = c.in(Adjustment).or0();
    r.headway = HeadwayOf(c, s);
    r.adjustments = StudyAdjustments(CaseCodes(c, r.headway));
    r.correction = RsavtCorrection(c);
    const auto& conditions = StudyConditions();
    for (size_t g = 0; g < SourceStudies.size(); ++g) {
        const SourceStudy& study = SourceStudies[g];
        double reported = 0, adjusted = 0;
        // Conditions are numbered from 1 with both ends included, hence the j - 1 and the + 1 in
        // the count below.
        for (int j = study.first; j <= study.last; ++j) {
            reported += conditions[size_t(j - 1)].baselineMs;
            // Added to each condition and then averaged, the typed adjustment shifts the mean by
            // its own amount once.
            adjusted += conditions[size_t(j - 1)].baselineMs + r.adjustments[size_t(j - 1)] + adjustmentMs;
        }
        const int n = study.last - study.first + 1;
        // Only the first study's reported mean carries the typed adjustment.
        r.studies[g] = {reported / n + (g == 0 ? adjustmentMs : 0), adjusted / n - r.correction};
    }
    for (size_t g = 0; g < SourceStudies.size(); ++g) {
        if (!c.included[g]) continue;
        ++r.included;
        r.overall.reported += r.studies[g].reported;
        r.overall.adjusted += r.studies[g].adjusted;
    }
    // With no study included the sums are left alone, which avoids dividing by 0.
    if (r.included > 0) {
        r.overall.reported /= r.included;
        r.overall.adjusted /= r.included;
    }
    r.threshold = ThresholdDistance(c);
    // With headway 2, one stimulus code, eccentricity 0, topography 2 and no adjustment: 786 + 509
    // - 1406 + 1335 = 1224 ms.
    r.drt = 393 * r.headway + 509 * c.stimuli + 26 * Eccentricity(c) - 703 * c.topography + 1335 - r.correction +
            adjustmentMs;
    // Studies and equation weigh the same: 1400 and 1600 give 1500. A study mean of 0 or less
    // gives 0, not the equation alone.
    r.normal = r.overall.adjusted > 0 ? (r.overall.adjusted + r.drt) / 2 : 0;

    // Braking over the distance to impact. When it computes nothing (no speed, no
    // factor or no distance, or speeding up) the follower keeps its initial speed.
    const double g = s.Gravity, Vi = c.in(InitialSpeed).or0(), f = c.in(Deceleration).or0(), d = c.in(Distance).or0(),
                 S = c.in(SightLineInput).or0();
    r.impactSpeed = Vi;
    if (Vi > 0 && f > 0 && d > 0) {
        // From 88 ft/s over 100 ft at 0.7 and 32.2: 7744 - 4508 = 3236, so impact comes at 56.9
        // ft/s after 1.38 s of braking.
        const double square = Vi * Vi - 2 * d * f * g;
        if (square >= 0) {
            r.impactSpeed = std::sqrt(square);
            r.brakingTime = Finite0((Vi - r.impactSpeed) / (g * f));
        } else {
            r.stops = true;
            // A negative square means the follower stops short. The -1 is a marker that makes the
            // speed texts read NA.
            r.impactSpeed = -1;
        }
    }
    if (r.stops) return r;

    const double closing = Vi - c.in(LeadSpeed).or0();
    // The nearer of the sight line and the threshold distance governs. A blank sight line counts
    // as 0 and so ends the calculation below, except for topography 2.
    const double threshold = S < r.threshold ? S : r.threshold;
    if ((threshold == 0 && c.topography != 2) || !(closing > 0)) return r;
    r.applicable = true;
    const double N = r.normal, H = r.headway;
    double T = 0;
    // Topography 2 takes the gap from the headway instead of the threshold: 2 s at 88 ft/s is 176
    // ft, and closing at 44 ft/s makes T 4 s.
    if (c.topography == 2) {
        T = H * Vi / closing;
        r.responseDistance = FiniteOrBlank(Vi * Vi * H / closing);
        r.thresholdDistanceShown = FiniteOrBlank(Vi * Vi * H / closing);
        r.gapDistance = FiniteOrBlank(H * Vi);
        r.gapTime = FiniteOrBlank(H);
    } else {
        T = threshold / closing;
        // Distance covered in T less that covered while responding. A threshold of 200 ft closing
        // at 40 ft/s gives 5 s, or 440 ft at 88 ft/s; a response of 1500 ms takes off 132 ft and
        // leaves 308.
        r.responseDistance = FiniteOrBlank(T * Vi - N / 1000 * Vi);
        r.thresholdDistanceShown = FiniteOrBlank(T * Vi);
        r.gapDistance = FiniteOrBlank(threshold);
        r.gapTime = Vi != 0 ? FiniteOrBlank(threshold / Vi) : Quantity();
    }
    r.timeToImpact = FiniteOrBlank(T);
    // Can be negative when braking takes longer than T.
    r.maxTimeBeforeResponse = FiniteOrBlank(T - r.brakingTime);
    return r;
}

// Needs a typed 0: a blank speed also reads as 0 but does not count as being at rest.
bool AtRestOverADistance(const VflCase& c) {
    return c.in(InitialSpeed).given() && c.in(InitialSpeed).or0() == 0 && c.in(Distance).or0() > 0;
}

// The index is the output's number, so entry 0 is not written. Texts that do not apply stay empty
// or read NA, depending on the row.
std::array<QString, OutputCount + 1> OutputTexts(const VflResult& r, const VflCase& c, const Settings& s) {
    std::array<QString, OutputCount + 1> t;
    const NumberFormat fmt = NumberFormat::From(s);
    const auto sec = [fmt](double v) { return ShortSecondsText(v, fmt); };
    const auto length = [&s](double ft) {
        return std::isfinite(ft) ? FiniteShownText(FmtLengthFt(ft, s)).trimmed() : QString();
    };
    t[1] = WholeMsText(r.drt);
    t[2] = sec(r.drt / 1000);
    // For each source study, the entry of its reported mean and then that of its adjusted mean.
    const int cells[4][2] = {{5, 6}, {9, 10}, {13, 14}, {17, 18}};
    for (size_t g = 0; g < 4; ++g) {
        t[size_t(cells[g][0])] = WholeMsText(r.studies[g].reported);
        t[size_t(cells[g][1])] = WholeMsText(r.studies[g].adjusted);
    }
    t[21] = WholeMsText(r.overall.reported);
    t[22] = WholeMsText(r.overall.adjusted);
    const double N = r.normal;
    t[23] = WholeMsText(N);
    t[24] = FixedSecondsText(N / 1000, fmt);
    t[3] = WholeMsText(0.35 * N);
    // The same 35 percent as the line before, in seconds: 1500 ms gives 525 ms and .525 s.
    t[4] = sec(0.00035 * N);

    const double Vi = c.in(InitialSpeed).or0(), S = c.in(SightLineInput).or0();
    // The zeros a new window shows are nothing typed: no row echoes them.
    bool anythingTyped = false;
    // Looks for a nonzero input, since a field holding 0 already counts as given.
    for (int n = DiscernibleSize; n <= LastInput; ++n) anythingTyped = anythingTyped || c.in(n).or0() != 0;
    const auto typed = [anythingTyped, &c](int n) { return anythingTyped && c.in(n).given(); };
    if (!r.stops) {
        t[29] = WholeMsText(N * 0.35 + N);
        t[30] = sec(N / 1000 + N * 0.00035);
        // The sight line's row echoes its distance, once one is typed.
        if (typed(SightLineInput)) t[31] = length(S);
        // Guarded because a speed of 0 would divide by zero.
        if (Vi != 0) t[32] = sec(S / Vi);
    }
    const QString na = QStringLiteral("NA");
    if (r.applicable) {
        if (r.responseDistance.given()) t[25] = length(r.responseDistance.or0());
        // N is in milliseconds, so 0.0004 is 40 percent in seconds: 1500 ms at 88 ft/s gives 52.8
        // ft.
        const double range = 0.0004 * N * Vi;  // the distance's own factor, as the method gives it
        if (const QString text = FiniteShownText(FmtLengthFt(range, s)); !text.isEmpty())
            t[26] = QStringLiteral("+/-") + text;
        const auto secOrEmpty = [&sec](const Quantity& q) { return q.given() ? sec(q.or0()) : QString(); };
        if (r.maxTimeBeforeResponse.given()) t[27] = WholeMsText(r.maxTimeBeforeResponse.or0() * 1000);
        t[28] = secOrEmpty(r.maxTimeBeforeResponse);
        if (r.thresholdDistanceShown.given()) t[33] = length(r.thresholdDistanceShown.or0());
        t[34] = secOrEmpty(r.timeToImpact);
        if (r.gapDistance.given()) t[35] = length(r.gapDistance.or0());
        t[36] = secOrEmpty(r.gapTime);
    } else {
        // Entries 25 and 26 are not in this list and stay empty.
        for (int i : {27, 28, 33, 34, 35, 36}) t[size_t(i)] = na;
    }
    t[41] = QStringLiteral("0.") + length(0);
    t[42] = QStringLiteral("0.0 s");
    // Shuts out both the -1 of a follower that stops and an impact speed of exactly 0.
    if (r.impactSpeed > 0 && std::isfinite(r.impactSpeed)) {
        t[39] = FiniteShownText(FmtSpeedPrimary(r.impactSpeed, s)).trimmed();
        t[40] = FiniteShownText(FmtSpeedSecondary(r.impactSpeed, s)).trimmed();
    } else {
        t[39] = t[40] = na;
    }
    // A follower at rest brakes over no distance: the row has nothing to show, and the
    // speed says why (the window notes it).
    // No braking row is formed from a distance not typed either.
    if (!AtRestOverADistance(c) && typed(Distance)) {
        t[37] = length(c.in(Distance).or0());
        t[38] = sec(r.brakingTime);
    }
    return t;
}

// The prefix ends in the zero before the decimal point, so it suits thresholds below 1.
QString RsavtCaption(double rsavt) {
    return QStringLiteral("RSAVT = 0") + NumberText(rsavt).trimmed() + QStringLiteral(" r/s");
}

// Passes on the adjusted means of the included studies, then the equation's value. With none
// included the list still holds that one value.
rmc::RangeHandOver RangeOf(const VflResult& r, const VflCase& c, const Settings& s) {
    const NumberFormat fmt = NumberFormat::From(s);
    rmc::RangeHandOver h;
    h.description = QStringLiteral("Vehicle Following");
    h.significance = 0.05;
    for (size_t g = 0; g < SourceStudies.size(); ++g)
        if (c.included[g]) h.values.push_back(CutDecimals(r.studies[g].adjusted, fmt));
    h.values.push_back(CutDecimals(r.drt, fmt));
    return h;
}

// Pages count from 0. Rows 1 to 16 name the conditions' authors, row 17 holds the weights and
// units, and row 18 the user's case.
StudyGridPage BuildStudyGridPage(int page, const StudyCodes& caseCodes, const QString& leadText,
                                 const QString& followText, const Settings& s) {
    StudyGridPage p;
    // Codes 0 to 6 go one column to the right and codes 8 to 10 into the column of their own
    // number. Code 7 is not shown, which closes the gap.
    const auto codeCells = [](std::array<QString, GridColumns>& row, const StudyCodes& codes) {
        for (int k = 0; k <= 6; ++k) row[size_t(k + 1)] = CodeText(codes[size_t(k)]);
        for (int k = 8; k <= 10; ++k) row[size_t(k)] = CodeText(codes[size_t(k)]);
    };
    for (const StudyGridRow& g : StudyGridRows()) {
        if (g.page != page) continue;
        auto& row = p.cells[size_t(g.row)];
        codeCells(row, g.codes);
        // The first page's RoRovov rows show no headway.
        if (page == 0 && g.row >= 7 && g.row <= 9) row[6].clear();
        row[11] = g.leadKmh > 0 ? StudySpeedText(g.leadKmh, s) : QStringLiteral("0");
        row[12] = CodeText(g.muFV);
        // A negative following speed marks one not recorded, and its cell stays empty.
        if (g.followKmh >= 0) row[13] = StudySpeedText(g.followKmh, s);
        row[14] = CodeText(g.reportedMs);
    }
    codeCells(p.cells[17], CodeWeights);
    const QString unit = LblSpeedPrimary(s).trimmed();
    p.cells[17][11] = unit;
    p.cells[17][12] = QStringLiteral("g");
    p.cells[17][13] = unit;
    p.cells[17][14] = QStringLiteral("milliseconds");
    codeCells(p.cells[18], caseCodes);
    p.cells[18][11] = leadText;
    p.cells[18][13] = followText;
    for (int r = 1; r <= 16; ++r) {
        // The condition's number across the pages, so row 1 of the second page is 17 and starts
        // the last author's own count at 1.
        const int n = 16 * page + r;
        p.authors[size_t(r)] = n <= 2    ? QStringLiteral("Vove")
                               : n <= 6  ? QStringLiteral("van Zeziva")
                               : n <= 9  ? QStringLiteral("RoRovov")
                               : n <= 16 ? QStringLiteral("Zidarir")
                                         : QStringLiteral("Deredid %1").arg(n - 16);
    }
    p.counter = QStringLiteral("Page %1 of 3").arg(page + 1);
    return p;
}

// On page 0 the limits fall at rows 3, 7 and 10, matching the author groups. On page 1 the first
// limit is already 19, so its 18 rows share the first colour.
unsigned RowColour(int page, int row) {
    if (row < 16 * page + 3) return 0xFFFFC0;
    if (row < 16 * page + 7) return 0xC0FFFF;
    if (row < 16 * page + 10) return 0xFFC0FF;
    return 0xC0FFC0;
}

}  // namespace molvane::vfl
