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
    w.numberLine(2011);
    w.textLine(FormattedText(std::cos(v.pdof1 * std::numbers::pi / 180) * v.deltaV1, s));
    w.numberLine(BlankMarker);
    w.textLine(FormattedText(v.pdof1, s));
    for (double a : v.angles) w.textLine(FormattedText(a, s));
    w.numberLine(BlankMarker);
    w.numberLine(v.weight1);
    w.numberLine(v.weight2);
}

}  // namespace molvane::momentum
