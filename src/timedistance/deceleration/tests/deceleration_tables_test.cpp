// The deceleration window's iteration and uncertainty tables, their output files, the
// Auto~Cycler and "Send to Doc", driven through the window as a user would.

#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <cmath>
#include <memory>

#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/number_format.h"
#include "core/prompter.h"
#include "core/report_choices.h"
#include "core/settings.h"
#include "forms/cursor_overlay.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "platform/report_output.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/common/tests/result_rules.h"
#include "timedistance/deceleration/deceleration_window.h"

namespace molvane::tdd {
namespace {

class DecelerationTablesTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
        currentClock() = clock;
    }
    std::unique_ptr<frmTDDec> open() { return test::OpenWindow<frmTDDec>(1000, 700); }
    static void type(frmTDDec& w, int index, const QString& text) { test::TypeOver(w, index, text); }
    // Mu .7 at full braking, 2 seconds from 60 f/s: distance 74.92 ft, final 14.92 f/s.
    static void typeExample(frmTDDec& w) {
        type(w, 1, ".7");
        type(w, 4, "100");
        type(w, 6, "2");
        type(w, 7, "60");
    }
    static QStringList row(frmTDDec& w, int r) {
        QStringList cells;
        for (int c = 0; c < 9; ++c) cells << w.Tables->cell(r, c);
        return cells;
    }
    QByteArray read(const QString& name) {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// Opens the menu, chooses the variable k of the menu and types the row's cells.
void Choose(frmTDDec& w, int k) {
    w.Command_Click(MenuCommand);
    w.Option2(k)->click();
}

TEST_F(DecelerationTablesTest, TimeTableRowsAndOutputFilesByteForByte) {
    auto w = open();
    typeExample(*w);
    Choose(*w, 3);
    type(*w, 24, "1");
    w->Command_Click(IterationCommand);
    EXPECT_TRUE(w->Frame(TablesFrame)->isVisible());
    EXPECT_FALSE(w->Frame(InputsFrame)->isVisible());
    EXPECT_EQ(w->Tables->summary(0)->text(), "Time (sec)");
    EXPECT_EQ(w->Tables->pageLabel()->text(), "Page  1 of  1");
    // The first row is the moment braking starts; then v = 60 - 22.54 t, d = 60 t - 11.27 t^2.
    EXPECT_EQ(row(*w, 1),
              (QStringList{".7000", ".0000", ".0000", "79.8580", "2.6619", ".0000", ".0000", "60.0000", "60.0000"}));
    EXPECT_EQ(row(*w, 2),
              (QStringList{".7000", "48.7300", "1.0000", "79.8580", "2.6619", ".0000", ".0000", "60.0000", "37.4600"}));
    EXPECT_EQ(row(*w, 3)[1], "74.9200");
    EXPECT_EQ(row(*w, 4)[0], "");

    const QByteArray title = "Molvane Time-Distance Deceleration        2026-12-15    14:05:09\r\n\r\n";
    EXPECT_EQ(read("TDDecO.out"),
              title +
                  "f-Surface     Dist(ft)      Time          Stop Dist     Stop Time     Dist(Srv)     Dist(S+R)     "
                  "Initial Spd   Final Spd\r\n"
                  ".7000         .0000         .0000         79.8580       2.6619        .0000         .0000         "
                  "60.0000       60.0000\r\n"
                  ".7000         48.7300       1.0000        79.8580       2.6619        .0000         .0000         "
                  "60.0000       37.4600\r\n"
                  ".7000         74.9200       2.0000        79.8580       2.6619        .0000         .0000         "
                  "60.0000       14.9200\r\n");
    EXPECT_EQ(read("TDDecC.csv"), title +
                                      "\"Time\",\"XPos(ft)\",\"YPos(ft)\",\"ZPos(ft)\",\"Pitch\",\"Roll\",\"Yaw\"\r\n"
                                      "0,0,0,0,0,0,0\r\n1,48.73,0,0,0,0,0\r\n2,74.92,0,0,0,0,0\r\n");
    EXPECT_EQ(read("TDDecS.asc"),
              title +
                  "Time          XPos(ft)      YPos(ft)      ZPos(ft)      Pitch         Roll          Yaw\r\n"
                  ".0000         .0000         .0000         .0000         .0000         .0000         .0000\r\n"
                  "1.0000        48.7300       .0000         .0000         .0000         .0000         .0000\r\n"
                  "2.0000        74.9200       .0000         .0000         .0000         .0000         .0000\r\n");

    // Paging never writes the files again; with output off nothing is written at all.
    QFile::remove(path("TDDecO.out"));
    w->Tables->nextPageButton()->click();
    EXPECT_FALSE(QFile::exists(path("TDDecO.out")));
    computeFlags().OutputFilesOn = false;
    w->Command_Click(IterationCommand);
    EXPECT_FALSE(QFile::exists(path("TDDecO.out")));
}

TEST_F(DecelerationTablesTest, TwoPagesAndEveryRowInTheFiles) {
    auto w = open();
    typeExample(*w);
    Choose(*w, 3);
    type(*w, 24, ".1");  // 21 rows
    w->Command_Click(IterationCommand);
    EXPECT_EQ(w->Tables->pageLabel()->text(), "Page  1 of  2");
    EXPECT_FALSE(w->Tables->previousPageButton()->isEnabled());
    EXPECT_EQ(read("TDDecC.csv").count("\r\n"), 3 + 21);
    w->Tables->nextPageButton()->click();
    EXPECT_EQ(w->Tables->pageLabel()->text(), "Page  2 of  2");
    EXPECT_EQ(row(*w, 6)[2], "2.0000");
    EXPECT_EQ(row(*w, 7)[2], "");
    w->Tables->nextPageButton()->click();  // stays on the last page
    EXPECT_EQ(w->Tables->pageLabel()->text(), "Page  2 of  2");
    w->Tables->previousPageButton()->click();
    EXPECT_EQ(row(*w, 1)[2], ".0000");
}

TEST_F(DecelerationTablesTest, FactorDistanceAndSpeedTables) {
    auto w = open();
    typeExample(*w);
    // Factor, "Dist + Time" with both speeds held: t = 45.08 / (32.2 f).
    Choose(*w, 1);
    w->Option1(3)->click();
    type(*w, 16, ".5");
    type(*w, 17, ".9");
    type(*w, 18, ".1");
    w->Command_Click(IterationCommand);
    EXPECT_EQ(w->Tables->summary(0)->text(), "mu (Surface)");
    EXPECT_EQ(w->Tables->summary(2)->text(), ".5000");
    EXPECT_EQ(w->Tables->summary(6)->text(), "0.1");
    EXPECT_EQ(row(*w, 1)[0], ".5000");
    EXPECT_EQ(row(*w, 1)[2], "2.8000");
    EXPECT_EQ(row(*w, 1)[1], "104.8880");  // 2.8 * 60 - 16.1 * 2.8^2 / 2
    EXPECT_EQ(row(*w, 5)[0], ".9000");
    EXPECT_EQ(row(*w, 6)[0], "");

    // Distance "As Interval": 0 to the distance input by the cell's interval.
    w->Tables->returnButton()->click();
    w->Option2(2)->click();
    w->Option1(2)->click();
    type(*w, 21, "25");
    w->Command_Click(IterationCommand);
    EXPECT_EQ(w->Tables->summary(0)->text(), "Distance (ft)");
    EXPECT_EQ(row(*w, 1)[8], "60.0000");  // the first row: braking starts
    EXPECT_EQ(row(*w, 2)[1], "25.0000");
    EXPECT_EQ(row(*w, 2)[8], "49.7292");  // sqrt(3600 - 45.08 * 25)
    EXPECT_EQ(row(*w, 4)[1], "74.9200");

    // Initial speed with time given: d = v t - 22.54.
    w->Tables->returnButton()->click();
    w->Option2(4)->click();
    type(*w, 25, "50");
    type(*w, 26, "70");
    type(*w, 27, "10");
    w->Command_Click(IterationCommand);
    EXPECT_EQ(w->Tables->summary(0)->text(), "Initial Speed (f/s)");
    EXPECT_EQ(row(*w, 1)[7], "50.0000");
    EXPECT_EQ(row(*w, 1)[1], "54.9200");
    EXPECT_EQ(row(*w, 3)[8], "24.9200");
}

TEST_F(DecelerationTablesTest, UnusableRangesShowInsufficientVariableDataAndReturn) {
    struct Case {
        int variable, cell;
        const char* text;
    } cases[] = {{3, 24, "0"}, {3, 24, "-1"}, {3, 24, "abc"}, {1, 16, "0"}};
    for (const Case& c : cases) {
        auto w = open();
        typeExample(*w);
        Choose(*w, c.variable);
        type(*w, 17, "1");
        type(*w, 18, ".1");
        type(*w, c.cell, QString::fromLatin1(c.text));
        prompter->answers.push_back(answer::Ok);
        const size_t before = prompter->shown.size();
        w->Command_Click(IterationCommand);
        ASSERT_EQ(prompter->shown.size(), before + 1) << c.text;
        EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
        EXPECT_EQ(prompter->shown.back().icon, MsgIcon::Warning);
        EXPECT_FALSE(w->Frame(TablesFrame)->isVisible());
        EXPECT_TRUE(w->Frame(InputsFrame)->isVisible());
        EXPECT_EQ(w->editLabelIndex(), 1);
        EXPECT_FALSE(QFile::exists(path("TDDecO.out")));
    }
}

TEST_F(DecelerationTablesTest, TablesNeverChangeWhatTheSolverShowedAndKeepTheSwerveSign) {
    for (const char* lateral : {"12", "200"}) {  // 200 ft lies beyond the stop: negative run
        auto w = open();
        typeExample(*w);
        type(*w, 9, QString::fromLatin1(lateral));
        const DecelerationResult before = w->Result;
        const QString shown = test::ShownOutputs(w->Dataout);
        Choose(*w, 3);
        type(*w, 24, ".5");
        w->Command_Click(IterationCommand);
        double swerve = before.swerveDistance.or0(), back = before.swerveReturnDistance.or0();
        EXPECT_EQ(row(*w, 3)[5], FormatDecimals(swerve, currentSettings())) << lateral;
        EXPECT_EQ(row(*w, 3)[6], FormatDecimals(back, currentSettings())) << lateral;
        w->Tables->returnButton()->click();
        w->Command_Click(AutoFillCommand);
        w->Option3(1)->setChecked(true);
        w->Command_Click(FdCommand);
        EXPECT_EQ(w->Result.distance, before.distance);
        EXPECT_EQ(w->Result.speedFinal, before.speedFinal);
        EXPECT_EQ(w->Result.dragFactor, before.dragFactor);
        EXPECT_EQ(w->Result.stopDistance, before.stopDistance);
        EXPECT_EQ(w->Result.swerveDistance, before.swerveDistance);
        EXPECT_EQ(w->Result.stopTime, before.stopTime);
        EXPECT_EQ(w->Result.swerveReturnDistance, before.swerveReturnDistance);
        EXPECT_EQ(w->Result.turnawaySpeed, before.turnawaySpeed);
        EXPECT_EQ(test::ShownOutputs(w->Dataout), shown);  // no table writes into an output
    }
}

TEST_F(DecelerationTablesTest, UncertaintyTableMatchesTheHandComputation) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(MenuCommand);  // distance and final speed empty: Distance is chosen
    ASSERT_TRUE(w->Option3(1)->isChecked());
    type(*w, 14, "10");
    type(*w, 15, "10");
    w->Command_Click(AutoFillCommand);
    EXPECT_EQ(w->Label(16)->caption(), ".6300");
    EXPECT_EQ(w->Label(26)->caption(), "66.0000");
    EXPECT_EQ(w->Label(19)->caption(), ".0000");  // no distance input
    w->Command_Click(FdCommand);                  // just AutoFilled: no question
    EXPECT_EQ(w->Tables->pageLabel()->text(), "Page  1 of  1");
    EXPECT_FALSE(w->Tables->nextPageButton()->isEnabled());
    // Factor .77 / .63: 120 - 16.1 * 4 f.
    EXPECT_EQ(row(*w, 1),
              (QStringList{"High:", "Friction (Mu)", ".7000", ".7700", "70.4120", "-4.5080", "20.3220", "", ""}));
    EXPECT_EQ(row(*w, 2)[7], "20.3220");
    // Time 2.2 / 1.8; initial speed 66 / 54 (+/- 12 ft).
    EXPECT_EQ(row(*w, 6)[4], "77.4532");
    EXPECT_EQ(row(*w, 7)[4], "71.4852");
    EXPECT_EQ(row(*w, 7)[7], "9.1074");
    EXPECT_EQ(row(*w, 10)[7], "144.0000");
    EXPECT_EQ(row(*w, 14)[1], "PRTime");
    EXPECT_EQ(row(*w, 14)[2], " 0");
    EXPECT_EQ(row(*w, 16)[6], "Sum");
    EXPECT_EQ(row(*w, 16)[7], "173.4295");
    EXPECT_EQ(row(*w, 16)[8], "13.1692");
    EXPECT_EQ(w->Tables->summary(4)->text(), " 74.92  ft");
    EXPECT_EQ(w->Tables->summary(5)->text(), "Uncertainty (+/-) =");
    EXPECT_EQ(w->Tables->summary(6)->text(), " 13.1692  ft");
    EXPECT_FALSE(w->Label(31)->isHidden());
}

TEST_F(DecelerationTablesTest, FailedUncertaintySolveSaysSoAndNeverRepeatsAnotherRow) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(MenuCommand);
    type(*w, 14, "10");
    type(*w, 15, "10");
    w->Command_Click(AutoFillCommand);
    w->Option3(2)->setChecked(true);  // the time, from (60 - 14.92) / (32.2 f)
    type(*w, 16, "0");                // a factor of 0 cannot be solved
    prompter->answers.push_back(answer::No);
    w->Command_Click(FdCommand);
    EXPECT_FALSE(w->Frame(TablesFrame)->isVisible());  // declined: no table
    prompter->answers.push_back(answer::Yes);
    w->Command_Click(FdCommand);
    ASSERT_TRUE(w->Frame(TablesFrame)->isVisible());
    EXPECT_EQ(w->Tables->summary(3)->text(), "Time");
    EXPECT_EQ(w->Tables->summary(4)->text(), "2.0000 s");
    EXPECT_EQ(row(*w, 1)[4], "1.8181");
    EXPECT_EQ(row(*w, 2)[3], "0");
    EXPECT_EQ(row(*w, 2)[4], "No Solution");
    EXPECT_EQ(row(*w, 2)[5], "");
    EXPECT_EQ(row(*w, 5)[4], "2.0000");  // the next row has its own result
    EXPECT_EQ(row(*w, 14)[1], "");       // no reaction-time rows for a time result
    EXPECT_TRUE(w->Label(31)->isHidden());
}

TEST_F(DecelerationTablesTest, AutoCyclerStepsToRowsWithValuesAndStopsWhenNoneQualify) {
    auto w = open();
    typeExample(*w);
    Choose(*w, 3);
    w->Command_Click(ClearTableCommand);  // Clear Table: no row has a value
    type(*w, 24, "1");
    w->Command_Click(IterationCommand);
    ASSERT_TRUE(w->Frame(TablesFrame)->isVisible());
    w->Tables->autoCyclerButton()->click();  // only the time row qualifies: the same table again
    EXPECT_EQ(w->data.IterationVariable, "T");
    EXPECT_TRUE(w->Frame(TablesFrame)->isVisible());
    type(*w, 28, "10");
    type(*w, 29, "14");
    type(*w, 30, "2");
    w->Tables->autoCyclerButton()->click();  // time (3) -> Speed (F) (5)
    EXPECT_TRUE(w->Option2(5)->isChecked());
    EXPECT_EQ(w->Tables->summary(0)->text(), "Final Speed (f/s)");
    w->Tables->autoCyclerButton()->click();  // wraps round to the time row
    EXPECT_EQ(w->data.IterationVariable, "T");

    w->Command_Click(ClearTableCommand);
    w->Tables->autoCyclerButton()->click();  // nothing qualifies: one cycle, no table built
    EXPECT_EQ(w->data.IterationVariable, "T");

    // After an uncertainty table it cycles the results whose own cells read 0.
    w->Command_Click(MenuCommand);
    type(*w, 14, "10");
    type(*w, 15, "10");
    w->Command_Click(AutoFillCommand);
    w->Command_Click(FdCommand);
    EXPECT_TRUE(w->tables->fdShown);
    w->tables->cycleFd = 1;
    w->Tables->autoCyclerButton()->click();  // distance (1) -> final speed (4): both cells 0
    EXPECT_TRUE(w->Option3(4)->isChecked());
    EXPECT_EQ(w->Tables->summary(3)->text(), "Speed (F)");
    for (int k = 16; k <= 30; ++k) type(*w, k, "1");
    w->Tables->autoCyclerButton()->click();  // none qualifies: bounded, nothing changes
    EXPECT_TRUE(w->Option3(4)->isChecked());
}

TEST_F(DecelerationTablesTest, SendToDocSendsEveryPageAndStopsWhenCancelled) {
    ReportSession& r = reportSession();
    int captures = 0;
    r.captureActiveWindow = [&captures] {
        ++captures;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    };
    auto w = open();
    typeExample(*w);
    Choose(*w, 3);
    type(*w, 24, ".1");  // two pages
    w->Check1->setChecked(true);
    reportChoices().DocLink = QStringLiteral("PDF");
    w->Command_Click(IterationCommand);
    EXPECT_EQ(captures, 2);
    EXPECT_EQ(r.pdfPages, 2);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_EQ(w->Tables->pageLabel()->text(), "Page  2 of  2");
    EndPdfDocument();

    // No document link: Cancel in the question ends it before any table.
    reportChoices().DocLink.clear();
    w->Tables->returnButton()->click();
    w->Check1->setChecked(true);
    prompter->answers.push_back(answer::Cancel);
    w->Command_Click(IterationCommand);
    EXPECT_EQ(captures, 2);
    EXPECT_FALSE(w->Check1->isChecked());
    EXPECT_FALSE(w->Frame(TablesFrame)->isVisible());
}

TEST_F(DecelerationTablesTest, AnimationReadoutAndFreehandMarking) {
    auto w = open();
    typeExample(*w);
    w->Command_Click(AnimationCommand);
    w->Command1_Click(SlowMotionExecute);  // the replay graph on Picture1(1)
    PictureBox* pic = w->Picture1(1);
    const double sx = w->data.GraphScaleX, sy = w->data.GraphScaleY;
    ASSERT_GT(sx, 0);
    w->Picture1_MouseMove(1, 0, 0, 25.6 * sx, 100 * sy);
    EXPECT_EQ(w->readout(1)->distance()->text(), " 79.858  ft");
    EXPECT_EQ(w->readout(1)->time()->text(), " 2.6619  seconds");
    EXPECT_FALSE(w->readout(1)->time()->isHidden());
    EXPECT_TRUE(w->readout(1)->line(3)->isHidden());               // no lateral distance
    w->Picture1_MouseMove(1, 0, 0, pic->Width() + 100, 100 * sy);  // outside: all hidden
    EXPECT_TRUE(w->readout(1)->time()->isHidden());
    EXPECT_TRUE(w->readout(1)->line(1)->isHidden());

    // A left drag marks the overlay and shows no read-out; the next drawing clears it.
    w->Picture1_MouseDown(1, 1, 0, 3000, 1500);
    w->Picture1_MouseMove(1, 1, 0, 4000, 2500);
    EXPECT_FALSE(pic->AutoRedraw());
    EXPECT_EQ(pic->freehandPen().x, 4000);
    EXPECT_TRUE(w->readout(1)->time()->isHidden());
    w->DrawDecelerationGraphs();
    EXPECT_TRUE(pic->AutoRedraw());
}

TEST_F(DecelerationTablesTest, RateSettingSwitchesEveryDragFactorCaption) {
    auto w = open();
    EXPECT_EQ(w->Label57->text(), "Surface");
    EXPECT_EQ(w->Labelo(6)->text(), "f (Drag):");
    currentSettings().set(opt::AccelFactor, 0);
    currentSettings().set(opt::AccelRate);
    w->DragFactorCaptions();
    EXPECT_EQ(w->Label57->text(), "Rate");
    EXPECT_EQ(w->LabelZ(37)->text(), "Deceleration");
    EXPECT_EQ(w->Labelo(1)->text(), "G-Decel (Base):");
    EXPECT_EQ(w->Labelo(5)->text(), "Percent (%):");
    EXPECT_EQ(w->Labelo(3)->text(), "G-Decel (Level):");
    EXPECT_EQ(w->Labelo(6)->text(), "G-Decel (Actual):");
}

}  // namespace
}  // namespace molvane::tdd
