// Feeds arbitrary bytes to the SMAC window's card deck reader, as a project deck,
// "LastFile.si5" or the linear momentum window's "LMTransfer.si5" reach it. Besides
// staying inside its memory and ending, the reader must leave the case alone when
// the text is no deck, and otherwise hand back finite fields with both copies in step,
// bounded wheel tables and damage codes of one field; the decks written from what it
// read must be 80-column cards whose every field the engine reads as a number, and
// must read back, each field with every digit its 8 columns hold of the value read
// (judged from the value itself, not from the writer's own formatter).
#include <QtCore/QHash>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

// The count of digits of a whole number (1 for 0).
int Digits(double whole) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", whole);
    return int(std::strlen(buf));
}

// One unit of the last place of a number in the power form ("1.2345+8", "-.1234+7",
// "1.6711-5"): 8 columns less the sign, the point and the exponent with its sign hold
// the digits; `power` is the place of the first digit (10^power).
double PowerFormPlace(int power, bool negative) {
    const int exponentColumns = 1 + Digits(std::fabs(double(power)) + 1);
    const int digits = CardFieldWidth - 1 - (negative ? 1 : 0) - exponentColumns;
    return std::pow(10.0, power - (digits - 1));
}

// One unit of the last place of what a field's 8 columns hold of `v`, worked out from
// the value alone (not from the writer's formatter): a plain number of every digit the
// columns hold after the sign and the whole part (a zero before the point on the second
// card 1 and card 14), a whole part too long for them in the power form; card 14 writes
// a whole part of more than six columns, and a positive value below 0.01, in the power
// form too. A field written within it holds every digit its columns can of `v`, cut or
// rounded.
double LastPlace(int card, int second, double v) {
    const bool negative = v < 0;
    const double a = std::fabs(v);
    const bool zeroBeforePoint = card == 14 || (card == 1 && second == 1);
    const int whole = a >= 1 ? Digits(std::floor(a)) : (zeroBeforePoint ? 1 : 0);
    const int columns = whole + (negative ? 1 : 0);
    if (card == 14 && !negative && a > 0 && a < 0.01) return PowerFormPlace(int(std::floor(std::log10(a))), false);
    if (columns > (card == 14 ? 6 : CardFieldWidth)) return PowerFormPlace(whole, negative);
    const int decimals = CardFieldWidth - columns - 1;
    return decimals > 0 ? std::pow(10.0, -decimals) : 1.0;
}

// Whether `written`, as read back, holds `v` to every digit its columns can.
bool HoldsEveryDigit(double written, int card, int second, double v) {
    return std::fabs(written - v) <= LastPlace(card, second, v) * (1 + 1e-9) + 1e-300;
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
            const double read = c.CardValues[std::size_t(i)], written = WrittenValue(l, k);
            Require(HoldsEveryDigit(written, card, second, read),
                    "a field is written with every digit its columns hold of the value read");
            Require(again.CardValues[std::size_t(i)] == written, "a field written reads back as written");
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
                Require(HoldsEveryDigit(y, WheelTableCard(int(t) + 1), 1, x),
                        "a wheel entry reads back with every digit its columns hold of the value read");
        }
    }
    return 0;
}
