#include "momentum/pdof/pdof_window.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/keypad.h"
#include "core/module_registry.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/quantity.h"
#include "core/settings.h"
#include "forms/control_colours.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "momentum/linear/linear_momentum_window.h"
#include "support/control_places.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "support/shown_texts.h"

namespace molvane::pdof {
namespace {

class PdofWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        Settings s = Settings::imperialDefaults();
        s.set(opt::Radial, 0);
        s.set(opt::Heading);
        currentSettings() = s;
    }
    static std::unique_ptr<frmPDOF> open() { return test::OpenWindow<frmPDOF>(1200, 800); }
    // Each text typed with real keys; the keys must reach the window's edit box.
    static void type(frmPDOF& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        for (const auto& [index, text] : inputs) {
            QWidget* target = test::TypeIntoInput(w, index, QString::fromUtf8(text));
            EXPECT_EQ(target, w.TextS) << "input " << index;
        }
    }
    static void typeCrossing(frmPDOF& w) {
        type(w, {{W1, "3000"}, {W2, "4000"}, {A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V1, "44"}, {V2, "29.3"}});
    }
    static QString in(frmPDOF& w, int k) { return w.Label(k)->caption(); }
    // Every input and output as it reads.
    static std::string shown(frmPDOF& w) {
        QStringList t;
        for (int k = 1; k <= InputCount; ++k) t << w.Label(k)->caption();
        for (int n = 1; n <= ctl::OutputCount; ++n) t << w.Labelout(n)->text();
        return t.join(u'|').toStdString();
    }
};

TEST_F(PdofWindowTest, OmniSolvesTwoUnknownSpeedsTypedWithKeys) {
    auto w = open();
    typeCrossing(*w);
    EXPECT_DOUBLE_EQ(w->Stored[A1], 180);
    EXPECT_DOUBLE_EQ(w->Stored[A2], 270);
    w->Check1(V3)->click();
    EXPECT_TRUE(in(*w, V3).isEmpty());
    w->Check1(V4)->click();
    EXPECT_EQ(in(*w, V3), "28.8925");
    EXPECT_EQ(in(*w, V4), "25.2748");
    EXPECT_FALSE(w->Check1(V3)->isChecked());  // the solution clears the unknowns
    EXPECT_EQ(w->Label25(2)->text(),
              "V3 = (3000 * Sin(0 - 60) * 44 + 4000 * Sin(90 - 60) * 29.3) / (3000 * Sin(20 - 60))");
    EXPECT_TRUE(w->Result.pdof1.given());
    EXPECT_TRUE(w->Command(ctl::Swap)->isEnabled());
    // Back the other way: V2 and V4 unknown, V3 as found.
    type(*w, {{V3, "28.8925"}});
    w->Check1(V2)->click();
    w->Check1(V4)->click();
    EXPECT_EQ(in(*w, V2), "29.3000");
    EXPECT_TRUE(prompter->shown.empty());
}

// Unknown V3 and V4 ticked before the weights: W2 typed key by key solves them at
// every keystroke ("4" gives V4 -17516.0995 f/s), but the case takes what a keystroke
// solved, and the boxes are unticked, only once the value is complete. So "4000" typed
// key by key shows what it shows pasted whole; Enter, Tab or a click elsewhere then
// stores the solved speeds and unticks the boxes, and the next edit keeps them.
TEST_F(PdofWindowTest, UnknownsSolvedWhileTypingAreStoredOnceTheValueIsComplete) {
    auto prepare = [](frmPDOF& w) {
        type(w, {{A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V1, "44"}, {V2, "29.3"}});
        w.Check1(V3)->click();
        w.Check1(V4)->click();
        type(w, {{W1, "3000"}});
    };
    // Typed whole: pasted at once.
    auto whole = open();
    prepare(*whole);
    test::TypeOver(*whole, W2, QStringLiteral("4000"), 0);
    EXPECT_EQ(in(*whole, V3), "28.8925");
    EXPECT_EQ(in(*whole, V4), "25.2748");
    EXPECT_EQ(whole->Labelout(ctl::Pdof1Output)->text(), " 30.39");
    EXPECT_EQ(whole->Labelout(ctl::Pdof2Output)->text(), "-59.6099");

    enum class Complete { Enter, Tab, Click };
    for (const Complete how : {Complete::Enter, Complete::Tab, Complete::Click}) {
        SCOPED_TRACE(int(how));
        auto w = open();
        prepare(*w);
        QWidget* box = test::TypeIntoInput(*w, W2, QStringLiteral("4"));
        ASSERT_EQ(box, w->TextS);
        // The keystroke's solve shows what it found; the unknowns stay unknown.
        EXPECT_EQ(in(*w, V4), "-17516.0995");
        EXPECT_TRUE(w->Check1(V3)->isChecked());
        EXPECT_TRUE(w->Check1(V4)->isChecked());
        EXPECT_TRUE(w->Case.v4.blank());
        test::TypeKeys(box, QStringLiteral("000"));
        EXPECT_EQ(shown(*w), shown(*whole));
        EXPECT_TRUE(w->Check1(V4)->isChecked());
        // The value complete: the case takes the solved speeds, every digit, and the
        // boxes are unticked; what shows stays.
        if (how == Complete::Enter) test::PressKey(box, Qt::Key_Return);
        if (how == Complete::Tab) test::PressKey(box, Qt::Key_Tab);
        if (how == Complete::Click) {
            // A click on another control takes the focus from the edit box.
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            ASSERT_TRUE(w->TextS->hasFocus());
            QTest::mouseClick(w->Check3, Qt::LeftButton);
        }
        EXPECT_FALSE(w->Check1(V3)->isChecked());
        EXPECT_FALSE(w->Check1(V4)->isChecked());
        EXPECT_NEAR(w->Case.v3.or0(), 28.8925, 1e-4);
        EXPECT_NEAR(w->Case.v4.or0(), 25.2748, 1e-4);
        EXPECT_EQ(shown(*w), shown(*whole));
        // Stored as typed: another W2 keeps V3 and V4 and solves with them.
        type(*w, {{W2, "5000"}});
        EXPECT_EQ(in(*w, V3), "28.8925");
        EXPECT_EQ(in(*w, V4), "25.2748");
    }
    // A case read while a keystroke's solve waits replaces it whole.
    auto other = open();
    typeCrossing(*other);
    type(*other, {{V3, "30"}, {V4, "25"}});
    ASSERT_TRUE(other->SavePdofFile(path("other.pfl")));
    auto waiting = open();
    prepare(*waiting);
    test::TypeIntoInput(*waiting, W2, QStringLiteral("4000"));
    ASSERT_TRUE(waiting->Check1(V3)->isChecked());
    ASSERT_TRUE(waiting->LoadPdofFile(path("other.pfl")));
    waiting->refresh();
    EXPECT_EQ(in(*waiting, V3), "30");
    EXPECT_EQ(in(*waiting, V4), "25");
    // A value typed and completed at "4" is the case the user meant: its speeds stay.
    auto early = open();
    prepare(*early);
    type(*early, {{W2, "4\r"}});
    EXPECT_FALSE(early->Check1(V4)->isChecked());
    EXPECT_EQ(in(*early, V4), "-17516.0995");
    EXPECT_TRUE(prompter->shown.empty());
}

// A blank input counts as 0 in the solve, and a blank A1 showing its hint too: what the
// unknowns solve to from one shows, but it is no value the case takes, whatever
// completes the typing. The boxes stay ticked and the message line names the blank
// input, so the case typed in any order ends with the same values: V3 and Enter
// before V4 solved V1 28.1907 and V2 7.6954 from a V4 of 0 and kept them.
TEST_F(PdofWindowTest, WhatIsSolvedFromABlankInputIsNotKept) {
    auto typeInOrder = [](frmPDOF& w, std::initializer_list<std::pair<int, const char*>> inputs) {
        for (const auto& [k, text] : inputs) {
            test::TypeIntoInput(w, k, QString::fromLatin1(text) + u'\r');
            if (w.PendingRoot) w.CommandT(ctl::FirstRoot)->click();
        }
    };
    // Unknown V1 and V2: V4 typed last, then first.
    auto late = open();
    late->Check1(V1)->click();
    late->Check1(V2)->click();
    typeInOrder(*late, {{W1, "3000"}, {W2, "4000"}, {A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V3, "30"}});
    EXPECT_EQ(in(*late, V1), "28.1907");  // solved from V4 as 0, on show
    EXPECT_TRUE(late->Check1(V1)->isChecked());
    EXPECT_TRUE(late->Check1(V2)->isChecked());
    EXPECT_TRUE(late->Case.v1.blank());
    EXPECT_EQ(late->MessageLine->text(),
              "Speed V4 is blank and counts as 0: what is solved from it is kept once it is typed");
    // Saved meanwhile, the unknowns are blanks.
    ASSERT_TRUE(late->SavePdofFile(path("waiting.pfl")));
    auto reopened = open();
    ASSERT_TRUE(reopened->LoadPdofFile(path("waiting.pfl")));
    reopened->refresh();
    EXPECT_EQ(in(*reopened, V1), "See ToolTip");
    EXPECT_TRUE(in(*reopened, V2).isEmpty());
    typeInOrder(*late, {{V4, "25"}});
    EXPECT_FALSE(late->Check1(V1)->isChecked());
    EXPECT_TRUE(late->MessageLine->text().isEmpty());
    EXPECT_EQ(in(*late, V1), "44.8574");
    EXPECT_EQ(in(*late, V2), "29.3460");
    EXPECT_EQ(late->Labelout(ctl::Pdof1Output)->text(), " 31.6179");
    auto early = open();
    early->Check1(V1)->click();
    early->Check1(V2)->click();
    typeInOrder(*early,
                {{W1, "3000"}, {W2, "4000"}, {A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V4, "25"}, {V3, "30"}});
    EXPECT_EQ(shown(*early), shown(*late));
    // Unknown A2 and V3 solved while A1 still shows its hint: A2 is not kept from it.
    auto hint = open();
    hint->Check1(A2)->click();
    hint->Check1(V3)->click();
    typeInOrder(*hint, {{W1, "3000"}, {W2, "4000"}, {A3, "20"}, {A4, "60"}, {V1, "44"}, {V2, "29.3"}, {V4, "25"}});
    EXPECT_TRUE(hint->Check1(A2)->isChecked());
    EXPECT_TRUE(hint->Case.a2.blank());
    EXPECT_TRUE(hint->MessageLine->text().startsWith("Angle A1 is blank")) << hint->MessageLine->text().toStdString();
    typeInOrder(*hint, {{A1, "10"}});
    EXPECT_FALSE(hint->Check1(A2)->isChecked());
    auto first = open();
    first->Check1(A2)->click();
    first->Check1(V3)->click();
    typeInOrder(*first,
                {{A1, "10"}, {W1, "3000"}, {W2, "4000"}, {A3, "20"}, {A4, "60"}, {V1, "44"}, {V2, "29.3"}, {V4, "25"}});
    EXPECT_EQ(shown(*hint), shown(*first));
    EXPECT_TRUE(prompter->shown.empty());
}

// The same W2 typed on the on-screen number pad: each button types into the input the
// box edits, which completes nothing, so "4000" shows what it shows typed whole and
// the pad's Enter stores the solved speeds.
TEST_F(PdofWindowTest, UnknownsSolvedWhileTypingOnThePadWaitForItsEnter) {
    auto w = open();
    type(*w, {{A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V1, "44"}, {V2, "29.3"}});
    w->Check1(V3)->click();
    w->Check1(V4)->click();
    type(*w, {{W1, "3000"}});
    w->checkNP()->click();
    ASSERT_TRUE(w->frameNP()->isVisible());
    QTest::mouseClick(w->Label(W2), Qt::LeftButton);
    for (int k : {keypad::Clear, 4, 0, 0, 0}) QTest::mouseClick(w->frameNP()->CommandNP(k), Qt::LeftButton);
    EXPECT_EQ(w->TextS->text(), "4000");
    EXPECT_EQ(in(*w, V3), "28.8925");
    EXPECT_EQ(in(*w, V4), "25.2748");
    EXPECT_TRUE(w->Check1(V4)->isChecked());
    QTest::mouseClick(w->frameNP()->CommandNP(keypad::Enter), Qt::LeftButton);
    EXPECT_FALSE(w->Check1(V4)->isChecked());
    EXPECT_NEAR(w->Case.v3.or0(), 28.8925, 1e-4);
    EXPECT_NEAR(w->Case.v4.or0(), 25.2748, 1e-4);
}

// The Omni hint "See ToolTip" reads whole in its input and in the edit box laid over
// it, which holds it as its placeholder (no text to type into), stands a little inside
// the input and keeps margins of its own: the box reaches on as far as the hint needs,
// and the three inputs that show it are alike. Measured as the box lays out its text
// (one pixel short, it scrolled the hint to "See ToolTi").
TEST_F(PdofWindowTest, TheHintReadsWholeInTheEditBoxOverIt) {
    const auto textRoom = [](const QLineEdit& e) { return test::EditBoxTextRoom(e); };
    const QFont usual = QApplication::font();
    const auto restore = qScopeGuard([&usual] { QApplication::setFont(usual); });
    for (const bool larger : {false, true}) {
        QFont font = usual;
        if (larger) font.setPointSizeF(font.pointSizeF() * 1.5);
        QApplication::setFont(font);
        auto w = open();
        const int width = w->Label(A1)->width();
        for (int k : {A1, V1, W2}) {
            w->Label(k)->show();
            w->Label(k)->setCaption(QStringLiteral("See ToolTip"));
            w->Label_Click(k);
            test::SettleLayouts();
            ASSERT_EQ(w->TextS->placeholderText(), "See ToolTip") << k;
            EXPECT_EQ(w->TextS->text(), "") << k;
            // The cursor stands after the text: the box scrolls the text unless the text
            // and the cursor fit.
            const int needs = w->TextS->fontMetrics().horizontalAdvance(w->TextS->placeholderText()) + 1;
            EXPECT_GE(textRoom(*w->TextS), needs) << "input " << k << (larger ? ", larger font" : "");
            EXPECT_EQ(w->Label(k)->width(), width) << k;
        }
    }
}

// The hint is no text to type into: the pad types into an empty box, and so do the keys
// after a click inside the box, over the hint.
TEST_F(PdofWindowTest, TheNumberPadAndTheKeysTypeIntoAnEmptyBoxOverTheHint) {
    auto w = open();
    w->checkNP()->setChecked(true);
    ASSERT_EQ(in(*w, A1), "See ToolTip");
    QTest::mouseClick(w->Label(A1), Qt::LeftButton);
    QTest::mouseClick(w->frameNP()->CommandNP(4), Qt::LeftButton);
    EXPECT_EQ(in(*w, A1), "4");
    EXPECT_EQ(w->Case.input(A1), Quantity(4.0));
    ASSERT_EQ(in(*w, V1), "See ToolTip");
    QTest::mouseClick(w->Label(V1), Qt::LeftButton);
    QTest::mouseClick(w->TextS, Qt::LeftButton, {}, w->TextS->rect().center());
    test::TypeKeys(w->TextS, QStringLiteral("0"));
    EXPECT_EQ(in(*w, V1), "0");
    EXPECT_EQ(w->bindings().inputNote(V1), "");
    EXPECT_EQ(w->Case.input(V1), Quantity(0.0));
}

TEST_F(PdofWindowTest, DiagramViewsAndDrawingColours) {
    auto w = open();
    typeCrossing(*w);
    type(*w, {{V3, "28.8925"}, {V4, "25.2748"}});
    EXPECT_TRUE(w->Picture1->isVisible());
    w->Option2(ctl::FormulaView)->click();
    EXPECT_TRUE(w->Frame1->isVisible());
    EXPECT_FALSE(w->Picture1->isVisible());
    w->Option2(ctl::DeltaVView)->click();
    EXPECT_TRUE(w->Picture1->isVisible());
    w->Check3->click();
    EXPECT_TRUE(w->Frame3->isVisible());
    w->Command5(15)->click();
    EXPECT_EQ(graphicsPalette().UserDrawColor, "#ff0000");
    // "SC" puts the standard colours on the buttons without changing the draw colour;
    // the other set brings the window's own back.
    w->Option4(ctl::SystemColours)->click();
    EXPECT_EQ(graphicsPalette().UserDrawColor, "#ff0000");
    w->Command5(15)->click();
    const Rgb white = graphicsPalette().QbColorTable[16];
    EXPECT_EQ(graphicsPalette().UserDrawColor, ToQColor(white).name());
    w->Option4(ctl::OwnColours)->click();
    w->Command5(15)->click();
    EXPECT_EQ(graphicsPalette().UserDrawColor, "#ff0000");
}

TEST_F(PdofWindowTest, ZadaDidiGivesDeltaVAndPdofOfOneVehicle) {
    auto w = open();
    w->Option1(ctl::ZadaDidi)->click();
    w->Check2(ctl::Vehicle2)->click();  // only vehicle 1
    EXPECT_TRUE(w->Check2(ctl::Vehicle1)->isChecked());
    type(*w, {{A1, "0"}, {A3, "270"}, {V1, "30"}, {V3, "40"}});
    EXPECT_DOUBLE_EQ(w->Stored[A1], 180);
    EXPECT_NEAR(w->Result.deltaV1.or0(), KeptInUnit(InputUnit::Speed, 50, currentSettings()), 1e-9);
    EXPECT_NEAR(w->Result.pdof1.or0(), -53.1301, 1e-4);
    EXPECT_FALSE(w->Labelout(ctl::ClosingAngleOutput)->isVisible());  // shared rows need both vehicles
    // Enter walks the inputs on show only.
    w->Label_Click(V3);
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), A1);
    // Unticking the last vehicle ticks the other again.
    w->Check2(ctl::Vehicle1)->click();
    EXPECT_TRUE(w->Check2(ctl::Vehicle2)->isChecked());
}

TEST_F(PdofWindowTest, RestitutionOnlyAlongThisComputationsForceLine) {
    auto w = open();
    w->Option1(ctl::ZadaDidi)->click();
    type(*w, {{A1, "0"}, {A3, "270"}, {V1, "30"}, {V3, "40"}, {A2, "90"}, {A4, "60"}, {V2, "20"}, {V4, "15"}});
    EXPECT_TRUE(w->Result.pdof1.given());
    EXPECT_TRUE(w->Labelout(ctl::RestitutionOutput)->isVisible());
    // Vehicle 1 keeps its velocity: no PDOF of its own in this computation, so no
    // restitution along an older force line.
    type(*w, {{A3, "0"}, {V3, "30"}});
    EXPECT_TRUE(w->Result.pdof1.blank());
    EXPECT_EQ(w->Labelout(ctl::RestitutionOutput)->text(), "N/A  (e)");
}

TEST_F(PdofWindowTest, UnknownAngleAndSpeedSolveInTheTriangleFrame) {
    auto w = open();
    type(*w, {{W1, "3000"},
              {W2, "3000"},
              {A1, "0"},
              {A2, "270"},
              {A3, "30"},
              {A4, "60"},
              {V2, "30"},
              {V3, "40"},
              {V4, "0"}});
    w->Check1(A1)->click();
    w->Check1(V1)->click();
    EXPECT_EQ(in(*w, V1), "40.4145");
    EXPECT_EQ(in(*w, A1), "0");
    EXPECT_EQ(w->Label25(1)->text(), ProprietaryText);
    EXPECT_EQ(w->Label25(4)->text(),
              "V1 = (3000 * Sin(30 - 60) * 40 - 3000 * Sin(90 - 60) * 30) / (3000 * Sin(0 - 60))");
    for (int k = A1; k <= V4; ++k) EXPECT_FALSE(w->Check1(k)->isChecked()) << k;
    // The same speed shown in miles per hour.
    currentSettings().set(opt::SpeedFps, 0);
    currentSettings().set(opt::SpeedMph);
    w->refresh();
    EXPECT_EQ(in(*w, V1), "27.5553");
}

TEST_F(PdofWindowTest, AngleFrameSwapAndMirror) {
    auto w = open();
    type(*w, {{A1, "30"}, {A2, "250"}, {A3, "40"}});
    EXPECT_DOUBLE_EQ(w->OffsetAngle, -30);
    EXPECT_DOUBLE_EQ(w->Stored[A2], 40);
    EXPECT_DOUBLE_EQ(w->Stored[A3], 10);
    w->refresh();
    EXPECT_EQ(in(*w, A1), "30");
    EXPECT_EQ(in(*w, A2), "250");
    EXPECT_EQ(in(*w, A3), "40");

    struct Case {
        int command;
        const char *a1, *a2, *a3, *a4;
        const char *e1, *e2, *e3, *e4;
    } cases[] = {{3, "0", "90", "30", "120", "0", "270", "30", "300"},
                 {3, "10", "90", "30", "120", "10", "280", "40", "310"},
                 {7, "20", "90", "30", "200", "0", "270", "330", "160"}};
    for (const Case& c : cases) {
        type(*w, {{A1, c.a1}, {A2, c.a2}, {A3, c.a3}, {A4, c.a4}, {W1, "3000"}, {W2, "4000"}, {V1, "44"}});
        const QString v1 = in(*w, V1), v2 = in(*w, V2), w2 = in(*w, W2);
        w->Command_Click(c.command);
        EXPECT_EQ(in(*w, A1), c.e1) << c.command << " " << c.a1;
        EXPECT_EQ(in(*w, A2), c.e2) << c.command << " " << c.a1;
        EXPECT_EQ(in(*w, A3), c.e3) << c.command << " " << c.a1;
        EXPECT_EQ(in(*w, A4), c.e4) << c.command << " " << c.a1;
        if (c.command == 3) {
            EXPECT_EQ(in(*w, W1), w2);
            EXPECT_EQ(in(*w, V2), v1);
            EXPECT_EQ(in(*w, V1), v2);
        }
    }
}

TEST_F(PdofWindowTest, DeltaVEntryDerivesDepartureSpeeds) {
    auto w = open();
    type(*w, {{W1, "3000"}, {W2, "3000"}, {A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}});
    type(*w, {{V3, "x"}});
    ASSERT_TRUE(w->Frame(ctl::DeltaVFrame)->isVisible());
    type(*w, {{DeltaVx, "10"}, {PdofInput, "30"}, {Slip, "0"}});
    ASSERT_TRUE(w->DeltaVSpeedV3.has_value());
    EXPECT_NEAR(*w->DeltaVSpeedV3, 11.547005 * 0.5 / std::sin(20 * M_PI / 180), 1e-5);
    w->Command_Click(ctl::ExecuteDeltaV);
    EXPECT_FALSE(w->Frame(ctl::DeltaVFrame)->isVisible());
    EXPECT_TRUE(in(*w, V3).startsWith("16.88"));
    EXPECT_TRUE(prompter->shown.empty());
    // A triangle that gives no speed is reported and nothing is placed.
    type(*w, {{V3, "X"}});
    type(*w, {{DeltaVx, "10"}, {PdofInput, "90"}, {Slip, "0"}});
    w->DeltaVSpeedV3.reset();
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(ctl::ExecuteDeltaV);
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_NE(in(*w, V3), "X");
}

// An Open refused while the delta-V entry is on show leaves it on show: V3 still reads
// "X", the entry's panel stays, nothing is solved anew.
TEST_F(PdofWindowTest, ARefusedOpenLeavesTheDeltaVEntryAsItWas) {
    auto w = open();
    type(*w, {{W1, "3000"}, {W2, "3000"}, {A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V3, "30"}});
    type(*w, {{V3, "X"}});
    ASSERT_TRUE(w->Frame(ctl::DeltaVFrame)->isVisible());
    const QString title = w->caption();
    for (const auto& [name, bytes] : {std::pair{"empty.pfl", QByteArray()}, std::pair{"text.pfl", QByteArray("abc")}}) {
        writeFile(QString::fromLatin1(name), bytes);
        prompter->shown.clear();
        prompter->answers.push_back(answer::Ok);
        chooser->answers.push_back(path(QString::fromLatin1(name)));
        w->Command(ctl::OpenFile)->click();
        ASSERT_EQ(prompter->shown.size(), 1u) << name;
        EXPECT_TRUE(prompter->shown.back().text.contains(QString::fromLatin1(name))) << name;
        EXPECT_EQ(in(*w, V3), "X") << name;
        EXPECT_TRUE(w->Frame(ctl::DeltaVFrame)->isVisible()) << name;
        EXPECT_EQ(w->caption(), title) << name;
    }
}

TEST_F(PdofWindowTest, OnlyTypedTextThatIsNoNumberSaysSo) {
    auto w = open();
    // The Omni hints in the empty fields and the blanks are no text typed.
    EXPECT_EQ(in(*w, A1), "See ToolTip");
    w->Label_Click(A1);
    for (int k = 0; k < 4; ++k) test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    // "X" as V3 opens the delta-V entry: a command, no note; nor is there one when the
    // entry is left for ZADA Didi, where V3 shows its blank again.
    type(*w, {{W1, "3000"}, {W2, "3000"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V3, "X"}});
    ASSERT_TRUE(w->Frame(ctl::DeltaVFrame)->isVisible());
    EXPECT_TRUE(w->bindings().inputNote(V3).isEmpty());
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    w->Option1(ctl::ZadaDidi)->click();
    EXPECT_TRUE(in(*w, V3).isEmpty());
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    // A word typed is still said to be none, "X" too where it opens nothing.
    type(*w, {{A1, "0"}, {V1, "30"}, {V3, "x"}});
    EXPECT_EQ(w->bindings().inputNote(V3), "Not a number");
    EXPECT_TRUE(w->bindings().noteLineText().contains("Not a number"));
    EXPECT_TRUE(w->Result.deltaV1.blank());
    type(*w, {{V3, "\b40"}});
    EXPECT_TRUE(w->bindings().noteLineText().isEmpty());
    EXPECT_TRUE(w->Result.deltaV1.given());
    for (const char* word : {"abc", "See ToolTip"}) {
        type(*w, {{A2, word}});
        EXPECT_EQ(w->bindings().inputNote(A2), "Not a number") << word;
    }
}

TEST_F(PdofWindowTest, WrongConventionIsRefusedOnTheMessageLineAndTheCaseKept) {
    auto w = open();
    typeCrossing(*w);
    EXPECT_EQ(w->Label21->text(), "LHCS/H");  // the convention in force, in letters
    currentSettings().set(opt::Heading, 0);
    currentSettings().set(opt::Radial);
    // Neither a re-display nor typing pops up a box: the message line says why no
    // results show, and the inputs stay as typed.
    w->refresh();
    EXPECT_EQ(w->Label21->text(), "LHCS/R");
    EXPECT_EQ(w->MessageLine->text(), OmniConventionMessage);
    EXPECT_EQ(in(*w, W1), "3000");
    EXPECT_EQ(in(*w, V1), "44");
    type(*w, {{V2, "30"}});
    test::PressKey(w->TextS, Qt::Key_Return);
    w->Check1(V3)->click();
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_EQ(w->MessageLine->text(), OmniConventionMessage);
    EXPECT_TRUE(w->Result.closingAngle.blank());
    EXPECT_EQ(in(*w, W1), "3000");
    EXPECT_EQ(in(*w, V2), "30");
    // ZADA Didi works in any convention.
    w->Option1(ctl::ZadaDidi)->click();
    EXPECT_TRUE(w->MessageLine->text().isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PdofWindowTest, CaseFileKeepsTheOffsetAndBadFilesLeaveTheCase) {
    auto w = open();
    type(*w, {{W1, "3000"}, {W2, "4000"}, {A1, "12.5"}, {A2, "100"}, {V1, "44"}});
    EXPECT_DOUBLE_EQ(w->OffsetAngle, -12.5);
    ASSERT_TRUE(w->SavePdofFile(path("case.pfl")));
    EXPECT_TRUE(QString::fromUtf8(readFile("case.pfl")).startsWith(" 1987.5 "));
    auto other = open();
    ASSERT_TRUE(other->LoadPdofFile(path("case.pfl")));
    other->refresh();
    EXPECT_DOUBLE_EQ(other->OffsetAngle, -12.5);
    EXPECT_EQ(in(*other, A1), "12.5");
    EXPECT_EQ(in(*other, A2), "100");
    EXPECT_EQ(in(*other, W2), "4000");
    // Missing, short and foreign files: the case on show stays, so does its caption,
    // and every file that is there is named with what it met.
    const QString caption = other->caption();
    const struct {
        const char *name, *text, *said;
    } bad[] = {
        {"missing.pfl", nullptr, nullptr},
        {"short.pfl", "2000\r\nFalse\r\nTrue\r\n180 30\r\n", "\"short.pfl\" ends after 2 of its ten values"},
        {"word.pfl", "2000\r\nFalse\r\nTrue\r\n180 30 abc 44 30\r\n",
         "\"word.pfl\" holds an item that is no number as value 3 of ten"},
        {"mode.pfl", "2000\r\nFalse\r\nmaybe\r\n", "\"mode.pfl\" holds a mode option that is neither"},
        {"marker.pfl", "1e308\r\nFalse\r\nTrue\r\n", "\"marker.pfl\" begins with 1E+308, which is no marker"},
        {"letters.pfl", "abc\r\n", "\"letters.pfl\" is no case of the"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.name);
        if (b.text) writeFile(QString::fromLatin1(b.name), b.text);
        prompter->shown.clear();
        if (b.said) prompter->answers.push_back(answer::Ok);
        EXPECT_FALSE(other->LoadPdofFile(path(QString::fromLatin1(b.name))));
        EXPECT_EQ(in(*other, A2), "100");
        EXPECT_EQ(in(*other, W2), "4000");
        EXPECT_EQ(other->caption(), caption);
        ASSERT_EQ(prompter->shown.size(), b.said ? 1u : 0u);
        if (b.said) {
            EXPECT_TRUE(prompter->shown[0].text.startsWith(QString::fromLatin1(b.said)))
                << prompter->shown[0].text.toStdString();
        }
    }
    // A last case read short is kept aside, so the close does not save over it.
    writeFile(QStringLiteral("LastFile.pfl"), "2000\r\nFalse\r\nTrue\r\n180 30\r\n");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->LoadPdofFile(QStringLiteral("LastFile")));
    EXPECT_EQ(readFile("LastFile.pfl.bad"), "2000\r\nFalse\r\nTrue\r\n180 30\r\n");
}

TEST_F(PdofWindowTest, ZeroWeightsLettersAndHugeNumbersNeverBreakTheWindow) {
    auto w = open();
    typeCrossing(*w);
    type(*w, {{W1, "0"}, {W2, "0"}});
    w->Check1(V3)->click();
    w->Check1(V4)->click();
    EXPECT_TRUE(w->Check1(V3)->isChecked());  // no solution: the unknowns stay chosen
    type(*w, {{W1, "abc"}, {A2, "1e308"}, {V2, "1e308"}, {W2, "1e308"}});
    for (int k = 1; k <= ctl::OutputCount; ++k) {
        EXPECT_FALSE(w->Labelout(k)->text().contains("nan", Qt::CaseInsensitive)) << k;
        EXPECT_FALSE(w->Labelout(k)->text().contains("inf", Qt::CaseInsensitive)) << k;
    }
}

// A value no case holds cannot be shown again among the outputs: every result goes,
// the restitution rows too, and the input says why whichever input is edited next,
// also once the case is saved and opened again (an angle that large is not taken at
// all, see AnAngleTooLargeForTheFrameIsNotTakenAndReopensAsNotGiven).
TEST_F(PdofWindowTest, AValueBeyondAnyCaseSaysSoAtItsOwnInput) {
    for (const int k : {V2, W1}) {
        SCOPED_TRACE(k);
        auto w = open();
        typeCrossing(*w);
        type(*w, {{V3, "30"}, {V4, "25"}});
        ASSERT_FALSE(w->Labelout(ctl::RestitutionOutput)->text().isEmpty());
        type(*w, {{k, "1e40\r"}});
        EXPECT_NE(w->editLabelIndex(), k);
        for (int n = 1; n <= ctl::OutputCount; ++n) EXPECT_EQ(w->Labelout(n)->text(), "") << n;
        EXPECT_EQ(w->bindings().inputNote(k), Bindings::NoPossibleResult());
        EXPECT_TRUE(w->bindings().reasonOnShow(k).startsWith(w->bindings().inputName(k)))
            << w->bindings().reasonOnShow(k).toStdString();
        ASSERT_TRUE(w->SavePdofFile(path("beyond.pfl")));
        auto again = open();
        ASSERT_TRUE(again->LoadPdofFile(path("beyond.pfl")));
        again->refresh();
        EXPECT_EQ(again->bindings().inputNote(k), Bindings::NoPossibleResult());
        EXPECT_EQ(again->Labelout(ctl::ClosingSpeedOutput)->text(), "");
        // Typed back, the case solves again and the reason goes.
        type(*w, {{k, k == V2 ? "29.3" : "3000"}});
        EXPECT_FALSE(w->Labelout(ctl::ClosingSpeedOutput)->text().isEmpty());
        EXPECT_TRUE(w->bindings().inputNote(k).isEmpty());
    }
}

// An angle turns the frame the case file keeps (A1 in its format marker, a 16-bit
// whole number the file is refused without): one larger in size than the frame holds
// is not taken and says so, and the case reopens with it not given and every other
// angle as shown. "1e40" was taken and reopened as 292; an A1 of 40000 saved a file
// that could not be opened.
TEST_F(PdofWindowTest, AnAngleTooLargeForTheFrameIsNotTakenAndReopensAsNotGiven) {
    const struct {
        const char* typed;
        bool taken;
        const char* reopened;  // what the angle typed shows again, where it is taken
    } cases[] = {{"1e40", false, ""}, {"30001", false, ""}, {"-30000", true, "240"}};
    for (const int k : {A1, A2, A3, A4})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(k) + " " + c.typed);
            auto w = open();
            typeCrossing(*w);
            type(*w, {{k, c.typed}, {W2, "4000\r"}});
            EXPECT_EQ(in(*w, k), QString::fromLatin1(c.typed));
            EXPECT_EQ(w->bindings().inputNote(k), c.taken ? QString() : Bindings::TooLargeNotTaken());
            if (!c.taken) {
                EXPECT_TRUE(w->bindings().reasonOnShow(k).startsWith(w->bindings().inputName(k)));
                EXPECT_EQ(w->Labelout(ctl::ClosingSpeedOutput)->text(), "");
            }
            if (!c.taken) {
                // No value the file holds: Save writes nothing while it stands.
                prompter->answers = {answer::Ok};
                w->Command(ctl::SaveFile)->click();
                ASSERT_EQ(prompter->shown.size(), 1u);
                EXPECT_TRUE(prompter->shown.back().text.startsWith("Nothing was saved: \"" +
                                                                   w->bindings().inputName(k) + "\" holds no number"));
                prompter->shown.clear();
                continue;
            }
            chooser->answers.push_back(path(QStringLiteral("angle.pfl")));
            w->Command(ctl::SaveFile)->click();
            auto again = open();
            chooser->answers.push_back(path(QStringLiteral("angle.pfl")));
            again->Command(ctl::OpenFile)->click();
            EXPECT_TRUE(prompter->shown.empty());
            for (const int a : {A1, A2, A3, A4})
                EXPECT_EQ(in(*again, a), a == k ? QString::fromLatin1(c.reopened) : in(*w, a)) << "angle " << a;
        }
}

// An A1, V1 or W2 emptied with the keys and left shows the hint an empty one shows at
// every re-display ("See ToolTip", the 0 it stands for), so the case saved through
// Save reads the same in a fresh window: the reopened window showed the hint where the
// first showed nothing. Other inputs emptied stay empty, and an input still being
// edited shows what is typed.
TEST_F(PdofWindowTest, AnInputEmptiedAndLeftShowsWhatItsFileOpensAs) {
    for (const int k : {A1, V1, W2, A2, W1}) {
        SCOPED_TRACE(k);
        auto w = open();
        typeCrossing(*w);
        type(*w, {{V3, "30"}, {V4, "25"}});
        test::TypeIntoInput(*w, k, QStringLiteral("\b"));
        EXPECT_EQ(in(*w, k), "");
        test::PressKey(w->TextS, Qt::Key_Return);
        const bool hinted = k == A1 || k == V1 || k == W2;
        EXPECT_EQ(in(*w, k), hinted ? "See ToolTip" : "");
        chooser->answers.push_back(path(QStringLiteral("emptied.pfl")));
        w->Command(ctl::SaveFile)->click();
        auto again = open();
        chooser->answers.push_back(path(QStringLiteral("emptied.pfl")));
        again->Command(ctl::OpenFile)->click();
        EXPECT_EQ(shown(*again), shown(*w));
        EXPECT_EQ(again->MessageLine->text(), w->MessageLine->text());
    }
    EXPECT_TRUE(prompter->shown.empty());
}

// A reason that comes (and the results it takes with it) moves nothing: the outputs
// keep the room of a long result, so the diagram beside them stays in place. It
// shifted about 50 pixels as the outputs emptied.
TEST_F(PdofWindowTest, NoReasonMovesTheDiagramOrAControl) {
    auto w = open();
    typeCrossing(*w);
    type(*w, {{V3, "30"}, {V4, "25"}});
    test::SettleLayouts();
    const QRect picture(w->Picture1->mapTo(w.get(), QPoint()), w->Picture1->size());
    const auto places = test::ControlPlaces(*w);
    const struct {
        int input;
        const char *typed, *back;
    } reasons[] = {{W1, "-1", "3000"}, {V3, "abc", "30"}, {V2, "1e308", "29.3"}, {A1, "", "0"}};
    for (const auto& r : reasons) {
        SCOPED_TRACE(r.typed);
        test::TypeOver(*w, r.input, QString::fromLatin1(r.typed));
        test::SettleLayouts();
        EXPECT_TRUE(w->Labelout(ctl::ClosingSpeedOutput)->text().isEmpty() || r.input == A1);
        EXPECT_EQ(QRect(w->Picture1->mapTo(w.get(), QPoint()), w->Picture1->size()), picture);
        EXPECT_EQ(test::MovedControls(places, test::ControlPlaces(*w)), QStringList());
        test::TypeOver(*w, r.input, QString::fromLatin1(r.back));
    }
}

TEST_F(PdofWindowTest, WeightsNotAboveZeroGiveNoResultAndSayWhy) {
    // A weight below 0 was taken by its size and solved as good.
    const struct {
        int input;
        const char *typed, *note;
    } cases[] = {{W1, "-3000", "Must be above 0"}, {W2, "0", "Must be above 0"}};
    for (const auto& k : cases) {
        auto w = open();
        typeCrossing(*w);
        w->Check1(V3)->click();
        w->Check1(V4)->click();
        ASSERT_TRUE(w->Result.pdof1.given());
        type(*w, {{k.input, k.typed}});
        for (int i = 1; i <= ctl::OutputCount; ++i) EXPECT_EQ(w->Labelout(i)->text(), "") << k.typed << " " << i;
        EXPECT_EQ(w->Label25(2)->text(), "Formula with Data") << k.typed;
        EXPECT_EQ(w->bindings().inputNote(k.input), QString::fromLatin1(k.note)) << k.typed;
    }
}

TEST_F(PdofWindowTest, RootPromptWaitsAndItsAnswerServesOnePrompt) {
    auto w = open();
    // Unknown A3 and V2 over a range of V3 until two triangles are possible.
    bool prompted = false;
    for (int v3 = 1; v3 < 80 && !prompted; ++v3) {
        type(*w, {{W1, "3000"}, {W2, "3000"}, {A1, "0"}, {A2, "270"}, {A3, "30"}, {A4, "60"}, {V1, "40"}, {V4, "20"}});
        type(*w, {{V3, QByteArray::number(v3).constData()}});
        w->Check1(A3)->click();
        w->Check1(V2)->click();
        prompted = w->PendingRoot.has_value();
        if (!prompted) {
            for (int k = 1; k <= 8; ++k)
                if (w->Check1(k)->isChecked()) w->Check1(k)->click();
        }
    }
    ASSERT_TRUE(prompted);
    // Speeds that gave no triangle said so on the message line, never in a box.
    EXPECT_TRUE(prompter->shown.empty());
    EXPECT_TRUE(w->Label38->isVisible());
    EXPECT_EQ(w->Label38->text(), RootPromptCaption);
    const RootPair roots = *w->PendingRoot;
    EXPECT_EQ(w->CommandT(ctl::FirstRoot)->text(), NumberText(roots.root1));
    // Edits while the prompt waits are taken: the run starts again from them.
    type(*w, {{W2, "3001"}});
    ASSERT_TRUE(w->PendingRoot.has_value());
    EXPECT_NE(*w->PendingRoot, roots);
    w->CommandT_Click(ctl::SecondRoot);
    EXPECT_FALSE(w->PendingRoot.has_value());
    EXPECT_FALSE(w->Label38->isVisible());
    EXPECT_FALSE(w->Check1(A3)->isChecked());
}

TEST_F(PdofWindowTest, HandOverToLinearMomentumIsReadOnceInMilesPerHour) {
    ModuleRegistry& r = *currentModules();
    RegisterModule<lm::frmLM>(r);
    handoverFlags().CsvMetric = true;
    auto w = open();
    type(*w, {{W1, "3000"},
              {W2, "4000"},
              {A1, "0"},
              {A2, "90"},
              {A3, "20"},
              {A4, "60"},
              {V1, "44"},
              {V2, "29.3"},
              {V3, "30"},
              {V4, "25"}});
    w->Command_Click(ctl::ToLinearMomentum);
    const QStringList lines = QString::fromUtf8(readFile("360DO Deza.csv")).split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 14);
    EXPECT_EQ(lines[0], "360DO Deza");
    EXPECT_TRUE(lines[5].trimmed().startsWith("20.454545")) << lines[5].toStdString();
    auto* lmw = qobject_cast<lm::frmLM*>(r.defaultWindow(u"LMO"));
    ASSERT_NE(lmw, nullptr);
    EXPECT_FALSE(handoverFlags().TransferToLM);
    EXPECT_NEAR(lmw->frame().ExitSpeeds()[1], 30, 1e-4);
    lmw->close();
}

TEST_F(PdofWindowTest, CrushHandOverOpensTheCaseInOmniMode) {
    ModuleRegistry& r = *currentModules();
    RegisterModule<frmPDOF>(r);
    writeFile(QStringLiteral("PlenkaVTransfer.csv"),
              "2000\r\nFalse\r\ntrue\r\n180\r\n20\r\n3000\r\n44\r\n28.8925\r\n270\r\n60\r\n4000\r\n29.3\r\n"
              "25.2748\r\n-99.9999\r\n-99.9999\r\n");
    auto* w = qobject_cast<frmPDOF*>(r.openDefault(u"PFL", OpeningWith(QStringLiteral("PlenkaVTransfer.csv"))));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Option1(ctl::Omni)->isChecked());
    EXPECT_EQ(w->Label(A2)->caption(), "90");
    EXPECT_EQ(w->Label(V3)->caption(), "28.8925");
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The vector window's hand-over comes with its own flag and ends after the values.
    writeFile(QStringLiteral("VectorTransfer.csv"),
              "2000\r\nFalse\r\nTrue\r\n180\r\n30\r\n3000\r\n44\r\n30\r\n270\r\n60\r\n4000\r\n29.3\r\n25\r\n");
    handoverFlags().VectorToPdof = true;
    auto* v = qobject_cast<frmPDOF*>(r.openDefault(u"PFL", OpeningWith(QStringLiteral("VectorTransfer.csv"))));
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(handoverFlags().VectorToPdof);
    EXPECT_EQ(v->Label(A3)->caption(), "30");
    EXPECT_EQ(v->Label(W2)->caption(), "4000");
    v->close();
}

TEST_F(PdofWindowTest, ClosingKeepsTheLastCaseForTheNextWindow) {
    handoverFlags().AutoSaveOn = true;
    handoverFlags().AutoLoadOn = true;
    {
        auto w = open();
        typeCrossing(*w);
        w->close();
    }
    EXPECT_FALSE(readFile("LastFile.pfl").isEmpty());
    auto again = open();
    EXPECT_EQ(again->Label(A2)->caption(), "90");
    EXPECT_EQ(again->Label(V2)->caption(), "29.3");
    EXPECT_EQ(again->Label(W1)->caption(), "3000");
}

TEST_F(PdofWindowTest, ASpeedBelowZeroIsShownWithItsSignAndLeavesOnlyItsVehiclesDeltaVOut) {
    // Vehicle 2 fast enough that the sine law sends vehicle 1 back: V3 comes out at
    // -23.68 f/s, which stands in its input with its sign; the case still gives its
    // closing and separation values, but vehicle 1 has no delta-V, and V3 says why.
    auto w = open();
    type(*w, {{W1, "3000"}, {W2, "4000"}, {A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V1, "44"}, {V2, "80"}});
    w->Check1(V3)->click();
    w->Check1(V4)->click();
    EXPECT_TRUE(in(*w, V3).startsWith("-23.")) << in(*w, V3).toStdString();
    EXPECT_TRUE(w->Case.v3.or0() < 0);
    EXPECT_FALSE(w->Check1(V3)->isChecked());  // solved: the unknowns are cleared
    EXPECT_EQ(w->Labelout(V3)->text(), "");    // the speed row shows speeds above 0 only
    EXPECT_FALSE(w->Labelout(V4)->text().isEmpty());
    EXPECT_EQ(w->Labelout(ctl::Pdof1Output)->text(), "");
    EXPECT_EQ(w->Labelout(ctl::DeltaV1Output)->text(), "");
    EXPECT_FALSE(w->Labelout(ctl::DeltaV2Output)->text().isEmpty());
    EXPECT_FALSE(w->Labelout(ctl::ClosingSpeedOutput)->text().isEmpty());
    EXPECT_EQ(w->bindings().inputNote(V3), NoDeltaVNote(1));
    // The solved speed counts as typed: the next keystroke keeps it and says the same.
    type(*w, {{V1, "45"}});
    EXPECT_TRUE(in(*w, V3).startsWith("-23.")) << in(*w, V3).toStdString();
    EXPECT_EQ(w->bindings().inputNote(V3), NoDeltaVNote(1));
    // Typed above 0 the vehicle's delta-V is back and the note goes.
    type(*w, {{V3, "20"}});
    EXPECT_FALSE(w->Labelout(ctl::DeltaV1Output)->text().isEmpty());
    EXPECT_TRUE(w->bindings().inputNote(V3).isEmpty());
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PdofWindowTest, HeadingQuestionWaitsInTheWindowWithoutInterruptingTyping) {
    auto w = open();
    auto askBoth = [&] {
        typeCrossing(*w);
        type(*w, {{V3, "28.8925"}, {V4, "25.2748"}});
        w->Check1(A2)->click();
        w->Check1(V1)->click();
        if (w->PendingRoot) w->CommandT(ctl::FirstRoot)->click();
    };
    askBoth();
    // No box: the question stands in the window, no results show, and typing goes on.
    EXPECT_TRUE(prompter->shown.empty());
    ASSERT_TRUE(w->PendingHeading);
    EXPECT_TRUE(w->Frame(ctl::HeadingFrame)->isVisible());
    EXPECT_EQ(w->LabelH->text(), HeadingQuestion);
    EXPECT_TRUE(w->Result.closingAngle.blank());
    type(*w, {{W2, "4000"}});
    if (w->PendingRoot) w->CommandT(ctl::FirstRoot)->click();
    EXPECT_TRUE(w->PendingHeading);
    // The answer solves the case it was asked for; "No" turns A2 round (180 - A2).
    w->CommandH(ctl::Yes)->click();
    EXPECT_FALSE(w->PendingHeading);
    EXPECT_FALSE(w->Frame(ctl::HeadingFrame)->isVisible());
    EXPECT_TRUE(w->Result.closingAngle.given());
    ASSERT_TRUE(w->Case.v1.given());
    const QString yes = in(*w, A2);
    askBoth();
    ASSERT_TRUE(w->PendingHeading);
    w->CommandH(ctl::No)->click();
    EXPECT_NE(in(*w, A2), yes);
    EXPECT_TRUE(prompter->shown.empty());
}

TEST_F(PdofWindowTest, HandOverShowsInLinearMomentumWhatWasSolved) {
    ModuleRegistry& r = *currentModules();
    RegisterModule<lm::frmLM>(r);
    auto w = open();
    // V1 and V2 solved from V3 = 60 and V4 = 40, then V3 and V4 solved back from them:
    // 60 is solved, and it is 60 that the linear momentum window shows.
    type(*w, {{W1, "3000"}, {W2, "4000"}, {A1, "0"}, {A2, "90"}, {A3, "20"}, {A4, "60"}, {V3, "60"}, {V4, "40"}});
    w->Check1(V1)->click();
    w->Check1(V2)->click();
    ASSERT_TRUE(w->Case.v1.given());
    w->Check1(V3)->click();
    w->Check1(V4)->click();
    EXPECT_EQ(in(*w, V3), "60.0000");
    EXPECT_NEAR(w->Result.speed3.or0(), KeptInUnit(InputUnit::Speed, 60, currentSettings()), 1e-9);
    w->Command(ctl::ToLinearMomentum)->click();
    auto* lmw = qobject_cast<lm::frmLM*>(r.defaultWindow(u"LMO"));
    ASSERT_NE(lmw, nullptr);
    EXPECT_NEAR(lmw->frame().ExitSpeeds()[1], 60, 1e-12);
    EXPECT_NEAR(lmw->frame().ExitSpeeds()[2], 40, 1e-12);
    EXPECT_TRUE(lmw->Label(lm::in::Speed1)->caption().startsWith("60"))
        << lmw->Label(lm::in::Speed1)->caption().toStdString();
    EXPECT_TRUE(lmw->Label(lm::in::Speed2)->caption().startsWith("40"));
    lmw->close();
}

TEST_F(PdofWindowTest, FieldsKeepEveryDigitThroughUnitsAndFiles) {
    // Typed in M/H, saved while f/s is in force, reopened in M/H: as typed.
    Settings mph = currentSettings();
    mph.set(opt::SpeedFps, 0);
    mph.set(opt::SpeedMph);
    currentSettings() = mph;
    auto w = open();
    type(*w, {{W1, "3000"},
              {W2, "4000"},
              {A1, "0"},
              {A2, "90"},
              {A3, "20"},
              {A4, "60"},
              {V1, "25"},
              {V2, "40"},
              {V3, "19.7"},
              {V4, "70"}});
    EXPECT_EQ(w->Case.v1.or0(), KeptInUnit(InputUnit::Speed, 25, mph));
    Settings fps = mph;
    fps.set(opt::SpeedMph, 0);
    fps.set(opt::SpeedFps);
    currentSettings() = fps;
    w->refresh();
    // A converted value shows in the configured decimals and keeps its full value.
    EXPECT_EQ(in(*w, V1), "36.6666");
    EXPECT_EQ(w->Case.v1.or0(), KeptInUnit(InputUnit::Speed, 25, mph));
    ASSERT_TRUE(w->SavePdofFile(path("mixed.pfl")));
    currentSettings() = mph;
    w->refresh();
    EXPECT_EQ(in(*w, V1), "25");
    EXPECT_EQ(in(*w, V4), "70");
    auto again = open();
    ASSERT_TRUE(again->LoadPdofFile(path("mixed.pfl")));
    again->refresh();
    EXPECT_EQ(in(*again, V1), "25");
    EXPECT_EQ(in(*again, V2), "40");
    EXPECT_EQ(in(*again, V3), "19.7");
    EXPECT_NEAR(again->Result.speed4.or0(), KeptInUnit(InputUnit::Speed, 70, mph), 1e-9);
}

TEST_F(PdofWindowTest, TheSolveReadsTheCaseNotTheCaptions) {
    auto w = open();
    typeCrossing(*w);
    type(*w, {{V3, "28.8925"}, {V4, "25.2748"}});
    const Quantity closing = w->Result.closingSpeed;
    ASSERT_TRUE(closing.given());
    // A caption changed behind the window's back reaches no result.
    w->Label(V1)->setCaption(QStringLiteral("999"));
    w->Label(W1)->setCaption(QStringLiteral("1"));
    w->Option2(ctl::VelocityView)->click();  // recomputes
    EXPECT_DOUBLE_EQ(w->Result.closingSpeed.or0(), closing.or0());
    EXPECT_NEAR(w->Result.speed1.or0(), KeptInUnit(InputUnit::Speed, 44, currentSettings()), 1e-9);
    // A number too large to hold stands as typed and holds no value.
    type(*w, {{V1, "1e999"}});
    EXPECT_TRUE(w->Case.v1.blank());
    EXPECT_EQ(w->Label(V1)->caption(), "1e999");
    for (int n = 1; n <= ctl::OutputCount; ++n)
        EXPECT_FALSE(w->Labelout(n)->text().contains("inf", Qt::CaseInsensitive)) << n;
}

}  // namespace
}  // namespace molvane::pdof
