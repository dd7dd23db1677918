#include "avoidance/braking/braking_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::bta {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("bta"), {{}, ReadingOnto<BrakingCase>(ReadBtaFile, ShorterFiles::Taken)});

}  // namespace

void WriteBtaFile(CaseWriter& w, const BrakingCase& c) {
    WriteZonedFields(w, {&c.mu, &c.gradeTest, &c.gradeScene, &c.brakingPercent, &c.speed1, &c.impactDistance,
                         &c.reactionTime, &c.speed2, &c.clearDistance});
}

bool ReadBtaFile(CaseReader& r, BrakingCase& c) {
    return ReadZonedFieldsReached(r, {&c.mu, &c.gradeTest, &c.gradeScene, &c.brakingPercent, &c.speed1,
                                      &c.impactDistance, &c.reactionTime, &c.speed2, &c.clearDistance}) >= 0;
}

}  // namespace molvane::bta
