// The picture's mouse: dragging the point labels (press, move and release, no system
// drag), freehand marks, the refresh on the right button and the centring on the first
// movement after the load.

#include <QtGui/QColor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QLabel>
#include <cmath>
#include <cstdint>

#include "forms/freehand_marking.h"
#include "forms/picture_box.h"
#include "momentum/digital/dlm_window.h"

namespace molvane::dlm {

namespace {

// The stored point of point label k (1 V1, 2 V2, 3 C1, 4 C2, 5 V3, 6 V4): its
// vertical (X) and horizontal (Y) fields; null for another index.
std::pair<double*, double*> PointFields(DigitalMomentumData& d, int k) {
    switch (k) {
        case 1:
            return {&d.V1PointX, &d.V1PointY};
        case 2:
            return {&d.V2PointX, &d.V2PointY};
        case 3:
            return {&d.C1PointX, &d.C1PointY};
        case 4:
            return {&d.C2PointX, &d.C2PointY};
        case 5:
            return {&d.V3PointX, &d.V3PointY};
        case 6:
            return {&d.V4PointX, &d.V4PointY};
        default:
            return {nullptr, nullptr};
    }
}

int MouseButtonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

void frmDigitalMomentum::Label25_MouseDown(int index, int, double x, double y) {
    if (D.AnalyticalModeOn) return;  // the labels cannot be dragged in analytical mode
    DragLabelIndex = index;
    // The grab offset inside the label, whole twips with halves to even; the vertical
    // one negated (the label measures downward, the picture upward).
    DragOffsetX = std::int16_t(std::clamp(std::nearbyint(x), -32768.0, 32767.0));
    DragOffsetY = std::int16_t(std::clamp(-std::nearbyint(y), -32768.0, 32767.0));
    Dragging = true;
}

void frmDigitalMomentum::Picture1_DragDrop(double x, double y) {
    if (D.AnalyticalModeOn) return;
    const double z = ZoomFactor();
    const double h = (x - DragOffsetX) / z - D.view.OriginX / z;  // the point's horizontal (Y) field
    const double v = (y - DragOffsetY) / z - D.view.OriginY / z;  // its vertical (X) field
    if (std::isfinite(h) && std::isfinite(v)) {
        if (const auto [x, yField] = PointFields(D, DragLabelIndex); x) {
            *x = v;
            *yField = h;
        }
    }
    RedrawMomentumDiagram();
}

bool frmDigitalMomentum::eventFilter(QObject* watched, QEvent* e) {
    const int index = Label25.indexOf(watched);
    if (index < 0) return Form::eventFilter(watched, e);
    auto* label = static_cast<QLabel*>(watched);
    constexpr double twips = 15;
    // The labels get other events too (paint, enter, resize): only the mouse cases cast.
    switch (e->type()) {
        case QEvent::MouseButtonPress: {
            auto* me = static_cast<QMouseEvent*>(e);
            dragGrab_ = me->position();
            Label25_MouseDown(index, MouseButtonCode(me->button()), me->position().x() * twips,
                              me->position().y() * twips);
            if (Dragging) label->raise();
            return true;
        }
        case QEvent::MouseMove: {
            // The label follows the pointer while it is dragged.
            auto* me = static_cast<QMouseEvent*>(e);
            if (Dragging && DragLabelIndex == index && me->buttons() != Qt::NoButton)
                label->move((label->mapToParent(me->position()) - dragGrab_).toPoint());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(e);
            if (Dragging && DragLabelIndex == index) {
                Dragging = false;
                // Dropped on the picture or on another label: either way the drop point is
                // the picture point under the pointer.
                const QPointF px = label->mapTo(Picture1, me->position());
                Picture1_DragDrop(Picture1->UnitsX(px.x() * TwipsPerPixel), Picture1->UnitsY(px.y() * TwipsPerPixel));
            }
            return true;
        }
        default:
            break;
    }
    return Form::eventFilter(watched, e);
}

void frmDigitalMomentum::Picture1_MouseDown(int button, int, double x, double y) {
    if (button == 1) {
        FreehandDown(*Picture1, 1, x, y);
        Picture1->setToolTip(QString());
    } else if (button == 2) {
        Picture1->setToolTip(QString());
        RedrawMomentumDiagram();  // removes the freehand marks
    }
}

void frmDigitalMomentum::Picture1_MouseMove(int button, int, double x, double y) {
    if (D.AfterLoad) {
        // The first movement over the picture after the load centres the diagram.
        D.CentringAfterLoad = true;
        D.LoadingDefaults = false;
        D.AnalyticalMode = D.AnalyticalModeOn ? 1 : 0;
        centerAction();
        D.AfterLoad = false;
        D.CentringAfterLoad = false;
    }
    FreehandMove(*Picture1, button, x, y);
}

}  // namespace molvane::dlm
