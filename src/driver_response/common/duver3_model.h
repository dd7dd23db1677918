#pragma once
// What every DUVER3 driver-response window shares, as pure functions of values:
//  - the study table: the factor levels of seventeen published response-time studies,
//    the adjustment to baseline per unit of each factor and the reported times;
//  - the response estimate: the SAE and 2006 DRT equations, each study moved to the
//    case's conditions, the group averages and the response mean;
//  - the comparison grid's texts;
//  - the number texts the windows show times in;
//  - a unit's motion over a distance at a constant factor (braking to an impact);
//  - the eccentricity from an offset and a linear distance;
//  - the research-input warning of the research option groups.
// Nothing here reads the program context.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

namespace molvane {
struct NumberFormat;
struct Shown;
}  // namespace molvane

namespace molvane::duver3 {

// ---- Factors ---------------------------------------------------------------------------

// The factor order of every row of the study table.
enum Factor {
    Anticipation = 0,
    Contrast,
    Driving,
    Daylight,
    Eccentricity,
    ExperimentType,
    Headway,
    RoadType,
    Stimuli,
    Topography,
    Transition,
    Moving,
    Turning,
    FactorCount
};
inline constexpr int StudyCount = 17;
using FactorRow = std::array<double, FactorCount>;

// Milliseconds of response time per unit by which the case's level exceeds a study's.
extern const FactorRow AdjustPerUnit;
// The studies' levels, rows 1 to 17 of the table as elements 0 to 16.
extern const std::array<FactorRow, StudyCount> StudyFactors;
// The response time each study reported (ms).
extern const std::array<double, StudyCount> ReportedResponse;
// The studies' names ("Barrett" ... "Shutko") and their row captions ("S #1" ...) and
// tooltips ("Barrett et al.") in the background panel.
extern const std::array<const char*, StudyCount> StudyNames, StudyCaptions, StudyTips;

// The three study groups: pedestrian and bicycle (studies 1 to 8), vehicle (9 to 13),
// object (14 to 17), as first study (0-based) and count.
struct StudyGroup {
    int first = 0, count = 0;
    const char* heading = "";
};
inline constexpr std::array<StudyGroup, 3> StudyGroups{{{0, 8, "Ped/B"}, {8, 5, "Veh"}, {13, 4, "Obj"}}};

// The case's own levels, as the option groups of a DUVER3 window give them.
struct CaseLevels {
    int anticipation = 5;     // 1 to 5
    int driving = 1;          // 1 driving, 0 not driving
    double lighting = 1;      // 1 day, 1.5 dawn or dusk, 2 night
    double eccentricity = 0;  // degrees, 0 to 50
    int experimentType = 4;   // 1 to 4
    int roadType = 2;         // 1 rural, 2 urban, 3 highway
    int stimuli = 1;          // 1 single, 2 multiple
    int topography = 1;       // 1 straight, 2 curves/cues/intersection
    int transition = 3;       // 1 to 3 (4 air brake in a study)
    int moving = 0;           // 1 when the other party did not stop before the path
    int turning = 0;          // 1 making a turn
};
// The lighting level of the windows' "Lighting" option (1 "Day", 2 "Dawn/Dusk", 3
// "Night"): 1, 1.5 or 2, the Dn of the equations.
double LightingLevel(int option);
// The "Your Case" row: Contrast always 2, Headway always 0.
FactorRow CaseRow(const CaseLevels& c);

// ---- Estimate ----------------------------------------------------------------------------

enum class Equation { Sae = 1, Drt2006 = 2 };
// The windows' option buttons of the equation and of the driving research input.
inline constexpr int SaeEquationOption = int(Equation::Sae), DrtEquationOption = int(Equation::Drt2006);
inline constexpr int DrivingOption = 1, NotDrivingOption = 2;

struct Estimate {
    std::array<double, StudyCount> adjusted{};                   // each study moved to the case (ms)
    double sae = 0, drt2006 = 0;                                 // the two equations (ms), adjustment included
    double chosen = 0;                                           // the estimate of the chosen equation
    std::array<double, 3> reportedAverage{}, adjustedAverage{};  // per group
    double mean = 0;                                             // the response mean (ms); 0 with no group ticked
    int studyCount = 0;                                          // studies of the ticked groups
    // The range window's values: the ticked groups' adjusted studies, then the estimate.
    std::vector<double> rangeValues;
};

// `adjustment` is the typed adjustment in ms; `ticked` says which groups enter the mean
// and the range values.
Estimate EstimateResponse(const CaseLevels& c, double adjustment, Equation equation, const std::array<bool, 3>& ticked);

// ---- Comparison grid -------------------------------------------------------------------

// The grid's twelve factor columns (Contrast has none), by factor.
inline constexpr std::array<Factor, 12> GridFactors{Anticipation,   Driving,    Daylight, Eccentricity,
                                                    ExperimentType, Headway,    RoadType, Stimuli,
                                                    Topography,     Transition, Moving,   Turning};
extern const std::array<const char*, 12> GridHeaders;  // "Anticipation" ... "Turning"

struct GridCell {
    QString text, tip;
};
struct ComparisonGrid {
    std::array<std::array<GridCell, 12>, StudyCount> cells;  // "5 | -.087"
    std::array<QString, StudyCount> totals;                  // "Adj. Total", seconds
    std::array<QString, 12> adjustRow;                       // "A2B Adjust": "24", ...
    std::array<GridCell, 12> caseRow;                        // the case's levels
};
// Cells at three decimals whatever the configured precision.
ComparisonGrid BuildComparisonGrid(const CaseLevels& c);
// The description of a level of a grid factor (the cell's tooltip); empty for Headway.
QString LevelDescription(Factor f, double level);

// ---- Number texts --------------------------------------------------------------------------

// The largest whole number not above `ms`, then " ms" ("892 ms", "-1 ms"); empty when
// not finite.
QString WholeMsText(double ms);
// `seconds` cut to the precision with exactly its decimals, then " s" (".8920 s").
QString FixedSecondsText(double seconds, NumberFormat fmt);
// `seconds` cut to the precision in the short form, then " s" (".892 s", "2 s").
QString ShortSecondsText(double seconds, NumberFormat fmt);
// The text of a display routine's result (FmtLengthFt(v, s)), empty when the value it
// shows is not finite (a speed beyond the double range once converted).
QString FiniteShownText(const Shown& shown);
// The shortest plain form of a level or per-unit value ("5", "3.2", ".5", "-496").
QString PlainNumber(double v);

// ---- Motion to the area of impact ------------------------------------------------------------

struct Motion {
    enum Status {
        Reached,    // speedAtEnd and time hold
        Stops,      // slows to a stop before the distance is covered
        Undefined,  // neither speed nor factor: no time can be given
    } status = Undefined;
    double speedAtEnd = 0;  // ft/s
    double time = 0;        // s
    bool reached() const { return status == Reached; }
};
// A unit at `speed` (ft/s) that covers `distance` (ft) braking at `factor` x g (a
// negative factor speeds it up). A speed of 0 with no factor, or a result that is not
// finite, is Undefined.
Motion MotionOver(double speed, double factor, double distance, double g);

// ---- Eccentricity -------------------------------------------------------------------------------

inline constexpr double MaxEccentricity = 50;
// Held to 0 to 50 degrees.
double ClampEccentricity(double degrees);
// The angle of the hazard off straight ahead: arctangent of offset over linear distance,
// cut down to a tenth of a degree (offset 5, linear 10: 26.5). None unless both are
// above 0.
std::optional<double> EccentricityFrom(double offset, double linear);

// ---- Research inputs ------------------------------------------------------------------------------

inline constexpr char MessageTitle[] = "DUVER3";
// "Research Input - Use with caution.  Default = 5" when `chosen` is not the group's
// default, else empty.
QString ResearchWarning(int chosen, int defaultLevel);

}  // namespace molvane::duver3
