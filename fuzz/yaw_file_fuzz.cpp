// The critical-speed window's read step on arbitrary bytes: the ".yaw" reader into the
// window's typed case, then the solve its refresh runs. What is read is written again
// and reads back to the same file. For one input in eight, chosen by its length, one of
// a page of the iteration table (of the row the length chooses), the uncertainty table
// or the curve sketch runs.
#include "calculators/yaw/yaw_file.h"
#include "calculators/yaw/yaw_model.h"
#include "calculators/yaw/yaw_sketch.h"
#include "calculators/yaw/yaw_tables.h"
#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::yaw;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    YawCase c;
    ReadYawFile(reader, c);
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range reads within 100");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the interval reads within 200");
    CaseWriter first;
    WriteYawFile(first, c);
    YawCase again;
    CaseReader back(first.bytes());
    ReadYawFile(back, again);
    CaseWriter second;
    WriteYawFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const YawResult r = SolveCriticalSpeed(c, s);
    if (r.solved()) {
        for (const Quantity* q : {&r.speed, &r.radius, &r.arcAngle, &r.arcLength, &r.time})
            fuzz::RequireFinite(q->or0(), "a solved value is finite");
        Require(r.speed.or0() > 0 && r.radius.or0() > 0, "a speed and radius shown are above 0");
        Require(!r.formula[1].isEmpty(), "a solved case shows its formula");
    } else {
        Require(r.speed.blank() && r.formula[1].isEmpty(), "an unsolved case shows no numbers");
    }

    // One of the three views for one input length in eight, in turn by the length.
    if (size % 8 == 0) {
        switch (size / 8 % 3) {
            case 0: {
                const YawTable t = BuildYawTable(c, int(size / 24 % 4) + 1, 0, false, s);
                Require(t.page.rows.size() <= std::size_t(TableRowsPerPage), "a page holds at most 15 rows");
                break;
            }
            case 1: {
                const YawFdGrid g = BuildYawFdTable(
                    c, [](int) { return QString(); }, s);
                fuzz::RequireFinite(g.fd.uncertainty, "the uncertainty is finite");
                break;
            }
            default: {
                DrawingRecorder rec(482 * 15, 482 * 15);
                DrawCurveSketch(rec, {r.radius.or0(), r.arcAngle.or0(), c.middleOrdinate.or0()}, GraphColours{});
                break;
            }
        }
    }
    return 0;
}
