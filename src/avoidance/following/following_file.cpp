#include "avoidance/following/following_file.h"

#include "core/case_file.h"
#include "core/quantity.h"
#include "core/zoned_fields.h"

namespace molvane::caf {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("caf"), {{}, ReadingOnto<FollowingCase>(ReadCafFile, ShorterFiles::Taken)});

}  // namespace

void WriteCafFile(CaseWriter& w, const FollowingCase& c) {
    WriteZonedFields(w, {&c.timeInterval, &c.speed1, &c.speed2, &c.rsavt, &c.dimension2, &c.minLateral, &c.reactionTime,
                         &c.safeDistance, &c.accel1, &c.lateral1, &c.accel2, &c.maxDecel1});
}

bool ReadCafFile(CaseReader& r, FollowingCase& c) {
    Quantity interval = c.timeInterval;
    const int reached =
        ReadZonedFieldsReached(r, {&interval, &c.speed1, &c.speed2, &c.rsavt, &c.dimension2, &c.minLateral,
                                   &c.reactionTime, &c.safeDistance, &c.accel1, &c.lateral1, &c.accel2, &c.maxDecel1});
    if (interval.given()) c.timeInterval = interval;
    return reached >= 0;
}

}  // namespace molvane::caf
