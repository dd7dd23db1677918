// The graph of both units on the picture, its cursor read-out, freehand marks and the
// mouse buttons on the picture.

#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include "core/adf_request.h"
#include "core/anim_state.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "forms/animation_runner.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/two_unit/two_unit_window.h"

namespace molvane::tdmv {

// The layout is settled once the frames are hidden, before `coverRect()` is read, and again once
// the picture has its geometry and is shown, so callers draw only after this returns.
void frmTDMV::CoverWithPicture() {
    HideInputFrames();
    for (int f : {panel::Tables, panel::TableView, panel::Closure, panel::Graphics}) Frame(f)->hide();
    settleLayout();
    Picture1->setGeometry(coverRect());
    Picture1->raise();
    Picture1->show();
    settleLayout();
    Picture1->SetAutoRedraw(true);
}

// Stops a running animation before the picture is cleared and reused. The compass labels and both
// panels are hidden because they belong to other views on the same picture.
void frmTDMV::DrawTimeDistanceGraph() {
    if (runner_) runner_->stop();
    if (TextS) TextS->hide();
    CoverWithPicture();
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    panel360->hide();
    panelParallel->hide();
    for (int k = 1; k <= CompassPoints; ++k) CompassLabel(k)->hide();

    TwoUnitGraphCase g;
    g.timeAxis = !Option5(choice::GraphDistance)->isChecked();
    // A blank graph total and a typed 0 both read as 0 here, so neither gives the bands totals of
    // their own.
    const bool ownTotals = Inputs.graphTotal.or0() != 0;
    for (int u = 1; u <= 2; ++u) {
        const UnitResult& r = Result.unit(u);
        UnitBand& b = g.units[size_t(u - 1)];
        b.time = r.movedTime;
        b.distance = r.movedDistance;
        b.Vi = r.speedInitial.or0();
        b.Vf = r.speedFinal.or0();
        b.rate = r.acceleration;
        b.accelerating = r.motion == MotionAcceleration;
        // With a total of its own each band spans its unit's solved time or distance
        // (nothing while the units are not solved).
        if (ownTotals && Result.solved()) b.ownTotal = g.timeAxis ? r.time.or0() : r.distance.or0();
        const UnitMotionProfile profile = MotionProfileOf(r);
        // The profile is captured by value because it is local to this pass of the loop, while the
        // function is called later, during drawing. Distances count back from the end of the
        // motion: braking from 60 to 0 ft/s at 20 ft/s² over 90 ft in 3 s, 10 ft gives
        // sqrt(2·20·10)/20 = 1 s, and 150 ft gives 3 + 60/60 = 4 s.
        b.timeAtDistance = [profile](double d) { return TimeAtDistance(profile, d, RowTiming::EndsTogether); };
    }
    // The layout is kept because `Picture1_MouseMove` converts cursor positions with it.
    graphLayout_ = DrawUnitBands(*Picture1, g, graphMaxima, currentSettings(), graphicsPalette().GraphPalette);
    graphCaptions->showRows(graphLayout_.captions[0], graphLayout_.captions[1], graphicsPalette().GraphPalette[1],
                            Picture1->Width(), Picture1->Height());
    FitPlacedLabels(Picture1);
    readout->hide();
}

void frmTDMV::HideCursorReadout() {
    if (readout) readout->hide();
}

// Freehand marking sees each press first, and button 1 does nothing more. Button 2 pauses or
// resumes an animation; with none under way it repeats the graph if that was the last command,
// else starts the animation. Other buttons leave the picture.
void frmTDMV::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button == 1) return;
    if (button == 2) {
        // Without a runner the state counts as finished, so the `runner_` calls below are reached
        // only when one exists.
        const AnimState state = runner_ ? runner_->state() : AnimState::Finished;
        if (state == AnimState::Running) {
            runner_->pause();
        } else if (state == AnimState::Paused) {
            runner_->resume();
        } else if (LastCommand == cmd::GraphExecute) {
            DrawTimeDistanceGraph();
        } else {
            Command_Click(cmd::AnimationExecute);
        }
        return;
    }
    ReturnToInputs();
}

void frmTDMV::Picture1_MouseMove(int button, int, double x, double y) {
    if (FreehandMove(*Picture1, button, x, y)) return;
    // The read-out needs a drawn graph; while an animation view is on, the kept layout does not
    // describe the picture.
    if (graphicsPalette().EnhancedGraphics > 0 || ReadoutOff > 0 || AnimationViewOn > 0 || !graphLayout_.drawn) {
        HideCursorReadout();
        return;
    }
    const CursorReadout r =
        ReadUnitBands(x, y, Picture1->Width(), Picture1->Height(), graphLayout_, readout->sizes(), currentSettings());
    ShowSpeedCurveReadout(*readout, r, Picture1->Width(), Picture1->Height(), graphicsPalette().GraphPalette[1]);
}

void frmTDMV::ReturnToInputs() {
    if (runner_) runner_->stop();
    Picture1->Cls();
    Picture1->hide();
    panel360->hide();
    panelParallel->hide();
    HideCursorReadout();
    graphCaptions->clear();
    ShowInputFrames();
    if (adfRequest().AdfTargetIndex > 0)
        if (QRadioButton* o = Option15(adfRequest().AdfTargetIndex)) {
            // Blocks the button's signals, so this change does not run its click or toggle
            // handlers.
            const QSignalBlocker quiet(o);
            o->setChecked(false);
        }
    // A constant-velocity unit is counted from its two speeds alone, so entry starts at the
    // initial speed instead of Mu.
    Label_Click(Case.unit(1).motion == MotionConstant ? UnitLabelIndex(1, SpeedInitialInput)
                                                      : UnitLabelIndex(1, MuInput));
}

}  // namespace molvane::tdmv
