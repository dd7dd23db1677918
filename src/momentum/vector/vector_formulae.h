#pragma once
// The texts the vector window lays over its picture: the formulae page (ten
// formulae, each in symbols and with the numbers of the solution put in), the speed
// legend under the diagram and the angle lines in the linear momentum convention.
// Every number is cut for display only: the solution's values are never changed.

#include <QtCore/QString>
#include <array>

#include "core/settings.h"
#include "momentum/vector/vector_model.h"

namespace molvane::vec {

inline constexpr int FormulaRows = 10;

// How a formula row is marked: the speed the user entered, the speed computed from
// it, or plain.
enum class FormulaMark { Plain, Entered, FromEntered };

struct FormulaRow {
    QString symbols;  // "DV1 = DV1X / Cos(PDOF1 + SlipAngle)"
    QString numbers;  // "23.094 = 20 / Cos(30 + 0)"; empty when a piece has no value
    QString tip;
    FormulaMark mark = FormulaMark::Plain;
};

// Rows DV1, DV2, AngleC, AngleA, ALPHA2 (left column), AngleB, V1, V2, V3, V4 (right).
std::array<FormulaRow, FormulaRows> VectorFormulaRows(const VectorResult& r, const Settings& s);

// The speed legend: DV1, DV2, V1, V2, V3, V4, each "DV1 =" and the primary text, then
// the secondary text; an empty pair for a speed the solve has not.
std::array<std::array<QString, 2>, 6> SpeedLegend(const VectorResult& r, const Settings& s);

// The angle lines in the linear momentum convention: "A1 = 0", "A2 = 35.5", "A3 =",
// "A4 ="; "Adjustment Angle = 5" (empty without one); "PDOF1 (LM) = 30" and
// "PDOF2 (LM) = -60".
struct LmAngleLines {
    QString adjustment, a1, a2, a3, a4, pdof1, pdof2;
    bool adjusted = false;  // A2 and A4 are turned by the adjustment angle
};
LmAngleLines LmAngles(const VectorCase& c, const VectorResult& r, const Settings& s);

}  // namespace molvane::vec
