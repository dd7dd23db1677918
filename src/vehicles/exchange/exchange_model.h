#pragma once
// The exchange-files window's controls named once, its case (the vehicle button
// pressed, the diagram's size) and what the diagram is drawn from.

#include "vehicles/exchange/exchange_file.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::as {

// The buttons (CommandAS): the outside program, the vehicles 1 to 6, the diagram.
enum Button : int { StartProgramButton = 0, FirstVehicleButton = 1, DiagramButton = ExchangeFileCount + 1 };
inline constexpr int LastVehicleButton = ExchangeFileCount;

// The panels (Frame).
enum Panel : int { ButtonPanel = 0, DescriptivePanel = 1, DataPanel = 2 };

// The value labels (Label), one an item: label j shows item j + 1.
enum Item : int {
    FirstItem = 2,
    ModelYear = 2,
    Manufacturer = 3,
    Model = 4,
    Doors = 5,
    BodyStyle = 6,
    CurbWeight = 7,
    FrontAxlePercent = 8,
    RearAxlePercent = 9,
    DriveAxle = 10,
    Length = 11,
    Width = 13,
    Wheelbase = 14,
    FrontOverhang = 15,
    FrontTrack = 17,
    RearTrack = 18,
    Transmission = 19,
    LastItem = ExchangeLastShownItem - 1,
};
// Items shown in the descriptive panel, with the button's colour behind them.
bool IsDescriptiveItem(int item);

struct ExchangeCase {
    int vehicle = 0;      // the vehicle button last pressed; 0: none
    int diagramSize = 5;  // the slider: 5 drawing units a foot per step
};

// The display file of the vehicle shown: its dimensions as the labels show them.
DisplayFileValues ExchangeDisplayValues(const ExchangeVehicle& shown, const QString& vehicleName);

}  // namespace molvane::as
