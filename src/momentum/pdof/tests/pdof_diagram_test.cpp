#include "momentum/pdof/pdof_diagram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/drawing_recorder.h"
#include "core/settings.h"

namespace molvane::pdof {
namespace {

// 800 x 600 pixels: 12000 x 9000 twips, so the grid unit s is 18.75 twips.
constexpr double S = 18.75;

StandardColours Standard() {
    StandardColours qb{};
    for (int i = 0; i < 17; ++i) qb[size_t(i)] = Rgb{std::uint8_t(10 * i), std::uint8_t(i), std::uint8_t(200 - i)};
    return qb;
}

struct Drawn {
    Settings settings;
    StandardColours qb = Standard();
    DrawingRecorder pic;
    DiagramResult result;
    explicit Drawn(DiagramCase d, bool blue = false) {
        settings.CfgOpt[opt::LineWidth] = 2;
        settings.CfgOpt[opt::BlueBackground] = blue ? 1 : 0;
        result = DrawPdofDiagram(pic, d, DiagramScheme{settings, qb});
        drawnCase = d;
    }
    DiagramCase drawnCase;
    std::vector<Primitive> lines() const { return pic.Of(Primitive::Shape::Line); }
    // The first line from (x1, y1) to (x2, y2), within a hundredth of a twip, in the
    // colour when one is given.
    const Primitive* find(double x1, double y1, double x2, double y2, std::optional<Rgb> colour = {}) const {
        for (const Primitive& p : pic.primitives())
            if (p.shape == Primitive::Shape::Line && std::fabs(p.x1 - x1) < 0.01 && std::fabs(p.y1 - y1) < 0.01 &&
                std::fabs(p.x2 - x2) < 0.01 && std::fabs(p.y2 - y2) < 0.01 && (!colour || p.colour == *colour))
                return &p;
        return nullptr;
    }
};

void ExpectLine(const Drawn& d, double x1, double y1, double x2, double y2, Rgb colour, DrawStyle style, int width,
                const char* what) {
    SCOPED_TRACE(what);
    const Primitive* p = d.find(x1, y1, x2, y2, colour);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->style, style);
    EXPECT_EQ(p->width, width);
}

// Equal approach momenta at right angles (P1 = P2 = 1000), vehicle 1 leaving along the
// base line, vehicle 2 straight up, each with its approach momentum.
DiagramCase RightAngle() {
    DiagramCase d;
    d.view = DiagramView::VectorSum;
    d.angle = {0, 180, 90, 0, 90};
    d.triangleAngle = {0, 0, 0, 0, 90};
    d.displaySpeed = {0, 10, 10, 10, 10};
    d.w1 = d.w2 = 100;
    return d;
}

TEST(PdofDiagramTest, VectorSumOfEqualMomentaAtRightAnglesFitsTheHeight) {
    const Drawn d(RightAngle());
    const Rgb v1 = d.result.palette[10], v2 = d.result.palette[9], fg = d.result.palette[1], grey = d.qb[9];
    // The height limit governs: k = 18 s x 25.0125 / 1000, vehicle 2's approach rises
    // 450.225 s from the base line at 468 s; the origin is on the margin at 16 s.
    const double pk = 450.225 * S, x0 = 16 * S, y0 = 468 * S, top = y0 - pk;
    EXPECT_NEAR(top, 17.775 * S, 1e-6);
    ExpectLine(d, x0, y0, x0 + pk, y0, v1, DrawStyle::Solid, 2, "vehicle 1 approach");
    ExpectLine(d, x0, y0, x0, top, v2, DrawStyle::Solid, 2, "vehicle 2 approach");
    ExpectLine(d, x0, top, x0 + pk, top, v1, DrawStyle::Dash, 1, "copy of vehicle 1 approach");
    ExpectLine(d, x0 + pk, top, x0 + pk, y0, v2, DrawStyle::Dash, 1, "copy of vehicle 2 approach");
    ExpectLine(d, x0 + pk, top, x0, y0, fg, DrawStyle::DashDotDot, 1, "approach resultant");
    ExpectLine(d, x0 + pk, y0, x0 + pk, y0, v1, DrawStyle::DashDot, 1, "vehicle 1 impulse (no length)");
    ExpectLine(d, x0, top, x0, top, v2, DrawStyle::DashDot, 1, "vehicle 2 impulse (no length)");
    ExpectLine(d, x0, y0, x0 + pk, y0 - 0, v1, DrawStyle::Solid, 2, "vehicle 1 departure");
    ExpectLine(d, x0 + pk, top, x0, y0, fg, DrawStyle::DashDotDot, 1, "departure resultant");
    // Vehicle 2's approach shows as vertical: no grey vertical on the margin.
    EXPECT_EQ(d.find(x0, y0, x0, top, grey), nullptr);
    // The head at vehicle 1's tip opens left (270): barbs 15 s at 250 and 290 degrees.
    const double bx = x0 + pk + 15 * S * std::sin(290 * M_PI / 180), by = y0 + 15 * S * std::cos(290 * M_PI / 180);
    ExpectLine(d, x0 + pk, y0, bx, by, v1, DrawStyle::Solid, 2, "barb at vehicle 1's tip");
    // Six heads of four lines, eighteen lines of the construction (one grey left out).
    EXPECT_EQ(d.lines().size(), 42u);
    EXPECT_EQ(d.drawnCase.triangleAngle[2], 90);
}

TEST(PdofDiagramTest, VectorSumWidthLimitAndLeaningApproach) {
    DiagramCase c = RightAngle();
    c.displaySpeed[1] = 30;  // P1 = 3 P2: the approach construction would be 891.194 s wide
    const Drawn wide(c);
    const double y0 = 468 * S;
    // Wider than the picture's 640 s, it is drawn smaller: from the left margin to the
    // right one, 16 s in from the edge.
    ExpectLine(wide, 16 * S, y0, 624 * S, y0, wide.result.palette[10], DrawStyle::Solid, 2, "width limit");

    // Vehicle 2's approach leaning left (cos A2 > 0): the origin moves right so its tip
    // stands on the margin, and the grey base runs from the margin to the origin. The
    // construction, from that tip to vehicle 1's, would run past the right edge at the
    // height limit's scale, so it takes the scale that fits it between the margins.
    c = RightAngle();
    c.angle[2] = 60;
    const Drawn lean(c);
    const double fW = 49.51078125 / (1000 + 1000 * 0.5), fH = 25.0125 / (1000 * std::sin(M_PI / 3));
    const double k = std::min(18 * S * std::min(fW, fH), 608 * S / 1500), x0 = 16 * S + 0.5 * 1000 * k;
    EXPECT_LT(k, 18 * S * std::min(fW, fH));
    ExpectLine(lean, 16 * S, y0, x0, y0, lean.qb[9], DrawStyle::Dot, 1, "grey base to the origin");
    ExpectLine(lean, x0, y0, 16 * S, y0 - std::sin(M_PI / 3) * 1000 * k, lean.result.palette[9], DrawStyle::Solid, 2,
               "vehicle 2 approach ends on the margin");

    // Leaning right (cos A2 < 0): the origin stays on the margin and grey lines run
    // along the top, beyond vehicle 1's tip on the base and up to the resultant's tip.
    c.angle[2] = 120;
    const Drawn right(c);
    const double rise = std::sin(M_PI / 3) * 1000 * k, xs = 16 * S, p1k = 1000 * k;
    const Rgb grey = right.qb[9];
    ExpectLine(right, xs, y0 - rise, xs + 0.5 * p1k, y0 - rise, grey, DrawStyle::Dot, 1, "top");
    ExpectLine(right, xs + p1k, y0, xs + 1.5 * p1k, y0, grey, DrawStyle::Dot, 1, "base beyond vehicle 1's tip");
    ExpectLine(right, xs + 1.5 * p1k, y0, xs + 1.5 * p1k, y0 - rise, grey, DrawStyle::Dot, 1, "up to the resultant");
}

// However the vectors lie, every line of the construction stands on the picture,
// departures included: a departure longer than the approach, one back to the left, a
// crossing (vehicle 1 from the left at 30, vehicle 2 from below, leaving at 20 and 60
// degrees).
TEST(PdofDiagramTest, VectorSumStandsOnThePictureWhateverTheVectors) {
    const struct {
        const char* what;
        double a2, a3, a4, v1, v2, v3, v4;
    } cases[] = {
        {"crossing, departures at 20 and 60", 270, 20, 60, 30, 20, 22, 25},
        {"departures faster than the approaches", 270, 20, 60, 30, 20, 60, 70},
        {"a departure back to the left", 270, 160, 60, 30, 20, 40, 10},
        {"vehicle 2 leaning left, fast", 60, 30, 80, 10, 40, 20, 30},
        {"vehicle 1 dominant", 90, 0, 90, 30, 10, 10, 10},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        DiagramCase c = RightAngle();
        c.angle[2] = t.a2;
        c.triangleAngle[3] = t.a3, c.triangleAngle[4] = t.a4;
        c.displaySpeed = {0, t.v1, t.v2, t.v3, t.v4};
        const Drawn d(c);
        ASSERT_FALSE(d.lines().empty());
        for (const Primitive& p : d.lines()) {
            for (double x : {p.x1, p.x2}) {
                EXPECT_GE(x, -1e-6);
                EXPECT_LE(x, 12000 + 1e-6);
            }
            for (double y : {p.y1, p.y2}) {
                EXPECT_GE(y, -1e-6);
                EXPECT_LE(y, 9000 + 1e-6);
            }
        }
    }
}

TEST(PdofDiagramTest, VectorSumLeavesTheAreaBlankWhenItCannotScale) {
    const struct {
        const char* what;
        double a2, v1, v2;
    } cases[] = {
        {"no approach momentum", 90, 0, 0},
        {"vehicle 2 approaching along the base line", 180, 10, 10},
        {"momentum beyond the number range", 90, 1e308, 1e308},
        {"not a number", 90, std::nan(""), 10},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        DiagramCase c = RightAngle();
        c.angle[2] = t.a2;
        c.displaySpeed[1] = t.v1, c.displaySpeed[2] = t.v2;
        c.w1 = c.w2 = t.v1 > 1e300 ? 1e308 : 100;
        const Drawn d(c);
        EXPECT_TRUE(d.lines().empty());
        ASSERT_FALSE(d.pic.primitives().empty());
        EXPECT_EQ(d.pic.primitives().front().shape, Primitive::Shape::Clear);
    }
}

TEST(PdofDiagramTest, ArrowHeadBringsThetaIntoOneTurnOnce) {
    const struct { double theta, head; } cases[] = {{725, 365}, {-400, -40}, {360, 0}, {90, 90}};
    for (const auto& t : cases) {
        DrawingRecorder pic;
        EXPECT_DOUBLE_EQ(DrawArrowHead(pic, 0, 0, t.theta, 0, 1, Rgb{}), t.head) << t.theta;
        EXPECT_EQ(pic.Of(Primitive::Shape::Line).size(), 4u);
    }
    // Head angle -90: the barbs open to the left, the arrow points right.
    DrawingRecorder pic;
    DrawHeadAtAngle(pic, 100, 100, -90, 2, Rgb{});
    const Primitive b = pic.Of(Primitive::Shape::Line).front();
    EXPECT_NEAR(b.x2, 100 - 30 * std::cos(20 * M_PI / 180), 1e-9);
}

DiagramCase Velocities(bool ready) {
    DiagramCase d;
    d.view = DiagramView::Velocities;
    d.angle = {0, 180, 270, 20, 60};
    d.speed = {0, 60, 30, 40, 20};
    d.omniReady = ready;
    return d;
}

TEST(PdofDiagramTest, VelocityVectorsFromTheCentreLongestAt230) {
    const Drawn d(Velocities(true));
    const double cx = 6000, cy = 4500, f = 230.0 / 60;
    // Vehicle 1 approaching from the left: its vector runs 230 s to the left of the
    // centre, its head at the centre pointing in.
    ExpectLine(d, cx, cy, cx - 230 * S, cy, d.result.palette[10], DrawStyle::Solid, 2, "V1");
    ExpectLine(d, cx, cy, cx, cy + 115 * S, d.result.palette[9], DrawStyle::Solid, 2, "V2");
    const double l3 = 40 * S * f;
    ExpectLine(d, cx, cy, cx + l3 * std::cos(M_PI / 9), cy - l3 * std::sin(M_PI / 9), d.qb[5], DrawStyle::Solid, 2,
               "V3 along its angle, up positive");
    const double l4 = 20 * S * f;
    ExpectLine(d, cx, cy, cx + l4 * 0.5, cy - l4 * std::sin(M_PI / 3), Rgb{192, 192, 0}, DrawStyle::Solid, 2, "V4");
    ExpectLine(d, cx, cy, cx + 15 * S * std::sin(290 * M_PI / 180), cy + 15 * S * std::cos(290 * M_PI / 180),
               d.result.palette[10], DrawStyle::Solid, 2, "V1's head at the centre");
    ASSERT_EQ(d.pic.Of(Primitive::Shape::Circle).size(), 1u);
    EXPECT_EQ(d.pic.Of(Primitive::Shape::Circle).front().colour, d.qb[12]);
    // The view leaves the working speeds and stored angles for the vector sum.
    EXPECT_EQ(d.drawnCase.displaySpeed, d.drawnCase.speed);
    EXPECT_EQ(d.drawnCase.triangleAngle, d.drawnCase.angle);

    const Drawn bare(Velocities(false));
    EXPECT_EQ(bare.lines().size(), 4u);  // no readiness: no heads
}

TEST(PdofDiagramTest, VelocityVectorsAllZeroKeepTheCircle) {
    DiagramCase c = Velocities(false);
    c.speed = {};
    c.liteReady1 = true;
    const Drawn d(c);
    EXPECT_EQ(d.pic.Of(Primitive::Shape::Circle).size(), 1u);
    EXPECT_EQ(d.lines().size(), 4u + 2 * 4u);  // zero-length lines and vehicle 1's two heads
}

// Vehicle 1 from the left at 30 ft/s leaving at right angles at 40 ft/s: delta-V 50,
// PDOF -53.13.
DiagramCase DeltaVCase() {
    DiagramCase d;
    d.view = DiagramView::DeltaV;
    d.angle = {0, 180, 0, 270, 0};
    d.speed = {0, 30, 0, 40, 0};
    d.deltaVAngle1 = 180 - (270 + 180);
    d.pdof1 = -std::atan2(4, 3) * 180 / M_PI;
    d.liteReady1 = true;
    return d;
}

TEST(PdofDiagramTest, DeltaVTriangleOfOneVehicle) {
    const Drawn d(DeltaVCase());
    // k = the smaller of (12000 - 1000) / 30 / 2 and (9000 - 1000) / 40 / 2 = 100.
    const double qx = 6000, qy = 4300;
    const Rgb contrast = d.qb[0];  // white background
    ExpectLine(d, qx - 3000, qy, qx, qy, d.qb[13], DrawStyle::Solid, 2, "approach");
    ExpectLine(d, qx, qy, qx + 3000, qy, contrast, DrawStyle::Dash, 1, "continuation");
    ExpectLine(d, qx, qy, qx, qy + 4000, d.qb[5], DrawStyle::Solid, 2, "departure");
    ExpectLine(d, qx, qy + 4000, qx + 3000, qy, d.result.palette[5], DrawStyle::Solid, 2, "delta-V");
    // The delta-V head's barbs run along (cos PDOF, sin PDOF), towards the tip T.
    const double a = 90 - d.drawnCase.pdof1;
    ExpectLine(d, qx, qy + 4000, qx + 15 * S * std::sin((a + 20) * M_PI / 180),
               qy + 4000 + 15 * S * std::cos((a + 20) * M_PI / 180), d.result.palette[5], DrawStyle::Solid, 2,
               "delta-V barb");
    EXPECT_EQ(d.lines().size(), 4u + 4 * 4u);
    const auto texts = d.pic.Of(Primitive::Shape::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, QStringLiteral("Vehicle 1"));
    EXPECT_NEAR(texts[0].x1, 600 * 12000 / 8175.0, 1e-6);
    EXPECT_NEAR(texts[0].y1, 2205 * 9000 / 5385.0, 1e-6);
    EXPECT_EQ(texts[0].colour, d.result.palette[10]);
    EXPECT_FALSE(d.result.labels[1].visible);
}

// A departure faster than the approach, leaving at a shallow angle, still ends inside
// the picture, as far out as the approach begins: the margin of 500 twips.
TEST(PdofDiagramTest, DeltaVDepartureFasterThanTheApproachStaysOnThePicture) {
    const struct {
        const char* what;
        double v3, angle1;
    } cases[] = {
        {"V3 40 back to the left", 40, -210}, {"V3 100 straight on", 100, 0}, {"V3 60 to the right", 60, -150}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        DiagramCase c = DeltaVCase();
        c.speed[3] = t.v3;
        c.deltaVAngle1 = t.angle1;
        const Drawn d(c);
        for (const Primitive& p : d.lines()) {
            for (double x : {p.x1, p.x2}) {
                EXPECT_GE(x, 0);
                EXPECT_LE(x, 12000);
            }
            for (double y : {p.y1, p.y2}) {
                EXPECT_GE(y, 0);
                EXPECT_LE(y, 9000);
            }
        }
        // The departure from the impact point ends on the margin it runs towards.
        std::optional<Primitive> departure;
        for (const Primitive& p : d.lines())
            if (std::fabs(p.x1 - 6000) < 0.01 && std::fabs(p.y1 - 4300) < 0.01 && p.colour == d.qb[5]) departure = p;
        ASSERT_TRUE(departure.has_value());
        EXPECT_NEAR(std::min(std::fabs(departure->x2 - 500), std::fabs(departure->x2 - 11500)), 0, 1e-6);
    }
}

TEST(PdofDiagramTest, DeltaVReadinessLabelsAndContrast) {
    const struct {
        const char* what;
        bool lite1, lite2, omni, blue;
        std::size_t lines, texts;
    } cases[] = {
        {"nothing ready", false, false, false, false, 0, 0},
        {"both vehicles", true, true, false, false, 40, 2},
        {"omni", false, false, true, true, 40, 2},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.what);
        DiagramCase c = DeltaVCase();
        c.speed = {0, 30, 20, 40, 10};
        c.deltaVAngle2 = -90;
        c.liteReady1 = t.lite1, c.liteReady2 = t.lite2, c.omniReady = t.omni;
        const Drawn d(c, t.blue);
        EXPECT_EQ(d.lines().size(), t.lines);
        EXPECT_EQ(d.pic.Of(Primitive::Shape::Text).size(), t.texts);
        EXPECT_EQ(d.result.labels[0].visible, t.texts > 0);
        if (t.lines) {
            const Primitive* cont = d.find(6000, 4300, 9000, 4300);
            ASSERT_NE(cont, nullptr);
            EXPECT_EQ(cont->colour, t.blue ? d.qb[16] : d.qb[0]);
        }
    }
    // No speeds at all: k = 0 and every element collapses onto its impact point.
    DiagramCase c = DeltaVCase();
    c.speed = {};
    const Drawn flat(c);
    for (const Primitive& p : flat.lines()) EXPECT_TRUE(std::isfinite(p.x1) && std::isfinite(p.y2));
    EXPECT_NE(flat.find(6000, 4300, 6000, 4300), nullptr);
}

TEST(PdofDiagramTest, PaletteButtonsSystemOrOwnColours) {
    const StandardColours qb = Standard();
    std::array<Rgb, 16> own{};
    own.fill(Rgb{1, 2, 3});
    const std::array<Rgb, 16> sc = PaletteButtonColours(true, own, qb);
    EXPECT_EQ(sc[4], qb[4]);
    EXPECT_EQ(sc[5], qb[6]);  // the table's extra dark red is not a button
    EXPECT_EQ(sc[15], qb[16]);
    EXPECT_EQ(PaletteButtonColours(false, own, qb), own);
}

}  // namespace
}  // namespace molvane::pdof
