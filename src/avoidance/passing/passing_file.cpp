#include "avoidance/passing/passing_file.h"

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::psm {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("psm"), {{}, ReadingOnto<PassCase>(ReadPsmFile, ShorterFiles::Taken)});

}  // namespace

void WritePsmFile(CaseWriter& w, const PassCase& c) {
    WriteZonedFields(
        w, {&c.speed1, &c.speed2, &c.length1, &c.length2, &c.laneCenters, &c.separationInitial, &c.accelInitial,
            &c.lateral1, &c.passAccelV1, &c.lateral2, &c.accelFinal, &c.separationFinal, &c.passAccelV2});
    w.text(c.model == TurnModel::Circle ? QStringLiteral("True") : QStringLiteral("False")).endLine();
}

bool ReadPsmFile(CaseReader& r, PassCase& c) {
    const std::initializer_list<Quantity*> fields = {
        &c.speed1,       &c.speed2,   &c.length1,     &c.length2,  &c.laneCenters, &c.separationInitial,
        &c.accelInitial, &c.lateral1, &c.passAccelV1, &c.lateral2, &c.accelFinal,  &c.separationFinal,
        &c.passAccelV2};
    const int reached = ReadZonedFieldsReached(r, fields);
    if (reached < 0) return false;
    // The model text follows the last value: only a file that reaches it can choose
    // the parabola.
    const bool complete = reached == int(fields.size());
    QString model;
    c.model =
        complete && r.readText(model) && model == QLatin1String("False") ? TurnModel::Parabola : TurnModel::Circle;
    return true;
}

}  // namespace molvane::psm
