#pragma once
// The hydroplaning case: the speed at which a tire starts to hydroplane on a wet
// road, from its inflation pressure and the shape of its footprint, by five formulae
// (NASA/Horne spin-down and spin-up, Horne truck, Horne linear car, Navin linear).
// The footprint length may come from the two tire diameters and the aspect ratio
// from the footprint's width and length. Everything here is pure.

#include <QtCore/QString>
#include <array>
#include <optional>
#include <vector>

#include "core/iteration_table.h"
#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::h2o {

// The window's control indices (its Label array), named once.
inline constexpr int Pressure = 1, AspectRatio = 2, Width = 3, Length = 4, DiameterH = 5, DiameterV = 6;
inline constexpr int FirstCell = 7, LastCell = 14, RangePercent = 15;
// The rows of the analysis menu: Minimum and Maximum of each tire variable.
enum MenuRow { PressureRow = 1, AspectRow, WidthRow, LengthRow, MenuRows = LengthRow };
constexpr int RowCell(int r) { return 2 * r + 5; }

// The five formulae, numbered as the analysis' formula choice.
enum Formula { NasaSpinDown = 1, NasaSpinUp, HorneTruck, HorneCar, Navin };

struct H2oCase {
    Quantity pressure;                            // psi
    Quantity aspectRatio;                         // footprint width / length
    Quantity width, length;                       // footprint, in
    Quantity diameterH, diameterV;                // tire diameters, in
    bool normalWear = true;                       // false: bald tires (NASA/Horne spin-up)
    std::array<MenuCells, MenuRows + 1> cells{};  // Minimum, Maximum by MenuRow (element 0 unused)
    Quantity rangePercent;
};

// The speed (ft/s) of one formula for a pressure and an aspect ratio; nullopt when it
// cannot be formed (a pressure not above 0, an aspect ratio that makes the truck
// formula's root fail).
std::optional<double> FormulaSpeed(Formula f, double pressure, double aspectRatio);

// The footprint length (in) of a tire of horizontal diameter h loaded to the vertical
// diameter v: the chord at the depth h - v. 0 when v is not below h.
double FootprintLength(double h, double v);

struct H2oResult {
    // Solved: the pressure is above 0 (the NASA/Horne speed stands). The other speeds
    // are blank where their formula fails.
    SolveStatus status = SolveStatus::NotEnoughInputs;
    Quantity pressure;     // in use
    Quantity aspectRatio;  // in use: from width and length when both are above 0
    bool aspectFromFootprint = false;
    Quantity derivedLength;            // from the diameters, when both are above 0
    bool diameterError = false;        // the vertical diameter is larger than the horizontal one
    QString message;                   // what the message line says
    Quantity nasa, truck, car, navin;  // ft/s
    QString nasaTitle;                 // "NASA-Horne (A/C Spin-Down)"
    std::array<QString, 20> formula;   // the formula panel, LabelF(0..19)
    std::vector<FieldNote> notes;
    bool solved() const { return status == SolveStatus::Solved; }
};

H2oResult SolveH2o(const H2oCase& c, const Settings& s);

}  // namespace molvane::h2o
