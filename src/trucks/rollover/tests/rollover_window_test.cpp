#include "trucks/rollover/rollover_window.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <cerrno>
#include <memory>

#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/handover_flags.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::rol {
namespace {

class RolloverWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        test::MolvaneTest::SetUp();
        useImperial();
    }
    // M/H with f/s beside it, inches and feet, pounds.
    void useImperial() {
        Settings& s = currentSettings();
        for (int off : {opt::Metric, opt::SpeedKph, opt::Speed2Mps, opt::Kilograms}) s.set(off, 0);
        for (int on : {opt::Imperial, opt::Pounds}) s.set(on, 1);
        s.set(opt::SpeedFps, 0);
        s.set(opt::SpeedMph, 1);
        s.set(opt::Speed2Mph, 0);
        s.set(opt::Speed2Fps, 1);
        s.Gravity = GravityFor(s);
    }
    void useMetric() {
        Settings& s = currentSettings();
        for (auto [off, on] : {std::pair{opt::Imperial, opt::Metric}, std::pair{opt::SpeedMph, opt::SpeedKph},
                               std::pair{opt::Speed2Fps, opt::Speed2Mps}, std::pair{opt::Pounds, opt::Kilograms}}) {
            s.set(off, 0);
            s.set(on, 1);
        }
        s.Gravity = GravityFor(s);
    }
    static std::unique_ptr<frmROLLOVER> open() { return test::OpenWindow<frmROLLOVER>(1200, 700); }
    // The truck, typed with keys (inches and feet, or the same in cm and m).
    static void typeTruck(frmROLLOVER& w, bool metric = false) {
        const char* imperial[] = {"", "96", "96", "2", "30", "80", "40", "0", "500"};
        const char* cm[] = {"", "243.84", "243.84", "5.08", "76.2", "203.2", "101.6", "0", "152.4"};
        for (int i = TrackWidth; i <= TurnRadius; ++i)
            test::TypeIntoInput(w, i, QString::fromLatin1(metric ? cm[i] : imperial[i]));
    }
    static bool shows(frmROLLOVER& w, QWidget* c) { return c->isVisibleTo(&w); }
};

TEST_F(RolloverWindowTest, TypedTruckShowsThresholdsSpeedsAndFormulae) {
    auto w = open();
    EXPECT_FALSE(shows(*w, w->Frame(2)));
    QApplication::processEvents();
    const QPoint commands = w->Frame(CommandPanel)->pos();
    const QSize room = w->Frame(OutputPanel)->sizeHint();
    typeTruck(*w);
    ASSERT_TRUE(shows(*w, w->Frame(2)));
    QApplication::processEvents();
    EXPECT_EQ(w->Frame(CommandPanel)->pos(), commands);
    EXPECT_EQ(w->Frame(OutputPanel)->sizeHint(), room);  // the results had their room
    EXPECT_EQ(w->Data(1)->text(), " 96  in");
    EXPECT_EQ(w->Data(7)->text(), " 2.0833  in");
    EXPECT_EQ(w->Data(8)->text(), " 0");
    EXPECT_EQ(w->Data(9)->text(), " 500  ft");
    EXPECT_EQ(w->Data(10)->text(), " .4739");
    EXPECT_EQ(w->Data(11)->text(), " .6739");
    EXPECT_EQ(w->Data(12)->text(), " 59.5595  M/H");
    EXPECT_EQ(w->Data(13)->text(), " 87.354  f/s");
    EXPECT_EQ(w->Data(14)->text(), " 71.0228  M/H");
    EXPECT_EQ(w->Data(15)->text(), " 104.1668  f/s");
    test::TypeIntoInput(*w, Superelevation, QStringLiteral(".05"));
    EXPECT_EQ(w->LabelF2(3)->text(), "RT(L) = .5366 = .5239 / .9763");
    EXPECT_EQ(w->LabelF2(4)->text(), "RT(R) = .7492 = .7239 / .9663");
    EXPECT_EQ(w->LabelF3(1)->text(), "SR(L) = Sqr(500 * 32.2 * .5366)");
    EXPECT_EQ(w->Data(12)->text(), " 63.3778  M/H");
    EXPECT_EQ(w->Data(13)->text(), " 92.9542  f/s");
    EXPECT_EQ(w->LabelF1(3)->text(), "SR(L) = Sqr(TR * accG * RT(L))");
    // "Formulae*" shows the panel and hides it again.
    EXPECT_FALSE(shows(*w, w->FrameF));
    w->Command_Click(3);
    EXPECT_TRUE(shows(*w, w->FrameF));
    w->Command_Click(3);
    EXPECT_FALSE(shows(*w, w->FrameF));
    // The program-wide g is never changed by the computation.
    EXPECT_EQ(currentSettings().Gravity, 32.2);
}

TEST_F(RolloverWindowTest, MetricUnitsAndAReDisplayAfterAChangeOfUnits) {
    useMetric();
    auto w = open();
    typeTruck(*w, true);
    EXPECT_EQ(w->Data(10)->text(), " .4739");
    EXPECT_EQ(w->Data(11)->text(), " .6739");
    EXPECT_EQ(w->Data(12)->text(), " 95.8295  K/H");
    EXPECT_EQ(w->LabelF3(1)->text(), "SR(L) = Sqr(152.4 * 9.81 * .4739)");
    EXPECT_EQ(currentSettings().Gravity, 981 / 2.54 / 12);
    // Back to inches and feet: the inputs are shown again from what they keep.
    useImperial();
    w->refresh();
    EXPECT_EQ(w->Label(TrackWidth)->caption(), "96");
    EXPECT_EQ(w->Label(TurnRadius)->caption(), "500");
    EXPECT_EQ(w->Data(12)->text(), " 59.5595  M/H");
}

TEST_F(RolloverWindowTest, FailingCasesHideTheOutputAndEmptyTheirFormulaLines) {
    auto w = open();
    typeTruck(*w);
    ASSERT_FALSE(w->LabelF3(1)->text().isEmpty());
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("\b"));
    EXPECT_FALSE(shows(*w, w->Frame(2)));
    EXPECT_TRUE(w->LabelF2(3)->text().isEmpty());
    EXPECT_TRUE(w->LabelF3(1)->text().isEmpty());
    EXPECT_TRUE(w->Data(12)->text().isEmpty());
    EXPECT_EQ(w->bindings().noteLineText(), "C/M Vertical: Missing");
    EXPECT_EQ(currentSettings().Gravity, 32.2);
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("80"));
    EXPECT_TRUE(shows(*w, w->Frame(2)));
    EXPECT_EQ(w->Data(10)->text(), " .4739");
    // Bed width 0: no lateral correction, the thresholds still form.
    test::TypeIntoInput(*w, BedWidth, QStringLiteral("0"));
    EXPECT_TRUE(shows(*w, w->Frame(2)));
    EXPECT_EQ(w->Data(7)->text(), " 0  in");
    EXPECT_EQ(w->Data(10)->text(), " 1.1");
    // Clear blanks the inputs and leaves the results; the next keystroke recomputes.
    w->Command_Click(1);
    EXPECT_TRUE(w->Label(TurnRadius)->caption().isEmpty());
    EXPECT_EQ(w->Data(10)->text(), " 1.1");
    test::TypeIntoInput(*w, TrackWidth, QStringLiteral("9"));
    EXPECT_FALSE(shows(*w, w->Frame(2)));
}

TEST_F(RolloverWindowTest, KeysWalkTheInputsAndTheCalculatorOnShow) {
    auto w = open();
    w->Label_Click(TurnRadius);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), TrackWidth);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), TurnRadius);
    // "0" in C/M Vertical opens the count; the walk reaches it after C/M Vertical and
    // goes on from it to C/M Lateral.
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("0"));
    EXPECT_TRUE(shows(*w, w->Frame(5)));
    EXPECT_EQ(w->editLabelIndex(), NumberOfLoads);
    w->Label_Click(CmVertical);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), NumberOfLoads);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), CmLateral);
    w->Label_Click(TurnRadius);
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), TrackWidth);
    // "00" is no request for the calculator.
    w->Command_Click(6);
    w->enterInput(CmLateral, QStringLiteral("00"));
    EXPECT_FALSE(shows(*w, w->Frame(5)));
}

TEST_F(RolloverWindowTest, ImpossibleSizesShowNoResultsAndSayWhy) {
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {
        {TrackWidth, "\b\b", "Track Width: Missing"},
        {TrackWidth, "\b\b0", "Track Width: Must be above 0"},
        {TrackWidth, "\b\b-96", "Track Width: Must be above 0"},
        {BedWidth, "\b\b-1", "Bed Width: Must not be below 0"},
        {CmVertical, "\b\b-80", "C/M Vertical: Must be above 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        typeTruck(*w);
        QApplication::processEvents();
        const QPoint commands = w->Frame(CommandPanel)->pos();
        test::TypeIntoInput(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_FALSE(shows(*w, w->Frame(2)));
        QApplication::processEvents();
        EXPECT_EQ(w->Frame(CommandPanel)->pos(), commands);  // the results' room stays
        for (int d = 1; d <= 15; ++d) EXPECT_TRUE(w->Data(d)->text().isEmpty()) << d;
        EXPECT_TRUE(w->LabelF2(3)->text().isEmpty());
        EXPECT_EQ(w->bindings().noteLineText(), c.note);
        EXPECT_FALSE(w->bindings().inputNote(c.input).isEmpty());
    }
}

// A centre of mass beyond a wheel names the input that put it there: a bed reaching
// far past the track for a C/M on it, the C/M Lateral for one off the bed; the reason
// goes when the cause goes.
TEST_F(RolloverWindowTest, ACentreOfMassOutsideTheTrackNamesItsCause) {
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {{BedWidth, "\b\b200", "Bed Width: Puts the C/M outside the track"},
                 {CmLateral, "\b\b140", "C/M Lateral: Outside the track"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        typeTruck(*w);
        test::TypeIntoInput(*w, c.input, QString::fromLatin1(c.typed));
        EXPECT_FALSE(shows(*w, w->Frame(2)));
        EXPECT_EQ(w->bindings().noteLineText(), c.note);
        test::TypeIntoInput(*w, c.input, c.input == BedWidth ? QStringLiteral("96") : QStringLiteral("40"));
        EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
        EXPECT_EQ(w->Data(10)->text(), " .4739");
    }
}

TEST_F(RolloverWindowTest, WithoutATurnTheThresholdsStandButNoSpeed) {
    // A valid case, then the turn radius emptied, 0 or below: no rollover speed (never
    // "0 M/H"), the thresholds still on show, and the turn radius says why.
    const struct {
        const char* typed;
        const char* note;
    } cases[] = {{"\b\b\b", "Turn Radius: Missing"},
                 {"\b\b\b0", "Turn Radius: Must be above 0"},
                 {"\b\b\b-5", "Turn Radius: Must be above 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        typeTruck(*w);
        test::TypeIntoInput(*w, TurnRadius, QString::fromLatin1(c.typed));
        EXPECT_TRUE(shows(*w, w->Frame(2)));
        EXPECT_EQ(w->Data(10)->text(), " .4739");
        EXPECT_EQ(w->Data(11)->text(), " .6739");
        for (int d = 12; d <= 15; ++d) EXPECT_TRUE(w->Data(d)->text().isEmpty()) << d;
        for (int k = 1; k <= 4; ++k) EXPECT_TRUE(w->LabelF3(k)->text().isEmpty()) << k;
        EXPECT_EQ(w->bindings().noteLineText(), c.note);
        test::TypeIntoInput(*w, TurnRadius, QStringLiteral("\b\b500"));
        EXPECT_EQ(w->Data(12)->text(), " 59.5595  M/H");
        EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    }
}

TEST_F(RolloverWindowTest, AZeroInACentreOfMassInputSaysTheCalculatorFormsIt) {
    // The "0" opens the calculator; until it has formed the centre of mass that input
    // says so, not "Must be above 0" or "Outside the track".
    for (int opener : {CmVertical, CmLateral}) {
        SCOPED_TRACE(opener);
        auto w = open();
        typeTruck(*w);
        test::TypeIntoInput(*w, opener, QStringLiteral("\b\b0"));
        ASSERT_TRUE(shows(*w, w->Frame(5)));
        EXPECT_FALSE(shows(*w, w->Frame(2)));
        const QString name = opener == CmVertical ? QStringLiteral("C/M Vertical") : QStringLiteral("C/M Lateral");
        EXPECT_EQ(w->bindings().noteLineText(), name + ": Computed in the C/M Computation");
        // The calculator forms it from the trailer alone; the note goes with the "0".
        test::TypeIntoInput(*w, NumberOfLoads, QStringLiteral("0"));
        w->Command_Click(4);
        test::TypeIntoInput(*w, EntryWeight, QStringLiteral("20000"));
        test::TypeIntoInput(*w, EntryVertical, QStringLiteral("80"));
        test::TypeIntoInput(*w, EntryLateral, QStringLiteral("40"));
        w->Command_Click(5);
        EXPECT_EQ(w->Label(CmVertical)->caption(), "80");
        EXPECT_EQ(w->Data(10)->text(), " .4739");
        EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    }
    // Cancelled, the "0" in C/M Lateral is a place at the left edge of the bed again.
    auto w = open();
    typeTruck(*w);
    test::TypeIntoInput(*w, CmLateral, QStringLiteral("\b\b0"));
    w->Command_Click(6);
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("80"));
    EXPECT_EQ(w->bindings().noteLineText(), "C/M Lateral: Outside the track");
}

// Clear blanks the eight inputs and changes nothing else, but the reason a "0" gave
// spoke of a value no longer there: it goes.
TEST_F(RolloverWindowTest, ClearTakesAwayTheReasonOfTheValuesItBlanks) {
    auto w = open();
    typeTruck(*w);
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("\b\b0"));
    ASSERT_FALSE(w->bindings().noteLineText().isEmpty());
    w->Command_Click(ClearButton);
    EXPECT_TRUE(w->Label(CmVertical)->caption().isEmpty());
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
}

TEST_F(RolloverWindowTest, TabFromTheCalculatorGoesOnAfterTheInputThatOpenedIt) {
    // A "0" opens the calculator; Tab out of its count goes on below the input that
    // held the "0", so the next values never land in Track Width and Bed Width.
    const struct { int opener, afterCount; } cases[] = {{CmVertical, CmLateral}, {CmLateral, Superelevation}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        auto w = open();
        typeTruck(*w);
        test::TypeIntoInput(*w, c.opener, QStringLiteral("\b\b0"));
        ASSERT_EQ(w->editLabelIndex(), NumberOfLoads);
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), c.afterCount);
        test::TypeKeys(test::FocusedControl(*w), QStringLiteral("7"));
        EXPECT_EQ(w->Label(TrackWidth)->caption(), "96");
        EXPECT_EQ(w->Label(BedWidth)->caption(), "96");
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab, Qt::ShiftModifier);
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(w->editLabelIndex(), c.opener);
        // ... and Tab from it reaches the number of loads again.
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), NumberOfLoads);
    }
    // Without the calculator Tab walks the eight inputs down the column and round.
    auto w = open();
    w->Label_Click(TrackWidth);
    for (int expected : {2, 3, 4, 5, 6, 7, 8, 1}) {
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), expected);
    }
}

TEST_F(RolloverWindowTest, CombinedCentreOfMassFillsBothInputs) {
    auto w = open();
    typeTruck(*w);
    test::TypeIntoInput(*w, CmLateral, QStringLiteral("0"));
    ASSERT_TRUE(shows(*w, w->Frame(5)));
    EXPECT_FALSE(shows(*w, w->Frame(2)));
    test::TypeIntoInput(*w, NumberOfLoads, QStringLiteral("1"));
    w->Command_Click(4);
    ASSERT_TRUE(shows(*w, w->Frame(6)));
    EXPECT_FALSE(shows(*w, w->Frame(5)));
    EXPECT_EQ(w->Label19->text(), "Trailer");
    EXPECT_EQ(w->editLabelIndex(), EntryWeight);
    const auto enter = [&w](const char* weight, const char* vertical, const char* lateral) {
        test::TypeIntoInput(*w, EntryWeight, QString::fromLatin1(weight));
        test::TypeIntoInput(*w, EntryVertical, QString::fromLatin1(vertical));
        test::TypeIntoInput(*w, EntryLateral, QString::fromLatin1(lateral));
        w->Command_Click(5);
    };
    // A weight below 0 is no entry: the trailer is asked for again.
    enter("-20000", "60", "48");
    EXPECT_EQ(w->Label19->text(), "Trailer");
    EXPECT_EQ(w->bindings().noteLineText(), "Weight: Must not be below 0");
    EXPECT_EQ(w->editLabelIndex(), EntryWeight);
    enter("20000", "60", "48");
    EXPECT_EQ(w->Label19->text(), "Load  1");
    EXPECT_TRUE(w->Label(EntryWeight)->caption().isEmpty());
    enter("10000", "90", "40");
    EXPECT_FALSE(shows(*w, w->Frame(6)));
    EXPECT_EQ(w->Label(CmVertical)->caption(), "70");
    EXPECT_EQ(w->Label(CmLateral)->caption(), "45.3333");
    EXPECT_TRUE(shows(*w, w->Frame(2)));
    EXPECT_EQ(w->Data(5)->text(), " 70  in");
    EXPECT_EQ(w->editLabelIndex(), Superelevation);

    // Cancel from the count blanks C/M Vertical, whichever input held the "0".
    test::TypeIntoInput(*w, CmLateral, QStringLiteral("0"));
    w->Command_Click(6);
    EXPECT_FALSE(shows(*w, w->Frame(5)));
    EXPECT_TRUE(w->Label(CmVertical)->caption().isEmpty());
    EXPECT_EQ(w->Label(CmLateral)->caption(), "0");
    EXPECT_EQ(w->editLabelIndex(), CmVertical);
}

TEST_F(RolloverWindowTest, CalculatorRefusesCountsOutOfRangeAndWeightsAddingUpToZero) {
    auto w = open();
    typeTruck(*w);
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("0"));
    for (const char* count : {"-1", "1001"}) {
        test::TypeIntoInput(*w, NumberOfLoads, QString::fromLatin1(count));
        prompter->answers = {answer::Ok};
        w->Command_Click(4);
        EXPECT_TRUE(shows(*w, w->Frame(5)));
        EXPECT_FALSE(shows(*w, w->Frame(6)));
    }
    ASSERT_EQ(prompter->shown.size(), 2u);
    EXPECT_TRUE(prompter->shown[0].text.contains("from 0 to 1000"));
    // 2.5 loads: the trailer and two loads.
    test::TypeIntoInput(*w, NumberOfLoads, QStringLiteral("2.5"));
    w->Command_Click(4);
    EXPECT_EQ(w->Cm.LoadCount, 2);
    // Weights of 0: both inputs stay as they were, and the user is told.
    for (int k = 0; k < 2; ++k) w->Command_Click(5);
    EXPECT_EQ(prompter->shown.size(), 2u);
    prompter->answers = {answer::Ok};
    w->Command_Click(5);
    ASSERT_EQ(prompter->shown.size(), 3u);
    EXPECT_TRUE(prompter->shown[2].text.contains("add up to 0"));
    EXPECT_EQ(w->Label(CmVertical)->caption(), "0");
    EXPECT_EQ(w->Label(CmLateral)->caption(), "40");
    EXPECT_FALSE(shows(*w, w->Frame(6)));
}

TEST_F(RolloverWindowTest, GraphicsCycleBetweenThePanelAndTheWholeWindow) {
    auto w = open();
    typeTruck(*w);
    w->Command_Click(3);
    w->Command_Click(2);
    EXPECT_EQ(w->Graph.GraphMode, 1);
    EXPECT_FALSE(shows(*w, w->FrameF));
    EXPECT_TRUE(shows(*w, w->Picture1(0)));
    // Esc: the whole-window picture, over every panel; the walking keys stop there.
    w->Form_KeyPress(27);
    EXPECT_EQ(w->Graph.GraphMode, 2);
    EXPECT_TRUE(shows(*w, w->Picture1(1)));
    EXPECT_FALSE(shows(*w, w->Picture1(0)));
    EXPECT_FALSE(shows(*w, w->Frame(1)));
    const int editing = w->editLabelIndex();
    w->Form_KeyDown(13, 0);
    EXPECT_EQ(w->editLabelIndex(), editing);
    // Esc again: no picture, the panels back and the edit box on Track Width.
    w->Form_KeyPress(27);
    EXPECT_EQ(w->Graph.GraphMode, 0);
    EXPECT_FALSE(shows(*w, w->Picture1(1)));
    EXPECT_TRUE(shows(*w, w->Frame(1)));
    EXPECT_TRUE(shows(*w, w->Frame(2)));
    EXPECT_EQ(w->editLabelIndex(), TrackWidth);
    // The calculator hides the picture on show.
    w->Command_Click(2);
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("0"));
    EXPECT_FALSE(shows(*w, w->Picture1(0)));
    EXPECT_TRUE(shows(*w, w->Frame(5)));
}

// With the diagram on show, a key that rolls the drawn vehicle (the first one typed into
// an empty Suspension) draws it again and leaves the edit box where the keys go.
TEST_F(RolloverWindowTest, TheDiagramDrawnAgainLeavesTheKeysInTheirInput) {
    auto w = open();
    w->Command_Click(GraphicsButton);
    ASSERT_TRUE(shows(*w, w->Picture1(0)));
    w->Label_Click(TrackWidth);
    for (const char* typed : {"96", "96", "10", "30"}) {
        test::TypeKeys(test::FocusedControl(*w), QString::fromLatin1(typed));
        test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    }
    EXPECT_EQ(w->Label(TrackWidth)->caption(), "96");
    EXPECT_EQ(w->Label(BedWidth)->caption(), "96");
    EXPECT_EQ(w->Label(Suspension)->caption(), "10");
    EXPECT_EQ(w->Label(RollCentre)->caption(), "30");
    EXPECT_TRUE(shows(*w, w->Picture1(0)));
}

// In a document area the formulae, the diagram panel and the calculator make the window
// taller while they show; once one goes the window takes the size its page needs again,
// so no empty band stays below the panels (the typed case shows as it did).
TEST_F(RolloverWindowTest, APanelGoneGivesItsRoomBack) {
    QMdiArea area;
    area.resize(1900, 1000);
    area.show();
    auto* w = new frmROLLOVER;
    QMdiSubWindow* sub = area.addSubWindow(w);
    w->load();
    const auto settle = [] {
        test::SettleLayouts();
        QCoreApplication::processEvents();
        test::SettleLayouts();
    };
    settle();
    typeTruck(*w);
    settle();
    const QSize alone = sub->size();
    const auto click = [&](int command) {
        QTest::mouseClick(w->Command(command), Qt::LeftButton);
        settle();
    };
    click(GraphicsButton);
    ASSERT_TRUE(shows(*w, w->Picture1(0)));
    EXPECT_GT(sub->height(), alone.height());
    click(GraphicsButton);
    EXPECT_EQ(sub->size(), alone);
    click(FormulaeButton);
    ASSERT_TRUE(shows(*w, w->FrameF));
    EXPECT_GT(sub->height(), alone.height());
    click(FormulaeButton);
    EXPECT_EQ(sub->size(), alone);
    // The diagram over the whole window, then back to the inputs with Esc.
    click(GraphicsButton);
    test::PressKey(w->Picture1(0), Qt::Key_Escape);
    settle();
    ASSERT_EQ(w->Graph.GraphMode, 2);
    test::PressKey(w->Picture1(1), Qt::Key_Escape);
    settle();
    EXPECT_EQ(w->Graph.GraphMode, 0);
    EXPECT_EQ(sub->size(), alone);
    // The calculator, opened by a "0" and its count given: Cancel gives the room back.
    test::TypeIntoInput(*w, CmVertical, QStringLiteral("\b\b0"));
    settle();
    ASSERT_TRUE(shows(*w, w->Frame(CountPanel)));
    click(CancelButton);
    EXPECT_EQ(sub->size(), alone);
    EXPECT_EQ(w->Label(TrackWidth)->caption(), "96");
}

TEST_F(RolloverWindowTest, CaseFileRoundTripsAndAForeignFileIsRefused) {
    auto w = open();
    typeTruck(*w);
    test::TypeIntoInput(*w, TurnRadius, QStringLiteral("\b\b\b"));
    ASSERT_TRUE(w->saveCase(path("truck.rol")));
    const QByteArray saved = readFile("truck.rol");
    EXPECT_TRUE(saved.startsWith(" 2000 \r\n 8             8             .166666666666667 "));
    EXPECT_TRUE(saved.endsWith(" 0            -99.9999      "));
    auto again = open();
    ASSERT_TRUE(again->loadCase(path("truck.rol")));
    EXPECT_EQ(again->Label(TrackWidth)->caption(), "96");
    EXPECT_TRUE(again->Label(TurnRadius)->caption().isEmpty());
    EXPECT_EQ(again->Label(Superelevation)->caption(), "0");
    ASSERT_TRUE(again->saveCase(path("again.rol")));
    EXPECT_EQ(readFile("again.rol"), saved);
    // A file that is not a case: refused, naming it; the case stays.
    writeFile("notes.rol", "some words");
    prompter->answers = {answer::Ok};
    EXPECT_FALSE(again->loadCase(path("notes.rol")));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains("notes.rol"));
    EXPECT_EQ(again->Label(TrackWidth)->caption(), "96");
}

// "Save .ROL File" through the Open/Save window; a save that fails keeps the old file
// and says why. Closing with AutoSave on keeps "LastFile.rol", which a new window
// with AutoLoad on shows again.
TEST_F(RolloverWindowTest, SaveButtonKeepsTheOldFileOnFailureAndTheLastCaseComesBack) {
    handoverFlags().AutoSaveOn = true;
    {
        auto w = open();
        typeTruck(*w);
        chooser->answers.push_back(path("truck.rol"));
        w->Command(8)->click();
        EXPECT_EQ(chooser->requests.back().title, "Save Rollover File");
        const QByteArray saved = readFile("truck.rol");
        ASSERT_FALSE(saved.isEmpty());
        test::TypeIntoInput(*w, TurnRadius, QStringLiteral("600"));
        {
            SaveFaultInjection full(SaveStep::Write, ENOSPC);
            prompter->answers.push_back(answer::Ok);
            chooser->answers.push_back(path("truck.rol"));
            w->Command(8)->click();
        }
        EXPECT_EQ(readFile("truck.rol"), saved);
        ASSERT_EQ(prompter->shown.size(), 1u);
        w->close();
    }
    handoverFlags().AutoLoadOn = true;
    auto w = open();
    EXPECT_TRUE(w->caption().endsWith(QStringLiteral("   LastFile.rol")));
    EXPECT_EQ(w->Label(TurnRadius)->caption(), "600");
    EXPECT_EQ(w->Data(10)->text(), " .4739");
}

}  // namespace
}  // namespace molvane::rol
