#pragma once
// The multiple-events case file (".td3", ".tds", and the hand-over files "EDM.td3"
// and "CAFMV1Transfer.csv", which hold this layout despite the latter's name) and the
// import of a comma-separated surface list.
//
// `MultipleEventsFile`, one value a line, CR LF:
//   2000                     format marker (any marker is accepted on reading)
//   N                        number of event records
//   per record: mode (1 acceleration, 2 deceleration, 3 constant speed), then the
//   eight inputs in internal units: Mu, grade (test), grade (scene), braking %,
//   distance ft, time s, speed (initial) ft/s, speed (final) ft/s.
// A blank input is written -99.9999; a reader takes every value below -99 as blank.
// Reading takes exactly the N records announced (a count below 1 reads one) and
// stops at the first value that is missing or not a number: what was read before it
// stays, the records after it stay blank.
//
// Surface list (".csv"): four heading lines, then one surface a line, eight fields:
// 3 distance (ft, or m in a metric file), 5 factor, 6 braking as a fraction, 7 scene
// grade, 8 speed term (mph, or km/h); the last line is no surface unless it is the
// only one. A surface starts at the root of the sum of the squares of its own and
// every later surface's speed term. A first surface line whose distance field holds
// "m" or "M" makes the list metric; once one import was metric, every later one is
// (the caller keeps that flag for the program's life).

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "timedistance/multi_events/multi_events_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
struct SaveResult;
struct Settings;
}  // namespace molvane

namespace molvane::tdme {

// One event record as it stands in the file: the mode and the eight inputs in
// internal units (index 0 is input 1); empty = blank.
struct EventRecord {
    std::optional<std::int16_t> mode;  // empty only when a read ended before it
    std::array<std::optional<double>, InputCount> inputs{};
};

struct EventsFileRead {
    bool started = false;  // the marker and the count were read
    int count = 0;         // events announced, at least 1 once started
    // Records read, in order; a record cut short holds what was read of it. Fewer
    // records than `count` when the file ended early.
    std::vector<EventRecord> records;
};

class MultipleEventsFile {
public:
    // Writes the layout (marker 2000, count, records). Senders list their events
    // as records; a record without a mode is written as a deceleration.
    static void write(CaseWriter& w, const std::vector<EventRecord>& records);
    // The records of a window's case: events 1 to EventCount, each input as it was
    // given (EventInputGiven), blank inputs as blank.
    static std::vector<EventRecord> recordsOf(const MultipleEventsCase& c);
    // Reads the layout from a case-file reader.
    static EventsFileRead read(CaseReader& r);
    static EventsFileRead read(const QByteArray& bytes);

    // Writes the file through the atomic save (a failed save keeps the old file).
    static SaveResult save(const QString& path, const std::vector<EventRecord>& records);
};

// The path a save goes to: "LastFile" (exactly) gets the policy's extension.
QString EventsFileSavePath(const QString& CaseFileName, const DirectionPolicy& policy);

// Puts what was read into the case: EventCount := the count (SetEventCount), each
// record's mode and inputs; an input's text is the number text (" .7") of its display
// value (Mu by FmtAccel, distance by FmtLengthFt, speeds by FmtSpeedPrimary, before
// their cut to the decimals; grades, braking and time as they are). Blank inputs keep
// what they held (empty after ClearAllEvents). Nothing changes unless `started`.
void ApplyEventsFile(MultipleEventsCase& c, const EventsFileRead& read, const Settings& s);

// SaveEventsFile: the window's events to `path` (see EventsFileSavePath).
SaveResult SaveEventsFile(const QString& path, const MultipleEventsCase& c);
// LoadEventsFile: reads `path` into the case (the caller has emptied it with
// ClearAllEvents unless the window is new). False, and nothing changed, when the
// file cannot be read; `refusal` then says why (empty for a missing file).
bool LoadEventsFile(const QString& path, MultipleEventsCase& c, const Settings& s, QString* refusal = nullptr);

// ---- Opening ------------------------------------------------------------------------

// What the window's load reads when it opens: a hand-over from the following-
// manoeuvres module (TdcafToTdme, events window only), the last case when AutoLoad is
// on and it exists, or the file a sender or the user handed the opening (`handed`).
struct OpeningLoad {
    bool load = false;            // run LoadEventsFile on `fileName`
    QString fileName;             // the case the window reads
    bool clearLoadOnOpen = true;  // every load takes the handed file once
    // The transfer was taken: TdcafToTdme is cleared, so a later opening does not
    // import the old transfer file again.
    bool clearTdcafToTdme = false;
};
OpeningLoad OpeningLoadFor(const DirectionPolicy& policy, bool TdcafToTdme, bool handed, bool AutoLoadOn,
                           bool lastFileExists, const QString& handedFile);

// ---- Surface list import ----------------------------------------------------------

struct CsvImportResult {
    // The lines after the headings were counted and the event count set; false: the
    // file had no line after its headings (or could not be read) and nothing changed.
    bool counted = false;
    bool complete = false;   // every surface line was read
    int events = 0;          // the event count set
    bool CsvMetric = false;  // the flag after the import (never cleared by it)
    // Why the file is no surface list, and nothing changed (empty: it is one): it is
    // empty, holds no line after its headings, or a surface line lacks its eight fields
    // or a number where the import reads one.
    QString refused;
};

// ImportEventsCsv on the file's bytes: replaces the events of the case (the caller
// has emptied it first) by the surfaces of the list, in the policy's order, once the
// bytes are a surface list (see CsvImportResult::refused). Every
// imported event is a deceleration; inputs 2, 6 and 8 stay blank.
CsvImportResult ImportEventsCsv(const QByteArray& bytes, MultipleEventsCase& c, const DirectionPolicy& policy,
                                const Settings& s, bool CsvMetric);
// The same from a file; `refusal` says why a file that exists was not read, naming it.
CsvImportResult ImportEventsCsvFile(const QString& path, MultipleEventsCase& c, const DirectionPolicy& policy,
                                    const Settings& s, bool CsvMetric, QString* refusal = nullptr);

}  // namespace molvane::tdme
