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

namespace molvane::zs {

inline constexpr int MaxVehicles = 4;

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

// The four phase values of one unit as typed: empty = the input is blank. A text
// that holds no number is not blank and reads as 0.
struct UnitInputs {
    std::optional<double> distance, time, initialSpeed, finalSpeed;
};

struct StrideCase {
    std::int16_t VehicleCount = 0;  // 2..4; 0 until chosen or loaded

    std::array<std::int16_t, 5> PhaseMode{};  // per vehicle; units 1 and 2 use it
    std::array<double, 3> PhaseFactor{};
    std::array<UnitInputs, 3> Unit{};  // the typed phase inputs
    // The phase values the last solve left (the run's motion uses them).
    std::array<double, 3> PhaseDistance{}, PhaseTime{}, PhaseInitialSpeed{}, PhaseFinalSpeed{};

    std::array<double, 5> VehicleWidth{}, VehicleLength{}, LaneWidth{}, LaneOffset{};
    std::array<double, 5> ApproachDirection{};  // 360 - the typed angle
    std::array<double, 3> Prt{};
    std::array<double, 5> VehicleSpeed{};  // vehicles 3, 4 typed; 1, 2 = final speed in a run
    std::array<double, 5> StartDistance{};
    std::array<double, 5> NoseMarkDepth{};

    std::array<double, 4> TurnLateralFactor{}, TurnRadius{}, TurnMaxOffset{}, TurnStartTime{};
    std::array<double, 3> TurnProfile{};  // sets 1, 2: only from a file
    double TurnAngle1 = 90, TurnAngle2 = 0;
    std::int16_t TurnType1 = TurnNone;
    std::int16_t TurnSets = 0;
    bool Vehicle2Swerve = false;
    QString Vehicle2SwerveText;

    std::array<double, 3> DepartureAngle{};
    std::array<QString, 5> CrushFile{};
    std::array<QString, 3> TrackFile{};

    double ZoomDistance = 0, HorizontalOffset = 0, VerticalOffset = 0;
    double TotalTime = 5;
    std::int16_t TimeStepCode = 1;  // 1: 1/100 s, 2: 1/1000 s, 3: 1/10000 s
    std::int16_t CenterMode = 0;    // 0 "Auto", 1 "Centered"
    bool AutoTime = false;
    bool StopAtFinalSpeed = false;
    bool DamageOn = false;
    std::int16_t OutlineMode = 1;  // 1 outlines from the vehicle files, 0 generic shapes
};

// Exchanges the start time, lateral factor and maximum offset of turn sets 1 and 2
// (radii and angles stay).
void SwapTurnSets(StrideCase& c);

// Set 2 starting before set 1 is kept with the sets exchanged.
void OrderTurnSets(StrideCase& c);

}  // namespace molvane::zs
