#include "calculators/lean_angle/mla_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::mla {

void WriteMlaFile(CaseWriter& w, const MlaCase& c) {
    WriteZonedFields(w, {&c.speed, &c.radius, &c.friction, &c.leanAngle});
}

void ReadMlaFile(CaseReader& r, MlaCase& c) {
    c = MlaCase{};
    ReadZonedFields(r, {&c.speed, &c.radius, &c.friction, &c.leanAngle}, ZonedReading::PassesUnreadable);
}

}  // namespace molvane::mla
