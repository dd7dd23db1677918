#include "avoidance/braking/braking_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::bta {

void WriteBtaFile(CaseWriter& w, const BrakingCase& c) {
    WriteZonedFields(w, {&c.mu, &c.gradeTest, &c.gradeScene, &c.brakingPercent, &c.speed1, &c.impactDistance,
                         &c.reactionTime, &c.speed2, &c.clearDistance});
}

bool ReadBtaFile(CaseReader& r, BrakingCase& c) {
    return ReadZonedFieldsReached(r, {&c.mu, &c.gradeTest, &c.gradeScene, &c.brakingPercent, &c.speed1,
                                      &c.impactDistance, &c.reactionTime, &c.speed2, &c.clearDistance}) >= 0;
}

}  // namespace molvane::bta
