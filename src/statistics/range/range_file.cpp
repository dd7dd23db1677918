#include "statistics/range/range_file.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/case_file.h"
#include "core/handover.h"
#include "core/number_text.h"
#include "statistics/range/monte_carlo.h"

namespace molvane::rmc {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading does.
// A sender may write fewer values than it counts: a file that ends early is read as far
// as it goes.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(QStringLiteral("rmc"), {{}, [](CaseReader& r) {
                                                                                           r.mayEndHere();
                                                                                           ReadRangeFile(r);
                                                                                           return QString();
                                                                                       }});

}  // namespace

void WriteRangeFile(CaseWriter& w, const RangeCase& c) {
    w.numberLine(RangeFileMarker);
    w.textLine(c.description);
    w.textLine(c.significance.given() ? OrdinaryNumberText(c.significance.or0()) : QString());
    const int capacity = std::max<int>(PageSize, int(c.values.size()));
    w.numberLine(capacity);
    for (int i = 0; i < capacity; ++i) {
        const double v = size_t(i) < c.values.size() ? c.values[size_t(i)].or0() : 0;
        if (v == 0 || !std::isfinite(v))
            w.blank();
        else
            w.number(v);
        w.zone();
    }
    if (c.samples.empty()) return;
    w.numberLine(double(c.samples.size()));
    for (double s : c.samples) w.numberLine(s);
}

RangeFileRead ReadRangeFile(CaseReader& r) {
    RangeFileRead out;
    RangeCase& d = out.data;
    double marker = 0;
    if (!r.read(marker)) return out;
    if (!r.readLine(d.description)) return out;
    // The significance stands on a line of its own, an empty line where none was given:
    // read as a number the line after it would be taken for it.
    QString significanceLine;
    if (!r.readLine(significanceLine)) return out;
    bool found = false;
    const double significance = Val(significanceLine, &found);
    if (found && std::isfinite(significance)) d.significance = significance;
    double count = 0;
    if (!r.read(count) || !std::isfinite(count)) return out;
    const int capacity = int(std::clamp(std::nearbyint(count), double(PageSize), double(MaxValueCapacity)));
    d.values.assign(size_t(capacity), Quantity());
    const int wanted = int(std::clamp(std::nearbyint(count), 0.0, double(MaxValueCapacity)));
    for (int i = 0; i < wanted; ++i) {
        double v = 0;
        if (!r.read(v)) return out;
        ++out.valuesRead;
        if (!IsBlankMarker(v) && std::isfinite(v) && v != 0) d.values[size_t(i)] = v;
    }
    out.complete = true;
    // The samples of a run may follow; a file without them is a whole case.
    r.restIsOptional();
    double sampleCount = 0;
    if (!r.read(sampleCount) || !(sampleCount >= 1)) return out;
    // The count option the file names: 10K, 20K, 50K, any other count 100K.
    int m = SampleCountOptions[3];
    for (int option : SampleCountOptions)
        if (sampleCount == option) m = option;
    // Grown as the samples arrive: a count alone holds no room for samples not in the file.
    std::vector<double> samples;
    for (int k = 0; k < m; ++k) {
        double v = 0;
        if (!r.read(v) || !std::isfinite(v)) {
            out.sampleBlockShort = true;
            return out;
        }
        samples.push_back(v);
    }
    QuickSort(samples);
    d.samples = std::move(samples);
    return out;
}

void WriteRangeHandOver(CaseWriter& w, const RangeHandOver& h) {
    w.numberLine(RangeFileMarker);
    w.textLine(h.description);
    w.numberLine(h.significance);
    w.numberLine(h.count > 0 ? h.count : int(h.values.size()));
    for (double v : h.values) {
        if (v == 0 || !std::isfinite(v))
            w.blank().endLine();
        else
            w.numberLine(v);
    }
}

HandOverResult HandOverRange(const QString& fileName, const RangeHandOver& h) {
    HandOverRequest q;
    q.senderTag = QStringLiteral("RMC");
    q.receiverTag = QStringLiteral("RMC");
    q.transferFileName = fileName;
    q.writeTransfer = [h](CaseWriter& w) { WriteRangeHandOver(w, h); };
    return HandOver(q);
}

}  // namespace molvane::rmc
