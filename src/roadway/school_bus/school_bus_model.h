#pragma once
// The stopping sight distance a driver needs behind or in front of a stopped school
// bus: from the roadway speed and the grade in the direction of travel, the
// grade-adjusted deceleration, the braking time, the perception-reaction and braking
// distances, the SSD and the SSD with the bus length and clear zone (rear approach) or
// the crosswalk and clear zone (front approach) added; and the distance table for
// target speeds of 15 to 85 mph. Everything here is pure: the typed case and the
// settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/solver_support.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::sbs {

// The window's control indices (its Label array), named once.
inline constexpr int Speed = 1, Grade = 2;
// The window's commands and frames, the table page's heading texts (TDD0: the user
// name, then caption and value of speed, rate and factor), its "Return" (CommandTA)
// and its date (Label2), named once.
enum SchoolBusCommand : int {
    GraphicsCommand = 1,
    HelpCommand = 2,
    AashtoCommand = 3,
    SignsCommand = 4,
    TableCommand = 5,
};
enum SchoolBusFrame : int { InputFrame = 1, CommandFrame = 3, TableFrame = 8 };
enum TableHeading : int {
    UserNameHeading = 0,
    SpeedCaptionHeading = 1,
    SpeedHeading = 2,
    RateCaptionHeading = 3,
    RateHeading = 4,
    FactorCaptionHeading = 5,
    FactorHeading = 6,
};
inline constexpr int ReturnCommand = 1, DateLabel = 0;

inline constexpr double LevelDecelRate = 11.2;  // ft/s^2 on a level road
inline constexpr double ReactionTime = 2.5;     // s
inline constexpr double BusLength = 35;         // ft, rear approach
inline constexpr double ClearZone = 25;         // ft, both approaches
inline constexpr double Crosswalk = 10;         // ft, front approach

// What the user types: the roadway speed in ft/s and the grade as a tangent (rise over
// run in the direction of travel; uphill raises the deceleration). A blank grade is a
// level road.
struct StopCase {
    Quantity speed;
    Quantity grade;
};

// The grade-adjusted deceleration factor, in g: cos(atan G) x 11.2 / g + sin(atan G).
double GradeFactorOf(double grade, const Settings& s);

struct StopResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::vector<FieldNote> notes;
    // Set whenever the grade could be read, even when the stop cannot be computed: the
    // distance table works from it.
    Quantity gradeFactor;  // g, untruncated
    // The rest blank unless solved. Distances in the distance unit of the secondary
    // speed (ft or m), speeds per second in it, the rate per second squared in it.
    Quantity decRate;           // the grade-adjusted rate (decRate)
    Quantity speedPerSecond;    // V, cut to the shown decimals
    Quantity brakingTime;       // V / decRate, s
    Quantity reactionDistance;  // prDist = V x 2.5
    Quantity brakingDistance;   // bkDist, from the cut V, cut as shown
    Quantity ssd;               // prDist + bkDist
    Quantity rearDistance;      // SSD + bus length + clear zone
    Quantity frontDistance;     // SSD + clear zone + crosswalk
    // The share of the braking and reaction distances in the SSD: how each bar row
    // divides its room.
    double brakingShare = 0, reactionShare = 0;
    // The three result buttons and the twelve formula lines (element i is line i, 0
    // unused); the buttons are empty unless solved, the lines hold "Formulae" then.
    std::array<QString, 4> buttons;
    std::array<QString, 13> formulae;
    bool solved() const { return status == SolveStatus::Solved; }
};

// The stop for the case. A speed that is blank or below 0, a grade so steep downhill
// that the rate is 0 or below, or values too large to compute with give no distances
// and a note on the input that keeps the stop from being computed; a speed of 0 stops
// in no distance.
StopResult ComputeStopDistances(const StopCase& c, const Settings& s);

// The distance table page: the head and 15 rows of 9 cells for 15 to 85 mph.
struct DistanceTable {
    QString userName, speedText, rateText, factorText, dateText;
    std::array<QString, 10> heads;  // element k: column TDDk (1 to 9)
    std::array<QString, 10> tips;
    std::vector<std::array<QString, 10>> rows;  // cells 1 to 9 of each row
    QString note;                               // why the rows are empty
};

inline constexpr int TableRows = 15;

// Raised to the next 5 ft step: a whole multiple of 5 is raised by a full 5 ft.
double RaisedToNextFive(double feet);

// The table for the grade factor of the last computation (cut to the shown decimals for
// the rows, the factor itself untouched) and the typed speed (ft/s, for the head).
// A factor that is 0 or below once cut leaves the rows empty and says why.
DistanceTable BuildDistanceTable(double gradeFactor, double typedSpeed, const Settings& s, const QString& userName,
                                 const QString& dateText);

}  // namespace molvane::sbs
