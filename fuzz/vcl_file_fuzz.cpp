// The lane-change window's read step on arbitrary bytes: the ".vcl" reader into the
// typed case, then the solve the refresh runs and the texts it shows; what is read is
// written again and reads back to the same file.
#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/lane_change/lane_change_file.h"
#include "driver_response/lane_change/lane_change_model.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::vcl;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    VclCase c;
    CaseReader reader(bytes);
    ReadVclFile(reader, c);
    for (int n = InitialSpeed; n <= LastInput; ++n) {
        fuzz::RequireFinite(c.in(n).or0(), "a value read is finite");
        Require(c.in(n).blank() || !IsBlankMarker(c.in(n).or0()), "the blank marker reads as a blank value");
    }
    Require(c.in(EccentricityInput).or0() >= 0 && c.in(EccentricityInput).or0() <= 50,
            "the eccentricity is held to 0 to 50");
    Require(c.lighting >= 1 && c.lighting <= 3 && c.equation >= 1 && c.equation <= 2, "options stay in their groups");

    CaseWriter first;
    WriteVclFile(first, c);
    VclCase again;
    CaseReader back(first.bytes());
    ReadVclFile(back, again);
    CaseWriter second;
    WriteVclFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const VclResult r = SolveLaneChange(c, s);
    for (const QString& t : OutputTexts(r, c, s)) {
        Require(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive), "no text shows a value that is no number");
        Require(!t.contains(QLatin1String("inf"), Qt::CaseInsensitive), "no text shows an infinite value");
    }
    if (r.impact.motion.reached())
        for (const Quantity* q : {&r.impact.impactSpeed, &r.impact.perceptionTime, &r.impact.maneuverTime})
            fuzz::RequireFinite(q->or0(), "a Data To Impact value is finite");
    return 0;
}
