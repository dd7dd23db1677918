#pragma once
// The animation file (".zsd"): one animation case as plain text, read back value by
// value in the order written. It has no format marker; its first value is the vehicle
// count. The window saves and loads it; the crossing-path and minimum-separation
// windows hand their case over in it through `AnimationFile`.

#include <QtCore/QString>
#include <array>
#include <cstdint>

#include "animation/stride/stride_model.h"
#include "core/case_file.h"

namespace molvane::zs {

inline constexpr const char* AnimationFileExtension = ".zsd";
inline constexpr const char* CrossingPathTransferName = "CAA2ZSTRIDExfer.zsd";
inline constexpr const char* MinimumSeparationTransferName = "MSD2ZSTRIDExfer.zsd";

// The layout every writer of the file uses.
struct AnimationFile {
    // Writes the case in the file's layout: blank unit inputs as their markers (a blank
    // distance, time or radius as 0, a blank speed as the blank marker), reserved
    // numbers as 0.
    static void write(CaseWriter& w, const StrideCase& c);

    // Reads a whole file into `c`. The case changes only when the file reads through
    // the track records; the turn tail after them is optional (missing values are 0).
    // A vehicle count above four, a value that cannot be read or a file that ends
    // before the tail leave `c` as it was and give false.
    static bool read(CaseReader& r, StrideCase& c);
};

// One vehicle of a case another window hands over, in internal units.
struct HandOverVehicle {
    std::int16_t motion = PhaseDeceleration;  // the phase coding of this window
    double startDistance = 0;                 // initial conditions "Distance", ft
    double speed = 0;                         // initial conditions "Speed", ft/s
    double width = 0, length = 0;             // ft
    double storedAngle = 0;                   // 360 minus the angle shown
    double prt = 0;                           // perception-reaction time, s
    double initialSpeed = 0, finalSpeed = 0;  // unit inputs, ft/s, written as they are
    double factor = 0;                        // unit input "Factor", g
};

// A two-vehicle case handed over by another window: what differs between senders.
struct AnimationHandOver {
    std::array<HandOverVehicle, 2> vehicles{};
    double horizontalOffset = 50;  // ft
    double totalTime = 0;          // s (0: no limit; the window takes 5 for less)
    double turnAngle1 = 0;         // vehicle 1's turn angle, degrees
};

// The case every hand-over writes: two vehicles with the given values, the view on
// "Auto" at a zoom distance of 50 ft with no vertical offset, "Auto Time (1/10000)"
// and the damage display on, no turn manoeuvre, no unit distance or time, no vehicle
// or track files, vehicle 2 not swerving.
StrideCase AnimationHandOverCase(const AnimationHandOver& h);

// Saves the case (turn sets put in order first, which the case keeps).
SaveResult SaveAnimationFile(const QString& path, StrideCase& c);

// Loads the file into `c`; false (and `c` unchanged) when it is missing or unreadable.
// `refusal` receives a message for the user when the file exists but could not be read.
bool LoadAnimationFile(const QString& path, StrideCase& c, QString* refusal = nullptr);

}  // namespace molvane::zs
