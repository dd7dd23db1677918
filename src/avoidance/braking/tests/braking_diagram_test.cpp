#include "avoidance/braking/braking_diagram.h"

#include <gtest/gtest.h>

#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "core/surface.h"
#include "support/molvane_test.h"

namespace molvane::bta {
namespace {

// The colour of the mark that starts at (x1, y1) in twips, as a picture of the design
// size records it.
std::optional<Rgb> ColourAt(const DrawingRecorder& rec, Primitive::Shape shape, double x1, double y1) {
    for (const Primitive& p : rec.primitives())
        if (p.shape == shape && std::abs(p.x1 - x1) < 1 && std::abs(p.y1 - y1) < 1) return p.colour;
    return std::nullopt;
}

// On either background the reaction paths, vehicle 2 and the numbers take the
// palette's colours; vehicle 1's braking stays red and the clear-distance marks
// magenta. Each number stands at its place.
class BrakingDiagram : public test::MolvaneTest {};

TEST_F(BrakingDiagram, PaletteColoursAndNumberPlaces) {
    const StandardColours qb = graphicsPalette().QbColorTable;
    std::array<QString, 18> numbers;
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = QStringLiteral("n%1").arg(i);
    for (bool blue : {true, false}) {
        const GraphColours pal = GraphPaletteFor(blue, qb);
        DrawingRecorder rec(11715, 7515);
        DrawBrakingDiagram(rec, numbers, pal);
        using S = Primitive::Shape;
        EXPECT_EQ(ColourAt(rec, S::Line, 60, 3510), pal[8]) << blue;        // reaction, left
        EXPECT_EQ(ColourAt(rec, S::Line, 6060, 3510), pal[8]) << blue;      // reaction, right
        EXPECT_EQ(ColourAt(rec, S::Line, 2040, 3510), (Rgb{255, 0, 0}));    // braking
        EXPECT_EQ(ColourAt(rec, S::Line, 5310, 3870), pal[9]) << blue;      // vehicle 2's path
        EXPECT_EQ(ColourAt(rec, S::Line, 9900, 2760), (Rgb{255, 0, 255}));  // clear distance
        EXPECT_EQ(ColourAt(rec, S::Text, 0, 3240), pal[1]) << blue;         // Label2 12
        EXPECT_EQ(ColourAt(rec, S::Text, 8700, 3240), pal[8]) << blue;      // Label2 16
        int shown = 0;
        for (const Primitive& p : rec.Of(S::Text)) {
            if (p.text == QStringLiteral("n12")) {
                EXPECT_NEAR(p.x1, 0, 1);
            }
            if (p.text == QStringLiteral("n1")) {
                EXPECT_NEAR(p.x1, 7020, 1);
            }
            if (p.text.startsWith(QLatin1Char('n'))) ++shown;
        }
        EXPECT_EQ(shown, 18);
    }
}

}  // namespace
}  // namespace molvane::bta
