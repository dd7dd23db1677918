/*
 * Builds the starting case and derives from a case what the window shows: field texts by index,
 * values by name and vehicle lengths, all read from CardValues and so in the units shown.
 */
#include "smac/deck/smac_model.h"

#include <QtCore/QLocale>
#include <cmath>

#include "core/card_deck.h"
#include "core/number_format.h"

namespace molvane::smac {

double SmacCase::shown(QStringView name) const {
    const int i = FieldIndexOf(name);
    return i > 0 ? CardValues[std::size_t(i)] : 0;
}

SmacCase NewSmacCase() {
    SmacCase c;
    // Restitution C0, C1 and C2 of vehicle 1 (and 2), then of vehicle 2; the
    // collision criteria PSIB / PSIBI: not converted in any unit system.
    const std::pair<int, double> start[] = {{81, 0.04606},   {82, 0.0017547},   {83, 0.000016711}, {84, 0.04606},
                                            {85, 0.0017547}, {86, 0.000016711}, {121, 70},         {122, 110},
                                            {123, 250},      {124, 290},        {125, 10},         {126, 170},
                                            {127, 190},      {128, 350}};
    // Both arrays need the value: a whole-deck pass refills CardValues from DeckValues and would
    // turn a constant set only there into 0.
    for (const auto& [i, v] : start) c.CardValues[std::size_t(i)] = c.DeckValues[std::size_t(i)] = v;
    return c;
}

QString ShownText(const SmacCase& c, int index) {
    // The codes come before the range test because 87 and 96 lie inside it and would show their
    // numeric slots.
    if (index == CdcField1) return c.CdcCodes[0];
    if (index == CdcField2) return c.CdcCodes[1];
    if (index < FirstField || index > LastField) return {};
    return CardNumberCaption(c.CardValues[std::size_t(index)]);
}

QString CardNumberCaption(double value) {
    constexpr qsizetype Longest = 20;
    const QString plain = PlainNumberText(value);
    if (plain.size() <= Longest) return plain;
    // The C locale keeps the decimal point whatever the user's locale.
    return QLocale::c().toString(value, 'g', 15);
}

std::array<double, 4> VehicleLengthsOf(const SmacCase& c, int places) {
    auto v = [&](int i) { return c.CardValues[std::size_t(i)]; };
    std::array<double, 4> l{v(field::A1) + v(field::B1), v(field::XF1) + std::fabs(v(field::XR1)),
                            v(field::A2) + v(field::B2), v(field::XF2) + std::fabs(v(field::XR2))};
    // Cutting after the sum keeps the parts' decimals: 1.06 + 1.06 at one place gives 2.1, not
    // 2.0.
    for (double& x : l) FormatDecimalsAt(x, places);
    return l;
}

}  // namespace molvane::smac
