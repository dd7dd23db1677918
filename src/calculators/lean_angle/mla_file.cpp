#include "calculators/lean_angle/mla_file.h"

#include "core/case_file.h"

namespace molvane::mla {

void WriteMlaFile(CaseWriter& w, const MlaCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* q : {&c.speed, &c.radius, &c.friction, &c.leanAngle}) {
        w.number(*q);
        w.zone();
    }
}

void ReadMlaFile(CaseReader& r, MlaCase& c) {
    double marker = 0;
    r.read(marker);
    c = MlaCase{};
    for (Quantity* q : {&c.speed, &c.radius, &c.friction, &c.leanAngle}) r.readBlankable(*q);
}

}  // namespace molvane::mla
