// The lean-angle window's read step on arbitrary bytes: the ".mla" reader into the
// window's typed case, then the solve its refresh runs; what is read is written again
// and reads back to the same file. The lean diagram is drawn for one input in eight.
#include "calculators/lean_angle/mla_diagram.h"
#include "calculators/lean_angle/mla_file.h"
#include "calculators/lean_angle/mla_model.h"
#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::mla;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    MlaCase c;
    ReadMlaFile(reader, c);
    CaseWriter first;
    WriteMlaFile(first, c);
    MlaCase again;
    CaseReader back(first.bytes());
    ReadMlaFile(back, again);
    CaseWriter second;
    WriteMlaFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const MlaResult r = SolveLeanAngle(c, s);
    if (r.solved()) {
        for (const Quantity* q : {&r.speed, &r.radius, &r.friction, &r.leanAngle}) {
            fuzz::RequireFinite(q->or0(), "a solved value is finite");
            Require(q->or0() > 0, "a solved value is above 0");
        }
        Require(r.leanAngle.or0() < 90, "a lean angle shown is below a right angle");
    } else {
        Require(r.speed.blank() && r.leanAngle.blank() && r.formula[0][1].isEmpty(), "an unsolved case shows nothing");
    }
    if (size % 8 == 0) {
        DrawingRecorder rec(400 * 15, 300 * 15);
        DrawLeanDiagram(rec, r.leanAngle.or0(), {QStringLiteral("Lean Angle:")}, GraphColours{}, 1);
    }
    return 0;
}
