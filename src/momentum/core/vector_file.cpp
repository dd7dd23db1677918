/*
 * Turns a vector case into lines and back, where the order of the calls is the file format, so the
 * writers and the reader must change together. Both writers put the marker first, and the reader
 * picks the input order from it. The reader then fills a result that starts out blank, stopping
 * early if the file does.
 */
#include "momentum/core/vector_file.h"

#include <cmath>
#include <numbers>

#include "core/case_file.h"
#include "core/number_format.h"

namespace molvane::momentum {

namespace {
QString FormattedText(double v, const Settings& s) { return FormatDecimals(v, s).trimmed(); }
}  // namespace

void WriteVectorFile(CaseWriter& w, const VectorFileValues& v, const Settings& s) {
    w.numberLine(VectorFileMarker);
    w.textLine(FormattedText(std::cos(v.pdof1 * std::numbers::pi / 180) * v.deltaV1, s));
    w.numberLine(BlankMarker);
    w.textLine(FormattedText(v.pdof1, s));
    for (double a : v.angles) w.textLine(FormattedText(a, s));
    w.numberLine(BlankMarker);
    w.numberLine(v.weight1);
    w.numberLine(v.weight2);
}

void WriteVectorCaseFile(CaseWriter& w, const VectorCaseFile& f) {
    w.numberLine(VectorFileMarker);
    for (const std::optional<double>& v : f.inputs) w.number(v).endLine();
    w.numberLine(f.fileFlag);
    w.numberLine(f.speedV1Box ? 1 : 0);
    w.numberLine(f.speedV3Box ? 1 : 0);
    for (const std::optional<double>& v : f.modeInputs) w.number(v).endLine();
    w.numberLine(f.adjustBox ? 1 : 0);
}

VectorFileRead ReadVectorCaseFile(CaseReader& r) {
    VectorFileRead out;
    double marker = 0;
    const bool hasMarker = r.read(marker);
    // Only a failed read at the end of the file counts as empty; an unreadable first value with
    // more after it does not stop the reading.
    if (!hasMarker && r.atEnd()) return out;
    out.empty = false;
    out.olderOrder = marker != VectorFileMarker;
    for (int k = 0; k < VectorFileInputs; ++k) {
        // In the older order the second value (k = 1) lands in input 3; from k = 7 on both orders
        // agree.
        const int target = out.olderOrder && k < int(OlderOrderInputs.size()) ? OlderOrderInputs[size_t(k)] : k;
        std::optional<double> v;
        // A value that cannot be read leaves its input blank; reading goes on.
        if (!r.readBlankable(v)) v.reset();
        out.file.inputs[size_t(target)] = v;
    }
    if (r.atEnd()) return out;
    VectorCaseFile& f = out.file;
    f.hasModes = true;
    const auto box = [&r](bool& target) {
        double v = 0;
        if (r.read(v)) target = std::nearbyint(v) != 0;
    };
    double flag = 1;
    // The bound keeps the conversion to int in range; NaN fails it too, so the flag stays 1.
    if (r.read(flag) && std::fabs(flag) < 32768) f.fileFlag = int(std::nearbyint(flag));
    box(f.speedV1Box);
    box(f.speedV3Box);
    for (std::optional<double>& v : f.modeInputs)
        if (!r.readBlankable(v)) v.reset();
    box(f.adjustBox);
    return out;
}

}  // namespace molvane::momentum
