#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <memory>

#include "core/drawing_recorder.h"
#include "core/input_rules.h"
#include "forms/picture_box.h"
#include "roadway/rail_circuits/rail_circuit_drawing.h"
#include "roadway/rail_circuits/rail_circuit_model.h"
#include "roadway/rail_circuits/rail_circuit_window.h"
#include "support/key_typing.h"
#include "support/molvane_test.h"
#include "support/open_window.h"

namespace molvane::erc {
namespace {

TEST(RailCircuitModel, FourActivationRules) {
    // Lefts in reference units; the picture unit of a full-size picture and of one unit.
    const struct {
        double p1, p2, v1, v2;
        bool activated;
    } cases[] = {
        {200, 598, 0, 0, true},
        {100, 598, 0, 0, false},
        {100, 598, 10, 0, true},
        {40.5, 598, 6, 0, true},
        {40, 598, 6, 0, false},
        {420, 598, 99, 0, false},
        {3, 570, 0, 20, false},
        {3, 560, 0, 20, true},
        {3, 300, 0, 0, true},
        {3, 180, 0, 99, false},
        // Exactly 4 M/H is not above 4 mph; 4.01 M/H is.
        {100, 598, 4 * 5280.0 / 3600, 0, false},
        {100, 598, 4.01 * 5280 / 3600, 0, true},
    };
    for (double unitX : {1.0, 11745.0 / 640 * 0.997, 0.37}) {
        for (const auto& k : cases)
            EXPECT_EQ(SignalsActivated(k.p1 * unitX, k.p2 * unitX, k.v1, k.v2, unitX), k.activated)
                << k.p1 << " " << k.p2 << " " << k.v1 << " " << k.v2 << " unit " << unitX;
    }
    EXPECT_EQ(PartnerOf(1), 3);
    EXPECT_EQ(PartnerOf(4), 2);
}

TEST(RailCircuitDrawing, VerdictAndTrainsAreDrawnWhereTheSceneSays) {
    StandardColours qb{};
    GraphColours palette{};
    palette[10] = Rgb{200, 0, 0};
    palette[9] = Rgb{100, 50, 0};
    for (int i = 0; i < 17; ++i) qb[size_t(i)] = Rgb{std::uint8_t(i), 1, 0};
    CircuitScene sc;
    sc.unitX = sc.unitY = 10;
    sc.left = {0, 2000, 3000, 2000, 3000};
    sc.activated = true;
    DrawingRecorder rec(6400, 4800);
    DrawRailCircuits(rec, sc, qb, palette);
    bool verdict = false, trainOne = false;
    for (const Primitive& p : rec.primitives()) {
        if (p.shape == Primitive::Shape::Text && p.text == "Signals Activated") verdict = p.colour == qb[13];
        // train 1's cab: (0, 1) to (10, 18) inside its picture at Left 2000, Top 970.
        if (p.shape == Primitive::Shape::Box && p.filledBox && p.x1 == 2000 && p.y1 == 980 && p.colour == qb[11])
            trainOne = true;
    }
    EXPECT_TRUE(verdict);
    EXPECT_TRUE(trainOne);
    // The circuit texts wrap, every line at the text's own left edge.
    int approachLines = 0;
    for (const Primitive& p : rec.primitives())
        if (p.shape == Primitive::Shape::Text && p.colour == palette[10] && p.y1 > 2580 * 4800 / 6075.0 - 1) {
            ++approachLines;
            EXPECT_NEAR(p.x1, 600 * 6400 / 11745.0, 1e-6) << p.text.toStdString();
        }
    EXPECT_GT(approachLines, 1);
}

class RailCircuitWindowTest : public test::MolvaneTest {
protected:
    static std::unique_ptr<frmAASHTO3> open() { return test::OpenWindow<frmAASHTO3>(900, 600); }
};

TEST_F(RailCircuitWindowTest, TypedSpeedShowsThePictureAndDraggingMovesTheTrainPair) {
    auto w = open();
    // The crossing shows from the start, the trains at their start places.
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_TRUE(w->Scene.verdict);
    EXPECT_FALSE(w->Scene.activated);
    EXPECT_TRUE(w->Label2(1)->text().startsWith("Train 1 [Grn] Speed ("));
    test::TypeIntoInput(*w, Speed1, QStringLiteral("10"));
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Scene.activated);
    const double ux = w->Scene.unitX, uy = w->Scene.unitY;
    ASSERT_GT(ux, 0);

    // Drag the strip picture of train 1 onto the island: both pictures move.
    const double x0 = 3 * ux + 5, y0 = 400 * uy + 5;
    ASSERT_EQ(w->TrainAt(x0, y0), 3);
    w->Picture1_MouseDown(1, x0, y0);
    w->Picture1_MouseMove(1, x0 + 197 * ux, y0);
    EXPECT_TRUE(w->Scene.activated);
    w->Picture1_MouseUp(1, x0 + 197 * ux, y0);
    EXPECT_EQ(w->DraggedTrain, 0);
    EXPECT_NEAR(w->Scene.left[1], w->Scene.left[3], 1e-9);
    EXPECT_TRUE(w->Scene.activated);
    // The press fixed the grip point: the picture lies 197 units on.
    EXPECT_NEAR(w->Scene.left[1], 200 * ux, 1);

    // Reset: the trains go back and are drawn there, the speeds stay.
    w->Command_Click(2);
    EXPECT_TRUE(w->Picture1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Scene.activated);
    EXPECT_NEAR(w->Scene.left[3], 3 * w->Scene.unitX, 1e-9);
    EXPECT_EQ(w->Label(Speed1)->caption(), "10");
    EXPECT_GT(w->Case.speed1.or0(), 0);
}

// A train speed below 0 is no speed: no verdict is drawn and the input says why; a
// speed again brings the verdict back.
TEST_F(RailCircuitWindowTest, SpeedBelowZeroDrawsNoVerdict) {
    auto w = open();
    for (int input : {Speed1, Speed2}) {
        test::TypeOver(*w, input, QStringLiteral("-1"));
        EXPECT_FALSE(w->Scene.verdict) << input;
        EXPECT_EQ(w->Label(input)->toolTip(), rule::MustNotBeBelowZero()) << input;
        DrawingRecorder rec(6400, 4800);
        DrawRailCircuits(rec, w->Scene, StandardColours{}, GraphColours{});
        for (const Primitive& p : rec.primitives()) EXPECT_FALSE(p.text.startsWith(QStringLiteral("Signals"))) << input;
        test::TypeOver(*w, input, QStringLiteral("10"));
        EXPECT_TRUE(w->Scene.verdict) << input;
        // A word is no speed either: the input says so and no verdict stands.
        test::TypeOver(*w, input, QStringLiteral("abc"));
        EXPECT_FALSE(w->Scene.verdict) << input;
        EXPECT_EQ(w->bindings().inputNote(input), "Not a number") << input;
        test::TypeOver(*w, input, QStringLiteral("10"));
        EXPECT_TRUE(w->Scene.verdict) << input;
        // Nor is a speed beyond any train's.
        test::TypeOver(*w, input, QStringLiteral("1e308"));
        EXPECT_FALSE(w->Scene.verdict) << input;
        EXPECT_EQ(w->bindings().inputNote(input), Bindings::NoPossibleResult()) << input;
        test::TypeOver(*w, input, QStringLiteral("10"));
        EXPECT_TRUE(w->Scene.verdict) << input;
    }
}

}  // namespace
}  // namespace molvane::erc
