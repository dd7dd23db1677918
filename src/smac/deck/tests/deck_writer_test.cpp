#include "smac/deck/deck_writer.h"

#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>
#include <algorithm>
#include <cmath>

#include "core/card_deck.h"
#include "smac/deck/card_fields.h"
#include "smac/deck/deck_reader.h"
#include "smac/deck/tests/smac_cases.h"
#include "smacmo/deck.h"

namespace molvane::smac {
namespace {

using cases::Enter;
using cases::FullDefaultCase;
using cases::IntersectionCase;
using cases::TestHeader;

// The card number and second-card or row number of every card line, header lines left out.
std::vector<std::pair<int, int>> Cards(const QStringList& lines) {
    std::vector<std::pair<int, int>> cards;
    for (const QString& l : lines)
        if (!l.startsWith(QLatin1Char('*')))
            cards.emplace_back(l.mid(76).trimmed().toInt(), l.mid(72, 4).trimmed().toInt());
    return cards;
}

std::vector<int> CardNumbers(const QStringList& lines) {
    std::vector<int> n;
    for (const auto& [card, second] : Cards(lines)) n.push_back(card);
    return n;
}

// The engine's own reader on an engine deck: no problem found.
void ExpectEngineAccepts(const QStringList& lines, const char* what) {
    const auto r = smacmo::read_deck((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toStdString());
    EXPECT_FALSE(r.error.has_value()) << what << ": " << (r.error ? r.error->text("INPUT.DAT") : std::string());
}

TEST(DeckWriterTest, EveryCardLineIsEightyColumnsOfEightColumnFields) {
    for (DeckForm form : {DeckForm::Project, DeckForm::Engine}) {
        const QStringList l = CardDeckLines(FullDefaultCase(), form, TestHeader());
        for (const QString& line : l) {
            if (line.startsWith(QLatin1Char('*'))) continue;
            ASSERT_EQ(line.size(), CardLineWidth) << line.toStdString();
            const int card = line.mid(76).trimmed().toInt();
            // Each of the nine slices is one field: it starts in its own column.
            for (int k = 1; k < CardFieldCount && card != 80 && card != 85; ++k) {
                const QStringView slice = CardFieldSlice(line, k);
                if (slice.trimmed().isEmpty()) continue;
                EXPECT_NE(slice[0], QLatin1Char(' ')) << line.toStdString();
            }
        }
    }
}

// A field too large for its 8 columns written plainly (a deck read with "1.0+9" in
// it) is written in the power form the reader reads, not cut into another number: the
// project deck reads back with the values it was written from.
TEST(DeckWriterTest, AFieldTooLargeForItsColumnsReadsBackAsItWas) {
    SmacCase c = FullDefaultCase();
    Enter(c, {{33, 1e9}, {42, -123456789}, {29, 99999999}});
    const QStringList lines = CardDeckLines(c, DeckForm::Project, TestHeader());
    SmacCase again = NewSmacCase();
    ASSERT_TRUE(ReadCardDeck(lines.join(QStringLiteral("\r\n")), again));
    for (int i : {33, 42, 29}) {
        const double was = c.CardValues[std::size_t(i)];
        // The power form holds four digits or more.
        EXPECT_NEAR(again.CardValues[std::size_t(i)], was, 1e-3 * std::fabs(was)) << "field " << i;
    }
}

// A vehicle with no damage code has a blank code field on its damage card: read back,
// the blank keeps its place, so the crush measurements after it stay in their fields.
TEST(DeckWriterTest, ADamageCardWithoutACodeReadsBackInItsFields) {
    SmacCase c = FullDefaultCase();
    c.CdcCodes = {};
    c.DamageSides = {};
    Enter(c, {{field::L1, 40}, {field::D1, 2}, {field::C1V1, 3}, {field::L2, 50}, {field::D2, 4}});
    const QStringList lines = CardDeckLines(c, DeckForm::Project, TestHeader());
    SmacCase again = NewSmacCase();
    ASSERT_TRUE(ReadCardDeck(lines.join(QStringLiteral("\r\n")), again));
    for (int i = field::L1; i <= field::L1 + 7; ++i)
        EXPECT_EQ(again.CardValues[std::size_t(i)], c.CardValues[std::size_t(i)]) << CardField(i).name.toStdString();
    for (int i = field::L2; i <= field::L2 + 7; ++i)
        EXPECT_EQ(again.CardValues[std::size_t(i)], c.CardValues[std::size_t(i)]) << CardField(i).name.toStdString();
    EXPECT_EQ(again.CdcCodes[0], QString());
}

// A place in a deck names the field the writer put there: every slot of a project deck
// holds the shown value of the field FieldAtCardSlot names (XR written negative, YS
// halved, the damage codes as text), and the slots that hold none are named by none.
TEST(DeckWriterTest, EverySlotNamesTheFieldWrittenThere) {
    const SmacCase c = FullDefaultCase();
    int named = 0;
    for (const QString& line : CardDeckLines(c, DeckForm::Project, TestHeader())) {
        if (line.startsWith(QLatin1Char('*'))) continue;
        const int card = line.mid(76).trimmed().toInt(), second = line.mid(72, 4).trimmed().toInt();
        for (int k = 0; k < CardFieldCount; ++k) {
            const int i = FieldAtCardSlot(card, second, k);
            const QString slot = CardFieldSlice(line, k).toString();
            if (i == 0) {
                // The vehicle count, the tables' switches and rows, card 9999, the blank slots.
                // ... and the switches of cards 12 and 13.
                EXPECT_TRUE(card == 1 || (card >= 8 && card <= 11) || card == 9999 || slot.trimmed().isEmpty() ||
                            (card == 12 && k >= 7) || (card == 13 && k == 7))
                    << card << " " << second << " " << k;
                continue;
            }
            ++named;
            if (IsCdcField(i)) {
                EXPECT_EQ(slot.trimmed(), c.CdcCodes[i == CdcField1 ? 0 : 1].trimmed());
                continue;
            }
            const auto v = smacmo::parse_field(slot.toStdString());
            ASSERT_TRUE(v) << slot.toStdString();
            double shown = c.CardValues[std::size_t(i)];
            if (i == field::XR1 || i == field::XR2) shown = -shown;
            if (i == field::YS1 || i == field::YS2) shown /= 2;
            EXPECT_NEAR(*v, shown, 1e-9) << "card " << card << " slot " << k << " field " << i;
        }
    }
    EXPECT_GT(named, 100);
    EXPECT_EQ(FieldAtCardSlot(87, 0, 4), 0);  // the blank fifth field of the rest positions
    EXPECT_EQ(FieldAtCardSlot(14, 1, 0), 84);
    EXPECT_EQ(FieldAtCardSlot(1, 0, 8), 0);  // the vehicle count
    EXPECT_EQ(FieldAtCardSlot(8, 1, 0), 0);  // a table row
}

TEST(DeckWriterTest, CardsOfEachFormAndVehicleCount) {
    SmacCase one = FullDefaultCase();
    one.TwoVehicles = false;
    const std::vector<int> oneProject{1, 1, 2, 4, 6, 8, 8, 8, 8, 10, 10, 10, 10, 10, 12, 24, 24, 80, 85, 86, 87, 9999};
    EXPECT_EQ(CardNumbers(CardDeckLines(one, DeckForm::Project, TestHeader())), oneProject);
    std::vector<int> oneEngine = oneProject;
    oneEngine.erase(oneEngine.begin() + 1);  // no second card 1 in the engine input
    EXPECT_EQ(CardNumbers(CardDeckLines(one, DeckForm::Engine, TestHeader())), oneEngine);

    const QStringList twoEngine = CardDeckLines(FullDefaultCase(), DeckForm::Engine, TestHeader());
    const std::vector<int> expected{1, 2,  3,  4,  5,  6,  7,  8,  8,  8,  8,  9,
                                    9, 10, 10, 10, 10, 10, 11, 11, 12, 13, 14, 9999};
    EXPECT_EQ(CardNumbers(twoEngine), expected);
    EXPECT_EQ(twoEngine.size(), qsizetype(expected.size()) + 2);  // the two engine header lines
    const QStringList twoProject = CardDeckLines(FullDefaultCase(), DeckForm::Project, TestHeader());
    EXPECT_EQ(twoProject.size(), 10 + 32);
    EXPECT_TRUE(twoProject[7] == "*IUNITS=DEFAULT" && twoProject[8] == "*OUNITS=ORIGINAL");
    ExpectEngineAccepts(twoEngine, "two vehicles");
    ExpectEngineAccepts(CardDeckLines(one, DeckForm::Engine, TestHeader()), "one vehicle");
}

TEST(DeckWriterTest, WheelTableRowsCarryTheirEntryAndCardNumbers) {
    SmacCase c = FullDefaultCase();
    c.table(3).entries = {{.5, 0, 0, 0, 0}};
    c.table(2).entries.resize(10);
    c.table(2).entries[9] = {4.5, -.5, 1, 0, 12};
    const QStringList l = CardDeckLines(c, DeckForm::Engine, TestHeader());
    EXPECT_TRUE(l.contains(QStringLiteral(".5      0.0     0.0     0.0     0.0") + QString(40, ' ') + "1  10"));
    EXPECT_TRUE(l.contains(QStringLiteral("4.5     -.5     1.0     0.0     12.0") + QString(38, ' ') + "10   9"));
    // A table without entries gives its header card alone.
    c.table(1).entries.clear();
    const auto cards = Cards(CardDeckLines(c, DeckForm::Engine, TestHeader()));
    EXPECT_EQ(std::count(cards.begin(), cards.end(), std::pair{8, 0}), 1);
    EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](auto p) { return p.first == 8; }), 1);
}

TEST(DeckWriterTest, TableHeaderSwitches) {
    const struct {
        bool off, interval, third;
        const char* fields;  // fields 4 to 6
    } cases[] = {
        {false, false, false, "0.0             1.0     "}, {true, false, false, "-1.0            1.0     "},
        {false, true, false, "0.0             0.0     "},  {false, false, true, "0.0             2.0     "},
        {true, false, true, "-1.0            1.0     "},
    };
    for (const auto& k : cases) {
        SmacCase c = FullDefaultCase();
        c.table(1).tableOff = k.off;
        c.table(1).timeInterval = k.interval;
        c.table(1).thirdMode = k.third;
        const QStringList l = CardDeckLines(c, DeckForm::Project, TestHeader());
        const auto header = std::find_if(l.begin(), l.end(), [](const QString& s) { return s.endsWith("   8"); });
        ASSERT_NE(header, l.end());
        EXPECT_EQ(header->mid(24, 24), QString::fromLatin1(k.fields)) << k.off << k.interval << k.third;
    }
}

TEST(DeckWriterTest, SecondCardsOnlyWhenTheyCarrySomething) {
    SmacCase c = FullDefaultCase();
    auto count = [&](int card, int second) {
        const auto cards = Cards(CardDeckLines(c, DeckForm::Project, TestHeader()));
        return std::count(cards.begin(), cards.end(), std::pair{card, second});
    };
    EXPECT_EQ(count(1, 1), 1);
    Enter(c, {{9, .5}, {10, -.5}, {11, 0}, {12, 0}});  // adds up to 0
    EXPECT_EQ(count(1, 1), 0);

    const struct {
        double v1, v2;  // one pair of restitution constants
        bool second;
    } pairs[] = {{.04606, .05, true}, {.04606, .04606, false}, {.04606, 0, true}, {.04606, -.1, true}};
    for (const auto& p : pairs) {
        Enter(c, {{81, p.v1}, {84, p.v2}, {85, c.CardValues[82]}, {86, c.CardValues[83]}});
        EXPECT_EQ(count(14, 1), p.second ? 1 : 0) << p.v2;
    }
    // Cards 86 and 87 only with a position or angle; the blank fifth field counts for nothing.
    Enter(c, {{165, 0}, {166, 0}, {171, 0}, {172, 0}, {169, 7}});
    EXPECT_EQ(count(86, 0), 0);
    EXPECT_EQ(count(87, 0), 1);
}

TEST(DeckWriterTest, FieldRulesOfTheVehicleCards) {
    SmacCase c = FullDefaultCase();
    Enter(c, {{field::FMASS1, 3000.0625}, {field::XR1, -104.987}, {field::YS1, 300}, {field::TR1, 60}});
    const auto card4Of = [&](DeckForm form) {
        const QStringList lines = CardDeckLines(c, form, TestHeader(), {NumberFormat{2}, {}});
        return lines[lines.indexOf(QRegularExpression(".*   4$"))];
    };
    QString card4 = card4Of(DeckForm::Engine);
    EXPECT_EQ(card4.mid(56, 8), "-104.98 ");  // behind the centre of gravity, cut to the places
    EXPECT_EQ(card4.mid(64, 8), "37.5    ");  // 300 halved until it is within the track
    // The project deck: what the reader turns into the values shown.
    card4 = card4Of(DeckForm::Project);
    EXPECT_EQ(card4.mid(32, 8), "3000.062");  // rounded to three decimals, half to even
    EXPECT_EQ(card4.mid(56, 8), "104.98  ");  // the sign turned round, cut to the places
    EXPECT_EQ(card4.mid(64, 8), "300.0   ");  // beyond twice the track: halved on reading
    Enter(c, {{field::XR1, 104.987}, {field::YS1, 70}});
    card4 = card4Of(DeckForm::Project);
    EXPECT_EQ(card4.mid(56, 8), "-104.98 ");
    EXPECT_EQ(card4.mid(64, 8), "35.0    ");  // within twice the track: doubled on reading
    Enter(c, {{field::TR1, 0}, {field::YS1, 35}});
    EXPECT_EQ(card4Of(DeckForm::Engine).mid(64, 8), "35.0    ");  // no track: written as shown
    QStringList l = CardDeckLines(c, DeckForm::Project, TestHeader());
    EXPECT_EQ(l[l.indexOf(QRegularExpression(".*   1$"))].mid(64, 8), "2.0     ");
    c.TwoVehicles = false;
    l = CardDeckLines(c, DeckForm::Project, TestHeader());
    EXPECT_EQ(l[l.indexOf(QRegularExpression(".*   1$"))].mid(64, 8), "1.0     ");
}

// The vehicle a run simulates is as wide as twice the half width its input carries:
// the shown width halved while it is above the track, so a width not above the track
// (equal to it too) runs twice as wide, one above it as typed or narrower; the same in
// every deck unit system.
TEST(DeckWriterTest, TheRunsVehicleWidth) {
    const struct {
        double width, track, runs;
    } widths[] = {{50, 60, 100},  {60, 60, 120}, {61, 60, 61},  {70, 60, 70},
                  {120, 60, 120}, {150, 60, 75}, {300, 60, 75}, {35, 0, 35}};
    for (DeckUnitSystem u : {DeckUnitSystem::Default, DeckUnitSystem::Metric}) {
        const double mm = u == DeckUnitSystem::Metric ? 25.4 : 1;
        for (const auto& w : widths) {
            SmacCase c = FullDefaultCase();
            ChangeDeckUnits(c, u);
            Enter(c, {{field::YS2, w.width * mm}, {field::TR2, w.track * mm}});
            EXPECT_NEAR(RunVehicleWidth(c, 2), w.runs * mm, 1e-9) << w.width << " on " << w.track;
            if (w.track > 0) {
                EXPECT_NEAR(2 * EngineHalfWidth(w.width, w.track), w.runs, 1e-12) << w.width;
            }
        }
    }
}

TEST(DeckWriterTest, DamageCodesFromTheChosenSide) {
    SmacCase c = FullDefaultCase();
    c.CdcCodes[0] = QStringLiteral("12FDEW3ABCDEF");
    c.DamageSides = {DamageSide::None, DamageSide::Left};
    const QStringList l = CardDeckLines(c, DeckForm::Project, TestHeader());
    EXPECT_TRUE(l.filter(QRegularExpression("  80$")).first().startsWith("12FDEW3A40.0    "));
    EXPECT_TRUE(l.filter(QRegularExpression("  85$")).first().startsWith("09L     60.0    "));
    EXPECT_EQ(CdcCodeToWrite(c, 2), "09L");
    c.DamageSides[0] = DamageSide::Rear;
    EXPECT_EQ(CdcCodeToWrite(c, 1), "06B");
}

TEST(DeckWriterTest, EngineInputCarriesEngineUnitsInEveryDeckUnitSystem) {
    // One vehicle, so the optional cards reach the engine input too.
    SmacCase c = FullDefaultCase();
    c.TwoVehicles = false;
    const QStringList deflt = CardDeckLines(c, DeckForm::Engine, TestHeader());
    for (DeckUnitSystem u : {DeckUnitSystem::Original, DeckUnitSystem::Metric}) {
        SmacCase shown = c;
        ChangeDeckUnits(shown, u);
        const QStringList l = CardDeckLines(shown, DeckForm::Engine, TestHeader());
        // Made from the master copy: the same numbers to the last digit, not the
        // shown values carried back through a rounded factor (30 mph is 528 in/s, not
        // the 528.0085 of 13.4114 m/s).
        EXPECT_EQ(l, deflt) << UnitSystemWord(u).toStdString();
        ExpectEngineAccepts(l, "engine units");
    }
    // The fields the window shows in other units than the engine reads, in DEFAULT.
    auto field = [&](int card, int k) {
        return CardFieldSlice(deflt.filter(QRegularExpression(QStringLiteral("\\s%1$").arg(card))).first(), k)
            .toString();
    };
    EXPECT_EQ(field(12, 6), ".001    ");  // CMU, s/in
    EXPECT_EQ(field(24, 8), "1.1     ");  // tyre radius, ft
    EXPECT_EQ(field(80, 2), "-2.5    ");  // damage offset, in
    EXPECT_EQ(field(86, 0), "-2.0    ");  // impact position, ft
    EXPECT_EQ(field(2, 0), "-360.0  ");   // start position, in
    EXPECT_EQ(field(4, 4), "7.763975");   // 3000 lb as a mass, every digit the field holds
}

// A case typed in METRIC as its values' conversions to 12 digits: the engine input the
// same as the case typed in inches and pounds ("45.0", not the "44.99999" of the
// 44.99999999994 that 31.0264078174 N/cm2 gives), and the project deck the same as the
// converted case's.
TEST(DeckWriterTest, ValuesTypedToTwelveDigitsAreWrittenAsTheyMean) {
    const SmacCase c = FullDefaultCase();
    SmacCase typed = c, shown = c;
    ChangeDeckUnits(typed, DeckUnitSystem::Metric);
    ChangeDeckUnits(shown, DeckUnitSystem::Metric);
    for (int i = FirstField; i <= LastField; ++i)
        if (!IsCdcField(i))
            StoreCardField(typed, i, QString::number(typed.CardValues[std::size_t(i)], 'g', 12).toDouble());
    const auto text = [](const SmacCase& deck, DeckForm form) {
        return CardDeckLines(deck, form, TestHeader()).join(QLatin1Char('\n')).toStdString();
    };
    EXPECT_EQ(text(typed, DeckForm::Engine), text(c, DeckForm::Engine));
    EXPECT_EQ(text(typed, DeckForm::Project), text(shown, DeckForm::Project));
}

TEST(DeckWriterTest, DataCheckAndLambdaQuestion) {
    SmacCase c = NewSmacCase();
    EXPECT_FALSE(HasEnoughData(c));
    Enter(c, {{field::PSI20, 5}});
    EXPECT_TRUE(HasEnoughData(c));
    Enter(c, {{field::PSI20, -5}, {field::Tint4, .1}});
    EXPECT_TRUE(HasEnoughData(c));

    Enter(c, {{field::DELRHO, .1}, {field::AKV1, 40}, {field::AKV2, 40}, {field::ALAMB, 10}});
    EXPECT_FALSE(LambdaRangeQuestion(c, NumberFormat{4}).has_value());  // exactly a quarter: no question
    Enter(c, {{field::ALAMB, 10.001}});
    auto q = LambdaRangeQuestion(c, NumberFormat{4});
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->akvName, "AKV2");  // equal stiffnesses name AKV2
    EXPECT_DOUBLE_EQ(q->maximum, 10);
    EXPECT_DOUBLE_EQ(q->minimum, 5);
    EXPECT_TRUE(q->offersMinimum);
    EXPECT_EQ(q->text,
              "Maximum value for LAMBDA (13-3) is .25 * AKV2 (10).\n\nMimimum value for LAMBDA (13-3) is "
              "DELRHO * AKV2 + 1  (5).\n\nUse value of 5 for LAMBDA during this run?");
    // A minimum above the maximum (DELRHO 1: 41 against 10): no LAMBDA lies within
    // both, and none above the maximum is offered.
    Enter(c, {{field::DELRHO, 1}});
    q = LambdaRangeQuestion(c, NumberFormat{4});
    ASSERT_TRUE(q.has_value());
    EXPECT_FALSE(q->offersMinimum);
    EXPECT_EQ(q->text,
              "Maximum value for LAMBDA (13-3) is .25 * AKV2 (10).\n\nMimimum value for LAMBDA (13-3) is "
              "DELRHO * AKV2 + 1  (41).\n\nNo value of LAMBDA lies within both limits: the minimum is above the "
              "maximum.\n\nRun with the shown LAMBDA (10.001)?");
    Enter(c, {{field::AKV1, 50}, {field::ALAMB, 20}});
    ASSERT_TRUE(LambdaRangeQuestion(c, NumberFormat{4}).has_value());
    EXPECT_EQ(LambdaRangeQuestion(c, NumberFormat{4})->akvName, "AKV1");
    // Shown in METRIC the same deck asks the same: 20 lb/in is above 12.5 lb/in, the
    // bounds shown in N/cm (12.5 and 51 lb/in), and 12 lb/in asks nothing.
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    q = LambdaRangeQuestion(c, NumberFormat{2});
    ASSERT_TRUE(q.has_value());
    EXPECT_DOUBLE_EQ(q->maximum, 21.89);  // 12.5 x 4.448221615 / 2.54, cut
    EXPECT_DOUBLE_EQ(q->minimum, 89.31);  // 51 x 4.448221615 / 2.54, cut
    StoreCardField(c, field::ALAMB, 12 * 4.448221615 / 2.54);
    EXPECT_FALSE(LambdaRangeQuestion(c, NumberFormat{2}).has_value());
    c.TwoVehicles = false;
    StoreCardField(c, field::ALAMB, 100);
    EXPECT_FALSE(LambdaRangeQuestion(c, NumberFormat{4}).has_value());

    // Yes: the engine input carries the recommended value, the project deck the shown one.
    c = FullDefaultCase();
    Enter(c, {{field::ALAMB, 100}, {field::DELRHO, .1}});
    const auto answer = LambdaRangeQuestion(c, NumberFormat{2});
    ASSERT_TRUE(answer.has_value());
    ASSERT_TRUE(answer->offersMinimum);
    DeckWriteOptions yes{NumberFormat{2}, answer->minimum};
    const QStringList engine = CardDeckLines(c, DeckForm::Engine, TestHeader(), yes);
    EXPECT_EQ(CardFieldSlice(engine.filter(QRegularExpression("  13$")).first(), 2), u"5.5     ");
    const QStringList project = CardDeckLines(c, DeckForm::Project, TestHeader());
    EXPECT_EQ(CardFieldSlice(project.filter(QRegularExpression("  13$")).first(), 2), u"100.0   ");
}

TEST(DeckWriterTest, HeaderTextsCannotBreakTheLayout) {
    SmacCase c = FullDefaultCase();
    c.Subtitle = QStringLiteral("two\r\nlines");
    DeckHeader h = TestHeader();
    h.userName = QStringLiteral("a\nb");
    const QStringList l = CardDeckLines(c, DeckForm::Project, h);
    EXPECT_EQ(l[4], "*SUBTITLE=two  lines");
    EXPECT_EQ(l[6], "*USER=a b  10:11:12  12-17-2026");
    EXPECT_EQ(l[3], "*TITLE=crash:");
    EXPECT_EQ(l[1], "*/home/user/cases/crash.si5 Cardset File (Do not change any cards in this header section)");
    for (const QString& line : l) EXPECT_FALSE(line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')));
}

}  // namespace
}  // namespace molvane::smac
