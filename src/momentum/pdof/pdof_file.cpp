#include "momentum/pdof/pdof_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/whole_number.h"
#include "momentum/pdof/pdof_model.h"

namespace molvane::pdof {

namespace {

// The first value carries an offset: any 16-bit whole number is one. A file may end
// after its ten values (the hand-overs do); what the reading refuses it names.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("pfl"), {{{-32768, 32767}}, [](CaseReader& r) {
                                                  const PdofRead read = ReadPdofFile(r);
                                                  return read.status == PdofReadStatus::Complete ? QString() : read.met;
                                              }});

}  // namespace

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
    if (!r.read(marker) || !WholeSixteenBit(marker)) return out;
    out.status = PdofReadStatus::Short;
    out.file.offset = marker - FormatBase;
    for (bool* mode : {&out.file.lite, &out.file.omni}) {
        const bool ended = r.atEnd();
        if (r.readBool(*mode)) continue;
        out.met = ended ? QStringLiteral("ends before its two mode options")
                        : QStringLiteral("holds a mode option that is neither \"True\" nor \"False\"");
        return out;
    }
    int read = 0;
    for (const int* line : {Line4, Line5})
        for (int n = 0; n < 5; ++n) {
            std::optional<double> v;
            const bool ended = r.atEnd();
            if (!r.readBlankable(v)) {
                out.met = ended ? QStringLiteral("ends after %1 of its ten values").arg(read)
                                : QStringLiteral("holds an item that is no number as value %1 of ten").arg(read + 1);
                return out;
            }
            if (v && !std::isfinite(*v)) {
                out.met = QStringLiteral("holds a number too large to hold as value %1 of ten").arg(read + 1);
                return out;
            }
            out.file.values[size_t(line[n])] = v;
            ++read;
        }
    out.status = PdofReadStatus::Complete;
    // A file may end here: the hand-overs hold no more, and the options stay off.
    r.mayEndHere();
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
