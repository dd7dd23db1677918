#include "forms/freehand_marking.h"

#include <QtGui/QColor>
#include <cmath>
#include <cstdint>

#include "core/program_context.h"
#include "forms/picture_box.h"

namespace molvane {

void FreehandDown(int button, double x, double y) {
    ProgramContext& c = ctx();
    c.SketchOn = button == 1 ? 1 : 0;
    if (button != 1) return;
    c.SketchX = std::int32_t(std::nearbyint(x));
    c.SketchY = std::int32_t(std::nearbyint(y));
}

void FreehandUp() { ctx().SketchOn = 0; }

bool FreehandMove(PictureBox& pic, int button, double x, double y) {
    ProgramContext& c = ctx();
    if (button != 1 || c.SketchOn != 1) return false;
    pic.SetAutoRedraw(false);
    const int width = c.settings.CfgOpt[opt::LineWidth];
    pic.SetDrawWidth(width + 1);
    const QColor user(c.UserDrawColor);
    const Rgb colour = c.UserDrawColor.isEmpty() || !user.isValid()
                           ? c.GraphPalette[1]
                           : Rgb{std::uint8_t(user.red()), std::uint8_t(user.green()), std::uint8_t(user.blue())};
    pic.Line(c.SketchX, c.SketchY, x, y, colour);
    pic.SetDrawWidth(width);
    c.SketchX = std::int32_t(std::nearbyint(x));
    c.SketchY = std::int32_t(std::nearbyint(y));
    pic.update();
    return true;
}

}  // namespace molvane
