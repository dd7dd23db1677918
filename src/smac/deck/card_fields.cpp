/*
 * Builds one table indexed by field number from two static lists: runs of neighbouring fields with
 * their card and names, then the fields whose unit kind differs from their run's. Lookups by index
 * and by name read that table. The lookup by place on a card line has its own list of blocks and
 * asks the table only whether the field has a name, so a change of layout must be made in both.
 */
#include "smac/deck/card_fields.h"

#include <array>

namespace molvane::smac {

namespace {

using K = FieldKind;

// Names are laid out one field each from `first`, so a blank slot needs an "" to keep the later
// names in place: in the run from 105 the "" takes 109, and XREST2 lands on 110.
struct Range {
    int first, last, card;
    K kind;
    std::initializer_list<const char*> names;
};

// Cards and names in field order. A range's kind holds for each of its fields that the
// kind list below does not name. Fields 9-16 lie on the second card 1, 147-155 on the
// second card 24.
const Range Ranges[] = {
    {1, 8, 1, K::None, {"TO", "TF", "DTTRAJ", "DTCOLL", "DTCOLT", "DTPRNO", "UVMIN", "PSIDMN"}},
    {9, 16, 1, K::None, {"TChange1", "Tint1", "TChange2", "Tint2", "TChange3", "Tint3", "TChange4", "Tint4"}},
    {17, 22, 2, K::None, {"XCP10", "YCP10", "PSI10", "PSI1DO", "U10", "V10"}},
    {23, 28, 3, K::None, {"XCP20", "YCP20", "PSI20", "PSI2DO", "U20", "V20"}},
    {29, 37, 4, K::Dimension, {"A1", "B1", "TR1", "FIZ1", "FMASS1", "PSIR10", "XF1", "XR1", "YS1"}},
    {38, 46, 5, K::Dimension, {"A2", "B2", "TR2", "FIZ2", "FMASS2", "PSIR20", "XF2", "XR2", "YS2"}},
    {47, 50, 6, K::Cornering, {"CSTF1(1)", "CSTF1(2)", "CSTF1(3)", "CSTF1(4)"}},
    {51, 54, 7, K::Cornering, {"CSTF2(5)", "CSTF2(6)", "CSTF2(7)", "CSTF2(8)"}},
    {55, 57, 8, K::None, {"TBTQ1", "TETQ1", "TINCQ1"}},
    {58, 60, 9, K::None, {"TBTQ2", "TETQ2", "TINCQ2"}},
    {61, 63, 10, K::None, {"TBPSF1", "TEPSF1", "TINCP1"}},
    {64, 66, 11, K::None, {"TBPSF2", "TEPSF2", "TINCP2"}},
    {67, 73, 12, K::None, {"XBP(1)", "YBP(1)", "XBP(2)", "YBP(2)", "XMU1", "XMU2", "CMU"}},
    {74, 80, 13, K::None, {"DELPSO", "DELRHO", "ALAMB", "ZETAV", "AKV(1)", "AKV(2)", "AMU"}},
    {81, 86, 14, K::None, {"C0(1)", "C1(1)", "C2(1)", "C0(2)", "C1(2)", "C2(2)"}},
    {87, 95, 80, K::Dimension, {"CDC-1", "L.1", "D.1", "C1.1", "C2.1", "C3.1", "C4.1", "C5.1", "C6.1"}},
    {96, 104, 85, K::Dimension, {"CDC-2", "L.2", "D.2", "C1.2", "C2.2", "C3.2", "C4.2", "C5.2", "C6.2"}},
    {105,
     113,
     87,
     K::None,
     {"XREST1", "YREST1", "PSIREST1", "AangleREST1", "", "XREST2", "YREST2", "PSIREST2", "AangleREST2"}},
    {121,
     128,
     15,
     K::None,
     {"PSIB(1)", "PSIB(2)", "PSIB(3)", "PSIB(4)", "PSIBI(1)", "PSIBI(2)", "PSIBI(3)", "PSIBI(4)"}},
    {129,
     137,
     24,
     K::Spacing,
     {"Ydual(1)", "Ydual(2)", "Ydual(3)", "Ydual(4)", "Tandem(1)", "Tandem(2)", "Tandem(3)", "Tandem(4)",
      "TireRadius"}},
    {138, 138, 91, K::None, {"DelVmin"}},
    {139, 146, 96, K::Dimension, {"CCIX1", "CCIY1", "CCIX2", "CCIY2", "CCIX1-2", "CCIY1-2", "CCIX2-2", "CCIY2-2"}},
    {147,
     155,
     24,
     K::Spacing,
     {"FRadius(1)", "RRadius(1)", "TRadius(1)", "FRadius(2)", "RRadius(2)", "TRadius(2)", "FRadius(3)", "RRadius(3)",
      "TRadius(3)"}},
    {156, 164, 16, K::None, {"TSBEG", "TSWIND", "FSOPO", "XSPI", "YSPI", "AKSP", "DELSPM", "Qembed", "AKSP2"}},
    {165,
     173,
     86,
     K::None,
     {"XIMPACT1", "YIMPACT1", "PSIIMPACT1", "AangleIMPACT1", "", "XIMPACT2", "YIMPACT2", "PSIIMPACT2",
      "AangleIMPACT2"}},
};

struct KindOf {
    std::initializer_list<int> fields;
    K kind;
};

// Kinds that differ from their range's.
const KindOf Kinds[] = {
    {{7, 21, 22, 27, 28}, K::Speed},
    {{17, 18, 23, 24, 67, 68, 69, 70, 105, 106, 110, 111, 165, 166, 170, 171}, K::Position},
    {{32, 41}, K::Inertia},
    {{33, 42}, K::Mass},
    {{34, 43}, K::None},  // rear axle steer angle
    {{87, 96}, K::None},  // the damage codes
    {{159, 160, 162, 163}, K::Dimension},
    {{73}, K::FrictionVelocity},
    {{75, 77}, K::Centimetre},
    {{76, 161, 164}, K::LinearStiffness},
    {{78, 79}, K::AreaStiffness},
};

// Slots that no range covers, 0 and 114 to 120, get only their index and keep an empty name, card
// 0 and kind None.
std::array<CardFieldInfo, FieldSlots> BuildTable() {
    std::array<CardFieldInfo, FieldSlots> t{};
    for (int i = 0; i < FieldSlots; ++i) t[std::size_t(i)].index = i;
    for (const Range& r : Ranges) {
        int i = r.first;
        for (const char* n : r.names) {
            CardFieldInfo& f = t[std::size_t(i)];
            f.name = QString::fromLatin1(n);
            f.card = r.card;
            f.kind = r.kind;
            ++i;
        }
    }
    // Must follow the pass over the ranges, which writes a kind into each field it names. Field 33
    // (FMASS1) first becomes Dimension with the rest of card 4 and only here Mass.
    for (const KindOf& k : Kinds)
        for (int i : k.fields) t[std::size_t(i)].kind = k.kind;
    return t;
}

// Built at the first call and kept until the program ends, so references into it stay valid for
// callers that hold on to them.
const std::array<CardFieldInfo, FieldSlots>& Table() {
    static const std::array<CardFieldInfo, FieldSlots> table = BuildTable();
    return table;
}

}  // namespace

// The range is tested before the cast, since a negative index would turn into a huge unsigned one.
// Index 0 gives the empty info as well, because fields start at 1.
const CardFieldInfo& CardField(int index) {
    static const CardFieldInfo none{};
    if (index < FirstField || index > LastField) return none;
    return Table()[std::size_t(index)];
}

// For card 14, second 1, slot 2 the block starting at 84 applies, and 84 + 2 gives field 86,
// C2(2). Slot 3 of the same line gives 0, as the block holds three fields.
int FieldAtCardSlot(int card, int second, int slot) {
    if (slot < 0 || slot >= 9 || (second != 0 && second != 1)) return 0;
    // The first field of each card that carries fields, and how many it carries.
    struct Block {
        int card, second, first, count;
    };
    // Card 14 is a single range in the table but two blocks here, because its six fields lie on
    // two lines of three. Cards 15, 16, 91 and 96 have no block, so their fields are found by
    // index or name but not by slot.
    static constexpr Block Blocks[] = {
        {1, 0, 1, 8},   {1, 1, 9, 8},   {2, 0, 17, 6},   {3, 0, 23, 6},   {4, 0, 29, 9},   {5, 0, 38, 9},
        {6, 0, 47, 4},  {7, 0, 51, 4},  {8, 0, 55, 3},   {9, 0, 58, 3},   {10, 0, 61, 3},  {11, 0, 64, 3},
        {12, 0, 67, 7}, {13, 0, 74, 7}, {14, 0, 81, 3},  {14, 1, 84, 3},  {24, 0, 129, 9}, {24, 1, 147, 9},
        {80, 0, 87, 9}, {85, 0, 96, 9}, {86, 0, 165, 9}, {87, 0, 105, 9},
    };
    for (const Block& b : Blocks)
        if (b.card == card && b.second == second) {
            // The count check below keeps a slot from running into the next card: slot 6 of card 2
            // would be 17 + 6 = 23, which is the first field of card 3.
            const int i = b.first + slot;
            // The fifth slot of cards 86 and 87 is blank: no field lies there.
            return slot < b.count && !CardField(i).name.isEmpty() ? i : 0;
        }
    return 0;
}

int FieldIndexOf(QStringView name) {
    // Blank slots have empty names in the table, so without this test an empty name would match
    // field 109.
    if (name.isEmpty()) return 0;
    for (int i = FirstField; i <= LastField; ++i)
        if (Table()[std::size_t(i)].name == name) return i;
    return 0;
}

}  // namespace molvane::smac
