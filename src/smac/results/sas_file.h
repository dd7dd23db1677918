#pragma once
// The animation settings file ".sas": the fit of the animation over a background
// picture, kept with a project. Four lines in print zones of 14 columns: the scale;
// the horizontal pan and, in the next zone, the horizontal interface shift; the
// vertical pan and shift; the rotation (degrees). The reader takes the six numbers in
// that order and relies on nothing else of the layout.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "core/file_io.h"

namespace molvane::smac {

inline const QString SasExtension = QStringLiteral("sas");
inline const QString SasDialogTitle = QStringLiteral("smacMO Animation Settings");
inline const QString SasDialogFilter = QStringLiteral("smacMO (*.sas) files|*.sas");
inline const QString NotSasMessage = QStringLiteral("Only smacMO animation settings files (.sas) can be used here.");
// Larger files are no settings file.
inline constexpr qint64 MaxSasBytes = 64 * 1024;
// A larger value is no setting (and would not read back once printed).
inline constexpr double MaxSasValue = 1e300;

struct AnimationFit {
    double scale = 1;
    double panH = 0, shiftH = 0;
    double panV = 0, shiftV = 0;
    double rotation = 0;
    bool operator==(const AnimationFit&) const = default;
};

QByteArray SasFileBytes(const AnimationFit& fit);
// Reads into `fit` number by number: a value that is missing, no finite number or
// beyond MaxSasValue keeps its field, and so do the ones after it. Returns how many were read.
int ReadSasText(const QByteArray& bytes, AnimationFit& fit);

// True when `path` names a ".sas" file (any letter case).
bool IsSasPath(const QString& path);

struct SasOutcome {
    bool ok = false;
    QString message;  // why nothing was read or written
};
// A path that is no ".sas" is refused with NotSasMessage and `fit` kept.
SasOutcome LoadSasFile(const QString& path, AnimationFit& fit);
SasOutcome SaveSasFile(const QString& path, const AnimationFit& fit);

}  // namespace molvane::smac
