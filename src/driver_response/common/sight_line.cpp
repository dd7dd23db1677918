/*
 * Follows each lamp direction to the nearer of two limits, its threshold distance or the road, and
 * derives the level-surface sight line from the results. ComputeSightLine does all the arithmetic
 * in feet and foot-candles and tracks the extremes as it passes through the rows. SightLineTextsOf
 * then takes that finished result and only converts and formats it, so the display unit never
 * affects the computed distances.
 */
#include "driver_response/common/sight_line.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/unit_factors.h"
#include "core/units.h"

namespace molvane::duver3 {

// Candela, degrees right and degrees up. Row order matters: HotSpotRow picks a row by index, and
// the extremes report row numbers.
const std::array<LampDirection, LampRows> LampTable{{{125, 45.0, 10.0},
                                                     {700, -1.5, 1.0},
                                                     {1400, 1.0, 1.5},
                                                     {1000, -1.5, 0.5},
                                                     {2700, 3.0, 0.5},
                                                     {3000, -1.5, -0.5},
                                                     {8000, 4.0, -4.0},
                                                     {20000, 1.5, -0.5},
                                                     {30000, 2.0, -2.0}}};

namespace {

constexpr int HotSpotRow = 7;  // the 20000 cd direction, row 8

// The lamps' aim (rise over run) by the headlamp height.
double AimSlope(double heightIn) {
    // The higher limit has to be tested first, or a height of 50 would stop at the 36 inch case. A
    // negative slope tips every direction downward.
    if (heightIn >= 48) return -0.013333;
    if (heightIn >= 36) return -0.006666;
    return 0;
}

// Works on its own copy, so the caller's settings keep their decimal places.
Settings AtPlaces(Settings s, int places) {
    s.DecimalPlaces = std::int16_t(places);
    return s;
}

}  // namespace

SightLine ComputeSightLine(double threshold, double heightIn) {
    SightLine l;
    l.threshold = threshold > 0 ? threshold : DefaultThreshold;
    const double radPerDeg = 4 * std::atan(1.0) / 180;
    const double slope = AimSlope(heightIn);
    for (int k = 0; k < LampRows; ++k) {
        const LampDirection& d = LampTable[size_t(k)];
        SightLineRow& row = l.rows[size_t(k)];
        const double rl = d.rightDeg * radPerDeg, ud = d.upDeg * radPerDeg;
        // Illuminance falls with the square of distance, so the threshold is met at sqrt(candela /
        // threshold): sqrt(20000 / 0.3) = 258.19 ft for row 8.
        row.thresholdDistance = std::sqrt(d.candela / l.threshold);
        // Height in feet over the direction's gradient. The divisor is not 0 with this table, as
        // no upDeg is 0 and none cancels a slope; a new row must keep to that. At 24 inches row 8
        // gives 2 / 0.008727 = 229.18 ft.
        const double surface = std::abs((heightIn / 12) / (std::tan(ud) + slope));
        // The shorter limit wins: row 8 at 24 inches ends at the road, 229.18 ft, before its
        // 258.19 ft threshold distance.
        const double reach = surface >= row.thresholdDistance ? row.thresholdDistance : surface;
        row.x = std::abs(std::cos(rl)) * reach;
        row.y = std::sin(rl) * reach;
        row.z = std::sin(ud) * surface;
        // Strict tests: on a tie the earlier row keeps the mark.
        if (row.x > l.xMax) l.xMax = row.x, l.xMaxRow = k + 1, l.xMaxY = row.y;
        if (row.z > l.zMax) l.zMax = row.z, l.zMaxRow = k + 1;
        if (row.z < l.zMin) l.zMin = row.z, l.zMinRow = k + 1;
        if (row.y > l.yMax) l.yMax = row.y, l.yMaxRow = k + 1, l.yMaxX = row.x;
        if (row.y < l.yMin) l.yMin = row.y, l.yMinRow = k + 1, l.yMinX = row.x;
    }
    // Takes the threshold distance even when the road cuts that row's reach short. At 24 inches
    // and 0.3 fc the level is (258.19 + 229.09) / 2 = 243.64 ft.
    l.hotSpot = l.rows[HotSpotRow].thresholdDistance;
    l.level = (l.hotSpot + l.xMax) / 2;
    l.levelCut = CutDecimals(l.level, 2);
    return l;
}

SightLineTexts SightLineTextsOf(const SightLine& l, const Settings& settings) {
    SightLineTexts t;
    const Settings one = AtPlaces(settings, 1), two = AtPlaces(settings, 2);
    const bool metric = settings.on(opt::Metric);
    // Takes the bare value instead of the text, which would carry the unit.
    const auto cell = [&one](double ft) { return NumberText(FmtLengthFt(ft, one).value).trimmed(); };
    for (size_t k = 0; k < size_t(LampRows); ++k) {
        t.tCell[k] = cell(l.rows[k].thresholdDistance);
        t.xCell[k] = cell(l.rows[k].x);
        t.yCell[k] = cell(l.rows[k].y);
        t.zCell[k] = cell(l.rows[k].z);
    }
    t.heightHeading = QStringLiteral("Headlight Height (%1)").arg(metric ? "cm" : "in");
    // Applies to the shown thresholds only; the stored ones remain in foot-candles.
    const double factor = metric ? unit::LuxPerFootCandle : 1;
    const QString unit = metric ? QStringLiteral(" lux") : QStringLiteral(" fc");
    const NumberFormat at2{2};
    t.thresholdHeading =
        QStringLiteral("Illumination Threshold (") + TrimmedNumberText(factor * l.threshold, at2) + unit + ")";
    for (size_t j = 0; j < ThresholdOptions.size(); ++j) {
        double v = CutDecimals(factor * ThresholdOptions[j], 2);
        // Not trimmed, so the caption keeps the leading blank of the number text.
        t.optionCaptions[j] = NumberText(v) + unit;
    }
    const auto two_ = [&two](double ft) { return NumberText(FmtLengthFt(ft, two).value).trimmed(); };
    t.formula =
        QStringLiteral("Level Surface Sight Line Distance = (") + two_(l.hotSpot) + " + " + two_(l.xMax) + ") / 2 = ";
    t.result = FmtLengthFt(l.level, two).text;
    return t;
}

}  // namespace molvane::duver3
