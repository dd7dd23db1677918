#pragma once
// A two-vehicle collision along the approach line of unit 1, solved by conservation of
// energy and of momentum for the speeds typed as unknown ("X"): one unknown speed by
// each law on its own (the user chooses which solution is shown), one unknown barrier
// speed by energy, and V1 with V2, or V1 with a common departure speed V3 = V4, by a
// search that satisfies both laws at once. With the solution: delta-V, impulse and
// direction of force of each unit, momenta, kinetic energies, the energy for damage,
// closing and separation speeds and the restitution. Pure: the typed case in, a named
// result out.
//
// Internal units: lb, ft/s, degrees (angles in the window's internal frame, where the
// approach angle of unit 1 is 180), ft*lbf.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::coe {

// The window's inputs (its Label array), named once.
inline constexpr int AngleA1 = 1, AngleA2 = 2, AngleA3 = 3, AngleA4 = 4, Weight1 = 5, Weight2 = 6, SpeedV1 = 7,
                     SpeedV2 = 8, SpeedV3 = 9, SpeedV4 = 10, BarrierSpeed1 = 11, BarrierSpeed2 = 12, TestSpeed = 13,
                     NoDamageSpeed = 14, TestCrush = 15, CaseCrush = 16, InputCount = 16;
// The window's panels (Frame) and collision checks (Check).
inline constexpr int InputPanel = 1, BarrierPanel = 2, ResultPanel = 3, CommandPanel = 4, Unit1OutputPanel = 5,
                     Unit2OutputPanel = 6;
inline constexpr int HeadOnCheck = 1, RearEndCheck = 2;

// The value an input typed "X" keeps: an unknown the solver works out.
inline constexpr double UnknownValue = -99.9999;
inline bool IsUnknown(const Quantity& q) { return q.given() && q.or0() < -99; }

struct CollinearCase {
    std::array<Quantity, 5> angles;  // A1..A4 (element 0 unused), internal frame
    Quantity weight1, weight2;
    Quantity v1, v2, v3, v4, eb1, eb2;  // ft/s; UnknownValue: "X"
    // The equivalent-barrier panel: the test's impact speed and speed without damage
    // (ft/s), its average crush and the case vehicle's (in).
    Quantity testSpeed, noDamageSpeed, testCrush, caseCrush;
    bool headOn = false, rearEnd = false;  // the two presets, never both
    // The rotation between the angles as typed and the internal frame.
    double angleOffset = 0;
};

// The field bound to input i (1..16); null for any other index.
Quantity* InputOf(CollinearCase& c, int i);
const Quantity* InputOf(const CollinearCase& c, int i);

// The equivalent barrier speed of the case vehicle from a crash test, speed linear in
// crush: V0 + (Vt - V0) x Cc / Ct; the test speed when the crushes agree. Blank unless
// all four are above 0.
Quantity EquivalentBarrierSpeed(const CollinearCase& c);

// The working angles: the presets' (head-on 180, 0, 0, 0; rear-end 180, 180, 0, 0), or
// the stored ones, a blank angle counting 0.
std::array<double, 5> WorkingAngles(const CollinearCase& c);

enum class SolutionKind {
    None,          // nothing solved
    Independent,   // one unknown speed: energy and momentum solutions
    Barrier,       // one unknown barrier speed, from energy
    Simultaneous,  // two unknowns by a search
};

// Which solution of a lone unknown speed is shown.
enum class ShownSolution { Energy, Momentum };

struct CollinearResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    SolutionKind kind = SolutionKind::None;
    // The result panel's message line and solution line ("Energy Solution").
    QString message, solutionLine;
    int unknownCount = 0;                  // n
    std::array<int, 3> unknowns{};         // u1, u2, u3: inputs 5..12, 0 for none
    std::array<bool, InputCount + 1> x{};  // inputs 7..12 typed "X" (shown in blue)
    // The pairs of the result panel, by input 7..12: the known values and the solved
    // ones; blank where the panel shows nothing.
    std::array<Quantity, 13> pair{};
    Quantity energySolution, momentumSolution;  // Esol, Msol
    int passes = 0;                             // of the search that ran
    // The solved collision (every value below is blank unless solved).
    double w1 = 0, w2 = 0, v1 = 0, v2 = 0, v3 = 0, v4 = 0;
    std::array<double, 5> angles{};  // A1..A4 as the delta-V step takes them
    Quantity closureAngle, separationAngle, closingSpeed, separationSpeed;
    Quantity pdof1, pdof2, deltaV1, deltaV2, impulse1, impulse2;  // impulse: lb*ft/s
    Quantity momentumBefore, momentumAfter;                       // speed x weight
    Quantity impactEnergy, postImpactEnergy, damageEnergy, maximumDamageEnergy;
    Quantity restitution;                     // e, cut to 4 decimals; blank where it cannot be formed
    Quantity retainedRatio;                   // Vs / Vc
    Quantity speed1, speed2, speed3, speed4;  // the output panels' speeds
    // Why the inputs give no solution, said at the input: a weight that is none, a
    // speed typed below 0 (counted as an unknown without a place).
    std::vector<FieldNote> notes;
    // A value the run could not form as a number (a quotient by 0, an overflow): no
    // solution, and no input is to blame but the one that made it.
    bool notFormed = false;
};

// `shown` chooses the solution shown for a lone unknown speed.
CollinearResult SolveCollinear(const CollinearCase& c, ShownSolution shown, const Settings& s);
// Every title a solve may give the result panel (CollinearResult::message).
QStringList SolutionTitles();

}  // namespace molvane::coe

namespace molvane::coe {

// The velocity diagram of a solved collision, laid out on a nominal 640 x 480 area
// shrunk to 99.7 percent of a picture `width` x `height`: the four velocity vectors
// from the centre, approach vectors with their notched arrowheads on the centre,
// departure vectors with theirs on the tips. No vector is longer than 230 nominal
// units.
struct DiagramSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int unit = 1;  // 1 or 2: the colour of its unit
};
struct VelocityDiagramShape {
    double centreX = 0, centreY = 0, markRadius = 0;
    double scale = 0;  // k: picture units per ft/s and nominal unit
    std::vector<DiagramSegment> segments;
};
VelocityDiagramShape VelocityDiagram(const CollinearResult& r, double width, double height);

}  // namespace molvane::coe
