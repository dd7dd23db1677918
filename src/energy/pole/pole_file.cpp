#include "energy/pole/pole_file.h"

#include "core/case_file.h"

namespace molvane::pol {

namespace {

// The marker most layouts write tells nothing of whose case a file is: the reading
// does. A file that ends before the case does is read as far as it goes.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(QStringLiteral("pol"), {{}, ReadingOnto<PoleCase>(ReadPolFile, ShorterFiles::Taken)});

}  // namespace

void WritePolFile(CaseWriter& w, const PoleCase& c) {
    w.numberLine(DefaultFormatMarker);
    w.boolean(c.fractured).endLine();
    w.boolean(c.equidistant).endLine();
    for (int s = Front; s <= Left; ++s) w.boolean(c.surface == s).endLine();
    w.textLine(QStringLiteral(" "));
    w.textLine(QStringLiteral(" "));
    w.number(c.leadingValue).zone();
    for (int i = 1; i <= InputCount; ++i) {
        w.number(InputOf(c, i)->optional());
        if (i < InputCount) w.zone();
    }
}

bool ReadPolFile(CaseReader& r, PoleCase& c) {
    double marker = 0;
    if (!r.read(marker)) return false;
    // Only the exact word sets a switch ("true" does not).
    const auto line = [&r](bool& on) {
        QString text;
        if (!r.readLine(text)) return false;
        on = text.trimmed() == QLatin1String("True");
        return true;
    };
    if (!line(c.fractured) || !line(c.equidistant)) return false;
    for (int s = Front; s <= Left; ++s) {
        bool on = false;
        if (!line(on)) return false;
        if (on) c.surface = s;
    }
    QString blank;
    if (!r.readLine(blank) || !r.readLine(blank)) return false;
    double leading = 0;
    if (!r.read(leading)) return false;
    c.leadingValue = leading;
    for (int i = 1; i <= InputCount; ++i)
        if (!r.readBlankable(*InputOf(c, i))) return false;
    return true;
}

}  // namespace molvane::pol
