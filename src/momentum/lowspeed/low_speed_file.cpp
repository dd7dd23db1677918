#include "momentum/lowspeed/low_speed_file.h"

#include <array>

#include "core/case_file.h"
#include "core/quantity.h"
#include "core/zoned_fields.h"
#include "momentum/lowspeed/low_speed_model.h"

namespace molvane::lsc {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("lsc"), {{}, ReadingOnto<LowSpeedCase>(ReadLscFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The case's fields in file order, after the marker; `v2` stands in the spare slot (6).
template <class Case, class Q>
std::array<Q*, 8> LscFields(Case& c, Q* v2) {
    return {&c.friction, &c.deltaT, &c.restitution, &c.weight1, &c.weight2, v2, &c.deltaV1, &c.deltaV2};
}

}  // namespace

void WriteLscFile(CaseWriter& w, const LowSpeedCase& c) {
    const Quantity v2 = c.speedV2;
    WriteZonedFields(w, LscFields<const LowSpeedCase, const Quantity>(c, &v2));
}

void ReadLscFile(CaseReader& r, LowSpeedCase& c) {
    Quantity v2 = c.speedV2;
    ReadZonedFields(r, LscFields<LowSpeedCase, Quantity>(c, &v2), ZonedReading::PassesUnreadable);
    // The slot keeps any number, the blank marker's too.
    c.speedV2 = v2.valueOr(BlankMarker);
}

}  // namespace molvane::lsc
