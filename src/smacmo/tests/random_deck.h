#pragma once
// Random two-vehicle impacts as card decks, for the collision model's property tests
// and for the sweep program in benchmarks/. A seed gives the same deck on every
// machine: the generator draws from its own 64-bit mixer, not from a library
// distribution, and every value is written into its card as text.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "deck_text.h"

namespace smacmo::test {

class Draw {
public:
    explicit Draw(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E5ull) {}
    // splitmix64
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double uniform(double lo, double hi) { return lo + (hi - lo) * double(next() >> 11) * 0x1.0p-53; }
    int pick(int count) { return int(next() % std::uint64_t(count)); }

private:
    std::uint64_t state_;
};

// A value as the text of an 8-column field, with as many decimals as fit.
inline std::string field(double v, int decimals = 3) {
    char buf[64];
    for (int d = decimals; d >= 0; --d) {
        std::snprintf(buf, sizeof buf, "%.*f", d, v);
        std::string s(buf);
        if (s.find('.') == std::string::npos) s += ".";
        if (s.size() <= 8) return s;
    }
    std::snprintf(buf, sizeof buf, "%.2E", v);
    return buf;
}

// What the layer's restitution is made of.
enum class Layer { DeckWriter, Elastic, Plastic, Mixed };

struct ImpactOptions {
    Layer layer = Layer::DeckWriter;
    double amu = -1;      // contact friction; below 0 drawn from 0..1
    bool tyres = false;   // road friction 0.7 (else 0: no tyre forces at all)
    bool spin = true;     // initial yaw rates
    double dt_coll = -1;  // s; below 0 drawn from .00025, .0005 and .001
};

// The seven kinds of impact the property checks cycle through: the deck writer's
// layer with contact friction .5 or drawn, a fully elastic layer without and with
// friction, a fully plastic one, drawn restitution, all on a road without friction
// (nothing but the contact acts); and the deck writer's layer with tyres on a .7
// road, where only the numbering check means something.
constexpr int ImpactKinds = 7;

inline ImpactOptions impact_kind(int k) {
    ImpactOptions o;
    switch (k % ImpactKinds) {
        case 0:
            o.amu = 0.5;
            break;
        case 2:
            o.layer = Layer::Elastic;
            o.amu = 0;
            break;
        case 3:
            o.layer = Layer::Elastic;
            break;
        case 4:
            o.layer = Layer::Plastic;
            break;
        case 5:
            o.layer = Layer::Mixed;
            break;
        case 6:
            o.tyres = true;
            break;
        default:
            break;
    }
    return o;
}

inline const char* impact_kind_name(int k) {
    static const char* const names[ImpactKinds] = {"deck writer's layer, AMU .5",
                                                   "deck writer's layer, AMU 0..1",
                                                   "elastic layer, AMU 0",
                                                   "elastic layer, AMU 0..1",
                                                   "plastic layer, AMU 0..1",
                                                   "drawn restitution, AMU 0..1",
                                                   "tyres on a .7 road (numbering only)"};
    return names[k % ImpactKinds];
}

struct Impact {
    DeckCards cards;
    std::string swapped;  // the same impact with vehicles 1 and 2 numbered the other way
    std::string text;
};

inline std::string restitution_text(const std::vector<std::string>& c, int second) {
    std::string s;
    for (const auto& f : c) s += (f + std::string(8, ' ')).substr(0, 8);
    s.resize(72, ' ');
    return s + (second ? "   1  14" : "      14");
}

// The deck with both restitution cards written, so that swapping the vehicles swaps
// their layers too.
inline std::string impact_text(DeckCards d, const std::vector<std::string>& r1, const std::vector<std::string>& r2) {
    d.restitution = r1;
    std::vector<std::string> lines = deck_lines(d);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() == 80 && lines[i].substr(72) == "      14") {
            lines.insert(lines.begin() + std::ptrdiff_t(i) + 1, restitution_text(r2, 1));
            break;
        }
    }
    return join(lines);
}

// Two vehicles of random size, mass and layer stiffness on a course that meets: the
// line of their relative motion passes through vehicle 2's outline.
inline Impact random_impact(std::uint64_t seed, const ImpactOptions& o = {}) {
    Draw r(seed);
    DeckCards d;
    double bound[2];
    std::vector<std::string> rest[2];
    for (int i = 0; i < 2; ++i) {
        VehicleCards& v = d.vehicle[std::size_t(i)];
        const double length = r.uniform(150, 220);
        const double width = r.uniform(62, 78);
        const double xf = length * r.uniform(0.42, 0.55);
        const double xr = -(length - xf);
        const double a = xf - r.uniform(25, 40);
        const double b = -xr - r.uniform(30, 45);
        const double track = width - r.uniform(6, 10);
        const double weight = r.uniform(1800, 5500);
        const double mass = weight / 386.4;
        const double inertia = mass * (length * length + width * width) / 12 * r.uniform(0.8, 1.0);
        v.dim = {field(a, 1), field(b, 1),  field(track, 1), field(inertia, 0),  field(mass, 3),
                 "0",         field(xf, 1), field(xr, 1),    field(width / 2, 1)};
        const double cs = -r.uniform(7000, 12000);
        v.cornering = {field(cs, 1), field(cs, 1), field(cs, 1), field(cs, 1)};
        bound[i] = std::hypot(std::max(xf, -xr), width / 2);
        switch (o.layer) {
            case Layer::DeckWriter:
                rest[i] = {"0.04606", "1.7547-3", "1.6711-5"};
                break;
            case Layer::Elastic:
                rest[i] = {"1.0", "0.0", "0.0"};
                break;
            case Layer::Plastic:
                rest[i] = {"0.0", "0.0", "0.0"};
                break;
            case Layer::Mixed:
                rest[i] = {field(r.uniform(0, 1), 4), field(r.uniform(0, 0.01), 5), field(r.uniform(0, 1e-4), 6)};
                break;
        }
    }
    // Headings, speeds and spins; vehicle 2 sits at the origin.
    const double pi = 3.141592653589793;
    const double psi[2] = {r.uniform(-180, 180), r.uniform(-180, 180)};
    double speed[2] = {r.uniform(0, 60) * 17.6, r.uniform(0, 40) * 17.6};
    double spin[2] = {0, 0};
    if (o.spin) {
        for (double& s : spin) s = r.pick(2) ? r.uniform(-90, 90) : 0.0;
    }
    double vx[2], vy[2];
    for (int i = 0; i < 2; ++i) {
        vx[i] = speed[i] * std::cos(psi[i] * pi / 180);
        vy[i] = speed[i] * std::sin(psi[i] * pi / 180);
    }
    double rvx = vx[0] - vx[1], rvy = vy[0] - vy[1];
    double closing = std::hypot(rvx, rvy);
    if (closing < 10 * 17.6) {  // at least 10 mph between them
        const double extra = 10 * 17.6 - closing + 1;
        const double c = closing > 0 ? rvx / closing : 1, s = closing > 0 ? rvy / closing : 0;
        speed[0] = 0;
        vx[0] = vx[1] + (closing + extra) * c;
        vy[0] = vy[1] + (closing + extra) * s;
        rvx = vx[0] - vx[1];
        rvy = vy[0] - vy[1];
        closing = std::hypot(rvx, rvy);
    }
    // Vehicle 1's velocity in its own axes (it may slide sideways after the fix above).
    const double c1 = std::cos(psi[0] * pi / 180), s1 = std::sin(psi[0] * pi / 180);
    const double u1 = vx[0] * c1 + vy[0] * s1, v1 = -vx[0] * s1 + vy[0] * c1;
    // An aim point inside vehicle 2's outline, and vehicle 1 backed off along the
    // relative motion far enough that the bounding circles start apart.
    const VehicleCards& v2 = d.vehicle[1];
    const double xf2 = std::strtod(v2.dim[6].c_str(), nullptr), xr2 = std::strtod(v2.dim[7].c_str(), nullptr);
    const double ys2 = std::strtod(v2.dim[8].c_str(), nullptr);
    const double ax = r.uniform(0.8 * xr2, 0.8 * xf2), ay = r.uniform(-0.8 * ys2, 0.8 * ys2);
    const double c2 = std::cos(psi[1] * pi / 180), s2 = std::sin(psi[1] * pi / 180);
    const double aimx = ax * c2 - ay * s2, aimy = ax * s2 + ay * c2;
    const double back = bound[0] + bound[1] + std::hypot(aimx, aimy) + 6;
    const double x1 = aimx - rvx / closing * back, y1 = aimy - rvy / closing * back;
    d.vehicle[0].init = {field(x1, 2), field(y1, 2), field(psi[0], 3), field(spin[0], 3), field(u1, 2), field(v1, 2)};
    d.vehicle[1].init = {"0", "0", field(psi[1], 3), field(spin[1], 3), field(speed[1], 2), "0"};
    // Time to meet plus time for the impact and the separation.
    const double tf = back / closing + 1.2;
    const double steps[] = {0.00025, 0.0005, 0.001};
    const double dt_coll = o.dt_coll > 0 ? o.dt_coll : steps[r.pick(3)];
    d.control = {"0", field(tf, 3), ".002", field(dt_coll, 5), ".002", ".01", "0", "0"};
    d.road = {"0", "0", "1200", "0", o.tyres ? ".7" : "0", "0", "0", "0", "-1"};
    const double amu = o.amu >= 0 ? o.amu : (r.pick(3) == 0 ? 0.0 : r.uniform(0, 1));
    const int rays[] = {5, 6, 8, 9, 10, 12};
    d.collision = {field(rays[r.pick(6)], 0),
                   field(r.uniform(0.2, 2), 3),
                   field(r.uniform(0.5, 5), 3),
                   field(r.uniform(1, 20), 3),
                   field(r.uniform(20, 200), 2),
                   field(r.uniform(20, 200), 2),
                   field(amu, 3),
                   "0"};
    Impact out;
    out.cards = d;
    out.text = impact_text(d, rest[0], rest[1]);
    DeckCards s = d;
    std::swap(s.vehicle[0], s.vehicle[1]);
    std::swap(s.collision[4], s.collision[5]);
    out.swapped = impact_text(s, rest[1], rest[0]);
    return out;
}

}  // namespace smacmo::test

#include "smacmo/deck.h"
#include "smacmo/engine.h"

namespace smacmo::test {

// What one impact shows about the collision model.
struct ImpactCheck {
    bool ran = false;        // both decks read and ran to the end
    bool contact = false;    // the vehicles touched
    bool separated = false;  // and no contact force acts at the end
    double energy_gain = 0;  // final kinetic energy / initial - 1
    double momentum = 0;     // largest change of PX, PY, HZ over the run, relative
    double asymmetry = 0;    // largest difference to the swapped run, relative
};

namespace detail {

// The largest relative difference between two series of one quantity, each value
// measured against the series' largest magnitude.
class Compare {
public:
    void add(double a, double b) {
        pairs_.emplace_back(a, b);
        scale_ = std::max({scale_, std::fabs(a), std::fabs(b)});
    }
    double worst() const {
        double w = 0;
        for (const auto& [a, b] : pairs_) {
            if (a == b) continue;
            if (!(scale_ > 0) || !std::isfinite(a) || !std::isfinite(b)) return INFINITY;
            w = std::max(w, std::fabs(a - b) / scale_);
        }
        return w;
    }

private:
    std::vector<std::pair<double, double>> pairs_;
    double scale_ = 0;
};

inline double records_asymmetry(const Result& a, const Result& b) {
    if (a.records.size() != b.records.size() || a.contact != b.contact) return INFINITY;
    std::vector<Compare> c(40);
    for (std::size_t n = 0; n < a.records.size(); ++n) {
        const Record& ra = a.records[n];
        const Record& rb = b.records[n];
        if (ra.phase != rb.phase) return INFINITY;
        std::size_t q = 0;
        c[q++].add(ra.t, rb.t);
        for (std::size_t i = 0; i < 2; ++i) {
            const VehicleRecord& va = ra.vehicle[i];
            const VehicleRecord& vb = rb.vehicle[1 - i];
            q = 1;
            for (auto [x, y] : {std::pair{va.x, vb.x},
                                {va.y, vb.y},
                                {va.psi, vb.psi},
                                {va.u, vb.u},
                                {va.v, vb.v},
                                {va.r, vb.r},
                                {va.ax, vb.ax},
                                {va.ay, vb.ay},
                                {va.delta_v, vb.delta_v}}) {
                c[q++].add(x, y);
            }
            for (std::size_t k = 0; k < 4; ++k) {
                const WheelRecord& wa = va.wheel[k];
                const WheelRecord& wb = vb.wheel[k];
                c[q++].add(wa.x, wb.x);
                c[q++].add(wa.y, wb.y);
                c[q++].add(wa.demand, wb.demand);
                if (wa.sliding != wb.sliding) return INFINITY;
            }
        }
        for (auto [x, y] : {std::pair{ra.px, rb.px}, {ra.py, rb.py}, {ra.hz, rb.hz}, {ra.energy, rb.energy}}) {
            c[q++].add(x, y);
        }
    }
    Compare crush, impulse;
    for (std::size_t i = 0; i < 2; ++i) {
        if (a.rays[i].size() != b.rays[1 - i].size()) return INFINITY;
        for (std::size_t k = 0; k < a.rays[i].size(); ++k) crush.add(a.rays[i][k].dmax, b.rays[1 - i][k].dmax);
        impulse.add(a.impulse[i][0], b.impulse[1 - i][0]);
        impulse.add(a.impulse[i][1], b.impulse[1 - i][1]);
    }
    double w = std::max(crush.worst(), impulse.worst());
    for (const Compare& x : c) w = std::max(w, x.worst());
    if (a.contact_time != b.contact_time) w = std::max(w, std::fabs(a.contact_time - b.contact_time));
    return w;
}

}  // namespace detail

// Runs an impact and its swapped twin. Energy and momentum mean something only on a
// road without friction (ImpactOptions::tyres false), where nothing but the contact
// acts.
inline ImpactCheck check_impact(const Impact& impact) {
    ImpactCheck out;
    const DeckResult da = read_deck(impact.text);
    const DeckResult db = read_deck(impact.swapped);
    if (da.error || db.error) return out;
    Result a, b;
    if (simulate(da.deck, a).exit_code != 0 || simulate(db.deck, b).exit_code != 0) return out;
    out.ran = true;
    out.contact = a.contact;
    out.separated = a.contact && a.records.back().phase == 2;
    out.asymmetry = detail::records_asymmetry(a, b);
    const Record& first = a.records.front();
    const Record& last = a.records.back();
    out.energy_gain = last.energy / first.energy - 1;
    // Momentum scales: |P| of the faster vehicle, and for HZ the moment that momentum
    // has about the origin at the start plus the spins.
    double p = 0, h = 0;
    for (std::size_t i = 0; i < 2; ++i) {
        const VehicleInput& v = da.deck.vehicle[i];
        const double vx = first.vehicle[i].vx * 12, vy = first.vehicle[i].vy * 12;
        const double m = v.mass * std::hypot(vx, vy);
        p = std::max(p, m);
        h += m * std::hypot(first.vehicle[i].x * 12, first.vehicle[i].y * 12) +
             v.inertia * std::fabs(first.vehicle[i].r) * 3.141592653589793 / 180;
    }
    for (const Record& rec : a.records) {
        out.momentum = std::max({out.momentum, std::fabs(rec.px - first.px) / p, std::fabs(rec.py - first.py) / p,
                                 std::fabs(rec.hz - first.hz) / h});
    }
    return out;
}

}  // namespace smacmo::test
