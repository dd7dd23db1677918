/*
 * Fills the grid and summary of the finite-difference analysis of one speed formula.
 * BuildH2oFdTable gathers nominal values and bounds, hands them to RunFiniteDifference with
 * Evaluate as the function being varied, and lays out the result. The input index, the row tables
 * and the menu cells all count on one order of variables: pressure, aspect ratio, width, length.
 */
#include "calculators/hydroplane/hydroplane_tables.h"

#include <cmath>

#include "core/fd_grid.h"
#include "core/units.h"

namespace molvane::h2o {

namespace {

// The values the analysis varies, in internal units.
struct FdData {
    double P = 0, AR = 0, W = 0, L = 0;
    Formula formula = Navin;
};

std::optional<double> Evaluate(FdData& w, int input, double value) {
    switch (input) {
        case 0:
            w.P = value;
            break;
        case 1:
            // The ratio itself is varied: width and length do not give it now.
            w.AR = value;
            w.W = w.L = 0;
            break;
        case 2:
            w.W = value;
            break;
        case 3:
            w.L = value;
            break;
        default:
            break;
    }
    if (w.W > 0 && w.L > 0) w.AR = w.W / w.L;
    return FormulaSpeed(w.formula, w.P, w.AR);
}

// A bound of 0 varies nothing, as a blank one.
Quantity Bound(const Quantity& q) { return q.nonZero() ? q : Quantity(); }

}  // namespace

std::pair<double, double> AutoFillBase(int r, const H2oCase& c, const Settings& s) {
    switch (r) {
        case PressureRow:
            return {c.pressure.or0(), c.pressure.or0()};
        case AspectRow:
            return {c.aspectRatio.or0(), c.aspectRatio.or0()};
        case WidthRow:
            return {FmtLengthIn(c.width.or0(), s).display, c.width.or0()};
        case LengthRow:
            return {FmtLengthIn(c.length.or0(), s).display, c.length.or0()};
        default:
            return {0, 0};
    }
}

H2oFdGrid BuildH2oFdTable(const H2oCase& c, Formula formula, const std::function<QString(int index)>& inputTexts,
                          const Settings& s) {
    H2oFdGrid g;
    auto& cell = g.cell;
    const char* heads[] = {"                Variable", "Nominal", "Value", "Speed", "Difference", "Difference^2"};
    for (int col = 0; col < H2oTableColumns; ++col) cell[size_t(col)][0] = QString::fromLatin1(heads[col]);
    g.boldCells.push_back({0, 4});
    const char* names[] = {"Air Pressure", "Aspect Ratio", "Width", "Length"};
    // Indexed like names[]; rows 3 and 8 belong to no variable.
    const int highRow[] = {1, 4, 6, 9}, lowRow[] = {2, 5, 7, 10};
    std::vector<FdInput> inputs;
    for (int i = 0; i < 4; ++i) {
        const QString name = QString::fromLatin1(names[i]);
        cell[0][size_t(highRow[i])] = "High         " + name;
        cell[0][size_t(lowRow[i])] = "Low          " + name;
        cell[1][size_t(highRow[i])] = cell[1][size_t(lowRow[i])] = inputTexts(Pressure + i);
        const MenuCells& m = c.cells[size_t(i + 1)];
        // The maximum goes first although the menu numbers the minimum first: pressure has cells 7
        // (minimum) and 8 (maximum). The texts here and the values below must keep the same order.
        FdInput in{name, inputTexts(RowCell(i + 1) + 1), inputTexts(RowCell(i + 1)), {}};
        in.cells = std::pair{Bound(m.maximum), Bound(m.minimum)};
        inputs.push_back(in);
    }
    cell[1][11] = QStringLiteral("Average Squares:");
    cell[4][13] = QStringLiteral("Sum of Squares:");
    cell[4][15] = QStringLiteral("Square Root:");
    for (auto rc : {std::pair{11, 1}, {13, 4}, {15, 4}}) g.boldCells.push_back(rc);

    FdData data;
    data.P = c.pressure.or0();
    data.AR = c.aspectRatio.or0();
    data.W = c.width.or0();
    data.L = c.length.or0();
    // Two diameters override a typed length, as in SolveH2o: 28 and 27 in give sqrt(14 * 8 * 1 -
    // 4) = 10.39 in.
    if (c.diameterH.or0() > 0 && c.diameterV.or0() > 0) data.L = FootprintLength(c.diameterH.or0(), c.diameterV.or0());
    data.formula = formula;
    g.fd = RunFiniteDifference(inputs, MakeFdEvaluator(data, Evaluate), s);
    const FdResult& fd = g.fd;
    // The table is in f/s whatever the speed unit; the head line's nominal and
    // uncertainty follow the primary unit.
    SetSpeedFdGridBody(g, fd, highRow, lowRow, QStringLiteral("f/s"), s);
    // The aspect ratio takes no part in the NASA/Horne formulae: no value shows.
    if (formula <= NasaSpinUp) cell[2][4] = cell[2][5] = QString();
    static const char* const titles[] = {
        "", "vNASA/Horne SD =", "vNASA/Horne SU =", "vHorne (Truck) =", "vHorne (Linear) =", "vNavin (Linear) ="};
    g.summary[0] = QStringLiteral("Finite Difference Analysis");
    // Formula counts from 1, which is why titles[] opens with an empty entry.
    g.summary[3] = QString::fromLatin1(titles[formula]);
    g.summary[5] = QStringLiteral("Uncertainty (+/-) =");
    // An incomplete analysis leaves both figures empty beside their captions.
    if (fd.complete()) {
        g.summary[4] = FmtSpeedPrimary(fd.nominal, s).text;
        g.summary[6] = FmtSpeedPrimary(fd.uncertainty, s).text;
    }
    return g;
}

}  // namespace molvane::h2o
