// The braking window's read step on arbitrary bytes: the ".bta" reader into the
// window's case, then what the window does with it: the computation and the diagram
// on a recorder.
#include <array>
#include <cmath>

#include "avoidance/braking/braking_diagram.h"
#include "avoidance/braking/braking_file.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::bta;
using fuzz::Require;
using fuzz::SameToFifteenDigits;

namespace {
constexpr std::array<Quantity BrakingCase::*, 9> Fields{
    &BrakingCase::mu,           &BrakingCase::gradeTest,      &BrakingCase::gradeScene,   &BrakingCase::brakingPercent,
    &BrakingCase::speed1,       &BrakingCase::impactDistance, &BrakingCase::reactionTime, &BrakingCase::speed2,
    &BrakingCase::clearDistance};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    BrakingCase c;
    if (!ReadBtaFile(reader, c)) return 0;
    for (Quantity BrakingCase::*f : Fields)
        Require((c.*f).blank() || (std::isfinite((c.*f).or0()) && !IsBlankMarker((c.*f).or0())),
                "a value read is finite and not the blank marker");
    // A case written back reads back the same.
    CaseWriter w;
    WriteBtaFile(w, c);
    CaseReader again(w.bytes());
    BrakingCase back;
    Require(ReadBtaFile(again, back), "a saved case reads back");
    // The case file keeps 15 significant digits, as the window shows them: a saved
    // case reads back to within that, and saving what was read writes the same bytes.
    for (Quantity BrakingCase::*f : Fields)
        Require(SameToFifteenDigits((back.*f).optional(), (c.*f).optional()), "a saved case reads back");
    CaseWriter w2;
    WriteBtaFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const BrakingResult r = SolveBraking(c, s);
    for (const Quantity* q :
         {&r.stopTime, &r.stopDistance, &r.impactTime, &r.impactSpeedByDistance, &r.stopSpeed, &r.stopBrakingDistance,
          &r.clearSpeed, &r.clearEndSpeed, &r.clearStopTime, &r.clearBrakingDistance, &r.clearTime, &r.dragFactor})
        Require(std::isfinite(q->or0()), "every result is a number or blank");
    // The diagram, formed and drawn for one input length in eight.
    if (size % 8 != 0) return 0;
    const std::array<QString, 18> numbers = DiagramNumbers(r, s);
    for (const QString& n : numbers)
        Require(!n.contains(QLatin1String("nan"), Qt::CaseInsensitive), "no number shows a non-number");
    fuzz::CountingSurface pic(11715, 7515);
    DrawBrakingDiagram(pic, numbers, GraphColours{});
    return 0;
}
