#pragma once
// What the data pass shows and writes: the data screen (twelve phases a page below a
// start row), the results panel of one animation step, and the vehicle's track
// sampled every key frame for the table output files.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <vector>

#include "core/iteration_table.h"
#include "core/table_output.h"
#include "timedistance/motion_analysis/motion_analysis_model.h"

namespace molvane {
struct NumberFormat;
struct Settings;
}  // namespace molvane

namespace molvane::man {

inline constexpr int PhasesPerPage = 12;
inline constexpr int DataColumns = 20;
// The sampler's bound: rows beyond it are not written (over an hour of motion).
using molvane::MaxSampleRows;  // core/table_output.h

// The data screen and its files show at most two decimals; the setting is untouched.
NumberFormat DataScreenFormat(const Settings& s);

// Pages of a case: one for up to twelve phases, then one for each twelve begun.
int DataPageCount(int phaseCount);

struct DataScreenPage {
    int page = 0;     // the page shown, held to the pages there are
    QString caption;  // "Page 1 of 3"
    std::array<std::array<QString, DataColumns>, PhasesPerPage + 1> cells{};  // row 0 the start row
};
// Page `page` (from 0): the start row shows the last phase of the page before (phase
// 0 on the first page), rows 1..12 the page's phases; rows without a phase are empty.
DataScreenPage BuildDataScreenPage(const DataPass& pass, int page, const Settings& s);

// The track from `startTime` (s): a row at the start, then one every key frame of
// motion time carried across phase ends, and a last row at the end of the motion.
// Positions in feet, yaw in degrees.
std::vector<MotionRecord> SampleTrack(const MotionCase& c, const DataPass& pass, double startTime);

// "mAnalysisO.out", "mAnalysisC.csv" and "mAnalysisS.asc", the same rows in each,
// positions in the configured length unit.
TableOutputFiles MotionOutputFiles(const std::vector<MotionRecord>& track, const Settings& s, const QDateTime& when);

// The results panel after the step of phase p: its 32 value texts (index 1..32; 11
// and 12, the start speeds, only with phase 1) and the "Phase" buttons' caption.
struct PhaseResultTexts {
    QString phaseCaption;              // "Phase:  3 / 12"
    std::array<QString, 33> values{};  // [0] unused
    bool startSpeeds = false;          // 11 and 12 are written
    bool lastPhase = false;            // the last phase was shown: the beep
};
PhaseResultTexts PhaseResults(const MotionCase& c, int p, const PassState& s, double initialSpeed, const Settings& set);

}  // namespace molvane::man
