/*
 * Holds two lists of accepted lines, each entry giving a file, the line's text and a reason, to be
 * set against what NumberedMagnitudesRule and NumberedOutputsRule find. UnexpectedAndGone counts
 * entries by file and text and uses one up per hit, so a line that occurs twice in a file needs
 * two equal entries, and the order of entries does not matter. The reason takes no part in the
 * matching. Although the outputs rule also searches the tests folder, where this header lies, the
 * entries are string literals, which CodeOnly blanks, so they are not hits themselves.
 */
#pragma once
// The lines that name a window's outputs by number today: the index is the row's own
// (a pair per formula or author, a row of a table of outputs, a cell of a grid), or the
// window's outputs are yet to be named. The architecture rules test fails on a line
// that is not here and on a line here that is gone, so the lists only shrink: whoever
// names a window's outputs deletes its lines. A line is its text as it stands in the
// file, without its indentation.

#include <vector>

#include "source_rules.h"

namespace molvane::hygiene::known {

// Marks indices that follow from a row's place: Data 1 to 14 in the sight triangle window, and
// Dataout 1 and 3 in the reduced mass tests. The reasons are pointers to literals, set by constant
// initialization, so they are ready before the vectors below are built from them at start-up, and
// `inline` gives the whole program one object for each. An entry that bears this reason is still
// matched like the others: change one expected text in a reduced mass test, and the new line is
// reported as unexpected and the old entry as gone, until the entry is changed too.
inline const char* const TableRow = "a row of a table of outputs: the index is the row's own";
// The pair for k = 1 is outputs 1 and 2, for k = 2 it is 3 and 4, and for k = 6 it is 11 and 12,
// so Dataout(11) in the crush tests is the first of the sixth pair. The magnitudes rule looks for
// a digit right after the brace, so "{2 * k - 1, 2 * k}" is a hit through its leading 2. The
// outputs rule wants digits alone between the parentheses, so Dataout(2 * k - 1) is no hit and
// needs no entry. An odd index does not by itself earn this reason: Dataout(21) and Dataout(23) of
// the same tests are listed as yet to be named.
inline const char* const FormulaPair = "a pair of outputs per formula or author (2 * k - 1, 2 * k)";
// Used for two long runs of the braking window, Labela 0 to 18 (19 cells) and Labelb 0 to 20 (21
// cells). The magnitudes rule accepts any array name before the brace, so labels are held to it as
// well as Dataout. Such a call has to stay on one line in its source: a hit carries just the line
// where the match starts, and an entry may be a part of that line but not the reverse. Split after
// "Labela,", the call would be reported as unexpected and its entry as gone. A changed space
// between the numbers has the same effect.
inline const char* const GridCell = "a cell of the grid of outputs: the index is the cell's own";
// Entries with this reason are the ones to work off. Once a line reads its output by name it stops
// being a hit, its entry is left over, and the check asks for that entry to be deleted. Where
// equal lines are listed, delete as many entries as lines were changed: the braking tests list the
// Dataout(6) check for ".7" twice, so naming one of the two leaves one entry to remove and one to
// keep. A line that reads two numbered outputs, such as the Dataout(0) check that also prints its
// text, counts as one hit and has one entry.
inline const char* const YetToBeNamed = "yet to be named: name the window's outputs and delete the line";

// clang-format off
// declareMagnitudes(<array>, {<number>, ...}) in the windows' sources.
inline const std::vector<AllowedLine> NumberedMagnitudes = {
    {"src/avoidance/braking/braking_window.cpp", "bindings().declareMagnitudes(Dataout, {0, 11, 12, 15});", YetToBeNamed},
    {"src/avoidance/braking/braking_window.cpp", "bindings().declareMagnitudes(Labela, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});", GridCell},
    {"src/avoidance/braking/braking_window.cpp", "bindings().declareMagnitudes(Labelb, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});", GridCell},
    {"src/avoidance/following/following_window.cpp", "bindings().declareMagnitudes(Dataout, {1, 2, 13, 14, 17, 18, 21, 22});", YetToBeNamed},
    {"src/avoidance/passing/passing_window.cpp", "bindings().declareMagnitudes(Dataout, {1, 2, 3, 4, 9, 10, 17, 18, 21, 22});", YetToBeNamed},
    {"src/avoidance/turning/turning_window.cpp", "bindings().declareMagnitudes(Dataout, {0, 1, 5, 9, 10, 11, 12, 13, 14, 15, 17});", YetToBeNamed},
    {"src/calculators/weight_shift/weight_shift_window.cpp", "bindings().declareMagnitudes(Data1, {3, 5, 6, 7, 8, 9, 10, 12, 14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26});", YetToBeNamed},
    {"src/energy/coe/coe_window.cpp", "bindings().declareMagnitudes(data, {2, 3, 4, 8, 9});", YetToBeNamed},
    {"src/energy/coe/coe_window.cpp", "bindings().declareMagnitudes(data, {2, 3, 4, 8, 9, 10});", YetToBeNamed},
    {"src/energy/kinetic_energy/kinetic_energy_window.cpp", "bindings().declareMagnitudes(Labelo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});", YetToBeNamed},
    {"src/energy/mc_crush/mc_crush_window.cpp", "bindings().declareMagnitudes(Dataout, {2 * k - 1, 2 * k});", FormulaPair},
    {"src/energy/mc_crush/mc_crush_window.cpp", "bindings().declareMagnitudes(Label7, {2 * k - 1, 2 * k});", FormulaPair},
    {"src/momentum/inline/inline_momentum_window.cpp", "bindings().declareMagnitudes(LabelA, {5, 6, 7, 8, 15, 16, 17, 18});", YetToBeNamed},
    {"src/roadway/aashto/sight_triangle_window.cpp", "bindings().declareMagnitudes(Data, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});", TableRow},
    {"src/trucks/weight_balance/wab_window.cpp", "bindings().declareMagnitudes(Data, {14, 15, 16, 17, 18, 19, 20, 21});", YetToBeNamed},
};

// Dataout(<number>) in the sources and tests; the form's own tests are allowed by folder.
inline const std::vector<AllowedLine> NumberedOutputs = {
    {"src/avoidance/braking/tests/braking_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(6)->text(), QStringLiteral(".7"));)~", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", "EXPECT_FALSE(w->Dataout(9)->text().isEmpty());", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" .2727  seconds"));)~", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", R"~(EXPECT_TRUE(w->Dataout(0)->text().isEmpty()) << c.text << ": " << w->Dataout(0)->text().toStdString();)~", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(6)->text(), QStringLiteral(".7"));)~", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", "EXPECT_EQ(w->Dataout(1)->text(), QString::fromLatin1(c.echo)) << c.text;", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", "EXPECT_EQ(w->Dataout(6)->text(), QString::fromLatin1(c.drag)) << c.text;", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text().trimmed(), QString::fromLatin1(c.text) + "  f/s");)~", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", "const QString shown = factor->Dataout(1)->text().trimmed();", YetToBeNamed},
    {"src/avoidance/braking/tests/braking_window_test.cpp", "EXPECT_EQ(w->Dataout(1)->text(), shown);", YetToBeNamed},
    {"src/avoidance/following/tests/following_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(5)->text(), QStringLiteral(" 44  f/s"));)~", YetToBeNamed},
    {"src/avoidance/following/tests/following_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(7)->text(), QStringLiteral(" 44  f/s"));)~", YetToBeNamed},
    {"src/avoidance/following/tests/following_window_test.cpp", "EXPECT_FALSE(w->Dataout(5)->text().isEmpty());", YetToBeNamed},
    {"src/avoidance/passing/tests/passing_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(17)->text(), QStringLiteral(" 0  f/s")) << lateral;)~", YetToBeNamed},
    {"src/avoidance/passing/tests/passing_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(13)->text().trimmed(), QStringLiteral("0  f/s/s"));)~", YetToBeNamed},
    {"src/avoidance/passing/tests/passing_window_test.cpp", "EXPECT_TRUE(w->Dataout(21)->text().isEmpty());", YetToBeNamed},
    {"src/avoidance/passing/tests/passing_window_test.cpp", "EXPECT_FALSE(w->Dataout(1)->text().isEmpty());", YetToBeNamed},
    {"src/avoidance/passing/tests/passing_window_test.cpp", "EXPECT_EQ(w->Dataout(3)->text().isEmpty(), c.input == V1SpeedInput) << c.text;", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" 119.2939  ft"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(17)->text(), QStringLiteral(" 3.2534  seconds"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(15)->text(), QStringLiteral(".55"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(13)->text(), QStringLiteral(" 82.492  f/s"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", "EXPECT_TRUE(w->Dataout(1)->text().isEmpty());  // Mu blank: the output table is blank", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(16)->text(), QStringLiteral("-12  ft"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" 119.2939  ft"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(13)->text(), QStringLiteral(" 73.3333  f/s"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", "const QString speed = w->Dataout(13)->text(), turn = w->Labela(21)->text();", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", "EXPECT_EQ(w->Dataout(13)->text(), speed);", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", "EXPECT_TRUE(w->Dataout(13)->text().isEmpty());", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(15)->text(), QStringLiteral(".4"));)~", YetToBeNamed},
    {"src/avoidance/turning/tests/turning_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(0)->text(), QStringLiteral(" 36.3608  m"));)~", YetToBeNamed},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(21)->text(), " 10  in");)~", YetToBeNamed},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(23)->text(), " 400  lbs");)~", YetToBeNamed},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(11)->text(), "N/A");)~", FormulaPair},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(1)->text(), " 13.3  M/H");)~", FormulaPair},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", "ASSERT_FALSE(w->Dataout(1)->text().isEmpty());", FormulaPair},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", "ASSERT_TRUE(w->Dataout(1)->text().isEmpty());", FormulaPair},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", R"~(EXPECT_EQ(back->Dataout(1)->text(), "");)~", FormulaPair},
    {"src/energy/mc_crush/tests/mc_crush_window_test.cpp", R"~(EXPECT_EQ(back->Dataout(1)->text(), " 32.1  M/H");)~", FormulaPair},
    {"src/energy/reduced_mass/tests/reduced_mass_test.cpp", R"~(EXPECT_EQ(w->Dataout(1)->text(), " 44  f/s");)~", TableRow},
    {"src/energy/reduced_mass/tests/reduced_mass_test.cpp", R"~(EXPECT_EQ(w->Dataout(3)->text(), " 100  lb/ft/sec^2");)~", TableRow},
    {"src/energy/reduced_mass/tests/reduced_mass_test.cpp", R"~(EXPECT_EQ(w->Dataout(3)->text(), "") << c.typed;)~", TableRow},
    {"src/energy/reduced_mass/tests/reduced_mass_test.cpp", R"~(EXPECT_EQ(w->Dataout(1)->text(), " 10  m/s");)~", TableRow},
    {"src/energy/reduced_mass/tests/reduced_mass_test.cpp", R"~(EXPECT_EQ(w->Dataout(1)->text(), " 13.4112  m/s");)~", TableRow},
    {"src/energy/reduced_mass/tests/reduced_mass_test.cpp", R"~(EXPECT_EQ(w->Dataout(3)->text(), " 1000  kgs");)~", TableRow},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 10.2844  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(13)->text(), " 15.0838  f/s");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(8)->text(), " 6.3413  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(12)->text(), " 9.3006  f/s");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(7)->text(), " 6  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(11)->text(), " 8.8  f/s");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(13)->text(), " 14.309  f/s");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(7)->text(), " 5.7074  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(11)->text(), " 8.3708  f/s");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(1)->text(), " .25");  // the echo of the inputs stays)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 10.2844  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), "") << typed;)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H") << typed;)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), "") << c.typed;)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(8)->text(), "") << c.typed;)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 10.2844  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(4)->text(), " 2000000000000  lbs");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_TRUE(w->Dataout(13)->text().startsWith(" 4888888895.")) << w->Dataout(13)->text().toStdString();)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 10  f/s");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(7)->text(), " 5.8055  f/s");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(4)->text(), " 1360.8  kgs");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", "EXPECT_FALSE(w->Dataout(9)->text().isEmpty());", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(9)->text(), " 9.7561  M/H");)~", YetToBeNamed},
    {"src/momentum/lowspeed/tests/low_speed_window_test.cpp", R"~(EXPECT_EQ(w->Dataout(1)->text(), " .65");)~", YetToBeNamed},
    {"src/vault/ped_vault/tests/ped_vault_window_test.cpp", "EXPECT_EQ(w->Dataout(1)->palette().color(QPalette::WindowText), QColor(192, 0, 0));", FormulaPair},
    {"src/vault/ped_vault/tests/ped_vault_window_test.cpp", "EXPECT_EQ(w->Dataout(1)->palette().color(QPalette::WindowText), QColor(Qt::black));", FormulaPair},
    {"src/vault/ped_vault/tests/ped_vault_window_test.cpp", "EXPECT_FALSE(w->Dataout(1)->font().bold());", FormulaPair},
};
// clang-format on

}  // namespace molvane::hygiene::known
