#pragma once
// The card deck reader: a project deck ("LastFile.si5", a saved ".si5", the linear
// momentum window's "LMTransfer.si5") back into a SmacCase. It reads by position and
// column, not by keyword: ten header lines, then every line whose card number stands
// in columns 77-80. The engine input a run writes ("INPUT.DAT") reads too: its two
// header lines ("*VERSION = ...", "*USER = ..."), then its cards, whose values in the
// engine's units are shown in the units the case was shown in. Fields are taken one after another into a running field
// index, so a card with more filled fields than its block runs on into the next block (the next card then overwrites
// them), and blank fields take no index. Numbers are read by the engine's own rule (E or D exponents, bare signed
// powers "1.6711-5").
//
// It is lenient: nothing inside a deck stops it. Only a text that is no card deck at
// all is refused, and the case is then left exactly as it was. A field that holds no
// number keeps its value, and the reader names it so the window can say so.

#include <QtCore/QString>
#include <QtCore/QStringView>
#include <optional>
#include <vector>

#include "smac/deck/smac_model.h"

namespace molvane::smac {

// A card deck: its first line is a header line ("*...") and a line after the header
// lines (ten, or the engine input's own) carries a card number from 1 to 9999 in
// columns 77-80.
bool IsCardDeck(QStringView text);

// Reads the deck into `c`: the card fields (CardValues in the deck's unit system,
// DeckValues converted from them), damage codes and the damaged sides they name,
// wheel-table rows, subtitle, unit systems and the switches and options some cards
// carry (the mirror, F-Movie, table switches and entry modes, card 9999). Every
// field, code and option is cleared first; a wheel table is emptied by its own header
// card, so a table whose header the deck does not hold keeps its rows, and the
// vehicle count and switches keep their state unless a card sets them. False, and
// `c` unchanged, when the text is no card deck.
// Every field the deck holds that is no number is named in `unread` (in file order),
// when given.
struct UnreadField {
    int line = 0;  // the file's line, from 1
    int card = 0;
    int firstColumn = 0, lastColumn = 0;
    QString field;          // "FMASS1", "RF of row 3"
    QString text;           // what stands there, blanks around it left out
    bool tooLarge = false;  // a number, but beyond any card's magnitude
};
// A deck that ends before its last card (9999), as a file cut short does: the cards
// every deck of its vehicle count carries that it does not reach, in deck order
// (9999 last), and the last line read. Their fields hold 0, as the reader clears them.
struct EarlyEnd {
    int lastLine = 0;
    std::vector<int> cardsNotRead;
};
bool ReadCardDeck(QStringView text, SmacCase& c, std::vector<UnreadField>* unread = nullptr,
                  std::optional<EarlyEnd>* early = nullptr);

}  // namespace molvane::smac
