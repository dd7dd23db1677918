// The rollover window's read step on arbitrary bytes: the ".rol" reader into the
// window's typed case, then the solve its refresh runs (thresholds, speeds and formula
// lines) in Imperial units with M/H, in metric units with K/H and with the two mixed
// (M/H over metric lengths), what is written reading back to the same bytes, and the
// centre-of-mass calculator fed from the values read (at most eight loads: its cost
// grows with the count and its sums check nothing more for more). The cross-section
// diagram is drawn for one input length in eight (its marks do not follow the case).
#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/units.h"
#include "fuzz_support.h"
#include "trucks/rollover/rollover_drawing.h"
#include "trucks/rollover/rollover_file.h"
#include "trucks/rollover/rollover_model.h"

using namespace molvane;
using namespace molvane::rol;
using fuzz::Require;

namespace {

Settings RolSettings(int speed, bool metric) {
    Settings s = Settings::imperialDefaults();
    s.set(opt::SpeedFps, 0);
    s.set(speed, 1);
    if (metric) {
        s.set(opt::Imperial, 0);
        s.set(opt::Metric, 1);
    }
    return s;
}

void CheckResult(const RolloverCase& c, const RolloverResult& r, const Settings& s) {
    Require(r.accG == 32.2 || r.accG == 9.81, "g of the formula is 32.2 or 9.81");
    Require(std::isfinite(r.bedEdgeDrop), "the drawing's suspension is finite");
    if (!r.solved()) {
        Require(r.speedLines[0].isEmpty() && r.speedLines[3].isEmpty(), "a failed case forms no speed lines");
        return;
    }
    for (int i = 1; i <= InputCount; ++i) fuzz::RequireFinite(r.shown[size_t(i)].or0(), "an input shown is finite");
    for (const Quantity* q : {&r.lcf, &r.thresholdLeft, &r.thresholdRight, &r.speedLeft, &r.speedRight})
        fuzz::RequireFinite(q->or0(), "a result is finite");
    Require(r.speedLeft.or0() >= 0 && r.speedRight.or0() >= 0, "a rollover speed is not negative");
    fuzz::RequireFinite(FmtFeetAsInches(r.lcf.or0(), s).display, "the lateral correction shows finite");
    fuzz::RequireFinite(FmtSpeedPrimary(r.speedLeft.or0(), s).display, "a speed shows finite");
    fuzz::RequireFinite(FmtLengthFt(c[TurnRadius].or0(), s).display, "the turn radius shows finite");
    for (int i = TrackWidth; i <= CmLateral; ++i)
        fuzz::RequireFinite(FmtFeetAsInches(c[i].or0(), s).display, "a small length shows finite");
    // Without a turn radius above 0 the thresholds stand alone: no rollover speed.
    Require(!r.thresholdLines[0].isEmpty(), "a solved case forms its threshold lines");
    Require(r.speedLeft.given() == !r.speedLines[2].isEmpty(), "a rollover speed comes with its formula line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    RolloverCase c;
    ReadRolFile(reader, c);
    for (int i = 1; i <= InputCount; ++i) {
        fuzz::RequireFinite(c[i].or0(), "an input read is finite");
        Require(c[i].blank() || !IsBlankMarker(c[i].or0()), "the blank marker reads as a blank input");
        Require(i == Superelevation || FitsLengthUnits(c[i].or0()), "a length read shows in every unit");
    }

    for (const auto& [speed, metric] :
         {std::pair{opt::SpeedMph, false}, std::pair{opt::SpeedKph, true}, std::pair{opt::SpeedMph, true}}) {
        const Settings s = RolSettings(speed, metric);
        CheckResult(c, ComputeRollover(c, s), s);
    }

    CaseWriter w;
    WriteRolFile(w, c);
    CaseReader again(w.bytes());
    RolloverCase back;
    Require(ReadRolFile(again, back), "a written case reads back whole");
    CaseWriter w2;
    WriteRolFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back writes the same bytes");

    // The calculator: the count from the superelevation, the entries from the lengths.
    if (const auto loads = LoadCountFrom(c[Superelevation])) {
        CombinedCm cm;
        cm.start(std::min(*loads, 8));
        while (!cm.complete())
            cm.store(c[TrackWidth].or0() * cm.CmEntry, c[CmVertical].or0(), c[CmLateral].or0() - cm.CmEntry);
        if (const auto m = cm.means()) {
            fuzz::RequireFinite(m->first, "a combined height is finite");
            fuzz::RequireFinite(m->second, "a combined lateral place is finite");
        }
    }

    if (size % 8 == 0) {
        fuzz::CountingSurface p(5295, 5235);
        DrawRolloverSection(p, c[Suspension].or0(), GraphColours{});
    }
    return 0;
}
