// Feeds arbitrary bytes to the case-file reader. Besides staying inside its memory
// and ending, the reader must give back what the writer wrote: the first numbers it
// reads are written again in one file and must read back to the same texts. One
// round trip per input is enough for libFuzzer to try the property on millions of
// numbers, and keeps the reader itself what the run measures.
#include <array>

#include "core/case_file.h"
#include "core/number_text.h"
#include "fuzz_support.h"

using namespace molvane;
using fuzz::Require;

namespace {

constexpr std::size_t RoundTripCount = 8;

void RequireRoundTrip(const std::array<double, RoundTripCount>& numbers, std::size_t count) {
    if (count == 0) return;
    CaseWriter w;
    for (std::size_t i = 0; i < count; ++i) w.number(numbers[i]).zone();
    w.text(QStringLiteral("x")).endLine();
    CaseReader again(w.bytes());
    for (std::size_t i = 0; i < count; ++i) {
        double back = 0;
        Require(again.read(back), "a written number reads back");
        Require(NumberText(back) == NumberText(numbers[i]), "a number reads back to the same text");
    }
    QString x;
    Require(again.readText(x) && x == QStringLiteral("x"), "the text after the numbers reads back");
    Require(again.atEnd(), "nothing follows the written line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CaseReader reader(fuzz::Bytes(data, size));
    // The first byte picks the mix of reads so every reader path meets every input.
    const unsigned pattern = size ? data[0] : 0;
    std::array<double, RoundTripCount> numbers{};
    std::size_t count = 0;
    QString text;
    bool flag = false;
    int whole = 0;
    std::int16_t small = 0;
    std::optional<double> blankable;
    for (std::size_t i = 0; i < size + 2 && !reader.atEnd(); ++i) {
        switch ((pattern >> (2 * (i % 4))) & 3u) {
            case 0: {
                double v = 0;
                if (reader.read(v)) {
                    fuzz::RequireFinite(v, "a number read is finite");
                    if (count < RoundTripCount) numbers[count++] = v;
                }
                break;
            }
            case 1:
                reader.readText(text);
                reader.readLine(text);
                break;
            case 2:
                reader.readBool(flag);
                break;
            default:
                reader.read(whole);
                reader.read(small);
                if (reader.readBlankable(blankable) && blankable)
                    fuzz::RequireFinite(*blankable, "a value read is finite");
                break;
        }
    }
    RequireRoundTrip(numbers, count);
    return 0;
}
