// The path-intrusion windows' read step on arbitrary bytes: the ".pia" reader (inputs
// of even length) or the ".pin" reader (odd length) into the typed case, then the solve
// the refresh runs; what is read is written again and reads back to the same file. One
// input in four also forms the texts the window shows, one in eight the night-time
// sight line and its texts.
#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/common/sight_line.h"
#include "driver_response/path_intrusion/path_intrusion_file.h"
#include "driver_response/path_intrusion/path_intrusion_model.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::pia;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    {
        const Variant v = size % 2 ? Variant::Side : Variant::Front;
        PathIntrusionCase c;
        CaseReader reader(bytes);
        ReadPathIntrusionFile(reader, c, v);
        for (int n = PrimarySpeed; n <= LastValueInput(v); ++n) {
            fuzz::RequireFinite(c.in(n).or0(), "a value read is finite");
            Require(c.in(n).blank() || !IsBlankMarker(c.in(n).or0()), "the blank marker reads as a blank value");
        }
        Require(c.in(EccentricityInput).or0() >= 0 && c.in(EccentricityInput).or0() <= 50,
                "the eccentricity is held to 0 to 50");
        fuzz::RequireFinite(c.threshold, "the threshold is finite");
        fuzz::RequireFinite(c.headlightHeight.or0(), "the height is finite");

        CaseWriter first;
        WritePathIntrusionFile(first, c, v);
        PathIntrusionCase again;
        CaseReader back(first.bytes());
        ReadPathIntrusionFile(back, again, v);
        CaseWriter second;
        WritePathIntrusionFile(second, again, v);
        Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

        const PathIntrusionResult r = ComputeDriverResponse(c, v, s);
        if (size % 4 == 0) {
            for (const QString& t : OutputTexts(r, c, s)) {
                Require(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive),
                        "no text shows a value that is no number");
                Require(!t.contains(QLatin1String("inf"), Qt::CaseInsensitive), "no text shows an infinite value");
            }
        }
        if (r.solved()) {
            for (const ImpactRow& row : r.rows)
                for (const Quantity* q : {&row.vehicle, &row.intruder, &row.time})
                    fuzz::RequireFinite(q->or0(), "a Data To Impact value is finite");
        }
        if (size % 8 == 0) {
            const duver3::SightLine l = SightLineOf(c);
            (void)duver3::SightLineTextsOf(l, s);
        }
    }
    return 0;
}
