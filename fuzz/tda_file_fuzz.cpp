// The acceleration window's read step on arbitrary bytes: the ".tda" reader over a
// window's starting values, the captions the window gives its inputs from the values
// read, then its refresh (the count check and the solver). Setting the captions on
// the labels is all the window adds, and is not run here.
#include "core/case_file.h"
#include "fuzz_support.h"
#include "timedistance/acceleration/acceleration_file.h"
#include "timedistance/acceleration/acceleration_model.h"

using namespace molvane;
using namespace molvane::tda;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    TdaCase c;
    c.blank.fill(true);
    ReadTdaFile(reader, c);
    for (int n : TdaLayout()) {
        fuzz::RequireFinite(c.values[std::size_t(n)], "a value read is finite");
        Require(c.blank[std::size_t(n)] == IsBlankMarker(c.values[std::size_t(n)]),
                "a value is blank exactly when it holds the blank marker");
    }
    Require(c.values[tda::RangePercent] <= 100 && c.values[tda::IntervalPercent] <= 200,
            "the table percentages are in their ranges");

    // The captions as the window's read step writes them.
    auto caption = [&c](int n) {
        return c.blank[std::size_t(n)] ? QString() : QString::number(c.values[std::size_t(n)], 'g', 15);
    };
    const AccelerationCaptions captions{caption(tda::Factor), caption(tda::Distance), caption(tda::Time),
                                        caption(tda::SpeedInitial), caption(tda::SpeedFinal)};
    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    SolveAcceleration(captions, CheckInputCount(captions), s);
    return 0;
}
