// The digital momentum window's read step on arbitrary bytes: the ".dlm" reader (also
// the "VectorTransfer.csv" hand-over layout), the file written back from what was read,
// and the window's computations on the values: every box taken in both modes, the
// headings, the results stage, the DeltaV mode and the swap must end without a crash
// and give finite values or none.
#include <cmath>

#include "core/case_file.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "fuzz_support.h"
#include "momentum/digital/dlm_file.h"
#include "momentum/digital/dlm_model.h"

using namespace molvane;
using namespace molvane::dlm;
using fuzz::Require;

namespace {

// An empty optional passes, since a box without a value or a result that could not be worked out
// is a permitted outcome; only a number that is present has to be finite.
void RequireFiniteOrNone(const std::optional<double>& v, const char* what) {
    if (v) fuzz::RequireFinite(*v, what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // The last byte picks the settings and also stays part of the file's bytes, so an input
    // reproduces alone.
    const Settings s = fuzz::SettingsFor(fuzz::LastByte(bytes, size));
    const NumberFormat fmt = NumberFormat::From(s);
    const DlmRead r = ReadDlmFile(fuzz::Bytes(bytes, size));
    Require(r.ok(), "bytes always read as a file, whole or short");
    for (int i = FirstValueBox; i <= LastValueBox; ++i)
        RequireFiniteOrNone(r.values[size_t(i)], "a box value is finite");

    // Only a complete read is written back, because the mode, the unit and every box are
    // dereferenced here without a check. A short read goes straight to the computations with
    // whatever values it has.
    if (r.status == DlmReadStatus::Complete) {
        DlmFile f;
        f.coordinateMode = *r.coordinateMode;
        f.displayUnit = *r.displayUnit;
        // The text is made anew from the number, not copied from r.texts, so the exact text check
        // below compares with this spelling and not with the input's own.
        for (int i = FirstValueBox; i <= LastValueBox; ++i)
            f.boxes[size_t(i)] = NumberText(*r.values[size_t(i)]).trimmed();
        for (int i = 1; i <= 4; ++i) f.files[size_t(i)] = r.names[size_t(i)];
        CaseWriter w;
        WriteDlmFile(w, f);
        const DlmRead back = ReadDlmFile(w.bytes());
        Require(back.status == DlmReadStatus::Complete, "a written case reads back whole");
        Require(back.coordinateMode == r.coordinateMode && back.displayUnit == r.displayUnit,
                "the mode and the display unit read back");
        for (int i = FirstValueBox; i <= LastValueBox; ++i)
            Require(fuzz::SameToFifteenDigits(back.values[size_t(i)], r.values[size_t(i)]), "a box value reads back");
        for (int i = FirstValueBox; i <= LastValueBox; ++i)
            Require(back.texts[size_t(i)] == f.boxes[size_t(i)].trimmed(), "a box text reads back as it stood");
        // Names are compared after BareFileName and trimming, so only that part of a name has to
        // survive the save.
        for (int i = 1; i <= 4; ++i)
            Require(back.names[size_t(i)] == BareFileName(r.names[size_t(i)]).trimmed(), "a file name reads back");
    }

    // Each mode starts from a fresh record, so the headings stored by the first pass cannot reach
    // the analytical one.
    for (bool analytical : {false, true}) {
        DigitalMomentumData d;
        d.AnalyticalModeOn = analytical;
        d.displayUnit = r.displayUnit.value_or(DisplayUnit::Fps);
        // A box the file did not give is skipped and keeps the new record's initial state.
        for (int i = FirstValueBox; i <= LastValueBox; ++i)
            if (r.values[size_t(i)]) TakeValue(d, i, *r.values[size_t(i)], fmt);
        if (!analytical) {
            const Headings h = CoordinateModeHeadings(d);
            // The upper limit has a slack of 1e-9 for rounding: 360 itself passes, 360.001 does
            // not.
            for (double a : {h.AngleA1, h.AngleA2, h.AngleA3, h.AngleA4}) {
                fuzz::RequireFinite(a, "a heading is finite");
                Require(a >= 0 && a < 360 + 1e-9, "a heading lies in 0..360");
            }
            // The headings must be stored before the results stage, as that stage, the DeltaV mode
            // and the swap all take their angles from d.
            d.AngleA1 = h.AngleA1, d.AngleA2 = h.AngleA2, d.AngleA3 = h.AngleA3, d.AngleA4 = h.AngleA4;
        }
        const MomentumResults m = ComputeMomentumResults(d, fmt);
        RequireFiniteOrNone(m.solution.ImpactSpeedV1, "an impact speed is finite");
        RequireFiniteOrNone(m.solution.ImpactSpeedV2, "an impact speed is finite");
        RequireFiniteOrNone(m.change.DeltaV1, "a delta-V is finite");
        RequireFiniteOrNone(m.change.DeltaV2, "a delta-V is finite");
        // These angles are plain doubles with no empty state, so they must be in range even when
        // no impact speed was found.
        for (double p : {m.change.PdofA1, m.change.PdofA2})
            Require(std::isfinite(p) && p >= -180 && p <= 180, "a PDOF lies in -180..180");
        const DeltaVModeResult dv = DeltaVModeSpeeds({d.SpeedV3, d.AngleA1, d.AngleA4}, d.VehicleWeight[1],
                                                     d.VehicleWeight[2], d.AngleA2, d.AngleA3, d.AngleA4);
        RequireFiniteOrNone(dv.DeltaVSpeedV3, "a DeltaV-mode speed is finite");
        RequireFiniteOrNone(dv.DeltaVSpeedV4, "a DeltaV-mode speed is finite");
        const SwapBoxes swapped = SwapVehicleBoxes({d.AngleA1, d.AngleA2, d.AngleA3, d.AngleA4});
        for (const QString& a : {swapped.A1, swapped.A2, swapped.A3, swapped.A4})
            fuzz::RequireFinite(ReadNumber(a), "a swapped angle reads as a number");
    }
    return 0;
}
