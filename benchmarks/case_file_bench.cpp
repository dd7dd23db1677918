/*
 * Times a case-file round trip in memory: each pass writes one layout to bytes, then reads the
 * marker, the 40 numbers and the name back in the order they were written.
 */
#include <benchmark/benchmark.h>

#include "core/case_file.h"

// A typical module layout: marker, 40 inputs in zones of three, a name.
static QByteArray WriteLayout(double base) {
    molvane::CaseWriter w;
    w.numberLine(2000);
    for (int i = 0; i < 40; ++i) {
        w.number(base + i * 0.125);
        // Values 0 to 2 share the first line; value 39 stands alone on the fourteenth, closed
        // after the loop.
        if (i % 3 == 2)
            w.endLine();
        else
            w.zone();
    }
    w.endLine().textLine(QStringLiteral("Vehicle 1"));
    return w.bytes();
}

static void BM_CaseFileRoundTrip(benchmark::State& state) {
    double base = 12.345;
    for (auto _ : state) {
        const QByteArray bytes = WriteLayout(base);
        molvane::CaseReader r(bytes);
        double marker = 0, v = 0, sum = 0;
        r.read(marker);
        for (int i = 0; i < 40; ++i) {
            if (r.read(v)) sum += v;
        }
        QString name;
        r.readText(name);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(name);
        base += 0.001;
    }
}
BENCHMARK(BM_CaseFileRoundTrip);
