#include "timedistance/motion_analysis/motion_analysis_case.h"

#include <algorithm>
#include <cmath>

#include "core/case_file.h"

namespace molvane::man {

namespace {
std::array<double*, MotionPhaseValueCount> ValuesOf(PhaseInputs& p) {
    return {&p.muAdjust,   &p.rrAdjust,      &p.linear,        &p.offset,        &p.height,
            &p.finalSlip,  &p.slipAdjust[0], &p.slipAdjust[1], &p.slipAdjust[2], &p.slipAdjust[3],
            &p.braking[0], &p.braking[1],    &p.braking[2],    &p.braking[3]};
}
}  // namespace

std::array<bool, 6> ApplyMotionFile(const MotionAnalysisFile& f, CommonValues& common, MotionCase& c) {
    std::array<bool, 6> read{};
    if (f.marker) common[0] = *f.marker, read[0] = true;
    if (!f.phaseCount) return read;
    common[1] = *f.phaseCount;
    read[1] = true;
    c.PhaseCount = std::clamp<int>(*f.phaseCount, 1, MaxPhases);
    c.reserve(c.PhaseCount);
    const std::optional<double> values[] = {f.finalSpeed, f.frontWeightPercent, f.initialSlipAngle, f.shownPhase};
    for (int i = 2; i <= 5; ++i) {
        const std::optional<double>& v = values[i - 2];
        if (!v) break;
        common[std::size_t(i)] = IsBlankMarker(*v) && i < 5 ? 0 : *v;
        read[std::size_t(i)] = true;
    }
    for (std::size_t k = 0; k < f.phases.size() && int(k) < c.count(); ++k) {
        const std::array<double*, MotionPhaseValueCount> to = ValuesOf(c.phases[k + 1]);
        for (int i = 0; i < f.phases[k].valuesRead; ++i) *to[std::size_t(i)] = f.phases[k].values[std::size_t(i)];
    }
    for (std::size_t k = 0; k < f.airborne.size() && int(k) < c.count(); ++k)
        c.phases[k + 1].airborne = f.airborne[k] != 0 ? 1 : 0;
    if (f.mu) c.CommonMu = *f.mu;
    if (f.rollingResistance) c.CommonRollingResistance = *f.rollingResistance;
    return read;
}

MotionAnalysisFile MotionFileOf(const MotionCase& c, const CommonValues& common, const BlankInputs& blank,
                                const DataPass& pass) {
    MotionAnalysisFile f;
    f.marker = DefaultFormatMarker;
    const int n = std::clamp(std::min(c.PhaseCount, int(c.phases.size()) - 1), 1, MaxPhases);
    f.phaseCount = std::int16_t(n);
    const auto value = [](bool empty, double v, bool negativeAllowed) -> std::optional<double> {
        if (empty || (!negativeAllowed && v < 0)) return std::nullopt;
        return v;
    };
    f.finalSpeed = value(blank.finalSpeed, common[2], false);
    f.frontWeightPercent = value(blank.frontWeight, common[3], false);
    f.initialSlipAngle = value(blank.initialSlip, common[4], true);
    f.shownPhase = value(blank.shownPhase, common[5], true);
    for (int k = 1; k <= n; ++k) {
        PhaseInputs ph = c.phase(k);
        MotionPhase p;
        const std::array<double*, MotionPhaseValueCount> from = ValuesOf(ph);
        for (int i = 0; i < MotionPhaseValueCount; ++i) p.values[std::size_t(i)] = *from[std::size_t(i)];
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
    f.mu = c.CommonMu;
    f.rollingResistance = c.CommonRollingResistance;
    return f;
}

}  // namespace molvane::man
