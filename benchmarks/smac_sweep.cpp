// The collision model over random two-vehicle impacts: the largest gain of kinetic
// energy from before first contact to after separation, the largest change of linear
// and angular momentum, and the largest difference between a run and the same impact
// with the vehicles numbered the other way round.
//   smac_sweep [impacts] [first seed]
// Impacts cycle through the seven kinds of src/smacmo/tests/random_deck.h; energy and
// momentum are checked on the six without tyre forces, the numbering on all. Prints
// one line per kind and the two figures, and fails (exit 1) past the bounds: an
// energy gain above 0.5% or an asymmetry above 1e-6.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "random_deck.h"

namespace {

struct Tally {
    int impacts = 0, contacts = 0, separated = 0, failed = 0;
    double gain = -1, momentum = 0, asymmetry = 0;
    unsigned long long gain_seed = 0, asym_seed = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 2100;
    const unsigned long long first = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    constexpr int Kinds = smacmo::test::ImpactKinds;
    Tally tally[Kinds], all;
    const auto start = std::chrono::steady_clock::now();
    for (long n = 0; n < count; ++n) {
        const unsigned long long seed = first + (unsigned long long)n;
        const int k = int(n % Kinds);
        const smacmo::test::ImpactCheck c =
            smacmo::test::check_impact(smacmo::test::random_impact(seed, smacmo::test::impact_kind(k)));
        for (Tally* t : {&tally[k], &all}) {
            ++t->impacts;
            if (!c.ran) {
                ++t->failed;
                continue;
            }
            if (t->asym_seed == 0 || c.asymmetry > t->asymmetry) {
                t->asymmetry = c.asymmetry;
                t->asym_seed = seed;
            }
            if (!c.contact) continue;
            ++t->contacts;
            if (smacmo::test::impact_kind(k).tyres) continue;
            if (c.separated) {
                ++t->separated;
                if (c.energy_gain > t->gain) {
                    t->gain = c.energy_gain;
                    t->gain_seed = seed;
                }
            }
            if (c.momentum > t->momentum) t->momentum = c.momentum;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("Random impacts, seeds %llu to %llu (%.1f s)\n", first, first + (unsigned long long)count - 1, seconds);
    std::printf("%-38s %7s %7s %7s %12s %9s %12s %9s %11s\n", "kind", "impacts", "contact", "separ.", "energy gain",
                "(seed)", "asymmetry", "(seed)", "momentum");
    auto line = [](const char* name, const Tally& t, bool energy) {
        char gain[32] = "-", seed[32] = "-", mom[32] = "-";
        if (energy && t.separated > 0) {
            std::snprintf(gain, sizeof gain, "%+.3f%%", 100 * t.gain);
            std::snprintf(seed, sizeof seed, "%llu", t.gain_seed);
        }
        if (energy) std::snprintf(mom, sizeof mom, "%.1e", t.momentum);
        std::printf("%-38s %7d %7d %7d %12s %9s %12.1e %9llu %11s%s\n", name, t.impacts, t.contacts, t.separated, gain,
                    seed, t.asymmetry, t.asym_seed, mom, t.failed ? "  (some decks failed)" : "");
    };
    for (int k = 0; k < Kinds; ++k) {
        line(smacmo::test::impact_kind_name(k), tally[k], !smacmo::test::impact_kind(k).tyres);
    }
    line("all", all, true);
    std::printf("largest energy gain %+.4f%% (bound +0.5%%), largest numbering asymmetry %.2e (bound 1e-6)\n",
                100 * all.gain, all.asymmetry);
    return all.failed == 0 && all.gain <= 0.005 && all.asymmetry <= 1e-6 ? 0 : 1;
}
