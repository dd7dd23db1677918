#pragma once
// The impact of a vehicle with a pole or another narrow object, by four methods side
// by side: Crush/Crash3 (the crush energy of up to six measurements with the A and B
// stiffness coefficients, corrected for the direction of force), Vomhof (maximum
// deformation and a crush factor), Nystrom & Kost (a speed linear in the maximum
// deformation) and Wood (the geometry of the vehicle front and of the pole). Each
// method adds the same three energies to its own collision energy: the energy that
// broke the pole (or an alternate pole damage energy), the vehicle's post-impact
// energy and the energy that moved the pole. Pure: the typed case and the settings in,
// a named result out.
//
// Internal units: weights lb, lengths in (the translations ft), speeds ft/s, energies
// ft*lbf, forces lbf, A lbf/in, B lbf/in^2, angles degrees.

#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::pol {

// The window's inputs (its Label array), named once.
inline constexpr int WeightTest = 1, WeightCurb = 2, VehicleLength = 3, FrontWidth = 4, DragFactor = 5, Translation = 6,
                     Circumference = 7, AlternateEnergy = 8, PoleTranslation = 9, Inclination = 10, DeformationMax = 11,
                     NoDamageSpeed = 12, CgToFront = 13, Pdof = 14, DamageWidth = 15, DamageOffset = 16,
                     CrushFactor = 17, StiffnessA = 18, StiffnessB = 19, C1 = 20, Width1 = 26, InputCount = 30;
// The window's panels (Frame).
inline constexpr int VehiclePanel = 0, PolePanel = 1, DamagePanel = 2, CommandPanel = 3, VomhofPanel = 4,
                     CrushCrash3Panel = 5, NystromKostPanel = 6, WoodPanel = 7;
inline constexpr int CrushPoints = 6, WidthCount = 5;

// The damaged surface, as the surface options choose it (None until one is chosen).
enum Surface : int { NoSurface = 0, Front = 1, Rear = 2, Right = 3, Left = 4 };

struct PoleCase {
    Quantity weight, curbWeight;  // lb
    Quantity length, frontWidth;  // in
    // The post-impact drag factor. Typed as the one character "0" it turns the
    // vehicle's translation input into an alternate post-impact energy
    // (`dragFactorTypedZero`); "0.0" is an ordinary factor of 0.
    Quantity dragFactor;
    bool dragFactorTypedZero = false;
    Quantity translation;  // ft; ft*lbf while the drag factor is 0
    Quantity circumference;
    Quantity alternateEnergy;  // ft*lbf: the pole damage energy when the pole did not break
    Quantity poleTranslation;  // ft
    Quantity inclination;      // degrees
    Quantity maxDeformation;   // in
    Quantity noDamageSpeed;    // ft/s
    Quantity cgToFront;
    Quantity pdof;  // degrees, 0 to +-180 (front 0, rear 180, left -90, right 90)
    Quantity damageWidth, damageOffset;
    Quantity crushFactor;
    Quantity stiffnessA, stiffnessB;
    std::array<Quantity, CrushPoints> crush;  // C1..C6, in
    std::array<Quantity, WidthCount> widths;  // between C1-C2, C2-C3, ..., in
    bool fractured = true;                    // "Fractured"
    bool equidistant = true;                  // "Equidistant 'C''"
    int surface = NoSurface;
    // The file's first number, which no input shows; kept so a case saves as it read.
    double leadingValue = 0;
};

// The field bound to input i (1..30); null for any other index.
Quantity* InputOf(PoleCase& c, int i);
const Quantity* InputOf(const PoleCase& c, int i);

// The force direction measured from the damaged surface: front the PDOF itself, rear
// (|PDOF| - 180) x sign(PDOF), right PDOF - 90, left PDOF + 90; without a surface
// `previous` stays.
double ComputeSurfaceAngle(int surface, double pdof, double previous = 0);

// Whether the vehicle's translation input holds an alternate post-impact energy: the
// drag factor typed as "0".
bool AlternatePostImpact(const PoleCase& c);

// The methods in the order of their output panels, and their range slots.
enum Method : int { CrushCrash3 = 0, Vomhof = 1, NystromKost = 2, Wood = 3, MethodCount = 4 };
// The slot each method's speed takes in the range hand-over (1..4).
int RangeSlotOf(Method m);

// One output panel. A blank value is a row the panel leaves empty.
struct MethodResult {
    Quantity barrierSpeed;           // EBS, Vv, VNK or VW, ft/s
    Quantity averageForce;           // lbf
    Quantity coefficient;            // the collision coefficient
    Quantity effectiveForce;         // lbf
    Quantity collisionEnergy;        // ft*lbf
    Quantity poleDamageEnergy;       // break fracture or the alternate pole damage energy
    Quantity poleTranslationEnergy;  // ft*lbf
    Quantity postImpactEnergy;       // ft*lbf
    Quantity totalEnergy;            // ft*lbf; blank unless the collision energy is above 0
    Quantity impactSpeed;            // ft/s; blank unless the collision energy is above 0
    double crushOffset = 0;          // x, ft
};

struct PoleResult {
    // A run shows its panels unless an input is one no vehicle, pole or crush can have
    // (a weight or length of 0 or below, a size below 0): then `notes` says which.
    SolveStatus status = SolveStatus::Solved;
    std::vector<FieldNote> notes;
    std::array<MethodResult, MethodCount> methods{};
    // Each method's impact speed (ft/s), 0 when the method gives none: what the range
    // hand-over carries.
    std::array<double, MethodCount> impactSpeeds{};
    bool alternatePostImpact = false;
    double surfaceAngle = 0;  // alpha, degrees
    double coefficient = 0;   // kappa
    double breakFracture = 0, postImpact = 0;
    // The crush profile.
    int pointCount = 0;
    std::array<double, CrushPoints + 1> positions{};  // L(1..n), in
    double area = 0, halfSquareIntegral = 0, averageCrush = 0, centroidDepth = 0;
    // Crush/Crash3.
    double stiffnessG = 0, energyInchPounds = 0, force = 0, crushEnergy = 0, barrierSpeed = 0;
    // The other barrier-equivalent speeds.
    double vomhofSpeed = 0, nystromKostSpeed = 0, woodSpeed = 0;
    // Wood's quantities.
    double woodU = 0, woodPsi = 0, woodBeta = 0, woodLambda = 0, woodEnergy = 0;
};

PoleResult ComputePoleImpact(const PoleCase& c, const Settings& s);

}  // namespace molvane::pol
