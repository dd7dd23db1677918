// The factor calculator's read step on arbitrary bytes: the ".adf" reader, the text
// each loaded input shows, then the refresh that follows a load (the factor from the
// first four inputs and the sled factor from pull and weight). The window only puts
// these texts into its controls, which is not run here.
#include "core/case_file.h"
#include "fuzz_support.h"
#include "timedistance/adf/adf_file.h"
#include "timedistance/adf/adf_model.h"

using namespace molvane;
using namespace molvane::adf;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    std::int16_t marker = 0;
    const AdfCase loaded = ReadAdfCase(reader, &marker);
    Require(loaded.values[adf::Range].has_value() && *loaded.values[adf::Range] <= 100,
            "the range is given and at most 100");

    Settings s = fuzz::SettingsFor(fuzz::LastByte(data, size));
    std::array<QString, adf::InputCount + 1> texts;
    std::array<double, adf::InputCount + 1> values{};
    for (int i = 1; i <= adf::InputCount; ++i) {
        const std::optional<double>& v = loaded.values[std::size_t(i)];
        if (!v) continue;
        fuzz::RequireFinite(*v, "a value read is finite");
        values[std::size_t(i)] = *v;
        texts[std::size_t(i)] = LoadedInputText(i, *v, s);
    }

    FactorInputs in;
    for (int i = 1; i <= 4; ++i) {
        in.text[std::size_t(i)] = texts[std::size_t(i)];
        in.value[std::size_t(i)] = values[std::size_t(i)];
    }
    ComputeFactor(in, s);
    ComputeSledFactor(values[adf::SledPull], values[adf::SledWeight], s);
    return 0;
}
