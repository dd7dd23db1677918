#pragma once
// The result page of the air-brake window: one line of run figures (speeds, time,
// distance, frictions, grades, drag factors and averages), a table of up to twelve
// wheels in twenty-one columns, a totals row and the page label. Built from the window
// data and, when the page shows final values, from the run that produced them.

#include <QtCore/QString>
#include <array>

#include "trucks/air_brakes/air_brakes_simulation.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::abk {

inline constexpr int RunLineValues = 13, ResultColumns = 21;
// LabelD index of the totals row's caption, after the run line's values.
inline constexpr int TotalsCaption = RunLineValues + 1;

// The headings of the run line (1..13) and of the wheel table's columns (0..20).
extern const std::array<const char*, RunLineValues + 1> RunLineHeadings;
extern const std::array<const char*, ResultColumns> ResultColumnHeadings;
// Columns of the wheel table, left to right.
enum ResultColumn {
    ColWheel,
    ColType,
    ColPsi,
    ColSlack,
    ColLining,
    ColStrokeCold,
    ColThermal,
    ColStrokeHot,
    ColDynamic,
    ColStrokeDynamic,
    ColForce,
    ColDrumRadius,
    ColRollingRadius,
    ColLoad,
    ColLoadShare,
    ColAvailable,
    ColAttainable,
    ColBrakeForce,
    ColEfficiency,
    ColBraking,
    ColStatus
};

enum class WheelColour { Green, LightBlue, Grey, Red, Black };
enum class StatusColour { None, Black, Red, Green, Blue };

struct ResultRow {
    bool inUse = false;
    std::array<QString, ResultColumns> cells{};
    WheelColour wheelColour = WheelColour::Green;
    StatusColour statusColour = StatusColour::None;
    bool attainableRed = false, brakeForceRed = false;  // 0 or less: red and bold
    bool activationTime = false;                        // "D(I)" red with its tooltip
    QString dynamicTip;
};

struct ResultPage {
    QString title;
    std::array<QString, RunLineValues + 2> runLine{};  // 1..13, 14 the totals caption
    QString initialSpeedText, distanceText;            // what the speed and distance inputs show
    std::array<ResultRow, RowsPerPage + 1> rows{};     // 1..12
    QString totalLoad, totalBrakeForce, totalBraking;
    QString pageLabel;
    int gridPage = 0, lastGridPage = 0;
    bool nextEnabled = true, previousEnabled = true, pageButtonsShown = false;
    // The premature-stop message, when the page reports one (else empty).
    QString prematureMessage;
};

struct ResultRequest {
    bool showFinalValues = false;
    bool prematureNotice = false;  // report a run that ended early, once
    int gridPage = 0;
    int runLinePlaces = 4;  // the run line's decimals; the wheel table shows at most two
};

// The brake force a wheel counts with and its efficiency in percent (0 for an
// attainable force of 0 or less, capped at 100; 100 for an available force of 0).
double WheelEfficiency(double available, double attainable);

// The page for `inputs` and, with final values, the run `run` (may be null: the page
// then shows the entered data only). Changes nothing it is given.
ResultPage BuildResultPage(const AirBrakeCase& inputs, const BrakeSimulation* run, const ResultRequest& request,
                           const Settings& s);

}  // namespace molvane::abk
