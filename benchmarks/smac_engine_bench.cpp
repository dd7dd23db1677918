// The collision engine on the two-vehicle intersection deck kept beside this file:
// 3 s of motion at DTTRAJ 0.001 with the collision. One iteration reads the deck's
// text and runs it; writing the datasets is left out, as the Python model writes none.
// With SMAC_RECORDS set to a file name, the records of the last run go there at full
// precision, for scripts/bench --smac to compare with benchmarks/smac_reference.py;
// SMAC_DECK names another deck to run instead (benchmarks/smac_scaled_decks.py).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "smacmo/deck.h"
#include "smacmo/engine.h"

namespace {

const char* deck_path() {
    const char* path = std::getenv("SMAC_DECK");
    return path ? path : SMAC_BENCH_DECK;
}

std::string deck_text() {
    std::ifstream in(deck_path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_SmacIntersection(benchmark::State& state) {
    const std::string text = deck_text();
    smacmo::Result result;
    for (auto _ : state) {
        const smacmo::DeckResult deck = smacmo::read_deck(text);
        if (deck.error) {
            state.SkipWithError(deck.error->text(deck_path()).c_str());
            return;
        }
        smacmo::simulate(deck.deck, result);
        benchmark::DoNotOptimize(result.records.data());
    }
    if (const char* path = std::getenv("SMAC_RECORDS")) {
        if (FILE* f = std::fopen(path, "w")) {
            for (int v = 0; v < result.vehicles; ++v) {
                for (const auto& rec : result.records) {
                    const auto& r = rec.vehicle[std::size_t(v)];
                    std::fprintf(f, "R %d %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", v + 1, rec.t,
                                 r.x, r.y, r.psi, r.u, r.v, r.r, r.ax, r.ay, r.delta_v);
                }
            }
            std::fclose(f);
        }
    }
}
BENCHMARK(BM_SmacIntersection)->Unit(benchmark::kMillisecond);

}  // namespace
