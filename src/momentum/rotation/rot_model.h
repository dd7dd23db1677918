#pragma once
// The rotation factor: a vehicle slides while its heading turns from an initial to a
// final heading (0 = pointing along the direction of travel), possibly through
// complete rotations. At every whole degree each wheel contributes its sideways
// sliding, |sin(heading + steer)| / 4, and its locked share along the travel,
// |cos(heading) x lockup x weight share|; each wheel's contribution is averaged with
// the previous degree's, the four are summed and capped at 1, and the capped sums
// average over the steps to the rotation factor (0 to 1).
//
// Pure: the case and the settings (the shown decimals, to which each step's sum and the
// running total are cut as they are written) in, every step and the result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::rot {

// The window's control indices (its Label array): 1 initial heading, 2 final
// heading, 3 complete rotations, 5-8 steer angles, 9-12 percent lockup, 13-16 percent
// weight, each group in the wheel order left rear, left front, right front, right rear.
// Index 4 is the direction of rotation, kept by the option buttons.
inline constexpr int InitialHeading = 1, FinalHeading = 2, Rotations = 3, Direction = 4;
inline constexpr int FirstSteer = 5, FirstLockup = 9, FirstWeight = 13, LastInput = 16;
inline constexpr int Wheels = 4;
// 360 x 90 complete rotations and the sweep stay within a 16-bit step count.
inline constexpr int MaxRotations = 90;
inline constexpr int MaxSteps = 32767;

struct RotCase {
    std::array<Quantity, LastInput + 1> inputs{};  // element 0 and 4 unused
    bool counterClockwise = false;
};

inline Quantity& Input(RotCase& c, int i) { return c.inputs[size_t(i >= 0 && i <= LastInput ? i : 0)]; }
inline const Quantity& Input(const RotCase& c, int i) { return c.inputs[size_t(i >= 0 && i <= LastInput ? i : 0)]; }

struct RotStep {
    double heading = 0;                               // ANG, degrees
    std::array<double, Wheels> sideways{}, locked{};  // the two parts of each wheel's ValA
    std::array<double, Wheels> valA{}, valB{};
    double valC = 0;           // the step's sum, cut to the shown decimals
    double total = 0;          // the running total after the step, cut
    double instantaneous = 0;  // sum of ValA at this heading, capped at 1
};

struct RotResult {
    // NoSolution: the weights do not total 100, too many rotations or steps, or a value
    // that is not finite; `message` says why (empty when nothing is to be said).
    SolveStatus status = SolveStatus::NoSolution;
    QString message;
    int reasonInput = 0;  // the input the message is about
    // A weight share or lockup outside 0 to 100, or complete rotations below 0: no
    // vehicle has them, so nothing is computed. Weight shares left blank while the
    // typed ones total below 100: each is missing.
    std::vector<FieldNote> notes;
    int direction = -1;                           // +1 counter-clockwise, -1 clockwise
    int rotations = 0;                            // input 3, halves to the even neighbour
    double initialHeading = 0, finalHeading = 0;  // as read (before the seam adjustment)
    double sweep = 0;                             // from the initial to the final heading in the direction of rotation
    std::array<double, Wheels> weightShares{};    // PW(N) / 100
    std::vector<RotStep> steps;
    double total = 0;    // cut
    double average = 0;  // total / steps, cut: the rotation factor
    bool solved() const { return status == SolveStatus::Solved; }
    double totalRotation() const { return sweep + 360.0 * rotations; }
};

inline QString WeightTotalMessage() { return QStringLiteral("Weight Percentage must Total to 100"); }
inline QString MissingReason() { return QStringLiteral("Missing"); }
QString TooManyRotationsMessage();

RotResult ComputeRotationFactor(const RotCase& c, const Settings& s);

// The table file "RotateO.out" of a solved run: head line, a "Molvane" line and four
// wheel lines per step, the closing "Solution:" line; lines end in CR LF.
QByteArray RotationTableFile(const RotResult& r, const Settings& s);
inline const QString RotationTableFileName = QStringLiteral("RotateO.out");

}  // namespace molvane::rot
