#include "smac/deck/deck_files.h"

#include "core/case_file.h"
#include "smac/deck/deck_reader.h"

namespace molvane::smac {

QString DeckSavePath(const QString& chosen) {
    if (chosen.trimmed().isEmpty()) return {};
    if (chosen.endsWith(QLatin1Char('.') + DeckExtension, Qt::CaseInsensitive)) return chosen;
    return chosen + QLatin1Char('.') + DeckExtension;
}

QString DeckTitle(const QString& caseFileName) {
    const qsizetype slash =
        std::max(caseFileName.lastIndexOf(QLatin1Char('/')), caseFileName.lastIndexOf(QLatin1Char('\\')));
    const QString name = caseFileName.mid(slash + 1);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return (dot < 0 ? name : name.left(dot)).left(99);
}

SaveResult SaveCardDeck(const QString& path, const QStringList& lines) {
    return SaveCaseFile(path, [&](CaseWriter& w) {
        for (const QString& l : lines) w.textLine(l);
    });
}

DeckLoadResult LoadCardDeck(const QString& path, SmacCase& c) {
    DeckLoadResult r;
    const QString file = CaseFilePath(path);
    const ReadResult read = ReadRegularFile(file, MaxDeckBytes);
    if (read.status == ReadStatus::Missing || (read.ok() && read.bytes.isEmpty())) return r;
    if (!read.ok()) {
        r.status = DeckLoadStatus::Unreadable;
        r.message = read.message;
        return r;
    }
    if (!ReadCardDeck(CaseReader::decode(read.bytes), c)) {
        r.status = DeckLoadStatus::NotADeck;
        r.message =
            QStringLiteral("\"") + file + QStringLiteral("\" is not a SMAC card deck (.si5); nothing was read.");
        return r;
    }
    r.status = DeckLoadStatus::Read;
    return r;
}

}  // namespace molvane::smac
