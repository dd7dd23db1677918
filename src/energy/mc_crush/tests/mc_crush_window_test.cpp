#include "energy/mc_crush/mc_crush_window.h"

#include <QtCore/QDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "forms/compare_bars.h"
#include "forms/key_codes.h"
#include "forms/label_grid.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "support/control_places.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::mcc {
namespace {

class McCrushWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::UnitSettings(QStringLiteral("M/H"));
    }
    // Metric units with the weight in kilograms.
    static Settings metricWithKilograms() {
        Settings metric = test::MetricKphWithMps();
        metric.set(opt::Pounds, 0);
        metric.set(opt::Kilograms);
        return metric;
    }
    std::unique_ptr<frmMCCrush> openWithCase() {
        auto w = test::OpenWindow<frmMCCrush>();
        const std::pair<int, const char*> typed[] = {
            {WheelbaseChange, "10"}, {CarCrush, "5"}, {MotorcycleWeight, "400"}};
        test::TypeIntoInput(*w, typed);
        return w;
    }
    // Opens the tables menu and types the menu cells of one variable.
    static void typeRow(frmMCCrush& w, int variable, const char* min, const char* max, const char* interval) {
        test::TypeIntoInput(w, MenuCell(variable, 0), QString::fromLatin1(min));
        test::TypeIntoInput(w, MenuCell(variable, 1), QString::fromLatin1(max));
        test::TypeIntoInput(w, MenuCell(variable, 2), QString::fromLatin1(interval));
    }
};

TEST_F(McCrushWindowTest, TypedCaseShowsTenSpeedsFormulaeAndBars) {
    auto w = openWithCase();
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
        SCOPED_TRACE(k);
        EXPECT_EQ(w->Dataout(2 * k - 1)->text().toStdString(), expected[k][0]);
        EXPECT_EQ(w->Dataout(2 * k)->text().toStdString(), expected[k][1]);
        EXPECT_EQ(w->Label7(2 * k - 1)->text().toStdString(), expected[k][0]);
        EXPECT_EQ(w->Label7(2 * k)->text().toStdString(), expected[k][1]);
    }
    EXPECT_EQ(w->LabelF(1)->text(), "V(f/s) = (2.35 *10 + 8.6) * 22 / 15");
    EXPECT_EQ(w->Label8(6)->text(), "V(f/s) = (188 * Sqr((L + C - 5.6) / W)) * 22 / 15");
    EXPECT_EQ(w->Dataout(21)->text(), " 10  in");
    EXPECT_EQ(w->Dataout(23)->text(), " 400  lbs");
    EXPECT_EQ(w->compare->part(Caars1), 1.0f);
    EXPECT_EQ(w->graphics->part(Caars1), 1.0f);
    EXPECT_GT(w->graphics->part(Severy), 0.7f);
    EXPECT_TRUE(w->Command(frmMCCrush::RangeMonteCarlo)->isVisibleTo(w.get()));

    // L + C below 5.6: Limpert-3 reads N/A, the others are worked out.
    test::TypeIntoInput(*w, WheelbaseChange, QStringLiteral("2"));
    test::TypeIntoInput(*w, CarCrush, QStringLiteral("1"));
    EXPECT_EQ(w->Dataout(11)->text(), "N/A");
    EXPECT_EQ(w->Label7(12)->text(), "N/A");
    EXPECT_EQ(w->compare->part(Limpert3), 0.0f);
    EXPECT_EQ(w->Dataout(1)->text(), " 13.3  M/H");

    // An input emptied: no speeds, no bars, no formulae, nothing to hand over.
    test::TypeIntoInput(*w, MotorcycleWeight, QStringLiteral(" "));
    EXPECT_EQ(w->Case.weight.blank(), true);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(w->Dataout(i)->text(), "");
    EXPECT_EQ(w->Label7(1)->text(), "");
    EXPECT_EQ(w->LabelF(1)->text(), "");
    EXPECT_EQ(w->compare->part(Caars1), 0.0f);
    EXPECT_FALSE(w->Frame(2)->isEnabled());
    EXPECT_FALSE(w->Command(frmMCCrush::RangeMonteCarlo)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->bindings().noteLineText().isEmpty());
}

// A shortening, a crush or a weight below 0 is no case (a weight of -400 gave Limpert-1
// -35.7866 f/s and the other formulae their speeds), and one so large that the speeds
// outgrow any crash gives none: no speed, no formula, the reason at the input.
TEST_F(McCrushWindowTest, ImpossibleInputsGiveNoSpeedsAndSayWhy) {
    auto w = openWithCase();
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {
        {WheelbaseChange, "-4", "Must be above 0"},
        {CarCrush, "-1", "Must be above 0"},
        {MotorcycleWeight, "-400", "Must be above 0"},
        {WheelbaseChange, "1e308", "Gives no possible result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        for (int i = 1; i <= 20; ++i) EXPECT_EQ(w->Dataout(i)->text(), "") << i;
        EXPECT_EQ(w->Label7(1)->text(), "");
        EXPECT_FALSE(w->LabelF(1)->text().contains(QStringLiteral("E+")));
        EXPECT_EQ(w->bindings().inputNote(c.input), c.note);
        EXPECT_TRUE(w->bindings().noteLineText().contains(QString::fromLatin1(c.note)));
        w = openWithCase();
    }
}

// The window opened at the size of its contents: the speeds shown and emptied again
// move no input or button (the speeds, the message line and the hand-over keep their
// room).
TEST_F(McCrushWindowTest, ResultsThatComeAndGoMoveNothing) {
    auto w = test::OpenWindow<frmMCCrush>(300, 300);
    test::SettleLayouts();
    const auto empty = test::ControlPlaces(*w);
    test::TypeIntoInput(*w, {{WheelbaseChange, "10"}, {CarCrush, "5"}, {MotorcycleWeight, "400"}});
    test::SettleLayouts();
    ASSERT_FALSE(w->Dataout(1)->text().isEmpty());
    const auto solved = test::ControlPlaces(*w);
    test::TypeOver(*w, MotorcycleWeight, QString());
    test::SettleLayouts();
    ASSERT_TRUE(w->Dataout(1)->text().isEmpty());
    const auto now = test::ControlPlaces(*w);
    EXPECT_EQ(test::MovedControls(solved, now).join(u' ').toStdString(), "") << "moved once the speeds went";
    EXPECT_EQ(test::MovedControls(empty, now).join(u' ').toStdString(), "");
}

TEST_F(McCrushWindowTest, KeysWalkTheInputsAndTheMenuInScreenOrder) {
    auto w = test::OpenWindow<frmMCCrush>();
    EXPECT_EQ(w->editLabelIndex(), WheelbaseChange);
    const std::pair<int, int> walk[] = {{key::Enter, CarCrush},
                                        {key::Down, MotorcycleWeight},
                                        {key::Enter, WheelbaseChange},
                                        {key::Up, MotorcycleWeight}};
    for (const auto& [k, next] : walk) {
        w->Form_KeyDown(k, 0);
        EXPECT_EQ(w->editLabelIndex(), next);
    }
    w->Command_Click(frmMCCrush::TablesMenu);
    EXPECT_EQ(w->editLabelIndex(), MinimumL);
    for (int next : {MaximumL, IntervalL, MinimumC}) {
        w->Form_KeyDown(key::Enter, 0);
        EXPECT_EQ(w->editLabelIndex(), next);
    }
    // Metric lengths: 10 typed is kept as 10 / 2.54 in; a percentage as typed.
    currentSettings().set(opt::Imperial, 0);
    currentSettings().set(opt::Metric);
    currentSettings().set(opt::Pounds, 0);
    currentSettings().set(opt::Kilograms);
    test::TypeIntoInput(*w, WheelbaseChange, QStringLiteral("10"));
    test::TypeIntoInput(*w, MotorcycleWeight, QStringLiteral("10"));
    test::TypeIntoInput(*w, RangePercent, QStringLiteral("10"));
    EXPECT_NEAR(w->Case.wheelbaseChange.or0(), 10 / 2.54, 1e-12);
    EXPECT_NEAR(w->Case.weight.or0(), 22.045855, 1e-9);
    EXPECT_EQ(w->Case.rangePercent.or0(), 10);
}

TEST_F(McCrushWindowTest, FormulaChoiceMovesTheVariableOffInputsItDoesNotRead) {
    auto w = openWithCase();
    w->Command_Click(frmMCCrush::TablesMenu);
    EXPECT_EQ(w->FormulaIndex, Severy);
    EXPECT_EQ(w->IterationVariable, VariableL);
    EXPECT_FALSE(w->Option1(VariableC)->isEnabled());
    w->Option2_Click(Limpert3);
    w->Option1(VariableW)->setChecked(true);
    w->Option1_Click(VariableW);
    w->Option2_Click(Limpert1);  // W chosen: Limpert-1 still steps the crush
    EXPECT_EQ(w->IterationVariable, VariableC);
    EXPECT_TRUE(w->Option1(VariableC)->isChecked());
    w->Option2_Click(Caars1);
    EXPECT_EQ(w->IterationVariable, VariableC);
    w->Option2_Click(Limpert2);
    EXPECT_EQ(w->IterationVariable, VariableL);
}

TEST_F(McCrushWindowTest, IterationTableAndAutoCyclerOverTheVariablesOwnRows) {
    Settings& s = currentSettings();
    s.set(opt::Speed2Fps, 0);
    s.set(opt::Speed2Kph);
    auto w = openWithCase();
    w->Command_Click(frmMCCrush::TablesMenu);
    typeRow(*w, VariableL, "10", "12", "1");
    w->Command_Click(frmMCCrush::Iteration);
    ASSERT_TRUE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(1)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame(6)->title(), "M/C Crush- Severy");
    EXPECT_EQ(w->table->cell(1, 0), "10.0000");
    EXPECT_EQ(w->table->cell(2, 4), "34.4500");
    EXPECT_EQ(w->table->cell(3, 5), "59.2238");
    EXPECT_EQ(w->table->pageLabel()->text(), PageCaption(0, 1));

    // Eubanks-1 steps L; the Auto~Cycler goes on to C, whose own row qualifies,
    // and back to L; W is not read by the formula and is never chosen.
    w->table->returnButton()->click();
    w->Option2(Eubanks1)->setChecked(true);
    w->Option2_Click(Eubanks1);
    typeRow(*w, VariableC, "4", "6", "1");
    typeRow(*w, VariableW, "300", "500", "100");
    w->Command_Click(frmMCCrush::Iteration);
    EXPECT_EQ(w->Frame(6)->title(), "M/C Crush- Eubanks");
    w->table->autoCyclerButton()->click();
    EXPECT_EQ(w->IterationVariable, VariableC);
    EXPECT_EQ(w->table->cell(1, 0), "4.0000");
    w->table->autoCyclerButton()->click();
    EXPECT_EQ(w->IterationVariable, VariableL);

    // No row qualifies: the Auto~Cycler stops after one round and changes nothing.
    w->table->returnButton()->click();
    w->Command_Click(frmMCCrush::ClearTable);
    w->tables->autoCycler();
    EXPECT_EQ(w->IterationVariable, VariableL);
    EXPECT_TRUE(prompter->shown.empty());
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(frmMCCrush::Iteration);  // no interval: refused
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(prompter->shown[0].text, InsufficientVariableDataText());
    EXPECT_FALSE(w->Frame(6)->isVisibleTo(w.get()));
}

TEST_F(McCrushWindowTest, UncertaintyAfterAutoFillAndItsAutoCycler) {
    auto w = openWithCase();
    w->Command_Click(frmMCCrush::TablesMenu);
    test::TypeIntoInput(*w, RangePercent, QStringLiteral("10"));
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("5"));
    w->Command_Click(frmMCCrush::AutoFill);
    EXPECT_EQ(w->Label(MinimumL)->caption(), "9");
    EXPECT_EQ(w->Label(MaximumL)->caption(), "11");
    EXPECT_EQ(w->Label(IntervalL)->caption(), ".5");
    EXPECT_EQ(w->Label(MaximumW)->caption(), "440");
    EXPECT_EQ(w->Case.cells[VariableW].interval.or0(), 20);
    // An interval wider than the whole range is held to twice the range.
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("25"));
    w->Command_Click(frmMCCrush::AutoFill);
    EXPECT_EQ(w->Label(IntervalPercent)->caption(), "20");
    EXPECT_EQ(w->Case.intervalPercent.or0(), 20);
    EXPECT_EQ(w->Label(IntervalL)->caption(), "2");
    test::TypeIntoInput(*w, IntervalPercent, QStringLiteral("5"));
    w->Command_Click(frmMCCrush::AutoFill);
    w->Command_Click(frmMCCrush::FdAnalysis);  // cells as AutoFill left them: no question
    ASSERT_TRUE(w->Frame(6)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame(6)->title(), "Motorcycle Crush - Severy");
    EXPECT_EQ(w->table->summary(4)->text(), " 32.1  M/H");
    EXPECT_EQ(w->table->summary(6)->text(), " 2.35  M/H");
    EXPECT_EQ(w->table->cell(1, 5), " 5.5225  (M/H)^2");
    EXPECT_EQ(w->table->cell(1, 0), "High         WB Cng");
    EXPECT_TRUE(w->table->grid()->label(0, 0)->alignment() & Qt::AlignLeft);
    EXPECT_EQ(w->table->cell(1, 2), "11");
    EXPECT_EQ(w->table->summary(1)->text(), "");

    w->table->autoCyclerButton()->click();
    EXPECT_EQ(w->FormulaIndex, Caars1);
    EXPECT_EQ(w->Frame(6)->title(), "Motorcycle Crush - CAARS");
    // From Eubanks-3 the Auto~Cycler goes on with Severy.
    w->table->returnButton()->click();
    w->Option2(Eubanks3)->setChecked(true);
    w->Option2_Click(Eubanks3);
    w->Command_Click(frmMCCrush::FdAnalysis);
    w->table->autoCyclerButton()->click();
    EXPECT_EQ(w->FormulaIndex, Severy);

    // A cell typed over: the question, and No leaves the window as it was.
    w->table->returnButton()->click();
    test::TypeIntoInput(*w, MaximumL, QStringLiteral("12"));
    prompter->answers.push_back(answer::No);
    w->Command_Click(frmMCCrush::FdAnalysis);
    EXPECT_EQ(prompter->shown.size(), 1u);
    EXPECT_FALSE(w->Frame(6)->isVisibleTo(w.get()));
}

TEST_F(McCrushWindowTest, RangeHandOverWritesTheTenShownSpeeds) {
    auto w = openWithCase();
    w->Command_Click(frmMCCrush::RangeMonteCarlo);
    const QByteArray file = readFile(QStringLiteral("MCC.rmc"));
    EXPECT_EQ(file,
              " 2000 \r\nMotorcycle Speed\r\n .05 \r\n 10 \r\n 32.1 \r\n 40.1 \r\n 31.27 \r\n 24.4 \r\n 32 \r\n"
              " 28.8198 \r\n 31 \r\n 39 \r\n 31.925 \r\n 38.5325 \r\n");

    // A file that cannot be written: nothing is handed over and the user is told.
    QFile::remove(path(QStringLiteral("MCC.rmc")));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("MCC.rmc")));
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(frmMCCrush::RangeMonteCarlo);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_FALSE(prompter->shown[0].text.isEmpty());
}

// A case read back with a weight of -400 marked the 10 and 5 beside it "Missing", the
// reasons of the window it was read into: the case read says what it lacks, as it did
// when it was typed, in either unit system.
TEST_F(McCrushWindowTest, ACaseReadBackSaysWhatItLacksAndNothingMore) {
    for (const Settings& s : {test::UnitSettings(QStringLiteral("M/H")), metricWithKilograms()}) {
        SCOPED_TRACE(s.on(opt::Metric) ? "metric" : "M/H");
        currentSettings() = s;
        auto w = test::OpenWindow<frmMCCrush>();
        const std::pair<int, const char*> typed[] = {
            {WheelbaseChange, "10"}, {CarCrush, "5"}, {MotorcycleWeight, "-400"}};
        test::TypeIntoInput(*w, typed);
        const QString refused = w->bindings().inputName(MotorcycleWeight) + QStringLiteral(": Must be above 0");
        ASSERT_EQ(w->bindings().noteLineText(), refused);
        ASSERT_TRUE(w->saveCase(QStringLiteral("refused.mcc")));

        auto back = test::OpenWindow<frmMCCrush>();
        test::TypeIntoInput(*back, MotorcycleWeight, QStringLiteral("400"));
        ASSERT_EQ(back->bindings().inputNote(WheelbaseChange), "Missing");
        ASSERT_TRUE(back->loadCase(QStringLiteral("refused.mcc")));
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(back->bindings().noteLineText(), refused) << pass;
            EXPECT_EQ(back->bindings().inputNote(WheelbaseChange), "") << pass;
            EXPECT_EQ(back->bindings().inputNote(CarCrush), "") << pass;
            for (const auto& [i, text] : typed) EXPECT_EQ(back->Label(i)->caption(), text) << i;
            back->refresh();
        }
        EXPECT_EQ(back->Dataout(1)->text(), "");
    }
}

TEST_F(McCrushWindowTest, CaseFileRoundTripAndClearAll) {
    auto w = openWithCase();
    w->Command_Click(frmMCCrush::TablesMenu);
    typeRow(*w, VariableL, "9", "11", "1");
    ASSERT_TRUE(w->saveCase(QStringLiteral("case.mcc")));
    auto back = test::OpenWindow<frmMCCrush>();
    ASSERT_TRUE(back->loadCase(QStringLiteral("case.mcc")));
    back->refresh();
    EXPECT_EQ(back->Label(WheelbaseChange)->caption(), "10");
    EXPECT_EQ(back->Label(MaximumL)->caption(), "11");
    EXPECT_EQ(back->Label(MinimumC)->caption(), "");
    EXPECT_EQ(back->Label(RangePercent)->caption(), "5");
    EXPECT_EQ(back->Dataout(1)->text(), " 32.1  M/H");
    EXPECT_TRUE(back->caption().endsWith(QStringLiteral("case.mcc")));

    // A file that is not a case file is refused and the case kept.
    writeFile(QStringLiteral("other.mcc"), "not a case\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(back->loadCase(QStringLiteral("other.mcc")));
    EXPECT_EQ(back->Case.wheelbaseChange.or0(), 10);

    // Clear empties every input, the menu, the formula texts and the bars; a save
    // then holds blanks only, which read back with the percentages 5 and 1.
    back->Command_Click(frmMCCrush::Clear);
    for (int i : {WheelbaseChange, CarCrush, MotorcycleWeight, MaximumL, RangePercent})
        EXPECT_EQ(back->Label(i)->caption(), "") << i;
    for (int k = 1; k <= FormulaCount; ++k) EXPECT_EQ(back->LabelF(k)->text(), "") << k;
    EXPECT_TRUE(back->Case.wheelbaseChange.blank());
    EXPECT_TRUE(back->Case.cells[VariableL].maximum.blank());
    EXPECT_EQ(back->compare->part(Caars1), 0.0f);
    ASSERT_TRUE(back->saveCase(QStringLiteral("cleared.mcc")));
    const QByteArray cleared = readFile(QStringLiteral("cleared.mcc"));
    EXPECT_EQ(cleared.count("-99.9999"), 14);
    auto again = test::OpenWindow<frmMCCrush>();
    ASSERT_TRUE(again->loadCase(QStringLiteral("cleared.mcc")));
    EXPECT_EQ(again->Case.rangePercent.or0(), 5);
    EXPECT_EQ(again->Case.intervalPercent.or0(), 1);
    EXPECT_TRUE(again->Case.weight.blank());
}

// The last case, closed and opened again in M/H and in metric: what was left blank
// stays blank, save the AutoFill percentages, which a file without them reads as 5 and
// 1 and the next close keeps so.
TEST_F(McCrushWindowTest, TheLastCaseKeepsItsBlanksSaveThePercentages) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = true;
    for (const Settings& s : {test::UnitSettings(QStringLiteral("M/H")), metricWithKilograms()}) {
        SCOPED_TRACE(s.on(opt::Metric) ? "metric" : "M/H");
        currentSettings() = s;
        {
            auto w = test::OpenWindow<frmMCCrush>();
            w->Command_Click(frmMCCrush::Clear);
            const std::pair<int, const char*> typed[] = {{WheelbaseChange, "10"}, {CarCrush, "5"}};
            test::TypeIntoInput(*w, typed);
            w->Command_Click(frmMCCrush::TablesMenu);
            test::TypeIntoInput(*w, MaximumL, QStringLiteral("11"));
            w->close();
        }
        // Of sixteen values the two spares are written as stored; L, C and the maximum
        // of L are the others given.
        EXPECT_EQ(readFile(QStringLiteral("LastFile.mcc")).count("-99.9999"), 11);
        {
            auto w = test::OpenWindow<frmMCCrush>();
            EXPECT_EQ(w->Label(WheelbaseChange)->caption(), "10");
            EXPECT_EQ(w->Label(CarCrush)->caption(), "5");
            EXPECT_EQ(w->Label(MaximumL)->caption(), "11");
            for (int i : {int(MotorcycleWeight), MinimumL, MinimumC, MaximumC, MinimumW, MaximumW})
                EXPECT_EQ(w->Label(i)->caption(), "") << i;
            EXPECT_TRUE(w->Case.weight.blank());
            EXPECT_EQ(w->Label(RangePercent)->caption(), "5");
            EXPECT_EQ(w->Label(IntervalPercent)->caption(), "1");
            w->close();
        }
        EXPECT_EQ(readFile(QStringLiteral("LastFile.mcc")).count("-99.9999"), 9);
    }
}

}  // namespace
}  // namespace molvane::mcc
