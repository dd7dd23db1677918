// The speed-from-engine-speed window's read step on arbitrary bytes: the ".rpm" reader
// into the window's typed case, then the solve its refresh runs, in the speed
// direction and, with the target speed read, the engine-speed direction. What is read
// is written again and reads back to the same file. A page of the iteration table of
// the row the input's length chooses and the uncertainty table run for one input in
// eight, chosen by the input's length.
#include "calculators/rpm_speed/rpm_file.h"
#include "calculators/rpm_speed/rpm_model.h"
#include "calculators/rpm_speed/rpm_tables.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::rpm;
using fuzz::Require;

namespace {

void RequireSolvedFinite(const RpmResult& r) {
    if (!r.solved()) {
        Require(r.speed.blank() && r.formula[0].isEmpty(), "an unsolved case shows no numbers");
        return;
    }
    for (const Quantity* q : {&r.speed, &r.engineRpm, &r.tireRadius})
        fuzz::RequireFinite(q->or0(), "a solved value is finite");
    Require(r.speed.or0() > 0 || r.fromTarget, "a speed shown is above 0");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    RpmCase c;
    ReadRpmFile(reader, c);
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range reads within 100");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the interval reads within 200");
    CaseWriter first;
    WriteRpmFile(first, c);
    RpmCase again;
    CaseReader back(first.bytes());
    ReadRpmFile(back, again);
    CaseWriter second;
    WriteRpmFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    RequireSolvedFinite(SolveRpm(c, s));
    RpmCase speedDirection = c;
    speedDirection.targetSpeed = Quantity();
    RequireSolvedFinite(SolveRpm(speedDirection, s));

    if (size % 8 == 0) {
        const RpmTable t = BuildRpmTable(c, int(size / 8 % 4) + 1, 0, false, s);
        Require(t.page.rows.size() <= std::size_t(TableRowsPerPage), "a page holds at most 15 rows");
        const RpmFdGrid g = BuildRpmFdTable(
            c, [](int) { return QString(); }, s);
        fuzz::RequireFinite(g.fd.uncertainty, "the uncertainty is finite");
    }
    return 0;
}
