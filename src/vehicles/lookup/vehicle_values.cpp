/*
 * Works out weight distribution, centre of gravity, rear overhang and moments of inertia from a
 * record, then formats them for display. ShowVehicle drives the work: DeriveVehicleValues computes
 * plain numbers, and the small formatters turn them into texts. A missing or out-of-range input
 * becomes 0 on the way, and the pair formatters show that as "N/A".
 */
#include "vehicles/lookup/vehicle_values.h"

#include <cmath>

#include "core/number_format.h"
#include "core/number_text.h"

namespace molvane {

namespace {

inline constexpr double PoundsPerKilogram = 2.2045855;

PairText FormatPair(double value, double secondValue, int places, const QString& firstUnit, const QString& secondUnit) {
    // Written as a negated test so that NaN gives "N/A" as well as zero and negative values.
    if (!(value > 0)) return {QStringLiteral("N/A"), QStringLiteral("N/A")};
    // Called for its effect on secondValue; the returned text is dropped. 186 in is 472.44 cm and
    // shows as 472.4. The first value is printed as it came, so callers shorten it themselves if
    // needed.
    FormatDecimalsAt(secondValue, places);
    return {NumberText(value) + firstUnit, NumberText(secondValue) + secondUnit};
}

QString Decimals(double value, int places) { return FormatDecimalsAt(value, places); }

QString TireText(const QString& field) {
    const QString t = field.trimmed();
    return t.isEmpty() ? QStringLiteral("N/A") : t;
}

// The regressions go below zero for light vehicles: a 1000 lb car has a yaw of 1030 - 1206 = -176,
// shown as "N/A".
QString InertiaText(double value) { return value > 0 ? Decimals(value, 2) : QStringLiteral("N/A"); }

}  // namespace

PairText FormatLengthPair(double inches, int places) {
    return FormatPair(inches, inches * 2.54, places, QStringLiteral("  in"), QStringLiteral("  cm"));
}

PairText FormatWeightPair(double pounds, int places) {
    return FormatPair(pounds, pounds / PoundsPerKilogram, places, QStringLiteral("  lbs"), QStringLiteral("  kg"));
}

DerivedVehicleValues DeriveVehicleValues(const VehicleRecord& r, bool carCoefficients) {
    DerivedVehicleValues v;
    // A weight or length beyond 16 bits turns into 0 here, so the conditions below treat it as
    // missing.
    v.W = LongAsInteger(r.curbWeight);
    v.Wf = LongAsInteger(r.frontWeight);
    v.Wr = LongAsInteger(r.rearWeight);
    v.L = LongAsInteger(r.overallLength);
    const int WB = r.wheelbase, OF = r.frontOverhang;
    // Guards the division; without both weights the distribution stays "N/A" and the distances
    // stay 0.
    if (v.Wf > 0 && v.W > 0) {
        // Converted to double first, as integer division would give 0. For 1900 of 3200 lb the
        // share is 59.375, cut to 59, and the rear gets the remainder, 41, so the two always add
        // up to 100.
        const int F = int(std::floor(double(v.Wf) / v.W * 100));
        v.weightDistribution = QString::number(F) + QLatin1Char('/') + QString::number(100 - F);
        // With a 107 in wheelbase, 0.59375 * 107 = 63.53 in ahead of the rear axle, which leaves
        // 43 in to the front axle after flooring.
        v.cgLongitudinal = double(v.Wf) / v.W * WB;
        v.frontAxleToCg = int(std::floor(WB - v.cgLongitudinal));
    }
    if (v.L > 0 && WB > 0 && OF > 0) v.rearOverhang = v.L - WB - OF;
    const double W = v.W;
    if (carCoefficients) {
        v.yaw = 1.03 * W - 1206;
        v.pitch = 0.99 * W - 1149;
        v.roll = 0.18 * W - 150;
    } else {
        v.yaw = 1.03 * W - 1343;
        v.pitch = 1.12 * W - 1657;
        v.roll = 0.22 * W - 235;
    }
    v.stabilityFactor = r.stabilityFactor / 1000.0;
    v.cgVertical = r.cgHeight / 100.0;
    v.cgLateral = r.overallWidth / 2.0;
    return v;
}

VehicleDisplay ShowVehicle(const VehicleRecord& r, const QString& selectedMake, int selectedYear,
                           bool carCoefficients) {
    const DerivedVehicleValues v = DeriveVehicleValues(r, carCoefficients);
    VehicleDisplay d;
    d.weightDistribution = v.weightDistribution;
    d.startYear = QString::number(r.startYear());
    d.endYear = QString::number(r.endYear());
    d.specificYear = QString::number(selectedYear);
    // Taken from the user's selection, not from the record; the selected year is likewise shown
    // without being checked against the record's span.
    d.make = selectedMake.trimmed();
    d.model = r.model.trimmed();
    d.doors = QString::number(r.doors);
    d.body = BodyStyleText(r.bodyCode);
    // Left unset for a code of 8 or more, so the caller can tell that apart from a text.
    if (r.driveCode < DriveWheelNames().size()) d.driveWheels = DriveWheelText(r.driveCode);

    // Weights and lengths to one decimal.
    d.curbWeight = FormatWeightPair(v.W, 1);
    d.frontWeight = FormatWeightPair(v.Wf, 1);
    d.rearWeight = FormatWeightPair(v.Wr, 1);
    d.overallLength = FormatLengthPair(v.L, 1);
    d.overallWidth = FormatLengthPair(r.overallWidth, 1);
    d.overallHeight = FormatLengthPair(r.overallHeight, 1);
    d.wheelbase = FormatLengthPair(r.wheelbase, 1);
    d.windshieldBase = FormatLengthPair(r.windshieldBase, 1);
    d.frontOverhang = FormatLengthPair(r.frontOverhang, 1);
    d.rearOverhang = FormatLengthPair(v.rearOverhang, 1);
    d.frontTrack = FormatLengthPair(r.frontTrack, 1);
    d.rearTrack = FormatLengthPair(r.rearTrack, 1);
    d.frontBumper = FormatLengthPair(r.frontBumperHeight, 1);
    d.rearBumper = FormatLengthPair(r.rearBumperHeight, 1);
    d.frontTire = TireText(r.frontTire);
    d.rearTire = TireText(r.rearTire);

    // The centre of gravity, stability and inertia to two decimals.
    d.stabilityFactor = Decimals(v.stabilityFactor, 2);
    d.cgLateral = FormatLengthPair(v.cgLateral, 2);
    d.cgVertical = FormatLengthPair(v.cgVertical, 2);
    // The quotient can have many decimals and the pair formatter does not shorten inches, so
    // 63.53125 is cut to 63.53 first. The lateral and vertical values need no such step: a half
    // and a hundredth fit two decimals.
    double cgl = v.cgLongitudinal;
    FormatDecimalsAt(cgl, 2);
    d.cgLongitudinal = FormatLengthPair(cgl, 2);
    d.yaw = InertiaText(v.yaw);
    d.pitch = InertiaText(v.pitch);
    d.roll = InertiaText(v.roll);
    return d;
}

}  // namespace molvane
