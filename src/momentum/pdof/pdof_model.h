#pragma once
// The PDOF triangle window's model: its angle frame, the two-unknown momentum
// solutions and the formula texts they show, and SolvePdof, the window's one
// computation over them.
//
// Internal frame: every angle is stored with the user's convention taken out and the
// whole picture turned by the case's offset angle, so that vehicle 1's approach
// angle A1 is always stored as 180 degrees. Approach angles point back along the
// path (the travel before impact is A - 180), departure angles along the travel.
// Speeds are ft/s, weights lb.

#include <QtCore/QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::pdof {

// Input indices, as the window's value fields carry them.
enum Input : int { A1 = 1, A2, A3, A4, V1, V2, V3, V4, W1, W2, DeltaVx = 13, PdofInput = 14, Slip = 15 };
inline constexpr int InputCount = 10;

// The window's other controls by name, as its layout numbers them.
namespace ctl {
// Frame(n)
inline constexpr int ButtonFrame = 0, ModeFrame = 1, CgTrackFrame = 2, InputFrame = 3, OutputFrame = 4, RootFrame = 5,
                     HeadingFrame = 6, DeltaVFrame = 10;
// Option1: the mode; Option2: the view; Option3: the CG tracks; Option4: the palette.
inline constexpr int ZadaDidi = 1, Omni = 2;
inline constexpr int VelocityView = 1, DeltaVView = 2, VectorSumView = 3, FormulaView = 4;
inline constexpr int TracksAligned = 0, TracksApart = 1, TracksCross = 2;
inline constexpr int SystemColours = 0, OwnColours = 1;
// Check2: the vehicles of ZADA Didi.
inline constexpr int Vehicle1 = 1, Vehicle2 = 2;
// Command(n)
inline constexpr int OpenFile = 0, SaveFile = 1, ExecuteDeltaV = 2, Swap = 3, ToLinearMomentum = 4, CancelDeltaV = 5,
                     LastFile = 6, Mirror = 7;
// CommandT: the two roots; CommandH: the heading answers.
inline constexpr int FirstRoot = 1, SecondRoot = 2, Yes = 1, No = 2;
// Labelout(n) and its caption Labela(n): outputs 1..10 show the inputs A1..W2 as
// solved, then each vehicle's PDOF, the closing and separation values, each vehicle's
// delta-V and the restitution lines.
inline constexpr int Pdof1Output = 11, Pdof2Output = 12, ClosingAngleOutput = 13, SeparationAngleOutput = 14,
                     ClosingSpeedOutput = 15, SeparationSpeedOutput = 16, DeltaV1Output = 17, DeltaV2Output = 18;
inline constexpr int PdofOutput(int v) { return Pdof1Output - 1 + v; }
inline constexpr int DeltaVOutput(int v) { return DeltaV1Output - 1 + v; }
inline constexpr int RestitutionOutput = 19, RetainedOutput = 20, OutputCount = 20;
// Label25: the formula lines of the third angle.
inline constexpr int ThirdFormula = 3, ThirdFormulaWithData = 4;
}  // namespace ctl

inline bool IsApproach(int k) { return k == A1 || k == A2; }
inline bool IsAngle(int k) { return k >= A1 && k <= A4; }
inline bool IsSpeed(int k) { return k >= V1 && k <= V4; }
inline bool IsWeight(int k) { return k == W1 || k == W2; }
// Vehicle v's (1, 2) approach and departure angles and speeds.
inline constexpr std::array<int, 4> InputsOf(int v) { return {A1 - 1 + v, A3 - 1 + v, V1 - 1 + v, V3 - 1 + v}; }

// The typed case: what the user typed, speeds in ft/s, weights in lb, angles in degrees
// as typed in the user's angle convention (`convention` says which: a change of the
// setting expresses them anew, see ExpressAnglesIn). The frame the solve works in is
// derived from it (StoredFrame). A blank field is kept apart from 0.
struct AngleConvention {
    bool rightHand = false, heading = true;
    bool operator==(const AngleConvention&) const = default;
    static AngleConvention Of(const Settings& s);
};
struct PdofCase {
    Quantity a1, a2, a3, a4;   // approach (A1, A2) and departure (A3, A4) angles
    Quantity v1, v2, v3, v4;   // approach (V1, V2) and departure (V3, V4) speeds
    Quantity w1, w2;           // weights
    Quantity deltaV;           // the delta-V panel: "DeltaV (X)"
    Quantity pdof, slipAngle;  // "PDOF1", "Slip Angle", degrees
    // The frame's turn: derived from A1 when it is given, kept from the last A1 (or the
    // file) while A1 is blank.
    double offset = 0;
    AngleConvention convention;
    // The field of input k (1..10, DeltaVx, PdofInput, Slip).
    Quantity& input(int k);
    const Quantity& input(int k) const { return const_cast<PdofCase*>(this)->input(k); }
};

// The stored inputs 1..10 in the internal frame (A1 as 180, speeds ft/s, weights lb; a
// blank is 0) and the frame's offset. `placeholderZero`: a blank A1 counts as a typed 0
// (Omni mode, where its field shows "See ToolTip").
struct StoredInputs {
    double offset = 0;
    std::array<double, 11> value{};
};
StoredInputs StoredFrame(const PdofCase& c, bool placeholderZero, const Settings& s);
// The case's angles expressed in the convention `s` holds (its internal frame kept).
void ExpressAnglesIn(PdofCase& c, const Settings& s);
// The case of a file's values (internal frame, offset): angles in the user's
// convention, blanks as blanks.
void SetFromStored(PdofCase& c, double offset, const std::array<std::optional<double>, 11>& values, const Settings& s);

// Why vehicle `v` (1, 2) shows no delta-V or PDOF: a speed of it at 0 or below.
inline QString NoDeltaVNote(int v) { return QStringLiteral("Not above 0: no delta-V or PDOF for vehicle %1").arg(v); }

// ---- Angle frame -----------------------------------------------------------------------

// The offset that stores the typed A1 as 180.
double OffsetFromA1(double typedA1, const Settings& s);
// A typed angle (the user's convention) into the internal frame, and back.
double AngleIn(int index, double typed, double offset, const Settings& s);
double AngleOut(int index, double stored, double offset, const Settings& s);
// Omni solutions need the left-hand system with heading approach angles.
bool OmniConventionOk(const Settings& s);
inline const QString OmniConventionMessage = QStringLiteral(
    "Left Hand Coordinate System / Heading Angle configuration is mandatory for 360 DI Ruzi.  To change goto "
    "Setup > Molvane.");

// ---- Two unknown speeds (sine law) ---------------------------------------------------------

// Working values of one solution. Angles internal, speeds ft/s (index 1..4 for
// V1..V4), weights lb (their absolute values).
struct SpeedPairInput {
    double a1 = 180, a2 = 0, a3 = 0, a4 = 0;
    std::array<double, 5> v{};
    double w1 = 0, w2 = 0;
};
struct SolvedSpeed {
    int index = 0;                // input index V1..V4
    std::optional<double> value;  // ft/s; absent when a divisor sine is 0
    QString formula;              // the formula in symbols
    QString withData;             // the same with the numbers put in; empty when not formed
};
struct SpeedPairResult {
    bool matched = false;  // a pair of ticked speed boxes was found
    SolvedSpeed first, second;
};
// `unknown[k]` tells whether the box of input k (1..8) is ticked. The pairs are
// tried in a fixed order; the first whose two boxes are ticked is solved. The
// second unknown is solved with the first one's value; the formula texts show
// copies cut to the display precision, never the working values themselves.
SpeedPairResult SolveSpeedPair(const std::array<bool, 9>& unknown, const SpeedPairInput& in, const Settings& s);

// ---- Unknown angles (momentum triangle) -------------------------------------------------

inline const QString NoTriangleMessage = QStringLiteral("DATA ENTRY ERROR - NO TRIANGLE POSSIBLE");
inline const QString RootPromptCaption = QStringLiteral("Ambiguous Case - Select correct quadratic root:");
inline const QString HeadingQuestion =
    QStringLiteral("Is the Relative Heading Angle between V1 and V2 greater than 90 degrees?");
inline const QString ProprietaryText = QStringLiteral("Proprietary Algorithm");

// The two positive roots of an ambiguous triangle, the larger first.
struct RootPair {
    double root1 = 0, root2 = 0;
    bool operator==(const RootPair&) const = default;
};
// The user's answer to one root prompt: it applies only to the prompt it answers
// (the same two roots), never to a later, different one.
struct RootAnswer {
    RootPair prompt;
    bool first = true;  // root1 chosen, else root2
};

// The triangle frame: TriangleAngle1..4 (index 1..4) and whether it is taken the
// other way round.
struct TriangleFrame {
    std::array<double, 5> t{};
    bool mirrored = false;
};
// The frame of the stored angles (a2Shown is A2 as the user's field shows it).
TriangleFrame PrepareTriangleFrame(double a2, double a2Shown, double a3, double a4);

struct TriangleInput {
    TriangleFrame frame;
    std::array<double, 5> speed{};  // speed copies V1..V4 (ft/s) the momenta are formed from
    double w1 = 0, w2 = 0;
    std::array<bool, 9> unknown{};  // ticked boxes 1..8
    double cgTrackSign = 1;         // +1 paths do not cross, -1 cross, 0 aligned
};
enum class TriangleStatus {
    Solved,        // the case ran (or none matched): the common end follows
    NoTriangle,    // the data give no triangle: the message is shown, nothing written
    NeedsRoot,     // two triangles are possible: the user must choose a root
    NeedsHeading,  // unknown A2 and V1: the user must say whether V1 and V2 head more than 90 apart
};
struct TriangleResult {
    TriangleStatus status = TriangleStatus::Solved;
    TriangleFrame frame;            // with the solved angles written in
    std::array<double, 5> speed{};  // the speed copies (a case may set one)
    RootPair prompt;                // the roots to offer when NeedsRoot
};
// Solves the ticked case. `answer` is used only when it answers the prompt this
// solve meets; `headingOver90` answers HeadingQuestion, which the one case that needs
// it meets after any root choice: absent, that solve ends with NeedsHeading.
TriangleResult SolveTriangle(const TriangleInput& in, const std::optional<RootAnswer>& answer,
                             std::optional<bool> headingOver90);

// The angle between sides x and y of a triangle whose third side is z; absent when
// the sides give no triangle (a cosine beyond +-1, a zero side).
std::optional<double> TriangleAngle(double x, double y, double z);

// The speed that the common end of an unknown-angle solution solves from the four
// triangle angles, with its formula texts.
struct TriangleSpeed {
    int index = 0;
    std::optional<double> value;
    QString formula, withData;
};
// Runs the rows V1..V4 whose boxes are ticked (a later row uses an earlier result).
std::vector<TriangleSpeed> SolveTriangleSpeeds(const std::array<bool, 9>& unknown, const TriangleFrame& f,
                                               std::array<double, 5> speed, double w1, double w2, const Settings& s);

// ---- The whole solve -------------------------------------------------------------------------

// What the window's boxes and options choose for a solve.
struct PdofChoices {
    bool omni = true;                                // "360 DI Ruzi " (two unknowns), else "ZADA Didi"
    std::array<bool, 9> unknown{};                   // boxes 1..8: input k is one of the two unknowns (Omni)
    std::array<bool, 3> vehicle{false, true, true};  // "V1", "V2": the vehicles taking part (ZADA Didi)
    std::optional<double> cgTrackSign;               // the CG-track option chosen: +1 apart, -1 cross, 0 aligned
    bool deltaVEntry = false;                        // the "DeltaV Computation Inputs" panel is open
    std::array<bool, 11> hint{};                     // a blank field showing "See ToolTip" (Omni): counted as 0
    std::optional<RootAnswer> root;                  // the answer to the root prompt on show
    std::optional<bool> headingOver90;               // the answer to HeadingQuestion
};

// How far a solve went, in the order of its steps.
enum class PdofReach {
    ImpossibleInput,  // a weight not above 0: nothing is formed (`notes` say which)
    Refused,          // Omni in another angle convention: nothing is formed (`message`)
    SecondUnknown,    // one unknown box ticked: the second is still to come
    Question,         // the triangle waits for an answer (`question`)
    DeltaVEntry,      // the delta-V panel's departure speeds were formed, nothing else
    NotReady,         // the working speeds were formed, but too few inputs for any result
    Results,          // the results were formed
};
enum class PdofQuestion { None, Root, Heading };

// The working values of a solve (internal frame, ft/s, lb), which the diagrams and the
// hand-over read.
struct PdofWork {
    double offset = 0;
    std::array<double, 11> stored{};  // inputs 1..10; 0 for a blank or an unknown
    std::array<bool, 11> known{};     // inputs the solve takes as given
    TriangleFrame triangle;
    std::array<double, 5> speed{};              // working speeds V1..V4 (0 for a vehicle left out)
    std::array<double, 5> displaySpeed{};       // the speeds as shown (primary unit, cut)
    double w1 = 0, w2 = 0;                      // the weights' sizes
    double deltaVAngle1 = 0, deltaVAngle2 = 0;  // A1 - (A3 + 180), A2 - (A4 + 180)
    int pdofSign = -1;                          // +1 with right-hand coordinates
    double pdof1 = 0, pdof2 = 0;                // 0: not formed
    bool liteReady1 = false, liteReady2 = false, omniReady = false;
};

// A value the solve found for an unknown input: it then stands in the input as if
// typed (every digit). Absent: the input has no value (a zero divisor) and shows none.
struct SolvedInput {
    int index = 0;
    std::optional<double> value;
    bool byTriangle = false;  // found by the momentum triangle, else by the sine law of two speeds
};

// What the window shows for a case, named: outputs 1..20 as kept values (angles in the
// user's convention, speeds ft/s, weights lb); blank where the window shows nothing.
struct PdofResult {
    Quantity angle1, angle2, angle3, angle4;
    Quantity speed1, speed2, speed3, speed4;
    Quantity weight1, weight2;
    Quantity pdof1, pdof2;
    Quantity closingAngle, separationAngle, closingSpeed, separationSpeed;
    Quantity deltaV1, deltaV2;
    Quantity restitution, retained;  // (e) and Vs/Vc
    // Outputs 1..8: the angles, then the speeds.
    Quantity& input(int k);

    SolveStatus status = SolveStatus::NotEnoughInputs;
    PdofReach reach = PdofReach::Refused;
    std::vector<FieldNote> notes;  // on the fields of the case given to SolvePdof
    QString message;               // what the message line says (no triangle, the convention)
    PdofQuestion question = PdofQuestion::None;
    RootPair rootPrompt;  // the roots to offer for PdofQuestion::Root
    // In the order found; a later value of one input replaces an earlier one.
    std::vector<SolvedInput> solved;
    bool anglesSolved = false;                      // the triangle gave all four angles (the frame's offset becomes 0)
    bool cgTrackDefaulted = false;                  // no CG-track option was chosen: the tracks were taken apart (+1)
    bool speedSolverRan = false;                    // both weights above 0 in Omni: "1<->2" and "Mirror" apply
    std::array<std::optional<QString>, 5> formula;  // formula lines 1..4 written; absent: kept as they stand
    QString restitutionLine, retainedLine;          // "(e)" and "(Vs/Vc)" rows; empty when not formed
    std::optional<double> deltaVSpeed3, deltaVSpeed4;  // the delta-V panel's departure speeds
    PdofWork work;
    // The pass that found the unknowns, when this one is the pass over the case with
    // them solved (see SolvePdof); its solved values are what the case takes.
    std::shared_ptr<const PdofResult> firstPass;
    // The inputs the unknowns were solved from while blank (a hint among them), each
    // counted as 0: what was solved from them shows, but is no value the case takes.
    std::vector<int> solvedFromBlank;
    // The working frame was formed, and so were the working speeds.
    bool framed() const { return reach >= PdofReach::SecondUnknown; }
    bool speedsFormed() const { return reach >= PdofReach::NotReady; }
};

// The window's one computation. A weight not above 0 (outside the delta-V entry) or an
// Omni case in another angle convention forms nothing. In Omni the two ticked
// unknowns are solved (two speeds by the sine law, an angle by the momentum triangle,
// which may stop with a question); in ZADA Didi each vehicle's delta-V and PDOF come
// from its own speeds and angles. When unknowns were solved and the results formed,
// the solve is made once more on the case with the solved values in it and no
// unknowns, so that what shows is the case as it then stands: that second pass is
// returned, the first kept in it as `firstPass`. The second has nothing left to solve,
// so it is the last. The case itself is never written. An input left blank, or showing
// the hint, counts as 0 in the solve; those the unknowns were solved from are named in
// `solvedFromBlank`.
PdofResult SolvePdof(const PdofCase& c, const PdofChoices& choices, const Settings& s);

}  // namespace molvane::pdof
