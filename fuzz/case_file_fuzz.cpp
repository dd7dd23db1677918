// Feeds arbitrary bytes to the case-file reader. Besides staying inside its memory
// and ending, the reader must give back what the writer wrote: the first numbers it
// reads are written again in one file and must read back to the same texts. One
// round trip per input is enough for libFuzzer to try the property on millions of
// numbers, and keeps the reader itself what the run measures. Read line by line, the
// same bytes give every character but the line ends, a line for each.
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

// The file read line by line from its start: each line as it stands, commas and blanks
// included, without its line end (CR LF, a lone CR or a lone LF), and one line for
// each line end and for a last line without one. Joined, the lines are the text
// without its line ends: no character is dropped or added, counted from the text
// itself rather than by the reader's own rule.
void RequireLines(const QByteArray& bytes) {
    const QString text = CaseReader::decode(bytes);
    CaseReader reader(bytes);
    QString joined, line;
    qsizetype lines = 0;
    while (reader.readLine(line)) {
        Require(!line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), "a line holds no line end");
        joined += line;
        Require(++lines <= text.size() + 1, "a line read moves on");
    }
    QString expected = text;
    expected.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    Require(joined == expected, "the lines read hold every character of the file but its line ends");
    qsizetype ends = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'\n' || (text.at(i) == u'\r' && (i + 1 == text.size() || text.at(i + 1) != u'\n'))) ++ends;
    const bool open = !text.isEmpty() && text.back() != u'\r' && text.back() != u'\n';
    Require(lines == ends + (open ? 1 : 0), "a line for each line end, and one for a last line without");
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
    RequireLines(fuzz::Bytes(data, size));
    return 0;
}
