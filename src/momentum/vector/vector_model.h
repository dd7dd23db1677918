#pragma once
// The event-data-recorder vector momentum case: from the longitudinal delta-V of
// vehicle 1 (as a recorder reports it), its principal direction of force, its slip
// angle, the approach and departure angles of the two vehicles and the weights,
// SolveVectorMomentum closes the two momentum triangles of the collision by the law
// of sines (the momentum core's DeltaVTriangle) for the impact speeds V1, V2 and the
// departure speeds V3, V4. Two input modes give V1 or V3 instead of an angle; vehicle
// 1's triangle is then closed by the law of cosines (with a quadratic for V3 given).
//
// Angles are degrees in the left-hand system with vehicle 1 approaching along 0,
// speeds ft/s, weights lb. Everything here is pure: the typed case and the settings
// in, a named result out; a value the case cannot give is blank, never a value of an
// earlier solve.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::vec {

// The window's control indices (its Label array), named once.
inline constexpr int DV1Lng = 0, DV1Lat = 1, Pdof1 = 2, Angle2 = 3, Angle3 = 4, Angle4 = 5, SlipAngle = 6, Weight1 = 7,
                     Weight2 = 8, RangePercent = 9, IntervalPercent = 10;
inline constexpr int MainInputs = 9;  // 0..8
inline constexpr int SpeedV1 = 53, SpeedV3 = 54, AngleDifference = 55, AdjustmentAngle = 56;

// The rows of the Iteration Menu, top to bottom.
enum MenuRow { DV1LngRow = 1, A2Row, A3Row, A4Row, Pdof1Row, SlipRow, W1Row, W2Row, MenuRows = W2Row };
// The cells of the menu: row r's Minimum, Maximum and Interval side by side.
inline constexpr int FirstCell = 11;
constexpr int RowCell(int r) { return MenuRowCell(FirstCell, r); }
inline constexpr int LastCell = RowCell(MenuRows) + 2;

// What the user enters instead of angles.
enum class InputMode { Angles = 0, SpeedV1 = 1, SpeedV3 = 2 };

// What the user types into the vector window, in internal units.
struct VectorCase {
    std::array<Quantity, MainInputs> inputs{};  // by control index 0..8
    Quantity rangePercent = 0.0, intervalPercent = 0.0;
    std::array<MenuCells, MenuRows + 1> cells{};  // by MenuRow (element 0 unused)
    Quantity speedV1, speedV3;                    // ft/s, the speed modes
    Quantity angleDifference;                     // A2 - A4 as shown in the speed modes; kept, not solved with
    Quantity adjustmentAngle;                     // turns A2 and A4 in the angle mode
    InputMode mode = InputMode::Angles;
    bool adjustMode = false;  // the adjustment angle is on show instead of the slip angle

    const Quantity& input(int index) const { return inputs[size_t(index)]; }
    Quantity& input(int index) { return inputs[size_t(index)]; }
};

// The message of a V3 that vehicle 1's triangle cannot reach.
inline const QString NoSolutionMessage = QStringLiteral("DATA ENTRY ERROR - No Solution Possible");

// Why an angle mode's triangle gives no speeds: an A3 of 0 leaves vehicle 1's without
// V1 and V3, an A4 equal to A2 vehicle 2's without V2 and V4.
inline QString NoAngle3Reason() { return QStringLiteral("Must not be 0: no V1 or V3"); }
inline QString EqualAnglesReason() { return QStringLiteral("Must not equal Angle2: no V2 or V4"); }
// The given V3 of the speed mode whose quadratic has no root above 0: V1 is a side of
// vehicle 1's triangle, a size.
inline QString NoV1AboveZeroReason() { return QStringLiteral("No V1 above 0 gives it"); }
// The speeds the law of sines gives keep their sign: one below 0 is a vehicle moving
// against its angle, which the message line says, naming them ("V1, V3").
inline QString SignedSpeedsMessage(const QString& names) {
    return names + QStringLiteral(" below 0: signed by the law of sines, the vehicle moving against its angle");
}

struct VectorResult {
    // NoSolution: the mode-2 quadratic has no real root (`message`), the delta-V of
    // vehicle 1 is not finite, a typed value has no meaning (`notes`: a weight not
    // above 0, a given speed below 0), or a solved speed or delta-V has outgrown any
    // case. Every result is then blank. A solved speed below 0 is a result.
    SolveStatus status = SolveStatus::NoSolution;
    QString message;  // for the window's message line; also the two roots of mode 2
    // The inputs that keep the case from a result, each with its reason; also, in a
    // solved case, an angle that leaves a triangle without its speeds.
    std::vector<FieldNote> notes;

    // Working values: the inputs as the triangles take them (A2 and A4 turned by the
    // adjustment angle in the angle mode; a weight of 0 held as -1).
    double dv1Lng = 0, pdof1 = 0, slipAngle = 0;
    double a1 = 0, a2 = 0, a4 = 0;
    double w1 = 0, w2 = 0;
    InputMode mode = InputMode::Angles;
    // Nothing typed in the window yet: no result, and no reason either.
    bool nothingTyped = false;

    Quantity dv1;     // DV1 = DV1Lng / cos(PDOF1 + slip)
    Quantity dv1Lat;  // DV1 sin(PDOF1 + slip)
    Quantity dv2;     // W1 / W2 x DV1; blank unless both weights are above 0
    Quantity a3;      // the Angle3 input, or the law-of-cosines angle between V1 and V3
    Quantity alpha2;  // 180 - (PDOF1 + A2)
    Quantity pdof2;   // -ALPHA2
    Quantity angleA;  // A2 - A4
    Quantity angleB;  // 180 - (ALPHA2 + AngleA)
    Quantity angleC;  // 180 - (A3 + PDOF1), or by the law of cosines
    Quantity v1, v2, v3, v4;
    Quantity dv2Lng, dv2Lat;  // DV2 cos(PDOF2), its lateral part
    Quantity restitution;     // e along the force line, cut to 4 decimals; blank when not formed
    // Mode 2 with two positive roots: both, and no V1.
    std::optional<std::pair<double, double>> roots;

    bool solved() const { return status == SolveStatus::Solved; }
};

VectorResult SolveVectorMomentum(const VectorCase& c, const Settings& s);

// The resultant delta-V of vehicle 1, |DV1Lng / cos(PDOF1 + slip)|. PDOF1 carries the
// direction of the force, so the longitudinal delta-V counts by its size: a recorder
// stores the delta-V of a frontal hit as a negative number, the same hit as a
// positive one in the other sign convention. Not finite when the cosine is 0.
double ResultantDeltaV(double dv1Lng, double pdof1, double slipAngle);
// The lateral delta-V that a longitudinal delta-V, PDOF1 and slip angle imply:
// DV1 x sin(PDOF1 + slip); blank when it is not finite.
Quantity LateralDeltaV(double dv1Lng, double pdof1, double slipAngle);
// PDOF1 from the two delta-V components: atan(lat / |lng|) - |slip|; blank when either
// component is 0.
Quantity PdofFromComponents(double dv1Lng, double dv1Lat, double slipAngle);

// The restitution along vehicle 1's force line from the four speeds and angles (A1
// is 0), cut to 4 decimals; blank when the closing components are equal.
Quantity VectorRestitution(double pdof1, double a2, double a3, double a4, double v1, double v2, double v3, double v4);
// "eVelocity:   .3  -  (e)": e cut to the shown decimals, or "N/A" outside 0..1 or
// when e could not be formed.
QString RestitutionText(const Quantity& e, const Settings& s);

// ---- The trial solution the tables run ----------------------------------------------------

// The inputs a table row varies, at the working values of a solve (full precision).
struct TrialInputs {
    double dv1Lng = 0, a2 = 0, a3 = 0, a4 = 0, pdof1 = 0, slipAngle = 0, w1 = 0, w2 = 0;
    double& byRow(int row);
    double byRow(int row) const;
};
TrialInputs TrialInputsOf(const VectorResult& r);

struct TrialResult {
    bool solved = false;  // false: a weight not above 0, or a delta-V not finite
    double dv1 = 0, dv2 = 0, alpha2 = 0;
    Quantity v1, v2, v3, v4;  // blank where the triangle has no angle to divide by
    Quantity restitution;
};
// Always the angle-mode triangles, on |PDOF1|, |slip| and |DV1|.
TrialResult SolveVectorTrial(const TrialInputs& t);

}  // namespace molvane::vec
