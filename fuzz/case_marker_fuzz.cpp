// The case-marker check an Open and an AutoLoad make before a file is read: which
// layout's declared first values take a marker, and which other layouts write it as a
// marker of their own. The target declares a pool of layouts of every shape the case
// files use (one marker, two, one two layouts share, a range that carries an angle, a
// range of older markers below its own, the default marker, a range with ends between
// whole numbers, one declared twice) and asks the check about markers from the input
// and about every end of every range and its neighbours, so that an end taken or
// left out by one is caught on the first input. What the check must answer is worked
// out here from the declarations alone:
//  - a layout takes a marker when one of its ranges holds it, both ends included; a
//    layout that declared nothing says nothing;
//  - the layouts writing a marker are those, other than the one asking (its letter case
//    aside), that declare it as a single value, in the order declared; a range says
//    nothing of whose a file is, and the default marker, which most layouts write,
//    tells nothing;
//  - a layout declares once: a second declaration changes nothing, and an extension
//    matches in any letter case.
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "core/case_file.h"
#include "fuzz_support.h"

using namespace molvane;
using fuzz::Require;

namespace {

struct Layout {
    const char* ext;
    std::vector<CaseMarkerRange> ranges;
};

constexpr double Lowest = -std::numeric_limits<double>::max();

// In the order declared; "zsi" declares again below with another marker, which it
// never takes.
const std::vector<Layout>& Pool() {
    static const std::vector<Layout> pool = {
        {"zsa", {{2005, 2005}}},
        {"zsb", {{1996, 1996}, {2001, 2001}}},
        {"zsc", {{2003, 2003}}},
        {"zsd", {{2003, 2003}}},
        {"zse", {{-32768, 32767}}},
        {"zsf", {{Lowest, 2012}}},
        {"zsg", {{DefaultFormatMarker, DefaultFormatMarker}}},
        {"zsh", {{2011.25, 2011.75}, {1e6, 1e6}}},
        {"zsi", {{7, 7}}},
        {"ZSJ", {{2007, 2007}}},
    };
    return pool;
}

bool Declared() {
    for (const Layout& l : Pool()) DeclareCaseMarkers(QString::fromLatin1(l.ext), l.ranges);
    DeclareCaseMarkers(QStringLiteral("ZSI"), {{8, 8}});
    DeclareCaseMarkers(QString(), {{9, 9}});
    return true;
}

bool Takes(const Layout& l, double marker) {
    for (const CaseMarkerRange& r : l.ranges)
        if (marker >= r.lowest && marker <= r.highest) return true;
    return false;
}

QStringList Writing(double marker, const QString& except) {
    QStringList out;
    if (marker == DefaultFormatMarker) return out;
    for (const Layout& l : Pool()) {
        const QString ext = QString::fromLatin1(l.ext).toLower();
        if (ext == except.toLower()) continue;
        for (const CaseMarkerRange& r : l.ranges)
            if (r.lowest == r.highest && r.lowest == marker) {
                out << ext;
                break;
            }
    }
    return out;
}

// Each extension as the input spells it: every letter in the case its bit gives.
QString Spelled(const char* ext, unsigned bits) {
    QString s = QString::fromLatin1(ext);
    for (qsizetype i = 0; i < s.size(); ++i) s[i] = (bits >> i) & 1u ? s[i].toUpper() : s[i].toLower();
    return s;
}

// The pool's extensions and the one asking, as one input spells them.
struct Spellings {
    std::vector<QString> layouts;
    QString except;
};
Spellings SpellingsFor(unsigned bits) {
    Spellings s;
    for (const Layout& l : Pool()) s.layouts.push_back(Spelled(l.ext, bits));
    s.except = Spelled(Pool()[bits % Pool().size()].ext, bits >> 4);
    return s;
}

void Check(double marker, const Spellings& spelled) {
    for (std::size_t k = 0; k < Pool().size(); ++k) {
        const std::optional<bool> takes = DeclaredLayoutTakes(spelled.layouts[k], marker);
        Require(takes.has_value(), "a layout that declared says whether it takes a marker");
        Require(*takes == Takes(Pool()[k], marker), "a layout takes a marker one of its ranges holds, ends included");
    }
    Require(!DeclaredLayoutTakes(QStringLiteral("zsz"), marker).has_value(),
            "a layout that declared nothing says nothing");
    Require(!DeclaredLayoutTakes(QString(), marker).has_value(), "no extension declares nothing");
    for (const QString& except : {spelled.except, QString()}) {
        QStringList found = LayoutsWriting(marker, except);
        for (QString& e : found) e = e.toLower();
        Require(found == Writing(marker, except), "the layouts writing a marker are the others declaring it alone");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool declared = Declared();
    const Spellings spelled = SpellingsFor(size ? data[0] : 0);
    // Each end of a layout's ranges and the values around it.
    const auto ends = [&](const Layout& l) {
        for (const CaseMarkerRange& r : l.ranges)
            for (double end : {r.lowest, r.highest})
                for (double m : {end, std::nextafter(end, -INFINITY), std::nextafter(end, INFINITY), end - 1, end + 1,
                                 end - 0.5, end + 0.5})
                    if (std::isfinite(m)) Check(m, spelled);
    };
    // The layout the input chooses; one input in eight (by its length, so a saved input
    // does the same alone) asks about every layout, so the seeds meet every end.
    if (size % 8 == 0)
        for (const Layout& l : Pool()) ends(l);
    else
        ends(Pool()[size > 1 ? data[1] % Pool().size() : 0]);
    // The marker as a file gives it, and the input's last bytes as a number.
    CaseReader reader(fuzz::Bytes(data, size));
    if (double m = 0; reader.read(m)) Check(m, spelled);
    if (size >= sizeof(double)) {
        double m = 0;
        std::memcpy(&m, data + size - sizeof(double), sizeof(double));
        if (std::isfinite(m)) Check(m, spelled);
    }
    return 0;
}
