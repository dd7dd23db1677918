/*
 * Turns two path macros into strings at compile time; both data folders follow from the source
 * folder.
 */
#include "checkout_paths.h"

namespace molvane::test {

QString SourceFolder() { return QStringLiteral(MOLVANE_SOURCE_DIR); }

// Puts in the slash itself, so `relative` comes without a leading one.
QString SourcePath(const QString& relative) { return SourceFolder() + QLatin1Char('/') + relative; }

QString VehicleDataFolder() { return SourcePath(QStringLiteral("data/vehicles")); }

QString PushrodDataFolder() { return SourcePath(QStringLiteral("data/pushrod")); }

QString SmacmoProgram() { return QStringLiteral(MOLVANE_SMACMO_PATH); }

}  // namespace molvane::test
