#pragma once
// The per-frame paths of the vehicles: vehicle 1's manoeuvres (swerve, swerve and
// return, swerve-return-swerve), vehicle 2's swerve, and the straight runs of
// vehicles 3 and 4. Pure functions of the run state; drawing uses what they leave.
//
// Units: ft, s, ft/s, degrees; lateral offsets are signed, negative = up (a left turn).

#include <array>

namespace molvane::zs {

struct StrideCase;

// One frame's motion inputs for a vehicle.
struct FrameMotion {
    double t = 0;          // run time
    double step = 0.01;    // the frame's time step
    double prevSpeed = 0;  // last positive speed before this frame's update
    double speed = 0;      // this frame's speed
    double distance = 0;   // straight-line distance travelled since t = 0
};

// Vehicle 1's manoeuvre state through one run.
struct Vehicle1Turn {
    double arcRadius = 0;
    bool radiusKnown = false;
    bool started = false, ended = false, returnEnded = false, angleReached = false;
    double startDistance = 0, arcDistance = 0, runOut = 0;
    double heading = 0, finalHeading = 0, bodyHeading = 0;
    double forward = 0, lateral = 0, returnOffset = 0;
    int sign = 1;
    double headingCos = 1, headingSin = 0;
    // After the first manoeuvre ends at its maximum offset: where it ended and how
    // far the vehicle has gone on straight since.
    double endDistance = 0, endLateral = 0, straightAfterEnd = 0;
    // What the frame leaves: distance along the x axis and the lateral offset shown.
    double distance = 0, shownLateral = 0;
};

// Starts vehicle 1's turn state for a run: the radius input of the turn type when
// given (Swerve: set 1; "S && R && S": set 2).
Vehicle1Turn StartVehicle1Turn(const StrideCase& c, bool radius1Given, bool radius2Given);

// Vehicle 1's place in this frame. `factors` are the working lateral factors.
void PlaceVehicle1(const StrideCase& c, const std::array<double, 3>& factors, const FrameMotion& m, double gravity,
                   Vehicle1Turn& s);

// Vehicle 2's swerve state through one run.
struct Vehicle2Turn {
    double arcRadius = 0;
    bool started = false, angleReached = false;
    double startDistance = 0, arcDistance = 0, runOut = 0, heading = 0, finalHeading = 0;
    double forward = 0, lateral = 0, mirrorBase = 0;
    int sign = 1;
    double headingCos = 1, headingSin = 0;
    double sweep = 360;  // heading change from the approach direction to the exit angle
    double approachCos = 1, approachSin = 0;
    // What the frame leaves: distance along the path and the figure centre's offsets
    // from the reference point (ft, subtracted from the reference point).
    double distance = 0, along = 0, cross = 0;
};

// Vehicle 2's turn state for a run: sweep and the cleaned approach direction.
Vehicle2Turn StartVehicle2Turn(const StrideCase& c);

void PlaceVehicle2(const StrideCase& c, const FrameMotion& m, Vehicle2Turn& s);

// Vehicles 3 and 4: distance run at constant speed from the start of the run.
double ConstantSpeedDistance(const StrideCase& c, int vehicle, double t);

}  // namespace molvane::zs
