#pragma once
// The generator of the shipped pushrod force charts. Only some entries are
// published; the others come from a physical model of the chamber, fitted to the
// published ones, and are never measured values:
//
//   F(s, p) = A_eff(s) * p - F_spring(s)
//   A_eff(s) = A * r(s) * fall(s)      fall = 1 up to the knee, then 1 - depth * x^2,
//                                      x going from 0 at the knee to 1 at the limit
//   F_spring(s) = S0 + k * (s - 0.75)
//
// with r(s) the ratio that carries a type's published entries at 60 psi and more
// through its other rows. docs/pushrod_charts.md states the steps; the generation is
// deterministic (only +, -, *, / and rounding), so it reproduces the files exactly.
#include <optional>
#include <string>
#include <vector>

#include "trucks/pushrod/pushrod_chart.h"

namespace molvane::pushrod {

// Fitted parameters of one modelled type.
struct TypeModel {
    Chart chart;
    std::string type;
    std::string fallFrom;       // the type whose fall-off shape it takes
    double area = 0;            // A, in^2
    double spring0 = 0;         // S0, lb at 0.75 in
    double springRate = 0;      // k, lb/in
    double knee = 0;            // in
    double limit = 0;           // in
    double depth = 0;           // share of the area lost at the limit
    std::vector<double> ratio;  // r per band
};

struct GeneratedCharts {
    ChartTable oldChart, newChart;
    std::vector<TypeModel> models;
    std::optional<std::string> error;  // the first rule the result breaks, if any
};

GeneratedCharts GeneratePushrodCharts();

// The file names of the charts, next to the program.
const char* ChartFileName(Chart chart);
// The complete file text of a generated chart (with its header comment).
std::string ChartFileText(const ChartTable& chart, Chart which);

}  // namespace molvane::pushrod
