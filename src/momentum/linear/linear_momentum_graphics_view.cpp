// The linear momentum window's graphics: the picture that covers the inputs while a
// page shows, the animation settings panel, the page navigation of the right button
// and Space, the vector sum pages, the plane of impact, the motion-analysis path page
// and the animated momentum diagram. The geometry lives in linear_momentum_graphics_layout.h and
// linear_momentum_animation.h; this file passes the window's data and draws.

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QColor>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "core/angles.h"
#include "core/anim_state.h"
#include "core/case_file.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "forms/animation_runner.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "momentum/crush/crush_diagram.h"
#include "momentum/linear/linear_momentum_animation.h"
#include "momentum/linear/linear_momentum_window.h"
#include "vehicles/outline/crush_vehicle_file.h"
#include "vehicles/outline/outline.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::lm {

namespace {

// The impact point's page x on every page of this window; the heading labels are
// placed from it.
constexpr double DiagramCentreX = 280;

// The caption of the first size input, which names both vehicles while a scale-vehicle
// file sets one size for both; the captions of the second size and of the tilt, which
// go with their inputs while a scale-vehicle file takes their place.
const QString SizeCaptionName = QStringLiteral("Label35_1");
// These object names are how SetupGraphics finds the captions again with findChild, so a caption
// that is built without its name is silently left as it is.
const QString Size2CaptionName = QStringLiteral("Label35_2");
const QString TiltCaptionName = QStringLiteral("Label14_11");

// A blank name and the word None, in any letter case and with spaces around it, both mean that no
// file is chosen. Whether the file exists is not looked at here.
bool NamesFile(const QString& name) {
    return !name.trimmed().isEmpty() && name.trimmed().compare(QStringLiteral("None"), Qt::CaseInsensitive) != 0;
}

// The result page starts from the window's own font and takes a smaller one until it
// fits the picture's height (a small screen, a large font), then stands at the right.
void FitResultPage(QLabel& page, const QWidget& picture, const QFont& base) {
    // Restarting from the base font on each call lets the page grow back when the picture is
    // enlarged. Shrinking from the last size used would only ever make it smaller.
    QFont f = page.font();
    // A font set in pixels reports a point size of -1, so the size is copied and later reduced in
    // whichever unit the font really uses.
    if (base.pointSizeF() > 0)
        f.setPointSizeF(base.pointSizeF());
    else
        f.setPixelSize(base.pixelSize());
    page.setFont(f);
    page.adjustSize();
    // The 12 pixels are a margin of 6 above and 6 below. The floor of 1 keeps the factor below
    // positive when the picture has almost no height.
    const int room = std::max(1, picture.height() - 12);
    // Text height does not follow the font size exactly, so the page is measured again after each
    // step. The limit of 12 passes ends the loop when the smallest size is reached and the page is
    // still too tall.
    for (int pass = 0; pass < 12 && page.height() > room; ++pass) {
        // The factor aims 3 % below the room so that rounding does not cost another pass. With
        // room 594 and a page 700 high it is 0.97 * 594 / 700 = 0.823, which turns a 10 point font
        // into about 8.2.
        const double k = 0.97 * room / page.height();
        if (f.pointSizeF() > 0)
            f.setPointSizeF(std::max(4.0, f.pointSizeF() * k));
        else
            f.setPixelSize(std::max(6, int(f.pixelSize() * k)));
        page.setFont(f);
        page.adjustSize();
    }
    // The left edge set here is also the limit of the drawing: the vector sum pages and the
    // momentum diagram read the page's x to learn how much width is left for them.
    page.move(std::max(0, picture.width() - page.width() - 6), 6);
}

// Only the text role of the label's own palette changes, so its background and its other colours
// stay as they were.
void SetTextColour(QLabel* l, Rgb c) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ToQColor(c));
    l->setPalette(p);
}

}  // namespace

// Builds the picture, the settings panel and their bindings once. The picture is not put into the
// layout, because coverWithPicture places it by hand over the inputs. Controls are created before
// the lines that fill, tick or connect them, and that order has to be kept.
void frmLM::buildGraphics(QWidget* page, QBoxLayout* root) {
    Picture1 = new PictureBox(page);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    // The result page and the labels are children of the picture, so they lie above the drawing,
    // move with it and vanish when it is hidden.
    Picture3 = new QLabel(Picture1);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    // The result lines are laid out as preformatted text, and a fixed-pitch font keeps their
    // columns aligned.
    QFont mono = font();
    mono.setFamily(QStringLiteral("monospace"));
    Picture3->setFont(mono);
    Picture3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture3->hide();
    for (int i = 1; i <= 5; ++i) Label17.add(i, new QLabel(Picture1))->hide();
    Label17(PlaneOfImpactCaption)->setText(QStringLiteral("Plane of Impact"));
    Label4 = new QLabel(Picture1);
    Label4->hide();
    Animation = new AnimationRunner(this);
    // Button 2 asks for the next step of the current page; any other button leaves the graphics.
    connect(Picture1, &PictureBox::MouseDown, this, [this](int button, int, double, double) {
        HandleGraphicsClick(button == 2 ? cmd::RightClick : cmd::LeaveGraphics);
    });

    // The animation settings.
    GridBuilder panel(Frame.add(panel::Animation, new QGroupBox(QStringLiteral("Animation"), page)));
    GridBuilder files = panel.frame(Frame, panel::ScaleVehicle, QStringLiteral("Scale (Crush .CRS) Vehicle"));
    files.input(Label, in::Crs1, QStringLiteral("Unit 1"));
    files.input(Label, in::Crs2, QStringLiteral("Unit 2"));
    // File names typed here become the scale-vehicle files: the case keeps the words.
    bindings().bindText(in::Crs1, &data.CrsFileNames[1]);
    bindings().bindText(in::Crs2, &data.CrsFileNames[2]);
    files.button(Command2, cmd::Browse(1), QStringLiteral("Browse"));
    files.button(Command2, cmd::Browse(2), QStringLiteral("Browse "));
    for (int u = 1; u <= 2; ++u) {
        QPushButton* b =
            files.button(Command6, cmd::Outline(u), u == 1 ? QStringLiteral("V 1") : QStringLiteral("V 2"));
        b->setToolTip(QStringLiteral("Scale Vehicle Outline"));
        // Hidden until SetupGraphics finds a named file that is large enough to hold a vehicle.
        b->hide();
    }
    GridBuilder sizes = panel.frame(Frame, panel::VehicleSize, QStringLiteral("Vehicle Size"));
    sizes.input(Label, in::Size1, QStringLiteral("Vehicle 1  Size (1-5)")).caption->setObjectName(SizeCaptionName);
    sizes.input(Label, in::Size2, QStringLiteral("Vehicle 2  Size (1-5)")).caption->setObjectName(Size2CaptionName);
    GridBuilder turn = panel.frame(Frame, panel::Orientation, QStringLiteral("Orientation"));
    turn.input(Label, in::Rotate, QStringLiteral("Rotate X && Y Axes (+/- 180) degrees"));
    turn.input(Label, in::Tilt, QStringLiteral("Tilt Z Axis (0-90) degrees")).caption->setObjectName(TiltCaptionName);
    turn.text(QStringLiteral("Entering a Filename Disables the Tilt (Z Axis) Function"));
    GridBuilder display = panel.frame(Frame, panel::Display, QStringLiteral("Display"));
    // The shape and the vector quantity share the Option5 array but sit in frames of their own, so
    // one of each can be ticked at the same time.
    GridBuilder shape = display.frame(Frame, panel::VehicleShape, QStringLiteral("Vehicle"));
    shape.options(Option5, {{drawing::Arrowhead, QStringLiteral("Arrowhead")},
                            {drawing::Rectangle, QStringLiteral("Rectangle")}});
    GridBuilder quantity = display.frame(Frame, panel::VectorsDrawn, QStringLiteral("Vectors"));
    quantity.options(Option5, {{drawing::DistanceVectors, QStringLiteral("Distance")},
                               {drawing::VelocityVectors, QStringLiteral("Velocity")},
                               {drawing::MomentumVectors, QStringLiteral("Momentum")}});
    display.input(Label, in::TimeFrame, QStringLiteral("Time Frame (1-10)"));
    GridBuilder engage = panel.frame(Frame, panel::Engagement, QStringLiteral("Maximum Engagement"));
    for (int u = 1; u <= 2; ++u) {
        GridBuilder unit = engage.frame(Frame, panel::EngagementOf(u),
                                        u == 1 ? QStringLiteral("  Unit 1  ") : QStringLiteral("  Unit 2  "));
        // The nine buttons get a parent widget of their own because Qt makes radio buttons
        // exclusive among siblings. That way each unit keeps one choice independently of the other
        // unit.
        auto* grid = new QWidget;
        auto* g = new QGridLayout(grid);
        g->setContentsMargins(0, 0, 0, 0);
        ControlArray<QRadioButton>& options = u == 1 ? Option10 : Option11;
        for (int choice = 1; choice <= 9; ++choice) {
            QRadioButton* o = options.add(choice, new QRadioButton(grid));
            o->setToolTip(QStringLiteral("Point of maximum engagement"));
            // Choices run row by row through a 3 by 3 grid: choice 6 gives row 5 / 3 = 1 and
            // column 5 % 3 = 2, the right end of the middle row.
            g->addWidget(o, (choice - 1) / 3, (choice - 1) % 3);
        }
        unit.span(grid);
        // Both arrays report to the same handler, and the captured unit tells it whose engagement
        // point was clicked.
        options.onClick([this, u](int choice) { Option10_Click(u, choice); });
    }
    engage.button(Command, cmd::MomentumDiagram, QStringLiteral("Execute"));
    engage.button(Command, cmd::CloseAnimation, QStringLiteral("Cancel"));
    engage.button(Command5, cmd::AnimationToSmac, QStringLiteral("360ZU > smac-MO"));
    root->addWidget(Frame(panel::Animation));
    Frame(panel::Animation)->hide();
    // The settings keep what is typed as it stands: the form never shows them anew.
    bindings().addInputFields({{in::Size1, InputUnit::None, &Case.size1, InputField::Kind::Kept},
                               {in::Size2, InputUnit::None, &Case.size2, InputField::Kind::Kept},
                               {in::Rotate, InputUnit::None, &Case.rotation, InputField::Kind::Kept},
                               {in::Tilt, InputUnit::None, &Case.tilt, InputField::Kind::Kept},
                               {in::TimeFrame, InputUnit::None, &Case.timeFrame, InputField::Kind::Kept}});
    // Writes the values the case already holds into the fields, so that the panel and the case
    // agree before anything is typed.
    for (auto [i, field] :
         {std::pair{in::Size1, &Case.size1}, std::pair{in::Size2, &Case.size2}, std::pair{in::Rotate, &Case.rotation},
          std::pair{in::Tilt, &Case.tilt}, std::pair{in::TimeFrame, &Case.timeFrame}})
        setGraphicsSetting(i, *field);
    Option5(drawing::Rectangle)->setChecked(true);
    Option5(drawing::VelocityVectors)->setChecked(true);
    Option5.onClick([this](int) { SetupGraphics(); });
    Command2.onClick([this](int i) { Command2_Click(i); });

    // The path and outline buttons beside the file names.
    for (int u = 1; u <= 2; ++u) {
        // The path buttons join the same array as the outline buttons, so Command6_Click serves
        // both kinds and tells them apart by index.
        auto* b = Command6.add(cmd::Path(u), new QPushButton(u == 1 ? QStringLiteral("V 1") : QStringLiteral("V 2")));
        b->setAutoDefault(false);
        b->setToolTip(QStringLiteral("Motion Analysis Path"));
        b->setVisible(false);
        if (Label25(u) && Label25(u)->parentWidget() && Label25(u)->parentWidget()->layout())
            Label25(u)->parentWidget()->layout()->addWidget(b);
    }
    Command6.onClick([this](int i) { Command6_Click(i); });
}

// Collected anew at each call, so a changed palette or line width takes effect with the next page
// drawn and needs no notification.
DiagramColours frmLM::graphicsColours() const {
    DiagramColours k;
    k.palette = graphicsPalette().GraphPalette;
    k.standard = graphicsPalette().QbColorTable;
    k.lineWidth = currentSettings().CfgOpt[opt::LineWidth];
    return k;
}

// Gathers solver results, entered data and settings into one value for the layout functions, which
// then need no access to the window. It solves nothing itself and reflects the last solve, which
// is why ShowGraphicsPage solves before calling it.
GraphicsCase frmLM::graphicsCase() const {
    GraphicsCase g;
    g.V1 = Result.impactSpeed[1].or0(), g.V2 = Result.impactSpeed[2].or0();
    const LmFrame f = frame();
    g.A1 = f.ApproachAngles[1], g.A2 = f.ApproachAngles[2];
    g.offsetAngle = f.OffsetAngle;
    g.exitCount = solved.DiagramExitVehicle;
    g.exitAngles = solved.SolverExitAngles;
    g.exitWeights = solved.SolverExitWeights;
    // A post-impact speed of exactly 0 counts as not available and the departure speed takes its
    // place: with 0 and 32 the page gets 32, with 28 and 32 it gets 28.
    for (int k = 1; k <= ExitVehicleCount; ++k)
        g.exitSpeeds[size_t(k)] = solved.PostImpactSpeeds[size_t(k)] != 0 ? solved.PostImpactSpeeds[size_t(k)]
                                                                          : solved.DepartureSpeeds[size_t(k)];
    g.enteredExitAngles = f.ExitAngles();
    g.enteredDistances = f.Exit[Distance];
    g.selectedFragment = data.SelectedFragment;
    g.maSpeeds = data.MaSpeeds;
    g.maDistances = data.MaDistances;
    g.retainedVelocity = solved.RestitutionBySpeeds;
    g.exitOutsideSector = solved.ExitOutsideApproachSector;
    g.planeAngle = solved.PdofAngle1;
    g.restitutionText = solved.RestitutionText;
    // Units are numbered from 1, so slot 0 is a filler that keeps the index equal to the unit
    // number.
    g.unitWeights = {0, solved.UnitWeight1, solved.UnitWeight2};
    g.solverApproachAngle2 = solved.SolverApproachAngle2;
    g.enteredExitWeights = f.ExitWeights();
    g.inlineEbs = inline1Ticked();
    g.hasKnownV2 = Case.knownV2.given();
    g.gravity = currentSettings().Gravity;
    return g;
}

// ---- Picture and result page --------------------------------------------------------------

void frmLM::hideUnderPicture() {
    keepResultRoom(false);
    for (QObject* o : page()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Widgets that are already hidden are not recorded. Leaving the graphics shows everything
        // on the list, so recording them would bring up controls that were not on screen before.
        if (!w || w == Picture1 || w->isWindow() || w->isHidden()) continue;
        coveredByGraphics_.emplace_back(w);
        w->hide();
    }
}

// Prepares an empty picture for every page. Callers have to place their labels and draw their
// strokes afterwards, because this call hides the labels and clears the drawing.
void frmLM::coverWithPicture() {
    // Going from one page to the next finds the picture already up, and the list of covered
    // widgets from the first page must then stay as it is.
    if (Picture1->isHidden()) hideUnderPicture();
    TextS->hide();
    // The layout has to settle after the widgets are hidden and before the rectangle is taken, and
    // the picture gets its final size before its scale is set, since the pages measure themselves
    // by that scale.
    settleLayout();
    Picture1->setGeometry(coverRect());
    Picture1->Scale();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->Cls();
    Picture1->show();
    Picture1->raise();
    // The labels are widgets and not part of the drawing, so clearing the picture does not remove
    // them. Each page shows again the ones it needs.
    for (int i = 1; i <= 5; ++i) Label17(i)->hide();
    Label4->hide();
    Picture3->hide();
}

// Fills and places the result page for the current GraphicsPage, which therefore has to be set
// beforehand. The picture must have its size already, because the text is fitted to its height.
void frmLM::showResultPage(const QString& title) {
    const Settings& s = currentSettings();
    ResultPageOptions o;
    o.title = title;
    o.tilt = GraphicsPage == cmd::Graphics || GraphicsPage == cmd::MomentumDiagram;
    // SetupGraphics stores a cosine of exactly 1 when the tilt is switched off. The page then
    // reports 0 degrees even if the field still holds, say, 30 while a scale-vehicle file is
    // named.
    o.tiltDegrees = graphics.tiltCos == 1 ? 0 : Case.tilt.or0();
    // Gives the coordinate system and the angle convention as one word, for example RHCS/H with
    // both settings on.
    o.systemText = QStringLiteral("%1/%2")
                       .arg(s.on(opt::RightHand) ? QStringLiteral("RHCS") : QStringLiteral("LHCS"))
                       .arg(s.on(opt::Heading) ? QStringLiteral("H") : QStringLiteral("R"));
    o.retainedVelocity = GraphicsPage != cmd::MomentumDiagram;
    // One line a row, each in its palette colour.
    QString html = QStringLiteral("<pre style=\"margin:0\">");
    // Each line is escaped before it goes into the markup, so a character such as < in a result
    // appears as text and does not break the page.
    for (const ResultLine& line : ResultPageLines(graphicsCase(), o, s)) {
        const Rgb k = graphicsPalette().GraphPalette[size_t(line.paletteEntry)];
        html +=
            QStringLiteral("<span style=\"color:%1\">%2</span>\n").arg(ToQColor(k).name(), line.text.toHtmlEscaped());
    }
    html += QStringLiteral("</pre>");
    Picture3->setTextFormat(Qt::RichText);
    Picture3->setText(html);
    FitResultPage(*Picture3, *Picture1, font());
    Picture3->show();
}

// The heading labels at the four ends of the page's axes through the centre (beside the
// foot and the head of the vertical one, below the ends of the horizontal one), turned
// with the drawing, and the crosses and edge ticks placed from them.
void frmLM::drawHeadingRoses(double g, double rotation, double tiltCos, double tiltSin) {
    // Layout coordinates are in twips while widgets are moved in pixels; px converts the first
    // into the second, and dividing by it converts back.
    const double px = 1 / TwipsPerPixel;
    const auto captions = HeadingRoseCaptions(rotation, currentSettings().on(opt::RightHand));
    // This order must match the order in which HeadingRoseCaptions returns its captions, as the
    // loop pairs them by position.
    const int order[] = {RoseFoot, RoseWest, RoseNorth, RoseEdge};
    for (int i = 0; i < 4; ++i) {
        QLabel* l = Label17(order[i]);
        l->setText(captions[size_t(i)]);
        SetTextColour(l, graphicsPalette().GraphPalette[11]);
        l->adjustSize();
        l->show();
    }
    // The design page is 480 units high, so 240 is its middle, and 4 pixels more puts the side
    // labels just below the horizontal axis. With g equal to TwipsPerPixel, y is 244 and the
    // right-hand label starts at x 550.
    const int y = int(240 * g * px) + 4;
    // The foot's label stands beside the foot's tick, as the head's beside the head's.
    Label17(RoseFoot)->move(int((DiagramCentreX * g + 60) * px), int(476 * g * px) - Label17(RoseFoot)->height());
    Label17(RoseEdge)->move(int((DiagramCentreX + 270) * g * px), y);
    Label17(RoseWest)->move(int(4 * g * px), y);
    Label17(RoseNorth)->move(int(DiagramCentreX * g * px) + 4, int(4 * g * px));
    // The crosses follow the labels' design places (not their whole-pixel ones), so the
    // centre cross lies on the impact point.
    const double label2Left = (DiagramCentreX + 270) * g;
    // The last label's width is known only after its text was set and its size adjusted above, and
    // it is turned back into twips here to match the other arguments.
    const RoseLayout roses =
        LayoutHeadingRoses(DiagramCentreX * g + 60 + 0.5, label2Left, label2Left + Label17(RoseEdge)->width() / px, g,
                           rotation, tiltCos, tiltSin, graphicsColours());
    crush::DrawDiagramStrokes(roses.strokes, *Picture1);
}

// ---- Vector sum pages ------------------------------------------------------------------------

void frmLM::ShowGraphicsPage() {
    // The fragment choice is read before solving and the solve comes before any drawing, so that
    // the result page and the diagram show the same current case.
    ReadFragmentSelection();
    SolveLinearMomentum();
    Frame(panel::Animation)->hide();
    coverWithPicture();
    const DiagramColours colours = graphicsColours();
    // The result page stands on the right; the diagram takes the room left of it.
    showResultPage(GraphicsPage <= cmd::VectorAnalysis    ? QStringLiteral("VECTOR SUM ANALYSIS")
                   : GraphicsPage == cmd::VelocityVectors ? QStringLiteral("VELOCITY  VECTOR  ANALYSIS")
                                                          : QStringLiteral("LINEAR   MOMENTUM"));
    VectorSumInput in;
    in.page = GraphicsPage;
    in.velocityPage = nav.VelocityVectorsMode;
    in.overlay = nav.overlay;
    in.planeOverlayOn = nav.PlaneOfImpactToggle != 0;
    in.rectangle = graphics.rectangle;
    // Leaves a 6 pixel gap before the result page. When that page is as wide as the picture its x
    // is 0, and the lower limit turns the negative rest into no width at all.
    in.pictureWidth = std::max(0, Picture3->x() - 6) * TwipsPerPixel;
    in.pictureHeight = Picture1->ScaleHeight();
    in.centreX = DiagramCentreX;
    const GraphicsCase g = graphicsCase();
    // Kept as a member because DrawPlaneOfImpact later lays its lines over this same diagram and
    // needs its geometry.
    LastVectorSum = LayoutVectorSum(g, in, colours);
    const double G = LastVectorSum.g;
    // These pages are neither turned nor tilted, hence rotation 0, cosine 1 and sine 0. A scale of
    // 0 means there is nothing to place labels by.
    if (GraphicsPage > cmd::VelocityVectors && G > 0) drawHeadingRoses(G, 0, 1, 0);
    crush::DrawDiagramStrokes(LastVectorSum.strokes, *Picture1);
    SetTextColour(Label17(PlaneOfImpactCaption), graphicsPalette().GraphPalette[11]);
    Label17(PlaneOfImpactCaption)->adjustSize();
    Label17(PlaneOfImpactCaption)->move(6, 6);
    Label17(PlaneOfImpactCaption)->setVisible(LastVectorSum.planeLabel && GraphicsPage <= cmd::VelocityVectors);
    // The marker decides what the next right click does: GraphicsMarker leads to the plane of
    // impact, while 0 falls through to switching the overlay.
    nav.marker = LastVectorSum.marker ? nav.GraphicsMarker : 0;
    // The momentum diagram's fit spares the boxes' room unless a corner layout was last.
    graphics.pageKind = GraphicsPage < cmd::Graphics ? 1 : 0;
    Picture1->update();
}

// Adds the plane to the vector sum already on the picture without clearing it, so ShowGraphicsPage
// must have run first. If the layout has nothing to draw, the picture, the toggle and the result
// page stay unchanged.
void frmLM::DrawPlaneOfImpact() {
    const GraphicsCase g = graphicsCase();
    const PlaneOverlay o = LayoutPlaneOfImpact(g, LastVectorSum, DiagramCentreX, graphicsColours());
    if (!o.drawn) return;
    crush::DrawDiagramStrokes(o.strokes, *Picture1);
    // Flips between 0 and 1. ShowGraphicsPage reads the toggle as its plane overlay setting when
    // it next redraws.
    nav.PlaneOfImpactToggle = std::abs(nav.PlaneOfImpactToggle - 1);
    Label17(PlaneOfImpactCaption)->hide();
    showResultPage(QStringLiteral("PLANE OF IMPACT"));
    const Rgb k = graphicsPalette().GraphPalette[8];
    // The extra line goes in before the closing tag that showResultPage writes. That call rebuilt
    // the text just above, so repeated use does not pile up lines, and escaping keeps the tag from
    // occurring inside a result.
    Picture3->setText(Picture3->text().replace(QStringLiteral("</pre>"),
                                               QStringLiteral("<span style=\"color:%1\">eVELOCITY  %2</span></pre>")
                                                   .arg(ToQColor(k).name(), g.restitutionText.toHtmlEscaped())));
    // The page has grown by a line since its last fit, so it is measured and placed again.
    FitResultPage(*Picture3, *Picture1, font());
    Picture1->update();
}

// ---- Settings ----------------------------------------------------------------------------

void frmLM::SetupGraphics() {
    // More than two exit vehicles means a fragmented case, for which the settings below are left
    // untouched.
    if (solved.DiagramExitVehicle > 2) {
        if (Picture1->isVisible()) Picture1->hide();
        return;
    }
    // The "Distance" display needs both post-impact distances.
    const PerUnit<double> distances = PostImpactDistances(graphicsCase());
    const bool bothDistances = distances[1] > 0 && distances[2] > 0;
    Option5(drawing::DistanceVectors)->setVisible(bothDistances);
    // A hidden option must not stay the chosen one, so velocity takes over when distance is no
    // longer on offer.
    if (!bothDistances && Option5(drawing::DistanceVectors)->isChecked())
        Option5(drawing::VelocityVectors)->setChecked(true);
    // One named file is enough to switch both units to the scale-vehicle settings, which have a
    // common size and no tilt or shape choice.
    const bool crs = NamesFile(data.CrsFileNames[1]) || NamesFile(data.CrsFileNames[2]);
    for (int i : {in::Tilt, in::Size2}) setInputShown(i, !crs);
    for (const QString& name : {Size2CaptionName, TiltCaptionName})
        if (auto* caption = Frame(panel::Animation)->findChild<QLabel*>(name)) caption->setVisible(!crs);
    if (auto* caption = Frame(panel::Animation)->findChild<QLabel*>(SizeCaptionName))
        caption->setText(crs ? QStringLiteral("Vehicles   Size (1-5)") : QStringLiteral("Vehicle 1  Size (1-5)"));
    Option5(drawing::Arrowhead)->setVisible(!crs);
    Option5(drawing::Rectangle)->setVisible(!crs);
    // The outline buttons only for a file that holds a vehicle.
    for (int u = 1; u <= 2; ++u) {
        // Qt reports size 0 for a file that does not exist, so the size test covers missing files
        // as well as nearly empty ones.
        const QString name = data.CrsFileNames[size_t(u)].trimmed();
        Command6(cmd::Outline(u))->setVisible(NamesFile(name) && QFileInfo(CaseFilePath(name)).size() > 9);
    }
    graphics.rectangle = Option5(drawing::Rectangle)->isChecked();
    graphics.rotation = Case.rotation.or0();
    // Fractions are cut off: 2.7 becomes 2, while 0.5 becomes 0 and is replaced by 1 both in the
    // field and in the drawing settings.
    const double frame = std::floor(Case.timeFrame.or0());
    if (frame == 0 || !std::isfinite(frame)) {
        setGraphicsSetting(in::TimeFrame, 1.0);
    }
    // The limit comes before the cast because converting a double outside the range of int is
    // undefined, and infinities and NaN have been sorted out by the test in front.
    graphics.timeFrame = frame == 0 || !std::isfinite(frame) ? 1 : int(std::clamp(frame, -32768.0, 32767.0));
    graphics.distanceMode = Option5(drawing::DistanceVectors)->isChecked();
    graphics.momentumMode = Option5(drawing::MomentumVectors)->isChecked();
    if (!graphics.distanceMode && !graphics.momentumMode && !Option5(drawing::VelocityVectors)->isChecked())
        Option5(drawing::VelocityVectors)->setChecked(true);
    // Without tilt the pair is set to exactly 1 and 0 and not computed, since showResultPage
    // compares the cosine with 1. A tilt of 30 gives about 0.866 and 0.5.
    if (crs || !Case.tilt.nonZero() || Label(in::Tilt)->isHidden()) {
        graphics.tiltCos = 1, graphics.tiltSin = 0;
    } else {
        graphics.tiltCos = CosDeg(Case.tilt.or0()), graphics.tiltSin = SinDeg(Case.tilt.or0());
    }
    // The second size input is hidden while a file is named, so the first size then scales both
    // units.
    const double size1 = Case.size1.or0();
    graphics.vehicleScale[1] = VehicleScaleFactor(size1);
    graphics.vehicleScale[2] = VehicleScaleFactor(crs ? size1 : Case.size2.or0());
    // The offsets depend on the scale as well as on the chosen point, so they have to follow the
    // two scale factors.
    for (int u : {1, 2}) {
        const auto offset = EngagementOffset(EngagementChoice[size_t(u)], graphics.vehicleScale[size_t(u)]);
        graphics.engagementX[size_t(u)] = offset[0];
        graphics.engagementY[size_t(u)] = offset[1];
    }
}

// A change of size also moves the engagement points, so the whole setup runs and not just the
// scale.
void frmLM::SetVehicleScale() { SetupGraphics(); }

// Sets the bound value and the shown text together. A quantity that is not given leaves the field
// empty, so it can be told from an entered 0.
void frmLM::setGraphicsSetting(int index, const Quantity& value) {
    // A setting shows every digit it holds.
    bindings().setBound(index, value, value.given() ? NumberText(value.or0()).trimmed() : QString());
}

// Serves both units despite its name. The choice is stored first because SetupGraphics computes
// the offsets from it.
void frmLM::Option10_Click(int unit, int choice) {
    EngagementChoice[size_t(unit)] = choice;
    SetupGraphics();
}

void frmLM::openAnimationSettings() {
    keepResultRoom(false);
    for (int f : {panel::Output(1), panel::Output(2), panel::Commands}) Frame(f)->hide();
    Frame(panel::Animation)->show();
    // A motion-analysis file makes distance the preferred display, but SetupGraphics at the end
    // goes back to velocity unless both post-impact distances are above 0.
    if (NamesFile(data.MaFileNames[1]) || NamesFile(data.MaFileNames[2])) {
        Option5(drawing::DistanceVectors)->show();
        Option5(drawing::DistanceVectors)->setChecked(true);
    }
    // An empty setting takes its default again.
    for (auto [i, field, fallback] :
         {std::tuple{in::Size1, &Case.size1, 4.0}, std::tuple{in::Size2, &Case.size2, 4.0},
          std::tuple{in::Rotate, &Case.rotation, 0.0}, std::tuple{in::Tilt, &Case.tilt, 0.0}})
        if (!field->given()) setGraphicsSetting(i, fallback);
    // A choice of 0 means that no engagement point was picked yet. The centre is ticked and stored
    // directly, without relying on the click handler.
    for (int u = 1; u <= 2; ++u)
        if (EngagementChoice[size_t(u)] == 0) {
            (u == 1 ? Option10 : Option11)(drawing::CentreEngagement)->setChecked(true);
            EngagementChoice[size_t(u)] = drawing::CentreEngagement;
        }
    // Runs last so that the drawing settings are derived from the defaults just filled in.
    SetupGraphics();
}

void frmLM::closeAnimationSettings() {
    Frame(panel::Animation)->hide();
    showInputScreen();
}

void frmLM::showInputScreen() {
    keepResultRoom(true);
    // All seven panels are shown first and the result panels are taken away again below when there
    // is no solution; the other way round the loop would undo it.
    for (int f = 1; f <= 7; ++f) {
        Frame(f)->setEnabled(true);
        Frame(f)->show();
    }
    // A case that has no result shows no result panels, as after its solve.
    if (solved.status != SolveStatus::Solved) showOutputs(false);
}

void frmLM::Command2_Click(int index) {
    const QString name = Dialog({true, QStringLiteral("Scale Vehicle (PlenkaV) File"),
                                 QStringLiteral("Scale Vehicle (*.crs) files|*.crs"), QStringLiteral("CRS")});
    // The button index is used as an offset from Crs1, so the inputs have to be numbered in a row
    // and in the same order as their Browse buttons.
    bindings().setBoundText(in::Crs1 + index, name);
    SetupGraphics();
}

// ---- Navigation --------------------------------------------------------------------------

void frmLM::HandleGraphicsClick(int action) {
    if (action == cmd::RightClick) {
        // On the momentum diagram a right click or Space controls the animation: it pauses a
        // running one, resumes a paused one and starts a finished one over. The marker is not
        // consulted on this page.
        if (GraphicsPage == cmd::MomentumDiagram) {
            if (Animation->state() == AnimState::Finished)
                DrawMomentumDiagram();
            else if (Animation->state() == AnimState::Running)
                Animation->pause();
            else
                Animation->resume();
            return;
        }
        // On a vector sum page with a marker the first click adds the plane of impact and the next
        // one switches the overlay and redraws, which sets the marker anew. On an outline or path
        // page a click draws that same page again.
        switch (nav.marker) {
            case GraphicsNavigation::GraphicsMarker:
                // Moved on before drawing, so the next click goes to the default branch even if no
                // plane was drawn.
                nav.marker = GraphicsNavigation::PlaneOfImpactMarker;
                DrawPlaneOfImpact();
                return;
            case cmd::Outline(1):
            case cmd::Outline(2):
            case cmd::Path(1):
            case cmd::Path(2):
                Command6_Click(nav.marker);
                return;
            default:
                nav.overlay = !nav.overlay;
                ShowGraphicsPage();
                return;
        }
    }
    // Leave the graphics.
    nav.PlaneOfImpactToggle = 0;
    nav.overlay = false;
    // A path step still waiting in the event loop holds the old run number and gives up when it
    // sees the new one.
    ++nav.pathRun;
    stopMomentumDiagram();
    Picture1->hide();
    Picture3->hide();
    Label4->hide();
    // The pointers are guarded because a widget can be destroyed while it is covered; such an
    // entry has become null and is skipped.
    for (const QPointer<QWidget>& w : coveredByGraphics_)
        if (w) w->show();
    coveredByGraphics_.clear();
    // The settings panel may be among the widgets just shown again, as DrawMomentumDiagram covers
    // it while it is open, so it is hidden after the loop and not before.
    Frame(panel::Animation)->hide();
    FrameF->hide();
    showInputScreen();
    returnToFirstInput();
}

bool frmLM::Form_KeyPress(int keyAscii) {
    // The keys are taken over only while the picture shows. Otherwise a space typed into an input
    // has to reach the normal handling.
    if (!Picture1 || !Picture1->isVisible()) return Form::Form_KeyPress(keyAscii);
    switch (keyAscii) {
        case 32:
            HandleGraphicsClick(cmd::RightClick);
            return true;
        // 27 is Escape and 17 is Ctrl+Q; both leave the graphics just as a left click does.
        case 27:
        case 17:
            HandleGraphicsClick(cmd::LeaveGraphics);
            return true;
        default:
            return Form::Form_KeyPress(keyAscii);
    }
}

// The phases of a unit's motion-analysis file as the pages read them: the start
// (all 0) and then the phases the file counted.
std::vector<std::array<double, 4>> frmLM::unitPath(int unit) const {
    // The row of zeros in front makes phase k stand at index k, and the result is never empty even
    // without a file.
    std::vector<std::array<double, 4>> out{std::array<double, 4>{}};
    const auto& paths = data.MotionPaths[size_t(unit)];
    // Takes the smaller of the stored phases and the count, and treats a negative count as 0. With
    // 5 stored and a count of 3 the result has 4 rows, the start included.
    const size_t n = std::min(paths.size(), size_t(std::max(0, data.MaPointCounts[size_t(unit)])));
    out.insert(out.end(), paths.begin(), paths.begin() + std::ptrdiff_t(n));
    return out;
}

// The unit's scale vehicle, centred on the picture.
void frmLM::drawScaleVehicle(int unit) {
    // Scales a 640 by 480 design page to the picture and takes the tighter direction. A picture of
    // 9600 by 7200 gives 12.75 across and 14.955 down, so g is 12.75.
    const double gx = Picture1->ScaleWidth() / 640 * 0.85, gy = Picture1->ScaleHeight() / 480 * 0.997;
    const double g = std::min(gx, gy);
    // Written as a negation so that a NaN ends here too, along with a picture without size, before
    // the divisions by g.
    if (!(g > 0)) return;
    OutlineArgs a;
    a.tag = outline_tag::SMAC;
    a.vehicleFile = CaseFilePath(data.CrsFileNames[size_t(unit)]);
    a.heading = 90;
    a.drawDamage = true;
    a.scale = 35;
    // The position is passed in design units, so the middle of the picture is divided by the same
    // zoom that is handed over below.
    a.x = Picture1->ScaleWidth() / 2 / g;
    a.y = Picture1->ScaleHeight() / 2 / g;
    a.zoom = g;
    a.verticalZoom = g;
    a.colour = graphicsPalette().GraphPalette[unit == 1 ? 10 : 9];
    a.vehicleNumber = unit;
    DrawVehicleOutline(a, Picture1);  // a file that cannot be read draws nothing
    Picture1->update();
}

// ---- Motion-analysis paths -------------------------------------------------------------------

void frmLM::Command6_Click(int index) {
    // Relies on the numbering of the buttons: odd for unit 1, even for unit 2, and the outline
    // indices below the path indices.
    const int unit = index % 2 == 1 ? 1 : 2;
    if (index < cmd::Outline(1) || index > cmd::Path(2)) return;
    // Covering hides the file name label and clears the drawing, so both are set up after it.
    coverWithPicture();
    const QString file = index < cmd::Path(1) ? data.CrsFileNames[size_t(unit)] : data.MaFileNames[size_t(unit)];
    Label4->setText(file);
    SetTextColour(Label4, graphicsPalette().GraphPalette[1]);
    Label4->adjustSize();
    Label4->move(6, 6);
    Label4->show();
    if (index < cmd::Path(1))
        drawScaleVehicle(unit);
    else
        DrawMotionAnalysisPaths(unit);
    // Remembered so that a right click or Space repeats this page.
    nav.marker = index;
}

void frmLM::DrawMotionAnalysisPaths(int unit) {
    // One run at a time: a new request cancels the one still drawing.
    const int run = ++nav.pathRun;
    nav.pathUnit = unit;
    PathInput in;
    in.unit = unit;
    in.rectangle = graphics.rectangle;
    in.pictureWidth = Picture1->ScaleWidth();
    in.pictureHeight = Picture1->ScaleHeight();
    double running = 0;
    in.phases.push_back(PathPhase{});  // the start
    const auto phases = unitPath(unit);
    // Starts at 1 because the start phase was already added above.
    for (size_t k = 1; k < phases.size(); ++k) {
        const auto& p = phases[k];
        in.phases.push_back({p[0], p[1], p[2], p[3]});
        // The largest running total sets the extent along the path, not the largest single phase:
        // distances 40 and 25 give 65. Sideways the size counts without its sign, so an offset of
        // -8 needs as much room as 8.
        running += p[0];
        in.maxDistance = std::max(in.maxDistance, running);
        in.maxOffset = std::max(in.maxOffset, std::fabs(p[1]));
    }
    in.initialAngle = data.MaInitialSlipAngle;
    // Shared with the step function, which goes on using the layout after this method has
    // returned.
    auto layout = std::make_shared<PathLayout>(LayoutMotionPaths(in, graphicsColours()));
    // One phase per turn of the event loop; each pending turn owns the step, which
    // itself holds it weakly, so a finished or cancelled run frees everything.
    auto step = std::make_shared<std::function<void(size_t)>>();
    std::weak_ptr<std::function<void(size_t)>> weak = step;
    *step = [this, run, layout, weak](size_t k) {
        // Checked at each turn because the user may have left the page or asked for another path
        // in between. The unit is reset only by the run that is still current, as a newer run has
        // already stored its own.
        if (nav.pathRun != run || !Picture1->isVisible() || k >= layout->frames.size()) {
            if (nav.pathRun == run) nav.pathUnit = 0;
            return;
        }
        crush::DrawDiagramStrokes(layout->frames[k], *Picture1);
        Picture1->update();
        // Giving the window as context makes Qt drop the pending turn if the window is destroyed.
        // Between turns the event loop handles clicks and keys, so a long path can be interrupted.
        if (auto self = weak.lock()) QTimer::singleShot(0, this, [self, k] { (*self)(k + 1); });
    };
    (*step)(0);
}

// ---- Momentum diagram ------------------------------------------------------------------

void frmLM::stopMomentumDiagram() {
    // The first stop ends the approach, the second the post-impact phase.
    for (int i = 0; momentumRun && i < 3 && Animation->state() != AnimState::Finished; ++i) momentumRun->stop();
}

void frmLM::DrawMomentumDiagram() {
    if (solved.DiagramExitVehicle > 2) {
        // A fragmented case has no momentum diagram: rather than an empty screen, the
        // inputs come back with their commands.
        HandleGraphicsClick(cmd::LeaveGraphics);
        return;
    }
    // Brings the scale, tilt, rotation and engagement settings up to date before they are copied
    // into the animation input.
    SetupGraphics();
    // Set before the result page is written, because the page chooses its tilt and velocity lines
    // by it.
    GraphicsPage = cmd::MomentumDiagram;
    coverWithPicture();
    MomentumAnimationInput in;
    in.c = graphicsCase();
    in.s = graphics;
    in.colours = graphicsColours();
    // The diagram keeps 85 % of the width for itself and leaves the rest, at least
    // the result page's room, on the right.
    showResultPage(QStringLiteral("LINEAR   MOMENTUM"));
    // Dividing by 0.85 makes the diagram's share come out as the free room: 7650 twips beside the
    // result page give a width of 9000, of which 85 % is 7650. The picture's own width remains the
    // upper limit.
    in.pictureWidth = std::min(Picture1->ScaleWidth(), std::max(0, Picture3->x() - 6) * TwipsPerPixel / 0.85);
    in.pictureHeight = Picture1->ScaleHeight();
    in.centreX = DiagramCentreX;
    for (int u : {1, 2}) {
        in.pathFile[size_t(u)] = NamesFile(data.MaFileNames[size_t(u)]);
        in.paths[size_t(u)] = unitPath(u);
        if (NamesFile(data.CrsFileNames[size_t(u)])) {
            // If the file does not open, the unit's outline keeps its initial state and the
            // diagram is still drawn.
            const CrushVehicleRead crs = ReadCrushVehicleFile(CaseFilePath(data.CrsFileNames[size_t(u)]));
            if (crs.opened) in.outlines[size_t(u)] = crs.vehicle;
        }
    }
    stopMomentumDiagram();
    // The old run is destroyed before the new one is built, as both work on the same runner and
    // picture. Assigning alone would construct the new one while the old one still exists.
    momentumRun.reset();
    momentumRun = std::make_unique<MomentumAnimationRun>(*Animation, *Picture1, in);
    // The labels need the scale that the new run has worked out, so they follow its construction,
    // and they are in place before the first movement.
    drawHeadingRoses(momentumRun->animation().g(), graphics.rotation, graphics.tiltCos, graphics.tiltSin);
    nav.marker = 0;
    momentumRun->start();
}

}  // namespace molvane::lm
