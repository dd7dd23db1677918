/*
 * Forms the text lines shown for one author's formula. FormulaNumbersOf turns the inputs into
 * texts, which can then serve several authors. AuthorFormulaLines checks the variant, lets TextsOf
 * choose two templates, and puts the texts in place of the names in braces. The computed result is
 * read only for the slide distance and the hood friction, which the inputs do not hold. A number
 * that is not finite travels as an empty text and leaves the line that needs it empty. No state is
 * kept between calls.
 */
#include "vault/common/vault_formula_lines.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/number_text.h"
#include "vault/common/vault_formulae.h"

namespace molvane::vault {

QString FormulaValueText(double v) { return NumberText(v).trimmed(); }

namespace {

// No text at all for an infinity or a NaN, so that neither is written into a formula as if it were
// a number.
std::optional<QString> Value(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return FormulaValueText(v);
}

// A formula in symbols and its template of numbers ("{Dt}" for the throw distance).
struct Texts {
    const char* symbols;
    const char* numbers;
};

// Chooses the pair by author and, where the texts differ, by variant. The last variant of such a
// group has no test of its own and takes the inner default or the closing return, so the caller
// must first rule out foreign variants with IsVariantOf. The pointers are to string literals, so
// they outlive the call.
Texts TextsOf(int author, int variant) {
    switch (author) {
        case Barzelay:
            return {"V = ((Sqr(58 + 24 * Dt)) - 7.6) * 22 / 15", "V = ((Sqr(58 + 24 * {Dt})) - 7.6) * 22 / 15"};
        case Collins:
            // The constant 0.8 is printed in A, with no {f}, because the speed of this variant is
            // worked out with 0.8 whatever the vehicle f is.
            if (variant == CollinsMu08)
                return {
                    "A = 1 / (30 * 0.8)  :  B = Sqr(Hp) / 2.73  :  C = -Dt  |  [Quadratic]  V = (-B + Sqr(B ^ 2 - (4 * "
                    "A * C))) / (2 * A) * 22 / 15",
                    "A = 1 / (30 * 0.8)  :  B = Sqr({Pcg}) / 2.73  :  C = -{Dt}  |  [Quadratic]  V = (-B + Sqr(B ^ 2 "
                    "- (4 * A * C))) / (2 * A) * 22 / 15"};
            return {
                "A = 1 / (30 * f)  :  B = Sqr(Hp) / 2.73  :  C = -Dt  |  [Quadratic]  V = (-B + Sqr(B ^ 2 - (4 * A * "
                "C))) / (2 * A) * 22 / 15",
                "A = 1 / (30 * {f})  :  B = Sqr({Pcg}) / 2.73  :  C = -{Dt}  |  [Quadratic]  V = (-B + Sqr(B ^ 2 - "
                "(4 * A * C))) / (2 * A) * 22 / 15"};
        case Iptm:
            // {F}, unlike {f}, can carry the vehicle f as the input shows it. Iptm and Nuti are
            // the two authors whose templates use it.
            return {"V = (-Hp / 4 + Sqr((Hp / 4) ^ 2 + (4 * Dt / (g * 2 * f)))) * g * f",
                    "V = (-{Pcg} / 4 + Sqr(({Pcg} / 4) ^ 2 + (4 * {Dt} / ({g} * 2 * {F})))) * {g} * {F}"};
        case Nuti:
            // The fall variant divides the distance covered in the air by the fall time: its
            // factor Sqr(g / (2 * Hp)) is one over Sqr(2 * Hp / g).
            if (variant == NutiFall)
                return {
                    "V = Abs(2 * f * Hp - 2 * Hp * Sqr(Abs(f ^ 2 + f * Dt / Hp))) * Sqr(g / (2 * Hp))",
                    "V = Abs(2 * {F} * {Pcg} - 2 * {Pcg} * Sqr(Abs({F} ^ 2 + {F} * {Dt} / {Pcg}))) * Sqr({g} / (2 * "
                    "{Pcg}))"};
            // The slide variant takes the same airborne distance away from Dt and finds the speed
            // that slides over the rest.
            return {"V = Sqr(2 * f * g * (Dt - Abs(2 * f * Hp - 2 * Hp * Sqr(Abs(f ^ 2 + f * Dt / Hp)))))",
                    "V = Sqr(2 * {F} * {g} * ({Dt} - Abs(2 * {F} * {Pcg}  - 2 * {Pcg} * Sqr(Abs({F} ^ 2 + {F} * {Dt} / "
                    "{Pcg})))))"};
        case FallAndSlide:
            // The first line gives the coefficients of the quadratic that the second line solves,
            // so the two are read together and hold no placeholders.
            return {"a = 1/(2 * Mu * g)  :  b = Sqr((2 * H(ped)) / g  :  c = -Dt",
                    "V = (-b + Sqr(b ^ 2 - (4 * a * c))) / (2 * a)"};
        case Wood:
            switch (variant) {
                case WoodOld:
                    // Since g cancels, only the ratio of the weights counts: 3000 and 150 lb scale
                    // the speed by 3150 / 3000 = 1.05.
                    return {"V = Sqr(((Dt - (f * (Hp - 0.5))) * 2 * f * g * ((Wv / g) + (Wp / g)) ^ 2) / (Wv / g) ^ 2)",
                            "V = Sqr((({Dt} - ({f} * ({Pcg} - 0.5))) * 2 * {f} * {g} * (({Vw} / {g}) + ({Pw} / {g})) ^ "
                            "2) / ({Vw} / {g}) ^ 2)"};
                case WoodNewWrapHigh:
                    // With Dt = 100 the second line reads V = 4.7 * Sqr(100) * 22 / 15, which is
                    // 68.9 ft/s.
                    return {"V = 4.7 * Sqr(Dt) *22 / 15", "V = 4.7 * Sqr({Dt}) * 22 / 15"};
                case WoodNewWrapLow:
                    return {"V = 3.3 * sqr(Dt) *22 / 15", "V = 3.3 * Sqr({Dt}) * 22 / 15"};
                case WoodNewForwardHigh:
                    return {"V = 4.72 * sqr(Dt) *22 / 15", "V = 4.72 * Sqr({Dt}) * 22 / 15"};
                default:
                    return {"V = 3.01 * sqr(Dt) *22 / 15", "V = 3.01 * Sqr({Dt}) * 22 / 15"};
            }
        case Rich:
            switch (variant) {
                case RichWrapCorrected:
                    // Here f * Cf2mu replaces the plain f of RichWrap, as it does when the speed
                    // is worked out. The second line is the launch speed that lands at the
                    // distance of the first.
                    return {
                        "Ds = (-Pcg + Dt * tan(A) + Sqr((-(-Pcg + Dt * tan(A))) ^ 2 - 4 * (tan(A) + 1 / (4 * f * "
                        "Cf2mu)) * Dt * -Pcg)) / (2 * (tan(A) + 1 /(4 * f * Cf2mu)))",
                        "V = Sqr(-g * df ^ 2 / (2 * cos(A) ^ 2 * (-Pcg - Ds * tan(A))))"};
                case RichWrap:
                    return {
                        "Ds = (-Pcg + Dt * tan(A) + Sqr((-(-Pcg + Dt * tan(A))) ^ 2 - 4 * (tan(A) + 1 / (4 * f)) * "
                        "Dt * -Pcg)) / (2 * (tan(A) + 1 / (4 * f)))",
                        "V = Sqr(-g * ds ^ 2 / (2 * cos(A) ^ 2 * (-Pcg - Ds * tan(A))))"};
                default:
                    // This variant is worked out with an angle of 0, so tan(A) drops out of Ds,
                    // and V is the speed that slides over Dt - Ds.
                    return {"Ds = (-Pcg + Sqr(-Pcg ^ 2 - 4 * (1 / (4 * f)) * Dt * -Pcg)) / (2 * (1 / (4 * f)))",
                            "V = Sqr(2 * g * f * (Dt - Ds))"};
            }
        case Schmidt:
            return {
                "V = Sqr((-(-Cos(Theta) ^ 2 * ((2 * Dt * g) * (Tan(Theta) + 1 / (2 * f)) + 2 * g * H)) - "
                "Sqr((-Cos(Theta) ^ 2 * ((2 * Dt * g) * (Tan(Theta) + 1 / (2 * f))  _",
                "      + 2 * g * H)) ^ 2 - 4 * Cos(Theta) ^ 4 * (Tan(Theta) / f + 1 / (4 * f ^ 2)) * (Dt * g) ^ 2)) / "
                "(2 * Cos(Theta) ^ 4 * (Tan(Theta) / f + 1 / (4 * f ^ 2))))"};
        case Searle:
            switch (variant) {
                case SearleMaximum:
                    return {"V = Sqr(2 * Mu * g * Dt)", "V = Sqr(2 * {aMu} * {g} * {Dt})"};
                case SearleMinimum:
                    return {"V = Sqr((2 * Mu) * g * Dt) / (1 + Mu ^ 2))",
                            "V = Sqr(2 * {aMu} * {g} * {Dt} / (1 + {aMu} ^ 2))"};
                case SearleGeneral:
                    // The denominator takes the vehicle f, as the speed is worked out.
                    return {"V = Sqr((2 * Mu) * g * (Dt - Mu * H)) / (Cos(A) + f * Sin(A))",
                            "V = Sqr((2 * {aMu}) * {g} * ({Dt} - {aMu} * {Pcg})) / (Cos({A}) + {f} * Sin({A}))"};
                default:
                    // The weights scale the speed as in the old Wood formula, and Dc comes off the
                    // throw distance first: Dt = 60 and Dc = 10 leave 50 ft.
                    return {
                        "V = (Wv + Wp) / Wv * Sqr(2 * Mu * (g * (Cos(A) + (1 / Mu * Sin(A)))) * ((Dt - Dc) - Mu * H) "
                        "/ (1 + Mu ^ 2))",
                        "V = ({Vw} + {Pw}) / {Vw} * Sqr(2 *{aMu} * ({g} * (Cos({A}) + (1 / {aMu} * Sin({A})))) * "
                        "(({Dt} - {Dc}) - {aMu} * {Pcg}) / (1 + {aMu} ^ 2))"};
            }
        case Sturtz: {
            // Four variants share this text. It holds only the letters A, C and D, so the symbols
            // line beside it has to give their values, D through its placeholder.
            static const char* cubic =
                "V = ((-(A ^ 2 * D / 2) + Sqr((A * C / 3) ^ 3 + (A ^ 2 * D / 2) ^ 2) ^ (1 / 3))) + "
                "((-(A ^ 2 * D / 2) + Sqr((A * C / 3) ^ 3 + (-(A ^ 2 * D / 2)) ^ 2) ^ (1 / 3))) / A";
            switch (variant) {
                case SturtzPontoonChildren:
                    // D is Pcg - Dt, so it is negative for a throw longer than Pcg: 3 and 50 give
                    // D = -47.
                    return {"Sturtz [Pontoon Vehicles with Children]   |   A = 0.0001954   :   C = 0.76   :   D = {D}",
                            cubic};
                case SturtzPontoonAdults:
                    return {"Sturtz [Pontoon Vehicles with Adults]   |A = 0.0001672   :   C = 0.61   :   D = {D}",
                            cubic};
                case SturtzVShapedChildren:
                    return {"Sturtz [V-Contoured Vehicles with Children]   |   V = Sqr((Var2 - Var3) / 0.02027)",
                            "V = Sqr(({Dt} - {Pcg}) / 0.02027)"};
                case SturtzVShapedAdults:
                    return {
                        "Sturtz [V-Contoured Vehicles with Adults]   |   A = 0.0001347   :   C = 0.645   :   D = {D}",
                        cubic};
                case SturtzBoxAdults:
                    return {"Sturtz [Box Front End Vehicles with Adults]   |   V = (Var2 - Var3) / 0.779",
                            "V = ({Dt} - {Pcg}) / 0.779"};
                default:
                    return {
                        "Sturtz [Box Front End Vehicles with Children]   |   A = 0.00029   :   C = 0.15   :   D = {D}",
                        cubic};
            }
        }
        case Casteel:
            return {
                "V = 100 * ((0.3777 * Dt / 100) + (0.1962 * ((Hp - Hle) / 12) ^ 2) - (0.3051 * ((Hp - Hle) / 12)) + "
                "0.3531)",
                "V = 100 * ((0.3777 * {Dt} / 100) + (0.1962 * (({Pcg} - {Vle}) / 12) ^ 2) - (0.3051 * (({Pcg} - "
                "{Vle}) / 12)) + 0.3531)"};
        case Clark:
            return {"V = Sqr((Range * g) / (2 * Sin(Aws) * Cos(Aws)))",
                    "V = Sqr(({Range} * {g}) / (2 * Sin({Aws}) * Cos({Aws})))"};
        case Eubanks:
            return {
                "A = 1 / (2 * g * f *Cf2mu)  :  B = Dlat / (vPed * Sin(Phi) + Sqr(Dlat / (g / 2))  :  C = -Dt  |  "
                "[Quadratic]  V = (-B + Sqr(B ^ 2 - (4 * A * C))) / (2 * A)",
                "A = 1 / (2 * {g} * {f} * {Cf2mu})  :  B = {Dlat} / ({Pv} * Sin({Phi}) + Sqr({Dlat} / (g / 2))  :  "
                "C = -{Dt}  |  [Quadratic]  V = (-B + Sqr(B ^ 2 - (4 * A * C))) / (2 * A)"};
        case Galli:
            // The symbols line holds placeholders too, for the hood friction and Cf2mu, so the
            // result must bring hoodFriction for this line to be formed.
            return {
                "CFT = f   :   CFH = {CFH}   :   CF = f * {Cf2mu}   :   DELCF = CFT - CFH   :   HL = Hpc  :   Vh = "
                "Vle   :   CP = (1 - CFH / CF) * Sqr(HL / DELCF) + Sqr(Vh)   :   B = 4 * Prt + CP",
                "E = (CP + Sqr(Vh)) * CFH * Sqr(HL / DELCF) + Dt   :   CP = (1 - CFH / CF) * Sqr(HL / DELCF) + "
                "Sqr(Vh)   |   V = (5.466 * CFT * Sqr(B ^ 2 + E / CFT) - B) * 22 / 15"};
        case Limpert:
            switch (variant) {
                case LimpertInput:
                    return {"V = (6.6 * Sqr(8.4 * f ^ 4 + f * Dt) - (20 * f ^ 2)) * 22 / 15",
                            "V = (6.6 * Sqr(8.4 * {f} ^ 4 + {f} * {Dt}) - (20 * {f} ^ 2)) * 22 / 15"};
                case Limpert07:
                    return {"V = (6.6 * Sqr(8.4 * 0.7 ^ 4 + 0.7 * Dt) - (20 * 0.7 ^ 2)) * 22 / 15",
                            "V = (6.6 * Sqr(8.4 * 0.7 ^ 4 + 0.7 * {Dt}) - (20 * 0.7 ^ 2)) * 22 / 15"};
                default:
                    return {"V = (6.6 * Sqr(8.4 * 1.2 ^ 4 + 1.2 * Dt) - (20 * 1.2 ^ 2)) * 22 / 15",
                            "V = (6.6 * Sqr(8.4 * 1.2 ^ 4 + 1.2 * {Dt}) - (20 * 1.2 ^ 2)) * 22 / 15"};
            }
        case Parkka:
            // {Ds} is Rich's slide distance from the result, not an input. Without it the numbers
            // line stays empty, while the symbols line needs no number.
            return {"V = (-H / 4 + Sqr((H / 4) ^ 2 + ((4 * Ds) / (2 * g * f)))) * (g * f) * 22 / 15",
                    "V = (-{Pcg} / 4 + Sqr(({Pcg} / 4) ^ 2 + ((4 * {Ds}) / (2 * {g} * {f})))) * ({g} * {f}) * 22 / 15"};
        case Pultar:
            return {"V = g * (-Sqr((2 * H) / g) + Sqr(((2 * H) / g) ^ 2 + ((2 / g) * Dt)))",
                    "V = {g} * (-Sqr((2 * {Pcg}) / {g}) + Sqr(((2 * {Pcg}) / {g}) ^ 2 + ((2 / {g}) * {Dt})))"};
        case Stcherbatcheff:
            switch (variant) {
                case StcherbatcheffInput:
                    // A, B and C are the coefficients of A V^2 + B V + C = 0, and V is its root
                    // with the plus sign. The other two variants print their fixed friction, 0.4
                    // or 0.71, in place of {f}.
                    return {
                        "A = 1 / (2 * g * f)  :  B = 0.0091 * g * f  :  C = -Dt  |  [Quadratic]  V = (-B + Sqr(B ^ 2 - "
                        "(4 * A * C))) / (2 * A)",
                        "A = 1 / (2 * {g} * {f})  :  B = 0.0091 * {g} * {f}  :  C = -{Dt}  |  [Quadratic]  V = (-B + "
                        "Sqr(B ^ 2 - (4 * A * C))) / (2 * A)"};
                case Stcherbatcheff04:
                    return {
                        "A = 1 / (2 * g * 0.4)  :  B = 0.0091 * g * 0.4  :  C = -Dt  |  [Quadratic]  V = (-B + Sqr(B "
                        "^ 2 - (4 * A * C))) / (2 * A)",
                        "A = 1 / (2 * {g} * 0.4)  :  B = 0.0091 * {g} * 0.4  :  C = -{Dt}  |  [Quadratic]  V = (-B + "
                        "Sqr(B ^ 2 - (4 * A * C))) / (2 * A)"};
                default:
                    return {
                        "A = 1 / (2 * g * 0.71)  :  B = 0.0091 * g * 0.71  :  C = -Dt  |  [Quadratic]  V = (-B + "
                        "Sqr(B ^ 2 - (4 * A * C))) / (2 * A)",
                        "A = 1 / (2 * {g} * 0.71)  :  B = 0.0091 * {g} * 0.71  :  C = -{Dt}  |  [Quadratic]  V = (-B "
                        "+ Sqr(B ^ 2 - (4 * A * C))) / (2 * A)"};
            }
        case Appel:
            switch (variant) {
                case AppelWrap:
                    return {"Wrap:  V = Sqr(Dt / 0.0198)", "Wrap:  V = Sqr({Dt} / 0.0198)"};
                case AppelForwardProjection:
                    return {"Forward Projection:  V = Sqr(Dt / 0.0256)", "Forward Projection:  V = Sqr({Dt} / 0.0256)"};
                case AppelChild:
                    return {"Child:  V = Sqr(Dt / 0.0268)", "Child:  V = Sqr({Dt} / 0.0268)"};
                default:
                    return {"Adult:  V = Sqr(Dt / 0.0213)", "Adult:  V = Sqr({Dt} / 0.0213)"};
            }
        case Higgins:
            return {
                "D = (S^2 / 30 * f) + (1.1 * PRT * S)  :  A = 1 / (30 * f)  :  B = (PRT * 22 / 15)  :  C = -D  |  "
                "[Quadratic]  S = (-B + Sqr(B ^ 2 - (4 * A * C))) / (2 * A)",
                "D = (S^2 / 30 * {f}) + (1.1 * {PRT} * S)  :  A = 1 / (30 * {f})  :  B = ({PRT} * 22 / 15)  :  C = "
                "-D  |  [Quadratic]  S = (-B + Sqr(B ^ 2 - (4 * A * C))) / (2 * A)"};
        default:
            return {"", ""};
    }
}

// An empty caption leaves the label's name as it is; that is the answer for the old Wood formula,
// for the first two Appel variants and for the other authors.
QString NameCaption(int author, int variant) {
    if (author == Wood) {
        switch (variant) {
            case WoodNewWrapHigh:
                return QStringLiteral("Wood [NWH]");
            case WoodNewWrapLow:
                return QStringLiteral("Wood [NWL]");
            case WoodNewForwardHigh:
                return QStringLiteral("Wood [NFPH]");
            case WoodNewForwardLow:
                return QStringLiteral("Wood [NFPL]");
            default:
                return {};
        }
    }
    if (author == Appel && variant == AppelChild) return QStringLiteral("Appel [C]");
    if (author == Appel && variant == AppelAdult) return QStringLiteral("Appel [A]");
    return {};
}

}  // namespace

FormulaNumbers FormulaNumbersOf(const VaultInputs& in, double g, const QString& fShown) {
    // An empty text stands for a number that could not be written, because the fields are plain
    // strings.
    const auto t = [](double v) { return Value(v).value_or(QString()); };
    // The values stand in the order of the fields of FormulaNumbers. All are texts, so two swapped
    // ones would still compile and put the wrong number into a formula. The second slot, F, waits
    // for the next statement, and the last is D, the difference Pcg - Dt.
    FormulaNumbers n{t(in.f),    {},        t(in.Dt),  t(in.Pcg), t(in.A),          t(g),     t(in.Cf2mu),
                     t(in.Dlat), t(in.Phi), t(in.Pv),  t(in.Pw),  t(in.Range),      t(in.Dc), t(in.aMu),
                     t(in.Vle),  t(in.Vw),  t(in.PRT), t(in.Aws), t(in.Pcg - in.Dt)};
    // Only F follows the shown text; f keeps the working value. With a working 0.7 shown as 0.70,
    // {f} gives .7 and {F} gives 0.70.
    n.F = fShown.isEmpty() ? n.f : fShown;
    return n;
}

FormulaLines AuthorFormulaLines(int author, int variant, const FormulaNumbers& n, const AuthorSpeed& r) {
    FormulaLines lines;
    // A variant of another author gives three empty fields. TextsOf relies on this check too,
    // since its inner defaults would answer a foreign number with the last variant of the group.
    if (!IsVariantOf(author, variant)) return lines;
    const Texts t = TextsOf(author, variant);
    // A text that could not be formed (a number that is not finite) leaves its line unwritten.
    const auto text = [](const QString& v) { return v.isEmpty() ? std::nullopt : std::optional<QString>(v); };
    const std::optional<QString> Ds = r.slideDistance ? Value(*r.slideDistance) : std::nullopt;
    const std::optional<QString> cfh = r.hoodFriction ? Value(*r.hoodFriction) : std::nullopt;
    const auto fill = [&](const char* pattern) {
        return FillFormula(
                   QString::fromLatin1(pattern),
                   {{u"f", text(n.f)},     {u"F", text(n.F)},     {u"Dt", text(n.Dt)},       {u"Pcg", text(n.Pcg)},
                    {u"A", text(n.A)},     {u"g", text(n.g)},     {u"Cf2mu", text(n.Cf2mu)}, {u"Dlat", text(n.Dlat)},
                    {u"Phi", text(n.Phi)}, {u"Pv", text(n.Pv)},   {u"Pw", text(n.Pw)},       {u"Range", text(n.Range)},
                    {u"Dc", text(n.Dc)},   {u"aMu", text(n.aMu)}, {u"Vle", text(n.Vle)},     {u"Vw", text(n.Vw)},
                    {u"PRT", text(n.PRT)}, {u"Aws", text(n.Aws)}, {u"D", text(n.D)},         {u"Ds", Ds},
                    {u"CFH", cfh}})
            .value_or(QString());
    };
    // The symbols are filled as well, because those of Galli and Sturtz can hold names in braces.
    lines.symbols = fill(t.symbols);
    lines.numbers = fill(t.numbers);
    lines.nameCaption = NameCaption(author, variant);
    return lines;
}

FormulaLines AuthorFormulaLines(int author, int variant, const VaultInputs& in, double g, const AuthorSpeed& r,
                                const QString& fShown) {
    // Forms all the input texts again at each call; for several authors on the same inputs, form
    // them once and use the other overload.
    return AuthorFormulaLines(author, variant, FormulaNumbersOf(in, g, fShown), r);
}

}  // namespace molvane::vault
