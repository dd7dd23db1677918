// The pass window's read step on arbitrary bytes: the ".psm" reader, then what the
// window does with the values: the computation (both turn models, both sides) and
// the diagram on a recorder.
#include "avoidance/passing/passing_diagram.h"
#include "avoidance/passing/passing_file.h"
#include "core/case_file.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::psm;
using fuzz::Require;
using fuzz::SameToFifteenDigits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    const PsmRead read = ReadPsmFile(reader);
    if (!read.values.started) return 0;
    PassValues v{};
    const std::vector<int>& order = PsmFileOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::optional<double>& x = read.values.values[k];
        Require(!x || (std::isfinite(*x) && !IsBlankMarker(*x)), "a value read is finite and not the blank marker");
        if (x) v[std::size_t(order[k])] = *x;
    }
    // A case written back reads back the same, model included.
    CaseWriter w;
    WritePsmFile(w, read.values.values, read.model);
    CaseReader again(w.bytes());
    const PsmRead back = ReadPsmFile(again);
    // The case file keeps 15 significant digits, as the window shows them: a saved
    // case reads back to within that, and saving what was read writes the same bytes.
    for (std::size_t k = 0; k < order.size(); ++k)
        Require(!read.values.present[k] || SameToFifteenDigits(back.values.values[k], read.values.values[k]),
                "a saved case reads back");
    CaseWriter w2;
    WritePsmFile(w2, back.values.values, back.model);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");
    Require(!read.values.present.back() || back.model == read.model, "the model reads back");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const int side = size % 2 == 0 ? LeftSide : RightSide;
    const PassSolution r = ComputePassManeuver(v, read.model, side, s);
    Require(r.passing.passes <= 10001, "the passing search keeps its bound");
    Require(!r.passing.found || (r.passing.Tp >= 0 && r.passing.Tp <= 100), "the passing time lies in 0 to 100 s");
    fuzz::CountingSurface pic(11715, 7515);
    DrawPassDiagram(pic, r.display.Label3, side, GraphColours{});
    return 0;
}
