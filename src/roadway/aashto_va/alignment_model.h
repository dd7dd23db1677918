#pragma once
// The AASHTO/AREA vertical alignment check of a grade crossing: the right rail against
// the left one, and each approach road 30 ft from its rail, against the rule that an
// approach lies no more than 3 in above or below its rail there. The right rail change
// is held to 6 in either way. Pure: the typed case in, a named result out.

#include <QtCore/QString>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/solver_support.h"

namespace molvane::ava {

// The window's control indices (its Label array), named once.
inline constexpr int RightRail = 1, RightApproach = 2, LeftApproach = 3;
// The window's frames and commands, named once.
enum AlignmentFrame : int { InputFrame = 1, OutputFrame = 2, CommandFrame = 3 };
enum AlignmentCommand : int { GraphicsCommand = 0, OpenCommand = 3, SaveCommand = 4 };

inline constexpr double RailLimitIn = 6;      // the right rail change, either way
inline constexpr double ApproachLimitIn = 3;  // an approach at 30 ft, either way

// What the user types, in inches (typed in inches or centimetres).
struct AlignmentCase {
    Quantity rightRail;      // dRR, right rail above the left one
    Quantity rightApproach;  // dRA, the road above the right rail at 30 ft
    Quantity leftApproach;   // dLA, the road above the left rail at 30 ft
};

struct AlignmentResult {
    SolveStatus status = SolveStatus::Solved;
    bool judged = true;  // the verdict is drawn (not on an empty form, nor of text that is no number)
    // The values checked and drawn (a blank input counts as 0), in inches.
    Quantity rightRail, rightApproach, leftApproach;
    bool leftComplies = true, rightComplies = true;
    bool complies() const { return leftComplies && rightComplies; }
    // "In Compliance" or "Not In Compliance".
    QString verdict() const;
};

// The right rail change held to 6 in either way.
double LimitedRightRail(double inches);

// Whether an approach change complies: at most 3 in either way. A value typed in
// centimetres that is 3 in (7.62 cm) must not fail on the last bit of its conversion,
// so the limit is compared at a nanometre's grain.
bool ApproachComplies(double inches);

AlignmentResult CheckAlignment(const AlignmentCase& c);

}  // namespace molvane::ava
