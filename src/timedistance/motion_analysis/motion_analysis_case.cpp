/*
 * Turns the typed phases and common values into the plain numbers of a data pass, and moves them
 * to and from the case file and a list of measured points. MotionInputs is the centre:
 * ApplyMotionFile fills it, PassCaseOf reads it with blanks as 0 for SolveMotion, and MotionFileOf
 * writes it out together with the totals of a finished pass. ReadMotionPoints stands apart and
 * returns rows or a reason for refusal without touching a case. Phase 0 is the state before the
 * motion, so file phase k belongs to entry k + 1.
 */
#include "timedistance/motion_analysis/motion_analysis_case.h"

#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/csv_columns.h"
#include "core/settings.h"
#include "core/typed_number.h"

namespace molvane::man {

// Loading and saving both go by position in this array, so changing the order changes the meaning
// of existing files. The pointers lead into p and hold no longer than it does.
std::array<Quantity*, MotionPhaseValueCount> FieldsOf(PhaseFields& p) {
    return {&p.muAdjust,   &p.rrAdjust,      &p.linear,        &p.offset,        &p.height,
            &p.finalSlip,  &p.slipAdjust[0], &p.slipAdjust[1], &p.slipAdjust[2], &p.slipAdjust[3],
            &p.braking[0], &p.braking[1],    &p.braking[2],    &p.braking[3]};
}

// Rounds before limiting: 0.4 becomes 0 and then 1, and 150 becomes 99.
int MotionInputs::countInForce() const {
    if (!phaseCount.given()) return 1;
    return int(std::clamp(std::nearbyint(phaseCount.or0()), 1.0, double(MaxPhases)));
}

void MotionInputs::reserve(int n) {
    // The extra entry is phase 0. Growing can move the vector, so references to phases taken
    // earlier must not be used afterwards.
    if (n + 1 > int(phases.size())) phases.resize(std::size_t(n + 1));
}

MotionCase PassCaseOf(const MotionInputs& in) {
    MotionCase c;
    c.CommonMu = in.mu.or0();
    c.CommonRollingResistance = in.rollingResistance.or0();
    c.FinalSpeed = in.finalSpeed.or0();
    c.FrontWeight = in.frontWeight.or0();
    c.InitialSlipAngle = in.initialSlipAngle.or0();
    c.PhaseCount = in.countInForce();
    // Every phase held is copied, even those past the count; PhaseCount alone tells how many are
    // in force. Nothing grows here, so reserve must already have followed a raised count. Phase 0
    // keeps its default values.
    c.phases.assign(in.phases.size(), PhaseInputs{});
    for (std::size_t k = 1; k < in.phases.size(); ++k) {
        const PhaseFields& f = in.phases[k];
        PhaseInputs& p = c.phases[k];
        p.muAdjust = f.muAdjust.or0();
        p.rrAdjust = f.rrAdjust.or0();
        p.linear = f.linear.or0();
        p.offset = f.offset.or0();
        p.height = f.height.or0();
        p.finalSlip = f.finalSlip.or0();
        for (std::size_t w = 0; w < std::size_t(WheelCount); ++w) {
            p.slipAdjust[w] = f.slipAdjust[w].or0();
            p.braking[w] = f.braking[w].or0();
        }
        p.airborne = f.airborne;
    }
    return c;
}

MotionResult SolveMotion(const MotionInputs& in, const Settings& s) {
    MotionResult r;
    r.pass = RunDataPass(PassCaseOf(in), s.Gravity);
    r.status = std::isfinite(r.pass.InitialSpeed) ? SolveStatus::Solved : SolveStatus::NoSolution;
    return r;
}

bool ApplyMotionFile(const MotionAnalysisFile& f, MotionInputs& in) {
    // Without a phase count the case stays wholly unchanged.
    if (!f.phaseCount) return false;
    in.phaseCount = double(std::clamp<int>(*f.phaseCount, 1, MaxPhases));
    // Has to come before the phases are filled, since the writes below index entries up to the
    // count.
    in.reserve(in.countInForce());
    Quantity* const common[] = {&in.finalSpeed, &in.frontWeight, &in.initialSlipAngle, &in.shownPhase};
    const std::optional<double> values[] = {f.finalSpeed, f.frontWeightPercent, f.initialSlipAngle, f.shownPhase};
    for (int i = 0; i < 4; ++i) {
        // The first missing value ends the common ones: if the front weight was not read, the slip
        // angle and shown phase keep what the case held.
        if (!values[i]) break;
        const bool blank = IsBlankMarker(*values[i]);
        *common[i] = blank ? (i < 3 ? Quantity(0.0) : Quantity()) : Quantity(*values[i]);
    }
    const int count = std::min(in.countInForce(), int(in.phases.size()) - 1);
    for (std::size_t k = 0; k < f.phases.size() && int(k) < count; ++k) {
        const std::array<Quantity*, MotionPhaseValueCount> to = FieldsOf(in.phases[k + 1]);
        // Values beyond valuesRead keep what the phase held before. valuesRead must not exceed
        // MotionPhaseValueCount, as the index is not checked here.
        for (int i = 0; i < f.phases[k].valuesRead; ++i) *to[std::size_t(i)] = f.phases[k].values[std::size_t(i)];
    }
    for (std::size_t k = 0; k < f.airborne.size() && int(k) < count; ++k)
        in.phases[k + 1].airborne = f.airborne[k] != 0 ? 1 : 0;
    if (f.mu) in.mu = *f.mu;
    if (f.rollingResistance) in.rollingResistance = *f.rollingResistance;
    return true;
}

namespace {
// Fifteen digits keep a large count readable: 1234567 appears as such, where the default of six
// digits would give 1.23457e+06.
QString PointsCountText(double n) { return QString::number(n, 'g', 15); }
}  // namespace

MotionPointsRead ReadMotionPoints(const QByteArray& bytes) {
    MotionPointsRead read;
    if (CsvHoldsNothing(bytes)) {
        read.refused = CsvIsEmpty();
        return read;
    }
    const std::vector<CsvValue> values = CsvValuesOf(CsvLines(bytes));
    // Commas alone separate nothing: the file holds no value.
    if (values.empty()) {
        read.refused = CsvIsEmpty();
        return read;
    }
    const auto number = [](const CsvValue& v) { return ReadCompleteNumber(v.text).value; };
    const CsvValue& first = values.front();
    const double count = CsvFieldIsNumber(first.text) ? std::nearbyint(number(first)) : 0;
    // Written as a negated comparison so that a count that is not a number is refused too.
    if (!(count >= 1)) {
        read.refused = QStringLiteral("its first value, \"%1\", is no number of phases of 1 or more").arg(first.text);
        return read;
    }
    // The whole file is the list: every value a number, and as many as the count asks.
    for (std::size_t i = 1; i < values.size(); ++i) {
        const CsvValue& v = values[i];
        if (CsvFieldIsNumber(v.text)) continue;
        read.refused = CsvLineHoldsNoNumber(v.line, v.text);
        return read;
    }
    // A count the values do not fill, or one they outrun, is no count of these points:
    // another window's case gives its format number as a count asking for thousands,
    // a row of four values puts every later one in the wrong place.
    const double asked = 3 * count;
    // Compared as doubles, so that a huge count is refused without ever being converted to an
    // integer. A count of 4 asks for 12 values.
    if (double(values.size() - 1) != asked) {
        read.refused = QStringLiteral(
                           "its count of %1 phases asks for %2 values after it (distance, offset and "
                           "height each), and it holds %3")
                           .arg(PointsCountText(count), PointsCountText(asked))
                           .arg(values.size() - 1);
        return read;
    }
    // A count of 120 with its 360 values passes the check above and is cut to 99 here.
    const int taken = int(std::min<double>(count, MaxPhases));
    MotionCsvPoints& p = read.points;
    p.count = number(first);
    p.phaseCount = taken;
    double previous = 0;
    for (int k = 0; k < taken; ++k) {
        const double d = number(values[std::size_t(1 + 3 * k)]);
        MotionCsvRow row;
        // The file gives distance from the start, the case the length of each phase: 10, 25, 45
        // become 10, 15, 20. Offset and height are taken as they stand.
        row.linear = d - previous;
        previous = d;
        row.offset = number(values[std::size_t(2 + 3 * k)]);
        row.height = number(values[std::size_t(3 + 3 * k)]);
        row.valuesRead = 3;
        p.rows.push_back(row);
    }
    p.complete = true;
    return read;
}

// The pass must come from this same case, or the totals written would not match the inputs beside
// them.
MotionAnalysisFile MotionFileOf(const MotionInputs& in, const DataPass& pass) {
    MotionAnalysisFile f;
    f.marker = DefaultFormatMarker;
    // Limited to the phases really held: a count of 5 with entries 0 and 1 writes one phase.
    const int n = std::clamp(std::min(in.countInForce(), int(in.phases.size()) - 1), 1, MaxPhases);
    f.phaseCount = std::int16_t(n);
    const auto value = [](const Quantity& q, bool negativeAllowed) -> std::optional<double> {
        // A final speed of -5 is written blank, a slip angle of -5 as it is.
        if (q.blank() || (!negativeAllowed && q.or0() < 0)) return std::nullopt;
        return q.or0();
    };
    f.finalSpeed = value(in.finalSpeed, false);
    f.frontWeightPercent = value(in.frontWeight, false);
    f.initialSlipAngle = value(in.initialSlipAngle, true);
    f.shownPhase = value(in.shownPhase, true);
    for (int k = 1; k <= n; ++k) {
        // A copy, because FieldsOf needs a phase it may change and the inputs are const. It has to
        // live until its values are read below.
        PhaseFields ph = k < int(in.phases.size()) ? in.phases[std::size_t(k)] : PhaseFields{};
        MotionPhase p;
        const std::array<Quantity*, MotionPhaseValueCount> from = FieldsOf(ph);
        for (int i = 0; i < MotionPhaseValueCount; ++i) p.values[std::size_t(i)] = from[std::size_t(i)]->or0();
        p.valuesRead = MotionPhaseValueCount;
        f.phases.push_back(p);
        f.airborne.push_back(ph.airborne != 0 ? 1 : 0);
    }
    // A total the pass could not form (a huge entry overflows it) is written blank: a
    // file holding "Inf" would not read back past it, and its flags and friction with it.
    const auto total = [](double v) -> std::optional<double> {
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    };
    f.startSpeed = total(pass.InitialSpeed);
    f.totalDistance = total(pass.MaxDistance);
    f.thirdTotal = total(pass.TotalComDistance);
    // Friction is written as 0 when blank, unlike the common values above.
    f.mu = in.mu.or0();
    f.rollingResistance = in.rollingResistance.or0();
    return f;
}

}  // namespace molvane::man
