#pragma once
// The reasons the braking windows give for rows a typed value leaves empty, said the
// same way in each.

#include <QtCore/QString>

namespace molvane::avoidance {

// A grade so steep that the drag factor it leaves is 0 or below: nothing brakes.
inline QString NoBrakingOnThisGrade() { return QStringLiteral("Leaves no drag factor above 0"); }

}  // namespace molvane::avoidance
