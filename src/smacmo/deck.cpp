/*
 * Turns the text of an 80-column card deck into a Deck, or into a DeckError that names the line,
 * card and columns of the first problem met. read_deck works in two passes. The first cuts the
 * text into lines and parses the columns of each card; the second has a Walker hand out the cards
 * in one fixed order while values are checked and copied into the deck. Numbers go through
 * parse_field, where a blank field counts as 0. Once a deck is read, WheelTable interpolates its
 * force and steer rows, step_estimate sizes the run, and extreme_value_error finds the input value
 * to blame for a numeric failure.
 */
#include "smacmo/deck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace smacmo {

namespace {

// Columns 1-72 of a card hold nine fields of eight columns, 73-76 the second-card or row number,
// 77-80 the card number. A longer line is an error and is not cut short.
constexpr int CardColumns = 80;
// Upper bound for step_estimate, which adds integration steps and output records; MaxRecords
// bounds the records on their own.
constexpr double MaxSteps = 1e7;
constexpr double MaxRecords = 1e6;
constexpr std::uint64_t ExactWhole = std::uint64_t(1) << 53;  // every whole number up to it is a double
// Indexed by the size of the power. The table stops at 1e22 because that is the last power of ten
// a double holds exactly (5^22 is below 2^53); a larger entry would break the single-rounding
// argument in parse_field.
constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A number for a message as a deck's field is written and the window shows it: plain
// decimals without a zero before the point (".0000001", "-.5", "110"), up to 15
// significant digits; the power form only where no 8-column field holds it plainly
// (below 1e-7) and from 1e15 on.
std::string number_text(double v) {
    char buf[64];
    const double a = std::fabs(v);
    if (!std::isfinite(v) || (a != 0 && (a < 1e-7 || a >= 1e15))) {
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }
    // Fifteen significant digits less those before the point: 110 has floor(log10) = 2 and gets 12
    // decimals, 1e-7 gets 21. Zero is handled apart because log10(0) is minus infinity, which
    // cannot be converted to int.
    const int decimals = a == 0 ? 0 : std::clamp(14 - int(std::floor(std::log10(a))), 0, 22);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    // Zeros are stripped only behind a point. A value printed with no decimals, such as
    // 100000000000000, would otherwise lose digits that count.
    if (t.find('.') != std::string::npos) {
        while (t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    // Negative zero prints as "-0".
    if (t == "-0") t = "0";
    if (t.starts_with("0.")) t.erase(0, 1);
    if (t.starts_with("-0.")) t.erase(1, 1);
    return t;
}

// A count for a message: a whole number while one can be written out, else its power.
std::string count_text(double v) {
    // The negated comparison also sends NaN to number_text, along with infinities and values from
    // 1e15 on.
    if (!(std::fabs(v) < 1e15)) return number_text(v);
    char buf[32];
    // round takes halves away from zero, so 2.5 shows as 3, where "%.0f" alone would round it to
    // the even 2.
    std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
    return buf;
}

// Strips blanks only; a tab stays and later makes the field fail as a number. The result is a view
// into the caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Plain comparisons, since std::isdigit is undefined for a negative char, which an 8-bit byte can
// be.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Deck text for a message: a byte outside printable ASCII (a NUL, a tab, a stray
// control or 8-bit byte) shown as \xHH, so that the message is whole on any
// terminal and in any reader, and says which byte it was.
std::string printable(std::string_view text) {
    static const char Hex[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(text.size());
    for (const char ch : text) {
        // Without the cast a byte above 0x7F may be negative, and the shift below would index
        // before the start of Hex.
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c < 0x7f) {
            s += ch;
        } else {
            s += "\\x";
            s += Hex[c >> 4];
            s += Hex[c & 15];
        }
    }
    return s;
}

// The slice of columns first..last (1-based) of a line, blanks where the line is short.
std::string_view columns(std::string_view line, int first, int last) {
    const auto begin = std::size_t(first - 1);
    // A line that ends before the slice gives an empty view, which parse_field reads as 0; one
    // that ends inside it gives the part that is there. For a line of 78 characters, columns 77-80
    // yield two characters.
    if (begin >= line.size()) return {};
    return line.substr(begin, std::min<std::size_t>(std::size_t(last - first + 1), line.size() - begin));
}

DeckError error_at(int line, int card, int first, int last, std::string problem) {
    return DeckError{line, card, first, last, std::move(problem)};
}

DeckError field_error(const Card& c, int field, std::string problem) {
    // The field index counts from 0 and columns from 1: field 3 covers columns 25-32.
    return error_at(c.line, c.number, 8 * field + 1, 8 * field + 8, std::move(problem));
}

const std::set<int>& known_cards() {
    // Affects wording only: a card out of place is called misplaced when its number is listed here
    // and unknown when it is not. Adding a number does not make the deck accept that card.
    static const std::set<int> known{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 24, 80, 85, 86, 87, 9999};
    return known;
}

std::string card_name(int number, int second) {
    std::string s = "card " + std::to_string(number);
    if (second == 1) s = "second " + s;
    return s;
}

// Walks the cards in the order the deck must hold them.
class Walker {
public:
    // Keeps a reference to the vector and hands out pointers into it, so the vector must outlive
    // the walker and must not grow while either is in use. end_line is the line reported for a
    // card missing at the end of the deck.
    Walker(std::vector<Card>& cards, int end_line) : cards_(cards), end_line_(end_line) {}

    const Card* peek() const { return pos_ < cards_.size() ? &cards_[pos_] : nullptr; }

    bool at(int number, int second) const {
        const Card* c = peek();
        return c && c->number == number && c->second == second;
    }

    // Moves on only when the next card has both the expected number and the expected second-card
    // number. On an error the position and out stay as they were.
    std::optional<DeckError> take(int number, int second, const Card*& out) {
        const Card* c = peek();
        if (!c) {
            return error_at(end_line_, number, 77, 80, "missing " + card_name(number, second) + " (end of deck)");
        }
        if (c->number != number || c->second != second) {
            return unexpected(*c, "expected " + card_name(number, second));
        }
        out = c;
        ++pos_;
        return std::nullopt;
    }

    std::optional<DeckError> take_optional(int number, int second, const Card*& out) {
        // A null out is how the caller learns that the card is absent; absence is not an error
        // here. The next card then stays in place for the following take.
        out = nullptr;
        if (at(number, second)) return take(number, second, out);
        return std::nullopt;
    }

    static DeckError unexpected(const Card& c, const std::string& expected) {
        // The explanations are tried from the most basic to the most specific: a number that no
        // card has, then a second-card number on a card that has none, then a valid card in the
        // wrong place.
        if (!known_cards().count(c.number)) {
            return error_at(c.line, c.number, 77, 80, "unknown card " + std::to_string(c.number) + "; " + expected);
        }
        // Cards 8 to 11 carry table row numbers in columns 73-76, and cards 1, 14 and 24 may have
        // a second card. For the rest a nonzero number there is itself the problem.
        if (c.second != 0 && (c.number < 8 || c.number > 11) && c.number != 1 && c.number != 14 && c.number != 24) {
            return error_at(c.line, c.number, 73, 76, "card " + std::to_string(c.number) + " has no second card");
        }
        // The marked columns widen to 73-80 when the second-card number is part of what identifies
        // the card.
        return error_at(c.line, c.number, c.second != 0 ? 73 : 77, 80,
                        "misplaced " +
                            (c.number >= 8 && c.number <= 11 && c.second > 0
                                 ? "row " + std::to_string(c.second) + " of card " + std::to_string(c.number)
                                 : card_name(c.number, c.second)) +
                            "; " + expected);
    }

    std::size_t pos() const { return pos_; }
    void advance() { ++pos_; }

private:
    std::vector<Card>& cards_;
    std::size_t pos_ = 0;
    int end_line_;
};

std::optional<DeckError> read_table(Walker& w, int number, WheelTable& table) {
    const Card* header = nullptr;
    // A table is one header card, numbered 0 in columns 73-76, followed by its rows with the same
    // card number. After an error the table may be partly filled.
    if (auto e = w.take(number, 0, header)) return e;
    table.header = *header;
    const double sw = header->field[3];
    if (sw != -1.0 && sw != 0.0)
        return field_error(*header, 3, "table switch must be -1 or 0 (read " + number_text(sw) + ")");
    const double mode = header->field[5];
    if (mode != 0.0 && mode != 1.0 && mode != 2.0) {
        return field_error(*header, 5, "entry mode must be 0, 1 or 2 (read " + number_text(mode) + ")");
    }
    while (const Card* row = w.peek()) {
        // The rows end at another card number or at a repeated header of the same number. The
        // repeated header is left unread, so the next take reports it as misplaced.
        if (row->number != number || row->second == 0) break;
        // Rows must run 1, 2, 3 and so on without gap or repeat: after two rows only row 3 is
        // accepted.
        const int expected = int(table.rows.size()) + 1;
        if (row->second != expected) {
            return error_at(row->line, number, 73, 76,
                            "row " + std::to_string(row->second) + " of card " + std::to_string(number) +
                                " out of order; expected row " + std::to_string(expected));
        }
        std::array<double, 5> values{};
        for (int i = 0; i < 5; ++i) values[std::size_t(i)] = row->field[std::size_t(i)];
        for (int i = 5; i < 9; ++i) {
            // Tests for blank rather than zero, so a typed 0 in columns 41-72 is refused too.
            if (!row->blank[std::size_t(i)]) return field_error(*row, i, "a table row holds five fields only");
        }
        // Equal times are allowed and describe a step; only a step back in time is refused.
        // WheelTable's lookup relies on this order.
        if (!table.rows.empty() && values[0] < table.rows.back()[0]) {
            return field_error(
                *row, 0, "row time " + number_text(values[0]) + " goes back from " + number_text(table.rows.back()[0]));
        }
        // Both vectors grow together, so row_lines[r] is the deck line of rows[r];
        // extreme_value_error uses that to point at a row.
        table.rows.push_back(values);
        table.row_lines.push_back(row->line);
        w.advance();
    }
    // The header's count is compared only in entry modes 1 and 2. There a count of 3 with two rows
    // following is an error; in mode 0 the field may hold any number.
    if (mode != 0.0 && header->field[2] != double(table.rows.size())) {
        return field_error(*header, 2,
                           "entry count " + number_text(header->field[2]) + " does not match the " +
                               std::to_string(table.rows.size()) + " rows that follow");
    }
    return std::nullopt;
}

std::optional<DeckError> require_positive(const Card& c, int field, const char* what) {
    const double v = c.field[std::size_t(field)];
    // Written as a negation so that NaN would fail as well as zero and negatives. A blank field
    // reads as 0 and so is refused here.
    if (!(v > 0))
        return field_error(c, field, std::string(what) + " must be greater than 0 (read " + number_text(v) + ")");
    return std::nullopt;
}

std::optional<DeckError> check_option(const Card& c, int field, double max, const char* name) {
    const double v = c.field[std::size_t(field)];
    // A blank option reads as 0 and passes. The comparison with floor refuses fractions such as
    // 1.5.
    if (v < 0 || v > max || v != std::floor(v)) {
        return field_error(c, field,
                           std::string(name) + " must be a whole number from 0 to " + number_text(max) + " (read " +
                               number_text(v) + ")");
    }
    return std::nullopt;
}

}  // namespace

std::string DeckError::text(std::string_view file) const {
    std::string s(file);
    if (line > 0) s += " line " + std::to_string(line);
    if (card > 0) s += ", card " + std::to_string(card);
    if (first_column > 0) s += ", columns " + std::to_string(first_column) + "-" + std::to_string(last_column);
    s += ": " + problem;
    return s;
}

std::optional<double> parse_field(std::string_view text) {
    const std::string_view s = trim(text);
    // Blank means 0, while nullopt means text that is not a number or one too large for a double.
    // Callers that must tell a blank from a typed 0 look at Card::blank.
    if (s.empty()) return 0.0;
    std::size_t i = 0;
    double sign = 1;
    if (s[i] == '+' || s[i] == '-') {
        if (s[i] == '-') sign = -1;
        ++i;
    }
    // The mantissa's digits as one whole number too, while it is exact in a double.
    const std::size_t mantissa_begin = i;
    std::uint64_t whole = 0;
    int decimals = 0;
    bool exact = true;
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            digits = true;
            // The bound makes sure that whole * 10 + 9 still fits within 2^53. Once exact is false
            // it stays so; whole may then wrap around, which is harmless because it is no longer
            // used.
            if (whole > (ExactWhole - 9) / 10) exact = false;
            whole = whole * 10 + std::uint64_t(c - '0');
            if (point) ++decimals;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            // The first character that cannot belong to the mantissa, a second point included,
            // must start an exponent, or the field is refused below. A blank between digits
            // therefore fails too.
            break;
        }
    }
    if (!digits) return std::nullopt;
    const std::string_view mantissa = s.substr(mantissa_begin, i - mantissa_begin);
    int exponent = 0;
    if (i < s.size()) {
        std::size_t j = i;
        // The exponent letter may be E or D, or be left out when a sign follows: "1.5-3", "1.5E-3"
        // and "1.5D-3" all give 0.0015.
        if (s[j] == 'E' || s[j] == 'e' || s[j] == 'D' || s[j] == 'd') ++j;
        int esign = 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-') esign = -1;
            ++j;
        } else if (j == i) {
            return std::nullopt;  // neither an exponent letter nor a sign
        }
        // An exponent letter or sign with no digits behind it is an error, not an exponent of 0.
        if (j >= s.size()) return std::nullopt;
        int e = 0;
        for (; j < s.size(); ++j) {
            if (!is_digit(s[j])) return std::nullopt;
            e = e * 10 + (s[j] - '0');
            // Checked after each digit, so e stays far from overflowing an int however many digits
            // follow.
            if (e > 9999) return std::nullopt;
        }
        exponent = esign * e;
    }
    // A whole number below 2^53 times or over a power of ten up to 10^22 is one
    // rounding of two exact doubles: the correctly rounded value, as strtod gives it.
    if (exact && exponent - decimals >= -22 && exponent - decimals <= 22) {
        // "1.25E3" has whole 125, two decimals and exponent 3, so power is 1 and the result 125 *
        // 10 = 1250. For "0.001" power is -3, giving 1 / 1000.
        const int power = exponent - decimals;
        const double w = double(whole);
        return sign * (power >= 0 ? w * PowersOfTen[power] : w / PowersOfTen[-power]);
    }
    // The rest goes to strtod, rebuilt with an "e" because strtod does not know the D form or a
    // bare signed exponent. The sign is not in the mantissa and is applied at the end.
    std::string full = std::string(mantissa) + "e" + std::to_string(exponent);
    char* end = nullptr;
    const double v = std::strtod(full.c_str(), &end);
    // The whole text must be consumed. A value too large comes back infinite and is refused, while
    // one too small may come back as 0 and is accepted.
    if (end != full.c_str() + full.size() || !std::isfinite(v)) return std::nullopt;
    return sign * v;
}

double WheelTable::value(double t, int wheel) const {
    // Before the first row the value is 0, between rows it is interpolated linearly, and after the
    // last row that row is held.
    if (rows.empty() || t < rows.front()[0]) return 0.0;
    // Column 0 of a row is its time, so wheel 0 sits in column 1.
    const auto col = std::size_t(wheel + 1);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        // Finds the first row later than t, so a[0] <= t < b[0]. Rows of 10 at time 1 and 30 at
        // time 3 give 20 at t = 2. Where two rows share a time, the later one counts from that
        // time on.
        if (t < rows[i][0]) {
            const auto& a = rows[i - 1];
            const auto& b = rows[i];
            const double span = b[0] - a[0];
            if (span <= 0) return b[col];
            return a[col] + (b[col] - a[col]) * ((t - a[0]) / span);
        }
    }
    return rows.back()[col];
}

void WheelTable::values(double t, std::array<double, 4>& out) const {
    // Same rule as value(), with one search serving all four wheels; out[w] must equal value(t,
    // w), so a change to one belongs in the other.
    if (rows.empty() || t < rows.front()[0]) {
        out = {};
        return;
    }
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (t < rows[i][0]) {
            const auto& a = rows[i - 1];
            const auto& b = rows[i];
            const double span = b[0] - a[0];
            for (std::size_t w = 0; w < 4; ++w) {
                out[w] = span <= 0 ? b[w + 1] : a[w + 1] + (b[w + 1] - a[w + 1]) * ((t - a[0]) / span);
            }
            return;
        }
    }
    for (std::size_t w = 0; w < 4; ++w) out[w] = rows.back()[w + 1];
}

double step_estimate(const Deck& d) {
    const double span = d.tf - d.t0;
    double smallest = d.dt_traj;
    // The collision intervals count only with two vehicles. The result assumes the smallest
    // interval over the whole span, plus the output records: 10 s at 0.001 with records every 0.1
    // gives 10000 + 100. The intervals must be above 0 before this is called.
    if (d.vehicles == 2) smallest = std::min({smallest, d.dt_coll, d.dt_colt});
    return span / smallest + span / d.dt_print;
}

std::optional<DeckError> extreme_value_error(const Deck& d, unsigned vehicles, const std::string& problem) {
    // Within 10^-20 to 10^20 lies every value a deck of real vehicles holds, far
    // enough from where a product or a quotient of a few of them leaves the doubles.
    constexpr double Ordinary = 20;
    // Distance from 1 in powers of ten that a value must exceed to be reported. It rises with each
    // find, so the most extreme value wins: 1e25 (25) gives way to 1e-30 (30). If nothing lies
    // beyond 20, the result is empty.
    double worst = Ordinary;
    std::optional<DeckError> found;
    const auto consider = [&](int line, int card, int field, const std::string& name, double v) {
        // A value without a deck line has no place to point to, and zero has no logarithm.
        if (line <= 0 || v == 0 || !std::isfinite(v)) return;
        const double distance = std::fabs(std::log10(std::fabs(v)));
        // Strictly greater, so of two equally extreme values the one considered first is kept.
        if (!(distance > worst)) return;
        worst = distance;
        found = error_at(line, card, 8 * field + 1, 8 * field + 8, problem + ", from " + name + " = " + number_text(v));
    };
    // Wheel order of the columns in the cornering card and in the table rows.
    static const char* const Wheels[] = {"RF", "LF", "RR", "LR"};
    const auto table = [&](const WheelTable& t, const char* what) {
        for (std::size_t r = 0; r < t.rows.size() && r < t.row_lines.size(); ++r) {
            consider(t.row_lines[r], t.header.number, 0, std::string(what) + " time", t.rows[r][0]);
            for (int k = 0; k < 4; ++k)
                consider(t.row_lines[r], t.header.number, k + 1, std::string(what) + " " + Wheels[k],
                         t.rows[r][std::size_t(k + 1)]);
        }
    };
    for (int i = 0; i < d.vehicles; ++i) {
        // Bit i selects vehicle i: a mask of 1 is the first vehicle, 2 the second, 3 both.
        if (!(vehicles & (1u << i))) continue;
        const VehicleInput& v = d.vehicle[std::size_t(i)];
        // In these arrays the position is also the field number on the card, from which the
        // reported columns follow. Values and names must keep the order in which read_deck takes
        // the fields.
        const double init[] = {v.x, v.y, v.psi, v.psidot, v.u, v.v};
        static const char* const InitNames[] = {"X", "Y", "PSI", "PSIDOT", "U", "V"};
        for (int k = 0; k < 6; ++k) consider(v.lines[0], 2 + i, k, InitNames[k], init[k]);
        const double dims[] = {v.a, v.b, v.track, v.inertia, v.mass, v.rear_steer, v.xf, v.xr, v.ys};
        static const char* const DimNames[] = {"A", "B", "TR", "FIZ", "FMASS", "PSIR", "XF", "XR", "YS"};
        for (int k = 0; k < 9; ++k) consider(v.lines[1], 4 + i, k, DimNames[k], dims[k]);
        for (int k = 0; k < 4; ++k)
            consider(v.lines[2], 6 + i, k, std::string("CSTF ") + Wheels[k], v.cornering[std::size_t(k)]);
        table(v.forces, "wheel force");
        table(v.steer, "steer");
        // The restitution card is read only for two vehicles, as is the collision card below.
        if (d.vehicles == 2) {
            static const char* const Restitution[] = {"C0", "C1", "C2"};
            for (int k = 0; k < 3; ++k)
                consider(d.restitution_lines[std::size_t(i)], 14, k, Restitution[k], v.restitution[std::size_t(k)]);
        }
    }
    // The shared cards only when no value of the vehicles stands out.
    if (found) return found;
    const double control[] = {d.t0, d.tf, d.dt_traj, d.dt_coll, d.dt_colt, d.dt_print, d.uv_min, d.psid_min};
    static const char* const ControlNames[] = {"TO", "TF", "DTTRAJ", "DTCOLL", "DTCOLT", "DTPRNO", "UVMIN", "PSIDMN"};
    for (int k = 0; k < 8; ++k) consider(d.control_line, 1, k, ControlNames[k], control[k]);
    const double road[] = {d.xbp1, d.ybp1, d.xbp2, d.ybp2, d.mu1, d.mu2, d.cmu};
    static const char* const RoadNames[] = {"XBP1", "YBP1", "XBP2", "YBP2", "XMU1", "XMU2", "CMU"};
    for (int k = 0; k < 7; ++k) consider(d.road_line, 12, k, RoadNames[k], road[k]);
    if (d.vehicles == 2) {
        const double collision[] = {d.delpso, d.delrho, d.lambda, d.zetav, d.akv[0], d.akv[1], d.amu};
        static const char* const CollisionNames[] = {"DELPSO", "DELRHO", "ALAMB", "ZETAV", "AKV1", "AKV2", "AMU"};
        for (int k = 0; k < 7; ++k) consider(d.collision_line, 13, k, CollisionNames[k], collision[k]);
    }
    return found;
}

DeckResult read_deck(std::string_view text) {
    // Reading stops at the first error. The deck then holds whatever was filled in up to that
    // point, so result.error must be looked at before the deck is used.
    DeckResult result;
    Deck& deck = result.deck;
    std::vector<Card> cards;

    // Some editors save a deck with a UTF-8 byte-order mark: it is no part of the first
    // line, whose header star or card it would otherwise hide.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Lines end in LF or CR LF.
    int line_no = 0;
    bool cards_started = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = last ? text.size() : end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        ++line_no;
        // Each line is stored before it is checked, headers and blank lines included, so line n of
        // the text is lines[n - 1].
        deck.lines.emplace_back(line);
        if (line.size() > std::size_t(CardColumns)) {
            result.error = error_at(line_no, 0, CardColumns + 1, int(line.size()),
                                    "line longer than 80 columns (" + std::to_string(line.size()) + ")");
            return result;
        }
        if (!line.empty() && line.front() == '*') {
            if (cards_started) {
                result.error = error_at(line_no, 0, 1, 1, "header line among the cards");
                return result;
            }
            const std::string_view t = trim(line.substr(1));
            // The first test must come first: it shows that at least seven characters are there,
            // without which substr(7, 6) could throw. Six letters are compared, so "ORIGINAL"
            // passes. Star lines with other text are skipped.
            if (t.substr(0, 7) == "IUNITS=" && t.substr(7, 6) != "ORIGIN") {
                result.error = error_at(
                    line_no, 0, 1, int(line.size()),
                    "deck units " + printable(t.substr(7)) + ": the engine reads engine (ORIGINAL) units only");
                return result;
            }
            continue;
        }
        if (trim(line).empty()) continue;
        // From here on a star line is an error, while blank lines may still stand between cards.
        cards_started = true;
        Card c;
        c.line = line_no;
        c.text = std::string(line);
        const auto number = parse_field(columns(line, 77, 80));
        // The value has to be whole and from 1 to 9999, which also makes the conversion to int
        // below exact.
        if (trim(columns(line, 77, 80)).empty() || !number || *number != std::floor(*number) || *number <= 0 ||
            *number > 9999) {
            result.error = error_at(line_no, 0, 77, 80, "no card number in columns 77-80");
            return result;
        }
        c.number = int(*number);
        const auto second = parse_field(columns(line, 73, 76));
        if (!second || *second != std::floor(*second) || *second < 0 || *second > 9999) {
            result.error = error_at(line_no, c.number, 73, 76, "second-card or row number is not a whole number");
            return result;
        }
        c.second = int(*second);
        const bool cdc_card = c.number == 80 || c.number == 85;
        for (int f = 0; f < 9; ++f) {
            const std::string_view slice = columns(line, 8 * f + 1, 8 * f + 8);
            // Recorded because a blank and a typed 0 both parse to 0. Table rows and the mirror
            // switch on card 12 depend on the difference.
            c.blank[std::size_t(f)] = trim(slice).empty();
            if (cdc_card && f == 0) continue;  // the CDC code is text
            const auto v = parse_field(slice);
            if (!v) {
                result.error = field_error(c, f, "\"" + printable(trim(slice)) + "\" is not a number");
                return result;
            }
            c.field[std::size_t(f)] = *v;
        }
        // Outside the table cards and 9999, these columns may be blank or hold 1; even a typed 0
        // is refused. A 1 on a card that has no second card passes here and is caught later by
        // Walker::unexpected.
        if (!trim(columns(line, 73, 76)).empty() && c.number != 9999 && (c.number < 8 || c.number > 11) &&
            c.second != 1) {
            result.error =
                error_at(line_no, c.number, 73, 76, "card " + std::to_string(c.number) + " has no second card");
            return result;
        }
        cards.push_back(std::move(c));
    }
    if (cards.empty()) {
        result.error = error_at(line_no + 1, 1, 77, 80, "missing card 1 (no cards in the deck)");
        return result;
    }

    // All cards are parsed by now and the vector no longer changes, which keeps the walker's
    // pointers valid.
    Walker w(cards, line_no + 1);
    const Card* c = nullptr;
    // Stores an error if there is one and says whether to stop, so that each check below fits in
    // one condition.
    auto fail = [&](std::optional<DeckError> e) {
        if (e) result.error = std::move(e);
        return bool(result.error);
    };

    if (fail(w.take(1, 0, c))) return result;
    // Bound to the card itself, not to the pointer c, which later takes redirect.
    const Card& card1 = *c;
    deck.control_line = card1.line;
    deck.t0 = card1.field[0];
    deck.tf = card1.field[1];
    deck.dt_traj = card1.field[2];
    deck.dt_coll = card1.field[3];
    deck.dt_colt = card1.field[4];
    deck.dt_print = card1.field[5];
    deck.uv_min = card1.field[6];
    deck.psid_min = card1.field[7];
    // Compared exactly before the conversion to int, so 1.5 is refused and not cut to 1. Every
    // later loop over vehicles relies on the count being 1 or 2.
    if (card1.field[8] != 1.0 && card1.field[8] != 2.0) {
        result.error = field_error(card1, 8, "vehicle count must be 1 or 2 (read " + number_text(card1.field[8]) + ")");
        return result;
    }
    deck.vehicles = int(card1.field[8]);
    const bool two = deck.vehicles == 2;
    static const char* step_names[] = {"", "", "DTTRAJ", "DTCOLL", "DTCOLT", "DTPRNO"};
    // These checks and the one on TF must come before step_estimate, which divides by the
    // intervals. DTCOLL and DTCOLT must be above 0 even with one vehicle.
    for (int f = 2; f <= 5; ++f) {
        if (fail(require_positive(card1, f, step_names[f]))) return result;
    }
    if (!(deck.tf > deck.t0)) {
        result.error = field_error(card1, 1, "TF must be after TO (read " + number_text(deck.tf) + ")");
        return result;
    }
    if (step_estimate(deck) > MaxSteps) {
        // Placed at TF when the span alone would take that many steps of a millisecond,
        // the usual step; otherwise at the interval that asks for the most. The message
        // says what is counted: the steps of the smallest integration step and the
        // output records, together.
        int cause = 1;
        // A span of 20000 s makes 2e7 millisecond steps, so TF is blamed. With a span of 10 s and
        // DTTRAJ at 1e-7 the search starts at DTPRNO and moves to DTTRAJ as the smaller interval.
        if ((deck.tf - deck.t0) / 1e-3 <= MaxSteps) {
            cause = 5;
            for (int f = 2; f <= (two ? 4 : 2); ++f)
                if (card1.field[std::size_t(f)] < card1.field[std::size_t(cause)]) cause = f;
        }
        // Leaves DTPRNO out, unlike the search above, because the message counts integration steps
        // and records separately, as step_estimate does.
        int smallest = 2;
        for (int f = 3; f <= (two ? 4 : 2); ++f)
            if (card1.field[std::size_t(f)] < card1.field[std::size_t(smallest)]) smallest = f;
        const double span = deck.tf - deck.t0;
        const std::string counted = count_text(span / card1.field[std::size_t(smallest)]) + " steps of " +
                                    step_names[smallest] + " " + number_text(card1.field[std::size_t(smallest)]) +
                                    " and " + count_text(span / deck.dt_print) + " output records of DTPRNO " +
                                    number_text(deck.dt_print) + " from TO to TF: more than 10^7 together";
        result.error = field_error(card1, cause, (cause == 1 ? "TF of " + number_text(deck.tf) + ": " : "") + counted);
        return result;
    }
    // A million records is far beyond any use and keeps a run's datasets within
    // about 1.3 GB.
    if ((deck.tf - deck.t0) / deck.dt_print > MaxRecords) {
        result.error = field_error(card1, 5, "more than 10^6 output records from TO to TF");
        return result;
    }
    if (fail(w.take_optional(1, 1, c))) return result;
    if (c) {
        std::array<double, 8> changes{};
        for (int i = 0; i < 8; ++i) changes[std::size_t(i)] = c->field[std::size_t(i)];
        // The fields form four pairs, with the print interval in the odd one. A pair whose first
        // field is not above 0 is skipped. The limit uses the whole span, so it bounds the records
        // of that interval wherever it starts.
        for (int i = 1; i < 8; i += 2) {
            if (changes[std::size_t(i - 1)] > 0 && !(changes[std::size_t(i)] > 0)) {
                result.error = field_error(*c, i, "print interval after a change must be greater than 0");
                return result;
            }
            if (changes[std::size_t(i - 1)] > 0 && (deck.tf - deck.t0) / changes[std::size_t(i)] > MaxRecords) {
                result.error = field_error(*c, i, "more than 10^6 output records from TO to TF");
                return result;
            }
        }
        deck.interval_changes = changes;
    }

    // The deck groups cards by kind, not by vehicle: 2 and 3, then 4 and 5, and so on up to 10 and
    // 11. Merging these loops would ask for the cards in the wrong order. With one vehicle the
    // odd-numbered card of each pair is not asked for and is reported as misplaced.
    for (int v = 0; v < deck.vehicles; ++v) {
        if (fail(w.take(2 + v, 0, c))) return result;
        auto& in = deck.vehicle[std::size_t(v)];
        // lines[0], lines[1] and lines[2] remember where the three cards of a vehicle stood, for
        // extreme_value_error.
        in.lines[0] = c->line;
        in.x = c->field[0];
        in.y = c->field[1];
        in.psi = c->field[2];
        in.psidot = c->field[3];
        in.u = c->field[4];
        in.v = c->field[5];
    }
    for (int v = 0; v < deck.vehicles; ++v) {
        if (fail(w.take(4 + v, 0, c))) return result;
        auto& in = deck.vehicle[std::size_t(v)];
        in.lines[1] = c->line;
        const auto& f = c->field;
        in.a = f[0];
        in.b = f[1];
        in.track = f[2];
        in.inertia = f[3];
        in.mass = f[4];
        in.rear_steer = f[5];
        in.xf = f[6];
        in.xr = f[7];
        in.ys = f[8];
        if (in.a < 0 || in.b < 0) {
            result.error = field_error(*c, in.a < 0 ? 0 : 1, "A and B must not be negative");
            return result;
        }
        // Either distance may be 0, but not both.
        if (!(in.a + in.b > 0)) {
            result.error = field_error(*c, 0, "A + B must be greater than 0");
            return result;
        }
        if (fail(require_positive(*c, 2, "track width"))) return result;
        if (fail(require_positive(*c, 3, "yaw inertia"))) return result;
        if (fail(require_positive(*c, 4, "mass"))) return result;
        if (fail(require_positive(*c, 6, "XF (CG to front end)"))) return result;
        // The rear end is given as a negative distance from the CG, the front end as a positive
        // one.
        if (!(in.xr < 0)) {
            result.error = field_error(*c, 7, "XR (CG to rear end) must be below 0 (read " + number_text(in.xr) + ")");
            return result;
        }
        if (fail(require_positive(*c, 8, "YS (half width)"))) return result;
    }
    for (int v = 0; v < deck.vehicles; ++v) {
        if (fail(w.take(6 + v, 0, c))) return result;
        auto& in = deck.vehicle[std::size_t(v)];
        in.lines[2] = c->line;
        for (int i = 0; i < 4; ++i) in.cornering[std::size_t(i)] = c->field[std::size_t(i)];
    }
    // Both force tables come before both steer tables.
    for (int v = 0; v < deck.vehicles; ++v) {
        if (fail(read_table(w, 8 + v, deck.vehicle[std::size_t(v)].forces))) return result;
    }
    for (int v = 0; v < deck.vehicles; ++v) {
        if (fail(read_table(w, 10 + v, deck.vehicle[std::size_t(v)].steer))) return result;
    }

    if (fail(w.take(12, 0, c))) return result;
    deck.road_line = c->line;
    deck.xbp1 = c->field[0];
    deck.ybp1 = c->field[1];
    deck.xbp2 = c->field[2];
    deck.ybp2 = c->field[3];
    deck.mu1 = c->field[4];
    deck.mu2 = c->field[5];
    deck.cmu = c->field[6];
    deck.mirror_switch = c->field[8];
    if (deck.mu1 < 0 || deck.mu2 < 0) {
        result.error = field_error(*c, deck.mu1 < 0 ? 4 : 5, "road friction must not be negative");
        return result;
    }
    // A blank field reads as 0 too, so the note is given only when the 0 was typed.
    if (deck.mirror_switch == 0.0 && !c->blank[8])
        deck.notes.push_back("card 12: mirror switch on; the mirror is not modelled");

    // Cards 13 and 14 belong to two-vehicle decks. With one vehicle they are not taken here and
    // end up as misplaced.
    if (two) {
        if (fail(w.take(13, 0, c))) return result;
        deck.collision_line = c->line;
        deck.delpso = c->field[0];
        deck.delrho = c->field[1];
        deck.lambda = c->field[2];
        deck.zetav = c->field[3];
        deck.akv = {c->field[4], c->field[5]};
        deck.amu = c->field[6];
        deck.fmovie = c->field[7];
        if (fail(require_positive(*c, 0, "DELPSO"))) return result;
        // Divided only after DELPSO is known to be above 0. The number of rays has to be whole:
        // 1.5 gives 240 and passes, 7 gives about 51.4 and fails.
        const double rays = 360.0 / deck.delpso;
        if (rays != std::floor(rays) || rays < 3 || rays > 3600) {
            result.error = field_error(
                *c, 0, "DELPSO must divide 360 into 3 to 3600 rays (read " + number_text(deck.delpso) + ")");
            return result;
        }
        if (fail(require_positive(*c, 1, "DELRHO"))) return result;
        if (fail(require_positive(*c, 2, "LAMBDA"))) return result;
        if (fail(require_positive(*c, 4, "AKV(1)"))) return result;
        if (fail(require_positive(*c, 5, "AKV(2)"))) return result;
        if (deck.amu < 0) {
            result.error = field_error(*c, 6, "AMU must not be negative");
            return result;
        }
        if (deck.fmovie == -1.0) deck.notes.push_back("card 13: F-Movie switch on; not modelled");
        if (fail(w.take(14, 0, c))) return result;
        // One card 14 serves both vehicles, so both point to its line. A second card 14 then
        // replaces the values and the line of vehicle 2.
        deck.restitution_lines = {c->line, c->line};
        for (int i = 0; i < 3; ++i) {
            deck.vehicle[0].restitution[std::size_t(i)] = c->field[std::size_t(i)];
            deck.vehicle[1].restitution[std::size_t(i)] = c->field[std::size_t(i)];
        }
        if (fail(w.take_optional(14, 1, c))) return result;
        if (c) {
            deck.restitution_lines[1] = c->line;
            for (int i = 0; i < 3; ++i) deck.vehicle[1].restitution[std::size_t(i)] = c->field[std::size_t(i)];
        }
    }

    struct Optional {
        int number, second;
        const char* what;
    };
    // The order here is the order the deck must follow, though any of these cards may be missing.
    // One that comes out of order is left unread and reported when card 9999 is asked for.
    static const Optional optional[] = {{24, 0, "dual and tandem wheels"},   {24, 1, "tyre radii"},
                                        {80, 0, "damage data of vehicle 1"}, {85, 0, "damage data of vehicle 2"},
                                        {86, 0, "impact positions"},         {87, 0, "rest positions"}};
    for (const auto& o : optional) {
        if (fail(w.take_optional(o.number, o.second, c))) return result;
        if (!c) continue;
        deck.optional_cards.push_back(*c);
        if (o.number == 24) {
            deck.notes.push_back(card_name(o.number, o.second) + " (" + o.what + ") is echoed; not modelled");
        } else if (o.number == 80 || o.number == 85) {
            // Taken from the card's text because the first pass does not parse this field as a
            // number.
            deck.cdc[o.number == 80 ? 0 : 1] = std::string(trim(columns(c->text, 1, 8)));
        } else {
            std::array<double, 9> f = c->field;
            (o.number == 86 ? deck.impact_positions : deck.rest_positions) = f;
        }
    }

    if (fail(w.take(9999, 0, c))) return result;
    deck.options = c->field;
    // Fields without a check here, such as TMOD and FORFEED, take any number that parses.
    if (fail(check_option(*c, 0, 2, "NOTIRE"))) return result;
    if (fail(check_option(*c, 2, 1, "IRDUMP"))) return result;
    if (fail(check_option(*c, 3, 3, "IOPT3"))) return result;
    if (fail(check_option(*c, 5, 1, "IDUMP4"))) return result;
    if (fail(check_option(*c, 6, 3, "IOPTHP"))) return result;
    // Indexed by field number, for the notes below. A note tells the user that an option has no
    // effect and does not stop the deck from being accepted.
    static const char* option_names[] = {"NOTIRE", "TMOD",   "IRDUMP", "IOPT3", "FORFEED",
                                         "IDUMP4", "IOPTHP", "IND1",   "IND2"};
    for (int i = 0; i < 9; ++i) {
        // Tyre positions are always written, so NOTIRE 1 asks for nothing new.
        const double v = c->field[std::size_t(i)];
        if (v != 0 && !(i == 0 && v == 1)) {
            deck.notes.push_back(std::string("card 9999: ") + option_names[i] + " = " + number_text(v) +
                                 " is not modelled; ignored");
        }
    }
    // Lines after card 9999 may be blank, but another card is an error, even a second 9999.
    if (const Card* extra = w.peek()) {
        result.error = Walker::unexpected(*extra, "nothing may follow card 9999");
        return result;
    }
    return result;
}

}  // namespace smacmo
