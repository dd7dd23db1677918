#pragma once
// The ".vim" case file of the inline momentum window and what the window hands to the
// linear momentum window.
//
// Case file: line 1 the format marker 2015, line 2 slots 1 to 30 in print zones, in
// internal units: the five main inputs (1 to 5), the two AutoFill percentages (9,
// 10), the fifteen menu cells (16 to 30, row by row) and the spare slots 6 to 8 and
// 11 to 15, which no control shows and which go out as they came in. A blank value is
// the blank marker. Results are never stored.

namespace molvane::momentum {
struct LinearMomentumTransferFile;
}  // namespace molvane::momentum

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::vim {

struct InlineCase;
struct InlineResult;

inline constexpr int VimFormatMarker = 2015;
inline constexpr int VimSlots = 30;

void WriteVimFile(CaseWriter& w, const InlineCase& c);

// Reads into `c` as the window's load does: every slot starts at 0 and takes the
// value read (the blank marker: blank), so a short file leaves its missing slots 0.
// The marker is read past and not tested.
void ReadVimFile(CaseReader& r, InlineCase& c);

// A new window's case: main inputs and menu cells blank, percentages and spare slots 0.
void ResetVimCase(InlineCase& c);

// The linear momentum transfer of a solved case, in internal units: A1 0; A2 180 for
// a head-on approach; A3 and A4 180 when vehicle 2 brings at least vehicle 1's
// momentum; the post-impact speeds (blank without them); the weights; the impact
// speed of vehicle 2 as the known V2 (none without a solution).
momentum::LinearMomentumTransferFile InlineTransfer(const InlineCase& c, const InlineResult& r);

}  // namespace molvane::vim
