// Feeds arbitrary bytes to the collision engine's deck reader. Besides staying inside
// its memory and ending, the reader must either name one problem on one line with a
// place in the deck, or hand back a deck the engine can run: one or two vehicles,
// positive steps and masses, and a bounded number of steps and records.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_require.h"
#include "smacmo/deck.h"

using molvane::fuzz::Require;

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
    return 0;
}
