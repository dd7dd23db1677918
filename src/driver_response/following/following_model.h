#pragma once
// The vehicle-following case: the lead vehicle ahead brakes and the following driver
// responds. SolveFollowing moves the 105 study conditions to the case (a weighted sum
// of code differences), averages them per source study and over the studies included,
// combines them with the DRT equation, corrects both by the visual-looming threshold
// (RSAVT) on a straight road, and places the threshold moment, the 1st vehicle
// manoeuvre and the impact on the follower's approach. ProposedHeadway gives the
// headway the window puts into an empty headway input before it solves. Everything
// here is pure: the typed case and the settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <optional>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "driver_response/common/duver3_model.h"
#include "driver_response/following/following_studies.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::rmc {
struct RangeHandOver;
}  // namespace molvane::rmc

namespace molvane::vfl {

// The window's input numbers (its Label array), named once; 12 is the "Compute" link.
inline constexpr int Description = 0, DiscernibleSize = 1, LeadSpeed = 2, InitialSpeed = 3, Deceleration = 4,
                     Distance = 5, Headway = 6, Adjustment = 7, EccentricityInput = 8, SightLineInput = 9,
                     EccOffset = 10, EccLinear = 11, EccLink = 12, LastInput = EccLinear;
// Its panels (Frame), pages (Frame4), its own buttons (Command1, after the six the
// DUVER3 case windows share), the sight line's row caption in Label3 and the study
// comparison grid's rows.
inline constexpr int EccentricityPanel = 0, InputPanel = 1;
inline constexpr int StudiesPage = 1, ComparisonPage = 5;
inline constexpr int DataCommand = 6, NextPageCommand = 7, PreviousPageCommand = 8, ResultsCommand = 10;
inline constexpr int SightLineCaption = 15;
inline constexpr int GridHeadRow = 0, GridAdjustRow = 17, GridCaseRow = 18;

// The four RSAVT buttons' thresholds (rad/s); button 3 is the nominal.
inline constexpr std::array<double, 5> RsavtThresholds{0, 0.003, 0.0045, 0.006, 0.0075};
inline constexpr int NominalRsavt = 3;

// What the user chooses and types, in internal units (ft, ft/s, g, s, ms, degrees).
struct VflCase {
    QString description;
    // Option indices as the groups number them (and the case file stores them).
    int transition = 3;      // 1 to 3; kept, not computed with
    int experimentType = 4;  // 1 to 4
    int driving = 1;         // 1 driving, 2 not driving
    int complexity = 3;      // 1 to 4; kept, not computed with
    int lighting = 1;        // 1 "Day", 2 "Dawn/Dusk", 3 "Night"
    int roadType = 1;        // 1 "Rural", 2 "Urban", 3 "Highway"
    int topography = 1;      // 1 "Straight Road - (RSAVT)", 2 "Curves/Cues/Intersection"
    int stimuli = 1;         // 1 "Single", 2 "Multiple"
    int brakeLights = 1;     // 1 "On", 2 "Off"
    int rsavtChoice = NominalRsavt;
    double rsavt = RsavtThresholds[NominalRsavt];  // rad/s
    std::array<Quantity, LastInput + 1> inputs{};  // element 0 unused
    // Which source studies enter the averages and the range file (S #2, S #3, S #6,
    // S #7); a window choice, not kept with the case.
    std::array<bool, 4> included{true, true, true, true};

    Quantity& in(int n) { return inputs[size_t(n)]; }
    const Quantity& in(int n) const { return inputs[size_t(n)]; }
};

// The case's codes for the comparison, with the headway the run uses. The response
// complexity and the transition always enter as 3.
StudyCodes CaseCodes(const VflCase& c, double headway);
// Each condition's adjustment to the case (ms), conditions 1 to 105 as elements 0 to 104.
std::array<double, ConditionCount> StudyAdjustments(const StudyCodes& caseCodes);
// The RSAVT correction (ms): on a straight road 351225 ms per rad/s above 0.0045.
double RsavtCorrection(const VflCase& c);

// The gap (ft) at which a lead vehicle of the discernible size, closed on at the
// closing speed, subtends an angle growing at the threshold rate; 0 when the follower
// does not close (a lead vehicle as fast or faster) or nothing can be formed.
double ThresholdDistance(const VflCase& c);

// The headway the window puts into the headway input when none is entered (blank or
// 0): the threshold distance over the follower's speed, cut to the shown decimals,
// when it lies from 0.3 to 8 s; none otherwise.
std::optional<double> ProposedHeadway(const VflCase& c, const Settings& s);
// "No Headway entered!  Computed Headway of 2.3836 seconds will be used in computations!"
QString ProposedHeadwayMessage(double headway, const Settings& s);

struct StudyMean {
    double reported = 0, adjusted = 0;  // ms
};

struct VflResult {
    SolveStatus status = SolveStatus::Solved;
    std::array<double, ConditionCount> adjustments{};  // StudyAdjust
    std::array<StudyMean, 4> studies{};                // per source study, S #2, S #3, S #6, S #7
    int included = 0;                                  // studies ticked
    StudyMean overall;                                 // over the ticked studies; 0 with none
    double correction = 0;                             // the RSAVT correction (ms)
    double headway = 0;                                // s, as the run used it
    double threshold = 0;                              // ft, before the sight line limits it
    double drt = 0;                                    // the DRT estimate (ms)
    double normal = 0;                                 // ms; 0 when no study is averaged
    // The braking to impact.
    bool stops = false;      // the follower stops before the impact point
    double impactSpeed = 0;  // ft/s
    double brakingTime = 0;  // s
    // The threshold, headway and response rows; blank ("NA") when not applicable.
    bool applicable = false;
    Quantity timeToImpact, responseDistance, maxTimeBeforeResponse, thresholdDistanceShown, gapDistance, gapTime;
};

VflResult SolveFollowing(const VflCase& c, const Settings& s);

// A follower typed at rest (a speed of 0) with a distance to brake over: no braking
// can be formed over it, so the "1st Vehicle Maneuver" row stays empty.
bool AtRestOverADistance(const VflCase& c);

// The texts of Label4(1) to Label4(42) as the window shows them.
inline constexpr int OutputCount = 42;
std::array<QString, OutputCount + 1> OutputTexts(const VflResult& r, const VflCase& c, const Settings& s);
// "RSAVT = 0.006 r/s".
QString RsavtCaption(double rsavt);

// The range window's values: the ticked studies' adjusted means, then the DRT
// estimate, each cut to the shown decimals.
rmc::RangeHandOver RangeOf(const VflResult& r, const VflCase& c, const Settings& s);
inline constexpr char RangeFileName[] = "VehF.RMC";

// ---- The comparison grid ----------------------------------------------------------------

// Columns Label8 ("Adj(Total)") to Label22 ("RT") as 0 to 14.
inline constexpr int GridColumns = 15;
struct StudyGridPage {
    std::array<std::array<QString, GridColumns>, 19> cells;  // rows 0 to 18; row 0 unused here
    std::array<QString, 17> authors;                         // rows 1 to 16
    QString counter;                                         // "Page 1 of 3"
};
// The cells of page `page` (0 to 2), the weights row (17) and the case row (18);
// `leadText` and `followText` are the two speed inputs as shown.
StudyGridPage BuildStudyGridPage(int page, const StudyCodes& caseCodes, const QString& leadText,
                                 const QString& followText, const Settings& s);
// The background colour of a study row's data cells (RGB).
unsigned RowColour(int page, int row);

}  // namespace molvane::vfl
