// The off-tracking window's read step on arbitrary bytes: the ".mot" reader into the
// window's typed case, then the solve its refresh runs (steer geometry, the published
// formula and its lines) and, for one input length in eight, a Graphics 1 run (the
// path stages, the scale fit and the drawing) and the Graphics 2 diagram.
#include <cmath>

#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "fuzz_support.h"
#include "trucks/off_tracking/mot_file.h"
#include "trucks/off_tracking/mot_model.h"
#include "trucks/off_tracking/mot_path.h"

using namespace molvane;
using namespace molvane::mot;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    MotCase c;
    ReadMotFile(reader, c);
    Require(c.steerRadiusChoice >= NoChoice && c.steerRadiusChoice <= Inner, "the choice read is one of four");

    CaseWriter w;
    WriteMotFile(w, c);
    CaseReader again(w.bytes());
    MotCase back;
    ReadMotFile(again, back);
    CaseWriter w2;
    WriteMotFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a case read back saves the same bytes");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    // The byte before the last picks the window's switches.
    const std::uint8_t sw = size > 1 ? data[size - 2] : 0;
    c.overhang = {(sw & 1) != 0, (sw & 2) != 0};
    c.enterRadius = (sw & 4) != 0;
    c.unknown = (sw & 8) ? UnknownAngle::Outer : (sw & 16) ? UnknownAngle::Inner : UnknownAngle::None;
    const MotResult r = SolveMot(c, s);
    if (r.solved()) {
        fuzz::RequireFinite(r.MXOT, "the off-tracking is finite");
        fuzz::RequireFinite(r.sr.or0(), "the steer radius is finite");
    }
    if (size % 8 != 0 || !r.sao.given()) return 0;
    PathCase pc = PathCaseOf(c, r);
    pc.construction = (sw & 32) != 0;
    DrawingRecorder pic(9600, 7200);
    PathPicture p;
    p.twipsPerUnit = 7200.0 / 482;
    if (const auto g = SolvePath(pc)) {
        fuzz::RequireFinite(g->GraphicsMaxOT, "the graphics maximum is finite");
        if (const auto scale = FitDrawScale(pc, p.twipsPerUnit, 7200, DrawFraction(pc, (sw & 64) != 0))) {
            p.drawScale = *scale;
            DrawPath(pic, pc, *g, p);
            DrawMarks(pic, pc, *g, pc.construction, r.MXOT, p);
            DrawRadiusCircles(pic, pc, std::fabs(pc.f.WTR) / 3, p);
        }
    }
    DrawDiagram(pic, r.sr.or0(), r.MXOT, p);
    return 0;
}
