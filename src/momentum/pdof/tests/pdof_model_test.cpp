#include "momentum/pdof/pdof_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "core/input_rules.h"
#include "core/number_format.h"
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

// ---- The whole solve: typed cases in the user's convention (left-hand, heading angles;
// speeds ft/s, weights lb), the boxes and options as choices ---------------------------

// The inputs typed, by index; the rest blank.
PdofCase Typed(std::initializer_list<std::pair<int, double>> values, const Settings& s = LeftHeading()) {
    PdofCase c;
    c.convention = AngleConvention::Of(s);
    for (const auto& [k, v] : values) c.input(k) = v;
    return c;
}
// Two vehicles crossing at right angles: 3000 lb at 44 f/s, 4000 lb at 29.3 f/s.
PdofCase Crossing(std::initializer_list<std::pair<int, double>> more = {}) {
    PdofCase c = Typed({{W1, 3000}, {W2, 4000}, {A1, 0}, {A2, 90}, {A3, 20}, {A4, 60}, {V1, 44}, {V2, 29.3}});
    for (const auto& [k, v] : more) c.input(k) = v;
    return c;
}

PdofCase Without(PdofCase c, int k) {
    c.input(k) = Quantity();
    return c;
}

PdofChoices Unknowns(std::initializer_list<int> boxes) {
    PdofChoices ch;
    ch.unknown = Ticked(boxes);
    return ch;
}

QString Shown(double v) { return FormatDecimals(v, LeftHeading()); }
QString Shown(const Quantity& q) { return q.given() ? Shown(q.or0()) : QStringLiteral("blank"); }

// The value solved for input k by the pass that found the unknowns (the last one given).
std::optional<double> SolvedValue(const PdofResult& r, int k) {
    std::optional<double> v;
    bool found = false;
    for (const SolvedInput& s : r.solved)
        if (s.index == k) v = s.value, found = true;
    EXPECT_TRUE(found) << "input " << k << " was not solved";
    return v;
}

std::vector<QString> NotesOn(const PdofResult& r, const Quantity& field) {
    std::vector<QString> said;
    for (const FieldNote& n : r.notes)
        if (n.field == &field) said.push_back(n.reason);
    return said;
}

TEST(PdofSolveTest, TwoUnknownSpeedsAreSolvedThenTheCaseIsSolvedWithThem) {
    const Settings s = LeftHeading();
    const struct {
        const char* what;
        PdofCase c;
        int first, second;
        const char *firstShown, *secondShown;
        const char* formula1;
    } cases[] = {
        {"V3, V4", Crossing(), V3, V4, "28.8925", "25.2748",
         "V3 = (W1 * Sin(A1 - A4) * V1 + W2 * Sin(A2 - A4) * V2) / (W1 * Sin(A3 - A4))"},
        {"weights as a ratio", Crossing({{W1, 0.75}, {W2, 1}}), V3, V4, "28.8925", "25.2748", nullptr},
        {"V1, V2 back from the departures", Crossing({{V3, 28.8925}, {V4, 25.2748}}), V1, V2, "43.9999", "29.2999",
         "V1 = (W1 * Sin(A3 - A2) * V3 + W2 * Sin(A4 - A2) * V4) / (W1 * Sin(A1 - A2))"},
        {"V2, V4", Crossing({{V3, 28.8925}}), V2, V4, "29.3000", "25.2748",
         "V2 = (W1 * Sin(A3 - A4) * V3 - W1 * Sin(A1 - A4) * V1) / (W2 * Sin(A2 - A4))"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const PdofResult r = SolvePdof(k.c, Unknowns({k.first, k.second}), s);
        ASSERT_EQ(r.status, SolveStatus::Solved);
        ASSERT_TRUE(r.firstPass);
        const PdofResult& found = *r.firstPass;
        EXPECT_EQ(Shown(*SolvedValue(found, k.first)), k.firstShown);
        EXPECT_EQ(Shown(*SolvedValue(found, k.second)), k.secondShown);
        if (k.formula1) {
            EXPECT_EQ(found.formula[1], k.formula1);
        }
        // The last pass is the case with the solved speeds typed in: nothing left to
        // solve, so there is no pass after it.
        EXPECT_TRUE(r.solved.empty());
        EXPECT_FALSE(r.firstPass->firstPass);
        EXPECT_FALSE(r.formula[1].has_value());
        EXPECT_TRUE(r.pdof1.given());
        EXPECT_EQ(r.reach, PdofReach::Results);
    }
    // The results are those of the solved speeds with every digit.
    const PdofResult r = SolvePdof(Crossing(), Unknowns({V3, V4}), s);
    EXPECT_EQ(Shown(r.speed3), "28.8925");
    EXPECT_EQ(Shown(r.pdof1), "30.3900");
    EXPECT_EQ(Shown(r.deltaV1), "19.5337");
    EXPECT_EQ(Shown(r.closingSpeed), "52.8629");
    EXPECT_EQ(r.restitutionLine, " .3522  (e)");
    EXPECT_EQ(r.retainedLine, " .3563  (Vs/Vc)");
    EXPECT_TRUE(r.speedSolverRan);
}

TEST(PdofSolveTest, ASpeedSolvedBelowZeroKeepsItsSignAndLeavesItsVehiclesDeltaVOut) {
    const PdofCase c = Crossing({{V2, 80}});
    const PdofResult r = SolvePdof(c, Unknowns({V3, V4}), LeftHeading());
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_EQ(Shown(*SolvedValue(*r.firstPass, V3)), "-23.6908");
    EXPECT_EQ(Shown(*SolvedValue(*r.firstPass, V4)), "99.3932");
    // The speed row shows speeds above 0 only; vehicle 1 gets no delta-V or PDOF and
    // the solved speed says why, while the closing and separation values are formed.
    EXPECT_TRUE(r.speed3.blank());
    EXPECT_TRUE(r.pdof1.blank());
    EXPECT_TRUE(r.deltaV1.blank());
    EXPECT_TRUE(r.deltaV2.given());
    EXPECT_TRUE(r.closingSpeed.given());
    EXPECT_EQ(r.restitutionLine, "N/A  (e)");
    EXPECT_EQ(NotesOn(r, c.v3), std::vector<QString>{NoDeltaVNote(1)});
    EXPECT_TRUE(NotesOn(r, c.v4).empty());
}

TEST(PdofSolveTest, WhatIsMissingOrRefusedFormsNothing) {
    const Settings s = LeftHeading();
    Settings rightHand = s;
    rightHand.set(opt::RightHand);
    PdofChoices deltaV = Unknowns({});
    deltaV.deltaVEntry = true;
    PdofChoices lite;
    lite.omni = false;
    const struct {
        const char* what;
        PdofCase c;
        PdofChoices ch;
        const Settings& settings;
        PdofReach reach;
        SolveStatus status;
        QString message;
    } cases[] = {
        {"one unknown: the second is still to come",
         Crossing(),
         Unknowns({V3}),
         s,
         PdofReach::SecondUnknown,
         SolveStatus::NotEnoughInputs,
         {}},
        {"no W2: the speeds cannot be solved",
         Without(Crossing(), W2),
         Unknowns({V3, V4}),
         s,
         PdofReach::NotReady,
         SolveStatus::NotEnoughInputs,
         {}},
        {"a weight of 0",
         Crossing({{W1, 0}}),
         Unknowns({V3, V4}),
         s,
         PdofReach::ImpossibleInput,
         SolveStatus::NoSolution,
         {}},
        {"a weight below 0",
         Crossing({{W2, -4000}}),
         Unknowns({}),
         s,
         PdofReach::ImpossibleInput,
         SolveStatus::NoSolution,
         {}},
        {"a weight of 0 in the delta-V entry",
         Crossing({{W2, 0}}),
         deltaV,
         s,
         PdofReach::DeltaVEntry,
         SolveStatus::NotEnoughInputs,
         {}},
        {"Omni in right-hand coordinates", Crossing(), Unknowns({V3, V4}), rightHand, PdofReach::Refused,
         SolveStatus::NoSolution, OmniConventionMessage},
        {"an empty case in right-hand coordinates",
         Typed({}),
         Unknowns({}),
         rightHand,
         PdofReach::Refused,
         SolveStatus::NoSolution,
         {}},
        {"ZADA Didi in right-hand coordinates",
         Crossing({{V3, 30}, {V4, 25}}),
         lite,
         rightHand,
         PdofReach::Results,
         SolveStatus::Solved,
         {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const PdofResult r = SolvePdof(k.c, k.ch, k.settings);
        EXPECT_EQ(r.reach, k.reach);
        EXPECT_EQ(r.status, k.status);
        EXPECT_EQ(r.message, k.message);
        if (k.status != SolveStatus::Solved) {
            EXPECT_TRUE(r.solved.empty());
            EXPECT_FALSE(r.firstPass);
            EXPECT_TRUE(r.closingSpeed.blank());
        }
    }
    // A weight not above 0 is said at its input.
    const PdofCase zero = Crossing({{W1, 0}});
    EXPECT_EQ(NotesOn(SolvePdof(zero, Unknowns({}), s), zero.w1), std::vector<QString>{rule::MustBeAboveZero()});
    // Departure angles alike: neither speed has a value, and nothing stands solved.
    const PdofResult alike = SolvePdof(Crossing({{A4, 20}}), Unknowns({V3, V4}), s);
    ASSERT_EQ(alike.solved.size(), 2u);
    EXPECT_FALSE(alike.solved[0].value.has_value());
    EXPECT_FALSE(alike.solved[1].value.has_value());
    EXPECT_NE(alike.status, SolveStatus::Solved);
}

TEST(PdofSolveTest, ABlankShowingTheHintCountsAsZero) {
    // In Omni a blank A1 that shows "See ToolTip" is a typed 0; without the hint it is
    // missing, and no result forms.
    PdofCase c = Crossing({{V3, 28.8925}, {V4, 25.2748}});
    c.a1 = Quantity();
    PdofChoices hinted;
    hinted.hint[A1] = true;
    EXPECT_EQ(SolvePdof(c, hinted, LeftHeading()).reach, PdofReach::Results);
    EXPECT_EQ(SolvePdof(c, PdofChoices{}, LeftHeading()).reach, PdofReach::NotReady);
}

TEST(PdofSolveTest, ZadaDidiGivesEachVehiclesDeltaVAndPdof) {
    PdofChoices only1;
    only1.omni = false;
    only1.vehicle[2] = false;
    const PdofCase c = Typed({{A1, 0}, {A3, 270}, {V1, 30}, {V3, 40}});
    const PdofResult r = SolvePdof(c, only1, LeftHeading());
    ASSERT_EQ(r.reach, PdofReach::Results);
    EXPECT_NEAR(r.deltaV1.or0(), 50, 1e-9);
    EXPECT_EQ(Shown(r.pdof1), "-53.1301");
    // The closing and separation values need both vehicles.
    EXPECT_TRUE(r.closingSpeed.blank());
    EXPECT_TRUE(r.restitutionLine.isEmpty());
    // Vehicle 1 keeping its velocity changes nothing: no delta-V, no PDOF.
    const PdofResult kept = SolvePdof(Typed({{A1, 0}, {A3, 0}, {V1, 30}, {V3, 30}}), only1, LeftHeading());
    EXPECT_EQ(kept.reach, PdofReach::Results);
    EXPECT_TRUE(kept.pdof1.blank());
    EXPECT_TRUE(kept.deltaV1.blank());
}

TEST(PdofSolveTest, TheDeltaVEntryGivesTheDepartureSpeedsAlone) {
    PdofChoices entry;
    entry.deltaVEntry = true;
    PdofCase c = Typed({{W1, 3000}, {W2, 3000}, {A1, 0}, {A2, 90}, {A3, 20}, {A4, 60}});
    c.deltaV = 10;
    c.pdof = 30;
    c.slipAngle = 0;
    const PdofResult r = SolvePdof(c, entry, LeftHeading());
    EXPECT_EQ(r.reach, PdofReach::DeltaVEntry);
    ASSERT_TRUE(r.deltaVSpeed3.has_value());
    EXPECT_NEAR(*r.deltaVSpeed3, 10 / std::cos(M_PI / 6) * 0.5 / std::sin(20 * M_PI / 180), 1e-9);
    EXPECT_TRUE(r.speed1.blank());
    EXPECT_FALSE(r.speedsFormed());
}

// Unknown A2 and V1 over the crossing case as solved: the triangle asks which root,
// then whether V1 and V2 head more than 90 degrees apart.
PdofCase HeadingCase() { return Crossing({{V3, 28.8925}, {V4, 25.2748}}); }

TEST(PdofSolveTest, TheTriangleAsksAndEachAnswerRerunsTheSolve) {
    const Settings s = LeftHeading();
    const PdofCase c = HeadingCase();
    PdofChoices ch = Unknowns({A2, V1});
    PdofResult r = SolvePdof(c, ch, s);
    if (r.question == PdofQuestion::Root) {
        EXPECT_GT(r.rootPrompt.root1, r.rootPrompt.root2);
        ch.root = RootAnswer{r.rootPrompt, true};
        r = SolvePdof(c, ch, s);
    }
    ASSERT_EQ(r.reach, PdofReach::Question);
    ASSERT_EQ(r.question, PdofQuestion::Heading);
    // Nothing stands solved while the question waits, and no result shows.
    EXPECT_TRUE(r.solved.empty());
    EXPECT_TRUE(r.closingAngle.blank());
    EXPECT_EQ(r.formula[1], ProprietaryText);
    std::optional<double> a2[2];
    for (bool yes : {true, false}) {
        ch.headingOver90 = yes;
        const PdofResult answered = SolvePdof(c, ch, s);
        ASSERT_EQ(answered.status, SolveStatus::Solved);
        ASSERT_TRUE(answered.firstPass);
        EXPECT_TRUE(answered.firstPass->anglesSolved);
        EXPECT_TRUE(SolvedValue(*answered.firstPass, V1).has_value());
        EXPECT_DOUBLE_EQ(*SolvedValue(*answered.firstPass, A1), 0);
        a2[yes ? 0 : 1] = SolvedValue(*answered.firstPass, A2);
        // The triangle's frame starts at A1 = 0: the case then solved has no offset.
        EXPECT_DOUBLE_EQ(answered.work.offset, 0);
    }
    EXPECT_NE(*a2[0], *a2[1]);
}

TEST(PdofSolveTest, AnAmbiguousTriangleWaitsForItsRootAndNoTriangleIsSaid) {
    const Settings s = LeftHeading();
    // Unknown A3 and V2 over a range of V3 until two triangles are possible.
    std::optional<PdofCase> ambiguous, none;
    for (int v3 = 1; v3 < 80 && !ambiguous; ++v3) {
        const PdofCase c = Typed({{W1, 3000}, {W2, 3000}, {A1, 0}, {A2, 270}, {A3, 30}, {A4, 60}, {V1, 40}, {V4, 20}});
        PdofCase t = c;
        t.v3 = double(v3);
        const PdofResult r = SolvePdof(t, Unknowns({A3, V2}), s);
        if (r.question == PdofQuestion::Root) ambiguous = t;
        if (r.message == NoTriangleMessage && !none) none = t;
    }
    ASSERT_TRUE(ambiguous && none);
    const PdofResult waiting = SolvePdof(*ambiguous, Unknowns({A3, V2}), s);
    EXPECT_EQ(waiting.reach, PdofReach::Question);
    EXPECT_GT(waiting.rootPrompt.root2, 0);
    EXPECT_TRUE(waiting.solved.empty());
    // The answer solves the prompt it answers; each root gives its own A3.
    PdofChoices ch = Unknowns({A3, V2});
    std::optional<double> a3[2];
    for (bool first : {true, false}) {
        ch.root = RootAnswer{waiting.rootPrompt, first};
        const PdofResult r = SolvePdof(*ambiguous, ch, s);
        ASSERT_EQ(r.status, SolveStatus::Solved);
        a3[first ? 0 : 1] = SolvedValue(*r.firstPass, A3);
    }
    EXPECT_NE(*a3[0], *a3[1]);
    // An answer to other roots does not answer these.
    ch.root = RootAnswer{{waiting.rootPrompt.root1 + 1, waiting.rootPrompt.root2}, true};
    EXPECT_EQ(SolvePdof(*ambiguous, ch, s).question, PdofQuestion::Root);
    // No triangle: said, no angle solved, and the computation goes on with what it has.
    const PdofResult r = SolvePdof(*none, Unknowns({A3, V2}), s);
    EXPECT_EQ(r.message, NoTriangleMessage);
    EXPECT_FALSE(r.anglesSolved);
    EXPECT_NE(r.reach, PdofReach::Question);
}

TEST(PdofSolveTest, UnknownDepartureAnglesFollowTheCgTrack) {
    const Settings s = LeftHeading();
    const PdofCase c = HeadingCase();
    // No option chosen: the tracks are taken apart, and the result says so.
    const PdofResult apart = SolvePdof(c, Unknowns({A3, A4}), s);
    ASSERT_EQ(apart.status, SolveStatus::Solved);
    EXPECT_TRUE(apart.firstPass->cgTrackDefaulted);
    EXPECT_EQ(apart.firstPass->formula[4], ProprietaryText);
    // Aligned tracks put both departures on the resultant.
    PdofChoices aligned = Unknowns({A3, A4});
    aligned.cgTrackSign = 0;
    const PdofResult on = SolvePdof(c, aligned, s);
    ASSERT_EQ(on.status, SolveStatus::Solved);
    EXPECT_FALSE(on.firstPass->cgTrackDefaulted);
    EXPECT_DOUBLE_EQ(*SolvedValue(*on.firstPass, A3), *SolvedValue(*on.firstPass, A4));
}

}  // namespace
}  // namespace molvane::pdof
