#pragma once
// The data of the SMAC window as one model: the collision-simulation case a card deck
// carries (SmacCase: the 173 card fields twice, the damage codes, the four wheel
// tables and the switches and options some cards carry) and the window's own state
// (SmacWindowState). Pure data; the deck reader and writer, the unit conversions and
// the window work on it. A window binds its value labels to fields by index or by
// name (card_fields.h).

#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "smac/deck/card_fields.h"

namespace molvane::smac {

// The deck unit systems, named in a project deck after "*IUNITS=" and "*OUNITS=".
enum class DeckUnitSystem : std::int16_t { Default = 0, Original = 1, Metric = 2 };

using FieldValues = std::array<double, FieldSlots>;

// One entry of a wheel-force or steer table: its time (s) and the values of the
// right-front, left-front, right-rear and left-rear wheels.
struct WheelEntry {
    double time = 0, rf = 0, lf = 0, rr = 0, lr = 0;
    bool operator==(const WheelEntry&) const = default;
};

// The table of card 8 (wheel forces of vehicle 1), 9 (of vehicle 2), 10 (steer angles
// of vehicle 1) or 11 (of vehicle 2).
struct WheelTable {
    std::vector<WheelEntry> entries;  // entry e is entries[e - 1]; the count is the size
    bool tableOff = false;            // the card's table switch, written -1.0 ("Check1")
    // Checked ("T-Intvl"): the header's third time field is a time interval in
    // seconds; clear ("#Entries"): it is the number of entries ("Check2").
    bool timeInterval = false;
    bool thirdMode = false;  // the third box of the table ("Check13"), entry mode 2.0
    int count() const { return int(entries.size()); }
    bool operator==(const WheelTable&) const = default;
};
inline constexpr int WheelTableCount = 4;
// The card of table t (1..4) and the table of a card 8..11.
inline int WheelTableCard(int table) { return table + 7; }

enum class DamageSide : std::int16_t { None = 0, Front = 1, Rear = 2, Right = 3, Left = 4 };

// The options of card 9999, each the number of the option chosen in its group, or
// none chosen; TMOD, IND1 and IND2 are values (none: an empty label).
struct EndOfInputOptions {
    std::optional<int> NOTIRE, IRDUMP, IOPT3, IDUMP4, IOPTHP;
    std::optional<double> TMOD, IND1, IND2;
    bool operator==(const EndOfInputOptions&) const = default;
};

struct SmacCase {
    // Every numeric card field in the shown deck unit system (CardValues) and in the
    // DEFAULT system (DeckValues, the master copy); for every index but 87 and 96,
    // CardValues(i) is DeckValues(i) converted into DeckUnits (deck_units.h).
    FieldValues CardValues{};
    FieldValues DeckValues{};
    std::array<QString, 2> CdcCodes;  // fields 87 and 96, as text
    std::array<WheelTable, WheelTableCount> WheelTables;
    QString Subtitle;         // the "*SUBTITLE=" text
    bool TwoVehicles = true;  // "2 Vehicles" (else "1 Vehicle")
    DeckUnitSystem DeckUnits = DeckUnitSystem::Default;
    DeckUnitSystem OutputUnits = DeckUnitSystem::Default;
    bool Mirror = false;                      // card 12, " Mirror"
    bool FMovie = false;                      // card 13, " F-Movie"
    std::array<DamageSide, 2> DamageSides{};  // the damaged surface chosen for cards 80, 85
    EndOfInputOptions EndOptions;
    bool LmTransferDeck = false;  // the deck read last came from the linear momentum window

    WheelTable& table(int t) { return WheelTables[std::size_t(t - 1)]; }
    const WheelTable& table(int t) const { return WheelTables[std::size_t(t - 1)]; }
    // A field by name (card_fields.h); 0 for a name that is no field.
    double shown(QStringView name) const;
};

// A new window's case: the restitution constants and collision criteria the window
// starts with, everything else 0, two vehicles, DEFAULT units.
SmacCase NewSmacCase();

// The text a field shows (its value label): the plain decimal form of CardValues(i)
// without a zero before the point (".5", "-12.25", "3000"); the damage codes as text.
QString ShownText(const SmacCase& c, int index);
// The caption of a card field's number: its plain decimal text, or, where that would
// run past 20 characters (1e308 in a restitution constant, 1e-300 anywhere), the same
// number with a power of ten ("1e+308"), which reads back as the same value.
QString CardNumberCaption(double value);

// The wheelbase A + B and overall length XF + |XR| of both vehicles in deck units,
// each cut to `places` decimals: [A1 + B1, XF1 + |XR1|, A2 + B2, XF2 + |XR2|].
std::array<double, 4> VehicleLengthsOf(const SmacCase& c, int places);

// The window's own state besides the case (what the SMAC window's views and
// commands share). The names are the window's.
struct SmacWindowState {
    // Program mode: 1 normal; 2 while a run writes the deck as shown; 0 before the
    // first load.
    int DeckMode = 0;
    bool DeckDirty = false;   // a project deck is being written
    int DeckWriteMode = 0;    // 0 project deck, 2 engine input: what the last write wrote
    bool RunMode = false;     // from the run until Close or the window's close
    QString DeckFileName;     // the file the last write went to
    QString DatasetBaseName;  // "smacMO" after a run's write, else "LastFile.Si5"
    int CurrentVehicle = 1;   // 1 or 2: the vehicle the vehicle commands act on
    std::array<QString, 2> VehicleNames;
    int DrawDamage = 0;   // the outline is drawn with its crush profile
    int OptionsPage = 0;  // 0, or 2..5: the optional-card page shown
    std::array<double, 4> VehicleLengths{};
    std::array<double, 2> SceneCentre{};  // twips: half height, half width of the scene
    double SceneScale = 500;              // twips per foot, at most 500
    std::array<double, 16> ScenePositions{};
    bool AnimationRunning = false;
    bool CloseRequested = false;
    bool SceneViewOn = false, GraphViewOn = false, AnimationViewOn = false;
    bool RepeatMode = false, DemoMode = false;
    int GraphItem = 0;        // 0, 1 or 2: the vehicle of the graphs and damage view
    int GraphType = 0;        // 0 none, 1..6
    int DamageViewKind = 0;   // 0 none, 1 "Exemplar", 2 "SMAC", 3, 4 "CRUSH"
    int DamageViewScale = 0;  // picture units per foot
    std::array<double, 2> GraphOrigin{};
    double AnimationScale = 1, ViewCentreX = 0, ViewCentreY = 0;
    double InterfaceShiftX = 0, InterfaceShiftY = 0, ViewRotation = 0;
    double SlowMotion = 1, DisplayInterval = 0;
    bool BackgroundBitmapOn = false;
    QString BackgroundBitmapFile;
    // The animation's view as the scene's view buttons leave it and the player reads it
    // at each pass: "Zoom Ex" sets AutoFit (the scale fitted to the run), pan and zoom
    // clear it; the positioning protocol asks for PositionOnNextPass (the origin then
    // goes by the unscaled centre and the interface shift).
    bool AutoFit = true, PositionOnNextPass = false, PositioningStarted = false;
    bool EngineRunning = false;  // the engine this window started has not ended
    // The flags the scene controls set for the animation (its mode is DisplayInterval,
    // 0..8, the display interval options): the views at home (the animation fits itself), the hidden
    // read-outs and controls, the picture kept for the next set-up, the interface shift
    // asked to be applied by the next run.
    bool SceneHomeView = true;
    int HideReadouts = 0, HideAnimationControls = 0;
    bool KeepAnimationPicture = false;
    // The collision-interface positioning (Option10): the click on the animation it
    // waits for, the interface point clicked (picture units; 0 when none) and the
    // passes run since it was armed (PositioningStarted). From the second pass on a
    // left click no longer moves the interface point.
    enum class PositionClick { None, Interface, Target };
    PositionClick PositionClickAwaited = PositionClick::None;
    std::array<double, 2> InterfacePoint{};
    int PositioningStep = 0;
};

struct SmacModel {
    SmacCase deck = NewSmacCase();
    SmacWindowState window;
};

}  // namespace molvane::smac
