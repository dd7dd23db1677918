/*
 * Builds filled-in SMAC cases and a fixed deck header, so that tests can compare written cards
 * with known text. Each case starts from NewSmacCase and takes its numbered fields through
 * StoreCardField, in the units the case has at that moment, while table rows, damage codes and
 * switches are set on it directly. Cases are returned by value, so a test can change its own
 * without touching another's.
 */
#pragma once
// Cases the SMAC tests share, entered field by field as a user would type them.

#include <QtCore/QDateTime>
#include <initializer_list>
#include <utility>

#include "smac/deck/deck_units.h"
#include "smac/deck/deck_writer.h"
#include "smac/deck/smac_model.h"

namespace molvane::smac::cases {

// Stores shown values in the case's own units (CardValues, then DeckValues).
inline void Enter(SmacCase& c, std::initializer_list<std::pair<int, double>> values) {
    for (const auto& [i, v] : values) StoreCardField(c, i, v);
}

// Both bounds are included: 47 to 50 stores four fields.
inline void Fill(SmacCase& c, int first, int last, double v) {
    for (int i = first; i <= last; ++i) StoreCardField(c, i, v);
}

// The intersection collision in the engine's own units: vehicle 1 eastbound at 30 mph
// into vehicle 2 northbound at 20 mph, 3 s at 0.001 s steps.
inline SmacCase IntersectionCase() {
    SmacCase c = NewSmacCase();
    // Must come before the values are entered, which are then taken as engine units: 528 is in/s
    // here, the 30 mph of vehicle 1. Entered first, they would count as values of the earlier unit
    // system and be converted.
    ChangeDeckUnits(c, DeckUnitSystem::Original);
    Enter(c, {{1, 0},      {2, 3},     {3, .001},  {4, .001}, {5, .001}, {6, .01},   {7, 17.6}, {8, .5},
              {17, -360},  {21, 528},  {24, -160}, {25, 90},  {27, 352}, {29, 45},   {30, 60},  {31, 60},
              {32, 20000}, {33, 7.76}, {35, 90},   {36, 105}, {37, 70},  {38, 50},   {39, 55},  {40, 62},
              {41, 25000}, {42, 9.06}, {44, 95},   {45, 110}, {46, 74},  {69, 1200}, {71, .7},  {74, 10},
              {75, 1},     {76, 5},    {77, 10},   {78, 40},  {79, 40},  {80, .5}});
    Fill(c, 47, 54, -8594.36);
    for (int t = 1; t <= WheelTableCount; ++t) {
        // The field number steps by three per table: 57 for table 1, 66 for table 4. The row list
        // below is set to match this count.
        StoreCardField(c, 54 + 3 * t, 1);  // one entry
        c.table(t).entries = {WheelEntry{}};
    }
    return c;
}

// A two-vehicle case in DEFAULT units that fills every card a project deck can carry.
inline SmacCase FullDefaultCase() {
    SmacCase c = NewSmacCase();
    c.Subtitle = QStringLiteral("Intersection, two vehicles");
    // Differs from the deck's own DEFAULT units, so the IUNITS and OUNITS header lines carry
    // different words.
    c.OutputUnits = DeckUnitSystem::Original;
    // Fields 9 to 12 add up to 2.11, not 0, which brings out the second card 1.
    Enter(c,
          {{1, 0},      {2, 2.5},   {3, .01}, {4, .001}, {5, .005},  {6, .05},    {7, 1},      {8, .5},     {9, .5},
           {10, .01},   {11, 1.5},  {12, .1}, {17, -30}, {18, 1.5},  {19, 0},     {20, 0},     {21, 30},    {22, 0},
           {23, 0},     {24, -20},  {25, 90}, {26, 5},   {27, 20},   {28, -1.25}, {29, 45.5},  {30, 60},    {31, 60},
           {32, 20000}, {33, 3000}, {34, 0},  {35, 90},  {36, 105},  {37, 70},    {38, 50},    {39, 55.25}, {40, 62},
           {41, 25000}, {42, 3500}, {43, 1},  {44, 95},  {45, 110},  {46, 74},    {55, 0},     {56, 1},     {57, 3},
           {58, 0},     {59, 0},    {60, 1},  {61, 0},   {62, 1},    {63, .25},   {64, 0},     {65, 0},     {66, 1},
           {67, -50},   {68, 0},    {69, 50}, {70, 0},   {71, .7},   {72, .5},    {73, .001},  {74, 10},    {75, 1},
           {76, 5},     {77, 10},   {78, 40}, {79, 45},  {80, .5},   {84, .05},   {88, 40},    {89, -2.5},  {90, 0},
           {91, 4},     {92, 8},    {93, 8},  {94, 4},   {95, 0},    {97, 60},    {98, 0},     {99, 1},     {100, 2},
           {101, 3},    {102, 4},   {103, 5}, {104, 6},  {105, 20},  {106, 10.5}, {107, 45},   {108, 0},    {110, 30},
           {111, -5},   {112, 180}, {113, 0}, {129, 1},  {133, 2.5}, {137, 1.1},  {147, 1.05}, {148, 1.1},  {165, -2},
           {166, 0},    {167, 0},   {168, 0}, {170, 0},  {171, -2},  {172, 90},   {173, 0}});
    Fill(c, 47, 50, -150);
    Fill(c, 51, 54, -160);
    // Vehicle 1 has no side chosen, so its typed code is the one written.
    c.CdcCodes = {QStringLiteral("12FDEW3 "), QStringLiteral("03R     ")};
    c.DamageSides = {DamageSide::None, DamageSide::Right};
    // Three rows, as field 57 says: card 8 comes out four times, header included.
    c.table(1).entries = {{0, -.5, -.5, 0, 0}, {.5, -.75, -.75, -.25, -.25}, {1, 0, 0, 0, 0}};
    c.table(2).entries = {{0, 0, 0, 0, 0}};
    // With this switch field 63 holds the step between rows, .25, instead of their number.
    c.table(3).timeInterval = true;
    c.table(3).entries = {{0, 0, 0, 0, 0}, {.25, 2.5, 2.5, 0, 0}, {.5, 5, 5, 0, 0}, {.75, 2.5, 2.5, 0, 0}};
    // A table switched off still writes its row, so card 11 appears twice.
    c.table(4).tableOff = true;
    c.table(4).entries = {{0, 0, 0, 0, 0}};
    c.Mirror = false;
    c.FMovie = true;
    c.EndOptions.NOTIRE = 1;
    c.EndOptions.TMOD = 0;
    c.EndOptions.IRDUMP = 0;
    c.EndOptions.IOPT3 = 2;
    c.EndOptions.IDUMP4 = 1;
    c.EndOptions.IOPTHP = 1;
    c.EndOptions.IND1 = .5;
    c.EndOptions.IND2 = 1.5;
    return c;
}

inline DeckHeader TestHeader() {
    DeckHeader h;
    h.dialogFileName = QStringLiteral("/home/user/cases/crash.si5");
    h.title = QStringLiteral("crash");
    h.userName = QStringLiteral("tester");
    // A fixed time, because the USER header line prints it.
    h.written = QDateTime(QDate(2026, 12, 17), QTime(10, 11, 12));
    return h;
}

}  // namespace molvane::smac::cases
