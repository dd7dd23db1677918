#include "roadway/aashto_va/alignment_file.h"

#include <array>

#include "core/case_file.h"
#include "roadway/common/marked_case.h"

namespace molvane::ava {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("ava"), {{}, ReadingOnto<AlignmentCase>(ReadAvaFile, ShorterFiles::Taken)});

}  // namespace

void WriteAvaFile(CaseWriter& w, const AlignmentCase& c) {
    roadway::WriteMarkedFields(w, std::array<const Quantity*, 3>{&c.rightRail, &c.rightApproach, &c.leftApproach});
}

void ReadAvaFile(CaseReader& r, AlignmentCase& c) {
    roadway::ReadMarkedFields(r, std::array{&c.rightRail, &c.rightApproach, &c.leftApproach});
}

}  // namespace molvane::ava
