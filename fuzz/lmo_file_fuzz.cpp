// The linear momentum window's read step on arbitrary bytes: the ".lmo" reader over a
// window's starting data, the typed case the window forms from what was read, the
// values the solve takes derived again from that case, and the solve. What was read is written
// and must read back the same.
#include <cmath>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "momentum/core/momentum_solver.h"
#include "momentum/linear/linear_momentum_file.h"
#include "momentum/linear/linear_momentum_model.h"

using namespace molvane;
using namespace molvane::lm;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(bytes, size));
    CaseReader reader(fuzz::Bytes(bytes, size));
    LmFrame f;
    LinearMomentumData d;
    LmoExtras x;
    ReadLmoFile(reader, f, d, x);

    fuzz::RequireFinite(f.OffsetAngle, "the offset angle is finite");
    // The marker is a 16-bit whole number, -32768 to 32767 once rounded: the frame of
    // one beyond (32768 or -32769) is no frame the reader takes.
    Require(fuzz::RoundsIntoSixteenBits(f.OffsetAngle + DefaultFormatMarker), "the frame is one a 16-bit marker holds");
    for (int u = 1; u <= 2; ++u) {
        fuzz::RequireFinite(f.ApproachAngles[size_t(u)], "an approach angle is finite");
        Require(d.FragmentCount[size_t(u)] >= 1 && d.FragmentCount[size_t(u)] <= MaxFragments,
                "a fragment count is 1 to 4");
        Require(!d.MaFileNames[size_t(u)].contains(QLatin1Char('\n')), "a file name is one line");
    }
    for (int item = 0; item < DepartureItemCount; ++item)
        for (int ev = 1; ev <= ExitVehicleCount; ++ev)
            fuzz::RequireFinite(f.Exit[size_t(item)][size_t(ev)], "a departure input is finite");
    Require(x.grid[19] <= 100 && x.grid[29] <= 200, "the uncertainty settings are in their ranges");

    // What was read is written, and the written file reads back to the same file.
    CaseWriter w;
    WriteLmoFile(w, f, d, x);
    CaseReader again(w.bytes());
    LmFrame f2;
    LinearMomentumData d2;
    LmoExtras x2;
    ReadLmoFile(again, f2, d2, x2);
    // (Numbers are written to 15 significant digits, so the values themselves may
    // differ in their last digits; the file they give does not.)
    Require(d2.FragmentCount == d.FragmentCount, "the fragment counts read back");
    for (int u = 1; u <= 2; ++u) {
        // No file is written as "None", the file's word for none, which reads back as none.
        const QString &name = d.CrsFileNames[size_t(u)], &back = d2.CrsFileNames[size_t(u)];
        const bool whole = back == name || back == name.simplified();
        const bool none = back.isEmpty() && name.simplified() == QLatin1String("None");
        Require(name.isEmpty() ? back.isEmpty() : whole || none, "a crush file name reads back whole");
    }
    CaseWriter w2;
    WriteLmoFile(w2, f2, d2, x2);
    Require(w2.bytes() == w.bytes(), "a written file reads back to the same bytes");

    // The refresh: the typed case the window forms from what was read, its grid as the
    // file keeps it, and the values the solve takes derived again from the case; then
    // the solve.
    LmCase c;
    CaseFromFrame(c, f, s);
    GridFromFile(c, x.grid, f.OffsetAngle, s);
    std::array<double, GraphicsInputCount> grid{};
    GridToFile(grid, c, f.OffsetAngle, s);
    f = FrameOf(c, s);
    SolveOptions o;
    o.knownV2 = x.knownV2;
    o.inlineEbs = (fuzz::LastByte(bytes, size) & 16u) != 0;
    o.gravity = s.Gravity;
    const momentum::MomentumSolution r = momentum::SolveMomentumCase(MomentumCaseOf(f, d, o));
    if (r.solved()) {
        fuzz::RequireFinite(r.impactSpeed1, "a solved V1 is finite");
        fuzz::RequireFinite(r.impactSpeed2, "a solved V2 is finite");
    }
    return 0;
}
