// The conservation of energy window's read step on arbitrary bytes: the ".coe" reader
// into the typed case, a save that reads back the same, and the solve its refresh runs
// (both solutions of a lone unknown, and the searches, which always end), whose every
// shown value is finite.
#include <array>

#include "energy/coe/coe_file.h"
#include "energy/coe/coe_model.h"
#include "energy_fuzz.h"

using namespace molvane;
using namespace molvane::coe;
using fuzz::Require;

namespace {
constexpr auto Fields = fuzz::InputFields<InputCount, CollinearCase>;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    CollinearCase c;
    ReadCoeFile(reader, c);
    for (const Quantity* q : Fields(c)) fuzz::RequireFiniteResult(*q, "a value read is finite or blank");
    Require(!(c.headOn && c.rearEnd), "the presets exclude each other");
    // A saved case reads back the same, except that an empty speed or weight comes back
    // as an unknown ("X"), as the file keeps both alike; a second save changes nothing.
    CaseWriter w;
    WriteCoeFile(w, c);
    CaseReader r(w.bytes());
    CollinearCase back;
    ReadCoeFile(r, back);
    const auto a = Fields(c), b = Fields(back);
    for (int i = 1; i <= InputCount; ++i) {
        const Quantity& was = *a[std::size_t(i - 1)];
        const Quantity& now = *b[std::size_t(i - 1)];
        const bool unknownNow = was.blank() && i >= Weight1 && i <= BarrierSpeed2 && IsUnknown(now);
        Require(unknownNow || fuzz::SameToFifteenDigits(was.optional(), now.optional()), "a saved case reads back");
    }
    Require(back.headOn == c.headOn && back.rearEnd == c.rearEnd, "the presets read back");
    fuzz::RequireRoundTrip(back, WriteCoeFile, ReadCoeFile, Fields);
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    for (ShownSolution shown : {ShownSolution::Energy, ShownSolution::Momentum}) {
        const CollinearResult r = SolveCollinear(c, shown, s);
        Require(r.passes <= 9999, "a search ends by its pass limit");
        for (const Quantity& q : r.pair) fuzz::RequireFiniteResult(q, "a result pair is finite or blank");
        for (const Quantity* q : {&r.closureAngle,   &r.separationAngle,
                                  &r.closingSpeed,   &r.separationSpeed,
                                  &r.pdof1,          &r.pdof2,
                                  &r.deltaV1,        &r.deltaV2,
                                  &r.impulse1,       &r.impulse2,
                                  &r.momentumBefore, &r.momentumAfter,
                                  &r.impactEnergy,   &r.postImpactEnergy,
                                  &r.damageEnergy,   &r.maximumDamageEnergy,
                                  &r.restitution,    &r.retainedRatio,
                                  &r.speed1,         &r.speed2,
                                  &r.speed3,         &r.speed4})
            fuzz::RequireFiniteResult(*q, "an output is finite or blank");
        if (r.status == SolveStatus::Solved) {
            const VelocityDiagramShape d = VelocityDiagram(r, 353, 353);
            for (const DiagramSegment& g : d.segments)
                Require(std::isfinite(g.x1) && std::isfinite(g.y1) && std::isfinite(g.x2) && std::isfinite(g.y2),
                        "the diagram is finite");
        }
    }
    return 0;
}
