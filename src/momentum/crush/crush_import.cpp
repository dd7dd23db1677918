/*
 * Two independent readers fill the same CrushImport from raw file bytes or from already split
 * items, and give nothing when values run short.
 */
#include "momentum/crush/crush_import.h"

#include "core/case_file.h"
#include "core/number_text.h"

namespace molvane::crush {

std::optional<CrushImport> ReadCrushTransferImport(const QByteArray& bytes) {
    CaseReader r(bytes);
    CrushImport c;
    if (!r.readText(c.description)) return std::nullopt;
    c.description = c.description.trimmed();
    for (double* v :
         {&c.weight, &c.wheelbase, &c.cgToFrontAxle, &c.cgToFront, &c.length, &c.width, &c.frontTrack, &c.rearTrack})
        if (!r.read(*v)) return std::nullopt;
    return c;
}

std::optional<CrushImport> ExchangeCrushImport(const QStringList& items) {
    if (items.size() < 19) return std::nullopt;
    // Items count from 1, so item(19) is items[18], the last index the size check guarantees.
    const auto item = [&](int k) { return Val(items[k - 1]); };
    CrushImport c;
    c.description = items[1].trimmed();
    c.weight = item(8);
    const double p = item(9);
    c.length = item(12);
    c.width = item(14);
    c.wheelbase = item(15);
    double overhang = item(16);
    // With a wheelbase of 100 and p of 60, the CG lies 40 behind the front axle.
    c.cgToFrontAxle = p > 0 ? c.wheelbase - c.wheelbase * p / 100 : c.wheelbase / 2;
    // Must precede the sum below: length 180 and wheelbase 100 give 40.
    if (overhang == 0) overhang = (c.length - c.wheelbase) / 2;
    c.cgToFront = c.cgToFrontAxle + overhang;
    c.frontTrack = item(18);
    c.rearTrack = item(19);
    return c;
}

}  // namespace molvane::crush
