#include "energy/mc_crush/mc_crush_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "core/case_file.h"
#include "core/number_text.h"
#include "core/units.h"
#include "energy/mc_crush/mc_crush_file.h"
#include "energy/mc_crush/mc_crush_formulae.h"
#include "energy/mc_crush/mc_crush_tables.h"
#include "support/settings_presets.h"

namespace molvane::mcc {
namespace {

McCrushCase CaseOf(Quantity L, Quantity C, Quantity W) {
    McCrushCase c;
    ResetMccCase(c);
    c.wheelbaseChange = L;
    c.carCrush = C;
    c.weight = W;
    return c;
}

TEST(McCrushModelTest, TheTenFormulaeInBothUnits) {
    const Settings s = test::MphWithFpsSecondary();
    const McCrushResult r = SolveMcCrush(CaseOf(10.0, 5.0, 400.0), s);
    ASSERT_TRUE(r.solved());
    const char* expected[][2] = {{},
                                 {" 32.1  M/H", " 47.08  f/s"},
                                 {" 40.1  M/H", " 58.8133  f/s"},
                                 {" 31.27  M/H", " 45.8626  f/s"},
                                 {" 24.4  M/H", " 35.7866  f/s"},
                                 {" 32  M/H", " 46.9333  f/s"},
                                 {" 28.8198  M/H", " 42.2691  f/s"},
                                 {" 31  M/H", " 45.4666  f/s"},
                                 {" 39  M/H", " 57.2  f/s"},
                                 {" 31.925  M/H", " 46.8233  f/s"},
                                 {" 38.5325  M/H", " 56.5143  f/s"}};
    for (int k = 1; k <= FormulaCount; ++k) {
        SCOPED_TRACE(FormulaName(k).toStdString());
        ASSERT_TRUE(r.speeds[size_t(k)].given());
        EXPECT_EQ(FmtSpeedPrimary(r.speeds[size_t(k)].or0(), s).text.toStdString(), expected[k][0]);
        EXPECT_EQ(FmtSpeedSecondary(r.speeds[size_t(k)].or0(), s).text.toStdString(), expected[k][1]);
        EXPECT_EQ(r.shownPrimary[size_t(k)], Val(QString::fromLatin1(expected[k][0])));
    }
    // CAARS-1 is the largest: every bar stands against it.
    EXPECT_EQ(r.largest.or0(), r.speeds[Caars1].or0());
    EXPECT_EQ(r.formulaNumbers[Severy], "V(f/s) = (2.35 *10 + 8.6) * 22 / 15");
    EXPECT_EQ(r.formulaNumbers[Limpert1], "V(f/s) = ((617 * 5 + 6675) /400) * 22 / 15");
    EXPECT_EQ(r.formulaNumbers[Limpert3], "V(f/s) = (188 * Sqr((10 + 5 - 5.6) / 400)) * 22 / 15");
    EXPECT_EQ(r.formulaNumbers[Eubanks2], "V(f/s) = (1.4534 * (10 +5) + 10.124) * 22 / 15");
}

TEST(McCrushModelTest, FormulaTextsCutTheNumbersNeverTheInputs) {
    // One decimal: the texts show L as 10.2, but every formula works from 10.26, so
    // Limpert-2 is 2.2 x 10.26 + 10 = 32.572 mph, shown 32.5.
    Settings s = test::MphWithFpsSecondary();
    s.DecimalPlaces = 1;
    s.CfgOpt[opt::DecimalPlacesInForce] = 1;
    const McCrushResult r = SolveMcCrush(CaseOf(10.26, 5.0, 400.0), s);
    EXPECT_EQ(FmtSpeedPrimary(r.speeds[Severy].or0(), s).text, " 32.7  M/H");
    EXPECT_EQ(FmtSpeedPrimary(r.speeds[Limpert2].or0(), s).text, " 32.5  M/H");
    EXPECT_EQ(r.formulaNumbers[Limpert2], "V(f/s) = (2.2 * 10.2 + 10) * 22 / 15");
}

// Every formula waits for all three inputs: a blank one is missing, and one that reads
// 0 as shown (typed 0, or 0.00004 in at four decimals) counts as not given, each said
// of its own input, even where a formula (Limpert-1) leaves it out.
TEST(McCrushModelTest, AnInputOf0CountsAsNotGiven) {
    const Settings s = test::MphWithFpsSecondary();
    const struct {
        McCrushCase c;
        const char* wheelbase;
        const char* crush;
        const char* weight;
    } rows[] = {
        {CaseOf(0.0, 5.0, 400.0), "Counts as not given", "", ""},
        {CaseOf({}, 5.0, 400.0), "Missing", "", ""},
        {CaseOf(0.00004, {}, 0.0), "Counts as not given", "Missing", "Counts as not given"},
    };
    for (const auto& row : rows) {
        const McCrushResult r = SolveMcCrush(row.c, s);
        EXPECT_FALSE(r.solved());
        EXPECT_TRUE(r.speeds[Limpert1].blank());
        const auto note = [&](const Quantity& q) {
            for (const FieldNote& n : r.notes)
                if (n.field == &q) return n.reason.toStdString();
            return std::string();
        };
        EXPECT_EQ(note(row.c.wheelbaseChange), row.wheelbase);
        EXPECT_EQ(note(row.c.carCrush), row.crush);
        EXPECT_EQ(note(row.c.weight), row.weight);
    }
}

TEST(McCrushModelTest, MissingInputsAndFormulaeWithoutAValue) {
    const Settings s = test::MphWithFpsSecondary();
    const struct {
        McCrushCase c;
        bool solved;
        const char* limpert3;  // shown primary speed of Limpert-3, "" for none
        const char* limpert1;
    } rows[] = {
        {CaseOf({}, 5.0, 400.0), false, "", ""},
        {CaseOf(10.0, 0.0, 400.0), false, "", ""},
        // Not 0, but 0 as shown at four decimals.
        {CaseOf(10.0, 5.0, 0.00004), false, "", ""},
        // L + C = 5.6: Limpert-3 is 0.
        {CaseOf(4.6, 1.0, 400.0), true, " 0  M/H", " 18.23  M/H"},
        // (L + C - 5.6) / W below 0: Limpert-3 has no value, the others do.
        {CaseOf(2.0, 1.0, 400.0), true, "", " 18.23  M/H"},
        // A shortening, a crush or a weight below 0 is no case.
        {CaseOf(10.0, 5.0, -400.0), false, "", ""},
        {CaseOf(-4.0, 5.0, 400.0), false, "", ""},
        {CaseOf(10.0, -5.0, 400.0), false, "", ""},
    };
    for (const auto& row : rows) {
        const McCrushResult r = SolveMcCrush(row.c, s);
        EXPECT_EQ(r.solved(), row.solved);
        if (!row.solved) {
            EXPECT_FALSE(r.notes.empty());
            for (int k = 1; k <= FormulaCount; ++k) EXPECT_TRUE(r.speeds[size_t(k)].blank());
            continue;
        }
        const auto shown = [&](int k) {
            return r.speeds[size_t(k)].given() ? FmtSpeedPrimary(r.speeds[size_t(k)].or0(), s).text.toStdString()
                                               : std::string();
        };
        EXPECT_EQ(shown(Limpert3), row.limpert3);
        EXPECT_EQ(r.formulaStatus[Limpert3] == FormulaStatus::NoValue, *row.limpert3 == 0);
        EXPECT_EQ(shown(Limpert1), row.limpert1);
        EXPECT_TRUE(r.speeds[Severy].given());
    }
    // A speed too large to show in K/H (its conversion overflows) has no value either.
    Settings kph = test::UnitSettings(QStringLiteral("metric"));
    const McCrushResult huge = SolveMcCrush(CaseOf(3e306, 5.0, 400.0), kph);
    EXPECT_TRUE(huge.solved());
    EXPECT_EQ(huge.formulaStatus[Severy], FormulaStatus::NoValue);
    EXPECT_EQ(huge.shownPrimary[Severy], 0);
    EXPECT_EQ(huge.formulaStatus[Limpert1], FormulaStatus::Solved);
    EXPECT_FALSE(EvaluateFormula(0, 10, 5, 400));
    EXPECT_FALSE(EvaluateFormula(11, 10, 5, 400));
    EXPECT_FALSE(EvaluateFormula(Limpert1, 10, 5, 0));
    EXPECT_FALSE(EvaluateFormula(Limpert3, 10, 5, 0));
}

TEST(McCrushModelTest, SeveryTableOverLInMphAndKph) {
    Settings s = test::MphWithFpsSecondary();
    s.set(opt::Speed2Fps, 0);
    s.set(opt::Speed2Kph);
    McCrushCase c = CaseOf(10.0, 5.0, 400.0);
    c.cells[VariableL] = {10.0, 12.0, 1.0};
    const McIterationTable t = BuildMcIterationTable(c, Severy, VariableL, 0, s);
    ASSERT_TRUE(t.page.usable);
    EXPECT_EQ(t.title, "M/C Crush- Severy");
    EXPECT_EQ(t.headings, (QStringList{"Wheelbase Cng (in)", "", "", "", "Speed1 (M/H)", "Speed2 (K/H)"}));
    ASSERT_EQ(t.page.rows.size(), 3u);
    const QStringList expected[] = {{"10.0000", "", "", "", "32.1000", "51.6599"},
                                    {"11.0000", "", "", "", "34.4500", "55.4419"},
                                    {"12.0000", "", "", "", "36.8000", "59.2238"}};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(t.page.rows[i].cells, expected[i]);
    EXPECT_EQ(t.page.caption, PageCaption(0, 1));

    // Limpert-1 over W: the crush shows, the weight column is the stepped one; a row
    // at a weight of 0 reads N/A and the table goes on.
    c.cells[VariableW] = {0.0, 400.0, 200.0};
    const McIterationTable w = BuildMcIterationTable(c, Limpert1, VariableW, 0, s);
    EXPECT_EQ(w.headings[0], "M/C Weight (lbs)");
    ASSERT_EQ(w.page.rows.size(), 3u);
    EXPECT_EQ(w.page.rows[0].cells, (QStringList{".0000", "", "5.0000", "", "N/A", "N/A"}));
    EXPECT_EQ(w.page.rows[2].cells[4], "24.4000");

    // No interval, or no variable chosen: no table.
    c.cells[VariableL].interval = Quantity();
    EXPECT_FALSE(BuildMcIterationTable(c, Severy, VariableL, 0, s).page.usable);
    EXPECT_FALSE(BuildMcIterationTable(c, Severy, 0, 0, s).page.usable);
}

TEST(McCrushModelTest, UncertaintyOfSeveryShowsSquaresAsSquares) {
    McCrushCase c = CaseOf(10.0, 5.0, 400.0);
    c.cells[VariableL] = {9.0, 11.0, 1.0};
    const auto captions = [](int n) {
        switch (n) {
            case WheelbaseChange:
                return QStringLiteral("10");
            case MinimumL:
                return QStringLiteral("9");
            case MaximumL:
                return QStringLiteral("11");
            default:
                return QString();
        }
    };
    c.cells[VariableC] = {Quantity(), Quantity(), Quantity()};
    c.cells[VariableW] = {Quantity(), Quantity(), Quantity()};
    const McFdGrid f = BuildMcFdTable(c, Severy, captions, test::FpsWithFpsSecondary());
    EXPECT_EQ(f.summary[4], " 47.08  f/s");
    EXPECT_EQ(f.summary[6], " 3.4466  f/s");
    EXPECT_EQ(f.cell[3][1], " 50.5266  f/s");
    EXPECT_EQ(f.cell[4][1], " 3.4466  f/s");
    EXPECT_EQ(f.cell[5][1], " 11.8795  (f/s)^2");
    EXPECT_EQ(f.cell[4][2], "-3.4466  f/s");
    EXPECT_EQ(f.cell[3][4], " 47.08  f/s");  // C not varied: the nominal speed
    EXPECT_EQ(f.cell[4][4], " 0  f/s");
    EXPECT_EQ(f.cell[2][11], " 11.8795  (f/s)^2");
    EXPECT_EQ(f.cell[5][13], " 11.8795  (f/s)^2");
    EXPECT_EQ(f.cell[5][15], " 3.4466  f/s");
    EXPECT_EQ(f.title, "Motorcycle Crush - Severy");

    // In M/H the squares are squares of M/H (2.35^2), not a speed conversion of (f/s)^2.
    const McFdGrid m = BuildMcFdTable(c, Severy, captions, test::MphWithFpsSecondary());
    EXPECT_EQ(m.summary[4], " 32.1  M/H");
    EXPECT_EQ(m.cell[4][1], " 2.35  M/H");
    EXPECT_EQ(m.cell[5][1], " 5.5225  (M/H)^2");
    EXPECT_EQ(m.cell[5][13], " 5.5225  (M/H)^2");
    EXPECT_EQ(m.summary[6], " 2.35  M/H");

    // A case without a value (Limpert-3 with L + C below 5.6 at the low end) says so.
    c.cells[VariableL] = {0.0, 11.0, 1.0};
    c.wheelbaseChange = 1.0;
    c.carCrush = 4.0;
    const McFdGrid n = BuildMcFdTable(c, Limpert3, captions, test::MphWithFpsSecondary());
    EXPECT_EQ(n.summary[4], "N/A");
}

TEST(McCrushModelTest, CaseFileLayoutAndRoundTrip) {
    McCrushCase c = CaseOf(10.0, 5.0, 400.0);
    c.cells[VariableL] = {9.5, 10.5, .5};
    c.rangePercent = 5.0;
    c.intervalPercent = 1.0;
    CaseWriter w;
    WriteMccFile(w, c);
    const QString text = w.content();
    // Line 1 the marker, line 2 the values in 14-column print zones, no line end.
    ASSERT_TRUE(text.startsWith(" 2000 \r\n")) << text.toStdString();
    const QString line = text.mid(8);
    const std::pair<int, const char*> zones[] = {{0, " 10 "},   {14, " 5 "},       {28, " 400 "}, {42, " 0 "},
                                                 {56, " 9.5 "}, {84, "-99.9999 "}, {140, " 5 "},  {168, " .5 "}};
    for (const auto& [column, value] : zones) EXPECT_EQ(line.mid(column, int(strlen(value))), value) << column;
    EXPECT_FALSE(text.endsWith(QStringLiteral("\n")));
    CaseReader r(w.bytes());
    McCrushCase back;
    ReadMccFile(r, back);
    EXPECT_EQ(back.wheelbaseChange, c.wheelbaseChange);
    EXPECT_EQ(back.weight, c.weight);
    EXPECT_EQ(back.cells[VariableL].interval, c.cells[VariableL].interval);
    EXPECT_TRUE(back.cells[VariableC].minimum.blank());
    EXPECT_EQ(back.rangePercent, Quantity(5.0));

    // Percentages out of range, or blank, read as 5 and 1; 100 and 200 stay.
    for (const auto& [range, interval, wantRange, wantInterval] :
         {std::tuple{150.0, 250.0, 5.0, 1.0}, {100.0, 200.0, 100.0, 200.0}}) {
        c.rangePercent = range;
        c.intervalPercent = interval;
        CaseWriter w2;
        WriteMccFile(w2, c);
        CaseReader r2(w2.bytes());
        ReadMccFile(r2, back);
        EXPECT_EQ(back.rangePercent.or0(), wantRange);
        EXPECT_EQ(back.intervalPercent.or0(), wantInterval);
    }
    // A number a digit past the fifteenth from the blank marker stays a number, and
    // is saved with the digits that keep it one.
    CaseReader nearMarker(QByteArray(" 2000 \r\n-99.99990000000001844674407 "));
    ReadMccFile(nearMarker, back);
    ASSERT_TRUE(back.wheelbaseChange.given());
    CaseWriter again;
    WriteMccFile(again, back);
    CaseReader reread(again.bytes());
    McCrushCase third;
    ReadMccFile(reread, third);
    EXPECT_EQ(third.wheelbaseChange.optional(), back.wheelbaseChange.optional());
    CaseReader shortFile(QByteArray(" 2000 \r\n 10 "));
    McCrushCase partial;
    ResetMccCase(partial);
    ReadMccFile(shortFile, partial);
    EXPECT_EQ(partial.wheelbaseChange.or0(), 10);
    EXPECT_TRUE(partial.carCrush.blank());
    EXPECT_EQ(partial.rangePercent.or0(), 5);
    EXPECT_EQ(partial.intervalPercent.or0(), 1);
}

}  // namespace
}  // namespace molvane::mcc
