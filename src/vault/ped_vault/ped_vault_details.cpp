/*
 * Writes the explanatory text for one author's formula: notes, the inputs it takes and the formula
 * itself, each in a numbered line slot. BuildAuthorDetails picks the lines by author and variant
 * and writes them through a Panel bound to the details it returns. Inputs are printed through
 * ShownInput, so they follow the display units, while tests against limits use the stored values.
 * No speed is worked out here; slide distances and broken criteria are read from the
 * PedVaultResult, which has to belong to the same case. RichVariantForAngle separately picks the
 * Rich variant that suits the launch angle shown.
 */
#include "vault/ped_vault/ped_vault_details.h"

#include "core/number_format.h"
#include "core/units.h"
#include "vault/common/vault_formula_lines.h"
#include "vault/ped_vault/ped_vault_model.h"

namespace molvane::p2d {

using namespace vault;

namespace {

// Gives input n as the panel shows it: read from the case, held to its lower bound if it is the
// friction correction, then put in display units. The bound is applied before formatting, so a
// correction of 0 or .9 is shown as 1.
double ShownInput(const PedVaultCase& c, int n, const Settings& s) {
    double v = c.input(n).or0();
    // The correction is never below 1 in a formula, so the panel says so too.
    if (n == Cf2mu && v < 1) v = 1;
    // Lengths, the speed and the weights are converted to the display unit. What falls to the
    // default has no unit conversion, such as friction values, angles and times, so a new input
    // with a unit must be added to one of the groups or it would be shown in internal units.
    switch (n) {
        case Dt:
        case Pcg:
        case Dlat:
        case Pch:
        case Pcz:
        case Range:
        case Dc:
        case Vle:
            return FmtLengthFt(v, s).value;
        case Pv:
            return FmtSpeedPrimary(v, s).value;
        case Pw:
        case Vw:
            return FmtWeight(v, s).value;
        default: {
            // FormatDecimals is called for its effect on the number handed to it, which is read
            // back from plain afterwards; the case's own value is not touched.
            double plain = v;
            FormatDecimals(plain, s);
            return plain;
        }
    }
}

QString Plain(double v, const Settings& s) { return TrimmedNumberText(v, s); }

// The lines of one panel as they are filled.
class Panel {
public:
    // Keeps references only, so the details, the case and the settings must outlive the panel.
    // Each call writes straight into the details.
    Panel(AuthorDetails& d, const PedVaultCase& c, const Settings& s) : d_(d), c_(c), s_(s) {}

    // Sets the text and both marks of slot k, so writing a slot again clears marks set earlier. It
    // leaves smaller alone; callers set that through the returned reference. The index is not
    // checked, so k must be a slot that the details have.
    DetailLine& line(int k, const QString& text, bool darkRed = false, bool bold = false) {
        DetailLine& l = d_.lines[size_t(k)];
        l.text = text;
        l.darkRed = darkRed;
        l.bold = bold;
        return l;
    }
    // The bytes are read as Latin-1, one character each, so a literal with UTF-8 characters beyond
    // ASCII would come out garbled; such text has to go through the QString overload.
    DetailLine& line(int k, const char* text, bool darkRed = false, bool bold = false) {
        return line(k, QString::fromLatin1(text), darkRed, bold);
    }
    // The text followed by input n as shown.
    DetailLine& input(int k, const char* text, int n) {
        return line(k, QString::fromLatin1(text) + ShownInputText(c_, n, s_));
    }
    // No unit is converted here: v must be a plain number or already in display units.
    DetailLine& value(int k, const char* text, double v) { return line(k, QString::fromLatin1(text) + Plain(v, s_)); }
    // Lines 3 to 5 of the authors that take f, Dt and Pcg.
    void frictionThrowHeight() {
        input(3, "mu: (Pedestrian):  ", F);
        input(4, "Dt: Throw distance:  ", Dt);
        input(5, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
    }
    // Products and differences on the panel are built from this rather than from the stored input,
    // so they agree with the figures printed beside them.
    double shown(int n) const { return ShownInput(c_, n, s_); }

private:
    AuthorDetails& d_;
    const PedVaultCase& c_;
    const Settings& s_;
};

// Limits are written in feet in the code and turned into the display unit only here.
QString LimitText(double feet, const Settings& s) { return FmtLengthFt(feet, s).text; }

}  // namespace

QString ShownInputText(const PedVaultCase& c, int n, const Settings& s) { return Plain(ShownInput(c, n, s), s); }

// The wizard's choice of variant is left as it is. Otherwise a shown angle of 0 selects the
// forward projection, and any other angle, negative ones included, selects a wrap. RichWrap is
// kept if it was already chosen; everything else becomes RichWrapCorrected, so going from 0 to 15
// degrees moves a forward projection to the corrected wrap.
int RichVariantForAngle(const PedVaultCase& c, const Settings& s) {
    const int now = c.variant[Rich];
    if (c.wizard) return now;
    if (ShownInput(c, A, s) == 0) return RichForwardProjection;
    return now == RichWrap ? RichWrap : RichWrapCorrected;
}

// Slots are fixed positions: notes mostly come first, inputs from slot 3 and formulas in 12 and
// 13. A slot that an author does not write stays as AuthorDetails created it.
AuthorDetails BuildAuthorDetails(int author, const PedVaultCase& c, const PedVaultResult& r, const Settings& s) {
    AuthorDetails d;
    d.author = author;
    // This has to come before the variant and the criteria are looked up by author. For 0 or 21
    // the result carries the author number and no text.
    if (author < 1 || author > AuthorCount) return d;
    Panel p(d, c, s);
    // Must be one of the author's own variants: Wood and Appel index their formula arrays with it
    // unchecked. Authors with one formula do not read it.
    const int v = c.variant[size_t(author)];
    // Only Rich's panel reads this, for its line on the launch angle; outside the wizard that line
    // stays unmarked.
    const bool marked = c.wizard && r.breaksCriteria[size_t(author)];
    // Stored values in degrees and feet, not the shown ones, so the limit tests below give the
    // same answer whatever the display units are.
    const double angle = c.input(A).or0(), throwDt = c.input(Dt).or0();
    switch (author) {
        case Barzelay:
            // The marks go on when the case breaks the requirement: here when there is braking,
            // and under Limpert and Pultar, which need it, when there is none.
            p.line(1, "Requires No Pre-Impact Braking", c.braking, c.braking);
            p.input(3, "Dt:  Throw Distance:  ", Dt);
            p.line(12, "V = Sqr(58 + (24 * Dt) - 7.6)");
            break;
        case Collins:
            p.line(1, "Pedestrian mu of .8 for calculations", true);
            p.line(2, "mu: (Pedestrian) = .8 - Author");
            // Only the input variant shows F; the fixed one prints the friction that takes its
            // place. Limpert and Stcherbatcheff follow the same pattern.
            if (v == CollinsMu08)
                p.line(3, "mu: (Pedestrian):  .8");
            else
                p.input(3, "mu: (Pedestrian):  ", F);
            p.input(4, "Dt: Throw Distance:  ", Dt);
            p.input(5, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
            p.line(12,
                   "V = -Sqr(Pcg) / 2.73 + (-Sqr(Pcg/ (g / 2)) + Sqr(Sqr(Pcg / (g / 2))^2 - 4 * 1 / (g * 2 * mu)) * "
                   "-Dt)) / (1 / (g * 2 * mu))")
                .smaller = 5;
            break;
        case Iptm:
            p.line(1, "Unknown Author - Possible IPTM origin - Very early 1980's Formula");
            p.frictionThrowHeight();
            p.line(12, "V = (-Pcg / 4 + Sqr((Pcg / 4)^2 + (4 * Dt / (g * 2 * mu)))) * g * mu");
            break;
        case Nuti:
            p.line(1, "Forward Projection Only", true, true);
            p.frictionThrowHeight();
            // Both texts rest on the same fall distance. With mu .5, Pcg 3 and Dt 36 it is Abs(3 -
            // 6 * Sqr(6.25)) = 12 ft, which leaves 24 ft of slide. The fall equation then gives 12
            // * Sqr(g / 6) and the slide equation Sqr(g * 24), both equal to Sqr(24 * g).
            if (v == NutiFall) {
                p.line(12, "Fall Equation");
                p.line(13, "Vfall = Abs(2 * mu * Pcg - 2 * Pcg * Sqr(Abs(mu^2 + mu * Dt / Pcg))) * Sqr(g / (2 * Pcg))");
            } else {
                p.line(12, "Slide Equation");
                p.line(
                    13,
                    "Vslide = Sqr(2 * mu * g * (Dt - Abs(2 * mu * Pcg - 2 * Pcg * Sqr(Abs(mu^2 + mu * Dt / Pcg)))))");
            }
            d.lines[13].smaller = 2;
            break;
        case FallAndSlide:
            p.frictionThrowHeight();
            p.line(12, "a = 1/(2 * mu * g)  :  b = Sqr((2 * Pcg)) / g  :  c = -Dt");
            p.line(13, "V = (-b + Sqr(b ^ 2 - (4 * a * c))) / (2 * a)");
            break;
        case Wood:
            if (v == WoodOld) {
                p.line(1, "mu (Pedestrian) = .66 or Author's Formula (m = 0.772 - 0.0019 * Vveh) to calculate", true);
                p.line(2, "Program subtracts .5 ft from Pedestrian's CoM (or equivalent) per Author");
                p.input(3, "mu: (Pedestrian):  ", F);
                p.input(4, "Dt: Throw Distance:  ", Dt);
                p.input(5, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
                p.input(6, "Pw: Weight (Pedestrian):  ", Pw);
                p.input(7, "Vw: Weight (Vehicle):  ", Vw);
                p.line(12,
                       "V = Sqr(((Dt - f * (Pcg - 0.5))) * 2 * mu * g * ((Wv / accG) + ((Pw / accG)) ^ 2) / (Vw / g) "
                       "^ 2)")
                    .smaller = 3;
            } else {
                p.input(3, "Throw Distance:  ", Dt);
                // The order must follow the enum from WoodNewWrapHigh on, since the variant's
                // offset picks the text: WoodNewForwardHigh is 8, and 8 - 6 takes element 2. The
                // factor 22 / 15 turns mi/h into ft/s, so in the first text a Dt of 100 ft gives
                // 47 mi/h, or 68.9 ft/s.
                const char* formula[] = {"V = 4.7 * Sqr(Dt) * 22 / 15", "V = 3.3 * Sqr(Dt) * 22 / 15",
                                         "V = 4.72 * Sqr(Dt) * 22 / 15", "V = 3.01 * Sqr(Dt) * 22 / 15"};
                p.line(12, formula[v - WoodNewWrapHigh]);
            }
            break;
        case Rich: {
            const bool wrap = v != RichForwardProjection;
            // Dark red in either case, but bold only when a wrap is chosen without a positive
            // launch angle.
            p.line(1, "When Launch Angle is > 0 then mu (Ped) is 1.1 to 1.7 times (non-abs) f (Veh)", true,
                   wrap && p.shown(A) <= 0);
            p.line(2, "In Forward Projections Mu (Ped) is equal to f");
            p.input(3, "f: (Vehicle):  ", F);
            p.input(6, "Dt: Throw distance:  ", Dt);
            p.input(7, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
            p.line(8, "[Rich uses a negative value for h -- program compensates]");
            p.input(9, "A: Launch Angle:  ", A);
            p.line(10,
                   wrap ? "Wrap requires Positive Launch Angle greater than Zero (0)"
                        : "Forward Projection requires Zero (0) degree Launch Angle",
                   marked, marked);
            // Found together with the speed and not worked out again here. It is empty when there
            // is no distance to show, and the line then reads N/A.
            const std::optional<double> ds = r.authors[Rich].slideDistance;
            p.line(11, QStringLiteral("Ds: Slide Distance:  ") + (ds ? FormulaValueText(*ds) : QStringLiteral("N/A")));
            if (v == RichWrapCorrected) {
                p.input(4, "Correction factor for mu:  ", Cf2mu);
                // A shown f of .7 and a factor of 1.2 give .84. A factor entered as .9 is shown as
                // 1, so the product stays .7.
                p.value(5, "mu: (Pedestrian):  ", p.shown(F) * p.shown(Cf2mu));
                p.line(12,
                       "Ds = (-Pcg+Dt*tan(A) + Sqr((-(-Pcg+Dt*tan(A)))^2-4*(tan(A)+1/(4*f*Cf2mu))*Dt*-Pcg))/"
                       "(2*(tan(A)+1/(4*f*Cf2mu)))");
            } else if (v == RichWrap) {
                p.line(4, "Correction factor for Mu: 1");
                p.input(5, "Mu: (Pedestrian):  ", F);
                p.line(12,
                       "Ds = (-Pcg+Dt*tan(A) + Sqr((-(-Pcg+Dt*tan(A)))^2-4*(tan(A)+1/(4*f))*Dt*-Pcg))/"
                       "(2*(tan(A)+1/(4*f)))");
            } else {
                p.input(4, "Mu: (Pedestrian):  ", F);
                p.line(12, "Ds = (-Pcg+Sqr(-Pcg^2-4*(1/(4*f))*Dt*-Pcg))/(2*(1/(4*f)))");
            }
            // The forward speed slides out over what Ds leaves of the throw. With f .5, Pcg 3, Dt
            // 36 and no angle, 1 / (4 * f) is .5 and the root is -3 + Sqr(9 + 216) = 12, so the
            // remaining 24 ft give V = Sqr(24 * g), as in Nuti's example.
            p.line(13, wrap ? "V = Sqr(-g*df^2/(2*cos(A)^2*(-Pcg-Ds*tan(A))))" : "V = Sqr(2*g*f*(Dt-Ds))");
            break;
        }
        case Schmidt:
            p.input(3, "mu: (Pedestrian):  ", F);
            p.input(4, "Dt: Throw Distance:  ", Dt);
            p.input(5, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
            p.input(6, "A: Launch Angle:  ", A);
            // The minus before the inner root selects the smaller solution for V squared. With A
            // 0, mu .5, Pcg 3 and Dt 36 it is g * (78 - Sqr(6084 - 5184)) / 2 = 24 * g. The larger
            // one, 54 * g, would need 54 ft of slide alone, more than the whole throw.
            p.line(12,
                   "V = Sqr((-(-cos(A)^2*((2*Dt*g)*(tan(A)+1/(2*mu))+2*g*Pcg))-Sqr((-cos(A)^2*((2*Dt*g)*(tan(A)+1/"
                   "(2*Mu)) +2*g*Pcg))^2-4*cos(A)^4*(tan(A)/mu+1/(4*mu^2))*(Dt*g)^2))/(2*cos(A)^4*(tan(A)/mu+1/"
                   "(4*mu^2))))")
                .smaller = 5;
            break;
        case Searle:
            p.line(1, "mu (Pedestrian): Author's value used (.66 for road surfaces, .79 for grass)", true);
            p.input(3, "Mu: (Pedestrian):  ", AMu);
            p.input(4, "Dt: Throw Distance:  ", Dt);
            // The maximum and minimum variants rest on friction and throw distance alone, so
            // height and angle are listed just for the other two.
            if (v == SearleGeneral || v == SearleMassCarry) {
                p.input(5, "Pcg: Height (Pedestrian's Center of Mass above Landing point):  ", Pcg);
                p.input(6, "A: Launch Angle:  ", A);
            }
            if (v == SearleMassCarry) {
                p.input(7, "Pw: Weight (Ped):  ", Pw);
                p.input(8, "Vw: Weight (Veh):  ", Vw);
                p.input(9, "Dc: Carry Distance):  ", Dc);
            }
            switch (v) {
                case SearleMaximum:
                    p.line(12, "V = Sqr(2 * mu * g * Dt)");
                    break;
                case SearleMinimum:
                    // With mu .75 the divisor is 1.5625, whose root is 1.25, so the minimum is .8
                    // of the maximum.
                    p.line(12, "V = Sqr((2 * mu * g * Dt) / (1 + mu ^ 2))");
                    break;
                case SearleGeneral:
                    // The denominator takes the vehicle f, as the speed is worked out.
                    p.line(12, "V = Sqr(2 * mu * g * (Dt - mu * Pcg)) / (Cos(A) + f * Sin(A))");
                    break;
                default:
                    // Reached by SearleMassCarry, the one variant of this author left. The weight
                    // ratio raises the speed for the pedestrian's added mass: 3000 lb and 150 lb
                    // give 1.05.
                    p.line(12,
                           "V = (Vw + Pw) / Vw * Sqr(2 * mu (g * (Cos(A) + (1 / mu * Sin(A))) * ((Dt - Dc) - mu * Pcg) "
                           "/ (1 + mu ^ 2))")
                        .smaller = 4;
                    break;
            }
            break;
        case Sturtz: {
            p.line(1, "High-Low value based on vehicle contours and age (adult >= 15)/(child < 15)");
            p.line(2, "Forward Projection based on 'Box Contour' of Vehicle");
            p.frictionThrowHeight();
            // Replaces the slot 4 text that frictionThrowHeight has just written, so it must stay
            // after that call; only the caption differs.
            p.input(4, "Dt: Throw Distance:  ", Dt);
            p.line(6, "Age of Pedestrian:  Selection by Button below Name - see Tool Tips in Output");
            p.line(8, "Vehicle Contour Selection by Buttons below Name - see Tool Tips in Output");
            p.line(10, QStringLiteral("Limits: Collision with Bicycle:  Dt = less than") + LimitText(72, s), true,
                   true);
            const bool box = v == SturtzBoxAdults || v == SturtzBoxChildren;
            const double limit = box ? 60 : v == SturtzVShapedChildren ? 72 : 100;
            // The warning starts above one foot less than the limit, while the caption names the
            // full limit. For a box front, 59 ft shows nothing and 59.5 ft brings up the line with
            // 60 ft. The wizard's distance test below uses the same threshold.
            if (throwDt > limit - 1) {
                const char* caption = box ? "Box Front End Vehicles:  Dt = less than"
                                      : v == SturtzVShapedChildren
                                          ? "V-Contured Vehicles with Children:  Dt = less than"
                                          : "All Pontoon, and V-Contured Vehicles with Adults:  Dt = less than";
                p.line(11, QString::fromLatin1(caption) + LimitText(limit, s), true, true);
            }
            // Negative whenever the throw is longer than the centre of mass is high: Pcg 3 and Dt
            // 40 give -37. The two variants with a direct expression for V do not print it.
            const QString D = Plain(p.shown(Pcg) - p.shown(Dt), s);
            switch (v) {
                case SturtzPontoonChildren:
                    p.line(12, "Pontoon Vehicles with Children   |   A = 0.0001954   :   C = 0.76   :   D = " + D);
                    break;
                case SturtzPontoonAdults:
                    p.line(12, "Pontoon Vehicles with Adults   |A = 0.0001672   :   C = 0.61   :   D = " + D);
                    break;
                case SturtzVShapedChildren:
                    p.line(12, "V-Contoured Vehicles with Children   |   V = Sqr((VarX(2) - VarX(3)) / 0.02027)");
                    break;
                case SturtzVShapedAdults:
                    p.line(12, "V-Contoured Vehicles with Adults   |   A = 0.0001347   :   C = 0.645   :   D = " + D);
                    break;
                case SturtzBoxAdults:
                    p.line(12, "Box Front End Vehicles with Adults   |   V = (VarX(2) - VarX(3)) / 0.779");
                    break;
                default:
                    p.line(12, "Box Front End Vehicles with Children   |   A = 0.00029   :   C = 0.15   :   D = " + D);
                    break;
            }
            // The other four variants share this text and differ only in the constants that slot
            // 12 gives for it.
            if (v != SturtzVShapedChildren && v != SturtzBoxAdults)
                p.line(13,
                       "V = ((-(A ^ 2 * D / 2) + Sqr((A * C / 3) ^ 3 + (A ^ 2 * D / 2) ^ 2) ^ (1 / 3))) _\r+ ((-(A ^ 2 "
                       "* D / 2) + Sqr((A * C / 3) ^ 3 + (-(A ^ 2 * D / 2)) ^ 2) ^ (1 / 3))) / A");
            // The wizard's tests, each on its own lines.
            if (c.wizard) {
                // A box front counts as a forward projection, so a positive launch angle breaks
                // it. The other contours need a positive angle, so 0 breaks them.
                const bool angleBroken = box ? angle > 0 : angle <= 0;
                const bool distanceBroken = throwDt > limit - 1;
                // Marks are set directly on the stored slots and must come after the texts,
                // because another line() call for the same slot would clear them.
                if (angleBroken) d.lines[2].darkRed = d.lines[2].bold = true;
                if (distanceBroken) {
                    (box ? d.lines[2] : d.lines[11]).darkRed = true;
                    (box ? d.lines[11] : d.lines[2]).bold = true;
                }
            }
            break;
        }
        case Casteel:
            p.input(3, "Dt: Throw Distance:  ", Dt);
            p.input(4, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
            p.input(5, "Vle: Height (Vehicle's Leading Edge):  ", Vle);
            p.line(12, "V = 100 * (0.3777 * Dt / 100 + 0.1962 * ( H - Lh)^2 - 0.3051 * (H - Lh) + 0.3531)");
            break;
        case Clark:
            p.line(1, "Not applicable to Forward Projections", true, true);
            p.line(3, "Range value is difficult to determine", true);
            p.line(4, "Range:  Distance Pedestrian travels horizontally while above LE of Hood", true);
            p.input(5, "Range:  ", Range);
            p.input(6, "Aws: Windshield Angle (degrees):  ", Aws);
            // 2 * Sin * Cos is the sine of twice the angle. The divisor is therefore largest at 45
            // degrees, where V = Sqr(Range * g), and it vanishes at 0 and 90 degrees, where the
            // expression has no finite value.
            p.line(12, "V = Sqr((Range * g) / (2 * Sin(Aws) * Cos(Aws)))");
            break;
        case Eubanks:
            p.line(1, "Not applicable to Forward Projections", true, true);
            p.line(2, "Author advises mu (Ped) is 1.1 to 1.7 [Cf2mu] times (non-abs) f (Veh)", true);
            p.input(3, "f: (Vehicle) - mu = f:  ", F);
            p.input(4, "Cf2mu: Correction factor for mu (Pedestrian):  ", Cf2mu);
            p.value(5, "mu: (Pedestrian):  ", p.shown(F) * p.shown(Cf2mu));
            p.input(6, "Dt: Throw Distance:  ", Dt);
            p.input(7, "Dlat: Lateral (Y) Distance of Pedestrian across Vehicle's Hood:  ", Dlat);
            p.input(8, "Phi: Pedestrian's Angle relative to Striking Vehicle:  ", Phi);
            p.input(9, "Pv: Pedestrian's walking/running speed on Impact:  ", Pv);
            // Listed as a measurement of the case; no formula reads it.
            p.input(10, "Pcz: Ped/Veh Maximum Impact Height:  ", Pcz);
            p.input(11, "Vehicle LE Height (Impact):  ", Vle);
            // The divisor Pv * Sin(Phi) becomes 0 for a pedestrian who stands still or has a Phi
            // of 0, and b then has no value.
            p.line(12, "a = 1/(64.4*f*Cf2mu)  :  b = Dlat/(Pv*Sin(Phi)) + Sqr(Dlat/16.1)   :   c = -Dt");
            // Two formulas share this slot, parted by the carriage return. The second scales the
            // root by a ratio of heights: Vle 2.4 and Pcg 3 take .8 of it.
            p.line(13,
                   "V = (-b + Sqr(b ^ 2 - (4 * a * c))) / (2 * a)   [Quadratic]\rEubanks' Impact Correction to V:  V = "
                   "V * Vle/Pcg");
            break;
        case Galli: {
            p.line(1, "Not applicable to Forward Projections", true, true);
            p.line(2, "Author recommends (1.4 to 1.7) * Vehicle f for Pedestruan Mu", true);
            p.input(3, "f: (Vehicle):  ", F);
            p.input(4, "Cf2mu: Correction factor for mu (Pedestrian):  ", Cf2mu);
            p.value(5, "mu (Pedestrian):  ", p.shown(F) * p.shown(Cf2mu));
            p.input(6, "Dt: Throw Distance:  ", Dt);
            // Whatever is not one of the first two variants gets .35, which for this author means
            // GalliHood035.
            const double cfh = v == GalliHood025 ? 0.25 : v == GalliHood030 ? 0.3 : 0.35;
            p.line(7, "CFH: f (Pedestrian/Hood)  " + Plain(cfh, s) +
                          QStringLiteral("  Selection by Radio Button (Name) - see Tool Tips"));
            p.input(8, "Pch: Length of Hood Contact by Pedestrian :  ", Pch);
            p.input(9, "Vle: Vehicle LE Height (Impact):  ", Vle);
            p.input(10, "PRT: Perception Reaction Time:  ", Prt);
            p.line(11, "Use Radio Buttons to Select Ped/Hood Friction Level (CHF)");
            // B is 4 * PRT + CP, as the speed is worked out.
            p.line(12,
                   "CFT = f  :  CFH = f(ped/hood}  :  DELCF = CFT - CFH  :  CF = f * cf2mu\rCP = (1 - CFH / CF) * "
                   "Sqr(Pch / DELCF) + Sqr(VH)  :  B = 4 * PRT + CP");
            p.line(13, "E = (CP + Sqr(Vle) * CFH * Sqr(Pch / DELCF) + Dt\rV = 5.466 * CF * Sqr(B^2 + E / CF - B");
            break;
        }
        case Limpert:
            p.line(1, "Author's Range for Pedestrian mu used .7 (low) to 1.2 (high)", true);
            p.line(2, "Requires Pre-Impact Braking", !c.braking, !c.braking);
            if (v == LimpertInput)
                p.input(3, "f: (Vehicle) - mu = f:  ", F);
            else
                p.line(3, v == Limpert07 ? "Mu: (Pedestrian):  .7" : "Mu: (Pedestrian):  1.2");
            p.input(4, "Dt: Throw Distance:  ", Dt);
            p.input(5, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
            // With mu .7 and Dt 100 ft, S = 6.6 * Sqr(2.02 + 70) - 9.8 = 46.2 mi/h, and the factor
            // 22 / 15 makes that 67.8 ft/s.
            p.line(12, "S = 6.6 * Sqr(8.4 * mu^4 + mu * Dt) - (20 * mu^2)  :  V = S * 22 / 15");
            break;
        case Parkka: {
            p.line(1, "Pedestrian Slide Distance uses Rich's Equation", true, true);
            p.line(2, "Grass = 0.45 to 0.70 - Asphalt = 0.45 to 0.60 - Concrete = 0.40 to 0.65", true);
            p.input(3, "mu (Pedestrian):  ", AMu);
            // Taken from Parkka's own result, which holds the distance used for this speed, and
            // not from the entry under Rich, whose chosen variant may be another one.
            const std::optional<double> ds = r.authors[Parkka].slideDistance;
            p.line(4, QStringLiteral("Ds: Slide Distance:  ") + (ds ? Plain(*ds, s) : QStringLiteral("N/A")));
            p.input(5, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
            p.line(12, "V = ( - Pcg / 4 + Sqr((Pcg / 4)^2 + ((4 * Ds) / (2 * g * mu)))) * (g * mu) * 22 / 15");
            break;
        }
        case Pultar:
            p.line(1, "Requires Pre-Impact Braking - Pedestrian POR Must be in Front of Vehicle", !c.braking,
                   !c.braking);
            p.line(2, "Pedestrian Must ride up on Hood - Not Applicable in Forward Projections", true, true);
            p.line(3, "Author assumes mu (Pedestrian) = 1", true, true);
            p.input(4, "Dt: Throw Distance:  ", Dt);
            p.input(5, "Pcg: Height (Pedestrian's Center of Mass):  ", Pcg);
            p.line(12, "V = g * (-Sqr((2 * Pcg) / g) + Sqr(((2 * Pcg) / g) ^ 2 + ((2 / g) * Dt)))");
            break;
        case Stcherbatcheff:
            p.line(1, "Author's value used .4 (low) to .71 (high) for Pedestrian mu", true);
            if (v == StcherbatcheffInput)
                p.input(3, "mu (Pedestrian):  ", F);
            else
                p.line(3, v == Stcherbatcheff04 ? "mu (Pedestrian):  .4" : "mu (Pedestrian):  .71");
            p.input(4, "Dt: Throw Distance:  ", Dt);
            p.line(12, "a = 1 / 2 * g * mu  :  b = 0.0091 * g * mu  :  c = -Dt");
            p.line(13, "V = (-b + Sqr(b ^ 2 - (4 * a * c))) / (2 * a)");
            break;
        case Appel: {
            p.line(1, "Two sets of Formulae: Forward Projection / Wraps and one Age based");
            p.line(2, "Age (Normal Body Frame Size for Age)");
            p.input(3, "Dt: Throw Distance:  ", Dt);
            if (v == AppelChild) p.line(4, "Child - (Less than 15)");
            if (v == AppelAdult) p.line(4, "Adult - (15 or More)");
            // The order must follow the enum from AppelWrap to AppelAdult, since the variant less
            // 1 picks the text. In the forward projection a Dt of 64 gives Sqr(2500) = 50.
            const char* formula[] = {"Wrap:  V = Sqr(Dt / 0.0198)", "Forward Projection:  V = Sqr(Dt / 0.0256)",
                                     "Children under 15:  V = Sqr(Dt / 0.0268)", "Adults:  V = Sqr(Dt / 0.0213)"};
            p.line(12, formula[v - AppelWrap]);
            break;
        }
        case Higgins:
            p.line(1, "Vehicle skidding at Impact then PRT = 0");
            p.input(3, "Mu (Pedestrian):  ", F);
            p.input(4, "Dt: Throw Distance:  ", Dt);
            p.input(5, "PRT: Perception Reaction Time:  ", Prt);
            p.line(12, "D = (S^2 /(30 * mu) + (1.1 * Prt * S)  :  a = 1/(30*mu)  :  b = (PRT * (22/15))  :  c = -D")
                .smaller = 1;
            // With a PRT of 0 the middle term drops out and V is Sqr(30 * mu * D): mu .75 and D 90
            // give Sqr(2025) = 45.
            p.line(13, "V = (-b + Sqr(b ^ 2 - (4 * a * c))) / (2 * a)");
            break;
        // The range check at the top and the cases above leave no author for this branch. A newly
        // added author without a case would get a panel with no text.
        default:
            break;
    }
    return d;
}

}  // namespace molvane::p2d
