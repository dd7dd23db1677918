#include "roadway/aashto_va/alignment_file.h"

#include <array>

#include "roadway/common/marked_case.h"

namespace molvane::ava {

void WriteAvaFile(CaseWriter& w, const AlignmentCase& c) {
    roadway::WriteMarkedFields(w, std::array<const Quantity*, 3>{&c.rightRail, &c.rightApproach, &c.leftApproach});
}

void ReadAvaFile(CaseReader& r, AlignmentCase& c) {
    roadway::ReadMarkedFields(r, std::array{&c.rightRail, &c.rightApproach, &c.leftApproach});
}

}  // namespace molvane::ava
