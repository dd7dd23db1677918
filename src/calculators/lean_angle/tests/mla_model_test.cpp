/*
 * Checks the solver, the case file and the diagram without opening a window. Cases are built in
 * internal units (ft/s, ft, degrees), and results are mostly compared as formatted text, so the
 * tests cover the digits a user sees as well as the arithmetic. The file test writes to memory and
 * reads back, and the diagram test inspects the recorded shapes.
 */
#include "calculators/lean_angle/mla_model.h"

#include <gtest/gtest.h>

#include "calculators/common/tests/calculator_test_support.h"
#include "calculators/lean_angle/mla_diagram.h"
#include "calculators/lean_angle/mla_file.h"
#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/surface.h"
#include "core/units.h"
#include "support/settings_presets.h"

namespace molvane::mla {
namespace {

// The order is speed, radius, friction, lean angle, the order of the MlaCase members it fills; {}
// leaves a value blank.
MlaCase Of(std::optional<double> v, std::optional<double> r, std::optional<double> f, std::optional<double> a) {
    return {v, r, f, a};
}

// The digits are cut, not rounded: the tangent of 30 degrees, 0.57735, is expected as .5773.
QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

// Traced: 44^2 = 1936 and tan(30) * 32.2 = 18.5906, so the radius is 1936 / 18.5906 = 104.1382 ft.
TEST(MlaModel, SpeedAndLeanAngleGiveRadiusAndFriction) {
    const Settings s = molvane::test::MphWithFpsSecondary();
    const MlaResult r = SolveLeanAngle(Of(44, {}, {}, 30), s);
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(FmtLengthFt(r.radius.or0(), s).text, " 104.1382  ft");
    EXPECT_EQ(FrictionText(r.friction.or0(), s), ".5773");
    EXPECT_EQ(FmtSpeedPrimary(r.speed.or0(), s).text, " 30  M/H");
    EXPECT_EQ(r.formula[RadiusLines][0], "Radius = V(mc)^2 / (Tan(Angle) * g)");
    EXPECT_EQ(r.formula[RadiusLines][1], "Radius = 44^2/(Tan(30)*32.2)");
    EXPECT_EQ(r.formula[RadiusLines][2], "104.1382 = 1936/(18.5906)");
    EXPECT_EQ(r.formula[FrictionLines][1], "F = Tan(30)");
    // Only the values that were found get formula lines; the blocks of the two given values stay
    // empty.
    EXPECT_TRUE(r.formula[AngleLines][0].isEmpty());
    EXPECT_TRUE(r.formula[SpeedLines][0].isEmpty());
}

TEST(MlaModel, EveryPairCompletesTheOthers) {
    const Settings s = molvane::test::MphWithFpsSecondary();
    struct Row {
        const char* name;
        MlaCase c;
        const char* speed;
        const char* radius;
        const char* friction;
        const char* angle;
    };
    // Because digits are cut, a tiny shortfall shows. 120.2484 is slightly below the exact 1936 /
    // 16.1, so the speed comes back as 43.9999, while 104.13823 is slightly above its exact radius
    // and gives 44.0000.
    const Row rows[] = {
        {"speed and friction", Of(44, {}, 0.5, {}), "44.0000", "120.2484", ".5000", "26.5650"},
        {"speed and radius", Of(44, 100, {}, {}), "44.0000", "100.0000", ".6012", "31.0160"},
        {"radius and lean angle", Of({}, 104.13823, {}, 30), "44.0000", "104.1382", ".5773", "30.0000"},
        {"radius and friction", Of({}, 120.2484, 0.5, {}), "43.9999", "120.2484", ".5000", "26.5650"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MlaResult r = SolveLeanAngle(row.c, s);
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(Cut(r.speed.or0(), s), row.speed);
        EXPECT_EQ(Cut(r.radius.or0(), s), row.radius);
        EXPECT_EQ(Cut(r.friction.or0(), s), row.friction);
        EXPECT_EQ(Cut(r.leanAngle.or0(), s), row.angle);
    }
    const MlaResult v = SolveLeanAngle(Of({}, 100, {}, 30), s);
    EXPECT_EQ(v.formula[SpeedLines][1], "V(mc) = Sqr(100*32.2*.5773)");
    const MlaResult a = SolveLeanAngle(Of(44, 100, {}, {}), s);
    EXPECT_EQ(a.formula[AngleLines][1], "Lean Angle = Atn(44^2/(100*32.2))");
    // Formula numbers drop trailing zeros: the angle shown as 31.0160 in the table above is 31.016
    // here.
    EXPECT_EQ(a.formula[AngleLines][2], "31.016 = Atn(1936/(3220))");
}

TEST(MlaModel, CountsAndRefusals) {
    const Settings s = molvane::test::MphWithFpsSecondary();
    struct Row {
        const char* name;
        MlaCase c;
        SolveStatus status;
    };
    // Friction and lean angle count as one input, so that pair is refused although two values are
    // given. The square of 1e300 overflows to infinity, which leaves no finite radius. The
    // arctangent of 1e20 comes out as 90 degrees in double precision, which fails the test for an
    // angle below 90.
    const Row rows[] = {
        {"one input", Of(44, {}, {}, {}), SolveStatus::NotEnoughInputs},
        {"three inputs", Of(44, 100, {}, 30), SolveStatus::NotEnoughInputs},
        {"friction and lean angle", Of({}, {}, 0.5, 30), SolveStatus::NotEnoughInputs},
        {"lean angle of 90", Of(44, {}, {}, 90), SolveStatus::NoSolution},
        {"lean angle of 120", Of(44, {}, {}, 120), SolveStatus::NoSolution},
        {"radius and lean angle of 135", Of({}, 100, {}, 135), SolveStatus::NoSolution},
        {"radius out of range", Of(1e300, 1e-300, {}, {}), SolveStatus::NoSolution},
        {"friction too large for an angle below 90", Of(44, {}, 1e20, {}), SolveStatus::NoSolution},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MlaResult r = SolveLeanAngle(row.c, s);
        EXPECT_EQ(r.status, row.status);
        // The solver fills these fields only at its very end, so each refusal must leave all four
        // blank.
        EXPECT_TRUE(r.speed.blank() && r.radius.blank() && r.friction.blank() && r.leanAngle.blank());
        EXPECT_TRUE(r.formula[RadiusLines][1].isEmpty());
    }
    // A negative entry counts as not given: speed and radius solve the rest.
    const MlaResult n = SolveLeanAngle(Of(44, 100, {}, -10), s);
    ASSERT_TRUE(n.solved());
    EXPECT_EQ(Cut(n.leanAngle.or0(), s), "31.0160");
}

TEST(MlaFile, BlankInputsAreMarkedAndReadBackBlank) {
    CaseWriter w;
    WriteMlaFile(w, Of(44, {}, {}, 30));
    // The marker line is exactly 8 bytes: a space, four digits, a space, CR and LF.
    EXPECT_EQ(w.bytes().left(8), " 2000 \r\n");
    CaseReader r(w.bytes());
    MlaCase back;
    ReadMlaFile(r, back);
    EXPECT_DOUBLE_EQ(back.speed.or0(), 44);
    EXPECT_TRUE(back.radius.blank());
    EXPECT_TRUE(back.friction.blank());
    EXPECT_DOUBLE_EQ(back.leanAngle.or0(), 30);
}

TEST(MlaDiagram, LeansBothRadiiByTheAngle) {
    DrawingRecorder rec(400 * 15, 300 * 15);
    // All colours are zero, since only the shapes are checked.
    GraphColours palette{};
    DrawLeanDiagram(rec, 30, {QStringLiteral("Lean Angle:  30  degrees")}, palette, 1);
    const auto circles = rec.Of(Primitive::Shape::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0].rx, std::floor(0.49 * 300 * 15));
    // Lines are recorded in drawing order: 0 and 1 are the dotted cross, 2 and 3 the radii.
    const auto lines = rec.Of(Primitive::Shape::Line);
    ASSERT_EQ(lines.size(), 4u);
    // The two radii end above the centre, mirrored about the vertical.
    EXPECT_NEAR(lines[2].x2 - lines[2].x1, -(lines[3].x2 - lines[3].x1), 1e-6);
    // y grows downward, so a smaller end value means the radius points up.
    EXPECT_LT(lines[2].y2, lines[2].y1);
    EXPECT_EQ(rec.Of(Primitive::Shape::Text).size(), 1u);
}

}  // namespace
}  // namespace molvane::mla
