/*
 * Converts speeds held in ft/s and weights held in lb to and from the chosen display unit, and
 * forms the texts of the window's boxes. One table supplies caption, label and factor, so the
 * three cannot disagree about a unit. The result texts build on one another: SpeedResultText adds
 * a label to SpeedBoxText, which converts and leaves the formatting to ResultText.
 */
#include "momentum/digital/dlm_units.h"

#include <cmath>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/unit_factors.h"
#include "core/units.h"

namespace molvane::dlm {

namespace {

struct DlmUnitRow {
    const char* caption;
    const char* label;
    double perFps;
};

// By button index. The labels keep their blanks: two before the short units, one
// before " NM/H", so "12.3456" + label reads "12.3456  M/H".
const DlmUnitRow& DlmUnitRowOf(DisplayUnit u) {
    // The rows must stay in the order of DisplayUnit's values, because the enum value is the
    // index. Under M/H, 88 ft/s gives 88 * 3600 / 5280 = 60.
    static const DlmUnitRow rows[DisplayUnitCount] = {
        {"NM/H", " NM/H", 3600 / unit::FtPerNauticalMile},
        {"f/s", "  f/s", 1},
        {"M/H", "  M/H", 3600.0 / 5280.0},
        {"m/s", "  m/s", unit::CmPerFt / 100},
        {"K/H", "  K/H", unit::CmPerFt / 100000 * 3600},
    };
    const int i = static_cast<int>(u);
    // A value outside the enum falls back to the f/s row, whose factor 1 leaves speeds unchanged.
    return rows[i >= 0 && i < DisplayUnitCount ? i : 1];
}

// Presence is tested first, so an empty optional is never dereferenced.
bool DlmFinite(std::optional<double> v) { return v && std::isfinite(*v); }

// The trimmed fixed-decimal text of a finite value.
QString DlmFixedText(double v, NumberFormat fmt) { return FormatDecimals(v, fmt).trimmed(); }

}  // namespace

QString DisplayUnitCaption(DisplayUnit u) { return QString::fromLatin1(DlmUnitRowOf(u).caption); }
QString SpeedLabel(DisplayUnit u) { return QString::fromLatin1(DlmUnitRowOf(u).label); }
double SpeedFactor(DisplayUnit u) { return DlmUnitRowOf(u).perFps; }

std::optional<DisplayUnit> DisplayUnitFromIndex(int index) {
    if (index < 0 || index >= DisplayUnitCount) return std::nullopt;
    return static_cast<DisplayUnit>(index);
}

DisplayUnit DisplayUnitFromSettings(const Settings& s) {
    // The tests below are not exclusive: with both SpeedKnots and SpeedMph on, the result is Mph.
    DisplayUnit u = DisplayUnit::Fps;
    if (s.on(opt::SpeedKnots)) u = DisplayUnit::NMH;
    if (s.on(opt::SpeedFps)) u = DisplayUnit::Fps;
    if (s.on(opt::SpeedMph)) u = DisplayUnit::Mph;
    if (s.on(opt::SpeedMps)) u = DisplayUnit::Mps;
    if (s.on(opt::SpeedKph)) u = DisplayUnit::Kph;
    return u;
}

double SpeedToDisplayUnit(double fps, DisplayUnit u) { return u == DisplayUnit::Fps ? fps : SpeedFactor(u) * fps; }
double SpeedFromDisplayUnit(double shown, DisplayUnit u) {
    return u == DisplayUnit::Fps ? shown : shown / SpeedFactor(u);
}

bool WeightInKg(DisplayUnit u) { return u == DisplayUnit::Mps || u == DisplayUnit::Kph; }
double WeightToDisplayUnit(double lb, DisplayUnit u) { return WeightInKg(u) ? lb / unit::LbPerKg : lb; }
double WeightFromDisplayUnit(double shown, DisplayUnit u) { return WeightInKg(u) ? shown * unit::LbPerKg : shown; }

std::optional<double> FiniteOrNone(double v) {
    if (std::isfinite(v)) return v;
    return std::nullopt;
}

double ReadNumber(QStringView text) {
    const double v = Val(text);
    // Keeps NaN and infinity out of the values taken from typed text.
    return std::isfinite(v) ? v : 0;
}

QString EchoText(double value, NumberFormat fmt) {
    if (!std::isfinite(value)) return {};
    return TrimmedNumberText(value, fmt);
}

QString ResultText(std::optional<double> value, NumberFormat fmt) {
    return DlmFinite(value) ? DlmFixedText(*value, fmt) : QString();
}

QString SpeedBoxText(std::optional<double> fps, DisplayUnit u, NumberFormat fmt) {
    if (!DlmFinite(fps)) return {};
    // ResultText tests the value again, which matters because a huge finite speed can overflow
    // when multiplied by a factor above 1, as under K/H; the box is then empty.
    return ResultText(SpeedToDisplayUnit(*fps, u), fmt);
}

QString SpeedResultText(std::optional<double> fps, DisplayUnit u, NumberFormat fmt) {
    const QString number = SpeedBoxText(fps, u, fmt);
    // An empty number stays empty, so a unit label never stands alone.
    return number.isEmpty() ? number : number + SpeedLabel(u);
}

QString WeightBoxText(std::optional<double> lb, DisplayUnit u, NumberFormat fmt) {
    if (!DlmFinite(lb)) return {};
    return ResultText(WeightToDisplayUnit(*lb, u), fmt);
}

// A non-finite angle is left as it is, and the text is not trimmed as it is in ResultText.
QString AngleBoxText(double& degrees, NumberFormat fmt) {
    if (!std::isfinite(degrees)) return {};
    return FormatDecimals(degrees, fmt);
}

}  // namespace molvane::dlm
