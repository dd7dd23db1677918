#pragma once
// The row procedures the deceleration window's tables call: one iteration-table row
// solved from its given values, and the one result of the finite-difference table.
// They work on their own values and never touch what the main solver showed.

#include <QtCore/QString>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::tdd {

// What one table row leaves besides its completed values.
struct TableRowResults {
    double StopDistance = 0;  // stop from Vi at the drag factor
    double EventTime = 0;
    double StopDistanceFull = 0;  // stop at the full-braking factor
    double StopTimeFull = 0;
    double SwerveDistance = 0;
    double SwerveReturnDistance = 0;
};

struct TableRow {
    double L = 0;                         // lateral distance, ft
    double f = 0;                         // out: the drag factor
    double Mu = 0;                        // surface factor, g
    double D = 0, T = 0, Vi = 0, Vf = 0;  // 0 = to be solved
};

struct TableRowContext {
    double testGrade = 0, sceneGrade = 0, braking = 100;
    QString iterationVariable;  // "F", "D", "T", "S"
    int solveFor = 1;
    int rowNumber = 1;  // 1 = the table's first row
    double g = 32.2;
};

// Completes the row; false when a step could not be formed (a factor of 0, ...):
// the row then keeps what was solved up to there.
bool SolveTableRow(TableRow& row, const TableRowContext& k, TableRowResults& out);

// The finite-difference working set, in internal units (the factor a factor of g).
struct FdWorkingSet {
    double Factor = 0, SpeedInitial = 0, SpeedFinal = 0, Distance = 0, Time = 0, ReactionTime = 0;
    int ResultChoice = 0;  // 1 Distance, 2 Time, 3 Speed (I), 4 Speed (F)
    double Result = 0;     // display value (length or speed unit) or seconds
};

// Which of the motion inputs the case gives and whether their values are above 0.
struct FdGiven {
    bool distance = false, time = false, initial = false, final_ = false;
    bool distancePositive = false, timePositive = false, finalPositive = false;
};

// Computes the chosen result; false (Result unchanged) when it cannot be formed.
bool SolveFdResult(FdWorkingSet& w, const FdGiven& given, const Settings& s);

// Iteration values between display and internal units by the iteration variable.
QString FmtIterationValue(const QString& variable, double value, const Settings& s);

}  // namespace molvane::tdd
