#pragma once
// The combined speed formula: S = sqrt(v1^2 + ... + vN^2) of up to fifteen speeds, and
// the minimum speed sqrt(2 f d g) from a drag factor and a distance. Pure: the typed
// case and the settings in, a named result out.

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::csf {

inline constexpr int MaxSpeeds = 15;

// The window's controls, named once: its inputs (Label array) and buttons (Command).
inline constexpr int SpeedCountInput = 1, EntryInput = 2, DragFactorInput = 3, DistanceInput = 4;
enum Button { AcceptEntry = 1, ClearAllEntries, TransferToEntry, CancelMinimum };
// Its panels (Frame array), the output row of the combined speed (Label1 and Label0;
// entries 1..15 follow it), the lines that prompt for an entry (Label106) and the
// minimum-speed panel's captions (Label105) and result (Label2).
enum Panel { SpeedsPanel = 1, MinimumPanel, EntriesPanel };
inline constexpr int CombinedRow = 0;
enum PromptLine { EnterLine = 0, EntryLine, ZeroLine, AcceptLine };
enum MinimumCaption { CountCaption = 0, FactorCaption, DistanceCaption, MinimumSpeedCaption, DistanceUnit };
inline constexpr int MinimumSpeedOutput = 0;

// The speeds accepted so far. Accept refuses a speed not above 0 and any speed once
// the stated number of speeds is reached.
struct SpeedList {
    int SpeedCount = 0;  // N as entered
    int AcceptedCount = 0;
    double SumOfSquares = 0;

    bool accept(double v);
    bool complete() const { return SpeedCount > 0 && AcceptedCount == SpeedCount; }
    double combined() const;
};

// What the user has typed: the number of speeds, the speed in the entry box, the
// minimum-speed panel's drag factor and distance (ft), and the speeds accepted so far.
struct CombinedSpeedCase {
    Quantity speedCount, entry;
    Quantity dragFactor, distance;
    SpeedList speeds;
};

struct CombinedSpeedResult {
    // Solved: the minimum speed formed (a drag factor and a distance above 0);
    // NotEnoughInputs otherwise. The combined speed is formed apart from it, once all
    // N speeds are in.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    Quantity combined;      // of the accepted speeds; blank until the list is complete
    Quantity minimumSpeed;  // ft/s; blank unless solved
    // A drag factor or distance below 0, said at its input (0 is one not given yet).
    std::vector<FieldNote> notes;
    // Why the number of speeds typed is no count (SpeedCountReason); empty when it is.
    QString countReason;
    bool solved() const { return status == SolveStatus::Solved; }
};

CombinedSpeedResult SolveCombinedSpeed(const CombinedSpeedCase& c, const Settings& s);

// The number of speeds from the typed value: rounded half to even; no value above
// 15 or below 0.
std::optional<int> SpeedCountFrom(double typed);
// Why a typed number of speeds is no count: more than the fifteen the list holds, or
// below 0. Empty for a count and for a number not typed.
QString SpeedCountReason(const Quantity& typed);

// The minimum speed in ft/s from a drag factor and a distance in ft; no value unless
// both are above 0.
std::optional<double> MinimumSpeed(double dragFactor, double distanceFt, double gravity);

}  // namespace molvane::csf
