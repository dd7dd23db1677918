/*
 * Checks the hydroplaning calculator from the inside out: the solver and the finite-difference
 * table on hand-built cases, then the case file format, then the window that joins them. The
 * solver, table and file tests pass settings and cases explicitly, while the window tests share
 * the current settings, which the fixture sets before each test. Window tests type keys and press
 * buttons, then read captions, so they cover the path from keystroke through case and result to
 * the shown text. File choices and prompts are answered from queues that must be filled before the
 * click or call that needs them. Several window tests repeat inputs from the model tests, so the
 * same expected numbers should change together.
 */
#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "calculators/common/tests/calculator_test_support.h"
#include "calculators/hydroplane/hydroplane_file.h"
#include "calculators/hydroplane/hydroplane_model.h"
#include "calculators/hydroplane/hydroplane_tables.h"
#include "calculators/hydroplane/hydroplane_window.h"
#include "core/case_file.h"
#include "core/current_settings.h"
#include "core/module_registry.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/table_menu.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"

namespace molvane::h2o {
namespace {

// The wear stays at its default, normal, and the other inputs stay blank. A ratio of 0 here means
// none given, so a case with an actual ratio of 0 has to set aspectRatio itself.
H2oCase PressureOnly(double p, double ar = 0) {
    H2oCase c;
    c.pressure = p;
    if (ar) c.aspectRatio = ar;
    return c;
}

TEST(H2oModel, TheFiveFormulae) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    H2oResult r = SolveH2o(PressureOnly(35), s);
    ASSERT_TRUE(r.solved());
    // Speeds are cut to four decimals, not rounded, and trailing zeros are dropped: 15.18 *
    // Sqr(35) is 89.80609, shown as 89.806.
    EXPECT_EQ(FmtSpeedPrimary(r.nasa.or0(), s).text, " 89.806  f/s");
    EXPECT_EQ(FmtSpeedSecondary(r.nasa.or0(), s).text, " 61.2314  M/H");
    EXPECT_EQ(r.formula[3], "89.806 (f/s) = 15.18 * Sqr(35)");
    // The formula line converts the speed as already shown, not the full value. 89.806 * 3600 /
    // 5280 is 61.23136 and is cut to 61.2313, while the output above converts 89.80609 and gets
    // 61.2314. The last digits differ for that reason.
    EXPECT_EQ(r.formula[4], "89.806  f/s = 61.2313  M/H");
    EXPECT_TRUE(r.truck.blank());  // no aspect ratio: the truck formula fails and shows nothing
    EXPECT_TRUE(r.formula[5].isEmpty());

    H2oCase bald = PressureOnly(35);
    bald.normalWear = false;
    r = SolveH2o(bald, s);
    // Wear changes the factor but not the form of the formula: 78.3525 / Sqr(35) is about 13.244,
    // against 15.18 for normal wear. The title has to change with it.
    EXPECT_EQ(FmtSpeedPrimary(r.nasa.or0(), s).text, " 78.3525  f/s");
    EXPECT_EQ(r.nasaTitle, "NASA-Horne (A/C Spin-Up)");

    r = SolveH2o(PressureOnly(35, .7), s);
    EXPECT_EQ(FmtSpeedPrimary(r.truck.or0(), s).text, " 82.4486  f/s");
    EXPECT_EQ(FmtSpeedPrimary(r.car.or0(), s).text, " 95.326  f/s");
    EXPECT_EQ(FmtSpeedPrimary(r.navin.or0(), s).text, " 96.9796  f/s");
    // The bracket is a speed in miles per hour: 51.8 - 12.005 + 25.2 = 64.995, and 64.995 * 5280 /
    // 3600 = 95.326, the car speed above. The text shows the conversion factor cut to four
    // decimals, so multiplying by the printed 1.4666 gives about 95.3217 instead.
    EXPECT_TRUE(r.formula[11].endsWith("(51.8 - 12.005 + 25.2)*1.4666"));
    EXPECT_TRUE(r.formula[15].endsWith("(37.5 + 50 * .5724) * 1.4666"));

    // A negative pressure forms no speed at all, never an earlier one.
    r = SolveH2o(PressureOnly(-5, .7), s);
    EXPECT_FALSE(r.solved());
    EXPECT_TRUE(r.nasa.blank() && r.truck.blank() && r.car.blank() && r.navin.blank());
}

TEST(H2oModel, FootprintFromTheDiameters) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    H2oCase c = PressureOnly(35, .7);
    c.diameterH = 26;
    c.diameterV = 24;
    c.width = 8;
    H2oResult r = SolveH2o(c, s);
    // The length is the chord of a circle 26 across whose centre stands 24 - 13 = 11 above the
    // ground: 2 * Sqr(13 * 13 - 11 * 11) = 2 * Sqr(48) = 13.8564.
    EXPECT_NEAR(r.derivedLength.or0(), 13.856406460551, 1e-9);
    EXPECT_TRUE(r.aspectFromFootprint);
    // Width over length, 8 / 13.8564 = .57735, takes the place of the .7 given in the case.
    EXPECT_NEAR(r.aspectRatio.or0(), 0.57735026919, 1e-9);
    c.diameterH = 24;
    c.diameterV = 26;
    r = SolveH2o(c, s);
    EXPECT_TRUE(r.diameterError);
    EXPECT_EQ(r.message, "Horizontal Diameter must be larger than Vertical Diameter");
    // With no usable length there is no footprint ratio either, although the width is still given,
    // so the flag has to fall back to false.
    EXPECT_EQ(r.derivedLength.or0(), 0);
    EXPECT_FALSE(r.aspectFromFootprint);
    // Equal diameters mean a tire that is not flattened: the chord shrinks to 0 without being an
    // error.
    EXPECT_EQ(FootprintLength(24, 24), 0);
}

// The bounds are 10 percent either side of 30 and .7, the values AutoFill produces in the window
// test of the same analysis. Width and length are blank in the case and have zero bounds, so they
// add nothing to the sum.
TEST(H2oTables, NavinAnalysisAfterAutoFill) {
    const Settings s = molvane::test::FpsWithMphSecondary();
    H2oCase c = PressureOnly(30, .7);
    c.cells[PressureRow] = {27, 33, 0};
    c.cells[AspectRow] = {.63, .77, 0};
    c.cells[WidthRow] = {0, 0, 0};
    c.cells[LengthRow] = {0, 0, 0};
    const H2oFdGrid g = BuildH2oFdTable(
        c, Navin, [](int) { return QString(); }, s);
    ASSERT_TRUE(g.fd.nominalSolved);
    EXPECT_NEAR(g.fd.nominal, 92.7817, 1e-4);
    // The flag picks the upper bound when true. Navin is linear in pressure, so 27 and 33 give
    // equal and opposite differences around the nominal speed. A higher aspect ratio lowers the
    // speed, hence the negative sign at the upper bound of the second input.
    EXPECT_NEAR(g.fd.row(0, true)->difference, 2.51878, 1e-5);
    EXPECT_NEAR(g.fd.row(0, false)->difference, -2.51878, 1e-5);
    EXPECT_NEAR(g.fd.row(1, true)->difference, -1.86879, 1e-5);
    // The average is taken over the squared differences, not the differences, which would cancel:
    // 2.51878 squared is 6.34425 on both sides.
    EXPECT_NEAR(g.fd.inputs[0].average, 6.34425, 1e-5);
    EXPECT_NEAR(g.fd.inputs[1].average, 3.49238, 1e-5);
    EXPECT_NEAR(g.fd.sum, 9.83663, 1e-5);
    // The uncertainty is the root of the summed averages: 6.34425 + 3.49238 = 9.83663, whose
    // square root is 3.13634.
    EXPECT_NEAR(g.fd.uncertainty, 3.13634, 1e-5);
    // The grid is indexed by column, then row, whereas the table panel's cell() takes the row
    // first: cell[5][15] here is cell(15, 5) in the window. The text is cut like the speeds, so
    // 2.51878 reads 2.5187.
    EXPECT_EQ(g.cell[4][1], " 2.5187  f/s");
    EXPECT_EQ(g.cell[4][6], " 0  f/s");
    EXPECT_EQ(g.cell[5][15], " 3.1363  f/s");
    EXPECT_EQ(g.summary[3], "vNavin (Linear) =");
    // The NASA/Horne formulae do not use the aspect ratio: zero differences, no value.
    const H2oFdGrid nasa = BuildH2oFdTable(
        c, NasaSpinDown, [](int) { return QStringLiteral("x"); }, s);
    EXPECT_EQ(nasa.fd.inputs[1].average, 0);
    EXPECT_TRUE(nasa.cell[2][4].isEmpty());
}

TEST(H2oFile, RoundTripAndDefaults) {
    H2oCase c = PressureOnly(30, .7);
    c.rangePercent = 10;
    CaseWriter w;
    WriteH2oFile(w, c);
    const QByteArray bytes = w.bytes();
    // Numbers lie in columns 14 wide with the first place kept for the sign. That is why 12 spaces
    // follow 30, the last of them being the sign place of .7, but only 11 follow .7, where the
    // minus sign fills that place. A blank quantity is written as -99.9999 and must come back
    // blank, not as a number.
    EXPECT_TRUE(
        bytes.startsWith(" 2000 \r\nTrue\r\n 30" + QByteArray(12, ' ') + ".7" + QByteArray(11, ' ') + "-99.9999"));
    CaseReader r(bytes);
    H2oCase back;
    ReadH2oFile(r, back);
    EXPECT_TRUE(back.normalWear);
    EXPECT_EQ(back.aspectRatio.or0(), .7);
    EXPECT_TRUE(back.width.blank());
    CaseWriter again;
    WriteH2oFile(again, back);
    // Writing the loaded case again must give the same bytes, which also covers the fields not
    // compared one by one.
    EXPECT_EQ(again.bytes(), bytes);

    // A range that is blank or too large, such as 150, loads as 5, but a stored 0 is a real value
    // and is kept. The same target case is read into on each pass, so the reader has to overwrite
    // what the previous load left there.
    for (const auto& [range, loaded] : {std::pair{Quantity(150), 5.0}, {Quantity(), 5.0}, {Quantity(0), 0.0}}) {
        c.rangePercent = range;
        c.normalWear = false;
        CaseWriter cw;
        WriteH2oFile(cw, c);
        CaseReader cr(cw.bytes());
        ReadH2oFile(cr, back);
        EXPECT_EQ(back.rangePercent.or0(), loaded);
        EXPECT_FALSE(back.normalWear);
    }
}

class H2oWindowTest : public test::MolvaneTest {
protected:
    // The settings are shared by the whole program, so they are set again for each test; the
    // expected texts depend on feet per second with miles per hour beside it.
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
    }
    static std::unique_ptr<frmH2O> open() { return molvane::test::OpenWindow<frmH2O>(1100, 700); }
};

TEST_F(H2oWindowTest, TypingShowsSpeedsAndTheAnalysis) {
    auto w = open();
    test::TypeIntoInput(*w, Pressure, QStringLiteral("35"));
    EXPECT_EQ(w->Dataout(frmH2O::NasaOutput)->text(), " 89.806  f/s");
    EXPECT_EQ(w->Dataout(frmH2O::NasaSecondaryOutput)->text(), " 61.2314  M/H");
    EXPECT_EQ(w->Dataout(frmH2O::TireOutput)->text(), "Normal");
    // No aspect ratio yet: the truck formula says what it lacks, the linear ones stand.
    EXPECT_TRUE(w->Dataout(frmH2O::TruckOutput)->text().isEmpty());
    EXPECT_FALSE(w->Dataout(frmH2O::NavinOutput)->text().isEmpty());
    EXPECT_EQ(w->bindings().noteLineText(), "Aspect Ratio: Missing");
    test::TypeIntoInput(*w, AspectRatio, QStringLiteral(".7"));
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->Dataout(frmH2O::NavinOutput)->text(), " 96.9796  f/s");
    // The click alone has to solve again, with no input retyped. The NASA speed does not depend on
    // the aspect ratio, so the change from 89.806 to 78.3525 comes from the wear.
    w->Option1(1)->click();
    EXPECT_EQ(w->Dataout(frmH2O::NasaOutput)->text(), " 78.3525  f/s");
    EXPECT_EQ(w->LabelA(8)->text(), "NASA-Horne (A/C Spin-Up)");

    // The diameters give the length; the wrong way round they say so.
    test::TypeIntoInput(*w, DiameterH, QStringLiteral("24"));
    test::TypeIntoInput(*w, DiameterV, QStringLiteral("26"));
    EXPECT_TRUE(w->bindings().noteLineText().contains(
        QStringLiteral("Horizontal Diameter must be larger than Vertical Diameter")));

    // A failing truck formula empties its outputs.
    test::TypeIntoInput(*w, AspectRatio, QStringLiteral("0"));
    EXPECT_TRUE(w->Dataout(frmH2O::TruckOutput)->text().isEmpty());
    EXPECT_FALSE(w->Dataout(frmH2O::NavinOutput)->text().isEmpty());
    EXPECT_TRUE(w->bindings().noteLineText().contains(QStringLiteral("Aspect Ratio: Must be above 0")));

    // Enter walks 1..6 and round with the menu closed.
    w->Label_Click(DiameterV);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), Pressure);
}

TEST_F(H2oWindowTest, ImpossibleInputsShowNoSpeedsNoFormulaAndSayWhy) {
    // Each entry names the input, the keys typed and the start of the note expected. A refused
    // input must clear every speed, including those of formulae that do not use it: a negative
    // width empties the NASA speed too.
    calc::test::ExpectEachRefused<frmH2O>(
        {
            {Pressure, "\b\b1e308", "Air Pressure (PSI): Gives no possible result"},
            {Pressure, "\b\b-35", "Air Pressure (PSI): Must be above 0"},
            {AspectRatio, "\b\b-.7", "Aspect Ratio: Must not be below 0"},
            {Width, "-6", "Width: Must not be below 0"},
            {DiameterV, "-26", "V. Diameter: Must not be below 0"},
            {AspectRatio, "x", "Aspect Ratio: Not a number"},
        },
        [] {
            auto w = open();
            calc::test::TypeCase(*w, {{Pressure, "35"}, {AspectRatio, ".7"}});
            // The formula panel is filled first, so that finding its lines empty after a refusal
            // shows they were cleared.
            w->Command_Click(frmH2O::CompareButton);
            return w;
        },
        [](frmH2O& w) { return !w.LabelF(3)->text().isEmpty(); },
        [](frmH2O& w, const calc::test::Refusal& c) {
            // The tire output is left out because it states the wear, not a solved number. The
            // formula lines likewise start at 1, after the heading.
            for (int d = frmH2O::PressureOutput; d <= frmH2O::NavinSecondaryOutput; ++d)
                EXPECT_TRUE(w.Dataout(d)->text().isEmpty()) << d;
            for (int i = 1; i <= 16; ++i) EXPECT_TRUE(w.LabelF(i)->text().isEmpty()) << i;
            EXPECT_TRUE(w.bindings().noteLineText().startsWith(QString::fromLatin1(c.note)))
                << w.bindings().noteLineText().toStdString();
        });
    // A linear formula that turns below 0 has no speed; the others stand.
    auto w = open();
    // The car formula gives 51.8 - 85.75 + 7.2 = -26.75 miles per hour for these inputs, so it has
    // no speed, while the NASA speed needs only the pressure.
    test::TypeIntoInput(*w, Pressure, QStringLiteral("10"));
    test::TypeIntoInput(*w, AspectRatio, QStringLiteral("5"));
    EXPECT_TRUE(w->Dataout(frmH2O::CarOutput)->text().isEmpty());
    EXPECT_FALSE(w->Dataout(frmH2O::NasaOutput)->text().isEmpty());
}

TEST_F(H2oWindowTest, AutoFillAndTheNavinAnalysis) {
    auto w = open();
    test::TypeIntoInput(*w, Pressure, QStringLiteral("30"));
    test::TypeIntoInput(*w, AspectRatio, QStringLiteral(".7"));
    w->Command_Click(4);
    EXPECT_TRUE(w->Label(RowCell(PressureRow))->isEnabled());
    EXPECT_FALSE(w->Label(RowCell(WidthRow))->isEnabled());  // no width typed: nothing to vary
    // The range is a percentage of each nominal value: 10 percent of 30 is 3, giving 27 and 33,
    // and 10 percent of .7 is .07, giving .63 and .77.
    test::TypeIntoInput(*w, RangePercent, QStringLiteral("10"));
    w->Command_Click(10);
    EXPECT_EQ(w->Label(RowCell(PressureRow))->caption(), "27");
    EXPECT_EQ(w->Label(RowCell(PressureRow) + 1)->caption(), "33");
    EXPECT_EQ(w->Label(RowCell(AspectRow))->caption(), ".63");
    EXPECT_EQ(w->Label(RowCell(AspectRow) + 1)->caption(), ".77");
    w->Command_Click(8);
    // The analysis must run without a prompt; its figures then match those of the table test for
    // the same case.
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_TRUE(w->Frame(5)->isVisible());
    EXPECT_EQ(w->table->cell(15, 5), " 3.1363  f/s");
    EXPECT_EQ(w->table->summary(4)->text(), " 92.7817  f/s");
}

// While width and length give the aspect ratio, a ratio typed is given up once the
// typing is done, so the window shows, and its Save writes, none; a fresh window opens
// the case as it was shown, with the same ratio in use.
TEST_F(H2oWindowTest, ARatioTypedWhileTheFootprintGivesOneIsGivenUpAsShownAndSaved) {
    for (const char* ratio : {"1.2", "1e40"}) {
        SCOPED_TRACE(ratio);
        auto w = open();
        calc::test::TypeCase(*w, {{Pressure, "28"}, {AspectRatio, ".65"}, {Width, "8.5"}, {Length, "6"}});
        const QString inUse = w->Dataout(frmH2O::AspectRatioOutput)->text();
        // 8.5 / 6 = 1.41666, cut to 1.4166. The footprint ratio is in use although .65 was typed
        // earlier.
        EXPECT_EQ(inUse, "1.4166");
        // The closing return ends the typing, which is the moment the typed ratio is dropped; the
        // entry then moves on to the width.
        test::TypeIntoInput(*w, AspectRatio, QString::fromLatin1(ratio) + u'\r');
        EXPECT_EQ(w->editLabelIndex(), Width);
        EXPECT_EQ(w->Label(AspectRatio)->caption(), "");
        EXPECT_TRUE(w->Case.aspectRatio.blank());
        EXPECT_EQ(w->Dataout(frmH2O::AspectRatioOutput)->text(), inUse);
        chooser->answers.push_back(path("case.h2o"));
        w->Command(frmH2O::SaveButton)->click();
        auto v = open();
        chooser->answers.push_back(path("case.h2o"));
        v->Command(frmH2O::OpenButton)->click();
        for (int i = Pressure; i <= DiameterV; ++i) EXPECT_EQ(v->Label(i)->caption(), w->Label(i)->caption()) << i;
        EXPECT_EQ(v->Dataout(frmH2O::AspectRatioOutput)->text(), inUse);
    }
}

// A bound of the analysis menu left empty (emptied key by key or by "Clear Table") is
// saved as blank, never as 0, and a fresh window opens it empty; a range left empty
// opens as 5; a bound holding a word is never saved. The bounds of the aspect ratio, which AutoFill sets to 0
// while width and length give the ratio, stand as the 0 they show.
TEST_F(H2oWindowTest, EmptyBoundsOfTheMenuAreSavedBlankAndOpenEmptyAndAWordIsNeverSaved) {
    const struct {
        const char* way;
        // Tells whether this way also empties the bounds of the aspect ratio. Clear Table does,
        // while the key-by-key way skips them and leaves their 0, so the expected captions differ.
        bool clearsTheTable;
        void (*empty)(frmH2O&);
    } ways[] = {
        {"emptied key by key", false,
         [](frmH2O& w) {
             for (int i = FirstCell; i <= RangePercent; ++i)
                 if (w.Label(i)->isEnabled() && i != RowCell(AspectRow) && i != RowCell(AspectRow) + 1)
                     test::TypeIntoInput(w, i, QString(8, u'\b'));
         }},
        {"cleared by Clear Table, the range emptied", true,
         [](frmH2O& w) {
             w.menu->clearTableButton()->click();
             // The range is emptied separately, since the case under test needs it blank as well
             // as the bounds.
             test::TypeIntoInput(w, RangePercent, QString(8, u'\b'));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        auto w = open();
        calc::test::TypeCase(*w, {{Pressure, "30"}, {AspectRatio, ".7"}, {Width, "8"}, {Length, "10"}});
        w->Command(frmH2O::MenuButton)->click();
        test::TypeIntoInput(*w, RangePercent, QStringLiteral("10"));
        w->menu->autoFillButton()->click();
        // Confirms that AutoFill filled the bounds, 8 less 10 percent being 7.2; otherwise the
        // emptying would prove nothing.
        ASSERT_EQ(w->Label(RowCell(WidthRow))->caption(), "7.2");
        way.empty(*w);
        chooser->answers.push_back(path("case.h2o"));
        w->Command(frmH2O::SaveButton)->click();
        auto v = open();
        chooser->answers.push_back(path("case.h2o"));
        v->Command(frmH2O::OpenButton)->click();
        ASSERT_EQ(v->Label(Pressure)->caption(), "30");
        for (int i = FirstCell; i <= LastCell; ++i) {
            const bool aspect = i == RowCell(AspectRow) || i == RowCell(AspectRow) + 1;
            EXPECT_EQ(v->Label(i)->caption(), aspect && !way.clearsTheTable ? "0" : "") << i;
            // Each row has two labels, minimum then maximum, and rows count from 1. FirstCell and
            // FirstCell + 1 both map to row 1, FirstCell + 2 to row 2, so each minimum is checked
            // twice.
            EXPECT_EQ(v->Case.cells[size_t((i - FirstCell) / 2 + 1)].minimum.blank(), !(aspect && !way.clearsTheTable))
                << i;
        }
        EXPECT_EQ(v->Label(RangePercent)->caption(), "5");
    }
    // A word in a bound holds no value: Save writes nothing while it stands, naming it.
    auto w = open();
    calc::test::TypeCase(*w, {{Pressure, "30"}, {AspectRatio, ".7"}, {Width, "8"}, {Length, "10"}});
    w->Command(frmH2O::MenuButton)->click();
    test::TypeIntoInput(*w, FirstCell, QStringLiteral("abc"));
    EXPECT_EQ(w->Label(FirstCell)->caption(), "abc");
    prompter->answers.push_back(answer::Ok);
    w->Command(frmH2O::SaveButton)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("Nothing was saved: ")));
    EXPECT_FALSE(QFileInfo::exists(path("word.h2o")));
}

TEST_F(H2oWindowTest, CaseFilesAndAMissingFile) {
    auto w = open();
    // More decimals than the outputs show, so the comparison below fails if the file stores a
    // shortened value.
    test::TypeIntoInput(*w, Pressure, QStringLiteral("30.123456"));
    ASSERT_TRUE(w->saveCase(path("a.h2o")));
    auto v = open();
    ASSERT_TRUE(v->loadCase(path("a.h2o")));
    EXPECT_DOUBLE_EQ(v->Case.pressure.or0(), 30.123456);
    // The failed load raises a prompt, which needs its answer queued beforehand. The case loaded
    // earlier must survive the failure unchanged.
    prompter->answers.push_back(1);
    EXPECT_FALSE(v->loadCase(path("missing.h2o")));
    EXPECT_DOUBLE_EQ(v->Case.pressure.or0(), 30.123456);
    EXPECT_EQ(frmH2O::moduleInfo().helpAnchor, "#Module34");
}

}  // namespace
}  // namespace molvane::h2o
