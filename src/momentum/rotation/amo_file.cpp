#include "momentum/rotation/amo_file.h"

#include <array>
#include <cmath>

#include "core/case_file.h"
#include "core/quantity.h"
#include "momentum/rotation/amo_model.h"

namespace molvane::amo {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("amo"), {{}, ReadingOnto<AmoCase>(ReadAmoFile, ShorterFiles::Taken)});

}  // namespace

namespace {

// The six option buttons in file order (lines 41 to 46).
std::array<bool, 6> Options(const AmoCase& c) {
    return {!c.axle, c.axle, !c.counterClockwise, c.counterClockwise, !c.frontDamage, c.frontDamage};
}

// A Boolean of the file: the option pair's second button follows it; an item that
// cannot be read leaves the state as it was.
void ReadOption(CaseReader& r, bool& second, bool isSecond) {
    bool on = false;
    if (!r.readBool(on)) return;
    if (isSecond)
        second = on;
    else if (on)
        second = false;
}

void ReadSlider(CaseReader& r, int& slider) {
    double v = 0;
    if (!r.read(v) || !std::isfinite(v)) return;
    const double n = std::nearbyint(v);  // a half goes to the even neighbour
    if (n >= -10 && n <= 10) slider = int(n);
}

}  // namespace

void WriteAmoFile(CaseWriter& w, const AmoCase& c) {
    w.numberLine(AmoFormatMarker);
    w.boolean(c.inertiaEntered).endLine();
    for (const Quantity& q : c.inputs) w.number(q).zone();
    const auto options = Options(c);
    w.boolean(options[0]).endLine();
    w.boolean(options[1]).endLine();
    for (int r = InertiaRow; r <= MenuRows; ++r) {
        const MenuCells& m = c.cells[size_t(r)];
        for (const Quantity* q : {&m.minimum, &m.maximum, &m.interval}) w.number(*q).endLine();
    }
    for (bool on : options) w.boolean(on).endLine();
    for (int v : {c.sliderScale, c.sliderX, c.sliderY, c.showSliders}) w.numberLine(v);
    w.number(c.rangePercent).endLine();
    w.number(c.intervalPercent).endLine();
}

void ResetAmoCase(AmoCase& c) {
    c = AmoCase{};
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
}

void ReadAmoFile(CaseReader& r, AmoCase& c) {
    double marker = 0;
    r.read(marker);
    bool entered = c.inertiaEntered;
    if (r.readBool(entered)) c.inertiaEntered = entered;
    for (Quantity& q : c.inputs) {
        q = Quantity();
        r.readBlankable(q);
    }
    ReadOption(r, c.axle, false);
    ReadOption(r, c.axle, true);
    for (int row = InertiaRow; row <= MenuRows; ++row) {
        MenuCells& m = c.cells[size_t(row)];
        for (Quantity* q : {&m.minimum, &m.maximum, &m.interval}) {
            *q = Quantity();
            r.readBlankable(*q);
        }
    }
    ReadOption(r, c.axle, false);
    ReadOption(r, c.axle, true);
    ReadOption(r, c.counterClockwise, false);
    ReadOption(r, c.counterClockwise, true);
    ReadOption(r, c.frontDamage, false);
    ReadOption(r, c.frontDamage, true);
    ReadSlider(r, c.sliderScale);
    ReadSlider(r, c.sliderX);
    ReadSlider(r, c.sliderY);
    double check = 0;
    if (r.read(check) && std::isfinite(check)) c.showSliders = check != 0 ? 1 : 0;
    Quantity range, interval;
    r.readBlankable(range);
    r.readBlankable(interval);
    c.rangePercent = range.given() && range.or0() <= 100 ? range : Quantity(5.0);
    c.intervalPercent = interval.given() && interval.or0() <= 200 ? interval : Quantity(1.0);
}

}  // namespace molvane::amo
