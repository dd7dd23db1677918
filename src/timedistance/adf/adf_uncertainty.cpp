#include "timedistance/adf/adf_uncertainty.h"

#include "core/number_format.h"
#include "core/number_text.h"
#include "core/units.h"
#include "timedistance/adf/adf_model.h"

#include <cmath>

namespace molvane {
namespace {

// The nominal value of input 1 to 4 in display units.
double DisplayNominal(int input, double internal, Settings& s) {
    if (input <= 2) return FmtSpeedPrimary(internal, s).display;
    if (input == 3) return FmtLengthFt(internal, s).display;
    return internal;
}

// Table columns.
enum Col { Title = 0, Variable = 1, Value = 2, Result = 3, Diff = 4, DiffSq = 5, Nominal = 6 };

QString ResultText(double v, Settings& s) {
    if (s.on(opt::AccelRate)) {
        double fps = v;
        InSpeed(fps, s);
        return FmtAccelPrimary(fps / s.Gravity, s).text;
    }
    return FormatDecimals(v, s);
}

}  // namespace

double ReadAdfRange(QString& rangeText) {
    double percent = Val(rangeText);
    if (percent > 100) {
        rangeText = QStringLiteral("100");
        percent = 100;
    }
    return percent * 0.01;
}

std::array<AdfCellFill, 13> ComputeAdfAutoFill(const std::array<double, 16>& inputValues, double tolStep,
                                                 Settings& s) {
    std::array<AdfCellFill, 13> fill;
    for (const AdfVariable& v : AdfVariables) {
        const double nominal = inputValues[size_t(v.input)];
        const double base = DisplayNominal(v.input, nominal, s);
        const auto cell = [&](double factor) {
            AdfCellFill f;
            double shown = factor * base;
            f.text = FormatDecimals(shown, s).trimmed();
            f.value = factor * nominal;
            FormatDecimals(f.value, s);
            return f;
        };
        fill[size_t(v.minCell)] = cell(1 - tolStep);
        fill[size_t(v.maxCell)] = cell(1 + tolStep);
    }
    return fill;
}

bool AdfCellsMatchAutoFill(const std::array<QString, 16>& texts, const std::array<AdfCellFill, 13>& fill) {
    for (int i = adf::FirstCell; i <= adf::LastCell; ++i)
        if (Val(texts[size_t(i)]) != Val(fill[size_t(i)].text)) return false;
    return true;
}

AdfUncertaintyTable BuildAdfUncertaintyTable(const std::array<QString, 16>& texts, Settings& s) {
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

    const auto reload = [&] {
        std::array<double, 5> w{};
        for (int i = 1; i <= 4; ++i) w[size_t(i)] = Val(texts[size_t(i)]);
        return w;
    };
    const auto factorOf = [&](const std::array<double, 5>& w) { return TableFactor(w[1], w[2], w[3], w[4], s); };

    t.nominal = factorOf(reload());
    std::array<double, 4> dHigh{}, dLow{};
    for (int pass = 1; pass <= 8; ++pass) {
        const bool high = pass <= 4;
        const size_t k = size_t((pass - 1) % 4);
        const AdfVariable& v = AdfVariables[k];
        const size_t row = size_t(high ? highRow[k] : lowRow[k]);
        const QString& cellText = texts[size_t(high ? v.maxCell : v.minCell)];
        double r = t.nominal;
        if (!cellText.isEmpty()) {
            std::array<double, 5> w = reload();
            w[size_t(v.input)] = Val(cellText);
            T[Value][row] = cellText;
            r = factorOf(w);
        }
        t.results[size_t(pass)] = r;
        const double d = r - t.nominal;
        (high ? dHigh : dLow)[k] = d;
        double shown = r, dShown = d, sqShown = d * d;
        T[Result][row] = FormatDecimals(shown, s);
        T[Diff][row] = FormatDecimals(dShown, s);
        T[DiffSq][row] = FormatDecimals(sqShown, s);
    }

    T[Nominal][11] = QStringLiteral("Average Squares:");
    for (size_t k = 0; k < 4; ++k) {
        t.meanSquares[k] = (dHigh[k] * dHigh[k] + dLow[k] * dLow[k]) / 2;
        double shown = t.meanSquares[k];
        T[Value][11 + k] = FormatDecimals(shown, s);
        t.sumOfSquares += t.meanSquares[k];
    }
    t.uncertainty = std::sqrt(t.sumOfSquares);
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

}  // namespace molvane
