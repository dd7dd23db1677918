// Feeds arbitrary bytes to the SMAC window's card deck reader, as a project deck,
// "LastFile.si5" or the linear momentum window's "LMTransfer.si5" reach it. Besides
// staying inside its memory and ending, the reader must leave the case alone when
// the text is no deck, and otherwise hand back finite fields with both copies in step,
// bounded wheel tables and damage codes of one field; the decks written from what it
// read must be 80-column cards whose every field the engine reads as a number, and
// must read back.
#include <QtCore/QHash>
#include <cmath>
#include <cstdint>

#include "core/card_deck.h"
#include "core/case_file.h"
#include "fuzz_support.h"
#include "smac/deck/deck_reader.h"
#include "smac/deck/deck_units.h"
#include "smac/deck/deck_writer.h"
#include "smacmo/deck.h"

using namespace molvane;
using namespace molvane::smac;
using molvane::fuzz::Require;

namespace {

DeckHeader Header() {
    DeckHeader h;
    h.title = QStringLiteral("fuzz");
    h.userName = QStringLiteral("fuzz");
    h.written = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
    return h;
}

void CheckWritten(const QStringList& lines) {
    for (const QString& l : lines) {
        if (l.startsWith(QLatin1Char('*'))) {
            Require(!l.contains(QLatin1Char('\n')) && !l.contains(QLatin1Char('\r')), "a header line is one line");
            continue;
        }
        Require(l.size() == CardLineWidth, "a card line is 80 columns");
        const int card = l.mid(76).trimmed().toInt();
        Require(card >= 1 && card <= 9999, "a card ends in its number");
        for (int k = 0; k < CardFieldCount; ++k) {
            if (k == 0 && (card == 80 || card == 85)) continue;  // the damage code is text
            const QByteArray field = CardFieldSlice(l, k).toLatin1();
            Require(smacmo::parse_field(std::string_view(field.constData(), std::size_t(field.size()))).has_value(),
                    "every field is a number the engine reads");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = CaseReader::decode(fuzz::Bytes(data, size));
    const SmacCase before = NewSmacCase();
    SmacCase c = before;
    if (!ReadCardDeck(text, c)) {
        Require(c.CardValues == before.CardValues && c.DeckValues == before.DeckValues &&
                    c.WheelTables == before.WheelTables && c.Subtitle == before.Subtitle,
                "a text that is no deck changes nothing");
        return 0;
    }
    for (int i = FirstField; i <= LastField; ++i) {
        const double shown = c.CardValues[std::size_t(i)], master = c.DeckValues[std::size_t(i)];
        fuzz::RequireFinite(shown, "a finite field");
        fuzz::RequireFinite(master, "a finite master copy");
        if (!IsCdcField(i))
            Require(std::fabs(shown - master * FieldFactor(i, c.DeckUnits)) <= 1e-9 * std::fabs(shown) + 1e-300,
                    "the shown field is its master copy in the shown units");
    }
    for (const WheelTable& t : c.WheelTables) {
        Require(t.count() <= 9999, "a table of at most 9999 entries");
        for (const WheelEntry& e : t.entries)
            for (double v : {e.time, e.rf, e.lf, e.rr, e.lr}) fuzz::RequireFinite(v, "a finite table entry");
    }
    for (const QString& code : c.CdcCodes) Require(code.size() <= CardFieldWidth, "a damage code of one field");

    // Writing costs ten times the reading; it is checked on one input in sixteen
    // (chosen by the input's bytes, so a failing input fails again), and not for
    // tables of thousands of rows, whose rows are one loop whatever their count.
    int rows = 0;
    for (const WheelTable& t : c.WheelTables) rows += t.count();
    if (rows > 200 || qHash(fuzz::Bytes(data, size)) % 16 != 0) return 0;
    const QStringList project = CardDeckLines(c, DeckForm::Project, Header());
    CheckWritten(project);
    CheckWritten(CardDeckLines(c, DeckForm::Engine, Header()));
    SmacCase again = NewSmacCase();
    Require(ReadCardDeck(project.join(QStringLiteral("\r\n")), again), "a written deck reads back");
    Require(again.TwoVehicles == c.TwoVehicles && again.DeckUnits == c.DeckUnits, "vehicles and units read back");
    return 0;
}
