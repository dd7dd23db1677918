#include "smacmo/engine.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>

namespace smacmo {

namespace {

constexpr double Gravity = 386.4;  // in/s^2
constexpr double Pi = 3.141592653589793;
constexpr double Deg = 180.0 / Pi;
constexpr double Rad = Pi / 180.0;
constexpr double InchesPerFoot = 12.0;
constexpr double InchesPerSecondPerMph = 17.6;
constexpr double RollingFloor = 1e-6;  // in/s: below this a brake holds no direction
constexpr int Halvings = 60;
constexpr int MaxRadialSteps = 10000;
// Held between the squared sides of the saturation test, far above their rounding.
constexpr double SaturationMargin = 1.0 + 0x1p-40;
// Outward normals of an outline's sides in its own axes: front, rear, right, left.
constexpr double SideNormal[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

struct Body {
    double m = 0, inertia = 0;
    std::array<double, 4> wx{}, wy{}, load{}, cstf{};
    double rear_steer = 0;
    const WheelTable* forces = nullptr;
    const WheelTable* steer = nullptr;
    // From the last row's time on a table gives its last row: the values kept here.
    struct Tail {
        double from = std::numeric_limits<double>::infinity();
        std::array<double, 4> values{};
    };
    Tail forces_tail, steer_tail;
    double xf = 0, xr = 0, ys = 0, bound = 0;
    double akv = 0;
    std::array<double, 3> c{};
    std::vector<Ray> rays;
    std::vector<double> ex, ey;  // the rays' undeformed ends in the body's axes
    // state: in, rad, in/s, rad/s
    double x = 0, y = 0, psi = 0, vx = 0, vy = 0, r = 0;
    bool rest = false;
    // cos and sin of psi, refreshed whenever psi changes
    double cpsi = 1, spsi = 0;
    void turn() {
        cpsi = std::cos(psi);
        spsi = std::sin(psi);
    }
    // cos and sin of each wheel's last steer angle, reused while it stays
    std::array<double, 4> last_steer{}, csteer{1, 1, 1, 1}, ssteer{};
    // each wheel's last slip angle and the patch velocity it was taken from, reused
    // while that stays (a car rolling on after the impact, its side velocity a
    // rounding error, repeats them step after step)
    std::array<double, 4> slip_vt{}, slip_ut{}, slip{};
    // The rest of what a wheel's kept slip angle was taken with: its limit, whether it
    // neither drove nor braked, and whether that saturated it across (then without an
    // angle).
    std::array<double, 4> slip_limit{};
    std::array<bool, 4> slip_free{}, slip_saturated{};
    // the last velocity angle of the records and the velocity it was taken from
    mutable double angle_v = 0, angle_u = 0, angle = 0;
};

// A ray whose end is inside the other vehicle's outline in a step: the side it went
// in by, and the deflections (in) of its own layer and of the other vehicle's layer
// there (0 without a contact force).
struct Touch {
    int vehicle = 0;
    int ray = 0;
    int side = -1;
    double own = 0, other = 0;
};

struct Eval {
    std::array<double, 2> fx{}, fy{}, m{};     // all forces, ground axes, and moments
    std::array<double, 2> tfx{}, tfy{}, tm{};  // tyres
    std::array<double, 2> nfx{}, nfy{}, nm{};  // contact, normal to the interface
    std::array<double, 2> ffx{}, ffy{}, fm{};  // contact friction, before the step's limit
    std::array<double, 2> cfx{}, cfy{};        // contact forces as applied
    std::array<bool, 2> pushed{};              // a contact or driving force acts
    bool contact = false;
    double gap = 0, closing = 0;  // of the bounding circles, two vehicles only
    std::array<std::array<WheelRecord, 4>, 2> wheel{};
    std::vector<Touch> touches;
};

double permanent_crush(double dmax, const std::array<double, 3>& c) {
    double eps = c[0] + c[1] * dmax + c[2] * dmax * dmax;
    if (eps < 0) eps = 0;
    if (eps > 1) eps = 1;
    return dmax * (1 - eps);
}

double pressure(double d, double dmax, double akv, const std::array<double, 3>& c) {
    if (d <= 0) return 0;
    if (d >= dmax) return akv * d;
    const double dp = permanent_crush(dmax, c);
    if (d <= dp) return 0;
    return akv * dmax * (d - dp) / (dmax - dp);
}

class Simulation {
public:
    Simulation(const Deck& deck, RecordSink* sink) : d_(deck), n_(deck.vehicles), sink_(sink) {
        for (int i = 0; i < n_; ++i) setup(i);
    }

    RunError run(Result& out);

private:
    const Deck& d_;
    int n_;
    RecordSink* sink_ = nullptr;
    mutable unsigned blamed_ = 0;  // the vehicles a non-finite value was charged to
    std::array<Body, 2> b_;
    int rays_ = 0;
    // The ray search's scratch: one vehicle's ray ends in the other's axes.
    mutable std::vector<double> ends_x_, ends_y_;

    void setup(int i) {
        const VehicleInput& in = d_.vehicle[std::size_t(i)];
        Body& b = b_[std::size_t(i)];
        b.m = in.mass;
        b.inertia = in.inertia;
        const double half = in.track / 2;
        b.wx = {in.a, in.a, -in.b, -in.b};
        b.wy = {half, -half, half, -half};
        const double weight = in.mass * Gravity;
        const double wheelbase = in.a + in.b;
        const double front = weight * in.b / wheelbase / 2;
        const double rear = weight * in.a / wheelbase / 2;
        b.load = {front, front, rear, rear};
        for (int k = 0; k < 4; ++k) b.cstf[std::size_t(k)] = std::fabs(in.cornering[std::size_t(k)]);
        b.rear_steer = in.rear_steer;
        b.forces = &in.forces;
        b.steer = &in.steer;
        b.forces_tail = table_tail(in.forces);
        b.steer_tail = table_tail(in.steer);
        b.xf = in.xf;
        b.xr = in.xr;
        b.ys = in.ys;
        const double far = std::max(in.xf, -in.xr);
        b.bound = std::sqrt(far * far + in.ys * in.ys);
        b.akv = d_.akv[std::size_t(i)];
        b.c = in.restitution;
        b.x = in.x;
        b.y = in.y;
        b.psi = in.psi * Rad;
        b.turn();
        const double c = b.cpsi, s = b.spsi;
        b.vx = in.u * c - in.v * s;
        b.vy = in.u * s + in.v * c;
        b.r = in.psidot * Rad;
        if (n_ == 2) setup_rays(b);
    }

    // Where a table stops changing: at and after the latest of its rows' times it
    // gives its last row (without rows, zeros from the start).
    static Body::Tail table_tail(const WheelTable& table) {
        Body::Tail tail;
        if (table.rows.empty()) {
            tail.from = -std::numeric_limits<double>::infinity();
            return tail;
        }
        double from = -std::numeric_limits<double>::infinity();
        for (const auto& row : table.rows) {
            if (std::isnan(row[0])) return tail;
            from = std::max(from, row[0]);
        }
        tail.from = from;
        for (std::size_t w = 0; w < 4; ++w) tail.values[w] = table.rows.back()[w + 1];
        return tail;
    }

    // A table's four values at t, as WheelTable::values gives them.
    static void table_values(const WheelTable& table, const Body::Tail& tail, double t, std::array<double, 4>& out) {
        if (t >= tail.from) {
            out = tail.values;
        } else {
            table.values(t, out);
        }
    }

    void setup_rays(Body& b) {
        rays_ = int(std::lround(360.0 / d_.delpso));
        const double half = d_.delpso / 2 * Rad;
        b.rays.resize(std::size_t(rays_));
        b.ex.resize(std::size_t(rays_));
        b.ey.resize(std::size_t(rays_));
        ends_x_.resize(std::size_t(rays_));
        ends_y_.resize(std::size_t(rays_));
        const double corners[4] = {std::atan2(b.ys, b.xf), std::atan2(-b.ys, b.xf), std::atan2(b.ys, b.xr),
                                   std::atan2(-b.ys, b.xr)};
        for (int k = 0; k < rays_; ++k) {
            double deg = k * d_.delpso;
            if (deg > 180) deg = (k - rays_) * d_.delpso;
            Ray& ray = b.rays[std::size_t(k)];
            ray.angle = deg;
            const double a = deg * Rad;
            const double ca = std::cos(a), sa = std::sin(a);
            ray.r0 = outline_radius_along(b.xf, b.xr, b.ys, ca, sa);
            b.ex[std::size_t(k)] = ray.r0 * ca;
            b.ey[std::size_t(k)] = ray.r0 * sa;
            // The outline between the half-way angles, corners included: at most the
            // two ends and each corner in three turns.
            std::array<double, 14> angles{};
            std::size_t count = 0;
            angles[count++] = a - half;
            for (double corner : corners) {
                for (double shift : {-2 * Pi, 0.0, 2 * Pi}) {
                    const double cc = corner + shift;
                    if (cc > a - half && cc < a + half) angles[count++] = cc;
                }
            }
            angles[count++] = a + half;
            // In increasing order, by insertion: a handful of angles, and a loop whose
            // bounds the optimiser can follow (it warned of std::sort's heap here).
            for (std::size_t j = 1; j < count; ++j) {
                const double next = angles[j];
                std::size_t at = j;
                for (; at > 0 && angles[at - 1] > next; --at) angles[at] = angles[at - 1];
                angles[at] = next;
            }
            // Each point of the outline once, its cosine and sine with it.
            double length = 0, last_x = 0, last_y = 0;
            for (std::size_t j = 0; j < count; ++j) {
                const double c = std::cos(angles[j]), s = std::sin(angles[j]);
                const double r = outline_radius_along(b.xf, b.xr, b.ys, c, s);
                const double px = r * c, py = r * s;
                if (j > 0) {
                    const double dx = px - last_x;
                    const double dy = py - last_y;
                    length += std::sqrt(dx * dx + dy * dy);
                }
                last_x = px;
                last_y = py;
            }
            ray.length = length;
        }
    }

    double friction(double px, double py) const {
        if (d_.mu2 == 0) return d_.mu1;
        const double side = (d_.xbp2 - d_.xbp1) * (py - d_.ybp1) - (d_.ybp2 - d_.ybp1) * (px - d_.xbp1);
        return side >= 0 ? d_.mu1 : d_.mu2;
    }

    // One wheel's patch velocity, friction and tyre demand, and its slip angle.
    struct Patch {
        double ut, vt, px, py, speed, mu, limit, q, magnitude, fx, slip;
        bool saturated;  // slides across with its whole limit, no slip angle taken
    };
    struct Wheels {
        std::array<Patch, 4> patch;
        std::array<double, 4> steers;
        bool drives = false;
    };

    // The tyres of both vehicles go in three passes over their wheels: the patch
    // velocities, friction and tyre demands, then the slip angles, then the forces.
    // The C library's arctangent reads the rounding mode, which waits for the work in
    // flight, so its calls go before the divisions and roots of the sliding wheels.
    void tyre_demands(double t, Body& b, Wheels& wheels, bool keep) const {
        const double c = b.cpsi, s = b.spsi;
        const double u = b.vx * c + b.vy * s;
        const double v = -b.vx * s + b.vy * c;
        bool drives = false;
        std::array<double, 4> steers{}, forces{};
        if (!b.steer->off()) table_values(*b.steer, b.steer_tail, t, steers);
        if (!b.forces->off()) table_values(*b.forces, b.forces_tail, t, forces);
        std::array<Patch, 4>& patch = wheels.patch;
        for (int k = 0; k < 4; ++k) {
            const auto kk = std::size_t(k);
            Patch& w = patch[kk];
            const double x = b.wx[kk], y = b.wy[kk];
            const double ub = u - b.r * y;
            const double vb = v + b.r * x;
            double steer = steers[kk];
            if (k >= 2) steer = steer + b.rear_steer;
            steers[kk] = steer;
            if (steer != b.last_steer[kk]) {
                const double delta = steer * Rad;
                b.last_steer[kk] = steer;
                b.csteer[kk] = std::cos(delta);
                b.ssteer[kk] = std::sin(delta);
            }
            const double cd = b.csteer[kk], sd = b.ssteer[kk];
            const double ut = ub * cd + vb * sd;
            const double vt = -ub * sd + vb * cd;
            w.ut = ut;
            w.vt = vt;
            // The patch position matters only for two friction zones and the records.
            w.px = w.py = 0;
            if (keep || d_.mu2 != 0) {
                w.px = b.x + x * c - y * s;
                w.py = b.y + x * s + y * c;
            }
            // The patch speed matters only for speed-dependent friction and a skid.
            w.speed = d_.cmu != 0 ? std::sqrt(ut * ut + vt * vt) : -1.0;
            w.mu = friction(w.px, w.py) * (d_.cmu != 0 ? 1 - d_.cmu * w.speed : 1.0);
            if (w.mu < 0) w.mu = 0;
            w.limit = w.mu * b.load[kk];
            w.q = forces[kk];
            w.magnitude = std::fabs(w.q) <= 1 ? std::fabs(w.q) * w.limit : std::fabs(w.q);
            w.fx = 0;
            if (w.q > 0) {
                w.fx = w.magnitude;
                drives = true;
            } else if (w.q < 0 && std::fabs(ut) >= RollingFloor) {
                w.fx = ut > 0 ? -w.magnitude : w.magnitude;
            }
        }
        wheels.steers = steers;
        wheels.drives = drives;
    }

    // Whether the side slip of a wheel without a longitudinal force surely demands at
    // least its limit: CSTF times the slip angle reaches the limit where the angle's
    // sine |vt| / |(ut, vt)| does, the angle being at least its sine. Squared, so
    // that no root is taken, with a margin well above the rounding, and only far from
    // overflow and underflow; nearer the limit the slip angle itself decides.
    static bool saturated_across(double ut, double vt, double limit, double cstf) {
        const double side = cstf * vt;
        const double demand = side * side;
        const double reach = limit * limit * (ut * ut + vt * vt) * SaturationMargin;
        return demand >= 0x1p-900 && demand <= 0x1p900 && demand >= reach;
    }

    // atan2(vt, across >= 0). Below 2^-27 the arctangent of z is z to a relative
    // z^2 / 3 < 2^-55, far inside the double's rounding, so there the correctly
    // rounded quotient is the angle (a car rolling on after the impact has side
    // velocities of that size, new every step).
    static double slip_angle(double vt, double across) {
        const double tangent = vt / across;
        return std::fabs(tangent) < 0x1p-27 ? tangent : std::atan2(vt, across);
    }

    static void slip_angles(Body& b, Wheels& wheels) {
        for (std::size_t k = 0; k < 4; ++k) {
            Patch& w = wheels.patch[k];
            // A braked wheel whose brake force alone reaches the limit slides whatever
            // its side force (the squares only add) and skids against its patch
            // velocity, so its slip angle goes unused. atan2(+-0, x >= 0) is that
            // zero, so rolling straight needs no call either.
            const bool locked = w.q < 0 && w.magnitude >= w.limit;
            const bool skids = w.fx != 0 && locked && !std::isnan(w.vt);
            w.saturated = false;
            if (skids) {
                w.slip = 0.0;
            } else if (w.vt == 0) {
                w.slip = w.vt;
            } else {
                // A wheel without a longitudinal force that its side slip alone takes
                // past the limit carries the limit across, whatever the exact angle.
                // Equal non-zero values are equal bits, and a NaN never matches.
                const double across = std::fabs(w.ut);
                const bool free = w.fx == 0 && !locked;
                if (w.vt != b.slip_vt[k] || across != b.slip_ut[k] || w.limit != b.slip_limit[k] ||
                    free != b.slip_free[k]) {
                    b.slip_vt[k] = w.vt;
                    b.slip_ut[k] = across;
                    b.slip_limit[k] = w.limit;
                    b.slip_free[k] = free;
                    b.slip_saturated[k] = free && saturated_across(w.ut, w.vt, w.limit, b.cstf[k]);
                    if (!b.slip_saturated[k]) b.slip[k] = slip_angle(w.vt, across);
                }
                w.saturated = b.slip_saturated[k];
                w.slip = b.slip[k];
            }
        }
    }

    // Tyre forces of one vehicle.
    void tyre_forces(const Body& b, const Wheels& wheels, Eval& e, int i, bool keep) const {
        const double c = b.cpsi, s = b.spsi;
        double fbx_sum = 0, fby_sum = 0, m = 0;
        const std::array<Patch, 4>& patch = wheels.patch;
        const std::array<double, 4>& steers = wheels.steers;
        for (int k = 0; k < 4; ++k) {
            const auto kk = std::size_t(k);
            const Patch& p = patch[kk];
            const double x = b.wx[kk], y = b.wy[kk];
            const double steer = steers[kk];
            const double cd = b.csteer[kk], sd = b.ssteer[kk];
            const double ut = p.ut, vt = p.vt, px = p.px, py = p.py, mu = p.mu, limit = p.limit, q = p.q;
            const double magnitude = p.magnitude;
            double speed = p.speed;
            double fx = p.fx;
            double fy = 0;
            bool sliding = true;
            if (p.saturated) {
                // The demand lies across the wheel, against its side velocity.
                fy = std::copysign(limit, -vt);
            } else {
                fy = -b.cstf[kk] * p.slip;
                const double square = fx * fx + fy * fy;
                sliding = square > 0 && square >= limit * limit;
                // A wheel whose brake alone reaches the limit is locked and skids against
                // its whole patch velocity; a rolling wheel keeps the direction of its
                // demand.
                const bool locked = q < 0 && magnitude >= limit;
                if (sliding) {
                    if (speed < 0) speed = std::sqrt(ut * ut + vt * vt);
                    const double total = std::sqrt(square);
                    if (locked && speed > 0) {
                        fx = -limit * ut / speed;
                        fy = -limit * vt / speed;
                    } else {
                        fx = fx * (limit / total);
                        fy = fy * (limit / total);
                    }
                }
            }
            const double fbx = fx * cd - fy * sd;
            const double fby = fx * sd + fy * cd;
            fbx_sum += fbx;
            fby_sum += fby;
            m += x * fby - y * fbx;
            if (!keep) continue;
            WheelRecord& w = e.wheel[std::size_t(i)][kk];
            w.x = px / InchesPerFoot;
            w.y = py / InchesPerFoot;
            w.sliding = sliding;
            w.steer = steer;
            w.load = b.load[kk];
            w.mu = mu;
            w.demand = b.load[kk] > 0 ? std::sqrt(fx * fx + fy * fy) / b.load[kk] : 0;
        }
        e.tfx[std::size_t(i)] = fbx_sum * c - fby_sum * s;
        e.tfy[std::size_t(i)] = fbx_sum * s + fby_sum * c;
        e.tm[std::size_t(i)] = m;
    }

    // The two layers in series along one line of total overlap `depth`: the layer of
    // vehicle x at ray `ray` takes s, the layer of vehicle y the rest, each with the
    // history this ray has seen (ray.dmax, ray.other_dmax). The interface starts at the
    // ray's deformed surface and moves into vehicle x by DELRHO, then by halving, until
    // the two pressures differ by at most ALAMB; the pressure is then their mean.
    // A fully plastic layer's pressure jumps at its deformed surface, from 0 to the
    // loading line: where the search meets such a jump instead of a balance, the
    // interface holds at the jump and carries the other layer's pressure, which the
    // jump's vertical unloading path can match.
    struct Interface {
        double s = 0, p = 0;  // x's deflection, the balanced pressure
    };
    Interface balance(double depth, const Ray& ray, const Body& x, const Body& y) const {
        auto px = [&](double s) { return pressure(s, ray.dmax, x.akv, x.c); };
        auto py = [&](double s) { return pressure(depth - s, ray.other_dmax, y.akv, y.c); };
        const double start = std::min(ray.permanent, depth);
        double p1 = px(start), p2 = py(start);
        if (std::fabs(p1 - p2) <= d_.lambda) return {start, 0.5 * (p1 + p2)};
        // Below the deformed surface x's layer carries nothing, so there it matches
        // any pressure up to p1.
        if (p1 > p2) return {start, p2};
        double outer = start, inner = start;
        for (int step = 0;; ++step) {
            // A DELRHO far below the overlap would step for ever; past the cap the
            // halving takes the whole remaining depth at once.
            inner = step < MaxRadialSteps ? outer + d_.delrho : depth;
            if (inner > depth) inner = depth;
            p1 = px(inner);
            p2 = py(inner);
            if (std::fabs(p1 - p2) <= d_.lambda) return {inner, 0.5 * (p1 + p2)};
            if (p1 > p2) break;
            if (inner == depth) return {inner, 0.5 * (p1 + p2)};
            outer = inner;
        }
        // x's layer pushes harder at inner, less at outer.
        double a = outer, b = inner;
        for (int h = 0; h < Halvings; ++h) {
            const double s = 0.5 * (a + b);
            p1 = px(s);
            p2 = py(s);
            if (std::fabs(p1 - p2) <= d_.lambda) return {s, 0.5 * (p1 + p2)};
            if (p1 > p2) {
                b = s;
            } else {
                a = s;
            }
        }
        // No balance within ALAMB: a jump lies between a and b. The pressure is where
        // the two paths cross: at least the larger of the two lower values, at most
        // the smaller of the two upper ones.
        const double low = std::max(px(a), py(b)), high = std::min(px(b), py(a));
        return {0.5 * (a + b), 0.5 * (low + high)};
    }

    // The contact forces one vehicle's rays find on the other's outline: per vehicle the
    // force (ground axes) and the moment about its own CG.
    struct Pass {
        std::array<double, 2> nfx{}, nfy{}, nm{};  // normal
        std::array<double, 2> ffx{}, ffy{}, fm{};  // friction
        bool contact = false;
    };

    // The rays of vehicle xi against the outline of the other. Each ray's undeformed
    // end q is a point of xi's layer. While q lies inside the other vehicle's
    // undeformed outline, its depth below the side it went in by is the overlap, and
    // the two layers share it in series along that side's outward normal n: xi's
    // layer takes s, the other's the rest. Half the balanced pressure times the ray's
    // outline length acts along n at the interface point q + s n, equal and opposite
    // on the two vehicles (the other vehicle's rays give the other half); friction
    // acts there against the sliding. The ray keeps the history of both deflections
    // it has seen, so each ray is a closed pair of springs in series.
    void contact_pass(int xi, Pass& out, std::vector<Touch>& touches) const {
        const int yi = 1 - xi;
        const Body& x = b_[std::size_t(xi)];
        const Body& y = b_[std::size_t(yi)];
        // x's axes in y's: the turn between them and x's CG.
        const double ct = y.cpsi * x.cpsi + y.spsi * x.spsi, st = y.cpsi * x.spsi - y.spsi * x.cpsi;
        const double ox = (x.x - y.x) * y.cpsi + (x.y - y.y) * y.spsi;
        const double oy = -(x.x - y.x) * y.spsi + (x.y - y.y) * y.cpsi;
        // Every ray end in y's axes first, in a pass without branches that the
        // compiler vectorizes; then the few that lie inside y's outline.
        const double* __restrict ex_all = x.ex.data();
        const double* __restrict ey_all = x.ey.data();
        double* __restrict bx_all = ends_x_.data();
        double* __restrict by_all = ends_y_.data();
        for (int k = 0; k < rays_; ++k) {
            bx_all[k] = ox + ct * ex_all[k] - st * ey_all[k];
            by_all[k] = oy + st * ex_all[k] + ct * ey_all[k];
        }
        for (int k = 0; k < rays_; ++k) {
            const double bx = bx_all[k], by = by_all[k];
            if (!(bx < y.xf && bx > y.xr && std::fabs(by) < y.ys)) continue;
            const auto kk = std::size_t(k);
            const Ray& ray = x.rays[kk];
            const double ex = ex_all[k], ey = ey_all[k];
            const double qx = x.x + x.cpsi * ex - x.spsi * ey;
            const double qy = x.y + x.spsi * ex + x.cpsi * ey;
            // The side q went in by: the nearest at its first step inside, kept while
            // it stays inside. Its depth below that side's line is the overlap, and
            // its outward normal n the line both layers share.
            const double depths[4] = {y.xf - bx, bx - y.xr, y.ys - by, y.ys + by};
            int side = ray.side;
            if (side < 0) {
                side = 0;
                for (int q = 1; q < 4; ++q) {
                    if (depths[q] < depths[side]) side = q;
                }
            }
            const double depth = depths[side];
            const Interface at = balance(depth, ray, x, y);
            const bool pushes = at.p > 0;
            touches.push_back({xi, k, side, pushes ? at.s : 0.0, pushes ? depth - at.s : 0.0});
            if (!pushes) continue;
            const double nx = SideNormal[side][0], ny = SideNormal[side][1];
            const double gx = nx * y.cpsi - ny * y.spsi;
            const double gy = nx * y.spsi + ny * y.cpsi;
            const double px = qx + at.s * gx;
            const double py = qy + at.s * gy;
            const double normal = 0.5 * at.p * ray.length;
            // A force on x at the interface point, and its opposite on y.
            auto add = [&](std::array<double, 2>& fx, std::array<double, 2>& fy, std::array<double, 2>& m, double ax,
                           double ay) {
                const auto xs = std::size_t(xi), ys = std::size_t(yi);
                fx[xs] += ax;
                fy[xs] += ay;
                m[xs] += (px - x.x) * ay - (py - x.y) * ax;
                fx[ys] -= ax;
                fy[ys] -= ay;
                m[ys] += (px - y.x) * (-ay) - (py - y.y) * (-ax);
            };
            add(out.nfx, out.nfy, out.nm, normal * gx, normal * gy);
            out.contact = true;
            if (!(d_.amu > 0)) continue;
            const double rx = (x.vx - x.r * (py - x.y)) - (y.vx - y.r * (py - y.y));
            const double ry = (x.vy + x.r * (px - x.x)) - (y.vy + y.r * (px - y.x));
            const double rn = rx * gx + ry * gy;
            const double tx = rx - rn * gx, ty = ry - rn * gy;
            const double vt = std::sqrt(tx * tx + ty * ty);
            if (!(vt > 0)) continue;
            double ff = d_.amu * normal;
            if (vt < d_.zetav) ff = ff * (vt / d_.zetav);
            add(out.ffx, out.ffy, out.fm, -ff * tx / vt, -ff * ty / vt);
        }
    }

    // Both passes, each vehicle's own pass first, so that numbering the vehicles the
    // other way round gives the same sums.
    void contact(Eval& e) const {
        Pass pass[2];
        contact_pass(0, pass[0], e.touches);
        contact_pass(1, pass[1], e.touches);
        for (std::size_t i = 0; i < 2; ++i) {
            const std::size_t o = 1 - i;
            e.nfx[i] = pass[i].nfx[i] + pass[o].nfx[i];
            e.nfy[i] = pass[i].nfy[i] + pass[o].nfy[i];
            e.nm[i] = pass[i].nm[i] + pass[o].nm[i];
            e.ffx[i] = pass[i].ffx[i] + pass[o].ffx[i];
            e.ffy[i] = pass[i].ffy[i] + pass[o].ffy[i];
            e.fm[i] = pass[i].fm[i] + pass[o].fm[i];
        }
        e.contact = pass[0].contact || pass[1].contact;
    }

    // The share of the contact friction a step of dt may apply. Friction taken at the
    // start of a step and held for the whole step would overshoot where it stops the
    // sliding within the step, reversing it and adding energy. Over the step the
    // friction alone changes the kinetic energy by dt P + dt^2 Q / 2 (P its power, Q
    // the squared forces and moments over mass and inertia); a share of at most
    // -P / (dt Q) keeps that change at or below half the share's dissipation dt P.
    double friction_share(const Eval& e, double dt) const {
        double p = 0, q = 0;
        for (std::size_t i = 0; i < 2; ++i) {
            const Body& b = b_[i];
            p += e.ffx[i] * b.vx + e.ffy[i] * b.vy + e.fm[i] * b.r;
            q += (e.ffx[i] * e.ffx[i] + e.ffy[i] * e.ffy[i]) / b.m + e.fm[i] * e.fm[i] / b.inertia;
        }
        if (!(q > 0) || !(dt > 0) || dt * q <= -p) return 1.0;
        return p < 0 ? -p / (dt * q) : 0.0;
    }

    // The forces of the step from t: tyres, and contact with its friction limited for
    // a step of dt. A vehicle at rest that nothing pushes takes no force.
    void apply(Eval& e, double dt) const {
        const double share = e.contact ? friction_share(e, dt) : 1.0;
        for (int i = 0; i < n_; ++i) {
            const auto ii = std::size_t(i);
            e.cfx[ii] = e.nfx[ii] + share * e.ffx[ii];
            e.cfy[ii] = e.nfy[ii] + share * e.ffy[ii];
            if (b_[ii].rest && !e.pushed[ii]) {
                e.fx[ii] = e.fy[ii] = e.m[ii] = 0;
            } else {
                e.fx[ii] = e.tfx[ii] + e.cfx[ii];
                e.fy[ii] = e.tfy[ii] + e.cfy[ii];
                e.m[ii] = e.tm[ii] + (e.nm[ii] + share * e.fm[ii]);
            }
        }
    }

    // Whether a separating axis of the two undeformed outlines keeps them clearly
    // apart. Every ray end lies inside its own undeformed outline, so then no ray can
    // reach the other vehicle and the ray search may be skipped.
    bool outlines_apart() const {
        constexpr double Margin = 1e-3;  // in, far above the rounding of the transforms
        // Each outline as its centre and its half lengths along its own axes.
        double cx[2], cy[2], hx[2], hy[2];
        for (int i = 0; i < 2; ++i) {
            const Body& b = b_[std::size_t(i)];
            const double mid = 0.5 * (b.xf + b.xr);
            cx[i] = b.x + mid * b.cpsi;
            cy[i] = b.y + mid * b.spsi;
            hx[i] = 0.5 * (b.xf - b.xr);
            hy[i] = b.ys;
        }
        const double axes[4][2] = {
            {b_[0].cpsi, b_[0].spsi}, {-b_[0].spsi, b_[0].cpsi}, {b_[1].cpsi, b_[1].spsi}, {-b_[1].spsi, b_[1].cpsi}};
        for (const auto& a : axes) {
            // The two outlines' shadows on the axis: centre and half width each.
            double centre[2], half[2];
            for (int i = 0; i < 2; ++i) {
                const Body& b = b_[std::size_t(i)];
                centre[i] = cx[i] * a[0] + cy[i] * a[1];
                half[i] = hx[i] * std::fabs(b.cpsi * a[0] + b.spsi * a[1]) +
                          hy[i] * std::fabs(-b.spsi * a[0] + b.cpsi * a[1]);
            }
            if (std::fabs(centre[1] - centre[0]) > half[0] + half[1] + Margin) return true;
        }
        return false;
    }

    double gap(double& closing) const {
        const Body& b1 = b_[0];
        const Body& b2 = b_[1];
        const double dx = b2.x - b1.x, dy = b2.y - b1.y;
        const double dist = std::sqrt(dx * dx + dy * dy);
        closing =
            dist > 0 ? -((b2.vx - b1.vx) * dx + (b2.vy - b1.vy) * dy) / dist : std::numeric_limits<double>::infinity();
        return dist - (b1.bound + b2.bound);
    }

    // `keep` fills the wheel records, which only output times need.
    void evaluate(double t, Eval& e, bool keep) {
        e.nfx = e.nfy = e.nm = e.ffx = e.ffy = e.fm = {};
        e.contact = false;
        e.touches.clear();
        std::array<bool, 2> drives{};
        std::array<Wheels, 2> wheels;
        for (int i = 0; i < n_; ++i) tyre_demands(t, b_[std::size_t(i)], wheels[std::size_t(i)], keep);
        for (int i = 0; i < n_; ++i) slip_angles(b_[std::size_t(i)], wheels[std::size_t(i)]);
        for (int i = 0; i < n_; ++i) {
            tyre_forces(b_[std::size_t(i)], wheels[std::size_t(i)], e, i, keep);
            drives[std::size_t(i)] = wheels[std::size_t(i)].drives;
        }
        if (n_ == 2) {
            e.gap = gap(e.closing);
            if (e.gap <= 0 && !outlines_apart()) contact(e);
        }
        for (int i = 0; i < n_; ++i) e.pushed[std::size_t(i)] = drives[std::size_t(i)] || e.contact;
    }

    void vehicle_record(int i, const Eval& e, const std::array<double, 2>& delta_v, VehicleRecord& r) const {
        const Body& b = b_[std::size_t(i)];
        const double c = b.cpsi, s = b.spsi;
        r.x = b.x / InchesPerFoot;
        r.y = b.y / InchesPerFoot;
        r.psi = b.psi * Deg;
        r.vx = b.vx / InchesPerFoot;
        r.vy = b.vy / InchesPerFoot;
        r.u = (b.vx * c + b.vy * s) / InchesPerFoot;
        r.v = (-b.vx * s + b.vy * c) / InchesPerFoot;
        r.r = b.r * Deg;
        r.gax = e.fx[std::size_t(i)] / b.m / InchesPerFoot;
        r.gay = e.fy[std::size_t(i)] / b.m / InchesPerFoot;
        r.ax = r.gax * c + r.gay * s;
        r.ay = -r.gax * s + r.gay * c;
        r.delta_v = delta_v[std::size_t(i)];
        // atan2 of a zero V depends on its sign, so only a non-zero V reuses the
        // last angle.
        if (r.v == 0 || r.v != b.angle_v || r.u != b.angle_u) {
            b.angle_v = r.v;
            b.angle_u = r.u;
            b.angle = std::atan2(r.v, r.u);
        }
        r.velocity_angle = b.angle * Deg;
        r.wheel = e.wheel[std::size_t(i)];
    }

    // Fills a new record in place (records are large and many).
    void record(double t, int phase, const Eval& e, const std::array<double, 2>& delta_v, Record& rec) const {
        rec.t = t;
        rec.phase = phase;
        for (int i = 0; i < n_; ++i) {
            vehicle_record(i, e, delta_v, rec.vehicle[std::size_t(i)]);
            const std::array<double, 4> part = share(i);
            rec.px += part[0];
            rec.py += part[1];
            rec.hz += part[2];
            rec.energy += part[3];
        }
    }

    static std::string non_finite_message(double t, const std::string& what) {
        char time[64];
        std::snprintf(time, sizeof time, "%.6g", t);
        return std::string("non-finite state at t = ") + time + " s, " + what;
    }

    // The first state value that is not finite, as "vehicle N (name)"; empty if none.
    std::string non_finite_state() const {
        // A finite value times zero is zero, anything else NaN: one sum tells whether
        // there is anything to name.
        double any = 0;
        for (int i = 0; i < n_; ++i) {
            const Body& b = b_[std::size_t(i)];
            any += b.x * 0.0 + b.y * 0.0 + b.psi * 0.0 + b.vx * 0.0 + b.vy * 0.0 + b.r * 0.0;
        }
        if (any == 0) return {};
        for (int i = 0; i < n_; ++i) {
            const Body& b = b_[std::size_t(i)];
            const char* names[] = {"X", "Y", "heading", "velocity X", "velocity Y", "yaw rate"};
            const double values[] = {b.x, b.y, b.psi, b.vx, b.vy, b.r};
            for (int k = 0; k < 6; ++k) {
                if (!std::isfinite(values[k])) return vehicle_name(i, names[k]);
            }
        }
        return {};
    }

    // Also notes the vehicle the failure is charged to, so the program can name the
    // deck value behind it.
    std::string vehicle_name(int i, const char* what) const {
        blamed_ |= 1u << i;
        return "vehicle " + std::to_string(i + 1) + " (" + what + ")";
    }
    RunError not_finite(double t, const std::string& what) const {
        return RunError{3, non_finite_message(t, what), blamed_};
    }

    // The first value of a record that cannot be written because it is not finite,
    // named like non_finite_state. A system sum is charged to the vehicle whose share
    // overflowed, or to both.
    std::string non_finite(const Record& rec) const {
        // Every record is checked and nearly all pass: one sum of the values times
        // zero (0 when all are finite, else NaN) first, the search for a name only
        // when it fails.
        double any = rec.px * 0.0 + rec.py * 0.0 + rec.hz * 0.0 + rec.energy * 0.0;
        for (int i = 0; i < n_; ++i) {
            const VehicleRecord& v = rec.vehicle[std::size_t(i)];
            any += (v.x * 0.0 + v.y * 0.0 + v.psi * 0.0 + v.u * 0.0 + v.v * 0.0 + v.r * 0.0 + v.ax * 0.0) +
                   (v.ay * 0.0 + v.delta_v * 0.0 + v.vx * 0.0 + v.vy * 0.0 + v.gax * 0.0 + v.gay * 0.0 +
                    v.velocity_angle * 0.0);
            for (const WheelRecord& w : v.wheel) {
                any += w.x * 0.0 + w.y * 0.0 + w.steer * 0.0 + w.load * 0.0 + w.mu * 0.0 + w.demand * 0.0;
            }
        }
        if (any == 0) return {};
        for (int i = 0; i < n_; ++i) {
            const VehicleRecord& v = rec.vehicle[std::size_t(i)];
            const char* names[] = {"X",
                                   "Y",
                                   "heading",
                                   "velocity U",
                                   "velocity V",
                                   "yaw rate",
                                   "acceleration X",
                                   "acceleration Y",
                                   "delta-V",
                                   "ground VX",
                                   "ground VY",
                                   "ground acceleration X",
                                   "ground acceleration Y",
                                   "velocity angle"};
            const double values[] = {v.x,  v.y,       v.psi, v.u,  v.v,   v.r,   v.ax,
                                     v.ay, v.delta_v, v.vx,  v.vy, v.gax, v.gay, v.velocity_angle};
            for (std::size_t k = 0; k < std::size(values); ++k) {
                if (!std::isfinite(values[k])) return vehicle_name(i, names[k]);
            }
            for (const WheelRecord& w : v.wheel) {
                for (double value : {w.x, w.y, w.steer, w.load, w.mu, w.demand}) {
                    if (!std::isfinite(value)) return vehicle_name(i, "wheel");
                }
            }
        }
        const char* names[] = {"momentum X", "momentum Y", "angular momentum", "kinetic energy"};
        const double totals[] = {rec.px, rec.py, rec.hz, rec.energy};
        for (int k = 0; k < 4; ++k) {
            if (std::isfinite(totals[k])) continue;
            std::string owners;
            for (int i = 0; i < n_; ++i) {
                if (!std::isfinite(share(i)[std::size_t(k)])) owners += owners.empty() ? "vehicle " : " and ";
                if (!std::isfinite(share(i)[std::size_t(k)])) owners += std::to_string(i + 1);
                if (!std::isfinite(share(i)[std::size_t(k)])) blamed_ |= 1u << i;
            }
            if (owners.empty()) {
                owners = n_ == 2 ? "vehicles 1 and 2" : "vehicle 1";
                blamed_ |= n_ == 2 ? 3u : 1u;
            }
            return owners + " (" + names[k] + ")";
        }
        return {};
    }

    // A vehicle's share of the system sums: momentum X, Y, angular momentum about the
    // origin, kinetic energy.
    std::array<double, 4> share(int i) const {
        const Body& b = b_[std::size_t(i)];
        return {b.m * b.vx, b.m * b.vy, b.m * (b.x * b.vy - b.y * b.vx) + b.inertia * b.r,
                0.5 * b.m * (b.vx * b.vx + b.vy * b.vy) + 0.5 * b.inertia * b.r * b.r};
    }
};

RunError Simulation::run(Result& out) {
    out = Result{};
    out.vehicles = n_;
    double t = d_.t0;
    int stepping = 0;  // 0 trajectory, 1 collision, 2 separation steps
    bool contacted = false, contact_in_phase = false;
    // Velocities at first contact, and at the start of the contact in progress.
    std::array<double, 4> v0{}, v_contact{};
    // Collision delta-V: the velocity change from first contact to the last step in
    // contact, so tyre forces after separation do not add to it; the records carry the
    // change over the contact in progress (or the last one), so a second contact shows
    // its own delta-V and not the sliding between the two.
    std::array<double, 2> delta_v{}, total_delta_v{};
    bool touching = false;  // the step before was in contact
    // Output times: TO + k * DTPRNO, the interval switching at each interval change.
    double out_base = d_.t0, out_interval = d_.dt_print;
    long out_k = 1;
    std::vector<std::pair<double, double>> changes;
    if (d_.interval_changes) {
        const auto& c = *d_.interval_changes;
        for (int i = 0; i < 8; i += 2) {
            if (c[std::size_t(i)] > d_.t0) changes.emplace_back(c[std::size_t(i)], c[std::size_t(i + 1)]);
        }
    }
    std::size_t next_change = 0;
    auto next_output = [&]() {
        const double regular = out_base + double(out_k) * out_interval;
        if (next_change < changes.size() && changes[next_change].first <= regular) return changes[next_change].first;
        return regular;
    };

    bool need_record = true;
    bool ended = false;
    bool sides_kept = false;  // some ray keeps the side it went in by
    if (!sink_) out.records.reserve(std::size_t(std::min(1e6, (d_.tf - d_.t0) / d_.dt_print + 2)));
    Eval e;
    if (const std::string bad = non_finite_state(); !bad.empty()) return not_finite(t, bad);
    for (;;) {
        evaluate(t, e, need_record);
        // The step: DTTRAJ, DTCOLL from the approach of the bounding circles until the
        // contact ends, DTCOLT afterwards.
        double dt = d_.dt_traj;
        if (n_ == 2) {
            const double g = e.gap, closing = e.closing;
            const bool approach = g <= 0 || (closing > 0 && g <= 2 * d_.dt_traj * closing);
            if (stepping == 0 && approach) {
                stepping = 1;
                contact_in_phase = false;
            } else if (stepping == 1 && !contact_in_phase && !approach) {
                stepping = 0;
            }
            // A new contact after separation takes the collision step from its first step.
            if (e.contact) stepping = 1;
            dt = stepping == 0 ? d_.dt_traj : stepping == 1 ? d_.dt_coll : d_.dt_colt;
        }
        apply(e, dt);
        if (need_record) {
            // Phase 1 while a contact force acts, 2 once it has ended.
            const int phase = e.contact ? 1 : contacted ? 2 : 0;
            Record& rec = sink_ ? out.last : out.records.emplace_back();
            if (sink_) rec = Record{};
            record(t, phase, e, delta_v, rec);
            need_record = false;
            // Forces and sums can overflow while the state is still finite.
            const std::string bad = non_finite(rec);
            if (!bad.empty()) return not_finite(t, bad);
            ++out.record_count;
            if (sink_ && !sink_->take(rec)) return RunError{1, {}};
        }
        if (ended || t >= d_.tf) break;

        const double out_time = next_output();
        const double target = std::min(out_time, d_.tf);
        bool land = false;
        if (t + dt >= target - 1e-9 * dt) {
            dt = target - t;
            land = true;
        }

        if (e.contact && !contacted) {
            contacted = true;
            out.contact = true;
            out.contact_time = t;
            for (int i = 0; i < n_; ++i) {
                v0[std::size_t(2 * i)] = b_[std::size_t(i)].vx;
                v0[std::size_t(2 * i + 1)] = b_[std::size_t(i)].vy;
            }
            for (int i = 0; i < n_; ++i) vehicle_record(i, e, delta_v, out.at_contact[std::size_t(i)]);
        }
        // A contact that begins within ContactGap of the end of the one before is the
        // same impact: a layer that lets go for a few steps within it starts none.
        if (e.contact && !touching && (out.contacts.empty() || t - out.contacts.back().end >= ContactGap)) {
            out.contacts.push_back(Contact{t, t, {}, {}, {}});
            for (int i = 0; i < n_; ++i) {
                v_contact[std::size_t(2 * i)] = b_[std::size_t(i)].vx;
                v_contact[std::size_t(2 * i + 1)] = b_[std::size_t(i)].vy;
            }
        }
        touching = e.contact;
        for (int i = 0; i < n_; ++i) {
            const auto ii = std::size_t(i);
            Body& b = b_[ii];
            if (b.rest && !e.pushed[ii]) continue;
            b.rest = false;
            b.vx = b.vx + e.fx[ii] / b.m * dt;
            b.vy = b.vy + e.fy[ii] / b.m * dt;
            b.r = b.r + e.m[ii] / b.inertia * dt;
            b.x = b.x + b.vx * dt;
            b.y = b.y + b.vy * dt;
            // Without a turn (no yaw, or too little to move the heading's last bit)
            // the cosine and sine stay as they are.
            const double psi = b.psi + b.r * dt;
            if (std::bit_cast<std::uint64_t>(psi) != std::bit_cast<std::uint64_t>(b.psi)) {
                b.psi = psi;
                b.turn();
            }
            if (e.contact) {
                const double c = b.cpsi, s = b.spsi;
                const double along = (e.cfx[ii] * c + e.cfy[ii] * s) * dt,
                             across = (-e.cfx[ii] * s + e.cfy[ii] * c) * dt;
                out.impulse[ii][0] += along;
                out.impulse[ii][1] += across;
                out.contacts.back().impulse[ii][0] += along;
                out.contacts.back().impulse[ii][1] += across;
            }
        }
        // A ray whose end left the other outline forgets the side it went in by.
        if (sides_kept) {
            for (Body& b : b_) {
                for (Ray& ray : b.rays) ray.side = -1;
            }
        }
        sides_kept = !e.touches.empty();
        for (const Touch& touch : e.touches) {
            Body& b = b_[std::size_t(touch.vehicle)];
            Ray& ray = b.rays[std::size_t(touch.ray)];
            ray.side = touch.side;
            ray.dmax = std::max(ray.dmax, touch.own);
            ray.other_dmax = std::max(ray.other_dmax, touch.other);
            ray.permanent = permanent_crush(ray.dmax, b.c);
        }
        ++out.steps;

        if (e.contact) {
            const auto change = [&](int i, const std::array<double, 4>& from) {
                const Body& b = b_[std::size_t(i)];
                const double dvx = b.vx - from[std::size_t(2 * i)];
                const double dvy = b.vy - from[std::size_t(2 * i + 1)];
                return std::sqrt(dvx * dvx + dvy * dvy) / InchesPerSecondPerMph;
            };
            Contact& now = out.contacts.back();
            for (int i = 0; i < n_; ++i) {
                total_delta_v[std::size_t(i)] = change(i, v0);
                delta_v[std::size_t(i)] = now.delta_v[std::size_t(i)] = change(i, v_contact);
            }
            now.end = t + dt;
            contact_in_phase = true;
            stepping = 1;
        } else if (stepping == 1 && contact_in_phase) {
            stepping = 2;
        }
        if (land) {
            t = target;
            if (target == out_time) {
                if (next_change < changes.size() && out_time == changes[next_change].first) {
                    out_base = out_time;
                    out_interval = changes[next_change].second;
                    out_k = 1;
                    ++next_change;
                } else {
                    ++out_k;
                }
            }
            need_record = true;
        } else {
            t = t + dt;
        }
        if (const std::string bad = non_finite_state(); !bad.empty()) return not_finite(t, bad);
        bool all_rest = true;
        for (int i = 0; i < n_; ++i) {
            Body& b = b_[std::size_t(i)];
            const double speed = std::sqrt(b.vx * b.vx + b.vy * b.vy);
            if (!e.contact && speed < d_.uv_min && std::fabs(b.r * Deg) < d_.psid_min) {
                b.rest = true;
                b.vx = b.vy = b.r = 0;
            }
            all_rest = all_rest && b.rest;
        }
        if (all_rest && !e.contact) {
            ended = true;
            out.at_rest = true;
            need_record = true;
        }
    }
    out.end_time = t;
    if (!sink_) out.last = out.records.back();
    // The direction the impulse comes from, in the vehicle's axes; straight from behind
    // is written 180, whatever the sign of a zero side impulse.
    const auto direction = [](const std::array<double, 2>& impulse) {
        const double pdof = std::atan2(-impulse[1], -impulse[0]) * Deg;
        return pdof <= -180 ? 180.0 : pdof;
    };
    for (int i = 0; i < n_; ++i) {
        const auto ii = std::size_t(i);
        out.delta_v[ii] = total_delta_v[ii];
        if (out.contact) out.pdof[ii] = direction(out.impulse[ii]);
        for (Contact& c : out.contacts) c.pdof[ii] = direction(c.impulse[ii]);
        out.rays[ii] = b_[ii].rays;
    }
    // The summary's values: the collision impulse, its direction and the crush.
    for (int i = 0; i < n_; ++i) {
        const auto ii = std::size_t(i);
        std::vector<double> values = {out.impulse[ii][0], out.impulse[ii][1], out.pdof[ii], out.delta_v[ii]};
        for (const Contact& c : out.contacts)
            values.insert(values.end(), {c.impulse[ii][0], c.impulse[ii][1], c.pdof[ii], c.delta_v[ii]});
        for (double v : values) {
            if (!std::isfinite(v)) return not_finite(t, vehicle_name(i, "collision impulse"));
        }
        for (const Ray& ray : out.rays[ii]) {
            if (!std::isfinite(ray.dmax) || !std::isfinite(ray.permanent)) {
                return not_finite(t, vehicle_name(i, "crush"));
            }
        }
    }
    return {};
}

}  // namespace

double outline_radius(double xf, double xr, double ys, double angle) {
    return outline_radius_along(xf, xr, ys, std::cos(angle), std::sin(angle));
}

double outline_radius_along(double xf, double xr, double ys, double c, double s) {
    double r = std::numeric_limits<double>::infinity();
    if (c > 0) r = xf / c;
    if (c < 0) r = xr / c;
    if (s != 0) r = std::min(r, ys / std::fabs(s));
    return r;
}

RunError simulate(const Deck& deck, Result& result) { return simulate(deck, result, nullptr); }

RunError simulate(const Deck& deck, Result& result, RecordSink* sink) {
    Simulation sim(deck, sink);
    return sim.run(result);
}

}  // namespace smacmo
