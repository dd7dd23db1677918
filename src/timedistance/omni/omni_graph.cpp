// The omni window's graph of the event: speed over time and over distance, drawn over
// the window's panels, with freehand marks and the cursor read-out; a click of the
// right button draws it again, any other but the left one closes it.

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <cmath>

#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "forms/cursor_overlay.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/omni/omni_window.h"

namespace molvane::tcb {

// Picture1 has to exist before the captions and the read-out, as both are built on it. It starts
// hidden and appears when DrawEventGraph runs.
void frmTCB::buildGraph(QBoxLayout* root) {
    Picture1 = new PictureBox(this);
    Picture1->setMinimumSize(781, 501);  // 11715 x 7515 twips
    root->addWidget(Picture1);
    Picture1->hide();
    captionRows_ = std::make_unique<SpeedCurveCaptions>(Picture1);
    readout_ = std::make_unique<CursorOverlay>(Picture1, 4);
    connect(Picture1, &PictureBox::MouseDown, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseDown(b, sh, x, y); });
    connect(Picture1, &PictureBox::MouseMove, this,
            [this](int b, int sh, double x, double y) { Picture1_MouseMove(b, sh, x, y); });
}

// The factor changes sign for an acceleration, so 0.3 goes to the curves as -0.3, and at constant
// speed the final speed is the initial one. An event without a time of its own falls back on the
// formula time.
SpeedCurveCase frmTCB::graphCase() const {
    SpeedCurveCase gc;
    gc.time = Event.time > 0 ? Event.time : solution.formula.time;
    gc.distance = Event.distance;
    gc.Vi = Event.initial;
    gc.Vf = EventMode == ConstantSpeed ? gc.Vi : Event.final;
    gc.factor = EventMode == Acceleration ? -Event.factor : Event.factor;
    gc.g = currentSettings().Gravity;
    gc.accelerating = EventMode == Acceleration;
    return gc;
}

void frmTCB::DrawEventGraph() {
    Settings& s = currentSettings();
    Picture1->show();
    settleLayout();
    if (TextS) TextS->hide();
    // The picture is cleared and the read-out hidden before the event is checked, so an event that
    // cannot be drawn leaves an empty panel, not the last curve.
    Picture1->SetAutoRedraw(true);
    Picture1->Cls();
    ApplyGraphicsScheme(*Picture1, s, graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    readout_->hide();
    const SpeedCurveCase gc = graphCase();
    // An event without a time (or with a scale that is not finite) draws nothing.
    if (!(gc.time > 0) || !std::isfinite(gc.time) || !std::isfinite(gc.distance) || !std::isfinite(gc.Vi) ||
        !std::isfinite(gc.Vf)) {
        captionRows_->clear();
        return;
    }
    // Indexed by EventMode; a mode outside 1 to 3 takes the deceleration title.
    static const char* const titles[] = {"", "TD - Acceleration", "TD - Deceleration", "TD - Constant Speed"};
    layout_ = DrawFramedSpeedCurves(*Picture1, gc, *captionRows_,
                                    QString::fromLatin1(titles[EventMode >= 1 && EventMode <= 3 ? EventMode : 2]), s,
                                    graphicsPalette().GraphPalette);
}

void frmTCB::CloseGraph() {
    Picture1->hide();
    readout_->hide();
    showMainFrames();
    {
        // With its signals blocked, clearing Option4 here runs none of the slots connected to it.
        const QSignalBlocker block(Option4);
        Option4->setChecked(false);
    }
    // The entry goes back to the factor, or to the distance while the factor's label is hidden.
    Label_Click(Label(FactorInput)->isHidden() ? DistanceInput : FactorInput);
}

// The freehand code sees each press first. Button 1 does nothing more here, so that a mark can be
// drawn without closing the graph.
void frmTCB::Picture1_MouseDown(int button, int, double x, double y) {
    FreehandDown(*Picture1, button, x, y);
    if (button == 2)
        DrawEventGraph();
    else if (button != 1)
        CloseGraph();
}

// A move that the freehand code takes shows no read-out. Otherwise the numbers come from the event
// as it is now and the layout of the last drawing, so the two must belong together.
void frmTCB::Picture1_MouseMove(int button, int, double x, double y) {
    if (FreehandMove(*Picture1, button, x, y)) return;
    if (graphicsPalette().EnhancedGraphics > 0 || CursorHold > 0) return;
    ShowFramedSpeedCurveReadout(*readout_, *Picture1, x, y, graphCase(), layout_, currentSettings(),
                                graphicsPalette().GraphPalette[1]);
}

}  // namespace molvane::tcb
