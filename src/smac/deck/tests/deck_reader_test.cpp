#include "smac/deck/deck_reader.h"

#include <gtest/gtest.h>

#include <iterator>
#include <tuple>

#include "core/card_deck.h"
#include "smac/deck/deck_units.h"
#include "smac/deck/tests/smac_cases.h"

namespace molvane::smac {
namespace {

// A card from its field texts, each put into its 8 columns as written ("" is blank).
QString Card(std::initializer_list<const char*> fields, int card, int second = 0) {
    QString f;
    for (const char* t : fields) f += QString::fromLatin1(t).leftJustified(CardFieldWidth, QLatin1Char(' '), true);
    return CardLine(f, card, second);
}

QString Deck(const QStringList& cards, const char* units = "DEFAULT", const char* subtitle = "test deck") {
    const QString stars(80, QLatin1Char('*'));
    QStringList l{stars,
                  QStringLiteral("* Cardset File (Do not change any cards in this header section)"),
                  QStringLiteral("*") + QString(79, QLatin1Char('-')),
                  QStringLiteral("*TITLE=test:"),
                  QStringLiteral("*SUBTITLE=") + QString::fromLatin1(subtitle),
                  QStringLiteral("*VERSION=smacMO"),
                  QStringLiteral("*USER=tester  10:11:12  12-17-2026"),
                  QStringLiteral("*IUNITS=") + QString::fromLatin1(units),
                  QStringLiteral("*OUNITS=DEFAULT"),
                  stars};
    return (l + cards).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

double V(const SmacCase& c, int i) { return c.CardValues[std::size_t(i)]; }

// The hand-over deck of the linear momentum window.
QStringList LmCards() {
    return {
        QStringLiteral("0.0     4.0     0.001   0.001   0.001   0.01    0.0     2.0     2.0            1"),
        QStringLiteral("-12.5   3.25    0.0     0.0     35.0    0.0                                    2"),
        QStringLiteral("0.0     -20.0   90.0    0.0     25.0    0.0                                    3"),
        QStringLiteral("55.0    55.0    65.0    19679.5 3000.0  0.0     100.00  -100.0  37.50          4"),
        QStringLiteral("55.0    55.0    65.0    29519.2 4500.0  0.0     100.00  -100.0  37.50          5"),
        QStringLiteral("-125    -125    -125    -125                                                   6"),
        QStringLiteral("-125    -125    -125    -125                                                   7"),
        QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                    8"),
        QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                    9"),
        QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                   10"),
        QStringLiteral(".5      0.0     0.0     0.0     0.0                                        1  10"),
        QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                   11"),
        QStringLiteral(".5      0.0     0.0     0.0     0.0                                        1  11"),
        QStringLiteral("-50.0   0.0     50.0    0.0     0.7     0.7     0.0     0.0     -1.0          12"),
        QStringLiteral("1.0     0.1     7.5     5.0     41.2    38.7    6.0     0.0                   13"),
        QStringLiteral("0.04606 1.7547-31.6711-5                                                      14"),
        QStringLiteral("0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0         9999"),
    };
}

TEST(DeckReaderTest, TheLinearMomentumHandOver) {
    SmacCase c = NewSmacCase();
    c.TwoVehicles = false;
    ASSERT_TRUE(ReadCardDeck(Deck(LmCards(), "DEFAULT", "360 LM Transfer:  10:11:12  12-17-2026"), c));
    EXPECT_TRUE(c.LmTransferDeck);
    EXPECT_TRUE(c.TwoVehicles);
    EXPECT_EQ(c.Subtitle, "360 LM Transfer:  10:11:12  12-17-2026");
    EXPECT_EQ(V(c, field::TF), 4);
    EXPECT_EQ(V(c, field::XCP10), -12.5);
    EXPECT_EQ(V(c, field::YCP20), -20);
    EXPECT_EQ(V(c, field::XR1), 100);  // written behind the centre of gravity
    EXPECT_EQ(V(c, field::YS1), 75);   // the half width doubled
    EXPECT_EQ(V(c, field::FMASS2), 4500);
    EXPECT_EQ(V(c, 47), -125);
    // Header 8's switch and entry mode ran on into 58 and 59; header 9 overwrote them.
    EXPECT_EQ(V(c, 58), .5);
    EXPECT_EQ(V(c, 59), .5);
    EXPECT_TRUE(c.table(1).tableOff);
    EXPECT_TRUE(c.table(1).timeInterval);
    EXPECT_EQ(c.table(3).entries, (std::vector<WheelEntry>{{.5, 0, 0, 0, 0}}));
    EXPECT_FALSE(c.Mirror);
    EXPECT_EQ(V(c, field::AKV1), 41.2);
    EXPECT_EQ(V(c, 81), .04606);
    EXPECT_DOUBLE_EQ(V(c, 82), .0017547);
    EXPECT_DOUBLE_EQ(V(c, 83), .000016711);
    EXPECT_EQ(c.DeckValues, c.CardValues);  // DEFAULT units: one copy
    EXPECT_EQ(c.OutputUnits, DeckUnitSystem::Original);
    // The subtitle is told by its exact words.
    SmacCase lower = NewSmacCase();
    ASSERT_TRUE(ReadCardDeck(Deck(LmCards(), "DEFAULT", "360 lm transfer:"), lower));
    EXPECT_FALSE(lower.LmTransferDeck);
}

TEST(DeckReaderTest, OneVehicleKeepsTheFieldsThatRanOn) {
    SmacCase c = NewSmacCase();
    const QStringList cards{
        Card({"0.0", "2.0", ".01", ".001", ".001", ".01", "1.0", ".5", "1.0"}, 1),
        Card({"-30.0", "0.0", "0.0", "0.0", "30.0", "0.0"}, 2),
        Card({"0.0", "1.0", "3.0", "-1.0", "", "1.0"}, 8),
        Card({"0.0", "1.0", ".25", "0.0", "", "0.0"}, 10),
        Card({"-50.0", "0.0", "50.0", "0.0", ".7", ".7", "0.0", "0.0", "-1.0"}, 12),
        Card({"0", "0", "0", "0", "0", "0", "0", "0", "0"}, 9999),
    };
    ASSERT_TRUE(ReadCardDeck(Deck(cards), c));
    EXPECT_FALSE(c.TwoVehicles);
    EXPECT_EQ(V(c, 58), -1);  // header 8's switch and entry mode
    EXPECT_EQ(V(c, 59), 1);
    EXPECT_EQ(V(c, 64), 0);  // header 10's
    EXPECT_EQ(V(c, 65), 0);
    EXPECT_EQ(V(c, 74), 0);  // card 12's eighth and ninth fields
    EXPECT_EQ(V(c, 75), -1);
    EXPECT_EQ(V(c, 57), 3);
    EXPECT_FALSE(c.table(1).timeInterval);  // entry mode 1: a count
    EXPECT_TRUE(c.table(3).timeInterval);   // entry mode 0: an interval
}

// A deck that ends before its last card names the cards every deck of its vehicle count
// carries that it did not reach (a one-vehicle deck none of the second vehicle's), and
// the last line read; a whole deck ends where it should.
TEST(DeckReaderTest, ADeckThatEndsBeforeItsLastCardSaysWhatWasNotRead) {
    const QStringList cards{
        Card({"0.0", "2.0", ".01", ".001", ".001", ".01", "1.0", ".5", "1.0"}, 1),
        Card({"-30.0", "0.0", "0.0", "0.0", "30.0", "0.0"}, 2),
        Card({"100.0", "100.0", "60.0", "25000.", "7.76", "0.0", "150.0", "-150.0", "35.0"}, 4),
        Card({"-100.0", "-100.0", "-120.0", "-120.0"}, 6),
        Card({"0.0", "1.0", "3.0", "-1.0", "", "1.0"}, 8),
        Card({"0.0", "1.0", ".25", "0.0", "", "0.0"}, 10),
        Card({"-50.0", "0.0", "50.0", "0.0", ".7", ".7", "0.0", "0.0", "-1.0"}, 12),
        Card({"0", "0", "0", "0", "0", "0", "0", "0", "0"}, 9999),
    };
    const struct {
        qsizetype kept;  // cards kept of the deck
        std::vector<int> notRead;
    } cuts[] = {{8, {}}, {7, {9999}}, {3, {6, 8, 10, 12, 9999}}, {1, {2, 4, 6, 8, 10, 12, 9999}}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.kept);
        SmacCase c = NewSmacCase();
        std::optional<EarlyEnd> early;
        ASSERT_TRUE(ReadCardDeck(Deck(cards.mid(0, cut.kept)), c, nullptr, &early));
        EXPECT_FALSE(c.TwoVehicles);
        if (cut.notRead.empty()) {
            EXPECT_FALSE(early);
            continue;
        }
        ASSERT_TRUE(early);
        EXPECT_EQ(early->cardsNotRead, cut.notRead);
        EXPECT_EQ(early->lastLine, 10 + cut.kept);
    }
    // Two vehicles: the second vehicle's cards are named too.
    SmacCase two = NewSmacCase();
    std::optional<EarlyEnd> early;
    QStringList first = cards.mid(0, 2);
    first[0] = Card({"0.0", "2.0", ".01", ".001", ".001", ".01", "1.0", ".5", "2.0"}, 1);
    ASSERT_TRUE(ReadCardDeck(Deck(first), two, nullptr, &early));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->cardsNotRead, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 9999}));
}

TEST(DeckReaderTest, PositionsDamageCodesAndOptionalCards) {
    SmacCase c = NewSmacCase();
    c.DamageSides = {DamageSide::Rear, DamageSide::Rear};  // from an earlier deck
    const QStringList cards{
        Card({"0.0", "2.0"}, 1),
        Card({"1.0", "2.0", "3.0", "4.0", "", "6.0", "7.0", "8.0", "9.0"}, 86),
        Card({"11.0", "12.0", "13.0", "14.0", "", "16.0", "17.0", "18.0", "19.0"}, 87),
        Card({"12F", "40.0", "0.0", "1.0", "2.0"}, 80),
        Card({"12FDEW3", "60.0"}, 85),
        Card({"1.0", "", "", "", "", "", "", "", "1.5"}, 24),
        Card({"", "", "", "", "", "", "", "", ""}, 24),  // all blank: ignored
        Card({"1.25", "1.3"}, 24, 1),
        Card({"2", "0.5", "1", "0", "0", "1", "3", ".25", "9"}, 9999),
        QStringLiteral("a comment line"),
        QString(),
        Card({"0.0", "3.5"}, 1, 1),  // after 9999: still read
    };
    ASSERT_TRUE(ReadCardDeck(Deck(cards), c));
    for (int i : {165, 166, 167, 168}) EXPECT_EQ(V(c, i), i - 164);
    EXPECT_EQ(V(c, 170), 6);  // the blank fifth field kept its place
    EXPECT_EQ(V(c, 173), 9);
    EXPECT_EQ(V(c, 110), 16);
    EXPECT_EQ(V(c, 113), 19);
    // A code is read without the blanks its field is padded with.
    EXPECT_EQ(c.CdcCodes[0], "12F");
    EXPECT_EQ(c.CdcCodes[1], "12FDEW3");
    EXPECT_EQ(c.DamageSides[0], DamageSide::Front);
    EXPECT_EQ(c.DamageSides[1], DamageSide::None);  // the stored code stays as typed
    EXPECT_EQ(V(c, 88), 40);
    EXPECT_EQ(V(c, 91), 2);
    EXPECT_EQ(V(c, 97), 60);
    EXPECT_EQ(V(c, field::Ydual1), 1);
    EXPECT_EQ(V(c, field::TireRadius), 1.5);
    EXPECT_EQ(V(c, field::FRadius1), 1.25);
    EXPECT_EQ(V(c, 148), 1.3);
    const EndOfInputOptions& e = c.EndOptions;
    EXPECT_EQ(e.NOTIRE, 2);
    EXPECT_EQ(e.TMOD, .5);
    EXPECT_EQ(e.IRDUMP, 1);
    EXPECT_FALSE(e.IOPT3.has_value());  // 0: none of its options
    EXPECT_EQ(e.IDUMP4, 1);
    EXPECT_EQ(e.IOPTHP, 3);
    EXPECT_EQ(e.IND1, .25);
    EXPECT_EQ(e.IND2, 9);
    EXPECT_EQ(V(c, 10), 3.5);
}

TEST(DeckReaderTest, OptionValuesChooseOnlyInTheirOwnGroup) {
    SmacCase c = NewSmacCase();
    c.EndOptions.NOTIRE = 0;
    c.EndOptions.IRDUMP = 1;
    ASSERT_TRUE(ReadCardDeck(Deck({Card({"0.0", "1.0"}, 1), Card({"3", "0", "7", "4", "0", "2", "4"}, 9999)}), c));
    EXPECT_FALSE(c.EndOptions.NOTIRE.has_value());  // a value of 3 has no option
    EXPECT_FALSE(c.EndOptions.IRDUMP.has_value());
    EXPECT_FALSE(c.EndOptions.IOPT3.has_value());
    EXPECT_FALSE(c.EndOptions.IDUMP4.has_value());
    EXPECT_FALSE(c.EndOptions.IOPTHP.has_value());
}

TEST(DeckReaderTest, WheelTableRows) {
    SmacCase c = NewSmacCase();
    c.table(2).entries = {{1, 2, 3, 4, 5}};  // an earlier deck's table without a header in this one
    c.table(3).entries = {{9, 9, 9, 9, 9}};
    const QStringList cards{
        Card({"0.0", "2.0"}, 1),
        Card({"0.0", "1.0", "2.0", "0.0", "", "1.0"}, 8),
        Card({"0.0", "1.0", "2.0", "3.0", "4.0"}, 8, 1),
        Card({"9.0", "9.0", "9.0", "9.0", "9.0"}, 8, 3),
        Card({".5", "-1.5", "x", "", "2.5E-1"}, 8, 2),
        Card({"0.0", "1.0", "60.0", "0.0", "", "1.0"}, 10),
        Card({"0.0", "1.0"}, 10, 1),
        Card({"5.9", "1.0"}, 10, 60),
        Card({"0.0", "1.0", "2.0", "0.0", "", "1.0"}, 11),
        Card({"0.0", "1.0"}, 11, 1),
        Card({"0.0", "1.0"}, 11),  // a header again: its rows start over
    };
    ASSERT_TRUE(ReadCardDeck(Deck(cards), c));
    // Row 3 and then row 2: two entries, entry 3 gone; a field that is no number keeps its 0.
    EXPECT_EQ(c.table(1).entries, (std::vector<WheelEntry>{{0, 1, 2, 3, 4}, {.5, -1.5, 0, 0, .25}}));
    EXPECT_EQ(c.table(2).entries, (std::vector<WheelEntry>{{1, 2, 3, 4, 5}}));
    ASSERT_EQ(c.table(3).count(), 60);  // no limit of 50 on reading
    EXPECT_EQ(c.table(3).entries[59].time, 5.9);
    EXPECT_TRUE(c.table(4).entries.empty());
}

TEST(DeckReaderTest, FieldsThatHoldNoNumberAreNamedWhereTheyStand) {
    SmacCase c = NewSmacCase();
    const QStringList cards{
        Card({"0.0", "2.0"}, 1),                                                         // line 11
        Card({"55.0", "55.0", "65.0", "19679.5", "7.7a", "0.0", "100.0", "-100.0"}, 4),  // line 12
        Card({"0.0", "1.0", "2.0", "0.0", "", "1.0"}, 8),
        Card({".5", "-1.5", "x", "", "2.5E-1"}, 8, 1),  // line 14
        Card({"9E305", "1.0"}, 13),                     // a number, but no card's
        Card({"", "3"}, 9999),                          // an option card reads leading numbers
    };
    std::vector<UnreadField> unread;
    ASSERT_TRUE(ReadCardDeck(Deck(cards), c, &unread));
    struct Expected {
        int line, card, first, last;
        const char* field;
        const char* text;
        bool tooLarge;
    };
    const Expected expected[] = {
        {12, 4, 33, 40, "FMASS1", "7.7a", false},
        {14, 8, 17, 24, "LF of row 1", "x", false},
        {15, 13, 1, 8, "DELPSO", "9E305", true},
    };
    ASSERT_EQ(unread.size(), std::size(expected));
    for (std::size_t k = 0; k < unread.size(); ++k) {
        const UnreadField& u = unread[k];
        const Expected& e = expected[k];
        EXPECT_EQ(std::tie(u.line, u.card, u.firstColumn, u.lastColumn), std::tie(e.line, e.card, e.first, e.last));
        EXPECT_EQ(u.field, QString::fromLatin1(e.field));
        EXPECT_EQ(u.text, QString::fromLatin1(e.text));
        EXPECT_EQ(u.tooLarge, e.tooLarge);
    }
    // The rest of card 4 is read; the field that is no number keeps its 0.
    EXPECT_EQ(V(c, field::A1), 55);
    EXPECT_EQ(V(c, field::FIZ1), 19679.5);
    EXPECT_EQ(V(c, field::FMASS1), 0);
    EXPECT_EQ(V(c, field::XF1), 100);
    EXPECT_EQ(V(c, 75), 1);
}

TEST(DeckReaderTest, RestitutionInEitherFormAndCardFifteen) {
    SmacCase c = NewSmacCase();
    const QStringList cards{
        Card({"0.0", "2.0"}, 1),
        Card({"1.0000-3", "1.7547-3", "1.6711-5"}, 14),
        Card({"70", "110", "250", "290", "10", "170", "190", "350"}, 15),
    };
    ASSERT_TRUE(ReadCardDeck(Deck(cards), c));
    EXPECT_DOUBLE_EQ(V(c, 81), .001);  // the first constant takes the exponent form too
    EXPECT_DOUBLE_EQ(V(c, 82), .0017547);
    EXPECT_DOUBLE_EQ(V(c, 83), .000016711);
    for (int j = 0; j < 3; ++j) EXPECT_EQ(V(c, 84 + j), V(c, 81 + j));  // no second card 14
    EXPECT_EQ(V(c, 121), 70);
    EXPECT_EQ(V(c, 128), 350);
    ASSERT_TRUE(ReadCardDeck(Deck({Card({"0.0", "2.0"}, 1), Card({"0.04606", "0.5E-3", "1.5D-5"}, 14),
                                   Card({".05", ".001", "2.0E-5"}, 14, 1)}),
                             c));
    EXPECT_EQ(V(c, 81), .04606);
    EXPECT_DOUBLE_EQ(V(c, 82), .0005);
    EXPECT_DOUBLE_EQ(V(c, 83), .000015);
    EXPECT_EQ(V(c, 84), .05);
    EXPECT_EQ(V(c, 121), 0);  // cleared: this deck has no card 15
    // Without card 15 after it, a single card 14 serves both vehicles all the same.
    ASSERT_TRUE(ReadCardDeck(Deck({Card({"0.0", "2.0"}, 1), Card({"0.04606", "0.5E-3", "1.5D-5"}, 14)}), c));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(V(c, 84 + j), V(c, 81 + j));
    // Vehicle 2's own card keeps what it holds, zeros too.
    ASSERT_TRUE(ReadCardDeck(
        Deck({Card({"0.0", "2.0"}, 1), Card({"0.04606", "0.5E-3", "1.5D-5"}, 14), Card({"0.0", "0.0", "0.0"}, 14, 1)}),
        c));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(V(c, 84 + j), 0);
}

// The engine input reads in the engine's units, shown in the units the case was shown
// in; a deck with ten header lines stays a project deck whatever its first line says.
TEST(DeckReaderTest, TheEngineInputReadsInTheEnginesUnits) {
    const QStringList cards{Card({"0.0", "2.0", "0.0", "0.0", "0.0", "0.0", "17.6", "0.0", "1.0"}, 1),
                            Card({"-360.0", "18.0", "0.0", "0.0", "528.0"}, 2),
                            Card({"240.0", "120.0", "45.0", "0.0", "", "0.0", "0.0", "0.0", "0.0"}, 87)};
    const QString engine = (QStringList{QStringLiteral("*VERSION = smacMO"), QStringLiteral("*USER = tester")} + cards)
                               .join(QStringLiteral("\r\n"));
    SmacCase c = NewSmacCase();
    ASSERT_TRUE(ReadCardDeck(engine, c));
    EXPECT_EQ(c.DeckUnits, DeckUnitSystem::Default);
    EXPECT_EQ(V(c, field::TF), 2);
    EXPECT_DOUBLE_EQ(V(c, field::UVMIN), 1);    // in/s in mph
    EXPECT_DOUBLE_EQ(V(c, field::XCP10), -30);  // in in ft
    EXPECT_DOUBLE_EQ(V(c, 21), 30);
    EXPECT_DOUBLE_EQ(V(c, field::XREST1), 240);  // the rest positions are in feet
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    ASSERT_TRUE(ReadCardDeck(engine, c));
    EXPECT_EQ(c.DeckUnits, DeckUnitSystem::Metric);
    EXPECT_NEAR(V(c, field::XCP10), -30 * .3048, 1e-9);

    QString project = Deck(cards, "METRIC");
    project.replace(0, 80, QStringLiteral("*VERSION = smacMO"));
    ASSERT_TRUE(ReadCardDeck(project, c));
    EXPECT_EQ(c.DeckUnits, DeckUnitSystem::Metric);
    EXPECT_EQ(V(c, field::XCP10), -360);
}

TEST(DeckReaderTest, HalfWidthsAndUnitSystems) {
    const struct {
        double written;  // YS on card 4 with a track of 60
        double shown;
    } cases[] = {{30, 60}, {35, 70}, {70, 70}};
    for (const auto& k : cases) {
        SmacCase c = NewSmacCase();
        const QByteArray ys = QByteArray::number(k.written, 'f', 1);
        ASSERT_TRUE(
            ReadCardDeck(Deck({Card({"0.0", "2.0"}, 1),
                               Card({"45.0", "60.0", "60.0", "0.0", "0.0", "0.0", "0.0", "0.0", ys.constData()}, 4)}),
                         c));
        EXPECT_EQ(V(c, field::YS1), k.shown) << k.written;
        EXPECT_EQ(c.DeckValues[field::YS1], k.shown) << k.written;  // the master copy in step
    }
    SmacCase c = NewSmacCase();
    ASSERT_TRUE(ReadCardDeck(
        Deck({Card({"0.0", "2.0", "0.0", "0.0", "0.0", "0.0", "0.447"}, 1), Card({"3.0", "4.0"}, 2)}, "metric"), c));
    EXPECT_EQ(c.DeckUnits, DeckUnitSystem::Metric);
    EXPECT_EQ(V(c, field::UVMIN), .447);
    EXPECT_NEAR(c.DeckValues[field::UVMIN], .447 / .44704, 1e-12);  // m/s in mph
    EXPECT_NEAR(c.DeckValues[field::XCP10], 3 / .3048, 1e-12);      // m in ft
    ASSERT_TRUE(ReadCardDeck(Deck({Card({"0.0", "2.0"}, 1)}, "SI"), c));
    EXPECT_EQ(c.DeckUnits, DeckUnitSystem::Metric);  // an unknown word changes nothing
}

TEST(DeckReaderTest, EntryModeFromATimeStepThatIsNoWholeNumber) {
    SmacCase c = NewSmacCase();
    const QStringList cards{Card({"0.0", "2.0"}, 1), Card({"0.0", "1.0", ".5", "0.0", "", "1.0"}, 8),
                            Card({"0.0", "1.0", "2.0", "0.0", "", "2.0"}, 10)};
    ASSERT_TRUE(ReadCardDeck(Deck(cards), c));
    EXPECT_TRUE(c.table(1).timeInterval);
    EXPECT_FALSE(c.table(3).timeInterval);
    EXPECT_TRUE(c.table(3).thirdMode);
}

TEST(DeckReaderTest, ProgramCardWithoutOptionContinuesTheRunningIndex) {
    SmacCase c = NewSmacCase();
    const QStringList cards{Card({"0.0", "2.0"}, 1), Card({"1.0", "2.0", "3.0"}, 4), Card({"7.0"}, 1)};
    ASSERT_TRUE(ReadCardDeck(Deck(cards), c));
    EXPECT_EQ(V(c, 32), 7);  // after A1, B1 and TR1
    EXPECT_EQ(V(c, field::TO), 0);
}

TEST(DeckReaderTest, TextThatIsNoDeckLeavesTheCaseAlone) {
    const SmacCase before = cases::FullDefaultCase();
    const char* texts[] = {"", "2000\r\n1\r\n", "*only a header\r\n*\r\n",
                           "no star on the first line\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
                           "0.0     2.0                                                                    1\r\n"};
    for (const char* t : texts) {
        SmacCase c = before;
        EXPECT_FALSE(IsCardDeck(QString::fromLatin1(t)));
        EXPECT_FALSE(ReadCardDeck(QString::fromLatin1(t), c));
        EXPECT_EQ(c.CardValues, before.CardValues);
        EXPECT_EQ(c.WheelTables, before.WheelTables);
        EXPECT_EQ(c.Subtitle, before.Subtitle);
    }
    EXPECT_TRUE(IsCardDeck(Deck({Card({}, 9999)})));
}

}  // namespace
}  // namespace molvane::smac
