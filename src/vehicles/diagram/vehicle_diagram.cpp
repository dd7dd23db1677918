/*
 * Centres a plan view of a vehicle on a picture of any shape, draws it there and turns mouse and
 * key input into calls back to the window. VehicleDiagramPlacement yields the one centre and zoom
 * that both the outline and VehicleDiagramMarker use, so a marker keeps its place on the vehicle.
 * DrawVehicleDiagram takes the vehicle from the display file, which the window must have written
 * beforehand.
 */
#include "vehicles/diagram/vehicle_diagram.h"

#include <QtGui/QColor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <algorithm>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graph_scheme.h"
#include "core/graphics_palette.h"
#include "core/program_paths.h"
#include "forms/control_colours.h"
#include "forms/freehand_marking.h"
#include "forms/key_codes.h"
#include "forms/picture_box.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane {

namespace {
constexpr int CtrlQ = 17;
}  // namespace

// The smaller ratio wins so that both directions fit, and dividing half the size by the zoom makes
// the point land on the middle once it is multiplied back. For 19200 by 7200 the ratios are 30 and
// 15, so the zoom is 15 and the point (640, 240).
DiagramPlacement VehicleDiagramPlacement(double scaleWidth, double scaleHeight) {
    DiagramPlacement p;
    // The negated comparisons turn away NaN as well as zero and negative sizes, and returning here
    // keeps a zero zoom out of the divisions below.
    if (!(scaleWidth > 0) || !(scaleHeight > 0)) return p;  // nothing to place on
    p.zoom = std::min(scaleWidth / 640, scaleHeight / 480);
    p.x = scaleWidth / 2 / p.zoom;
    p.y = scaleHeight / 2 / p.zoom;
    return p;
}

VehicleDiagramPicture MakeVehicleDiagramPicture(QWidget* owner, std::function<void()> redraw,
                                                std::function<void()> leave) {
    VehicleDiagramPicture d;
    // Qt's parent chain owns both widgets: the picture belongs to the owner and the caption to the
    // picture, so hiding the picture hides its caption too.
    d.picture = new PictureBox(owner);
    d.picture->setMinimumSize(640, 400);
    d.caption = new QLabel(d.picture);
    d.caption->move(8, 8);
    d.picture->hide();
    // The handlers outlive this function, so they capture the widget pointer and not the local
    // struct.
    PictureBox* pic = d.picture;
    QObject::connect(pic, &PictureBox::MouseDown, owner,
                     [pic, redraw = std::move(redraw), leave = std::move(leave)](int button, int, double x, double y) {
                         FreehandDown(*pic, button, x, y);
                         if (button == 2)
                             redraw();
                         else if (button != 1)
                             leave();
                     });
    QObject::connect(pic, &PictureBox::MouseMove, owner,
                     [pic](int button, int, double x, double y) { FreehandMove(*pic, button, x, y); });
    return d;
}

// Feet times scale gives drawing units; y is subtracted because tops grow downwards. With zoom 10
// around (320, 240) and scale 25, the point (1.5, 2) goes to left 3575 and top 1900.
DiagramMarkerPlace VehicleDiagramMarker(const DiagramPlacement& at, double scale, const DiagramMarker& m) {
    return {(scale * m.x + at.x) * at.zoom, (at.y - scale * m.y) * at.zoom};
}

OutlineStatus DrawVehicleDiagram(PictureBox& picture, QLabel& caption, const QString& captionText, double scale,
                                 Rgb colour) {
    return DrawVehicleDiagram(picture, caption, captionText, scale, colour, VehicleDiagramOptions{});
}

OutlineStatus DrawVehicleDiagram(PictureBox& picture, QLabel& caption, const QString& captionText, double scale,
                                 Rgb colour, const VehicleDiagramOptions& options, DiagramMarkerPlace* markerPlace) {
    ApplyGraphicsScheme(picture, currentSettings(), graphicsPalette().QbColorTable, graphicsPalette().GraphPalette);
    picture.show();
    picture.raise();
    // The frames the window just hid leave their room to the picture: settle the
    // layout now so the vehicle is placed on the picture's final size.
    if (QWidget* owner = picture.parentWidget(); owner && owner->layout()) owner->layout()->activate();
    picture.SetAutoRedraw(true);
    picture.SetAutoRedraw(false);
    picture.ClearOverlay();

    const DiagramPlacement at = VehicleDiagramPlacement(picture.ScaleWidth(), picture.ScaleHeight());
    OutlineArgs args;
    args.tag = outline_tag::SMAC;
    args.vehicleFile = programPaths().programFile(VehicleDisplayName);
    // Heading 90 turns the front to the right, the direction in which VehicleDiagramMarker adds x.
    args.heading = 90;
    args.angleOffset = 0;
    args.drawDamage = options.drawDamage;
    args.scale = scale;
    args.x = at.x;
    args.y = at.y;
    args.verticalZoom = at.zoom;
    args.zoom = at.zoom;
    args.colour = colour;
    args.vehicleNumber = options.vehicleNumber;
    // Uses the same placement and scale as the outline; without a marker, markerPlace is left
    // untouched.
    if (options.marker) {
        const DiagramMarkerPlace m = VehicleDiagramMarker(at, scale, *options.marker);
        picture.Circle(m.left, m.top, 60, colour);
        if (markerPlace) *markerPlace = m;
    }
    const OutlineStatus status = DrawVehicleOutline(args, &picture);
    picture.update();

    const Rgb fg = graphicsPalette().GraphPalette[1];
    caption.setStyleSheet(QStringLiteral("color: %1").arg(ToQColor(fg).name()));
    caption.setText(captionText);
    caption.adjustSize();
    caption.raise();
    return status;
}

bool VehicleDiagramKeyPress(const QWidget& picture, const QWidget& window, int ascii,
                            const std::function<void(int)>& hide) {
    // Asks whether the picture would show once the window does, so the window itself need not be
    // on screen.
    if (!picture.isVisibleTo(&window)) return false;
    if (ascii == key::Escape || ascii == CtrlQ)
        hide(DiagramLeave);
    else if (ascii == key::Space)
        hide(DiagramKeep);
    else
        return false;
    return true;
}

}  // namespace molvane
