#include "timedistance/omni/omni_file.h"

#include <cmath>

namespace molvane::tcb {

void WriteTcbFile(CaseWriter& w, const OmniCase& c) {
    w.numberLine(TcbFormatMarker);
    for (int i = 1; i <= 3; ++i) w.boolean(c.selected[size_t(i)]).endLine();
    for (int i = 1; i <= 8; ++i) w.number(c.values[size_t(i)]).zone();
    const int count = int(std::min<size_t>(c.rows.size(), MaxArrayCount));
    w.number(count).endLine();
    for (int n = 0; n < count; ++n) {
        const ArrayRow& row = c.rows[size_t(n)];
        for (int k = 0; k < 5; ++k) {
            w.number(row[size_t(k)]);
            if (k < 4) w.zone();
        }
        w.endLine();
    }
    for (int i = FirstCell; i <= LastCell; ++i) w.number(c.values[size_t(i)]).zone();
    w.number(c.values[RangePercent]).zone();
    w.number(c.values[IntervalPercent]).zone();
}

bool ReadTcbFile(CaseReader& r, OmniCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;
    c.rows.clear();
    for (int i = 1; i <= 3; ++i) {
        QString flag;
        if (!r.readText(flag)) continue;
        if (flag.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
            c.selected = {};
            c.selected[size_t(i)] = true;
            c.mode = i;
            for (int k = 1; k <= 8; ++k)
                if (k == FactorInput || k >= DistanceInput) c.values[size_t(k)] = BlankMarker;
        } else if (flag.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
            c.selected[size_t(i)] = false;
        }
    }
    for (int i = 1; i <= 8; ++i) r.read(c.values[size_t(i)]);
    if (!r.atEnd()) {
        double count = 0;
        if (r.read(count) && count >= 1 && count <= MaxArrayCount && count == std::floor(count)) {
            c.rows.assign(size_t(count), ArrayRow{});
            for (ArrayRow& row : c.rows)
                for (double& v : row) r.read(v);
        }
    }
    for (int i = FirstCell; i <= LastCell; ++i) r.read(c.values[size_t(i)]);
    for (int i : {RangePercent, IntervalPercent}) {
        c.values[size_t(i)] = BlankMarker;
        r.read(c.values[size_t(i)]);
    }
    double& range = c.values[RangePercent];
    double& interval = c.values[IntervalPercent];
    if (!(range <= 100) || IsBlankMarker(range)) range = 5;
    if (!(interval <= 200) || IsBlankMarker(interval)) interval = 1;
    return true;
}

void WriteTcbHandOver(CaseWriter& w, const TcbHandOver& h) {
    w.numberLine(TcbFormatMarker);
    w.boolean(h.factor > 0).endLine();
    w.boolean(h.factor < 0).endLine();
    w.boolean(h.factor == 0).endLine();
    w.numberLine(std::fabs(h.factor));
    w.blank().endLine();
    w.blank().endLine();
    w.numberLine(100);
    for (const std::optional<double>& v : {h.distance, h.time, h.initialSpeed, h.finalSpeed}) w.number(v).endLine();
}

}  // namespace molvane::tcb
