/*
 * Converts a vector case to and from the numbered inputs of the ".vec" layout and registers that
 * layout for reading. LayoutField alone decides which field an index means, and ToFile and
 * FromFile both loop through it, so saving and loading cannot disagree about an input's place.
 * Writing goes through ToFile and reading through FromFile; the modes and their four inputs travel
 * beside the numbered ones.
 */
#include "momentum/vector/vector_case_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"
#include "momentum/core/vector_file.h"

namespace molvane::vec {

namespace {

// A vector case begins with its own marker; any other first value marks the older
// order. A file may end after any value (the hand-overs hold the first inputs alone).
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("vec"), {{{momentum::VectorFileMarker, momentum::VectorFileMarker}, AnyFirstValue},
                                              ReadingOnto<VectorCase>(ReadVecFile, ShorterFiles::Taken)});

}  // namespace

const Quantity* LayoutField(const VectorCase& c, int n) {
    if (n >= 0 && n < MainInputs) return &c.inputs[size_t(n)];
    if (n == RangePercent) return &c.rangePercent;
    if (n == IntervalPercent) return &c.intervalPercent;
    const int row = n % 10, column = n / 10;  // 11..18 Minimum, 21..28 Maximum, 31..38 Interval
    // The check precedes the indexing of cells: 23 gives row 3, column 2, a Maximum, while 19
    // gives row 9 and 20 row 0, which are no rows.
    if (row < DV1LngRow || row > W2Row || column < 1 || column > 3) return nullptr;
    const MenuCells& m = c.cells[size_t(row)];
    return column == 1 ? &m.minimum : column == 2 ? &m.maximum : &m.interval;
}

Quantity* LayoutField(VectorCase& c, int n) {
    // The cast only takes back the const added for the lookup, as c came in non-const.
    return const_cast<Quantity*>(LayoutField(static_cast<const VectorCase&>(c), n));
}

momentum::VectorCaseFile ToFile(const VectorCase& c) {
    momentum::VectorCaseFile f;
    for (int n = 0; n < momentum::VectorFileInputs; ++n)
        if (const Quantity* q = LayoutField(c, n)) f.inputs[size_t(n)] = q->optional();
    f.hasModes = true;
    f.speedV1Box = c.mode == InputMode::SpeedV1;
    f.speedV3Box = c.mode == InputMode::SpeedV3;
    f.modeInputs = {c.speedV1.optional(), c.speedV3.optional(), c.angleDifference.optional(),
                    c.adjustmentAngle.optional()};
    f.adjustBox = c.adjustMode;
    return f;
}

void FromFile(const momentum::VectorCaseFile& f, VectorCase& c) {
    for (int n = 0; n < momentum::VectorFileInputs; ++n)
        if (Quantity* q = LayoutField(c, n)) *q = f.inputs[size_t(n)];
    SettleAutoFillPercents(c.rangePercent, &c.intervalPercent);
    // A short hand-over ends here, so c keeps its mode, mode inputs and adjust box.
    if (!f.hasModes) return;
    // Both boxes ticked cannot be shown: the V3 box, checked last, wins.
    c.mode = f.speedV3Box ? InputMode::SpeedV3 : f.speedV1Box ? InputMode::SpeedV1 : InputMode::Angles;
    // The order must match the modeInputs list in ToFile.
    c.speedV1 = f.modeInputs[0];
    c.speedV3 = f.modeInputs[1];
    c.angleDifference = f.modeInputs[2];
    c.adjustmentAngle = f.modeInputs[3];
    c.adjustMode = f.adjustBox;
}

void WriteVecFile(CaseWriter& w, const VectorCase& c) { momentum::WriteVectorCaseFile(w, ToFile(c)); }

bool ReadVecFile(CaseReader& r, VectorCase& c) {
    const momentum::VectorFileRead read = momentum::ReadVectorCaseFile(r);
    FromFile(read.file, c);
    // False does not mean failure: c has already taken the inputs read.
    return read.file.hasModes;
}

void ResetVecCase(VectorCase& c) {
    c = VectorCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    c.rangePercent = 5.0;
    c.intervalPercent = 1.0;
}

}  // namespace molvane::vec
