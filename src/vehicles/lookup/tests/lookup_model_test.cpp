/*
 * Solves look-up cases against a small database built in memory, with no window involved. Picked
 * gives a case in which every choice is made, and the tests change one input at a time to reach
 * the solved, incomplete and unsolvable outcomes. The last test goes below the solver, from a
 * record to its derived values to the dimensions handed on.
 */
#include "vehicles/lookup/lookup_model.h"

#include <gtest/gtest.h>

#include "vehicles/lookup/tests/vehicle_fixture.h"

namespace molvane::daz {
namespace {

LookupCase Picked(int year, bool car) {
    LookupCase c;
    c.make = "TESTMAKE";
    c.makeText = "TESTMAKE";
    c.year = year;
    c.yearText = QString::number(year);
    c.carCoefficients = car;
    // Vehicles start at record 2, because record 1 of the database is never a vehicle.
    c.modelRecord = 2;
    c.modelItemText = "Test Midsize    4 Door   SEDAN";
    return c;
}

TEST(LookupModelTest, PickedVehicleGivesItsValuesTransferAndDisplayFile) {
    const VehicleDatabase db(test::DatabaseBytes({test::MidsizeSedan()}));
    const LookupResult r = SolveLookup(Picked(1994, true), db);
    ASSERT_EQ(r.status, SolveStatus::Solved);
    EXPECT_EQ(r.record, 2);
    EXPECT_EQ(r.display.curbWeight.second, " 1451.5  kg");
    EXPECT_EQ(r.display.yaw, "2090.00");  // the passenger-car regression
    EXPECT_EQ(r.transfer.a, 43);
    EXPECT_EQ(r.diagramCaption, "1994  TESTMAKE  Test Midsize    4 Door   SEDAN");
    // 107 * (1 - 1900 / 3200) is 43.46875: the display file keeps the fraction, while the transfer
    // above carries 43.
    EXPECT_DOUBLE_EQ(r.displayFile.frontAxleToCg, 107 * (1 - 1900.0 / 3200));
    EXPECT_DOUBLE_EQ(r.displayFile.frontBumperToCg, 36 + 107 * (1 - 1900.0 / 3200));
    EXPECT_EQ(SolveLookup(Picked(1994, false), db).display.yaw, "1953.00");  // light truck
}

TEST(LookupModelTest, NothingPickedOrAModelOutsideTheYearGivesNoVehicle) {
    const VehicleDatabase db(test::DatabaseBytes({test::MidsizeSedan()}));
    LookupCase none = Picked(1994, false);
    none.modelRecord.reset();
    EXPECT_EQ(SolveLookup(none, db).status, SolveStatus::NotEnoughInputs);
    // The fixture's vehicle runs from 1990 to 1998, so record 2 exists but does not match 1980.
    const LookupResult outside = SolveLookup(Picked(1980, false), db);
    EXPECT_EQ(outside.status, SolveStatus::NoSolution);
    EXPECT_FALSE(outside.record.has_value());
    LookupCase beyond = Picked(1994, false);
    beyond.modelRecord = 99;  // no such record
    EXPECT_EQ(SolveLookup(beyond, db).status, SolveStatus::NoSolution);
}

TEST(LookupModelTest, ShownDimensionsCountValuesNotShownAsZero) {
    VehicleRecord r = test::MidsizeSedan();
    r.frontOverhang = 0;
    r.curbWeight = 40000;  // beyond what a box shows
    const LookupDimensions d = ShownDimensions(r, DeriveVehicleValues(r, false));
    EXPECT_EQ(d.frontOverhang, 0);
    EXPECT_EQ(d.curbWeight, 0);
    EXPECT_EQ(d.frontWeight, 1900);
    EXPECT_EQ(d.wheelbase, 107);
}

}  // namespace
}  // namespace molvane::daz
