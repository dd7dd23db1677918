#include "momentum/digital/dlm_file.h"

#include <QtCore/QDir>
#include <cmath>

#include "core/case_file.h"
#include "core/file_lookup.h"
#include "core/number_text.h"

namespace molvane::dlm {

namespace {

// The file carries no marker: its first value is the mode flag, never one of the markers
// other layouts write. A file that does not begin with a number, or that ends before its
// twenty-nine lines, holds no diagram.
[[maybe_unused]] const bool LayoutDeclared =
    DeclareCaseLayout(DlmExtension, {{}, [](CaseReader& r) {
                                         CaseReader first = r;
                                         double mode = 0;
                                         if (!first.read(mode))
                                             return QStringLiteral("holds no mode on its first line");
                                         ReadDlmFile(r);
                                         return QString();
                                     }});

}  // namespace

namespace {

// Lines 2..5 in order; NM/H has no line of its own.
constexpr DisplayUnit DlmStoredUnits[] = {DisplayUnit::Fps, DisplayUnit::Mph, DisplayUnit::Mps, DisplayUnit::Kph};

// "True" (any letter case) or a number other than 0.
bool DlmTrueLine(const QString& line) {
    const QString t = line.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    return Val(t) != 0;
}

// Line 1: 1 is the coordinate mode; 0, a value above 1 and anything damaged the
// analytical mode.
bool DlmCoordinateFlag(const QString& line) {
    bool found = false;
    const double v = Val(line, &found);
    return found && std::isfinite(v) && std::nearbyint(v) == 1;
}

}  // namespace

QString BareFileName(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return cut < 0 ? path : path.mid(cut + 1);
}

void WriteDlmFile(CaseWriter& w, const DlmFile& f) {
    w.numberLine(f.coordinateMode ? 1 : 0);
    for (DisplayUnit u : DlmStoredUnits) w.boolean(f.displayUnit == u).endLine();
    for (int i = FirstValueBox; i <= LastValueBox; ++i) w.textLine(f.boxes[i]);
    for (int i = 1; i <= 4; ++i) w.textLine(BareFileName(f.files[i]));
}

SaveResult SaveDlmFile(const QString& path, const DlmFile& f) {
    return SaveCaseFile(path, [&f](CaseWriter& w) { WriteDlmFile(w, f); });
}

DlmRead ReadDlmFile(CaseReader& r) {
    DlmRead out;
    out.status = DlmReadStatus::Short;
    QString line;
    if (!r.readLine(line)) return out;
    out.coordinateMode = DlmCoordinateFlag(line);

    std::optional<DisplayUnit> unit;
    for (DisplayUnit u : DlmStoredUnits) {
        if (!r.readLine(line)) return out;
        if (!unit && DlmTrueLine(line)) unit = u;
    }
    out.displayUnit = unit.value_or(DisplayUnit::NMH);

    for (int i = FirstValueBox; i <= LastValueBox; ++i) {
        if (!r.readLine(line)) return out;
        out.values[i] = ReadNumber(line);
        out.texts[i] = line.trimmed();
    }
    for (int i = 1; i <= 4; ++i) {
        if (!r.readLine(line)) return out;
        out.names[i] = line.trimmed();
    }
    out.status = DlmReadStatus::Complete;
    return out;
}

DlmRead ReadDlmFile(const QByteArray& bytes) {
    CaseReader r(bytes);
    return ReadDlmFile(r);
}

DlmRead ReadDlmFileAt(const QString& path) {
    DlmRead out;
    LoadCaseFile(path, [&out](CaseReader& r) { out = ReadDlmFile(r); });
    return out;
}

std::optional<QString> ResolveVehicleFile(const QString& name, const QString& caseFolder,
                                          const QString& programFolder) {
    const QString n = name.trimmed();
    if (n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) ||
        n.contains(QStringLiteral("..")))
        return std::nullopt;
    for (const QString& folder : {caseFolder, programFolder}) {
        if (folder.isEmpty()) continue;
        const QString path = FindFileNoCase(folder, n);
        if (FileLengthOf(path) > 0) return path;
    }
    return std::nullopt;
}

}  // namespace molvane::dlm
