#pragma once
// The motion-analysis file (".spn"): the post-impact motion of one vehicle, phase by
// phase, as the motion-analysis module writes it. Read value by value; lines do not
// matter.
//
// Layout: the format marker 2000; five common values (number of phases 1..99, final
// speed ft/s, front weight percent, initial slip angle degrees, the phase shown in
// the editor); 14 values a phase (values 3 to 6 are the phase's linear distance ft,
// total offset ft, Z-axis height ft and final slip angle degrees); three totals (the
// speed at the start of the motion ft/s, the total distance ft, a third total); one
// airborne flag a phase (whole numbers); two more values.
//
// The reader keeps everything it could read: a file that ends early or holds a
// non-number gives the values before that point and says where it stopped.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace molvane {

class CaseReader;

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
    BadCount,    // the phase count is below 1: nothing after it was read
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
    std::optional<double> startSpeed;          // speed at the start of the motion, ft/s
    std::optional<double> totalDistance;       // total distance of the motion, ft
    std::optional<double> thirdTotal;
    std::vector<int> airborne;             // one flag a phase, as far as read
    std::optional<double> extra1, extra2;  // the last two values

    bool complete() const { return status == MotionFileStatus::Complete; }
};

MotionAnalysisFile ReadMotionAnalysisFile(CaseReader& r);
MotionAnalysisFile ReadMotionAnalysisFile(const QByteArray& bytes);
// Reads the file at `path` (a regular file only, never waited on).
MotionAnalysisFile ReadMotionAnalysisFileAt(const QString& path);

// The extents of the path the drawing scales to: the largest running distance (the
// sum of the phase distances so far, at its largest; 0 at least) and the largest
// offset magnitude, over the phases whose path values were read.
struct MotionPathExtents {
    double maxRunningDistance = 0;
    double maxOffset = 0;
};
MotionPathExtents PathExtentsOf(const std::vector<MotionPhase>& phases);

}  // namespace molvane
