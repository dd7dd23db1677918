// The window's graph of the chain: speed over time and over distance of events 1 to
// the current one, beside the inputs (ScreenState 1) or over the whole window (2),
// with freehand marks and the cursor read-out.

#include <QtWidgets/QLineEdit>

#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "forms/text_fit.h"
#include "forms/twips.h"
#include "timedistance/common/speed_curve_readout.h"
#include "timedistance/multi_events/multi_events_window.h"

namespace molvane::tdme {

PhaseChainCase MultipleEventsWindow::graphCase(int presentation, double windowHeight) const {
    PhaseChainCase gc;
    gc.g = currentSettings().Gravity;
    gc.presentation = presentation;
    gc.windowHeight = windowHeight;
    const int n = std::max(Case.CurrentEvent, 1);
    // Left to right in time: events from the first, surfaces from the last entered.
    for (int k = 0; k < n; ++k) {
        const EventData& e = Case.event(surfaces() ? n - k : k + 1);
        gc.phases.push_back({e.EventTime, e.EventDistance, e.EventSpeedInitial, e.EventSpeedFinal, e.EventDragFactor});
    }
    // The speed scale starts from the chain's first speed entered: the initial speed
    // of event 1, or the final speed of surface 1.
    gc.referenceSpeed = surfaces() ? Case.event(1).EventSpeedFinal : Case.event(1).EventSpeedInitial;
    gc.firstSpeedFormattedLast = surfaces();
    return gc;
}

void MultipleEventsWindow::DrawEventsGraph() {
    if (ScreenState < 1) {
        ShowMainFrames();
        return;
    }
    if (ScreenState == 1) {
        ShowMainFrames();
        GraphPictureIndex = 0;
    } else {
        HideMainFrames();
        GraphPictureIndex = 1;
        if (TextS) TextS->hide();
    }
    PictureBox* pic = Picture1(GraphPictureIndex);
    settleLayout();  // the panels just hidden or shown settle first
    if (GraphPictureIndex == 1) {
        pic->setGeometry(coverRect());
        pic->raise();
    }
    pic->show();
    settleLayout();  // the graph is drawn at the size the picture gets
    pic->SetAutoRedraw(true);
    pic->Cls();
    ApplyGraphicsScheme(*pic, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    const PhaseChainCase gc = graphCase(ScreenState, PixelsToTwips(height()));
    graphLayout_ = DrawPhaseChain(*pic, gc, currentSettings(), graphicsPalette().GraphPalette);
    SpeedCurveCaptions& rows = *graphCaptions[size_t(GraphPictureIndex)];
    if (ScreenState == 1) {
        rows.clear();
    } else {
        const QString title =
            surfaces() ? QStringLiteral("TD Multiple Surfaces") : QStringLiteral("TD Multiple Events");
        const PhaseChainCaptions texts = ChainCaptions(title, gc, currentSettings());
        rows.showRows(texts.upper, texts.lower, graphicsPalette().GraphPalette[1], pic->Width(), pic->Height());
        FitPlacedLabels(pic);
    }
    readout->hide();
}

void MultipleEventsWindow::Picture1_MouseDown(int index, int button, int, double x, double y) {
    if (PictureBox* p = Picture1(index)) FreehandDown(*p, button, x, y);  // the left button starts a mark
    if (button == 1) return;
    if (button == 2)
        DrawEventsGraph();
    else
        ToggleGraph();
}

void MultipleEventsWindow::Picture1_MouseMove(int index, int button, int, double x, double y) {
    if (index != GraphPictureIndex) return;
    PictureBox* pic = Picture1(index);
    if (FreehandMove(*pic, button, x, y)) return;  // marks, not a read-out
    // The read-out follows the pointer on the graph over the whole window.
    if (index != 1 || button != 0) return;
    const CursorReadout r = ReadPhaseChain(x, y, pic->Width(), graphLayout_, readout->sizes(), currentSettings());
    ShowSpeedCurveReadout(*readout, r, pic->Width(), pic->Height(), graphicsPalette().GraphPalette[1]);
}

}  // namespace molvane::tdme
