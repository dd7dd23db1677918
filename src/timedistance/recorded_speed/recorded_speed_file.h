#pragma once
// The recorded-speed case file (".edm"), one value a line, CR LF:
//   2003                  format marker (2000 or below: an older file without times,
//                         in which phase i is logged at i seconds)
//   N                     number of phases
//   per phase: V1 ft/s, V2 ft/s, time at V2 s  (-99.9999: blank; a time of exactly 0
//                                               is written blank, and the solution
//                                               counts a blank time as 0)
//   N IGNORE flags (0 or 1); a flag that cannot be read repeats the one before.
// Every value below -99 reads blank: a speed or time that held no number in the
// window is written blank and reads back as not given. A file that ends early keeps what was read
// before it: the count and the phases read take the file's values, the rest keep
// theirs, and the window does not recompute.

#include "timedistance/recorded_speed/recorded_speed_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
struct SaveResult;
}  // namespace molvane

namespace molvane::edm {

inline constexpr int PhasesFileMarker = 2003;

struct PhasesFileRead {
    bool counted = false;   // the marker and a count of at least 1 were read
    bool complete = false;  // every phase was read (the flags may be short)
};

class RecordedSpeedFile {
public:
    static void write(CaseWriter& w, const RecordedSpeedCase& c);
    // Reads into the case. A count below 1 changes nothing (the window keeps at least
    // one phase). The current phase stays within the count read.
    static PhasesFileRead read(CaseReader& r, RecordedSpeedCase& c);
};

// The path a save goes to: "LastFile" (exactly) becomes "LastFile.edm".
QString PhasesFileSavePath(const QString& CaseFileName);
// SavePhasesFile / LoadPhasesFile on a named file (the window runs them through its
// own case-file frame; senders and tests use these).
SaveResult SavePhasesFile(const QString& path, const RecordedSpeedCase& c);
PhasesFileRead LoadPhasesFile(const QString& path, RecordedSpeedCase& c, QString* refusal = nullptr);

}  // namespace molvane::edm
