#include "driver_response/path_intrusion/path_intrusion_file.h"

#include <QtCore/QStringList>
#include <cmath>
#include <utility>

#include "core/case_file.h"
#include "core/quantity.h"
#include "driver_response/common/duver3_file.h"

namespace molvane::pia {

namespace {

// The file begins with its heading, which tells it from others; a file that ends before
// the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutsDeclared = [] {
    for (const auto& [ext, variant] : {std::pair{"pia", Variant::Front}, std::pair{"pin", Variant::Side}})
        DeclareCaseLayout(QString::fromLatin1(ext), {{}, [v = variant](CaseReader& r) {
                                                         r.mayEndHere();
                                                         PathIntrusionCase c;
                                                         ReadPathIntrusionFile(r, c, v);
                                                         return QString();
                                                     }});
    return true;
}();

}  // namespace

namespace {

// The option groups in file order, with their ranges. The side file has the last look
// side between the stimuli and the equation.
struct OptionField {
    int PathIntrusionCase::*field;
    int first, last;
};

std::vector<OptionField> OptionFields(Variant v) {
    std::vector<OptionField> f{{&PathIntrusionCase::transition, 1, 3},     {&PathIntrusionCase::anticipation, 1, 5},
                               {&PathIntrusionCase::experimentType, 1, 4}, {&PathIntrusionCase::drivingOption, 1, 2},
                               {&PathIntrusionCase::lighting, 1, 3},       {&PathIntrusionCase::contrast, 1, 4},
                               {&PathIntrusionCase::roadType, 1, 3},       {&PathIntrusionCase::topography, 1, 2},
                               {&PathIntrusionCase::stimuli, 1, 2}};
    if (v == Variant::Side) f.push_back({&PathIntrusionCase::lastLookSide, 1, 2});
    f.push_back({&PathIntrusionCase::equation, 1, 2});
    return f;
}

// A number of the file into `value`, one that is no finite number as 0; false at the
// file's end.
bool ReadFinite(CaseReader& r, double& value) {
    double x = 0;
    if (!r.read(x)) return false;
    value = std::isfinite(x) ? x : 0;
    return true;
}

}  // namespace

QString FileKind(Variant v) { return v == Variant::Front ? QStringLiteral("PIA") : QStringLiteral("PIN"); }

void WritePathIntrusionFile(CaseWriter& w, const PathIntrusionCase& c, Variant v) {
    duver3::WriteHead(w, FileKind(v), c.description);
    for (const OptionField& o : OptionFields(v)) w.numberLine(c.*o.field);
    for (int n = PrimarySpeed; n <= LastValueInput(v); ++n) w.number(c.in(n).optional()).endLine();
    w.numberLine(c.turning);
    w.numberLine(ThresholdKept(c));
    w.numberLine(c.headlightHeight.or0());
}

void ReadPathIntrusionFile(CaseReader& r, PathIntrusionCase& c, Variant v) {
    if (!duver3::ReadHead(r, c.description)) return;
    for (const OptionField& o : OptionFields(v)) duver3::ReadOption(r, c.*o.field, o.first, o.last);
    for (int n = PrimarySpeed; n <= LastValueInput(v); ++n) {
        Quantity q = c.in(n);
        if (!r.readBlankable(q)) continue;
        if (q.given() && !std::isfinite(q.or0())) q = Quantity();
        if (n == EccentricityInput && q.given()) q = duver3::ClampEccentricity(q.or0());
        c.in(n) = q;
    }
    duver3::ReadOption(r, c.turning, 0, 1);
    // The file's threshold is the one in force; "Other" keeps what was typed there.
    if (ReadFinite(r, c.threshold)) c.otherInForce = false;
    if (double height = 0; ReadFinite(r, height)) c.headlightHeight = height;
}

bool IsPathIntrusionFile(const QString& firstLine, Variant v) {
    const Variant other = v == Variant::Front ? Variant::Side : Variant::Front;
    return duver3::AcceptsHeader(firstLine, FileKind(v), {FileKind(other)});
}

}  // namespace molvane::pia
