#include "avoidance/turning/turning_file.h"

#include <cmath>
#include <limits>

#include "core/case_file.h"
#include "core/save_result.h"
#include "statistics/range/range_file.h"

namespace molvane::cam {

namespace {

// A turning case begins with a marker up to its own (an older one below it); an older
// file ends after the nine inputs.
[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(
    QStringLiteral("cam"), {{{-std::numeric_limits<double>::max(), CamFileMarker}}, [](CaseReader& r) {
                                // The older form, which ends after the nine inputs, is a
                                // shorter one: a whole case of another layout as long comes
                                // first.
                                if (!ReadCamFile(r).limitsRead && r.atEnd()) {
                                    r.mayEndHere();
                                    double none = 0;
                                    r.read(none);
                                }
                                return QString();
                            }});

}  // namespace

namespace {

// One value as the reader keeps it: blank for the marker and for anything that is
// not a finite number, so such a value never reaches the computation.
std::optional<double> Kept(double v) {
    if (IsBlankMarker(v) || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

void WriteCamFile(CaseWriter& w, const CamCase& c) {
    w.numberLine(CamFileMarker);
    for (size_t n = 0; n < CamFileOrder.size(); ++n) {
        if (n > 0) w.zone();
        const std::optional<double>& v = c[size_t(CamFileOrder[n])];
        w.number(v && std::isfinite(*v) ? v : std::nullopt);
    }
    w.endLine();
}

CamRead ReadCamFile(CaseReader& r) {
    CamRead out;
    double marker = 0;
    if (!r.read(marker) || !(marker < 2001)) return out;
    out.accepted = true;
    const auto readInto = [&](size_t first, size_t last) {
        for (size_t n = first; n <= last; ++n) {
            double x = BlankMarker;
            r.read(x);  // a missing or unreadable value keeps the blank
            out.values[size_t(CamFileOrder[n])] = Kept(x);
        }
    };
    readInto(0, 8);
    if (r.atEnd()) return out;
    out.limitsRead = true;
    readInto(9, 17);
    out.values[RangeInput] = RangeOnLoad(out.values[RangeInput]);
    return out;
}

std::array<Quantity*, CaseValueCount> CamFieldsOf(TurningCase& c) {
    std::array<Quantity*, CaseValueCount> f = {&c.distanceX,    &c.mu,           &c.testGrade,    &c.sceneGrade,
                                               &c.speed,        &c.reactionTime, &c.lateralAccel, &c.lateralDistance,
                                               &c.brakingInTurn};
    for (size_t k = 0; k < c.limits.size(); ++k) f[size_t(InputCount) + k] = &c.limits[k];
    f[RangeInput] = &c.rangePercent;
    return f;
}

CamCase CamCaseOf(const TurningCase& c) {
    TurningCase copy = c;
    CamCase out{};
    const std::array<Quantity*, CaseValueCount> fields = CamFieldsOf(copy);
    for (size_t i = 0; i < fields.size(); ++i) out[i] = fields[i]->optional();
    return out;
}

void WriteCamFile(CaseWriter& w, const TurningCase& c) { WriteCamFile(w, CamCaseOf(c)); }

bool ReadCamFile(CaseReader& r, TurningCase& c) {
    const CamRead read = ReadCamFile(r);
    if (!read.accepted) return false;
    const std::array<Quantity*, CaseValueCount> fields = CamFieldsOf(c);
    const int last = read.limitsRead ? CaseValueCount : InputCount;
    for (int i = 0; i < last; ++i) *fields[size_t(i)] = read.values[size_t(i)];
    return true;
}

double RangeOnLoad(std::optional<double> range) { return !range || *range > 100 ? 5 : *range; }

SaveResult SaveCamFile(const QString& path, const CamCase& c) {
    return SaveCaseFile(path, [&c](CaseWriter& w) { WriteCamFile(w, c); });
}

std::optional<CamRead> LoadCamFile(const QString& path, QString* refusal) {
    CamRead read;
    if (!LoadCaseFile(
            path, [&read](CaseReader& r) { read = ReadCamFile(r); }, refusal))
        return std::nullopt;
    if (!read.accepted) return std::nullopt;
    return read;
}

QString RangeHandOverFileName() { return QStringLiteral("CATurn.rmc"); }

QString RangeHandOverDescription() { return QStringLiteral("Turnaway Distance"); }

rmc::RangeHandOver TurnawayRangeHandOver(const std::array<double, 6>& turnDistancesShown) {
    rmc::RangeHandOver h;
    h.description = RangeHandOverDescription();
    h.significance = 0.05;
    h.values.assign(turnDistancesShown.begin(), turnDistancesShown.end());
    h.count = 6;
    return h;
}

void WriteTurnawayRange(CaseWriter& w, const std::array<double, 6>& turnDistancesShown) {
    rmc::WriteRangeHandOver(w, TurnawayRangeHandOver(turnDistancesShown));
}

}  // namespace molvane::cam
