#pragma once
// The yellow-signal case: a driver approaching a signal that turns yellow. The model
// gives the driver response time (DRT) by a regression on the distance to the stop
// line and the speed, the average deceleration of a driver who stops, the probability
// of stopping (a logistic regression) and the times to the stop line and along the
// sight line. Everything here is pure: the typed case and the settings in, a named
// result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::ysr {

// The window's input numbers (its Label array), named once.
inline constexpr int Description = 0, InitialSpeed = 1, Grade = 2, StopLineDistance = 3, Width = 4, Adjustment = 5,
                     SightLineInput = 6, LastInput = SightLineInput;

// What the user types, in the units the case file keeps: speed ft/s, grade in percent
// (typed as a tangent), lengths ft, adjustment in seconds (typed in milliseconds).
struct YsrCase {
    QString description;
    std::array<Quantity, LastInput + 1> inputs{};  // element 0 unused

    Quantity& in(int n) { return inputs[size_t(n)]; }
    const Quantity& in(int n) const { return inputs[size_t(n)]; }
};

// The grade typed as a tangent is kept in percent; the adjustment typed in ms is kept in s.
inline constexpr double PercentPerTangent = 100, SecondsPerMs = 0.001;
// The grades of the studies the regressions come from, either way (a tangent of .12).
inline constexpr double StudiedGradePercent = 12;

struct YsrResult {
    // NotEnoughInputs without a speed above 0: every result is empty.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    double drt = 0;          // s, adjustment included
    Quantity deceleration;   // average deceleration of a driver who stops, ft/s^2
    double exponent = 0;     // z of the logistic regression
    Quantity probability;    // whole percent, the fraction dropped
    Quantity sightLineTime;  // s to cover the sight line at the initial speed
    Quantity stopLineTime;   // s to the stop line at the initial speed
    Quantity stoppingTime;   // s to stop at the average deceleration
    // Why an input's value forms nothing.
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};

YsrResult SolveYellowSignal(const YsrCase& c, const Settings& s);
// Why "Stop Line (Decelerating)" has no time: the average deceleration is 0 or below.
QString NoDecelerationAboveZero();
// What a grade beyond the studies' range says (the results still show).
QString GradeOutsideTheStudies();

// The outputs (the window's Label4 array), row by row: each row's distance or value,
// then its time.
enum Output {
    DrtMsOutput = 1,
    DrtOutput,
    SightLineOutput,
    SightLineTimeOutput,
    DecelerationOutput,
    DecelerationRateOutput,
    ProbabilityOutput,
    ConstantSpeedDistanceOutput,
    ConstantSpeedTimeOutput,
    DeceleratingDistanceOutput,
    DeceleratingTimeOutput,
    OutputCount = DeceleratingTimeOutput
};
// The texts of the outputs as the window shows them, by Output; all empty unless
// solved, and a value that cannot be formed (a deceleration of 0) leaves its label
// empty.
std::array<QString, OutputCount + 1> OutputTexts(const YsrResult& r, const YsrCase& c, const Settings& s);

// The tooltip of the "Probability of Stopping" caption.
extern const char ProbabilityFormula[];

}  // namespace molvane::ysr
