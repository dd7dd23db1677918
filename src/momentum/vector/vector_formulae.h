#pragma once
// The texts the vector window lays over its picture: the formulae page (ten
// formulae, each in symbols and with the numbers of the solution put in), the speed
// legend under the diagram and the angle lines in the linear momentum convention.
// Every number is cut for display only: the solution's values are never changed.

#include <QtCore/QString>
#include <array>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::vec {

struct VectorCase;
struct VectorResult;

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

namespace molvane::vec {

// The components view: one vehicle's delta-V resolved into its longitudinal and
// lateral parts. Vehicle 1 with its slip angle (the "DV1" box), vehicle 1 without it
// (the starred form, which Esc shows while the lateral input is not 0), or vehicle 2
// (the "DV2" box).
enum class ComponentView { None, Vehicle1, Vehicle1NoSlip, Vehicle2 };

struct ComponentPanel {
    // [1] longitudinal value, [2] resultant, [3] lateral caption, [4] lateral value,
    // [5] PDOF caption, [6] PDOF value; [0] unused.
    std::array<QString, 7> value;
    std::array<QString, 7> tip;      // tooltips of [1] and [3]
    std::array<QString, 5> formula;  // [1], [3] in symbols, [2], [4] with the numbers
    std::array<QString, 2> legend;   // "DV1 =" / "DV2 =" in the primary and secondary unit
    double x = 0, y = 0;             // the longitudinal and lateral parts the diagram draws, ft/s
    bool drawable = false;           // both parts are finite numbers
};

// Empty for ComponentView::None or a case that has not the vehicle's delta-V. The
// tips quote the longitudinal, lateral and slip inputs as their inputs show them.
ComponentPanel ComponentsOf(ComponentView view, const VectorCase& c, const VectorResult& r, const Settings& s);

// The lateral delta-V input reads as a number other than 0 in the unit on show (what
// lets Esc show the starred view).
bool LateralShown(const VectorCase& c, const Settings& s);

}  // namespace molvane::vec
