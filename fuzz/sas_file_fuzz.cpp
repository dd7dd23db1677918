// Feeds arbitrary bytes to the reader of the animation settings file ".sas". The six
// values must stay finite (a value that is no finite number keeps its field), the file
// written from them must read back to the same file, and the bitmap scale worked from
// them must be finite or leave the scale alone.
#include <cstdint>

#include "fuzz_support.h"
#include "smac/results/animation_drawing.h"
#include "smac/results/sas_file.h"

using namespace molvane;
using namespace molvane::smac;
using molvane::fuzz::Require;
using molvane::fuzz::RequireFinite;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    AnimationFit fit;
    const int n = ReadSasText(bytes, fit);
    Require(n >= 0 && n <= 6, "six values at most");
    for (double v : {fit.scale, fit.panH, fit.shiftH, fit.panV, fit.shiftV, fit.rotation}) RequireFinite(v, "finite");
    const QByteArray written = SasFileBytes(fit);
    AnimationFit again;
    Require(ReadSasText(written, again) == 6, "the file written holds six values");
    Require(SasFileBytes(again) == written, "the written file reads back to itself");
    ScaleReference ref;
    ref.ends = {Corner{fit.panH, fit.panV}, Corner{fit.shiftH, fit.shiftV}};
    if (const auto s = BitmapScale({0, 0}, {fit.scale, fit.rotation}, fit.scale, ref, fit.rotation))
        Require(std::isfinite(*s) && *s > 0, "a finite scale or none");
    return 0;
}
