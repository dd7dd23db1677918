/*
 * Drives the exchange-files window through its own handlers, over a folder of exchange files, and
 * checks the captions, the value labels, the written Vdisplay.si5 and the pixels of the diagram.
 * The diagram tests write their file first, then load the window, press a vehicle button to fill
 * the values, and press the diagram button, which writes the display file from those values and
 * shows the drawing. Process starts go to the fixture's launcher, whose record the last test
 * reads.
 */
#include "vehicles/exchange/exchange_window.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QGroupBox>

#include "core/colour.h"
#include "core/graphics_palette.h"
#include "core/launcher.h"
#include "core/vehicle_programs.h"
#include "forms/picture_box.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"
#include "vehicles/diagram/tests/diagram_pixels.h"

namespace molvane {
namespace {

class ExchangeWindowTest : public test::MolvaneTest {
protected:
    void SetUp() override {
        MolvaneTest::SetUp();
        QDir(folder()).mkdir("vehicles");
        vehiclePrograms().VehicleProgramsFolder = path("vehicles");
        // StartOutsideProgram goes through the current launcher; with this one in place a start
        // can be read back from launcher->started.
        currentLauncher() = launcher;
    }
    void put(const QString& name, const QByteArray& bytes) { writeFile("vehicles/" + name, bytes); }
};

TEST_F(ExchangeWindowTest, FixtureFolderFillsTheButtons) {
    put("ASVeh1.4N6",
        "4.2\r\nGeneric Minivan\r\n2005\r\nGENERIC\r\nMinivan\r\n4\r\nMINI VAN\r\n4200\r\n56\r\n44\r\n"
        "FRONT\r\n200.456\r\n69\r\n77\r\n120\r\n38\r\n42\r\n65\r\n65\r\nAUTOMATIC\r\n");
    // The lower-case name is found for button 3 all the same, and the missing second file does not
    // stop the buttons after it from getting their captions.
    put("asveh3.4n6", "4.2,Generic Cargo Van\r\n");
    auto w = test::LoadedWindow<frmAS>();
    EXPECT_EQ(w->CommandAS(1)->text(), "Generic Minivan");
    EXPECT_EQ(w->CommandAS(2)->text(), QDir(path("vehicles")).filePath("ASVeh2.4N6"));
    EXPECT_EQ(w->CommandAS(3)->text(), "Generic Cargo Van");

    w->CommandAS_Click(1);
    EXPECT_EQ(w->Frame(1)->title(), "ZezoVadur Version 4.2");
    EXPECT_EQ(w->VehicleName, "Generic Minivan");
    EXPECT_EQ(w->Label(2)->caption(), "2005");
    EXPECT_EQ(w->Label(11)->caption(), "200.45");
    EXPECT_EQ(w->Label(19)->caption(), "AUTOMATIC");

    w->CommandAS_Click(7);
    const QStringList lines = QString::fromUtf8(readFile("Vdisplay.si5")).split("\r\n");
    ASSERT_GE(lines.size(), 45);
    EXPECT_EQ(lines[27], "Generic Minivan");
    // An item goes out as its label's text, a computed positive number with a space on either
    // side.
    EXPECT_EQ(lines[32], "120");
    EXPECT_EQ(lines[33], " 52.8 ");  // 120 x 44 / 100
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    w->Form_KeyPress(27);
    EXPECT_FALSE(w->Picture1->isVisibleTo(w.get()));

    // A missing file empties the values and keeps the name read before.
    w->CommandAS_Click(2);
    EXPECT_EQ(w->Label(2)->caption(), "");
    EXPECT_EQ(w->VehicleName, "Generic Minivan");
}

// What a value label shows is what the display file reads: an item typed over (a
// wheelbase, a make in words) is kept as it stands and drawn, never the file's item.
TEST_F(ExchangeWindowTest, AnItemTypedOverIsWhatTheDiagramReads) {
    put("ASVeh1.4N6",
        "4.2\r\nGeneric Minivan\r\n2005\r\nGENERIC\r\nMinivan\r\n4\r\nMINI VAN\r\n4200\r\n56\r\n44\r\n"
        "FRONT\r\n200.456\r\n69\r\n77\r\n120\r\n38\r\n42\r\n65\r\n65\r\nAUTOMATIC\r\n");
    auto w = test::LoadedWindow<frmAS>();
    w->CommandAS_Click(1);
    // An input has the number of its item, so the as:: names serve for typing and for Label alike.
    test::TypeIntoInput(*w, as::Manufacturer, QStringLiteral("Acme Motor Co"));
    test::TypeIntoInput(*w, as::Wheelbase, QStringLiteral("110"));
    EXPECT_EQ(w->Label(as::Manufacturer)->caption(), "Acme Motor Co");
    EXPECT_EQ(w->bindings().noteLineText(), "");
    w->CommandAS_Click(as::DiagramButton);
    const QStringList lines = QString::fromUtf8(readFile("Vdisplay.si5")).split("\r\n");
    ASSERT_GE(lines.size(), 45);
    EXPECT_EQ(lines[32], "110");
    EXPECT_EQ(lines[33], " 48.4 ");  // 110 x 44 / 100
    // Another vehicle shown puts its own items in.
    w->Form_KeyPress(27);
    w->CommandAS_Click(1);
    EXPECT_EQ(w->Label(as::Manufacturer)->caption(), "GENERIC");
    EXPECT_EQ(w->Label(as::Wheelbase)->caption(), "120");
}

TEST_F(ExchangeWindowTest, DiagramDrawsTheVehicleAtTheSliderSize) {
    put("ASVeh1.4N6",
        "4.2\r\nGeneric Minivan\r\n2005\r\nGENERIC\r\nMinivan\r\n4\r\nMINI VAN\r\n4200\r\n56\r\n44\r\n"
        "FRONT\r\n200.456\r\n69\r\n77\r\n120\r\n38\r\n42\r\n65\r\n65\r\nAUTOMATIC\r\n");
    auto w = test::LoadedWindow<frmAS>();
    w->CommandAS_Click(1);
    w->CommandAS_Click(7);
    ASSERT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_EQ(w->Label13->text(), "Generic Minivan");

    // Slider at 5: 25 units a foot; the body is 200.45 in by 77 in, front to the right.
    const auto inches = [&](int slider) {
        // The slider counts in steps of 5 units a foot: 5 gives 25, 2 gives 10. The scale also
        // depends on the picture's size, so it is worked out from the actual width and height.
        return test::DiagramPixelsPerInch(slider * 5.0, w->Picture1->width(), w->Picture1->height());
    };
    QRect body = test::PixelsNear(w->Picture1->Render(), test::DiagramBody);
    ASSERT_FALSE(body.isEmpty());
    EXPECT_NEAR(body.width(), 200.45 * inches(5), 3);
    EXPECT_NEAR(body.height(), 77 * inches(5), 3);

    // Freehand marks, as in every graph.
    const Rgb pen = graphicsPalette().GraphPalette[1];
    // Mouse positions come in twips, 15 to a pixel, so the stroke runs from pixel 5 to pixel 25
    // along row 5: 25 - 5 + 1 = 21 pixels, the width of the rectangle looked for below.
    emit w->Picture1->MouseDown(1, 0, 5 * 15, 5 * 15);
    emit w->Picture1->MouseMove(1, 0, 25 * 15, 5 * 15);
    const QRect marks = test::PixelsNear(w->Picture1->Render().copy(0, 0, 30, 10), pen, 0);
    EXPECT_TRUE(marks.contains(QRect(5, 5, 21, 1)));
    EXPECT_LE(marks.height(), 3);  // one pixel wider than the configured line

    // The slider changes nothing until the diagram is drawn again (a right click),
    // which also removes the marks.
    w->Slider1->setValue(2);
    // Compared exactly, not within 3 pixels: the old drawing must still be there, untouched by the
    // slider.
    EXPECT_EQ(test::PixelsNear(w->Picture1->Render(), test::DiagramBody), body);
    emit w->Picture1->MouseDown(2, 0, 0, 0);
    body = test::PixelsNear(w->Picture1->Render(), test::DiagramBody);
    EXPECT_NEAR(body.width(), 200.45 * inches(2), 3);
    EXPECT_NEAR(body.height(), 77 * inches(2), 3);
    EXPECT_TRUE(test::PixelsNear(w->Picture1->Render().copy(0, 0, 30, 10), pen, 0).isEmpty());

    // Space keeps the diagram; Ctrl+Q leaves it.
    EXPECT_TRUE(w->Form_KeyPress(32));
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    // Both keys are reported as handled, so it is the picture's visibility that tells whether the
    // diagram was left.
    EXPECT_TRUE(w->Form_KeyPress(17));
    EXPECT_FALSE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Frame(2)->isVisibleTo(w.get()));
}

TEST_F(ExchangeWindowTest, OutsideProgramStartsDirectlyOrNotAtAll) {
    auto w = test::LoadedWindow<frmAS>();
    // With no program in the folder the call returns false and the launcher is not asked to start
    // anything.
    EXPECT_FALSE(w->StartOutsideProgram());
    EXPECT_TRUE(launcher->started.empty());

    put("autostat", "#!/bin/sh\n");
    // Written after the window was loaded, so button 4 can show this name only because a
    // successful start reads the captions again.
    put("ASVeh4.4N6", "4.2,Generic Pickup\r\n");
    EXPECT_TRUE(w->StartOutsideProgram());
    ASSERT_EQ(launcher->started.size(), 1u);
    EXPECT_EQ(launcher->started[0].program, QDir(path("vehicles")).filePath("autostat"));
    EXPECT_TRUE(launcher->started[0].arguments.isEmpty());
    EXPECT_EQ(launcher->started[0].workingFolder, path("vehicles"));
    EXPECT_EQ(w->CommandAS(4)->text(), "Generic Pickup");
    EXPECT_FALSE(QFile::exists(path("autostat.bat")));
}

}  // namespace
}  // namespace molvane
