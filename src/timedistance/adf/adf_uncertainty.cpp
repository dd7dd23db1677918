#include "timedistance/adf/adf_uncertainty.h"

#include <cmath>

#include "core/finite_difference.h"
#include "core/iteration_table.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "timedistance/adf/adf_model.h"

namespace molvane::adf {
namespace {

// The nominal value of input 1 to 4 in display units.
double DisplayNominal(int input, double internal, const Settings& s) {
    if (input <= 2) return FmtSpeedPrimary(internal, s).display;
    if (input == 3) return FmtLengthFt(internal, s).display;
    return internal;
}

// Table columns.
enum Col { Title = 0, Variable = 1, Value = 2, Result = 3, Diff = 4, DiffSq = 5, Nominal = 6 };

QString ResultText(double v, const Settings& s) {
    if (s.on(opt::AccelRate)) {
        double fps = v;
        InSpeed(fps, s);
        return FmtAccelPrimary(fps / s.Gravity, s).text;
    }
    return FormatDecimals(v, s);
}

const ToleranceLimits AdfToleranceLimits{100, 200, false, false};

}  // namespace

double ReadAdfRange(QString& rangeText) {
    // The factor window has no interval cell; both AutoFill and the analysis read the
    // range by its leading number, so the initial "1-100" stands for 1 %.
    const Tolerances t = ReadTolerances(rangeText, QString(), ToleranceReading::LeadingNumber, AdfToleranceLimits);
    if (t.rangeCaption) rangeText = *t.rangeCaption;
    return t.TolStep;
}

std::array<AdfCellFill, 13> ComputeAdfAutoFill(const std::array<double, 16>& inputValues, double tolStep,
                                               const Settings& s) {
    Tolerances t;
    t.TolStep = tolStep;
    std::array<AdfCellFill, 13> fill;
    for (const AdfVariable& v : AdfVariables) {
        const double nominal = inputValues[size_t(v.input)];
        const AutoFillCells cells = AutoFillRow(DisplayNominal(v.input, nominal, s), nominal, t, s);
        fill[size_t(v.minCell)] = {cells.minimumText, cells.minimum};
        fill[size_t(v.maxCell)] = {cells.maximumText, cells.maximum};
    }
    return fill;
}

bool AdfCellsMatchAutoFill(const std::array<QString, 16>& texts, const std::array<AdfCellFill, 13>& fill) {
    for (const AdfVariable& v : AdfVariables) {
        AutoFillCells expected;
        expected.minimumText = fill[size_t(v.minCell)].text;
        expected.maximumText = fill[size_t(v.maxCell)].text;
        if (!CellsMatchAutoFill(texts[size_t(v.minCell)], texts[size_t(v.maxCell)], QString(), expected, false))
            return false;
    }
    return true;
}

AdfUncertaintyTable BuildAdfUncertaintyTable(const std::array<QString, 16>& texts, const Settings& s) {
    AdfUncertaintyTable t;
    auto& T = t.TDA;
    const bool rate = s.on(opt::AccelRate);
    const QString heading = rate ? QStringLiteral("Rate") : QStringLiteral("f/fa");

    T[Variable][0] = QStringLiteral("Variable");
    T[Nominal][0] = QStringLiteral("Nominal");
    T[Value][0] = QStringLiteral("Value");
    T[Result][0] = heading;
    T[Diff][0] = QStringLiteral("Difference");
    T[DiffSq][0] = QStringLiteral("Difference^2");
    T[Title][0] = QStringLiteral("Finite Difference Analysis");

    // Rows of the high and the low pass of each variable, in table order.
    constexpr std::array<int, 4> highRow{1, 4, 6, 9}, lowRow{2, 5, 7, 10};
    for (size_t k = 0; k < 4; ++k) {
        const QString name = QString::fromLatin1(AdfVariables[k].name);
        T[Variable][size_t(highRow[k])] = QStringLiteral("High") + QString(9, QLatin1Char(' ')) + name;
        T[Variable][size_t(lowRow[k])] = QStringLiteral("Low") + QString(10, QLatin1Char(' ')) + name;
    }

    // The speed rows show no nominal when distance and time both read above 0.
    const bool speedsIdle = Val(texts[3]) > 0 && Val(texts[4]) > 0;
    for (size_t k = 0; k < 4; ++k) {
        if (k < 2 && speedsIdle) continue;
        T[Nominal][size_t(highRow[k])] = T[Nominal][size_t(lowRow[k])] = texts[size_t(AdfVariables[k].input)];
    }

    // The cells are in the display units the table's factor routine takes: no converter.
    std::vector<FdInput> inputs;
    for (const AdfVariable& v : AdfVariables)
        inputs.push_back({QString::fromLatin1(v.name), texts[size_t(v.maxCell)], texts[size_t(v.minCell)], {}});
    std::array<double, 5> nominal{};
    for (int i = 1; i <= 4; ++i) nominal[size_t(i)] = Val(texts[size_t(i)]);
    const FdEvaluator evaluate =
        MakeFdEvaluator(nominal, [&s](std::array<double, 5>& w, int input, double value) -> std::optional<double> {
            if (input >= 0) w[size_t(input + 1)] = value;
            return TableFactor(w[1], w[2], w[3], w[4], s);
        });
    const FdResult fd = RunFiniteDifference(inputs, evaluate, s);
    t.nominal = fd.nominal;
    for (size_t k = 0; k < 4; ++k) {
        for (bool high : {true, false}) {
            const FdRow* r = fd.row(int(k), high);
            if (!r) continue;
            const size_t row = size_t(high ? highRow[k] : lowRow[k]);
            t.results[(high ? 1 : 5) + k] = r->result;
            T[Value][row] = r->valueText;
            double shown = r->result, dShown = r->difference, sqShown = r->square;
            T[Result][row] = FormatDecimals(shown, s);
            T[Diff][row] = FormatDecimals(dShown, s);
            T[DiffSq][row] = FormatDecimals(sqShown, s);
        }
    }

    T[Nominal][11] = QStringLiteral("Average Squares:");
    for (size_t k = 0; k < 4 && k < fd.inputs.size(); ++k) {
        t.meanSquares[k] = fd.inputs[k].average;
        double shown = t.meanSquares[k];
        T[Value][11 + k] = FormatDecimals(shown, s);
    }
    t.sumOfSquares = fd.sum;
    t.uncertainty = fd.uncertainty;
    double sumShown = t.sumOfSquares, rootShown = t.uncertainty;
    T[Diff][13] = QStringLiteral("Sum of Squares:");
    T[DiffSq][13] = FormatDecimals(sumShown, s);
    T[Diff][15] = QStringLiteral("Square Root:");
    T[DiffSq][15] = FormatDecimals(rootShown, s);

    // The result line above the headings (row 1 of TDA0 stays empty).
    T[Title][3] = heading;
    T[Title][4] = ResultText(t.nominal, s);
    T[Title][5] = QStringLiteral("Uncertainty (+/-) =");
    T[Title][6] = ResultText(t.uncertainty, s);
    return t;
}

}  // namespace molvane::adf
