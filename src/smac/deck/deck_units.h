#pragma once
// The three deck unit systems of the SMAC window and the conversions between a case's
// two value arrays: DeckValues always in DEFAULT units (ft, mph, in, lb, lb per
// degree), CardValues in the shown system DeckUnits (DEFAULT; ORIGINAL, the engine's
// in, in/s, lb*s^2/in, lb per radian; METRIC). The configured display units of the
// other windows play no part here.
//
// The engine-input filters turn a shown field text into the engine's own units,
// whatever the deck units: the engine reads nothing else. Each value keeps every digit
// its 8 deck columns hold, so the engine computes with the value the user typed.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <optional>

#include "smac/deck/smac_model.h"

namespace molvane::smac {

// "DEFAULT", "ORIGINAL", "METRIC": the header word.
QString UnitSystemWord(DeckUnitSystem units);
// "Default", "Original", "Metric": the caption of the units buttons.
QString UnitSystemCaption(DeckUnitSystem units);
// The system a header word names, by its first six characters in any letter case
// ("DEFAUL", "ORIGIN", "METRIC"); none for any other word.
std::optional<DeckUnitSystem> UnitSystemOfWord(QStringView word);

// What a DEFAULT value of the kind is multiplied by to give its value in `units`.
double FactorFromDefault(FieldKind kind, DeckUnitSystem units);
// The same for a field index (1 for the damage codes and indices without a card).
double FieldFactor(int index, DeckUnitSystem units);

// Whole-deck passes: CardValues from DeckValues, every index but 87 and 96.
void CopyDeckToDisplay(SmacCase& c);         // DEFAULT: a plain copy
void ConvertCardFieldsDefault(SmacCase& c);  // DEFAULT to ORIGINAL
void ConvertCardFieldsMetric(SmacCase& c);   // DEFAULT to METRIC
// The pass of the case's own DeckUnits.
void ShowDeckInUnits(SmacCase& c);
// Changes the shown system and converts every field into it; DeckValues stay.
void ChangeDeckUnits(SmacCase& c, DeckUnitSystem units);

// Single-field conversions after CardValues(i) changed: DeckValues(i) from it.
// Nothing for 87 and 96 or an index outside 1..173.
void CopyCardFieldToDeck(SmacCase& c, int index);  // DEFAULT shown
void CardFieldToDisplay(SmacCase& c, int index);   // ORIGINAL shown
void CardFieldToMetric(SmacCase& c, int index);    // METRIC shown
// Stores a shown value: CardValues(i) = value, then the conversion of DeckUnits.
void StoreCardField(SmacCase& c, int index, double value);

// The unit caption shown beside a field ("(ft)", "(lb/radian)", "(sec)"); empty for
// fields shown without one.
QString FieldUnitCaption(int index, DeckUnitSystem units);

// The engine-input filters, one per kind of converted field.
enum class EngineFilter {
    Speed,            // 7, 21, 22, 27, 28
    Position,         // 17, 18, 23, 24, 67-70
    Dimension,        // 29-31, 35-40, 44-46, and the damage data of cards 80 and 85
    Inertia,          // 32, 41
    Mass,             // 33, 42
    Stiffness,        // 47-54
    DepthCm,          // 75
    LinearStiffness,  // 76
    VelocityCm,       // 77
    AreaStiffness,    // 78, 79
};
// A shown value in `units` converted into the engine's units.
double ToEngineUnits(EngineFilter filter, double value, DeckUnitSystem units);
// The filter on a field text: its leading number, converted, as the text of one engine
// field (EngineFieldText): 3000 lb in DEFAULT gives "7.763975", 1 mph "17.6".
QString FilterTextToEngine(EngineFilter filter, QStringView text, DeckUnitSystem units);
// A value in the engine's units as the text of one 8-column field: its plain decimal
// form cut to the 8 columns, without the zeros a cut can leave at its end
// (7.7639751552 -> "7.763975", -8594.366927 -> "-8594.36", 1e-9 -> "0"). A whole part
// longer than the columns takes the power form the engine also reads
// (-114591559.3 -> "-.1145+9"), so no value is cut into another one. The project deck
// writes its shown values so too, some with a zero before the point ("0.5").
// Every value the deck writes is first taken as what it means (MeantValue), so the
// error of a conversion never shows in the columns: 45 lb/in2 typed as 31.0264078174
// N/cm2 is written "45.0", not "44.99999".
QString EngineFieldText(double value, bool zeroBeforePoint = false);
// A value rounded to 11 significant digits: more than the 8 columns of a field ever
// keep, and fewer than the digits a conversion's error reaches, that of a value typed
// to 12 digits included (44.99999999994 -> 45, while 44.999999999 stays). Infinities
// and NaN as given.
double MeantValue(double value);

// A deck position (ft, in or m) in feet: 24 in -> 2 ft, 1 m -> 3.28084 ft.
double DeckLengthToFeet(double value, DeckUnitSystem units);
// A deck dimension (in, or mm in METRIC) in inches: 254 mm -> 10 in.
double CrushDepthToInches(double value, DeckUnitSystem units);

// The recommended range of ALAMB (LAMBDA, card 13 field 3) with K the larger layer
// stiffness AKV(1) or AKV(2): at most 0.25 x K and at least DELRHO x K + 1. Its
// constants are those of the DEFAULT units (in, lb/in, lb/in^2), so the range is formed
// from the DEFAULT values and given in the units shown: a deck shown in METRIC meets it
// or misses it as it does in inches.
struct AlambRange {
    bool akv1Larger = false;          // K is AKV(1); else AKV(2), also when both are equal
    double minimum = 0, maximum = 0;  // in the shown unit of ALAMB
};
AlambRange AlambRangeOf(const SmacCase& c);

}  // namespace molvane::smac
