#include "avoidance/passing/passing_file.h"

#include <algorithm>

#include "core/case_file.h"
#include "core/zoned_fields.h"

namespace molvane::psm {

namespace {

// The turn model's word, up to the line end, after the last value: "True" or "False" as
// the file writes it, any other single word read as the circle. Where it is several
// items, the line goes on with values: a longer case of another layout.
bool IsOneWord(const QString& model) {
    return std::none_of(model.begin(), model.end(), [](QChar ch) { return ch.isSpace(); });
}

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
QString ReadAsItsCase(CaseReader& r) {
    r.mayEndHere();
    PassCase c{};
    QString model;
    ReadPsmFile(r, c, &model);
    return IsOneWord(model) ? QString() : QStringLiteral("holds more values where its turn model stands");
}

[[maybe_unused]] const bool LayoutDeclared = DeclareCaseLayout(QStringLiteral("psm"), {{}, ReadAsItsCase});

}  // namespace

void WritePsmFile(CaseWriter& w, const PassCase& c) {
    WriteZonedFields(
        w, {&c.speed1, &c.speed2, &c.length1, &c.length2, &c.laneCenters, &c.separationInitial, &c.accelInitial,
            &c.lateral1, &c.passAccelV1, &c.lateral2, &c.accelFinal, &c.separationFinal, &c.passAccelV2});
    w.text(c.model == TurnModel::Circle ? QStringLiteral("True") : QStringLiteral("False")).endLine();
}

bool ReadPsmFile(CaseReader& r, PassCase& c, QString* modelRead) {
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
    if (modelRead) *modelRead = model;
    return true;
}

}  // namespace molvane::psm
