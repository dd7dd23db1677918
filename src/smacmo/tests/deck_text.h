#pragma once
// Builds card decks for the tests exactly as the SMAC window's writer lays out its
// engine input: a two-line header, then 80-column cards whose fields go through the
// writer's fit rule, the card number right-justified in columns 77-80 and row or
// second-card numbers in columns 73-76.

#include <array>
#include <string>
#include <vector>

namespace smacmo::test {

inline std::string pad_left(const std::string& s, std::size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// The writer's fit rule for one 8-column field.
inline std::string fit(std::string text) {
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (text.find('.') == std::string::npos) {
        const double v = text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
        if (v == 0) {
            text = "0.0";
        } else if (v >= 1 || v <= -1) {
            if (text.size() < 7) {
                text += ".0";
            } else if (text.size() == 7) {
                text += ".";
            }
        } else {
            text = "0." + text;
        }
    }
    text.resize(8, ' ');
    return text;
}

inline std::string card(int number, const std::vector<std::string>& fields, int second = 0) {
    std::string s;
    // "<blank>" is an empty field, "=TEXT" a text field (the damage code) as it stands.
    for (const auto& f : fields) {
        if (f == "<blank>") {
            s += std::string(8, ' ');
        } else if (f[0] == '=') {
            s += (f.substr(1) + std::string(8, ' ')).substr(0, 8);
        } else {
            s += fit(f);
        }
    }
    s.resize(72, ' ');
    s += second ? pad_left(std::to_string(second), 4) : std::string(4, ' ');
    s += pad_left(std::to_string(number), 4);
    return s;
}

struct VehicleCards {
    std::vector<std::string> init{"0", "0", "0", "0", "0", "0"};
    std::vector<std::string> dim{"45", "60", "60", "20000", "7.76", "0", "90", "-105", "35"};
    std::vector<std::string> cornering{"-8594.36", "-8594.36", "-8594.36", "-8594.36"};
    std::string force_switch = "0";
    std::vector<std::vector<std::string>> forces{{"0", "0", "0", "0", "0"}};
    std::string steer_switch = "0";
    std::vector<std::vector<std::string>> steer{{"0", "0", "0", "0", "0"}};
};

struct DeckCards {
    int vehicles = 2;
    std::vector<std::string> control{"0", "1.5", ".001", ".001", ".001", ".01", "17.6", ".5"};
    std::array<VehicleCards, 2> vehicle;
    std::vector<std::string> road{"0", "0", "1200", "0", ".7", "0", "0", "0", "-1"};
    std::vector<std::string> collision{"10", "1", "5", "10", "40", "40", ".5", "0"};
    std::vector<std::string> restitution{"0.04606", "1.7547-3", "1.6711-5"};
    std::vector<std::string> options{"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    std::vector<std::string> before_end;  // optional cards, as whole lines
};

inline void add_table(std::vector<std::string>& lines, int number, const std::string& sw,
                      const std::vector<std::vector<std::string>>& rows) {
    lines.push_back(card(number, {"0", "0", std::to_string(rows.size()), sw, "<blank>", "1"}));
    for (std::size_t e = 0; e < rows.size(); ++e) lines.push_back(card(number, rows[e], int(e + 1)));
}

inline std::vector<std::string> deck_lines(const DeckCards& d) {
    std::vector<std::string> lines{"*VERSION = smacMO - 10-31-78 SMAC with 11-12-97 UMTRI upgrades",
                                   "*USER = tester  10:11:12  12-17-2026"};
    auto control = d.control;
    control.push_back(d.vehicles == 2 ? "2" : "1");
    lines.push_back(card(1, control));
    for (int v = 0; v < d.vehicles; ++v) lines.push_back(card(2 + v, d.vehicle[std::size_t(v)].init));
    for (int v = 0; v < d.vehicles; ++v) lines.push_back(card(4 + v, d.vehicle[std::size_t(v)].dim));
    for (int v = 0; v < d.vehicles; ++v) lines.push_back(card(6 + v, d.vehicle[std::size_t(v)].cornering));
    for (int v = 0; v < d.vehicles; ++v) {
        add_table(lines, 8 + v, d.vehicle[std::size_t(v)].force_switch, d.vehicle[std::size_t(v)].forces);
    }
    for (int v = 0; v < d.vehicles; ++v) {
        add_table(lines, 10 + v, d.vehicle[std::size_t(v)].steer_switch, d.vehicle[std::size_t(v)].steer);
    }
    lines.push_back(card(12, d.road));
    if (d.vehicles == 2) {
        lines.push_back(card(13, d.collision));
        // The restitution constants are written in the exponent form, not fitted.
        std::string c14;
        for (const auto& f : d.restitution) c14 += (f + std::string(8, ' ')).substr(0, 8);
        c14.resize(72, ' ');
        lines.push_back(c14 + "      14");
    }
    for (const auto& l : d.before_end) lines.push_back(l);
    lines.push_back(card(9999, d.options));
    return lines;
}

inline std::string join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// The intersection case: vehicle 1 eastbound at 30 mph strikes the right side of
// vehicle 2, northbound at 20 mph.
inline DeckCards intersection() {
    DeckCards d;
    d.vehicle[0].init = {"-360", "0", "0", "0", "528", "0"};
    d.vehicle[1].init = {"0", "-160", "90", "0", "352", "0"};
    d.vehicle[1].dim = {"50", "55", "62", "25000", "9.06", "0", "95", "-110", "37"};
    return d;
}

}  // namespace smacmo::test
