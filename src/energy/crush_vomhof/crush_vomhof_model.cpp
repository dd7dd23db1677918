/*
 * Computes the crush speeds of a case in stages, each of which can end the computation early with
 * what the earlier ones have filled in. The depth is judged first, through the factor-21 speed;
 * then come the two default speeds, the speed for the typed factor and the formula lines. The
 * typed factor passes through KeptCrushFactor before any use, the same cut the window applies to
 * its input. Status, panel and notes travel in the result, so the caller only has to show them.
 * The notes point at fields of the case passed in, which must therefore live as long as they are
 * used.
 */
#include "energy/crush_vomhof/crush_vomhof_model.h"

#include <cmath>

#include "core/formula_text.h"
#include "core/input_rules.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::clt {

namespace {
QString NoPossibleResult() { return rule::GivesNoPossibleResult(); }
}  // namespace

double KeptCrushFactor(double typed, const Settings& s) {
    // FormatDecimals changes its argument in place, hence the working copy.
    double v = typed;
    FormatDecimals(v, s);
    return v;
}

CrushResult ComputeCrushSpeed(const CrushCase& c, const Settings& s) {
    CrushResult r;
    const NumberFormat fmt = NumberFormat::From(s);
    const double g = s.Gravity;
    // A missing factor counts as 0, so the formula lines can still be formed around it. given() is
    // asked again further down to tell it from a typed 0, which gets a note.
    const double cf = c.crushFactor.given() ? KeptCrushFactor(c.crushFactor.or0(), s) : 0.0;
    const double depth = c.depth.or0();
    const Shown shownDepth = FmtFeetAsInches(depth, s);

    // The default factors need a depth: without one (blank or 0) they show nothing,
    // never the speeds of an earlier depth.
    const double under21 = depth * 21 * g * 2;
    // A blank depth counts as 0 and passes this test; it is dealt with after the symbols line.
    // NotBelowZero notes a negative depth itself and then returns false, so the field gets one
    // note and not two.
    if (under21 < 0 || !std::isfinite(under21)) {
        // A negative depth, or one whose speed outgrows any number: nothing more.
        if (rule::NotBelowZero(r.notes, c.depth)) r.notes.push_back({&c.depth, NoPossibleResult()});
        r.status = SolveStatus::NoSolution;
        r.panel = OutputPanel::Hide;
        return r;
    }
    if (c.crushFactor.given() && std::isfinite(cf)) r.crushFactor = cf;
    // The test is on the shown number, not on the feet: a depth that shows as 0 gets no output,
    // though the computation goes on with it.
    if (shownDepth.display > 0 && std::isfinite(shownDepth.display)) r.depth = depth;
    if (under21 > 0) {
        // A depth whose factor-21 speed can be formed may still be too large for the
        // factor-27 one: then neither shows (the two default speeds go together), and
        // no speed is ever infinite.
        const double v21 = std::sqrt(under21), v27 = std::sqrt(depth * 27 * g * 2);
        // With g = 32.2 a depth of 1.27e305 ft gives about 1.72e308 under the root for factor 21,
        // still a double, while factor 27 would need 2.2e308 and overflows to infinity.
        if (std::isfinite(v27)) {
            r.speed21 = v21;
            r.speed27 = v27;
        }
    }

    const double under = depth * cf * g * 2;
    // The depth is known to be finite and not negative by now. The default speeds already set stay
    // in the result on this return, since they do not rest on the typed factor.
    if (under < 0 || !std::isfinite(under)) {
        // A negative factor has no meaning; a finite depth leaves the factor to blame
        // for a speed beyond any number.
        if (rule::NotBelowZero(r.notes, c.crushFactor)) r.notes.push_back({&c.crushFactor, NoPossibleResult()});
        r.status = SolveStatus::NoSolution;
        r.panel = OutputPanel::Hide;
        return r;
    }
    // For a factor of 21 and 1 ft: 1 * 21 * 32.2 * 2 = 1352.4, whose root is 36.7749 ft/s.
    const double v = std::sqrt(under);
    const bool inches = s.on(opt::Imperial);
    const QString divisor = inches ? QStringLiteral("12") : QStringLiteral("100");
    const double divisorValue = inches ? 12 : 100;
    const QString gravityText = inches ? QStringLiteral("32.2") : QStringLiteral("9.81");
    // The divisor and this gravity go into the formula texts only; the speed above was computed in
    // feet with s.Gravity.
    const double gravityValue = inches ? 32.2 : 9.81;
    auto& f = r.formulae;
    f[Symbols] = QStringLiteral("V = Sqr(MID/") + divisor + QStringLiteral(" * CF * 2 * g)");
    // Only a blank depth stops here. A typed 0 is a number and goes on to the lines that show it,
    // as in "V = Sqr(0/12*21*2*32.2)".
    if (c.depth.blank()) {
        r.panel = OutputPanel::Hide;  // the depth is no number: the first line alone
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    // A number FormulaNumber has no text for leaves an empty place in the line.
    const auto T = [&](double x) { return FormulaNumber(x, fmt).value_or(QString()); };
    f[Numbers] = QStringLiteral("V = Sqr(") + NumberText(shownDepth.display).trimmed() + QStringLiteral("/") + divisor +
                 QStringLiteral("*") + T(cf) + QStringLiteral("*2*") + gravityText + QStringLiteral(")");
    f[Evaluated] = T(FmtSpeedSecondaryPerSecond(v, s).display) + QStringLiteral(" = Sqr(") +
                   T(shownDepth.display / divisorValue) + QStringLiteral("*") + T(cf) + QStringLiteral("*") +
                   T(2 * gravityValue) + QStringLiteral(")");
    // The panel stays at Keep, so a results box already open does not close while the factor is
    // being retyped. With both inputs 0 the depth alone is noted, as it is asked first; a blank
    // factor gets no note.
    if (!(v > 0)) {
        // A factor or a depth of 0 gives no speed.
        if (c.depth.given() && !(depth > 0))
            r.notes.push_back({&c.depth, rule::MustBeAboveZero()});
        else if (c.crushFactor.given())
            r.notes.push_back({&c.crushFactor, rule::MustBeAboveZero()});
        r.status = SolveStatus::NotEnoughInputs;
        return r;
    }
    // The speed is set only here, so it is given exactly when the status is Solved.
    r.speed = v;
    r.status = SolveStatus::Solved;
    r.panel = OutputPanel::Show;
    f[SpeedResult] = FmtSpeedPrimary(v, s).text;
    return r;
}

// Five notes in three messages: 2 and 3 share the second, 4 and 5 the third. Lines are parted by a
// bare "\r".
std::array<QString, 3> CrushNotes() {
    const QString cr = QStringLiteral("\r");
    return {
        QStringLiteral("Note 1:    Molvane does not endorse this procedure.  It is difficult to understand, "
                       "and even more difficult to use correctly.  It is presented here as it may be used by "
                       "the opposition.  This may help explain the theory and the 'crush factors' in ZezoVadur.") +
            cr + cr,
        QStringLiteral("Note 2:    Default CF values are based upon analysis of NHTSA Barrier Crash data, "
                       "and from over 1000 vehicle accidents where independent evaluation of speed was possible. "
                       "(These are NOT 'A',  'B' or 'G' values.)") +
            cr + cr +
            QStringLiteral("Note 3:    Rear impact data with more than 2 to 3 inches of crush damage should be looked "
                           "at carefully, since some vehicles have very weak trunk and fender strength.  Therefore, "
                           "on some cars, especially GM, your estimate from the rear crush data may be high by as "
                           "much as 4 to 5 mph on a crush of 18 inches.") +
            cr + cr,
        QStringLiteral("Note 4:    Crush Factor (CF) = 21") + cr +
            QStringLiteral("This value is used in place of the drag factor when you have information on other post "
                           "impact speeds.  The speed calculated can be COMBINED with other crush speeds and post "
                           "impact speeds.  This DOES NOT calculate a delta-V. It calculates the energy to create the "
                           "crush, expressed as a speed.") +
            cr + cr + QStringLiteral("Note 5:    Crush Factor (CF) = 27") + cr +
            QStringLiteral("This value is used in place of the drag factor in the minimum speed from skid formula. "
                           "The 27 is used when you have the target vehicle, and no other information post impact "
                           "(speeds, positions, skids, etc), but you have to come up with SOMETHING for speed of the "
                           "bullet vehicle. The speed calculated CANNOT be combined with other subsequent crush speeds "
                           "and post impact speeds. This DOES NOT calculate a delta-V. It calculates the CLOSING SPEED "
                           "for the BULLET vehicle based upon the TARGET vehicle damage ONLY. To work, you must have "
                           "good, solid impact between bullet and target vehicles, not a glancing blow."),
    };
}

}  // namespace molvane::clt
