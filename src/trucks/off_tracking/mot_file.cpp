#include "trucks/off_tracking/mot_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::mot {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("mot"), {{}, ReadingOnto<MotCase>(ReadMotFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The inputs in file order: 1 to 13, then 0.
template <class Case, class Q>
std::array<Q*, 14> FileOrder(Case& c) {
    return {&c.steerRadius,
            &c.tractorWheelbase,
            &c.trailers,
            &c.trailerWheelbase[0],
            &c.distance1,
            &c.dolly1Wheelbase,
            &c.trailerWheelbase[1],
            &c.distance2,
            &c.dolly2Wheelbase,
            &c.trailerWheelbase[2],
            &c.steerAngleOuter,
            &c.steerAngleInner,
            &c.track,
            &c.distance0};
}

}  // namespace

void WriteMotFile(CaseWriter& w, const MotCase& c) {
    WriteZonedFields(w, FileOrder<const MotCase, const Quantity>(c));
    if (c.steerRadiusChoice > 0) w.number(c.steerRadiusChoice).endLine();
}

void ResetMotCase(MotCase& c) {
    const std::array<bool, 2> overhang = c.overhang;
    c = MotCase();
    c.overhang = overhang;  // the switches are the window's, not the file's
}

void ReadMotFile(CaseReader& r, MotCase& c) {
    double marker = 0;
    r.read(marker);
    ResetMotCase(c);
    if (!ReadZonedFieldsOnly(r, FileOrder<MotCase, Quantity>(c))) return;
    int choice = 0;
    if (!r.atEnd() && r.read(choice) && choice >= Outer && choice <= Inner) c.steerRadiusChoice = choice;
}

}  // namespace molvane::mot
