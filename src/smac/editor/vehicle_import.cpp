#include "smac/editor/vehicle_import.h"

#include <cmath>

#include "core/unit_factors.h"
#include "vehicles/exchange/exchange_file.h"
#include "vehicles/transfer/vehicle_transfer_files.h"

namespace molvane::smac {

namespace {

constexpr double MillimetresPerInch = 25.4;
constexpr double PoundsPerMassUnit = 32.2 * 12;  // lb per lb*s^2/in
// lb*s^2*in per kg*m^2, exactly as the deck's METRIC fields convert it.
constexpr double InertiaPerMetric = 1 / (unit::NPerLbf * unit::MPerIn);

enum Slot { A = 0, B, TR, FIZ, FMASS, PSIR, XF, XR, YS };

class Entering {
public:
    Entering(const ImportTarget& t, VehicleImport& out) : t_(t), out_(out) {}
    // Enters `value` (already in deck units) into slot k: false when it is no number.
    bool put(int k, double value) {
        FormatDecimalsAt(value, t_.places.places);
        if (!std::isfinite(value)) return false;
        if (k != FMASS || !t_.keepMass) out_.entries.push_back({VehicleField(t_.vehicle, k), value});
        shown_[k] = value;
        return true;
    }
    bool length(int k, double inches) { return put(k, metric() ? inches * MillimetresPerInch : inches); }
    bool inertia(double lbFtS2) {
        const double v = lbFtS2 * 12;
        return put(FIZ, metric() ? v / InertiaPerMetric : v);
    }
    bool mass(double weight) {
        if (!std::isfinite(weight)) return false;
        double m = weight;
        if (t_.units == DeckUnitSystem::Original) m = weight / PoundsPerMassUnit;
        if (t_.units == DeckUnitSystem::Metric) m = weight / unit::LbPerKg;
        // A linear momentum deck keeps its masses: the weight is read, not entered.
        if (t_.keepMass) return true;
        return put(FMASS, m);
    }
    double shown(int k) const { return shown_[k]; }

private:
    bool metric() const { return t_.units == DeckUnitSystem::Metric; }
    const ImportTarget& t_;
    VehicleImport& out_;
    double shown_[9]{};
};

}  // namespace

VehicleImport ImportFromDatabase(const SmacTransfer& t, const ImportTarget& target) {
    VehicleImport out;
    out.description = t.description;
    Entering e(target, out);
    const int order[] = {A, B, TR, FIZ, FMASS, XF, XR, YS};
    for (std::size_t i = 0; i < t.numbers.size() && i < std::size(order); ++i) {
        const int k = order[i];
        const double v = t.numbers[i];
        const bool ok = k == FIZ ? e.inertia(v) : k == FMASS ? e.mass(v) : e.length(k, v);
        if (!ok) break;
    }
    return out;
}

VehicleImport ImportFromExchange(const ExchangeDimensions& d, const ImportTarget& target) {
    VehicleImport out;
    out.description = d.name;
    Entering e(target, out);
    if (!d.weight || !e.mass(*d.weight)) return out;
    if (!d.complete()) return out;
    // The derived lengths are worked out in inches and converted as they are entered.
    const double b = d.axleShare, a = d.wheelbase - b;
    const double xf = a + d.frontOverhang, xr = d.length - xf;
    if (!e.length(YS, *d.width) || !e.length(B, b) || !e.length(A, a) || !e.put(PSIR, 0) || !e.length(XF, xf) ||
        !e.length(XR, xr))
        return out;
    if (!d.tracks) return out;
    if (!e.length(TR, ((*d.tracks)[0] + (*d.tracks)[1]) / 2)) return out;
    // A width beyond twice the track is taken for the full width of a twin-track
    // vehicle: half of it is entered.
    if (2 * std::fabs(e.shown(TR)) < e.shown(YS)) e.put(YS, e.shown(YS) / 2);
    if (d.yawInertia) e.inertia(*d.yawInertia);
    return out;
}

}  // namespace molvane::smac
