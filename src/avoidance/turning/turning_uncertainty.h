#pragma once
// How uncertain the turning window's result is: the turn-away or lane-change
// distance of the chosen method (or, with Distance (X) given, the speed of the arc
// through it), evaluated at the nominal inputs and once at each typed Minimum and
// Maximum of the lateral acceleration, the initial speed, Distance (X) and the
// lateral distance, through the shared finite-difference analysis.
//
// The results go into the analysis in the configured unit (a length, or a speed
// with Distance (X) given), so the differences are converted before they are
// squared. A perturbation that cannot be evaluated is a failed row that adds
// nothing, never the previous row's result.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "avoidance/turning/turning_formulae.h"
#include "avoidance/turning/turning_model.h"
#include "core/finite_difference.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::cam {

// The varied inputs in the report's order (highs first, then lows).
enum UncertaintyInput : int { FdLateralAccel = 0, FdSpeed = 1, FdDistanceX = 2, FdLateralDistance = 3 };
inline constexpr int UncertaintyInputCount = 4;

// The values one evaluation works on, internal units.
struct UncertaintyWork {
    double speed = 0, lateralAccel = 0, lateralDistance = 0, distanceX = 0;
};

struct UncertaintyChoice {
    bool distanceXEntered = false;  // the speed follows from Distance (X)
    bool laneChange = false;        // else the turn
    Author author = Author::VelbrinTrueArc;
};

// One evaluation in internal units: the distance (ft) of the chosen method, or with
// Distance (X) given the speed (ft/s) of the arc through it. Empty when it cannot
// be formed.
std::optional<double> EvaluateTurnaway(const UncertaintyWork& w, const UncertaintyChoice& c, double g);

// The Minimum and Maximum cells by input (the window's inputs 9 and 10, 11 and 12, 13
// and 14, 15 and 16): the values their rows keep (internal units, the lateral
// acceleration in g; blank where a cell holds none) and the texts they show ("" for
// an empty one), which only the report's value column shows.
struct UncertaintyLimits {
    std::array<Quantity, UncertaintyInputCount> minimum{}, maximum{};
    std::array<QString, UncertaintyInputCount> minimumText, maximumText;
};

// The analysis on the inputs as the last computation stored them (`values`, with the
// speed it used). The speed rows are not varied while Distance (X) is given and the
// Distance (X) rows not while it is not: they keep the nominal result.
FdResult RunTurningUncertainty(const TurningInputs& values, const UncertaintyChoice& c, const UncertaintyLimits& limits,
                               const Settings& s);

// The row names of the Variable column and the line in front of the nominal result.
QString UncertaintyInputName(UncertaintyInput i);
QString UncertaintyAuthorLine(const UncertaintyChoice& c);
// "Turn", "Lane Change", or empty with Distance (X) given.
QString UncertaintyManeuverCaption(const UncertaintyChoice& c);

}  // namespace molvane::cam
