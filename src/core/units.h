#pragma once
// Conversions between the units the user chose and the fixed internal units every
// computation works in: speed ft/s; length ft or in; weight lb; force lbf; energy
// ft*lbf; pressure psi; temperature F; acceleration as a factor of g; moment of
// inertia lb*ft*s^2; stiffness lbf/in and lbf/in^2; illuminance foot-candles.
//
//  - In routines convert a typed value in place into its internal unit.
//  - Fmt routines show an internal value in the configured unit (see Shown).
//    `previousText` is what the text held before: when no option of the group is
//    set, the number is shown unconverted in front of it.
//  - Lbl routines give the configured unit's label, or `previous` when no option
//    of the group is set.
// Options of a group are tested one after another, each on its own: with two set
// (invalid settings), the later one wins.

#include <QtCore/QString>

#include "core/number_format.h"
#include "core/unit_factors.h"

namespace molvane {

struct Settings;

// ---- Input routines: typed value -> internal unit, in place -------------------
void InSpeed(double& v, const Settings& s);               // primary speed unit -> ft/s
void InSpeedPerSecond(double& v, const Settings& s);      // m/s (primary m/s or K/H) -> ft/s
void InAccel(double& v, const Settings& s);               // factor or rate -> factor of g
void InWeight(double& v, const Settings& s);              // kg -> lb
void InForce(double& v, const Settings& s);               // N -> lbf
void InMomentOfInertia(double& v, const Settings& s);     // kg*m^2 -> lb*ft*s^2
void InLengthFt(double& v, const Settings& s);            // m -> ft
void InLengthToFeet(double& v, const Settings& s);        // in or cm -> ft
void InLengthIn(double& v, const Settings& s);            // cm -> in
void InIdentity(double& v, const Settings& s);            // unchanged
void InPathMetric(double& v, const Settings& s);          // lux -> foot-candles
void InTemperature(double& v, const Settings& s);         // C -> F
void InPressure(double& v, const Settings& s);            // bar -> psi
void InStiffnessPerLength(double& v, const Settings& s);  // -> lbf/in
void InStiffnessPerArea(double& v, const Settings& s);    // -> lbf/in^2
// Energy in ft*lbf; the typed value is left alone (windows keep it as the
// register of the second result and of the last display value).
double InEnergy(double v, const Settings& s);
// Whatever the settings: metres to feet, km/h to ft/s.
double MetersToFeetR(double v);
double KmhToFpsR(double v);

// ---- Display routines ----------------------------------------------------------
Shown FmtSpeedPrimary(double v, const Settings& s, const QString& previousText = {});
Shown FmtSpeedSecondary(double v, const Settings& s, const QString& previousText = {});
Shown FmtSpeedPrimaryPerSecond(double v, const Settings& s, const QString& previousText = {});
Shown FmtSpeedSecondaryPerSecond(double v, const Settings& s, const QString& previousText = {});
Shown FmtSpeedFps(double v, const Settings& s, const QString& previousText = {});
Shown FmtSpeedMph(double v, const Settings& s, const QString& previousText = {});
Shown FmtMomentum(double v, const Settings& s, const QString& previousText = {});
Shown FmtAccel(double v, const Settings& s, const QString& previousText = {});
Shown FmtAccelPrimary(double v, const Settings& s, const QString& previousText = {});
Shown FmtAccelSecondary(double v, const Settings& s, const QString& previousText = {});
Shown FmtAccelSecondaryDist(double v, const Settings& s, const QString& previousText = {});
Shown FmtWeight(double v, const Settings& s, const QString& previousText = {});
Shown FmtWeightLbs(double v, const Settings& s, const QString& previousText = {});
Shown FmtForce(double v, const Settings& s, const QString& previousText = {});
Shown FmtMass(double v, const Settings& s, const QString& previousText = {});
// Shown at one decimal place; afterwards the precision in force is DecimalPlaces.
Shown FmtMomentOfInertia(double v, const Settings& s, const QString& previousText = {});
Shown FmtLengthFt(double v, const Settings& s, const QString& previousText = {});
Shown FmtLengthLabelOnly(double v, const Settings& s, const QString& previousText = {});
Shown FmtFeetAsInches(double v, const Settings& s, const QString& previousText = {});
Shown FmtLengthIn(double v, const Settings& s, const QString& previousText = {});
Shown FmtLengthInOnly(double v, const Settings& s, const QString& previousText = {});
Shown FmtArea(double v, const Settings& s, const QString& previousText = {});
Shown FmtTemperature(double v, const Settings& s, const QString& previousText = {});
Shown FmtPressure(double v, const Settings& s, const QString& previousText = {});
Shown FmtEnergy(double v, const Settings& s, const QString& previousText = {});
// Label only: text is the label alone; display and value are the converted value,
// not truncated.
Shown FmtMassPerLength(double v, const Settings& s, const QString& previousText = {});
Shown FmtStiffnessPerLength(double v, const Settings& s, const QString& previousText = {});
Shown FmtStiffnessPerArea(double v, const Settings& s, const QString& previousText = {});

// ---- Label routines --------------------------------------------------------------
QString LblSpeedPrimary(const Settings& s, const QString& previous = {});
QString LblSpeedSecondary(const Settings& s, const QString& previous = {});
QString LblAccelPrimary(const Settings& s, const QString& previous = {});
QString LblAccelSecondary(const Settings& s, const QString& previous = {});
QString LblWeight(const Settings& s, const QString& previous = {});
QString LblLengthFt(const Settings& s, const QString& previous = {});
QString LblLengthIn(const Settings& s, const QString& previous = {});
QString LblPressure(const Settings& s, const QString& previous = {});
QString LblTemperature(const Settings& s, const QString& previous = {});
QString LblEnergy(const Settings& s, const QString& previous = {});
// The unit of a grade or a bank typed as a rise over a run (a tangent), whatever the
// settings: it names the ratio and shows that a 5 % grade is typed as .05. It reads
// as an instruction, never as an equation the typed value might seem to answer.
inline QString LblRiseOverRun() { return QStringLiteral("rise/run (.05 for 5 %)"); }

}  // namespace molvane
