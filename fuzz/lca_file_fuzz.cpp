// The load check windows' read step on arbitrary bytes: the ".lca" or ".lcb" reader
// (by the input's last byte) into the typed case, then the solve their refresh runs,
// a save and read back. The views with their load boxes and markers are drawn for one
// input length in eight, and so is the save of a case of more than eight loads: a
// hundred loads' boxes or numbers cost more than the reading they check.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "trucks/load_check/load_check_file.h"
#include "trucks/load_check/load_check_views.h"

using namespace molvane;
using namespace molvane::lck;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Vehicle v = fuzz::LastByte(data, size) & 1 ? Vehicle::StraightTruck : Vehicle::TractorTrailer;
    CaseReader reader(fuzz::Bytes(data, size));
    LoadCheckCase c;
    ReadLoadCheckFile(reader, c, v);
    Require(c.loadCount() >= 1 && c.loadCount() <= MaxLoads, "the load count is 1 to 100");
    for (const Quantity& q : c.inputs) {
        fuzz::RequireFinite(q.or0(), "an input read is finite");
        Require(q.blank() || !IsBlankMarker(q.or0()), "the blank marker reads as a blank input");
    }
    for (const Load& l : c.loads)
        for (double x : l) fuzz::RequireFinite(x, "a load value read is finite");
    Require(std::abs(c.sliders[1]) <= 10 && std::abs(c.sliders[2]) <= 200 && std::abs(c.sliders[3]) <= 200,
            "the sliders are in their ranges");

    const LoadCheckResult r = ComputeLoadCheck(c, v);
    for (const Quantity* q :
         {&r.emptyWeight, &r.loadWeight, &r.totalWeight, &r.loadX, &r.loadY, &r.loadZ, &r.bodyX, &r.bodyY, &r.bodyZ,
          &r.unitX, &r.unitY, &r.unitZ, &r.steerAxle, &r.driveAxle, &r.rearAxle, &r.axleTotal})
        fuzz::RequireFinite(q->or0(), "a result is finite or blank");

    // What is written reads back as the same case. A short file that asks for many
    // loads leaves them empty; writing those out checks nothing new, so a case of
    // more than eight loads is written for one input length in eight.
    if (c.loadCount() > 8 && size % 8 != 1) return 0;
    CaseWriter w;
    WriteLoadCheckFile(w, c, v);
    CaseReader again(w.bytes());
    LoadCheckCase back;
    Require(ReadLoadCheckFile(again, back, v).complete(), "a written case reads back whole");
    Require(back.sliders == c.sliders && back.loads.size() == c.loads.size(), "the sliders and count read back");
    for (std::size_t n = 0; n < c.loads.size(); ++n)
        for (int k = 0; k < LoadFields; ++k)
            Require(fuzz::SameToFifteenDigits(back.loads[n][size_t(k)], c.loads[n][size_t(k)]),
                    "a load reads back as written");
    for (int i = 1; i <= 12; ++i)
        Require(fuzz::SameToFifteenDigits(back.inputs[size_t(i)], c.inputs[size_t(i)]), "an input reads back");

    if (size % 8 == 1 || (c.loadCount() <= 8 && size % 8 == 0)) {
        fuzz::CountingSurface p(12000, 6000);
        const ViewGeometry g = GeometryOf(c, v, p.Width(), p.Height());
        GraphColours palette{};
        DrawVehicleViews(p, c, v, g, palette);
        DrawLoadBoxes(
            p, c, g, [](double lb) { return lb; }, std::nullopt);
        DrawResultMarkers(p, v, g, r, palette);
        for (Load l : c.loads) {
            DropSideBox(c, g, l, SideBox(c, g, l));
            DropTopBox(c, g, l, TopBox(c, g, l));
            for (double x : l) fuzz::RequireFinite(x, "a dropped load keeps finite values");
        }
    }
    return 0;
}
