// The separation window's read step on arbitrary bytes: the ".msd" reader into the
// window's case, then what the window does with it: the computation and both
// hand-over layouts.
#include <cmath>

#include "animation/stride/stride_file.h"
#include "avoidance/separation/separation_file.h"
#include "avoidance/separation/separation_handover.h"
#include "core/case_file.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::msd;
using fuzz::Require;
using fuzz::SameToFifteenDigits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    // What the file does not reach stays blank.
    SeparationCase c{Quantity(), Quantity(), Quantity(), Quantity(), Quantity(), Quantity()};
    if (!ReadMsdFile(reader, c)) return 0;
    const Quantity* const fields[] = {&c.F1, &c.V1, &c.Tr, &c.Do, &c.F2, &c.V2};
    for (const Quantity* q : fields)
        Require(q->blank() || (std::isfinite(q->or0()) && !IsBlankMarker(q->or0())),
                "a value read is finite and not the blank marker");
    Require(!(c.F1.given() && c.F1.or0() == 0) && !(c.F2.given() && c.F2.or0() == 0), "a factor of 0 reads blank");
    // A case written back reads back the same.
    CaseWriter w;
    WriteMsdFile(w, c);
    CaseReader again(w.bytes());
    SeparationCase back{Quantity(), Quantity(), Quantity(), Quantity(), Quantity(), Quantity()};
    Require(ReadMsdFile(again, back), "a saved case reads back");
    const Quantity* const backFields[] = {&back.F1, &back.V1, &back.Tr, &back.Do, &back.F2, &back.V2};
    for (std::size_t k = 0; k < std::size(fields); ++k)
        Require(SameToFifteenDigits(backFields[k]->optional(), fields[k]->optional()), "a saved case reads back");
    CaseWriter w2;
    WriteMsdFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    // What the window computes and hands over from the case read.
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const SeparationResult r = SolveSeparation(c, s);
    Require(r.MSD.blank() || std::isfinite(r.MSD.or0()), "a separation is a number");
    const auto number = [](const QString& t) {
        return !t.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
               !t.contains(QLatin1String("inf"), Qt::CaseInsensitive);
    };
    for (const QString* f : {&r.separationFormula, &r.stopDistance1Formula, &r.stopTime1Formula,
                             &r.stopDistance2Formula, &r.stopTime2Formula})
        Require(number(*f), "no formula shows a non-number");
    // Both hand-over layouts, formed and read back for one input length in eight.
    if (size % 8 != 0) return 0;
    CaseWriter zsd;
    zs::AnimationFile::write(zsd, SeparationAnimationCase(c, r));
    zs::StrideCase animation;
    CaseReader zsdBack(zsd.bytes());
    Require(zs::AnimationFile::read(zsdBack, animation) && animation.VehicleCount == 2,
            "the animation hand-over reads back");
    const QByteArray tdm = tdmv::TdmBytes(SeparationTwoUnitFile(c, r));
    Require(tdmv::ReadTdm(tdm).complete(), "the two-unit hand-over reads back whole");
    return 0;
}
