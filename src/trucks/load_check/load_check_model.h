#pragma once
// The load check of a tractor and semi-trailer (window A) or of a straight truck or bus
// (window B): up to a hundred box-shaped loads placed in the trailer or cargo box, and
// from them the weights, the centres of gravity (of the loads, of the loaded trailer or
// truck, of the whole unit) and the static axle weights by moments. The placement
// arithmetic of the load boxes on the two views (scale, origins, the fit of a dropped
// box, the fifth-wheel handle) lives here too, so the window only draws and binds.
// Everything here is pure: the typed case in, named results out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane::lck {

// The two windows. Everything that differs between them is read from the variant.
enum class Vehicle { TractorTrailer, StraightTruck };

// The window's control indices (its Label array), named once. The number of the load
// on show stands beside the count on screen, and the keys reach it there.
inline constexpr int CurrentLoadInput = 31;
inline constexpr int Wheelbase = 1, FrontToSteerAxle = 2;
inline constexpr int FifthWheelToDuals = 3;  // A: drive-axle centre to the fifth wheel
inline constexpr int FrontToCargoBox = 3;    // B: vehicle front to the cargo box front
inline constexpr int DriveAxles = 4, DriveTireRadius = 5;
inline constexpr int VehicleCgLng = 6, VehicleCgVrt = 7, VehicleWeight = 8;
inline constexpr int BodyLength = 9, BodyHeight = 10, BodyWidth = 11, BedHeight = 12;
inline constexpr int TrailerCgLng = 13, TrailerCgVrt = 14, TrailerWeight = 15;
inline constexpr int FrontToKingpin = 16, KingpinToRearAxles = 17, TrailerAxles = 18, TrailerTireRadius = 19;
inline constexpr int LoadCountInput = 20;
// The window's panels (Frame), buttons (Command; Command3 steps through the loads, 2 shows the load in force again),
// the size and position sliders (Slider) and the overall length and height (Label0).
inline constexpr int ConfigurationPanel = 1, CommandPanel = 2;
inline constexpr int AdjustmentsButton = 0, GraphicsButton = 2, OpenButton = 4, SaveButton = 5;
inline constexpr int PreviousLoad = 0, NextLoad = 1, ShowLoad = 2;
inline constexpr int SizeSlider = 1, SideHeightSlider = 2, OverheadHeightSlider = 3, SideShiftSlider = 4;
inline constexpr int OverallLengthOutput = 1, OverallHeightOutput = 2;
inline constexpr int FirstLoadInput = 21, LastLoadInput = 30;
inline constexpr int MaxLoads = 100;

// The ten values of one load, in the order of its inputs 21 to 30 and of its case-file
// line: size (in), weight (lb), its own CG in percent of height, length and depth,
// and its place in the body (in from the body's front, left side and floor).
enum LoadField { Height, Length, Depth, Weight, CgBottomPct, CgFrontPct, CgLeftPct, X, Y, Z, LoadFields };
using Load = std::array<double, LoadFields>;

// What the user gives a load check window, in internal units (inches, pounds).
struct LoadCheckCase {
    // Inputs 1 to 20 (element 0 unused; 20 is the load count as typed). Window B has
    // no inputs 13 to 19; it ignores what they hold.
    std::array<Quantity, 21> inputs{};
    std::vector<Load> loads = std::vector<Load>(1, Load{});  // 1 to MaxLoads loads
    // The zoom slider (1, -10 to 10) and the view position sliders (2 to 4, -200 to 200).
    std::array<int, 5> sliders{};

    double in(int i) const { return inputs[size_t(i)].or0(); }
    int loadCount() const { return int(loads.size()); }
};

// A count input as a whole number, halves to the even one.
int WholeCount(double v);
// The load count a typed or read number asks for, within 1 to MaxLoads.
int LoadCountFor(double v);
// Gives the case n loads (1 to MaxLoads), keeping the loads that stay and adding empty ones.
void ResizeLoads(LoadCheckCase& c, int n);
// True when the load can be placed: weight, size and its bottom and front CG given.
bool LoadComplete(const Load& l);
// A load shown for the first time: each CG percentage that is 0 becomes 50.
void DefaultCgPercentages(Load& l);

// The results; each blank where its quotient cannot be formed (no loads, a zero
// wheelbase or axle spread, a total weight of zero).
struct LoadCheckResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    Quantity emptyWeight, loadWeight, totalWeight;
    Quantity loadX, loadZ, loadY;  // the loads' CG (from the vehicle front, the ground, the body's left)
    Quantity bodyX, bodyZ, bodyY;  // trailer plus loads (A), truck plus loads (B)
    Quantity unitX, unitZ, unitY;  // tractor, trailer and loads (A only)
    Quantity steerAxle, driveAxle, rearAxle, axleTotal;
    std::vector<FieldNote> notes;  // why a typed case has no result
    bool solved() const { return status == SolveStatus::Solved; }
};

// Longitudinal place of a load's CG from the vehicle front.
double LoadCgFromFront(const LoadCheckCase& c, Vehicle v, const Load& l);
LoadCheckResult ComputeLoadCheck(const LoadCheckCase& c, Vehicle v);

// ---- Views and placement ---------------------------------------------------------------
// Picture coordinates are twips, x to the right, y down; the vehicle faces left.

struct ViewGeometry {
    double s = 0;          // twips per inch, zoom included
    double s0 = 0;         // the same without the zoom
    double bodyX = 0;      // front of the trailer or cargo box, both views
    double frontX = 0;     // front of the tractor or truck
    double kingpinX = 0;   // A: the kingpin
    double cabX = 0;       // the cab picture's origin
    double sideY = 0;      // side view origin
    double topY = 0;       // overhead view origin
    double steerAxle = 0;  // steer axle along the drawing, in inches
};
ViewGeometry GeometryOf(const LoadCheckCase& c, Vehicle v, double pictureWidth, double pictureHeight);

struct BoxRect {
    double left = 0, top = 0, width = 0, height = 0;
    bool contains(double x, double y) const { return x >= left && x <= left + width && y >= top && y <= top + height; }
};
// Where a load's boxes stand, from its stored place.
BoxRect SideBox(const LoadCheckCase& c, const ViewGeometry& g, const Load& l);
BoxRect TopBox(const LoadCheckCase& c, const ViewGeometry& g, const Load& l);

// A side-view box dropped at `dropped` is pulled inside the body (onto the floor when
// below it or taller than the body, under the roof when above it, within the body's
// ends); the load takes its new whole-inch X and its Z. A top-view box likewise gives
// X and Y. Nothing changes when the scale is 0.
void DropSideBox(const LoadCheckCase& c, const ViewGeometry& g, Load& l, BoxRect dropped);
void DropTopBox(const LoadCheckCase& c, const ViewGeometry& g, Load& l, BoxRect dropped);
// The nearest whole inch of a box edge `twips` behind the body front (halves rearward).
double WholeInchesBehind(double twips, double origin, double s);

// A: the fifth-wheel handle and what a drag of it does: the fifth wheel moves by the
// whole inches of the drag, rounded down (+10 for 10.4 in rearward, -11 forward).
BoxRect FifthWheelHandle(const LoadCheckCase& c, const ViewGeometry& g);
double FifthWheelShift(double dragTwips, double s);

}  // namespace molvane::lck
