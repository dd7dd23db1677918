/*
 * Holds a chart against a list of rules and gives back the first break as a rule name and a detail
 * text, or nothing when all pass. CheckChart takes one chart and runs the rules in an order that
 * matters: types and band counts come first, because later checks index tables and use looked-up
 * types without testing them. The row-shape rules, one set per chart, come last. CheckChartPair
 * compares the two charts type by type. The listed types, published values and exceptions are
 * looked up through functions such as ChartTypes, and the charts themselves are not changed.
 */
#include "trucks/pushrod/pushrod_chart_check.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "trucks/pushrod/pushrod_chart_facts.h"

namespace molvane::pushrod {

namespace {

using Break = std::optional<RuleBreak>;

// A row of -1 names the whole band. Band 3 and row 9 of "20" read "20" at 1.25 in, 100 psi; with
// row -1 the pressure is left out.
std::string Where(const std::string& type, int band, int row) {
    std::string s = "\"" + type + "\" at " + NumberText(BandLowerEdge(band)) + " in";
    if (row >= 0) s += ", " + std::to_string(RowPsi(row)) + " psi";
    return s;
}

std::string Lb(double v) { return NumberText(v) + " lb"; }

Break Fail(const char* name, std::string detail) { return RuleBreak{name, std::move(detail)}; }

// The indexes are not tested here. Loops bound them by the table's size, and bands found from
// listed edges rely on CheckTypes having proved the band counts.
double At(const TypeTable& t, int band, int row) { return t.bands[std::size_t(band)][std::size_t(row)]; }

bool IsOverTwenty(Chart which, const std::string& type) {
    for (const TypeLimit& l : ChartTypes(which))
        if (type == l.type) return l.overTwenty;
    return false;
}

// ---- Structure and entries ---------------------------------------------------------------

Break CheckTypes(const ChartTable& chart, Chart which) {
    const auto limits = ChartTypes(which);
    for (const TypeTable& t : chart.types) {
        const auto it =
            std::find_if(limits.begin(), limits.end(), [&](const TypeLimit& l) { return t.type == l.type; });
        if (it == limits.end()) return Fail(rule::TypesAndBands, "\"" + t.type + "\" is no type of this chart");
    }
    for (const TypeLimit& l : limits) {
        const TypeTable* t = chart.find(l.type);
        if (!t) return Fail(rule::TypesAndBands, "\"" + std::string(l.type) + "\" has no table");
        const int want = BandCountForLimit(l.strokeLimit);
        if (int(t->bands.size()) != want)
            return Fail(rule::TypesAndBands, "\"" + t->type + "\" has " + std::to_string(t->bands.size()) +
                                                 " bands, its stroke limit of " + NumberText(l.strokeLimit) +
                                                 " in needs " + std::to_string(want));
    }
    // A type that stands in the chart twice passes both loops, since find stops at the first table
    // of that name; its extra bands show up in this total.
    if (chart.bandCount() != ChartBandTotal(which))
        return Fail(rule::TypesAndBands, "the chart holds " + std::to_string(chart.bandCount()) + " bands, not " +
                                             std::to_string(ChartBandTotal(which)));
    return std::nullopt;
}

// Half pounds have one place: the 10-psi row of "36" in the New chart, at the listed edges.
bool IsHalfPoundPlace(Chart which, const std::string& type, int band, int row) {
    if (which != Chart::New || type != "36" || row != 0) return false;
    for (double e : HalfPoundEdgesNew36())
        if (BandOfEdge(e) == band) return true;
    return false;
}

Break CheckWholePounds(const ChartTable& chart, Chart which) {
    for (const TypeTable& t : chart.types)
        for (int b = 0; b < int(t.bands.size()); ++b)
            for (int r = 0; r < PressureRows; ++r) {
                const double v = At(t, b, r);
                // NaN is not below 0, so finiteness needs a test of its own, and it comes before
                // floor is used.
                if (!std::isfinite(v) || v < 0)
                    return Fail(rule::WholePounds, Where(t.type, b, r) + " holds " + Lb(v) + ", not a force");
                const bool half = IsHalfPoundPlace(which, t.type, b, r);
                // 0.5 is held exactly, so the comparison needs no tolerance. It works both ways:
                // 25 at a half-pound place fails just as 25.5 does elsewhere.
                const double frac = v - std::floor(v);
                if (half ? frac != 0.5 : frac != 0)
                    return Fail(rule::WholePounds, Where(t.type, b, r) + " holds " + Lb(v) +
                                                       (half ? ", which is a half-pound entry" : ", not whole pounds"));
            }
    return std::nullopt;
}

Break CheckPublished(const ChartTable& chart, Chart which) {
    for (const PublishedEntry& e : PublishedEntries(which)) {
        const TypeTable* t = chart.find(e.type);
        const int b = BandOfEdge(e.edge), r = RowOfPsi(e.psi);
        if (At(*t, b, r) != e.lb)
            return Fail(rule::Published,
                        Where(e.type, b, r) + " holds " + Lb(At(*t, b, r)) + ", published " + Lb(e.lb));
    }
    return std::nullopt;
}

// Last zero row of a band (-1: none listed).
int ZeroRunEnd(Chart which, const std::string& type, int band) {
    for (const ZeroRun& z : ZeroRuns(which))
        if (type == z.type && BandOfEdge(z.edge) == band) return RowOfPsi(z.toPsi);
    return -1;
}

Break CheckZeros(const ChartTable& chart, Chart which) {
    for (const TypeTable& t : chart.types)
        for (int b = 0; b < int(t.bands.size()); ++b) {
            // With a run listed to 20 psi the end is row 1, so rows 0 and 1 must be 0 and rows 2
            // to 10 must not. Without a run the end is -1 and no row may be 0.
            const int end = ZeroRunEnd(which, t.type, b);
            for (int r = 0; r < PressureRows; ++r) {
                const bool listed = r <= end;
                if (listed != (At(t, b, r) == 0))
                    return Fail(rule::Zeros, Where(t.type, b, r) + (listed ? " must be 0, holds " + Lb(At(t, b, r))
                                                                           : " is 0 but is no listed zero entry"));
            }
        }
    return std::nullopt;
}

Break CheckStrictRise(const ChartTable& chart, Chart which) {
    for (const TypeTable& t : chart.types)
        for (int b = 0; b < int(t.bands.size()); ++b) {
            const int start = ZeroRunEnd(which, t.type, b) + 1;  // the zero run is checked above
            // The first entry after a zero run is compared with the run's last 0; without a run
            // the 20-psi row is compared with the 10-psi row. The lower bound of 1 keeps r - 1
            // inside the table.
            for (int r = std::max(start, 1); r < PressureRows; ++r)
                if (!(At(t, b, r) > At(t, b, r - 1)))
                    return Fail(rule::StrictRise, Where(t.type, b, r) + " holds " + Lb(At(t, b, r)) + ", not above " +
                                                      Lb(At(t, b, r - 1)) + " at " + std::to_string(RowPsi(r - 1)) +
                                                      " psi");
        }
    return std::nullopt;
}

Break CheckLastBand(const ChartTable& chart) {
    for (const TypeTable& t : chart.types) {
        // An earlier band may tie with the last one in a row; an entry below it breaks the rule.
        // CheckOldShapes relies on this later for "30DD3".
        const int last = int(t.bands.size()) - 1;
        for (int r = 0; r < PressureRows; ++r)
            for (int b = 0; b < last; ++b)
                if (At(t, b, r) < At(t, last, r))
                    return Fail(rule::LastBandSmallest, Where(t.type, b, r) + " holds " + Lb(At(t, b, r)) +
                                                            ", less than the last band's " + Lb(At(t, last, r)));
    }
    return std::nullopt;
}

// ---- Shared rows and the mean rule -------------------------------------------------------

Break CheckShared(const ChartTable& chart, Chart which) {
    for (const SharedBand& s : SharedBands(which)) {
        const TypeTable& t = *chart.find(s.type);
        const TypeTable& f = *chart.find(s.fromType);
        const int b = BandOfEdge(s.edge), fb = BandOfEdge(s.fromEdge);
        for (int r = 0; r < PressureRows; ++r)
            if (At(t, b, r) != At(f, fb, r))
                return Fail(rule::SharedRows, Where(t.type, b, r) + " holds " + Lb(At(t, b, r)) + ", not the " +
                                                  Lb(At(f, fb, r)) + " of " + Where(f.type, fb, -1));
    }
    if (which == Chart::Old) {
        // "20LS" goes from the "20" row of 1.375 in to that of 1.5 in in thirds.
        const TypeTable& t = *chart.find("20LS");
        const TypeTable& f = *chart.find("20");
        // Both end rows come from "20"; k = 1 and k = 2 are the bands of "20LS" at 1.5 and 1.625
        // in.
        const int from = BandOfEdge(1.375), to = BandOfEdge(1.5);
        for (int k = 1; k <= 2; ++k) {
            const int b = BandOfEdge(1.375 + 0.125 * k);
            for (int r = 0; r < PressureRows; ++r) {
                const double a = At(f, from, r), z = At(f, to, r);
                // Adding 0.5 before floor rounds to the nearest pound, halves upwards. Between 900
                // and 880 lb, one third of the way is 893.33 and gives 893, two thirds is 886.67
                // and gives 887.
                const double want = std::floor(a + (z - a) * k / 3.0 + 0.5);
                if (At(t, b, r) != want)
                    return Fail(rule::SharedRows, Where("20LS", b, r) + " holds " + Lb(At(t, b, r)) + ", not " +
                                                      Lb(want) + ", " + std::to_string(k) +
                                                      "/3 of the way between \"20\" at 1.375 and 1.5 in");
            }
        }
        // "24LS" at 1.625 in repeats its 1.5-in band except at 80 psi.
        const TypeTable& ls = *chart.find("24LS");
        const int b = BandOfEdge(1.625), prev = BandOfEdge(1.5);
        for (int r = 0; r < PressureRows; ++r)
            if (RowPsi(r) != 80 && At(ls, b, r) != At(ls, prev, r))
                return Fail(rule::SharedRows, Where("24LS", b, r) + " holds " + Lb(At(ls, b, r)) + ", not its 1.5-in " +
                                                  Lb(At(ls, prev, r)));
    }
    return std::nullopt;
}

Break CheckMeanRule(const ChartTable& chart) {
    for (const TypeTable& t : chart.types) {
        if (ExemptFromMeanRule(t.type)) continue;
        for (int b = 0; b < int(t.bands.size()); ++b)
            for (int psi : {30, 50, 70, 90}) {
                // 30 psi is row 2 and is held against rows 1 and 3, at 20 and 40 psi. All four
                // pressures have a row on both sides, so r - 1 and r + 1 stay inside the table.
                // MeanOfNeighbours settles any rounding, and the match must be exact.
                const int r = RowOfPsi(psi);
                const double want = MeanOfNeighbours(At(t, b, r - 1), At(t, b, r + 1));
                if (At(t, b, r) != want)
                    return Fail(rule::MeanRule, Where(t.type, b, r) + " holds " + Lb(At(t, b, r)) + ", the mean of " +
                                                    Lb(At(t, b, r - 1)) + " and " + Lb(At(t, b, r + 1)) + " is " +
                                                    Lb(want));
            }
    }
    return std::nullopt;
}

// ---- Bounds --------------------------------------------------------------------------------

Break CheckLargest(const ChartTable& chart, Chart which) {
    for (const GroupMaximum& g : GroupMaxima(which)) {
        for (const TypeTable& t : chart.types) {
            if (IsOverTwenty(which, t.type) != g.overTwenty) continue;
            for (int b = 0; b < int(t.bands.size()); ++b)
                for (int r = 0; r < PressureRows; ++r) {
                    const double v = At(t, b, r);
                    // An entry below the maximum passes at once. One equal to it passes only in
                    // the 110-psi row at a listed type and edge, and one above it fails even
                    // there.
                    if (v < g.lb) continue;
                    const bool place =
                        RowPsi(r) == 110 && std::any_of(g.places.begin(), g.places.end(), [&](const auto& p) {
                            return t.type == p.first && BandOfEdge(p.second) == b;
                        });
                    if (v > g.lb || !place)
                        return Fail(rule::Largest, Where(t.type, b, r) + " holds " + Lb(v) +
                                                       "; the largest entry of its group is " + Lb(g.lb) +
                                                       " and only at its published places");
                }
        }
    }
    return std::nullopt;
}

Break CheckSmallestPositive(const ChartTable& chart, Chart which) {
    // 0 stands for nothing found yet, which is unambiguous because zero entries are skipped.
    double smallest = 0;
    std::string where;
    for (const TypeTable& t : chart.types)
        for (int b = 0; b < int(t.bands.size()); ++b)
            for (int r = 0; r < PressureRows; ++r) {
                const double v = At(t, b, r);
                if (v > 0 && (smallest == 0 || v < smallest)) {
                    smallest = v;
                    where = Where(t.type, b, r);
                }
            }
    if (smallest != SmallestPositiveEntry(which))
        return Fail(rule::SmallestPositive, "the smallest entry above 0 is " + Lb(smallest) + " (" + where + "), not " +
                                                Lb(SmallestPositiveEntry(which)));
    return std::nullopt;
}

// ---- Row shapes ----------------------------------------------------------------------------

bool BandsEqual(const BandEntries& a, const BandEntries& b) { return a == b; }

// Each row is tested twice: its first band against the highest later one, then each step from the
// 1-in band on. The two groups split by IsOverTwenty follow different rules, and "36", "30DD3",
// "24XLS" and "24" have further tests of their own.
Break CheckOldShapes(const ChartTable& chart) {
    const int b1125 = BandOfEdge(1.125), b1625 = BandOfEdge(1.625);
    for (const TypeTable& t : chart.types) {
        const bool large = IsOverTwenty(Chart::Old, t.type);
        const int n = int(t.bands.size());
        int risesOf36 = 0;
        for (int r = 0; r < PressureRows; ++r) {
            double later = 0;
            for (int b = 1; b < n; ++b) later = std::max(later, At(t, b, r));
            const double first = At(t, 0, r);
            if (!large) {
                if (OldRowExceedsFirstBand(t.type, RowPsi(r)) != (later > first))
                    return Fail(rule::RowShape, Where(t.type, 0, r) + ": the [0.5, 1) band " +
                                                    (later > first ? "is exceeded later in its row"
                                                                   : "must be exceeded later in its row"));
            } else {
                // In the over-twenty group no later band may lie above the first. A later band
                // must equal it in the listed rows and must not in the others.
                if (later > first)
                    return Fail(rule::RowShape, Where(t.type, 0, r) + ": a later band exceeds the [0.5, 1) band");
                if (OldRowEqualsFirstBand(t.type, RowPsi(r)) != (later == first))
                    return Fail(rule::RowShape,
                                Where(t.type, 0, r) + ": a later band " +
                                    (later == first ? "equals the [0.5, 1) band" : "must equal the [0.5, 1) band"));
            }
            // Starts at band 2 because the step from the first band to the 1-in band is already
            // covered by the comparison above.
            for (int b = 2; b < n; ++b) {
                const bool rises = At(t, b, r) > At(t, b - 1, r);
                // The over-twenty group may rise into the bands at 1.125 to 1.625 in; the other
                // types may rise only into the band at 1.125 in, and there only in the listed
                // rows.
                const bool may =
                    large ? (b >= b1125 && b <= b1625) : (b == b1125 && OldRowRisesAt1125(t.type, RowPsi(r)));
                if (rises && !may)
                    return Fail(rule::RowShape, Where(t.type, b, r) + " holds " + Lb(At(t, b, r)) + ", above " +
                                                    Lb(At(t, b - 1, r)) + " in the band before");
                // In a listed row the rise is a duty, not just a permission: a level or falling
                // step there breaks the rule.
                if (!large && !rises && b == b1125 && OldRowRisesAt1125(t.type, RowPsi(r)))
                    return Fail(rule::RowShape, Where(t.type, b, r) + " must lie above the 1-in band");
                if (rises && t.type == "36") ++risesOf36;
            }
        }
        // The count runs over all eleven rows, so in the whole "36" table just one entry from
        // 1.125 in on may lie above the one in the band before.
        if (t.type == "36" && risesOf36 != 1)
            return Fail(rule::RowShape,
                        "\"36\" rises " + std::to_string(risesOf36) + " times along its rows, not once");
        if (t.type == "30DD3") {
            // CheckLastBand has proved the last band the smallest in each row, so this is the
            // lowest 10-psi entry of the type. The loop refuses entries below 230, and the test
            // after it demands that 230 is reached.
            const double lowest10 = At(t, n - 1, 0);
            for (int b = 0; b < n; ++b) {
                const double e10 = At(t, b, 0), e20 = At(t, b, 1), e100 = At(t, b, 9), e110 = At(t, b, 10);
                if (e10 < 230 || e10 > 270 || e20 - e10 < 50 || e20 - e10 > 100 || e110 - e100 < 130 ||
                    e110 - e100 > 150)
                    return Fail(rule::RowShape, Where(t.type, b, -1) +
                                                    ": 10 psi must lie 50 to 100 lb below 20 psi within 230 to 270 lb, "
                                                    "110 psi 130 to 150 lb above 100 psi");
                for (int r = 0; r < PressureRows; ++r) {
                    const double v = At(t, b, r);
                    // The exemption covers the 110-psi row at five edges. A value such as 1234
                    // passes there, while elsewhere an entry must end in 0 or 5.
                    const bool odd =
                        r == 10 && (b == BandOfEdge(1.375) || b == BandOfEdge(1.625) || b == BandOfEdge(2.125) ||
                                    b == BandOfEdge(2.375) || b == BandOfEdge(2.625));
                    if (!odd && std::fmod(v, 5.0) != 0)
                        return Fail(rule::RowShape,
                                    Where(t.type, b, r) + " holds " + Lb(v) + ", not a multiple of 5 lb");
                }
            }
            if (lowest10 != 230) return Fail(rule::RowShape, "\"30DD3\": the 10-psi entries must reach down to 230 lb");
        }
        if (t.type == "24XLS") {
            std::set<int> pairs;
            // A pair is recorded under its upper band, so equal bands at 1.375 and 1.5 in put band
            // 5 into the set. Comparing whole sets refuses an extra pair as well as a missing one.
            for (int b = 1; b < n; ++b)
                if (BandsEqual(t.bands[std::size_t(b)], t.bands[std::size_t(b - 1)])) pairs.insert(b);
            const std::set<int> want = {BandOfEdge(1.5), BandOfEdge(1.75), BandOfEdge(2.0), BandOfEdge(2.25)};
            if (pairs != want)
                return Fail(rule::RowShape,
                            "\"24XLS\" must have exactly four pairs of equal neighbouring bands, "
                            "at 1.375/1.5, 1.625/1.75, 1.875/2.0 and 2.125/2.25 in");
        }
    }
    // The last band of "24" occurs in no other type.
    const TypeTable& t24 = *chart.find("24");
    const BandEntries& last24 = t24.bands.back();
    for (const TypeTable& t : chart.types) {
        if (t.type == "24") continue;
        for (int b = 0; b < int(t.bands.size()); ++b)
            if (BandsEqual(t.bands[std::size_t(b)], last24))
                return Fail(rule::RowShape, Where(t.type, b, -1) + " repeats the last band of \"24\"");
    }
    return std::nullopt;
}

// Level steps are skipped and leave the last direction standing: 5, 7, 7, 6, 8 goes up, level,
// down, up and counts 2 changes. A row that rises, rests and rises again counts none.
int DirectionChanges(const std::vector<double>& row) {
    int changes = 0, last = 0;
    for (std::size_t i = 1; i < row.size(); ++i) {
        const int dir = row[i] > row[i - 1] ? 1 : row[i] < row[i - 1] ? -1 : 0;
        if (dir == 0) continue;
        if (last != 0 && dir != last) ++changes;
        last = dir;
    }
    return changes;
}

// Types outside the over-twenty group are held to limits on how unsteady a row or band may be and
// then leave the loop early. The over-twenty types must follow a single rise and fall from 1 in
// on, apart from the rows listed as exceptions.
Break CheckNewShapes(const ChartTable& chart) {
    const int b1 = BandOfEdge(1.0), b225 = BandOfEdge(2.25), r100 = RowOfPsi(100);
    for (const TypeTable& t : chart.types) {
        const int n = int(t.bands.size());
        if (!IsOverTwenty(Chart::New, t.type)) {
            // The pair holds the force and the edge of its band. The highest entry must stand in
            // that band alone, as an equal one in another band is refused too.
            if (const auto peak = NewPeakAt100(t.type)) {
                const int pb = BandOfEdge(peak->second);
                for (int b = 0; b < n; ++b)
                    if (b == pb ? At(t, b, r100) != peak->first : At(t, b, r100) >= peak->first)
                        return Fail(rule::RowShape, Where(t.type, b, r100) + " holds " + Lb(At(t, b, r100)) +
                                                        "; the row's largest entry is " + Lb(peak->first) + " at " +
                                                        NumberText(peak->second) + " in");
            }
            const bool irregular = t.type == "18";
            const int maxChanges = irregular ? 7 : 3;
            const double maxSpread = irregular ? 125 : 70;
            for (int r = 0; r < PressureRows; ++r) {
                std::vector<double> row;
                for (int b = 0; b < n; ++b) row.push_back(At(t, b, r));
                if (DirectionChanges(row) > maxChanges)
                    return Fail(rule::RowShape, Where(t.type, 0, r) + ": the row changes direction " +
                                                    std::to_string(DirectionChanges(row)) + " times, at most " +
                                                    std::to_string(maxChanges));
            }
            for (int b = 0; b < n; ++b) {
                double lo = 0, hi = 0;
                bool any = false;
                for (int r = 1; r < PressureRows; ++r) {
                    // A step out of a zero entry is not counted. With 0, 30, 140, 245 the counted
                    // steps are 110 and 105, a spread of 5; counting the 30 as well would make it
                    // 80, over the limit of 70.
                    if (At(t, b, r - 1) == 0) continue;
                    const double step = At(t, b, r) - At(t, b, r - 1);
                    lo = any ? std::min(lo, step) : step;
                    hi = any ? std::max(hi, step) : step;
                    any = true;
                }
                if (any && hi - lo > maxSpread)
                    return Fail(rule::RowShape, Where(t.type, b, -1) + ": its steps between pressure rows differ by " +
                                                    Lb(hi - lo) + ", at most " + Lb(maxSpread));
            }
            if (irregular)
                for (const TypeTable& o : chart.types)
                    if (o.type != "18")
                        for (const BandEntries& a : t.bands)
                            for (const BandEntries& c : o.bands)
                                if (a == c) return Fail(rule::RowShape, "\"18\" shares a band with \"" + o.type + "\"");
            continue;
        }
        for (int r = 0; r < PressureRows; ++r) {
            const double first = At(t, 0, r), one = At(t, b1, r);
            // Only the sign is used: above 0 the 1-in entry must be higher than the 0.5-in one, at
            // 0 equal to it, below 0 lower. A tie breaks both strict cases.
            const int step = NewStepFromHalfInch(t.type, RowPsi(r));
            const bool up = step > 0, level = step == 0;
            if (up ? !(one > first) : level ? one != first : !(one < first))
                return Fail(rule::RowShape, Where(t.type, b1, r) + " holds " + Lb(one) + " against " + Lb(first) +
                                                " at 0.5 in; from 0.5 to 1 in every entry drops but the listed ones");
            // These rows are free of the rise-and-fall rule but not of the half-inch step test, so
            // this line must stay after that test.
            if (NewRowMayDip(t.type, RowPsi(r))) continue;
            // Of several equal highest entries the first counts as the peak, because the
            // comparison is strict. In 600, 620, 620, 610 it is the second entry, and the level
            // step after it is allowed.
            int peak = b1;
            for (int b = b1 + 1; b < n; ++b)
                if (At(t, b, r) > At(t, peak, r)) peak = b;
            if (peak > b225)
                return Fail(rule::RowShape,
                            Where(t.type, peak, r) + ": the row's highest entry from 1 in on lies past 2.25 in");
            for (int b = b1 + 1; b < n; ++b) {
                const bool bad = b <= peak ? At(t, b, r) < At(t, b - 1, r) : At(t, b, r) > At(t, b - 1, r);
                if (bad)
                    return Fail(rule::RowShape, Where(t.type, b, r) + " holds " + Lb(At(t, b, r)) + " after " +
                                                    Lb(At(t, b - 1, r)) +
                                                    "; from 1 in on the row rises to its highest entry, then falls");
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<RuleBreak> CheckChart(const ChartTable& chart, Chart which) {
    // Must stay first: the checks below dereference the result of find and index bands on the
    // strength of it.
    if (auto f = CheckTypes(chart, which)) return f;
    if (auto f = CheckWholePounds(chart, which)) return f;
    if (auto f = CheckPublished(chart, which)) return f;
    if (auto f = CheckZeros(chart, which)) return f;
    if (auto f = CheckStrictRise(chart, which)) return f;
    if (auto f = CheckLastBand(chart)) return f;
    if (auto f = CheckShared(chart, which)) return f;
    if (which == Chart::New)
        if (auto f = CheckMeanRule(chart)) return f;
    if (auto f = CheckLargest(chart, which)) return f;
    if (auto f = CheckSmallestPositive(chart, which)) return f;
    if (which == Chart::Old) return CheckOldShapes(chart);
    return CheckNewShapes(chart);
}

// Types held by one chart alone are skipped. "30DD3" must be identical in both; for the other
// shared types no band may match the one at the same edge in the other chart.
std::optional<RuleBreak> CheckChartPair(const ChartTable& oldChart, const ChartTable& newChart) {
    for (const TypeTable& o : oldChart.types) {
        const TypeTable* n = newChart.find(o.type);
        if (!n) continue;
        if (o.type == "30DD3") {
            if (o.bands != n->bands)
                return Fail(rule::Same30DD3, "\"30DD3\" differs between the Old and the New chart");
            continue;
        }
        // Only the bands that both tables hold are compared, so a difference in stroke limit does
        // not lead to reading past the shorter table.
        const std::size_t bands = std::min(o.bands.size(), n->bands.size());
        for (std::size_t b = 0; b < bands; ++b)
            if (o.bands[b] == n->bands[b])
                return Fail(rule::NoEqualBand, Where(o.type, int(b), -1) + " is the same in the Old and the New chart");
    }
    return std::nullopt;
}

}  // namespace molvane::pushrod
