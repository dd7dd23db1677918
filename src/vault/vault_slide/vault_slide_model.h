#pragma once
// The vault/slide case: a pedestrian, cyclist or motorcyclist leaves the separation
// point at the vault speed V and the launch angle A, flies without drag to the landing
// point (the vault, distance D) and slides on friction f to rest (distance S). The throw
// X = D + S and the vertical distance Y (negative below) are measured from separation.
// The solver works in one of five modes: the vault speed for a given angle, the
// friction factor for a given speed, the optimum angle (the least vault speed), and the
// high or the low angle at which a given speed throws X. Every search is bounded and
// reports failure. Pure: the typed case, the mode and the settings in, a named result
// out. Lengths in ft, speeds in ft/s, angles in degrees, times in seconds.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"
#include "core/table_output.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::vsi {

// The window's inputs (its Label array), named once.
inline constexpr int KeyFrame = 0, Throw = 1, Vertical = 2, Friction = 3, LaunchAngle = 4, VaultSpeed = 5;
inline constexpr int FirstCell = 6, LastCell = 20, KeyFrameTime = 21, RangePercent = 22, IntervalPercent = 23;
enum MenuRow { ThrowRow = 1, VerticalRow, FrictionRow, AngleRow, SpeedRow, MenuRows = SpeedRow };
// The window's own frames (with vault::MenuFrame and vault::TablesFrame) and commands.
enum VaultSlideFrame : int { InputFrame = 1, OutputFrame = 2, CommandFrame = 3, KeyFrameFrame = 4 };
enum VaultSlideCommand : int {
    OptimumCommand = 0,
    KeyFrameCommand = 1,
    FrictionCommand = 2,
    OpenCommand = 3,
    SaveCommand = 4,
    IterationCommand = 5,
    CancelMenuCommand = 6,
    MenuCommand = 7,
    FdCommand = 8,
    FdaAnimationCommand = 9,
    HelpCommand = 10,
    ReturnCommand = 11,
    AnimationCommand = 12,
    HighAngleCommand = 13,
    LowAngleCommand = 14,
    ClearTableCommand = 15,
    AutoFillCommand = 16,
};
// Dataout(i): the outputs. The throw split into its vault and its slide (distance and
// time), the iterations of a search, the slide's time and starting speed, the launch
// angle and the flight's heights, times and vertical speeds, the vault speed and the
// friction; each speed in the primary and the secondary unit.
enum VaultSlideOutput : int {
    TotalDistanceOut = 0,
    ThrowOut = 1,
    VerticalOut = 2,
    VaultDistanceOut = 3,
    SlideDistanceOut = 4,
    TotalTimeOut = 5,
    VaultTimeOut = 6,
    SlideTimeOut = 7,
    IterationsOut = 8,
    SlideSpeedTimeOut = 9,
    SlideSpeedPrimaryOut = 10,
    SlideSpeedSecondaryOut = 11,
    AngleOut = 12,
    HeightOut = 13,
    ApexDistanceOut = 14,
    ApexTimeOut = 15,
    VaultSpeedPrimaryOut = 17,
    VaultSpeedSecondaryOut = 18,
    FrictionOut = 19,
    DropToLandingOut = 20,
    FallTimeOut = 21,
    VerticalSpeedInitialPrimaryOut = 22,
    VerticalSpeedInitialSecondaryOut = 23,
    VerticalSpeedFinalPrimaryOut = 24,
    VerticalSpeedFinalSecondaryOut = 25,
};
// The output the copy option copies.
inline constexpr int CopiedOutput = VaultSpeedPrimaryOut;
constexpr int RowCell(int r) { return 3 * r + 3; }

// The time of one frame of the high-resolution animation file.
using molvane::KeyFrameSeconds;  // core/table_output.h

struct VaultSlideCase {
    Quantity keyFrame;    // starting key frame of the animation file (frames)
    Quantity throwX;      // ft
    Quantity vertical;    // ft, negative below separation
    Quantity friction;    // factor
    Quantity angle;       // degrees; blank on level ground: the optimum
    Quantity vaultSpeed;  // ft/s
    std::array<MenuCells, MenuRows + 1> cells{};
    Quantity rangePercent, intervalPercent;
};

enum class Mode { GivenAngle, Friction, Optimum, High, Low };
// "Output:  Given Angle", "Output:  Computed Friction", ...
QString ModeCaption(Mode m);

// The angle of least vault speed on level ground: tan 2A = 4f.
double LevelOptimumAngle(double f);

// One split of the throw into vault and slide.
struct Split {
    double angle = 0;          // degrees
    double vaultSpeed = 0;     // ft/s
    double vaultDistance = 0;  // ft
    double slideDistance = 0;  // ft
    double slideSpeed = 0;     // V cos A, ft/s
    int iterations = 0;        // passes of the vault-distance bisections
};

enum class SplitFailure {
    None,
    Unreachable,  // the angle cannot reach the landing height at the vault distance tried
    NoSettle,     // a bounded search ran out of passes
    NotFormed,    // a value could not be formed (a division by zero, an overflow)
};

// The vault distance that, with the slide from V cos A, throws X: a bisection on D in
// [0, upper] to 1e-9 ft of the throw (a relative 1e-12 for a throw too long for that),
// bounded by SplitPassLimit passes.
inline constexpr int SplitPassLimit = 400;
std::optional<Split> SplitThrow(double X, double Y, double f, double angle, double g, double upper,
                                SplitFailure* why = nullptr);

// The path of the vault for the vertical-speed and height results.
struct VaultPath {
    double flightTime = 0, levelTime = 0, descentTime = 0, maxHeight = 0, apexDistance = 0;
};
std::optional<VaultPath> ComputeVaultPath(double D, double Y, double V, double angle, double g);

struct VaultSlideResult {
    // NotEnoughInputs: no throw, or no friction factor to slide on; NoSolution: the mode
    // could not be computed (message says why).
    SolveStatus status = SolveStatus::NotEnoughInputs;
    Mode mode = Mode::GivenAngle;  // the mode the results belong to
    QString caption;               // the caption of the "Output" panel
    QString message;               // what could not be computed, for the message line
    Quantity iterations;
    Quantity throwX, vertical, angle, friction;
    Quantity vaultSpeed, slideSpeed;
    Quantity vaultDistance, slideDistance, totalDistance;
    Quantity vaultTime, slideTime, totalTime;
    Quantity maxHeight;      // above separation
    Quantity dropToLanding;  // from the highest point down to the landing height
    Quantity apexDistance, apexTime, fallTime;
    Quantity verticalSpeedInitial, verticalSpeedFinal;
    Quantity keyFrameTime;  // s
    std::optional<VaultPath> path;
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};

// The run of the window in `requested` mode. A mode that needs a vault speed falls back
// to the given angle without one ("Requires Vault Speed Input!"); a high or low angle
// the speed cannot give shows "Unable to Compute with current inputs (Vault Speed)!"
// and the optimum. A speed whose vault alone is longer than the throw gives a slide
// of negative length and a negative friction factor, shown as they are.
VaultSlideResult SolveVaultSlide(const VaultSlideCase& c, Mode requested, const Settings& s);

// The optimum search alone (the tables and the uncertainty runs use it too).
std::optional<Split> OptimumSplit(double X, double Y, double f, bool levelRule, double g, SplitFailure* why = nullptr);

}  // namespace molvane::vsi
