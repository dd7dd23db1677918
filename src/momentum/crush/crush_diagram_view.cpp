// The crush window's diagram: the picture that covers the inputs while a view shows,
// the stepping through the views, the redraw, the zoom slider and freehand sketches.
// The views themselves are laid out and drawn by crush_diagram.h; the window passes
// its data, shows the texts and writes the vehicle point file.

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <array>
#include <vector>

#include "core/case_file.h"
#include "core/colour.h"
#include "core/compute_flags.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/number_text.h"
#include "core/run_constants.h"
#include "forms/control_colours.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "momentum/crush/crush_diagram.h"
#include "momentum/crush/crush_window.h"

namespace molvane::crush {

namespace {

void SetTextColour(QLabel* l, std::optional<Rgb> colour) {
    QPalette p = l->palette();
    if (colour)
        p.setColor(QPalette::WindowText, ToQColor(*colour));
    else
        p.setColor(QPalette::WindowText, l->parentWidget()->palette().color(QPalette::WindowText));
    l->setPalette(p);
}

}  // namespace

void frmCrush::buildDiagram() {
    Picture1 = new PictureBox(page());
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    for (int i : {0, 1}) Label5.add(i, new QLabel(Picture1))->hide();
    for (int i = 1; i <= 39; ++i) Label11.add(i, new QLabel(Picture1))->hide();
    AxisLabel.add(0, new QLabel(QStringLiteral("+Y"), Picture1))->hide();
    AxisLabel.add(21, new QLabel(QStringLiteral("+X"), Picture1))->hide();
    Slider1 = new QSlider(Qt::Horizontal, Picture1);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setRange(0, 5);
    Slider1->setPageStep(1);
    Slider1->setToolTip(QStringLiteral("Zoom"));
    Slider1->setFixedWidth(120);
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Click(); });
    // The hand adjustment of the centroid of damage on the picture.
    Check6 = new QCheckBox(Picture1);
    Check6->setObjectName(QStringLiteral("Check6"));
    Label7 = new QLabel(QStringLiteral("Adjust CoD"), Picture1);
    const char* arrows[] = {"v", "^", "<", ">"};
    const char* tips[] = {
        "Moves Centroid of Damage +0.5 inches on Y Axis", "Moves Centroid of Damage -0.5 inches on Y Axis",
        "Moves Centroid of Damage +0.5 inches on X Axis", "Moves Centroid of Damage -0.5 inches on X Axis"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(arrows[i]), Picture1);
        b->setToolTip(QString::fromLatin1(tips[i]));
        b->setAutoDefault(false);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 12);
        Command5.add(i, b)->hide();
    }
    auto* reset = new QCheckBox(QStringLiteral("Reset"), Picture1);
    reset->setToolTip(QStringLiteral("Recomputes Centroid of Damage Values"));
    Check1.add(6, reset)->hide();
    for (QWidget* w : {static_cast<QWidget*>(Check6), static_cast<QWidget*>(Label7)}) w->hide();
    Slider1->hide();
    NextView = new QPushButton(QStringLiteral("Next View"), Picture1);
    NextView->setObjectName(QStringLiteral("NextView"));
    NextView->setAutoDefault(false);
    NextView->setToolTip(
        QStringLiteral("Next view (also a middle click or Esc); a right click or Space draws this view again"));
    NextView->hide();
    connect(NextView, &QPushButton::clicked, this, [this] { StepGraphicView(); });
    Picture1->setToolTip(NextView->toolTip());
    connect(Check6, &QCheckBox::toggled, this, [this] { Check6_Click(); });
    connect(reset, &QCheckBox::clicked, this, [this, reset](bool on) {
        if (!on) return;
        {
            const QSignalBlocker block(reset);
            reset->setChecked(false);
        }
        if (Check6->isChecked()) Check1_Click();
    });
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

void frmCrush::leaveDiagram() {
    if (!Picture1 || !Picture1->isVisible()) return;
    ViewNumber = 0;
    Picture1->hide();
    Picture1->ClearOverlay();
    Picture1->Cls();
    for (const QPointer<QWidget>& w : coveredByDiagram_)
        if (w) w->show();
    coveredByDiagram_.clear();
}

void frmCrush::StepGraphicView() {
    ++ViewNumber;
    // Centroids computed by the run drop their hand moves.
    for (int v : {1, 2})
        if (V[size_t(v)].codComputed) V[size_t(v)].codOffsets = {};
    Check1(6)->setChecked(false);
    {
        const QSignalBlocker block(Check6);
        Check6->setChecked(false);
    }
    Check6->hide();
    Label7->hide();
    Check6_Click();
    if (ViewNumber > 4 + ColmPageEnabled) {
        leaveDiagram();
        ViewNumber = 0;
        refresh();
        if (QRadioButton* b = Vehicle(1)) {
            if (b->isChecked())
                Vehicle_Click(1);
            else
                b->click();
        }
        return;
    }
    DrawCrushDiagram();
}

void frmCrush::Check6_Click() {
    if (Check6->isChecked() && CentroidMethod < 20) {
        const QSignalBlocker block(Check6);
        Check6->setChecked(false);
        return;
    }
    const bool on = Check6->isChecked() && !Check6->isHidden();
    for (int i = 0; i < 4; ++i) Command5(i)->setVisible(on);
    Check1(6)->setVisible(on);
    Slider1->setVisible(on);
    if (ViewNumber == 1 || ViewNumber == 2) CurrentVehicle = ViewNumber;
}

DiagramInput frmCrush::diagramInput() const {
    DiagramInput in;
    in.view = ViewNumber;
    in.scaleWidth = Picture1->Width();
    in.scaleHeight = Picture1->Height();
    in.zoomFactor = ZoomFactor;
    for (int v : {1, 2}) {
        DiagramVehicle& d = in.vehicles[size_t(v)];
        const Crash3Vehicle& r = LastResult.vehicles[size_t(v)];
        d.data = vehicle(v);
        d.crushPointCount = CrushPointCount[size_t(v)];
        d.codX = r.profile.codX;
        d.codY = r.profile.codY;
        d.damageArea = r.profile.area;
        d.momentArm = r.momentArm;
        d.peakForce = r.peakForce;
        d.spinSign = r.spinSign;
    }
    in.centroidMethod = CentroidMethod;
    // The COLM page's texts take ten lines across the top: its vectors go below them.
    in.colmTop = (4 + 10 * (Label11(1)->fontMetrics().height() + 4) + 8) * twipsPerPixel();
    in.colmAngles = colmAngleValues();
    in.longitudinalDeltaV1 = LastResult.vehicles[1].longitudinalDeltaV.value_or(0);
    in.restitutionText =
        LastResult.colm.restitution ? NumberText(*LastResult.colm.restitution) : QStringLiteral(" N/A");
    in.colours.standard = graphicsPalette().QbColorTable;
    in.colours.palette = graphicsPalette().GraphPalette;
    in.colours.lineWidth = currentSettings().CfgOpt[opt::LineWidth];
    in.settings = currentSettings();
    in.degPerRad = runConstants().DegPerRad;
    return in;
}

void frmCrush::DrawCrushDiagram() {
    Frame(panel::ColmAngles)->hide();
    TextS->hide();
    if (ZonePanelOpen) Command6_Click();
    ZonePanelOpen = 0;
    if (V[2].surface != SurfaceNone && !Vehicle(2)->isChecked()) Vehicle(2)->click();
    // The picture takes the place of the input panels, which come back with the inputs.
    for (QObject* o : page()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == Picture1 || w->isWindow() || w->isHidden()) continue;
        coveredByDiagram_.emplace_back(w);
        w->hide();
    }
    settleLayout();
    Picture1->setGeometry(coverRect());
    Picture1->SetAutoRedraw(true);
    Picture1->ClearOverlay();
    Picture1->Scale();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->Cls();
    Picture1->show();
    Picture1->raise();

    DiagramInput in = diagramInput();
    in.zoomFactor = ZoomFactor * fittingZoom(in);
    LastDiagram = LayoutCrushDiagram(in, diagramMemory_);
    const DiagramLayout& l = LastDiagram;
    if (l.view == 5 && l.colm.axesShown) {
        // The axes lie under the vectors, through the point they meet, below the texts.
        Picture1->SetDrawWidth(1);
        Picture1->Line(l.colm.originX, in.colmTop, l.colm.originX, Picture1->Height(),
                       graphicsPalette().GraphPalette[1]);
        Picture1->Line(0, l.colm.originY, Picture1->Width(), l.colm.originY, graphicsPalette().GraphPalette[1]);
        Picture1->SetDrawWidth(currentSettings().CfgOpt[opt::LineWidth]);
    }
    DrawDiagramStrokes(l.strokes, *Picture1);
    if (l.colmPageEnabled) ColmPageEnabled = 1;
    if (l.flow == DiagramFlow::SkipVehicleViews) {
        ViewNumber = 4;
        StepGraphicView();
        return;
    }
    if (l.flow == DiagramFlow::LastVehicleView) ViewNumber = 6;
    if (l.recordVehicle > 0 && computeFlags().OutputFilesOn)
        WriteVehiclePointFile(CaseFilePath(VehiclePointFileName(l.recordVehicle)), l.records);
    // The vehicle views offer the hand adjustment of the centroid; the arrows show in
    // light yellow the directions the centroid was moved from its computed place.
    const bool vehicleView = l.view == 1 || l.view == 2;
    Check6->setVisible(vehicleView);
    Label7->setVisible(vehicleView);
    Check6_Click();
    const CrushVehicleData& shown = V[size_t(l.view == 2 || l.view == 3 ? 2 : 1)];  // its centroid's moves
    const bool moved[] = {shown.codOffsets[1] > 0, shown.codOffsets[1]<0, shown.codOffsets[0]> 0,
                          shown.codOffsets[0] < 0};
    for (int i = 0; i < 4; ++i) {
        QPalette p = Command5(i)->palette();
        p.setColor(QPalette::Button, moved[i] ? QColor(255, 255, 128) : QColor(192, 255, 192));
        Command5(i)->setPalette(p);
    }
    showDiagramTexts(l);
    Picture1->update();
}

double frmCrush::twipsPerPixel() const { return Picture1->width() > 0 ? Picture1->Width() / Picture1->width() : 15; }

double frmCrush::fittingZoom(const DiagramInput& in) {
    if (in.view < 1 || in.view > 4) return 1;
    // The vehicles fill the room between the heading with its note and the adjustment
    // row with the zoom above it, whatever the size of the picture; the zoom the user
    // chooses enlarges that. The impact view places its vehicles in passes, so the
    // fitted drawing is measured again and drawn smaller while it runs over.
    const double t = twipsPerPixel();
    const int line = Label5(0)->fontMetrics().height() + 2;
    const double top = (4 + 2 * line + 8) * t;
    const double bottom =
        Picture1->Height() - (Command5(0)->sizeHint().height() + Slider1->sizeHint().height() + 24) * t;
    DiagramInput trial = in;
    trial.zoomFactor = 1;
    DiagramMemory scratch = diagramMemory_;
    double fit = FittingZoom(LayoutCrushDiagram(trial, scratch), in.scaleWidth, in.scaleHeight, top, bottom);
    fit *= 0.97;  // a margin, so no mark touches the picture's edge
    for (int pass = 0; pass < 6 && fit > 1; ++pass) {
        trial.zoomFactor = fit;
        scratch = diagramMemory_;
        const double more = FittingZoom(LayoutCrushDiagram(trial, scratch), in.scaleWidth, in.scaleHeight, top, bottom);
        if (more >= 1) break;
        fit *= more * 0.97;
    }
    return std::max(1.0, fit);
}

void frmCrush::showDiagramTexts(const DiagramLayout& l) {
    const int width = Picture1->width(), height = Picture1->height();
    const bool colm = l.view == 5;
    QLabel* heading = Label5(0);
    QLabel* note = Label5(1);
    heading->setText(l.heading);
    note->setText(l.note);
    SetTextColour(heading, graphicsPalette().GraphPalette[9]);
    SetTextColour(note, graphicsPalette().GraphPalette[9]);
    heading->adjustSize();
    note->adjustSize();
    heading->setVisible(!colm && !heading->text().isEmpty());
    note->setVisible(!note->text().isEmpty());
    heading->move(std::max(0, (width - heading->width()) / 2), 4);
    // The note stands under the heading, on the COLM page at the bottom.
    if (colm)
        note->move(6, height - note->height() - 6);
    else
        note->move(std::max(0, (width - note->width()) / 2), heading->y() + heading->height() + 2);
    // The COLM page in ten lines across the top: speeds, angles and the PDOFs on the
    // left, each formula and its numbers on the right.
    const std::array<std::vector<int>, 10> leftItems{
        {{21, 22}, {23, 24}, {25, 26}, {27, 28}, {29, 30}, {31, 32}, {33, 34}, {35, 36}, {37, 38}, {39}}};
    QFont font = Label11(1)->parentWidget()->font();
    for (int i = 1; i <= 39; ++i) {
        QLabel* t = Label11(i);
        const ColmText& item = l.colm.items[size_t(i)];
        t->setText(colm ? item.caption : QString());
        t->setToolTip(colm ? item.tip : QString());
        SetTextColour(t, item.colour);
        t->setFont(font);
        t->adjustSize();
        t->setVisible(colm && item.shown);
    }
    // Lines too wide for the picture take a smaller font (a bounded number of steps).
    int lineHeight = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
        lineHeight = Label11(1)->fontMetrics().height() + 4;
        int column = 0;  // the widest left-hand item
        for (const auto& row : leftItems)
            for (int i : row) column = std::max(column, Label11(i)->width());
        const int formulae = std::max(width * 2 / 5, 6 + 2 * (column + 12));
        int right = 0;
        for (int row = 0; row < 10; ++row) {
            const int y = 4 + row * lineHeight;
            int x = 6;
            for (int i : leftItems[size_t(row)]) {
                Label11(i)->move(x, y);
                x += column + 12;
            }
            QLabel* caption = Label11(2 * row + 1);
            QLabel* numbers = Label11(2 * row + 2);
            caption->move(formulae, y);
            numbers->move(caption->x() + caption->width() + 12, y);
            right = std::max(right, numbers->x() + numbers->width());
        }
        if (!colm || right < width - 4 || font.pixelSize() == 6 || font.pointSizeF() == 4.5) break;
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(6, font.pixelSize() * 9 / 10));
        else
            font.setPointSizeF(std::max(4.5, font.pointSizeF() * 0.9));
        for (int i = 1; i <= 39; ++i) {
            Label11(i)->setFont(font);
            Label11(i)->adjustSize();
        }
    }
    const int textBottom = 4 + 10 * lineHeight;
    const bool axes = colm && l.colm.axesShown;
    AxisLabel(0)->adjustSize();
    AxisLabel(21)->adjustSize();
    const double t = twipsPerPixel();
    const int originX = int(l.colm.originX / t), originY = int(l.colm.originY / t);
    AxisLabel(0)->move(originX + 4, textBottom + 4);
    AxisLabel(21)->move(width - AxisLabel(21)->width() - 4, std::max(originY + 4, textBottom + 4));
    AxisLabel(0)->setVisible(axes);
    AxisLabel(21)->setVisible(axes);
    // Bottom left: the adjustment box, its arrows and reset, the zoom above them.
    Check6->adjustSize();
    Label7->adjustSize();
    Check1(6)->adjustSize();
    const int rowY = height - Command5(0)->sizeHint().height() - 6;
    Check6->move(6, rowY + 2);
    Label7->move(Check6->x() + Check6->width() + 2, rowY + 4);
    int x = Label7->x() + Label7->width() + 10;
    for (int i = 0; i < 4; ++i) {
        Command5(i)->adjustSize();
        Command5(i)->move(x, rowY);
        x += Command5(i)->width() + 4;
    }
    Check1(6)->move(x + 6, rowY + 2);
    Slider1->adjustSize();
    Slider1->move(6, rowY - Slider1->height() - 6);
    // Bottom right: the way on, back to the inputs after the last view.
    const bool last = ViewNumber >= 4 + ColmPageEnabled;
    NextView->setText(last ? QStringLiteral("Back to Inputs") : QStringLiteral("Next View"));
    NextView->adjustSize();
    NextView->move(width - NextView->width() - 6, height - NextView->height() - 6);
    NextView->show();
    NextView->raise();
    FitPlacedLabels(Picture1);
}

void frmCrush::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) return;
    if (button == 2)
        DrawCrushDiagram();
    else
        StepGraphicView();
}

void frmCrush::Picture1_MouseMove(int button, int, double x, double y) { FreehandMove(*Picture1, button, x, y); }

void frmCrush::Slider1_Click() {
    ZoomFactor = Slider1->value() == 0 ? 1 : 2.0 * Slider1->value();
    if (Picture1->isVisible()) DrawCrushDiagram();
}

bool frmCrush::Form_KeyPress(int keyAscii) {
    if (!Picture1 || !Picture1->isVisible()) return Form::Form_KeyPress(keyAscii);
    switch (keyAscii) {
        case 27:
        case 17:
            StepGraphicView();
            return true;
        case 32:
            DrawCrushDiagram();
            return true;
        default:
            return Form::Form_KeyPress(keyAscii);
    }
}

std::vector<FormView> frmCrush::layoutViews() {
    // The window as it opens, or as the views' way on ("Back to Inputs" on the last)
    // leaves them: the walk comes back here after the last view.
    std::vector<FormView> views = {{QStringLiteral("as opened"), [this] {
                                        for (int step = 0; step <= 6 && !Picture1->isHidden(); ++step)
                                            NextView->click();
                                    }}};
    // Two damaged vehicles with the COLM angles, so every view and the COLM page show;
    // the same case shown in the inputs has every grid cell filled.
    const auto fillCase = [this] {
        refresh();
        for (int v : {1, 2}) {
            CrushVehicleData d = vehicle(v);
            d.weight = 3000;
            d.vehicleLength = 180;
            d.vehicleWidth = 70;
            d.cgToFront = 76;
            d.wheelbase = 104;
            d.cgToFrontAxle = 36;
            d.frontTrack = d.rearTrack = 60;
            d.tireRadiusFront = d.tireRadiusRear = 12;
            d.tireWidthFront = d.tireWidthRear = 8;
            d.stiffnessA = 300;
            d.stiffnessB = 60;
            d.damageWidth = 60;
            d.surface = v == 1 ? SurfaceFront : SurfaceRight;
            d.pdof = v == 1 ? 10 : 80;
            for (int i = 1; i <= 4; ++i) d.crush.depths[size_t(i)] = i == 1 || i == 4 ? 2 : 8;
            takeVehicle(v, d);
            takeCrushGrid(v, d.crush);
        }
        ColmAngles = {90, 30, 60};
        refresh();
        ShowVehicleInputs();
    };
    views.push_back({QStringLiteral("measurements"), fillCase});
    const auto withCase = [fillCase, this] {
        fillCase();
        Command_Click(cmd::Graphics);
    };
    const char* names[] = {"diagram, vehicle 1", "diagram, vehicle 2", "diagram, side by side", "diagram, impact",
                           "diagram, COLM page"};
    for (int view = 1; view <= 5; ++view)
        views.push_back({QString::fromLatin1(names[view - 1]), [this, withCase, view] {
                             withCase();
                             while (ViewNumber != 0 && ViewNumber < view) StepGraphicView();
                         }});
    return views;
}

}  // namespace molvane::crush
