#pragma once
// The ".p2d" case file: line 1 the format marker 2000, line 2 the forty values of the
// window by input number in print zones (the eighteen inputs, value 19, the range and
// interval percentages, values 22 to 24, the menu's Minimum and Maximum of f, Dt, Pcg
// and A, their Intervals, values 37 to 40), in internal units; a blank input is the
// blank marker. No line end follows the last value. The formula variants, the authors
// left out and the braking box are not kept.
//
// And the hand-over of the authors' speeds to the range window ("PED.rmc").

#include <vector>

#include "vault/ped_vault/ped_vault_model.h"

namespace molvane::rmc {
struct RangeHandOver;
}  // namespace molvane::rmc

namespace molvane {
class CaseReader;
class CaseWriter;
}  // namespace molvane

namespace molvane::p2d {

void WriteP2dFile(CaseWriter& w, const PedVaultCase& c);
// Reads as far as the file goes, every value at full precision. A range percentage
// that is blank or above 100 reads as 5, an interval percentage that is blank or above
// 200 as 1.
void ReadP2dFile(CaseReader& r, PedVaultCase& c);
// The forty values of line 2 in file order.
std::vector<const Quantity*> P2dFields(const PedVaultCase& c);
// Every input blank, the unshown values at 0; the choices are left as they are.
void ResetP2dCase(PedVaultCase& c);

inline constexpr const char* RangeFileName = "PED.rmc";
// The speeds of the authors that take part and have one, in the primary unit as
// shown, in author order; an author left out or without a speed is not sent.
rmc::RangeHandOver P2dRangeHandOver(const PedVaultResult& r);

}  // namespace molvane::p2d
