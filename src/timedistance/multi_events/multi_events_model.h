#pragma once
// A vehicle followed through a chain of motions: the multiple-events window (events
// entered forward in time, each starting at the speed the one before it ends) and
// the multiple-surfaces window (surfaces entered backward in time, each ending at the
// speed the one entered before it starts). One model serves both; the
// `DirectionPolicy` holds everything in which they differ.
//
// Everything here is pure: the window passes the values its inputs hold and the
// settings in, and gets values and texts back. `SolveEvents` solves the event on the input panel only; the
// chain is built by carrying one event's speed into the next event's inputs
// (`PrepareNextEventInputs`) before that one is solved.
//
// Internal units: ft, s, ft/s, factors of g, grades as fractions (rise over run),
// braking in percent.

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"
#include "timedistance/common/kinematic_unit_solver.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdme {

// ---- Inputs and events ------------------------------------------------------------

// The eight inputs, as the window's Label(1)..Label(8) and the file records number them.
inline constexpr int InputCount = 8;
enum EventInput : int {
    MuInput = 1,        // "Mu": friction of the test surface, or the acceleration factor
    GradeTestInput,     // "Grade" of the test surface, fraction
    GradeSceneInput,    // "Grade" of the scene, fraction
    BrakingInput,       // "Braking", percent
    DistanceInput,      // "Distance", ft
    TimeInput,          // "Time", s
    SpeedInitialInput,  // "Speed (Initial) ", ft/s
    SpeedFinalInput,    // "Speed (Final)", ft/s
};
// The window's other two inputs: the iteration table's interval and "Re Do from Event".
inline constexpr int IntervalInput = 0, RedoInput = 9;

// What the eight inputs show (index 0 unused): each input's text and the value it
// keeps, in the unit the input shows it in (the text may show it cut to the decimals);
// a blank value: the input is empty.
struct ShownInputs {
    std::array<QString, InputCount + 1> texts;
    std::array<Quantity, InputCount + 1> values;
};

// EventMode, as the case files code it.
inline constexpr std::int16_t ModeNotChosen = 0, ModeAcceleration = 1, ModeDeceleration = 2, ModeConstantSpeed = 3;

// The motion of a file's mode: 1 acceleration, 3 constant speed, anything else
// deceleration (an event without a mode is solved as a deceleration).
KinematicMotion MotionOfMode(int mode);

struct EventData {
    std::int16_t EventMode = ModeNotChosen;
    double EventMu = 0, EventGradeTest = 0, EventGradeScene = 0, EventBraking = 0;
    double EventDistance = 0, EventTime = 0, EventSpeedInitial = 0, EventSpeedFinal = 0;
    double EventLevelFactor = 0;  // "f (Level)", written by the solver
    double EventDragFactor = 0;   // "f (Drag)", written by the solver
    // The value each input showed when the event was solved or read, in the unit it
    // was shown in; a blank value marks the input blank.
    std::array<Quantity, InputCount + 1> EventInputShown;
    // The value each input was given (typed, read or handed over), in internal units;
    // blank where EventInputShown is. The solve replaces an input's array value where
    // it works out more than it was given (a time beside distance and both speeds);
    // the case file keeps what was given.
    std::array<Quantity, InputCount + 1> EventInputGiven;
    double EventImportValue = 0;  // CSV import: field 8 of the event's line as read

    // The numeric array of input k (1..8); any other k gives a scratch value.
    double& input(int k);
    double input(int k) const;
    bool blank(int k) const { return k < 1 || k > InputCount || EventInputShown[std::size_t(k)].blank(); }
    // Inputs to 0 and their texts empty; the mode and the two factors are left.
    void clearInputs();
};

// ---- Direction policy ---------------------------------------------------------------

enum class ChainDirection {
    Forward,   // events: the first entered is the first in time
    Backward,  // surfaces: the first entered is the last in time
};

struct DirectionPolicy {
    ChainDirection direction = ChainDirection::Forward;
    // The input of a new event that takes the chained speed (7 initial, 8 final), and
    // whether it is locked against clicks.
    int chainedInput = SpeedInitialInput;
    bool chainedInputLocked = true;
    int maxEvents = 250;                  // "Add Event" hides itself at this count
    int clearCount = 250;                 // events emptied by ClearAllEvents
    bool storeBlankBraking = false;       // resize stores an empty braking as "100"
    bool csvReversed = false;             // first CSV surface line becomes the last event
    bool honoursTdcaf = true;             // TdcafToTdme read by the load
    bool dataTableFirstPageOnly = false;  // the event data table always shows page 1

    // Words and names.
    QString word;                      // "Event" / "Surface"
    QString wordPlural;                // "Events" / "Surfaces"
    QString windowCaption;             // "Time-Distance Multiple Events"
    QString extension;                 // ".td3" / ".tds"
    QString dialogExt;                 // "TD3" / "TDS"
    QString dialogTitle;               // "Time Distance Multiple Events File"
    QString dialogFilter;              // "Time Distance Multiple Events (*.td3) files|*.td3"
    QString csvDialogTitle;            // "Time Distance Multiple Events (.csv) File" (shown after "Open ")
    QString csvDialogFilter;           // "TDME (*.csv) files|*.csv"
    QString openCaption, saveCaption;  // "Open .TD3 File", "Save .TD3 File"
    QString addCaption;                // "Add Event"
    QString redoCaption;               // "Re Do from Event"
    QString controlFrameCaption;       // "Event Control"
    QString modeFrameCaption;          // design caption of Frame(2): "Time Distance - ME"
    QString dataScreenCaption;         // "Time Distance Multiple Events Data Screen"
    QString limitCaption;              // "Event (Max: 250)"
    QString directionNote;             // Label24
    QString helpAnchor, helpPdf;       // "#Module5", "motd3.pdf"
    QString outputName;                // "TDME": "TDMEO.out", "TDMEC.csv", "TDMES.asc"
    QString outputTitle;               // "Molvane Time-Distance Multiple Events"
    QString outputButtonCaption;       // "TDME Output File"

    // "LastFile.td3" / "LastFile.tds".
    QString lastFileName() const;

    static const DirectionPolicy& Events();
    static const DirectionPolicy& Surfaces();
};

// ---- The case ---------------------------------------------------------------------

struct MultipleEventsCase {
    // events[k - 1] is event k; the size is the capacity, never made smaller by a
    // shorter count (dropped events keep their old contents until emptied).
    std::vector<EventData> events = std::vector<EventData>(1);
    int EventCount = 1;
    int CurrentEvent = 1;
    // Sums of EventDistance and EventTime over events 1 to CurrentEvent, as the
    // solver last formed them.
    double TotalDistance = 0, TotalTime = 0;

    int EventCapacity() const { return int(events.size()); }
    // Event k (from 1). The non-const form grows the capacity to k; the const form
    // gives an empty event for k outside the capacity.
    EventData& event(int k);
    const EventData& event(int k) const;
};

// Normalises the count (below 1 becomes 1), grows the capacity to it, and makes the
// last event the current one.
void SetEventCount(MultipleEventsCase& c);

// Empties the inputs of the first `policy.clearCount` events (modes and factors
// left) and leaves one event, shown as event 1 of 1.
void ClearAllEvents(MultipleEventsCase& c, const DirectionPolicy& policy);

// "Add Event": one more event, made the current one. False, and nothing changed,
// when the list is full (policy.maxEvents).
bool AddEvent(MultipleEventsCase& c, const DirectionPolicy& policy);
// Whether "Add Event" is still shown at this count.
bool AddEventShown(int EventCount, const DirectionPolicy& policy);

// "Re Do from Event": the number typed (nearest whole number, halves to the even
// neighbour; 0, less or empty count as 1). Empty when the number is above EventCount:
// there is no such event to enter again, and "Confirm" changes nothing.
std::optional<int> RedoEventNumber(const Quantity& typed, int EventCount);
// Makes event n the last event (the later ones are dropped); the window then runs
// PrepareNextEventInputs. n outside 1..EventCount changes nothing and gives false.
bool RedoFromEvent(MultipleEventsCase& c, int n);

// ---- Captions ---------------------------------------------------------------------

struct EventCaptionTexts {
    QString modeFrame;           // Frame(2): "Time Distance - Event 2 of 5"
    QString outputFrame;         // Frame(4): "Output - Event 2 of 5"
    bool totalsVisible = false;  // Frame(5), from event 2 on
    QString totalsFrame;         // "Output - Totals for Events 1 to 2"
    QString eventsButton;        // Command2(2): "Events 1 - 2"
    QString currentNumber;       // Label17: "2"
};
EventCaptionTexts ShowEventCaptions(int CurrentEvent, int EventCount, const DirectionPolicy& policy);

// The inputs of a new last event (event EventCount): all empty but the chained one,
// which holds the chained speed of the event before, whole, in the primary speed unit
// (shown in the configured decimals, no unit, no blank). `chainedEnabled` false: the
// label takes no clicks.
struct NextEventInputs {
    ShownInputs shown;
    int chainedInput = SpeedInitialInput;
    bool chainedEnabled = true;
};
NextEventInputs PrepareNextEventInputs(const MultipleEventsCase& c, const DirectionPolicy& policy, const Settings& s);

// The inputs of event k when it is brought onto the panel by "<", ">" or the walk
// after loading: blank inputs empty; Mu, distance and speeds in the configured units.
// Every input keeps the whole value (a case read, a hand-over, a solve go on from it)
// and shows it in the configured decimals.
ShownInputs NavigationInputs(const MultipleEventsCase& c, int k, const DirectionPolicy& policy, const Settings& s);

// The inputs of the last event when the window is resized; an empty braking shows
// "100" (the surfaces window also stores it: shown 100, EventBraking 100).
ShownInputs ResizeInputs(MultipleEventsCase& c, int k, const DirectionPolicy& policy, const Settings& s);

// ---- Solver -----------------------------------------------------------------------

// The input panel: the value each input holds, in the unit it shows it in (blank: the
// input is empty), bound to Label(1)..Label(8), and the mode chosen.
struct EventPanel {
    std::array<Quantity, InputCount + 1> inputs;  // by EventInput (element 0 unused)
    int selectedMode = 0;                         // the selected Option1 element, 1..3; 0 when none
};

// The totals panel. Each field is set only when the solve reached it; an unset field
// keeps what its label showed.
struct EventTotals {
    std::optional<QString> distance, time;                // Label18, Label19
    std::optional<QString> speedPrimary, speedSecondary;  // Label20, Label21
    std::optional<QString> averageFactor;                 // Label28 (leading blank)
    std::optional<QString> ratePrimary, rateSecondary;    // Label29, Label30
    double AverageFactor = 0;
};

struct EventsSolution {
    // Solved; NotEnoughInputs: the event is not determined (no factor, fewer than two
    // known quantities, neither distance nor time at constant speed); NoSolution: the
    // inputs admit no motion (an arithmetic fault). A deceleration past its stop is
    // solved: its final speed is below 0. Unless Solved the Data labels are empty.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    // Why the event gives no results, by panel input: a factor or braking of 0 or
    // below, a braking above 100, a distance, time or speed below 0; `impossible` when
    // the inputs solve to a result no event can have (not finite, too large, a time,
    // factor or rest value below 0).
    std::vector<FieldNote> notes;
    bool impossible = false;
    // Where an event that solves to no possible result can name the input it comes
    // from without a note of its own: the first input whose value cannot be shown
    // plainly; 0 when none.
    int impossibleInput = 0;
    // An event with its factor that is not determined: how many more of distance,
    // time and speeds it needs ("Increase by 1"), for the message line.
    QString countMessage;
    // No mode was selected or stored: deceleration was chosen and the window selects
    // its option.
    bool modeDefaulted = false;
    std::int16_t mode = ModeDeceleration;  // the event's mode as solved
    std::array<QString, 17> Data;          // Data1..Data16
    double RestDistance = 0, RestTime = 0;
    EventTotals totals;
    // "Add Event" enabled (CurrentEvent >= EventCount); unset: keeps its state.
    std::optional<bool> addEventEnabled;
    // The whole run completed: a shown graph is to be redrawn.
    bool complete = false;
};

// Solves event CurrentEvent of `c` from the panel: stores its mode, input texts and
// values, completes distance, time and speeds, and totals events 1 to CurrentEvent.
EventsSolution SolveEvents(MultipleEventsCase& c, const EventPanel& panel, const DirectionPolicy& policy,
                           const Settings& s);

// The texts a typical event's results and totals take (each value -888.8888 in its
// unit), in the labels the solve fills: the room the output panels keep before the
// first results come.
struct EventResultTexts {
    std::array<QString, 17> Data;  // index 1..16
    EventTotals totals;
};
EventResultTexts TypicalResultTexts(const Settings& s);

}  // namespace molvane::tdme
