#include "momentum/lowspeed/low_speed_file.h"

#include <array>

#include "core/case_file.h"
#include "core/quantity.h"
#include "momentum/lowspeed/low_speed_model.h"

namespace molvane::lsc {

namespace {

// The case's fields in file order, after the marker; the spare slot (6) is nullptr.
template <class Case, class Q>
std::array<Q*, 8> LscFields(Case& c) {
    return {&c.friction, &c.deltaT, &c.restitution, &c.weight1, &c.weight2, nullptr, &c.deltaV1, &c.deltaV2};
}

}  // namespace

void WriteLscFile(CaseWriter& w, const LowSpeedCase& c) {
    w.numberLine(DefaultFormatMarker);
    for (const Quantity* q : LscFields<const LowSpeedCase, const Quantity>(c)) {
        if (q)
            w.number(*q);
        else
            w.number(c.speedV2);
        w.zone();
    }
}

void ReadLscFile(CaseReader& r, LowSpeedCase& c) {
    double marker = 0;
    r.read(marker);
    for (Quantity* q : LscFields<LowSpeedCase, Quantity>(c)) {
        if (q)
            r.readBlankable(*q);
        else
            r.read(c.speedV2);
    }
}

}  // namespace molvane::lsc
