#pragma once
// The colours the drawings use: the sixteen standard colours, the graphics scheme's
// palette and the user's drawing colour. A file that draws includes this header and
// calls graphicsPalette(), not the whole program context.

#include <QtCore/QString>
#include <array>

#include "core/colour.h"

namespace molvane {

struct GraphicsPalette {
    GraphicsPalette();
    std::array<Rgb, 17> QbColorTable;  // 16 standard colours + dark red at 5
    std::array<Rgb, 19> GraphPalette{};
    double EnhancedGraphics = 0;  // 0: enhanced graphics on
    QString UserDrawColor;        // empty: the graphics scheme's colour
};

// That of the program context installed now (a test's own while its
// ScopedProgramContext lives).
GraphicsPalette& graphicsPalette();

}  // namespace molvane
