// Feeds arbitrary bytes to the SMAC window's card deck reader, as a project deck,
// "LastFile.si5" or the linear momentum window's "LMTransfer.si5" reach it. Besides
// staying inside its memory and ending, the reader must leave the case alone when
// the text is no deck, and otherwise hand back finite fields with both copies in step,
// bounded wheel tables and damage codes of one field; the decks written from what it
// read must be 80-column cards whose every field the engine reads as a number, and
// must read back, each field with every digit its 8 columns hold of the value read.
#include <QtCore/QHash>
#include <cmath>
#include <cstdint>

#include "core/card_deck.h"
#include "core/case_file.h"
#include "fuzz_support.h"
#include "smac/deck/card_fields.h"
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

// The fields the writer writes by a rule of their own, which the deck writer's tests
// hold: XR always behind the centre of gravity, YS halved to within the track, the
// mass rounded to three decimals.
bool WrittenByItsOwnRule(int i) {
    using namespace field;
    return i == XR1 || i == XR2 || i == YS1 || i == YS2 || i == FMASS1 || i == FMASS2;
}

// The 8-column text of a value, every digit the columns hold, in the form its card
// writes it: card 14's power of ten, a zero before the point on the second card 1, else
// the engine field's plain text.
QString ColumnsText(int card, int second, double v) {
    if (card == 14) return FormatCardNumber(v).trimmed();
    return FitCardField(EngineFieldText(v, card == 1 && second == 1)).trimmed();
}

// A field of a written card as the engine reads it.
double WrittenValue(const QString& line, int k) {
    const QByteArray field = CardFieldSlice(line, k).toLatin1();
    return smacmo::parse_field(std::string_view(field.constData(), std::size_t(field.size()))).value_or(0);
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
    // Each field written holds every digit its 8 columns hold of the value read: the
    // field's text is the 8-column text of the value read (a field written to fewer
    // digits, "1.23457" for 1.2345678, is not), and it reads back as written.
    for (const QString& l : project) {
        if (l.startsWith(QLatin1Char('*'))) continue;
        const int card = l.mid(76).trimmed().toInt(), second = l.mid(72, 4).trimmed().toInt();
        for (int k = 0; k < CardFieldCount; ++k) {
            const int i = FieldAtCardSlot(card, second, k);
            if (i < FirstField || i > LastField || IsCdcField(i) || WrittenByItsOwnRule(i)) continue;
            const QString read = ColumnsText(card, second, c.CardValues[std::size_t(i)]);
            Require(CardFieldSlice(l, k).trimmed() == read, "a field is written with every digit its columns hold");
            Require(again.CardValues[std::size_t(i)] == WrittenValue(l, k), "a field written reads back as written");
        }
    }
    for (std::size_t t = 0; t < c.WheelTables.size(); ++t) {
        // A deck of one vehicle carries no tables of the second (cards 9 and 11).
        if (!c.TwoVehicles && (t == 1 || t == 3)) continue;
        Require(again.WheelTables[t].count() == c.WheelTables[t].count(), "a wheel table keeps its entries");
        for (int k = 0; k < c.WheelTables[t].count(); ++k) {
            const WheelEntry &a = c.WheelTables[t].entries[std::size_t(k)],
                             &b = again.WheelTables[t].entries[std::size_t(k)];
            for (auto [x, y] : {std::pair{a.time, b.time}, {a.rf, b.rf}, {a.lf, b.lf}, {a.rr, b.rr}, {a.lr, b.lr}})
                Require(EngineFieldText(y) == EngineFieldText(x), "a wheel entry written reads back as it was read");
        }
    }
    return 0;
}
