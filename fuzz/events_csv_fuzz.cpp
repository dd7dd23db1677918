// The surface-list import of the multiple-events and multiple-surfaces windows on
// arbitrary bytes, then the walk that shows and solves every event, the data table,
// the iteration tables and the output files (multi_events_walk.h).
#include "core/settings.h"
#include "multi_events_walk.h"
#include "timedistance/multi_events/multi_events_file.h"

using namespace molvane;
using namespace molvane::tdme;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint8_t choice = fuzz::LastByte(data, size);
    const DirectionPolicy& p = choice & 16u ? DirectionPolicy::Surfaces() : DirectionPolicy::Events();
    const Settings s = fuzz::SettingsFor(choice);
    const bool metricBefore = choice & 32u;
    MultipleEventsCase c;
    ClearAllEvents(c, p);
    const CsvImportResult r = ImportEventsCsv(fuzz::Bytes(data, size), c, p, s, metricBefore);
    Require(r.CsvMetric || !metricBefore, "an import never clears the metric flag");
    Require(!r.complete || r.counted, "a complete import was counted");
    if (!r.counted) Require(c.EventCount == 1, "an import that found no surface changes nothing");
    Require(r.refused.isEmpty() || !r.counted, "a file refused as no surface list sets no count");
    fuzz::WalkEvents(c, p, s, size);
    return 0;
}
