#include "driver_response/lane_change/lane_change_file.h"

#include "core/case_file.h"
#include "driver_response/common/duver3_file.h"

namespace molvane::vcl {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("vcl"), {{}, ReadingOnto<VclCase>(ReadVclFile, ShorterFiles::Taken)});

}  // namespace

namespace {

struct VclOption {
    int VclCase::*field;
    int first, last;
};
constexpr VclOption VclOptions[] = {{&VclCase::transition, 1, 3},     {&VclCase::anticipation, 1, 5},
                                    {&VclCase::experimentType, 1, 4}, {&VclCase::driving, 1, 2},
                                    {&VclCase::lighting, 1, 3},       {&VclCase::roadType, 1, 3},
                                    {&VclCase::topography, 1, 2},     {&VclCase::stimuli, 1, 2},
                                    {&VclCase::lanes, 1, 2},          {&VclCase::equation, 1, 2}};

}  // namespace

void WriteVclFile(CaseWriter& w, const VclCase& c) {
    duver3::WriteHead(w, QString::fromLatin1(FileKind), c.description);
    for (const VclOption& o : VclOptions) w.numberLine(c.*o.field);
    for (int n = InitialSpeed; n <= LastInput; ++n) w.number(c.in(n).optional()).endLine();
}

void ReadVclFile(CaseReader& r, VclCase& c) {
    if (!duver3::ReadHead(r, c.description)) return;
    for (const VclOption& o : VclOptions) duver3::ReadOption(r, c.*o.field, o.first, o.last);
    for (int n = InitialSpeed; n <= LastInput; ++n) duver3::ReadInput(r, c.in(n));
    if (c.in(EccentricityInput).given())
        c.in(EccentricityInput) = duver3::ClampEccentricity(c.in(EccentricityInput).or0());
}

}  // namespace molvane::vcl
