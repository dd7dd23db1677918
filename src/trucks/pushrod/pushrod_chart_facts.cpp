/*
 * Holds the known facts of both charts as tables and hands them out as spans, references or yes/no
 * answers. The published entries start as a hand-entered list per chart; Close then spreads them
 * over the shared bands, so a force entered for one type also appears for the types that show the
 * same band. Types are matched by their text and bands by exact lower edge, which works because
 * the edges are multiples of an eighth. The tables have to agree with each other: a changed entry,
 * limit or shared band can contradict a zero run, a group maximum or one of the row predicates at
 * the end.
 */
#include "trucks/pushrod/pushrod_chart_facts.h"

#include <cmath>
#include <set>
#include <tuple>

namespace molvane::pushrod {

namespace {

// The order here is the order of the tables in a built chart. The stroke limit fixes how many
// bands a type has, so changing one also affects the zero runs and shared bands that refer to its
// last bands.
constexpr TypeLimit OldTypes[] = {
    {"9", 2.125, false},  {"12", 2.0, false},     {"12LS", 2.25, false},  {"16", 2.5, false},    {"16LS", 2.75, false},
    {"20", 2.375, false}, {"20LS", 2.625, false}, {"24", 2.375, true},    {"24LS", 2.625, true}, {"24XLS", 3.125, true},
    {"30", 2.625, true},  {"30LS", 3.125, true},  {"30DD3", 2.875, true}, {"36", 3.25, true},
};

constexpr TypeLimit NewTypes[] = {
    {"9", 2.125, false},     {"12", 2.0, false},    {"12LS", 2.25, false},  {"16", 2.625, false},
    {"16LS", 2.875, false},  {"18", 2.875, false},  {"20", 2.375, false},   {"20LS", 2.625, false},
    {"20XLS", 3.125, false}, {"24", 2.375, true},   {"24LS", 2.625, true},  {"24XLS", 3.125, true},
    {"30", 2.625, true},     {"30LS", 3.125, true}, {"30DD3", 2.875, true}, {"36", 3.25, true},
};

// Both names of a shared band are listed, because ZeroRuns is looked up by type and edge without
// following SharedBands. "24LS" at 2.5 in and "24XLS" at 3.0 in are one band, for example, and
// need the same run.
constexpr ZeroRun OldZeros[] = {
    {"9", 1.875, 10}, {"9", 2.0, 40},    {"12", 1.875, 10}, {"12LS", 2.125, 10},
    {"16", 2.25, 10}, {"16", 2.375, 20}, {"16LS", 2.5, 10}, {"16LS", 2.625, 20},
    {"20", 2.25, 10}, {"20LS", 2.5, 10}, {"24LS", 2.5, 10}, {"24XLS", 3.0, 10},
};

constexpr ZeroRun NewZeros[] = {{"9", 1.875, 10}, {"9", 2.0, 40}};

// These go with the half-pound entries in NewNamed: 353.5, 336.5, 334.5, 330.5 and 265.5 lb, in
// this order.
constexpr double HalfPoundEdges[] = {0.5, 1.0, 1.25, 1.5, 2.5};

// A whole band row: the 10- to 110-psi entries.
struct BandRow {
    const char* type;
    double edge;
    // A row written with too few numbers still compiles; the rest become 0 and would count as
    // published zeros.
    double entries[PressureRows];
};

// A pressure row over the first bands of a type, from 0.5 in on.
struct PressureRow {
    const char* type;
    int psi;
    // May stop before the type's last band, but cannot skip one, since the position in the list
    // gives the band.
    std::vector<double> entries;
};

struct Single {
    const char* type;
    double edge;
    int psi;
    double lb;
};

// Used by both charts, which keeps this band of "30DD3" identical in the two.
constexpr double Dd3Band05[PressureRows] = {270, 370, 640, 910, 1210, 1520, 1810, 2100, 2390, 2690, 2840};

// The array reference accepts exactly PressureRows entries, so an array of another length does not
// compile.
void AddBandRow(std::vector<PublishedEntry>& out, const char* type, double edge, const double (&e)[PressureRows]) {
    for (int r = 0; r < PressureRows; ++r) out.push_back({type, edge, RowPsi(r), e[r]});
}

// Position 0 is the 0.5-in band, position 1 the 1-in band and position 2 the 1.125-in band. In the
// "18" row the fifth entry, 1844, therefore belongs to 1.375 in.
void AddPressureRow(std::vector<PublishedEntry>& out, const PressureRow& row) {
    for (std::size_t b = 0; b < row.entries.size(); ++b)
        out.push_back({row.type, BandLowerEdge(int(b)), row.psi, row.entries[b]});
}

std::vector<PublishedEntry> OldNamed() {
    std::vector<PublishedEntry> out;
    const BandRow rows[] = {
        {"9", 0.5, {25, 120, 200, 300, 390, 480, 590, 665, 760, 850, 945}},
        {"9", 2.0, {0, 0, 0, 0, 30, 80, 130, 200, 230, 280, 390}},
        {"20", 0.5, {80, 280, 470, 670, 850, 1075, 1240, 1450, 1630, 1830, 2000}},
        {"30", 0.5, {180, 470, 750, 1080, 1380, 1670, 1960, 2250, 2540, 2850, 3130}},
    };
    for (const BandRow& r : rows) AddBandRow(out, r.type, r.edge, r.entries);
    AddBandRow(out, "30DD3", 0.5, Dd3Band05);
    AddPressureRow(out,
                   {"30", 100, {2850, 2780, 2800, 2810, 2830, 2850, 2850, 2825, 2800, 2730, 2600, 2480, 2300, 2050}});
    // An entry is named under one type only where bands are shared; Close supplies the others.
    // "12" at 1.0 in, 80 psi, 855 lb also becomes an entry of "12LS".
    const Single singles[] = {
        {"9", 1.0, 10, 25},          {"9", 1.0, 60, 460},         {"9", 1.0, 110, 930},
        {"9", 1.125, 10, 30},        {"9", 1.125, 60, 470},       {"9", 1.25, 10, 30},
        {"12", 1.0, 80, 855},        {"12", 1.125, 80, 870},      {"16", 1.0, 110, 1640},
        {"16", 1.125, 110, 1650},    {"20", 1.0, 10, 100},        {"20", 1.0, 20, 290},
        {"20", 1.375, 30, 450},      {"20", 1.5, 30, 440},        {"20LS", 1.5, 30, 447},
        {"20LS", 1.625, 30, 443},    {"24XLS", 0.5, 10, 130},     {"24", 2.125, 10, 60},
        {"24", 2.125, 110, 1940},    {"24", 2.25, 10, 30},        {"24", 2.25, 110, 1220},
        {"24LS", 1.5, 80, 1630},     {"24LS", 1.625, 80, 1625},   {"30", 1.0, 20, 405},
        {"30", 1.125, 20, 450},      {"30", 2.25, 110, 2570},     {"30DD3", 1.0, 10, 270},
        {"30DD3", 1.375, 110, 2753}, {"30DD3", 1.625, 110, 2753}, {"30DD3", 2.125, 110, 2663},
        {"30DD3", 2.375, 110, 2598}, {"30DD3", 2.625, 110, 2528}, {"36", 0.5, 110, 3940},
        {"36", 1.5, 90, 3055},       {"36", 1.625, 90, 3060},     {"36", 3.125, 10, 25},
        {"36", 3.125, 20, 200},      {"36", 3.125, 30, 225},
    };
    for (const Single& s : singles) out.push_back({s.type, s.edge, s.psi, s.lb});
    return out;
}

std::vector<PublishedEntry> NewNamed() {
    std::vector<PublishedEntry> out;
    const BandRow rows[] = {
        {"9", 0.5, {25, 120, 210, 300, 390, 480, 573, 665, 758, 850, 945}},
        {"20", 0.5, {111, 305, 499, 693, 888, 1082, 1273, 1463, 1656, 1848, 2040}},
        {"30", 0.5, {249, 547, 842, 1137, 1435, 1732, 2026, 2319, 2612, 2904, 3196}},
        {"36", 0.5, {353.5, 743, 1133, 1522, 1880, 2238, 2588, 2938, 3320, 3702, 4084}},
    };
    for (const BandRow& r : rows) AddBandRow(out, r.type, r.edge, r.entries);
    AddBandRow(out, "30DD3", 0.5, Dd3Band05);
    AddPressureRow(out,
                   {"30", 100, {2904, 2852, 2868, 2886, 2894, 2896, 2883, 2864, 2826, 2781, 2696, 2596, 2324, 2031}});
    AddPressureRow(out, {"20XLS",
                         100,
                         {1848, 1811, 1832, 1857, 1877, 1894, 1900, 1900, 1900, 1900, 1900, 1901, 1888, 1871, 1837,
                          1795, 1704, 1597}});
    AddPressureRow(out, {"18", 100, {1765, 1795, 1772, 1820, 1844, 1773, 1794}});
    AddPressureRow(out, {"30LS", 80, {2309, 2171, 2198, 2231, 2228, 2224, 2243}});
    const Single singles[] = {
        {"12", 0.5, 100, 1148},      {"16", 1.625, 100, 1612},    {"18", 0.5, 10, 148},
        {"18", 2.75, 10, 1},         {"20LS", 1.625, 10, 104},    {"20LS", 1.625, 100, 1900},
        {"20LS", 1.75, 10, 100},     {"20LS", 1.75, 100, 1901},   {"20LS", 1.75, 110, 2106},
        {"24LS", 0.5, 10, 124},      {"24LS", 1.0, 10, 128},      {"30DD3", 1.0, 10, 270},
        {"30DD3", 1.375, 110, 2753}, {"30DD3", 1.625, 110, 2753}, {"30DD3", 2.125, 110, 2663},
        {"30DD3", 2.375, 110, 2598}, {"30DD3", 2.625, 110, 2528}, {"30LS", 2.0, 80, 2265},
        {"36", 1.0, 10, 336.5},      {"36", 1.25, 10, 334.5},     {"36", 1.5, 10, 330.5},
        {"36", 2.5, 10, 265.5},
    };
    for (const Single& s : singles) out.push_back({s.type, s.edge, s.psi, s.lb});
    return out;
}

// Steps by band number, not by inches, because the first band is wider than the rest: five bands
// from 0.5 in are 0.5, 1.0, 1.125, 1.25 and 1.375. The caller keeps n within the bands of both
// types.
void AddRun(std::vector<SharedBand>& out, const char* type, double edge, const char* from, double fromEdge, int n) {
    const int b0 = BandOfEdge(edge), f0 = BandOfEdge(fromEdge);
    for (int i = 0; i < n; ++i) out.push_back({type, BandLowerEdge(b0 + i), from, BandLowerEdge(f0 + i)});
}

std::vector<SharedBand> OldShared() {
    std::vector<SharedBand> s;
    AddRun(s, "12LS", 0.5, "12", 0.5, 5);
    // The longer stroke is made up by repeating a band: "12" at 1.375 in serves "12LS" at 1.375,
    // 1.5 and 1.625 in, after which the edges run a quarter inch apart.
    AddRun(s, "12LS", 1.5, "12", 1.375, 1);
    AddRun(s, "12LS", 1.625, "12", 1.375, 1);
    AddRun(s, "12LS", 1.75, "12", 1.5, 4);
    AddRun(s, "16LS", 0.5, "16", 0.5, 4);
    AddRun(s, "16LS", 1.375, "16", 1.25, 1);
    AddRun(s, "16LS", 1.5, "16", 1.25, 1);
    AddRun(s, "16LS", 1.625, "16", 1.375, 9);
    AddRun(s, "20LS", 0.5, "20", 0.5, 5);
    AddRun(s, "20LS", 1.75, "20", 1.5, 7);
    AddRun(s, "24LS", 0.5, "24", 0.5, 6);
    AddRun(s, "24LS", 1.75, "24", 1.625, 5);
    AddRun(s, "24XLS", 0.5, "24", 0.5, 5);
    // A band may repeat one of its own type. The 1.5-in band leads to 1.375 in, which in turn is
    // the "24" band, so a lookup may need more than one step.
    for (double e : {1.375, 1.625, 1.875, 2.125}) AddRun(s, "24XLS", e + 0.125, "24XLS", e, 1);
    AddRun(s, "24XLS", 2.375, "24LS", 1.875, 6);
    return s;
}

std::vector<SharedBand> NewShared() {
    std::vector<SharedBand> s;
    AddRun(s, "12LS", 0.5, "12", 0.5, 5);
    AddRun(s, "12LS", 1.5, "12", 1.375, 1);
    AddRun(s, "12LS", 1.625, "12", 1.375, 1);
    AddRun(s, "12LS", 1.75, "12", 1.5, 4);
    AddRun(s, "16LS", 0.5, "16", 0.5, 6);
    AddRun(s, "16LS", 1.625, "16", 1.5, 1);
    AddRun(s, "16LS", 1.75, "16", 1.5, 1);
    AddRun(s, "16LS", 1.875, "16", 1.625, 8);
    AddRun(s, "20LS", 0.5, "20", 0.5, 6);
    AddRun(s, "20LS", 1.875, "20", 1.625, 6);
    AddRun(s, "20XLS", 0.5, "20LS", 0.5, 7);
    // With the run above, "20LS" at 1.625 in fills five bands of "20XLS", which is why its
    // published 100-psi row shows 1900 five times in a row.
    for (double e : {1.75, 1.875, 2.0, 2.125}) AddRun(s, "20XLS", e, "20LS", 1.625, 1);
    AddRun(s, "20XLS", 2.25, "20LS", 1.75, 1);
    AddRun(s, "20XLS", 2.375, "20", 1.625, 6);
    // Here the longer stroke is the source: the generator has a New model for "24LS" and none for
    // "24", and a shared band is filled through its source type.
    AddRun(s, "24", 0.5, "24LS", 0.5, 5);
    AddRun(s, "24", 1.5, "24LS", 1.75, 7);
    return s;
}

// Adds to the published entries those that the shared bands imply, both ways, until
// nothing new follows.
std::vector<PublishedEntry> Close(std::vector<PublishedEntry> entries, const std::vector<SharedBand>& shared) {
    using Key = std::tuple<std::string, double, int>;
    // One entry per type, edge and pressure. The first force recorded for a key stays; a different
    // one arriving through a shared band is dropped without notice.
    std::set<Key> seen;
    for (const PublishedEntry& e : entries) seen.insert({e.type, e.edge, e.psi});
    for (bool grew = true; grew;) {
        grew = false;
        // The size is read again each time, so entries added during the pass are followed too. The
        // 1811 lb of New "20XLS" at 1.0 in goes to "20LS" and from there to "20".
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // A copy, since push_back below may move the vector's storage and leave a reference
            // dangling.
            const PublishedEntry e = entries[i];
            for (const SharedBand& s : shared) {
                const char* other = nullptr;
                double otherEdge = 0;
                if (e.type == s.type && e.edge == s.edge) {
                    other = s.fromType;
                    otherEdge = s.fromEdge;
                } else if (e.type == s.fromType && e.edge == s.fromEdge) {
                    other = s.type;
                    otherEdge = s.edge;
                }
                if (other && seen.insert({other, otherEdge, e.psi}).second) {
                    entries.push_back({other, otherEdge, e.psi, e.lb});
                    grew = true;
                }
            }
        }
    }
    return entries;
}

}  // namespace

std::span<const TypeLimit> ChartTypes(Chart chart) {
    if (chart == Chart::Old) return OldTypes;
    return NewTypes;
}

int ChartBandTotal(Chart chart) {
    int n = 0;
    // A shared band counts once for each type that shows it.
    for (const TypeLimit& t : ChartTypes(chart)) n += BandCountForLimit(t.strokeLimit);
    return n;
}

const std::vector<SharedBand>& SharedBands(Chart chart) {
    // Built on the first call and kept for the whole run, so callers may hold the reference.
    static const std::vector<SharedBand> old = OldShared(), neu = NewShared();
    return chart == Chart::Old ? old : neu;
}

const std::vector<PublishedEntry>& PublishedEntries(Chart chart) {
    // Calling SharedBands here makes sure the shared bands exist before Close uses them, whatever
    // is called first.
    static const std::vector<PublishedEntry> old = Close(OldNamed(), SharedBands(Chart::Old));
    static const std::vector<PublishedEntry> neu = Close(NewNamed(), SharedBands(Chart::New));
    return chart == Chart::Old ? old : neu;
}

std::span<const ZeroRun> ZeroRuns(Chart chart) {
    if (chart == Chart::Old) return OldZeros;
    return NewZeros;
}

std::span<const GroupMaximum> GroupMaxima(Chart chart) {
    static const GroupMaximum old[] = {
        {false, 2000, {{"20", 0.5}, {"20LS", 0.5}}},
        {true, 3940, {{"36", 0.5}}},
    };
    // In this chart the 20-and-under maximum is not in the first band: "20" reaches 2040 lb there,
    // while "20LS" reaches 2106 lb at 1.75 in.
    static const GroupMaximum neu[] = {
        {false, 2106, {{"20LS", 1.75}, {"20XLS", 2.25}}},
        {true, 4084, {{"36", 0.5}}},
    };
    if (chart == Chart::Old) return old;
    return neu;
}

// The New value is the published 10-psi entry of "18" at 2.75 in.
double SmallestPositiveEntry(Chart chart) { return chart == Chart::Old ? 10 : 1; }

std::span<const double> HalfPoundEdgesNew36() { return HalfPoundEdges; }

// The published first band of "30DD3" already departs from the rule: 910 and 1520 lb would give
// 1215 at 50 psi, where 1210 is published.
bool ExemptFromMeanRule(std::string_view type) { return type == "18" || type == "30DD3"; }

// For New "9" at 70 psi, 480 and 665 lb average 572.5, which gives the published 573.
double MeanOfNeighbours(double below, double above) { return std::floor((below + above) / 2.0 + 0.5); }

namespace {

using TypeRow = std::pair<std::string_view, int>;

bool In(std::initializer_list<TypeRow> rows, std::string_view type, int psi) {
    for (const TypeRow& r : rows)
        if (r.first == type && r.second == psi) return true;
    return false;
}

}  // namespace

bool OldRowExceedsFirstBand(std::string_view type, int psi) {
    // "20" at 10 psi goes from 80 lb in the first band to 100 lb at 1 in; "20LS" repeats those
    // bands and so needs its own pairs.
    return In({{"9", 10}, {"20", 10}, {"20", 20}, {"20LS", 10}, {"20LS", 20}}, type, psi);
}

bool OldRowRisesAt1125(std::string_view type, int psi) {
    return In({{"9", 10}, {"9", 60}, {"12", 80}, {"12LS", 80}, {"16", 110}, {"16LS", 110}}, type, psi);
}

bool OldRowEqualsFirstBand(std::string_view type, int psi) {
    // "30" at 100 psi starts at 2850 lb, drops to 2780 and is back at 2850 at 1.5 and 1.625 in.
    return In({{"24", 20}, {"24LS", 20}, {"24XLS", 20}, {"30", 10}, {"30", 30}, {"30", 100}, {"30DD3", 10}}, type, psi);
}

std::optional<std::pair<double, double>> NewPeakAt100(std::string_view type) {
    static const std::pair<std::string_view, std::pair<double, double>> peaks[] = {
        {"9", {850, 0.5}},     {"12", {1148, 0.5}},     {"12LS", {1148, 0.5}},
        {"16", {1612, 1.625}}, {"16LS", {1612, 1.875}}, {"18", {1844, 1.375}},
        {"20", {1894, 1.5}},   {"20LS", {1901, 1.75}},  {"20XLS", {1901, 2.25}},
    };
    for (const auto& p : peaks)
        if (p.first == type) return p.second;
    // No value for the types above 20, nor for an unknown type.
    return std::nullopt;
}

int NewStepFromHalfInch(std::string_view type, int psi) {
    if (psi != 10) return -1;
    // "24LS" rises from 124 to 128 lb at 10 psi, and "24" shares both bands.
    if (type == "24" || type == "24LS") return 1;
    if (type == "30DD3") return 0;
    return -1;
}

bool NewRowMayDip(std::string_view type, int psi) {
    // The 80-psi row shows such a dip: 2231, 2228 and 2224 lb, then 2243.
    return type == "30LS" && (psi == 20 || psi == 30 || psi == 50 || psi == 60 || psi == 80 || psi == 110);
}

}  // namespace molvane::pushrod
