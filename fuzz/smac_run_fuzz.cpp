// Runs the collision engine on arbitrary decks that the reader accepts and that ask
// for a short run. Besides staying inside its memory and ending, a run either stops
// on a non-finite state (exit code 3) or leaves finite records in time order within
// TO..TF, and its datasets render.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_require.h"
#include "smacmo/deck.h"
#include "smacmo/engine.h"
#include "smacmo/output.h"

using molvane::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const smacmo::DeckResult r = smacmo::read_deck(text);
    if (r.error) return 0;
    const smacmo::Deck& d = r.deck;
    // Short runs only, so each input costs milliseconds.
    if (smacmo::step_estimate(d) > 20000) return 0;
    if (d.vehicles == 2 && 360.0 / d.delpso > 360) return 0;
    smacmo::Result result;
    const smacmo::RunError e = smacmo::simulate(d, result);
    Require(e.exit_code == 0 || e.exit_code == 3, "a run succeeds or stops on a non-finite state");
    if (e.exit_code != 0) return 0;
    Require(!result.records.empty(), "a run leaves records");
    double last = -INFINITY;
    for (const auto& rec : result.records) {
        Require(rec.t >= last && rec.t >= d.t0 && rec.t <= d.tf, "records in time order within TO..TF");
        last = rec.t;
        for (int v = 0; v < d.vehicles; ++v) {
            const auto& x = rec.vehicle[std::size_t(v)];
            for (double value : {x.x, x.y, x.psi, x.u, x.v, x.r, x.ax, x.ay, x.delta_v}) {
                Require(std::isfinite(value), "finite records");
            }
        }
    }
    const auto files = smacmo::render_outputs(d, result, {});
    Require(files.count("V1PVA.dat") == 1, "the datasets render");
    return 0;
}
