/*
 * Works out the ten crush speeds of a case and holds the captions of each formula. SolveMcCrush
 * first checks the three inputs and stops with notes if one is missing or negative; otherwise it
 * sends each formula number through ShowableSpeed, which calls EvaluateFormula and drops a speed
 * the window could not show. The tables call ShowableSpeed directly, so they follow the same
 * limits without the input checks. Nothing is kept between calls, and the formula number, 1 to 10,
 * is the index that ties speeds, statuses, texts and names together.
 */
#include "energy/mc_crush/mc_crush_model.h"

#include <cmath>

#include "core/input_rules.h"
#include "core/units.h"
#include "energy/mc_crush/mc_crush_formulae.h"

namespace molvane::mcc {

// Minimum and Maximum lie in pairs from 5 on, while the intervals stand together from 13 on, hence
// the two calculations. For C (2), the Maximum is 5 + 2 * 1 + 1 = 8 and the Interval is 13 + 2 - 1
// = 14. A row or column out of range gives 0, which is no input's index.
int MenuCell(int variable, int column) {
    if (variable < VariableL || variable > VariableW || column < 0 || column > 2) return 0;
    if (column == 2) return IntervalL + variable - 1;
    return MinimumL + 2 * (variable - 1) + column;
}

// Must agree with what EvaluateFormula reads: the window uses it to decide which variables can be
// stepped, and SolveRow blanks its columns by the same division.
bool FormulaUses(int k, int variable) {
    switch (k) {
        case Severy:
        case Limpert2:
            return variable == VariableL;
        case Limpert1:
            return variable == VariableC || variable == VariableW;
        case Limpert3:
            return variable >= VariableL && variable <= VariableW;
        case Caars1:
        case Eubanks1:
        case Caars2:
        case Caars3:
        case Eubanks2:
        case Eubanks3:
            return variable == VariableL || variable == VariableC;
        default:
            return false;
    }
}

std::optional<double> EvaluateFormula(int k, double L, double C, double W) {
    // The operations in the order the formulae have always been worked out in.
    double mph = 0;
    // Each case gives miles per hour; the change to ft/s comes once, after the switch. Severy with
    // L = 10 gives 23.5 + 8.6 = 32.1 mph, which is 47.08 ft/s.
    switch (k) {
        case Severy:
            mph = L * 2.35 + 8.6;
            break;
        case Caars1:
            mph = C * 0.88 + (L + L) + 15.7;
            break;
        case Eubanks1:
            mph = (C + L) * 1.02 + 15.97;
            break;
        case Limpert1:
            if (W == 0) return std::nullopt;
            mph = (C * 617 + 6675) / W;
            break;
        case Limpert2:
            mph = L * 2.2 + 10;
            break;
        case Limpert3: {
            if (W == 0) return std::nullopt;
            const double q = (C + L - 5.6) / W;
            // The root needs L + C of at least 5.6 when the weight is positive: L = 2 and C = 3
            // give a negative quotient and no value. Written as a negated test so that a NaN,
            // which fails every comparison, is turned away too. With L = 10, C = 5 and W = 400, q
            // is 0.0235 and the speed about 28.8 mph.
            if (!(q >= 0)) return std::nullopt;
            mph = std::sqrt(q) * 188;
            break;
        }
        case Caars2:
            mph = C * 1.8 + (L + L) + 2;
            break;
        case Caars3:
            mph = C * 1.9 + L * 2.5 + 4.5;
            break;
        case Eubanks2:
            mph = (C + L) * 1.4534 + 10.124;
            break;
        case Eubanks3:
            mph = (C + L) * 1.5875 + 14.72;
            break;
        default:
            return std::nullopt;
    }
    const double v = mph * 22 / 15;
    // One test at the end covers every formula, since an infinity or NaN from an earlier step is
    // still there after the conversion.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> ShowableSpeed(int k, double L, double C, double W, const Settings& s) {
    const std::optional<double> v = EvaluateFormula(k, L, C, W);
    // A speed that is finite in ft/s can still overflow in a unit that makes the number larger, so
    // both shown units are tested. Changing the speed units can therefore change whether a huge
    // speed counts as a value.
    if (!v || !std::isfinite(FmtSpeedPrimary(*v, s).display) || !std::isfinite(FmtSpeedSecondary(*v, s).display))
        return std::nullopt;
    return v;
}

McCrushResult SolveMcCrush(const McCrushCase& c, const Settings& s) {
    McCrushResult r;
    // Every formula waits for all three inputs, even those that use only one or two
    // (Limpert-1 leaves L out): one is missing when it is blank, and one that reads 0
    // as shown (0, or 0.00004 in at four decimals) counts as not given: the inputs a
    // user sees decide, never a digit the window hides. An empty form says nothing:
    // nothing is missing from it yet.
    if (rule::NothingTyped({&c.wheelbaseChange, &c.carCrush, &c.weight})) return r;
    // Each input is paired with the formatter that shows it, because the test for 0 below is made
    // on the rounded-off number in the user's unit and not on the kept value.
    const struct {
        const Quantity* field;
        Shown (*shown)(double, const Settings&, const QString&);
    } inputs[] = {{&c.wheelbaseChange, FmtLengthIn}, {&c.carCrush, FmtLengthIn}, {&c.weight, FmtWeight}};
    for (const auto& in : inputs)
        if (in.field->blank())
            r.notes.push_back({in.field, QStringLiteral("Missing")});
        else if (in.shown(in.field->or0(), s, {}).value == 0)
            r.notes.push_back({in.field, rule::CountsAsNotGiven()});
    // All three inputs are looked at before returning, so the user gets a note for each one that
    // is missing, not just the first. The status is still NotEnoughInputs here, its default.
    if (!r.notes.empty()) return r;
    // A shortening, a crush depth and a weight are sizes: one below 0 is no case (a
    // weight below 0 would turn Limpert-1, which divides by it alone, into a speed
    // below 0 and take Limpert-3 away).
    rule::AboveZero(r.notes, c.wheelbaseChange);
    rule::AboveZero(r.notes, c.carCrush);
    rule::AboveZero(r.notes, c.weight);
    if (!r.notes.empty()) return r;

    const double L = c.wheelbaseChange.or0(), C = c.carCrush.or0(), W = c.weight.or0();
    const NumberFormat fmt = NumberFormat::From(s);
    for (int k = 1; k <= FormulaCount; ++k) {
        // From here on all inputs are positive, yet a single formula can still fail, as Limpert-3
        // does for a small L + C. That one is marked NoValue and the others go on.
        const std::optional<double> v = ShowableSpeed(k, L, C, W, s);
        // Set before the test of v, so a formula without a value still shows the numbers that were
        // put in.
        r.formulaNumbers[size_t(k)] = FormulaWithNumbers(k, L, C, W, fmt);
        if (!v) {
            r.formulaStatus[size_t(k)] = FormulaStatus::NoValue;
            continue;
        }
        r.formulaStatus[size_t(k)] = FormulaStatus::Solved;
        r.speeds[size_t(k)] = *v;
        r.shownPrimary[size_t(k)] = FmtSpeedPrimary(*v, s).value;
        // The blank test lets the first value in whatever its size. For L = 10, C = 5 and W = 400
        // the largest is CAARS-1, with 40.1 mph or about 58.81 ft/s.
        if (r.largest.blank() || *v > r.largest.or0()) r.largest = *v;
    }
    // Solved means that the inputs were complete, not that every formula has a speed;
    // formulaStatus tells that for each one.
    r.status = SolveStatus::Solved;
    return r;
}

// ---- Names ----------------------------------------------------------------------------

namespace {

// The rows below are filled by position, so the order of these fields must stay as it is or
// captions would change places.
struct Names {
    const char *option, *output, *compare, *graph, *table, *uncertainty;
};

constexpr Names FormulaNames[] = {
    {"", "", "", "", "", ""},
    {"Severy", "Severy", "Severy", "Severy", "Severy", "Severy"},
    {"CAARS-1", "CAARS-1", "CAARS", "CAARS", "CAARS", "CAARS"},
    {"Eubanks-1", "Eubanks-1", "Eubanks", "Eubanks", "Eubanks", "Eubanks"},
    {"Limpert-1", "Limpert-1 (Car Crush)", "Limpert Cush", "Limpert Car", "Limpert Car Crush", "Limpert Car Crush"},
    {"Limpert-2", "Limpert-2 (Wheelbase Change)", "Limpert WBC", "Limpert WB", "Limpert Wheelbase Change",
     "Limpert WB Change"},
    {"Limpert-3", "Limpert-3 (Combined Crush/WB)", "Limpert C/WB", "Limpert Crsh", "Limpert Combined Crush/WB",
     "Limpert Crush/WB"},
    {"CAARS-2", "CAARS-2 (Door/Fender)", "CAARS DF", "CAARS DF", "CAARS (D/F)", "CAARS (D/F)"},
    {"CAARS-3", "CAARS-3 (Pillar/Axle)", "CAARS PA", "CAARS PA", "CAARS (P/A)", "CAARS (P/A)"},
    {"Eubanks-2", "Eubanks-2 (Door/Fender)", "Eubanks DF", "Eubanks DF", "Eubanks (D/F)", "Eubanks (D/F)"},
    {"Eubanks-3", "Eubanks-3 (Pillar/Axle)", "Eubanks PA", "Eubanks PA", "Eubanks (P/A)", "Eubanks (P/A)"},
};

// A number outside 1 to 10 falls back to the blank row 0, so the caption functions return empty
// text and never read past the table.
const Names& NamesOf(int k) { return FormulaNames[k >= 1 && k <= FormulaCount ? k : 0]; }

}  // namespace

QString FormulaName(int k) { return QString::fromLatin1(NamesOf(k).option); }
QString OutputCaption(int k) { return QString::fromLatin1(NamesOf(k).output); }
QString CompareCaption(int k) { return QString::fromLatin1(NamesOf(k).compare); }
QString GraphCaption(int k) { return QString::fromLatin1(NamesOf(k).graph); }
QString TableName(int k) { return QString::fromLatin1(NamesOf(k).table); }
QString UncertaintyName(int k) { return QString::fromLatin1(NamesOf(k).uncertainty); }

}  // namespace molvane::mcc
