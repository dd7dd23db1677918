// The multiple-events window's load on arbitrary bytes: the case-file reader over an
// emptied case, then the walk that shows and solves every event, the data table, the
// iteration tables and the output files (multi_events_walk.h).
#include <algorithm>

#include "core/case_file.h"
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
    MultipleEventsCase c;
    ClearAllEvents(c, p);
    EventsFileRead read = MultipleEventsFile::read(fuzz::Bytes(data, size));
    Require(!read.started || (read.count >= 1 && int(read.records.size()) <= read.count),
            "no more records are read than announced");
    // A file of up to 1 KB holds a few dozen events; a larger count (up to 32,767) only
    // makes more empty events, each built and emptied on every input. Above the 250 a
    // load empties, the count is held at 300: every path of the count stays.
    read.count = std::min(read.count, 300);
    ApplyEventsFile(c, read, s);
    for (int k = 1; k <= c.EventCount; ++k)
        for (int i = 1; i <= InputCount; ++i)
            Require(c.event(k).blank(i) || c.event(k).input(i) >= -99, "a value below -99 is blank");
    fuzz::WalkEvents(c, p, s, size);
    return 0;
}
