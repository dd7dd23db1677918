/*
 * Writes a card deck's lines to a file and loads a deck back into a SmacCase, turning what goes
 * wrong into a status and a message for the user. Loading sorts out missing, empty and unreadable
 * files before the parser runs. A deck that parses may still carry a message, put together from
 * the two message functions at the end, about cards or fields that were not read.
 */
#include "smac/deck/deck_files.h"

#include <QtCore/QFileInfo>

#include "core/case_file.h"
#include "core/joined_words.h"
#include "smac/deck/deck_reader.h"
#include "smacmo/deck.h"

namespace molvane::smac {

// The extension is recognised in any letter case and otherwise added, never swapped: a name such
// as "crash.v2" keeps its ".v2" in front of the added one. A blank choice gives an empty path.
QString DeckSavePath(const QString& chosen) {
    if (chosen.trimmed().isEmpty()) return {};
    if (chosen.endsWith(QLatin1Char('.') + DeckExtension, Qt::CaseInsensitive)) return chosen;
    return chosen + QLatin1Char('.') + DeckExtension;
}

// Cuts at the first dot, not the last, and accepts both kinds of slash: "C:\cases\run.2.si5" gives
// "run". Without a slash the index is -1, so the whole name is taken.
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
    // A missing file gets no message here; the result goes back as it was constructed.
    if (read.status == ReadStatus::Missing) return r;
    if (read.ok() && read.bytes.isEmpty()) {
        r.status = DeckLoadStatus::Empty;
        r.message = EmptyFileRefusal(file);
        return r;
    }
    if (!read.ok()) {
        r.status = DeckLoadStatus::Unreadable;
        r.message = NamedByFile(read.message, file);
        return r;
    }
    // A deck saved with a UTF-8 byte-order mark reads past it, whatever code its text
    // is in after it.
    QByteArrayView bytes(read.bytes);
    // Removed before decoding, or the three bytes would stand in front of the first card's text
    // and shift its columns. The view points into `read`, which has to outlive it.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    std::vector<UnreadField> unread;
    std::optional<EarlyEnd> early;
    if (!ReadCardDeck(CaseReader::decode(bytes.toByteArray()), c, &unread, &early)) {
        r.status = DeckLoadStatus::NotADeck;
        r.message = QStringLiteral("\"") + QFileInfo(file).fileName() +
                    QStringLiteral("\" is not a SMAC card deck (.si5); nothing was read.");
        return r;
    }
    // An early end or unread fields do not change this status; they show only in the message and
    // in cardsNotRead.
    r.status = DeckLoadStatus::Read;
    QStringList said;
    if (early) {
        said << EarlyEndMessage(file, *early);
        r.cardsNotRead = early->cardsNotRead;
    }
    if (!unread.empty()) said << UnreadFieldsMessage(file, unread);
    r.message = said.join(QStringLiteral("\n\n"));
    return r;
}

QString EarlyEndMessage(const QString& file, const EarlyEnd& early) {
    QStringList cards;
    for (int card : early.cardsNotRead) cards << QString::number(card);
    const bool one = cards.size() == 1;
    const QString list = (one ? QStringLiteral("card ") : QStringLiteral("cards ")) + JoinedInWords(cards);
    // The line number is filled into its own piece before the pieces are joined, so a "%1" in the
    // file name is left alone.
    return QStringLiteral("\"") + file +
           QStringLiteral("\" ends early, after line %1, before its last card (9999): ").arg(early.lastLine) + list +
           (one ? QStringLiteral(" was") : QStringLiteral(" were")) +
           QStringLiteral(
               " not read, and the fields they carry hold 0. What stands before was read; the file is "
               "unchanged.");
}

QString UnreadFieldsMessage(const QString& file, const std::vector<UnreadField>& unread) {
    if (unread.empty()) return {};
    // A deck full of text would make a message no one reads to its end.
    constexpr std::size_t MostNamed = 12;
    QStringList lines{QStringLiteral("These fields of \"") + file +
                      QStringLiteral("\" hold no number and were not read; each keeps 0, or what an earlier card "
                                     "gave it. The rest of the deck was read; the file is unchanged.")};
    const std::string name = file.toStdString();
    for (std::size_t k = 0; k < unread.size() && k < MostNamed; ++k) {
        const UnreadField& u = unread[k];
        const QString problem =
            u.field + QStringLiteral(" \"") + u.text +
            (u.tooLarge ? QStringLiteral("\" is larger than any card value") : QStringLiteral("\" is not a number"));
        const smacmo::DeckError e{u.line, u.card, u.firstColumn, u.lastColumn, problem.toStdString()};
        lines << QString::fromStdString(e.text(name));
    }
    // With 15 unread fields, 12 get a line of their own and this one says "... and 3 more."
    if (unread.size() > MostNamed) lines << QStringLiteral("... and %1 more.").arg(unread.size() - MostNamed);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace molvane::smac
