#pragma once
// The data of the 360 linear momentum window and the pure steps that fill it from the
// shown inputs and show it again.
//
// What the user types lives in the typed case `LmCase`, its one home. What the solve,
// the case file and the hand-overs take is derived from it (FrameOf) whenever they need
// it, never kept beside it: internal units (ft/s, ft, lb, factor of g, degrees) in the
// internal angle frame, where A1 turns the frame by OffsetAngle so that the kept A1 is
// 180 degrees. The window data keep only what is not typed: the fragments, the file
// names and what the motion-analysis files gave.
//
// Units break into one to four fragments ("exit vehicles"): fragment k of unit 1 is
// exit vehicle 2k-1, of unit 2 exit vehicle 2k. Arrays per exit vehicle hold elements
// 1 to 8, arrays per unit elements 1 and 2 (element 0 is unused), so the numbering reads
// as the users and the case file know it.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "momentum/core/momentum_solver.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::lm {

inline constexpr int ExitVehicleCount = 8;
inline constexpr int MaxFragments = 4;
inline constexpr int GraphicsInputCount = 38;

template <class T>
using PerExit = std::array<T, ExitVehicleCount + 1>;  // elements 1..8
template <class T>
using PerUnit = std::array<T, 3>;  // elements 1, 2

// Indices of the window's input labels.
namespace in {
inline constexpr int KnownV2 = 0;  // "V2 Speed (Known)"
// Unit u's inputs start at 9u-8: approach angle, then the eight departure inputs.
inline constexpr int Approach(int u) { return 9 * u - 8; }
inline constexpr int Departure(int u, int item) { return 9 * u - 7 + item; }  // item 0..7
inline constexpr int A1 = 1, A3 = 2, Weight1 = 3, Speed1 = 4, Mu1 = 5, Distance1 = 9;
inline constexpr int A2 = 10, A4 = 11, Weight2 = 12, Speed2 = 13, Mu2 = 14, Distance2 = 18;
inline constexpr int EnergyEbs1 = 19, EnergyEbs2 = 20;
inline constexpr int Ebs1 = 21, Ebs2 = 22;
inline constexpr int DeltaV = 23, Pdof = 24, SlipAngle = 25;
inline constexpr int Crs1 = 26, Crs2 = 27, Size1 = 28, Size2 = 29, Rotate = 30, Tilt = 31, TimeFrame = 32;
inline constexpr int CommonSpeed = 37, InlineDeltaV1 = 38, InlineEnergy = 39;
inline constexpr int RangeCaption = 40, IntervalCaption = 50;
inline constexpr int Minimum(int column) { return 40 + column; }  // columns 1..8
inline constexpr int Maximum(int column) { return 50 + column; }
inline constexpr int Interval(int column) { return 60 + column; }
inline constexpr int Cell(int column, int row) { return Minimum(column) + 10 * row; }  // row 0..2
inline constexpr int RangePercent = 60, IntervalPercent = 70;
inline constexpr int Bound(int n) { return 70 + n; }  // n 1..8: lower/upper dV1 Lat, dV2 Lat, dV1 Lng, dV2 Lng
}  // namespace in

// The window's panels Frame(n) and inline options Check1(n) by name, as its layout
// numbers them.
namespace panel {
inline constexpr int EnergyMomentum = 0, Commands = 7, Tables = 8, Barrier = 9, Inline = 10, DeltaV = 11, Warning = 24,
                     Animation = 25, Menu = 26, Send = 27;
inline constexpr int Unit(int u) { return u; }           // the unit's inputs, 1 and 2
inline constexpr int Fragments(int u) { return 2 + u; }  // 3 and 4
inline constexpr int Output(int u) { return 4 + u; }     // 5 and 6
// The animation settings' panels.
inline constexpr int VehicleShape = 13, Display = 14, VectorsDrawn = 15, Orientation = 16, ScaleVehicle = 18,
                     Engagement = 20, VehicleSize = 23;
inline constexpr int EngagementOf(int u) { return 18 + 10 * u; }          // 28 and 38
inline constexpr int InlineEbs = 0, InlineVPrime = 1;                     // Check1
inline constexpr int PromptUnit1 = 1, PromptUnit2 = 2, PromptDeltaV = 3;  // the prompt lines Label000
}  // namespace panel
// The window's command buttons Command(n) by name.
namespace cmd {
inline constexpr int OpenCsv = 0, BarrierCancel = 1, BarrierAccept = 2, DeltaVExecute = 3, InlineAccept = 4,
                     IterationMenu = 5, VectorAnalysis = 6, VelocityVectors = 7, EnergyMomentum = 8, Animation = 9,
                     Graphics = 10, Formulae = 11, TransferA2 = 12, EnergyMomentumCancel = 13, InlineCancel = 14,
                     MomentumDiagram = 15, CloseAnimation = 16, OpenLmo = 17, SaveLmo = 18, FormulaeWithData = 19,
                     ClearTable = 20, AutoFill = 21;
// The vector hand-over Command5, the table menu's Command3 and the graphics click
// actions of HandleGraphicsClick.
inline constexpr int SmacCancel = 0, ToSmac = 1, AnimationToSmac = 2, ToVectors = 3;
inline constexpr int MenuBack = 0, IterationTable = 1, FiniteDifference = 2;
inline constexpr int RightClick = 2, LeaveGraphics = 4;
// Unit u's "Browse" for its scale vehicle (Command2), and its outline and path pages
// (Command6).
inline constexpr int Browse(int u) { return u - 1; }
inline constexpr int Outline(int u) { return u; }
inline constexpr int Path(int u) { return u + 2; }
// The table menu's links Check3 and the stiffness the deck takes, Option9.
inline constexpr int LinkAngles = 1, LinkSpeeds = 2;
inline constexpr int StiffnessKv = 0, StiffnessB = 1;
}  // namespace cmd
// The graphics settings: the vehicle shape and the vectors drawn (Option5), and the
// point of maximum engagement of each unit (Option10, Option11: a 3 by 3 grid read row
// by row, 5 its centre).
namespace drawing {
inline constexpr int Arrowhead = 1, Rectangle = 2, DistanceVectors = 3, VelocityVectors = 4, MomentumVectors = 5;
inline constexpr int CentreEngagement = 5;
}  // namespace drawing
// The first choice of the fragment options Option1..Option4 (one fragment; the first).
inline constexpr int FirstChoice = 1;
// The iteration grid's columns (in::Minimum(column) ...) and Option6 and Option7
// variables; Option7's None takes no second variable.
namespace column {
inline constexpr int None = 0, A1 = 1, A2 = 2, A3 = 3, A4 = 4, V3 = 5, V4 = 6, W1 = 7, W2 = 8;
}  // namespace column
// The output rows Data[n] of each unit's panel; a row's Secondary twin shows the same
// result in the secondary unit. Unit u's label of a row is element u; the delta-V rows
// also hold its lateral and longitudinal components.
namespace out {
inline constexpr int Pdof = 1, Impulse = 2, DeltaV = 3, DeltaVSecondary = 4, DepartureSpeed = 5,
                     DepartureSpeedSecondary = 6, AngleDifference = 7, Momentum = 8, Energy = 9, EnergyLoss = 10,
                     ClosingSpeed = 11, ClosingSpeedSecondary = 12, ImpactSpeed = 13, ImpactSpeedSecondary = 14,
                     Restitution = 15;
inline constexpr int Lateral(int u) { return u + 2; }
inline constexpr int Longitudinal(int u) { return u + 4; }
// The energy-momentum panel's results Label6(n).
inline constexpr int EmApproachAngle = 9, EmSpeed1 = 10, EmSpeed1Secondary = 11, EmSpeed2 = 12, EmSpeed2Secondary = 13;
// The uncertainty table's title TDA0.
inline constexpr int FdTitle = 0;
// The stiffness panel's values Label1: unit u's Kv, then its B.
inline constexpr int Kv(int u) { return u; }
inline constexpr int StiffnessB(int u) { return u + 2; }
}  // namespace out
// The formula panel's title line LabelF2, and the captions Label17 of the graphics
// pages: the heading roses at the foot of the centre line, at the right edge, west and
// north, and the plane of impact.
inline constexpr int FormulaTitleLine = 0;
inline constexpr int RoseFoot = 1, RoseEdge = 2, RoseWest = 3, RoseNorth = 4, PlaneOfImpactCaption = 5;

// The departure inputs of one exit vehicle, in the order of the input rows and of the
// case file's exit-vehicle lines.
enum DepartureItem { Angle = 0, Weight, Speed, Mu, GradeTest, GradeScene, Braking, Distance, DepartureItemCount };

// The case as the solve, the case file and the hand-overs take it: kept values in
// internal units and in the internal frame, and whether each is entered. A drag factor
// is always entered, as its value: one not above 0 counts as none.
struct LmFrame {
    double OffsetAngle = 0;
    PerUnit<double> ApproachAngles{};
    PerUnit<bool> approachEntered{};

    // Per exit vehicle, indexed [item][exit vehicle]: the departure angles, weights,
    // speeds, drag factors, test and scene grades, braking and distances.
    std::array<PerExit<double>, DepartureItemCount> Exit{};
    std::array<PerExit<bool>, DepartureItemCount> entered{};

    PerExit<double>& ExitAngles() { return Exit[Angle]; }
    const PerExit<double>& ExitAngles() const { return Exit[Angle]; }
    PerExit<double>& ExitWeights() { return Exit[Weight]; }
    const PerExit<double>& ExitWeights() const { return Exit[Weight]; }
    PerExit<double>& ExitSpeeds() { return Exit[Speed]; }
    const PerExit<double>& ExitSpeeds() const { return Exit[Speed]; }

    // Sets an exit vehicle's value, entered, or takes it away.
    void set(int item, int exitVehicle, std::optional<double> value) {
        Exit[size_t(item)][size_t(exitVehicle)] = value.value_or(0);
        entered[size_t(item)][size_t(exitVehicle)] = value.has_value();
    }
};

// What the window keeps that is not typed.
struct LinearMomentumData {
    PerUnit<int> FragmentCount{0, 1, 1};
    int Unit1FragmentCount = 1, Unit2FragmentCount = 1;
    PerUnit<int> SelectedFragment{0, 1, 1};
    PerUnit<int> ExitVehicleIndex{0, 1, 2};

    PerUnit<QString> MaFileNames, CrsFileNames;
    // The iteration grid (0-7 "Minimum", 10-17 "Maximum", 20-27 "Interval"), the
    // uncertainty range (19) and step (29) in percent, the delta-V bounds (30-37).
    std::array<double, GraphicsInputCount> GraphicsInputs{};

    // From the motion-analysis files.
    PerUnit<int> MaPointCounts{};
    int MaLastPointCount = 0;
    PerUnit<double> MaSpeeds{}, MaDistances{};
    double MaInitialSlipAngle = 0;
    // Per unit and phase: linear distance, total offset, Z-axis height, final slip angle.
    PerUnit<std::vector<std::array<double, 4>>> MotionPaths;
    // The largest running distance and the largest offset magnitude of the file read last.
    std::array<double, 2> MaExtents{};
};

// The typed case: what the user typed into the window's inputs, every digit kept. The
// approach and departure angles are in degrees as typed in the user's angle convention
// (the frame they are kept in is derived by FrameOf: A1 turns it); weights lb,
// speeds ft/s, drag factors a factor of g, distances ft, grades and braking as typed.
// A blank field is kept apart from 0.
struct LmCase {
    PerUnit<Quantity> approach;                              // A1, A2
    std::array<PerExit<Quantity>, DepartureItemCount> exit;  // [item][exit vehicle]
    Quantity knownV2;                                        // "V2 Speed (Known)"
    Quantity ebs1, ebs2;                                     // "EBSpeed 1", "EBSpeed 2"
    Quantity energyEbs1, energyEbs2;                         // the energy-momentum panel
    Quantity deltaV, pdof, slipAngle;                        // the delta-V inputs
    Quantity commonSpeed, inlineDeltaV1, inlineEnergy;       // the inline options (energy ft*lbf)
    // The iteration grid [column 1..8][0 "Minimum", 1 "Maximum", 2 "Interval"] (angles
    // in degrees as typed, their ends in the user's convention; speeds ft/s; weights
    // lb) and the delta-V bounds [1..8] (ft/s).
    std::array<std::array<Quantity, 3>, 9> grid;
    std::array<Quantity, 9> bounds;
    // The uncertainty's "Range (+/-)" and "Interval", in percent as typed.
    Quantity rangePercent, intervalPercent;
    // The animation settings as typed: each unit's size (1-5), the rotation of the X and
    // Y axes and the tilt of the Z axis in degrees, the time frame (1-10).
    Quantity size1{4.0}, size2{4.0}, rotation{0.0}, tilt{0.0}, timeFrame{1.0};
    // The angle convention the angles are typed in.
    bool rightHand = false, heading = false;
};

// The grid and bounds of the case as the case file keeps them (GraphicsInputs order,
// angle ends in the frame of `offset`, the blank marker for a blank), and back.
void GridToFile(std::array<double, GraphicsInputCount>& kept, const LmCase& c, double offset, const Settings& s);
void GridFromFile(LmCase& c, const std::array<double, GraphicsInputCount>& kept, double offset, const Settings& s);

// The typed case in the solve's terms: the one way from what was typed to what the
// solve reads. A1 turns the frame (a blank A1 counts as 0); every value the case holds
// is entered, 0 included (the solve reads a speed or distance of 0 as it reads a
// blank), and the drag factor always is.
LmFrame FrameOf(const LmCase& c, const Settings& s);
// The typed case of values in the solve's terms (a file, a transfer or a
// motion-analysis file brings them so): entered values in the user's convention and
// units `s` holds, a drag factor not above 0 as none; the inputs of the panels are left
// as they are.
void CaseFromFrame(LmCase& c, const LmFrame& f, const Settings& s);

// The case seen from unit 1's heading: its angles turned into the frame of offset 0
// (A1 as the convention writes the frame's own approach), every other value as it is.
// The vector window measures every angle so, and takes the solve of this case.
LmCase TurnedToOffsetZero(const LmCase& c, const Settings& s);

using momentum::ExitVehicleOf;

// The fragment options: count[u] is the checked "Number of Fragments" element (0: none,
// which counts as 4), selector[u] the checked fragment (0: none, the selection stays).
struct FragmentOptions {
    PerUnit<int> count{0, 1, 1};
    PerUnit<int> selector{0, 1, 1};
};
void ReadFragmentSelection(LinearMomentumData& d, const FragmentOptions& o);

// ---- Iteration grid and delta-V bounds ---------------------------------------------
// Columns 1..8: A1, A2, A3, A4, V3, V4, W1, W2. Rows 0 "Minimum", 1 "Maximum",
// 2 "Interval". The element of GraphicsInputs of a cell.
inline constexpr int GridElement(int column, int row) { return column - 1 + 10 * row; }
// The kept value of a grid cell's typed number, as the case file writes it.
double GridToInternal(int column, int row, double typed, double offset, const Settings& s);

// ---- The solve -------------------------------------------------------------------------
// What a solve reads besides the stored inputs: the inline options and the captions the
// solver takes as they stand, in internal units.
struct SolveOptions {
    bool inlineEbs = false;                       // "Inline Collision (EBS)"
    bool inlineVPrime = false;                    // "Inline Collision (V' && Ed or Dv1)"
    std::optional<double> knownV2;                // "V2 Speed (Known)" holds text: its value, ft/s
    double barrierSpeed1 = 0, barrierSpeed2 = 0;  // "EBSpeed 1", "EBSpeed 2", ft/s
    double gravity = 32.2;
};
// The case, with the window's fragment selection, as the momentum core takes it.
momentum::MomentumCase MomentumCaseOf(const LmFrame& f, const LinearMomentumData& d, const SolveOptions& o);

// The typed values of the case that have no meaning, each with its reason: a weight of
// 0 or below, a drag factor, braking or slide distance below 0 (the slide's speed has
// no root then), a braking above 100 % of the exit vehicles 1..`lastExitVehicle` that take part in the solve;
// a departure speed below 0, which the solve would take as none entered (a hand-over
// can bring one: the results would be those of a vehicle at rest after the impact);
// and a known V2 below 0 (the table rows take a known V2 above 0 only, so their rows
// would be of another case than the panels). A barrier speed of 0 or below is one not
// entered, as a blank is: the inline EBS option without both gives the common velocity.
// The measured delta-V of the delta-V inputs keeps its sign: it turns the delta-V
// triangle the other way, as PDOF1 does.
std::vector<FieldNote> ImpossibleInputs(const LmCase& c, int lastExitVehicle);

}  // namespace molvane::lm
