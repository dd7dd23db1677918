#include "timedistance/acceleration/acceleration_window.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QLabel>
#include <memory>

#include "core/module_registry.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "support/molvane_test.h"

namespace molvane {
namespace {

class AccelerationWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();
        s.set(opt::Speed2Mph, 0);
        s.set(opt::Speed2Fps);
        context().settings = s;
    }
    std::unique_ptr<frmTDAcc> open() {
        auto w = std::make_unique<frmTDAcc>();
        w->resize(1100, 700);
        w->load();
        return w;
    }
    static void type(frmTDAcc& w, int index, const QString& text) {
        w.Label_Click(index);
        w.TextS->setText(text);
    }
};

TEST_F(AccelerationWindowTest, TypedCaseShowsResultsFormulaeAndCounts) {
    auto w = open();
    type(*w, 1, ".3");
    type(*w, 7, "10");
    EXPECT_EQ(w->Label0(2)->text(), "Increase by 1");
    type(*w, 6, "2");
    EXPECT_EQ(w->Label0(2)->text(), "");
    EXPECT_EQ(w->Dataout(4)->text(), " 39.32  ft");
    EXPECT_EQ(w->Dataout(10)->text(), " 29.32  f/s");
    EXPECT_EQ(w->LabelF1(2)->text(), "D = 10*2+.3*32.2*2^2/2");
    // Speed conflict empties the results.
    type(*w, 8, "5");
    EXPECT_EQ(w->Label0(3)->text(), "ERROR: Speed 1 >= Speed 2");
    EXPECT_EQ(w->Dataout(4)->text(), "");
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
    type(*w, 1, ".25");
    type(*w, 5, "100");
    type(*w, 7, "10");
    w->Command_Click(2);
    type(*w, 9, "5");
    type(*w, 10, "1");
    w->Command_Click(4);
    EXPECT_EQ(w->Label(19)->caption(), "95.0000");
    EXPECT_EQ(w->Label(20)->caption(), "105.0000");
    EXPECT_EQ(w->Label(21)->caption(), "1.0000");
    EXPECT_EQ(w->Label(22)->caption(), ".0000");
    // Straight after AutoFill the uncertainty table asks nothing.
    w->Option3_Click(4);
    w->Option3(4)->setChecked(true);
    w->Command_Click(12);
    EXPECT_TRUE(w->Frame(5)->isVisible() || !w->isVisible());
    EXPECT_EQ(w->table->summary(5)->text(), "Uncertainty (+/-) =");
    EXPECT_EQ(w->table->summary(3)->text(), "Speed (F)");
    EXPECT_FALSE(w->table->summary(6)->text().isEmpty());
    // A typed-over cell asks; No stops before the table is built again.
    w->Label(20)->setCaption("110");
    prompter->answers.push_back(answer::No);
    w->table->clearTable();
    w->Command_Click(12);
    EXPECT_EQ(w->table->summary(5)->text(), "");
    // Auto~Cycler on the iteration tables: from the factor row to distance.
    ctx().FiniteDiffShown = false;
    ctx().CycleOption2 = 1;
    w->CommandTA_Click(0);
    EXPECT_EQ(w->IterationVariable, "D");
    EXPECT_EQ(w->table->summary(0)->text(), "Distance (ft)");
}

TEST_F(AccelerationWindowTest, TimeTableWritesOutputFilesAndRefusesABadRange) {
    auto w = open();
    type(*w, 1, ".2");
    type(*w, 6, "2");
    type(*w, 7, "0");
    w->Command_Click(2);
    w->Option2_Click(3);
    type(*w, 24, "1");
    w->Command_Click(1);
    EXPECT_EQ(w->table->cell(3, 2), "12.8800");
    EXPECT_EQ(w->table->cell(3, 8), "12.8800");
    EXPECT_EQ(w->table->pageLabel()->text(), "Page  1 of  1");
    EXPECT_FALSE(w->FirstTablePass);
    QFile out(QDir(ctx().ProgramFolder).filePath("TDAccO.out"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(out.readAll()).split("\r\n", Qt::SkipEmptyParts).size(), 5);
    // Interval 0: "Insufficient Variable Data", back on the acceleration input.
    w->CommandTA_Click(1);
    w->Option2_Click(3);
    type(*w, 24, "0");
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(1);
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
    EXPECT_FALSE(w->Frame(5)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 1);
}

TEST_F(AccelerationWindowTest, CaseFileRoundTripsThroughANewWindow) {
    {
        auto w = open();
        type(*w, 1, ".5");
        type(*w, 5, "100");
        type(*w, 8, "60");
        w->Command_Click(2);
        type(*w, 19, "90");
        ASSERT_TRUE(w->saveCase(QDir(ctx().ProgramFolder).filePath("case.tda")));
    }
    auto w = open();
    ASSERT_TRUE(w->loadCase(QDir(ctx().ProgramFolder).filePath("case.tda")));
    w->refresh();
    EXPECT_EQ(w->Label(1)->caption(), ".5");
    EXPECT_EQ(w->Label(5)->caption(), "100");
    EXPECT_EQ(w->Label(6)->caption(), "");
    EXPECT_EQ(w->Label(8)->caption(), "60");
    EXPECT_EQ(w->Label(19)->caption(), "90");
    EXPECT_EQ(w->Label(9)->caption(), "0");  // never edited: stored as 0, loaded as 0
    EXPECT_FALSE(w->Dataout(8)->text().isEmpty());
}

TEST_F(AccelerationWindowTest, GraphDrawsReadsOutAndCloses) {
    auto w = open();
    type(*w, 1, ".25");
    type(*w, 6, "3");
    type(*w, 7, "10");
    w->Command_Click(6);
    ASSERT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->Label26[0]->text(), "TD - Acceleration");
    EXPECT_EQ(w->Label27[4]->text(), "Dist:   66.225  ft");
    const SpeedCurveLayout& L = w->graphLayout();
    // The last plotted point of the upper curve stands at the final speed.
    const double H = w->Picture1->Height(), W = w->Picture1->Width();
    EXPECT_LT(L.SpeedEnd[0], H / 2);
    w->Picture1_MouseMove(0, 0, W / 2, L.SpeedEnd[0]);
    EXPECT_TRUE(w->Label11->isVisibleTo(w->Picture1));
    EXPECT_EQ(w->Label33->text(), " 34.15  f/s");
    EXPECT_EQ(w->Label11->text(), " 1.5  seconds");
    w->Form_KeyPress(27);
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_EQ(w->editLabelIndex(), 1);
}

TEST_F(AccelerationWindowTest, RegistersItsModule) {
    ModuleRegistry r;
    RegisterAccelerationModule(r);
    const ModuleInfo* m = r.byExtension(u"tda");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->tag, "TDA");
    EXPECT_EQ(m->formName, "frmTDAcc");
    EXPECT_EQ(m->dialogFilter, "Time Distance Acceleration (*.tda) files|*.tda");
}

}  // namespace
}  // namespace molvane
