/*
 * Estimates how far the solved stopping distance or initial speed of an air brake case may be off,
 * by solving it again with one input at a time moved to its high and low value. The cell functions
 * map an index to its unit, its stored field and its text. AnalysisReportHeads lays out the
 * captions and nominal values, and RunBrakeAnalysis starts from that layout, hands
 * RunFiniteDifference an evaluator that solves one trial, and writes the returned rows into the
 * same table. The table rows depend on the input numbering, so the row arrays, the cell switches
 * and the evaluator's switch must stay in step.
 */
#include "trucks/air_brakes/air_brakes_analysis.h"

#include <cmath>
#include <vector>

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/units.h"

namespace molvane::abk {

namespace {

// Table rows of each input's High and Low run.
constexpr int HighRow[AnalysedInputs] = {1, 4, 6, 9, 11};
// Both arrays are indexed by input number: input 1 writes its High run to row 4 and its Low run to
// row 5. Rows 3, 8 and 13 belong to no input, and rows 14 and 15 hold the averages and totals.
constexpr int LowRow[AnalysedInputs] = {2, 5, 7, 10, 12};

// Report columns by their label arrays.
enum ReportColumn { VariableColumn = 1, ValueColumn, ResultColumn, DifferenceColumn, SquareColumn, NominalColumn };

QString Cut(double v, const Settings& s) { return FormatDecimals(v, s); }

}  // namespace

// An empty optional means the index is no analysis cell, whereas InputUnit::None means a cell
// whose number has no unit, as with friction. Callers must keep the two apart.
std::optional<InputUnit> AnalysisCellUnit(int index) {
    switch (index) {
        case FdRightMin:
        case FdRightMax:
        case FdLeftMin:
        case FdLeftMax:
            return InputUnit::None;
        case FdSpeedMin:
        case FdSpeedMax:
            return InputUnit::Speed;
        case FdDistanceMin:
        case FdDistanceMax:
            return InputUnit::Length;
        case FdTemperatureMin:
        case FdTemperatureMax:
            return InputUnit::Temperature;
        case FdPressureMin:
        case FdPressureMax:
            return InputUnit::Pressure;
        default:
            return std::nullopt;
    }
}

// The first input is the quantity the solve takes as given: the distance when the initial speed is
// computed, otherwise the speed. The same input number therefore leads to different cells in the
// two modes.
AnalysisCellPair AnalysisCells(int input, bool computeForInitialSpeed) {
    switch (input) {
        case AnalysedSpeedOrDistance:
            return computeForInitialSpeed ? AnalysisCellPair{FdDistanceMin, FdDistanceMax}
                                          : AnalysisCellPair{FdSpeedMin, FdSpeedMax};
        case AnalysedLeftFriction:
            return {FdLeftMin, FdLeftMax};
        case AnalysedRightFriction:
            return {FdRightMin, FdRightMax};
        case AnalysedTemperature:
            return {FdTemperatureMin, FdTemperatureMax};
        case AnalysedAirPressure:
            return {FdPressureMin, FdPressureMax};
        default:
            return {};
    }
}

// The pointer refers into the case passed in, so it lasts no longer than that case; an index that
// is no analysis cell gives null.
const Quantity* AnalysisCellField(const AirBrakeCase& c, int index) {
    switch (index) {
        case FdRightMin:
            return &c.fdRightMin;
        case FdRightMax:
            return &c.fdRightMax;
        case FdLeftMin:
            return &c.fdLeftMin;
        case FdLeftMax:
            return &c.fdLeftMax;
        case FdSpeedMin:
        case FdSpeedMax:
            // The offset from the Min index picks the array element, 0 for the minimum and 1 for
            // the maximum. This needs each Max index to follow its Min index directly, here and in
            // the three ranges below.
            return &c.fdSpeedRange[std::size_t(index - FdSpeedMin)];
        case FdDistanceMin:
        case FdDistanceMax:
            return &c.fdDistanceRange[std::size_t(index - FdDistanceMin)];
        case FdTemperatureMin:
        case FdTemperatureMax:
            return &c.fdTemperatureRange[std::size_t(index - FdTemperatureMin)];
        case FdPressureMin:
        case FdPressureMax:
            return &c.fdPressureRange[std::size_t(index - FdPressureMin)];
        default:
            return nullptr;
    }
}

Quantity* AnalysisCellField(AirBrakeCase& c, int index) {
    // The static_cast selects the const overload; without it this function would call itself
    // without end. The const_cast removes only the const added here, since the caller's case is
    // not const.
    return const_cast<Quantity*>(AnalysisCellField(static_cast<const AirBrakeCase&>(c), index));
}

QString AnalysisCellText(const AirBrakeCase& c, int index, const Settings& s) {
    const Quantity* q = AnalysisCellField(c, index);
    const std::optional<InputUnit> u = AnalysisCellUnit(index);
    if (!q || !u || q->blank()) return {};
    return TrimmedNumberText(ShownInUnit(*u, q->or0(), s), s);
}

BrakeAnalysis AnalysisReportHeads(const AirBrakeCase& c, const Settings& s) {
    BrakeAnalysis a;
    const bool forSpeed = c.computeForInitialSpeed;
    // The comparison is exact and reads a blank friction as 0, so two blank frictions count as
    // equal. The flag decides whether one or two friction pairs are labelled and run.
    a.equalFrictions = c.surfaceFrictionLeft.or0() == c.surfaceFrictionRight.or0();
    a.resultName = forSpeed ? QStringLiteral("Initial Speed") : QStringLiteral("Distance");

    a.title = QStringLiteral("ZUDU/Z-ERI V Air Brake - Finite Difference Analysis");
    bool absPresent = false;
    for (int w = 1; w <= c.wheelCount; ++w) absPresent = absPresent || c.wheel(w).absOn != 0;
    if (absPresent) {
        // A copy of the settings gives the title's pressure two decimals and leaves the caller's
        // settings, used for the table, unchanged.
        Settings two = s;
        two.DecimalPlaces = 2;
        const double adjust = c.absPressureAdjust.or0();
        a.title += QStringLiteral(" - ABS Pressure Adjustment: ") +
                   (c.absAdjustAbsolute ? FmtPressure(adjust, two).text : NumberText(adjust) + QStringLiteral("%"));
    }

    auto& t = a.table;
    t[VariableColumn][0] = QStringLiteral("                Variable");
    t[NominalColumn][0] = QStringLiteral("Nominal");
    t[ValueColumn][0] = QStringLiteral("Value");
    t[ResultColumn][0] = a.resultName;
    t[DifferenceColumn][0] = QStringLiteral("Difference");
    t[SquareColumn][0] = QStringLiteral("Difference^2");
    // The High and Low rows of an input repeat the same nominal value, because both trials are
    // compared with the same nominal run.
    const auto pair = [&](int input, const QString& high, const QString& low, const QString& nominal) {
        t[VariableColumn][std::size_t(HighRow[input])] = high;
        t[VariableColumn][std::size_t(LowRow[input])] = low;
        t[NominalColumn][std::size_t(HighRow[input])] = nominal;
        t[NominalColumn][std::size_t(LowRow[input])] = nominal;
    };
    const auto text = [&s](double shown) { return TrimmedNumberText(shown, s); };
    if (forSpeed)
        pair(AnalysedSpeedOrDistance, QStringLiteral("High         Distance"), QStringLiteral("Low          Distance"),
             text(FmtLengthFt(c.targetDistance.or0(), s).display));
    else
        pair(AnalysedSpeedOrDistance, QStringLiteral("High         Initial Speed"),
             QStringLiteral("Low          Initial Speed"), text(FmtSpeedPrimary(c.initialSpeed.or0(), s).display));
    // With equal frictions one pair stands for both sides in the left friction's rows, and the
    // right friction's rows stay unlabelled.
    if (a.equalFrictions) {
        pair(AnalysedLeftFriction, QStringLiteral("High         Surface (f)"),
             QStringLiteral("Low          Surface (f)"), text(c.surfaceFrictionLeft.or0()));
    } else {
        pair(AnalysedLeftFriction, QStringLiteral("High      L Surface (f1)"),
             QStringLiteral("Low       L Surface (f1)"), text(c.surfaceFrictionLeft.or0()));
        pair(AnalysedRightFriction, QStringLiteral("High      R Surface (f2)"),
             QStringLiteral("Low       R Surface (f2)"), text(c.surfaceFrictionRight.or0()));
    }
    pair(AnalysedTemperature, QStringLiteral("High         Start Temp"), QStringLiteral("Low          Start Temp"),
         text(FmtTemperature(c.startTemperature.or0(), s).display));
    pair(AnalysedAirPressure, QStringLiteral("High         Air Pressure"), QStringLiteral("Low          Air Pressure"),
         text(FmtPressure(c.airPressure.or0(), s).display));
    t[VariableColumn][14] = QStringLiteral("Average Squares:");
    t[DifferenceColumn][14] = QStringLiteral("Sum of Squares:");
    t[DifferenceColumn][15] = QStringLiteral("Square Root:");

    a.summary[0] = QStringLiteral("Finite Difference Analysis");
    a.summary[3] = a.resultName;
    // These two standby texts are replaced at the end of RunBrakeAnalysis, once the nominal run
    // has solved.
    a.summary[5] = QStringLiteral("Computing");
    a.summary[6] = QStringLiteral("Please Standby");
    return a;
}

// If given, `seen` is called after each solved run and ends the analysis by returning false. A
// result without a solved nominal run carries the heads only.
BrakeAnalysis RunBrakeAnalysis(const AirBrakeCase& c, const pushrod::ChartTable& chart, const RunOptions& options,
                               const Settings& s, const AnalysisRunSeen& seen) {
    BrakeAnalysis a = AnalysisReportHeads(c, s);
    const bool forSpeed = c.computeForInitialSpeed;
    // The nominal values are the stored inputs.
    const double nominalLeft = c.surfaceFrictionLeft.or0();
    const double nominalRight = a.equalFrictions ? nominalLeft : c.surfaceFrictionRight.or0();
    const double nominalSpeedOrDistance = forSpeed ? c.targetDistance.or0() : c.initialSpeed.or0();
    // A blank speed or distance reads as 0 and ends here, before `made` is set and before anything
    // is solved.
    if (nominalSpeedOrDistance == 0 || !std::isfinite(nominalSpeedOrDistance)) return a;
    a.made = true;

    std::vector<FdInput> inputs(AnalysedInputs);
    for (int i = 0; i < AnalysedInputs; ++i) {
        FdInput& in = inputs[std::size_t(i)];
        if (i == AnalysedRightFriction && a.equalFrictions) {
            // The blank pair keeps its place in the vector, so positions still equal input
            // numbers; leaving it out would shift the later inputs to wrong rows and averages.
            in.cells = std::pair{Quantity(), Quantity()};  // no right-friction runs
            continue;
        }
        const AnalysisCellPair cells = AnalysisCells(i, forSpeed);
        in.highText = AnalysisCellText(c, cells.maximum, s);
        in.lowText = AnalysisCellText(c, cells.minimum, s);
        // Both pointers are dereferenced unchecked, so every input number below AnalysedInputs
        // needs a case in AnalysisCells whose cells AnalysisCellField knows.
        in.cells = std::pair{*AnalysisCellField(c, cells.maximum), *AnalysisCellField(c, cells.minimum)};
    }

    bool stopped = false;
    // Solves one run in the working case `w`. All the varied values start at nominal and at most
    // one is replaced, and all are written on each call, so nothing carries over from an earlier
    // trial. A negative input matches no case and gives the nominal run.
    const auto evaluate = [&](AirBrakeCase& w, int input, double value) -> std::optional<double> {
        // After a stop the remaining trials return at once without solving.
        if (stopped) return std::nullopt;
        double left = nominalLeft, right = nominalRight, speedOrDistance = nominalSpeedOrDistance;
        double temperature = c.startTemperature.or0(), air = c.airPressure.or0();
        switch (input) {
            case AnalysedSpeedOrDistance:
                speedOrDistance = value;
                break;
            case AnalysedLeftFriction:
                left = value;
                break;
            case AnalysedRightFriction:
                right = value;
                break;
            case AnalysedTemperature:
                temperature = value;
                break;
            case AnalysedAirPressure:
                air = value;
                break;
            default:
                break;
        }
        // While the entered frictions are equal both sides take the trial friction.
        if (a.equalFrictions) right = left;
        w.surfaceFrictionLeft = left;
        w.surfaceFrictionRight = right;
        // The flag is worked out again for each trial, since a trial can make the sides equal:
        // with 0.6 left and 0.7 right, a high left value of 0.7 sets it.
        w.equalFrictions = left == right;
        w.startTemperature = temperature;
        w.airPressure = air;
        double result = 0;
        if (forSpeed) {
            // The speed is the unknown in this mode, so the entered one is cleared before the
            // solve.
            w.initialSpeed = 0.0;
            const SpeedSolve solve = SolveInitialSpeed(w, chart, speedOrDistance, options);
            // The result is taken in the unit on show, so the differences, squares and uncertainty
            // are in that unit too.
            result = FmtSpeedPrimary(solve.initialSpeed, s).display;
            // The solve already gives the result; the simulation at the solved speed is run only
            // to have something to show the callback.
            if (seen) {
                w.initialSpeed = solve.initialSpeed;
                const BrakeSimulation sim = RunStoppingSimulation(w, chart, options);
                // The callback receives pointers to locals of this call, so it must copy whatever
                // it wants to keep.
                stopped = !seen(AnalysisRun{input, &sim, &solve});
            }
        } else {
            w.initialSpeed = speedOrDistance;
            const BrakeSimulation sim = RunStoppingSimulation(w, chart, options);
            result = FmtLengthFt(sim.state().runDistance, s).display;
            if (seen) stopped = !seen(AnalysisRun{input, &sim, nullptr});
        }
        // A nominal run whose pages were refused ends the analysis before any trial.
        if (stopped && input < 0) return std::nullopt;
        // A trial refused by the callback still returns its own result; the stop takes effect from
        // the next call.
        return result;
    };
    a.fd = RunFiniteDifference(inputs, MakeFdEvaluator(c, evaluate), s);
    a.stopped = stopped;
    // `stopped` is stored before this return, so a caller can tell a refused nominal run from one
    // that did not solve.
    if (!a.fd.nominalSolved) return a;

    auto& t = a.table;
    for (const FdRow& r : a.fd.rows) {
        const std::size_t row = std::size_t(r.high ? HighRow[r.input] : LowRow[r.input]);
        // A blank or skipped run keeps its label and nominal value, and its other columns stay
        // empty.
        if (r.status == FdRowStatus::Blank || r.status == FdRowStatus::Skipped) continue;
        t[ValueColumn][row] = r.valueText;
        // A failed run shows the value that was tried and the failure text, but no difference or
        // square.
        if (r.status == FdRowStatus::Failed) {
            t[ResultColumn][row] = FdFailedText();
            continue;
        }
        t[ResultColumn][row] = TrimmedNumberText(r.result, s);
        t[DifferenceColumn][row] = Cut(r.difference, s);
        t[SquareColumn][row] = Cut(r.square, s);
    }
    const auto mean = [&](int input) { return Cut(a.fd.inputs[std::size_t(input)].average, s); };
    // Rows 14 and 15 have no room for one average per column heading, so the five average squares
    // are spread over the Nominal, Value and Result columns. Their places follow this fixed
    // layout, not the input order.
    t[NominalColumn][14] = mean(AnalysedLeftFriction);
    t[NominalColumn][15] = mean(AnalysedRightFriction);
    t[ValueColumn][14] = mean(AnalysedSpeedOrDistance);
    t[ValueColumn][15] = mean(AnalysedTemperature);
    t[ResultColumn][14] = mean(AnalysedAirPressure);
    t[SquareColumn][14] = Cut(a.fd.sum, s);
    t[SquareColumn][15] = Cut(a.fd.uncertainty, s);
    a.summary[4] = Cut(a.fd.nominal, s);
    a.summary[5] = QStringLiteral("Uncertainty (+/-) =");
    a.summary[6] = Cut(a.fd.uncertainty, s);
    return a;
}

}  // namespace molvane::abk
