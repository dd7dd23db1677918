#pragma once
// What the look-up window shows of one vehicle: the values worked out from a record
// (weight distribution, centre of gravity, rear overhang, moments of inertia) and the
// text of every value box. The window always shows inches beside centimetres and
// pounds beside kilograms, whatever units are configured, at fixed precisions.

#include <QtCore/QString>
#include <cstdint>
#include <optional>

#include "vehicles/lookup/vehicle_database.h"

namespace molvane {

// The two texts of a value pair: inches or pounds, centimetres or kilograms.
struct PairText {
    QString first;   // " 186  in"
    QString second;  // " 472.4  cm"
};

// Value > 0: the value's number text and "  in", and the centimetres cut to `places`
// decimals and "  cm"; otherwise "N/A" in both.
PairText FormatLengthPair(double inches, int places);
// The same with "  lbs", pounds / 2.2045855 and "  kg".
PairText FormatWeightPair(double pounds, int places);

// Values worked out from a record.
struct DerivedVehicleValues {
    std::int16_t W = 0, Wf = 0, Wr = 0, L = 0;           // weights and overall length as shown
    QString weightDistribution = QStringLiteral("N/A");  // "59/41"
    double cgLongitudinal = 0;                           // d: forward of the rear axle, in
    int frontAxleToCg = 0;                               // a = Int(WB - d)
    int rearOverhang = 0;
    double yaw = 0, pitch = 0, roll = 0;  // lb-ft-sec^2
    double stabilityFactor = 0;
    double cgVertical = 0, cgLateral = 0;
};

// `carCoefficients`: the passenger-car regressions of the moments of inertia (the
// "Car" option selected); otherwise the light-truck ones.
DerivedVehicleValues DeriveVehicleValues(const VehicleRecord& r, bool carCoefficients);

// The text of every value box after a vehicle was chosen.
struct VehicleDisplay {
    QString startYear, endYear, specificYear;  // "1990", no leading blank
    QString make, model, doors, body;
    std::optional<QString> driveWheels;  // none: drive code outside its table
    QString weightDistribution;
    PairText curbWeight, frontWeight, rearWeight;
    PairText overallLength, overallWidth, overallHeight, wheelbase, windshieldBase;
    PairText frontOverhang, rearOverhang, frontTrack, rearTrack, frontBumper, rearBumper;
    QString frontTire, rearTire;  // "N/A" for a blank field
    QString stabilityFactor;      // "1.15", ".95"
    PairText cgLateral, cgVertical, cgLongitudinal;
    QString yaw, pitch, roll;  // "2090.00" or "N/A"
};

VehicleDisplay ShowVehicle(const VehicleRecord& r, const QString& selectedMake, int selectedYear, bool carCoefficients);

}  // namespace molvane
