#pragma once
// The vehicle look-up window's case and result: the user's picks (make, year, body
// filter, model) and the order form as typed, and what the chosen vehicle shows and
// hands over (the value boxes' texts, the transfer values, the diagram's display file).
// The window's controls are named here once.

#include <QtCore/QString>
#include <optional>

#include "core/solve_status.h"
#include "core/solver_support.h"
#include "vehicles/lookup/personal_data_file.h"
#include "vehicles/lookup/vehicle_database.h"
#include "vehicles/lookup/vehicle_values.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::daz {

// The captions of the selection steps (Label1).
enum Step : int { MakeStep = 1, YearStep = 2, BodyStep = 3, ModelStep = 4 };
inline constexpr int FirstStep = MakeStep, LastStep = ModelStep;

// The body-type options (Option1), by body category.
enum BodyOption : int { CarOption = 1, VanOption = 2, PickupOption = 3, UtilityOption = 4 };
inline constexpr int FirstBodyOption = CarOption, LastBodyOption = UtilityOption;

// The command buttons (Command).
enum Command : int {
    DefinitionsCommand = 0,   // the data definitions document
    OrderCommand = 1,         // opens or closes the order form
    OrderReturnCommand = 2,   // "Return" from the order form
    PrintOrderCommand = 3,    // "Print Form"
    SavePersonalCommand = 4,  // "Save Personal Data"
    LoadPersonalCommand = 5,  // "Load Personal Data"
    BackToAskerCommand = 6,   // "Return to ... with current data"
};

// The order form's fields are the inputs 1 to OrderFieldCount (Label).
inline constexpr int FirstOrderField = 1;

// The panels (Frame).
enum Panel : int { OrderPanel = 2, SelectionPanel = 10, ValuesPanel = 11 };

// What the user picked and typed.
struct LookupCase {
    QString make;      // the make as picked, trimmed
    QString makeText;  // the make list's item as shown
    int year = 0;
    QString yearText;
    int bodyFilter = 0;            // 0: every body; else a BodyOption
    bool carCoefficients = false;  // the "Car" option on when the model was picked
    std::optional<int> modelRecord;
    QString modelItemText;  // the model list's item as shown
    OrderFields order;      // the order form's fields 1 to 18 as typed
};

// The chosen vehicle. Solved when the picked model is a vehicle of the picked year
// (its first record of that model, doors and body), NoSolution when it is not.
struct LookupResult {
    SolveStatus status = SolveStatus::NotEnoughInputs;
    std::optional<int> record;
    VehicleRecord vehicle;
    DerivedVehicleValues derived;
    VehicleDisplay display;          // the text of every value box
    VehicleTransferValues transfer;  // what the asking module is handed
    QString diagramCaption;          // "2000  GENERIC CARS  Generic Midsize Sedan    4 Door   SEDAN"
    DisplayFileValues displayFile;   // what the diagram is drawn from
};

LookupResult SolveLookup(const LookupCase& c, const VehicleDatabase& database);

// The plan dimensions the value boxes show (a value not shown, "N/A", is 0).
LookupDimensions ShownDimensions(const VehicleRecord& r, const DerivedVehicleValues& v);

}  // namespace molvane::daz
