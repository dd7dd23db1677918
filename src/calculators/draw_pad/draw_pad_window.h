#pragma once
// frmDrawPad: the one shared drawing pad ("DrawPad"), no case file. Loads a bitmap,
// GIF or JPEG picture, shows it at one of fifteen sizes and flipped either way, turns
// it by a typed angle, drags it about, crops it to a dragged rectangle, draws freehand
// strokes, lines, rectangles and circles or ellipses in colours of two sixteen-colour
// palettes, undoes the last drawing, and saves the edited image or the picture as
// loaded. The picture operations are the pure functions of picture_ops.h; the window
// keeps its own picture path, so no other window's Open or Save changes its picture.
// Every coordinate is in the display's pixels.

#include <QtCore/QString>
#include <QtGui/QImage>
#include <array>

#include "calculators/common/picture_fit.h"
#include "core/colour.h"
#include "core/quantity.h"
#include "forms/form.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;
class QStackedWidget;
class QTimer;

namespace molvane {
struct ModuleInfo;
class PictureBox;
}  // namespace molvane

namespace molvane::pad {

// The window's inputs (its Label array) and tool buttons, named once.
inline constexpr int AspectRatio = 0, Rotation = 1;
inline constexpr int MoveTool = 0, Freehand = 5, LineTool = 6, RectangleTool = 7, CircleTool = 8, CropTool = 9,
                     ShowDisplay = 10, ShowWorkArea = 11, TargetDraw = 3, TargetBackground = 4, Palette1 = 1,
                     Palette2 = 2;
// The flip choices (Option5), numbered as the flips they choose.
inline constexpr int FlipNone = int(calc::PictureFlip::None), FlipVertical = int(calc::PictureFlip::Vertical),
                     FlipHorizontal = int(calc::PictureFlip::Horizontal), FlipBoth = int(calc::PictureFlip::Both);
// The captions over the strip's groups (Label1), the cursor read-outs over the display
// (Label3), the file buttons (Command1) and the strip itself (Frame).
enum StripCaption {
    MoveCaption = 0,
    PaletteCaption,
    TargetCaption,
    FlipCaption,
    RotateCaption,
    DrawCaption,
    CropCaption,
    DisplayCaption
};
enum CursorReadout { CursorX = 0, CursorY };
enum FileButton { LoadButton = 1, SaveButton };
inline constexpr int StripPanel = 5;

// The two typed fields: the aspect ratio of circles and the rotation angle.
struct PadCase {
    Quantity aspect, rotation;
};

class frmDrawPad : public Form {
    Q_OBJECT
public:
    explicit frmDrawPad(QWidget* parent = nullptr);
    ~frmDrawPad() override;
    // The module this window class is: tag "PAD", one shared window, no case file.
    static ModuleInfo moduleInfo();

    // ---- Window data ----------------------------------------------------------------
    PadCase Case;
    QString PicturePath;    // the picture the pad shows, its own (never a case file)
    QImage Original;        // the picture as loaded from PicturePath
    QImage WorkArea;        // the picture as loaded, or the last cropped picture
    QImage UndoStore;       // the display's image at the start of the last drawing
    double SizeFactor = 0;  // 0 until the first redraw, which makes it 1
    calc::PictureFlip Flip = calc::PictureFlip::None;
    int ShapeTool = Freehand;
    bool DrawOn = true, MoveOn = false, CropOn = false;
    double MoveOffsetX = 0, MoveOffsetY = 0, LastMouseX = 0, LastMouseY = 0;
    bool ShapePending = false;  // a line, rectangle or circle waits for its second click
    double ShapeStartX = 0, ShapeStartY = 0;
    bool CropDragging = false;
    double CropX1 = 0, CropY1 = 0, CropX2 = 0, CropY2 = 0;
    std::array<Rgb, 16> SavedPalette{};
    std::array<Rgb, 16> Swatch{};  // the colours the swatches show
    Rgb DisplayBack{255, 255, 255};

    // ---- Controls ---------------------------------------------------------------------
    PictureBox* Picture1 = nullptr;      // the display
    PictureBox* Picture2 = nullptr;      // the work area, shown by "Picture 2"
    QStackedWidget* Pictures = nullptr;  // shows one of the two in one place
    ControlArray<QRadioButton> Option1, Option5;
    ControlArray<QPushButton> Command5, Command1;
    ControlArray<QLabel> Label1, Label3;
    QPushButton* Label2 = nullptr;  // "U": undo
    QSlider* Slider = nullptr;
    QCheckBox *Check1 = nullptr, *Check2 = nullptr;

    // ---- Procedures ---------------------------------------------------------------------
    void Option1_Click(int index);
    void Option5_Click(int index);
    void Slider_Click(int position);
    void Command5_Click(int index);
    void Command1_Click(int index);
    void Check2_Click();
    void Label2_Click();
    void Picture1_MouseDown(int button, double x, double y);
    void Picture1_MouseMove(int button, double x, double y);
    void Picture1_MouseUp(int button, double x, double y);
    // Loads `path` as the pad's picture; a file that is no picture is named to the
    // user and the pad keeps the picture it has. True when it loaded.
    bool LoadPictureFile(const QString& path);
    // The same on a picture already decoded from `path` (null: it could not be, for
    // the reason in `error`).
    bool ShowLoadedPicture(QImage image, const QString& path, const QString& error);
    // Saves the edited image (Check2 on) or the picture (off) under `path`.
    bool SavePictureFile(const QString& path);
    void RedrawPicture();
    // Turns the picture as it was when the rotation entry began to `degrees`.
    void RotatePicture(double degrees);
    void CropStep();
    // Writes the temporary pictures into the program folder now (they are written a
    // moment after each redraw, turn and crop).
    void WriteTemporaryPictures();
    std::vector<FormView> layoutViews() override;
    bool Form_KeyDown(int keyCode, int shift) override;

protected:
    void Form_Load() override;
    void Form_Resize() override;
    // The display's scale follows its size, so a click lands where the pointer is after
    // the user resized the window and after it grew to fit its page.
    void layOutForSize() override;
    void helpKey(int keyCode) override;
    void prepareEdit(int index) override;
    void inputChanged(int index, const QString& text) override;
    SolveStatus solve() override;

private:
    void build();
    void pixelScale();
    void showWorkArea();
    void showSwatches(const std::array<Rgb, 16>& colours);
    void drawShape(int tool, double x, double y, Rgb colour);
    Rgb drawColour() const;
    void commitDisplay(const QImage& base);
    void scheduleTemporaryPictures();
    void tell(const QString& text);

    QImage rotationBase_;
    bool rotationEntryOpen_ = false;
    bool schemeApplied_ = false;
    bool tempPicturesOnly_ = false;  // the last change left only the base picture new
    QTimer* tempTimer_ = nullptr;
};

}  // namespace molvane::pad
