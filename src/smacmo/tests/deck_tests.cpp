// The deck reader and the program's answer to bad decks: number forms, and a table of
// malformed decks run through the built program for their message and exit code.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "deck_text.h"
#include "program_run.h"
#include "smacmo/deck.h"

namespace smacmo {
namespace {

using test::card;
using test::deck_lines;
using test::DeckCards;
using test::join;

// Covers the shapes a number takes in an eight-column deck field. Each text goes straight to
// parse_field, so no deck is needed. Values are compared with EXPECT_DOUBLE_EQ, which lets the
// last few bits differ; the test after this one demands equal bits.
TEST(SmacDeckNumbers, FieldFormsAsTheWriterWritesThem) {
    struct Case {
        const char* text;
        double value;
    };
    // A sign after the digits starts a power of ten even without a letter, which saves a column:
    // "1.6711-5" is 1.6711e-5 and "-.1234+7" is -0.1234e7. E and d both serve as the letter,
    // blanks on either side are skipped, and a field of blanks alone reads as 0 and not as an
    // error.
    const Case good[] = {{"12.0    ", 12.0},       {".5      ", 0.5},
                         {"-.5     ", -0.5},       {"1234567.", 1234567.0},
                         {"12345678", 12345678.0}, {"1.6711-5", 1.6711e-5},
                         {"1.7547-3", 1.7547e-3},  {"1.2345+7", 1.2345e7},
                         {"-.1234+7", -0.1234e7},  {"1.5E-3  ", 1.5e-3},
                         {"2.5d+2  ", 250.0},      {"        ", 0.0},
                         {"  7.25  ", 7.25},       {"+3", 3.0}};
    for (const auto& c : good) {
        const auto v = parse_field(c.text);
        // An ASSERT and not an EXPECT, because the next check dereferences the optional.
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    // Each text breaks one rule: an exponent sign or letter needs digits after it ("1-", "1E"), a
    // blank may not stand inside a number ("1 2"), a tab does not count as a blank, and something
    // must be left beyond a sign or a point. "1e99999" is refused because it overflows a double,
    // and "nan" although strtod would accept it.
    for (const char* bad : {"1.2.3", "abc", "1-", "1 2", "--1", "+", ".", "1E", "1.0-3x", "\t1", "1e99999", "nan"}) {
        EXPECT_FALSE(parse_field(bad).has_value()) << bad;
    }
}

// Every number form reads to the correctly rounded double of its decimal value, the
// one the C library's strtod gives for the same digits and power: short mantissas,
// long ones past 2^53, and powers of ten past 10^22 either way.
TEST(SmacDeckNumbers, FieldsReadToTheCorrectlyRoundedValue) {
    // A fixed start gives the same 20000 texts on every run, so a failure can be repeated. It must
    // not be 0: the shifts and XORs below would then yield 0 for ever. next(n) returns a number
    // from 0 to n - 1.
    std::uint64_t state = 88172645463325252ull;
    auto next = [&state](int n) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return int(state % std::uint64_t(n));
    };
    for (int k = 0; k < 20000; ++k) {
        std::string digits;
        // Every fourth text has 1 to 20 digits, the others 1 to 8. Whole numbers are exact in a
        // double up to 2^53, which has 16 digits, so only the long texts need their digits rounded
        // before the power of ten comes in.
        const int count = 1 + next(k % 4 == 0 ? 20 : 8);
        for (int i = 0; i < count; ++i) digits += char('0' + next(10));
        // The point can fall anywhere, both ends included. For "123" the range is -1 to 3, which
        // gives "123", ".123", "1.23", "12.3" and "123.".
        const int point = next(count + 2) - 1;  // -1: no point
        std::string mantissa = digits;
        if (point >= 0) mantissa.insert(std::size_t(point), ".");
        // Every third power runs from -40 to 39, the others from -15 to 14. With at most 20
        // digits, a value other than zero stays between about 1e-60 and 1e59, so none overflows or
        // loses bits as a subnormal.
        const int exponent = next(k % 3 == 0 ? 80 : 30) - (k % 3 == 0 ? 40 : 15);
        const char* sign = k % 5 == 0 ? "-" : "";
        // Odd k writes the letter E and even k leaves it out, as in "12.3-5". The exponent's sign
        // is written even when it is plus, since without the letter it is all that parts the power
        // from the digits.
        const std::string text =
            sign + mantissa + (k % 2 ? "E" : "") + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
        const auto v = parse_field(text);
        ASSERT_TRUE(v.has_value()) << text;
        // The reference text has the letter e put in, because strtod would stop at the bare sign
        // of "12.3-5" and return 12.3. The minus is multiplied in afterwards, so digits that are
        // all zero call for negative zero.
        const double want =
            (*sign ? -1.0 : 1.0) * std::strtod((mantissa + "e" + std::to_string(exponent)).c_str(), nullptr);
        // Comparing bits fails on an error in the last place and tells -0.0 from 0.0, neither of
        // which EXPECT_DOUBLE_EQ would notice.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*v), std::bit_cast<std::uint64_t>(want)) << text;
    }
}

// The unchanged deck has to read without error or note, because most tests below alter this same
// deck and blame what they see on their alteration. The values are picked from both vehicles and
// from several cards, so a field read from a neighbouring column or vehicle shows up.
TEST(SmacDeckReader, ReadsTheWritersTwoVehicleDeck) {
    const DeckResult r = read_deck(join(deck_lines(test::intersection())));
    ASSERT_FALSE(r.error) << r.error->text("deck");
    const Deck& d = r.deck;
    EXPECT_EQ(d.vehicles, 2);
    EXPECT_DOUBLE_EQ(d.tf, 1.5);
    EXPECT_DOUBLE_EQ(d.uv_min, 17.6);
    EXPECT_DOUBLE_EQ(d.vehicle[1].y, -160);
    EXPECT_DOUBLE_EQ(d.vehicle[1].mass, 9.06);
    EXPECT_DOUBLE_EQ(d.vehicle[0].xr, -105);
    EXPECT_DOUBLE_EQ(d.vehicle[1].restitution[2], 1.6711e-5);
    EXPECT_DOUBLE_EQ(d.akv[1], 40);
    EXPECT_EQ(d.vehicle[0].forces.rows.size(), 1u);
    EXPECT_TRUE(d.notes.empty());
}

// A deck some editor saved with a UTF-8 byte-order mark reads as the same deck, its
// first line read past the mark; a mark anywhere else is still no card.
TEST(SmacDeckReader, ReadsPastAByteOrderMark) {
    const std::string deck = join(deck_lines(test::intersection()));
    const DeckResult plain = read_deck(deck);
    const DeckResult marked = read_deck("\xEF\xBB\xBF" + deck);
    ASSERT_FALSE(marked.error) << marked.error->text("deck");
    EXPECT_EQ(marked.deck.lines, plain.deck.lines);
    EXPECT_EQ(marked.deck.vehicle[1].mass, plain.deck.vehicle[1].mass);
    const std::string::size_type second = deck.find('\n') + 1;
    const DeckResult inside = read_deck(deck.substr(0, second) + "\xEF\xBB\xBF" + deck.substr(second));
    ASSERT_TRUE(inside.error);
    EXPECT_EQ(inside.error->line, 2);
}

TEST(SmacDeckReader, TablesInterpolateAndHoldTheirEnds) {
    WheelTable t;
    // A row holds the point of the table it belongs to and then four values; value(x, 0) reads the
    // first of the four. The rows are unevenly spaced, 1.0 and then 0.5 apart, so the weights must
    // come from the rows themselves: at 1.75, halfway from 30 to -5, the answer is 12.5.
    t.rows = {{0.5, 10, 0, 0, 0}, {1.5, 30, 0, 0, 0}, {2.0, -5, 0, 0, 0}};
    // The two ends differ: before the first row the value is 0, not the first row's 10, while
    // after the last row its value stays.
    EXPECT_EQ(t.value(0.2, 0), 0.0);  // before the first entry
    EXPECT_DOUBLE_EQ(t.value(0.5, 0), 10.0);
    EXPECT_DOUBLE_EQ(t.value(1.0, 0), 20.0);
    EXPECT_DOUBLE_EQ(t.value(1.75, 0), 12.5);
    EXPECT_DOUBLE_EQ(t.value(9.0, 0), -5.0);  // the last value after the last entry
}

TEST(SmacDeckReader, OptionalCardsAreEchoedAndUnmodelledOptionsNamed) {
    DeckCards d = test::intersection();
    d.vehicles = 1;
    // Of these three cards only card 24 leaves a note; cards 80 and 87 are read into cdc and
    // rest_positions. The second note comes from the option set to 2.5 below, and the checks also
    // fix the order of the two.
    d.before_end = {card(24, {"0", "0", "0", "0", "4.5"}), card(80, {"=12FDEW3", "60", "0", "5"}),
                    card(87, {"40", "2", "5", "0", "<blank>", "0", "0", "0", "0"})};
    d.options[1] = "2.5";
    const DeckResult r = read_deck(join(deck_lines(d)));
    ASSERT_FALSE(r.error) << r.error->text("deck");
    EXPECT_EQ(r.deck.cdc[0], "12FDEW3");
    ASSERT_TRUE(r.deck.rest_positions);
    EXPECT_DOUBLE_EQ((*r.deck.rest_positions)[0], 40);
    // The count has to hold before the notes are indexed, hence the ASSERT.
    ASSERT_EQ(r.deck.notes.size(), 2u);
    EXPECT_NE(r.deck.notes[0].find("card 24"), std::string::npos);
    EXPECT_NE(r.deck.notes[1].find("TMOD"), std::string::npos);
}

TEST(SmacDeckReader, ReadsAProjectDeckWithItsSecondCardsAndOptionalCards) {
    // The project form: ten header lines, the second cards 1 and 14, the optional cards.
    std::vector<std::string> lines = deck_lines(test::intersection());
    // Drops the deck's own two header lines, so that card 1 becomes the first line and the ten
    // project lines can go in front of it.
    lines.erase(lines.begin(), lines.begin() + 2);
    const std::vector<std::string> header{std::string(80, '*'),
                                          "* Cardset File (Do not change any cards in this header section)",
                                          "*" + std::string(79, '-'),
                                          "*TITLE=crash:",
                                          "*SUBTITLE=",
                                          "*VERSION=smacMO",
                                          "*USER=tester  10:11:12  12-17-2026",
                                          "*IUNITS=ORIGINAL",
                                          "*OUNITS=ORIGINAL",
                                          std::string(80, '*')};
    lines.insert(lines.begin(), header.begin(), header.end());
    // With ten header lines in front, card 1 sits at index 10, so index 11 puts its second card
    // directly behind it. This insertion has to come before the search for card 14, since
    // inserting into a vector invalidates its iterators.
    lines.insert(lines.begin() + 11, card(1, {"0.5", "0.02"}, 1));
    // Finds the first card 14: columns 73-76 blank and 14 in columns 77-80. The length is tested
    // first because compare throws when the line has fewer than 72 characters.
    const auto c14 = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.size() == 80 && l.compare(72, 8, "      14") == 0;
    });
    ASSERT_NE(c14, lines.end());
    // Written out by hand to show full fields that touch: "0.05", "2.0000-3" and "1.0000-5" take
    // 24 columns, 48 blanks fill up to column 72, and the 1 in column 76 marks the second card.
    // Its middle field is the 2e-3 expected for the second vehicle below.
    lines.insert(c14 + 1, std::string("0.05    2.0000-31.0000-5") + std::string(48, ' ') + "   1  14");
    // Goes in before the last line, card 9999, because nothing may follow that card.
    lines.insert(lines.end() - 1,
                 {card(24, {"0", "0", "0", "0", "0", "0", "0", "0", "1.1"}), card(24, {"1.1", "1.1"}, 1),
                  card(80, {"=12FDEW3", "60", "0", "5"}), card(85, {"=03RPEW2", "80", "0", "3"}),
                  card(86, {"-10", "0", "0", "0", "<blank>", "0", "-1", "90", "0"}),
                  card(87, {"16", "22", "48", "0", "<blank>", "33", "29", "204", "0"})});
    const DeckResult r = read_deck(join(lines));
    ASSERT_FALSE(r.error) << r.error->text("deck");
    const Deck& d = r.deck;
    ASSERT_TRUE(d.interval_changes);
    EXPECT_DOUBLE_EQ((*d.interval_changes)[1], 0.02);
    EXPECT_DOUBLE_EQ(d.vehicle[0].restitution[1], 1.7547e-3);
    EXPECT_DOUBLE_EQ(d.vehicle[1].restitution[1], 2e-3);
    EXPECT_EQ(d.cdc[1], "03RPEW2");
    ASSERT_TRUE(d.impact_positions && d.rest_positions);
    // Index 7 shows that the blank fifth field keeps its place; if it were dropped, 204 would move
    // to index 6.
    EXPECT_DOUBLE_EQ((*d.rest_positions)[7], 204);
    // The six are two cards 24 and one each of 80, 85, 86 and 87. The second cards 1 and 14 are
    // not counted among them.
    EXPECT_EQ(d.optional_cards.size(), 6u);
    EXPECT_EQ(d.notes.size(), 2u);  // both cards 24
}

// One malformed deck: a change to the intersection deck, the expected error line and
// the exit code.
struct Malformed {
    const char* name;
    std::function<void(std::vector<std::string>&)> change;
    // The whole line expected on standard error, without its line end.
    const char* message;
};

// Line numbers of the intersection deck: 1-2 header, 3 card 1, 4-5 cards 2-3,
// 6-7 cards 4-5, 8-9 cards 6-7, 10-17 tables 8-11 with one row each, 18 card 12,
// 19 card 13, 20 card 14, 21 card 9999.
void set_field(std::string& line, int field, const std::string& text) {
    // Fields count from 0, so field 1 covers columns 9-16. The text is padded with blanks and then
    // cut to exactly eight characters; otherwise the later fields and the card number in columns
    // 77-80 would shift and the deck would fail for another reason.
    line.replace(std::size_t(8 * field), 8, (text + std::string(8, ' ')).substr(0, 8));
}

TEST(SmacDeckErrors, EachMalformedDeckNamesLineCardColumnsAndProblem) {
    // The limit cases are chosen so that one limit decides. With TF 399 and DTTRAJ .00004 the
    // 9975000 steps alone would pass, but 39900 records bring the sum to 10014900. With TF 2000
    // and .001 for both intervals the sum is only 4000000, so the separate limit of 10^6 records
    // has to catch it. A missing last card is reported one line past the end: 20 lines remain and
    // the message says 21.
    const Malformed cases[] = {
        {"field not a number", [](auto& l) { set_field(l[5], 1, "12x"); },
         "INPUT.DAT line 6, card 4, columns 9-16: \"12x\" is not a number"},
        {"line over 80 columns", [](auto& l) { l[3] += "7"; },
         "INPUT.DAT line 4, columns 81-81: line longer than 80 columns (81)"},
        {"unknown card", [](auto& l) { l[17].replace(76, 4, "  15"); },
         "INPUT.DAT line 18, card 15, columns 77-80: unknown card 15; expected card 12"},
        {"misplaced card", [](auto& l) { std::swap(l[3], l[4]); },
         "INPUT.DAT line 4, card 3, columns 77-80: misplaced card 3; expected card 2"},
        {"missing card 9999", [](auto& l) { l.pop_back(); },
         "INPUT.DAT line 21, card 9999, columns 77-80: missing card 9999 (end of deck)"},
        {"card after 9999", [](auto& l) { l.push_back(l[2]); },
         "INPUT.DAT line 22, card 1, columns 77-80: misplaced card 1; nothing may follow card 9999"},
        {"no card number", [](auto& l) { l[7].replace(76, 4, "    "); },
         "INPUT.DAT line 8, columns 77-80: no card number in columns 77-80"},
        {"card number out of range", [](auto& l) { l[7].replace(76, 4, "9E26"); },
         "INPUT.DAT line 8, columns 77-80: no card number in columns 77-80"},
        {"row count differs from header", [](auto& l) { set_field(l[9], 2, "2.0"); },
         "INPUT.DAT line 10, card 8, columns 17-24: entry count 2 does not match the 1 rows that follow"},
        {"row out of order", [](auto& l) { l[10].replace(72, 4, "   2"); },
         "INPUT.DAT line 11, card 8, columns 73-76: row 2 of card 8 out of order; expected row 1"},
        {"mass zero", [](auto& l) { set_field(l[5], 4, "0.0"); },
         "INPUT.DAT line 6, card 4, columns 33-40: mass must be greater than 0 (read 0)"},
        {"inertia negative", [](auto& l) { set_field(l[6], 3, "-25000."); },
         "INPUT.DAT line 7, card 5, columns 25-32: yaw inertia must be greater than 0 (read -25000)"},
        {"A + B zero", [](auto& l) { set_field(l[5], 0, "0.0"), set_field(l[5], 1, "0.0"); },
         "INPUT.DAT line 6, card 4, columns 1-8: A + B must be greater than 0"},
        {"track zero", [](auto& l) { set_field(l[5], 2, "0.0"); },
         "INPUT.DAT line 6, card 4, columns 17-24: track width must be greater than 0 (read 0)"},
        {"outline XR positive", [](auto& l) { set_field(l[6], 7, "110.0"); },
         "INPUT.DAT line 7, card 5, columns 57-64: XR (CG to rear end) must be below 0 (read 110)"},
        {"outline YS zero", [](auto& l) { set_field(l[5], 8, "0.0"); },
         "INPUT.DAT line 6, card 4, columns 65-72: YS (half width) must be greater than 0 (read 0)"},
        {"step zero", [](auto& l) { set_field(l[2], 3, "0.0"); },
         "INPUT.DAT line 3, card 1, columns 25-32: DTCOLL must be greater than 0 (read 0)"},
        {"DELPSO not dividing 360", [](auto& l) { set_field(l[18], 0, "7.0"); },
         "INPUT.DAT line 19, card 13, columns 1-8: DELPSO must divide 360 into 3 to 3600 rays (read 7)"},
        // The steps and the records are counted together, and the message says so.
        {"over 10^7 steps", [](auto& l) { set_field(l[2], 1, "20000.0"); },
         "INPUT.DAT line 3, card 1, columns 9-16: TF of 20000: 20000000 steps of DTTRAJ .001 and 2000000 output "
         "records of DTPRNO .01 from TO to TF: more than 10^7 together"},
        {"over 10^7 trajectory steps", [](auto& l) { set_field(l[2], 2, "1.0E-12"); },
         "INPUT.DAT line 3, card 1, columns 17-24: 1500000000000 steps of DTTRAJ 1e-12 and 150 output records of "
         "DTPRNO .01 from TO to TF: more than 10^7 together"},
        {"10^7 with the records", [](auto& l) { set_field(l[2], 1, "399.0"), set_field(l[2], 2, ".00004"); },
         "INPUT.DAT line 3, card 1, columns 17-24: 9975000 steps of DTTRAJ .00004 and 39900 output records of "
         "DTPRNO .01 from TO to TF: more than 10^7 together"},
        {"a step said as the field shows it", [](auto& l) { set_field(l[2], 2, ".0000001"); },
         "INPUT.DAT line 3, card 1, columns 17-24: 15000000 steps of DTTRAJ .0000001 and 150 output records of "
         "DTPRNO .01 from TO to TF: more than 10^7 together"},
        {"over 10^7 collision steps", [](auto& l) { set_field(l[2], 3, "1.0E-12"); },
         "INPUT.DAT line 3, card 1, columns 25-32: 1500000000000 steps of DTCOLL 1e-12 and 150 output records of "
         "DTPRNO .01 from TO to TF: more than 10^7 together"},
        {"over 10^7 steps by the print interval", [](auto& l) { set_field(l[2], 5, "1.0E-12"); },
         "INPUT.DAT line 3, card 1, columns 41-48: 1500 steps of DTTRAJ .001 and 1500000000000 output records of "
         "DTPRNO 1e-12 from TO to TF: more than 10^7 together"},
        {"over 10^6 records", [](auto& l) { set_field(l[2], 1, "2000.0"), set_field(l[2], 5, ".001"); },
         "INPUT.DAT line 3, card 1, columns 41-48: more than 10^6 output records from TO to TF"},
        {"vehicle count", [](auto& l) { set_field(l[2], 8, "3.0"); },
         "INPUT.DAT line 3, card 1, columns 65-72: vehicle count must be 1 or 2 (read 3)"},
        {"option out of range", [](auto& l) { set_field(l[20], 3, "4.0"); },
         "INPUT.DAT line 21, card 9999, columns 25-32: IOPT3 must be a whole number from 0 to 3 (read 4)"},
        {"deck units not the engine's", [](auto& l) { l.insert(l.begin() + 1, "*IUNITS=DEFAULT"); },
         "INPUT.DAT line 2, columns 1-15: deck units DEFAULT: the engine reads engine (ORIGINAL) units only"},
        {"empty deck", [](auto& l) { l.clear(); },
         "INPUT.DAT line 1, card 1, columns 77-80: missing card 1 (no cards in the deck)"},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that no change carries over into the next.
        std::vector<std::string> lines = deck_lines(test::intersection());
        c.change(lines);
        // A new folder for each case, so the datasets looked for below could only come from this
        // run.
        test::Folder folder;
        folder.write("INPUT.DAT", join(lines));
        const test::Outcome out = test::run_program(folder.path());
        EXPECT_EQ(out.exit_code, 2) << c.name;
        // Equality, not a search: standard error must hold this one line and nothing else.
        // Message.dat may hold more, so there the message is only searched for.
        EXPECT_EQ(out.err, std::string(c.message) + "\n") << c.name;
        EXPECT_NE(folder.read("Message.dat").find(c.message), std::string::npos) << c.name;
        for (const char* name : {"V1PVA.dat", "V2PVA.dat", "SLAMV1.dat", "SLAMV2.dat", "Damage.dat"}) {
            EXPECT_FALSE(folder.exists(name)) << c.name << ": " << name;
        }
    }
}

// Without a deck nothing runs and nothing is written, not even a message file, in the
// current folder or in a folder that does not exist; the reason goes to standard error.
TEST(SmacDeckErrors, MissingInputIsAnIoFailureThatWritesNothing) {
    test::Folder folder;
    const struct {
        std::vector<std::string> args;
        // Compared with all of standard error, so the line end is part of the text here.
        const char* said;
    } cases[] = {
        {{}, "cannot open ./INPUT.DAT: there is no such file\n"},
        {{"--input", "/nonexistent/x.dat"}, "cannot open /nonexistent/x.dat: there is no folder /nonexistent\n"},
    };
    for (const auto& c : cases) {
        const test::Outcome out = test::run_program(folder.path(), c.args);
        EXPECT_EQ(out.exit_code, 1);
        EXPECT_EQ(out.err, c.said);
        // An empty folder also rules out Message.dat, which a malformed deck does leave behind.
        EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    }
    // A folder or a pipe of the deck's name is said as what it is, and left alone.
    std::filesystem::create_directory(folder.path() / "INPUT.DAT");
    test::Outcome out = test::run_program(folder.path());
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.err, "cannot open ./INPUT.DAT: it is a folder, not a deck\n");
    // The name has to be free again, or mkfifo would fail because it exists.
    std::filesystem::remove(folder.path() / "INPUT.DAT");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait without end
    // and hang the test. Mode 0600 lets the user read it, so permissions cannot be the reason for
    // the refusal.
    ASSERT_EQ(mkfifo((folder.path() / "INPUT.DAT").c_str(), 0600), 0);
    out = test::run_program(folder.path());
    EXPECT_EQ(out.exit_code, 1);
    EXPECT_EQ(out.err, "cannot open ./INPUT.DAT: it is no regular file (a pipe, a device or a socket)\n");
    // Looked for by name, since the pipe itself keeps the folder from being empty.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Message.dat"));
}

// Help asked for is answered on standard output with status 0; an argument the
// program does not know is refused with the usage on standard error and status 2.
TEST(SmacDeckErrors, HelpIsAnsweredAndBadArgumentsAreRefused) {
    // The folder holds no deck, so a run that went looking for one would end with status 1.
    // Statuses 0 and 2 below therefore show that the arguments are dealt with first.
    test::Folder folder;
    for (const char* help : {"--help", "-h"}) {
        const test::Outcome out = test::run_program(folder.path(), {help});
        EXPECT_EQ(out.exit_code, 0) << help;
        EXPECT_NE(out.out.find("usage: smacMO"), std::string::npos) << out.out;
        EXPECT_EQ(out.err, "");
    }
    const test::Outcome bogus = test::run_program(folder.path(), {"--bogus"});
    EXPECT_EQ(bogus.exit_code, 2);
    EXPECT_NE(bogus.err.find("usage: smacMO"), std::string::npos);
    EXPECT_EQ(bogus.out, "");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace smacmo
