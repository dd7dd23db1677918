#include "momentum/rotation/rot_file.h"

#include "core/case_file.h"
#include "momentum/rotation/rot_model.h"

namespace molvane::rot {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes, and so is one
// with a text where a number stands (it reads as 0): both are shorter forms, to which a
// whole case of another layout comes first.
QString ReadAsItsCase(CaseReader& r) {
    r.mayEndHere();
    RotCase c{};
    ReadRotFile(r, c);
    if (r.metUnreadable() && r.atEnd()) {
        double none = 0;
        r.read(none);
    }
    return QString();
}

[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(QStringLiteral("rot"), {{}, ReadAsItsCase});

}  // namespace

void WriteRotFile(CaseWriter& w, const RotCase& c) {
    w.numberLine(RotFormatMarker);
    for (int i = 1; i <= LastInput; ++i) {
        if (i == Direction)
            w.number(c.counterClockwise ? 1 : 0);
        else
            w.number(Input(c, i));
        w.zone();
    }
}

void ResetRotCase(RotCase& c) { c = RotCase{}; }

void ReadRotFile(CaseReader& r, RotCase& c) {
    double marker = 0;
    r.read(marker);
    for (int i = 1; i <= LastInput; ++i) {
        if (i == Direction) {
            double flag = 0;
            r.read(flag);
            c.counterClockwise = flag > 0;
            continue;
        }
        Quantity& q = Input(c, i);
        q = 0.0;
        const bool read = r.readBlankable(q);
        if (!read && i >= FirstWeight) q = 25.0;
    }
}

}  // namespace molvane::rot
