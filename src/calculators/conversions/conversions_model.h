#pragma once
// The conversions calculator: a value typed in one unit of a category shown in every
// unit of that category. Eight categories with fixed unit lists and fixed factors
// (speed, linear distance, angle, fraction and decimal lengths, rectangular and polar
// coordinates, acceleration, weight, energy); only the shown decimals come from the
// settings. Pure: the typed case, the values kept from the last run and the
// precision in, the output texts and what the window shows out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solver_support.h"

namespace molvane {
struct NumberFormat;
}  // namespace molvane

namespace molvane::conv {

// The window's inputs (its Label array), named once.
inline constexpr int Value = 1,  // the known value, or the whole number of a fraction
    First = 2,                   // horizontal, angle or rise
    Second = 3,                  // vertical, distance or run
    Numerator = 4, Denominator = 5;

enum Category {
    Speed = 1,
    Distance = 2,
    Angular = 3,
    Fraction = 4,
    Coordinate = 5,
    Acceleration = 6,
    Weight = 7,
    Energy = 8
};
inline constexpr int CategoryCount = 8;
inline constexpr int MaxUnits = 9;

// The known units of the angular entry by rise and run, of the fraction conversions
// to 64ths and of the coordinate entries.
inline constexpr int RiseRun = 7, TenthsOfInch = 4, HundredthsOfFoot = 5, Rectangular = 1, Polar = 2;

// Every caption starts with six blanks, as the option buttons show them.
QString CategoryCaption(int category);
QString CategoryTip(int category);
// The number of known units of a category (0 outside 1..8).
int UnitCount(int category);
// The caption of known unit `unit` (1..9) of `category`; empty beyond its list.
QString UnitCaption(int category, int unit);

// What the user typed and chose. A known unit of 0 (none chosen yet) or beyond the
// category's list converts nothing.
struct ConvertCase {
    int category = Speed;
    int knownUnit = 0;
    Quantity value, first, second, numerator, denominator;
};

// What a run leaves for the next one: the value in the category's base unit and the
// two coordinate pairs (an angle's rise and run live in the rectangular pair).
struct ConvertMemory {
    double base = 0, horizontal = 0, vertical = 0, polarAngle = 0, polarDistance = 0;
};

struct ConvertResult {
    std::array<QString, MaxUnits + 1> outputs{};   // [1..9]: the output texts
    std::array<bool, MaxUnits + 1> outputShown{};  // [1..9]
    bool outputFrameShown = true;                  // hidden while a run of 0 is typed
    bool valueShown = true;                        // input 1
    bool pairShown = false;                        // inputs 2 and 3 with their captions
    bool fractionShown = false;                    // inputs 4 and 5 with their captions
    QString firstCaption, secondCaption;           // over inputs 2 and 3
    QString prompt;                                // under the inputs
    // The typed value is no value of the unit (a sine beyond 1, a length with more
    // decimals than the conversion to 64ths takes): input 1 is blanked.
    bool valueRefused = false;
    ConvertMemory memory;
    // Why a typed value converts to nothing: a sine beyond 1, decimals the conversion
    // does not take, a denominator or run of 0, a conversion beyond any number.
    std::vector<FieldNote> notes;
};

// An output number: six blanks and the number cut to the decimals in its shortest
// form (" 29.3333", " .5", "-2.5"; exponent form from 1E15 on).
QString OutputText(double x, NumberFormat fmt);
// A pair "      " + x + "   :  " + y.
QString PairText(double x, double y, NumberFormat fmt);
// The text of a length in whole inches and 64ths, reduced (" 2 + 19 / 64 +  Inches",
// " 1 / 2  Inches"); empty for 0. A trailing " +" marks a fraction that stopped
// reducing at an odd numerator.
QString InchesAndSixtyFourths(double whole, double sixtyFourths);

// One conversion, as the window runs it after every choice and keystroke. A value
// whose conversion leaves the double range shows no output and says so at its input.
ConvertResult Convert(const ConvertCase& c, const ConvertMemory& kept, NumberFormat fmt);

}  // namespace molvane::conv
