#include "trucks/off_tracking/mot_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/case_file.h"
#include "core/drawing_recorder.h"
#include "core/settings.h"
#include "trucks/off_tracking/mot_file.h"
#include "trucks/off_tracking/mot_path.h"

namespace molvane::mot {
namespace {

Settings Decimals(int places) {
    Settings s = Settings::imperialDefaults();
    s.DecimalPlaces = places;
    return s;
}

// A tractor turning at outer steer radius SR with wheelbase WTR (ft).
MotCase Tractor(double SR, double WTR) {
    MotCase c;
    c.steerRadius = SR;
    c.tractorWheelbase = WTR;
    c.trailers = 0.0;
    c.steerRadiusChoice = Outer;
    return c;
}

TEST(MotSteer, OuterRadiusGivesItsAngleAndTheInnerIsSolved) {
    MotCase c = Tractor(40, 20);
    c.enterRadius = true;
    c.track = 6.0;
    const MotResult r = SolveMot(c, Decimals(4));
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.steer.SAO, 30, 1e-9);
    EXPECT_EQ(r.steer.unknown, UnknownAngle::Inner);
    EXPECT_NEAR(*InnerFromOuter(30, 6, 20), r.steer.SAI, 1e-12);
    EXPECT_GT(r.steer.SAI, 30);  // the inner wheel turns more
    EXPECT_NEAR(r.steer.SRO, 40, 1e-9);
    EXPECT_NEAR(r.sr.or0(), 40, 1e-9);
}

TEST(MotSteer, ComputeModeSolvesTheOuterAngleFromTheInner) {
    MotCase c;
    c.tractorWheelbase = 20.0;
    c.track = 6.0;
    c.steerRadius = 0.0;
    c.steerAngleInner = 30.0;
    c.unknown = UnknownAngle::Outer;
    const MotResult r = SolveMot(c, Decimals(4));
    const double sao = std::atan(1 / (0.3 + 1 / std::tan(30 / (180 / M_PI)))) * 180 / M_PI;
    EXPECT_NEAR(r.steer.SAO, sao, 1e-12);
    EXPECT_NEAR(r.steer.SRO, 20 / std::sin(sao * M_PI / 180), 1e-9);
    EXPECT_NEAR(r.steer.SRI, 40, 1e-9);
    EXPECT_NEAR(r.steer.SRC, (r.steer.SRO + r.steer.SRI) / 2, 1e-12);
    EXPECT_EQ(r.steer.choice, Inner);  // a case without a choice takes the inner radius
    EXPECT_NEAR(r.sr.or0(), 40, 1e-9);
}

TEST(MotSteer, AnglesOfZeroOrNoWheelbaseGiveNoSolution) {
    MotCase c;
    c.tractorWheelbase = 20.0;
    c.steerRadius = 0.0;
    EXPECT_FALSE(SolveMot(c, Decimals(4)).solved());  // both angles 0: no radius
    c.steerAngleOuter = 30.0;
    c.unknown = UnknownAngle::Inner;
    c.tractorWheelbase = 0.0;
    c.track = 6.0;
    const MotResult r = SolveMot(c, Decimals(4));
    EXPECT_FALSE(r.solved());
    EXPECT_TRUE(r.mxot.blank());
    // A radius not above the wheelbase has no angle, and the angles of an earlier
    // radius are not taken for it.
    EXPECT_FALSE(SteerAngleFromRadius(15, 20));
    EXPECT_FALSE(SteerAngleFromRadius(20, 20));
    MotCase shortRadius = Tractor(15, 20);
    shortRadius.steerAngleOuter = 30.0;
    const MotResult none = SolveMot(shortRadius, Decimals(4));
    EXPECT_FALSE(none.solved());
    ASSERT_EQ(none.notes.size(), 1u);
    EXPECT_EQ(none.notes[0].field, &shortRadius.steerRadius);
}

TEST(MotSteer, TheSolverUsesTheWheelbaseJustTyped) {
    MotCase c = Tractor(40, 20);
    EXPECT_NEAR(SolveMot(c, Decimals(4)).steer.SAO, 30, 1e-9);
    c.tractorWheelbase = 20 * std::sqrt(2.0);
    EXPECT_NEAR(SolveMot(c, Decimals(4)).steer.SAO, 45, 1e-9);
}

TEST(MotFormula, NoTrailer) {
    const MotResult r = SolveMot(Tractor(50, 20), Decimals(2));
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.mxot.or0(), 4.1742, 1e-4);
    EXPECT_EQ(r.offTrackingLines[0], "MXOT = SR - Sqr(SR^2 - (WTR^2))");
    EXPECT_EQ(r.offTrackingLines[1], "MXOT = 50 - Sqr(50^2 - (20^2))");
    EXPECT_EQ(r.offTrackingLines[2], " 4.17  ft = 50 - Sqr(2500 - (400))");
}

TEST(MotFormula, OneTrailerWithTheKingpinBehindAndAheadOfTheDriveAxle) {
    MotCase c = Tractor(50, 20);
    c.trailers = 1.0;
    c.trailerWheelbase[0] = 40.0;
    c.distance0 = 2.0;
    MotResult r = SolveMot(c, Decimals(2));
    EXPECT_NEAR(r.radicand, 504, 1e-9);
    EXPECT_NEAR(r.MXOT, 27.55, 0.005);
    EXPECT_EQ(r.offTrackingLines[1], "MXOT = 50 - Sqr(50^2 - ((20^2) + (40^2 - (2^2) * SGN(2))))");
    EXPECT_EQ(r.offTrackingLines[2], " 27.55  ft = 50 - Sqr(2500 - ((400) + (1600 - (4) * SGN(2))))");
    c.distance0 = -2.0;
    r = SolveMot(c, Decimals(2));
    EXPECT_NEAR(r.radicand, 496, 1e-9);
}

TEST(MotFormula, TwoAndThreeTrailers) {
    MotCase c = Tractor(120, 20);
    c.trailers = 2.0;
    c.trailerWheelbase = {Quantity(30.0), Quantity(28.0), Quantity(26.0)};
    c.distance0 = 1.0;
    c.distance1 = 3.0;
    c.dolly1Wheelbase = 7.0;
    c.distance2 = 3.0;
    c.dolly2Wheelbase = 7.0;
    MotResult r = SolveMot(c, Decimals(4));
    ASSERT_TRUE(r.solved());
    // B1 + B2 + WTR^2 is SR^2 less the radicand.
    const double B1 = 900 - 1, B2 = 784 - 9 + 49;
    EXPECT_NEAR(120 * 120 - r.radicand, 400 + B1 + B2, 1e-9);
    EXPECT_EQ(r.offTrackingLines[2].section(" = ", 1), "120 - Sqr(14400 - ((400) + (899) + (824)))");
    c.trailers = 2.5;  // halves go to the even count
    EXPECT_EQ(SolveMot(c, Decimals(4)).fields.TrailerCount, 2);
    c.trailers = 3.0;
    r = SolveMot(c, Decimals(4));
    EXPECT_TRUE(r.offTrackingLines[2].startsWith("MXOT = "));
    EXPECT_TRUE(r.offTrackingLines[1].endsWith(" + (26^2 - 3^2 + 7^2)))"));
}

// Only the trailers and dollies the count takes are sizes: one left from a longer
// combination (a 0, a negative dolly) is no reason; the same value in use is refused.
TEST(MotFormula, TrailersBeyondTheCountAreNoReason) {
    MotCase c = Tractor(60, 18);
    c.steerRadiusChoice = Inner;
    c.track = 7.0;
    c.trailers = 1.0;
    c.trailerWheelbase = {Quantity(42.0), Quantity(0.0), Quantity(-5.0)};
    c.distance0 = 1.5;
    c.dolly1Wheelbase = -1.0;
    c.dolly2Wheelbase = -1.0;
    MotResult r = SolveMot(c, Decimals(4));
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.notes.empty());
    EXPECT_NEAR(r.mxot.or0(), 60 - std::sqrt(3600 - (324 + 1764 - 2.25)), 1e-9);  // 21.0866 ft
    const struct {
        double trailers;
        const Quantity* refused;
        const char* reason;
    } inUse[] = {{2, &c.trailerWheelbase[1], "Must be above 0"},
                 {2, &c.dolly1Wheelbase, "Must not be below 0"},
                 {3, &c.trailerWheelbase[2], "Must be above 0"},
                 {3, &c.dolly2Wheelbase, "Must not be below 0"}};
    for (const auto& u : inUse) {
        c.trailers = u.trailers;
        r = SolveMot(c, Decimals(4));
        EXPECT_FALSE(r.solved()) << u.trailers;
        EXPECT_TRUE(std::any_of(r.notes.begin(), r.notes.end(),
                                [&](const FieldNote& n) { return n.field == u.refused && n.reason == u.reason; }))
            << u.trailers << " " << u.reason;
    }
}
TEST(MotFormula, TextsAreCutButTheGeometryKeepsItsDigits) {
    MotCase c = Tractor(50.123456, 20.98765);
    const MotResult r = SolveMot(c, Decimals(2));
    EXPECT_EQ(r.offTrackingLines[1], "MXOT = 50.12 - Sqr(50.12^2 - (20.98^2))");
    EXPECT_NEAR(r.sr.or0(), 50.123456, 1e-9);
    EXPECT_NEAR(r.fields.WTR, 20.98765, 1e-12);
}

TEST(MotFormula, MetricLengthsAreWorkedAndShownInMetres) {
    Settings s = Decimals(2);
    s.CfgOpt[opt::Imperial] = 0;
    s.CfgOpt[opt::Metric] = 1;
    const MotResult r = SolveMot(Tractor(50, 20), s);  // 15.24 m and 6.096 m
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.MXOT, 15.24 - std::sqrt(15.24 * 15.24 - 6.096 * 6.096), 1e-9);
    EXPECT_NEAR(r.mxot.or0(), 4.1742, 1e-4);  // the case keeps feet
    EXPECT_EQ(r.offTrackingLines[1], "MXOT = 15.24 - Sqr(15.24^2 - (6.09^2))");
    EXPECT_TRUE(r.offTrackingLines[2].startsWith(" 1.27  m = 15.24 - Sqr(232.25 - (37.08))"));
}

TEST(MotFormula, ACombinationThatCannotTurnTheRadiusHasNoOffTracking) {
    // The radius 40 turns the tractor of wheelbase 15, but with a trailer of 40 and its
    // kingpin 2 ahead of the drive axle the radicand is 1600 - (225 + 1600 + 4) < 0.
    MotCase c = Tractor(40, 15);
    c.trailers = 1.0;
    c.trailerWheelbase[0] = 40.0;
    c.distance0 = -2.0;
    const MotResult none = SolveMot(c, Decimals(2));
    EXPECT_TRUE(none.solved());  // the inputs it echoes stand
    EXPECT_LT(none.radicand, 0);
    EXPECT_FALSE(none.mxot.given());
    ASSERT_EQ(none.notes.size(), 1u);
    EXPECT_EQ(none.notes[0].field, &c.steerRadius);
    EXPECT_EQ(none.notes[0].reason, "Too small for this combination to turn");
    EXPECT_TRUE(none.offTrackingLines[2].startsWith("MXOT = 40 - Sqr(1600 - ((225) + (1600 - (4) * SGN(-2))))"))
        << none.offTrackingLines[2].toStdString();
    // A radius the combination turns has its off-tracking; with the radicand exactly 0
    // the rearmost axle stands at the rotation point and tracks the whole radius inside.
    c.steerRadius = 60.0;
    EXPECT_TRUE(SolveMot(c, Decimals(2)).mxot.given());
    MotCase reach = Tractor(50, 30);
    reach.trailers = 1.0;
    reach.trailerWheelbase[0] = 40.0;
    const MotResult edge = SolveMot(reach, Decimals(2));
    EXPECT_NEAR(edge.radicand, 0, 1e-9);
    EXPECT_NEAR(edge.mxot.or0(), 50, 1e-4);
    EXPECT_FALSE(SolveMot(MotCase(), Decimals(2)).solved());
}

TEST(MotFormula, SteerAngleTexts) {
    MotCase c;
    c.tractorWheelbase = 20.0;
    c.track = 6.0;
    c.steerRadius = 0.0;
    c.steerAngleInner = 30.0;
    c.unknown = UnknownAngle::Outer;
    const MotResult r = SolveMot(c, Decimals(3));
    EXPECT_EQ(r.steerLines[0], "SAO = Atn(1 / ((TR / WTR) + (1 / Tan(SAI))))\r\rSRO = WTR / Sin(SAO)");
    EXPECT_TRUE(r.steerLines[1].startsWith("SAO = ATN(1 / ((6 / 20) + (1 / Tan(30))))\r\rSRO = 20 / Sin("));
    EXPECT_TRUE(r.steerLines[2].startsWith(QString::number(std::trunc(r.steer.SAO * 1000) / 1000, 'g', 10)));
}

// ---- The path simulation -----------------------------------------------------------

PathCase PathOf(double WTR, double TR, double SAO, double WTL1, double D0) {
    PathCase pc;
    pc.f.WTR = WTR;
    pc.f.TR = TR;
    pc.f.WTL[1] = WTL1;
    pc.f.DAAP[0] = D0;
    pc.f.TrailerCount = 1;
    pc.g.SAO = SAO;
    return pc;
}

TEST(MotPath, TractorAndTrailerOneWithAndWithoutKingpinOffset) {
    auto t = SolveTractorStage(PathOf(15, 8, 30, 20, 0).f, 30);
    ASSERT_TRUE(t);
    EXPECT_NEAR(t->driveAxleRadius, 21.9808, 5e-5);
    EXPECT_NEAR(t->axleRadius, 9.1189, 5e-5);
    EXPECT_NEAR(t->heading, 65.4897, 5e-5);
    EXPECT_FALSE(t->driveAxleShort);
    t = SolveTractorStage(PathOf(15, 8, 30, 20, 2).f, 30);
    EXPECT_NEAR(t->delta, 5.1990, 5e-5);
    EXPECT_NEAR(t->beta, 64.9777, 5e-5);
    EXPECT_NEAR(t->heading, 70.1767, 5e-5);
    // The axle radius is the one with the offset, so later units agree with the heading
    // (9.33563 from the full drive-axle radius; 9.3357 from one cut to 21.9808).
    EXPECT_NEAR(t->axleRadius, 9.33563, 5e-6);
    t = SolveTractorStage(PathOf(15, 8, 30, 20, -2).f, 30);
    EXPECT_NEAR(t->heading, 59.7788, 5e-5);
    EXPECT_NEAR(t->axleRadius, 9.33563, 5e-6);
}

TEST(MotPath, ATrailerLongerThanTheDriveAxleRadiusHasNoPlace) {
    const PathCase pc = PathOf(15, 8, 30, 25, 0);
    EXPECT_FALSE(SolveTractorStage(pc.f, 30));
    // Exactly as long: no axle radius to turn by.
    PathCase equal = PathOf(15, 8, 30, 0, 0);
    equal.f.WTL[1] = SolveTractorStage(equal.f, 30)->driveAxleRadius;
    EXPECT_FALSE(SolveTractorStage(equal.f, 30));
    // A very large steer angle: a negative drive-axle radius beyond the trailer still completes.
    const auto wide = SolveTractorStage(PathOf(15, 8, 80, 0.5, 0).f, 80);
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->driveAxleShort);
    EXPECT_GT(wide->heading, 90);
}

// Three trailers behind a tractor steered 10 degrees at its outer wheel.
PathCase ThreeTrailers() {
    PathCase pc = PathOf(15, 8, 10, 30, 1);
    pc.f.TrailerCount = 3;
    pc.f.WTL[2] = 20;
    pc.f.WTL[3] = 15;
    pc.f.DAAP[1] = 2;
    pc.f.DAAP[2] = 2;
    pc.f.WDC[1] = 5;
    pc.f.WDC[2] = 5;
    pc.g.choice = Outer;
    pc.g.SAI = *InnerFromOuter(10, 8, 15);
    pc.g.SRO = 15 / std::sin(10 * M_PI / 180);
    pc.g.SRI = 15 / std::sin(pc.g.SAI * M_PI / 180);
    pc.g.SRC = (pc.g.SRO + pc.g.SRI) / 2;
    return pc;
}

TEST(MotPath, ThreeTrailersChainAndTheGraphicsMaximum) {
    PathCase pc = ThreeTrailers();
    const auto p = SolvePath(pc);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->units, 3);
    EXPECT_NEAR(p->HitchRadius[1], std::hypot(p->TLACL2RPT[1], 2), 1e-9);
    EXPECT_NEAR(p->DCACL2RPT[1], std::sqrt(p->HitchRadius[1] * p->HitchRadius[1] - 25), 1e-9);
    EXPECT_NEAR(p->TLACL2RPT[3], std::sqrt(p->DCACL2RPT[2] * p->DCACL2RPT[2] - 225), 1e-9);
    EXPECT_GT(p->TrailerHeading[3], p->DollyHeading[2]);
    EXPECT_NEAR(p->GraphicsMaxOT, pc.g.SRO - p->TLACL2RPT[3] - 4, 1e-9);
    // A trailer count that rounds to 0 is the tractor alone.
    pc.f.TrailerCount = 0;
    const auto alone = SolvePath(pc);
    EXPECT_NEAR(alone->GraphicsMaxOT, pc.g.SRO - alone->tractor.driveAxleRadius - 4, 1e-9);
}

TEST(MotPath, ScaleFitIsTheLargestGridScaleThatFits) {
    PathCase pc = PathOf(15, 8, 30, 20, 0);
    pc.g.SAI = 35;
    const double p = 10, H = 7000;
    for (bool at99 : {false, true}) {
        const double frac = DrawFraction(pc, at99);
        const auto s = FitDrawScale(pc, p, H, frac);
        ASSERT_TRUE(s);
        EXPECT_LE(DrawDepth(pc, *s, p), H * frac);
        EXPECT_GT(DrawDepth(pc, *s + 0.001, p), H * frac);
        EXPECT_NEAR(std::round((*s - 7.5) / 0.001), (*s - 7.5) / 0.001, 1e-6);
    }
    EXPECT_EQ(DrawFraction(pc, false), 0.7);
    pc.overhang[1] = true;
    pc.f.DAAP[2] = 10;
    EXPECT_EQ(DrawFraction(pc, false), 0.7);
    pc.f.DAAP[2] = 10.5;
    EXPECT_EQ(DrawFraction(pc, false), 0.6);
    // A kingpin ahead of the drive axle adds nothing to the depth; one behind adds a sixth.
    PathCase ahead = pc, behind = pc;
    ahead.f.DAAP[0] = -4;
    behind.f.DAAP[0] = 12;
    EXPECT_EQ(DrawDepth(ahead, 1, 1), DrawDepth(pc, 1, 1));
    EXPECT_NEAR(DrawDepth(behind, 1, 1) - DrawDepth(pc, 1, 1), 2 * std::tan(55 * M_PI / 180), 1e-9);
    // A depth that does not grow with the scale has no fit.
    pc.g.SAI = 90;
    pc.f.TR = 0;
    EXPECT_FALSE(FitDrawScale(pc, p, H, 0.7));
    EXPECT_FALSE(FitDrawScale(PathOf(15, 8, 30, 20, 0), 0, H, 0.7));
    // A depth that barely grows (a scale far beyond the grid, either way) has no fit and
    // the search ends (found by fuzzing a ".mot" file: it stepped without end).
    pc.f.TR = 1e-290;
    EXPECT_FALSE(FitDrawScale(pc, p, H, 0.7));
    EXPECT_FALSE(FitDrawScale(pc, p, 1, 0.7));
}

TEST(MotPath, DiagramTickSpacing) {
    for (auto [SR, d] : {std::pair{50.0, 4.6}, {23.0, 10.0}, {1000.0, 23.0}, {92.0, 25.0}})
        EXPECT_NEAR(*DiagramTickSpacing(SR), d, 1e-9) << SR;
    EXPECT_FALSE(DiagramTickSpacing(0));
    EXPECT_FALSE(DiagramTickSpacing(-5));
    DrawingRecorder rec;
    EXPECT_FALSE(DrawDiagram(rec, 0, 0, PathPicture()));
    EXPECT_TRUE(rec.primitives().empty());
    // An off-tracking beyond the steer radius draws no circle of negative radius.
    EXPECT_TRUE(DrawDiagram(rec, 10, 25, PathPicture()));
    EXPECT_EQ(rec.Of(Primitive::Shape::Circle).size(), 1u);
}

TEST(MotPath, GraphicsOneDrawsEveryUnitOfThreeTrailers) {
    const PathCase pc = ThreeTrailers();
    const auto geo = SolvePath(pc);
    ASSERT_TRUE(geo);
    DrawingRecorder rec;
    PathPicture p;
    p.twipsPerUnit = 10;
    p.drawScale = *FitDrawScale(pc, 10, rec.Height(), 0.7);
    const double maxY = DrawPath(rec, pc, *geo, p);
    EXPECT_GT(maxY, 0);
    // Swing circles (5), joint markers, steer circles (3): all drawn, none negative.
    const auto circles = rec.Of(Primitive::Shape::Circle);
    EXPECT_GE(circles.size(), 5u + 3u + 5u);
    for (const Primitive& c : circles) EXPECT_GE(c.rx, 0);
    // In-line tyres are boxes: tractor drive axle plus five in-line axles, two each.
    EXPECT_EQ(rec.Of(Primitive::Shape::Box).size(), 12u);
}

TEST(MotFile, RoundTripIsByteIdentical) {
    MotCase c = Tractor(50, 20);
    c.trailers = 1.0;
    c.trailerWheelbase[0] = 40.5;
    c.distance0 = -2.25;
    c.steerAngleOuter = 23.578;
    c.steerRadiusChoice = Inner;
    CaseWriter w;
    WriteMotFile(w, c);
    EXPECT_TRUE(w.content().startsWith(" 2000 \r\n"));
    EXPECT_TRUE(w.content().endsWith(" 3 \r\n"));
    MotCase back;
    CaseReader r(w.bytes());
    ReadMotFile(r, back);
    EXPECT_EQ(back.steerRadiusChoice, Inner);
    EXPECT_TRUE(back.track.blank());
    EXPECT_EQ(back.distance0.or0(), -2.25);
    CaseWriter again;
    WriteMotFile(again, back);
    EXPECT_EQ(again.bytes(), w.bytes());
    // Without a choice the file ends after the last zone; it reads back with none.
    c.steerRadiusChoice = NoChoice;
    CaseWriter noChoice;
    WriteMotFile(noChoice, c);
    CaseReader r2(noChoice.bytes());
    ReadMotFile(r2, back);
    EXPECT_EQ(back.steerRadiusChoice, NoChoice);
    // Only the marker: every input blank.
    CaseReader r3(QByteArray("2000\r\n"));
    ReadMotFile(r3, back);
    EXPECT_TRUE(back.steerRadius.blank());
    EXPECT_TRUE(back.distance0.blank());
}

}  // namespace
}  // namespace molvane::mot
