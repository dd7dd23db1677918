/*
 * Builds a window in which a picture is loaded, sized, flipped, turned, cropped, moved and drawn
 * on. Original holds the picture as loaded or last saved, and RedrawPicture derives WorkArea and
 * the display from it, so a new size, flip or background drops crops, turns and drawings. Drawings
 * lie over the display's picture: Picture() gives the picture alone, Render() the picture with
 * them. The mouse handlers act on CropOn, MoveOn, DrawOn and ShapeTool, which Option1_Click sets.
 * Redraws, turns and crops also schedule a delayed write of two temporary copies.
 */
#include "calculators/draw_pad/draw_pad_window.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "calculators/draw_pad/picture_ops.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/file_io.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/input_rules.h"
#include "core/module_registry.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/surface.h"
#include "forms/control_colours.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/module_window.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"

namespace molvane::pad {

namespace {

// The second palette: the swatches' own colours.
constexpr std::array<Rgb, 16> DesignPalette{{{0, 0, 0},
                                             {0, 0, 128},
                                             {192, 0, 192},
                                             {0, 192, 192},
                                             {0, 192, 0},
                                             {192, 192, 0},
                                             {192, 64, 0},
                                             {192, 0, 0},
                                             {255, 255, 255},
                                             {0, 0, 255},
                                             {255, 0, 255},
                                             {0, 255, 255},
                                             {0, 255, 0},
                                             {255, 255, 0},
                                             {255, 128, 0},
                                             {255, 0, 0}}};

// Marks the caption of the tool in use; the captions of the other tools are black.
const QColor DarkRed(192, 0, 0);

void SetCaptionColour(QLabel* l, const QColor& colour) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
}

// The standard colours 0..15 of the program's table, without its extra dark red.
std::array<Rgb, 16> StandardPalette() {
    const auto& t = graphicsPalette().QbColorTable;
    std::array<Rgb, 16> out{};
    // Entry 5 of the table is the extra one and is stepped over: k = 4 reads entry 4, k = 5 reads
    // entry 6 and k = 15 reads entry 16, so the table needs at least 17 entries.
    for (int k = 0; k < 16; ++k) out[size_t(k)] = t[size_t(k < 5 ? k : k + 1)];
    return out;
}

}  // namespace

frmDrawPad::frmDrawPad(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("DrawPad"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmDrawPad::~frmDrawPad() = default;

// Makes the controls first and connects their handlers last. Values set on the way, such as the
// slider's 6 and the tick of Check2, therefore run no handler while the controls that handler uses
// may not exist yet.
void frmDrawPad::build() {
    auto* column = new QVBoxLayout(page());
    column->setSizeConstraint(QLayout::SetNoConstraint);
    auto* top = new QHBoxLayout;
    column->addLayout(top, 1);

    // ---- Swatches and the size slider at the left edge ------------------------------
    auto* left = new QGroupBox(this);
    left->setObjectName(QStringLiteral("Frame3"));
    auto* lg = new QGridLayout(left);
    for (int k = 0; k < 16; ++k) {
        // The number of the button is also its index into Swatch, which is how Command5_Click
        // finds the colour.
        auto* b = Command5.add(k, new QPushButton(left));
        b->setFixedSize(22, 16);
        lg->addWidget(b, k, 0);
    }
    Slider = new QSlider(Qt::Vertical, left);
    Slider->setRange(1, 15);
    Slider->setSingleStep(1);
    Slider->setPageStep(1);
    Slider->setTickPosition(QSlider::TicksBothSides);
    Slider->setTickInterval(1);
    Slider->setValue(6);
    // A vertical slider has its lowest value at the bottom by default; inverted, position 1 is at
    // the top and 15 at the bottom.
    Slider->setInvertedAppearance(true);
    Slider->setToolTip(QStringLiteral("Picture Size"));
    lg->addWidget(Slider, 16, 0);
    lg->setRowStretch(16, 1);
    top->addWidget(left);

    // ---- The display and the work area -------------------------------------------------
    // The display and the work area share one place: "Picture 1" and "Picture 2" show
    // one or the other, and nothing around them moves.
    Pictures = new QStackedWidget(page());
    Picture1 = new PictureBox(Pictures);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setMinimumSize(640, 400);
    Picture2 = new PictureBox(Pictures);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Pictures->addWidget(Picture1);
    Pictures->addWidget(Picture2);
    top->addWidget(Pictures, 1);
    for (int i : {CursorX, CursorY}) {
        auto* r = Label3.add(i, new QLabel(Picture1));
        r->setToolTip(i == CursorX ? QStringLiteral("Horizontall (X)") : QStringLiteral("Vertical (Y)"));
        // No layout manages these two labels, so they would not widen with their text; the width
        // is set for a long negative reading from the start.
        r->setMinimumWidth(r->fontMetrics().horizontalAdvance(QStringLiteral("-00000.00")));
        // Places the second reading one text line and two pixels below the first, which relies on
        // CursorY being CursorX + 1.
        r->move(4, 4 + (i - CursorX) * (r->fontMetrics().height() + 2));
    }
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int, double x, double y) { Picture1_MouseDown(b, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int, double x, double y) { Picture1_MouseMove(b, x, y); });
    connect(Picture1, &PictureBox::MouseUp, this,
            [this](int b, int, double x, double y) { Picture1_MouseUp(b, x, y); });

    // ---- The strip along the bottom ---------------------------------------------------------
    auto* strip = Frame.add(StripPanel, new QGroupBox(this));
    strip->setToolTip(QStringLiteral("Draw on Picture"));
    auto* sg = new QGridLayout(strip);
    int col = 0;
    // Fills one column of the strip: the caption in row 0 and the options below it in the order
    // given. It moves col on at the end, so after a call col - 1 is the column just filled.
    const auto group = [&](int captionIndex, const QString& caption, const QString& tip,
                           ControlArray<QRadioButton>& options,
                           std::initializer_list<std::tuple<int, const char*, const char*>> items) {
        auto* c = Label1.add(captionIndex, new QLabel(caption, strip));
        c->setToolTip(tip);
        sg->addWidget(c, 0, col);
        // The options of the strip share one parent, and radio buttons with the same parent
        // exclude each other by default. A button group for each column keeps a choice of palette
        // from clearing the choice of flip.
        auto* buttons = new QButtonGroup(this);
        int r = 1;
        for (const auto& [index, text, itemTip] : items) {
            auto* o = options.add(index, new QRadioButton(QString::fromLatin1(text), strip));
            o->setToolTip(QString::fromLatin1(itemTip));
            buttons->addButton(o);
            sg->addWidget(o, r++, col);
        }
        ++col;
    };
    group(DrawCaption, QStringLiteral("Draw:"), QStringLiteral("Draw on Picture"), Option1,
          {{Freehand, "Freehand", "Freehand"},
           {LineTool, "Line", "Line"},
           {RectangleTool, "Rectangle", "Rectangle"},
           {CircleTool, "Circle", "Circle (Center-Radius)"}});
    group(MoveCaption, QStringLiteral("Move:"), QStringLiteral("Move Picture with Mouse"), Option1,
          {{MoveTool, "Move", "Move Picture with Mouse"}, {CropTool, "Crop", "Crop (Edit) Picture"}});
    // The move and crop buttons are tools as the drawing ones: one group for all.
    auto* tools = new QButtonGroup(this);
    for (int i : {Freehand, LineTool, RectangleTool, CircleTool, MoveTool, CropTool}) tools->addButton(Option1(i));
    Label1.add(CropCaption, new QLabel(QStringLiteral("Crop:"), strip))->setToolTip(QStringLiteral("Crop Picture"));
    // Move and Crop fill rows 1 and 2 of the column just made, so this caption goes below them in
    // row 3.
    sg->addWidget(Label1(CropCaption), 3, col - 1);
    group(DisplayCaption, QStringLiteral("Display:"), QStringLiteral("Display Picture/Image Use Checkbox > for Image"),
          Option1, {{ShowDisplay, "Picture 1", "Picture 1"}, {ShowWorkArea, "Picture 2", "Picture 2"}});
    group(TargetCaption, QStringLiteral("Draw/BG:"), QStringLiteral("Draw/ Background"), Option1,
          {{TargetDraw, "Draw", "Drae Color"}, {TargetBackground, "Back", "Background Color"}});
    group(PaletteCaption, QStringLiteral("Palette:"), QStringLiteral("Color Palette for Draw or Background"), Option1,
          {{Palette1, "1", "Palette 1"}, {Palette2, "2", "Palette 2"}});
    group(FlipCaption, QStringLiteral("Flip:"), QStringLiteral("Flip Picture"), Option5,
          {{FlipNone, "None", "No Flip"},
           {FlipVertical, "Vertical", "Flip Vertical"},
           {FlipHorizontal, "Horizontal", "Flip Horizontal"},
           {FlipBoth, "Both", "Flip Vertical and Horizontal"}});

    auto* fields = new QGridLayout;
    auto* rotate = Label1.add(RotateCaption, new QLabel(QStringLiteral("Rotate:"), strip));
    rotate->setToolTip(QStringLiteral("Rotate Picture"));
    fields->addWidget(rotate, 0, 0);
    const auto field = [&](int index, const QString& tip, int row) {
        auto* l = Label.add(index, new ValueLabel(strip));
        l->setObjectName(QStringLiteral("Label%1").arg(index));
        l->setToolTip(tip);
        l->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        fields->addWidget(l, row, 1);
    };
    field(Rotation, QStringLiteral("Rotation (Degrees)"), 0);
    fields->addWidget(new QLabel(QStringLiteral("Degrees"), strip), 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("AR:"), strip), 1, 0);
    field(AspectRatio,
          QStringLiteral("Aspect Ratio:  Whole Numbers= Vertical / Decimal = Horizontal  / 1 or Blank = Circle"), 1);
    Label2 = new QPushButton(QStringLiteral("U"), strip);
    Label2->setToolTip(QStringLiteral("Undo Last Draw"));
    fields->addWidget(Label2, 1, 2);
    Check1 = new QCheckBox(QStringLiteral("Pointer"), strip);
    Check1->setToolTip(QStringLiteral("Toggles Cursor - Crosshair / Blue Circle"));
    fields->addWidget(Check1, 2, 0, 1, 3);
    Check2 = new QCheckBox(QStringLiteral("Image"), strip);
    Check2->setToolTip(QStringLiteral("Toggles Saving Picture / Image (Modified Picture)"));
    Check2->setChecked(true);
    fields->addWidget(Check2, 3, 0, 1, 3);
    sg->addLayout(fields, 0, col++, 5, 1);

    auto* files = new QVBoxLayout;
    files->addWidget(Command1.add(LoadButton, new QPushButton(QStringLiteral("Load File"), strip)));
    QPushButton* save = Command1.add(SaveButton, new QPushButton(QStringLiteral("Save Image"), strip));
    files->addWidget(save);
    save->setToolTip(QStringLiteral("Saves Image (Modified Picture)"));
    // Room for the longer caption the save button takes.
    save->setMinimumWidth(save->fontMetrics().horizontalAdvance(QStringLiteral("Save Picture")) + 24);
    files->addStretch();
    sg->addLayout(files, 0, col++, 5, 1);
    // After the last col++ this column is empty; giving it the spare width keeps the filled
    // columns together at the left.
    sg->setColumnStretch(col, 1);
    column->addWidget(strip);

    // The fields are tied to the members of Case by address. The same addresses are used later to
    // say which input a note belongs to, as solve() does with Case.rotation.
    InputField aspect{AspectRatio, InputUnit::None, &Case.aspect, InputField::Kind::Cell};
    InputField rotation{Rotation, InputUnit::None, &Case.rotation};
    bindings().addInputFields({aspect, rotation});
    bindings().nameInput(AspectRatio, QStringLiteral("Aspect Ratio"));
    bindings().nameInput(Rotation, QStringLiteral("Rotation"));

    Option1.onClick([this](int i) { Option1_Click(i); });
    Option5.onClick([this](int i) { Option5_Click(i); });
    Command5.onClick([this](int i) { Command5_Click(i); });
    Command1.onClick([this](int i) { Command1_Click(i); });
    connect(Slider, &QSlider::valueChanged, this, [this](int v) { Slider_Click(v); });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check1, &QCheckBox::toggled, this,
            [this](bool on) { Picture1->setCursor(on ? Qt::BusyCursor : Qt::CrossCursor); });
    connect(Label2, &QPushButton::clicked, this, [this] { Label2_Click(); });

    // Starting a single-shot timer again restarts its wait, so a run of quick changes ends in one
    // write of the temporary pictures, 250 ms after the last of them.
    tempTimer_ = new QTimer(this);
    tempTimer_->setSingleShot(true);
    tempTimer_->setInterval(250);
    connect(tempTimer_, &QTimer::timeout, this, [this] { WriteTemporaryPictures(); });
}

// ---- Life cycle -----------------------------------------------------------------------------

void frmDrawPad::Form_Load() {
    // Has to come before showSwatches below and before a click on Palette 2, both of which read
    // SavedPalette.
    SavedPalette = DesignPalette;
    Picture1->setCursor(Qt::CrossCursor);
    Option1(TargetDraw)->setChecked(true);
    Option1(Palette2)->setChecked(true);
    Option1(ShowDisplay)->setChecked(true);
    Option5(FlipNone)->setChecked(true);
    showSwatches(SavedPalette);
    // The handler is called, rather than the button just being set, because it also sets DrawOn
    // and ShapeTool, which the mouse handlers read.
    Option1_Click(Freehand);
    RedrawPicture();
}

void frmDrawPad::Form_Resize() {
    // A suppressed resize leaves schemeApplied_ unset, so the scheme is still taken at the first
    // resize that gets past this test.
    if (sessionFlags().SuppressEvents) return;
    if (!schemeApplied_) {
        // The display takes the configured graphics scheme once: a later resize,
        // minimise or restore keeps the background chosen and what was drawn.
        schemeApplied_ = true;
        ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable,
                            graphicsPalette().GraphPalette);
        // RedrawPicture paints with DisplayBack, so the scheme's background has to be stored
        // before the call or the old colour would come back.
        DisplayBack = graphicsPalette().GraphPalette[GraphBackground];
        RedrawPicture();
    }
    endRedisplay(Rotation);
}

void frmDrawPad::layOutForSize() { pixelScale(); }

// Sets one scale unit to one pixel with the origin at the top left, so that mouse positions,
// shapes and crop corners share the pixels of the pictures. It is called again before work on the
// display because the size may have changed. The floor of 1 keeps the scale from being empty while
// the box has no size.
void frmDrawPad::pixelScale() {
    Picture1->Scale(0, 0, std::max(1, Picture1->width()), std::max(1, Picture1->height()));
}

void frmDrawPad::helpKey(int keyCode) {
    // The pad has no help document of its own: only the general manuals.
    const int n = keyCode - key::F1 + 1;
    if (n == 3 || n == 4 || n == 5 || n == 8 || n == 9) Form::helpKey(keyCode);
}

bool frmDrawPad::Form_KeyDown(int keyCode, int shift) {
    if (keyCode == key::Escape) {
        // Esc drops the drawings and shows the display.
        Picture1->Cls();
        Picture1->update();
        Option1(ShowDisplay)->setChecked(true);
        Pictures->setCurrentWidget(Picture1);
        return true;
    }
    return Form::Form_KeyDown(keyCode, shift);
}

void frmDrawPad::tell(const QString& text) {
    currentPrompter()->message({programTitle(), text, MsgIcon::Warning, MsgButtons::Ok, 0});
}

// ---- Choices --------------------------------------------------------------------------------

void frmDrawPad::showSwatches(const std::array<Rgb, 16>& colours) {
    // Kept because Command5_Click reads the colour from Swatch, not from the button; the two have
    // to change together.
    Swatch = colours;
    for (int k = 0; k < 16; ++k)
        Command5(k)->setStyleSheet(QStringLiteral("background-color: %1;").arg(ToQColor(colours[size_t(k)]).name()));
}

// Serves the tools as well as the display, target and palette options. The tool flags are read
// from the checked buttons and not from index, so a click on a palette while Crop is chosen leaves
// CropOn set.
void frmDrawPad::Option1_Click(int index) {
    if (QRadioButton* o = Option1(index)) o->setChecked(true);
    for (int i : {MoveCaption, DrawCaption, CropCaption}) SetCaptionColour(Label1(i), Qt::black);
    // A shape that waits for its second click is given up on any choice, so the next click on the
    // display starts a new one.
    ShapePending = false;
    LastMouseX = LastMouseY = 0;
    CropOn = Option1(CropTool)->isChecked();
    MoveOn = Option1(MoveTool)->isChecked();
    DrawOn = false;
    for (int t : {Freehand, LineTool, RectangleTool, CircleTool})
        if (Option1(t)->isChecked()) DrawOn = true;
    if (DrawOn) SetCaptionColour(Label1(DrawCaption), DarkRed);
    switch (index) {
        case MoveTool:
            SetCaptionColour(Label1(MoveCaption), DarkRed);
            // A newly chosen move begins with the picture at the top left corner; the offsets then
            // add up over several drags.
            MoveOffsetX = MoveOffsetY = 0;
            break;
        case Freehand:
        case LineTool:
        case RectangleTool:
        case CircleTool:
            // Move and Crop leave ShapeTool at the last drawing tool, which is why the mouse
            // handlers also look at MoveOn and CropOn before they draw a shape.
            ShapeTool = index;
            break;
        case CropTool:
            SetCaptionColour(Label1(CropCaption), DarkRed);
            break;
        case ShowDisplay:
            Pictures->setCurrentWidget(Picture1);
            break;
        case ShowWorkArea:
            showWorkArea();
            break;
        case Palette1:
            showSwatches(StandardPalette());
            break;
        case Palette2:
            showSwatches(SavedPalette);
            break;
        default:
            break;
    }
}

// Has to be called again when WorkArea changes while Picture 2 is on show, as RedrawPicture does.
void frmDrawPad::showWorkArea() {
    Picture2->SetPicture(WorkArea);
    Picture2->Cls();
    Picture2->update();
    Pictures->setCurrentWidget(Picture2);
}

void frmDrawPad::Option5_Click(int index) {
    if (index < FlipNone || index > FlipBoth) return;
    Option5(index)->setChecked(true);
    // The index of the option is used as the value of PictureFlip, so the two have to be numbered
    // alike.
    Flip = calc::PictureFlip(index);
    RedrawPicture();
}

// The new size is worked from Original, not from the display, so repeated changes do not wear the
// picture down.
void frmDrawPad::Slider_Click(int position) {
    SizeFactor = SizeFactorOf(position);
    RedrawPicture();
}

void frmDrawPad::Command5_Click(int index) {
    if (index < 0 || index > 15) return;
    const Rgb colour = Swatch[size_t(index)];
    if (Option1(TargetDraw)->isChecked()) {
        // The colour is stored as text in graphicsPalette(), not in the window: {192, 64, 0}
        // becomes #c04000. drawColour() turns it back into numbers for each stroke.
        graphicsPalette().UserDrawColor = ToQColor(colour).name();
    } else if (Option1(TargetBackground)->isChecked()) {
        DisplayBack = colour;
        Picture1->SetBackColor(colour);
        RedrawPicture();
    }
}

// Changes only the wording of the button; SavePictureFile looks at the box itself when it saves.
void frmDrawPad::Check2_Click() {
    const bool image = Check2->isChecked();
    Command1(SaveButton)->setText(image ? QStringLiteral("Save Image") : QStringLiteral("Save Picture"));
    Command1(SaveButton)
        ->setToolTip(image ? QStringLiteral("Saves Image (Modified Picture)")
                           : QStringLiteral("Save Original Picture"));
}

// Goes back one step, to the display as rendered before the last press that started something. The
// stored image includes the earlier drawings, which from then on are part of the picture and no
// longer lie over it. Without a stored image nothing happens.
void frmDrawPad::Label2_Click() {
    if (UndoStore.isNull()) return;
    Picture1->SetPicture(UndoStore);
    Picture1->Cls();
    Picture1->update();
    // The display is no longer what the rotation entry began with, so the next entry has to take a
    // new base.
    rotationEntryOpen_ = false;
}

// ---- Files ------------------------------------------------------------------------------------

void frmDrawPad::Command1_Click(int index) {
    const QString name = Dialog({index == LoadButton, QStringLiteral("Background Picture Files"),
                                 QStringLiteral("BMP/GIF/JPG Files (*)|*.bmp;*.gif;*.jpg"), QStringLiteral("*")});
    if (name.isEmpty()) return;  // Cancel: nothing loaded, nothing written
    if (index == LoadButton) {
        LoadPictureFile(name);
    } else if (index == SaveButton) {
        SavePictureFile(name);
    }
}

bool frmDrawPad::LoadPictureFile(const QString& path) {
    QString error;
    QImage image = calc::LoadPicture(path, &error);
    return ShowLoadedPicture(std::move(image), path, error);
}

// With no image it reports the reader's own error, or a general one if there is none, and leaves
// the earlier picture and path as they were.
bool frmDrawPad::ShowLoadedPicture(QImage image, const QString& path, const QString& error) {
    if (image.isNull()) {
        tell(error.isEmpty() ? QStringLiteral("\"%1\" could not be read.").arg(path) : error);
        return false;
    }
    PicturePath = path;
    Original = std::move(image);
    RedrawPicture();
    // Follows RedrawPicture, which closes any open rotation entry; the other way round, an entry
    // opened here would be closed again at once.
    Label_Click(Rotation);
    return true;
}

// Saves the display with its drawings when Image is ticked, otherwise the picture alone.
// PicturePath and Original change only after the file has been written, so a failure leaves both
// as they were.
bool frmDrawPad::SavePictureFile(const QString& path) {
    QImage picture;
    if (Check2->isChecked()) {
        picture = Picture1->Render();
    } else {
        // The picture as loaded (or as last cropped); after a turn, what the display shows.
        picture = WorkArea.isNull() ? Picture1->Picture() : WorkArea;
        // The display now shows just the picture being saved. The drawings over it go at this
        // point, before the file is written.
        if (!picture.isNull()) commitDisplay(picture);
    }
    // With nothing loaded there is no picture to take, so the bare display with any drawings on it
    // is saved instead.
    if (picture.isNull()) picture = Picture1->Render();
    const QByteArray bytes = EncodedPicture(picture, SaveFormatOf(path));
    // Empty bytes mean that the encoding failed. Leaving here keeps an existing file at the path
    // from being touched.
    if (bytes.isEmpty()) {
        tell(QStringLiteral("The picture could not be encoded for \"%1\".").arg(path));
        return false;
    }
    const SaveResult saved = SaveFileSafely(path, bytes);
    if (!saved) {
        tell(saved.message);
        return false;
    }
    // The saved picture is the one the pad shows from now on.
    PicturePath = path;
    // The next RedrawPicture works from the saved picture and applies the size and flip chosen at
    // that time to it.
    Original = picture;
    return true;
}

void frmDrawPad::scheduleTemporaryPictures() { tempTimer_->start(); }

void frmDrawPad::WriteTemporaryPictures() {
    // Stops a wait still running when the method is called directly, so that the same pictures are
    // not written a second time.
    tempTimer_->stop();
    const QString folder = programPaths().ProgramFolder;
    if (folder.isEmpty()) return;
    const QDir dir(folder);
    // Never read back: a failed write only leaves the older copies.
    const SaveOptions quick{false, false};
    // The first file gets the picture without the drawings, the second the display with them.
    SaveFileSafely(dir.filePath(QStringLiteral("TempPic1.bmp")), EncodedPicture(Picture1->Picture(), "BMP"), quick);
    SaveFileSafely(dir.filePath(QStringLiteral("TempImg1.bmp")), EncodedPicture(Picture1->Render(), "BMP"), quick);
}

// ---- Picture operations ------------------------------------------------------------------------

void frmDrawPad::commitDisplay(const QImage& base) {
    // Makes base the display's picture and clears what was drawn over it. Drawings that are to
    // last must be rendered into base by the caller beforehand, as UndoStore and rotationBase_
    // are.
    Picture1->SetAutoRedraw(true);
    Picture1->SetPicture(base);
    Picture1->Cls();
    Picture1->update();
}

void frmDrawPad::RedrawPicture() {
    // A factor of 0 stands for none chosen yet and is taken as full size.
    if (SizeFactor == 0) SizeFactor = 1;
    // Discards a crop and fills WorkArea again after a turn, which leaves it null; moving and
    // saving the picture use it.
    WorkArea = Original;
    pixelScale();
    Picture1->SetBackColor(DisplayBack);
    commitDisplay(RedrawnPicture(Original, Picture1->size(), SizeFactor, Flip, ToQColor(DisplayBack)));
    if (Option1(ShowWorkArea)->isChecked()) showWorkArea();
    rotationEntryOpen_ = false;
    scheduleTemporaryPictures();
}

void frmDrawPad::prepareEdit(int index) {
    // A rotation entry turns the picture as it stood when the entry began; the number
    // pad starting the same entry again keeps that picture.
    if (index == Rotation && !rotationEntryOpen_) {
        // Taken with the drawings, so that they turn with the picture. A second angle in the same
        // entry turns this base again: 30 and then 45 ends at 45 degrees, not at 75.
        rotationBase_ = Picture1->Render();
        rotationEntryOpen_ = true;
        bindings().setBound(Rotation, Quantity());
    } else if (index != Rotation) {
        rotationEntryOpen_ = false;
    }
}

void frmDrawPad::inputChanged(int index, const QString&) {
    // An aspect ratio of 0, like none, draws circles round; one below 0 is no shape of
    // an ellipse: it is said at the input, and circles keep being drawn round.
    if (index != AspectRatio) return;
    // The old notes go first, so that a corrected ratio loses its note even though nothing new is
    // noted.
    bindings().clearInputNotes();
    std::vector<FieldNote> notes;
    rule::NotBelowZero(notes, Case.aspect);
    bindings().noteFields(notes);
    bindings().showInputNotes();
}

// Has work to do only while Rotation is the input in hand and its entry is open. In the other
// cases it reports success without touching the picture, so typing an aspect ratio turns nothing.
SolveStatus frmDrawPad::solve() {
    if (editLabelIndex() == Rotation && rotationEntryOpen_) {
        // The turn is worked in single precision: an angle beyond it turns nothing, and
        // the picture shows as the entry began.
        const double degrees = Case.rotation.or0();
        // 1e39 is finite in double precision but infinite in single, whose largest value is about
        // 3.4e38. The test is made on the converted number for that reason.
        if (!std::isfinite(static_cast<float>(degrees))) {
            bindings().noteFields({{&Case.rotation, QStringLiteral("Out of range")}});
            // A turn by 0 puts the base back; without it the display would keep the turn of the
            // last angle in range.
            RotatePicture(0);
            return SolveStatus::NoSolution;
        }
        RotatePicture(degrees);
    }
    return SolveStatus::Solved;
}

void frmDrawPad::RotatePicture(double degrees) {
    // No rotation entry has taken a base yet, so there is nothing to turn.
    if (rotationBase_.isNull()) return;
    pixelScale();
    commitDisplay(RotatedPicture(rotationBase_, Picture1->size(), degrees));
    // The turn leaves no picture as loaded: a save of the picture saves what shows.
    WorkArea = QImage();
    scheduleTemporaryPictures();
}

// Cuts Picture() and not Render(), so drawings over the picture are not part of the crop. Original
// stays whole: a later change of size or flip starts from the uncropped picture again.
void frmDrawPad::CropStep() {
    const QImage cropped = CroppedPicture(Picture1->Picture(), CropX1, CropY1, CropX2, CropY2);
    // When the corners give no picture, only the drawings are cleared and WorkArea and the picture
    // stay.
    if (cropped.isNull()) {
        Picture1->Cls();
        Picture1->update();
        return;
    }
    WorkArea = cropped;
    commitDisplay(cropped);
    // The crop outline was drawn one pixel wide; this brings back the configured width, with 1 as
    // the least.
    Picture1->SetDrawWidth(std::max<int>(1, currentSettings().CfgOpt[opt::LineWidth]));
    rotationEntryOpen_ = false;
    scheduleTemporaryPictures();
}

// ---- Mouse tools ---------------------------------------------------------------------------------

Rgb frmDrawPad::drawColour() const {
    const QColor user(graphicsPalette().UserDrawColor);
    // A missing or unreadable colour name falls back to the foreground of the graphics scheme.
    if (graphicsPalette().UserDrawColor.isEmpty() || !user.isValid())
        return graphicsPalette().GraphPalette[GraphForeground];
    return Rgb{std::uint8_t(user.red()), std::uint8_t(user.green()), std::uint8_t(user.blue())};
}

// Draws from the first click to the given point. The preview and the final shape both come through
// here, so the caller has to set line width and style beforehand.
void frmDrawPad::drawShape(int tool, double x, double y, Rgb colour) {
    switch (tool) {
        case LineTool:
            Picture1->Line(ShapeStartX, ShapeStartY, x, y, colour);
            break;
        case RectangleTool:
            Picture1->Box(ShapeStartX, ShapeStartY, x, y, colour);
            break;
        case CircleTool: {
            // The first click is the centre: from 100, 100 to 103, 104 the radius is 5.
            const double r = std::hypot(x - ShapeStartX, y - ShapeStartY);
            double a = Case.aspect.or0();
            // Written as a negated test so that a ratio that is not a number also becomes 1, along
            // with blank, 0 and below 0.
            if (!(a > 0) || !std::isfinite(a)) a = 1;
            Picture1->Circle(ShapeStartX, ShapeStartY, r, colour, {}, {}, a);
            break;
        }
        default:
            break;
    }
}

void frmDrawPad::Picture1_MouseDown(int button, double x, double y) {
    pixelScale();
    // Cropping is handled before UndoStore is taken, so the start of a crop leaves the stored undo
    // picture alone.
    if (CropOn) {
        Picture1->SetDrawWidth(1);
        Picture1->SetDrawStyle(DrawStyle::Solid);
        CropDragging = true;
        // Both corners start at the press, so the outline has no extent until the mouse moves.
        CropX1 = CropX2 = x;
        CropY1 = CropY2 = y;
        Picture1->Cls();
        Picture1->Box(CropX1, CropY1, CropX2, CropY2, graphicsPalette().GraphPalette[GraphForeground]);
        Picture1->update();
        return;
    }
    // The second click of a shape must not store the display, which by then shows the dotted
    // preview; the picture from before the first click has to be kept for the final shape and for
    // the undo.
    if (!ShapePending) UndoStore = Picture1->Render();
    rotationEntryOpen_ = false;
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) {
        Picture1->SetDrawWidth(std::max<int>(1, currentSettings().CfgOpt[opt::LineWidth]));
        Picture1->SetDrawStyle(DrawStyle::Solid);
        // Black draws in the scheme's own colour (white on the blue background).
        const QColor user(graphicsPalette().UserDrawColor);
        if (graphicsPalette().UserDrawColor.isEmpty() || (user.isValid() && user.rgb() == QColor(Qt::black).rgb()))
            graphicsPalette().UserDrawColor = ToQColor(graphicsPalette().GraphPalette[GraphForeground]).name();
        // The start of a drag: Picture1_MouseMove adds only the distance from this point, so the
        // picture does not jump to the mouse.
        LastMouseX = x;
        LastMouseY = y;
        // Relies on the line, rectangle and circle tools being numbered in sequence; Freehand lies
        // outside the range and is drawn during the move.
        if (ShapeTool >= LineTool && ShapeTool <= CircleTool) {
            if (!ShapePending) {
                ShapePending = true;
                ShapeStartX = x;
                ShapeStartY = y;
            } else if (!MoveOn) {
                // The preview went to the display's drawings: the final shape goes over
                // the picture as it was before the first click.
                commitDisplay(UndoStore);
                drawShape(ShapeTool, x, y, drawColour());
                ShapePending = false;
                Picture1->update();
            }
        }
    } else {
        // Another button gives up a waiting shape and shows Original afresh, without drawings,
        // crop or turn. The display stored in UndoStore can still be brought back.
        ShapePending = false;
        LastMouseX = LastMouseY = MoveOffsetX = MoveOffsetY = 0;
        RedrawPicture();
    }
}

void frmDrawPad::Picture1_MouseMove(int button, double x, double y) {
    pixelScale();
    Label3(CursorX)->setText(QString::number(float(x)));
    Label3(CursorY)->setText(QString::number(float(y)));
    // Stands before the test for the button because the second point is chosen between two clicks,
    // with no button held.
    if (ShapePending && !MoveOn && ShapeTool >= LineTool && ShapeTool <= CircleTool) {
        // The preview: dotted, one pixel, over the picture as it was at the first click.
        commitDisplay(UndoStore);
        Picture1->SetDrawWidth(1);
        Picture1->SetDrawStyle(DrawStyle::Dot);
        drawShape(ShapeTool, x, y, drawColour());
        // The style belongs to the display and would otherwise leave later strokes dotted.
        Picture1->SetDrawStyle(DrawStyle::Solid);
        Picture1->update();
    }
    if (button != 1) return;
    if (MoveOn) {
        // WorkArea is null after a turn and while nothing is loaded, and then there is nothing to
        // move.
        if (WorkArea.isNull()) return;
        // Adds the step since the last event: from 10, 10 to 13, 14 the offset grows by 3 and 4.
        MoveOffsetX += x - LastMouseX;
        MoveOffsetY += y - LastMouseY;
        // Each step builds the view anew from WorkArea, so parts pushed over the edge come back
        // when the picture is dragged back. The size is at least 1 by 1, since an empty image
        // could not be painted on.
        QImage moved(Picture1->size().expandedTo({1, 1}), QImage::Format_RGB32);
        moved.fill(ToQColor(DisplayBack));
        {
            // The block ends the painter before the image is handed to commitDisplay.
            QPainter p(&moved);
            p.drawImage(QPointF(MoveOffsetX, MoveOffsetY), WorkArea);
        }
        commitDisplay(moved);
        LastMouseX = x;
        LastMouseY = y;
    } else if (FreehandPen& pen = Picture1->freehandPen(); DrawOn && pen.down) {
        if (ShapeTool == Freehand) {
            Picture1->SetDrawWidth(std::max<int>(1, currentSettings().CfgOpt[opt::LineWidth]));
            Picture1->SetDrawStyle(DrawStyle::Solid);
            Picture1->Line(pen.x, pen.y, x, y, drawColour());
            // The next segment starts where this one ended; without it the lines would fan out
            // from the first point.
            pen.moveTo(x, y);
            Picture1->update();
        }
    } else if (CropOn && CropDragging) {
        // Wipes the outline of the previous step; the picture under it stays.
        Picture1->Cls();
        CropX2 = x;
        CropY2 = y;
        Picture1->Box(CropX1, CropY1, CropX2, CropY2, graphicsPalette().GraphPalette[GraphForeground]);
        Picture1->update();
    }
}

void frmDrawPad::Picture1_MouseUp(int button, double x, double y) {
    (void)button;
    // Comes first and whatever the tool, so that the freehand pen does not stay down after the
    // button is released.
    FreehandUp(*Picture1);
    if (CropOn && CropDragging) {
        // Cleared before the crop is made, so that a later move or release without a new press
        // does not crop again.
        CropDragging = false;
        CropX2 = x;
        CropY2 = y;
        Picture1->Cls();  // the outline is no part of the picture
        CropStep();
    }
}

// ---- Views and registration -------------------------------------------------------------------

std::vector<FormView> frmDrawPad::layoutViews() {
    std::vector<FormView> views{{QStringLiteral("picture"), [this] { Option1_Click(Freehand); }}};
    const struct {
        int tool;
        const char* name;
    } tools[] = {{LineTool, "line"}, {RectangleTool, "rectangle"}, {CircleTool, "circle"},
                 {MoveTool, "move"}, {CropTool, "crop"},           {ShowWorkArea, "picture 2"}};
    // Each entry keeps its own copy of t, because its function runs after this method has returned
    // and the local table is gone.
    for (const auto& t : tools)
        views.push_back({QString::fromLatin1(t.name), [this, t] {
                             // The display is brought to the front first, so that a view does not
                             // inherit Picture 2 from the one before. The tool comes second
                             // because one of the entries is Picture 2 itself.
                             Option1_Click(ShowDisplay);
                             Option1_Click(t.tool);
                         }});
    views.push_back({QStringLiteral("palette 1"), [this] {
                         Option1_Click(ShowDisplay);
                         Option1_Click(Palette1);
                     }});
    return views;
}

// The constructor applies this record before build() has made a control, so it must not depend on
// any of them.
ModuleInfo frmDrawPad::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PAD");
    m.title = QStringLiteral("DrawPad");
    m.formName = QStringLiteral("frmDrawPad");
    m.menu = {QStringLiteral("MnuDrawPad"), QStringLiteral("DrawPad"), QString(), QString()};
    m.helpAnchor = QStringLiteral("#Module68");
    return m;
}

}  // namespace molvane::pad

#include "moc_draw_pad_window.cpp"
