#pragma once
// The card deck the collision engine reads: header lines that begin with "*", then
// 80-column cards of nine 8-column fields, the card number in columns 77-80 and a
// second-card or table-row number in columns 73-76. Values are in engine units.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace smacmo {

// One problem with the deck, named by line, card and columns. Line 0 or card 0
// means the problem has no line or card of its own (an empty deck, say).
struct DeckError {
    int line = 0;
    int card = 0;
    int first_column = 0;
    int last_column = 0;
    std::string problem;

    // "FILE line L, card C, columns a-b: problem"
    std::string text(std::string_view file) const;
};

// One card line as read: its number, second-card or row number and nine fields.
struct Card {
    int number = 0;
    int second = 0;
    int line = 0;
    std::array<double, 9> field{};
    std::array<bool, 9> blank{};
    std::string text;  // the line without its line end
};

// A wheel-force or steer table: the header card and its entry rows
// (time, RF, LF, RR, LR).
struct WheelTable {
    Card header;
    std::vector<std::array<double, 5>> rows;
    std::vector<int> row_lines;  // the deck line of each row
    bool off() const { return header.field[3] == -1.0; }
    // Linear between the rows' times, 0 before the first row, the last row after it.
    double value(double t, int wheel) const;
    // The four wheels' values at once, each exactly as value() gives it.
    void values(double t, std::array<double, 4>& out) const;
};

struct VehicleInput {
    // initial conditions: X, Y (in), heading (deg), yaw rate (deg/s), u, v (in/s)
    double x = 0, y = 0, psi = 0, psidot = 0, u = 0, v = 0;
    // dimensions and inertia
    double a = 0, b = 0, track = 0, inertia = 0, mass = 0, rear_steer = 0;
    double xf = 0, xr = 0, ys = 0;
    std::array<double, 4> cornering{};    // lb per radian, RF, LF, RR, LR
    std::array<double, 3> restitution{};  // C0, C1, C2
    WheelTable forces;
    WheelTable steer;
    int lines[3] = {0, 0, 0};  // lines of the initial-condition, dimension and stiffness cards
};

struct Deck {
    int vehicles = 1;
    double t0 = 0, tf = 0, dt_traj = 0, dt_coll = 0, dt_colt = 0, dt_print = 0;
    double uv_min = 0, psid_min = 0;
    std::optional<std::array<double, 8>> interval_changes;  // second card 1
    std::array<VehicleInput, 2> vehicle;
    // card 12
    double xbp1 = 0, ybp1 = 0, xbp2 = 0, ybp2 = 0, mu1 = 0, mu2 = 0, cmu = 0;
    double mirror_switch = -1;
    // card 13
    double delpso = 0, delrho = 0, lambda = 0, zetav = 0, amu = 0, fmovie = 0;
    std::array<double, 2> akv{};
    // cards echoed and checked but not simulated
    std::vector<Card> optional_cards;  // 24, second 24, 80, 85, 86, 87 as present
    std::string cdc[2];
    std::optional<std::array<double, 9>> rest_positions;    // card 87
    std::optional<std::array<double, 9>> impact_positions;  // card 86
    std::array<double, 9> options{};                        // card 9999
    std::vector<std::string> lines;                         // every line of the deck, for the echo
    std::vector<std::string> notes;                         // what the deck asks that is not modelled
    // Lines of cards 1, 12, 13, 14 and second 14 (0 where the deck has none).
    int control_line = 0, road_line = 0, collision_line = 0;
    std::array<int, 2> restitution_lines{};
};

struct DeckResult {
    Deck deck;
    std::optional<DeckError> error;
};

// Reads a deck's text. Never throws; the first problem found ends the reading.
DeckResult read_deck(std::string_view text);

// The number forms of a card field: optional sign, digits with an optional point, an
// optional exponent with E or D, or a bare signed power ("1.6711-5"). Blank is 0.
std::optional<double> parse_field(std::string_view text);

// Upper bound of the integration steps a deck asks for.
double step_estimate(const Deck& deck);

// A state no double can hold comes from a deck value far out of the ordinary: among
// the numbers the simulation takes for the vehicles in `vehicles` (bit 0 vehicle 1,
// bit 1 vehicle 2), then those of the shared cards, the one farthest from 1 in orders
// of magnitude, when it lies beyond 10^20 or short of 10^-20 (0 is ordinary). Its
// place, and `problem` followed by its name and value ("..., from FMASS = 1e-300").
std::optional<DeckError> extreme_value_error(const Deck& deck, unsigned vehicles, const std::string& problem);

}  // namespace smacmo
