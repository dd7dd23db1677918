/*
 * Turns vehicle records into the stored byte layout, so a test can hand the result straight to a
 * VehicleDatabase.
 */
#pragma once
// Small databases for the look-up tests, built record by record.

#include "vehicles/lookup/vehicle_database.h"

namespace molvane::test {

// The figures agree with each other: 1900 + 1300 = 3200 lb, and 186 - 107 - 36 leaves a rear
// overhang of 43 in.
inline VehicleRecord MidsizeSedan() {
    VehicleRecord r;
    r.make = "TESTMAKE";
    r.firstYear = 90;
    r.lastYear = 98;
    r.model = "Test Midsize";
    r.frontTire = "215/60R16";
    r.rearTire = "";
    r.doors = 4;
    r.bodyCode = 0;
    r.driveCode = 1;
    r.curbWeight = 3200;
    r.frontWeight = 1900;
    r.rearWeight = 1300;
    r.overallLength = 186;
    r.overallWidth = 71;
    r.overallHeight = 57;
    r.wheelbase = 107;
    r.frontOverhang = 36;
    r.frontTrack = 61;
    r.rearTrack = 60;
    r.frontBumperHeight = 20;
    r.rearBumperHeight = 21;
    r.windshieldBase = 40;
    r.stabilityFactor = 1150;
    r.cgHeight = 2150;
    return r;
}

// Searches by make start at record 2, so a filler takes record 1 and vehicles[0] becomes record 2.
inline QByteArray DatabaseBytes(const std::vector<VehicleRecord>& vehicles) {
    VehicleRecord header;
    header.make = "HEADER";
    QByteArray bytes = EncodeVehicleRecord(header);
    for (const auto& v : vehicles) bytes += EncodeVehicleRecord(v);
    return bytes;
}

}  // namespace molvane::test
