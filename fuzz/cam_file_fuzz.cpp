// The turning window's read step on arbitrary bytes: the ".cam" reader, then what the
// window does with the values: the computation, the comparison by author, the
// uncertainty report on the limits as cells, and the path graph on a recorder.
#include <cmath>

#include "avoidance/turning/turning_file.h"
#include "avoidance/turning/turning_formulae.h"
#include "avoidance/turning/turning_graph.h"
#include "avoidance/turning/turning_uncertainty.h"
#include "band_graph_fuzz.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::cam;
using fuzz::Require;
using fuzz::SameToFifteenDigits;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    const CamRead read = ReadCamFile(reader);
    if (!read.accepted) return 0;
    for (const std::optional<double>& x : read.values)
        Require(!x || (std::isfinite(*x) && !IsBlankMarker(*x)), "a value read is finite and not the blank marker");
    Require(!read.limitsRead || (read.values[RangeInput] && *read.values[RangeInput] <= 100),
            "the range loads at 100 or below");

    // A case written back reads back the same, and saves the same bytes again. A file
    // that ends after the inputs leaves the window's own limits in place; write it back
    // with the range a whole file without one loads as.
    CamCase held = read.values;
    if (!read.limitsRead) held[RangeInput] = RangeOnLoad(std::nullopt);
    CaseWriter w;
    WriteCamFile(w, held);
    CaseReader again(w.bytes());
    const CamRead back = ReadCamFile(again);
    Require(back.accepted && back.limitsRead, "a saved case reads back whole");
    for (int i = 0; i < InputCount; ++i)
        Require(SameToFifteenDigits(back.values[size_t(i)], held[size_t(i)]), "a saved input reads back");
    CaseWriter w2;
    WriteCamFile(w2, back.values);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    // The window's case read from the same bytes holds what the value list holds.
    TurningCase tc;
    CaseReader caseReader(fuzz::Bytes(data, size));
    Require(ReadCamFile(caseReader, tc), "the case reader takes what the list reader takes");
    const CamCase listed = CamCaseOf(tc);
    for (int i = 0; i < InputCount; ++i)
        Require(listed[size_t(i)] == read.values[size_t(i)], "the case holds the inputs read");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const TurningResult solved = SolveTurning(tc, s);
    TurningInputs in = solved.inputs;
    const TurningResults& r = solved.computed;
    for (const auto& c : {r.criticalTurn, r.criticalLaneChange})
        Require(!c || (c->speed >= 0 && c->speed <= 500), "a critical speed lies within the search range");
    Require(r.gatePassed || solved.shown.speed.blank(), "nothing is shown before Mu and the lateral distance");
    if (r.speed) in.speed = *r.speed;
    if (const auto c = CompareFormulae(in, r, size % 2 == 0, s))
        for (const ComparisonRow& row : c->rows)
            Require(row.distance >= 0 && row.distance <= c->largest, "every bar fits the common scale");

    UncertaintyLimits limits;
    for (int k = 0; k < UncertaintyInputCount; ++k) {
        const std::optional<double>& lo = read.values[size_t(9 + 2 * k)];
        const std::optional<double>& hi = read.values[size_t(10 + 2 * k)];
        limits.minimum[size_t(k)] = lo ? Quantity(*lo) : Quantity();
        limits.maximum[size_t(k)] = hi ? Quantity(*hi) : Quantity();
    }
    UncertaintyChoice choice;
    choice.distanceXEntered = in.distanceX != 0;
    choice.laneChange = size % 3 == 0;
    choice.author = Author(size % AuthorCount);
    const FdResult fd = RunTurningUncertainty(in, choice, limits, s);
    Require(!fd.nominalSolved || !(fd.uncertainty < 0), "the uncertainty is never negative");

    // The graph draws its marks the same way whatever the case, up to 100,000 of each
    // kind (band_graph_fuzz.h), most of the time an input took: one input in eight
    // draws it, while the marks are a few hundred (more run the same loops longer).
    if (size % 8 == 0 && TurningGraphProvider::Drawable(in, r)) {
        const TurningGraphProvider p(in, r, s.Gravity);
        if (!(fuzz::BandGraphMarks(p, s) <= 200)) return 0;
        fuzz::CountingSurface pic(11715, 7515);
        BandGraph g;
        const GraphColours palette{};
        const StandardColours qb{};
        g.Setup(pic, p, s, palette, qb);
        for (double t : {p.duration(), p.duration() / 2, 0.0}) g.Frame(pic, t, s);
        g.Finish(pic, s, 1);
    }
    return 0;
}
