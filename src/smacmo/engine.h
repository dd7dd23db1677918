#pragma once
// The planar simulation of one or two vehicles: rigid bodies on linear tyres limited
// by road friction, and a deformable layer sampled by radial rays for the collision.
// Records are kept in output units: ft, ft/s, ft/s^2, deg, deg/s, mph.

#include <array>
#include <string>
#include <vector>

#include "smacmo/deck.h"

namespace smacmo {

struct WheelRecord {
    double x = 0, y = 0;  // ground position of the patch, ft
    bool sliding = false;
    double steer = 0;   // deg
    double load = 0;    // lb
    double mu = 0;      // friction available
    double demand = 0;  // resultant force / load
};

struct VehicleRecord {
    double x = 0, y = 0, psi = 0;        // ft, ft, deg
    double u = 0, v = 0, r = 0;          // ft/s, ft/s, deg/s (vehicle axes)
    double ax = 0, ay = 0;               // ft/s^2, vehicle axes
    double delta_v = 0;                  // mph since the start of the contact in progress, or of the last one
    double vx = 0, vy = 0;               // ft/s, ground axes
    double gax = 0, gay = 0;             // ft/s^2, ground axes
    double velocity_angle = 0;           // deg, atan2(v, u)
    std::array<WheelRecord, 4> wheel{};  // RF, LF, RR, LR
};

struct Record {
    double t = 0;
    int phase = 0;  // 0 trajectory, 1 collision, 2 separation
    std::array<VehicleRecord, 2> vehicle{};
    double px = 0, py = 0;  // system linear momentum, lb s
    double hz = 0;          // angular momentum about the origin, lb in s
    double energy = 0;      // kinetic energy, in lb
};

// One ray of a vehicle's deformable layer.
struct Ray {
    double angle = 0;       // deg in (-180, 180], vehicle axes
    double r0 = 0;          // undeformed radius, in
    double length = 0;      // outline length it stands for, in
    double dmax = 0;        // largest deflection of its layer, in
    double permanent = 0;   // permanent crush, in
    double other_dmax = 0;  // largest deflection of the other vehicle's layer met at its end, in
    int side = -1;          // side of the other outline its end went in by (front, rear, right,
                            // left), -1 while its end is outside
};

// One contact: the steps in which the vehicles touch, with gaps shorter than ContactGap
// taken as part of it. A run of several contacts
// (a secondary impact, a side slap after a spin) gives each its own figures, so the tyre
// forces between them count for neither.
// Contacts closer in time than this are one (s).
inline constexpr double ContactGap = 0.05;

struct Contact {
    double start = 0, end = 0;                       // s: its first step, and the end of its last
    std::array<std::array<double, 2>, 2> impulse{};  // lb s, vehicle axes at each step
    std::array<double, 2> pdof{};                    // deg, 0 ahead, positive from the right
    std::array<double, 2> delta_v{};                 // mph: |V at its end - V at its start|
};

struct Result {
    int vehicles = 1;
    std::vector<Record> records;  // every record, for a run without a sink
    std::size_t record_count = 0;
    Record last{};  // the last record
    double end_time = 0;
    bool at_rest = false;  // ended because every vehicle rests, else at TF
    long steps = 0;
    bool contact = false;
    double contact_time = 0;
    std::array<VehicleRecord, 2> at_contact{};
    std::array<std::array<double, 2>, 2> impulse{};  // collision impulse of every contact, lb s, vehicle axes
    std::array<double, 2> pdof{};                    // deg, 0 ahead, positive from the right
    std::array<double, 2> delta_v{};                 // mph, from first contact to the end of the last
    std::vector<Contact> contacts;                   // each contact, in the order of time
    std::array<std::vector<Ray>, 2> rays;
};

struct RunError {
    int exit_code = 0;  // 0 none, 3 non-finite state
    std::string message;
    unsigned vehicles = 0;  // a non-finite state: the vehicles it is charged to (bit 0 vehicle 1)
};

// Takes each record as the run makes it, so that a long run need not hold them.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    // False stops the run (exit code 1); the sink keeps its reason.
    virtual bool take(const Record& record) = 0;
};

// Runs the deck. On a non-finite state the error carries exit code 3. With a sink
// the records go to it and `result.records` stays empty.
RunError simulate(const Deck& deck, Result& result);
RunError simulate(const Deck& deck, Result& result, RecordSink* sink);

// The undeformed radius of the outline XR..XF by +-YS at a vehicle-axis angle (rad).
double outline_radius(double xf, double xr, double ys, double angle);
// The same along the unit direction (c, s).
double outline_radius_along(double xf, double xr, double ys, double c, double s);

}  // namespace smacmo
