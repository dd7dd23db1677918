// The deceleration window's two graphs: the replay of the stop (with its letter
// columns, data panel and slow motion) and the time-distance graph, each on a picture
// over the whole window, with their cursor read-outs and mouse actions.

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "core/anim_state.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/large_picture.h"
#include "core/settings.h"
#include "forms/animation_runner.h"
#include "forms/calculator_picture.h"
#include "forms/cursor_overlay.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "forms/replay_panel_controls.h"
#include "forms/text_fit.h"
#include "forms/twips.h"
#include "timedistance/common/replay_graph.h"
#include "timedistance/common/replay_panels.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/deceleration/deceleration_window.h"

namespace molvane::tdd {

// ---- The pictures --------------------------------------------------------------------------

void frmTDDec::buildGraphs() {
    // Graph pictures over the whole window, hidden until a graph is drawn.
    for (int k : {ReplayPicture, TimeDistancePicture}) {
        // Each picture is a child of the page, so Qt deletes it with the window; the array index k
        // is the same number that data.ActiveGraph holds, which is how the mouse handlers find the
        // picture on show.
        auto* pic = Picture1.add(k, new PictureBox(page()));
        pic->hide();
        (k == ReplayPicture ? replayReadout_ : graphReadout_) = std::make_unique<CursorOverlay>(pic, 6);
        if (k == TimeDistancePicture) {
            tdCaptions_ = std::make_unique<SpeedCurveCaptions>(pic);
            Label26 = tdCaptions_->Label26;
            Label27 = tdCaptions_->Label27;
        }
        if (k == ReplayPicture) {
            for (int f = ReplayDataFrame; f <= LastReplayFrame; ++f) {
                auto* frame = Frame1.add(f, new QFrame(pic));
                frame->setAutoFillBackground(true);
                frame->hide();
                // The frames pass the mouse on, so the read-out and the buttons work over
                // them as over the drawing.
                frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            }
            // Of this layout only the frame number of each letter is used, to choose the parent of
            // its label, so empty colour tables are enough. showReplayPanels lays the panels out
            // again at the real picture size and with the real colours on every replay.
            const ReplayPanels design = ReplayPanelLayout(LargePictureWidth, LargePictureHeight, {}, {});
            for (int i = 1; i <= 37; ++i) Label3.add(i, new QLabel(Frame1(design.letters[size_t(i)].frame)));
            for (int i = 0; i <= 19; ++i) {
                Label5.add(i, new QLabel(Frame1(ReplayDataFrame)));
                Label6.add(i, new QLabel(Frame1(ReplayDataFrame)));
            }
        }
        // k is captured by value because the loop variable is gone by the time a click arrives.
        // The handlers leave this index unused and go by data.ActiveGraph.
        connect(pic, &PictureBox::MouseDown, this,
                [this, k](int b, int sh, double x, double y) { Picture1_MouseDown(k, b, sh, x, y); });
        connect(pic, &PictureBox::MouseMove, this,
                [this, k](int b, int sh, double x, double y) { Picture1_MouseMove(k, b, sh, x, y); });
    }
    // The window is the runner's parent and frees it, whereas replay_ is owned by its smart
    // pointer. Both are reused by every replay, which sets its own frame callback and case.
    runner_ = new AnimationRunner(this);
    replay_ = std::make_unique<ReplayGraph>();
}

// The window keeps ownership of the overlay. An index that is neither picture gives null, so the
// result needs a test before use.
CursorOverlay* frmTDDec::readout(int graph) const {
    return graph == ReplayPicture ? replayReadout_.get() : graph == TimeDistancePicture ? graphReadout_.get() : nullptr;
}

// ---- Graphs ----------------------------------------------------------------------------------

void frmTDDec::DrawDecelerationGraphs() {
    Settings& s = currentSettings();
    for (int f = ReplayDataFrame; f <= LastReplayFrame; ++f) Frame1(f)->hide();
    HideCursorLabels();
    TextS->hide();
    // Any active graph other than the time-distance one draws the replay, so k is a valid picture
    // index whatever data.ActiveGraph holds.
    const int k = data.ActiveGraph == TimeDistancePicture ? TimeDistancePicture : ReplayPicture;
    PictureBox* pic = Picture1(k);
    Picture1(k == ReplayPicture ? TimeDistancePicture : ReplayPicture)->hide();
    HideAllFrames();
    settleLayout();  // the panels just hidden give their room back first
    // coverRect is read only after the layout has settled; taken earlier, it could give the size
    // the page had with the input panels still on show.
    pic->setGeometry(coverRect());
    pic->SetAutoRedraw(true);
    pic->ClearOverlay();
    pic->Cls();
    pic->show();
    pic->raise();
    ApplyGraphicsScheme(*pic, s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    // For an unsolved case this holds the typed values, with 0 for a blank, so a speed can be
    // present here while the stopping distances taken from Result below are 0.
    const DecelerationEvent e = EventOf(Case, Result);
    if (k == TimeDistancePicture) {
        // The case and the layout are kept as members because Picture1_MouseMove reads values off
        // these curves long after this call has returned.
        tdCase_ = {e.T, e.D, e.Vi, e.Vf, e.f, s.Gravity};
        tdLayout_ = DrawSpeedCurves(*pic, tdCase_, s, graphicsPalette().GraphPalette);
        tdCaptions_->show(QStringLiteral("TD - Deceleration"), tdCase_, s, graphicsPalette().GraphPalette[1],
                          pic->Width(), pic->Height());
        data.GraphScaleX = tdLayout_.scaleX;
        data.GraphScaleY = tdLayout_.scaleY;
        // Element 0 is a filler that keeps the two tops at indices 1 and 2.
        data.Readout.SpeedTop = {0, tdLayout_.SpeedTop[0], tdLayout_.SpeedTop[1]};
        FitPlacedLabels(pic);
        pic->update();
        return;
    }
    ReplayCase rc;
    rc.Vi = e.Vi;
    rc.Vf = e.Vf;
    rc.f = e.f;
    rc.g = s.Gravity;
    rc.lateral = e.L;
    rc.eventTime = Result.stopTime.or0();
    rc.stopDistance = Result.stopDistance.or0();
    rc.swerveDistance = Result.swerveDistance.or0();
    rc.swerveReturnDistance = Result.swerveReturnDistance.or0();
    rc.swerveRadius = Result.swerveRadius.or0();
    rc.swerveTime = Result.swerveArcTime.or0();
    rc.swerveReturnTime = Result.swerveReturnArcTime.or0();
    rc.swerveSolved = Result.swerveSolved;
    rc.span = replaySpan_;
    rc.slowMotionPoint = data.SlowMotionPoint;
    double factor = slowMotion_;
    // A blank slow-motion entry arrives as 0 and means normal speed. The factor also divides the
    // elapsed time in the frame callback, so it must not stay 0.
    if (factor == 0) factor = 1;
    // Setup has to run first: it returns the replayed time T in seconds, and the scales and panel
    // values read next come from the state it leaves in replay_.
    const double T = replay_->Setup(*pic, rc, s, graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);
    data.GraphScaleX = replay_->scaleX();
    data.GraphScaleY = replay_->scaleY();
    showReplayPanels(*pic);
    const double span = T * factor;
    runner_->setFrame([this, pic, span, factor](double seconds, int) {
        Settings& st = currentSettings();
        // t is the time still to go and runs from T down to 0. With T = 3 s and a factor of 2 the
        // replay lasts 6 s; after 2 s on the clock, t = (6 - 2) / 2 = 2 s.
        const double t = (span - seconds) / factor;
        replay_->Frame(*pic, t, st);
        showReplayValues();
        pic->update();
        // True asks for another frame. Once the span is used up, Finish draws the end state, the
        // values are refreshed from it, and false ends the run.
        if (seconds < span) return true;
        replay_->Finish(*pic, st);
        showReplayValues();
        return false;
    });
    runner_->start();
}

void frmTDDec::showReplayPanels(PictureBox& pic) {
    const ReplayPanels p =
        ReplayPanelLayout(pic.Width(), pic.Height(), graphicsPalette().GraphPalette, graphicsPalette().QbColorTable);
    PlacePanelControls({Frame1, Label3, Label5, Label6}, {p.frames, p.background, p.letters, p.captions, p.values},
                       pic.Height(), font());
    showReplayValues();
}

void frmTDDec::showReplayValues() {
    // The bounds match the 20 value labels made in buildGraphs, so readouts must hold at least 20
    // texts.
    for (int i = 0; i <= 19; ++i) Label6(i)->setText(replay_->readouts[size_t(i)]);
}

void frmTDDec::HideCursorLabels() {
    replayReadout_->hide();
    graphReadout_->hide();
}

void frmTDDec::CloseGraph() {
    ShowInputFrames();
    // The test covers an active index that has no picture.
    if (PictureBox* p = Picture1(data.ActiveGraph)) p->hide();
    Label_Click(MuInput);
}

void frmTDDec::Picture1_MouseDown(int, int button, int, double x, double y) {
    // The pen of the graph on show, which the moves mark.
    if (PictureBox* p = Picture1(data.ActiveGraph)) FreehandDown(*p, button, x, y);
    if (button == 2) {
        // During a replay this button toggles between pause and resume. After the replay has
        // finished, or on the time-distance graph, it takes over the slow-motion entries and draws
        // the graph afresh.
        if (data.ActiveGraph == ReplayPicture && runner_->state() != AnimState::Finished) {
            if (runner_->state() == AnimState::Running)
                runner_->pause();
            else
                runner_->resume();
        } else {
            // Without a basis the replay keeps the span it had.
            takeSlowMotionPoint(true);
            slowMotion_ = data.slowMotion.or0();
            DrawDecelerationGraphs();
        }
    } else if (button != 1) {
        // Button 1 only sets the pen down, through FreehandDown above; any button other than 1 and
        // 2 closes the graph.
        CloseGraph();
    }
}

void frmTDDec::placeReplayReadout(const ReplayReadout& r) {
    CursorOverlay& o = *replayReadout_;
    o.setColour(graphicsPalette().GraphPalette[1]);
    // A null text marks a time or value that was not set for this cursor position; the distance is
    // passed every time.
    o.setTexts(r.timeSet ? &r.time : nullptr, r.distance, r.valueSet ? &r.value : nullptr);
    if (!r.inside) {
        HideCursorLabels();
        return;
    }
    // The first line always shows, and with a lateral distance every line.
    const bool lateral = Case.lateral.or0() > 0;
    for (int i = 1; i <= 6; ++i) {
        const auto& p = r.at[size_t(i)];
        const int x = TwipsToPixels(p[0]), y = TwipsToPixels(p[1]);
        // p holds left, top, right and bottom in twips. Odd lines are vertical, 1 pixel wide, and
        // even lines horizontal, 1 pixel high. At 15 twips to the pixel, an odd line from top 300
        // to bottom 1500 starts at pixel 20 and is 80 pixels high.
        const QRect at = i % 2 ? QRect(x, y, 1, TwipsToPixels(p[3]) - y) : QRect(x, y, TwipsToPixels(p[2]) - x, 1);
        o.setLine(i, at, r.line[size_t(i)] || i == 1 || lateral);
    }
    o.showLabels();
    o.moveLabels(r.timeLeft, r.timeTop, r.distanceTop, r.valueLeft, r.valueTop);
}

void frmTDDec::Picture1_MouseMove(int, int button, int, double x, double y) {
    const int k = data.ActiveGraph;
    PictureBox* pic = Picture1(k);
    if (!pic) return;
    // A move that draws with the pen is used up here, so the read-out does not follow the cursor
    // while marking.
    if (FreehandMove(*pic, button, x, y)) return;
    if (graphicsPalette().EnhancedGraphics > 0 || data.CursorMode > 0) return;
    if (k == ReplayPicture) {
        ReplayReadCase rc;
        const DecelerationEvent e = EventOf(Case, Result);
        rc.stopDistance = Result.stopDistance.or0();
        rc.Vi = e.Vi;
        rc.f = e.f;
        rc.g = currentSettings().Gravity;
        rc.lateral = e.L;
        // These are the scales stored by the last drawing; they turn the cursor position back into
        // distances and speeds, so they must belong to the picture on show.
        rc.sx = data.GraphScaleX;
        rc.sy = data.GraphScaleY;
        placeReplayReadout(ReadReplayPanels(x, y, pic->Width(), rc, replayReadout_->sizes(), currentSettings()));
        return;
    }
    if (k == TimeDistancePicture) {
        // The curves are read with the case and layout saved when they were drawn, while the
        // lateral distance comes from the current case.
        const CursorReadout r = ReadSpeedCurves(x, y, pic->Width(), pic->Height(), tdCase_, tdLayout_,
                                                Case.lateral.or0(), {}, currentSettings());
        ShowSpeedCurveReadout(*graphReadout_, r, pic->Width(), pic->Height(), graphicsPalette().GraphPalette[1]);
    }
}

}  // namespace molvane::tdd
