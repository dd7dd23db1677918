#include "trucks/pushrod/pushrod_chart_model.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "trucks/pushrod/pushrod_chart_check.h"
#include "trucks/pushrod/pushrod_chart_facts.h"

namespace molvane::pushrod {

namespace {

// Spring rate of every chamber: the published entries do not separate it from the
// fall-off of the area, so it is fixed at a slow growth.
constexpr double SpringRate = 8.0;  // lb/in
// Published entries at this pressure and above carry a band's area ratio r.
constexpr int RatioFromPsi = 60;

// ---- Helpers ---------------------------------------------------------------------------------

double Mid(int band) { return band == 0 ? 0.75 : BandLowerEdge(band) + 1.0 / 16.0; }
double RoundHalfUp(double x) { return std::floor(x + 0.5); }

int SizeNumber(const std::string& type) { return std::atoi(type.c_str()); }

std::string StrokeClass(const std::string& type) {
    if (type.size() > 3 && type.compare(type.size() - 3, 3, "XLS") == 0) return "XLS";
    if (type.size() > 2 && type.compare(type.size() - 2, 2, "LS") == 0) return "LS";
    return "";
}

double LimitOf(Chart chart, const std::string& type) {
    for (const TypeLimit& l : ChartTypes(chart))
        if (type == l.type) return l.strokeLimit;
    return 0;
}

bool OverTwenty(Chart chart, const std::string& type) {
    for (const TypeLimit& l : ChartTypes(chart))
        if (type == l.type) return l.overTwenty;
    return false;
}

double Fall(const TypeModel& m, double s) {
    if (s <= m.knee) return 1.0;
    const double x = (s - m.knee) / (m.limit - m.knee);
    return 1.0 - m.depth * x * x;
}

double Spring(const TypeModel& m, double s) { return m.spring0 + m.springRate * (s - 0.75); }

double ModelForce(const TypeModel& m, int band, int psi) {
    const double s = Mid(band);
    return m.area * m.ratio[std::size_t(band)] * Fall(m, s) * psi - Spring(m, s);
}

std::vector<PublishedEntry> EntriesOf(Chart chart, const std::string& type) {
    std::vector<PublishedEntry> out;
    for (const PublishedEntry& e : PublishedEntries(chart))
        if (e.type == type) out.push_back(e);
    return out;
}

// Zero run of a band: last zero row, -1 for none.
int ZeroEnd(Chart chart, const std::string& type, int band) {
    for (const ZeroRun& z : ZeroRuns(chart))
        if (type == z.type && BandOfEdge(z.edge) == band) return RowOfPsi(z.toPsi);
    return -1;
}

// ---- Fitting ---------------------------------------------------------------------------------

// A and S0 from the published [0.5, 1) entries: a least-squares line through two or
// more of them; from one, S0 with the nominal area; from none, nothing.
int FitHalfInchBand(TypeModel& m) {
    double n = 0, sp = 0, sf = 0, spp = 0, spf = 0;
    for (const PublishedEntry& e : EntriesOf(m.chart, m.type)) {
        if (e.edge != 0.5 || e.lb <= 0) continue;
        n += 1;
        sp += e.psi;
        sf += e.lb;
        spp += double(e.psi) * e.psi;
        spf += e.psi * e.lb;
    }
    // The [0.5, 1) band stands for 0.75 in, where the spring is S0.
    if (n >= 2) {
        const double a = (n * spf - sp * sf) / (n * spp - sp * sp);
        m.area = a;
        m.spring0 = (a * sp - sf) / n;
        if (m.spring0 < 0) {
            // A spring never pushes the rod out: the line through the 10-psi entry
            // with the same slope instead.
            for (const PublishedEntry& e : EntriesOf(m.chart, m.type))
                if (e.edge == 0.5 && e.psi == 10) m.spring0 = std::max(0.0, a * 10 - e.lb);
        }
        return int(n);
    }
    if (n == 1) {
        m.spring0 = m.area * sp - sf;
        return 1;
    }
    return 0;
}

// Knee and depth that bring the model's 100-psi row closest to the published one.
void FitFallOff(TypeModel& m) {
    std::vector<std::pair<int, double>> row;
    for (const PublishedEntry& e : EntriesOf(m.chart, m.type))
        if (e.psi == 100 && e.edge >= 1.0) row.push_back({BandOfEdge(e.edge), e.lb});
    double best = -1;
    TypeModel trial = m;
    for (int k = 0; 1.0 + k / 16.0 <= m.limit - 0.25; ++k) {
        trial.knee = 1.0 + k / 16.0;
        for (int d = 0; d <= 380; ++d) {
            trial.depth = d / 400.0;
            double err = 0;
            for (const auto& [band, lb] : row) {
                const double diff = ModelForce(trial, band, 100) - lb;
                err += diff * diff;
            }
            if (best < 0 || err < best) {
                best = err;
                m.knee = trial.knee;
                m.depth = trial.depth;
            }
        }
    }
}

// The area ratio r per band from the published entries of 60 psi and more (in the
// last band any published entry above 10 psi): 1 at [0.5, 1), straight lines between
// the bands that have such entries, held after the last of them.
void FitRatios(TypeModel& m, const std::vector<int>& onlyBands) {
    const int n = BandCountForLimit(m.limit);
    std::vector<double> sum(std::size_t(n), 0), count(std::size_t(n), 0);
    for (const PublishedEntry& e : EntriesOf(m.chart, m.type)) {
        const int b = BandOfEdge(e.edge);
        const bool last = b == n - 1;
        if (b < 1 || e.lb <= 0 || (e.psi < RatioFromPsi && !(last && e.psi > 10))) continue;
        if (!onlyBands.empty() && std::find(onlyBands.begin(), onlyBands.end(), b) == onlyBands.end()) continue;
        const double s = Mid(b);
        sum[std::size_t(b)] += (e.lb + Spring(m, s)) / (e.psi * m.area * Fall(m, s));
        count[std::size_t(b)] += 1;
    }
    m.ratio.assign(std::size_t(n), 1.0);
    int prev = 0;
    double prevValue = 1.0;
    for (int b = 1; b < n; ++b) {
        if (count[std::size_t(b)] == 0) continue;
        const double value = sum[std::size_t(b)] / count[std::size_t(b)];
        for (int i = prev + 1; i < b; ++i)
            m.ratio[std::size_t(i)] = prevValue + (value - prevValue) * (i - prev) / (b - prev);
        m.ratio[std::size_t(b)] = value;
        prev = b;
        prevValue = value;
    }
    for (int i = prev + 1; i < n; ++i) m.ratio[std::size_t(i)] = prevValue;
}

// Depth that brings the model's last band to `lb` at `psi`: to 0 just above a listed
// zero run (half way to the first positive row), or to a published low-pressure entry.
void FitDepthToLastBand(TypeModel& m, double psi, double lb) {
    const int last = BandCountForLimit(m.limit) - 1;
    const double s = Mid(last);
    const double fall = (lb + Spring(m, s)) / (m.area * m.ratio[std::size_t(last)] * psi);
    const double x = (s - m.knee) / (m.limit - m.knee);
    m.depth = std::clamp((1.0 - fall) / (x * x), 0.0, 0.98);
}

// ---- Working tables ------------------------------------------------------------------------

// The bands of one chart while it is built. A band that types share is one band here,
// so a repair made for one type holds for every type that shows it.
struct Pool {
    std::vector<BandEntries> v;
    std::vector<std::array<bool, PressureRows>> fixed;  // published, zero or computed: never repaired
    int add() {
        v.push_back(BandEntries{});
        fixed.push_back(std::array<bool, PressureRows>{});
        return int(v.size()) - 1;
    }
};

// One type's view of the pool.
struct Work {
    Chart chart;
    std::string type;
    Pool* pool;
    std::vector<int> slot;  // pool band of each band of the type
    double unit = 1;        // entries are multiples of this
    int bands() const { return int(slot.size()); }
    double& at(int b, int r) { return pool->v[std::size_t(slot[std::size_t(b)])][std::size_t(r)]; }
    double at(int b, int r) const { return pool->v[std::size_t(slot[std::size_t(b)])][std::size_t(r)]; }
    bool isFixed(int b, int r) const { return pool->fixed[std::size_t(slot[std::size_t(b)])][std::size_t(r)]; }
    void fix(int b, int r) { pool->fixed[std::size_t(slot[std::size_t(b)])][std::size_t(r)] = true; }
};

bool Set(Work& w, int b, int r, double value) {
    if (w.isFixed(b, r) || w.at(b, r) == value) return false;
    w.at(b, r) = value;
    return true;
}

// Keeps entry (b, r) at most `cap`, lowering it, or when it is fixed raising the one it
// is compared with is left to the caller.
bool CapAt(Work& w, int b, int r, double cap) {
    if (w.at(b, r) <= cap) return false;
    return Set(w, b, r, std::floor(cap / w.unit) * w.unit);
}

bool RaiseTo(Work& w, int b, int r, double floorValue) {
    if (w.at(b, r) >= floorValue) return false;
    return Set(w, b, r, std::ceil(floorValue / w.unit) * w.unit);
}

// Entries above the zero run stay at least the smallest positive entry and rise
// strictly within the band.
bool RepairBands(Work& w) {
    bool changed = false;
    const double smallest = SmallestPositiveEntry(w.chart);
    for (int b = 0; b < w.bands(); ++b) {
        const int start = ZeroEnd(w.chart, w.type, b) + 1;
        for (int r = start; r < PressureRows; ++r) {
            changed |= RaiseTo(w, b, r, smallest);
            if (r == start) continue;
            if (w.at(b, r) > w.at(b, r - 1)) continue;
            if (!w.isFixed(b, r))
                changed |= Set(w, b, r, w.at(b, r - 1) + w.unit);
            else
                changed |= Set(w, b, r - 1, w.at(b, r) - w.unit);
        }
    }
    return changed;
}

// Along row r from band `from` to band `to`, no entry above the one before it:
// lowers the later entry, or raises the earlier one when the later is fixed.
// Whole multiples of the unit just below or above a value (a half-pound neighbour
// gives a whole-pound entry).
double Down(const Work& w, double v) { return std::floor(v / w.unit) * w.unit; }
double Up(const Work& w, double v) { return std::ceil(v / w.unit) * w.unit; }

bool NonIncreasing(Work& w, int r, int from, int to) {
    bool changed = false;
    for (int b = std::max(from, 1); b <= to; ++b) {
        if (w.at(b, r) <= w.at(b - 1, r)) continue;
        if (!w.isFixed(b, r))
            changed |= Set(w, b, r, Down(w, w.at(b - 1, r)));
        else
            changed |= Set(w, b - 1, r, Up(w, w.at(b, r)));
    }
    return changed;
}

bool NonDecreasing(Work& w, int r, int from, int to) {
    bool changed = false;
    for (int b = std::max(from, 1); b <= to; ++b) {
        if (w.at(b, r) >= w.at(b - 1, r)) continue;
        if (!w.isFixed(b, r))
            changed |= Set(w, b, r, Up(w, w.at(b - 1, r)));
        else
            changed |= Set(w, b - 1, r, Down(w, w.at(b, r)));
    }
    return changed;
}

bool RepairRowsOld(Work& w) {
    bool changed = false;
    const int n = w.bands(), b1 = BandOfEdge(1.0), b1125 = BandOfEdge(1.125), b1625 = BandOfEdge(1.625);
    const bool large = OverTwenty(w.chart, w.type);
    for (int r = 0; r < PressureRows; ++r) {
        const int psi = RowPsi(r);
        const double first = w.at(0, r);
        if (!large) {
            if (!OldRowExceedsFirstBand(w.type, psi))
                for (int b = 1; b < n; ++b) changed |= CapAt(w, b, r, first - w.unit);
            const bool rise = OldRowRisesAt1125(w.type, psi);
            changed |= NonIncreasing(w, r, rise ? b1125 + 1 : b1125, n - 1);
        } else {
            const bool equal = OldRowEqualsFirstBand(w.type, psi);
            for (int b = 1; b < n; ++b) changed |= CapAt(w, b, r, equal ? first : first - w.unit);
            if (equal) {
                int top = b1;
                for (int b = b1; b <= std::min(b1625, n - 1); ++b)
                    if (w.at(b, r) > w.at(top, r)) top = b;
                if (w.at(top, r) != first) changed |= Set(w, top, r, first);
            }
            changed |= NonIncreasing(w, r, b1625 + 1, n - 1);
            if (w.type == "24") {
                // "24LS" follows its 1.5-in band (its 1.625-in band) with the "24" band of
                // 1.625 in, which therefore may not rise above it.
                changed |= NonIncreasing(w, r, b1625, b1625);
                if (psi == 80) changed |= CapAt(w, b1625, r, 1625);
            }
            if (w.type == "36") {
                // Its one rise is published (90 psi, 1.5 to 1.625 in); every other row
                // stays level or falls.
                const int b15 = BandOfEdge(1.5);
                if (psi != 90)
                    changed |= NonIncreasing(w, r, b1125, n - 1);
                else {
                    changed |= NonIncreasing(w, r, b1125, b15);
                }
            }
        }
    }
    return changed;
}

bool RepairRowsNew(Work& w) {
    bool changed = false;
    const int n = w.bands(), b1 = BandOfEdge(1.0), b225 = BandOfEdge(2.25);
    if (!OverTwenty(w.chart, w.type)) {
        if (const auto peak = NewPeakAt100(w.type)) {
            const int r100 = RowOfPsi(100), pb = BandOfEdge(peak->second);
            for (int b = 0; b < n; ++b)
                if (b != pb) changed |= CapAt(w, b, r100, peak->first - w.unit);
            // Past the band of the highest 100-psi entry every row falls, as the area
            // does ("18" keeps the changes of direction of its published row).
            if (w.type != "18")
                for (int r = 0; r < PressureRows; ++r) changed |= NonIncreasing(w, r, pb + 1, n - 1);
        }
        for (int r = 0; r < PressureRows; ++r)
            for (int b = 0; b < n - 1; ++b)
                if (w.at(b, r) < w.at(n - 1, r) && !Set(w, n - 1, r, w.at(b, r)))
                    changed |= Set(w, b, r, w.at(n - 1, r));
        return changed;
    }
    for (int r = 0; r < PressureRows; ++r) {
        const int psi = RowPsi(r);
        const int step = NewStepFromHalfInch(w.type, psi);
        if (step < 0) changed |= CapAt(w, b1, r, w.at(0, r) - w.unit);
        if (NewRowMayDip(w.type, psi)) {
            changed |= NonIncreasing(w, r, b225 + 1, n - 1);
            continue;
        }
        int peak = b1;
        for (int b = b1 + 1; b <= std::min(b225, n - 1); ++b)
            if (w.at(b, r) > w.at(peak, r)) peak = b;
        changed |= NonDecreasing(w, r, b1 + 1, peak);
        changed |= NonIncreasing(w, r, peak + 1, n - 1);
    }
    return changed;
}

bool ApplyMeanRule(Work& w) {
    if (w.chart != Chart::New || ExemptFromMeanRule(w.type)) return false;
    bool changed = false;
    for (int b = 0; b < w.bands(); ++b)
        for (int psi : {30, 50, 70, 90}) {
            const int r = RowOfPsi(psi);
            const double want = MeanOfNeighbours(w.at(b, r - 1), w.at(b, r + 1));
            if (w.at(b, r) != want) {
                w.at(b, r) = want;
                changed = true;
            }
        }
    return changed;
}

// ---- The charts ------------------------------------------------------------------------------

struct Generator {
    std::vector<TypeModel> models;

    TypeModel* find(Chart chart, const std::string& type) {
        for (TypeModel& m : models)
            if (m.chart == chart && m.type == type) return &m;
        return nullptr;
    }
    TypeModel& model(Chart chart, const std::string& type) {
        TypeModel* m = find(chart, type);
        if (!m) std::abort();
        return *m;
    }

    TypeModel Start(Chart chart, const std::string& type) {
        TypeModel m;
        m.chart = chart;
        m.type = type;
        m.area = SizeNumber(type);
        m.springRate = SpringRate;
        m.limit = LimitOf(chart, type);
        m.knee = m.limit;
        m.ratio.assign(std::size_t(BandCountForLimit(m.limit)), 1.0);
        return m;
    }

    // Spring preload of the nearest type of the chart with a fitted [0.5, 1) line,
    // scaled by area.
    static double NearestSpring(const std::vector<TypeModel>& fitted, const TypeModel& m) {
        const TypeModel* best = nullptr;
        for (const TypeModel& f : fitted)
            if (f.chart == m.chart && (!best || std::abs(f.area - m.area) < std::abs(best->area - m.area))) best = &f;
        return best ? best->spring0 * m.area / best->area : 0;
    }

    void Fit() {
        // The types with bands of their own ("20LS" and "20XLS" of the New chart are
        // also the fall-off shapes of their stroke classes).
        const std::pair<Chart, const char*> list[] = {
            {Chart::Old, "9"},    {Chart::Old, "12"},    {Chart::Old, "16"},   {Chart::Old, "20"},
            {Chart::Old, "24"},   {Chart::Old, "24LS"},  {Chart::Old, "30"},   {Chart::Old, "30LS"},
            {Chart::Old, "36"},   {Chart::New, "9"},     {Chart::New, "12"},   {Chart::New, "16"},
            {Chart::New, "18"},   {Chart::New, "20"},    {Chart::New, "20LS"}, {Chart::New, "20XLS"},
            {Chart::New, "24LS"}, {Chart::New, "24XLS"}, {Chart::New, "30"},   {Chart::New, "30LS"},
            {Chart::New, "36"},
        };
        std::vector<TypeModel> fitted, rest;
        for (const auto& [chart, type] : list) {
            TypeModel m = Start(chart, type);
            (FitHalfInchBand(m) >= 2 ? fitted : rest).push_back(m);
        }
        for (TypeModel& m : rest)
            if (FitHalfInchBand(m) == 0) m.spring0 = NearestSpring(fitted, m);
        models = fitted;
        models.insert(models.end(), rest.begin(), rest.end());
        std::stable_sort(models.begin(), models.end(), [](const TypeModel& a, const TypeModel& b) {
            if (a.chart != b.chart) return a.chart == Chart::Old;
            return SizeNumber(a.type) < SizeNumber(b.type);
        });
        // Fall-off shapes from the published 100-psi rows.
        const std::pair<Chart, const char*> shapes[] = {
            {Chart::Old, "30"}, {Chart::New, "20"}, {Chart::New, "30"}, {Chart::New, "20LS"}, {Chart::New, "20XLS"}};
        for (const auto& [chart, type] : shapes) {
            TypeModel& m = model(chart, type);
            FitFallOff(m);
            m.fallFrom = m.type;
        }
        for (TypeModel& m : models) {
            if (!m.fallFrom.empty()) continue;
            const TypeModel* src = nullptr;
            auto better = [&](const TypeModel& s) {
                if (!src) return true;
                if ((s.chart == m.chart) != (src->chart == m.chart)) return s.chart == m.chart;
                return std::abs(SizeNumber(s.type) - SizeNumber(m.type)) <
                       std::abs(SizeNumber(src->type) - SizeNumber(m.type));
            };
            for (const auto& [chart, type] : shapes) {
                const TypeModel& s = model(chart, type);
                if (StrokeClass(s.type) == StrokeClass(m.type) && better(s)) src = &s;
            }
            // The knee at the same share of the way from 1 in to the limit.
            m.knee = 1.0 + (src->knee - 1.0) * (m.limit - 1.0) / (src->limit - 1.0);
            m.depth = src->depth;
            m.fallFrom = src->type;
        }
        for (TypeModel& m : models) {
            // The dips of the published "30LS" 80-psi row stay in that row.
            std::vector<int> only;
            if (m.chart == Chart::New && m.type == "30LS") only = {BandOfEdge(1.0), BandOfEdge(2.0)};
            FitRatios(m, only);
            const int last = BandCountForLimit(m.limit) - 1;
            const int zeroEnd = ZeroEnd(m.chart, m.type, last);
            if (zeroEnd >= 0) {
                FitDepthToLastBand(m, RowPsi(zeroEnd) + 5.0, 0);
                FitRatios(m, only);
            } else {
                // A published 10-psi entry in the last band (New "18": 1 lb) sets the
                // depth the same way, so the rows run down to it.
                for (const PublishedEntry& e : EntriesOf(m.chart, m.type))
                    if (BandOfEdge(e.edge) == last && e.psi == 10 && e.lb > 0) {
                        FitDepthToLastBand(m, 10, e.lb);
                        FitRatios(m, only);
                    }
            }
        }
    }

    // ---- One chart ----------------------------------------------------------------------------

    struct Build {
        Chart chart;
        Pool pool;
        std::vector<Work> views;                                         // in the chart's type order
        std::vector<std::pair<std::pair<std::string, int>, int>> owned;  // (type, band) -> slot
        std::vector<int> computed;                                       // slots recomputed from others after each pass

        int slotOf(const std::string& type, int band) {
            for (const SharedBand& s : SharedBands(chart))
                if (type == s.type && BandOfEdge(s.edge) == band) return slotOf(s.fromType, BandOfEdge(s.fromEdge));
            for (const auto& [key, slot] : owned)
                if (key.first == type && key.second == band) return slot;
            const int slot = pool.add();
            owned.push_back({{type, band}, slot});
            return slot;
        }
        Work& view(const std::string& type) {
            for (Work& w : views)
                if (w.type == type) return w;
            std::abort();
        }
        bool isOwn(const std::string& type, int band) const {
            for (const auto& [key, slot] : owned)
                if (key.first == type && key.second == band) return true;
            return false;
        }
    };

    static void PlacePublished(Work& w) {
        for (const PublishedEntry& e : EntriesOf(w.chart, w.type)) {
            const int b = BandOfEdge(e.edge), r = RowOfPsi(e.psi);
            w.at(b, r) = e.lb;
            w.fix(b, r);
        }
        for (int b = 0; b < w.bands(); ++b)
            for (int r = 0; r <= ZeroEnd(w.chart, w.type, b); ++r) {
                w.at(b, r) = 0;
                w.fix(b, r);
            }
    }

    static void FillFromModel(Work& w, const TypeModel& m, int b) {
        for (int r = 0; r < PressureRows; ++r)
            if (!w.isFixed(b, r)) w.at(b, r) = RoundHalfUp(ModelForce(m, b, RowPsi(r)) / w.unit) * w.unit;
    }

    // A band with published entries at 10 and 100 psi and no model of its own: the
    // straight line through them.
    static void FillThroughPublished(Work& w, int b) {
        const double f10 = w.at(b, 0), f100 = w.at(b, 9);
        for (int r = 0; r < PressureRows; ++r)
            if (!w.isFixed(b, r)) w.at(b, r) = RoundHalfUp(f10 + (f100 - f10) * (RowPsi(r) - 10) / 90.0);
    }

    // "30DD3" keeps the pressure profile of its published [0.5, 1) band: an entry is
    // that band's entry of its row times a stroke factor q drawn through the published
    // 110-psi entries, in steps of 5 lb; its 10-psi row falls from 270 lb at 1 in to
    // 230 lb in the last band.
    static void FillDoubleDiaphragm(Work& w) {
        const int n = w.bands(), r110 = RowOfPsi(110);
        std::vector<int> known;
        std::vector<double> q(std::size_t(n), 0);
        for (int b = 1; b < n; ++b)
            if (w.isFixed(b, r110)) {
                known.push_back(b);
                q[std::size_t(b)] = w.at(b, r110) / w.at(0, r110);
            }
        for (int b = 1; b < n; ++b) {
            if (w.isFixed(b, r110)) continue;
            const auto after = std::find_if(known.begin(), known.end(), [&](int k) { return k > b; });
            if (after == known.begin()) {
                // Before the first published band: up to it by 0.2 % a band.
                q[std::size_t(b)] = q[std::size_t(*after)] - 0.002 * (*after - b);
            } else if (after == known.end()) {
                // After the last: on with the slope of the last two.
                const int k1 = known[known.size() - 2], k2 = known.back();
                q[std::size_t(b)] =
                    q[std::size_t(k2)] + (q[std::size_t(k2)] - q[std::size_t(k1)]) * (b - k2) / (k2 - k1);
            } else {
                const int k2 = *after, k1 = *(after - 1);
                q[std::size_t(b)] =
                    q[std::size_t(k1)] + (q[std::size_t(k2)] - q[std::size_t(k1)]) * (b - k1) / (k2 - k1);
            }
        }
        for (int b = 1; b < n; ++b) {
            for (int r = 1; r < PressureRows; ++r)
                if (!w.isFixed(b, r)) w.at(b, r) = RoundHalfUp(w.at(0, r) * q[std::size_t(b)] / 5.0) * 5.0;
            if (!w.isFixed(b, 0)) {
                const double x = double(b - 1) / double(n - 2);
                w.at(b, 0) = RoundHalfUp((270.0 - 40.0 * x * x) / 5.0) * 5.0;
            }
            for (int r = 0; r < PressureRows; ++r) w.fix(b, r);
        }
    }

    // Bands made from other bands of the chart; repairs never touch them and they are
    // made again after every pass.
    static bool Recompute(Build& c) {
        bool changed = false;
        auto put = [&](Work& w, int b, int r, double v) {
            if (w.at(b, r) != v) {
                w.at(b, r) = v;
                changed = true;
            }
        };
        if (c.chart != Chart::Old) return false;
        {
            // "20LS" goes from the "20" band of 1.375 in to that of 1.5 in in thirds.
            Work& t = c.view("20LS");
            const Work& f = c.view("20");
            const int a = BandOfEdge(1.375), z = BandOfEdge(1.5);
            for (int k = 1; k <= 2; ++k)
                for (int r = 0; r < PressureRows; ++r)
                    put(t, BandOfEdge(1.375 + 0.125 * k), r,
                        RoundHalfUp(f.at(a, r) + (f.at(z, r) - f.at(a, r)) * k / 3.0));
        }
        {
            // "24LS" at 1.625 in repeats its 1.5-in band but for the published 80-psi entry.
            Work& t = c.view("24LS");
            const int b = BandOfEdge(1.625), prev = BandOfEdge(1.5);
            for (int r = 0; r < PressureRows; ++r)
                if (RowPsi(r) != 80) put(t, b, r, t.at(prev, r));
        }
        {
            // "24XLS" bands of its own (1.625, 1.875 and 2.125 in) lie a quarter, a half and
            // three quarters of the way from its 1.375-in band (that of "24") to its 2.375-in
            // band (that of "24LS" at 1.875 in); the bands after them repeat them.
            Work& t = c.view("24XLS");
            const int from = BandOfEdge(1.375), to = BandOfEdge(2.375);
            for (int k = 1; k <= 3; ++k)
                for (int r = 0; r < PressureRows; ++r)
                    put(t, BandOfEdge(1.375 + 0.25 * k), r,
                        RoundHalfUp(t.at(from, r) + (t.at(to, r) - t.at(from, r)) * k / 4.0));
        }
        return changed;
    }

    static void MarkComputed(Build& c) {
        if (c.chart != Chart::Old) return;
        auto mark = [&](const char* type, std::initializer_list<double> edges) {
            Work& w = c.view(type);
            for (double e : edges)
                for (int r = 0; r < PressureRows; ++r) w.fix(BandOfEdge(e), r);
        };
        mark("20LS", {1.5, 1.625});
        mark("24LS", {1.625});
        mark("24XLS", {1.625, 1.875, 2.125});
    }

    ChartTable BuildChart(Chart chart, const ChartTable* oldChart) {
        Build c{chart, {}, {}, {}, {}};
        for (const TypeLimit& l : ChartTypes(chart)) {
            Work w{chart, l.type, &c.pool, {}, std::string(l.type) == "30DD3" ? 5.0 : 1.0};
            for (int b = 0; b < BandCountForLimit(l.strokeLimit); ++b) w.slot.push_back(c.slotOf(l.type, b));
            c.views.push_back(w);
        }
        for (Work& w : c.views) PlacePublished(w);
        MarkComputed(c);
        for (Work& w : c.views) {
            if (w.type == "30DD3") {
                if (chart == Chart::Old) {
                    FillDoubleDiaphragm(w);
                } else {
                    // The same table in both charts.
                    const TypeTable& same = *oldChart->find("30DD3");
                    for (int b = 0; b < w.bands(); ++b)
                        for (int r = 0; r < PressureRows; ++r) {
                            w.at(b, r) = same.bands[std::size_t(b)][std::size_t(r)];
                            w.fix(b, r);
                        }
                }
                continue;
            }
            for (int b = 0; b < w.bands(); ++b) {
                if (!c.isOwn(w.type, b)) continue;
                if (const TypeModel* m = find(chart, w.type))
                    FillFromModel(w, *m, b);
                else
                    FillThroughPublished(w, b);
            }
        }
        Recompute(c);
        for (int pass = 0; pass < 400; ++pass) {
            bool changed = false;
            for (Work& w : c.views) {
                changed |= RepairBands(w);
                changed |= chart == Chart::Old ? RepairRowsOld(w) : RepairRowsNew(w);
                changed |= ApplyMeanRule(w);
                changed |= Recompute(c);
            }
            if (!changed) break;
        }
        ChartTable out;
        for (const Work& w : c.views) {
            TypeTable t{w.type, {}};
            for (int b = 0; b < w.bands(); ++b) t.bands.push_back(c.pool.v[std::size_t(w.slot[std::size_t(b)])]);
            out.types.push_back(std::move(t));
        }
        return out;
    }
};

}  // namespace

GeneratedCharts GeneratePushrodCharts() {
    GeneratedCharts result;
    Generator g;
    g.Fit();
    result.oldChart = g.BuildChart(Chart::Old, nullptr);
    result.newChart = g.BuildChart(Chart::New, &result.oldChart);
    result.models = g.models;
    if (auto f = CheckChart(result.oldChart, Chart::Old))
        result.error = "Old chart: " + f->message();
    else if (auto f = CheckChart(result.newChart, Chart::New))
        result.error = "New chart: " + f->message();
    else if (auto f = CheckChartPair(result.oldChart, result.newChart))
        result.error = f->message();
    return result;
}

const char* ChartFileName(Chart chart) { return chart == Chart::Old ? "PushrodChartOld.txt" : "PushrodChartNew.txt"; }

std::string ChartFileText(const ChartTable& chart, Chart which) {
    const std::string name = which == Chart::Old ? "Old" : "New";
    return FormatChartText(chart,
                           {
                               "Pushrod force chart (" + name + "): force in lb by chamber type and stroke band.",
                               "Each line: type, lower edge of the band (in), entries at 10, 20, ... 110 psi.",
                               "Only the published entries are measured values; the others are modelled.",
                               "docs/pushrod_charts.md says which, and how scripts/make_pushrod_charts makes them.",
                           });
}

}  // namespace molvane::pushrod
