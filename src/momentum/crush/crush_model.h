#pragma once
// The crush analysis of two vehicles as pure functions: category defaults, the
// stiffness from a staged test, the damaged surface and the PDOF limit rule, the
// two-vehicle CRASH3 computation with its COLM speeds, the texts the window shows,
// the balance of collision forces, the default COLM angles and the average crush.
// No widgets and no program context: the window passes its stored data (internal
// units) and shows what comes back.
//
// Internal units: lengths in inches, weights lb, forces lbf, stiffness A lbf/in,
// B lbf/in^2, G lbf, energies ft*lbf, speeds ft/s, angles degrees. Per-vehicle arrays
// are indexed 1 and 2 (element 0 unused).
//
// Every run works on the current data of both vehicles. A quantity that cannot be
// formed (a missing weight, width, stiffness or crush; a division by zero) is an empty
// optional and its text is empty: nothing from an earlier run is ever shown as if it
// were current.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>
#include <vector>

#include "vehicles/outline/crush_profile.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::crush {

template <typename T>
using PerVehicle = std::array<T, 3>;  // 1..2; element 0 unused

// A stiffness, force or arm that no real case reaches: the peak force when the PDOF
// runs along the damaged surface (cos of the intercept angle 0).
inline constexpr double UnboundedForce = 10000000;

// ---- Category defaults ---------------------------------------------------------------

inline constexpr int CategoryCount = 11;

// Fills weight, yaw radius, CG distances, wheelbase, width, tracks and stiffness A/B
// (by the damaged surface: Front for none or Front, Rear, Side for Right and Left)
// from the category's row; category 10 also sets the damage width 78 and category 11
// the four tyre values. The energy multiplier is cleared in every case. False, with
// nothing else changed, for a category outside 1..11 ("Select Category between 1 and
// 11" is the window's message).
bool ApplyCategoryDefaults(CrushVehicleData& v);

// The length rule of the input display: with a length, cgToRear := length - cgToFront;
// without one (0) and a positive cgToRear, length := cgToRear + cgToFront.
void CompleteLength(CrushVehicleData& v);
// The CG-to-rear distance the length and the CG-to-front distance leave; 0 (not given)
// when two distances near the largest number differ beyond it.
double RearDistance(double vehicleLength, double cgToFront);

// ---- Stiffness from a staged test --------------------------------------------------------

enum class TestStiffnessStatus {
    Computed,
    MissingTestData,  // a test value is blank or not above 0: the stiffness stays as it was
    NotFormed,        // the values give no finite stiffness (B of 0: Bo equals the test speed)
};
struct TestStiffness {
    TestStiffnessStatus status = TestStiffnessStatus::MissingTestData;
    double b0 = 0;  // Bo in in/s
    double b1 = 0;  // 1/s
    double a = 0, b = 0, g = 0;
    bool computed() const { return status == TestStiffnessStatus::Computed; }
};
// B0 = 12 Bo; B1 = (12 V - B0) / C; A = W B0 B1 / (12 g w); B = W B1^2 / (12 g w);
// G = A^2 / (2 B). Nothing is formed unless every test value is above 0 ("OK" of the
// test panel is enabled exactly then: CrushTestData::complete).
TestStiffness ComputeTestStiffness(const CrushTestData& test, double gravity);

// G = A^2 / (2 B) when A and B are above 0; none otherwise.
std::optional<double> StiffnessG(double a, double b);

// ---- Damaged surface and PDOF limit rule -----------------------------------------------

struct InterceptAngle {
    double angle = 0;          // the PDOF measured from the surface's perpendicular, degrees
    int sideSign = 1;          // +1 Front and Right, -1 Rear and Left
    bool withinRange = false;  // accepted without the limit rule (never without a surface)
};
// Front: P (|P| <= 45); Rear: (|P| - 180) sign(P) (|P| >= 135); Right: P - 90
// (45 < P < 135); Left: P + 90 (-135 <= P <= -45). Without a surface the previous
// angle and sign are kept.
InterceptAngle DeriveInterceptAngle(int surface, double pdof, double previousAngle, int previousSideSign);

struct PdofLimit {
    bool beyondLimit = false;          // the PDOF lies beyond 45 degrees from the perpendicular
    bool showCaution = false;          // the caution panel opens (beyond, a surface, no multiplier yet)
    double cautionInterceptAngle = 0;  // as the message shows it
    double computedMultiplier = 1;     // 1 + tan^2 of the caution angle
};
// The limit rule: Front |P| <= 45, Rear |P| >= 135, Right 45..135, Left -135..-45 are
// within; beyond, the caution angle is P, 180 - |P|, |90 - P| or |-90 - P|. Without a
// surface the previous caution angle is kept and no panel opens; a multiplier already
// above 0 keeps the panel closed.
PdofLimit CheckPdofLimit(int surface, double pdof, double energyMultiplier, double previousCautionAngle);

// The four choices of the caution panel.
enum class MultiplierChoice { UseTwo = 1, UseComputed = 2, Input = 3, ReenterPdof = 4 };
// The multiplier a choice stores: 2, the computed one, 0 until typed (Input), 0.
double MultiplierForChoice(MultiplierChoice choice, double cautionInterceptAngle);

// "A PDOF of 45.5 results in an INTERCEPT angle of 45.5 Degrees" (each number in its
// plain form with a sign place) and "The COMPUTED multiplier is2.0355" (cut to the
// configured decimals).
struct PdofCautionTexts {
    QString angleLine;       // Label113
    QString multiplierLine;  // Label114
};
PdofCautionTexts PdofCautionMessage(double pdof, const PdofLimit& limit, const Settings& s);

// ---- CRASH3 ---------------------------------------------------------------------------------

struct Crash3Input {
    PerVehicle<CrushVehicleData> vehicles;
    int currentVehicle = 1;  // the vehicle shown: its stiffness gates the run, its PDOF may ask
    CentroidMethod method = CentroidMethod::Molvane;
    // COLM angles 2, 3 and 4 (degrees, A1 = 0); none for an empty input.
    std::array<std::optional<double>, 3> colmAngles{};
    // The COLM speeds V1..V4 of the last COLM solution: a central-collision run forms its
    // restitution from them (zeros give " N/A").
    std::array<double, 4> storedColmSpeeds{};
    double gravity = 32.2;
};

enum class Crash3Status {
    Solved,       // the run went through (single results may still be empty)
    NoStiffness,  // the current vehicle's A or B is not above 0: the "Note" panel, no results
    // The current vehicle's weight is below 0 (or not a number): no results at all, as
    // for NoStiffness, and the weight input's hint says why.
    WeightOutOfRange,
};

// The hint of a weight input whose value no run can use.
inline const QString WeightOutOfRangeHint = QStringLiteral("The weight must not be below 0");

struct Crash3Vehicle {
    // Stiffness and profile from the current data.
    std::optional<double> stiffnessG;  // none without A and B above 0
    InterceptAngle intercept;
    PdofLimit limit;
    CrushProfileResult profile;          // area, average depth, centroid, multiplier, energy
    std::optional<double> energy;        // crush energy (none without stiffness), ft*lbf
    std::optional<double> barrierSpeed;  // equivalent barrier speed
    double energyMultiplier = 1;         // the multiplier applied; the window stores it when it held 0
    double cgToRear = 0;                 // length - cgToFront
    // CRASH3.
    double gyrationSquared = 0;       // k^2, in^2
    std::optional<double> momentArm;  // h, in (0 without a surface)
    std::optional<double> gamma;      // k^2 / (h^2 + k^2)
    std::optional<double> mass;       // W / g
    std::optional<double> effectiveBarrierSpeed;
    std::optional<double> deltaV;  // total delta-V from the energies of both
    std::optional<double> longitudinalDeltaV, lateralDeltaV;
    std::optional<double> peakForce;  // lbf
    // A weight below 0: nothing of this vehicle is formed (energy, forces, speeds).
    bool weightOutOfRange = false;
    std::optional<double> duration;  // s
    std::optional<double> accelerationFactor;
    std::optional<double> angularVelocity;  // rad/s
    int spinSign = -1;                      // +1 when the angular velocity change is positive
};

struct Crash3Colm {
    bool colm = false;              // an angle above 0 was given: COLM solution (else central collision)
    double a2 = 0, a3 = 0, a4 = 0;  // the angles used (0 for an empty input)
    // COLM: the momentum exchange DeltaV1 W1 / W2 and the four speeds (0 where an angle
    // test fails: A3 of 0 for V1, V3; A2 = A4 or an empty angle 3 or 4 for V2, V4).
    std::optional<double> deltaV2;
    std::optional<double> v1, v2, v3, v4;
    std::optional<double> closingSpeed;  // COLM or central closing speed
    std::optional<double> restitution;   // e cut to 4 decimals, only within 0..1
};

struct Crash3Result {
    Crash3Status status = Crash3Status::NoStiffness;
    PerVehicle<Crash3Vehicle> vehicles;
    std::optional<double> impulse;       // lbf*s
    std::optional<bool> forcesBalanced;  // |F1 - F2| <= 5 % of their mean
    std::optional<double> totalEnergy;   // E1 + E2
    std::optional<double> centralClosingSpeed;
    std::optional<double> maxEnergy;  // energy available at the central closing speed
    Crash3Colm colm;
    bool solved() const { return status == Crash3Status::Solved; }
};

// One run over the current data of both vehicles: G, intercept angle and limit rule,
// both profiles, k^2, moment arms, effective masses, barrier speeds, delta-V, forces,
// impulse, durations, angular velocity changes, energies and the COLM or central
// solution with its restitution.
Crash3Result ComputeCrash3(const Crash3Input& in);

// Whether a run formed a value no collision has: one that cannot be written plainly (a
// depth, width or angle of 1e308 typed, or a result grown from one), in the results of
// either vehicle or in the angles of the vehicle on show that its texts repeat.
bool BeyondAnyCase(const Crash3Input& in, const Crash3Result& r);

// ---- The texts a run shows ---------------------------------------------------------------

// The speed unit of the results: the configured one or a unit chosen for the display
// only (the configuration is never changed).
enum class SpeedDisplayUnit { Configured, Fps, Mph, Mps, Kph, Knots };
// A copy of the settings with that primary speed unit.
Settings WithSpeedUnit(const Settings& s, SpeedDisplayUnit unit);

// Empty texts where a quantity was not formed.
struct Crash3Texts {
    QString stiffnessG;                         // Label99: G with its force unit, or " A^2 / (2 * B)"
    bool note = false;                          // the no-results "Note" panel instead of the result panels
    PerVehicle<QString> energy;                 // Label93/94 and Label64/65
    PerVehicle<QString> barrierSpeed;           // Label96/97
    PerVehicle<QString> gyration;               // Label43/44: k^2 with "  in^2" or "  cm^2"
    QString massCaption;                        // Label45: "Mass" and the unit
    PerVehicle<QString> mass;                   // Label46/47
    PerVehicle<QString> inertia;                // Label49/50
    PerVehicle<QString> momentArm;              // Label52/53
    PerVehicle<QString> gamma;                  // Label55/56
    QString impulse;                            // Label58: force text + "*sec"
    PerVehicle<QString> force;                  // Label61/62
    PerVehicle<QString> duration;               // Label67/68
    PerVehicle<QString> accelerationFactor;     // Label70/71
    PerVehicle<QString> angularRad;             // Label73/74 "  rad/sec"
    PerVehicle<QString> angularDeg;             // Label76/77 "  deg/sec"
    PerVehicle<QString> effectiveBarrierSpeed;  // Label84/87
    PerVehicle<QString> longitudinalDeltaV;     // Label85/86
    PerVehicle<QString> lateralDeltaV;          // Label88/89
    PerVehicle<QString> deltaV;                 // Label90/91
    QString totalEnergy;                        // Label119
    QString maxEnergy;                          // Label121
    std::optional<bool> forcesBalanced;         // the balance buttons show while false
    QString weightHint;                         // why the current weight gives no results, else empty
    // Centroid and area cells: Label100(1) CodX 1, (2) CodY 1, (3) CodX 2, (4) CodY 2,
    // (5) area of vehicle 1, (6) area of vehicle 2, with " (C)" or " (M)" (hand moved).
    std::array<QString, 7> centroidCells;
    // The COLM or central row.
    bool colm = false;
    std::array<QString, 5> speedCells;  // LabelV(1..4) (COLM only)
    QString anglesLine;                 // Label79(0): angles and restitution
    QString closingSpeed;               // Label79(1)
    QString restitution;                // FmtPlain of e, or " N/A"
};
Crash3Texts FormatCrash3(const Crash3Result& r, const Crash3Input& in, const Settings& s,
                         SpeedDisplayUnit unit = SpeedDisplayUnit::Configured);

// ---- Balance of collision forces -----------------------------------------------------------

// F = (B C + A) w / cos(intercept); UnboundedForce when the cosine is 0 (an intercept
// angle of 90 degrees; below 1e-12 counts as 0).
double CollisionForce(double a, double b, double averageCrush, double damageWidth, double interceptAngle);

// The items the balance panel lists as missing for a vehicle: "Crush Measurements"
// (fewer than two filled inputs counted by the caller), "Damage Width", "PDOF" (its
// input empty), "Weight"; empty when nothing is missing.
QStringList BalanceMissingItems(int filledInputs, double damageWidth, bool pdofGiven, double weight);

enum class BalanceStatus {
    Balanced,
    BadBo,        // Bo not above 0
    MissingData,  // no weight, damage width or average crush depth: nothing changes
    NotReached,   // the target lies beyond what test speeds of 0 to 2000 ft/s give
};
struct BalanceInput {
    double bo = 0;  // no-damage speed, ft/s
    double weight = 0, damageWidth = 0, averageCrushDepth = 0, interceptAngle = 0;
    double targetForce = 0;
    double gravity = 32.2;
};
struct BalanceResult {
    BalanceStatus status = BalanceStatus::MissingData;
    QStringList missing;   // "Weight", "Damage Width", "Crush Measurements"
    double testSpeed = 0;  // ft/s
    double b1 = 0;
    double a = 0, b = 0, g = 0;  // the new stiffness (only when Balanced)
    double force = 0;
    int passes = 0;
    bool balanced() const { return status == BalanceStatus::Balanced; }
};
// The test speed V in 0..2000 ft/s whose stiffness (A, B from Bo and V as a staged
// test of this vehicle) gives the target force within 1e-6 lbf, by halving the
// bracket; at most BalanceMaxPasses passes.
inline constexpr int BalanceMaxPasses = 200;
BalanceResult BalanceCollisionForce(const BalanceInput& in);

// ---- COLM angle defaults and the average crush ----------------------------------------------

// The three angle captions "COLM Angles" derives from the PDOFs when all three are 0:
// a = P2 + 180 - P1 cut to the decimals; 0 or 360: "0", ".00001", ".00001"; 180:
// the text of a, ".00001", ".00001"; else thirds of a (or of 360 - a from 180 up) as
// plain numbers.
std::array<QString, 3> DefaultColmAngles(double pdof1, double pdof2, const Settings& s);

// The trapezoid average of equally spaced measurements (C1/2 + C2 + ... + Cn/2) / (n-1);
// none for fewer than two.
std::optional<double> TrapezoidAverageCrush(const std::vector<double>& measurements);

}  // namespace molvane::crush
