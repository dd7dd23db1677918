#include "energy/coe/coe_file.h"

#include <cmath>

#include "core/case_file.h"
#include "core/quantity.h"
#include "energy/coe/coe_model.h"

namespace molvane::coe {

namespace {

// A case of the calculators' frame: a file that ends before the case does would leave
// the inputs it does not reach as they were beside the file's, so it is refused.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("coe"), {{}, ReadingOnto<CollinearCase>(ReadCoeFile)});

}  // namespace

void WriteCoeFile(CaseWriter& w, const CollinearCase& c) {
    w.numberLine(DefaultFormatMarker);
    w.numberLine(c.headOn ? 1 : 0);
    w.numberLine(c.rearEnd ? 1 : 0);
    for (int i = 1; i <= InputCount; ++i) {
        const Quantity& q = *InputOf(c, i);
        if (q.blank() || (i >= Weight1 && IsUnknown(q)))
            w.blank().endLine();
        else
            w.numberLine(q.or0());
    }
}

bool ReadCoeFile(CaseReader& r, CollinearCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;
    double preset[2] = {0, 0};
    for (double& p : preset)
        if (!r.read(p)) return false;
    // Whole numbers, as check boxes hold them; the presets exclude each other.
    c.headOn = std::nearbyint(preset[0]) != 0;
    c.rearEnd = !c.headOn && std::nearbyint(preset[1]) != 0;
    for (int i = 1; i <= InputCount; ++i) {
        double v = 0;
        if (!r.read(v)) return false;
        Quantity& q = *InputOf(c, i);
        if (i <= AngleA4)
            q = IsBlankMarker(v) ? Quantity() : Quantity(v);
        else if (v < -99)
            q = (i >= SpeedV1 && i <= BarrierSpeed2) || i <= Weight2 ? Quantity(UnknownValue) : Quantity();
        else
            q = v;
    }
    return true;
}

}  // namespace molvane::coe
