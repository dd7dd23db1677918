// frmSMAC's result view: the graphs of the latest engine run and the vehicle and damage
// views on ResultPicture, with the vehicle, graph and damage choices beside it, the
// slider and the typed time limit. The readers and the graph are the pure pieces of
// smac/results; this file binds them to the window's controls and state.

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>
#include <cmath>
#include <limits>

#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/program_paths.h"
#include "forms/animation_runner.h"
#include "forms/form_builder.h"
#include "forms/input_commands.h"
#include "forms/open_save_dialog.h"
#include "forms/picture_box.h"
#include "smac/deck/card_fields.h"
#include "smac/deck/vehicle_display.h"
#include "smac/results/animation_drawing.h"
#include "smac/results/damage_file.h"
#include "smac/results/result_graphs.h"
#include "smac/results/result_view.h"
#include "smac/window/result_views.h"
#include "smac/window/smac_window.h"
#include "vehicles/outline/outline.h"

namespace molvane::smac {

namespace {

// The exemplar and SMAC views: twips per foot for each step of the zoom; the SMAC view
// and a first view are drawn at 178. The slider's range for the vehicle views, with a
// tick every 10.
constexpr int ExemplarZoom = 178, SliderRange = 400, SliderTicks = 10;
constexpr double TwipsPerFootPerZoom = 3.5;
// The crush-file view and the damage profile: twips per foot.
constexpr int CrushViewScale = 625;

}  // namespace

void frmSMAC::buildGraphView(QWidget* p) {
    ResultFrame = new QGroupBox(QStringLiteral("smacMO Graphics"), p);
    // The picture, its slider and read-out fill the page; the choices stand beside them.
    auto* page = new QHBoxLayout(ResultFrame);
    auto* plot = new QVBoxLayout;
    page->addLayout(plot, 1);
    // The choices in their three frames: the vehicle, the graph, the damage views.
    auto* choices = new QWidget(ResultFrame);
    page->addWidget(choices);
    auto* frames = new QVBoxLayout(choices);
    frames->setContentsMargins(0, 0, 0, 0);
    const auto frame = [choices, frames](const QString& title) {
        auto* f = new QGroupBox(title, choices);
        frames->addWidget(f);
        return f;
    };
    GridBuilder vehicle(frame(QStringLiteral("Vehicle"))), g(frame(QStringLiteral("Graph")));
    GridBuilder damage(frame(QStringLiteral("Vehicle Damage")));
    frames->addStretch(1);
    ResultPicture = new PictureBox(ResultFrame);
    ResultPicture->setMinimumSize(420, 260);
    ResultPicture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    plot->addWidget(ResultPicture, 1);
    // The graph's time limit in output intervals, or the exemplar's zoom.
    Slider3 = new QSlider(Qt::Horizontal, ResultFrame);
    Slider3->setRange(0, SliderRange);
    Slider3->setTickInterval(SliderTicks);
    Slider3->setTickPosition(QSlider::TicksBelow);
    Slider3->setValue(ExemplarZoom);
    plot->addWidget(Slider3);
    // The read-out wraps rather than widen the page: the choices beside the picture
    // stay where they are whatever it says, and two lines are kept for it, so the
    // picture keeps its height too.
    ResultReadout = new QLabel(ResultFrame);
    ResultReadout->setWordWrap(true);
    ResultReadout->setMinimumHeight(2 * fontMetrics().lineSpacing());
    ResultReadout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plot->addWidget(ResultReadout);
    vehicle.options(Option3, {{1, QStringLiteral("V1")}, {2, QStringLiteral("V2")}});
    damage.options(
        Option4,
        {{1, QStringLiteral("Exemplar")}, {2, QStringLiteral("SMAC")}, {3, QString()}, {4, QStringLiteral("CRUSH")}});
    Option4(resultview::Crush)->setToolTip(QStringLiteral("Click to RESET vehicle file"));
    Option4(resultview::HeldCrushFile)->hide();
    g.options(Option5, {{graph::Distance, GraphCaption(graph::Distance)},
                        {graph::Heading, GraphCaption(graph::Heading)},
                        {graph::Velocity, GraphCaption(graph::Velocity)},
                        {graph::YawVelocity, GraphCaption(graph::YawVelocity)},
                        {graph::Acceleration, GraphCaption(graph::Acceleration)},
                        {graph::DeltaV, GraphCaption(graph::DeltaV)}});
    Check7 = new QCheckBox(QStringLiteral("Timed"), ResultFrame);
    g.span(Check7);
    bindings().addInput(g, {rin::SliderLimit, InputUnit::None, &results_->sliderLimit, InputField::Kind::Cell},
                        QStringLiteral("Time limit (intervals)"),
                        QStringLiteral("The graph ends at this output interval"));
    // The switch of the damage of cards 80 and 85 stands with the damage views it
    // changes, its tip its only caption.
    Check12 = new QCheckBox(ResultFrame);
    Check12->setToolTip(QStringLiteral("Toggles Card 80/85 Damage"));
    damage.span(Check12);
    Option3.onClick([this](int i) { Option3_Click(i); });
    Option4.onClick([this](int i) { Option4_Click(i); });
    Option5.onClick([this](int i) { Option5_Click(i); });
    connect(Check7, &QCheckBox::clicked, this, [this] { Check7_Click(); });
    connect(Check12, &QCheckBox::clicked, this, [this] { Check12_Click(); });
    // The code's own moves of the slider are made with its signals blocked.
    connect(Slider3, &QSlider::valueChanged, this, [this](int v) { Slider3_Change(v); });
    connect(Slider3, &QSlider::sliderReleased, this, [this] { Slider3_Click(); });
    ResultFrame->hide();

    auto* runner = new AnimationRunner(this);
    runner->setInterval(10);
    runner->setMaxFrames(std::numeric_limits<int>::max());
    runner->setFrame([this](double seconds, int) {
        if (!results_->graph || !ResultPicture) return false;
        results_->graph->drawUntil(*ResultPicture, seconds);
        ResultReadout->setText(results_->graph->readout());
        return !results_->graph->finished();
    });
    results_->graphRunner = runner;
}

// ---- Graphs and damage views --------------------------------------------------------------------

void frmSMAC::DrawResultGraphs() {
    results_->graphRunner->stop();
    results_->graph.reset();
    scanDatasets();
    if (!State.AnimationViewOn) DrawResultView();
}

void frmSMAC::scanDatasets() {
    ResultViews& r = *results_;
    for (int v = 0; v < 2; ++v) {
        r.pva[std::size_t(v)] = ReadPvaFile(programPaths().ProgramFolder, v == 0 ? Vehicle1PvaName : Vehicle2PvaName);
        r.extremes[std::size_t(v)] = ScanPva(r.pva[std::size_t(v)]);
        r.endTime[std::size_t(v)] = r.pva[std::size_t(v)].empty() ? 0 : r.pva[std::size_t(v)].back().t;
    }
}

void frmSMAC::DrawResultView() {
    ResultViews& r = *results_;
    State.GraphViewOn = true;
    State.SceneViewOn = State.AnimationViewOn = false;
    showResultView(false);
    if (State.GraphType < 1) {
        // The vehicle views zoom with the slider; the SMAC view and a first view at 178.
        const QSignalBlocker block(Slider3);
        Slider3->setRange(0, SliderRange);
        if (State.GraphItem < 1 || State.DamageViewKind == 2) Slider3->setValue(ExemplarZoom);
    }
    if (State.GraphItem < 1) State.GraphItem = 1;
    const int v = std::clamp(State.GraphItem, 1, 2);
    ShownVehicle = v;
    if (Option3(v)) Option3(v)->setChecked(true);
    showChosenView();
    PictureBox& s = *ResultPicture;
    ApplyGraphicsScheme(s, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    s.Cls();
    const double W = s.ScaleWidth(), H = s.ScaleHeight();
    State.GraphOrigin = {W / 2, H / 2};
    const Rgb vehicleColour = graphicsPalette().GraphPalette[v == 2 ? 9 : 10];
    ResultReadout->clear();
    const int kind = State.GraphType >= 1 ? 0 : State.DamageViewKind;
    if (kind == 1 || kind == 2) {
        // The vehicle as modelled, its damage profile over it in the SMAC view.
        VehicleShape shape = ShapeOf(Case, v);
        const double twipsPerFoot = TwipsPerFootPerZoom * Slider3->value();
        const double f = twipsPerFoot / UnitsPerFoot;
        AnimationColours colours{graphicsPalette().GraphPalette, graphicsPalette().QbColorTable, ShapeColour};
        std::vector<DamageRow> damage;
        if (kind == 2) {
            SplitDamageFile();
            damage = ReadVehicleDamageFile(programPaths().ProgramFolder, v);
        }
        DrawAnimatedVehicle(s, shape, VehicleFrame{v, W / 2, H / 2, 0, 0, kind == 2 ? 1 : 0}, f, colours, damage,
                            Case.DeckValues[field::DELPSO], nullptr);
        if (Check12->isChecked()) {
            // The crush profile of the side the damage code names, over the vehicle.
            State.CurrentVehicle = v;
            State.DrawDamage = 1;
            if (WriteVehicleDisplayFile() && State.DrawDamage) {
                OutlineArgs o;
                o.tag = outline_tag::LM;
                o.vehicleFile = QDir(programPaths().ProgramFolder).filePath(VehicleDisplayName);
                o.heading = 90;
                o.drawDamage = true;
                o.scale = twipsPerFoot;
                o.x = W / 2;
                o.y = H / 2;
                o.colour = vehicleColour;
                o.vehicleNumber = v;
                DrawVehicleOutline(o, &s);
            }
        }
        DrawCgMarker(s, W / 2, H / 2, W, H, v, ShapeColour, graphicsPalette().GraphPalette,
                     graphicsPalette().QbColorTable);
        ResultReadout->setText(State.VehicleNames[std::size_t(v - 1)].isEmpty()
                                   ? QStringLiteral("Vehicle %1").arg(v)
                                   : State.VehicleNames[std::size_t(v - 1)]);
    } else if (kind == 3 || kind == 4) {
        // A crush vehicle file, asked for when none is held.
        QString& file = vehicleFiles_[std::size_t(v - 1)];
        if (QFileInfo(file).size() < 1) {
            file = Dialog({true, QStringLiteral("PlenkaV File"), QStringLiteral("PlenkaV (*.crs) files|*.crs"),
                           QStringLiteral("CRS")});
            // A Cancel leaves the name the next deck's header gives.
            if (!file.isEmpty()) dialogFileName_ = file;
        }
        if (QFileInfo(file).size() > 0) {
            OutlineArgs o;
            o.tag = QStringLiteral("LM");
            o.vehicleFile = file;
            o.heading = 90;
            o.drawDamage = true;
            o.scale = CrushViewScale;
            o.x = W / 2;
            o.y = H / 2;
            o.colour = ShapeColour;
            o.vehicleNumber = v;
            DrawVehicleOutline(o, &s);
            DrawCgMarker(s, W / 2, H / 2, W, H, v, ShapeColour, graphicsPalette().GraphPalette,
                         graphicsPalette().QbColorTable);
            ResultReadout->setText(QStringLiteral("Vehicle %1  -  ").arg(v) + file);
        }
    }
    DrawCentreLines(s, W, H, graphicsPalette().GraphPalette, currentSettings().CfgOpt[opt::LineWidth]);
    if (State.GraphType < 1) return;

    // The graph: the time axis of the latest scan, stopped at the typed limit.
    GraphFrame frame;
    frame.width = W, frame.height = H;
    frame.endTime = r.endTime[std::size_t(v - 1)];
    frame.range = GraphRange(State.GraphType, r.extremes[std::size_t(v - 1)]);
    frame.dtprno = Case.DeckValues[field::DTPRNO];
    frame.sliderLimit = r.sliderLimit.given() ? r.sliderLimit.or0() : 1e300;
    r.graphRunner->stop();
    r.graph = std::make_unique<ResultGraph>(r.pva[std::size_t(v - 1)], State.GraphType, v, frame,
                                            graphicsPalette().GraphPalette, vehicleColour, currentSettings());
    r.graph->drawTicks(s);
    if (Check7->isChecked()) {
        // The timed replay: paced on the window's clock, never waiting in a loop.
        r.graphRunner->start();
        return;
    }
    r.graph->drawAll(s);
    ResultReadout->setText(r.graph->readout());
}

void frmSMAC::showChosenView() {
    // The ticks say what is drawn: a run opens on the exemplar view whatever was ticked
    // before it, and a tick left standing on another view would draw nothing when
    // clicked, being ticked already.
    const int kind = State.GraphType >= 1 ? 0 : State.DamageViewKind;
    if (kind >= 1 && kind <= 4)
        CheckQuietly(Option4(kind == resultview::Crush ? resultview::HeldCrushFile : kind));
    else
        UncheckQuietly(Option4);
    if (State.GraphType >= 1)
        CheckQuietly(Option5(State.GraphType));
    else
        UncheckQuietly(Option5);
}

void frmSMAC::Option3_Click(int index) {
    State.GraphItem = ShownVehicle = index;
    if (!State.AnimationViewOn) DrawResultView();
}

void frmSMAC::Option4_Click(int index) {
    State.DamageViewKind = index;
    State.GraphType = 0;
    UncheckQuietly(Option5);
    // "CRUSH" forgets the vehicle's crush file, so the view asks for one anew.
    if (index == 4) {
        if (State.GraphItem >= 1) vehicleFiles_[std::size_t(std::clamp(State.GraphItem, 1, 2) - 1)].clear();
        State.DamageViewKind = 3;
    }
    DrawResultView();
}

void frmSMAC::Option5_Click(int index) {
    State.GraphType = index;
    State.DamageViewKind = 0;
    UncheckQuietly(Option4);
    // A new graph shows the whole run: the limit is vehicle 1's end in output intervals.
    results_->graphRunner->stop();
    results_->graph.reset();
    scanDatasets();
    const double dt = Case.DeckValues[field::DTPRNO];
    results_->sliderLimit = dt > 0 && std::isfinite(results_->endTime[0] / dt)
                                ? Quantity(std::nearbyint(results_->endTime[0] / dt))
                                : Quantity();
    bindings().setBound(rin::SliderLimit, results_->sliderLimit);
    showSliderLimit();
    if (!State.AnimationViewOn) DrawResultView();
}

void frmSMAC::Check12_Click() {
    if (State.GraphViewOn && State.GraphType < 1) DrawResultView();
}

void frmSMAC::showSliderLimit() {
    const Quantity& limit = results_->sliderLimit;
    if (!limit.given() || !std::isfinite(limit.or0())) return;
    const int n = int(std::clamp(std::nearbyint(limit.or0()), 0.0, 1e9));
    const QSignalBlocker block(Slider3);
    Slider3->setRange(0, std::max(SliderRange, n));
    Slider3->setTickInterval(std::max(SliderTicks, int(std::nearbyint(n / 40.0))));
    Slider3->setValue(n);
}

void frmSMAC::Slider3_Change(int value) {
    if (!State.GraphViewOn) return;
    if (State.GraphType >= 1) {
        // Dragged: the graph to the slider's interval, from the datasets already read.
        results_->sliderLimit = Quantity(value);
        bindings().setBound(rin::SliderLimit, results_->sliderLimit);
    }
    DrawResultView();
}

void frmSMAC::Slider3_Click() {
    if (State.GraphViewOn) {
        if (State.GraphType < 1)
            DrawResultView();
        else
            DrawResultGraphs();
    } else if (State.AnimationViewOn) {
        PlayAnimation();
    }
}

void frmSMAC::Check7_Click() {
    if (State.GraphViewOn && State.GraphType >= 1) DrawResultView();
}

}  // namespace molvane::smac
