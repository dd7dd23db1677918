/*
 * Runs the window in which the user enters four calibration points and a current point, and keeps
 * the fields, the point table and the picture in step with them. Edits end in solve, which
 * computes Result from Case, writes the carried side of the current point back into its inputs,
 * fills the outputs and redraws. The view commands change only View, ImageChoice or ViewArea and
 * redraw without solving. Three displays share the window, the main panels, the table and the
 * large view, and RedrawPhotoView does nothing while the table is up, so the table must be hidden
 * before a redraw.
 */
#include "calculators/photogrammetry/photogrammetry_window.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "calculators/photogrammetry/photogrammetry_file.h"
#include "core/case_file.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/helper_programs.h"
#include "core/launcher.h"
#include "core/module_registry.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/program_paths.h"
#include "core/prompter.h"
#include "core/save_result.h"
#include "core/session_flags.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/typed_number.h"
#include "forms/calculator_picture.h"
#include "forms/control_colours.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/module_window.h"
#include "forms/number_pad.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"

namespace molvane::pgm {

namespace {

const QString PositiveOnly = QStringLiteral("All values must be positive (1st Quadrant).");

constexpr QColor LightGreen(192, 255, 192), LightMagenta(255, 192, 255), LightBlue(192, 192, 255);

// Both the Window and the Button role are set, so the same helper colours labels and push buttons.
void SetBack(QWidget* w, const QColor& c) {
    if (w->autoFillBackground() && w->palette().color(QPalette::Window) == c) return;  // no repaint for no change
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    w->setPalette(p);
}

}  // namespace

frmPhoto::frmPhoto(QWidget* parent) : Form(parent) {
    setCaption(QStringLiteral("Photogrammetry"));
    ApplyModuleInfo(*this, moduleInfo());
    build();
}

frmPhoto::~frmPhoto() = default;

// ---- Life cycle and solve ----------------------------------------------------------------

void frmPhoto::Form_Resize() {
    if (sessionFlags().SuppressEvents) return;
    // The small view and the main panels come back before the recompute, because the redraw that
    // ends solve picks its picture by ViewArea and is skipped while the table is shown.
    ViewArea = 0;
    ShowMainPanels();
    bindings().showInputsInUnits();
    recompute();
    endRedisplay(FirstCalibration);
}

void frmPhoto::Label_Click(int i) {
    // Entering the current point on one side empties its other side, which the solve
    // fills in again from the side being typed. The value left is complete first, so
    // what it holds decides what stays.
    Form::Label_Click(i);
    if (i == PhotoX || i == PhotoY) {
        emptyCurrentSide(DiagramX, DiagramY);
    } else if (i == DiagramX || i == DiagramY) {
        emptyCurrentSide(PhotoX, PhotoY);
    }
    // The side just emptied is filled again by this solve, provided the side now being edited is
    // complete and the calibration solves.
    if (i >= PhotoX && i <= DiagramY && computeFlags().ComputeReady) recompute();
}

void frmPhoto::inputChanged(int index, const QString&) {
    // Only inputs 17 to 20 are remembered. Editing a calibration input leaves typedSide_ alone, so
    // solve still knows which side of the current point is the user's.
    if (CarryFor(index) != Carry::None) typedSide_ = index;
}

void frmPhoto::emptyCurrentSide(int x, int y) {
    // An input whose text is not a number is left as it stands, so a mistyped word is not wiped
    // from under the user.
    for (int i : {x, y})
        if (readInput(i).kind != TypedNumber::Kind::NotNumber) bindings().setBound(i, Quantity());
}

// The walk runs through inputs 1 to 20 and then the comment, 45. Visibility is asked relative to
// this window, so hidden panels drop out of the walk even when the window itself is not on screen
// yet.
KeyWalk frmPhoto::keyWalk() const {
    KeyWalk k;
    for (int i = FirstCalibration; i <= DiagramY; ++i)
        if (Label(i) && Label(i)->isVisibleTo(this)) k.order.push_back(i);
    if (Label(CommentInput) && Label(CommentInput)->isVisibleTo(this)) k.order.push_back(CommentInput);
    return k;
}

// The order of the steps matters: solve the case, note bad inputs, refuse results that cannot be
// shown, and only then write the carried side and the outputs. Everything after the refusal reads
// Result, so a refused transform leaves no trace in the fields.
SolveStatus frmPhoto::solve() {
    const Settings& s = currentSettings();
    // The current point is carried from the side the user typed last, also while a
    // calibration input is edited: a point on show is always of the transform on show.
    const int carryFrom = CarryFor(editLabelIndex()) != Carry::None ? editLabelIndex() : typedSide_;
    Result = SolveRectification(Case, carryFrom, NumberFormat::From(s));
    std::vector<FieldNote> notes;
    // Blank inputs get no note here; only a given value below zero does, and zero itself is
    // accepted.
    for (int i = FirstCalibration; i <= LastCalibration; ++i)
        if (Case.input(i).given() && Case.input(i).or0() < 0) notes.push_back({&Case.input(i), PositiveOnly});
    // The current point's typed side is the user's; the other side is what a solve
    // carries to it, written below, and its quadrant is the message's to say: the value
    // it holds (of this keystroke or one before) says nothing of itself.
    const Carry typed = CarryFor(carryFrom);
    const bool photoCarried = Result.carried == Carry::Inverse || typed == Carry::Inverse;
    const bool diagramCarried = Result.carried == Carry::Forward || typed == Carry::Forward;
    for (const auto& [q, carriedTo] : {std::pair{&Case.photoX, photoCarried},
                                       {&Case.photoY, photoCarried},
                                       {&Case.diagramX, diagramCarried},
                                       {&Case.diagramY, diagramCarried}})
        if (!carriedTo && q->given() && q->or0() < 0) notes.push_back({q, PositiveOnly});
    bindings().noteFields(notes);

    // What the window shows is a possible transform or none: not over a word typed into
    // an input, and not with a coefficient or a point grown past what can be written
    // plainly.
    SolveStatus status = refuseImpossibleResults(Result.status);
    bool sizes = true;
    for (const double v : Result.c) sizes = sizes && ShowsPlainly(v);
    // (A calibration point the transform cannot carry, one that overflows, is none.)
    for (const Quantity& q : Result.reproduced) sizes = sizes && q.given() && ShowsPlainly(q.or0());
    // A blank current point counts as 0 here and passes, because a calibration may be solved
    // before any current point is typed. The reproduced points above must be given.
    for (const Quantity* q : {&Result.photoX, &Result.photoY, &Result.diagramX, &Result.diagramY})
        sizes = sizes && ShowsPlainly(q->or0());
    // Size counts only for a solved case: without a solution the reproduced points are blank,
    // which makes sizes false for a reason that has nothing to do with range.
    if (status == SolveStatus::Solved && !sizes) {
        bindings().noteInput(editLabelIndex(), QStringLiteral("Out of range"));
        status = SolveStatus::NoSolution;
    }
    // This tests the solver's own status, not the local one, and has to come before Result is
    // replaced below. Otherwise a case refused as out of range would also be noted as having no
    // transform.
    if (Result.status == SolveStatus::NoSolution)
        bindings().noteInput(editLabelIndex(), QStringLiteral("The four points give no transform"));
    // A refused case is no transform: nothing of it is shown, carried or kept.
    if (status != Result.status) {
        // The fresh result has carried at None, so the branches below empty the computed side
        // instead of leaving the previous value there.
        Result = RectificationResult{};
        Result.status = status;
    }

    // The other side of the current point shows what the side being typed gives, and
    // nothing while it gives none: never a point of a value typed on the way ("12" of
    // "12e").
    if (Result.carried == Carry::Forward) {
        // Only the computed pair is written. The pair being typed is never set here, so the user's
        // text is not replaced in the middle of an entry.
        bindings().setBound(DiagramX, Result.diagramX), bindings().setBound(DiagramY, Result.diagramY);
    } else if (Result.carried == Carry::Inverse) {
        bindings().setBound(PhotoX, Result.photoX), bindings().setBound(PhotoY, Result.photoY);
    } else if (CarryFor(carryFrom) == Carry::Forward) {
        emptyCurrentSide(DiagramX, DiagramY);
    } else if (CarryFor(carryFrom) == Carry::Inverse) {
        emptyCurrentSide(PhotoX, PhotoY);
    }
    Message->setText(Result.outsideFirstQuadrant ? QStringLiteral("The current point lies outside the first quadrant.")
                                                 : QString());

    for (int i = 1; i <= 8; ++i) LabelOut(i)->setText(Result.coefficientTexts[size_t(i - 1)]);
    // The reproduced points and their captions appear for any solved case, also one that fails the
    // check, when they turn magenta so that the differing values can be seen.
    const bool checked = Result.solved();
    const QColor colour = Result.checkPassed ? LightGreen : LightMagenta;
    for (int i = 0; i < 8; ++i) {
        QLabel* o = Computed(21 + i);
        const Quantity& q = Result.reproduced[size_t(i)];
        o->setText(q.given() ? shows::Number(q.or0(), s) : QString());
        SetBack(o, colour);
        o->setVisible(checked);
    }
    for (int k = 1; k <= CalibrationPoints; ++k) Label1(ComputedCaption + k)->setVisible(checked);
    // Frame3 covers both a singular system and a failed check, while Label9 marks only the second,
    // where a transform exists but misses the typed diagram points.
    Frame3->setVisible(Result.noSolution());
    Label9->setVisible(Result.solved() && !Result.checkPassed);
    // The marks are drawn from Case, not from Result, so the picture follows the typed points even
    // while there is no solution.
    RedrawPhotoView();
    return status;
}

// ---- Case file ------------------------------------------------------------------------------

void frmPhoto::resetCase() {
    ResetPgmCase(Case);
    Result = {};
    // With no typed side, the next solve carries nothing until one of the inputs 17 to 20 is
    // edited.
    typedSide_ = 0;
    TablePage = 0;
    bindings().setBoundText(CommentInput, Case.comment);
}

void frmPhoto::readCase(CaseReader& reader) { ReadPgmFile(reader, Case); }

void frmPhoto::writeCase(CaseWriter& writer) { WritePgmFile(writer, Case); }

void frmPhoto::caseLoaded() {
    Option1(Case.yVertexBottom ? YVertexBottom : YVertexTop)->setChecked(true);
    Option1(Case.xVertexLeft ? XVertexLeft : XVertexRight)->setChecked(true);
    // When the two vertex choices differ, RotationStateOf mirrors the steps, so 3 steps give 3 - 3
    // = 0 and the view opens unturned, just as 0 steps do when they agree.
    View.rotationSteps = Case.yVertexBottom != Case.xVertexLeft ? 3 : 0;  // as the vertex buttons set it
    showPointCaptions();
    refresh();
}

bool frmPhoto::WritePgxFile(const QString& path) {
    const SaveResult saved = SaveFileBytes(path, PgxText(Case).toUtf8());
    if (!saved) tell(saved.message, true);
    return saved.ok;
}

// ---- Commands ----------------------------------------------------------------------------------

bool frmPhoto::confirm(const QString& text) {
    // Any answer other than Ok counts as a refusal, so data is deleted only on an explicit yes.
    return currentPrompter()->message({programTitle(), text, MsgIcon::Warning, MsgButtons::OkCancel, 0}) == answer::Ok;
}

void frmPhoto::tell(const QString& text, bool warning) {
    currentPrompter()->message(
        {programTitle(), text, warning ? MsgIcon::Warning : MsgIcon::Information, MsgButtons::Ok, 0});
}

void frmPhoto::showToggle(int index, bool on, const QString& word) {
    Command(index)->setText(word + (on ? QStringLiteral(" ON") : QStringLiteral(" OFF")));
    SetBack(Command(index), on ? LightGreen : LightMagenta);
}

void frmPhoto::setImageButton(int which, bool on) {
    // The button is found by counting from Image1Button, as it is in Command_Click, so the
    // constants of the two image buttons must stay consecutive.
    Command(Image1Button - 1 + which)
        ->setText(QStringLiteral("Image%1 %2").arg(which).arg(on ? QStringLiteral("ON") : QStringLiteral("OFF")));
    SetBack(Command(Image1Button - 1 + which), on ? LightGreen : LightBlue);
}

void frmPhoto::Command_Click(int index) {
    switch (index) {
        case TableButton:
            if (TextS) TextS->hide();
            FillPointTable();
            break;
        case ClearAllButton:
            // The points, the current point and the comment go, but the vertex choices, the view
            // options and the loaded pictures stay. The recompute below runs whether or not the
            // user agreed.
            if (confirm(QStringLiteral("This action will delete all unsaved data!"))) {
                for (Quantity& q : Case.calibration) q.clear();
                Case.photoX.clear(), Case.photoY.clear(), Case.diagramX.clear(), Case.diagramY.clear();
                Case.points.clear();
                TablePage = 0;
                typedSide_ = 0;
                bindings().setBoundText(CommentInput, QString());
                bindings().showInputsInUnits();
                showPointCaptions();
            }
            recompute();
            break;
        case ModifyImagesButton:
            ModifyImages();
            break;
        case OpenButton:
            openCaseCommand();
            break;
        case SaveButton:
            saveCaseCommand();
            break;
        case AddPointButton:
            AddCurrentPoint();
            break;
        case ClearTableButton:
            if (confirm(QStringLiteral("This action will delete all Table data!"))) {
                Case.points.clear();
                TablePage = 0;
                typedSide_ = 0;
                showPointCaptions();
            }
            recompute();
            // The redraw in solve is skipped while the table is shown, so the emptied rows have to
            // be filled here.
            if (tableShown()) FillPointTable();
            break;
        case OutputFileButton: {
            if (TextS) TextS->hide();
            const QString name = Dialog({false, QStringLiteral("Photogrammetry Output File"),
                                         QStringLiteral("Photogrammetry (*.pgx) files|*.pgx"), QStringLiteral("PGX")});
            if (!name.isEmpty()) WritePgxFile(name);
            break;
        }
        case GridButton:
            View.gridOn = !View.gridOn;
            showToggle(GridButton, View.gridOn, QStringLiteral("Grid"));
            RedrawPhotoView();
            break;
        case CalibrationLinesButton:
            View.calibrationLinesOn = !View.calibrationLinesOn;
            showToggle(CalibrationLinesButton, View.calibrationLinesOn, QStringLiteral("C-Lines"));
            RedrawPhotoView();
            break;
        case MatchingLinesButton:
            View.matchingLinesOn = !View.matchingLinesOn;
            showToggle(MatchingLinesButton, View.matchingLinesOn, QStringLiteral("M-Lines"));
            RedrawPhotoView();
            break;
        case Image1Button:
        case Image2Button:
            AddImage(index - Image1Button + 1);
            break;
        default:
            break;
    }
}

void frmPhoto::AddImage(int which) {
    const QString name = Dialog({true, QStringLiteral("Background Picture Files"),
                                 QStringLiteral("BMP/GIF/JPG Files (*)|*.bmp;*.gif;*.jpg"), QStringLiteral("*")});
    if (name.isEmpty()) return;
    QString error;
    QImage image = calc::LoadPicture(name, &error);
    if (image.isNull()) {
        // The view keeps the pictures it has.
        tell(error.isEmpty() ? QStringLiteral("\"%1\" could not be read.").arg(name) : error, true);
        return;
    }
    Images[size_t(which - 1)] = std::move(image);
    ImageFile[size_t(which - 1)] = name;
    setImageButton(which, true);
    // Setting the button in code emits no clicked signal, so the handler is called directly. That
    // also redraws when the option was already on and only the picture behind it changed.
    Option4(which)->setChecked(true);
    Option4_Click(which);
}

// Three failures get their own message: no program configured, a path that is not an executable
// file, and a start that fails although the file looked usable.
void frmPhoto::ModifyImages() {
    const QString program = helperPrograms().PaintProgramPath;
    const QFileInfo info(program);
    if (program.trimmed().isEmpty() || !info.isFile() || !info.isExecutable()) {
        tell(program.trimmed().isEmpty()
                 ? QStringLiteral("No paint program is configured. Choose one in the Configuration window.")
                 : QStringLiteral("The paint program \"%1\" cannot be started. Choose another one in the "
                                  "Configuration window.")
                       .arg(program),
             true);
        return;
    }
    // Started with an argument list (none), never through a shell.
    if (!currentLauncher()->startDetached(program, {}, programPaths().ProgramFolder))
        tell(QStringLiteral("The paint program \"%1\" could not be started.").arg(program), true);
}

void frmPhoto::showPointCaptions() {
    // Numbers 1 to 4 belong to the calibration points, so the first table point is 5. With three
    // points stored, the captions show 8, the number the next one will get.
    const int n = int(Case.points.size()) + 5;
    Label1(PhotoCaption)->setText(QStringLiteral("Photograph (%1):").arg(n));
    Label1(DiagramCaption)->setText(QStringLiteral("Scale Diagram (%1):").arg(n));
    Label1(CommentCaption)->setText(QStringLiteral("Comment (%1):").arg(n));
}

void frmPhoto::AddCurrentPoint() {
    // The point is carried from the pair that is complete, as a click on that pair
    // would; a point with neither pair complete is not added.
    const NumberFormat fmt = NumberFormat::From(currentSettings());
    const bool photo = Case.photoX.given() && Case.photoY.given();
    const bool diagram = Case.diagramX.given() && Case.diagramY.given();
    // The solve goes into a local result, so a refused point leaves Result and the fields
    // untouched. When both pairs are complete the photograph pair wins and the diagram pair is
    // computed again from it.
    RectificationResult r = SolveRectification(Case, photo ? PhotoY : DiagramY, fmt);
    if (!(r.photoX.given() && r.photoY.given() && r.diagramX.given() && r.diagramY.given())) {
        Message->setText(photo || diagram ? QStringLiteral("Nothing added: the point cannot be carried to the other "
                                                           "side until the calibration solves.")
                                          : QStringLiteral("Nothing added: enter the current point on the "
                                                           "photograph or on the scale diagram first."));
        return;
    }
    // Zero passes, so a point on an axis can be stored.
    if (r.photoX.or0() < 0 || r.photoY.or0() < 0 || r.diagramX.or0() < 0 || r.diagramY.or0() < 0) {
        Message->setText(QStringLiteral("Nothing added: the point lies outside the first quadrant."));
        return;
    }
    // The point is stored before the captions are refreshed, since they count the table, and
    // before the inputs are emptied for the next point.
    Case.points.push_back(StoredPoint(r, Case.comment, Check1->isChecked(), fmt));
    showPointCaptions();
    for (int i : {PhotoX, PhotoY, DiagramX, DiagramY}) bindings().setBound(i, Quantity());
    typedSide_ = 0;
    bindings().setBoundText(CommentInput, QString());
    if (TextS) TextS->hide();
    Message->setText(QString());
    recompute();
}

void frmPhoto::Command1_Click(int index) {
    // Adding 3 modulo 4 turns one step back without going negative: 0 becomes 3.
    View.rotationSteps = (View.rotationSteps + (index == ClockwiseButton ? 1 : 3)) % 4;
    RedrawPhotoView();
}

void frmPhoto::Option1_Click(int index) {
    if (index <= 1)
        Case.yVertexBottom = index == YVertexBottom;
    else
        Case.xVertexLeft = index == XVertexLeft;
    // A new vertex choice drops the turns made so far and starts again from state 0. The
    // coordinates do not change, so a redraw is enough.
    View.rotationSteps = Case.yVertexBottom != Case.xVertexLeft ? 3 : 0;
    RedrawPhotoView();
}

void frmPhoto::Option2_Click(int index) {
    // Exactly one index sets each flag, so any other index clears all three and shows both kinds
    // of point.
    View.hidePhotoPoints = index == DiagramPointsOnly;
    View.hideDiagramPoints = index == PhotoPointsOnly;
    View.noPoints = index == NoPoints;
    RedrawPhotoView();
}

void frmPhoto::Option3_Click(int index) {
    PickTarget = index;
    View.picking = index > 0;
    if (index == 0) {
        for (int i : {PhotoX, PhotoY, DiagramX, DiagramY}) bindings().setBound(i, Quantity());
    } else if (TextS) {
        TextS->hide();
    }
    // The read-outs are emptied because TakeReadout enters their text into the inputs of the
    // current target. A position read for the previous target would otherwise go into the new one.
    for (int i = CalibrationXReadout; i <= LargeYReadout; ++i) Label10(i)->clear();
    RedrawPhotoView();
}

void frmPhoto::Option4_Click(int index) {
    ImageChoice = index;
    RedrawPhotoView();
}

// ---- Table of points ---------------------------------------------------------------------------

bool frmPhoto::tableShown() const { return tablePanel_ && !tablePanel_->isHidden(); }

// ViewArea is not touched here, so a caller must already have it at 0 for the redraw to go to
// Picture1.
void frmPhoto::ShowMainPanels() {
    tablePanel_->hide();
    PictureLarge->hide();
    for (int f : {InputPanel, CalibrationPanel, CommandPanel, ChoicePanel}) Frame(f)->show();
    Picture1->show();
}

void frmPhoto::FillPointTable() {
    for (int f : {InputPanel, CalibrationPanel, CommandPanel, ChoicePanel}) Frame(f)->hide();
    Picture1->hide();
    PictureLarge->hide();
    ViewArea = 0;
    tablePanel_->show();
    // Case.value gives 0 for a blank input, so the table shows a zero where the input panel shows
    // nothing.
    for (int i = FirstCalibration; i <= LastCalibration; ++i) TDA0(i)->setText(OrdinaryNumberText(Case.value(i)));
    const int count = int(Case.points.size());
    const int pages = TablePageCount(count);
    // Clearing points can leave TablePage beyond the end. There is at least one page even with no
    // points, so the upper limit never falls below 0.
    TablePage = std::clamp(TablePage, 0, pages - 1);
    Label8->setText(PageText(TablePage, count));
    CommandTA(PreviousPageButton)->setEnabled(TablePage > 0);
    CommandTA(NextPageButton)->setEnabled(TablePage + 1 < pages);
    for (int r = 1; r <= PointsPerPage; ++r) {
        // On the second page (TablePage 1), row 2 gives i = 17, shown as point 21. Rows beyond the
        // count are written as empty text, which removes what the page before left there.
        const int i = TablePage * PointsPerPage + r;
        const bool shown = i <= count;
        const MeasuredPoint* p = shown ? &Case.points[size_t(i - 1)] : nullptr;
        TDA1(r)->setText(shown ? QString::number(i + 4) : QString());
        TDA2(r)->setText(p ? OrdinaryNumberText(p->photoX) : QString());
        TDA3(r)->setText(p ? OrdinaryNumberText(p->photoY) : QString());
        TDA4(r)->setText(p ? OrdinaryNumberText(p->diagramX) : QString());
        TDA5(r)->setText(p ? OrdinaryNumberText(p->diagramY) : QString());
        TDA6(r)->setText(p ? p->comment : QString());
    }
}

void frmPhoto::CommandTA_Click(int index) {
    switch (index) {
        case ReturnButton:
            // The panels return first, because a redraw is skipped while the table is up.
            // Label_Click(PhotoX) then empties the diagram side of the current point and
            // recomputes it from the photograph side.
            ShowMainPanels();
            RedrawPhotoView();
            Label_Click(PhotoX);
            break;
        case PreviousPageButton:
            if (TablePage > 0) --TablePage;
            FillPointTable();
            break;
        case NextPageButton:
            if (TablePage + 1 < TablePageCount(int(Case.points.size()))) ++TablePage;
            FillPointTable();
            break;
        default:
            break;
    }
}

// ---- The view --------------------------------------------------------------------------------------

PictureBox* frmPhoto::shownPicture() const { return ViewArea == 1 ? PictureLarge : Picture1; }

void frmPhoto::ToggleViewArea() {
    ViewArea = 1 - ViewArea;
    if (ViewArea == 1) {
        // The large view takes the window's room: the panels and the small view go.
        if (TextS) TextS->hide();
        for (int f : {InputPanel, CalibrationPanel, CommandPanel, ChoicePanel}) Frame(f)->hide();
        Picture1->hide();
        // The layout settles after the panels are hidden and before the rectangle for the large
        // view is taken.
        settleLayout();
        PictureLarge->setGeometry(coverRect());
        PictureLarge->show();
        PictureLarge->raise();
    } else {
        ShowMainPanels();
    }
    RedrawPhotoView();
}

void frmPhoto::RedrawPhotoView() {
    if (tableShown()) return;
    PictureBox* pic = shownPicture();
    if (ViewArea == 1) PictureLarge->setGeometry(coverRect());
    // A configured width below 1 is raised to 1, the least the view draws with.
    View.lineWidth = std::max<int>(1, currentSettings().CfgOpt[opt::LineWidth]);
    pic->SetAutoRedraw(true);
    pic->SetPicture(QImage());
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    if (ImageChoice >= 1 && ImageChoice <= 2 && !Images[size_t(ImageChoice - 1)].isNull()) {
        // The picture is stretched again only when what it is fitted to changed: a
        // keystroke redraws over the same fitted picture.
        const Rgb back = pic->BackColor();
        const QImage& image = Images[size_t(ImageChoice - 1)];
        // The back colour is read after the graphics scheme is applied and is part of the key,
        // since the fitted picture is made with it. A newly loaded image has another cacheKey and
        // is fitted again.
        const FittedKey key{image.cacheKey(), pic->size(), PictureSizing, PictureFlipping, back};
        if (!(key == fittedKey_)) {
            fitted_ = calc::FittedPicture(image, pic->size(), PictureSizing, PictureFlipping, ToQColor(back));
            fittedKey_ = key;
        }
        pic->SetPicture(fitted_);
    }
    pic->Scale();
    pic->Cls();
    const ViewPlacement placed = DrawPhotoView(*pic, Case, View, graphicsPalette().GraphPalette);
    if (placed.placed) {
        // A redraw that places nothing leaves the last Placement and rotation caption standing.
        Placement = placed;
        Label1(RotationLabel)->setText(RotationCaption(placed.rotationState));
    }
    pic->update();
}

void frmPhoto::TakeReadout() {
    const int t = PickTarget;
    if (t <= 0) return;
    const QString x = Label10(t > 8 ? CurrentXReadout : CalibrationXReadout)->text(),
                  y = Label10(t > 8 ? CurrentYReadout : CalibrationYReadout)->text();
    // Empty read-outs mean that the cursor has not been over the picture since the target was
    // chosen, or that its position was not finite, so there is nothing to enter.
    if (x.isEmpty() || y.isEmpty()) return;
    int first = 0;
    if (t <= 8)
        first = (t % 2 == 1) ? PhotoXInput((t + 1) / 2) : DiagramXInput(t / 2);
    else
        first = t == 9 ? PhotoX : DiagramX;
    enterInput(first, x);
    // Each Y input directly follows its X input, which is what first + 1 relies on. The label text
    // is entered, so the input gets the value at its shown decimals.
    enterInput(first + 1, y);
    if (TextS) TextS->hide();
}

void frmPhoto::Picture_MouseDown(int button, double x, double y) {
    FreehandDown(*shownPicture(), button, x, y);
    // Button 2 takes the read-out, button 1 is left to the freehand marking, and any other button
    // switches between the small and the large view.
    if (button == 2) {
        TakeReadout();
        RedrawPhotoView();
    } else if (button != 1) {
        ToggleViewArea();
    }
}

void frmPhoto::Picture_MouseMove(int button, double x, double y) {
    // While a freehand stroke takes the movement, the read-outs keep their last text.
    if (FreehandMove(*shownPicture(), button, x, y)) return;
    if (PickTarget <= 0 || !Placement.placed) return;
    const PlanePoint at = Placement.coordinatesAt(x, y);
    double px = at.x, py = at.y;
    const Settings& s = currentSettings();
    const QString tx = std::isfinite(px) ? FormatDecimals(px, s) : QString();
    const QString ty = std::isfinite(py) ? FormatDecimals(py, s) : QString();
    const bool current = PickTarget > 8;
    // Only the pair belonging to the target is filled and the other is blanked, so TakeReadout
    // finds text in the right place. The large view's labels show the position for either kind of
    // target.
    Label10(CalibrationXReadout)->setText(current ? QString() : tx);
    Label10(CalibrationYReadout)->setText(current ? QString() : ty);
    Label10(CurrentXReadout)->setText(current ? tx : QString());
    Label10(CurrentYReadout)->setText(current ? ty : QString());
    Label10(LargeXReadout)->setText(tx), Label10(LargeYReadout)->setText(ty);
}

bool frmPhoto::Form_KeyPress(int ascii) {
    // Keys stand in for the mouse buttons only while a picture is visible. A key for button 2
    // without a pick target falls through to the base form like any other key.
    if (tableShown() || !shownPicture()->isVisible()) return Form::Form_KeyPress(ascii);
    const int button = PictureKeyButton(ascii);
    if (button == 4) {
        ToggleViewArea();
        return true;
    }
    if (button == 2 && PickTarget > 0) {
        TakeReadout();
        return true;
    }
    return Form::Form_KeyPress(ascii);
}

std::vector<FormView> frmPhoto::layoutViews() {
    const auto withCase = [this] {
        refresh();
        // The photograph square of side 10 maps to a diagram square of side 20, so the transform
        // doubles each coordinate and the current point (2.5, 4) is carried to (5, 8).
        const char* values[] = {"0", "0", "0", "0", "10", "0", "20", "0", "10", "10", "20", "20", "0", "10", "0", "20"};
        for (int i = FirstCalibration; i <= LastCalibration; ++i) enterInput(i, QString::fromLatin1(values[i - 1]));
        enterInput(PhotoX, QStringLiteral("2.5"));
        enterInput(PhotoY, QStringLiteral("4"));
        Label_Click(FirstCalibration);
    };
    return {{QStringLiteral("inputs and view"), withCase},
            {QStringLiteral("table of points"), [this, withCase] { withCase(), Command_Click(TableButton); }},
            {QStringLiteral("large view"), [this] {
                 // This view follows the table view, so the table is left first; otherwise the
                 // redraw would be skipped. FillPointTable has set ViewArea to 0, so the toggle
                 // leads to the large view.
                 CommandTA_Click(ReturnButton);
                 ToggleViewArea();
             }}};
}

ModuleInfo frmPhoto::moduleInfo() {
    ModuleInfo m;
    m.tag = QStringLiteral("PGM");
    // The extension appears here and in both file filters below, so a change has to be made in all
    // three places.
    m.extensions = {QStringLiteral("pgm")};
    m.title = QStringLiteral("Photogrammetry");
    m.formName = QStringLiteral("frmPhoto");
    m.menu = {QStringLiteral("mnuMOPhoto"), QStringLiteral("Photogrammetry (2D)"), QStringLiteral("mnuMOLVANE"),
              QStringLiteral("PGM (%1) - Photogrammetry")};
    m.openFilters = {QStringLiteral("Photogrammetry (*.pgm) files")};
    m.dialogTitle = QStringLiteral("Photogrammetry File");
    m.dialogFilter = QStringLiteral("Photogrammetry (*.pgm) files|*.pgm");
    m.helpPdf = QStringLiteral("mopgm.pdf");
    m.helpAnchor = QStringLiteral("#Module46");
    return m;
}

}  // namespace molvane::pgm

#include "moc_photogrammetry_window.cpp"
