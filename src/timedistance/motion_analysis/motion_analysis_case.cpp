#include "timedistance/motion_analysis/motion_analysis_case.h"

#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/csv_columns.h"
#include "core/settings.h"
#include "core/typed_number.h"

namespace molvane::man {

std::array<Quantity*, MotionPhaseValueCount> FieldsOf(PhaseFields& p) {
    return {&p.muAdjust,   &p.rrAdjust,      &p.linear,        &p.offset,        &p.height,
            &p.finalSlip,  &p.slipAdjust[0], &p.slipAdjust[1], &p.slipAdjust[2], &p.slipAdjust[3],
            &p.braking[0], &p.braking[1],    &p.braking[2],    &p.braking[3]};
}

void MotionInputs::reserve(int n) {
    if (n + 1 > int(phases.size())) phases.resize(std::size_t(n + 1));
}

MotionCase PassCaseOf(const MotionInputs& in) {
    MotionCase c;
    c.CommonMu = in.mu.or0();
    c.CommonRollingResistance = in.rollingResistance.or0();
    c.FinalSpeed = in.finalSpeed.or0();
    c.FrontWeight = in.frontWeight.or0();
    c.InitialSlipAngle = in.initialSlipAngle.or0();
    c.PhaseCount = in.PhaseCount;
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
    if (!f.phaseCount) return false;
    in.phaseCount = double(*f.phaseCount);
    in.PhaseCount = std::clamp<int>(*f.phaseCount, 1, MaxPhases);
    in.reserve(in.PhaseCount);
    Quantity* const common[] = {&in.finalSpeed, &in.frontWeight, &in.initialSlipAngle, &in.shownPhase};
    const std::optional<double> values[] = {f.finalSpeed, f.frontWeightPercent, f.initialSlipAngle, f.shownPhase};
    for (int i = 0; i < 4; ++i) {
        if (!values[i]) break;
        const bool blank = IsBlankMarker(*values[i]);
        *common[i] = blank ? (i < 3 ? Quantity(0.0) : Quantity()) : Quantity(*values[i]);
    }
    const int count = std::min(in.PhaseCount, int(in.phases.size()) - 1);
    for (std::size_t k = 0; k < f.phases.size() && int(k) < count; ++k) {
        const std::array<Quantity*, MotionPhaseValueCount> to = FieldsOf(in.phases[k + 1]);
        for (int i = 0; i < f.phases[k].valuesRead; ++i) *to[std::size_t(i)] = f.phases[k].values[std::size_t(i)];
    }
    for (std::size_t k = 0; k < f.airborne.size() && int(k) < count; ++k)
        in.phases[k + 1].airborne = f.airborne[k] != 0 ? 1 : 0;
    if (f.mu) in.mu = *f.mu;
    if (f.rollingResistance) in.rollingResistance = *f.rollingResistance;
    return true;
}

QString MotionCsvFault(const QByteArray& bytes) {
    if (CsvHoldsNothing(bytes)) return CsvIsEmpty();
    const QStringList lines = CsvLines(bytes);
    int first = 0;
    while (CsvLineIsBlank(lines[first])) ++first;
    const QStringList head = CsvFieldsOf(lines[first]);
    const double count = head.size() == 1 ? ReadCompleteNumber(head[0]).value : 0;
    if (head.size() != 1 || lines[first].contains(QLatin1Char('"')) || !CsvFieldIsNumber(head[0]) ||
        !std::isfinite(count) || !(std::nearbyint(count) >= 1))
        return QStringLiteral("its first line holds no number of phases of 1 or more");
    const QString row = QStringLiteral("distance, offset and height");
    // The reader takes numbers alone, none in double quotes.
    for (int i = first + 1; i < int(lines.size()); ++i)
        if (lines[i].contains(QLatin1Char('"'))) return CsvLineIsNoRowOf(i + 1, row);
    const CsvRows rows{first + 1, 3, 3, true, [](int, const QString& field) { return CsvFieldIsNumber(field); }};
    if (const int line = FirstLineNotOfColumns(lines, rows)) return CsvLineIsNoRowOf(line, row);
    for (int i = first + 1; i < int(lines.size()); ++i)
        if (!CsvLineIsBlank(lines[i])) return {};
    return QStringLiteral("it holds no row of ") + row;
}

MotionAnalysisFile MotionFileOf(const MotionInputs& in, const DataPass& pass) {
    MotionAnalysisFile f;
    f.marker = DefaultFormatMarker;
    const int n = std::clamp(std::min(in.PhaseCount, int(in.phases.size()) - 1), 1, MaxPhases);
    f.phaseCount = std::int16_t(n);
    const auto value = [](const Quantity& q, bool negativeAllowed) -> std::optional<double> {
        if (q.blank() || (!negativeAllowed && q.or0() < 0)) return std::nullopt;
        return q.or0();
    };
    f.finalSpeed = value(in.finalSpeed, false);
    f.frontWeightPercent = value(in.frontWeight, false);
    f.initialSlipAngle = value(in.initialSlipAngle, true);
    f.shownPhase = value(in.shownPhase, true);
    for (int k = 1; k <= n; ++k) {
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
    f.mu = in.mu.or0();
    f.rollingResistance = in.rollingResistance.or0();
    return f;
}

}  // namespace molvane::man
