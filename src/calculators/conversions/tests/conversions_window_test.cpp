/*
 * Drives frmConvert through its own controls and reads back what they show. A test picks a
 * category on Option1 and the known unit on Option2, types into the input labels, then checks the
 * Option3 texts, the notes at the inputs and which rows are visible. The category is picked before
 * the typing because a change of category empties the value, while a change of unit keeps it. The
 * last two tests set static members of frmConvert, which outlive the window, and clear them again
 * at the end.
 */
#include "calculators/conversions/conversions_window.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/value_label.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::conv {
namespace {

// The launcher and prompter used by the calculator tests come from MolvaneTest and record what the
// window asks for. Each call of open() gives a new window, so choices made in one test do not
// carry over to the next.
class ConversionsWindowTest : public test::MolvaneTest {
protected:
    static std::unique_ptr<frmConvert> open() { return test::LoadedWindow<frmConvert>(); }
    // Gives the text with its padding: six blanks and a sign column stand before the number.
    static QString out(frmConvert& w, int i) { return w.Option3(i)->text(); }
};

TEST_F(ConversionsWindowTest, OpensOnSpeedWithNoUnitChosenAndConvertsOnceOneIs) {
    auto w = open();
    EXPECT_EQ(w->caption(), "Conversions");
    EXPECT_TRUE(w->Option1(Speed)->isChecked());
    for (int u = 1; u <= MaxUnits; ++u) {
        EXPECT_FALSE(w->Option2(u)->isChecked());
        EXPECT_TRUE(w->Option2(u)->isVisible());
        EXPECT_TRUE(out(*w, u).isEmpty());
    }
    EXPECT_EQ(w->editLabelIndex(), Value);
    test::TypeIntoInput(*w, Value, QStringLiteral("60"));
    EXPECT_TRUE(out(*w, 2).isEmpty());  // no unit chosen yet
    // Choosing the unit converts the number already typed: 60 * 5280 / 3600 = 88 feet per second.
    w->Option2(4)->click();
    EXPECT_EQ(out(*w, 2), "       88");
    EXPECT_EQ(out(*w, 9), "       52.1385");
    // The number stays and only its unit changes.
    w->Option2(2)->click();
    EXPECT_EQ(out(*w, 2), "       60");
    EXPECT_EQ(w->Label(Value)->caption(), "60");

    // Switching to distance keeps the fourth unit: Miles.
    w->Option2(4)->click();
    w->Option1(Distance)->click();
    // The unit is kept by its number, not by its meaning, and the caption of the row follows the
    // new category.
    EXPECT_TRUE(w->Option2(4)->isChecked());
    EXPECT_EQ(w->Option2(4)->text(), "      Miles");
    EXPECT_TRUE(w->Label(Value)->caption().isEmpty());
    test::TypeIntoInput(*w, Value, QStringLiteral("1"));
    EXPECT_EQ(out(*w, 1), "       63360");
}

TEST_F(ConversionsWindowTest, AResizeKeepsTheTypedValues) {
    auto w = open();
    w->Option1(Weight)->click();
    w->Option2(2)->click();
    test::TypeIntoInput(*w, Value, QStringLiteral("100"));
    EXPECT_EQ(out(*w, 1), "       220.4585");
    w->resize(w->width() + 40, w->height() + 30);
    w->refresh();
    w->showMinimized();
    w->showNormal();
    w->refresh();
    EXPECT_TRUE(w->Option1(Weight)->isChecked());
    EXPECT_EQ(w->Label(Value)->caption(), "100");
    EXPECT_EQ(out(*w, 1), "       220.4585");
}

TEST_F(ConversionsWindowTest, PairsWalkAndRiseOverRun) {
    auto w = open();
    w->Option1(Coordinate)->click();
    w->Option2(Rectangular)->click();
    EXPECT_FALSE(w->Label(Value)->isVisible());
    EXPECT_EQ(w->editLabelIndex(), First);
    EXPECT_EQ(w->Label7->text(), "Horizontal");
    // The Return moves from First to Second, and the 4 converts as soon as it is typed, with no
    // second Return. The point lies left of the vertical axis, so the angle is 180 - 53.130102 =
    // 126.869898, cut to 126.8698.
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("-3\r4"));
    EXPECT_EQ(w->editLabelIndex(), Second);
    EXPECT_EQ(out(*w, 2), "       126.8698   :   5");
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), First);  // round to the first input on show

    w->Option1(Angular)->click();
    w->Option2(RiseRun)->click();
    EXPECT_EQ(w->editLabelIndex(), First);
    EXPECT_EQ(w->Label7->text(), "Rise");
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("1\r0"));
    EXPECT_FALSE(w->Frame(3)->isVisible());
    // The backspace removes the 0 from the run, the input still in hand, and 1 over 2 brings the
    // frame back.
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("\b2"));
    EXPECT_TRUE(w->Frame(3)->isVisible());
    EXPECT_EQ(out(*w, 1), "       26.565");
    EXPECT_EQ(out(*w, 7), "       1   :   2");

    // A one-input category: Enter, Down and Up stay on input 1.
    w->Option1(Energy)->click();
    test::PressKey(test::FocusedControl(*w), Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), Value);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Up);
    EXPECT_EQ(w->editLabelIndex(), Value);
}

TEST_F(ConversionsWindowTest, RefusedValuesBlankTheInputAndFractionsShowTheirRow) {
    auto w = open();
    w->Option1(Angular)->click();
    w->Option2(3)->click();
    // No angle has a sine of 1.5. The refused number is taken out of the input itself, not just
    // left out of the outputs.
    test::TypeIntoInput(*w, Value, QStringLiteral("1.5"));
    EXPECT_TRUE(w->Label(Value)->caption().isEmpty());
    EXPECT_TRUE(out(*w, 1).isEmpty());

    w->Option1(Fraction)->click();
    w->Option2(1)->click();
    EXPECT_TRUE(w->Label(Numerator)->isVisible());
    EXPECT_EQ(w->Label21->text(), "Enter Whole Numbers Plus ----->");
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("1\r3\r8"));
    EXPECT_EQ(out(*w, 1), "       1.375");
    EXPECT_FALSE(w->Option3(2)->isVisible());
    w->Option2(HundredthsOfFoot)->click();
    EXPECT_FALSE(w->Label(Numerator)->isVisible());
    // A unit change keeps the typed value, so the backspaces empty the input first; those beyond
    // its start must do nothing.
    test::TypeIntoInput(*w, Value, QStringLiteral("\b\b\b\b0.29"));
    EXPECT_EQ(out(*w, HundredthsOfFoot), " 3 + 15 / 32 +  Inches");

    // A value whose conversion overflows shows nothing, whichever handler converts.
    w->Option1(Distance)->click();
    w->Option2(2)->click();
    // 1e305 feet still fit a double in millimeters, about 3e307. The same number read as
    // kilometers gives 1e311 millimeters, past the limit of about 1.8e308, so the unit click alone
    // blanks the rows.
    test::TypeIntoInput(*w, Value, QStringLiteral("1e305"));
    EXPECT_EQ(out(*w, 2), "       1E+305");
    w->Option2(8)->click();
    for (int i = 1; i <= MaxUnits; ++i) EXPECT_TRUE(out(*w, i).isEmpty()) << i;
}

// A typed 0 converts to 0 in every unit on show, the rows of whole inches and 64ths as
// well; a length below 0 keeps its sign there. A blank converts nothing.
TEST_F(ConversionsWindowTest, ATypedZeroShowsZeroInEveryUnitTheSixtyFourthsRowsToo) {
    auto w = open();
    w->Option2(4)->click();
    test::TypeIntoInput(*w, Value, QStringLiteral("0"));
    for (int i = 1; i <= UnitCount(Speed); ++i) EXPECT_EQ(out(*w, i), "       0") << i;
    w->Option1(Fraction)->click();
    // The cases share one window and run in this order. The empty entry comes last, after the rows
    // have held text, so that an emptied input is seen to blank its row and yet leave it visible.
    for (const auto& [unit, typed, shown] :
         {std::tuple{TenthsOfInch, "0", " 0  Inches"}, std::tuple{HundredthsOfFoot, "0", " 0  Inches"},
          std::tuple{TenthsOfInch, "-2.3", "-2 + 19 / 64 +  Inches"}, std::tuple{HundredthsOfFoot, "", ""}}) {
        SCOPED_TRACE(typed);
        w->Option2(unit)->click();
        test::TypeOver(*w, Value, QString::fromLatin1(typed));
        EXPECT_TRUE(w->Option3(unit)->isVisible());
        EXPECT_EQ(out(*w, unit), shown);
    }
}

// Whatever leaves the outputs empty says why at the input that is the cause, and the
// note goes with the cause.
TEST_F(ConversionsWindowTest, ValuesThatConvertToNothingSayWhy) {
    const struct {
        int category, unit;
        std::vector<std::pair<int, const char*>> typed;
        // The note must hang on the input that is the cause, which need not be the last one typed:
        // an overflowing pair is noted at First though Second is typed after it.
        int noted;
        const char* note;
    } cases[] = {
        {Angular, 3, {{Value, "1.5"}}, Value, "Must be from -1 to 1"},
        {Angular, RiseRun, {{First, "1"}, {Second, "0"}}, Second, "Must not be 0"},
        {Fraction, 1, {{Value, "1"}, {Numerator, "3"}, {Denominator, "0"}}, Denominator, "Must not be 0"},
        {Fraction, TenthsOfInch, {{Value, "2.35"}}, Value, "Must be in tenths of an inch"},
        {Fraction, HundredthsOfFoot, {{Value, "0.295"}}, Value, "Must be in hundredths of a foot"},
        {Distance, 8, {{Value, "1e308"}}, Value, "Out of range"},
        {Speed, 8, {{Value, "1e308"}}, Value, "Out of range"},
        {Angular, 2, {{Value, "1e308"}}, Value, "Out of range"},
        {Coordinate, Rectangular, {{First, "1e308"}, {Second, "1e308"}}, First, "Out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.note) + " " + std::to_string(c.category));
        auto w = open();
        w->Option1(c.category)->click();
        w->Option2(c.unit)->click();
        test::TypeIntoInput(*w, c.typed);
        // A row counts as blank when its text is empty or when it is hidden. isVisibleTo answers
        // for the row within the window, so it also sees a row hidden through its frame, as with a
        // run of 0.
        for (int i = 1; i <= MaxUnits; ++i)
            EXPECT_TRUE(out(*w, i).isEmpty() || !w->Option3(i)->isVisibleTo(w.get())) << i;
        EXPECT_EQ(w->bindings().inputNote(c.noted), c.note);
        // A value that converts brings the outputs back and takes the note away.
        test::TypeOver(*w, c.noted, QStringLiteral("1"));
        // 1 serves for the different rules, being a sine, a divisor and a whole length; only the
        // noted input is checked.
        EXPECT_EQ(w->bindings().inputNote(c.noted), "");
    }
    // A value below 0 converts with its sign.
    auto w = open();
    w->Option2(4)->click();
    test::TypeIntoInput(*w, Value, QStringLiteral("-60"));
    EXPECT_EQ(out(*w, 2), "      -88");
    EXPECT_EQ(w->bindings().inputNote(Value), "");
}

TEST_F(ConversionsWindowTest, OutputsCopyToTheClipboardAndThePadTypes) {
    auto w = open();
    w->Option2(4)->click();
    test::TypeIntoInput(*w, Value, QStringLiteral("60"));
    w->Option3(9)->click();
    // The second click takes over both the clipboard and the bold mark. The clipboard gets the
    // bare number, without the padding of the row.
    w->Option3(3)->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "29.3333");
    EXPECT_TRUE(w->Option3(3)->font().bold());
    EXPECT_FALSE(w->Option3(9)->font().bold());
    // The key reaches the input although an output was clicked last: 60 becomes 600, and the bold
    // mark goes because the copied text is no longer the one shown.
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("0"));
    EXPECT_FALSE(w->Option3(3)->font().bold());
    EXPECT_EQ(out(*w, 4), "       600");

    w->checkNP()->setChecked(true);
    w->CommandNP_Click(13);  // "C"
    EXPECT_TRUE(w->Label(Value)->caption().isEmpty());
    EXPECT_TRUE(out(*w, 4).isEmpty());
    w->CommandNP_Click(3);
    w->CommandNP_Click(0);
    EXPECT_EQ(out(*w, 4), "       30");
}

TEST_F(ConversionsWindowTest, TheCalculatorStartsTheConfiguredProgramWithoutAShell) {
    // An empty folder as the only search path keeps programs on the machine running the test from
    // being found.
    const QTemporaryDir none;
    frmConvert::CalculatorSearchPath = {none.path()};
    auto w = open();
    EXPECT_FALSE(w->Command1->isVisibleTo(w.get()));  // none configured and none found
    // A path with blanks and a semicolon must reach the launcher as one program name with no
    // arguments, not split as a shell would split it.
    frmConvert::CalculatorProgram = QStringLiteral("/usr/bin/my calc; rm -rf x");
    w->refresh();
    EXPECT_TRUE(w->Command1->isVisibleTo(w.get()));
    w->Command1->click();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/usr/bin/my calc; rm -rf x");
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
    launcher->succeed = false;
    // The answer is queued before the click, since the message about the failed start is shown
    // while the click is handled.
    prompter->answers.push_back(0);
    w->Command1->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains("could not be started"));
    frmConvert::CalculatorProgram.clear();
    frmConvert::CalculatorSearchPath.clear();
}

TEST_F(ConversionsWindowTest, WithoutASettingTheDesktopCalculatorIsStarted) {
    const QTemporaryDir bin;
    QFile calc(bin.filePath(QStringLiteral("galculator")));
    ASSERT_TRUE(calc.open(QIODevice::WriteOnly));
    calc.close();
    // An empty file that its owner may execute is enough, as the launcher records what it is asked
    // to start.
    calc.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    frmConvert::CalculatorSearchPath = {bin.path()};
    auto w = open();
    EXPECT_TRUE(w->Command1->isVisibleTo(w.get()));
    w->Command1->click();
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, bin.filePath(QStringLiteral("galculator")));
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
    frmConvert::CalculatorSearchPath.clear();
}

}  // namespace
}  // namespace molvane::conv
