#pragma once
// The card field editor of the SMAC window as a model, without a window: which card
// fields have a value label and on which panel, the Enter/Down/Up walk through them for
// one or two vehicles with or without the page of cards 80/85, what a field's 8 columns
// carry, the cap of 50 entries, and what a field then shows (the ALAMB range mark). The
// window binds each field as a row of its binding table, whose rules decide what a
// typed text holds.

#include <QtCore/QString>
#include <optional>
#include <vector>

#include "core/number_format.h"
#include "smac/deck/smac_model.h"

namespace molvane::smac {

// The subtitle's input (the deck's "*SUBTITLE=" line); card field n is input n.
inline constexpr int SubtitleField = 0;

// Whether card field `index` (0..173) has a value label on one of the card panels or
// option pages: every index but 109, 114 and 115 (no deck carries them), 116..128
// (the card 15 angles, shown only), 129..164 (kept in the option pages' own labels)
// and 169.
bool HasCardLabel(int index);
// The panel (card panel 0..8, 10 for the cards 80/85 page, 14 for the cards 86/87
// page) a field's label lies on; none for a field without an editable label.
std::optional<int> PanelOfField(int index);

// The state the walk depends on.
struct WalkState {
    bool twoVehicles = true;
    bool damagePageShown = false;  // the page of cards 80 and 85 is on show
};
// The field Enter or Down moves to from `current`, and the field Up moves to.
int NextCardField(int current, const WalkState& s);
int PreviousCardField(int current, const WalkState& s);
// Every field the walk visits from the subtitle on, in order (Enter/Down order). The
// label-less index 109 is left out: the walk passes straight from 108 to 110.
std::vector<int> CardFieldWalk(const WalkState& s);

// The third time field of table t (57, 60, 63, 66) and the table of a third field (0
// for any other field).
inline int ThirdTimeField(int table) { return 3 * table + 54; }
int TableOfThirdField(int index);
// The most entries a table in the "#Entries" state takes.
inline constexpr int MaxTableEntries = 50;

// Whether card field `index` can carry `value` in its 8 deck columns: its whole part,
// sign included, must fit them (up to 99999999, down to -9999999), since a longer
// number would be cut to another one. The restitution constants of card 14 are
// written with a power of ten and carry any value a deck reads back (LargestCardValue
// in size).
bool CardFieldHolds(int index, double value);
// The same for any plain 8-column field (a wheel table's entry).
bool CardColumnsHold(double value);
bool IsRestitutionConstant(int index);
// Whether card field `index` is a time step of the run (the intervals DTTRAJ, DTCOLL,
// DTCOLT and DTPRNO of card 1, a table's third time field): the run steps by every
// digit of it, however few decimals the window shows elsewhere.
bool IsTimeStep(int index);
// Why a field refused a value it cannot carry (without an index: an 8-column field's).
QString CardFieldLimitReason();
QString CardFieldLimitReason(int index);

// The ALAMB check of card 13: the shown value is plausible within AlambRangeOf, from
// DELRHO x K + 1 to 0.25 x K, K the larger AKV. With the minimum above the maximum
// every value is marked.
struct AlambCheck {
    bool marked = false;
    double minimum = 0, maximum = 0;
    QString tip;  // the ALAMB label's tool tip
};
inline const QString AlambTip =
    QStringLiteral("ALAMB or LAMBDA - Maximum Allowable Differential between Radial Force Vectors");
AlambCheck CheckAlamb(const SmacCase& c);
// Whether showing `value` in field `index` decides the ALAMB mark again (a nonzero
// value of DELRHO, ALAMB, ZETAV, AKV(1) or AKV(2)).
bool RechecksAlamb(int index, double value);

// A shown value cut to the configured decimals (1.23456 -> 1.2345 with four), as a
// change of units shows every field.
double TruncatedShown(double value, NumberFormat places);

// The input button's next unit system: DEFAULT -> ORIGINAL -> METRIC -> DEFAULT.
DeckUnitSystem NextUnitSystem(DeckUnitSystem u);

}  // namespace molvane::smac
