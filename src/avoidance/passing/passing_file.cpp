#include "avoidance/passing/passing_file.h"

namespace molvane::psm {

const std::vector<int>& PsmFileOrder() {
    static const std::vector<int> order{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
    return order;
}

void WritePsmFile(CaseWriter& w, const ManeuverInputs& inputs, TurnModel model) {
    WriteManeuverValues(w, inputs);
    w.text(model == TurnModel::Circle ? QStringLiteral("True") : QStringLiteral("False")).endLine();
}

PsmRead ReadPsmFile(CaseReader& r) {
    PsmRead out;
    out.values = ReadManeuverValues(r, int(PsmFileOrder().size()));
    QString model;
    if (out.values.present.back() && r.readText(model) && model == QLatin1String("False"))
        out.model = TurnModel::Parabola;
    return out;
}

}  // namespace molvane::psm
