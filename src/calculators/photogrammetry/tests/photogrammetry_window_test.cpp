#include "calculators/photogrammetry/photogrammetry_window.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <memory>

#include "core/case_file.h"
#include "core/helper_programs.h"
#include "core/prompter.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::pgm {
namespace {

class PhotoWindowTest : public test::MolvaneTest {
protected:
    static std::unique_ptr<frmPhoto> open() { return molvane::test::OpenWindow<frmPhoto>(1200, 800); }
    // The square (0,0)-(10,10) on the photograph, doubled on the diagram, typed key by key.
    static void typeSquare(frmPhoto& w, const char* diagram4y = "20") {
        const char* v[] = {"0", "0", "0", "0", "10", "0", "20", "0", "10", "10", "20", "20", "0", "10", "0", diagram4y};
        for (int i = 1; i <= 16; ++i) test::TypeIntoInput(w, i, QString::fromLatin1(v[i - 1]));
    }
};

TEST_F(PhotoWindowTest, SquareSolvesAndCarriesTheCurrentPointBothWays) {
    auto w = open();
    typeSquare(*w, "20.0");  // "20.0" reproduced as 20 is no false alarm
    const char* texts[] = {" 1:  0", " 2:  2", " 3:  0", " 4:  0", " 5:  0", " 6:  0", " 7:  0", " 8:  2"};
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(w->LabelOut(i)->text(), texts[i - 1]);
    EXPECT_EQ(w->Computed(27)->text(), "0");
    EXPECT_EQ(w->Computed(28)->text(), "20");
    EXPECT_EQ(w->Computed(28)->palette().color(QPalette::Window), QColor(192, 255, 192));
    EXPECT_TRUE(w->Frame3->isHidden());

    test::TypeIntoInput(*w, PhotoX, QStringLiteral("2.5"));
    test::TypeIntoInput(*w, PhotoY, QStringLiteral("4"));
    EXPECT_EQ(w->Label(DiagramX)->caption(), " 5");
    EXPECT_EQ(w->Label(DiagramY)->caption(), " 8");
    test::TypeIntoInput(*w, DiagramX, QStringLiteral("7"));  // carried back with the diagram Y of 8
    EXPECT_EQ(w->Label(PhotoX)->caption(), " 3.5");
    EXPECT_EQ(w->Label(PhotoY)->caption(), " 4");
    test::TypeIntoInput(*w, DiagramY, QStringLiteral("3"));
    EXPECT_EQ(w->Label(PhotoX)->caption(), " 3.5");
    EXPECT_EQ(w->Label(PhotoY)->caption(), " 1.5");

    // Tab walks each pair X then Y, on to the scale diagram's point and the comment,
    // and round; Shift+Tab back.
    w->Label_Click(PhotoY);
    for (int expected : {DiagramX, DiagramY, CommentInput, 1}) {
        test::PressKey(test::FocusedControl(*w), Qt::Key_Tab);
        EXPECT_EQ(w->editLabelIndex(), expected);
    }
    test::PressKey(test::FocusedControl(*w), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(w->editLabelIndex(), CommentInput);
    w->Form_KeyDown(38, 0);
    EXPECT_EQ(w->editLabelIndex(), DiagramY);
}

// The other side of the current point shows what the side being typed gives: "12e",
// typed or left, gives none, so no point of its "12" stands on the diagram; and editing
// going on to the diagram keeps the text and its reason, where it empties a photograph
// side that holds a number.
TEST_F(PhotoWindowTest, ACurrentPointThatIsNoNumberCarriesNothing) {
    auto w = open();
    typeSquare(*w);
    test::TypeIntoInput(*w, PhotoX, QStringLiteral("5"));
    test::TypeIntoInput(*w, PhotoY, QStringLiteral("12"));
    EXPECT_EQ(w->Label(DiagramY)->caption(), " 24");
    test::TypeKeys(w->TextS, QStringLiteral("e"));
    EXPECT_EQ(w->Label(DiagramY)->caption(), "");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    test::PressKey(w->TextS, Qt::Key_Return);
    EXPECT_EQ(w->editLabelIndex(), DiagramX);
    EXPECT_EQ(w->Label(DiagramX)->caption(), "");
    EXPECT_EQ(w->Label(DiagramY)->caption(), "");
    EXPECT_EQ(w->Label(PhotoX)->caption(), "");
    EXPECT_EQ(w->Label(PhotoY)->caption(), "12e");
    EXPECT_EQ(w->bindings().reasonOnShow(PhotoY), "Photograph Y: Not a number");
    // A word typed over a point carried gives none either.
    test::TypeIntoInput(*w, PhotoY, QStringLiteral("5"));
    test::TypeIntoInput(*w, PhotoX, QStringLiteral("5"));
    EXPECT_EQ(w->Label(DiagramX)->caption(), " 10");
    test::TypeIntoInput(*w, PhotoX, QStringLiteral("x"));
    EXPECT_EQ(w->Label(DiagramX)->caption(), "");
    EXPECT_EQ(w->Label(DiagramY)->caption(), "");
}

// "12e" in Photograph (1) X left "Scale Diagram X: All values must be positive (1st
// Quadrant)" of the point its "12" had carried below 0: once the text is left it says
// its own reason alone, as "abc" does, and the point it carried goes with its reason.
TEST_F(PhotoWindowTest, ACalibrationTextThatIsNoNumberSaysItsOwnReasonAlone) {
    for (const char* text : {"12e", "abc"}) {
        SCOPED_TRACE(text);
        auto w = open();
        typeSquare(*w);
        test::TypeIntoInput(*w, PhotoX, QStringLiteral("5"));
        test::TypeIntoInput(*w, PhotoY, QStringLiteral("5"));
        test::TypeOver(*w, 1, QStringLiteral("12"));
        ASSERT_TRUE(w->Label(DiagramX)->caption().startsWith(u'-')) << w->Label(DiagramX)->caption().toStdString();
        EXPECT_EQ(w->bindings().noteLineText(), "");
        test::TypeOver(*w, 1, QString::fromLatin1(text));
        test::PressKey(w->TextS, Qt::Key_Return);
        EXPECT_EQ(w->bindings().noteLineText(), "Photograph (1) X: Not a number");
        EXPECT_EQ(w->Message->text(), "");
        EXPECT_EQ(w->Label(DiagramX)->caption(), "");
        EXPECT_EQ(w->Label(PhotoX)->caption(), "5");
    }
}

// A calibration point changed with the current point on show carries that point again
// from the side typed: the point shown is the one the same case typed afresh shows.
TEST_F(PhotoWindowTest, ACalibrationChangeCarriesTheCurrentPointAgain) {
    auto w = open();
    typeSquare(*w);
    test::TypeIntoInput(*w, PhotoX, QStringLiteral("5"));
    test::TypeIntoInput(*w, PhotoY, QStringLiteral("5"));
    EXPECT_EQ(w->Label(DiagramX)->caption(), " 10");
    // Enter goes on to the scale diagram's side, which the photograph's gave: the side
    // typed stays the photograph's.
    test::PressKey(w->TextS, Qt::Key_Return);
    ASSERT_EQ(w->editLabelIndex(), DiagramX);
    test::TypeIntoInput(*w, 1, QStringLiteral("1"));  // Photograph (1) X 0 -> 1

    auto fresh = open();
    typeSquare(*fresh);
    test::TypeIntoInput(*fresh, 1, QStringLiteral("1"));
    test::TypeIntoInput(*fresh, PhotoX, QStringLiteral("5"));
    test::TypeIntoInput(*fresh, PhotoY, QStringLiteral("5"));
    EXPECT_EQ(fresh->Label(DiagramX)->caption(), " 9.4736");
    EXPECT_EQ(fresh->Label(DiagramY)->caption(), " 10.5263");
    for (int i : {DiagramX, DiagramY}) EXPECT_EQ(w->Label(i)->caption(), fresh->Label(i)->caption()) << i;
    EXPECT_EQ(w->Label(PhotoX)->caption(), " 5");
    EXPECT_EQ(w->Label(PhotoY)->caption(), " 5");

    // Typed on the diagram side, the photograph side follows the calibration the same way.
    test::TypeIntoInput(*w, DiagramX, QStringLiteral("10"));
    test::TypeIntoInput(*w, DiagramY, QStringLiteral("10"));
    const QString photoX = w->Label(PhotoX)->caption();
    test::TypeIntoInput(*w, 1, QStringLiteral("0"));
    EXPECT_NE(w->Label(PhotoX)->caption(), photoX);
    EXPECT_EQ(w->Label(PhotoX)->caption(), " 5");
    EXPECT_EQ(w->Label(PhotoY)->caption(), " 5");
}

TEST_F(PhotoWindowTest, ResultsThatVanishSayWhyAndAWordShowsNone) {
    // Over the square: a point typed onto another gives no transform, a huge one no
    // possible one, a word none at all; each says why.
    const struct {
        int input;
        const char* typed;
        const char* note;
    } cases[] = {
        {5, "\b\b0", "Photograph (2) X: The four points give no transform"},
        {1, "\b1e308", "Photograph (1) X: Out of range"},
        {3, "\b1e308", "Scale Diagram (1) X: Out of range"},
        // Every value lies in the first quadrant: a point typed below 0 is none.
        {3, "\b-5", "Scale Diagram (1) X: All values must be positive (1st Quadrant)."},
        {PhotoX, "abc", "Photograph X: Not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto w = open();
        typeSquare(*w);
        test::TypeIntoInput(*w, PhotoX, QStringLiteral("5"));
        test::TypeIntoInput(*w, PhotoY, QStringLiteral("5"));
        ASSERT_FALSE(w->LabelOut(1)->text().isEmpty());
        test::TypeIntoInput(*w, c.input, QString::fromLatin1(c.typed));
        for (int i = 1; i <= 8; ++i) EXPECT_TRUE(w->LabelOut(i)->text().isEmpty()) << i;
        for (int i = 21; i <= 28; ++i) EXPECT_FALSE(w->Computed(i)->isVisibleTo(w.get())) << i;
        EXPECT_TRUE(w->bindings().noteLineText().startsWith(QString::fromLatin1(c.note)))
            << w->bindings().noteLineText().toStdString();
    }
}

TEST_F(PhotoWindowTest, SingularAndNegativeInputs) {
    auto w = open();
    const char* v[] = {"0", "0", "0", "0", "10", "0", "20", "0", "20", "0", "40", "0", "0", "10", "0", "20"};
    for (int i = 1; i <= 16; ++i) test::TypeIntoInput(*w, i, QString::fromLatin1(v[i - 1]));
    EXPECT_FALSE(w->Frame3->isHidden());
    EXPECT_EQ(w->Label7->text(), "NO SOLUTION");
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(w->LabelOut(i)->text(), "");
    test::TypeOver(*w, 9, QStringLiteral("-3"));
    EXPECT_TRUE(w->NoteLine->text().contains("All values must be positive (1st Quadrant)."))
        << w->NoteLine->text().toStdString();
    EXPECT_EQ(w->Result.status, SolveStatus::NotEnoughInputs);
}

TEST_F(PhotoWindowTest, ACurrentPointCarriedBackIntoTheFirstQuadrantSaysNothing) {
    // The square (10,10)-(20,20) on the photograph is (0,0)-(10,10) on the diagram, so
    // a photograph Y of 1, the first key of 15, carries to a diagram Y below 0.
    auto w = open();
    const char* v[] = {"10", "10", "0", "0", "20", "10", "10", "0", "20", "20", "10", "10", "10", "20", "0", "10"};
    for (int i = 1; i <= 16; ++i) test::TypeIntoInput(*w, i, QString::fromLatin1(v[i - 1]));
    test::TypeIntoInput(*w, PhotoX, QStringLiteral("15"));
    test::TypeIntoInput(*w, PhotoY, QStringLiteral("1"));
    EXPECT_EQ(w->Label(DiagramY)->caption(), "-9");
    EXPECT_EQ(w->Message->text(), "The current point lies outside the first quadrant.");
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("5"));
    EXPECT_EQ(w->Label(DiagramX)->caption(), " 5");
    EXPECT_EQ(w->Label(DiagramY)->caption(), " 5");
    EXPECT_EQ(w->bindings().noteLineText().toStdString(), "");
    EXPECT_EQ(w->Message->text().toStdString(), "");
}

TEST_F(PhotoWindowTest, AddingPointsPagesAndClearing) {
    auto w = open();
    typeSquare(*w);
    // Blank inputs add nothing and say why.
    w->Command_Click(5);
    EXPECT_TRUE(w->Case.points.empty());
    EXPECT_FALSE(w->Message->text().isEmpty());
    for (int n = 0; n < 15; ++n) {
        test::TypeIntoInput(*w, PhotoX, QString::number(n));
        test::TypeIntoInput(*w, PhotoY, QStringLiteral("1.23456"));
        test::TypeIntoInput(*w, CommentInput, n == 0 ? QStringLiteral("a, b ") : QStringLiteral("p"));
        w->Command_Click(5);
    }
    ASSERT_EQ(w->Case.points.size(), 15u);
    EXPECT_EQ(w->Case.points[0].photoY, 1.2345);  // cut to the shown decimals without "Max Res"
    EXPECT_EQ(w->Case.points[0].diagramY, 2.4691);
    EXPECT_EQ(w->Case.points[0].comment, "a, b ");
    EXPECT_EQ(w->Label1(0)->text(), "Photograph (20):");
    EXPECT_EQ(w->Label(PhotoX)->caption(), "");
    w->Command_Click(0);
    EXPECT_EQ(w->Label8->text(), "Page  1 of  2");
    EXPECT_EQ(w->TDA1(1)->text(), "5");
    EXPECT_EQ(w->TDA3(1)->text(), "1.2345");
    w->CommandTA_Click(3);
    EXPECT_EQ(w->Label8->text(), "Page  2 of  2");
    EXPECT_FALSE(w->CommandTA(3)->isEnabled());
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(6);
    EXPECT_TRUE(w->Case.points.empty());
    EXPECT_EQ(w->Label8->text(), "Page  1 of  1");
    w->CommandTA_Click(1);
    EXPECT_FALSE(w->Picture1->isHidden());
    // "Clear All Data" answered with Cancel keeps the data.
    prompter->answers.push_back(answer::Cancel);
    w->Command_Click(1);
    EXPECT_EQ(w->Case.value(5), 10);
}

TEST_F(PhotoWindowTest, CaseAndOutputFilesRoundTripAndRefuseOtherFiles) {
    auto w = open();
    test::TypeIntoInput(*w, 1, QStringLiteral("1"));
    test::TypeIntoInput(*w, 2, QStringLiteral("2"));
    test::TypeIntoInput(*w, 3, QStringLiteral("10.5"));
    test::TypeIntoInput(*w, 4, QStringLiteral(".25"));
    ASSERT_TRUE(w->saveCase(path("one.pgm")));
    QByteArray expected = " 2000 \r\n 1  2 \r\n 10.5  .25 \r\n";
    for (int i = 0; i < 6; ++i) expected += "-99.9999 -99.9999 \r\n";
    expected += " 0 \r\nTrue\r\nTrue\r\n";
    EXPECT_EQ(readFile("one.pgm"), expected);
    chooser->answers.push_back(path("one.pgx"));
    w->Command_Click(7);
    EXPECT_TRUE(readFile("one.pgx").startsWith("1, 1, 2\r\n1, 10.5, .25\r\n2, 0, 0\r\n2, 0, 0\r\n"));

    auto other = open();
    ASSERT_TRUE(other->loadCase(path("one.pgm")));
    EXPECT_EQ(other->Label(3)->caption(), "10.5");
    ASSERT_TRUE(other->saveCase(path("two.pgm")));
    EXPECT_EQ(readFile("two.pgm"), expected);
    // Any text but "True" on the second vertex line puts the X vertex at the right.
    QByteArray right = expected;
    right.replace("True\r\nTrue\r\n", "True\r\nfalse\r\n");
    writeFile("right.pgm", right);
    ASSERT_TRUE(other->loadCase(path("right.pgm")));
    EXPECT_TRUE(other->Option1(3)->isChecked());
    EXPECT_TRUE(other->Option1(0)->isChecked());
    EXPECT_FALSE(other->Case.xVertexLeft);
    // A file that is no case file is refused with its name; the case stays.
    writeFile("bad.pgm", "hello");
    prompter->answers.push_back(answer::Ok);
    EXPECT_FALSE(other->loadCase(path("bad.pgm")));
    EXPECT_EQ(other->Label(3)->caption(), "10.5");
    ASSERT_FALSE(prompter->shown.empty());
    EXPECT_TRUE(prompter->shown.back().text.contains("bad.pgm"));
}

// The comment takes words, whatever they hold (a file name, blanks, a comma between
// digits), with no reason: the point added keeps it as typed, and its case file opened
// in a fresh window shows it in the table.
TEST_F(PhotoWindowTest, TheCommentTakesWordsAndThePointKeepsThemThroughItsFile) {
    const char* comments[] = {"car.crs", "A B", "12,5"};
    auto w = open();
    typeSquare(*w);
    for (const char* comment : comments) {
        test::TypeIntoInput(*w, PhotoX, QStringLiteral("1"));
        test::TypeIntoInput(*w, PhotoY, QStringLiteral("2"));
        test::TypeIntoInput(*w, CommentInput, QString::fromLatin1(comment));
        EXPECT_EQ(w->bindings().reasonOnShow(CommentInput), "") << comment;
        EXPECT_EQ(w->Case.comment, comment);
        w->Command_Click(5);
        EXPECT_EQ(w->Label(CommentInput)->caption(), "");
        EXPECT_EQ(w->Case.comment, "");
    }
    chooser->answers.push_back(path("words.pgm"));
    w->Command_Click(frmPhoto::SaveButton);
    auto back = open();
    chooser->answers.push_back(path("words.pgm"));
    back->Command_Click(frmPhoto::OpenButton);
    ASSERT_EQ(back->Case.points.size(), 3u);
    back->Command_Click(0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(back->TDA6(k + 1)->text(), comments[k]);
}

TEST_F(PhotoWindowTest, PictureViewPickingAndPaintProgram) {
    auto w = open();
    typeSquare(*w);
    // A background picture: red, 4 x 2 pixels.
    QImage red(4, 2, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(red.save(&buffer, "BMP"));
    writeFile("red.bmp", bytes);
    chooser->answers.push_back(path("red.bmp"));
    w->Command_Click(12);
    EXPECT_EQ(w->Command(12)->text(), "Image1 ON");
    EXPECT_EQ(w->ImageChoice, 1);
    // Fitted to the view, whatever shape the view has: red at its middle.
    const QImage shown = w->Picture1->Render();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    // A file that is no picture is named, and the view keeps its picture.
    writeFile("text.bmp", "no picture");
    chooser->answers.push_back(path("text.bmp"));
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(13);
    EXPECT_TRUE(prompter->shown.back().text.contains("text.bmp"));
    EXPECT_EQ(w->Command(13)->text(), "Add Image2");
    EXPECT_FALSE(w->Images[0].isNull());

    // Picking: target 10 takes the read-out into inputs 19, 20 and carries it back.
    w->Option3(10)->click();
    ASSERT_TRUE(w->Placement.placed);
    const PlanePoint at = {7 * w->Placement.scaleX + w->Placement.originX,
                           3 * w->Placement.scaleY + w->Placement.originY};
    w->Picture_MouseMove(0, at.x, at.y);
    EXPECT_TRUE(w->Label10(3)->text().startsWith("7") || w->Label10(3)->text().startsWith("6.9999"));
    w->Picture_MouseDown(2, at.x, at.y);
    EXPECT_NEAR(w->Case.diagramX.or0(), 7, 1e-3);
    EXPECT_NEAR(w->Case.photoX.or0(), 3.5, 1e-3);
    // "Disable" empties the current point; the middle button swaps to the large view.
    w->Option3(0)->click();
    EXPECT_FALSE(w->Case.diagramX.given());
    w->Picture_MouseDown(4, 0, 0);
    EXPECT_EQ(w->ViewArea, 1);
    EXPECT_TRUE(w->Form_KeyPress(27));
    EXPECT_EQ(w->ViewArea, 0);

    // Grid toggles; rotation caption.
    w->Command_Click(8);
    EXPECT_EQ(w->Command(8)->text(), "Grid OFF");
    w->Command_Click(8);
    EXPECT_EQ(w->Command(8)->text(), "Grid ON");
    w->Command1_Click(1);
    EXPECT_EQ(w->Label1(4)->text(), "[90 Deg]");

    // "Modify Images": no program, a message; a program, started with no arguments.
    helperPrograms().PaintProgramPath.clear();
    prompter->answers.push_back(answer::Ok);
    w->Command_Click(2);
    EXPECT_TRUE(launcher->started.empty());
    helperPrograms().PaintProgramPath = QStringLiteral("/bin/true");
    w->Command_Click(2);
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, "/bin/true");
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
}

}  // namespace
}  // namespace molvane::pgm
