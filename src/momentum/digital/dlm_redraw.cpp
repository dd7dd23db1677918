// RedrawMomentumDiagram: the one recompute-and-redraw of the window, in its stages:
// set-up (CAD files, controls, picture, zoom), axes and grid, data panel, the
// coordinate-mode drawing or the analytical vectors, results, impulse arrows and
// footprints, and the closing stage (motion animation, crush-file vehicles, files).

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <cmath>

#include "core/clock.h"
#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/handover_flags.h"
#include "core/input_rules.h"
#include "core/joined_words.h"
#include "core/program_services.h"
#include "core/settings.h"
#include "forms/control_colours.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_window.h"
#include "vehicles/outline/unit_shapes.h"

namespace molvane::dlm {

namespace {

// The graph-palette entries and the QB colours the diagram is drawn in, and its pens.
namespace palette {
constexpr int Foreground = 1, Vehicle2 = 9, Vehicle1 = 10, Axis = 13, Grid = 16;
}  // namespace palette
namespace qb {
constexpr int Vehicle1Vector = 5, GridDecade = 12, Vehicle2Vector = 15;
}  // namespace qb
constexpr int ThinPen = 1, VectorPen = 3;

int ConfiguredLineWidth() { return std::max<int>(1, currentSettings().CfgOpt[opt::LineWidth]); }
Rgb Palette(int i) { return graphicsPalette().GraphPalette[size_t(i)]; }
Rgb Qb(int i) { return graphicsPalette().QbColorTable[size_t(i)]; }

// One momentum vector of the analytical drawing.
struct VectorMember {
    int vehicle;
    bool approach;
    const char* name;
};

}  // namespace

void frmDigitalMomentum::RedrawMomentumDiagram() {
    serialiser_.Run([this] { redrawOnce(); });
}

void frmDigitalMomentum::redrawOnce() {
    if (!D.RedrawEnabled) return;
    D.AnalyticalMode = std::int16_t(std::abs(D.AnalyticalMode));
    // "Centroid" with both crush files: only the vehicles are drawn again, over the
    // picture as it stands, and the CAD files keep what the last full redraw wrote.
    if (Check6->isChecked() && !D.CrsFile[1].isEmpty() && !D.CrsFile[2].isEmpty()) {
        redrawCentroidShortCut();
        return;
    }
    {
        const QSignalBlocker block(Check6);
        Check6->setChecked(false);
    }
    DlmCanvas& canvas = *canvas_;
    canvas.BeginCad(D.CaseName, [] {
        const std::shared_ptr<Clock>& clock = currentClock();
        return clock ? clock->now() : QDateTime::currentDateTime();
    });
    programServices().yieldEvents();  // a redraw asked for here waits for this one (serialised)
    handoverFlags().TransferToLM = false;
    styleControls();

    // Picture: origin, colours, the upward twip scale, zoom.
    const double w = Picture1->Width(), h = Picture1->Height();
    D.view.ResetOrigin(w, h);
    // Freehand marks went to the picture's transient layer; the diagram itself is
    // drawn to the kept image again, and the marks go with this redraw.
    Picture1->SetAutoRedraw(true);
    Picture1->ClearOverlay();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    Picture1->Cls();
    Picture1->Scale(0, h, w, 0);
    {
        const QSignalBlocker block(Slider1);
        Slider1->setValue(D.view.SliderValue);
    }
    D.view.CoordinateScale = DefaultCoordinateScale;
    D.view.VehicleScaleDivisor = DefaultVehicleScaleDivisor;

    drawFrame(canvas);
    if (!D.AnalyticalModeOn) drawCoordinateMode(canvas);
    for (int k = 1; k <= 6; ++k)
        if (QLabel* l = Label25(k)) l->setVisible(D.AnalyticalMode == 0 && pointPlaced(k));

    // Vectors and position boxes, results.
    bindings().clearInputNotes();
    if (D.AnalyticalModeOn) {
        R = ComputeMomentumResults(D, fmt());
        emptyImpossibleResults();
        drawAnalyticalVectors(canvas);
    } else {
        const Headings a = CoordinateModeHeadings(D);
        D.AngleA1 = a.AngleA1, D.AngleA2 = a.AngleA2, D.AngleA3 = a.AngleA3, D.AngleA4 = a.AngleA4;
        R = ComputeMomentumResults(D, fmt());
        emptyImpossibleResults();
        D.SpeedV3 = R.SpeedV3;
        D.SpeedV4 = R.SpeedV4;
    }
    showPositionBoxes();
    showResults();
    noteWaiting();
    bindings().showInputNotes();
    drawOverlays(canvas);
    closingStage(canvas);
    ++RedrawCount;
}

void frmDigitalMomentum::redrawCentroidShortCut() {
    DrawDiagramVehicles(*canvas_);
    const QSignalBlocker block(Check6);
    Check6->setChecked(false);
    Picture1->update();
}

// ---- Controls ---------------------------------------------------------------------------------

void frmDigitalMomentum::styleControls() {
    for (int k : Command6.indices()) Command6(k)->setVisible(true);
    // The axis sign in the picture's foreground colour (white on the blue background).
    const Rgb fore = Palette(palette::Foreground);
    const QString foreColour = QStringLiteral("color: rgb(%1, %2, %3);").arg(fore.r).arg(fore.g).arg(fore.b);
    for (int k : Label27.indices()) {
        Label27(k)->setVisible(true);
        SetStyleIfChanged(Label27(k), foreColour);
    }
    for (QFrame* line : {Line1, Line2}) {
        QPalette p = line->palette();
        p.setColor(QPalette::WindowText, ToQColor(fore));
        line->setPalette(p);
    }
    Slider1->setVisible(true);
    CheckCoD->setVisible(false);
    Check6->setVisible(false);

    // Display units: the configured primary unit light red and bold, the selected one
    // bold.
    const int primary = int(DisplayUnitFromSettings(currentSettings()));
    for (int k : Option1.indices()) {
        QRadioButton* o = Option1(k);
        QFont f = o->font();
        f.setBold(k == primary || o->isChecked());
        o->setFont(f);
        o->setStyleSheet(k == primary ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
    }
    for (int k : Option2.indices())
        if (Option2(k)->isChecked()) currentSettings().CfgOpt[0] = std::int16_t(k);

    const bool anySpn = D.SpnLoaded[1] || D.SpnLoaded[2];
    const bool bothCrs = !D.CrsFile[1].isEmpty() && !D.CrsFile[2].isEmpty();
    Check3->setVisible(anySpn && D.ShowData != 0 && !bothCrs);
    Text2(result::SpnSpeed1)->setEnabled(D.SpnLoaded[1] && D.AnalyticalMode != 0);
    Text2(result::SpnSpeed2)->setEnabled(D.SpnLoaded[2] && D.AnalyticalMode != 0);

    // Data panel. Its visibility is settled before the picture is drawn, so the
    // drawing takes the size the picture really gets.
    const bool shown = D.ShowData != 0;
    bool changed = false;
    const auto show = [&](QWidget* wdg) {
        if (wdg && wdg->isVisibleTo(this) != shown) {
            wdg->setVisible(shown);
            changed = true;
        }
    };
    for (int i = 1; i <= 20; ++i) show(Label(i));
    for (int i : Label5.indices()) show(Label5(i));
    for (int i : PdofBox.indices()) show(PdofBox(i));
    for (int i : {0, 7, 8}) show(Command2(i));
    show(Command3);
    show(Text2(result::SpnSpeed1));
    show(Text2(result::SpnSpeed2));
    for (int f = 1; f <= 7; ++f) show(Frame(f));
    show(CheckCoD);
    Check1(cmd::HideData)->setText(shown ? QStringLiteral("Hide Data") : QStringLiteral("View Data"));
    if (changed) settleLayout();
}

// ---- Frame, grid and coordinate mode ------------------------------------------------------------

void frmDigitalMomentum::drawFrame(DlmCanvas& canvas) {
    const double w = Picture1->Width(), h = Picture1->Height();
    const double ox = D.view.OriginX, oy = D.view.OriginY;
    canvas.SetWidth(ThinPen);
    canvas.Line(ox - 5 * w, oy, ox + 5 * w, oy, Palette(palette::Axis));
    canvas.Line(ox, oy - 5 * h, ox, oy + 5 * h, Palette(palette::Axis));
    const double step = D.view.GridStep();
    const double back = D.view.Fixed(twips::TickBack), forward = D.view.Fixed(twips::TickForward);
    const auto colourOf = [](int k) {
        return k == 0 ? Palette(palette::Axis) : k % 10 == 0 ? Qb(qb::GridDecade) : Palette(palette::Grid);
    };
    if (std::isfinite(step) && step > 0) {
        int k = 0;
        for (double d = 0; d <= 5 * h; d += step, ++k) {
            const Rgb colour = colourOf(k);
            for (const double y : {oy + d, oy - d}) {
                if (D.GridHidden == 0) {
                    canvas.Line(ox - 5 * w, y, ox + 5 * w, y, colour);
                } else {
                    canvas.Line(ox - back, y, ox + forward, y, colour);
                }
            }
        }
        k = 0;
        for (double d = 0; d <= 5 * w; d += step, ++k) {
            const Rgb colour = colourOf(k);
            for (const double x : {ox + d, ox - d}) {
                if (D.GridHidden == 0) {
                    canvas.Line(x, oy - 5 * h, x, oy + 5 * h, colour);
                } else {
                    canvas.Line(x, oy - back, x, oy + forward, colour);
                }
            }
        }
    }
    canvas.SetWidth(ConfiguredLineWidth());
}

void frmDigitalMomentum::placeLabels() {
    const DiagramPoint points[] = {D.V1(), D.V2(), D.C1(), D.C2(), D.V3(), D.V4()};
    for (int k = 1; k <= 6; ++k) {
        QLabel* l = Label25(k);
        if (!l || (k == DragLabelIndex && Dragging)) continue;
        const PicturePoint p = D.view.ToPicture(points[k - 1]);
        const double x = Picture1->TwipsX(p.x) / TwipsPerPixel, y = Picture1->TwipsY(p.y) / TwipsPerPixel;
        // The label hangs to the right of and below its point; a point far off the
        // picture parks its label just outside it.
        const auto clampPixel = [](double v) { return int(std::clamp(std::isfinite(v) ? v : 0.0, -30000.0, 30000.0)); };
        l->move(clampPixel(x), clampPixel(y));
    }
}

void frmDigitalMomentum::drawCoordinateMode(DlmCanvas& canvas) {
    placeLabels();
    const double r = D.view.Fixed(twips::PointCircleRadius);
    const DiagramPoint points[] = {{}, D.V1(), D.V2(), D.C1(), D.C2(), D.V3(), D.V4()};
    // A point with no position draws no mark, and no vector ends at it.
    const auto vector = [&](int from, int to, Rgb line, Rgb fromMark, Rgb toMark) {
        const PicturePoint a = D.view.ToPicture(points[from]), b = D.view.ToPicture(points[to]);
        const bool hasFrom = pointPlaced(from), hasTo = pointPlaced(to);
        if (hasFrom && hasTo) {
            canvas.SetWidth(VectorPen);
            canvas.Line(a, b, line);
            canvas.SetWidth(ConfiguredLineWidth());
        }
        if (hasFrom) canvas.Circle(a, r, fromMark);
        if (hasTo) canvas.Circle(b, r, toMark);
    };
    vector(1, 3, Qb(qb::Vehicle1Vector), Palette(palette::Vehicle1), Palette(palette::Foreground));
    vector(3, 5, Qb(qb::Vehicle1Vector), Palette(palette::Foreground), Palette(palette::Vehicle1));
    vector(2, 4, Qb(qb::Vehicle2Vector), Palette(palette::Vehicle2), Palette(palette::Foreground));
    vector(4, 6, Qb(qb::Vehicle2Vector), Palette(palette::Foreground), Palette(palette::Vehicle2));
}

// ---- Analytical vectors --------------------------------------------------------------------------

void frmDigitalMomentum::drawAnalyticalVectors(DlmCanvas& canvas) {
    const VectorMember members[] = {{1, true, "V1(1)"}, {2, true, "V2(1)"}, {1, false, "V3(1)"}, {2, false, "V4(1)"}};
    const double r = D.view.Fixed(twips::PointCircleRadius);
    for (const VectorMember& m : members) {
        const int i = m.vehicle;
        // A heading or departure speed whose box holds no number draws no vector.
        const bool typed = m.approach ? drawsFrom({i == 1 ? box::A1 : box::A2})
                                      : drawsFrom({i == 1 ? box::A3 : box::A4, i == 1 ? box::S3 : box::S4});
        if (!typed) continue;
        const DiagramPoint impact = i == 1 ? D.C1() : D.C2();
        const double heading = m.approach ? (i == 1 ? D.AngleA1 : D.AngleA2) : (i == 1 ? D.AngleA3 : D.AngleA4);
        const std::optional<double> speed = m.approach ? (i == 1 ? R.solution.ImpactSpeedV1 : R.solution.ImpactSpeedV2)
                                                       : std::optional<double>(i == 1 ? D.SpeedV3 : D.SpeedV4);
        // A vector whose speed could not be formed is left out whole.
        const std::optional<DiagramPoint> end = VectorFreeEnd(impact, heading, speed, m.approach);
        if (!end) continue;
        const Rgb colour = Palette(i == 1 ? palette::Vehicle1 : palette::Vehicle2);
        const PicturePoint free = D.view.ToPicture(*end), fixed = D.view.ToPicture(impact);
        const QString name = QString::fromLatin1(m.name);
        canvas.SetWidth(ConfiguredLineWidth());
        canvas.Circle(free, r, colour);
        canvas.Record(CadFile::Screen, free, name);
        const PicturePoint impactSecond = D.view.ToSecondFile(impact);
        if (m.approach) {
            if (const std::optional<PicturePoint> tail = SecondFileTail(impactSecond, heading, speed))
                canvas.Record(CadFile::Second, *tail, name);
            if (D.SpnLoaded[size_t(i)]) {
                canvas.SetWidth(ConfiguredLineWidth() + 1);
                canvas.Line(free, fixed, colour);
                canvas.Record(CadFile::Screen, fixed, name);
                canvas.Record(CadFile::Second, impactSecond, name);
                CadImpactH[size_t(i)] = impactSecond.x;
                CadImpactV[size_t(i)] = impactSecond.y;
            } else {
                canvas.Line(free, fixed, colour);
            }
        } else {
            canvas.SetWidth(VectorPen);
            canvas.Line(free, fixed, colour);
        }
        canvas.SetWidth(ConfiguredLineWidth());
        if (!m.approach) canvas.Record(CadFile::Screen, fixed, name);
        canvas.Footprint(free, heading, footprintOf(i), Palette(palette::Foreground));
    }
}

FootprintExtents frmDigitalMomentum::footprintOf(int vehicle) const {
    const size_t i = size_t(vehicle);
    return {D.view.VehicleInches(D.FrontToCg[i]), D.view.VehicleInches(D.CgToRear[i]),
            D.view.VehicleInches(D.VehicleWidth[i] / 2), D.view.VehicleInches(D.VehicleWidth[i] / 2)};
}

// ---- Boxes and results ------------------------------------------------------------------------------

void frmDigitalMomentum::showBoxValue(int index, double value, const QString& text) {
    // A box that waits for Enter keeps what was typed until it is taken: a redraw (the
    // window resized or scrolled, another box taken) shows the value before in the
    // results, which say they wait, never in the box.
    if (index >= FirstValueBox && index <= LastValueBox && Waiting[size_t(index)]) return;
    // Nor does one that holds text typed that is no number: it says why it holds none.
    if (boxHoldsTextThatIsNoNumber(index)) return;
    // A number beyond any case would fill the box with hundreds of digits: the box keeps
    // what was typed, and the redraw says why it shows no results.
    if (WithinAnyCase(value)) setBox(index, text);
}

void frmDigitalMomentum::showPositionBoxes() {
    const double scale = D.view.DiagramScale;
    const auto position = [&](int box, double stored) {
        showBoxValue(box, stored / scale, ResultText(stored / scale, fmt()));
    };
    // In coordinate mode the headings are results of the points: none while a box holds
    // text that is no number, as the departure speeds (a heading box holding such text
    // keeps it).
    const bool noPoints = anyBoxHoldsTextThatIsNoNumber();
    const auto angle = [&](int box, double a) {
        if (noPoints && !boxHoldsTextThatIsNoNumber(box))
            setBox(box, QString());
        else
            showBoxValue(box, a, ResultText(a, fmt()));
    };
    if (!D.AnalyticalModeOn) {
        position(1, D.V1PointX), position(2, D.V1PointY), angle(3, D.AngleA1);
        position(4, D.V2PointX), position(5, D.V2PointY), angle(6, D.AngleA2);
    }
    position(7, D.C1PointX), position(8, D.C1PointY), position(9, D.C2PointX), position(10, D.C2PointY);
    if (!D.AnalyticalModeOn) {
        position(11, D.V3PointX), position(12, D.V3PointY), angle(13, D.AngleA3);
        position(14, D.V4PointX), position(15, D.V4PointY), angle(16, D.AngleA4);
    }
}

void frmDigitalMomentum::emptyImpossibleResults() {
    // While a box holds text that is no number the case is not the one typed (the box
    // says so); a weight not above 0 or a result no collision has says why at its box.
    lastRefusal_ = RefusalOf(D, R);
    ResultsRefused =
        bindings().holdsTextThatIsNoNumber() || anyBoxHoldsTextThatIsNoNumber() || lastRefusal_ != ResultRefusal::None;
    noteRefusal();
    if (!ResultsRefused) return;
    R.solution = {};
    R.change = {};
}

void frmDigitalMomentum::noteRefusal() {
    const ResultRefusal refusal = lastRefusal_;
    switch (refusal) {
        case ResultRefusal::Weight1:
        case ResultRefusal::Weight2:
            bindings().noteInput(refusal == ResultRefusal::Weight1 ? box::W1 : box::W2, rule::MustBeAboveZero());
            break;
        case ResultRefusal::Speed3BelowZero:
        case ResultRefusal::Speed4BelowZero:
            bindings().noteInput(refusal == ResultRefusal::Speed3BelowZero ? box::S3 : box::S4,
                                 rule::MustNotBeBelowZero());
            break;
        case ResultRefusal::BeyondAnyCase:
            bindings().noteInput(DlmLastTextIndex != 0 ? DlmLastTextIndex : editLabelIndex(),
                                 Bindings::NoPossibleResult());
            break;
        case ResultRefusal::None:
            break;
    }
}

void frmDigitalMomentum::noteWaiting() {
    QStringList names;
    for (int i = FirstValueBox; i <= LastValueBox; ++i)
        if (Waiting[size_t(i)]) names << bindings().inputName(i);
    // A few names say which; a longer list would not read whole on one line.
    constexpr qsizetype Named = 3;
    QStringList said = names.mid(0, Named);
    if (const qsizetype more = names.size() - Named; more > 0)
        said << QStringLiteral("%1 more input%2").arg(more).arg(more > 1 ? QStringLiteral("s") : QString());
    const QString waiting = JoinedInWords(said);
    if (!names.isEmpty())
        bindings().noteWindow(QStringLiteral("Waiting for Enter: %1; the results on show are of the value%2 before")
                                  .arg(waiting, names.size() > 1 ? QStringLiteral("s") : QString()));
    for (int i = result::ImpactV1; i <= result::DeltaV2; ++i) Text2(i)->setEnabled(names.isEmpty());
    for (int i : {box::PdofA1, box::PdofA2}) PdofBox(i)->setEnabled(names.isEmpty());
}

void frmDigitalMomentum::showResults() {
    const DisplayUnit u = D.displayUnit;
    showBoxValue(17, D.VehicleWeight[1], WeightBoxText(D.VehicleWeight[1], u, fmt()));
    showBoxValue(18, D.VehicleWeight[2], WeightBoxText(D.VehicleWeight[2], u, fmt()));
    // In coordinate mode the departure speeds are results of the points too.
    if (ResultsRefused && !D.AnalyticalModeOn) {
        setBox(19, QString());
        setBox(20, QString());
    } else {
        showBoxValue(19, D.SpeedV3, SpeedBoxText(D.SpeedV3, u, fmt()));
        showBoxValue(20, D.SpeedV4, SpeedBoxText(D.SpeedV4, u, fmt()));
    }
    Text2(result::ImpactV1)->setText(SpeedResultText(R.solution.ImpactSpeedV1, u, fmt()));
    Text2(result::ImpactV2)->setText(SpeedResultText(R.solution.ImpactSpeedV2, u, fmt()));
    Text2(result::DeltaV1)->setText(SpeedResultText(R.change.DeltaV1, u, fmt()));
    Text2(result::DeltaV2)->setText(SpeedResultText(R.change.DeltaV2, u, fmt()));
    PdofBox(box::PdofA1)->setText(ResultsRefused ? QString() : AngleBoxText(R.change.PdofA1, fmt()));
    PdofBox(box::PdofA2)->setText(ResultsRefused ? QString() : AngleBoxText(R.change.PdofA2, fmt()));
    for (int i = 1; i <= 2; ++i) Text2(i)->setText(SpeedResultText(D.SpnSpeed[size_t(i)], u, fmt()));
}

// ---- Impulse arrows, footprints, departure marker -------------------------------------------------

void frmDigitalMomentum::drawOverlays(DlmCanvas& canvas) {
    const double zoom = ZoomFactor();
    for (int i = 1; i <= 2; ++i) {
        const size_t v = size_t(i);
        for (double* dim : {&D.FrontToCg[v], &D.CgToRear[v], &D.VehicleWidth[v]})
            if (*dim == 0) *dim = 60;  // inches, for a vehicle without dimensions
        if (!D.CrsFile[v].isEmpty() || !pointPlaced(i == 1 ? 3 : 4)) continue;
        // The impulse arrow from the impact point along the velocity change, as long as
        // the momentum change (1500 lb ft/s a CoordinateScale at zoom 1).
        const double pdof = i == 1 ? R.change.PdofA1 : R.change.PdofA2;
        const double approach = i == 1 ? D.AngleA1 : D.AngleA2;
        const double change = i == 1 ? R.change.MomentumChange1 : R.change.MomentumChange2;
        const double theta = pdof - approach - 90;
        const PicturePoint p = D.view.ToPicture(i == 1 ? D.C1() : D.C2());
        const double length = change / ImpulseDivisor * D.view.CoordinateScale * zoom;
        const double rad = theta / 180 * M_PI;
        const PicturePoint tip{p.x + length * std::sin(rad), p.y + length * std::cos(rad)};
        canvas.SetWidth(ConfiguredLineWidth() + 1);
        canvas.Line(p, tip, Qb(i == 1 ? 10 : 11));
        canvas.Arrowhead(tip, theta - 180, 5, 3.4, D.view.CoordinateScale * zoom,
                         Palette(i == 1 ? palette::Vehicle1 : palette::Vehicle2));
        canvas.SetWidth(ConfiguredLineWidth());
    }
    if (!D.AnalyticalModeOn) {
        for (int i = 1; i <= 2; ++i) {
            const Rgb colour = D.CrsFile[size_t(i)].isEmpty() ? Palette(i == 1 ? palette::Vehicle1 : palette::Vehicle2)
                                                              : Palette(palette::Foreground);
            const FootprintExtents e = footprintOf(i);
            // Each footprint stands at its point, turned by the heading the point and the
            // impact point give: none where either has no position.
            const int impact = i == 1 ? 3 : 4, approach = i, departure = i == 1 ? 5 : 6;
            if (pointPlaced(approach) && pointPlaced(impact))
                canvas.Footprint(D.view.ToPicture(i == 1 ? D.V1() : D.V2()), i == 1 ? D.AngleA1 : D.AngleA2, e, colour);
            if (pointPlaced(departure) && pointPlaced(impact))
                canvas.Footprint(D.view.ToPicture(i == 1 ? D.V3() : D.V4()), i == 1 ? D.AngleA3 : D.AngleA4, e, colour);
        }
    } else if (D.SpnLoaded[2] && drawsFrom({box::A4, box::S4})) {
        // Vehicle 2's departure as its motion analysis gives it.
        const std::optional<DiagramPoint> head = VectorFreeEnd(D.C2(), D.AngleA4, D.SpeedV4, false);
        if (head) {
            const PicturePoint a = D.view.ToPicture(D.C2()), b = D.view.ToPicture(*head);
            canvas.SetWidth(ThinPen);
            canvas.SetStyle(DrawStyle::DashDot);
            canvas.Line(a, b, Palette(palette::Foreground));
            canvas.SetStyle(DrawStyle::Solid);
            canvas.SetWidth(ConfiguredLineWidth());
            canvas.Circle(b, D.view.Fixed(twips::PointCircleRadius), Palette(palette::Foreground));
        }
    }
}

// ---- Closing stage -----------------------------------------------------------------------------------

void frmDigitalMomentum::closingStage(DlmCanvas& canvas) {
    programServices().yieldEvents();  // a redraw asked for here waits for this one (serialised)
    if (D.SpnLoaded[1] || D.SpnLoaded[2]) AnimateMotionPaths(canvas);
    for (int k = 1; k <= 2; ++k) {
        const size_t v = size_t(k);
        if (D.CrsFile[v].isEmpty() || !pointPlaced(k == 1 ? 3 : 4)) continue;
        D.CrsVehicle = std::int16_t(k);
        D.CurrentVehicle = std::int16_t(k);
        VehicleDrawAngle = k == 1 ? D.AngleA1 : D.AngleA2;
        const PicturePoint at = D.view.ToPicture(k == 1 ? D.C1() : D.C2());
        VehicleDrawX = at.x;
        VehicleDrawY = at.y;
        DrawDiagramVehicles(canvas);
    }
    Picture1->update();
    // Both files are written whole at the end of the redraw (each through a
    // temporary file), so a failed redraw never leaves half a file; a file that
    // cannot be written is lost without a message, as a drawing file is.
    canvas.FinishCad();
}

}  // namespace molvane::dlm
