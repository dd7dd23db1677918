/*
 * Builds two constant tables for the vehicle-following case: the 105 study conditions the averages
 * are made from, and the 41 rows of the comparison grid. Both are put together from compact
 * blocks, because the last 96 conditions and the last 32 grid rows share most of their codes,
 * which Deredid() fills in. An element's place in a table is its condition or row number, so the
 * order of the blocks is part of the data. Callers reach the tables through two accessors that
 * build them on first use.
 */
#include "driver_response/following/following_studies.h"

#include <cstddef>

namespace molvane::vfl {

namespace {

// The nine page-0 studies: Vove (2), van Zeziva (4), RoRovov (3).
constexpr StudyCodes FirstPageCodes[9] = {
    {1, 1, 1, 1, 2, 1, 3, 2, 1, 1, 2},    {1, 1, 1, 1, 2, 1, 3, 2, 1, 1, 2},    {1, 1, 1, 1, 2, 1, 3, 2, 1, 2, 2},
    {1, 1, 1, 1, 2, 1, 3, 2, 1, 2, 2},    {1, 1, 1, 1, 2, 1.9, 3, 2, 1, 2, 2},  {1, 1, 1, 1, 2, 1.9, 3, 2, 1, 2, 2},
    {1, 1, 1, 27, 2, 2.6, 3, 4, 2, 1, 2}, {1, 1, 1, 27, 2, 2.7, 3, 4, 2, 1, 2}, {1, 1, 1, 27, 2, 3.2, 3, 4, 2, 1, 2},
};

// A Deredid condition: driving 2, day, experiment type 3, highway, complexity 2,
// straight road, transition 2.
constexpr StudyCodes Deredid(double brakeLight, double ecc, double headway, double stimuli) {
    // The list follows the order of enum Code, not that of the parameters: ecc is fourth, headway
    // sixth and stimuli ninth. A new or moved code position must be matched here and in
    // FirstPageCodes.
    return {brakeLight, 2, 1, ecc, 3, headway, 3, 2, stimuli, 1, 2};
}

// Twelve conditions that share headway, eccentricity and stimuli; brakeLights[k] belongs to
// baselines[k], so the two lists must be edited in step.
struct DeredidBlock {
    double headway, ecc, stimuli;
    int brakeLights[12];
    double baselines[12];
};
// The block order fixes the condition numbers: the first block is conditions 10 to 21 and the last
// 94 to 105, the range SourceStudies gives for S #6.
constexpr DeredidBlock Blocks[8] = {
    {1.8,
     0,
     1,
     {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
     {570, 580, 590, 620, 630, 640, 1330, 1470, 1810, 2070, 2130, 2410}},
    {1.8,
     16,
     2,
     {1, 1, 1, 1, 2, 1, 2, 1, 2, 2, 2, 2},
     {770, 820, 920, 1030, 1530, 1680, 1800, 1820, 2060, 2690, 2830, 3790}},
    {1.8,
     27,
     2,
     {1, 1, 1, 2, 2, 1, 2, 1, 1, 2, 2, 2},
     {890, 1090, 1290, 1790, 1820, 2080, 2080, 2120, 2590, 3030, 3300, 3540}},
    {1.8,
     50,
     2,
     {1, 1, 2, 1, 2, 2, 1, 1, 2, 2, 1, 2},
     {1350, 1820, 2200, 2390, 2500, 2620, 2640, 3230, 3280, 3600, 3410, 3670}},
    {3.6,
     0,
     1,
     {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
     {580, 580, 600, 610, 620, 630, 1780, 1880, 1940, 2780, 2970, 3540}},
    {3.6,
     16,
     2,
     {1, 1, 1, 1, 1, 2, 2, 2, 1, 2, 2, 2},
     {1020, 1400, 1580, 2130, 2180, 2710, 3000, 3050, 3340, 4750, 5340, 5460}},
    {3.6,
     27,
     2,
     {1, 1, 1, 2, 2, 2, 1, 1, 1, 2, 2, 2},
     {2490, 2950, 3090, 3190, 3690, 3710, 4330, 4570, 4840, 5120, 5290, 5330}},
    {3.6,
     50,
     2,
     {1, 1, 2, 2, 2, 1, 2, 1, 2, 1, 1, 2},
     {3360, 3470, 3530, 3630, 4110, 4860, 5020, 5030, 5340, 5610, 6040, 6080}},
};

std::array<StudyCondition, ConditionCount> MakeConditions() {
    std::array<StudyCondition, ConditionCount> c{};
    constexpr double firstBaselines[9] = {1271, 1163, 1190, 1580, 1060, 1180, 2530, 2230, 1930};
    for (int j = 0; j < 9; ++j) c[size_t(j)] = {FirstPageCodes[j], firstBaselines[j]};
    // j runs on across the blocks while k restarts. The third block begins at element 9 + 2 * 12 =
    // 33, which is condition 34, and the eighth ends at element 104. One more block would write
    // past the array.
    int j = 9;
    for (const DeredidBlock& b : Blocks)
        for (int k = 0; k < 12; ++k, ++j)
            c[size_t(j)] = {Deredid(b.brakeLights[k], b.ecc, b.headway, b.stimuli), b.baselines[k]};
    return c;
}

std::array<StudyGridRow, GridRowCount> MakeGridRows() {
    std::array<StudyGridRow, GridRowCount> rows{};
    constexpr double firstPage[9][4] = {{64.3738, 3, 64.3738, 1193}, {80.4672, 3, 80.4672, 1240}, {100, 3, 100, 1580},
                                        {100, 3, 100, 1180},         {100, 6, 100, 1190},         {100, 6, 100, 1160},
                                        {0, 0, -99, 2530},           {0, 0, -99, 2230},           {0, 0, -99, 1930}};
    for (int r = 0; r < 9; ++r)
        rows[size_t(r)] = {
            0, r + 1, FirstPageCodes[r], firstPage[r][0], firstPage[r][1], firstPage[r][2], firstPage[r][3]};
    // One entry serves two rows: reported[0] goes to page 1 at headway 1.8, reported[1] to page 2
    // at headway 3.6. The single kmh is both the lead and the following speed.
    constexpr struct {
        double brakeLight, ecc, stimuli, kmh, reported[2];
    } deredid[16] = {{1, 0, 1, 30, {1137, 1897}},  {1, 0, 1, 60, {2203, 3290}},  {2, 0, 1, 30, {617, 1090}},
                     {2, 0, 1, 60, {593, 2263}},   {1, 16, 2, 30, {1867, 3530}}, {1, 16, 2, 60, {3097, 5247}},
                     {2, 16, 2, 30, {607, 2843}},  {2, 16, 2, 60, {600, 4580}},  {1, 27, 2, 30, {1797, 2447}},
                     {1, 27, 2, 60, {3103, 3517}}, {2, 27, 2, 30, {837, 1853}},  {2, 27, 2, 60, {1510, 3093}},
                     {1, 50, 2, 30, {2920, 3757}}, {1, 50, 2, 60, {5183, 5480}}, {2, 50, 2, 30, {1333, 3897}},
                     {2, 50, 2, 60, {2550, 5560}}};
    int i = 9;
    for (int page = 1; page <= 2; ++page)
        for (int r = 0; r < 16; ++r, ++i) {
            // For example, page 2 with r = 1 is element 26 and takes 3290 ms at 60 km/h.
            const auto& d = deredid[r];
            rows[size_t(i)] = {page,
                               r + 1,
                               Deredid(d.brakeLight, d.ecc, page == 1 ? 1.8 : 3.6, d.stimuli),
                               d.kmh,
                               2.1,
                               d.kmh,
                               d.reported[page - 1]};
        }
    return rows;
}

}  // namespace

const std::array<StudyCondition, ConditionCount>& StudyConditions() {
    // A local static is built once, on the first call, and lives to the program's end, so callers
    // may hold the reference.
    static const std::array<StudyCondition, ConditionCount> conditions = MakeConditions();
    return conditions;
}

const std::array<StudyGridRow, GridRowCount>& StudyGridRows() {
    static const std::array<StudyGridRow, GridRowCount> rows = MakeGridRows();
    return rows;
}

}  // namespace molvane::vfl
