/*
 * Turns a deck file into the simulation's text datasets and gives the caller an exit code with an
 * error line. The work goes through run: it checks and reads the deck, opens the per-record
 * datasets, and passes itself a sink that simulate feeds one Record at a time. The summary, echo,
 * damage and message texts are built once the run has ended, and they join the same FileSet so
 * that one commit covers them all. Heading and row functions come in pairs that share column
 * widths, so the two of a pair have to be changed together. A failed run that found a deck leaves
 * a Message.dat with the reason, unless a signal stopped it.
 */
#include "smacmo/output.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>

#include "smacmo/save_file.h"

namespace smacmo {

namespace fs = std::filesystem;

namespace {

// 16 * 2^20 = 16,777,216 bytes. The test in run is a strict "larger than", so a deck of exactly
// this size is still read.
constexpr std::uintmax_t MaxDeckBytes = 16u << 20;

// A number in fixed notation, or nothing where that form does not fit the buffer
// (a magnitude beyond about 1e50 with six decimals).
std::optional<std::string> fixed_form(double v, int decimals) {
    // With six decimals the point and decimals take 7 of the 64 characters, which leaves 57 for
    // the sign and the whole digits. to_chars adds no closing zero and ignores the locale, so the
    // decimal sign is a point everywhere and the string has to be cut at res.ptr.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return std::nullopt;
    // Rounding can leave a sign in front of nothing but zeros: -0.0004 at three decimals comes out
    // as "-0.000" and loses its sign below, while -0.0006 becomes "-0.001", holds another digit
    // and keeps it.
    std::string s(buf, res.ptr);
    // "-0.000" reads as 0 and is written so.
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

// The callers ask for precisions 0 to 6, whose longest text, such as "-1.234567e+100", has 14
// characters, so the buffer leaves ample room. Only a far larger precision could make this return
// nothing.
std::optional<std::string> scientific_form(double v, int precision) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
    if (res.ec != std::errc()) return std::nullopt;
    return std::string(buf, res.ptr);
}

// A number as free text: fixed notation, or the exponent form where the fixed one
// would be too long. The run has checked that every value it writes is finite.
std::string fixed(double v, int decimals) {
    // No width is kept here, so this suits sentences and not columns; tables use fit_number. At
    // three decimals 1e70 needs more than 64 characters and is written as 1.000000e+70 instead.
    if (auto s = fixed_form(v, decimals)) return *s;
    if (auto s = scientific_form(v, 6)) return *s;
    return "*";
}

// Text already at or over the width comes back whole and pushes the rest of its line to the right,
// so headings have to be shorter than their column. The width must not be negative, because the
// cast would turn it into a huge size.
std::string pad_left(const std::string& s, int width) {
    return s.size() >= std::size_t(width) ? s : std::string(std::size_t(width) - s.size(), ' ') + s;
}

std::string pad_right(const std::string& s, int width) {
    return s.size() >= std::size_t(width) ? s : s + std::string(std::size_t(width) - s.size(), ' ');
}

// Collects lines and closes each with CR LF.
class Text {
public:
    Text& line(const std::string& s = {}) {
        out_ += s;
        out_ += "\r\n";
        return *this;
    }
    const std::string& str() const { return out_; }
    // One Text serves many rows or datasets in turn. Without this call before each, the next
    // append would write the earlier lines again.
    void clear() { out_.clear(); }

private:
    std::string out_;
};

// fit_number fills its field exactly, so n values make n * width characters. The damage table
// counts on this: four values of 12 give the 48 characters that its blank filler replaces.
std::string row(std::initializer_list<double> values, int width, int decimals) {
    std::string s;
    for (double v : values) s += fit_number(v, width, decimals);
    return s;
}

// Same order as VehicleRecord::wheel. The headings take names from here and the rows take values
// from that array, so a change of order in one alone would label the wrong wheel.
const char* const WheelNames[4] = {"RF", "LF", "RR", "LR"};

void pva_head(const Deck& deck, int i, Text& t) {
    t.line(" smacMO - vehicle " + std::to_string(i + 1) + " position, velocity and acceleration");
    t.line(" Output interval DTPRNO " + fixed(deck.dt_print, 4) +
           " s; X, Y ground axes, PSI from +X towards +Y; U, V, AX, AY vehicle axes (V right)");
    t.line(pad_left("Time", 14) + pad_left("X", 14) + pad_left("Y", 14) + pad_left("PSI", 14) + pad_left("U", 14) +
           pad_left("V", 14) + pad_left("PSIDOT", 14) + pad_left("AX", 14) + pad_left("AY", 14) +
           pad_left("DELTA-V", 14));
    t.line(pad_left("(s)", 14) + pad_left("(ft)", 14) + pad_left("(ft)", 14) + pad_left("(deg)", 14) +
           pad_left("(ft/s)", 14) + pad_left("(ft/s)", 14) + pad_left("(deg/s)", 14) + pad_left("(ft/s^2)", 14) +
           pad_left("(ft/s^2)", 14) + pad_left("(mph)", 14));
    // The blank and 139 dashes make 140 characters, the ten columns of 14 that pva_row writes. A
    // column added there needs its two heading cells here and a longer rule.
    t.line(" " + std::string(139, '-'));
}

void pva_row(const Record& rec, int i, Text& t) {
    const VehicleRecord& v = rec.vehicle[std::size_t(i)];
    t.line(row({rec.t, v.x, v.y, v.psi, v.u, v.v, v.r, v.ax, v.ay, v.delta_v}, 14, 6));
}

void slam_vehicle_head(int i, Text& t) {
    t.line(" smacMO - vehicle " + std::to_string(i + 1) + " tyre positions (ft, ground axes); * = sliding wheel");
    t.line(" Phase: 0 trajectory, 1 collision, 2 separation; velocity angle atan2(V, U) in deg");
    t.line(pad_left("Time", 10) + pad_left("Phase", 6) + pad_left("VelAngle", 10) + std::string(6, ' ') +
           pad_left("RF X", 10) + " " + pad_left("RF Y", 10) + " " + pad_left("LF X", 10) + " " + pad_left("LF Y", 10) +
           " " + pad_left("RR X", 10) + " " + pad_left("RR Y", 10) + " " + pad_left("LR X", 10) + " " +
           pad_left("LR Y", 10));
    // 119 characters in all: 10 + 6 + 10 + 6 = 32 before the wheels, four wheels of 10 + 1 + 10 =
    // 84, and 3 blanks between them.
    t.line(" " + std::string(118, '-'));
}

void slam_vehicle_row(const Record& rec, int i, Text& t) {
    const VehicleRecord& v = rec.vehicle[std::size_t(i)];
    std::string s = fit_number(rec.t, 10, 4) + pad_left(std::to_string(rec.phase), 6) +
                    fit_number(v.velocity_angle, 10, 3) + std::string(6, ' ');
    for (int k = 0; k < 4; ++k) {
        const WheelRecord& w = v.wheel[std::size_t(k)];
        // The sliding mark takes the one character between X and Y, which is a blank for a rolling
        // wheel, so the columns stay in place either way. A reader splitting on blanks finds the
        // star attached to the X value.
        s += fit_number(w.x, 10, 3) + (w.sliding ? "*" : " ") + fit_number(w.y, 10, 3);
        if (k < 3) s += " ";
    }
    t.line(s);
}

// One crushed ray as printed: crush in inches, angle in degrees, and the deformed outline point in
// inches from the centre of gravity, in vehicle axes.
struct DamageRow {
    double crush, angle, x, y;
};

std::vector<DamageRow> damage_rows(const std::vector<Ray>& rays) {
    std::vector<DamageRow> rows;
    for (const Ray& ray : rays) {
        // Written as a negated test so that a crush that is not a number is dropped along with
        // zero and negative ones.
        if (!(ray.permanent > 0)) continue;
        const double a = ray.angle * 3.141592653589793 / 180.0;
        // The crush shortens the ray from its undeformed radius, and the point lies at the end of
        // what is left. A ray at 90 deg with r0 = 40 and a crush of 10 gives x = 0, y = 30, to the
        // right of the vehicle.
        const double radius = ray.r0 - ray.permanent;
        rows.push_back({ray.permanent, ray.angle, radius * std::cos(a), radius * std::sin(a)});
    }
    std::sort(rows.begin(), rows.end(), [](const DamageRow& a, const DamageRow& b) { return a.angle < b.angle; });
    return rows;
}

std::string damage(const Result& r) {
    const auto rows1 = damage_rows(r.rays[0]);
    const auto rows2 = damage_rows(r.rays[1]);
    Text t;
    t.line(" smacMO - damage profiles: crushed rays of the deformable layer");
    t.line(" Vehicle 1 in columns 5-52, vehicle 2 in columns 70-117");
    t.line(" Fields: permanent crush (in), ray angle (deg, vehicle axes, 0 ahead, + right),");
    t.line("         deformed outline point x, y (in, vehicle axes from the CG)");
    t.line(" Rays listed in angle order from -180 to 180 deg");
    t.line(" Counts: crushed rays of vehicle 1, rays of vehicle 1, crushed rays of vehicle 2, rays of vehicle 2");
    // The second and fourth counts cover every ray of a vehicle, crushed or not, so a reader can
    // tell an undamaged vehicle (0 of n) from one without rays (0 of 0).
    t.line(" " + std::to_string(rows1.size()) + " " + std::to_string(r.rays[0].size()) + " " +
           std::to_string(rows2.size()) + " " + std::to_string(r.rays[1].size()));
    const std::string head = pad_left("Crush", 12) + pad_left("Angle", 12) + pad_left("X", 12) + pad_left("Y", 12);
    t.line("    " + head + std::string(17, ' ') + head);
    t.line("    " + std::string(48, '-') + std::string(17, ' ') + std::string(48, '-'));
    // The two halves are independent lists printed side by side: entries on one line share a row
    // number and nothing else. The longer list sets the number of lines.
    const std::size_t n = std::max(rows1.size(), rows2.size());
    for (std::size_t i = 0; i < n; ++i) {
        std::string s = "    ";
        if (i < rows1.size()) {
            const auto& a = rows1[i];
            s += row({a.crush, a.angle, a.x, a.y}, 12, 3);
        } else {
            // Blanks stand in for a finished vehicle 1 list, so that vehicle 2 still starts at
            // column 70 (4 + 48 + 17 = 69 characters before it). When vehicle 2 runs out first,
            // the line just ends early.
            s += std::string(48, ' ');
        }
        if (i < rows2.size()) {
            const auto& b = rows2[i];
            s += std::string(17, ' ') + row({b.crush, b.angle, b.x, b.y}, 12, 3);
        }
        t.line(s);
    }
    return t.str();
}

// Each wheel takes 4 * 10 + 3 = 43 characters after the time column of 10, which makes 182 to a
// line. veh_row has to write the same five fields per wheel in this order.
void veh_head(int i, Text& t) {
    t.line(" smacMO - vehicle " + std::to_string(i + 1) + " friction demand and steer per wheel");
    t.line(" Per wheel: steer (deg), load (lb), friction available, friction demand (force / load), sliding 1");
    std::string h = pad_left("Time", 10);
    for (const char* w : WheelNames) {
        const std::string n(w);
        h += pad_left(n + " steer", 10) + pad_left(n + " load", 10) + pad_left(n + " mu", 10) +
             pad_left(n + " dem", 10) + pad_left("sl", 3);
    }
    t.line(h);
}

void veh_row(const Record& rec, int i, Text& t) {
    std::string s = fit_number(rec.t, 10, 4);
    for (const WheelRecord& w : rec.vehicle[std::size_t(i)].wheel) {
        s += fit_number(w.steer, 10, 3) + fit_number(w.load, 10, 1) + fit_number(w.mu, 10, 4) +
             fit_number(w.demand, 10, 4) + pad_left(w.sliding ? "1" : "0", 3);
    }
    t.line(s);
}

void slam_system_head(Text& t) {
    t.line(" smacMO - system linear and angular momentum");
    t.line(" PX, PY (lb s, ground axes), HZ about the origin (lb in s), kinetic energy (in lb)");
    t.line(pad_left("Time", 12) + pad_left("Phase", 6) + pad_left("PX", 18) + pad_left("PY", 18) + pad_left("HZ", 18) +
           pad_left("Energy", 18));
}

// An 18-wide field keeps at least one blank, so six decimals hold while the number has at most ten
// whole digits, or nine with a minus sign. Beyond that fit_number gives up decimals, not the
// column.
void slam_system_row(const Record& rec, Text& t) {
    t.line(fit_number(rec.t, 12, 4) + pad_left(std::to_string(rec.phase), 6) +
           row({rec.px, rec.py, rec.hz, rec.energy}, 18, 6));
}

void pos_vel_acc_head(Text& t) {
    t.line(" smacMO - position, velocity and acceleration of every vehicle, ground axes");
    t.line(pad_left("Time", 12) + pad_left("Veh", 4) + pad_left("X (ft)", 14) + pad_left("Y (ft)", 14) +
           pad_left("PSI (deg)", 14) + pad_left("VX (ft/s)", 14) + pad_left("VY (ft/s)", 14) + pad_left("PSIDOT", 14) +
           pad_left("AX (ft/s^2)", 14) + pad_left("AY (ft/s^2)", 14));
}

void pos_vel_acc_row(const Record& rec, int vehicles, Text& t) {
    // Each record makes one line per vehicle, so a run of two gives two lines with the same time.
    // Record has room for two vehicles in any run, and the loop keeps the unused one out of the
    // file.
    for (int i = 0; i < vehicles; ++i) {
        const VehicleRecord& v = rec.vehicle[std::size_t(i)];
        t.line(fit_number(rec.t, 12, 4) + pad_left(std::to_string(i + 1), 4) +
               row({v.x, v.y, v.psi, v.vx, v.vy, v.r, v.gax, v.gay}, 14, 6));
    }
}

// The datasets with a line per record, which a run writes as it goes.
enum class Kind { Pva, SlamVehicle, Veh, SlamSystem, PosVelAcc };
// Describes a dataset without holding its text: head and line_of choose the layout by kind. The
// vehicle is counted from 0 and plays no part in the system-wide kinds.
struct Stream {
    const char* name;
    Kind kind;
    int vehicle;
};

// Five datasets for one vehicle, eight for two. The streamed run and render_outputs both take
// their list from here, so a dataset added here reaches both.
std::vector<Stream> streams(int vehicles) {
    std::vector<Stream> s{
        {"V1PVA.dat", Kind::Pva, 0}, {"SLAMV1.dat", Kind::SlamVehicle, 0}, {"Veh1.dat", Kind::Veh, 0}};
    if (vehicles == 2) {
        s.push_back({"V2PVA.dat", Kind::Pva, 1});
        s.push_back({"SLAMV2.dat", Kind::SlamVehicle, 1});
        s.push_back({"Veh2.dat", Kind::Veh, 1});
    }
    s.push_back({"SLAM.dat", Kind::SlamSystem, 0});
    s.push_back({"PosVelAcc.dat", Kind::PosVelAcc, 0});
    return s;
}

// A new Kind needs a case here and in line_of. There is no default branch, so a kind left out
// would write nothing at run time.
void head(const Stream& s, const Deck& deck, Text& t) {
    switch (s.kind) {
        case Kind::Pva:
            return pva_head(deck, s.vehicle, t);
        case Kind::SlamVehicle:
            return slam_vehicle_head(s.vehicle, t);
        case Kind::Veh:
            return veh_head(s.vehicle, t);
        case Kind::SlamSystem:
            return slam_system_head(t);
        case Kind::PosVelAcc:
            return pos_vel_acc_head(t);
    }
}

void line_of(const Stream& s, const Record& rec, int vehicles, Text& t) {
    switch (s.kind) {
        case Kind::Pva:
            return pva_row(rec, s.vehicle, t);
        case Kind::SlamVehicle:
            return slam_vehicle_row(rec, s.vehicle, t);
        case Kind::Veh:
            return veh_row(rec, s.vehicle, t);
        case Kind::SlamSystem:
            return slam_system_row(rec, t);
        case Kind::PosVelAcc:
            return pos_vel_acc_row(rec, vehicles, t);
    }
}

std::string output_summary(const Deck& deck, const Result& r) {
    Text t;
    t.line(" smacMO - collision simulation summary");
    t.line(" Vehicles: " + std::to_string(r.vehicles) + "   Steps: " + std::to_string(r.steps) +
           "   Records: " + std::to_string(r.record_count));
    t.line(" End: t = " + fixed(r.end_time, 4) + " s, " +
           (r.at_rest ? std::string("every vehicle at rest") : "maximum time TF reached"));
    if (r.vehicles == 2) {
        t.line(r.contact ? " First contact: t = " + fixed(r.contact_time, 4) + " s" : std::string(" No contact"));
    }
    for (int i = 0; i < r.vehicles; ++i) {
        const auto ii = std::size_t(i);
        // Taken from r.last and not from r.records, which is empty when the records went to a
        // sink.
        const VehicleRecord& end = r.last.vehicle[ii];
        t.line();
        t.line(" Vehicle " + std::to_string(i + 1) + (deck.cdc[ii].empty() ? "" : "  CDC " + deck.cdc[ii]));
        if (r.contact) {
            const VehicleRecord& c = r.at_contact[ii];
            t.line("   At first contact: X " + fixed(c.x, 3) + " ft, Y " + fixed(c.y, 3) + " ft, PSI " +
                   fixed(c.psi, 2) + " deg, U " + fixed(c.u, 3) + " ft/s, V " + fixed(c.v, 3) + " ft/s");
            // Each contact has its own delta-V and PDOF; over several, the whole-run line
            // also counts what the tyres did between them.
            const auto figures = [&](double delta_v, double pdof, const std::array<double, 2>& impulse) {
                return "Delta-V " + fixed(delta_v, 3) + " mph, PDOF " + fixed(pdof, 1) + " deg, impulse " +
                       fixed(impulse[0], 2) + ", " + fixed(impulse[1], 2) + " lb s (vehicle axes)";
            };
            // With a single contact the span from first contact to the end of the last is that
            // contact itself, so one line of figures says everything. Several contacts get the
            // whole span first and then a line each.
            if (r.contacts.size() > 1) {
                t.line("   From first contact to the end of the last (" + std::to_string(r.contacts.size()) +
                       " contacts): " + figures(r.delta_v[ii], r.pdof[ii], r.impulse[ii]));
                for (std::size_t k = 0; k < r.contacts.size(); ++k) {
                    // This c hides the at-contact record of the same name for the length of the
                    // loop body. The Card 86 comparison further down uses the outer one again.
                    const Contact& c = r.contacts[k];
                    t.line("   Contact " + std::to_string(k + 1) + ", t = " + fixed(c.start, 4) + " to " +
                           fixed(c.end, 4) + " s: " + figures(c.delta_v[ii], c.pdof[ii], c.impulse[ii]));
                }
            } else {
                t.line("   " + figures(r.delta_v[ii], r.pdof[ii], r.impulse[ii]));
            }
            if (deck.impact_positions) {
                const auto& p = *deck.impact_positions;
                // The card's values lie in one array, five to a vehicle, so vehicle 2 starts at
                // index 5. The first three are X, Y and PSI. The differences are simulated minus
                // card: 12 ft simulated against 10 on the card prints 2.
                const std::size_t o = ii * 5;
                t.line("   Card 86 impact position: X " + fixed(p[o], 3) + " ft, Y " + fixed(p[o + 1], 3) +
                       " ft, PSI " + fixed(p[o + 2], 2) + " deg; difference X " + fixed(c.x - p[o], 3) + ", Y " +
                       fixed(c.y - p[o + 1], 3) + ", PSI " + fixed(c.psi - p[o + 2], 2));
            }
        }
        t.line(std::string("   ") + (r.at_rest ? "Rest" : "Final") + " position: X " + fixed(end.x, 3) + " ft, Y " +
               fixed(end.y, 3) + " ft, PSI " + fixed(end.psi, 2) + " deg, speed " +
               fixed(std::sqrt(end.u * end.u + end.v * end.v), 3) + " ft/s");
        if (deck.rest_positions) {
            // Same layout as the impact positions, five values to a vehicle, now compared with the
            // last record. That record is a true rest position only if r.at_rest is set; otherwise
            // it is where the vehicle was at TF.
            const auto& p = *deck.rest_positions;
            const std::size_t o = ii * 5;
            t.line("   Card 87 rest position: X " + fixed(p[o], 3) + " ft, Y " + fixed(p[o + 1], 3) + " ft, PSI " +
                   fixed(p[o + 2], 2) + " deg; difference X " + fixed(end.x - p[o], 3) + ", Y " +
                   fixed(end.y - p[o + 1], 3) + ", PSI " + fixed(end.psi - p[o + 2], 2));
        }
    }
    return t.str();
}

// Shows the deck twice, as numbered raw lines and then as the values the run works with, so a
// misplaced card field can be traced from one to the other. Lengths here are in inches, while the
// position datasets are in feet.
std::string input_echo(const Deck& d) {
    Text t;
    t.line(" smacMO - input echo");
    t.line();
    for (std::size_t i = 0; i < d.lines.size(); ++i) t.line(pad_left(std::to_string(i + 1), 5) + " |" + d.lines[i]);
    t.line();
    t.line(" Values as used (in, s, lb, lb s^2/in, lb in s^2, deg, lb/rad)");
    // Every value, the vehicle count included, goes through the same 16-wide field with six
    // decimals, so the count prints as 2.000000. Names longer than 10 characters would push their
    // number out of line.
    auto value = [&](const std::string& name, double v) { t.line("   " + pad_right(name, 10) + fit_number(v, 16, 6)); };
    t.line(" Program control");
    value("TO", d.t0);
    value("TF", d.tf);
    value("DTTRAJ", d.dt_traj);
    value("DTCOLL", d.dt_coll);
    value("DTCOLT", d.dt_colt);
    value("DTPRNO", d.dt_print);
    value("UVMIN", d.uv_min);
    value("PSIDMN", d.psid_min);
    value("vehicles", d.vehicles);
    for (int i = 0; i < d.vehicles; ++i) {
        const VehicleInput& v = d.vehicle[std::size_t(i)];
        const std::string n = std::to_string(i + 1);
        t.line(" Vehicle " + n);
        value("X", v.x);
        value("Y", v.y);
        value("PSI", v.psi);
        value("PSIDOT", v.psidot);
        value("U", v.u);
        value("V", v.v);
        value("A", v.a);
        value("B", v.b);
        value("TR", v.track);
        value("FIZ", v.inertia);
        value("FMASS", v.mass);
        value("PSIR", v.rear_steer);
        value("XF", v.xf);
        value("XR", v.xr);
        value("YS", v.ys);
        for (int k = 0; k < 4; ++k) value(std::string("CSTF ") + WheelNames[k], v.cornering[std::size_t(k)]);
        t.line("   wheel forces: " + std::to_string(v.forces.rows.size()) + " rows" + (v.forces.off() ? ", off" : ""));
        t.line("   steer angles: " + std::to_string(v.steer.rows.size()) + " rows" + (v.steer.off() ? ", off" : ""));
        // Restitution, like the Collision group further down, is echoed for two vehicles alone,
        // since a single one has nothing to collide with.
        if (d.vehicles == 2) {
            value("C0", v.restitution[0]);
            value("C1", v.restitution[1]);
            value("C2", v.restitution[2]);
        }
    }
    t.line(" Road");
    value("XBP1", d.xbp1);
    value("YBP1", d.ybp1);
    value("XBP2", d.xbp2);
    value("YBP2", d.ybp2);
    value("XMU1", d.mu1);
    value("XMU2", d.mu2);
    value("CMU", d.cmu);
    if (d.vehicles == 2) {
        t.line(" Collision");
        value("DELPSO", d.delpso);
        value("DELRHO", d.delrho);
        value("ALAMB", d.lambda);
        value("ZETAV", d.zetav);
        value("AKV1", d.akv[0]);
        value("AKV2", d.akv[1]);
        value("AMU", d.amu);
    }
    for (const Card& c : d.optional_cards)
        t.line(" Card " + std::to_string(c.number) + (c.second ? " (second)" : "") + ": " + c.text);
    std::string options = " Card 9999 options:";
    for (double v : d.options) options += " " + fixed(v, 3);
    t.line(options);
    return t.str();
}

// The datasets written once the run has ended.
std::map<std::string, std::string> end_files(const Deck& deck, const Result& r,
                                             const std::vector<std::string>& messages) {
    std::map<std::string, std::string> files;
    // A run of one vehicle has no damage profile, and its set of files has no Damage.dat.
    if (r.vehicles == 2) files["Damage.dat"] = damage(r);
    files["Output.dat"] = output_summary(deck, r);
    files["InputEcho.dat"] = input_echo(deck);
    Text m;
    for (const auto& s : messages) m.line(s);
    for (const auto& s : deck.notes) m.line(" note: " + s);
    // This line states success, so end_files may be called only after simulate has returned
    // without an error. The failure counterpart is render_failure_message.
    m.line(" normal end at t = " + fixed(r.end_time, 4) + " s" + (r.at_rest ? ", every vehicle at rest" : ""));
    files["Message.dat"] = m.str();
    return files;
}

// The record datasets of a run, written into their temporary files as the records
// come.
class StreamedDatasets final : public RecordSink {
public:
    // Keeps references to the folder, deck and file set, all of which have to outlive this object.
    // Nothing touches the disk until start, which must succeed before the first take.
    StreamedDatasets(const fs::path& folder, const Deck& deck, FileSet& set)
        : folder_(folder), deck_(deck), set_(set), streams_(streams(deck.vehicles)) {}

    // Opens every dataset's temporary file and writes its heading.
    std::string start() {
        for (const Stream& s : streams_) {
            std::size_t index = 0;
            failure_ = set_.begin_file(folder_ / s.name, index);
            if (!failure_.empty()) return failure_;
            // Grows in step with streams_, so index_[i] is the file of streams_[i]. After a
            // failure here it is shorter than streams_, and take must not be called.
            index_.push_back(index);
            text_.clear();
            head(s, deck_, text_);
            failure_ = set_.append(index, text_.str());
            if (!failure_.empty()) return failure_;
        }
        return {};
    }

    // Writes one record to every dataset before the next is made, so memory use does not grow with
    // the length of the run. False makes simulate end with exit code 1, and run then fetches the
    // reason from failure().
    bool take(const Record& rec) override {
        // Checked before anything is written, so a record goes either to all datasets or, on a
        // signal, to none of them.
        if (stop_signal != 0) {
            failure_ = "stopped by signal " + std::to_string(int(stop_signal));
            return false;
        }
        for (std::size_t i = 0; i < streams_.size(); ++i) {
            text_.clear();
            line_of(streams_[i], rec, deck_.vehicles, text_);
            failure_ = set_.append(index_[i], text_.str());
            if (!failure_.empty()) return false;
        }
        return true;
    }

    const std::string& failure() const { return failure_; }

private:
    const fs::path& folder_;
    const Deck& deck_;
    FileSet& set_;
    std::vector<Stream> streams_;
    std::vector<std::size_t> index_;
    Text text_;
    std::string failure_;
};

}  // namespace

// Drops decimals one at a time until the text is shorter than the field; the strict comparison
// leaves a blank in front, so neighbouring numbers never run together. With width 10 and three
// decimals, 12345.678 has 9 characters and fits, while 123456.789 has 10 and becomes 123456.79.
std::string fit_number(double value, int width, int decimals) {
    for (int dec = decimals; dec >= 0; --dec) {
        const auto s = fixed_form(value, dec);
        if (s && s->size() < std::size_t(width)) return pad_left(*s, width);
    }
    // Reached when even the whole number is too long. In a field of 10, 1e12 has 13 digits, and
    // its exponent form shrinks from 1.000000e+12 until 1.000e+12 fits with 9 characters.
    for (int prec = 6; prec >= 0; --prec) {
        const auto s = scientific_form(value, prec);
        if (s && s->size() < std::size_t(width)) return pad_left(*s, width);
    }
    // Nothing fits (a field narrower than any exponent form): the field is marked.
    return std::string(std::size_t(std::max(width, 1)), '*');
}

// Builds all datasets in memory from r.records, with the same head and line_of as the streamed
// run. It needs a result from a run without a sink; otherwise the record datasets hold their
// headings alone.
std::map<std::string, std::string> render_outputs(const Deck& deck, const Result& r,
                                                  const std::vector<std::string>& messages) {
    std::map<std::string, std::string> files = end_files(deck, r, messages);
    Text t;
    for (const Stream& s : streams(r.vehicles)) {
        t.clear();
        head(s, deck, t);
        for (const Record& rec : r.records) line_of(s, rec, r.vehicles, t);
        files[s.name] = t.str();
    }
    return files;
}

std::string render_failure_message(const std::vector<std::string>& messages, const std::string& error) {
    Text m;
    for (const auto& s : messages) m.line(s);
    m.line(" error: " + error);
    return m.str();
}

// Joins each name to the folder and hands the whole set to save_files in one call. An empty string
// means success; anything else is the reason for the failure.
std::string write_files(const fs::path& folder, const std::map<std::string, std::string>& files) {
    std::vector<std::pair<fs::path, std::string>> set;
    set.reserve(files.size());
    for (const auto& [name, content] : files) set.emplace_back(folder / name, content);
    return save_files(set);
}

namespace {

// Why `input` is no deck the engine can open: missing, a folder, another kind of file,
// or what the system said when it was looked at.
std::string why_not_opened(const fs::path& input) {
    // Meant for a path that has already failed the regular-file test, since a regular file would
    // fall into the default branch. The error-code overloads keep a failed look at the path from
    // throwing.
    std::error_code ec;
    const fs::file_status status = fs::status(input, ec);
    switch (status.type()) {
        case fs::file_type::not_found:
            // A mistyped folder also shows up as a missing file, so the parent is checked to name
            // the part of the path that is wrong.
            return input.has_parent_path() && !fs::is_directory(input.parent_path(), ec)
                       ? "there is no folder " + input.parent_path().string()
                       : "there is no such file";
        case fs::file_type::directory:
            return "it is a folder, not a deck";
        case fs::file_type::none:
        case fs::file_type::unknown:
            return ec ? ec.message() : "it cannot be looked at";
        default:
            return "it is no regular file (a pipe, a device or a socket)";
    }
}

// `deck_found` tells the caller whether there was a deck at all (a file of that name):
// a run without one has nothing to report in a message file.
int run(const fs::path& input, std::string& error, std::vector<std::string>& messages, bool& deck_found) {
    const fs::path folder = input.has_parent_path() ? input.parent_path() : fs::path(".");
    const std::string name = input.filename().string();
    // Sets the caller's error text and passes the code through, so each failure is a single
    // return. Here 1 stands for file and system trouble, 2 for a deck that cannot be accepted and
    // 3 for a non-finite state.
    auto fail = [&](int code, const std::string& line) {
        error = line;
        return code;
    };
    std::error_code ec;
    // Tested before opening, because opening a named pipe for reading could wait for a writer
    // without end.
    if (!fs::is_regular_file(input, ec)) return fail(1, "cannot open " + input.string() + ": " + why_not_opened(input));
    deck_found = true;
    const auto size = fs::file_size(input, ec);
    if (ec) return fail(1, "cannot read " + input.string() + ": " + ec.message());
    if (size > MaxDeckBytes) return fail(2, name + ": deck larger than 16 MB");
    // A stream says that it failed but not why. errno is cleared first so that a value left by an
    // earlier call is not reported as the reason.
    errno = 0;
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        const int why = errno;
        return fail(1, "cannot read " + input.string() + ": " +
                           (why != 0 ? std::generic_category().message(why) : std::string("it could not be opened")));
    }
    std::string text(std::size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    if (in.bad()) return fail(1, "cannot read " + input.string());
    // The file may have shrunk since its size was taken; the string is cut to what was read, so no
    // zero bytes from the buffer reach read_deck. Such a short read sets the end and fail bits but
    // not bad, and so passes the test above.
    text.resize(std::size_t(in.gcount()));

    DeckResult deck = read_deck(text);
    // Swapping with an empty string releases the buffer, up to 16 MB, before the simulation;
    // clear() would normally keep the capacity.
    std::string().swap(text);
    if (deck.error) return fail(2, deck.error->text(name));
    // The record datasets go to disk as the run makes them; every dataset replaces
    // the old one only once the run has ended well.
    FileSet set;
    // Declared after the set it refers to, so it is destroyed first.
    StreamedDatasets datasets(folder, deck.deck, set);
    if (std::string failure = datasets.start(); !failure.empty()) return fail(1, failure);
    Result result;
    RunError run = simulate(deck.deck, result, &datasets);
    // Code 1 comes from the sink's refusal, so the reason lies in datasets and not in run.message.
    if (run.exit_code == 1) return fail(1, datasets.failure());
    if (run.exit_code == 3) {
        // The value behind the overflow, where the deck holds one far out of the ordinary.
        if (auto at = extreme_value_error(deck.deck, run.vehicles, run.message)) return fail(3, at->text(name));
    }
    if (run.exit_code != 0) return fail(run.exit_code, name + ": " + run.message);
    for (const auto& [file, content] : end_files(deck.deck, result, messages)) {
        if (std::string failure = set.add(folder / file, content); !failure.empty()) return fail(1, failure);
    }
    // Last step on purpose: by now every dataset is complete in the set, and a failure at any
    // point above returns without committing.
    if (std::string failure = set.commit(); !failure.empty()) return fail(1, failure);
    return 0;
}

}  // namespace

// The type a signal handler may write to safely. The handler just stores the number; take polls it
// at each record, and the callers look at it again after the run.
volatile std::sig_atomic_t stop_signal = 0;

int run_deck_file(const fs::path& input, std::string& error) {
    const fs::path folder = input.has_parent_path() ? input.parent_path() : fs::path(".");
    std::vector<std::string> messages{" smacMO - collision simulation, deck " + input.filename().string()};
    int code = 0;
    // Passed by reference, not returned, so that it keeps its value when run throws for lack of
    // memory after the deck was found. Message.dat is then still written.
    bool deck_found = false;
    try {
        code = run(input, error, messages, deck_found);
    } catch (const std::bad_alloc&) {
        // Every temporary file is gone with the set that held it; what is left
        // is small enough to say so.
        error = input.filename().string() + ": not enough memory to run the deck";
        code = 1;
    }
    // A good run has already saved its Message.dat with the other datasets, and a run ended by a
    // signal writes none.
    if (code == 0 || stop_signal != 0) return code;
    // Without a deck nothing ran: the folder, wherever it is, is left as it was.
    if (!deck_found) return code;
    // A failed run leaves the old datasets and says why in the message file; where
    // even that file cannot be written, the caller is told that too.
    const std::map<std::string, std::string> message{{"Message.dat", render_failure_message(messages, error)}};
    // The first reason is kept for the report, even if the second attempt below fails for another
    // one. The exit code stays that of the run in either case.
    std::string written = write_files(folder, message);
    if (!written.empty()) {
        // The old message file would tell of an earlier run's normal end: it goes
        // (that needs no room on a full disk), and its room may take the new one.
        // What is said of the old file is what happened to it.
        std::error_code ec;
        // Three outcomes are told apart: removed, not removable (ec is set), and not there at all
        // (false with ec clear), about which nothing is said. If the second write succeeds, the
        // error text stays as it was.
        const bool removed = fs::remove(folder / "Message.dat", ec);
        if (!write_files(folder, message).empty()) {
            error += "\n" + written;
            if (removed)
                error += "; the old Message.dat was removed";
            else if (ec)
                error += "; the old Message.dat could not be removed either (" + ec.message() + ")";
        }
    }
    return code;
}

}  // namespace smacmo
