/*
 * Works out a speed from a throw distance and the other inputs by the formula of one author.
 * ComputeAuthorSpeed checks the author and variant numbers, runs one branch through a Checked and
 * marks which of the tables' inputs the formula reads. Finish then decides once whether the speed
 * stands or the author has failed. The relations for landing, sliding and falling keep a Checked
 * of their own and return nothing when they fail; Rich's formula is built from them, and Parkka
 * starts from Rich's distance. Angles come in degrees.
 */
#include "vault/common/vault_formulae.h"

#include <cmath>
#include <numbers>

namespace molvane::vault {

namespace {

// Feet per second in one mile per hour: 30 mph is 44 ft/s. Formulas that give mph are multiplied
// by it at their end.
constexpr double MphToFps = 22.0 / 15.0;

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Arithmetic that remembers a step that cannot be formed: the root of a negative
// number (or of one that is not a number) and a division by zero or by a value that is
// not finite. A formula reads `ok` once at its end, together with the finiteness of
// its speed, so an overflow anywhere fails it too.
struct Checked {
    // Only ever goes from true to false. After a failed step the calculation runs on with 0, so
    // its value means nothing until ok has been read, and each calculation needs a fresh Checked.
    bool ok = true;

    double sqrt(double x) {
        // Written as a negation because a comparison with NaN is false: x < 0 would let a NaN
        // pass.
        if (!(x >= 0)) {
            ok = false;
            return 0;
        }
        return std::sqrt(x);
    }
    double div(double a, double b) {
        // Dividing by an infinity would give a plain 0 and hide the overflow that came before, so
        // it counts as a failure.
        if (b == 0 || !std::isfinite(b)) {
            ok = false;
            return 0;
        }
        return a / b;
    }
    // The root with the plus sign of a x^2 + b x + c = 0.
    double q(double a, double b, double c) { return div(-b + sqrt(b * b - 4 * a * c), 2 * a); }
    // Carries the failure of a relation that had its own Checked over into this one.
    double take(const std::optional<double>& v) {
        if (!v) {
            ok = false;
            return 0;
        }
        return *v;
    }
};

std::optional<double> Finish(const Checked& k, double v) {
    if (!k.ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Which inputs a formula reads, as the tables' columns: f, Dt, Pcg, A.
constexpr std::array<bool, 4> Uses(bool f, bool Dt, bool Pcg, bool A) { return {f, Dt, Pcg, A}; }

double SturtzCubic(Checked& k, double a, double c, double Pcg, double Dt) {
    const double D = Pcg - Dt;
    const double H = a * a * D / 2;
    const double S = k.sqrt(H * H + std::pow(a * c / 3, 3));
    const double T = std::pow(S, 1.0 / 3.0) - H;
    return T + k.div(T, a);
}

double LimpertSpeed(Checked& k, double mu, double Dt) {
    return (6.6 * k.sqrt(8.4 * std::pow(mu, 4) + mu * Dt) - 20 * mu * mu) * MphToFps;
}

double StcherbatcheffSpeed(Checked& k, double mu, double Dt, double g) {
    return k.q(k.div(1, 2 * g * mu), 0.0091 * g * mu, -Dt);
}

// Rich's formula of `variant`: the speed, with its distance Ds in `ds`.
double RichSpeed(Checked& k, int variant, const VaultInputs& in, double g, std::optional<double>& ds) {
    switch (variant) {
        case RichWrapCorrected:
        case RichWrap: {
            const double mu = variant == RichWrapCorrected ? in.f * in.Cf2mu : in.f;
            // ds is set before the speed is tried, so the distance remains even when no speed
            // comes out of it. Parkka relies on this.
            ds = RichSlideDistance(in.Dt, in.Pcg, in.A, mu);
            return k.take(ds ? LaunchSpeedForLanding(*ds, in.Pcg, in.A, g) : std::nullopt);
        }
        case RichForwardProjection:
            ds = RichSlideDistance(in.Dt, in.Pcg, 0, in.f);
            return k.take(ds ? SlideSpeed(in.Dt - *ds, in.f, g) : std::nullopt);
        default:
            // Parkka can get here, since its richVariant has not been through IsVariantOf; ds then
            // stays empty.
            k.ok = false;
            return 0;
    }
}

}  // namespace

// ---- Variants --------------------------------------------------------------------------

VariantRange VariantsOf(int author) {
    switch (author) {
        case Appel:
            return {AppelWrap, AppelAdult};
        case Wood:
            return {WoodOld, WoodNewForwardLow};
        case Stcherbatcheff:
            return {StcherbatcheffInput, Stcherbatcheff071};
        case Limpert:
            return {LimpertInput, Limpert12};
        case Galli:
            return {GalliHood025, GalliHood035};
        case Searle:
            return {SearleMaximum, SearleMassCarry};
        case Collins:
            return {CollinsMu08, CollinsInput};
        case Sturtz:
            return {SturtzPontoonChildren, SturtzBoxChildren};
        case Rich:
            return {RichWrapCorrected, RichForwardProjection};
        case Nuti:
            return {NutiFall, NutiSlide};
        default:
            return {};
    }
}

int AuthorOfVariant(int v) {
    for (int a = 1; a <= AuthorCount; ++a) {
        const VariantRange r = VariantsOf(a);
        // Without the test for 0, v = 0 would match the empty range of an author who has no
        // variants.
        if (r.first != 0 && v >= r.first && v <= r.last) return a;
    }
    return 0;
}

int DefaultVariant(int author) {
    // Galli starts with the middle hood friction; every other group with its first.
    if (author == Galli) return GalliHood030;
    return VariantsOf(author).first;
}

bool IsVariantOf(int author, int v) {
    const VariantRange r = VariantsOf(author);
    if (r.first == 0) return v == 0 && author >= 1 && author <= AuthorCount;
    return v >= r.first && v <= r.last;
}

// ---- The relations -----------------------------------------------------------------------

std::optional<double> QuadraticRoot(double a, double b, double c) {
    // Fails when a is 0 instead of solving the linear rest. The coefficients 1, 2 and -3 give (-2
    // + 4) / 2 = 1.
    Checked k;
    const double x = k.q(a, b, c);
    return Finish(k, x);
}

std::optional<double> LaunchSpeedForLanding(double distance, double height, double angle, double g) {
    // The flight drops by height over distance. A level launch landing 20 ft out and 4 ft down
    // with g = 32 gives 32 * 400 / (2 * 4) = 1600, so 40 ft/s. A landing point on or above the
    // line of launch makes the divisor zero or negative, and there is no result.
    Checked k;
    const double cosA = std::cos(Radians(angle));
    const double v =
        k.sqrt(k.div(g * distance * distance, 2 * cosA * cosA * (height + distance * std::tan(Radians(angle)))));
    return Finish(k, v);
}

std::optional<double> SlideDistance(double V, double angle, double f, double g) {
    Checked k;
    // Only the level part of V counts towards the slide: 40 ft/s at angle 0 with f = 0.5 and g =
    // 32 gives 50 ft.
    const double h = V * std::cos(Radians(angle));
    const double d = k.div(h * h, 2 * f * g);
    return Finish(k, d);
}

std::optional<double> SlideSpeed(double distance, double f, double g) {
    Checked k;
    const double v = k.sqrt(2 * f * g * distance);
    return Finish(k, v);
}

std::optional<double> FallAndSlideSpeed(double f, double distance, double height, double g) {
    Checked k;
    // The distance is V^2 / (2 f g) of sliding plus V times the fall time. With f = 0.5, height 4
    // and g = 32, a distance of 70 ft gives 40 ft/s: 20 ft in the air and 50 ft on the ground.
    const double v = k.q(k.div(1, 2 * f * g), k.sqrt(k.div(2 * height, g)), -distance);
    return Finish(k, v);
}

std::optional<double> RichSlideDistance(double Dt, double Pcg, double A, double mu) {
    Checked k;
    // Finds the plus root of K x^2 + (Pcg - t Dt) x - Dt Pcg = 0. With A = 0, mu = 0.5, Pcg = 4
    // and Dt = 70, K is 0.5 and x = -4 + Sqr(16 + 560) = 20 ft, the airborne part of the same case
    // in FallAndSlideSpeed.
    const double t = std::tan(Radians(A));
    const double K = t + k.div(1, 4 * mu);
    const double ds = k.div(t * Dt - Pcg + k.sqrt((Pcg - t * Dt) * (Pcg - t * Dt) + 4 * K * Dt * Pcg), 2 * K);
    return Finish(k, ds);
}

// ---- The authors ---------------------------------------------------------------------------

AuthorSpeed ComputeAuthorSpeed(int author, int variant, const VaultInputs& in, double g) {
    AuthorSpeed r;
    // This check also keeps the variant within the factor tables of Wood and Appel, which are
    // indexed without another test. A wrong pair returns the result as it was created.
    if (!IsVariantOf(author, variant)) return r;
    Checked k;
    const double f = in.f, Dt = in.Dt, Pcg = in.Pcg, A = in.A;
    double V = 0;
    switch (author) {
        case Barzelay:
            V = (k.sqrt(58 + 24 * Dt) - 7.6) * MphToFps;
            r.uses = Uses(false, true, false, false);
            break;
        case Collins: {
            const double mu = variant == CollinsMu08 ? 0.8 : f;
            if (variant == CollinsMu08) r.frictionUsed = 0.8;
            V = k.q(k.div(1, 30 * mu), k.sqrt(Pcg) / 2.73, -Dt) * MphToFps;
            r.uses = Uses(true, true, true, false);
            break;
        }
        case Iptm:
            V = (-Pcg / 4 + k.sqrt((Pcg / 4) * (Pcg / 4) + k.div(4 * Dt, g * 2 * f))) * g * f;
            r.uses = Uses(true, true, true, false);
            break;
        case Nuti: {
            // The airborne distance: f = 0.5, Pcg = 4 and Dt = 70 give |4 - 8 * 3| = 20 ft. With g
            // = 32 the fall variant divides it by 0.5 s and the slide variant slides over the
            // other 50 ft; both give 40 ft/s.
            const double fall = std::abs(2 * f * Pcg - 2 * Pcg * std::sqrt(std::abs(f * f + k.div(f * Dt, Pcg))));
            V = variant == NutiFall ? fall * k.sqrt(k.div(g, 2 * Pcg)) : k.sqrt(2 * f * g * (Dt - fall));
            r.uses = Uses(true, true, true, false);
            break;
        }
        case FallAndSlide:
            V = k.take(FallAndSlideSpeed(f, Dt, Pcg, g));
            r.uses = Uses(true, true, true, false);
            break;
        case Wood:
            if (variant == WoodOld) {
                const double vehicle = in.Vw / g, total = vehicle + in.Pw / g;
                V = k.sqrt(k.div(2 * f * g * (Dt - f * (Pcg - 0.5)) * total * total, vehicle * vehicle));
                r.uses = Uses(true, true, true, false);
            } else {
                // The factors stand in the order of the variant numbers from WoodNewWrapHigh on,
                // so the two orders must change together.
                const double factor[] = {4.7, 3.3, 4.72, 3.01};
                V = factor[variant - WoodNewWrapHigh] * k.sqrt(Dt) * MphToFps;
                r.uses = Uses(false, true, false, false);
            }
            break;
        case Rich:
            V = RichSpeed(k, variant, in, g, r.slideDistance);
            r.uses = Uses(true, true, true, variant != RichForwardProjection);
            break;
        case Schmidt: {
            const double c2 = std::pow(std::cos(Radians(A)), 2), t = std::tan(Radians(A));
            const double a = c2 * c2 * (k.div(t, f) + k.div(1, 4 * f * f));
            const double b = -c2 * (2 * Dt * g * (t + k.div(1, 2 * f)) + 2 * g * Pcg);
            const double c = (g * Dt) * (g * Dt);
            // The quadratic is in V squared, hence the outer root. With f = 0.5, A = 0, Pcg = 4,
            // Dt = 70 and g = 32, a is 1, b is -4736 and V squared is 1600, so V is 40 ft/s.
            V = k.sqrt(k.div(-b - k.sqrt(b * b - 4 * a * c), 2 * a));
            r.uses = Uses(true, true, true, true);
            break;
        }
        case Searle: {
            const double mu = in.aMu, cosA = std::cos(Radians(A)), sinA = std::sin(Radians(A));
            switch (variant) {
                case SearleMaximum:
                    V = k.sqrt(2 * mu * g * Dt);
                    r.uses = Uses(true, true, false, false);
                    break;
                case SearleMinimum:
                    V = k.sqrt(k.div(2 * mu * g * Dt, 1 + mu * mu));
                    r.uses = Uses(true, true, false, false);
                    break;
                case SearleGeneral:
                    // The vehicle f in the denominator, on every page.
                    V = k.div(k.sqrt(2 * mu * g * (Dt - mu * Pcg)), cosA + f * sinA);
                    r.uses = Uses(true, true, true, true);
                    break;
                default:
                    V = k.div(in.Vw + in.Pw, in.Vw) *
                        k.sqrt(k.div(2 * mu * g * (cosA + k.div(sinA, mu)) * (Dt - in.Dc - mu * Pcg), 1 + mu * mu));
                    r.uses = Uses(true, true, true, true);
                    break;
            }
            // The general variant reads both aMu and the vehicle f, so no single friction is
            // reported for it.
            if (variant != SearleGeneral) r.frictionUsed = mu;
            break;
        }
        case Sturtz:
            switch (variant) {
                case SturtzPontoonChildren:
                    V = SturtzCubic(k, 0.0001954, 0.76, Pcg, Dt);
                    break;
                case SturtzPontoonAdults:
                    V = SturtzCubic(k, 0.0001672, 0.61, Pcg, Dt);
                    break;
                case SturtzVShapedChildren:
                    V = k.sqrt((Dt - Pcg) / 0.02027);
                    break;
                case SturtzVShapedAdults:
                    V = SturtzCubic(k, 0.0001347, 0.645, Pcg, Dt);
                    break;
                case SturtzBoxAdults:
                    V = (Dt - Pcg) / 0.779;
                    break;
                default:
                    V = SturtzCubic(k, 0.00029, 0.15, Pcg, Dt);
                    break;
            }
            r.uses = Uses(false, true, true, false);
            break;
        case Casteel: {
            const double h = (Pcg - in.Vle) / 12;
            V = 100 * (0.3777 * Dt / 100 + 0.1962 * h * h - 0.3051 * h + 0.3531);
            r.uses = Uses(false, true, true, false);
            break;
        }
        case Clark: {
            const double aws = Radians(in.Aws);
            V = k.sqrt(k.div(in.Range * g, 2 * std::sin(aws) * std::cos(aws)));
            r.uses = Uses(false, false, false, false);
            break;
        }
        case Eubanks: {
            const double a = k.div(1, 2 * g * f * in.Cf2mu);
            // This coefficient is a time: the way across at the sideways part of Pv, plus the fall
            // from Dlat. A Pv or Phi of 0 makes the first division fail.
            const double b = k.div(in.Dlat, std::sin(Radians(in.Phi)) * in.Pv) + k.sqrt(k.div(in.Dlat, g / 2));
            V = k.q(a, b, -Dt) * k.div(in.Vle, Pcg);
            r.uses = Uses(true, true, true, false);
            break;
        }
        case Galli: {
            const double cfh = variant == GalliHood025 ? 0.25 : variant == GalliHood030 ? 0.3 : 0.35;
            r.hoodFriction = cfh;
            // The vehicle f must lie above the hood friction: f = 0.3 with GalliHood030 makes
            // delcf 0, and the author fails.
            const double cft = f, cf = f * in.Cf2mu, delcf = cft - cfh;
            const double R = k.sqrt(k.div(in.Pch, delcf));
            const double cp = (1 - k.div(cfh, cf)) * R + k.sqrt(in.Vle);
            const double B = 4 * in.PRT + cp;
            const double E = (cp + k.sqrt(in.Vle)) * cfh * R + Dt;
            V = (5.466 * cft * k.sqrt(B * B + k.div(E, cft)) - B) * MphToFps;
            r.uses = Uses(true, true, false, false);
            break;
        }
        case Limpert: {
            const double mu = variant == Limpert07 ? 0.7 : variant == Limpert12 ? 1.2 : f;
            if (variant != LimpertInput) r.frictionUsed = mu;
            V = LimpertSpeed(k, mu, Dt);
            r.uses = Uses(true, true, false, false);
            break;
        }
        case Parkka: {
            // Rich's distance on the same inputs, whether Rich is compared or not.
            std::optional<double> ds;
            Checked rich;
            // Only the distance of this run is wanted. Its speed is dropped and its Checked is not
            // read, so Parkka can succeed where Rich has a distance but no speed.
            RichSpeed(rich, in.richVariant, in, g, ds);
            const double Ds = k.take(ds);
            r.slideDistance = ds;
            V = (-Pcg / 4 + k.sqrt((Pcg / 4) * (Pcg / 4) + k.div(4 * Ds, 2 * g * f))) * (g * f) * MphToFps;
            r.uses = Uses(true, true, true, in.richVariant != RichForwardProjection);
            break;
        }
        case Pultar:
            V = g * (k.sqrt(std::pow(k.div(2 * Pcg, g), 2) + k.div(2, g) * Dt) - k.sqrt(k.div(2 * Pcg, g)));
            r.uses = Uses(false, true, true, false);
            break;
        case Stcherbatcheff: {
            const double mu = variant == Stcherbatcheff04 ? 0.4 : variant == Stcherbatcheff071 ? 0.71 : f;
            if (variant != StcherbatcheffInput) r.frictionUsed = mu;
            V = StcherbatcheffSpeed(k, mu, Dt, g);
            r.uses = Uses(true, true, false, false);
            break;
        }
        case Appel: {
            const double divisor[] = {0.0198, 0.0256, 0.0268, 0.0213};
            V = k.sqrt(Dt / divisor[variant - AppelWrap]);
            r.uses = Uses(false, true, false, false);
            break;
        }
        case Higgins:
            // Solves S^2 / (30 f) + PRT * 22 / 15 * S = Dt for S in mph, a braking part and a
            // reaction part. With f = 0.5, PRT = 1 and Dt = 104 the parts are 60 and 44 ft, so S
            // is 30 mph, or 44 ft/s.
            V = k.q(k.div(1, 30 * f), in.PRT * MphToFps, -Dt) * MphToFps;
            r.uses = Uses(true, true, false, false);
            break;
        default:
            return r;
    }
    const std::optional<double> v = Finish(k, V);
    r.status = v ? AuthorStatus::Solved : AuthorStatus::Failed;
    // A failed author also has a speed of 0, so status has to be read before speed.
    r.speed = v.value_or(0);
    if (r.slideDistance && !std::isfinite(*r.slideDistance)) r.slideDistance.reset();
    return r;
}

}  // namespace molvane::vault
