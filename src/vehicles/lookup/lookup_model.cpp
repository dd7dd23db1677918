/*
 * Solves the look-up window's case: the user's picks are matched to one record, and from it come
 * the value boxes, the transfer values and the diagram's display file. The derived values are
 * worked out early, since the transfer values and the display file are built from them.
 */
#include "vehicles/lookup/lookup_model.h"

namespace molvane::daz {

namespace {

// A box shows a value only when it is above 0 ("N/A" otherwise).
double Shown(double value) { return value > 0 ? value : 0; }

}  // namespace

LookupDimensions ShownDimensions(const VehicleRecord& r, const DerivedVehicleValues& v) {
    LookupDimensions d;
    d.wheelbase = Shown(r.wheelbase);
    d.length = Shown(v.L);
    d.width = Shown(r.overallWidth);
    d.frontTrack = Shown(r.frontTrack);
    d.rearTrack = Shown(r.rearTrack);
    d.curbWeight = Shown(v.W);
    d.frontWeight = Shown(v.Wf);
    d.frontOverhang = Shown(r.frontOverhang);
    return d;
}

LookupResult SolveLookup(const LookupCase& c, const VehicleDatabase& database) {
    LookupResult out;
    // With no model picked the status stays NotEnoughInputs and the rest of the result keeps its
    // defaults.
    if (!c.modelRecord) return out;
    const auto chosen = database.record(*c.modelRecord);
    const MakeRecords make = database.FindMakeRecords(c.make);
    // The picked record says which model to look for; the vehicle found for the picked year may be
    // another record, so everything below reads *found, not the pick.
    const auto found = chosen ? database.FindVehicle(make, c.year, *chosen) : std::nullopt;
    if (!found) {
        out.status = SolveStatus::NoSolution;
        return out;
    }
    out.record = *found;
    out.vehicle = *database.record(*found);
    out.derived = DeriveVehicleValues(out.vehicle, c.carCoefficients);
    out.display = ShowVehicle(out.vehicle, c.make, c.year, c.carCoefficients);
    out.transfer = TransferValuesOf(out.vehicle, out.derived, c.year, c.make, c.yearText, c.makeText, c.modelItemText);
    out.diagramCaption = c.yearText + QStringLiteral("  ") + c.makeText + QStringLiteral("  ") + c.modelItemText;
    out.displayFile = DisplayValuesFromLookup(ShownDimensions(out.vehicle, out.derived), out.diagramCaption);
    out.status = SolveStatus::Solved;
    return out;
}

}  // namespace molvane::daz
