// The vault/slide solver in its five modes on the reference cases, its messages and the
// cases it refuses.

#include "vault/vault_slide/vault_slide_model.h"

#include <gtest/gtest.h>

#include "core/number_format.h"
#include "core/settings.h"
#include "support/settings_presets.h"

namespace molvane::vsi {
namespace {

// Cuts the digits past the fourth decimal instead of rounding, so the expected values are cut too:
// 50.4733 and 49.5266 add up to 99.9999, though the uncut distances make 100.
double Shown4(double v) { return CutDecimals(v, 4); }

// The reference case: a 100 ft throw on level ground with friction 0.7. The defaults leave angle
// and speed blank; an angle of 0 would be set, a speed of 0 would not.
VaultSlideCase Level(double angle = -1, double V = 0) {
    VaultSlideCase c;
    c.throwX = 100.0;
    c.vertical = 0.0;
    c.friction = 0.7;
    if (angle >= 0) c.angle = angle;
    if (V > 0) c.vaultSpeed = V;
    return c;
}

// The numbers can be checked by hand. At 50.2834 ft/s and 20 degrees the flight covers V² sin 40°
// / 32.2 = 50.473 ft. The slide starts at the horizontal speed, V cos 20° = 47.251 ft/s, and takes
// 47.251 / (0.7 x 32.2) = 2.0963 s.
TEST(VaultSlideModel, GivenAngleSplitsTheThrow) {
    const VaultSlideResult r = SolveVaultSlide(Level(20), Mode::GivenAngle, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.caption, "Output:  Given Angle");
    EXPECT_DOUBLE_EQ(Shown4(r.vaultDistance.or0()), 50.4733);
    EXPECT_DOUBLE_EQ(Shown4(r.slideDistance.or0()), 49.5266);
    EXPECT_DOUBLE_EQ(Shown4(r.vaultSpeed.or0()), 50.2834);
    EXPECT_DOUBLE_EQ(Shown4(r.slideSpeed.or0()), 47.251);
    EXPECT_DOUBLE_EQ(Shown4(r.slideTime.or0()), 2.0963);
    EXPECT_NEAR(r.totalDistance.or0(), 100, 1e-8);
    EXPECT_GT(r.iterations.or0(), 0);
}

TEST(VaultSlideModel, OptimumOnLevelGroundIsClosedForm) {
    for (const VaultSlideCase& c : {Level(), Level(20)}) {
        const VaultSlideResult r = SolveVaultSlide(c, Mode::Optimum, test::FpsWithMphSecondary());
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(r.caption, "Output:  Optimum Angle");
        EXPECT_DOUBLE_EQ(Shown4(r.angle.or0()), 35.1730);
        EXPECT_NEAR(r.vaultSpeed.or0(), 47.636, 0.001);
        EXPECT_NEAR(r.vaultDistance.or0(), 66.366, 0.001);
        EXPECT_NEAR(r.slideDistance.or0(), 33.634, 0.001);
    }
    // A blank angle on level ground is that angle in the given-angle mode too.
    EXPECT_DOUBLE_EQ(Shown4(SolveVaultSlide(Level(), Mode::GivenAngle, test::FpsWithMphSecondary()).angle.or0()),
                     35.1730);
}

// With the landing 10 ft below the launch no angle is given to compare with. Instead, the angles
// one degree to either side must each need more speed for the same throw.
TEST(VaultSlideModel, OptimumSearchOffLevelGroundFindsTheLeastSpeed) {
    VaultSlideCase c = Level(20);
    c.vertical = -10.0;
    const VaultSlideResult r = SolveVaultSlide(c, Mode::Optimum, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    for (double d : {-1.0, 1.0}) {
        VaultSlideCase k = c;
        k.angle = r.angle.or0() + d;
        const VaultSlideResult n = SolveVaultSlide(k, Mode::GivenAngle, test::FpsWithMphSecondary());
        ASSERT_TRUE(n.solved());
        EXPECT_GT(n.vaultSpeed.or0(), r.vaultSpeed.or0());
    }
}

// 60 ft/s is above the least speed of 47.636, so two angles give the 100 ft throw, one on each
// side of the optimum of 35.173. The 20 degrees in the case is not used.
TEST(VaultSlideModel, HighAndLowAngleForAGivenSpeed) {
    const struct {
        Mode mode;
        double angle, vault, slide;
    } cases[] = {{Mode::High, 64.9742, 85.7093, 14.2906}, {Mode::Low, 5.3719, 20.8419, 79.158}};
    for (const auto& k : cases) {
        const VaultSlideResult r = SolveVaultSlide(Level(20, 60), k.mode, test::FpsWithMphSecondary());
        ASSERT_TRUE(r.solved());
        EXPECT_TRUE(r.message.isEmpty());
        EXPECT_DOUBLE_EQ(Shown4(r.angle.or0()), k.angle);
        EXPECT_DOUBLE_EQ(Shown4(r.vaultDistance.or0()), k.vault);
        EXPECT_DOUBLE_EQ(Shown4(r.slideDistance.or0()), k.slide);
        EXPECT_NEAR(r.vaultSpeed.or0(), 60, 1e-6);
    }
}

// 40 ft/s reaches at most about 70.5 ft (100 x 40² / 47.636²), so neither angle exists. The result
// still counts as solved: a message alone does not mean failure, and mode reports what was
// computed, not what was asked for.
TEST(VaultSlideModel, SpeedBelowTheLeastSaysSoAndShowsTheOptimum) {
    for (Mode m : {Mode::High, Mode::Low}) {
        const VaultSlideResult r = SolveVaultSlide(Level(20, 40), m, test::FpsWithMphSecondary());
        ASSERT_TRUE(r.solved());
        EXPECT_EQ(r.message, "Unable to Compute with current inputs (Vault Speed)!");
        EXPECT_EQ(r.mode, Mode::Optimum);
        EXPECT_EQ(r.caption, "Output:  Optimum Angle");
        EXPECT_DOUBLE_EQ(Shown4(r.angle.or0()), 35.1730);
    }
}

TEST(VaultSlideModel, FrictionForAGivenSpeed) {
    VaultSlideResult r = SolveVaultSlide(Level(20, 50.2834), Mode::Friction, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_EQ(r.caption, "Output:  Computed Friction");
    // Not quite 0.7, because the speed typed in was cut to four decimals: slightly less speed
    // shortens the flight and lengthens the slide, which lowers the factor.
    EXPECT_NEAR(r.friction.or0(), 0.699995, 5e-7);
    EXPECT_EQ(r.iterations.or0(), 0);
    // At 80 ft/s the vault alone covers 127.759 ft of the 100: the slide is negative and
    // so is the friction factor, about -3.1613.
    r = SolveVaultSlide(Level(20, 80), Mode::Friction, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_NEAR(r.vaultDistance.or0(), 127.759, 5e-4);
    EXPECT_NEAR(r.slideDistance.or0(), -27.759, 5e-4);
    EXPECT_NEAR(r.friction.or0(), -3.1613, 5e-5);
    // The time takes the sign of the factor: 75.175 / (-3.1613 x 32.2) is about -0.74 s.
    EXPECT_LT(r.slideTime.or0(), 0);
}

TEST(VaultSlideModel, ModesThatNeedASpeedFallBackWithoutOne) {
    // No speed is missing; one below 0 is none.
    for (const auto& [speed, note] : {std::pair{Quantity(), "Missing"}, std::pair{Quantity(-50.0), "Must be above 0"}})
        for (Mode m : {Mode::Friction, Mode::High, Mode::Low}) {
            VaultSlideCase c = Level(20);
            // Set here and not through Level, which leaves out a speed that is not above 0 and
            // would turn -50 into a blank.
            c.vaultSpeed = speed;
            const VaultSlideResult r = SolveVaultSlide(c, m, test::FpsWithMphSecondary());
            ASSERT_TRUE(r.solved());
            EXPECT_EQ(r.message, "Requires Vault Speed Input!");
            ASSERT_EQ(r.notes.size(), 1u);
            EXPECT_EQ(r.notes[0].reason, note);
            EXPECT_EQ(r.mode, Mode::GivenAngle);
            EXPECT_DOUBLE_EQ(Shown4(r.vaultSpeed.or0()), 50.2834);
        }
}

TEST(VaultSlideModel, NoFrictionOrNoThrowComputesNothingAndSaysWhy) {
    VaultSlideCase c = Level(20);
    c.friction = 0.0;
    VaultSlideResult r = SolveVaultSlide(c, Mode::GivenAngle, test::FpsWithMphSecondary());
    EXPECT_FALSE(r.solved());
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0].reason, "No slide with a friction factor of 0");
    EXPECT_TRUE(r.slideTime.blank());
    c = Level(20);
    c.throwX.clear();
    EXPECT_FALSE(SolveVaultSlide(c, Mode::Optimum, test::FpsWithMphSecondary()).solved());
}

// Heights are measured from the launch point, so a landing 2 ft up shortens the fall from the top
// of the path by 2 ft. The final vertical speed follows from that fall alone, as sqrt(2 g h).
TEST(VaultSlideModel, LandingAboveSeparationDropsFromTheHighestPoint) {
    VaultSlideCase c = Level(30);
    c.vertical = 2.0;
    const VaultSlideResult r = SolveVaultSlide(c, Mode::GivenAngle, test::FpsWithMphSecondary());
    ASSERT_TRUE(r.solved());
    EXPECT_NEAR(r.dropToLanding.or0(), r.maxHeight.or0() - 2, 1e-12);
    EXPECT_NEAR(r.verticalSpeedFinal.or0(), std::sqrt(2 * 32.2 * (r.maxHeight.or0() - 2)), 1e-9);
}

// At 5 degrees the launch line has risen only 100 x tan 5° = 8.7 ft at the full throw, and the
// path stays below it, so a landing 30 ft up is out of reach at any speed.
TEST(VaultSlideModel, UnreachableAngleAndKeyFrameTime) {
    VaultSlideCase c = Level(5);
    c.vertical = 30.0;
    c.keyFrame = 100.0;
    const VaultSlideResult r = SolveVaultSlide(c, Mode::GivenAngle, test::FpsWithMphSecondary());
    EXPECT_FALSE(r.solved());
    EXPECT_TRUE(r.message.startsWith("Unable to compute using the current Launch Angle"));
    // The key frame's time needs no solution: 100 frames at 0.033 s each.
    EXPECT_NEAR(r.keyFrameTime.or0(), 3.3, 1e-12);
}

// Returning from all 300 combinations is the main check. Near 1e12 neighbouring doubles are about
// 1.2e-4 apart, so a search that stopped only within 1e-9 ft might never stop. An unsolved case is
// accepted, but a solved one must have a finite speed.
TEST(VaultSlideModel, SearchesEndOnAnyInput) {
    // Throws far beyond the resolution of 1e-9 ft, tiny frictions, steep landings.
    const double xs[] = {1e-12, 1e3, 1e12, 1e300};
    const double ys[] = {-1e6, -3, 0, 4, 1e6};
    const double fs[] = {1e-9, 0.7, 1e9};
    for (double x : xs)
        for (double y : ys)
            for (double f : fs)
                for (Mode m : {Mode::GivenAngle, Mode::Optimum, Mode::High, Mode::Low, Mode::Friction}) {
                    VaultSlideCase c;
                    c.throwX = x;
                    c.vertical = y;
                    c.friction = f;
                    c.vaultSpeed = 50.0;
                    const VaultSlideResult r = SolveVaultSlide(c, m, test::FpsWithMphSecondary());
                    if (r.solved()) {
                        EXPECT_TRUE(std::isfinite(r.vaultSpeed.or0()));
                    }
                }
}

}  // namespace
}  // namespace molvane::vsi

// ---- Case file ---------------------------------------------------------------------------

#include "core/case_file.h"
#include "core/settings.h"
#include "vault/vault_slide/vault_slide_file.h"

namespace molvane::vsi {
namespace {

TEST(VaultSlideFile, RoundTripKeepsEveryDigitAndTheSparePlace) {
    VaultSlideCase c = Level(20, 50.2834);
    // Blanks every cell first, so that the minimum of ThrowRow, written blank, must also be read
    // back blank and not as 0.
    for (MenuCells& m : c.cells) m = {Quantity(), Quantity(), Quantity()};
    // A value with no short decimal form, compared exactly below, so one lost digit fails the
    // test.
    c.throwX = 100 / 0.3048;
    c.cells[FrictionRow] = {0.5, 0.9, 0.1};
    c.rangePercent = 5.0;
    c.intervalPercent = 300.0;  // above 200: 1 on reading
    VsiSpare spare{7.25};
    CaseWriter w;
    WriteVsiFile(w, c, spare);
    EXPECT_FALSE(w.content().contains('\n'));  // one line, no line end
    VaultSlideCase back;
    VsiSpare spareBack;
    CaseReader r(w.content());
    ReadVsiFile(r, back, spareBack);
    EXPECT_EQ(back.throwX.or0(), 100 / 0.3048);
    EXPECT_EQ(back.vaultSpeed.or0(), 50.2834);
    EXPECT_EQ(back.cells[FrictionRow].maximum.or0(), 0.9);
    EXPECT_TRUE(back.cells[ThrowRow].minimum.blank());
    EXPECT_EQ(spareBack.place21.or0(), 7.25);
    EXPECT_EQ(back.rangePercent.or0(), 5);
    EXPECT_EQ(back.intervalPercent.or0(), 1);

    // A short file leaves the rest blank.
    CaseReader shortFile(QStringLiteral("100 0"));
    // Reads into the case already filled above: friction held 0.7, so a blank shows that the
    // reader clears the places the file lacks.
    ReadVsiFile(shortFile, back, spareBack);
    EXPECT_EQ(back.throwX.or0(), 100);
    EXPECT_TRUE(back.friction.blank());
}

}  // namespace
}  // namespace molvane::vsi
