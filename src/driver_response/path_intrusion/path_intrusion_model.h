#pragma once
// The path-intrusion case: a hazard (pedestrian, cyclist, vehicle or object) enters the
// primary vehicle's path from the front or from the side. ComputeDriverResponse
// estimates the driver's response time by the DUVER3 equations and studies, gives its
// range and 85th percentile, moves both parties to the area of impact (AOI) and works
// back from the impact to the decision point. One model serves both windows; the side
// variant adds the last look row and has no approach-angle computation.
// Everything here is pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "driver_response/common/duver3_model.h"
#include "driver_response/common/sight_line.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::rmc {
struct RangeHandOver;
}  // namespace molvane::rmc

namespace molvane::pia {

enum class Variant { Front, Side };

// The window's input numbers (its Label array), named once.
inline constexpr int Description = 0, PrimarySpeed = 1, PrimaryDeceleration = 2, PrimaryDistance = 3, Adjustment = 4,
                     IntruderSpeed = 5, IntruderAcceleration = 6, IntruderDistance = 7, EccentricityInput = 8,
                     SightLineInput = 9, EccOffset = 10, EccLinear = 11, ApproachOffset = 12, ApproachLinear = 13,
                     Threshold = 16, HeadlightHeight = 17;
// The front window's approach trajectory link (its Link array), beside the inputs.
inline constexpr int ApproachLink = 15;
// Its panels (Frame), its own buttons (Command1, after the six the DUVER3 case windows
// share), study pages (Frame4; 5 the study comparison), the captions of the range row
// and of the data-to-impact grid (Label3) and the comparison grid's rows.
inline constexpr int EccentricityPanel = 0, InputPanel = 1, ApproachPanel = 2, TwilightPanel = 3;
inline constexpr int TwilightCommand = 6, ReturnCommand = 7, ReturnWithSightLineCommand = 8, GraphicsCommand = 9,
                     ResultsCommand = 10, DataCommand = 11, ApproachCommand = 12;
inline constexpr int FirstStudyPage = 1, LastStudyPage = 4, ComparisonPage = 5;
inline constexpr int RangeCaption = 2, ImpactHeading = 24, FirstImpactColumn = 25, SightLineColumn = 28,
                     LastLookCaption = 29, DecisionPointCaption = 30;
inline constexpr int GridHeadRow = 0, GridAdjustRow = 18, GridCaseRow = 19;
// The range choice (RangeChoice): a spread of 35%, or the largest seen in the studies.
inline constexpr int PercentRangeOption = 1, StudiesRangeOption = 2;
// The last numbered input of each variant's value list.
constexpr int LastValueInput(Variant v) { return v == Variant::Front ? ApproachLinear : EccLinear; }

// What the user chooses and types, in internal units (ft, ft/s, factors of g, ms).
struct PathIntrusionCase {
    QString description;
    // Option indices as the groups number them (and the case files store them).
    int transition = 3;      // 1 "1st Reaction", 2 "1st Response", 3 "1st Vehicle Maneuver"
    int anticipation = 5;    // "L1" .. "L5"
    int experimentType = 4;  // 1 .. 4
    int drivingOption = 1;   // 1 driving, 2 not driving
    int lighting = 1;        // 1 "Day", 2 "Dawn/Dusk", 3 "Night"
    int contrast = 2;        // 1 .. 4, kept with the case; 2 in the model
    int roadType = 2;        // 1 "Rural", 2 "Urban", 3 "Highway"
    int topography = 1;      // 1 "Straight Road", 2 "Curves/Cues/Intersection"
    int stimuli = 1;         // 1 "Single", 2 "Multiple"
    int lastLookSide = 1;    // side window: 1 "Same", 2 "Opp"
    int equation = 2;        // 1 SAE, 2 2006
    int turning = 0;         // 0 "No", 1 "Yes"
    // Inputs 1 to 13 by number (element 0 unused; the side window has 1 to 11).
    std::array<Quantity, ApproachLinear + 1> inputs{};
    // The illumination threshold (fc): the option chosen or the file's (0 until one is
    // chosen), and the one typed into "Other", in force while it was typed last.
    double threshold = 0;
    Quantity thresholdOther;
    bool otherInForce = false;
    Quantity headlightHeight;  // in, as typed; the sight line reads an empty one as 0
    // Window choices that are not kept with the case.
    std::array<bool, 3> groups{true, true, true};  // study groups in the mean and range
    bool rangeByPercent = false;                   // "+/- 35%" rather than "Max in Studies"

    Quantity& in(int n) { return inputs[size_t(n)]; }
    const Quantity& in(int n) const { return inputs[size_t(n)]; }
};

// The threshold the case keeps and its file holds (fc): the option chosen (or the
// file's), or while "Other" is in force the one typed there; typed not above 0, the
// default in its place; "Other" empty, none chosen (0).
double ThresholdKept(const PathIntrusionCase& c);
// The night-time sight line of the case: its threshold kept (none: the default), its
// headlight height (empty: 0).
duver3::SightLine SightLineOf(const PathIntrusionCase& c);

// The DUVER3 levels of the case (Moving from the intruder's speed).
duver3::CaseLevels LevelsOf(const PathIntrusionCase& c);

// One row of the Data To Impact grid; blank where the motion gives no value ("NA").
struct ImpactRow {
    Quantity vehicle, intruder, time;
    Quantity sightDistance;  // the vehicle's distance the sight test compares
};
enum ImpactRowIndex { LastLookRow = 0, DecisionPointRow, IntrusionStartRow, ManeuverRow, ImpactRowAt, ImpactRows };

struct PathIntrusionResult {
    // Solved; NoSolution when the primary vehicle stops before the AOI (inconsistent
    // data): the response rows hold, the motion and Data To Impact are blank.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    bool inconsistentPrimary = false;
    duver3::CaseLevels levels;
    duver3::Estimate estimate;
    double rangeMs = 0, rangeSeconds = 0;  // the response range (+/-)
    duver3::Motion primary, intruder;      // each party's motion to the AOI
    Quantity intrusionStart, decisionPoint, maxTimeBeforeResponse;
    std::array<ImpactRow, ImpactRows> rows{};
    bool lastLookShown = false;  // the side window fills the Last Look row
    // Why an input's value leaves rows without a value ("NA").
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};
// Why the intruder has no speed or time at the AOI: it slows to a stop before it.
QString IntruderStopsShort();

PathIntrusionResult ComputeDriverResponse(const PathIntrusionCase& c, Variant v, const Settings& s);

// The texts of the output labels (Label4 1 to 72) as the window shows them: empty where
// nothing is shown, "NA" where the motion gives no value.
inline constexpr int OutputCount = 72;
std::array<QString, OutputCount + 1> OutputTexts(const PathIntrusionResult& r, const PathIntrusionCase& c,
                                                 const Settings& s);
// "Yes", "Same" or "No": whether a distance is within the sight line.
QString SightTest(double distance, double sightLine);

// The range window's values: marker, "Path Intrusion Front"/"Side", ".05", the count,
// the ticked groups' adjusted studies and the estimate.
rmc::RangeHandOver RangeOf(const PathIntrusionResult& r, Variant v);
const char* RangeFileName(Variant v);  // "PINF.RMC" / "PINS.RMC"

// The approach of an intruder from an offset O and a linear distance L (front window):
// a circular arc tangent to the longer direction; the angle shown and the arc length.
// Without both above 0: "0 degrees" and L.
struct Approach {
    bool arc = false;
    double radius = 0, angle = 0, shownAngle = 0, distance = 0;
};
Approach ApproachFrom(double offset, double linear);

}  // namespace molvane::pia
