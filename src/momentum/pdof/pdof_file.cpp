#include "momentum/pdof/pdof_file.h"

#include <cmath>

#include "core/case_file.h"
#include "momentum/pdof/pdof_model.h"

namespace molvane::pdof {

namespace {
// The order of the values on lines 4 and 5: approach angle, departure angle,
// weight, impact speed, departure speed.
constexpr int Line4[5] = {A1, A3, W1, V1, V3};
constexpr int Line5[5] = {A2, A4, W2, V2, V4};
}  // namespace

void WritePdofFile(CaseWriter& w, const PdofFile& f) {
    w.numberLine(FormatBase + f.offset);
    w.boolean(f.lite).endLine();
    w.boolean(f.omni).endLine();
    for (const int* line : {Line4, Line5}) {
        for (int n = 0; n < 5; ++n) {
            if (n > 0) w.zone();
            w.number(f.values[size_t(line[n])]);
        }
        w.endLine();
    }
    for (int k = 0; k < 8; ++k) w.boolean(false).endLine();
    for (bool on : f.cgTrack) w.boolean(on).endLine();
}

PdofRead ReadPdofFile(CaseReader& r) {
    PdofRead out;
    double marker = 0;
    if (!r.read(marker) || !std::isfinite(marker) || std::nearbyint(marker) < -32768 || std::nearbyint(marker) > 32767)
        return out;
    out.status = PdofReadStatus::Short;
    out.file.offset = marker - FormatBase;
    if (!r.readBool(out.file.lite) || !r.readBool(out.file.omni)) return out;
    for (const int* line : {Line4, Line5})
        for (int n = 0; n < 5; ++n) {
            std::optional<double> v;
            if (!r.readBlankable(v)) return out;
            if (v && !std::isfinite(*v)) return out;
            out.file.values[size_t(line[n])] = v;
        }
    out.status = PdofReadStatus::Complete;
    QString word;
    for (int k = 0; k < 8; ++k)
        if (!r.readText(word)) return out;
    for (size_t k = 0; k < 3; ++k) {
        if (!r.readText(word)) return out;
        out.file.cgTrack[k] = word == QLatin1String("True");
    }
    return out;
}

}  // namespace molvane::pdof
