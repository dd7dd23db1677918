/*
 * Solves a chain of logged speeds and times, then forms the texts, markers, table pages and events
 * that come from it. SolvePhases leaves the per-phase results in the case and returns the range
 * with its sums. ComputePhases runs it and formats the outcome, while FindMarker and
 * ShowPhaseTablePage read both halves without solving, so they need a solution made after the last
 * change to the case. AddPhase and RemoveLastPhase edit the list and leave the solving to the
 * caller. PhaseEvents rebuilds the chain from the typed records and needs no solution at all.
 */
#include "timedistance/recorded_speed/recorded_speed_model.h"

#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::edm {

namespace {

// The value cut to the configured decimals, in the plain form (" .3105").
QString PlainCut(double v, const Settings& s) {
    // Called for what it does to v, which it cuts in place; the text it returns is dropped. v is
    // this function's own copy, so the caller's number keeps its digits.
    FormatDecimals(v, s);
    return NumberText(v);
}

// The decimals text of a display value (".3105", "30.0000").
QString DecimalsOf(double display, const Settings& s) { return FormatDecimals(display, s); }

}  // namespace

RecordedSpeedCase::RecordedSpeedCase() {
    ResizePhaseArrays();
    // The time stays blank, unlike the speeds, and counts as 0 until one is given.
    Phases[1].v1 = Phases[1].v2 = 0.0;
}

void RecordedSpeedCase::ResizePhaseArrays() {
    // One element more than there are phases, for element 0: a count of 3 gives size 4 and a
    // capacity() of 3. A count lower than before shrinks the arrays and destroys the records past
    // it, so pointers to those must be bound again.
    const size_t n = size_t(std::max(PhaseCount, 1)) + 1;
    Phases.resize(n);
    for (std::vector<double>* a :
         {&PhaseEndTime, &PhaseEndSpeed, &PhaseDuration, &PhaseDistance, &PhaseDragFactor, &PhaseAxisPosition})
        a->resize(n, 0.0);
    PhaseIgnore.resize(n, 0);
    PhaseSolvable.resize(n, true);
}

int PhaseNumber(double v) {
    // 0 is no phase, so the loops that test k < 1 stop on it.
    if (!std::isfinite(v)) return 0;
    // Converting a double outside the range of int is undefined, so the value is limited first.
    // 2.5 gives 2 and 3.5 gives 4.
    v = std::clamp(v, -1e6, 1e6);
    return int(std::nearbyint(v));  // the default rounding mode: half to even
}

PhaseSolution SolvePhases(RecordedSpeedCase& c, double start, double end, double g, bool distanceAxis) {
    PhaseSolution r;
    // Written as a negation so that NaN is corrected as well as a value below 1.
    if (!(start >= 1)) {
        start = 1;
        r.startLabel = QStringLiteral("1");
    }
    if (!(end >= start)) {
        end = start;
        // When both ends are corrected they show the same text; otherwise the end shows the start
        // it was raised to.
        r.endLabel = r.startLabel ? *r.startLabel : OrdinaryNumberText(start);
    }
    r.StartPhase = start;
    r.EndPhase = end;
    if (c.PhaseCount < 1) c.PhaseCount = 1;
    if (c.capacity() < c.PhaseCount) c.ResizePhaseArrays();
    const int n = c.PhaseCount;

    // The whole chain from phase 1, so every phase starts from this solution's speeds.
    for (int k = 1; k <= n; ++k) {
        const size_t i = size_t(k);
        c.PhaseSolvable[i] = true;
        if (c.ignored(k)) {
            // Time and speed are carried over so that the next kept phase spans the gap: with
            // times 1, 2 and 3 s and phase 2 ignored, phase 3 lasts 3 - 1 = 2 s.
            c.PhaseEndTime[i] = c.PhaseEndTime[i - 1];
            // An ignored first phase hands its own initial speed on, not an unset 0.
            c.PhaseEndSpeed[i] = k == 1 ? c.V1(1) : c.PhaseEndSpeed[i - 1];
            c.PhaseDistance[i] = 0;
            continue;
        }
        c.PhaseEndTime[i] = c.TimeAtV2(i);
        c.PhaseEndSpeed[i] = c.V2(i);
        const double Vi = k >= 2 ? c.PhaseEndSpeed[i - 1] : c.V1(1);
        const double V2 = c.V2(i);
        const double dt = c.PhaseEndTime[i] - c.PhaseEndTime[i - 1];
        double f = 0, d = dt * Vi;
        // Equal speeds keep a factor of 0 and d = dt * Vi; without this test a phase of no
        // duration would divide 0 by 0.
        if (Vi != V2) {
            // Positive while slowing, negative while gaining speed. From 88 to 44 ft/s in 2 s at g
            // = 32.2, f = 44 / 64.4 = 0.683 and d = 176 - 44 = 132 ft, the mean speed of 66 times
            // 2 s.
            f = (Vi - V2) / (dt * g);
            d = dt * Vi - dt * dt * f * g / 2;
            if (!std::isfinite(f) || !std::isfinite(d)) {
                // No finite factor joins the two speeds in no time.
                c.PhaseSolvable[i] = false;
                // Zeros keep infinity and NaN out of the sums; PhaseSolvable is what tells this
                // phase from one at constant speed.
                f = 0;
                d = 0;
            }
        }
        c.PhaseDragFactor[i] = f;
        c.PhaseDistance[i] = d;
        c.PhaseDuration[i] = std::abs(dt);
        c.PhaseAxisPosition[i] = c.TimeAtV2(i);
    }

    // The range: sums over its kept phases; its speeds are those of its first and
    // last kept phases.
    bool first = true;
    for (double x = start; x <= end; x += 1) {
        const int k = PhaseNumber(x);
        // Ends the walk at the last phase, however far beyond it the End Phase lies.
        if (k < 1 || k > n) break;
        const size_t i = size_t(k);
        if (c.ignored(k)) continue;
        if (!c.PhaseSolvable[i] && r.unsolvablePhase == 0) r.unsolvablePhase = k;
        const double d = c.PhaseDistance[i];
        if (distanceAxis) {
            r.RangeAxisTotal += d;
            c.PhaseAxisPosition[i] = r.RangeAxisTotal;
        }
        r.RangeDistance += d;
        if (first) {
            r.RangeStartSpeed = k >= 2 ? c.PhaseEndSpeed[i - 1] : c.V1(1);
            first = false;
        }
        // Overwritten by each kept phase, so the last one's final speed remains.
        r.RangeEndSpeed = c.V2(i);
        r.RangeMaxSpeed = std::max({r.RangeMaxSpeed, c.V1(i), c.V2(i)});
        r.rangeHasKeptPhase = true;
    }
    // The range time is the logged time at its end less that of the phase before its start, where
    // element 0 reads 0 for phase 1. With times 1, 2.5 and 4 s, the range 2 to 3 lasts 4 - 1 = 3
    // s. The clamps keep both indexes inside the arrays.
    const int e = std::clamp(PhaseNumber(end), 0, n);
    const int s0 = std::clamp(PhaseNumber(start) - 1, 0, n);
    r.RangeTime = c.TimeAtV2(size_t(e)) - c.TimeAtV2(size_t(s0));
    return r;
}

PhaseOutput ComputePhases(RecordedSpeedCase& c, PhaseSolution& sol, double start, double end, const Settings& s) {
    sol = SolvePhases(c, start, end, s.Gravity);
    PhaseOutput o;
    const int k = std::clamp(c.CurrentPhase, 1, c.PhaseCount);
    const size_t i = size_t(k);
    o.frameCaption = QStringLiteral("Output for Phase ") + QString::number(k);
    if (c.ignored(k)) o.frameCaption += QStringLiteral(" :   Checked for IGNORE");

    // The chain's speed, not the typed V1, so the text agrees with the factor and distance below.
    const double Vi = k > 1 ? c.PhaseEndSpeed[i - 1] : c.V1(1);
    o.Data[2] = FmtSpeedPrimary(Vi, s).text;
    o.Data[3] = FmtSpeedSecondary(Vi, s).text;
    const double V2 = c.V2(i);
    o.Data[4] = FmtSpeedPrimary(V2, s).text;
    o.Data[5] = FmtSpeedSecondary(V2, s).text;

    double t = c.PhaseEndTime[i] - c.PhaseEndTime[i - 1];
    if (t == 0 && !c.ignored(k)) t = c.PhaseEndTime[i];
    o.Data[0] = TrimmedNumberText(t, s) + QStringLiteral("  sec");

    const double f = c.PhaseDragFactor[i];
    if (c.PhaseSolvable[i]) {
        o.Data[8] = PlainCut(std::abs(f), s);
        o.Data[9] = FmtAccelPrimary(f, s).text;
        o.Data[10] = FmtAccelSecondary(f, s).text;
        o.Data[1] = FmtLengthFt(c.PhaseDistance[i], s).text;
    } else {
        o.Data[8] = QStringLiteral("No Solution");
    }
    double rangeTime = sol.RangeTime;
    o.Data[7] = FmtSeconds(rangeTime, s).text;
    if (sol.unsolvablePhase > 0) {
        // The sums would miss a phase: say which instead of showing partial sums.
        o.Data[6] = QStringLiteral("No Solution (Phase %1)").arg(sol.unsolvablePhase);
        // Set although there is no average, so that the window replaces the old texts: the two
        // rates left empty here clear theirs.
        o.averageShown = true;
        o.Data[11] = QStringLiteral("No Solution");
        return o;
    }
    o.Data[6] = FmtLengthFt(sol.RangeDistance, s).text;
    // Guards the division. The factor comes from the squared speeds over the distance: 88 to 44
    // ft/s in 132 ft gives 5808 / 8500.8 = 0.683. Its absolute value makes gaining and losing
    // speed read alike.
    if (sol.RangeDistance > 0) {
        const double fa = std::abs((sol.RangeStartSpeed * sol.RangeStartSpeed - sol.RangeEndSpeed * sol.RangeEndSpeed) /
                                   (2 * sol.RangeDistance * s.Gravity));
        o.Data[11] = PlainCut(fa, s);
        o.Data[12] = FmtAccelPrimary(fa, s).text;
        o.Data[13] = FmtAccelSecondary(fa, s).text;
        o.averageShown = true;
    }
    return o;
}

// ---- Compute markers ---------------------------------------------------------------------------

MarkerPoint FindMarker(const RecordedSpeedCase& c, const PhaseSolution& sol, int mode, double value) {
    MarkerPoint m;
    if (mode < MarkerTime || mode > MarkerSpeed || !std::isfinite(value)) return m;
    // Time and distance run up to the start of the phase being searched.
    double t0 = 0, d0 = 0;
    const int n = std::min(c.PhaseCount, c.capacity());
    for (double x = sol.StartPhase; x <= sol.EndPhase; x += 1) {
        const int k = PhaseNumber(x);
        if (k < 1 || k > n) break;
        const size_t i = size_t(k);
        if (c.ignored(k)) continue;
        // Nothing past this phase can be placed, as its distance is unknown.
        if (!c.PhaseSolvable[i]) break;
        const double Vi = k >= 2 ? c.PhaseEndSpeed[i - 1] : c.V1(1);
        const double V2 = c.V2(i);
        const double dt = c.PhaseDuration[i], D = std::abs(c.PhaseDistance[i]);
        const double a = dt > 0 ? (V2 - Vi) / dt : 0;  // ft/s^2, negative while slowing
        // Stays negative while the value is not in this phase.
        double tau = -1;
        // Both ends count as inside, so a value on the border of two phases is found in the
        // earlier one.
        if (mode == MarkerTime && value >= t0 && value <= t0 + dt) {
            tau = value - t0;
        } else if (mode == MarkerDistance && value >= d0 && value <= d0 + D) {
            const double x = value - d0;
            // Solves x = Vi * tau + a * tau^2 / 2 for tau. With Vi = 88, a = -22 and x = 132 the
            // root is 44 and tau = (44 - 88) / -22 = 2 s. The max keeps rounding near a standstill
            // from taking the root of a negative number.
            if (a == 0)
                tau = Vi > 0 ? x / Vi : 0;
            else
                tau = (std::sqrt(std::max(Vi * Vi + 2 * a * x, 0.0)) - Vi) / a;
        } else if (mode == MarkerSpeed && value >= std::min(Vi, V2) && value <= std::max(Vi, V2)) {
            // At constant speed the whole phase matches, and its start is taken.
            tau = a == 0 ? 0 : (value - Vi) / a;
        }
        if (tau >= 0 && std::isfinite(tau)) {
            m.found = true;
            m.time = t0 + tau;
            m.distance = d0 + Vi * tau + a * tau * tau / 2;
            m.speed = Vi + a * tau;
            return m;
        }
        t0 += dt;
        d0 += D;
    }
    return m;
}

// ---- Data table ------------------------------------------------------------------------------

std::array<QString, PhaseColumns> PhaseTableHeads(const Settings& s) {
    return {QStringLiteral("Time"),
            QStringLiteral("Speed (I)"),
            QStringLiteral("Speed (F)"),
            QStringLiteral("Speed (I)"),
            QStringLiteral("Speed (F)"),
            QStringLiteral("Acceleration"),
            QStringLiteral("Rate ") + LblAccelPrimary(s),
            QStringLiteral("Rate ") + LblAccelSecondary(s),
            QStringLiteral("Distance")};
}

namespace {

// Pages of the range, up to the phases there are (an End Phase typed far beyond the
// count would otherwise send pages of nothing to the document without end).
int PageCountOf(const RecordedSpeedCase& c, const PhaseSolution& sol) {
    // From phase 1, 30 phases give 29 / 15, floored to 1, so 2 pages; 31 give 30 / 15 = 2, so 3.
    const double span = (std::min(sol.EndPhase, double(c.PhaseCount)) - sol.StartPhase) / RowsPerPage;
    // A range that starts past the last phase still has one page, without rows.
    if (!std::isfinite(span) || span < 0) return 1;
    return int(std::min(std::floor(span), 1e6)) + 1;
}

}  // namespace

int PhaseOfTableRow(const PhaseSolution& sol, int pageIndex, int row) {
    // Pages count from 0 and rows from 1: with Start Phase 1, row 1 of page 1 is phase 15 + 1 =
    // 16. The table is filled through this same function, so an IGNORE box and the row beside it
    // mean the same phase.
    return PhaseNumber(pageIndex * double(RowsPerPage) + sol.StartPhase) + row - 1;
}

PhaseTablePage ShowPhaseTablePage(const RecordedSpeedCase& c, const PhaseSolution& sol, int pageIndex,
                                  const Settings& s) {
    PhaseTablePage p;
    p.PhasePageCount = PageCountOf(c, sol);
    // The page asked for may be gone once phases were removed, so the index used is handed back.
    p.PhasePageIndex = std::clamp(pageIndex, 0, p.PhasePageCount - 1);
    p.caption = QStringLiteral("Page %1 of %2").arg(p.PhasePageIndex + 1).arg(p.PhasePageCount);
    p.pageButtonsVisible = p.PhasePageCount > 1;
    const double g = s.Gravity;
    double sum = 0;
    const int last = std::min(PhaseNumber(sol.EndPhase), c.PhaseCount);
    for (int k = PhaseOfTableRow(sol, p.PhasePageIndex, 1); k <= last && int(p.rows.size()) < RowsPerPage; ++k) {
        if (k < 1) continue;
        const size_t i = size_t(k);
        PhaseTableRow row;
        row.phase = k;
        row.ignored = c.ignored(k);
        row.cells[ColTime] = OrdinaryNumberText(c.TimeAtV2(i));
        row.cells[ColV1] = DecimalsOf(FmtSpeedPrimary(c.V1(i), s).display, s);
        row.cells[ColV2] = DecimalsOf(FmtSpeedPrimary(c.V2(i), s).display, s);
        row.cells[ColSV1] = DecimalsOf(FmtSpeedSecondary(c.V1(i), s).display, s);
        row.cells[ColSV2] = DecimalsOf(FmtSpeedSecondary(c.V2(i), s).display, s);
        // The phase's own speeds and logged times, not those carried over ignored ones.
        const double dt = c.TimeAtV2(i) - c.TimeAtV2(i - 1);
        const double R = std::abs(c.V1(i) - c.V2(i)) / (dt * g);
        // With no time between the two samples the factor, rate and distance cells stay empty.
        if (dt != 0 && std::isfinite(R)) {
            row.cells[ColFactor] = PlainCut(R, s);
            row.cells[ColRatePrimary] = DecimalsOf(FmtAccelPrimary(R, s).display, s);
            row.cells[ColRateSecondary] = DecimalsOf(FmtAccelSecondary(R, s).display, s);
            row.cells[ColDistance] = TrimmedNumberText(FmtLengthFt(c.PhaseDistance[i], s).display, s);
        }
        if (!row.ignored) sum += c.PhaseDistance[i];
        p.rows.push_back(row);
    }
    p.sum = DecimalsOf(FmtLengthFt(sum, s).display, s);
    return p;
}

// ---- Phase list --------------------------------------------------------------------------------

AddResult AddPhase(RecordedSpeedCase& c) {
    AddResult r;
    // The limit is tested on the current phase, before anything in the case has changed.
    if (c.CurrentPhase > MaxPhases - 1) return r;
    if (c.CurrentPhase < 1) c.CurrentPhase = 1;
    // Gives the first step a length; with a time of 0 the proposal for phase 2 would be 0 too.
    if (!(c.TimeAtV2(1) > 0) && c.CurrentPhase <= 1) c.Phases[1].timeAtV2 = 1.0;
    ++c.CurrentPhase;
    if (c.CurrentPhase > c.PhaseCount) {
        c.PhaseCount = c.CurrentPhase;
        if (c.capacity() < c.PhaseCount) c.ResizePhaseArrays();
        r.appended = true;
    }
    const size_t i = size_t(c.CurrentPhase);
    // CurrentPhase is at least 2 here, so i - 2 reaches element 0 at the lowest. Times of 1 and
    // 2.5 s give a step of 1.5 and propose 4.
    const double step = c.TimeAtV2(i - 1) - c.TimeAtV2(i - 2);
    r.timeText = NumberText(c.TimeAtV2(i - 1) + step);
    // Read back from the text, so the stored time is the number shown.
    c.Phases[i].timeAtV2 = Val(r.timeText);
    c.PhaseEndTime[i] = c.TimeAtV2(i);
    if (r.appended) {
        // Both speeds are set because the slot may still hold those of a phase removed earlier.
        c.Phases[i].v1 = c.Phases[i - 1].v2;
        c.Phases[i].v2 = Quantity();
    }
    r.added = true;
    return r;
}

bool RemoveLastPhase(RecordedSpeedCase& c) {
    if (c.PhaseCount <= 1) return false;
    // Only the count drops. The arrays keep their size, so records stay in place and inputs bound
    // to them remain valid.
    --c.PhaseCount;
    c.CurrentPhase = std::clamp(c.CurrentPhase, 1, c.PhaseCount);
    return true;
}

// ---- Hand-over ---------------------------------------------------------------------------------

std::vector<Td3Event> PhaseEvents(const RecordedSpeedCase& c, double g) {
    std::vector<Td3Event> events;
    const int n = std::min(c.PhaseCount, c.capacity());
    // A chain of its own, as the case is const and its result arrays may be out of date.
    std::vector<double> keptTime(size_t(n) + 1, 0.0), keptSpeed(size_t(n) + 1, 0.0);
    int merged = 0;
    for (int k = 1; k <= n; ++k) {
        const size_t i = size_t(k);
        if (c.ignored(k)) {
            keptTime[i] = keptTime[i - 1];
            keptSpeed[i] = k == 1 ? c.V1(1) : keptSpeed[i - 1];
            // Counts the ignored phases directly before the next kept one; a run at the end of the
            // list yields no event.
            ++merged;
            continue;
        }
        keptTime[i] = c.TimeAtV2(i);
        keptSpeed[i] = c.V2(i);
        const double start = k == 1 ? c.V1(1) : keptSpeed[i - 1];
        const double V2 = c.V2(i);
        const double dt = keptTime[i] - keptTime[i - 1];
        Td3Event e;
        e.mode = start == V2 ? 3 : (start > V2 ? 2 : 1);
        if (e.mode != 3) {
            const double f = (start - V2) / (dt * g);
            if (std::isfinite(f)) e.inputs[0] = std::abs(f);  // no factor in no time: blank
        }
        if (e.mode == 2) e.inputs[3] = 100;
        e.inputs[5] = std::abs(dt);
        // Steps back to the first phase of the run: with 2 and 3 ignored, phase 4 takes the V1 of
        // phase 4 - 2 = 2.
        e.inputs[6] = c.V1(size_t(k - merged));
        merged = 0;
        events.push_back(e);
    }
    return events;
}

}  // namespace molvane::edm
