// The vector window's read step on arbitrary bytes: the ".vec" reader (the same
// layout as the hand-overs "LMVectorTransfer.vec" and "PlenkaVTransfer.csv") into a
// new window's case, the solve the refresh runs, the formulae, legend and angle
// lines, a table page, the diagram and the three hand-over files. What was read is
// written and must read back the same.
#include "core/case_file.h"
#include "fuzz_support.h"
#include "momentum/core/linear_momentum_transfer_file.h"
#include "momentum/core/vector_file.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/vector/vector_case_file.h"
#include "momentum/vector/vector_diagram.h"
#include "momentum/vector/vector_formulae.h"
#include "momentum/vector/vector_tables.h"
#include "momentum/vector/vector_transfer.h"

using namespace molvane;
using namespace molvane::vec;
using fuzz::Require;

namespace {

void RequireFiniteOrBlank(const Quantity& q, const char* what) {
    if (q.given()) fuzz::RequireFinite(q.or0(), what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::uint8_t choice = fuzz::LastByte(bytes, size);
    const Settings s = fuzz::SettingsFor(choice);
    VectorCase c;
    ResetVecCase(c);
    CaseReader reader(fuzz::Bytes(bytes, size));
    ReadVecFile(reader, c);
    for (int n = 0; n < momentum::VectorFileInputs; ++n)
        if (const Quantity* q = LayoutField(c, n)) RequireFiniteOrBlank(*q, "an input read is finite or blank");
    Require(c.rangePercent.given() && c.rangePercent.or0() <= 100, "the AutoFill range is at most 100");
    Require(c.intervalPercent.given() && c.intervalPercent.or0() <= 200, "the AutoFill interval is at most 200");

    // What was read is written, and the written file reads back to the same file.
    CaseWriter w;
    WriteVecFile(w, c);
    VectorCase back;
    ResetVecCase(back);
    CaseReader again(w.bytes());
    ReadVecFile(again, back);
    CaseWriter w2;
    WriteVecFile(w2, back);
    Require(w2.bytes() == w.bytes(), "a written file reads back to the same bytes");
    Require(back.mode == c.mode && back.adjustMode == c.adjustMode, "the modes read back");

    // The refresh: the solve and what the window shows of it.
    const VectorResult r = SolveVectorMomentum(c, s);
    if (r.solved()) {
        for (const Quantity* q : {&r.dv1, &r.dv2, &r.v1, &r.v2, &r.v3, &r.v4, &r.a3, &r.angleC, &r.restitution})
            RequireFiniteOrBlank(*q, "a solved result is finite or blank");
    } else {
        Require(!r.v1.given() && !r.v2.given() && !r.dv1.given(), "an unsolved case shows nothing");
    }
    (void)VectorFormulaRows(r, s);
    (void)SpeedLegend(r, s);
    (void)LmAngles(c, r, s);
    (void)RestitutionText(r.restitution, s);

    fuzz::CountingSurface pic(9000, 6000);
    const StandardColours qb{};
    DrawVectorDiagram(pic, r, s, qb);
    DrawVectorTriangles(pic, r, s, qb);
    // The components view of each delta-V, as the boxes and Esc show it, and a page
    // of the table: they format every number they show, a fifth of an input's time,
    // the same way for any case. One input in eight builds them.
    const bool views = size % 8 == 0;
    for (ComponentView view : {ComponentView::Vehicle1, ComponentView::Vehicle1NoSlip, ComponentView::Vehicle2}) {
        if (!views) break;
        const ComponentPanel p = ComponentsOf(view, c, r, s);
        if (p.drawable)
            DrawComponentDiagram(pic, p.x, p.y, view == ComponentView::Vehicle1, view == ComponentView::Vehicle2, s,
                                 qb);
    }

    // A page of the table the file's cells describe (the variables from the input).
    const int v1 = 1 + choice % MenuRows, v2 = (choice / 8) % (MenuRows + 1);
    if (views) {
        const VectorTable t = BuildVectorTable(c, r, v1, v2 == v1 ? 0 : v2, choice % 3, s);
        Require(t.page.rows.size() <= size_t(TableRowsPerPage), "a page holds at most 15 rows");
    }

    // The hand-overs are written whatever the case.
    CaseWriter lm, dl, pd;
    momentum::WriteTransferFile(lm, LmTransferOf(r, s), s);
    dlm::WriteDlmFile(dl, DlmTransferOf(r, s));
    WritePdofTransfer(pd, r, s);
    return 0;
}
