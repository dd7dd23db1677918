#include "avoidance/common/avoidance_graph_view.h"

#include "core/program_context.h"
#include "forms/animation_runner.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "forms/twips.h"
#include "timedistance/common/cursor_overlay.h"

#include "core/number_format.h"

#include <algorithm>
#include <cmath>

namespace molvane {

namespace {
// One frame every 10 ms; the positions come from the clock, not from the count.
constexpr int FrameInterval = 10;
constexpr int ReadoutLines = 6;
}  // namespace

AvoidanceGraphView::AvoidanceGraphView(QWidget* window, PictureBox* picture)
    : pic_(picture), runner_(std::make_unique<AnimationRunner>(window)) {
    runner_->setInterval(FrameInterval);
    for (int f = 0; f <= 6; ++f) {
        auto* frame = Frame1.add(f, new QFrame(picture));
        frame->setAutoFillBackground(true);
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->hide();
    }
    Frame1(0)->setToolTip(QStringLiteral("Click on Graphics (Above) to Return"));
    for (int i = 1; i <= 37; ++i) Label3.add(i, new QLabel(Frame1(1)));
    for (int i = 0; i < BandGridCells; ++i) {
        Label5.add(i, new QLabel(Frame1(0)));
        Label6.add(i, new QLabel(Frame1(0)));
    }
    readout_ = std::make_unique<CursorOverlay>(picture, ReadoutLines);
}

AvoidanceGraphView::~AvoidanceGraphView() { runner_->stop(); }

bool AvoidanceGraphView::running() const { return runner_->state() != AnimState::Finished; }

void AvoidanceGraphView::stop() {
    runner_->stop();
    ctx().AnimationState = AnimState::Finished;
}

void AvoidanceGraphView::start(std::shared_ptr<const BandGraphProvider> provider, const int* cursorMode) {
    ProgramContext& c = ctx();
    // Runs never nest: a run still going ends before the next begins.
    runner_->stop();
    provider_ = std::move(provider);
    cursorMode_ = cursorMode;
    if (!provider_) return;
    pic_->SetAutoRedraw(false);
    pic_->Cls();
    pic_->SetAutoRedraw(true);
    ApplyGraphicsScheme(*pic_, c.settings, c.QbColorTable, c.GraphPalette);
    pic_->Cls();
    graph_.Setup(*pic_, *provider_, c.settings, c.GraphPalette, c.QbColorTable);
    layoutPanels();
    readout_->setColour(c.GraphPalette[1]);
    hasRun_ = true;
    c.AnimationState = AnimState::Running;
    runner_->setFrame([this](double seconds, int) { return frame(seconds); });
    runner_->start();
}

bool AvoidanceGraphView::frame(double seconds) {
    ProgramContext& c = ctx();
    const double duration = provider_->duration();
    graph_.Frame(*pic_, duration - seconds, c.settings);
    showValues();
    pic_->update();
    if (seconds <= duration) return true;
    graph_.Finish(*pic_, c.settings, c.settings.CfgOpt[opt::LineWidth]);
    pic_->SetAutoRedraw(true);
    showValues();
    pic_->update();
    c.AnimationState = AnimState::Finished;
    return false;
}

void AvoidanceGraphView::pauseOrReplay() {
    ProgramContext& c = ctx();
    if (!running()) {
        if (hasRun_ && provider_) start(provider_, cursorMode_);
        return;
    }
    if (runner_->state() == AnimState::Running) {
        runner_->pause();
        c.AnimationState = AnimState::Paused;
    } else {
        runner_->resume();
        c.AnimationState = AnimState::Running;
    }
}

void AvoidanceGraphView::showValues() {
    for (int i = 0; i < BandGridCells; ++i) Label6(i)->setText(graph_.values[size_t(i)]);
}

void AvoidanceGraphView::layoutPanels() {
    const ProgramContext& c = ctx();
    const BandTexts captions = provider_->captions();
    const bool split = !captions[20].isEmpty();
    const BandPanels p =
        BandPanelLayout(pic_->Width(), pic_->Height(), provider_->letters(), c.GraphPalette, c.QbColorTable, split,
                        provider_->style());
    const auto px = [](const BandPanelRect& r) {
        return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), std::max(1, TwipsToPixels(r.width)),
                     std::max(1, TwipsToPixels(r.height)));
    };
    const double ky = pic_->Height() / 7515;
    const double pitch = 240 * ky;
    const auto line = [&](const BandPanelRect& r) {
        QRect at = px(r);
        at.setBottom(std::max(at.top(), TwipsToPixels(r.top + pitch) - 1));
        return at;
    };
    std::vector<TextRoom> texts, letters;
    for (int i = 0; i < BandGridCells; ++i) {
        if (i == 20 && !split) continue;
        texts.push_back({captions[size_t(i)], line(p.captions[size_t(i)]).size()});
        texts.push_back({QStringLiteral("-8888.8888"), line(p.values[size_t(i)]).size()});
    }
    for (int i = 1; i <= 37; ++i)
        if (!p.letters[size_t(i)].text.isEmpty())
            letters.push_back({p.letters[size_t(i)].text, line(p.letters[size_t(i)].at).size()});
    const int wanted = std::max(7, int(std::lround(11 * ky)));
    const QFont font = FontToFit(pic_->font(), wanted, texts);
    QFont letterFont = pic_->font();
    letterFont.setBold(true);
    letterFont = FontToFit(letterFont, wanted, letters);
    const auto style = [](QLabel* l, Rgb colour) {
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent").arg(ToQColor(colour).name()));
    };
    for (int f = 0; f <= 6; ++f) {
        QFrame* frame = Frame1(f);
        frame->setGeometry(px(p.frames[size_t(f)]));
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, ToQColor(c.GraphPalette[0]));
        frame->setPalette(pal);
    }
    for (int i = 1; i <= 37; ++i) {
        const BandPanels::Letter& l = p.letters[size_t(i)];
        QLabel* label = Label3(i);
        if (l.text.isEmpty()) {
            label->hide();
            continue;
        }
        label->setParent(Frame1(l.frame));
        label->setText(l.text);
        label->setFont(letterFont);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(line(l.at));
        style(label, l.colour);
        label->show();
    }
    for (int f = 1; f <= 6; ++f) {
        QFrame* frame = Frame1(f);
        frame->resize(frame->width(), std::max(frame->height(), frame->childrenRect().bottom() + 1));
    }
    for (int i = 0; i < BandGridCells; ++i) {
        if (i == 20 && !split) {
            Label5(i)->hide();
            Label6(i)->hide();
            continue;
        }
        Label5(i)->setText(captions[size_t(i)]);
        Label5(i)->setFont(font);
        Label5(i)->setGeometry(line(p.captions[size_t(i)]));
        style(Label5(i), p.captionColours[size_t(i)]);
        Label5(i)->show();
        Label6(i)->setFont(font);
        Label6(i)->setGeometry(line(p.values[size_t(i)]));
        style(Label6(i), c.GraphPalette[9]);
        Label6(i)->show();
    }
    showValues();
    for (int f = 0; f <= 6; ++f) Frame1(f)->show();
}

void AvoidanceGraphView::mouseMove(int button, double x, double y) {
    if (FreehandMove(*pic_, button, x, y)) return;
    const ProgramContext& c = ctx();
    if (!hasRun_ || c.EnhancedGraphics > 0 || (cursorMode_ && *cursorMode_ >= 1)) return;
    BandReadCase rc;
    rc.maxDistance = provider_->maxDistance();
    rc.readoutSpeed = provider_->readoutSpeed();
    rc.lateral = provider_->lateral();
    rc.sx = graph_.scaleX();
    rc.sy = graph_.scaleY();
    rc.lateralLinesFollow = provider_->style().lateralLinesFollow;
    const LabelSizes sizes = readout_->sizes();
    const BandReadout r = ReadBands(x, y, pic_->Width(), rc, sizes.height, sizes.width, sizes.speedWidth, c.settings);
    readout_->setColour(c.GraphPalette[1]);
    const QString empty;
    QString time;
    const QString* timeText = &empty;
    if (provider_->style().timeReadout) {
        // A time that cannot be formed leaves the label as it stands.
        const std::optional<double> t = provider_->readoutTime(r.toGo, r.band);
        timeText = nullptr;
        if (t && std::isfinite(*t)) {
            double shown = *t;
            time = FmtSeconds(shown, c.settings).text;
            timeText = &time;
        }
    }
    readout_->setTexts(timeText, r.distance, r.valueSet ? &r.value : nullptr);
    readout_->moveLabels(r.left, r.spacerTop, r.distanceTop, r.valueLeft, r.valueTop);
    for (int i = 1; i <= ReadoutLines; ++i) {
        const auto& l = r.line[size_t(i)];
        const QRect px(TwipsToPixels(std::min(l[0], l[2])), TwipsToPixels(std::min(l[1], l[3])),
                       std::max(1, TwipsToPixels(std::abs(l[2] - l[0]))),
                       std::max(1, TwipsToPixels(std::abs(l[3] - l[1]))));
        readout_->setLine(i, px, r.inside);
    }
    if (r.inside)
        readout_->showLabels();
    else
        readout_->hide();
}

}  // namespace molvane
