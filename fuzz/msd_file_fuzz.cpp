// The separation window's read step on arbitrary bytes: the ".msd" reader, then what
// the window does with the values: the computation and both hand-over layouts.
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
    const ManeuverRead read = ReadMsdFile(reader);
    if (!read.started) return 0;
    for (const std::optional<double>& x : read.values)
        Require(!x || (std::isfinite(*x) && !IsBlankMarker(*x)), "a value read is finite and not the blank marker");
    // A case written back reads back the same (a blank factor comes back as 0).
    CaseWriter w;
    WriteMsdFile(w, read.values);
    CaseReader again(w.bytes());
    const ManeuverRead back = ReadMsdFile(again);
    const std::vector<int>& order = MsdFileOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const bool factor = order[k] == Factor1Input || order[k] == Factor2Input;
        const std::optional<double> expected = factor ? read.values[k].value_or(0) : read.values[k];
        Require(!read.present[k] || SameToFifteenDigits(back.values[k], expected), "a saved case reads back");
    }
    CaseWriter w2;
    WriteMsdFile(w2, back.values);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    // What the window computes and hands over from the values read (blank where the
    // file did not reach).
    const auto at = [&](std::size_t k) { return read.present[k] ? read.values[k] : std::nullopt; };
    const SeparationInputs in{at(0), at(1), at(2), at(3), at(4), at(5)};
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const SeparationResult r = ComputeSeparation(in, s);
    Require(!r.MSD || std::isfinite(*r.MSD), "a separation is a number");
    const auto number = [](const QString& t) {
        return !t.contains(QLatin1String("nan"), Qt::CaseInsensitive) &&
               !t.contains(QLatin1String("inf"), Qt::CaseInsensitive);
    };
    Require(number(r.Label20), "the separation shows a number or N/A");
    for (int i : FormulaLabels) Require(number(r.Label3[std::size_t(i)]), "no formula shows a non-number");
    CaseWriter zsd;
    zs::AnimationFile::write(zsd, SeparationAnimationCase(in, r));
    zs::StrideCase c;
    CaseReader zsdBack(zsd.bytes());
    Require(zs::AnimationFile::read(zsdBack, c) && c.VehicleCount == 2, "the animation hand-over reads back");
    const QByteArray tdm = tdmv::TdmBytes(SeparationTwoUnitFile(in, r));
    Require(tdmv::ReadTdm(tdm).complete(), "the two-unit hand-over reads back whole");
    return 0;
}
