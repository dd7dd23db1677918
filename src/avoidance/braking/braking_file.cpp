#include "avoidance/braking/braking_file.h"

#include "core/case_file.h"

namespace molvane::bta {

void WriteBtaFile(CaseWriter& w, const BrakingCase& c) {
    WriteManeuverFields(w, {&c.mu, &c.gradeTest, &c.gradeScene, &c.brakingPercent, &c.speed1, &c.impactDistance,
                            &c.reactionTime, &c.speed2, &c.clearDistance});
}

bool ReadBtaFile(CaseReader& r, BrakingCase& c) {
    return ReadManeuverFields(r, {&c.mu, &c.gradeTest, &c.gradeScene, &c.brakingPercent, &c.speed1, &c.impactDistance,
                                  &c.reactionTime, &c.speed2, &c.clearDistance});
}

}  // namespace molvane::bta
