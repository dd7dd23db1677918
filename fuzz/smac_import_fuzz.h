#pragma once
// What the SMAC window's vehicle-import targets check after the window entered an
// import: the card fields and the derived lengths on show hold no "nan" or "inf".

#include "forms/value_label.h"
#include "smac/window/smac_window.h"
#include "window_fuzz.h"

namespace molvane::fuzz {

inline bool SmacCardsShowBrokenNumber(smac::frmSMAC& w) {
    for (int i = smac::FirstField; i <= smac::LastField; ++i)
        if (const ValueLabel* l = w.Label(i); l && ShowsBrokenNumber(l->text())) return true;
    for (int k = 1; k <= 4; ++k)
        if (ShowsBrokenNumber(w.Label8(k)->text())) return true;
    return false;
}

}  // namespace molvane::fuzz
