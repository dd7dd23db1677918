#pragma once
// The motion-analysis file (".spn"): the post-impact motion of one vehicle, phase by
// phase, as the motion-analysis window writes it and every module that takes a
// vehicle's motion reads it. Read value by value; lines do not matter.
//
// Layout, in 4 + 3n lines for n phases (internal units whatever the settings):
//   1          the format marker 2000
//   2          number of phases n (1..99), Final Speed ft/s, Front Weight %, Initial
//              Slip Angle degrees, the phase shown in the editor (a blank input: the
//              blank marker -99.9999)
//   two lines a phase, seven values each: Mu adjustment, RR adjustment, linear
//              distance ft, total offset ft, Z-axis height ft, final slip angle
//              degrees, slip adjustment LR / then LF, RF, RR, braking % LR, LF, RF, RR
//   3 + 2n     the speed at the start of phase 1 ft/s, the largest running distance
//              ft, the sum of the centre-of-mass distances ft, the airborne flag of
//              phase 1
//   then       the airborne flags of phases 2..n, one a line (whole numbers)
//   last two   the surface Mu and the rolling resistance, one a line
// Values of a line stand in 14-column print zones; lines end in CR LF.
//
// The reader keeps everything it could read: a file that ends early or holds a
// non-number gives the values before that point and says where it stopped. The
// writer writes the same struct back, so what it writes reads back value for value.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace molvane {

class CaseReader;
class CaseWriter;

inline constexpr int MotionPhaseValueCount = 14;
inline constexpr int MaxMotionPhases = 99;

struct MotionPhase {
    std::array<double, MotionPhaseValueCount> values{};  // the phase's 14 values in file order
    int valuesRead = 0;                                  // fewer than 14 when the file ended inside it
    double linearDistance() const { return values[2]; }  // "Linear (phase)", ft
    double offsetTotal() const { return values[3]; }     // "Offset (total)", ft
    double zHeight() const { return values[4]; }         // "Z-Axis Height", ft
    double finalSlipAngle() const { return values[5]; }  // "Final Slip Angle", degrees
    // The four path values (distance, offset, height, slip angle) were all read.
    bool hasPathValues() const { return valuesRead >= 6; }
};

enum class MotionFileStatus {
    Complete,    // every value of the layout was read
    Stopped,     // the file ended or held a non-number: the values before that point
    BadCount,    // the phase count is below 1 (below 0 where none are allowed): nothing after it was read
    Unreadable,  // the file could not be opened or read
};

// Where the reader got to, in layout order.
enum class MotionFileStage {
    Nothing,  // not even the marker
    Common,   // marker and common values (some of them)
    Phases,   // inside the phases
    Totals,   // the three totals (some of them)
    Flags,    // the airborne flags and the two last values
    All,
};

struct MotionAnalysisFile {
    MotionFileStatus status = MotionFileStatus::Unreadable;
    MotionFileStage reached = MotionFileStage::Nothing;
    QString message;  // the reason when Unreadable and the file exists

    std::optional<double> marker;              // 2000
    std::optional<std::int16_t> phaseCount;    // "Number of Phases"
    std::optional<double> finalSpeed;          // "Final Speed", ft/s
    std::optional<double> frontWeightPercent;  // "Front Weight (%)"
    std::optional<double> initialSlipAngle;    // "Initial Slip Angle", degrees
    std::optional<double> shownPhase;          // the phase shown in the editor
    std::vector<MotionPhase> phases;           // as many as were (partly) read
    std::optional<double> startSpeed;          // speed at the start of phase 1, ft/s
    std::optional<double> totalDistance;       // the largest running linear distance, ft
    std::optional<double> thirdTotal;          // the sum of the centre-of-mass distances, ft
    std::vector<int> airborne;                 // one flag a phase, as far as read
    std::optional<double> mu;                  // the surface Mu, g
    std::optional<double> rollingResistance;   // the rolling resistance, g

    bool complete() const { return status == MotionFileStatus::Complete; }
};

// Whether a phase count of 0 is a file: the motion-analysis window needs at least one
// phase; a reader that only lays out the path also takes a file of none (the totals
// then follow the common values directly).
enum class MotionPhases { AtLeastOne, NoneAllowed };

MotionAnalysisFile ReadMotionAnalysisFile(CaseReader& r, MotionPhases allowed = MotionPhases::AtLeastOne);
MotionAnalysisFile ReadMotionAnalysisFile(const QByteArray& bytes, MotionPhases allowed = MotionPhases::AtLeastOne);
// Reads the file at `path` (a regular file only, never waited on).
MotionAnalysisFile ReadMotionAnalysisFileAt(const QString& path, MotionPhases allowed = MotionPhases::AtLeastOne);

// Writes the layout from `f`: its phase count is the number of phases written (at
// most 99, and never more than `phases` holds); an empty common value or total is
// written as the blank marker, a missing airborne flag as 0.
void WriteMotionAnalysisFile(CaseWriter& w, const MotionAnalysisFile& f);

// A file of measured points to take phases from: the number of phases, then three
// values a phase (the running distance along the datum line at the phase's end,
// the total offset and the height, all in feet whatever the settings), separated by
// commas, blanks or line ends.
struct MotionCsvRow {
    double linear = 0;   // this phase's distance: its running distance less the one before
    double offset = 0;   // ft
    double height = 0;   // ft
    int valuesRead = 0;  // 1 to 3; fewer than 3 when the file ended inside the row
};
struct MotionCsvPoints {
    std::optional<double> count;     // the number of phases as it stands in the file
    int phaseCount = 0;              // the count rounded and held to 1..99; 0 when there is none
    std::vector<MotionCsvRow> rows;  // as many as were (partly) read, at most phaseCount
    bool complete = false;           // every row of the count was read whole
};

// The extents of the path the drawing scales to: the largest running distance (the
// sum of the phase distances so far, at its largest; 0 at least) and the largest
// offset magnitude, over the phases whose path values were read.
struct MotionPathExtents {
    double maxRunningDistance = 0;
    double maxOffset = 0;
};
MotionPathExtents PathExtentsOf(const std::vector<MotionPhase>& phases);

}  // namespace molvane
