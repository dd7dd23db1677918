// The weight shift window's read step on arbitrary bytes: the ".wst" reader (either
// wheel order, by the marker) into the window's typed case, then the solve its refresh
// runs (the weight shift and the curve stage); what is read is written again and reads
// back to the same file, and every result is a finite number or blank.
#include "calculators/weight_shift/weight_shift_file.h"
#include "calculators/weight_shift/weight_shift_model.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::wst;
using fuzz::Require;

namespace {

void RequireFiniteOrBlank(const Quantity& q, const char* what) { fuzz::RequireFinite(q.or0(), what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    WeightShiftCase c;
    ReadWstFile(reader, c);
    for (int i = 1; i <= InputCount; ++i) {
        const Quantity& q = InputOf(c, i);
        fuzz::RequireFinite(q.or0(), "a value read is finite");
        Require(q.blank() || !IsBlankMarker(q.or0()), "the blank marker reads as a blank value");
    }
    CaseWriter first;
    WriteWstFile(first, c);
    WeightShiftCase again;
    CaseReader back(first.bytes());
    ReadWstFile(back, again);
    CaseWriter second;
    WriteWstFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    for (bool rollOver : {true, false}) {
        c.rollOver = rollOver;
        const WeightShiftResult r = ComputeWeightShift(c, s);
        if (!r.solved()) {
            Require(r.cgLateral.blank() && r.speed.blank() && r.curve.radius.blank(),
                    "an unsolved case has no results");
            continue;
        }
        for (const Quantity* q : {&r.cgLateral, &r.cgLongitudinal, &r.cgVertical, &r.weightShifted, &r.dragFactor,
                                  &r.brakingPercent, &r.speed})
            RequireFiniteOrBlank(*q, "a result is finite or blank");
        for (size_t k = 0; k < 4; ++k) {
            RequireFiniteOrBlank(r.wheelWeight[k], "a wheel weight is finite or blank");
            RequireFiniteOrBlank(r.loadedWeight[k], "a loaded weight is finite or blank");
        }
        const CurveResult& k = r.curve;
        for (const Quantity* q : {&k.radius, &k.criticalSpeed, &k.angle, &k.distance, &k.time, &k.friction,
                                  &k.frictionLeft, &k.speedLeft, &k.frictionRight, &k.speedRight})
            RequireFiniteOrBlank(*q, "a curve result is finite or blank");
        Require(rollOver || k.radius.blank(), "without Roll Over the curve stage does not run");
    }
    return 0;
}
