#pragma once
// The airborne window's iteration tables on the shared engine: the landing X, the
// landing Y or the take-off angle varied over its menu row; each row solves the case
// for the given or the optimum angle. Columns: the value, the highest point, the flight
// time, the speed in both speed units and, for the distance tables, the angle used.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>
#include <optional>

#include "core/iteration_table.h"
#include "vault/airborne/airborne_model.h"

namespace molvane::vault {
struct VaultFdGrid;
}  // namespace molvane::vault

namespace molvane {
struct FdResult;
}  // namespace molvane

namespace molvane::flv {

inline constexpr int AirborneTableColumns = 6;

// One case of a table or an uncertainty run: the landing point and the angle. nullopt
// when no path reaches the landing point at that angle.
std::optional<Trajectory> SolveTableCase(double X, double Y, double angle, double g);

struct AirborneTableRequest {
    AirborneCase typed;
    MenuRow variable = DistanceRow;  // H. Dist., V. Dist., T/O Angle
    bool optimumAngle = true;        // "Optimum Angle" (else "Given Angle")
    int page = 0;
    bool allRows = false;
};

struct AirborneTable {
    IterationPage page;
    QString variableHeading;
    QStringList headings;
};

AirborneTable BuildAirborneTable(const AirborneTableRequest& q, const Settings& s);

// The nominal of menu row r in display and internal units (both 0 when its input is
// blank); the angle row adds and subtracts degrees.
std::pair<double, double> AirborneAutoFillBase(int r, const AirborneCase& c, const Settings& s);

// The uncertainty of the take-off speed over the three menu rows (Minimum as Low,
// Maximum as High), each run solved for the given or the optimum angle as the tables.
FdResult AirborneFiniteDifference(const AirborneCase& c, bool optimumAngle, const Settings& s);

}  // namespace molvane::flv

namespace molvane::flv {

// The uncertainty grid of AirborneFiniteDifference.
vault::VaultFdGrid BuildAirborneFdGrid(const AirborneCase& c, bool optimumAngle, const Settings& s);

}  // namespace molvane::flv
