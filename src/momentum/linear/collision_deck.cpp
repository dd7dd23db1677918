/*
 * Turns the crush and speeds of two vehicles into the fixed-column text cards of a collision deck.
 * DamageOf reduces a crush profile to area, mean crush and a damage centroid placed from the cg;
 * StiffnessKv turns weights, mean crush and speeds into one stiffness per unit. VehicleCard or
 * DefaultVehicleCard gives a unit's vehicle card. CollisionDeckLines only lays out what DeckInput
 * holds, so the caller must carry the other results into it first. No state is kept between calls.
 */
#include "momentum/linear/collision_deck.h"

#include <cmath>

#include "core/angles.h"
#include "core/card_deck.h"
#include "core/number_format.h"
#include "core/number_text.h"
#include "vehicles/outline/crush_profile.h"
#include "vehicles/outline/crush_vehicle_file.h"

namespace molvane::lm {

QString ShortCrushFileMessage(int unit, const QString& fileName) {
    // The file name goes in last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("File #%1 \"%2\" does not contain required information.").arg(unit).arg(fileName);
}

// Relies on the four side constants being consecutive from SurfaceFront to SurfaceLeft. Any other
// surface becomes 0, which DamageOf leaves without a position.
int DamagedSideOf(const CrushVehicleData& v) {
    return v.surface >= SurfaceFront && v.surface <= SurfaceLeft ? v.surface : 0;
}

UnitDamage DamageOf(const CrushVehicleData& v) {
    UnitDamage d;
    // Depths count from index 1, and the last one that is not negative sets the count: depths 3,
    // -1, 5 with negatives after them give 3 points, not 2.
    for (int k = 1; k <= CrushPointLimit; ++k)
        if (v.crush.depths[size_t(k)] >= 0) d.pointCount = k;
    CrushProfileInput in;
    in.crush = v.crush;
    in.pointCount = d.pointCount;
    in.damageWidth = v.damageWidth;
    in.method = CentroidMethod::Molvane;
    const CrushProfileResult r = ComputeCrushProfile(in);
    d.area = r.area;
    // The shared profile names the centroid's depth codX and its place across codY.
    if (r.codX && r.codY) {
        // Depth and place are taken together or not at all; with either missing, both keep their
        // initial values.
        d.depth = *r.codX;
        d.across = *r.codY;
    }
    // Zero width gives zero mean crush, for which StiffnessKv in turn reports zero stiffness.
    d.averageCrush = v.damageWidth != 0 ? d.area / v.damageWidth : 0;
    const double dw = v.damageWidth, off = v.damageOffset;
    switch (DamagedSideOf(v)) {
        case SurfaceFront:
            // The place across counts from one end of the damage, so dw / 2 moves it to the
            // middle: width 60, offset 0, across 30 gives lateral 0. Longitudinal is positive
            // ahead of the cg: 80 to the front less depth 8, over 12, is 6.
            d.lateral = (dw / 2 - off - d.across) / 12;
            d.longitudinal = (v.cgToFront - d.depth) / 12;
            break;
        case SurfaceRear:
            d.lateral = (dw / 2 - off - d.across) / 12;
            d.longitudinal = (v.cgToFront - v.vehicleLength + d.depth) / 12;
            break;
        case SurfaceRight:
            // Right is negative and left positive: vehicle width 72 and depth 12 give -2 here, +2
            // on the left.
            d.lateral = (d.depth - v.vehicleWidth / 2) / 12;
            d.longitudinal = (off + d.across - dw / 2) / 12;
            break;
        case SurfaceLeft:
            d.lateral = (v.vehicleWidth / 2 - d.depth) / 12;
            d.longitudinal = (off + d.across - dw / 2) / 12;
            break;
        default:
            break;
    }
    return d;
}

// Returns 1 + tan² of the angle, held to 1..2; the upper limit is reached at 45 degrees. An
// unknown side or a non-finite angle counts as 0 degrees and gives 1.
double ForceDirectionFactor(double approachAngleDifference, int unit2Side) {
    double a = 0;
    if (unit2Side == SurfaceFront || unit2Side == SurfaceRight || unit2Side == SurfaceLeft)
        a = std::fabs(90 - approachAngleDifference);
    else if (unit2Side == SurfaceRear)
        a = std::fabs(approachAngleDifference);
    if (!std::isfinite(a)) a = 0;
    // Into 0..90 by steps of 90, as many as it takes at once (a huge angle never loops).
    if (a > 90) a -= 90 * std::ceil((a - 90) / 90);
    const double t = std::tan(a / DegPerRad());
    double f = 1 + t * t;
    // Written as a negation so that NaN also ends up as 1.
    if (!(f >= 1)) f = 1;
    if (f > 2) f = 2;
    return f;
}

std::array<double, 2> StiffnessKv(const std::array<double, 2>& weights, const std::array<double, 2>& averageCrush,
                                  const std::array<double, 2>& damageWidths, double closingSpeed,
                                  double separationSpeed, double factor, double gravity) {
    std::array<double, 2> kv{0, 0};
    const double m1 = weights[0] / gravity, m2 = weights[1] / gravity;
    // The negated tests also reject NaN; both stiffnesses are then 0.
    if (!(m1 > 0 && m2 > 0) || !(factor > 0)) return kv;
    const double reduced = 0.5 * m1 * m2 / (m1 + m2);
    // Energy lost between closing and separation; a negative loss is taken as zero speed below.
    const double e = reduced * closingSpeed * closingSpeed - reduced * separationSpeed * separationSpeed;
    for (int u = 0; u < 2; ++u) {
        const double m = u == 0 ? m1 : m2;
        // Speed at which this unit's mass alone would carry the energy. With masses of 100 each,
        // closing 40, separation 0 and factor 1, e is 40000 and v is sqrt(800), about 28.28.
        const double v = e < 0 ? 0 : std::sqrt(e / factor * 2 / m);
        if (averageCrush[size_t(u)] == 0 || damageWidths[size_t(u)] == 0) continue;
        const double x = v * 12 / averageCrush[size_t(u)];
        const double k = x * x * weights[size_t(u)] / (386.4 * damageWidths[size_t(u)]);
        kv[size_t(u)] = std::isfinite(k) ? k : 0;
    }
    return kv;
}

QString VehicleCard(const CrushVehicleData& v, double weight, double gravity) {
    const double len = v.vehicleLength, wid = v.vehicleWidth, cgf = v.cgToFront;
    const double iz = (wid * wid + len * len - (len / 2 - cgf) * (len / 2 - cgf)) * (weight / (gravity * 12)) / 12;
    QString card = FormatCardField(v.cgToFrontAxle) + FormatCardField(v.wheelbase - v.cgToFrontAxle) +
                   FormatCardField((v.frontTrack + v.rearTrack) / 2) + FormatCardField(iz, 1) +
                   FormatCardField(weight) + FormatCardField(0) + FormatCardField(cgf) + FormatCardField(cgf - len) +
                   FormatCardField(wid / 2);
    // Cut or padded to 79 columns, leaving the 80th for the number CollisionDeckLines adds.
    return card.leftJustified(79, QLatin1Char(' '), true);
}

QString DefaultVehicleCard(int unit, double weight) {
    // Only the weight varies within a unit's card. It must fill exactly 8 columns, or the fixed
    // fields after it shift; the closing 4 or 5 is the card number in column 80.
    double w = weight;
    FormatDecimalsAt(w, CardPlaces);
    return (unit == 1 ? QStringLiteral("55.0    55.0    65.0    19679.5 ")
                      : QStringLiteral("55.0    55.0    65.0    29519.2 ")) +
           NumberText(w).trimmed().leftJustified(8, QLatin1Char(' '), true) +
           QStringLiteral("0.0     100.00  -100.0  37.50          ") + QString::number(unit == 1 ? 4 : 5);
}

namespace {

// The number ends in column 80 whatever its length: the fields are cut or padded to 79 columns for
// card 4, to 78 for card 13.
QString Card(const QStringList& fields, int number) {
    const QString n = QString::number(number);
    return fields.join(QString()).leftJustified(80 - int(n.size()), QLatin1Char(' '), true) + n;
}

}  // namespace

QStringList CollisionDeckLines(const DeckInput& in) {
    const QString stars(80, QLatin1Char('*'));
    QStringList l;
    l << stars << QStringLiteral("*LM Transfer Cardset File (Do not change any cards in this header section)")
      << QStringLiteral("*") + QString(79, QLatin1Char('-')) << QStringLiteral("*TITLE=LM Transfer:")
      << QStringLiteral("*SUBTITLE=360 LM Transfer:  ") + in.written.toString(QStringLiteral("hh:mm:ss")) +
             QStringLiteral("  ") + in.written.toString(QStringLiteral("MM-dd-yyyy"))
      << QStringLiteral("*VERSION=smacMO 2010v4") << QStringLiteral("*USER=") + in.userName
      << QStringLiteral("*IUNITS=DEFAULT") << QStringLiteral("*OUNITS=DEFAULT") << stars;
    l << QStringLiteral("0.0     4.0     0.001   0.001   0.001   0.01    0.0     2.0     2.0            1");
    for (int u = 0; u < 2; ++u) {
        const DeckUnit& d = in.units[size_t(u)];
        l << Card({FormatCardField(d.startX), FormatCardField(d.startY), FormatCardField(d.heading), FormatCardField(0),
                   FormatCardField(d.speedMph), FormatCardField(0)},
                  u + 2);
    }
    for (int u = 0; u < 2; ++u) {
        const QString& c = in.units[size_t(u)].vehicleCard;
        // A card of 80 columns, as DefaultVehicleCard makes, already has its number; a shorter one
        // gets 4 or 5 here.
        l << (c.size() >= 80 ? c.left(80) : Card({c.leftJustified(79, QLatin1Char(' '))}, u + 4));
    }
    l << QStringLiteral("-125    -125    -125    -125                                                   6")
      << QStringLiteral("-125    -125    -125    -125                                                   7")
      << QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                    8")
      << QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                    9")
      << QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                   10")
      << QStringLiteral(".5      0.0     0.0     0.0     0.0                                        1  10")
      << QStringLiteral("0.5     0.5     1.0     -1.0            0.0                                   11")
      << QStringLiteral(".5      0.0     0.0     0.0     0.0                                        1  11")
      << QStringLiteral("-50.0   0.0     50.0    0.0     0.7     0.7     0.0     0.0     -1.0          12");
    l << Card({FormatCardField(1), FormatCardField(0.1), FormatCardField(7.5), FormatCardField(5.0),
               FormatCardField(in.units[0].stiffness), FormatCardField(in.units[1].stiffness), FormatCardField(6.0),
               FormatCardField(0)},
              13);
    l << QStringLiteral("0.04606 1.7547-31.6711-5                                                      14")
      << QStringLiteral("0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0     0.0         9999");
    return l;
}

}  // namespace molvane::lm
