#include "timedistance/omni/omni_model.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/shown_formats.h"
#include "forms/form.h"
#include "support/settings_presets.h"

namespace molvane::tcb {
namespace {

// An event typed as texts; SolveTyped keeps each as the window's input does (an
// empty text or one that is no number is blank) in the units of the settings.
struct TypedEvent {
    int mode = Deceleration;
    std::array<const char*, 5> texts{};  // factor, distance, time, initial, final speed
    double measuredTime = 0;
    bool timeSolved = false;
};

TypedEvent Typed(int mode, const char* factor, const char* distance, const char* time, const char* initial,
                 const char* final) {
    TypedEvent t;
    t.mode = mode;
    t.texts = {factor, distance, time, initial, final};
    return t;
}

// The settings of the last solve, for the outputs' texts.
Settings lastSettings;

// The text an output shows for its named result (empty where the result is blank).
QString Out(const Quantity& result, ShowFormat format) {
    return result.given() ? format(result.or0(), lastSettings) : QString();
}

EventSolution SolveTyped(const TypedEvent& t, const Settings& s) {
    lastSettings = s;
    const auto kept = [&](const char* text, InputUnit unit) {
        bool number = false;
        const double v = Val(QString::fromLatin1(text), &number);
        return number ? Quantity(KeptInUnit(unit, v, s)) : Quantity();
    };
    EventInputs in;
    in.mode = t.mode;
    in.typed = {kept(t.texts[0], InputUnit::None), kept(t.texts[1], InputUnit::Length),
                kept(t.texts[2], InputUnit::None), kept(t.texts[3], InputUnit::Speed),
                kept(t.texts[4], InputUnit::Speed)};
    in.measuredTime = t.measuredTime;
    in.timeSolved = t.timeSolved;
    return SolveEvent(in, s);
}

QString Trim(const QString& s) { return s.trimmed(); }

TEST(OmniSolve, AccelerationFromDistanceTimeAndInitialSpeed) {
    const EventSolution r = SolveTyped(Typed(Acceleration, "", "100", "5", "10", ""), test::FpsWithMphSecondary());
    EXPECT_EQ(Out(r.shown.factor, shows::Number), QStringLiteral(".1242"));
    EXPECT_EQ(Trim(Out(r.shown.ratePrimary, shows::AccelPrimary)), QStringLiteral("4  f/s/s"));
    EXPECT_EQ(Trim(Out(r.shown.finalPrimary, shows::SpeedPrimary)), QStringLiteral("30  f/s"));
    EXPECT_EQ(Trim(Out(r.shown.finalSecondary, shows::SpeedSecondary)), QStringLiteral("20.4545  M/H"));
    EXPECT_EQ(Trim(Out(r.shown.restDistance, shows::Length)), QStringLiteral("112.5  ft"));
    EXPECT_EQ(Trim(Out(r.shown.restTime, shows::Seconds)), QStringLiteral("7.5  seconds"));
    EXPECT_EQ(r.knownsHint, QStringLiteral("Minimum of 2"));
    // The factor branch of the formula display: F1 from the initial speed.
    EXPECT_EQ(r.lines.first[0], QStringLiteral("F = Abs(Vi / (T * g / 2) - D / ( T^2 * g / 2))"));
    EXPECT_EQ(r.lines.first[1], QStringLiteral("F = Abs(10 / (5 * 32.2 / 2) - 100 / (5^2 * 32.2 / 2))"));
    EXPECT_EQ(r.lines.first[2], QStringLiteral(".1242 = Abs(10 / (5 * 16.1) - 100 / (25 * 16.1))"));
}

TEST(OmniSolve, OneEventGivesOneFactorInEitherLengthUnit) {
    // The acceleration over 100 ft (30.48 m) in 5 s from 10 f/s (3.048 m/s): the
    // distance typed in metres must be solved against speeds in f/s, and one typed in
    // feet against speeds in m/s, as the same event.
    Settings kph = test::FpsWithMphSecondary();
    kph.CfgOpt[opt::SpeedFps] = 0;
    kph.CfgOpt[opt::SpeedKph] = 1;
    kph.CfgOpt[opt::Speed2Mph] = 0;
    kph.CfgOpt[opt::Speed2Mps] = 1;
    kph.Gravity = GravityFor(kph);
    struct Case {
        const char* name;
        Settings settings;
        const char* distance;
        const char* initial;
        const char* factor;
        const char* finalSpeed;
    };
    Settings fpsMetres = test::FpsWithMphSecondary();
    fpsMetres.CfgOpt[opt::Imperial] = 0;
    fpsMetres.CfgOpt[opt::Metric] = 1;
    Settings kphMetres = kph;
    kphMetres.CfgOpt[opt::Imperial] = 0;
    kphMetres.CfgOpt[opt::Metric] = 1;
    const Case cases[] = {
        {"f/s, feet", test::FpsWithMphSecondary(), "100", "10", ".1242", "30  f/s"},
        {"f/s, metres", fpsMetres, "30.48", "10", ".1242", "30  f/s"},
        {"K/H, metres", kphMetres, "30.48", "10.9728", ".1242", "32.9184  K/H"},
        {"K/H, feet", kph, "100", "10.9728", ".1242", "32.9184  K/H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventSolution r = SolveTyped(Typed(Acceleration, "", c.distance, "5", c.initial, ""), c.settings);
        EXPECT_EQ(Out(r.shown.factor, shows::Number), QString::fromLatin1(c.factor));
        EXPECT_EQ(Trim(Out(r.shown.finalPrimary, shows::SpeedPrimary)), QString::fromLatin1(c.finalSpeed));
        EXPECT_NEAR(r.final, 30, 0.05);
    }
}

TEST(OmniSolve, FinalSpeedWithoutInitialSpeedKeepsTheTwoFactors) {
    // The result factor takes the distance and time alone; the formula panel uses the
    // final speed. Both are kept as they are.
    const EventSolution r = SolveTyped(Typed(Acceleration, "", "100", "5", "", "30"), test::FpsWithMphSecondary());
    EXPECT_EQ(Out(r.shown.factor, shows::Number), QStringLiteral(".2484"));
    EXPECT_TRUE(r.lines.first[2].startsWith(QStringLiteral(".1242 = Abs(30 / (5 * 16.1)")));
}

TEST(OmniSolve, DecelerationFromFactorAndInitialSpeed) {
    // Not excluded: the time stands in Time (Event).
    EventSolution r = SolveTyped(Typed(Deceleration, "0.7", "", "", "30", ""), test::MphWithFpsSecondary());
    EXPECT_EQ(Trim(Out(r.shown.distance, shows::Length)), QStringLiteral("42.9458  ft"));
    EXPECT_EQ(Trim(Out(r.shown.time, shows::Seconds)), QStringLiteral("1.952  seconds"));
    EXPECT_EQ(Trim(Out(r.shown.restDistance, shows::Length)), QStringLiteral("42.9458  ft"));
    EXPECT_EQ(Trim(Out(r.shown.restTime, shows::Seconds)), QStringLiteral("1.952  seconds"));
    EXPECT_EQ(Trim(Out(r.shown.finalPrimary, shows::SpeedPrimary)), QStringLiteral("0  M/H"));
    EXPECT_EQ(r.timeHint, QStringLiteral("Click to use 1.952 in computations"));
    EXPECT_EQ(r.knownsHint, QStringLiteral("Maximum of 2"));
    // Solved again with what this solve left (as the next keystroke solves it), the
    // event shows the same: no time formed before stands in for the empty time input.
    TypedEvent next = Typed(Deceleration, "0.7", "", "", "30", "");
    next.measuredTime = 0;
    const EventSolution again = SolveTyped(next, test::MphWithFpsSecondary());
    EXPECT_FALSE(again.timeWritten);
    EXPECT_EQ(Trim(Out(again.shown.time, shows::Seconds)), QStringLiteral("1.952  seconds"));
    EXPECT_EQ(again.lines.first, r.lines.first);
    EXPECT_EQ(again.lines.second, r.lines.second);
    EXPECT_EQ(again.timeHint, r.timeHint);
}

// Over more than its stopping distance the time is that of the deceleration carried
// on, (44 + sqrt(2572)) / 22.54, and the final speed, below 0, shows as 0.
TEST(OmniSolve, DecelerationBeyondItsStopShowsItsTimeAndAFinalSpeedOfZero) {
    const EventSolution r = SolveTyped(Typed(Deceleration, "0.7", "100", "", "30", ""), test::MphWithFpsSecondary());
    EXPECT_NEAR(r.time, (44 + std::sqrt(2572.0)) / 22.54, 1e-9);
    EXPECT_EQ(Trim(Out(r.shown.time, shows::Seconds)), QStringLiteral("4.202  seconds"));
    EXPECT_EQ(Trim(Out(r.shown.finalPrimary, shows::SpeedPrimary)), QStringLiteral("0  M/H"));
    EXPECT_EQ(Trim(Out(r.shown.finalSecondary, shows::SpeedSecondary)), QStringLiteral("0  f/s"));
    EXPECT_EQ(Trim(Out(r.shown.distance, shows::Length)), QStringLiteral("100  ft"));
    EXPECT_EQ(Trim(Out(r.shown.restDistance, shows::Length)), QStringLiteral("42.9458  ft"));
    EXPECT_EQ(Trim(Out(r.shown.restTime, shows::Seconds)), QStringLiteral("1.952  seconds"));
}

// A factor, distance or time below 0 counts as missing: the event solves as if the
// input were empty, and the knowns hint says a factor of 0 or below needs two others.
TEST(OmniSolve, AValueBelowZeroCountsAsMissing) {
    const EventSolution factor =
        SolveTyped(Typed(Deceleration, "-0.7", "100", "", "30", ""), test::MphWithFpsSecondary());
    const EventSolution noFactor =
        SolveTyped(Typed(Deceleration, "", "100", "", "30", ""), test::MphWithFpsSecondary());
    EXPECT_EQ(factor.knownsHint, QStringLiteral("Minimum of 2"));
    EXPECT_DOUBLE_EQ(factor.factor, noFactor.factor);
    EXPECT_EQ(Out(factor.shown.factor, shows::Number), Out(noFactor.shown.factor, shows::Number));
    EXPECT_FALSE(Out(factor.shown.factor, shows::Number).isEmpty());
    const EventSolution distance =
        SolveTyped(Typed(Deceleration, "0.7", "-100", "", "30", ""), test::MphWithFpsSecondary());
    const EventSolution noDistance =
        SolveTyped(Typed(Deceleration, "0.7", "", "", "30", ""), test::MphWithFpsSecondary());
    EXPECT_EQ(Out(distance.shown.distance, shows::Length), Out(noDistance.shown.distance, shows::Length));
    EXPECT_EQ(Trim(Out(distance.shown.distance, shows::Length)), QStringLiteral("42.9458  ft"));
    const EventSolution time = SolveTyped(Typed(Deceleration, "0.7", "", "-2", "30", ""), test::MphWithFpsSecondary());
    EXPECT_EQ(Trim(Out(time.shown.distance, shows::Length)), QStringLiteral("42.9458  ft"));
    EXPECT_EQ(Trim(Out(time.shown.finalPrimary, shows::SpeedPrimary)), QStringLiteral("0  M/H"));
}

TEST(OmniSolve, ConstantSpeedWritesTheTimeIntoItsInput) {
    EventSolution r = SolveTyped(Typed(ConstantSpeed, "", "100", "", "50", ""), test::FpsWithMphSecondary());
    ASSERT_TRUE(r.timeCaption.has_value());
    EXPECT_EQ(*r.timeCaption, QStringLiteral("2.0000"));
    EXPECT_EQ(Trim(Out(r.shown.time, shows::Seconds)), QStringLiteral("2  seconds"));
    EXPECT_TRUE(Out(r.shown.factor, shows::Number).isEmpty());
    EXPECT_TRUE(Out(r.shown.ratePrimary, shows::AccelPrimary).isEmpty());
    EXPECT_EQ(r.lines.first[0], QStringLiteral("V = D / T"));
    EXPECT_TRUE(r.timeWritten);
    // Solved again with that time in the input, the time is the solve's own: it is
    // solved again from the distance now typed and the typed speed is kept.
    TypedEvent next = Typed(ConstantSpeed, "", "200", "2.0000", "50", "");
    next.timeSolved = true;
    r = SolveTyped(next, test::FpsWithMphSecondary());
    EXPECT_EQ(Trim(Out(r.shown.initialPrimary, shows::SpeedPrimary)), QStringLiteral("50  f/s"));
    EXPECT_EQ(Trim(Out(r.shown.time, shows::Seconds)), QStringLiteral("4  seconds"));
    EXPECT_EQ(r.timeCaption, QStringLiteral("4.0000"));
    // A time the user gave takes part: distance and time give the speed.
    next.timeSolved = false;
    r = SolveTyped(next, test::FpsWithMphSecondary());
    EXPECT_EQ(Trim(Out(r.shown.initialPrimary, shows::SpeedPrimary)), QStringLiteral("100  f/s"));
    EXPECT_FALSE(r.timeWritten);
}

TEST(OmniSolve, BadInputsGiveEmptyResults) {
    struct Case {
        const char* name;
        int mode;
        const char *factor, *distance, *time, *initial, *final;
    } cases[] = {
        {"all blank", Deceleration, "", "", "", "", ""},
        {"zero time with a distance", Acceleration, "", "100", "0", "", ""},
        {"letters", Deceleration, "abc", "x", "y", "z", ""},
        {"huge", Deceleration, "1e308", "1e308", "", "1e308", ""},
        {"huge acceleration", Acceleration, "", "1e308", "1e-300", "1e308", ""},
        {"only a distance", Deceleration, "", "100", "", "", ""},
        {"unknown mode", 7, ".5", "100", "", "30", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EventSolution r =
            SolveTyped(Typed(c.mode, c.factor, c.distance, c.time, c.initial, c.final), test::FpsWithMphSecondary());
        const EventOutputs& o = r.shown;
        const std::pair<const Quantity*, ShowFormat> outputs[] = {{&o.factor, shows::Number},
                                                                  {&o.ratePrimary, shows::AccelPrimary},
                                                                  {&o.rateSecondary, shows::AccelSecondary},
                                                                  {&o.distance, shows::Length},
                                                                  {&o.restDistance, shows::Length},
                                                                  {&o.time, shows::Seconds},
                                                                  {&o.restTime, shows::Seconds},
                                                                  {&o.initialPrimary, shows::SpeedPrimary},
                                                                  {&o.initialSecondary, shows::SpeedSecondary},
                                                                  {&o.finalPrimary, shows::SpeedPrimary},
                                                                  {&o.finalSecondary, shows::SpeedSecondary}};
        for (const auto& [result, format] : outputs) {
            EXPECT_FALSE(Out(*result, format).contains(QStringLiteral("nan"), Qt::CaseInsensitive));
            EXPECT_FALSE(Out(*result, format).contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        }
        for (const QString& l : r.lines.first) EXPECT_FALSE(l.contains(QStringLiteral("nan")));
        for (const QString& l : r.lines.second) EXPECT_FALSE(l.contains(QStringLiteral("nan")));
    }
    const EventSolution onlyDistance =
        SolveTyped(Typed(Deceleration, "", "100", "", "", ""), test::FpsWithMphSecondary());
    EXPECT_EQ(Trim(Out(onlyDistance.shown.distance, shows::Length)), QStringLiteral("100  ft"));
    EXPECT_EQ(Trim(Out(onlyDistance.shown.finalPrimary, shows::SpeedPrimary)), QStringLiteral("0  f/s"));
    EXPECT_TRUE(Out(onlyDistance.shown.factor, shows::Number).isEmpty());
}

// Nothing typed, or only zeros, is no event yet: no output, formula or time offered,
// only the knowns hint.
TEST(OmniSolve, NothingTypedIsNoEvent) {
    for (const int mode : {Acceleration, Deceleration, ConstantSpeed})
        for (const char* text : {"", "0"}) {
            SCOPED_TRACE(std::to_string(mode) + " '" + text + "'");
            const EventSolution r = SolveTyped(Typed(mode, text, text, text, text, text), test::MphWithFpsSecondary());
            EXPECT_FALSE(r.shown.finalPrimary.given());
            EXPECT_FALSE(r.shown.initialPrimary.given());
            EXPECT_FALSE(r.shown.distance.given());
            EXPECT_FALSE(r.shown.time.given());
            EXPECT_EQ(r.lines.first, (std::array<QString, 3>{}));
            EXPECT_EQ(r.lines.second, (std::array<QString, 3>{}));
            EXPECT_EQ(r.timeHint, "");
            EXPECT_FALSE(r.timeCaption.has_value());
            EXPECT_EQ(r.knownsHint, "Minimum of 2");
        }
}

TEST(OmniFormulae, TwoKnownsPickTheirRows) {
    struct Case {
        int mode;
        const char *distance, *time, *initial, *final;
        const char *first, *second;  // symbolic lines, "" for an empty block
    } cases[] = {
        {Acceleration, "100", "5", "", "", "", "Vi = Vf - T * fa * g"},
        {Acceleration, "", "5", "10", "", "D = Vi * T + fa * g * T^2 / 2", "Vf = Vi + T * fa * g"},
        {Acceleration, "", "", "", "30", "D = (Vf - fa * g * T) * T + fa * g * T^2 / 2", "T = (Vf - Vi) / (fa * g)"},
        {Deceleration, "100", "4", "", "", "Vi = D/T + T * f * g/2", "Vf = Sqr(Vi^2 - D * f * g * 2)"},
        {Deceleration, "", "", "0", "", "D = Vi * T - f * g * T^2 / 2", "T = (Vi - Vf) / (f * g)"},
        {Deceleration, "100", "", "0", "", "T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + Vi) / (f * g)",
         "Vf = Sqr(Vi^2 - D * f * g * 2)"},
        {Deceleration, "", "3", "", "10", "D = (Vf + f * g * T) * T - f * g * T^2 / 2", "Vi = Vf + T * f * g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        const EventSolution r =
            SolveTyped(Typed(c.mode, ".5", c.distance, c.time, c.initial, c.final), test::FpsWithMphSecondary());
        EXPECT_EQ(r.lines.first[0], QString::fromLatin1(c.first));
        EXPECT_EQ(r.lines.second[0], QString::fromLatin1(c.second));
    }
}

TEST(OmniFormulae, NumbersAreCutToTheShownDecimals) {
    Settings s = test::FpsWithMphSecondary();
    s.DecimalPlaces = 2;
    const EventSolution r = SolveTyped(Typed(Acceleration, ".5", "", "3", "10", ""), s);
    // A1: D = Vi*T + fa*g*T^2/2, the factor cut to two decimals.
    EXPECT_EQ(r.lines.first[1], QStringLiteral("D = 10*3+.5*32.2*3^2/2"));
    EXPECT_EQ(r.lines.second[2], QStringLiteral("58.3 = 10+3*16.1"));
}

}  // namespace
}  // namespace molvane::tcb
