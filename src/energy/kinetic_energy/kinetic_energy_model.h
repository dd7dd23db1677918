#pragma once
// The energy of a motion in up to 15 phases and the speeds it gives. Each phase is
// entered either as its energy, or as a weight with a drag factor and a distance, or
// as a weight with a speed (the single-entry rule keeps the forms apart). A phase's
// energy is worked out in the internal units (ft*lbf, lb, ft, ft/s) with the
// configured g throughout: a weight typed in pounds is the force, one typed in
// kilograms the mass, whose weight is its mass times that g (36287 kg at f .1 over
// 100 m is 36287 x 9.81 x .1 x 100 N*m with g at 9.81). The length setting changes no
// energy or speed, each is shown in its own configured unit. Pure: case, phase and
// settings in, a named result out.

#include <QtCore/QString>
#include <array>
#include <vector>

#include "core/quantity.h"
#include "core/solve_status.h"

namespace molvane {
struct Settings;
}  // namespace molvane

namespace molvane::ker {

// The window's inputs (its Label array), named once: 0 is the phase number.
inline constexpr int PhaseNumber = 0, Energy = 1, Weight = 2, DragFactor = 3, Distance = 4, Speed = 5,
                     CriticalWeight = 6;
// The window's panels (Frame), the outputs it writes itself (Labelo) and the captions it shows only with a value
// (Labela, Label4).
inline constexpr int CommandPanel = 0, InputPanel = 1, OutputPanel = 2, GraphicsPanel = 3, DataScreenPanel = 4;
inline constexpr int MomentumOutput = 0, CriticalSpeedOutput = 6, CriticalMomentumOutput = 11;
inline constexpr int DragCaption = 0, DistanceCaption = 3, PhaseCaption = 12;
inline constexpr int MomentumCaption = 0, CriticalMomentumCaption = 1;
inline constexpr int MaxPhases = 15;

struct Phase {
    Quantity energy;      // ft*lbf
    Quantity weight;      // lb
    Quantity dragFactor;  // as typed
    Quantity distance;    // ft
    Quantity speed;       // ft/s
};

struct KineticEnergyCase {
    // Phases 1 to 15; element 0 is never entered and holds nothing.
    std::array<Phase, MaxPhases + 1> phases{};
    Quantity criticalWeight;  // lb
    // One more than the highest phase computed so far (0 in a new case), 0 to 16.
    int phaseEnd = 0;
};

// A phase number as typed or stepped, kept to 1..15: rounded half to even, anything
// beyond an end (or no number) taken to that end.
int BoundedPhase(double typed);
// The phase end a file holds, kept to 0..16.
int BoundedPhaseEnd(double read);

// The single-entry rule: the inputs that typing into `index` empties (a phase is its
// energy, or a weight with either a drag factor and a distance or a speed), and the
// rule applied to a phase.
std::vector<int> ClearedBy(int index);
void ApplySingleEntryRule(Phase& p, int index);

// The energy of one phase, ft*lbf: the energy entered, else f*d*W, else W*V^2/(2g)
// (W the force of the weight: a mass typed in kilograms times g); 0 when the phase
// holds none of these. A value not above 0 counts as absent.
double PhaseEnergyOf(const Phase& p, const Settings& s);

// A value given that is not above 0 counts as not given, as a blank does (a weight of
// -3000 is no weight): the notes say so of each such value of the phase
// (rule::CountsAsNotGiven).
void NoteValuesNotCounted(std::vector<FieldNote>& notes, const Phase& p);
// The notes of a phase computed: its values not counted, and where its energy is 0
// because a weight form is begun but not complete (a drag factor and a distance
// without a weight, a drag factor without a distance, a speed without a weight), each
// value of that form left blank is "Missing".
void NotePhase(std::vector<FieldNote>& notes, const Phase& p, const Settings& s);

struct KineticEnergyResult {
    SolveStatus status = SolveStatus::Solved;
    // Why an output shows less than the inputs seem to give: the notes of the phases
    // 1 to `phase` (NotePhase) and a critical weight not above 0. Every result is
    // formed all the same, each value not counted read as none.
    std::vector<FieldNote> notes;
    int phase = 0;  // the phase computed; 0: none
    // The phase: its energy (ft*lbf), weight (lb) and the speed that energy gives the
    // weight (ft/s); blank where the phase has none.
    Quantity energy, weight, speed;
    QString momentumText;           // "4027.2480  lbs*f/s"-like: weight times speed, shown units
    Quantity dragFactor, distance;  // shown only when the phase has both
    Quantity total;                 // ft*lbf over phases 1 to `phase`
    // The critical vehicle (when its weight is above 0): its speed from the total
    // (ft/s, cut as the formula shows it), its energy and momentum.
    Quantity criticalSpeed, criticalEnergy;
    QString criticalMomentumText;
    // The formula panel: the speed, the formula in symbols, with the values, and the
    // result with the mass; the critical vehicle's when it has a weight.
    std::array<QString, 4> formulae;
    // The bars, in the shown units: the phase vehicle's momentum and energy, the
    // critical vehicle's energy and momentum; each pair only when its vehicle has one.
    bool phaseBars = false, criticalBars = false;
    double phaseMomentum = 0, phaseEnergy = 0, criticalBarEnergy = 0, criticalMomentum = 0;
    // The computed energy of every phase (ft*lbf), for the data screen.
    std::array<double, MaxPhases + 1> phaseEnergies{};
};

// Phase `phase` (0 to 15; 0 computes no phase, only the critical vehicle with a total
// of 0) of the case, the total over phases 1 to `phase` and the critical vehicle.
KineticEnergyResult ComputePhase(const KineticEnergyCase& c, int phase, const Settings& s);

}  // namespace molvane::ker
