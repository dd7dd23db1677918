/*
 * Turns the levels of one case into a driver response time in milliseconds, and into the texts
 * that explain it. CaseRow lays the levels out in Factor order; EstimateResponse and
 * BuildComparisonGrid both subtract a study's row from it and weight the differences with
 * AdjustPerUnit, so the estimate and the grid rest on the same tables. Those tables are parallel
 * arrays joined by position alone. The remaining functions are independent helpers for number
 * texts, motion, eccentricity and a warning. Results depend on the arguments and the constant
 * tables, so no call has to come before another.
 */
#include "driver_response/common/duver3_model.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane::duver3 {

// Read by Factor index, so the values must keep the enum's order. A negative weight shortens the
// time as the level rises: a case with Topography 2 takes 496 ms off a study made at 1.
const FactorRow AdjustPerUnit{24, 743, 175, 224, 17.5, 79.5, 0, 63, 716, -496, 350, -164, 261};

// Index r means the same study here, in ReportedResponse and in the name, caption and tip arrays,
// while StudyGroups cuts the rows into consecutive runs. A row that is added or moved must change
// in all of them together.
const std::array<FactorRow, StudyCount> StudyFactors{{
    {5, 2, 1, 1, 5, 2, 0, 1, 1, 1, 3, 0, 0},    // Barrett
    {3, 2, 1, 1, 5, 2, 0, 1, 1, 1, 2, 0, 0},    // Broen
    {5, 2, 1, 2, 3.2, 3, 0, 1, 1, 1, 2, 1, 0},  // WATAI
    {5, 2, 1, 1.5, 8, 4, 0, 1, 1, 2, 2, 0, 0},  // SCARS 1
    {5, 2, 1, 2, 8, 4, 0, 1, 1, 2, 2, 0, 0},    // SCARS 2
    {5, 2, 1, 1, 5, 4, 0, 3, 1, 1, 2, 0, 0},    // Zidarir
    {1, 2, 0, 1, 5, 1, 0, 1, 1, 1, 1, 0, 0},    // Phelps
    {5, 2, 1, 1, 9, 3, 0, 1, 1, 1, 3, 0, 0},    // SATAI
    {5, 2, 1, 1, 7.7, 4, 0, 2, 1, 2, 2, 0, 0},  // Hankey
    {5, 2, 1, 1, 5, 4, 0, 2, 1, 2, 1, 0, 0},    // Lechner
    {5, 2, 1, 1, 20, 3, 0, 1, 1, 2, 2, 0, 0},   // Mazzae 1
    {5, 2, 1, 1, 2, 4, 0, 1, 1, 2, 2, 0, 0},    // Mazzae 2
    {5, 2, 1, 1, 17, 4, 0, 1, 1, 2, 2, 0, 0},   // Perron
    {5, 2, 1, 1, 5, 3, 0, 3, 1, 1, 2, 0, 0},    // Rozuda
    {5, 2, 1, 1, 2, 3, 0, 1, 1, 2, 2, 0, 0},    // Olson
    {5, 2, 1, 1, 5, 3, 0, 1, 1, 2, 1, 0, 0},    // Rice
    {5, 2, 1, 1, 3, 3, 0, 1, 1, 1, 4, 0, 0},    // Shutko
}};

const std::array<double, StudyCount> ReportedResponse{1498, 1337, 1480, 1460, 1580, 1670, 635, 1901, 1050,
                                                      800,  1458, 1135, 1095, 1510, 1080, 650, 1740};

const std::array<const char*, StudyCount> StudyNames{"Barrett", "Broen",  "WATAI",  "SCARS 1", "SCARS 2",  "Zidarir",
                                                     "Phelps",  "SATAI",  "Hankey", "Lechner", "Mazzae 1", "Mazzae 2",
                                                     "Perron",  "Rozuda", "Olson",  "Rice",    "Shutko"};
// Two rows share number 4 as 4A and 4B, so seventeen rows end at 16. From index 5 on, the
// caption's number equals the index rather than the index plus one.
const std::array<const char*, StudyCount> StudyCaptions{"S #1",  "S #2",  "S #3",  "S #4A", "S #4B", "S #5",
                                                        "S #6",  "S #7",  "S #8",  "S #9",  "S #10", "S #11",
                                                        "S #12", "S #13", "S #14", "S #15", "S #16"};
const std::array<const char*, StudyCount> StudyTips{
    "Barrett et al.", "Broen et al.",  "WATAI",         "SCARS",          "SCARS",         "Zidarir et al.",
    "Phelps et al.",  "SATAI",         "Hankey et al.", "Lechner et al.", "Mazzae et al.", "Mazzae et al.",
    "Perron et al.",  "Rozuda et al.", "Olson et al.",  "Rice et al.",    "Shutko"};

// Column order must match GridFactors, since both are indexed by the same grid column.
const std::array<const char*, 12> GridHeaders{"Anticipation", "Driving",    "Daylight",  "Eccentricity",
                                              "Exp. Type",    "Headway",    "Road Type", "Stimuli",
                                              "Topography",   "Transition", "Moving",    "Turning"};

// Any option other than 2 or 3 counts as day.
double LightingLevel(int option) { return option == 3 ? 2.0 : (option == 2 ? 1.5 : 1.0); }

FactorRow CaseRow(const CaseLevels& c) {
    // Filled by position in Factor order. The fixed 2 for Contrast equals the level in every study
    // row, so the 743 ms weight always multiplies a difference of 0; Headway is 0 on both sides as
    // well.
    return {double(c.anticipation),
            2,
            double(c.driving),
            c.lighting,
            c.eccentricity,
            double(c.experimentType),
            0,
            double(c.roadType),
            double(c.stimuli),
            double(c.topography),
            double(c.transition),
            double(c.moving),
            double(c.turning)};
}

Estimate EstimateResponse(const CaseLevels& c, double adjustment, Equation equation,
                          const std::array<bool, 3>& ticked) {
    Estimate e;
    const FactorRow row = CaseRow(c);
    for (int r = 0; r < StudyCount; ++r) {
        // The weighted level differences carry a study over to the case. With the default levels
        // the first study differs by -5 degrees, 2 experiment types and 1 road type: -87.5 + 159 +
        // 63 = 134.5 ms, which moves its 1498 to 1632.5 before the typed adjustment.
        double a = 0;
        for (int k = 0; k < FactorCount; ++k)
            a += AdjustPerUnit[size_t(k)] * (row[size_t(k)] - StudyFactors[size_t(r)][size_t(k)]);
        e.adjusted[size_t(r)] = a + ReportedResponse[size_t(r)] + adjustment;
    }
    // Uses only eccentricity, transition, lighting, stimuli and topography; the other levels reach
    // the mean through the studies alone. The default levels give 1176 + 467 + 761 - 408 - 320 =
    // 1676 ms.
    e.sae = 24 * c.eccentricity + 392 * c.transition + 467 * c.lighting + 761 * c.stimuli - 408 * c.topography - 320 +
            adjustment;
    // The driving term is 0 while driving and -350 when not driving. The default levels give 1239
    // + 224 + 716 - 496 + 7 = 1690 ms.
    e.drt2006 = 30 * c.eccentricity + 413 * c.transition + 224 * c.lighting + 716 * c.stimuli - 496 * c.topography -
                164 * c.moving + 261 * c.turning + 350 * (c.driving - 1) + 7 + adjustment;
    e.chosen = equation == Equation::Sae ? e.sae : e.drt2006;

    // Each ticked group counts once, whatever its number of studies. Ticked averages of 1500 and
    // 1700 with an estimate of 1690 give (1600 + 1690) / 2 = 1645.
    double sumOfAverages = 0;
    int groups = 0;
    for (size_t g = 0; g < StudyGroups.size(); ++g) {
        const StudyGroup& G = StudyGroups[g];
        double reported = 0, adjusted = 0;
        for (int r = G.first; r < G.first + G.count; ++r) {
            reported += ReportedResponse[size_t(r)];
            adjusted += e.adjusted[size_t(r)];
        }
        e.reportedAverage[g] = reported / G.count;
        e.adjustedAverage[g] = adjusted / G.count;
        // The averages above are filled for every group; an unticked one is left out only of the
        // mean, the study count and the range values.
        if (!ticked[g]) continue;
        sumOfAverages += e.adjustedAverage[g];
        ++groups;
        e.studyCount += G.count;
        for (int r = G.first; r < G.first + G.count; ++r) e.rangeValues.push_back(e.adjusted[size_t(r)]);
    }
    // The ticked groups' averages weigh as much together as the estimate alone.
    e.mean = groups > 0 ? (sumOfAverages / groups + e.chosen) / 2 : 0;
    // Added even when no group is ticked, so the list is never empty and its last element is
    // always the estimate.
    e.rangeValues.push_back(e.chosen);
    return e;
}

namespace {

// The grid's three-decimal form: cut, then the plain form.
QString ThreeDecimals(double v) {
    double cut = CutDecimals(v, 3);
    return PlainNumber(cut);
}

}  // namespace

QString PlainNumber(double v) {
    // A negative weight times a level difference of 0 gives -0.0, which equals 0 in this test and
    // is replaced by a plain zero.
    if (v == 0) v = 0;  // no "-0"
    return NumberText(v).trimmed();
}

QString LevelDescription(Factor f, double v) {
    const auto pick = [v](std::initializer_list<std::pair<double, const char*>> levels, const char* other = "") {
        // Exact comparison works because the listed levels are whole numbers, which a double holds
        // exactly. A level not listed gets the fallback text, which is empty unless the caller
        // names one.
        for (const auto& [level, text] : levels)
            if (v == level) return QString::fromLatin1(text);
        return QString::fromLatin1(other);
    };
    switch (f) {
        case Anticipation:
            return pick({{1, "Knows stimulus and response, several exposures"},
                         {2, "Knows stimulus and response, single exposure"},
                         {3, "Knows stimulus or response, several exposures"},
                         {4, "Knows stimulus or response, single exposure"},
                         {5, "Stimulus and response unknown"}});
        case Driving:
            return pick({{1, "Driving"}, {0, "Not Driving"}});
        case Daylight:
            // The 1.5 from LightingLevel, and any other value between or beyond the two listed,
            // takes the fallback.
            return pick({{1, "Day"}, {2, "Night"}}, "Dawn/Dusk");
        case Eccentricity:
            return QStringLiteral("Eccentricity in degrees - Straight ahead = 0");
        case ExperimentType:
            return pick({{1, "Laboratory"},
                         {2, "Simulator (low fidelity, i.e. - steering wheel and brake only)"},
                         {3, "Closed course"},
                         {4, "Road or high fidelity simulator (driving a vehicle)"}});
        case RoadType:
            return pick({{1, "Rural"}, {2, "Urban"}, {3, "Highway"}});
        case Stimuli:
            return pick({{1, "One"}, {2, "Multiple"}});
        case Topography:
            return pick(
                {{1, "Straight - level plane"}, {2, "Other (Intersection, cuing, vertical or horizontal curve)"}});
        case Transition:
            // Level 4, which occurs in the last study's row, is described by the fallback.
            return pick({{1, "Foot Off Accelerator / First reaction"},
                         {2, "Brake/Accelerator application/Steering wheel turned"},
                         {3, "Full brake/lateral or forward movement (Start of vehicle response)"}},
                        "Air Brake");
        case Moving:
            return pick({{0, "Starting from Stop or Stopping"}, {1, "Did not Stop before entering path"}});
        case Turning:
            return pick({{0, "Traveling straight or at a curve"}, {1, "Making a right or left turn"}});
        default:
            return {};
    }
}

ComparisonGrid BuildComparisonGrid(const CaseLevels& c) {
    ComparisonGrid g;
    const FactorRow caseRow = CaseRow(c);
    for (size_t col = 0; col < GridFactors.size(); ++col) {
        const Factor f = GridFactors[col];
        // This row stays in milliseconds per unit, while the study cells and totals below are in
        // seconds.
        g.adjustRow[col] = PlainNumber(AdjustPerUnit[size_t(f)]);
        g.caseRow[col] = {PlainNumber(caseRow[size_t(f)]), LevelDescription(f, caseRow[size_t(f)])};
    }
    for (size_t r = 0; r < size_t(StudyCount); ++r) {
        double total = 0;
        for (size_t col = 0; col < GridFactors.size(); ++col) {
            const Factor f = GridFactors[col];
            const double study = StudyFactors[r][size_t(f)];
            // Divided by 1000 to give seconds. For experiment type 4 against a study's 2 this is
            // .0795 * 2 = .159.
            const double adjustment = AdjustPerUnit[size_t(f)] / 1000 * (caseRow[size_t(f)] - study);
            g.cells[r][col] = {PlainNumber(study) + QStringLiteral(" | ") + ThreeDecimals(adjustment),
                               LevelDescription(f, study)};
            total += adjustment;  // untruncated: the cells' cut does not reach the total
        }
        // Equals the study's shift in EstimateResponse without the typed adjustment, because the
        // omitted Contrast column would add 0. For the first study and the default case the exact
        // sum is .1345, whereas its cells as shown (-.087, .159, .063) add up to .135.
        g.totals[r] = ThreeDecimals(total);
    }
    return g;
}

QString WholeMsText(double ms) {
    if (!std::isfinite(ms)) return {};
    // Floor goes down below zero too, so -0.5 becomes -1 and not 0.
    return PlainNumber(std::floor(ms)) + QStringLiteral(" ms");
}

QString FixedSecondsText(double seconds, NumberFormat fmt) {
    if (!std::isfinite(seconds)) return {};
    return FormatDecimals(seconds, fmt) + QStringLiteral(" s");
}

QString ShortSecondsText(double seconds, NumberFormat fmt) {
    if (!std::isfinite(seconds)) return {};
    return TrimmedNumberText(seconds, fmt) + QStringLiteral(" s");
}

QString FiniteShownText(const Shown& shown) { return std::isfinite(shown.display) ? shown.text : QString(); }

Motion MotionOver(double speed, double factor, double distance, double g) {
    Motion m;
    // Handled apart because the time formula below divides by the factor. Without speed the
    // distance is never covered, and the status keeps its initial Undefined.
    if (factor == 0) {
        if (speed == 0) return m;
        m.speedAtEnd = speed;
        m.time = distance / speed;
    } else {
        // End speed squared is v² - 2·d·f·g. At 60 ft/s, factor 0.5 and g 32.2, 60 ft leaves 3600
        // - 1932 = 1668, so about 40.8 ft/s after 1.19 s; 120 ft gives -264, so the unit stops
        // short.
        const double square = speed * speed - 2 * distance * factor * g;
        // Exactly 0 is not a stop short: the unit comes to rest at the end of the distance and
        // counts as reached. For a stop, speed and time stay 0 and carry no meaning.
        if (square < 0) {
            m.status = Motion::Stops;
            return m;
        }
        m.speedAtEnd = std::sqrt(square);
        m.time = (speed - m.speedAtEnd) / (g * factor);
    }
    // Catches overflow and undefined divisions from either branch, so read the speed and time only
    // when reached() is true.
    m.status = std::isfinite(m.speedAtEnd) && std::isfinite(m.time) ? Motion::Reached : Motion::Undefined;
    return m;
}

double ClampEccentricity(double degrees) {
    if (degrees > MaxEccentricity) return MaxEccentricity;
    if (degrees < 0) return 0;
    return degrees;
}

std::optional<double> EccentricityFrom(double offset, double linear) {
    // Written as negated tests so that a value that is not a number is refused as well.
    if (!(offset > 0) || !(linear > 0)) return std::nullopt;
    // Four times the arctangent of 1 is pi, which turns radians into degrees. The result is not
    // held to MaxEccentricity: offset 20 over linear 10 gives 63.4.
    const double degrees = std::atan(offset / linear) * 180 / (4 * std::atan(1.0));
    // Cut down to a tenth; the nudge keeps an exact tenth from falling one below.
    return std::floor(degrees * 10 + 1e-9) / 10;
}

QString ResearchWarning(int chosen, int defaultLevel) {
    if (chosen == defaultLevel) return {};
    return QStringLiteral("Research Input - Use with caution.  Default = %1").arg(defaultLevel);
}

}  // namespace molvane::duver3
