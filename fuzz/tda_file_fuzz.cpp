// The acceleration window's read step on arbitrary bytes: the ".tda" reader into the
// window's typed case, then its refresh (the count check and the solver).
#include <vector>

#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "timedistance/acceleration/acceleration_file.h"
#include "timedistance/acceleration/acceleration_model.h"

using namespace molvane;
using namespace molvane::tda;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    AccelerationCase c;
    ReadTdaFile(reader, c);
    std::vector<const Quantity*> fields{&c.factor,     &c.distance,     &c.time,           &c.speedInitial,
                                        &c.speedFinal, &c.rangePercent, &c.intervalPercent};
    for (const MenuCells& m : c.cells)
        for (const Quantity* q : {&m.minimum, &m.maximum, &m.interval}) fields.push_back(q);
    for (const Quantity* q : fields) {
        fuzz::RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }
    Require(c.rangePercent.or0() <= 100 && c.intervalPercent.or0() <= 200, "the table percentages are in their ranges");

    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    SolveAcceleration(c, s);
    return 0;
}
