// The factor calculator's read step on arbitrary bytes: the ".adf" reader into the
// typed case, then the solves that the refresh after a load runs (the time-distance
// factor and the sled factor). The window only shows these results, which is not run
// here.
#include "core/case_file.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "timedistance/adf/adf_file.h"
#include "timedistance/adf/adf_model.h"

using namespace molvane;
using namespace molvane::adf;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    std::int16_t marker = 0;
    FactorCase loaded;
    ReadAdfCase(reader, loaded, &marker);
    Require(loaded.range.given() && loaded.range.or0() <= 100, "the range is given and at most 100");
    const Quantity* fields[] = {&loaded.speedInitial, &loaded.speedFinal, &loaded.distance, &loaded.time,
                                &loaded.sledPull,     &loaded.sledWeight, &loaded.range};
    for (const Quantity* q : fields)
        if (q->given()) fuzz::RequireFinite(q->or0(), "a value read is finite");

    // What is read writes back with the same blanks (the layout keeps 15 digits).
    CaseWriter writer;
    WriteAdfCase(writer, loaded);
    CaseReader again(writer.content());
    FactorCase back;
    ReadAdfCase(again, back);
    Require(back.speedInitial.given() == loaded.speedInitial.given() && back.time.given() == loaded.time.given() &&
                back.range.given(),
            "a case written reads back with the same blanks");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    for (const FactorResult& r : {SolveFactor(loaded, s), SolveSled(loaded, s)}) {
        if (const std::optional<double> f = r.shownFactor()) fuzz::RequireFinite(*f, "a factor shown is finite");
    }
    return 0;
}
