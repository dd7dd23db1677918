// frmMOT's graphics: the data panel of the path simulation and the graphics strip with
// its pictures, the graphics views and their keys and mouse, the path simulation
// ("Graphics 1": the run, its formula lines and data panel, the 5th-wheel and
// steer-angle nudges, the marks and the concentric circles) and the off-tracking
// diagram ("Graphics 2").
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPalette>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/clock.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/prompter.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/picture_box.h"
#include "trucks/off_tracking/mot_texts.h"
#include "trucks/off_tracking/mot_window.h"

namespace molvane::mot {

namespace {

// Shown by failurePath for every refusal it serves: a diagram that cannot be drawn, a blank track,
// and a path run that returns false.
const QString FailureText = QStringLiteral(
    "Unable to Compute a Solution.  Possible reasons include insufficient entry data or one or more axles may be "
    "unable to align with the Rotation Point.");

// The number of a data-panel row: the value cut to the shown decimals, shortest form.
QString PanelNumber(double v, const Settings& s) { return std::isfinite(v) ? TrimmedNumberText(v, s) : QString(); }

}  // namespace

// ---- Building ---------------------------------------------------------------------

void frmMOT::buildDataPanel(QWidget* panel) {
    GridBuilder g(panel);
    // The number j is the row's key in DataLabel and DataCaption, and showDataPanelResults fills
    // the rows by it. The order here is the order on the panel, which is why 17 to 20 stand among
    // the 130s and 140s. Renumbering a row means changing it there too, where the keys of the
    // second and third unit are computed as row + 1, row + 2 and so on.
    const struct {
        int j;
        const char *caption, *tip;
    } rows[] = {
        {121, "Steer Angle (O):", "Steer Angle (Outer Wheel)"},
        {122, "Steer Angle (I):", "Steer Angle (Inner Wheel)"},
        {123, "Vehicle Track:", "Vehicle Track"},
        {124, "Tractor WBase:", "Tractor Wheelbase (Steer axle to center of Drive Axle Set)"},
        {125, "Steer Radius (O):", "Steer Radius (Outer Wheel)"},
        {126, "Steer Radius (C):", "Steer Radius (Centerline)"},
        {127, "Steer Radius (I):", "Steer Radius (Inner Wheel)"},
        {128, "TRDACL2RPT:", "Tractor Drive Axle Centerline to Rotation Point"},
        {129, "Kingpin-1 Offset:", "5th Wheel/Kingpin Offset  (- denotes Forward of  Drive Axle)"},
        {130, "Trailer-1 Wbase:", "Trailer (1) Wheelbase (from Kingpin)"},
        {131, "Theta-1:", "Angle from Centerline of Tractor to  Centerline of Trailer (1) at MaxOT"},
        {132, "TLACL2RPT(1):", "Trailer(1) Axle Centeline to Rotation Point"},
        {133, "Distance-1:", "Distance from Trailer (1) Axle to Attachment Point for Dolly Converter (1) or B-Train"},
        {134, "Dolly Convtr-1:", "Dolly (1) Atachment Point to Center of Dolly (1) Axle"},
        {135, "Theta-2:", "Angle from Centerline of Tractor to  Centerline of Dolly Converter (1) at MaxOT"},
        {17, "DCACL2RPT(1):", "Dolly Converter(1) Axle Centeline to Rotation Point"},
        {136, "Trailer-2 Wbase:", "Trailer (2) Wheelbase (from Kingpin)"},
        {137, "Theta-3:", "Angle from Centerline of Tractor to  Centerline of Trailer (2) at MaxOT"},
        {18, "TLACL2RPT(2):", "Trailer(2) Axle Centeline to Rotation Point"},
        {138, "Distance-2:", "Distance from Trailer (2) Axle to Attachment Point for Dolly Converter (2) or B-Train"},
        {139, "Dolly Convtr-2:", "Dolly (2) Atachment Point to Center of Dolly (2) Axle"},
        {140, "Theta-4:", "Angle from Centerline of Tractor to  Centerline of Dolly Converter (2) at MaxOT"},
        {19, "DCACL2RPT(2):", "Dolly Converter(2) Axle Centeline to Rotation Point"},
        {141, "Trailer-3 Wbase:", "Trailer (3) Wheelbase (from Kingpin)"},
        {142, "Theta-5:", "Angle from Centerline of Tractor to  Centerline of Trailer (3) at MaxOT"},
        {20, "TLACL2RPT(3):", "Trailer(3) Axle Centeline to Rotation Point"},
        {21, "Off-Tracking:", "Maximum Off-Trackining"},
    };
    for (const auto& r : rows) {
        QLabel* value = g.output(DataLabel, r.j, QString::fromLatin1(r.caption));
        QString tip = QString::fromLatin1(r.tip);
        // The caption label is made inside output, so it is taken back from the first column of
        // the row just added; row() already stands one past it.
        if (QLayoutItem* item = g.grid()->itemAtPosition(g.row() - 1, 0))
            if (auto* l = qobject_cast<QLabel*>(item->widget())) {
                // Kept under the same key as the value, so that a run can hide and show the two
                // together.
                DataCaption.add(r.j, l);
                l->setToolTip(tip);
            }
        // The caption already has its tip from the table; a text chosen from here on reaches the
        // value label only.
        if (r.j == 17) tip = QStringLiteral("Dolly Converter (1) Axle Center Line to Rotation Point");
        if (r.j == 18) tip = QStringLiteral("Trailer(2) Axle Center Line to Rotation Point");
        if (r.j == 19) tip = QStringLiteral("Dolly Converter (2) Axle Center Line to Rotation Point");
        if (r.j == 20 || r.j == 21) tip = QStringLiteral("Trailer(3) Axle Center Line to Rotation Point");
        value->setToolTip(tip);
    }
    auto* choose = new QWidget;
    auto* h = new QHBoxLayout(choose);
    h->setContentsMargins(0, 0, 0, 0);
    for (int k = 4; k <= 6; ++k) {
        auto* b = OptionCopy.add(k, new QRadioButton(QString::fromLatin1(k == 4 ? "O" : k == 5 ? "C" : "I")));
        b->setToolTip(QStringLiteral("Use to Select this Steer Radius during Computations"));
        // Qt makes radio buttons of one parent exclude each other, and the SAO and SAI buttons
        // below share this parent. Taking the three radius buttons out of that rule leaves the two
        // angle buttons a pair of their own, so choosing an angle does not clear the radius
        // choice.
        b->setAutoExclusive(false);
        h->addWidget(b);
    }
    for (int k = 1; k <= 2; ++k) {
        auto* b = OptionCopy1.add(k, new QRadioButton(QString::fromLatin1(k == 1 ? "SAO" : "SAI")));
        b->setToolTip(QStringLiteral("Use to Select this Steer Angle"));
        h->addWidget(b);
    }
    // The pair starts with one button set, because Label5_Click asks only whether SAO is checked
    // and takes the inner angle otherwise.
    OptionCopy1(SaoChoice)->setChecked(true);
    g.span(choose);
}

// Builds the strip, the note line and both pictures. The strip, the note and picture 1 live in
// GraphicsBox and show or hide with it; picture 0 belongs to the window itself and is switched
// separately in showPicture.
void frmMOT::buildGraphics() {
    GraphicsBox = new QWidget(this);
    auto* v = new QVBoxLayout(GraphicsBox);
    v->setContentsMargins(0, 0, 0, 0);
    auto* strip = Frame.add(GraphicsStripPanel, new QGroupBox(QString(), GraphicsBox));
    auto* h = new QHBoxLayout(strip);
    h->setContentsMargins(2, 2, 2, 2);
    // The number k is the index Label5_Click receives, and it picks the step from the tables
    // there: 1 to 4 move the 5th wheel, 5 to 8 the steer angle. Caption, tip and step have to be
    // changed together.
    const struct {
        int k;
        const char *caption, *tip;
    } nudges[] = {{1, "--", "Moves 5th wheei forward 1-foot"},   {2, "-", "Moves 5th Wheel forward 3-inches"},
                  {3, "+", "Moves 5th Wheel rearward 3-inches"}, {4, "++", "Moves 5th Wheel rearward 1-foot"},
                  {5, "--", "Decreases Steer Angle 1-degree"},   {6, "-", "Decreases Steer Angle .1-degree"},
                  {7, "+", "Increases Steer Angle .1-degree"},   {8, "++", "Increases Steer Angle 1-degree"}};
    for (const auto& n : nudges) {
        // The title goes in ahead of the first plus button of each group, so it stands between the
        // minus and the plus buttons.
        if (n.k == 3 || n.k == 7) {
            auto* title = new QLabel(n.k == 3 ? QStringLiteral("5th Wheel") : QStringLiteral("Steer Angle"), strip);
            title->setToolTip(n.k == 3 ? QStringLiteral("Red buttons change 5th Wheel position")
                                       : QStringLiteral("Green buttons change Selected Steer Angle"));
            h->addWidget(title);
        }
        auto* b = Label5.add(n.k, new QPushButton(QString::fromLatin1(n.caption), strip));
        b->setToolTip(QString::fromLatin1(n.tip));
        b->setMaximumWidth(36);
        h->addWidget(b);
    }
    auto* radius = new ValueLabel(strip);
    Label.add(RadiusStep, radius);
    radius->setCaption(QStringLiteral("Radius"));
    radius->setToolTip(
        QStringLiteral("Radius Multiple for Concentric Circles around Rotation Point  (Click Green Enter Button to "
                       "Draw Circles)"));
    radius->setMinimumWidth(100);
    h->addWidget(radius);
    // What is typed here lands in RadiusMultiple, which the "E" button reads as the step of the
    // circles. A finished path run writes its own value over it.
    bindings().addInputFields({{RadiusStep, InputUnit::Length, &RadiusMultiple, InputField::Kind::Cell}});
    bindings().nameInput(RadiusStep, QStringLiteral("Radius"));
    h->addWidget(Label4.add(EnhancedButton, new QPushButton(QStringLiteral("E"), strip)));
    for (int k : {3, 4}) {
        auto* b = Option2.add(k, new QRadioButton(k == 3 ? QStringLiteral("70%") : QStringLiteral("99%"), strip));
        b->setToolTip(k == 3 ? QStringLiteral("Rotation Point at 70% of Screen Height")
                             : QStringLiteral("Rotation Point at 99% of Screen Height"));
        // Qt does not pair these two: checking one leaves the other's mark as it was until code
        // changes it.
        b->setAutoExclusive(false);
        h->addWidget(b);
    }
    Label3 = new QLabel(strip);
    h->addWidget(Label3);
    h->addStretch();
    // The strip is one row high; the picture under it takes the room the window has.
    strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    v->addWidget(strip);
    // The reason of the circles' step stands under the strip, one line high whether it
    // says something or not, since the inputs' message line is under the picture.
    RadiusNote = new QLabel(GraphicsBox);
    RadiusNote->setFixedHeight(RadiusNote->fontMetrics().lineSpacing());
    bindings().declareMessageLine(RadiusNote);
    v->addWidget(RadiusNote);
    // The picture numbers are not the view numbers: view 1 is drawn on picture 1, but view 2, the
    // diagram, on picture 0.
    for (int k : {1, 0}) {
        auto* pic = new PictureBox(k == 1 ? GraphicsBox : this);
        pic->setMinimumSize(640, 480);
        Picture1[size_t(k)] = pic;
        // The picture number is captured by value, since the loop variable is gone when the signal
        // arrives.
        connect(pic, &PictureBox::MouseDown, this,
                [this, k](int b, int sh, double x, double y) { Picture1_MouseDown(k, b, sh, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [pic](int b, int, double x, double y) { FreehandMove(*pic, b, x, y); });
    }
    Picture1[Graphics2Picture]->setToolTip(QStringLiteral("[Esc] key for Enhanced Graphics"));
    v->addWidget(Picture1[Graphics1Picture], 1);
}

// ---- The graphics views ----------------------------------------------------------

void frmMOT::showPicture(int view) {
    // View 0 is the inputs, 1 the path simulation and 2 the diagram.
    const bool any = view != 0;
    GraphicsBox->setVisible(view == 1);
    Picture1[Graphics2Picture]->setVisible(view == 2);
    // The output keeps its room beside the inputs only: over a graphic the data panel
    // takes its place.
    KeepRoomWhenHidden(Frame(OutputPanel), !any);
    // With a graphic up all three panels are hidden. Without one the input and output panels are
    // shown, while the turn radius panel only stays open if it is open already; this never opens
    // it.
    for (int f : {InputPanel, OutputPanel, TurnRadiusPanel})
        Frame(f)->setVisible(!any && (f != TurnRadiusPanel || !Frame(TurnRadiusPanel)->isHidden()));
    if (!any) {
        // Takes back what the loop has just shown: the output panel stays only for a solved case
        // with the turn radius panel out of its place. It has to follow the loop, or the loop
        // would show the panel again.
        Frame(OutputPanel)->setVisible(Result.solved() && Frame(TurnRadiusPanel)->isHidden());
        Frame(DataPanel)->setVisible(Check1(DataCheck)->isChecked());
    }
    if (any && TextS) TextS->hide();
}

// Asks for each widget's own hidden state, because isVisible would also be false while a parent is
// not on screen. The null tests let it be called before the pictures are built.
bool frmMOT::graphicVisible() const {
    return (GraphicsBox && !GraphicsBox->isHidden()) ||
           (Picture1[Graphics2Picture] && !Picture1[Graphics2Picture]->isHidden());
}

void frmMOT::CloseGraphicsView() {
    // Only picture 1 leads straight back to the inputs. The view is set to 0 first, and from then
    // on RunPathSimulation returns at once, so nothing set off by showing the panels or selecting
    // the steer radius draws again.
    if (GraphicsPicture > 0) {
        GraphicsView = 0;
        showPicture(0);
        for (int f : {InputPanel, CommandPanel}) Frame(f)->show();
        Label_Click(SteerRadius);
    } else {
        // From the diagram, closing is passed on to the redraw command instead of leaving the
        // graphics.
        Command_Click(RedrawGraphic);
    }
}

void frmMOT::Picture1_MouseDown(int index, int button, int, double x, double y) {
    // Flips between 0 and 1 at each press, whichever button it is and before anything is drawn.
    // Repeated runs therefore alternate between a path with its construction and one without, as
    // runGraphics1 copies the flag into the path case.
    PictureClickToggle = std::abs(PictureClickToggle - 1);
    if ((index == 0 || index == 1) && Picture1[size_t(index)]) FreehandDown(*Picture1[size_t(index)], button, x, y);
    // Button 1 does nothing beyond the freehand marking, button 2 runs the simulation again, and
    // any other button closes the view.
    if (button == 2)
        RunPathSimulation();
    else if (button != 1)
        CloseGraphicsView();
}

bool frmMOT::Form_KeyPress(int ascii) {
    if (!graphicVisible()) return false;
    // Esc and Ctrl+Q act as a press of button 4, which is neither 1 nor 2 and so takes the closing
    // branch. True tells the caller that the key has been used.
    if (ascii == 27 || ascii == 17) {
        Picture1_MouseDown(GraphicsPicture, 4, 1, 1, 1);
        return true;
    }
    // The space bar acts as button 2: the run is repeated with the construction flag turned over.
    if (ascii == 32) {
        Picture1_MouseDown(GraphicsPicture, 2, 1, 1, 1);
        return true;
    }
    return false;
}

// ---- The graphics -------------------------------------------------------------------

void frmMOT::colourGraphicsPanel() {
    // The strip over the plan view takes the picture's scheme: its background and
    // foreground, and the green "E" button.
    const auto& gp = graphicsPalette().GraphPalette;
    QPalette strip = Frame(GraphicsStripPanel)->palette();
    strip.setColor(QPalette::Window, ToQColor(gp[0]));
    strip.setColor(QPalette::WindowText, ToQColor(gp[1]));
    Frame(GraphicsStripPanel)->setPalette(strip);
    // Without this a child widget does not paint the window colour of its own palette, and the
    // parent's background would show through.
    Frame(GraphicsStripPanel)->setAutoFillBackground(true);
    if (ValueLabel* radius = Label(RadiusStep)) radius->setForeColor(ToQColor(gp[1]));
    QPalette e = Label4(EnhancedButton)->palette();
    e.setColor(QPalette::Button, ToQColor(gp[8]));
    e.setColor(QPalette::ButtonText, ToQColor(gp[6]));
    Label4(EnhancedButton)->setPalette(e);
}

// Takes the scale and the twips per unit as they stand at the call, so both have to be set before:
// RunPathSimulation sets TwipsPerUnit, and runGraphics1 sets DrawScale ahead of each DrawPath.
PathPicture frmMOT::pictureOf(PictureBox&) const {
    PathPicture p;
    p.drawScale = DrawScale;
    p.twipsPerUnit = TwipsPerUnit;
    // The setting is cut to a whole number and held at 1 or more: 2.7 gives 2, and 0.4 gives 1
    // instead of 0.
    p.lineWidth = std::max(1, int(currentSettings().CfgOpt[50]));
    p.palette = graphicsPalette().GraphPalette;
    p.darkRed = graphicsPalette().QbColorTable[5];
    p.lightGreen = graphicsPalette().QbColorTable[11];
    return p;
}

void frmMOT::failurePath() {
    // Told once; the inputs stay as typed and nothing is run again.
    ++FailureMessages;
    currentPrompter()->message({programTitle(), FailureText, MsgIcon::Error, MsgButtons::Ok, 0});
    // While a graphic is up the output panel stays hidden even for a solved case, as the data
    // panel has its place.
    Frame(OutputPanel)->setVisible(Result.solved() && !graphicVisible() && Frame(TurnRadiusPanel)->isHidden());
}

void frmMOT::RunPathSimulation() {
    // No view chosen means nothing to draw on. This also lets input handling call the run freely
    // while the inputs are showing.
    if (GraphicsView == 0) return;
    // Result has to be fresh before it is tested and drawn from, since the nudges change the
    // inputs and then come straight here.
    recompute();
    // An empty or unsolved case has 0 for both radii and ends here without a message and without
    // switching the view.
    if (!(Result.sro.or0() >= 1 || Result.src.or0() >= 1)) return;
    PictureBox& pic = *Picture1[size_t(GraphicsPicture)];
    // The picture is shown and the layout settled before its size is read for TwipsPerUnit below;
    // the other way round, the scale would come from the size it had earlier.
    showPicture(GraphicsView);
    settleLayout();
    pic.SetAutoRedraw(true);
    pic.Cls();
    ApplyGraphicsScheme(pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    TwipsPerUnit = std::min(pic.ScaleWidth(), pic.ScaleHeight()) / 482;
    colourGraphicsPanel();
    // The diagram needs only the steer radius and the off-tracking, so it is finished before the
    // track is looked at.
    if (GraphicsPicture == 0) {
        // A steer radius of 0 or below, or one the combination cannot turn, has no diagram.
        if (!Result.mxot.given() || !DrawDiagram(pic, Result.sr.or0(), Result.MXOT, pictureOf(pic))) failurePath();
        return;
    }
    // The path is drawn with the width of the vehicle, so a blank track ends the run with the
    // failure message.
    if (Result.fields.TR == 0 && Case.track.blank()) {
        failurePath();
        return;
    }
    if (!runGraphics1(pic)) failurePath();
}

// Returns false when there is no path or no scale to draw it at, and leaves the message to
// RunPathSimulation. The labels, the radius step and the saved case are touched only after a
// drawing has succeeded.
bool frmMOT::runGraphics1(PictureBox& pic) {
    const Settings& s = currentSettings();
    const double start = currentClock() ? currentClock()->monotonicSeconds() : 0;
    // Every row is hidden first and showDataPanelResults shows those this combination has. Going
    // from three trailers to one would otherwise leave the rows of trailers 2 and 3 standing with
    // old numbers.
    for (int j : DataLabel.indices()) {
        DataLabel(j)->setVisible(false);
        DataCaption(j)->setVisible(false);
    }
    PathCase pc = PathCaseOf(Case, Result);
    pc.construction = PictureClickToggle != 0;
    if (pc.f.TrailerCount > 0) {
        // A drive-axle radius shorter than trailer 1: the user is told (a cut copy; the
        // radius itself keeps its digits).
        const double R = DriveAxleRadius(pc.f, pc.g.SAO);
        // This only informs: the run goes on after the message, and SolvePath decides whether
        // there is a path.
        if (std::isfinite(R) && R < pc.f.WTL[1])
            currentPrompter()->message({programTitle(),
                                        "Tractor Drive Axle Center Point to Rotation Point (" +
                                            TrimmedNumberText(R, s) + ") must be greater than Trailer Wheelbase.",
                                        MsgIcon::Error, MsgButtons::Ok, 0});
    }
    // Kept in the window because the data panel and later clicks on the strip work from it. When
    // no path is found it is left empty, and Label4_Click then does nothing.
    Geo = SolvePath(pc);
    if (!Geo) return false;
    MaxDrawnY = 0;
    // The second pass is for a drawing at 99 % whose tyres went too deep; any other drawing leaves
    // the loop after the first. The bound of two ends it whatever depth the second one reaches.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto scale = FitDrawScale(pc, TwipsPerUnit, pic.Height(), DrawFraction(pc, RotationPointAt99));
        if (!scale) return false;
        // Stored before DrawPath, because pictureOf hands the drawing the scale from this member.
        DrawScale = *scale;
        pic.Cls();
        MaxDrawnY = DrawPath(pic, pc, *Geo, pictureOf(pic));
        // Tyres that reach below the rotation point at 99 % move it up to 70 %.
        if (!(RotationPointAt99 && DrawDepth(pc, DrawScale, TwipsPerUnit) < MaxDrawnY)) break;
        Option2_Click(RotationAt70);
    }
    // End stage: the time taken, the graphics maximum and the data panel.
    double seconds = std::max(0.0, (currentClock() ? currentClock()->monotonicSeconds() : 0) - start);
    Label3->setText(FmtSeconds(seconds, s).text + QStringLiteral("   "));
    const MotFields& f = pc.f;
    const QString word = pc.g.choice == Outer    ? QStringLiteral("Outer Steer Radius")
                         : pc.g.choice == Centre ? QStringLiteral("Center Steer Radius")
                                                 : QStringLiteral("Inner Steer Radius");
    // Half the track, signed by the chosen wheel. With a track of 8, choice 1 gives 4, choice 2
    // gives 0 and choice 3 gives -4, so the centre radius needs no adjustment.
    const double adj = f.TR / 2 * (2 - pc.g.choice);
    // Keeps the index within the three trailers that have a radius: a count of 5 reads trailer 3.
    const int m = std::clamp(f.TrailerCount, 0, 3);
    const double SR = Result.sr.or0();
    // The steer radius stands cut to the decimals shown, as in every other formula line.
    const QString srText = PanelNumber(SR, s);
    const QString adjText = NumberText(adj).trimmed();
    const QString tip = QStringLiteral(
        "If the Steer Track is different from the (Virtual) Drive Axle or (Virtual) Trailer Axle) Track, Maximum "
        "Off-Tracking must be further adjusted by half of the difference");
    // With trailers the lines subtract the axle radius of the last one; a tractor alone uses its
    // drive axle radius.
    if (m > 0) {
        LabelF1(GraphicsFormulaLine1)
            ->setText("Graphics MaxOT = " + word + " - TLACL2RPT(" + NumberText(Case.trailers.or0()).trimmed() +
                      ") - (Track Adjustment)");
        LabelF1(GraphicsFormulaLine2)
            ->setText("Graphics MaxOT = " + srText + " -" + SignedNumber(Geo->TLACL2RPT[size_t(m)], s) + " - (" +
                      adjText + ")");
    } else {
        LabelF1(GraphicsFormulaLine1)
            ->setText("Graphics MaxOT =" + word + " = " + srText + " - TRDACL2RPT - (" + adjText + ")");
        LabelF1(GraphicsFormulaLine2)
            ->setText("Graphics MaxOT = " + srText + " - " + SignedNumber(Geo->tractor.driveAxleRadius, s).trimmed() +
                      " - (" + adjText + ")");
    }
    // Taken from the geometry with all its digits; only the texts are cut. A value of 0 counts as
    // nothing drawn in Label4_Click.
    OffTrackingResult = Geo->GraphicsMaxOT;
    const QString shown = ShownLengthText(OffTrackingResult, s);
    LabelF1(GraphicsResultLine)->setText("Graphics MaxOT = " + shown);
    for (int k : {GraphicsFormulaLine1, GraphicsFormulaLine2, GraphicsResultLine}) LabelF1(k)->setToolTip(tip);
    DataLabel(GraphicsMaxOtLabel)->setText(FormatDecimalsCopy(OffTrackingResult, s));
    DataLabel(GraphicsMaxOtLabel)->setToolTip("Graphics MaxOT = " + shown);
    Data(MaxOtOutput)->setText(shown);  // with its unit, as the output panel's other lines
    // Offers what is left of the steer radius after the off-tracking as the step of the circles:
    // 45 with an off-tracking of 20 gives 25. It has to come before the marks are drawn, since
    // that call replaces OffTrackingResult.
    bindings().setBound(RadiusStep, FeetOf(SR - OffTrackingResult, s));
    // Comes after the off-tracking label is filled, because the panel's last row copies that
    // label's text.
    showDataPanelResults(pc);
    Frame(DataPanel)->show();
    Check1_Click(NoBox);
    // Draws the marks through the same handler as the strip's buttons. Its conditions, a stored
    // path and an off-tracking other than 0, are met only from here on.
    Label4_Click(DrawMarksCommand);
    // Reached only by a completed run, so a case that failed to draw does not replace the one
    // saved last.
    saveCase(QStringLiteral("LastfileZ"));
    if (TextS) TextS->hide();
    return true;
}

// Needs a path in Geo and all rows hidden beforehand, as it shows rows but hides none. Lengths and
// headings are cut for display, and a value that is not finite leaves its number empty.
void frmMOT::showDataPanelResults(const PathCase& pc) {
    const Settings& s = currentSettings();
    const MotFields& f = pc.f;
    const PathGeometry& g = *Geo;
    const QString deg(QChar(176));
    const auto set = [&](int j, const QString& text) {
        DataLabel(j)->setText(text);
        DataLabel(j)->setVisible(true);
        DataCaption(j)->setVisible(true);
    };
    set(121, Label(SteerAngleOuter)->caption() + deg);
    set(122, Label(SteerAngleInner)->caption() + deg);
    set(123, PanelNumber(f.TR, s));
    set(124, PanelNumber(f.WTR, s));
    set(125, PanelNumber(pc.g.SRO, s));
    set(126, PanelNumber(pc.g.SRC, s));
    set(127, PanelNumber(pc.g.SRI, s));
    set(128, PanelNumber(g.tractor.driveAxleRadius, s));
    if (g.units > 0) {
        set(129, Label(DistanceZero)->caption());
        set(130, PanelNumber(f.WTL[1], s));
        set(131, PanelNumber(g.TrailerHeading[1], s) + deg);
        set(132, PanelNumber(g.TLACL2RPT[1], s));
    }
    // Per further unit: the distance and dolly ahead of trailer k + 1, the dolly's and
    // trailer's headings and radii (rows 133 to 137 with 17 and 18, then 138 to 142 with
    // 19 and 20).
    for (size_t k = 1; k < 3; ++k) {
        // With two units, k = 1 passes and fills rows 133 to 137, and k = 2 stops here, so the
        // rows of trailer 3 stay hidden.
        if (g.units <= int(k)) break;
        const int row = k == 1 ? 133 : 138, radiusRow = k == 1 ? 17 : 19;
        set(row, PanelNumber(f.DAAP[k], s));
        set(row + 1, PanelNumber(f.WDC[k], s));
        set(row + 2, PanelNumber(g.DollyHeading[k], s) + deg);
        set(row + 3, PanelNumber(f.WTL[k + 1], s));
        set(row + 4, PanelNumber(g.TrailerHeading[k + 1], s) + deg);
        set(radiusRow, PanelNumber(g.DCACL2RPT[k], s));
        set(radiusRow + 1, PanelNumber(g.TLACL2RPT[k + 1], s));
    }
    set(21, DataLabel(GraphicsMaxOtLabel)->text());
}

// Each nudge writes to the bound inputs and then runs the simulation again, so the change is
// handled just like a typed value. An index outside 1 to 8 changes nothing and runs nothing.
void frmMOT::Label5_Click(int index) {
    const Settings& s = currentSettings();
    if (index >= 1 && index <= 4) {
        // The leading 0 only fills place 0, so that the button's index can be used directly:
        // button 2 takes a distance of 1.5 to 1.25.
        const double step[] = {0, -1, -0.25, 0.25, 1};
        bindings().setBound(DistanceZero, FeetOf(Result.fields.DAAP[0] + step[index], s));
    } else if (index >= 5 && index <= 8) {
        // The selected steer angle moves; the other follows from it, and the steer
        // radius becomes the chosen wheel's radius of the new geometry.
        const double step[] = {0, 0, 0, 0, 0, -1, -0.1, 0.1, 1};
        // When SAO is not checked, the inner angle is the one that moves.
        const bool outer = OptionCopy1(SaoChoice)->isChecked();
        // The new angles are tried on a copy, so the inputs keep their values if no geometry comes
        // of them.
        MotCase trial = Case;
        // A radius above 1, or one being typed, would make SolveSteer work the angle out from the
        // radius and override the nudge. Clearing both makes it start from the angle.
        trial.steerRadius = 0.0;
        trial.enterRadius = false;
        trial.steerAngleOuter = outer ? Result.steer.SAO + step[index] : 0.0;
        trial.steerAngleInner = outer ? 0.0 : Result.steer.SAI + step[index];
        // The other angle is marked unknown and solved from the moved one: an outer angle of 30
        // with button 7 becomes 30.1, and the inner angle follows from that.
        trial.unknown = outer ? UnknownAngle::Inner : UnknownAngle::Outer;
        const auto g = SolveSteer(trial, FieldsOf(trial, s));
        // An angle moved to 0 or below ends here: the other one is then not solved and stays 0,
        // its radius is not finite, and SolveSteer gives nothing. The picture stays as it is.
        if (!g) return;
        const double SR = g->choice == Outer ? g->SRO : g->choice == Centre ? g->SRC : g->SRI;
        bindings().setBound(SteerAngleOuter, g->SAO);
        bindings().setBound(SteerAngleInner, g->SAI);
        // The radius has to be written along with the angles. The run that follows works the angle
        // out from an outer or inner radius above 1, so the old radius would bring the old angle
        // back.
        bindings().setBound(SteerRadius, FeetOf(SR, s));
    } else {
        return;
    }
    RunPathSimulation();
}

void frmMOT::Label4_Click(int index) {
    // Circles and marks are drawn onto a finished path, so there must be one, with an off-tracking
    // other than 0, and picture 1 must be the current one.
    if (OffTrackingResult == 0 || !Geo || GraphicsPicture != 1) return;
    PictureBox& pic = *Picture1[Graphics1Picture];
    const PathCase pc = PathCaseOf(Case, Result);
    const PathPicture p = pictureOf(pic);
    if (index == EnhancedButton) {
        // The step typed is taken as the button is pressed: complete, so "12e" is none.
        if (editLabelIndex() == RadiusStep) completeTyped(RadiusStep);
        if (TextS) TextS->hide();
        // A blank step is passed on as 0; a given one is converted to the length unit shown, as
        // the lengths in the path case are.
        const double step = RadiusMultiple.given() ? FmtLengthFt(RadiusMultiple.or0(), currentSettings()).display : 0;
        DrawRadiusCircles(pic, pc, step, p);
        return;
    }
    // Any other index draws the marks, and the value that comes back replaces the off-tracking
    // kept so far; the texts already written are not renewed here.
    OffTrackingResult = DrawMarks(pic, pc, *Geo, PictureClickToggle != 0, Result.MXOT, p);
}

}  // namespace molvane::mot
