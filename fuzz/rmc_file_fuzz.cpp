// The range window's read step on arbitrary bytes: the ".rmc" reader, then the
// statistics and the bootstrap range its refresh computes, then the file written
// again and read back.
#include <algorithm>
#include <functional>

#include "core/case_file.h"
#include "fuzz_support.h"
#include "statistics/range/monte_carlo.h"
#include "statistics/range/range_file.h"
#include "statistics/range/range_model.h"

using namespace molvane;
using namespace molvane::rmc;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    const RangeFileRead f = ReadRangeFile(reader);
    const RangeCase& d = f.data;
    const int capacity = int(d.values.size());
    Require(capacity >= PageSize && capacity <= MaxValueCapacity, "the slots are 15 up to the most a window holds");
    for (const Quantity& v : d.values) fuzz::RequireFinite(v.or0(), "a value read is finite");
    fuzz::RequireFinite(d.significance.or0(), "the significance read is finite");
    for (double v : d.samples) fuzz::RequireFinite(v, "a sample read is finite");
    Require(std::is_sorted(d.samples.begin(), d.samples.end(), std::greater<double>()),
            "the samples are held from the largest down");
    Require(d.samples.empty() || std::find(std::begin(SampleCountOptions), std::end(SampleCountOptions),
                                           int(d.samples.size())) != std::end(SampleCountOptions),
            "a sample block holds the count of a count option");

    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    const RangeResult r = SolveRange(d, s);
    const BootstrapResult& b = r.boot;
    for (const Quantity* q :
         {&r.count,           &r.mean,           &r.stdDev,    &r.stdError,  &r.variance,     &r.spreadPercent,
          &r.confidence,      &r.studentT,       &r.lowMean,   &r.highMean,  &r.meanInterval, &r.chiSquared,
          &r.maxVariance,     &r.maxStdDev,      &r.normLower, &r.normUpper, &r.normMid,      &r.normHalfWidth,
          &r.normPercent,     &b.lower,          &b.upper,     &b.mean,      &b.halfWidth,    &b.percent,
          &b.lowerDifference, &b.upperDifference})
        fuzz::RequireFinite(q->or0(), "no result is a broken number");
    Require(!b.valid || (b.lowerPosition >= 1 && b.upperPosition <= int(d.samples.size())),
            "the bootstrap bounds are samples that exist");

    // A count of up to 32,760 slots makes the written file that long, whatever the few
    // values a 1 KB file holds: past the 512 slots such a file can fill, one input in
    // 32 writes and reads back its case, the reader and the statistics get the rest.
    if (capacity > 512 && size % 32 != 0) return 0;
    CaseWriter w;
    WriteRangeFile(w, d);
    CaseReader again(w.content());
    const RangeFileRead back = ReadRangeFile(again);
    Require(back.complete, "what the window writes reads back whole");
    Require(back.data.values.size() == d.values.size(), "the slots read back");
    Require(back.data.samples.size() == d.samples.size(), "the samples read back");
    Require(CountValues(back.data.values) == CountValues(d.values), "the data read back");
    return 0;
}
