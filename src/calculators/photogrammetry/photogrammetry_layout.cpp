// The photogrammetry window laid out: the calibration and current points with the binding
// table of their inputs, the calibration results, the commands, the picture with its
// choices, and the table of points that takes the window's place when it is asked for.
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "calculators/photogrammetry/photogrammetry_window.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "forms/kept_room.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "forms/value_label.h"

namespace molvane::pgm {

namespace {

// The current point's pair is written with its sign place (" 12.5"), as computed.
QString SignForm(double v, const Settings& s) { return NumberText(CutDecimals(v, NumberFormat::From(s))); }

}  // namespace

// The build steps run in a fixed order. buildPointTable reads the tool tip of a button that
// buildCommands puts into Command, so it must come after it. The left column holds inputs,
// calibration and commands from top to bottom, and the right one the picture above its choices.
void frmPhoto::build() {
    auto* root = new QHBoxLayout(page());
    // With no constraint the layout never sets a minimum or maximum size on page() from its
    // contents, so the page can become smaller than the panels ask for.
    root->setSizeConstraint(QLayout::SetNoConstraint);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    root->addLayout(left);
    root->addLayout(right);
    buildInputs(left);
    buildCalibration(left);
    buildCommands(left);
    buildPictures(right);
    buildChoices(right);
    // The table goes into root itself as a third item beside the two columns, not into either of
    // them, so it can fill the whole width once the columns' panels are hidden.
    buildPointTable(root);

    showToggle(8, true, QStringLiteral("Grid"));
    showToggle(9, true, QStringLiteral("C-Lines"));
    showToggle(10, true, QStringLiteral("M-Lines"));
}

// Four calibration points and the current point, X and Y a row, with the comment,
// the cursor read-out and the lines that say why nothing is computed.
void frmPhoto::buildInputs(QBoxLayout* column) {
    // The window is only the first parent of the box. The column already belongs to a layout, so
    // column->addWidget below makes the widget under that layout the parent.
    auto* inputs =
        Frame.add(InputPanel, new QGroupBox(QStringLiteral("2D Photogrammetry (Numerical Rectification)"), this));
    auto* grid = new QGridLayout(inputs);
    // Group 3 is made here and groups 0, 1, 2, 4, 5 and 6 in buildChoices. Its ids are the Option3
    // indexes, so Option3_Click gets the index straight from the group.
    groups_[3] = new QButtonGroup(this);
    grid->addWidget(new QLabel(QStringLiteral("(X)"), inputs), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(Y)"), inputs), 0, 2);
    auto* pickHead = new QRadioButton(QStringLiteral("Disable"), inputs);
    pickHead->setToolTip(QStringLiteral("Disables Mouse Selection of Points"));
    // Picking by mouse starts disabled: id 0 is the checked choice until the user clicks another
    // button of the group.
    pickHead->setChecked(true);
    Option3.add(0, pickHead);
    groups_[3]->addButton(pickHead, 0);
    grid->addWidget(pickHead, 0, 3);
    int row = 1;
    // Writes one grid row: the caption, the X and Y values under indexes x and x + 1, and the
    // radio button with id option that picks the point. Y must therefore have the index right
    // after X. The lambda moves row on itself, so the order of the calls is the order on screen.
    const auto inputRow = [&](int x, const QString& caption, const QString& tip, int option, QLabel** captionOut) {
        auto* c = new QLabel(caption, inputs);
        c->setToolTip(tip);
        grid->addWidget(c, row, 0);
        for (int i : {x, x + 1}) {
            auto* v = new ValueLabel(inputs);
            v->setObjectName(QStringLiteral("Label%1").arg(i));
            v->setToolTip(i == x ? QStringLiteral("X - Coordinate") : QStringLiteral("Y - Coordinate"));
            v->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            // The current point's sides show what a calibration change carries to them:
            // room for a carried value from the start, so no row moves as it comes; the
            // calibration points' columns line up with them.
            KeepRoomFor(v, QStringLiteral(" -8888.8888"));
            Label.add(i, v);
            grid->addWidget(v, row, i == x ? 1 : 2);
            // The colon is cut from the caption and the axis added: "Photograph (1):" names its
            // two inputs "Photograph (1) X" and "Photograph (1) Y".
            bindings().nameInput(
                i, caption.left(caption.size() - 1) + (i == x ? QStringLiteral(" X") : QStringLiteral(" Y")));
        }
        auto* o = new QRadioButton(inputs);
        o->setToolTip(tip);
        Option3.add(option, o);
        groups_[3]->addButton(o, option);
        grid->addWidget(o, row, 3);
        // Only the current point's rows ask for their caption label back; the calibration rows
        // pass nullptr.
        if (captionOut) *captionOut = c;
        ++row;
    };
    // The option ids run on from 0, the disabling choice: point k takes 2k - 1 for the photograph
    // and 2k for the diagram, so point 1 has 1 and 2, and point 4 has 7 and 8. The current point
    // follows with 9 and 10.
    for (int k = 1; k <= CalibrationPoints; ++k) {
        inputRow(PhotoXInput(k), QStringLiteral("Photograph (%1):").arg(k),
                 QStringLiteral("Photograph - Point %1").arg(k), 2 * k - 1, nullptr);
        inputRow(DiagramXInput(k), QStringLiteral("Scale Diagram (%1):").arg(k),
                 QStringLiteral("Scale Diagram - Point %1").arg(k), 2 * k, nullptr);
        // The bindings take the addresses of fields inside Case, so Case has to stay in place
        // while they are in use. A new case is to be assigned into it, as ResetPgmCase does, not
        // put in another object.
        bindings().addInputFields({{PhotoXInput(k), InputUnit::None, &Case.input(PhotoXInput(k))},
                                   {PhotoYInput(k), InputUnit::None, &Case.input(PhotoYInput(k))},
                                   {DiagramXInput(k), InputUnit::None, &Case.input(DiagramXInput(k))},
                                   {DiagramYInput(k), InputUnit::None, &Case.input(DiagramYInput(k))}});
    }
    QLabel *photoCaption = nullptr, *diagramCaption = nullptr;
    inputRow(PhotoX, QStringLiteral("Photograph (5):"), QStringLiteral("Point N on Photograph (X)"), 9, &photoCaption);
    inputRow(DiagramX, QStringLiteral("Scale Diagram (5):"), QStringLiteral("Computed Point N on Scale Diagram (X)"),
             10, &diagramCaption);
    Label1.add(PhotoCaption, photoCaption);
    Label1.add(DiagramCaption, diagramCaption);
    // inputRow has already named these four with the number, as in "Photograph (5) X". The names
    // given here leave the number out, so they hold for whatever point is the current one.
    bindings().nameInput(PhotoX, QStringLiteral("Photograph X")),
        bindings().nameInput(PhotoY, QStringLiteral("Photograph Y"));
    bindings().nameInput(DiagramX, QStringLiteral("Scale Diagram X")),
        bindings().nameInput(DiagramY, QStringLiteral("Scale Diagram Y"));
    // These four get SignForm as their text form, which the calibration inputs above do without: a
    // value carried from the other side can have more decimals than the settings show, and is cut
    // to them for display.
    for (auto [index, field] : {std::pair{PhotoX, &Case.photoX}, std::pair{PhotoY, &Case.photoY},
                                std::pair{DiagramX, &Case.diagramX}, std::pair{DiagramY, &Case.diagramY}})
        bindings().addInputFields({{index, InputUnit::None, field, InputField::Kind::Input, SignForm}});
    auto* commentCaption = new QLabel(QStringLiteral("Comment (5)/[25 Max]:"), inputs);
    commentCaption->setToolTip(QStringLiteral("Comment (N) - Maximum of 25 Characters "));
    Label1.add(CommentCaption, commentCaption);
    grid->addWidget(commentCaption, row, 0);
    auto* comment = new ValueLabel(inputs);
    comment->setObjectName(QStringLiteral("Label%1").arg(CommentInput));
    comment->setToolTip(commentCaption->toolTip());
    // Half the width of 25 capital W, the widest letter, is taken as room for a comment of 25
    // ordinary letters. It is a minimum only, and the label also spans three columns.
    comment->setMinimumWidth(comment->fontMetrics().horizontalAdvance(QString(25, QLatin1Char('W'))) / 2);
    Label.add(CommentInput, comment);
    grid->addWidget(comment, row, 1, 1, 3);
    bindings().bindText(CommentInput, &Case.comment);
    ++row;
    // The cursor read-out while a point is picked: calibration X, Y; current X, Y.
    for (int i = CalibrationXReadout; i <= CurrentYReadout; ++i) {
        auto* r = new QLabel(inputs);
        r->setObjectName(QStringLiteral("Label10_%1").arg(i));
        r->setMinimumWidth(r->fontMetrics().horizontalAdvance(QStringLiteral("00000.0000")));
        Label10.add(i, r);
    }
    grid->addWidget(new QLabel(QStringLiteral("Cursor:"), inputs), row, 0);
    grid->addWidget(Label10(CalibrationXReadout), row, 1);
    grid->addWidget(Label10(CalibrationYReadout), row, 2);
    ++row;
    grid->addWidget(Label10(CurrentXReadout), row, 1);
    grid->addWidget(Label10(CurrentYReadout), row, 2);
    ++row;
    Check1 = new QCheckBox(QStringLiteral("Max Res:"), inputs);
    Check1->setToolTip(QStringLiteral("Check to save points at  Maximum Resolution"));
    grid->addWidget(Check1, row, 0);
    NoteLine = new QLabel(inputs);
    NoteLine->setWordWrap(true);
    setNoteLine(NoteLine);
    grid->addWidget(NoteLine, row, 1, 1, 3);
    ++row;
    Message = new QLabel(inputs);
    Message->setWordWrap(true);
    grid->addWidget(Message, row, 0, 1, 4);
    column->addWidget(inputs);
    // idClicked comes from a click and not from setChecked, so checking a button in code does not
    // run Option3_Click.
    connect(groups_[3], &QButtonGroup::idClicked, this, [this](int i) { Option3_Click(i); });
}

// The coefficients and the calibration points carried back through them.
void frmPhoto::buildCalibration(QBoxLayout* column) {
    auto* results = Frame.add(CalibrationPanel, new QGroupBox(QStringLiteral("Calibration:"), this));
    auto* rg = new QGridLayout(results);
    for (int i = 1; i <= 8; ++i) {
        auto* o = new QLabel(results);
        o->setObjectName(QStringLiteral("LabelOut%1").arg(i));
        o->setMinimumWidth(o->fontMetrics().horizontalAdvance(QStringLiteral(" 8:  -0.00000000")));
        LabelOut.add(i, o);
        // The eight coefficients fill two blocks of four rows, each three grid columns wide:
        // number 6 goes to row 5 % 4 = 1 and column 5 / 4 * 3 = 3.
        rg->addWidget(o, (i - 1) % 4, (i - 1) / 4 * 3, 1, 3);
    }
    for (int k = 1; k <= CalibrationPoints; ++k) {
        auto* c = new QLabel(QStringLiteral("Computed Point (%1):").arg(k), results);
        c->setToolTip(QStringLiteral("Scale Diagram - Computed Point %1").arg(k));
        Label1.add(ComputedCaption + k, c);
        // The computed points keep their rows while hidden: the calibration appearing
        // moves none of the commands below.
        KeepRoomWhenHidden(c);
        // Points 1 to 4 take rows 4 to 7, right below the four coefficient rows. The caption
        // covers columns 0 and 1, and the two values columns 2 to 3 and 4 to 5, which uses up the
        // six columns of the coefficient blocks.
        rg->addWidget(c, 3 + k, 0, 1, 2);
        for (int j = 0; j < 2; ++j) {
            auto* o = new QLabel(results);
            // X and Y of a point are neighbours in Computed: point 1 has 21 and 22, point 4 has 27
            // and 28.
            const int index = 19 + 2 * k + j;
            o->setObjectName(QStringLiteral("Computed%1").arg(index));
            o->setMinimumWidth(o->fontMetrics().horizontalAdvance(QStringLiteral("00000.0000")));
            // A label inside another widget does not paint its own background by default; without
            // this a background colour set in its palette would not show.
            o->setAutoFillBackground(true);
            Computed.add(index, o);
            KeepRoomWhenHidden(o);
            rg->addWidget(o, 3 + k, 2 + 2 * j, 1, 2);
        }
    }
    Frame3 = new QGroupBox(QStringLiteral("Error Message"), results);
    auto* eg = new QHBoxLayout(Frame3);
    Label7 = new QLabel(QStringLiteral("NO SOLUTION"), Frame3);
    Label9 = new QLabel(QStringLiteral("Error Flag"), Frame3);
    eg->addWidget(Label7);
    eg->addWidget(Label9);
    rg->addWidget(Frame3, 8, 0, 1, 6);
    // The box holds row 8 even while it is hidden, which it is from the start, so an error that
    // appears does not push the commands down.
    KeepRoomWhenHidden(Frame3);
    Frame3->hide();
    bindings().declareMessageLine(Label7);
    column->addWidget(results);
}

// The commands, with the number pad below them.
void frmPhoto::buildCommands(QBoxLayout* column) {
    auto* commands = Frame.add(CommandPanel, new QGroupBox(this));
    auto* cg = new QGridLayout(commands);
    // The order of this list is the order on screen; the index decides only which number
    // Command_Click gets. A new button needs just an entry here and its case in that handler.
    const struct {
        int index;
        const char *caption, *tip;
    } buttons[] = {
        {TableButton, "Table of Points", "View Table of Points"},
        {ClearAllButton, "Clear All Data", "Clear All Data"},
        {ModifyImagesButton, "Modify Images", "Rotate or Modify Images (msPaint)"},
        {OpenButton, "Open .PGM File", "Open Photogrammetry File"},
        {SaveButton, "Save .PGM File", "Save Current Photogrammetry File"},
        {AddPointButton, "Add Current Non-Calibration Points  to Graphics and Table",
         "Save Current Points to Data Table"},
        {ClearTableButton, "Clear Table Data", "Clear Table Data Only"},
        {OutputFileButton, "Output File", "Creates Comma Delimited Output File of Points"},
        {GridButton, "Grid ON", "Grid Lines"},
        {CalibrationLinesButton, "C-Lines ON", "Calibration Point Lines"},
        {MatchingLinesButton, "M-Lines ON", "Matching Point Lines "},
        {Image1Button, "Add Image1", "Graphics Background Image"},
        {Image2Button, "Add Image2", "Graphics Background Image"},
    };
    int slot = 0;
    for (const auto& b : buttons) {
        auto* p = new QPushButton(QString::fromLatin1(b.caption), commands);
        p->setToolTip(QString::fromLatin1(b.tip));
        Command.add(b.index, p);
        // The long caption gets a row of its own across all three columns. It uses no slot, so the
        // next entry, "Clear Table Data", takes slot 5, which is row 1, column 2. The other twelve
        // buttons fill rows 0 to 3; the empty rows up to 10 leave room for more.
        if (b.index == AddPointButton) {
            cg->addWidget(p, 10, 0, 1, 3);
            continue;
        }
        cg->addWidget(p, slot / 3, slot % 3);
        ++slot;
    }
    Command.onClick([this](int i) { Command_Click(i); });
    cg->addWidget(checkNP(), 11, 0);
    cg->addWidget(frameNP(), 12, 0, 1, 3);
    column->addWidget(commands);
    // The stretch takes the spare height and keeps the panels together at the top. It closes the
    // left column, so a panel added after it would sit at the bottom edge.
    column->addStretch();
}

// The picture of the points and its large form, each with its cursor read-out.
void frmPhoto::buildPictures(QBoxLayout* column) {
    Picture1 = new PictureBox(page());
    Picture1->setMinimumSize(480, 360);
    // The stretch factor gives the spare height of the right column to the picture; the choices
    // below it have none and keep the height they need.
    column->addWidget(Picture1, 1);
    // The large picture is in no layout, so nothing here gives it a size or place: the code that
    // shows it has to set both.
    PictureLarge = new PictureBox(page());
    PictureLarge->hide();
    for (int i = LargeXReadout; i <= LargeYReadout; ++i) {
        auto* r = new QLabel(PictureLarge);
        r->setObjectName(QStringLiteral("Label10_%1").arg(i));
        r->setMinimumWidth(r->fontMetrics().horizontalAdvance(QStringLiteral("00000.0000")));
        // The read-outs are children of the large picture and move and hide with it. With no
        // layout there they are placed by hand, one below the other: at a font height of 16 they
        // stand at y = 8 and y = 28.
        r->move(8, 8 + (i - LargeXReadout) * (r->fontMetrics().height() + 4));
        Label10.add(i, r);
    }
    // Both pictures lead to the same handlers, and the call does not say which one sent it. The
    // handlers get the button and the position; the second int of the signal is dropped.
    for (PictureBox* p : {Picture1, PictureLarge}) {
        connect(p, &PictureBox::MouseDown, this,
                [this](int b, int, double x, double y) { Picture_MouseDown(b, x, y); });
        connect(p, &PictureBox::MouseMove, this,
                [this](int b, int, double x, double y) { Picture_MouseMove(b, x, y); });
    }
}

// How the picture is drawn: the vertices, the points shown, the image and its flip,
// size and rotation.
void frmPhoto::buildChoices(QBoxLayout* column) {
    auto* choices = Frame.add(ChoicePanel, new QGroupBox(this));
    auto* og = new QGridLayout(choices);
    // Writes row r of the choices, the caption in column 0 and the buttons from column 1 on, and
    // uses each item's index both in the control array and as the id in the group. Rows that share
    // an array, as the two vertex rows share Option1, need indexes that differ.
    const auto group = [&](int g, ControlArray<QRadioButton>& options, int r, const QString& caption,
                           const QString& tip, std::initializer_list<std::pair<int, const char*>> items,
                           const std::function<void(int)>& click) {
        // Radio buttons with the same parent exclude one another by default. All rows here have
        // the parent choices, so without a group for each row, a click in one row would clear the
        // choice in another.
        groups_[size_t(g)] = new QButtonGroup(this);
        auto* c = new QLabel(caption, choices);
        c->setToolTip(tip);
        og->addWidget(c, r, 0);
        int col = 1;
        for (const auto& [index, text] : items) {
            auto* o = new QRadioButton(QString::fromLatin1(text), choices);
            options.add(index, o);
            groups_[size_t(g)]->addButton(o, index);
            og->addWidget(o, r, col++);
        }
        // connect keeps its own copy of click, so the handler outlives the temporary function
        // passed by the caller.
        connect(groups_[size_t(g)], &QButtonGroup::idClicked, this, click);
    };
    group(0, Option1, 0, QStringLiteral("Y - Vertex:"), QString(), {{YVertexBottom, "v"}, {YVertexTop, " ^"}},
          [this](int i) { Option1_Click(i); });
    group(1, Option1, 1, QStringLiteral("X - Vertex:"), QString(), {{XVertexLeft, "<"}, {XVertexRight, "  >"}},
          [this](int i) { Option1_Click(i); });
    Option1(YVertexBottom)->setToolTip(QStringLiteral("Bottom")),
        Option1(YVertexTop)->setToolTip(QStringLiteral("Top"));
    Option1(XVertexLeft)->setToolTip(QStringLiteral("Left")),
        Option1(XVertexRight)->setToolTip(QStringLiteral("Right"));
    group(2, Option2, 2, QStringLiteral("Points:"), QStringLiteral("Photo and Scale Points"),
          {{AllPoints, "All Points"},
           {DiagramPointsOnly, "Scale Diagram Points"},
           {PhotoPointsOnly, "Photographic Points"},
           {NoPoints, "No Points"}},
          [this](int i) { Option2_Click(i); });
    group(4, Option4, 3, QStringLiteral("Image:"), QStringLiteral("Size Image to Picturebox"),
          {{NoImage, "Display No Image"}, {FirstImage, "Display Image 1"}, {SecondImage, "Display Image 2"}},
          [this](int i) { Option4_Click(i); });
    // The ids are the enum values themselves, which lets the handler cast the clicked id straight
    // back. The same holds for the sizes below.
    group(5, Option5, 4, QStringLiteral("Flip Img:"), QStringLiteral("Flip Background Image"),
          {{int(calc::PictureFlip::None), "No Flip"},
           {int(calc::PictureFlip::Vertical), "Flip Vertical"},
           {int(calc::PictureFlip::Horizontal), "Flip Horizontal"},
           {int(calc::PictureFlip::Both), "Flip Vertical and Horizontal"}},
          [this](int i) {
              // The new value is stored before the redraw, since RedrawPhotoView takes no argument
              // and can learn of the choice only from the window's state.
              PictureFlipping = calc::PictureFlip(i);
              RedrawPhotoView();
          });
    group(6, Option6, 5, QStringLiteral("Size:"), QString(),
          {{int(calc::PictureSize::Width), "Width"},
           {int(calc::PictureSize::WidthOverHeight), "Width > Height"},
           {int(calc::PictureSize::WidthUnderHeight), "Width < Height"},
           {int(calc::PictureSize::Height), "Height"}},
          [this](int i) {
              PictureSizing = calc::PictureSize(i);
              RedrawPhotoView();
          });
    // Checking a button in code does not emit idClicked, so no click handler runs here: this sets
    // what the buttons show and leaves PictureFlipping and PictureSizing as they are.
    Option1(YVertexBottom)->setChecked(true), Option1(XVertexLeft)->setChecked(true);
    Option2(AllPoints)->setChecked(true), Option4(NoImage)->setChecked(true);
    Option5(int(calc::PictureFlip::None))->setChecked(true), Option6(int(calc::PictureSize::Width))->setChecked(true);
    auto* rotate = new QLabel(QStringLiteral("Rotate:"), choices);
    Label1.add(RotateCaption, rotate);
    og->addWidget(rotate, 6, 0);
    for (auto [i, text, tip] : {std::tuple{ClockwiseButton, "C", "Rotate Clockwise"},
                                std::tuple{CounterClockwiseButton, "CC", "Rotate CounterClockwise"}}) {
        auto* b = new QPushButton(QString::fromLatin1(text), choices);
        b->setToolTip(QString::fromLatin1(tip));
        Command1.add(i, b);
        // The index serves as the grid column too, between the caption in column 0 and the degrees
        // in column 3, so a changed index also moves the button.
        og->addWidget(b, 6, i);
    }
    Command1.onClick([this](int i) { Command1_Click(i); });
    auto* degrees = new QLabel(QStringLiteral("[0]"), choices);
    degrees->setToolTip(QStringLiteral("Degrees of Rotation"));
    // The longest reading sets the width, so a turn from "[0]" to "[270 Deg]" moves nothing.
    degrees->setMinimumWidth(degrees->fontMetrics().horizontalAdvance(QStringLiteral("[270 Deg]")));
    Label1.add(RotationLabel, degrees);
    og->addWidget(degrees, 6, 3);
    column->addWidget(choices);
}

// The table of points, hidden until it is asked for.
void frmPhoto::buildPointTable(QBoxLayout* row) {
    tablePanel_ =
        Frame.add(TablePanel, new QGroupBox(QStringLiteral("Photogrammetry - Calibration / Computed Points"), this));
    auto* tg = new QGridLayout(tablePanel_);
    // Makes one text cell at row r, column c and files it in the given array under index. Each
    // cell has room for "00000.0000", so an empty table is already as wide as one with numbers of
    // that length.
    const auto cell = [&](ControlArray<QLabel>& a, int index, const QString& text, int r, int c, bool rightAligned) {
        auto* l = new QLabel(text, tablePanel_);
        l->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("00000.0000")));
        a.add(index, l);
        tg->addWidget(l, r, c);
    };
    cell(TDA0, 17, QStringLiteral("(X)"), 0, 1, true);
    cell(TDA0, 18, QStringLiteral("(Y)"), 0, 2, true);
    // TDA0 holds captions and values together. The values use the indexes of the calibration
    // inputs, and the captions take 0 and 17 to 25, so the two sets must not overlap. Row 2, for
    // example, has caption 19 for the photograph and 23 for the diagram.
    const int photoHeads[] = {0, 19, 20, 21}, diagramHeads[] = {22, 23, 24, 25};
    for (int k = 1; k <= CalibrationPoints; ++k) {
        cell(TDA0, photoHeads[k - 1], QStringLiteral("Photo P%1").arg(k), k, 0, true);
        cell(TDA0, diagramHeads[k - 1], QStringLiteral("Diagram P%1").arg(k), k, 3, true);
        cell(TDA0, PhotoXInput(k), QString(), k, 1, true);
        cell(TDA0, PhotoYInput(k), QString(), k, 2, true);
        cell(TDA0, DiagramXInput(k), QString(), k, 4, true);
        cell(TDA0, DiagramYInput(k), QString(), k, 5, true);
    }
    // Each array is one column and the index is the row on the page, so point row 3 is index 3 in
    // all six. Grid row 6 + r keeps clear of the calibration rows 1 to 4 and ends just above the
    // buttons at 7 + PointsPerPage. The first five columns are right-aligned, the comments
    // left-aligned.
    ControlArray<QLabel>* columns[] = {&TDA1, &TDA2, &TDA3, &TDA4, &TDA5, &TDA6};
    const char* heads[] = {"Point", "Photo (X)", "Photo (Y)", "Scale Diagram (X)", "Scale Diagram (Y)", "Comments"};
    for (int r = TableHeadRow; r <= PointsPerPage; ++r)
        for (int c = 0; c < 6; ++c)
            cell(*columns[c], r, r == TableHeadRow ? QString::fromLatin1(heads[c]) : QString(), 6 + r, c, c < 5);
    // One wide head is enough to give the whole column room for a comment of 25 letters.
    TDA6(TableHeadRow)
        ->setMinimumWidth(TDA6(TableHeadRow)->fontMetrics().horizontalAdvance(QString(25, QLatin1Char('n'))));
    Label8 = new QLabel(tablePanel_);
    tg->addWidget(Label8, 7 + PointsPerPage, 0, 1, 2);
    // The page label covers columns 0 and 1, so the three buttons take 2, 3 and 4, and the output
    // button is left with 5.
    int c = 2;
    for (auto [i, text] : {std::pair{ReturnButton, "Return"}, std::pair{PreviousPageButton, "Previous Page"},
                           std::pair{NextPageButton, "Next Page"}}) {
        auto* b = new QPushButton(QString::fromLatin1(text), tablePanel_);
        CommandTA.add(i, b);
        tg->addWidget(b, 7 + PointsPerPage, c++);
    }
    // This second output button is not in CommandTA, so CommandTA_Click never sees it. It passes
    // the index of the first one to Command_Click, and both do the same work.
    auto* output = new QPushButton(QStringLiteral("Output File"), tablePanel_);
    output->setToolTip(Command(OutputFileButton)->toolTip());
    connect(output, &QPushButton::clicked, this, [this] { Command_Click(OutputFileButton); });
    tg->addWidget(output, 7 + PointsPerPage, c);
    CommandTA.onClick([this](int i) { CommandTA_Click(i); });
    row->addWidget(tablePanel_);
    tablePanel_->hide();
}

}  // namespace molvane::pgm
