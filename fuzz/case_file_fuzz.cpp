// Feeds arbitrary bytes to the case-file reader. Besides staying inside its memory
// and ending, the reader must give back what the writer wrote: every number it reads
// is written again and must read back to the same text.
#include "core/case_file.h"
#include "core/number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace molvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    CaseReader reader(bytes);
    // The first byte picks the mix of reads so every reader path meets every input.
    const unsigned pattern = size ? data[0] : 0;
    double number = 0;
    QString text;
    bool flag = false;
    int whole = 0;
    std::optional<double> blankable;
    for (std::size_t i = 0; i < size + 2 && !reader.atEnd(); ++i) {
        switch ((pattern >> (2 * (i % 4))) & 3u) {
            case 0: {
                double v = 0;
                if (reader.read(v)) {
                    if (!std::isfinite(v)) std::abort();
                    number = v;
                    CaseWriter w;
                    w.number(v).zone().text(QStringLiteral("x")).endLine();
                    CaseReader again(w.bytes());
                    double back = 0;
                    QString x;
                    if (!again.read(back) || !again.readText(x) || x != QStringLiteral("x")) std::abort();
                    if (NumberText(back) != NumberText(v)) std::abort();
                }
                break;
            }
            case 1: reader.readText(text); break;
            case 2: reader.readBool(flag); break;
            default:
                reader.read(whole);
                reader.readBlankable(blankable);
                break;
        }
    }
    (void)number;
    return 0;
}
