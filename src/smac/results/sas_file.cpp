/*
 * Writes the six animation settings through one shared routine and reads them back in the same
 * order; loading and saving both check the file's extension before touching the file.
 */
#include "smac/results/sas_file.h"

#include <QtCore/QFileInfo>
#include <cmath>

#include "core/case_file.h"

namespace molvane::smac {

namespace {

void WriteSas(CaseWriter& w, const AnimationFit& f) {
    w.number(f.scale).endLine();
    w.number(f.panH).zone().number(f.shiftH).endLine();
    w.number(f.panV).zone().number(f.shiftV).endLine();
    w.number(f.rotation).endLine();
}

}  // namespace

QByteArray SasFileBytes(const AnimationFit& f) {
    CaseWriter w;
    WriteSas(w, f);
    return w.bytes();
}

int ReadSasText(const QByteArray& bytes, AnimationFit& fit) {
    CaseReader in(bytes);
    int n = 0;
    // The order must match WriteSas, since a number is known only by its place.
    for (double* field : {&fit.scale, &fit.panH, &fit.shiftH, &fit.panV, &fit.shiftV, &fit.rotation}) {
        double v = 0;
        // A value beyond any picture could not be written back readably: no value.
        if (!in.read(v) || !(std::fabs(v) <= MaxSasValue)) break;
        *field = v;
        ++n;
    }
    return n;
}

bool IsSasPath(const QString& path) { return QFileInfo(path).suffix().compare(SasExtension, Qt::CaseInsensitive) == 0; }

SasOutcome LoadSasFile(const QString& path, AnimationFit& fit) {
    if (!IsSasPath(path)) return {false, NotSasMessage};
    const ReadResult r = ReadRegularFile(path, MaxSasBytes);
    if (!r.ok()) return {false, {}};
    // The count is not passed on: a file with fewer than six numbers still loads, and the
    // remaining fields keep their values.
    ReadSasText(r.bytes, fit);
    return {true, {}};
}

SasOutcome SaveSasFile(const QString& path, const AnimationFit& fit) {
    if (!IsSasPath(path)) return {false, NotSasMessage};
    const SaveResult saved = SaveCaseFile(path, [&](CaseWriter& w) { WriteSas(w, fit); });
    return {bool(saved), saved ? QString() : saved.message};
}

}  // namespace molvane::smac
