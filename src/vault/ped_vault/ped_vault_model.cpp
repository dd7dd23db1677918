/*
 * Solves the comparison and supplies the display names that go with it. SolvePedVault judges the
 * inputs by what the screen shows, gathers them once through InputsOf, then takes the authors in
 * number order through ComputeAuthorSpeed and AuthorFormulaLines, ranking the speeds as it goes
 * and applying BreaksCriteria last. Refused inputs end the run early, with the status still at
 * NotEnoughInputs. Author and variant numbers index the result arrays and the name tables alike,
 * with 0 as the unused or empty place. Nothing is kept between calls.
 */
#include "vault/ped_vault/ped_vault_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/number_format.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::p2d {

using namespace vault;

// The numbers follow the case file's places: Minimum and Maximum alternate from 25 to 32, then the
// four Intervals take 33 to 36. For Dt (2) the columns give 27, 28 and 34. A row or column out of
// range gives 0, which is no input's number.
int MenuCell(int variable, int column) {
    if (variable < VariableF || variable > VariableA || column < 0 || column > 2) return 0;
    if (column == 2) return 32 + variable;
    return 23 + 2 * variable + column;
}

// Touches only what the case file does not keep; the typed values stay. ResetP2dCase is the other
// half, clearing the values and leaving these choices, so a completely fresh case needs both.
void ResetChoices(PedVaultCase& c) {
    for (int a = 1; a <= AuthorCount; ++a) {
        c.variant[size_t(a)] = DefaultVariant(a);
        c.excluded[size_t(a)] = false;
    }
    c.braking = false;
    c.wizard = true;
}

VaultInputs InputsOf(const PedVaultCase& c) {
    VaultInputs in;
    const auto v = [&](int n) { return c.input(n).or0(); };
    in.f = v(F), in.Dt = v(Dt), in.Pcg = v(Pcg), in.A = v(A);
    // A blank correction reads 0 and so becomes 1 here, as does anything typed below 1; 1.2 passes
    // unchanged.
    in.Cf2mu = v(Cf2mu) < 1 ? 1 : v(Cf2mu);
    in.Dlat = v(Dlat), in.Phi = v(Phi), in.Pv = v(Pv), in.Pch = v(Pch), in.Pcz = v(Pcz), in.Pw = v(Pw);
    in.Range = v(Range), in.Dc = v(Dc), in.aMu = v(AMu), in.Vle = v(Vle), in.Vw = v(Vw), in.PRT = v(Prt);
    in.Aws = v(Aws);
    // Rich's choice travels inside the inputs, so it reaches ComputeAuthorSpeed whichever author
    // is being worked out, and FormulaNumbersOf, which takes no variant of its own.
    in.richVariant = c.variant[Rich];
    return in;
}

// True means the case does not suit the author. Only the wizard's marks come from this; the speed
// is worked out and ranked either way. Authors that fall to the default have no criteria and are
// never marked.
bool BreaksCriteria(int author, int variant, double A, double Dt, bool braking) {
    switch (author) {
        case Barzelay:
            return braking;
        case Nuti:
            return A > 0;
        case Wood:
            if (variant == WoodNewWrapHigh || variant == WoodNewWrapLow) return A <= 0;
            if (variant == WoodNewForwardHigh || variant == WoodNewForwardLow) return A > 0;
            return false;
        case Rich:
            return variant == RichForwardProjection ? A > 0 : A <= 0;
        // Both the angle and the throw can rule a case out, and the front-end shape sets each
        // test. A box variant wants an angle of 0 or less and a throw up to 59 ft, so A = 0 with
        // Dt = 60 breaks it. The others want an angle above 0, with 71 ft as the limit for
        // V-shaped with children and 99 ft for the rest.
        case Sturtz: {
            const bool box = variant == SturtzBoxAdults || variant == SturtzBoxChildren;
            const bool angle = box ? A > 0 : A <= 0;
            const double limit = box ? 59 : variant == SturtzVShapedChildren ? 71 : 99;
            return angle || Dt > limit;
        }
        case Clark:
        case Eubanks:
        case Galli:
            return A <= 0;
        case Limpert:
        case Pultar:
            return !braking;
        default:
            return false;
    }
}

// The range check comes first because it guards the array index. SolvePedVault sets Failed on
// speeds it cannot show, so those answer false here too.
bool PedVaultResult::hasSpeed(int author) const {
    return author >= 1 && author <= AuthorCount && authors[size_t(author)].solved();
}

PedVaultResult SolvePedVault(const PedVaultCase& c, const Settings& s) {
    PedVaultResult r;
    // An input is missing when it is blank or reads 0 as shown: the inputs a user sees
    // decide, never a digit the window hides. An empty form says nothing: nothing is
    // missing from it yet.
    if (rule::NothingTyped(c.inputs)) return r;
    // FormatDecimals cuts its argument in place, hence the copy. With two decimals shown, a
    // friction of 0.004 becomes 0 and counts as missing. The lengths are tested after conversion,
    // since the unit on screen decides which digits are visible.
    const auto shownZero = [&](int n) {
        const double v = c.input(n).or0();
        double plain = v;
        FormatDecimals(plain, s);
        return n == F ? plain == 0 : FmtLengthFt(v, s).value == 0;
    };
    // Each note carries the address of the case's own quantity, so the notes are usable only while
    // that case lives.
    for (int n : {F, Dt, Pcg})
        if (c.input(n).blank() || shownZero(n)) r.notes.push_back({&c.input(n), QStringLiteral("Missing")});
    // Stopping here keeps a missing input from also being reported by the sign checks below.
    if (!r.notes.empty()) return r;
    // The friction, the throw and the centre of mass are sizes; so are the optional
    // heights, distances, weights, frictions and times an author reads (0: not given).
    for (int n : {F, Dt, Pcg}) rule::AboveZero(r.notes, c.input(n));
    for (int n : {Pch, Pcz, Pw, Range, Dc, AMu, Vle, Vw, Prt}) rule::NotBelowZero(r.notes, c.input(n));
    if (!r.notes.empty()) return r;

    // From here on the full values count; the cut ones only decided whether an input was missing.
    const VaultInputs in = InputsOf(c);
    const double g = s.Gravity;
    double plainF = in.f;
    const FormulaNumbers numbers = FormulaNumbersOf(in, g, TrimmedNumberText(plainF, s));
    for (int a = 1; a <= AuthorCount; ++a) {
        const size_t i = size_t(a);
        const int variant = c.variant[i];
        // An author left out gets a speed of 0 rather than a blank, and keeps its formula lines
        // with their numbers removed. The continue also keeps that 0 out of the ranking, where it
        // could otherwise become the slowest.
        if (c.excluded[i]) {
            r.speeds[i] = 0.0;
            r.lines[i] = AuthorFormulaLines(a, variant, numbers, {});
            r.lines[i].numbers.clear();
            continue;
        }
        r.authors[i] = ComputeAuthorSpeed(a, variant, in, g);
        r.lines[i] = AuthorFormulaLines(a, variant, numbers, r.authors[i]);
        const AuthorSpeed& sp = r.authors[i];
        // A speed too large for the units shown has no value on screen either; nor has
        // one of exactly 0: a formula that reads an input not given (Searle without the
        // pedestrian's friction) gives no impact speed, and so no slowest one. A speed
        // below 0 is what the author's formula gives for the case (a throw shorter than
        // the centre of mass is high, in Sturtz's line): shown with its sign and compared.
        const Shown primary = sp.solved() ? FmtSpeedPrimary(sp.speed, s) : Shown{};
        if (!sp.solved() || sp.speed == 0 || !std::isfinite(primary.display) ||
            !std::isfinite(FmtSpeedSecondary(sp.speed, s).display)) {
            // Changing the status is what makes hasSpeed false, and so keeps the author out of the
            // range hand-over. Its speed stays blank and its shown value 0.
            r.authors[i].status = AuthorStatus::Failed;
            continue;
        }
        r.speeds[i] = sp.speed;
        r.shownPrimary[i] = primary.value;
        // Testing the index for 0, not the speed, lets a negative speed start the ranking. The
        // strict comparisons leave ties with the lower number: speeds 40, 44 and 44 for authors 1
        // to 3 give fastest 2 and slowest 1.
        if (r.fastest == 0 || sp.speed > r.speeds[size_t(r.fastest)].or0()) r.fastest = a;
        if (r.slowest == 0 || sp.speed < r.speeds[size_t(r.slowest)].or0()) r.slowest = a;
    }
    if (r.fastest) r.largest = r.speeds[size_t(r.fastest)];
    // Runs over all authors, including those left out or without a speed, so a mark alone does not
    // mean there is a speed to go with it.
    if (c.wizard)
        for (int a = 1; a <= AuthorCount; ++a)
            r.breaksCriteria[size_t(a)] = BreaksCriteria(a, c.variant[size_t(a)], in.A, in.Dt, c.braking);
    // Solved means the inputs were accepted. It holds even if no author produced a speed, in which
    // case fastest and slowest stay 0 and the largest speed blank.
    r.status = SolveStatus::Solved;
    return r;
}

// ---- Names ----------------------------------------------------------------------------

namespace {

struct Names {
    const char *label, *name, *compare, *table;
};

// Row n belongs to author n, so the order must follow the author numbers. The doubled ampersand is
// Qt's way of showing a plain one in button and label text; where the text is not read that way it
// has to be halved, as the table titles do.
constexpr Names AuthorNames[] = {
    {"", "", "", ""},
    {"Barzelay [FP/W]", "Barzelay", "Barzelay", "Barzelay"},
    {"Collins [FP/W]", "Collins", "Collins", "Collins"},
    {"IPTM [FP/W]", "IPTM", "IPTM", "IPTM"},
    {"NUTI [FP]", "NUTI (F && S)", "NUTI (Fall && Slide)", "NUTI (F && S)"},
    {"Fall && Slide [FP/W]", "Fall && Slide", "Fall && Slide [Quadratic]", "Fall && Slide [Quadratic]"},
    {"Wood [FP/W]", "Wood", "Wood", "Wood"},
    {"Rich [FP/W]", "Rich", "Rich", "Rich"},
    {"Schmidt [FP/W]", "Schmidt", "Schmidt", "Schmidt"},
    {"Searle [FP/W]", "Searle", "Searle", "Searle"},
    {"Sturtz [FP/W]", "Sturtz", "Sturtz", "Sturtz"},
    {"Casteel [FP/W]", "Casteel", "Casteel", "Casteel"},
    {"Clark [W]", "Clark", "Clark", "Clark"},
    {"Eubanks [W]", "Eubanks", "Eubanks", "Eubanks"},
    {"Galli [W]", "Galli", "Galli", "Galli"},
    {"Limpert [FP/W]", "Limpert", "Limpert", "Limpert"},
    {"Parkka [FP/W]", "Parkka", "Parkka", "Parkka"},
    {"Pultar [W]", "Pultar", "Pultar", "Pultar"},
    {"Stcherbatcheff [FP/W]", "Stcherbatcheff", "Stcherbatcheff", "Stcherbatcheff"},
    {"Appel [FP/W]", "Appel", "Appel", "Appel"},
    {"Higgins [FP/W]", "Higgins", "Higgins", "Higgins"},
};

// An author number out of range lands on the empty first row, so the name functions return empty
// text instead of reading past the array.
const Names& NamesOf(int a) { return AuthorNames[a >= 1 && a <= AuthorCount ? a : 0]; }

// Indexed by variant number. Some texts repeat, such as "Mu = Input" at 10, 13, 24 and 34, so a
// variant cannot be found from its tip.
constexpr const char* VariantTips[] = {"",
                                       "Wrap",
                                       "Forward Projection",
                                       "Child (Less than 15)",
                                       "Adult (15 or Older)",
                                       "Old",
                                       "New Wrap High",
                                       "New Wrap Low",
                                       "New Forward Projection High",
                                       "New Forward Projection Low",
                                       "Mu = Input",
                                       "Mu = .4",
                                       "Mu = .71",
                                       "Mu = Input",
                                       "Mu = .7",
                                       "Mu = 1.2",
                                       "CFH:  f (Ped/Hood) = 0.25",
                                       "CFH:  f (Ped/Hood) = 0.30",
                                       "CFH:  f (Ped/Hood) = 0.35",
                                       "Searle - Maximum",
                                       "Searle - Minimum",
                                       "Searle General",
                                       "Searle - Mass and Carry",
                                       "Mu = .8",
                                       "Mu = Input",
                                       "Pontoon Vehicles with Children",
                                       "Pontoon Vehicles with Adults",
                                       "V-Shaped Vehicles with Children",
                                       "V-Shaped Vehicles with Adults",
                                       "Box Front End Vehicles with Adults",
                                       "Box Front End Vehicles with Children",
                                       "Rich - Wrap (f plus Cf2mu correction)",
                                       "Rich - Wrap (f without Cf2mu correction)",
                                       "Rich - Forward Projection (f without Cf2mu correction)",
                                       "Mu = Input",
                                       "Mu = .8"};

}  // namespace

QString AuthorLabel(int a) { return QString::fromLatin1(NamesOf(a).label); }
QString AuthorName(int a) { return QString::fromLatin1(NamesOf(a).name); }
QString CompareName(int a) { return QString::fromLatin1(NamesOf(a).compare); }
QString TableAuthorName(int a) { return QString::fromLatin1(NamesOf(a).table); }
QString VariantTip(int v) { return QString::fromLatin1(VariantTips[v >= 1 && v <= VariantCount ? v : 0]); }

}  // namespace molvane::p2d
