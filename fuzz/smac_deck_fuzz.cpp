// Feeds arbitrary bytes to the collision engine's deck reader. Besides staying inside
// its memory and ending, the reader must either name one problem on one line with a
// place in the deck, or hand back a deck the engine can run: one or two vehicles,
// positive steps and masses, a bounded number of steps and records, and every value
// it took the number its field's 8 columns hold, read apart from the reader here.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_require.h"
#include "smacmo/deck.h"

using molvane::fuzz::Require;

namespace {

// What the columns 8k+1 to 8k+8 of a card line hold as a number, read by the C
// library: blank is 0; a decimal with an optional power of ten after E or D, or a
// bare signed power ("1.6711-5"); nothing for any other text ("12abc", "1 2").
std::optional<double> FieldNumber(std::string_view line, int k) {
    const std::size_t start = std::size_t(8 * k);
    std::string t(start < line.size() ? line.substr(start, 8) : std::string_view());
    while (!t.empty() && t.front() == ' ') t.erase(0, 1);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (t.empty()) return 0.0;
    if (t.find_first_not_of("0123456789.+-eEdD") != std::string::npos) return std::nullopt;
    for (char& ch : t)
        if (ch == 'D' || ch == 'd') ch = 'E';
    if (t.find_first_of("eE") == std::string::npos) {
        if (const std::size_t sign = t.find_first_of("+-", 1); sign != std::string::npos) t.insert(sign, 1, 'E');
    }
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// The values the reader took from one card line, field by field (-1: not one it keeps).
struct Taken {
    int line;
    std::vector<std::pair<int, double>> fields;
};

void CheckTaken(const smacmo::Deck& d, const Taken& t) {
    if (t.line < 1 || std::size_t(t.line) > d.lines.size()) return;
    const std::string_view line = d.lines[std::size_t(t.line - 1)];
    for (const auto& [k, value] : t.fields) {
        const std::optional<double> held = FieldNumber(line, k);
        Require(held.has_value(), "a field the reader takes holds a number");
        Require(*held == value, "a value read is the number its 8 columns hold");
    }
}

std::vector<std::pair<int, double>> Fields(std::initializer_list<double> values) {
    std::vector<std::pair<int, double>> out;
    int k = 0;
    for (double v : values) out.emplace_back(k++, v);
    return out;
}

std::vector<std::pair<int, double>> CardFields(const smacmo::Card& c, int first = 0) {
    std::vector<std::pair<int, double>> out;
    for (int k = first; k < 9; ++k) out.emplace_back(k, c.field[std::size_t(k)]);
    return out;
}

void CheckTable(const smacmo::Deck& d, const smacmo::WheelTable& t) {
    CheckTaken(d, {t.header.line, CardFields(t.header)});
    for (std::size_t r = 0; r < t.rows.size() && r < t.row_lines.size(); ++r) {
        const auto& row = t.rows[r];
        CheckTaken(d, {t.row_lines[r], Fields({row[0], row[1], row[2], row[3], row[4]})});
    }
}

// The values read against the fields of the deck's text.
void CheckValuesAgainstTheirFields(const smacmo::Deck& d) {
    CheckTaken(d, {d.control_line, Fields({d.t0, d.tf, d.dt_traj, d.dt_coll, d.dt_colt, d.dt_print, d.uv_min,
                                           d.psid_min, double(d.vehicles)})});
    for (int v = 0; v < d.vehicles; ++v) {
        const auto& in = d.vehicle[std::size_t(v)];
        CheckTaken(d, {in.lines[0], Fields({in.x, in.y, in.psi, in.psidot, in.u, in.v})});
        CheckTaken(
            d, {in.lines[1], Fields({in.a, in.b, in.track, in.inertia, in.mass, in.rear_steer, in.xf, in.xr, in.ys})});
        CheckTaken(d, {in.lines[2], Fields({in.cornering[0], in.cornering[1], in.cornering[2], in.cornering[3]})});
        CheckTable(d, in.forces);
        CheckTable(d, in.steer);
    }
    CheckTaken(d, {d.road_line,
                   {{0, d.xbp1},
                    {1, d.ybp1},
                    {2, d.xbp2},
                    {3, d.ybp2},
                    {4, d.mu1},
                    {5, d.mu2},
                    {6, d.cmu},
                    {8, d.mirror_switch}}});
    if (d.vehicles == 2) {
        CheckTaken(d, {d.collision_line,
                       Fields({d.delpso, d.delrho, d.lambda, d.zetav, d.akv[0], d.akv[1], d.amu, d.fmovie})});
        for (int v = 0; v < 2; ++v) {
            const auto& e = d.vehicle[std::size_t(v)].restitution;
            CheckTaken(d, {d.restitution_lines[std::size_t(v)], Fields({e[0], e[1], e[2]})});
        }
    }
    for (const smacmo::Card& c : d.optional_cards)
        CheckTaken(d, {c.line, CardFields(c, c.number == 80 || c.number == 85 ? 1 : 0)});
    // Card 9999 is the deck's last card.
    for (std::size_t i = d.lines.size(); i-- > 0;) {
        const std::string& l = d.lines[i];
        if (l.empty() || l.front() == '*' || l.find_first_not_of(' ') == std::string::npos) continue;
        std::vector<std::pair<int, double>> options;
        for (int k = 0; k < 9; ++k) options.emplace_back(k, d.options[std::size_t(k)]);
        CheckTaken(d, {int(i + 1), options});
        break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const smacmo::DeckResult r = smacmo::read_deck(text);
    if (r.error) {
        const std::string line = r.error->text("INPUT.DAT");
        Require(line.find('\n') == std::string::npos, "an error is one line");
        Require(!r.error->problem.empty(), "an error names its problem");
        Require(r.error->line >= 1, "an error names its line");
        return 0;
    }
    const smacmo::Deck& d = r.deck;
    Require(d.vehicles == 1 || d.vehicles == 2, "one or two vehicles");
    Require(d.dt_traj > 0 && d.dt_coll > 0 && d.dt_colt > 0 && d.dt_print > 0, "positive steps");
    Require(d.tf > d.t0, "TF after TO");
    Require(smacmo::step_estimate(d) <= 1e7, "at most 10^7 steps");
    Require((d.tf - d.t0) / d.dt_print <= 1e6, "at most 10^6 records");
    for (int v = 0; v < d.vehicles; ++v) {
        const auto& in = d.vehicle[std::size_t(v)];
        Require(in.mass > 0 && in.inertia > 0 && in.track > 0 && in.a + in.b > 0, "positive vehicle data");
        Require(in.xf > 0 && in.xr < 0 && in.ys > 0, "an outline around the CG");
        for (const auto* table : {&in.forces, &in.steer}) {
            for (std::size_t i = 1; i < table->rows.size(); ++i) {
                Require(table->rows[i][0] >= table->rows[i - 1][0], "table times never go back");
            }
            Require(std::isfinite(table->value(0.5, 2)), "a finite table value");
        }
    }
    if (d.vehicles == 2) {
        const double rays = 360.0 / d.delpso;
        Require(rays == std::floor(rays) && rays >= 3, "DELPSO divides 360");
        Require(d.delrho > 0 && d.lambda > 0 && d.akv[0] > 0 && d.akv[1] > 0, "a searchable interface");
    }
    CheckValuesAgainstTheirFields(d);
    return 0;
}
