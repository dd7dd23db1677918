// What comes of the case: the outputs, the commands, the drawing colours, and the
// diagram (or the formulae in its place) in a frame of the drawing's shape.
#include <QtGui/QResizeEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <functional>

#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/shown_formats.h"
#include "core/units.h"
#include "forms/control_colours.h"
#include "forms/form_builder.h"
#include "forms/freehand_marking.h"
#include "forms/kept_room.h"
#include "forms/number_pad.h"
#include "forms/picture_box.h"
#include "momentum/pdof/pdof_diagram.h"
#include "momentum/pdof/pdof_window.h"

namespace molvane::pdof {

namespace {

// The diagrams are laid out on a 640 x 480 grid: their frame keeps that shape, at
// least three quarters of the grid, and grows with the room its column is given (a
// window widened for the number pad), top left in it, so a drawing always fills it.
class DiagramPlace : public QWidget {
public:
    explicit DiagramPlace(QWidget* parent) : QWidget(parent), frame_(new QFrame(this)) {
        frame_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumSize(sizeHint());
    }
    QFrame* frame() const { return frame_; }
    // Run when the frame took another size: a drawing is laid out for the size it
    // was drawn at.
    std::function<void()> resized;
    QSize sizeHint() const override {
        const int border = 2 * frame_->frameWidth();
        return {480 + border, 360 + border};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const int border = 2 * frame_->frameWidth();
        const int unit = std::max(1, std::min((width() - border) / 4, (height() - border) / 3));
        const QSize before = frame_->size();
        frame_->setGeometry(0, 0, 4 * unit + border, 3 * unit + border);
        if (frame_->size() != before && resized) resized();
    }

private:
    QFrame* frame_;
};

// The output formats: numbers without their unit, cut to the shown decimals.
QString SpeedNumber(double fps, const Settings& s) { return TrimmedNumberText(FmtSpeedPrimary(fps, s).display, s); }
QString WeightNumber(double lb, const Settings& s) { return TrimmedNumberText(FmtWeight(lb, s).display, s); }
// With the sign blank (" 53.1301", "-53.1301").
QString SignedNumber(double v, const Settings& s) {
    FormatDecimals(v, NumberFormat::From(s));
    return NumberText(v);
}

}  // namespace

void frmPDOF::buildResults(QHBoxLayout& root, QVBoxLayout& right) {
    GridBuilder out(Frame.add(ctl::OutputFrame, new QGroupBox(QStringLiteral("Output"), this)));
    struct Row {
        const char *caption, *tip;
    };
    static const Row outRows[] = {{"Angle 1", "Approach Angle"},
                                  {"Angle 2", "Approach Angle"},
                                  {"Angle 3", "Departure Angle"},
                                  {"Angle 4", "Departure Angle"},
                                  {"Speed 1", "Approach Speed (LM - Computed Independent of V2)"},
                                  {"Speed 2", "Approach Speed (LM - Computed Independent of V1)"},
                                  {"Speed 3", "Departure Speed of Vehicle 1"},
                                  {"Speed 4", "Departure Speed of Vehicle 2"},
                                  {"Weight 1", "Weight or Mass"},
                                  {"Weight 2", "Weight or Mass"},
                                  {"PDOF A1", "PDOF (Relative to Unit 1 Approach Vector)"},
                                  {"PDOF A2", "PODF (Relative to Unit 2 Approach Vector)"},
                                  {"Angle(C)", "Closure Angle"},
                                  {"Angle(S)", "Separation Angle"},
                                  {"Speed(C)", "Closure Speed"},
                                  {"Speed(S)", "Separation Speed"},
                                  {"Delta V1", "Change of Velocity (Unit 1)"},
                                  {"Delta V2", "Change of Velocity (Unit 2)"},
                                  {"eVelocity", "Coefficient of restored System Velocity (Restitution)"},
                                  {"rVelocity", "Coefficient of retained System Velocity"}};
    for (int n = 1; n <= ctl::OutputCount; ++n) {
        QLabel* value = out.output(Labelout, n, QString::fromLatin1(outRows[n - 1].caption));
        if (QLayoutItem* item = out.grid()->itemAtPosition(out.row() - 1, 0))
            if (auto* caption = qobject_cast<QLabel*>(item->widget())) {
                Labela.add(n, caption);
                caption->setToolTip(QString::fromLatin1(outRows[n - 1].tip));
            }
        if (n >= ctl::RestitutionOutput) value->setToolTip(QString::fromLatin1(outRows[n - 1].tip));
    }
    // The outputs keep the room of a long result whether they show one or not, so the
    // diagram beside them stays where it is when results come and go.
    KeepColumnRoomFor(Labelout(ctl::RetainedOutput), QStringLiteral(" -9999.9999  (Vs/Vc)"));
    // The results, bound by name; (e) and Vs/Vc carry their own captions (solve()).
    const struct {
        int n;
        const Quantity* field;
        ShowFormat format;
    } outputs[] = {{A1, &Result.angle1, shows::Number},
                   {A2, &Result.angle2, shows::Number},
                   {A3, &Result.angle3, shows::Number},
                   {A4, &Result.angle4, shows::Number},
                   {V1, &Result.speed1, SpeedNumber},
                   {V2, &Result.speed2, SpeedNumber},
                   {V3, &Result.speed3, SpeedNumber},
                   {V4, &Result.speed4, SpeedNumber},
                   {W1, &Result.weight1, WeightNumber},
                   {W2, &Result.weight2, WeightNumber},
                   {ctl::Pdof1Output, &Result.pdof1, SignedNumber},
                   {ctl::Pdof2Output, &Result.pdof2, SignedNumber},
                   {ctl::ClosingAngleOutput, &Result.closingAngle, shows::Number},
                   {ctl::SeparationAngleOutput, &Result.separationAngle, shows::Number},
                   {ctl::ClosingSpeedOutput, &Result.closingSpeed, SpeedNumber},
                   {ctl::SeparationSpeedOutput, &Result.separationSpeed, SpeedNumber},
                   {ctl::DeltaV1Output, &Result.deltaV1, SpeedNumber},
                   {ctl::DeltaV2Output, &Result.deltaV2, SpeedNumber}};
    for (const auto& o : outputs) bindings().bindOutput(Labelout, o.n, o.field, o.format);
    // The speeds, weights and delta-Vs are sizes; angles and PDOFs carry a direction.
    bindings().declareMagnitudes(Labelout, {V1, V2, V3, V4, W1, W2, ctl::ClosingSpeedOutput, ctl::SeparationSpeedOutput,
                                            ctl::DeltaV1Output, ctl::DeltaV2Output});
    right.addWidget(Frame(ctl::OutputFrame));

    GridBuilder cmd(Frame.add(ctl::ButtonFrame, new QGroupBox(QString(), this)));
    cmd.button(Command, ctl::OpenFile, QStringLiteral("Open .PFL File"));
    cmd.button(Command, ctl::SaveFile, QStringLiteral("Save .PFL File"));
    cmd.button(Command, ctl::Swap, QStringLiteral("1<->2"))
        ->setToolTip(QStringLiteral("Swaps Vehicle 1 and Vehicle 2"));
    cmd.button(Command, ctl::ToLinearMomentum, QStringLiteral("-> LMO"))
        ->setToolTip(QStringLiteral("Transfers Data to 360 Linear Momentum"));
    cmd.button(Command, ctl::LastFile, QStringLiteral("LastF"))
        ->setToolTip(QStringLiteral(" LastFile.pfl is Automatically  Re-Opened if it Exists"));
    cmd.button(Command, ctl::Mirror, QStringLiteral("Mirror"))
        ->setToolTip(QStringLiteral("Mirrors Vehicles on Horizontal Axis (Vehicle 1)"));
    for (int k : {ctl::Swap, ctl::ToLinearMomentum, ctl::Mirror}) Command(k)->setEnabled(false);
    cmd.options(
        Option2,
        {{1, QStringLiteral("G1")}, {2, QStringLiteral("G2")}, {3, QStringLiteral("VSA")}, {4, QStringLiteral("IF")}});
    Option2(ctl::VelocityView)->setToolTip(QStringLiteral("Graphics 1"));
    Option2(ctl::DeltaVView)->setToolTip(QStringLiteral("Graphics 2"));
    Option2(ctl::VectorSumView)->setToolTip(QStringLiteral("Vector Sum Analysis"));
    Option2(ctl::FormulaView)->setToolTip(QStringLiteral("Interactive Formulae"));
    {
        const QSignalBlocker b(Option2(ctl::VectorSumView));
        Option2(ctl::VectorSumView)->setChecked(true);
    }
    Check3 = new QCheckBox(QStringLiteral("GC"), Frame(ctl::ButtonFrame));
    Check3->setToolTip(QStringLiteral("Graphics Draw Colors"));
    cmd.span(Check3);
    cmd.span(checkNP());
    cmd.span(frameNP());
    right.addWidget(Frame(ctl::ButtonFrame));

    // The drawing colours of freehand marks, the window's own set.
    Frame3 = new QGroupBox(QString(), this);
    auto* swatches = new QGridLayout(Frame3);
    for (int i = 0; i < 16; ++i) {
        const Rgb c = SwatchColors[size_t(i)];
        auto* b = Command5.add(i, new QPushButton(Frame3));
        b->setFixedSize(22, 22);
        b->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
        swatches->addWidget(b, i / 8, i % 8);
    }
    // The palette's colour sets: the standard colours ("SC") or the window's own; the
    // chosen draw colour stays until a button is pressed.
    auto* frame4 = new QGroupBox(QString(), Frame3);
    auto* sets = new QHBoxLayout(frame4);
    Option4.add(ctl::SystemColours, new QRadioButton(QStringLiteral("SC"), frame4))
        ->setToolTip(QStringLiteral(" System Colors (Selection is Global)"));
    Option4.add(ctl::OwnColours, new QRadioButton(frame4))
        ->setToolTip(QStringLiteral("Local System Colors (Selection is Global)"));
    sets->addWidget(Option4(ctl::SystemColours));
    sets->addWidget(Option4(ctl::OwnColours));
    Option4(ctl::OwnColours)->setChecked(true);
    swatches->addWidget(frame4, 2, 0, 1, 8);
    right.addWidget(Frame3);
    Frame3->hide();
    connect(Check3, &QCheckBox::toggled, Frame3, &QWidget::setVisible);
    Option4.onClick([this](int k) {
        PaletteColours = PaletteButtonColours(k == 0, SwatchColors, graphicsPalette().QbColorTable);
        for (int i = 0; i < 16; ++i) {
            const Rgb c = PaletteColours[size_t(i)];
            Command5(i)->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3);").arg(c.r).arg(c.g).arg(c.b));
        }
    });
    Command5.onClick([this](int i) {
        const Rgb c = PaletteColours[size_t(i)];
        graphicsPalette().UserDrawColor = ToQColor(c).name();
    });

    Frame1 = new QGroupBox(QStringLiteral("Formulae"), this);
    auto* fl = new QVBoxLayout(Frame1);
    const char* formulaCaptions[] = {"Formula", "Formula with Data", "Formula", "Formula with Data"};
    for (int i = 1; i <= 4; ++i) {
        auto* l = Label25.add(i, new QLabel(QString::fromLatin1(formulaCaptions[i - 1]), Frame1));
        l->setWordWrap(true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fl->addWidget(l);
    }
    // The diagram (or the formulae in its place) stands in a column of its own beside
    // the outputs, in a sunken frame of the drawing's shape that reads as the diagram's
    // place while nothing is drawn yet. The frame stays while the picture and the
    // formulae are both hidden (an unknown ticked, the delta-V entry open), so nothing
    // beside it moves and the window keeps its width.
    auto* place = new DiagramPlace(this);
    root.addWidget(place, 1);
    auto* inFrame = new QGridLayout(place->frame());
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->addWidget(Frame1, 0, 0);
    Frame1->hide();
    Picture1 = new PictureBox(place->frame());
    inFrame->addWidget(Picture1, 0, 0);
    // Hidden, the picture still takes the frame's size: a diagram drawn as it shows
    // again is drawn for the frame it shows in.
    KeepRoomWhenHidden(Frame1);
    KeepRoomWhenHidden(Picture1);
    place->resized = [this] {
        if (Picture1->isVisible() && lastStatus_ == SolveStatus::Solved) drawDiagram(Result.work);
    };
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int, double x, double y) { FreehandDown(*Picture1, b, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int, double x, double y) { FreehandMove(*Picture1, b, x, y); });
}

void frmPDOF::drawDiagram(const PdofWork& w) {
    DiagramCase d;
    d.view = Option2(ctl::VelocityView)->isChecked() ? DiagramView::Velocities
             : Option2(ctl::DeltaVView)->isChecked() ? DiagramView::DeltaV
                                                     : DiagramView::VectorSum;
    for (int k = 1; k <= 4; ++k) d.angle[size_t(k)] = w.stored[size_t(k)];
    d.triangleAngle = w.triangle.t;
    d.displaySpeed = w.displaySpeed;
    d.speed = w.speed;
    d.w1 = w.w1;
    d.w2 = w.w2;
    d.pdof1 = w.pdof1;
    d.pdof2 = w.pdof2;
    d.deltaVAngle1 = w.deltaVAngle1;
    d.deltaVAngle2 = w.deltaVAngle2;
    d.liteReady1 = w.liteReady1;
    d.liteReady2 = w.liteReady2;
    d.omniReady = w.omniReady;
    graphicsPalette().GraphPalette =
        DrawPdofDiagram(*Picture1, d, DiagramScheme{currentSettings(), graphicsPalette().QbColorTable}).palette;
}

}  // namespace molvane::pdof
