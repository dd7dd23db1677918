#pragma once
// The ".lsc" case file of the low speed collisions window: line 1 the format marker
// 2000, line 2 the eight input slots in internal units, each in its 14-column print
// zone: friction, dT, e, W1 (lb), W2 (lb), the speed of vehicle 2 (ft/s; a spare slot
// with no input), dV1 and dV2 (ft/s). A blank input is stored as the blank marker; the
// spare slot is always stored as its value. Results are never stored.

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::lsc {

struct LowSpeedCase;

void WriteLscFile(CaseWriter& w, const LowSpeedCase& c);

// Reads into `c` as the window's loader does: the marker is read past whatever it
// holds; a value that cannot be read (the file ended) keeps what `c` held.
void ReadLscFile(CaseReader& r, LowSpeedCase& c);

}  // namespace molvane::lsc
