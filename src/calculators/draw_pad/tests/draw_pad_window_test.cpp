#include "calculators/draw_pad/draw_pad_window.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "calculators/draw_pad/picture_ops.h"
#include "core/colour.h"
#include "core/file_io.h"
#include "core/graphics_palette.h"
#include "core/surface.h"
#include "forms/control_colours.h"
#include "forms/picture_box.h"
#include "forms/value_label.h"
#include "forms/window_fit.h"
#include "support/key_typing.h"
#include "support/layout_check.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::pad {
namespace {

QImage PadGradient(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, y % 256, 77));
    return img;
}

class DrawPadWindowTest : public test::MolvaneTest {
protected:
    std::unique_ptr<frmDrawPad> openWithPicture() {
        auto w = test::LoadedWindow<frmDrawPad>();
        writeFile(QStringLiteral("pic.bmp"), EncodedPicture(PadGradient(200, 100), "BMP"));
        chooser->answers.push_back(path(QStringLiteral("pic.bmp")));
        w->Command1(1)->click();
        return w;
    }
    static QImage shown(frmDrawPad& w) { return w.Picture1->Picture(); }
};

// The window opens with the edit box laid over the rotation field, where the field
// stands once laid out; it stood at the page's corner over nothing.
TEST_F(DrawPadWindowTest, OpensWithTheEditBoxOverTheRotationField) {
    auto w = test::LoadedWindow<frmDrawPad>();
    ASSERT_TRUE(w->TextS->isVisible());
    const QRect field(w->Label(Rotation)->mapTo(w.get(), QPoint(0, 0)), w->Label(Rotation)->size());
    const QRect box(w->TextS->mapTo(w.get(), QPoint(0, 0)), w->TextS->size());
    EXPECT_TRUE(field.intersects(box)) << "box at " << box.x() << "," << box.y() << ", field at " << field.x() << ","
                                       << field.y();
    EXPECT_LT((box.center() - field.center()).manhattanLength(), 8);
}

// The display's scale is its size in pixels, after the user's resizing and after the
// window grew to fit its page (where the resize handling does not run): a scale kept
// from the smaller display would put every click off the pointer.
TEST_F(DrawPadWindowTest, TheDisplaysScaleFollowsItsSizeWhenTheWindowGrows) {
    auto w = test::LoadedWindow<frmDrawPad>();
    test::SettleLayouts();
    const auto expectPixelScale = [&](const char* after) {
        SCOPED_TRACE(after);
        EXPECT_EQ(w->Picture1->ScaleWidth(), std::max(1, w->Picture1->width()));
        EXPECT_EQ(w->Picture1->ScaleHeight(), std::max(1, w->Picture1->height()));
    };
    expectPixelScale("opening");
    const QSize before = w->Picture1->size();
    w->setProperty(GrowingToContents, true);
    w->resize(w->size() + QSize(120, 90));
    test::SettleLayouts();
    w->setProperty(GrowingToContents, false);
    ASSERT_NE(w->Picture1->size(), before) << "the display did not grow with the window";
    expectPixelScale("growing to fit");
    w->resize(w->size() + QSize(60, 40));
    test::SettleLayouts();
    expectPixelScale("the user's resizing");
}

TEST_F(DrawPadWindowTest, LoadsFlipsAndKeepsItsOwnPicture) {
    auto w = openWithPicture();
    EXPECT_EQ(w->caption(), "DrawPad");
    EXPECT_EQ(w->PicturePath, path(QStringLiteral("pic.bmp")));
    EXPECT_EQ(w->SizeFactor, 1);
    const QRgb origin = PadGradient(200, 100).pixel(0, 0);
    EXPECT_EQ(shown(*w).pixel(0, 0), origin);
    w->Option5(3)->click();  // "Flip Horizontal"
    EXPECT_EQ(shown(*w).pixel(199, 0), origin);

    // The pad keeps its own picture.
    w->Option5(1)->click();
    EXPECT_EQ(shown(*w).pixel(0, 0), origin);

    // A file that is no picture is named to the user; the pad keeps its picture.
    writeFile(QStringLiteral("bad.jpg"), QByteArrayLiteral("no picture at all"));
    chooser->answers.push_back(path(QStringLiteral("bad.jpg")));
    prompter->answers.push_back(0);
    w->Command1(1)->click();
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("bad.jpg")));
    EXPECT_EQ(w->PicturePath, path(QStringLiteral("pic.bmp")));
    EXPECT_EQ(shown(*w).pixel(0, 0), origin);

    // The size slider: position 3 is 0.4.
    w->Slider->setValue(3);
    EXPECT_DOUBLE_EQ(w->SizeFactor, 0.4);
    EXPECT_EQ(shown(*w).pixel(100, 50), qRgb(255, 255, 255));  // beyond the shrunk picture
}

TEST_F(DrawPadWindowTest, CropsEitherWayAndIgnoresAnEmptyRectangle) {
    auto w = openWithPicture();
    const QImage whole = shown(*w);
    w->Option1(CropTool)->click();
    w->Picture1_MouseDown(1, 60, 70);
    w->Picture1_MouseMove(1, 10, 20);
    w->Picture1_MouseUp(1, 10, 20);
    const QImage backward = shown(*w);
    EXPECT_EQ(backward, CroppedPicture(whole, 10, 20, 60, 70));
    EXPECT_EQ(w->WorkArea, backward);

    w->Option5(3)->click();  // a redraw shows the whole picture again
    w->Option5(1)->click();
    EXPECT_EQ(shown(*w), whole);
    w->Picture1_MouseDown(1, 10, 20);
    w->Picture1_MouseUp(1, 60, 70);
    EXPECT_EQ(shown(*w), backward);

    w->RedrawPicture();
    w->Picture1_MouseDown(1, 30, 20);
    w->Picture1_MouseUp(1, 30, 90);  // no width
    EXPECT_EQ(shown(*w), whole);
}

TEST_F(DrawPadWindowTest, TheRotationFieldIsTheAbsoluteAngleOfTheEntry) {
    auto w = openWithPicture();
    const QImage before = w->Picture1->Render();
    test::TypeIntoInput(*w, Rotation, QStringLiteral("30"));
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("\b\b45"));
    EXPECT_EQ(shown(*w), RotatedPicture(before, w->Picture1->size(), 45));
    EXPECT_EQ(shown(*w).pixel(0, 0), qRgb(0, 0, 0));
    // An angle beyond the turn's precision turns nothing and says so; a possible one
    // typed after it turns the picture as the entry began.
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("\b\b1e308"));
    EXPECT_EQ(shown(*w), RotatedPicture(before, w->Picture1->size(), 0));
    EXPECT_EQ(w->bindings().inputNote(Rotation), "Out of range");
    test::TypeKeys(test::FocusedControl(*w), QStringLiteral("\b\b\b\b\b45"));
    EXPECT_EQ(shown(*w), RotatedPicture(before, w->Picture1->size(), 45));
    EXPECT_EQ(w->bindings().inputNote(Rotation), "");

    // "Save Picture" after a turn saves what the display shows, as JPEG under a JPEG name.
    w->Check2->setChecked(false);
    EXPECT_EQ(w->Command1(2)->text(), "Save Picture");
    chooser->answers.push_back(path(QStringLiteral("turned.jpg")));
    w->Command1(2)->click();
    const QByteArray saved = readFile(QStringLiteral("turned.jpg"));
    EXPECT_TRUE(saved.startsWith("\xFF\xD8"));
    EXPECT_EQ(QImage::fromData(saved).size(), w->Picture1->size());

    // A failed save keeps the old file and says why.
    writeFile(QStringLiteral("keep.bmp"), QByteArrayLiteral("old"));
    chooser->answers.push_back(path(QStringLiteral("keep.bmp")));
    prompter->answers.push_back(0);
    {
        SaveFaultInjection full(SaveStep::Write, ENOSPC);
        w->Command1(2)->click();
    }
    ASSERT_EQ(prompter->shown.size(), 1u);
    EXPECT_TRUE(prompter->shown[0].text.contains(QStringLiteral("keep.bmp")));
    EXPECT_EQ(readFile(QStringLiteral("keep.bmp")), "old");
}

TEST_F(DrawPadWindowTest, ShapesTakeTwoClicksWithASolidFinalLineAndUndo) {
    auto w = openWithPicture();
    graphicsPalette().UserDrawColor = QStringLiteral("#ff0000");
    const QImage before = w->Picture1->Render();
    w->Option1(RectangleTool)->click();
    w->Picture1_MouseDown(1, 20, 20);
    w->Picture1_MouseUp(1, 20, 20);
    w->Picture1_MouseMove(0, 80, 60);  // the dotted preview
    w->Picture1_MouseDown(1, 80, 60);
    w->Picture1_MouseUp(1, 80, 60);
    QImage drawn = w->Picture1->Render();
    EXPECT_EQ(drawn.pixel(50, 20), qRgb(255, 0, 0));
    EXPECT_EQ(drawn.pixel(51, 20), qRgb(255, 0, 0));  // solid, not dotted
    EXPECT_EQ(w->Picture1->GetDrawStyle(), DrawStyle::Solid);

    // A freehand stroke after the preview is solid too, and "U" takes it back.
    w->Option1(Freehand)->click();
    const QImage withRectangle = w->Picture1->Render();
    w->Picture1_MouseDown(1, 100, 80);
    w->Picture1_MouseMove(1, 140, 80);
    w->Picture1_MouseUp(1, 140, 80);
    drawn = w->Picture1->Render();
    for (int x = 110; x < 130; ++x) EXPECT_EQ(drawn.pixel(x, 80), qRgb(255, 0, 0)) << x;
    // A resize, minimise or restore keeps what was drawn.
    w->resize(w->width() + 30, w->height() + 20);
    w->refresh();
    EXPECT_EQ(w->Picture1->Render().pixel(120, 80), qRgb(255, 0, 0));
    w->Label2->click();
    EXPECT_EQ(w->Picture1->Render().copy(0, 0, 200, 100), withRectangle.copy(0, 0, 200, 100));
    EXPECT_NE(withRectangle, before);
}

TEST_F(DrawPadWindowTest, PalettesBackgroundMoveAndTheWorkArea) {
    auto w = openWithPicture();
    // Palette 2, the design colours, shows first; palette 1 the standard colours.
    EXPECT_EQ(w->Swatch[6], (Rgb{192, 64, 0}));
    w->Option1(Palette1)->click();
    EXPECT_EQ(w->Swatch[12], graphicsPalette().QbColorTable[13]);
    EXPECT_EQ(w->Swatch[4], graphicsPalette().QbColorTable[4]);
    w->Option1(Palette2)->click();

    // Black as drawing colour draws in the scheme's own colour.
    w->Command5(0)->click();
    w->Picture1_MouseDown(1, 150, 90);
    w->Picture1_MouseMove(1, 170, 90);
    w->Picture1_MouseUp(1, 170, 90);
    EXPECT_EQ(w->Picture1->Render().pixel(160, 90), ToQColor(graphicsPalette().GraphPalette[1]).rgb());

    // A background swatch redraws the picture on that colour.
    w->Option1(TargetBackground)->click();
    w->Command5(15)->click();
    EXPECT_EQ(w->Picture1->Picture().pixel(300, 300), qRgb(255, 0, 0));
    EXPECT_EQ(w->Picture1->Picture().pixel(0, 0), PadGradient(200, 100).pixel(0, 0));

    // The move tool drags the picture as loaded.
    w->Option1(MoveTool)->click();
    w->Picture1_MouseDown(1, 10, 10);
    w->Picture1_MouseMove(1, 40, 30);
    EXPECT_EQ(w->Picture1->Picture().pixel(30, 20), PadGradient(200, 100).pixel(0, 0));
    EXPECT_EQ(w->Picture1->Picture().pixel(5, 5), qRgb(255, 0, 0));
    w->Picture1_MouseUp(1, 40, 30);

    // "Picture 2" shows the work area in the display's place; Esc brings the display back.
    w->Option1(ShowWorkArea)->click();
    EXPECT_TRUE(w->Picture2->isVisible());
    EXPECT_FALSE(w->Picture1->isVisible());
    EXPECT_EQ(w->Picture2->Picture(), w->WorkArea);
    test::PressKey(test::FocusedControl(*w), Qt::Key_Escape);
    EXPECT_TRUE(w->Picture1->isVisible());
    EXPECT_TRUE(w->Option1(ShowDisplay)->isChecked());
}

// An aspect ratio of 0 is a circle, as a blank one is; one below 0 is none and says so.
TEST_F(DrawPadWindowTest, AnAspectRatioOfZeroIsACircleAndOneBelowZeroSaysSo) {
    auto w = openWithPicture();
    test::TypeOver(*w, AspectRatio, QStringLiteral("-1"));
    EXPECT_EQ(w->bindings().inputNote(AspectRatio), "Must not be below 0");
    for (const char* typed : {"0", "1.5"}) {
        test::TypeOver(*w, AspectRatio, QString::fromLatin1(typed));
        EXPECT_TRUE(w->bindings().inputNote(AspectRatio).isEmpty()) << typed;
    }
}

TEST_F(DrawPadWindowTest, TemporaryPicturesGoToTheProgramFolder) {
    auto w = openWithPicture();
    QTemporaryDir elsewhere;
    QDir::setCurrent(elsewhere.path());
    w->WriteTemporaryPictures();
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("TempPic1.bmp"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("TempImg1.bmp"))));
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath(QStringLiteral("TempPic1.bmp"))));
    QDir::setCurrent(folder());
}

}  // namespace
}  // namespace molvane::pad
