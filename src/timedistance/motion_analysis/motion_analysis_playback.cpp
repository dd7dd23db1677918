// The motion-analysis animation as the window runs it: its views, the phase steps, the
// results panel of each phase, the timer and the sliders.
#include <QtCore/QTimer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "forms/control_colours.h"
#include "forms/picture_box.h"
#include "platform/beep.h"
#include "timedistance/motion_analysis/motion_analysis_controls.h"
#include "timedistance/motion_analysis/motion_analysis_window.h"

namespace molvane::man {

// ---- Animation ---------------------------------------------------------------------------------

PictureBox* frmManalysis::activePicture() const { return Picture1(ActivePicture == 1 ? 1 : 0); }

// Buttons 2 and 5 are coloured together so that both animation views agree: red once the last
// phase is reached, green before.
void frmManalysis::setPhaseButtonColour(bool last) {
    const QString style = last ? QStringLiteral("background-color: rgb(255, 85, 85);")
                               : QStringLiteral("background-color: rgb(85, 255, 85);");
    for (int i : {2, 5}) Command1(i)->setStyleSheet(style);
}

// Puts the chosen view on show and sets the running values back to before phase 1. Returns false
// when no animation view is chosen; the inputs are then shown again, the timer is stopped and
// nothing may be drawn. InitialSpeed and Extents are used as they stand, so they must already
// belong to the current case.
bool frmManalysis::RestartAnimation() {
    AnimationPhase = 1;
    QWidget* small = findChild<QWidget*>(QStringLiteral("animationColumn"));
    QWidget* large = findChild<QWidget*>(QStringLiteral("largeAnimation"));
    if (AnimationView != 1 && AnimationView != 2) {
        Frame(DataFrame)->hide();
        AnimationView = 0;
        StopAnimationTimer();
        small->hide();
        large->hide();
        for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->show();
        for (int i : {0, 1}) Picture1(i)->Cls();
        restoreInputViewSize();
        return false;
    }
    // Has to come before the panels are switched: the size is recorded only while the data screen
    // and both animation panels are hidden.
    keepInputViewSize();
    Frame(DataFrame)->hide();
    if (AnimationView == 1) {
        ActivePicture = 0;
        large->hide();
        for (int f = CommonFrame; f <= WheelFrame; ++f) Frame(f)->show();
        Frame(CommandFrame)->hide();
        small->show();
        const QSignalBlocker block(Slider(SmallSlider));  // a value held to the new maximum is no click
        Slider(SmallSlider)->setMaximum(Case.countInForce());
        Label_Click(PhaseCountInput);
    } else {
        ActivePicture = 1;
        small->hide();
        for (int f = CommonFrame; f <= CommandFrame; ++f) Frame(f)->hide();
        large->show();
        const QSignalBlocker block(Slider(LargeSlider));  // a value held to the new maximum is no click
        Slider(LargeSlider)->setMaximum(Case.countInForce());
    }
    settleLayout();  // the picture is drawn at the size it gets
    PictureBox* pic = activePicture();
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    const QString back =
        QStringLiteral("QGroupBox { background-color: %1; }").arg(ToQColor(graphicsPalette().GraphPalette[0]).name());
    for (int f : {StripFrame, PanelFrame}) Frame(f)->setStyleSheet(back);
    setPhaseButtonColour(false);
    StartAnimationScene(*pic, Scene, AnimationView,
                        SceneColours::From(graphicsPalette().GraphPalette, graphicsPalette().QbColorTable));
    // The running maxima are started from the extents of the whole run, not from 0.
    StartForwardPass(Animation, InitialSpeed, Extents.MaxDistance, Extents.MaxOffset);
    Animation.PhaseEndSpeed = 0;
    return true;
}

// Steps and draws the phase in AnimationPhase. The running values build on the phase before, so
// after a restart the phases have to be taken in order and once each. Callers move AnimationPhase
// themselves.
void frmManalysis::AnimatePhase() {
    if (TextS) TextS->hide();
    // A phase number past the count is how callers ask for a restart. RestartAnimation sets it
    // back to 1, which is why p is read only afterwards.
    if (AnimationPhase > Case.countInForce() && !RestartAnimation()) return;
    const int p = AnimationPhase;
    const MotionCase mc = PassCase();
    if (p < 1 || p > mc.count()) return;
    const double g = currentSettings().Gravity;
    StepPhaseForward(mc, p, Animation, g);
    DrawAnimationPhase(*activePicture(), Scene, mc, p, Animation, Extents, Options,
                       SceneColours::From(graphicsPalette().GraphPalette, graphicsPalette().QbColorTable));
    // Comes after the drawing because it replaces the phase's start speed with its end speed, and
    // before the results because they show the total time including this phase.
    ComputePhaseTime(mc, p, Animation, g);
    ShowPhaseResults(p);
    // Stored last, so that during the drawing the scene still holds the track angle of the phase
    // before.
    Scene.PreviousTrackAngle = Animation.TrackAngle;
}

void frmManalysis::ShowPhaseResults(int p) {
    const PhaseResultTexts t = PhaseResults(PassCase(), p, Animation, InitialSpeed, currentSettings());
    for (int i : {2, 5}) Command1(i)->setText(t.phaseCaption);
    const Rgb fg = graphicsPalette().GraphPalette[1];
    const QString colour = QStringLiteral("color: %1;").arg(ToQColor(fg).name());
    for (ControlArray<QLabel>* a : {&LabelP1, &LabelP2, &LabelL1, &LabelL2})
        for (int k : a->indices()) (*a)(k)->setStyleSheet(colour);
    for (int k = 1; k <= 32; ++k) {
        // Texts 11 and 12 are empty after phase 1; skipping them keeps the start speeds of the run
        // on the panel.
        if ((k == 11 || k == 12) && !t.startSpeeds) continue;
        LabelP1(k)->setText(t.values[std::size_t(k)]);
        LabelP2(k)->setText(t.values[std::size_t(k)]);
    }
    if (t.lastPhase) Beep();
}

void frmManalysis::Timer1_Timer() {
    // A tick only steps a run on show; one that outlives its run stops.
    PictureBox* pic = activePicture();
    if (AnimationView == 0 || !pic || !pic->isVisible()) {
        StopAnimationTimer();
        return;
    }
    // Advances first, then draws. A run of 3 phases is started at 4: this makes it 5, the restart
    // draws phase 1, and two more ticks draw 2 and 3, where the timer stops.
    ++AnimationPhase;
    AnimatePhase();
    if (AnimationPhase >= Case.countInForce()) {
        setPhaseButtonColour(true);
        StopAnimationTimer();
    }
}

void frmManalysis::Command1_Click(int index) {
    switch (index) {
        case 1:
        case 4:
            AnimationPhase = Case.countInForce() + 1;
            // The timer starts before the direct call because that call may already end the run.
            // With a single phase it stops the timer at once; in the reverse order the timer would
            // go on and restart the animation with every tick.
            Timer1->start(TimerMilliseconds);
            Timer1_Timer();
            break;
        case 3:
        case 6: {
            StopAnimationTimer();
            QSlider* slider = Slider(index == 6 ? 1 : 2);
            // Slider_Click leaves AnimationPhase one past the phase it drew last. After a slider
            // at 3 it is 4, so it goes back to 3 here and the increment below leads to phase 4
            // instead of skipping it. Setting the slider to 0 makes this correction happen once.
            if (slider->value() > 0) {
                const QSignalBlocker block(slider);
                slider->setValue(0);
                --AnimationPhase;
            }
            if (AnimationPhase <= 0) AnimationPhase = 1;
            ++AnimationPhase;
            if (AnimationPhase == Case.countInForce()) setPhaseButtonColour(true);
            AnimatePhase();
            break;
        }
        default:
            break;  // "Phase" only shows the phase
    }
}

void frmManalysis::Slider_Click(int index) {
    // The slider draws the run up to its phase at once: a running timer stops.
    StopAnimationTimer();
    QSlider* slider = Slider(index);
    AnimationPhase = Case.countInForce() + 1;
    AnimatePhase();
    {
        const QSignalBlocker block(slider);
        slider->setMaximum(Case.countInForce());
    }
    // Read after the maximum is set, which holds the value to the phase count: a slider left at 8
    // in a case of 5 phases gives 5. A larger value would make AnimatePhase restart in the middle
    // of the loop.
    const int v = slider->value();
    // The member itself is the counter because AnimatePhase reads it; phase 1 was drawn by the
    // restart above. The loop ends at v + 1, so the test below is true just when the last phase
    // has been drawn.
    for (AnimationPhase = 2; AnimationPhase <= v; ++AnimationPhase) AnimatePhase();
    if (AnimationPhase > Case.countInForce()) setPhaseButtonColour(true);
}

}  // namespace molvane::man
