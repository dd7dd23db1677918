#include "smac/scene/scene_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <set>
#include <utility>
#include <vector>

#include "core/colour.h"
#include "core/drawing_recorder.h"
#include "core/graphics_palette.h"
#include "smac/deck/deck_units.h"
#include "smac/scene/scene_plan.h"

namespace molvane::smac {
namespace {

TEST(SceneModel, ZoomSliderTable) {
    const std::pair<int, double> cases[] = {{0, 1}, {1, 1.5}, {7, 5}, {10, 10}, {-4, 1.0 / 3}, {-10, 0.1}};
    for (const auto& [slider, zoom] : cases) EXPECT_DOUBLE_EQ(SceneZoomFor(slider, 99), zoom) << slider;
    EXPECT_EQ(SceneZoomFor(11, 2.5), 2.5);  // beyond the table: the zoom stays
    EXPECT_EQ(SceneZoomFor(-11, 2.5), 2.5);
}

TEST(SceneModel, FitScaleTakesTheFarthestCoordinate) {
    FieldValues deck{};
    EXPECT_EQ(FitSceneScale(deck), 500);  // all 0
    deck[field::XREST2] = -62;
    deck[field::XCP10] = 10;
    EXPECT_DOUBLE_EQ(FitSceneScale(deck), 50);
    FieldValues y{};
    y[field::YBP2] = 112;
    EXPECT_DOUBLE_EQ(FitSceneScale(y), 50);
    FieldValues single{};
    single[field::XCP20] = 5;  // 620 would be larger than 500
    EXPECT_EQ(FitSceneScale(single), 500);
    single[field::YCP20] = std::nan("");  // no number takes no part
    EXPECT_EQ(FitSceneScale(single), 500);
    // A plan smaller than the fit's extents gives its own half size; a larger one keeps
    // the extents.
    EXPECT_DOUBLE_EQ(FitSceneScale(deck, 1550, 9000), 25);
    EXPECT_DOUBLE_EQ(FitSceneScale(y, 9000, 2800), 25);
    EXPECT_DOUBLE_EQ(FitSceneScale(deck, 9000, 9000), 50);
    // A vehicle's reach counts with its coordinates, 0 among them; a boundary point has
    // none: vehicle 2's rest X of -62 ft with a reach of 10 ft is 72 ft out.
    EXPECT_DOUBLE_EQ(FitSceneScale(deck, 3100, 5600, {0, 10}), 3100.0 / 72);
    EXPECT_DOUBLE_EQ(FitSceneScale(FieldValues{}, 3100, 5600, {31, 0}), 100);
    EXPECT_DOUBLE_EQ(FitSceneScale(y, 3100, 5600, {20, 20}), 50);  // the boundary's 112 ft across
}

TEST(SceneModel, LoadScalesLengthsAndKeepsHeadings) {
    FieldValues deck{};
    deck[field::XCP10] = 20, deck[field::YCP10] = -10, deck[field::PSI10] = 370;
    deck[field::YBP1] = 3;
    const ScenePositionArray p = LoadScenePositions(deck, 10);
    EXPECT_EQ(p[scene::V1StartX], 200);
    EXPECT_EQ(p[scene::V1StartY], -100);
    EXPECT_EQ(p[scene::V1StartPsi], 370);
    EXPECT_EQ(p[scene::B1Y], 30);
}

TEST(SceneModel, BoxesShowAndApplyInTheDeckLengthUnit) {
    ScenePositionArray p{};
    p[scene::V1StartX] = 200, p[scene::V1StartY] = -100;
    EXPECT_EQ(SceneBoxText(p, scene::V1StartX, 10, DeckUnitSystem::Original, 4), QStringLiteral("240"));
    EXPECT_EQ(SceneBoxText(p, scene::V1StartY, 10, DeckUnitSystem::Original, 4), QStringLiteral("-120"));
    EXPECT_EQ(SceneBoxText(p, scene::V1StartY, 10, DeckUnitSystem::Default, 4), QStringLiteral("-10"));

    // Only the shown text of a heading is cut; the member keeps its digits.
    p[scene::V2StartPsi] = 12.345678;
    EXPECT_EQ(SceneBoxText(p, scene::V2StartPsi, 10, DeckUnitSystem::Default, 4), QStringLiteral("12.3456"));
    EXPECT_EQ(p[scene::V2StartPsi], 12.345678);

    const std::tuple<DeckUnitSystem, double> lengths[] = {
        {DeckUnitSystem::Original, 120}, {DeckUnitSystem::Metric, 3.048}, {DeckUnitSystem::Default, 10}};
    for (const auto& [units, typed] : lengths) {
        ScenePositionArray q{};
        ASSERT_TRUE(ApplySceneBox(q, 1, typed, 50, units));
        EXPECT_NEAR(q[scene::V1StartX], 500, 1e-9) << typed;
    }
    ScenePositionArray q{};
    ASSERT_TRUE(ApplySceneBox(q, 3, 370, 50, DeckUnitSystem::Original));
    EXPECT_EQ(q[scene::V1StartPsi], 370);

    // A box that holds no value (blank, or text that is no number) changes nothing, nor
    // does a box beyond the positions.
    q[scene::V2RestY] = 7;
    EXPECT_FALSE(ApplySceneBox(q, 11, std::nullopt, 50, DeckUnitSystem::Default));
    EXPECT_FALSE(ApplySceneBox(q, 11, 1e308, 1e10, DeckUnitSystem::Default));
    EXPECT_EQ(q[scene::V2RestY], 7);
    EXPECT_FALSE(ApplySceneBox(q, 13, 1, 50, DeckUnitSystem::Default));
}

TEST(SceneModel, MarkerBoxesRoundTrip) {
    EXPECT_EQ(MarkerBoxText(1.5, DeckUnitSystem::Original, 4), QStringLiteral("18"));
    EXPECT_EQ(MarkerBoxText(1.5, DeckUnitSystem::Default, 4), QStringLiteral("1.5"));
    std::array<double, 2> marker{};
    ASSERT_TRUE(ApplyMarkerBoxes(marker, 0, 18, DeckUnitSystem::Original));
    EXPECT_DOUBLE_EQ(marker[0], 1.5);
    EXPECT_EQ(marker[1], 0);
    EXPECT_FALSE(ApplyMarkerBoxes(marker, std::nullopt, 1, DeckUnitSystem::Default));
    EXPECT_DOUBLE_EQ(marker[0], 1.5);
}

TEST(SceneModel, DragAndDrop) {
    const auto grab = DragOffsetOf(30, 20);
    EXPECT_EQ(grab, (std::array<int, 2>{30, -20}));
    EXPECT_EQ(DragOffsetOf(2.5, -3.5), (std::array<int, 2>{2, 4}));  // halves to the even neighbour
    const auto drop = DropScenePoint(6630, 4150, grab, 5600, 3100, 2);
    ASSERT_TRUE(drop);
    EXPECT_EQ((*drop)[1], 500);  // Y
    EXPECT_EQ((*drop)[0], 535);  // X
    EXPECT_FALSE(DropScenePoint(1, 1, grab, 0, 0, 0));
    EXPECT_EQ(LabelMembers(3), (std::array<int, 2>{scene::V1RestX, scene::V1RestY}));
    EXPECT_FALSE(LabelMembers(0));
}

TEST(SceneModel, NudgeStepsAndTips) {
    EXPECT_EQ(NudgeStepFor(DeckUnitSystem::Original, 2), 12);
    EXPECT_EQ(NudgeStepFor(DeckUnitSystem::Metric, 2), 0.01);
    EXPECT_EQ(NudgeStepTip(DeckUnitSystem::Metric, 2),
              QStringLiteral("Vehicle Adjustment in one Centimeter Increments"));
    EXPECT_EQ(NudgeStepTip(DeckUnitSystem::Default, 2), QStringLiteral("Vehicle Adjustment in 1/10 Foot Increments"));
    EXPECT_EQ(NudgedBoxValue(240, 12, true), 252);
    EXPECT_EQ(NudgedBoxValue(240, 0, false), 239);  // no step chosen: 1
    EXPECT_EQ(NudgedBoxValue(1.5, 1, false), .5);
    EXPECT_FALSE(NudgedBoxValue(std::nullopt, 1, true));
    EXPECT_FALSE(NudgedBoxValue(1.7e308, 1e308, true));
}

TEST(SceneModel, TransferWritesTheSceneIntoTheCardsInTheirUnits) {
    SmacCase c = NewSmacCase();
    c.DeckValues[field::XCP20] = 3;
    ChangeDeckUnits(c, DeckUnitSystem::Metric);
    ScenePositionArray p = LoadScenePositions(c.DeckValues, 50);
    p[scene::V1StartX] = 500;  // 10 ft
    p[scene::V1StartPsi] = 45;
    p[scene::B2Y] = -250;  // -5 ft
    TransferSceneToDeck(c, p, 50);
    EXPECT_DOUBLE_EQ(c.DeckValues[field::XCP10], 10);
    EXPECT_DOUBLE_EQ(c.DeckValues[field::YBP2], -5);
    EXPECT_DOUBLE_EQ(c.DeckValues[field::XCP20], 3);
    EXPECT_NEAR(c.CardValues[field::XCP10], 3.048, 1e-4);  // shown in metres (the deck's factor)
    EXPECT_EQ(c.CardValues[field::PSI10], 45);

    // A scale of 0 keeps the coordinates the cards held; headings still go across.
    p[scene::V1StartPsi] = 90;
    TransferSceneToDeck(c, p, 0);
    EXPECT_DOUBLE_EQ(c.DeckValues[field::XCP10], 10);
    EXPECT_EQ(c.DeckValues[field::PSI10], 90);
}

// ---- The plan ---------------------------------------------------------------------------------

TEST(ScenePlan, GeometryOfTheSymbolArrowAndHalfWidth) {
    const auto l = SceneVehicleSymbol(0, 0, 0, 50, 100, 30);
    const auto near = [](const ShapeSegment& s, double x1, double y1, double x2, double y2) {
        return std::fabs(s.x1 - x1) < 1e-9 && std::fabs(s.y1 - y1) < 1e-9 && std::fabs(s.x2 - x2) < 1e-9 &&
               std::fabs(s.y2 - y2) < 1e-9;
    };
    EXPECT_TRUE(near(l[0], 30, 50, -30, 50));
    EXPECT_TRUE(near(l[1], 30, 50 / 1.75, 0, 50));
    EXPECT_TRUE(near(l[2], 0, 50, -30, 50 / 1.75));
    EXPECT_TRUE(near(l[3], 30, -100, -30, -100));
    EXPECT_TRUE(near(l[4], 30, 50, 30, -100));
    EXPECT_TRUE(near(l[5], -30, 50, -30, -100));

    // The velocity arrow follows the heading in every quadrant, also for U = 0.
    EXPECT_NEAR(VelocityBearing(0, 10, 0), 90, 1e-12);
    EXPECT_NEAR(VelocityBearing(0, 10, 90), 180, 1e-12);
    EXPECT_NEAR(VelocityBearing(-10, 0, 0), 180, 1e-12);
    EXPECT_NEAR(VelocityBearing(10, 0, 30), 30, 1e-12);

    const auto a = SceneArrowhead(0, 0, 0, 1);  // pointing up
    EXPECT_NEAR(a[2].x2, 0, 1e-9);
    EXPECT_NEAR(a[2].y2, 100, 1e-9);
    EXPECT_NEAR(a[0].y2, 150 * std::cos(200 * M_PI / 180), 1e-9);

    EXPECT_EQ(SceneGridStep(DeckUnitSystem::Default, 1, 20), 200);
    EXPECT_EQ(SceneGridStep(DeckUnitSystem::Original, 1, 20), 200);
    EXPECT_NEAR(SceneGridStep(DeckUnitSystem::Metric, 1, 20), 65.616, 1e-12);
}

class ScenePlanDrawing : public ::testing::Test {
protected:
    SmacCase deck = NewSmacCase();
    ScenePlanInput in;
    DrawingRecorder picture{12000, 7000};

    void SetUp() override {
        in.deck = &deck;
        in.centreH = 5000, in.centreV = 3000, in.zoom = 2, in.scale = 10;
        in.standard = graphicsPalette().QbColorTable;
        in.palette = GraphPaletteFor(false, in.standard);
        deck.DeckValues[field::XCP10] = 20, deck.DeckValues[field::YCP10] = -10;
        CopyDeckToDisplay(deck);
        in.positions = LoadScenePositions(deck.DeckValues, in.scale);
    }
    std::vector<Primitive> linesIn(Rgb c) const {
        std::vector<Primitive> out;
        for (const Primitive& p : picture.Of(Primitive::Shape::Line))
            if (p.colour == c) out.push_back(p);
        return out;
    }
};

TEST_F(ScenePlanDrawing, LabelsGridAndWhatIsHidden) {
    const ScenePlanLayout l = DrawScenePlan(picture, in);
    EXPECT_EQ(l.labels[1].h, 4800);
    EXPECT_EQ(l.labels[1].v, 3400);
    EXPECT_TRUE(l.labelShown[1] && l.labelShown[2]);
    // The labels are drawn on the plan, hanging below their corners, and found there.
    EXPECT_EQ(SceneLabelAt(l, 4810, 3390), 1);
    EXPECT_EQ(SceneLabelAt(l, 4790, 3390), 0);
    EXPECT_EQ(SceneLabelAt(l, 4810, 3410), 0);
    EXPECT_EQ(SceneLabelAt(l, 5010, 2990), 2);
    // No rest position and no second friction: rest and boundary labels hidden.
    EXPECT_FALSE(l.rest || l.labelShown[3] || l.labelShown[4] || l.labelShown[5] || l.labelShown[6]);
    EXPECT_GT(l.gridLines, 0);
    // Every tenth grid line is light cyan; the first takes the axis colour.
    EXPECT_FALSE(linesIn(graphicsPalette().QbColorTable[12]).empty());

    // A grid step of 0 draws the axes and no grid (and ends).
    in.scale = 0;
    picture.Forget();
    EXPECT_EQ(DrawScenePlan(picture, in).gridLines, 0);
    EXPECT_EQ(linesIn(in.palette[13]).size(), 2u);
}

TEST_F(ScenePlanDrawing, RestBoundaryAndMarker) {
    deck.CardValues[72] = 0.5;  // XMU2
    in.positions[scene::V2RestX] = 40;
    in.positions[scene::B2Y] = 100;
    in.marker = {3, 2};
    in.positions[scene::V1StartPsi] = 90;
    const ScenePlanLayout l = DrawScenePlan(picture, in);
    EXPECT_TRUE(l.rest && l.labelShown[3] && l.labelShown[4]);
    EXPECT_TRUE(l.boundary && l.labelShown[5] && l.labelShown[6]);
    EXPECT_EQ(l.labels[6].h, 5000 + 100 * 2);
    ASSERT_TRUE(l.markerShown);
    // 3 ft ahead of a vehicle heading right and 2 ft to its left (up the picture).
    EXPECT_NEAR(l.marker.h, 4800 + 3 * 10 * 2, 1e-9);
    EXPECT_NEAR(l.marker.v, 3400 + 2 * 10 * 2, 1e-9);

    in.marker = {3, 0};
    EXPECT_FALSE(DrawScenePlan(picture, in).markerShown);
}

TEST_F(ScenePlanDrawing, VelocityLineLengthAndDirection) {
    deck.DeckValues[22] = 10;  // V10, U10 0
    CopyDeckToDisplay(deck);
    DrawScenePlan(picture, in);
    // The first vehicle-1 line is the velocity line from the start point.
    const auto v1 = linesIn(in.palette[10]);
    ASSERT_FALSE(v1.empty());
    const Primitive& arrow = v1.front();
    EXPECT_NEAR(arrow.x2 - arrow.x1, 500 * 2, 1e-6);  // to the right, 500 x zoom
    EXPECT_NEAR(arrow.y2 - arrow.y1, 0, 1e-6);
}

// The plan draws the vehicle the run simulates: a width not above the track as the
// half width it runs as (50 on a track of 60 as a width of 100 is drawn), one above
// twice the track halved again (150 as 75).
TEST_F(ScenePlanDrawing, TheVehicleIsAsWideAsTheRunsVehicle) {
    const auto outline = [&](double width) {
        for (auto [f, v] : {std::pair{field::XF1, 100.0}, {field::XR1, -92.0}, {field::YS1, width}, {field::TR1, 60.0}})
            StoreCardField(deck, f, v);
        picture.Forget();
        DrawScenePlan(picture, in);
        std::vector<std::array<double, 4>> lines;
        for (const Primitive& p : linesIn(in.palette[10])) lines.push_back({p.x1, p.y1, p.x2, p.y2});
        return lines;
    };
    for (const auto& [typed, drawnAs] : {std::pair{50.0, 100.0}, {60.0, 120.0}, {150.0, 75.0}}) {
        const auto drawn = outline(typed);
        ASSERT_FALSE(drawn.empty());
        EXPECT_EQ(drawn, outline(drawnAs)) << typed;
        EXPECT_NE(drawn, outline(typed + 1)) << typed;
    }
}

// What holds no value draws nothing of its own, never the value it held before: a card
// position takes its card mark away, a scene position its label, mark, outline and
// arrow, a dimension the outlines, a second friction the boundary.
TEST_F(ScenePlanDrawing, WhatHoldsNoValueDrawsNothingOfItsOwn) {
    deck.CardValues[72] = 0.5;  // XMU2: the boundary is drawn
    for (auto [f, v] : {std::pair{field::XF1, 100}, {field::XR1, -92}, {field::YS1, 70}, {field::TR1, 60}})
        deck.CardValues[std::size_t(f)] = v;
    const Rgb v1 = in.palette[10], grey = graphicsPalette().QbColorTable[8];  // standard colour 7
    // V1 starts at 4800, 3400 on the plan's scale, whose y runs up: 3600 down the picture.
    const auto circlesAtV1Start = [&](Rgb c) {
        int n = 0;
        for (const Primitive& p : picture.Of(Primitive::Shape::Circle))
            if (p.colour == c && p.x1 == 4800 && p.y1 == 7000 - 3400) ++n;
        return n;
    };
    const auto draw = [&](std::initializer_list<int> fields, std::initializer_list<int> members) {
        const std::set<int> none(fields);
        in.fieldHoldsNoValue = [none](int f) { return none.count(f) > 0; };
        in.noValue = {};
        for (int m : members) in.noValue[std::size_t(m)] = true;
        picture.Forget();
        return DrawScenePlan(picture, in);
    };

    ScenePlanLayout l = draw({}, {});
    ASSERT_TRUE(l.labelShown[1] && l.boundary);
    ASSERT_EQ(circlesAtV1Start(v1), 1);  // the card image's mark
    const std::size_t greyLines = linesIn(grey).size(), v1Lines = linesIn(v1).size();
    ASSERT_GT(v1Lines, 6u);  // the outline and the arrow

    for (int f : {field::XCP10, field::YCP10}) {
        l = draw({f}, {});
        EXPECT_EQ(circlesAtV1Start(v1), 0) << f;
        EXPECT_TRUE(l.labelShown[1]) << f;  // the scene keeps its own position
    }
    l = draw({field::PSI10}, {});
    EXPECT_EQ(circlesAtV1Start(v1), 1);
    EXPECT_EQ(linesIn(grey).size(), greyLines - 6);  // no card outline without its heading

    l = draw({}, {scene::V1StartY});
    EXPECT_FALSE(l.labelShown[1]);
    EXPECT_TRUE(l.labelShown[2]);
    EXPECT_EQ(circlesAtV1Start(v1), 1);
    EXPECT_TRUE(linesIn(v1).empty());

    for (int f : {field::XF1, field::XR1, field::YS1, field::TR1}) {
        draw({f}, {});
        EXPECT_EQ(linesIn(grey).size(), greyLines - 6) << f;
        EXPECT_EQ(linesIn(v1).size(), v1Lines - 6) << f;  // the arrow alone
    }
    draw({21}, {});  // U10: no arrow, the outline stays
    EXPECT_EQ(linesIn(v1).size(), 6u);

    l = draw({72}, {});
    EXPECT_FALSE(l.boundary || l.labelShown[5] || l.labelShown[6]);
    l = draw({}, {scene::B2X});
    EXPECT_TRUE(l.boundary && l.labelShown[5]);
    EXPECT_FALSE(l.labelShown[6]);
}

}  // namespace
}  // namespace molvane::smac
