#pragma once
// How the Z-STRIDE window's inputs show their values and which of them the case file
// keeps blank: the layout binds its rows by these, and the commands that put a value
// into an input show it alike.

#include <QtCore/QString>

#include "animation/stride/stride_model.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::zs {

// A length in the configured unit, as the inputs show it.
inline QString PlainLength(double feet, const Settings& s) { return OrdinaryNumberText(FmtLengthFt(feet, s).value); }

inline bool IsRadiusInput(int index) {
    for (int set = 1; set <= 3; ++set)
        if (index == TurnInput(set, TurnRadiusField)) return true;
    return false;
}

// Whether the file keeps an empty input as not given: a phase's distance, time and
// speeds, and a turn's radius (a radius of 0 is no radius: the turn goes by its lateral
// factor).
inline bool BlankInFile(int index) {
    for (int u = 1; u <= 2; ++u)
        for (UnitField f : {UnitDistance, UnitTime, UnitSpeedInitial, UnitSpeedFinal})
            if (index == UnitInput(u, f)) return true;
    return IsRadiusInput(index);
}

}  // namespace molvane::zs
