// The hydroplaning window's read step on arbitrary bytes: the ".h2o" reader into the
// window's typed case, then the solve its refresh runs. What is read is written again
// and reads back to the same file. The uncertainty table of the formula the input's
// length chooses runs for one input in eight, chosen by the input's length.
#include "calculators/hydroplane/hydroplane_file.h"
#include "calculators/hydroplane/hydroplane_model.h"
#include "calculators/hydroplane/hydroplane_tables.h"
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::h2o;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    H2oCase c;
    ReadH2oFile(reader, c);
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the range reads within 100");
    CaseWriter first;
    WriteH2oFile(first, c);
    H2oCase again;
    CaseReader back(first.bytes());
    ReadH2oFile(back, again);
    CaseWriter second;
    WriteH2oFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const H2oResult r = SolveH2o(c, s);
    for (const Quantity* q : {&r.nasa, &r.truck, &r.car, &r.navin, &r.derivedLength, &r.aspectRatio})
        fuzz::RequireFinite(q->or0(), "a value shown is finite");
    if (!r.solved()) Require(r.nasa.blank() && r.formula[1].isEmpty(), "an unsolved case shows no speed");

    if (size % 8 == 0) {
        const H2oFdGrid g = BuildH2oFdTable(
            c, Formula(size / 8 % 5 + 1), [](int) { return QString(); }, s);
        fuzz::RequireFinite(g.fd.uncertainty, "the uncertainty is finite");
    }
    return 0;
}
