#pragma once
// The maximum off-tracking case: a tractor alone or with up to three trailers (two
// converter dollies between them), a kingpin offset and an optional load overhang,
// turning at a steer radius. SolveMot completes the tractor's steer geometry (the
// open steer angle and the outer, centre and inner steer radii), takes the chosen
// steer radius and computes the maximum off-tracking by the published formula, with
// the three formula lines. Everything here is pure: the typed case and the settings
// in, a named result out. Lengths of the case are in feet; the formula and the
// geometry work in the shown length unit, as the formula texts show them.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/solver_support.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::mot {

// The window's control indices (its Label array), named once.
inline constexpr int DistanceZero = 0, SteerRadius = 1, TractorWheelbase = 2, TrailerNumber = 3;
inline constexpr int Trailer1Wheelbase = 4, DistanceOne = 5, Dolly1Wheelbase = 6, Trailer2Wheelbase = 7;
inline constexpr int DistanceTwo = 8, Dolly2Wheelbase = 9, Trailer3Wheelbase = 10;
inline constexpr int SteerAngleOuter = 11, SteerAngleInner = 12, VehicleTrack = 13, RadiusStep = 14;
// The window's panels (Frame), buttons (Command; 9 redraws the graphic on show), pictures (Picture1), the data and
// overhang checks (Check1, Check2), the steer radius choices shown with "Enter 0" (OptionCopy), the rotation point
// choices (Option2) and the result labels it writes itself.
inline constexpr int GraphicsStripPanel = 0, InputPanel = 1, OutputPanel = 2, CommandPanel = 3, TurnRadiusPanel = 4,
                     DataPanel = 5;
inline constexpr std::size_t Graphics2Picture = 0, Graphics1Picture = 1;
inline constexpr int ClearButton = 0, Graphics1Button = 1, FormulaeButton = 2, OpenButton = 3, SaveButton = 4,
                     DocumentButton = 5, Graphics2Button = 6, RedrawGraphic = 9;
// A click handler called with no box of its own (0): Check1 shows the data panel,
// Check2 clears both overhang boxes; Label4 with it draws the marks, with the "E"
// button the radius circles.
inline constexpr int NoBox = 0, DataCheck = 1, DrawMarksCommand = 0;
inline constexpr int SaoChoice = 1, SaiChoice = 2;  // OptionCopy1
inline constexpr int Overhang1Check = 1, Overhang2Check = 2;
inline constexpr int SteerRadiusTyped = 7, SteerRadiusComputed = 8;
inline constexpr int RotationAt70 = 1, RotationAt99 = 2;
inline constexpr int GraphicsMaxOtLabel = 21, SaoLabel = 121, SaiLabel = 122, TrackLabel = 123, SroLabel = 125,
                     SrcLabel = 126, SriLabel = 127;
inline constexpr int MaxOtOutput = 10, TrackOutput = 11;
inline constexpr int OuterRadiusOutput = 1, CentreRadiusOutput = 2, InnerRadiusOutput = 3;
inline constexpr int SteerRadiusHint = 0;
inline constexpr int EnhancedButton = 2;
inline constexpr int MaxOtCaption = 0;
// The formula panel's lines (LabelF1): the published formula's three, then the
// graphics run's two and its result.
inline constexpr int BasicFormulaLine = 1, FormulaLine2 = 2, FormulaLine3 = 3, GraphicsFormulaLine1 = 4,
                     GraphicsFormulaLine2 = 5, GraphicsResultLine = 6;

// Which steer radius the steer-radius input and the formula use.
enum SteerChoice { NoChoice = 0, Outer = 1, Centre = 2, Inner = 3 };
// Which steer angle is solved from the other ("Unknown" under it).
enum class UnknownAngle { None, Outer, Inner };

// What the user types, in internal units (lengths in ft, angles in degrees).
struct MotCase {
    Quantity distance0;    // drive axle to kingpin 1, negative ahead of it
    Quantity steerRadius;  // of the chosen wheel
    Quantity tractorWheelbase;
    Quantity trailers;                           // 0 to 3, as typed
    std::array<Quantity, 3> trailerWheelbase{};  // trailers 1..3
    Quantity distance1, dolly1Wheelbase;         // trailer 1 axle to articulation point 2 (or load end)
    Quantity distance2, dolly2Wheelbase;         // trailer 2 axle to articulation point 3 (or load end)
    Quantity steerAngleOuter, steerAngleInner;
    Quantity track;                    // of the steer wheels
    int steerRadiusChoice = NoChoice;  // SteerChoice
    std::array<bool, 2> overhang{};    // "Distance 1" / "Distance 2" is a load overhang
    UnknownAngle unknown = UnknownAngle::None;
    bool enterRadius = false;  // the steer radius is typed (not computed)
};

// The case's values in the shown length unit, as the formula and the drawing take them.
struct MotFields {
    double SR = 0, WTR = 0, TR = 0;
    std::array<double, 4> WTL{};   // 1..3
    std::array<double, 4> DAAP{};  // 0..2
    std::array<double, 4> WDC{};   // 1..2
    int TrailerCount = 0;          // the typed count to the nearest whole number (halves to even)
};
MotFields FieldsOf(const MotCase& c, const Settings& s);
// The trailers the formula takes: the count to the nearest whole number, 0 to 3.
int UsedTrailers(const MotFields& f);
// The lengths the formula and the output take for that count (the distances to the
// articulation points beyond it only as an overhang that is on); the others stand
// apart whatever they hold.
std::vector<const Quantity*> UsedLengths(const MotCase& c, const MotFields& f);

// The steer geometry, in degrees and the shown length unit.
struct SteerGeometry {
    double SAO = 0, SAI = 0;
    double SRO = 0, SRC = 0, SRI = 0;
    int choice = Inner;  // the choice after the solve (a case without one takes the inner radius)
    UnknownAngle unknown = UnknownAngle::None;  // the angle that was solved
    bool radiusMode = false;                    // a steer radius above 1 is given (or one is being typed)
};
// The angle of the wheel whose steer radius is R, at tractor wheelbase WTR; no value
// when R is not above WTR.
std::optional<double> SteerAngleFromRadius(double R, double WTR);
// The outer angle from the inner, the inner from the outer (degrees); no value when
// the geometry has none (a wheelbase of 0, an angle of 0).
std::optional<double> OuterFromInner(double SAI, double TR, double WTR);
std::optional<double> InnerFromOuter(double SAO, double TR, double WTR);
// The steer angles and radii from the current inputs; no value when a radius cannot
// be formed (an angle of 0, a wheelbase of 0).
std::optional<SteerGeometry> SolveSteer(const MotCase& c, const MotFields& f);

struct MotResult {
    // NotEnoughInputs: nothing typed, or the steer geometry has no value (the output
    // panel is hidden).
    SolveStatus status = SolveStatus::NotEnoughInputs;
    MotFields fields;
    SteerGeometry steer;
    Quantity sao, sai, sro, src, sri;  // the steer geometry where it was formed
    Quantity sr;                       // the steer radius used (shown unit)
    double MxotSum = 0, radicand = 0;
    // ft; blank when the radicand is below 0 (the combination cannot turn that radius)
    Quantity mxot;
    double MXOT = 0;                          // shown unit
    std::array<QString, 3> offTrackingLines;  // LabelF1(1..3); empty for a trailer count above 3
    std::array<QString, 3> steerLines;        // the steer-angle texts; empty when no angle was solved
    std::vector<FieldNote> notes;             // why a typed case has no steer geometry or off-tracking
    bool solved() const { return status == SolveStatus::Solved; }
};

MotResult SolveMot(const MotCase& c, const Settings& s);

// "MXOT" with its unit as the third formula line and the output show it (" 4.17  ft").
QString MxotText(double mxotShown, const Settings& s);

}  // namespace molvane::mot
