// The card side of the SMAC window as a user meets it: typed into with real keys, a
// deck edited, saved and read back, the units, the calculators, a wheel table and the
// vehicle import.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <algorithm>

#include "core/card_deck.h"
#include "core/case_file.h"
#include "core/handover.h"
#include "core/handover_flags.h"
#include "core/keypad.h"
#include "core/module_registry.h"
#include "core/prompter.h"
#include "core/vehicle_programs.h"
#include "smac/deck/deck_files.h"
#include "smac/deck/deck_reader.h"
#include "smac/deck/deck_units.h"
#include "smac/editor/card_editor.h"
#include "smac/editor/wheel_tables.h"
#include "smac/window/smac_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "vehicles/transfer/tests/lookup_stand_in.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::smac {
namespace {

class SmacEditorTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        currentPrompter() = prompter;
        handoverFlags().AutoLoadOn = false;
    }
    std::unique_ptr<frmSMAC> open() {
        auto w = test::OpenWindow<frmSMAC>(1300, 760);
        w->activateWindow();
        return w;
    }
    // Types `text` into card field `index` with real keys.
    static void type(frmSMAC& w, int index, const QString& text) { test::TypeOver(w, index, text); }
    static double value(const frmSMAC& w, int index) { return w.Case.CardValues[std::size_t(index)]; }
};

TEST_F(SmacEditorTest, TypedFieldsReachTheCardModelAndTheDeckReadsBack) {
    auto w = open();
    EXPECT_EQ(test::TypeIntoInput(*w, field::A1, QStringLiteral("40")), w->TextS);
    type(*w, field::B1, QStringLiteral("60"));
    type(*w, field::XF1, QStringLiteral("100"));
    type(*w, field::XR1, QStringLiteral("-70"));
    type(*w, 2, QStringLiteral("12"));
    EXPECT_EQ(value(*w, field::A1), 40);
    EXPECT_EQ(w->Label8(1)->text(), "100");  // A1 + B1
    EXPECT_EQ(w->Label8(2)->text(), "170");  // XF1 + |XR1|
    // A number no card field can carry stands as typed with its reason, keystroke by
    // keystroke too, and no length is formed of a shorter text's value ("1e3").
    type(*w, field::A1, QStringLiteral("1e308"));
    EXPECT_EQ(w->Label(field::A1)->caption(), "1e308");
    EXPECT_EQ(w->Label(field::A1)->toolTip(), CardFieldLimitReason());
    EXPECT_EQ(w->Label8(1)->text(), "");
    type(*w, field::A1, QStringLiteral("40"));
    EXPECT_NE(w->Label(field::A1)->toolTip(), CardFieldLimitReason());
    // The restitution constants carry any number a deck reads back (with a power of
    // ten in the deck), up to 1e300, and show one of 301 digits with its power of ten
    // again; 1e308 would be a deck that does not open again, so it is not taken.
    for (int i = field::C0V1; i <= field::C0V2 + 2; ++i) {
        type(*w, i, QStringLiteral("1e300"));
        EXPECT_EQ(value(*w, i), 1e300);
        EXPECT_EQ(w->Label(i)->caption(), "1e300") << i;
        w->refresh();
        EXPECT_EQ(w->Label(i)->caption(), "1e+300") << i;
        type(*w, i, QStringLiteral("1e308"));
        EXPECT_EQ(w->Label(i)->caption(), "1e308") << i;
        EXPECT_EQ(w->Label(i)->toolTip(), CardFieldLimitReason(i));
        type(*w, i, QStringLiteral("0"));
    }
    type(*w, field::C0V1, QStringLiteral("-2.5e-30"));
    EXPECT_EQ(w->Label(field::C0V1)->caption(), "-2.5e-30");
    type(*w, field::C0V1, QStringLiteral(".0017547"));
    EXPECT_EQ(w->Label(field::C0V1)->caption(), ".0017547");
    EXPECT_EQ(value(*w, 2), 12);
    EXPECT_EQ(w->Label(2)->caption(), "12");
    type(*w, 2, QStringLiteral(" "));
    EXPECT_EQ(w->Label(2)->caption(), "0");
    EXPECT_EQ(value(*w, 2), 0);

    // The pad's "-" starts a new number and shows alone until a digit follows.
    w->Label_Click(field::PSI10);
    w->CommandNP_Click(keypad::Minus);
    EXPECT_EQ(w->Label(field::PSI10)->caption(), "-");
    w->CommandNP_Click(5);
    EXPECT_EQ(value(*w, field::PSI10), -5);

    // Saved and read again, the deck holds what was typed.
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("typed"))));
    auto again = open();
    ASSERT_TRUE(again->loadCase(path(QStringLiteral("typed.si5"))));
    EXPECT_EQ(value(*again, field::A1), 40);
    EXPECT_EQ(value(*again, field::XF1), 100);
    EXPECT_EQ(again->Label(field::PSI10)->caption(), "-5");
    EXPECT_EQ(again->Label8(2)->text(), "170");
}

TEST_F(SmacEditorTest, EnterDownAndUpWalkTheFieldsOnShow) {
    auto w = open();
    auto press = [&](int from, Qt::Key key) {
        w->Label_Click(from);
        test::PressKey(w->TextS, key);
        return w->editLabelIndex();
    };
    w->Option2(0)->click();  // one vehicle
    EXPECT_FALSE(w->Label(23)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(7)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame(2)->title(), "C(2) V1 - Initial Conditions");
    EXPECT_EQ(press(22, Qt::Key_Down), 29);
    EXPECT_EQ(press(73, Qt::Key_Return), 0);
    EXPECT_EQ(press(0, Qt::Key_Up), 73);
    EXPECT_EQ(press(37, Qt::Key_Tab), 47);
    w->Option2(1)->click();
    EXPECT_TRUE(w->Frame(7)->isVisibleTo(w.get()));
    EXPECT_EQ(w->Frame(2)->title(), "C(2) V1 / C(3) V2 - Initial Conditions");
    EXPECT_EQ(press(86, Qt::Key_Down), 0);
    EXPECT_EQ(press(0, Qt::Key_Up), 86);
}

// Enter down the cards of a window smaller than they are: the page follows the input
// edited, so the keys typed next go into an input in sight.
TEST_F(SmacEditorTest, ThePageFollowsTheInputEditedOffScreen) {
    auto w = test::OpenWindow<frmSMAC>(900, 420);
    w->Option2(1)->click();
    auto* scroll = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
    ASSERT_NE(scroll, nullptr);
    w->Label_Click(0);
    bool walkedOffTheFirstScreen = false;
    for (int step = 0; step < 60; ++step) {
        test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
        ValueLabel* edited = w->Label(w->editLabelIndex());
        ASSERT_NE(edited, nullptr);
        const QRect inView(edited->mapTo(scroll->viewport(), QPoint(0, 0)), edited->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(inView)) << w->editLabelIndex();
        walkedOffTheFirstScreen = walkedOffTheFirstScreen || scroll->verticalScrollBar()->value() > 0 ||
                                  scroll->horizontalScrollBar()->value() > 0;
    }
    EXPECT_TRUE(walkedOffTheFirstScreen);
}

// With no run loaded, a fit typed into the animation view waits for the next play: the
// view stays, and every key goes into the input clicked, none into a card field.
TEST_F(SmacEditorTest, AFitTypedWithNoRunKeepsTheViewAndItsKeys) {
    auto w = open();
    for (const FormView& v : w->layoutViews())
        if (v.name == QLatin1String("animation view")) v.show();
    ASSERT_TRUE(w->State.AnimationViewOn);
    const double before = value(*w, 2);
    test::TypeIntoInput(*w, rin::FitScale, QStringLiteral("45"));
    EXPECT_TRUE(w->State.AnimationViewOn);
    EXPECT_EQ(w->Label(rin::FitScale)->caption(), "45");
    EXPECT_EQ(w->editLabelIndex(), rin::FitScale);
    EXPECT_EQ(value(*w, 2), before);
}

// Vehicle 2's restitution is kept in the deck, but no run uses it: typed, each field
// says so, itself and no other, also once editing moved on; a deck read says nothing.
TEST_F(SmacEditorTest, ARestitutionNoRunUsesSaysSoWhileTyped) {
    auto w = open();
    w->Option2(1)->click();
    test::TypeIntoInput(*w, field::C0V2, QStringLiteral("-100"));
    test::PressKey(w->TextS, Qt::Key_Return);
    ASSERT_EQ(w->editLabelIndex(), field::C0V2 + 1);
    EXPECT_EQ(w->bindings().inputNote(field::C0V2), V2RestitutionUnusedNote);
    EXPECT_EQ(w->bindings().inputNote(field::C0V2 + 1), "");
    EXPECT_EQ(w->bindings().reasonOnShow(field::C0V2).toStdString(),
              "V2 Restitution - C0: " + V2RestitutionUnusedNote.toStdString());
    for (int i = field::C0V2 + 1; i <= field::C0V2 + 2; ++i) {
        type(*w, i, QStringLiteral(".05"));
        EXPECT_EQ(w->bindings().inputNote(i), V2RestitutionUnusedNote) << i;
    }
    type(*w, field::C0V1, QStringLiteral(".05"));
    EXPECT_EQ(w->bindings().inputNote(field::C0V1), "");
    // A text that holds no number there says that alone.
    type(*w, field::C0V2, QStringLiteral("12e"));
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->bindings().inputNote(field::C0V2), "Not a number");
    prompter->answers = {answer::Ok};
    ASSERT_FALSE(w->saveCase(QStringLiteral("LastFile")));
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith("Nothing was saved")) << prompter->shown[0].text.toStdString();
    type(*w, field::C0V2, QStringLiteral(".04"));
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("v2"))));
    ASSERT_TRUE(w->loadCase(path(QStringLiteral("v2.si5"))));
    for (int i = field::C0V2; i <= field::C0V2 + 2; ++i) EXPECT_EQ(w->bindings().inputNote(i), "") << i;
    EXPECT_EQ(w->bindings().noteLineText(), "");
}

// The interval changes of C(1) are kept in the deck, but the run's input has no card for
// them: one line in their panel says so, within the panel's rows, and nothing on the
// message line; typed, they are saved and reopen as typed.
TEST_F(SmacEditorTest, TheIntervalChangesSayOnceInTheirPanelThatNoRunUsesThem) {
    auto w = open();
    QWidget* panel = w->Frame(panel::ProgramControl);
    ASSERT_NE(w->IntervalChangesNote, nullptr);
    EXPECT_EQ(w->IntervalChangesNote->parentWidget(), panel);
    EXPECT_TRUE(w->IntervalChangesNote->isVisibleTo(w.get()));
    EXPECT_EQ(w->IntervalChangesNote->text(), IntervalChangesUnusedNote);
    int rowsRight = 0;
    for (int i = 1; i <= 16; ++i) rowsRight = std::max(rowsRight, w->Label(i)->geometry().right());
    EXPECT_LE(w->IntervalChangesNote->geometry().right(), rowsRight);
    test::TypeOver(*w, {{9, "1.5"}, {10, ".01"}});
    for (int i : {9, 10}) EXPECT_EQ(w->bindings().inputNote(i), "") << i;
    EXPECT_EQ(w->bindings().noteLineText(), "");
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("intervals"))));
    auto fresh = open();
    ASSERT_TRUE(fresh->loadCase(path(QStringLiteral("intervals.si5"))));
    EXPECT_EQ(fresh->Label(9)->caption().trimmed(), "1.5");
    EXPECT_EQ(fresh->Label(10)->caption().trimmed(), ".01");
}

// A number too wide for its 8-column card field stands as typed with its reason while
// it is typed, once left with Enter or Tab, and after a re-display; the field holds no
// number, and a number typed over it takes the reason away.
TEST_F(SmacEditorTest, ANumberTooWideForItsCardSaysSoAsLongAsItStands) {
    const QString reason = CardFieldLimitReason();
    for (int f : {field::FMASS1, 21, field::A1})
        for (const char* text : {"1e40", "123456789", "1e9"})
            for (Qt::Key leave : {Qt::Key_Return, Qt::Key_Tab}) {
                SCOPED_TRACE(testing::Message() << f << " " << text << " " << leave);
                auto w = open();
                type(*w, f, QStringLiteral("40"));
                test::TypeIntoInput(*w, f, QString::fromLatin1(text));
                const QString said = w->bindings().inputName(f) + QStringLiteral(": ") + reason;
                EXPECT_EQ(w->bindings().reasonOnShow(f), said);
                test::PressKey(w->TextS, leave);
                EXPECT_NE(w->editLabelIndex(), f);
                EXPECT_EQ(w->Label(f)->caption(), text);
                EXPECT_EQ(w->bindings().reasonOnShow(f), said);
                EXPECT_TRUE(w->bindings().holdsTextThatIsNoNumber(f));
                EXPECT_EQ(value(*w, f), 40);
                w->refresh();
                EXPECT_EQ(w->Label(f)->caption(), text);
                EXPECT_EQ(w->bindings().reasonOnShow(f), said);
                type(*w, f, QStringLiteral("45"));
                EXPECT_TRUE(w->bindings().reasonOnShow(f).isEmpty());
                EXPECT_FALSE(w->cardHoldsNoNumber());
            }
}

// A click on the page beside any control ends the editing: "2", a click on a panel's
// empty room, "77" leaves the field at 2, and the keys typed after the click go into no
// input; the next click on a field edits it.
TEST_F(SmacEditorTest, AClickOnThePageBackgroundEndsTheEdit) {
    auto w = open();
    QGroupBox* panel = w->Frame(panel::Dimensions);
    for (QWidget* background : {static_cast<QWidget*>(panel), static_cast<QWidget*>(w->CardColumns)}) {
        test::TypeIntoInput(*w, field::A1, QStringLiteral("2"));
        // A point of the panel that no control covers.
        QPoint empty(panel->width() - 3, panel->height() - 3);
        if (background == w->CardColumns)
            empty = w->CardColumns->mapFromGlobal(panel->mapToGlobal(QPoint(0, 0))) - QPoint(0, 2);
        ASSERT_EQ(background->childAt(empty), nullptr);
        QTest::mouseClick(background, Qt::LeftButton, {}, empty);
        test::TypeKeys(test::FocusedControl(*w), QStringLiteral("77"));
        EXPECT_EQ(value(*w, field::A1), 2);
        EXPECT_EQ(w->Label(field::A1)->caption(), "2");
        EXPECT_FALSE(w->TextS->isVisible());
        for (int i : w->Label.indices())
            if (i != field::A1 && w->Label(i)->caption().contains(QStringLiteral("77"))) ADD_FAILURE() << i;
        test::TypeIntoInput(*w, field::B1, QStringLiteral("60"));
        EXPECT_EQ(value(*w, field::B1), 60);
        EXPECT_EQ(w->Label8(1)->text(), "62");
    }
    // "12e" is complete once the click ends its edit: no number.
    test::TypeIntoInput(*w, field::A1, QStringLiteral("12e"));
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(panel->width() - 3, panel->height() - 3));
    EXPECT_EQ(w->bindings().inputNote(field::A1), "Not a number");
}

// Each press shows the deck in the next system, every field cut to the configured
// decimals (1.23456 shows 1.2345, 3500 lb some 1587.6 kg, never with 15 digits), the
// values kept whole: the page stands no wider for it, and three presses bring the
// values typed back.
TEST_F(SmacEditorTest, UnitButtonCyclesAndThreePressesRestoreTheValues) {
    auto w = test::OpenWindow<frmSMAC>(1300, 740);
    w->activateWindow();
    type(*w, field::XCP10, QStringLiteral("12.5"));
    type(*w, 21, QStringLiteral("30"));
    type(*w, field::FMASS1, QStringLiteral("3500"));
    type(*w, field::TF, QStringLiteral("1.23456"));
    type(*w, field::A1, QStringLiteral("45.3"));
    const int wide = w->width();
    w->Command2(1)->click();
    EXPECT_EQ(w->Command2(1)->text(), "Original");
    EXPECT_EQ(w->Command2(2)->text(), "Original");  // whichever button was pressed
    EXPECT_EQ(w->UnitLabel(field::XCP10)->text(), "(in)");
    EXPECT_EQ(w->Label(field::XCP10)->caption(), "150");
    EXPECT_EQ(w->Label(field::TF)->caption(), "1.2345");
    EXPECT_EQ(value(*w, field::TF), 1.23456);
    EXPECT_EQ(w->editLabelIndex(), 1);
    w->Command2(1)->click();
    EXPECT_EQ(w->UnitLabel(field::FMASS1)->text(), "(kg)");
    EXPECT_TRUE(w->Label(field::FMASS1)->caption().startsWith(QStringLiteral("1587.")));
    for (int i : w->Label.indices()) {
        if (i <= LastField && !IsCdcField(i) && !IsRestitutionConstant(i)) {
            EXPECT_LE(w->Label(i)->caption().section(u'.', 1).size(), 4) << i;
        }
    }
    QApplication::processEvents();
    EXPECT_LE(w->width(), wide);
    w->Command2(1)->click();
    EXPECT_EQ(w->Command2(1)->text(), "Default");
    EXPECT_NEAR(value(*w, field::XCP10), 12.5, 1e-9);
    EXPECT_NEAR(value(*w, 21), 30, 1e-9);
    EXPECT_NEAR(value(*w, field::FMASS1), 3500, 1e-9);
    EXPECT_EQ(w->Label(field::FMASS1)->caption(), "3500");
}

// Restitution constants far below the shown decimals keep their digits on screen in
// every unit system and after the round back (they read .046, .0017 and 0).
TEST_F(SmacEditorTest, SmallConstantsShowTheirDigitsThroughTheUnitSystems) {
    auto w = open();
    const std::pair<int, const char*> typed[] = {
        {field::C0V1, ".046612"}, {field::C0V1 + 1, ".0017547"}, {field::C0V1 + 2, ".0000425"}};
    for (const auto& [i, t] : typed) type(*w, i, QString::fromLatin1(t));
    for (int press = 1; press <= 3; ++press) {
        w->Command2(1)->click();
        for (const auto& [i, t] : typed) EXPECT_EQ(w->Label(i)->caption(), t) << i << " after press " << press;
    }
    EXPECT_EQ(w->Command2(1)->text(), "Default");
}

TEST_F(SmacEditorTest, AlambOutsideItsRangeIsMarkedAndReturnsToPlain) {
    auto w = open();
    type(*w, field::DELRHO, QStringLiteral(".1"));
    type(*w, field::AKV1, QStringLiteral("40"));
    type(*w, field::AKV2, QStringLiteral("20"));
    type(*w, field::ALAMB, QStringLiteral("20"));
    ValueLabel* alamb = w->Label(field::ALAMB);
    EXPECT_TRUE(alamb->bold());
    EXPECT_EQ(alamb->toolTip(), "Exceeds Maximum 'Recommended' Differiential (10)");
    type(*w, field::ALAMB, QStringLiteral("6"));
    EXPECT_FALSE(alamb->bold());
    EXPECT_EQ(alamb->toolTip(), AlambTip);
}

// In the "#Entries" state a count above 50 stands as typed, held to 50, and says so on
// the window; once left it shows the 50 it holds. Typed on to "1e400", it stands as
// typed, too large to take, with its reason. A count left as "12e" is no number and
// keeps its text and reason while editing goes on in the next field.
TEST_F(SmacEditorTest, EntriesAreCappedInTheEntriesState) {
    auto w = open();
    ASSERT_FALSE(w->Check2(1)->isChecked());  // "#Entries"
    const QString held = QStringLiteral("Held to its limit, 50 used");
    type(*w, field::TINCQ1, QStringLiteral("75"));
    EXPECT_EQ(w->TextS->text(), "75");
    EXPECT_EQ(value(*w, field::TINCQ1), 50);
    EXPECT_EQ(w->bindings().reasonOnShow(field::TINCQ1), w->bindings().inputName(field::TINCQ1) + ": " + held);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Label(field::TINCQ1)->caption(), "50");
    EXPECT_EQ(w->bindings().inputNote(field::TINCQ1), "");
    EXPECT_EQ(value(*w, field::TINCQ1), 50);
    type(*w, field::TINCQ1, QStringLiteral("1e400"));
    EXPECT_EQ(w->TextS->text(), "1e400");
    EXPECT_EQ(w->Label(field::TINCQ1)->caption(), "1e400");
    EXPECT_TRUE(w->bindings().reasonOnShow(field::TINCQ1).contains("Too large a number: not taken"));
    type(*w, field::TINCQ1, QStringLiteral("12e"));
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_NE(w->editLabelIndex(), field::TINCQ1);
    EXPECT_EQ(w->Label(field::TINCQ1)->caption(), "12e");
    EXPECT_EQ(w->bindings().inputNote(field::TINCQ1), "Not a number");
    EXPECT_EQ(w->Label8(1)->text(), "0");  // the lengths read no table field
    w->Check2(1)->click();                 // "T-Intvl"
    EXPECT_EQ(w->Check2(1)->text(), "T-Intvl");
    type(*w, field::TINCQ1, QStringLiteral("12.7"));
    w->Check2(1)->click();  // back to "#Entries": a whole count
    EXPECT_EQ(w->Check2(1)->text(), "#Entries");
    EXPECT_EQ(w->Label(field::TINCQ1)->caption(), "12");
    EXPECT_EQ(value(*w, field::TINCQ1), 12);
}

TEST_F(SmacEditorTest, TyreStiffnessCalculator) {
    auto w = open();
    const std::pair<int, const char*> typed[] = {{47, "-100"}, {48, "-100"}, {49, "-120"}, {50, "-120"},
                                                 {29, "40"},   {30, "60"},   {33, "3000"}};
    for (const auto& [i, t] : typed) type(*w, i, QString::fromLatin1(t));
    w->Command7(0)->click();
    EXPECT_TRUE(w->Frame4->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label(CalculatorInput)->caption(), ".1454");
    type(*w, CalculatorInput, QStringLiteral(".1"));
    w->Command7(6)->click();
    // What the calculator puts in its inputs, each row holds.
    const auto held = [&](int k) { return w->bindings().inputField(CalculatorInput + k)->kept(); };
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(w->Label(CalculatorInput + k)->caption(), "-148.5") << k;
        EXPECT_EQ(held(k), Quantity(-148.5)) << k;
    }
    EXPECT_EQ(w->Label(CalculatorInput)->caption(), ".1");
    EXPECT_EQ(value(*w, 47), -100);  // nothing reaches the card before Transfer
    // A margin typed ".2,5" is no number, as a word is none, not .2.
    const auto stiffnessFor = [&](const char* margin) {
        type(*w, CalculatorInput, QString::fromLatin1(margin));
        w->Command7(6)->click();
        QStringList s;
        for (int k = 1; k <= 4; ++k) s << w->Label(CalculatorInput + k)->caption();
        return s;
    };
    // A margin that is no number (".2,5" is not .2) computes no stiffness: they stay as
    // the margin before gave them, and the margin says why.
    const QStringList ofLeading = stiffnessFor(".2");
    EXPECT_NE(ofLeading, stiffnessFor(".1"));
    stiffnessFor(".2");
    for (const char* text : {".2,5", "abc"}) {
        EXPECT_EQ(stiffnessFor(text), ofLeading) << text;
        EXPECT_EQ(w->Label(CalculatorInput)->caption(), QString::fromLatin1(text));
        EXPECT_TRUE(w->bindings().reasonOnShow(CalculatorInput).contains(QStringLiteral("Not a number"))) << text;
    }
    type(*w, CalculatorInput, QStringLiteral(".1"));
    w->Command7(6)->click();
    type(*w, CalculatorInput, QStringLiteral("0"));
    w->Command7(6)->click();
    EXPECT_EQ(w->Label(CalculatorInput + 3)->caption(), "-99");
    // A stiffness that is no number gives no static margin and is not transferred: its
    // card keeps the stiffness it had.
    type(*w, CalculatorInput + 2, QStringLiteral("1.2.3"));
    w->Command7(5)->click();
    EXPECT_EQ(w->Label(CalculatorInput)->caption(), QString());
    EXPECT_TRUE(held(0).blank());
    // The calculator is no part of the deck: its text stops no Save.
    EXPECT_TRUE(w->saveCase(path(QStringLiteral("calculator"))));
    w->Command7(4)->click();
    EXPECT_EQ(value(*w, 47), -148.5);
    EXPECT_EQ(value(*w, 48), -100);
    EXPECT_EQ(value(*w, 50), -99);
    EXPECT_EQ(w->Case.DeckValues[50], -99);
    // The calculator works with the a, b and mass it copied as it opened, until it opens
    // again: the margin of the stiffness held with a of 40 and b of 60.
    for (int k = 1; k <= 4; ++k)
        type(*w, CalculatorInput + k, k <= 2 ? QStringLiteral("-100") : QStringLiteral("-120"));
    type(*w, field::A1, QStringLiteral("60"));
    w->Command7(5)->click();
    EXPECT_EQ(w->Label(CalculatorInput)->caption(), ".1454");
    EXPECT_EQ(w->Label2(calc::AxleA)->text(), "40");
    w->Command7(0)->click();
    EXPECT_EQ(w->Label2(calc::AxleA)->text(), "60");
    EXPECT_NE(w->Label(CalculatorInput)->caption(), ".1454");
}

TEST_F(SmacEditorTest, YawInertiaTransferKeepsTheValueThroughAUnitSwitch) {
    auto w = open();
    const std::pair<int, const char*> typed[] = {{33, "3864"}, {35, "80"}, {36, "100"}, {37, "70"}};
    for (const auto& [i, t] : typed) type(*w, i, QString::fromLatin1(t));
    w->Command5(0)->click();
    EXPECT_EQ(w->Label10(4)->text(), "120.0");
    EXPECT_EQ(w->Label10(16)->text(), "10.0");
    EXPECT_EQ(w->Label10(13)->text(), "31000.0");
    w->Command5(1)->click();
    EXPECT_EQ(value(*w, field::FIZ1), 31000);
    for (int press = 0; press < 3; ++press) w->Command2(1)->click();
    EXPECT_EQ(w->Label(field::FIZ1)->caption(), "31000");
}

// While a card field holds text that is no number the window shows nothing computed
// from the card case (the derived lengths, the yaw inertia), and the field says why;
// typed a number again, or shown from a deck, the field gives the results back.
TEST_F(SmacEditorTest, TextThatIsNoNumberInACardFieldShowsNoDerivedResults) {
    auto w = open();
    const std::pair<int, const char*> typed[] = {{field::A1, "40"},   {field::B1, "60"}, {field::XF1, "100"},
                                                 {field::XR1, "-70"}, {33, "3864"},      {field::YS1, "70"}};
    for (const auto& [i, t] : typed) type(*w, i, QString::fromLatin1(t));
    ASSERT_EQ(w->Label8(1)->text(), "100");
    ASSERT_EQ(w->Label8(2)->text(), "170");
    auto lengths = [&] {
        QStringList l;
        for (int k = 1; k <= 4; ++k) l << w->Label8(k)->text();
        return l;
    };
    const QStringList shown = lengths();

    // A field none of the lengths reads leaves them standing, and the yaw inertia
    // panel with them.
    type(*w, 2, QStringLiteral("2"));
    type(*w, 2, QStringLiteral("abc"));
    EXPECT_TRUE(w->cardHoldsNoNumber());
    EXPECT_TRUE(w->bindings().holdsTextThatIsNoNumber());
    EXPECT_EQ(lengths(), shown);
    EXPECT_FALSE(w->bindings().reasonOnShow(2).isEmpty());
    w->Command5(0)->click();
    EXPECT_EQ(w->Label10(8)->text(), "170");
    w->Command5(3)->click();
    // A field a length is the sum of blanks that length alone; one the inertia is
    // computed from blanks that vehicle's values, and the panel transfers none of them.
    const std::pair<int, QStringList> blanks[] = {{field::B1, {"", "170", shown[2], shown[3]}},
                                                  {field::XR1, {"100", "", shown[2], shown[3]}},
                                                  {field::YS1, shown}};
    for (const auto& [f, expected] : blanks) {
        SCOPED_TRACE(f);
        const double before = value(*w, f);
        type(*w, f, QStringLiteral("abc"));
        EXPECT_EQ(lengths(), expected);
        if (f != field::B1) {
            w->Command5(0)->click();
            for (int i : {4, 8, 10, 13, 16}) EXPECT_EQ(w->Label10(i)->text(), QString()) << i;
            EXPECT_FALSE(w->Label10(5)->text().isEmpty());
            w->Command5(1)->click();
            EXPECT_EQ(value(*w, field::FIZ1), 0);
            w->Command5(3)->click();
        }
        type(*w, f, PlainNumberText(before));
    }

    // Nor is a text that only begins with a number. Typed key by key, "12abc", "12,5",
    // "1.2.3" and "inf" hold no number, nor the 12 or 1.2 their first keys typed: the
    // field keeps the 2 it held before, and the text stands with its reason, also after
    // Enter and a click on the field again.
    for (const char* text : {"12abc", "12,5", "1.2.3", "inf"}) {
        type(*w, 2, QString::fromLatin1(text));
        test::PressKey(w->TextS, Qt::Key_Return);
        QTest::mouseClick(w->Label(2), Qt::LeftButton);
        EXPECT_EQ(w->editLabelIndex(), 2);
        EXPECT_EQ(w->Label(2)->caption(), QString::fromLatin1(text));
        EXPECT_TRUE(w->cardHoldsNoNumber()) << text;
        EXPECT_EQ(value(*w, 2), 2) << text;
        EXPECT_TRUE(w->bindings().reasonOnShow(2).contains(QStringLiteral("Not a number"))) << text;
    }
    // A run says which field holds the text and starts nothing.
    prompter->answers.push_back(0);
    w->Command_Click(cmd::Run);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.startsWith(QStringLiteral("Max. Simulation Time: Not a number")))
        << prompter->shown[0].text.toStdString();
    EXPECT_FALSE(w->State.EngineRunning);
    type(*w, 2, QStringLiteral("12"));
    EXPECT_FALSE(w->cardHoldsNoNumber());
    EXPECT_TRUE(w->bindings().reasonOnShow(2).isEmpty());
    EXPECT_EQ(lengths(), shown);
    type(*w, field::A1, QStringLiteral("abc"));
    EXPECT_EQ(lengths(), (QStringList{"", "170", shown[2], shown[3]}));
    type(*w, field::A1, QStringLiteral("40"));
    EXPECT_EQ(lengths(), shown);
    w->Command5(0)->click();
    EXPECT_EQ(w->Label10(8)->text(), "170");
    EXPECT_FALSE(w->Label10(13)->text().isEmpty());
    w->Command5(3)->click();

    // A deck read shows every field from the deck: none holds the typed text any more,
    // and no reason stands.
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("lengths"))));
    type(*w, field::B1, QStringLiteral("abc"));
    EXPECT_EQ(lengths()[0], "");
    ASSERT_TRUE(w->loadCase(path(QStringLiteral("lengths.si5"))));
    EXPECT_FALSE(w->cardHoldsNoNumber());
    EXPECT_EQ(lengths(), shown);
    EXPECT_TRUE(w->bindings().inputNote(field::B1).isEmpty());
    EXPECT_FALSE(w->bindings().holdsTextThatIsNoNumber());
    // The unit button shows the deck again: the text stands with its reason, the field
    // holding no number in any unit system.
    type(*w, field::B1, QStringLiteral("abc"));
    EXPECT_EQ(value(*w, field::B1), 60);
    for (int press = 0; press < 3; ++press) w->Command2(1)->click();
    EXPECT_TRUE(w->cardHoldsNoNumber());
    EXPECT_EQ(w->bindings().inputNote(field::B1), "Not a number");
    EXPECT_EQ(w->Label(field::B1)->caption(), "abc");
    EXPECT_EQ(lengths()[0], "");
    type(*w, field::B1, QStringLiteral("60"));
    EXPECT_EQ(w->Label8(1)->text(), "100");
    EXPECT_EQ(w->Label8(2)->text(), "170");
}

TEST_F(SmacEditorTest, WheelTableFixedIntervalAndStoredCells) {
    auto w = open();
    w->Check2(1)->click();  // "T-Intvl"
    type(*w, 55, QStringLiteral("0"));
    type(*w, 56, QStringLiteral(".3"));
    type(*w, 57, QStringLiteral(".1"));
    w->Command1(1)->click();
    EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame(1)->isVisibleTo(w.get()));
    EXPECT_EQ(w->WheelTablePageRows, 4);
    EXPECT_EQ(w->Case.table(1).count(), 4);
    EXPECT_EQ(w->Label7->text(), "Page 1  of  1");
    EXPECT_EQ(w->editLabelIndex(), TableCellInput(1, 1));
    test::TypeOverSelection(w->TextS, QStringLiteral("-100"));
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), TableCellInput(1, 2));
    test::TypeOverSelection(w->TextS, QStringLiteral("x"));
    // One reader for a typed cell, as for every input: "1,000" is no number with its
    // reason while it is typed and after, and keeps the entry; "1D3" is 1000 as it
    // reads while typed.
    test::PressKey(w->TextS, Qt::Key_Return);
    test::TypeOverSelection(w->TextS, QStringLiteral("1,000"));
    EXPECT_TRUE(w->bindings().inputNote(TableCellInput(1, 3)).contains(QStringLiteral("without a comma")));
    test::PressKey(w->TextS, Qt::Key_Return);
    test::TypeOverSelection(w->TextS, QStringLiteral("1D3"));
    EXPECT_TRUE(w->bindings().inputNote(TableCellInput(1, 4)).isEmpty());
    // Down a column, then on to the top of the next (the times are not typed here);
    // Up back.
    w->Label_Click(TableCellInput(1, 4));
    test::PressKey(w->TextS, Qt::Key_Down);
    EXPECT_EQ(w->editLabelIndex(), TableCellInput(2, 1));
    test::PressKey(w->TextS, Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), TableCellInput(1, 4));
    // A number too large for the cell's columns is refused for that reason.
    test::TypeOver(*w, TableCellInput(2, 1), QStringLiteral("123456789"));
    w->Label_Click(TableCellInput(1, 1));
    prompter->answers = {answer::Ok};
    w->Command1(0)->click();
    EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame(1)->isVisibleTo(w.get()));
    const auto& e = w->Case.table(1).entries;
    EXPECT_EQ(e[0].rf, -100);
    EXPECT_EQ(e[0].lf, 0);
    EXPECT_EQ(e[1].rf, 0);
    EXPECT_EQ(e[2].rf, 0);
    EXPECT_EQ(e[3].rf, 1000);
    EXPECT_NEAR(e[3].time, 0.3, 1e-12);
    // "x", "1,000" and the number too large kept the entries' values, each named with
    // its own reason.
    ASSERT_EQ(w->MarkedCells.size(), 3u);
    ASSERT_FALSE(prompter->shown.empty());
    const QStringList said = prompter->shown.back().text.split(u'\r');
    EXPECT_EQ(said.value(0), "These cells keep the values they held, shown again:");
    EXPECT_EQ(said.value(1), "Entry 1 LF: " + CardFieldLimitReason());
    EXPECT_EQ(said.value(2), "Entry 2 RF: Not a number");
    EXPECT_TRUE(said.value(3).startsWith("Entry 3 RF: Not a number (type it without a comma"))
        << said.value(3).toStdString();
    EXPECT_FALSE(prompter->shown.back().text.contains("no number"));

    // 0 to 1.49 by .01: 150 entries on two pages.
    type(*w, 56, QStringLiteral("1.49"));
    type(*w, 57, QStringLiteral(".01"));
    w->Command1(1)->click();
    EXPECT_EQ(w->Case.table(1).count(), 150);
    EXPECT_EQ(w->Label7->text(), "Page  1  of  2");
    w->Command1(11)->click();
    EXPECT_EQ(w->WheelTablePageRows, 50);
    EXPECT_EQ(w->Label3(1)->text(), "101");
    EXPECT_EQ(w->Case.table(1).entries[0].rf, -100);  // kept through the resize
    EXPECT_FALSE(w->TableLimitNote->isVisibleTo(w.get()));
    w->Command1(0)->click();

    // 0 to 2 by .01 lays out 201 times; the table holds 200 and says so while it shows.
    type(*w, 56, QStringLiteral("2"));
    w->Command1(1)->click();
    EXPECT_EQ(w->Case.table(1).count(), 200);
    EXPECT_TRUE(w->TableLimitNote->isVisibleTo(w.get()));
    EXPECT_EQ(w->TableLimitNote->text(),
              "Wheel Forces - Vehicle 1 holds 200 entries at most: its times end at 1.99, "
              "before V1 Wheel Forces Maximum (2).");
    w->Command1(0)->click();
    type(*w, 56, QStringLiteral("1.99"));
    w->Command1(1)->click();
    EXPECT_FALSE(w->TableLimitNote->isVisibleTo(w.get()));
    w->Command1(0)->click();
}

// In a window as small as a laptop's document area gives it, the table's cells scroll
// under its time lines and commands, which stay in sight; each cell is as wide as its
// eight columns from the start, so typing widens nothing; a cell scrolled away by hand
// takes the editing with it.
TEST_F(SmacEditorTest, TheTableScrollsUnderCommandsThatStayInSight) {
    auto w = test::OpenWindow<frmSMAC>(1220, 490);
    w->activateWindow();
    w->Check2(1)->click();  // "T-Intvl"
    type(*w, 56, QStringLiteral("1.49"));
    type(*w, 57, QStringLiteral(".01"));
    w->Command1(tablecmd::OpenTable)->click();
    QApplication::processEvents();
    auto* cells = w->Label(TableCellInput(1, 1))->parentWidget();
    auto* scroll = qobject_cast<QScrollArea*>(cells->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    const auto inSight = [&](QWidget* c) { return w->rect().contains(QRect(c->mapTo(w.get(), QPoint()), c->size())); };
    ASSERT_TRUE(scroll->verticalScrollBar()->isVisible()) << w->height();
    for (int i : {tablecmd::Close, tablecmd::NextPage}) EXPECT_TRUE(inSight(w->Command1(i))) << i;
    // It opens at its first entry: the entry numbers and the first times in sight. The
    // heads and the numbers stay in sight as the cells scroll, beside their cells.
    EXPECT_EQ(scroll->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(inSight(w->Label3(1)));
    EXPECT_TRUE(inSight(w->Label(TableCellInput(0, 1))));
    const auto y = [&](QWidget* c) { return c->mapTo(w.get(), QPoint()).y(); };
    QLabel* head = nullptr;
    for (QLabel* l : w->Frame1->findChildren<QLabel*>())
        if (l->text() == QLatin1String("RF") && l->isVisibleTo(w.get())) head = l;
    ASSERT_NE(head, nullptr);
    const QPoint headAt = head->mapTo(w.get(), QPoint()), numberAt = w->Label3(1)->mapTo(w.get(), QPoint());
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) bar->setValue(bar->maximum());
    QApplication::processEvents();
    EXPECT_EQ(head->mapTo(w.get(), QPoint()).y(), headAt.y());
    EXPECT_EQ(w->Label3(1)->mapTo(w.get(), QPoint()).x(), numberAt.x());
    for (int r : {1, 12, 25}) EXPECT_EQ(y(w->Label3(r)), y(w->Label(TableCellInput(1, r)))) << r;
    EXPECT_EQ(head->mapTo(w.get(), QPoint()).x() - headAt.x(),
              -(scroll->horizontalScrollBar()->value() - scroll->horizontalScrollBar()->minimum()));
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()}) bar->setValue(bar->minimum());
    QApplication::processEvents();
    w->Label_Click(TableCellInput(1, 1));
    const int wide = cells->width(), cellWide = w->Label(TableCellInput(1, 1))->width();
    test::TypeOverSelection(w->TextS, QStringLiteral("-9999999"));
    test::PressKey(w->TextS, Qt::Key_Return);
    test::TypeOverSelection(w->TextS, QStringLiteral("99999999"));
    QApplication::processEvents();
    EXPECT_EQ(w->Label(TableCellInput(1, 1))->width(), cellWide);
    EXPECT_EQ(cells->width(), wide);
    // Enter walks down the column: the cell edited is scrolled into sight.
    for (int r = 2; r < 25; ++r) test::PressKey(w->TextS, Qt::Key_Return);
    ASSERT_EQ(w->editLabelIndex(), TableCellInput(1, 25));
    QApplication::processEvents();
    const QWidget* last = w->Label(TableCellInput(1, 25));
    EXPECT_TRUE(scroll->viewport()->rect().contains(QRect(last->mapTo(scroll->viewport(), QPoint()), last->size())));
    EXPECT_TRUE(w->TextS->isVisible());
    EXPECT_TRUE(inSight(w->Command1(tablecmd::Close)));
    scroll->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    QApplication::processEvents();
    EXPECT_FALSE(w->TextS->isVisible());
    EXPECT_EQ(w->Case.table(1).entries[0].rf, -9999999);
    EXPECT_EQ(w->Case.table(1).entries[1].rf, 99999999);
    w->Command1(tablecmd::Close)->click();

    // A table of three entries fills one group of columns: nothing to scroll across.
    type(*w, 56, QStringLiteral(".2"));
    type(*w, 57, QStringLiteral(".1"));
    w->Command1(tablecmd::OpenTable)->click();
    QApplication::processEvents();
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    w->Command1(tablecmd::Close)->click();
}

// A table whose time fields lay out no row opens no window: the cards stay, the
// message line says why, naming the field, and the reset panel still offers the table.
TEST_F(SmacEditorTest, ATableWithoutEntriesSaysWhyAndStaysOffered) {
    const struct {
        const char *begin, *end, *step;
        const char* said;
    } tables[] = {
        {"0", ".3", "0", "Wheel Forces - Vehicle 1 has no entries to show: V1 Wheel Forces Intvl / # is 0"},
        {".5", ".3", ".1",
         "Wheel Forces - Vehicle 1 has no entries to show: V1 Wheel Forces Initial lies past V1 Wheel Forces "
         "Maximum"},
        {"-.5", "-.2", ".1",
         "Wheel Forces - Vehicle 1 has no entries to show: its times up to V1 Wheel Forces Maximum lie before 0"},
    };
    {
        // A fresh window's table, opened without a time field edited: the page stays
        // where it was, the editing goes to the field the reason names, and the reset
        // panel offers the table.
        auto w = test::OpenWindow<frmSMAC>(1220, 490);
        auto* page = w->findChild<QScrollArea*>(QStringLiteral("PageScroll"));
        ASSERT_NE(page, nullptr);
        QApplication::processEvents();
        page->ensureWidgetVisible(w->Command1(tablecmd::OpenTable));
        QApplication::processEvents();
        const int scrolled = page->verticalScrollBar()->value();
        w->Command1(tablecmd::OpenTable)->click();
        QApplication::processEvents();
        EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
        EXPECT_EQ(w->editLabelIndex(), ThirdTimeField(1));
        EXPECT_LE(std::abs(page->verticalScrollBar()->value() - scrolled), 40);
        EXPECT_TRUE(w->Command1(tablecmd::ResetTable)->isVisibleTo(w.get()));
        EXPECT_EQ(w->bindings().noteLineText(),
                  "Wheel Forces - Vehicle 1 has no entries to show: V1 Wheel Forces Intvl / # is 0");
    }
    for (const auto& t : tables) {
        SCOPED_TRACE(t.said);
        auto w = open();
        w->Check2(1)->click();  // "T-Intvl"
        type(*w, 55, QString::fromLatin1(t.begin));
        type(*w, 56, QString::fromLatin1(t.end));
        type(*w, 57, QString::fromLatin1(t.step));
        ASSERT_TRUE(w->Command1(tablecmd::ResetTable)->isVisibleTo(w.get()));
        w->Command1(tablecmd::ResetTable)->click();
        EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
        EXPECT_TRUE(w->Frame(panel::WheelTables)->isVisibleTo(w.get()));
        EXPECT_EQ(w->bindings().noteLineText(), t.said);
        EXPECT_TRUE(w->Command1(tablecmd::ResetTable)->isVisibleTo(w.get()));
        // Mended, the table opens and the word goes.
        type(*w, 55, QStringLiteral("0"));
        type(*w, 56, QStringLiteral(".3"));
        type(*w, 57, QStringLiteral(".1"));
        EXPECT_EQ(w->bindings().noteLineText(), "");
        w->Command1(tablecmd::OpenTable)->click();
        EXPECT_TRUE(w->Frame1->isVisibleTo(w.get()));
        EXPECT_EQ(w->WheelTablePageRows, 4);
        w->Command1(tablecmd::Close)->click();
    }
}

// A table's entry is written in 8 columns as a card field is, and takes what they
// hold by the same rule: a wider number stands with the card field's reason, keeps
// the entry and is saved nowhere.
TEST_F(SmacEditorTest, ACellTakesWhatItsEightColumnsHold) {
    auto w = open();
    w->Check2(1)->click();  // "T-Intvl"
    type(*w, 56, QStringLiteral(".1"));
    type(*w, 57, QStringLiteral(".1"));
    w->Command1(1)->click();
    const int cell = TableCellInput(1, 1);
    ASSERT_EQ(w->editLabelIndex(), cell);
    test::TypeOverSelection(w->TextS, QStringLiteral("-250"));
    for (const char* text : {"1e40", "123456789", "-12345678", "1e9"}) {
        SCOPED_TRACE(text);
        test::TypeOver(*w, cell, QString::fromLatin1(text));
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->Label(cell)->caption(), text);
        EXPECT_EQ(w->bindings().inputNote(cell), CardFieldLimitReason());
        EXPECT_EQ(w->Case.table(1).entries[0].rf, -250);
        prompter->shown.clear();
        prompter->answers = {answer::Ok};
        EXPECT_FALSE(w->saveCase(path(QStringLiteral("wide"))));
        ASSERT_EQ(prompter->shown.size(), 1u);
        EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("Entry 1 RF")));
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("wide.si5"))));
    }
    for (const char* text : {"99999999", "-9999999"}) {
        test::TypeOver(*w, cell, QString::fromLatin1(text));
        EXPECT_TRUE(w->bindings().inputNote(cell).isEmpty()) << text;
        EXPECT_EQ(w->Case.table(1).entries[0].rf, QString::fromLatin1(text).toDouble());
    }
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("wide"))));
    EXPECT_TRUE(readFile(QStringLiteral("wide.si5")).contains("-9999999"));
}

// A cell's reason goes when its cause goes: with the table closed (the cell keeps its
// entry and says so), with another deck opened over the table, and so in every view
// after.
TEST_F(SmacEditorTest, ACellsReasonGoesWithTheTable) {
    auto w = open();
    w->Check2(1)->click();  // "T-Intvl"
    type(*w, 56, QStringLiteral(".2"));
    type(*w, 57, QStringLiteral(".1"));
    ASSERT_TRUE(w->saveCase(path(QStringLiteral("table"))));
    for (const bool byDeck : {false, true}) {
        SCOPED_TRACE(byDeck ? "another deck opened" : "the table closed");
        w->Command1(1)->click();
        ASSERT_EQ(w->editLabelIndex(), TableCellInput(1, 1));
        test::TypeOverSelection(w->TextS, QStringLiteral("-5"));
        test::PressKey(w->TextS, Qt::Key_Return);
        test::TypeOverSelection(w->TextS, QStringLiteral("1,5"));
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_TRUE(w->bindings().noteLineText().startsWith(QStringLiteral("Entry 2 RF: Not a number")))
            << w->bindings().noteLineText().toStdString();
        prompter->answers = {answer::Ok};
        if (byDeck)
            ASSERT_TRUE(w->loadCase(path(QStringLiteral("table.si5"))));
        else
            w->Command1(tablecmd::Close)->click();
        EXPECT_FALSE(w->Frame1->isVisibleTo(w.get()));
        EXPECT_EQ(w->bindings().noteLineText(), "");
        EXPECT_TRUE(w->bindings().inputNote(TableCellInput(1, 2)).isEmpty());
        EXPECT_TRUE(w->noNumberInputs().empty());
        EXPECT_EQ(w->Case.table(1).entries[1].rf, 0);  // the entry it had
        w->Command(cmd::Scene)->click();
        EXPECT_EQ(w->bindings().noteLineText(), "");
        w->LeaveGraphicsView();
    }
    prompter->answers.clear();
}

// A cell emptied by hand (Delete, or a blank typed) or by a clearing key holds 0 and
// shows it once the edit box moves on, as an emptied card field does; the deck and a
// fresh window hold the same 0.
TEST_F(SmacEditorTest, AnEmptiedCellShowsTheZeroItHolds) {
    for (const char* emptied : {"", " "}) {
        SCOPED_TRACE(std::string("typed '") + emptied + "'");
        auto w = open();
        w->Check2(1)->click();  // "T-Intvl"
        type(*w, 56, QStringLiteral(".1"));
        type(*w, 57, QStringLiteral(".1"));
        w->Command1(tablecmd::OpenTable)->click();
        const int cell = TableCellInput(1, 1);
        ASSERT_EQ(w->editLabelIndex(), cell);
        test::TypeOverSelection(w->TextS, QStringLiteral("45"));
        test::PressKey(w->TextS, Qt::Key_Return);
        test::TypeOver(*w, cell, QString::fromLatin1(emptied));
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_NE(w->editLabelIndex(), cell);
        EXPECT_EQ(w->Label(cell)->caption(), "0");
        EXPECT_EQ(w->Case.table(1).entries[0].rf, 0);
        EXPECT_TRUE(w->bindings().inputNote(cell).isEmpty());
        w->Command1(tablecmd::Close)->click();
        ASSERT_TRUE(w->saveCase(path(QStringLiteral("emptied"))));
        auto again = open();
        ASSERT_TRUE(again->loadCase(path(QStringLiteral("emptied.si5"))));
        again->Command1(tablecmd::OpenTable)->click();
        EXPECT_EQ(again->Label(cell)->caption(), "0");
        again->Command1(tablecmd::Close)->click();
    }
}

TEST_F(SmacEditorTest, ClearingKeysAskFirst) {
    auto w = open();
    w->Check2(1)->click();
    type(*w, 56, QStringLiteral(".2"));
    type(*w, 57, QStringLiteral(".1"));
    w->Command1(1)->click();
    for (int r = 1; r <= 3; ++r) type(*w, TableCellInput(2, r), QStringLiteral("5"));
    w->Label_Click(TableCellInput(2, 1));
    prompter->answers = {answer::Cancel};
    test::PressKey(w->TextS, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(w->Label(TableCellInput(2, 2))->caption(), "5");
    EXPECT_EQ(w->Case.table(1).entries[1].lf, 5);
    prompter->answers = {answer::Ok};
    test::PressKey(w->TextS, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(w->Label(TableCellInput(2, 1))->caption(), "5");
    // A cleared cell holds 0 and shows it.
    for (int r : {2, 3}) {
        EXPECT_EQ(w->Label(TableCellInput(2, r))->caption(), "0") << r;
        EXPECT_EQ(w->Case.table(1).entries[std::size_t(r - 1)].lf, 0) << r;
    }
    // The cell being edited is cleared with its row: its box shows the 0 it holds.
    w->Label_Click(TableCellInput(3, 2));
    test::TypeOverSelection(w->TextS, QStringLiteral("-1"));
    prompter->answers = {answer::Ok};
    test::PressKey(w->TextS, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(w->editLabelIndex(), TableCellInput(3, 2));
    EXPECT_EQ(w->TextS->text(), "0");
    EXPECT_EQ(w->Case.table(1).entries[1].rr, 0);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->Case.table(1).entries[1].rr, 0);
    EXPECT_EQ(w->Label(TableCellInput(3, 2))->caption(), "0");
    prompter->answers = {answer::Ok};
    test::PressKey(w->TextS, Qt::Key_F2);
    EXPECT_TRUE(prompter->shown.back().text.startsWith("Click on Block to Select.\r\rUse [Enter]"));
    w->Command1(0)->click();
    EXPECT_EQ(w->Case.table(1).entries[0].lf, 5);
    EXPECT_EQ(w->Case.table(1).entries[2].lf, 0);
}

TEST_F(SmacEditorTest, DragFactorLandsInTheFieldItsOptionChose) {
    auto w = open();
    w->Option8(72)->click();
    ASSERT_TRUE(TransferAdf(0.55));
    AdfFormClosed(true);
    w->refresh();
    EXPECT_EQ(value(*w, 72), 0.55);
    EXPECT_EQ(value(*w, 71), 0);
    EXPECT_FALSE(w->Option8(72)->isChecked());
}

TEST_F(SmacEditorTest, OptionPagesAndDamageSides) {
    auto w = open();
    w->Command(cmd::Options)->click();
    EXPECT_TRUE(w->Frame24->isVisibleTo(w.get()));
    w->Command(cmd::NextPage)->click();
    w->Command(cmd::NextPage)->click();
    EXPECT_TRUE(w->Frame(10)->isVisibleTo(w.get()));
    EXPECT_FALSE(w->TextS->isVisible());
    // A damage code is a word: kept as typed, with no note that it is no number.
    type(*w, 87, QStringLiteral("FDEW"));
    EXPECT_EQ(w->Case.CdcCodes[0], "FDEW");
    EXPECT_EQ(w->Label(87)->caption(), "FDEW");
    EXPECT_TRUE(w->bindings().inputNote(87).isEmpty());
    w->Option7(6)->click();  // vehicle 2 "Rear"
    EXPECT_EQ(w->Case.DamageSides[1], DamageSide::Rear);
    w->Command(cmd::CancelPages)->click();
    EXPECT_FALSE(w->Frame(10)->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Command(cmd::Options)->isVisibleTo(w.get()));
}

QByteArray ExchangeFile() {
    QStringList items = {"4.2", "Test Car", "t", "t",  "t",   "t", "t", "3000", "0", "55",
                         "t",   "180",      "t", "70", "100", "0", "t", "60",   "62"};
    for (int i = 20; i <= 39; ++i) items << "t";
    items << "1700";
    return items.join("\r\n").toLatin1();
}

TEST_F(SmacEditorTest, VehicleImportFromAnExchangeFileAndTheLookUp) {
    QDir(folder()).mkdir(QStringLiteral("vehicles"));
    vehiclePrograms().VehicleProgramsFolder = path(QStringLiteral("vehicles"));
    writeFile(QStringLiteral("vehicles/ASVeh1.4N6"), ExchangeFile());
    auto w = open();
    w->Command2(1)->click();
    w->Command2(1)->click();  // METRIC
    w->Command3(5)->click();
    EXPECT_EQ(w->LabelAS(1)->text(), "Test Car");
    w->CommandAS(1)->click();
    EXPECT_TRUE(w->Command3(0)->isVisibleTo(w.get()));
    w->Command3(1)->click();  // into vehicle 2
    EXPECT_EQ(value(*w, field::FMASS2), 1360.8);
    EXPECT_EQ(value(*w, field::B2), 55 * 25.4);
    EXPECT_EQ(value(*w, field::A2), 45 * 25.4);
    EXPECT_EQ(value(*w, field::XF2), 85 * 25.4);
    EXPECT_EQ(w->State.VehicleNames[1], "Test Car");
    EXPECT_FALSE(w->Command3(0)->isVisibleTo(w.get()));

    // The look-up's transfer file: the look-up window opens with this window's request.
    test::LookupStandIn lookup(*currentModules());
    VehicleTransferValues v;
    v.description = "2001 Make Model";
    v.W = 3864, v.L = 180, v.B = 70, v.WB = 100, v.OF = 40, v.TF = 60, v.TR = 62, v.a = 45;
    CaseWriter t;
    WriteSmacTransfer(t, v);
    writeFile(SmacTransferName, t.bytes());
    w->Command3(2)->click();
    EXPECT_EQ(lookup.request(), daz_request::Smac);
    w->Command3(0)->click();
    EXPECT_EQ(value(*w, field::A1), 45 * 25.4);
    EXPECT_EQ(value(*w, field::YS1), 70 * 25.4);
}

TEST_F(SmacEditorTest, AVehicleProgramThatCannotStartSaysSo) {
    vehiclePrograms().VehicleProgramsFolder = path(QStringLiteral("nowhere"));
    auto w = open();
    w->setProgramRunner([](const ProcessStart&) { return 0; });
    w->Command3(5)->click();
    prompter->answers = {answer::Ok};
    w->CommandAS(0)->click();
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains("ZezoVadur was not found"));
}

}  // namespace
}  // namespace molvane::smac
