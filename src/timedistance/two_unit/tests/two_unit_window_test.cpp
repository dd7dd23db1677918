#include "timedistance/two_unit/two_unit_window.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <cmath>
#include <memory>
#include <vector>

#include "core/angles.h"
#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/clock.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/handover.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/units.h"
#include "forms/animation_runner.h"
#include "forms/cursor_overlay.h"
#include "forms/module_window.h"
#include "forms/picture_box.h"
#include "forms/table_panel.h"
#include "support/form_access.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/settings_presets.h"
#include "timedistance/common/tests/result_rules.h"
#include "timedistance/register.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::tdmv {
namespace {

class TwoUnitWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentSettings() = test::FpsWithFpsSecondary();
    }
    static std::unique_ptr<frmTDMV> open() { return test::OpenWindow<frmTDMV>(1300, 820); }
    static void type(frmTDMV& w, int u, int k, const char* text) {
        test::TypeOver(w, UnitLabelIndex(u, k), QString::fromLatin1(text));
    }
    // Both units at constant speed: 30 ft/s and 40 ft/s.
    static void constantUnits(frmTDMV& w) {
        w.Option3(1)->click();
        w.Option3(2)->click();
        type(w, 1, SpeedInitialInput, "30");
        type(w, 1, SpeedFinalInput, "30");
        type(w, 2, SpeedInitialInput, "40");
        type(w, 2, SpeedFinalInput, "40");
    }
    // Unit 1 accelerating 20 to 40 ft/s over 2 s, unit 2 decelerating 40 to 0 at .7.
    static void movingUnits(frmTDMV& w) {
        w.Option1(1)->click();
        type(w, 1, MuInput, ".3105590062");  // 10 ft/s^2
        type(w, 1, SpeedInitialInput, "20");
        type(w, 1, SpeedFinalInput, "40");
        w.Option2(2)->click();
        type(w, 2, MuInput, ".7");
        type(w, 2, BrakingInput, "100");
        type(w, 2, SpeedInitialInput, "40");
        type(w, 2, SpeedFinalInput, "0");
    }
    static QString cell(const frmTDMV& w, int row, int column) { return w.tableView->cell(row, column - 1); }
};

// The keys walk every input on show, unit 1 down its column and then unit 2, round at
// either end, and never onto the inputs a motion hides.
TEST_F(TwoUnitWindowTest, TabWalksTheInputsOnShowOnly) {
    auto w = open();
    w->Option2(1)->click();
    w->Option2(2)->click();
    EXPECT_EQ(test::Walked(test::TabWalk(*w, 1, 16)), "2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 1");
    EXPECT_EQ(test::Walked(test::TabWalk(*w, 1, 2, true)), "16 15");
    // At constant speed a unit shows its two speeds alone.
    w->Option3(1)->click();
    w->Option1(2)->click();
    EXPECT_EQ(test::Walked(test::TabWalk(*w, 7, 8)), "8 9 13 14 15 16 7 8");
    EXPECT_EQ(test::Walked(test::TabWalk(*w, 7, 3, true)), "16 15 14");
    for (int i : test::TabWalk(*w, 7, 20)) EXPECT_TRUE(w->Label(i)->isVisibleTo(w.get())) << i;
}

// A distance, time or Mu of 0 or below counts as no entry: the unit is one known
// short and says so of the input on the message line beside its count line, or, with
// its knowns, names the factor it lacks. A braking below 0 or above 100 and a
// distance whose results cannot be shown give no results; every reason stands at the
// input and on the message line.
TEST_F(TwoUnitWindowTest, ImpossibleInputShowsNoResultAndSaysWhy) {
    const struct {
        int k;
        const char* typed;
        const char* reason;  // at the input
    } cases[] = {
        {DistanceInput, "0", "Counts as not given: Increase by 1"},
        {DistanceInput, "-40", "Counts as not given: Increase by 1"},
        {TimeInput, "0", "Counts as not given: Increase by 1"},
        {TimeInput, "-2", "Counts as not given: Increase by 1"},
        {MuInput, "-.7", "Must be above 0"},
        {MuInput, "0", "Must be above 0"},
        {BrakingInput, "-50", "Must not be below 0"},
        {BrakingInput, "101", "Must not be above 100"},
        {DistanceInput, "1e308", "Gives no possible result"},
        {TimeInput, "1e308", "Gives no possible result"},
        // A speed that turns through zero in the braking would run the unit backwards:
        // no motion of this window, whichever size the negative speed has.
        {SpeedInitialInput, "-10", "Gives no possible result"},
        {SpeedInitialInput, "-30", "Gives no possible result"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        w->Option2(1)->click();
        w->Option3(2)->click();
        type(*w, 1, MuInput, ".7");
        type(*w, 1, BrakingInput, "100");
        type(*w, 1, SpeedInitialInput, "60");
        type(*w, 1, c.k == TimeInput ? TimeInput : DistanceInput, c.k == TimeInput ? "1" : "40");
        type(*w, 2, SpeedInitialInput, "30");
        type(*w, 2, SpeedFinalInput, "30");
        ASSERT_TRUE(w->Result.solved());
        test::TypeOver(*w, UnitLabelIndex(1, c.k), QString::fromLatin1(c.typed));
        EXPECT_FALSE(w->Result.solved());
        test::ExpectReasonAt(*w, UnitLabelIndex(1, c.k), QString::fromLatin1(c.reason), c.typed);
        if (QString::fromLatin1(c.reason).startsWith(QStringLiteral("Counts as not given"))) {
            EXPECT_EQ(w->CountLabel(1)->text(), "Increase by 1");
        }
        EXPECT_FALSE(w->bindings().reasonOnShow(UnitLabelIndex(1, c.k)).isEmpty());
    }
    // The message line names the unit's input.
    auto w = open();
    w->Option2(1)->click();
    type(*w, 1, MuInput, "-.7");
    type(*w, 1, SpeedInitialInput, "60");
    type(*w, 1, DistanceInput, "40");
    EXPECT_EQ(w->bindings().noteLineText(), "Unit 1 Mu: Must be above 0");
}

// A unit given more of distance, time and speeds than it solves from says so at one of
// them, whichever unit was typed last: the one typed last where it counts, else its
// last value counted. The reason goes with its cause, the other unit's stays.
TEST_F(TwoUnitWindowTest, EachUnitOverItsCountSaysSoWhateverTheOrderTyped) {
    for (const bool unit2First : {false, true}) {
        SCOPED_TRACE(unit2First ? "unit 2 typed first" : "unit 1 typed first");
        auto w = open();
        w->Option2(1)->click();
        w->Option2(2)->click();
        for (int u : unit2First ? std::vector<int>{2, 1} : std::vector<int>{1, 2}) {
            type(*w, u, MuInput, ".7");
            type(*w, u, BrakingInput, "100");
            type(*w, u, DistanceInput, "40");
            type(*w, u, TimeInput, "1");
            type(*w, u, SpeedInitialInput, "60");
        }
        EXPECT_FALSE(w->Result.solved());
        const QString tooMany = QStringLiteral("Too many values given: Decrease by 1");
        for (int u : {1, 2}) {
            test::ExpectReasonAt(*w, UnitLabelIndex(u, SpeedInitialInput), tooMany, "typed last in the unit");
            EXPECT_TRUE(
                w->bindings().noteLineText().contains(QStringLiteral("Unit %1 Speed (Initial): ").arg(u) + tooMany))
                << w->bindings().noteLineText().toStdString();
        }
        // Typing the unit's own Mu again, or leaving the input empty, keeps it so.
        type(*w, 1, MuInput, ".7");
        test::ExpectReasonAt(*w, UnitLabelIndex(1, SpeedInitialInput), tooMany, "its Mu typed again");
        test::ExpectReasonAt(*w, UnitLabelIndex(2, SpeedInitialInput), tooMany, "unit 1's Mu typed");
        // Unit 2's time taken away: its reason goes, unit 1's stays.
        test::TypeOver(*w, UnitLabelIndex(2, TimeInput), QString());
        EXPECT_EQ(w->bindings().inputNote(UnitLabelIndex(2, SpeedInitialInput)), "");
        test::ExpectReasonAt(*w, UnitLabelIndex(1, SpeedInitialInput), tooMany, "unit 2 mended");
        EXPECT_FALSE(w->bindings().noteLineText().contains(QStringLiteral("Unit 2")))
            << w->bindings().noteLineText().toStdString();
        // Unit 1 mended too, the case solves and nothing is said.
        test::TypeOver(*w, UnitLabelIndex(1, TimeInput), QString());
        EXPECT_TRUE(w->Result.solved());
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }
}

// Results that cannot be shown are said at the input of the unit they come from, also
// when the other unit is typed after it: a deceleration from a speed below 0 (its
// time comes out below 0) at that speed, a value too large at that value.
TEST_F(TwoUnitWindowTest, AReasonStandsAtTheInputOfItsUnit) {
    const struct {
        int k;
        const char* typed;
        int otherK;
        const char* other;
    } cases[] = {
        {SpeedInitialInput, "-30", TimeInput, "2"},
        {SpeedInitialInput, "-30", SpeedFinalInput, "-60"},
        {DistanceInput, "1e308", SpeedInitialInput, "60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " with " + c.other);
        auto w = open();
        w->Option2(1)->click();
        w->Option2(2)->click();
        type(*w, 1, MuInput, ".7");
        type(*w, 1, BrakingInput, "100");
        type(*w, 1, c.k, c.typed);
        type(*w, 1, c.otherK, c.other);
        type(*w, 2, MuInput, ".7");
        type(*w, 2, BrakingInput, "100");
        type(*w, 2, SpeedInitialInput, "60");
        type(*w, 2, SpeedFinalInput, "0");
        EXPECT_FALSE(w->Result.solved());
        test::ExpectReasonAt(*w, UnitLabelIndex(1, c.k), Bindings::NoPossibleResult(), "unit 2 typed after");
        EXPECT_EQ(w->bindings().inputNote(UnitLabelIndex(2, SpeedFinalInput)), "");
        // Shown again in other units, the window edits unit 1's Mu: the reason stays.
        currentSettings() = test::MetricKphWithMps();
        w->refresh();
        test::ExpectReasonAt(*w, UnitLabelIndex(1, c.k), Bindings::NoPossibleResult(), "in K/H");
        currentSettings() = test::FpsWithFpsSecondary();
        w->refresh();
        // The cause mended, both units solve and the reason goes.
        type(*w, 1, c.k, c.k == DistanceInput ? "40" : "30");
        if (c.otherK == SpeedFinalInput) type(*w, 1, SpeedFinalInput, "0");
        EXPECT_TRUE(w->Result.solved());
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }
}

// Speeds against a unit's motion close the gate for both units, as the unit's own
// "ERROR: ..." line says; the message line names the speed of that unit that breaks
// the order (one below 0 in a braking unit, else the initial speed, whichever was
// typed last), and the reason goes once the speeds agree with the motion.
TEST_F(TwoUnitWindowTest, SpeedsAgainstTheMotionNameTheSpeedOfTheirUnit) {
    const struct {
        const char *initial, *final;
        int typedLast, named;
        const char* reason;
    } cases[] = {
        {"-10", "0", SpeedInitialInput, SpeedInitialInput, "Gives no possible result"},
        {"-20", "0", SpeedFinalInput, SpeedInitialInput, "Gives no possible result"},
        {"-30", "0", SpeedInitialInput, SpeedInitialInput, "Gives no possible result"},
        {"30", "45", SpeedFinalInput, SpeedInitialInput, "Must be above the final speed to slow"},
        {"30", "45", SpeedInitialInput, SpeedInitialInput, "Must be above the final speed to slow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.initial) + " to " + c.final);
        auto w = open();
        movingUnits(*w);
        ASSERT_TRUE(w->Result.solved());
        const int other = c.typedLast == SpeedInitialInput ? SpeedFinalInput : SpeedInitialInput;
        test::TypeIntoInput(*w, UnitLabelIndex(2, other),
                            QString::fromLatin1(other == SpeedInitialInput ? c.initial : c.final) + "\r");
        test::TypeIntoInput(*w, UnitLabelIndex(2, c.typedLast),
                            QString::fromLatin1(c.typedLast == SpeedInitialInput ? c.initial : c.final) + "\r");
        EXPECT_FALSE(w->Result.solved());
        EXPECT_EQ(w->SpeedOrderLabel(2)->text(), "ERROR: Speed 1 <= Speed 2");
        EXPECT_EQ(test::ShownOutputs(w->Data), "");
        const int named = UnitLabelIndex(2, c.named);
        test::ExpectReasonAt(*w, named, QString::fromLatin1(c.reason), c.initial);
        EXPECT_TRUE(w->bindings().noteLineText().startsWith(QStringLiteral("Unit 2 Speed (")))
            << w->bindings().noteLineText().toStdString();
        test::TypeIntoInput(*w, UnitLabelIndex(2, SpeedInitialInput), "40\r");
        test::TypeIntoInput(*w, UnitLabelIndex(2, SpeedFinalInput), "0\r");
        EXPECT_TRUE(w->Result.solved());
        EXPECT_EQ(w->SpeedOrderLabel(2)->text(), "");
        EXPECT_EQ(w->bindings().noteLineText(), "");
    }
}

// A panel opened from the command bar while the page is scrolled to its foot opens in
// view, with its first input edited there; so do the tables, closure and animation
// panels.
TEST_F(TwoUnitWindowTest, APanelOpensInView) {
    const struct {
        int command, panel, input;
    } cases[] = {
        {cmd::Graphics, panel::Graphics, GraphTotalInput},
        {cmd::TimeTable, panel::Tables, TableTotalInput},
        {cmd::Closure, panel::Closure, ClosureAngle1Input},
        {cmd::Animation, panel::Animation, Angle1Input},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto w = open();
        movingUnits(*w);
        w->resize(900, 420);
        w->show();
        w->settleLayout();
        auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(scroll, nullptr);
        QScrollBar* bar = scroll->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 0) << "the page does not scroll at this size";
        // Closure follows a table's panel: its inputs run first.
        if (c.command == cmd::Closure) w->Command(cmd::TimeTable)->click();
        bar->setValue(bar->maximum());
        w->Command(c.command)->click();
        QWidget* panel = w->Frame(c.panel);
        const QRect inView(panel->mapTo(scroll->viewport(), QPoint(0, 0)), panel->size());
        EXPECT_TRUE(scroll->viewport()->rect().intersects(inView))
            << "panel at " << inView.top() << ", view " << scroll->viewport()->height() << " high";
        EXPECT_EQ(w->editLabelIndex(), c.input);
        const QRect editor(w->TextS->mapTo(scroll->viewport(), QPoint(0, 0)), w->TextS->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(editor))
            << "editor at " << editor.top() << ", view " << scroll->viewport()->height() << " high";
    }
}

// On every screen, and where the window shows its whole page (1920x1080), each side
// panel holds its controls at its own height: none stretches to the page's height and
// leaves an empty band inside its frame below its last control.
TEST_F(TwoUnitWindowTest, SidePanelsLeaveNoEmptyBandBelowTheirControls) {
    test::OnLayoutScreens([] {
        auto w = test::LoadedWindow<frmTDMV>();
        test::ShowInWorkArea(w.get());
        for (const FormView& v : w->layoutViews()) {
            v.show();
            test::SettleLayouts();
            for (int f : {panel::Tables, panel::Closure, panel::Graphics, panel::Animation}) {
                const QGroupBox* frame = w->Frame(f);
                if (!frame->isVisible()) continue;
                int lowest = 0;
                for (const QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (c->isVisible()) lowest = std::max(lowest, c->geometry().bottom());
                EXPECT_LE(frame->height() - lowest, 3 * frame->fontMetrics().lineSpacing())
                    << v.name.toStdString() << ": " << frame->title().toStdString() << " " << frame->height()
                    << " high, its controls end at " << lowest;
            }
        }
    });
}

// Opened with its case on a 1920x1080 screen, the window stands whole: its commands
// beside the results, not below the fold of a page that scrolls. On a laptop's screen
// the inputs of the two units still need the page to scroll, but the commands stand in
// view at its top.
TEST_F(TwoUnitWindowTest, OpensWithItsCommandsInView) {
    {
        auto typed = open();
        movingUnits(*typed);
        ASSERT_TRUE(test::WriteCaseFile(*typed, QStringLiteral("two.tdm")));
    }
    for (const bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "1920x1080" : "1366x768");
        QMdiArea area;
        if (wide)
            test::ShowWideDocumentArea(area);
        else
            test::ShowLaptopDocumentArea(area);
        auto* w = test::OpenInAreaWith<frmTDMV>(area, QStringLiteral("two.tdm"));
        test::SettleLayouts();
        auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"), Qt::FindDirectChildrenOnly);
        ASSERT_NE(scroll, nullptr);
        if (wide) {
            EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
        }
        EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
        const QWidget* commands = w->Frame(panel::Commands);
        const QRect inView(commands->mapTo(scroll->viewport(), QPoint(0, 0)), commands->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView)) << "commands at " << inView.top();
    }
}

// A distance typed as 0 is worked out from the other two (.3 g from rest for 3 s).
TEST_F(TwoUnitWindowTest, ADistanceTypedAsZeroIsWorkedOut) {
    auto w = open();
    w->Option1(1)->click();
    w->Option3(2)->click();
    type(*w, 1, MuInput, ".3");
    type(*w, 1, SpeedInitialInput, "0");
    type(*w, 1, TimeInput, "3");
    type(*w, 1, DistanceInput, "0");
    type(*w, 2, SpeedInitialInput, "30");
    type(*w, 2, SpeedFinalInput, "30");
    ASSERT_TRUE(w->Result.solved());
    EXPECT_NEAR(w->Result.unit(1).distance.or0(), .3 * 32.2 * 9 / 2, 1e-9);
    EXPECT_NEAR(w->Result.unit(1).speedFinal.or0(), .3 * 32.2 * 3, 1e-9);
    EXPECT_EQ(w->CountLabel(1)->text(), "");
}

TEST_F(TwoUnitWindowTest, FirstDisplayShowsTheDefaults) {
    auto w = open();
    for (int u = 1; u <= 2; ++u) EXPECT_TRUE(w->Option2(u)->isChecked()) << u;
    EXPECT_TRUE(w->Option7(choice::Format360)->isChecked());
    EXPECT_TRUE(w->Option13(choice::TimerHi)->isChecked());
    EXPECT_EQ(w->Label(Size1Input)->caption(), "4");
    EXPECT_EQ(w->Label(Size2Input)->caption(), "4");
    EXPECT_TRUE(w->Option10(choice::EngagementCentre)->isChecked());
    EXPECT_TRUE(w->Option11(choice::EngagementCentre)->isChecked());
    EXPECT_TRUE(w->Option6(choice::ToImpact)->isChecked());
    EXPECT_TRUE(w->Option4(choice::EndTogether)->isChecked());
    EXPECT_TRUE(w->Option4(choice::ColumnsSpeed)->isChecked());
    EXPECT_EQ(w->Option4(choice::EndTogether)->text(), "End  Together @ T= 0");
    EXPECT_EQ(w->editLabelIndex(), 1);
    EXPECT_NEAR(w->animationSetup().scale[0], 2.0 / 3, 1e-12);
}

TEST_F(TwoUnitWindowTest, EngagementOffsetsFollowPointAndSize) {
    auto w = open();
    const struct {
        const char* size;
        int point;
        double x, y;
    } cases[] = {{"5", 5, 0, 0}, {"5", 1, 15, -7.5}, {"1", 1, 5, -2.5}, {"4", 9, -10, 5}};
    for (const auto& c : cases) {
        w->Option10(c.point)->setChecked(true);
        test::TypeOver(*w, Size1Input, QString::fromLatin1(c.size));
        EXPECT_NEAR(w->animationSetup().offsetX[0], c.x, 1e-12) << c.size << " " << c.point;
        EXPECT_NEAR(w->animationSetup().offsetY[0], c.y, 1e-12) << c.size << " " << c.point;
    }
}

TEST_F(TwoUnitWindowTest, ClosureTableOfTwoDirections) {
    auto w = open();
    constantUnits(*w);
    ASSERT_TRUE(w->Result.solved());
    w->Command(cmd::TimeTable)->click();
    test::TypeOver(*w, TableTotalInput, "1");
    test::TypeOver(*w, TableIntervalInput, "1");
    w->Command(cmd::Closure)->click();
    ASSERT_TRUE(w->Frame(panel::Closure)->isVisible());
    test::TypeOver(*w, ClosureAngle1Input, "0");
    test::TypeOver(*w, ClosureAngle2Input, "90");
    w->Command(cmd::ClosureExecute)->click();
    ASSERT_TRUE(w->Frame(panel::TableView)->isVisible());
    EXPECT_EQ(cell(*w, 2, 3), "50.0000");
    EXPECT_EQ(cell(*w, 2, 4), "50.0000");
    EXPECT_EQ(cell(*w, 2, 6), "53.1301");
    EXPECT_EQ(cell(*w, 2, 7), "36.8698");
}

TEST_F(TwoUnitWindowTest, TimeTableWritesTheFiveOutputFiles) {
    auto w = open();
    constantUnits(*w);
    computeFlags().OutputFilesOn = true;
    w->Command(cmd::TimeTable)->click();
    test::TypeOver(*w, TableTotalInput, "2");
    test::TypeOver(*w, TableIntervalInput, ".5");
    w->Command(cmd::TablesExecute)->click();
    ASSERT_TRUE(w->Frame(panel::TableView)->isVisible());
    EXPECT_EQ(w->TablePageCount, 1);
    EXPECT_EQ(cell(*w, 5, 1), "2.0000");
    EXPECT_TRUE(cell(*w, 6, 1).isEmpty());
    for (const char* name : {"TDMVO.out", "TDMV1C.csv", "TDMV1S.asc", "TDMV2C.csv", "TDMV2S.asc"}) {
        const QByteArray bytes = readFile(QString::fromLatin1(name));
        EXPECT_EQ(bytes.count("\r\n"), 8) << name;
    }
    const QList<QByteArray> csv = readFile(QStringLiteral("TDMV1C.csv")).split('\n');
    ASSERT_GE(csv.size(), 4);
    EXPECT_EQ(csv[3].trimmed().split(',').size(), 7);
    for (const QByteArray& item : csv[3].trimmed().split(',')) EXPECT_EQ(Val(QString::fromLatin1(item)), 0);
    const QList<QByteArray> asc = readFile(QStringLiteral("TDMV1S.asc")).split('\n');
    EXPECT_EQ(QString::fromLatin1(asc[3]).count(QStringLiteral(".0000")), 7);
    // A page turn writes nothing.
    QFile::remove(path(QStringLiteral("TDMVO.out")));
    w->CommandTA_Click(cmd::NextPage);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("TDMVO.out"))));
}

TEST_F(TwoUnitWindowTest, TableOptionRerunsOnlyTableCommands) {
    auto w = open();
    constantUnits(*w);
    w->Command(cmd::TimeTable)->click();
    chooser->answers.push_back(path(QStringLiteral("case.tdm")));
    w->Command(cmd::SaveFile)->click();
    ASSERT_EQ(chooser->requests.size(), 1u);
    // The option after Save does not open the Save window again.
    w->Option4(choice::ColumnsXY)->click();
    EXPECT_EQ(chooser->requests.size(), 1u);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("case.tdm"))));
}

// A refused Open (an empty file, a picture) and Esc in its chooser leave every panel
// open as it was, with its inputs; a case read closes them as the re-display does.
TEST_F(TwoUnitWindowTest, ARefusedOpenLeavesThePanelsOnShow) {
    const auto panelsOnShow = [](frmTDMV& w) {
        QStringList shown;
        for (int f : {panel::Tables, panel::Closure, panel::Graphics, panel::Animation})
            if (w.Frame(f)->isVisible()) shown << w.Frame(f)->title();
        if (w.Option7(choice::Parallel)->isChecked()) shown << QStringLiteral("parallel");
        for (int i = ClosureAngle1Input; i <= TimeScaleInput; ++i) shown << w.Label(i)->caption();
        return shown;
    };
    writeFile(QStringLiteral("empty.tdm"), QByteArray());
    writeFile(QStringLiteral("picture.tdm"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    auto w = open();
    for (const FormView& view : w->layoutViews()) {
        view.show();
        if (!w->Command(cmd::OpenFile)->isVisible()) continue;  // the table and the graph cover the bar
        SCOPED_TRACE(view.name.toStdString());
        const QStringList before = panelsOnShow(*w);
        if (view.name.contains(QStringLiteral("panel"))) {
            EXPECT_GT(before.size(), TimeScaleInput - ClosureAngle1Input + 1) << "a panel is open";
        }
        for (const char* name : {"empty.tdm", "picture.tdm"}) {
            chooser->answers.push_back(path(QString::fromLatin1(name)));
            prompter->answers.push_back(answer::Ok);
            w->Command(cmd::OpenFile)->click();
            EXPECT_EQ(prompter->shown.size(), 1u) << name;
            prompter->shown.clear();
            EXPECT_EQ(panelsOnShow(*w), before) << name;
        }
        chooser->answers.push_back(QString());
        w->Command(cmd::OpenFile)->click();
        EXPECT_EQ(panelsOnShow(*w), before) << "Esc";
    }
    // A case read closes the panels.
    w->Command(cmd::Graphics)->click();
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("case.tdm"))));
    chooser->answers.push_back(path(QStringLiteral("case.tdm")));
    w->Command(cmd::OpenFile)->click();
    EXPECT_FALSE(w->Frame(panel::Graphics)->isVisible());
}

TEST_F(TwoUnitWindowTest, DistanceTotalLeavesTheStoredDistanceWhole) {
    auto w = open();
    constantUnits(*w);
    w->Option2(1)->click();
    type(*w, 1, MuInput, ".7");
    type(*w, 1, BrakingInput, "100");
    type(*w, 1, SpeedFinalInput, "0");
    type(*w, 1, SpeedInitialInput, "");
    type(*w, 1, DistanceInput, "123.456789");
    const double stored = w->Case.unit(1).distance.or0();
    ASSERT_NEAR(stored, 123.456789, 1e-9);
    w->Command(cmd::Distance1Table)->click();
    EXPECT_EQ(w->Label(TableTotalInput)->caption(), "123.4567");
    EXPECT_EQ(w->Case.unit(1).distance.or0(), stored);
}

TEST_F(TwoUnitWindowTest, RateEntryAndBlankMarkerRoundTrip) {
    Settings s = currentSettings();
    s.CfgOpt[opt::AccelFactor] = 0;
    s.CfgOpt[opt::AccelRate] = 1;
    currentSettings() = s;
    auto w = open();
    type(*w, 1, MuInput, "9.66");
    EXPECT_NEAR(w->Case.unit(1).mu.or0(), 0.3, 1e-12);
    w->refresh();
    EXPECT_EQ(w->Label(UnitLabelIndex(1, MuInput))->caption(), "9.66");
    type(*w, 2, TimeInput, "-99.9999");
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("blank.tdm"))));
    auto back = open();
    ASSERT_TRUE(back->loadCase(path(QStringLiteral("blank.tdm"))));
    back->refresh();
    EXPECT_TRUE(back->Label(UnitLabelIndex(2, TimeInput))->caption().isEmpty());
    EXPECT_EQ(back->Label(UnitLabelIndex(1, MuInput))->caption(), "9.66");
}

TEST_F(TwoUnitWindowTest, HandOverOpensTheDefaultWindowOnceWithItsRules) {
    ModuleRegistry& r = *currentModules();
    RegisterModule<frmTDMV>(r);
    SeparationHandOver h;
    h.Mu = {0.7, 0.6};
    h.SpeedInitial = {60, 50};
    h.total = 3;
    HandOverRequest q;
    q.receiverTag = QStringLiteral("TDM");
    q.transferFileName = SeparationHandOverName();
    q.writeTransfer = [&](CaseWriter& cw) { WriteTdm(cw, SeparationHandOverFile(h)); };
    const HandOverResult first = HandOver(q, r);
    ASSERT_TRUE(first.received);
    auto* w = qobject_cast<frmTDMV*>(first.receiver);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->Option6(choice::FromStart)->isChecked());
    EXPECT_TRUE(w->Option7(choice::Parallel)->isChecked());
    // "360" turns into "Parallel" and "To Impact" into "From Start" in this window...
    w->Option7(choice::Format360)->click();
    EXPECT_TRUE(w->Option7(choice::Parallel)->isChecked());
    w->Option6(choice::ToImpact)->click();
    EXPECT_TRUE(w->Option6(choice::FromStart)->isChecked());
    // ... but not in another one.
    auto other = open();
    other->Option7(choice::Parallel)->click();
    other->Option7(choice::Format360)->click();
    EXPECT_TRUE(other->Option7(choice::Format360)->isChecked());
    EXPECT_TRUE(other->Option6(choice::ToImpact)->isChecked());
    // The open default window takes the next hand-over; no second window opens.
    const HandOverResult second = HandOver(q, r);
    EXPECT_TRUE(second.alreadyOpen);
    EXPECT_EQ(second.receiver, w);
    w->close();
}

// The options a case file keeps come back selected in the window that opens it.
TEST_F(TwoUnitWindowTest, CaseFileKeepsTheAnimationOptions) {
    auto w = open();
    movingUnits(*w);
    w->Command(cmd::Animation)->click();
    const struct {
        ControlArray<QRadioButton> frmTDMV::*group;
        int option;
    } chosen[] = {
        {&frmTDMV::Option8, choice::Circle},
        {&frmTDMV::Option14, choice::Point},
        {&frmTDMV::Option9, choice::ObstructionRing},
        {&frmTDMV::Option10, 3},
        {&frmTDMV::Option11, 7},
        {&frmTDMV::Option13, choice::TimerLow},
        {&frmTDMV::Option5, choice::TotalDistance},
        {&frmTDMV::Option12, choice::TotalUnit2},
    };
    for (const auto& c : chosen) ((*w).*c.group)(c.option)->click();
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("options.tdm"))));
    auto back = open();
    ASSERT_TRUE(back->loadCase(path(QStringLiteral("options.tdm"))));
    back->refresh();
    for (const auto& c : chosen) EXPECT_TRUE(((*back).*c.group)(c.option)->isChecked()) << c.option;
}

// A speed typed below -99 (the case files' blank marker typed in) is no speed: the
// keystroke or the paste that makes one is refused with its reason, so the input shows
// the speed the window computes with and the results follow it; other inputs take any
// number.
TEST_F(TwoUnitWindowTest, SpeedBelowTheBlankMarkerStandsAsTypedWithItsReason) {
    const auto typedCase = [this](const char* speed, int pasteAbove) {
        auto w = open();
        w->Option2(1)->click();
        w->Option2(2)->click();
        type(*w, 1, MuInput, ".7");
        type(*w, 1, BrakingInput, "100");
        type(*w, 1, SpeedInitialInput, "60");
        type(*w, 1, DistanceInput, "40");
        type(*w, 2, MuInput, ".7");
        type(*w, 2, BrakingInput, "100");
        type(*w, 2, SpeedInitialInput, "60");
        type(*w, 2, SpeedFinalInput, "0");
        test::TypeOver(*w, UnitLabelIndex(1, SpeedInitialInput), QString::fromLatin1(speed), pasteAbove);
        return w;
    };
    const auto results = [](const frmTDMV& w) {
        QStringList texts;
        for (int i : w.Data.indices()) texts << w.Data(i)->text();
        return texts.join(u'|');
    };
    const int speed = UnitLabelIndex(1, SpeedInitialInput);
    const QString below = QStringLiteral("Unit 1 Speed (Initial): Below -99: not taken");
    // Typed key by key or pasted, the text stands as typed with its reason and holds
    // no value: unit 1 shows what a blank speed shows, never the results of "-10".
    const auto blank = typedCase("", 40);
    for (const char* typed : {"-100", "-99.9999"})
        for (const int pasteAbove : {40, 0}) {
            SCOPED_TRACE(std::string(typed) + (pasteAbove ? " key by key" : " pasted whole"));
            const auto w = typedCase(typed, pasteAbove);
            EXPECT_EQ(w->Label(speed)->caption(), typed);
            EXPECT_TRUE(w->Case.unit(1).speedInitial.blank());
            EXPECT_EQ(results(*w), results(*blank));
            EXPECT_FALSE(results(*w).contains(QStringLiteral("2.2182")));
            EXPECT_EQ(w->bindings().reasonOnShow(speed), below);
        }
    auto w = open();
    constantUnits(*w);
    type(*w, 2, TimeInput, "-99.9999");
    EXPECT_EQ(w->Case.unit(2).time, Quantity(-99.9999));
}

// The solve reads the typed fields, never the captions: a caption that code (or a
// stale re-display) leaves in an input changes no result.
TEST_F(TwoUnitWindowTest, SolveReadsTheFieldsNotTheCaptions) {
    auto w = open();
    constantUnits(*w);
    ASSERT_TRUE(w->Result.solved());
    for (int k : {SpeedInitialInput, SpeedFinalInput}) w->Label(UnitLabelIndex(1, k))->setCaption(QStringLiteral("99"));
    w->recompute();
    EXPECT_EQ(w->Result.unit(1).speedInitial, Quantity(30));
    // A re-display shows the fields again.
    w->refresh();
    EXPECT_EQ(w->Label(UnitLabelIndex(1, SpeedInitialInput))->caption(), "30");
}

// The set-up and panel inputs too: the animation, the tables and the case file take
// what was typed, whatever caption an input shows.
TEST_F(TwoUnitWindowTest, SetupAndPanelsReadTheFieldsNotTheCaptions) {
    auto w = open();
    movingUnits(*w);
    w->Command(cmd::TimeTable)->click();
    test::TypeOver(*w, TableTotalInput, QStringLiteral("2"));
    test::TypeOver(*w, TableIntervalInput, QStringLiteral(".5"));
    for (int i : {TableTotalInput, TableIntervalInput}) w->Label(i)->setCaption(QStringLiteral("99"));
    w->Command(cmd::TablesExecute)->click();
    EXPECT_EQ(w->panelValues().TableTotal, 2);
    EXPECT_EQ(w->TablePageCount, 1);
    w->CommandTA(cmd::TableReturn)->click();

    w->Command(cmd::Animation)->click();
    test::TypeOver(*w, RingIntervalInput, QStringLiteral("12.5"));
    test::TypeOver(*w, TiltInput, QStringLiteral("30"));
    test::TypeOver(*w, TimeScaleInput, QStringLiteral("2"));
    for (int i : std::initializer_list<int>{RingIntervalInput, TiltInput, TimeScaleInput, Size1Input})
        w->Label(i)->setCaption(QStringLiteral("99"));
    w->Command(cmd::AnimationExecute)->click();
    EXPECT_EQ(w->animationSetup().ringInterval, 12.5);
    EXPECT_EQ(w->animationSetup().tiltDegrees, 30);
    EXPECT_EQ(w->animationSetup().scale[0], VehicleScaleFactor(4));
    EXPECT_EQ(w->panelValues().TimeScale, 2);
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("setup.tdm"))));
    const TdmFile f = ReadTdm(readFile(QStringLiteral("setup.tdm")));
    EXPECT_EQ(f.setupItem(RingIntervalInput).number, 12.5);
    EXPECT_EQ(f.setupItem(Size1Input).number, 4);
    EXPECT_EQ(f.timeScale.number, 2);
}

// An angle of the set-up lives in its input alone: the run and the file take it in the
// convention of the tracking in force, so a tracking chosen after it was typed neither
// turns the unit nor reopens the case with another angle.
TEST_F(TwoUnitWindowTest, ASetupAngleFollowsTheTrackingInForce) {
    currentSettings().CfgOpt[opt::Heading] = 1;  // approach angles as headings: turned by 180
    const Settings& s = currentSettings();
    auto w = open();
    movingUnits(*w);
    w->Command(cmd::Animation)->click();
    w->Option6(choice::ToImpact)->click();
    test::TypeOver(*w, Angle1Input, QStringLiteral("45"));
    EXPECT_NEAR(w->animationSetup().angle[0], HeadingToInternal(45, 0, s), 1e-12);
    w->Option6(choice::FromStart)->click();
    EXPECT_NEAR(w->animationSetup().angle[0], AngleSumConvention(45, 0, s), 1e-12);
    // An angle emptied stands for 0, as the panel reads it, and stays empty.
    test::TypeOver(*w, Angle2Input, QString());
    EXPECT_NEAR(w->animationSetup().angle[1], AngleSumConvention(0, 0, s), 1e-12);
    EXPECT_TRUE(w->Case.setup.angle2.blank());
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("angles.tdm"))));
    auto back = open();
    ASSERT_TRUE(back->loadCase(path(QStringLiteral("angles.tdm"))));
    back->refresh();
    EXPECT_EQ(back->Label(Angle1Input)->caption(), "45");
    EXPECT_TRUE(back->Option6(choice::FromStart)->isChecked());
}

// A case typed in one unit setting, shown and saved in another and opened again in
// the first shows what was typed, and every field comes back with all its digits.
TEST_F(TwoUnitWindowTest, CaseSavedInOtherUnitsReopensAsTyped) {
    const char* units[] = {"f/s", "M/H", "metric"};
    for (const char* typedIn : units) {
        for (const char* savedIn : units) {
            SCOPED_TRACE(std::string(typedIn) + " saved in " + savedIn);
            currentSettings() = test::UnitSettings(QString::fromLatin1(typedIn));
            auto w = open();
            type(*w, 1, MuInput, ".7");
            type(*w, 1, BrakingInput, "100");
            type(*w, 1, SpeedInitialInput, "40");
            type(*w, 1, SpeedFinalInput, "25");
            type(*w, 1, DistanceInput, "");
            w->Option3(2)->click();
            type(*w, 2, SpeedInitialInput, "30");
            type(*w, 2, SpeedFinalInput, "30");
            ASSERT_TRUE(w->Result.solved());
            const TwoUnitCase typed = w->Case;
            currentSettings() = test::UnitSettings(QString::fromLatin1(savedIn));
            w->refresh();
            ASSERT_TRUE(w->saveCase(path(QStringLiteral("units.tdm"))));
            currentSettings() = test::UnitSettings(QString::fromLatin1(typedIn));
            auto back = open();
            ASSERT_TRUE(back->loadCase(path(QStringLiteral("units.tdm"))));
            back->refresh();
            EXPECT_EQ(back->Label(UnitLabelIndex(1, SpeedInitialInput))->caption(), "40");
            EXPECT_EQ(back->Label(UnitLabelIndex(1, SpeedFinalInput))->caption(), "25");
            EXPECT_EQ(back->Label(UnitLabelIndex(2, SpeedInitialInput))->caption(), "30");
            // Every field holds the typed value with every digit the file carries
            // (15 significant), and saving it again writes the same unit lines.
            const auto carried = [](const Quantity& q) { return q.blank() ? q : Quantity(Val(NumberText(q.or0()))); };
            for (int u = 1; u <= 2; ++u)
                for (int k = 1; k <= UnitInputCount; ++k)
                    EXPECT_EQ(back->Case.unit(u).at(k), carried(typed.unit(u).at(k))) << u << " " << k;
            ASSERT_TRUE(back->saveCase(path(QStringLiteral("again.tdm"))));
            const auto unitLines = [this](const char* name) {
                return readFile(QString::fromLatin1(name)).split('\n').mid(0, 9);
            };
            EXPECT_EQ(unitLines("again.tdm"), unitLines("units.tdm"));
        }
    }
}

// A change of units shows every input in the configured units and decimals and
// changes no field; a typed "70" stays "70".
TEST_F(TwoUnitWindowTest, UnitsChangeShowsInputsInTheConfiguredDecimals) {
    currentSettings() = test::UnitSettings(QStringLiteral("M/H"));
    auto w = open();
    type(*w, 1, MuInput, ".7");
    type(*w, 1, BrakingInput, "100");
    type(*w, 1, SpeedInitialInput, "70");
    type(*w, 1, SpeedFinalInput, "25");
    type(*w, 1, GradeTestInput, ".05");
    const TwoUnitCase typed = w->Case;
    const struct {
        const char* units;
        const char *speed1, *speed2;
    } shown[] = {{"f/s", "102.6666", "36.6666"}, {"metric", "112.654", "40.2336"}, {"M/H", "70", "25"}};
    for (const auto& k : shown) {
        currentSettings() = test::UnitSettings(QString::fromLatin1(k.units));
        w->refresh();
        EXPECT_EQ(w->Label(UnitLabelIndex(1, SpeedInitialInput))->caption(), k.speed1) << k.units;
        EXPECT_EQ(w->Label(UnitLabelIndex(1, SpeedFinalInput))->caption(), k.speed2) << k.units;
        EXPECT_EQ(w->Label(UnitLabelIndex(1, MuInput))->caption(), ".7") << k.units;
        EXPECT_EQ(w->Label(UnitLabelIndex(1, GradeTestInput))->caption(), ".05") << k.units;
        EXPECT_TRUE(w->Label(UnitLabelIndex(1, TimeInput))->caption().isEmpty()) << k.units;
        for (int i = 1; i <= UnitInputCount; ++i) EXPECT_EQ(w->Case.unit(1).at(i), typed.unit(1).at(i)) << i;
    }
    // Metres typed are kept in feet and shown as typed.
    currentSettings() = test::UnitSettings(QStringLiteral("metric"));
    type(*w, 1, SpeedFinalInput, "");
    type(*w, 1, DistanceInput, "30");
    w->refresh();
    EXPECT_EQ(w->Label(UnitLabelIndex(1, DistanceInput))->caption(), "30");
    EXPECT_NEAR(w->Case.unit(1).distance.or0(), 30 / .3048, 1e-9);
}

// The set-up panel's lengths are typed in the configured length unit, and say so.
TEST_F(TwoUnitWindowTest, SetupLengthsShowTheConfiguredUnit) {
    currentSettings() = test::UnitSettings(QStringLiteral("metric"));
    auto w = open();
    const QString metres = LblLengthFt(currentSettings(), QStringLiteral("ft "));
    ASSERT_NE(metres, "ft ");
    EXPECT_EQ(w->SetupLabel(label::RingUnit)->text(), metres + QStringLiteral("Intervals"));
    for (int i : {label::ObstructionUnit, label::InitialSeparationUnit, label::PauseSeparationUnit})
        EXPECT_EQ(w->SetupLabel(i)->text(), metres) << i;
}

// "Graphics" while the edit box lies over unit 1's initial speed, then a time table
// and a save: the case file holds the speed and the factor as typed.
TEST_F(TwoUnitWindowTest, GraphicsDefaultNeverReachesTheEditedInput) {
    auto w = open();
    type(*w, 1, MuInput, ".7");
    type(*w, 1, BrakingInput, "100");
    type(*w, 1, SpeedFinalInput, "0");
    type(*w, 1, SpeedInitialInput, "60");
    w->Option3(2)->click();
    type(*w, 2, SpeedInitialInput, "30");
    type(*w, 2, SpeedFinalInput, "30");
    w->Label_Click(UnitLabelIndex(1, SpeedInitialInput));
    QTest::mouseClick(w->Command(cmd::Graphics), Qt::LeftButton);
    QTest::mouseClick(w->Command(cmd::TimeTable), Qt::LeftButton);
    test::TypeOver(*w, TableTotalInput, "2");
    test::TypeOver(*w, TableIntervalInput, ".5");
    QTest::mouseClick(w->Command(cmd::TablesExecute), Qt::LeftButton);
    ASSERT_TRUE(w->saveCase(QStringLiteral("LastFile")));
    const TdmFile f = ReadTdm(readFile(QStringLiteral("LastFile.tdm")));
    ASSERT_TRUE(f.complete());
    EXPECT_EQ(f.units[0].values[MuInput - 1], std::optional<double>(.7));
    EXPECT_EQ(f.units[0].values[SpeedInitialInput - 1], std::optional<double>(60));
    EXPECT_EQ(f.units[0].values[SpeedFinalInput - 1], std::optional<double>(0));
    EXPECT_EQ(w->Case.unit(1).speedInitial, Quantity(60));
}

// What the separation-distance and crossing-path analyses hand over arrives in the
// receiving window's fields with every digit the layout carries, whatever the
// window shows.
TEST_F(TwoUnitWindowTest, HandedOverValuesArriveWithEveryDigit) {
    ModuleRegistry& r = *currentModules();
    RegisterModule<frmTDMV>(r);
    SeparationHandOver separation;
    separation.Mu = {0.712345678901234, 0.6};
    separation.SpeedInitial = {58.66666666666667, 36.666666666666664};
    separation.total = 3.000123456789;  // longer than either unit's time
    separation.initialSeparation = 123.456789012345;
    separation.reactionTime = 1.23456789;
    CrossingHandOver crossing;
    crossing.UnitMotion = {MotionDeceleration, MotionConstant};
    crossing.Mu = {0.7, 0};
    crossing.SpeedInitial = {88.00000000000001, 44.123456789012};
    crossing.SpeedFinal = {0, 44.123456789012};
    const struct {
        QString name;
        TdmFile file;
    } handOvers[] = {{SeparationHandOverName(), SeparationHandOverFile(separation)},
                     {CrossingHandOverName(), CrossingHandOverFile(crossing)}};
    for (const auto& h : handOvers) {
        SCOPED_TRACE(h.name.toStdString());
        HandOverRequest q;
        q.receiverTag = QStringLiteral("TDM");
        q.transferFileName = h.name;
        q.writeTransfer = [&](CaseWriter& cw) { WriteTdm(cw, h.file); };
        const HandOverResult done = HandOver(q, r);
        auto* w = qobject_cast<frmTDMV*>(done.receiver);
        ASSERT_TRUE(w);
        // What the file carries, read as a number once.
        const TdmFile carried = ReadTdm(readFile(h.name));
        for (int u = 1; u <= 2; ++u)
            for (int k = 1; k <= UnitInputCount; ++k)
                EXPECT_EQ(w->Case.unit(u).at(k), Quantity(carried.units[size_t(u - 1)].values[size_t(k - 1)]))
                    << u << " " << k;
        EXPECT_NEAR(w->Case.unit(1).speedInitial.or0(), h.file.units[0].values[SpeedInitialInput - 1].value(), 1e-12);
        EXPECT_TRUE(w->Result.solved());
        // The set-up lines, the total and the time scale alike, and the animation applies them.
        for (int i : {InitialSeparationInput, ReactionTimeInput, Size1Input})
            EXPECT_EQ(w->Case.setup.at(i), Quantity(carried.setupItem(i).number)) << i;
        // The total handed over stands unless the units' own time is longer.
        EXPECT_EQ(w->LoadedTotal, carried.total.number);
        EXPECT_EQ(w->Case.setup.timeScale, Quantity(carried.timeScale.number));
        EXPECT_EQ(w->animationSetup().initialSeparation, carried.setupItem(InitialSeparationInput).number);
        EXPECT_EQ(w->animationSetup().reactionTime, carried.setupItem(ReactionTimeInput).number);
        if (h.name == SeparationHandOverName()) {
            EXPECT_EQ(w->Case.setup.total, Quantity(carried.total.number));
        }
    }
    if (QWidget* w = qobject_cast<QWidget*>(currentModules()->defaultWindow(u"TDM"))) w->close();
}

TEST_F(TwoUnitWindowTest, AnimationFollowsTheRowMotionOnTheClock) {
    currentClock() = clock;
    auto w = open();
    movingUnits(*w);
    ASSERT_TRUE(w->Result.solved());
    w->Command(cmd::Animation)->click();
    w->Option6(choice::FromStart)->setChecked(true);  // From Start
    w->Command(cmd::AnimationExecute)->click();
    AnimationRunner* run = w->runner();
    ASSERT_TRUE(run);
    ASSERT_EQ(run->state(), AnimState::Running);
    const UnitMotionProfile p1 = MotionProfileOf(w->Result.unit(1)), p2 = MotionProfileOf(w->Result.unit(2));
    for (double t : {0.25, 1.0, 1.75}) {
        clock->seconds = t;
        run->tick();
        const auto& s = w->animation()->states();
        EXPECT_NEAR(w->animation()->animTime(), t, 1e-9);
        EXPECT_NEAR(s[0].distance, UnitMotionAt(p1, t, RowTiming::StartsTogether).distance, 1e-9) << t;
        EXPECT_NEAR(s[1].distance, UnitMotionAt(p2, t, RowTiming::StartsTogether).distance, 1e-9) << t;
    }
    // Pause: the motion time stays while the clock runs on.
    w->Picture1_MouseDown(2, 0, 10, 10);
    EXPECT_EQ(run->state(), AnimState::Paused);
    clock->seconds = 5;
    w->Picture1_MouseDown(2, 0, 10, 10);
    run->tick();
    EXPECT_NEAR(w->animation()->animTime(), 1.75, 1e-9);
    // Closing the window mid-run ends the run.
    QPointer<AnimationRunner> alive(run);
    w->close();
    w.reset();
    EXPECT_TRUE(!alive || alive->state() == AnimState::Finished);
}

TEST_F(TwoUnitWindowTest, FormatButtonsSetTrackingAndSeparations) {
    auto w = open();
    w->Command(cmd::Animation)->click();
    w->Check2(choice::Activate)->setChecked(true);
    // "Parallel": "From Start", "Activate" cleared, the angles emptied, 2D/3D offered.
    w->Option7(choice::Parallel)->click();
    EXPECT_TRUE(w->Option6(choice::FromStart)->isChecked());
    EXPECT_FALSE(w->Check2(choice::Activate)->isChecked());
    EXPECT_TRUE(w->Label(Angle1Input)->caption().isEmpty());
    EXPECT_FALSE(w->Frame(panel::Dimension)->isHidden());
    EXPECT_TRUE(w->Frame(panel::Angles)->isHidden());
    EXPECT_FALSE(w->Frame(panel::Separation)->isHidden());
    test::TypeOver(*w, InitialSeparationInput, "25");
    EXPECT_NEAR(w->animationSetup().initialSeparation, 25, 1e-12);
    // "360": "To Impact", the three separation inputs "0", the scenery offered.
    w->Option7(choice::Format360)->click();
    EXPECT_TRUE(w->Option6(choice::ToImpact)->isChecked());
    for (int i : {InitialSeparationInput, PauseSeparationInput, ReactionTimeInput})
        EXPECT_EQ(w->Label(i)->caption(), "0") << i;
    EXPECT_EQ(w->animationSetup().initialSeparation, 0);
    EXPECT_TRUE(w->Frame(panel::Dimension)->isHidden());
    EXPECT_FALSE(w->Frame(panel::Scenery)->isHidden());
    EXPECT_TRUE(w->Frame(panel::Separation)->isHidden());
    EXPECT_EQ(w->editLabelIndex(), Angle1Input);
    // An obstruction distance of 0 hides its style and bearing; a negative one shows them.
    for (const char* d : {"0", "-5"}) {
        test::TypeOver(*w, ObstructionDistanceInput, QString::fromLatin1(d));
        EXPECT_EQ(w->Frame(panel::ObstructionStyle)->isHidden(), QByteArray(d) == "0") << d;
    }
}

TEST_F(TwoUnitWindowTest, AnimationRunsInBothFormatsToItsEnd) {
    currentClock() = clock;
    auto w = open();
    movingUnits(*w);
    for (int format : {choice::Format360, choice::Parallel}) {
        w->Command(cmd::Animation)->click();
        w->Option7(format)->click();
        w->Command(cmd::AnimationExecute)->click();
        ASSERT_EQ(w->runner()->state(), AnimState::Running) << format;
        EXPECT_EQ(w->panel360->isVisible(), format == choice::Format360);
        EXPECT_EQ(w->panelParallel->isVisible(), format == choice::Parallel);
        clock->advance(1);
        w->runner()->tick();
        // The run's read-outs, and the panels over the picture show them.
        const AnimationReadouts& r = w->animation()->readouts();
        EXPECT_FALSE(r.panelParallel[0].isEmpty() && r.panel360[2].isEmpty());
        for (int i = 0; i < int(r.panel360.size()); ++i) {
            EXPECT_EQ(w->Readout360(i)->text(), r.panel360[size_t(i)]) << i;
            EXPECT_EQ(w->ReadoutParallel(i)->text(), r.panelParallel[size_t(i)]) << i;
        }
        clock->advance(5);
        w->runner()->tick();
        EXPECT_EQ(w->runner()->state(), AnimState::Finished) << format;
        EXPECT_TRUE(w->animation()->finished());
        w->ReturnToInputs();
    }
}

TEST_F(TwoUnitWindowTest, NewRunEndsTheOldOne) {
    currentClock() = clock;
    auto w = open();
    movingUnits(*w);
    w->Command(cmd::Animation)->click();
    w->Command(cmd::AnimationExecute)->click();
    const TwoUnitAnimation* first = w->animation();
    clock->seconds = 0.5;
    w->runner()->tick();
    w->Command(cmd::AnimationExecute)->click();
    EXPECT_NE(w->animation(), first);
    EXPECT_EQ(w->runner()->state(), AnimState::Running);
    EXPECT_EQ(w->runner()->frames(), 0);
}

TEST_F(TwoUnitWindowTest, BadTableEntriesShowTheMessage) {
    auto w = open();
    constantUnits(*w);
    const char* totals[] = {"", "0", "abc", "1e308"};
    for (const char* total : totals) {
        w->Command(cmd::TimeTable)->click();
        test::TypeOver(*w, TableTotalInput, QString::fromLatin1(total));
        test::TypeOver(*w, TableIntervalInput, "0");
        prompter->answers.push_back(0);
        w->Command(cmd::TablesExecute)->click();
        ASSERT_FALSE(prompter->shown.empty()) << total;
        EXPECT_EQ(prompter->shown.back().text, "Insufficient Variable Data") << total;
        EXPECT_FALSE(w->Frame(panel::TableView)->isVisible());
        EXPECT_TRUE(w->Frame(panel::Unit1Inputs)->isVisible());
    }
    // Closure before any table: its own message.
    auto fresh = open();
    prompter->answers.push_back(0);
    fresh->Command(cmd::Closure)->click();
    EXPECT_EQ(prompter->shown.back().text, "Time or Distance must be run prior to Closure");
    EXPECT_FALSE(fresh->Frame(panel::Closure)->isVisible());
}

// "Time" with the interval blank runs its table at .5 s, the box left blank; a Distance
// table after it keeps that interval; an interval typed and emptied again is none, so
// Closure asks for a table first.
TEST_F(TwoUnitWindowTest, ABlankIntervalOfATimeTableRunsAtHalfASecond) {
    auto w = open();
    movingUnits(*w);
    w->Command(cmd::TimeTable)->click();
    EXPECT_EQ(w->Label(TableIntervalInput)->caption(), "");
    EXPECT_EQ(w->panelValues().TableInterval, 0.5);
    w->Command(cmd::Distance1Table)->click();
    EXPECT_EQ(w->panelValues().TableInterval, 0.5);
    w->Command(cmd::Closure)->click();
    EXPECT_TRUE(w->Frame(panel::Closure)->isVisible());
    test::TypeOver(*w, TableIntervalInput, "2");
    test::TypeOver(*w, TableIntervalInput, "");
    EXPECT_EQ(w->panelValues().TableInterval, 0);
    w->Command(cmd::ClosureCancel)->click();
    prompter->answers.push_back(0);
    w->Command(cmd::Closure)->click();
    EXPECT_EQ(prompter->shown.back().text, "Time or Distance must be run prior to Closure");
}

TEST_F(TwoUnitWindowTest, DistanceTableBeyondAStopSkipsWhatCannotBeFormed) {
    auto w = open();
    movingUnits(*w);  // unit 2 stops after its distance
    ASSERT_TRUE(w->Result.solved());
    w->Option4(choice::StartTogether)->click();  // started together: after its stop unit 2 goes on at 0 ft/s
    w->Command(cmd::Distance2Table)->click();
    const double stop = w->Result.unit(2).distance.or0();
    test::TypeOver(*w, TableTotalInput, NumberText(2 * stop).trimmed());
    test::TypeOver(*w, TableIntervalInput, NumberText(stop / 2).trimmed());
    w->Command(cmd::TablesExecute)->click();
    ASSERT_TRUE(w->Frame(panel::TableView)->isVisible());
    EXPECT_EQ(cell(*w, 1, 1), ".0000");
    EXPECT_FALSE(cell(*w, 3, 6).isEmpty());  // the stop itself
    // Past the stop the unit never gets there: no time is shown for those rows.
    for (int column : {1, 6}) EXPECT_TRUE(cell(*w, 5, column).isEmpty()) << column;
}

TEST_F(TwoUnitWindowTest, KeysWalkTheInputsAndStayInRange) {
    auto w = open();
    w->Option3(1)->click();
    ASSERT_EQ(w->editLabelIndex(), UnitLabelIndex(1, SpeedInitialInput));
    for (int i = 0; i < 40; ++i) {
        test::PressKey(w->TextS, Qt::Key_Up);
        EXPECT_GE(w->editLabelIndex(), 1);
        EXPECT_LE(w->editLabelIndex(), InputCount);
    }
    w->Label_Click(TimeScaleInput);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), UnitLabelIndex(1, SpeedInitialInput));
}

TEST_F(TwoUnitWindowTest, GraphReadsOutTheUpperBand) {
    auto w = open();
    movingUnits(*w);
    w->Command(cmd::Graphics)->click();
    w->Command(cmd::GraphExecute)->click();
    ASSERT_TRUE(w->Picture1->isVisible());
    // The still graph runs no animation.
    EXPECT_TRUE(!w->runner() || w->runner()->state() == AnimState::Finished);
    const double W = w->Picture1->Width(), H = w->Picture1->Height();
    w->Picture1_MouseMove(0, 0, 0, H / 4);
    double total = w->Result.unit(1).time.or0();
    EXPECT_EQ(w->readout->time()->text(), FmtSeconds(total, currentSettings()).text);
    w->Picture1_MouseMove(0, 0, W, H / 4);
    EXPECT_EQ(Val(w->readout->time()->text()), 0);
    // The middle button returns to the inputs.
    w->Picture1_MouseDown(4, 0, 1, 1);
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_TRUE(w->Frame(panel::Unit1Inputs)->isVisible());
}

}  // namespace
}  // namespace molvane::tdmv
