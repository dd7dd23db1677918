#pragma once
// The air-brake window's data and its pure brake computations: a heavy vehicle of up
// to 24 axles (48 wheels), each wheel with an S-cam drum or air-disc brake. From each
// wheel's chamber type, application value, slack length, strokes, radii and load, the
// master air pressure, the start temperature, the surface frictions and the grades,
// it forms the pushrod force from the chamber charts, the force that locks the wheel
// and the ABS-adjusted application value of every ABS wheel.
//
// Everything here is pure: the window data, a chart and the settings in, named
// results out. The window (air_brakes_window) binds its inputs to these fields; the
// stopping simulation reads and adds to the same data.

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/input_unit.h"
#include "core/quantity.h"
#include "trucks/pushrod/pushrod_chart.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::abk {

// ---- Control indices of the window's Label array, named once -----------------------
inline constexpr int TargetDistanceInput = 0, SurfaceLeftInput = 1, TireDifferentialInput = 2, GradeTestInput = 3,
                     GradeActualInput = 4, InitialSpeedInput = 5, FinalSpeedInput = 6, SteerAxlesInput = 7,
                     DriveAxlesInput = 8, TrailerAxlesInput = 9, TemperatureInput = 10, AirPressureInput = 11,
                     SurfaceRightInput = 13, TerminationTimeInput = 21, TerminationDistanceInput = 22,
                     AbsAdjustInput = 50;
// The finite-difference menu: right friction min/max 14, 15; left 24, 25; speed,
// distance, temperature and air pressure min/max 26 to 33; the range percentage 34.
inline constexpr int FdRightMin = 14, FdRightMax = 15, FdLeftMin = 24, FdLeftMax = 25, FdSpeedMin = 26, FdSpeedMax = 27,
                     FdDistanceMin = 28, FdDistanceMax = 29, FdTemperatureMin = 30, FdTemperatureMax = 31,
                     FdPressureMin = 32, FdPressureMax = 33, FdRangePercent = 34;
// The matrix row cells: 100 + row distance, 200 + left friction, 300 + grade,
// 400 + air pressure, 500 + right friction (rows 1..15); 600 the spring-brake air.
inline constexpr int MatrixDistanceBase = 100, MatrixLeftBase = 200, MatrixGradeBase = 300, MatrixAirBase = 400,
                     MatrixRightBase = 500, SpringAirInput = 600;
// The brake-grid cells: 1000 + LabelIS index (ten blocks of twelve).
inline constexpr int GridCellBase = 1000;

inline constexpr int MaxAxles = 24, MaxWheels = 48, MatrixRows = 15, RowsPerPage = 12;

// Grid columns (blocks of the LabelIS array), left to right as numbered.
enum GridBlock {
    TypeBlock = 0,
    MaxPBlock,
    LiftBlock,
    PsiBlock,
    SlackBlock,
    LiningBlock,
    StrokeBlock,
    RadiusBlock,
    RollingBlock,
    LoadBlock,
    GridBlocks
};
constexpr int GridCell(int block, int row) { return block * RowsPerPage + row; }  // LabelIS index
constexpr int BlockOfCell(int cell) { return (cell - 1) / RowsPerPage; }
constexpr int RowOfCell(int cell) { return cell - RowsPerPage * BlockOfCell(cell); }

// ---- Window data -------------------------------------------------------------------
// One wheel's brake data and the working values of its computations. Wheel w sits on
// axle (w + 1) / 2, on the left when w is odd.
struct Wheel {
    QString type;                    // chamber type text ("24", "30LS"); empty until chosen
    double applicationPressure = 0;  // Psi(E), on the scale that AirPressure / 100 turns into psi
    double maxPressure = 0;          // MaxP, same scale; the upper end of the ABS search
    double slackLength = 0;          // in (or the lever multiplier of a lever disc)
    double liningFriction = 0;
    double strokeCold = 0;     // in
    double drumRadius = 0;     // in (pad centre to wheel axis for a disc)
    double rollingRadius = 0;  // in; negative: not entered (see Entered)
    double verticalLoad = 0;   // lb; negative: not entered (see Entered)
    double discLift = 0;       // in, power-shaft lift
    int airDiscShaft = 0, airDiscLever = 0, absOn = 0, sensorOn = 0;
    bool lockWheel = false;
    int wheelOverride = 0;  // a pressure forced during a run (spring brake)
    double wheelOverridePressure = 0;
    double thermalStrokeIncrease = 0, dynamicStrokeIncrease = 0, lookupStroke = 0;  // in
    double brakeActivationTime = 0, brakingTime = 0;                                // s
    double reserved = 0;                                                            // kept only by the case file
    bool springBrakeActive = false, matrixLockActive = false;
};

// A rolling radius or vertical load as the computations take it: one not entered
// (stored below 0, as a case file's blank reads back) counts as none, never as a
// negative radius or load.
inline double Entered(double v) { return v > 0 ? v : 0; }

struct MatrixRowValues {
    double distance = 0;                         // ft from the start of the run
    double frictionLeft = 0, frictionRight = 0;  // g
    double grade = 0;                            // as typed
    double airPressure = 0;                      // psi
};

// The four marks of a column, per row (1..15) and wheel (1..48).
enum MatrixColumn { PsiColumn = 1, SensorColumn, LockColumn, SpringColumn };
using MatrixMarks = std::array<std::array<std::int8_t, MaxWheels + 1>, MatrixRows + 1>;

struct AirBrakeCase {
    // Main inputs in internal units (ft, g, ft/s, degF, psi, s).
    Quantity targetDistance, surfaceFrictionLeft, surfaceFrictionRight;
    Quantity tireDifferential;  // fraction; the input shows it x 100
    Quantity gradeTest, gradeActual;
    Quantity initialSpeed, finalSpeed, startTemperature, airPressure, absPressureAdjust;
    Quantity terminationTime, terminationDistance;
    // The frictions the computation and the run use: copies of the entered ones that
    // the matrix rows of a run change.
    double runFrictionLeft = 0, runFrictionRight = 0;
    int steerAxles = 0, driveAxles = 0, trailerAxles = 0;
    // What was typed into the inputs whose values the computations use by their own rule
    // (C/TTD, the axle counts, the termination time): DeriveFromTyped forms the fields
    // above from them.
    Quantity tireDifferentialTyped, steerTyped, driveTyped, trailerTyped, terminationTimeTyped;
    int axleCount = 1, wheelCount = 0;
    // Finite-difference menu: friction min/max as shown, and the four kept ranges.
    Quantity fdLeftMin, fdLeftMax, fdRightMin, fdRightMax;
    std::array<Quantity, 2> fdSpeedRange, fdDistanceRange, fdTemperatureRange, fdPressureRange;
    Quantity fdRangePercent;

    // Settings of the computation (window data: two windows never share them).
    bool computeForInitialSpeed = false;
    bool pushrodChartNew = true;    // "New" or "Old"
    bool coldStrokeDisplay = true;  // "CS" (else "DS")
    bool absAdjustAbsolute = true;  // "#" (else "%")
    bool enhancedAbs = false;       // the "Enhanced ABS Computations" box (kept and saved)
    int absPrecision = 2;
    double timeStep = 0;      // s; 0 until chosen
    int terminationMode = 1;  // 1 final speed, 2 time, 3 distance
    bool matrixOff = false, equalFrictions = false;
    int gridPage = 0;

    // Per wheel, 1..wheelCount (element 0 is no wheel); per axle, 1..24.
    std::vector<Wheel> wheels = std::vector<Wheel>(1);
    std::array<int, MaxWheels + 2> singleModulator{}, modulatorCrossWired{}, sensorLink{};

    // The distance-domain matrix (rows 1..15).
    std::array<MatrixRowValues, MatrixRows + 1> matrix{};
    MatrixMarks brakeOff{}, sensorOff{}, lockMark{}, springBrake{};
    std::array<std::array<double, MaxWheels + 1>, MatrixRows + 1> springAir{};  // psi
    int matrixRowCount = 0, matrixColumn = 0, matrixRow = 0, matrixWheel = 0;

    // Run state the case file keeps (the stopping simulation sets it).
    double segmentedRun = 0, runDistance = 0, segmentStartSpeed = 0;
    bool reservedFlag = false;

    Wheel& wheel(int w) { return wheels[std::size_t(w)]; }
    const Wheel& wheel(int w) const { return wheels[std::size_t(w)]; }
};

// Sizes the per-wheel data to wheelCount (held to 48), keeping every wheel that
// remains; new wheels start empty.
void ResizeWheelArrays(AirBrakeCase& c);

// The axle-and-side name of wheel w: "1L", "1R", ... "24R".
QString WheelName(int w);

// What the computations use of the main inputs as typed, formed again by every solve,
// so a typed value has its one home in the typed fields: the C/TTD in force (above 1 a
// percentage; 0 or less keeps the one in force), the axle counts (rounded to the nearest
// whole number, halves to even; they set the axle and wheel counts, at most 24 and 48,
// the arrays only growing here), the termination time (its absolute value) and the run
// frictions (the surface frictions, which a run's matrix rows change).
void DeriveFromTyped(AirBrakeCase& c);
// The most axles the count of input `index` (steer, drive or trailer) can take beside
// the other two counts, so that the three never add up to more than the model's 24
// axles: a count typed above it is held to it, and the file, which keeps the total
// and derives the steer axles from it, reopens every count as the window shows it.
int AxlesLeftFor(const AirBrakeCase& c, int index);
// Puts the stored values back into the typed fields and the run frictions (after a
// case was read or defaults were set).
void SyncTypedInputs(AirBrakeCase& c);
// The right friction takes the left one while it is blank or 0.
bool FillRightFriction(AirBrakeCase& c);

// "Set Defaults": "24" on wheels 1 and 2 and "30" on the others, Psi(E) = MaxP,
// lining 0.35, rolling radius 20 in, slack and drum radius by the type.
void ApplyDefaults(AirBrakeCase& c);

// ---- Pushrod stroke and force ----------------------------------------------------------
struct StrokeIncrease {
    double increase = 0;      // in, the wheel's thermal stroke increase
    double formulaValue = 0;  // the stroke formula's value (0 for a type of no group)
    double formulaTemperature = 300;
    QString formula;  // the formula line of the "Formulae" report
};
// The increase of wheel w's pushrod stroke at the start temperature. A type of no
// formula group gets an increase of 0; a power-shaft disc gets none.
// `withFormula` false leaves the formula line empty (a run needs the increase only).
StrokeIncrease StrokeAtTemperature(const AirBrakeCase& c, int w, bool withFormula = true);

// The chamber pressure of wheel w at application value `application` (psi): the
// override pressure while the wheel's override is on.
double ChamberPressure(const AirBrakeCase& c, int w, double application);

struct PushrodLookup {
    double pressureRowForce = 0, neighbourRowForce = 0, lowerRowForce = 0;
    double pressure = 0, neighbourPressure = 0;
    double force = 0;  // the combined pushrod force, lb
};
// The pushrod force of a chamber type at a stroke and pressure, interpolated between
// the chart's stroke bands and its 10-psi rows. From 110 psi to below 115 psi the
// 110-psi row stands alone (no row lies above it); from 115 psi on the chart gives 0.
PushrodLookup InterpolatePushrodForce(const pushrod::ChartTable& chart, const QString& type, double stroke,
                                      double pressure);
// The same on a type's table found once (null: a type the chart lacks), for callers
// that look up the same wheel many times.
PushrodLookup InterpolatePushrodForce(const pushrod::TypeTable* table, double stroke, double pressure);
const pushrod::TypeTable* ChamberTable(const pushrod::ChartTable& chart, const QString& type);
// The pushrod force of wheel w at its application value and lookup stroke.
double WheelPushrodForce(const AirBrakeCase& c, const pushrod::ChartTable& chart, int w, double application,
                         double stroke);

// The least pushrod force (lb) that locks wheel w on a surface of drag factor mu;
// none when a divisor (slack length, drum radius, lining friction, lift) is 0.
std::optional<double> LockForce(const Wheel& wheel, double mu);

// ---- ABS and the brake-status refresh ----------------------------------------------
// Sets every ABS wheel's application value just below the value that locks it, by
// the "ABS Press (A)" adjustment, then copies the sensored wheels' values through
// each group of linked axles. Every wheel's search and every link group starts
// afresh.
void AdjustAbsPressures(AirBrakeCase& c, const pushrod::ChartTable& chart, double effectiveLeft, double effectiveRight);

enum class ForceCell { Value, Inop, Data, NotAvailable };
enum class DataState { Complete, Incomplete, NoAir };
enum class TypeColour { Black, Red, Blue, Cyan };

struct GridRow {
    int wheel = 0;
    bool inUse = false;
    ForceCell pForce = ForceCell::Data, lock = ForceCell::Data;
    double pushrodForce = 0;  // lb
    double lockForce = 0;     // lb
    QString pForceText, lockText, pForceTip;
    DataState data = DataState::Incomplete;
    QString dataText;               // "", "Lock" or "Inc" in the six data cells
    bool typeWithoutChart = false;  // the chart has no table for the type
    QString typeTip;
    TypeColour typeColour = TypeColour::Black;
};

struct BrakeStatus {
    double effectiveFrictionLeft = 0, effectiveFrictionRight = 0;
    bool gradeReset = false;                      // the actual grade was set to 0
    QString message;                              // the steep-grade message, once
    std::array<GridRow, RowsPerPage + 1> rows{};  // 1..12
    int lastGridPage = 0, gridRows = 0;
    QString pageCaption;  // "Page  1 of  2"
};

inline constexpr const char* SteepGradeMessage = "Negative Grade reduces Available Friction below Acceptable Limits";
inline constexpr const char* NoChartTip = "The chart has no table for this chamber type";

struct EffectiveFrictions {
    double effectiveFrictionLeft = 0, effectiveFrictionRight = 0;
    bool gradeReset = false;  // the actual grade was set to 0
    QString message;          // the steep-grade message
};
// The drag factors of the left and right wheels on the actual grade, from the run
// frictions, the test grade and the tire differential; an actual grade that leaves no
// braking friction is set to 0 and both sides are formed again.
EffectiveFrictions ComputeEffectiveFrictions(AirBrakeCase& c);

// The brake-status refresh: effective frictions on the actual grade (an actual grade
// that leaves no braking friction is set to 0 and both sides are formed again), the
// ABS pass, the time step default, and the P Force and Lock cells of the page shown.
BrakeStatus RefreshBrakeStatus(AirBrakeCase& c, const pushrod::ChartTable& chart, const Settings& s);

// Paging: index of the last page from the axle count, rows in use on the page.
int LastGridPage(int axleCount);
QString PageCaption(int page, int lastPage);

// Clears every link between two axles that both carry a sensor on the same side
// where the first axle has ABS on both wheels; returns how many it cleared.
inline constexpr const char* SensorLinkMessage = "Links not allowed between Sensored Axles";
int ValidateSensorLinks(AirBrakeCase& c);

// ---- Grid cells -------------------------------------------------------------------------
// The text a grid cell of wheel w shows (cut to two decimals for the value columns,
// the configured decimals for the lift); `previous` is what the cell shows now (a
// negative "blank" value leaves an empty cell empty).
QString GridCellText(const AirBrakeCase& c, int w, int block, const Settings& s, const QString& previous);
// The text of `value` (internal units) as a value cell of column `block` shows it: in
// the column's unit, cut to two decimals (the lift to the configured decimals, MaxP
// with every digit).
QString GridNumberText(int block, double value, const Settings& s);
// What a value cell of wheel w keeps of a text typed into it, by its column's rule.
// `typed` is what the cell's row took of the text (internal units; none for an empty
// box or a text that holds no number), `noNumber` whether the text holds no number
// (one that cannot be taken, or one whose exponent is still to be typed). `before` is
// the cell's value as its editing began and `wasEmpty` whether the cell showed nothing
// then, so a text keeps the same whether typed key by key or pasted. A value of 0 or
// below (or none) in a cell that showed nothing keeps what the cell held; a rolling
// radius or a load keeps only a value above 0 (the one before otherwise), and is not
// entered while its text holds no number; the lift takes any value, none as 0. A text
// that holds no number keeps what an empty box keeps.
void KeepGridEntry(AirBrakeCase& c, int w, int block, std::optional<double> typed, bool noNumber, double before,
                   bool wasEmpty);
// A value column of the grid: the wheel field its cells store, and the unit they are
// typed and shown in (converted to and from the field's by that unit alone).
struct GridColumnRow {
    double Wheel::*field = nullptr;  // null for the type column and a block outside the grid
    InputUnit unit = InputUnit::None;
};
GridColumnRow GridColumnOf(int block);
// The air-disc boxes: each clears the other; a zero lift becomes 2.125 in and a zero
// pad radius of a lever disc 7.0 in (inches whatever the length unit).
void SetAirDiscShaft(AirBrakeCase& c, int w, bool on);
void SetAirDiscLever(AirBrakeCase& c, int w, bool on);
// Copies the first row's shown text of a column (Option13 1..9) into every wheel (a
// value column's text that is no number copies nothing); clears the matrix-driven
// wheel states and returns to the first page.
void PopulateAllWheels(AirBrakeCase& c, int button, const QString& sourceText, const Settings& s);
void ClearWheelOverrides(AirBrakeCase& c);

// ---- Distance-domain matrix ----------------------------------------------------------
MatrixMarks& MarksOf(AirBrakeCase& c, int column);
const MatrixMarks& MarksOf(const AirBrakeCase& c, int column);

enum class MatrixBoxColour { Side, NotAllowed, OtherRow };
struct MatrixBox {
    bool enabled = true, ticked = false;
    MatrixBoxColour colour = MatrixBoxColour::Side;  // Side: green left, dark red right
    QString tooltip;
};
// The axle-side boxes after a column button (column 1..4, row 1..15) was chosen.
// `distanceCaption(i)` is what row i's distance cell shows.
std::array<MatrixBox, MaxWheels + 1> MatrixBoxes(const AirBrakeCase& c, int column, int row,
                                                 const std::array<QString, MatrixRows + 1>& distanceCaptions,
                                                 const Settings& s);
// A box of wheel w ticked or unticked. False (nothing stored) before a column was
// chosen: the window says "Select 'PSI' or 'SEN' before checking axle/side".
inline constexpr const char* SelectColumnMessage = "Select 'PSI' or 'SEN' before checking axle/side";
bool SetMatrixMark(AirBrakeCase& c, int w, bool ticked);
// Clears the matrix: 15 the row values only, 16 the marks only, anything else both
// (and the spring-brake air).
void ClearMatrixEntries(AirBrakeCase& c, int selector);
// A matrix cell (MatrixDistanceBase + row and the other bases, rows 1..15) or the
// spring-brake air of the row and wheel chosen: the field it stores and the unit it is
// typed and shown in. No field for any other index, or for the spring air before a row
// and a wheel are chosen.
struct MatrixCellRow {
    double* field = nullptr;
    InputUnit unit = InputUnit::None;
};
MatrixCellRow MatrixCellOf(AirBrakeCase& c, int index);
inline bool IsMatrixCell(int index) {
    const int row = index % 100;
    return index >= MatrixDistanceBase + 1 && index <= MatrixRightBase + MatrixRows && row >= 1 && row <= MatrixRows;
}
// "Matrix Active" while row 1 has a distance.
bool MatrixActive(const AirBrakeCase& c);

}  // namespace molvane::abk
