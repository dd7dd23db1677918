#pragma once
// The data of one Z-STRIDE animation case: two to four vehicles approaching a common
// conflict point, the time-distance phase of vehicles 1 and 2, the turn manoeuvres,
// the view configuration and the vehicle and track file names.
//
// Units are internal throughout: ft, ft/s, s, degrees, factors of g. Arrays count
// from 1 (index 0 unused): vehicles 1..4, units 1..2 (= vehicles 1 and 2), turn sets
// 1..3 (sets 1 and 2 are vehicle 1's first and second manoeuvre, set 3 vehicle 2's).

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>

#include "core/quantity.h"

namespace molvane::zs {

inline constexpr int MaxVehicles = 4;

// ---- The window's controls, named once ------------------------------------------------
// Inputs (the Label array) per vehicle v (1..4) or turn set k (1..3) or unit u (1, 2).
enum StrideInput : int {
    WidthInput1 = 5,       // + v - 1
    LengthInput1 = 9,      // + v - 1
    LaneWidthInput1 = 13,  // + v - 1
    OffsetInput2 = 18,     // + v - 2 (vehicles 2..4)
    AngleInput2 = 22,      // + v - 2 (vehicles 2..4)
    PrtInput1 = 25,        // + v - 1 (vehicles 1, 2)
    SpeedInput3 = 31,      // + v - 3 (vehicles 3, 4)
    DistanceInput1 = 33,   // + v - 1
    TurnSet1Input = 37,    // set k: TurnSet1Input + 5 (k - 1) + TurnField
    DepartureInput1 = 52,  // + v - 1 (vehicles 1, 2)
    ZoomInput = 55,
    HorizontalInput = 56,
    VerticalInput = 57,
    TotalTimeInput = 58,
    Unit1Input = 60,  // unit u: Unit1Input + 5 (u - 1) + UnitField
};
enum TurnField : int { TurnLateral, TurnRadiusField, TurnAngleField, TurnMaxDist, TurnTime };
enum UnitField : int { UnitFactor, UnitDistance, UnitTime, UnitSpeedInitial, UnitSpeedFinal };

constexpr int WidthInput(int v) { return WidthInput1 + v - 1; }
constexpr int LengthInput(int v) { return LengthInput1 + v - 1; }
constexpr int LaneWidthInput(int v) { return LaneWidthInput1 + v - 1; }
constexpr int OffsetInput(int v) { return OffsetInput2 + v - 2; }
constexpr int AngleInput(int v) { return AngleInput2 + v - 2; }
constexpr int PrtInput(int v) { return PrtInput1 + v - 1; }
constexpr int SpeedInput(int v) { return SpeedInput3 + v - 3; }
constexpr int DistanceInput(int v) { return DistanceInput1 + v - 1; }
constexpr int DepartureInput(int v) { return DepartureInput1 + v - 1; }
constexpr int TurnInput(int set, TurnField f) { return TurnSet1Input + 5 * (set - 1) + f; }
constexpr int UnitInput(int unit, UnitField f) { return Unit1Input + 5 * (unit - 1) + f; }
constexpr int TurnSet3Input = TurnInput(3, TurnLateral);  // vehicle 2's set begins here

// Option4: the vehicle count (its own index, 2..4), the centring, the time frame
// (the step code + 7).
enum ConfigOption : int { CenterAutoOption = 6, CenterCentredOption = 7, TimeFrameOption1 = 8 };
constexpr int TimeFrameOption(int code) { return TimeFrameOption1 + code - 1; }
// Option6: vehicle 1's turn choices 0..4, then vehicle 2's.
enum TurnOption : int {
    TurnNoneOption = 0,
    TurnSwerveOption = 1,
    TurnReturnOneOption = 2,
    TurnReturnTwoOption = 3,
    TurnReturnSwerveOption = 4,
    Vehicle2SwerveOption = 8,
    Vehicle2NoneOption = 9,
};
// Command: "Animation", the crush-file buttons (v), the initial-condition row heads,
// the track buttons (8 + v), Open and Save.
enum StrideCommand : int {
    AnimationCommand = 0,
    CrushCommand1 = 1,
    RowHeadCommand1 = 5,
    TrackCommand1 = 9,
    OpenCommand = 11,
    SaveCommand = 12,
};
constexpr int CrushCommand(int v) { return CrushCommand1 + v - 1; }
constexpr int TrackCommand(int v) { return TrackCommand1 + v - 1; }
// Command1: the live commands under the running scene.
enum LiveButton : int {
    RepeatButton = 0,
    TimeButton = 1,
    ZoomInButton = 4,
    ZoomOutButton = 5,
    UpButton = 6,
    DownButton = 7,
    LeftButton = 8,
    RightButton = 9,
    OutlineButton = 10,
    DamageButton = 12,
    PageButton = 14,
    PauseButton = 16,
    StartButton = 18,
};
// Check1 and Check2.
enum StrideCheck : int { AutoTimeCheck = 0, StopAtFinalCheck = 1, PlotTrackCheck = 2 };
enum TurnFrameCheck : int { Vehicle2FrameCheck = 1, Vehicle1FrameCheck = 2 };
// Frames: the two units, the tables, vehicle 1's and vehicle 2's turns, the track
// and the configuration; each turn set in a frame of its own (TurnSetFrame1 + k - 1).
enum StrideFrame : int {
    ConditionsFrame = 0,
    Unit1Frame = 1,
    Turn1Frame = 3,
    TrackFrame = 4,
    Turn2Frame = 9,
    SpecificationsFrame = 10,
    ConfigFrame = 11,
    TurnSetFrame1 = 17,
};

// The phase coding of this window and its files.
enum PhaseCode : std::int16_t {
    PhaseUnset = 0,
    PhaseDeceleration = 1,
    PhaseAcceleration = 2,
    PhaseConstantVelocity = 3,
};

// Vehicle 1's manoeuvre.
enum TurnTypeCode : std::int16_t {
    TurnNone = 0,
    TurnSwerve = 1,
    TurnSwerveReturn = 2,        // both "S && R" choices
    TurnSwerveReturnSwerve = 3,  // "S && R && S"
};

// The four phase values of one unit as typed: blank = the input is empty.
struct UnitInputs {
    Quantity distance, time, initialSpeed, finalSpeed;
};

// What the user types lives in `Quantity` fields, internal units. An input the window
// opens with shows 0 (a given 0); an input emptied is blank and reads as 0 (`or0()`)
// wherever the run has no rule of its own for it. The unit inputs start blank.
struct StrideCase {
    std::int16_t VehicleCount = 0;  // 2..4; 0 until chosen or loaded

    std::array<std::int16_t, 5> PhaseMode{};  // per vehicle; units 1 and 2 use it
    std::array<Quantity, 3> PhaseFactor{0., 0., 0.};
    std::array<UnitInputs, 3> Unit{};  // the typed phase inputs
    // The phase values of the run under way: the solve's values for units 1 and 2
    // (`SolveUnitPhases`), put back to their blank markers when the run ends.
    std::array<double, 3> PhaseDistance{}, PhaseTime{}, PhaseInitialSpeed{}, PhaseFinalSpeed{};

    std::array<Quantity, 5> VehicleWidth{0., 0., 0., 0., 0.}, VehicleLength{0., 0., 0., 0., 0.},
        LaneWidth{0., 0., 0., 0., 0.}, LaneOffset{0., 0., 0., 0., 0.};
    std::array<Quantity, 5> ApproachDirection{0., 0., 0., 0., 0.};  // 360 - the typed angle
    std::array<Quantity, 3> Prt{0., 0., 0.};
    // Vehicles 3, 4 typed; 1, 2 = the final speed in a run.
    std::array<Quantity, 5> VehicleSpeed{0., 0., 0., 0., 0.};
    std::array<Quantity, 5> StartDistance{0., 0., 0., 0., 0.};
    std::array<double, 5> NoseMarkDepth{};

    std::array<Quantity, 4> TurnLateralFactor{0., 0., 0., 0.}, TurnMaxOffset{0., 0., 0., 0.},
        TurnStartTime{0., 0., 0., 0.};
    // Blank (or 0): no radius, the turn goes by its lateral factor.
    std::array<Quantity, 4> TurnRadius{};
    std::array<double, 3> TurnProfile{};  // sets 1, 2: only from a file
    // Vehicle 1's exit angle (typed in set 1 or set 2; blank: a quarter turn) and
    // vehicle 2's.
    Quantity TurnAngle1 = 90., TurnAngle2 = 0.;
    std::int16_t TurnType1 = TurnNone;
    std::int16_t TurnSets = 0;
    bool Vehicle2Swerve = false;
    QString Vehicle2SwerveText;

    std::array<Quantity, 3> DepartureAngle{0., 0., 0.};
    std::array<QString, 5> CrushFile{};
    std::array<QString, 3> TrackFile{};

    Quantity ZoomDistance = 0., HorizontalOffset = 0., VerticalOffset = 0.;
    Quantity TotalTime = 5.;
    std::int16_t TimeStepCode = 1;  // 1: 1/100 s, 2: 1/1000 s, 3: 1/10000 s
    std::int16_t CenterMode = 0;    // 0 "Auto", 1 "Centered"
    bool AutoTime = false;
    bool StopAtFinalSpeed = false;
    bool DamageOn = false;
    std::int16_t OutlineMode = 1;  // 1 outlines from the vehicle files, 0 generic shapes
};

// Vehicle 1's exit angle: a quarter turn while both of its inputs are empty.
inline double ExitAngle1(const StrideCase& c) { return c.TurnAngle1.valueOr(90); }

// Vehicle 2 comes along vehicle 1's line (from ahead or behind): only then can it swerve.
bool Vehicle2AlongVehicle1(const StrideCase& c);

// The departure angles of vehicles 1 and 2 (index 0 unused), empty ones 0.
std::array<double, 3> DepartureAngles(const StrideCase& c);

// Exchanges the start time, lateral factor and maximum offset of turn sets 1 and 2
// (radii and angles stay).
void SwapTurnSets(StrideCase& c);

// Set 2 starting before set 1 is kept with the sets exchanged.
void OrderTurnSets(StrideCase& c);

}  // namespace molvane::zs
