#include "timedistance/acceleration/acceleration_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/adf_request.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "core/program_services.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "core/save_result.h"
#include "forms/copy_option.h"
#include "forms/cursor_overlay.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "platform/report_output.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/pdf_pages.h"
#include "support/settings_presets.h"
#include "support/shown_texts.h"
#include "timedistance/common/tests/result_rules.h"

namespace molvane::tda {
namespace {

class AccelerationWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDAcc> open() { return test::OpenWindow<frmTDAcc>(); }
    static void type(frmTDAcc& w, int index, const QString& text) { test::TypeOver(w, index, text); }
};

TEST_F(AccelerationWindowTest, TypedCaseShowsResultsFormulaeAndCounts) {
    auto w = open();
    test::TypeOver(*w, {{tda::Factor, ".3"}, {tda::SpeedInitial, "10"}});
    EXPECT_EQ(w->Label0(CountNote)->text(), "Increase by 1");
    type(*w, tda::Time, "2");
    EXPECT_EQ(w->Label0(CountNote)->text(), "");
    ASSERT_TRUE(w->Result.solved());
    EXPECT_NEAR(w->Result.distance.or0(), 10 * 2 + .3 * 32.2 * 4 / 2, 1e-9);  // 39.32 ft
    EXPECT_NEAR(w->Result.speedFinal.or0(), 10 + .3 * 32.2 * 2, 1e-9);        // 29.32 f/s
    EXPECT_EQ(w->LabelF1(2)->text(), "D = 10*2+.3*32.2*2^2/2");
    // Speed conflict empties the results.
    type(*w, tda::SpeedFinal, "5");
    EXPECT_EQ(w->Label0(SpeedNote)->text(), "ERROR: Speed 1 >= Speed 2");
    EXPECT_FALSE(w->Result.solved());
    EXPECT_EQ(test::ShownOutputs(w->Dataout), "");
    // Enter walks 1, 5, 6, 7, 8, 1.
    w->Label_Click(8);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), 5);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), 1);
}

TEST_F(AccelerationWindowTest, AutoFillFiniteDifferencesAndAutoCycler) {
    auto w = open();
    test::TypeOver(*w, {{1, ".25"}, {5, "100"}, {7, "10"}});
    w->Command_Click(MenuCommand);
    test::TypeOver(*w, {{9, "5"}, {10, "1"}});
    w->Command_Click(AutoFillCommand);
    EXPECT_EQ(w->Label(19)->caption(), "95.0000");
    EXPECT_EQ(w->Label(20)->caption(), "105.0000");
    EXPECT_EQ(w->Label(21)->caption(), "1.0000");
    EXPECT_EQ(w->Label(22)->caption(), ".0000");
    // Straight after AutoFill the uncertainty table asks nothing.
    w->Option3_Click(4);
    w->Option3(4)->setChecked(true);
    w->Command_Click(FdCommand);
    EXPECT_TRUE(w->Frame(TablesFrame)->isVisible() || !w->isVisible());
    EXPECT_EQ(w->table->summary(5)->text(), "Uncertainty (+/-) =");
    EXPECT_EQ(w->table->summary(3)->text(), "Speed (F)");
    EXPECT_FALSE(w->table->summary(6)->text().isEmpty());
    // A typed-over cell asks; No stops before the table is built again.
    type(*w, 20, "110");
    prompter->answers.push_back(answer::No);
    w->table->clearTable();
    w->Command_Click(FdCommand);
    EXPECT_EQ(w->table->summary(5)->text(), "");
    // Auto~Cycler on the iteration tables: from the factor row to distance.
    w->tables->fdShown = false;
    w->tables->cycleIteration = 1;
    w->table->autoCyclerButton()->click();
    EXPECT_EQ(w->IterationVariable, "D");
    EXPECT_EQ(w->table->summary(0)->text(), "Distance (ft)");
}

TEST_F(AccelerationWindowTest, EachWindowKeepsItsOwnAutoCyclerPosition) {
    auto w = open();
    auto other = open();
    w->Command_Click(MenuCommand);
    other->Command_Click(MenuCommand);
    w->Option2_Click(4);
    other->Option2_Click(2);
    EXPECT_EQ(w->tables->cycleIteration, 4);
    EXPECT_EQ(other->tables->cycleIteration, 2);
    // The first window's Auto~Cycler goes on from its own row: the next row with
    // values after 4 is 5, not 3 as the other window's position would give.
    test::TypeOver(*w, {{28, "10"}, {29, "20"}, {30, "5"}});
    w->table->autoCyclerButton()->click();
    EXPECT_EQ(w->tables->cycleIteration, 5);
    EXPECT_EQ(other->tables->cycleIteration, 2);
    w->table->returnButton()->click();
    prompter->answers.push_back(answer::No);  // the cells are not AutoFill's: asked, and left
    w->Command_Click(FdCommand);              // the uncertainty table's Auto~Cycler works in this window only
    EXPECT_TRUE(w->tables->fdShown);
    EXPECT_FALSE(other->tables->fdShown);
}

// The menu's three choices (the iteration variable, the uncertainty's target, how the
// distance or final speed is solved) are groups of their own: a choice in one leaves
// the others' as they are, and still clears the other options of its own group.
TEST_F(AccelerationWindowTest, TheMenuChoicesAreGroupsOfTheirOwn) {
    auto w = open();
    type(*w, tda::Factor, ".25");
    type(*w, tda::Distance, "100");
    type(*w, tda::SpeedInitial, "10");
    w->Command(MenuCommand)->click();
    w->Option2(DistanceRow)->click();
    w->Option3(TimeFd)->click();
    ASSERT_TRUE(w->Option1(IntervalSolveChoice)->isVisible());
    w->Option1(IntervalSolveChoice)->click();
    w->Option3(DistanceFd)->click();
    EXPECT_EQ(test::CheckedOptions(w->Option2), std::vector<int>{DistanceRow});
    EXPECT_EQ(test::CheckedOptions(w->Option3), std::vector<int>{DistanceFd});
    EXPECT_EQ(test::CheckedOptions(w->Option1), std::vector<int>{IntervalSolveChoice});
}

TEST_F(AccelerationWindowTest, TimeTableWritesOutputFilesAndRefusesABadRange) {
    auto w = open();
    test::TypeOver(*w, {{1, ".2"}, {6, "2"}, {7, "0"}});
    w->Command_Click(MenuCommand);
    w->Option2_Click(3);
    type(*w, 24, "1");
    w->Command_Click(IterationCommand);
    EXPECT_EQ(w->table->cell(3, 2), "12.8800");
    EXPECT_EQ(w->table->cell(3, 8), "12.8800");
    EXPECT_EQ(w->table->pageLabel()->text(), "Page  1 of  1");
    EXPECT_FALSE(w->tables->firstPass);
    QFile out(QDir(programPaths().ProgramFolder).filePath("TDAccO.out"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(out.readAll()).split("\r\n", Qt::SkipEmptyParts).size(), 5);
    // Interval 0: "Insufficient Variable Data", back on the acceleration input.
    w->table->returnButton()->click();
    w->Option2_Click(3);
    type(*w, 24, "0");
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(IterationCommand);
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
    EXPECT_FALSE(w->Frame(TablesFrame)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 1);
}

TEST_F(AccelerationWindowTest, CaseFileRoundTripsThroughANewWindow) {
    {
        auto w = open();
        test::TypeOver(*w, {{1, ".5"}, {5, "100"}, {8, "60"}});
        w->Command_Click(MenuCommand);
        type(*w, 19, "90");
        ASSERT_TRUE(w->saveCase(QDir(programPaths().ProgramFolder).filePath("case.tda")));
    }
    auto w = open();
    ASSERT_TRUE(w->loadCase(QDir(programPaths().ProgramFolder).filePath("case.tda")));
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), ".5");
    EXPECT_EQ(w->Label(5)->caption(), "100");
    EXPECT_EQ(w->Label(6)->caption(), "");
    EXPECT_EQ(w->Label(8)->caption(), "60");
    EXPECT_EQ(w->Label(19)->caption(), "90");
    EXPECT_EQ(w->Label(9)->caption(), "0");  // never edited: stored as 0, loaded as 0
    EXPECT_TRUE(w->Result.solved());
}

// A case typed in M/H is kept in ft/s and shows what was typed wherever it is reopened
// in M/H: through Open, and through AutoLoad of the last case when a window opens;
// in f/s it shows converted, in the configured decimals.
TEST_F(AccelerationWindowTest, ACaseTypedInMphReopensAsTyped) {
    currentSettings() = test::UnitSettings("M/H");
    const QString file = QDir(programPaths().ProgramFolder).filePath("mph.tda");
    {
        auto w = open();
        test::TypeOver(*w, {{1, ".3"}, {7, "25"}, {8, "40"}});
        currentSettings() = test::UnitSettings("f/s");
        w->refresh();
        EXPECT_EQ(w->Label(7)->caption(), "36.6666");
        EXPECT_EQ(w->Label(8)->caption(), "58.6666");
        ASSERT_TRUE(w->saveCase(file));
        ASSERT_TRUE(w->saveCase("LastFile"));
    }
    currentSettings() = test::UnitSettings("M/H");
    auto w = open();
    ASSERT_TRUE(w->loadCase(file));
    w->refresh();
    EXPECT_EQ(w->Label(7)->caption(), "25");
    EXPECT_EQ(w->Label(8)->caption(), "40");
    EXPECT_NEAR(w->Result.speedInitial.or0(), 25 * 22.0 / 15, 1e-12);
    EXPECT_NEAR(w->Result.speedFinal.or0(), 40 * 22.0 / 15, 1e-12);
    handoverFlags().AutoLoadOn = true;
    auto loaded = open();
    EXPECT_EQ(loaded->Label(7)->caption(), "25");
    EXPECT_EQ(loaded->Label(8)->caption(), "40");
    EXPECT_NEAR(loaded->Result.speedFinal.or0(), 40 * 22.0 / 15, 1e-12);
}

// A time typed with a comma is no number: a change of units and a re-display of a
// larger window keep "12,5" on show with its reason, and no results.
TEST_F(AccelerationWindowTest, TextThatIsNoNumberKeepsItsReasonAcrossUnits) {
    auto w = open();
    test::TypeOver(*w, {{tda::Factor, ".3"}, {tda::SpeedInitial, "10"}});
    test::TypeIntoInput(*w, tda::Time, QStringLiteral("12,5"));
    test::PressKey(w->TextS, Qt::Key_Return);
    for (const char* units : {"M/H", "km/h", "f/s"}) {
        currentSettings() = test::UnitSettings(units);
        w->refresh();
        w->resize(w->width() + 40, w->height() + 20);
        EXPECT_EQ(w->Label(tda::Time)->caption(), "12,5") << units;
        EXPECT_TRUE(w->Case.time.blank()) << units;
        EXPECT_TRUE(w->bindings().reasonOnShow(tda::Time).contains("Time: Not a number (type it without a comma"))
            << units << ": " << w->bindings().reasonOnShow(tda::Time).toStdString();
        EXPECT_EQ(test::ShownOutputs(w->Dataout), "") << units;
    }
    test::TypeOver(*w, tda::Time, QStringLiteral("2"));
    EXPECT_EQ(w->bindings().reasonOnShow(tda::Time), "");
    EXPECT_TRUE(w->Result.solved());
}

// Over a case of too many values, a number still being typed ("12e") leaves the count
// of the case without it unsaid, as every reason waits until the number is complete;
// left, it is no number and the line reads as for a word there.
TEST_F(AccelerationWindowTest, ACountWaitsWhileANumberIsStillTyped) {
    for (const int input : {tda::Factor, tda::Time, tda::SpeedFinal}) {
        SCOPED_TRACE(input);
        auto w = open();
        test::TypeOver(*w, {{tda::Factor, ".3"},
                            {tda::Distance, "100"},
                            {tda::Time, "2"},
                            {tda::SpeedInitial, "10"},
                            {tda::SpeedFinal, "40"}});
        ASSERT_EQ(w->bindings().noteLineText(), "Speed (Final): Too many values given: Decrease by 2");
        test::TypeOver(*w, input, QStringLiteral("abc"));
        test::PressKey(w->TextS, Qt::Key_Return);
        const QString ofWord = w->bindings().noteLineText();
        test::TypeOver(*w, input, QStringLiteral("12e"));
        EXPECT_EQ(w->bindings().noteLineText(), "");
        EXPECT_EQ(w->Label0(CountNote)->text(), "");
        EXPECT_EQ(test::ShownOutputs(w->Dataout), "");
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->bindings().noteLineText(), ofWord);
    }
}

// "Copy" puts the final speed's number on the clipboard and marks it; typing takes the
// mark and the choice off again, and the clipboard keeps what was copied.
TEST_F(AccelerationWindowTest, CopyTakesTheFinalSpeedUntilTheNextKeystroke) {
    auto w = open();
    test::TypeOver(*w, {{tda::Factor, ".3"}, {tda::SpeedInitial, "10"}, {tda::Time, "2"}});
    w->OptionCopy->button()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "29.32");
    EXPECT_TRUE(w->Dataout(FinalPrimaryOut)->font().bold());
    type(*w, tda::Time, "3");
    EXPECT_FALSE(w->OptionCopy->button()->isChecked());
    EXPECT_FALSE(w->Dataout(FinalPrimaryOut)->font().bold());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "29.32");
}

// The solve reads the typed case, never a caption: captions changed behind the
// form's back change no result.
TEST_F(AccelerationWindowTest, TheSolveReadsTheCaseNotTheCaptions) {
    auto w = open();
    test::TypeOver(*w, {{tda::Factor, ".3"}, {tda::SpeedInitial, "10"}, {tda::Time, "2"}});
    const Quantity distance = w->Result.distance;
    for (int i : {tda::Factor, tda::Time, tda::SpeedInitial}) w->Label(i)->setCaption(QStringLiteral("999"));
    w->Label(tda::Distance)->setCaption(QStringLiteral("5"));
    EXPECT_EQ(w->recompute(), SolveStatus::Solved);
    EXPECT_EQ(w->Result.distance, distance);
    EXPECT_TRUE(w->Result.distance.given());
    EXPECT_TRUE(w->Case.distance.blank());
}

TEST_F(AccelerationWindowTest, GraphDrawsReadsOutAndCloses) {
    auto w = open();
    test::TypeOver(*w, {{1, ".25"}, {6, "3"}, {7, "10"}});
    w->Command_Click(GraphicsCommand);
    ASSERT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->Label26[0]->text(), "TD - Acceleration");
    EXPECT_EQ(w->Label27[4]->text(), "Dist:   66.225  ft");
    const SpeedCurveLayout& L = w->graphLayout();
    // The last plotted point of the upper curve stands at the final speed.
    const double H = w->Picture1->Height(), W = w->Picture1->Width();
    EXPECT_LT(L.SpeedEnd[0], H / 2);
    w->Picture1_MouseMove(0, 0, W / 2, L.SpeedEnd[0]);
    EXPECT_TRUE(w->readout->time()->isVisibleTo(w->Picture1));
    EXPECT_EQ(w->readout->value()->text(), " 34.15  f/s");
    EXPECT_EQ(w->readout->time()->text(), " 1.5  seconds");
    w->Form_KeyPress(27);
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 1);
}

// A factor below 0 slows the vehicle: fa -.3 from 60 f/s for 2 s ends at 40.68 f/s
// after 100.68 ft, and the graph draws the slowing curve.
TEST_F(AccelerationWindowTest, ANegativeFactorIsASlowingVehicle) {
    auto w = open();
    test::TypeOver(*w, {{1, "-.3"}, {7, "60"}, {6, "2"}});
    ASSERT_TRUE(w->Result.solved());
    EXPECT_EQ(w->Dataout(FinalPrimaryOut)->text(), " 40.68  f/s");
    EXPECT_EQ(w->Dataout(DistanceOut)->text(), " 100.68  ft");
    EXPECT_EQ(w->Dataout(FactorOut)->text(), "-.3");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    EXPECT_EQ(w->Label0(CountNote)->text(), "");
    w->Command_Click(GraphicsCommand);
    ASSERT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->Label27[4]->text(), "Dist:   100.68  ft");
    w->Form_KeyPress(27);
}

// The tips the window gives its inputs, heads, options and buttons (the edit box
// takes the tip of the input it edits), and the heads of the menu's option columns.
TEST_F(AccelerationWindowTest, TipsAndOptionHeads) {
    auto w = open();
    EXPECT_EQ(w->Label1(5)->text(), "I - Var");
    EXPECT_EQ(w->Label1(4)->text(), "FD");
    auto caption = [&](const char* text) -> QWidget* {
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->text() == QLatin1String(text)) return l;
        return nullptr;
    };
    const std::pair<QWidget*, const char*> tips[] = {
        {w->Label(1), "Acceleration Factor"},
        {w->Label(5), "Feet / Meters"},
        {w->Label(6), "Seconds"},
        {w->Label(9), "Range Above and Below Baseline"},
        {caption("Range (+/-)"), "Range Above and Below Baseline"},
        {w->Label(10), "Interval must be less than or equal to +/- range"},
        {w->Label(18), "Required For Iteration"},
        {w->Label(30), "Required For Iteration"},
        {w->Option2(1), "Iteration Variable"},
        {w->Option2(5), "Iteration Variable"},
        {w->Label1(5), "Iteration Variable"},
        {w->Option3(4), "Finite Difference Target Variable"},
        {w->Label1(4), "Finite Difference Target Variable"},
        {w->menu->autoFillButton(), "Sets Min/Max/Interval for all Variables based on Percentage"},
        {w->menu->clearTableButton(), "Clears Table Input Variables "},
        {w->Check1, "Use Report Form to OPEN document"},
        {w->checkNP(), "Toggles Number Pad On/Off"},
        {w->Label0(1), "Required"},
        {caption(" Factor"), "Required"},
        {caption("Acceleration"), "Required "},
        {caption("Distance (0-->S2):"), "Acceleration from Stop"},
        {caption("Acceleration (fa):"), "Acceleration Factor"},
    };
    for (const auto& [control, tip] : tips) {
        ASSERT_NE(control, nullptr) << tip;
        EXPECT_EQ(control->toolTip(), tip);
    }
    w->Label_Click(10);
    EXPECT_EQ(w->TextS->toolTip(), "Interval must be less than or equal to +/- range");
}

// Over an acceleration from 10 f/s for 2 s, a value no acceleration can have, or one
// whose results cannot be shown, empties the results and the formulae and says why at
// the input and on the count line. (A factor below 0 is a vehicle that slows.)
TEST_F(AccelerationWindowTest, ImpossibleInputShowsNoResultAndSaysWhy) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {tda::Factor, "0", "Must not be 0"},
        {tda::Factor, "1e308", "Gives no possible result"},
        {tda::Distance, "-1", "Must be above 0"},
        {tda::Distance, "1e308", "Gives no possible result"},
        {tda::Time, "-1", "Must be above 0"},
        {tda::Time, "0", "Must be above 0"},
        {tda::Time, "1e308", "Gives no possible result"},
        {tda::SpeedInitial, "-1", "Must not be below 0"},
        {tda::SpeedInitial, "1e308", "Gives no possible result"},
        {tda::SpeedFinal, "-1", "Must be above 0"},
        {tda::SpeedFinal, "0", "Must be above 0"},
        {tda::SpeedFinal, "1e308", "Gives no possible result"},
    };
    for (const auto& c : cases) {
        auto w = open();
        test::TypeOver(*w, tda::Factor, QStringLiteral(".3"));
        test::TypeOver(*w, tda::SpeedInitial, QStringLiteral("10"));
        // The second known value is the one tried, where it is one.
        const bool known = c.input == tda::Distance || c.input == tda::SpeedFinal;
        test::TypeOver(*w, known ? c.input : tda::Time, known ? QStringLiteral("20") : QStringLiteral("2"));
        ASSERT_TRUE(w->Result.solved());
        test::TypeOver(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_FALSE(w->Result.solved()) << c.input << " " << c.typed;
        EXPECT_EQ(test::ShownOutputs(w->Dataout), "") << c.input << " " << c.typed;
        EXPECT_EQ(w->LabelF1(2)->text(), "") << c.input << " " << c.typed;
        test::ExpectReasonAt(*w, c.input, QString::fromLatin1(c.reason), c.typed);
    }
}

TEST_F(AccelerationWindowTest, MenuHeadsCellsAndTheKeyWalkThroughTheCells) {
    auto w = open();
    EXPECT_TRUE(w->Command(FdCommand)->isEnabled());
    EXPECT_EQ(w->editLabelIndex(), 1);  // a re-display puts the editor on the factor
    w->Command_Click(MenuCommand);
    // Time iterates on its Interval alone: no Minimum/Maximum heads, those cells filled.
    w->Option2_Click(3);
    EXPECT_EQ(w->editLabelIndex(), 24);
    EXPECT_FALSE(w->Label1(1)->isVisibleTo(w->Frame(MenuFrame)));
    EXPECT_FALSE(w->Label1(2)->isVisibleTo(w->Frame(MenuFrame)));
    EXPECT_TRUE(w->Label1(3)->isVisibleTo(w->Frame(MenuFrame)));
    EXPECT_TRUE(w->Label(22)->autoFillBackground());
    EXPECT_TRUE(w->Label(23)->autoFillBackground());
    EXPECT_FALSE(w->Label(16)->autoFillBackground());
    // Another variable brings the heads back and clears the time row's fill.
    w->Option2_Click(5);
    EXPECT_EQ(w->editLabelIndex(), 28);
    EXPECT_TRUE(w->Label1(1)->isVisibleTo(w->Frame(MenuFrame)));
    EXPECT_TRUE(w->Label1(2)->isVisibleTo(w->Frame(MenuFrame)));
    EXPECT_FALSE(w->Label(22)->autoFillBackground());
    EXPECT_TRUE(w->Label(24)->autoFillBackground());  // Interval cells keep theirs

    // With the menu on show the keys walk its cells and the inputs beside it, never
    // the hidden inputs 11 to 15 that have no cell.
    test::ExpectTabReachesEveryInputOnShow(*w, 10, "menu");
    for (int i : test::TabWalk(*w, 10, 30)) EXPECT_TRUE(i < 11 || i > 15) << i;

    // Without the menu: Up walks 8, 7, 6, 5, 1, 8.
    w->Command_Click(CancelMenuCommand);
    w->Label_Click(8);
    std::vector<int> walked;
    for (int k = 0; k < 5; ++k) {
        w->Form_KeyDown(38, 0);
        walked.push_back(w->editLabelIndex());
    }
    EXPECT_EQ(walked, (std::vector<int>{7, 6, 5, 1, 8}));
}

// The factor window stand-in: the registry's default "ADF" window; the test plays the
// user's transfer through the shared hand-over.
TEST_F(AccelerationWindowTest, PickedUpFactorIsEnteredOnceIntoTheAskingWindow) {
    const std::shared_ptr<int> factorWindows = test::RegisterFactorWindowStandIn(programServices());
    auto w = open();
    auto bystander = open();
    test::TypeOver(*w, {{5, "100"}, {7, "10"}});
    w->activate();
    w->Option4->setChecked(true);
    EXPECT_EQ(*factorWindows, 1);
    EXPECT_EQ(adfRequest().AdfTargetIndex, 1);
    EXPECT_EQ(w->editLabelIndex(), 1);
    EXPECT_TRUE(w->Option4->isChecked());

    ASSERT_TRUE(TransferAdf(0.3).ok);
    AdfFormClosed();
    bystander->refresh();
    EXPECT_EQ(bystander->Label(1)->caption(), "");
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), ".3");
    EXPECT_EQ(w->Result.factor, Quantity(0.3));  // entered as typed: counted and solved
    EXPECT_EQ(w->Label0(CountNote)->text(), "");
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    EXPECT_FALSE(adfRequest().AdfReady);
    type(*w, 1, ".5");
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), ".5");

    // Leaving the factor window without a transfer enters nothing.
    w->Option4->setChecked(true);
    ExitAdfWithoutTransfer();
    AdfFormClosed();
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), ".5");
    EXPECT_FALSE(w->Option4->isChecked());
    EXPECT_EQ(adfRequest().AdfTargetIndex, 0);
    delete currentModules()->defaultWindow(QStringLiteral("ADF"));
}

TEST_F(AccelerationWindowTest, FunctionKeysOpenTheHelpDocumentsAndPages) {
    ASSERT_TRUE(QDir(folder()).mkdir("Manual-PDF"));
    const struct {
        Qt::Key key;
        const char* document;
    } documents[] = {{Qt::Key_F1, "motda.pdf"},
                     {Qt::Key_F6, "motda.pdf"},
                     {Qt::Key_F2, "mofda.pdf"},
                     {Qt::Key_F3, "moame.pdf"},
                     {Qt::Key_F4, "Inside_MolvaneMenu.pdf"},
                     {Qt::Key_F8, "Inside_Molvane.pdf"},
                     {Qt::Key_F9, "MolvaneStartupGuide.pdf"}};
    for (const auto& d : documents) writeFile(QStringLiteral("Manual-PDF/") + d.document, "%PDF-1.4");
    auto w = open();
    test::TypeOver(*w, {{1, ".25"}, {6, "3"}, {7, "10"}});
    // Pressed in the edit box, as a user does: the window sees the key first.
    const auto press = [&w](Qt::Key key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(w->TextS, &e);
    };
    for (const auto& d : documents) {
        press(d.key);
        ASSERT_FALSE(launcher->urls.empty());
        EXPECT_TRUE(launcher->urls.back().endsWith(QStringLiteral("Manual-PDF/") + d.document))
            << launcher->urls.back().toStdString();
    }
    EXPECT_EQ(w->Label(1)->caption(), ".25");  // the keys typed nothing
    const size_t before = launcher->urls.size();
    press(Qt::Key_F5);
    press(Qt::Key_F7);
    ASSERT_EQ(launcher->urls.size(), before + 2);
    EXPECT_TRUE(launcher->urls[before].endsWith("#Module2")) << launcher->urls[before].toStdString();
    EXPECT_TRUE(launcher->urls[before + 1].contains("motda")) << launcher->urls[before + 1].toStdString();
    EXPECT_FALSE(launcher->urls[before + 1].startsWith("file:"));
    // With the graph shown the help keys still work and Enter walks nothing.
    w->Command_Click(GraphicsCommand);
    ASSERT_TRUE(w->Picture1->isVisible());
    w->Form_KeyDown(112, 0);
    EXPECT_EQ(launcher->urls.size(), before + 3);
    const int editing = w->editLabelIndex();
    EXPECT_FALSE(w->Form_KeyDown(13, 0));
    EXPECT_EQ(w->editLabelIndex(), editing);
}

TEST_F(AccelerationWindowTest, SendToDocPutsEveryTablePageIntoTheReport) {
    reportChoices().DocLink = QStringLiteral("PDF");
    auto w = open();
    // Each page is a picture of the window as it shows that page.
    QStringList pictured;
    reportSession().captureActiveWindow = [&w, &pictured] {
        pictured << w->table->pageLabel()->text();
        return w->grab().toImage();
    };
    test::TypeOver(*w, {{1, ".2"}, {6, "2"}, {7, "0"}});
    w->Command_Click(MenuCommand);
    w->Option2_Click(3);
    type(*w, 24, ".1");  // 21 rows: two pages
    w->Check1->setChecked(true);
    w->Command_Click(IterationCommand);
    EXPECT_EQ(w->tables->pageCount, 2);
    EXPECT_EQ(w->tables->page, 1);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(pictured, (QStringList{"Page  1 of  2", "Page  2 of  2"}));
    EXPECT_EQ(reportSession().pdfPages, 2);
    ASSERT_TRUE(EndPdfDocument());
    EXPECT_EQ(test::PdfPageCount(reportSession().pdfPath), 2);
    // Without the box the table shows and nothing more is sent.
    w->table->returnButton()->click();
    w->Option2_Click(3);
    w->Command_Click(IterationCommand);
    EXPECT_FALSE(reportSession().pdfOpen());
}

}  // namespace
}  // namespace molvane::tda
