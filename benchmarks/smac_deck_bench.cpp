#include <benchmark/benchmark.h>

#include "smac/deck/deck_reader.h"
#include "smac/deck/deck_writer.h"
#include "smac/deck/tests/smac_cases.h"

// A two-vehicle case with every card a project deck carries (wheel tables of several
// entries, second cards, damage, positions): written as a project deck and read back,
// and written as the engine input, as a save and a run do. Budget: 1 ms together.
static void BM_SmacTwoVehicleDeckWriteAndRead(benchmark::State& state) {
    using namespace molvane::smac;
    const SmacCase c = cases::FullDefaultCase();
    const DeckHeader header = cases::TestHeader();
    for (auto _ : state) {
        const QString project = CardDeckLines(c, DeckForm::Project, header).join(QStringLiteral("\r\n"));
        const QStringList engine = CardDeckLines(c, DeckForm::Engine, header);
        SmacCase read = NewSmacCase();
        const bool ok = ReadCardDeck(project, read);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(engine);
        benchmark::DoNotOptimize(read.DeckValues[2]);
    }
}
BENCHMARK(BM_SmacTwoVehicleDeckWriteAndRead)->Unit(benchmark::kMicrosecond);
