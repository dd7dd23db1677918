/*
 * Wording is built from the inside out: each extension is looked up among the registered modules,
 * the names found are joined with "or", and the refusal sets them beside the file's bare name.
 */
#include "core/case_owners.h"

#include <QtCore/QFileInfo>

#include "core/joined_words.h"
#include "core/module_registry.h"

namespace molvane {

QString CaseOwnerWords(const QString& ext) {
    // No registry or no module for the extension leaves m null, and the extension itself is named.
    const ModuleInfo* m = currentModules() ? currentModules()->byExtension(ext) : nullptr;
    return m ? QStringLiteral("the %1 window (%2)").arg(m->title.simplified(), m->tag)
             : QStringLiteral("a \".%1\" file").arg(ext);
}

QString CaseOwnersInWords(const QStringList& exts) {
    QStringList owners;
    for (const QString& ext : exts) owners << CaseOwnerWords(ext);
    return JoinedInWords(owners, JoinedBy::Or);
}

QString MarkerOfOtherCasesRefusal(const QString& fileName, const QStringList& exts, const QString& thisWindow) {
    // One arg() call fills all three places in a single pass, so a "%2" inside a file name stays
    // as it is.
    return QStringLiteral(
               "\"%1\" begins with the marker of a case of %2, not of %3, and was not opened.\r\r"
               "Files > Open opens a case in its own window.")
        .arg(QFileInfo(fileName).fileName(), CaseOwnersInWords(exts), thisWindow);
}

}  // namespace molvane
