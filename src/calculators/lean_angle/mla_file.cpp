#include "calculators/lean_angle/mla_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::mla {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("mla"), {{}, ReadingOnto<MlaCase>(ReadMlaFile, ShorterFiles::Taken)});

}  // namespace

void WriteMlaFile(CaseWriter& w, const MlaCase& c) {
    WriteZonedFields(w, {&c.speed, &c.radius, &c.friction, &c.leanAngle});
}

void ReadMlaFile(CaseReader& r, MlaCase& c) {
    c = MlaCase{};
    ReadZonedFields(r, {&c.speed, &c.radius, &c.friction, &c.leanAngle}, ZonedReading::PassesUnreadable);
}

}  // namespace molvane::mla
