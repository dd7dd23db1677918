#pragma once
// The card deck "LMTransfer.si5" with which the linear momentum window hands a solved
// collision to the collision simulation, and the crush steps behind it: each unit's
// centroid of damage from its crush file, turned into an offset from its centre of
// gravity, and the crush stiffness Kv from the energy the solved collision dissipates.
//
// Everything here formats copies at 2 decimals: the window's stored weights and the
// program's precision setting are never changed by a transfer.

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <array>

namespace molvane {
struct CrushVehicleData;
}  // namespace molvane

namespace molvane::lm {

inline const QString CollisionDeckFile = QStringLiteral("LMTransfer.si5");
inline constexpr const char* CollisionSimulationForm = "frmSMAC";
// Smaller crush files cannot hold the values the deck needs.
inline constexpr qint64 MinimumCrushFileBytes = 333;
inline constexpr int CardPlaces = 2;

inline const QString NoCrushFileMessage =
    QStringLiteral("No named PLENKA5 (.crs) file - use [Animation] interface to specify .crs files.");
// "File #2 "<name>" does not contain required information."
QString ShortCrushFileMessage(int unit, const QString& fileName);

// The damaged side of a crush vehicle: 1 Front, 2 Rear, 3 Right, 4 Left, 0 none.
int DamagedSideOf(const CrushVehicleData& v);

// The crush geometry of one unit, inches (offsets in feet).
struct UnitDamage {
    int pointCount = 0;                    // the highest point whose depth is 0 or more
    double area = 0;                       // in^2
    double across = 0, depth = 0;          // centroid: along the damage width from point 1, and deep
    double averageCrush = 0;               // area / damage width
    double lateral = 0, longitudinal = 0;  // centroid from the centre of gravity, ft
};
// Through the shared crush profile; a unit whose damage has no area keeps its centroid
// (and so its offsets) at 0.
UnitDamage DamageOf(const CrushVehicleData& v);

// 1 + tan^2 of the angle between the force and unit 2's damaged surface, kept in 1..2.
double ForceDirectionFactor(double approachAngleDifference, int unit2Side);

// Kv of each unit (lb/in^2) from the energy the collision dissipated between the
// closing and the separation speed (ft/s); 0 where it cannot be formed.
std::array<double, 2> StiffnessKv(const std::array<double, 2>& weights, const std::array<double, 2>& averageCrush,
                                  const std::array<double, 2>& damageWidths, double closingSpeed,
                                  double separationSpeed, double factor, double gravity);

// The nine fields of a unit's vehicle card (79 characters, before its card number).
QString VehicleCard(const CrushVehicleData& v, double weight, double gravity);
// The card of a unit without a crush file (80 characters, with its card number).
QString DefaultVehicleCard(int unit, double weight);

struct DeckUnit {
    double startX = 0, startY = 0;  // ft
    double heading = 0;             // degrees
    double speedMph = 0;
    QString vehicleCard;  // 79 characters, or the 80 of a default card
    double stiffness = 0;
};
struct DeckInput {
    std::array<DeckUnit, 2> units;
    QDateTime written;
    QString userName;
};
// The 27 lines of the deck.
QStringList CollisionDeckLines(const DeckInput& in);

}  // namespace molvane::lm
