#pragma once
// The two-unit case file (".tdm", seventy lines) and its hand-over forms.
//
// One layout serves the window's own files ("LastFile.tdm" included, first value
// 2000) and the hand-over files "MDSxfer.tdm" (1996, separation distance) and
// "CAA2TDMxfer.tdm" (2018, crossing path). The content is held in `TdmFile`: what the
// window collects from its controls before a save, and what a load hands back for
// the window to apply. The window applies the options by selecting them (their click
// behaviour runs); `ApplyTdmUnits` puts the unit lines into the case.
//
// Lines: 1 marker; 2-4 and 6-8 the motion options of unit 1 and 2; 5 and 9 the
// eight inputs of each unit (internal units, -99.9999 for a blank input) in print
// zones; 10-11 "To Impact", "From Start"; 12-13 the two angles (internal convention,
// blank marker when empty); 14-17 "2D", "3D", "Parallel", "360"; 18-21 unit 1's shape;
// 22-24 the obstruction's style; 25-26 total kind "Time", "Distance"; 27-28 "# 1",
// "# 2"; 29-30 "Timer (Low)", "Timer (Hi)"; 31-48 the engagement points of unit 1 and
// unit 2, alternating, points 1 to 9; 49-51 three check lines (0/1); 52-63 the
// animation inputs 17 to 28 (21, 22, 26, 27 in ft, angles in degrees as typed, an
// empty line for a blank input); 64 the caption of unit 2's braking heading; 65 the
// animation total (ft for a distance total, else s); 66 the time scale; 67-70 unit
// 2's shape.
//
// Reading: any failure in lines 1-9 or 14-70 ends the read; what was read before it
// is kept and reported by `linesRead`/`valuesRead`. Lines 10-13 are read one by one,
// a value that cannot be read is skipped. Nothing here crashes on a malformed file,
// and a failed save leaves the previous file whole.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <algorithm>
#include <array>
#include <optional>

#include "timedistance/two_unit/two_unit_model.h"

namespace molvane {
class CaseWriter;
class CaseReader;
struct SaveResult;
}  // namespace molvane

namespace molvane::tdmv {

inline constexpr int TdmLineCount = 70;  // tdm_line::Unit2Shape
inline constexpr int TdmOwnMarker = 2000;
inline constexpr int TdmSeparationMarker = 1996;  // "MDSxfer.tdm"
inline constexpr int TdmCrossingMarker = 2018;    // "CAA2TDMxfer.tdm"
inline QString TdmLastFileName() { return QStringLiteral("LastFile.tdm"); }
inline QString SeparationHandOverName() { return QStringLiteral("MDSxfer.tdm"); }
inline QString CrossingHandOverName() { return QStringLiteral("CAA2TDMxfer.tdm"); }

// The lines of the layout that end a group: what a read gives of a group is applied
// once the read reached its line (`TdmFile::has`).
namespace tdm_line {
inline constexpr int Unit1Motion = 4, Unit2Motion = 8, Units = 9, Tracking = 11, Unit1Angle = 12;
inline constexpr int View = 17, Unit1Shape = 21, Obstruction = 24, TotalKind = 26, TotalUnit = 28, Timer = 30;
inline constexpr int PlotTrack = 49, PlotPointToPoint = 50, PauseAtSeparation = 51, FirstSetup = 52;
inline constexpr int BrakingHeading = 64, Total = 65, TimeScale = 66, Unit2Shape = 70;
// The line of engagement point i (1..9) of unit 1 and of unit 2.
constexpr int Engagement1(int i) { return 29 + 2 * i; }
constexpr int Engagement2(int i) { return 30 + 2 * i; }
// The line of the angle of unit u, and of set-up input `index` (Angle1Input ..
// ReactionTimeInput).
constexpr int UnitAngle(int u) { return Unit1Angle + u - 1; }
constexpr int Setup(int index) { return FirstSetup + index - Angle1Input; }
}  // namespace tdm_line

// A line that holds a number, the blank marker or a text as it stands.
struct TdmItem {
    enum class Kind { Number, Blank, Text };
    Kind kind = Kind::Text;
    double number = 0;
    QString text;
    static TdmItem Num(double v) { return {Kind::Number, v, {}}; }
    static TdmItem BlankItem() { return {Kind::Blank, 0, {}}; }
    static TdmItem Txt(const QString& t) { return {Kind::Text, 0, t}; }
    bool isNumber() const { return kind == Kind::Number; }
};

struct TdmUnitLines {
    // The motion options "Acceleration", "Deceleration", "Constant Velocity".
    std::array<bool, 3> motion{};
    // The eight inputs in internal units, index 0 = input 1; empty = blank.
    std::array<std::optional<double>, UnitInputCount> values{};
    // Print the line with single blanks between the numbers instead of print zones
    // (the crossing-path sender's form; read alike).
    bool compact = false;
    int valuesRead = 0;  // set by a read: values[0 .. valuesRead-1] were read

    // The window's motion code (1, 2, 3; 0 when no option is set).
    std::int16_t UnitMotion() const;
};

struct TdmFile {
    int marker = TdmOwnMarker;                  // line 1
    std::array<TdmUnitLines, UnitCount> units;  // lines 2-9
    bool toImpact = true, fromStart = false;    // 10, 11
    // Set by a read: lines 10 and 11 held "True"/"False" (a value that cannot be read
    // there is skipped; the window then leaves that button alone).
    bool toImpactRead = false, fromStartRead = false;
    TdmItem unit1Angle = TdmItem::BlankItem();                       // 12: number (internal), blank, or a text
    TdmItem unit2Angle = TdmItem::BlankItem();                       // 13
    std::array<bool, 4> view{};                                      // 14-17: "2D", "3D", "Parallel", "360"
    std::array<bool, 4> unit1Shape{};                                // 18-21
    std::array<bool, 3> obstruction{};                               // 22-24: "Point", "Block", "Ring"
    bool totalIsTime = false, totalIsDistance = false;               // 25, 26
    bool distanceUnit1 = false, distanceUnit2 = false;               // 27, 28
    bool timerLow = false, timerHi = false;                          // 29, 30
    std::array<bool, 10> engagement1{}, engagement2{};               // 31-48: index 1..9
    int plotTrack = 0, plotPointToPoint = 0, pauseAtSeparation = 0;  // 49-51 (0/1)
    // 52-63: inputs 17..28 (SetupInputs). Reading: every line as a number, an empty
    // line as a blank (its number 0).
    std::array<TdmItem, 12> setup;
    QString brakingHeading;           // 64: the caption of unit 2's braking heading
    TdmItem total = TdmItem::Num(0);  // 65: ft for a distance total, else s; read as the set-up lines
    TdmItem timeScale = TdmItem::Txt(QStringLiteral("1"));  // 66: read as the set-up lines
    std::array<bool, 4> unit2Shape{};                       // 67-70

    // Set by a read: the number of whole lines read before the read ended (70 for a
    // complete file). Lines 10-13 count as read even when their value was skipped.
    int linesRead = 0;
    bool complete() const { return linesRead >= TdmLineCount; }
    bool has(int line) const { return line <= linesRead; }
    // The setup item of input `index` (Angle1Input .. ReactionTimeInput).
    TdmItem& setupItem(int index) {
        return setup[std::size_t(std::clamp(index, int(Angle1Input), int(ReactionTimeInput)) - Angle1Input)];
    }
    const TdmItem& setupItem(int index) const {
        return setup[std::size_t(std::clamp(index, int(Angle1Input), int(ReactionTimeInput)) - Angle1Input)];
    }
};

// Writes the seventy lines.
void WriteTdm(CaseWriter& w, const TdmFile& f);
QByteArray TdmBytes(const TdmFile& f);
// Reads them; never fails as a whole: see `linesRead`.
TdmFile ReadTdm(CaseReader& r);
TdmFile ReadTdm(const QByteArray& bytes);

// SaveTdmFile: writes through the atomic save (a failed save keeps the old file and
// says why). "LastFile" (exactly) becomes "LastFile.tdm".
QString TdmSavePath(const QString& CaseFileName);
SaveResult SaveTdmFile(const QString& path, const TdmFile& f);
// LoadTdmFile: empty when the file cannot be opened (`refusal` says why when it
// exists); otherwise what was read.
std::optional<TdmFile> LoadTdmFile(const QString& path, QString* refusal = nullptr);

// The unit lines of the case: motion options and the eight fields of each unit as
// typed, every digit (a blank field is the blank marker).
void CollectTdmUnits(TdmFile& f, const TwoUnitCase& c);

// Puts the read unit lines into the case: the motion of each unit whose option lines
// were read and name one, and each value read into its field (the blank marker: a
// blank field). Fields the read did not reach keep what they held.
void ApplyTdmUnits(TwoUnitCase& c, const TdmFile& f);

// The set-up lines (52-63), the animation total (65) and the time scale (66) of the
// case's fields with every digit; a blank field is an empty line.
void CollectTdmSetup(TdmFile& f, const SetupInputs& s);

// Puts the read set-up lines, total and time scale into the fields (an empty line: a
// blank field). Lines the read did not reach leave their fields alone.
void ApplyTdmSetup(SetupInputs& s, const TdmFile& f);

// The hand-over rules hold for a case read with this first value: anything but 0
// (nothing read yet) and 2000. The window keeps its own format value (never the
// program-wide one), so the rules stay in the window that read the file.
inline bool HandOverRulesApply(int formatRead) { return formatRead != 0 && formatRead != TdmOwnMarker; }

// ---- Senders -----------------------------------------------------------------------------

// What the separation-distance analysis hands over ("MDSxfer.tdm", 1996): both units
// decelerating from their initial speed to a stop at Mu, braking 100.
struct SeparationHandOver {
    std::array<double, UnitCount> Mu{}, SpeedInitial{};  // factor, ft/s
    double initialSeparation = 0;                        // ft (line 61)
    double reactionTime = 0;                             // s (line 63)
    double total = 0;                                    // line 65 (s)
};
TdmFile SeparationHandOverFile(const SeparationHandOver& h);

// What the crossing-path analysis hands over ("CAA2TDMxfer.tdm", 2018).
struct CrossingHandOver {
    std::array<std::int16_t, UnitCount> UnitMotion{MotionDeceleration, MotionDeceleration};
    std::array<double, UnitCount> Mu{}, SpeedInitial{}, SpeedFinal{};  // factor, ft/s
    // Engagement point (1..9) of each unit; 0: none handed over (the unit keeps its own).
    std::array<int, UnitCount> engagementPoint{};
    double total = 0;  // line 65
};
TdmFile CrossingHandOverFile(const CrossingHandOver& h);

// Writes a hand-over file into the program folder under its name.
SaveResult WriteHandOverFile(const QString& name, const TdmFile& f);

}  // namespace molvane::tdmv
