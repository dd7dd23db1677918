// The surface-list import of the multiple-events and multiple-surfaces windows on
// arbitrary bytes, then the walk that shows and solves every event, the data table,
// the iteration tables and the output files (multi_events_walk.h). A list taken holds
// a surface's eight fields on every surface line.
#include "core/case_file.h"
#include "core/settings.h"
#include "multi_events_walk.h"
#include "split_text.h"
#include "timedistance/multi_events/multi_events_file.h"

using namespace molvane;
using namespace molvane::tdme;
using fuzz::Require;

namespace {

// A surface list the import takes: four heading lines, then one surface a line with
// its eight fields (two not used, the distance, one not used, the factor, the braking,
// the grade and the speed term); the last line is no surface where others stand
// before it, and a line of blanks none at all. The fields are counted here from the
// commas outside double quotes, not by the import's own shape check, on lines split
// here from the file's text, not by the program's splitting.
void RequireSurfaceRows(const QByteArray& bytes) {
    constexpr int Headings = 4, FieldsPerSurface = 8;
    const QStringList lines = fuzz::LinesOf(CaseReader::decode(bytes));
    const int last = int(lines.size()) > Headings + 1 ? int(lines.size()) - 1 : int(lines.size());
    for (int i = Headings; i < last; ++i) {
        const QString& line = lines[i];
        if (fuzz::HoldsOnlyBlanks(line)) continue;
        int fields = 1;
        bool quoted = false;
        for (QChar ch : line) {
            if (ch == u'"') quoted = !quoted;
            if (ch == u',' && !quoted) ++fields;
        }
        Require(fields == FieldsPerSurface, "every surface line of a list taken holds its eight fields");
    }
}

}  // namespace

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
    if (r.refused.isEmpty()) RequireSurfaceRows(fuzz::Bytes(data, size));
    fuzz::WalkEvents(c, p, s, size);
    return 0;
}
