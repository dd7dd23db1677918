#include "momentum/inline/inline_momentum_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/current_settings.h"
#include "core/handover_flags.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "forms/table_workflow.h"
#include "momentum/inline/tests/inline_test_support.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"

namespace molvane::vim {
namespace {

class InlineMomentumWindowTest : public molvane::test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmVIM> open() { return test::OpenWindow<frmVIM>(1200, 800); }
    // Types a case into the five inputs with real keys.
    static void type(frmVIM& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        molvane::test::TypeIntoInput(w, inputs);
    }
    static QString shown(frmVIM& w, int i) { return w.LabelA(i)->text(); }
};

TEST_F(InlineMomentumWindowTest, TypedCasesShowTheirResultsAndNoSolutionClearsThem) {
    auto w = open();
    type(*w, {{DeltaV1, "10"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, "0"}, {ImpactSpeed1, "30"}});
    EXPECT_EQ(shown(*w, 5), " 20  f/s");   // Vc
    EXPECT_EQ(shown(*w, 11), " 10  f/s");  // DV2
    EXPECT_EQ(shown(*w, 15), " 0  f/s");   // Vs
    EXPECT_EQ(shown(*w, 19), "-10  f/s");  // V2
    EXPECT_EQ(shown(*w, 21), " 120000  f/s*lbs");
    EXPECT_EQ(shown(*w, 7), " 20  f/s");
    EXPECT_EQ(shown(*w, 17), " 20  f/s");
    EXPECT_EQ(shown(*w, 3), " 3000  lbs");
    EXPECT_EQ(w->LabelF1(2)->text(), "Vc = 10 * (3000 + 3000) / (3000 * (1 + 0))");

    type(*w, {{DeltaV1, "20"}, {Restitution, ".1"}});
    EXPECT_EQ(shown(*w, 5), " 36.3636  f/s");
    EXPECT_EQ(shown(*w, 11), " 20  f/s");
    EXPECT_EQ(shown(*w, 15), " 3.6363  f/s");
    EXPECT_EQ(shown(*w, 19), " 6.3636  f/s");
    EXPECT_EQ(shown(*w, 21), " 70909.0909  f/s*lbs");
    EXPECT_EQ(shown(*w, 7), " 10  f/s");
    EXPECT_EQ(shown(*w, 17), " 13.6363  f/s");
    EXPECT_EQ(shown(*w, 22), " 70909.0909  f/s*lbs");
    EXPECT_EQ(shown(*w, 14), ".1");

    // Values without meaning and an overflow: no result of the case before stays, and
    // the input says why (e = 2 gave a closing speed, W2 = -3000 blanked in silence).
    for (auto [index, text, restore, note] : {std::tuple{Weight2, "0", "3000", "Must be above 0"},
                                              {Weight2, "-3000", "3000", "Must be above 0"},
                                              {Weight1, "0", "3000", "Must be above 0"},
                                              {Restitution, "-1", ".1", "Must be from 0 to 1"},
                                              {Restitution, "2", ".1", "Must be from 0 to 1"},
                                              {Restitution, "1.0001", ".1", "Must be from 0 to 1"},
                                              {Restitution, "-0.1", ".1", "Must be from 0 to 1"},
                                              {DeltaV1, "1e308", "20", "Gives no possible result"},
                                              {DeltaV1, "0", "20", "Must be above 0"}}) {
        molvane::test::TypeIntoInput(*w, index, QString::fromLatin1(text));
        for (int i : w->LabelA.indices()) EXPECT_EQ(shown(*w, i), "") << text << " LabelA(" << i << ")";
        EXPECT_EQ(w->LabelF1(2)->text(), "");
        EXPECT_EQ(w->bindings().inputNote(index), QString::fromLatin1(note)) << text;
        molvane::test::TypeIntoInput(*w, index, QString::fromLatin1(restore));
        EXPECT_EQ(shown(*w, 5), " 36.3636  f/s");
    }
    // Equal momenta head-on with restitution: the impact stands, the post-impact speeds
    // are empty rather than the previous case's.
    type(*w, {{DeltaV1, "30"}, {Restitution, ".2"}, {ImpactSpeed1, "25"}});
    EXPECT_EQ(shown(*w, 19), " 25  f/s");
    EXPECT_EQ(shown(*w, 7), "");
    EXPECT_EQ(shown(*w, 17), "");
}

// Weight V1 emptied is none, as "0" typed there is: no results, no bars, and the
// input says it is missing; the case saved through the window's Save reopens in a fresh
// window the same. It computed as 0 lb (a closing speed, a momentum, the bars drawn)
// with no reason. In both unit systems.
TEST_F(InlineMomentumWindowTest, AnEmptiedWeightIsMissingAndReopensSo) {
    for (const Settings& units : {test::FpsWithFpsSecondary(), test::MetricKphWithMps()}) {
        currentSettings() = units;
        SCOPED_TRACE(units.on(opt::Metric) ? "metric" : "US");
        auto w = open();
        type(*w, {{DeltaV1, "20"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, ".1"}, {ImpactSpeed1, "30"}});
        ASSERT_FALSE(shown(*w, 5).isEmpty());
        molvane::test::TypeOver(*w, Weight1, QString());
        const auto noResults = [](frmVIM& window) {
            for (int i : window.LabelA.indices()) EXPECT_EQ(shown(window, i), "") << "LabelA(" << i << ")";
            EXPECT_EQ(window.LabelF1(2)->text(), "");
            EXPECT_EQ(window.bindings().reasonOnShow(Weight1), "Weight V1: Missing");
        };
        noResults(*w);
        EXPECT_EQ(w->LastDiagram.scale, 0);  // no bars
        chooser->answers.push_back(path("blank.vim"));
        w->Command1(1)->click();
        auto again = open();
        chooser->answers.push_back(path("blank.vim"));
        again->Command1(0)->click();
        EXPECT_EQ(again->Label(Weight1)->caption(), "");
        EXPECT_EQ(again->Label(Weight2)->caption(), "3000");
        noResults(*again);
        // Typed again, the weight gives its results and the reason goes.
        type(*again, {{Weight1, "3000"}});
        EXPECT_FALSE(shown(*again, 5).isEmpty());
        EXPECT_EQ(again->bindings().noteLineText(), "");
    }
}

TEST_F(InlineMomentumWindowTest, PanelsStayWhereTheyAreWhenResultsComeAndGo) {
    // The menu's cells stand in the right column: they jumped 100-200 px sideways as the
    // outputs beside them widened and narrowed.
    auto w = open();
    w->Command(cmd::IterationMenu)->click();
    QApplication::processEvents();
    const QPoint files = w->Frame(panel::Files)->mapTo(w.get(), QPoint(0, 0));
    const QPoint menu = w->Frame(panel::Menu)->mapTo(w.get(), QPoint(0, 0));
    const auto same = [&](const char* when) {
        QApplication::processEvents();
        EXPECT_EQ(w->Frame(panel::Files)->mapTo(w.get(), QPoint(0, 0)), files) << when;
        EXPECT_EQ(w->Frame(panel::Menu)->mapTo(w.get(), QPoint(0, 0)), menu) << when;
    };
    type(*w, {{DeltaV1, "20"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, ".1"}, {ImpactSpeed1, "30"}});
    ASSERT_EQ(shown(*w, 21), " 70909.0909  f/s*lbs");
    same("with results");
    type(*w, {{Weight2, "abc"}});
    ASSERT_EQ(shown(*w, 21), "");
    same("without results");
}

TEST_F(InlineMomentumWindowTest, KeysWalkTheInputsInScreenOrder) {
    auto w = open();
    w->Label_Click(ImpactSpeed1);
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), DeltaV1);
    molvane::test::PressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), ImpactSpeed1);
    molvane::test::PressKey(w->TextS, Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), DeltaV1);
    // With the menu open every input on show is walked, the menu's columns too: down
    // the Minimum column, then the Maximum one.
    w->Command(0)->click();
    EXPECT_EQ(w->editLabelIndex(), FirstCell);
    molvane::test::PressKey(w->TextS, Qt::Key_Tab);
    EXPECT_EQ(w->editLabelIndex(), RowCell(Weight1Row));
    w->Label_Click(RowCell(ImpactSpeed1Row));
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), RangePercent);
    molvane::test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), RowCell(DeltaV1Row) + 1);
    molvane::test::PressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), RangePercent);
}

// A re-display shows each input in the units in force and never changes what it
// keeps: 10.123456 M/H stays 10.123456 M/H.
TEST_F(InlineMomentumWindowTest, RedisplayLeavesTheTypedValues) {
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    auto w = open();
    type(*w, {{ImpactSpeed1, "10.123456"}, {DeltaV1, "20.98765"}});
    const InlineCase before = w->Case;
    for (int k = 0; k < 3; ++k) w->refresh();
    EXPECT_EQ(w->Case.impactSpeed1, before.impactSpeed1);
    EXPECT_EQ(w->Case.deltaV1, before.deltaV1);
    EXPECT_EQ(w->Label(ImpactSpeed1)->caption(), "10.1234");
    EXPECT_NEAR(w->Case.impactSpeed1.or0(), 10.123456 * 5280 / 3600, 1e-12);
}

TEST_F(InlineMomentumWindowTest, AutoFillFillsTheCellsFromTheInputs) {
    auto w = open();
    type(*w, {{DeltaV1, "20"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, ".1"}, {ImpactSpeed1, "30"}});
    w->Command(0)->click();
    ASSERT_TRUE(w->Frame(6)->isVisible());
    // The percentages still show their design captions: AutoFill fills nothing.
    w->menu->autoFillButton()->click();
    EXPECT_EQ(w->Label(FirstCell)->caption(), "");
    EXPECT_EQ(w->editLabelIndex(), RangePercent);
    type(*w, {{RangePercent, "10"}, {IntervalPercent, "5"}});
    w->menu->autoFillButton()->click();
    EXPECT_EQ(w->tables->rowTexts(DeltaV1Row), (QStringList{"18", "22", "1"}));
    EXPECT_EQ(w->tables->rowTexts(Weight1Row), (QStringList{"2700", "3300", "150"}));
    EXPECT_EQ(w->Case.cells[DeltaV1Row].maximum.or0(), 22);
    // The caps: a range above 100 and an interval above 200 (and above twice the range).
    type(*w, {{RangePercent, "150"}, {IntervalPercent, "300"}});
    w->menu->autoFillButton()->click();
    EXPECT_EQ(w->Label(RangePercent)->caption(), "100");
    EXPECT_EQ(w->Label(IntervalPercent)->caption(), "200");
    type(*w, {{RangePercent, "10"}, {IntervalPercent, "30"}});
    w->menu->autoFillButton()->click();
    EXPECT_EQ(w->Label(IntervalPercent)->caption(), "20");
    // "Clear Table" empties every cell and keeps them blank.
    w->menu->clearTableButton()->click();
    EXPECT_EQ(w->tables->rowTexts(ImpactSpeed1Row), (QStringList{"", "", ""}));
    EXPECT_TRUE(w->Case.cells[ImpactSpeed1Row].minimum.blank());
}

TEST_F(InlineMomentumWindowTest, IterationTablesPageThroughTheRange) {
    auto w = open();
    type(*w, {{DeltaV1, "20"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, ".1"}, {ImpactSpeed1, "30"}});
    w->Command(0)->click();
    type(*w, {{FirstCell, "10"}, {FirstCell + 1, "22"}, {FirstCell + 2, "5"}});
    w->Command(11)->click();
    ASSERT_TRUE(w->Frame(5)->isVisible());
    EXPECT_FALSE(w->Frame(1)->isVisible());
    QStringList rows;
    for (int r = 1; r <= 5; ++r) rows << w->table->cell(r, 0);
    EXPECT_EQ(rows, (QStringList{"10.0000", "15.0000", "20.0000", "22.0000", ""}));
    EXPECT_EQ(w->table->cell(3, 3), "6.3636");  // the entered case in its row
    EXPECT_EQ(w->table->pageLabel()->text(), "Page 1 of 1");
    EXPECT_EQ(w->table->summary(0)->text(), "Delta V1");
    // 15 rows make one page, 16 two.
    for (auto [maximum, caption] : {std::pair{"15", "Page 1 of 1"}, {"16", "Page 1 of 2"}}) {
        w->table->returnButton()->click();
        EXPECT_TRUE(w->Frame(6)->isVisible());
        type(*w, {{FirstCell, "1"}, {FirstCell + 1, maximum}, {FirstCell + 2, "1"}});
        w->Command(11)->click();
        EXPECT_EQ(w->table->pageLabel()->text(), caption);
        EXPECT_FALSE(w->table->previousPageButton()->isEnabled());
    }
    w->table->nextPageButton()->click();
    EXPECT_EQ(w->table->pageLabel()->text(), "Page 2 of 2");
    EXPECT_EQ(w->table->cell(1, 0), "16.0000");
    EXPECT_EQ(w->table->cell(2, 0), "");
    // A blank interval: "Insufficient Variable Data", back on Delta V1.
    w->table->returnButton()->click();
    molvane::test::TypeIntoInput(*w, FirstCell + 2, QStringLiteral("\b"));
    prompter->answers.push_back(answer::Ok);
    w->Command(11)->click();
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data");
    EXPECT_FALSE(w->Frame(5)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), DeltaV1);
}

TEST_F(InlineMomentumWindowTest, FiniteDifferenceAsksOnlyWhenALimitWasTypedOver) {
    auto w = open();
    type(*w, {{DeltaV1, "20"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, ".1"}, {ImpactSpeed1, "30"}});
    w->Command(0)->click();
    type(*w, {{RangePercent, "10"}, {IntervalPercent, "5"}});
    w->menu->autoFillButton()->click();
    w->Command(12)->click();
    ASSERT_TRUE(w->Frame(5)->isVisible());
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->table->summary(0)->text(), "Finite Difference Analysis");
    EXPECT_EQ(w->table->summary(4)->text(), " 6.3636  f/s");
    EXPECT_EQ(w->table->summary(5)->text(), "Uncertainty (+/-) =");
    EXPECT_FALSE(w->table->autoCyclerButton()->isVisible());
    EXPECT_EQ(w->table->pageLabel()->text(), "Page 1 of 1");
    EXPECT_EQ(w->table->cell(14, 7), "Sum:");
    const QString uncertainty = w->table->summary(6)->text();
    EXPECT_TRUE(uncertainty.endsWith("f/s") && Val(uncertainty) > 0) << uncertainty.toStdString();
    EXPECT_EQ(Val(uncertainty), Val(w->table->cell(15, 8)));
    // An interval typed over is no reason to ask; a limit is.
    w->table->returnButton()->click();
    type(*w, {{FirstCell + 2, "3"}});
    w->Command(12)->click();
    EXPECT_TRUE(prompter->shown.empty());
    w->table->returnButton()->click();
    type(*w, {{FirstCell, "17"}});
    prompter->answers.push_back(answer::No);
    w->table->clearTable();
    w->Command(12)->click();
    EXPECT_EQ(prompter->shown.size(), 1u);
    EXPECT_EQ(w->table->summary(6)->text(), "");
}

TEST_F(InlineMomentumWindowTest, PanelsFormulaeAndDiagram) {
    auto w = open();
    type(*w, {{DeltaV1, "10"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, "0"}, {ImpactSpeed1, "30"}});
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_DOUBLE_EQ(w->LastDiagram.scale, 40);
    w->Command(13)->click();
    EXPECT_TRUE(w->Frame(4)->isVisible());
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_EQ(w->LabelF4(3)->text(), "V2 = -10 = 20 - 30");
    w->Command(13)->click();
    EXPECT_TRUE(w->Picture1->isVisible());
    // The menu covers the diagram; Cancel brings it back with editing on Delta V1.
    w->Command(0)->click();
    EXPECT_FALSE(w->Picture1->isVisible());
    w->Command(10)->click();
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_EQ(w->editLabelIndex(), DeltaV1);
    // Esc draws the diagram again while it is on show; the key goes no further.
    w->LastDiagram.scale = 0;
    molvane::test::PressKey(w->TextS, Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(w->LastDiagram.scale, 40);
}

TEST_F(InlineMomentumWindowTest, CaseFilesRoundTripAndForeignFilesAreRefused) {
    auto w = open();
    type(*w, {{DeltaV1, "20"}, {Weight1, "3000"}, {Weight2, "3000"}, {Restitution, ".1"}, {ImpactSpeed1, "30"}});
    w->Command(0)->click();
    type(*w, {{RangePercent, "10"}, {IntervalPercent, "5"}});
    w->menu->autoFillButton()->click();
    ASSERT_TRUE(w->saveCase(path("headon.vim")));
    EXPECT_TRUE(w->caption().endsWith("headon.vim"));

    auto again = open();
    ASSERT_TRUE(again->loadCase(path("headon.vim")));
    again->refresh();
    for (int i : w->LabelA.indices()) EXPECT_EQ(shown(*again, i), shown(*w, i)) << i;
    for (int n : {RangePercent, IntervalPercent, FirstCell, FirstCell + 1, FirstCell + 2})
        EXPECT_EQ(again->Label(n)->caption(), w->Label(n)->caption()) << n;
    EXPECT_TRUE(again->caption().endsWith("headon.vim"));

    // Not a case file: refused by name, the case on show kept.
    writeFile("notes.vim", "hello, world\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(again->loadCase(path("notes.vim")));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown.back().text.contains("notes.vim"));
    EXPECT_EQ(shown(*again, 19), " 6.3636  f/s");
    EXPECT_EQ(readFile("notes.vim"), "hello, world\r\n");

    // Closing with AutoSave writes "LastFile.vim"; a new window with AutoLoad reads it.
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = true;
    again->close();
    EXPECT_FALSE(readFile("LastFile.vim").isEmpty());
    auto third = open();
    EXPECT_EQ(shown(*third, 19), " 6.3636  f/s");
    EXPECT_TRUE(third->caption().contains("LastFile.vim"));
}

}  // namespace
}  // namespace molvane::vim
