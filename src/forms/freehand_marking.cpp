#include "forms/freehand_marking.h"

#include <QtGui/QColor>
#include <cmath>

#include "core/colour.h"
#include "core/current_settings.h"
#include "core/graphics_palette.h"
#include "core/settings.h"
#include "forms/picture_box.h"

namespace molvane {

void FreehandPen::moveTo(double px, double py) {
    x = std::int32_t(std::nearbyint(px));
    y = std::int32_t(std::nearbyint(py));
}

void FreehandDown(PictureBox& pic, int button, double x, double y) {
    FreehandPen& pen = pic.freehandPen();
    pen.down = button == 1;
    if (pen.down) pen.moveTo(x, y);
}

void FreehandUp(PictureBox& pic) { pic.freehandPen().down = false; }

bool FreehandMove(PictureBox& pic, int button, double x, double y) {
    FreehandPen& pen = pic.freehandPen();
    if (button != 1 || !pen.down) return false;
    pic.SetAutoRedraw(false);
    const int width = currentSettings().CfgOpt[opt::LineWidth];
    pic.SetDrawWidth(width + 1);
    const QColor user(graphicsPalette().UserDrawColor);
    const Rgb colour = graphicsPalette().UserDrawColor.isEmpty() || !user.isValid()
                           ? graphicsPalette().GraphPalette[1]
                           : Rgb{std::uint8_t(user.red()), std::uint8_t(user.green()), std::uint8_t(user.blue())};
    pic.Line(pen.x, pen.y, x, y, colour);
    pic.SetDrawWidth(width);
    pen.moveTo(x, y);
    pic.update();
    return true;
}

}  // namespace molvane
