/*
 * Decides where the field walk goes next, which panel a field belongs to, and what a field
 * accepts. NextCardField and PreviousCardField wrap two private step functions and take the
 * window's state as an argument, so nothing is remembered between calls; CardFieldWalk repeats the
 * forward step until it is back at the subtitle. The remaining functions answer from the index,
 * value or deck passed in.
 */
#include "smac/editor/card_editor.h"

#include <cmath>

#include "core/card_deck.h"
#include "core/number_text.h"
#include "smac/deck/deck_units.h"

namespace molvane::smac {

namespace {

bool In(int v, int lo, int hi) { return v >= lo && v <= hi; }

// The last field of the walk; the label-less field between the two vehicles' rest
// positions, which the walk passes over.
constexpr int LastWalkField = 113, NoLabelField = 109;

// Works on `i`, the field before the one to be reached: a jump sets `i` just short of its target
// and the final + 1 lands on it. With one vehicle, 22 would step to 23, so `i` becomes 28 and the
// result is 29.
int StepForward(int i, const WalkState& s) {
    if (i + 1 > LastWalkField) i = -1;
    if (s.damagePageShown) {
        if (In(i + 1, 47, 87)) i = 86;
    } else if (i + 1 > 86) {
        i = -1;
    }
    if (!s.twoVehicles) {
        const int a = i + 1;
        if (In(a, 23, 28)) i = 28;
        if (In(a, 38, 46)) i = 46;
        if (In(a, 51, 54)) i = 54;
        if (In(a, 58, 60)) i = 60;
        if (In(a, 64, 66)) i = 66;
        if (In(a, 74, 86)) i = -1;
    }
    return i + 1;
}

// The mirror of StepForward, with `i` held one above the target. Jumps can chain: from 87 with the
// page shown and one vehicle, `i` becomes 47, then 46 falls in 38..46, `i` becomes 38 and the
// result is 37.
int StepBack(int i, const WalkState& s) {
    if (i - 1 < 0) i = LastWalkField + 1;
    if (s.damagePageShown) {
        if (In(i - 1, 47, 86)) i = 47;
    } else if (i - 1 > 86) {
        i = 87;
    }
    if (!s.twoVehicles) {
        const int b = i - 1;
        if (In(b, 23, 28)) i = 23;
        if (In(b, 38, 46)) i = 38;
        if (In(b, 51, 54)) i = 51;
        if (In(b, 58, 60)) i = 58;
        if (In(b, 64, 66)) i = 64;
        if (In(b, 74, 86)) i = 74;
    }
    return i - 1;
}

}  // namespace

bool HasCardLabel(int index) {
    if (!In(index, 0, LastField)) return false;
    // 114 and 115 stand beside "(In)" and "(Out)"; no deck carries them, so the unit
    // buttons take their place.
    return index != NoLabelField && index != 114 && index != 115 && !In(index, 116, 164) && index != 169;
}

std::optional<int> PanelOfField(int index) {
    if (!HasCardLabel(index)) return std::nullopt;
    if (index == 0) return 0;
    if (In(index, 1, 16)) return 1;
    // Pairs of a panel's last field and its number, in ascending order, because the first pair
    // that reaches the index wins: 60 passes 28, 46 and 54 and stops at 66, panel 5.
    const std::pair<int, int> panels[] = {{28, 2}, {46, 3}, {54, 4}, {66, 5}, {73, 6}, {80, 7}, {86, 8}, {104, 10}};
    for (const auto& [last, panel] : panels)
        if (index <= last) return panel;
    return 14;  // the rest and impact positions, 105..113 and 165..173
}

int NextCardField(int current, const WalkState& s) {
    const int next = StepForward(current, s);
    return next == NoLabelField ? StepForward(next, s) : next;
}

int PreviousCardField(int current, const WalkState& s) {
    const int previous = StepBack(current, s);
    return previous == NoLabelField ? StepBack(previous, s) : previous;
}

std::vector<int> CardFieldWalk(const WalkState& s) {
    std::vector<int> walk{SubtitleField};
    // The size limit ends the loop even if a changed step function no longer led back to the
    // subtitle.
    for (int i = NextCardField(SubtitleField, s); i != SubtitleField && walk.size() <= LastWalkField;
         i = NextCardField(i, s))
        walk.push_back(i);
    return walk;
}

bool CardColumnsHold(double value) {
    // Eight digits fill the field; a minus sign takes one of them.
    constexpr double Past = 1e8;
    // `Past` is tied to a width of 8; another width stops the build until the limit is adjusted.
    static_assert(CardFieldWidth == 8);
    // The fraction does not count, so 99999999.9 passes; NaN fails both comparisons and is
    // refused.
    return value < Past && value > -Past / 10;
}

bool CardFieldHolds(int index, double value) {
    if (IsRestitutionConstant(index)) return std::fabs(value) <= LargestCardValue;
    return CardColumnsHold(value);
}

QString CardFieldLimitReason() {
    return QStringLiteral("Too large for its card field (8 columns): from -9999999 to 99999999");
}

QString CardFieldLimitReason(int index) {
    if (IsRestitutionConstant(index))
        return QStringLiteral("Too large for a card value: the deck could not be read again");
    return CardFieldLimitReason();
}

bool IsRestitutionConstant(int index) { return In(index, field::C0V1, field::C0V2 + 2); }

bool IsTimeStep(int index) { return In(index, field::DTTRAJ, field::DTPRNO) || TableOfThirdField(index) != 0; }

int TableOfThirdField(int index) {
    for (int t = 1; t <= WheelTableCount; ++t)
        if (index == ThirdTimeField(t)) return t;
    return 0;
}

AlambCheck CheckAlamb(const SmacCase& c) {
    const AlambRange range = AlambRangeOf(c);
    AlambCheck a;
    a.maximum = range.maximum;
    a.minimum = range.minimum;
    const double alamb = c.CardValues[field::ALAMB];
    // Written as a negation so that NaN is marked too.
    a.marked = !(a.minimum <= alamb && alamb <= a.maximum);
    if (!a.marked)
        a.tip = AlambTip;
    else if (alamb <= a.maximum)
        a.tip = QStringLiteral("Less than Minimum 'Recommended' Differiential (") + NumberText(a.minimum).trimmed() +
                QStringLiteral(")");
    else
        a.tip = QStringLiteral("Exceeds Maximum 'Recommended' Differiential (") + NumberText(a.maximum).trimmed() +
                QStringLiteral(")");
    return a;
}

bool RechecksAlamb(int index, double value) { return In(index, field::DELRHO, field::AKV2) && value != 0; }

// The copy passed by value is cut in place, so the caller's number keeps its digits.
double TruncatedShown(double value, NumberFormat places) {
    FormatDecimalsAt(value, places.places);
    return value;
}

DeckUnitSystem NextUnitSystem(DeckUnitSystem u) {
    switch (u) {
        case DeckUnitSystem::Default:
            return DeckUnitSystem::Original;
        case DeckUnitSystem::Original:
            return DeckUnitSystem::Metric;
        default:
            return DeckUnitSystem::Default;
    }
}

}  // namespace molvane::smac
