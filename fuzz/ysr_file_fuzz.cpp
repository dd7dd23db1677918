// The yellow-signal window's read step on arbitrary bytes: the ".ysr" reader into the
// typed case, then the solve the refresh runs and the texts it shows; what is read is
// written again and reads back to the same file.
#include "core/case_file.h"
#include "core/settings.h"
#include "driver_response/yellow_signal/yellow_signal_file.h"
#include "driver_response/yellow_signal/yellow_signal_model.h"
#include "fuzz_support.h"

using namespace molvane;
using namespace molvane::ysr;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    YsrCase c;
    CaseReader reader(bytes);
    ReadYsrFile(reader, c);
    for (int n = InitialSpeed; n <= LastInput; ++n) {
        fuzz::RequireFinite(c.in(n).or0(), "a value read is finite");
        Require(c.in(n).blank() || !IsBlankMarker(c.in(n).or0()), "the blank marker reads as a blank value");
    }

    CaseWriter first;
    WriteYsrFile(first, c);
    YsrCase again;
    CaseReader back(first.bytes());
    ReadYsrFile(back, again);
    CaseWriter second;
    WriteYsrFile(second, again);
    Require(first.bytes() == second.bytes(), "a written case reads back to the same file");

    const YsrResult r = SolveYellowSignal(c, s);
    if (r.solved()) {
        Require(r.probability.blank() || (r.probability.or0() >= 0 && r.probability.or0() <= 100),
                "the probability of stopping is a percentage");
        fuzz::RequireFinite(r.drt, "the DRT is finite");
    }
    for (const QString& t : OutputTexts(r, c, s)) {
        Require(!t.contains(QLatin1String("nan"), Qt::CaseInsensitive), "no text shows a value that is no number");
        Require(!t.contains(QLatin1String("inf"), Qt::CaseInsensitive), "no text shows an infinite value");
    }
    return 0;
}
