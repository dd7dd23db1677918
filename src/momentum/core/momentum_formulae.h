#pragma once
// The formula panel of the linear momentum window as text: each impact speed as a
// fraction in symbols, with the numbers put in, and computed. Text builders only:
// they take the solve's numbers in internal units, show them in the configured
// units at the display precision, and change nothing.
//
// The panel has two columns of lines 0..9 (F1 and F2). Lines 1-3 hold the fraction
// in symbols (numerator, rule, denominator), 4-6 with the numbers put in, 7-9
// computed; line 0 of F2 holds one more numerator line where a formula needs it, and
// line 4 of F2 also holds the notices of cases without a formula. In the plane case
// F1 holds V2 and F2 holds V1; in the inline cases F1 holds V1 and F2 holds V2.

#include <QtCore/QString>
#include <array>

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::momentum {

struct FormulaPanel {
    std::array<QString, 10> F1;  // LabelF1(0..9); line 0 unused
    std::array<QString, 10> F2;  // LabelF2(0..9)
};

inline const QString FragmentedNotice = QStringLiteral("Expandable Algotithm - Unavailable on Fragmented Vehicles");
inline const QString EbsNotice = QStringLiteral("Iteration Algorithm - Unavailable for Inline Collisions using EBS");

// The number as a formula shows it: cut to the display precision, no blanks, no
// zero before the point (".5", "-3.25", "0").
QString FormulaNumber(double value, const Settings& s);
// `head` followed by hyphens up to `length` characters (82 for the symbol and
// number rules, 79 for the result rules).
QString FormulaRule(const QString& head, int length);

// Plane case, one fragment a unit. Speeds ft/s, weights lb, angles internal degrees.
struct PlaneFormulaInput {
    double v3 = 0, v4 = 0;            // PostImpactSpeeds(1), (2)
    double w1 = 0, w2 = 0;            // UnitWeight1, UnitWeight2
    double a3 = 0, a4 = 0;            // SolverExitAngles(1), (2)
    double solverApproachAngle2 = 0;  // the direction of unit 2 is this - 180
    double v1 = 0, v2 = 0;            // ImpactSpeed1, ImpactSpeed2 as just solved
    bool knownV2 = false;             // V2 was given: F1 shows "OVERRIDE"
};
FormulaPanel PlaneFormulae(const PlaneFormulaInput& in, const Settings& s);

// The notice of a plane case with fragments (more than two exit vehicles in use).
FormulaPanel FragmentedFormulae();

// Common-velocity case (inline EBS without both barrier speeds); v is V' (= V1 = V2).
struct CommonVelocityFormulaInput {
    double v3 = 0, v4 = 0;  // PostImpactSpeeds(1), (2)
    double w1 = 0, w2 = 0;  // UnitWeight1, UnitWeight2
    double v = 0;
};
FormulaPanel CommonVelocityFormulae(const CommonVelocityFormulaInput& in, const Settings& s);

// Every other solve with "Inline Collision (EBS)" ticked: the notice alone. Put over
// another panel, it replaces line 4 of F2 only.
FormulaPanel EbsFormulae();

// Inline V' case, from the values the inline Accept kept.
struct InlineFormulaInput {
    double closingSpeed = 0;  // InlineClosingSpeed
    double commonSpeed = 0;   // InlineCommonSpeed
    double deltaV1 = 0;       // InlineDeltaV1
    double energy = 0;        // InlineEnergy, ft*lbf (shown unconverted)
    double w1 = 0, w2 = 0;    // InlineWeight1, InlineWeight2, lb (shown unconverted)
    double v1 = 0, v2 = 0;    // ImpactSpeed1, ImpactSpeed2
    bool hasDeltaV1 = false;  // the "DeltaV1" caption is not empty
    bool hasEnergy = false;   // the "Energy (D)" caption is not empty
    double gravity = 32.2;
};
FormulaPanel InlineFormulae(const InlineFormulaInput& in, const Settings& s);

// The PDOF text of an output panel: the degrees text, with "*" appended when the
// cross-check angle gives the same text at the display precision.
QString PdofText(double pdof, bool crossCheckAgrees, const Settings& s);

// The restitution along the PDOF as the output panel shows it: the plain number
// text (" .5", " 1"), or "N/A" when the value cut to the display precision lies
// outside 0..1.
QString RestitutionText(double e, const Settings& s);

}  // namespace molvane::momentum
