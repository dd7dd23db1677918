#pragma once
// The digital momentum window's own display units. The window shows every speed in
// the unit of its "Display Units:" buttons (independent of the program-wide speed
// options, which only preset the choice) and every weight in kg when m/s or K/H is
// chosen, else in lb. The factors are the program's (core/units.h); only the choice
// of unit is the window's.
//
// Number texts of the window:
//  - a typed number is read leniently (Val: blanks ignored, stops at the first
//    character that cannot continue the number, no number reads as 0);
//  - a taken input is echoed cut to the display precision in shortest plain form
//    ("10", "12.3456", ".5");
//  - a result box shows the fixed-decimal text ("60.0000"), followed directly by the
//    unit label when it has one ("12.3456  M/H"); a value that could not be formed
//    (absent or not finite) shows as an empty box.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <optional>

namespace molvane {
struct NumberFormat;
struct Settings;
}  // namespace molvane

namespace molvane::dlm {

// The buttons `Option1`(0..4), by index.
enum class DisplayUnit : int { NMH = 0, Fps = 1, Mph = 2, Mps = 3, Kph = 4 };
inline constexpr int DisplayUnitCount = 5;

// The button's caption ("NM/H", "f/s", "M/H", "m/s", "K/H").
QString DisplayUnitCaption(DisplayUnit u);
// The unit label put after a speed: " NM/H", "  f/s", "  M/H", "  m/s", "  K/H".
QString SpeedLabel(DisplayUnit u);
// Display-unit value per ft/s.
double SpeedFactor(DisplayUnit u);
// A button index 0..4 as a unit; any other index gives none.
std::optional<DisplayUnit> DisplayUnitFromIndex(int index);

// The button a window starts with: the configured primary speed unit (CfgOpt 51 for
// NM/H, 1..4 for the others, tested 0..4 so a later set option wins); f/s when
// no primary speed unit is configured (the converters then change nothing).
DisplayUnit DisplayUnitFromSettings(const Settings& s);

// `SpeedToDisplayUnit`, `SpeedFromDisplayUnit`: ft/s <-> display unit.
double SpeedToDisplayUnit(double fps, DisplayUnit u);
double SpeedFromDisplayUnit(double shown, DisplayUnit u);
// True under m/s and K/H: weights are shown and typed in kg.
bool WeightInKg(DisplayUnit u);
// `WeightToDisplayUnit`, `WeightFromDisplayUnit`: lb <-> kg under m/s and K/H
// (kg = lb / 2.2045855), unchanged otherwise.
double WeightToDisplayUnit(double lb, DisplayUnit u);
double WeightFromDisplayUnit(double shown, DisplayUnit u);

// The value when finite; none otherwise (a box then shows nothing).
std::optional<double> FiniteOrNone(double v);

// ---- Number texts -------------------------------------------------------------------------

// A typed number, read leniently; 0 when the text holds none.
double ReadNumber(QStringView text);
// The echo of a taken input: cut to the precision, shortest plain form ("10",
// "12.3456", ".5", "-40"). Empty for a value that is not finite.
QString EchoText(double value, NumberFormat fmt);
// A result box without a unit: the trimmed fixed-decimal text ("60.0000",
// "1000.0000", "-.5000"); empty for an absent or non-finite value.
QString ResultText(std::optional<double> value, NumberFormat fmt);
// A speed result box: the speed (ft/s) in the display unit, its trimmed
// fixed-decimal text and the unit label ("52.1385 NM/H" is "52.1385" + " NM/H");
// empty for an absent or non-finite value.
QString SpeedResultText(std::optional<double> fps, DisplayUnit u, NumberFormat fmt);
// A speed box without label (the departure speed boxes 19 and 20).
QString SpeedBoxText(std::optional<double> fps, DisplayUnit u, NumberFormat fmt);
// A weight box (17, 18): the weight (lb) in the display weight unit, trimmed
// fixed-decimal text ("453.6000" for 1000 lb under m/s).
QString WeightBoxText(std::optional<double> lb, DisplayUnit u, NumberFormat fmt);
// An angle box as the PDOF boxes show it: FormatDecimals text as it comes, the
// value cut in place (the later drawing uses the cut angle). Empty when not finite.
QString AngleBoxText(double& degrees, NumberFormat fmt);

}  // namespace molvane::dlm
