#pragma once
// The SMAC window's deck files on disk: their names, where a save goes, and the
// load and save frames around the deck reader and writer. Names without a folder live
// in the program folder and are found whatever their letter case there; each is
// written in one spelling.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <vector>

#include "core/file_io.h"
#include "smac/deck/deck_reader.h"
#include "smac/deck/smac_model.h"

namespace molvane::smac {

inline const QString LastDeckName = QStringLiteral("LastFile.si5");  // at close and before a run
inline const QString EngineDeckName = QStringLiteral("INPUT.DAT");   // the engine's input
inline const QString LmTransferDeckName = QStringLiteral("LMTransfer.si5");
inline const QString DeckExtension = QStringLiteral("si5");

// Decks larger than this are no decks (the engine refuses them too).
inline constexpr qint64 MaxDeckBytes = 16LL * 1024 * 1024;

// Where a deck saved under the name chosen in the Save window goes: that path, with
// ".si5" appended when the name does not end in it (any letter case). Empty for an
// empty name.
QString DeckSavePath(const QString& chosen);

// The title a deck carries for a case file name: its file name without folder, up to
// the first "." (at most 99 characters).
QString DeckTitle(const QString& caseFileName);

// Writes the lines (CR LF) through the atomic save: a failed save leaves the old file.
SaveResult SaveCardDeck(const QString& path, const QStringList& lines);

enum class DeckLoadStatus {
    Read,        // the deck was read into the case
    Missing,     // no such file: nothing read, nothing said
    Empty,       // an empty file: refused as every window refuses one; the case kept
    NotADeck,    // refused with a message naming the file; the case kept
    Unreadable,  // a folder, a pipe, no permission, too large: the message says why
};
struct DeckLoadResult {
    DeckLoadStatus status = DeckLoadStatus::Missing;
    // Why nothing was read; for a deck read, whether it ends before its last card and
    // the fields it could not read (by line, card, columns and name, as the engine
    // names a deck's problems), else empty.
    QString message;
    // The cards a deck that ends early did not reach (9999 last), else none.
    std::vector<int> cardsNotRead;
};
// Reads the deck at `path` (a bare name: in the program folder, any letter case)
// into `c`. Anything but Read leaves `c` as it was. The file is only read, whatever
// it holds.
DeckLoadResult LoadCardDeck(const QString& path, SmacCase& c);

// What a read deck's unread fields tell the user: one line for each ("FILE line 14,
// card 4, columns 33-40: FMASS1 "7.7a" is not a number") under a line that says what
// was read; empty when there are none.
QString UnreadFieldsMessage(const QString& file, const std::vector<UnreadField>& unread);
// What a deck that ends before its last card tells the user: that it ends early,
// after which line, and the cards not read ("cards 6, 8, 10, 12 and 9999").
QString EarlyEndMessage(const QString& file, const EarlyEnd& early);

}  // namespace molvane::smac
