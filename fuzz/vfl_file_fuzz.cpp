// The vehicle-following window's read step on arbitrary bytes: the ".vfl" reader into
// the typed case, the headway the window would enter, then the solve the refresh runs,
// the texts it shows and the range file's values; what is read is written again and
// reads back to the same file. One input in two also forms the texts the window shows,
// one in eight a page of the study grid.
#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/following/following_file.h"
#include "driver_response/following/following_model.h"
#include "fuzz_support.h"
#include "statistics/range/range_file.h"

using namespace molvane;
using namespace molvane::vfl;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    VflCase c;
    CaseReader reader(bytes);
    ReadVflFile(reader, c);
    for (int n = DiscernibleSize; n <= LastInput; ++n) {
        fuzz::RequireFinite(c.in(n).or0(), "a value read is finite");
        Require(c.in(n).blank() || !IsBlankMarker(c.in(n).or0()), "the blank marker reads as a blank value");
    }
    Require(c.in(EccentricityInput).or0() >= 0 && c.in(EccentricityInput).or0() <= 50,
            "the eccentricity is held to 0 to 50");
    Require(c.rsavtChoice >= 1 && c.rsavtChoice <= 4 && c.rsavt == RsavtThresholds[size_t(c.rsavtChoice)],
            "the threshold is the chosen button's");

    CaseWriter first;
    WriteVflFile(first, c);
    VflCase again;
    CaseReader back(first.bytes());
    ReadVflFile(back, again);
    CaseWriter second;
    WriteVflFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    if (const std::optional<double> h = ProposedHeadway(c, s)) {
        Require(*h >= 0.29 && *h <= 8, "a proposed headway lies from 0.3 to 8 s");
        c.in(Headway) = *h;
        Require(!ProposedHeadway(c, s), "an entered headway is proposed once");
    }
    const VflResult r = SolveFollowing(c, s);
    fuzz::RequireFinite(ThresholdDistance(c), "the threshold distance is finite");
    if (size % 2 == 0) {
        for (const QString& t : OutputTexts(r, c, s)) {
            Require(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive), "no text shows a value that is no number");
            Require(!t.contains(QLatin1String("inf"), Qt::CaseInsensitive), "no text shows an infinite value");
        }
    }
    const rmc::RangeHandOver h = RangeOf(r, c, s);
    Require(int(h.values.size()) == r.included + 1, "the range file holds the included studies and the estimate");
    if (size % 8 == 0) (void)BuildStudyGridPage(int(size / 8 % 3), CaseCodes(c, r.headway), {}, {}, s);
    return 0;
}
