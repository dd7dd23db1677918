#pragma once
// The 173 numeric card fields of a SMAC collision-simulation case: for each field
// index its name (the caption the window shows it under), its card and place on that
// card, and its kind of unit. The reader, the writer, the unit conversions and the
// window's bindings all look fields up here, by index or by name.

#include <QtCore/QString>
#include <QtCore/QStringView>

namespace molvane::smac {

inline constexpr int FirstField = 1;
inline constexpr int LastField = 173;
// CardValues and DeckValues are indexed 0..173; index 0 carries nothing.
inline constexpr int FieldSlots = LastField + 1;

// The two fields whose slots hold no number: the damage codes of cards 80 and 85,
// kept as text in SmacCase::CdcCodes.
inline constexpr int CdcField1 = 87, CdcField2 = 96;
inline bool IsCdcField(int index) { return index == CdcField1 || index == CdcField2; }

// Magnitudes beyond this are no card data: every unit conversion of a field must stay
// a finite number. A deck reads no larger value back, so no field takes one.
inline constexpr double LargestCardValue = 1e300;

// Fields by name where code needs one (the others by the table).
namespace field {
inline constexpr int TO = 1, TF = 2, DTTRAJ = 3, DTCOLL = 4, DTCOLT = 5, DTPRNO = 6, UVMIN = 7, PSIDMN = 8;
inline constexpr int TChange1 = 9, Tint4 = 16;
inline constexpr int XCP10 = 17, YCP10 = 18, PSI10 = 19, XCP20 = 23, YCP20 = 24, PSI20 = 25;
inline constexpr int A1 = 29, B1 = 30, TR1 = 31, FIZ1 = 32, FMASS1 = 33, XF1 = 35, XR1 = 36, YS1 = 37;
inline constexpr int A2 = 38, B2 = 39, TR2 = 40, FIZ2 = 41, FMASS2 = 42, XF2 = 44, XR2 = 45, YS2 = 46;
inline constexpr int TINCQ1 = 57, TINCQ2 = 60, TINCP1 = 63, TINCP2 = 66;
inline constexpr int XBP1 = 67, YBP1 = 68, XBP2 = 69, YBP2 = 70, CMU = 73;
inline constexpr int DELPSO = 74, DELRHO = 75, ALAMB = 76, ZETAV = 77, AKV1 = 78, AKV2 = 79;
inline constexpr int C0V1 = 81, C0V2 = 84;
inline constexpr int L1 = 88, D1 = 89, C1V1 = 90, L2 = 97, D2 = 98, C1V2 = 99;
inline constexpr int XREST1 = 105, YREST1 = 106, PSIREST1 = 107, XREST2 = 110, YREST2 = 111, PSIREST2 = 112;
inline constexpr int Ydual1 = 129, TireRadius = 137, DelVmin = 138, FRadius1 = 147;
inline constexpr int XIMPACT1 = 165, XIMPACT2 = 170;
}  // namespace field

// What a field's number measures, which decides how it converts between the three
// deck unit systems.
enum class FieldKind {
    None,              // seconds, degrees, friction, option numbers: never converted
    Speed,             // mph, in/s, m/s
    Position,          // ft, in, m
    Spacing,           // tyre and axle spacing: ft, ft, m
    Dimension,         // in, in, mm
    Inertia,           // lb*s^2*in, lb*s^2*in, kg*m^2
    Mass,              // lb (a weight), lb*s^2/in, kg
    Cornering,         // lb per degree, lb per radian, N per degree
    FrictionVelocity,  // the velocity dependence of friction: s/in, s/in, s/cm
    Centimetre,        // in or in/s, the same, cm or cm/s (DELRHO, ZETAV)
    LinearStiffness,   // lb/in, lb/in, N/cm
    AreaStiffness,     // lb/in^2, lb/in^2, N/cm^2
};

struct CardFieldInfo {
    int index = 0;
    QString name;  // "TO", "XCP10", "CSTF1(1)"; empty for the slots no card carries
    int card = 0;  // 1..9999; 0 for the slots no card carries
    FieldKind kind = FieldKind::None;
};

// The field of an index 1..173 (an index outside gives an empty info).
const CardFieldInfo& CardField(int index);
// The index of a field name (exact spelling), 0 when there is none.
int FieldIndexOf(QStringView name);
// The field a card line carries in field slot `slot` (0 to 8) of card `card`, its
// second card when `second` is 1: 33 for slot 4 of card 4 (FMASS1), 84 for slot 0 of
// the second card 14. 0 where the slot holds no card field (the vehicle count of card
// 1, the switches of the table header cards, a table row, card 9999).
int FieldAtCardSlot(int card, int second, int slot);

}  // namespace molvane::smac
