#pragma once
// The vehicle diagram both vehicle windows show: the plan view of the vehicle in the
// display file "Vdisplay.si5" drawn across a picture, its caption in the top corner,
// and freehand marking on it. A window hides its own frames, writes the display file
// and then draws through DrawVehicleDiagram; the picture itself (made by
// MakeVehicleDiagramPicture) handles the mouse the same way in both windows:
//   left button   marks freehand (the next drawing removes the marks),
//   right button  draws the diagram again,
//   other buttons leave the diagram.

#include <QtCore/QString>
#include <functional>
#include <optional>

#include "core/colour.h"
#include "vehicles/outline/outline.h"

class QLabel;
class QWidget;

namespace molvane {

class PictureBox;

// Where the vehicle goes: the reference point (x, y) in drawing units and the zoom
// (picture units per drawing unit) for a picture of the given scale size. The vehicle
// sits in the picture's middle, and 640 by 480 drawing units fit the picture, so a
// vehicle up to 25 ft long at 25 units a foot is seen whole whatever the window's
// shape. On a 4:3 picture this is the zoom width / 640 and the point (320, 240).
struct DiagramPlacement {
    double x = 0, y = 0, zoom = 0;
};
DiagramPlacement VehicleDiagramPlacement(double scaleWidth, double scaleHeight);

// The picture of a diagram and its caption label, made as children of `owner` and
// hidden. `redraw` runs on a right click, `leave` on any button but left and right.
struct VehicleDiagramPicture {
    PictureBox* picture = nullptr;
    QLabel* caption = nullptr;
};
VehicleDiagramPicture MakeVehicleDiagramPicture(QWidget* owner, std::function<void()> redraw,
                                                std::function<void()> leave);

// Shows `picture` in front, clears it in the graphics scheme and draws the vehicle of
// the display file just written, with the scale (drawing units per foot) and colour
// argument the window passes; the caption label shows `captionText` in the graph's
// foreground colour. The drawing is not kept for repainting, so freehand marks and
// the vehicle both go with the next drawing.
OutlineStatus DrawVehicleDiagram(PictureBox& picture, QLabel& caption, const QString& captionText, double scale,
                                 Rgb colour);

// A point fixed on the vehicle, in feet from its centre of gravity: x towards its front
// (to the right on the diagram), y towards its left (up the diagram); and where it lies
// on a diagram placed at `at` with `scale` drawing units per foot (twips from the
// picture's top-left corner).
struct DiagramMarker {
    double x = 0, y = 0;
};
struct DiagramMarkerPlace {
    double left = 0, top = 0;
};
DiagramMarkerPlace VehicleDiagramMarker(const DiagramPlacement& at, double scale, const DiagramMarker& m);

// What a window may add to the diagram: the vehicle number handed to the outline, its
// crush profile, and a marker point drawn as a circle of 60 twips in the vehicle's
// colour (the SMAC window's). `markerPlace`, when given, receives where it went.
struct VehicleDiagramOptions {
    int vehicleNumber = 1;
    bool drawDamage = false;
    std::optional<DiagramMarker> marker;
};
OutlineStatus DrawVehicleDiagram(PictureBox& picture, QLabel& caption, const QString& captionText, double scale,
                                 Rgb colour, const VehicleDiagramOptions& options,
                                 DiagramMarkerPlace* markerPlace = nullptr);

// The codes a diagram key hands the window's hide routine: leave the diagram, or keep it.
inline constexpr int DiagramLeave = 4, DiagramKeep = 2;

// A key pressed in a window with a diagram: while `picture` shows in `window`, Esc
// and Ctrl+Q call hide(DiagramLeave) and the space bar hide(DiagramKeep), and the key
// is swallowed (true).
// Any other key, or any key while the diagram is not shown, is the window's (false).
bool VehicleDiagramKeyPress(const QWidget& picture, const QWidget& window, int ascii,
                            const std::function<void(int)>& hide);

}  // namespace molvane
