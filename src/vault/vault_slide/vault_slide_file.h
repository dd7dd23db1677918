#pragma once
// The ".vsi" case file: one line of 23 numbers in print zones, without a marker: the
// five inputs, the five menu rows, a spare place kept as read, and the two percentages,
// in internal units with every digit (a blank written as the blank marker). The starting
// key frame is not stored.

#include "vault/vault_slide/vault_slide_model.h"

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::vsi {

// The file's place 21, which no input shows, kept as the last file gave it.
struct VsiSpare {
    Quantity place21 = 0.0;
};

void WriteVsiFile(CaseWriter& w, const VaultSlideCase& c, const VsiSpare& spare);
void ReadVsiFile(CaseReader& r, VaultSlideCase& c, VsiSpare& spare);
void ResetVsiCase(VaultSlideCase& c);

}  // namespace molvane::vsi
