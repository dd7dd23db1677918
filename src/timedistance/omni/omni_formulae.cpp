// The formula display of the omni window: for each solve at most two formulae, each
// in three lines (symbols, the numbers put in, worked out).

#include <cmath>

#include "core/formula_text.h"
#include "core/iteration_table.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "timedistance/omni/omni_model.h"

namespace molvane::tcb {

namespace {

using Piece = std::optional<QString>;
using Block = std::array<QString, 3>;

// Builds the display for one solve. The mode methods choose which rows apply from the inputs left
// blank, the row methods fill a three-line block, and put() stores it. In the numbered slots of
// the context, 1 and 11 stand for the factor, 5 for distance, 6 for time, 7 and 8 for initial and
// final speed.
struct Formulae {
    // Held by reference: what acceleration() and constantSpeed() store in the slots and in
    // `formula` stays with the caller after the display is built.
    FormulaContext& f;
    NumberFormat fmt;
    // Printed in the formulae and also parsed by gv(), so a product such as 0.5 * 32.2 = 16.1
    // matches the figure the reader sees.
    QString g;  // the gravity text
    // Starts empty. A block that no branch fills stays empty, so a solve may show one formula or
    // none.
    FormulaLines lines;

    Piece num(double x) const { return FormulaNumber(x, fmt); }
    // k() and t() read the `formula` copies, not the slots, so those must be set before a row is
    // built; w() reads slot11 directly.
    Piece k() { return FormulaNumberInPlace(f.formula.factor, fmt); }
    Piece t() { return FormulaNumberInPlace(f.formula.time, fmt); }
    Piece w() { return FormulaNumberInPlace(f.slot11, fmt); }
    // Parses a shown text back to a number, so that worked-out squares and differences follow from
    // the printed digits rather than from the unrounded value.
    double val(const QString& s) const { return Val(s); }
    double gv() const { return Val(g); }
    const QString& typed(int i) const { return f.input[size_t(i)].text; }
    // Blank is not the same as zero: a typed 0 is a given input. The mode methods therefore test
    // blank() to see what was asked for and value() to see whether a number can be used.
    bool blank(int i) const { return f.input[size_t(i)].blank; }
    double value(int i) const { return f.input[size_t(i)].value; }

    // Writes a row: each line as far as its pieces could be formed.
    static void put(Block& b, const QString& l1, const Piece& l2, const Piece& l3) {
        // The symbol line is written whatever happens to the other two. Lines two and three are
        // independent: one without a value becomes an empty string and does not suppress the
        // other.
        b[0] = l1;
        b[1] = l2.value_or(QString());
        b[2] = l3.value_or(QString());
    }

    // Rows 1 and 2 give distance, 3 and 4 time, 5 and 6 initial speed, 7 and 8 final speed. The
    // row key is a character here, while decelerationRow() takes an integer; an unknown key leaves
    // the block as it was.
    void accelerationRow(Block& b, char row) {
        const QString D = f.D, T = f.T, Vi = f.Vi, Vf = f.Vf;
        switch (row) {
            case '1': {
                const Piece l2 = FillFormula(u"D = {Vi}*{T}+{k}*{g}*{t}^2/2",
                                             {{u"Vi", Vi}, {u"T", T}, {u"k", k()}, {u"g", g}, {u"t", t()}});
                // The square is taken from formula.time, not from the shown text T, so this row
                // depends on acceleration() having loaded that field first.
                const Piece l3 =
                    FillFormula(u"{D} = {Vi}*{T}+{k}*{g}*{tt}/2", {{u"D", D},
                                                                   {u"Vi", Vi},
                                                                   {u"T", T},
                                                                   {u"k", k()},
                                                                   {u"g", g},
                                                                   {u"tt", num(f.formula.time * f.formula.time)}});
                put(b, QStringLiteral("D = Vi * T + fa * g * T^2 / 2"), l2, l3);
                break;
            }
            // Distance without the initial speed: Vi is replaced by Vf - fa * g * T. With Vf 64.4,
            // factor 0.5, g 32.2 and T 2, a is 32.2 and b is 16.1, so D = 32.2 * 2 + 16.1 * 4 / 2
            // = 96.6.
            case '2': {
                const Piece l2 = FillFormula(u"D = ({Vf}-{k}*{g}*{T})*{T}+{k}*{g}*{T}^2/2",
                                             {{u"Vf", Vf}, {u"T", T}, {u"k", k()}, {u"g", g}});
                const Piece l3 =
                    FillFormula(u"{D} = ({Vf}-{a})*{T}+{b}*{T}^2/2", {{u"D", D},
                                                                      {u"Vf", Vf},
                                                                      {u"T", T},
                                                                      {u"a", num(gv() * f.formula.factor * val(T))},
                                                                      {u"b", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("D = (Vf - fa * g * T) * T + fa * g * T^2 / 2"), l2, l3);
                break;
            }
            case '3': {
                const Piece l2 =
                    FillFormula(u"T = ({Vf}-{Vi})/({k}*{g})", {{u"Vf", Vf}, {u"Vi", Vi}, {u"k", k()}, {u"g", g}});
                const Piece l3 =
                    FillFormula(u"{T} = ({a})/({b})",
                                {{u"T", T}, {u"a", num(val(Vf) - val(Vi))}, {u"b", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("T = (Vf - Vi) / (fa * g)"), l2, l3);
                break;
            }
            // The positive root of fa * g * T^2 / 2 + Vi * T - D = 0; the other root would be a
            // negative time.
            case '4': {
                const Piece l2 = FillFormula(u"T = (Sqr({Vi}^2+{k}*{g}*2*{D})-{Vi})/({k}*{g})",
                                             {{u"Vi", Vi}, {u"D", D}, {u"k", k()}, {u"g", g}});
                const Piece l3 = FillFormula(
                    u"{T} = (Sqr({a}+{k}*{g}*2*{D})-{Vi})/({k}*{g})",
                    {{u"T", T}, {u"a", num(val(Vi) * val(Vi))}, {u"Vi", Vi}, {u"D", D}, {u"k", k()}, {u"g", g}});
                put(b, QStringLiteral("T = (Sqr(Vi^2 + fa * g * 2 * D) - Vi) / (fa * g)"), l2, l3);
                break;
            }
            case '5': {
                const Piece l2 =
                    FillFormula(u"Vi = {Vf}-{T}*{k}*{g}", {{u"Vf", Vf}, {u"T", T}, {u"k", k()}, {u"g", g}});
                const Piece l3 =
                    FillFormula(u"{Vi} = {Vf}-{T}*{a}",
                                {{u"Vi", Vi}, {u"Vf", Vf}, {u"T", T}, {u"a", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("Vi = Vf - T * fa * g"), l2, l3);
                break;
            }
            // From Vf^2 = Vi^2 + 2 * fa * g * D. The third line folds only g * 2 into one number
            // (64.4 for 32.2) and leaves the factor visible, whereas row 7 folds all three.
            case '6': {
                const Piece l2 =
                    FillFormula(u"Vi = Sqr({Vf}^2-{D}*{k}*{g}*2)", {{u"Vf", Vf}, {u"D", D}, {u"k", k()}, {u"g", g}});
                const Piece l3 = FillFormula(
                    u"{Vi} = Sqr({a}-{D}*{k}*{b})",
                    {{u"Vi", Vi}, {u"a", num(val(Vf) * val(Vf))}, {u"D", D}, {u"k", k()}, {u"b", num(gv() * 2)}});
                put(b, QStringLiteral("Vi = Sqr(Vf^2 - D * fa * g * 2)"), l2, l3);
                break;
            }
            case '7': {
                const Piece l2 =
                    FillFormula(u"Vf = Sqr({Vi}^2+{D}*{k}*{g}*2)", {{u"Vi", Vi}, {u"D", D}, {u"k", k()}, {u"g", g}});
                const Piece l3 = FillFormula(
                    u"{Vf} = Sqr({a}+{D}*{b})",
                    {{u"Vf", Vf}, {u"a", num(val(Vi) * val(Vi))}, {u"D", D}, {u"b", num(f.formula.factor * 2 * gv())}});
                put(b, QStringLiteral("Vf = Sqr(Vi^2 + D * fa * g * 2)"), l2, l3);
                break;
            }
            case '8': {
                const Piece l2 =
                    FillFormula(u"Vf = {Vi}+{T}*{k}*{g}", {{u"Vi", Vi}, {u"T", T}, {u"k", k()}, {u"g", g}});
                const Piece l3 =
                    FillFormula(u"{Vf} = {Vi}+{T}*{a}",
                                {{u"Vf", Vf}, {u"Vi", Vi}, {u"T", T}, {u"a", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("Vf = Vi + T * fa * g"), l2, l3);
                break;
            }
            default:
                break;
        }
    }

    // The counterpart of accelerationRow() with the sign of the factor term reversed. It has two
    // more rows because time from distance has two forms (4 and 5) and initial speed can also come
    // from distance and time together (8).
    void decelerationRow(Block& b, int row) {
        const QString D = f.D, T = f.T, Vi = f.Vi, Vf = f.Vf;
        switch (row) {
            case 1: {
                const Piece l2 =
                    FillFormula(u"D = {Vi}*{T}-{k}*{g}*{T}^2/2", {{u"Vi", Vi}, {u"T", T}, {u"k", k()}, {u"g", g}});
                const Piece l3 = FillFormula(
                    u"{D} = {Vi}*{T}-{k}*{g}*{a}/2",
                    {{u"D", D}, {u"Vi", Vi}, {u"T", T}, {u"k", k()}, {u"g", g}, {u"a", num(val(T) * val(T))}});
                put(b, QStringLiteral("D = Vi * T - f * g * T^2 / 2"), l2, l3);
                break;
            }
            case 2: {
                const Piece l2 = FillFormula(u"D = ({Vf}+{k}*{g}*{T})*{T}-{k}*{g}*{T}^2/2",
                                             {{u"Vf", Vf}, {u"T", T}, {u"k", k()}, {u"g", g}});
                const Piece l3 =
                    FillFormula(u"{D} = ({Vf}+{a})*{T}-{b}*{T}^2/2", {{u"D", D},
                                                                      {u"Vf", Vf},
                                                                      {u"T", T},
                                                                      {u"a", num(gv() * f.formula.factor * val(T))},
                                                                      {u"b", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("D = (Vf + f * g * T) * T - f * g * T^2 / 2"), l2, l3);
                break;
            }
            case 3: {
                const Piece l2 =
                    FillFormula(u"T = ({Vi}-{Vf})/({k}*{g})", {{u"Vi", Vi}, {u"Vf", Vf}, {u"k", k()}, {u"g", g}});
                // The speed difference comes from the slots and the result from formula.time, so
                // this line does not go through the shown texts as row 3 of accelerationRow()
                // does.
                const Piece l3 =
                    FillFormula(u"{t} = ({a})/({b})",
                                {{u"t", t()}, {u"a", num(f.slot7 - f.slot8)}, {u"b", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("T = (Vi - Vf) / (f * g)"), l2, l3);
                break;
            }
            // Both rows solve the same quadratic for time and share a body. Row 4 subtracts the
            // root, giving the earlier moment at which D is reached: Vi 64.4, factor 0.5, g 32.2
            // and D 96.6 give (64.4 - 32.2) / 16.1 = 2. Row 5 takes the root of the absolute value
            // and adds it.
            case 4:
            case 5: {
                const bool abs = row == 5;
                const Piece l2 = abs ? FillFormula(u"T = (Sqr(Abs({Vi}^2-{w}*{g}*2*{D}))+{Vi})/({k}*{g})",
                                                   {{u"Vi", Vi}, {u"w", w()}, {u"D", D}, {u"k", k()}, {u"g", g}})
                                     : FillFormula(u"T = (-Sqr({Vi}^2-{k}*{g}*2*{D})+{Vi})/({k}*{g})",
                                                   {{u"Vi", Vi}, {u"D", D}, {u"k", k()}, {u"g", g}});
                const Piece a = num(val(Vi) * val(Vi));
                const Piece l3 =
                    abs ? FillFormula(u"{T} = (Sqr(Abs({a}-{k}*{g}*2*{D}))+{Vi})/({k}*{g})",
                                      {{u"T", T}, {u"a", a}, {u"Vi", Vi}, {u"D", D}, {u"k", k()}, {u"g", g}})
                        : FillFormula(u"{T} = (-Sqr({a}-{k}*{g}*2*{D})+{Vi})/({k}*{g})",
                                      {{u"T", T}, {u"a", a}, {u"Vi", Vi}, {u"D", D}, {u"k", k()}, {u"g", g}});
                put(b,
                    abs ? QStringLiteral("T = (Sqr(Abs(Vi^2 - f * g * 2 * D)) + Vi) / (f * g)")
                        : QStringLiteral("T = (-Sqr(Vi^2 - f * g * 2 * D) + Vi) / (f * g)"),
                    l2, l3);
                break;
            }
            case 6: {
                const Piece l2 =
                    FillFormula(u"Vi = {Vf}+{T}*{k}*{g}", {{u"Vf", Vf}, {u"T", T}, {u"k", k()}, {u"g", g}});
                // The time is shown as typed, without surrounding blanks, while the line above
                // uses the text in f.T. deceleration() chooses this row only when the time input
                // is above zero.
                const Piece l3 = FillFormula(u"{Vi} = {Vf}+{tc}*{a}", {{u"Vi", Vi},
                                                                       {u"Vf", Vf},
                                                                       {u"tc", typed(TimeInput).trimmed()},
                                                                       {u"a", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("Vi = Vf + T * f * g"), l2, l3);
                break;
            }
            case 7: {
                const Piece l2 =
                    FillFormula(u"Vi = Sqr({Vf}^2+{D}*{w}*{g}*2)", {{u"Vf", Vf}, {u"D", D}, {u"w", w()}, {u"g", g}});
                const Piece l3 = FillFormula(
                    u"{Vi} = Sqr({a}+{D}*{k}*{b})",
                    {{u"Vi", Vi}, {u"a", num(val(Vf) * val(Vf))}, {u"D", D}, {u"k", k()}, {u"b", num(gv() * 2)}});
                put(b, QStringLiteral("Vi = Sqr(Vf^2 + D * f * g * 2)"), l2, l3);
                break;
            }
            // Average speed plus half the speed lost. D 96.6, T 2, factor 0.5 and g 32.2 give 48.3
            // + 16.1 = 64.4. The third line divides by T, which is why the caller asks for a time
            // above zero first.
            case 8: {
                const Piece l2 =
                    FillFormula(u"Vi = {D}/{T}+{T}*{k}*{g}/2", {{u"D", D}, {u"T", T}, {u"k", k()}, {u"g", g}});
                const Piece l3 = FillFormula(
                    u"{Vi} = {a}+{T}*{b}/2",
                    {{u"Vi", Vi}, {u"a", num(val(D) / val(T))}, {u"T", T}, {u"b", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("Vi = D/T + T * f * g/2"), l2, l3);
                break;
            }
            case 9: {
                const Piece l2 =
                    FillFormula(u"Vf = Sqr({Vi}^2 - {D}*{k}*{g}*2)", {{u"Vi", Vi}, {u"D", D}, {u"k", k()}, {u"g", g}});
                const Piece l3 = FillFormula(
                    u"{Vf} = Sqr({a}-{D}*{b})",
                    {{u"Vf", Vf}, {u"a", num(val(Vi) * val(Vi))}, {u"D", D}, {u"b", num(f.formula.factor * 2 * gv())}});
                put(b, QStringLiteral("Vf = Sqr(Vi^2 - D * f * g * 2)"), l2, l3);
                break;
            }
            case 10: {
                const Piece l2 =
                    FillFormula(u"Vf = {Vi} - {T}*{k}*{g}", {{u"Vi", Vi}, {u"T", T}, {u"k", k()}, {u"g", g}});
                const Piece l3 =
                    FillFormula(u"{Vf} = {Vi} - {T}*{a}",
                                {{u"Vf", Vf}, {u"Vi", Vi}, {u"T", T}, {u"a", num(gv() * f.formula.factor)}});
                put(b, QStringLiteral("Vf = Vi - T * f * g"), l2, l3);
                break;
            }
            default:
                break;
        }
    }

    // With a factor given, two more inputs fix the rest. Distance and initial speed lead to rows 4
    // and 7; initial and final speed lead to rows 1 and 3. The first block takes distance or time,
    // the second takes what is solved after it.
    void acceleration() {
        // The rows print factor and time through k() and t(), which read `formula`; loading both
        // here must come before any row is built.
        f.formula.factor = f.slot1;
        f.formula.time = f.slot6;
        if (blank(DistanceInput)) {
            if (!blank(InitialSpeedInput))
                accelerationRow(lines.first, '1');
            else if (!blank(FinalSpeedInput))
                accelerationRow(lines.first, '2');
        }
        // When distance is blank too, the first block already holds its formula, so time goes to
        // the second and the method ends. Otherwise the first block is still free and row 4 takes
        // it.
        if (blank(TimeInput)) {
            if (blank(DistanceInput)) {
                accelerationRow(lines.second, '3');
                return;
            }
            accelerationRow(lines.first, '4');
        }
        // With the initial speed blank, the second block is for that speed, so the return keeps
        // the final-speed choice below from overwriting it. A typed distance of exactly 0, with no
        // time above zero, shows nothing here.
        if (blank(InitialSpeedInput)) {
            if (value(TimeInput) > 0)
                accelerationRow(lines.second, '5');
            else if (!(!blank(DistanceInput) && value(DistanceInput) == 0))
                accelerationRow(lines.second, '6');
            return;
        }
        // Final speed from distance when one above zero was typed, otherwise from time.
        accelerationRow(lines.second, value(DistanceInput) > 0 ? '7' : '8');
    }

    // Follows the order of acceleration() but does not load `formula` itself: factor and time
    // there must already be set by the caller. Distance and time typed together are handled apart,
    // with both speeds shown.
    void deceleration() {
        if (blank(DistanceInput)) {
            if (!blank(InitialSpeedInput))
                decelerationRow(lines.first, 1);
            else if (!blank(FinalSpeedInput))
                decelerationRow(lines.first, 2);
        }
        if (blank(TimeInput)) {
            if (blank(DistanceInput)) {
                decelerationRow(lines.second, 3);
                return;
            }
            // What stands under the root in row 4, worked from the shown texts. With Vi 64.4,
            // factor 0.5 and g 32.2, a distance of 96.6 leaves 1036.84 and picks row 4; a distance
            // of 140 gives -360.64 and picks row 5.
            const double q = val(f.Vi) * val(f.Vi) - gv() * f.slot11 * 2 * val(f.D);
            decelerationRow(lines.first, q > 0 ? 4 : 5);
        }
        // Leaves out the case with both distance and time typed, which must fall through to row 8
        // and then to a final-speed row. Without that exclusion it would return here with only one
        // speed shown.
        if (blank(InitialSpeedInput) && (blank(DistanceInput) || blank(TimeInput))) {
            if (value(TimeInput) > 0)
                decelerationRow(lines.second, 6);
            else if (value(DistanceInput) > 0)
                decelerationRow(lines.second, 7);
            return;
        }
        // The first block is still free here, since the distance and time steps above write to it
        // only when one of those inputs is blank.
        if (blank(InitialSpeedInput) && value(DistanceInput) > 0 && value(TimeInput) > 0)
            decelerationRow(lines.first, 8);
        decelerationRow(lines.second, value(DistanceInput) > 0 ? 9 : 10);
    }

    // Solves as well as displays: the result goes into its slot and into `formula`, where the
    // caller finds it. The first matching pair wins, so with all three typed the speed is worked
    // out again from distance and time. Only the first block is used.
    void constantSpeed() {
        const QString Dc = typed(DistanceInput), Tc = typed(TimeInput), Vc = typed(InitialSpeedInput);
        if (value(DistanceInput) > 0 && value(TimeInput) > 0) {
            // The inputs were tested, but the slot is the divisor, so it is checked by itself; at
            // zero the earlier speed stays. Distance 100 and time 4 give 25.
            if (f.slot6 != 0) {
                f.slot7 = f.slot5 / f.slot6;
                f.formula.initial = f.slot7;
            }
            put(lines.first, QStringLiteral("V = D / T"), QStringLiteral("V = ") + Dc + QStringLiteral(" / ") + Tc,
                FillFormula(u"{v} = {D} / {T}", {{u"v", FormulaNumberInPlace(f.slot7, fmt)}, {u"D", Dc}, {u"T", Tc}}));
        } else if (value(DistanceInput) > 0 && value(InitialSpeedInput) > 0) {
            if (f.slot7 != 0) {
                // Stored in `formula` before put(), because t() prints the time from there.
                f.slot6 = f.slot5 / f.slot7;
                f.formula.time = f.slot6;
            }
            put(lines.first, QStringLiteral("T = D / V"), QStringLiteral("T = ") + Dc + QStringLiteral(" / ") + Vc,
                FillFormula(u"{t} = {D} / {V}", {{u"t", t()}, {u"D", Dc}, {u"V", Vc}}));
        } else if (value(TimeInput) > 0 && value(InitialSpeedInput) > 0) {
            f.slot5 = f.slot7 * f.slot6;
            f.formula.distance = f.slot5;
            put(lines.first, QStringLiteral("D = V * T"), QStringLiteral("D = ") + Vc + QStringLiteral(" * ") + Tc,
                FillFormula(u"{d} = {V} * {T}", {{u"d", FormulaNumberInPlace(f.slot5, fmt)}, {u"V", Vc}, {u"T", Tc}}));
        }
    }

    // Finds the factor when none was given, from whichever of distance and time are known. F is
    // only shown: nothing is written back to the context. The numbers use gc while the lines print
    // g, so the two agree only when both are in the same units.
    void factorBranch() {
        const double gc = f.gc, t6 = f.slot6;
        const QString D = f.D, T = f.T, Vi = f.Vi, Vf = f.Vf;
        // The shown text is tested as well as the slot because the formulae divide by the parsed
        // text; a small distance whose text reads as 0 counts as unknown.
        const bool distanceKnown = f.slot5 > 0 && val(D) != 0;
        const bool timeKnown = t6 > 0;
        double F = 0;
        // A result that is infinite or not a number is dropped and F stays 0, for example when a
        // division by zero occurs.
        const auto keep = [&F](double x) {
            if (std::isfinite(x)) F = x;
        };
        Block& b = lines.first;
        if (distanceKnown && timeKnown) {
            // One speed is enough here, and the initial speed is preferred when both are typed.
            const bool withInitial = !blank(InitialSpeedInput);
            if (withInitial || !blank(FinalSpeedInput)) {
                const QString V = withInitial ? Vi : Vf;
                // From D = Vi * T - F * g * T^2 / 2, or the same with Vf and a plus sign; Abs
                // covers the reversed sign. With D 96.6, T 2 and gc 32.2, Vi 64.4 gives 2 - 1.5
                // and Vf 32.2 gives 1 - 1.5, both 0.5 in size.
                keep(std::fabs(val(V) / (gc * t6 / 2) - val(D) / (t6 * t6 * gc / 2)));
                const QString sym = withInitial ? QStringLiteral("Vi") : QStringLiteral("Vf");
                put(b, QStringLiteral("F = Abs(") + sym + QStringLiteral(" / (T * g / 2) - D / ( T^2 * g / 2))"),
                    FillFormula(u"F = Abs({V} / ({T} * {g} / 2) - {D} / ({T}^2 * {g} / 2))",
                                {{u"V", V}, {u"T", T}, {u"g", g}, {u"D", D}}),
                    FillFormula(u"{F} = Abs({V} / ({T} * {h}) - {D} / ({TT} * {h}))", {{u"F", num(F)},
                                                                                       {u"V", V},
                                                                                       {u"T", T},
                                                                                       {u"h", num(gc / 2)},
                                                                                       {u"D", D},
                                                                                       {u"TT", num(val(T) * val(T))}}));
            } else {
                // Neither speed was typed, so the formula is the one for a start from rest or a
                // stop to rest: distance 64.4 in time 2 with gc 32.2 gives 1.
                keep(std::fabs(val(D) * 2 / (t6 * t6 * gc)));
                put(b, QStringLiteral("F = Abs(2 * D / ( T^2 * g))"),
                    FillFormula(u"F = Abs(2*{D}/({T}^2* {g}))", {{u"D", D}, {u"T", T}, {u"g", g}}),
                    FillFormula(u"{F} = Abs(2*{D}/({TT}*{g}))",
                                {{u"F", num(F)}, {u"D", D}, {u"TT", num(val(T) * val(T))}, {u"g", g}}));
            }
        } else if (distanceKnown) {
            // Needs no time: speeds 64.4 and 32.2 over 96.6 give 3110.52 / 6221.04 = 0.5. Abs
            // makes the order of the speeds irrelevant.
            keep(std::fabs((val(Vi) * val(Vi) - val(Vf) * val(Vf)) / (val(D) * 2 * gc)));
            put(b, QStringLiteral("F = Abs((Vi^2 - Vf^2) / (2 * D * g))"),
                FillFormula(u"F = Abs(({Vi}^2-{Vf}^2)/(2*{D}*{g}))", {{u"Vi", Vi}, {u"Vf", Vf}, {u"D", D}, {u"g", g}}),
                FillFormula(u"{F} = Abs(({a}-{b})/(2*{D}*{g}))", {{u"F", num(F)},
                                                                  {u"a", num(val(Vi) * val(Vi))},
                                                                  {u"b", num(val(Vf) * val(Vf))},
                                                                  {u"D", D},
                                                                  {u"g", g}}));
        } else if (timeKnown) {
            // The larger speed is put first, so the difference is not negative and no Abs is
            // needed; the symbol line follows the same choice. Equal speeds take the (Vf - Vi)
            // form and give 0.
            const bool down = val(Vi) > val(Vf);
            const QString hi = down ? Vi : Vf, lo = down ? Vf : Vi;
            keep((val(hi) - val(lo)) / (gc * t6));
            put(b, down ? QStringLiteral("F = (Vi - Vf) / (T * g)") : QStringLiteral("F = (Vf - Vi) / (T * g)"),
                FillFormula(u"F = ({a}-{b})/({T}*{g})", {{u"a", hi}, {u"b", lo}, {u"T", T}, {u"g", g}}),
                FillFormula(u"{F} = ({a}-{b})/({g}*{T})",
                            {{u"F", num(F)}, {u"a", hi}, {u"b", lo}, {u"g", g}, {u"T", T}}));
        }
    }
};

}  // namespace

// Returns the blocks and may also change `f`, so a caller that needs the earlier slots must copy
// them first. A mode other than the three known ones yields empty blocks.
FormulaLines ShowFormulae(FormulaContext& f, const Settings& s) {
    Formulae x{f, NumberFormat::From(s), s.on(opt::Imperial) ? QStringLiteral("32.2") : QStringLiteral("9.81"), {}};
    // Constant speed does not use a factor, so it takes its own branch even when the factor is 0.
    // In the other two modes a factor of 0 means it is the value sought.
    const bool ownBranch = f.mode == ConstantSpeed || f.input[FactorInput].value != 0;
    if (ownBranch) {
        if (f.mode == Acceleration)
            x.acceleration();
        else if (f.mode == Deceleration)
            x.deceleration();
        else if (f.mode == ConstantSpeed)
            x.constantSpeed();
    } else if (f.mode == Acceleration || f.mode == Deceleration) {
        // Acceleration and deceleration share this branch, which does not look at the mode: it
        // shows the size of the factor, not its direction.
        x.factorBranch();
    }
    return x.lines;
}

}  // namespace molvane::tcb
