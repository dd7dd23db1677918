#include "driver_response/following/following_file.h"

#include "core/case_file.h"
#include "driver_response/common/duver3_file.h"

namespace molvane::vfl {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("vfl"), {{}, ReadingOnto<VflCase>(ReadVflFile, ShorterFiles::Taken)});

}  // namespace

namespace {

struct VflOption {
    int VflCase::*field;
    int first, last;
};
constexpr VflOption VflOptions[] = {
    {&VflCase::transition, 1, 3}, {&VflCase::experimentType, 1, 4}, {&VflCase::driving, 1, 2},
    {&VflCase::complexity, 1, 4}, {&VflCase::lighting, 1, 3},       {&VflCase::roadType, 1, 3},
    {&VflCase::topography, 1, 2}, {&VflCase::stimuli, 1, 2},        {&VflCase::brakeLights, 1, 2}};

}  // namespace

void WriteVflFile(CaseWriter& w, const VflCase& c) {
    duver3::WriteHead(w, QString::fromLatin1(FileKind), c.description);
    for (const VflOption& o : VflOptions) w.numberLine(c.*o.field);
    for (int n = DiscernibleSize; n <= LastInput; ++n) w.number(c.in(n).optional()).endLine();
    w.numberLine(c.rsavt);
    w.numberLine(c.rsavtChoice);
}

void ReadVflFile(CaseReader& r, VflCase& c) {
    if (!duver3::ReadHead(r, c.description)) return;
    for (const VflOption& o : VflOptions) duver3::ReadOption(r, c.*o.field, o.first, o.last);
    for (int n = DiscernibleSize; n <= LastInput; ++n) duver3::ReadInput(r, c.in(n));
    if (c.in(EccentricityInput).given())
        c.in(EccentricityInput) = duver3::ClampEccentricity(c.in(EccentricityInput).or0());
    double threshold = 0;
    const bool hasThreshold = r.read(threshold);
    // A file that ends before the choice (or without one) takes the nominal button; the
    // threshold is the chosen button's, so the file's own figure only marks the line.
    c.rsavtChoice = NominalRsavt;
    if (hasThreshold) duver3::ReadOption(r, c.rsavtChoice, 1, 4);
    c.rsavt = RsavtThresholds[size_t(c.rsavtChoice)];
}

}  // namespace molvane::vfl
