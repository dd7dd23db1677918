#include "momentum/pdof/pdof_model.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/settings.h"
#include "core/units.h"

namespace molvane::pdof {
namespace {

Settings LeftHeading() {
    Settings s = Settings::imperialDefaults();
    s.set(opt::Radial, 0);
    s.set(opt::Heading);
    return s;
}

TEST(PdofModelTest, AngleFrameStoresA1As180AndShowsTheTypedAnglesAgain) {
    const Settings s = LeftHeading();
    struct Case {
        double a1, a2, a3;
        double offset, stored2, stored3;
    } cases[] = {{30, 250, 40, -30, 40, 10}, {0, 90, 20, 0, 270, 20}, {12.5, 100, 350, -12.5, 267.5, 337.5}};
    for (const Case& c : cases) {
        const double o = OffsetFromA1(c.a1, s);
        EXPECT_DOUBLE_EQ(o, c.offset);
        EXPECT_DOUBLE_EQ(AngleIn(A1, c.a1, o, s), 180);
        EXPECT_DOUBLE_EQ(AngleIn(A2, c.a2, o, s), c.stored2);
        EXPECT_DOUBLE_EQ(AngleIn(A3, c.a3, o, s), c.stored3);
        EXPECT_DOUBLE_EQ(AngleOut(A1, 180, o, s), c.a1);
        EXPECT_DOUBLE_EQ(AngleOut(A2, c.stored2, o, s), c.a2);
        EXPECT_DOUBLE_EQ(AngleOut(A3, c.stored3, o, s), c.a3);
    }
    Settings rh = s;
    rh.set(opt::RightHand);
    EXPECT_TRUE(OmniConventionOk(s));
    EXPECT_FALSE(OmniConventionOk(rh));
    EXPECT_FALSE(OmniConventionOk(Settings::imperialDefaults()));  // radial angles
}

SpeedPairInput CrossingCase(double w1 = 3000, double w2 = 4000) {
    SpeedPairInput in;
    in.a1 = 180, in.a2 = 270, in.a3 = 20, in.a4 = 60;
    in.v = {0, 44, 29.3, 0, 0};
    in.w1 = w1, in.w2 = w2;
    return in;
}

std::array<bool, 9> Ticked(std::initializer_list<int> boxes) {
    std::array<bool, 9> u{};
    for (int b : boxes) u[size_t(b)] = true;
    return u;
}

TEST(PdofModelTest, TwoUnknownSpeedsBalanceTheMomentum) {
    const Settings s = LeftHeading();
    for (const auto& [w1, w2] : {std::pair{3000.0, 4000.0}, std::pair{0.75, 1.0}}) {
        const SpeedPairResult r = SolveSpeedPair(Ticked({V3, V4}), CrossingCase(w1, w2), s);
        ASSERT_TRUE(r.matched);
        EXPECT_EQ(r.first.index, V3);
        EXPECT_EQ(TrimmedNumberText(*r.first.value, s), "28.8925");
        EXPECT_EQ(TrimmedNumberText(*r.second.value, s), "25.2748");
    }
    const SpeedPairResult r = SolveSpeedPair(Ticked({V3, V4}), CrossingCase(), s);
    // Momentum before equals momentum after, along both axes.
    auto p = [](double w, double v, double deg) {
        return std::pair{w * v * std::cos(deg * M_PI / 180), w * v * std::sin(deg * M_PI / 180)};
    };
    const auto b1 = p(3000, 44, 0), b2 = p(4000, 29.3, 90), a1 = p(3000, *r.first.value, 20),
               a2 = p(4000, *r.second.value, 60);
    EXPECT_NEAR(b1.first + b2.first, a1.first + a2.first, 1e-6);
    EXPECT_NEAR(b1.second + b2.second, a1.second + a2.second, 1e-6);
    EXPECT_EQ(r.first.formula, "V3 = (W1 * Sin(A1 - A4) * V1 + W2 * Sin(A2 - A4) * V2) / (W1 * Sin(A3 - A4))");
    EXPECT_EQ(r.first.withData, "V3 = (3000 * Sin(0 - 60) * 44 + 4000 * Sin(90 - 60) * 29.3) / (3000 * Sin(20 - 60))");
    EXPECT_EQ(r.second.withData, "V4 = (3000 * Sin(0 - 20) * 44 + 4000 * Sin(90 - 20) * 29.3) / (4000 * Sin(60 - 20))");

    // V2 and V4 from V3 = 28.8925: V2 comes back, and the V4 text shows it as its field does.
    SpeedPairInput back = CrossingCase();
    back.v = {0, 44, 0, 28.8925, 0};
    const SpeedPairResult v2 = SolveSpeedPair(Ticked({V2, V4}), back, s);
    EXPECT_EQ(v2.first.index, V2);
    EXPECT_EQ(FormatDecimals(*const_cast<std::optional<double>&>(v2.first.value), s), "29.3000");
    EXPECT_TRUE(v2.second.withData.contains(" * 29.3) / (4000"));
}

TEST(PdofModelTest, FormulaTextsCutCopiesAndZeroDivisorsGiveNoSpeed) {
    const Settings s = LeftHeading();
    SpeedPairInput in = CrossingCase(1234.56789, 4000);
    const SpeedPairResult r = SolveSpeedPair(Ticked({V3, V4}), in, s);
    EXPECT_TRUE(r.first.withData.startsWith("V3 = (1234.5678 * Sin(0 - 60)"));
    // The second unknown is solved with the whole weight, not the cut one.
    SpeedPairInput whole = in;
    const double v4 = (1234.56789 * std::sin(-20 * M_PI / 180) * 44 + 4000 * std::sin(70 * M_PI / 180) * 29.3) /
                      (4000 * std::sin(40 * M_PI / 180));
    EXPECT_NEAR(*r.second.value, v4, 1e-9);
    // Departure angles alike: no sine of their difference to divide by.
    whole.a4 = 20;
    const SpeedPairResult z = SolveSpeedPair(Ticked({V3, V4}), whole, s);
    EXPECT_FALSE(z.first.value.has_value());
    EXPECT_FALSE(z.second.value.has_value());
    EXPECT_TRUE(z.first.withData.isEmpty() || !z.first.withData.contains("inf"));
    // Three speed boxes: the first pair in order (V3, V4) is solved.
    EXPECT_EQ(SolveSpeedPair(Ticked({V1, V3, V4}), CrossingCase(), s).first.index, V3);
    EXPECT_FALSE(SolveSpeedPair(Ticked({A2, V3}), CrossingCase(), s).matched);
}

TEST(PdofModelTest, TriangleAngleUsesTheWholeArcCosine) {
    EXPECT_NEAR(*TriangleAngle(3, 4, 5), 90, 1e-9);   // cosine 0
    EXPECT_NEAR(*TriangleAngle(1, 1, 2), 180, 1e-9);  // cosine -1: a straight angle, not 0
    EXPECT_NEAR(*TriangleAngle(1, 1, 0), 0, 1e-6);
    EXPECT_FALSE(TriangleAngle(1, 1, 3).has_value());  // no triangle: a failed step
    EXPECT_FALSE(TriangleAngle(0, 1, 1).has_value());  // a zero side
}

TEST(PdofModelTest, TriangleFrameMirrorsDeparturesPastTheHalfTurn) {
    const TriangleFrame plain = PrepareTriangleFrame(90, 270, 30, 60);
    EXPECT_FALSE(plain.mirrored);
    EXPECT_DOUBLE_EQ(plain.t[2], 90);
    EXPECT_DOUBLE_EQ(plain.t[3], 30);
    const TriangleFrame m = PrepareTriangleFrame(90, 270, 200, 340);
    EXPECT_TRUE(m.mirrored);
    EXPECT_DOUBLE_EQ(m.t[3], 160);
    EXPECT_DOUBLE_EQ(m.t[4], 20);
    // Exactly 180 is not past it.
    EXPECT_FALSE(PrepareTriangleFrame(90, 270, 180, 60).mirrored);
}

TriangleInput A3V2Case() {
    // Unknown A3 and V2: the side solver meets the law of cosines for P2's side.
    TriangleInput in;
    in.frame.t = {0, 0, 90, 30, 60};
    in.speed = {0, 40, 0, 30, 20};
    in.w1 = in.w2 = 3000;
    in.unknown = Ticked({A3, V2});
    return in;
}

TEST(PdofModelTest, AmbiguousTriangleAsksAndTheAnswerServesOnlyItsPrompt) {
    // Search a case whose side solver meets two positive roots.
    TriangleInput in = A3V2Case();
    std::optional<TriangleResult> ambiguous;
    std::optional<TriangleInput> other;
    for (double v3 = 1; v3 < 80 && !other; v3 += 1) {
        TriangleInput t = in;
        t.speed[3] = v3;
        const TriangleResult r = SolveTriangle(t, std::nullopt, {});
        if (r.status != TriangleStatus::NeedsRoot) continue;
        if (ambiguous)
            other = t;
        else
            ambiguous = r, in = t;
    }
    ASSERT_TRUE(ambiguous.has_value() && other.has_value());
    const RootPair prompt = ambiguous->prompt;
    EXPECT_GT(prompt.root1, prompt.root2);
    EXPECT_GT(prompt.root2, 0);
    // Nothing written while the choice waits.
    EXPECT_EQ(ambiguous->frame.t, in.frame.t);
    const TriangleResult first = SolveTriangle(in, RootAnswer{prompt, true}, {});
    const TriangleResult second = SolveTriangle(in, RootAnswer{prompt, false}, {});
    ASSERT_EQ(first.status, TriangleStatus::Solved);
    ASSERT_EQ(second.status, TriangleStatus::Solved);
    EXPECT_NE(first.frame.t[3], second.frame.t[3]);
    // An answer to another prompt does not answer this one.
    const TriangleResult again = SolveTriangle(*other, RootAnswer{prompt, true}, {});
    EXPECT_EQ(again.status, TriangleStatus::NeedsRoot);
    EXPECT_NE(again.prompt, prompt);
}

TEST(PdofModelTest, NoTriangleWhenTheQuadraticHasNoRealRoot) {
    // A departure momentum far beyond what came in: no triangle closes.
    TriangleInput in = A3V2Case();
    in.speed[3] = 1;
    const TriangleResult r = SolveTriangle(in, std::nullopt, {});
    EXPECT_EQ(r.status, TriangleStatus::NoTriangle);
    EXPECT_EQ(r.frame.t, in.frame.t);
}

TEST(PdofModelTest, HeadingQuestionTurnsTheAnswerAndTwoAnglesUseTheCgTrack) {
    TriangleInput in;
    in.frame.t = {0, 0, 90, 30, 60};
    in.speed = {0, 0, 70, 40, 20};  // one positive root: no prompt
    in.w1 = in.w2 = 3000;
    in.unknown = Ticked({A2, V1});
    // Without an answer the solve stops and says what it waits for; nothing is written.
    const TriangleResult waiting = SolveTriangle(in, std::nullopt, std::nullopt);
    EXPECT_EQ(waiting.status, TriangleStatus::NeedsHeading);
    EXPECT_EQ(waiting.frame.t, in.frame.t);
    const TriangleResult yes = SolveTriangle(in, std::nullopt, true);
    const TriangleResult no = SolveTriangle(in, std::nullopt, false);
    ASSERT_EQ(yes.status, TriangleStatus::Solved);
    ASSERT_EQ(no.status, TriangleStatus::Solved);
    EXPECT_NEAR(no.frame.t[2], 180 - yes.frame.t[2], 1e-9);
    // A3 and A4 unknown: aligned tracks put both on the resultant.
    TriangleInput two;
    two.frame.t = {0, 0, 90, 0, 0};
    two.speed = {0, 40, 30, 40, 30};
    two.w1 = two.w2 = 3000;
    two.unknown = Ticked({A3, A4});
    two.cgTrackSign = 0;
    const TriangleResult aligned = SolveTriangle(two, std::nullopt, {});
    EXPECT_DOUBLE_EQ(aligned.frame.t[3], aligned.frame.t[4]);
    two.cgTrackSign = 1;
    const TriangleResult apart = SolveTriangle(two, std::nullopt, {});
    EXPECT_GT(apart.frame.t[3], apart.frame.t[4]);
}

TEST(PdofModelTest, UnknownAngleSpeedFromTheTriangleFrame) {
    Settings s = LeftHeading();
    TriangleFrame f;
    f.t = {0, 0, 90, 30, 60};
    const auto r = SolveTriangleSpeeds(Ticked({A4, V1}), f, {0, 0, 30, 40, 0}, 3000, 3000, s);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(*r[0].value, 40.41451884, 1e-6);
    EXPECT_EQ(r[0].withData, "V1 = (3000 * Sin(30 - 60) * 40 - 3000 * Sin(90 - 60) * 30) / (3000 * Sin(0 - 60))");
    s.set(opt::SpeedFps, 0);
    s.set(opt::SpeedMph);
    double mph = FmtSpeedPrimary(*r[0].value, s).display;
    EXPECT_EQ(FormatDecimals(mph, s), "27.5553");
    // V1 and V2 both: the V2 row uses the V1 just found.
    const auto both = SolveTriangleSpeeds(Ticked({V1, V2}), f, {0, 0, 30, 40, 0}, 3000, 3000, s);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].index, V2);
    EXPECT_NEAR(*both[1].value, 30, 1e-9);
}

}  // namespace
}  // namespace molvane::pdof
