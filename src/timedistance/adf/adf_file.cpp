#include "timedistance/adf/adf_file.h"

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "timedistance/adf/adf_model.h"

namespace molvane::adf {

void WriteAdfCase(CaseWriter& w, const AdfCase& c) {
    w.number(DefaultFormatMarker).endLine();
    for (int i = 1; i <= adf::InputCount; ++i) w.number(c.values[size_t(i)]).zone();
}

AdfCase ReadAdfCase(CaseReader& r, std::int16_t* marker) {
    AdfCase c;
    std::int16_t format = 0;
    if (r.read(format) && marker) *marker = format;
    for (int i = 1; i <= adf::InputCount; ++i) {
        double v = BlankMarker;
        r.read(v);
        if (!IsBlankMarker(v)) c.values[size_t(i)] = v;
    }
    std::optional<double>& range = c.values[adf::Range];
    if (!range || *range > 100) {
        range = AdfDefaultRange;
        c.rangeDefaulted = true;
    }
    return c;
}

QString LoadedInputText(int index, double value, const Settings& s) {
    const bool speed = index == 1 || index == 2 || (index >= 5 && index <= 8);
    const bool length = index == 3 || index == 9 || index == 10;
    if (speed || length) {
        double shown = speed ? FmtSpeedPrimary(value, s).display : FmtLengthFt(value, s).display;
        FormatDecimals(shown, s);
        return NumberText(shown);
    }
    return NumberText(value);
}

}  // namespace molvane::adf
