#pragma once
// The vault formula library: the impact speed of a vehicle that struck a pedestrian or
// a cyclist, from the throw distance and further measurements, by the published
// formulae of twenty authors and their variants; and the projectile and slide
// relations several of them rest on, which the airborne and vault/slide windows solve
// with too.
//
// Pure: inputs and gravity in, a speed with its status out. Units are the program's
// internal ones: lengths in ft, speeds in ft/s, weights in lb, angles in degrees, time
// in seconds, friction values and factors plain numbers. A formula that cannot be
// worked out for the inputs (the root of a negative number, a division by zero, an
// overflow) gives no speed and says so; it never gives 0 in place of a speed.

#include <array>
#include <optional>

namespace molvane::vault {

// The authors, numbered as the windows list them.
enum Author {
    Barzelay = 1,
    Collins,
    Iptm,
    Nuti,
    FallAndSlide,
    Wood,
    Rich,
    Schmidt,
    Searle,
    Sturtz,
    Casteel,
    Clark,
    Eubanks,
    Galli,
    Limpert,
    Parkka,
    Pultar,
    Stcherbatcheff,
    Appel,
    Higgins,
};
inline constexpr int AuthorCount = 20;

// The formula variants of the ten authors that have several, numbered as the variant
// buttons of the vault window (1 to 35).
enum Variant {
    AppelWrap = 1,
    AppelForwardProjection,
    AppelChild,
    AppelAdult,
    WoodOld,
    WoodNewWrapHigh,
    WoodNewWrapLow,
    WoodNewForwardHigh,
    WoodNewForwardLow,
    StcherbatcheffInput,
    Stcherbatcheff04,
    Stcherbatcheff071,
    LimpertInput,
    Limpert07,
    Limpert12,
    GalliHood025,
    GalliHood030,
    GalliHood035,
    SearleMaximum,
    SearleMinimum,
    SearleGeneral,
    SearleMassCarry,
    CollinsMu08,
    CollinsInput,
    SturtzPontoonChildren,
    SturtzPontoonAdults,
    SturtzVShapedChildren,
    SturtzVShapedAdults,
    SturtzBoxAdults,
    SturtzBoxChildren,
    RichWrapCorrected,
    RichWrap,
    RichForwardProjection,
    NutiFall,
    NutiSlide,
};
inline constexpr int VariantCount = 35;

// The author whose group variant v belongs to; 0 outside 1..35.
int AuthorOfVariant(int v);
// The first and last variant of an author's group; {0, 0} for an author with one formula.
struct VariantRange {
    int first = 0, last = 0;
};
VariantRange VariantsOf(int author);
// The variant a new window starts with; 0 for an author with one formula.
int DefaultVariant(int author);
// Whether v is one of author's variants (an author with one formula takes v = 0).
bool IsVariantOf(int author, int v);

// The four inputs the tables can vary, by their place in AuthorSpeed::uses.
enum TableVariable { VariableF = 0, VariableDt, VariablePcg, VariableA };

struct VaultInputs {
    double f = 0;      // vehicle drag factor
    double Dt = 0;     // throw distance, ft
    double Pcg = 0;    // pedestrian's centre-of-mass height, ft
    double A = 0;      // launch angle, degrees
    double Cf2mu = 1;  // factor from the vehicle f to the pedestrian's friction
    double Dlat = 0;   // lateral distance across the hood, ft
    double Phi = 0;    // pedestrian's angle to the vehicle, degrees
    double Pv = 0;     // pedestrian's walking or running speed, ft/s
    double Pch = 0;    // length of hood contact, ft
    double Pcz = 0;    // greatest height of contact, ft (no formula reads it)
    double Pw = 0;     // pedestrian weight, lb
    double Range = 0;  // horizontal travel above the leading edge, ft
    double Dc = 0;     // carry distance, ft
    double aMu = 0;    // pedestrian friction
    double Vle = 0;    // leading-edge height, ft
    double Vw = 0;     // vehicle weight, lb
    double PRT = 0;    // perception-reaction time, s
    double Aws = 0;    // windshield angle, degrees
    // Parkka slides the pedestrian over Rich's slide distance, worked out with this
    // variant of Rich's on the same inputs.
    int richVariant = RichWrapCorrected;
};

enum class AuthorStatus {
    Solved,
    Failed,     // the formula cannot be worked out for these inputs
    NoFormula,  // no such author, or a variant that is not the author's
};

struct AuthorSpeed {
    AuthorStatus status = AuthorStatus::NoFormula;
    double speed = 0;  // ft/s, when solved
    // By TableVariable: whether the formula reads the input (a table shows the column).
    std::array<bool, 4> uses{true, true, true, true};
    // Rich's slide distance in ft (Rich, and the distance Parkka used).
    std::optional<double> slideDistance;
    // The friction a variant takes in place of the vehicle f (0.8, 0.7, 1.2, 0.4, 0.71,
    // or the pedestrian friction), which a table shows in its friction column.
    std::optional<double> frictionUsed;
    // The pedestrian/hood friction of Galli's variant.
    std::optional<double> hoodFriction;

    bool solved() const { return status == AuthorStatus::Solved; }
};

// The speed of `author` (1..20) by its formula `variant` (for an author with one
// formula, 0). Every call works on its own inputs: nothing is kept between calls.
AuthorSpeed ComputeAuthorSpeed(int author, int variant, const VaultInputs& in, double g);

// ---- The relations -------------------------------------------------------------------

// The root (-b + sqrt(b^2 - 4ac)) / (2a) of a x^2 + b x + c = 0.
std::optional<double> QuadraticRoot(double a, double b, double c);

// The launch speed that carries a body launched at `angle` degrees above the horizontal
// from `height` above the landing level to a landing point `distance` ahead:
// V = sqrt(g d^2 / (2 cos^2(A) (h + d tan(A)))).
std::optional<double> LaunchSpeedForLanding(double distance, double height, double angle, double g);

// The distance a body launched at V and `angle` degrees slides on landing, when the
// vertical speed is lost and the horizontal one slides out on friction f:
// (V cos(A))^2 / (2 f g).
std::optional<double> SlideDistance(double V, double angle, double f, double g);

// The speed a body slides out from over `distance` on friction f: sqrt(2 f g d).
std::optional<double> SlideSpeed(double distance, double f, double g);

// The speed of a body that falls from `height` while it moves on at V, then slides out
// on friction f, covering `distance` in all: the root of
// V^2 / (2 f g) + V sqrt(2 h / g) - distance = 0.
std::optional<double> FallAndSlideSpeed(double f, double distance, double height, double g);

// Rich's split of the throw distance Dt into the flight (launched at A degrees from
// Pcg) and the slide on friction mu: the flight distance, the positive root of
// K x^2 + (Pcg - Dt tan(A)) x - Dt Pcg = 0 with K = tan(A) + 1 / (4 mu).
std::optional<double> RichSlideDistance(double Dt, double Pcg, double A, double mu);

}  // namespace molvane::vault
