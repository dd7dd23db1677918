#include "smacmo/engine.h"

#include <algorithm>
#include <cmath>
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

struct Body {
    double m = 0, inertia = 0;
    std::array<double, 4> wx{}, wy{}, load{}, cstf{};
    double rear_steer = 0;
    const WheelTable* forces = nullptr;
    const WheelTable* steer = nullptr;
    double xf = 0, xr = 0, ys = 0, bound = 0;
    double akv = 0;
    std::array<double, 3> c{};
    std::vector<Ray> rays;
    std::vector<double> rc, rs;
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
};

struct Touch {
    int ray = 0;
    double d1 = 0;
    int other = 0;
    double d2 = 0;
};

struct Eval {
    std::array<double, 2> fx{}, fy{}, m{};  // all forces, ground axes
    std::array<double, 2> cfx{}, cfy{};     // contact forces only
    std::array<bool, 2> pushed{};           // a contact or driving force acts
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

// The ray index of a whole number of ray intervals; a value no index can hold (an
// overflowed position gives one) counts as ray 0 rather than reading past the rays.
int wrap(double k, int n) {
    if (!(std::fabs(k) < 1e15)) return 0;
    long m = long(k) % n;
    if (m < 0) m += n;
    return int(m);
}

class Simulation {
public:
    explicit Simulation(const Deck& deck) : d_(deck), n_(deck.vehicles) {
        for (int i = 0; i < n_; ++i) setup(i);
    }

    RunError run(Result& out);

private:
    const Deck& d_;
    int n_;
    std::array<Body, 2> b_;
    int rays_ = 0;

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

    void setup_rays(Body& b) {
        rays_ = int(std::lround(360.0 / d_.delpso));
        const double half = d_.delpso / 2 * Rad;
        b.rays.resize(std::size_t(rays_));
        b.rc.resize(std::size_t(rays_));
        b.rs.resize(std::size_t(rays_));
        const double corners[4] = {std::atan2(b.ys, b.xf), std::atan2(-b.ys, b.xf), std::atan2(b.ys, b.xr),
                                   std::atan2(-b.ys, b.xr)};
        for (int k = 0; k < rays_; ++k) {
            double deg = k * d_.delpso;
            if (deg > 180) deg = (k - rays_) * d_.delpso;
            Ray& ray = b.rays[std::size_t(k)];
            ray.angle = deg;
            const double a = deg * Rad;
            b.rc[std::size_t(k)] = std::cos(a);
            b.rs[std::size_t(k)] = std::sin(a);
            ray.r0 = outline_radius(b.xf, b.xr, b.ys, a);
            // The outline between the half-way angles, corners included.
            std::vector<double> angles{a - half};
            for (double corner : corners) {
                for (double shift : {-2 * Pi, 0.0, 2 * Pi}) {
                    const double cc = corner + shift;
                    if (cc > a - half && cc < a + half) angles.push_back(cc);
                }
            }
            angles.push_back(a + half);
            std::sort(angles.begin(), angles.end());
            double length = 0;
            for (std::size_t j = 1; j < angles.size(); ++j) {
                const double r1 = outline_radius(b.xf, b.xr, b.ys, angles[j - 1]);
                const double r2 = outline_radius(b.xf, b.xr, b.ys, angles[j]);
                const double dx = r2 * std::cos(angles[j]) - r1 * std::cos(angles[j - 1]);
                const double dy = r2 * std::sin(angles[j]) - r1 * std::sin(angles[j - 1]);
                length += std::sqrt(dx * dx + dy * dy);
            }
            ray.length = length;
        }
    }

    double friction(double px, double py) const {
        if (d_.mu2 == 0) return d_.mu1;
        const double side = (d_.xbp2 - d_.xbp1) * (py - d_.ybp1) - (d_.ybp2 - d_.ybp1) * (px - d_.xbp1);
        return side >= 0 ? d_.mu1 : d_.mu2;
    }

    // Tyre forces of one vehicle; returns whether a wheel drives.
    bool tyres(double t, Body& b, Eval& e, int i, bool keep) const {
        const double c = b.cpsi, s = b.spsi;
        const double u = b.vx * c + b.vy * s;
        const double v = -b.vx * s + b.vy * c;
        double fbx_sum = 0, fby_sum = 0, m = 0;
        bool drives = false;
        std::array<double, 4> steers{}, forces{};
        if (!b.steer->off()) b.steer->values(t, steers);
        if (!b.forces->off()) b.forces->values(t, forces);
        for (int k = 0; k < 4; ++k) {
            const auto kk = std::size_t(k);
            const double x = b.wx[kk], y = b.wy[kk];
            const double ub = u - b.r * y;
            const double vb = v + b.r * x;
            double steer = steers[kk];
            if (k >= 2) steer = steer + b.rear_steer;
            if (steer != b.last_steer[kk]) {
                const double delta = steer * Rad;
                b.last_steer[kk] = steer;
                b.csteer[kk] = std::cos(delta);
                b.ssteer[kk] = std::sin(delta);
            }
            const double cd = b.csteer[kk], sd = b.ssteer[kk];
            const double ut = ub * cd + vb * sd;
            const double vt = -ub * sd + vb * cd;
            // The patch position matters only for two friction zones and the records.
            double px = 0, py = 0;
            if (keep || d_.mu2 != 0) {
                px = b.x + x * c - y * s;
                py = b.y + x * s + y * c;
            }
            // The patch speed matters only for speed-dependent friction and a skid.
            double speed = d_.cmu != 0 ? std::sqrt(ut * ut + vt * vt) : -1.0;
            double mu = friction(px, py) * (d_.cmu != 0 ? 1 - d_.cmu * speed : 1.0);
            if (mu < 0) mu = 0;
            const double limit = mu * b.load[kk];
            // atan2(+-0, x >= 0) is that zero, so rolling straight needs no call.
            double fy = -b.cstf[kk] * (vt == 0 ? vt : std::atan2(vt, std::fabs(ut)));
            const double q = forces[kk];
            const double magnitude = std::fabs(q) <= 1 ? std::fabs(q) * limit : std::fabs(q);
            double fx = 0;
            if (q > 0) {
                fx = magnitude;
                drives = true;
            } else if (q < 0 && std::fabs(ut) >= RollingFloor) {
                fx = ut > 0 ? -magnitude : magnitude;
            }
            const double square = fx * fx + fy * fy;
            const bool sliding = square > 0 && square >= limit * limit;
            // A wheel whose brake alone reaches the limit is locked and skids against its
            // whole patch velocity; a rolling wheel keeps the direction of its demand.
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
        e.fx[std::size_t(i)] += fbx_sum * c - fby_sum * s;
        e.fy[std::size_t(i)] += fbx_sum * s + fby_sum * c;
        e.m[std::size_t(i)] += m;
        return drives;
    }

    // A ground point in a body's axes: distance, angle and direction from its CG.
    struct Polar {
        double rho = 0, phi = 0, c = 1, s = 0;
    };
    static void to_body(const Body& b, double x, double y, double& bx, double& by) {
        const double rx = x - b.x, ry = y - b.y;
        const double c = b.cpsi, s = b.spsi;
        bx = rx * c + ry * s;
        by = -rx * s + ry * c;
    }
    static Polar polar(double bx, double by) {
        Polar p;
        p.rho = std::sqrt(bx * bx + by * by);
        p.phi = std::atan2(by, bx);
        if (p.rho > 0) {
            p.c = bx / p.rho;
            p.s = by / p.rho;
        }
        return p;
    }

    int nearest(double phi) const { return wrap(std::floor(phi * Deg / d_.delpso + 0.5), rays_); }

    double deformed_radius(const Body& b, const Polar& p) const {
        const double f = p.phi * Deg / d_.delpso;
        const double j0 = std::floor(f);
        const double frac = f - j0;
        const int k0 = wrap(j0, rays_);
        const int k1 = wrap(double(k0) + 1, rays_);
        const double p0 = b.rays[std::size_t(k0)].permanent;
        const double p1 = b.rays[std::size_t(k1)].permanent;
        return outline_radius_along(b.xf, b.xr, b.ys, p.c, p.s) - (p0 + (p1 - p0) * frac);
    }

    void contact(Eval& e) const {
        const Body& b1 = b_[0];
        const Body& b2 = b_[1];
        const double c1 = b1.cpsi, s1 = b1.spsi;
        for (int k = 0; k < rays_; ++k) {
            const Ray& ray = b1.rays[std::size_t(k)];
            const double dx = c1 * b1.rc[std::size_t(k)] - s1 * b1.rs[std::size_t(k)];
            const double dy = s1 * b1.rc[std::size_t(k)] + c1 * b1.rs[std::size_t(k)];
            const double surface = ray.r0 - ray.permanent;
            double bx = 0, by = 0;
            to_body(b2, b1.x + surface * dx, b1.y + surface * dy, bx, by);
            // Outside the undeformed outline is outside the deformed one too.
            if (bx > b2.xf || bx < b2.xr || std::fabs(by) > b2.ys) continue;
            const Polar end = polar(bx, by);
            if (end.rho >= deformed_radius(b2, end)) continue;

            // The pressures of both layers at distance s from vehicle 1's CG.
            double d1 = 0, d2 = 0, p1 = 0, p2 = 0;
            int j = 0;
            auto balance = [&](double s) {
                d1 = ray.r0 - s;
                p1 = pressure(d1, ray.dmax, b1.akv, b1.c);
                double ax = 0, ay = 0;
                to_body(b2, b1.x + s * dx, b1.y + s * dy, ax, ay);
                const Polar at = polar(ax, ay);
                d2 = outline_radius_along(b2.xf, b2.xr, b2.ys, at.c, at.s) - at.rho;
                j = nearest(at.phi);
                p2 = pressure(d2, b2.rays[std::size_t(j)].dmax, b2.akv, b2.c);
                return p1 - p2;
            };
            double s = surface;
            double g = balance(s);
            if (std::fabs(g) > d_.lambda && g < 0) {
                double outer = s;
                for (int step = 0;; ++step) {
                    // A DELRHO far below the outline's size would step for ever; past
                    // the cap the halving takes the whole remaining depth at once.
                    double inner = step < MaxRadialSteps ? outer - d_.delrho : 0.0;
                    if (inner < 0) inner = 0;
                    s = inner;
                    g = balance(s);
                    if (std::fabs(g) <= d_.lambda) break;
                    if (g > 0) {
                        double a = inner, bb = outer;
                        for (int h = 0; h < Halvings; ++h) {
                            s = 0.5 * (a + bb);
                            g = balance(s);
                            if (std::fabs(g) <= d_.lambda) break;
                            if (g > 0) {
                                a = s;
                            } else {
                                bb = s;
                            }
                        }
                        break;
                    }
                    if (inner == 0) break;
                    outer = inner;
                }
            }
            const double normal = 0.5 * (p1 + p2) * ray.length;
            const double px = b1.x + s * dx;
            const double py = b1.y + s * dy;
            const double v1x = b1.vx - b1.r * (py - b1.y);
            const double v1y = b1.vy + b1.r * (px - b1.x);
            const double v2x = b2.vx - b2.r * (py - b2.y);
            const double v2y = b2.vy + b2.r * (px - b2.x);
            const double rx = v1x - v2x, ry = v1y - v2y;
            const double rn = rx * dx + ry * dy;
            const double tx = rx - rn * dx, ty = ry - rn * dy;
            const double vt = std::sqrt(tx * tx + ty * ty);
            double fx = -normal * dx;
            double fy = -normal * dy;
            if (vt > 0 && d_.amu > 0) {
                double ff = d_.amu * normal;
                if (vt < d_.zetav) ff = ff * (vt / d_.zetav);
                fx = fx - ff * tx / vt;
                fy = fy - ff * ty / vt;
            }
            e.cfx[0] += fx;
            e.cfy[0] += fy;
            e.m[0] += (px - b1.x) * fy - (py - b1.y) * fx;
            e.cfx[1] -= fx;
            e.cfy[1] -= fy;
            e.m[1] += (px - b2.x) * (-fy) - (py - b2.y) * (-fx);
            e.contact = true;
            e.touches.push_back({k, d1, j, d2});
        }
    }

    // Whether a separating axis of the two undeformed outlines keeps them clearly
    // apart. Every ray end lies inside its own undeformed outline, so then no ray can
    // reach the other vehicle and the ray search may be skipped.
    bool outlines_apart() const {
        constexpr double Margin = 1e-3;  // in, far above the rounding of the transforms
        std::array<std::array<double, 8>, 2> corner{};
        for (int i = 0; i < 2; ++i) {
            const Body& b = b_[std::size_t(i)];
            const double xs[4] = {b.xf, b.xf, b.xr, b.xr};
            const double ys[4] = {b.ys, -b.ys, b.ys, -b.ys};
            for (int k = 0; k < 4; ++k) {
                corner[std::size_t(i)][std::size_t(2 * k)] = b.x + xs[k] * b.cpsi - ys[k] * b.spsi;
                corner[std::size_t(i)][std::size_t(2 * k + 1)] = b.y + xs[k] * b.spsi + ys[k] * b.cpsi;
            }
        }
        const double axes[4][2] = {
            {b_[0].cpsi, b_[0].spsi}, {-b_[0].spsi, b_[0].cpsi}, {b_[1].cpsi, b_[1].spsi}, {-b_[1].spsi, b_[1].cpsi}};
        for (const auto& a : axes) {
            double lo[2], hi[2];
            for (int i = 0; i < 2; ++i) {
                lo[i] = std::numeric_limits<double>::infinity();
                hi[i] = -lo[i];
                for (int k = 0; k < 4; ++k) {
                    const double p = corner[std::size_t(i)][std::size_t(2 * k)] * a[0] +
                                     corner[std::size_t(i)][std::size_t(2 * k + 1)] * a[1];
                    lo[i] = std::min(lo[i], p);
                    hi[i] = std::max(hi[i], p);
                }
            }
            if (hi[0] + Margin < lo[1] || hi[1] + Margin < lo[0]) return true;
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
        e.fx = e.fy = e.m = e.cfx = e.cfy = {};
        e.contact = false;
        e.touches.clear();
        std::array<bool, 2> drives{};
        for (int i = 0; i < n_; ++i) drives[std::size_t(i)] = tyres(t, b_[std::size_t(i)], e, i, keep);
        if (n_ == 2) {
            e.gap = gap(e.closing);
            if (e.gap <= 0 && !outlines_apart()) contact(e);
        }
        for (int i = 0; i < n_; ++i) {
            const auto ii = std::size_t(i);
            e.pushed[ii] = drives[ii] || (e.contact);
            if (b_[ii].rest && !e.pushed[ii]) {
                e.fx[ii] = e.fy[ii] = e.m[ii] = 0;
            } else {
                e.fx[ii] += e.cfx[ii];
                e.fy[ii] += e.cfy[ii];
            }
        }
    }

    VehicleRecord vehicle_record(int i, const Eval& e, const std::array<double, 2>& delta_v) const {
        const Body& b = b_[std::size_t(i)];
        VehicleRecord r;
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
        r.velocity_angle = std::atan2(r.v, r.u) * Deg;
        r.wheel = e.wheel[std::size_t(i)];
        return r;
    }

    Record record(double t, int phase, const Eval& e, const std::array<double, 2>& delta_v) const {
        Record rec;
        rec.t = t;
        rec.phase = phase;
        for (int i = 0; i < n_; ++i) {
            const Body& b = b_[std::size_t(i)];
            rec.vehicle[std::size_t(i)] = vehicle_record(i, e, delta_v);
            rec.px += b.m * b.vx;
            rec.py += b.m * b.vy;
            rec.hz += b.m * (b.x * b.vy - b.y * b.vx) + b.inertia * b.r;
            rec.energy += 0.5 * b.m * (b.vx * b.vx + b.vy * b.vy) + 0.5 * b.inertia * b.r * b.r;
        }
        return rec;
    }

    bool finite() const {
        for (int i = 0; i < n_; ++i) {
            const Body& b = b_[std::size_t(i)];
            for (double v : {b.x, b.y, b.psi, b.vx, b.vy, b.r}) {
                if (!std::isfinite(v)) return false;
            }
        }
        return true;
    }
};

RunError Simulation::run(Result& out) {
    out = Result{};
    out.vehicles = n_;
    double t = d_.t0;
    int phase = 0;
    bool contacted = false, contact_in_phase = false;
    std::array<double, 4> v0{};
    // Collision delta-V: the velocity change from first contact to the last step in
    // contact, so tyre forces after separation do not add to it.
    std::array<double, 2> delta_v{};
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
    out.records.reserve(std::size_t(std::min(1e6, (d_.tf - d_.t0) / d_.dt_print + 2)));
    Eval e;
    if (!finite()) return RunError{3, "non-finite state at t = " + std::to_string(t) + " s"};
    for (;;) {
        evaluate(t, e, need_record);
        if (need_record) {
            out.records.push_back(record(t, phase, e, delta_v));
            need_record = false;
            // Forces can overflow while the state is still finite.
            for (const VehicleRecord& v : out.records.back().vehicle) {
                for (double value : {v.ax, v.ay, v.gax, v.gay, v.delta_v, v.velocity_angle}) {
                    if (!std::isfinite(value)) {
                        return RunError{3, "non-finite state at t = " + std::to_string(t) + " s"};
                    }
                }
            }
        }
        if (ended || t >= d_.tf) break;

        double dt = d_.dt_traj;
        if (n_ == 2) {
            const double g = e.gap, closing = e.closing;
            const bool approach = g <= 0 || (closing > 0 && g <= 2 * d_.dt_traj * closing);
            if (phase == 0 && approach) {
                phase = 1;
                contact_in_phase = false;
            } else if (phase == 1 && !contact_in_phase && !approach) {
                phase = 0;
            }
            dt = phase == 0 ? d_.dt_traj : phase == 1 ? d_.dt_coll : d_.dt_colt;
        }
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
            for (int i = 0; i < n_; ++i) out.at_contact[std::size_t(i)] = vehicle_record(i, e, delta_v);
        }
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
            b.psi = b.psi + b.r * dt;
            b.turn();
            if (e.contact) {
                const double c = b.cpsi, s = b.spsi;
                out.impulse[ii][0] += (e.cfx[ii] * c + e.cfy[ii] * s) * dt;
                out.impulse[ii][1] += (-e.cfx[ii] * s + e.cfy[ii] * c) * dt;
            }
        }
        for (const Touch& touch : e.touches) {
            Ray& r1 = b_[0].rays[std::size_t(touch.ray)];
            r1.dmax = std::max(r1.dmax, touch.d1);
            Ray& r2 = b_[1].rays[std::size_t(touch.other)];
            r2.dmax = std::max(r2.dmax, touch.d2);
        }
        for (const Touch& touch : e.touches) {
            Ray& r1 = b_[0].rays[std::size_t(touch.ray)];
            r1.permanent = permanent_crush(r1.dmax, b_[0].c);
            Ray& r2 = b_[1].rays[std::size_t(touch.other)];
            r2.permanent = permanent_crush(r2.dmax, b_[1].c);
        }
        ++out.steps;

        if (e.contact) {
            for (int i = 0; i < n_; ++i) {
                const Body& b = b_[std::size_t(i)];
                const double dvx = b.vx - v0[std::size_t(2 * i)];
                const double dvy = b.vy - v0[std::size_t(2 * i + 1)];
                delta_v[std::size_t(i)] = std::sqrt(dvx * dvx + dvy * dvy) / InchesPerSecondPerMph;
            }
            contact_in_phase = true;
            phase = 1;
        } else if (phase == 1 && contact_in_phase) {
            phase = 2;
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
        if (!finite()) {
            return RunError{3, "non-finite state at t = " + std::to_string(t) + " s"};
        }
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
    for (int i = 0; i < n_; ++i) {
        const auto ii = std::size_t(i);
        out.delta_v[ii] = delta_v[ii];
        if (out.contact) out.pdof[ii] = std::atan2(-out.impulse[ii][1], -out.impulse[ii][0]) * Deg;
        out.rays[ii] = b_[ii].rays;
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

RunError simulate(const Deck& deck, Result& result) {
    Simulation sim(deck);
    return sim.run(result);
}

}  // namespace smacmo
