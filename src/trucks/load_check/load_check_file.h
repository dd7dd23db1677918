#pragma once
// The ".lca" / ".lcb" case file: inputs 1 to 19 one a line (a blank input as the
// blank marker; window B writes 0 for the inputs it does not have), the load count,
// one line a load (its number and its ten values in print zones), then the zoom and
// the two vertical position sliders. The file carries no format number.

#include "trucks/load_check/load_check_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::lck {

void WriteLoadCheckFile(CaseWriter& w, const LoadCheckCase& c, Vehicle v);

// How far a read got: everything before `stoppedAt` was read; the rest keeps the reset
// case's values. Empty `stoppedAt` when the whole file was read.
struct LoadCheckRead {
    QString stoppedAt;
    bool complete() const { return stoppedAt.isEmpty(); }
};
LoadCheckRead ReadLoadCheckFile(CaseReader& r, LoadCheckCase& c, Vehicle v);
void ResetLoadCheckCase(LoadCheckCase& c);

}  // namespace molvane::lck
