// The air-brake window's stopping-simulation commands typed as a user types: the
// two-axle stop computed and shown on the result page, the initial-speed solve, the
// result pages and "Return", and the inputs left as they were.
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/anim_state.h"
#include "core/current_settings.h"
#include "core/file_chooser.h"
#include "core/helper_programs.h"
#include "core/program_paths.h"
#include "core/report_choices.h"
#include "forms/animation_runner.h"
#include "forms/label_grid.h"
#include "forms/picture_box.h"
#include "forms/slice_runner.h"
#include "platform/report_output.h"
#include "support/checkout_paths.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/settings_presets.h"
#include "trucks/air_brakes/air_brakes_reports.h"
#include "trucks/air_brakes/air_brakes_window.h"

namespace molvane::abk {
namespace {

class AirBrakeRunWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = Settings::imperialDefaults();
        programPaths().InstallFolder = molvane::test::PushrodDataFolder();
    }
    static void type(frmScam5& w, int index, const QString& text) { test::TypeIntoInput(w, index, text); }
    static void typeAll(frmScam5& w, int block, int button, const QString& text) {
        type(w, GridCellBase + GridCell(block, 1), text);
        w.Option13_Click(button);
    }
    // Two axles of "30" brakes on the Old chart, 88 ft/s to a stop.
    static std::unique_ptr<frmScam5> twoAxles() {
        auto w = std::make_unique<frmScam5>();
        w->resize(1300, 760);
        w->load();
        type(*w, SteerAxlesInput, "1");
        type(*w, DriveAxlesInput, "1");
        type(*w, TrailerAxlesInput, "0");
        type(*w, SurfaceLeftInput, ".7");
        type(*w, TireDifferentialInput, "100");
        type(*w, GradeTestInput, "0");
        type(*w, GradeActualInput, "0");
        type(*w, TemperatureInput, "300");
        type(*w, AirPressureInput, "100");
        type(*w, InitialSpeedInput, "88");
        type(*w, FinalSpeedInput, "0");
        w->Option1_Click(0);
        w->Option6(2)->click();
        w->Option4_Click(18);
        w->Option7_Click(1);
        typeAll(*w, TypeBlock, 1, "30");
        typeAll(*w, SlackBlock, 4, "6");
        typeAll(*w, RadiusBlock, 7, "8.25");
        typeAll(*w, StrokeBlock, 6, "1.5");
        typeAll(*w, LoadBlock, 9, "10000");
        return w;
    }
    static QString cell(frmScam5& w, int row, int column) { return w.ResultGrid->cell(row - 1, column); }
};

TEST_F(AirBrakeRunWindowTest, ComputeShowsTheStopOnTheResultPage) {
    auto w = twoAxles();
    const AirBrakeCase before = w->Case;
    w->Option4_Click(4);
    ASSERT_TRUE(w->LastRun);
    EXPECT_FALSE(w->Frame(7)->isHidden());
    EXPECT_TRUE(w->Frame(1)->isHidden());
    EXPECT_TRUE(w->Frame(7)->title().contains("Final Values"));
    EXPECT_EQ(w->LabelD(5)->text(), "5.1");
    EXPECT_EQ(w->LabelD(6)->text(), "224.57");
    EXPECT_EQ(w->LabelD(12)->text(), " .53");
    EXPECT_EQ(w->LabelD(13)->text(), "76 | 76");
    EXPECT_EQ(w->LabelD(14)->text(), "Total");
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell(*w, r, ColThermal), ".51");
        EXPECT_EQ(cell(*w, r, ColForce), "2491");
        EXPECT_EQ(cell(*w, r, ColAttainable), "5179");
        EXPECT_EQ(cell(*w, r, ColAvailable), "7000");
        EXPECT_EQ(cell(*w, r, ColBrakeForce), "5179");
        EXPECT_EQ(cell(*w, r, ColEfficiency), "73");
        EXPECT_EQ(cell(*w, r, ColStatus), "O");
        EXPECT_EQ(cell(*w, r, ColLining), ".35") << "two decimals in the table";
    }
    EXPECT_EQ(cell(*w, 1, ColWheel), " 1-L");
    EXPECT_EQ(cell(*w, 4, ColWheel), " 2-R");
    EXPECT_EQ(cell(*w, 5, ColWheel), "");
    EXPECT_EQ(w->ResultGrid->cell(RowsPerPage, ColLoad), "40000");
    EXPECT_EQ(w->ResultGrid->cell(RowsPerPage, ColBrakeForce), "10359 | 10359 = 20718");
    EXPECT_EQ(w->Label19->text(), "Page  1 of  1");
    EXPECT_TRUE(w->Option5(3)->isHidden());
    EXPECT_TRUE(w->ResultMessage->text().isEmpty());
    // The shared precision setting is not changed by the two-decimal table.
    EXPECT_EQ(currentSettings().CfgOpt[0], 4);
    // The run changed no wheel input.
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w->Case.wheel(k).applicationPressure, before.wheel(k).applicationPressure);
        EXPECT_EQ(w->Case.wheel(k).wheelOverride, 0);
    }
    EXPECT_NEAR(w->Case.targetDistance.or0(), 224.57, 0.005) << "the distance shown in its input";

    // "Return": the input page again, with its grid on page 1.
    w->Option5_Click(1);
    EXPECT_TRUE(w->Frame(7)->isHidden());
    EXPECT_FALSE(w->Frame(1)->isHidden());
    EXPECT_FALSE(w->Frame(4)->isHidden());
    EXPECT_FALSE(w->ShowFinalValues);
}

// The result page stands alone in the window: the window takes the size of its tables
// (no band of the input page's height left empty under them), and "Return" gives the
// input page its size back.
// A run carries what the cells hold: a cell whose text holds no number runs as the
// cell emptied, never with the number it held before nor the one typed on the way, and
// a matrix distance that holds none applies no row.
TEST_F(AirBrakeRunWindowTest, ARunCarriesWhatTheCellsHoldNeverANumberNobodyTyped) {
    const auto distance = [](frmScam5& w) {
        w.Option4_Click(ComputeButton);
        return w.LastRun ? w.LastRun->state().runDistance : -1;
    };
    auto full = twoAxles();
    const double all = distance(*full);
    const int psi = GridCellBase + GridCell(PsiBlock, 1);
    auto emptied = twoAxles();
    type(*emptied, psi, "\b\b\b\r");
    ASSERT_EQ(emptied->Label(psi)->caption(), "");
    const double without = distance(*emptied);
    ASSERT_GT(without, all) << "one brake less";
    for (const char* text : {"12e\r", "1e400\r", "10,5\r"}) {
        SCOPED_TRACE(text);
        auto w = twoAxles();
        type(*w, psi, QString::fromLatin1(text));
        EXPECT_DOUBLE_EQ(distance(*w), without);
    }
    // The matrix: a row at a distance that holds no number is no row of the run.
    auto w = twoAxles();
    w->Option4_Click(MatrixButton);
    type(*w, MatrixDistanceBase + 1, "50");
    type(*w, MatrixLeftBase + 1, ".2");
    type(*w, MatrixRightBase + 1, ".2");
    type(*w, MatrixAirBase + 1, "100");
    type(*w, MatrixDistanceBase + 1, "5O\r");
    w->Option4_Click(MatrixReturnButton);
    EXPECT_DOUBLE_EQ(distance(*w), all);
    EXPECT_FALSE(w->LastRun->state().matrixRowApplied);
}

TEST_F(AirBrakeRunWindowTest, TheResultPageTakesTheSizeItsTablesNeed) {
    QMdiArea area;
    area.resize(1900, 1000);
    area.show();
    auto w = twoAxles();
    QMdiSubWindow* sub = area.addSubWindow(w.get());
    sub->show();
    test::SettleLayouts();
    const int inputs = sub->height();
    w->Option4_Click(ComputeButton);
    test::SettleLayouts();
    ASSERT_FALSE(w->Frame(ResultFrame)->isHidden());
    const int line = w->fontMetrics().height();
    EXPECT_LE(sub->height(), sub->sizeHint().height() + line);
    EXPECT_LT(w->Frame(ResultFrame)->mapTo(w.get(), QPoint(0, 0)).y() + w->Frame(ResultFrame)->height(),
              w->height() + 1);
    EXPECT_GT(w->Frame(ResultFrame)->height(), w->height() - 4 * line);
    w->Option5_Click(ResultReturn);
    test::SettleLayouts();
    EXPECT_EQ(sub->height(), inputs);
    area.removeSubWindow(w.get());
}

TEST_F(AirBrakeRunWindowTest, InitialSpeedForADistance) {
    auto w = twoAxles();
    w->Option8(2)->click();
    EXPECT_EQ(w->Option4(4)->text(), "Compute for Initial Speed");
    type(*w, TargetDistanceInput, "224.57");
    w->Option4_Click(4);
    w->FinishSolve();
    ASSERT_TRUE(w->LastSolve);
    EXPECT_TRUE(w->LastSolve->met);
    EXPECT_NEAR(w->Case.initialSpeed.or0(), 88, 0.01);
    EXPECT_NEAR(w->LastRun->state().runDistance, 224.57, 1e-6);
    EXPECT_EQ(w->ResultMessage->text(), "");
}

TEST_F(AirBrakeRunWindowTest, WithoutMatrixInSpeedModeLeavesTheMatrixOut) {
    auto w = twoAxles();
    w->Case.matrix[1] = {20, 0.7, 0.7, 0, 0};  // air released at 20 ft
    w->Option8(2)->click();
    type(*w, TargetDistanceInput, "224.57");
    w->Option4_Click(13);
    w->FinishSolve();
    ASSERT_TRUE(w->LastSolve);
    EXPECT_TRUE(w->LastSolve->met);
    EXPECT_NEAR(w->Case.initialSpeed.or0(), 88, 0.01);
    EXPECT_FALSE(w->LastRun->state().matrixRowApplied);
}

TEST_F(AirBrakeRunWindowTest, PrematureStopIsReportedOnce) {
    auto w = twoAxles();
    for (int k = 1; k <= 4; ++k) w->Case.wheel(k).applicationPressure = 0;
    w->Case.matrix[1] = {10, 0.7, 0.7, 0, 0};
    w->Option4_Click(4);
    EXPECT_EQ(w->ResultMessage->text(),
              "Simulation Terminated Prematurely (88  f/s) - Brake Force less than or equal to Zero");
    EXPECT_FALSE(w->PrematureStopNotice);
    w->Option5_Click(3);
    EXPECT_TRUE(w->ResultMessage->text().isEmpty());
}

TEST_F(AirBrakeRunWindowTest, WheelsSavedEmptyComputeAsEmptyNotAsTheBlankMarker) {
    // Two axles whose wheel rows were never filled: the file keeps their radius and
    // load as the blank marker, and a reopened case runs them as empty wheels.
    auto first = std::make_unique<frmScam5>();
    first->resize(1300, 760);
    first->load();
    for (auto [i, t] : {std::pair{SteerAxlesInput, "1"},
                        {DriveAxlesInput, "1"},
                        {TrailerAxlesInput, "0"},
                        {SurfaceLeftInput, ".7"},
                        {TireDifferentialInput, "100"},
                        {AirPressureInput, "100"},
                        {InitialSpeedInput, "88"},
                        {FinalSpeedInput, "0"}})
        type(*first, i, QString::fromLatin1(t));
    ASSERT_TRUE(first->saveCase(path("empty.trk")));
    auto w = std::make_unique<frmScam5>();
    w->resize(1300, 760);
    w->load();
    ASSERT_TRUE(w->loadCase(path("empty.trk")));
    ASSERT_LT(w->Case.wheel(1).rollingRadius, 0);  // stored as read: not entered
    w->Option4_Click(4);
    ASSERT_FALSE(w->Frame(7)->isHidden());
    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(cell(*w, r, ColRollingRadius), "");
        EXPECT_EQ(cell(*w, r, ColLoad), "");
        for (int c : {ColAvailable, ColAttainable, ColBrakeForce})
            EXPECT_FALSE(cell(*w, r, c).startsWith(u'-')) << c << " " << cell(*w, r, c).toStdString();
    }
    EXPECT_EQ(w->ResultGrid->cell(RowsPerPage, ColLoad), "0");
    EXPECT_EQ(w->ResultGrid->cell(RowsPerPage, ColBrakeForce), "0 | 0 = 0");
    EXPECT_TRUE(w->ResultMessage->text().startsWith("Simulation Terminated Prematurely"));
}

TEST_F(AirBrakeRunWindowTest, InputDataOnlyAndPages) {
    auto w = twoAxles();
    type(*w, TrailerAxlesInput, "6");  // eight axles: two pages
    w->Option4_Click(2);
    EXPECT_TRUE(w->Frame(7)->title().contains("Input Data Only"));
    EXPECT_EQ(w->LabelD(5)->text(), "");
    EXPECT_EQ(cell(*w, 1, ColForce), "");
    EXPECT_EQ(cell(*w, 1, ColType), "30");
    EXPECT_FALSE(w->Option5(3)->isHidden());
    EXPECT_FALSE(w->Option5(4)->isEnabled());
    w->Option5_Click(3);
    EXPECT_EQ(w->Label19->text(), "Page  2 of  2");
    EXPECT_EQ(cell(*w, 1, ColWheel), " 7-L");
    EXPECT_FALSE(w->Option5(3)->isEnabled());
    w->Option5_Click(3);
    EXPECT_EQ(w->Label19->text(), "Page  2 of  2");
}

TEST_F(AirBrakeRunWindowTest, SimulationReplaysTheRunAndWritesTheFiles) {
    auto w = twoAxles();
    w->Option4_Click(3);
    ASSERT_TRUE(w->ActiveReplay);
    EXPECT_FALSE(w->Picture1->isHidden());
    EXPECT_TRUE(w->Frame(1)->isHidden());
    EXPECT_FALSE(w->Option4(7)->isEnabled());
    // Paused, a tick does nothing; resumed, the replay goes on to its end.
    w->HandleGraphClick(2);
    EXPECT_EQ(w->Runner->state(), AnimState::Paused);
    w->HandleGraphClick(2);
    for (int k = 0; k < 2000 && w->Runner->state() != AnimState::Finished; ++k) w->Runner->tick();
    ASSERT_EQ(w->Runner->state(), AnimState::Finished);
    const BrakeSimulation& replay = w->ActiveReplay->sim;
    EXPECT_EQ(replay.state().runTimeMs, w->LastRun->state().runTimeMs);
    EXPECT_EQ(replay.state().runDistance, w->LastRun->state().runDistance);
    EXPECT_TRUE(w->Option4(7)->isEnabled());
    for (const char* name : {"MOTrkBrkDataFile.out", "MOTrkBrkO.out", "MOTrkBrkC.csv", "MOTrkBrkS.asc"})
        EXPECT_FALSE(readFile(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_TRUE(w->GraphStrip->text().contains("Average:"));
    // The wheel table: four wheels sit in slots 3, 7, 11 and 15, each with its braking
    // share and efficiency beside it.
    EXPECT_EQ(w->LabelPB1(3)->text(), "1");
    EXPECT_EQ(w->LabelPB1(15)->text(), "4");
    EXPECT_EQ(w->LabelPB1(1)->text(), "");
    EXPECT_EQ(w->LabelSP1(3)->text(), "0");
    EXPECT_EQ(w->LabelDP1(3)->text(), "224.57");
    EXPECT_TRUE(w->LabelTP1(3)->text().startsWith("5.1"));
    EXPECT_EQ(w->LabelSP1(4)->text(), "18.49");
    EXPECT_EQ(w->LabelDP1(4)->text(), "73.99");
    EXPECT_EQ(w->LabelS4(2)->text(), "%Brake");
    EXPECT_EQ(w->LabelD4(2)->text(), "Eff");
    EXPECT_EQ(w->LabelD4(3)->text(), "Distance");

    // "Output" starts the word processor with the data file as its one argument.
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/writer");
    w->Option4_Click(7);
    ASSERT_FALSE(launcher->started.empty());
    EXPECT_EQ(launcher->started.back().arguments, QStringList{path(QStringLiteral("MOTrkBrkDataFile.out"))});

    // Middle button: back to the inputs.
    w->HandleGraphClick(4);
    EXPECT_TRUE(w->Picture1->isHidden());
    EXPECT_FALSE(w->Frame(1)->isHidden());
    EXPECT_FALSE(w->HoldResultTables);
}

// The plot takes the page's width and the height left over; the strip and the wheel
// table stand on their panel below it, not over a blank stretch of the picture.
TEST_F(AirBrakeRunWindowTest, TheGraphPageIsThePlotAboveItsPanel) {
    auto w = twoAxles();
    w->show();
    w->Option4_Click(3);
    w->settleLayout();
    const QRect plot = w->Picture1->geometry(), panel = w->GraphPanel->geometry();
    EXPECT_GE(panel.top(), plot.bottom());
    EXPECT_EQ(plot.width(), panel.width());
    EXPECT_GT(plot.width(), w->page()->width() * 9 / 10);
    EXPECT_GT(plot.height(), panel.height() / 2);
    EXPECT_EQ(w->GraphStrip->parentWidget(), w->GraphPanel);
    EXPECT_TRUE(w->LabelPB1(3)->isVisibleTo(w.get()));
    // The graph's frame is the picture's own edge: its scale ends with the plot.
    EXPECT_DOUBLE_EQ(w->Picture1->ScaleHeight(), 257);
}

TEST_F(AirBrakeRunWindowTest, LeavingAPausedReplayStopsIt) {
    auto w = twoAxles();
    w->Option4_Click(3);
    for (int k = 0; k < 5; ++k) w->Runner->tick();
    test::PressKey(w->Picture1, Qt::Key_Space);
    ASSERT_EQ(w->Runner->state(), AnimState::Paused);
    test::PressKey(w->Picture1, Qt::Key_Escape);
    EXPECT_EQ(w->Runner->state(), AnimState::Finished);
    EXPECT_FALSE(w->ActiveReplay);
    // A replay given up writes no file.
    EXPECT_TRUE(readFile(QStringLiteral("MOTrkBrkDataFile.out")).isEmpty());
    EXPECT_FALSE(w->Frame(4)->isHidden());
}

TEST_F(AirBrakeRunWindowTest, ReportsAreSavedAndOpened) {
    helperPrograms().WordProcessorPath = QStringLiteral("/usr/bin/writer");
    {
        frmScam5 fresh;
        fresh.load();
        fresh.Check4->setChecked(true);
        fresh.Option4_Click(0);
        EXPECT_EQ(fresh.MessageLine->text(), NoChamberSelectedMessage);
        EXPECT_TRUE(launcher->started.empty());
    }
    auto w = twoAxles();
    w->Check4->setChecked(true);
    w->Option2(17)->setChecked(true);  // "30DD3"
    w->Option4_Click(0);
    EXPECT_FALSE(w->Check4->isChecked());
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/writer");
    EXPECT_EQ(launcher->started[0].arguments, QStringList{path(QStringLiteral("PushrodForceChart.doc"))});
    EXPECT_TRUE(readFile(QStringLiteral("PushrodForceChart.doc")).contains("Chamber Type 30DD3"));
    // The window says what it wrote, where, and that it opened.
    EXPECT_TRUE(
        w->MessageLine->text().contains(QDir::toNativeSeparators(path(QStringLiteral("PushrodForceChart.doc")))))
        << w->MessageLine->text().toStdString();
    EXPECT_TRUE(w->MessageLine->text().contains(QStringLiteral("opened in the word processor")));
    // With no word processor named the desktop's program opens it; where none does, the
    // window says so.
    helperPrograms().WordProcessorPath.clear();
    launcher->succeed = false;
    w->Option4_Click(9);
    EXPECT_TRUE(readFile(QStringLiteral("BrakeFormula.doc")).startsWith("Revised Brake Formulae Chart:"));
    EXPECT_TRUE(w->MessageLine->text().contains(QStringLiteral("no word processor opened it")))
        << w->MessageLine->text().toStdString();
    // The long message stands whole in its panel, top line to last, at the window's
    // sizes on the screens it meets.
    for (const QSize size : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(size.width());
        w->resize(size);
        w->Option4_Click(ForceChartButton);
        QCoreApplication::processEvents();
        const QLabel* line = w->MessageLine;
        EXPECT_GE(line->height(), line->heightForWidth(line->width())) << line->text().toStdString();
        EXPECT_TRUE(line->parentWidget()->rect().contains(line->geometry()));
    }
}

TEST_F(AirBrakeRunWindowTest, SegmentedRunCarriesTheActivationTime) {
    auto w = twoAxles();
    // The final speed must lie between 0 and the initial speed.
    w->Option4_Click(1);
    EXPECT_TRUE(w->MessageLine->text().startsWith("Final Speed must be greater than zero"));
    type(*w, FinalSpeedInput, "44");
    chooser->answers.push_back(path(QStringLiteral("segment1.trk")));
    w->Option4_Click(1);
    EXPECT_FALSE(readFile(QStringLiteral("segment1.trk")).isEmpty());
    EXPECT_DOUBLE_EQ(w->Case.segmentedRun, 1);
    EXPECT_DOUBLE_EQ(w->Case.initialSpeed.or0(), 44);
    EXPECT_DOUBLE_EQ(w->Case.finalSpeed.or0(), 0);
    EXPECT_EQ(w->Label(InitialSpeedInput)->caption(), "44");
    EXPECT_TRUE(w->MessageLine->text().contains("The next segment is set up in this window"));
    EXPECT_FALSE(w->Frame(1)->isHidden());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_GT(w->Case.wheel(k).brakeActivationTime, 2.0);
        EXPECT_LT(w->Case.wheel(k).brakeActivationTime, 2.6);
    }
    EXPECT_TRUE(w->Option4(10)->isEnabled());
    // The next run's dynamic stroke starts from the carried time.
    w->Option4_Click(4);
    EXPECT_GT(w->LastRun->wheelData(1).dynamicStrokeIncrease, 0.05 + 0.034 * 2.0);
    w->Option5_Click(1);
    w->Option4_Click(10);
    EXPECT_DOUBLE_EQ(w->Case.wheel(1).brakeActivationTime, 0);
    EXPECT_DOUBLE_EQ(w->Case.segmentedRun, 0);
    EXPECT_FALSE(w->Option4(10)->isEnabled());
}

// A speed that keeps the segment from running says why at its input and on the window,
// and nothing is computed or saved.
TEST_F(AirBrakeRunWindowTest, SegmentedRunSaysWhichSpeedKeepsItFromRunning) {
    const struct {
        int input;
        const char* typed;
        const char* reason;
    } cases[] = {
        {InitialSpeedInput, "-100", "Initial Spd: Must be above 0"},
        {InitialSpeedInput, "1e40", "Initial Spd: Gives no possible result"},
        {InitialSpeedInput, "", "Initial Spd: Missing"},
        {InitialSpeedInput, "12e", "Initial Spd: "},
        {InitialSpeedInput, "40", "Final Speed: Must be below Initial Spd"},
        {FinalSpeedInput, "-100", "Final Speed: Must be above 0"},
        {FinalSpeedInput, "1e40", "Final Speed: Gives no possible result"},
        {FinalSpeedInput, "", "Final Speed: Missing"},
        {FinalSpeedInput, "12e", "Final Speed: "},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.input << " " << k.typed);
        auto w = twoAxles();
        type(*w, FinalSpeedInput, "44");
        test::TypeOver(*w, k.input, QString::fromLatin1(k.typed));
        w->Option4(SegRunButton)->click();
        EXPECT_TRUE(chooser->requests.empty()) << "no file asked for";
        chooser->requests.clear();
        EXPECT_TRUE(w->bindings().reasonOnShow(k.input).startsWith(QString::fromLatin1(k.reason)))
            << w->bindings().reasonOnShow(k.input).toStdString();
        EXPECT_TRUE(w->MessageLine->text().startsWith("Final Speed must be greater than zero"));
        EXPECT_DOUBLE_EQ(w->Case.segmentedRun, 0);
        EXPECT_FALSE(w->LastRun);
    }
}

// The finished segment's file holds the counts the window showed: a fresh window that
// opens it shows the trailer count of 0 typed, not an empty input.
TEST_F(AirBrakeRunWindowTest, TheFinishedSegmentsFileReopensWithTheCountsShown) {
    auto w = twoAxles();
    type(*w, FinalSpeedInput, "44");
    chooser->answers.push_back(path(QStringLiteral("segment1.trk")));
    w->Option4(SegRunButton)->click();
    ASSERT_FALSE(readFile(QStringLiteral("segment1.trk")).isEmpty());
    auto reopened = std::make_unique<frmScam5>();
    reopened->resize(1300, 760);
    reopened->load();
    chooser->answers.push_back(path(QStringLiteral("segment1.trk")));
    reopened->Option4(OpenButton)->click();
    EXPECT_EQ(reopened->Label(SteerAxlesInput)->caption(), "1");
    EXPECT_EQ(reopened->Label(DriveAxlesInput)->caption(), "1");
    EXPECT_EQ(reopened->Label(TrailerAxlesInput)->caption(), "0");
    EXPECT_EQ(reopened->Case.wheelCount, 4);
}

// The finished segment is named as saved only when its file was written; a cancelled
// choice or a failed save names none (the next segment is set up all the same).
TEST_F(AirBrakeRunWindowTest, SegmentedRunNamesTheSegmentOnlyWhenItWasSaved) {
    const struct {
        const char* chosen;  // "": Cancel
        bool fails;
    } cases[] = {{"segment1.trk", false}, {"", false}, {"no such folder/segment1.trk", true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.chosen);
        auto w = twoAxles();
        type(*w, FinalSpeedInput, "44");
        const QString chosen = *k.chosen ? path(QString::fromLatin1(k.chosen)) : QString();
        chooser->answers.push_back(chosen);
        if (k.fails) prompter->answers.push_back(answer::Ok);
        w->Option4_Click(1);
        const QString text = w->MessageLine->text();
        EXPECT_EQ(text.contains(QStringLiteral("was saved as ") + chosen), *k.chosen && !k.fails) << text.toStdString();
        if (!*k.chosen || k.fails) {
            EXPECT_FALSE(text.contains(QStringLiteral("saved as"))) << text.toStdString();
        }
        EXPECT_TRUE(text.contains("The next segment is set up in this window"));
        EXPECT_EQ(prompter->shown.size(), k.fails ? 1u : 0u);
        prompter->shown.clear();
    }
}

TEST_F(AirBrakeRunWindowTest, AnalysisWithOneBlankCellFinishesAndShowsItsTable) {
    auto w = twoAxles();
    w->Option4_Click(AnalysisButton);
    EXPECT_FALSE(w->Frame(AnalysisMenuFrame)->isHidden());
    EXPECT_TRUE(w->Frame(BrakeGridFrame)->isHidden());
    // Equal frictions: one friction row; distance mode: the speed row.
    EXPECT_EQ(w->Label2(1)->text(), "Surface (mu)");
    EXPECT_TRUE(w->Label(FdRightMin)->isHidden());
    EXPECT_TRUE(w->Label(FdDistanceMin)->isHidden());
    EXPECT_FALSE(w->Label(FdSpeedMin)->isHidden());
    EXPECT_EQ(w->Label(FdRangePercent)->caption(), "1-100");
    type(*w, FdRangePercent, "10");
    w->Command(AnalysisAutoFill)->click();
    EXPECT_EQ(w->Label(FdSpeedMin)->caption(), "79.2");
    EXPECT_EQ(w->Label(FdSpeedMax)->caption(), "96.8");
    EXPECT_EQ(w->Label(FdLeftMax)->caption(), ".77");
    EXPECT_EQ(w->Label(FdPressureMin)->caption(), "90");
    EXPECT_DOUBLE_EQ(w->Case.fdSpeedRange[1].or0(), 96.8);
    // One cell typed empty: the table no longer is AutoFill's, so the question comes.
    type(*w, FdTemperatureMin, " ");
    EXPECT_TRUE(w->Case.fdTemperatureRange[0].blank());
    const AirBrakeCase before = w->Case;
    prompter->answers.push_back(6);
    w->Command(AnalysisStart)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith("Menu Table Values Do Not Match AutoFill Values."));
    EXPECT_FALSE(w->Frame(AnalysisReportFrame)->isHidden());
    EXPECT_TRUE(w->Frame(InputsFrame)->isHidden());
    EXPECT_EQ(w->Frame(AnalysisReportFrame)->title(), "ZUDU/Z-ERI V Air Brake - Finite Difference Analysis");
    EXPECT_EQ(w->TDA(0, 3), "Distance");
    EXPECT_TRUE(w->TDA(0, 4).startsWith("224.57"));
    EXPECT_EQ(w->TDA(0, 5), "Uncertainty (+/-) =");
    EXPECT_EQ(w->TDA(0, 6), w->TDA(5, 15));
    EXPECT_EQ(w->TDA(1, 1), "High         Initial Speed");
    EXPECT_EQ(w->TDA(6, 1), "88");
    EXPECT_EQ(w->TDA(2, 1), "96.8");
    EXPECT_FALSE(w->TDA(3, 1).isEmpty());
    EXPECT_EQ(w->TDA(2, 9), "330");
    EXPECT_FALSE(w->TDA(4, 9).isEmpty());
    // The blank cell made no run.
    EXPECT_EQ(w->TDA(1, 10), "Low          Start Temp");
    EXPECT_EQ(w->TDA(2, 10), "");
    EXPECT_EQ(w->TDA(3, 10), "");
    EXPECT_EQ(w->TDA(1, 6), "");
    EXPECT_EQ(w->Analysis.fd.rows.size(), 10u);
    // The inputs are as they were.
    EXPECT_EQ(w->Case.initialSpeed, before.initialSpeed);
    EXPECT_EQ(w->Case.startTemperature, before.startTemperature);
    EXPECT_EQ(w->Case.airPressure, before.airPressure);
    EXPECT_EQ(w->Case.surfaceFrictionLeft, before.surfaceFrictionLeft);
    EXPECT_EQ(w->Label(InitialSpeedInput)->caption(), "88");
    EXPECT_FALSE(w->HoldResultTables);
    w->Command(AnalysisReturn)->click();
    EXPECT_TRUE(w->Frame(AnalysisReportFrame)->isHidden());
    EXPECT_FALSE(w->Frame(InputsFrame)->isHidden());
    EXPECT_FALSE(w->Frame(BrakeGridFrame)->isHidden());
    // AutoFill with the same range asks nothing; a range of 0 never asks.
    w->Option4_Click(AnalysisButton);
    w->Command(AnalysisAutoFill)->click();
    w->Command(AnalysisStart)->click();
    type(*w, FdTemperatureMin, "100");
    w->Command(AnalysisReturn)->click();
    w->Option4_Click(AnalysisButton);
    type(*w, FdRangePercent, "0");
    w->Command(AnalysisStart)->click();
    EXPECT_EQ(prompter->shown.size(), 1u);
    EXPECT_FALSE(w->Frame(AnalysisReportFrame)->isHidden());
}

// AutoFill writes absolute cells from the one range, and the question before the
// analysis compares what the cells keep: the hidden row of the other mode is filled and
// compared, the right friction's cells are neither; a range that is no number or above
// 100 reads as 100 while the analysis reads "1-100" as 1 %; in metric units the kept
// values match though a cell shown again may read a digit lower, and a blank cell asks
// even where AutoFill writes 0. "Clear Table" empties every cell and leaves the range.
TEST_F(AirBrakeRunWindowTest, AutoFillWritesAbsoluteCellsAndTheQuestionComparesWhatTheyKeep) {
    auto w = twoAxles();
    type(*w, SurfaceRightInput, ".6");
    w->Option8(ComputeForSpeedOption)->click();
    type(*w, TargetDistanceInput, "200");
    w->Option8(ComputeForDistanceOption)->click();
    w->Option4_Click(AnalysisButton);
    type(*w, FdRightMin, ".5");
    for (const QString& range : {QString(), QStringLiteral(" "), QStringLiteral("250")}) {
        SCOPED_TRACE(range.toStdString());
        if (!range.isEmpty()) type(*w, FdRangePercent, range);
        w->Command(AnalysisAutoFill)->click();
        EXPECT_EQ(w->Label(FdRangePercent)->caption(), "100");
        EXPECT_DOUBLE_EQ(w->Case.fdRangePercent.or0(), 100);
        EXPECT_EQ(w->Label(FdSpeedMax)->caption(), "176");
    }
    type(*w, FdRangePercent, "1");
    w->Command(AnalysisAutoFill)->click();
    type(*w, FdRangePercent, "1-100");
    w->Command(AnalysisStart)->click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->Label(FdRangePercent)->caption(), "1-100");
    EXPECT_FALSE(w->Frame(AnalysisReportFrame)->isHidden());
    w->Command(AnalysisReturn)->click();

    w->Option4_Click(AnalysisButton);
    type(*w, FdRangePercent, "10");
    w->Command(AnalysisAutoFill)->click();
    EXPECT_EQ(w->Label(FdSpeedMin)->caption(), "79.2");
    EXPECT_EQ(w->Label(FdSpeedMax)->caption(), "96.8");
    EXPECT_EQ(w->Label(FdLeftMin)->caption(), ".63");
    EXPECT_EQ(w->Label(FdLeftMax)->caption(), ".77");
    EXPECT_EQ(w->Label(FdDistanceMin)->caption(), "180");
    EXPECT_EQ(w->Label(FdTemperatureMax)->caption(), "330");
    EXPECT_EQ(w->Label(FdPressureMin)->caption(), "90");
    EXPECT_EQ(w->Label(FdRightMin)->caption(), ".5");
    EXPECT_DOUBLE_EQ(w->Case.fdRightMin.or0(), .5);
    EXPECT_TRUE(w->Case.fdRightMax.blank());
    w->Command(AnalysisStart)->click();
    EXPECT_TRUE(prompter->shown.empty());
    w->Command(AnalysisReturn)->click();

    w->Option4_Click(AnalysisButton);
    EXPECT_EQ(w->Label(FdRangePercent)->caption(), "10");
    type(*w, FdRangePercent, "20");
    prompter->answers.push_back(answer::No);
    w->Command(AnalysisStart)->click();
    EXPECT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(w->Frame(AnalysisReportFrame)->isHidden());
    type(*w, FdRangePercent, "10");
    type(*w, FdTemperatureMin, "250");
    prompter->answers.push_back(answer::No);
    w->Command(AnalysisStart)->click();
    EXPECT_EQ(prompter->shown.size(), 2u);

    Settings& s = currentSettings();
    for (auto [off, on] : {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::SpeedFps, opt::SpeedKph}}) {
        s.set(off, 0);
        s.set(on, 1);
    }
    w->bindings().showInputsInUnits();
    w->Command(AnalysisAutoFill)->click();
    w->Command(AnalysisStart)->click();
    EXPECT_EQ(prompter->shown.size(), 2u);
    EXPECT_FALSE(w->Frame(AnalysisReportFrame)->isHidden());
    w->Command(AnalysisReturn)->click();

    // A blank cell asks even where AutoFill writes 0 (a start at 0 degrees).
    type(*w, TemperatureInput, "0");
    w->Option4_Click(AnalysisButton);
    w->Command(AnalysisAutoFill)->click();
    EXPECT_EQ(w->Label(FdTemperatureMin)->caption(), "0");
    type(*w, FdTemperatureMin, " ");
    prompter->answers.push_back(answer::No);
    w->Command(AnalysisStart)->click();
    EXPECT_EQ(prompter->shown.size(), 3u);

    w->Command(AnalysisClearTable)->click();
    for (int cell : {FdSpeedMin, FdRightMin, FdDistanceMax, FdPressureMax}) EXPECT_EQ(w->Label(cell)->caption(), "");
    EXPECT_TRUE(w->Case.fdSpeedRange[0].blank());
    EXPECT_TRUE(w->Case.fdRightMin.blank());
    EXPECT_EQ(w->Label(FdRangePercent)->caption(), "10");
}

// A cell of the analysis menu that holds no number ("12e" left, "12,5", "1e400") holds
// no value the file can keep: the window's "Save .TRK File" writes nothing and names
// every such cell, in either unit system.
TEST_F(AirBrakeRunWindowTest, AMenuCellThatHoldsNoNumberIsNeverSaved) {
    Settings metric = test::MetricKphWithMps();
    metric.set(opt::Psi, 0);
    metric.set(opt::Bar);
    metric.set(opt::Fahrenheit, 0);
    metric.set(opt::Celsius);
    const int distanceModeCells[] = {FdSpeedMin,       FdSpeedMax,       FdLeftMin,     FdLeftMax,     FdRightMin,
                                     FdTemperatureMin, FdTemperatureMax, FdPressureMin, FdPressureMax, FdRangePercent};
    for (const Settings& units : {Settings::imperialDefaults(), metric}) {
        for (const char* text : {"12e\r", "12,5", "1e400"}) {
            SCOPED_TRACE(std::string(text) + (units.on(opt::Metric) ? " metric" : " imperial"));
            currentSettings() = units;
            auto w = twoAxles();
            type(*w, SurfaceRightInput, ".6");
            w->Option8(ComputeForSpeedOption)->click();
            type(*w, TargetDistanceInput, "200");
            w->Option4(AnalysisButton)->click();
            type(*w, FdRangePercent, "10");
            w->Command(AnalysisAutoFill)->click();
            ASSERT_FALSE(w->Label(FdDistanceMin)->caption().isEmpty());
            for (int cell : {FdDistanceMin, FdDistanceMax}) type(*w, cell, QString::fromLatin1(text));
            w->Command(AnalysisCancel)->click();
            w->Option8(ComputeForDistanceOption)->click();
            w->Option4(AnalysisButton)->click();
            ASSERT_FALSE(w->Label(FdSpeedMin)->caption().isEmpty());
            for (int cell : distanceModeCells) type(*w, cell, QString::fromLatin1(text));
            type(*w, FdRightMax, ".55");
            QFile::remove(path("menu.trk"));
            prompter->shown.clear();
            prompter->answers = {answer::Ok};
            w->Option4(SaveButton)->click();
            ASSERT_EQ(prompter->shown.size(), 1u);
            const QString said = prompter->shown.back().text;
            EXPECT_TRUE(said.startsWith("Nothing was saved: ")) << said.toStdString();
            for (int cell : distanceModeCells)
                EXPECT_TRUE(said.contains("\"" + w->bindings().inputName(cell) + "\"")) << cell;
            EXPECT_FALSE(said.contains("\"" + w->bindings().inputName(FdRightMax) + "\""));
            EXPECT_FALSE(QFile::exists(path("menu.trk")));
        }
    }
}

TEST_F(AirBrakeRunWindowTest, AnalysisSendsEveryRunsPagesThenTheReport) {
    reportChoices().DocLink = QStringLiteral("PDF");
    auto w = twoAxles();
    QStringList pictured;
    reportSession().captureActiveWindow = [&w, &pictured] {
        pictured << (w->Frame(ResultFrame)->isHidden() ? QStringLiteral("report") : QStringLiteral("results"));
        return w->grab().toImage();
    };
    w->Option4_Click(AnalysisButton);
    type(*w, FdSpeedMin, "80");
    type(*w, FdSpeedMax, "96");
    type(*w, FdRangePercent, "0");
    w->Check1->setChecked(true);
    w->Command(AnalysisStart)->click();
    EXPECT_EQ(pictured, (QStringList{"results", "results", "results", "report"}));
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Frame(AnalysisReportFrame)->isHidden());
    EXPECT_EQ(reportSession().pdfPages, 4);
    EXPECT_TRUE(EndPdfDocument());
}

// The nominal run's page refused: the analysis ends before any trial run, and says why.
TEST_F(AirBrakeRunWindowTest, AnalysisStopsWhenTheNominalRunsPageIsRefused) {
    reportChoices().DocLink = QStringLiteral("PDF");
    auto w = twoAxles();
    int captures = 0;
    reportSession().captureActiveWindow = [&captures] {
        ++captures;
        return QImage();
    };
    w->Option4_Click(AnalysisButton);
    type(*w, FdSpeedMin, "80");
    type(*w, FdSpeedMax, "96");
    type(*w, FdRangePercent, "0");
    w->Check1->setChecked(true);
    prompter->answers = {answer::Ok, answer::Ok};
    w->Command(AnalysisStart)->click();
    EXPECT_EQ(captures, 1);
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("could not be taken")));
    EXPECT_EQ(prompter->shown[1].text, QStringLiteral("No Open Word/WordPad Document to receive Image."));
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(reportSession().pdfOpen());
}

TEST_F(AirBrakeRunWindowTest, AnalysisWithoutANominalSpeedEndsSilently) {
    auto w = twoAxles();
    type(*w, InitialSpeedInput, " ");
    w->Option4_Click(AnalysisButton);
    type(*w, FdRangePercent, "0");
    w->Command(AnalysisStart)->click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_TRUE(w->Frame(AnalysisReportFrame)->isHidden());
    EXPECT_FALSE(w->Frame(InputsFrame)->isHidden());
    // A distance in the matrix's first row takes the analysis off the command bar.
    w->Option4_Click(MatrixButton);
    type(*w, MatrixDistanceBase + 1, "50");
    EXPECT_FALSE(w->Option4(AnalysisButton)->isEnabled());
    type(*w, MatrixDistanceBase + 1, " ");
    EXPECT_TRUE(w->Option4(AnalysisButton)->isEnabled());
}

// A file chooser that waits for its answer as a dialog does, the event loop running
// meanwhile, and is then answered with Esc.
class ChooserAnsweredEsc final : public FileChooser {
public:
    int asked = 0;
    QString choose(const FileRequest&) override {
        ++asked;
        for (int k = 0; k < 30; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return {};
    }
};

// The Open or Save chooser answered with Esc leaves a solve in progress as it was: the
// solve waits while it is up, its panel showing the same pass, and goes on after it.
TEST_F(AirBrakeRunWindowTest, EscInTheOpenOrSaveChooserLeavesASolveInProgressAsItWas) {
    for (const int command : {OpenButton, SaveButton}) {
        SCOPED_TRACE(command == OpenButton ? "Open" : "Save");
        auto w = twoAxles();
        w->Option8(ComputeForSpeedOption)->click();
        type(*w, TargetDistanceInput, "224.5715");
        w->Option4_Click(ComputeButton);
        ASSERT_TRUE(w->SolvePass());
        const QString passes = w->SolvePanelValue(SolvePasses)->text();
        auto waiting = std::make_shared<ChooserAnsweredEsc>();
        currentFileChooser() = waiting;
        w->Option4(command)->click();
        ASSERT_EQ(waiting->asked, 1);
        EXPECT_TRUE(w->ActiveSolve);
        EXPECT_EQ(w->SolvePanelValue(SolvePasses)->text(), passes);
        EXPECT_FALSE(w->Picture2->isHidden());
        EXPECT_TRUE(w->Frame(ResultFrame)->isHidden());
        EXPECT_EQ(w->Option4(ComputeButton)->text(), "Computing");
        EXPECT_TRUE(w->PrematureStopNotice);
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w->ActiveSolve; }, 20000));
        EXPECT_NEAR(w->Case.initialSpeed.or0(), 88, 0.01);
        EXPECT_FALSE(w->Frame(ResultFrame)->isHidden());
        currentFileChooser() = chooser;
    }
}

TEST_F(AirBrakeRunWindowTest, InitialSpeedSolvePanelAndTheArticleButton) {
    auto w = twoAxles();
    w->Option8(ComputeForSpeedOption)->click();
    type(*w, TargetDistanceInput, "224.5715");
    w->Option4_Click(ComputeButton);
    // The solve runs a pass at a time from the event loop, its panel showing each pass.
    EXPECT_TRUE(w->SolveRunner->running());
    EXPECT_FALSE(w->Picture2->isHidden());
    EXPECT_TRUE(w->Frame(ResultFrame)->isHidden());
    EXPECT_EQ(w->Option4(ComputeButton)->text(), "Computing");
    EXPECT_EQ(w->SolvePanelValue(SolvePasses)->text(), "");
    ASSERT_TRUE(w->SolvePass());
    EXPECT_EQ(w->SolvePanelValue(SolvePasses)->text(), " 1");
    EXPECT_EQ(w->SolvePanelValue(SolveSpeed)->text(), "88");
    EXPECT_NEAR(w->SolvePanelValue(SolveDistance)->text().toDouble(), 224.5715, 0.001);
    ASSERT_TRUE(w->SolvePass());
    EXPECT_EQ(w->SolvePanelValue(SolvePasses)->text(), " 2");
    for (int k = 0; k < 1000 && w->ActiveSolve; ++k) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(w->ActiveSolve);
    ASSERT_TRUE(w->LastSolve);
    EXPECT_GT(w->LastSolve->passes, 2);
    EXPECT_NEAR(w->Case.initialSpeed.or0(), 88, 0.01);
    EXPECT_TRUE(w->Picture2->isHidden());
    EXPECT_FALSE(w->Frame(ResultFrame)->isHidden());
    EXPECT_EQ(w->Option4(ComputeButton)->text(), "Compute for Initial Speed");
    // A solve given up by a change of mode leaves nothing behind.
    w->Option5_Click(ResultReturn);
    w->Option4_Click(ComputeButton);
    w->Option8(ComputeForDistanceOption)->click();
    EXPECT_FALSE(w->ActiveSolve);
    EXPECT_FALSE(w->SolveRunner->running());
    EXPECT_TRUE(w->Picture2->isHidden());
    // "&!" of the command bar: the article in the browser; index 17 stays the matrix panel's "Return".
    w->ArticleButton->click();
    ASSERT_EQ(launcher->urls.size(), 1u);
    EXPECT_TRUE(launcher->urls[0].endsWith("/BrakeForceUpdatedArticle.pdf"));
    EXPECT_EQ(w->Option4(MatrixReturnButton)->text(), "Return");
}

}  // namespace
}  // namespace molvane::abk
