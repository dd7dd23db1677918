// The braking window's read step on arbitrary bytes: the ".bta" reader, then what the
// window does with the values: the computation and the diagram on a recorder.
#include "avoidance/braking/braking_diagram.h"
#include "avoidance/braking/braking_file.h"
#include "core/case_file.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::bta;
using fuzz::Require;
using fuzz::SameToFifteenDigits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    const ManeuverRead read = ReadBtaFile(reader);
    if (!read.started) return 0;
    BrakingValues v{};
    const std::vector<int>& order = BtaFileOrder();
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::optional<double>& x = read.values[k];
        Require(!x || (std::isfinite(*x) && !IsBlankMarker(*x)), "a value read is finite and not the blank marker");
        if (x) v[std::size_t(order[k])] = *x;
    }
    // A case written back reads back the same.
    CaseWriter w;
    WriteBtaFile(w, read.values);
    CaseReader again(w.bytes());
    const ManeuverRead back = ReadBtaFile(again);
    // The case file keeps 15 significant digits, as the window shows them: a saved
    // case reads back to within that, and saving what was read writes the same bytes.
    for (std::size_t k = 0; k < order.size(); ++k)
        Require(!read.present[k] || SameToFifteenDigits(back.values[k], read.values[k]), "a saved case reads back");
    CaseWriter w2;
    WriteBtaFile(w2, back.values);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const BrakingSolution r = ComputeBrakingManeuver(v, s);
    for (const QString* group : {r.display.Labela.data(), r.display.Labelb.data()})
        for (std::size_t i = 0; i < 19; ++i)
            Require(!group[i].contains(QLatin1String("nan"), Qt::CaseInsensitive), "no result shows a non-number");
    Require(std::isfinite(r.StopDistance) && std::isfinite(r.ClearTime), "the kept results are numbers");
    fuzz::CountingSurface pic(11715, 7515);
    DrawBrakingDiagram(pic, r.display.Label2, GraphColours{});
    return 0;
}
