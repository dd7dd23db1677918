// The vertical alignment window's read step on arbitrary bytes: the ".ava" reader into
// the window's typed case, then its refresh (the check and the profile); what is read
// is written again and reads back to the same file.
#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "fuzz_support.h"
#include "roadway/aashto_va/alignment_file.h"
#include "roadway/aashto_va/alignment_model.h"
#include "roadway/aashto_va/alignment_profile.h"

using namespace molvane;
using namespace molvane::ava;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    AlignmentCase c;
    ReadAvaFile(reader, c);
    for (const Quantity* q : {&c.rightRail, &c.rightApproach, &c.leftApproach}) {
        fuzz::RequireFinite(q->or0(), "a value read is finite");
        Require(q->blank() || !IsBlankMarker(q->or0()), "the blank marker reads as a blank value");
    }
    CaseWriter first;
    WriteAvaFile(first, c);
    AlignmentCase again;
    CaseReader back(first.bytes());
    ReadAvaFile(back, again);
    CaseWriter second;
    WriteAvaFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const AlignmentResult r = CheckAlignment(c);
    Require(std::abs(r.rightRail.or0()) <= RailLimitIn, "the right rail is held to its limit");
    Require(r.complies() == (ApproachComplies(c.leftApproach.or0()) && ApproachComplies(c.rightApproach.or0())),
            "the verdict follows both approaches");
    DrawingRecorder pic(11715, 5355);
    DrawAlignmentProfile(pic, r, GraphColours{}, 1);
    return 0;
}
